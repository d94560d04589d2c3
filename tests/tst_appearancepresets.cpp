// The appearance presets without a window: the choices each preset stands
// for, which preset a combination of the six choices forms, how an action's
// data becomes a stored value, and the colour mode values. The expected
// rows are the preset table as the Appearance menu documents it, typed in
// here, not taken from the code under test.
#include "appearance/appearancepresets.h"

#include <QtTest/QtTest>

Q_DECLARE_METATYPE(PresetMatch)
Q_DECLARE_METATYPE(AppearanceChoices)

namespace {

// The documented presets: menus, docks, status bar, tool tips, keypad, editor style.
const AppearanceChoices ClassicRow{0, 0, 0, 0, 1, 1};
const AppearanceChoices ModernRow{1, 1, 1, 1, 0, 0};
const AppearanceChoices HybridRow{0, 1, 0, 0, 1, 1};

AppearanceChoices choicesOfBits(int bits)
{
    return AppearanceChoices{bits & 1, (bits >> 1) & 1, (bits >> 2) & 1,
                             (bits >> 3) & 1, (bits >> 4) & 1, (bits >> 5) & 1};
}

} // namespace

class TestAppearancePresets : public QObject
{
    Q_OBJECT

private slots:
    void presetChoicesFollowTheTable_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<AppearanceChoices>("expected");
        QTest::newRow("Classic") << 0 << ClassicRow;
        QTest::newRow("Modern") << 1 << ModernRow;
        QTest::newRow("Hybrid") << 2 << HybridRow;
        // Any other value applies the Hybrid combination.
        QTest::newRow("5 is Hybrid") << 5 << HybridRow;
        QTest::newRow("-1 is Hybrid") << -1 << HybridRow;
    }

    void presetChoicesFollowTheTable()
    {
        QFETCH(int, preset);
        QFETCH(AppearanceChoices, expected);
        QCOMPARE(presetChoices(preset), expected);
    }

    // All 64 combinations of the six normalised choices: the three table
    // rows check their preset, every other combination checks Custom.
    void everyCombinationMatchesOnePreset_data()
    {
        QTest::addColumn<AppearanceChoices>("choices");
        QTest::addColumn<PresetMatch>("expected");
        for (int bits = 0; bits < 64; ++bits) {
            const AppearanceChoices c = choicesOfBits(bits);
            PresetMatch expected = PresetMatch::Custom;
            if (c == ClassicRow)
                expected = PresetMatch::Classic;
            else if (c == ModernRow)
                expected = PresetMatch::Modern;
            else if (c == HybridRow)
                expected = PresetMatch::Hybrid;
            QTest::addRow("M%d D%d S%d T%d K%d E%d", c.menus, c.docks, c.statusBar, c.toolTips, c.keypad,
                          c.editorStyle)
                << c << expected;
        }
    }

    void everyCombinationMatchesOnePreset()
    {
        QFETCH(AppearanceChoices, choices);
        QFETCH(PresetMatch, expected);
        QCOMPARE(matchPreset(choices), expected);
    }

    // Menus, keypad and editor style store 1 only for 1; docks, status bar
    // and tool tips for any non-zero value.
    void actionDataBecomesStoredValue_data()
    {
        QTest::addColumn<int>("data");
        QTest::addColumn<int>("exactOne");
        QTest::addColumn<int>("nonZero");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("1") << 1 << 1 << 1;
        QTest::newRow("2: menus 0, docks 1") << 2 << 0 << 1;
        QTest::newRow("-1") << -1 << 0 << 1;
    }

    void actionDataBecomesStoredValue()
    {
        QFETCH(int, data);
        QFETCH(int, exactOne);
        QFETCH(int, nonZero);
        QCOMPARE(exactOneValue(data), exactOne);
        QCOMPARE(nonZeroValue(data), nonZero);
    }

    void colorModeValues_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("valid");
        QTest::newRow("follow the system") << 0 << true;
        QTest::newRow("light") << 1 << true;
        QTest::newRow("dark") << 2 << true;
        QTest::newRow("3 is ignored") << 3 << false;
        QTest::newRow("-1 is ignored") << -1 << false;
    }

    void colorModeValues()
    {
        QFETCH(int, mode);
        QFETCH(bool, valid);
        QCOMPARE(isValidColorMode(mode), valid);
    }
};

QTEST_GUILESS_MAIN(TestAppearancePresets)
#include "tst_appearancepresets.moc"
