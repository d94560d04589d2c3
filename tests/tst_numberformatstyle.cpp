// The fifteen number-format styles and the process-wide radix character.
//
// The style table is checked against the sample each style is known by
// (1234567.12345 written in that style): radix, group separator, fraction
// grouping and Indian grouping are read off the sample text itself.
#include "testhelper.h"

#include <QLocale>

#include <limits>

#include "enginecontext.h"
#include "settings.h"

namespace {

// Expected answers for one style, taken from its sample. The separator stays empty for an
// ungrouped sample, and styles() uses that emptiness as the expected "no grouping" answer.
struct SampleFacts {
    char radix = 0;
    QString separator;
    bool fractionGrouped = false;
    bool indian = false;
};

// Reads the style's properties off its sample of 1234567.12345.
SampleFacts factsOf(const QString &sample)
{
    SampleFacts facts;
    // The integer part of each sample ends in the unbroken digits 567, so the character after them
    // is the radix. In 1,234,567.12345 the match is at offset 6, end is 9 and the character at 9
    // is the full stop. A sample without 567 would give end 2 and wrong facts, with no error
    // raised here.
    const qsizetype end = sample.indexOf(QLatin1String("567")) + 3;
    facts.radix = sample.at(end).toLatin1();
    const QString integerPart = sample.left(end);
    // The first non-digit settles the separator. The radix cannot be mistaken for it, because
    // left(end) stops just before the radix.
    for (const QChar c : integerPart) {
        if (!c.isDigit()) {
            facts.separator = QString(c);
            break;
        }
    }
    // Starting at end + 1 skips the radix itself, which would otherwise count as a separator in
    // the fraction.
    for (const QChar c : sample.mid(end + 1)) {
        if (!c.isDigit())
            facts.fractionGrouped = true;
    }
    // Without the empty check an ungrouped sample would pass as Indian: 12 and 34 joined by
    // nothing give 1234, and 1234567 starts with that.
    facts.indian = !facts.separator.isEmpty()
                   && integerPart.startsWith(QLatin1String("12") + facts.separator + QLatin1String("34"));
    return facts;
}

} // namespace

class TestNumberFormatStyle : public QObject {
    Q_OBJECT

private:
    // Built together with the test object, so it holds the default locale from before a test
    // function changes it.
    QLocale m_startLocale;

private slots:
    // Qt Test calls this after each test function and data row, failed ones included. The default
    // locale and the stored radix are process-wide, so a value left behind would leak into the
    // next row; 0 puts the radix back to automatic.
    void cleanup()
    {
        QLocale::setDefault(m_startLocale);
        Settings::setRadixCharacter(0);
    }

    void styles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("sample");
        const char *samples[] = {
            "1234567.12345",    "1234567,12345",    "1 234 567.123 45", "1 234 567,123 45",
            "1,234,567.12345",  "1,234,567.123,45", "1.234.567,12345",  "1.234.567,123.45",
            "1 234 567.12345",  "1 234 567,12345",  "1_234_567.12345",  "1_234_567.123_45",
            "1_234_567,12345",  "1_234_567,123_45", "12,34,567.12345",
        };
        // Styles count from 1 and the array from 0, so style 15 reads samples[14], the Indian one.
        // The array must hold at least as many samples as the loop bound, or the loop reads past
        // its end.
        for (int style = 1; style <= 15; ++style)
            QTest::addRow("style %d", style) << style << QString::fromLatin1(samples[style - 1]);
    }

    void styles()
    {
        QFETCH(int, style);
        QFETCH(QString, sample);
        const SampleFacts facts = factsOf(sample);

        Settings settings;
        settings.numberFormatStyle = style;
        QCOMPARE(settings.radixCharacterForStyle(), facts.radix);
        QCOMPARE(settings.groupSeparatorForStyle(), facts.separator);
        QCOMPARE(settings.numberFormatStyleHasGrouping(), !facts.separator.isEmpty());
        QCOMPARE(settings.isIndianGroupingStyle(), facts.indian);

        // Each value starts away from its expected result: grouping 2 must become 0, the flag is
        // the opposite of what is checked, and '*' is no sample's radix. The checks therefore pass
        // only if applyNumberFormatStyle() writes all three.
        settings.digitGrouping = 2;
        settings.digitGroupingIntegerPartOnly = facts.fractionGrouped;
        Settings::setRadixCharacter('*');
        settings.applyNumberFormatStyle();
        QCOMPARE(Settings::storedRadixCharacter(), facts.radix);
        QCOMPARE(settings.digitGrouping, 0);
        QCOMPARE(settings.digitGroupingIntegerPartOnly, !facts.fractionGrouped);
    }

    // Values outside 1 to 15 answer like the ungrouped full-stop style,
    // except that they count as grouped.
    void outOfRangeStyles_data()
    {
        QTest::addColumn<int>("style");
        // 0 and 16 are the direct neighbours of the valid range, so an off-by-one in a range check
        // shows up here.
        QTest::newRow("0") << 0;
        QTest::newRow("16") << 16;
        QTest::newRow("-1") << -1;
        QTest::newRow("largest") << std::numeric_limits<int>::max();
    }

    void outOfRangeStyles()
    {
        QFETCH(int, style);
        Settings settings;
        settings.numberFormatStyle = style;
        QCOMPARE(settings.radixCharacterForStyle(), '.');
        QCOMPARE(settings.groupSeparatorForStyle(), QString());
        QCOMPARE(settings.numberFormatStyleHasGrouping(), true);
        QCOMPARE(settings.isIndianGroupingStyle(), false);
        // False and 3 both differ from the expected end state, so the last two checks depend on
        // the apply call.
        settings.digitGroupingIntegerPartOnly = false;
        settings.digitGrouping = 3;
        settings.applyNumberFormatStyle();
        QCOMPARE(Settings::storedRadixCharacter(), '.');
        QCOMPARE(settings.digitGrouping, 0);
        QCOMPARE(settings.digitGroupingIntegerPartOnly, true);
    }

    void setRadixCharacter_data()
    {
        QTest::addColumn<char>("radix");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("both");
        QTest::addColumn<char>("shownWithGermanLocale");
        QTest::newRow("full stop") << '.' << false << false << '.';
        QTest::newRow("comma") << ',' << false << false << ',';
        QTest::newRow("both") << '*' << false << true << ',';
        QTest::newRow("automatic") << '\0' << true << false << ',';
        // Semicolon and x are accepted without an error but count as automatic, just like NUL, so
        // the locale's comma is shown.
        QTest::newRow("semicolon") << ';' << true << false << ',';
        QTest::newRow("letter") << 'x' << true << false << ',';
    }

    void setRadixCharacter()
    {
        QFETCH(char, radix);
        QFETCH(bool, automatic);
        QFETCH(bool, both);
        QFETCH(char, shownWithGermanLocale);

        // German writes a decimal comma. Rows that follow the locale therefore show a comma, and
        // the full stop row proves that a fixed radix ignores the locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Settings::setRadixCharacter(radix);
        QCOMPARE(Settings::isRadixCharacterAutomatic(), automatic);
        QCOMPARE(Settings::isRadixCharacterBoth(), both);
        QCOMPARE(Settings::radixCharacter(), shownWithGermanLocale);
    }

    // The shown radix follows the locale only when automatic or both.
    void radixFromLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("stored");
        QTest::addColumn<char>("shown");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale french(QLocale::French, QLocale::France);
        QTest::newRow("automatic, English") << english << '\0' << '.';
        QTest::newRow("automatic, French") << french << '\0' << ',';
        QTest::newRow("both, English") << english << '*' << '.';
        // This row and the next store the radix that the locale does not use, so a result taken
        // from the locale would fail.
        QTest::newRow("comma, English") << english << ',' << ',';
        QTest::newRow("full stop, French") << french << '.' << '.';
    }

    void radixFromLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(char, stored);
        QFETCH(char, shown);
        QLocale::setDefault(locale);
        Settings::setRadixCharacter(stored);
        QCOMPARE(Settings::radixCharacter(), shown);
    }

    // A decimal point outside Latin-1 must never show as a NUL character.
    void radixOutsideLatin1FallsBackToFullStop_data()
    {
        QTest::addColumn<char>("stored");
        QTest::newRow("automatic") << '\0';
        QTest::newRow("both") << '*';
    }

    void radixOutsideLatin1FallsBackToFullStop()
    {
        QFETCH(char, stored);
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        const QString point = arabic.decimalPoint();
        // Codes from 256 on have no Latin-1 character. With a Latin-1 point the fallback would not
        // be reached, so the row is skipped instead of failing.
        if (point.isEmpty() || point.at(0).unicode() < 256)
            QSKIP("this Qt's Arabic locale writes a Latin-1 decimal point");
        QLocale::setDefault(arabic);
        Settings::setRadixCharacter(stored);
        QCOMPARE(Settings::radixCharacter(), '.');
    }

    void bothKeepsStyleRadix()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Settings settings;
        settings.numberFormatStyle = Settings::CommaDot;
        Settings::setRadixCharacter('*');
        // The process-wide radix comes from the German locale here, while the style's radix
        // depends on numberFormatStyle alone and stays a full stop.
        QCOMPARE(Settings::radixCharacter(), ',');
        QCOMPARE(settings.radixCharacterForStyle(), '.');
    }

    // A caller can put the three-way state back after a temporary change.
    void restoreThreeWayState_data()
    {
        QTest::addColumn<char>("original");
        QTest::newRow("automatic") << '\0';
        QTest::newRow("both") << '*';
        QTest::newRow("comma") << ',';
    }

    void restoreThreeWayState()
    {
        QFETCH(char, original);
        Settings::setRadixCharacter(original);
        // The two state queries must come first. radixCharacter() gives the shown character, so
        // for '*' or NUL it would return the locale's point and the three-way state would be lost.
        // Once both are ruled out, the shown character is also the stored one.
        const char saved = Settings::isRadixCharacterBoth()        ? '*'
                           : Settings::isRadixCharacterAutomatic() ? '\0'
                                                                   : Settings::radixCharacter();
        // The full stop differs from all three originals, so the final check cannot pass on a
        // value that was simply never changed.
        Settings::setRadixCharacter('.');
        Settings::setRadixCharacter(saved);
        QCOMPARE(Settings::storedRadixCharacter(), original);
    }
};

QUARK_TEST_GUILESS_MAIN(TestNumberFormatStyle)
#include "tst_numberformatstyle.moc"
