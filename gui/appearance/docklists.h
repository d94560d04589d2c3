// Dock lists: the item views of the list docks (constants, functions,
// history, variables, user functions, user units) made frameless and
// hover-tracked, painted in the theme's hover and selection colours, and
// left alone while their dock is closed or tabbed behind another dock.
//
// A view handed to makeDockList gets a delegate and a cursor filter (both
// children of the view). The delegate reads its colours from dynamic
// properties that the dock content styling puts on the view:
// "dockListHoverBackground", "dockListHoverForeground",
// "dockList{Active,Inactive}Selection{Background,Foreground}"; a property
// that is missing or holds no valid colour falls back to the view's palette.
// "dockListHoveredRow" holds the row under the mouse (-1 for none);
// "scriptedItemText" asks for super- and subscript characters to be drawn
// raised and lowered. With "DockAppearance" off the delegate paints as the
// plain styled delegate does.
//
// Invariants: the lists are flat (rows are children of the root), so a row
// number names an item; a hover change repaints the old and the new row only;
// the filters never consume an event.
//
// Error discipline: nothing fails. A view without a model has no hovered row;
// contents outside a dock of a main window count as exposed, so their lists
// rebuild at once. GUI thread only.
#pragma once

#include <functional>

class QAbstractItemView;
class QDockWidget;
class QLabel;
class QMainWindow;
class QObject;
class QTimer;
class QTreeView;
class QWidget;

// Turns the view into a dock list; call once per view.
void makeDockList(QAbstractItemView *view);
// Runs refresh whenever the dock holding contents becomes exposed: shown,
// floated, or brought to the front of its tab group. Nothing when contents
// is not the widget of a dock of a main window.
void watchDockListExposure(QWidget *contents, std::function<void()> refresh);
// True when the dock holding contents is closed or tabbed behind another
// dock, so its list need not be rebuilt now.
bool isDockListHidden(QWidget *contents);
// True when the dock is hidden or is a tab behind another of its group.
bool isDockHiddenOrBehindTab(QMainWindow *window, QDockWidget *dock);
// Lays the label over the view's viewport as its "No match found" overlay,
// transparent to the mouse, in the view's text colour.
void styleDockListNoMatchLabel(QAbstractItemView *view, QLabel *label);
// Pixels by which the columns' preferred widths exceed the viewport; never
// negative.
int horizontalOverflow(QTreeView *view);

// ---- the search of a list dock -------------------------------------------------------------------
// A list dock filters 500 ms after the last keystroke in its search field,
// and not at all while its dock is hidden: then it only marks the filter due
// (*pending), and the dock's exposure catches up.

// The single-shot timer, a child of owner, that waits for typing to stop.
QTimer *makeDockListFilterTimer(QObject *owner);
// A keystroke: restarts the timer, or only marks the filter due while the
// dock holding contents is hidden.
void restartDockListFilter(QWidget *contents, QTimer *timer, bool *pending);
// The start of a filter: stops the timer; true, with the filter marked due,
// while the dock is hidden or the caller's list is unseen; false, with the
// mark cleared, when the filter is to run now.
bool holdDockListFilter(QWidget *contents, QTimer *timer, bool *pending, bool unseen = false);
// Return and Enter anywhere in contents run activate.
void addDockListActivationKeys(QWidget *contents, const std::function<void()> &activate);
