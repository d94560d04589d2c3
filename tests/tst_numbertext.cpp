// Number text: token table, scanner, input descriptors, rendering and printer.
#include "testhelper.h"

#include <cstring>
#include <memory>

#include "dfio.h"
#include "dfloattestsupport.h"

// The scanned texts are exact copies (DfloatTest::exactCopy), so that a read
// past the terminating NUL is caught by the address sanitizer.
using DfloatTest::exactCopy;

namespace {

// Offset of a pointer into the scanned text, -1 for null.
int offsetIn(const char *base, const char *p)
{
    // Null gets -1 because 0 is a valid offset: digits can start at the first character of the
    // text.
    return p ? int(p - base) : -1;
}

// A digit text record over two local buffers.
struct DigitText {
    // Room for 299 digits and the NUL, more than the largest digit limit checked here, 260 for
    // binary. The strcpy calls do no length check, so callers must stay below 300 characters.
    char intBuf[300];
    char fracBuf[300];
    // Points into the two buffers of the same object. A copied DigitText would still refer to the
    // buffers of the original, so use it where it was built.
    DfioDigitText rec;
    // The record serves both ways: format() fills it as input for the printer, and
    // renderComplement() passes it empty as the output of dfio_render().
    DigitText(int sign, int base, const char *intDigits, const char *fracDigits, int exponent)
    {
        std::strcpy(intBuf, intDigits);
        std::strcpy(fracBuf, fracDigits);
        rec.sign = int8_t(sign);
        rec.base = uint8_t(base);
        // The capacity is the whole array, with the place for the terminating NUL counted in.
        rec.intDigits = {int32_t(sizeof intBuf), intBuf};
        rec.fracDigits = {int32_t(sizeof fracBuf), fracBuf};
        rec.exponent = exponent;
    }
};

// Prints in two passes: a call with size 0 asks for the length, then a second call writes into a
// buffer of exactly that length. A broken rule comes back as a message instead of the text, so the
// caller's comparison fails and shows what went wrong.
QByteArray formatted(const DfioDigitText &rec, int exponentBase, uint32_t flags)
{
    const int32_t needed = dfio_format(nullptr, 0, &rec, exponentBase, flags);
    // The filler makes a missing terminator visible, since an untouched last byte stays '#'.
    QByteArray out(needed, '#');
    const int32_t again = dfio_format(out.data(), needed, &rec, exponentBase, flags);
    if (again != needed)
        return "length changed";
    if (out.at(needed - 1) != '\0')
        return "not terminated";
    // The reported length includes the NUL, which is dropped here so that the result compares
    // equal to a plain literal.
    out.chop(1);
    return out;
}

} // namespace

class NumberTextTest : public QObject
{
    Q_OBJECT
private slots:
    // Must stay first: the table is process-wide and filled once.
    void beforeTables_data();
    // Qt Test runs the slots in declaration order, and most of the later functions call
    // dfio_init_tables(). Moving this pair down would make its null checks fail.
    void beforeTables();
    void tableRecords();
    void matchPrefix_data();
    void matchPrefix();
    void scan_data();
    void scan();
    void malformed_data();
    void malformed();
    void overlongDigits_data();
    void overlongDigits();
    void inputDescriptor_data();
    void inputDescriptor();
    void unusableBase_data();
    void unusableBase();
    void textSources_data();
    void textSources();
    void format_data();
    void format();
    void formatSizes();
    void renderComplement_data();
    void renderComplement();
    void renderBuffers();
};

void NumberTextTest::beforeTables_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("consumed");
    QTest::addColumn<int>("expValue");

    // Until the table is filled only decimal digits with the parenthesised
    // exponent are understood.
    QTest::newRow("parenthesised") << QByteArray("1(5)") << 0 << 3 << 5;
    // The scanner stops in front of a character it does not know and reports success, so only the
    // 1 is consumed.
    QTest::newRow("e is not a marker yet") << QByteArray("1e5") << 0 << 1 << 0;
    QTest::newRow("no hex prefix yet") << QByteArray("0x1F") << 0 << 1 << 0;
    QTest::newRow("fraction") << QByteArray("2.25") << 0 << 4 << 0;
    // All three characters are consumed and the error is raised at the end of the text, where the
    // closer should be. The last column is not compared for rows with an error code.
    QTest::newRow("missing closer") << QByteArray("1(5") << int(NumberErrorBadExponent) << 3 << 0;
}

void NumberTextTest::beforeTables()
{
    QFETCH(QByteArray, text);
    QFETCH(int, code);
    QFETCH(int, consumed);
    QFETCH(int, expValue);
    // Null lookups prove that the tables are still empty. If something filled them earlier, the
    // test stops here and not at a puzzling scan result.
    QVERIFY(dfio_base_record(DFIO_BASE_DEFAULT) == nullptr);
    QVERIFY(dfio_base_record(16) == nullptr);
    DfioScan scan;
    const char *cursor = text.constData();
    QCOMPARE(dfio_scan(&scan, &cursor), code);
    QCOMPARE(int(cursor - text.constData()), consumed);
    if (code == 0) {
        QCOMPARE(int(scan.base), 10);
        QCOMPARE(int(scan.expValue), expValue);
        // The limit of 78 matches the one tableRecords() expects for base 10, so decimal scanning
        // keeps the same digit budget before and after the tables are filled.
        QCOMPARE(scan.digitLimit, 78);
    }
}

void NumberTextTest::tableRecords()
{
    dfio_init_tables();
    struct Row {
        int base;
        // Markers and closers pair up by position. A blank means that the marker needs no closer,
        // so 'e' stands alone while '(' asks for ')'. The complement text is 's' followed by the
        // highest digit of the base, and decimal has none.
        const char *prefix, *markers, *closers, *complement;
        int limit;
    };
    const Row rows[] = {
        {10, "0d", "eE(", "  )", "", 78},
        {16, "0x", "hH(", "  )", "sF", 65},
        {2, "0b", "bB(", "  )", "s1", 260},
        {8, "0o", "oOC(", "   )", "s7", 87},
    };
    for (const Row &r : rows) {
        const DfioTokens *t = dfio_base_record(r.base);
        // A missing record must end the test here, because the lines below dereference the
        // pointer.
        QVERIFY(t);
        QCOMPARE(int(t->base), r.base);
        QCOMPARE(int(t->exponentBase), 10);
        QCOMPARE(t->point, '.');
        QCOMPARE(QByteArray(t->prefix), QByteArray(r.prefix));
        QCOMPARE(QByteArray(t->markers), QByteArray(r.markers));
        QCOMPARE(QByteArray(t->closers), QByteArray(r.closers));
        QCOMPARE(QByteArray(t->complement), QByteArray(r.complement));
        QCOMPARE(t->digitLimit, r.limit);
    }
    // The record for base 1 belongs to the value zero. It has no point character, and its limit is
    // the largest 32-bit int, so it sets no practical bound on digits.
    const DfioTokens *zero = dfio_base_record(1);
    QVERIFY(zero);
    QCOMPARE(zero->point, '\0');
    QCOMPARE(zero->digitLimit, 2147483647);
    // Compares pointers, not contents: the default base must lead to the very same record as base
    // 10.
    QCOMPARE(dfio_base_record(DFIO_BASE_DEFAULT), dfio_base_record(10));
    QVERIFY(dfio_base_record(3) == nullptr);
    QVERIFY(dfio_base_record(0) == nullptr);
    // Filling twice changes nothing.
    dfio_init_tables();
    // The default must still resolve to the decimal record after the second fill.
    QCOMPARE(dfio_base_record(DFIO_BASE_DEFAULT), dfio_base_record(10));
}

void NumberTextTest::matchPrefix_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("defaultBase");
    QTest::addColumn<int>("base");
    // Number of characters the cursor advances: 2 for a recognised prefix, otherwise 0.
    QTest::addColumn<int>("moved");

    QTest::newRow("hex") << QByteArray("0x1F") << 10 << 16 << 2;
    QTest::newRow("binary") << QByteArray("0b101") << 10 << 2 << 2;
    QTest::newRow("octal") << QByteArray("0o17") << 10 << 8 << 2;
    // The default is 16 here, so a result of 10 can only come from the prefix.
    QTest::newRow("decimal") << QByteArray("0d12") << 16 << 10 << 2;
    QTest::newRow("upper case is no prefix") << QByteArray("0X1F") << 10 << 10 << 0;
    QTest::newRow("none keeps the default") << QByteArray("12") << 16 << 16 << 0;
    // A zero on its own must not be taken for the start of a prefix; it stays in place as a digit.
    QTest::newRow("lone zero") << QByteArray("0") << 8 << 8 << 0;
    QTest::newRow("empty") << QByteArray("") << 2 << 2 << 0;
}

void NumberTextTest::matchPrefix()
{
    dfio_init_tables();
    QFETCH(QByteArray, text);
    QFETCH(int, defaultBase);
    QFETCH(int, base);
    QFETCH(int, moved);
    const char *cursor = text.constData();
    // The base is the return value, and the cursor is moved through the pointer. Without a match
    // the default comes back and the cursor stays where it was.
    QCOMPARE(dfio_match_prefix(&cursor, defaultBase), base);
    QCOMPARE(int(cursor - text.constData()), moved);
}

void NumberTextTest::scan_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("intAt");  // offset of the integer digits, -1 none
    QTest::addColumn<int>("fracAt"); // offset of the fraction digits, -1 none
    QTest::addColumn<int>("expSign");
    QTest::addColumn<uint>("expValue");
    QTest::addColumn<int>("consumed");
    QTest::addColumn<int>("limit");

    QTest::newRow("hex prefix") << QByteArray("0x1F") << 0 << 16 << 2 << -1 << 0 << 0u << 4 << 65;
    // Prefixes are lower case only. The 0 is read as a decimal number and the scan ends at X after
    // one character, still with code 0.
    QTest::newRow("0X stops at X") << QByteArray("0X1F") << 0 << 10 << 0 << -1 << 0 << 0u << 1 << 78;
    QTest::newRow("plain decimal") << QByteArray("12.5") << 0 << 10 << 0 << 3 << 0 << 0u << 4 << 78;
    // An explicit plus gives sign 1 while a bare number gives 0, so the two remain distinguishable
    // after the scan.
    QTest::newRow("plus sign") << QByteArray("+7") << 1 << 10 << 1 << -1 << 0 << 0u << 2 << 78;
    QTest::newRow("minus hex") << QByteArray("-0xff") << -1 << 16 << 3 << -1 << 0 << 0u << 5 << 65;
    QTest::newRow("explicit decimal") << QByteArray("0d19") << 0 << 10 << 2 << -1 << 0 << 0u << 4 << 78;
    QTest::newRow("fraction only") << QByteArray(".5") << 0 << 10 << -1 << 1 << 0 << 0u << 2 << 78;
    // The point is consumed although no digit follows, and the fraction pointer stays null.
    QTest::newRow("trailing point") << QByteArray("3.") << 0 << 10 << 0 << -1 << 0 << 0u << 2 << 78;
    QTest::newRow("hex fraction") << QByteArray("0x1.8") << 0 << 16 << 2 << 4 << 0 << 0u << 5 << 65;
    // The 2 is no binary digit, so the number ends at offset 5 without an error. Callers that
    // expect nothing after the number must look at the cursor themselves.
    QTest::newRow("binary stops at 2") << QByteArray("0b1012") << 0 << 2 << 2 << -1 << 0 << 0u << 5 << 260;
    QTest::newRow("octal digits") << QByteArray("0o178") << 0 << 8 << 2 << -1 << 0 << 0u << 4 << 87;
    QTest::newRow("exponent") << QByteArray("1e5") << 0 << 10 << 0 << -1 << 0 << 5u << 3 << 78;
    QTest::newRow("upper E") << QByteArray("1E+12") << 0 << 10 << 0 << -1 << 1 << 12u << 5 << 78;
    // The exponent is split into a sign of -1 and a magnitude of 3; it becomes a signed value only
    // in dfio_prepare_input().
    QTest::newRow("negative exponent") << QByteArray("2.5e-3") << 0 << 10 << 0 << 2 << -1 << 3u << 6 << 78;
    // The closer must be there, but the cursor is left on it at offset 3. A caller that reads on
    // has to step over the parenthesis itself.
    QTest::newRow("paren stops on closer") << QByteArray("1(5)") << 0 << 10 << 0 << -1 << 0 << 5u << 3 << 78;
    // Exponent digits without a prefix are read in the base of the mantissa, so h10 after a hex
    // number means 16.
    QTest::newRow("hex exponent digits") << QByteArray("0x1h10") << 0 << 16 << 2 << -1 << 0 << 16u << 6 << 65;
    // A prefix in the exponent overrides the base of the mantissa: the same digits 10 now mean
    // ten.
    QTest::newRow("decimal exponent in hex") << QByteArray("0x1h0d10") << 0 << 16 << 2 << -1 << 0 << 10u << 8 << 65;
    QTest::newRow("binary exponent") << QByteArray("0b101b-1") << 0 << 2 << 2 << -1 << -1 << 1u << 8 << 260;
    QTest::newRow("octal marker C") << QByteArray("0o7C3") << 0 << 8 << 2 << -1 << 0 << 3u << 5 << 87;
    QTest::newRow("hex exponent in decimal") << QByteArray("1e0x1F") << 0 << 10 << 0 << -1 << 0 << 31u << 6 << 78;
    // This is 2^31 - 1, the largest magnitude the scanner accepts. One more is an overflow, as
    // malformed_data() shows.
    QTest::newRow("largest exponent") << QByteArray("1e2147483647") << 0 << 10 << 0 << -1 << 0 << 2147483647u << 12 << 78;
    // The h is a marker only for hex. After a decimal number it ends the scan like a stray letter.
    QTest::newRow("marker of another base") << QByteArray("1h5") << 0 << 10 << 0 << -1 << 0 << 0u << 1 << 78;
    // The sign -2 denotes complement form. The marker sF takes offsets 2 and 3, so the F is not
    // part of the digits, which start at offset 4.
    QTest::newRow("complement") << QByteArray("0xsF7") << -2 << 16 << 4 << -1 << 0 << 0u << 5 << 65;
    // A marker without digits is valid and leaves the pointer null. It stands for an endless run
    // of F, which is -1.
    QTest::newRow("complement marker alone") << QByteArray("0xsF") << -2 << 16 << -1 << -1 << 0 << 0u << 4 << 65;
    QTest::newRow("binary complement") << QByteArray("0bs10") << -2 << 2 << 4 << -1 << 0 << 0u << 5 << 260;
    QTest::newRow("octal complement") << QByteArray("0os71") << -2 << 8 << 4 << -1 << 0 << 0u << 5 << 87;
    QTest::newRow("stray letters after") << QByteArray("12abc") << 0 << 10 << 0 << -1 << 0 << 0u << 2 << 78;
}

void NumberTextTest::scan()
{
    // Each test function after beforeTables() that needs the tables fills them itself, so it also
    // works when run alone.
    dfio_init_tables();
    QFETCH(QByteArray, text);
    QFETCH(int, sign);
    QFETCH(int, base);
    QFETCH(int, intAt);
    QFETCH(int, fracAt);
    QFETCH(int, expSign);
    QFETCH(uint, expValue);
    QFETCH(int, consumed);
    QFETCH(int, limit);
    auto buf = exactCopy(text);
    const char *cursor = buf.get();
    DfioScan scan;
    QCOMPARE(dfio_scan(&scan, &cursor), 0);
    QCOMPARE(int(scan.sign), sign);
    QCOMPARE(int(scan.base), base);
    // Digit pointers refer to the scanned text and are not copies, so they can be checked as
    // offsets and the text must outlive the scan record.
    QCOMPARE(offsetIn(buf.get(), scan.intDigits), intAt);
    QCOMPARE(offsetIn(buf.get(), scan.fracDigits), fracAt);
    QCOMPARE(int(scan.expSign), expSign);
    QCOMPARE(uint(scan.expValue), expValue);
    QCOMPARE(int(cursor - buf.get()), consumed);
    QCOMPARE(scan.digitLimit, limit);
}

void NumberTextTest::malformed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("code");

    QTest::newRow("empty") << QByteArray("") << int(NumberErrorNoDigits);
    QTest::newRow("lone point") << QByteArray(".") << int(NumberErrorNoDigits);
    QTest::newRow("exponent without mantissa") << QByteArray("e5") << int(NumberErrorNoDigits);
    QTest::newRow("lone sign") << QByteArray("-") << int(NumberErrorNoDigits);
    QTest::newRow("double sign") << QByteArray("--1") << int(NumberErrorNoDigits);
    QTest::newRow("prefix without digits") << QByteArray("0x") << int(NumberErrorNoDigits);
    // A sign is accepted only in front of the prefix; "-0x1" would be the right order.
    QTest::newRow("sign after prefix") << QByteArray("0x-1") << int(NumberErrorNoDigits);
    QTest::newRow("letters") << QByteArray("abc") << int(NumberErrorNoDigits);
    // Leading blanks are not skipped, so callers have to trim the text first.
    QTest::newRow("blank first") << QByteArray(" 1") << int(NumberErrorNoDigits);
    QTest::newRow("marker without digits") << QByteArray("1e") << int(NumberErrorBadExponent);
    QTest::newRow("marker with sign only") << QByteArray("1e+") << int(NumberErrorBadExponent);
    QTest::newRow("marker with prefix only") << QByteArray("1e0x") << int(NumberErrorBadExponent);
    // The exponent is read as binary like its mantissa, so 2 is not a digit and the marker is left
    // without digits. Once a marker is accepted, this is an error and not an early stop.
    QTest::newRow("exponent of other base digits") << QByteArray("0b1b2") << int(NumberErrorBadExponent);
    QTest::newRow("missing closer") << QByteArray("1(5") << int(NumberErrorBadExponent);
    QTest::newRow("wrong closer") << QByteArray("1(5]") << int(NumberErrorBadExponent);
    QTest::newRow("empty parentheses") << QByteArray("1()") << int(NumberErrorBadExponent);
    // This is 2^31, one above the largest accepted magnitude.
    QTest::newRow("exponent overflows 32 bits") << QByteArray("1e2147483648") << int(NumberErrorExponentOverflow);
    // The value lies beyond 64 bits as well, so a check made only after accumulating the digits
    // could be fooled by wraparound.
    QTest::newRow("huge exponent") << QByteArray("1e99999999999999999999") << int(NumberErrorExponentOverflow);
    QTest::newRow("huge hex exponent") << QByteArray("0x1hFFFFFFFF") << int(NumberErrorExponentOverflow);
    // The complement marker already carries the sign, so a written plus or minus in front of it is
    // rejected.
    QTest::newRow("sign before complement") << QByteArray("-0xsF7") << int(NumberErrorInvalidSign);
    QTest::newRow("plus before complement") << QByteArray("+0bs1") << int(NumberErrorInvalidSign);
}

void NumberTextTest::malformed()
{
    dfio_init_tables();
    QFETCH(QByteArray, text);
    QFETCH(int, code);
    auto buf = exactCopy(text);
    const char *cursor = buf.get();
    DfioScan scan;
    QCOMPARE(dfio_scan(&scan, &cursor), code);
    // After an error the exact cursor position is left open. It must only stay within the text,
    // where the terminating NUL is the last place allowed.
    QVERIFY(cursor >= buf.get() && cursor <= buf.get() + text.size());
}

void NumberTextTest::overlongDigits_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("intLength"); // significant digits the source keeps
    // Digits beyond the budget. They still count as places of the number but are read as zeros.
    QTest::addColumn<int>("intTail");
    QTest::addColumn<int>("fracLength");

    // 100 significant decimal digits: the first 78 are kept, the rest read as zeros.
    QTest::newRow("100 decimal digits") << QByteArray(100, '7') << 78 << 22 << 0;
    // Zeros in front use up no budget, so all 78 threes are kept although the text has 128 digits.
    QTest::newRow("leading zeros are free") << (QByteArray(50, '0') + QByteArray(78, '3')) << 78 << 0 << 0;
    QTest::newRow("fraction shares the budget")
        << (QByteArray(70, '1') + '.' + QByteArray(20, '2')) << 70 << 0 << 8;
    // 80 digits less the 65 kept leave a tail of 15; the prefix does not count.
    QTest::newRow("hex limit 65") << ("0x" + QByteArray(80, 'F')) << 65 << 15 << 0;
    QTest::newRow("binary limit 260") << ("0b" + QByteArray(300, '1')) << 260 << 40 << 0;
    QTest::newRow("octal limit 87") << ("0o" + QByteArray(100, '7')) << 87 << 13 << 0;
    QTest::newRow("ten thousand digits") << QByteArray(10000, '9') << 78 << 9922 << 0;
}

void NumberTextTest::overlongDigits()
{
    dfio_init_tables();
    QFETCH(QByteArray, text);
    QFETCH(int, intLength);
    QFETCH(int, intTail);
    QFETCH(int, fracLength);
    auto buf = exactCopy(text);
    const char *cursor = buf.get();
    DfioScan scan;
    QCOMPARE(dfio_scan(&scan, &cursor), 0);
    // The digit limit does not stop the scan, and the cursor ends behind the last digit. The limit
    // takes effect in the descriptor, where the surplus becomes the tail.
    QCOMPARE(int(cursor - buf.get()), text.size());
    DfioDescriptor d;
    QCOMPARE(dfio_prepare_input(&d, &scan), 0);
    QCOMPARE(dfio_source_length(&d.intPart), intLength);
    QCOMPARE(d.intPart.tail, intTail);
    // A value of 0 means that the text has no fraction, and then the fraction source is not
    // examined.
    if (fracLength > 0)
        QCOMPARE(dfio_source_length(&d.fracPart), fracLength);
}

void NumberTextTest::inputDescriptor_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("exponent");

    QTest::newRow("decimal") << QByteArray("12.5") << 0 << 10 << 0;
    // A mantissa of zeros only is given base 1, the zero record, instead of the base it was
    // written in. A written exponent survives, as 0e7 shows.
    QTest::newRow("zero") << QByteArray("0") << 0 << 1 << 0;
    QTest::newRow("zeros with point") << QByteArray("000.000") << 0 << 1 << 0;
    QTest::newRow("zero with exponent") << QByteArray("0e7") << 0 << 1 << 7;
    // The sign of the exponent stands before its prefix, the same order as in the mantissa.
    QTest::newRow("hex with exponent") << QByteArray("0x1h-0d4") << 0 << 16 << -4;
    QTest::newRow("complement") << QByteArray("0xsF7") << 0 << 16 << 0;
    QTest::newRow("complement with zero exponent") << QByteArray("0xsF7h0") << 0 << 16 << 0;
    // Complement form is for plain integers. A fraction or a nonzero exponent is rejected here
    // although the scanner accepted the text, while an exponent of 0 does no harm.
    QTest::newRow("complement with fraction") << QByteArray("0xsF7.8") << int(NumberErrorInvalidSign) << 0 << 0;
    QTest::newRow("complement with exponent") << QByteArray("0xsF7h1") << int(NumberErrorInvalidSign) << 0 << 0;
    // The exponent range depends on the base: up to 2^29 - 1 for decimal and hex, 2^30 - 1 for
    // octal and 2^31 - 1 for binary. The tested negative ends reach one further, to -2^29 for
    // decimal and -2^30 for octal.
    QTest::newRow("decimal limit") << QByteArray("1e536870911") << 0 << 10 << 536870911;
    QTest::newRow("decimal beyond limit") << QByteArray("1e536870912") << int(NumberErrorExponentOverflow) << 0 << 0;
    QTest::newRow("negative decimal limit") << QByteArray("1e-536870912") << 0 << 10 << -536870912;
    QTest::newRow("negative beyond limit") << QByteArray("1e-536870913") << int(NumberErrorExponentOverflow) << 0 << 0;
    // The 0d is needed so that the limit can be written in decimal; without it the digits after h
    // would be read as hex.
    QTest::newRow("hex limit") << QByteArray("0x1h0d536870911") << 0 << 16 << 536870911;
    QTest::newRow("hex beyond limit") << QByteArray("0x1h0d536870912") << int(NumberErrorExponentOverflow) << 0 << 0;
    QTest::newRow("octal limit") << QByteArray("0o1o0d1073741823") << 0 << 8 << 1073741823;
    QTest::newRow("octal beyond limit") << QByteArray("0o1o0d1073741824") << int(NumberErrorExponentOverflow) << 0 << 0;
    QTest::newRow("negative octal limit") << QByteArray("0o1o-0d1073741824") << 0 << 8 << -1073741824;
    QTest::newRow("binary limit") << QByteArray("0b1b0d2147483647") << 0 << 2 << 2147483647;
}

void NumberTextTest::inputDescriptor()
{
    dfio_init_tables();
    QFETCH(QByteArray, text);
    QFETCH(int, code);
    QFETCH(int, base);
    QFETCH(int, exponent);
    const char *cursor = text.constData();
    DfioScan scan;
    // The scan must succeed in all rows, so an error code in the table belongs to the preparing
    // step alone.
    QCOMPARE(dfio_scan(&scan, &cursor), 0);
    DfioDescriptor d;
    QCOMPARE(dfio_prepare_input(&d, &scan), code);
    // Rejected input leaves base 0, which is why the error rows carry 0 in that column.
    QCOMPARE(int(d.base), base);
    if (code == 0)
        QCOMPARE(d.exponent, exponent);
}

void NumberTextTest::unusableBase_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("code");

    QTest::newRow("no base") << 0 << int(NumberErrorBadBase);
    QTest::newRow("base 3") << 3 << int(NumberErrorBadBase);
    // Base 1 does have a record, but that one is for zero and cannot describe written digits, so
    // having a record is not enough to be accepted.
    QTest::newRow("zero record") << 1 << int(NumberErrorBadBase);
    QTest::newRow("octal") << 8 << 0;
}

void NumberTextTest::unusableBase()
{
    dfio_init_tables();
    QFETCH(int, base);
    QFETCH(int, code);
    const char digits[] = "17";
    // Filled by hand because the scanner would not produce such bases. The values are positional
    // and must follow the field order of DfioScan. Both digits are valid in octal, so the last row
    // can succeed.
    DfioScan scan{DFIO_SIGN_NONE, uint8_t(base), digits, nullptr, 0, 0, 78};
    DfioDescriptor d;
    QCOMPARE(dfio_prepare_input(&d, &scan), code);
    QCOMPARE(int(d.base), code == 0 ? base : 0);
}

void NumberTextTest::textSources_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("complement");
    QTest::addColumn<int>("budget");
    // Counts the digits at the front that repeat the endless run to the left: zeros in plain text,
    // the highest digit in complement text.
    QTest::addColumn<int>("lead");
    QTest::addColumn<int>("tail");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("sourceBase");
    QTest::addColumn<QByteArray>("values"); // digit values at positions -1 .. end - 1

    QTest::newRow("plain") << QByteArray("0120") << 10 << false << 78 << 1 << 1 << 4 << 10
                           << QByteArray("00120");
    // With only zeros the lead covers the whole text, the tail stays 0 and the base changes to 1.
    QTest::newRow("all zeros") << QByteArray("000") << 10 << false << 78 << 3 << 0 << 3 << 1
                               << QByteArray("0000");
    // A budget of 3 keeps 1, 2 and 3. The positions of 4 and 5 remain but read as zeros, which
    // gives a tail of 2.
    QTest::newRow("budget cuts") << QByteArray("12345") << 10 << false << 3 << 0 << 2 << 5 << 10
                                 << QByteArray("012300");
    // Complement text is turned into its magnitude digit by digit: an endless run of F followed by
    // 7 is -9, so the positions read 0 and 9.
    QTest::newRow("hex F7 complement") << QByteArray("F7") << 16 << true << 65 << 1 << 0 << 2 << 16
                                       << QByteArray("009");
    // The lead counts the F digits of the text, not zeros of the magnitude. This text is -16,
    // magnitude 010, and its 1 sits at position 1, inside the lead of 2. Code that skips the lead
    // would lose that digit.
    QTest::newRow("hex FF0 complement") << QByteArray("FF0") << 16 << true << 65 << 2 << 1 << 3 << 16
                                        << QByteArray("0010");
    QTest::newRow("binary 10 complement") << QByteArray("10") << 2 << true << 260 << 1 << 1 << 2 << 2
                                          << QByteArray("010");
    // The leading 0 is significant here: with the endless F in front the value is 7 - 256 = -249,
    // whose magnitude is F9.
    QTest::newRow("hex 07 complement") << QByteArray("07") << 16 << true << 65 << 0 << 0 << 2 << 16
                                       << QByteArray("0F9");
    // No digits means -1, so the 1 stands at position -1, to the left of the text.
    QTest::newRow("no digits complement") << QByteArray("") << 16 << true << 65 << 0 << 0 << 0 << 16
                                          << QByteArray("1");
}

void NumberTextTest::textSources()
{
    QFETCH(QByteArray, digits);
    QFETCH(int, base);
    QFETCH(bool, complement);
    QFETCH(int, budget);
    QFETCH(int, lead);
    QFETCH(int, tail);
    QFETCH(int, end);
    QFETCH(int, sourceBase);
    QFETCH(QByteArray, values);
    auto buf = exactCopy(digits);
    DfioSource s;
    // Absent digits are passed as null, the same way the scanner reports them.
    dfio_text_source(&s, digits.isEmpty() ? nullptr : buf.get(), budget, base, complement);
    QCOMPARE(s.lead, lead);
    QCOMPARE(s.tail, tail);
    QCOMPARE(s.end, end);
    QCOMPARE(s.base, sourceBase);
    QByteArray got;
    // Starts one place before the text because a complement can carry into it. The mask keeps the
    // lookup within the sixteen digit characters.
    for (int pos = -1; pos < end; ++pos)
        got += "0123456789ABCDEF"[s.digit(pos, &s) & 15];
    QCOMPARE(got, values);
}

void NumberTextTest::format_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("base");
    QTest::addColumn<QByteArray>("intDigits");
    QTest::addColumn<QByteArray>("fracDigits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("exponentBase");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QByteArray>("expected");

    // Hexadecimal 255 in fixed notation.
    QTest::newRow("hex 255 flags 0") << 1 << 16 << QByteArray("FF") << QByteArray("") << 0 << 16 << 0x000u << QByteArray("+0xFF.h+0");
    // The plus, the point and the zero exponent with its marker are all left out.
    QTest::newRow("hex 255 flags 121") << 1 << 16 << QByteArray("FF") << QByteArray("") << 0 << 16 << 0x121u << QByteArray("0xFF");
    QTest::newRow("hex 255 flags 123") << 1 << 16 << QByteArray("FF") << QByteArray("") << 0 << 16 << 0x123u << QByteArray("FF");
    // Adds 0x200 to the flags of the row above, and the prefix returns although that row had
    // dropped it.
    QTest::newRow("hex 255 flags 323") << 1 << 16 << QByteArray("FF") << QByteArray("") << 0 << 16 << 0x323u << QByteArray("0xFF");
    // An exponent base other than the mantissa's is announced by a prefix. The scanner reads bare
    // exponent digits in the mantissa's base, so the text can be read back.
    QTest::newRow("hex 255 decimal exponent") << 1 << 16 << QByteArray("FF") << QByteArray("") << 0 << 10 << 0x000u << QByteArray("+0xFF.h+0d0");
    QTest::newRow("hex exponent prefix suppressed") << 1 << 16 << QByteArray("FF") << QByteArray("") << 0 << 10 << 0x080u << QByteArray("+0xFF.h+0");
    // Exponent base 0 selects the one in the base record, which is 10, hence the 0d.
    QTest::newRow("record exponent base") << 0 << 16 << QByteArray("F") << QByteArray("F0") << 1 << 0 << 0x000u << QByteArray("0xF.F0h+0d1");
    // A base without a record has no prefix; one beyond the digit characters
    // falls back to the record's exponent base.
    QTest::newRow("exponent base 3") << 1 << 16 << QByteArray("FF") << QByteArray("") << 31 << 3 << 0x000u << QByteArray("+0xFF.h+1011");
    QTest::newRow("exponent base 17") << 1 << 16 << QByteArray("FF") << QByteArray("") << 31 << 17 << 0x000u << QByteArray("+0xFF.h+0d31");
    // Zero and NaN.
    QTest::newRow("zero") << 0 << 1 << QByteArray("0") << QByteArray("") << 0 << 10 << 0x000u << QByteArray("0");
    // Zero never gets a prefix, not even when flags that force one for other numbers are set.
    QTest::newRow("zero forced prefix") << 0 << 1 << QByteArray("0") << QByteArray("") << 0 << 10 << 0x600u << QByteArray("0");
    QTest::newRow("NaN") << 0 << 0 << QByteArray("NaN") << QByteArray("") << 0 << 10 << 0x000u << QByteArray("NaN.");
    QTest::newRow("NaN without point") << 0 << 0 << QByteArray("NaN") << QByteArray("") << 0 << 10 << 0x020u << QByteArray("NaN");
    // Decimal.
    QTest::newRow("decimal plain") << -1 << 10 << QByteArray("1") << QByteArray("50") << 3 << 10 << 0x000u << QByteArray("-1.50e+3");
    QTest::newRow("decimal no plus") << 1 << 10 << QByteArray("1") << QByteArray("50") << -3 << 10 << 0x061u << QByteArray("1.50e-3");
    // Trimming cuts 500 down to 5 but leaves the exponent alone.
    QTest::newRow("decimal trimmed") << 1 << 10 << QByteArray("1") << QByteArray("500") << 3 << 10 << 0x071u << QByteArray("1.5e3");
    // When the whole fraction is trimmed away, this combination drops the point too.
    QTest::newRow("decimal all trimmed") << 1 << 10 << QByteArray("2") << QByteArray("000") << 0 << 10 << 0x131u << QByteArray("2");
    QTest::newRow("decimal lone point") << 0 << 10 << QByteArray("7") << QByteArray("") << 0 << 10 << 0x100u << QByteArray("7.");
    // An empty integer part is printed as 0, unless the flags of the next row suppress it.
    QTest::newRow("decimal empty integer") << 0 << 10 << QByteArray("") << QByteArray("25") << 0 << 10 << 0x100u << QByteArray("0.25");
    QTest::newRow("decimal no leading zero") << 0 << 10 << QByteArray("") << QByteArray("25") << 0 << 10 << 0x108u << QByteArray(".25");
    // Decimal numbers normally carry no prefix, so 0d appears only when forced.
    QTest::newRow("decimal forced prefix") << 0 << 10 << QByteArray("5") << QByteArray("") << 0 << 10 << 0x320u << QByteArray("0d5");
    QTest::newRow("decimal forced exponent prefix") << 0 << 10 << QByteArray("5") << QByteArray("") << 12 << 10 << 0x460u << QByteArray("5e0d12");
    QTest::newRow("decimal hex exponent") << 0 << 10 << QByteArray("5") << QByteArray("") << -31 << 16 << 0x060u << QByteArray("5e-0x1F");
    // The magnitude 2147483648 does not fit a 32-bit int, so the printer cannot simply negate the
    // exponent to get its digits.
    QTest::newRow("largest negative exponent") << 0 << 10 << QByteArray("1") << QByteArray("") << int(-2147483647 - 1) << 10 << 0x060u << QByteArray("1e-2147483648");
    // Binary and octal.
    QTest::newRow("binary") << 0 << 2 << QByteArray("1") << QByteArray("01") << 5 << 2 << 0x060u << QByteArray("0b1.01b101");
    QTest::newRow("octal") << -1 << 8 << QByteArray("7") << QByteArray("1") << -2 << 10 << 0x060u << QByteArray("-0o7.1o-0d2");
    // Complement form.
    QTest::newRow("complement") << -2 << 16 << QByteArray("7") << QByteArray("") << 0 << 16 << 0x121u << QByteArray("0xsF7");
    // Without the marker only the bare 7 is left, and the text no longer shows that the value was
    // -9.
    QTest::newRow("complement without marker") << -2 << 16 << QByteArray("7") << QByteArray("") << 0 << 16 << 0x125u << QByteArray("0x7");
    QTest::newRow("complement of -1") << -2 << 16 << QByteArray("") << QByteArray("") << 0 << 16 << 0x121u << QByteArray("0xsF");
    // With neither marker nor digits a 0 is put in, so the prefix does not stand alone.
    QTest::newRow("complement of -1 without marker") << -2 << 16 << QByteArray("") << QByteArray("") << 0 << 16 << 0x125u << QByteArray("0x0");
    QTest::newRow("binary complement") << -2 << 2 << QByteArray("0") << QByteArray("") << 0 << 2 << 0x121u << QByteArray("0bs10");
    // The default record implies no leading zero and no lone point.
    QTest::newRow("default record") << 0 << 255 << QByteArray("") << QByteArray("") << 0 << 10 << 0x100u << QByteArray("");
}

void NumberTextTest::format()
{
    dfio_init_tables();
    QFETCH(int, sign);
    QFETCH(int, base);
    QFETCH(QByteArray, intDigits);
    QFETCH(QByteArray, fracDigits);
    QFETCH(int, exponent);
    QFETCH(int, exponentBase);
    QFETCH(uint, flags);
    QFETCH(QByteArray, expected);
    // The object has to live until the comparison is done, since the record passed on points into
    // its buffers.
    DigitText t(sign, base, intDigits.constData(), fracDigits.constData(), exponent);
    QCOMPARE(formatted(t.rec, exponentBase, flags), expected);
}

void NumberTextTest::formatSizes()
{
    dfio_init_tables();
    DigitText t(1, 16, "FF", "", 0);
    // Size 0 asks for the length and writes nothing; so does any size that is
    // one short.
    char buf[16];
    // The filler shows later that a call which is refused for lack of room has not touched a
    // single byte.
    std::memset(buf, '#', sizeof buf);
    QCOMPARE(dfio_format(buf, 0, &t.rec, 16, 0), 10); // "+0xFF.h+0" and the NUL
    QCOMPARE(buf[0], '#');
    // Nine bytes would hold the characters but not the NUL. The text is not cut short; the needed
    // size is returned again.
    QCOMPARE(dfio_format(buf, 9, &t.rec, 16, 0), 10);
    for (char c : buf)
        QCOMPARE(c, '#');
    // The exact size is enough and returns the same number, so success means a result not larger
    // than the size passed in.
    QCOMPARE(dfio_format(buf, 10, &t.rec, 16, 0), 10);
    QCOMPARE(QByteArray(buf), QByteArray("+0xFF.h+0"));
}

void NumberTextTest::renderComplement_data()
{
    QTest::addColumn<QByteArray>("magnitude");
    QTest::addColumn<int>("base");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("-9 hex") << QByteArray("9") << 16 << QByteArray("7");
    QTest::newRow("-16 hex") << QByteArray("10") << 16 << QByteArray("0");
    // The marker sF alone already says -1, so no digits remain.
    QTest::newRow("-1 hex") << QByteArray("1") << 16 << QByteArray("");
    // -255 is an endless run of F followed by 01. The 0 must stay, because a lone 1 behind the
    // marker would mean -15.
    QTest::newRow("-255 hex") << QByteArray("FF") << 16 << QByteArray("01");
    QTest::newRow("-17 hex") << QByteArray("11") << 16 << QByteArray("EF");
    QTest::newRow("-256 hex") << QByteArray("100") << 16 << QByteArray("00");
    QTest::newRow("-2 binary") << QByteArray("10") << 2 << QByteArray("0");
    QTest::newRow("-5 binary") << QByteArray("101") << 2 << QByteArray("011");
    QTest::newRow("-8 octal") << QByteArray("10") << 8 << QByteArray("0");
    // 75 in octal is 61, and 64 - 61 = 3, written as 03 behind the endless run of 7.
    QTest::newRow("-61 octal") << QByteArray("75") << 8 << QByteArray("03");
}

void NumberTextTest::renderComplement()
{
    dfio_init_tables();
    QFETCH(QByteArray, magnitude);
    QFETCH(int, base);
    QFETCH(QByteArray, expected);
    auto buf = exactCopy(magnitude);
    DfioDescriptor d;
    // Gives the descriptor defined contents first; only the fields that matter here are set
    // afterwards.
    dfio_init_descriptor(&d);
    d.sign = DFIO_SIGN_COMPLEMENT;
    d.base = uint8_t(base);
    // The source holds the plain magnitude, so the complement argument is false. The sign set
    // above tells dfio_render() to do the conversion, the reverse of what textSources() checks.
    // The budget of 1000 is far above these lengths, so nothing is cut.
    dfio_text_source(&d.intPart, buf.get(), 1000, base, false);
    DigitText t(0, 0, "", "", 0);
    QCOMPARE(dfio_render(&t.rec, &d, 0), 0);
    QCOMPARE(int(t.rec.sign), int(DFIO_SIGN_COMPLEMENT));
    QCOMPARE(QByteArray(t.intBuf), expected);
    QCOMPARE(QByteArray(t.fracBuf), QByteArray(""));
}

void NumberTextTest::renderBuffers()
{
    dfio_init_tables();
    const char digits[] = "12345";
    DfioDescriptor d;
    dfio_init_descriptor(&d);
    d.base = 10;
    d.sign = DFIO_SIGN_PLUS;
    // The exponent must reach the record unchanged, without shifting the digits.
    d.exponent = -7;
    dfio_text_source(&d.intPart, digits, 78, 10, false);
    dfio_text_source(&d.fracPart, digits, 78, 10, false);

    // Sized to fit exactly: five integer digits and a NUL, three fraction digits and a NUL. One
    // digit more in either part must be refused.
    char intBuf[6], fracBuf[4];
    DfioDigitText t{0, 0, {int32_t(sizeof intBuf), intBuf}, {int32_t(sizeof fracBuf), fracBuf}, 0};
    // The last argument is the number of fraction digits wanted; only the first three of the five
    // are copied.
    QCOMPARE(dfio_render(&t, &d, 3), 0);
    QCOMPARE(QByteArray(intBuf), QByteArray("12345"));
    QCOMPARE(QByteArray(fracBuf), QByteArray("123"));
    QCOMPARE(t.exponent, -7);
    QCOMPARE(int(t.sign), 1);
    // Fraction count not below the capacity, integer digits that do not fit.
    QCOMPARE(dfio_render(&t, &d, 4), 18);
    // Even no fraction digits need room for the terminating NUL.
    DfioDigitText noFraction{0, 0, {int32_t(sizeof intBuf), intBuf}, {0, nullptr}, 0};
    QCOMPARE(dfio_render(&noFraction, &d, 0), 18);
    QCOMPARE(QByteArray(intBuf), QByteArray("12345"));
    // Only the stated capacity shrinks. Five digits would now leave no place for the NUL, so the
    // call must fail although the array itself is larger.
    t.intDigits.capacity = 5;
    QCOMPARE(dfio_render(&t, &d, 1), 18);
    // NaN needs room for its three letters.
    DfioDescriptor nan;
    // A descriptor that is only initialised, with no base or digits set, renders as NaN.
    dfio_init_descriptor(&nan);
    t.intDigits.capacity = 3;
    QCOMPARE(dfio_render(&t, &nan, 0), 18);
    // The fourth byte is for the NUL.
    t.intDigits.capacity = 4;
    QCOMPARE(dfio_render(&t, &nan, 0), 0);
    QCOMPARE(QByteArray(intBuf), QByteArray("NaN"));
    // Copying digits past a source's end gives zeros.
    DfioBuffer b{int32_t(sizeof fracBuf), fracBuf};
    DfioSource s;
    dfio_text_source(&s, "9", 78, 10, false);
    // The source ends after the 9, so the other two requested places are filled with zeros.
    QCOMPARE(dfio_copy_digits(&b, 3, &s), 0);
    QCOMPARE(QByteArray(fracBuf), QByteArray("900"));
    // Four digits and a NUL need five bytes and the buffer has four, so the count must stay below
    // the capacity.
    QCOMPARE(dfio_copy_digits(&b, 4, &s), 18);
}

QUARK_TEST_GUILESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
