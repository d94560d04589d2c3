// The definition stores: store, list, sort and unset rules, the built-in
// variables and reserved names, unit look-up through built-in and user units,
// the process-wide evaluator and the registry of global definitions.
#include "testhelper.h"

#include "arithmetictestsupport.h"
#include "complexnumber.h"
#include "contexttestsupport.h"
#include "evaluator.h"
#include "referencedata.h"
#include "settings.h"
#include "units.h"

namespace {

// Reference values from mpmath at 90 significant digits.
const char piText[] = "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803483";
// Both reference texts carry more digits than the 75 that agreesWith() asks for, so the length of
// the text does not limit the comparison.
const char eText[] = "2.71828182845904523536028747135266249775724709369995957496696762772407663035354759457138218";

// The real part agrees with the reference to at least 75 digits and the
// imaginary part is zero.
bool agreesWith(const Quantity &q, const char *reference)
{
    // Only the number is compared here, so a unit attached to q would not change the result.
    const ComplexNumber z = q.numericValue();
    const RealNumber expected = RealTest::number(QByteArray("raw:") + reference);
    // The two parts are held to different standards: the imaginary part has to be exactly zero,
    // while the real part may differ from the reference after the 75th digit.
    return z.im.isZero() && DfloatTest::agreeingDigits(z.re.number(), expected.number()) >= 75;
}

// Keeps the order of the list, which lets the callers check sorting and content in one comparison.
QStringList namesOf(const QList<Variable> &list)
{
    QStringList names;
    for (const Variable &v : list)
        names.append(v.identifier);
    return names;
}

// Builds a finished function record by hand, without going through a parser. The operand 0 of each
// load is an index into the matching list: identifiers[0] is x and constants[0] is 1, so load,
// load, add spells out x+1. The code list and the two tables have to stay in step if any of them
// is changed.
UserFunction makeFunction(const QString &name)
{
    UserFunction f(name, {QStringLiteral("x")}, QStringLiteral("x+1"));
    f.program.identifiers = {QStringLiteral("x")};
    f.program.constants = {Quantity(1)};
    f.program.code = {Opcode(Opcode::LoadIdentifier, 0), Opcode(Opcode::LoadConstant, 0), Opcode(Opcode::Add)};
    return f;
}

} // namespace

// Each slot builds its own evaluator or store, so definitions do not pass from one test to the
// next. Two things are shared: the Settings singleton, which some tests change, and m_names, which
// some evaluators and stores point to. init() and cleanup() bring both back to a known state
// around each test.
class TestDefinitions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each data row of a function that
    // has a _data slot.
    void init();
    // Qt Test runs this after a failed test as well, so a check that leaves a test early does not
    // leave changed settings behind for the next one.
    void cleanup();
    void setVariableValueText();
    void replaceVariable_data();
    void replaceVariable();
    void missingNames();
    void replaceRecords();
    void sorting();
    void allUnitNames();
    void lookupUnit();
    void unsetRules();
    void removeAll();
    void builtInVariables();
    void builtInVariablesWithoutComplexNumbers();
    void reservedNames_data();
    void reservedNames();
    void globalRegistry();
    void globalNamesProtected();
    void storeWithItsOwnRegistry();
    void processWideInstance();

private:
    // The initial values of these two members only stand until init() overwrites them with the
    // current settings.
    bool m_complexNumbers = true;
    char m_angleMode = 'r';
    // The registry of global names the evaluators under test honour.
    GlobalDefinitionNames m_names;
};

// Saves just the two settings that tests in this class write to directly. A test that changes
// another setting needs it saved here and restored in cleanup().
void TestDefinitions::init()
{
    m_complexNumbers = Settings::instance()->complexNumbers;
    m_angleMode = Settings::instance()->angleMode;
}

void TestDefinitions::cleanup()
{
    Settings::instance()->complexNumbers = m_complexNumbers;
    Settings::instance()->angleMode = m_angleMode;
    m_names = GlobalDefinitionNames();
}

// Covers the three sources of the value text: made from the value when none is given, taken as
// given for a user variable, and dropped for a built-in one.
void TestDefinitions::setVariableValueText()
{
    Evaluator e;
    // With the type left out the variable is user-defined, and with the text left out the store
    // formats the value itself, here 2 as "2".
    e.definitions().setVariable(QStringLiteral("x"), Quantity(2), settingsNow());
    Variable x = e.definitions().variable(QStringLiteral("x"));
    QCOMPARE(x.identifier, QStringLiteral("x"));
    QCOMPARE(x.type, int(Variable::UserDefined));
    QCOMPARE(x.valueText, QStringLiteral("2"));
    QCOMPARE(x.value.numericValue(), ComplexNumber(2));

    // The text deliberately differs from what the value 5 would format to, so the check shows that
    // a given text is kept and not generated again.
    e.definitions().setVariable(QStringLiteral("y"), Quantity(5), settingsNow(), Variable::UserDefined, QStringLiteral("five"),
                  QStringLiteral("given text"));
    QCOMPARE(e.definitions().variable(QStringLiteral("y")).valueText, QStringLiteral("given text"));
    QCOMPARE(e.definitions().variable(QStringLiteral("y")).description, QStringLiteral("five"));

    // Built-in variables never carry a value text.
    e.definitions().setVariable(QStringLiteral("ans"), Quantity(7), settingsNow(), Variable::BuiltIn, QString(), QStringLiteral("7"));
    QVERIFY(e.definitions().variable(QStringLiteral("ans")).valueText.isEmpty());
    QCOMPARE(e.definitions().variable(QStringLiteral("ans")).type, int(Variable::BuiltIn));
}

// A name stored again takes every field of the new record: value (with or
// without a unit), type, description and value text.
void TestDefinitions::replaceVariable_data()
{
    QTest::addColumn<int>("firstType");
    QTest::addColumn<bool>("firstMetres");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<bool>("secondMetres");
    QTest::addColumn<QString>("secondDescription");
    QTest::addColumn<QString>("valueText");
    // The column type is int, so the enumerators are copied into ints first; QFETCH needs the same
    // type as the column.
    const int user = Variable::UserDefined;
    const int builtIn = Variable::BuiltIn;
    // The last column counts only when the second record is user-defined. For a built-in second
    // record the test expects an empty text whatever stands here.
    QTest::newRow("user over user") << user << false << user << false << QString() << QStringLiteral("3");
    QTest::newRow("built-in over user") << user << false << builtIn << false << QString() << QString();
    QTest::newRow("user over built-in") << builtIn << false << user << false << QStringLiteral("three")
                                        << QStringLiteral("3");
    // The unit has to disappear along with the old value, so a merge that kept the metre from the
    // first record would fail this row.
    QTest::newRow("plain over metres") << user << true << user << false << QString() << QStringLiteral("3");
    QTest::newRow("metres over plain") << builtIn << false << builtIn << true << QStringLiteral("in metres")
                                       << QString();
}

// The first record differs from the second in value (7 against 3), description and value text, so
// a field left over from the first one shows up in the checks.
void TestDefinitions::replaceVariable()
{
    QFETCH(int, firstType);
    QFETCH(bool, firstMetres);
    QFETCH(int, secondType);
    QFETCH(bool, secondMetres);
    QFETCH(QString, secondDescription);
    QFETCH(QString, valueText);
    Evaluator e;
    Quantity metre;
    // QVERIFY leaves the test on failure, so the lambda below never works with a metre that was
    // not filled in.
    QVERIFY(e.definitions().lookupUnit(QStringLiteral("m"), engineNow(), &metre));
    // A value shown in metres: the unit attached for display.
    const auto value = [&metre](int n, bool metres) {
        // The built-in metre has the numeric value 1, so value(3, true) has the number 3 and the
        // dimension of a length. The product alone does not name a display unit, which is why it
        // is set in a separate step.
        Quantity q = metres ? Quantity(n) * metre : Quantity(n);
        if (metres)
            q.setDisplayUnit(metre.numericValue(), QStringLiteral("m"));
        return q;
    };
    const QString name = QStringLiteral("v");
    e.definitions().setVariable(name, value(7, firstMetres), settingsNow(), firstType, QStringLiteral("first"),
                  QStringLiteral("first text"));
    // No value text is passed this time. A user-defined record must therefore get the fresh text
    // "3" and must not keep "first text".
    e.definitions().setVariable(name, value(3, secondMetres), settingsNow(), secondType, secondDescription);
    const Variable v = e.definitions().variable(name);
    QCOMPARE(v.identifier, name);
    QCOMPARE(v.type, secondType);
    QCOMPARE(v.description, secondDescription);
    // Presence and name of the display unit are checked in addition to the equality below: "m"
    // when the second value is in metres, no unit and an empty name otherwise.
    QCOMPARE(v.value.hasUnit(), secondMetres);
    QCOMPARE(v.value.unitName(), secondMetres ? QStringLiteral("m") : QString());
    QVERIFY(v.value == value(3, secondMetres));
    if (secondType == Variable::UserDefined)
        QCOMPARE(v.valueText, valueText);
    else
        QVERIFY(v.valueText.isEmpty());
}

// A failed variable look-up returns a default record by value, with value 0 and type UserDefined.
// Those two fields could belong to a real variable, so only the empty identifier, or
// hasVariable(), tells a miss from a hit.
void TestDefinitions::missingNames()
{
    Evaluator e;
    e.definitions().setVariable(QStringLiteral("x"), Quantity(2), settingsNow());
    // Three kinds of miss: a null name, the stored name in the other case, and a name that was
    // never stored.
    for (const QString &name : {QString(), QStringLiteral("X"), QStringLiteral("nothing")}) {
        const Variable v = e.definitions().variable(name);
        QVERIFY(v.identifier.isEmpty());
        QCOMPARE(v.value.numericValue(), ComplexNumber(0));
        QCOMPARE(v.type, int(Variable::UserDefined));
    }
    QVERIFY(!e.definitions().hasVariable(QString()));
    QVERIFY(!e.definitions().hasVariable(QStringLiteral("X")));
    QVERIFY(e.definitions().hasVariable(QStringLiteral("x")));
    QVERIFY(!e.definitions().hasUserFunction(QString()));
    QVERIFY(!e.definitions().hasUserUnit(QString()));
    // Unit records are handed out by pointer, so a miss is a null pointer here and not an empty
    // record as for variables. Callers have to test it before use.
    QVERIFY(e.definitions().userUnit(QStringLiteral("u")) == nullptr);
    QVERIFY(e.definitions().userUnit(QString()) == nullptr);
}

// Storing under an existing name replaces the record and adds no second one. Names are compared
// with case, so f and F are different functions.
void TestDefinitions::replaceRecords()
{
    Evaluator e;
    e.definitions().setUserFunction(makeFunction(QStringLiteral("f")));
    UserFunction other = makeFunction(QStringLiteral("f"));
    // Only the text changes and the program still adds 1. That is enough here, because the test
    // compares the text and does not run the function.
    other.expression = QStringLiteral("x+2");
    e.definitions().setUserFunction(other);
    QCOMPARE(e.definitions().userFunctions().size(), 1);
    QCOMPARE(e.definitions().userFunctions().first().expression, QStringLiteral("x+2"));
    QVERIFY(e.definitions().hasUserFunction(QStringLiteral("f")));
    QVERIFY(!e.definitions().hasUserFunction(QStringLiteral("F")));

    e.definitions().setUserUnit(UserUnit(QStringLiteral("u"), Quantity(3), QStringLiteral("3")));
    e.definitions().setUserUnit(UserUnit(QStringLiteral("u"), Quantity(4), QStringLiteral("4")));
    // This check comes first because the next line dereferences the pointer; on failure QVERIFY
    // leaves the test before that.
    QVERIFY(e.definitions().userUnit(QStringLiteral("u")));
    QCOMPARE(e.definitions().userUnit(QStringLiteral("u"))->expression, QStringLiteral("4"));
    // Separate name spaces: a variable and a unit may share a name.
    e.definitions().setVariable(QStringLiteral("u"), Quantity(1), settingsNow());
    QVERIFY(e.definitions().hasVariable(QStringLiteral("u")));
    QVERIFY(e.definitions().hasUserUnit(QStringLiteral("u")));
}

// The lists come back sorted without regard to case, whatever the order of storing. Functions
// stored as f, B, a are listed as a, B, f; a sort by character code would put B first.
void TestDefinitions::sorting()
{
    Evaluator e;
    for (const char *name : {"f", "B", "a"})
        e.definitions().setUserFunction(makeFunction(QString::fromLatin1(name)));
    QStringList functionNames;
    for (const UserFunction &f : e.definitions().userFunctions())
        functionNames.append(f.name);
    QCOMPARE(functionNames, (QStringList{"a", "B", "f"}));

    // The units are stored in reverse, b before A, so a list in order of insertion would fail. The
    // names and the full records are checked to follow the same order.
    e.definitions().setUserUnit(UserUnit(QStringLiteral("b"), Quantity(2)));
    e.definitions().setUserUnit(UserUnit(QStringLiteral("A"), Quantity(3)));
    QCOMPARE(e.definitions().userUnitNames(), (QStringList{"A", "b"}));
    QStringList unitNames;
    for (const UserUnit &u : e.definitions().userUnits())
        unitNames.append(u.name);
    QCOMPARE(unitNames, (QStringList{"A", "b"}));

    e.definitions().setVariable(QStringLiteral("zeta"), Quantity(1), settingsNow());
    e.definitions().setVariable(QStringLiteral("Beta"), Quantity(2), settingsNow());
    e.definitions().setVariable(QStringLiteral("alpha"), Quantity(3), settingsNow());
    e.definitions().setVariable(QStringLiteral("ans"), Quantity(4), settingsNow(), Variable::BuiltIn);
    // The full list mixes built-in and user variables in one order: ans falls between alpha and
    // Beta. The second list leaves out the built-in ans but keeps the order of the rest.
    QCOMPARE(namesOf(e.definitions().variables()), (QStringList{"alpha", "ans", "Beta", "zeta"}));
    QCOMPARE(namesOf(e.definitions().userDefinedVariables()), (QStringList{"alpha", "Beta", "zeta"}));
}

// The list merges built-in and user units and names each one once. Of the two user units, furlongx
// is new and m exists already, so the size grows by 1 and not by 2.
void TestDefinitions::allUnitNames()
{
    Evaluator e;
    e.definitions().setUserUnit(UserUnit(QStringLiteral("furlongx"), Quantity(201)));
    e.definitions().setUserUnit(UserUnit(QStringLiteral("m"), Quantity(2)));
    const QStringList names = e.definitions().allUnitNames();
    QCOMPARE(names.count(QStringLiteral("m")), 1);
    QCOMPARE(names.count(QStringLiteral("furlongx")), 1);
    QCOMPARE(names.size(), Units::sortedUnitNames().size() + 1);
    QStringList sorted = names;
    // This list is sorted with case, unlike the lists of variables and functions, so upper-case
    // names come before lower-case ones.
    sorted.sort(Qt::CaseSensitive);
    QCOMPARE(names, sorted);
}

// Follows the order of the look-up: built-in units first, then user units, then failure. The
// result is written through the pointer, and the return value says whether the name was found.
void TestDefinitions::lookupUnit()
{
    Evaluator e;
    Quantity out;
    QVERIFY(e.definitions().lookupUnit(QStringLiteral("m"), engineNow(), &out));
    QCOMPARE(out.numericValue(), ComplexNumber(1));
    QVERIFY(out.hasDimension());
    // A null pointer is allowed when only the existence of the unit matters. The same is checked
    // further down for a user unit.
    QVERIFY(e.definitions().lookupUnit(QStringLiteral("km"), engineNow(), nullptr));

    // A user unit under a built-in name (possible only through a session
    // file) is never found: the built-in unit wins.
    e.definitions().setUserUnit(UserUnit(QStringLiteral("m"), Quantity(42)));
    QVERIFY(e.definitions().lookupUnit(QStringLiteral("m"), engineNow(), &out));
    // The value is still 1, not the 42 of the user unit that was just stored under the same name.
    QCOMPARE(out.numericValue(), ComplexNumber(1));

    // At this point out holds the built-in metre again, so the product is 201 × 1 with the
    // dimension of a length. This relies on the look-up just above.
    const Quantity furlong = Quantity(201) * out;
    e.definitions().setUserUnit(UserUnit(QStringLiteral("furlongx"), furlong, QStringLiteral("201 metre")));
    Quantity found;
    QVERIFY(e.definitions().lookupUnit(QStringLiteral("furlongx"), engineNow(), &found));
    QCOMPARE(found.numericValue(), ComplexNumber(201));
    QVERIFY(Quantity::sameDimension(found, out));
    QVERIFY(e.definitions().lookupUnit(QStringLiteral("furlongx"), engineNow(), nullptr));
    // For an unknown name only the return value is checked, so callers should not rely on what the
    // output holds after a miss.
    QVERIFY(!e.definitions().lookupUnit(QStringLiteral("nosuchunitname"), engineNow(), &found));
}

// A built-in variable survives a plain unset and goes only when the extra argument is true, while
// user definitions go at once.
void TestDefinitions::unsetRules()
{
    Evaluator e;
    e.definitions().setVariable(QStringLiteral("ans"), Quantity(1), settingsNow(), Variable::BuiltIn);
    e.definitions().setVariable(QStringLiteral("x"), Quantity(1), settingsNow());
    e.definitions().unsetVariable(QStringLiteral("ans"));
    QVERIFY(e.definitions().hasVariable(QStringLiteral("ans")));
    e.definitions().unsetVariable(QStringLiteral("ans"), true);
    QVERIFY(!e.definitions().hasVariable(QStringLiteral("ans")));
    e.definitions().unsetVariable(QStringLiteral("x"));
    QVERIFY(!e.definitions().hasVariable(QStringLiteral("x")));
    // Unsetting a name that is not stored is allowed and has no effect; there is nothing to check
    // beyond the call returning.
    e.definitions().unsetVariable(QStringLiteral("missing"));

    e.definitions().setUserFunction(makeFunction(QStringLiteral("f")));
    // The wrong case matches nothing, so f must still be there afterwards.
    e.definitions().unsetUserFunction(QStringLiteral("F"));
    QVERIFY(e.definitions().hasUserFunction(QStringLiteral("f")));
    e.definitions().unsetUserFunction(QStringLiteral("f"));
    QVERIFY(!e.definitions().hasUserFunction(QStringLiteral("f")));

    e.definitions().setUserUnit(UserUnit(QStringLiteral("u"), Quantity(2)));
    e.definitions().unsetUserUnit(QStringLiteral("u"));
    QVERIFY(!e.definitions().hasUserUnit(QStringLiteral("u")));
}

// Runs the three bulk removals twice. The first pass spares names in the registry, the second runs
// with the global flag set and takes those too. Built-in variables survive both.
void TestDefinitions::removeAll()
{
    Evaluator e(&m_names);
    defineBuiltInVariables(e, settingsNow());
    e.definitions().setVariable(QStringLiteral("x"), Quantity(1), settingsNow());
    e.definitions().setVariable(QStringLiteral("g"), Quantity(2), settingsNow());
    e.definitions().setUserFunction(makeFunction(QStringLiteral("f")));
    e.definitions().setUserFunction(makeFunction(QStringLiteral("g")));
    e.definitions().setUserUnit(UserUnit(QStringLiteral("u"), Quantity(2)));
    e.definitions().setUserUnit(UserUnit(QStringLiteral("g"), Quantity(2)));
    // Each kind of definition has its own set of global names, so g has to be entered three times
    // to protect the variable, the function and the unit.
    m_names.variables.insert(QStringLiteral("g"));
    m_names.userFunctions.insert(QStringLiteral("g"));
    m_names.userUnits.insert(QStringLiteral("g"));

    e.definitions().removeUserDefinedVariables();
    e.definitions().removeUserFunctions();
    e.definitions().removeUserUnits();
    // x, f and u are gone and g is left in each store, while pi stays because it is built-in and
    // not because of the registry.
    QCOMPARE(namesOf(e.definitions().userDefinedVariables()), QStringList{"g"});
    QVERIFY(e.definitions().hasVariable(QStringLiteral("pi")));
    QCOMPARE(e.definitions().userFunctions().size(), 1);
    QVERIFY(e.definitions().hasUserFunction(QStringLiteral("g")));
    QCOMPARE(e.definitions().userUnitNames(), QStringList{"g"});

    // The flag lifts the protection of global names for this store. The registry itself still
    // contains g.
    e.definitions().setEvaluatingGlobalDefinitions(true);
    e.definitions().removeUserDefinedVariables();
    e.definitions().removeUserFunctions();
    e.definitions().removeUserUnits();
    QVERIFY(e.definitions().userDefinedVariables().isEmpty());
    QVERIFY(e.definitions().userFunctions().isEmpty());
    QVERIFY(e.definitions().userUnitNames().isEmpty());
    // The flag does not extend to built-in variables: removal of user-defined variables goes by
    // type.
    QVERIFY(e.definitions().hasVariable(QStringLiteral("e")));
}

void TestDefinitions::builtInVariables()
{
    // The settings are changed before settingsNow() is called, because the definitions are made
    // from the settings handed over in that call.
    Settings::instance()->complexNumbers = true;
    Settings::instance()->angleMode = 'd';
    Evaluator e;
    // Stored on purpose under a name that the next call defines, to show that the built-in
    // definition wins over an existing user variable.
    e.definitions().setVariable(QStringLiteral("i"), Quantity(5), settingsNow());
    defineBuiltInVariables(e, settingsNow());
    // Six names are expected: e and pi, each also under its own symbol, plus i and j. The two
    // symbols sort after the Latin letters.
    QCOMPARE(namesOf(e.definitions().variables()),
             (QStringList{"e", "i", "j", "pi", QStringLiteral("\u03C0"), QStringLiteral("\u212F")}));
    // The loop includes i, so it also shows that nothing of the earlier user record is left,
    // neither its type nor its generated value text.
    for (const Variable &v : e.definitions().variables()) {
        QCOMPARE(v.type, int(Variable::BuiltIn));
        QVERIFY(v.valueText.isEmpty());
        QVERIFY(v.description.isEmpty());
    }
    QVERIFY(agreesWith(e.definitions().variable(QStringLiteral("pi")).value, piText));
    QVERIFY(agreesWith(e.definitions().variable(QStringLiteral("\u03C0")).value, piText));
    QVERIFY(agreesWith(e.definitions().variable(QStringLiteral("e")).value, eText));
    QVERIFY(agreesWith(e.definitions().variable(QStringLiteral("\u212F")).value, eText));
    // A user variable i is replaced by the imaginary unit.
    QCOMPARE(e.definitions().variable(QStringLiteral("i")).value.numericValue(), ComplexNumber(RealNumber(0), RealNumber(1)));
    QCOMPARE(e.definitions().variable(QStringLiteral("j")).value.numericValue(), ComplexNumber(RealNumber(0), RealNumber(1)));
    // The angle mode changes no built-in value.
    Settings::instance()->angleMode = 'r';
    // Defining the variables a second time over existing ones is allowed and renews them in place.
    defineBuiltInVariables(e, settingsNow());
    QVERIFY(agreesWith(e.definitions().variable(QStringLiteral("pi")).value, piText));
}

// Switches complex numbers on, off and on again, defining the variables anew after each change,
// and follows what happens to i and j.
void TestDefinitions::builtInVariablesWithoutComplexNumbers()
{
    Settings::instance()->complexNumbers = true;
    Evaluator e;
    defineBuiltInVariables(e, settingsNow());
    // Overwrites the built-in j with a user variable, so that the next call meets one built-in
    // name, i, and one user name, j.
    e.definitions().setVariable(QStringLiteral("j"), Quantity(3), settingsNow());
    Settings::instance()->complexNumbers = false;
    defineBuiltInVariables(e, settingsNow());
    // Removed whatever their type: a user j goes too.
    QVERIFY(!e.definitions().hasVariable(QStringLiteral("i")));
    QVERIFY(!e.definitions().hasVariable(QStringLiteral("j")));
    QVERIFY(e.definitions().hasVariable(QStringLiteral("pi")));
    // With complex numbers off, i can be stored like any other user name. Switching them on again
    // takes the name back, and the user value is replaced.
    e.definitions().setVariable(QStringLiteral("i"), Quantity(3), settingsNow());
    Settings::instance()->complexNumbers = true;
    defineBuiltInVariables(e, settingsNow());
    QCOMPARE(e.definitions().variable(QStringLiteral("i")).type, int(Variable::BuiltIn));
    QCOMPARE(e.definitions().variable(QStringLiteral("j")).type, int(Variable::BuiltIn));
}

// The expected results depend on what reservedNames() stores before asking. Function names are
// reserved regardless of case, variable names only as spelled, and of the variables only the
// built-in ones count.
void TestDefinitions::reservedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reserved");
    // Plain literals fit the QString column because Qt Test converts them to QString when they are
    // streamed into a row.
    QTest::newRow("sin") << "sin" << true;
    QTest::newRow("SIN") << "SIN" << true;
    QTest::newRow("Summation sign") << QStringLiteral("\u2211") << true;
    QTest::newRow("pi") << "pi" << true;
    QTest::newRow("pi letter") << QStringLiteral("\u03C0") << true;
    QTest::newRow("e") << "e" << true;
    // Contrast with SIN above: pi is a variable, so the upper-case spelling is a different name
    // and stays free.
    QTest::newRow("PI") << "PI" << false;
    // This variable does exist when the test asks, but it is user-defined and so does not reserve
    // its name.
    QTest::newRow("user x") << "x" << false;
    // Reserved only because the test stores it as a built-in variable; defineBuiltInVariables()
    // does not create it.
    QTest::newRow("ans") << "ans" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("unknown") << "foo" << false;
}

// Each row gets a fresh evaluator with the same contents, so the rows do not depend on their
// order.
void TestDefinitions::reservedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, reserved);
    Settings::instance()->complexNumbers = true;
    Evaluator e;
    defineBuiltInVariables(e, settingsNow());
    e.definitions().setVariable(QStringLiteral("x"), Quantity(1), settingsNow());
    e.definitions().setVariable(QStringLiteral("ans"), Quantity(1), settingsNow(), Variable::BuiltIn);
    QCOMPARE(e.definitions().isReservedName(name), reserved);
}

void TestDefinitions::globalRegistry()
{
    // A store reads the registry it was built with as it is now.
    const DefinitionStore store(&m_names);
    QVERIFY(!store.isGlobalVariable(QStringLiteral("g")));
    m_names.variables.insert(QStringLiteral("g"));
    m_names.userFunctions.insert(QStringLiteral("h"));
    m_names.userUnits.insert(QStringLiteral("u"));
    QVERIFY(store.isGlobalVariable(QStringLiteral("g")));
    // Global names are compared with case, and the checks below show that a name registered for
    // one kind is not global for another.
    QVERIFY(!store.isGlobalVariable(QStringLiteral("G")));
    QVERIFY(!store.isGlobalVariable(QStringLiteral("h")));
    QVERIFY(store.isGlobalUserFunction(QStringLiteral("h")));
    QVERIFY(!store.isGlobalUserFunction(QStringLiteral("g")));
    QVERIFY(store.isGlobalUserUnit(QStringLiteral("u")));
    QVERIFY(!store.isGlobalUserUnit(QStringLiteral("h")));
    // The assignment empties the registry in place. The object keeps its address, so the store
    // sees the change without being told.
    m_names = GlobalDefinitionNames();
    QVERIFY(!store.isGlobalVariable(QStringLiteral("g")));
    QVERIFY(!store.isGlobalUserFunction(QStringLiteral("h")));
    QVERIFY(!store.isGlobalUserUnit(QStringLiteral("u")));
}

// Whether a definition is protected depends on the shared registry, while the definitions
// themselves belong to one evaluator.
void TestDefinitions::globalNamesProtected()
{
    // One registry for both evaluators.
    Evaluator first(&m_names);
    Evaluator second(&m_names);
    second.definitions().setUserFunction(makeFunction(QStringLiteral("g")));
    second.definitions().setVariable(QStringLiteral("v"), Quantity(1), settingsNow());
    second.definitions().setUserUnit(UserUnit(QStringLiteral("u"), Quantity(2)));
    m_names.userFunctions.insert(QStringLiteral("g"));
    m_names.variables.insert(QStringLiteral("v"));
    m_names.userUnits.insert(QStringLiteral("u"));
    // The first evaluator never stored g and still reports it as global, since the answer comes
    // from the registry and not from its own functions.
    QVERIFY(first.definitions().isGlobalUserFunction(QStringLiteral("g")));
    // The three calls are ignored without an error. A caller that needs to know has to look
    // afterwards, as the checks below do.
    second.definitions().unsetUserFunction(QStringLiteral("g"));
    second.definitions().unsetVariable(QStringLiteral("v"));
    second.definitions().unsetUserUnit(QStringLiteral("u"));
    QVERIFY(second.definitions().hasUserFunction(QStringLiteral("g")));
    QVERIFY(second.definitions().hasVariable(QStringLiteral("v")));
    QVERIFY(second.definitions().hasUserUnit(QStringLiteral("u")));
    // The flag is set on the store of the second evaluator, and from here on the same three calls
    // do remove the definitions.
    second.definitions().setEvaluatingGlobalDefinitions(true);
    second.definitions().unsetUserFunction(QStringLiteral("g"));
    second.definitions().unsetVariable(QStringLiteral("v"));
    second.definitions().unsetUserUnit(QStringLiteral("u"));
    QVERIFY(!second.definitions().hasUserFunction(QStringLiteral("g")));
    QVERIFY(!second.definitions().hasVariable(QStringLiteral("v")));
    QVERIFY(!second.definitions().hasUserUnit(QStringLiteral("u")));
}

void TestDefinitions::storeWithItsOwnRegistry()
{
    // A store given a registry of its own honours that one and leaves any
    // other registry alone.
    GlobalDefinitionNames own;
    own.variables.insert(QStringLiteral("v"));
    own.userFunctions.insert(QStringLiteral("g"));
    // The store reads the registry through the pointer, so own has to outlive it. Declaring own
    // first ensures that, as locals are destroyed in reverse order.
    DefinitionStore store(&own);
    store.setVariable(QStringLiteral("v"), Quantity(1), settingsNow());
    store.setVariable(QStringLiteral("w"), Quantity(2), settingsNow());
    store.setUserFunction(makeFunction(QStringLiteral("g")));
    QVERIFY(store.isGlobalName(QStringLiteral("v")));
    // The two registries are separate objects, and storing v here must not enter it in the other
    // one.
    QVERIFY(!m_names.variables.contains(QStringLiteral("v")));
    store.unsetVariable(QStringLiteral("v"));
    store.removeUserFunctions();
    // Removes w, which is in no registry so far, but keeps v, which is in the store's own
    // registry.
    store.removeUserDefinedVariables();
    QVERIFY(store.hasVariable(QStringLiteral("v")));
    QVERIFY(store.hasUserFunction(QStringLiteral("g")));
    QVERIFY(!store.hasVariable(QStringLiteral("w")));

    // A name global only in another registry is not protected here.
    m_names.variables.insert(QStringLiteral("w"));
    // w was removed above, so it is stored anew before the unset is tried with the name present in
    // the other registry.
    store.setVariable(QStringLiteral("w"), Quantity(2), settingsNow());
    store.unsetVariable(QStringLiteral("w"));
    QVERIFY(!store.hasVariable(QStringLiteral("w")));

    store.setEvaluatingGlobalDefinitions(true);
    store.unsetVariable(QStringLiteral("v"));
    store.unsetUserFunction(QStringLiteral("g"));
    QVERIFY(!store.hasVariable(QStringLiteral("v")));
    QVERIFY(!store.hasUserFunction(QStringLiteral("g")));

    // A store built without a registry honours no global names.
    DefinitionStore bare;
    // Uses the same name that m_names still holds at this point, so the result shows that a store
    // without a registry does not fall back on another one.
    bare.setVariable(QStringLiteral("w"), Quantity(2), settingsNow());
    QVERIFY(!bare.isGlobalName(QStringLiteral("w")));
    bare.unsetVariable(QStringLiteral("w"));
    QVERIFY(!bare.hasVariable(QStringLiteral("w")));
}

// Repeated calls return the same object, even though each passes its own settings argument. The
// test only reads from it: anything stored there would outlive the test, since cleanup() does not
// touch this evaluator.
void TestDefinitions::processWideInstance()
{
    Evaluator *one = Evaluator::instance(settingsNow());
    QVERIFY(one);
    QCOMPARE(Evaluator::instance(settingsNow()), one);
    // pi is expected without a call to defineBuiltInVariables() in this test, so the shared
    // evaluator has to come with its built-in variables in place.
    QVERIFY(one->definitions().hasVariable(QStringLiteral("pi")));
    QCOMPARE(one->definitions().variable(QStringLiteral("pi")).type, int(Variable::BuiltIn));
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// full class declaration.
QUARK_TEST_GUILESS_MAIN(TestDefinitions)
#include "tst_definitions.moc"
