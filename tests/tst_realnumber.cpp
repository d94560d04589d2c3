// RealNumber: construction, predicates, operators, comparisons and the
// precision rules (81 digits kept, 82-digit tolerant comparison, near zero
// below 10^-79, cancellation snap).
#include "testhelper.h"

#include "dfio.h"
#include "realmath.h"
#include "realnumber.h"
#include "referencedata.h"

// Table texts: a number, "nan<code>", a quotient "a/b" or "raw:<decimal
// text>" read by the core with all its digits (RealTest::number).
using RealTest::number;

namespace {

// Exact equality of two values: same digits, same exponent (no tolerance).
bool sameValue(const RealNumber &a, const RealNumber &b)
{
    // Two NaN values count as the same whatever their codes, so a caller that cares about the code
    // has to compare error() as well. One NaN against a number is a mismatch and does not reach
    // the core comparison.
    if (a.isNan() || b.isNan())
        return a.isNan() && b.isNan();
    return dfloat_compare(a.number(), b.number()) == 0;
}

// Builds the text for failure messages. The precision asked for is 78 while results may hold 81
// digits, so two values that sameValue tells apart can still print alike.
QString show(const RealNumber &x)
{
    RealNumber::Format f = RealNumber::Format::Scientific() + RealNumber::Format::Precision(78)
        + RealNumber::Format::Decimal();
    f.trim = true;
    return RealMath::format(x, f, EngineContext()) + QStringLiteral(" (code %1)").arg(x.error());
}

enum Op { Add, Sub, Mul, Div, Mod, And, Or, Xor, Shl, Shr };

// Lets one table row choose its operator by value, so all the binary operators share a single test
// body.
RealNumber apply(Op op, const RealNumber &a, const RealNumber &b)
{
    switch (op) {
    case Add:
        return a + b;
    case Sub:
        return a - b;
    case Mul:
        return a * b;
    case Div:
        return a / b;
    case Mod:
        return a % b;
    case And:
        return a & b;
    case Or:
        return a | b;
    // Xor runs the compound operator on a copy, because both operands are const here. The Xor row
    // of the table therefore exercises ^= and the copy constructor together.
    case Xor: {
        RealNumber r(a);
        r ^= b;
        return r;
    }
    case Shl:
        return a << b;
    case Shr:
        return a >> b;
    }
    // Reached only for a value outside the enumerators. The default NaN it returns fails any row
    // that expects a number.
    return RealNumber();
}

// "raw:1.000...01" with the last 1 at 10^-n: read by the core itself, so it
// may carry more digits than number text keeps (78).
QByteArray onePlus(int n)
{
    // There are n - 1 zeros between the point and the final 1, so onePlus(3) gives "raw:1.001",
    // and the value has n + 1 significant digits. n must be at least 1.
    return QByteArray("raw:1.") + QByteArray(n - 1, '0') + QByteArray("1");
}

QByteArray minusOnePlus(int n)
{
    // The sign covers the whole number: the value is -(1 + 10^-n), so minusOnePlus(3) is -1.001
    // and not -0.999.
    return QByteArray("raw:-1.") + QByteArray(n - 1, '0') + QByteArray("1");
}

// A result against "nan<code>", or against the exact decimal text of its
// value (read by the core with all its digits) and code 0.
void verifyResult(const RealNumber &result, const QByteArray &expected)
{
    // For "nan6" the code is what follows the first three characters, 6. A failing check in this
    // helper leaves only the helper, so the calling test still runs the lines after the call.
    if (expected.startsWith("nan")) {
        QVERIFY2(result.isNan(), qPrintable(show(result)));
        QCOMPARE(int(result.error()), expected.mid(3).toInt());
        return;
    }
    // The "raw:" prefix keeps all 81 digits of the longest expected texts, which lets the
    // comparison below be exact to the last digit.
    const RealNumber reference = number("raw:" + expected);
    // Guards against a mistyped table entry: an unreadable expected text would give a NaN
    // reference, and sameValue would then accept a NaN result as a match.
    QVERIFY2(!reference.isNan(), expected.constData());
    QVERIFY2(sameValue(result, reference), qPrintable(show(result)));
    QCOMPARE(result.error(), NoNumberError);
}

} // namespace

// Needed before Op can be a column type in addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, after the anonymous namespace is closed.
Q_DECLARE_METATYPE(Op)

class RealNumberTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in declaration order. The local number is built before the lookups,
    // so the test also holds when it is run alone.
    void firstNumberPreparesTheScanner()
    {
        // Non-decimal text needs the token tables that the first RealNumber
        // fills; by now one has been made.
        const RealNumber first(1);
        QVERIFY(dfio_base_record(16) != nullptr);
        QVERIFY(dfio_base_record(DFIO_BASE_DEFAULT) != nullptr);
        // The default-base constant is looked up like a base but resolves to the decimal record.
        // The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(dfio_base_record(DFIO_BASE_DEFAULT)->base, uint8_t(10));
    }

    // A NaN can carry code 0, so error() alone does not tell whether a value is a number; isNan()
    // has to be asked. The predicates are all false here, so "not positive" must not be read as
    // "zero or negative".
    void defaultIsNanWithoutCode()
    {
        const RealNumber x;
        QVERIFY(x.isNan());
        QCOMPARE(x.error(), NoNumberError);
        QVERIFY(!x.isNearZero());
        QVERIFY(!x.isInteger());
        QVERIFY(!x.isZero());
        QVERIFY(!x.isPositive());
        QVERIFY(!x.isNegative());
    }

    // Three outcomes are covered: a value, NaN with code 0 when a readable number is followed by
    // other text, and NaN with a specific code when the number itself is malformed or out of
    // range.
    void textConstructor_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("nan");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("expected"); // decimal text of the value

        QTest::newRow("integer") << QByteArray("42") << false << 0 << QByteArray("42");
        QTest::newRow("negative fraction") << QByteArray("-12.5e-3") << false << 0
                                           << QByteArray("-0.0125");
        QTest::newRow("hex") << QByteArray("0xFF") << false << 0 << QByteArray("255");
        // The digit after the point counts sixteenths: 1 + 8/16 = 1.5.
        QTest::newRow("hex fraction") << QByteArray("0x1.8") << false << 0 << QByteArray("1.5");
        // The second b introduces an exponent of two: binary 101 is 5, and 5 * 2^-1 = 2.5.
        QTest::newRow("binary exponent") << QByteArray("0b101b-1") << false << 0
                                         << QByteArray("2.5");
        QTest::newRow("octal") << QByteArray("0o777") << false << 0 << QByteArray("511");
        // With the s marker the digits are read as two's complement of the width written. F7 is
        // 247 in 8 bits with the top bit set, so the value is 247 - 256 = -9.
        QTest::newRow("complement hex") << QByteArray("0xsF7") << false << 0 << QByteArray("-9");
        QTest::newRow("parenthesised exponent") << QByteArray("1(5)") << false << 0
                                                << QByteArray("100000");
        QTest::newRow("trailing letters") << QByteArray("12abc") << true << 0 << QByteArray();
        QTest::newRow("trailing blank") << QByteArray("12 ") << true << 0 << QByteArray();
        // A minus sign in front of a complement number is refused with its own code, since the
        // digits already carry the sign.
        QTest::newRow("sign and complement") << QByteArray("-0xsF7") << true
                                             << int(NumberErrorInvalidSign) << QByteArray();
        QTest::newRow("lone point") << QByteArray(".") << true << int(NumberErrorNoDigits)
                                    << QByteArray();
        QTest::newRow("empty") << QByteArray("") << true << int(NumberErrorNoDigits)
                               << QByteArray();
        QTest::newRow("exponent without digits") << QByteArray("1e") << true
                                                 << int(NumberErrorBadExponent) << QByteArray();
        // This exponent does not even fit a 32-bit integer, while the one in the next row does but
        // lies outside the range of the number type. Both must end in the same code.
        QTest::newRow("exponent too large") << QByteArray("1e99999999999") << true
                                            << int(NumberErrorExponentOverflow) << QByteArray();
        QTest::newRow("exponent out of range") << QByteArray("1e600000000") << true
                                               << int(NumberErrorExponentOverflow)
                                               << QByteArray();
    }
    void textConstructor()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, nan);
        QFETCH(int, error);
        QFETCH(QByteArray, expected);
        const RealNumber x(text.constData());
        QCOMPARE(x.isNan(), nan);
        QCOMPARE(int(x.error()), error);
        // Rows that expect NaN have an empty expected text, so there is no value to compare.
        if (!nan) {
            // The expected value is read as plain decimal text by the core.
            RealNumber reference(0);
            // Filling the reference through the core keeps the constructor under test out of its
            // own check. The 0 it starts from is only storage to be overwritten.
            QVERIFY(dfloat_set_scientific(reference.number(), expected.constData(),
                                          DFLOAT_NUL_TERMINATED));
            QVERIFY2(sameValue(x, reference), qPrintable(show(x)));
        }
        // The code belongs to the number. Even after text that failed, the core's pending error
        // must be clear, or a later operation could be blamed for it.
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    // Unlike the text constructor, parse accepts text after the number: "12abc" gives 12 here and
    // NaN there. The stop column is the offset of the first character not consumed, so "0x10 "
    // stops at 4.
    void parseStopsAtTrailingText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("error");
        QTest::newRow("letters") << QByteArray("12abc") << 2 << 12 << 0;
        QTest::newRow("operator") << QByteArray("7+1") << 1 << 7 << 0;
        QTest::newRow("whole") << QByteArray("255") << 3 << 255 << 0;
        QTest::newRow("hex then blank") << QByteArray("0x10 ") << 4 << 16 << 0;
        QTest::newRow("no digits") << QByteArray("abc") << 0 << 0 << int(NumberErrorNoDigits);
    }
    void parseStopsAtTrailingText()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, stop);
        QFETCH(int, value);
        QFETCH(int, error);
        // Starting from null lets the check below prove that parse sets the end pointer, also when
        // it finds no digits and the offset is 0.
        const char *end = nullptr;
        const RealNumber x = RealNumber::parse(text.constData(), &end);
        QVERIFY(end != nullptr);
        QCOMPARE(int(end - text.constData()), stop);
        QCOMPARE(int(x.error()), error);
        // The value column means nothing in an error row, where the result has to be NaN.
        if (error == 0)
            QVERIFY(sameValue(x, RealNumber(value)));
        else
            QVERIFY(x.isNan());
    }

    void copiesAreDeep()
    {
        RealNumber a("1.25");
        RealNumber b(a);
        RealNumber c;
        c = a;
        // The source changes only after b was copy-constructed and c was assigned, so the checks
        // below cover both ways of copying.
        a += RealNumber(1);
        QVERIFY(sameValue(b, RealNumber("1.25")));
        QVERIFY(sameValue(c, RealNumber("1.25")));
        QVERIFY(sameValue(a, RealNumber("2.25")));
        // Going through a reference puts the same object on both sides of the assignment.
        const RealNumber &self = c;
        c = self; // self-assignment keeps the value
        QVERIFY(sameValue(c, RealNumber("1.25")));
        // Copying a NaN has to carry its code along, not just the fact that it is NaN.
        const RealNumber n = RealNumber::nan(NumberErrorOverflow);
        RealNumber m(n);
        QVERIFY(m.isNan());
        QCOMPARE(m.error(), NumberErrorOverflow);
    }

    // A copy shares its source's digits: a change the function layers make
    // in place through number(), on either value, leaves the other intact.
    void copiesStayIntactUnderInPlaceChanges_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("changeTheCopy");
        const struct {
            const char *change, *x, *expected;
        } rows[] = {
            {"negate", "1.25", "-1.25"},
            {"abs", "-7", "7"},
            {"int", "-12.75", "-12"},
            {"frac", "12.75", "0.75"},
            {"round", "3.14159", "3.14"},
        };
        // Each change yields two rows, one altering the source and one altering the copy, because
        // sharing has to be broken from either side.
        for (const auto &row : rows) {
            for (const bool copy : {false, true}) {
                // The texts are wrapped in QByteArray because a plain const char* streamed into a
                // row is stored as a QString, which would not match the column type.
                QTest::addRow("%s, %s changed", row.change, copy ? "copy" : "source")
                    << QByteArray(row.change) << QByteArray(row.x) << QByteArray(row.expected) << copy;
            }
        }
    }
    void copiesStayIntactUnderInPlaceChanges()
    {
        QFETCH(QByteArray, change);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, expected);
        QFETCH(bool, changeTheCopy);
        // Both copies exist before number() is called for the change, so the digits are still
        // shared at that moment. One copy comes from the constructor and the other from
        // assignment.
        RealNumber source(x.constData());
        RealNumber copied(source);
        RealNumber assigned;
        assigned = source;
        RealNumber &changed = changeTheCopy ? copied : source;
        DecimalFloat *v = changed.number();
        // The last branch takes every name not listed, so a new table row needs its own branch or
        // it will be rounded. The 3 there counts significant digits, not decimals: 3.14159 becomes
        // 3.14.
        if (change == "negate")
            QVERIFY(dfloat_negate(v));
        else if (change == "abs")
            QVERIFY(dfloat_abs(v));
        else if (change == "int")
            QVERIFY(dfloat_int(v));
        else if (change == "frac")
            QVERIFY(dfloat_frac(v));
        else
            QVERIFY(dfloat_round(v, v, 3, DFLOAT_ROUND_HALF_EVEN));
        QVERIFY2(sameValue(changed, RealNumber(expected.constData())), qPrintable(show(changed)));
        // Whichever value was changed, its partner must still hold the original, and so must the
        // assigned copy, which is not touched in either case.
        const RealNumber &other = changeTheCopy ? source : copied;
        QVERIFY2(sameValue(other, RealNumber(x.constData())), qPrintable(show(other)));
        QVERIFY2(sameValue(assigned, RealNumber(x.constData())), qPrintable(show(assigned)));
    }

    // Near zero is a separate notion from zero: 1e-80 is near zero yet still positive and not
    // zero. The limit itself is outside, so 1e-79 is not near zero. Exact zero counts as an
    // integer but has no sign.
    void predicates_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("zero");
        QTest::addColumn<bool>("nearZero");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<bool>("positive");
        QTest::addColumn<bool>("negative");
        QTest::newRow("zero") << QByteArray("0") << true << true << true << false << false;
        QTest::newRow("1e-80") << QByteArray("1e-80") << false << true << false << true << false;
        QTest::newRow("1e-79") << QByteArray("1e-79") << false << false << false << true << false;
        QTest::newRow("-1e-80") << QByteArray("-1e-80") << false << true << false << false
                                << true;
        QTest::newRow("1e300") << QByteArray("1e300") << false << false << true << true << false;
        QTest::newRow("-2.5") << QByteArray("-2.5") << false << false << false << false << true;
        QTest::newRow("-7") << QByteArray("-7") << false << false << true << false << true;
        QTest::newRow("nan") << QByteArray("nan6") << false << false << false << false << false;
    }
    void predicates()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, zero);
        QFETCH(bool, nearZero);
        QFETCH(bool, integer);
        QFETCH(bool, positive);
        QFETCH(bool, negative);
        const RealNumber x = number(text);
        QCOMPARE(x.isZero(), zero);
        QCOMPARE(x.isNearZero(), nearZero);
        QCOMPARE(x.isInteger(), integer);
        QCOMPARE(x.isPositive(), positive);
        QCOMPARE(x.isNegative(), negative);
    }

    // Conversion cuts toward zero, so -3.9 gives -3. NaN and values outside the int range give 0,
    // which a caller cannot tell from a real 0 or from 0.5 without checking first.
    void toInt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("3.9") << QByteArray("3.9") << 3;
        QTest::newRow("-3.9") << QByteArray("-3.9") << -3;
        QTest::newRow("2147483647") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("2147483648") << QByteArray("2147483648") << 0;
        // The lowest int is written as a difference because 2147483648 does not fit an int, so its
        // negation would have a wider type.
        QTest::newRow("-2147483648") << QByteArray("-2147483648") << int(-2147483647 - 1);
        QTest::newRow("-2147483649") << QByteArray("-2147483649") << 0;
        QTest::newRow("0.5") << QByteArray("0.5") << 0;
        QTest::newRow("1e20") << QByteArray("1e20") << 0;
        QTest::newRow("nan") << QByteArray("nan0") << 0;
    }
    void toInt()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        QCOMPARE(number(text).toInt(), expected);
    }

    void binaryOperators_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<QByteArray>("expected"); // exact decimal text, or "nan<code>"

        QTest::newRow("1+2") << Add << QByteArray("1") << QByteArray("2") << QByteArray("3");
        QTest::newRow("0.1+0.2") << Add << QByteArray("0.1") << QByteArray("0.2")
                                 << QByteArray("0.3");
        // The exact sum needs 301 digits; with 81 kept, the 1 falls off the end and the large
        // operand comes back unchanged.
        QTest::newRow("1e300+1") << Add << QByteArray("1e300") << QByteArray("1")
                                 << QByteArray("1e300");
        QTest::newRow("5-7") << Sub << QByteArray("5") << QByteArray("7") << QByteArray("-2");
        QTest::newRow("x-x") << Sub << QByteArray("1.2345678901234567890123")
                             << QByteArray("1.2345678901234567890123") << QByteArray("0");
        QTest::newRow("3*-4") << Mul << QByteArray("3") << QByteArray("-4")
                              << QByteArray("-12");
        QTest::newRow("1/4") << Div << QByteArray("1") << QByteArray("4") << QByteArray("0.25");
        // 81 significant digits, the last rounded half to even.
        QTest::newRow("2/3") << Div << QByteArray("2") << QByteArray("3")
                             << QByteArray("0.66666666666666666666666666666666666666666666666666"
                                           "6666666666666666666666666666667");
        QTest::newRow("1/3") << Div << QByteArray("1") << QByteArray("3")
                             << QByteArray("0.33333333333333333333333333333333333333333333333333"
                                           "3333333333333333333333333333333");
        QTest::newRow("1/0") << Div << QByteArray("1") << QByteArray("0")
                             << QByteArray("nan5");
        // Zero divided by zero gets the same code as any other division by zero.
        QTest::newRow("0/0") << Div << QByteArray("0") << QByteArray("0")
                             << QByteArray("nan5");
        QTest::newRow("7%2") << Mod << QByteArray("7") << QByteArray("2") << QByteArray("1");
        // The remainder takes the sign of the left operand: -7 = -3 * 2 - 1 gives -1, while 7 % -2
        // in the next row gives 1.
        QTest::newRow("-7%2") << Mod << QByteArray("-7") << QByteArray("2")
                              << QByteArray("-1");
        QTest::newRow("7%-2") << Mod << QByteArray("7") << QByteArray("-2") << QByteArray("1");
        QTest::newRow("7.5%2") << Mod << QByteArray("7.5") << QByteArray("2")
                               << QByteArray("1.5");
        QTest::newRow("7%0") << Mod << QByteArray("7") << QByteArray("0") << QByteArray("nan5");
        QTest::newRow("12&10") << And << QByteArray("12") << QByteArray("10")
                               << QByteArray("8");
        // Negative operands act as two's complement with the sign bit extended, so -1 is all ones
        // and the mask 255 comes through whole.
        QTest::newRow("-1&255") << And << QByteArray("-1") << QByteArray("255")
                                << QByteArray("255");
        QTest::newRow("12|3") << Or << QByteArray("12") << QByteArray("3") << QByteArray("15");
        QTest::newRow("12^10") << Xor << QByteArray("12") << QByteArray("10")
                               << QByteArray("6");
        QTest::newRow("1<<8") << Shl << QByteArray("1") << QByteArray("8") << QByteArray("256");
        QTest::newRow("-16>>2") << Shr << QByteArray("-16") << QByteArray("2")
                                << QByteArray("-4");
        // A right shift rounds toward minus infinity, so a negative number shifted past all its
        // bits ends at -1 and not at 0.
        QTest::newRow("-8>>300") << Shr << QByteArray("-8") << QByteArray("300")
                                 << QByteArray("-1");
        QTest::newRow("shift by 2.5") << Shl << QByteArray("1") << QByteArray("2.5")
                                      << QByteArray("nan6");
        // 1e80 needs 266 bits. The limit applies to either operand and to negative values too:
        // -1e78 in the next row needs about 260.
        QTest::newRow("and beyond 256 bits") << And << QByteArray("1e80") << QByteArray("1")
                                             << QByteArray("nan7");
        QTest::newRow("or beyond 256 bits") << Or << QByteArray("1") << QByteArray("-1e78")
                                            << QByteArray("nan7");
        // Each operand is in range on its own, but the exponents add up to 600000000, which is too
        // large. The underflow row reaches -600000000 the same way.
        QTest::newRow("overflow") << Mul << QByteArray("1e300000000")
                                  << QByteArray("1e300000000") << QByteArray("nan4");
        QTest::newRow("underflow") << Div << QByteArray("1e-300000000")
                                   << QByteArray("1e300000000") << QByteArray("nan3");
        // NaN operands: the left code first, then the right one, else 1.
        QTest::newRow("nan6+1") << Add << QByteArray("nan6") << QByteArray("1")
                                << QByteArray("nan6");
        QTest::newRow("nan0+1") << Add << QByteArray("nan0") << QByteArray("1")
                                << QByteArray("nan1");
        // Adding to an exact 0 hands the right operand back as it is, so code 0 is not replaced by
        // 1 as it is in the row above.
        QTest::newRow("0+nan0 keeps the operand") << Add << QByteArray("0")
                                                  << QByteArray("nan0") << QByteArray("nan0");
        QTest::newRow("nan3*nan4") << Mul << QByteArray("nan3") << QByteArray("nan4")
                                   << QByteArray("nan3");
        QTest::newRow("nan0/nan4") << Div << QByteArray("nan0") << QByteArray("nan4")
                                   << QByteArray("nan4");
        QTest::newRow("1-nan0") << Sub << QByteArray("1") << QByteArray("nan0")
                                << QByteArray("nan1");
        QTest::newRow("nan0&1") << And << QByteArray("nan0") << QByteArray("1")
                                << QByteArray("nan1");
    }
    void binaryOperators()
    {
        QFETCH(Op, op);
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(QByteArray, expected);
        const RealNumber result = apply(op, number(a), number(b));
        verifyResult(result, expected);
        // No operation leaves a code behind for the next one.
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    // Each step starts from the result of the one before: 10, 15, -5, 15, 7.5. A failed check ends
    // the test, so the later operators are then not tried.
    void compoundAssignment()
    {
        RealNumber x(10);
        x += RealNumber(5);
        QVERIFY(sameValue(x, RealNumber(15)));
        x -= RealNumber(20);
        QVERIFY(sameValue(x, RealNumber(-5)));
        x *= RealNumber(-3);
        QVERIFY(sameValue(x, RealNumber(15)));
        x /= RealNumber(2);
        QVERIFY(sameValue(x, RealNumber("7.5")));
        // Restarts from a whole number for the bit operators: 1100 & 1010 = 1000, then | 0011 =
        // 1011, then ^ 0001 = 1010, which is 10.
        x = RealNumber(12);
        x &= RealNumber(10);
        QVERIFY(sameValue(x, RealNumber(8)));
        x |= RealNumber(3);
        QVERIFY(sameValue(x, RealNumber(11)));
        x ^= RealNumber(1);
        QVERIFY(sameValue(x, RealNumber(10)));
        // Dividing by zero comes last because x stays NaN from here on.
        x /= RealNumber(0);
        QVERIFY(x.isNan());
        QCOMPARE(x.error(), NumberErrorZeroDivide);
    }

    // The complement of an integer x is -x - 1, so ~5 is -6, and it has the same 256-bit limit as
    // the other bit operators. Negating a NaN without a code gives it code 1, as in binary
    // operations.
    void unaryOperators_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<bool>("complement");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("-5") << QByteArray("5") << false << QByteArray("-5");
        QTest::newRow("-(-2.5)") << QByteArray("-2.5") << false << QByteArray("2.5");
        QTest::newRow("-0") << QByteArray("0") << false << QByteArray("0");
        QTest::newRow("-nan0") << QByteArray("nan0") << false << QByteArray("nan1");
        QTest::newRow("-nan4") << QByteArray("nan4") << false << QByteArray("nan4");
        QTest::newRow("~0") << QByteArray("0") << true << QByteArray("-1");
        QTest::newRow("~5") << QByteArray("5") << true << QByteArray("-6");
        QTest::newRow("~-1") << QByteArray("-1") << true << QByteArray("0");
        QTest::newRow("~1e80") << QByteArray("1e80") << true << QByteArray("nan7");
    }
    void unaryOperators()
    {
        QFETCH(QByteArray, x);
        QFETCH(bool, complement);
        QFETCH(QByteArray, expected);
        verifyResult(complement ? ~number(x) : -number(x), expected);
    }

    void comparisons_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("eq");
        QTest::addColumn<bool>("lt");
        QTest::addColumn<bool>("le");
        QTest::addColumn<bool>("gt");
        QTest::addColumn<bool>("ge");
        QTest::newRow("1<2") << QByteArray("1") << QByteArray("2") << false << true << true
                             << false << false;
        QTest::newRow("2=2") << QByteArray("2") << QByteArray("2") << true << false << true
                             << false << true;
        QTest::newRow("-3>-4") << QByteArray("-3") << QByteArray("-4") << false << false
                               << false << true << true;
        // Values that differ only beyond 82 digits are equal.
        QTest::newRow("beyond 82 digits") << QByteArray("1") << onePlus(84) << true << false
                                          << true << false << true;
        // ... but not those that differ within 80 digits.
        QTest::newRow("within 80 digits") << QByteArray("1") << onePlus(79) << false << true
                                          << true << false << false;
        // The tolerance is relative to the size of the operands. 1e-100 counts as near zero for
        // isNearZero, yet it still compares as different from 0 and greater.
        QTest::newRow("zero vs tiny") << QByteArray("0") << QByteArray("1e-100") << false
                                      << true << true << false << false;
        // With a NaN on either side, == is false and both < and <= are true. So "1 < nan" and "nan
        // < 1" hold together, and sorting with < needs the NaN values taken out first.
        QTest::newRow("nan vs 1") << QByteArray("nan0") << QByteArray("1") << false << true
                                  << true << false << false;
        QTest::newRow("1 vs nan") << QByteArray("1") << QByteArray("nan6") << false << true
                                  << true << false << false;
        QTest::newRow("nan vs nan") << QByteArray("nan0") << QByteArray("nan0") << false
                                    << true << true << false << false;
    }
    void comparisons()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, eq);
        QFETCH(bool, lt);
        QFETCH(bool, le);
        QFETCH(bool, gt);
        QFETCH(bool, ge);
        const RealNumber x = number(a);
        const RealNumber y = number(b);
        QCOMPARE(x == y, eq);
        QCOMPARE(x < y, lt);
        QCOMPARE(x <= y, le);
        QCOMPARE(x > y, gt);
        QCOMPARE(x >= y, ge);
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    // The distance is measured between the result and the operands. onePlus(73) - 1 is 10^-73
    // against operands near 1, so it becomes 0, while 10^-72 is left alone.
    void cancellationSnap_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("subtract");
        QTest::addColumn<bool>("zero");
        // A difference 73 or more decades below the operands is taken as
        // cancellation noise and becomes exact 0; 72 decades survive.
        QTest::newRow("snap at 73 decades") << onePlus(73) << QByteArray("1") << true << true;
        QTest::newRow("snap at 77 decades") << onePlus(77) << QByteArray("1") << true << true;
        QTest::newRow("72 decades kept") << onePlus(72) << QByteArray("1") << true << false;
        QTest::newRow("snap on addition of opposite signs") << QByteArray("-1") << onePlus(75)
                                                            << false << true;
        // -(1 + 10^-70) + 1 is -10^-70, just 70 decades down, so the addition keeps it.
        QTest::newRow("opposite signs kept") << minusOnePlus(70) << QByteArray("1") << false
                                             << false;
        QTest::newRow("plain difference") << QByteArray("3") << QByteArray("1") << true << false;
    }
    void cancellationSnap()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, subtract);
        QFETCH(bool, zero);
        const RealNumber x = number(a);
        const RealNumber y = number(b);
        const RealNumber r = subtract ? x - y : x + y;
        // isZero() is false for NaN, so without this check a NaN result would pass the rows that
        // expect a non-zero difference.
        QVERIFY(!r.isNan());
        QCOMPARE(r.isZero(), zero);
    }

    void resultsKeep81Digits()
    {
        // 1 + 1e-80 has 81 digits and survives; 1 + 1e-81 needs 82 and is
        // rounded back to 1 (half to even at the 81st digit).
        const RealNumber one(1);
        const RealNumber a = one + RealNumber("1e-80");
        // The digits run from 10^0 down to 10^-80, which makes 81 places. The length proves that
        // the final 1 was not dropped.
        QCOMPARE(dfloat_length(a.number()), 81);
        // Adding 5e-81 lands exactly halfway between two 81-digit values. The 81st digit is 0,
        // which is even, so the tie goes down to 1.
        const RealNumber b = one + RealNumber("5e-81");
        QVERIFY(sameValue(b, one));
        // 6e-81 is more than half a unit of the last place, so the sum rounds up to 1 + 1e-80, the
        // value already held in a.
        const RealNumber c = one + RealNumber("6e-81");
        QVERIFY(sameValue(c, a));
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output has to be included here,
// after the complete class, or its meta-object code would be missing at link time.
QUARK_TEST_GUILESS_MAIN(RealNumberTest)
#include "tst_realnumber.moc"
