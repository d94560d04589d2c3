// Error function, complementary error function, gamma, ln gamma, factorial
// and rising products of the decimal float library, against reference
// values written by tools/gen_erfgamma_reference.py (mpmath) and against
// hand-checked exact values.
#include "testhelper.h"

#include "dfelem_erfgamma.h"
#include "dfloattestsupport.h"
#include "dfmath.h"

using namespace DfloatTest;

namespace {

// Slot k (1..80) of the erfc cache: e^(-k^2 h^2) once filled.
const DecimalFloat *erfcCacheSlot(int k)
{
    return &dfconst_erfc_cache.terms[k - 1];
}

// Puts the erfc cache back into its start-up state (never built).
void resetErfcCache()
{
    dfconst_erfc_cache.digits = 0;
    for (DecimalFloat &slot : dfconst_erfc_cache.terms)
        dfloat_set_nan(&slot);
}

// The entry point of a function name used in the reference file. The
// rising product reads its second argument from n.
bool evaluate(const QString &function, DecimalFloat *x, const DecimalFloat *n, int32_t digits)
{
    if (function == QLatin1String("erf"))
        return dfmath_erf(x, digits);
    if (function == QLatin1String("erfc"))
        return dfmath_erfc(x, digits);
    if (function == QLatin1String("gamma"))
        return dfmath_gamma(x, digits);
    if (function == QLatin1String("lngamma"))
        return dfmath_lngamma(x, digits);
    if (function == QLatin1String("factorial"))
        return dfmath_factorial(x, digits);
    if (function == QLatin1String("pochhammer"))
        return dfmath_pochhammer(x, n, digits);
    if (function == QLatin1String("stirling"))
        return dfelem_stirling_series(x, digits);
    return false;
}

} // namespace

class SpecialFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        dfconst_init();
        QVERIFY(dfconst_ready());
        QVERIFY(!referenceLines().isEmpty());
    }

    void init() { dfloat_get_error(); }

    // Every reference value at the real layer's working precision (83
    // digits, at least 80 correct) and, for the four main functions, at the
    // library's highest function precision (100 digits, at least 96 correct).
    // ln |gamma| is the difference of two logarithms of the size of the
    // shifted argument's ln gamma, so a result below 1 in magnitude is
    // accurate to those digits in absolute terms, not relative to itself:
    // there the agreement is measured against 1.
    void referenceValues_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("minimumAgreement");
        static const QStringList here{QStringLiteral("erf"),      QStringLiteral("erfc"),
                                      QStringLiteral("gamma"),    QStringLiteral("lngamma"),
                                      QStringLiteral("factorial"), QStringLiteral("pochhammer"),
                                      QStringLiteral("stirling")};
        const QList<ReferenceLine> lines = referenceLines();
        for (const ReferenceLine &line : lines) {
            if (!here.contains(line.function))
                continue; // the entry point and cache tests read the others
            QTest::addRow("%s(%s) @83", qPrintable(line.function), line.argument.constData())
                << line.function << line.argument << line.value << 83 << 80;
        }
        for (const ReferenceLine &line : lines) {
            static const QStringList atHundred{QStringLiteral("erf"), QStringLiteral("erfc"),
                                               QStringLiteral("gamma"), QStringLiteral("lngamma")};
            if (!atHundred.contains(line.function))
                continue;
            QTest::addRow("%s(%s) @100", qPrintable(line.function), line.argument.constData())
                << line.function << line.argument << line.value << 100 << 96;
        }
    }
    void referenceValues()
    {
        QFETCH(QString, function);
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, expected);
        QFETCH(int, digits);
        QFETCH(int, minimumAgreement);

        const QList<QByteArray> args = argument.split(',');
        Value x(args[0]);
        Value n(args.size() > 1 ? args[1] : QByteArray("0"));
        Value reference(expected);
        QVERIFY(!dfloat_is_nan(x) && !dfloat_is_nan(reference));

        const bool ok = evaluate(function, x, n, digits);
        const NumberError code = dfloat_get_error();
        QVERIFY2(ok, qPrintable(QStringLiteral("failed with code %1").arg(code)));
        QCOMPARE(code, NumberError(NoNumberError));
        int agreement = agreeingDigits(x, reference);
        if (function == QLatin1String("lngamma") && agreement < 1000
            && dfloat_exponent(reference) < 0)
            agreement -= dfloat_exponent(reference); // absolute: measured against 1
        QVERIFY2(agreement >= minimumAgreement,
                 qPrintable(QStringLiteral("%1 digits agree\n got      %2\n expected %3")
                                .arg(agreement)
                                .arg(QString::fromLatin1(show(x)),
                                     QString::fromLatin1(show(reference)))));
    }

    // Values that are exact by construction: products of integers and
    // half-integers, the exact zeros of ln gamma, erf and erfc at 0, and
    // results that round to exactly 1 or 2. roundTo 0 compares the unrounded
    // result digit for digit.
    void exactValues_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("roundTo");

        QTest::newRow("gamma(1)") << "gamma" << QByteArray("1") << 83 << QByteArray("1") << 0;
        QTest::newRow("gamma(2)") << "gamma" << QByteArray("2") << 83 << QByteArray("1") << 0;
        QTest::newRow("gamma(5)") << "gamma" << QByteArray("5") << 83 << QByteArray("24") << 0;
        QTest::newRow("gamma(20) = 19!") << "gamma" << QByteArray("20") << 83
                                         << QByteArray("121645100408832000") << 0;
        QTest::newRow("factorial(0)") << "factorial" << QByteArray("0") << 83 << QByteArray("1") << 0;
        QTest::newRow("factorial(5)") << "factorial" << QByteArray("5") << 83 << QByteArray("120")
                                      << 0;
        QTest::newRow("factorial(18)") << "factorial" << QByteArray("18") << 83
                                       << QByteArray("6402373705728000") << 0;
        QTest::newRow("lngamma(1)") << "lngamma" << QByteArray("1") << 83 << QByteArray("0") << 0;
        QTest::newRow("lngamma(2)") << "lngamma" << QByteArray("2") << 83 << QByteArray("0") << 0;
        QTest::newRow("erf(0)") << "erf" << QByteArray("0") << 83 << QByteArray("0") << 0;
        QTest::newRow("erfc(0)") << "erfc" << QByteArray("0") << 83 << QByteArray("1") << 0;
        // erfc(1e-100) needs erf to fewer than one digit: exactly 1
        QTest::newRow("erfc(1e-100)") << "erfc" << QByteArray("1e-100") << 83 << QByteArray("1")
                                      << 0;
        // the complement of 30 (about 1e-393) vanishes below 81 digits
        QTest::newRow("erf(30)") << "erf" << QByteArray("30") << 83 << QByteArray("1") << 81;
        QTest::newRow("erf(-30)") << "erf" << QByteArray("-30") << 83 << QByteArray("-1") << 81;
        // complements that fall below the exponent range are no failure of erf
        QTest::newRow("erf(1e5)") << "erf" << QByteArray("1e5") << 83 << QByteArray("1") << 81;
        QTest::newRow("erf(-3e6)") << "erf" << QByteArray("-3e6") << 83 << QByteArray("-1") << 81;
        // at 2 digits the complement of 10 would be wanted to 0 digits: it is
        // left out instead of being asked for an impossible precision
        QTest::newRow("erf(10) @2") << "erf" << QByteArray("10") << 2 << QByteArray("1") << 0;
        QTest::newRow("erfc(-1e6)") << "erfc" << QByteArray("-1e6") << 83 << QByteArray("2") << 81;
        QTest::newRow("erfc(-30)") << "erfc" << QByteArray("-30") << 83 << QByteArray("2") << 81;
    }
    void exactValues()
    {
        QFETCH(QString, function);
        QFETCH(QByteArray, argument);
        QFETCH(int, digits);
        QFETCH(QByteArray, expected);
        QFETCH(int, roundTo);

        Value x(argument);
        Value none;
        Value want(expected);
        QVERIFY(evaluate(function, x, none, digits));
        QCOMPARE(dfloat_get_error(), NumberError(NoNumberError));
        if (roundTo > 0)
            QVERIFY(dfloat_round(x, x, roundTo, DFLOAT_ROUND_HALF_EVEN));
        QVERIFY2(exactlyEqual(x, want), show(x).constData());
    }

    // The integer factorial below 99! (gamma of 1..99) is formed exactly and
    // handed on whole, whatever the digits asked for; truth from Python
    // integers (tools/gen_factorial_exact.py). Rows cover the single-word
    // products (up to 12!), the first limb products and the longest, 98!.
    void exactFactorials_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QByteArray>("expected");
        const ReferenceData::File file(QStringLiteral("factorial_exact.txt"), ' ');
        int rows = 0;
        for (const ReferenceData::Row &row : file.rows()) {
            if (row.fields.size() != 2)
                continue;
            const int n = row.fields[0].toInt();
            if (n > 98)
                continue;
            const QByteArray above = QByteArray::number(n + 1);
            QTest::addRow("factorial(%d) @83", n) << "factorial" << row.fields[0] << 83 << row.fields[1];
            QTest::addRow("gamma(%d) @1", n + 1) << "gamma" << above << 1 << row.fields[1];
            QTest::addRow("gamma(%d) @100", n + 1) << "gamma" << above << 100 << row.fields[1];
            ++rows;
        }
        QCOMPARE(rows, 99);
    }
    void exactFactorials()
    {
        QFETCH(QString, function);
        QFETCH(QByteArray, argument);
        QFETCH(int, digits);
        QFETCH(QByteArray, expected);

        Value x(argument);
        Value none;
        Value want(expected);
        QVERIFY(evaluate(function, x, none, digits));
        QCOMPARE(dfloat_get_error(), NumberError(NoNumberError));
        QVERIFY2(exactlyEqual(x, want), show(x).constData());
    }

    // The complement switches from the quadrature to the asymptotic series
    // where (integer part of 100 x)^2 reaches 20000 * 113 at 83 digits, that
    // is between 15.03 and 15.04; only the quadrature builds the cache.
    // Arguments up to 0.5 take 1 - erf without it. The checked erf takes its
    // fixed-point series below 4 and 1 - erfc (the quadrature) from 4 on.
    void quadratureRoute_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<bool>("quadrature");
        QTest::newRow("erfc(0.5)") << "erfc" << QByteArray("0.5") << false;
        QTest::newRow("erfc(-0.3)") << "erfc" << QByteArray("-0.3") << false;
        QTest::newRow("erfc(0.5000001)") << "erfc" << QByteArray("0.5000001") << true;
        QTest::newRow("erfc(1)") << "erfc" << QByteArray("1") << true;
        QTest::newRow("erfc(15)") << "erfc" << QByteArray("15") << true;
        QTest::newRow("erfc(15.039)") << "erfc" << QByteArray("15.039") << true;
        QTest::newRow("erfc(15.04)") << "erfc" << QByteArray("15.04") << false;
        QTest::newRow("erfc(20)") << "erfc" << QByteArray("20") << false;
        QTest::newRow("erf(0.5)") << "erf" << QByteArray("0.5") << false;
        QTest::newRow("erf(-0.5)") << "erf" << QByteArray("-0.5") << false;
        QTest::newRow("erf(0.5000001)") << "erf" << QByteArray("0.5000001") << false;
        QTest::newRow("erf(-0.5000001)") << "erf" << QByteArray("-0.5000001") << false;
        QTest::newRow("erf(3.999)") << "erf" << QByteArray("3.999") << false;
        QTest::newRow("erf(4)") << "erf" << QByteArray("4") << true;
        QTest::newRow("erf(-4)") << "erf" << QByteArray("-4") << true;
    }
    void quadratureRoute()
    {
        QFETCH(QString, function);
        QFETCH(QByteArray, argument);
        QFETCH(bool, quadrature);
        resetErfcCache();
        Value x(argument);
        Value none;
        QVERIFY(evaluate(function, x, none, 83));
        QCOMPARE(dfconst_erfc_cache.digits, quadrature ? 83 : 0);
    }

    // The cache is built for the first precision that needs it (h = 0.222 at
    // 83 digits), serves later calls for fewer digits unchanged and is
    // rebuilt for more (h = 0.203 at 100 digits). Results stay accurate on
    // every path.
    void erfcCache_data()
    {
        QTest::addColumn<QList<int>>("precisions");
        QTest::addColumn<int>("cacheDigits");
        QTest::addColumn<QByteArray>("step");
        QTest::newRow("83") << QList<int>{83} << 83 << QByteArray("0.222");
        QTest::newRow("83 then 50") << QList<int>{83, 50} << 83 << QByteArray("0.222");
        QTest::newRow("83, 50, 100") << QList<int>{83, 50, 100} << 100 << QByteArray("0.203");
        QTest::newRow("100 then 83") << QList<int>{100, 83} << 100 << QByteArray("0.203");
        QTest::newRow("50") << QList<int>{50} << 50 << QByteArray("0.282");
    }
    void erfcCache()
    {
        QFETCH(QList<int>, precisions);
        QFETCH(int, cacheDigits);
        QFETCH(QByteArray, step);
        // erfc(2) and erfc(7.5) from the reference file
        const QByteArray erfc2 = referenceValue(QStringLiteral("erfc"), "2");
        const QByteArray erfc75 = referenceValue(QStringLiteral("erfc"), "7.5");
        QVERIFY(!erfc2.isEmpty() && !erfc75.isEmpty());

        resetErfcCache();
        for (int digits : precisions) {
            for (const QByteArray &arg : {QByteArray("2"), QByteArray("7.5")}) {
                Value x(arg);
                Value reference(arg == "2" ? erfc2 : erfc75);
                QVERIFY(dfmath_erfc(x, digits));
                QVERIFY2(agreeingDigits(x, reference) >= digits - 3,
                         qPrintable(QStringLiteral("%1 at %2 digits: %3")
                                        .arg(QString::fromLatin1(arg))
                                        .arg(digits)
                                        .arg(QString::fromLatin1(show(x)))));
            }
        }
        QCOMPARE(dfconst_erfc_cache.digits, cacheDigits);
        Value h(step);
        QVERIFY2(exactlyEqual(&dfconst_erfc_cache.h, h), show(&dfconst_erfc_cache.h).constData());
        // the first slot is e^(-h^2), computed when the cache was built
        Value minusHSquared;
        dfloat_mul(minusHSquared, h, h, DFLOAT_EXACT);
        dfloat_negate(minusHSquared);
        QByteArray slotValue;
        for (const ReferenceLine &line : referenceLines()) {
            Value argument(line.argument);
            if (line.function == QLatin1String("exp")
                && dfloat_compare(argument, minusHSquared) == 0)
                slotValue = line.value;
        }
        QVERIFY(!slotValue.isEmpty());
        Value firstSlot(slotValue);
        QVERIFY2(agreeingDigits(erfcCacheSlot(1), firstSlot) >= cacheDigits,
                 show(erfcCacheSlot(1)).constData());
        QVERIFY(dfloat_is_nan(erfcCacheSlot(DFCONST_ERFC_SLOTS)));
        QCOMPARE(dfloat_get_error(), NumberError(NoNumberError));
    }

    // Symmetries that hold exactly: erf(-x) = -erf(x) digit for digit.
    void erfOddSymmetry_data()
    {
        QTest::addColumn<QByteArray>("argument");
        for (const char *a : {"1e-30", "0.25", "0.5", "0.75", "3", "14.9"})
            QTest::newRow(a) << QByteArray(a);
    }
    void erfOddSymmetry()
    {
        QFETCH(QByteArray, argument);
        Value x(argument);
        Value minusX(QByteArray("-") + argument);
        QVERIFY(dfmath_erf(x, 83));
        QVERIFY(dfmath_erf(minusX, 83));
        dfloat_negate(minusX);
        QVERIFY(exactlyEqual(x, minusX));
    }

    // Rising products with exact results, the factor 0, and the pole.
    void risingProduct_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<QByteArray>("n");
        QTest::addColumn<QByteArray>("expected"); // empty: NaN expected
        QTest::addColumn<int>("code");

        QTest::newRow("(3, 4) = 3*4*5*6") << QByteArray("3") << QByteArray("4")
                                         << QByteArray("360") << 0;
        QTest::newRow("(1, 5) = 5!") << QByteArray("1") << QByteArray("5") << QByteArray("120") << 0;
        QTest::newRow("(0.5, 3)") << QByteArray("0.5") << QByteArray("3") << QByteArray("1.875")
                                  << 0;
        QTest::newRow("(-4, 3)") << QByteArray("-4") << QByteArray("3") << QByteArray("-24") << 0;
        QTest::newRow("(-3, 2)") << QByteArray("-3") << QByteArray("2") << QByteArray("6") << 0;
        QTest::newRow("(7, 0)") << QByteArray("7") << QByteArray("0") << QByteArray("1") << 0;
        QTest::newRow("(2.5, 1)") << QByteArray("2.5") << QByteArray("1") << QByteArray("2.5") << 0;
        QTest::newRow("(3, -1) = 1/2") << QByteArray("3") << QByteArray("-1") << QByteArray("0.5")
                                       << 0;
        QTest::newRow("(-1, -2) = 1/6") << QByteArray("-1") << QByteArray("-2")
                                        << (QByteArray("0.1") + QByteArray(90, '6')) << 0;
        QTest::newRow("(-2, 5) contains 0") << QByteArray("-2") << QByteArray("5") << QByteArray("0")
                                            << 0;
        QTest::newRow("(0, 3) contains 0") << QByteArray("0") << QByteArray("3") << QByteArray("0")
                                           << 0;
        QTest::newRow("(-2, 0.5): x a pole") << QByteArray("-2") << QByteArray("0.5")
                                             << QByteArray("0") << 0;
        QTest::newRow("(3, -3) pole") << QByteArray("3") << QByteArray("-3") << QByteArray() << int(NumberErrorZeroDivide);
        QTest::newRow("(1, -1) pole") << QByteArray("1") << QByteArray("-1") << QByteArray() << int(NumberErrorZeroDivide);
        QTest::newRow("(-2.5, 0.5): x + n a pole")
            << QByteArray("-2.5") << QByteArray("0.5") << QByteArray() << int(NumberErrorZeroDivide);
    }
    void risingProduct()
    {
        QFETCH(QByteArray, x);
        QFETCH(QByteArray, n);
        QFETCH(QByteArray, expected);
        QFETCH(int, code);

        Value value(x);
        Value count(n);
        const bool ok = dfmath_pochhammer(value, count, 83);
        QCOMPARE(dfloat_get_error(), NumberError(code));
        if (expected.isEmpty()) {
            QVERIFY(!ok);
            QVERIFY(dfloat_is_nan(value));
            return;
        }
        QVERIFY(ok);
        Value want(expected);
        QVERIFY2(agreeingDigits(value, want) >= 81, show(value).constData());
    }

    // The shift that moves an argument up for Stirling's series:
    // floor((floor((5q + 5) / 9) * 4657 - 2750) / 5000) - trunc(x), at least 0,
    // and 0 from a magnitude of a hundred million on. For q = 84 the target
    // is 43, for q = 101 51; below q = 24 the target stays at that of 24,
    // which is 11.
    void gammaShiftCount_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5 @84") << QByteArray("0.5") << 84 << 43;
        QTest::newRow("1e-30 @84") << QByteArray("1e-30") << 84 << 43;
        QTest::newRow("-19.3 @84") << QByteArray("-19.3") << 84 << 62;
        QTest::newRow("42.9 @84") << QByteArray("42.9") << 84 << 1;
        QTest::newRow("43 @84") << QByteArray("43") << 84 << 0;
        QTest::newRow("170.5 @84") << QByteArray("170.5") << 84 << 0;
        QTest::newRow("99999999 @84") << QByteArray("99999999") << 84 << 0;
        QTest::newRow("-1e8 @84") << QByteArray("-1e8") << 84 << 0;
        QTest::newRow("-99999999 @84") << QByteArray("-99999999") << 84 << 100000042;
        QTest::newRow("0.5 @101") << QByteArray("0.5") << 101 << 51;
        QTest::newRow("0.2 @24") << QByteArray("0.2") << 24 << 11;
        QTest::newRow("0.2 @25") << QByteArray("0.2") << 25 << 12;
        QTest::newRow("1 @1") << QByteArray("1") << 1 << 10;
        QTest::newRow("0.2 @10") << QByteArray("0.2") << 10 << 11;
        QTest::newRow("-1.7 @3") << QByteArray("-1.7") << 3 << 12;
        QTest::newRow("20 @3") << QByteArray("20") << 3 << 0;
    }
    void gammaShiftCount()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, q);
        QFETCH(int, expected);
        Value value(x);
        QCOMPARE(dfelem_gamma_shift_count(value, q), expected);
    }

    // Few digits: arguments whose fraction would vanish when cut to the
    // working digits, negative arguments that the shift leaves short of its
    // target, and long reflections still give their value to about the
    // digits asked for.
    void lowPrecision_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<int>("digits");
        const struct
        {
            const char *function;
            const char *argument;
            int digits;
        } rows[] = {
            {"gamma", "-19.3", 1},    {"gamma", "-19.999", 1}, {"gamma", "-19.999", 12},
            {"gamma", "-1.7", 5},     {"gamma", "-150.3", 1},  {"gamma", "-100.5", 1},
            {"gamma", "0.1", 1},      {"gamma", "1e-30", 2},   {"gamma", "-5.9", 3},
            {"lngamma", "-1e-20", 10}, {"lngamma", "0.1", 2},  {"lngamma", "-0.5", 4},
            {"lngamma", "1e-30", 4},  {"factorial", "-3.7", 1}, {"factorial", "-3.7", 3},
        };
        for (const auto &row : rows)
            QTest::addRow("%s(%s) @%d", row.function, row.argument, row.digits)
                << QString::fromLatin1(row.function) << QByteArray(row.argument) << row.digits;
    }
    void lowPrecision()
    {
        QFETCH(QString, function);
        QFETCH(QByteArray, argument);
        QFETCH(int, digits);
        const QByteArray expected = referenceValue(function, argument);
        QVERIFY(!expected.isEmpty());
        Value x(argument);
        Value none;
        Value reference(expected);
        QVERIFY(evaluate(function, x, none, digits));
        QCOMPARE(dfloat_get_error(), NumberError(NoNumberError));
        int agreement = agreeingDigits(x, reference);
        if (function == QLatin1String("lngamma") && dfloat_exponent(reference) < 0)
            agreement -= dfloat_exponent(reference);
        QVERIFY2(agreement >= digits - 1,
                 qPrintable(QStringLiteral("%1 digits agree: %2")
                                .arg(agreement)
                                .arg(QString::fromLatin1(show(x)))));
    }

    // Stirling's correction is 0 once x has p or more integer digits, and
    // fails (NaN, no code of its own) where its terms never fall below 10^-p
    // within the stored Bernoulli fractions.
    void stirlingSeriesLimits_data()
    {
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("outcome"); // "zero", "nan" or "value"
        QTest::newRow("1e83 @83") << QByteArray("1e83") << 83 << "zero";
        QTest::newRow("1 @83") << QByteArray("1") << 83 << "nan";
        QTest::newRow("5 @83") << QByteArray("5") << 83 << "nan";
        QTest::newRow("5 @10") << QByteArray("5") << 10 << "value";
    }
    void stirlingSeriesLimits()
    {
        QFETCH(QByteArray, x);
        QFETCH(int, digits);
        QFETCH(QString, outcome);
        Value value(x);
        QCOMPARE(dfelem_stirling_series(value, digits), outcome != QLatin1String("nan"));
        QCOMPARE(dfloat_get_error(), NumberError(NoNumberError));
        QCOMPARE(dfloat_is_nan(value), outcome == QLatin1String("nan"));
        QCOMPARE(dfloat_is_zero(value), outcome == QLatin1String("zero"));
    }

    // The codes these functions can raise, through their entry points.
    void errorCodes_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QByteArray>("argument"); // empty: NaN
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("code");

        QTest::newRow("gamma(0) pole") << "gamma" << QByteArray("0") << 83 << int(NumberErrorZeroDivide);
        QTest::newRow("gamma(-3) pole") << "gamma" << QByteArray("-3") << 83 << int(NumberErrorZeroDivide);
        QTest::newRow("gamma(-1e30) pole") << "gamma" << QByteArray("-1e30") << 83 << int(NumberErrorZeroDivide);
        QTest::newRow("factorial(-1) pole") << "factorial" << QByteArray("-1") << 83 << int(NumberErrorZeroDivide);
        QTest::newRow("factorial(-7) pole") << "factorial" << QByteArray("-7") << 83 << int(NumberErrorZeroDivide);
        QTest::newRow("lngamma(0) pole") << "lngamma" << QByteArray("0") << 83 << int(NumberErrorZeroDivide);
        QTest::newRow("lngamma(-3) pole") << "lngamma" << QByteArray("-3") << 83 << int(NumberErrorZeroDivide);
        QTest::newRow("lngamma(-150) pole") << "lngamma" << QByteArray("-150") << 83 << int(NumberErrorZeroDivide);
        QTest::newRow("gamma(1e8 + 0.3) overflow")
            << "gamma" << QByteArray("100000000.3") << 83 << int(NumberErrorOverflow);
        QTest::newRow("gamma(-1e8 - 0.3) underflow")
            << "gamma" << QByteArray("-100000000.3") << 83 << int(NumberErrorUnderflow);
        QTest::newRow("factorial(1e9) overflow") << "factorial" << QByteArray("1e9") << 83 << int(NumberErrorOverflow);
        QTest::newRow("erfc(1e8) underflow") << "erfc" << QByteArray("1e8") << 83 << int(NumberErrorUnderflow);
        QTest::newRow("erfc(40000) underflow") << "erfc" << QByteArray("40000") << 83 << int(NumberErrorUnderflow);
        QTest::newRow("erfc(1e300000000) underflow")
            << "erfc" << QByteArray("1e300000000") << 83 << int(NumberErrorUnderflow);
        // one digit: the asymptotic series turns before its terms drop below 0.1
        QTest::newRow("erfc(1.5) @1 diverges") << "erfc" << QByteArray("1.5") << 1 << int(NumberErrorEvalUnstable);
        QTest::newRow("erf(NaN)") << "erf" << QByteArray() << 83 << int(NumberErrorNanOperand);
        QTest::newRow("erfc(NaN)") << "erfc" << QByteArray() << 83 << int(NumberErrorNanOperand);
        QTest::newRow("gamma(NaN)") << "gamma" << QByteArray() << 83 << int(NumberErrorNanOperand);
        QTest::newRow("lngamma(NaN)") << "lngamma" << QByteArray() << 83 << int(NumberErrorNanOperand);
        QTest::newRow("factorial(NaN)") << "factorial" << QByteArray() << 83 << int(NumberErrorNanOperand);
        QTest::newRow("NaN before digits") << "gamma" << QByteArray() << 0 << int(NumberErrorNanOperand);
        QTest::newRow("erf @0") << "erf" << QByteArray("1") << 0 << int(NumberErrorInvalidPrecision);
        QTest::newRow("erfc @101") << "erfc" << QByteArray("1") << 101 << int(NumberErrorInvalidPrecision);
        QTest::newRow("gamma @101") << "gamma" << QByteArray("0.5") << 101 << int(NumberErrorInvalidPrecision);
        QTest::newRow("lngamma @-5") << "lngamma" << QByteArray("2.5") << -5 << int(NumberErrorInvalidPrecision);
        QTest::newRow("factorial @101") << "factorial" << QByteArray("3") << 101 << int(NumberErrorInvalidPrecision);
    }
    void errorCodes()
    {
        QFETCH(QString, function);
        QFETCH(QByteArray, argument);
        QFETCH(int, digits);
        QFETCH(int, code);
        Value x;
        if (!argument.isEmpty())
            dfloat_set_scientific(x, argument.constData(), DFLOAT_NUL_TERMINATED);
        Value none;
        QVERIFY(!evaluate(function, x, none, digits));
        QVERIFY(dfloat_is_nan(x));
        QCOMPARE(dfloat_get_error(), NumberError(code));
    }

    // A code that is pending already is not replaced by a later failure.
    void firstCodeStands()
    {
        dfloat_set_error(NumberErrorOutOfDomain);
        Value x(QByteArray("-3"));
        QVERIFY(!dfmath_gamma(x, 83));
        QCOMPARE(dfloat_get_error(), NumberError(NumberErrorOutOfDomain));

        // ... and a successful erf of a large argument leaves it in place
        dfloat_set_error(NumberErrorOutOfDomain);
        Value y(QByteArray("2e5"));
        QVERIFY(dfmath_erf(y, 83));
        QCOMPARE(dfloat_get_error(), NumberError(NumberErrorOutOfDomain));
    }
};

QUARK_TEST_GUILESS_MAIN(SpecialFunctionsTest)
#include "tst_erfgamma.moc"
