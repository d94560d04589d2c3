// Checked entry points of the decimal float library: argument checks, the
// special arguments they settle themselves, and the error code each failure
// reports.
#include "testhelper.h"

#include <QHash>

#include "dfloattestsupport.h"
#include "dfmath.h"

using namespace DfloatTest;

namespace {

// Expectations written as "ref" are looked up in the reference file under
// the function's name and the row's argument text.
const QByteArray kReference("ref");

using UnaryEntry = bool (*)(DecimalFloat *, int32_t);

// Maps the name used in the tables to the function to call. The same name labels the rows and is
// the key into the reference file, so it must be spelled as it is there. The table is built once,
// on first use. QHash::value gives a null pointer for a name missing here, and the tests call what
// they get, so a unary row needs an entry.
const QHash<QString, UnaryEntry> &unaryEntries()
{
    static const QHash<QString, UnaryEntry> entries{
        {QStringLiteral("exp"), dfmath_exp},         {QStringLiteral("ln"), dfmath_ln},
        {QStringLiteral("lg"), dfmath_lg},           {QStringLiteral("lb"), dfmath_lb},
        {QStringLiteral("sinh"), dfmath_sinh},       {QStringLiteral("cosh"), dfmath_cosh},
        {QStringLiteral("tanh"), dfmath_tanh},       {QStringLiteral("arsinh"), dfmath_arsinh},
        {QStringLiteral("arcosh"), dfmath_arcosh},   {QStringLiteral("artanh"), dfmath_artanh},
        {QStringLiteral("sin"), dfmath_sin},         {QStringLiteral("cos"), dfmath_cos},
        {QStringLiteral("tan"), dfmath_tan},         {QStringLiteral("arcsin"), dfmath_arcsin},
        {QStringLiteral("arccos"), dfmath_arccos},   {QStringLiteral("arctan"), dfmath_arctan},
        {QStringLiteral("erf"), dfmath_erf},         {QStringLiteral("erfc"), dfmath_erfc},
        {QStringLiteral("gamma"), dfmath_gamma},     {QStringLiteral("factorial"), dfmath_factorial},
        {QStringLiteral("lngamma"), dfmath_lngamma},
    };
    return entries;
}

// Columns shared by the tables that check a failure code or a value.
void addOutcomeColumns()
{
    // These columns are appended after the table's own, so a row has to end with code, expected
    // value and exact flag in this order; Qt Test matches row data to columns by position.
    QTest::addColumn<int>("code");          // expected code; 0 = success
    QTest::addColumn<QByteArray>("expected"); // empty: the value is not checked
    QTest::addColumn<bool>("exact");
}

// Exact expectations are written as plain integers or short decimals; the
// others must agree to at least 80 significant digits.
void checkOutcome(bool ok, DecimalFloat *result, int code, const QString &function,
                  const QByteArray &argument, QByteArray expected, bool exact)
{
    // Read first, so that the code is the one left by the tested call and not by the parsing or
    // comparing below. A failing QCOMPARE or QVERIFY leaves only this helper, not the test that
    // called it, so a test should call it as its last step.
    QCOMPARE(dfloat_get_error(), NumberError(code));
    QCOMPARE(ok, code == 0);
    if (code != 0) {
        QVERIFY(dfloat_is_nan(result));
        return;
    }
    // The marker is replaced by the stored value. A missing entry has to fail here: the empty text
    // would otherwise reach the next check and pass as a value that needs no checking.
    if (expected == kReference) {
        expected = referenceValue(function, argument);
        QVERIFY2(!expected.isEmpty(), "no reference value");
    }
    if (expected.isEmpty())
        return;
    // Expectations can also be names such as pi/2 or sqrt2, which are handed to Value as text like
    // the numbers. One that turns into NaN is useless as an expectation, and the next check stops
    // it before the comparison.
    Value want(expected);
    QVERIFY(!dfloat_is_nan(want));
    // Successful rows with a digit count ask for at least 83 digits, so 80 leaves three or more
    // for rounding. Zero has no significant digits to agree on, which is why rows that write 0 as
    // the expected value are marked exact.
    QVERIFY2(exact ? exactlyEqual(result, want) : agreeingDigits(result, want) >= 80,
             ("got " + show(result) + ", expected " + show(want)).constData());
}

} // namespace

// Runs the checked dfmath functions from tables: a row gives the arguments as text, the test
// builds Value objects from them, makes one call and compares return value, recorded error code
// and result. The unary functions, the integer power and the rising product write the result over
// their argument. The general power and the two-operand logic functions take a separate result,
// which the alias column can point at an operand. The error code is kept by the library between
// calls, so a row must not start with an old one.
class CheckedEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        dfconst_init();
        // Checked up front because unary_data builds rows from these lines: with an empty file it
        // would simply add none, and the missing rows would not show as failures.
        QVERIFY(!referenceLines().isEmpty());
    }
    // Qt Test calls this before every row. The code is read only to discard what earlier work may
    // have left, so that a test sees just its own error.
    void init() { dfloat_get_error(); }

    // Every unary entry point: a NaN argument records NumberErrorNanOperand
    // before the digit count is looked at; a digit count of 0 or 101 records
    // NumberErrorInvalidPrecision.
    void argumentCheck_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("code");
        QStringList names = unaryEntries().keys();
        names.sort();
        for (const QString &name : std::as_const(names)) {
            const QByteArray n = name.toLatin1();
            QTest::addRow("%s(NaN)", n.constData()) << name << QByteArray("NaN") << 83 << int(NumberErrorNanOperand);
            QTest::addRow("%s(NaN) @0", n.constData()) << name << QByteArray("NaN") << 0 << int(NumberErrorNanOperand);
            // 0.5 lies outside the domain of arcosh, yet its row expects the precision code as
            // well: the digit count is checked before the domain.
            QTest::addRow("%s @0", n.constData()) << name << QByteArray("0.5") << 0 << int(NumberErrorInvalidPrecision);
            QTest::addRow("%s @101", n.constData()) << name << QByteArray("0.5") << 101 << int(NumberErrorInvalidPrecision);
            QTest::addRow("%s @-1", n.constData()) << name << QByteArray("0.5") << -1 << int(NumberErrorInvalidPrecision);
        }
    }
    void argumentCheck()
    {
        QFETCH(QString, function);
        QFETCH(QByteArray, argument);
        QFETCH(int, digits);
        QFETCH(int, code);
        Value x(argument);
        QVERIFY(!unaryEntries().value(function)(x, digits));
        QVERIFY(dfloat_is_nan(x));
        QCOMPARE(dfloat_get_error(), NumberError(code));
    }

    // Domains, special arguments settled by the entry points, and the
    // codes of arguments whose result leaves the range.
    void unary_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QByteArray>("argument");
        addOutcomeColumns();

        // inverse trigonometric: |x| <= 1 accepted, beyond it 6
        QTest::newRow("arcsin(1)") << "arcsin" << QByteArray("1") << 0 << QByteArray("pi/2") << false;
        QTest::newRow("arcsin(-1)") << "arcsin" << QByteArray("-1") << 0 << QByteArray() << false;
        QTest::newRow("arccos(-1)") << "arccos" << QByteArray("-1") << 0 << QByteArray("pi") << false;
        QTest::newRow("arccos(1)") << "arccos" << QByteArray("1") << 0 << QByteArray("0") << true;
        QTest::newRow("arcsin(1.0000000001)")
            << "arcsin" << QByteArray("1.0000000001") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("arccos(-1.0000000001)")
            << "arccos" << QByteArray("-1.0000000001") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("arcsin(2)") << "arcsin" << QByteArray("2") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        // For large x, arctan(x) is about pi/2 - 1/x; the difference of 1e-300 is far below the 80
        // digits compared.
        QTest::newRow("arctan(1e300)") << "arctan" << QByteArray("1e300") << 0 << QByteArray("pi/2")
                                       << false;
        // inverse hyperbolic
        QTest::newRow("artanh(1)") << "artanh" << QByteArray("1") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        // Unlike arcsin and arccos, artanh has poles at 1 and -1, so the limits themselves are
        // refused. 0.9999 below is inside the domain and only has to succeed.
        QTest::newRow("artanh(-1)") << "artanh" << QByteArray("-1") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("artanh(3)") << "artanh" << QByteArray("3") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("artanh(0.9999)") << "artanh" << QByteArray("0.9999") << 0 << QByteArray()
                                        << false;
        QTest::newRow("artanh(0)") << "artanh" << QByteArray("0") << 0 << QByteArray("0") << true;
        QTest::newRow("arcosh(1)") << "arcosh" << QByteArray("1") << 0 << QByteArray("0") << true;
        QTest::newRow("arcosh(0.5)") << "arcosh" << QByteArray("0.5") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("arcosh(-3)") << "arcosh" << QByteArray("-3") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("arsinh(0)") << "arsinh" << QByteArray("0") << 0 << QByteArray("0") << true;
        // logarithms: x > 0; lg adds the decimal exponent exactly
        QTest::newRow("ln(0)") << "ln" << QByteArray("0") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("ln(-1)") << "ln" << QByteArray("-1") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("lg(-1)") << "lg" << QByteArray("-1") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("lg(0)") << "lg" << QByteArray("0") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("lb(0)") << "lb" << QByteArray("0") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("lb(-0.5)") << "lb" << QByteArray("-0.5") << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("ln(1)") << "ln" << QByteArray("1") << 0 << QByteArray("0") << true;
        // 1000 is 1 times 10^3: the factor 1 contributes a logarithm of 0 and the exponent alone
        // gives 3, without rounding. The row for 1e-300 does the same with a negative exponent.
        QTest::newRow("lg(1000)") << "lg" << QByteArray("1000") << 0 << QByteArray("3") << true;
        QTest::newRow("lg(1e-300)") << "lg" << QByteArray("1e-300") << 0 << QByteArray("-300")
                                    << true;
        QTest::newRow("lb(1)") << "lb" << QByteArray("1") << 0 << QByteArray("0") << true;
        // trigonometric: decimal exponent 77 or more, or a pole of tan, is 2
        QTest::newRow("sin(1e76)") << "sin" << QByteArray("1e76") << 0 << QByteArray() << false;
        // 1e76 has the decimal exponent 76 and still succeeds in the row above; one decade more is
        // refused. Each further decade of the argument costs another digit of pi in the reduction.
        QTest::newRow("sin(1e77)") << "sin" << QByteArray("1e77") << int(NumberErrorEvalUnstable) << QByteArray() << false;
        QTest::newRow("cos(-1e77)") << "cos" << QByteArray("-1e77") << int(NumberErrorEvalUnstable) << QByteArray() << false;
        QTest::newRow("tan(1e100)") << "tan" << QByteArray("1e100") << int(NumberErrorEvalUnstable) << QByteArray() << false;
        // No decimal number equals pi/2 exactly, so the tangent of the stored argument would be
        // finite but huge; the row wants it reported as unstable instead.
        QTest::newRow("tan(pi/2)") << "tan" << QByteArray("pi/2") << int(NumberErrorEvalUnstable) << QByteArray() << false;
        QTest::newRow("sin(0)") << "sin" << QByteArray("0") << 0 << QByteArray("0") << true;
        QTest::newRow("cos(0)") << "cos" << QByteArray("0") << 0 << QByteArray("1") << true;
        // exponential and hyperbolic functions beyond the range
        QTest::newRow("exp(0)") << "exp" << QByteArray("0") << 0 << QByteArray("1") << true;
        QTest::newRow("exp(1e15)") << "exp" << QByteArray("1e15") << int(NumberErrorOverflow) << QByteArray() << false;
        QTest::newRow("exp(-1e15)") << "exp" << QByteArray("-1e15") << int(NumberErrorUnderflow) << QByteArray() << false;
        // e^(2e9) is about 10^(8.7e8), already too large for the number range, although 2e9 itself
        // still fits into a signed 32-bit integer. 1e15 above does not fit, and both must end in
        // the same code.
        QTest::newRow("exp(2e9)") << "exp" << QByteArray("2e9") << int(NumberErrorOverflow) << QByteArray() << false;
        QTest::newRow("exp(-2e9)") << "exp" << QByteArray("-2e9") << int(NumberErrorUnderflow) << QByteArray() << false;
        QTest::newRow("sinh(2e9)") << "sinh" << QByteArray("2e9") << int(NumberErrorOverflow) << QByteArray() << false;
        // The code follows the magnitude of the result: sinh(-2e9) is a huge negative number and
        // overflows, while exp(-2e9) is a tiny one and underflows. cosh is even, so it overflows
        // on both sides.
        QTest::newRow("sinh(-2e9)") << "sinh" << QByteArray("-2e9") << int(NumberErrorOverflow) << QByteArray() << false;
        QTest::newRow("cosh(-2e9)") << "cosh" << QByteArray("-2e9") << int(NumberErrorOverflow) << QByteArray() << false;
        // far beyond the range the working digit count must not exceed the core's limit
        QTest::newRow("cosh(1e100)") << "cosh" << QByteArray("1e100") << int(NumberErrorOverflow) << QByteArray() << false;
        QTest::newRow("cosh(0)") << "cosh" << QByteArray("0") << 0 << QByteArray("1") << true;
        // cosh - 1 just above the negligible limit is formed with at least one digit
        QTest::newRow("cosh(1e-42)") << "cosh" << QByteArray("1e-42") << 0 << QByteArray("1")
                                     << true;
        // cosh(x) - 1 is about x^2/2, which is 5e-83 here and 5e-85 for 1e-42. The last of 83
        // digits of a number starting with 1 stands for 1e-82, so neither reaches it and both rows
        // want exactly 1.
        QTest::newRow("cosh(1e-41)") << "cosh" << QByteArray("1e-41") << 0 << QByteArray("1")
                                     << true;
        QTest::newRow("cosh(1e-300)") << "cosh" << QByteArray("1e-300") << 0 << QByteArray("1")
                                      << true;
        // tanh(200) differs from 1 by about 2e^-400, less than 1e-173, so at 83 digits the result
        // is exactly -1.
        QTest::newRow("tanh(-200)") << "tanh" << QByteArray("-200") << 0 << QByteArray("-1")
                                    << true;
        QTest::newRow("tanh(0)") << "tanh" << QByteArray("0") << 0 << QByteArray("0") << true;
        // gamma family: poles, half-integers, factorial through x + 1
        QTest::newRow("gamma(0)") << "gamma" << QByteArray("0") << int(NumberErrorZeroDivide) << QByteArray() << false;
        QTest::newRow("gamma(-3)") << "gamma" << QByteArray("-3") << int(NumberErrorZeroDivide) << QByteArray() << false;
        // x! is gamma(x + 1), so -1 lands on the pole of gamma at 0 and reports the same code as
        // gamma(0).
        QTest::newRow("factorial(-1)") << "factorial" << QByteArray("-1") << int(NumberErrorZeroDivide) << QByteArray()
                                       << false;
        QTest::newRow("lngamma(-3)") << "lngamma" << QByteArray("-3") << int(NumberErrorZeroDivide) << QByteArray() << false;
        QTest::newRow("factorial(2.5)") << "factorial" << QByteArray("2.5") << 0 << kReference
                                        << false;
        QTest::newRow("gamma(-2.5)") << "gamma" << QByteArray("-2.5") << 0 << kReference << false;
        // What the entry points do around the elementary algorithms (the
        // exponent split of lg, the division of lb, the working digits of
        // cosh - 1, the sign of tanh, the x - 1 of arcosh, a reduction by pi
        // of 1e76), against the reference file. The error function and the
        // gamma family have their own test.
        static const QStringList special{QStringLiteral("erf"), QStringLiteral("erfc"),
                                         QStringLiteral("gamma"), QStringLiteral("lngamma"),
                                         QStringLiteral("factorial")};
        const QList<ReferenceLine> lines = referenceLines();
        for (const ReferenceLine &line : lines) {
            // The first condition drops lines of functions that are not unary, such as raise,
            // whose keys have the form x,y; the second drops the functions named in special. The
            // argument text is taken over unchanged, since checkOutcome uses it again to look the
            // value up.
            if (unaryEntries().contains(line.function) && !special.contains(line.function))
                QTest::addRow("%s(%s) reference", qPrintable(line.function), line.argument.constData())
                    << line.function << line.argument << 0 << kReference << false;
        }
    }
    void unary()
    {
        QFETCH(QString, function);
        QFETCH(QByteArray, argument);
        QFETCH(int, code);
        QFETCH(QByteArray, expected);
        QFETCH(bool, exact);
        Value x(argument);
        const bool ok = unaryEntries().value(function)(x, 83);
        checkOutcome(ok, x, code, function, argument, expected, exact);
    }

    // The power x^y. A base of 0 and negative bases are settled before the
    // algorithm; a result beyond the range is an overflow when it would be
    // above 1 in magnitude and an underflow when below, whatever the signs.
    void raise_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("y");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("alias"); // result is 0 a value of its own, 1 x, 2 y
        addOutcomeColumns();

        // For a base of 0 the exponent decides: 0 is outside the domain, a negative one means a
        // division by 0, and a positive one gives 0 whether it is whole or not.
        QTest::newRow("0^0") << QByteArray("0") << QByteArray("0") << 83 << 0 << int(NumberErrorOutOfDomain) << QByteArray()
                             << false;
        QTest::newRow("0^-2") << QByteArray("0") << QByteArray("-2") << 83 << 0 << int(NumberErrorZeroDivide) << QByteArray()
                              << false;
        QTest::newRow("0^3") << QByteArray("0") << QByteArray("3") << 83 << 0 << 0 << QByteArray("0")
                             << true;
        QTest::newRow("0^0.5") << QByteArray("0") << QByteArray("0.5") << 83 << 0 << 0
                               << QByteArray("0") << true;
        // The exponent is a decimal near one third and not an integer, so the power of a negative
        // base has no real value; the cube root -2 is not expected.
        QTest::newRow("(-8)^(1/3)") << QByteArray("-8") << QByteArray("0.3333333333333333") << 83
                                    << 0 << int(NumberErrorOutOfDomain) << QByteArray() << false;
        // With an integer exponent the sign follows its parity: 3 is odd and keeps the minus, 4 is
        // even and drops it, and -1 is odd, giving -0.5.
        QTest::newRow("(-2)^3") << QByteArray("-2") << QByteArray("3") << 83 << 0 << 0
                                << QByteArray("-8") << true;
        QTest::newRow("(-2)^4") << QByteArray("-2") << QByteArray("4") << 83 << 0 << 0
                                << QByteArray("16") << true;
        QTest::newRow("(-2)^-1") << QByteArray("-2") << QByteArray("-1") << 83 << 0 << 0
                                 << QByteArray("-0.5") << true;
        // Here and in the other rows marked into x or into y the result shares its object with an
        // operand, so the operands must have been used or copied before the result is stored.
        QTest::newRow("2^10 into x") << QByteArray("2") << QByteArray("10") << 83 << 1 << 0
                                     << QByteArray("1024") << true;
        QTest::newRow("(-3)^3 into y") << QByteArray("-3") << QByteArray("3") << 83 << 2 << 0
                                       << QByteArray("-27") << true;
        QTest::newRow("2^0.5") << QByteArray("2") << QByteArray("0.5") << 83 << 0 << 0
                               << QByteArray("sqrt2") << false;
        QTest::newRow("2^0.5 into x") << QByteArray("2") << QByteArray("0.5") << 83 << 1 << 0
                                      << QByteArray("sqrt2") << false;
        QTest::newRow("3^0.5") << QByteArray("3") << QByteArray("0.5") << 83 << 0 << 0 << kReference
                               << false;
        QTest::newRow("(-1.5)^-3") << QByteArray("-1.5") << QByteArray("-3") << 83 << 0 << 0
                                   << kReference << false;
        QTest::newRow("0.5^-3.5 into y") << QByteArray("0.5") << QByteArray("-3.5") << 83 << 2 << 0
                                         << kReference << false;
        QTest::newRow("10^-0.25") << QByteArray("10") << QByteArray("-0.25") << 83 << 0 << 0
                                  << kReference << false;
        // out of range: decided by |result| < 1
        QTest::newRow("2^(1e20) overflows") << QByteArray("2") << QByteArray("1e20") << 83 << 0
                                            << int(NumberErrorOverflow) << QByteArray() << false;
        // A base below 1 turns the direction round: 0.5^(1e20) shrinks and 0.5^(-1e20) grows, so
        // the sign of the exponent alone cannot decide the code.
        QTest::newRow("0.5^(1e20) underflows") << QByteArray("0.5") << QByteArray("1e20") << 83
                                               << 0 << int(NumberErrorUnderflow) << QByteArray() << false;
        QTest::newRow("2^(-1e20) underflows") << QByteArray("2") << QByteArray("-1e20") << 83 << 0
                                              << int(NumberErrorUnderflow) << QByteArray() << false;
        QTest::newRow("0.5^(-1e20) overflows") << QByteArray("0.5") << QByteArray("-1e20") << 83
                                               << 0 << int(NumberErrorOverflow) << QByteArray() << false;
        QTest::newRow("(-2)^(1e20) overflows") << QByteArray("-2") << QByteArray("1e20") << 83
                                               << 0 << int(NumberErrorOverflow) << QByteArray() << false;
        QTest::newRow("(-0.5)^(-1e20) overflows") << QByteArray("-0.5") << QByteArray("-1e20")
                                                  << 83 << 0 << int(NumberErrorOverflow) << QByteArray() << false;
        // 5^(-1e9) is about 10^(-7e8). 0.2 is 1/5, so 0.2^(1e9) in the next row is the same
        // number, reached through a base below 1 and a positive exponent.
        QTest::newRow("5^(-1e9) underflows") << QByteArray("5") << QByteArray("-1e9") << 83 << 0
                                             << int(NumberErrorUnderflow) << QByteArray() << false;
        QTest::newRow("0.2^(1e9) underflows") << QByteArray("0.2") << QByteArray("1e9") << 83 << 0
                                              << int(NumberErrorUnderflow) << QByteArray() << false;
        // The exponent is whole but does not fit into a signed 32-bit integer. 3^(2.5e9) is about
        // 10^(1.2e9) and must still be reported as an overflow, its reciprocal below as an
        // underflow.
        QTest::newRow("3^(2.5e9) overflows") << QByteArray("3") << QByteArray("2.5e9") << 83 << 0
                                             << int(NumberErrorOverflow) << QByteArray() << false;
        QTest::newRow("3^(-2.5e9) underflows") << QByteArray("3") << QByteArray("-2.5e9") << 83
                                               << 0 << int(NumberErrorUnderflow) << QByteArray() << false;
        // argument checks: NaN before the digit count
        QTest::newRow("NaN^2") << QByteArray("NaN") << QByteArray("2") << 83 << 0 << int(NumberErrorNanOperand)
                               << QByteArray() << false;
        QTest::newRow("2^NaN") << QByteArray("2") << QByteArray("NaN") << 83 << 0 << int(NumberErrorNanOperand)
                               << QByteArray() << false;
        QTest::newRow("NaN^2 @0") << QByteArray("NaN") << QByteArray("2") << 0 << 0 << int(NumberErrorNanOperand)
                                  << QByteArray() << false;
        QTest::newRow("2^2 @0") << QByteArray("2") << QByteArray("2") << 0 << 0 << int(NumberErrorInvalidPrecision)
                                << QByteArray() << false;
        QTest::newRow("2^2 @101") << QByteArray("2") << QByteArray("2") << 101 << 0 << int(NumberErrorInvalidPrecision)
                                  << QByteArray() << false;
        // A base of 0 with a negative exponent would be a division by 0, but the digit count is
        // judged first. Together with the rows above, the order is NaN, digit count, then the
        // special bases.
        QTest::newRow("0^-1 @101") << QByteArray("0") << QByteArray("-1") << 101 << 0 << int(NumberErrorInvalidPrecision)
                                   << QByteArray() << false;
    }
    void raise()
    {
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, y);
        QFETCH(int, digits);
        QFETCH(int, alias);
        QFETCH(int, code);
        QFETCH(QByteArray, expected);
        QFETCH(bool, exact);
        Value base(x);
        Value exponent(y);
        Value own;
        // All three choices are Value objects of the same type, so the conditional selects one of
        // the existing objects and the pointer stays valid. With a different type among them a
        // temporary could be created, and result would dangle.
        DecimalFloat *result = alias == 1 ? base : alias == 2 ? exponent : own;
        const bool ok = dfmath_raise(result, base, exponent, digits);
        // The key of a two-argument function joins the argument texts as written in the row, for
        // example 3,0.5, so a row that uses the reference file must spell them as the file does.
        checkOutcome(ok, result, code, QStringLiteral("raise"), x + ',' + y, expected, exact);
    }

    // The integer power x^n. Its digit count may reach the maximum digit
    // count; the code of a result beyond the range follows |result| < 1.
    void raisei_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("digits");
        addOutcomeColumns();

        QTest::newRow("0^0") << QByteArray("0") << 0 << 83 << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("0^-1") << QByteArray("0") << -1 << 83 << int(NumberErrorZeroDivide) << QByteArray() << false;
        QTest::newRow("0^5") << QByteArray("0") << 5 << 83 << 0 << QByteArray("0") << true;
        QTest::newRow("7^0") << QByteArray("7") << 0 << 83 << 0 << QByteArray("1") << true;
        QTest::newRow("2^10") << QByteArray("2") << 10 << 83 << 0 << QByteArray("1024") << true;
        QTest::newRow("10^5") << QByteArray("10") << 5 << 83 << 0 << QByteArray("100000") << true;
        QTest::newRow("(-10)^3") << QByteArray("-10") << 3 << 83 << 0 << QByteArray("-1000")
                                 << true;
        QTest::newRow("(-0.1)^3") << QByteArray("-0.1") << 3 << 83 << 0 << QByteArray("-0.001")
                                  << true;
        QTest::newRow("2^-3") << QByteArray("2") << -3 << 83 << 0 << QByteArray("0.125") << true;
        // 2^100 has 31 digits, which fit into the 250 asked for, so the comparison can be exact.
        // 250 is accepted here, while 251 is refused further down.
        QTest::newRow("2^100 @250") << QByteArray("2") << 100 << 250 << 0
                                    << QByteArray("1267650600228229401496703205376") << true;
        // the working digits: 14 more than asked for, up to the maximum
        QTest::newRow("1.5^300") << QByteArray("1.5") << 300 << 83 << 0 << kReference << false;
        // 1.5^300 has 53 digits before the point and 300 after it, more than 250, so even this
        // result is rounded and compared to 80 digits. With 250 asked for, the maximum leaves no
        // room for extra working digits.
        QTest::newRow("1.5^300 @250") << QByteArray("1.5") << 300 << 250 << 0 << kReference
                                      << false;
        // The result is close to e^-0.1, about 0.905: an ordinary number, but reached through an
        // exponent of a million, which gives rounding errors room to add up.
        QTest::newRow("1.0000001^-1000000") << QByteArray("1.0000001") << -1000000 << 83 << 0
                                            << kReference << false;
        // 3^200 is an integer of 96 digits, so it fits and must match the reference value exactly.
        QTest::newRow("3^200 @250") << QByteArray("3") << 200 << 250 << 0 << kReference << true;
        QTest::newRow("0.5^2e9 underflows") << QByteArray("0.5") << 2000000000 << 83 << int(NumberErrorUnderflow)
                                            << QByteArray() << false;
        // 20^(2e9) is about 10^(2.6e9), so even the decimal exponent exceeds a signed 32-bit
        // integer; the row must still end as an overflow and not wrap round to another exponent.
        QTest::newRow("20^2e9 overflows") << QByteArray("20") << 2000000000 << 83 << int(NumberErrorOverflow)
                                          << QByteArray() << false;
        QTest::newRow("0.5^-2e9 overflows") << QByteArray("0.5") << -2000000000 << 83 << int(NumberErrorOverflow)
                                            << QByteArray() << false;
        QTest::newRow("20^-2e9 underflows") << QByteArray("20") << -2000000000 << 83 << int(NumberErrorUnderflow)
                                            << QByteArray() << false;
        QTest::newRow("(-3)^-2e9 underflows") << QByteArray("-3") << -2000000000 << 83 << int(NumberErrorUnderflow)
                                              << QByteArray() << false;
        // This power is exactly 10^600000000, and 1e-300^2000000 below is 10^-600000000, so the
        // two rows lie at mirrored places beyond the two ends of the range.
        QTest::newRow("0.1^-600000000 overflows") << QByteArray("0.1") << -600000000 << 83 << int(NumberErrorOverflow)
                                                  << QByteArray() << false;
        QTest::newRow("1e-300^2000000 underflows") << QByteArray("1e-300") << 2000000 << 83 << int(NumberErrorUnderflow)
                                                   << QByteArray() << false;
        // the digit count is checked first, against the maximum digit count
        QTest::newRow("@251") << QByteArray("2") << 3 << 251 << int(NumberErrorInvalidPrecision) << QByteArray() << false;
        QTest::newRow("@0") << QByteArray("2") << 3 << 0 << int(NumberErrorInvalidPrecision) << QByteArray() << false;
        // The order differs from dfmath_raise and the unary functions: here the digit count is
        // judged before NaN, so NaN with 251 digits gives the precision code, and NaN is reported
        // only once the count is valid.
        QTest::newRow("NaN @251") << QByteArray("NaN") << 3 << 251 << int(NumberErrorInvalidPrecision) << QByteArray() << false;
        QTest::newRow("NaN @83") << QByteArray("NaN") << 3 << 83 << int(NumberErrorNanOperand) << QByteArray() << false;
    }
    void raisei()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, n);
        QFETCH(int, digits);
        QFETCH(int, code);
        QFETCH(QByteArray, expected);
        QFETCH(bool, exact);
        Value value(x);
        const bool ok = dfmath_raisei(value, n, digits);
        // value holds the result by now, so the key is built from the row's x and the decimal text
        // of n, for example 1.5,300.
        checkOutcome(ok, value, code, QStringLiteral("raisei"), x + ',' + QByteArray::number(n),
                     expected, exact);
    }

    // The rising product's own checks: x as every function argument, n must
    // not be NaN.
    void pochhammerArguments_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("n");
        QTest::addColumn<int>("digits");
        addOutcomeColumns();
        QTest::newRow("n NaN") << QByteArray("2") << QByteArray("NaN") << 83 << int(NumberErrorNanOperand) << QByteArray()
                               << false;
        QTest::newRow("x NaN") << QByteArray("NaN") << QByteArray("2") << 83 << int(NumberErrorNanOperand) << QByteArray()
                               << false;
        QTest::newRow("@0") << QByteArray("2") << QByteArray("2") << 0 << int(NumberErrorInvalidPrecision) << QByteArray()
                            << false;
        // Four factors rising from 3: 3 * 4 * 5 * 6 = 360.
        QTest::newRow("(3, 4)") << QByteArray("3") << QByteArray("4") << 83 << 0
                                << QByteArray("360") << true;
        // With a negative count the product moves into the denominator and steps down from 3: 1 /
        // (2 * 1 * 0), hence the division by 0.
        QTest::newRow("(3, -3) pole") << QByteArray("3") << QByteArray("-3") << 83 << int(NumberErrorZeroDivide)
                                      << QByteArray() << false;
    }
    void pochhammerArguments()
    {
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, n);
        QFETCH(int, digits);
        QFETCH(int, code);
        QFETCH(QByteArray, expected);
        QFETCH(bool, exact);
        Value value(x);
        Value count(n);
        const bool ok = dfmath_pochhammer(value, count, digits);
        checkOutcome(ok, value, code, QStringLiteral("pochhammer"), x + ',' + n, expected, exact);
    }

    // Bitwise operations and shifts on 256-bit two's complement integers.
    void logic_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("y"); // second operand or shift count
        QTest::addColumn<int>("alias");    // result is 0 a value of its own, 1 x
        addOutcomeColumns();

        // In binary 12 is 1100 and 10 is 1010: and gives 1000 = 8, or gives 1110 = 14, xor gives
        // 0110 = 6.
        QTest::newRow("12 and 10") << "and" << QByteArray("12") << QByteArray("10") << 0 << 0
                                   << QByteArray("8") << true;
        QTest::newRow("12 or 10") << "or" << QByteArray("12") << QByteArray("10") << 0 << 0
                                  << QByteArray("14") << true;
        QTest::newRow("12 xor 10") << "xor" << QByteArray("12") << QByteArray("10") << 1 << 0
                                   << QByteArray("6") << true;
        QTest::newRow("-1 and 255") << "and" << QByteArray("-1") << QByteArray("255") << 0 << 0
                                    << QByteArray("255") << true;
        // 5.75 becomes 5 before the operation, and 0101 and 0111 give 0101 = 5.
        QTest::newRow("5.75 and 7 cuts the fraction")
            << "and" << QByteArray("5.75") << QByteArray("7") << 0 << 0 << QByteArray("5") << true;
        // In two's complement, not x equals -x - 1: 5 becomes -6, and -1 becomes 0.
        QTest::newRow("not 5") << "not" << QByteArray("5") << QByteArray() << 1 << 0
                               << QByteArray("-6") << true;
        QTest::newRow("not -1") << "not" << QByteArray("-1") << QByteArray() << 1 << 0
                                << QByteArray("0") << true;
        QTest::newRow("NaN and 1") << "and" << QByteArray("NaN") << QByteArray("1") << 0 << int(NumberErrorNanOperand)
                                   << QByteArray() << false;
        QTest::newRow("1 or NaN") << "or" << QByteArray("1") << QByteArray("NaN") << 0 << int(NumberErrorNanOperand)
                                  << QByteArray() << false;
        QTest::newRow("1e100 xor 1") << "xor" << QByteArray("1e100") << QByteArray("1") << 0 << int(NumberErrorOutOfLogicRange)
                                     << QByteArray() << false;
        // 2^256 is about 1.16e77, so 2e77 is just past what 256 bits can hold, while 1e100 is far
        // past it.
        QTest::newRow("1 and 2e77") << "and" << QByteArray("1") << QByteArray("2e77") << 0 << int(NumberErrorOutOfLogicRange)
                                    << QByteArray() << false;
        // The operands are judged from left to right: the range error of x is reported although y
        // is NaN.
        QTest::newRow("x first: 2e77 and NaN") << "and" << QByteArray("2e77") << QByteArray("NaN")
                                               << 0 << int(NumberErrorOutOfLogicRange) << QByteArray() << false;
        QTest::newRow("not NaN") << "not" << QByteArray("NaN") << QByteArray() << 1 << int(NumberErrorNanOperand)
                                 << QByteArray() << false;
        QTest::newRow("not 1e100") << "not" << QByteArray("1e100") << QByteArray() << 1 << int(NumberErrorOutOfLogicRange)
                                   << QByteArray() << false;
        // shifts
        QTest::newRow("1 shl 3") << "shl" << QByteArray("1") << QByteArray("3") << 0 << 0
                                 << QByteArray("8") << true;
        QTest::newRow("-8 shr 1") << "shr" << QByteArray("-8") << QByteArray("1") << 1 << 0
                                  << QByteArray("-4") << true;
        // A negative count reverses the direction: 8 shl -2 is 8 shr 2, which is 2.
        QTest::newRow("8 shl -2") << "shl" << QByteArray("8") << QByteArray("-2") << 0 << 0
                                  << QByteArray("2") << true;
        QTest::newRow("1 shr -3") << "shr" << QByteArray("1") << QByteArray("-3") << 0 << 0
                                  << QByteArray("8") << true;
        // A count of 0 gives x back with its fraction, which the and row above cuts off. The range
        // is still checked, as the last row shows with 2e77 shl 0.
        QTest::newRow("5.5 shl 0 copies") << "shl" << QByteArray("5.5") << QByteArray("0") << 0
                                          << 0 << QByteArray("5.5") << true;
        // Counts far beyond the width are valid. A left shift pushes out all the bits and gives 0;
        // a right shift leaves only copies of the sign, -1 for -5 and 0 for 5.
        QTest::newRow("1 shl 1e12 clears") << "shl" << QByteArray("1") << QByteArray("1e12") << 0
                                           << 0 << QByteArray("0") << true;
        QTest::newRow("-5 shr 1e12 fills") << "shr" << QByteArray("-5") << QByteArray("1e12") << 0
                                           << 0 << QByteArray("-1") << true;
        QTest::newRow("5 shr 1e12") << "shr" << QByteArray("5") << QByteArray("1e12") << 0 << 0
                                    << QByteArray("0") << true;
        // The negative count makes this a left shift, so the result is 0 and not -1.
        QTest::newRow("-5 shr -1e12 clears") << "shr" << QByteArray("-5") << QByteArray("-1e12")
                                             << 0 << 0 << QByteArray("0") << true;
        QTest::newRow("1 shl 256") << "shl" << QByteArray("1") << QByteArray("256") << 0 << 0
                                   << QByteArray("0") << true;
        QTest::newRow("shift by 2.5") << "shl" << QByteArray("1") << QByteArray("2.5") << 0 << int(NumberErrorOutOfDomain)
                                      << QByteArray() << false;
        // Here the second operand is judged first, the reverse of the and row above: the
        // fractional count is reported although x is NaN.
        QTest::newRow("count first: NaN shl 2.5") << "shl" << QByteArray("NaN") << QByteArray("2.5")
                                                  << 0 << int(NumberErrorOutOfDomain) << QByteArray() << false;
        QTest::newRow("shift by NaN") << "shr" << QByteArray("1") << QByteArray("NaN") << 0 << int(NumberErrorNanOperand)
                                      << QByteArray() << false;
        QTest::newRow("NaN shr 1") << "shr" << QByteArray("NaN") << QByteArray("1") << 0 << int(NumberErrorNanOperand)
                                   << QByteArray() << false;
        QTest::newRow("2e77 shl 1") << "shl" << QByteArray("2e77") << QByteArray("1") << 0 << int(NumberErrorOutOfLogicRange)
                                    << QByteArray() << false;
        QTest::newRow("2e77 shl 0") << "shl" << QByteArray("2e77") << QByteArray("0") << 0 << int(NumberErrorOutOfLogicRange)
                                    << QByteArray() << false;
    }
    void logic()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, y);
        QFETCH(int, alias);
        QFETCH(int, code);
        QFETCH(QByteArray, expected);
        QFETCH(bool, exact);
        Value first(x);
        Value second(y);
        Value own;
        DecimalFloat *result = alias == 1 ? first : own;
        // Stays false for an op that matches no branch, so such a row fails if it expects success
        // instead of passing unnoticed.
        bool ok = false;
        if (op == QLatin1String("and"))
            ok = dfmath_and(result, first, second);
        else if (op == QLatin1String("or"))
            ok = dfmath_or(result, first, second);
        else if (op == QLatin1String("xor"))
            ok = dfmath_xor(result, first, second);
        else if (op == QLatin1String("not"))
            ok = dfmath_not(first);
        else if (op == QLatin1String("shl"))
            ok = dfmath_shl(result, first, second);
        else if (op == QLatin1String("shr"))
            ok = dfmath_shr(result, first, second);
        // dfmath_not writes over its argument, so its result is in first whatever alias says. No
        // row of this table uses the reference file, so the key built here is not looked up.
        checkOutcome(ok, op == QLatin1String("not") ? first : result, code, op, x + ',' + y,
                     expected, exact);
    }
};

QUARK_TEST_GUILESS_MAIN(CheckedEntryTest)
#include "tst_checkedentry.moc"
