// 256-bit logic integers and the fixed-width integer helpers.
#include "testhelper.h"

#include <climits>

#include "dfconst.h"
#include "dflogic.h"
#include "dfloattestsupport.h"

using namespace DfloatTest;

namespace {

// The 256 bits of a logic integer as 64 hexadecimal digits, top word first.
QByteArray bitPattern(const int32_t *words)
{
    // Index 0 is left out because the number sits in words 1 to DFLOGIC_WORDS, lowest first, so
    // counting down puts the top word in front.
    QByteArray out;
    // The cast to uint makes a word holding -5 print as FFFFFFFB instead of a signed number, and
    // the padding turns 5 into 00000005. Without it the digits of lower words would slide out of
    // place.
    for (int i = DFLOGIC_WORDS; i >= 1; --i)
        out += QByteArray::number(uint(words[i]), 16).rightJustified(8, '0').toUpper();
    return out;
}

// Stores a logic integer (on a copy) and compares it with a decimal text.
bool storesAs(const int32_t *words, const QByteArray &expected, QByteArray *got)
{
    // The caller's words are const, so dflogic_store gets an array of its own to work on.
    int32_t copy[DFLOGIC_ELEMENTS];
    for (int i = 0; i < DFLOGIC_ELEMENTS; ++i)
        copy[i] = words[i];
    Value x, want(expected);
    // got is filled whatever the comparison says. QVERIFY2 reads its message after evaluating the
    // condition, so callers can pass got as the text of the failure.
    dflogic_store(&x, copy);
    *got = show(&x);
    return dfloat_compare(&x, &want) == 0;
}

} // namespace

// QtTest pairs the slots by name: load_data fills the rows and load runs once for each of them.
// QFETCH looks a column up by name and needs exactly the type given to addColumn, so a uint column
// must be fetched as uint. wordArrays has no rows and runs once.
class LogicTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void load_data();
    void load();
    void loadRefused_data();
    void loadRefused();
    void shifts_data();
    void shifts();
    void operations_data();
    void operations();
    void bitLength_data();
    void bitLength();
    void checkedArithmetic_data();
    void checkedArithmetic();
    void carryAndHigh_data();
    void carryAndHigh();
    void log2_data();
    void log2();
    void wordArrays();
    void bitsAndFunnels_data();
    void bitsAndFunnels();
};

void LogicTest::initTestCase()
{
    // QtTest calls initTestCase once before the other slots, data functions included, so this has
    // run before the first Value is built.
    dfconst_init();
}

// Loading accepts -2^256 up to 2^256-1, twice the range that 256 signed bits can give back. That
// is why stored is a column of its own: from 2^255 upwards a value comes back less 2^256, and
// below -2^255 it comes back plus 2^256.
void LogicTest::load_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<QByteArray>("stored");

    // 56 digits are the seven upper words, all sign; a row adds the eight digits of the lowest
    // word.
    const QByteArray zeros(56, '0'), ones(56, 'F');
    QTest::newRow("5") << QByteArray("5") << (zeros + "00000005") << QByteArray("5");
    QTest::newRow("-5") << QByteArray("-5") << (ones + "FFFFFFFB") << QByteArray("-5");
    QTest::newRow("0") << QByteArray("0") << QByteArray(64, '0') << QByteArray("0");
    QTest::newRow("-1") << QByteArray("-1") << QByteArray(64, 'F') << QByteArray("-1");
    QTest::newRow("2^32") << QByteArray("4294967296") << (QByteArray(48, '0') + "0000000100000000") << QByteArray("4294967296");
    // In two's complement the lowest word is zero and the borrow stops in word 2, which is
    // FFFFFFFF like the sign words above it.
    QTest::newRow("-2^32") << QByteArray("-4294967296") << (QByteArray(48, 'F') + "FFFFFFFF00000000") << QByteArray("-4294967296");
    QTest::newRow("2^256-1 wraps to -1")
        << QByteArray("115792089237316195423570985008687907853269984665640564039457584007913129639935")
        << QByteArray(64, 'F') << QByteArray("-1");
    // Only bit 255 is set, and that is the sign bit: 2^255 - 2^256 = -2^255.
    QTest::newRow("2^255 wraps")
        << QByteArray("57896044618658097711785492504343953926634992332820282019728792003956564819968")
        << ("8" + QByteArray(63, '0'))
        << QByteArray("-57896044618658097711785492504343953926634992332820282019728792003956564819968");
    QTest::newRow("2^255-1")
        << QByteArray("57896044618658097711785492504343953926634992332820282019728792003956564819967")
        << ("7" + QByteArray(63, 'F'))
        << QByteArray("57896044618658097711785492504343953926634992332820282019728792003956564819967");
    // The lowest value accepted; its low 256 bits are all zero.
    QTest::newRow("-2^256 wraps to 0")
        << QByteArray("-115792089237316195423570985008687907853269984665640564039457584007913129639936")
        << QByteArray(64, '0') << QByteArray("0");
    // Values that are not integers load their integer part.
    QTest::newRow("5.5") << QByteArray("5.5") << (zeros + "00000005") << QByteArray("5");
    QTest::newRow("-5.5") << QByteArray("-5.5") << (ones + "FFFFFFFB") << QByteArray("-5");
    QTest::newRow("0.5") << QByteArray("0.5") << QByteArray(64, '0') << QByteArray("0");
    // -0.5 is expected as all ones and reads back as -1, while -5.5 above drops its fraction and
    // gives -5.
    QTest::newRow("-0.5") << QByteArray("-0.5") << QByteArray(64, 'F') << QByteArray("-1");
}

void LogicTest::load()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, pattern);
    QFETCH(QByteArray, stored);
    Value x(value);
    int32_t words[DFLOGIC_ELEMENTS];
    QVERIFY(dflogic_load(words, &x));
    // The bits are compared before anything is stored, so a wrong load shows up here and not as a
    // wrong decimal text later.
    QCOMPARE(bitPattern(words), pattern);
    QByteArray got;
    QVERIFY2(storesAs(words, stored, &got), got.constData());
}

// The first two rows lie one step outside the accepted range at either end; load_data has their
// neighbours 2^256-1 and -2^256, which still load.
void LogicTest::loadRefused_data()
{
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("2^256")
        << QByteArray("115792089237316195423570985008687907853269984665640564039457584007913129639936");
    QTest::newRow("-2^256-1")
        << QByteArray("-115792089237316195423570985008687907853269984665640564039457584007913129639937");
    QTest::newRow("1e100 has 101 digits") << QByteArray("1e100");
    // 10^99 lies between 2^328 and 2^329. It would fit the 352 bits of an integer word array, as
    // used in wordArrays, but not the 256 of a logic integer.
    QTest::newRow("1e99 needs 329 bits") << QByteArray("1e99");
    QTest::newRow("-1e99") << QByteArray("-1e99");
    QTest::newRow("huge") << QByteArray("1e500000000");
    QTest::newRow("NaN") << QByteArray("NaN");
}

void LogicTest::loadRefused()
{
    QFETCH(QByteArray, value);
    Value x(value);
    int32_t words[DFLOGIC_ELEMENTS];
    // Only the refusal is checked; what a refused load leaves in words is not part of the test.
    QVERIFY(!dflogic_load(words, &x));
}

// Left shifts drop what passes bit 255, right shifts fill with the sign bit, and the count may be
// any uint, including those past the width.
void LogicTest::shifts_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("left");
    QTest::addColumn<uint>("count");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("1 << 255") << QByteArray("1") << true << 255u
        << QByteArray("-57896044618658097711785492504343953926634992332820282019728792003956564819968");
    QTest::newRow("1 << 256") << QByteArray("1") << true << 256u << QByteArray("0");
    // The count must not be reduced to a word's or the number's width: modulo 32 it would be a
    // shift by 31 and leave a bit standing.
    QTest::newRow("1 << 2^32-1") << QByteArray("1") << true << 4294967295u << QByteArray("0");
    QTest::newRow("-8 >> 1") << QByteArray("-8") << false << 1u << QByteArray("-4");
    QTest::newRow("-8 >> 300") << QByteArray("-8") << false << 300u << QByteArray("-1");
    QTest::newRow("8 >> 300") << QByteArray("8") << false << 300u << QByteArray("0");
    // Filling with the sign rounds towards minus infinity: -3.5 becomes -4, where an integer
    // division in C++ would give -3.
    QTest::newRow("-7 >> 1 rounds down") << QByteArray("-7") << false << 1u << QByteArray("-4");
    QTest::newRow("1 << 0") << QByteArray("1") << true << 0u << QByteArray("1");
    QTest::newRow("1 << 32") << QByteArray("1") << true << 32u << QByteArray("4294967296");
    QTest::newRow("3 << 33") << QByteArray("3") << true << 33u << QByteArray("25769803776");
    // Word 1 becomes FFFFFFF0 and the four bits pushed out of it arrive in word 2 as F.
    QTest::newRow("2^32-1 << 4 crosses a word") << QByteArray("4294967295") << true << 4u << QByteArray("68719476720");
    // 68 is two whole words and 4 bits, so bit 100 in word 4 comes down to bit 32, the lowest of
    // word 2.
    QTest::newRow("2^100 >> 68") << QByteArray("1267650600228229401496703205376") << false << 68u << QByteArray("4294967296");
    QTest::newRow("-2^200 >> 100")
        << QByteArray("-1606938044258990275541962092341162602522202993782792835301376") << false << 100u
        << QByteArray("-1267650600228229401496703205376");
    // Of all the ones only the lowest stays inside, now as bit 255, so the result is that of 1 <<
    // 255.
    QTest::newRow("-1 << 255")
        << QByteArray("-1") << true << 255u
        << QByteArray("-57896044618658097711785492504343953926634992332820282019728792003956564819968");
    QTest::newRow("-2^255 >> 255")
        << QByteArray("-57896044618658097711785492504343953926634992332820282019728792003956564819968")
        << false << 255u << QByteArray("-1");
}

void LogicTest::shifts()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, left);
    QFETCH(uint, count);
    QFETCH(QByteArray, expected);
    Value x(value);
    int32_t words[DFLOGIC_ELEMENTS];
    QVERIFY(dflogic_load(words, &x));
    if (left)
        dflogic_shl(words, count);
    else
        dflogic_shr(words, count);
    QByteArray got;
    QVERIFY2(storesAs(words, expected, &got), got.constData());
}

// b is the second operand, or the shift count for shl and shr; "not" has none and carries "-" as a
// placeholder.
void LogicTest::operations_data()
{
    QTest::addColumn<QByteArray>("op");
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("expected");

    // In binary 12 is 1100 and 10 is 1010, which gives 1000, 1110 and 0110 for these three rows.
    QTest::newRow("12 and 10") << QByteArray("and") << QByteArray("12") << QByteArray("10") << QByteArray("8");
    QTest::newRow("12 or 10") << QByteArray("or") << QByteArray("12") << QByteArray("10") << QByteArray("14");
    QTest::newRow("12 xor 10") << QByteArray("xor") << QByteArray("12") << QByteArray("10") << QByteArray("6");
    QTest::newRow("not 5") << QByteArray("not") << QByteArray("5") << QByteArray("-") << QByteArray("-6");
    QTest::newRow("not -1") << QByteArray("not") << QByteArray("-1") << QByteArray("-") << QByteArray("0");
    QTest::newRow("-1 xor 5") << QByteArray("xor") << QByteArray("-1") << QByteArray("5") << QByteArray("-6");

    const ReferenceData::File file(QStringLiteral("text_logic.txt"), '\t');
    // A missing reference file fails the test here instead of leaving it to pass on the fixed rows
    // above.
    QVERIFY2(file.isOpen(), qPrintable(file.path()));
    for (const ReferenceData::Row &row : file.rows()) {
        const QList<QByteArray> &c = row.fields;
        // Guards the indexing of c[0] to c[3] below.
        QVERIFY(c.size() == 4);
        // The line number in the row's name leads from a failure back to the line of the reference
        // file.
        QTest::addRow("line %d %s", row.line, c[0].constData()) << c[0] << c[1] << c[2] << c[3];
    }
}

void LogicTest::operations()
{
    QFETCH(QByteArray, op);
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, expected);
    Value x(a);
    int32_t wa[DFLOGIC_ELEMENTS], wb[DFLOGIC_ELEMENTS];
    QVERIFY(dflogic_load(wa, &x));
    if (op == "shl" || op == "shr") {
        // toUInt gives 0 for text that is no number, so a misspelt count would run as a shift by
        // nothing.
        const uint n = b.toUInt();
        if (op == "shl")
            dflogic_shl(wa, n);
        else
            dflogic_shr(wa, n);
    } else if (op == "not") {
        dflogic_not(wa);
    } else {
        // b is parsed only here, since the "-" of a "not" row is no number. The result replaces
        // wa, and an op name not matched before ends in the xor branch.
        Value y(b);
        QVERIFY(dflogic_load(wb, &y));
        if (op == "and")
            dflogic_and(wa, wb);
        else if (op == "or")
            dflogic_or(wa, wb);
        else
            dflogic_xor(wa, wb);
    }
    QByteArray got;
    QVERIFY2(storesAs(wa, expected, &got), got.constData());
}

// Words are listed lowest first. The length is 32 for each word below the top one plus the
// position of the highest set bit in the top one: {0, 1} gives 32 + 1 = 33.
void LogicTest::bitLength_data()
{
    QTest::addColumn<QList<uint>>("words");
    QTest::addColumn<int>("bits");

    QTest::newRow("zero") << QList<uint>{} << 0;
    QTest::newRow("one") << QList<uint>{1u} << 1;
    QTest::newRow("top bit of a word") << QList<uint>{0x80000000u} << 32;
    QTest::newRow("2^32") << QList<uint>{0u, 1u} << 33;
    QTest::newRow("eleven words") << QList<uint>{1u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0xFFFFFFFFu} << 352;
}

void LogicTest::bitLength()
{
    QFETCH(QList<uint>, words);
    QFETCH(int, bits);
    int32_t w[DFINT_ARRAY_SIZE] = {};
    // Element 0 holds the number of words in use and the value starts at element 1, so the empty
    // list becomes a zero with no words.
    w[0] = int32_t(words.size());
    for (int i = 0; i < words.size(); ++i)
        w[i + 1] = int32_t(words[i]);
    QCOMPARE(dflogic_bit_length(w), bits);
}

// The helpers report whether the exact result fits and write the low 32 bits even when it does
// not, so result is given for the overflowing rows too.
void LogicTest::checkedArithmetic_data()
{
    QTest::addColumn<bool>("multiply"); // else add
    QTest::addColumn<int>("acc");
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("result"); // the wrapped value on overflow

    QTest::newRow("max + 1") << false << INT_MAX << 1 << false << INT_MIN;
    QTest::newRow("min - 1") << false << INT_MIN << -1 << false << INT_MAX;
    QTest::newRow("-max - 1") << false << -INT_MAX << -1 << true << INT_MIN;
    QTest::newRow("different signs") << false << INT_MIN << INT_MAX << true << -1;
    QTest::newRow("small") << false << 40 << 2 << true << 42;
    QTest::newRow("max + max") << false << INT_MAX << INT_MAX << false << -2;

    // The product is exactly -2^31, which fits. The next row has the same 32 bits, but +2^31 is
    // one more than INT_MAX.
    QTest::newRow("-65536 * 32768") << true << -65536 << 32768 << true << INT_MIN;
    QTest::newRow("65536 * 32768") << true << 65536 << 32768 << false << INT_MIN;
    QTest::newRow("min * -1") << true << INT_MIN << -1 << false << INT_MIN;
    QTest::newRow("min * 1") << true << INT_MIN << 1 << true << INT_MIN;
    QTest::newRow("zero") << true << 0 << INT_MIN << true << 0;
    // 46341 squared is 2147488281, just past 2147483647, and 46340 is the largest number whose
    // square fits. The row multiplies as unsigned because a signed overflow here would be
    // undefined.
    QTest::newRow("46341 squared") << true << 46341 << 46341 << false << int(46341u * 46341u);
    QTest::newRow("46340 squared") << true << 46340 << 46340 << true << 2147395600;
    QTest::newRow("negative both") << true << -3 << -7 << true << 21;
    // The product is 2^32, whose low word is 0, so the overflow shows only in the high part.
    QTest::newRow("high part") << true << 65536 << 65536 << false << 0;
}

void LogicTest::checkedArithmetic()
{
    QFETCH(bool, multiply);
    QFETCH(int, acc);
    QFETCH(int, a);
    QFETCH(bool, fits);
    QFETCH(int, result);
    int32_t v = acc;
    QCOMPARE(multiply ? dfint_mul_checked(&v, a) : dfint_add_checked(&v, a), fits);
    QCOMPARE(v, result);
}

void LogicTest::carryAndHigh_data()
{
    QTest::addColumn<uint>("a");
    QTest::addColumn<uint>("b");
    QTest::addColumn<uint>("sum");
    QTest::addColumn<uint>("carry");
    QTest::addColumn<uint>("low");
    QTest::addColumn<uint>("high");

    QTest::newRow("no carry") << 1u << 2u << 3u << 0u << 2u << 0u;
    QTest::newRow("carry") << 0xFFFFFFFFu << 1u << 0u << 1u << 0xFFFFFFFFu << 0u;
    // The sum is 2^33 - 2, a carry and FFFFFFFE; the product is 2^64 - 2^33 + 1, so FFFFFFFE above
    // 1.
    QTest::newRow("both max") << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xFFFFFFFEu << 1u << 1u << 0xFFFFFFFEu;
    QTest::newRow("2^16 squared") << 65536u << 65536u << 131072u << 0u << 0u << 1u;
    QTest::newRow("mixed") << 0x12345678u << 0x9ABCDEF0u << 0xACF13568u << 0u << 0x242D2080u << 0x0B00EA4Eu;
}

void LogicTest::carryAndHigh()
{
    QFETCH(uint, a);
    QFETCH(uint, b);
    QFETCH(uint, sum);
    QFETCH(uint, carry);
    QFETCH(uint, low);
    QFETCH(uint, high);
    uint32_t acc = a, v = b;
    // Both arguments are read and written: acc takes the low word, v the carry or the high word.
    // The return value is true when nothing went into v.
    QCOMPARE(dfint_add_carry(&acc, &v), carry == 0);
    QCOMPARE(uint(acc), sum);
    QCOMPARE(uint(v), carry);
    // The addition has overwritten both operands, so they are set again before the multiplication.
    acc = a;
    v = b;
    QCOMPARE(dfint_mul_high(&acc, &v), high == 0);
    QCOMPARE(uint(acc), low);
    QCOMPARE(uint(v), high);
}

void LogicTest::log2_data()
{
    QTest::addColumn<uint>("a");
    QTest::addColumn<int>("log");

    QTest::newRow("1") << 1u << 0;
    QTest::newRow("0") << 0u << -1;
    QTest::newRow("2^31") << 2147483648u << 31;
    QTest::newRow("max") << 0xFFFFFFFFu << 31;
    // The logarithm is rounded down: 1000 lies between 512 and 1024, hence 9.
    QTest::newRow("1000") << 1000u << 9;
}

void LogicTest::log2()
{
    QFETCH(uint, a);
    QFETCH(int, log);
    QCOMPARE(dfint_log2(a), log);
}

// One array goes through all the steps, each starting from what the last one left, so the order of
// the statements matters.
void LogicTest::wordArrays()
{
    int32_t w[DFINT_ARRAY_SIZE];
    // Clearing: 352 bits is the most an array holds.
    QVERIFY(!dfint_words_clear(w, 353));
    QVERIFY(dfint_words_clear(w, 352));
    QCOMPARE(w[0], 11);
    QVERIFY(dfint_words_clear(w, 33));
    // 33 bits take a second word, since the count is rounded up to whole words.
    QCOMPARE(w[0], 2);
    QCOMPARE(w[3], 0);
    QVERIFY(dfint_words_clear(w, 0));
    QCOMPARE(w[0], 0);
    QCOMPARE(dfint_lowest_bit(w), -1);

    // Adding with carry grows the array; 2^352 - 1 plus 1 does not fit.
    QCOMPARE(dfint_words_add_small(w, 0xFFFFFFFFu), 0u);
    // The array holds the single word FFFFFFFF; adding 1 turns it to zero and the carry opens word
    // 2, giving 2^32 with its lowest set bit at 32.
    QCOMPARE(dfint_words_add_small(w, 1u), 0u);
    QCOMPARE(w[0], 2);
    QCOMPARE(uint(w[1]), 0u);
    QCOMPARE(uint(w[2]), 1u);
    QCOMPARE(dfint_lowest_bit(w), 32);
    // Written by hand: eleven words of all ones are 2^352 - 1, the largest value there is room
    // for. The carry out of the top word comes back as a non-zero result.
    w[0] = 11;
    for (int i = 1; i <= 11; ++i)
        w[i] = -1;
    QVERIFY(dfint_words_add_small(w, 1u) != 0u);

    // Multiplying: 2^320 * 2^31 fits, * 2^32 does not.
    dfint_words_clear(w, 0);
    dfint_words_add_small(w, 1u);
    // A factor of 2^32 is no 32-bit number, so each round multiplies by 2^16 twice. Ten rounds
    // move the 1 up ten words, to the lowest bit of word 11.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(dfint_words_mul_small(w, 65536u), 0u);
        QCOMPARE(dfint_words_mul_small(w, 65536u), 0u);
    }
    QCOMPARE(w[0], 11);
    QCOMPARE(uint(w[11]), 1u);
    QCOMPARE(dfint_words_mul_small(w, 0x80000000u), 0u);
    QCOMPARE(uint(w[11]), 0x80000000u);
    QCOMPARE(dfint_lowest_bit(w), 351);
    QVERIFY(dfint_words_mul_small(w, 2u) != 0u);
}

// Offsets count bits from the lowest bit of w[0]. These arrays are bare words, with no count in
// element 0.
void LogicTest::bitsAndFunnels_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<uint>("value");
    QTest::addColumn<uint>("word1");
    QTest::addColumn<uint>("word2");

    QTest::newRow("inside the first word") << 4 << 0xAu << 0xA0u << 0u;
    // 0xAB shifted up by 28 leaves its low digit B at the top of the first word and carries A into
    // the second.
    QTest::newRow("spilling") << 28 << 0xABu << 0xB0000000u << 0xAu;
    QTest::newRow("second word") << 32 << 0x5u << 0u << 0x5u;
    QTest::newRow("last bit") << 31 << 0x3u << 0x80000000u << 0x1u;
}

void LogicTest::bitsAndFunnels()
{
    QFETCH(int, offset);
    QFETCH(uint, value);
    QFETCH(uint, word1);
    QFETCH(uint, word2);
    int32_t w[4] = {0, 0, 0, 0};
    dfint_put_bits(w, offset, value);
    QCOMPARE(uint(w[0]), word1);
    QCOMPARE(uint(w[1]), word2);
    // The word after the two that may be written must stay untouched.
    QCOMPARE(w[2], 0);
    // Reading the bits back at the same offset gives the value in the low bits.
    QCOMPARE(dfint_get_bits(w, offset) & 0xFFu, value);
    // Negative offsets shift the first word up.
    QCOMPARE(dfint_get_bits(w, -4), uint(w[0]) << 4);
    // Funnel shifts of the double word word2:word1.
    QCOMPARE(dfint_funnel_left(word1, word2, 0), word2);
    // A count of 0 has its own checks because the plain formula would shift the other word by 32,
    // which C++ leaves undefined.
    QCOMPARE(dfint_funnel_right(word1, word2, 0), word1);
    // With the spilling row, A:B0000000, shifting left by 4 gives AB in the upper word; shifting
    // right by 4 gives AB000000 in the lower one.
    QCOMPARE(dfint_funnel_left(word1, word2, 4), (word2 << 4) | (word1 >> 28));
    QCOMPARE(dfint_funnel_right(word1, word2, 4), (word1 >> 4) | (word2 << 28));
}

QUARK_TEST_GUILESS_MAIN(LogicTest)
#include "tst_logic.moc"
