// Quantity arithmetic: sums, differences and comparisons with their checks,
// products and quotients with their named results, the display unit of each
// result (prefixes, mass and time rules, speed units), temperatures in their
// own scale, element-wise and matrix operations. Expected values and names
// are worked out by hand from the rules (the degree from pi / 180).
#include "testhelper.h"

#include "arithmetictestsupport.h"
#include "enginecontext.h"
#include "quantity.h"
#include "quantitytestsupport.h"
#include "units.h"

using namespace QuantityTestSupport;

// One degree in radians, to 100 digits (pi / 180).
#define DEG "0.0174532925199432957692369076848861271344287188854172545609719144017100911460344944368224156963450948221230449"

// Data-driven QtTest class: each _data slot fills a table, and QtTest then calls the slot of the
// same name without the suffix once per row. Operands and expected results are written as text,
// turned into quantities by q(), and judged by mismatch(), whose empty answer means agreement. The
// arithmetic tests run each row twice, through the binary operator and through its in-place form,
// so both have to follow the same rules. Rows share no state, so they can be added or moved
// freely.
class QuantityArithTest : public QObject
{
    Q_OBJECT

    void addColumns()
    {
        // The cells read as value, dimensions with exponents, then an optional display unit as
        // @ratio:name. The value is in base units and not in the display unit: 5000 L @1000:km is
        // 5 km. The order here is the order in which the rows stream their cells, and the names
        // are the ones QFETCH looks up.
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("unit");
    }

private slots:
    // Sums and differences: dimension and unit-kind checks, temperatures in
    // their own scale, the display unit of the result, arrays.
    void sum_data()
    {
        addColumns();
        QTest::newRow("1 m + 1 s") << u"1 L"_qs << u"1 T"_qs << u"nan:NumberErrorDimensionMismatch"_qs << u"*"_qs;
        // Both sides have dimension B and 8 bit equals 1 byte, yet the sum is refused: a matching
        // dimension is not enough when the display units are of different kinds. The first row of
        // difference_data shows that byte minus bit is accepted.
        QTest::newRow("8 bit + 1 byte") << u"1 B @1/8:bit"_qs << u"1 B @1:byte"_qs << u"nan:NumberErrorDimensionMismatch"_qs << u"*"_qs;
        // 1024 B + 1 B = 1025 B, shown in KiB. The next row swaps the operands and expects the
        // same unit, so the choice must not depend on which side comes first.
        QTest::newRow("1 KiB + 1 B") << u"1024 B @1024:KiB"_qs << u"1 B @1:B"_qs << u"1025 B"_qs << u"1024:KiB"_qs;
        QTest::newRow("1 B + 1 KiB") << u"1 B @1:B"_qs << u"1024 B @1024:KiB"_qs << u"1025 B"_qs << u"1024:KiB"_qs;
        // Hz and Bq are both T-1, as Gy and Sv are both L2 T-2, so only the display unit can tell
        // them apart. The refusal needs two conflicting names: a plain T-1 on either side is
        // accepted in the rows below.
        QTest::newRow("Hz + Bq") << u"1 T-1 @1:Hz"_qs << u"1 T-1 @1:Bq"_qs << u"nan:NumberErrorDimensionMismatch"_qs << u"*"_qs;
        QTest::newRow("Gy + Sv") << u"1 L2 T-2 @1:Gy"_qs << u"1 L2 T-2 @1:Sv"_qs << u"nan:NumberErrorDimensionMismatch"_qs << u"*"_qs;
        QTest::newRow("Hz + Hz") << u"1 T-1 @1:Hz"_qs << u"1 T-1 @1:Hz"_qs << u"2 T-1"_qs << u"*"_qs;
        QTest::newRow("Hz + plain frequency") << u"1 T-1 @1:Hz"_qs << u"1 T-1"_qs << u"2 T-1"_qs << u"*"_qs;
        QTest::newRow("plain frequency + Bq") << u"1 T-1"_qs << u"1 T-1 @1:Bq"_qs << u"2 T-1"_qs << u"*"_qs;
        // Temperatures add in their own scale: 20 + 5 = 25 degrees, which is 298.15 K. Adding the
        // stored kelvin values would give 571.3 K.
        QTest::newRow("20 C + 5 C") << u"293.15 K @1:\u00B0C"_qs << u"278.15 K @1:\u00B0C"_qs << u"298.15 K"_qs << u"1:\u00B0C"_qs;
        // 50 + 50 = 100 degrees Fahrenheit, and (100 - 32) * 5 / 9 + 273.15 = 310.9277... K. The
        // long expansion keeps rounding of the expected value from hiding an error in the result.
        QTest::newRow("50 F + 50 F") << u"283.15 K @1:\u00B0F"_qs << u"283.15 K @1:\u00B0F"_qs
                                     << u"310.927777777777777777777777777777777777777777777777777777777777777777777777777777778 K"_qs
                                     << u"1:\u00B0F"_qs;
        // A right operand in kelvin, named or plain, counts as a difference and not as a point on
        // the scale: 293.15 + 5 = 298.15 K, still shown in Celsius.
        QTest::newRow("20 C + 5 K") << u"293.15 K @1:\u00B0C"_qs << u"5 K @1:K"_qs << u"298.15 K"_qs << u"1:\u00B0C"_qs;
        QTest::newRow("20 C + 5 K plain") << u"293.15 K @1:\u00B0C"_qs << u"5 K"_qs << u"298.15 K"_qs << u"1:\u00B0C"_qs;
        // With two different scales there is no common one to add in, so the kelvin values are
        // summed: 293.15 + 283.15 = 576.3. A complex operand in the next row falls back the same
        // way, to 571.3 with the imaginary part kept.
        QTest::newRow("C + F as kelvin") << u"293.15 K @1:\u00B0C"_qs << u"283.15 K @1:\u00B0F"_qs << u"576.3 K"_qs << u"*"_qs;
        QTest::newRow("complex temperature") << u"293.15|1 K @1:\u00B0C"_qs << u"278.15 K @1:\u00B0C"_qs << u"571.3|1 K"_qs << u"*"_qs;
        // The mass rule looks at the result and not at the operands: 1.3 kg moves from gram to
        // kilogram, while 0.5 kg in the next row stays in gram.
        QTest::newRow("600 g + 700 g") << u"0.6 M @0.001:g"_qs << u"0.7 M @0.001:g"_qs << u"1.3 M"_qs << u"1:kilogram"_qs;
        QTest::newRow("200 g + 300 g") << u"0.2 M @0.001:g"_qs << u"0.3 M @0.001:g"_qs << u"0.5 M"_qs << u"0.001:g"_qs;
        // The time rule also goes by the size of the sum: 4200 s is past an hour and is shown in
        // h, and 75 s in the next row is past a minute. It needs a display unit on at least one
        // side; the row without units gets none.
        QTest::newRow("50 min + 20 min") << u"3000 T @60:minute"_qs << u"1200 T @60:minute"_qs << u"4200 T"_qs << u"3600:h"_qs;
        QTest::newRow("30 s + 45 s") << u"30 T @1:s"_qs << u"45 T"_qs << u"75 T"_qs << u"60:minute"_qs;
        QTest::newRow("30 s + 45 s without units") << u"30 T"_qs << u"45 T"_qs << u"75 T"_qs << QString();
        QTest::newRow("1 km + 500 m") << u"1000 L @1000:km"_qs << u"500 L @1:metre"_qs << u"1500 L"_qs << u"1000:km"_qs;
        QTest::newRow("lists") << u"{1;2}"_qs << u"{3;4}"_qs << u"{4;6}"_qs << u"*"_qs;
        QTest::newRow("lists of other lengths") << u"{1;2}"_qs << u"{1;2;3}"_qs << u"nan:NumberErrorDimensionMismatch"_qs << u"*"_qs;
        // The two kinds of refusal differ: a list plus a bare number is undefined, while a partner
        // with a dimension, or merely with a display unit as in the displayed 1, is reported as
        // not dimensionless.
        QTest::newRow("list + 1") << u"{1;2}"_qs << u"1"_qs << u"nan:NumberErrorUndefined"_qs << u"*"_qs;
        QTest::newRow("1 + list") << u"1"_qs << u"{1;2}"_qs << u"nan:NumberErrorUndefined"_qs << u"*"_qs;
        QTest::newRow("list + 1 m") << u"{1;2}"_qs << u"1 L"_qs << u"nan:NumberErrorDimensionless"_qs << u"*"_qs;
        QTest::newRow("list + displayed 1") << u"{1;2}"_qs << u"1 @1:x"_qs << u"nan:NumberErrorDimensionless"_qs << u"*"_qs;
        QTest::newRow("matrices") << u"{{1;2};{3;4}}"_qs << u"{{1;1};{1;1}}"_qs << u"{{2;3};{4;5}}"_qs << u"*"_qs;
        // A result with a single row comes back as a list, {4;6}, and not as {{4;6}}. The next row
        // has entries with a dimension and is refused, although sums of such entries work in a
        // matrix of two rows.
        QTest::newRow("one-row matrices give a list") << u"{{1;2}}"_qs << u"{{3;4}}"_qs << u"{4;6}"_qs << u"*"_qs;
        QTest::newRow("one-row dimensioned sums refused") << u"{{1 L;2 L}}"_qs << u"{{3 L;4 L}}"_qs << u"nan:NumberErrorDimensionless"_qs << u"*"_qs;
        QTest::newRow("dimensioned matrices") << u"{{1 L};{2 T}}"_qs << u"{{3 L};{4 T}}"_qs << u"{{4 L};{6 T}}"_qs << u"*"_qs;
        QTest::newRow("matrix of other shape") << u"{{1;2};{3;4}}"_qs << u"{{1;2}}"_qs << u"nan:NumberErrorDimensionMismatch"_qs << u"*"_qs;
    }
    void sum()
    {
        // QFETCH finds the columns by name and type, so the variable names here must match those
        // in addColumns().
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, expected);
        QFETCH(QString, unit);
        // Comparing the text with an empty string, instead of testing a bool, lets a failure print
        // what differed. A failing QCOMPARE leaves the function, so the in-place check below runs
        // only after the binary operator has passed.
        QCOMPARE(mismatch(q(left) + q(right), expected, unit), QString());
        // The in-place sum agrees on scalars (its display unit follows the
        // same rules).
        Quantity acc = q(left);
        // The left operand is parsed anew because += overwrites it.
        acc += q(right);
        QCOMPARE(mismatch(acc, expected, unit), QString());
    }

    void difference_data()
    {
        addColumns();
        // 1 byte and 8 bit are both 1 B, so the difference is exactly 0 B and no unit-kind error
        // is raised for this pair.
        QTest::newRow("1 byte - 8 bit") << u"1 B @1:byte"_qs << u"1 B @1/8:bit"_qs << u"0 B"_qs << u"*"_qs;
        QTest::newRow("1 m - 1 s") << u"1 L"_qs << u"1 T"_qs << u"nan:NumberErrorDimensionMismatch"_qs << u"*"_qs;
        QTest::newRow("Hz - Bq") << u"1 T-1 @1:Hz"_qs << u"1 T-1 @1:Bq"_qs << u"nan:NumberErrorDimensionMismatch"_qs << u"*"_qs;
        // Differences also work in the scale: 20 - 5 = 15 degrees Celsius, stored as 288.15 K. The
        // result is again a temperature point, not an interval of 15 K. Likewise 100 F - 50 F
        // gives 50 F, or 283.15 K.
        QTest::newRow("20 C - 5 C") << u"293.15 K @1:\u00B0C"_qs << u"278.15 K @1:\u00B0C"_qs << u"288.15 K"_qs << u"1:\u00B0C"_qs;
        QTest::newRow("100 F - 50 F") << u"310.927777777777777777777777777777777777777777777777777777777777777777777777777777778 K @1:\u00B0F"_qs
                                      << u"283.15 K @1:\u00B0F"_qs << u"283.15 K"_qs << u"1:\u00B0F"_qs;
        QTest::newRow("lists") << u"{1;2}"_qs << u"{1;1}"_qs << u"{0;1}"_qs << u"*"_qs;
        QTest::newRow("list - 1") << u"{1;2}"_qs << u"1"_qs << u"nan:NumberErrorUndefined"_qs << u"*"_qs;
        // 70 s is still above one minute, so the time rule chooses minute although both operands
        // are shown in seconds.
        QTest::newRow("75 s - 5 s") << u"75 T @1:s"_qs << u"5 T @1:s"_qs << u"70 T"_qs << u"60:minute"_qs;
    }
    void difference()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, expected);
        QFETCH(QString, unit);
        QCOMPARE(mismatch(q(left) - q(right), expected, unit), QString());
        Quantity acc = q(left);
        acc -= q(right);
        QCOMPARE(mismatch(acc, expected, unit), QString());
    }

    // The binary operators and the in-place ones differ in the number format: hex + 1 and hex - 1
    // return an unset base, whereas += keeps the hexadecimal base of the quantity it changes. Code
    // that swaps one form for the other changes how the result is printed.
    void sumFormat()
    {
        Quantity hex = q(u"5"_qs);
        hex.setFormat(RealNumber::Format::Hexadecimal());
        QCOMPARE((hex + Quantity(1)).getFormat().base, int(RealNumber::Format::BaseUnset));
        QCOMPARE((hex - Quantity(1)).getFormat().base, int(RealNumber::Format::BaseUnset));
        Quantity acc = hex;
        acc += Quantity(1);
        QCOMPARE(acc.getFormat().base, int(RealNumber::Format::BaseHexadecimal));
        QCOMPARE(acc.numericValue().re.toInt(), 6);
        // Sexagesimal times get no unit from the time rule.
        Quantity t = q(u"30 T @1:s"_qs);
        // Without this format 75 s would be shown in minutes, as in sum_data; here the unit must
        // stay 1:s.
        t.setFormat(RealNumber::Format::Sexagesimal());
        QCOMPARE(mismatch(t + q(u"45 T @1:s"_qs), u"75 T"_qs, u"1:s"_qs), QString());
    }

    void comparison_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("expected"); // results of == != < <= > >= as 0/1
        // Different dimensions make a pair unequal and also unordered: only != holds, and none of
        // the four order operators may return true.
        QTest::newRow("1 m vs 1 s") << u"1 L"_qs << u"1 T"_qs << u"010000"_qs;
        QTest::newRow("2 m vs 2 m") << u"2 L"_qs << u"2 L"_qs << u"100101"_qs;
        QTest::newRow("2 m vs 3 m") << u"2 L"_qs << u"3 L"_qs << u"011100"_qs;
        QTest::newRow("3 vs 2") << u"3"_qs << u"2"_qs << u"010011"_qs;
        QTest::newRow("display unit ignored") << u"2 L @1000:km"_qs << u"2 L"_qs << u"100101"_qs;
        // Lists can be equal but have no order, so even <= and >= are false for two equal lists.
        // They must therefore not be derived from ==, which for scalars makes them true.
        QTest::newRow("lists") << u"{1;2}"_qs << u"{1;2}"_qs << u"100000"_qs;
        QTest::newRow("different lists") << u"{1;2}"_qs << u"{3;4}"_qs << u"010000"_qs;
    }
    void comparison()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, expected);
        const Quantity l = q(left);
        const Quantity r = q(right);
        // One digit per operator, in the order the column comment gives, checks all six at once
        // and shows in a failure which of them is wrong. For 3 vs 2 the digits are 0 1 0 0 1 1.
        const QString actual = QString::number(l == r) + QString::number(l != r) + QString::number(l < r)
            + QString::number(l <= r) + QString::number(l > r) + QString::number(l >= r);
        QCOMPARE(actual, expected);
    }

    // Products: named results, units of dimensionless partners with SI
    // prefixes, temperatures, angles per second, arrays.
    void product_data()
    {
        addColumns();
        // The result has the dimension of an energy but is named newton metre in either order. The
        // name comes from the operands: pascal times volume, with the same result dimension, is
        // called joule.
        QTest::newRow("newton times metre") << u"3 M L T-2"_qs << u"2 L"_qs << u"6 M L2 T-2"_qs << u"1:newton\u00B7metre"_qs;
        QTest::newRow("metre times newton") << u"2 L"_qs << u"3 M L T-2"_qs << u"6 M L2 T-2"_qs << u"1:newton\u00B7metre"_qs;
        // Here the display unit decides: with pascal shown the product is named joule, while the
        // same values without a unit get no name in the next row.
        QTest::newRow("pascal times volume") << u"2 M L-1 T-2 @1:pascal"_qs << u"2 L3"_qs << u"4 M L2 T-2"_qs << u"1:joule"_qs;
        QTest::newRow("pressure times volume") << u"2 M L-1 T-2"_qs << u"2 L3"_qs << u"4 M L2 T-2"_qs << QString();
        QTest::newRow("watt times second") << u"5 M L2 T-3"_qs << u"3 T"_qs << u"15 M L2 T-2"_qs << u"1:watt\u00B7second"_qs;
        // The unit value is the product of the operand ratios, 1 * 3600, and the stored value
        // stays in base units: 5 * 3600 = 18000, shown as 5 watt hours.
        QTest::newRow("watt times hour") << u"5 M L2 T-3 @1:watt"_qs << u"3600 T @3600:hour"_qs << u"18000 M L2 T-2"_qs << u"3600:watt\u00B7hour"_qs;
        QTest::newRow("coulomb times volt") << u"2 T I @1:coulomb"_qs << u"3 M L2 T-3 I-1 @1:volt"_qs << u"6 M L2 T-2"_qs << u"1:joule"_qs;
        QTest::newRow("volt times second") << u"2 M L2 T-3 I-1"_qs << u"3 T"_qs << u"6 M L2 T-2 I-1"_qs << u"1:weber"_qs;
        QTest::newRow("volt times ampere") << u"2 M L2 T-3 I-1"_qs << u"3 I"_qs << u"6 M L2 T-3"_qs << u"1:watt"_qs;
        QTest::newRow("ampere times volt") << u"3 I"_qs << u"2 M L2 T-3 I-1"_qs << u"6 M L2 T-3"_qs << u"1:watt"_qs;
        QTest::newRow("watt times volt") << u"2 M L2 T-3"_qs << u"3 M L2 T-3 I-1"_qs << u"6 M2 L4 T-6 I-1"_qs << u"1:volt\u00B2\u00B7ampere"_qs;
        QTest::newRow("farad times volt") << u"2 M-1 L-2 T4 I2"_qs << u"3 M L2 T-3 I-1"_qs << u"6 T I"_qs << u"1:coulomb"_qs;
        QTest::newRow("tesla times area") << u"2 M T-2 I-1"_qs << u"3 L2"_qs << u"6 M L2 T-2 I-1"_qs << u"1:weber"_qs;
        QTest::newRow("pressure times area") << u"2 M L-1 T-2"_qs << u"3 L2"_qs << u"6 M L T-2"_qs << u"1:newton"_qs;
        QTest::newRow("steradian times candela") << u"2 @1:sr"_qs << u"3 J"_qs << u"6 J"_qs << u"1:lumen"_qs;
        QTest::newRow("2 times 3 metre") << u"2"_qs << u"3 L @1:metre"_qs << u"6 L"_qs << u"1:metre"_qs;
        // 2000 * 3 m = 6000 m is large enough for a prefix and is shown in km. At the small end
        // 0.0003 m becomes 300 micrometres, but 0.0015 m stays in metre.
        QTest::newRow("2000 times 3 metre") << u"2000"_qs << u"3 L @1:metre"_qs << u"6000 L"_qs << u"1000:km"_qs;
        QTest::newRow("0.0001 times 3 metre") << u"0.0001"_qs << u"3 L @1:metre"_qs << u"0.0003 L"_qs << u"0.000001:\u00B5m"_qs;
        QTest::newRow("0.0005 times 3 metre") << u"0.0005"_qs << u"3 L @1:metre"_qs << u"0.0015 L"_qs << u"1:metre"_qs;
        QTest::newRow("5 times 3 metre") << u"5"_qs << u"3 L @1:metre"_qs << u"15 L"_qs << u"1:metre"_qs;
        // Seconds take no prefix above one, so 7200 s stays in second, while 0.002 s in the next
        // row becomes ms.
        QTest::newRow("7200 times 1 second") << u"7200"_qs << u"1 T @1:second"_qs << u"7200 T"_qs << u"1:second"_qs;
        QTest::newRow("0.002 times 1 second") << u"0.002"_qs << u"1 T @1:second"_qs << u"0.002 T"_qs << u"0.001:ms"_qs;
        QTest::newRow("3000 times 1 gram") << u"3000"_qs << u"0.001 M @0.001:g"_qs << u"3 M"_qs << u"1:kg"_qs;
        QTest::newRow("3000 times 1 kilogram") << u"3000"_qs << u"1 M @1:kg"_qs << u"3000 M"_qs << u"1:kg"_qs;
        // A name that already carries a prefix gets no second one: 2000 * 3 km is shown as 6000
        // km.
        QTest::newRow("prefixed name keeps its prefix") << u"2000"_qs << u"3000 L @1000:km"_qs << u"6000000 L"_qs << u"1000:km"_qs;
        QTest::newRow("angle takes no prefix") << u"2000"_qs << u"3 @1:rad"_qs << u"6000"_qs << u"1:rad"_qs;
        QTest::newRow("5 km times 2") << u"5000 L @1000:km"_qs << u"2"_qs << u"10000 L"_qs << u"1000:km"_qs;
        QTest::newRow("5 km times 2 metre") << u"5000 L @1000:km"_qs << u"2 L @1:metre"_qs << u"10000 L2"_qs << QString();
        // DEG is a text macro, so the compiler joins it with its neighbours into one literal that
        // q() reads as the product 30 * (pi / 180). Where a literal would begin with DEG, an empty
        // u"" in front supplies the UTF-16 prefix. The value is 60 degrees per second, and the
        // unit value stays one degree.
        QTest::newRow("degree per second") << u"30*" DEG " @" DEG ":degree"_qs << u"2 T-1"_qs << u"60*" DEG " T-1"_qs << u"" DEG ":degree\u00B7second\u207B\u00B9"_qs;
        QTest::newRow("frequency times degree") << u"2 T-1"_qs << u"30*" DEG " @" DEG ":degree"_qs << u"60*" DEG " T-1"_qs << u"" DEG ":degree\u00B7second\u207B\u00B9"_qs;
        // The factor applies to the reading and not to the kelvin value: 20 * 2 = 40 degrees
        // Celsius = 313.15 K. The swapped operands must give the same.
        QTest::newRow("20 C times 2") << u"293.15 K @1:\u00B0C"_qs << u"2"_qs << u"313.15 K"_qs << u"1:\u00B0C"_qs;
        QTest::newRow("2 times 20 C") << u"2"_qs << u"293.15 K @1:\u00B0C"_qs << u"313.15 K"_qs << u"1:\u00B0C"_qs;
        QTest::newRow("list times 2") << u"{1;2;3}"_qs << u"2"_qs << u"{2;4;6}"_qs << u"*"_qs;
        QTest::newRow("2 times list") << u"2"_qs << u"{1;2;3}"_qs << u"{2;4;6}"_qs << u"*"_qs;
        QTest::newRow("list times 2 m") << u"{1;2;3}"_qs << u"2 L"_qs << u"nan:NumberErrorDimensionless"_qs << u"*"_qs;
        QTest::newRow("2 m times list") << u"2 L"_qs << u"{1;2;3}"_qs << u"nan:NumberErrorDimensionless"_qs << u"*"_qs;
        QTest::newRow("list times list") << u"{1;2;3}"_qs << u"{1;2;3}"_qs << u"nan:NumberErrorUndefined"_qs << u"*"_qs;
        // Rows times columns: 1*7 + 2*9 + 3*11 = 58 and 1*8 + 2*10 + 3*12 = 64; the second row
        // gives 139 and 154.
        QTest::newRow("2x3 times 3x2") << u"{{1;2;3};{4;5;6}}"_qs << u"{{7;8};{9;10};{11;12}}"_qs << u"{{58;64};{139;154}}"_qs << u"*"_qs;
        // A list takes the shape its partner needs. Right of a 2x3 matrix it is a column, giving
        // 14 and 32; left of a matrix, as in the next rows, it is a row. A 1x1 result becomes a
        // scalar and a one-row result a list, hence 14 and {7;10} without outer braces.
        QTest::newRow("2x3 times column list") << u"{{1;2;3};{4;5;6}}"_qs << u"{1;2;3}"_qs << u"{{14};{32}}"_qs << u"*"_qs;
        QTest::newRow("list times 3x1") << u"{1;2;3}"_qs << u"{{1};{2};{3}}"_qs << u"14"_qs << u"*"_qs;
        QTest::newRow("list times 2x2") << u"{1;2}"_qs << u"{{1;2};{3;4}}"_qs << u"{7;10}"_qs << u"*"_qs;
        QTest::newRow("2x1 times row list") << u"{{1};{2}}"_qs << u"{3;4}"_qs << u"{{3;4};{6;8}}"_qs << u"*"_qs;
        QTest::newRow("2x3 times 2x2") << u"{{1;2;3};{4;5;6}}"_qs << u"{{1;2};{3;4}}"_qs << u"nan:NumberErrorDimensionMismatch"_qs << u"*"_qs;
        QTest::newRow("1x1 metre times 1x1") << u"{{1 L}}"_qs << u"{{2}}"_qs << u"2 L"_qs << u"*"_qs;
        // The single entry would be 1 L * 1 + 1 T * 1, a sum of a length and a time, so the
        // dimension check of sums also applies inside a matrix product.
        QTest::newRow("entry of mixed dimensions") << u"{{1 L;1 T}}"_qs << u"{{1};{1}}"_qs << u"nan:NumberErrorDimensionMismatch"_qs << u"*"_qs;
        QTest::newRow("dimensioned matrix entries") << u"{{1 L;2 L};{3 L;4 L}}"_qs << u"{{1 T};{1 T}}"_qs << u"{{3 L T};{7 L T}}"_qs << u"*"_qs;
        QTest::newRow("half exponents") << u"2 L1/2"_qs << u"3 L1/2"_qs << u"6 L"_qs << u"*"_qs;
        // 2147483647 + 1 no longer fits a 32-bit signed exponent. It has to end as an overflow
        // error and not wrap to a negative exponent.
        QTest::newRow("exponent overflow") << u"1 L2147483647"_qs << u"1 L"_qs << u"nan:NumberErrorOverflow"_qs << u"*"_qs;
        QTest::newRow("negative exponent overflow") << u"1 L-2147483647"_qs << u"1 L-2"_qs << u"nan:NumberErrorOverflow"_qs << u"*"_qs;
        // Here the common denominator overflows: 2147483647 and 2147483646 are neighbours without
        // a common factor, so the sum of the two fractions cannot be reduced to fit.
        QTest::newRow("fraction exponent overflow") << u"1 L1/2147483647"_qs << u"1 L1/2147483646"_qs << u"nan:NumberErrorOverflow"_qs << u"*"_qs;
    }
    void product()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, expected);
        QFETCH(QString, unit);
        const Quantity l = q(left);
        const Quantity r = q(right);
        const Quantity p = l * r;
        QCOMPARE(mismatch(p, expected, unit), QString());
        Quantity acc = l;
        acc *= r;
        QCOMPARE(mismatch(acc, expected, unit), QString());
    }

    // A plain angle times a length without display unit: the length is named
    // by the unit the catalogue finds for it, and the display-unit value
    // must be the value of the name shown (degree times that unit).
    void angleTimesFoundUnit_data()
    {
        QTest::addColumn<QString>("length");
        QTest::newRow("5000 m") << u"5000 L"_qs;
        QTest::newRow("2 m") << u"2 L"_qs;
        QTest::newRow("0.003 m") << u"0.003 L"_qs;
    }
    void angleTimesFoundUnit()
    {
        QFETCH(QString, length);
        const Quantity angle = q(u"30*" DEG " @" DEG ":degree"_qs);
        // Both operand orders run through the same checks, so the name must begin with degree even
        // when the length comes first.
        for (const Quantity &p : { angle * q(length), q(length) * angle }) {
            QVERIFY(p.hasUnit());
            const QString name = p.unitName();
            QVERIFY2(name.startsWith(u"degree\u00B7"_qs), qPrintable(name));
            Quantity found;
            // Skips the seven characters of "degree" and the middle dot; the rest must be a name
            // the catalogue can look up again.
            QVERIFY2(Units::findUnit(name.mid(7), &found), qPrintable(name));
            // Ties the ratio to the name: if the name says degree times some unit, the ratio must
            // be that unit's value times pi / 180. Otherwise the printed number would not fit the
            // printed unit.
            QVERIFY(closeTo(p.unit(), found.numericValue() * complexFrom(u"" DEG ""_qs)));
        }
    }

    void perSecondFractionStyle()
    {
        EngineContext fraction;
        // The style is set on a local context handed to times() and dividedBy(), so other tests
        // are not affected. With 'f' both results read "degree / second", where the operators give
        // names with an exponent of minus one. The values are 30 * 2 = 60 and 30 / 2 = 15 degrees
        // per second.
        QVERIFY(fraction.setUnitExponentStyle('f'));
        const Quantity p = q(u"30*" DEG " @" DEG ":degree"_qs).times(q(u"2 T-1"_qs), fraction);
        const Quantity d = q(u"30*" DEG " @" DEG ":degree"_qs).dividedBy(q(u"2 T"_qs), fraction);
        QCOMPARE(mismatch(p, u"60*" DEG " T-1"_qs, u"" DEG ":degree / second"_qs), QString());
        QCOMPARE(mismatch(d, u"15*" DEG " T-1"_qs, u"" DEG ":degree / second"_qs), QString());
    }

    // Quotients: named results, temperatures, per-second names, speed units,
    // divided names, arrays.
    void quotient_data()
    {
        addColumns();
        QTest::newRow("joule per area") << u"10 M L2 T-2 @1:joule"_qs << u"2 L2"_qs << u"5 M T-2"_qs << u"1:joule / metre\u00B2"_qs;
        QTest::newRow("energy per volume") << u"10 M L2 T-2"_qs << u"2 L3"_qs << u"5 M L-1 T-2"_qs << u"1:joule / metre\u00B3"_qs;
        QTest::newRow("energy per time") << u"8 M L2 T-2"_qs << u"4 T"_qs << u"2 M L2 T-3"_qs << u"1:watt"_qs;
        QTest::newRow("joule per second displayed") << u"12 M L2 T-2 @1:joule"_qs << u"3 T @1:second"_qs << u"4 M L2 T-3"_qs << u"1:watt"_qs;
        // 16093.44 m / 3600 s = 4.4704 m/s, which is 10 miles per hour. The ratio 1609.344/3600
        // selects the speed name; metre per second, with ratio 1, has no such name and is written
        // as a divided one.
        QTest::newRow("mile per hour") << u"16093.44 L @1609.344:mile"_qs << u"3600 T @3600:hour"_qs << u"4.4704 L T-1"_qs
                                       << u"1609.344/3600:mile_per_hour"_qs;
        QTest::newRow("km per hour") << u"36000 L @1000:kilometre"_qs << u"3600 T @3600:hour"_qs << u"10 L T-1"_qs
                                     << u"1000/3600:kilometre_per_hour"_qs;
        QTest::newRow("metre per second") << u"6 L @1:metre"_qs << u"2 T @1:second"_qs << u"3 L T-1"_qs << u"1:metre / second"_qs;
        // A denominator made of several units is put in parentheses; without them "J / kg K" could
        // be read as multiplying by K.
        QTest::newRow("compound denominator") << u"6 M L2 T-2 @1:J"_qs << u"2 M K @1:kg K"_qs << u"3 L2 T-2 K-1"_qs << u"1:J / (kg K)"_qs;
        // As a dividend the temperature is divided in its scale: 20 / 2 = 10 degrees Celsius =
        // 283.15 K. As a divisor, in the next row, it counts with its kelvin value, 293.15, and
        // the result has no unit.
        QTest::newRow("20 C / 2") << u"293.15 K @1:\u00B0C"_qs << u"2"_qs << u"283.15 K"_qs << u"1:\u00B0C"_qs;
        QTest::newRow("2 / 20 C") << u"2"_qs << u"293.15 K @1:\u00B0C"_qs << u"2/293.15 K-1"_qs << QString();
        QTest::newRow("degree per second") << u"30*" DEG " @" DEG ":degree"_qs << u"2 T"_qs << u"15*" DEG " T-1"_qs << u"" DEG ":degree second\u207B\u00B9"_qs;
        QTest::newRow("metre per 2") << u"6 L @1:metre"_qs << u"2"_qs << u"3 L"_qs << u"1:metre"_qs;
        // A displayed angle in the denominator stays in the name although it has no dimension. The
        // unit value is 1 / (pi / 180), so 6 m per 2 degrees shows as 3 metre / degree.
        QTest::newRow("metre per degree") << u"6 L @1:metre"_qs << u"2*" DEG " @" DEG ":degree"_qs << u"3/" DEG " L"_qs << u"1/" DEG ":metre / degree"_qs;
        // The asterisk as the expected value sends this row to the separate branch in quotient().
        QTest::newRow("division by zero") << u"1 L @1:metre"_qs << u"0"_qs << u"*"_qs << u"*"_qs;
        QTest::newRow("list / 2") << u"{1;2;3}"_qs << u"2"_qs << u"{0.5;1;1.5}"_qs << u"*"_qs;
        QTest::newRow("matrix / 2") << u"{{1};{2}}"_qs << u"2"_qs << u"{{0.5};{1}}"_qs << u"*"_qs;
        QTest::newRow("2 / list") << u"2"_qs << u"{1;2}"_qs << u"nan:NumberErrorUndefined"_qs << u"*"_qs;
        QTest::newRow("2 m / list") << u"2 L"_qs << u"{1;2}"_qs << u"nan:NumberErrorDimensionless"_qs << u"*"_qs;
        QTest::newRow("list / 2 m") << u"{1;2}"_qs << u"2 L"_qs << u"nan:NumberErrorDimensionless"_qs << u"*"_qs;
        QTest::newRow("list / list") << u"{1;2}"_qs << u"{1;2}"_qs << u"nan:NumberErrorUndefined"_qs << u"*"_qs;
        // The exponents are subtracted: -2147483648 - 1 falls below the smallest 32-bit value.
        QTest::newRow("exponent overflow") << u"1 L-2147483648"_qs << u"1 L"_qs << u"nan:NumberErrorOverflow"_qs << u"*"_qs;
        QTest::newRow("exponents cancel") << u"6 L2 T"_qs << u"2 L2 T"_qs << u"3"_qs << QString();
    }
    void quotient()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, expected);
        QFETCH(QString, unit);
        const Quantity l = q(left);
        const Quantity r = q(right);
        const Quantity d = l / r;
        // The failed value is NaN with its own error code, but dimension and unit name remain
        // those of the dividend. The return skips the in-place check for this row.
        if (expected == u"*") {
            // A division by zero stays inside an otherwise normal result.
            QVERIFY(d.isNan());
            QCOMPARE(d.error(), NumberErrorZeroDivide);
            QVERIFY(d.matchesDimension(l.getDimension()));
            QCOMPARE(d.unitName(), l.unitName());
            return;
        }
        QCOMPARE(mismatch(d, expected, unit), QString());
        Quantity acc = l;
        acc /= r;
        QCOMPARE(mismatch(acc, expected, unit), QString());
    }

    void speedUnits_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("name");
        QTest::newRow("mph") << u"1609.344/3600"_qs << u"mile_per_hour"_qs;
        QTest::newRow("kph") << u"1000/3600"_qs << u"kilometre_per_hour"_qs;
        QTest::newRow("knot") << u"1852/3600"_qs << u"knot"_qs;
        // One metre per second has no speed name of its own, so an empty name in this table means
        // that the lookup must return false.
        QTest::newRow("one") << u"1"_qs << QString();
    }
    void speedUnits()
    {
        QFETCH(QString, ratio);
        QFETCH(QString, name);
        // A marker text makes writes visible: when the lookup fails, the caller's name must be
        // left as it was.
        QString found = u"untouched"_qs;
        ComplexNumber value(7);
        const bool ok = speedDisplayUnit(complexFrom(ratio), &found, &value);
        QCOMPARE(ok, !name.isEmpty());
        if (ok) {
            QCOMPARE(found, name);
            QVERIFY(closeTo(value, complexFrom(ratio)));
        } else {
            QCOMPARE(found, u"untouched"_qs);
        }
    }

    // The prefixed unit directly: classes, policies and the metre rule.
    void prefixedUnit_data()
    {
        QTest::addColumn<QString>("operand");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("unit");
        QTest::newRow("6 km") << u"1 L @1:metre"_qs << u"6000 L"_qs << u"1000:km"_qs;
        // 15 m needs no prefix, and false here means only that there is no better unit. The
        // product 5 * 3 metre in product_data then keeps metre.
        QTest::newRow("class 0 needs none") << u"1 L @1:metre"_qs << u"15 L"_qs << QString();
        // 0.0015 m would be 1.5 mm, but metre gets a small prefix only below a millimetre, as the
        // next row shows with 0.0003 m.
        QTest::newRow("metre rule") << u"1 L @1:metre"_qs << u"0.0015 L"_qs << QString();
        QTest::newRow("below a millimetre") << u"1 L @1:metre"_qs << u"0.0003 L"_qs << u"0.000001:\u00B5m"_qs;
        QTest::newRow("second has no positive prefix") << u"1 T @1:second"_qs << u"7200 T"_qs << QString();
        QTest::newRow("ms") << u"1 T @1:second"_qs << u"0.002 T"_qs << u"0.001:ms"_qs;
        // Kilogram is already a prefixed name and takes no further prefix, whereas 3000 g in the
        // next row moves up to kg.
        QTest::newRow("kilogram takes none") << u"1 M @1:kg"_qs << u"3000 M"_qs << QString();
        QTest::newRow("gram") << u"0.001 M @0.001:g"_qs << u"3 M"_qs << u"1:kg"_qs;
        QTest::newRow("unknown name") << u"1 L @1000:km"_qs << u"6000000 L"_qs << QString();
        QTest::newRow("angle") << u"1 @1:rad"_qs << u"6000"_qs << QString();
        // A value with an imaginary part gets no prefix, although its real part alone, 6000, would
        // lead to km.
        QTest::newRow("complex result") << u"1 L @1:metre"_qs << u"6000|1 L"_qs << QString();
        QTest::newRow("no unit") << u"1 L"_qs << u"6000 L"_qs << QString();
    }
    void prefixedUnit()
    {
        QFETCH(QString, operand);
        QFETCH(QString, result);
        QFETCH(QString, unit);
        ComplexNumber value(7);
        QString name = u"untouched"_qs;
        const bool ok = q(operand).prefixedDisplayUnit(q(result), &value, &name);
        // An empty unit cell stands for a refusal, so one column carries both the expected return
        // value and the expected unit.
        QCOMPARE(ok, !unit.isEmpty());
        if (!ok) {
            QCOMPARE(name, u"untouched"_qs);
            return;
        }
        const int colon = unit.indexOf(u':');
        QCOMPARE(name, unit.mid(colon + 1));
        QVERIFY(closeTo(value, complexFrom(unit.left(colon))));
        // The two output arguments are optional: a caller may ask only whether a prefixed unit
        // exists and must get the same answer.
        QVERIFY(q(operand).prefixedDisplayUnit(q(result)));
    }
};

// Generates main() for the test. Because the Q_OBJECT class is declared in a .cpp file, the moc
// output has to be included after it, or its meta-object code would be missing at link time.
QUARK_TEST_GUILESS_MAIN(QuantityArithTest)
#include "tst_quantityarith.moc"
