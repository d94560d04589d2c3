// Quantity value type: construction, copies, accessors, dimension maps,
// lists and matrices, and the simple operators (bit operators, shifts,
// remainder, negation, scaling), including their element-wise forms on lists
// and matrices. Expected values are worked out by hand.
#include "testhelper.h"

#include "quantity.h"
#include "quantitytestsupport.h"

// Operands and expected results are written in a short text notation that q() turns into
// quantities; the slots run one operation and compare. Most results go through mismatch(), where
// an empty string means agreement, so a failing comparison prints the returned text. Table tests
// come in pairs: the _data slot adds columns and rows, and its partner runs once per row, fetching
// the columns by the same names and types. Some rows carry a marker text that the partner handles
// itself before mismatch() is reached. The slots share no state and may run in any order.
Q_DECLARE_METATYPE(Quantity)

using namespace QuantityTestSupport;

// Qt Test finds the private slots through the meta-object and runs each as a test, except those
// ending in _data, which fill the table for the slot of the same name without that ending. A
// renamed test needs its _data slot renamed with it.
class QuantityTest : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        const Quantity z;
        QVERIFY(z.isZero());
        QVERIFY(z.isDimensionless());
        QVERIFY(!z.hasUnit());
        QVERIFY(!z.hasDimension());
        // Without a display unit, unit() reads as 1 and not 0, so hasUnit() is the way to tell
        // whether one is set.
        QVERIFY(z.unit() == ComplexNumber(1));
        QVERIFY(z.unitName().isEmpty());
        // A scalar reports 0 rows, 0 columns and 0 elements, not 1 by 1, so a loop over
        // elementCount() passes over it.
        QVERIFY(!z.isArray());
        QCOMPARE(z.rows(), 0);
        QCOMPARE(z.columns(), 0);
        QCOMPARE(z.elementCount(), 0);
        QCOMPARE(z.getFormat().precision, RealNumber::Format::PrecisionUnset);
        QCOMPARE(Quantity(7).numericValue().re.toInt(), 7);
        QVERIFY(Quantity(RealNumber("2.5")).isReal());
        QVERIFY(!Quantity(ComplexNumber(1, 2)).isReal());
    }

    void predicates_data()
    {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("zero");
        QTest::addColumn<bool>("nan");
        QTest::addColumn<bool>("isReal");
        QTest::newRow("3") << u"3"_qs << true << false << false << false << true;
        QTest::newRow("-2") << u"-2"_qs << true << true << false << false << true;
        QTest::newRow("2.5") << u"2.5"_qs << false << false << false << false << true;
        // Either a dimension or a display unit is enough to stop a whole number from counting as
        // an integer. The unit in the next row has the factor 1 and still makes isInteger() false.
        QTest::newRow("3 m") << u"3 L"_qs << false << false << false << false << true;
        QTest::newRow("3 with unit") << u"3 @1:x"_qs << false << false << false << false << true;
        // The real part is -2, but a number with an imaginary part has no sign, so isNegative() is
        // false.
        QTest::newRow("-2+i") << u"-2|1"_qs << false << false << false << false << false;
        QTest::newRow("0") << u"0"_qs << true << false << true << false << true;
        // A NaN fails all five tests but its own; in particular it is not real.
        QTest::newRow("nan") << u"nan:NumberErrorZeroDivide"_qs << false << false << false << true << false;
        // For arrays the integer, negative and zero tests are false whatever the elements are:
        // {-1;2} holds a negative and is not negative. isReal() does look at the elements, so one
        // complex element makes it false and the empty list, with none to object, is real.
        QTest::newRow("list") << u"{-1;2}"_qs << false << false << false << false << true;
        QTest::newRow("complex list") << u"{1;2|1}"_qs << false << false << false << false << false;
        QTest::newRow("empty list") << u"{}"_qs << false << false << false << false << true;
    }
    void predicates()
    {
        QFETCH(QString, notation);
        QFETCH(bool, integer);
        QFETCH(bool, negative);
        QFETCH(bool, zero);
        QFETCH(bool, nan);
        QFETCH(bool, isReal);
        const Quantity x = q(notation);
        QCOMPARE(x.isInteger(), integer);
        QCOMPARE(x.isNegative(), negative);
        QCOMPARE(x.isZero(), zero);
        QCOMPARE(x.isNan(), nan);
        QCOMPARE(x.isReal(), isReal);
    }

    // The accessors show no unit on the list right after setDisplayUnit(), before any copy is
    // made. Copy construction and assignment are then checked apart, as they are separate
    // functions.
    void listCopyLosesDisplayUnit()
    {
        Quantity list = q(u"{1;2}"_qs);
        list.setDisplayUnit(ComplexNumber(1000), u"km"_qs);
        QVERIFY(!list.hasUnit());
        QVERIFY(list.unitName().isEmpty());
        QVERIFY(list.unit() == ComplexNumber(1));
        const Quantity copy = list;
        QVERIFY(!copy.hasUnit());
        // The target starts as a scalar, so the assignment also has to turn it into a list.
        Quantity assigned;
        assigned = list;
        QVERIFY(!assigned.hasUnit());
        QVERIFY(assigned.isList());
    }

    // Each copy owns its dimension and unit: changing one must leave the quantity it was copied
    // from as it was.
    void copiesAreIndependent()
    {
        Quantity a = q(u"5 L @1000:km"_qs);
        Quantity b = a;
        // b becomes L T-1 with the unit m/s, while a must still be plain L shown in km with the
        // factor 1000.
        b.setDimensionExponent(Quantity::Time, Rational(-1));
        b.setDisplayUnit(ComplexNumber(1), u"m/s"_qs);
        QVERIFY(a.matchesDimension(q(u"1 L"_qs).getDimension()));
        QCOMPARE(a.unitName(), u"km"_qs);
        QVERIFY(a.unit() == ComplexNumber(1000));
        Quantity c;
        c = a;
        QCOMPARE(c.unitName(), u"km"_qs);
        QVERIFY(Quantity::sameDimension(a, c));
        c.stripUnits();
        QVERIFY(!c.hasUnit());
        QVERIFY(a.hasUnit());
        c.clearDimension();
        QVERIFY(c.isDimensionless());
        QVERIFY(!a.isDimensionless());
        // c was cleared just before, so the dimension found afterwards can only have come from b.
        c.copyDimension(b);
        QVERIFY(Quantity::sameDimension(b, c));
        // c is not read again after the move; only the target is checked.
        Quantity moved = std::move(c);
        QVERIFY(Quantity::sameDimension(b, moved));
    }

    // A NaN as unit makes the whole quantity a NaN. Its error is the dimension error, not the zero
    // division that the unit carried, and the old dimension is dropped as well.
    void nanDisplayUnit()
    {
        Quantity length = q(u"5 L"_qs);
        length.setDisplayUnit(ComplexNumber::nan(NumberErrorZeroDivide), u"m"_qs);
        QVERIFY(length.isNan());
        QCOMPARE(length.error(), NumberErrorDimensionless);
        QVERIFY(length.isDimensionless());
        QVERIFY(!length.hasUnit());
    }

    void dimensionExponents()
    {
        Quantity x = q(u"2 L T-1"_qs);
        QVERIFY(x.hasDimension());
        // Setting an exponent to zero must leave no trace of that base: L T-1 with L set to 0 has
        // to match a quantity that only ever had T-1. Once T is set to 0 too, hasDimension() turns
        // false.
        x.setDimensionExponent(Quantity::Length, Rational(0));
        QVERIFY(x.matchesDimension(q(u"1 T-1"_qs).getDimension()));
        x.setDimensionExponent(Quantity::Time, Rational(0));
        QVERIFY(x.isDimensionless());
        QVERIFY(!x.hasDimension());
        // Exponents are exact fractions, so L1/2 matches itself and differs from L.
        x.setDimensionExponent(Quantity::Length, Rational(1, 2));
        QVERIFY(x.matchesDimension(q(u"1 L1/2"_qs).getDimension()));
        QVERIFY(!x.matchesDimension(q(u"1 L"_qs).getDimension()));
        // An array counts as dimensionless, so it has the same dimension as the default zero.
        QVERIFY(Quantity::sameDimension(Quantity(), q(u"{1}"_qs)));
        // An exponent beyond 32 bits never enters the map.
        Quantity big = q(u"2 L @1:metre"_qs);
        // The sum is made with Rational because INT32_MAX + 1 would overflow as an int. The
        // result, 2147483648, turns the quantity into an overflow NaN, although it held a valid L
        // before.
        big.setDimensionExponent(Quantity::Length, Rational(INT32_MAX) + Rational(1));
        QCOMPARE(mismatch(big, u"nan:NumberErrorOverflow"_qs), QString());
    }

    void fromList_data()
    {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("matrix");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // A list counts as a single row, so three numbers give 1 row and 3 columns. The empty list
        // follows the same rule with 1 row and 0 columns.
        QTest::newRow("numbers") << u"{1;2;3}"_qs << 0 << false << 1 << 3;
        QTest::newRow("two lists") << u"{{1;2};{3;4}}"_qs << 0 << true << 2 << 2;
        QTest::newRow("no element") << u"{}"_qs << 0 << false << 1 << 0;
    }
    void fromList()
    {
        QFETCH(QString, notation);
        QFETCH(int, error);
        QFETCH(bool, matrix);
        QFETCH(int, rows);
        QFETCH(int, columns);
        // Build from lists of lists through fromList itself.
        const QString inner = notation.mid(1, notation.size() - 2);
        // Only the outer level is split here: "{{1;2};{3;4}}" loses its outer braces and falls
        // into "{1;2}" and "{3;4}", which q() makes into lists and fromList() joins into a 2 by 2
        // matrix. For "{}" there must be no parts at all.
        QList<Quantity> parts;
        for (const QString &p : splitTop(inner))
            parts.append(q(p));
        const Quantity x = Quantity::fromList(parts);
        QCOMPARE(x.error(), error);
        QCOMPARE(x.isMatrix(), matrix);
        QCOMPARE(x.isList(), !matrix);
        QCOMPARE(x.rows(), rows);
        QCOMPARE(x.columns(), columns);
        QCOMPARE(x.elementCount(), rows * columns);
        // An array has no single number, so numericValue() answers with an out-of-domain NaN even
        // though error() is 0. To learn whether an array failed, ask error() or isNan(), not its
        // numericValue().
        QVERIFY(x.numericValue().isNan());
        QCOMPARE(x.numericValue().error(), NumberErrorOutOfDomain);
        QVERIFY(!x.hasDimension());
        QVERIFY(x.isDimensionless());
    }

    void refusedLists_data()
    {
        QTest::addColumn<QList<Quantity>>("elements");
        QTest::addColumn<int>("error");
        QTest::newRow("lengths 2 and 3") << QList<Quantity>{ q(u"{1;2}"_qs), q(u"{1;2;3}"_qs) } << int(NumberErrorDimensionMismatch);
        // Numbers and lists cannot be mixed, whichever comes first; both orders give the same
        // error.
        QTest::newRow("list and number") << QList<Quantity>{ q(u"{1;2}"_qs), q(u"3"_qs) } << int(NumberErrorOutOfDomain);
        QTest::newRow("number and list") << QList<Quantity>{ q(u"3"_qs), q(u"{1;2}"_qs) } << int(NumberErrorOutOfDomain);
        // fromList() takes plain numbers only. The 2 here has no dimension, and its display unit
        // alone is enough for a refusal.
        QTest::newRow("number with unit") << QList<Quantity>{ q(u"1"_qs), q(u"2 @1000:km"_qs) } << int(NumberErrorDimensionless);
        QTest::newRow("dimensioned number") << QList<Quantity>{ q(u"2 L"_qs) } << int(NumberErrorDimensionless);
        QTest::newRow("matrix element") << QList<Quantity>{ q(u"{{1;2};{3;4}}"_qs) } << int(NumberErrorOutOfDomain);
        // Both elements are unacceptable, and the error is that of the first: the dimensioned
        // number is reported before the matrix.
        QTest::newRow("unit before matrix") << QList<Quantity>{ q(u"2 L"_qs), q(u"{{1};{2}}"_qs) } << int(NumberErrorDimensionless);
        // An empty list is valid by itself, but empty lists cannot be the rows of a matrix.
        QTest::newRow("empty lists") << QList<Quantity>{ q(u"{}"_qs), q(u"{}"_qs) } << int(NumberErrorOutOfDomain);
    }
    void refusedLists()
    {
        QFETCH(QList<Quantity>, elements);
        QFETCH(int, error);
        // The error goes into the notation as a number; other rows write it by name, and both
        // forms are understood.
        QCOMPARE(mismatch(Quantity::fromList(elements), u"nan:%1"_qs.arg(error)), QString());
    }

    void fromRows_data()
    {
        QTest::addColumn<QList<QList<Quantity>>>("rows");
        QTest::addColumn<int>("error");
        // Unlike fromList(), fromRows() accepts elements with a dimension or a display unit.
        QTest::newRow("2 by 2 with units") << QList<QList<Quantity>>{ { q(u"1 L"_qs), q(u"2 @1000:km"_qs) }, { q(u"3"_qs), q(u"4"_qs) } } << 0;
        QTest::newRow("lengths 2 and 1") << QList<QList<Quantity>>{ { q(u"1"_qs), q(u"2"_qs) }, { q(u"3"_qs) } } << int(NumberErrorDimensionMismatch);
        QTest::newRow("no rows") << QList<QList<Quantity>>{} << int(NumberErrorOutOfDomain);
        QTest::newRow("empty first row") << QList<QList<Quantity>>{ {} } << int(NumberErrorOutOfDomain);
        QTest::newRow("array element") << QList<QList<Quantity>>{ { q(u"1"_qs), q(u"{1}"_qs) } } << int(NumberErrorOutOfDomain);
        // The second row is too long and also holds an array. The length is judged first: 2
        // elements against the 1 of the first row give the mismatch error, not the out-of-domain
        // one.
        QTest::newRow("length before element") << QList<QList<Quantity>>{ { q(u"1"_qs) }, { q(u"{1}"_qs), q(u"2"_qs) } } << int(NumberErrorDimensionMismatch);
    }
    void fromRows()
    {
        QFETCH(QList<QList<Quantity>>, rows);
        QFETCH(int, error);
        const Quantity m = Quantity::fromRows(rows);
        // The checks below this branch are written for the one row without an error, with its 4
        // elements and its km in second place. Another valid row would need checks of its own.
        if (error != 0) {
            QCOMPARE(mismatch(m, u"nan:%1"_qs.arg(error)), QString());
            return;
        }
        QVERIFY(m.isMatrix());
        QCOMPARE(m.rows(), rows.size());
        QCOMPARE(m.error(), 0);
        // elements() runs row by row: index 1 is row 0, column 1, which holds the km value, while
        // matrix().at(1).at(0) is the 3 that opens the second row.
        const QList<Quantity> all = m.elements();
        QCOMPARE(all.size(), 4);
        QVERIFY(all.at(0).matchesDimension(q(u"1 L"_qs).getDimension()));
        QCOMPARE(all.at(1).unitName(), u"km"_qs);
        QCOMPARE(m.matrix().at(1).at(0).numericValue().re.toInt(), 3);
    }

    void arrayErrors()
    {
        const Quantity fine = q(u"{1;2}"_qs);
        QCOMPARE(fine.error(), 0);
        QCOMPARE(fine.numericValue().error(), NumberErrorOutOfDomain);
        // The first failing element decides the error of the array: the zero division at index 1
        // wins over the underflow at index 2.
        const Quantity bad = Quantity::fromList({ q(u"1"_qs), Quantity(ComplexNumber(1) / ComplexNumber(0)), q(u"nan:NumberErrorUnderflow"_qs) });
        QVERIFY(bad.isNan());
        QCOMPARE(bad.error(), NumberErrorZeroDivide);
        // The search for an error goes past the first row.
        const Quantity m = Quantity::fromRows({ { q(u"1"_qs) }, { q(u"nan:NumberErrorOverflow"_qs) } });
        QCOMPARE(m.error(), NumberErrorOverflow);
        QVERIFY(!q(u"{}"_qs).isNan());
        QVERIFY(q(u"{}"_qs).isReal());
        QVERIFY(q(u"{}"_qs).elements().isEmpty());
        // A scalar also returns no elements, so an empty elements() does not prove that the
        // quantity is an empty list.
        QVERIFY(Quantity(3).elements().isEmpty());
    }

    // Bit operators, shifts and the remainder, on scalars and (element by
    // element) on arrays. Values are checked by hand.
    void simpleOperators_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("expected");
        // Shifts refuse a dimension on either operand, left or right.
        QTest::newRow("5 m >> 1") << u"5 L"_qs << u">>"_qs << u"1"_qs << u"nan:NumberErrorDimensionless"_qs;
        QTest::newRow("8 >> 1") << u"8"_qs << u">>"_qs << u"1"_qs << u"4"_qs;
        QTest::newRow("8 >> 1 m") << u"8"_qs << u">>"_qs << u"1 L"_qs << u"nan:NumberErrorDimensionless"_qs;
        QTest::newRow("3 << 4") << u"3"_qs << u"<<"_qs << u"4"_qs << u"48"_qs;
        // In binary the operands are 110 and 011, so "and" gives 010 = 2, "or" gives 111 = 7 and
        // "exclusive or" gives 101 = 5.
        QTest::newRow("6 & 3") << u"6"_qs << u"&"_qs << u"3"_qs << u"2"_qs;
        QTest::newRow("6 | 3") << u"6"_qs << u"|"_qs << u"3"_qs << u"7"_qs;
        QTest::newRow("6 ^ 3") << u"6"_qs << u"^"_qs << u"3"_qs << u"5"_qs;
        QTest::newRow("6 & 1+i") << u"6"_qs << u"&"_qs << u"1|1"_qs << u"nan:NumberErrorOutOfLogicRange"_qs;
        // A display unit without a dimension does not block a shift, and its factor plays no part:
        // 8 becomes 4, whatever the 1000.
        QTest::newRow("km-displayed 8 >> 1") << u"8 @1000:k"_qs << u">>"_qs << u"1"_qs << u"4"_qs;
        // The remainder works on the numbers, keeps the dimension of the left operand and ignores
        // that of the right: 5 L % 2 is 1 L, and 7 % 2 L is a plain 1 without an error.
        QTest::newRow("5 m % 2") << u"5 L"_qs << u"%"_qs << u"2"_qs << u"1 L"_qs;
        QTest::newRow("7 % 2 m") << u"7"_qs << u"%"_qs << u"2 L"_qs << u"1"_qs;
        // The sign follows the left operand: -7 = -3 × 2 - 1, so the result is -1 and not 1.
        QTest::newRow("-7 % 2") << u"-7"_qs << u"%"_qs << u"2"_qs << u"-1"_qs;
        QTest::newRow("list >> 1") << u"{8;16}"_qs << u">>"_qs << u"1"_qs << u"{4;8}"_qs;
        // Lists of equal length are paired by position: 8 >> 1 = 4 and 16 >> 2 = 4.
        QTest::newRow("list >> list") << u"{8;16}"_qs << u">>"_qs << u"{1;2}"_qs << u"{4;4}"_qs;
        QTest::newRow("list >> longer list") << u"{8;16}"_qs << u">>"_qs << u"{1;2;3}"_qs << u"nan:NumberErrorDimensionMismatch"_qs;
        // An array on the left accepts a scalar on the right, but not the other way round; the
        // remainder keeps to the same rule.
        QTest::newRow("8 >> list") << u"8"_qs << u">>"_qs << u"{1;2}"_qs << u"nan:NumberErrorUndefined"_qs;
        QTest::newRow("list >> 1 m") << u"{8;16}"_qs << u">>"_qs << u"1 L"_qs << u"nan:NumberErrorDimensionless"_qs;
        QTest::newRow("matrix & 1") << u"{{1;2};{3;4}}"_qs << u"&"_qs << u"1"_qs << u"{{1;0};{1;0}}"_qs;
        QTest::newRow("matrix | matrix") << u"{{1;2};{4;8}}"_qs << u"|"_qs << u"{{2;1};{1;1}}"_qs << u"{{3;3};{5;9}}"_qs;
        // Equal row counts are not enough, the columns must agree too: a 2 by 1 matrix is not
        // stretched to fit a 2 by 2 one.
        QTest::newRow("matrix ^ 2x1 matrix") << u"{{1;2};{4;8}}"_qs << u"^"_qs << u"{{2};{1}}"_qs << u"nan:NumberErrorDimensionMismatch"_qs;
        QTest::newRow("list % 3") << u"{5;7}"_qs << u"%"_qs << u"3"_qs << u"{2;1}"_qs;
        QTest::newRow("list % list") << u"{5;7}"_qs << u"%"_qs << u"{2;4}"_qs << u"{1;3}"_qs;
        QTest::newRow("5 % list") << u"5"_qs << u"%"_qs << u"{2;4}"_qs << u"nan:NumberErrorUndefined"_qs;
        // The dimension sits in one element here, so only that element fails and 2 << 1 = 4 stands
        // beside it. In "list >> 1 m" the shared right operand is at fault, and the whole result
        // is a NaN.
        QTest::newRow("dimensioned matrix << 1") << u"{{1 L;2}}"_qs << u"<<"_qs << u"1"_qs << u"nan-element"_qs;
    }
    void simpleOperators()
    {
        QFETCH(QString, left);
        QFETCH(QString, op);
        QFETCH(QString, right);
        QFETCH(QString, expected);
        const Quantity l = q(left);
        const Quantity r = q(right);
        Quantity result;
        // The last branch takes any operator text not named above, so a mistyped one in the table
        // would be calculated as a remainder.
        if (op == u">>")
            result = l >> r;
        else if (op == u"<<")
            result = l << r;
        else if (op == u"&")
            result = l & r;
        else if (op == u"|")
            result = l | r;
        else if (op == u"^")
            result = l ^ r;
        else
            result = l % r;
        if (expected == u"nan-element") {
            // An element that fails stays inside the matrix as a NaN.
            QVERIFY(result.isMatrix());
            QCOMPARE(result.elements().at(0).error(), NumberErrorDimensionless);
            QCOMPARE(result.elements().at(1).numericValue().re.toInt(), 4);
            return;
        }
        QCOMPARE(mismatch(result, expected), QString());
        // The compound forms are run on a copy of the left operand and must give the same result
        // as the plain ones, arrays and errors included.
        if (op == u"&" || op == u"|") {
            Quantity compound = l;
            if (op == u"&")
                compound &= r;
            else
                compound |= r;
            QCOMPARE(mismatch(compound, expected), QString());
        }
    }

    void operatorsKeepUnitAndFormat()
    {
        Quantity x = q(u"5 L @1000:km"_qs);
        // The format belongs to the quantity, so the hexadecimal base has to reach the result of
        // the remainder along with the unit.
        x.setFormat(RealNumber::Format::Hexadecimal());
        const Quantity r = x % Quantity(2);
        QCOMPARE(r.unitName(), u"km"_qs);
        QCOMPARE(r.getFormat().base, int(RealNumber::Format::BaseHexadecimal));
        // The third argument gives the expected display unit as factor and name. The value stays
        // in base terms: -5 L, not divided by 1000.
        const Quantity n = -x;
        QCOMPARE(mismatch(n, u"-5 L"_qs, u"1000:km"_qs), QString());
        const Quantity shifted = q(u"8 @1:x"_qs) >> Quantity(1);
        QCOMPARE(shifted.unitName(), u"x"_qs);
    }

    void bitNot_data()
    {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<QString>("expected");
        // The complement of a whole number x is -x - 1, with no fixed word size: 5 gives -6, -1
        // gives 0 and 7 gives -8.
        QTest::newRow("5") << u"5"_qs << u"-6"_qs;
        QTest::newRow("-1") << u"-1"_qs << u"0"_qs;
        QTest::newRow("5 m") << u"5 L"_qs << u"nan:NumberErrorDimensionless"_qs;
        QTest::newRow("list") << u"{0;1}"_qs << u"{-1;-2}"_qs;
        QTest::newRow("matrix") << u"{{0};{7}}"_qs << u"{{-1};{-8}}"_qs;
    }
    void bitNot()
    {
        QFETCH(QString, notation);
        QFETCH(QString, expected);
        QCOMPARE(mismatch(~q(notation), expected), QString());
    }

    void negation_data()
    {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<QString>("expected");
        QTest::newRow("list") << u"{1;2}"_qs << u"{-1;-2}"_qs;
        QTest::newRow("matrix") << u"{{1;2};{3;4}}"_qs << u"{{-1;-2};{-3;-4}}"_qs;
        // A matrix with one row must not collapse into a list, although the two compare as equal.
        QTest::newRow("one-row matrix stays matrix") << u"{{1;2}}"_qs << u"{{-1;-2}}"_qs;
        // Both parts change sign: 1 - 2i becomes -1 + 2i.
        QTest::newRow("complex") << u"1|-2"_qs << u"-1|2"_qs;
        QTest::newRow("empty list") << u"{}"_qs << u"{}"_qs;
    }
    void negation()
    {
        QFETCH(QString, notation);
        QFETCH(QString, expected);
        QCOMPARE(mismatch(-q(notation), expected), QString());
    }

    void scaling_data()
    {
        // The op text tells the side and the kind of the factor: "r*" has a real on the left, "*r"
        // a real on the right, "*c" a complex on the right, and the rest is a division by a real.
        QTest::addColumn<QString>("notation");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("unit");
        // Scaling changes the number and leaves dimension and display unit alone: 2 × 3 L is 6 L,
        // still shown in km with the factor 1000.
        QTest::newRow("real times") << u"3 L @1000:km"_qs << u"r*"_qs << u"2"_qs << u"6 L"_qs << u"1000:km"_qs;
        QTest::newRow("times real") << u"3 L @1000:km"_qs << u"*r"_qs << u"2.5"_qs << u"7.5 L"_qs << u"1000:km"_qs;
        QTest::newRow("times complex") << u"3 L"_qs << u"*c"_qs << u"0|1"_qs << u"0|3 L"_qs << QString();
        QTest::newRow("divided") << u"3 T @60:min"_qs << u"/r"_qs << u"4"_qs << u"0.75 T"_qs << u"60:min"_qs;
        QTest::newRow("divided by zero") << u"3 T @60:min"_qs << u"/r"_qs << u"0"_qs << u"nan-5"_qs << QString();
        QTest::newRow("list times real") << u"{1;2}"_qs << u"*r"_qs << u"3"_qs << u"{3;6}"_qs << u"*"_qs;
    }
    void scaling()
    {
        QFETCH(QString, notation);
        QFETCH(QString, op);
        QFETCH(QString, factor);
        QFETCH(QString, expected);
        QFETCH(QString, unit);
        const Quantity x = q(notation);
        Quantity result;
        if (op == u"r*")
            result = real(factor) * x;
        else if (op == u"*r")
            result = x * real(factor);
        else if (op == u"*c")
            result = x * complexFrom(factor);
        else
            result = x / real(factor);
        // Division by zero gives a NaN that keeps the dimension T and the unit name min, so these
        // are checked one by one here. A NaN display unit, by contrast, clears both.
        if (expected == u"nan-5") {
            QVERIFY(result.isNan());
            QCOMPARE(result.error(), NumberErrorZeroDivide);
            QVERIFY(result.matchesDimension(q(u"1 T"_qs).getDimension()));
            QCOMPARE(result.unitName(), u"min"_qs);
            return;
        }
        QCOMPARE(mismatch(result, expected, unit), QString());
    }

    void arrayComparison_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("equal");
        QTest::newRow("equal lists") << u"{1;2}"_qs << u"{1;2}"_qs << true;
        QTest::newRow("different lists") << u"{1;2}"_qs << u"{3;4}"_qs << false;
        // Equality looks at shape and elements, not at the kind of array: both sides have 1 row
        // and 2 columns.
        QTest::newRow("list and one-row matrix") << u"{1;2}"_qs << u"{{1;2}}"_qs << true;
        QTest::newRow("different lengths") << u"{1;2}"_qs << u"{1;2;3}"_qs << false;
        // The same two elements in a column and in a row are not equal, as 2 by 1 differs from 1
        // by 2.
        QTest::newRow("different row counts") << u"{{1};{2}}"_qs << u"{1;2}"_qs << false;
        // A list with a single element is still no scalar.
        QTest::newRow("list and scalar") << u"{1}"_qs << u"1"_qs << false;
        QTest::newRow("elements of other dimension") << u"{{1 L;2}}"_qs << u"{{1;2}}"_qs << false;
    }
    void arrayComparison()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, equal);
        const Quantity l = q(left);
        const Quantity r = q(right);
        // Equality is tried from both sides, as neither order of operands may matter. Even equal
        // arrays give false for <= and >=, so a test for equality cannot be built from the
        // ordering operators.
        QCOMPARE(l == r, equal);
        QCOMPARE(l != r, !equal);
        QCOMPARE(r == l, equal);
        QCOMPARE(r != l, !equal);
        // Arrays are not ordered.
        QVERIFY(!(l < r) && !(l <= r) && !(l > r) && !(l >= r));
        const Quantity same = l;
        QVERIFY(same == l);
        QVERIFY(!(same != l));
    }

    void formatMerge()
    {
        Quantity::Format own = RealNumber::Format::Hexadecimal();
        Quantity::Format caller(RealNumber::Format::Precision(12));
        caller.base = RealNumber::Format::BaseDecimal;
        caller.form = ComplexNumber::Format::FormCis;
        caller.trim = true;
        // The left format wins wherever it has a value, and the right one fills the gaps: the base
        // stays hexadecimal against the caller's decimal, while precision, form and trim come from
        // the caller. Swapping the operands would change the base.
        const Quantity::Format merged = own + caller;
        QCOMPARE(merged.base, int(RealNumber::Format::BaseHexadecimal));
        QCOMPARE(merged.precision, 12);
        QCOMPARE(merged.form, int(ComplexNumber::Format::FormCis));
        QVERIFY(merged.trim);
        const Quantity::Format fromComplex(ComplexNumber::Format::Phasor());
        QCOMPARE(fromComplex.form, int(ComplexNumber::Format::FormPhasor));
        // A fresh format has its fields marked as unset rather than holding real defaults. The
        // merge depends on that to know which fields the right operand may fill.
        QCOMPARE(Quantity::Format().mode, int(RealNumber::Format::ModeUnset));
        QCOMPARE(Quantity::Format().forcedExponent, RealNumber::Format::ForcedExponentUnset);
    }
};

// The moc output is included after the class because a class with Q_OBJECT in a .cpp file gets its
// meta-object code that way; without it the program does not link.
QUARK_TEST_GUILESS_MAIN(QuantityTest)
#include "tst_quantity.moc"
