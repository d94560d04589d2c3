// Typed lines through the whole evaluator (normalisation, pipeline, executor,
// assignments): values against hand-checked and exact figures, every error
// text, assignment forms and refusals, the recursion guard, summation (its
// bounds, its index variable, the fields of the outer line, the arguments of
// a user function, the term limit), failed operations that must not be
// stored, negated temperature literals and user functions whose stored code
// is damaged.
#include <QRandomGenerator>

#include "testhelper.h"

#include "complexnumber.h"
#include "contexttestsupport.h"
#include "referencedata.h"
#include "enginecontext.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "modestestsupport.h"
#include "quantitymath.h"
#include "settings.h"
#include "resultlines.h"
#include "units.h"

namespace {

// The main window's path: normalise, set, evaluate with assignment and ans.
Quantity run(Evaluator &e, const QString &typed)
{
    // The settings are read at the time of the call, so a test that changes the angle mode, the
    // number style or the exponent style must do so before run(). Errors are not checked here; the
    // caller reads error().
    e.setExpression(e.normalizeInput(typed, settingsNow()));
    return e.evaluateAndStoreAns(settingsNow());
}

// Equal, or agreeing to at least 70 significant digits (the engine keeps
// about 80; reference texts carry more digits than it reads).
bool closeTo(const RealNumber &got, const QString &expected)
{
    // Equality settles whole numbers and short decimals at once. For a value such as the square
    // root of 2 the last digits may differ from the reference, so 70 common digits are enough.
    const RealNumber reference = RealTest::number(QByteArray("raw:") + expected.toLatin1());
    return got == reference || DfloatTest::agreeingDigits(got.number(), reference.number()) >= 70;
}

// NaN and lists are refused before the parts are read. The imaginary part defaults to 0, so a
// caller that names only a real value also asserts that nothing imaginary is left over. The unit
// is not looked at; tests that care compare unitName() themselves.
bool sameValue(const Quantity &q, const QString &expected, const QString &imaginary = QStringLiteral("0"))
{
    return !q.isNan() && !q.isArray() && closeTo(q.numericValue().re, expected)
           && closeTo(q.numericValue().im, imaginary);
}

// An operator reports this sentence without a name in front, as the rows "angle pre-check" and
// "dimension mismatch" of errors_data() expect.
const QString dimensionMismatch = QStringLiteral(
    "dimension mismatch - quantities with different dimensions cannot be compared, added, etc.");

// The complex-number setting as the main window applies it: the record's
// switch, which the contexts made from it carry, and the built-in variables
// i and j.
void setComplexNumbers(Evaluator &e, bool on)
{
    // The switch comes first because the definition of the variables reads settingsNow(). With it
    // off, i is an unknown name, which a row of quotientsNearRangeEnds_data() expects.
    Settings::instance()->complexNumbers = on;
    defineBuiltInVariables(e, settingsNow());
}

// Every digit of a part against a reference text.
bool sameDigits(const RealNumber &got, const QByteArray &expected)
{
    // Unlike closeTo() this allows no tolerance: one differing digit fails. It serves the quotient
    // tests, whose expected values are given to the last digit.
    const DfloatTest::Value want(expected);
    return !got.isNan() && DfloatTest::exactlyEqual(got.number(), &want);
}

} // namespace

// init() and cleanup() run around each data row, so a row starts with a new evaluator and an empty
// registry, and what one row defines cannot reach the next. Lines within one test share the
// session, so their order matters there. The settings are global to the process and have to be put
// back by hand.
class TestEvaluate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void values_data();
    void values();
    void errors_data();
    void errors();
    void lists_data();
    void lists();
    void interpretedTexts_data();
    void interpretedTexts();
    void displayUnits_data();
    void displayUnits();
    void polarInDegrees();
    void linesInBothModes_data();
    void linesInBothModes();
    void groupedNumbers_data();
    void groupedNumbers();
    void literalForms_data();
    void literalForms();
    void ieee754DimensionedArgument_data();
    void ieee754DimensionedArgument();
    void quotientsNearRangeEnds_data();
    void quotientsNearRangeEnds();
    void quotientDigits_data();
    void quotientDigits();

    void assignmentForms();
    void assignmentRefusals_data();
    void assignmentRefusals();
    void globalDefinitions();
    void answerStoring();
    void failedLinesAreNotStored();
    void userFunctions();
    void functionNames_data();
    void functionNames();
    void userUnits();
    void dirtySemantics();
    void defineOnly();

    void summationIndexRestored();
    void summationKeepsOuterLine();
    void summationInUserFunction();
    void summationTermLimit();

    void negatedTemperatures_data();
    void negatedTemperatures();

    void damagedStoredCode();
    void damagedStoredCodeFuzz();
    void storedOnlyOpcodes();
    void storedNanConstant();

    void readmeExamples();

private:
    // Created in init() and deleted in cleanup(). It is given the address of m_names, so the
    // registry has to outlive it.
    Evaluator *m_e = nullptr;
    // The registry of global names m_e honours.
    GlobalDefinitionNames m_names;
    // The angle mode found before the first test, which cleanup() puts back after each row.
    char m_angleMode = 'r';
};

void TestEvaluate::initTestCase()
{
    // Saved once, before init() first overwrites the mode with radians.
    m_angleMode = Settings::instance()->angleMode;
}

void TestEvaluate::init()
{
    // The baseline of the tests is radians, complex numbers on and superscript exponents. It has
    // to be set before defineBuiltInVariables(), which takes its context from these settings.
    // Tests that need something else change it afterwards.
    Settings::instance()->angleMode = 'r';
    Settings::instance()->complexNumbers = true;
    Settings::instance()->unitNegativeExponentStyle = 's';
    m_e = new Evaluator(&m_names);
    defineBuiltInVariables(*m_e, settingsNow());
}

void TestEvaluate::cleanup()
{
    // The evaluator goes first, since it was given the address of the registry that is replaced
    // below.
    delete m_e;
    m_e = nullptr;
    // globalDefinitions() fills the registry. Left in place, names such as "g" would be refused in
    // later tests that define functions of that name.
    m_names = GlobalDefinitionNames();
    Settings::instance()->angleMode = m_angleMode;
    Settings::instance()->unitNegativeExponentStyle = 's';
}

// Values are compared in SI base units even where the line names another unit, so lengths are in
// metres, masses in kilograms and temperatures in kelvins.
void TestEvaluate::values_data()
{
    QTest::addColumn<QString>("line");
    // The value in SI base units (exact decimal or hand-checked).
    QTest::addColumn<QString>("value");

    QTest::newRow("sum") << "1+2" << "3";
    QTest::newRow("precedence") << "2+3*4" << "14";
    // The power binds tighter than the sign: -(2^2) = -4, where (-2)^2 would give 4.
    QTest::newRow("unary minus below power") << "-2^2" << "-4";
    // Read from the right this is 2^(3^2) = 2^9 = 512; from the left it would be 8^2 = 64.
    QTest::newRow("power right-assoc") << "2^3^2" << "512";
    QTest::newRow("fraction") << "1/8" << "0.125";
    // 7/2 = 3.5, of which the integer division keeps 3.
    QTest::newRow("integer divide") << "7 \\ 2" << "3";
    QTest::newRow("factorial") << "5!" << "120";
    // After plus or minus a percentage is taken of the left side: 200 + 200 × 0.1 = 220. In a
    // product, as in the row "percent of product", it is the plain fraction: 50 × 0.1 = 5.
    QTest::newRow("percent add") << "200 + 10%" << "220";
    QTest::newRow("percent subtract") << "200 - 10%" << "180";
    QTest::newRow("percent alone") << "10%" << "0.1";
    // The sign belongs to the percentage: 200 + 200 × (-0.1) = 180.
    QTest::newRow("negated percent") << "200 + -10%" << "180";
    QTest::newRow("percent of product") << "50 * 10%" << "5";
    QTest::newRow("shift left") << "1 << 4" << "16";
    QTest::newRow("shift right") << "256 >> 2" << "64";
    QTest::newRow("and") << "12 & 10" << "8";
    QTest::newRow("or") << "12 | 3" << "15";
    QTest::newRow("sqrt") << "sqrt(16)" << "4";
    QTest::newRow("sqrt sign") << QStringLiteral("\u221A(2.25)") << "1.5";
    QTest::newRow("sqrt sign without brackets") << QStringLiteral(u"√16") << "4";
    QTest::newRow("sqrt sign twice") << QStringLiteral(u"√√16") << "2";
    QTest::newRow("sqrt sign of sqrt sign of a sum") << QStringLiteral(u"√√(10+6)") << "2";
    // Names chain from the right: floor(-2.5) = -3, then abs(-3) = 3. Truncation toward zero would
    // give 2 instead.
    QTest::newRow("function of function without brackets") << QStringLiteral("abs floor -2.5") << "3";
    QTest::newRow("function of function") << "abs(-3) + floor(2.7)" << "5";
    QTest::newRow("sin 30 degrees") << "sin(pi/6)" << "0.5";
    QTest::newRow("ln e") << "ln(e)" << "1";
    QTest::newRow("hex literal") << "0xFF + 1" << "256";
    QTest::newRow("scientific") << "1.5e3 * 2" << "3000";
    QTest::newRow("power of ten") << QStringLiteral("1.5\u00D710\u00B3") << "1500";
    QTest::newRow("superscript") << QStringLiteral("3\u00B2") << "9";
    QTest::newRow("summation") << "summation(1; 10; n^2)" << "385";
    // A start above the end counts downward over the same ten terms and gives the same 385.
    QTest::newRow("summation downward") << "summation(10; 1; n^2)" << "385";
    QTest::newRow("summation sign") << QStringLiteral("\u2211(1; 4; n)") << "10";
    QTest::newRow("summation constant term") << "summation(1; 5; 2)" << "10";
    // The upper bound of the inner sum is the outer index, while the inner sum has an index n of
    // its own. It adds 1, then 2, then 3 ones, 6 together, which fails if the inner loop spoils
    // the outer n.
    QTest::newRow("nested summation") << "summation(1; 3; summation(1; n; 1))" << "6";
    QTest::newRow("summation of lengths") << "summation(1; 3; n [m])" << "6";
    QTest::newRow("summation of function of n") << "summation(0; 2; abs(n - 1))" << "2";
    // |0-1| + |1-1| + |2-1| = 2.
    QTest::newRow("summation of user function") << "summation(1; 3; sqr(n))" << "14";
    // 1 + 1/2 + 1/3 + 1/4 = 25/12 = 2.08333…
    QTest::newRow("summation of fractions") << "summation(1; 4; 1/n)" << "2.0833333333333333333333333333333333333333333333333333333333333333333333333333333333";
    // 3 mi = 3 x 1609.344 m.
    QTest::newRow("km plus miles in m") << "5 [km] + 3 [mi] in [m]" << "9828.032";
    QTest::newRow("foot to metre") << "1[ft] -> [m]" << "0.3048";
    // The target changes the unit shown, not the value: it stays 10 in m/s, not the 36 that a
    // reader of the line would see.
    QTest::newRow("speed") << "10 [m/s] in [km/h]" << "10";
    QTest::newRow("km per h") << "36 [km/h]" << "10";
    QTest::newRow("unit quotient") << "1/2 [m]" << "0.5";
    QTest::newRow("gram") << "500 [g]" << "0.5";
    // A temperature unit has an offset besides its factor: 0 + 273.15 here, and (212 - 32) × 5/9 +
    // 273.15 = 373.15 for the Fahrenheit row.
    QTest::newRow("celsius") << "0[\u00B0C]" << "273.15";
    QTest::newRow("celsius to kelvin") << "25[\u00B0C] in [K]" << "298.15";
    QTest::newRow("fahrenheit") << "212[\u00B0F]" << "373.15";
    // 2 × 1.008 + 15.999 = 18.015 g/mol, which is 0.018015 in kg/mol. Two moles weigh 0.03603 kg
    // in the next row.
    QTest::newRow("molar mass of water") << "molmass(H2O)" << "0.018015";
    QTest::newRow("mass of two moles") << "mass(2; H2O)" << "0.03603";
    // An amount may carry its unit: 0.5 mol × 58.44 g/mol = 29.22 g = 0.02922 kg.
    QTest::newRow("mass of mol amount") << "mass(0.5 [mol]; NaCl)" << "0.02922";
    // An element symbol that also names a function (re) is read from the
    // formula's text: Re 186.21 g/mol (abridged standard atomic weight).
    QTest::newRow("molar mass of a symbol named like a function") << "molmass(Re)" << "0.18621";
    // 2 mol × 186.21 g/mol = 372.42 g.
    QTest::newRow("mass of a symbol named like a function") << "mass(2; Re)" << "0.37242";
    QTest::newRow("comment") << "2*3 ? six" << "6";
    QTest::newRow("pi") << "pi" << "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803483";
}

void TestEvaluate::values()
{
    QFETCH(QString, line);
    QFETCH(QString, value);
    // Defined for the row "summation of user function", where sqr(1) + sqr(2) + sqr(3) = 1 + 4 + 9
    // = 14. The other rows do not use it.
    run(*m_e, QStringLiteral("sqr(t) = t*t"));
    const Quantity q = run(*m_e, line);
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QVERIFY2(sameValue(q, value), qPrintable(line));
}

// A text about a function or an unknown name starts with that name in bold, while an operator's
// text stands alone. A call inside a call puts the outer name in front of the inner text, so the
// prefixes read from the outside in.
void TestEvaluate::errors_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");

    const QStringList none;
    // 2 is not a binary digit, so the line fails while it is being scanned. The next row scans
    // well and fails on its grammar, which has a text of its own.
    QTest::newRow("scan failure") << none << "0b102" << "invalid expression";
    QTest::newRow("syntax error") << none << "1 + * 2" << "syntax error";
    QTest::newRow("power of unit") << none << "5[m]^2" << "syntax error";
    // The degree sign makes 30° an angle with a dimension, so a bare 1 cannot be added to it.
    QTest::newRow("angle pre-check") << none << QStringLiteral("30\u00B0 + 1") << dimensionMismatch;
    QTest::newRow("dimension mismatch") << none << "1[m] + 1[s]" << dimensionMismatch;
    // The whole line is refused under the name that was not found. An unknown name in unit
    // brackets has another text, "unknown unit".
    QTest::newRow("unknown name") << none << "foo + 1" << "<b>foo</b>: unknown function or variable";
    QTest::newRow("bare unit name") << none << "5 km" << "<b>km</b>: unknown function or variable";
    QTest::newRow("unknown unit") << none << "5 [foo]" << "<b>foo</b>: unknown unit";
    QTest::newRow("division by zero") << none << "1/0" << "division by zero";
    QTest::newRow("function domain") << none << "ln(0)" << "<b>ln</b>: undefined for argument domain";
    // Empty parentheses bring a second line, after <br/>, with the call pattern.
    QTest::newRow("built-in without args") << none << "sin()"
                                           << "<b>sin</b>: wrong number of arguments<br/>sin(x)";
    QTest::newRow("call pattern") << QStringList{"f(x;y) = x*y"} << "f()"
                                  << "<b>f</b>: wrong number of arguments<br/>f(x;y)";
    // One argument too few is reported without the pattern line, in contrast to the empty
    // parentheses of the row before.
    QTest::newRow("user argument count") << QStringList{"f(x;y) = x*y"} << "f(1)"
                                         << "<b>f</b>: wrong number of arguments";
    // The call enters f, whose body calls f again. The guard stops the second entry, and its text
    // gets the prefix of the call that was already running.
    QTest::newRow("recursion") << QStringList{"f(x) = f(x)"} << "f(1)"
                               << "<b>f</b>: <b>f</b>: recursion not supported";
    // g is first defined as a constant and then redefined to call f, which closes the circle f, g,
    // f. The three prefixes follow that chain.
    QTest::newRow("indirect recursion") << QStringList{"g(x) = 1", "f(x) = g(x)", "g(x) = f(x)"}
                                        << "f(1)"
                                        << "<b>f</b>: <b>g</b>: <b>f</b>: recursion not supported";
    // The bounds have to be whole numbers. The text names the summation sign, although the line
    // spells out the word.
    QTest::newRow("summation bound") << none << "summation(1; 2.5; n)"
                                     << QStringLiteral("<b>\u2211</b>: undefined for argument domain");
    QTest::newRow("summation arguments") << none << "summation(1; 2)"
                                         << QStringLiteral("<b>\u2211</b>: wrong number of arguments");
    // The terms for n = 1 and n = 3 are fine. n = 2 gives 1/0, and this one term fails the whole
    // sum.
    QTest::newRow("summation term error") << none << "summation(1; 3; 1/(n-2))"
                                          << QStringLiteral("<b>\u2211</b>: division by zero");
    // 10^12 terms are far beyond the limit of 20,000 that summationTermLimit() tests, so the call
    // is refused.
    QTest::newRow("summation limit") << none << "summation(1; 1e12; n)"
                                     << QStringLiteral("<b>\u2211</b>: too time consuming - computation was rejected");
    // The amount may be a plain number or carry moles, as in values_data(); a length is neither.
    QTest::newRow("mass in metres") << none << "mass(2 [m]; H2O)"
                                    << "<b>mass</b>: undefined for argument domain";
    QTest::newRow("mass arguments") << none << "mass(H2O)" << "<b>mass</b>: wrong number of arguments";
    QTest::newRow("bad formula") << none << "molmass(Xx)" << "<b>molmass</b>: invalid expression";
    QTest::newRow("target not a unit") << none << "1 [m] in 5" << "conversion target must be a unit";
    // The target is built from a unit but comes to zero, which gets its own text rather than
    // "division by zero".
    QTest::newRow("zero target") << none << "1[m] -> [ft]*0" << "unit must not be zero";
    QTest::newRow("conversion mismatch") << none << "1 [m] in [s]" << "Conversion failed - dimension mismatch";
    // The shift count must be whole. A shift is an operator, so no name stands in front of the
    // text, unlike ln(0) above.
    QTest::newRow("fractional shift") << none << "1 << 2.5" << "undefined for argument domain";
    QTest::newRow("dimensioned and") << none << "1[m] & 1" << "invalid dimension - operation might require dimensionless arguments";
    // A function name that no call consumes is reported with its call
    // pattern wherever its value is used: in an operation, as an argument,
    // converted, or as the whole line.
    const QString sinPattern = QStringLiteral("<b>sin</b>: wrong number of arguments<br/>sin(x)");
    QTest::newRow("function name as a factor") << none << "sin*2" << sinPattern;
    // Blanks between digits group them, so "2 30" is the one number 230. The line raises the
    // uncalled name to that power instead of calling sin with 30.
    QTest::newRow("function name before a digit group") << none << "sin^2 30" << sinPattern;
    QTest::newRow("function name in a sum") << none << "(sin) + 1" << sinPattern;
    QTest::newRow("function name negated") << none << "-sin" << sinPattern;
    QTest::newRow("function name with a factorial") << none << "sin!" << sinPattern;
    QTest::newRow("function name in a bit operation") << none << "sin & 1" << sinPattern;
    QTest::newRow("function name with a unit") << none << "sin [m]" << sinPattern;
    QTest::newRow("function name converted") << none << "sin -> [m]" << sinPattern;
    QTest::newRow("function name as an argument") << none << "sqrt(ln)"
                                                   << "<b>ln</b>: wrong number of arguments<br/>ln(x)";
    QTest::newRow("function name as a bound") << none << "summation(1; sin; n)" << sinPattern;
    QTest::newRow("function name in a bound") << none << "summation(1; sin^2; n)" << sinPattern;
    QTest::newRow("function name as an amount") << none << "mass(sin; H2O)" << sinPattern;
    QTest::newRow("function name in an amount") << none << "mass(sin*2; H2O)" << sinPattern;
    // The summand is evaluated inside the summation, so the summation's prefix comes before the
    // pattern text. In the rows for bounds above there is no such prefix.
    QTest::newRow("function name as a summand") << none << "summation(1; 3; sin)"
                                                << QStringLiteral("<b>\u2211</b>: ") + sinPattern;
    QTest::newRow("user function name as a factor") << QStringList{"f(x;y) = x*y"} << "f*2"
                                                    << "<b>f</b>: wrong number of arguments<br/>f(x;y)";
    QTest::newRow("user function name alone") << QStringList{"f(x;y) = x*y"} << "f"
                                              << "<b>f</b>: wrong number of arguments<br/>f(x;y)";
    // A function without arguments is no constant either: it takes "g()" to get the 5.
    QTest::newRow("user function without arguments as a factor") << QStringList{"g() = 5"} << "g*2"
                                                                 << "<b>g</b>: wrong number of arguments<br/>g()";
    // The definition takes the uncalled name; the call reports it.
    QTest::newRow("function name in a body") << QStringList{"h(x) = sin*x"} << "h(1)"
                                             << QStringLiteral("<b>h</b>: ") + sinPattern;
}

// The setup lines must succeed, or the error compared below could come from them instead of the
// line under test.
void TestEvaluate::errors()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, line);
    QFETCH(QString, error);
    for (const QString &s : setup) {
        run(*m_e, s);
        QVERIFY2(m_e->error().isEmpty(), qPrintable(s + QStringLiteral(": ") + m_e->error()));
    }
    // Taken after the setup lines, so that only the line under test can account for a change.
    const Quantity ans = m_e->definitions().variable(QStringLiteral("ans")).value;
    const Quantity q = run(*m_e, line);
    QCOMPARE(m_e->error(), error);
    // A failed line must not hand back a number that looks like a result: it gives NaN or zero.
    QVERIFY(q.isNan() || q.isZero());
    // A failed line never becomes ans.
    QCOMPARE(m_e->definitions().variable(QStringLiteral("ans")).value.numericValue(), ans.numericValue());
}

// Operators work element by element: {1; 2} + {3; 4} is {1+3; 2+4}. Statistics reduce a list to
// one value, so their rows expect a single element.
void TestEvaluate::lists_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("elements");
    QTest::newRow("literal") << "{1; 2; 3}" << QStringList{"1", "2", "3"};
    QTest::newRow("sum of lists") << "{1; 2} + {3; 4}" << QStringList{"4", "6"};
    QTest::newRow("scaled") << "{1; 2} * 3" << QStringList{"3", "6"};
    QTest::newRow("list function") << "list(5; 6)" << QStringList{"5", "6"};
    QTest::newRow("statistic") << "sum({1; 2; 3})" << QStringList{"6"};
    // The values may also be given as separate arguments instead of a list: (1+2+3+4)/4 = 2.5.
    QTest::newRow("average") << "average(1; 2; 3; 4)" << QStringList{"2.5"};
}

void TestEvaluate::lists()
{
    QFETCH(QString, line);
    QFETCH(QStringList, elements);
    const Quantity q = run(*m_e, line);
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    // A single value is wrapped in a list of one, so the statistics rows can share the loop below.
    const QList<Quantity> got = q.isArray() ? q.elements() : QList<Quantity>{q};
    // This has to come before the loop: a failed QCOMPARE leaves the function, so the index stays
    // within both lists.
    QCOMPARE(got.size(), elements.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY(sameValue(got.at(i), elements.at(i)));
}

void TestEvaluate::interpretedTexts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("interpreted");
    // The blanks around "=" are dropped, and the description is kept behind " ? ".
    QTest::newRow("variable with description") << "x = 5 ? length" << "x=5 ? length";
    // The typed "*" is written as a middle dot, so these texts show how the line was read, not how
    // it was typed.
    QTest::newRow("function") << "f(x;y) = x*y ? product" << QStringLiteral("f(x;y)=x\u00B7y ? product");
    QTest::newRow("comment on expression") << "1+2 ? three" << "1+2 ? three";
    QTest::newRow("unit") << "[uu] = 3 [m]" << "[uu]=3[m]";
    // A line without a result of its own, a bare comment or a failure, leaves the text empty.
    QTest::newRow("comment only") << "? note" << "";
    QTest::newRow("failure") << "1 + * 2" << "";
    // Both readings of this line give 2, so the value cannot tell them apart. Only the text shows
    // that the power belongs to the argument of the root.
    QTest::newRow("root sign takes the power") << QStringLiteral("\u221A2^2") << QStringLiteral("\u221A(2^2)");
    QTest::newRow("root sign after a factor") << QStringLiteral("2\u221A9") << QStringLiteral("2\u00B7\u221A(9)");
}

void TestEvaluate::interpretedTexts()
{
    QFETCH(QString, line);
    QFETCH(QString, interpreted);
    // The result and the error are ignored on purpose, since one row is a line that fails.
    run(*m_e, line);
    QCOMPARE(m_e->interpretedExpression(), interpreted);
}

void TestEvaluate::displayUnits_data()
{
    QTest::addColumn<char>("style");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("unit");
    // This row and the next run the same line and differ only in the exponent style: "s" writes a
    // superscript -1, "f" a slash.
    QTest::newRow("quotient superscript") << 's' << "10 [m/s] in [m/s]" << QStringLiteral("m\u00B7s\u207B\u00B9");
    QTest::newRow("quotient fraction") << 'f' << "10 [m/s] in [m/s]" << "m/s";
    QTest::newRow("square") << 's' << "4 [m^2] in [m^2]" << QStringLiteral("m\u00B2");
    // mass() names grams as its display unit without being asked, although values_data() shows
    // that its value is kept in kilograms.
    QTest::newRow("mass in grams") << 's' << "mass(1; H2O)" << "g";
    QTest::newRow("affine scale") << 's' << "0[\u00B0C] in [\u00B0F]" << QStringLiteral("\u00B0F");
}

void TestEvaluate::displayUnits()
{
    QFETCH(char, style);
    QFETCH(QString, line);
    QFETCH(QString, unit);
    // The style has to be in place before run(), which reads the settings for the evaluation that
    // sets the unit name. cleanup() puts "s" back.
    Settings::instance()->unitNegativeExponentStyle = style;
    const Quantity q = run(*m_e, line);
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QCOMPARE(q.unitName(), unit);
}

void TestEvaluate::polarInDegrees()
{
    Settings::instance()->angleMode = 'd';
    Quantity q = run(*m_e, QStringLiteral("2 \u2220 90"));
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    // 2·(cos 90° + i sin 90°) = 2i.
    const ComplexNumber z = q.numericValue();
    // The imaginary part must be exactly 2, because sin 90° is exactly 1.
    QVERIFY(z.im == RealNumber(2));
    // cos 90° may leave a tiny remainder instead of zero. Added to 1 it must vanish, which holds
    // only for a remainder below the engine's precision.
    QVERIFY(RealNumber(1) + z.re == RealNumber(1));
    // An angle with its own unit is taken in that unit whatever the mode.
    q = run(*m_e, QStringLiteral("2 \u2220 (pi [rad])"));
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    // 2 × cos(pi) = -2. Had pi been taken as degrees under the current mode, the real part would
    // be about 1.997.
    QVERIFY(q.numericValue().re == RealNumber(-2));
}

// Lines on real numbers must not depend on the complex-number setting, so most are entered once
// for each setting through both(). Where the settings have to differ, row() is called directly.
void TestEvaluate::linesInBothModes_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("complexOn");
    // The value (real and imaginary part), or the error text when not empty.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("imaginary");
    QTest::addColumn<QString>("error");

    // Puts the setting into the row's name, so that the two runs of a line can be told apart in
    // the output.
    const auto row = [](const char *name, bool on, const QStringList &setup, const QString &line,
                        const QString &value, const QString &imaginary, const QString &error) {
        QTest::newRow(qPrintable(QStringLiteral("%1, complex %2")
                                     .arg(QLatin1String(name), on ? QStringLiteral("on") : QStringLiteral("off"))))
            << setup << line << on << value << imaginary << error;
    };
    // Enters the line with complex numbers on and off. The imaginary part is fixed at "0", so
    // neither setting may leave one. With an error text given, the value is not compared and may
    // be empty.
    const auto both = [&](const char *name, const QStringList &setup, const QString &line,
                          const QString &value, const QString &error = QString()) {
        for (const bool on : {true, false})
            row(name, on, setup, line, value, QStringLiteral("0"), error);
    };
    const QStringList none;
    const QString sqrt2 = QStringLiteral(
        "1.41421356237309504880168872420969807856967187537694807317667973799073247846210703885038753");
    const QString sqrt3 = QStringLiteral(
        "1.73205080756887729352744634150587236694280525381038062805580697945193301690880003708114619");

    // Operators on the summation index: 1!+2!+3!+4!+5! = 153; 2^1+2^2+2^6 = 70;
    // -(1+2+6+24) = -33; "!!" is the factorial twice, 1+2+720 = 723;
    // ~n = -(n+1), -(2+3+4+5) = -14; n<<1 = 2n, 2+4+6 = 12.
    both("factorial of the index", none, "summation(1; 5; n!)", "153");
    both("gamma of the index", none, "summation(1; 5; gamma(n+1))", "153");
    both("power of a factorial", none, "summation(1; 3; 2^n!)", "70");
    both("negated factorial", none, "summation(1; 4; -n!)", "-33");
    both("factorial twice", none, "summation(1; 3; n!!)", "723");
    both("bitwise not of the index", none, "summation(1; 4; ~n)", "-14");
    // The summation signs its argument list off before the operators that follow, so shifts bind
    // within the term and need no parentheses.
    both("shifted index", none, "summation(1; 3; n << 1)", "12");
    // 1! + 2! + 3! + 4! = 33, and the root adds 2. A plain operator after the closing parenthesis
    // must not become part of the summand.
    both("sum beside a root", none, QStringLiteral("summation(1; 4; n!) + \u221A4"), "35");
    // A failure of a real term value is still reported: (1-2)! has a pole.
    both("failing term", none, "summation(1; 3; (n-2)!)", "", QStringLiteral("<b>\u2211</b>: division by zero"));

    // Root signs before a number or a name, read as a function without
    // parentheses: the argument takes the power that follows.
    both("square root sign", none, QStringLiteral("\u221A2"), sqrt2);
    both("cube root sign", none, QStringLiteral("\u221B8"), "2");
    // A number before a root sign multiplies it: 2 × 3 = 6, and 2 × 2 = 4 for the cube root of 8
    // in the next row.
    both("root after a factor", none, QStringLiteral("2\u221A9"), "6");
    both("cube root after a factor", none, QStringLiteral("2\u221B8"), "4");
    both("root of a power", none, QStringLiteral("\u221A2^2"), "2");
    both("root of a variable", {"x = 3"}, QStringLiteral("\u221Ax"), sqrt3);
    both("cube root of a variable", {"x = 27"}, QStringLiteral("\u221Bx"), "3");
    // The sign reaches the minus behind it, so the argument is -4 and the root is 2i. With complex
    // numbers off there is no such value, and the error names the function sqrt although the sign
    // was typed.
    row("root of a negative number", true, none, QStringLiteral("\u221A-4"), "0", "2", QString());
    row("root of a negative number", false, none, QStringLiteral("\u221A-4"), "", "",
        QStringLiteral("<b>sqrt</b>: undefined for argument domain"));

    // Operator look-alikes pasted between numbers: 5×6 = 30, 5−6 = −1,
    // 5/6 = 0.8333…, 5+6 = 11.
    const QString fiveSixths = QStringLiteral(
        "0.833333333333333333333333333333333333333333333333333333333333333333333333333333333333333333");
    // A null value stands for 5/6, whose long text is filled in by the loop below.
    const struct {
        const char *name;
        char16_t sign;
        const char *value;
    } lookalikes[] = {
        {"dot operator", u'\u22C5', "30"},        {"bullet operator", u'\u2219', "30"},
        {"bullet", u'\u2022', "30"},              {"asterisk operator", u'\u2217', "30"},
        {"multiplication x", u'\u2715', "30"},    {"heavy multiplication x", u'\u2716', "30"},
        {"n-ary times", u'\u2A09', "30"},         {"cross product", u'\u2A2F', "30"},
        {"hyphen", u'\u2010', "-1"},              {"non-breaking hyphen", u'\u2011', "-1"},
        {"figure dash", u'\u2012', "-1"},         {"en dash", u'\u2013', "-1"},
        {"em dash", u'\u2014', "-1"},             {"horizontal bar", u'\u2015', "-1"},
        {"hyphen bullet", u'\u2043', "-1"},       {"small hyphen-minus", u'\uFE63', "-1"},
        {"full-width hyphen-minus", u'\uFF0D', "-1"}, {"division slash", u'\u2215', nullptr},
        {"full-width plus", u'\uFF0B', "11"},
        // Signs that were operators already keep their meaning.
        {"middle dot", u'\u00B7', "30"},          {"division sign", u'\u00F7', nullptr},
        {"big solidus", u'\u29F8', nullptr},
    };
    for (const auto &l : lookalikes) {
        const QString sign(QChar(l.sign));
        const QString value = l.value ? QString::fromLatin1(l.value) : fiveSixths;
        // Each sign is tried with blanks around it and, below, without. Unspaced, it must not be
        // taken for a part of either number.
        both(l.name, none, QStringLiteral("5 %1 6").arg(sign), value);
        // The temporary name lives until the call ends. That is long enough, because row() builds
        // its own string from it.
        both(qPrintable(QLatin1String(l.name) + QLatin1String(" without blanks")), none,
             QStringLiteral("5%1 6").arg(sign), value);
    }
    // 12 - 2 = 10: with digits on both sides the dash is a minus sign.
    both("em dash between numbers", none, QStringLiteral("12 \u2014 2"), "10");
    both("dot operator before a name", {"x = 3"}, QStringLiteral("2\u22C5x"), "6");
    // The unit bracket on the left does not change the reading: 5 m - 6 m = -1 m.
    both("en dash before a unit", none, QStringLiteral("5 [m] \u2013 6 [m]"), "-1");
    // A dash followed by ">" is read as the arrow "->", not as a minus: 5 km are 5000 m.
    both("en dash in a conversion arrow", none, QStringLiteral("5 [km] \u2013> [m]"), "5000");
    // Two numbers with only blanks between them are one number with digit groups.
    both("only blanks between numbers", none, "5  6", "56");
}

void TestEvaluate::linesInBothModes()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, line);
    QFETCH(bool, complexOn);
    QFETCH(QString, value);
    QFETCH(QString, imaginary);
    QFETCH(QString, error);
    const Modes modes('r', complexOn);
    // init() defined the built-in variables with complex numbers on, so they have to be defined
    // again for the setting of this row.
    defineBuiltInVariables(*m_e, settingsNow());
    for (const QString &s : setup) {
        run(*m_e, s);
        QVERIFY2(m_e->error().isEmpty(), qPrintable(s + QStringLiteral(": ") + m_e->error()));
    }
    const Quantity q = run(*m_e, line);
    // A row with an error text ends here, because its value columns hold nothing to compare.
    if (!error.isEmpty()) {
        QCOMPARE(m_e->error(), error);
        return;
    }
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QVERIFY2(sameValue(q, value, imaginary), qPrintable(line));
}

// A number's digits can be grouped by several kinds of blanks that look alike on screen. Each one
// has to give the same value.
void TestEvaluate::groupedNumbers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    const int spaceDot = Settings::SpaceDot;
    const int plain = Settings::PlainDot;
    QTest::newRow("space group") << spaceDot << "1 000" << "1000";
    QTest::newRow("no-break space group") << spaceDot << QStringLiteral(u"1\u00A0000") << "1000";
    QTest::newRow("thin space group") << spaceDot << QStringLiteral(u"1\u2009000") << "1000";
    QTest::newRow("narrow no-break space group") << spaceDot << QStringLiteral(u"1\u202F000") << "1000";
    QTest::newRow("space group with fraction") << spaceDot << "1 234.5" << "1234.5";
    // The typographic quotation mark groups digits even in the plain style. The straight
    // apostrophe does not, as the last row shows.
    QTest::newRow("right single quotation mark group") << plain << QStringLiteral(u"5\u2019000") << "5000";
    // Here the comma groups and the point is the radix: 1,234.5 is 1234.5.
    QTest::newRow("comma group") << int(Settings::CommaDot) << "1,234.5" << "1234.5";
    // The apostrophe is the minute mark: five arcminutes, pi/2160 in radians.
    QTest::newRow("apostrophe is the minute mark") << plain << "5'000"
        << "0.0014544410433286079807697423070738439278690599071181045467476595334758409288362078697352013";
}

void TestEvaluate::groupedNumbers()
{
    QFETCH(int, style);
    QFETCH(QString, line);
    QFETCH(QString, value);
    const StyleGuard guard;
    Settings::setRadixCharacter('.');
    useStyle(style);
    // How digits are grouped must not depend on the complex-number setting, so a row runs the line
    // under both.
    for (const bool on : {true, false}) {
        const Modes modes('r', on);
        const Quantity q = run(*m_e, line);
        QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
        QVERIFY2(sameValue(q, value), qPrintable(line));
    }
}

// Number literals in every form a line may hold: plain decimal literals,
// which are read straight from their digits, beside the forms that need the
// full reading (digit groups, base prefixes, exponents, sexagesimal marks,
// the minus sign, superscripts). Values worked out by hand.
void TestEvaluate::literalForms_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("imaginary");
    const int plain = Settings::PlainDot;
    const int dotComma = Settings::DotComma;
    // Plain decimal literals.
    QTest::newRow("1+2") << plain << "1+2" << "3" << "0";
    // 0.5 and 0.25 are short decimals that must add up to exactly 0.75.
    QTest::newRow("fractions") << plain << "0.5+0.25" << "0.75" << "0";
    // Thirty digits are more than a 64-bit integer or a double can hold, so the 1 added at the end
    // is lost if the literal passes through either.
    QTest::newRow("thirty digits") << plain << "123456789012345678901234567890+1"
                                   << "123456789012345678901234567891" << "0";
    // Forty digits behind the point. Multiplying by ten moves the point by one place, and the
    // final zero no longer shows.
    QTest::newRow("forty fraction digits") << plain << "0.1234567890123456789012345678901234567890*10"
                                           << "1.23456789012345678901234567890123456789" << "0";
    QTest::newRow("leading point") << plain << ".5*4" << "2" << "0";
    QTest::newRow("trailing point") << plain << "5.*2" << "10" << "0";
    // In the plain style a point before three digits is still the radix: 1.234 × 2 = 2.468. Under
    // DotComma below, the same text is 1234 × 2 = 2468.
    QTest::newRow("point before three digits") << plain << "1.234*2" << "2.468" << "0";
    QTest::newRow("leading zero") << plain << "007+1" << "8" << "0";
    // (1+2i)(3-4i) = 3 - 4i + 6i + 8 = 11 + 2i.
    QTest::newRow("imaginary part") << plain << "(1+2i)*(3-4i)" << "11" << "2";
    // Digit groups and the radix character of the style.
    QTest::newRow("point groups thousands") << dotComma << "1.234*2" << "2468" << "0";
    QTest::newRow("comma radix") << dotComma << "1,5+1" << "2.5" << "0";
    // In the plain style a comma before exactly three digits groups them. In "1,5" of the next row
    // only one digit follows, so the comma is the radix character.
    QTest::newRow("comma groups thousands") << plain << "1,000+1" << "1001" << "0";
    QTest::newRow("comma radix in plain style") << plain << "1,5+1" << "2.5" << "0";
    QTest::newRow("grouped millions") << int(Settings::CommaDot) << "12,345,678+1" << "12345679" << "0";
    QTest::newRow("space groups") << int(Settings::SpaceDot) << "1 000+1" << "1001" << "0";
    // Base prefixes.
    QTest::newRow("hexadecimal") << plain << "0x1F+1" << "32" << "0";
    // The letters of a hexadecimal literal may be small: ff is 15 × 16 + 15 = 255.
    QTest::newRow("hexadecimal by hash") << plain << "#ff" << "255" << "0";
    QTest::newRow("binary") << plain << "0b101*2" << "10" << "0";
    // 1 × 8 + 7 = 15.
    QTest::newRow("octal") << plain << "0o17" << "15" << "0";
    // The prefix 0d marks a decimal number and adds nothing to its value: 12 + 1 = 13.
    QTest::newRow("decimal prefix") << plain << "0d12+1" << "13" << "0";
    // Exponents.
    QTest::newRow("exponent") << plain << "2e3+1" << "2001" << "0";
    QTest::newRow("negative exponent") << plain << "1.5E-3*2" << "0.003" << "0";
    // The exponent takes the typographic minus sign as well as the hyphen: 2 × 10^-3.
    QTest::newRow("exponent with minus sign") << plain << QStringLiteral(u"2e\u22123") << "0.002" << "0";
    // Sexagesimal marks: a time in seconds.
    QTest::newRow("hours, minutes, seconds") << plain << "1:30:15" << "5415" << "0";
    // Two fields are hours and minutes, not minutes and seconds: 1 × 3600 + 30 × 60 = 5400. With a
    // third field above, 15 more seconds make 5415.
    QTest::newRow("hours and minutes") << plain << "1:30" << "5400" << "0";
    // The minus sign and superscripts.
    QTest::newRow("minus sign") << plain << QStringLiteral(u"5\u22123") << "2" << "0";
    // At the start of a line the sign negates the 2 alone: -2 + 5 = 3, not -(2 + 5).
    QTest::newRow("leading minus sign") << plain << QStringLiteral(u"\u22122+5") << "3" << "0";
    QTest::newRow("superscript") << plain << QStringLiteral(u"2\u00B3") << "8" << "0";
    // 9 + 16 = 25.
    QTest::newRow("superscript squares") << plain << QStringLiteral(u"3\u00B2+4\u00B2") << "25" << "0";
}

void TestEvaluate::literalForms()
{
    QFETCH(int, style);
    QFETCH(QString, line);
    QFETCH(QString, value);
    QFETCH(QString, imaginary);
    const StyleGuard guard;
    Settings::setRadixCharacter('.');
    useStyle(style);
    const Quantity q = run(*m_e, line);
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    // The value is written out on failure, since the line alone would not show which reading of
    // the literal was taken.
    QVERIFY2(sameValue(q, value, imaginary), qPrintable(line + QStringLiteral(" = ") + Quantity::format(q, {}, engineNow())));
}

// The rounding and residual functions refuse a dimensioned argument as the
// encoding and decoding functions do, in either complex-number setting.
void TestEvaluate::ieee754DimensionedArgument_data()
{
    QTest::addColumn<bool>("complexOn");
    QTest::addColumn<QString>("function");
    // Ten functions under two settings make 20 rows, with the setting and the function in the
    // row's name.
    for (const bool on : {true, false}) {
        for (const char *f : {"ieee754_round_half", "ieee754_round_float", "ieee754_round_double",
                              "ieee754_round_quad", "ieee754_half_residual", "ieee754_float_residual",
                              "ieee754_double_residual", "ieee754_quad_residual", "ieee754_half_encode",
                              "ieee754_double_decode"})
            QTest::addRow("%s, complex %s", f, on ? "on" : "off") << on << QString::fromLatin1(f);
    }
}

void TestEvaluate::ieee754DimensionedArgument()
{
    QFETCH(bool, complexOn);
    QFETCH(QString, function);
    // This also defines the built-in variables again, which init() had done with complex numbers
    // on.
    setComplexNumbers(*m_e, complexOn);
    const Quantity q = run(*m_e, function + QStringLiteral("(2 [m])"));
    QVERIFY(q.isNan());
    // The text is the one for functions, with the name in front, not the "operation might require"
    // that an operator reports.
    QCOMPARE(m_e->error(), QStringLiteral("<b>%1</b>: invalid dimension - function might require dimensionless "
                                          "arguments").arg(function));
    // A plain number is still rounded: 0.1 to the nearest half value.
    if (function == QStringLiteral("ieee754_round_half")) {
        // Half precision keeps 10 fraction bits: 0.1 = 1.6 × 2^-4, and 0.6 × 1024 = 614.4 rounds
        // to 614, so the result is (1 + 614/1024) / 16 = 0.0999755859375.
        QVERIFY(sameValue(run(*m_e, QStringLiteral("ieee754_round_half(0.1)")),
                          QStringLiteral("0.0999755859375")));
    }
}

// Quotients by divisors whose square would leave the number range, although
// the quotient lies inside it, and quotients that do leave it.
void TestEvaluate::quotientsNearRangeEnds_data()
{
    QTest::addColumn<bool>("complexOn");
    QTest::addColumn<QString>("line");
    // Real and imaginary part, or empty with an error text.
    QTest::addColumn<QString>("re");
    QTest::addColumn<QString>("im");
    QTest::addColumn<QString>("error");

    const QString overflow = QStringLiteral("overflow - huge result is out of Quarkulator's number range");
    const QString underflow = QStringLiteral("underflow - tiny result is out of Quarkulator's number range");
    for (const bool on : {true, false}) {
        const char *mode = on ? "complex on" : "complex off";
        // The square of the divisor, 10^536870912, lies just above the largest number. A division
        // that goes through that square fails here, although 10^-268435456 is well within range.
        QTest::addRow("1/1e268435456, %s", mode) << on << "1/1e268435456" << "1e-268435456" << "0" << "";
        QTest::addRow("1e536870911/1e536870911, %s", mode)
            << on << "1e536870911/1e536870911" << "1" << "0" << "";
        // The quotient lies close to the upper end but still fits. One power of ten more, as in
        // the row for 1e-536870912 below, overflows.
        QTest::addRow("1/1e-536870911, %s", mode) << on << "1/1e-536870911" << "1e536870911" << "0" << "";
        QTest::addRow("1e-536870912/1e-536870912, %s", mode)
            << on << "1e-536870912/1e-536870912" << "1" << "0" << "";
        // 7/2 = 3.5, and the exponent changes its sign. The square of this divisor would need the
        // exponent 800000000.
        QTest::addRow("7/2e400000000, %s", mode) << on << "7/2e400000000" << "3.5e-400000000" << "0" << "";
        // The same division with units on both sides: 3 m divided by 10^300000000 s.
        QTest::addRow("quantity 3 [m]/(1e300000000 [s]), %s", mode)
            << on << "3 [m]/(1e300000000 [s])" << "3e-300000000" << "0" << "";
        // 10^536870912 lies above the largest number.
        QTest::addRow("1/1e-536870912, %s", mode) << on << "1/1e-536870912" << "" << "" << overflow;
        // The dividend can still be written, but a tenth of it is below the smallest number and
        // must be reported rather than turned into zero.
        QTest::addRow("1e-536870912/10, %s", mode) << on << "1e-536870912/10" << "" << "" << underflow;
    }
    // (1+i)/(10^300000000 i) = (1-i)/10^300000000.
    QTest::newRow("(1+i)/(1e300000000 i), complex on")
        << true << "(1+i)/(1e300000000 i)" << "1e-300000000" << "-1e-300000000" << "";
    // With complex numbers off the line fails on the name i, before any division is reached.
    QTest::newRow("(1+i)/(1e300000000 i), complex off")
        << false << "(1+i)/(1e300000000 i)" << "" << "" << "<b>i</b>: unknown function or variable";
    // (3+4i)/((3+4i)·10^-400000000) = 10^400000000.
    QTest::newRow("(3+4i)/(3e-400000000+4e-400000000 i)")
        << true << "(3+4i)/(3e-400000000+4e-400000000 i)" << "1e400000000" << "0" << "";
    // The imaginary units cancel, so the result is real: 10^(536870911 - 300000000) =
    // 10^236870911.
    QTest::newRow("1e536870911 i/(1e300000000 i)")
        << true << "1e536870911 i/(1e300000000 i)" << "1e236870911" << "0" << "";
    // The quotient is (1-i) × 10^536870912, too large in both parts, and is reported with the same
    // text as for a real quotient.
    QTest::newRow("(1+i)/(1e-536870912 i)") << true << "(1+i)/(1e-536870912 i)" << "" << "" << overflow;
}

void TestEvaluate::quotientsNearRangeEnds()
{
    QFETCH(bool, complexOn);
    QFETCH(QString, line);
    QFETCH(QString, re);
    QFETCH(QString, im);
    QFETCH(QString, error);
    setComplexNumbers(*m_e, complexOn);
    const Quantity q = run(*m_e, line);
    // Compared in the good rows too, where the text must be empty. The parts are read only then,
    // since the failing rows have no expected parts.
    QCOMPARE(m_e->error(), error);
    if (error.isEmpty()) {
        QVERIFY2(sameDigits(q.numericValue().re, re.toLatin1()), qPrintable(RealMath::format(q.numericValue().re, {}, engineNow())));
        QVERIFY2(sameDigits(q.numericValue().im, im.toLatin1()), qPrintable(RealMath::format(q.numericValue().im, {}, engineNow())));
    }
}

// Typed quotients against tools/gen_complex_quotients.py (mpmath), every
// digit of both parts: divisors of everyday size keep the digits they always
// had, huge and tiny ones get them too. Quotients of real numbers also run
// with complex numbers switched off.
void TestEvaluate::quotientDigits_data()
{
    QTest::addColumn<bool>("complexOn");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("re");
    QTest::addColumn<QByteArray>("im");

    const ReferenceData::File file(QStringLiteral("complex_quotients.txt"), '|');
    // A failed check leaves the function before any row is added.
    QVERIFY(file.isOpen());
    for (const ReferenceData::Row &row : file.rows()) {
        const QStringList f = row.texts();
        // The fields are used by index below, so a row of another length has to stop here. Fields
        // 1 to 4 are the parts of the dividend and the divisor, fields 5 and 6 the expected parts
        // of the quotient.
        QCOMPARE(f.size(), 7);
        // The parentheses keep the sign of a part with its number: an imaginary part of -2 gives
        // "(1+(-2)*i)".
        const QString complexLine = QStringLiteral("(%1+(%2)*i)/(%3+(%4)*i)").arg(f[1], f[2], f[3], f[4]);
        QTest::addRow("line %d, complex on: %s", row.line, qPrintable(complexLine))
            << true << complexLine << row.fields[5] << row.fields[6];
        // Only quotients without imaginary parts can be typed without i. The digits expected are
        // the same as with complex numbers on.
        if (f[2] == QStringLiteral("0") && f[4] == QStringLiteral("0")) {
            const QString realLine = QStringLiteral("(%1)/(%2)").arg(f[1], f[3]);
            QTest::addRow("line %d, complex off: %s", row.line, qPrintable(realLine))
                << false << realLine << row.fields[5] << row.fields[6];
        }
    }
}

void TestEvaluate::quotientDigits()
{
    QFETCH(bool, complexOn);
    QFETCH(QString, line);
    QFETCH(QByteArray, re);
    QFETCH(QByteArray, im);
    setComplexNumbers(*m_e, complexOn);
    const Quantity q = run(*m_e, line);
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    // Both numbers are written out on failure, since a difference in the last digits cannot be
    // seen from the line.
    QVERIFY2(sameDigits(q.numericValue().re, re),
             qPrintable(DfloatTest::show(q.numericValue().re.number()) + " expected " + re));
    QVERIFY2(sameDigits(q.numericValue().im, im),
             qPrintable(DfloatTest::show(q.numericValue().im.number()) + " expected " + im));
}

void TestEvaluate::assignmentForms()
{
    run(*m_e, QStringLiteral("x = 5 ? length"));
    // The kind of assignment and its parts can still be asked after the line has run; they
    // describe the latest line.
    QVERIFY(m_e->isVariableAssignment());
    QCOMPARE(m_e->assignmentParts().name, QStringLiteral("x"));
    QCOMPARE(m_e->assignmentParts().variableDescription, QStringLiteral("length"));
    QCOMPARE(m_e->definitions().variable(QStringLiteral("x")).description, QStringLiteral("length"));
    // The definition keeps the text of the value beside the value itself, without name and
    // description.
    QCOMPARE(m_e->definitions().variable(QStringLiteral("x")).valueText, QStringLiteral("5"));
    QCOMPARE(m_e->definitions().variable(QStringLiteral("x")).type, int(Variable::UserDefined));

    run(*m_e, QStringLiteral("f(x;y) = x*y ? product"));
    QVERIFY(m_e->isUserFunctionAssignment());
    QCOMPARE(m_e->assignmentParts().functionArguments, (QStringList{"x", "y"}));
    QCOMPARE(m_e->assignmentParts().functionDescription, QStringLiteral("product"));
    QVERIFY(m_e->definitions().hasUserFunction(QStringLiteral("f")));
    // f is the only function of this session, so the first entry must be it.
    const UserFunction f = m_e->definitions().userFunctions().first();
    QCOMPARE(f.arguments, (QStringList{"x", "y"}));
    QCOMPARE(f.description, QStringLiteral("product"));
    // The stored text is the body alone, as interpreted: name, arguments and description are kept
    // apart from it.
    QCOMPARE(f.interpretedExpression(), QStringLiteral("x\u00B7y"));
    // The body is compiled when it is defined, not on the first call.
    QVERIFY(!f.opcodes().isEmpty());

    run(*m_e, QStringLiteral("[uu] = 3 [m]"));
    QVERIFY(m_e->isUserUnitAssignment());
    QCOMPARE(m_e->assignmentParts().name, QStringLiteral("uu"));
    QVERIFY(m_e->definitions().hasUserUnit(QStringLiteral("uu")));

    // No arguments: a definition only with "=" and a body.
    run(*m_e, QStringLiteral("k() = 42"));
    QVERIFY(m_e->isUserFunctionAssignment());
    // The parentheses are needed in the call as well: errors_data() shows that the bare name of
    // such a function is an error.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("k()")), QStringLiteral("42")));
    // A number cannot be an argument name, so this line is no definition although it looks like
    // one. It must not count as a variable assignment either.
    m_e->setExpression(QStringLiteral("f(2) = 5"));
    m_e->evaluate(settingsNow());
    QVERIFY(!m_e->isUserFunctionAssignment());
    QVERIFY(!m_e->isVariableAssignment());
}

// The setup makes the name that the refused line then collides with. Where it is empty, the name
// is reserved from the start or the line is refused for its own content.
void TestEvaluate::assignmentRefusals_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    const QStringList none;
    QTest::newRow("pi") << none << "pi = 3" << "pi is a reserved name, please choose another";
    QTest::newRow("sin") << none << "sin = 3" << "sin is a reserved name, please choose another";
    // Reserved names are matched in any letter case, and the text repeats the name as it was
    // typed.
    QTest::newRow("SIN(x)") << none << "SIN(x) = x" << "SIN is a reserved name, please choose another";
    // The line before gives ans a value, so the refusal is tested on a name in use.
    QTest::newRow("ans") << QStringList{"1+1"} << "ans = 2" << "ans is a reserved name, please choose another";
    QTest::newRow("argument pi") << none << "f(pi) = 2" << "pi is a reserved name, please choose another";
    // The names of the arguments are tested as well as the name of the function, and not just the
    // first one.
    QTest::newRow("second argument pi") << none << "f(x; pi) = x" << "pi is a reserved name, please choose another";
    QTest::newRow("repeated argument") << none << "f(x; x) = x" << "argument x is used more than once";
    // Variables and functions share one set of names. Whichever kind came first keeps the name
    // until it is deleted, as this row and the next show from both sides.
    QTest::newRow("function over variable") << QStringList{"a = 1"} << "a(x) = x"
                                            << "a is a variable name, please choose another or delete the variable";
    QTest::newRow("variable over function") << QStringList{"f(x) = x"} << "f = 1"
                                            << "f is a user function name, please choose another or delete the function";
    QTest::newRow("built-in unit") << none << "[m] = 100" << "m is a built-in unit name, please choose another";
    // The line computes without an error; it is the value zero that is refused.
    QTest::newRow("zero unit") << none << "[uu] = 0" << "unit must not be zero";
}

void TestEvaluate::assignmentRefusals()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, line);
    QFETCH(QString, error);
    for (const QString &s : setup)
        run(*m_e, s);
    // The state before the line, so that a refusal can be shown to add or remove nothing in any of
    // the three kinds of definition.
    const QList<Variable> variables = m_e->definitions().variables();
    const int functions = int(m_e->definitions().userFunctions().size());
    const int units = int(m_e->definitions().userUnits().size());
    const Quantity q = run(*m_e, line);
    QCOMPARE(m_e->error(), error);
    QVERIFY(q.isNan());
    QCOMPARE(m_e->definitions().variables().size(), variables.size());
    QCOMPARE(int(m_e->definitions().userFunctions().size()), functions);
    QCOMPARE(int(m_e->definitions().userUnits().size()), units);
}

void TestEvaluate::globalDefinitions()
{
    // g has to be defined before its name is registered, because from then on a definition of it
    // is refused.
    run(*m_e, QStringLiteral("g(x) = 2*x"));
    m_names.userFunctions.insert(QStringLiteral("g"));
    m_names.userUnits.insert(QStringLiteral("gg"));
    const QString refusal = QStringLiteral(
        "g is a global user definition and cannot be overridden in this session.");
    // The refusal does not depend on the kind: g is registered as a function, yet a variable of
    // that name is refused with the same text.
    for (const char *line : {"g = 1", "g(x) = x"}) {
        run(*m_e, QString::fromLatin1(line));
        QCOMPARE(m_e->error(), refusal);
    }
    // All three sets are tested whatever the kind of definition.
    for (const char *line : {"[gg] = 2 [m]", "gg = 1", "gg(x) = x"}) {
        run(*m_e, QString::fromLatin1(line));
        QCOMPARE(m_e->error(), QStringLiteral(
            "gg is a global user definition and cannot be overridden in this session."));
    }
    // Another evaluator over the same registry refuses too.
    Evaluator other(&m_names);
    // This evaluator has never defined g, so the refusal can only come from the shared registry.
    other.setExpression(QStringLiteral("g = 1"));
    other.evaluate(settingsNow());
    QCOMPARE(other.error(), refusal);
    // Deleting is blocked as well, without an error: g is still there and gives 2 × 4 = 8.
    m_e->definitions().unsetUserFunction(QStringLiteral("g"));
    QVERIFY(m_e->definitions().hasUserFunction(QStringLiteral("g")));
    QVERIFY(sameValue(run(*m_e, QStringLiteral("g(4)")), QStringLiteral("8")));

    // While this switch is on, the registered names can be defined and deleted like others. The
    // new body gives 3 × 4 = 12.
    m_e->definitions().setEvaluatingGlobalDefinitions(true);
    run(*m_e, QStringLiteral("g(x) = 3*x"));
    QVERIFY(m_e->error().isEmpty());
    QVERIFY(sameValue(run(*m_e, QStringLiteral("g(4)")), QStringLiteral("12")));
    m_e->definitions().unsetUserFunction(QStringLiteral("g"));
    QVERIFY(!m_e->definitions().hasUserFunction(QStringLiteral("g")));
    run(*m_e, QStringLiteral("[gg] = 2 [m]"));
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QVERIFY(m_e->definitions().hasUserUnit(QStringLiteral("gg")));
    m_e->definitions().setEvaluatingGlobalDefinitions(false);
    // The third set of the registry, tested once the switch is off again.
    m_names.variables.insert(QStringLiteral("gv"));
    run(*m_e, QStringLiteral("gv = 1"));
    QCOMPARE(m_e->error(), QStringLiteral(
        "gv is a global user definition and cannot be overridden in this session."));
}

void TestEvaluate::answerStoring()
{
    run(*m_e, QStringLiteral("6*7"));
    // ans is marked as built in, unlike the variable x in assignmentForms().
    QCOMPARE(m_e->definitions().variable(QStringLiteral("ans")).type, int(Variable::BuiltIn));
    QVERIFY(sameValue(m_e->definitions().variable(QStringLiteral("ans")).value, QStringLiteral("42")));
    QVERIFY(sameValue(run(*m_e, QStringLiteral("ans + 1")), QStringLiteral("43")));
    // A variable assignment also updates ans.
    run(*m_e, QStringLiteral("x = 5"));
    QVERIFY(sameValue(m_e->definitions().variable(QStringLiteral("ans")).value, QStringLiteral("5")));
    // Definitions and comment-only lines leave it alone.
    run(*m_e, QStringLiteral("f(t) = t + 1"));
    run(*m_e, QStringLiteral("[uu] = 3 [m]"));
    // A comment gives NaN with an empty error text, so NaN alone does not mean that a line failed;
    // error() has to be read as well.
    const Quantity q = run(*m_e, QStringLiteral("? note"));
    QVERIFY(q.isNan());
    QVERIFY(m_e->error().isEmpty());
    QVERIFY(sameValue(m_e->definitions().variable(QStringLiteral("ans")).value, QStringLiteral("5")));
}

void TestEvaluate::failedLinesAreNotStored()
{
    // Puts 7 into ans, which must still be there after the three failing lines.
    run(*m_e, QStringLiteral("7"));
    // The failure comes from an operator, not from a function call, and must stop the assignment
    // all the same.
    run(*m_e, QStringLiteral("q = 1 << 2.5"));
    QCOMPARE(m_e->error(), QStringLiteral("undefined for argument domain"));
    QVERIFY(!m_e->definitions().hasVariable(QStringLiteral("q")));
    run(*m_e, QStringLiteral("[uq] = 1 << 2.5"));
    QVERIFY(!m_e->error().isEmpty());
    QVERIFY(!m_e->definitions().hasUserUnit(QStringLiteral("uq")));
    run(*m_e, QStringLiteral("ln(0)"));
    QVERIFY(sameValue(m_e->definitions().variable(QStringLiteral("ans")).value, QStringLiteral("7")));
}

void TestEvaluate::userFunctions()
{
    run(*m_e, QStringLiteral("f(x) = x^2 + 1"));
    // 3^2 + 1 = 10.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("f(3)")), QStringLiteral("10")));
    run(*m_e, QStringLiteral("g(a; b) = f(a) * b"));
    // f(2) × 3 = 5 × 3 = 15: the argument a of the outer function is handed on to f.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("g(2; 3)")), QStringLiteral("15")));
    // A body may name a function that is defined later.
    run(*m_e, QStringLiteral("h(x) = later(x) + 1"));
    QVERIFY(m_e->error().isEmpty());
    run(*m_e, QStringLiteral("later(x) = 10*x"));
    // later(2) + 1 = 20 + 1 = 21. The name is looked up when h runs, not when it is defined.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("h(2)")), QStringLiteral("21")));
    // Arguments shadow variables of the same name.
    run(*m_e, QStringLiteral("x = 100"));
    // 2^2 + 1 = 5. With the session's x it would be 10001.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("f(2)")), QStringLiteral("5")));
    // A body that reads a session variable sees its current value.
    run(*m_e, QStringLiteral("k(t) = t + x"));
    // k is defined while x is 100 and called when x is 1: 1 + 1 = 2. A value fixed at the
    // definition would give 101.
    run(*m_e, QStringLiteral("x = 1"));
    QVERIFY(sameValue(run(*m_e, QStringLiteral("k(1)")), QStringLiteral("2")));
    // Units inside a body.
    run(*m_e, QStringLiteral("len(t) = t [km]"));
    QVERIFY(sameValue(run(*m_e, QStringLiteral("len(2) in [m]")), QStringLiteral("2000")));
}

// Names of built-in and user functions in any letter case, their signs and
// aliases, the calls that read their argument text, and user definitions
// that change between lines.
void TestEvaluate::functionNames_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    const QStringList none;
    QTest::newRow("sine") << none << "sin(0)" << "0";
    // 0 + 1 + 4 = 5.
    QTest::newRow("letter cases") << none << "SIN(0) + Cos(0) + ABS(-4)" << "5";
    QTest::newRow("root word") << none << "Sqrt(16)" << "4";
    QTest::newRow("root sign") << none << QStringLiteral(u"\u221A16 + 1") << "5";
    QTest::newRow("cube root sign") << none << QStringLiteral(u"\u221B27") << "3";
    QTest::newRow("cube root word") << none << "cbrt(27)*2" << "6";
    // Without parentheses the argument ends before the plus: 3 + 1 = 4, not the root of 10.
    QTest::newRow("call without parentheses") << none << "sqrt 9 + 1" << "4";
    QTest::newRow("summation") << none << "summation(1; 4; n)" << "10";
    QTest::newRow("summation in capitals") << none << "SUMMATION(1; 4; n^2)" << "30";
    // A number directly before the index multiplies it: 2 + 4 + 6 = 12.
    QTest::newRow("summation sign") << none << QStringLiteral(u"\u2211(1; 3; 2n)") << "12";
    // 2 × 3 + 1 = 7: three calls of one name in a line must not share a result.
    QTest::newRow("two calls of one name") << none << "abs(-2) * abs(-3) + abs(1)" << "7";
    QTest::newRow("user function") << QStringList{"f(x) = x^2"} << "f(3) + f(1)" << "10";
    // f is called between its two definitions, so anything remembered from the first one is out of
    // date. The new body gives 3 + 1 = 4, the old one would give 9.
    QTest::newRow("user function redefined")
        << QStringList{"f(x) = x^2", "f(2)", "f(x) = x + 1"} << "f(3)" << "4";
    // 2 × 3 + 100 = 106: the argument counts inside the body, and the variable has its own value
    // again behind the call.
    QTest::newRow("argument over variable") << QStringList{"x = 100", "g(x) = 2x"} << "g(3) + x" << "106";
    // a is both an argument and a factor: the first product is 0, the second 0.5 × cos(0) = 0.5.
    QTest::newRow("variable next to a call") << QStringList{"a = 0.5"} << "sin(a) * 0 + a * cos(0)" << "0.5";
}

void TestEvaluate::functionNames()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, line);
    QFETCH(QString, value);
    for (const QString &s : setup) {
        run(*m_e, s);
        QVERIFY2(m_e->error().isEmpty(), qPrintable(s + QStringLiteral(": ") + m_e->error()));
    }
    const Quantity q = run(*m_e, line);
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QVERIFY2(sameValue(q, value), qPrintable(line + QStringLiteral(" = ") + Quantity::format(q, {}, engineNow())));
}

void TestEvaluate::userUnits()
{
    run(*m_e, QStringLiteral("[furlongx] = 201.168 [m] ? a furlong"));
    QVERIFY(m_e->error().isEmpty());
    // The pointer leads to the evaluator's own entry, so it is read before further lines change
    // the definitions.
    const UserUnit *unit = m_e->definitions().userUnit(QStringLiteral("furlongx"));
    QVERIFY(unit);
    QCOMPARE(unit->description, QStringLiteral("a furlong"));
    // The text of the definition is kept without the comment, which goes into the description.
    QCOMPARE(unit->expression, QStringLiteral("201.168 [m]"));
    // 10 × 201.168 = 2011.68.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("10 [furlongx] in [m]")), QStringLiteral("2011.68")));
    // A user unit can be a conversion target, and its own name is then the one displayed.
    QCOMPARE(run(*m_e, QStringLiteral("2011.68 [m] in [furlongx]")).unitName(), QStringLiteral("furlongx"));
    // A unit may be named like a reserved name.
    run(*m_e, QStringLiteral("[pi] = 3 [metre]"));
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    // 2 × 3 = 6. The brackets decide that pi is read as a unit here, so the number of the same
    // name does not interfere.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("2 [pi]")), QStringLiteral("6")));
}

// Dirty means that the text has not been compiled since it was set. Setting a text makes the line
// dirty, and compiling it ends that, whether it succeeds or not.
void TestEvaluate::dirtySemantics()
{
    run(*m_e, QStringLiteral("x = 1"));
    m_e->setExpression(QStringLiteral("x + 1"));
    QVERIFY(m_e->isDirty());
    QVERIFY(sameValue(m_e->evaluateWithoutAssignment(settingsNow()), QStringLiteral("2")));
    QVERIFY(!m_e->isDirty());
    // The compiled line runs again against the current values.
    m_e->definitions().setVariable(QStringLiteral("x"), Quantity(10), settingsNow());
    // The text is not set again here, so the compiled line runs once more and reads x anew: 10 + 1
    // = 11.
    QVERIFY(sameValue(m_e->evaluateWithoutAssignment(settingsNow()), QStringLiteral("11")));
    QVERIFY(!m_e->isDirty());

    // A scan failure leaves the line dirty; a compile failure does not.
    m_e->setExpression(QStringLiteral("0b102"));
    m_e->evaluateWithoutAssignment(settingsNow());
    QVERIFY(m_e->isDirty());
    m_e->setExpression(QStringLiteral("1 + * 2"));
    m_e->evaluateWithoutAssignment(settingsNow());
    QVERIFY(!m_e->isDirty());

    m_e->setExpression(QStringLiteral("2 * (3 + 4)"));
    // Asks whether the text can be compiled, without running it through an evaluation first. An
    // open parenthesis and a literal that does not scan are both answered with false.
    QVERIFY(m_e->isValid(settingsNow()));
    m_e->setExpression(QStringLiteral("2 * (3 +"));
    QVERIFY(!m_e->isValid(settingsNow()));
    m_e->setExpression(QStringLiteral("0b102"));
    QVERIFY(!m_e->isValid(settingsNow()));
}

// Define-only evaluation stores a function without reporting what its body would fail on.
void TestEvaluate::defineOnly()
{
    m_e->setExpression(QStringLiteral("f(x) = 1/0 + x"));
    m_e->setFunctionDefinitionOnly(true);
    const Quantity q = m_e->evaluate(settingsNow());
    // There is no value to return, so the result is NaN, but the empty error text marks the line
    // as successful.
    QVERIFY(q.isNan());
    QVERIFY(m_e->error().isEmpty());
    QVERIFY(m_e->definitions().hasUserFunction(QStringLiteral("f")));
    QCOMPARE(run(*m_e, QStringLiteral("f(1)")).isNan(), true);
    // The division by zero shows when f is called, with the name of the function in front.
    QCOMPARE(m_e->error(), QStringLiteral("<b>f</b>: division by zero"));
}

void TestEvaluate::summationIndexRestored()
{
    QVERIFY(sameValue(run(*m_e, QStringLiteral("summation(1; 3; n)")), QStringLiteral("6")));
    // The session had no n before the sum, so there must be none afterwards.
    QVERIFY(!m_e->definitions().hasVariable(QStringLiteral("n")));
    run(*m_e, QStringLiteral("n = 42 ? the answer"));
    // 1 + 4 + 9 = 14: inside the sum n is the index, although the session has an n of 42.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("summation(1; 3; n*n)")), QStringLiteral("14")));
    QVERIFY(sameValue(m_e->definitions().variable(QStringLiteral("n")).value, QStringLiteral("42")));
    // The variable comes back whole, with its description and not just its value.
    QCOMPARE(m_e->definitions().variable(QStringLiteral("n")).description, QStringLiteral("the answer"));
    // The term for n = 2 divides by zero and ends the sum early. The variable has to be put back
    // on this way out too.
    run(*m_e, QStringLiteral("summation(1; 3; 1/(n-2))"));
    QVERIFY(!m_e->error().isEmpty());
    QVERIFY(sameValue(m_e->definitions().variable(QStringLiteral("n")).value, QStringLiteral("42")));
}

void TestEvaluate::summationKeepsOuterLine()
{
    // The inner lines of a summation do not disturb the line around it.
    run(*m_e, QStringLiteral("[uu] = summation(1; 3; n) * 1 [m]"));
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QVERIFY(m_e->definitions().hasUserUnit(QStringLiteral("uu")));
    // If the term's evaluation replaced the kind of the outer assignment, uu could end up as a
    // variable instead of a unit.
    QVERIFY(!m_e->definitions().hasVariable(QStringLiteral("uu")));
    // The expected text is built from the typed one: the word becomes the summation sign and " * "
    // a middle dot without blanks, while the blanks behind the semicolons stay.
    QCOMPARE(m_e->assignmentParts().unitDefinition, QStringLiteral("summation(1; 3; n) * 1 [m]").replace(QStringLiteral("summation"), QStringLiteral("\u2211")).replace(QStringLiteral(" * "), QStringLiteral("\u00B7")));
    // (1 + 2 + 3) × 1 m = 6 m.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("1 [uu]")), QStringLiteral("6")));

    run(*m_e, QStringLiteral("y = summation(1; 3; n) ? a note"));
    QVERIFY(m_e->error().isEmpty());
    QCOMPARE(m_e->definitions().variable(QStringLiteral("y")).description, QStringLiteral("a note"));
    // The text and the description belong to the outer line, not to the term "n" that was
    // evaluated last.
    QCOMPARE(m_e->interpretedExpression(), QStringLiteral("y=\u2211(1; 3; n) ? a note"));

    run(*m_e, QStringLiteral("s(x) = summation(1; x; n) ? triangular"));
    QVERIFY(m_e->error().isEmpty());
    // The bound comes from the function's argument: 1 + 2 + 3 + 4 = 10.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("s(4)")), QStringLiteral("10")));
    QCOMPARE(m_e->definitions().userFunctions().first().description, QStringLiteral("triangular"));
}

void TestEvaluate::summationInUserFunction()
{
    run(*m_e, QStringLiteral("f(x) = summation(1; 3; x*n)"));
    QVERIFY(m_e->error().isEmpty());
    // The term uses the argument and the index together: 2×1 + 2×2 + 2×3 = 12.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("f(2)")), QStringLiteral("12")));
    // A session variable of the argument's name is neither used nor changed.
    run(*m_e, QStringLiteral("x = 100"));
    QVERIFY(sameValue(run(*m_e, QStringLiteral("f(2)")), QStringLiteral("12")));
    QVERIFY(sameValue(m_e->definitions().variable(QStringLiteral("x")).value, QStringLiteral("100")));
    // With the session's x gone, the call must not leave its argument behind as a variable.
    m_e->definitions().unsetVariable(QStringLiteral("x"));
    run(*m_e, QStringLiteral("f(3)"));
    QVERIFY(!m_e->definitions().hasVariable(QStringLiteral("x")));
    // Two levels: the innermost call's arguments count.
    run(*m_e, QStringLiteral("g(y) = f(y + 1) + summation(1; 2; y)"));
    // f(2) gives 12, and the second sum adds y = 1 twice: 12 + 2 = 14. y must still be 1 after the
    // call of f has returned.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("g(1)")), QStringLiteral("14")));
}

void TestEvaluate::summationTermLimit()
{
    // 20,000 terms is the most a single summation may take.
    run(*m_e, QStringLiteral("summation(1; 20001; 1)"));
    QCOMPARE(m_e->error(), QStringLiteral("<b>\u2211</b>: too time consuming - computation was rejected"));
    // Both ends count: from 20000 down to 0 there are 20001 terms, one too many.
    run(*m_e, QStringLiteral("summation(20000; 0; 1)"));
    QCOMPARE(m_e->error(), QStringLiteral("<b>\u2211</b>: too time consuming - computation was rejected"));
    // These bounds do not fit into a 64-bit integer, so the number of terms has to be judged
    // without forcing them into one.
    run(*m_e, QStringLiteral("summation(-1e30; 1e30; n)"));
    QCOMPARE(m_e->error(), QStringLiteral("<b>\u2211</b>: too time consuming - computation was rejected"));
    // 2000 × 2001 / 2 = 2001000.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("summation(1; 2000; n)")), QStringLiteral("2001000")));
    // Exactly the limit is still accepted, one term more is refused above.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("summation(1; 20000; 1)")), QStringLiteral("20000")));
    // Large bounds with few terms are fine.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("summation(1e30; 1e30 + 2; 1)")), QStringLiteral("3")));
}

void TestEvaluate::negatedTemperatures_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("kelvin");
    QTest::addColumn<QString>("unit");
    // The sign belongs to the number, before the offset of the scale is added: -40 + 273.15 =
    // 233.15. Negating the converted temperature would give -313.15 instead.
    QTest::newRow("-40 C") << "-40[\u00B0C]" << "233.15" << QStringLiteral("\u00B0C");
    QTest::newRow("(-40) C") << "(-40)[\u00B0C]" << "233.15" << QStringLiteral("\u00B0C");
    // (-40 - 32) × 5/9 + 273.15 = 233.15, the same temperature as -40 °C, where the two scales
    // meet.
    QTest::newRow("-40 F") << "-40[\u00B0F]" << "233.15" << QStringLiteral("\u00B0F");
    // The target changes only the unit shown, so the value in kelvins stays 233.15.
    QTest::newRow("-40 C in F") << "-40[\u00B0C] in [\u00B0F]" << "233.15" << QStringLiteral("\u00B0F");
    QTest::newRow("-40 F in C") << "-40[\u00B0F] in [\u00B0C]" << "233.15" << QStringLiteral("\u00B0C");
    // Absolute zero comes out as 0 K, which must be a plain result and not an error.
    QTest::newRow("-273.15 C") << "-273.15[\u00B0C]" << "0" << QStringLiteral("\u00B0C");
    // The two signs cancel before the offset is added: 10 + 273.15 = 283.15.
    QTest::newRow("-(-10) C") << "-(-10)[\u00B0C]" << "283.15" << QStringLiteral("\u00B0C");
    // A plain unit is unaffected: -(5 m) either way.
    QTest::newRow("-5 m") << "-5[m]" << "-5" << "";
}

void TestEvaluate::negatedTemperatures()
{
    QFETCH(QString, line);
    QFETCH(QString, kelvin);
    QFETCH(QString, unit);
    const Quantity q = run(*m_e, line);
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QVERIFY2(sameValue(q, kelvin), qPrintable(line));
    // The row with metres leaves the unit empty, which means that the display unit is not
    // compared.
    if (!unit.isEmpty())
        QCOMPARE(q.unitName(), unit);
}

void TestEvaluate::damagedStoredCode()
{
    // A function read from a damaged file: indexes outside the pools.
    UserFunction f(QStringLiteral("f"), {QStringLiteral("x")}, QStringLiteral("x*2 + 1"));
    // This function has neither constants nor identifiers, so the indexes 7 and 99 point at
    // nothing. The text is compiled instead and gives 5 × 2 + 1 = 11.
    f.program.code = {Opcode(Opcode::LoadIdentifier, 7), Opcode(Opcode::LoadConstant, 99), Opcode(Opcode::Add)};
    m_e->definitions().setUserFunction(f);
    QVERIFY(sameValue(run(*m_e, QStringLiteral("f(5)")), QStringLiteral("11")));
    // The store now holds the code compiled from the text.
    QVERIFY(m_e->definitions().userFunctions().first().hasValidCode());

    // Not compiled at all: compiled from the text on first use.
    UserFunction g(QStringLiteral("g"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("a - b"));
    m_e->definitions().setUserFunction(g);
    // 5 - 2 = 3, with the two arguments in the order of the definition.
    QVERIFY(sameValue(run(*m_e, QStringLiteral("g(5; 2)")), QStringLiteral("3")));

    // Damaged code and a text that does not compile: refused with a text.
    UserFunction h(QStringLiteral("h"), {QStringLiteral("x")}, QStringLiteral("x + * 2"));
    // The code cannot be used, and the text cannot replace it because it has a syntax error. Only
    // then is the definition itself reported as damaged.
    h.program.code = {Opcode(42, -5)};
    m_e->definitions().setUserFunction(h);
    const Quantity q = run(*m_e, QStringLiteral("h(1)"));
    QVERIFY(q.isNan());
    QCOMPARE(m_e->error(), QStringLiteral("<b>h</b>: the stored definition is damaged; please define the function again"));

    // Valid indexes but code that does not balance: an ordinary error.
    UserFunction k(QStringLiteral("k"), {QStringLiteral("x")}, QStringLiteral("x"));
    k.program.identifiers = {QStringLiteral("x")};
    // The addition comes first, with nothing loaded for it to add. The text "x" would give 1, so
    // the error also shows that code with valid indexes is run as stored and not replaced.
    k.program.code = {Opcode(Opcode::Add), Opcode(Opcode::CallFunction, 2), Opcode(Opcode::MakeList, 3)};
    m_e->definitions().setUserFunction(k);
    run(*m_e, QStringLiteral("k(1)"));
    QCOMPARE(m_e->error(), QStringLiteral("<b>k</b>: invalid expression"));
}

void TestEvaluate::damagedStoredCodeFuzz()
{
    // Random stored code never crashes: it runs, fails with a text or is
    // compiled again from the (valid or invalid) text.
    QRandomGenerator random(20261214);
    // In turn a text that compiles, one that does not, and an empty one, so the way back from bad
    // code to the text meets all three.
    const QStringList texts = {QStringLiteral("x+1"), QStringLiteral("x + * 1"), QString()};
    // The generator starts from a fixed seed, so a round that fails will fail again in the next
    // run.
    for (int round = 0; round < 400; ++round) {
        UserFunction f(QStringLiteral("f"), {QStringLiteral("x")}, texts.at(round % texts.size()));
        // Zero to two constants, against code that may ask for indexes from -3 to 5, so many
        // indexes miss the pool.
        const int constants = random.bounded(3);
        for (int i = 0; i < constants; ++i)
            f.program.constants.append(Quantity(random.bounded(10)));
        const int identifiers = random.bounded(3);
        for (int i = 0; i < identifiers; ++i)
            f.program.identifiers.append(i % 2 ? QStringLiteral("x") : QStringLiteral("sin"));
        // Zero to seven instructions. Their codes run from -2 to 26, so numbers that are no opcode
        // can turn up as well.
        const int length = random.bounded(8);
        for (int i = 0; i < length; ++i)
            f.program.code.append(Opcode(random.bounded(-2, 27), random.bounded(-3, 6)));
        m_e->definitions().setUserFunction(f);
        const Quantity q = run(*m_e, QStringLiteral("f(2)"));
        // The value is not predicted. What counts is that a result of NaN comes with an error
        // text, so no round fails silently.
        QVERIFY(!q.isNan() || !m_e->error().isEmpty());
    }
}

void TestEvaluate::storedNanConstant()
{
    // A NaN read into a stored body's constants is a value, not a function
    // name: an operation on it reports the NaN.
    UserFunction f(QStringLiteral("f"), {QStringLiteral("x")}, QStringLiteral("x + 1"));
    // The constant is put into the pool directly, because a body compiled from "x + 1" would hold
    // an ordinary 1.
    f.program.constants = {Quantity(ComplexNumber::nan())};
    f.program.identifiers = {QStringLiteral("x")};
    // Loads the argument 2 and the NaN and adds them. The code is valid, so it runs as stored; the
    // text would give 3.
    f.program.code = {Opcode(Opcode::LoadIdentifier, 0), Opcode(Opcode::LoadConstant, 0), Opcode(Opcode::Add)};
    m_e->definitions().setUserFunction(f);
    run(*m_e, QStringLiteral("f(2)"));
    QCOMPARE(m_e->error(), QStringLiteral("<b>f</b>: cannot operate on a NaN"));
}

void TestEvaluate::storedOnlyOpcodes()
{
    // MakeList and Modulo are never compiled from text but run when a stored
    // function body carries them.
    UserFunction pair(QStringLiteral("pair"), {QStringLiteral("x")}, QStringLiteral("list(x; 1)"));
    pair.program.constants = {Quantity(1), Quantity(10)};
    pair.program.identifiers = {QStringLiteral("x")};
    // For x = 5 this loads 5 and 1, joins them to {5; 1}, loads 10 and multiplies: {50; 10}. The
    // body's text would give {5; 1}, so the result shows that the stored code ran.
    pair.program.code = {Opcode(Opcode::LoadIdentifier, 0), Opcode(Opcode::LoadConstant, 0),
                    Opcode(Opcode::MakeList, 2), Opcode(Opcode::LoadConstant, 1),
                    Opcode(Opcode::Multiply)};
    m_e->definitions().setUserFunction(pair);
    Quantity q = run(*m_e, QStringLiteral("pair(5)"));
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QVERIFY(q.isList());
    QCOMPARE(q.elements().size(), 2);
    QVERIFY(sameValue(q.elements().at(0), QStringLiteral("50")));
    QVERIFY(sameValue(q.elements().at(1), QStringLiteral("10")));

    // Two stored lists added element by element.
    UserFunction sums(QStringLiteral("sums"), {QStringLiteral("x")}, QStringLiteral("x"));
    sums.program.constants = {Quantity(1), Quantity(2)};
    sums.program.identifiers = {QStringLiteral("x")};
    // For x = 3 the first list is {3; 1} and the second {2; 2}, made by loading the constant 2
    // twice. Their sum is {5; 3}.
    sums.program.code = {Opcode(Opcode::LoadIdentifier, 0), Opcode(Opcode::LoadConstant, 0),
                    Opcode(Opcode::MakeList, 2), Opcode(Opcode::LoadConstant, 1),
                    Opcode(Opcode::LoadConstant, 1), Opcode(Opcode::MakeList, 2), Opcode(Opcode::Add)};
    m_e->definitions().setUserFunction(sums);
    q = run(*m_e, QStringLiteral("sums(3)"));
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QVERIFY(q.isList());
    QVERIFY(sameValue(q.elements().at(0), QStringLiteral("5")));
    QVERIFY(sameValue(q.elements().at(1), QStringLiteral("3")));

    UserFunction mod(QStringLiteral("remainder3"), {QStringLiteral("x")}, QStringLiteral("x"));
    mod.program.constants = {Quantity(3)};
    mod.program.identifiers = {QStringLiteral("x")};
    // 10 modulo 3 is 1. The text "x" would give 10, so the stored code must have run.
    mod.program.code = {Opcode(Opcode::LoadIdentifier, 0), Opcode(Opcode::LoadConstant, 0), Opcode(Opcode::Modulo)};
    m_e->definitions().setUserFunction(mod);
    const Quantity r = run(*m_e, QStringLiteral("remainder3(10)"));
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    QVERIFY(sameValue(r, QStringLiteral("1")));
}

namespace {

// The rows of the table in the README's "Typing expressions" section: the
// typed line and the result shown for it, backticks removed.
QList<QPair<QString, QString>> readmeExampleRows()
{
    // The README is found relative to the test data directory, two levels up.
    QFile file(QStringLiteral(QUARK_TEST_DATA_DIR "/../../README.md"));
    // Without the file the list is empty, and readmeExamples() then fails on the number of rows.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QList<QPair<QString, QString>> rows;
    bool inSection = false;
    for (const QString &line : lines) {
        // A heading of the second level opens or closes the section. Deeper headings start with
        // "###" and leave it as it is.
        if (line.startsWith(QLatin1String("## ")))
            inSection = line == QLatin1String("## Typing expressions");
        // Example rows begin with a backtick in the first cell. That leaves out the table's header
        // and the line of dashes below it.
        if (!inSection || !line.startsWith(QLatin1String("| `")))
            continue;
        // A row such as "| `1+1` | `2` |" splits into four pieces, the first and last of them
        // empty or blank, so the line and its result are the pieces 1 and 2.
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 4)
            continue;
        // Backticks are removed only when the cell has them at both ends. A cell such as "(no
        // result)" stays as it is.
        auto unquoted = [](QString cell) {
            cell = cell.trimmed();
            return cell.startsWith(u'`') && cell.endsWith(u'`') ? cell.mid(1, cell.size() - 2) : cell;
        };
        rows.append({unquoted(cells.at(1)), unquoted(cells.at(2))});
    }
    return rows;
}

} // namespace

// Every line the README teaches, typed in order into one session, gives the
// result the README shows. Results worked out by hand: 5 km + 3 mi =
// 5000 m + 3 × 1609.344 m; 20 °C = 20 × 9/5 + 32 °F; 100 km/h = 100000 m /
// 3600 s = 27.7…; mean = 6/3; det = 1·4 − 2·3; sin 30° = 1/2; arcsin 1 = π/2 =
// 1.5707963267948966192313…; 10² = 100; 2³ = 8; f(4) = 4²; 16 + 3; 15 % of
// 200; 200 × 1.1; 0xFF = 15·16 + 15; √−4 = 2i.
void TestEvaluate::readmeExamples()
{
    // The expected result is held as shown text, not as a number, because the README prints the
    // display form with its unit and its rounding.
    struct Example {
        QString line;
        QString shown; // the main result line without "= "; empty for a definition
    };
    // The order matters, since the rows share one session: f(4) needs the definition above it, and
    // "ans + x" is 16 + 3 = 19 only because f(4) has just set ans and x = 3 came earlier.
    const QList<Example> examples{
        {QStringLiteral("5 [km] + 3 [mi] in [m]"), QStringLiteral("9828.032 m")},
        {QStringLiteral(u"20 [°C] in [°F]"), QStringLiteral(u"68 °F")},
        {QStringLiteral("100 [km/h] -> [m/s]"), QStringLiteral(u"27.77777777777777777778 m·s⁻¹")},
        {QStringLiteral("mean(1; 2; 3)"), QStringLiteral("2")},
        {QStringLiteral("1,5 + 1"), QStringLiteral("2.5")},
        {QStringLiteral("{1; 2; 3} * 2"), QStringLiteral("{2; 4; 6}")},
        {QStringLiteral("det({{1; 2}; {3; 4}})"), QStringLiteral(u"\u22122")},
        {QStringLiteral(u"sin(30°)"), QStringLiteral("0.5")},
        {QStringLiteral("arcsin(1)"), QStringLiteral("1.57079632679489661923")},
        {QStringLiteral("log10(100)"), QStringLiteral("2")},
        {QStringLiteral("log(2; 8)"), QStringLiteral("3")},
        {QStringLiteral("x = 3"), QStringLiteral("3")},
        {QStringLiteral("f(x) = x^2"), QString()},
        {QStringLiteral("f(4)"), QStringLiteral("16")},
        {QStringLiteral("ans + x"), QStringLiteral("19")},
        {QStringLiteral("200 * 15%"), QStringLiteral("30")},
        {QStringLiteral("200 + 10%"), QStringLiteral("220")},
        {QStringLiteral("0xFF"), QStringLiteral("255")},
        {QStringLiteral("hex(255)"), QStringLiteral("0xFF")},
        {QStringLiteral("sqrt(-4)"), QStringLiteral("2i")},
        {QStringLiteral("2 + 3 ? a note"), QStringLiteral("5")},
    };

    // The list is compared with the README first, row by row. An example added, moved or changed
    // in one of the two places alone fails here, before any line is evaluated.
    const QList<QPair<QString, QString>> readme = readmeExampleRows();
    QCOMPARE(readme.size(), examples.size());
    for (qsizetype i = 0; i < examples.size(); ++i) {
        QCOMPARE(readme.at(i).first, examples.at(i).line);
        // The README writes "(no result)" where the list leaves the text empty.
        QCOMPARE(readme.at(i).second,
                 examples.at(i).shown.isEmpty() ? QStringLiteral("(no result)") : examples.at(i).shown);
    }

    for (const Example &example : examples) {
        const Quantity result = run(*m_e, example.line);
        QVERIFY2(m_e->error().isEmpty(), qPrintable(example.line + QStringLiteral(": ") + m_e->error()));
        if (example.shown.isEmpty()) {
            // A definition has no result line to compare, so it is enough that the line was taken
            // as a function definition.
            QVERIFY2(m_e->isUserFunctionAssignment(), qPrintable(example.line));
            continue;
        }
        const QStringList lines = ResultLineFormatUtils::resultLines(example.line, m_e->interpretedExpression(),
                                                                     result, m_e, false, false, settingsNow());
        // This guards the access to the first line below, which an empty list would not allow.
        QVERIFY2(!lines.isEmpty(), qPrintable(example.line));
        // The display joins a number to its unit with a no-break space.
        QCOMPARE(QString(lines.constFirst()).replace(QChar(0x00A0), QLatin1Char(' ')),
                 QStringLiteral("= ") + example.shown);
    }
}

// Provides the main() of this test. The .moc include behind it is needed because a class with
// Q_OBJECT is declared in a .cpp file.
QUARK_TEST_GUILESS_MAIN(TestEvaluate)
#include "tst_evaluate.moc"
