// The small text tests that choose result lines: plain arithmetic, time and
// angle literals, conversions, comments, unit brackets and trailing powers of
// ten. Cases are hand-written from the rules.
#include "testhelper.h"

#include "textpredicates.h"

using namespace ResultLineFormatUtils;

class TestTextPredicates : public QObject
{
    Q_OBJECT

private slots:
    void predicates_data();
    void predicates();
    void conversions_data();
    void conversions();
    void textRewrites();
};

void TestTextPredicates::predicates_data()
{
    QTest::addColumn<QString>("predicate");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("plain sum") << "plain" << "1 + 2 · (3 − 4) / 5" << true;
    QTest::newRow("plain power") << "plain" << "2³ + 1" << true;
    QTest::newRow("plain nbsp") << "plain" << "1\u00A0000 + 2" << true;
    QTest::newRow("plain letter") << "plain" << "2x" << false;
    QTest::newRow("plain bracket") << "plain" << "2 [m]" << false;
    QTest::newRow("plain factorial") << "plain" << "3!" << false;

    QTest::newRow("sexa 1:30") << "sexaNumber" << "1:30" << true;
    QTest::newRow("sexa negative") << "sexaNumber" << "−0:45:10" << true;
    QTest::newRow("sexa comma") << "sexaNumber" << "2,5:30" << true;
    QTest::newRow("sexa four parts") << "sexaNumber" << "1:2:3:4" << false;
    QTest::newRow("sexa plain") << "sexaNumber" << "12" << false;
    QTest::newRow("sexa colons only") << "sexaNumber" << "+::" << false;

    QTest::newRow("literal in sum") << "sexaLiteral" << "1:30 + 2" << true;
    QTest::newRow("literal three") << "sexaLiteral" << "x + 1:30:15" << true;
    QTest::newRow("literal glued") << "sexaLiteral" << "a1:30" << false;
    QTest::newRow("lone colon with digit") << "sexaLiteral" << "2 : x" << true;
    QTest::newRow("no digit") << "sexaLiteral" << "a : b" << false;

    QTest::newRow("angle full") << "angleLiteral" << "12°30′15″" << true;
    QTest::newRow("angle sum") << "angleLiteral" << "3° + 4°" << true;
    QTest::newRow("angle letters") << "angleLiteral" << "30° + x" << false;
    QTest::newRow("angle bracket") << "angleLiteral" << "30 [°]" << false;
    QTest::newRow("angle no digit") << "angleLiteral" << "°'" << false;
    QTest::newRow("angle no sign") << "angleLiteral" << "30" << false;

    QTest::newRow("compound degrees") << "compound" << "12°30′" << true;
    QTest::newRow("compound minutes") << "compound" << "5′30″" << true;
    QTest::newRow("degrees alone") << "compound" << "12° " << false;
    QTest::newRow("minutes alone") << "compound" << "30′" << false;
    QTest::newRow("ordinal degrees") << "compound" << "12º30'" << true;

    QTest::newRow("sign ring") << "angleSign" << "3∘" << true;
    QTest::newRow("sign quote") << "angleSign" << "3\"" << true;
    QTest::newRow("sign none") << "angleSign" << "3 + 4" << false;

    QTest::newRow("bracket deg") << "bracketAngle" << "sin(30 [deg])" << true;
    QTest::newRow("bracket second unit") << "bracketAngle" << "1 [m] + 2 [arcmin]" << true;
    QTest::newRow("bracket none") << "bracketAngle" << "1 [m]" << false;

    QTest::newRow("power superscript") << "power" << "2 × 10⁻⁵ " << true;
    QTest::newRow("power caret") << "power" << "2 * 10^3" << true;
    QTest::newRow("power caret minus") << "power" << "2×10^−5" << true;
    QTest::newRow("power plain ten") << "power" << "2 × 10" << false;
    QTest::newRow("power elsewhere") << "power" << "2 × 10⁵ + 1" << false;
}

void TestTextPredicates::predicates()
{
    QFETCH(QString, predicate);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    bool got = false;
    if (predicate == QLatin1String("plain"))
        got = isPlainArithmetic(text);
    else if (predicate == QLatin1String("sexaNumber"))
        got = isSexagesimalNumber(text);
    else if (predicate == QLatin1String("sexaLiteral"))
        got = isSexagesimalLiteral(text);
    else if (predicate == QLatin1String("angleLiteral"))
        got = isAngleLiteralExpression(text);
    else if (predicate == QLatin1String("compound"))
        got = isCompoundAngleLiteral(text);
    else if (predicate == QLatin1String("angleSign"))
        got = containsAngleSign(text);
    else if (predicate == QLatin1String("bracketAngle"))
        got = containsBracketedAngleUnit(text);
    else if (predicate == QLatin1String("power"))
        got = endsWithPowerOfTen(text);
    else
        QFAIL("unknown predicate");
    QCOMPARE(got, expected);
}

void TestTextPredicates::conversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("arrowRight");
    QTest::newRow("arrow") << "1 [km] -> [m]" << true << "1 [km]" << "[m]" << "[m]";
    QTest::newRow("last arrow wins") << "1 km in m -> cm" << true << "1 km in m" << "cm" << "cm";
    QTest::newRow("word any case") << "1 [km] IN [m]" << true << "1 [km]" << "[m]" << "";
    QTest::newRow("sin is no word") << "sin(1) + min" << false << "" << "" << "";
    QTest::newRow("unicode then ascii") << "a → b -> c" << true << "a → b" << "c" << "b -> c";
}

void TestTextPredicates::conversions()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, arrowRight);
    QString l;
    QString r;
    QCOMPARE(splitAtConversion(text, &l, &r), found);
    if (found) {
        QCOMPARE(l, left);
        QCOMPARE(r, right);
        QCOMPARE(conversionSuffix(text), QStringLiteral(" → ") + right);
    } else {
        QCOMPARE(conversionSuffix(text), QString());
    }
    QString ar;
    QCOMPARE(splitAtConversionArrow(text, nullptr, &ar), !arrowRight.isEmpty());
    QCOMPARE(ar, arrowRight);
}

void TestTextPredicates::textRewrites()
{
    QCOMPARE(removeTrailingZeros(QStringLiteral("2.500")), QStringLiteral("2.5"));
    QCOMPARE(removeTrailingZeros(QStringLiteral("3,000")), QStringLiteral("3"));
    QCOMPARE(removeTrailingZeros(QStringLiteral("100")), QStringLiteral("100"));
    QCOMPARE(removeTrailingZeros(QStringLiteral("1:30:00.0")), QStringLiteral("1:30:00"));
    QCOMPARE(stripComment(QStringLiteral(" 1 + 2 ? note ")), QStringLiteral("1 + 2"));
    QCOMPARE(stripComment(QStringLiteral("f(a ? b) ? c")), QStringLiteral("f(a ? b)"));
    QCOMPARE(stripComment(QStringLiteral(") ? c")), QStringLiteral(")"));
    QCOMPARE(stripComment(QStringLiteral(" x ")), QStringLiteral("x"));
    QCOMPARE(conversionSuffix(QStringLiteral("1 [m] ->")), QString());
    QVERIFY(bracketedUnitRegex().match(QStringLiteral("[m/s]")).hasMatch());
    QVERIFY(!bracketedUnitRegex().match(QStringLiteral("[]")).hasMatch());
}

QUARK_TEST_GUILESS_MAIN(TestTextPredicates)
#include "tst_textpredicates.moc"
