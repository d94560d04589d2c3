// What the calculator shows for a typed line: the expression line and every
// result line under the result settings (notation, precision, complex form,
// angle unit, extra lines, simplification, number-format style). This table
// is the calculator's contract without a window; the expected texts come from
// mpmath (digits), exact fractions and hand-checked values (units, angles).
// Then: main lines read back through the evaluator give the value again; the
// single rules of the result lines, the expression line, the angle
// annotations and the simplified line.
#include "referencedata.h"
#include "contexttestsupport.h"
#include "resultsettingstestsupport.h"
#include "testhelper.h"

#include "complexnumber.h"
#include "evaluator.h"
#include "expressiondisplay.h"
#include "quantity.h"
#include "realmath.h"
#include "realnumber.h"
#include "resultlines.h"
#include "settings.h"
#include "units.h"

using namespace ResultLineFormatUtils;

namespace {

// The expected texts hold this character between a number and its unit, where an ordinary blank
// would make the exact comparison fail. mainLineReadsBack() removes it before typing a line again.
const QChar NB(0x00A0);

// "{nb}" stands for the no-break space in the tables.
QString nb(const QString &text)
{
    // QString::replace() changes the string in place, so the const argument is copied first. Text
    // without the marker comes back unchanged.
    QString result = text;
    result.replace(QStringLiteral("{nb}"), QString(NB));
    return result;
}

// Applies nb() to each entry and keeps the order, which matters because the lists are compared
// entry by entry.
QStringList nbList(const QStringList &texts)
{
    QStringList result;
    for (const QString &text : texts)
        result << nb(text);
    return result;
}

// A named group of result settings, applied on top of the defaults.
void applyProfile(const QString &profile)
{
    // Items are separated by blanks and applied from left to right: "angle=d type=e" sets the
    // angle mode, then the notation. An empty profile gives no items and leaves the settings of
    // init() as they are. An unknown key ends the program, so a mistyped row cannot pass under the
    // defaults.
    Settings *s = Settings::instance();
    for (const QString &item : profile.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Section 0 is the text before the first "=", and section 1 to the end is the rest, so
        // "precision=50" splits into "precision" and "50".
        const QString key = item.section(QLatin1Char('='), 0, 0);
        const QString value = item.section(QLatin1Char('='), 1);
        // The check for an empty value comes first because at(0) is out of range on an empty
        // string. Settings that hold a letter take just the first character, so "type=e" stores
        // 'e'.
        const char letter = value.isEmpty() ? 0 : value.at(0).toLatin1();
        if (key == QLatin1String("type"))
            s->mainType = letter;
        else if (key == QLatin1String("precision"))
            s->mainPrecision = value.toInt();
        else if (key == QLatin1String("form"))
            s->mainComplexForm = letter;
        else if (key == QLatin1String("angle"))
            s->angleMode = letter;
        else if (key == QLatin1String("multi"))
            s->multipleLinesEnabled = value == QLatin1String("on");
        else if (key == QLatin1String("second")) {
            // Naming a second type also switches that line on, but the row needs "multi=on" as
            // well: with "multi=off second=h", 255 shows its main line alone.
            s->secondaryEnabled = true;
            // A value of "0" stores the number 0, not the character '0', whose code is 48. The row
            // "extra type 0" relies on this and expects no extra line.
            s->secondaryType = value == QLatin1String("0") ? 0 : letter;
        } else if (key == QLatin1String("third")) {
            // As with the second line, giving a type enables the line. There is no special case
            // for "0" here, so the rows give a letter.
            s->tertiaryEnabled = true;
            s->tertiaryType = letter;
        } else if (key == QLatin1String("simplify"))
            s->simplifyResultExpressions = value == QLatin1String("on");
        else if (key == QLatin1String("style")) {
            // The number has to be stored first: applyNumberFormatStyle() gets no argument, so it
            // can learn the wanted style from the settings alone.
            s->numberFormatStyle = value.toInt();
            s->applyNumberFormatStyle();
        } else
            qFatal("unknown profile key");
    }
}

// The main window's road: normalise, evaluate, then the expression line and,
// for a result, the result lines.
QStringList shownLines(Evaluator &e, const QString &typed, Quantity *resultOut = nullptr)
{
    // The typed text is normalised under the current settings, so a profile must be applied before
    // this helper is called. The evaluator keeps the expression, and the next call works on it.
    e.setExpression(e.normalizeInput(typed, settingsNow()));
    // Setup lines such as "x = 3" or "f(x) = x + 1" go through this same call. What they define
    // stays in the evaluator, so later lines in the same row can use it.
    const Quantity result = e.evaluateAndStoreAns(settingsNow());
    // The quantity is handed out before the error check, so a caller that passes a pointer has it
    // written even when the line ends in an error.
    if (resultOut)
        *resultOut = result;
    QStringList lines;
    // The expression line is made before the error check and so heads the list for failing input
    // too. The interpreted text is read after the evaluation that produces it.
    lines << expressionLine(typed, e.interpretedExpression(), &e, settingsNow());
    // The prefix "error: " is added here so that a table row can tell a message from a result. A
    // failing line therefore gives exactly two entries.
    if (!e.error().isEmpty())
        return lines << QStringLiteral("error: ") + e.error();
    // A result that is not a number without an error, as a function definition gives, adds no
    // result line: "h(x) = sin*x" leaves just its expression line. The two false arguments ask for
    // the "= " prefix and for the full set of lines, as plainAndMainLineOnly() shows.
    if (!result.isNan())
        lines << resultLines(typed, e.interpretedExpression(), result, &e, false, false, settingsNow());
    return lines;
}

// The parts agree to about `digits` significant digits.
bool sameNumber(const RealNumber &a, const RealNumber &b, int digits)
{
    // For digits = 45 the text is "1e-45". It is built as text because the number of digits is a
    // run-time argument.
    const RealNumber tolerance(QStringLiteral("1e-%1").arg(digits).toLatin1().constData());
    // The scale is the larger magnitude but at least 1. Large values are thus compared relatively,
    // and values below 1 absolutely: with a = 2e30 and 45 digits the allowed difference is 2e-15,
    // while with a = 0 it is 1e-45. Without the lower bound, an exact zero could not match a tiny
    // rounding remainder.
    const RealNumber scale = RealMath::max(RealMath::max(RealMath::abs(a), RealMath::abs(b)), RealNumber(1));
    return !(RealMath::abs(a - b) > tolerance * scale);
}

} // namespace

// Table-driven tests of the texts shown for typed lines. Qt Test runs init() and cleanup() around
// each test function and, for a table, around each row, so a row starts with a fresh evaluator and
// plain settings and cannot see another row's variables, functions or profile. Most tests send
// typed text through shownLines(); the later ones call single formatting functions directly with
// prepared texts. The evaluator in m_e exists just between init() and cleanup().
class TestResultLines : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises this name and the next one and does not count them as tests. Renaming
    // either would turn it into a test and leave m_e null in the others.
    void init();
    void cleanup();

    // A slot named like a test with "_data" added fills that test's table and is not run as a test
    // itself. The two names must stay in step, or the QFETCH calls find no data.
    void typedLineToLines_data();
    void typedLineToLines();
    void displayUnitOfSumsAndConversions_data();
    void displayUnitOfSumsAndConversions();
    void mainLineReadsBack_data();
    void mainLineReadsBack();
    void plainAndMainLineOnly();
    void previewHtml();
    void zeroExponentOnly();
    void appendUniqueRule();
    void unitTail_data();
    void unitTail();
    void expressionLineRules_data();
    void expressionLineRules();
    void restoreRulesStopAtEnd();
    void angleSymbols_data();
    void angleSymbols();
    void trigDetection();
    void piFraction_data();
    void piFraction();
    void piFractionReference_data();
    void piFractionReference();
    void radianUnitText();
    void simplifiedLineRules();
    void plainSumsHaveNoSimplifiedLine_data();
    void plainSumsHaveNoSimplifiedLine();
    void collectLikeTerms_data();
    void collectLikeTerms();
    void additiveTermsAndSwaps();
    void numericTexts();

private:
    // A full copy of the settings as they were before the row, put back in cleanup().
    Settings m_saved;
    // Owned by this class: created in init(), deleted in cleanup().
    Evaluator *m_e = nullptr;
};

void TestResultLines::init()
{
    // The copy must come before the lines that change the settings, or cleanup() would put back
    // the test's values instead of the earlier ones.
    m_saved = *Settings::instance();
    Settings *s = Settings::instance();
    // Rows with a fixed precision expect the zeros to stay, such as "1.00000" for 1 with five
    // digits after the point.
    s->removeTrailingZeroes = false;
    setPlainResultSettings(s);
    // A new evaluator for each row keeps definitions apart: "x = 3" in one row's setup does not
    // exist in the next.
    m_e = new Evaluator;
    defineBuiltInVariables(*m_e, settingsNow());
}

void TestResultLines::cleanup()
{
    // The evaluator goes before the settings are put back. Clearing the pointer means that no
    // deleted object can be reached through it between rows.
    delete m_e;
    m_e = nullptr;
    *Settings::instance() = m_saved;
    // Copying the settings back does not run this step by itself. After a row with "style=3" the
    // copy restores the style number, and this call then applies it again.
    Settings::instance()->applyNumberFormatStyle();
}

void TestResultLines::typedLineToLines_data()
{
    // These names and types must match the QFETCH calls in typedLineToLines(). The first entry of
    // "lines" is the expression line; the result lines or the error follow in the order shown.
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");

    // An empty list with its type spelled out, for rows without setup. A bare "" would be taken as
    // a QString and would not fit the column.
    const QStringList none;
    // Plain arithmetic, default settings (general notation, automatic precision).
    QTest::newRow("sum") << "" << none << "1+2" << QStringList{"1 + 2", "= 3"};
    // A value that ends early is not padded: 1/4 gives 0.25, though the automatic precision allows
    // twenty digits after the point.
    QTest::newRow("quarter") << "" << none << "1/4" << QStringList{"1 / 4", "= 0.25"};
    QTest::newRow("times") << "" << none << "2*3" << QStringList{"2 × 3", "= 6"};
    // The root is 1.41421356237309504880168…; rounded to twenty places it ends in a zero, which is
    // dropped, so nineteen remain.
    QTest::newRow("root") << "" << none << "sqrt(2)" << QStringList{"√(2)", "= 1.4142135623730950488"};
    // Multiplication that is implied is written out in the expression line. A number before a name
    // takes "·", while two numbers, as in the row above, take "×".
    QTest::newRow("two pi") << "" << none << "2pi" << QStringList{"2 · π", "= 6.28318530717958647693"};
    // The typed exponent form stays in the expression line, while the result uses a power of ten.
    // The value is far beyond the range of a double, which ends near 1.8e308.
    QTest::newRow("huge") << "" << none << "1e500" << QStringList{"1e500", "= 1 × 10⁵⁰⁰"};
    // 9^999 / 2 = 9.710395842903620053666…e952 (mpmath); no simplified line
    // "= inf" from a fold past the largest double.
    QTest::newRow("power past a double") << "" << none << "9^999/2"
                                         << QStringList{"9⁹⁹⁹ / 2", "= 9.71039584290362005367 × 10⁹⁵²"};
    // The base of the typed number does not carry over to the main line: 1 · 16 + 15 = 31 is shown
    // in decimal.
    QTest::newRow("hex literal") << "" << none << "0x1F" << QStringList{"0x1F", "= 31"};
    // Text from the question mark on is kept in the expression line and takes no part in the
    // evaluation.
    QTest::newRow("comment") << "" << none << "1 ? comment" << QStringList{"1 ? comment", "= 1"};
    // Notation and precision.
    QTest::newRow("sci 5 digits") << "type=e precision=5" << none << "2^100"
                                  << QStringList{"2¹⁰⁰", "= 1.26765 × 10³⁰"};
    // An exponent of zero leaves no power of ten behind. The precision counts digits after the
    // point, hence five zeros.
    QTest::newRow("sci exponent 0") << "type=e precision=5" << none << "1" << QStringList{"1", "= 1.00000"};
    // 1234.5 is 1.2345 × 10³, and the fifth digit after the point is filled with a zero.
    QTest::newRow("sci 1234.5") << "type=e precision=5" << none << "1234.5"
                                << QStringList{"1234.5", "= 1.23450 × 10³"};
    // The digits go on as 1.4142135623|73…, so rounding to ten places raises the last one from 3
    // to 4.
    QTest::newRow("fixed root") << "type=f precision=10" << none << "sqrt(2)"
                                << QStringList{"√(2)", "= 1.4142135624"};
    QTest::newRow("fixed third") << "type=f precision=10" << none << "1/3"
                                 << QStringList{"1 / 3", "= 0.3333333333"};
    // The style works on both lines, the typed number in the expression line and the result. The
    // separator expected here is an ordinary blank, not a no-break space.
    QTest::newRow("grouped style") << "style=3" << none << "1234567.891"
                                   << QStringList{"1 234 567.891", "= 1 234 567.891"};
    // Complex forms of 1 + 2i: modulus √5, argument atan2(2, 1).
    QTest::newRow("cartesian") << "" << none << "1+2i" << QStringList{"1 + 2i", "= 1 + 2i"};
    // A real part of zero is left out, giving "2i" and not "0 + 2i". The typed minus appears as
    // the longer sign U+2212.
    QTest::newRow("root of -4") << "" << none << "sqrt(-4)" << QStringList{"√(−4)", "= 2i"};
    // With no angle key in the profile the argument is given in radians. The three rows that
    // follow show the same modulus and argument and differ just in the layout around them.
    QTest::newRow("phasor") << "form=p" << none << "1+2i"
                            << QStringList{"1 + 2i", "= 2.23606797749978969641 ∠ 1.10714871779409050302"};
    QTest::newRow("exponential") << "form=e" << none << "1+2i"
                                 << QStringList{"1 + 2i",
                                                "= 2.23606797749978969641 · exp(i · 1.10714871779409050302)"};
    QTest::newRow("cis") << "form=c" << none << "1+2i"
                         << QStringList{"1 + 2i", "= 2.23606797749978969641 · cis(1.10714871779409050302)"};
    // This form repeats the argument, once for the cosine and once for the sine, so both copies
    // must carry the same digits.
    QTest::newRow("trigonometric") << "form=t" << none << "1+2i"
                                   << QStringList{"1 + 2i",
                                                  "= 2.23606797749978969641 · (cos(1.10714871779409050302) + i·"
                                                  "sin(1.10714871779409050302))"};
    // Tiny imaginary parts are kept to their own digits (mpmath:
    // ln(1e-100 + 1e-111i) = -230.258509299404568401799… +
    // 9.99999999999999999999996…e-12 i, log10 of it -99.9999999999999999999999782… +
    // 4.342944819032518276511144…e-12 i, its root 1.0000000000000000000000125e-50 +
    // 4.9999999999999999999999375e-62 i, its square 9.999999999999999999999e-201 +
    // 2e-211 i); real results stay real.
    QTest::newRow("ln, tiny imaginary part") << "" << none << "ln(1e-100+1e-111i)"
                                             << QStringList{"ln(1e-100 + 1E-111i)",
                                                            "= \u2212230.2585092994045684018 + 1e\u221211i"};
    // The real part differs from -100 far behind the twentieth place, so it rounds to -100, while
    // the tiny imaginary part still gets its own run of digits.
    QTest::newRow("log10, tiny imaginary part") << "" << none << "log10(1e-100+1e-111i)"
                                                << QStringList{"log10(1e-100 + 1E-111i)",
                                                               "= \u2212100 + 4.34294481903251827651e\u221212i"};
    // The two parts use different exponent forms: the real part has a power of ten with
    // superscripts, the imaginary part an "e" directly before its digits and the "i".
    QTest::newRow("root, tiny imaginary part")
        << "" << none << "sqrt(1e-100+1e-111i)"
        << QStringList{"\u221A(1e-100 + 1E-111i)", "= 1 \u00D7 10\u207B\u2075\u2070 + 5e\u221262i"};
    // Within a group raised to a power the plus sign has no blanks around it, unlike the sum at
    // the top level in the rows above.
    QTest::newRow("square, tiny imaginary part")
        << "" << none << "(1e-100+1e-111i)^2"
        << QStringList{"(1e-100+1E-111i)\u00B2", "= 1 \u00D7 10\u207B\u00B2\u2070\u2070 + 2e\u2212211i"};
    QTest::newRow("tiny imaginary number") << "" << none << "1e-111i" << QStringList{"1E-111i", "= 1e\u2212111i"};
    // exp(iπ) = cos π + i · sin π = -1. The sine of a rounded π may leave a remainder, and none of
    // it may show up as an imaginary part.
    QTest::newRow("e to i pi") << "" << none << "exp(i*pi)" << QStringList{"exp(i\u00B7\u03C0)", "= \u22121"};
    // 1 + 2i + i² = 2i: the real parts cancel exactly, and the zero is not written.
    QTest::newRow("square of 1 + i") << "" << none << "(1+i)^2" << QStringList{"(1+i)\u00B2", "= 2i"};
    // Angles: exact forms, radian line, appended angle units, sexagesimal switch.
    QTest::newRow("sin 30 rad") << "" << none << "sin(30)" << QStringList{"sin(30)", "= −0.98803162409286178999"};
    // In degree mode the sine has an exact value, so a line with the fraction follows the decimal
    // one. The same text in radians, in the row above, has no such line.
    QTest::newRow("sin 30 deg") << "angle=d" << none << "sin(30)" << QStringList{"sin(30)", "= 0.5", "= 1 / 2"};
    QTest::newRow("sin 45 deg") << "angle=d" << none << "sin(45)"
                                << QStringList{"sin(45)", "= 0.7071067811865475244", "= √(2) / 2"};
    // With rational notation the main line already is the exact form. It would be the same text
    // twice, so it appears once.
    QTest::newRow("sin 45 deg rational main") << "angle=d type=r" << none << "sin(45)"
                                              << QStringList{"sin(45)", "= √(2) / 2"};
    // The unit "rad" stands on the exact line, while the decimal line is a bare number.
    QTest::newRow("arcsin rad") << "" << none << "arcsin(1)"
                                << QStringList{"arcsin(1)", "= 1.57079632679489661923", "= π / 2{nb}rad"};
    // In degree mode the same call gives a plain 90 with neither a unit nor a line in π.
    QTest::newRow("arcsin deg") << "angle=d" << none << "arcsin(1)" << QStringList{"arcsin(1)", "= 90"};
    QTest::newRow("arccos rad") << "" << none << "arccos(0)"
                                << QStringList{"arccos(0)", "= 1.57079632679489661923", "= π / 2{nb}rad"};
    // Values the quick screens turn away, and values they let through to the exact tests.
    QTest::newRow("trig sum, no exact form") << "" << none << "sin(0.5) + cos(0.5)"
                                             << QStringList{"sin(0.5) + cos(0.5)", "= 1.35700810049457571639"};
    QTest::newRow("arctan rad") << "" << none << "arctan(1)"
                                << QStringList{"arctan(1)", "= 0.78539816339744830962", "= π / 4{nb}rad"};
    // The value is 3 · π/4. A numerator other than 1 is written as a fraction before π, while a
    // numerator of 1 gives the shorter "π / 4" of the row above.
    QTest::newRow("three quarters of pi") << "" << none << "arctan(1) * 3"
                                          << QStringList{"arctan(1) · 3", "= 2.35619449019234492885",
                                                         "= 3 / 4 · π{nb}rad"};
    // The sign goes in front of the whole fraction, on the decimal line as on the exact one.
    QTest::newRow("negative arcsin rad") << "" << none << "arcsin(-1)"
                                         << QStringList{"arcsin(−1)", "= −1.57079632679489661923",
                                                        "= −π / 2{nb}rad"};
    QTest::newRow("degree literal") << "angle=d" << none << "30°" << QStringList{"30°", "= 30°"};
    // A product of a number and an angle stays a decimal number of degrees. The sum two groups
    // below turns into degrees, minutes and seconds instead.
    QTest::newRow("degree product") << "angle=d" << none << "2*30°" << QStringList{"2 × 30°", "= 60°"};
    // After a power of ten the degree sign is set off by a no-break space. Placed directly behind
    // the superscript it would read as part of the exponent.
    QTest::newRow("degree product sci") << "angle=d type=e" << none << "2*30°"
                                        << QStringList{"2 × 30°", "= 6 × 10¹{nb}°"};
    // The result follows the angle unit in force, not the typed one: 60 · 400 / 360 = 66.666… gon.
    QTest::newRow("degree product gon") << "angle=g" << none << "2*30°"
                                        << QStringList{"2 × 30°", "= 66.66666666666666666667{nb}gon"};
    // The typed apostrophe is kept in the expression line; the result uses the prime signs and
    // pads the missing seconds to "00".
    QTest::newRow("degree minutes") << "angle=d" << none << "12°30'" << QStringList{"12°30'", "= 12°30′00″"};
    // 3 + 4 = 7 whole degrees, still written with all three fields.
    QTest::newRow("degree sum") << "angle=d" << none << "3° + 4°" << QStringList{"3° + 4°", "= 7°00′00″"};
    // 12°30′ is 12.5 degrees, and 12.5 / 180 = 5 / 72, which gives the fraction before π. An
    // explicit target replaces the sexagesimal form.
    QTest::newRow("degree minutes to rad")
        << "angle=d" << none << "12°30' -> [rad]"
        << QStringList{"12°30' → [rad]", "= 0.21816615649929119712{nb}rad", "= 5 / 72 · π{nb}rad"};
    // In scientific notation an angle converted to radians shows its number
    // of radians, whatever the angle mode: 30° = pi/6 rad =
    // 0.523598775598298873077107… (mpmath).
    for (const char *mode : {"d", "g", "t", "v"}) {
        // The expected lines are the same for the four modes, so the mode appears in the profile
        // and the row name alone. Row names need to differ to be told apart in a failure.
        QTest::newRow(qPrintable(QStringLiteral("degrees to rad sci, angle %1").arg(QLatin1String(mode))))
            << QStringLiteral("angle=%1 type=e").arg(QLatin1String(mode)) << none << QStringLiteral(u"30\u00B0 -> [rad]")
            << QStringList{QStringLiteral(u"30\u00B0 \u2192 [rad]"),
                           QStringLiteral(u"= 5.23598775598298873077 \u00D7 10\u207B\u00B9{nb}rad"),
                           QStringLiteral(u"= \u03C0 / 6{nb}rad")};
    }
    // Compared with the rows above, just the target differs. The number is again 30 / 180 · π with
    // the unit rad, and no line in π follows.
    QTest::newRow("degrees to mrad sci") << "angle=d type=e" << none << QStringLiteral(u"30\u00B0 -> [mrad]")
                                         << QStringList{QStringLiteral(u"30\u00B0 \u2192 [mrad]"),
                                                        QStringLiteral(u"= 5.23598775598298873077 \u00D7 10\u207B\u00B9{nb}rad")};
    // 100 gon are a quarter turn: 100 / 200 · π = π / 2. The number lies between 1 and 10, so
    // scientific notation adds no power of ten.
    QTest::newRow("gradians to rad sci") << "angle=g type=e" << none << "100 [gon] -> [rad]"
                                         << QStringList{QStringLiteral(u"100{nb}[gon] \u2192 [rad]"),
                                                        "= 1.57079632679489661923{nb}rad",
                                                        QStringLiteral(u"= \u03C0 / 2{nb}rad")};
    // 30 · 3600 = 108000 arcseconds, which is 1.08 × 10⁵. The sign for seconds keeps its distance
    // from the superscript as the degree sign does.
    QTest::newRow("degrees to arcseconds sci") << "angle=d type=e" << none << QStringLiteral(u"30\u00B0 -> [arcsec]")
                                               << QStringList{QStringLiteral(u"30\u00B0 \u2192 [arcsec]"),
                                                              QStringLiteral(u"= 1.08 \u00D7 10\u2075{nb}\u2033")};
    // Rational notation of a temperature on a scale with an offset is the
    // fraction on that scale (exact: 20 °C = 68 °F, 0 K = -5463/20 °C,
    // 100.1 °F = 227/6 °C, 300 K = 8033/100 °F); kelvin keeps its own.
    QTest::newRow("rational Celsius to Fahrenheit") << "type=r" << none << QStringLiteral(u"20 [\u00B0C] -> [\u00B0F]")
                                                    << QStringList{QStringLiteral(u"20{nb}[\u00B0C] \u2192 [\u00B0F]"),
                                                                   QStringLiteral(u"= 68{nb}\u00B0F")};
    // The fraction must come from the number on the Celsius scale. Taken from the kelvin value,
    // the line would read 5863 / 20.
    QTest::newRow("rational Celsius") << "type=r" << none << QStringLiteral(u"20 [\u00B0C]")
                                      << QStringList{QStringLiteral(u"20{nb}[\u00B0C]"), QStringLiteral(u"= 20{nb}\u00B0C")};
    // 0 - 273.15 = -27315 / 100, reduced by 5 to -5463 / 20.
    QTest::newRow("rational kelvin to Celsius") << "type=r" << none << QStringLiteral(u"0 [K] -> [\u00B0C]")
                                                << QStringList{QStringLiteral(u"0{nb}[K] \u2192 [\u00B0C]"),
                                                               QStringLiteral(u"= \u22125463 / 20{nb}\u00B0C")};
    // (100.1 - 32) · 5 / 9 = 340.5 / 9 = 227 / 6, so both the offset and the factor have to be
    // exact for the small denominator to come out.
    QTest::newRow("rational Fahrenheit to Celsius") << "type=r" << none << QStringLiteral(u"100.1 [\u00B0F] -> [\u00B0C]")
                                                    << QStringList{QStringLiteral(u"100.1{nb}[\u00B0F] \u2192 [\u00B0C]"),
                                                                   QStringLiteral(u"= 227 / 6{nb}\u00B0C")};
    // 300 · 9 / 5 - 459.67 = 540 - 459.67 = 80.33.
    QTest::newRow("rational kelvin to Fahrenheit") << "type=r" << none << QStringLiteral(u"300 [K] -> [\u00B0F]")
                                                   << QStringList{QStringLiteral(u"300{nb}[K] \u2192 [\u00B0F]"),
                                                                  QStringLiteral(u"= 8033 / 100{nb}\u00B0F")};
    // 20 + 273.15 = 293.15 = 5863 / 20.
    QTest::newRow("rational Celsius to kelvin") << "type=r" << none << QStringLiteral(u"20 [\u00B0C] -> [K]")
                                                << QStringList{QStringLiteral(u"20{nb}[\u00B0C] \u2192 [K]"),
                                                               QStringLiteral(u"= 5863 / 20{nb}K")};
    // Sexagesimal text of large values: each field in range, the fields
    // adding up to the value (exact fractions: 1e71 + 12.9456789 degrees is
    // 1e71 + 12 degrees, 56 minutes, 44.44404 seconds).
    const QString large72 = QStringLiteral("1") + QString(69, QLatin1Char('0')) + QStringLiteral("12");
    // The fraction 0.9456789 gives 56.740734 minutes, and 0.740734 minutes give 44.44404 seconds.
    // The whole degrees have 72 digits: a 1, 69 zeros and 12. Losing the last of them would show
    // in both the 12 and the smaller fields.
    QTest::newRow("sexagesimal of a large angle")
        << "angle=d type=s" << none << "1e71 + 12.9456789"
        << QStringList{"1e71 + 12.9456789", QStringLiteral(u"= %1\u00B056\u203244.44404\u2033").arg(large72)};
    // The minus sign applies once, to the value as a whole. The three fields are the same as in
    // the positive row, not counted down from the next degree.
    QTest::newRow("sexagesimal of a large negative angle")
        << "angle=d type=s" << none << "-1e71 - 12.9456789"
        << QStringList{QStringLiteral(u"\u22121e71 \u2212 12.9456789"),
                       QStringLiteral(u"= \u2212%1\u00B056\u203244.44404\u2033").arg(large72)};
    // 1e71 / 3600 is a 2 followed by 67 sevens, with 2800 seconds left over, or 46 minutes and 40
    // seconds. Adding 12.9456789 seconds gives 46:52.9456789.
    QTest::newRow("sexagesimal of a large time")
        << "type=s" << none << "1e71 [s] + 12.9456789 [s]"
        << QStringList{"1e71{nb}[s] + 12.9456789{nb}[s]",
                       QStringLiteral("= 2") + QString(67, QLatin1Char('7')) + QStringLiteral(":46:52.9456789")};
    // Here the whole degrees are given as a power of ten. Minutes and seconds still follow, and
    // they are zero.
    QTest::newRow("sexagesimal beyond the digits written out")
        << "angle=d type=s" << none << "1e100"
        << QStringList{"1e100", QStringLiteral(u"= 1 \u00D7 10\u00B9\u2070\u2070\u00B000\u203200\u2033")};
    // Sexagesimal notation does not apply to a value with an imaginary part, so the usual complex
    // form is shown.
    QTest::newRow("sexagesimal of a complex value") << "angle=d type=s" << none << "1+2i"
                                                    << QStringList{"1 + 2i", "= 1 + 2i"};
    // Digit groups of other bases stay the base's digits (77321 = 0x12E09 =
    // 0o227011 = 0b10010111000001001, grouped from the right).
    QTest::newRow("hexadecimal groups of blanks") << "type=h style=3" << none << "77321"
                                                  << QStringList{"77 321", "= 0x1 2E09"};
    // Hexadecimal digits are grouped in fours while the typed decimal number is grouped in threes;
    // both take the separator of the style.
    QTest::newRow("hexadecimal groups of underscores") << "type=h style=11" << none << "77321"
                                                       << QStringList{"77_321", "= 0x1_2E09"};
    // One half is 8 / 16, so the fraction is a single digit. Grouping starts at the point and runs
    // to the left.
    QTest::newRow("hexadecimal groups and fraction") << "type=h style=3" << none << "77321.5"
                                                     << QStringList{"77 321.5", "= 0x1 2E09.8"};
    QTest::newRow("hexadecimal groups of commas") << "type=h style=5" << none << "77321"
                                                  << QStringList{"77,321", "= 0x1,2E09"};
    // The binary digits also go in fours, so each group matches one digit of 0x12E09: 1, 2 = 0010,
    // E = 1110, 0 = 0000, 9 = 1001.
    QTest::newRow("binary groups") << "type=b style=9" << none << "77321"
                                   << QStringList{"77 321", "= 0b1 0010 1110 0000 1001"};
    // Times and units.
    QTest::newRow("time literal") << "" << none << "1:30" << QStringList{"90{nb}[min]", "= 1:30:00", "= 5400{nb}s"};
    // The conversion the user asked for is repeated on the time line, as "→ [s]", and the
    // converted value follows on the main line.
    QTest::newRow("time literal converted")
        << "" << none << "1:30 -> [s]" << QStringList{"90{nb}[min] → [s]", "= 1:30:00 → [s]", "= 5400{nb}s"};
    // Switching off simplification removes the 1:30:00 line as well, although that line is another
    // notation and not a shortened expression.
    QTest::newRow("time literal no simplify")
        << "simplify=off" << none << "1:30" << QStringList{"90{nb}[min]", "= 5400{nb}s"};
    // The parentheses must survive in the expression line because the unit belongs to the whole
    // quotient. The value 0.75 m is below 1, so it is shown as 750 mm.
    QTest::newRow("quotient before unit") << "" << none << "(3/4) [m]" << QStringList{"(3 / 4)[m]", "= 750{nb}mm"};
    // The unit belongs to the divisor and thus ends up inverted. Without the parentheses the shown
    // text would no longer tell that.
    QTest::newRow("divisor with unit") << "" << none << "10 / (2 [s])"
                                       << QStringList{"10 / (2{nb}[s])", "= 5{nb}s⁻¹"};
    QTest::newRow("sum of lengths") << "" << none << "5 [km] + 3 [m]"
                                    << QStringList{"5{nb}[km] + 3{nb}[m]", "= 5.003{nb}km"};
    QTest::newRow("product of units") << "" << none << "2 [m] * 3 [s]"
                                      << QStringList{"2{nb}[m] × 3{nb}[s]", "= 6{nb}m·s"};
    QTest::newRow("conversion") << "" << none << "1.5 [h] -> [min]"
                                << QStringList{"1.5{nb}[h] → [min]", "= 90{nb}min"};
    // The word "in" is displayed as an arrow. The unit chosen inside the parentheses carries
    // through the product: 2 · 300 cm = 600 cm, not 6 m.
    QTest::newRow("conversion in parentheses") << "" << none << "2*(3 [m] in [cm])"
                                               << QStringList{"2 · (3{nb}[m] → [cm])", "= 600{nb}cm"};
    // The call takes the number in the converted unit, 5000 m = 5 km, and gives 5 without a unit.
    QTest::newRow("conversion in a call") << "" << none << "numval(5000 [m] in [km])"
                                          << QStringList{"numval(5000{nb}[m] → [km])", "= 5"};
    // Conversions run from left to right and the last one decides the unit: 1 km = 100000 cm.
    QTest::newRow("two conversions") << "" << none << "1 [km] in [m] -> [cm]"
                                     << QStringList{"1{nb}[km] → [m] → [cm]", "= 100000{nb}cm"};
    QTest::newRow("conversion in parentheses, then a factor") << "" << none << "(3 [m] in [cm]) * 2"
                                               << QStringList{"(3{nb}[m] → [cm]) · 2", "= 600{nb}cm"};
    // Extra lines.
    QTest::newRow("extra lines") << "multi=on second=h third=r" << none << "0.5"
                                 << QStringList{"0.5", "= 0.5", "= 0x0.8", "= 1 / 2"};
    // The typed number is 31. The hexadecimal line is new, while the rational line would repeat "=
    // 31" and is dropped.
    QTest::newRow("extra equal to main") << "multi=on second=h third=r" << none << "0x1F"
                                         << QStringList{"0x1F", "= 31", "= 0x1F"};
    // Two extra lines of the same type give the same text, so it appears once.
    QTest::newRow("two extra lines in one format") << "multi=on second=h third=h" << none << "255"
                                                   << QStringList{"255", "= 255", "= 0xFF"};
    // The second line comes before the third whatever their types are: 5 is 101 in binary and 5 in
    // hexadecimal.
    QTest::newRow("two extra lines in two formats") << "multi=on second=b third=h" << none << "5"
                                                    << QStringList{"5", "= 5", "= 0b101", "= 0x5"};
    // The switch for several lines outranks the single ones: the second line is enabled here and
    // still not shown.
    QTest::newRow("extra lines off") << "multi=off second=h" << none << "255" << QStringList{"255", "= 255"};
    QTest::newRow("extra type 0") << "multi=on second=0" << none << "255" << QStringList{"255", "= 255"};
    // Inside a number only what separates digit groups is passed over; any
    // other stray character is an error, never another number.
    QTest::newRow("symbol between digits") << "" << none << QStringLiteral(u"1\u00AB2")
                                           << QStringList{QStringLiteral(u"1\u00AB2"), "error: invalid expression"};
    // The character U+2227 is not read as the operator "&" or skipped, since skipping it would
    // turn the line into the number 23.
    QTest::newRow("unsupported operator") << "" << none << QStringLiteral(u"2\u22273")
                                          << QStringList{QStringLiteral(u"2\u22273"), "error: invalid expression"};
    // If the brackets were passed over, the line would show 3.7, which is not what they mean. The
    // typed text is kept unchanged beside the error.
    QTest::newRow("floor brackets") << "" << none << QStringLiteral(u"\u230A3.7\u230B")
                                    << QStringList{QStringLiteral(u"\u230A3.7\u230B"), "error: invalid expression"};
    // The blank is taken as a digit separator, and the expression line shows the number without it
    // because the default style does not group.
    QTest::newRow("spaced thousands") << "" << none << "1 000" << QStringList{"1000", "= 1000"};
    QTest::newRow("underscore thousands") << "" << none << "1_000" << QStringList{"1000", "= 1000"};
    QTest::newRow("thin-space thousands") << "" << none << QStringLiteral(u"1\u2009000")
                                          << QStringList{"1000", "= 1000"};
    // A blank joins digits even where the groups are not of three, so this is the number 34 and
    // not a product.
    QTest::newRow("blank between digits") << "" << none << "3 4" << QStringList{"34", "= 34"};
    // Operators left at the end of the line are dropped before the evaluation, and the expression
    // line shows the text without them.
    QTest::newRow("trailing signs") << "" << none << "2++" << QStringList{"2", "= 2"};
    // 1′30″ = 90″ = 0.025°.
    QTest::newRow("minutes and seconds") << "angle=d" << none << "1'30" << QStringList{"1'30", "= 0.025\u00B0"};
    // An exponent stays part of its number in a list.
    QTest::newRow("list of exponents") << "" << none << "{2.5e-3; 4e-9}"
                                       << QStringList{"{2.5e-3; 4e-9}", "= {0.0025; 0.000000004}"};
    // The superscript exponent is turned into "10^(-3)" in the expression line, so the value is
    // 1.5 · 0.001 = 0.0015. The semicolon goes on separating the entries.
    QTest::newRow("list with a power of ten") << "" << none << QStringLiteral(u"{1.5\u00D710\u207B\u00B3; 2}")
                                              << QStringList{"{1.5 \u00D7 10^(-3); 2}", "= {0.0015; 2}"};
    // A power written on a function without parentheses is the power of its
    // value, its argument read as that of sin 30: sin(30)^2 =
    // 0.976206490207578146346908… (mpmath); a run never joins the digits
    // after it.
    QTest::newRow("function power without parentheses") << "" << none << QStringLiteral(u"sin\u00B230")
                                                        << QStringList{"sin\u00B2(30)", "= 0.97620649020757814635"};
    // The blank before 30 changes nothing: the sine of 30 degrees is 0.5, and its square is 0.25.
    QTest::newRow("function power in degrees") << "angle=d" << none << QStringLiteral(u"sin\u00B2 30")
                                               << QStringList{"sin\u00B2(30)", "= 0.25"};
    // The power applies to the value, not to the function: (2 + 1)² = 9, whereas applying f twice
    // would give f(3) = 4.
    QTest::newRow("user function power") << "" << QStringList{"f(x) = x + 1"} << QStringLiteral(u"f\u00B22")
                                         << QStringList{"f\u00B2(2)", "= 9"};
    QTest::newRow("function power without argument") << "" << none << QStringLiteral(u"sin\u00B2+1")
                                                     << QStringList{"sin\u00B2+1", "error: invalid expression"};
    // The superscript ends with its own character, so the 3 becomes a factor: 2² · 3 = 12, not 2
    // to the power of 23.
    QTest::newRow("square before digits") << "" << none << QStringLiteral(u"2\u00B23")
                                          << QStringList{"2\u00B2 \u00D7 3", "= 12"};
    // A function name that no call consumes is reported with its call
    // pattern, not as a NaN; a sign after the name is its argument
    // (ln(-1) = 3.14159265358979323846…i, mpmath), and a definition takes
    // an uncalled name.
    QTest::newRow("function name as a factor") << "" << none << "sin*2"
                                               << QStringList{"sin · 2", "error: <b>sin</b>: wrong number of arguments<br/>sin(x)"};
    // Blanks between digits join them, so "2 30" becomes the exponent 230. Nothing is left as an
    // argument, and the name is reported.
    QTest::newRow("function name before a digit group")
        << "" << none << "sin^2 30"
        << QStringList{"sin²³⁰", "error: <b>sin</b>: wrong number of arguments<br/>sin(x)"};
    // The parentheses belong to the outer call; "ln" inside them has none of its own and is
    // therefore not called.
    QTest::newRow("function name as an argument") << "" << none << "sqrt(ln)"
                                                  << QStringList{"√(ln)", "error: <b>ln</b>: wrong number of arguments<br/>ln(x)"};
    // For a user function the pattern in the message is built from its definition, here with the
    // parameter name x.
    QTest::newRow("user function name as a factor")
        << "" << QStringList{"f(x) = x + 1"} << "f*2"
        << QStringList{"f · 2", "error: <b>f</b>: wrong number of arguments<br/>f(x)"};
    // The minus sign is read as the sign of the argument, not as a subtraction, and the expression
    // line shows the parentheses that result.
    QTest::newRow("sign after a function name") << "" << none << "ln - 1"
                                                << QStringList{"ln(−1)", "= 3.14159265358979323846i"};
    // Defining a function does not evaluate its body, so there is no error and no number, and the
    // list ends after the expression line.
    QTest::newRow("definition with an uncalled name") << "" << none << "h(x) = sin*x"
                                                      << QStringList{"h(x) = sin·x"};
    // Variables, simplification, user functions.
    QTest::newRow("like terms") << "" << QStringList{"x = 3"} << "2*x + 3*x"
                                << QStringList{"2 · x + 3 · x", "= 5 · x", "= 15"};
    // Without simplification the terms are not collected, but the value is the same: 2 · 3 + 3 · 3
    // = 15.
    QTest::newRow("like terms no simplify")
        << "simplify=off" << QStringList{"x = 3"} << "2*x + 3*x" << QStringList{"2 · x + 3 · x", "= 15"};
    // The typed line names no trigonometric function. It is found through the definitions, from g
    // to f to cos, and the exact line follows: 2 · cos(π / 4) = √2.
    QTest::newRow("user trig function")
        << "" << QStringList{"f(x) = cos(x)", "g(y) = f(y)*2"} << "g(pi/4)"
        << QStringList{"g(π / 4)", "= 1.4142135623730950488", "= √(2)"};
}

void TestResultLines::typedLineToLines()
{
    QFETCH(QString, profile);
    QFETCH(QStringList, setup);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    // The profile has to come before the setup lines and the tested line, since normalising,
    // evaluating and formatting each take the settings in force at that moment.
    applyProfile(profile);
    for (const QString &line : setup) {
        // The shown lines of a setup step are not compared. Just its error is checked, so that a
        // broken setup is not mistaken for a wrong result.
        shownLines(*m_e, line);
        QVERIFY2(m_e->error().isEmpty(), qPrintable(line + QStringLiteral(": ") + m_e->error()));
    }
    // The complete lists are compared, so a missing line, an additional line and a changed order
    // each make the row fail.
    QCOMPARE(shownLines(*m_e, typed), nbList(lines));
}

// The unit a sum, a difference or a conversion is shown in: the units typed
// and the scaled unit that brings the number into [1, 1000) compete, the
// smallest number in that range winning; masses of 1 to 1000 kg stay in kg,
// times of a minute or an hour and more go to minutes or hours. The numbers
// are exact sums of the defined unit values (1 mi = 1609.344 m, 1 ft =
// 0.3048 m, 1 in = 0.0254 m).
void TestResultLines::displayUnitOfSumsAndConversions_data()
{
    // "shown" is compared with the last line, so a row states just the value and the unit and not
    // the expression line.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // 5 km + 4.828032 km = 9.828032 km = 6.106855961186669848... mi: the mile
    // gives the smaller number of the two typed units.
    QTest::newRow("km + mi") << "5 [km] + 3 [mi]" << "= 6.10685596118666984809{nb}mi";
    // Both 1.2 m and 120 cm lie in the range; the smaller number wins.
    QTest::newRow("m + cm") << "1 [m] + 20 [cm]" << "= 1.2{nb}m";
    // 1100 g is past the upper end of the range, so the scaled unit takes over.
    QTest::newRow("g + g into kg") << "300 [g] + 800 [g]" << "= 1.1{nb}kg";
    // 5000 g is out of range and 5 kg is in it, even though grams were typed as well.
    QTest::newRow("kg + g") << "3 [kg] + 2000 [g]" << "= 5{nb}kg";
    // 0.7 m lies below 1, which rules out the typed unit and leads to 700 mm.
    QTest::newRow("m + m into mm") << "0.3 [m] + 0.4 [m]" << "= 700{nb}mm";
    // The sum is 150 minutes or 2.5 hours. An hour or more is given in hours.
    QTest::newRow("h + min") << "2 [h] + 30 [min]" << "= 2.5{nb}h";
    QTest::newRow("s + s into min") << "90 [s] + 30 [s]" << "= 2{nb}min";
    // 0.3302 m = 1.08333... ft = 13 in = 330.2 mm: the foot's number is smallest.
    QTest::newRow("ft + in") << "1 [ft] + 1 [in]" << "= 1.08333333333333333333{nb}ft";
    QTest::newRow("mL + mL into L") << "500 [mL] + 700 [mL]" << "= 1.2{nb}L";
    QTest::newRow("J + kJ") << "2000 [J] + 3 [kJ]" << "= 5{nb}kJ";
    // Exactly 1 still belongs to the range, so the result stays in km and does not become 1000 m.
    QTest::newRow("km - km") << "5 [km] - 4 [km]" << "= 1{nb}km";
    // The difference must be exactly 0.001 m. A value a hair below it would fall under 1 mm and
    // out of the range.
    QTest::newRow("m - m into mm") << "1 [m] - 0.999 [m]" << "= 1{nb}mm";
    QTest::newRow("km to mi") << "5 [km] -> [mi]" << "= 3.10685596118666984809{nb}mi";
    // A conversion keeps its target even when the number leaves the range: 1609.344 is over 1000
    // and still shown in metres.
    QTest::newRow("mi to m") << "1 [mi] -> [m]" << "= 1609.344{nb}m";
    QTest::newRow("kg to g") << "0.5 [kg] -> [g]" << "= 500{nb}g";
    // The rule that moves longer times to hours does not touch an explicit target: 3 · 3600 =
    // 10800 seconds.
    QTest::newRow("h to s") << "3 [h] -> [s]" << "= 10800{nb}s";
    // 100 km/h = 27.7... m/s: only exactly one named speed unit keeps its name.
    QTest::newRow("speed") << "100 [km/h]" << "= 27.77777777777777777778{nb}m·s⁻¹";
    QTest::newRow("product") << "12 [m] * 3 [s]" << "= 36{nb}m·s";
    // Prefixed metres and parsecs far from the number never win: 1000 m reads
    // 1 in km, 5e-9 m 5 in nm, 1e12 m 1 in Tm, 5e-16 m 500 in am (0.5 fm), and
    // 5 kpc stays ahead of Em (1 pc = 3.0857e16 m, so 5 kpc = 154.3 Em).
    QTest::newRow("m + m into km") << "999 [m] + 1 [m]" << "= 1{nb}km";
    // 999 m is just inside the range, while 0.999 km is just below it, so the metre is kept.
    QTest::newRow("km - m stays in m") << "1 [km] - 1 [m]" << "= 999{nb}m";
    QTest::newRow("nm + nm") << "2 [nm] + 3 [nm]" << "= 5{nb}nm";
    // Exactly 1000 no longer belongs to the range: 1000 Gm turns into 1 Tm.
    QTest::newRow("Gm + Gm into Tm") << "500 [Gm] + 500 [Gm]" << "= 1{nb}Tm";
    QTest::newRow("fm + fm into am") << "0.3 [fm] + 0.2 [fm]" << "= 500{nb}am";
    QTest::newRow("kpc + kpc") << "2 [kpc] + 3 [kpc]" << "= 5{nb}kpc";
    // The upper limit again, this time for a mass: 1000 mg becomes 1 g.
    QTest::newRow("mg + mg into g") << "600 [mg] + 400 [mg]" << "= 1{nb}g";
}

void TestResultLines::displayUnitOfSumsAndConversions()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const QStringList lines = shownLines(*m_e, typed);
    // Looking at the last line is meaningful just when something follows the expression line. On
    // failure the message joins the lines that did come.
    QVERIFY2(lines.size() >= 2, qPrintable(lines.join(QLatin1Char('|'))));
    // With several lines switched off, the main result line is the last one for these inputs. In
    // an error case the message would be last and would not match.
    QCOMPARE(lines.constLast(), nb(shown));
}

void TestResultLines::mainLineReadsBack_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("typed");

    // Fifty digits are shown for values that do not end, which leaves a margin over the 45 digits
    // compared in the test.
    QTest::newRow("general root") << "precision=50" << "sqrt(2)";
    QTest::newRow("general third") << "precision=50" << "-1/3";
    QTest::newRow("general large") << "precision=50" << "2^200/3";
    QTest::newRow("general small") << "precision=50" << "1/7e40";
    QTest::newRow("fixed") << "type=f precision=50" << "pi";
    QTest::newRow("scientific") << "type=e precision=50" << "-e^100";
    // Engineering notation uses exponents that are multiples of three: 1 / 700000 is about 1.43 ×
    // 10⁻⁶.
    QTest::newRow("engineering") << "type=n precision=50" << "1/7e5";
    QTest::newRow("rational") << "type=r" << "-22/7";
    // 255 / 16 = 15.9375 is F.F in hexadecimal, so the text is exact and covers a fraction in this
    // base.
    QTest::newRow("hexadecimal") << "type=h" << "255/16";
    QTest::newRow("binary") << "type=b" << "-10.25";
    QTest::newRow("octal") << "type=o" << "1234";
    QTest::newRow("cartesian") << "precision=50" << "exp(i)*3";
    QTest::newRow("cartesian neg") << "precision=50" << "-1/3 - 2i/7";
    QTest::newRow("exponential") << "precision=50 form=e" << "exp(i)*3 + 1";
    QTest::newRow("cis") << "precision=50 form=c" << "1+2i";
    // Both parts are negative, so the argument lies in the third quadrant. An angle taken from the
    // quotient 2 alone would read back as 1 + 2i.
    QTest::newRow("trigonometric") << "precision=50 form=t" << "-1-2i";
    QTest::newRow("phasor") << "precision=50 form=p" << "1-2i";
    QTest::newRow("grouped style") << "precision=50 style=9" << "123456789.123456";
    // Grouped digits of other bases read back under the style that wrote them.
    for (const char *style : {"3", "5", "7", "9", "11", "12", "15"}) {
        // Seven styles, three bases and four values make 84 rows.
        for (const char *type : {"h", "o", "b"}) {
            // The values cover one and several full groups, a sign and a fraction. 3772834016 is
            // 0xE0E0E0E0, where a letter E is a digit and must not be read back as an exponent.
            for (const char *value : {"77321", "-77321", "3772834016", "77321.5"}) {
                const QString name = QStringLiteral("style %1 %2 %3").arg(QLatin1String(style), QLatin1String(type),
                                                                          QLatin1String(value));
                QTest::newRow(qPrintable(name))
                    << QStringLiteral("type=%1 style=%2").arg(QLatin1String(type), QLatin1String(style))
                    << QString::fromLatin1(value);
            }
        }
    }
}

// The main line, with "−" made "-" and no-break spaces removed, typed again.
void TestResultLines::mainLineReadsBack()
{
    // Goes once around: typed text, value, shown line, and from that line back to a value. The
    // shown digits and signs must therefore be input the evaluator accepts under the same profile.
    QFETCH(QString, profile);
    QFETCH(QString, typed);
    applyProfile(profile);
    m_e->setExpression(m_e->normalizeInput(typed, settingsNow()));
    const Quantity value = m_e->evaluate(settingsNow());
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    const Settings *s = Settings::instance();
    // The line comes without the "= " prefix. The interpreted text must be used here, before the
    // evaluator gets its next expression below.
    QString line = formatResultLine(value, typed, m_e->interpretedExpression(), s->mainType, s->mainPrecision,
                                    s->complexNumbers, s->mainComplexForm, m_e, settingsNow());
    line.replace(QChar(0x2212), QLatin1Char('-'));
    line.remove(NB);

    // The same evaluator is used for the second pass. The first result lives in its own variable
    // and is still there for the comparison.
    m_e->setExpression(m_e->normalizeInput(line, settingsNow()));
    const Quantity back = m_e->evaluate(settingsNow());
    // The message includes the line that was typed again, since that text and not the original
    // input is what failed.
    QVERIFY2(m_e->error().isEmpty(), qPrintable(line + QStringLiteral(": ") + m_e->error()));
    // Rows with precision=50 are compared to 45 digits, five fewer than shown, so that rounding of
    // the last digits does not matter. Without a positive precision the rows hold texts that are
    // exact, such as -22 / 7 or hexadecimal fractions, and 75 digits are required.
    const int digits = s->mainPrecision > 0 ? 45 : 75;
    // The two parts are compared separately, each with its own scale, so a large real part cannot
    // hide a wrong imaginary part.
    QVERIFY2(sameNumber(value.numericValue().re, back.numericValue().re, digits), qPrintable(line));
    QVERIFY2(sameNumber(value.numericValue().im, back.numericValue().im, digits), qPrintable(line));
}

void TestResultLines::plainAndMainLineOnly()
{
    shownLines(*m_e, QStringLiteral("x = 3"));
    const QString typed = QStringLiteral("2*x + 3*x");
    Quantity result;
    // This call serves for its effects: it leaves the evaluated expression in m_e and writes the
    // value to result.
    shownLines(*m_e, typed, &result);
    // Kept as a separate string because the time line further down replaces the evaluator's
    // expression.
    const QString interpreted = m_e->interpretedExpression();
    // Plain: no prefix, no simplified line.
    QCOMPARE(resultLines(typed, interpreted, result, m_e, true, false, settingsNow()), QStringList{"15"});
    // Main line only: the simplified line and extra lines are left out...
    Settings::instance()->multipleLinesEnabled = true;
    // The enabled second line makes the next comparison meaningful: "0xF" could appear and must be
    // left out.
    Settings::instance()->secondaryEnabled = true;
    Settings::instance()->secondaryType = 'h';
    QCOMPARE(resultLines(typed, interpreted, result, m_e, false, true, settingsNow()), QStringList{"= 15"});
    // With both flags off the order is the simplified line, the main line, then the extra line, 15
    // being F in hexadecimal. The parentheses around the list keep the macro from splitting it at
    // its commas.
    QCOMPARE(resultLines(typed, interpreted, result, m_e, false, false, settingsNow()), (QStringList{"= 5 · x", "= 15", "= 0xF"}));
    // ... but the sexagesimal time line stays.
    const QString time = QStringLiteral("1:30");
    // Overwrites the earlier result. The second line set to hexadecimal is still enabled and still
    // has to stay out.
    shownLines(*m_e, time, &result);
    QCOMPARE(resultLines(time, m_e->interpretedExpression(), result, m_e, false, true, settingsNow()),
             nbList({"= 1:30:00", "= 5400{nb}s"}));
    // The plain form just removes the "= " prefix; the number of lines and their order are the
    // same as above.
    QCOMPARE(resultLines(time, m_e->interpretedExpression(), result, m_e, true, true, settingsNow()),
             nbList({"1:30:00", "5400{nb}s"}));
}

void TestResultLines::previewHtml()
{
    // 3 is 011 and 5 is 101 in binary, so the bitwise "and" is 1, short enough for both extra
    // notations to be checked by eye.
    const QString typed = QStringLiteral("3&5");
    m_e->setExpression(m_e->normalizeInput(typed, settingsNow()));
    const Quantity result = m_e->evaluate(settingsNow());
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    // Plain lines joined by <br/>; the evaluated text serves when nothing is shown.
    Settings::instance()->multipleLinesEnabled = true;
    Settings::instance()->secondaryEnabled = true;
    Settings::instance()->secondaryType = 'b';
    // The shown text is the fourth argument and is empty here, so the typed text takes its place.
    QCOMPARE(autoCalcHtml(result, typed, m_e->interpretedExpression(), QString(), m_e, settingsNow()),
             QStringLiteral("1<br/>0b1"));
    // The shown text decides the lines: a sexagesimal time line comes from it.
    m_e->setExpression(m_e->normalizeInput(QStringLiteral("1:30"), settingsNow()));
    const Quantity time = m_e->evaluate(settingsNow());
    // The evaluated text is given as "x", which holds no time, so the first line can come from the
    // shown text alone. 5400 = 4096 + 1024 + 256 + 16 + 8 gives the binary digits, and the extra
    // line carries the unit as well.
    QCOMPARE(autoCalcHtml(time, QStringLiteral("x"), m_e->interpretedExpression(), QStringLiteral("1:30"), m_e, settingsNow()),
             nb("1:30:00<br/>5400{nb}s<br/>0b1010100011000{nb}s"));
}

void TestResultLines::zeroExponentOnly()
{
    // Exponent exactly zero vanishes; 10⁰³ (a padded exponent) keeps its digits.
    QCOMPARE(NumberFormatting::superscriptExponents(QStringLiteral("2E+03")), QStringLiteral("2 × 10⁰³"));
    Settings::instance()->mainPrecision = 3;
    // Notation, precision and complex form are passed in, so this tests the formatter without a
    // profile. 5 is 5.000 × 10⁰ before the empty power is dropped.
    const QString line = formatResultLine(Quantity(5), QStringLiteral("5"), QStringLiteral("5"), 'e', 3, true, 'r',
                                          m_e, settingsNow());
    QCOMPARE(line, QStringLiteral("5.000"));
    QVERIFY(!line.contains(QStringLiteral("10⁰")));
}

void TestResultLines::appendUniqueRule()
{
    QStringList list;
    appendUnique(list, QStringLiteral("= 1"));
    appendUnique(list, QString());
    appendUnique(list, QStringLiteral("= 1"));
    appendUnique(list, QStringLiteral("= 0x1"));
    appendUnique(list, QStringLiteral("= 0X1"));
    // An empty text adds nothing, and neither does a text already present. The comparison heeds
    // letter case, so "0X1" counts as a new line beside "0x1".
    QCOMPARE(list, (QStringList{"= 1", "= 0x1", "= 0X1"}));
}

void TestResultLines::unitTail_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tail") << "5{nb}[m/s]" << "5{nb}m/s";
    // Brackets are removed inside a list too, not just at the end of the line.
    QTest::newRow("inner brackets") << "{1{nb}[m]; 2}" << "{1{nb}m; 2}";
    QTest::newRow("degree after number") << "30{nb}°" << "30°";
    // The no-break space stays when the character before it is a superscript, whereas it goes
    // after a plain digit in the row above.
    QTest::newRow("degree after power") << "3 × 10⁵{nb}°" << "3 × 10⁵{nb}°";
    // If the space is missing after a superscript it is put in, so both spellings end in the same
    // text.
    QTest::newRow("glued after power") << "3 × 10⁵°" << "3 × 10⁵{nb}°";
    // An ordinary blank is removed like a no-break one when an angle sign follows a plain digit.
    QTest::newRow("space before arcminute") << "12 ′" << "12′";
    QTest::newRow("no sign") << "12" << "12";
    QTest::newRow("two brackets inside a list") << "{1{nb}[m]; [s]}" << "{1{nb}m; s}";
}

void TestResultLines::unitTail()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(rewriteUnitTail(nb(line)), nb(expected));
}

void TestResultLines::expressionLineRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("interpreted");
    QTest::addColumn<QString>("expected");
    // With an empty interpreted text the typed one is used, so a line that holds just a comment is
    // shown as it is.
    QTest::newRow("comment only") << "? note" << "" << "? note";
    // The interpreted text takes precedence over the typed one, including the comment it ends
    // with.
    QTest::newRow("comment from interpreted") << "1+1" << "1 + 1 ? from here" << "1 + 1 ? from here";
    // A literal of degrees, minutes and seconds keeps the typed quotes; its parts are not
    // rewritten as separate numbers.
    QTest::newRow("angle literal as typed") << "12°30'15\"" << "" << "12°30'15\"";
    QTest::newRow("angle literal converted") << "12°30' -> [rad]" << "" << "12°30' → [rad]";
    QTest::newRow("sin of degrees") << "sin(30 [deg])" << "" << "sin(30°)";
    QTest::newRow("arcminutes") << "5 [arcmin]" << "" << "5′";
}

void TestResultLines::expressionLineRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, interpreted);
    QFETCH(QString, expected);
    // Nothing is evaluated first. The interpreted text comes from the table, so each rule is
    // checked without depending on what the evaluator would make of the input.
    QCOMPARE(expressionLine(typed, interpreted, m_e, settingsNow()), nb(expected));
}

void TestResultLines::restoreRulesStopAtEnd()
{
    // Counts from the typed text that find nothing in the display text end the pass.
    const QString typed = QStringLiteral("(1/2) [m] + (3/4) [m] + 10 / (2 [s]) + 1 / (3 [s])");
    // The two quotients in parentheses directly before a unit are counted; the divisors later in
    // the text are not.
    QCOMPARE(countQuotientsBeforeUnit(typed), 2);
    // Counts "/ (2 [s])" and "/ (3 [s])". The quotients in the first half of the text have
    // parentheses but no unit inside them.
    QCOMPARE(countDivisorsWithUnit(typed), 2);
    QCOMPARE(restoreQuotientBeforeUnit(QStringLiteral("x + y"), typed), QStringLiteral("x + y"));
    // The count says two, but the divisor here has no unit, so nothing is wrapped and the search
    // must end.
    QCOMPARE(restoreDivisorWithUnit(QStringLiteral("x / y"), typed), QStringLiteral("x / y"));
    QCOMPARE(restoreQuotientBeforeUnit(QString(), typed), QString());
    // The slash is the last character, so looking for a divisor after it must stop at the end of
    // the text.
    QCOMPARE(restoreDivisorWithUnit(QStringLiteral("/"), typed), QStringLiteral("/"));
    // Wraps where the user wrote the parentheses, leaves wrapped ones alone.
    QCOMPARE(restoreQuotientBeforeUnit(QStringLiteral("1 / 2 [m] + (3 / 4) [m]"), typed),
             QStringLiteral("(1 / 2 )[m] + (3 / 4) [m]"));
    // Each divisor is wrapped together with its unit, so that "[s]" stays under the slash.
    QCOMPARE(restoreDivisorWithUnit(QStringLiteral("10 / 2 [s] + 1 / 3 [s]"), typed),
             QStringLiteral("10 / (2 [s]) + 1 / (3 [s])"));
    // A divisor typed as a sum is no plain number with a unit, so the parentheses are not rebuilt
    // around part of it.
    QCOMPARE(restoreDivisorWithUnit(QStringLiteral("10 / 2 + 1 [s]"), QStringLiteral("10 / (2 + 1 [s])")),
             QStringLiteral("10 / 2 + 1 [s]"));
    // The user wrote no parentheses, the count is zero, and an ambiguous-looking text is left as
    // it is.
    QCOMPARE(restoreQuotientBeforeUnit(QStringLiteral("1 / 2 [m]"), QStringLiteral("1 / 2 [m]")),
             QStringLiteral("1 / 2 [m]"));
    // Bare unit names the user bracketed come back in brackets.
    QCOMPARE(restoreBracketedUnits(QStringLiteral("5 · m + 2 × mile"), QStringLiteral("5 [m] + 2 [m]")),
             nb("5{nb}[m] + 2 × mile"));
    // Blanks inside the typed brackets do not matter, and a number that starts with a point counts
    // as a number before the unit.
    QCOMPARE(restoreBracketedUnits(QStringLiteral("1.5 * km + .5 * km"), QStringLiteral("[ km ]")),
             nb("1.5{nb}[km] + .5{nb}[km]"));
    // The name must end where the unit ends. An underscore or an accented letter continues the
    // word, so "km" is not found in either.
    QCOMPARE(restoreBracketedUnits(QStringLiteral("2 * km_h + 3 * kmé"), QStringLiteral("[km]")),
             QStringLiteral("2 * km_h + 3 * kmé"));
    QCOMPARE(restoreBracketedUnits(QStringLiteral("x * m + 2\u00A0* m"), QStringLiteral("[m]")),
             QStringLiteral("x * m + 2\u00A0* m")); // the no-break space is no blank here
    // Unit names may start with a letter outside ASCII. "µm" is matched as a whole, and the "m"
    // within it is not taken for metres.
    QCOMPARE(restoreBracketedUnits(QStringLiteral("2 · µm + 3 · m"), QStringLiteral("[µm] [m]")),
             nb("2{nb}[µm] + 3{nb}[m]"));
    // The multiplication sign is replaced by a no-break space just between a digit and a filled
    // bracket; a name before it or empty brackets leave the text alone.
    QCOMPARE(bindDigitToUnit(QStringLiteral("2 * [m] + x * [s] + 3·[]")), nb("2{nb}[m] + x * [s] + 3·[]"));
}

void TestResultLines::angleSymbols_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("degree in trig call") << "sin(30{nb}[°])" << "sin(30°)";
    // Outside a trigonometric call the degree unit stays in brackets, unlike arcminutes and
    // arcseconds, which are replaced anywhere after a number.
    QTest::newRow("degree outside") << "30 [deg]" << "30 [deg]";
    QTest::newRow("arcminute") << "5 [arcmin]" << "5′";
    QTest::newRow("arcsecond") << "5{nb}[″] + 1" << "5″ + 1";
    // There is no number before the unit to attach the sign to, so the brackets remain.
    QTest::newRow("no value") << "+ [arcmin]" << "+ [arcmin]";
    // The degree sign is there already, so the unit is removed without adding a second sign.
    QTest::newRow("sign present") << "cos(5° [deg])" << "cos(5°)";
    QTest::newRow("long form with blanks") << "tan(1 [ degree ])" << "tan(1°)";
    // A name that is merely the beginning of a unit is no match, and the text is left for the user
    // to finish.
    QTest::newRow("unfinished long form") << "3 [arcminu]" << "3 [arcminu]";
    QTest::newRow("two brackets") << "1 [arcmin] + 2 [arcsec]" << "1′ + 2″";
}

void TestResultLines::angleSymbols()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(attachAngleUnitSymbols(nb(text)), nb(expected));
}

void TestResultLines::trigDetection()
{
    // Built-in names are recognised in any letter case, and one of the two texts is enough: the
    // other is empty here.
    QVERIFY(expressionUsesTrigFunction(QStringLiteral("SIN(1)"), QString(), m_e));
    QVERIFY(expressionUsesTrigFunction(QString(), QStringLiteral("2 · arctan2 (1; 2)"), m_e));
    // "sin" inside a longer ASCII word does not count; the match has to begin at the start of a
    // word.
    QVERIFY(!expressionUsesTrigFunction(QStringLiteral("asin(1)"), QString(), m_e));
    QVERIFY(expressionUsesTrigFunction(QStringLiteral("2*cos\t(1)"), QString(), m_e));
    QVERIFY(expressionUsesTrigFunction(QStringLiteral("\u00E9sin(1)"), QString(), m_e)); // é is no ASCII word letter
    QVERIFY(expressionUsesTrigFunction(QStringLiteral("x\u017Fin(1)"), QString(), m_e)); // ſ reads as s
    // The name must be followed by its parenthesis, with blanks or tabs allowed between them;
    // further letters or an underscore make it another name.
    QVERIFY(!expressionUsesTrigFunction(QStringLiteral("sine(1)"), QString(), m_e));
    QVERIFY(!expressionUsesTrigFunction(QStringLiteral("sin_(1)"), QString(), m_e));
    // These lines are run for the definitions they leave in the evaluator. Together they form a
    // chain of three steps: f calls g, g calls h, and h calls cos.
    shownLines(*m_e, QStringLiteral("h(x) = cos(x)"));
    shownLines(*m_e, QStringLiteral("g(x) = h(x) + 1"));
    shownLines(*m_e, QStringLiteral("f(x) = g(x) * 2"));
    // p and q call each other. The search through definitions has to notice that it has been there
    // before, or it would not end.
    shownLines(*m_e, QStringLiteral("p(x) = q(x)"));
    shownLines(*m_e, QStringLiteral("q(x) = p(x)"));
    QVERIFY(expressionUsesTrigFunction(QStringLiteral("f(1)"), QString(), m_e));
    // User function names, unlike the built-in ones, depend on letter case: F is not f.
    QVERIFY(!expressionUsesTrigFunction(QStringLiteral("F(1)"), QString(), m_e));
    QVERIFY(!expressionUsesTrigFunction(QStringLiteral("p(1) + q(2)"), QString(), m_e));
    shownLines(*m_e, QStringLiteral("\u00E9(x) = sin(x)"));
    // The name may follow a digit and be separated from its parenthesis by a blank. In the next
    // check a plus sign stands between them, so it is no call.
    QVERIFY(expressionUsesTrigFunction(QStringLiteral("2\u00E9 (1)"), QString(), m_e));
    QVERIFY(!expressionUsesTrigFunction(QStringLiteral("\u00E9 + (1)"), QString(), m_e));
    QVERIFY(isTrigFunctionName(QStringLiteral("GRADIANS")));
    QVERIFY(!isTrigFunctionName(QStringLiteral("sinh")));
    // Index 9 is the last character of the text, and the call is still open there.
    QVERIFY(isInsideTrigCall(QStringLiteral("sin(2 * 30"), 9));
    QVERIFY(!isInsideTrigCall(QStringLiteral("sin(2 * (30"), 11)); // the innermost group is no call
    // Index 12 is the end of the text. The sine call was closed at index 5, so it no longer
    // encloses this place.
    QVERIFY(!isInsideTrigCall(QStringLiteral("sin(1) + (30"), 12));
    QVERIFY(containsPolarOperator(QStringLiteral("1 ∠ 2"), QString()));
    // With the polar operator in the text the radian line is withheld, whatever the value is.
    QCOMPARE(radianLine(QStringLiteral("1 ∠ 2"), QString(), Quantity(1), m_e, settingsNow()), QString());
}

void TestResultLines::piFraction_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // mpmath, 60 digits: pi/2, 3pi/2, -pi, 2pi, 5pi/72, pi/3600.
    QTest::newRow("half") << "1.57079632679489661923132169163975144209858469968755291048747" << "π / 2";
    // The fraction is written in front of π when the numerator is not 1; compare "π / 2" in the
    // row above and the bare "−π" below.
    QTest::newRow("three halves") << "4.71238898038468985769396507491925432629575409906265873146241"
                                  << "3 / 2 · π";
    QTest::newRow("minus pi") << "-3.14159265358979323846264338327950288419716939937510582097494" << "−π";
    QTest::newRow("two pi") << "6.28318530717958647692528676655900576839433879875021164194989" << "2 · π";
    QTest::newRow("5/72") << "0.218166156499291197115461346061076589180358985873757209845482" << "5 / 72 · π";
    QTest::newRow("1/3600") << "0.000872664625997164788461845384244306356721435944270862728048594" << "π / 3600";
    QTest::newRow("not a multiple") << "1" << "";
    // Agrees with π / 2 to about 17 digits. That would pass for equal in double precision, but it
    // is not close enough here.
    QTest::newRow("near miss") << "1.5707963267948966" << "";
    // Zero is a multiple of π, yet it gives no text, so no line such as "0 · π" can appear.
    QTest::newRow("zero") << "0" << "";
}

void TestResultLines::piFraction()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(piFractionText(RealNumber(value.toLatin1().constData())), expected);
}

// Fractions of pi up to the largest denominator, just inside and just
// outside the tolerance, negative, large and tiny values and plain numbers;
// the expected texts come from tools/gen_exact_form_cases.py (mpmath and
// Python's fractions).
void TestResultLines::piFractionReference_data()
{
    // The value stays a byte array because it is handed on to RealTest::number() as text and not
    // converted here.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    const ReferenceData::File file(QStringLiteral("exact_form_cases.txt"), '|');
    // If the file cannot be opened, the check fails and leaves this function at once, before a row
    // is added.
    QVERIFY(file.isOpen());
    for (const ReferenceData::Row &row : file.rows()) {
        const QList<QByteArray> &f = row.fields;
        // value(0) gives an empty array for a line without fields, where indexing would be out of
        // range. Lines of another kind in the same file are skipped.
        if (f.value(0) != "pi")
            continue;
        // The number of fields is checked before fields 1 and 2 are read by index.
        QCOMPARE(f.size(), 3);
        // The row is named after its line in the data file, so a failure leads straight to the
        // case. The expected text is decoded as UTF-8 because it may contain π.
        QTest::addRow("line %d", row.line) << QByteArray("raw:" + f[1]) << QString::fromUtf8(f[2]);
    }
}

void TestResultLines::piFractionReference()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    QCOMPARE(piFractionText(RealTest::number(value)), expected);
}

void TestResultLines::radianUnitText()
{
    // The unit is recognised with or without brackets and with blanks around it, in its short and
    // its long form.
    QVERIFY(isRadianUnitText(QStringLiteral("[rad]")));
    QVERIFY(isRadianUnitText(QStringLiteral(" radian ")));
    QVERIFY(!isRadianUnitText(QStringLiteral("[deg]")));
    // The last arrow decides, and the typed "->" and the displayed "→" count alike. This check and
    // the next mix the two in both orders.
    QCOMPARE(conversionTarget(QStringLiteral("1 → [deg] -> [rad]")), QStringLiteral("[rad]"));
    QCOMPARE(conversionTarget(QStringLiteral("1 -> [deg] → [rad]")), QStringLiteral("[rad]"));
    QCOMPARE(conversionTarget(QStringLiteral("1 + 2")), QString());
    RealNumber radians;
    // A null pointer for the result is answered with false, even for a value that could be read as
    // an angle.
    QVERIFY(!angleInRadians(Quantity(1), engineNow(), nullptr));
    // A number without a unit is taken as radians, so 2 comes back as 2.
    QVERIFY(angleInRadians(Quantity(2), engineNow(), &radians));
    QVERIFY(radians == RealNumber(2));
    // The text is given to the evaluator directly, without normalizeInput(), since it holds
    // nothing that needs it.
    m_e->setExpression(QStringLiteral("180 [deg] -> [deg]"));
    const Quantity degrees = m_e->evaluate(settingsNow());
    QVERIFY2(m_e->error().isEmpty(), qPrintable(m_e->error()));
    // The display unit must not enter the result: the value shown as 180 degrees is π in radians.
    QVERIFY(angleInRadians(degrees, engineNow(), &radians));
    QCOMPARE(piFractionText(radians), QStringLiteral("π"));
}

void TestResultLines::simplifiedLineRules()
{
    // The same terms that give "5 · x" elsewhere give nothing here, because the third argument
    // switches simplification off.
    QCOMPARE(simplifiedExpressionLine(QStringLiteral("2 · x + 3 · x"), QStringLiteral("2*x+3*x"), false, m_e, settingsNow()),
             QString());
    // Plain arithmetic gets no line.
    QCOMPARE(simplifiedExpressionLine(QStringLiteral("1 + 2 + 3"), QStringLiteral("1+2+3"), true, m_e, settingsNow()), QString());
    // Empty texts are accepted and lead to an empty line.
    QCOMPARE(simplifiedExpressionLine(QString(), QString(), true, m_e, settingsNow()), QString());
}

void TestResultLines::plainSumsHaveNoSimplifiedLine_data()
{
    QTest::addColumn<QString>("interpreted");
    QTest::addColumn<QString>("typed");
    // Sums of whole numbers fold to a whole number: plain arithmetic on both
    // sides, no line. Short sums and folds and the longer ones alike.
    QTest::newRow("one plus two") << "1+2" << "1+2";
    // 999 is the largest fold with three digits. The next row goes one further to 1000, so both
    // sides of that length are covered.
    QTest::newRow("fold of three digits") << "500+499" << "500+499";
    QTest::newRow("fold of four digits") << "999+1" << "999+1";
    QTest::newRow("term of four digits") << "1000+1" << "1000+1";
    // A fold below zero, -1, is plain arithmetic too.
    QTest::newRow("negative fold") << "1-2" << "1-2";
    QTest::newRow("zero") << "0+0" << "0+0";
    QTest::newRow("many terms") << "1+2+3-4+5" << "1+2+3-4+5";
    // A term with a decimal point, 1 + 2.5 = 3.5, is treated like the whole numbers.
    QTest::newRow("decimal term") << "1+2.5" << "1+2.5";
}

void TestResultLines::plainSumsHaveNoSimplifiedLine()
{
    QFETCH(QString, interpreted);
    QFETCH(QString, typed);
    QCOMPARE(simplifiedExpressionLine(interpreted, typed, true, m_e, settingsNow()), QString());
}

void TestResultLines::collectLikeTerms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("coefficients") << "2 · x + 3 · x" << "5 · x";
    // 2 - 2 = 0 removes the terms in x, and the remaining term stands alone without a sign.
    QTest::newRow("cancel to one term") << "2 · x + y - 2 · x" << "y";
    // When nothing would be left, the text is returned as it came and not replaced by 0.
    QTest::newRow("all cancel") << "x - x" << "x - x";
    // A bare x counts as 1 · x, so -3 + 1 = -2. Collected terms are joined without blanks around
    // the sign.
    QTest::newRow("negative first") << "-3 · x + y + x" << "-2 · x+y";
    // The part in common is 2^10, with 2 + 1 = 3 in front of it. Since that part is a number, "×"
    // is used instead of "·".
    QTest::newRow("numeric body") << "2 * 2^10 + 2^10" << "3 × 2^10";
    QTest::newRow("no sum") << "2 · x" << "2 · x";
    QTest::newRow("fraction coefficient") << "0.5 · a + 0.25 · a" << "0.75 · a";
    // A coefficient of zero removes its term even though it had nothing to be combined with.
    QTest::newRow("zero coefficient") << "0 · a + b" << "b";
    // A leading number that is no plain decimal keeps its term whole.
    QTest::newRow("hex coefficient") << "0x2 · a + b" << "0x2 · a+b";
}

void TestResultLines::collectLikeTerms()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(formatSimplifiedExpression(text, settingsNow()), expected);
}

void TestResultLines::additiveTermsAndSwaps()
{
    QStringList terms;
    QVERIFY(splitAdditiveTerms(QStringLiteral("a + b − (c - d)"), &terms));
    // Each term carries its sign, the first one included, and has its blanks removed. A group in
    // parentheses stays one term, so the minus inside it does not split it.
    QCOMPARE(terms, (QStringList{"+a", "+b", "-(c-d)"}));
    QVERIFY(splitAdditiveTerms(QStringLiteral("-a - -b"), &terms));
    // Subtracting a negative term is folded into a plus, so "- -b" becomes "+b".
    QCOMPARE(terms, (QStringList{"-a", "+b"}));
    // A text with one term is no sum, and the function says so by returning false.
    QVERIFY(!splitAdditiveTerms(QStringLiteral("a"), &terms));
    // The order is ignored but the signs are not, as the next check shows with b added and
    // subtracted.
    QVERIFY(haveSameAdditiveTerms(QStringLiteral("a + b - c"), QStringLiteral("-c + b + a")));
    QVERIFY(!haveSameAdditiveTerms(QStringLiteral("a + b"), QStringLiteral("a - b")));
    QVERIFY(isOperandSwap(QStringLiteral("2 · x"), QStringLiteral("x·2")));
    // The groups are compared without their blanks, and a sum in parentheses counts as one
    // operand.
    QVERIFY(isOperandSwap(QStringLiteral("(a + b) + c"), QStringLiteral("c + (a+b)")));
    // Reversing three terms on one level is more than exchanging two operands, although the sum is
    // the same.
    QVERIFY(!isOperandSwap(QStringLiteral("a + b + c"), QStringLiteral("c + b + a")));
    QCOMPARE(removeWhitespace(nb("a {nb}b\tc")), QStringLiteral("abc"));
}

void TestResultLines::numericTexts()
{
    // Pairs of parentheses around the whole text are looked through, here two of them.
    QVERIFY(isNumericText(QStringLiteral("((2^10))")));
    QVERIFY(isNumericText(QStringLiteral("10⁻³")));
    // The text starts and ends with a parenthesis, but the two do not belong together, so they
    // must not be peeled off as one pair.
    QVERIFY(!isNumericText(QStringLiteral("(2)(3)")));
    QVERIFY(!isNumericText(QStringLiteral("x")));
    // An operator without a digit is no number.
    QVERIFY(!isNumericText(QStringLiteral("^")));
    // Splits the text with the evaluator and checks the whole of it. The last index is inclusive,
    // hence the size minus one.
    const auto numericPower = [this](const QString &text) {
        const TokenList tokens = m_e->tokenize(text, settingsNow());
        return isNumericPowerTokens(tokens, 0, tokens.size() - 1);
    };
    QVERIFY(numericPower(QStringLiteral("2^10")));
    // A leading sign, parentheses around the power and the exponent, and a factorial behind it are
    // all accepted.
    QVERIFY(numericPower(QStringLiteral("-(2^(3))!")));
    // One power is allowed: a chain of two is refused, and so are a name in the exponent and a
    // product.
    QVERIFY(!numericPower(QStringLiteral("2^3^4")));
    QVERIFY(!numericPower(QStringLiteral("2^x")));
    QVERIFY(!numericPower(QStringLiteral("2 * 3")));
}

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the generated .moc text
// has to be included at the end, after the class is known.
QUARK_TEST_GUILESS_MAIN(TestResultLines)
#include "tst_resultlines.moc"
