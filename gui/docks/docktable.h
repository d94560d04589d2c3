// The dock table: one row per kind of dock a main window can show, read by
// everything that walks the docks (creation, the View actions, the open
// flags, the object names stored in saved states, the close path and the
// hide at destruction).
//
// A row's index in the table is its identity: the dock manager keeps one dock
// pointer per row, saved states and layout documents name the row by its
// object name, and the settings keep one open flag per row. `DockRow` names
// the rows that code refers to by name; a further kind is a row appended to
// the table (its index is `DockRow(index)`) and needs no enumerator.
//
// Invariants: the table's order never changes for the named rows; object
// names are unique and never respelled (they are stored inside saved window
// states); every row has a View action, an open flag and a creator; its
// show hook is optional.
// Error discipline: nothing fails; `dockKind` asserts a row of the table.
#pragma once

#include "settings.h"

#include <Qt>

#include <span>

class DockManager;
class QDockWidget;

// The rows of the dock table that code names, in table order.
enum class DockRow { Book, Constants, Functions, History, Variables, UserFunctions, UserUnits, Bitfield };

struct DockKind {
    // the row's index in the table
    DockRow row;
    // the dock's object name (stored in saved states: never respelled)
    const char *objectName;
    // the dock's title, translated in the "MainWindow" context (null for a
    // dock that titles itself)
    const char *title;
    // the id of the checkable View action that shows and hides the dock
    const char *viewAction;
    // the settings field that keeps whether the dock is open
    bool Settings::*openFlag;
    // where a new dock goes when no saved state places it
    Qt::DockWidgetArea area;
    // shown from a command, the dock takes the keyboard focus
    bool takesFocus;
    // shown from its View action alone at a side, the dock widens until its
    // contents fit
    bool widensToFit;
    // hidden (its open flag cleared) when its window is destroyed
    bool hiddenOnDestruction;
    // Builds the dock with its contents, registers it with the manager,
    // connects it and places it (DockManager::addDock); answers the dock.
    QDockWidget *(*create)(DockManager &manager, bool takeFocus);
    // What follows each show of the dock, made or shown again (null: nothing).
    void (*shown)(DockManager &manager);
};

// Every row, in table order.
std::span<const DockKind> dockKinds();
// The row of the table; row must be one of it.
const DockKind &dockKind(DockRow row);
// The number of rows.
int dockKindCount();

// The creators of the rows above (dockmanager_rows.cpp).
QDockWidget *buildBookDock(DockManager &manager, bool takeFocus);
QDockWidget *buildConstantsDock(DockManager &manager, bool takeFocus);
QDockWidget *buildFunctionsDock(DockManager &manager, bool takeFocus);
QDockWidget *buildHistoryDock(DockManager &manager, bool takeFocus);
QDockWidget *buildVariablesDock(DockManager &manager, bool takeFocus);
QDockWidget *buildUserFunctionsDock(DockManager &manager, bool takeFocus);
QDockWidget *buildUserUnitsDock(DockManager &manager, bool takeFocus);
QDockWidget *buildBitfieldDock(DockManager &manager, bool takeFocus);
// The show hooks of the rows above (dockmanager_rows.cpp).
void showCurrentBits(DockManager &manager);
