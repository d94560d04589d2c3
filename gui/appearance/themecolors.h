// Theme colours: the record of window colours derived from a colour scheme.
//
// ThemeColors holds the scheme's background, a primary (accent) colour with a
// readable text colour on it, and a ramp of six surface tones (index 0 the
// deeper tone, 1 the background itself, 2..5 raised tones) each with a
// readable text colour. The record is never stored by its users: they ask for
// it whenever they restyle, and a per-thread cache keyed by the three input
// colours (background, the scheme's own primary or an invalid colour, and the
// application palette's Text) makes repeated requests cheap.
//
// Nothing here fails: an invalid scheme yields a record built from the
// application palette, and themeColor answers every level with a usable pair.
// The functions read QGuiApplication's palette, so they belong on the GUI
// thread; the cache is thread-local and takes no lock.
#pragma once

#include <QColor>
#include <QList>

#include "colorscheme.h"

class Settings;

struct ThemeColors {
    QColor background;
    QColor primary;
    QColor onPrimary;
    bool dark = false;
    QList<QColor> ramp;
    QList<QColor> rampText;
    QColor surface0;
    QColor onSurface0;
    QColor surface1;
    QColor onSurface1;
    QColor surface2;
    QColor onSurface2;
    QColor surface3;
    QColor onSurface3;
    QColor surface4;
    QColor onSurface4;
    QColor surface5;
    QColor onSurface5;

    bool operator==(const ThemeColors &other) const = default;
};

// One surface tone and the text colour that reads on it.
struct ThemeColorPair {
    QColor background;
    QColor foreground;
};

// The theme colours of a scheme, from this thread's cache when its inputs match.
ThemeColors resolveThemeColors(const ColorScheme &scheme);
// resolveThemeColors of the scheme the settings select; the record may be null.
ThemeColors themeColorsFromSettings(const Settings *settings);
// The tone pair of level 0..5; any other level gives the background (or the
// palette's Base) with a readable text colour on it.
ThemeColorPair themeColor(const ThemeColors &colors, int level);
