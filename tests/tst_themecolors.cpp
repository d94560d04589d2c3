// Theme colours: the record derived from a scheme (primary, surface ramp and
// the texts on it), its per-thread cache and the tone pairs by level.
#include <cmath>
#include <thread>

#include <QApplication>
#include <QPalette>

#include "appearance/colorscheme.h"
#include "appearance/colorutils.h"
#include "appearance/themecolors.h"
#include "settings.h"
#include "testhelper.h"

namespace {

// Builds the smallest scheme these tests need through the JSON reader, so its colours are parsed
// the way a scheme object's are and not set by hand.
ColorScheme schemeWith(const QString &background, const QString &primary = QString())
{
    QJsonObject object{{QStringLiteral("$schema"), jsonSchemaDialect},
                       {QStringLiteral("$id"), themeSchemaId},
                       {QStringLiteral("background"), background}};
    // Without a primary the key is left out altogether instead of being written as an empty
    // string, so the scheme has to get its primary by derivation.
    if (!primary.isEmpty())
        object.insert(QStringLiteral("primary"), primary);
    const ColorScheme scheme = ColorScheme::fromJson(object);
    Q_ASSERT(scheme.valid);
    return scheme;
}

// OKLCH lightness puts the ramp tones in order, which the tests use to check that the steps go the
// right way.
double lightness(const QColor &color)
{
    return ColorUtils::toOklch(color).lightness;
}

// Each channel within one 8-bit step.
bool nearlyEqual(const QColor &a, const QColor &b)
{
    // The tolerance absorbs rounding in colour conversion: 0x28 against 0x29 passes, 0x28 against
    // 0x2a does not. Alpha is not compared.
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1
        && std::abs(a.blue() - b.blue()) <= 1;
}

// QColor equality is exact, so a colour that is merely close to black or white counts as a tint
// and has to pass the contrast check.
bool isBlackOrWhite(const QColor &color)
{
    return color == QColor(Qt::black) || color == QColor(Qt::white);
}

// A text colour from the searches: black or white, or an 8-bit tint reading
// at 10:1 on the surface and on its 8-bit copy.
void verifyReadable(const QColor &text, const QColor &surface)
{
    // A failed check in this helper returns from the helper only; the calling test is marked as
    // failed but carries on with its next statement.
    QVERIFY(text.isValid());
    // Black and white are accepted without measuring, so a mid-tone surface on which neither
    // reaches 10:1 still passes.
    if (isBlackOrWhite(text))
        return;
    QVERIFY2(ColorUtils::meetsContrast(text, surface, 10.0),
             qPrintable(text.name() + QStringLiteral(" on ") + surface.name()));
    // QColor keeps 16 bits per channel. Comparing at that depth shows that the text colour has no
    // precision beyond 8 bits, so its contrast does not change when it is written as a hex name.
    QCOMPARE(ColorUtils::eightBitCopy(text).rgba64(), text.rgba64());
}

} // namespace

// The tests pass a scheme to resolveThemeColors, or a scheme name in Settings to
// themeColorsFromSettings, and compare the returned record by value. The application palette is
// the state they share: a test that changes it restores it before its first check, because a
// failed QVERIFY or QCOMPARE returns at once and would leave the changed palette to the tests
// after it.
class TestThemeColors : public QObject {
    Q_OBJECT

private slots:
    void defaultSchemeRecord();
    void defaultSchemeKnifeEdge();
    void whiteBackground();
    void explicitPrimary();
    void builtInPrimaryIsTheAccent();
    void invalidSchemeUsesThePalette();
    void fieldsRepeatTheRamp();
    void themeColorLevels_data();
    void themeColorLevels();
    void themeColorOfAnEmptyRecord();
    void cacheGivesEqualRecords();
    void cacheFollowsThePalette();
    void cacheIsPerThread();
    void everyBuiltInSchemeIsReadable_data();
    void everyBuiltInSchemeIsReadable();
};

void TestThemeColors::defaultSchemeRecord()
{
    Settings settings;
    settings.colorSchemeName = QStringLiteral("One Dark");
    const ThemeColors colors = themeColorsFromSettings(&settings);
    QCOMPARE(colors.background, QColor(0x28, 0x2c, 0x34));
    QVERIFY(colors.dark);
    // The sizes are checked before the loop below indexes both lists up to 5; a shorter list ends
    // the test here.
    QCOMPARE(colors.ramp.size(), 6);
    QCOMPARE(colors.rampText.size(), 6);
    // The background itself is level 1, not level 0. In a dark scheme level 0 is a step darker and
    // levels 2 to 5 get steadily lighter.
    QVERIFY(nearlyEqual(colors.surface1, QColor(0x28, 0x2c, 0x34)));
    QVERIFY(lightness(colors.surface0) < lightness(colors.surface1));
    QVERIFY(lightness(colors.surface2) > lightness(colors.surface1));
    QVERIFY(lightness(colors.surface3) > lightness(colors.surface2));
    QVERIFY(lightness(colors.surface4) > lightness(colors.surface3));
    QVERIFY(lightness(colors.surface5) > lightness(colors.surface4));
    for (int level = 0; level < 6; ++level)
        verifyReadable(colors.rampText[level], colors.ramp[level]);
    verifyReadable(colors.onPrimary, colors.primary);
}

void TestThemeColors::defaultSchemeKnifeEdge()
{
    // "#282c34" has OKLCH chroma 0.015665: a tint (>= 0.015) but too grey for
    // an accent of its own hue (< 0.02).
    const ThemeColors colors = resolveThemeColors(ColorScheme::load(QStringLiteral("One Dark")));
    const OklchColor background = ColorUtils::toOklch(colors.background);
    // Confirms the premise of the rest of the test: if the scheme's background moved out of this
    // narrow band, the failure would show here and not in a puzzling hue or text check.
    QVERIFY(background.chroma > 0.015 && background.chroma < 0.02);

    // The accent takes the default hue 250, not the background's 264.3.
    const OklchColor primary = ColorUtils::toOklch(colors.primary);
    // The default hue and the background's hue are 14.3 degrees apart, so a limit of 1 tells them
    // apart while leaving room for rounding to 8 bits.
    QVERIFY2(ColorUtils::hueDistance(primary.hue, 250.0) < 1.0, qPrintable(colors.primary.name()));
    QVERIFY(ColorUtils::contrastRatio(colors.primary, colors.background) >= 3.0);

    // The text on the background itself is a tint of its hue ...
    const QColor onBackground = colors.onSurface1;
    // Black and white have no meaningful hue, so they are ruled out before the hue is compared.
    QVERIFY(!isBlackOrWhite(onBackground));
    QVERIFY(ColorUtils::hueDistance(ColorUtils::toOklch(onBackground).hue, background.hue) < 5.0);
    // ... while the deeper tone (half the chroma) and the raised tones (0.95
    // of it and less) fall below 0.015 and get plain white.
    QCOMPARE(colors.onSurface0, QColor(Qt::white));
    // Level 2 is the closest case: 0.95 times 0.015665 is about 0.01488, just under the 0.015
    // needed for a tint.
    for (int level = 2; level < 6; ++level)
        QCOMPARE(colors.rampText[level], QColor(Qt::white));
}

void TestThemeColors::whiteBackground()
{
    const ThemeColors colors = resolveThemeColors(schemeWith(QStringLiteral("#FFFFFF")));
    QVERIFY(!colors.dark);
    QCOMPARE(colors.surface0, QColor(Qt::white)); // the lighter step is clamped at white
    QVERIFY(nearlyEqual(colors.surface1, QColor(Qt::white)));
    // The comparison starts at level 2 because levels 0 and 1 are both practically white, so a
    // strict step between them cannot be expected. In a light scheme the raised tones get darker,
    // the reverse of a dark one.
    for (int level = 2; level < 6; ++level)
        QVERIFY(lightness(colors.ramp[level]) < lightness(colors.ramp[level - 1]));
    // A white background has no chroma to tint the text with, so the texts on all six tones are
    // plain black.
    for (int level = 0; level < 6; ++level)
        QCOMPARE(colors.rampText[level], QColor(Qt::black));
    // A grey base: the accent is blue (hue 250).
    QVERIFY(ColorUtils::hueDistance(ColorUtils::toOklch(colors.primary).hue, 250.0) < 1.0);
}

void TestThemeColors::explicitPrimary()
{
    const ThemeColors colors =
        resolveThemeColors(schemeWith(QStringLiteral("#1e1e2e"), QStringLiteral("#e5c07b")));
    // A primary given by the scheme is taken over exactly, not adjusted or replaced by the derived
    // accent.
    QCOMPARE(colors.primary, QColor(0xe5, 0xc0, 0x7b));
    verifyReadable(colors.onPrimary, colors.primary);
    // The text on the primary comes from the same search as other texts, with 10:1 as its target.
    QCOMPARE(colors.onPrimary, ColorUtils::readableTextColor(QColor(0xe5, 0xc0, 0x7b), 10.0));
}

void TestThemeColors::builtInPrimaryIsTheAccent()
{
    for (const QString &name : {QStringLiteral("Dracula"), QStringLiteral("Solarized Light"),
                                QStringLiteral("Terminal")}) {
        const ColorScheme scheme = ColorScheme::load(name);
        // Makes sure that the scheme brings no primary of its own; otherwise the comparison below
        // would not be about the derived accent.
        QVERIFY(!scheme.hasColor(ColorScheme::Primary));
        const ThemeColors colors = resolveThemeColors(scheme);
        QCOMPARE(colors.primary, ColorUtils::accentColor(scheme.color(ColorScheme::Background)));
    }
}

void TestThemeColors::invalidSchemeUsesThePalette()
{
    // The palette belongs to the whole application, so a copy is kept to put back.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Base, QColor(0x20, 0x40, 0x60));
    QGuiApplication::setPalette(palette);
    // A default-constructed scheme is invalid, so the background comes from the palette's Base,
    // and both the dark flag and the accent are derived from that.
    const ThemeColors colors = resolveThemeColors(ColorScheme());
    QGuiApplication::setPalette(saved);
    QCOMPARE(colors.background, QColor(0x20, 0x40, 0x60));
    QVERIFY(colors.dark);
    QCOMPARE(colors.primary, ColorUtils::accentColor(QColor(0x20, 0x40, 0x60)));

    // An invalid scheme with colours in it still takes the palette's Base.
    ColorScheme broken = schemeWith(QStringLiteral("#ffffff"));
    // Only the flag is cleared; the white background stays in the scheme. The palette has been
    // restored by now, so the expected background is the saved Base.
    broken.valid = false;
    QCOMPARE(resolveThemeColors(broken).background, saved.color(QPalette::Base));
}

void TestThemeColors::fieldsRepeatTheRamp()
{
    const ThemeColors c = resolveThemeColors(ColorScheme::load(QStringLiteral("Nord Light")));
    // The order of the initialisers is the link between a field's name and its level, so a field
    // filled from the wrong ramp entry shows up at its own index.
    const QColor surfaces[] = {c.surface0, c.surface1, c.surface2, c.surface3, c.surface4, c.surface5};
    const QColor texts[] = {c.onSurface0, c.onSurface1, c.onSurface2,
                            c.onSurface3, c.onSurface4, c.onSurface5};
    for (int level = 0; level < 6; ++level) {
        QCOMPARE(surfaces[level], c.ramp[level]);
        QCOMPARE(texts[level], c.rampText[level]);
    }
    // The whole ramp can be rebuilt from the background alone; the primary plays no part in it.
    QCOMPARE(c.ramp, ColorUtils::tonalRamp(c.background, 6, false));
}

void TestThemeColors::themeColorLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("rampIndex"); // -1: the fallback pair
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("5") << 5 << 5;
    // The valid levels are 0 to 5, so 6 and -1 are the first values outside on either side.
    QTest::newRow("6") << 6 << -1;
    QTest::newRow("-1") << -1 << -1;
    QTest::newRow("large") << 1000 << -1;
}

void TestThemeColors::themeColorLevels()
{
    QFETCH(int, level);
    QFETCH(int, rampIndex);
    const ThemeColors colors = resolveThemeColors(ColorScheme::load(QStringLiteral("Gruvbox Dark")));
    const ThemeColorPair pair = themeColor(colors, level);
    if (rampIndex >= 0) {
        QCOMPARE(pair.background, colors.ramp[rampIndex]);
        QCOMPARE(pair.foreground, colors.rampText[rampIndex]);
    } else {
        // A level outside the ramp is not clamped to the nearest tone: 6, -1 and 1000 all give
        // this one background, with a text colour searched for it at 10:1.
        QCOMPARE(pair.background, QColor(0x28, 0x28, 0x28));
        QCOMPARE(pair.foreground, ColorUtils::readableTextColor(QColor(0x28, 0x28, 0x28), 10.0));
        verifyReadable(pair.foreground, pair.background);
    }
}

void TestThemeColors::themeColorOfAnEmptyRecord()
{
    const ThemeColors empty;
    QVERIFY(!empty.background.isValid());
    QVERIFY(!empty.dark);
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    // Levels 0 and 3 are ramp positions in a resolved record, but an empty record has no tones to
    // offer, so they must give the same palette pair as -1 and 6.
    for (int level : {-1, 0, 3, 6}) {
        const ThemeColorPair pair = themeColor(empty, level);
        QCOMPARE(pair.background, base);
        QCOMPARE(pair.foreground, ColorUtils::readableTextColor(base, 10.0));
    }
}

void TestThemeColors::cacheGivesEqualRecords()
{
    const ColorScheme scheme = ColorScheme::load(QStringLiteral("Monokai"));
    const ThemeColors first = resolveThemeColors(scheme);
    // The checks compare values, so they state that a repeated call changes nothing in the result;
    // they do not show whether the record was reused.
    const ThemeColors second = resolveThemeColors(scheme);
    QVERIFY(first == second);
    // Another scheme replaces the record; going back rebuilds an equal one.
    const ThemeColors other = resolveThemeColors(ColorScheme::load(QStringLiteral("Tomorrow")));
    QVERIFY(!(other == first));
    // The order matters: the call for the other scheme comes in between, so a record left over
    // from it would be noticed here.
    QVERIFY(resolveThemeColors(scheme) == first);
}

void TestThemeColors::cacheFollowsThePalette()
{
    // With an invalid scheme the palette is an input: a change of it is seen
    // although the scheme is the same.
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Base, QColor(0xf0, 0xe0, 0xd0));
    QGuiApplication::setPalette(palette);
    const ThemeColors before = resolveThemeColors(ColorScheme());
    // Base goes from a light to a dark colour, so a stale record would be wrong in the dark flag
    // as well as in the background.
    palette.setColor(QPalette::Base, QColor(0x10, 0x20, 0x30));
    QGuiApplication::setPalette(palette);
    const ThemeColors after = resolveThemeColors(ColorScheme());
    QGuiApplication::setPalette(saved);
    QCOMPARE(before.background, QColor(0xf0, 0xe0, 0xd0));
    QVERIFY(!before.dark);
    QCOMPARE(after.background, QColor(0x10, 0x20, 0x30));
    QVERIFY(after.dark);
}

void TestThemeColors::cacheIsPerThread()
{
    const ColorScheme scheme = ColorScheme::load(QStringLiteral("Nightfox"));
    // Resolving here first means this thread already has its record when the worker starts.
    const ThemeColors here = resolveThemeColors(scheme);
    ThemeColors there;
    // The worker resolves twice, so the result compared is that of a repeated call on its own
    // thread.
    std::thread worker([&] {
        there = resolveThemeColors(scheme);
        there = resolveThemeColors(scheme);
    });
    // The join makes the worker's writes visible here, so the variable captured by reference needs
    // no lock as long as it is read only after this line.
    worker.join();
    QVERIFY(here == there);
}

void TestThemeColors::everyBuiltInSchemeIsReadable_data()
{
    QTest::addColumn<QString>("name");
    // The rows come from the list of available schemes, so a newly added scheme is tested without
    // a change here. The UTF-8 temporary may end with the statement because newRow keeps its own
    // copy of the tag.
    for (const QString &name : ColorScheme::availableNames())
        QTest::newRow(name.toUtf8().constData()) << name;
}

void TestThemeColors::everyBuiltInSchemeIsReadable()
{
    QFETCH(QString, name);
    Settings settings;
    settings.colorSchemeName = name;
    const ColorScheme scheme = activeColorScheme(&settings);
    // If the name were not found and another scheme came back, the remaining checks could pass for
    // the wrong scheme; comparing the name rules that out.
    QCOMPARE(scheme.name, name);
    const ThemeColors colors = themeColorsFromSettings(&settings);
    QCOMPARE(colors.background, scheme.color(ColorScheme::Background));
    QCOMPARE(colors.dark, ColorUtils::isDark(colors.background));
    QCOMPARE(colors.ramp.size(), 6);
    for (int level = 0; level < 6; ++level) {
        verifyReadable(colors.rampText[level], colors.ramp[level]);
        // Checks the pair as callers get it by level, in addition to the lists it is taken from.
        verifyReadable(themeColor(colors, level).foreground, themeColor(colors, level).background);
    }
    QVERIFY(colors.primary.isValid());
    // The primary needs only 3:1 against the background, while the texts are held to 10:1. This
    // applies to a primary set by the scheme as well as to a derived one.
    QVERIFY(ColorUtils::contrastRatio(colors.primary, colors.background) >= 3.0);
    verifyReadable(colors.onPrimary, colors.primary);
}

// The tests read and set the palette of QGuiApplication, so they need a main with a GUI
// application, unlike tests of plain text functions.
QUARK_TEST_MAIN(TestThemeColors)
#include "tst_themecolors.moc"
