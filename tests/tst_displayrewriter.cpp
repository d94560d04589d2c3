// Display rewriter: term simplification and the display passes, checked
// against hand-derived texts (the documented examples of each rule), the
// settings guard of the display scan, and extreme coefficients that must not
// reach an out-of-range integer conversion.
#include "testhelper.h"

#include "contexttestsupport.h"
#include "displayrewriter.h"
#include "evaluator.h"
#include "enginecontext.h"
#include "linememo.h"
#include "settings.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace DisplayRewriter;

namespace {
// U+00A0 is what the expected display texts hold between a value and its unit. A named constant
// keeps it apart from an ordinary blank, which looks the same in a literal but would fail the
// compare.
const QString nbsp = QStringLiteral("\u00A0");

// Runs the scan and the sum rewrite directly, without the display steps that put blanks and
// typographic signs back. That is why results here read "1e5+1" and "-5", while the display texts
// in bothForms_data() read "1E5 + 1" and "−5".
QString sum(const QString &text)
{
    // One context serves the evaluator, the scan and the rewrite. Tokens scanned under one set of
    // settings and a text rewritten under another could disagree about where a number ends.
    const EvalContext now = settingsNow();
    return simplifySum(text, Evaluator::instance(now)->tokenize(text, now), now);
}
} // namespace

// Qt Test runs the private slots in declaration order. A slot with a partner of the same name plus
// "_data" runs once per row of that partner's table; unitKeysKeepCase() has no table and runs
// once. A failed QCOMPARE or QVERIFY returns from the running slot at once, so later checks for
// that row are skipped.
class TestDisplayRewriter : public QObject
{
    Q_OBJECT

private slots:
    // The "_data" suffix is how Qt Test finds the table. Renaming one slot of such a pair without
    // the other leaves the test without rows, and its QFETCH calls then have nothing to read.
    void simplifySumExamples_data();
    void simplifySumExamples();
    void formatDouble_data();
    void formatDouble();
    void powerFactors_data();
    void powerFactors();
    void continuedFractions_data();
    void continuedFractions();
    void stripTrivialFactorsExamples_data();
    void stripTrivialFactorsExamples();
    void displayExamples_data();
    void displayExamples();
    void settingsRestoredAfterScan_data();
    void settingsRestoredAfterScan();
    void unitKeysKeepCase();
    void degreeFactors_data();
    void degreeFactors();
    void multipliedGroups_data();
    void multipliedGroups();
    void numericNeighbours_data();
    void numericNeighbours();
    void extremeCoefficients_data();
    void extremeCoefficients();
    void textShapes_data();
    void textShapes();
    void shortPaths_data();
    void shortPaths();
    void bothForms_data();
    void bothForms();
    void trigCalls_data();
    void trigCalls();
    void handPasses_data();
    void handPasses();
    void plainNumberSums_data();
    void plainNumberSums();
    void plainArithmeticScan_data();
    void plainArithmeticScan();
    void digitFactorTerms_data();
    void digitFactorTerms();
};

// Inputs use "·" and U+2212, as the display writes them, while rewritten sums come back with ASCII
// signs and no blanks. A result that still has the blanks of its input is therefore one the
// rewrite handed back untouched.
void TestDisplayRewriter::simplifySumExamples_data()
{
    // The column names are the keys for QFETCH, which also needs the same type. A change here has
    // to be repeated in simplifySumExamples().
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *name, const QString &in, const QString &out) {
        QTest::newRow(name) << in << out;
    };
    // Sums and like terms.
    row("x+x", u"x + x"_qs, u"2\u00B7x"_qs);
    row("2x+3x", u"2\u00B7x + 3\u00B7x"_qs, u"5\u00B7x"_qs);
    // The numbers around x fold first: 0.5 × 2 = 1, so the second term is plain x. Then 2 − 1 = 1,
    // and a coefficient of one is not written, which leaves "x".
    row("2x-0.5x2", u"2\u00B7x \u2212 0.5\u00B7x\u00B72"_qs, u"x"_qs);
    // The coefficients add to 1 − 2 = −1, which is written as a bare sign rather than "-1·y".
    row("y-2y", u"y \u2212 2\u00B7y"_qs, u"-y"_qs);
    row("a+b", u"a + b"_qs, u"a+b"_qs);
    row("a-b", u"a \u2212 b"_qs, u"a-b"_qs);
    // Plain numbers are gathered and put behind the named terms: 3 + 1 = 4 follows "-x", although
    // the 3 stood first.
    row("3-x+1", u"3 \u2212 x + 1"_qs, u"-x+4"_qs);
    row("2+3", u"2 + 3"_qs, u"5"_qs);
    row("1-1", u"1 \u2212 1"_qs, u"0"_qs);
    // When named terms cancel to nothing, the whole input is returned with its blanks and U+2212.
    // This differs from "1 − 1" above, which gives 0, because there the terms are plain numbers.
    row("x-x", u"x \u2212 x"_qs, u"x \u2212 x"_qs);
    row("x+2x-3x", u"x + 2\u00B7x \u2212 3\u00B7x"_qs, u"x + 2\u00B7x \u2212 3\u00B7x"_qs);
    // A coefficient is read from the front of a term. In "x·2" the number stands behind the name,
    // so the two terms have different keys and are not added to 4·x.
    row("2x+x2", u"2\u00B7x + x\u00B72"_qs, u"2\u00B7x+x\u00B72"_qs);
    // A blank between number and unit is no product sign, so "2 [m]" has no coefficient to split
    // off. The same sum written with "·" further down combines to 5·[m].
    row("2[m]+3[m] blank", u"2 [m] + 3 [m]"_qs, u"2 [m]+3 [m]"_qs);
    // The two equal terms x/2 count as 1 + 1, giving the coefficient 2 in front of the shared
    // text. The new term is not simplified again, so it does not shrink to x.
    row("x/2+x/2", u"x/2 + x/2"_qs, u"2\u00B7x/2"_qs);
    // Units.
    row("2[m]+3[m]", u"2\u00B7[m] + 3\u00B7[m]"_qs, u"5\u00B7[m]"_qs);
    // The keys ignore blanks inside the brackets, so the terms match. The result takes the
    // spelling of the first one, "[ m ]".
    row("2[ m ]+3[m]", u"2\u00B7[ m ] + 3\u00B7[m]"_qs, u"5\u00B7[ m ]"_qs);
    row("2[m]/[s]", u"2\u00B7[m]/[s]"_qs, u"2\u00B7[m]/[s]"_qs);
    // Each quotient is folded alone and written with 15 significant digits. With the leading zero
    // these texts have 16 digits, one more than the plain-number fold accepts, so they stay two
    // terms and do not add up to 1.
    row("2/3+1/3", u"2/3 + 1/3"_qs, u"0.666666666666667+0.333333333333333"_qs);
    // Percent.
    row("100+5%", u"100 + 5%"_qs, u"100+5%"_qs);
    // The group and the 3 fold to 1 + 2 + 3 = 6, but the percent term is left as it is. The number
    // also stays in front of it instead of moving to the end as it does behind a named term.
    row("(1+2)+3+4%", u"(1 + 2) + 3 + 4%"_qs, u"6+4%"_qs);
    // Products.
    row("x23", u"x\u00B72\u00B73"_qs, u"x\u00B76"_qs);
    // Blanks beside the signs keep the numbers 2 and 3 from being folded to 6. Equal names still
    // merge across blanks, as "x · x" in the next row does.
    row("x 2 3 blanks", u"x \u00B7 2 \u00B7 3"_qs, u"x \u00B7 2 \u00B7 3"_qs);
    row("x x", u"x \u00B7 x"_qs, u"x^2"_qs);
    row("xx23", u"x\u00B7x\u00B72\u00B73"_qs, u"x^2\u00B76"_qs);
    // Equal factors become a power before different numbers are multiplied. The two 2s therefore
    // give 2^2 at the place of the first one, not 4.
    row("2x2", u"2\u00B7x\u00B72"_qs, u"2^2\u00B7x"_qs);
    // "pi" and "π" count as the same base, and the power takes the spelling that came first. The
    // row for e and ℯ follows the same rule.
    row("pi pi", u"pi\u00B7\u03C0"_qs, u"pi^2"_qs);
    row("e e x", u"e\u00B7\u212F\u00B7x"_qs, u"e^2\u00B7x"_qs);
    row("sin sin", u"sin(x)\u00B7sin(x)"_qs, u"sin(x)^2"_qs);
    // Both exponent spellings, "(2)" and "2.0", are read as the whole number 2, so the exponents
    // add to 4.
    row("x^(2)x^2.0", u"x^(2)\u00B7x^2.0"_qs, u"x^4"_qs);
    // A signed number in parentheses is not an unsigned decimal. It stays a factor of its own, and
    // the 3 and 4 on its two sides are not multiplied across it.
    row("3(-2)4", u"3\u00B7(-2)\u00B74"_qs, u"3\u00B7(-2)\u00B74"_qs);
    row("small product", u"0.00001\u00B70.000015"_qs, u"1.5e-10"_qs);
    // Quotients.
    row("x/2/3", u"x/2/3"_qs, u"1/6*x"_qs);
    row("6x/3", u"6\u00B7x/3"_qs, u"2*x"_qs);
    // A quotient is read from left to right: the 4 multiplies, only the 2 divides, so the
    // coefficient is 4/2 = 2. Reading it as x/(2·4) would give 1/8.
    row("x/2*4", u"x/2\u00B74"_qs, u"2*x"_qs);
    row("4/6x", u"4/6\u00B7x"_qs, u"2/3*x"_qs);
    // A coefficient that is not whole is written as a reduced fraction: 6/4 becomes 3/2, not 1.5.
    // In this form it is joined to the rest with "*", not "·".
    row("x/4*6", u"x/4\u00B76"_qs, u"3/2*x"_qs);
    row("x/y*6/3", u"x/y\u00B76/3"_qs, u"2*x/y"_qs);
    // The sum in parentheses folds to 5 before the coefficient is gathered, which lets the group
    // count as a number. A group that does not fold, such as (a + b) further down, keeps its
    // parentheses.
    row("(2+3)x/y", u"(2 + 3)\u00B7x/y"_qs, u"5*x/y"_qs);
    // Cancelling and powers.
    row("xy/x", u"x\u00B7y/x"_qs, u"y"_qs);
    row("x/y*y", u"x/y\u00B7y"_qs, u"x"_qs);
    row("aba/b", u"a\u00B7b\u00B7a/b"_qs, u"a^2"_qs);
    // Exponents of the same base are subtracted: 2 − 3 = −1. The base then moves below the line
    // with a positive exponent, and 1 fills the empty numerator.
    row("x^2/x^3", u"x^2/x^3"_qs, u"1/x"_qs);
    row("2/x/x", u"2/x/x"_qs, u"2/x^2"_qs);
    row("x/y*z*z", u"x/y\u00B7z\u00B7z"_qs, u"x*z^2/y"_qs);
    // Factors are not cancelled against a divisor group that holds a product. The text stays
    // whole, parentheses included, although it would equal 1.
    row("xy/(xy)", u"x\u00B7y/(x\u00B7y)"_qs, u"x\u00B7y/(x\u00B7y)"_qs);
    // Divisor groups.
    row("x/(y)", u"x/(y)"_qs, u"x/y"_qs);
    // The group y·y merges to the single power y^2, so its parentheses can go without changing
    // what is divided.
    row("x/(yy)", u"x/(y\u00B7y)"_qs, u"x/y^2"_qs);
    row("x/(a+b)", u"x/(a + b)"_qs, u"x/(a+b)"_qs);
    // These parentheses must stay. Without them "x/2·y" would be read from left to right as
    // (x/2)·y, which multiplies by y instead of dividing by it.
    row("x/(2y)", u"x/(2\u00B7y)"_qs, u"x/(2\u00B7y)"_qs);
    row("2/(4x)", u"2/(4\u00B7x)"_qs, u"2/(4\u00B7x)"_qs);
    row("1/x", u"1/x"_qs, u"1/x"_qs);
    row("1/3", u"1/3"_qs, u"0.333333333333333"_qs);
    // Signs and ones.
    row("-x/(a+b)", u"-x/(a + b)"_qs, u"-x/(a+b)"_qs);
    row("(-x)/(a+b)", u"(-x)/(a + b)"_qs, u"(-x)/(a+b)"_qs);
    // A leading factor −1 leaves just its sign. A factor (-1) behind x or a divisor (-1), as in
    // the next two rows, moves the same sign to the front.
    row("-1x/y", u"-1\u00B7x/y"_qs, u"-x/y"_qs);
    row("x(-1)", u"x\u00B7(-1)"_qs, u"-x"_qs);
    row("x/(-1)", u"x/(-1)"_qs, u"-x"_qs);
    row("x/1", u"x/1"_qs, u"x"_qs);
    row("x11", u"x\u00B71\u00B71"_qs, u"x"_qs);
    row("-x+y", u"-x + y"_qs, u"-x+y"_qs);
}

void TestDisplayRewriter::simplifySumExamples()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(sum(input), expected);
}

void TestDisplayRewriter::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Fifteen significant digits would still show the trailing 1, so "2" can only come from
    // rounding a value this close to a whole number before it is written.
    QTest::newRow("near integer") << 2.0000000000001 << u"2"_qs;
    QTest::newRow("2.5") << 2.5 << u"2.5"_qs;
    QTest::newRow("0.5") << 0.5 << u"0.5"_qs;
    QTest::newRow("1/3") << 1.0 / 3.0 << u"0.333333333333333"_qs;
    QTest::newRow("1.5e-10") << 1.5e-10 << u"1.5e-10"_qs;
    // The 'g' form turns to an exponent below 1e-4 and writes at least two exponent digits, hence
    // "e-05".
    QTest::newRow("0.000015") << 0.000015 << u"1.5e-05"_qs;
    QTest::newRow("negative whole") << -42.0 << u"-42"_qs;
    QTest::newRow("halves away") << -2.5 << u"-2.5"_qs;
    // Whole values outside the 64-bit range are written in 'g' form.
    QTest::newRow("9.3e18") << 9.3e18 << u"9.3e+18"_qs;
    QTest::newRow("-9.3e18") << -9.3e18 << u"-9.3e+18"_qs;
    // 2^63 is the first whole value that a signed 64-bit integer cannot hold. Converting it would
    // be undefined, so the range has to be checked before the cast, and the value goes to the 'g'
    // form.
    QTest::newRow("2^63") << 9223372036854775808.0 << u"9.22337203685478e+18"_qs;
    // This is 2^63 − 1024, the nearest double below the limit. It still fits the integer type and
    // is written with all of its 19 digits.
    QTest::newRow("largest below 2^63") << 9223372036854774784.0 << u"9223372036854774784"_qs;
    QTest::newRow("1e300") << 1e300 << u"1e+300"_qs;
    QTest::newRow("-1e300") << -1e300 << u"-1e+300"_qs;
    // Infinity and NaN must also be turned away before an integer conversion. For NaN each ordered
    // comparison is false, so a range check has to be phrased such that NaN fails it.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << u"inf"_qs;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << u"nan"_qs;
}

void TestDisplayRewriter::formatDouble()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(formatDoubleForDisplay(value), expected);
}

// An accepted factor splits into a base and a whole exponent of at least 1, where a missing
// exponent counts as 1. In rejected rows the empty base and the 0 only fill the columns and are
// not compared.
void TestDisplayRewriter::powerFactors_data()
{
    QTest::addColumn<QString>("factor");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("exponent");
    QTest::newRow("x") << u"x"_qs << true << u"x"_qs << 1;
    QTest::newRow("x^3") << u"x^3"_qs << true << u"x"_qs << 3;
    QTest::newRow("x^(3)") << u"x^(3)"_qs << true << u"x"_qs << 3;
    QTest::newRow("x^3.0") << u"x^3.0"_qs << true << u"x"_qs << 3;
    QTest::newRow("2") << u"2"_qs << true << u"2"_qs << 1;
    QTest::newRow("sin(x)^2") << u"sin(x)^2"_qs << true << u"sin(x)"_qs << 2;
    QTest::newRow("x^y") << u"x^y"_qs << false << QString() << 0;
    // Negative and zero exponents are refused along with names. A caller can thus add or subtract
    // the exponents it gets without meeting a factor that is already a reciprocal or the constant
    // 1.
    QTest::newRow("x^-1") << u"x^-1"_qs << false << QString() << 0;
    QTest::newRow("x^0") << u"x^0"_qs << false << QString() << 0;
    QTest::newRow("(a+b)^2") << u"(a+b)^2"_qs << false << QString() << 0;
    QTest::newRow("[m]") << u"[m]"_qs << false << QString() << 0;
    // The number base has to be an unsigned decimal, and exponent notation is not one. "2e3" is
    // refused although its value is a plain whole number.
    QTest::newRow("2e3") << u"2e3"_qs << false << QString() << 0;
    // Twenty digits do not fit an int. The factor is refused as a whole, so no wrapped or cut-off
    // exponent can reach the merging of powers.
    QTest::newRow("huge exponent") << u"x^99999999999999999999"_qs << false << QString() << 0;
}

void TestDisplayRewriter::powerFactors()
{
    QFETCH(QString, factor);
    QFETCH(bool, accepted);
    QFETCH(QString, base);
    QFETCH(int, exponent);
    QString gotBase;
    int gotExponent = 0;
    QCOMPARE(parsePowerFactor(factor, &gotBase, &gotExponent), accepted);
    if (accepted) {
        QCOMPARE(gotBase, base);
        QCOMPARE(gotExponent, exponent);
    }
}

void TestDisplayRewriter::continuedFractions_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("found");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    // The first partial quotient is 0 with rest 1/6, and the inverse of the rest is 6. The
    // convergents are 0/1 and then 1/6, where the search can stop.
    QTest::newRow("1/6") << 1.0 / 6.0 << true << qint64(1) << qint64(6);
    QTest::newRow("2.5") << 2.5 << true << qint64(5) << qint64(2);
    // The numerator carries the sign and the denominator stays positive, so a caller can print the
    // pair without sorting out signs.
    QTest::newRow("-2/3") << -2.0 / 3.0 << true << qint64(-2) << qint64(3);
    QTest::newRow("whole") << 7.0 << true << qint64(7) << qint64(1);
    // The partial quotients are 3, 7 and 16. They give 3/1, then 22/7, then (16·22 + 3)/(16·7 + 1)
    // = 355/113.
    QTest::newRow("355/113") << 355.0 / 113.0 << true << qint64(355) << qint64(113);
    // Extreme values: no partial quotient outside the 64-bit range is cast.
    QTest::newRow("9.3e18") << 9.3e18 << false << qint64(0) << qint64(0);
    // The second partial quotient lies beyond the 64-bit range (1e19, 9.3e18)
    // or the denominator bound (5e18): the first convergent 0/1 stands.
    QTest::newRow("1e-19") << 1e-19 << true << qint64(0) << qint64(1);
    QTest::newRow("1/9.3e18") << 1.0 / 9.3e18 << true << qint64(0) << qint64(1);
    QTest::newRow("1/5e18") << 1.0 / 5e18 << true << qint64(0) << qint64(1);
    QTest::newRow("1e300") << 1e300 << false << qint64(0) << qint64(0);
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << qint64(0) << qint64(0);
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << false << qint64(0) << qint64(0);
}

void TestDisplayRewriter::continuedFractions()
{
    QFETCH(double, value);
    QFETCH(bool, found);
    qint64 h = 0, k = 0;
    QCOMPARE(continuedFraction(value, &h, &k), found);
    if (found) {
        // QTEST fetches the expected value by column name and compares it. It is reached only when
        // a fraction was found, since the outputs carry no meaning otherwise.
        QTEST(h, "numerator");
        QTEST(k, "denominator");
    }
}

void TestDisplayRewriter::stripTrivialFactorsExamples_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("x*1") << u"x*1"_qs << u"x"_qs;
    QTest::newRow("1 × y") << u"1 \u00D7 y"_qs << u"y"_qs;
    QTest::newRow("z/1.0") << u"z/1.0"_qs << u"z"_qs;
    QTest::newRow("((a))") << u"((a))"_qs << u"a"_qs;
    // A quotient in front of a product can lose its parentheses, because reading from left to
    // right gives the same value. In the next row they stay: without them only b would be
    // multiplied by c.
    QTest::newRow("(a/b)*c") << u"(a/b)*c"_qs << u"a/b*c"_qs;
    QTest::newRow("(a+b)*c") << u"(a+b)*c"_qs << u"(a+b)*c"_qs;
    QTest::newRow("(-a)*c") << u"(-a)*c"_qs << u"(-a)*c"_qs;
}

void TestDisplayRewriter::stripTrivialFactorsExamples()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(stripTrivialFactors(input), expected);
}

void TestDisplayRewriter::displayExamples_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("simplifying");
    QTest::addColumn<QString>("expected");
    // Fills the middle column with false, so these rows take the path that only respaces and
    // prettifies. The rows with true are written out at the end of the table.
    auto plain = [](const char *name, const QString &in, const QString &out) {
        QTest::newRow(name) << in << false << out;
    };
    plain("empty", QString(), QString());
    plain("2*x+3", u"2*x+3"_qs, u"2 \u00B7 x + 3"_qs);
    plain("x-y", u"x-y"_qs, u"x \u2212 y"_qs);
    plain("-x", u"-x"_qs, u"\u2212x"_qs);
    // Between two numbers the product sign is "×", while beside a name it is "·" as in the first
    // row. The whole exponent becomes a superscript.
    plain("2*10^3", u"2*10^3"_qs, u"2 \u00D7 10\u00B3"_qs);
    plain("3+i", u"3+i"_qs, u"3+i"_qs);
    // A real part with an imaginary part is shown as one complex number: no blanks around the
    // sign, and no product sign before i. In "a*i" below the factor is a name, so the product
    // stays visible.
    plain("3-2*i", u"3-2*i"_qs, u"3\u22122i"_qs);
    plain("2*i", u"2*i"_qs, u"2i"_qs);
    plain("a*i", u"a*i"_qs, u"a \u00B7 i"_qs);
    plain("5 [m]", u"5 [m]"_qs, u"5"_qs + nbsp + u"[m]"_qs);
    plain("30 [°]", u"30 [\u00B0]"_qs, u"30\u00B0"_qs);
    // A unit standing alone is shown with the value 1 in front. On the left of an assignment, as
    // in the next row, the unit is the name being defined and must not get that 1.
    plain("[m]", u"[m]"_qs, u"1"_qs + nbsp + u"[m]"_qs);
    plain("[u]=3 [m]", u"[u]=3 [m]"_qs, u"[u] = 3"_qs + nbsp + u"[m]"_qs);
    plain("metre", u"metre"_qs, u"1"_qs + nbsp + u"[m]"_qs);
    plain("metre + foot", u"metre + foot"_qs,
          u"1"_qs + nbsp + u"[m] + 1"_qs + nbsp + u"[ft]"_qs);
    // The parentheses keep the polar number together. Without them the display could be read as 2
    // at the angle 30 + 1.
    plain("polar term", u"2\u222030+1"_qs, u"(2 \u2220 30) + 1"_qs);
    plain("comment", u"x+1 ? my note"_qs, u"x + 1 ? my note"_qs);
    plain("empty comment", u"x ?"_qs, u"x ?"_qs);
    // Lists go through a different spacing: the sign of −3 stays ASCII and gets a blank behind it,
    // unlike "−x" above. The contents are not folded either.
    plain("list", u"{1*2;-3}"_qs, u"{1 \u00D7 2; - 3}"_qs);
    // In a list an exponent stays part of its number or power, as outside one;
    // a difference after a mantissa and a hexadecimal "E" stay differences.
    plain("list of exponents", u"{2.5E-3;4E-9}"_qs, u"{2.5E-3; 4E-9}"_qs);
    plain("list exponent plus", u"{2.5E+3;4}"_qs, u"{2.5E+3; 4}"_qs);
    // U+2212 inside an exponent is turned into an ASCII minus, so the number is still one that can
    // be read back as a number.
    plain("list exponent minus sign", u"{1E\u221230}"_qs, u"{1E-30}"_qs);
    plain("list power of ten", u"{1.5*10^(-3);2}"_qs, u"{1.5 \u00D7 10^(-3); 2}"_qs);
    plain("list negative power", u"{2^-1}"_qs, u"{2^-1}"_qs);
    plain("list difference after exponent", u"{1E-3-2}"_qs, u"{1E-3 - 2}"_qs);
    plain("list hexadecimal minus", u"{0x1E-3}"_qs, u"{0x1E - 3}"_qs);
    plain("list name minus", u"{a2e-3}"_qs, u"{a2e - 3}"_qs);
    plain("list exponent before unit", u"{2.5E-3 [m]}"_qs, u"{2.5E-3"_qs + nbsp + u"[m]}"_qs);
    plain("plain never simplifies", u"x+x"_qs, u"x + x"_qs);
    // The simplified text drops the comment, while the plain text above keeps it. Even "x ?" with
    // nothing after the mark is kept there.
    QTest::newRow("simplifying drops comment") << u"x+1 ? my note"_qs << true << u"x + 1"_qs;
    QTest::newRow("simplifying x+x") << u"x+x"_qs << true << u"2 \u00B7 x"_qs;
    // Two equal units are not added up to 2 [m]. The simplified text of a unit expression is the
    // same as its plain text.
    QTest::newRow("simplifying units untouched") << u"metre + metre"_qs << true
                                                 << u"1"_qs + nbsp + u"[m] + 1"_qs + nbsp + u"[m]"_qs;
}

void TestDisplayRewriter::displayExamples()
{
    QFETCH(QString, input);
    QFETCH(bool, simplifying);
    QFETCH(QString, expected);
    const QString result = simplifying ? Evaluator::simplifyExpressionForDisplayAlternative(input, nullptr, settingsNow())
                                       : Evaluator::simplifyExpressionForDisplay(input, nullptr, settingsNow());
    QCOMPARE(result, expected);
}

// The rows pair each number style with a different stored radix character, including '\0' for
// automatic and '*' for both. A scan that restored a default instead of the former value would
// fail at least one of them.
void TestDisplayRewriter::settingsRestoredAfterScan_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<char>("radix");
    QTest::newRow("comma style, comma radix") << int(Settings::PlainComma) << ',';
    QTest::newRow("grouped style, dot radix") << int(Settings::SpaceDotGroupedFraction) << '.';
    QTest::newRow("automatic radix") << int(Settings::DotComma) << '\0';
    QTest::newRow("style 1, both") << int(Settings::PlainDot) << '*';
}

void TestDisplayRewriter::settingsRestoredAfterScan()
{
    QFETCH(int, style);
    QFETCH(char, radix);
    Settings *settings = Settings::instance();
    // Style and radix live in the one shared Settings object, so this slot saves what it found
    // before a row changes them and puts it back at the end. The slots that follow would otherwise
    // run under the style of the last row.
    const int oldStyle = settings->numberFormatStyle;
    // The stored character is saved, not the one in effect. With an automatic radix the stored
    // value is '\0', and writing back a resolved '.' or ',' would turn automatic into a fixed
    // choice.
    const char oldRadix = Settings::storedRadixCharacter();
    settings->numberFormatStyle = style;
    Settings::setRadixCharacter(radix);

    // The scan itself reads a comma as a radix point and strips no groups.
    const TokenList tokens = tokenizeForDisplay(u"1,5*2"_qs, settingsNow());
    QVERIFY(tokens.valid);
    // at(0) below needs at least one token; reading it from an empty list would be out of range.
    QVERIFY(!tokens.isEmpty());
    QCOMPARE(tokens.at(0).text, u"1.5"_qs);
    QCOMPARE(settings->numberFormatStyle, style);
    QCOMPARE(Settings::storedRadixCharacter(), radix);

    // The two display entries are called after the bare scan because each runs its own path. This
    // input has like terms and a comment, the next one a unit and a comma radix. The results are
    // ignored; what counts is that both settings are unchanged afterwards.
    Evaluator::simplifyExpressionForDisplayAlternative(u"2*x+3*x ? note"_qs, nullptr, settingsNow());
    Evaluator::simplifyExpressionForDisplay(u"5 [m] + 1,5"_qs, nullptr, settingsNow());
    QCOMPARE(settings->numberFormatStyle, style);
    QCOMPARE(Settings::storedRadixCharacter(), radix);

    settings->numberFormatStyle = oldStyle;
    Settings::setRadixCharacter(oldRadix);
}

void TestDisplayRewriter::unitKeysKeepCase()
{
    // Megametre and millimetre are different units and must not combine.
    QVERIFY(likeTermKey(u"[Mm]"_qs, settingsNow()) != likeTermKey(u"[mm]"_qs, settingsNow()));
    QCOMPARE(likeTermKey(u"[ mm ]"_qs, settingsNow()), likeTermKey(u"[mm]"_qs, settingsNow()));
    // The same rule one level up: with different keys the coefficients 2 and 3 stay apart. Adding
    // them would be wrong by a factor of 10^9.
    QCOMPARE(sum(u"2\u00B7[Mm] + 3\u00B7[mm]"_qs), u"2\u00B7[Mm]+3\u00B7[mm]"_qs);
    QCOMPARE(sum(u"2\u00B7[mm] + 3\u00B7[mm]"_qs), u"5\u00B7[mm]"_qs);
}

// "°" is rewritten as "deg" once it stands beside other factors, but a lone "°" is kept as the
// sign. In a product the first degree factor also moves to the front.
void TestDisplayRewriter::degreeFactors_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one factor") << u"\u00B0"_qs << u"\u00B0"_qs;
    QTest::newRow("degree moved first") << u"m*\u00B0"_qs << u"deg \u00B7 m"_qs;
    QTest::newRow("degree first") << u"\u00B0\u00B7s"_qs << u"deg \u00B7 s"_qs;
    // Only one factor moves. "°2" is rewritten to "deg2" but keeps its place at the end.
    QTest::newRow("two degree factors") << u"m*deg*\u00B02"_qs << u"deg \u00B7 m \u00B7 deg2"_qs;
    // In a quotient the order matters, so nothing is moved. The sign is rewritten and the blanks
    // around the slash go.
    QTest::newRow("quotient rewritten") << u"m / \u00B0"_qs << u"m/deg"_qs;
    QTest::newRow("quotient deg kept") << u"m/deg"_qs << u"m/deg"_qs;
    // "deg" must be the whole name of the factor. "degC" merely begins with it, and the text comes
    // back with its "*" intact.
    QTest::newRow("degC is no degree") << u"degC*m"_qs << u"degC*m"_qs;
    QTest::newRow("no degree") << u"m*s"_qs << u"m*s"_qs;
}

void TestDisplayRewriter::degreeFactors()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(normalizeDegreeFactors(input), expected);
}

// Parentheses may go when the group is multiplied and holds nothing that binds more loosely than a
// product. A sum, a sign or a comparison inside keeps them.
void TestDisplayRewriter::multipliedGroups_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("leading group") << u"(a/b)*c"_qs << true << u"a/b*c"_qs;
    QTest::newRow("leading group, dot") << u" (a^2) \u00B7 c"_qs << true << u"a^2 \u00B7 c"_qs;
    QTest::newRow("trailing group") << u"c\u00D7(a/b)"_qs << true << u"c\u00D7a/b"_qs;
    QTest::newRow("sum inside") << u"(a+b)*c"_qs << false << u"(a+b)*c"_qs;
    QTest::newRow("sign inside") << u"(-a)*c"_qs << false << u"(-a)*c"_qs;
    QTest::newRow("comparison inside") << u"c*(a<b)"_qs << false << u"c*(a<b)"_qs;
    // The leading group is followed by a division, not a multiplication, so it is left alone even
    // though removing the parentheses around a single name would do no harm.
    QTest::newRow("group divides") << u"(a)/c"_qs << false << u"(a)/c"_qs;
    QTest::newRow("short") << u"()"_qs << false << u"()"_qs;
}

void TestDisplayRewriter::multipliedGroups()
{
    QFETCH(QString, input);
    QFETCH(bool, changed);
    QFETCH(QString, expected);
    // unwrapMultipliedGroup() edits its argument in place, so the row's input is copied first.
    // Comparing the text for refused rows too makes sure that a false result leaves it unchanged.
    QString text = input;
    QCOMPARE(unwrapMultipliedGroup(text), changed);
    QCOMPARE(text, expected);
}

// The index counts tokens, not characters, and names the operator whose two sides are judged. In
// "2*10^3" the tokens are 2, *, 10, ^, 3, so 1 is the "*".
void TestDisplayRewriter::numericNeighbours_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("2*10^3") << u"2*10^3"_qs << 1 << true << true;
    QTest::newRow("x*2") << u"x*2"_qs << 1 << false << true;
    QTest::newRow("2*x") << u"2*x"_qs << 1 << true << false;
    // The tokens are sin, (, 2, ), * and 3, which puts the operator at 4. The bracket before it
    // closes a call, so the left side is no number even though its content is one; in the next row
    // the same "(2)" without a name counts.
    QTest::newRow("call*3") << u"sin(2)*3"_qs << 4 << false << true;
    QTest::newRow("(2)*(-3)") << u"(2)*(-3)"_qs << 3 << true << true;
    QTest::newRow("2^3*4") << u"2^3*4"_qs << 3 << true << true;
    // A power is judged by its base as well. Looking only at the token beside the operator would
    // find the 3 and take x^3 for a number.
    QTest::newRow("x^3*4") << u"x^3*4"_qs << 3 << false << true;
    QTest::newRow("5!*2%") << u"5!*2%"_qs << 2 << false << true; // "5" ends an operand before "!"
    QTest::newRow("2*x^2") << u"2*x^2"_qs << 1 << true << false;
    // There are three tokens, so index 3 is one past the end. Both functions must answer false
    // there rather than read beyond the list.
    QTest::newRow("out of range") << u"2*3"_qs << 3 << false << false;
}

void TestDisplayRewriter::numericNeighbours()
{
    QFETCH(QString, input);
    QFETCH(int, index);
    const TokenList tokens = tokenizeForDisplay(input, settingsNow());
    QVERIFY(tokens.valid);
    QTEST(isNumericOperandBefore(tokens, index), "before");
    QTEST(isNumericOperandAfter(tokens, index), "after");
}

void TestDisplayRewriter::extremeCoefficients_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Products of plain numbers fold in double arithmetic; whole results past
    // the 64-bit range are written in 'g' form (values from Python floats).
    QTest::newRow("9.3e18 product") << u"x\u00B79300000000\u00B71000000000"_qs << u"x\u00B79.3e+18"_qs;
    // The exact product is 9223372027889248502. Doubles just below 2^63 are 1024 apart, so the
    // nearest one ends in 248256, and it still fits a 64-bit integer and is written in full.
    QTest::newRow("just below 2^63") << u"x\u00B73037000499\u00B73037000498"_qs
                                     << u"x\u00B79223372027889248256"_qs;
    // Twenty distinct 15-digit factors (equal ones would become a power).
    QString huge = u"x"_qs;
    // Twenty factors of almost 1e15 multiply to almost 1e300. That is inside the range of a double
    // but far outside that of a 64-bit integer.
    for (int i = 0; i < 20; ++i)
        huge += u"\u00B7"_qs + QString::number(999999999999999LL - i);
    QTest::newRow("1e300 product") << huge << u"x\u00B79.9999999999979e+299"_qs;
    QString hugeNegative = u"-1\u00B7"_qs + huge;
    QTest::newRow("-1e300 product") << hugeNegative << u"-x\u00B79.9999999999979e+299"_qs;
    QTest::newRow("coefficient above 2^63") << u"999999999999999/x\u00B7999999999999999"_qs
                                            << u"9.99999999999998e+29/x"_qs;
    QTest::newRow("negative huge") << u"-1\u00B7x\u00B7999999999999999\u00B7999999999999998"_qs
                                   << u"-x\u00B79.99999999999997e+29"_qs;
    // The coefficient is 1e-28. For values as small as 1e-19 continuedFraction() already settles
    // on 0/1, and the term is likewise written with the coefficient 0.
    QTest::newRow("tiny coefficient") << u"x/100000000000000/100000000000000"_qs << u"0*x"_qs;
    // A single zero divisor leaves the text as it is. With a second divisor, as in the next row,
    // the coefficient is computed in double arithmetic and 1/0/2 comes out infinite.
    QTest::newRow("division by zero") << u"x/0"_qs << u"x/0"_qs;
    QTest::newRow("infinite coefficient") << u"x/0/2"_qs << u"inf*x"_qs;
    // Past the largest double nothing is folded: the text stays as written.
    QTest::newRow("power past a double") << u"9^999/2"_qs << u"9^999/2"_qs;
    QTest::newRow("power past a double beside x") << u"x*9^999"_qs << u"x*9^999"_qs;
    // The base is almost 1e9, so the power is about 1e360, while the largest double is about
    // 1.8e308.
    QTest::newRow("digit powers past a double") << u"999999999^40/3"_qs << u"999999999^40/3"_qs;
    // One factor here and twenty more from the loop make 21, a product of about 1e315. That is one
    // factor more than in the 1e300 row above, just enough to leave the range of a double.
    QString pastDouble = QString::number(999999999999999LL);
    for (int i = 1; i < 21; ++i)
        pastDouble += u"*"_qs + QString::number(999999999999999LL - i);
    QTest::newRow("digit product past a double") << pastDouble << pastDouble;
    QTest::newRow("digit quotient past a double") << pastDouble + u"/7"_qs << pastDouble + u"/7"_qs;
    QTest::newRow("nan coefficient") << u"0/0\u00B7x"_qs << u"nan*x"_qs;
}

void TestDisplayRewriter::extremeCoefficients()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(sum(input), expected);
    // The display entries reach the same folding; they must give a text.
    QVERIFY(!Evaluator::simplifyExpressionForDisplayAlternative(input, nullptr, settingsNow()).isEmpty());
}

void TestDisplayRewriter::textShapes_data()
{
    // The shapes: signed decimal "[+-]?digits(.digits)?", unsigned decimal
    // "digits(.digits)?", and a power base (an identifier, an unsigned
    // decimal or a call "name(...)"). Digits are 0 to 9; identifiers are
    // letters (any script, also beyond the 16-bit range), numbers and "_",
    // not starting with a number. One final line feed is allowed.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("signedDecimal");
    QTest::addColumn<bool>("unsignedDecimal");
    QTest::addColumn<bool>("powerBase");
    // The flags stand in the order signed decimal, unsigned decimal, power base. An unsigned
    // decimal passes all three shapes, while an explicit sign leaves just the first.
    auto row = [](const char *name, const QString &text, bool s, bool u, bool p) {
        QTest::newRow(name) << text << s << u << p;
    };
    row("integer", u"42"_qs, true, true, true);
    row("fraction", u"3.25"_qs, true, true, true);
    row("plus sign", u"+7"_qs, true, false, false);
    row("minus sign", u"-0.5"_qs, true, false, false);
    // The shape functions know the ASCII signs only. A text with U+2212 has to be converted before
    // it is passed to them.
    row("typographic minus", u"\u22125"_qs, false, false, false);
    row("empty", QString(), false, false, false);
    row("sign only", u"-"_qs, false, false, false);
    row("point without fraction", u"3."_qs, false, false, false);
    row("point first", u".5"_qs, false, false, false);
    row("two points", u"1.2.3"_qs, false, false, false);
    row("comma", u"1,5"_qs, false, false, false);
    row("final line feed", u"12\n"_qs, true, true, true);
    row("two line feeds", u"12\n\n"_qs, false, false, false);
    row("leading space", u" 12"_qs, false, false, false);
    row("Arabic-Indic digit", u"\u0663"_qs, false, false, false);
    row("identifier", u"x_1"_qs, false, false, true);
    row("underscore first", u"_a"_qs, false, false, true);
    row("Greek letter", u"\u03B1"_qs, false, false, true);
    // This letter takes two 16-bit units, so identifiers must be read by code point. Checked unit
    // by unit it would look like two halves that are no letters, as the lone surrogate in the last
    // row is.
    row("math italic x", u"\U0001D465"_qs, false, false, true);
    row("letter and other-script digit", u"x\u0663"_qs, false, false, true);
    row("digit first", u"2x"_qs, false, false, false);
    row("call", u"f(x+1)"_qs, false, false, true);
    row("call with nested", u"sin(f(x))"_qs, false, false, true);
    // The text starts with a name and "(" and ends with ")", but the first parenthesis closes
    // before the plus. Looking at the two ends alone would take this sum for one call and turn it
    // into the base of a power.
    row("call not closed at end", u"f(x)+g(y)"_qs, false, false, false);
    row("call without name", u"(x)"_qs, false, false, false);
    row("call with numeric name", u"2(x)"_qs, false, false, false);
    row("call with name and line feed", u"f\n(x)"_qs, false, false, true);
    row("lone surrogate", QString(QChar(0xD835)), false, false, false);
}

void TestDisplayRewriter::textShapes()
{
    QFETCH(QString, text);
    QFETCH(bool, signedDecimal);
    QFETCH(bool, unsignedDecimal);
    QFETCH(bool, powerBase);
    QCOMPARE(isSignedDecimalText(text), signedDecimal);
    QCOMPARE(isUnsignedDecimalText(text), unsignedDecimal);
    QCOMPARE(isPowerBase(text), powerBase);
}

// The rules with a short way through, each on inputs that take it and on
// inputs that must not; every text follows the rule by hand.
// - Sums: all terms plain decimals of at most 15 digits fold at once; any
//   other term keeps the sum on the like-term path.
// - Terms: one without a multiplication or division sign has no factor to
//   merge, cancel or drop and comes back as it is.
// - Like-term keys: no blanks, unit names in brackets trimmed; a term without
//   blanks or brackets is its own key.
enum class TextRule { Sum, Term, Key };

void TestDisplayRewriter::shortPaths_data()
{
    // The rule travels as an int and is cast back in shortPaths() to choose the function that gets
    // the input.
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, TextRule rule, const QString &in, const QString &out) {
        QTest::newRow(name) << int(rule) << in << out;
    };
    row("sum 1+2", TextRule::Sum, u"1+2"_qs, u"3"_qs);
    row("sum to a negative", TextRule::Sum, u"2 + 3 - 10"_qs, u"-5"_qs);
    row("sum to zero", TextRule::Sum, u"1 + 2 - 3"_qs, u"0"_qs);
    row("sum of decimals", TextRule::Sum, u"1.5+2.25"_qs, u"3.75"_qs);
    row("sum in binary rounding", TextRule::Sum, u"0.1+0.2"_qs, u"0.3"_qs);
    row("sum with leading sign", TextRule::Sum, u"-2 + 5"_qs, u"3"_qs);
    row("sum with minus sign", TextRule::Sum, u"1 \u2212 4"_qs, u"-3"_qs);
    // The terms are simplified before the sum is judged: 2*3 becomes 6, which is a plain decimal,
    // so 6 + 1 can still fold to 7.
    row("sum after a product", TextRule::Sum, u"2*3 + 1"_qs, u"7"_qs);
    row("sum in exponent form", TextRule::Sum, u"1e5 + 1"_qs, u"1e5+1"_qs);
    // Sixteen digits exceed what fifteen significant digits can write back without loss. The sum
    // stays as text instead of showing a rounded number.
    row("sum of 16 digits", TextRule::Sum, u"1234567890123456 + 1"_qs, u"1234567890123456+1"_qs);
    row("sum with name last", TextRule::Sum, u"x + 1"_qs, u"x+1"_qs);
    row("sum with number first", TextRule::Sum, u"1 + x"_qs, u"x+1"_qs);
    row("sum of 16-digit quotients", TextRule::Sum, u"1/3 + 1/7"_qs, u"0.333333333333333+0.142857142857143"_qs);
    row("sum with percent", TextRule::Sum, u"5% + 1"_qs, u"5%+1"_qs);
    row("sum of calls", TextRule::Sum, u"sin(0.5) + cos(0.5)"_qs, u"sin(0.5)+cos(0.5)"_qs);
    row("term call", TextRule::Term, u"sin(x)"_qs, u"sin(x)"_qs);
    row("term power", TextRule::Term, u"x^2"_qs, u"x^2"_qs);
    row("term minus one", TextRule::Term, u"-1"_qs, u"-1"_qs);
    row("term one", TextRule::Term, u"1"_qs, u"1"_qs);
    row("term group", TextRule::Term, u"(a+b)"_qs, u"(a+b)"_qs);
    // The blanks around x survive because a term without a product or quotient sign is returned as
    // it came, without trimming. "x*1" below does go through the steps.
    row("term blanks kept", TextRule::Term, u" x "_qs, u" x "_qs);
    row("term times one", TextRule::Term, u"x*1"_qs, u"x"_qs);
    row("term minus one times", TextRule::Term, u"-1*x"_qs, u"-x"_qs);
    row("term over one", TextRule::Term, u"x\u00F71"_qs, u"x"_qs);
    // U+29F8 counts as a division sign too, and the divisor (-1) leaves its sign in front.
    row("term over minus one", TextRule::Term, u"x\u29F8(-1)"_qs, u"-x"_qs);
    row("term by a dot", TextRule::Term, u"x\u00B7x"_qs, u"x^2"_qs);
    row("key call", TextRule::Key, u"sin(0.5)"_qs, u"sin(0.5)"_qs);
    row("key long number", TextRule::Key, u"0.333333333333333"_qs, u"0.333333333333333"_qs);
    row("key product", TextRule::Key, u"x*y^2"_qs, u"x*y^2"_qs);
    row("key unbalanced", TextRule::Key, u"sin(x"_qs, u"sin(x"_qs);
    row("key blanks", TextRule::Key, u"x * y"_qs, u"x*y"_qs);
    row("key tab", TextRule::Key, u"x\t*y"_qs, u"x*y"_qs);
    row("key unit in brackets", TextRule::Key, u"[ mm ]"_qs, u"[mm]"_qs);
    row("key middle dot", TextRule::Key, u"2\u00B7x"_qs, u"2\u00B7x"_qs);
    // A no-break space is no blank for the key. Dropping it would join x and y into the name "xy".
    row("key no-break space kept", TextRule::Key, u"x\u00A0y"_qs, u"x\u00A0y"_qs);
}

void TestDisplayRewriter::shortPaths()
{
    QFETCH(int, rule);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    switch (TextRule(rule)) {
    case TextRule::Sum:
        QCOMPARE(sum(input), expected);
        break;
    case TextRule::Term:
        QCOMPARE(simplifyTerm(input, settingsNow()), expected);
        break;
    case TextRule::Key:
        QCOMPARE(likeTermKey(input, settingsNow()), expected);
        break;
    }
}

// Both display texts made at once are the texts of the two single calls.
void TestDisplayRewriter::bothForms_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("simplified");
    QTest::newRow("number sum") << u"1+2"_qs << u"1 + 2"_qs << u"3"_qs;
    // The fold gives "-5" with an ASCII sign. The simplified text still passes the display steps
    // afterwards, which turn it into U+2212.
    QTest::newRow("negative sum") << u"2 + 3 - 10"_qs << u"2 + 3 \u2212 10"_qs << u"\u22125"_qs;
    QTest::newRow("decimal sum") << u"1.5+2.25"_qs << u"1.5 + 2.25"_qs << u"3.75"_qs;
    QTest::newRow("number") << u"7"_qs << u"7"_qs << u"7"_qs;
    QTest::newRow("negative number") << u"-5"_qs << u"\u22125"_qs << u"\u22125"_qs;
    QTest::newRow("decimal number") << u"3.75"_qs << u"3.75"_qs << u"3.75"_qs;
    QTest::newRow("call") << u"sqrt(2)"_qs << u"sqrt(2)"_qs << u"sqrt(2)"_qs;
    QTest::newRow("two calls") << u"sin(0.5)+cos(0.5)"_qs << u"sin(0.5) + cos(0.5)"_qs
                               << u"sin(0.5) + cos(0.5)"_qs;
    QTest::newRow("product and number") << u"2*3+1"_qs << u"2 \u00D7 3 + 1"_qs << u"7"_qs;
    // The display scan writes the exponent marker as "E".
    QTest::newRow("exponent form") << u"1e5+1"_qs << u"1E5 + 1"_qs << u"1E5 + 1"_qs;
    QTest::newRow("like terms") << u"x+x"_qs << u"x + x"_qs << u"2 \u00B7 x"_qs;
    QTest::newRow("comment") << u"x+1 ? my note"_qs << u"x + 1 ? my note"_qs << u"x + 1"_qs;
    QTest::newRow("units") << u"5 [km] + 3 [mi]"_qs << u"5"_qs + nbsp + u"[km] + 3"_qs + nbsp + u"[mi]"_qs
                           << u"5"_qs + nbsp + u"[km] + 3"_qs + nbsp + u"[mi]"_qs;
    QTest::newRow("list") << u"{1*2;-3}"_qs << u"{1 \u00D7 2; - 3}"_qs << u"{1 \u00D7 2; - 3}"_qs;
    QTest::newRow("sum with blanks around") << u" 12 + 3.5 - 4 "_qs << u"12 + 3.5 \u2212 4"_qs << u"11.5"_qs;
    QTest::newRow("sum with leading zeros") << u"007+1"_qs << u"007 + 1"_qs << u"8"_qs;
    QTest::newRow("sum to one") << u"0.5+0.5"_qs << u"0.5 + 0.5"_qs << u"1"_qs;
    QTest::newRow("sum to minus one") << u"1-2"_qs << u"1 \u2212 2"_qs << u"\u22121"_qs;
    // The sum is 1999999999999998 + 9 = 2000000000000007, which a double holds exactly. It is
    // written as a whole number with all 16 digits; fifteen significant digits would lose the 7.
    QTest::newRow("sum beyond 2^53") << u"999999999999999+999999999999999+9"_qs
                                     << u"999999999999999 + 999999999999999 + 9"_qs << u"2000000000000007"_qs;
    QTest::newRow("sum of quotients") << u"1/3 + 1/7"_qs << u"1 / 3 + 1 / 7"_qs
                                      << u"0.333333333333333 + 0.142857142857143"_qs;
    QTest::newRow("sum with comment") << u"1+2 ? two"_qs << u"1 + 2 ? two"_qs << u"3"_qs;
    // "÷" is not cut as a quotient: the term stays, the numbers go last.
    QTest::newRow("signs as shown") << u"3\u00D74\u22125\u00F76"_qs << u"3 \u00D7 4 \u2212 5 / 6"_qs
                                    << u"\u22125 / 6 + 12"_qs;
}

void TestDisplayRewriter::bothForms()
{
    QFETCH(QString, input);
    QFETCH(QString, plain);
    QFETCH(QString, simplified);
    // The same context goes to each call, so a difference between the texts can only come from the
    // path taken, not from settings read at different moments.
    const EvalContext context = settingsNow();
    const DisplayRewrites both = rewriteBothForDisplay(input, nullptr, context);
    QCOMPARE(both.plain, plain);
    QCOMPARE(both.simplified, simplified);
    QCOMPARE(Evaluator::simplifyExpressionForDisplay(input, nullptr, context), plain);
    QCOMPARE(Evaluator::simplifyExpressionForDisplayAlternative(input, nullptr, context), simplified);
    // Within a line: the expression line asks for the plain text first, then
    // the simplified-expression line for both.
    const LineMemoScope line;
    QCOMPARE(Evaluator::simplifyExpressionForDisplay(input, nullptr, context), plain);
    // The plain text has already been made in this scope, so this call may find work to reuse. It
    // must still deliver both texts exactly as the call outside the scope did.
    const DisplayRewrites shared = rewriteBothForDisplay(input, nullptr, context);
    QCOMPARE(shared.plain, plain);
    QCOMPARE(shared.simplified, simplified);
}

// Calls of trigonometric and angle functions: a whole word (word characters
// being ASCII letters, digits and "_"), any letter case, ASCII blanks before
// the "(". Each row is also read by the equivalent regular expression.
void TestDisplayRewriter::trigCalls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("call");
    QTest::newRow("sin") << u"sin(x)"_qs << true;
    QTest::newRow("upper case, blank") << u"SIN (x)"_qs << true;
    QTest::newRow("tab") << u"cos\t(x)"_qs << true;
    QTest::newRow("arctan2") << u"arctan2(1;2)"_qs << true;
    QTest::newRow("after an operator") << u"x*sin(x)"_qs << true;
    QTest::newRow("radians") << u"radians(30)"_qs << true;
    QTest::newRow("Degrees") << u"Degrees(1)"_qs << true;
    // "sinh" begins with a listed name but goes on with a letter, so it is no match. The search
    // has to continue behind it to find "cis(".
    QTest::newRow("second name") << u"sinh(x) + cis(1)"_qs << true;
    QTest::newRow("asin") << u"asin(x)"_qs << false;
    QTest::newRow("sinh") << u"sinh(x)"_qs << false;
    QTest::newRow("after a digit") << u"2sin(x)"_qs << false;
    QTest::newRow("after _") << u"_cos(x)"_qs << false;
    QTest::newRow("no parenthesis") << u"sin x"_qs << false;
    QTest::newRow("name alone") << u"tan"_qs << false;
    QTest::newRow("no-break space") << u"sin\u00A0(x)"_qs << false;
    // "é" is not a word character under the ASCII rule, so a word begins at the "s" and the call
    // counts.
    QTest::newRow("after a non-ASCII letter") << u"\u00E9sin(x)"_qs << true;
    // The long s equals "s" when case is ignored, yet it is no ASCII word character. At the start
    // of the text there is no word boundary before it, so nothing matches; behind an "x", as in
    // the next row, there is one.
    QTest::newRow("long s first") << u"\u017Fin(x)"_qs << false;
    QTest::newRow("long s after a letter") << u"x\u017Fin(x)"_qs << true;
}

void TestDisplayRewriter::trigCalls()
{
    QFETCH(QString, text);
    QFETCH(bool, call);
    // Without the Unicode properties option "\b" and "\s" follow the ASCII classes, which the
    // table relies on. The order of "arctan" and "arctan2" does not matter: on "arctan2(" the
    // shorter name fails at the 2, and the match goes on to the longer one.
    const QRegularExpression pattern(
        u"\\b(?:sin|cos|tan|cot|sec|csc|cis|arcsin|arccos|arctan|arctan2|radians|degrees|gradians)\\s*\\("_qs,
        QRegularExpression::CaseInsensitiveOption);
    // The first compare checks the table against the pattern, the second checks the hand-written
    // search. If a new row fails here, its expected value is wrong, not the search.
    QCOMPARE(pattern.match(text).hasMatch(), call);
    QCOMPARE(containsTrigFunctionCall(text), call);
}

// The hand-written passes over factors and terms, and the texts that take a
// short path (a plain factor folds without a scan, a factor without a
// separator is not cut) beside texts that must not.
enum class HandPass { Fold, Strip, Term, Coefficient, Constants, Product, Key };

void TestDisplayRewriter::handPasses_data()
{
    QTest::addColumn<int>("pass");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, HandPass pass, const QString &in, const QString &out) {
        QTest::newRow(name) << int(pass) << in << out;
    };
    // Folding a factor: "no" when it is no sum of plain numbers.
    row("fold digits", HandPass::Fold, u"7"_qs, u"7"_qs);
    row("fold leading zeros", HandPass::Fold, u"007"_qs, u"7"_qs);
    row("fold zero", HandPass::Fold, u"0"_qs, u"0"_qs);
    row("fold zeros", HandPass::Fold, u"000"_qs, u"0"_qs);
    row("fold in parentheses", HandPass::Fold, u"(12)"_qs, u"12"_qs);
    row("fold blanks", HandPass::Fold, u" 4 "_qs, u"4"_qs);
    row("fold 15 digits", HandPass::Fold, u"123456789012345"_qs, u"123456789012345"_qs);
    // Fifteen digits is the limit, as the row above shows. One more and the factor is refused,
    // since its value could not be written back with fifteen significant digits.
    row("fold 16 digits", HandPass::Fold, u"1234567890123456"_qs, u"no"_qs);
    row("fold name", HandPass::Fold, u"x"_qs, u"no"_qs);
    row("fold name with digit", HandPass::Fold, u"x2"_qs, u"no"_qs);
    row("fold sum", HandPass::Fold, u"2+3"_qs, u"5"_qs);
    row("fold decimal", HandPass::Fold, u"1.50"_qs, u"1.5"_qs);
    row("fold difference in parentheses", HandPass::Fold, u"(10 - 2.5)"_qs, u"7.5"_qs);
    // Trivial factors and divisors one.
    row("strip times one", HandPass::Strip, u"x*1"_qs, u"x"_qs);
    row("strip one times", HandPass::Strip, u"1*x"_qs, u"x"_qs);
    row("strip over one", HandPass::Strip, u"x/1"_qs, u"x"_qs);
    // One is recognised by its value as a decimal, with zeros after the point and blanks around
    // it, and the blanks go with it. "1,0" in the next row counts as well.
    row("strip one with zeros and blanks", HandPass::Strip, u"x * 1.00 "_qs, u"x"_qs);
    row("strip one with comma", HandPass::Strip, u"1,0\u00B7x"_qs, u"x"_qs);
    row("strip before line feed", HandPass::Strip, u"x\u00D71\n"_qs, u"x"_qs);
    row("strip over one with division sign", HandPass::Strip, u"x \u00F7 1"_qs, u"x"_qs);
    row("strip factor then divisor", HandPass::Strip, u"2*x/1*1"_qs, u"2*x"_qs);
    // The 1 must be the whole number, not its beginning. Cutting it from "x*10" or "x*1.5" would
    // leave a broken text or another value.
    row("strip keeps ten", HandPass::Strip, u"x*10"_qs, u"x*10"_qs);
    row("strip keeps eleven", HandPass::Strip, u"x*11"_qs, u"x*11"_qs);
    row("strip keeps one point five", HandPass::Strip, u"x*1.5"_qs, u"x*1.5"_qs);
    row("strip no-break space is no blank", HandPass::Strip, u"x*1\u00A0"_qs, u"x*1\u00A0"_qs);
    row("strip one times one", HandPass::Strip, u"1*1"_qs, u"1"_qs);
    // Together with the next row this fixes the order: ones are cut first, then enclosing
    // parentheses, with no second round. Here the 1 is still inside the group when ones are looked
    // for; below, cutting "1 *" leaves "(a+b)", which then loses its parentheses.
    row("strip inside parentheses", HandPass::Strip, u"(x*1)"_qs, u"x*1"_qs);
    row("strip one times group", HandPass::Strip, u"1 * (a+b)"_qs, u"a+b"_qs);
    // Factor and divisor ones of a term, with their signs.
    row("term over minus one", HandPass::Term, u"x/-1"_qs, u"-x"_qs);
    row("term times minus sign one", HandPass::Term, u"x*(\u22121)"_qs, u"-x"_qs);
    row("term over plus one", HandPass::Term, u"x/(+1)"_qs, u"x"_qs);
    row("term minus one both ends", HandPass::Term, u"-1*x*1"_qs, u"-x"_qs);
    row("term leading minus sign one", HandPass::Term, u"\u22121 * y"_qs, u"-y"_qs);
    // The two ones are dropped one after the other and their signs multiply: 1 × (−1) leaves a
    // single minus in front.
    row("term one then minus one", HandPass::Term, u"x*(1)*(-1)"_qs, u"-x"_qs);
    // "-12" begins with "-1". The number has to be read to its end before it is taken for minus
    // one.
    row("term minus twelve kept", HandPass::Term, u"-12*x"_qs, u"-12*x"_qs);
    row("term sign inside a call", HandPass::Term, u"f(a*a)"_qs, u"f(a*a)"_qs);
    row("term number over number", HandPass::Term, u"1/4"_qs, u"0.25"_qs);
    // A numeric coefficient read from the text: "no" when there is none.
    row("coefficient minus", HandPass::Coefficient, u"-2 * x"_qs, u"-2|x"_qs);
    row("coefficient plus", HandPass::Coefficient, u"+3\u00B7y"_qs, u"3|y"_qs);
    row("coefficient minus sign", HandPass::Coefficient, u"\u22124 \u00D7 z"_qs, u"-4|z"_qs);
    row("coefficient after name", HandPass::Coefficient, u"x*2"_qs, u"no"_qs);
    // Behind the product sign there are only blanks. A coefficient without a rest would leave a
    // term with an empty name, so the split is refused.
    row("coefficient without rest", HandPass::Coefficient, u"2 *   "_qs, u"no"_qs);
    row("coefficient of 16 digits", HandPass::Coefficient, u"-1234567890123456*x"_qs, u"no"_qs);
    // The constants' names as whole words.
    row("constants pi", HandPass::Constants, u"pi"_qs, u"\u03C0"_qs);
    row("constants both", HandPass::Constants, u"2*pi*e"_qs, u"2*\u03C0*\u212F"_qs);
    row("constants in a word", HandPass::Constants, u"pie"_qs, u"pie"_qs);
    row("constants before underscore", HandPass::Constants, u"e_1"_qs, u"e_1"_qs);
    // Here "é" counts as a letter, so "pi" behind it is part of a longer name. This is wider than
    // the ASCII words of the trigonometric calls, where a name after "é" does match.
    row("constants after a letter", HandPass::Constants, u"\u00E9pi"_qs, u"\u00E9pi"_qs);
    row("constants after a digit", HandPass::Constants, u"3e"_qs, u"3e"_qs);
    row("constants in parentheses", HandPass::Constants, u"(e)"_qs, u"(\u212F)"_qs);
    row("constants after a letter beyond the plane", HandPass::Constants, u"\U0001D465e"_qs, u"\U0001D465e"_qs);
    row("constants beside pi sign", HandPass::Constants, u"\u03C0e"_qs, u"\u03C0e"_qs);
    // Products: a text without a product sign is one factor.
    row("product one name", HandPass::Product, u"x"_qs, u"x"_qs);
    // The product sign sits inside the call's parentheses and separates no factors of this term.
    // Cutting there would merge the halves "f(a" and "a)".
    row("product sign in a call", HandPass::Product, u"f(a*a)"_qs, u"f(a*a)"_qs);
    row("product repeated", HandPass::Product, u"a*a"_qs, u"a^2"_qs);
    // Keys: unit names in brackets without blanks.
    row("key unit in brackets after number", HandPass::Key, u"2*[ km ]"_qs, u"2*[km]"_qs);
    row("key unit first", HandPass::Key, u"[ m ] * x"_qs, u"[m]*x"_qs);
}

void TestDisplayRewriter::handPasses()
{
    QFETCH(int, pass);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QString got;
    switch (HandPass(pass)) {
    case HandPass::Fold:
        // The word "no" stands in for a refusal, so a pass with a bool result fits the same text
        // column. The output is not looked at in that case.
        if (!foldNumericSum(input, &got, settingsNow()))
            got = u"no"_qs;
        break;
    case HandPass::Strip:
        got = stripTrivialFactors(input);
        break;
    case HandPass::Term:
        got = simplifyTerm(input, settingsNow());
        break;
    case HandPass::Coefficient: {
        double coefficient = 0;
        QString rest;
        // Coefficient and rest are joined with "|", so one text compare covers both. The
        // coefficient is printed from its value, which is why the row with "+3" expects a plain
        // "3".
        got = splitNumericCoefficient(input, &coefficient, &rest, settingsNow()) ? QString::number(coefficient) + u'|' + rest
                                                                   : u"no"_qs;
        break;
    }
    case HandPass::Constants:
        got = prettifyConstantNames(input);
        break;
    case HandPass::Product:
        got = simplifyProduct(input);
        break;
    case HandPass::Key:
        got = likeTermKey(input, settingsNow());
        break;
    }
    QCOMPARE(got, expected);
}

// Sums of plain decimals read from their text: the spaced display text and
// the sum in double arithmetic written with at most 15 significant digits.
void TestDisplayRewriter::plainNumberSums_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sum");
    QTest::addColumn<QString>("spaced");
    QTest::addColumn<QString>("folded");
    // Accepted rows carry two texts: one that only respaces what was typed, and one that holds the
    // computed sum.
    const auto yes = [](const char *name, const QString &text, const QString &spaced, const QString &folded) {
        QTest::newRow(name) << text << true << spaced << folded;
    };
    const auto no = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << false << QString() << QString();
    };
    yes("1+2", u"1+2"_qs, u"1 + 2"_qs, u"3"_qs);
    // The spaced text has one blank around each sign and U+2212 for the minus, whatever the typed
    // blanks were. The sum is 12 + 3.5 − 4 = 11.5.
    yes("blanks", u"  12 +3.5-  4 "_qs, u"12 + 3.5 \u2212 4"_qs, u"11.5"_qs);
    yes("negative", u"2 - 10"_qs, u"2 \u2212 10"_qs, u"-8"_qs);
    yes("binary rounding", u"0.1+0.2"_qs, u"0.1 + 0.2"_qs, u"0.3"_qs);
    // The spaced text keeps the digits as typed, leading and trailing zeros included. Only the
    // folded text is normalised to 7.5.
    yes("leading zeros kept", u"007+0.50"_qs, u"007 + 0.50"_qs, u"7.5"_qs);
    yes("fifteen digits", u"123456789012345+1"_qs, u"123456789012345 + 1"_qs, u"123456789012346"_qs);
    yes("to zero", u"1.5-1.5"_qs, u"1.5 \u2212 1.5"_qs, u"0"_qs);
    yes("many terms", u"1+2+3+4-5"_qs, u"1 + 2 + 3 + 4 \u2212 5"_qs, u"5"_qs);
    // Whole numbers of up to fifteen digits, decimals beside them.
    yes("fifteen nines", u"999999999999999+1"_qs, u"999999999999999 + 1"_qs, u"1000000000000000"_qs);
    yes("fifteen digits with zeros", u"000000000000007+1"_qs, u"000000000000007 + 1"_qs, u"8"_qs);
    yes("whole and decimal", u"3+0.25"_qs, u"3 + 0.25"_qs, u"3.25"_qs);
    yes("large difference", u"1-999999999999999"_qs, u"1 \u2212 999999999999999"_qs, u"-999999999999998"_qs);
    no("one number", u"42"_qs);
    no("empty", QString());
    // The reader takes number, sign, number and so on, starting and ending with a number. A
    // leading or a doubled sign breaks that pattern and is left to the general path.
    no("leading sign", u"-1+2"_qs);
    no("trailing sign", u"1+"_qs);
    no("two signs", u"1+-2"_qs);
    no("sixteen digits", u"1234567890123456+1"_qs);
    no("point without digits", u"1.+2"_qs);
    no("point first", u".5+1"_qs);
    no("two points", u"1.2.3+1"_qs);
    no("comma", u"1,5+1"_qs);
    no("exponent", u"1e3+1"_qs);
    no("two numbers", u"1 2+3"_qs);
    // Only the ASCII minus is read here. A refusal is no error: simplifySum() still folds "1 − 4"
    // with U+2212 to −3 by its longer path.
    no("minus sign", u"1\u22122"_qs);
    no("tab", u"1+2\t"_qs);
    no("product", u"1+2*3"_qs);
    no("comment", u"1+2 ? x"_qs);
    no("bracket", u"(1+2)"_qs);
}

void TestDisplayRewriter::plainNumberSums()
{
    QFETCH(QString, text);
    QFETCH(bool, sum);
    QFETCH(QString, spaced);
    QFETCH(QString, folded);
    PlainNumberSum read;
    QCOMPARE(readPlainNumberSum(text, &read), sum);
    // A refused text has no defined content in the two fields, so they are compared only when the
    // read succeeded.
    if (sum) {
        QCOMPARE(read.spaced, spaced);
        QCOMPARE(read.folded, folded);
    }
}

// The scan of plain arithmetic without the scanner: the tokens written as
// "N" (number), "O" (operator), "(" and ")" with their texts; each token's
// span holds its own characters.
void TestDisplayRewriter::plainArithmeticScan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tokens"); // empty: not read
    QTest::newRow("sum") << u"1+2"_qs << u"N1 O+ N2"_qs;
    QTest::newRow("mixed") << u"2^10 + 3*4 - 5/6"_qs << u"N2 O^ N10 O+ N3 O* N4 O- N5 O/ N6"_qs;
    // Each operator token keeps the sign as it was typed. Turning "×" into "*" here would break
    // the rule that a token's text is the piece of input at its position.
    QTest::newRow("signs as shown") << u"3\u00D74\u22125\u00F76\u00B71"_qs
                                    << u"N3 O\u00D7 N4 O\u2212 N5 O\u00F7 N6 O\u00B7 N1"_qs;
    QTest::newRow("leading sign, group") << u" -(1.50 + 2)*3 "_qs << u"O- ( N1.50 O+ N2 ) O* N3"_qs;
    // A sign directly behind an operator is a token of its own, not part of the number. The
    // exponent is therefore read as "-" followed by "1".
    QTest::newRow("sign after operator") << u"2^-1"_qs << u"N2 O^ O- N1"_qs;
    QTest::newRow("nested groups") << u"((7))"_qs << u"( ( N7 ) )"_qs;
    // A product without a sign is refused, and so is the reverse order in the next row. Both are
    // left to the full scanner, since this scan has no way to note a multiplication that is not in
    // the text.
    QTest::newRow("number before group") << u"2(3)"_qs << QString();
    QTest::newRow("group before number") << u"(3)2"_qs << QString();
    QTest::newRow("two numbers") << u"1 2"_qs << QString();
    QTest::newRow("double star") << u"2**3"_qs << QString();
    QTest::newRow("two points") << u"1.2.3"_qs << QString();
    QTest::newRow("point without digits") << u"1."_qs << QString();
    QTest::newRow("point first") << u".5"_qs << QString();
    QTest::newRow("open group") << u"(1+2"_qs << QString();
    QTest::newRow("close first") << u")1("_qs << QString();
    QTest::newRow("trailing operator") << u"1+"_qs << QString();
    QTest::newRow("leading product") << u"*2"_qs << QString();
    QTest::newRow("empty group") << u"()"_qs << QString();
    QTest::newRow("division slash") << u"2\u22153"_qs << QString();
    QTest::newRow("comma") << u"1,5"_qs << QString();
    QTest::newRow("name") << u"x+1"_qs << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blank") << u" "_qs << QString();
}

void TestDisplayRewriter::plainArithmeticScan()
{
    QFETCH(QString, text);
    QFETCH(QString, tokens);
    TokenList list;
    const bool read = scanPlainArithmetic(text, &list);
    QCOMPARE(read, !tokens.isEmpty());
    // A refused text must leave the list empty even if some tokens had been read, as for "1+2" in
    // an unclosed group. Otherwise a caller could go on with half an expression.
    if (!read) {
        QVERIFY(list.isEmpty());
        return;
    }
    QVERIFY(list.valid);
    QCOMPARE(list.scannedText, text);
    QStringList written;
    for (const Token &t : list) {
        // Position and size have to cut exactly this token's text from the input, without the
        // blanks around it. Code that copies pieces of the input by these spans depends on that.
        QCOMPARE(text.mid(t.position, t.size), t.text);
        if (t.type == Token::Number)
            written << u'N' + t.text;
        else if (t.type == Token::Operator)
            written << u'O' + t.text;
        else if (t.type == Token::OpeningBracket)
            written << u"("_qs;
        else if (t.type == Token::ClosingBracket)
            written << u")"_qs;
        else
            written << u"?"_qs;
    }
    QCOMPARE(written.join(u' '), tokens);
    // The same types and texts as the display scan.
    const TokenList scanned = tokenizeForDisplay(text, settingsNow());
    // The sizes are compared first, so the loop below stays inside both lists.
    QCOMPARE(scanned.size(), list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        QCOMPARE(scanned.at(i).type, list.at(i).type);
        QCOMPARE(scanned.at(i).text, list.at(i).text);
        QCOMPARE(scanned.at(i).operatorType(), list.at(i).operatorType());
    }
}

// Terms made of digit runs and product or quotient signs alone, read
// straight from the text: the texts the general steps give. Folded values
// from Python floats under the same steps (a quotient gathered as
// value * pow(divisor, -1), which can differ in the last digit from a
// division or a product with the reciprocal).
void TestDisplayRewriter::digitFactorTerms_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const QString &in, const QString &out) {
        QTest::newRow(name) << in << out;
    };
    // Products.
    row("product", u"3\u00D74"_qs, u"12"_qs);
    row("three factors", u"2*3*4"_qs, u"24"_qs);
    row("equal factors", u"3\u00D73"_qs, u"3^2"_qs);
    row("power and a number", u"3\u00D73\u00D74"_qs, u"3^2\u00D74"_qs);
    // The 2 occurs twice and becomes 2^2 at its first place. The remaining 3 and 5 are multiplied
    // to 15, and the sign "×" of the input joins the two parts.
    row("power among numbers", u"2\u00D73\u00D72\u00D75"_qs, u"2^2\u00D715"_qs);
    row("sign before the first kept", u"2\u00B73\u00D73"_qs, u"2\u00B73^2"_qs);
    row("leading zeros", u"007\u00D72"_qs, u"14"_qs);
    // Bases are compared as texts, and "03" is not "3". No power is formed, so the two are
    // multiplied to 9, while "3×3" above becomes 3^2.
    row("leading zeros make another base", u"03\u00D73"_qs, u"9"_qs);
    row("16 digits stay", u"1234567890123456\u00D72"_qs, u"1234567890123456\u00D72"_qs);
    row("product past 2^63", u"999999999999999\u00D7999999999999998"_qs, u"9.99999999999997e+29"_qs);
    // A blank beside a factor takes the term off this path and the numbers are not folded, as with
    // "x · 2 · 3" in simplifySumExamples_data().
    row("blank keeps the factor", u"3 \u00D74"_qs, u"3 \u00D74"_qs);
    // Quotients.
    row("five sixths", u"5/6"_qs, u"0.833333333333333"_qs);
    row("one third", u"1/3"_qs, u"0.333333333333333"_qs);
    row("two divisors", u"6/3/2"_qs, u"1"_qs);
    // The product and the divisors are gathered in one pass: 2 × 3 = 6, then 6/4 = 1.5 and 1.5/5 =
    // 0.3.
    row("product then divisors", u"2\u00D73/4/5"_qs, u"0.3"_qs);
    row("product over a number", u"3\u00D74/5"_qs, u"2.4"_qs);
    row("divisor one cut", u"5/1"_qs, u"5"_qs);
    row("divisor one with a zero", u"10/01"_qs, u"10"_qs);
    row("16-digit dividend stays", u"1234567890123456/2"_qs, u"1234567890123456/2"_qs);
    row("15 characters with zeros", u"000000000000001/3"_qs, u"0.333333333333333"_qs);
    // The limit counts characters, leading zeros included. The value is still 1, but the text has
    // sixteen digits, so the quotient stays as written, unlike the row above with fifteen.
    row("16 characters with zeros", u"0000000000000001/3"_qs, u"0000000000000001/3"_qs);
    row("exponent form", u"5/100000"_qs, u"5e-05"_qs);
    // pow(10324987749424, -1) times 962; a division gives ...061.
    row("power of the divisor", u"962/10324987749424"_qs, u"9.31720233812062e-11"_qs);
    // The reciprocal times 693577 gives ...064.
    row("not the reciprocal", u"693577/11214"_qs, u"61.8492063492063"_qs);
}

void TestDisplayRewriter::digitFactorTerms()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The term function is called directly, so there is no token list and no gathering of terms
    // that could hide a difference in the last digit.
    QCOMPARE(simplifyTerm(input, settingsNow()), expected);
}

// The class with Q_OBJECT is defined in a .cpp, not in a header, so the output of moc has to be
// included at the end, after the class is complete. Without it the slots have no meta-object code.
QUARK_TEST_GUILESS_MAIN(TestDisplayRewriter)
#include "tst_displayrewriter.moc"
