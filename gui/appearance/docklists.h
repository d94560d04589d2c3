// Dock lists: the item views of the list docks (constants, functions,
// history, variables, user functions, user units) made frameless and
// hover-tracked, painted in the theme's hover and selection colours, and
// left alone while their dock is closed or tabbed behind another dock; and
// the parts the list docks share: the tree, the search row, the search
// that waits for typing to stop, and Return and Enter to activate a row.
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

#include <QFont>
#include <QList>

#include <functional>

class QAbstractItemView;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMainWindow;
class QObject;
class QTimer;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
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
// Pixels by which the given widths of the columns not hidden exceed the
// viewport; never negative.
int dockListOverflow(QTreeView *view, const QList<int> &widths);

// ---- the parts of a list dock: its tree, its search row and its search ------------------------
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

// ---- column widths from texts measured once ----------------------------------------------------
// A list dock keeps its rows and shows or hides them as its filter changes.
// Each column is as wide as its widest shown text, as the view's own
// resizing to contents makes it, but without measuring every cell on every
// filter: the texts' advances are measured with the font's metrics once after
// the rows are made or the font changes, a filter picks the widest shown
// texts from them and asks the item delegate only for those few cells (so
// the delegate's margins and the style sheet's padding count, and no text is
// cut short), and the header for its hints.
class DockListColumns
{
public:
    // The rows were made anew: their texts are measured at the next use.
    void invalidate() { measured = false; }
    // The width each column needs: the widest shown text's cell by the
    // delegate, at least the header's hint (the hints alone when no row is
    // shown). shown holds one flag per row of the tree.
    QList<int> widths(QTreeWidget *tree, const QList<bool> &shown);
    // Resizes the columns to widths(tree, shown).
    void apply(QTreeWidget *tree, const QList<bool> &shown);

private:
    // Measures every row's text in every column.
    void measure(const QTreeWidget *tree);

    bool measured = false;
    QFont measuredFont;
    bool measuredScripted = false;
    // Per column, the advance of each row's text.
    QList<QList<qreal>> advances;
};

// A flat list tree of the columns, scrolled per pixel, selected by whole
// rows and never edited in place, made a dock list.
void makeDockListTree(QTreeWidget *tree, int columns);
// The row of a search label and its field (margins 8, 6, 8, 6; a negative
// spacing is the style's), a child of parent.
QWidget *makeDockSearchRow(QWidget *parent, QLabel *label, QLineEdit *field, int spacing);
// Return and Enter anywhere in contents run activate.
void addDockListActivationKeys(QWidget *contents, const std::function<void()> &activate);

// ---- rows shown and hidden -------------------------------------------------------------------

// The number of rows of the flat tree that are not hidden.
int shownRowCount(const QTreeWidget *tree);
// The first (or, with last, the last) row not hidden; null when none.
QTreeWidgetItem *firstShownRow(const QTreeWidget *tree, bool last = false);
// The shown row one above (up) or below the item; null at either end.
QTreeWidgetItem *nextShownRow(const QTreeWidget *tree, QTreeWidgetItem *item, bool up);
