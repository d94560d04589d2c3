// Main window: the fixed connections of its actions, groups, menus and
// signals, as tables of rows walked by one function.
//
// A row names its sender (an action, action group or menu by its name in the
// window's ActionRegistry, the window's settings side or the application
// clipboard),
// the sender's signal, a route and the effect. The five routes:
//   Owner        the slot runs on the window that owns the sender;
//   Target       the slot runs on commandTargetWindow(owner);
//   Editor       the editor slot runs on the current editor of
//                commandTargetWindow(owner), whose edit actions are then
//                brought in line (syncEditActions);
//   Handler      a function of its own, given the owner, which mostly
//                resolves the command target itself;
// A handler effect may also take the Owner or Target route: it is then
// given the window that route picks (a row that calls a member of one of
// the window's sides).
//   Application  a function of the application object (quitting).
// A function without arguments (Handler) may also take the Owner or Target
// route: it is then given that window, and reaches the collaborator that
// holds the command.
// Every connection has the owner as context object (the application for
// the Application route), so it ends with the window.
//
// Invariants: a row's effect has the type its signal and route call for
// (checked by assertion when the row is walked); a row whose sender does not
// exist in the window, or whose condition answers false, connects nothing.
// Nothing here reports errors.
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <span>
#include <variant>

class MainWindow;
class QAction;
class WindowSettings;
class QPlainTextEdit;

struct ActionWiring {
    // Who sends the row's signal.
    enum class Sender {
        Action,    // an action of the window, by id
        Group,     // an action group of the window, by name
        Menu,      // a menu of the window, by name
        Settings,  // the owner's settings side; the signal is Row::settingsSignal
        Clipboard, // the application clipboard
    };

    // The signal of the sender, and the argument it hands on.
    enum class Signal {
        Triggered,      // QAction::triggered, nothing handed on
        TriggeredOn,    // QAction::triggered, the checked state handed on
        Toggled,        // QAction::toggled, the checked state handed on
        GroupTriggered, // QActionGroup::triggered, the chosen action handed on
        AboutToShow,    // QMenu::aboutToShow
        SettingsSignal, // a signal of WindowSettings without arguments
        DataChanged,    // QClipboard::dataChanged
    };

    enum class Route { Owner, Target, Editor, Handler, Application };

    // The effects a row may have.
    using Slot = void (MainWindow::*)();
    using BoolSlot = void (MainWindow::*)(bool);
    using ActionSlot = void (MainWindow::*)(QAction *);
    using EditorSlot = void (QPlainTextEdit::*)();
    using Handler = void (*)(MainWindow *owner);
    using BoolHandler = void (*)(MainWindow *owner, bool on);
    using ActionHandler = void (*)(MainWindow *owner, QAction *chosen);
    using ApplicationSlot = void (*)();
    using Effect =
        std::variant<Slot, BoolSlot, ActionSlot, EditorSlot, Handler, BoolHandler, ActionHandler, ApplicationSlot>;

    using SettingsSignalOf = void (WindowSettings::*)();
    // A condition under which a row is connected at all.
    using Condition = bool (*)();

    struct Row {
        Sender sender;
        // The action id, group or menu name; empty for the window and the
        // clipboard.
        const char *id;
        Signal signal;
        Route route;
        Effect effect;
        // For Signal::SettingsSignal: the settings side's signal.
        SettingsSignalOf settingsSignal = nullptr;
        // Connected only when this answers true (null: always).
        Condition when = nullptr;
    };

    // The menu commands: the session, edit, view, settings and help menus.
    static const Row menuRows[];
    static const std::size_t menuRowCount;
    // What follows the first pane's connections: the navigation actions.
    static const Row closingRows[];
    static const std::size_t closingRowCount;

    static std::span<const Row> menuTable() { return {menuRows, menuRowCount}; }
    static std::span<const Row> closingTable() { return {closingRows, closingRowCount}; }

    // Handler effects that call a slot of one of the window's sides: Get
    // answers the side (a getter of MainWindow), Member is the side's slot.
    template <auto Get, auto Member>
    static void call(MainWindow *w)
    {
        (std::invoke(Get, w)->*Member)();
    }
    template <auto Get, auto Member>
    static void callOn(MainWindow *w, bool on)
    {
        (std::invoke(Get, w)->*Member)(on);
    }
    template <auto Get, auto Member>
    static void callWith(MainWindow *w, QAction *chosen)
    {
        (std::invoke(Get, w)->*Member)(chosen);
    }

    // Makes the connections of rows for owner, in table order.
    static void connectRows(MainWindow *owner, std::span<const Row> rows);

    // The target and editor routes of one action (nothing for a null
    // action): the slot on the command target window of owner, and the
    // editor slot on that window's current editor, followed by its edit
    // actions' states.
    static void connectToTargetWindow(MainWindow *owner, QAction *action, Slot slot);
    static void connectToTargetEditor(MainWindow *owner, QAction *action, EditorSlot slot);

private:
    static void connectRow(MainWindow *owner, const Row &row);
};
