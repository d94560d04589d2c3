// System palette integration: the native menu colours of the desktop and the
// application palette of a forced light or dark colour mode.
//
// The menu appearance asks systemMenuPalette for every menu palette of the
// system look, marks the sample stale when the platform's palette or theme
// changes, and lets syncApplicationPalette adjust the application palette at
// the start of every full refresh. This build samples no desktop menu
// colours: systemMenuPalette yields nothing, so menus take Qt's palette for
// their class, and the application palette is left as the platform made it.
//
// Invariants: nothing is cached and nothing fails. GUI thread only.
#pragma once

#include <optional>

#include <QPalette>

// The desktop's own menu palette for a base palette, when one was sampled.
inline std::optional<QPalette> systemMenuPalette(const QPalette &base)
{
    Q_UNUSED(base);
    return std::nullopt;
}

// Forgets the sampled menu colours so that the next request samples anew.
inline void markSystemMenuPaletteStale() {}

// Applies or withdraws the palette of a forced colour mode.
inline void syncApplicationPalette() {}
