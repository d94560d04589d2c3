// Window styling: the parts of a main window with a look of their own beside
// the pane tree: the status bar, the editors' completion popups, the state
// label with its close button and the keypad's palette and button colours.
//
// Two display settings choose between the theme and the system look here:
// "StatusBarAppearance" for the status bar and "ToolTipAppearance" for every
// popup (0 system, 1 theme). The keypad buttons always follow the theme; only
// their tool tips follow "ToolTipAppearance".
//
// Invariants: "quarkulatorNativeStatusBarStyledBackground" is written once per
// status bar, before its first styling, and never rewritten;
// "quarkulatorKeypadThemeKey" names the colours last applied to a keypad, so
// that an unchanged refresh leaves the keypad alone. Each function takes the
// resolved theme colours of the caller and reads the appearance settings
// now; null widgets are ignored and nothing is reported. GUI thread only.
#pragma once

#include "keypad/keypad.h"
#include "appearance/themecolors.h"

#include <QString>

struct PopupThemeColors;
class Editor;
class QLabel;
class QPalette;
class QPushButton;
class QStatusBar;
class QWidget;

// The status bar in the look of statusBarAppearance ("StatusBarAppearance"):
// level 0 of the theme (non-zero), or the platform look (0) with the bar's
// own styled-background attribute back.
void applyStatusBarStyle(QStatusBar *bar, const ThemeColors &colors, int statusBarAppearance);
// The completion popup colours of one editor in the look of
// toolTipAppearance ("ToolTipAppearance"; 0 system, else themed).
void applyEditorPopupColors(Editor *editor, const ThemeColors &colors, int toolTipAppearance);
// The state label and its close button as a themed popup with the level 4
// border, or in the native tool-tip palette (toolTipAppearance 0).
void styleStateLabel(QLabel *label, QPushButton *closeButton, const ThemeColors &colors, int toolTipAppearance);
// The text that names the keypad colours: the level 2, 3 and 4 pairs, the
// primary colour and the popup background, text and border as "#aarrggbb",
// then the popup radius, joined by single blanks.
QString keypadThemeKey(const ThemeColors &colors, const PopupThemeColors &popup);
// The theme surface of the keypad's container and of its parent (the
// viewport around it); nothing without a container.
void applyKeypadSurface(QWidget *container, const ThemeColors &colors);
// The look a keypad of the window is built in: the window palette with the
// keypad surface behind it, the appearance, the level 2, 3 and 4 pairs as
// its button colours and the primary colour as their accent.
Keypad::Look keypadLook(const QPalette &windowPalette, const ThemeColors &colors, int appearance);
// The keypad's palette, surface, button and tool-tip colours; nothing but the
// surface of the container and of its parent (the viewport around it) when
// the key and the palette are unchanged. The deferred second palette pass
// runs in the context of `context`. The tool tips take the look of
// toolTipAppearance (0 system, else themed).
void applyKeypadThemeColors(Keypad *keypad, QWidget *container, const QPalette &windowPalette,
                            const ThemeColors &colors, int toolTipAppearance, QWidget *context);
