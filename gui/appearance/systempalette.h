// System palette integration: the native menu colours of a GTK desktop and
// the application palette of a forced light or dark colour mode.
//
// On Linux desktops themed by GTK, where the application runs on Fusion, the
// colours of a native GTK popover menu are sampled at run time and become the
// palette of every menu in the system look. GTK 3 ("libgtk-3.so.0") is loaded
// at run time, never linked: without it menus keep Qt's palettes. A GTK theme
// change (theme name or dark-theme preference) throws the sample away and
// refreshes the menu appearance from the Qt event loop.
//
// When the user forces a light or dark mode and Fusion's standard palette
// follows that mode, it becomes the application palette; the palette it
// replaced is kept and given back once the condition no longer holds. The
// standard palette follows the forced mode and the contrast preference can be
// read only from Qt 6.10 on. Before Qt 6.8, where the colour scheme cannot be
// forced at all, a light or dark palette of Fusion's roles takes its place
// in the same way; with Qt 6.8 and 6.9 the application palette is left as
// the platform made it.
//
// Invariants: one sample per base palette until it is marked stale; a failed
// sample is not retried until then. GTK, once loaded, stays loaded; its entry
// points are resolved once. Nothing is reported: every failure means "no
// sampled palette". GUI thread only.
#pragma once

#include <optional>

#include <QPalette>
#include <QString>

// What decides whether menus may take sampled GTK colours.
struct GtkMenuConditions {
    int systemColorMode = 0;   // "SystemColorMode": 0 follows the system
    QString kernelType;        // QSysInfo::kernelType
    QString platformName;      // QGuiApplication::platformName
    QString platformTheme;     // "QT_QPA_PLATFORMTHEME"
    QString currentDesktop;    // "XDG_CURRENT_DESKTOP"
    QString innermostStyle;    // object name of the innermost base style
};

// The conditions of this process: settings, platform, environment and style.
GtkMenuConditions currentGtkMenuConditions();
// Whether menus may take sampled GTK colours under the conditions.
bool useGtkMenuPalette(const GtkMenuConditions &conditions);
// The same for this process.
bool useGtkMenuPalette();

// The GTK-sampled menu palette for a base palette, or nothing.
std::optional<QPalette> systemMenuPalette(const QPalette &base);
// Forgets the sampled menu colours so that the next request samples anew.
void markSystemMenuPaletteStale();

// What the forced colour mode does to the application palette.
enum class ForcedPaletteStep {
    Keep,      // nothing changes (a saved palette stays saved)
    Restore,   // the saved palette comes back
    Apply,     // the standard palette replaces the current one
};
// The inputs of that decision.
struct ForcedPaletteConditions {
    int mode = 0;                   // "SystemColorMode": 0 system, 1 light, 2 dark
    bool fusion = false;            // the innermost style is Fusion
    bool highContrast = false;      // the platform asks for high contrast
    bool standardDark = false;      // the style's standard palette is dark
    bool currentDark = false;       // the application palette (after the first step) is dark
    bool saved = false;             // a replaced palette is kept
    int savedMode = 0;              // the mode it was kept for
};
// The steps in order: first, when a kept palette belongs to another mode, a
// restore; then what the mode, style, contrast and darkness call for. The
// second step is Keep or Restore when nothing is kept any more after the first.
struct ForcedPaletteDecision {
    bool restoreFirst = false;
    ForcedPaletteStep step = ForcedPaletteStep::Keep;
};
ForcedPaletteDecision forcedPaletteDecision(const ForcedPaletteConditions &conditions);
// A palette is dark when its Window colour is less light than its WindowText.
bool isDarkPalette(const QPalette &palette);

// Applies or withdraws the palette of a forced colour mode: from Qt 6.10 the
// standard palette under the conditions above; before Qt 6.8, which cannot
// force the colour scheme, `forcedModePalette` for a light or dark mode
// (whatever the style), the replaced palette coming back for mode 0.
void syncApplicationPalette();
// Before Qt 6.8: the forced palette of a light (1) or dark (2) mode as the
// application palette, the palette it replaced kept; for 0 (or any other
// value) the kept palette back. From Qt 6.8 on it does nothing.
void applyForcedModePalette(int mode);
// The mode (1 light, 2 dark) whose forced palette `syncApplicationPalette`
// put in place before Qt 6.8; 0 when none is (and from Qt 6.8 on).
int appliedForcedPaletteMode();
// Fusion's colour roles for a light or a dark window: the palette a forced
// mode applies where Qt cannot force the colour scheme.
QPalette forcedModePalette(bool dark);
