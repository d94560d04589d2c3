// Base conversion: reading number text into values, writing values as digits
// in bases 2, 8, 10 and 16 under the output rounding mode, word arrays.
#include "testhelper.h"

#include <QRandomGenerator>
#include <cstring>
#include <memory>

#include "dfconst.h"
#include "dfconv.h"
#include "dfio.h"
#include "dflogic.h"
#include "dfloattestsupport.h"

using namespace DfloatTest;

namespace {

// Reads a number text the way the number types do: scan, then convert. The
// result is "code N" for a failure, else 0 and the value in x.
int readText(const QByteArray &text, DecimalFloat *x)
{
    // buf owns the copy until the function returns, which covers both the scan and the conversion.
    // The scanner gets the address of a separate cursor, so buf still frees the right block
    // however far the cursor moves.
    const std::unique_ptr<char[]> buf = exactCopy(text);
    const char *cursor = buf.get();
    DfioScan scan;
    const int code = dfio_scan(&scan, &cursor);
    // A scanner failure returns before the conversion, so x keeps whatever value it had.
    // readErrors relies on this to tell the two stages apart.
    if (code != 0)
        return code;
    // The converter's own code becomes the result, so the caller sees one number whichever stage
    // failed.
    return dfconv_scan_to_float(x, &scan);
}

// Digit buffers sized for the longest number of each base, as the number
// types allocate them.
int32_t capacityFor(int base)
{
    // Both digit buffers in printText get this size, so a case that is too small here changes
    // which requests are refused as too long.
    switch (base) {
    case 2:
        return 261;
    case 8:
        return 88;
    case 16:
        return 66;
    // Covers base 10 and also unsupported bases, so that the "base 3" row of output_data still
    // hands over real buffers and reaches the check that answers code 11.
    default:
        return 79;
    }
}

// Prints a decimal value text in a base and notation, rounded under the
// output rounding mode (half away from zero unless given); "code N" on
// failure.
QByteArray printText(const char *value, int digits, int base, int notation, uint32_t flags,
                     int exponentBase, int32_t rounding = DFCONV_ROUND_HALF_AWAY)
{
    // Value parses decimal text, so the rows can state inputs that a binary double could not hold
    // exactly, such as 0.005 or 9.999e536870911.
    Value x(value);
    const int32_t cap = capacityFor(base);
    std::unique_ptr<char[]> intBuf(new char[size_t(cap)]);
    std::unique_ptr<char[]> fracBuf(new char[size_t(cap)]);
    // Integer and fraction part each get the full capacity, because the digits may fall almost
    // entirely on one side: 255 binary digits after the point in scientific notation, or up to 100
    // bits before it in fixed notation.
    DfioDigitText t{0, 0, {cap, intBuf.get()}, {cap, fracBuf.get()}, 0};
    const int code = dfconv_float_to_digits(&t, &x, digits, base, notation, rounding);
    // Refusals travel through the same QByteArray as normal output, so a data row can expect "code
    // 18" just as it expects "0.01".
    if (code != 0)
        return "code " + QByteArray::number(code);
    // The first call has no buffer and just returns the size needed; the second one writes into a
    // buffer of exactly that size. Both calls must get the same digits, exponent base and flags,
    // or the size would not fit the text.
    const int32_t n = dfio_format(nullptr, 0, &t, exponentBase, flags);
    QByteArray out(n, '\0');
    dfio_format(out.data(), n, &t, exponentBase, flags);
    // The size counts the terminating zero, which must go before the result is compared with a
    // row's text.
    out.chop(1);
    return out;
}

} // namespace

// Qt Test pairs each test slot with the slot of the same name ending in _data: the data slot fills
// a table, then the test slot runs once for each row and fetches its columns by name. A column
// renamed in one of the two must be renamed in the other.
class BaseConversionTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot by its name, once, before the first test.
    void initTestCase();
    // Also called by name, after every test function and after each data row.
    void cleanup();
    void read_data();
    void read();
    void readErrors_data();
    void readErrors();
    // Tests without a _data partner run once.
    void pendingError();
    void outputRounding_data();
    void outputRounding();
    void output_data();
    void output();
    void digitParts_data();
    void digitParts();
    void intToWords_data();
    void intToWords();
    void wordsToFloat_data();
    void wordsToFloat();
    void digitsToFloatLimits();
    void reference_data();
    void reference();
    void roundTrip_data();
    void roundTrip();
};

void BaseConversionTest::initTestCase()
{
    // Library-wide setup that the tests share; none of them repeats it, so a test cannot count on
    // a fresh state of its own.
    dfconst_init();
    dfio_init_tables();
}

void BaseConversionTest::cleanup()
{
    // Fetching the error code also clears it, so a code left by one row cannot show up in the next
    // row's checks.
    dfloat_get_error();
}

void BaseConversionTest::read_data()
{
    // Both columns are text: the expected side is a decimal number that read() parses
    // independently of the base prefixes under test.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("hex fraction") << QByteArray("0x1.8") << QByteArray("1.5");
    // The exponent digits are in the number's own base and scale by that base: 101 is 5, times
    // 2^-1 gives 2.5.
    QTest::newRow("binary exponent") << QByteArray("0b101b-1") << QByteArray("2.5");
    QTest::newRow("hex only fraction") << QByteArray("0x.8") << QByteArray("0.5");
    QTest::newRow("binary fraction") << QByteArray("0b0.0001") << QByteArray("0.0625");
    // The exponent -11 is binary, so it means -3, and -(2^-3) is -0.125.
    QTest::newRow("negative binary") << QByteArray("-0b1b-11") << QByteArray("-0.125");
    // A 0d prefix inside the exponent switches its digits to decimal, here 16^-1 = 0.0625.
    QTest::newRow("hex decimal exponent") << QByteArray("0x1h-0d1") << QByteArray("0.0625");
    // Without the prefix, 10 is hex for 16, so the value is 16^16 = 2^64. The next row has the
    // same digits in decimal and gives 16^10 = 2^40.
    QTest::newRow("hex exponent in hex") << QByteArray("0x1h10") << QByteArray("18446744073709551616");
    QTest::newRow("hex exponent in decimal") << QByteArray("0x1h0d10") << QByteArray("1099511627776");
    QTest::newRow("octal") << QByteArray("0o17") << QByteArray("15");
    // C introduces an octal exponent on input: 7 * 8^1 = 56. The printing rows show o as the
    // marker written on output.
    QTest::newRow("octal marker C") << QByteArray("0o7C1") << QByteArray("56");
    // After s the leading digit stands for an endless run of the highest digit. Two hex digits
    // therefore count modulo 256: F0 is 240, and 240 - 256 = -16.
    QTest::newRow("complement F0") << QByteArray("0xsF0") << QByteArray("-16");
    QTest::newRow("complement F7") << QByteArray("0xsF7") << QByteArray("-9");
    // The marker digit alone is enough: 15 - 16 = -1.
    QTest::newRow("complement marker alone") << QByteArray("0xsF") << QByteArray("-1");
    QTest::newRow("binary complement 10") << QByteArray("0bs10") << QByteArray("-2");
    // A repeated marker digit does not change the value: 4080 - 4096 = -16, the same as for F0.
    QTest::newRow("complement FF0") << QByteArray("0xsFF0") << QByteArray("-16");
    // The zero after the marker matters: F07 is 3847, and 3847 - 4096 = -249, whereas F7 is -9.
    QTest::newRow("complement F07") << QByteArray("0xsF07") << QByteArray("-249");
    QTest::newRow("octal complement alone") << QByteArray("0os7") << QByteArray("-1");
    // Binary 1011 is 11, and 11 - 16 = -5.
    QTest::newRow("binary complement -5") << QByteArray("0bs1011") << QByteArray("-5");
    QTest::newRow("decimal exponent") << QByteArray("1.5e3") << QByteArray("1500");
    // Leading and trailing zeros and the plus in the exponent have no effect on the value: -12.5 *
    // 10^3.
    QTest::newRow("signs and zeros") << QByteArray("-0012.500e+3") << QByteArray("-12500");
    QTest::newRow("plus") << QByteArray("+7") << QByteArray("7");
    QTest::newRow("zero with point") << QByteArray("0.000") << QByteArray("0");
    // A zero mantissa stays zero whatever the exponent.
    QTest::newRow("zero with exponent") << QByteArray("0e999") << QByteArray("0");
    QTest::newRow("fraction with exponent") << QByteArray("0.5e1") << QByteArray("5");
    // Parentheses are another way to write a decimal exponent: 2 * 10^3.
    QTest::newRow("parenthesised exponent") << QByteArray("2(3)") << QByteArray("2000");
    // This row and the next are the two ends of the exponent range. The range is not symmetric:
    // the bottom reaches one further than the top.
    QTest::newRow("largest exponent") << QByteArray("1e536870911") << QByteArray("1e536870911");
    QTest::newRow("smallest exponent") << QByteArray("1e-536870912") << QByteArray("1e-536870912");
    // 2^256 - 1 has exactly 78 decimal digits, the most the reader keeps, so this row must come
    // back without rounding.
    QTest::newRow("2^256-1 in hex") << ("0x" + QByteArray(64, 'F'))
                                    << QByteArray("115792089237316195423570985008687907853269984665640564039457584007913129639935");
    // 16^65 - 1 has 79 decimal digits; the reader keeps 78.
    QTest::newRow("65 hex digits") << ("0x" + QByteArray(65, 'F'))
                                   << QByteArray("1.85267342779705912677713576013900652565231975465024902463132134412661007423897e78");
    // 100 significant digits: the first 78 kept, the rest read as zeros.
    QByteArray kept = QByteArray("1234567890").repeated(8).left(78) + "e99";
    // The point goes in after the first digit, so the exponent is 99: the first of 100 integer
    // digits has the weight 10^99.
    kept.insert(1, '.');
    // A text of 100 digits is shortened without an error; read() expects code 0 here as for the
    // other rows.
    QTest::newRow("100 decimal digits") << QByteArray("1234567890").repeated(10) << kept;
}

void BaseConversionTest::read()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    Value x;
    QCOMPARE(readText(text, &x), 0);
    Value want(expected.constData());
    // The comparison is numeric, so different spellings of one value such as 0.5e1 and 5 count as
    // equal. show() just supplies the text for a failure.
    QVERIFY2(dfloat_compare(&x, &want) == 0, show(&x).constData());
    // A successful read must not leave a pending error, even where digits were dropped.
    QCOMPARE(dfloat_get_error(), 0);
}

void BaseConversionTest::readErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("code");
    // This column decides what readErrors checks beyond the code: the pending error, and whether x
    // became NaN.
    QTest::addColumn<bool>("converted"); // failed in the converter, not the scanner

    // The scanner can hold this exponent, so the refusal comes from the converter, which finds it
    // above 536870911.
    QTest::newRow("decimal exponent too large") << QByteArray("1e600000000") << int(NumberErrorExponentOverflow) << true;
    // The written exponent is just allowed, but 10 * 10^536870911 is 1e536870912, one above the
    // top.
    QTest::newRow("over the top after scaling") << QByteArray("10e536870911") << int(NumberErrorExponentOverflow) << true;
    // The counterpart at the bottom: the value is 1e-536870913. Falling below the range gives the
    // same code as rising above it, not a silent zero.
    QTest::newRow("under the bottom after scaling") << QByteArray("0.1e-536870912") << int(NumberErrorExponentOverflow) << true;
    // The exponent 500000000 would be fine as a power of ten, but 16^500000000 is about
    // 10^602000000, which is out of range.
    QTest::newRow("hex power out of range") << QByteArray("0x1h0d500000000") << int(NumberErrorExponentOverflow) << true;
    // 2147483647 is the largest signed 32-bit value, so it passes the scanner and fails in the
    // converter. One more, in the next row, already fails in the scanner.
    QTest::newRow("binary power out of range") << QByteArray("0b1b-0d2147483647") << int(NumberErrorExponentOverflow) << true;
    QTest::newRow("binary exponent beyond 32 bits") << QByteArray("0b1b-0d2147483648") << int(NumberErrorExponentOverflow) << false;
    // In hex the digit after s has to be F; a 0 there counts as missing digits.
    QTest::newRow("marker needs its digit") << QByteArray("0xs07") << int(NumberErrorNoDigits) << false;
    // Complement notation stands for integers, so a fraction or, in the next row, an exponent is
    // refused even though the digits themselves scan well.
    QTest::newRow("complement with fraction") << QByteArray("0xsF.8") << int(NumberErrorInvalidSign) << true;
    QTest::newRow("complement with exponent") << QByteArray("0xsF7h2") << int(NumberErrorInvalidSign) << true;
    // A 1 and 399 zeros make 400 bits, more than the 352 bits a word array holds.
    QTest::newRow("too many bits") << ("0b1" + QByteArray(399, '0')) << int(NumberErrorBufferOverflow) << true;
    QTest::newRow("exponent overflows while read") << QByteArray("1e4294967296") << int(NumberErrorExponentOverflow) << false;
    QTest::newRow("no digits") << QByteArray("0b") << int(NumberErrorNoDigits) << false;
    QTest::newRow("missing closer") << QByteArray("1(5") << int(NumberErrorBadExponent) << false;
}

void BaseConversionTest::readErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(int, code);
    QFETCH(bool, converted);
    // x starts as an ordinary number, so a NaN found afterwards must come from the converter.
    Value x("1");
    // Clears any code raised before the read, since a pending code would hide the one under test.
    dfloat_get_error();
    QCOMPARE(readText(text, &x), code);
    // A failed conversion leaves NaN and records NumberErrorNoOperand; the scanner only returns
    // its code.
    QCOMPARE(dfloat_get_error(), converted ? NumberErrorNoOperand : NoNumberError);
    // For a scanner failure nothing is asserted about x, as readText returned before x was passed
    // on.
    if (converted)
        QVERIFY(dfloat_is_nan(&x));
    // The exponent range must be restored on the failing paths too; otherwise one bad text would
    // change the limits for all later arithmetic.
    QCOMPARE(dfloat_max_exponent(), DFLOAT_MAX_EXPONENT);
}

void BaseConversionTest::pendingError()
{
    Value x;
    dfloat_get_error();
    // 17 is the number of NumberErrorExponentOverflow: readErrors_data expects that name for the
    // same text.
    QCOMPARE(readText("1e600000000", &x), 17);
    QVERIFY(dfloat_is_nan(&x));
    QCOMPARE(dfloat_get_error(), NumberErrorNoOperand);
    // An earlier pending code stands.
    dfloat_set_error(4);
    // The return value still names this failure, while the pending slot keeps the older code 4, so
    // a caller has to look at the return value to learn why this read failed.
    QCOMPARE(readText("0.1e-536870912", &x), 17);
    QCOMPARE(dfloat_get_error(), NumberErrorOverflow);
    // A successful read leaves a pending code as it was.
    dfloat_set_error(5);
    // Here the pending code is set before a read that succeeds: success is reported by the result
    // 0, not by clearing the slot.
    QCOMPARE(readText("0x1.8", &x), 0);
    QCOMPARE(dfloat_get_error(), NumberErrorZeroDivide);
    // The exponent range is back to normal after a read.
    QCOMPARE(dfloat_max_exponent(), DFLOAT_MAX_EXPONENT);
}

void BaseConversionTest::outputRounding_data()
{
    QTest::addColumn<uint>("mode");      // output rounding mode
    QTest::addColumn<QByteArray>("magnitude");
    QTest::addColumn<int>("digits");
    // The sign travels separately because the value passed is a magnitude; it matters for the two
    // directed modes.
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("roundMode"); // the core rounding mode it maps to

    // The two numberings differ: the core's are 0 half even, 1 toward zero,
    // 2 away from zero, 3 toward plus, 4 toward minus infinity. The magnitude
    // is rounded, so the directed modes swap for negative values.
    QTest::newRow("half even") << 0u << QByteArray("2.5") << 1 << 1 << 0;
    // Half even gives the same result for either sign, so the mapping ignores it.
    QTest::newRow("half even negative") << 0u << QByteArray("2.5") << 1 << -1 << 0;
    // The core has no half-away mode. An exact half is therefore sent to "away from zero", and the
    // other cases to half even, which agrees with half away whenever there is no tie.
    QTest::newRow("half away, exact half") << 1u << QByteArray("2.5") << 1 << 1 << 2;
    QTest::newRow("half away, exact half negative") << 1u << QByteArray("2.5") << 1 << -1 << 2;
    // Rounding 12.5 to two digits drops exactly one half, so this is a tie although the value is
    // longer than in the rows above.
    QTest::newRow("half away, half of a longer value") << 1u << QByteArray("12.5") << 2 << 1 << 2;
    // 2.51 also has a 5 as its first dropped digit, but the 1 behind it breaks the tie; a check of
    // that single digit would pick the wrong mode.
    QTest::newRow("half away, more than half") << 1u << QByteArray("2.51") << 1 << 1 << 0;
    QTest::newRow("half away, less than half") << 1u << QByteArray("2.45") << 1 << 1 << 0;
    // To one digit the first dropped digit of 12.5 is the 2. The 5 further back must not be taken
    // for a tie.
    QTest::newRow("half away, digit is not 5") << 1u << QByteArray("12.5") << 1 << 1 << 0;
    QTest::newRow("toward zero") << 2u << QByteArray("2.9") << 1 << 1 << 1;
    QTest::newRow("toward zero negative") << 2u << QByteArray("2.9") << 1 << -1 << 1;
    QTest::newRow("toward plus") << 3u << QByteArray("2.1") << 1 << 1 << 3;
    // -2.1 toward plus infinity is -2, so the magnitude 2.1 has to go down, which for a positive
    // number is "toward minus".
    QTest::newRow("toward plus negative") << 3u << QByteArray("2.1") << 1 << -1 << 4;
    QTest::newRow("toward minus") << 4u << QByteArray("2.1") << 1 << 1 << 4;
    // -2.1 toward minus infinity is -3, so the magnitude has to go up.
    QTest::newRow("toward minus negative") << 4u << QByteArray("2.1") << 1 << -1 << 3;
}

void BaseConversionTest::outputRounding()
{
    QFETCH(uint, mode);
    QFETCH(QByteArray, magnitude);
    QFETCH(int, digits);
    QFETCH(int, sign);
    QFETCH(int, roundMode);
    Value x(magnitude.constData());
    // Checks the choice of the core mode alone; whether the digits then come out right is the
    // business of output().
    QCOMPARE(dfconv_output_rounding(&x, digits, sign, int32_t(mode)), roundMode);
}

void BaseConversionTest::output_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("notation");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("exponentBase");
    QTest::addColumn<QByteArray>("expected");

    const int sci = DFCONV_SCIENTIFIC, fix = DFCONV_FIXED, eng = DFCONV_ENGINEERING,
              cpl = DFCONV_COMPLEMENT;
    // In scientific notation the digits column counts places after the point, so 0 in the rows
    // below leaves one significant digit.
    const uint dec = 0x161; // no plus, no lone point, no exponent plus, no zero exponent
    // Rounding to one significant digit in every mode.
    QTest::newRow("m1 2.5") << 1 << QByteArray("2.5") << 0 << 10 << sci << dec << 10 << QByteArray("3");
    QTest::newRow("m1 -2.5") << 1 << QByteArray("-2.5") << 0 << 10 << sci << dec << 10 << QByteArray("-3");
    QTest::newRow("m1 2.51") << 1 << QByteArray("2.51") << 0 << 10 << sci << dec << 10 << QByteArray("3");
    QTest::newRow("m1 2.45") << 1 << QByteArray("2.45") << 0 << 10 << sci << dec << 10 << QByteArray("2");
    // A tie goes to the even neighbour: 2.5 to 2 here and 3.5 to 4 in the next row.
    QTest::newRow("m0 2.5") << 0 << QByteArray("2.5") << 0 << 10 << sci << dec << 10 << QByteArray("2");
    QTest::newRow("m0 3.5") << 0 << QByteArray("3.5") << 0 << 10 << sci << dec << 10 << QByteArray("4");
    QTest::newRow("m0 2.51") << 0 << QByteArray("2.51") << 0 << 10 << sci << dec << 10 << QByteArray("3");
    QTest::newRow("m2 2.9") << 2 << QByteArray("2.9") << 0 << 10 << sci << dec << 10 << QByteArray("2");
    QTest::newRow("m2 -2.9") << 2 << QByteArray("-2.9") << 0 << 10 << sci << dec << 10 << QByteArray("-2");
    // Toward plus infinity moves -2.5 up to -2, while 2.1 in the next row goes up to 3.
    QTest::newRow("m3 -2.5") << 3 << QByteArray("-2.5") << 0 << 10 << sci << dec << 10 << QByteArray("-2");
    QTest::newRow("m3 2.1") << 3 << QByteArray("2.1") << 0 << 10 << sci << dec << 10 << QByteArray("3");
    QTest::newRow("m4 -2.5") << 4 << QByteArray("-2.5") << 0 << 10 << sci << dec << 10 << QByteArray("-3");
    QTest::newRow("m4 2.9") << 4 << QByteArray("2.9") << 0 << 10 << sci << dec << 10 << QByteArray("2");
    // 9.99 rounds to 10 at two significant digits. The carry adds an integer digit, so the
    // mantissa is shifted back to 1.0 and the exponent rises by one.
    QTest::newRow("sci carry") << 1 << QByteArray("9.99") << 1 << 10 << sci << dec << 10 << QByteArray("1.0e1");
    QTest::newRow("sci small") << 1 << QByteArray("0.000123456") << 3 << 10 << sci << dec << 10 << QByteArray("1.235e-4");
    QTest::newRow("sci padded") << 1 << QByteArray("-7") << 3 << 10 << sci << dec << 10 << QByteArray("-7.000");
    // A carry out of the largest value still rounds: the text has its own exponent.
    QTest::newRow("sci carry at the top") << 1 << QByteArray("-9.999e536870911") << 1 << 10 << sci << dec << 10 << QByteArray("-1.0e536870912");

    // Fixed notation with two decimals: values below one unit of the last
    // place round to zero or to 0.01 by the mode.
    QTest::newRow("fix 0.009 m1") << 1 << QByteArray("0.009") << 2 << 10 << fix << dec << 10 << QByteArray("0.01");
    // 0.009 is 0.9 of the last place, so both nearest modes give 0.01; truncation in the next row
    // gives zero with its places kept.
    QTest::newRow("fix 0.009 m0") << 0 << QByteArray("0.009") << 2 << 10 << fix << dec << 10 << QByteArray("0.01");
    QTest::newRow("fix 0.009 m2") << 2 << QByteArray("0.009") << 2 << 10 << fix << dec << 10 << QByteArray("0.00");
    QTest::newRow("fix 0.009 m3") << 3 << QByteArray("0.009") << 2 << 10 << fix << dec << 10 << QByteArray("0.01");
    QTest::newRow("fix 0.009 m4") << 4 << QByteArray("0.009") << 2 << 10 << fix << dec << 10 << QByteArray("0.00");
    QTest::newRow("fix -0.009 m1") << 1 << QByteArray("-0.009") << 2 << 10 << fix << dec << 10 << QByteArray("-0.01");
    // A negative value that rounds to zero loses its minus sign: "0.00", not "-0.00".
    QTest::newRow("fix -0.009 m3") << 3 << QByteArray("-0.009") << 2 << 10 << fix << dec << 10 << QByteArray("0.00");
    QTest::newRow("fix -0.009 m4") << 4 << QByteArray("-0.009") << 2 << 10 << fix << dec << 10 << QByteArray("-0.01");
    QTest::newRow("fix 0.005 m1") << 1 << QByteArray("0.005") << 2 << 10 << fix << dec << 10 << QByteArray("0.01");
    // Exactly half a unit: half even picks 0, the even neighbour, where half away gave 0.01. The
    // next row, 0.0051, lies just above the half and goes up.
    QTest::newRow("fix 0.005 m0") << 0 << QByteArray("0.005") << 2 << 10 << fix << dec << 10 << QByteArray("0.00");
    QTest::newRow("fix 0.0051 m0") << 0 << QByteArray("0.0051") << 2 << 10 << fix << dec << 10 << QByteArray("0.01");
    QTest::newRow("fix 0.0049 m1") << 1 << QByteArray("0.0049") << 2 << 10 << fix << dec << 10 << QByteArray("0.00");
    QTest::newRow("fix 0.001 m1") << 1 << QByteArray("0.001") << 2 << 10 << fix << dec << 10 << QByteArray("0.00");
    QTest::newRow("fix 0.001 m3") << 3 << QByteArray("0.001") << 2 << 10 << fix << dec << 10 << QByteArray("0.01");
    // However small the value, toward plus infinity has to go up to one unit for a positive
    // number; looking at the nearest dropped digit alone would miss the 1 further down.
    QTest::newRow("fix 0.0001 m3") << 3 << QByteArray("0.0001") << 2 << 10 << fix << dec << 10 << QByteArray("0.01");
    QTest::newRow("fix -0.0001 m4") << 4 << QByteArray("-0.0001") << 2 << 10 << fix << dec << 10 << QByteArray("-0.01");
    QTest::newRow("fix -0.0001 m1") << 1 << QByteArray("-0.0001") << 2 << 10 << fix << dec << 10 << QByteArray("0.00");
    // 0.015 is 1.5 units, and both modes give 2 because 2 is even. 0.025 is 2.5 units, where half
    // even stays at 2 and half away goes to 3.
    QTest::newRow("fix 0.015 m1") << 1 << QByteArray("0.015") << 2 << 10 << fix << dec << 10 << QByteArray("0.02");
    QTest::newRow("fix 0.015 m0") << 0 << QByteArray("0.015") << 2 << 10 << fix << dec << 10 << QByteArray("0.02");
    QTest::newRow("fix 0.025 m0") << 0 << QByteArray("0.025") << 2 << 10 << fix << dec << 10 << QByteArray("0.02");
    QTest::newRow("fix 0.025 m1") << 1 << QByteArray("0.025") << 2 << 10 << fix << dec << 10 << QByteArray("0.03");
    QTest::newRow("fix 0.4 no digits") << 1 << QByteArray("0.4") << 0 << 10 << fix << dec << 10 << QByteArray("0");
    // With no decimals the unit is 1, so 0.5 is a tie: half away gives 1, half even 0, and 1.5
    // goes to the even 2.
    QTest::newRow("fix 0.5 m1 no digits") << 1 << QByteArray("0.5") << 0 << 10 << fix << dec << 10 << QByteArray("1");
    QTest::newRow("fix 0.5 m0 no digits") << 0 << QByteArray("0.5") << 0 << 10 << fix << dec << 10 << QByteArray("0");
    QTest::newRow("fix 1.5 m0 no digits") << 0 << QByteArray("1.5") << 0 << 10 << fix << dec << 10 << QByteArray("2");
    // The carry runs through the whole fraction into an integer part that was zero.
    QTest::newRow("fix carry") << 1 << QByteArray("0.999") << 2 << 10 << fix << dec << 10 << QByteArray("1.00");
    QTest::newRow("fix 123.456") << 1 << QByteArray("123.456") << 1 << 10 << fix << dec << 10 << QByteArray("123.5");
    QTest::newRow("fix integer padded") << 1 << QByteArray("1e5") << 2 << 10 << fix << dec << 10 << QByteArray("100000.00");
    // 1e100 needs 101 integer digits, more than the decimal buffer of 79 characters holds.
    QTest::newRow("fix too long") << 1 << QByteArray("1e100") << 2 << 10 << fix << dec << 10 << QByteArray("code 18");

    // Engineering notation.
    QTest::newRow("eng 12345") << 1 << QByteArray("12345") << 2 << 10 << eng << dec << 10 << QByteArray("12.3e3");
    QTest::newRow("eng -12345") << 1 << QByteArray("-12345") << 2 << 10 << eng << dec << 10 << QByteArray("-12.3e3");
    // 1.2345e-4 is 123.45e-6, and its three significant digits fill the integer part, so no point
    // is written.
    QTest::newRow("eng 0.00012345") << 1 << QByteArray("0.00012345") << 2 << 10 << eng << dec << 10 << QByteArray("123e-6");
    // 999.5 rounds to 1000 at three digits. A fourth integer digit is not allowed, so the exponent
    // steps up by 3.
    QTest::newRow("eng carry") << 1 << QByteArray("999.5") << 2 << 10 << eng << dec << 10 << QByteArray("1.00e3");
    QTest::newRow("eng one") << 1 << QByteArray("1") << 3 << 10 << eng << dec << 10 << QByteArray("1.000");
    QTest::newRow("eng 0.05") << 1 << QByteArray("0.05") << 2 << 10 << eng << dec << 10 << QByteArray("50.0e-3");
    // The exponent is lowered to 536870910, a multiple of 3, so the carry from 99.99 to 100 still
    // fits in the integer part and the exponent stays in range.
    QTest::newRow("eng carry at the top") << 1 << QByteArray("9.999e536870911") << 2 << 10 << eng << dec << 10 << QByteArray("100e536870910");
    // Up to three integer digits may be needed, so a request for two significant digits is
    // refused, even for 5, which would fit.
    QTest::newRow("eng one digit") << 1 << QByteArray("5") << 1 << 10 << eng << dec << 10 << QByteArray("code 11");
    QTest::newRow("eng hex") << 1 << QByteArray("5") << 4 << 16 << eng << dec << 10 << QByteArray("code 11");

    // Other bases.
    QTest::newRow("hex sci 255") << 1 << QByteArray("255") << 2 << 16 << sci << 0x061u << 16 << QByteArray("0xF.F0h1");
    QTest::newRow("hex sci 1") << 1 << QByteArray("1") << 3 << 16 << sci << 0x161u << 16 << QByteArray("0x1.000");
    // 255.9 rounds at two hex digits to 100, a carry in base 16: 1.0 * 16^2.
    QTest::newRow("hex sci carry") << 1 << QByteArray("255.9") << 1 << 16 << sci << 0x061u << 16 << QByteArray("0x1.0h2");
    QTest::newRow("octal sci 8") << 1 << QByteArray("8") << 1 << 8 << sci << 0x061u << 8 << QByteArray("0o1.0o1");
    // 0.001 is 1.024 * 2^-10. The fraction 0.024 * 1024 is 24.576, rounded to 25, which is
    // 0000011001 in ten bits; the exponent -10 is printed in binary as -1010.
    QTest::newRow("binary sci 0.001") << 1 << QByteArray("0.001") << 10 << 2 << sci << 0x061u << 2 << QByteArray("0b1.0000011001b-1010");
    QTest::newRow("hex fix 0.5") << 1 << QByteArray("0.5") << 2 << 16 << fix << 0x121u << 16 << QByteArray("0x0.80");
    QTest::newRow("hex fix 255.75") << 1 << QByteArray("-255.75") << 1 << 16 << fix << 0x121u << 16 << QByteArray("-0xFF.C");
    // A nonzero value that rounds to zero is refused with code 20 in the other bases, whereas
    // decimal output prints 0.00. The next row rounds up instead and prints one unit of the last
    // place.
    QTest::newRow("hex fix 1e-100") << 1 << QByteArray("1e-100") << 2 << 16 << fix << 0x121u << 16 << QByteArray("code 20");
    QTest::newRow("hex fix 1e-100 toward plus") << 3 << QByteArray("1e-100") << 2 << 16 << fix << 0x121u << 16 << QByteArray("0x0.01");
    QTest::newRow("hex fix 0.5 m1 no digits") << 1 << QByteArray("0.5") << 0 << 16 << fix << 0x121u << 16 << QByteArray("0x1");
    // Half even takes 0.5 to zero, which again means code 20; half away in the row before gives 1.
    QTest::newRow("hex fix 0.5 m0 no digits") << 0 << QByteArray("0.5") << 0 << 16 << fix << 0x121u << 16 << QByteArray("code 20");
    QTest::newRow("binary fix 2.5 m0") << 0 << QByteArray("2.5") << 0 << 2 << fix << 0x121u << 2 << QByteArray("0b10");
    QTest::newRow("octal fix") << 1 << QByteArray("8.125") << 1 << 8 << fix << 0x121u << 8 << QByteArray("0o10.1");
    // 1e110 needs 366 bits, beyond both the 352 bits of a word array and the 66-character hex
    // buffer.
    QTest::newRow("hex fix too big") << 1 << QByteArray("1e110") << 0 << 16 << fix << 0x121u << 16 << QByteArray("code 19");

    // Complement notation.
    QTest::newRow("cpl -16") << 1 << QByteArray("-16") << 0 << 16 << cpl << 0x121u << 16 << QByteArray("0xsF0");
    QTest::newRow("cpl -1") << 1 << QByteArray("-1") << 0 << 16 << cpl << 0x121u << 16 << QByteArray("0xsF");
    // -255 is 4096 - 255 = 3841, hex F01. The 0 after the marker has to stay, since F1 would read
    // back as -15.
    QTest::newRow("cpl -255") << 1 << QByteArray("-255") << 0 << 16 << cpl << 0x121u << 16 << QByteArray("0xsF01");
    // A value that is not negative is printed as plain hex without the s.
    QTest::newRow("cpl 255") << 1 << QByteArray("255") << 0 << 16 << cpl << 0x121u << 16 << QByteArray("0xFF");
    QTest::newRow("cpl -5 binary") << 1 << QByteArray("-5") << 0 << 2 << cpl << 0x121u << 2 << QByteArray("0bs1011");
    // 64 - 8 = 56, which is 70 in octal; 7 is the marker digit there.
    QTest::newRow("cpl -8 octal") << 1 << QByteArray("-8") << 0 << 8 << cpl << 0x121u << 8 << QByteArray("0os70");
    // Complement notation takes integers; a fraction is refused with code 14 rather than cut or
    // rounded.
    QTest::newRow("cpl 1.5") << 1 << QByteArray("1.5") << 0 << 16 << cpl << 0x121u << 16 << QByteArray("code 14");
    QTest::newRow("cpl decimal") << 1 << QByteArray("-5") << 0 << 10 << cpl << 0x121u << 10 << QByteArray("code 11");

    // Zero, NaN and refused requests.
    QTest::newRow("zero sci") << 1 << QByteArray("0") << 5 << 10 << sci << dec << 10 << QByteArray("0");
    QTest::newRow("zero hex fix") << 1 << QByteArray("0") << 5 << 16 << fix << 0x121u << 16 << QByteArray("0");
    QTest::newRow("NaN") << 1 << QByteArray("NaN") << 5 << 10 << fix << dec << 10 << QByteArray("NaN");
    // The accepted notations end at 3. This row and the next two check that a bad notation, digit
    // count or base yields code 11 before any text is made.
    QTest::newRow("notation 4") << 1 << QByteArray("1") << 2 << 10 << 4 << dec << 10 << QByteArray("code 11");
    QTest::newRow("negative digits") << 1 << QByteArray("1") << -1 << 10 << fix << dec << 10 << QByteArray("code 11");
    QTest::newRow("base 3") << 1 << QByteArray("1") << 2 << 3 << fix << dec << 10 << QByteArray("code 11");
}

void BaseConversionTest::output()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, value);
    QFETCH(int, digits);
    QFETCH(int, base);
    QFETCH(int, notation);
    QFETCH(uint, flags);
    QFETCH(int, exponentBase);
    QFETCH(QByteArray, expected);
    QCOMPARE(printText(value.constData(), digits, base, notation, flags, exponentBase, mode), expected);
    // Printing must leave the exponent range as it found it, for refused requests as well.
    QCOMPARE(dfloat_max_exponent(), DFLOAT_MAX_EXPONENT);
}

void BaseConversionTest::digitParts_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("notation");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QByteArray>("intDigits");
    QTest::addColumn<QByteArray>("fracDigits");
    QTest::addColumn<int>("exponent");

    QTest::newRow("hex sci 255") << QByteArray("255") << 2 << 16 << 0 << 1 << QByteArray("F") << QByteArray("F0") << 1;
    // The integer part is empty, not "0"; dfio_format supplies the 0 seen in "0x0.80".
    QTest::newRow("hex fix 0.5") << QByteArray("0.5") << 2 << 16 << 1 << 1 << QByteArray("") << QByteArray("80") << 0;
    // Sign -2 marks a complement. The marker digit F is not among the digits: "0" is stored and
    // the formatter writes "0xsF0".
    QTest::newRow("cpl -16") << QByteArray("-16") << 0 << 16 << 3 << -2 << QByteArray("0") << QByteArray("") << 0;
    // For -1 nothing is left besides the marker, so both parts are empty.
    QTest::newRow("cpl -1") << QByteArray("-1") << 0 << 16 << 3 << -2 << QByteArray("") << QByteArray("") << 0;
    QTest::newRow("eng 12345") << QByteArray("12345") << 2 << 10 << 2 << 1 << QByteArray("12") << QByteArray("3") << 3;
    QTest::newRow("eng 0.00012345") << QByteArray("0.00012345") << 2 << 10 << 2 << 1 << QByteArray("123") << QByteArray("") << -6;
    // Rounded to zero: the sign becomes 0, so no minus is printed, and the fraction keeps its two
    // places. The true zero in the next row has an empty fraction.
    QTest::newRow("fix -0.004 zero") << QByteArray("-0.004") << 2 << 10 << 1 << 0 << QByteArray("0") << QByteArray("00") << 0;
    QTest::newRow("zero") << QByteArray("0") << 2 << 10 << 1 << 0 << QByteArray("0") << QByteArray("") << 0;
}

void BaseConversionTest::digitParts()
{
    QFETCH(QByteArray, value);
    QFETCH(int, digits);
    QFETCH(int, base);
    QFETCH(int, notation);
    QFETCH(int, sign);
    QFETCH(QByteArray, intDigits);
    QFETCH(QByteArray, fracDigits);
    QFETCH(int, exponent);
    Value x(value.constData());
    char intBuf[100], fracBuf[100];
    DfioDigitText t{0, 0, {100, intBuf}, {100, fracBuf}, 0};
    QCOMPARE(dfconv_float_to_digits(&t, &x, digits, base, notation, DFCONV_ROUND_HALF_AWAY), 0);
    QCOMPARE(int(t.sign), sign);
    // Building the QByteArray from the bare buffer relies on the converter ending each part with a
    // zero character, also when the part is empty.
    QCOMPARE(QByteArray(intBuf), intDigits);
    QCOMPARE(QByteArray(fracBuf), fracDigits);
    QCOMPARE(t.exponent, exponent);
}

void BaseConversionTest::intToWords_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("low");
    QTest::addColumn<uint>("top");

    // The word count is 0 for zero and also for values below one, so low and top are just
    // placeholders in these rows.
    QTest::newRow("zero") << QByteArray("0") << 0 << 0 << 0u << 0u;
    QTest::newRow("below one") << QByteArray("0.75") << 0 << 0 << 0u << 0u;
    QTest::newRow("one") << QByteArray("1") << 0 << 1 << 1u << 1u;
    // The array has no room for a sign and the fraction is cut, not rounded: -7.9 becomes 7.
    QTest::newRow("fraction cut") << QByteArray("-7.9") << 0 << 1 << 7u << 7u;
    // The least significant word comes first: 2^32 is the words 0 and 1.
    QTest::newRow("2^32") << QByteArray("4294967296") << 0 << 2 << 0u << 1u;
    QTest::newRow("9 digits") << QByteArray("999999999") << 0 << 1 << 999999999u << 999999999u;
    QTest::newRow("10 digits") << QByteArray("1000000000") << 0 << 1 << 1000000000u << 1000000000u;
    // 11 words of 32 bits are 352 bits, so 2^352 - 1 is the largest value that fits and the next
    // integer must fail.
    QTest::newRow("2^352-1 fits")
        << QByteArray("9173994463960286046443283581208347763186259956673124494950355357547691504353939232280074212440502746218495")
        << 0 << 11 << 0xFFFFFFFFu << 0xFFFFFFFFu;
    QTest::newRow("2^352 does not")
        << QByteArray("9173994463960286046443283581208347763186259956673124494950355357547691504353939232280074212440502746218496")
        << int(NumberErrorIntegerOverflow) << 0 << 0u << 0u;
    QTest::newRow("huge") << QByteArray("1e400000000") << int(NumberErrorIntegerOverflow) << 0 << 0u << 0u;
}

void BaseConversionTest::intToWords()
{
    QFETCH(QByteArray, value);
    QFETCH(int, code);
    QFETCH(int, count);
    QFETCH(uint, low);
    QFETCH(uint, top);
    Value x(value.constData());
    // The array has to hold the count, up to 11 words and a closing zero.
    int32_t words[DFINT_ARRAY_SIZE];
    QCOMPARE(dfconv_int_to_words(words, &x), code);
    // After a failure the contents of the array are not examined.
    if (code != 0)
        return;
    QCOMPARE(words[0], count);
    if (count > 0) {
        QCOMPARE(uint(words[1]), low);
        QCOMPARE(uint(words[count]), top);
        // Low and top alone would miss a wrong word in the middle, so the row for 2^352 - 1, known
        // by its leading digits, has all its words checked.
        for (int i = 1; i <= count && value.startsWith("9173"); ++i)
            QCOMPARE(uint(words[i]), 0xFFFFFFFFu);
    }
    // A zero word follows the top one, also when the count is 0.
    QCOMPARE(words[count + 1], 0);
}

void BaseConversionTest::wordsToFloat_data()
{
    QTest::addColumn<QList<uint>>("words");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QList<uint>{} << QByteArray("0");
    // The words are stored as int32_t but count as unsigned: all bits set is 4294967295, not -1.
    QTest::newRow("one word") << QList<uint>{0xFFFFFFFFu} << QByteArray("4294967295");
    QTest::newRow("2^32") << QList<uint>{0u, 1u} << QByteArray("4294967296");
    QTest::newRow("2^64 - 1") << QList<uint>{0xFFFFFFFFu, 0xFFFFFFFFu} << QByteArray("18446744073709551615");
    // The zero words in the middle still have to shift the top word up to 2^96.
    QTest::newRow("2^96 + 5") << QList<uint>{5u, 0u, 0u, 1u} << QByteArray("79228162514264337593543950341");
}

void BaseConversionTest::wordsToFloat()
{
    QFETCH(QList<uint>, words);
    QFETCH(QByteArray, expected);
    int32_t w[DFINT_ARRAY_SIZE] = {};
    // Same layout as dfconv_int_to_words produces: the count in element 0, then the words from the
    // lowest up.
    w[0] = int32_t(words.size());
    for (int i = 0; i < words.size(); ++i)
        w[i + 1] = int32_t(words[i]);
    Value x, want(expected.constData());
    dfconv_words_to_float(&x, w);
    QVERIFY2(dfloat_compare(&x, &want) == 0, show(&x).constData());
}

void BaseConversionTest::digitsToFloatLimits()
{
    // 79 significant decimal digits are more than a decimal source may hold.
    const QByteArray digits(79, '3');
    DfioSource s;
    // The limit of 1000 exceeds the text, so the end of the text stops the reading. With 78 below,
    // the limit itself cuts off the 79th digit.
    dfio_text_source(&s, digits.constData(), 1000, 10, false);
    Value x;
    QCOMPARE(dfconv_digits_to_float(&x, &s), 18);
    dfio_text_source(&s, digits.constData(), 78, 10, false);
    QCOMPARE(dfconv_digits_to_float(&x, &s), 0);
    QCOMPARE(dfloat_length(&x), 78);
    // This exponent counts the digits before the point, so a 78-digit integer has 78, not the 77
    // of scientific notation.
    QCOMPARE(dfloat_exponent(&x), 78);
    // 88 hex digits are 352 bits: the most a word array holds.
    const QByteArray hex(88, 'F');
    dfio_text_source(&s, hex.constData(), 1000, 16, false);
    QCOMPARE(dfconv_digits_to_float(&x, &s), 0);
    Value top("9173994463960286046443283581208347763186259956673124494950355357547691504353939232280074212440502746218495");
    QCOMPARE(dfloat_compare(&x, &top), 0);
    // One more digit makes 356 bits.
    const QByteArray more(89, 'F');
    dfio_text_source(&s, more.constData(), 1000, 16, false);
    QCOMPARE(dfconv_digits_to_float(&x, &s), 18);
    // Base 0 is NaN, base 1 zero.
    s.base = 0;
    // Both special bases report success, so a caller recognises them by the value, not by the
    // code.
    QCOMPARE(dfconv_digits_to_float(&x, &s), 0);
    QVERIFY(dfloat_is_nan(&x));
    s.base = 1;
    QCOMPARE(dfconv_digits_to_float(&x, &s), 0);
    QVERIFY(dfloat_is_zero(&x));
}

void BaseConversionTest::reference_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("exact");

    const ReferenceData::File file(QStringLiteral("text_reference.txt"), '\t');
    // If the file cannot be opened the test fails here, instead of going on with an empty table.
    QVERIFY2(file.isOpen(), qPrintable(file.path()));
    for (const ReferenceData::Row &row : file.rows()) {
        const QList<QByteArray> &c = row.fields;
        // Checked before the fields are indexed up to c[5]; a malformed row stops the loading.
        QVERIFY(c.size() == 6);
        // The row name starts with the line number in the data file, so a failure leads straight
        // to its entry.
        QTest::addRow("%d %s %s b%s d%s", row.line, c[0].constData(), c[1].constData(),
                      c[2].constData(), c[3].constData())
            << c[0] << c[1] << c[2].toInt() << c[3].toInt() << c[4] << c[5];
    }
}

void BaseConversionTest::reference()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, value);
    QFETCH(int, base);
    QFETCH(int, digits);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, exact);

    // Printing: the same flags as the number types use for these notations.
    const int notation = kind == "sci" ? DFCONV_SCIENTIFIC
                         : kind == "fix" ? DFCONV_FIXED
                                         : DFCONV_COMPLEMENT;
    // The flags depend on notation and base; for the bases other than 10 they are 0x661 and 0x321,
    // the same as in roundTrip.
    uint32_t flags = kind == "sci" ? 0x061u : 0x121u;
    if (base != 10)
        flags |= kind == "sci" ? 0x600u : 0x200u;
    const QByteArray printed = printText(value.constData(), digits, base, notation, flags, 10);
    // The data file writes this code without a space, printText with one. There is no number to
    // read back, so the row ends here.
    if (text == "code20") {
        QCOMPARE(printed, QByteArray("code 20"));
        return;
    }
    QCOMPARE(printed, text);

    // Reading the text back gives its value within the precision kept; a
    // text whose value lies beyond the exponent range is refused.
    Value x, want(exact.constData());
    // NaN in the last column marks a text that prints well but cannot be read again, because its
    // value is out of range; 17 is the exponent overflow code.
    if (dfloat_is_nan(&want)) {
        QCOMPARE(readText(text, &x), 17);
        return;
    }
    QCOMPARE(readText(text, &x), 0);
    // The reader keeps 78 digits, and 76 leaves room for rounding in the last two.
    QVERIFY2(agreeingDigits(&x, &want) >= 76, (show(&x) + " vs " + exact).constData());
    // Complement texts are integers, so here nothing may be lost to rounding.
    if (kind == "cpl")
        QCOMPARE(dfloat_compare(&x, &want), 0);
}

void BaseConversionTest::roundTrip_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("notation");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("agree"); // decimal digits the value must keep

    // Scientific notation with as many digits as each base's buffer holds:
    // the printed text is within half a unit of its last digit, and the
    // reader keeps 78 significant digits.
    QTest::newRow("hex scientific") << 16 << int(DFCONV_SCIENTIFIC) << 64 << 75;
    QTest::newRow("binary scientific") << 2 << int(DFCONV_SCIENTIFIC) << 255 << 75;
    QTest::newRow("octal scientific") << 8 << int(DFCONV_SCIENTIFIC) << 85 << 75;
    // One digit before the point and 77 after it are 78. The inputs have at most 40 digits, so
    // nothing is rounded and full agreement can be asked.
    QTest::newRow("decimal scientific") << 10 << int(DFCONV_SCIENTIFIC) << 77 << 78;
    // Fixed notation of values below 2^100 with fraction digits to spare.
    QTest::newRow("hex fixed") << 16 << int(DFCONV_FIXED) << 40 << 40;
    QTest::newRow("binary fixed") << 2 << int(DFCONV_FIXED) << 150 << 40;
    QTest::newRow("octal fixed") << 8 << int(DFCONV_FIXED) << 55 << 40;
}

void BaseConversionTest::roundTrip()
{
    QFETCH(int, base);
    QFETCH(int, notation);
    QFETCH(int, digits);
    QFETCH(int, agree);
    // The seed is fixed, so a failing value comes up again on the next run, and it depends on the
    // row, so the rows get different sequences.
    QRandomGenerator rng(20261214u + uint(base * 10 + notation));
    const uint32_t flags = notation == DFCONV_SCIENTIFIC ? 0x661u : 0x321u;
    for (int i = 0; i < 600; ++i) {
        // A random value of up to 40 significant digits.
        QByteArray text = rng.bounded(2) ? "-" : "";
        const int n = 1 + int(rng.bounded(40u));
        // The first digit is 1 to 9, so the value is not zero and has its n digits counted from a
        // nonzero one.
        text += char('1' + rng.bounded(9u));
        text += '.';
        for (int k = 1; k < n; ++k)
            text += char('0' + rng.bounded(10u));
        // Scientific notation gets exponents from -300 to 300. Fixed gets -8 to 29, which keeps
        // values below 10^30 and so below 2^100, and far enough above the last place not to round
        // to zero.
        const int exponent = notation == DFCONV_SCIENTIFIC ? int(rng.bounded(601u)) - 300
                                                           : int(rng.bounded(38u)) - 8;
        text += "e" + QByteArray::number(exponent);
        const QByteArray printed = printText(text.constData(), digits, base, notation, flags, 10);
        QVERIFY2(!printed.startsWith("code"), (text + " " + printed).constData());
        Value back, original(text.constData());
        QCOMPARE(readText(printed, &back), 0);
        // Fixed notation keeps a fixed number of places: the agreement is
        // measured against 1 for values below it.
        int want = agree;
        // With exponent -8 the first digit sits eight places after the point, so 40 - 8 = 32
        // agreeing digits are asked for.
        if (notation == DFCONV_FIXED && exponent < 0)
            want = agree + exponent;
        QVERIFY2(agreeingDigits(&back, &original) >= want,
                 (text + " -> " + printed + " -> " + show(&back)).constData());
    }
}

// The class is declared in this source file, so its moc output has to be included at the end for
// the Q_OBJECT parts to be defined.
QUARK_TEST_GUILESS_MAIN(BaseConversionTest)
#include "tst_baseconversion.moc"
