// Styling utilities: the small set of operations through which every themed
// widget is coloured.
//
// Style sheets and palettes are set only when they differ from what a widget
// has, so that a repeated restyle with unchanged colours costs comparisons
// and no re-polish. Themed surfaces are filled from their palettes, and
// those under a style sheet carry a sheet rule as well; themed and dock
// surfaces are marked with dynamic properties that their rules select; the
// window carries the colours of its dock separators as properties that the
// dock chrome paints from.
//
// The window uses the six surface levels of the theme this way: 0 the window
// itself, its central area and root splitter; 1 the pane surfaces; 2 and 3
// the splitter handles (Modern and Classic editor style) and raised controls;
// 3 the themed popups with a border of level 4, or level 5 for the popups of
// the keypad, the dock tool tips and the session tab tool tips.
//
// Every operation that needs theme colours resolves them afresh from the
// settings record; nothing here keeps colours between calls. Null widgets are
// ignored; nothing is reported. GUI thread only.
#pragma once

#include <array>

#include <QColor>
#include <QPalette>
#include <QString>

#include "themecolors.h"

class QSplitter;
class QWidget;

// The colours of the tool-tip-like popups. An invalid background asks for the
// platform's native tool-tip look.
struct PopupThemeColors {
    QColor background;
    QColor text;
    QColor border;      // colour of the 1 px border
    int cornerRadius = 0; // pixels, never negative

    bool operator==(const PopupThemeColors &other) const = default;
};

// Surface levels of the theme as the window uses them.
inline constexpr int WindowSurfaceLevel = 0;
inline constexpr int PopupSurfaceLevel = 3;
// Border of the popups of result displays, editors and the state label.
inline constexpr int PopupBorderLevel = 4;
// Border of the popups of the keypad, the dock tool tips and the session tabs.
inline constexpr int OuterPopupBorderLevel = 5;
inline constexpr int ThemedPopupCornerRadius = 8;

// True when a style sheet is in force above the widget: the application's
// or one of its ancestors'. Needs the application object.
bool styleSheetAbove(const QWidget *widget);
// Sets the style sheet only when it differs; true when it was set.
bool setStyleSheetIfChanged(QWidget *widget, const QString &styleSheet);
// Sets the palette when the widget has none of its own, or when a brush or
// the resolve mask differs.
void setPaletteIfChanged(QWidget *widget, const QPalette &palette);
// The base with Window, Base, Button in the pair's background and WindowText,
// Text, ButtonText in its foreground, in the Active, Inactive and Disabled groups.
QPalette paletteWithBackground(const QPalette &base, const ThemeColorPair &pair);

// A themed surface of the colour: Window, Base and Button of the palette,
// filled behind the widget. A widget under a style sheet (styleSheetAbove)
// also gets a sheet rule of the colour, selected by a property it is given;
// any other widget no sheet of its own; a splitter the palette only.
void applyThemeSurface(QWidget *widget, const QColor &color);
// The window's own palette from the pair, and no style sheet of its own.
void applyWindowBackground(QWidget *window, const ThemeColorPair &pair);
// A themed dock surface; controls, views, labels, scroll-area viewports and
// widgets inside popups are left alone.
void applyDockSurface(QWidget *widget, const ThemeColorPair &pair);
// The dock surface on the layout row that holds the control, and the pair's
// colours on the labels of that row.
void applyDockControlRow(QWidget *container, QWidget *control, const ThemeColorPair &pair);

// Four consecutive ramp tones from the start level, held within the ramp;
// four invalid colours for an empty ramp.
std::array<QColor, 4> themeSurfaceColors(const ThemeColors &colors, int startLevel);
// The scroll-bar style sheet: track, handle, hovered handle, pressed handle.
QString scrollBarStyleSheet(const QColor &track, const QColor &handle, const QColor &hovered,
                            const QColor &pressed);

// Splitter, splitter-handle and dock separator colours of a window with a
// root splitter named "MainSplitContainer": the handles of the panes'
// splitters in the handle level's colour, the primary colour while hovered
// or pressed, drawn by the dock chrome style (SplitterHandleColorProperty).
void applySplitterColors(QWidget *window);
// The colours the dock chrome style draws a splitter's handles in: normal,
// and while hovered or pressed.
void setSplitterHandleColors(QSplitter *splitter, const QColor &handle, const QColor &active);
// The handle colours of from given to to.
void copySplitterHandleColors(const QSplitter *from, QSplitter *to);
// The handle colours on the splitter and its nested splitters.
void styleSplitterTree(QSplitter *splitter, const QColor &handle, const QColor &active);

// The popup colours for "ToolTipAppearance" (0 system, else themed): level 3
// with a border of the given level (4 or 5) and radius 8, or invalid colours
// and radius 0.
PopupThemeColors popupThemeColors(const ThemeColors &colors, int toolTipAppearance, int borderLevel);

// Whether the docks follow the theme: the display setting "DockAppearance",
// read now, is not 0.
bool docksFollowTheme();
