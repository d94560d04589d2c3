/*
 * Qt Test cases that feed decimal literals to the library and compare both the canonical text of
 * the result and the error code left behind. Each slot reads the rows of its _data partner, builds
 * Values from the texts, calls one helper and checks the outcome; the add, multiply and divide
 * slots hand that work to one shared check. The library's error code is state shared by all slots,
 * so init() clears it before each row. The references for the stored constants are built once, on
 * first use, and the rows keep pointers into them, so they have to outlive the run.
 */
#include "testhelper.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "dfconst.h"
#include "dfloat.h"
#include "dfloattestsupport.h"
#include "dfutil.h"

// Lets a QTest column carry a pointer to a number. The row holds the pointer alone, so whatever it
// points to must live until the test has run; the rows use the library's global constants and the
// static References object for that.
Q_DECLARE_METATYPE(const DecimalFloat *)

// Tests of the float library's helpers (dfutil_) and of the constants the
// library stores at start-up (dfconst_).
//
// Where the truth comes from:
// - the helpers' cases are hand-checked values;
// - the stored constants are compared with well-known digit strings copied
//   into this file, and their last stored digit (cut or rounded) is checked
//   against a reference recomputed here by a different route: series and
//   square roots evaluated with the core's basic arithmetic at 240 digits
//   (Taylor series of e, Machin's formula for pi, artanh series for the
//   logarithms), never with the library's own function algorithms;
// - the Bernoulli fractions are compared with the well-known first values,
//   their denominators with the von Staudt-Clausen theorem and their
//   magnitudes with the zeta-function formula evaluated in double precision.

using namespace DfloatTest;

namespace {

// The canonical text of a decimal literal, read by the core's text reader.
QByteArray canonOf(const char *text)
{
    // Sending the expected text through the same reader and printer as the result makes spellings
    // irrelevant: "15" and "1.5e1" give the same bytes, so the rows can use whichever form reads
    // best.
    Value n(text);
    return show(&n);
}

// All significant digits of x as a string (no point, no sign).
QByteArray digitsOf(const DecimalFloat *x)
{
    // The buffer has room for the largest digit count the library is asked for here, and the
    // returned count sets the length of the array, so no terminating zero is needed. Since point,
    // sign and exponent are lost, a caller that cares about them has to compare them separately.
    char buf[DFLOAT_MAX_DIGITS];
    const int32_t n = dfloat_get_digits(buf, DFLOAT_MAX_DIGITS, x);
    return QByteArray(buf, n);
}

// ---- independent references, computed with basic arithmetic at 240 digits ----

constexpr int32_t W = 240;

// artanh(1/n) = sum 1/((2k+1) n^(2k+1)).
Value artanhInv(int32_t n)
{
    // power holds 1/n^j for the current odd j and term is that power divided by j. The series
    // needs n > 1; for n = 3, the slowest one used, it stops near j = 508, far below the loop's
    // limit of 2000.
    Value sum("0"), power("1"), term, nn, k;
    dfloat_set_int(&nn, n);
    dfloat_div(&power, &power, &nn, W);
    Value n2;
    // The square of a small integer has few digits, so it is kept exact; each later division by it
    // then adds no error beyond its own cut at W digits.
    dfloat_mul(&n2, &nn, &nn, DFLOAT_EXACT);
    for (int32_t j = 1; j < 2000; j += 2) {
        dfloat_set_int(&k, j);
        dfloat_div(&term, &power, &k, W);
        // A term below 10^-245 can no longer change a sum kept to 240 digits, so the loop ends
        // there. Zero is tested on its own so that the stop does not depend on which exponent a
        // zero reports.
        if (dfloat_is_zero(&term) || dfloat_exponent(&term) < -W - 5)
            break;
        dfloat_add(&sum, &sum, &term, W);
        dfloat_div(&power, &power, &n2, W);
    }
    return sum;
}

// artanh(t) for a small real t = sum t^(2k+1)/(2k+1).
Value artanh(const Value &t)
{
    // Same scheme as artanhInv, but power starts at t and is multiplied by t squared. It converges
    // only for |t| < 1. The one argument used is about -0.1202, which gains roughly 1.8 digits a
    // term; a negative t needs no special care, as its odd powers carry the sign.
    Value sum("0"), power(t), t2, term, k;
    // Unlike the integer square in artanhInv this one is limited to W digits: t already has up to
    // 240 digits, and an exact product could need twice as many.
    dfloat_mul(&t2, &t, &t, W);
    for (int32_t j = 1; j < 4000; j += 2) {
        dfloat_set_int(&k, j);
        dfloat_div(&term, &power, &k, W);
        if (dfloat_is_zero(&term) || dfloat_exponent(&term) < -W - 5)
            break;
        dfloat_add(&sum, &sum, &term, W);
        dfloat_mul(&power, &power, &t2, W);
    }
    return sum;
}

// Returns a new Value so that calls can be nested inside sum(). A negative factor turns such a sum
// into a difference, which is how ln 7 is formed below.
Value scaled(const Value &x, int32_t factor)
{
    Value f, r;
    dfloat_set_int(&f, factor);
    dfloat_mul(&r, &x, &f, W);
    return r;
}

// Works at W digits like scaled() and quotient(), so that a chain of these calls loses only a few
// units in the last of 240 digits, well behind the 211 digits of the longest stored constant.
Value sum(const Value &a, const Value &b)
{
    Value r;
    dfloat_add(&r, &a, &b, W);
    return r;
}

// The divisor must not be zero; the one caller passes pi + 4.
Value quotient(const Value &a, const Value &b)
{
    Value r;
    dfloat_div(&r, &a, &b, W);
    return r;
}

// Sums 1/j!. Both s and term start at 1, the term for j = 0, and each pass divides the previous
// term by j, so no factorial is ever formed. 1/142! is about 3.7e-246, so the loop breaks at j =
// 142, before adding it.
Value referenceE()
{
    Value s("1"), term("1"), k;
    for (int32_t j = 1; j < 400; ++j) {
        dfloat_set_int(&k, j);
        dfloat_div(&term, &term, &k, W);
        if (dfloat_exponent(&term) < -W - 5)
            break;
        dfloat_add(&s, &s, &term, W);
    }
    return s;
}

// Machin: pi = 16 arctan(1/5) - 4 arctan(1/239).
Value arctanInv(int32_t n)
{
    // The arctan series has the terms of artanhInv with alternating signs. The first term, 1/n, is
    // added, which is why negative starts as false.
    Value sum("0"), power("1"), term, nn, n2, k;
    dfloat_set_int(&nn, n);
    dfloat_mul(&n2, &nn, &nn, DFLOAT_EXACT);
    dfloat_div(&power, &power, &nn, W);
    bool negative = false;
    for (int32_t j = 1; j < 2000; j += 2) {
        dfloat_set_int(&k, j);
        dfloat_div(&term, &power, &k, W);
        if (dfloat_exponent(&term) < -W - 5)
            break;
        if (negative)
            dfloat_sub(&sum, &sum, &term, W);
        else
            dfloat_add(&sum, &sum, &term, W);
        // The sign flips only after a term has been used, so it always belongs to the term of the
        // next j. For n = 5 the loop ends near j = 347, for n = 239 near j = 102.
        negative = !negative;
        dfloat_div(&power, &power, &n2, W);
    }
    return sum;
}

// Both scaled() temporaries live until the end of the full expression, so the pointers taken from
// them are valid for the whole call. Storing such a pointer for a later statement would leave it
// dangling.
Value referencePi()
{
    Value r;
    dfloat_sub(&r, &scaled(arctanInv(5), 16), &scaled(arctanInv(239), 4), W);
    return r;
}

// dfloat_sqrt overwrites its argument, so the root is taken of a copy. The constructor of
// References still needs pi after asking for its root.
Value referenceSqrt(const Value &x)
{
    Value r(x);
    dfloat_sqrt(&r, W);
    return r;
}

// One reference for each stored irrational constant, computed to W digits. With 240 digits against
// the 211 or about 120 that are stored, at least 29 digits remain behind the cut to judge the last
// stored digit by.
struct References {
    Value e, phi, pi, ln2, ln3, ln7, ln10, piHalf, twoPi, sqrtPi, twoOverSqrtPi, piQuarter,
        oneOverPi, oneOverSqrtPi, lnSqrtTwoPiMinusHalf;
    // The order of the statements matters, as later values are built from earlier members: ln2
    // before the other logarithms, pi before its multiples and its root, and sqrtPi before the two
    // quotients that divide by it.
    References()
    {
        // The copies use DFLOAT_EXACT so that moving a result into a member does not shorten it.
        dfloat_copy(&e, &referenceE(), DFLOAT_EXACT);
        // The golden ratio is (1 + sqrt 5)/2; the sum is kept in a named Value and then halved.
        Value phiSum = sum(Value("1"), referenceSqrt(Value("5")));
        dfloat_div(&phi, &phiSum, &Value("2"), W);
        dfloat_copy(&pi, &referencePi(), DFLOAT_EXACT);
        // All four rest on 2 artanh(1/n) = ln((n + 1)/(n - 1)): n = 3 gives ln 2, n = 5 gives
        // ln(3/2), n = 9 gives ln(5/4) and n = 15 gives ln(8/7).
        const Value a3 = artanhInv(3), a5 = artanhInv(5), a9 = artanhInv(9), a15 = artanhInv(15);
        dfloat_copy(&ln2, &scaled(a3, 2), DFLOAT_EXACT);                  // ln 2 = 2 artanh(1/3)
        // ln 3 = ln 2 + ln(3/2), so ln2 has to be set already.
        dfloat_copy(&ln3, &sum(ln2, scaled(a5, 2)), DFLOAT_EXACT);        // ln 3/2 = 2 artanh(1/5)
        // ln 7 = 3 ln 2 - ln(8/7), about 2.0794 - 0.1335 = 1.9459. The factor -2 does the
        // subtraction.
        dfloat_copy(&ln7, &sum(scaled(ln2, 3), scaled(a15, -2)), DFLOAT_EXACT); // ln 7/8 = -2 artanh(1/15)
        // ln 10 = 3 ln 2 + ln(5/4), about 2.0794 + 0.2231 = 2.3026.
        dfloat_copy(&ln10, &sum(scaled(ln2, 3), scaled(a9, 2)), DFLOAT_EXACT);  // ln 5/4 = 2 artanh(1/9)
        dfloat_div(&piHalf, &pi, &Value("2"), W);
        dfloat_mul(&twoPi, &pi, &Value("2"), W);
        dfloat_div(&piQuarter, &pi, &Value("4"), W);
        dfloat_div(&oneOverPi, &Value("1"), &pi, W);
        // The two quotients below divide by this root, so it must be taken first.
        dfloat_copy(&sqrtPi, &referenceSqrt(pi), DFLOAT_EXACT);
        dfloat_div(&twoOverSqrtPi, &Value("2"), &sqrtPi, W);
        dfloat_div(&oneOverSqrtPi, &Value("1"), &sqrtPi, W);
        // ln pi = 2 ln 2 + ln(pi/4) = 2 ln 2 + 2 artanh((pi - 4)/(pi + 4))
        Value num, den;
        // With t = (pi - 4)/(pi + 4), (1 + t)/(1 - t) is pi/4, so 2 artanh(t) is ln(pi/4), about
        // -0.2416. Going through pi/4 instead of pi keeps |t| near 0.12, where the series is
        // quick.
        dfloat_sub(&num, &pi, &Value("4"), W);
        dfloat_add(&den, &pi, &Value("4"), W);
        const Value lnPi = sum(scaled(ln2, 2), scaled(artanh(quotient(num, den)), 2));
        // ln(2 pi)/2 - 1/2 = (ln 2 + ln pi)/2 - 1/2
        Value half;
        // About (0.6931 + 1.1447)/2 = 0.9189; taking off 0.5 then gives the 0.4189 of the stored
        // constant.
        dfloat_div(&half, &sum(ln2, lnPi), &Value("2"), W);
        dfloat_sub(&lnSqrtTwoPiMinusHalf, &half, &Value("0.5"), W);
    }
};

// The function-local static is built on the first call, which comes from lastStoredDigit_data(),
// so runs that select other tests don't pay for the series. The object never moves, and rows may
// keep pointers to its members.
const References &references()
{
    static const References refs;
    return refs;
}

// The digits a value cut or rounded to `digits` significant digits must
// have, taken from a reference with many more digits. The reference is
// trusted only when the digits after the cut are no borderline case.
QByteArray expectedDigits(const DecimalFloat *reference, int32_t digits, bool cut, bool *clear)
{
    // Works on the digit string alone. For a reference 3.14159265358979... and 4 digits, the
    // digits kept are 3141 and the twelve after them 592653589793: no borderline, so a cut gives
    // 3141 and rounding 3142.
    QByteArray all = digitsOf(reference);
    // The twelve digits after the cut decide whether the reference can be relied on. A run of
    // zeros or nines means a tiny error could change the cut digits, and a start near 4999 or 5000
    // that it could change the rounding. Fewer than twelve digits left also counts as unclear.
    const QByteArray next = all.mid(digits, 12);
    *clear = next.size() == 12 && next != QByteArray(12, '0') && next != QByteArray(12, '9')
             && !next.startsWith("49999999") && !next.startsWith("50000000");
    // The library's own rounding is applied to the number instead of editing the string, so a
    // carry through several nines is handled as well.
    Value r;
    dfloat_round(&r, reference, digits,
                 cut ? DFLOAT_ROUND_TOWARD_ZERO : DFLOAT_ROUND_HALF_EVEN);
    return digitsOf(&r);
}

// The small-integer operations share one table layout and one check.
using SmallIntOp = bool (*)(DecimalFloat *, const DecimalFloat *, int32_t, int32_t);

// Names, types and order must agree with the values smallIntRow() streams in and with the QFETCH
// lines of checkSmallIntOp(); QTest checks the types only at run time.
void smallIntColumns()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("code");
}

// The code defaults to 0, meaning success. A row for a failing call gives "NaN" as the expected
// text together with the error code the call must leave.
void smallIntRow(const char *name, const char *x, int n, int digits, const char *expected,
                 int code = 0)
{
    QTest::newRow(name) << QByteArray(x) << n << digits << QByteArray(expected) << code;
}

// Into a separate result (the operand untouched), then the same in place.
void checkSmallIntOp(SmallIntOp op)
{
    // The fetched names refer to the columns of smallIntColumns(), so this works only inside a
    // slot whose _data function has called it. The sign of success is taken from the row's code:
    // the operation must return true exactly when the code is 0.
    QFETCH(QByteArray, x);
    QFETCH(int, n);
    QFETCH(int, digits);
    QFETCH(QByteArray, expected);
    QFETCH(int, code);
    Value a(x), r;
    QCOMPARE(op(&r, &a, n, digits), code == 0);
    QCOMPARE(show(&r), canonOf(expected.constData()));
    QCOMPARE(dfloat_get_error(), code);
    // The operand must be unchanged even when the operation failed, since r was the only result
    // passed.
    QCOMPARE(show(&a), canonOf(x.constData()));
    // The in-place call then starts with no error pending, just as the first call did after
    // init().
    clearError();
    // Result and operand are now the same object, so an operation that writes its result before it
    // has finished reading the operand would show up here. In failing rows the expected text is
    // NaN: a failed in-place call loses its operand.
    QCOMPARE(op(&a, &a, n, digits), code == 0);
    QCOMPARE(show(&a), canonOf(expected.constData()));
}

} // namespace

// QTest runs the private slots in the order they are declared and takes the rows for a slot from
// the one with the same name plus _data. A new test therefore needs both names to match, and its
// place in the list matters where it changes library state, as with the cache checked by
// erfcCacheEmpty().
class TestLibraryHelpers : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each row, not just once for each slot. Without it, the code left by
    // a row that expects an error would fail the next row that expects 0.
    void init() { clearError(); }

    // ---- start-up ---------------------------------------------------------

    void startupState();
    void smallConstants_data();
    void smallConstants();
    void storedTexts_data();
    void storedTexts();
    void knownDigits_data();
    void knownDigits();
    void lastStoredDigit_data();
    void lastStoredDigit();
    void bernoulliKnown_data();
    void bernoulliKnown();
    void bernoulliRounded_data();
    void bernoulliRounded();
    void bernoulliDenominators();
    void bernoulliMagnitudes();
    void erfcCacheEmpty();

    // ---- helpers ----------------------------------------------------------

    void compareTolerant_data();
    void compareTolerant();
    void compareAbs_data();
    void compareAbs();
    void isInteger_data();
    void isInteger();
    void isOdd_data();
    void isOdd();
    void toInt_data();
    void toInt();
    void leadingInt_data();
    void leadingInt();
    void roundToInteger_data();
    void roundToInteger();
    void tryRound_data();
    void tryRound();
    void addInt_data();
    void addInt();
    void mulInt_data();
    void mulInt();
    void divInt_data();
    void divInt();
    void reciprocal_data();
    void reciprocal();
    void scale10_data();
    void scale10();
    void checkArg_data();
    void checkArg();
    void exponentBits_data();
    void exponentBits();
    void setFloat_data();
    void setFloat();
    void sqrtEstimate_data();
    void sqrtEstimate();
    void lnEstimate_data();
    void lnEstimate();
    void lgEstimate_data();
    void lgEstimate();
};

// ---- start-up ------------------------------------------------------------------

void TestLibraryHelpers::startupState()
{
    // Must already be true here, before the explicit dfconst_init() call below, so it shows that
    // the constants were set up without help from the test.
    QVERIFY(dfconst_ready());
    // The limit the other cases depend on: the 240 working digits of the references have to fit
    // below it, and 251 is used as the first digit count that the small-integer helpers refuse.
    QCOMPARE(dfloat_max_digits(), 250);
    // A second call must not rebuild (and so not leak or change) anything.
    const DigitNumber *piRecord = dfconst_pi.digits;
    dfconst_init();
    QCOMPARE(dfconst_pi.digits, piRecord);
    QCOMPARE(dfloat_get_error(), NoNumberError);
}

// Only short constants appear here, so each can be compared in full as canonical text.
void TestLibraryHelpers::smallConstants_data()
{
    QTest::addColumn<const DecimalFloat *>("value");
    QTest::addColumn<QByteArray>("expected");
    // QTest derives the type of a streamed value and wants it to match the column exactly. The
    // cast makes it const DecimalFloat *, whatever the constant's own declaration yields; in the
    // later tables the parameter type of a lambda does the same job.
    QTest::newRow("1") << static_cast<const DecimalFloat *>(&dfconst_one) << QByteArray("1e0");
    QTest::newRow("2") << static_cast<const DecimalFloat *>(&dfconst_two) << QByteArray("2e0");
    QTest::newRow("3") << static_cast<const DecimalFloat *>(&dfconst_three) << QByteArray("3e0");
    QTest::newRow("12") << static_cast<const DecimalFloat *>(&dfconst_twelve) << QByteArray("1.2e1");
    QTest::newRow("16") << static_cast<const DecimalFloat *>(&dfconst_sixteen) << QByteArray("1.6e1");
    QTest::newRow("-1") << static_cast<const DecimalFloat *>(&dfconst_minus_one) << QByteArray("-1e0");
    QTest::newRow("-20") << static_cast<const DecimalFloat *>(&dfconst_minus_twenty) << QByteArray("-2e1");
    QTest::newRow("0.5") << static_cast<const DecimalFloat *>(&dfconst_half) << QByteArray("5e-1");
    QTest::newRow("-0.4") << static_cast<const DecimalFloat *>(&dfconst_minus_0_4) << QByteArray("-4e-1");
    QTest::newRow("2^32") << static_cast<const DecimalFloat *>(&dfconst_two_pow_32)
                          << QByteArray("4.294967296e9");
}

void TestLibraryHelpers::smallConstants()
{
    QFETCH(const DecimalFloat *, value);
    QFETCH(QByteArray, expected);
    // The expected texts are already in canonical form and don't pass through canonOf(), so this
    // comparison does not depend on the text reader.
    QCOMPARE(show(value), expected);
}

// places counts the digits after the point: 210 for e, the golden ratio and pi, 120 for the
// others. The lengths in knownDigits_data() follow from these numbers.
void TestLibraryHelpers::storedTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("places");
    QTest::newRow("e") << QByteArray(dfconst_text_e) << 210;
    QTest::newRow("golden ratio") << QByteArray(dfconst_text_golden_ratio) << 210;
    QTest::newRow("pi") << QByteArray(dfconst_text_pi) << 210;
    QTest::newRow("ln 2") << QByteArray(dfconst_text_ln2) << 120;
    QTest::newRow("ln 3") << QByteArray(dfconst_text_ln3) << 120;
    QTest::newRow("ln 7") << QByteArray(dfconst_text_ln7) << 120;
    QTest::newRow("ln 10") << QByteArray(dfconst_text_ln10) << 120;
    QTest::newRow("pi/2") << QByteArray(dfconst_text_pi_half) << 120;
    QTest::newRow("2 pi") << QByteArray(dfconst_text_two_pi) << 120;
    QTest::newRow("sqrt pi") << QByteArray(dfconst_text_sqrt_pi) << 120;
    QTest::newRow("2/sqrt pi") << QByteArray(dfconst_text_two_over_sqrt_pi) << 120;
    QTest::newRow("pi/4") << QByteArray(dfconst_text_pi_quarter) << 120;
    QTest::newRow("1/pi") << QByteArray(dfconst_text_one_over_pi) << 120;
    QTest::newRow("1/sqrt pi") << QByteArray(dfconst_text_one_over_sqrt_pi) << 120;
    QTest::newRow("ln(2 pi)/2 - 1/2") << QByteArray(dfconst_text_ln_sqrt_two_pi_minus_half) << 120;
}

// Each text is one digit before the point and the stated number after it.
void TestLibraryHelpers::storedTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, places);
    // One digit plus the point make up the extra 2, so the text of pi has 212 characters. Together
    // with the digit loop this rules out a sign, an exponent part or stray spaces.
    QCOMPARE(text.indexOf('.'), 1);
    QCOMPARE(text.size(), 2 + places);
    for (int i = 0; i < text.size(); ++i) {
        if (i != 1)
            QVERIFY2(text[i] >= '0' && text[i] <= '9', text.constData());
    }
}

void TestLibraryHelpers::knownDigits_data()
{
    QTest::addColumn<const DecimalFloat *>("value");
    QTest::addColumn<QByteArray>("known");
    QTest::addColumn<int>("length");
    // length is the number of significant digits stored, not the length of the known text. It is
    // one more than the decimal places when the value starts with a nonzero digit (211 or 121),
    // and equals them when it starts with "0." (120), as a leading zero is not significant.
    auto row = [](const char *name, const DecimalFloat *v, const char *known, int length) {
        QTest::newRow(name) << v << QByteArray(known) << length;
    };
    // Well-known published digits (100 decimals for pi, e, the golden ratio
    // and ln 2; 50 for the rest).
    row("e", &dfconst_e,
        "2.7182818284590452353602874713526624977572470936999595749669676277240766303535475945713821785251664274",
        211);
    row("golden ratio", &dfconst_golden_ratio,
        "1.6180339887498948482045868343656381177203091798057628621354486227052604628189024497072072041893911374",
        211);
    row("pi", &dfconst_pi,
        "3.1415926535897932384626433832795028841971693993751058209749445923078164062862089986280348253421170679",
        211);
    row("ln 2", &dfconst_ln2,
        "0.6931471805599453094172321214581765680755001343602552541206800094933936219696947156058633269964186875",
        120);
    row("ln 3", &dfconst_ln3, "1.09861228866810969139524523692252570464749055782274", 121);
    row("ln 7", &dfconst_ln7, "1.94591014905531330510535274344317972963708472958186", 121);
    row("ln 10", &dfconst_ln10, "2.30258509299404568401799145468436420760110148862877", 121);
    row("pi/2", &dfconst_pi_half, "1.57079632679489661923132169163975144209858469968755", 121);
    row("2 pi", &dfconst_two_pi, "6.28318530717958647692528676655900576839433879875021", 121);
    row("sqrt pi", &dfconst_sqrt_pi, "1.77245385090551602729816748334114518279754945612238", 121);
    row("2/sqrt pi", &dfconst_two_over_sqrt_pi,
        "1.12837916709551257389615890312154517168810125865799", 121);
    row("pi/4", &dfconst_pi_quarter, "0.78539816339744830961566084581987572104929234984377", 120);
    row("1/pi", &dfconst_one_over_pi, "0.31830988618379067153776752674502872406891929148091", 120);
    row("1/sqrt pi", &dfconst_one_over_sqrt_pi,
        "0.56418958354775628694807945156077258584405062932899", 120);
    row("ln(2 pi)/2 - 1/2", &dfconst_ln_sqrt_two_pi_minus_half,
        "0.41893853320467274178032973640561763986139747363778", 120);
}

void TestLibraryHelpers::knownDigits()
{
    QFETCH(const DecimalFloat *, value);
    QFETCH(QByteArray, known);
    QFETCH(int, length);

    // Checked first because the comparison at the end covers only the known leading digits and
    // would not notice a constant stored too short or too long.
    QCOMPARE(dfloat_length(value), length);
    QCOMPARE(dfloat_sign(value), 1);
    // Turns the published text into bare digits and an exponent. "0.6931" has its point at 1,
    // which gives "06931" with exponent 0; dropping the leading zero leaves "6931" and exponent
    // -1. "2.718" keeps exponent 0.
    const int point = known.indexOf('.');
    QByteArray knownDigits = known.left(point) + known.mid(point + 1);
    int exponent = point - 1;
    while (knownDigits.startsWith('0')) {
        knownDigits.remove(0, 1);
        --exponent;
    }
    QCOMPARE(dfloat_exponent(value), exponent);
    // A prefix comparison, so the known text must be cut and not rounded at its end; a rounded
    // last digit would fail although the constant is right.
    QCOMPARE(digitsOf(value).left(knownDigits.size()), knownDigits);
}

// Pairs each stored constant with its reference and says how its last digit was made: cut is true
// for e and the golden ratio alone.
void TestLibraryHelpers::lastStoredDigit_data()
{
    QTest::addColumn<const DecimalFloat *>("value");
    QTest::addColumn<const DecimalFloat *>("reference");
    QTest::addColumn<bool>("cut");
    // Held by reference, because the rows store the addresses of its members. A local copy would
    // be gone by the time lastStoredDigit() reads them.
    const References &r = references();
    auto row = [](const char *name, const DecimalFloat *v, const DecimalFloat *ref, bool cut) {
        QTest::newRow(name) << v << ref << cut;
    };
    row("e", &dfconst_e, &r.e, true);
    row("golden ratio", &dfconst_golden_ratio, &r.phi, true);
    row("pi", &dfconst_pi, &r.pi, false);
    row("ln 2", &dfconst_ln2, &r.ln2, false);
    row("ln 3", &dfconst_ln3, &r.ln3, false);
    row("ln 7", &dfconst_ln7, &r.ln7, false);
    row("ln 10", &dfconst_ln10, &r.ln10, false);
    row("pi/2", &dfconst_pi_half, &r.piHalf, false);
    row("2 pi", &dfconst_two_pi, &r.twoPi, false);
    row("sqrt pi", &dfconst_sqrt_pi, &r.sqrtPi, false);
    row("2/sqrt pi", &dfconst_two_over_sqrt_pi, &r.twoOverSqrtPi, false);
    row("pi/4", &dfconst_pi_quarter, &r.piQuarter, false);
    row("1/pi", &dfconst_one_over_pi, &r.oneOverPi, false);
    row("1/sqrt pi", &dfconst_one_over_sqrt_pi, &r.oneOverSqrtPi, false);
    row("ln(2 pi)/2 - 1/2", &dfconst_ln_sqrt_two_pi_minus_half, &r.lnSqrtTwoPiMinusHalf, false);
}

// Every stored digit, the last one included, agrees with the independent
// reference cut (e, golden ratio) or rounded to nearest (the others).
void TestLibraryHelpers::lastStoredDigit()
{
    QFETCH(const DecimalFloat *, value);
    QFETCH(const DecimalFloat *, reference);
    QFETCH(bool, cut);
    // The digit strings compared below carry no exponent, so a value wrong by a power of ten would
    // pass without this check.
    QCOMPARE(dfloat_exponent(value), dfloat_exponent(reference));
    bool clear = false;
    // The reference is shortened to the length the constant really has, so the table needs no
    // digit counts. An unclear borderline fails the test instead of giving a doubtful verdict.
    const QByteArray expected = expectedDigits(reference, dfloat_length(value), cut, &clear);
    QVERIFY2(clear, "reference too close to a rounding boundary");
    QCOMPARE(digitsOf(value), expected);
}

void TestLibraryHelpers::bernoulliKnown_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("numerator");
    QTest::addColumn<QByteArray>("denominator");
    // B(2k) of the standard convention, numerator positive, sign on the denominator.
    const char *known[][2] = {
        {"1", "6"},          {"1", "-30"},       {"1", "42"},      {"1", "-30"},
        {"5", "66"},         {"691", "-2730"},   {"7", "6"},       {"3617", "-510"},
        {"43867", "798"},    {"174611", "-330"}, {"854513", "138"}, {"236364091", "-2730"},
        {"8553103", "6"},    {"23749461029", "-870"}, {"8615841276005", "14322"},
    };
    // Index k holds B(2k + 2): index 0 is B2 = 1/6 and index 14, the last one here, is B30 =
    // 8615841276005/14322.
    for (int k = 0; k < int(sizeof known / sizeof known[0]); ++k) {
        QTest::addRow("B%d", 2 * k + 2) << k << QByteArray(known[k][0]) << QByteArray(known[k][1]);
    }
}

void TestLibraryHelpers::bernoulliKnown()
{
    QFETCH(int, index);
    QFETCH(QByteArray, numerator);
    QFETCH(QByteArray, denominator);
    // Numerator and denominator are compared separately, so the fraction has to be stored in
    // lowest terms and with its sign on the denominator; an equal quotient written differently
    // would fail.
    QCOMPARE(show(&dfconst_bernoulli_num[index]), canonOf(numerator.constData()));
    QCOMPARE(show(&dfconst_bernoulli_den[index]), canonOf(denominator.constData()));
}

// These entries are stored as a rounded value over 1 instead of as a fraction. The index rule is
// the same as before: 2 * 47 + 2 = 96 and 2 * 67 + 2 = 136. The sign sits on the numerator here.
void TestLibraryHelpers::bernoulliRounded_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("length");
    QTest::newRow("B96") << 47
                         << QByteArray("-4.70038339580357310785752555350060606545967373697590579151397635641e73")
                         << 66;
    QTest::newRow("B136") << 67
                          << QByteArray("-2.05085708864640888397293377275830154864565966904008359530873982755e124")
                          << 66;
}

void TestLibraryHelpers::bernoulliRounded()
{
    QFETCH(int, index);
    QFETCH(QByteArray, value);
    QFETCH(int, length);
    QCOMPARE(show(&dfconst_bernoulli_num[index]), canonOf(value.constData()));
    // The text check would accept a value with the same canonical form, so the stored length of 66
    // digits is tested as well.
    QCOMPARE(dfloat_length(&dfconst_bernoulli_num[index]), length);
    QCOMPARE(show(&dfconst_bernoulli_den[index]), QByteArray("1e0"));
}

// von Staudt-Clausen: the denominator of B(2k) is the product of the primes p
// with (p - 1) dividing 2k. The sign of B(2k) is (-1)^(k + 1).
void TestLibraryHelpers::bernoulliDenominators()
{
    // k counts from 1 as in the formula, while the tables start at index 0, hence idx = k - 1.
    for (int k = 1; k <= DFCONST_BERNOULLI_COUNT; ++k) {
        const int n = 2 * k;
        const int idx = k - 1;
        const int expectedSign = (k % 2 == 1) ? 1 : -1;
        // From this index on, the table holds rounded values over 1, which have no denominator for
        // the theorem to check. What is left to test is the sign, now on the numerator, and the
        // denominator 1.
        if (idx >= DFCONST_BERNOULLI_EXACT) {
            QCOMPARE(dfloat_sign(&dfconst_bernoulli_num[idx]), expectedSign);
            QCOMPARE(show(&dfconst_bernoulli_den[idx]), QByteArray("1e0"));
            continue;
        }
        qint64 product = 1;
        // A prime whose p - 1 divides n is at most n + 1, so the loop can stop there. For n = 12
        // the primes found are 2, 3, 5, 7 and 13 with the product 2730; k = 6 is even, so the
        // expected denominator is -2730.
        for (int p = 2; p <= n + 1; ++p) {
            // Plain trial division is enough for such small p. For 2 and 3 the loop body never
            // runs and the flag stays true.
            bool prime = true;
            for (int d = 2; d * d <= p; ++d)
                prime = prime && p % d != 0;
            if (prime && n % (p - 1) == 0)
                product *= p;
        }
        const QByteArray expected = QByteArray::number(expectedSign * product);
        // For the exact entries the numerator must be a positive whole number, because the
        // denominator carries the sign.
        QVERIFY(dfutil_is_integer(&dfconst_bernoulli_num[idx]));
        QCOMPARE(dfloat_sign(&dfconst_bernoulli_num[idx]), 1);
        QCOMPARE(show(&dfconst_bernoulli_den[idx]), canonOf(expected.constData()));
    }
}

// |B(2k)| = 2 (2k)! zeta(2k) / (2 pi)^(2k): checks all 68 magnitudes to about
// ten digits, in double precision, independently of the stored digits.
void TestLibraryHelpers::bernoulliMagnitudes()
{
    // Both sides are formed as decimal logarithms, so the factorial, the power of 2 pi and the
    // decimal exponents of the stored numbers simply add up, and the sign of B(2k) plays no part.
    for (int k = 1; k <= DFCONST_BERNOULLI_COUNT; ++k) {
        const int n = 2 * k;
        const int idx = k - 1;
        // zeta(n): the first N - 1 terms, then the Euler-Maclaurin tail from N.
        const double N = 200;
        // The integral, half the term at N and two correction terms stand for the sum from N on.
        // For large n these powers shrink to the bottom of the double range, which does no harm
        // beside a zeta value close to 1.
        double zeta = std::pow(N, 1.0 - n) / (n - 1) + std::pow(N, -n) / 2
                      + n * std::pow(N, -n - 1.0) / 12
                      - double(n) * (n + 1) * (n + 2) * std::pow(N, -n - 3.0) / 720;
        // Adds the smallest terms first, from j = 199 down to 1, so they are not lost to rounding
        // against the 1 that comes last.
        for (int j = int(N) - 1; j >= 1; --j)
            zeta += std::pow(double(j), -n);
        // lgamma(n + 1) is the natural logarithm of n!, so it is divided by ln 10 to match the
        // other terms.
        const double log10Expected = std::log10(2.0) + std::lgamma(n + 1.0) / std::log(10.0)
                                     + std::log10(zeta) - n * std::log10(2 * M_PI);

        const DecimalFloat *num = &dfconst_bernoulli_num[idx];
        const DecimalFloat *den = &dfconst_bernoulli_den[idx];
        // Reads the first 17 digits as a fraction in [0.1, 1), about all a double can hold. The
        // exponent belongs to the form d.ddd, so one is added to it below: 691 becomes 0.691 with
        // exponent 2, and log10(0.691) + 2 + 1 = 2.8395 = log10(691).
        const double numMantissa = std::atof(("0." + digitsOf(num).left(17)).constData());
        const double denMantissa = std::atof(("0." + digitsOf(den).left(17)).constData());
        const double log10Actual = std::log10(numMantissa) + dfloat_exponent(num) + 1
                                   - std::log10(denMantissa) - dfloat_exponent(den) - 1;
        // A difference of 1e-9 in the logarithm is a relative error of about 2.3e-9 in the
        // magnitude.
        QVERIFY2(std::fabs(log10Actual - log10Expected) < 1e-9,
                 qPrintable(QStringLiteral("B%1: %2 vs %3").arg(n).arg(log10Actual, 0, 'g', 15)
                                .arg(log10Expected, 0, 'g', 15)));
    }
}

// Checks the cache as it is before any use, so it depends on the order of the slots: a test that
// fills the cache has to be declared after this one.
void TestLibraryHelpers::erfcCacheEmpty()
{
    QCOMPARE(dfconst_erfc_cache.digits, 0);
    QVERIFY(dfloat_is_nan(&dfconst_erfc_cache.h));
    QVERIFY(dfloat_is_nan(&dfconst_erfc_cache.h_squared));
    QVERIFY(dfloat_is_nan(&dfconst_erfc_cache.ratio));
    QVERIFY(dfloat_is_nan(&dfconst_erfc_cache.factor));
    for (const DecimalFloat &term : dfconst_erfc_cache.terms)
        QVERIFY(dfloat_is_nan(&term));
}

// ---- tolerant and magnitude comparison ----------------------------------------------

void TestLibraryHelpers::compareTolerant_data()
{
    // The expected result is -1, 0 or 1 as in an ordinary comparison, and -2 when an operand is
    // NaN. The rows fit the rule that two values count as equal when the exponent of their
    // relative difference is below -digits.
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<QByteArray>("y");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("code");
    auto row = [](const char *name, const char *x, const char *y, int d, int expected, int code = 0) {
        QTest::newRow(name) << QByteArray(x) << QByteArray(y) << d << expected << code;
    };
    // relative difference about 1e-9: exponent -10
    row("equal within 8 digits", "1.000000001", "1.000000002", 8, 0);
    row("equal within 8 digits, swapped", "1.000000002", "1.000000001", 8, 0);
    row("apart at 10 digits", "1.000000001", "1.000000002", 10, -1);
    row("apart at 10 digits, swapped", "1.000000002", "1.000000001", 10, 1);
    // the quotient is formed at 2 digits, the divisor cut to 1.0: t = -1e-9
    row("apart at 9 digits", "1.000000001", "1.000000002", 9, -1);
    row("negative pair", "-1.000000001", "-1.000000002", 8, 0);
    row("negative pair apart", "-1.000000001", "-1.000000002", 10, 1);
    row("across a decade", "9.9999999999", "10.000000001", 8, 0);
    row("across a decade, swapped", "10.000000001", "9.9999999999", 8, 0);
    row("across a decade downward", "0.99999999999", "1", 8, 0);
    row("across a decade downward, swapped", "1", "0.99999999999", 8, 0);
    row("exactly equal", "3.25", "3.25", 82, 0);
    // Zero and a nonzero value are never equal within the tolerance, however tiny the value:
    // relative to the larger operand the difference is whole.
    row("zero against tiny", "0", "1e-100", 82, -1);
    row("tiny against zero", "1e-100", "0", 82, 1);
    row("zero against zero", "0", "0", 82, 0);
    // With 0 digits nearly everything of the same sign could count as equal, so this row shows
    // that differing signs settle the order first.
    row("different signs", "-1e-90", "1e-90", 0, -1);
    row("far apart", "1", "1000", 82, -1);
    // The difference is 1e-20 of the leading unit, about 8.1e-21 relative to the value, so its
    // exponent is -21: equal at 19 digits, still apart at 21.
    row("large values", "1.23456789012345678901e300", "1.23456789012345678902e300", 19, 0);
    row("large values apart", "1.23456789012345678901e300", "1.23456789012345678902e300", 21, -1);
    row("82 digits", "1.000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
        "1", 82, 0);
    row("81 digits apart", "1.0000000000000000000000000000000000000000000000000000000000000000000000000000001",
        "1", 79, 1);
    row("NaN", "NaN", "1", 82, -2, 1);
    row("NaN second", "1", "NaN", 82, -2, 1);
}

void TestLibraryHelpers::compareTolerant()
{
    QFETCH(QByteArray, x);
    QFETCH(QByteArray, y);
    QFETCH(int, digits);
    QFETCH(int, expected);
    QFETCH(int, code);
    Value a(x), b(y);
    // The two texts are joined so that one comparison after the call covers both operands.
    const QByteArray before = show(&a) + show(&b);
    QCOMPARE(dfutil_compare_tolerant(&a, &b, digits), expected);
    QCOMPARE(dfloat_get_error(), code);
    QCOMPARE(show(&a) + show(&b), before); // operands untouched
}

void TestLibraryHelpers::compareAbs_data()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<QByteArray>("y");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("code");
    QTest::newRow("-5 vs 3") << QByteArray("-5") << QByteArray("3") << 1 << 0;
    QTest::newRow("3 vs -5") << QByteArray("3") << QByteArray("-5") << -1 << 0;
    QTest::newRow("-5 vs 5") << QByteArray("-5") << QByteArray("5") << 0 << 0;
    QTest::newRow("-1.25 vs -1.2") << QByteArray("-1.25") << QByteArray("-1.2") << 1 << 0;
    QTest::newRow("0 vs -1") << QByteArray("0") << QByteArray("-1") << -1 << 0;
    QTest::newRow("-1e-9 vs 0") << QByteArray("-1e-9") << QByteArray("0") << 1 << 0;
    QTest::newRow("0 vs 0") << QByteArray("0") << QByteArray("0") << 0 << 0;
    // 9.99 has the larger leading digit but the smaller exponent, so comparing digits before
    // exponents would give the wrong order.
    QTest::newRow("exponent wins") << QByteArray("-9.99") << QByteArray("10") << -1 << 0;
    QTest::newRow("NaN") << QByteArray("NaN") << QByteArray("1") << -2 << int(NumberErrorNanOperand);
}

void TestLibraryHelpers::compareAbs()
{
    QFETCH(QByteArray, x);
    QFETCH(QByteArray, y);
    QFETCH(int, expected);
    QFETCH(int, code);
    Value a(x), b(y);
    const QByteArray before = show(&a) + show(&b);
    QCOMPARE(dfutil_compare_abs(&a, &b), expected);
    QCOMPARE(dfloat_get_error(), code);
    QCOMPARE(show(&a) + show(&b), before); // signs put back
    // Passing one number as both operands must work too. After a NaN row this expects -2 again,
    // which holds only because the NaN is in x; a row with NaN in y alone would need another check
    // here.
    QCOMPARE(dfutil_compare_abs(&a, &a), code ? -2 : 0);
}

// ---- integer tests ----------------------------------------------------------------

void TestLibraryHelpers::isInteger_data()
{
    // What counts is whether the significant digits reach past the point: 1.2345e3 is 1234.5 and
    // fails, 1.2345e4 is 12345 and passes. NaN answers false without raising an error.
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1e300") << QByteArray("1e300") << true;
    QTest::newRow("0.5") << QByteArray("0.5") << false;
    QTest::newRow("zero") << QByteArray("0") << true;
    QTest::newRow("NaN") << QByteArray("NaN") << false;
    QTest::newRow("-7") << QByteArray("-7") << true;
    QTest::newRow("12.5") << QByteArray("12.5") << false;
    QTest::newRow("125e-1") << QByteArray("125e-1") << false;
    QTest::newRow("1.25e2") << QByteArray("1.25e2") << true;
    QTest::newRow("1.2345e3") << QByteArray("1.2345e3") << false;
    QTest::newRow("1.2345e4") << QByteArray("1.2345e4") << true;
    QTest::newRow("1e-300") << QByteArray("1e-300") << false;
}

void TestLibraryHelpers::isInteger()
{
    QFETCH(QByteArray, x);
    QFETCH(bool, expected);
    Value a(x);
    QCOMPARE(dfutil_is_integer(&a), expected);
    QCOMPARE(dfloat_get_error(), 0);
}

void TestLibraryHelpers::isOdd_data()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<bool>("expected");
    QTest::newRow("15") << QByteArray("15") << true;
    QTest::newRow("1.5e1") << QByteArray("1.5e1") << true;
    QTest::newRow("10") << QByteArray("10") << false;
    QTest::newRow("0.3") << QByteArray("0.3") << false;
    QTest::newRow("-3") << QByteArray("-3") << true;
    // Only the units digit is looked at and the fraction is ignored, so 7.5 is odd and 8.5 is not;
    // 0.3 has the units digit 0. A caller that needs an odd whole number has to ask
    // dfutil_is_integer() as well.
    QTest::newRow("7.5") << QByteArray("7.5") << true;
    QTest::newRow("8.5") << QByteArray("8.5") << false;
    QTest::newRow("1e300") << QByteArray("1e300") << false;
    QTest::newRow("zero") << QByteArray("0") << false;
    QTest::newRow("NaN") << QByteArray("NaN") << false;
}

void TestLibraryHelpers::isOdd()
{
    QFETCH(QByteArray, x);
    QFETCH(bool, expected);
    Value a(x);
    QCOMPARE(dfutil_is_odd(&a), expected);
}

void TestLibraryHelpers::toInt_data()
{
    // The fraction is dropped before the range is judged, which is why -2147483648.7 still gives
    // INT32_MIN. Anything outside 32 bits gives 0 and no error, so a result of 0 does not tell a
    // caller whether the number was small, too big or NaN.
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("-2147483648.7") << QByteArray("-2147483648.7") << int(INT32_MIN);
    QTest::newRow("2147483648") << QByteArray("2147483648") << 0;
    QTest::newRow("2147483647.9") << QByteArray("2147483647.9") << int(INT32_MAX);
    QTest::newRow("0.9") << QByteArray("0.9") << 0;
    QTest::newRow("-0.9") << QByteArray("-0.9") << 0;
    QTest::newRow("42.99") << QByteArray("42.99") << 42;
    QTest::newRow("-42.99") << QByteArray("-42.99") << -42;
    QTest::newRow("1e3") << QByteArray("1e3") << 1000;
    QTest::newRow("1e10") << QByteArray("1e10") << 0;
    QTest::newRow("4294967296") << QByteArray("4294967296") << 0;
    // Kept to 32 bits by wrapping, this number would turn into 1410065407, so the row catches a
    // range check that looks at the wrapped result; 4294967296 would wrap to 0 and hide the
    // mistake.
    QTest::newRow("9999999999") << QByteArray("9999999999") << 0;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("NaN") << QByteArray("NaN") << 0;
}

void TestLibraryHelpers::toInt()
{
    QFETCH(QByteArray, x);
    QFETCH(int, expected);
    Value a(x);
    QCOMPARE(dfutil_to_int(&a), expected);
    QCOMPARE(dfloat_get_error(), 0);
}

void TestLibraryHelpers::leadingInt_data()
{
    // Takes the first k significant digits as an integer with the number's sign, filling up with
    // zeros: 1.2 with k = 5 gives 12000. k must be 1 to 10; outside that, or when the digits don't
    // fit in 32 bits, the result is 0 with no error.
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("expected");
    QTest::newRow("first 3 of 12345") << QByteArray("12345") << 3 << 123;
    QTest::newRow("padded") << QByteArray("1.2") << 5 << 12000;
    QTest::newRow("exponent ignored") << QByteArray("1.2345e-20") << 4 << 1234;
    QTest::newRow("negative") << QByteArray("-9.87") << 3 << -987;
    QTest::newRow("ten digits") << QByteArray("2147483647") << 10 << int(INT32_MAX);
    QTest::newRow("ten digits too big") << QByteArray("2147483648") << 10 << 0;
    QTest::newRow("negative limit") << QByteArray("-2147483648") << 10 << int(INT32_MIN);
    QTest::newRow("negative too big") << QByteArray("-2147483649") << 10 << 0;
    QTest::newRow("past 32 bits") << QByteArray("9999999999") << 10 << 0;
    QTest::newRow("k 0") << QByteArray("5") << 0 << 0;
    QTest::newRow("k 11") << QByteArray("5") << 11 << 0;
    QTest::newRow("zero") << QByteArray("0") << 3 << 0;
    QTest::newRow("NaN") << QByteArray("NaN") << 3 << 0;
}

void TestLibraryHelpers::leadingInt()
{
    QFETCH(QByteArray, x);
    QFETCH(int, k);
    QFETCH(int, expected);
    Value a(x);
    QCOMPARE(dfutil_leading_int(&a, k), expected);
    QCOMPARE(dfloat_get_error(), 0);
}

// ---- rounding -----------------------------------------------------------------------

void TestLibraryHelpers::roundToInteger_data()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("code");
    // As the rows show, mode 0 rounds to nearest with ties to even, 1 toward zero, 2 away from
    // zero, 3 upward and 4 downward. The tag is built from x and mode, so the pair should stay
    // unique.
    auto row = [](const char *x, int mode, const char *expected, int code = 0) {
        QTest::addRow("%s mode %d", x, mode) << QByteArray(x) << mode << QByteArray(expected) << code;
    };
    // below 1
    row("0.5", 0, "0");
    row("-0.5", 0, "0");
    row("0.51", 0, "1");
    row("0.6", 0, "1");
    row("-0.6", 0, "-1");
    row("0.05", 0, "0");
    row("0.2", 1, "0");
    row("0.2", 2, "1");
    row("-0.2", 2, "-1");
    row("0.2", 3, "1");
    row("-0.2", 3, "0");
    row("-0.2", 4, "-1");
    row("0.2", 4, "0");
    // For values below 1 a mode outside the known ones gives 0 and still succeeds, whereas 2.5
    // with mode 7 further down gives NaN and code 11.
    row("0.3", 7, "0");
    row("0.9", -1, "0");
    // from 1 on: dfloat_round with exponent + 1 digits
    row("2.5", 0, "2");
    row("3.5", 0, "4");
    row("2.51", 0, "3");
    row("2.5", 1, "2");
    row("2.5", 2, "3");
    row("2.5", 3, "3");
    row("2.5", 4, "2");
    row("-2.5", 3, "-2");
    row("-2.5", 4, "-3");
    // The carry adds a digit: rounding to the one digit before the point must give 10, not 1 or 9.
    row("9.99", 2, "10");
    row("123.456", 0, "123");
    row("-123.5", 0, "-124");
    row("2.5", 7, "NaN", 11);
    // integers stay as they are, whatever their size
    row("1e300", 0, "1e300");
    row("-4.2e3", 2, "-4.2e3");
    row("0", 2, "0");
    row("NaN", 0, "NaN", 1);
}

void TestLibraryHelpers::roundToInteger()
{
    QFETCH(QByteArray, x);
    QFETCH(int, mode);
    QFETCH(QByteArray, expected);
    QFETCH(int, code);
    Value a(x);
    // The number is rounded in place; a failure returns false, leaves NaN in it and sets the error
    // code. dfutil_try_round(), tested next, reports failure differently.
    QCOMPARE(dfutil_round_to_integer(&a, mode), code == 0);
    QCOMPARE(show(&a), canonOf(expected.constData()));
    QCOMPARE(dfloat_get_error(), code);
}

void TestLibraryHelpers::tryRound_data()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("returned");
    // 2.345 lies exactly between 2.34 and 2.35, so mode 0 picks the even last digit; the trailing
    // 1 in the next row lifts the value over the tie.
    QTest::newRow("rounds") << QByteArray("2.345") << 3 << 0 << 0 << QByteArray("2.34") << 0;
    QTest::newRow("rounds up") << QByteArray("2.3451") << 3 << 0 << 0 << QByteArray("2.35") << 0;
    // pending is an error code set before the call. It has to survive both success and failure, as
    // the helper gives its own code only as its return value.
    QTest::newRow("keeps pending error") << QByteArray("2.345") << 3 << 2 << 5 << QByteArray("2.35") << 0;
    QTest::newRow("bad mode") << QByteArray("2.345") << 3 << 5 << 0 << QByteArray("2.345") << 11;
    QTest::newRow("bad mode, pending kept") << QByteArray("2.345") << 3 << 5 << 6 << QByteArray("2.345")
                                            << 11;
    QTest::newRow("bad digits") << QByteArray("2.345") << 0 << 0 << 0 << QByteArray("2.345") << 10;
    // Away from zero this would become 10e536870911, one past the largest exponent. The call
    // returns code 4 and leaves the number as it was, unlike the helpers that replace their
    // operand with NaN.
    QTest::newRow("overflow")
        << QByteArray("9.99e536870911") << 2 << 2 << 0 << QByteArray("9.99e536870911") << 4;
    QTest::newRow("NaN") << QByteArray("NaN") << 3 << 0 << 3 << QByteArray("NaN") << 1;
}

void TestLibraryHelpers::tryRound()
{
    QFETCH(QByteArray, x);
    QFETCH(int, digits);
    QFETCH(int, mode);
    QFETCH(int, pending);
    QFETCH(QByteArray, expected);
    QFETCH(int, returned);
    Value a(x);
    // Set after the operand is built, so that reading the text can't disturb the code, and skipped
    // for 0 because init() has already cleared it.
    if (pending)
        dfloat_set_error(pending);
    QCOMPARE(dfutil_try_round(&a, digits, mode), returned);
    QCOMPARE(show(&a), canonOf(expected.constData()));
    QCOMPARE(dfloat_get_error(), pending);
}

// ---- small-integer arithmetic ------------------------------------------------------------

void TestLibraryHelpers::addInt_data()
{
    smallIntColumns();
    smallIntRow("2.5 + -3", "2.5", -3, 10, "-0.5");
    // Adding nothing still applies the digit count, by a cut and not by rounding.
    smallIntRow("n 0 copies, cut", "1.23456", 0, 3, "1.23");
    smallIntRow("exact", "0.001", 2147483647, DFLOAT_EXACT, "2147483647.001");
    // The sum is 1000.001; four digits leave 1000, so the small operand vanishes completely.
    smallIntRow("cut", "0.001", 1000, 4, "1000");
    smallIntRow("to zero", "-7", 7, 5, "0");
    // INT32_MIN has no positive counterpart in 32 bits, so an implementation that negates n first
    // would fail here.
    smallIntRow("int min", "0", int(INT32_MIN), DFLOAT_EXACT, "-2147483648");
    smallIntRow("NaN", "NaN", 1, 5, "NaN", 1);
    smallIntRow("digits 0", "1", 1, 0, "NaN", 10);
    smallIntRow("digits 251", "1", 1, 251, "NaN", 10);
    // Addition takes 1 to 250 digits or DFLOAT_EXACT; the marker for an integer quotient means
    // something for division only and is refused with code 10.
    smallIntRow("integer quotient count", "1", 1, DFLOAT_INTQUOT, "NaN", 10);
}

void TestLibraryHelpers::addInt()
{
    checkSmallIntOp(dfutil_add_int);
}

void TestLibraryHelpers::mulInt_data()
{
    smallIntColumns();
    smallIntRow("by 0", "123.456", 0, 5, "0");
    // Rounding would give 123.5, so the row fixes that the result is cut even when the factor
    // changes nothing.
    smallIntRow("by 1, cut", "123.456", 1, 4, "123.4");
    smallIntRow("by -1", "123.456", -1, DFLOAT_EXACT, "-123.456");
    smallIntRow("by 2", "1.5", 2, 10, "3");
    smallIntRow("by -2", "1.5", -2, 10, "-3");
    smallIntRow("by 2 carries", "9.99", 2, DFLOAT_EXACT, "19.98");
    smallIntRow("by 10", "1.5", 10, 10, "15");
    smallIntRow("by -10", "1.5", -10, 10, "-15");
    smallIntRow("by 10 cut", "1.23456", 10, 3, "12.3");
    smallIntRow("by 10 of zero", "0", 10, 3, "0");
    smallIntRow("by 7", "123", 7, 10, "861");
    // The product is -0.999999; a cut to 3 digits gives -0.999, where rounding would give -1.
    smallIntRow("by -3, cut", "0.333333", -3, 3, "-0.999");
    smallIntRow("int max", "2", 2147483647, DFLOAT_EXACT, "4294967294");
    smallIntRow("int min", "-1", int(INT32_MIN), DFLOAT_EXACT, "2147483648");
    // The largest exponent is 536870911. Multiplying by 10 raises the exponent by one, so this
    // overflows with code 4, while the row that starts one exponent lower just fits.
    smallIntRow("by 10 at max exponent", "1e536870911", 10, 5, "NaN", 4);
    smallIntRow("by -10 at max exponent", "-3e536870911", -10, 5, "NaN", 4);
    smallIntRow("by 10 below max exponent", "1e536870910", 10, 5, "1e536870911");
    // 5 times 7 is 35, and the extra digit raises the exponent past the limit, so a carry
    // overflows just as a factor of 10 does.
    smallIntRow("by 7 past max exponent", "5e536870911", 7, 5, "NaN", 4);
    smallIntRow("NaN", "NaN", 3, 5, "NaN", 1);
    smallIntRow("digits 0", "1", 3, 0, "NaN", 10);
    smallIntRow("digits 251", "1", 3, 251, "NaN", 10);
}

void TestLibraryHelpers::mulInt()
{
    checkSmallIntOp(dfutil_mul_int);
}

void TestLibraryHelpers::divInt_data()
{
    smallIntColumns();
    smallIntRow("1/3", "1", 3, 5, "0.33333");
    smallIntRow("7/3", "7", 3, 5, "2.33333");
    smallIntRow("by 1, cut", "123.456", 1, 4, "123.4");
    smallIntRow("by -1", "123.456", -1, 10, "-123.456");
    // With DFLOAT_INTQUOT the result is the whole part of the quotient, and this holds for a
    // divisor of 1 too: the fraction of 123.456 must go.
    smallIntRow("by 1, integer quotient", "123.456", 1, DFLOAT_INTQUOT, "123");
    smallIntRow("by -1, integer quotient", "-7.5", -1, DFLOAT_INTQUOT, "7");
    smallIntRow("by 10", "15", 10, 10, "1.5");
    smallIntRow("by -10", "15", -10, 10, "-1.5");
    smallIntRow("integer quotient 7/2", "7", 2, DFLOAT_INTQUOT, "3");
    // The whole part is cut toward zero, so -3.5 gives -3 and not -4.
    smallIntRow("integer quotient -7/2", "-7", 2, DFLOAT_INTQUOT, "-3");
    smallIntRow("integer quotient 2/7", "2", 7, DFLOAT_INTQUOT, "0");
    smallIntRow("by 8", "1", 8, 10, "0.125");
    smallIntRow("by -4", "1", -4, 10, "-0.25");
    smallIntRow("by 0", "1", 0, 10, "NaN", 5);
    // 0/0 reports the same zero-divide code as 1/0; there is no separate case for it.
    smallIntRow("zero by 0", "0", 0, 10, "NaN", 5);
    // The smallest exponent is -536870912. Dividing by 10 would go one below, which is reported as
    // code 3 with NaN and not turned into zero.
    smallIntRow("by 10 at min exponent", "1e-536870912", 10, 5, "NaN", 3);
    smallIntRow("by -10 at min exponent", "-4e-536870912", -10, 5, "NaN", 3);
    smallIntRow("by 10 above min exponent", "1e-536870911", 10, 5, "1e-536870912");
    smallIntRow("NaN", "NaN", 3, 5, "NaN", 1);
    smallIntRow("digits 0", "1", 3, 0, "NaN", 10);
    // The opposite of addition: a quotient such as 1/3 has no finite number of digits, so
    // DFLOAT_EXACT is refused here and DFLOAT_INTQUOT is allowed.
    smallIntRow("exact count refused", "1", 3, DFLOAT_EXACT, "NaN", 10);
}

void TestLibraryHelpers::divInt()
{
    checkSmallIntOp(dfutil_div_int);
}

void TestLibraryHelpers::reciprocal_data()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("code");
    QTest::newRow("4") << QByteArray("4") << 10 << QByteArray("0.25") << 0;
    QTest::newRow("3") << QByteArray("3") << 5 << QByteArray("0.33333") << 0;
    QTest::newRow("-8e-5") << QByteArray("-8e-5") << 10 << QByteArray("-12500") << 0;
    QTest::newRow("zero") << QByteArray("0") << 10 << QByteArray("NaN") << int(NumberErrorZeroDivide);
    QTest::newRow("NaN") << QByteArray("NaN") << 10 << QByteArray("NaN") << int(NumberErrorNanOperand);
}

void TestLibraryHelpers::reciprocal()
{
    QFETCH(QByteArray, x);
    QFETCH(int, digits);
    QFETCH(QByteArray, expected);
    QFETCH(int, code);
    Value a(x);
    // Works in place, so a zero or NaN argument is replaced by NaN and the reason is found only in
    // the error code.
    QCOMPARE(dfutil_reciprocal(&a, digits), code == 0);
    QCOMPARE(show(&a), canonOf(expected.constData()));
    QCOMPARE(dfloat_get_error(), code);
}

void TestLibraryHelpers::scale10_data()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("expected");
    // Scaling by a power of ten moves the exponent and leaves the digits alone, so no digit count
    // is needed. Results are valid from exponent -536870912 to 536870911; -536870910 moved by -3
    // falls one below that range.
    QTest::newRow("up 3") << QByteArray("1.5") << 3 << QByteArray("1500");
    QTest::newRow("down 3") << QByteArray("-1.5") << -3 << QByteArray("-0.0015");
    QTest::newRow("to the maximum") << QByteArray("2e536870910") << 1 << QByteArray("2e536870911");
    QTest::newRow("past the maximum") << QByteArray("2e536870910") << 2 << QByteArray("NaN");
    QTest::newRow("past the minimum") << QByteArray("2e-536870910") << -3 << QByteArray("NaN");
    QTest::newRow("huge step") << QByteArray("1") << int(INT32_MAX) << QByteArray("NaN");
    QTest::newRow("zero") << QByteArray("0") << 5 << QByteArray("0");
}

void TestLibraryHelpers::scale10()
{
    QFETCH(QByteArray, x);
    QFETCH(int, n);
    QFETCH(QByteArray, expected);
    Value a(x);
    QCOMPARE(dfutil_scale10(&a, n), expected != "NaN");
    QCOMPARE(show(&a), canonOf(expected.constData()));
    // A failed step returns false and leaves NaN but sets no error code, so the caller has to
    // check the return value and raise its own error.
    QCOMPARE(dfloat_get_error(), 0);
}

void TestLibraryHelpers::checkArg_data()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("code");
    // The accepted range here is 1 to 100 digits, narrower than the 250 of the basic arithmetic.
    // When the number is NaN and the digit count is bad as well, the NaN is what gets reported.
    QTest::newRow("ok 1") << QByteArray("2.5") << 1 << 0;
    QTest::newRow("ok 100") << QByteArray("2.5") << 100 << 0;
    QTest::newRow("zero ok") << QByteArray("0") << 83 << 0;
    QTest::newRow("digits 0") << QByteArray("2.5") << 0 << int(NumberErrorInvalidPrecision);
    QTest::newRow("digits 101") << QByteArray("2.5") << 101 << int(NumberErrorInvalidPrecision);
    QTest::newRow("NaN") << QByteArray("NaN") << 83 << int(NumberErrorNanOperand);
    QTest::newRow("NaN and bad digits") << QByteArray("NaN") << 0 << int(NumberErrorNanOperand);
}

void TestLibraryHelpers::checkArg()
{
    QFETCH(QByteArray, x);
    QFETCH(int, digits);
    QFETCH(int, code);
    Value a(x);
    QCOMPARE(dfutil_check_arg(&a, digits), code == 0);
    QCOMPARE(dfloat_get_error(), code);
    // A refused argument is turned into NaN in place, even when only the digit count was wrong, so
    // a function can return at once after a failed check with its result already marked.
    QCOMPARE(show(&a), code == 0 ? canonOf(x.constData()) : QByteArray("NaN"));
}

void TestLibraryHelpers::exponentBits_data()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<int>("expected");
    // The expected value is the position of the highest set bit in the size of the exponent, with
    // -1 for exponent 0: 1000 lies between 512 and 1024 and gives 9, -8 gives 3, and 536870912 is
    // 2^29 and gives 29.
    QTest::newRow("e 0") << QByteArray("5") << -1;
    QTest::newRow("e 1") << QByteArray("5e1") << 0;
    QTest::newRow("e 2") << QByteArray("5e2") << 1;
    QTest::newRow("e 3") << QByteArray("5e3") << 1;
    QTest::newRow("e 1000") << QByteArray("5e1000") << 9;
    QTest::newRow("e -8") << QByteArray("5e-8") << 3;
    QTest::newRow("e -536870912") << QByteArray("1e-536870912") << 29;
    QTest::newRow("zero") << QByteArray("0") << -1;
}

void TestLibraryHelpers::exponentBits()
{
    QFETCH(QByteArray, x);
    QFETCH(int, expected);
    Value a(x);
    QCOMPARE(dfutil_exponent_bits(&a), expected);
}

// ---- conversion and estimates ----------------------------------------------------------------

void TestLibraryHelpers::setFloat_data()
{
    QTest::addColumn<float>("f");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("digits"); // 0: exact; else agreement to this many digits
    // Exact where f x 10^-a x 10^8 comes out whole in single precision.
    QTest::newRow("0.222") << 0.222f << QByteArray("0.222") << 0;
    QTest::newRow("1") << 1.0f << QByteArray("1") << 0;
    QTest::newRow("-2.5") << -2.5f << QByteArray("-2.5") << 0;
    QTest::newRow("0.125") << 0.125f << QByteArray("0.125") << 0;
    QTest::newRow("zero") << 0.0f << QByteArray("0") << 0;
    // About seven digits: the scale 10^-a is itself a rounded float.
    QTest::newRow("1024") << 1024.0f << QByteArray("1024") << 6;
    QTest::newRow("-6.02214e23") << -6.02214e23f << QByteArray("-6.02214e23") << 6;
    QTest::newRow("3e38") << 3e38f << QByteArray("3e38") << 6;
    QTest::newRow("1.5e-30") << 1.5e-30f << QByteArray("1.5e-30") << 6;
    // Below the normal float range the scale would overflow a float.
    QTest::newRow("1e-40") << 1e-40f << QByteArray("1e-40") << 4;
    // Infinity and NaN have no decimal value: the call returns false and leaves NaN, again without
    // an error code.
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << QByteArray("NaN") << 0;
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << QByteArray("NaN") << 0;
}

void TestLibraryHelpers::setFloat()
{
    QFETCH(float, f);
    QFETCH(QByteArray, expected);
    QFETCH(int, digits);
    Value a;
    QCOMPARE(dfutil_set_float(&a, f), expected != "NaN");
    // A digits value of 0 asks for an exact match, which also covers the rows that expect NaN.
    if (digits == 0) {
        QCOMPARE(show(&a), canonOf(expected.constData()));
    } else {
        Value e(expected);
        QVERIFY2(dfutil_compare_tolerant(&a, &e, digits) == 0, show(&a).constData());
        // The tolerant comparison would accept any tail of meaningless digits, so the length is
        // bounded as well.
        QVERIFY(dfloat_length(&a) <= 10);
    }
    QCOMPARE(dfloat_get_error(), 0);
}

void TestLibraryHelpers::sqrtEstimate_data()
{
    QTest::addColumn<float>("f");
    QTest::addColumn<double>("expected");
    QTest::newRow("200.3") << 200.3f << 14.15;
    QTest::newRow("40") << 40.0f << 6.32;
    QTest::newRow("0.01") << 0.01f << 0.1;
    QTest::newRow("2") << 2.0f << 1.41421;
    QTest::newRow("1") << 1.0f << 1.0;
    QTest::newRow("1e30") << 1e30f << 1e15;
    QTest::newRow("1e-30") << 1e-30f << 1e-15;
    QTest::newRow("largest float") << std::numeric_limits<float>::max() << 1.8446743e19;
}

void TestLibraryHelpers::sqrtEstimate()
{
    QFETCH(float, f);
    QFETCH(double, expected);
    const double got = dfutil_sqrt_estimate(f);
    // The tolerance is relative because the results run from 1e-15 to about 1.8e19, where no
    // single absolute bound would fit. It relies on expected being positive, so a row for 0 would
    // demand an exact result.
    QVERIFY2(std::fabs(got - expected) <= 1e-3 * expected, qPrintable(QString::number(got)));
}

void TestLibraryHelpers::lnEstimate_data()
{
    QTest::addColumn<float>("f");
    QTest::addColumn<double>("expected");
    // ln of the inputs, hand-checked
    QTest::newRow("1") << 1.0f << 0.0;
    QTest::newRow("2") << 2.0f << 0.693147;
    QTest::newRow("10") << 10.0f << 2.302585;
    QTest::newRow("0.1") << 0.1f << -2.302585;
    // The sign is ignored, so -10 gives ln 10.
    QTest::newRow("-10") << -10.0f << 2.302585;
    QTest::newRow("1.5") << 1.5f << 0.405465;
    QTest::newRow("12345") << 12345.0f << 9.421006;
    QTest::newRow("1e-20") << 1e-20f << -46.051702;
}

void TestLibraryHelpers::lnEstimate()
{
    QFETCH(float, f);
    QFETCH(double, expected);
    const double got = dfutil_ln_estimate(f);
    // An absolute bound here, as ln 1 is 0 and a relative one would leave no room at all around
    // it.
    QVERIFY2(std::fabs(got - expected) < 1e-4, qPrintable(QString::number(got)));
}

void TestLibraryHelpers::lgEstimate_data()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<double>("expected");
    // The argument is a DecimalFloat, so exponents outside the range of a float have to work:
    // 2e-50 gives 0.30103 - 50 = -49.69897. The sign is ignored here as well, and -3.16227766e100
    // gives 0.5 + 100.
    QTest::newRow("1") << QByteArray("1") << 0.0;
    QTest::newRow("12345") << QByteArray("12345") << 4.091491;
    QTest::newRow("2e-50") << QByteArray("2e-50") << -49.698970;
    QTest::newRow("-3.16227766e100") << QByteArray("-3.16227766e100") << 100.5;
}

void TestLibraryHelpers::lgEstimate()
{
    QFETCH(QByteArray, x);
    QFETCH(double, expected);
    Value a(x);
    const double got = dfutil_lg_estimate(&a);
    QVERIFY2(std::fabs(got - expected) < 1e-3, qPrintable(QString::number(got)));
}

QUARK_TEST_GUILESS_MAIN(TestLibraryHelpers)
#include "tst_libraryhelpers.moc"
