// Rational: normal form, conversions from double, RealNumber and text,
// arithmetic with overflow detection, and best approximations.
#include "testhelper.h"

#include <cmath>
#include <limits>

#include "rational.h"
#include "realmath.h"
#include "realnumber.h"
#include "referencedata.h"

// Runs Rational through tables of literal cases and one reference file, and checks mainly the
// public fields valid, numerator and denominator, so that a result in the wrong form cannot hide
// behind an equal value. A slot ending in _data declares columns and rows; Qt Test then calls the
// slot of the same name without the suffix once per row, where QFETCH reads the columns by name
// and type. The conversion tests share their last three columns and the comparison helper below.
// The slots keep no state in the object, so they can run alone or in another order. Declaring the
// metatype lets a Rational itself be a table column, which arithmetic and toReal need.
Q_DECLARE_METATYPE(Rational)

// Table texts: a number, "pi" or a quotient "a/b" (RealTest::number).
using RealTest::number;

namespace {

// The three fields of r against a table row.
void verifyFields(const Rational &r, int num, int den, bool valid)
{
    // A failing QCOMPARE returns from this helper alone, not from the test that called it, so
    // callers make this their last statement. Validity is compared first.
    QCOMPARE(r.valid, valid);
    QCOMPARE(r.numerator, num);
    QCOMPARE(r.denominator, den);
}

// The columns num, den and valid that follow a conversion's input column.
void addFieldColumns()
{
    // Row values are matched to columns in the order added, so a caller must add its input column
    // before calling this.
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<bool>("valid");
}

} // namespace

class RationalTest : public QObject
{
    Q_OBJECT
private slots:
    void normalisingConstructor_data()
    {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        QTest::addColumn<int>("expectedNum");
        QTest::addColumn<int>("expectedDen");
        QTest::addColumn<bool>("valid");
        // The gcd 2 is divided out and the sign moves to the numerator: 6/-4 becomes -3/2.
        QTest::newRow("6/-4") << 6 << -4 << -3 << 2 << true;
        // Zero has a single form, 0/1, whatever denominator it was given.
        QTest::newRow("0/-5") << 0 << -5 << 0 << 1 << true;
        // A zero denominator marks the value invalid and leaves both fields as they were passed,
        // without reduction.
        QTest::newRow("3/0") << 3 << 0 << 3 << 0 << false;
        // Two negative signs cancel and the gcd 6 goes out: -12/-18 becomes 2/3.
        QTest::newRow("-12/-18") << -12 << -18 << 2 << 3 << true;
        QTest::newRow("7/1") << 7 << 1 << 7 << 1 << true;
        // The magnitude 2147483648 does not fit an int, yet the quotient 1/1 does, so reduction
        // has to cope with it. The int casts keep the value at exactly the column's type, which Qt
        // Test requires.
        QTest::newRow("min/min") << int(INT32_MIN) << int(INT32_MIN) << 1 << 1 << true;
        QTest::newRow("min/2") << int(INT32_MIN) << 2 << -1073741824 << 1 << true;
        // -2147483648 / -1 has no 32-bit form.
        QTest::newRow("min/-1") << int(INT32_MIN) << -1 << int(INT32_MIN) << -1 << false;
    }
    void normalisingConstructor()
    {
        QFETCH(int, num);
        QFETCH(int, den);
        QFETCH(int, expectedNum);
        QFETCH(int, expectedDen);
        QFETCH(bool, valid);
        verifyFields(Rational(num, den), expectedNum, expectedDen, valid);
    }

    void gcdAndZero()
    {
        QCOMPARE(Rational::gcd(12, 18), 6);
        QCOMPARE(Rational::gcd(18, 12), 6);
        // With one argument zero the other is the gcd. For 0 and 0 the result is 0, so code that
        // divides by a gcd must rule that pair out first.
        QCOMPARE(Rational::gcd(7, 0), 7);
        QCOMPARE(Rational::gcd(0, 0), 0);
        // INT32_MIN % -1 overflows in C++, so a plain remainder loop would be undefined for this
        // pair. The expected -1 also shows that the result can be negative.
        QCOMPARE(Rational::gcd(INT32_MIN, -1), -1);
        QVERIFY(Rational(0, 3).isZero());
        QVERIFY(!Rational(1, 3).isZero());
        // A default-constructed value is a usable zero, 0/1 and valid, unlike the invalid 0/1 that
        // unreadable text gives.
        const Rational defaulted;
        QVERIFY(defaulted.valid);
        QCOMPARE(defaulted.numerator, 0);
        QCOMPARE(defaulted.denominator, 1);
    }

    void fromDouble_data()
    {
        QTest::addColumn<double>("x");
        addFieldColumns();
        QTest::newRow("0.5") << 0.5 << 1 << 2 << true;
        // No double equals 0.1 exactly. The expected 1/10 means the conversion looks for a simple
        // fraction near the double instead of its exact binary quotient; 1/3 below relies on the
        // same.
        QTest::newRow("0.1") << 0.1 << 1 << 10 << true;
        QTest::newRow("-0.75") << -0.75 << -3 << 4 << true;
        QTest::newRow("1/3") << 1.0 / 3.0 << 1 << 3 << true;
        QTest::newRow("0") << 0.0 << 0 << 1 << true;
        QTest::newRow("7") << 7.0 << 7 << 1 << true;
        QTest::newRow("-2147483647") << -2147483647.0 << -2147483647 << 1 << true;
        // 3000000000 is above 2147483647, so no numerator can hold it. A refused double leaves the
        // placeholder 1/1 with valid false, so the fields mean nothing until valid has been
        // checked.
        QTest::newRow("3e9") << 3e9 << 1 << 1 << false;
        // 1/10000000000 needs a denominator beyond 32 bits; the value is refused, not rounded to
        // 0/1.
        QTest::newRow("1e-10") << 1e-10 << 1 << 1 << false;
        QTest::newRow("infinity") << qInf() << 1 << 1 << false;
        QTest::newRow("nan") << qQNaN() << 1 << 1 << false;
        // The numerator of the next convergent would leave 32 bits: the last
        // one that fits is kept instead of a wrapped value.
        QTest::newRow("1.5e9 + 0.5") << 1500000000.5 << 1500000000 << 1 << true;
    }
    void fromDouble()
    {
        QFETCH(double, x);
        QFETCH(int, num);
        QFETCH(int, den);
        QFETCH(bool, valid);
        const Rational r(x);
        verifyFields(r, num, den, valid);
    }

    void fromRealNumber_data()
    {
        QTest::addColumn<QByteArray>("x");
        addFieldColumns();
        QTest::newRow("2.5") << QByteArray("2.5") << 5 << 2 << true;
        QTest::newRow("7") << QByteArray("7") << 7 << 1 << true;
        QTest::newRow("-7") << QByteArray("-7") << -7 << 1 << true;
        // The quotient is worked out as a RealNumber first, so the constructor sees a long decimal
        // and must recover 1/3 from it.
        QTest::newRow("1/3") << QByteArray("1/3") << 1 << 3 << true;
        QTest::newRow("-2/3") << QByteArray("-2/3") << -2 << 3 << true;
        QTest::newRow("22/7") << QByteArray("22/7") << 22 << 7 << true;
        QTest::newRow("0.1") << QByteArray("0.1") << 1 << 10 << true;
        QTest::newRow("0") << QByteArray("0") << 0 << 1 << true;
        QTest::newRow("1e-10") << QByteArray("1e-10") << 1 << 1 << false;
        QTest::newRow("3e9") << QByteArray("3e9") << 1 << 1 << false;
        // The largest int is still accepted and must come back exactly.
        QTest::newRow("2147483647") << QByteArray("2147483647") << 2147483647 << 1 << true;
        QTest::newRow("nan") << QByteArray("nan") << 1 << 1 << false;
        // The exact fraction is 3000000001/2, whose numerator does not fit. The expected
        // 1500000000/1 is off by one half and still counts as valid.
        QTest::newRow("1.5e9 + 0.5") << QByteArray("1500000000.5") << 1500000000 << 1 << true;
    }
    void fromRealNumber()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, num);
        QFETCH(int, den);
        QFETCH(bool, valid);
        // The text nan stands for a default-constructed RealNumber here and does not go through
        // number().
        const Rational r(x == "nan" ? RealNumber() : number(x));
        verifyFields(r, num, den, valid);
    }

    void fromText_data()
    {
        QTest::addColumn<QString>("text");
        addFieldColumns();
        // Qt Test stores a plain string literal as a QString, which is why these rows fit the
        // QString column.
        QTest::newRow("3") << "3" << 3 << 1 << true;
        QTest::newRow("-1/2") << "-1/2" << -1 << 2 << true;
        // Text from outside is brought into normal form, so that equal
        // exponents compare and hash alike.
        QTest::newRow("2/4") << "2/4" << 1 << 2 << true;
        QTest::newRow("1/-2") << "1/-2" << -1 << 2 << true;
        QTest::newRow("-6/-4") << "-6/-4" << 3 << 2 << true;
        QTest::newRow("0/5") << "0/5" << 0 << 1 << true;
        // This text parses, so its fields 1 and 0 are kept and just valid is false. Text that
        // cannot be parsed gives 0/1 instead, as in the rows that follow.
        QTest::newRow("1/0") << "1/0" << 1 << 0 << false;
        QTest::newRow("empty") << "" << 0 << 1 << false;
        QTest::newRow("x") << "x" << 0 << 1 << false;
        QTest::newRow("1/x") << "1/x" << 0 << 1 << false;
        QTest::newRow("/2") << "/2" << 0 << 1 << false;
        QTest::newRow("1/") << "1/" << 0 << 1 << false;
        QTest::newRow("1/2/3") << "1/2/3" << 0 << 1 << false;
        // Decimal text is refused here, although the same value as a double or a RealNumber would
        // convert.
        QTest::newRow("1.5") << "1.5" << 0 << 1 << false;
        // One more than the largest int, so the numerator cannot be read.
        QTest::newRow("too large") << "2147483648" << 0 << 1 << false;
        // Both parts fit an int but the quotient 2147483648 does not. The fields fall back to 0/1,
        // whereas the constructor from two ints keeps them as passed.
        QTest::newRow("min/-1") << "-2147483648/-1" << 0 << 1 << false;
    }
    void fromText()
    {
        QFETCH(QString, text);
        QFETCH(int, num);
        QFETCH(int, den);
        QFETCH(bool, valid);
        const Rational r(text);
        verifyFields(r, num, den, valid);
    }

    void toStringAndBack_data()
    {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        QTest::addColumn<QString>("text");
        // A denominator of 1 is left out of the text.
        QTest::newRow("3/1") << 3 << 1 << "3";
        QTest::newRow("-1/2") << -1 << 2 << "-1/2";
        // 0/7 is stored as 0/1, so it prints as a bare 0.
        QTest::newRow("0") << 0 << 7 << "0";
        // Consecutive integers share no factor, so nothing reduces and both fields stay near the
        // int limit.
        QTest::newRow("large") << 2147483647 << 2147483646 << "2147483647/2147483646";
    }
    void toStringAndBack()
    {
        QFETCH(int, num);
        QFETCH(int, den);
        QFETCH(QString, text);
        const Rational r(num, den);
        QCOMPARE(r.toString(), text);
        const Rational back(text);
        QVERIFY(back.valid);
        // Compared with the fields of r, not with the row's num and den: for 0/7 the row says 7
        // while r holds 1.
        QCOMPARE(back.numerator, r.numerator);
        QCOMPARE(back.denominator, r.denominator);
    }

    void arithmetic_data()
    {
        QTest::addColumn<Rational>("a");
        QTest::addColumn<Rational>("b");
        QTest::addColumn<char>("op");
        // Read just for rows with valid true; the 0/1 in the overflow rows is a filler.
        QTest::addColumn<Rational>("expected");
        QTest::addColumn<bool>("valid");
        QTest::newRow("1/2+1/3") << Rational(1, 2) << Rational(1, 3) << '+' << Rational(5, 6)
                                 << true;
        QTest::newRow("1/2-1/2") << Rational(1, 2) << Rational(1, 2) << '-' << Rational(0, 1)
                                 << true;
        // 6/12 before reduction, so the product must be brought to normal form as well.
        QTest::newRow("2/3*3/4") << Rational(2, 3) << Rational(3, 4) << '*' << Rational(1, 2)
                                 << true;
        QTest::newRow("-1/6+1/3") << Rational(-1, 6) << Rational(1, 3) << '+' << Rational(1, 6)
                                  << true;
        // Products beyond 32 bits that reduce back into range are exact.
        QTest::newRow("large reduces") << Rational(65536, 3) << Rational(3, 65536) << '*'
                                       << Rational(1, 1) << true;
        // The sum 4294967294 is beyond an int, and the result must be invalid instead of wrapping.
        QTest::newRow("max+max") << Rational(2147483647, 1) << Rational(2147483647, 1) << '+'
                                 << Rational(0, 1) << false;
        QTest::newRow("product overflow") << Rational(2147483647, 1) << Rational(2, 1) << '*'
                                          << Rational(0, 1) << false;
        // 65537 * 65539 is 4295229443, and with a numerator of 1 nothing can be cancelled, so it
        // is the denominator that overflows.
        QTest::newRow("denominator overflow") << Rational(1, 65537) << Rational(1, 65539) << '*'
                                              << Rational(0, 1) << false;
        // -2147483649 is one below the smallest int.
        QTest::newRow("difference overflow") << Rational(-2147483647, 1) << Rational(2, 1)
                                             << '-' << Rational(0, 1) << false;
        // 1/0 is invalid from the start, and an invalid operand must make the result invalid.
        QTest::newRow("invalid operand") << Rational(1, 0) << Rational(1, 2) << '+'
                                         << Rational(0, 1) << false;
    }
    void arithmetic()
    {
        QFETCH(Rational, a);
        QFETCH(Rational, b);
        QFETCH(char, op);
        QFETCH(Rational, expected);
        QFETCH(bool, valid);
        Rational r;
        // Starts as a copy of a, so that += and -= can be held to the same expectation as + and -.
        Rational compound = a;
        switch (op) {
        case '+':
            r = a + b;
            compound += b;
            break;
        case '-':
            r = a - b;
            compound -= b;
            break;
        // Stands for '*'. Compound assignment is not exercised here; compound gets the plain
        // product so that the shared checks below still apply.
        default:
            r = a * b;
            compound = a * b;
            break;
        }
        QCOMPARE(r.valid, valid);
        QCOMPARE(compound.valid, valid);
        // An invalid result is judged by its flag alone, so its numbers may be anything.
        if (valid) {
            QCOMPARE(r.numerator, expected.numerator);
            QCOMPARE(r.denominator, expected.denominator);
            QCOMPARE(compound.numerator, expected.numerator);
            QCOMPARE(compound.denominator, expected.denominator);
        }
    }

    void comparisons()
    {
        // 2/4 is reduced on construction, so both sides hold the same fields.
        QVERIFY(Rational(1, 2) == Rational(2, 4));
        QVERIFY(Rational(1, 3) < Rational(1, 2));
        QVERIFY(!(Rational(1, 2) < Rational(1, 3)));
        QVERIFY(Rational(-1, 2) < Rational(1, 3));
        QVERIFY(Rational(2, 1) > Rational(3, 2));
        // The order is strict: a value is not greater than itself.
        QVERIFY(!(Rational(1, 2) > Rational(1, 2)));
        // Cross products of extreme values stay exact.
        QVERIFY(Rational(2147483647, 2147483646) < Rational(2147483646, 2147483645));
        QVERIFY(!(Rational(2147483647, 1) == Rational(-2147483647, 1)));
    }

    void toReal_data()
    {
        QTest::addColumn<Rational>("r");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("code");
        QTest::newRow("5/2") << Rational(5, 2) << QByteArray("2.5") << 0;
        // The result is compared for equality, with no tolerance, against the quotient that
        // number() works out, so both divisions must agree.
        QTest::newRow("-1/3") << Rational(-1, 3) << QByteArray("-1/3") << 0;
        // The error tells the two kinds of invalid value apart: a zero denominator reports a
        // division by zero.
        QTest::newRow("3/0") << Rational(3, 0) << QByteArray() << int(NumberErrorZeroDivide);
        // The double 3e9 yields an invalid 1/1. Its denominator is not zero, so overflow is
        // reported, and the placeholder must not come out as the number 1.
        QTest::newRow("out of range") << Rational(3e9) << QByteArray()
                                      << int(NumberErrorOverflow);
    }
    void toReal()
    {
        QFETCH(Rational, r);
        QFETCH(QByteArray, expected);
        QFETCH(int, code);
        const RealNumber x = r.toReal();
        QCOMPARE(int(x.error()), code);
        if (code == 0)
            QVERIFY(dfloat_compare(x.number(), number(expected).number()) == 0);
        else
            QVERIFY(x.isNan());
    }

    void approximate_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("maxDenominator");
        QTest::addColumn<QByteArray>("tolerance");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("den");
        // 22/7 is the closest fraction with a denominator up to 12 and misses pi by about 0.0013,
        // far outside the tolerance. The 0 and 0 of rows not found are not compared.
        QTest::newRow("pi to 12") << QByteArray("pi") << 12 << QByteArray("1e-30") << false
                                  << 0 << 0;
        QTest::newRow("0.75") << QByteArray("0.75") << 12 << QByteArray("1e-30") << true << 3
                              << 4;
        QTest::newRow("-0.5") << QByteArray("-0.5") << 12 << QByteArray("1e-30") << true << -1
                              << 2;
        QTest::newRow("zero") << QByteArray("0") << 5 << QByteArray("1e-30") << true << 0 << 1;
        QTest::newRow("no denominator") << QByteArray("0.75") << 0 << QByteArray("1e-30")
                                        << false << 0 << 0;
        // A zero tolerance is refused even though 0.75 is exactly 3/4.
        QTest::newRow("no tolerance") << QByteArray("0.75") << 12 << QByteArray("0") << false
                                      << 0 << 0;
        // 355/113 has a relative error of about 8.5e-8, inside 1e-6; 22/7, at about 4e-4, is not
        // close enough.
        QTest::newRow("pi loosely") << QByteArray("pi") << 1000 << QByteArray("1e-6") << true
                                    << 355 << 113;
        // The answer is not the closest fraction allowed: 311/99 lies nearer to pi, but 22/7 is
        // already within 1e-3 and has the smaller denominator.
        QTest::newRow("pi 22/7") << QByteArray("pi") << 100 << QByteArray("1e-3") << true << 22
                                 << 7;
        QTest::newRow("2/3") << QByteArray("2/3") << 100 << QByteArray("1e-60") << true << 2
                             << 3;
        // A largest denominator of 1 leaves integers as the candidates.
        QTest::newRow("integer") << QByteArray("-42") << 1 << QByteArray("1e-60") << true << -42
                                 << 1;
        // 1e12 is an integer, but its numerator does not fit 32 bits.
        QTest::newRow("too large") << QByteArray("1e12") << 10 << QByteArray("1e-30") << false
                                   << 0 << 0;
        // The quick screen must let every true match through: the largest
        // denominator allowed, a large magnitude, and 1/7 moved by 10^-18
        // (relative distance 7e-18: too far at 1e-20, close enough at 1e-16).
        QTest::newRow("largest denominator") << QByteArray("3599/3600") << 3600
                                             << QByteArray("1e-20") << true << 3599 << 3600;
        QTest::newRow("large magnitude") << QByteArray("123456789/7") << 12 << QByteArray("1e-30")
                                         << true << 123456789 << 7;
        QTest::newRow("near 1/7, tight") << QByteArray("0.14285714285714285814285714285714285714285714285714285714285714285714285714285714") << 3600
                                         << QByteArray("1e-20") << false << 0 << 0;
        QTest::newRow("near 1/7, loose") << QByteArray("0.14285714285714285814285714285714285714285714285714285714285714285714285714285714") << 3600
                                         << QByteArray("1e-16") << true << 1 << 7;
        // tolerance * |x| underflows: 0/1 is no approximation of a value that
        // is not zero.
        QTest::newRow("tiny") << QByteArray("1e-536870900") << 12 << QByteArray("1e-30") << false
                              << 0 << 0;
    }
    void approximate()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, maxDenominator);
        QFETCH(QByteArray, tolerance);
        QFETCH(bool, found);
        QFETCH(int, num);
        QFETCH(int, den);
        // A value that no row expects, so that a write on failure, or a missing write on success,
        // shows up.
        Rational out(99, 100);
        QCOMPARE(Rational::approximate(number(x), maxDenominator, RealNumber(tolerance.constData()),
                                       &out),
                 found);
        if (found) {
            QCOMPARE(out.numerator, num);
            QCOMPARE(out.denominator, den);
            QVERIFY(out.valid);
        } else {
            // Left untouched on failure.
            QCOMPARE(out.numerator, 99);
            QCOMPARE(out.denominator, 100);
        }
    }

    // Values on both sides of the tolerance, with denominators up to the
    // largest allowed, tiny, large and negative magnitudes, and tolerances
    // that take the quick screen's convergent path and its full loop; the
    // answers come from Python's fractions (tools/gen_exact_form_cases.py).
    void approximateReference_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("maxDenominator");
        QTest::addColumn<QByteArray>("tolerance");
        QTest::addColumn<QByteArray>("expected");
        const ReferenceData::File file(QStringLiteral("exact_form_cases.txt"), '|');
        // On failure this returns before a row is added.
        QVERIFY(file.isOpen());
        for (const ReferenceData::Row &row : file.rows()) {
            const QList<QByteArray> &f = row.fields;
            // value(0) gives an empty text for a row without fields, so such a row is skipped like
            // one of another kind.
            if (f.value(0) != "fraction")
                continue;
            // Guards the indexing below. The fields are the kind, the number, the largest
            // denominator, the tolerance and the expected answer.
            QCOMPARE(f.size(), 5);
            // The file's line number goes into the row name, so that a failure can be traced to
            // its case.
            QTest::addRow("line %d: %s", row.line, f[4].constData())
                << QByteArray("raw:" + f[1]) << f[2].toInt() << f[3] << f[4];
        }
    }
    void approximateReference()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, maxDenominator);
        QFETCH(QByteArray, tolerance);
        QFETCH(QByteArray, expected);
        Rational out(99, 100);
        const bool found =
            Rational::approximate(number(x), maxDenominator, RealNumber(tolerance.constData()), &out);
        // The word none in the file means that no fraction may be found.
        QCOMPARE(found, expected != "none");
        // Built from the two fields instead of toString(), which drops a denominator of 1: the
        // file has to write an integer as n/1.
        if (found)
            QCOMPARE(QStringLiteral("%1/%2").arg(out.numerator).arg(out.denominator),
                     QString::fromLatin1(expected));
    }

    // The double read of a number for the quick screens: within a few units
    // in the last place of the correctly rounded double (the compiler's
    // reading of the same text), on both sides of the exact-power range.
    void magnitudeAsDouble_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("read");
        QTest::newRow("short") << QByteArray("0.4321") << 0.4321 << true;
        // The sign is dropped: -2.5 reads as 2.5.
        QTest::newRow("negative") << QByteArray("-2.5") << 2.5 << true;
        // 23 digits, more than a double can hold, so the reading has to round.
        QTest::newRow("long") << QByteArray("0.43208973570411783652315") << 0.43208973570411783652315
                              << true;
        QTest::newRow("integer") << QByteArray("123456789012345678901") << 123456789012345678901.0
                                 << true;
        QTest::newRow("power edge") << QByteArray("1.2345678901234567e-6") << 1.2345678901234567e-6
                                    << true;
        QTest::newRow("tiny") << QByteArray("3e-25") << 3e-25 << true;
        QTest::newRow("huge") << QByteArray("7.25e250") << 7.25e250 << true;
        QTest::newRow("smallest read") << QByteArray("1e-300") << 1e-300 << true;
        QTest::newRow("zero") << QByteArray("0") << 0.0 << true;
        // A double could hold 1e301 and 1e-301; the limits 1e300 and 1e-300 belong to the
        // function, and outside them it reports failure. The 0.0 in these rows is a filler.
        QTest::newRow("too large") << QByteArray("1e301") << 0.0 << false;
        QTest::newRow("too small") << QByteArray("1e-301") << 0.0 << false;
        QTest::newRow("NaN") << QByteArray("nan") << 0.0 << false;
    }
    void magnitudeAsDouble()
    {
        QFETCH(QByteArray, x);
        QFETCH(double, expected);
        QFETCH(bool, read);
        // No magnitude is negative, so -1 still being there proves that a refused number wrote
        // nothing.
        double out = -1;
        // The leading :: is needed because this slot has the same name and would otherwise hide
        // the free function.
        QCOMPARE(::magnitudeAsDouble(number(x), &out), read);
        if (!read) {
            QCOMPARE(out, -1.0);
            return;
        }
        // The bound is relative, 4 * 2^-52 of the expected value. For the zero row it is 0, so the
        // result must be exactly 0, and <= lets that pass.
        QVERIFY2(std::fabs(out - expected) <= 4 * std::numeric_limits<double>::epsilon() * expected,
                 qPrintable(QString::number(out, 'g', 17)));
    }

    void approximateRefusesBadArguments()
    {
        // 0.5 would match 1/2 easily, so the refusal can come just from the null output pointer.
        // The calls below isolate a NaN value, a negative tolerance and a NaN tolerance in the
        // same way.
        QVERIFY(!Rational::approximate(RealNumber("0.5"), 10, RealNumber("1e-10"), nullptr));
        Rational out;
        QVERIFY(!Rational::approximate(RealNumber(), 10, RealNumber("1e-10"), &out));
        QVERIFY(!Rational::approximate(RealNumber("0.5"), 10, RealNumber("-1"), &out));
        QVERIFY(!Rational::approximate(RealNumber("0.5"), 10, RealNumber(), &out));
    }
};

QUARK_TEST_GUILESS_MAIN(RationalTest)
#include "tst_rational.moc"
