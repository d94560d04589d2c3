// Dock layout rules without a real window: the names of the docks of the
// dock table (docktable.h), which docks a saved window state shows and how
// wide it makes the side areas, the widths of a window's side areas, the
// check of a stored column order, the tree-header orders of a dock, and the
// arithmetic of widening a window for a side dock.
//
// Every walk by name follows the dock table's order. The object names are
// stored inside saved window states, the layout document and the
// column-order object, so they never change spelling. A saved state is the QMainWindow state of version
// `DockStateVersion`.
// A column order is a JSON array with one logical column index per visual
// position; it is valid only when its length is the header's section count
// and it names every column exactly once.
//
// Error discipline: nothing throws. A state that cannot be restored gives no
// names and *ok false; an invalid column order gives the natural order; the
// widening arithmetic answers "no growth" when there is nothing to do.
// GUI thread only (the state check builds a hidden scratch window).
#pragma once

#include "docktable.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QStringList>

class QDockWidget;
class QMainWindow;
class QTreeWidget;

// The version every saved window state is written and read with.
constexpr int DockStateVersion = 1;

// The dock object names in table order, built anew on each call.
QStringList dockObjectNames();
// The object name of a row.
QString dockObjectName(DockRow row);
// The names of the rows whose flag is true, in table order; flags holds one
// flag per row of the dock table.
QStringList dockNamesFromFlags(const QList<bool> &flags);

// The dock names that state shows, in table order, read in a hidden scratch
// window; *ok tells whether the state could be restored at all (empty list
// when not).
QStringList openDockNamesFromState(const QByteArray &state, bool *ok);

// The widths of a main window's left and right dock areas: each the width of
// the area's shown docked docks (docks tabbed or stacked in one area share
// its width), 0 for an area that shows none.
struct SideDockWidths {
    int left = 0;
    int right = 0;

    // The width of the left or right area; 0 for any other area.
    int of(Qt::DockWidgetArea area) const;
    // Each area at the wider of the two widths.
    SideDockWidths expandedTo(const SideDockWidths &other) const;
    bool isEmpty() const { return left <= 0 && right <= 0; }
};

// The widths the window's side areas have now.
SideDockWidths sideDockWidths(const QMainWindow *window);
// The shown docked dock of the window's area with the greatest width, the
// one a resize of the area goes through; null when the area shows none.
QDockWidget *sideAreaDock(const QMainWindow *window, Qt::DockWidgetArea area);
// The widths state gives the side areas where the window has room for them,
// read in a hidden scratch window; empty when the state cannot be restored.
SideDockWidths sideDockWidthsFromState(const QByteArray &state);

// order is a permutation of 0 … count-1 given as JSON numbers.
bool isValidColumnOrder(const QJsonArray &order, int count);
// The logical column for each visual position: order when valid, else 0 … count-1.
QList<int> columnOrderOrNatural(const QJsonArray &order, int count);

// The first tree of the dock (any depth), or null.
QTreeWidget *dockTree(const QDockWidget *dock);
// The logical index at each visual position of the tree's header.
QJsonArray headerColumnOrder(const QTreeWidget *tree);
// Moves the tree's header sections into the stored order for the dock's
// object name in orders (the natural order when it is missing or invalid);
// nothing for a dock without a tree.
void applyColumnOrder(QDockWidget *dock, const QJsonObject &orders);

// How a window grows so that a side dock gets what it lacks.
struct WindowGrowth {
    // pixels the window moves to the left first (never past the available left edge)
    int moveLeft = 0;
    // pixels the window becomes wider; 0: no growth
    int grow = 0;
};
// The growth for overflow pixels of a window whose frame is frame, within
// the available screen area: at most the room the screen leaves beside the
// frame's width; a frame that would pass the right edge moves left by the
// excess, as far as the left edge allows.
WindowGrowth windowGrowth(int overflow, const QRect &frame, const QRect &available);
