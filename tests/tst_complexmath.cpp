/*
 * Runs complex functions picked by name from text tables and compares the results with expected
 * values, also given as text. Qt Test calls a slot ending in _data first, and each row it adds is
 * then fetched by the slot of the same name without the suffix. The checking slots turn the
 * operand texts into numbers with part() and value(), and unary() and call() find the function to
 * run. Results are judged by an error bound, by agreeing significant digits or by exact equality,
 * depending on the slot. An expected text starting with "NaN:" asks for an error code instead of a
 * value.
 */
#include "testhelper.h"

#include "complexmath.h"
#include "complexnumber.h"
#include "realmath.h"
#include "realnumber.h"
#include "referencedata.h"

// The complex function library against tools/gen_complexmath.py (mpmath at
// 120 digits, evaluating the principal-branch formulas; raiseInt is the power
// with a plain integer exponent) and tools/gen_complex_accuracy.py (small,
// large and near-critical arguments, and imaginary parts far below 1e-79, to
// 78 digits in every part), exact integer powers, and the real-only wrappers
// against hand-checked values.
class TestComplexMath : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through these private slots and pairs them by name, so renaming one
    // means renaming its _data partner as well.
    void reference_data();
    void reference();
    void accuracy_data();
    void accuracy();
    void integerPowersAreExact_data();
    void integerPowersAreExact();
    void integerResultsStayIntegers_data();
    void integerResultsStayIntegers();
    void realOnlyWrappers_data();
    void realOnlyWrappers();
    // Has no _data partner, so it runs once without rows.
    void tanhOfRealUsesRealFunction();
};

namespace {

// A part of a reference row: "THIRD" (1/3, which no decimal text holds
// exactly), empty (0), or a text as RealTest::number reads it.
RealNumber part(const QString &text)
{
    if (text == QLatin1String("THIRD"))
        return RealNumber(1) / RealNumber(3);
    if (text.isEmpty())
        return RealNumber(0);
    return RealTest::number(text);
}

// "re,im" or "re"
ComplexNumber value(const QString &text)
{
    // QStringList::value() gives an empty string for a missing index and part() turns that into 0,
    // so "5" and "5," both read as 5 + 0i. Fields after the second are ignored.
    const QStringList p = text.split(',');
    return ComplexNumber(part(p.value(0)), part(p.value(1)));
}

// Text for failure messages. The error code is printed beside each part because the two parts can
// carry different codes, and some checks depend on which part holds one.
QString show(const ComplexNumber &z)
{
    RealNumber::Format f = RealNumber::Format::Scientific() + RealNumber::Format::Precision(79);
    f.trim = true;
    return QStringLiteral("%1 (code %2), %3 (code %4)")
        .arg(RealMath::format(z.re, f, EngineContext()))
        .arg(z.re.error())
        .arg(RealMath::format(z.im, f, EngineContext()))
        .arg(z.im.error());
}

// 10^-digits, built from decimal text: tolerance(60) parses "1e-60".
RealNumber tolerance(int digits)
{
    return RealNumber(QStringLiteral("1e-%1").arg(digits).toLatin1().constData());
}

// Looks up a one-argument function. The pointer type of the table selects the matching overload
// where a name has several, and the lambdas convert to it because they capture nothing. They fix a
// second operand: "log3" passes 3 as the base, "square" uses a complex exponent, and "inverseCube"
// passes a plain -3 to reach the overload of raise with an integer exponent.
ComplexNumber unary(const QString &fn, const ComplexNumber &z)
{
    using namespace ComplexMath;
    static const QHash<QString, ComplexNumber (*)(const ComplexNumber &)> table = {
        {"exp", exp},       {"ln", ln},         {"lb", lb},         {"lg", lg},
        {"sqrt", sqrt},     {"sin", sin},       {"cos", cos},       {"tan", tan},
        {"cot", cot},       {"sec", sec},       {"csc", csc},       {"sinh", sinh},
        {"cosh", cosh},     {"tanh", tanh},     {"arcsin", arcsin}, {"arccos", arccos},
        {"arctan", arctan}, {"arsinh", arsinh}, {"arcosh", arcosh}, {"artanh", artanh},
        {"abs", abs},       {"conj", conj},     {"phase", phase},   {"cbrt", cbrt},
        {"floor", floor},   {"frac", frac},     {"integer", integer}, {"sgn", sgn},
        {"erf", erf},       {"erfc", erfc},     {"gamma", gamma},   {"lnGamma", lnGamma},
        {"poissonMean", poissonMean},
        {"log3", [](const ComplexNumber &x) { return log(ComplexNumber(3), x); }},
        {"square", [](const ComplexNumber &x) { return raise(x, ComplexNumber(2)); }},
        {"inverseCube", [](const ComplexNumber &x) { return raise(x, -3); }},
        {"halfPower", [](const ComplexNumber &x) { return raise(x, ComplexNumber(RealNumber("0.5"))); }},
        {"fiveHalvesPower", [](const ComplexNumber &x) { return raise(x, ComplexNumber(RealNumber("2.5"))); }},
    };
    // value() gives a null pointer for an unknown name. qFatal then aborts the whole run, so a
    // misspelt name in a table cannot pass unnoticed.
    const auto f = table.value(fn);
    if (!f)
        qFatal("unknown function %s", qPrintable(fn));
    return f(z);
}

// Selects by the number of arguments first and by name second, because one name can exist with
// several counts: encodeIeee754 is reachable with three and with four. A new function has to be
// entered under its own argument count.
ComplexNumber call(const QString &fn, const QList<ComplexNumber> &a)
{
    using namespace ComplexMath;
    switch (a.size()) {
    case 1:
        return unary(fn, a[0]);
    case 2: {
        static const QHash<QString, ComplexNumber (*)(const ComplexNumber &,
                                                      const ComplexNumber &)>
            table = {
                {"log", log},       {"raise", raise},         {"arctan2", arctan2},
                {"gcd", gcd},       {"lcm", lcm},             {"idiv", idiv},
                {"nCr", nCr},       {"nPr", nPr},             {"binomialMean", binomialMean},
                {"binomialVariance", binomialVariance},       {"poissonPmf", poissonPmf},
                {"poissonCdf", poissonCdf}, {"ashr", ashr},   {"mask", mask},
                {"sgnext", sgnext}, {"factorial", factorial},
            };
        // A name missing from the table gives null and goes on to the raiseInt test below.
        if (const auto f = table.value(fn))
            return f(a[0], a[1]);
        // Shares its operands with "raise" but converts the exponent, so the integer overload is
        // tested on the same kind of row.
        if (fn == "raiseInt") // the exponent as a plain integer
            return raise(a[0], a[1].toInt());
        break;
    }
    case 3:
        if (fn == "binomialPmf") return binomialPmf(a[0], a[1], a[2]);
        if (fn == "binomialCdf") return binomialCdf(a[0], a[1], a[2]);
        if (fn == "hypergeometricMean") return hypergeometricMean(a[0], a[1], a[2]);
        if (fn == "hypergeometricVariance") return hypergeometricVariance(a[0], a[1], a[2]);
        if (fn == "encodeIeee754") return encodeIeee754(a[0], a[1], a[2]);
        if (fn == "decodeIeee754") return decodeIeee754(a[0], a[1], a[2]);
        break;
    case 4:
        if (fn == "hypergeometricPmf") return hypergeometricPmf(a[0], a[1], a[2], a[3]);
        if (fn == "hypergeometricCdf") return hypergeometricCdf(a[0], a[1], a[2], a[3]);
        // The fourth argument is an explicit exponent bias; the three-argument form above leaves
        // it to the library.
        if (fn == "encodeIeee754") return encodeIeee754(a[0], a[1], a[2], a[3]);
        if (fn == "decodeIeee754") return decodeIeee754(a[0], a[1], a[2], a[3]);
        break;
    default:
        break;
    }
    // Reached through the breaks above, for an unknown name as well as for an unsupported count
    // such as 0 or 5.
    qFatal("unknown function %s/%d", qPrintable(fn), int(a.size()));
    return ComplexNumber();
}

// The rows of a data file: every line that is neither empty nor a comment,
// split at '|'.
QList<QStringList> dataRows(const char *name)
{
    const ReferenceData::File file(QString::fromLatin1(name), '|');
    // Stops the program, since an empty list would leave the calling test with no row to check.
    if (!file.isOpen())
        qFatal("cannot read %s", name);
    QList<QStringList> rows;
    for (const ReferenceData::Row &row : file.rows())
        rows.append(row.texts());
    return rows;
}

// The functions for which reference() demands an imaginary part of exactly zero when the expected
// one is zero, on top of the error bound.
bool isArc(const QString &fn)
{
    return fn == "arcsin" || fn == "arccos" || fn == "arctan";
}

// Whether a part agrees with its reference to `digits` significant digits;
// a reference of exactly zero asks for a part below 10^-digits of the
// modulus (measured by decimal exponents).
bool partAgrees(const RealNumber &got, const RealNumber &want, const RealNumber &modulus,
                int digits)
{
    // Tested first, because the digit and exponent comparisons below have no meaning for a NaN.
    if (got.isNan())
        return false;
    // A zero has no significant digits to count, so the size of the part is measured against the
    // modulus. With 78 digits and a modulus of exponent 0, a part of exponent -79 passes and one
    // of -78 fails. An exact zero is accepted before its exponent is looked at, and the exponents
    // are widened to 64 bits so that the subtraction cannot wrap.
    if (want.isZero())
        return got.isZero()
               || int64_t(dfloat_exponent(got.number()))
                      < int64_t(dfloat_exponent(modulus.number())) - digits;
    // Relative to the part itself, not to the modulus: an imaginary part near 1e-90 beside a real
    // part of 1 must still be right in its own leading digits.
    return DfloatTest::agreeingDigits(got.number(), want.number()) >= digits;
}

} // namespace

void TestComplexMath::reference_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("w");
    QTest::addColumn<QString>("expectedRe");
    QTest::addColumn<QString>("expectedIm");
    QTest::addColumn<int>("digits");

    for (const QStringList &f : dataRows("complexmath.txt")) {
        // Guards the indexing below. The fields are the function, both parts of z, both parts of
        // w, both expected parts and the number of digits.
        QCOMPARE(f.size(), 8);
        const QString z = f[1] + ',' + f[2];
        // An empty fourth field marks a one-argument row. A second operand with real part zero
        // therefore has to be written as "0", although a blank part means zero elsewhere in the
        // row.
        const QString w = f[3].isEmpty() ? QString() : f[3] + ',' + f[4];
        QTest::addRow("%s(%s%s%s)", qPrintable(f[0]), qPrintable(z), w.isEmpty() ? "" : "; ",
                      qPrintable(w))
            << f[0] << z << w << f[5] << f[6] << f[7].toInt();
    }
}

void TestComplexMath::reference()
{
    QFETCH(QString, function);
    QFETCH(QString, z);
    QFETCH(QString, w);
    QFETCH(QString, expectedRe);
    QFETCH(QString, expectedIm);
    QFETCH(int, digits);

    ComplexNumber got;
    if (w.isEmpty())
        got = call(function, {value(z)});
    else if (function == "log") // the base comes first
        got = ComplexMath::log(value(z), value(w));
    else
        got = call(function, {value(z), value(w)});

    // The number after the four characters "NaN:" is the expected code, so "NaN:5" asks for 5.
    // Only the real part is examined.
    if (expectedRe.startsWith(QLatin1String("NaN:"))) {
        QVERIFY2(got.re.isNan(), qPrintable(show(got)));
        QCOMPARE(int(got.re.error()), expectedRe.mid(4).toInt());
        return;
    }
    QVERIFY2(!got.isNan(), qPrintable(show(got)));
    const ComplexNumber want(part(expectedRe), part(expectedIm));
    // Relative to the modulus of the expected value.
    const RealNumber scale = RealMath::max(ComplexMath::abs(want).re, tolerance(60));
    // Both parts share one bound. For 70 digits and an expected 3+4i the modulus is 5, so each
    // part may be off by 5e-70. The lower limit of 1e-60 on the scale keeps the bound above zero
    // when the expected value is 0: it is then 1e-130.
    const RealNumber allowed = tolerance(digits) * scale;
    QVERIFY2(RealMath::abs(got.re - want.re) <= allowed, qPrintable(show(got)));
    QVERIFY2(RealMath::abs(got.im - want.im) <= allowed, qPrintable(show(got)));
    // Real arguments inside the real domain give exactly real results.
    if (isArc(function) && want.im.isZero())
        QVERIFY2(got.im.isZero(), qPrintable(show(got)));
}

// Small, large and near-critical arguments against
// tools/gen_complex_accuracy.py: 78 significant digits in every part, and
// real arguments inside the real domain give exactly real results.
void TestComplexMath::accuracy_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("expectedRe");
    QTest::addColumn<QString>("expectedIm");
    QTest::addColumn<bool>("realArgument");

    for (const QStringList &f : dataRows("complex_accuracy.txt")) {
        // The fields are the function, both parts of z, both expected parts and a flag. Only the
        // text "1" marks a real argument inside the real domain; other text turns the extra checks
        // in accuracy() off.
        QCOMPARE(f.size(), 6);
        const QString z = f[1] + ',' + f[2];
        QTest::addRow("%s(%s)", qPrintable(f[0]), qPrintable(z))
            << f[0] << z << f[3] << f[4] << (f[5] == QLatin1String("1"));
    }
}

void TestComplexMath::accuracy()
{
    QFETCH(QString, function);
    QFETCH(QString, z);
    QFETCH(QString, expectedRe);
    QFETCH(QString, expectedIm);
    QFETCH(bool, realArgument);

    const ComplexNumber got = unary(function, value(z));
    // The references are read with all their 80 digits (number text keeps 78).
    const ComplexNumber want(RealTest::number(QStringLiteral("raw:") + expectedRe),
                             RealTest::number(QStringLiteral("raw:") + expectedIm));
    // partAgrees() uses this only for a part whose reference is zero.
    const RealNumber modulus = ComplexMath::abs(want).re;
    QVERIFY2(partAgrees(got.re, want.re, modulus, 78), qPrintable(show(got)));
    QVERIFY2(partAgrees(got.im, want.im, modulus, 78), qPrintable(show(got)));
    if (!realArgument)
        return;
    // Stricter than the check above, which would let a tiny nonzero remainder through.
    QVERIFY2(got.im.isZero(), qPrintable(show(got)));
    // With complex numbers off the real function gives the same digits.
    using RealFunction = RealNumber (*)(const RealNumber &);
    // Uses the same keys as the table in unary(), so one row drives both the complex and the real
    // function.
    static const QHash<QString, RealFunction> realTable = {
        {"exp", RealMath::exp},       {"ln", RealMath::ln},         {"lb", RealMath::lb},
        {"lg", RealMath::lg},         {"sqrt", RealMath::sqrt},     {"sin", RealMath::sin},
        {"cos", RealMath::cos},       {"tan", RealMath::tan},       {"cot", RealMath::cot},
        {"sec", RealMath::sec},       {"csc", RealMath::csc},       {"sinh", RealMath::sinh},
        {"cosh", RealMath::cosh},     {"tanh", RealMath::tanh},     {"arcsin", RealMath::arcsin},
        {"arccos", RealMath::arccos}, {"arctan", RealMath::arctan}, {"arsinh", RealMath::arsinh},
        {"arcosh", RealMath::arcosh}, {"artanh", RealMath::artanh}, {"lnGamma", RealMath::lnGamma},
        {"log3", [](const RealNumber &x) { return RealMath::log(RealNumber(3), x); }},
    };
    const RealFunction f = realTable.value(function);
    // A row flagged as real needs an entry in realTable. Without this check a missing one would be
    // called through a null pointer.
    QVERIFY(f);
    const RealNumber real = f(value(z).re);
    // Compared with the reference and not with the complex result, so each function has to reach
    // the 78 digits by itself.
    QVERIFY2(partAgrees(real, want.re, modulus, 78), qPrintable(show(ComplexNumber(real))));
}

// b^n for b in 2..39 and n in 2..11 (and the negated bases) must be exact
// integers whether complex numbers are on (ComplexMath) or off (RealMath).
void TestComplexMath::integerPowersAreExact_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QString>("power");

    // The power stays text because it outgrows a 32-bit int: 39^11 is about 3.2e17.
    for (const QStringList &f : dataRows("integer_powers.txt")) {
        QCOMPARE(f.size(), 3);
        QTest::addRow("%s^%s", qPrintable(f[0]), qPrintable(f[1]))
            << f[0].toInt() << f[1].toInt() << f[2];
    }
}

void TestComplexMath::integerPowersAreExact()
{
    QFETCH(int, base);
    QFETCH(int, exponent);
    QFETCH(QString, power);

    const RealNumber want(power.toLatin1().constData());
    // An odd exponent keeps the sign of the base: (-2)^3 is -8, while (-2)^2 is 4.
    const RealNumber negatedWant = exponent % 2 ? -want : want;
    // No tolerance here: the value must match, count as an integer and have no imaginary part at
    // all.
    auto exact = [](const ComplexNumber &got, const RealNumber &expected) {
        return got.im.isZero() && got.re.isInteger() && RealMath::compare(got.re, expected) == 0;
    };

    const ComplexNumber b(base), n(exponent);
    QVERIFY2(exact(ComplexMath::raise(b, n), want), "complex power");
    // The int32_t argument selects the overload with a plain integer exponent, where the line
    // above passes a complex one.
    QVERIFY2(exact(ComplexMath::raise(b, int32_t(exponent)), want), "complex integer power");
    QVERIFY2(exact(ComplexMath::raise(-b, n), negatedWant), "complex power, negative base");
    const RealNumber real = RealMath::raise(RealNumber(base), RealNumber(exponent));
    QVERIFY2(real.isInteger() && RealMath::compare(real, want) == 0, "real power");
}

// Integers that come out of powers feed integer-only functions unchanged.
void TestComplexMath::integerResultsStayIntegers_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected");
    QTest::newRow("gcd(2^3, 4)") << "gcd" << "4";
    // 8 is 1000 and 7 is 0111 in binary. They share no bit, so "and" gives 0 and "or" gives 15.
    QTest::newRow("2^3 & 7") << "and" << "0";
    QTest::newRow("2^3 | 7") << "or" << "15";
    QTest::newRow("2^3 >> 1") << "shr" << "4";
    // The remainder takes the sign of the dividend: -8 = -1 * 5 - 3.
    QTest::newRow("(-2)^3 % 5") << "mod" << "-3";
}

void TestComplexMath::integerResultsStayIntegers()
{
    QFETCH(QString, operation);
    QFETCH(QString, expected);
    // Computed by raise() and not written as 8, because the point is whether its result is
    // accepted as an integer by the operations below.
    const ComplexNumber eight = ComplexMath::raise(ComplexNumber(2), ComplexNumber(3));
    ComplexNumber got;
    if (operation == "gcd") {
        got = ComplexMath::gcd(eight, ComplexNumber(4));
    } else if (operation == "and") {
        // The compound operators change their left operand, so they work on a copy of the
        // constant.
        got = eight;
        got &= ComplexNumber(7);
    } else if (operation == "or") {
        got = eight;
        got |= ComplexNumber(7);
    } else if (operation == "shr") {
        got = eight >> ComplexNumber(1);
    } else {
        // Takes every operation not named above; "mod" is the only such row.
        got = ComplexMath::raise(ComplexNumber(-2), ComplexNumber(3)) % ComplexNumber(5);
    }
    QVERIFY2(!got.isNan() && got.im.isZero(), qPrintable(show(got)));
    QCOMPARE(RealMath::compare(got.re, part(expected)), 0);
}

void TestComplexMath::realOnlyWrappers_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    // Rounded at the 77th decimal, which stays within the bound of 1e-77 times pi used for this
    // row.
    const QString pi = "3.14159265358979323846264338327950288419716939937510582097494459230781640628621";
    // Effectively real arguments pass through.
    QTest::newRow("cbrt(-27)") << "cbrt" << QStringList{"-27"} << "-3";
    // floor goes down to -3, whereas integer below cuts towards zero and turns -2.75 into -2. frac
    // keeps the sign, so the two pieces add up to the argument again.
    QTest::newRow("floor(-2.5)") << "floor" << QStringList{"-2.5"} << "-3";
    QTest::newRow("frac(-2.75)") << "frac" << QStringList{"-2.75"} << "-0.75";
    QTest::newRow("integer(-2.75)") << "integer" << QStringList{"-2.75"} << "-2";
    QTest::newRow("sgn(-3)") << "sgn" << QStringList{"-3"} << "-1";
    QTest::newRow("erf(0)") << "erf" << QStringList{"0"} << "0";
    QTest::newRow("erfc(0)") << "erfc" << QStringList{"0"} << "1";
    // The x coordinate comes first: the point (-1, 0) lies at the angle pi. With the order swapped
    // the result would be -pi/2.
    QTest::newRow("arctan2(-1, 0)") << "arctan2" << QStringList{"-1", "0"} << pi;
    // An imaginary part of 1e-90 beside 12 is small enough to count as real, unlike the 4+i
    // refused further down.
    QTest::newRow("gcd(12+1e-90i, 18)") << "gcd" << QStringList{"12,1e-90", "18"} << "6";
    QTest::newRow("lcm(-4, 6)") << "lcm" << QStringList{"-4", "6"} << "12";
    // -3.5 is cut towards zero; rounding down would give -4.
    QTest::newRow("idiv(7, -2)") << "idiv" << QStringList{"7", "-2"} << "-3";
    QTest::newRow("nCr(10, 3)") << "nCr" << QStringList{"10", "3"} << "120";
    QTest::newRow("nPr(5, 2)") << "nPr" << QStringList{"5", "2"} << "20";
    QTest::newRow("binomialMean(10, 0.3)") << "binomialMean" << QStringList{"10", "0.3"} << "3";
    // 10 * 0.3 * 0.7 = 2.1.
    QTest::newRow("binomialVariance(10, 0.3)")
        << "binomialVariance" << QStringList{"10", "0.3"} << "2.1";
    // The number of successes comes first: 6 ways out of 16 give 0.375.
    QTest::newRow("binomialPmf(2, 4, 0.5)")
        << "binomialPmf" << QStringList{"2", "4", "0.5"} << "0.375";
    QTest::newRow("binomialCdf(10, 10, 0.3)")
        << "binomialCdf" << QStringList{"10", "10", "0.3"} << "1";
    QTest::newRow("hypergeometricMean(10, 3, 4)")
        << "hypergeometricMean" << QStringList{"10", "3", "4"} << "1.2";
    // The mean 1.2 times 0.7 times 6/9, the last factor being the correction for drawing without
    // replacement.
    QTest::newRow("hypergeometricVariance(10, 3, 4)")
        << "hypergeometricVariance" << QStringList{"10", "3", "4"} << "0.56";
    // 3 * 35 / 210, from C(3,1), C(7,3) and C(10,4).
    QTest::newRow("hypergeometricPmf(1, 10, 3, 4)")
        << "hypergeometricPmf" << QStringList{"1", "10", "3", "4"} << "0.5";
    QTest::newRow("hypergeometricCdf(3, 10, 3, 4)")
        << "hypergeometricCdf" << QStringList{"3", "10", "3", "4"} << "1";
    QTest::newRow("poissonMean(3)") << "poissonMean" << QStringList{"3"} << "3";
    // Edge case of a zero mean, where all the probability sits at 0.
    QTest::newRow("poissonPmf(0, 0)") << "poissonPmf" << QStringList{"0", "0"} << "1";
    // A negative count is a valid question with the answer 0, not an error.
    QTest::newRow("poissonCdf(-1, 2)") << "poissonCdf" << QStringList{"-1", "2"} << "0";
    // 1.0 has a zero fraction and a stored exponent equal to the bias: 127 * 2^23 = 1065353216.
    // With the bias 100 in the next row it is 100 * 2^23 = 838860800.
    QTest::newRow("encodeIeee754(1, 8, 23)")
        << "encodeIeee754" << QStringList{"1", "8", "23"} << "1065353216";
    QTest::newRow("encodeIeee754(1, 8, 23, 100)")
        << "encodeIeee754" << QStringList{"1", "8", "23", "100"} << "838860800";
    QTest::newRow("decodeIeee754(0x3F800000, 8, 23)")
        << "decodeIeee754" << QStringList{"1065353216", "8", "23"} << "1";
    QTest::newRow("decodeIeee754(100 << 23, 8, 23, 100)")
        << "decodeIeee754" << QStringList{"838860800", "8", "23", "100"} << "1";
    QTest::newRow("ashr(-16, 2)") << "ashr" << QStringList{"-16", "2"} << "-4";
    QTest::newRow("mask(255, 4)") << "mask" << QStringList{"255", "4"} << "15";
    // Bit 7, the top one of the 8 kept, is set, so 255 reads as -1.
    QTest::newRow("sgnext(255, 8)") << "sgnext" << QStringList{"255", "8"} << "-1";
    // 5 * 4 * 3 = 60. The second argument is not a step, which would give 5 * 2 = 10.
    QTest::newRow("factorial(5, 3)") << "factorial" << QStringList{"5", "3"} << "60";
    QTest::newRow("gamma(5)") << "gamma" << QStringList{"5"} << "24";
    QTest::newRow("lnGamma(1)") << "lnGamma" << QStringList{"1"} << "0";
    // Anything else is refused with the wrapper's code.
    QTest::newRow("cbrt(i)") << "cbrt" << QStringList{"0,1"} << "NaN:6";
    // The refusal replaces the code of the argument: 6 is expected, not the 4 in its text.
    QTest::newRow("floor(NaN)") << "floor" << QStringList{"NaN4"} << "NaN:6";
    QTest::newRow("erf(1, NaN imaginary)") << "erf" << QStringList{"1,NaN4"} << "NaN:6";
    QTest::newRow("arctan2(1, 1+i)") << "arctan2" << QStringList{"1", "1,1"} << "NaN:6";
    QTest::newRow("gcd(4+i, 2)") << "gcd" << QStringList{"4,1", "2"} << "NaN:6";
    QTest::newRow("nCr(10+i, 3)") << "nCr" << QStringList{"10,1", "3"} << "NaN:6";
    QTest::newRow("binomialPmf complex p")
        << "binomialPmf" << QStringList{"2", "4", "0.5,0.1"} << "NaN:6";
    QTest::newRow("hypergeometricCdf complex N")
        << "hypergeometricCdf" << QStringList{"1", "10,1", "3", "4"} << "NaN:6";
    QTest::newRow("poissonCdf complex lambda")
        << "poissonCdf" << QStringList{"1", "2,1"} << "NaN:6";
    QTest::newRow("encodeIeee754 complex value")
        << "encodeIeee754" << QStringList{"1,1", "8", "23"} << "NaN:6";
    QTest::newRow("decodeIeee754 complex bias")
        << "decodeIeee754" << QStringList{"1", "8", "23", "127,1"} << "NaN:6";
    // The bit functions refuse with 7, and the factorial and gamma rows below with 25.
    QTest::newRow("mask(255+i, 4)") << "mask" << QStringList{"255,1", "4"} << "NaN:7";
    QTest::newRow("ashr(16, 2i)") << "ashr" << QStringList{"16", "0,2"} << "NaN:7";
    QTest::newRow("sgnext(255+i, 8)") << "sgnext" << QStringList{"255,1", "8"} << "NaN:7";
    QTest::newRow("factorial(3+i, 1)") << "factorial" << QStringList{"3,1", "1"} << "NaN:25";
    QTest::newRow("gamma(1+i)") << "gamma" << QStringList{"1,1"} << "NaN:25";
    QTest::newRow("lnGamma(2i)") << "lnGamma" << QStringList{"0,2"} << "NaN:25";
    // The wrapped function's own failures come through.
    QTest::newRow("gcd(2.5, 5)") << "gcd" << QStringList{"2.5", "5"} << "NaN:22";
    // -1 is real and so passes the wrapper; the code 5 comes from the function behind it.
    QTest::newRow("factorial(-1, 1)") << "factorial" << QStringList{"-1", "1"} << "NaN:5";
}

void TestComplexMath::realOnlyWrappers()
{
    QFETCH(QString, function);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);

    // The length of this list decides which overload call() picks.
    QList<ComplexNumber> args;
    for (const QString &a : arguments)
        args.append(value(a));
    const ComplexNumber got = call(function, args);
    if (expected.startsWith(QLatin1String("NaN:"))) {
        const int code = expected.mid(4).toInt();
        QVERIFY2(got.re.isNan(), qPrintable(show(got)));
        QCOMPARE(int(got.re.error()), code);
        // A refusal marks both parts; a failure of the real function only
        // the real part.
        if (code == 6 || code == 7 || code == 25)
            QCOMPARE(int(got.im.error()), code);
        return;
    }
    QVERIFY2(!got.isNan() && got.im.isZero(), qPrintable(show(got)));
    // Relative for results above 1 and absolute below: an expected 1065353216 may be off by about
    // 1.07e-68, an expected 0 by 1e-77.
    QVERIFY2(RealMath::abs(got.re - part(expected)) <= tolerance(77) * RealMath::max(RealNumber(1), RealMath::abs(part(expected))),
             qPrintable(show(got)));
}

void TestComplexMath::tanhOfRealUsesRealFunction()
{
    // The real tanh is exactly 1 far out, where the quotient of exponentials
    // would overflow (e^(1e10) is beyond the exponent range).
    const ComplexNumber big = ComplexMath::tanh(ComplexNumber(RealNumber("1e10")));
    QVERIFY2(!big.isNan() && big.im.isZero(), qPrintable(show(big)));
    QCOMPARE(RealMath::compare(big.re, RealNumber(1)), 0);
    // A moderate argument, for which exponentials would not overflow, must still equal the real
    // function exactly.
    const ComplexNumber half = ComplexMath::tanh(ComplexNumber(RealNumber("0.5")));
    QCOMPARE(RealMath::compare(half.re, RealMath::tanh(RealNumber("0.5"))), 0);
}

// The class is declared with Q_OBJECT in a .cpp file, so the moc output is included after its
// definition.
QUARK_TEST_GUILESS_MAIN(TestComplexMath)
#include "tst_complexmath.moc"
