// Dock appearance: the per-dock theming controller. One display setting,
// "DockAppearance", gives every dock of every window either the platform's
// native look (0) or the theme (any other value). A themed dock has its
// title bar in surface tone 3 and two round 18-pixel header buttons whose
// close and float glyphs are painted in the theme colours, with a hover
// state; its contents are styled by the dock content styling.
//
// The native look is never rebuilt from scratch: every widget's native state
// is recorded before it is first themed (in either look) and given back in
// the system look. Docks that nobody can see at start carry the pending mark
// "quarkulatorDockAppearancePending" and are styled when first shown,
// activated in their tab group, or floated or docked.
//
// Invariants: the six native values of a header button are recorded once;
// a themed header button carries "quarkulatorDockHeaderButton" true and the
// window's event filter, a native one false and no filter; glyph icons hold
// pixmaps for device pixel ratios 1, 2 and 3.
//
// Error discipline: nothing fails. Null docks and buttons are ignored; a
// null window only means that no event filter is installed or removed;
// absent colour properties paint with invalid colours. GUI thread only.
#pragma once

#include <QColor>
#include <QPixmap>

#include "appearance/themecolors.h"

class QAbstractButton;
class QDockWidget;
class QEvent;
class QMainWindow;
class QObject;

inline constexpr const char *DockAppearancePendingProperty = "quarkulatorDockAppearancePending";
inline constexpr const char *DockHeaderButtonProperty = "quarkulatorDockHeaderButton";
// The side of a header button and of its glyph square, in pixels.
inline constexpr int DockHeaderButtonSize = 18;

// Gives the dock the look of the setting: title chrome, then contents. With
// force nothing is skipped as unchanged. Removes the pending mark.
void applyDockAppearance(QMainWindow *window, QDockWidget *dock, const ThemeColors &colors, bool force);
// Applies the look with force to a dock that carries the pending mark, with
// the colours of the settings; nothing for an unmarked dock.
void applyPendingDockAppearance(QMainWindow *window, QDockWidget *dock);
// The dock's title bar and its two header buttons.
void applyDockChrome(QMainWindow *window, QDockWidget *dock, const ThemeColors &colors, bool force);
// The button's glyph icon from its colour properties, at rest or hovered.
void applyDockTitleButtonIcons(QAbstractButton *button, bool hovered);
// A close (×) or float (square) glyph on a disc, 18 × 18 logical pixels at the ratio.
QPixmap paintDockHeaderGlyph(bool close, const QColor &fill, const QColor &foreground, double ratio);
// After a dock was floated or docked: its pending look, then the glyphs of
// its themed buttons in the hover state the mouse gives.
void refreshDockHeaderButtonIcons(QMainWindow *window, QDockWidget *dock);

// The title style sheet of a themed dock and the style sheet of its header
// buttons, from the theme colours.
QString dockTitleStyleSheet(const ThemeColors &colors);
QString dockHeaderButtonStyleSheet(const ThemeColors &colors);

// The window's event filter branch for a themed header button: paints the
// icon itself (true: the paint event is consumed) and follows the hover
// (false: passed on). False for any other object.
bool filterDockHeaderButtonEvent(QObject *watched, QEvent *event);
// The same in two steps. The themed header button the event concerns: null
// unless the object is one and the event one it acts on (paint, enter, hover
// enter, mouse move, leave).
QAbstractButton *dockHeaderButtonFor(QObject *watched, const QEvent *event);
// What the branch does with an event for that button.
bool handleDockHeaderButtonEvent(QAbstractButton *button, QEvent *event);
