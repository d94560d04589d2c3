// Native dock surfaces and dock tab bars.
//
// Before a dock widget is themed for the first time its native state (style
// sheet, auto-fill, styled background, frame settings, icons) is recorded on
// the widget in dynamic properties; the system look gives that state back
// and re-polishes the widget with the system palette, only when something
// changed since its last restore. The tab bars that QMainWindow adds for
// tabified docks become rounded pills in the theme colours, with the area
// behind them in the deepest tone, or get their recorded state back. In
// either look a dock tab shows its whole title (the full title is also its
// tool tip): a row wider than its dock area scrolls instead of cutting the
// titles down to a letter or two, which left "User Variables", "User
// Functions" and "User Units" all reading "U…".
//
// Invariants: a widget is recorded once in its life and the record is never
// rewritten; the system palette is always the one of the moment of the
// re-polish, never a recorded one; session-pane tab bars are never touched.
//
// Error discipline: nothing fails. Null widgets and widgets without a record
// are left alone; an absent icon record gives an empty icon. GUI thread only.
#pragma once

#include <QString>

#include "appearance/themecolors.h"

class QEvent;
class QMainWindow;
class QObject;
class Settings;
class QTabBar;
class QWidget;

// Properties kept on a widget between theming passes.
inline constexpr const char *NativeDockSurfaceProperty = "quarkulatorNativeDockSurface";
inline constexpr const char *NativeDockIconProperty = "quarkulatorNativeDockIcon";
inline constexpr const char *DockSystemTabBarProperty = "quarkulatorDockSystemTabBar";

// The six list colour properties that themed item views carry.
inline constexpr const char *DockListColorProperties[] = {
    "dockListHoverBackground",           "dockListHoverForeground",
    "dockListActiveSelectionBackground", "dockListActiveSelectionForeground",
    "dockListInactiveSelectionBackground", "dockListInactiveSelectionForeground",
};

// Records the widget's sheet, auto-fill, styled background, frame settings
// (QFrame) and icons (button, line-edit actions), once.
void rememberNativeDockSurface(QWidget *widget);
// Gives the widget its recorded state back with the system palette,
// re-polishing only when forced or when something changed since the last
// restore; nothing for a widget without a record.
void applyNativeDockSurface(QWidget *widget, bool force);
// Styles every dock tab bar of the window (themed pills in the record's
// theme or the recorded native state, as its "DockAppearance" says) and the
// surface behind each, and keeps each bar's tab titles whole.
void applyDockTabBarStyle(QMainWindow *window, const Settings &record);
// Makes the bar show whole tab texts and scroll when they do not fit.
void keepDockTabTextsWhole(QTabBar *bar);
// Themes the widget behind a dock tab bar with the pair.
void styleDockTabBackground(QWidget *widget, const ThemeColorPair &pair);
// The style sheet of a themed dock tab bar from the theme colours.
QString dockTabBarStyleSheet(const ThemeColors &colors);
// The window's event filter branch for a themed dock tab bar: the pointing
// hand over a tab, the arrow elsewhere and on leaving. Never consumes.
void filterDockTabBarEvent(QObject *watched, QEvent *event);
// The widget behind a dock tab bar: its parent unless that is the main
// window or a dock; null otherwise.
QWidget *dockTabBarSurface(const QTabBar *tabBar);
