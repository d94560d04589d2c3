/*
 * Runs the dfelem functions on decimal arguments and judges the outcome by relative difference, by
 * exact equality, or by sign, exponent and success flag. Data rows name a function as text;
 * runElementary turns that name into the right call, including the preparation the call expects,
 * and overwrites the argument with the result. Further tests reach past it to the argument
 * reduction, the logarithm factor table, the integer powers and the two tanh forms. The pending
 * error and the digit limit outlive a single call, so the tests that touch them clear or restore
 * them.
 */
#include "testhelper.h"

#include <cstdint>
#include <functional>

#include "dfconst.h"
#include "dfelem.h"
#include "dfloat.h"
#include "dfloattestsupport.h"
#include "dfutil.h"

using namespace DfloatTest;

namespace {

// Number of leading significant digits two values share, as the exponent of
// their relative difference: true when |a - b| < |b| 10^-digits.
bool agrees(const DecimalFloat *a, const DecimalFloat *b, int digits, QByteArray *why)
{
    // A NaN is reported by itself, so a function that lost its value can be told apart from a
    // comparison that could not be carried out.
    if (dfloat_is_nan(a)) {
        *why = "result is NaN";
        return false;
    }
    Value diff;
    Value rel;
    bool ok;
    {
        // The object lives just for this block, so whatever it changes covers the subtraction and
        // the division and has ended before show() formats the numbers.
        const AllDigits lifted;
        // Ten digits of the difference and five of the quotient are plenty, since only the
        // magnitude of the quotient matters. The expected value b is the divisor and so must not
        // be zero; exactResults handles expected zeros by direct comparison.
        ok = dfloat_sub(diff, a, b, 10) && dfloat_div(rel, diff, b, 5);
    }
    if (!ok) {
        *why = "comparison failed";
        return false;
    }
    // The exponent is that of the leading digit, so the test is strict at the power of ten. With
    // digits = 81, a relative difference of 9.9e-82 has exponent -82 and passes, while 1e-81 has
    // exponent -81 and fails. An exact match gives zero and is accepted before the exponent is
    // looked at.
    if (dfloat_is_zero(rel) || dfloat_exponent(rel) < -digits)
        return true;
    *why = "got " + show(a) + "\nwant " + show(b) + "\nrelative difference " + show(rel);
    return false;
}

// Maps a function name from a data row to its dfelem call at precision p. The result replaces x,
// and the return value is the success flag of the chain of calls. y is read just by "power" and
// "raisei"; callers of the other functions may pass a Value that was never set.
bool runElementary(const QByteArray &func, DecimalFloat *x, const DecimalFloat *y, int p)
{
    if (func == "exp")
        return dfelem_exp(x, p);
    if (func == "ln")
        return dfelem_ln(x, p);
    if (func == "ln1p")
        return dfelem_ln1p(x, p);
    if (func == "sinh")
        return dfelem_sinh(x, p);
    if (func == "coshm1")
        return dfelem_coshm1(x, p);
    if (func == "tanh") {
        // Below 0.5 the small form takes the sign along; above, the caller
        // hands over |x| and puts the sign back.
        if (dfutil_compare_abs(x, &dfconst_half) < 0)
            return dfelem_tanh_small(x, p);
        // The sign has to be saved before dfloat_abs removes it, and it is put back only on
        // success, so a failed result is left as the function set it. For -200 the call sees 200,
        // returns 1, and the negation makes it -1.
        const int sign = dfloat_sign(x);
        dfloat_abs(x);
        const bool ok = dfelem_tanh_large(x, p);
        if (ok && sign < 0)
            dfloat_negate(x);
        return ok;
    }
    if (func == "arsinh")
        return dfelem_arsinh(x, p);
    // dfelem_arcosh takes x - 1, not x. The subtraction is exact so that an argument close to 1
    // loses no digits before the call; for x = 1 the function receives 0.
    if (func == "arcosh")
        return dfloat_sub(x, x, &dfconst_one, DFLOAT_EXACT) && dfelem_arcosh(x, p);
    if (func == "artanh")
        return dfelem_artanh(x, p);
    // The sine, cosine and tangent calls work on the remainder left by dfelem_reduce_pi, so the
    // reduction must come first. If it refuses the argument, && skips the function and the refusal
    // is what the caller sees.
    if (func == "sin")
        return dfelem_reduce_pi(x, p) && dfelem_sin(x, p);
    if (func == "cos")
        return dfelem_reduce_pi(x, p) && dfelem_cos(x, p);
    if (func == "tan")
        return dfelem_reduce_pi(x, p) && dfelem_tan(x, p);
    if (func == "arcsin")
        return dfelem_arcsin(x, p);
    if (func == "arccos")
        return dfelem_arccos(x, p);
    if (func == "arctan")
        return dfelem_arctan(x, p);
    if (func == "arctan_fixed")
        return dfelem_arctan_fixed(x, p);
    if (func == "ln_fixed")
        return dfelem_ln_fixed(x, p);
    if (func == "sin_fixed")
        return dfelem_reduce_pi(x, p) && dfelem_sin_fixed(x, p);
    if (func == "cos_fixed")
        return dfelem_reduce_pi(x, p) && dfelem_cos_fixed(x, p);
    if (func == "tan_fixed")
        return dfelem_reduce_pi(x, p) && dfelem_tan_fixed(x, p);
    // No reduction by pi here: the argument counts multiples of pi, so 1.5 stands for sin(1.5 pi)
    // = -1. Reducing it by pi first would change its meaning.
    if (func == "sinpi")
        return dfelem_sin_pi(x, p);
    if (func == "power")
        return dfelem_power(x, y, p);
    // The exponent arrives as a decimal number and is converted to int, so rows for "raisei" need
    // a whole number that fits.
    if (func == "raisei")
        return dfelem_raisei(x, dfutil_to_int(y), p);
    // qFatal ends the program, so a misspelt name in a row cannot pass for a refused argument in
    // the refusals test. The return after it just completes the function for the compiler.
    qFatal("unknown function %s", func.constData());
    return false;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// fill its rows. A failing QVERIFY or QCOMPARE returns from the slot at once, so any shared state
// has to be put back before the checks that could fail.
class ElementaryTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the stored constants are set up before a test or a data
    // function uses them.
    void initTestCase() { dfconst_init(); }

    // Every reduction branch against values computed independently with
    // mpmath (tools/gen_elem_reference.py) from the same decimal arguments.
    void referenceValues_data()
    {
        QTest::addColumn<QByteArray>("func");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QByteArray>("arg");
        QTest::addColumn<QByteArray>("arg2");
        QTest::addColumn<QByteArray>("expected");
        // The agreement asked for is kept apart from the working precision, so a row can demand
        // fewer digits where the function cannot deliver them all.
        QTest::addColumn<int>("digits");

        const ReferenceData::File file(QStringLiteral("elem_reference.txt"), ' ');
        QVERIFY2(file.isOpen(), "reference file missing");
        int rows = 0;
        for (const ReferenceData::Row &row : file.rows()) {
            const QList<QByteArray> &f = row.fields;
            // Guards the indexing below: a row must hold function, precision, argument, second
            // argument or "-", expected value and digits, in this order.
            QCOMPARE(f.size(), 6);
            // Builds a readable tag: a power row with arguments 2 and 3 at 83 digits becomes
            // "power(2; 3) @83", and a "-" in the second place is left out.
            const QByteArray name = f[0] + "(" + f[2] + (f[3] == "-" ? "" : "; " + f[3]) + ") @"
                                    + f[1];
            QTest::newRow(name.constData()) << f[0] << f[1].toInt() << f[2] << f[3] << f[4]
                                            << f[5].toInt();
            ++rows;
        }
        // A file that opens but yields few or no rows would otherwise let the test pass having
        // checked almost nothing.
        QVERIFY(rows > 100);
    }
    void referenceValues()
    {
        QFETCH(QByteArray, func);
        QFETCH(int, precision);
        QFETCH(QByteArray, arg);
        QFETCH(QByteArray, arg2);
        QFETCH(QByteArray, expected);
        QFETCH(int, digits);

        Value x(arg);
        Value y;
        if (arg2 != "-")
            QVERIFY(y.set(arg2));
        Value want(expected);
        // The argument must be a number before the call, so that a NaN found afterwards comes from
        // the function and not from reading the row.
        QVERIFY(!dfloat_is_nan(x));
        // Called for its side effect: it clears an error left by parsing or by an earlier row, so
        // that the check for zero at the end speaks for this row.
        dfloat_get_error();
        QVERIFY2(runElementary(func, x, y, precision), show(x).constData());
        QByteArray why;
        QVERIFY2(agrees(x, want, digits, &why), why.constData());
        // A correct value is not enough; neither the function nor the comparison may leave an
        // error pending.
        QCOMPARE(dfloat_get_error(), NumberError(0));
    }

    // Results that must come out exactly, with the value they must equal.
    void exactResults_data()
    {
        QTest::addColumn<QByteArray>("func");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QByteArray>("arg");
        QTest::addColumn<QByteArray>("arg2");
        QTest::addColumn<QByteArray>("expected");

        // name, function, argument, second argument or "-", exact result; all at 83 digits
        auto row = [](const char *name, const char *func, const char *arg, const char *arg2,
                      const char *expected) {
            QTest::newRow(name) << QByteArray(func) << 83 << QByteArray(arg) << QByteArray(arg2)
                                << QByteArray(expected);
        };
        row("exp(0)", "exp", "0", "-", "1");
        row("ln(1)", "ln", "1", "-", "0");
        row("ln1p(0)", "ln1p", "0", "-", "0");
        row("ln(1) on the fixed point", "ln_fixed", "1", "-", "0");
        row("arctan(0) on the fixed point", "arctan_fixed", "0", "-", "0");
        // The next term of the series, x^3/3, is about 3e-271. That is some 180 digits below the
        // argument, so at 83 digits the result must be the argument itself. The same holds for the
        // other rows where 1e-90 maps to itself.
        row("arctan(1e-90) on the fixed point", "arctan_fixed", "1e-90", "-", "1e-90");
        row("cosh(0)-1", "coshm1", "0", "-", "0");
        row("sinh(1e-90)", "sinh", "1e-90", "-", "1e-90");
        row("sinh(-1e-90)", "sinh", "-1e-90", "-", "-1e-90");
        row("tanh(200) at 83", "tanh", "200", "-", "1");
        // tanh(166) differs from 1 by about 2 e^-332, roughly 1e-144, which is far below the 83rd
        // digit.
        row("tanh(166) at 83", "tanh", "166", "-", "1");
        row("tanh(-200) at 83", "tanh", "-200", "-", "-1");
        row("arsinh(1e-90)", "arsinh", "1e-90", "-", "1e-90");
        row("arsinh(0)", "arsinh", "0", "-", "0");
        row("arcosh(1)", "arcosh", "1", "-", "0");
        row("artanh(0)", "artanh", "0", "-", "0");
        row("artanh(1e-90)", "artanh", "1e-90", "-", "1e-90");
        row("10^5", "raisei", "10", "5", "100000");
        row("(-10)^3", "raisei", "-10", "3", "-1000");
        row("(-10)^2", "raisei", "-10", "2", "100");
        row("(-0.1)^3", "raisei", "-0.1", "3", "-0.001");
        row("0.01^-4", "raisei", "0.01", "-4", "1e8");
        row("2^-3", "raisei", "2", "-3", "0.125");
        // The power has 20 digits and fits in 83, so no rounding is allowed to show. The same goes
        // for the 18 digits of (-7)^21.
        row("3^40", "raisei", "3", "40", "12157665459056928801");
        row("(-7)^21", "raisei", "-7", "21", "-558545864083284007");
        row("1.5^0", "raisei", "1.5", "0", "1");
        row("1.5^1", "raisei", "1.5", "1", "1.5");
        row("2^3 by power", "power", "2", "3", "8");
        row("2.5^0 by power", "power", "2.5", "0", "1");
        row("1^0.37 by power", "power", "1", "0.37", "1");
        // y ln x below the exponent range: the power is 1, not an underflow
        row("2^(1e-536870912) by power", "power", "2", "1e-536870912", "1");
        row("0.5^(-1e-536870912) by power", "power", "0.5", "-1e-536870912", "1");
        row("sin(0)", "sin", "0", "-", "0");
        row("cos(0)", "cos", "0", "-", "1");
        row("tan(0)", "tan", "0", "-", "0");
        row("sin(1e-90)", "sin", "1e-90", "-", "1e-90");
        row("tan(-1e-90)", "tan", "-1e-90", "-", "-1e-90");
        // 1 - x^2/2 falls short of 1 by 5e-181, so the cosine rounds to exactly 1.
        row("cos(1e-90)", "cos", "1e-90", "-", "1");
        row("arccos(1)", "arccos", "1", "-", "0");
        row("arcsin(0)", "arcsin", "0", "-", "0");
        row("arctan(0)", "arctan", "0", "-", "0");
        row("arctan(1e-90)", "arctan", "1e-90", "-", "1e-90");
        // Whole multiples of pi must give a true zero, because the argument holds the integer
        // exactly. That differs from sin at a rounded pi, which tinyValuesNearZeros expects to be
        // nonzero.
        row("sin(pi 3)", "sinpi", "3", "-", "0");
        row("sin(pi -8)", "sinpi", "-8", "-", "0");
        row("sin(pi 1e30)", "sinpi", "1e30", "-", "0");
    }
    void exactResults()
    {
        QFETCH(QByteArray, func);
        QFETCH(int, precision);
        QFETCH(QByteArray, arg);
        QFETCH(QByteArray, arg2);
        QFETCH(QByteArray, expected);

        Value x(arg);
        Value y;
        if (arg2 != "-")
            QVERIFY(y.set(arg2));
        Value want(expected);
        dfloat_get_error();
        QVERIFY2(runElementary(func, x, y, precision), show(x).constData());
        // Plain equality instead of agrees(): a result off by one unit in its last digit fails
        // here, and an expected zero needs no division.
        QVERIFY2(dfloat_compare(x, want) == 0, ("got " + show(x)).constData());
        QCOMPARE(dfloat_get_error(), NumberError(0));
    }

    // Results whose sign, or whose value to the digits requested, is fixed by
    // a symmetry: compared with the stored constants.
    void constantResults_data()
    {
        QTest::addColumn<QByteArray>("func");
        QTest::addColumn<QByteArray>("arg");
        QTest::addColumn<int>("constant"); // 0 pi, 1 pi/2, 2 -pi/2, 3 pi/4, 4 10, 5 -1, 6 1, 7 ln 10
        QTest::newRow("arccos(-1) = pi") << QByteArray("arccos") << QByteArray("-1") << 0;
        QTest::newRow("arcsin(1) = pi/2") << QByteArray("arcsin") << QByteArray("1") << 1;
        QTest::newRow("arcsin(-1) = -pi/2") << QByteArray("arcsin") << QByteArray("-1") << 2;
        QTest::newRow("arccos(0) = pi/2") << QByteArray("arccos") << QByteArray("0") << 1;
        QTest::newRow("arctan(1) = pi/4") << QByteArray("arctan") << QByteArray("1") << 3;
        // The texts "ln10", "pi" and "pi/2" are not parsed as numbers; constantResults replaces
        // them with the stored constants.
        QTest::newRow("exp(ln 10) = 10") << QByteArray("exp") << QByteArray("ln10") << 4;
        QTest::newRow("cos(pi) = -1") << QByteArray("cos") << QByteArray("pi") << 5;
        QTest::newRow("sin(pi/2) = 1") << QByteArray("sin") << QByteArray("pi/2") << 6;
        QTest::newRow("sin(pi/2 + pi) = -1") << QByteArray("sinpi") << QByteArray("1.5") << 5;
        QTest::newRow("sin(pi 2.5) = 1") << QByteArray("sinpi") << QByteArray("2.5") << 6;
        QTest::newRow("ln(10) = ln 10") << QByteArray("ln") << QByteArray("10") << 7;
    }
    void constantResults()
    {
        QFETCH(QByteArray, func);
        QFETCH(QByteArray, arg);
        QFETCH(int, constant);
        // The same row is tried at a low, a middle and a high precision, each with a freshly set x
        // because the previous call has overwritten it.
        for (const int p : {20, 83, 100}) {
            Value x;
            if (arg == "ln10")
                dfloat_copy(x, &dfconst_ln10, DFLOAT_EXACT);
            else if (arg == "pi")
                dfloat_copy(x, &dfconst_pi, DFLOAT_EXACT);
            else if (arg == "pi/2")
                dfloat_copy(x, &dfconst_pi_half, DFLOAT_EXACT);
            else
                QVERIFY(x.set(arg));
            Value want;
            // Indexed by the constant codes 0 to 3. Code 2 repeats pi/2 and is negated after the
            // copy, since the sign is not part of the table.
            const DecimalFloat *c[] = {&dfconst_pi, &dfconst_pi_half, &dfconst_pi_half,
                                       &dfconst_pi_quarter};
            if (constant <= 3) {
                dfloat_copy(want, c[constant], DFLOAT_EXACT);
                if (constant == 2)
                    dfloat_negate(want);
            } else if (constant == 7) {
                dfloat_copy(want, &dfconst_ln10, DFLOAT_EXACT);
            } else {
                want.set(constant == 4 ? "10" : constant == 5 ? "-1" : "1");
            }
            Value none;
            QVERIFY(runElementary(func, x, none, p));
            QByteArray why;
            // Two digits of leeway: at p = 83 the relative difference must have an exponent below
            // -81. The precision is put in front of the message because all three passes share one
            // row name.
            QVERIFY2(agrees(x, want, p - 2, &why), (QByteArray::number(p) + ": " + why).constData());
        }
    }

    // pi and pi/2 rounded to 81 digits are not zeros of sine and cosine, but
    // their values are tiny (mpmath: sin = -1.37e-81, cos = -6.86e-82, so
    // tan = +1.37e-81) and the real layer treats them as zero.
    void tinyValuesNearZeros_data()
    {
        QTest::addColumn<QByteArray>("func");
        QTest::addColumn<QByteArray>("arg");
        QTest::addColumn<int>("sign");
        // The 81-digit value is rounded up and lies just past pi, where the sine has turned
        // negative and the tangent positive. The pi/2 value below is rounded up as well, which
        // makes its cosine negative.
        QTest::newRow("sin(pi)") << QByteArray("sin")
                                 << QByteArray("3.14159265358979323846264338327950288419716939"
                                               "937510582097494459230781640628620900")
                                 << -1;
        QTest::newRow("cos(pi/2)") << QByteArray("cos")
                                   << QByteArray("1.5707963267948966192313216916397514420985846"
                                                 "9968755291048747229615390820314310450")
                                   << -1;
        QTest::newRow("tan(pi)") << QByteArray("tan")
                                 << QByteArray("3.14159265358979323846264338327950288419716939"
                                               "937510582097494459230781640628620900")
                                 << 1;
    }
    void tinyValuesNearZeros()
    {
        QFETCH(QByteArray, func);
        QFETCH(QByteArray, arg);
        QFETCH(int, sign);
        Value x(arg);
        Value none;
        QVERIFY(runElementary(func, x, none, 83));
        // The reduction must keep the tiny remainder; a zero here would mean that the digits of pi
        // beyond the argument's own were lost.
        QVERIFY(!dfloat_is_zero(x));
        QCOMPARE(dfloat_sign(x), sign);
        // 1.37e-81 has exponent -81 and 6.86e-82 has exponent -82, so these two are the exponents
        // allowed.
        QVERIFY2(dfloat_exponent(x) <= -81 && dfloat_exponent(x) >= -82, show(x).constData());
    }

    // Arguments the algorithms must refuse (the entry points turn these into
    // error codes), and neighbours that must still succeed.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("func");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QByteArray>("arg");
        QTest::addColumn<bool>("succeeds");

        QTest::newRow("exp(1e15)") << QByteArray("exp") << 83 << QByteArray("1e15") << false;
        QTest::newRow("exp(-1e15)") << QByteArray("exp") << 83 << QByteArray("-1e15") << false;
        QTest::newRow("exp(2e9) overflows") << QByteArray("exp") << 83 << QByteArray("2e9")
                                            << false;
        QTest::newRow("exp(-2e9) underflows") << QByteArray("exp") << 83 << QByteArray("-2e9")
                                              << false;
        // e^(1.2e9) is about 10^521153378 and must succeed, while e^(2e9), about 10^868588963,
        // must not. The two rows bracket the end of the exponent range.
        QTest::newRow("exp(1.2e9) in range") << QByteArray("exp") << 83 << QByteArray("1.2e9")
                                             << true;
        QTest::newRow("sinh(2e9)") << QByteArray("sinh") << 83 << QByteArray("2e9") << false;
        QTest::newRow("cosh(-2e9)") << QByteArray("coshm1") << 83 << QByteArray("-2e9") << false;
        QTest::newRow("sinh(-1e5) in range") << QByteArray("sinh") << 83 << QByteArray("-1e5")
                                             << true;
        // The limit on the argument moves with the precision. The largest accepted exponents are
        // 128 at 83 digits and 111 at 100 digits; both sums are 211, so a digit more of precision
        // costs one decade of argument.
        QTest::newRow("sin(1e129) at 83") << QByteArray("sin") << 83 << QByteArray("1e129")
                                          << false;
        QTest::newRow("sin(1e128) at 83") << QByteArray("sin") << 83 << QByteArray("1e128")
                                          << true;
        QTest::newRow("cos(1e112) at 100") << QByteArray("cos") << 100 << QByteArray("1e112")
                                           << false;
        QTest::newRow("tan(1e111) at 100") << QByteArray("tan") << 100 << QByteArray("1e111")
                                           << true;
    }
    void refusals()
    {
        QFETCH(QByteArray, func);
        QFETCH(int, precision);
        QFETCH(QByteArray, arg);
        QFETCH(bool, succeeds);
        Value x(arg);
        Value none;
        const bool ok = runElementary(func, x, none, precision);
        QCOMPARE(ok, succeeds);
        // Success flag and value must tell the same story: NaN after a refusal, a number after a
        // success.
        QCOMPARE(dfloat_is_nan(x), !succeeds);
        // Which error was raised is not checked here; reading it keeps it from showing up in a
        // later test.
        dfloat_get_error();
    }

    // The tangent at the stored pi/2 itself is a pole; one unit of the last
    // digit kept away from it is not.
    void tangentPole_data()
    {
        QTest::addColumn<int>("precision");
        QTest::newRow("20") << 20;
        QTest::newRow("83") << 83;
        QTest::newRow("100") << 100;
    }
    void tangentPole()
    {
        QFETCH(int, precision);
        Value x;
        dfloat_copy(x, &dfconst_pi_half, DFLOAT_EXACT);
        // Calls the tangent directly, without the reduction, so that it receives the stored pi/2
        // unchanged.
        QVERIFY(!dfelem_tan(x, precision));
        QVERIFY(dfloat_is_nan(x));

        // pi/2 - 10^-(p-5) is far enough from the pole: tan is about 10^(p-5).
        Value step;
        // At precision 83 the step is 1e-78.
        QVERIFY(step.set("1e-" + QByteArray::number(precision - 5)));
        dfloat_copy(x, &dfconst_pi_half, DFLOAT_EXACT);
        // The subtraction is exact, since rounding could swallow a step this small next to pi/2.
        QVERIFY(dfloat_sub(x, x, step, DFLOAT_EXACT));
        QVERIFY(dfelem_tan(x, precision));
        QCOMPARE(dfloat_sign(x), 1);
        // At a distance h below pi/2 the tangent is 1/h - h/3, a hair under 10^(p-5). Depending on
        // rounding, the leading digit stands at p-6 or p-5; at 83 digits that means 77 or 78.
        QVERIFY(dfloat_exponent(x) >= precision - 6 && dfloat_exponent(x) <= precision - 5);
        // ... and just above pi/2 the tangent is large and negative.
        dfloat_copy(x, &dfconst_pi_half, DFLOAT_EXACT);
        QVERIFY(dfloat_add(x, x, step, DFLOAT_EXACT));
        QVERIFY(dfelem_tan(x, precision));
        QCOMPARE(dfloat_sign(x), -1);
        QVERIFY(dfloat_exponent(x) >= precision - 6 && dfloat_exponent(x) <= precision - 5);
        // Clears what the refused call at the pole may have left behind.
        dfloat_get_error();
    }

    // Sign of the cosine on both sides of pi/2 and at pi.
    void cosineSign_data()
    {
        QTest::addColumn<QByteArray>("arg");
        QTest::addColumn<int>("sign");
        QTest::newRow("1.5") << QByteArray("1.5") << 1;
        QTest::newRow("1.6") << QByteArray("1.6") << -1;
        QTest::newRow("-1.6") << QByteArray("-1.6") << -1;
        QTest::newRow("3") << QByteArray("3") << -1;
        QTest::newRow("-3.1") << QByteArray("-3.1") << -1;
        // 3 pi/2 is about 4.712, so 4.8 lies past it, where the cosine is positive again, while
        // -4.7 in the next row has not reached it and stays negative.
        QTest::newRow("4.8") << QByteArray("4.8") << 1;
        QTest::newRow("-4.7") << QByteArray("-4.7") << -1;
    }
    void cosineSign()
    {
        QFETCH(QByteArray, arg);
        QFETCH(int, sign);
        Value x(arg);
        QVERIFY(dfelem_reduce_pi(x, 83));
        Value r;
        dfloat_copy(r, x, DFLOAT_EXACT);
        // The remainder may equal pi, so the bound is inclusive. For 4.8 it is 4.8 - 2 pi, about
        // -1.483, whose cosine is positive as the row expects.
        QVERIFY(dfutil_compare_abs(r, &dfconst_pi) <= 0);
        QVERIFY(dfelem_cos(x, 83));
        QCOMPARE(dfloat_sign(x), sign);
    }

    // The reduction by pi keeps |r| <= pi for any quotient parity and sign.
    void reductionRange_data()
    {
        QTest::addColumn<QByteArray>("arg");
        // 3.2 is just above pi and has to wrap to 3.2 - 2 pi, about -3.083; taking off a single pi
        // would flip the sign of sine and cosine. For 7 the remainder is about 0.717.
        QTest::newRow("3.2") << QByteArray("3.2");
        QTest::newRow("-3.2") << QByteArray("-3.2");
        QTest::newRow("7") << QByteArray("7");
        QTest::newRow("-1e20") << QByteArray("-1e20");
        QTest::newRow("1e70") << QByteArray("1e70");
        QTest::newRow("123456789.987654321") << QByteArray("123456789.987654321");
    }
    void reductionRange()
    {
        QFETCH(QByteArray, arg);
        Value x(arg);
        QVERIFY(dfelem_reduce_pi(x, 83));
        QVERIFY(dfutil_compare_abs(x, &dfconst_pi) <= 0);
        // The digit limit must be back at its maximum once the reduction returns.
        QCOMPARE(dfloat_max_digits(), DFLOAT_MAX_DIGITS);
    }

    // The reduction raises the digit limit only for its own division.
    void reductionRestoresDigitLimit()
    {
        // The limit is set to 78, below the 83 digits asked for, so a reduction that forgot to
        // restore it, or that reset it to the maximum, would be noticed.
        const int32_t saved = dfloat_set_max_digits(78);
        Value x("1e60");
        const bool ok = dfelem_reduce_pi(x, 83);
        // Reads the limit the reduction left and restores the saved one in a single call. This
        // comes before the checks because a failing QVERIFY would return and leave the limit at 78
        // for the tests that follow.
        const int32_t during = dfloat_set_max_digits(saved);
        QVERIFY(ok);
        QCOMPARE(during, 78);
    }

    // The ln(1 + x) reduction at the lowest edge of the table: 1 + x = 0.6
    // is multiplied by the first row's 1.65375 to 0.99225 exactly.
    void lnTableLowestEdge_data()
    {
        QTest::addColumn<QByteArray>("arg");
        QTest::addColumn<QByteArray>("reduced");
        QTest::newRow("-0.4") << QByteArray("-0.4") << QByteArray("-0.00775");
        // 0.605 times 1.65375 is 1.00051875, so the reduced argument is 0.00051875.
        QTest::newRow("-0.395") << QByteArray("-0.395") << QByteArray("0.00051875");
        // The last row's factor is 2^10 7^2 / 10^5 = 0.50176, and 1.995 times that is 1.0010112.
        QTest::newRow("0.995") << QByteArray("0.995") << QByteArray("0.0010112");
        QTest::newRow("0.005 (no factor)") << QByteArray("0.005") << QByteArray("0.005");
    }
    void lnTableLowestEdge()
    {
        QFETCH(QByteArray, arg);
        QFETCH(QByteArray, reduced);
        Value x(arg);
        Value lnf;
        // The reduction replaces x with (1 + x) f - 1 and also fills lnf. Just the reduced
        // argument is compared here.
        QVERIFY(dfelem_ln1p_reduce(x, lnf, 83));
        Value want(reduced);
        QVERIFY2(dfloat_compare(x, want) == 0, show(x).constData());
    }

    // Each row of the factor table follows the rule of its construction.
    void lnFactorTable_data()
    {
        QTest::addColumn<int>("k");
        for (int k = -39; k <= 99; ++k)
            QTest::newRow(QByteArray::number(k).constData()) << k;
    }
    void lnFactorTable()
    {
        QFETCH(int, k);
        // The index skips a row between k = 0 and k = 1: k = 0 is row 39 and k = 1 is row 41. Row
        // 40 holds zeros too and is checked in lnFactorTablePrintedRows.
        const int row = k <= 0 ? k + 39 : k + 40;
        const int8_t *r = dfelem_ln1p_factors[row];
        const int a = r[0], b = r[1], c = r[2], d = r[3], e = r[4];
        // Around x = 0 no factor is applied, which the table marks with five zeros. The rule below
        // does not fit such a row, so the test ends here.
        if (k == 0) {
            for (int i = 0; i < 5; ++i)
                QCOMPARE(int(r[i]), 0);
            return;
        }
        // These four entries are the loop counts below. A negative one would run its loop zero
        // times and pass unnoticed as a factor of 1.
        for (const int v : {a, b, c, d})
            QVERIFY(v >= 0 && v < 24);
        // D = 2^a 3^b 5^c 7^d. For k = -39 the row 0, 3, 3, 2, 5 gives 27 * 125 * 49 = 165375, and
        // with e = 5 the factor is 1.65375.
        uint64_t D = 1;
        for (int i = 0; i < a; ++i)
            D *= 2;
        for (int i = 0; i < b; ++i)
            D *= 3;
        for (int i = 0; i < c; ++i)
            D *= 5;
        for (int i = 0; i < d; ++i)
            D *= 7;
        QVERIFY(D < (uint64_t(1) << 32));
        const int digitsOfD = int(QByteArray::number(quint64(D)).size());
        // The exponent follows from the length of D: factors for negative k lie between 1 and 10,
        // those for positive k between 0.1 and 1. D = 165375 has six digits and gives e = 5; for k
        // = 23, D = 81 gives e = 2 and the factor 0.81.
        QCOMPARE(e, digitsOfD - 1 + (k >= 1 ? 1 : 0));
        // f = D / 10^e; (1 + x) f within 1% of 1 over the hundredth served:
        // |(100 + j) D - 100 10^e| <= 10^e at both ends j of 100 x.
        int64_t pow10 = 1;
        for (int i = 0; i < e; ++i)
            pow10 *= 10;
        QVERIFY(k < 0 ? int64_t(D) > pow10 : int64_t(D) < pow10);
        // k is 100 x cut toward zero, so a negative k names the upper end of its hundredth: -39
        // serves -40 to -39, while 23 serves 23 to 24.
        const int lo = k < 0 ? k - 1 : k;
        for (const int j : {lo, lo + 1}) {
            // Whole numbers keep the check free of rounding, and since the deviation is linear in
            // j, the two ends cover the interval. For k = 23 they give 123 * 81 - 10000 = -37 and
            // 124 * 81 - 10000 = 44, both within 100.
            const int64_t dev = (100 + j) * int64_t(D) - 100 * pow10;
            QVERIFY2((dev < 0 ? -dev : dev) <= pow10,
                     qPrintable(QStringLiteral("end %1").arg(j)));
        }
    }

    // The rows the table's description spells out.
    void lnFactorTablePrintedRows_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("row");
        QTest::newRow("-39") << -39 << QList<int>{0, 3, 3, 2, 5};
        QTest::newRow("-37") << -37 << QList<int>{4, 0, 0, 0, 1};
        QTest::newRow("-16") << -16 << QList<int>{2, 1, 0, 0, 1};
        QTest::newRow("-1") << -1 << QList<int>{8, 4, 0, 2, 6};
        QTest::newRow("0") << 0 << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("1") << 1 << QList<int>{0, 9, 1, 0, 5};
        QTest::newRow("23") << 23 << QList<int>{0, 4, 0, 0, 2};
        QTest::newRow("56") << 56 << QList<int>{6, 0, 0, 0, 2};
        QTest::newRow("99") << 99 << QList<int>{10, 0, 0, 2, 5};
    }
    void lnFactorTablePrintedRows()
    {
        QFETCH(int, k);
        QFETCH(QList<int>, row);
        const int8_t *r = dfelem_ln1p_factors[k <= 0 ? k + 39 : k + 40];
        for (int i = 0; i < 5; ++i)
            QCOMPARE(int(r[i]), row[i]);
        // Row 40 is the one the index formula never yields, so it is checked by its number.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(int(dfelem_ln1p_factors[40][i]), 0);
    }

    // The scaled integer power keeps the decimal exponent apart.
    void scaledPower_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<uint>("power");
        QTest::addColumn<QByteArray>("mantissa");
        QTest::addColumn<int>("exponent");
        QTest::newRow("2^10") << QByteArray("2") << 10u << QByteArray("1.024") << 3;
        QTest::newRow("16^8") << QByteArray("16") << 8u << QByteArray("4.294967296") << 9;
        QTest::newRow("0.5^3") << QByteArray("0.5") << 3u << QByteArray("1.25") << -1;
        QTest::newRow("-3^3") << QByteArray("-3") << 3u << QByteArray("-2.7") << 1;
        QTest::newRow("7^0") << QByteArray("7") << 0u << QByteArray("1") << 0;
        // The exponent, -300 * 1000000, is counted in an integer of its own while the mantissa
        // stays 1.
        QTest::newRow("1e-300^1000000") << QByteArray("1e-300") << 1000000u << QByteArray("1")
                                        << -300000000;
    }
    void scaledPower()
    {
        QFETCH(QByteArray, base);
        QFETCH(uint, power);
        QFETCH(QByteArray, mantissa);
        QFETCH(int, exponent);
        Value x(base);
        int32_t e = 0;
        // The power is x * 10^e on return, so both parts have to be checked: 2^10 must come back
        // as 1.024 with e = 3.
        QVERIFY(dfelem_raisei_scaled(x, power, 83, &e));
        Value want(mantissa);
        QVERIFY2(dfloat_compare(x, want) == 0, show(x).constData());
        QCOMPARE(e, exponent);
    }

    // The decimal exponent of a scaled power that leaves 32 bits is refused;
    // the unchecked power leaves the range test to the core.
    void scaledPowerOverflow()
    {
        Value x("10");
        int32_t e = 0;
        // The power fits an unsigned 32-bit integer, but the resulting exponent of 3000000000 is
        // above the signed maximum of 2147483647.
        QVERIFY(!dfelem_raisei_scaled(x, 3000000000u, 83, &e));
        QVERIFY(dfloat_is_nan(x));

        Value y("5");
        QVERIFY(dfelem_raisei_unchecked(y, 3, 83));
        Value want("125");
        QCOMPARE(dfloat_compare(y, want), 0);

        // 10^600000000 fits 32 bits but not the exponent range.
        Value z("10");
        dfloat_get_error();
        // The return value is not looked at; the overflow has to show as NaN in z. The errors are
        // cleared before and after, so the expected one does not reach the next test.
        dfelem_raisei_unchecked(z, 600000000, 83);
        QVERIFY(dfloat_is_nan(z));
        dfloat_get_error();
    }

    // Integer powers at the digit limit itself still run (the guard digits
    // are capped at the limit instead of exceeding it).
    void integerPowerAtDigitLimit()
    {
        // (1 + 1e-10)^1000000, from mpmath at 120 digits.
        Value want("1.000100005000161670333392000601390788437300560305296842322335197994535");
        Value x("1.0000000001");
        QVERIFY(dfelem_raisei(x, 1000000, DFLOAT_MAX_DIGITS));
        QByteArray why;
        // The expected value has 70 significant digits, so agreement is asked to 68, whatever more
        // the result carries.
        QVERIFY2(agrees(x, want, 68, &why), why.constData());
        Value y("1.0000000001");
        QVERIFY(dfelem_raisei_unchecked(y, 1000000, DFLOAT_MAX_DIGITS));
        QVERIFY2(agrees(y, want, 68, &why), why.constData());
        // Nothing clears the error at the start of this test, so tests that provoke one must clear
        // it themselves, as scaledPowerOverflow does.
        QCOMPARE(dfloat_get_error(), NumberError(0));
    }

    // tanh is continuous across the switch from the small to the large form.
    void tanhSwitchPoint()
    {
        Value below("0.49999999999999999999");
        Value above("0.5");
        QVERIFY(dfelem_tanh_small(below, 83));
        QVERIFY(dfelem_tanh_large(above, 83));
        // The arguments are 1e-20 apart and the slope of tanh at 0.5 is about 0.79, so the results
        // differ by about 8e-21. That counts as equal at 19 digits.
        QCOMPARE(dfutil_compare_tolerant(below, above, 19), 0);
        // At full precision the small form must still come out below the large one, so the switch
        // does not break the rise of the function.
        QCOMPARE(dfloat_compare(below, above), -1);
    }
};

QUARK_TEST_GUILESS_MAIN(ElementaryTest)
#include "tst_elementary.moc"
