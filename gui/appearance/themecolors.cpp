/*
 * Derives a complete set of window colours from three inputs and remembers the last result.
 * resolveThemeColors takes those inputs from the scheme or, failing that, from the application
 * palette, and calls buildThemeColors only when they differ from what the thread's cache holds.
 * themeColorsFromSettings feeds it the active scheme, while themeColor looks up one tone pair in a
 * finished record.
 */
#include "themecolors.h"

#include <QGuiApplication>
#include <QPalette>

#include "colorutils.h"

namespace {

// Text colours on the theme's surfaces reach this contrast ratio.
constexpr double ThemeTextRatio = 10.0;
constexpr int SurfaceLevels = 6;

// Holds a single result with the inputs it came from. The filled flag tells an unused cache from
// one whose inputs equal default-constructed colours.
struct ThemeColorCache {
    QColor background;
    QColor primaryKey;
    QColor paletteText;
    ThemeColors colors;
    bool filled = false;
};

ThemeColors buildThemeColors(const QColor &background, const QColor &primaryKey,
                             const QColor &paletteText)
{
    ThemeColors colors;
    colors.background = background;
    if (primaryKey.isValid()) {
        colors.primary = primaryKey;
    } else {
        // Without a primary of its own, the scheme gets an accent derived from the background; if
        // that comes back invalid, the palette's text colour stands in.
        const QColor accent = ColorUtils::accentColor(background);
        colors.primary = accent.isValid() ? accent : paletteText;
    }
    colors.onPrimary = ColorUtils::readableTextColor(colors.primary, ThemeTextRatio);
    colors.dark = ColorUtils::isDark(background);
    colors.ramp = ColorUtils::tonalRamp(background, SurfaceLevels, colors.dark);
    colors.rampText = ColorUtils::readableTextColors(colors.ramp, ThemeTextRatio);
    Q_ASSERT(colors.ramp.size() == SurfaceLevels && colors.rampText.size() == SurfaceLevels);

    // The named members mirror the two lists, so both pointer arrays must stay in level order:
    // level 2 copies ramp.at(2) to surface2 and rampText.at(2) to onSurface2.
    QColor *surfaces[SurfaceLevels] = {&colors.surface0, &colors.surface1, &colors.surface2,
                                       &colors.surface3, &colors.surface4, &colors.surface5};
    QColor *texts[SurfaceLevels] = {&colors.onSurface0, &colors.onSurface1, &colors.onSurface2,
                                    &colors.onSurface3, &colors.onSurface4, &colors.onSurface5};
    for (int level = 0; level < SurfaceLevels; ++level) {
        *surfaces[level] = colors.ramp.at(level);
        *texts[level] = colors.rampText.at(level);
    }
    return colors;
}

} // namespace

ThemeColors resolveThemeColors(const ColorScheme &scheme)
{
    const QPalette palette = QGuiApplication::palette();
    const QColor background = scheme.valid ? scheme.color(ColorScheme::Background)
                                           : palette.color(QPalette::Base);
    // An invalid colour means "no primary given"; it is part of the cache key and makes
    // buildThemeColors derive one.
    const QColor primaryKey = scheme.valid && scheme.hasColor(ColorScheme::Primary)
        ? scheme.color(ColorScheme::Primary)
        : QColor();
    const QColor paletteText = palette.color(QPalette::Text);

    thread_local ThemeColorCache cache;
    // There is one entry, so alternating between two schemes rebuilds on every call.
    if (cache.filled && cache.background == background && cache.primaryKey == primaryKey
        && cache.paletteText == paletteText)
        return cache.colors;

    cache.background = background;
    cache.primaryKey = primaryKey;
    cache.paletteText = paletteText;
    cache.colors = buildThemeColors(background, primaryKey, paletteText);
    cache.filled = true;
    return cache.colors;
}

ThemeColors themeColorsFromSettings(const Settings *settings)
{
    return resolveThemeColors(activeColorScheme(settings));
}

ThemeColorPair themeColor(const ThemeColors &colors, int level)
{
    const QColor base = colors.background.isValid()
        ? colors.background
        : QGuiApplication::palette().color(QPalette::Base);
    ThemeColorPair pair;
    // Each list is checked against its own size: with six tones, levels -1 and 6 give base, and a
    // record with empty lists gives base for every level.
    pair.background = level >= 0 && level < colors.ramp.size() ? colors.ramp.at(level) : base;
    pair.foreground = level >= 0 && level < colors.rampText.size()
        ? colors.rampText.at(level)
        : ColorUtils::readableTextColor(base, ThemeTextRatio);
    return pair;
}
