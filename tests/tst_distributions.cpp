/*
 * Runs the combinatorics and distribution functions of RealMath through four data-driven tests.
 * Two of them send a function name and number texts through call() and judge the outcome with
 * agrees() or an error code: one takes its rows from distributions.txt, the other uses huge
 * counts. The other two call RealMath directly, one for the parameter validators and one to
 * compare each cumulative function with a sum of point probabilities. Numbers stay text in the
 * tables until number() converts them inside the tests.
 */
#include "testhelper.h"

#include "realmath.h"
#include "realmath_distributions.h"
#include "realnumber.h"
#include "referencedata.h"

// Combinatorics and distributions against reference values written by
// tools/gen_distributions.py (exact fractions and mpmath at 120 digits).
class TestDistributions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and runs the test once per row. Column
    // names and types there must match the QFETCH lines here, so rename or retype both together.
    void reference_data();
    void reference();
    void parameterChecks_data();
    void parameterChecks();
    void hugeCountsFinishOrRefuse_data();
    void hugeCountsFinishOrRefuse();
    void cdfMatchesSumOfPmf_data();
    void cdfMatchesSumOfPmf();
};

using RealTest::number;

namespace {

// |got - expected| <= 10^-digits * |expected| (absolute for expected 0).
bool agrees(const RealNumber &got, const RealNumber &expected, int digits)
{
    // Tested before any arithmetic, so an error result can't count as agreement.
    if (got.isNan())
        return false;
    // Digits 76 gives the text 1e-76. Building the tolerance from text avoids a detour through a
    // double.
    const RealNumber tolerance(QStringLiteral("1e-%1").arg(digits).toLatin1().constData());
    const RealNumber diff = RealMath::abs(got - expected);
    // A relative bound would shrink to 0 here and demand an exact zero, so the tolerance is used
    // as it stands.
    if (expected.isZero())
        return got.isZero() || diff <= tolerance;
    // The bound scales with the expected value: with 76 digits, an expected 1e-20 allows a
    // difference of 1e-96.
    return diff <= tolerance * RealMath::abs(expected);
}

// fn applied to the arguments, given as number texts.
RealNumber call(const QString &fn, const QStringList &arguments)
{
    using namespace RealMath;
    QList<RealNumber> a;
    for (const QString &text : arguments)
        a.append(number(text));
    const qsizetype n = a.size();
    // Name and argument count must both match. Arguments are passed on in the order listed, so
    // binomialCdf rows give the count, the trials, then the probability.
    if (fn == "nCr" && n == 2) return nCr(a[0], a[1]);
    if (fn == "nPr" && n == 2) return nPr(a[0], a[1]);
    if (fn == "binomialPmf" && n == 3) return binomialPmf(a[0], a[1], a[2]);
    if (fn == "binomialCdf" && n == 3) return binomialCdf(a[0], a[1], a[2]);
    if (fn == "binomialMean" && n == 2) return binomialMean(a[0], a[1]);
    if (fn == "binomialVariance" && n == 2) return binomialVariance(a[0], a[1]);
    if (fn == "hypergeometricPmf" && n == 4) return hypergeometricPmf(a[0], a[1], a[2], a[3]);
    if (fn == "hypergeometricCdf" && n == 4) return hypergeometricCdf(a[0], a[1], a[2], a[3]);
    if (fn == "hypergeometricMean" && n == 3) return hypergeometricMean(a[0], a[1], a[2]);
    if (fn == "hypergeometricVariance" && n == 3)
        return hypergeometricVariance(a[0], a[1], a[2]);
    if (fn == "poissonPmf" && n == 2) return poissonPmf(a[0], a[1]);
    if (fn == "poissonCdf" && n == 2) return poissonCdf(a[0], a[1]);
    if (fn == "poissonMean" && n == 1) return poissonMean(a[0]);
    // Also reached by a known name with the wrong number of arguments. qFatal ends the program, so
    // a bad row can't pass for a NaN result.
    qFatal("unknown function in distributions.txt: %s", qPrintable(fn));
    return RealNumber();
}

} // namespace

void TestDistributions::reference_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("digits");

    // Fields are split at '|' because the arguments field uses commas itself.
    const ReferenceData::File file(QStringLiteral("distributions.txt"), '|');
    QVERIFY(file.isOpen());
    for (const ReferenceData::Row &row : file.rows()) {
        const QStringList f = row.texts();
        // Guards the indexing of f[0] to f[3] below; a failed check leaves the slot at once.
        QCOMPARE(f.size(), 4);
        // Fields "nCr" and "5,2" would become the row nCr(5,2) with the argument list "5", "2".
        QTest::addRow("%s(%s)", qPrintable(f[0]), qPrintable(f[1]))
            << f[0] << f[1].split(',') << f[2] << f[3].toInt();
    }
}

void TestDistributions::reference()
{
    QFETCH(QString, function);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(int, digits);

    const RealNumber got = call(function, arguments);

    // The text after the four characters "NaN:" is the error code, so "NaN:7" would require a NaN
    // with code 7. Returning here keeps such text away from number() and agrees().
    if (expected.startsWith(QLatin1String("NaN:"))) {
        QVERIFY2(got.isNan(), qPrintable(RealMath::format(got, {}, EngineContext())));
        QCOMPARE(int(got.error()), expected.mid(4).toInt());
        return;
    }
    QVERIFY2(agrees(got, number(expected), digits),
             qPrintable(QStringLiteral("got %1 (code %2), expected %3")
                            .arg(RealMath::format(got,
                                                  RealNumber::Format::Scientific() + RealNumber::Format::Precision(79),
                                                  EngineContext()))
                            .arg(got.error())
                            .arg(expected)));
}

void TestDistributions::parameterChecks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("valid");

    // Binomial rows list the probability first and the trials second, the reverse of the rows for
    // call(). Both ends of 0 to 1 are valid, and so are zero trials.
    QTest::newRow("binomial ok") << "binomial" << QStringList{"0.3", "10"} << true;
    QTest::newRow("binomial p=0") << "binomial" << QStringList{"0", "10"} << true;
    QTest::newRow("binomial p=1") << "binomial" << QStringList{"1", "0"} << true;
    QTest::newRow("binomial p>1") << "binomial" << QStringList{"1.0001", "10"} << false;
    QTest::newRow("binomial p<0") << "binomial" << QStringList{"-0.1", "10"} << false;
    QTest::newRow("binomial p NaN") << "binomial" << QStringList{"NaN", "10"} << false;
    QTest::newRow("binomial n fraction") << "binomial" << QStringList{"0.5", "2.5"} << false;
    QTest::newRow("binomial n negative") << "binomial" << QStringList{"0.5", "-2"} << false;
    QTest::newRow("hyper ok") << "hyper" << QStringList{"10", "3", "4"} << true;
    // The order is N, K, n. K and n may equal N but not exceed it, hence the refused 11 out of 10
    // below.
    QTest::newRow("hyper all equal") << "hyper" << QStringList{"5", "5", "5"} << true;
    QTest::newRow("hyper K>N") << "hyper" << QStringList{"10", "11", "4"} << false;
    QTest::newRow("hyper n>N") << "hyper" << QStringList{"10", "3", "11"} << false;
    QTest::newRow("hyper fraction") << "hyper" << QStringList{"10", "3.5", "4"} << false;
    QTest::newRow("hyper negative") << "hyper" << QStringList{"10", "-3", "4"} << false;
}

void TestDistributions::parameterChecks()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    // Every kind other than "binomial" takes the second branch and needs three arguments.
    if (kind == "binomial")
        QCOMPARE(RealMath::checkBinomialParams(number(arguments[0]), number(arguments[1])), valid);
    else
        QCOMPARE(RealMath::checkHypergeometricParams(number(arguments[0]), number(arguments[1]),
                                                     number(arguments[2])),
                 valid);
}

// A huge count either finishes after the few terms that matter or is refused
// at once with the "too expensive" code; a loop over every count would not
// finish within the test run.
void TestDistributions::hugeCountsFinishOrRefuse_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("refused");
    // Significant digits of the (then certain) result 1; the logarithm-of-gamma
    // route of huge binomial coefficients keeps fewer digits.
    QTest::addColumn<int>("digits");

    // With mean 1 the terms shrink like 1/k!, and 1/60! is about 1e-82, so some sixty terms settle
    // 78 digits.
    QTest::newRow("poisson k=1e15 lambda=1")
        << "poissonCdf" << QStringList{"1e15", "1"} << false << 78;
    QTest::newRow("poisson k=1e15 lambda=1e15")
        << "poissonCdf" << QStringList{"1e15", "1e15"} << true << 0;
    QTest::newRow("poisson k=lambda=2e5")
        << "poissonCdf" << QStringList{"2e5", "2e5"} << true << 0;
    // The mean is 1e9 * 1e-8 = 10, so the terms have died out long before 4e8.
    QTest::newRow("binomial 1e9 trials, small p")
        << "binomialCdf" << QStringList{"4e8", "1e9", "1e-8"} << false << 78;
    QTest::newRow("binomial 1e9 trials, p=0.5")
        << "binomialCdf" << QStringList{"4e8", "1e9", "0.5"} << true << 0;
    // The mean is 5e8 and the standard deviation about 15811, so k lies only 10000, or 0.6
    // deviations, below it and a great many terms carry weight.
    QTest::newRow("binomial 1e9 trials, k just below the mode")
        << "binomialCdf" << QStringList{"499990000", "1e9", "0.5"} << true << 0;
    // Only the ten counts from 999991 to 1000000 lie above k, so one minus their sum is cheap.
    QTest::newRow("binomial complement, k near n")
        << "binomialCdf" << QStringList{"999990", "1e6", "0.5"} << false << 78;
    QTest::newRow("hypergeometric N=1e9")
        << "hypergeometricCdf" << QStringList{"2e8", "1e9", "5e8", "5e8"} << true << 0;
    // At most 1000 successes are possible and the mean is 1000 * 1000 / 1e12 = 1e-6, so few terms
    // count despite the huge N.
    QTest::newRow("hypergeometric small K, huge N")
        << "hypergeometricCdf" << QStringList{"200", "1e12", "1000", "1000"} << false << 60;
}

void TestDistributions::hugeCountsFinishOrRefuse()
{
    QFETCH(QString, function);
    QFETCH(QStringList, arguments);
    QFETCH(bool, refused);
    QFETCH(int, digits);

    const RealNumber got = call(function, arguments);
    if (refused) {
        QVERIFY(got.isNan());
        // NaN alone would also fit a domain error, so the code is compared too.
        QCOMPARE(int(got.error()), int(NumberErrorTooExpensive));
    } else {
        // Far beyond the mode the probability is 1 to the last digit.
        QVERIFY2(agrees(got, RealNumber(1), digits), qPrintable(RealMath::format(got, {}, EngineContext())));
    }
}

// The cumulative distributions sum by term ratios; here they are checked
// against the sum of independently computed probabilities.
void TestDistributions::cdfMatchesSumOfPmf_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<int>("k");

    QTest::newRow("binomial 25 0.4") << "binomial" << QStringList{"25", "0.4"} << 9;
    QTest::newRow("binomial 25 0.4 complement") << "binomial" << QStringList{"25", "0.4"} << 20;
    QTest::newRow("hyper 30 12 10") << "hyper" << QStringList{"30", "12", "10"} << 5;
    // Only 30 - 25 = 5 items are failures, so 10 draws hold at least 5 successes. The sum still
    // starts at 0 and relies on the impossible counts 0 to 4 adding nothing.
    QTest::newRow("hyper 30 25 10") << "hyper" << QStringList{"30", "25", "10"} << 8;
    QTest::newRow("poisson 4.5") << "poisson" << QStringList{"4.5"} << 7;
}

void TestDistributions::cdfMatchesSumOfPmf()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, parameters);
    QFETCH(int, k);

    RealNumber sum(0), cdf;
    // The upper end is included, as in the cumulative functions: k = 9 adds ten terms.
    for (int i = 0; i <= k; ++i) {
        const RealNumber ri(i);
        if (kind == "binomial")
            sum += RealMath::binomialPmf(ri, number(parameters[0]), number(parameters[1]));
        else if (kind == "hyper")
            sum += RealMath::hypergeometricPmf(ri, number(parameters[0]), number(parameters[1]),
                                               number(parameters[2]));
        else
            sum += RealMath::poissonPmf(ri, number(parameters[0]));
    }
    // The parameters must go in the same order as in the loop, or the two sides describe different
    // distributions.
    if (kind == "binomial")
        cdf = RealMath::binomialCdf(RealNumber(k), number(parameters[0]), number(parameters[1]));
    else if (kind == "hyper")
        cdf = RealMath::hypergeometricCdf(RealNumber(k), number(parameters[0]),
                                          number(parameters[1]), number(parameters[2]));
    else
        cdf = RealMath::poissonCdf(RealNumber(k), number(parameters[0]));
    // The bound is looser than the 78 digits used elsewhere, as up to 21 separately rounded terms
    // are added.
    QVERIFY2(agrees(cdf, sum, 76),
             qPrintable(RealMath::format(cdf, {}, EngineContext()) + " vs " + RealMath::format(sum, {}, EngineContext())));
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
QUARK_TEST_GUILESS_MAIN(TestDistributions)
#include "tst_distributions.moc"
