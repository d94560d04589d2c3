// Digit grouping of number literals under each number-format style, and the
// input-side separator tests that the scanner relies on.
#include "testhelper.h"

#include "digitgrouping.h"
#include "settings.h"

namespace {

struct StyleGuard {
    int style = Settings::instance()->numberFormatStyle;
    ~StyleGuard()
    {
        Settings::instance()->numberFormatStyle = style;
        Settings::instance()->applyNumberFormatStyle();
    }
};

void useStyle(int style)
{
    Settings::instance()->numberFormatStyle = style;
    Settings::instance()->applyNumberFormatStyle();
}

QString positionsText(const QList<int> &positions)
{
    QStringList parts;
    for (int p : positions)
        parts << QString::number(p);
    return parts.join(QLatin1Char(','));
}

} // namespace

class DigitGroupingTest : public QObject
{
    Q_OBJECT
private slots:
    void groupDigitsInText_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The sample 1234567.12345 under every style.
        const char *samples[] = {
            "1234567.12345", "1234567,12345", "1 234 567.123 45", "1 234 567,123 45",
            "1,234,567.12345", "1,234,567.123,45", "1.234.567,12345", "1.234.567,123.45",
            "1 234 567.12345", "1 234 567,12345", "1_234_567.12345", "1_234_567.123_45",
            "1_234_567,12345", "1_234_567,123_45", "12,34,567.12345",
        };
        for (int style = 1; style <= 15; ++style)
            QTest::addRow("sample, style %d", style) << style << "1234567.12345" << samples[style - 1];
        QTest::newRow("style 2 radix only") << 2 << "3.5 + 1" << "3,5 + 1";
        QTest::newRow("style 9 hex") << 9 << "0xFFFFFF" << "0xFF FFFF";
        QTest::newRow("style 9 exponent") << 9 << "1.5E3" << "1.5e3";
        QTest::newRow("style 5 exponent digits") << 5 << "1234E12345" << "1,234e12345";
        QTest::newRow("style 5 touching letters") << 5 << "x2 + 2x + 12345" << "x2 + 2x + 12,345";
        QTest::newRow("style 15 binary") << 15 << "0b111100001111" << "0b1111,0000,1111";
        QTest::newRow("style 5 octal") << 5 << "0o1234567" << "0o1,234,567";
        QTest::newRow("style 1 reads comma radix") << 1 << "1,5" << "1.5";
    }

    void groupDigitsInText()
    {
        QFETCH(int, style);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        StyleGuard guard;
        useStyle(style);
        QCOMPARE(NumberFormatting::groupDigitsInText(text), expected);
    }

    void digitGroupPositions_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("groupSize");
        QTest::addColumn<bool>("fraction");
        QTest::addColumn<QString>("expected");
        QTest::newRow("7 digits") << 5 << 7 << 3 << false << "1,4";
        QTest::newRow("7 digits Indian") << 15 << 7 << 3 << false << "2,4";
        QTest::newRow("3 digits") << 5 << 3 << 3 << false << "";
        QTest::newRow("fraction 5") << 6 << 5 << 3 << true << "3";
        QTest::newRow("fraction 3") << 6 << 3 << 3 << true << "";
        QTest::newRow("fraction not grouped") << 5 << 5 << 3 << true << "";
        QTest::newRow("no grouping style") << 1 << 7 << 3 << false << "";
        QTest::newRow("group size 0") << 5 << 7 << 0 << false << "";
    }

    void digitGroupPositions()
    {
        QFETCH(int, style);
        QFETCH(int, length);
        QFETCH(int, groupSize);
        QFETCH(bool, fraction);
        QFETCH(QString, expected);
        StyleGuard guard;
        useStyle(style);
        QCOMPARE(positionsText(NumberFormatting::digitGroupPositions(length, groupSize, fraction)), expected);
    }

    void inputTests_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("radix"); // for strip: "" none, else the character
        QTest::addColumn<bool>("expected");
        QTest::newRow("thousands 1,234") << 5 << "ambiguous" << "1,234" << "" << true;
        QTest::newRow("thousands 1,2345") << 5 << "ambiguous" << "1,2345" << "" << false;
        QTest::newRow("thousands 12345,678") << 5 << "ambiguous" << "12345,678" << "" << false;
        QTest::newRow("thousands +0d1,234") << 5 << "ambiguous" << "+0d1,234" << "" << true;
        QTest::newRow("thousands style 7") << 7 << "ambiguous" << "1.234" << "" << true;
        QTest::newRow("grouped style 6") << 6 << "grouped" << "1.234,5" << "" << true;
        QTest::newRow("grouped style 5") << 5 << "grouped" << "1.234,5" << "" << false;
        QTest::newRow("grouped style 6 bad fraction") << 6 << "grouped" << "1.23,45" << "" << false;
        QTest::newRow("strip 1,234,567.5") << 1 << "strip" << "1,234,567.5" << "." << true;
        QTest::newRow("strip Indian") << 1 << "strip" << "12,34,567" << "" << true;
        QTest::newRow("strip 1,23") << 1 << "strip" << "1,23" << "" << false;
        QTest::newRow("strip 1.2.3") << 1 << "strip" << "1.2.3" << "." << false;
        QTest::newRow("strip hex 0x1.234") << 1 << "strip" << "0x1.234" << "" << false;
        QTest::newRow("strip hex 0x1.2345") << 1 << "strip" << "0x1.2345" << "" << true;
        QTest::newRow("strip plain") << 1 << "strip" << "12345" << "" << true;
        QTest::newRow("strip exponent cut") << 1 << "strip" << "1.5e3" << "." << true;
    }

    void inputTests()
    {
        QFETCH(int, style);
        QFETCH(QString, test);
        QFETCH(QString, text);
        QFETCH(QString, radix);
        QFETCH(bool, expected);
        StyleGuard guard;
        useStyle(style);
        bool result = false;
        if (test == QLatin1String("ambiguous"))
            result = NumberFormatting::isAmbiguousThousandsLiteral(text);
        else if (test == QLatin1String("grouped"))
            result = NumberFormatting::isGroupedNumberLiteral(text);
        else
            result = NumberFormatting::stripDigitGroupSeparators(text, radix.isEmpty() ? QChar() : radix.at(0), 10);
        QCOMPARE(result, expected);
    }

    void helpers()
    {
        QVERIFY(NumberFormatting::isDigitStringOfBase(16, QStringLiteral("09afAF")));
        QVERIFY(!NumberFormatting::isDigitStringOfBase(16, QStringLiteral("g")));
        QVERIFY(!NumberFormatting::isDigitStringOfBase(8, QStringLiteral("8")));
        QVERIFY(NumberFormatting::isDigitStringOfBase(2, QString()));
        QVERIFY(NumberFormatting::hasValidGroupSeparators(QStringLiteral("12,345"), QLatin1Char(','), 10, 3));
        QVERIFY(!NumberFormatting::hasValidGroupSeparators(QStringLiteral("1234,567"), QLatin1Char(','), 10, 3));
        QVERIFY(!NumberFormatting::hasValidGroupSeparators(QStringLiteral("12,,345"), QLatin1Char(','), 10, 3));
        QCOMPARE(NumberFormatting::lettersAndDigitsOnly(QStringLiteral("1 2_a.b")), QStringLiteral("12ab"));
        StyleGuard guard;
        useStyle(15);
        QCOMPARE(NumberFormatting::numberFormatStyleTag(), QStringLiteral("15i"));
        useStyle(3);
        QCOMPARE(NumberFormatting::numberFormatStyleTag(), QStringLiteral("3f"));
    }
};

QUARK_TEST_MAIN(DigitGroupingTest)
#include "tst_digitgrouping.moc"
