/*
 * Runs tables of small cases through complex arithmetic, comparisons, predicates, format merging
 * and the engine's unit letters. A slot ending in _data fills the rows, and Qt Test then runs the
 * slot of the same name once per row, which fetches the columns by name. Operands and expected
 * results mostly travel as text through value(); samePart() judges the computed parts and show()
 * describes a failure. The quotient reference cases come from a data file and are compared digit
 * for digit through DfloatTest instead. Rows share no state, since numbers and EngineContext
 * objects are built afresh inside the test slots.
 */
#include "testhelper.h"

#include "complexnumber.h"
#include "realmath.h"
#include "realnumber.h"
#include "referencedata.h"

// ComplexNumber arithmetic, comparisons, predicates, formats and letters,
// against hand-computed values; quotients digit for digit against
// tools/gen_complex_quotients.py (mpmath).
class TestComplexNumber : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsZero();
    void arithmetic_data();
    void arithmetic();
    void quotientReference_data();
    void quotientReference();
    void quotientOutsideRange_data();
    void quotientOutsideRange();
    void comparisons_data();
    void comparisons();
    void predicates_data();
    void predicates();
    void imaginaryUnitLetter_data();
    void imaginaryUnitLetter();
    void angleUnitLetter_data();
    void angleUnitLetter();
    void formatMerge_data();
    void formatMerge();
};

// Parts are written "3", "-2.5", "1e-90", or "NaN<code>".
using RealTest::number;

namespace {

// "re,im"
ComplexNumber value(const QString &text)
{
    // A text without a comma gives a one-element list, so the default "0" becomes the imaginary
    // part: "5" is 5+0i, with an exact zero. The rows for &=, |= and ^= depend on that exactness.
    const QStringList p = text.split(',');
    return ComplexNumber(number(p.value(0)), number(p.value(1, QStringLiteral("0"))));
}

// A wanted NaN is matched by its error code, so a result of NaN6 fails where NaN5 is expected,
// although both are NaN.
bool samePart(const RealNumber &got, const RealNumber &want)
{
    if (want.isNan())
        return got.isNan() && got.error() == want.error();
    // NaN is ruled out first, so the verdict does not depend on what compare answers for a NaN
    // result.
    return !got.isNan() && RealMath::compare(got, want) == 0;
}

// The error code is written beside each part because samePart() tells NaN values apart by nothing
// else.
QString show(const ComplexNumber &z)
{
    return QStringLiteral("%1 (code %2), %3 (code %4)")
        .arg(RealMath::format(z.re, {}, EngineContext()))
        .arg(z.re.error())
        .arg(RealMath::format(z.im, {}, EngineContext()))
        .arg(z.im.error());
}

} // namespace

void TestComplexNumber::defaultIsZero()
{
    const ComplexNumber z;
    QVERIFY(!z.isNan());
    QVERIFY(z.isZero());
    QVERIFY(z.re.isInteger() && z.im.isInteger());
    // The code 4 must land in both parts, and the two checks below also pin 4 as the number behind
    // NumberErrorOverflow.
    const ComplexNumber n = ComplexNumber::nan(4);
    QVERIFY(n.re.isNan() && n.im.isNan());
    QCOMPARE(int(n.re.error()), NumberErrorOverflow);
    QCOMPARE(int(n.im.error()), NumberErrorOverflow);
}

// The op text selects a branch in arithmetic(). The rows for "neg" and "~" carry a dummy "0" as w,
// which is parsed and then ignored, and "*r" and "/r" use just the real part of w.
void TestComplexNumber::arithmetic_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("w");
    QTest::addColumn<QString>("expected");

    // Sums, products and quotients.
    QTest::newRow("sum") << "+" << "1,2" << "3,-4" << "4,-2";
    QTest::newRow("difference") << "-" << "1,2" << "3,4" << "-2,-2";
    // (1+2i)(3+4i) = 3-8 + (4+6)i = -5+10i.
    QTest::newRow("product") << "*" << "1,2" << "3,4" << "-5,10";
    QTest::newRow("product i*i") << "*" << "0,1" << "0,1" << "-1,0";
    // Multiplying by the conjugate gives (1+2i)(3-4i)/25 = (11+2i)/25, hence 0.44 and 0.08.
    QTest::newRow("quotient") << "/" << "1,2" << "3,4" << "0.44,0.08";
    QTest::newRow("quotient by i") << "/" << "1,0" << "0,1" << "0,-1";
    QTest::newRow("quotient by zero") << "/" << "1,2" << "0,0" << "NaN5,NaN5";
    QTest::newRow("zero by zero") << "/" << "0,0" << "0,0" << "NaN5,NaN5";
    // A sum works part by part: the NaN stays in the real part, while the imaginary part is still
    // 1+1 = 2.
    QTest::newRow("NaN operand keeps its code") << "+" << "NaN6,1" << "1,1" << "NaN6,2";
    // Real operands (both imaginary parts exactly 0): the imaginary part of
    // the result is 0 + 0 or a product with 0, so 0 unless that product
    // meets a NaN real part.
    QTest::newRow("real sum") << "+" << "1.5" << "-4" << "-2.5,0";
    QTest::newRow("real difference") << "-" << "1.5" << "-4" << "5.5,0";
    QTest::newRow("real product") << "*" << "1.5" << "-4" << "-6,0";
    QTest::newRow("real product with 0") << "*" << "0" << "1e300000000" << "0,0";
    // The true product is 1e600000000, so the real part reports code 4; the imaginary part is
    // built from products with 0 and stays 0.
    QTest::newRow("real product overflowing") << "*" << "1e300000000" << "1e300000000" << "NaN4,0";
    QTest::newRow("real product underflowing") << "*" << "1e-300000000" << "1e-300000000" << "NaN3,0";
    QTest::newRow("NaN real part plus real") << "+" << "NaN6" << "1" << "NaN6,0";
    QTest::newRow("real minus NaN real part") << "-" << "1" << "NaN6" << "NaN6,0";
    // The imaginary part is NaN*0 + 0*2 here, so the NaN spreads to it, unlike in the sums above.
    QTest::newRow("NaN real part times real") << "*" << "NaN6" << "2" << "NaN6,NaN6";
    QTest::newRow("real times NaN real part") << "*" << "2" << "NaN6" << "NaN6,NaN6";
    QTest::newRow("real times imaginary") << "*" << "2" << "0,3" << "0,6";
    // Goes through the operator that takes a RealNumber, which scales both parts: 1.5*4 = 6 and
    // -2*4 = -8.
    QTest::newRow("times real") << "*r" << "1.5,-2" << "4" << "6,-8";
    QTest::newRow("by real") << "/r" << "3,-6" << "4" << "0.75,-1.5";
    QTest::newRow("by real zero") << "/r" << "3,-6" << "0" << "NaN5,NaN5";
    QTest::newRow("negation") << "neg" << "3,-4" << "0" << "-3,4";
    // Compound forms.
    QTest::newRow("+=") << "+=" << "1,2" << "3,-4" << "4,-2";
    QTest::newRow("-=") << "-=" << "1,2" << "3,4" << "-2,-2";
    QTest::newRow("*=") << "*=" << "1,2" << "3,4" << "-5,10";
    QTest::newRow("/=") << "/=" << "1,2" << "3,4" << "0.44,0.08";
    QTest::newRow("/= zero") << "/=" << "1,2" << "0" << "NaN5,NaN5";
    // Remainder: effectively real operands only.
    QTest::newRow("7 % 2") << "%" << "7" << "2" << "1,0";
    // The remainder takes the sign of the dividend: -7 = -3*2 - 1, and in the next row 7 = -3*-2 +
    // 1.
    QTest::newRow("-7 % 2") << "%" << "-7" << "2" << "-1,0";
    QTest::newRow("7 % -2") << "%" << "7" << "-2" << "1,0";
    // An imaginary part of 1e-90 counts as real for the remainder and is dropped, so the result
    // has an exact 0 there.
    QTest::newRow("remainder near real") << "%" << "7,1e-90" << "2" << "1,0";
    QTest::newRow("remainder complex") << "%" << "7,1" << "2" << "NaN6,NaN6";
    QTest::newRow("remainder complex divisor") << "%" << "7" << "2,1" << "NaN6,NaN6";
    // The operand's own code 4 is not passed on; the remainder answers with its own code 6,
    // whereas a sum keeps the operand's code.
    QTest::newRow("remainder NaN") << "%" << "NaN4" << "2" << "NaN6,NaN6";
    // Shifts and not.
    QTest::newRow("8 >> 1, near real") << ">>" << "8,1e-90" << "1" << "4,0";
    QTest::newRow("1 << 3") << "<<" << "1" << "3" << "8,0";
    // Shifts and ~ refuse a complex operand with code 7, not the 6 that the remainder uses.
    QTest::newRow("(8+i) << 1") << "<<" << "8,1" << "1" << "NaN7,NaN7";
    QTest::newRow("8 >> (1+i)") << ">>" << "8" << "1,1" << "NaN7,NaN7";
    // As in two's complement, ~x is -x-1, so 5 gives -6.
    QTest::newRow("~5") << "~" << "5" << "0" << "-6,0";
    QTest::newRow("~(5+i)") << "~" << "5,1" << "0" << "NaN7,NaN7";
    // Compound bitwise: exactly zero imaginary parts required.
    QTest::newRow("5 &= 3") << "&=" << "5" << "3" << "1,0";
    // In binary 5 is 101 and 3 is 011, so and, or and xor give 001, 111 and 110, that is 1, 7 and
    // 6.
    QTest::newRow("5 |= 3") << "|=" << "5" << "3" << "7,0";
    QTest::newRow("5 ^= 3") << "^=" << "5" << "3" << "6,0";
    // The same 1e-90 that >> and % let pass is refused here.
    QTest::newRow("(5+1e-90i) &= 3") << "&=" << "5,1e-90" << "3" << "NaN7,NaN7";
    QTest::newRow("5 |= (3+i)") << "|=" << "5" << "3,1" << "NaN7,NaN7";
    QTest::newRow("5 ^= (3+1e-90i)") << "^=" << "5" << "3,1e-90" << "NaN7,NaN7";
}

void TestComplexNumber::arithmetic()
{
    QFETCH(QString, op);
    QFETCH(QString, z);
    QFETCH(QString, w);
    QFETCH(QString, expected);

    // Left non-const because the compound operators below change it in place.
    ComplexNumber a = value(z);
    const ComplexNumber b = value(w);
    ComplexNumber got;
    if (op == "+") got = a + b;
    else if (op == "-") got = a - b;
    else if (op == "*") got = a * b;
    else if (op == "/") got = a / b;
    else if (op == "*r") got = a * b.re;
    else if (op == "/r") got = a / b.re;
    else if (op == "neg") got = -a;
    else if (op == "%") got = a % b;
    else if (op == "<<") got = a << b;
    else if (op == ">>") got = a >> b;
    else if (op == "~") got = ~a;
    else {
        // The compound operators leave their result in a, which is copied to got afterwards. An
        // unknown op text fails the row instead of comparing a default zero.
        if (op == "+=") a += b;
        else if (op == "-=") a -= b;
        else if (op == "*=") a *= b;
        else if (op == "/=") a /= b;
        else if (op == "&=") a &= b;
        else if (op == "|=") a |= b;
        else if (op == "^=") a ^= b;
        else QFAIL("unknown operator");
        got = a;
    }
    const ComplexNumber want = value(expected);
    QVERIFY2(samePart(got.re, want.re) && samePart(got.im, want.im), qPrintable(show(got)));
}

// Every digit of the quotient, for divisors of everyday size and for
// divisors whose square would leave the number range.
void TestComplexNumber::quotientReference_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("c");
    QTest::addColumn<QByteArray>("d");
    QTest::addColumn<QByteArray>("re");
    QTest::addColumn<QByteArray>("im");

    const ReferenceData::File file(QStringLiteral("complex_quotients.txt"), '|');
    // If the file cannot be opened, the check fails and leaves the function before rows are added,
    // so missing data is not mistaken for success.
    QVERIFY(file.isOpen());
    for (const ReferenceData::Row &row : file.rows()) {
        const QList<QByteArray> &f = row.fields;
        // Field 0 serves just the row name, fields 1 to 4 are the parts of dividend and divisor,
        // and 5 and 6 are the expected parts. The size check must come before the indexing below.
        QCOMPARE(f.size(), 7);
        QTest::addRow("%s line %d: (%s, %s)/(%s, %s)", f[0].constData(), row.line, f[1].constData(),
                      f[2].constData(), f[3].constData(), f[4].constData())
            << f[1] << f[2] << f[3] << f[4] << f[5] << f[6];
    }
}

void TestComplexNumber::quotientReference()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, c);
    QFETCH(QByteArray, d);
    QFETCH(QByteArray, re);
    QFETCH(QByteArray, im);

    const ComplexNumber z(RealNumber(a.constData()), RealNumber(b.constData()));
    const ComplexNumber w(RealNumber(c.constData()), RealNumber(d.constData()));
    // Operands that failed to parse would make the quotient say nothing about division, so they
    // are rejected first.
    QVERIFY(!z.isNan() && !w.isNan());
    const ComplexNumber got = z / w;
    // The expected texts become DfloatTest values and are compared with the raw numbers, so
    // RealMath::compare has no say in the result.
    const DfloatTest::Value wantRe(re), wantIm(im);
    QVERIFY2(DfloatTest::exactlyEqual(got.re.number(), &wantRe),
             qPrintable(DfloatTest::show(got.re.number()) + " (code " + QByteArray::number(got.re.error())
                        + ") expected " + re));
    QVERIFY2(DfloatTest::exactlyEqual(got.im.number(), &wantIm),
             qPrintable(DfloatTest::show(got.im.number()) + " (code " + QByteArray::number(got.im.error())
                        + ") expected " + im));
}

// Quotients that do leave the range fail with the code of the side they
// leave it on, whatever the size of the divisor; a part that stays inside
// keeps its value.
void TestComplexNumber::quotientOutsideRange_data()
{
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("w");
    QTest::addColumn<QString>("expected");

    // Builds the "NaN<code>" notation that value() reads, so the rows follow the named error
    // codes.
    const auto nan = [](NumberErrorCode code) { return QStringLiteral("NaN%1").arg(int(code)); };
    const QString overflow = nan(NumberErrorOverflow), underflow = nan(NumberErrorUnderflow);
    // The quotient is 1e536870912, one power of ten above the dividend of the next row. The
    // imaginary part is 0 and must stay so although the real part overflows.
    QTest::newRow("1 / 1e-536870912") << "1" << "1e-536870912" << overflow + ",0";
    QTest::newRow("1e536870911 / 0.1") << "1e536870911" << "0.1" << overflow + ",0";
    // The quotient would be 1e-536870913, one power of ten below the dividend.
    QTest::newRow("1e-536870912 / 10") << "1e-536870912" << "10" << underflow + ",0";
    QTest::newRow("1e-536870912 / 1e300000000") << "1e-536870912" << "1e300000000" << underflow + ",0";
    QTest::newRow("i / 1e-536870912") << "0,1" << "1e-536870912" << "0," + overflow;
    // Since 1/(xi) = -i/x, the overflow moves to the imaginary part and the real part is 0.
    QTest::newRow("1 / 1e-536870912 i") << "1" << "0,1e-536870912" << "0," + overflow;
    // The factors 1+i cancel: the real part would be 1e600000000, while the two products in the
    // imaginary part cancel to exactly 0.
    QTest::newRow("(1+i)e300000000 / (1+i)e-300000000")
        << "1e300000000,1e300000000" << "1e-300000000,1e-300000000" << overflow + ",0";
    // i/(1+i) = (1+i)/2, so both parts would be 5e-700000001 and both underflow.
    QTest::newRow("1e-400000000 i / (1+i)e300000000")
        << "0,1e-400000000" << "1e300000000,1e300000000" << underflow + ',' + underflow;
}

void TestComplexNumber::quotientOutsideRange()
{
    QFETCH(QString, z);
    QFETCH(QString, w);
    QFETCH(QString, expected);
    const ComplexNumber got = value(z) / value(w);
    const ComplexNumber want = value(expected);
    QVERIFY2(samePart(got.re, want.re) && samePart(got.im, want.im), qPrintable(show(got)));
}

void TestComplexNumber::comparisons_data()
{
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("w");
    // Answers of ==, !=, <, <=, >, >= in that order.
    QTest::addColumn<QString>("answers");

    QTest::newRow("2 vs 3") << "2" << "3" << "FTTTFF";
    QTest::newRow("3 vs 2") << "3" << "2" << "FTFFTT";
    QTest::newRow("equal") << "2.5" << "2.5" << "TFFTFT";
    QTest::newRow("equal within 82 digits")
        << "1" << "1.0000000000000000000000000000000000000000000000000000000000000000000000000000001"
        << "TFFTFT";
    // With a nonzero imaginary part in an operand, these rows expect ==, <= and >= to hold even
    // for different values. A true == is therefore no proof that two complex numbers are the same;
    // samePart() compares the parts for that reason.
    QTest::newRow("complex vs complex") << "1,2" << "5,-7" << "TFFTFT";
    QTest::newRow("complex vs 0") << "1,2" << "0" << "TFFTFT";
    // Even 1e-90 is enough to make an operand complex here, although isNearReal() ignores it.
    QTest::newRow("tiny imaginary part is not real") << "1,1e-90" << "5" << "TFFTFT";
    // NaN on the left orders below 1, so < and <= are true, unlike IEEE comparisons with NaN.
    QTest::newRow("NaN vs 1") << "NaN0" << "1" << "FTTTFF";
}

void TestComplexNumber::comparisons()
{
    QFETCH(QString, z);
    QFETCH(QString, w);
    QFETCH(QString, answers);
    const ComplexNumber a = value(z), b = value(w);
    const bool got[6] = {a == b, a != b, a < b, a <= b, a > b, a >= b};
    for (int k = 0; k < 6; ++k)
        QCOMPARE(got[k], answers.at(k) == QLatin1Char('T'));
}

void TestComplexNumber::predicates_data()
{
    QTest::addColumn<QString>("z");
    // isNan, isZero, isReal, isNearReal, isInteger, isPositive, isNegative
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("toInt");
    QTest::addColumn<int>("error");

    QTest::newRow("0") << "0" << "FTTTTFF" << 0 << 0;
    QTest::newRow("3") << "3" << "FFTTTTF" << 3 << 0;
    // toInt() cuts toward zero, so -3.9 gives -3 and not -4.
    QTest::newRow("-3.9") << "-3.9" << "FFTTFFT" << -3 << 0;
    // toInt() accepts a near-real value and gives 3, but isReal() and isPositive() want an
    // imaginary part of exactly 0. With 3+i in the next row, toInt() gives 0.
    QTest::newRow("3.7+1e-90i") << "3.7,1e-90" << "FFFTFFF" << 3 << 0;
    QTest::newRow("3+i") << "3,1" << "FFFFFFF" << 0 << 0;
    // error() gives 0 although the imaginary part holds code 4; in the next row a NaN in the real
    // part is reported.
    QTest::newRow("imaginary NaN") << "1,NaN4" << "TFFFFFF" << 0 << 0;
    // isReal() and isNearReal() stay true because the imaginary part is 0, so they do not rule out
    // NaN.
    QTest::newRow("real NaN") << "NaN6,0" << "TFTTFFF" << 0 << int(NumberErrorOutOfDomain);
    QTest::newRow("i") << "0,1" << "FFFFFFF" << 0 << 0;
}

void TestComplexNumber::predicates()
{
    QFETCH(QString, z);
    QFETCH(QString, flags);
    QFETCH(int, toInt);
    QFETCH(int, error);
    const ComplexNumber v = value(z);
    const bool got[7] = {v.isNan(),     v.isZero(),     v.isReal(),    v.isNearReal(),
                         v.isInteger(), v.isPositive(), v.isNegative()};
    // The failure message is the index k, to be read in the order of the flags column.
    for (int k = 0; k < 7; ++k)
        QVERIFY2(got[k] == (flags.at(k) == QLatin1Char('T')), qPrintable(QString::number(k)));
    QCOMPARE(v.toInt(), toInt);
    QCOMPARE(int(v.error()), error);
}

void TestComplexNumber::imaginaryUnitLetter_data()
{
    QTest::addColumn<QChar>("given");
    QTest::addColumn<QChar>("stored");
    QTest::newRow("j") << QChar('j') << QChar('j');
    // Upper case is folded for this letter, and whatever is neither j nor i ends up as i.
    QTest::newRow("J") << QChar('J') << QChar('j');
    QTest::newRow("i") << QChar('i') << QChar('i');
    QTest::newRow("I") << QChar('I') << QChar('i');
    QTest::newRow("x") << QChar('x') << QChar('i');
    QTest::newRow("non-ASCII") << QChar(u'\u00B5') << QChar('i');
}

void TestComplexNumber::imaginaryUnitLetter()
{
    QFETCH(QChar, given);
    QFETCH(QChar, stored);
    EngineContext engine;
    engine.setImaginaryUnit(given.unicode());
    QCOMPARE(QChar(QLatin1Char(engine.imaginaryUnit)), stored);
}

void TestComplexNumber::angleUnitLetter_data()
{
    QTest::addColumn<char>("given");
    QTest::addColumn<char>("stored");
    for (char c : {'d', 'g', 'r', 't', 'v'})
        QTest::addRow("%c", c) << c << c;
    QTest::newRow("q") << 'q' << 'r';
    // Case matters for the angle letter: D is not taken as d but falls back to r.
    QTest::newRow("D") << 'D' << 'r';
    QTest::newRow("nul") << '\0' << 'r';
}

void TestComplexNumber::angleUnitLetter()
{
    QFETCH(char, given);
    QFETCH(char, stored);
    EngineContext engine;
    // Starting from 'd' shows that an unknown letter really sets 'r': were it merely ignored, the
    // unit would still be 'd' and the fallback rows would fail.
    engine.setAngleUnit('d');
    engine.setAngleUnit(given);
    QCOMPARE(engine.angleUnit, stored);
}

void TestComplexNumber::formatMerge_data()
{
    QTest::addColumn<int>("leftForm");
    QTest::addColumn<int>("rightForm");
    QTest::addColumn<int>("mergedForm");
    QTest::newRow("left wins") << 5 << 2 << 5;
    QTest::newRow("unset left takes right") << 0 << 3 << 3;
    QTest::newRow("both unset") << 0 << 0 << 0;
}

void TestComplexNumber::formatMerge()
{
    QFETCH(int, leftForm);
    QFETCH(int, rightForm);
    QFETCH(int, mergedForm);
    // Left sets a mode but no precision, right sets both. The merge must keep the left mode and
    // take precision 5 from the right, filling gaps field by field.
    ComplexNumber::Format left(RealNumber::Format::Fixed());
    QCOMPARE(left.form, 0);
    left.form = leftForm;
    ComplexNumber::Format right(RealNumber::Format::Scientific() + RealNumber::Format::Precision(5));
    right.form = rightForm;
    const ComplexNumber::Format merged = left + right;
    QCOMPARE(merged.form, mergedForm);
    QCOMPARE(merged.mode, int(RealNumber::Format::ModeFixed));
    QCOMPARE(merged.precision, 5);
    // Pins the form numbers, which the tables of the complex text tests use as plain integers.
    QCOMPARE(ComplexNumber::Format::Cartesian().form, 1);
    QCOMPARE(ComplexNumber::Format::Exponential().form, 2);
    QCOMPARE(ComplexNumber::Format::Trigonometric().form, 3);
    QCOMPARE(ComplexNumber::Format::Cis().form, 4);
    QCOMPARE(ComplexNumber::Format::Phasor().form, 5);
    QCOMPARE(ComplexNumber::Format::Phasor().mode, 0);
}

// The .moc include that follows is needed because a Q_OBJECT class is defined in a source file;
// without it the class's meta-object code would be missing at link time.
QUARK_TEST_GUILESS_MAIN(TestComplexNumber)
#include "tst_complexnumber.moc"
