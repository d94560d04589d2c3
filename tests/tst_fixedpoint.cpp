// Fixed-point limb arithmetic of the function algorithms (math/dfixed.h)
// against exact results.
//
// tests/data/fixed_reference.txt (tools/gen_fixed_reference.py) holds random
// operands of every operation at 2 to 18 limbs, with runs of nines and zeros
// and values with leading zero limbs among them, and the exact results from
// Python's integers: sums, differences and small multiples exactly,
// quotients by a small integer cut to the limbs, products cut to the limbs
// (the arithmetic may lie below by fewer units of the last limb than it has
// limbs), the rounding half up to a digit count and the comparison. Beside them, the
// versine of the cosine formed alone against the one formed with the sine.
#include "testhelper.h"

#include <cmath>
#include <cstring>
#include <string>

#include "dfelem.h"
#include "dfixed.h"
#include "dfloat.h"
#include "dfloattestsupport.h"

using namespace DfloatTest;

namespace {

// Reads a reference number (exactly 9 (limbs - 1) fraction digits).
FixedNumber fixedFrom(const QByteArray &text, int32_t limbs)
{
    const Value v(text);
    FixedNumber r;
    dfixed_from_float(&r, v, limbs);
    return r;
}

// The number in the reference form.
QByteArray fixedText(const FixedNumber &a)
{
    QByteArray s = QByteArray::number(a.d[0]) + '.';
    for (int32_t i = 1; i < a.limbs; ++i)
        s += QByteArray::number(a.d[i]).rightJustified(9, '0');
    return s;
}

// a - b in units of the last limb, for b <= a < b + 2^63 units.
int64_t unitsBetween(const FixedNumber &a, const FixedNumber &b)
{
    int64_t units = 0;
    for (int32_t i = 0; i < a.limbs; ++i)
        units = units * 1000000000 + (int64_t(a.d[i]) - int64_t(b.d[i]));
    return units;
}

// "<digits>e<exponent of the first digit>" of a float core value.
QByteArray floatText(const DecimalFloat *x)
{
    char digits[300];
    const int32_t n = dfloat_get_digits(digits, int32_t(sizeof digits), x);
    return QByteArray(digits, n) + 'e' + QByteArray::number(dfloat_exponent(x));
}

} // namespace

class FixedPointTest : public QObject
{
    Q_OBJECT

private slots:
    void reference_data()
    {
        QTest::addColumn<QByteArray>("op");
        QTest::addColumn<int>("limbs");
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<QByteArray>("expected");
        const ReferenceData::File file(QStringLiteral("fixed_reference.txt"), ' ');
        QVERIFY2(file.isOpen(), qPrintable(file.path()));
        for (const ReferenceData::Row &row : file.rows()) {
            QVERIFY(row.fields.size() == 5);
            QTest::addRow("line %d %s", row.line, row.fields[0].constData())
                << row.fields[0] << row.fields[1].toInt() << row.fields[2] << row.fields[3]
                << row.fields[4];
        }
    }

    void reference()
    {
        QFETCH(QByteArray, op);
        QFETCH(int, limbs);
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(QByteArray, expected);
        const AllDigits lifted;
        const FixedNumber x = fixedFrom(a, limbs);
        QCOMPARE(fixedText(x), a);
        FixedNumber r;
        if (op == "add") {
            const FixedNumber y = fixedFrom(b, limbs);
            dfixed_add(&r, &x, &y);
        } else if (op == "mul") {
            // Cut below the exact product by fewer units than there are limbs.
            const FixedNumber y = fixedFrom(b, limbs);
            dfixed_mul(&r, &x, &y);
            const FixedNumber exact = fixedFrom(expected, limbs);
            const int64_t below = unitsBetween(exact, r);
            QVERIFY2(below >= 0 && below < limbs,
                     (fixedText(r) + " against " + expected).constData());
            return;
        } else if (op == "mul_small") {
            dfixed_mul_small(&r, &x, b.toUInt());
        } else if (op == "div_small") {
            dfixed_div_small(&r, &x, b.toUInt());
        } else if (op == "int_minus") {
            dfixed_int_minus(&r, b.toUInt(), &x);
        } else if (op == "one_minus_scaled") {
            // Alone, and side by side with a second number (its own divisor).
            const QList<QByteArray> parts = b.split(':');
            const uint32_t num = parts[0].toUInt();
            const uint32_t m = parts[1].toUInt();
            r = x;
            dfixed_one_minus_scaled(&r, num, m);
            FixedNumber first = x;
            FixedNumber second = x;
            dfixed_one_minus_scaled_pair(&first, &second, num, m, m);
            QCOMPARE(fixedText(first), expected);
            QCOMPARE(fixedText(second), expected);
        } else if (op == "compare") {
            const FixedNumber y = fixedFrom(b, limbs);
            QCOMPARE(QByteArray::number(dfixed_compare(&x, &y)), expected);
            QCOMPARE(dfixed_compare(&y, &x), -expected.toInt());
            return;
        } else {
            QCOMPARE(op, QByteArray("round"));
            Value out;
            QVERIFY(dfixed_to_float(out, &x, b.toInt(), 0));
            QCOMPARE(floatText(out), expected);
            return;
        }
        QCOMPARE(fixedText(r), expected);
    }

    // Results that are operands, zero, and the shift of the exponent.
    void edges_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("zero") << QByteArray("0.000000000") << 5 << 0 << QByteArray("0e0");
        QTest::newRow("all nines carry into a new digit")
            << QByteArray("9.999999999") << 3 << 0 << QByteArray("1e1");
        QTest::newRow("shift") << QByteArray("1.250000000") << 2 << -7 << QByteArray("13e-7");
        QTest::newRow("below one") << QByteArray("0.000012344") << 4 << 3
                                   << QByteArray("1234e-2");
    }

    void edges()
    {
        QFETCH(QByteArray, a);
        QFETCH(int, digits);
        QFETCH(int, shift);
        QFETCH(QByteArray, expected);
        const FixedNumber x = fixedFrom(a, 2);
        Value out;
        QVERIFY(dfixed_to_float(out, &x, digits, shift));
        if (dfloat_is_zero(out))
            QCOMPARE(QByteArray("0e0"), expected);
        else
            QCOMPARE(floatText(out), expected);
    }

    // The versine formed alone is the very value the sine and versine give
    // together, from the smallest argument to the top of the range.
    void versineAlone_data()
    {
        QTest::addColumn<QByteArray>("t");
        QTest::addColumn<int>("digits");
        QTest::newRow("small") << QByteArray("0.000731") << 90;
        QTest::newRow("half") << QByteArray("0.5") << 90;
        QTest::newRow("quarter pi")
            << QByteArray("0.785398163397448309615660845819875721049292349843776455243736148")
            << 90;
        QTest::newRow("one, few digits") << QByteArray("1") << 20;
        QTest::newRow("one, long") << QByteArray("1") << 140;
    }

    void versineAlone()
    {
        QFETCH(QByteArray, t);
        QFETCH(int, digits);
        const Value value(t);
        FixedNumber x;
        dfixed_from_float(&x, value, dfixed_limbs_for(digits + 4));
        const double lg = std::log10(std::stod(t.toStdString()));
        FixedNumber sine;
        FixedNumber together;
        FixedNumber alone;
        dfelem_sin_versine_fixed(&sine, &together, &x, lg, digits);
        dfelem_versine_fixed(&alone, &x, lg, digits);
        QCOMPARE(fixedText(alone), fixedText(together));
    }

    // An operand may be the result.
    void inPlace()
    {
        FixedNumber x = fixedFrom("1.500000000000000000", 3);
        dfixed_mul(&x, &x, &x);
        QCOMPARE(fixedText(x), QByteArray("2.250000000000000000"));
        dfixed_div_small(&x, &x, 9);
        QCOMPARE(fixedText(x), QByteArray("0.250000000000000000"));
        dfixed_int_minus(&x, 1, &x);
        QCOMPARE(fixedText(x), QByteArray("0.750000000000000000"));
        dfixed_resize(&x, 4);
        QCOMPARE(fixedText(x), QByteArray("0.750000000000000000000000000"));
    }
};

QUARK_TEST_GUILESS_MAIN(FixedPointTest)
#include "tst_fixedpoint.moc"
