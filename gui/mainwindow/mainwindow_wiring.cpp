// Main window: what each action, group and menu does when it fires. The
// connections are rows of tables (actionwiring.h) walked once by
// createFixedConnections; this file also holds the route functions, the
// handlers of the View and Settings menus, and syncEditActions, which keeps
// the edit actions of every window in line with the window the commands go
// to.
//
// Most commands act on the command target window (the window the user works
// in), not necessarily on the window whose menu or shortcut fired them: on a
// platform with one shared menu bar, or with a floating dock focused, the
// two differ. Owner rows are the switches and choices that are global
// anyway, or that belong to the window whose menu shows them.
#include "actionwiring.h"
#include "calculationflow.h"
#include "copysource.h"
#include "globaldefinitions.h"
#include "mainwindow/keypadpanel.h"
#include "keys/actionregistry.h"
#include "mainwindow/windowhelp.h"
#include "mainwindow.h"

#include "appearance/styling.h"
#include "mainwindow/windowappearance.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "windowsettings/windowsettings.h"
#include "sessionpanes.h"
#include "sessiontabcommands.h"
#include "windowlayouts.h"
#include "windowregistry.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <cstring>
#include <functional>
#include <type_traits>

namespace {

// Calls the effect on window with the signal's argument.
void callEffect(MainWindow *window, const ActionWiring::Effect &effect, bool on, QAction *chosen)
{
    // The caller resolves the window and drops the call when there is none, so a null here is a
    // programming error. The pointer is used below without a further check.
    Q_ASSERT(window);
    using W = ActionWiring;
    // std::get_if gives a pointer to the stored alternative, or null when the effect holds another
    // type, so the chain tries the types in turn. In window->**slot the inner star reads the
    // member pointer out of the variant and ->* calls it on window. Arguments that a type has no
    // parameter for are dropped here: a Slot or Handler ignores both on and chosen, a BoolSlot or
    // BoolHandler ignores chosen, an ActionSlot or ActionHandler ignores on.
    if (const auto *slot = std::get_if<W::Slot>(&effect))
        (window->**slot)();
    else if (const auto *boolSlot = std::get_if<W::BoolSlot>(&effect))
        (window->**boolSlot)(on);
    else if (const auto *actionSlot = std::get_if<W::ActionSlot>(&effect))
        (window->**actionSlot)(chosen);
    else if (const auto *handler = std::get_if<W::Handler>(&effect))
        (*handler)(window);
    else if (const auto *boolHandler = std::get_if<W::BoolHandler>(&effect))
        (*boolHandler)(window, on);
    else if (const auto *actionHandler = std::get_if<W::ActionHandler>(&effect))
        (*actionHandler)(window, chosen);
    else
        Q_ASSERT_X(false, "callEffect", "an editor or application effect on the window");
}

// The effect's type fits the row's signal and route.
bool effectFitsRow(const ActionWiring::Row &row)
{
    using W = ActionWiring;
    // These two signals hand over a real checked state. Under the other signals the on argument is
    // either a fixed false or, for a group, the state of the chosen action, so a bool effect is
    // refused there.
    const bool handsOnState = row.signal == W::Signal::TriggeredOn || row.signal == W::Signal::Toggled;
    // A group is the one sender that names the chosen action. Under the other signals chosen is
    // null, which an ActionHandler that reads it could not work with.
    const bool handsOnAction = row.signal == W::Signal::GroupTriggered;
    // For owner and target rows the walker picks the window itself. On the handler route the
    // effect is handed the owner and looks up another window itself if it needs one.
    const bool windowRoute = row.route == W::Route::Owner || row.route == W::Route::Target;
    // The visitor takes the effect by value, so decltype yields the plain alternative type without
    // const or reference, and the is_same_v tests can match. With const auto & they would all fail
    // and each effect would be judged by the last branch.
    return std::visit(
        [&](auto effect) {
            using E = decltype(effect);
            // An effect without a parameter fits whatever the signal, since the argument is
            // dropped. A bool or action effect also needs a signal that supplies its argument. The
            // viewFullScreenMode row, for example, has TriggeredOn, the handler route and a
            // BoolHandler: handsOnState is true, so it fits. With plain Triggered the same row
            // would be refused, because its handler would be told false at each click.
            if constexpr (std::is_same_v<E, W::Slot>)
                return windowRoute || row.route == W::Route::Handler;
            else if constexpr (std::is_same_v<E, W::BoolSlot>)
                return windowRoute && handsOnState;
            else if constexpr (std::is_same_v<E, W::ActionSlot>)
                return windowRoute && handsOnAction;
            else if constexpr (std::is_same_v<E, W::EditorSlot>)
                return row.route == W::Route::Editor;
            else if constexpr (std::is_same_v<E, W::Handler>)
                return row.route == W::Route::Handler || windowRoute;
            else if constexpr (std::is_same_v<E, W::BoolHandler>)
                return (row.route == W::Route::Handler || windowRoute) && handsOnState;
            else if constexpr (std::is_same_v<E, W::ActionHandler>)
                return (row.route == W::Route::Handler || windowRoute) && handsOnAction;
            else
                return row.route == W::Route::Application;
        },
        row.effect);
}

} // namespace

// ---- the walker and the routes -----------------------------------------------------------------

void ActionWiring::connectRows(MainWindow *owner, std::span<const Row> rows)
{
    // The owner's actions, registry and settings are looked up through this pointer, and it is the
    // context object of nearly all the connections, so it must exist before the first row is
    // walked.
    Q_ASSERT(owner);
    // Qt runs the direct connections of one signal in the order they were made, so the order of
    // rows matters where several share a signal. The three colorSchemeChanged rows of
    // appearanceRows therefore run as listed: the splitters, then the window's appearance, then
    // the theme of the panes.
    for (const Row &row : rows)
        connectRow(owner, row);
}

// Connects an action so that slot runs on the window that is the command target at the moment of
// firing. The target is looked up inside the lambda, not here, because the user may have moved to
// another window since the connection was made.
void ActionWiring::connectToTargetWindow(MainWindow *owner, QAction *action, Slot slot)
{
    // The slot is checked here because a null member pointer would otherwise show up much later,
    // when the user fires the action.
    Q_ASSERT(owner && slot);
    // An id without an action in this window leaves its row unconnected, and the walk goes on with
    // the next row.
    if (!action)
        return;
    // The owner is the context object, so Qt drops the connection when the owner is destroyed and
    // the captured raw pointer is not used after that. The lambda has no parameter, which discards
    // the checked flag that triggered carries.
    QObject::connect(action, &QAction::triggered, owner, [owner, slot] {
        if (MainWindow *target = commandTargetWindow(owner))
            (target->*slot)();
    });
}

// Connects an action so that slot runs on the current editor of the command target window, both
// looked up at the moment of firing. The edit actions are then synced, because the command itself
// changes what is possible next.
void ActionWiring::connectToTargetEditor(MainWindow *owner, QAction *action, EditorSlot slot)
{
    Q_ASSERT(owner && slot);
    if (!action)
        return;
    QObject::connect(action, &QAction::triggered, owner, [owner, slot] {
        // The target is kept in a variable because it is needed twice: for its editor and for the
        // sync afterwards.
        MainWindow *target = commandTargetWindow(owner);
        if (!target)
            return;
        // The slot is a member of QPlainTextEdit, so the window's editor is used through that base
        // class. Without a current editor the command does nothing.
        if (QPlainTextEdit *edit = target->panes()->currentEditor())
            std::invoke(slot, edit);
        // After an undo, for instance, a redo has become possible and the last undo step may be
        // used up. The new states are shown in the other windows too, since syncEditActions writes
        // to the actions of each live window that has a current editor.
        target->syncEditActions();
    });
}

// Turns one table row into a connection. Three kinds of row leave early: a target row with a plain
// Slot, an editor row and an application row. The rest share the fire function below, which picks
// the window and passes the effect to callEffect; the switch then only decides which signal calls
// fire and with which arguments.
void ActionWiring::connectRow(MainWindow *owner, const Row &row)
{
    // Checks the row before it is used, in builds with assertions. The std::get calls further down
    // rely on it: they throw std::bad_variant_access when the effect holds another type than the
    // route promises.
    Q_ASSERT(effectFitsRow(row));
    // The condition is asked once, while connecting, and not again when the action fires. It
    // therefore suits facts that stay the same while the program runs, such as the platform. A row
    // without a condition is connected unconditionally.
    if (row.when && !row.when())
        return;
    // Names an action, a group or a menu, depending on the sender. The settings and clipboard rows
    // leave it empty, and their cases below do not read it.
    const QString id = QString::fromLatin1(row.id);

    // The target and editor routes have their own helpers (action rows).
    if (row.route == Route::Target && row.signal == Signal::Triggered && std::holds_alternative<Slot>(row.effect)) {
        // A target row whose effect is a Handler, such as sessionOpen, does not come here but goes
        // through fire below. It reaches the same window, because fire also asks for the command
        // target when the signal arrives.
        Q_ASSERT(row.sender == Sender::Action);
        connectToTargetWindow(owner, owner->action(id), std::get<Slot>(row.effect));
        return;
    }
    if (row.route == Route::Editor) {
        // effectFitsRow checks only the route of an editor effect, so the sender and the signal
        // are checked here. The helper connects to triggered whatever signal the row names.
        Q_ASSERT(row.sender == Sender::Action && row.signal == Signal::Triggered);
        connectToTargetEditor(owner, owner->action(id), std::get<EditorSlot>(row.effect));
        return;
    }
    if (row.route == Route::Application) {
        // As with editor rows, the signal is not part of the fit check for an application effect,
        // and the connection below is made to triggered in any case.
        Q_ASSERT(row.sender == Sender::Action && row.signal == Signal::Triggered);
        // The effect is a free function that takes no window, so the application object serves as
        // the context and the owner is not captured. The function finds the window it needs
        // itself, as quitAskingAboutUnsavedFiles does with the primary window.
        if (QAction *action = owner->action(id))
            QObject::connect(action, &QAction::triggered, QCoreApplication::instance(),
                             std::get<ApplicationSlot>(row.effect));
        return;
    }

    // Owner, target (with an argument) and handler routes: the effect on the
    // owner, or on the command target window.
    const Effect effect = row.effect;
    // The handler route counts as the owner here: the handler is given the owner and asks for the
    // command target itself. Only R::Target makes fire do that lookup.
    const bool toTarget = row.route == Route::Target;
    // The effect is captured as a copy, so the connection does not depend on the row after this
    // call returns. The owner is captured as a raw pointer, which holds as long as each connection
    // that uses fire has the owner as its context object.
    auto fire = [owner, effect, toTarget](bool on, QAction *chosen) {
        // Looked up at each firing, since the window the user works in changes between two
        // firings. If there is no target, the signal has no effect.
        MainWindow *window = toTarget ? commandTargetWindow(owner) : owner;
        if (window)
            callEffect(window, effect, on, chosen);
    };
    switch (row.signal) {
    // The checked flag of triggered is left out on purpose of the row: the effect gets a fixed
    // false. A row that needs the flag uses TriggeredOn.
    case Signal::Triggered:
        if (QAction *action = owner->action(id))
            QObject::connect(action, &QAction::triggered, owner, [fire] { fire(false, nullptr); });
        break;
    // triggered comes from the user, or from code that calls trigger(), and not from setChecked().
    // Rows whose check marks are also set by code use it so that showing a state does not run the
    // command again; the status bar and menu bar rows of the View menu are examples.
    case Signal::TriggeredOn:
        if (QAction *action = owner->action(id))
            QObject::connect(action, &QAction::triggered, owner, [fire](bool on) { fire(on, nullptr); });
        break;
    // toggled comes with each change of the checked state, including one made by setChecked() in
    // code. Code that only wants to show a state on such an action has to block its signals or
    // accept that the effect runs. Setting the state an action already has emits nothing.
    case Signal::Toggled:
        if (QAction *action = owner->action(id))
            QObject::connect(action, &QAction::toggled, owner, [fire](bool on) { fire(on, nullptr); });
        break;
    case Signal::GroupTriggered:
        Q_ASSERT(row.sender == Sender::Group);
        // The group hands over the action that was chosen. Its checked state goes along as on, but
        // effectFitsRow admits no bool effect on a group row, so the effects that take an argument
        // here work from chosen.
        if (QActionGroup *group = owner->actionRegistry()->group(id))
            QObject::connect(group, &QActionGroup::triggered, owner,
                             [fire](QAction *chosen) { fire(chosen ? chosen->isChecked() : false, chosen); });
        break;
    case Signal::AboutToShow:
        Q_ASSERT(row.sender == Sender::Menu);
        // A sub-menu exists once the menus have their entries; until then
        // none can open.
        owner->actionRegistry()->whenMenusFilled([owner = QPointer<MainWindow>(owner), id, fire] {
            // The callback may run later than this call, and it is not a Qt connection that would
            // end with the owner. The weak pointer has to be tested first because fire holds the
            // owner as a raw pointer.
            if (!owner)
                return;
            // From here on the owner is the context object, so the raw pointer inside fire is
            // covered by the connection's lifetime. An id without a menu is skipped.
            if (QMenu *menu = owner->actionRegistry()->menu(id))
                QObject::connect(menu, &QMenu::aboutToShow, owner, [fire] { fire(false, nullptr); });
        });
        break;
    case Signal::SettingsSignal:
        // The row must bring its signal along: a settings row has no id, and the member pointer
        // alone says what to connect to. A null pointer would make the connect below fail.
        Q_ASSERT(row.sender == Sender::Settings && row.settingsSignal);
        // The sender is the settings object of this owner, so the row reacts to signals emitted
        // there. A change that concerns several windows has to be emitted for each of them, as
        // resetAllSettings does.
        QObject::connect(owner->windowSettings(), row.settingsSignal, owner, [fire] { fire(false, nullptr); });
        break;
    case Signal::DataChanged:
        Q_ASSERT(row.sender == Sender::Clipboard);
        // The clipboard is shared by the whole application, so each window that walks this row is
        // told about the same change.
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            QObject::connect(clipboard, &QClipboard::dataChanged, owner, [fire] { fire(false, nullptr); });
        break;
    }
}

// ---- the tables --------------------------------------------------------------------------------

namespace {
using Row = ActionWiring::Row;
using S = ActionWiring::Sender;
using G = ActionWiring::Signal;
using R = ActionWiring::Route;

// The negated platform test as a plain function, so that a row can hold its address as the
// condition. It is used by the always-on-top row, which stays unconnected on Wayland.
bool notWayland() { return !isWaylandPlatform(); }

// The settings rows run their entry of the menu table of the owner's (or
// the target's) settings owner: a choice, a switch's state, a group's
// chosen action; the dialogs are slots of the owner.
using WS = WindowSettings;
// A constant member pointer can be used as a template argument. It lets call<settingsSide, ...> go
// from the window to its settings object and run a member function there, without a lambda for
// each dialog.
constexpr auto settingsSide = &MainWindow::windowSettings;
using E = SettingsEntry;
// Each entry makes a function of its own with the Handler signature, so the entry is fixed at
// compile time and the row needs no captured data. chooseSetting<E::AngleUnitRadian>, for example,
// called with window w, runs choose(E::AngleUnitRadian) on the settings of w. Which window w is
// depends on the row's route.
template<SettingsEntry Entry>
void chooseSetting(MainWindow *w) { w->windowSettings()->choose(Entry); }
// The form for switches: the state from the signal is passed on as the new value. It needs a
// TriggeredOn or Toggled row, because only those hand over a state.
template<SettingsEntry Entry>
void switchSetting(MainWindow *w, bool on) { w->windowSettings()->choose(Entry, on); }
// The form for groups: one entry stands for the whole group, and the chosen action tells which
// member was picked. The bool argument has no meaning for such an entry and is fixed at false.
template<SettingsEntry Entry>
void chooseSettingFrom(MainWindow *w, QAction *chosen) { w->windowSettings()->choose(Entry, false, chosen); }

// The handlers of the View menu. Each acts on the command target window of
// the owner and ends with that window's view actions shown in every window.
struct ViewHandlers {
    // The step on the command target window of owner, after remembering
    // its size when asked, then its view actions in every window.
    template<typename Step>
    static void onTarget(MainWindow *owner, bool rememberSize, Step step)
    {
        // The handlers sit on the handler route and are given the owner, so the command target is
        // looked up here, once for the whole step. The size, the step and the sync then all
        // concern the same window, even if the focus moves while the step runs.
        MainWindow *target = commandTargetWindow(owner);
        if (!target)
            return;
        // This has to come before the step: afterwards the window may already have the size that
        // the step gave it.
        if (rememberSize)
            target->docks()->rememberWindowSize(1);
        step(target);
        // Comes last so that the check marks show what the step led to, also when it did not take
        // over the requested state.
        target->docks()->syncViewActions();
    }

    // Full screen or normal, kept in the settings.
    static void fullScreen(MainWindow *owner, bool on)
    {
        // The one handler here that does not have the window size remembered first.
        onTarget(owner, false, [on](MainWindow *target) { target->windowSettings()->choose(SettingsEntry::FullScreen, on); });
    }

    // The keypad of the chosen mode, or none.
    static void keypadMode(MainWindow *owner, QAction *chosen)
    {
        // The lambda is run before onTarget returns, so the action pointer from the signal is
        // still valid when the keypad side reads it.
        onTarget(owner, true, [chosen](MainWindow *target) { target->keypadPanel()->setKeypadMode(chosen); });
    }

    // The chosen zoom (one of 50, 75, 100, 150 and 200) stored in the window
    // and the settings; a shown keypad is built anew at that size.
    static void keypadZoom(MainWindow *owner, QAction *chosen)
    {
        onTarget(owner, true, [chosen](MainWindow *target) { target->keypadPanel()->setKeypadZoom(chosen); });
    }

    // The status bar shown or hidden, kept in the settings.
    static void statusBar(MainWindow *owner, bool on)
    {
        // Unlike the menu bar, the status bar does not go through a settings entry. The step
        // therefore does the parts itself: it shows or hides the bar, stores the value in the
        // settings and tells the layout side that the user chose a view.
        onTarget(owner, true, [on](MainWindow *target) {
            target->windowSettings()->setStatusBarVisible(on);
            target->windowSettings()->change(&Settings::statusBarVisible, on);
            target->layouts()->noteViewChosen();
        });
    }

    // The menu bar shown or hidden, kept in the settings.
    static void menuBar(MainWindow *owner, bool on)
    {
        // The settings entry both changes the bar and stores the choice, so a single call is
        // enough.
        onTarget(owner, true, [on](MainWindow *target) { target->windowSettings()->choose(SettingsEntry::MenuBarVisible, on); });
    }
};
} // namespace

// clang-format off
const ActionWiring::Row ActionWiring::menuRows[] = {
    // The session menu.
    {S::Action, "sessionExportJson", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->layouts()->exportJson(); })},
    {S::Action, "sessionExportHtml", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->layouts()->exportHtml(); })},
    {S::Action, "sessionExportPlainText", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->layouts()->exportPlainText(); })},
    {S::Action, "sessionImport", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->layouts()->showSessionImportDialog(); })},
    {S::Action, "sessionImportUserDefinitions", G::Triggered, R::Owner, Handler([](MainWindow *w) {
         w->globalDefinitions()->showUserDefinitionsImportDialog();
     })},
    {S::Action, "sessionNewTab", G::Triggered, R::Handler, Handler([](MainWindow *w) { openNewTabInTargetWindow(w); })},
    {S::Action, "sessionNewWindow", G::Triggered, R::Owner, Slot(&MainWindow::showNewSessionWindow)},
    {S::Action, "sessionNewPrivate", G::Triggered, R::Handler, Handler([](MainWindow *w) {
        // On the handler route w is the window whose menu or shortcut fired. The private session
        // belongs in the window the user works in, so that one is looked up here.
        if (MainWindow *target = commandTargetWindow(w))
            target->tabCommands()->showNewPrivateSession();
    })},
    {S::Action, "sessionConvertPrivacy", G::Triggered, R::Handler, Handler([](MainWindow *w) {
        if (MainWindow *target = commandTargetWindow(w))
            target->tabCommands()->convertSessionPrivacy();
    })},
    {S::Action, "sessionOpen", G::Triggered, R::Target, Handler(&call<&MainWindow::tabCommands, &SessionTabCommands::showOpenSessionDialog>)},
    {S::Action, "sessionRename", G::Triggered, R::Target, Handler(&call<&MainWindow::tabCommands, &SessionTabCommands::showRenameSessionDialog>)},
    {S::Action, "sessionClone", G::Triggered, R::Target, Handler(&call<&MainWindow::tabCommands, &SessionTabCommands::showDuplicateSessionDialog>)},
    // "Clear History" (in the Edit menu) clears the history; "Reset" (in the
    // Session menu, editClearHistory below) resets the whole session.
    {S::Action, "sessionClear", G::Triggered, R::Target, Handler(&call<&MainWindow::calculation, &CalculationFlow::clearHistory>)},
    {S::Action, "sessionClose", G::Triggered, R::Target, Handler(&call<&MainWindow::tabCommands, &SessionTabCommands::closeCurrentSession>)},
    // Reopen runs once the shortcut or menu that fired it has finished.
    {S::Action, "sessionReopen", G::Triggered, R::Handler, Handler([](MainWindow *w) {
        // The target is fixed now, while the command fires, and not when the timer runs: by then
        // the focus may have moved to another window. It is held weakly because it may be closed
        // in between.
        QPointer<MainWindow> target = commandTargetWindow(w);
        // A zero timer runs once control is back in the event loop. With w as the context, the
        // call is dropped if w is destroyed before that.
        QTimer::singleShot(0, w, [target] {
            if (target)
                target->tabCommands()->restoreClosedSessionTab();
        });
    })},
    {S::Action, "sessionOpenSessionsFolder", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->layouts()->openSessionsFolder(); })},
    // Quit asks first when files could not be saved.
    {S::Action, "sessionQuit", G::Triggered, R::Application, ApplicationSlot(&quitAskingAboutUnsavedFiles)},

    // The edit menu, the splits and the clipboard.
    {S::Action, "editClearExpression", G::Triggered, R::Target, Handler(&call<&MainWindow::calculation, &CalculationFlow::clearEditorAndBitfield>)},
    {S::Action, "editClearHistory", G::Triggered, R::Target, Handler(&call<&MainWindow::calculation, &CalculationFlow::clearSession>)},
    {S::Action, "editCopyLastResult", G::Triggered, R::Target, Handler(&call<&MainWindow::calculation, &CalculationFlow::copyResultToClipboard>)},
    {S::Action, "editCopy", G::Triggered, R::Target, Handler(&call<&MainWindow::copySource, &CopySource::copy>)},
    {S::Action, "editSelectExpression", G::Triggered, R::Target, Handler(&call<&MainWindow::calculation, &CalculationFlow::selectEditorExpression>)},
    {S::Action, "editWrapSelection", G::Triggered, R::Target, Handler(&call<&MainWindow::calculation, &CalculationFlow::wrapSelection>)},
    {S::Action, "editUndo", G::Triggered, R::Editor, EditorSlot(&QPlainTextEdit::undo)},
    {S::Action, "editRedo", G::Triggered, R::Editor, EditorSlot(&QPlainTextEdit::redo)},
    {S::Action, "editCut", G::Triggered, R::Editor, EditorSlot(&QPlainTextEdit::cut)},
    {S::Action, "editPaste", G::Triggered, R::Editor, EditorSlot(&QPlainTextEdit::paste)},
    {S::Action, "viewSplitLeft", G::Triggered, R::Target, Handler([](MainWindow *w) { w->panes()->splitActivePane(Qt::Horizontal, false); })},
    {S::Action, "viewSplitRight", G::Triggered, R::Target, Handler([](MainWindow *w) { w->panes()->splitActivePane(Qt::Horizontal, true); })},
    {S::Action, "viewSplitUp", G::Triggered, R::Target, Handler([](MainWindow *w) { w->panes()->splitActivePane(Qt::Vertical, false); })},
    {S::Action, "viewSplitDown", G::Triggered, R::Target, Handler([](MainWindow *w) { w->panes()->splitActivePane(Qt::Vertical, true); })},
    {S::Action, "viewClosePane", G::Triggered, R::Target, Handler(&call<&MainWindow::panes, &SessionPanes::closeCurrentPane>)},
    {S::Clipboard, "", G::DataChanged, R::Owner, Slot(&MainWindow::syncEditActions)},

    // The view menu: its handlers act on the command target window and end
    // with its view actions shown in every window.
    {S::Action, "viewFullScreenMode", G::TriggeredOn, R::Handler, BoolHandler(&ViewHandlers::fullScreen)},
    {S::Group, "keypadModeGroup", G::GroupTriggered, R::Handler, ActionHandler(&ViewHandlers::keypadMode)},
    // The keypad's disable entry names a state while checked, a command
    // while not.
    {S::Action, "viewKeypadDisabled", G::Toggled, R::Handler, BoolHandler([](MainWindow *w, bool) { w->updateKeypadDisabledText(); })},
    {S::Group, "keypadZoomGroup", G::GroupTriggered, R::Handler, ActionHandler(&ViewHandlers::keypadZoom)},
    {S::Action, "viewStatusBar", G::TriggeredOn, R::Handler, BoolHandler(&ViewHandlers::statusBar)},
    {S::Action, "viewMenuBar", G::TriggeredOn, R::Handler, BoolHandler(&ViewHandlers::menuBar)},
    {S::Menu, "viewMenu", G::AboutToShow, R::Handler, Handler([](MainWindow *w) {
        // Brings the check marks up to date just before the menu becomes visible. They describe
        // the command target window, which may not be the window that owns the menu.
        if (MainWindow *target = commandTargetWindow(w))
            target->docks()->syncViewActions();
    })},

    // The settings menu. The angle unit, the notation and the precision are
    // the status choices of the window the user works in.
    {S::Action, "settingsAngleUnitDegree", G::Triggered, R::Target, Handler(&chooseSetting<E::AngleUnitDegree>)},
    {S::Action, "settingsAngleUnitRadian", G::Triggered, R::Target, Handler(&chooseSetting<E::AngleUnitRadian>)},
    {S::Action, "settingsAngleUnitGradian", G::Triggered, R::Target, Handler(&chooseSetting<E::AngleUnitGradian>)},
    {S::Action, "settingsAngleUnitTurn", G::Triggered, R::Target, Handler(&chooseSetting<E::AngleUnitTurn>)},
    {S::Action, "settingsAngleUnitRevolution", G::Triggered, R::Target, Handler(&chooseSetting<E::AngleUnitRevolution>)},
    // The compositor owns the stacking of windows on Wayland.
    {S::Action, "settingsBehaviorAlwaysOnTop", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AlwaysOnTop>), nullptr, notWayland},
    {S::Action, "settingsBehaviorAutoCompletion", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutoCompletion>)},
    {S::Action, "settingsBehaviorAutoCompletionAcceptWithEnter", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutoCompletionAcceptWithEnter>)},
    {S::Action, "settingsBehaviorAutoCompletionBuiltInFunctions", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutoCompletionBuiltInFunctions>)},
    {S::Action, "settingsBehaviorAutoCompletionBuiltInVariables", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutoCompletionBuiltInVariables>)},
    {S::Action, "settingsBehaviorAutoCompletionLongFormUnits", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutoCompletionLongFormUnits>)},
    {S::Action, "settingsBehaviorAutoCompletionUserFunctions", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutoCompletionUserFunctions>)},
    {S::Action, "settingsBehaviorAutoCompletionUserVariables", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutoCompletionUserVariables>)},
    {S::Action, "settingsBehaviorAutoAns", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutoAns>)},
    {S::Action, "settingsBehaviorPartialResults", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutoCalc>)},
    {S::Action, "settingsBehaviorHistorySizeLimit", G::Triggered, R::Owner, Handler(&call<&MainWindow::calculation, &CalculationFlow::setHistorySizeLimit>)},
    {S::Action, "settingsBehaviorSaveWindowPositionOnExit", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::WindowPositionSave>)},
    {S::Action, "settingsOpenPrivateTabOnStartup", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::OpenPrivateTabOnStartup>)},
    {S::Group, "subsequentLaunchGroup", G::GroupTriggered, R::Owner, ActionHandler(&chooseSettingFrom<E::SubsequentLaunchAction>)},
    {S::Action, "settingsBehaviorSyntaxHighlighting", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::SyntaxHighlighting>)},
    {S::Action, "settingsEditingInputDigitGrouping", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::InputDigitGrouping>)},
    {S::Action, "settingsEditingAutomaticInputAdjustments", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutomaticInputAdjustments>)},
    {S::Action, "settingsEditingCursorBlinking", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::CursorBlinking>)},
    {S::Action, "settingsEditingEscapeClearsEditor", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::EscapeClearsEditor>)},
    {S::Action, "settingsBehaviorHoverHighlightResults", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::HoverHighlightResults>)},
    {S::Group, "digitGroupingGroup", G::GroupTriggered, R::Owner, ActionHandler(&chooseSettingFrom<E::DigitGrouping>)},
    {S::Action, "settingsBehaviorDigitGroupingIntegerPartOnly", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::DigitGroupingIntegerPartOnly>)},
    {S::Action, "settingsBehaviorLeaveLastExpression", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::LeaveLastExpression>)},
    {S::Action, "settingsBehaviorNumberFormat", G::Triggered, R::Owner, Handler(&call<settingsSide, &WS::showNumberFormatDialog>)},
    {S::Action, "settingsBehaviorResultSlots", G::Triggered, R::Target, Handler(&call<settingsSide, &WS::showResultSlotsDialog>)},
    {S::Group, "upDownArrowGroup", G::GroupTriggered, R::Owner, ActionHandler(&chooseSettingFrom<E::UpDownArrowBehavior>)},
    {S::Action, "settingsBehaviorAutoResultToClipboard", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::AutoResultToClipboard>)},
    {S::Action, "settingsSkipClearSessionConfirmation", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::SkipClearSessionConfirmation>)},
    {S::Action, "settingsBehaviorSimplifyResultExpressions", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::SimplifyResultExpressions>)},
    {S::Action, "settingsRadixCharComma", G::Triggered, R::Owner, Handler(&chooseSetting<E::RadixComma>)},
    {S::Action, "settingsRadixCharDefault", G::Triggered, R::Owner, Handler(&chooseSetting<E::RadixAutomatic>)},
    {S::Action, "settingsRadixCharDot", G::Triggered, R::Owner, Handler(&chooseSetting<E::RadixDot>)},
    {S::Action, "settingsRadixCharBoth", G::Triggered, R::Owner, Handler(&chooseSetting<E::RadixBoth>)},
    // No precision at all: nothing happens when both the settings and the
    // window hold 0 already.
    {S::Action, "settingsResultFormat0Digits", G::Triggered, R::Handler, Handler([](MainWindow *w) {
        // No comparison is made here: the entry is passed on at each firing, and whether there is
        // something to change is decided on the settings side.
        if (MainWindow *target = commandTargetWindow(w))
            target->windowSettings()->choose(SettingsEntry::Precision0Digits);
    })},
    {S::Action, "settingsResultFormat15Digits", G::Triggered, R::Target, Handler(&chooseSetting<E::Precision15Digits>)},
    {S::Action, "settingsResultFormat2Digits", G::Triggered, R::Target, Handler(&chooseSetting<E::Precision2Digits>)},
    {S::Action, "settingsResultFormat3Digits", G::Triggered, R::Target, Handler(&chooseSetting<E::Precision3Digits>)},
    {S::Action, "settingsResultFormat50Digits", G::Triggered, R::Target, Handler(&chooseSetting<E::Precision50Digits>)},
    {S::Action, "settingsResultFormat8Digits", G::Triggered, R::Target, Handler(&chooseSetting<E::Precision8Digits>)},
    {S::Action, "settingsResultFormatCustomDigits", G::Triggered, R::Target, Handler(&chooseSetting<E::PrecisionCustom>)},
    {S::Action, "settingsResultFormatAutoPrecision", G::Triggered, R::Target, Handler(&chooseSetting<E::PrecisionAutomatic>)},
    {S::Action, "settingsResultFormatBinary", G::Triggered, R::Target, Handler(&chooseSetting<E::ResultFormatBinary>)},
    {S::Action, "settingsResultFormatEngineering", G::Triggered, R::Target, Handler(&chooseSetting<E::ResultFormatEngineering>)},
    {S::Action, "settingsResultFormatFixed", G::Triggered, R::Target, Handler(&chooseSetting<E::ResultFormatFixed>)},
    {S::Action, "settingsResultFormatGeneral", G::Triggered, R::Target, Handler(&chooseSetting<E::ResultFormatGeneral>)},
    {S::Action, "settingsResultFormatHexadecimal", G::Triggered, R::Target, Handler(&chooseSetting<E::ResultFormatHexadecimal>)},
    {S::Action, "settingsResultFormatOctal", G::Triggered, R::Target, Handler(&chooseSetting<E::ResultFormatOctal>)},
    {S::Action, "settingsResultFormatRational", G::Triggered, R::Target, Handler(&chooseSetting<E::ResultFormatRational>)},
    {S::Action, "settingsResultFormatSexagesimal", G::Triggered, R::Target, Handler(&chooseSetting<E::ResultFormatSexagesimal>)},
    {S::Action, "settingsResultFormatScientific", G::Triggered, R::Target, Handler(&chooseSetting<E::ResultFormatScientific>)},
    {S::Action, "settingsResultFormatCartesian", G::Triggered, R::Owner, Handler(&chooseSetting<E::ComplexCartesian>)},
    {S::Action, "settingsResultFormatPolar", G::Triggered, R::Owner, Handler(&chooseSetting<E::ComplexPolar>)},
    {S::Action, "settingsResultFormatTrigonometric", G::Triggered, R::Owner, Handler(&chooseSetting<E::ComplexTrigonometric>)},
    {S::Action, "settingsResultFormatCis", G::Triggered, R::Owner, Handler(&chooseSetting<E::ComplexCis>)},
    {S::Action, "settingsResultFormatPolarAngle", G::Triggered, R::Owner, Handler(&chooseSetting<E::ComplexPolarAngle>)},
    {S::Action, "settingsImaginaryUnitI", G::Triggered, R::Owner, Handler(&chooseSetting<E::ImaginaryUnitI>)},
    {S::Action, "settingsImaginaryUnitJ", G::Triggered, R::Owner, Handler(&chooseSetting<E::ImaginaryUnitJ>)},
    {S::Group, "unitNotationGroup", G::GroupTriggered, R::Owner, ActionHandler(&chooseSettingFrom<E::UnitNegativeExponentStyle>)},
    {S::Group, "roundingModeGroup", G::GroupTriggered, R::Owner, ActionHandler(&chooseSettingFrom<E::RoundingMode>)},
    {S::Action, "settingsRemoveTrailingZeroes", G::Toggled, R::Owner, BoolHandler(&switchSetting<E::RemoveTrailingZeroes>)},
    {S::Action, "settingsLanguage", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->appearance()->showLanguageChooserDialog(); })},
    {S::Action, "settingsDisplayFont", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->appearance()->showFontDialog(); })},
    {S::Action, "settingsResetAll", G::Triggered, R::Target, Slot(&MainWindow::resetAllSettings)},
    {S::Action, "settingsKeyBindings", G::Triggered, R::Target, Slot(&MainWindow::showKeyBindingsDialog)},
    {S::Action, "settingsCustomKeypad", G::Triggered, R::Target, Handler([](MainWindow *w) { w->keypadPanel()->editCustomKeypad(); })},

    // The help menu.
    {S::Action, "helpManual", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->help()->showManualWindow(); })},
    {S::Action, "contextHelp", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->help()->showContextHelp(w->panes()->currentEditor()); })},
    {S::Action, "helpUpdates", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->help()->checkForUpdates(); })},
    {S::Action, "helpFeedback", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->help()->openFeedbackURL(); })},
    {S::Action, "helpCommunity", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->help()->openCommunityURL(); })},
    {S::Action, "helpSource", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->help()->openSourceURL(); })},
    {S::Action, "helpDonate", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->help()->openDonateURL(); })},
    {S::Action, "helpAbout", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->help()->showAboutDialog(); })},
    {S::Action, "helpDiagnostics", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->help()->showDiagnosticsDialog(); })},
};
// clang-format on
const std::size_t ActionWiring::menuRowCount = std::size(ActionWiring::menuRows);

// clang-format off
const ActionWiring::Row ActionWiring::closingRows[] = {
    {S::Action, "settingsDisplayColorSchemeCustom", G::Triggered, R::Owner, Handler([](MainWindow *w) { w->appearance()->showCustomThemeDialog(); })},
    {S::Action, "navigationNextTab", G::Triggered, R::Owner, Handler(&call<&MainWindow::panes, &SessionPanes::activateNextChild>)},
    {S::Action, "navigationPreviousTab", G::Triggered, R::Owner, Handler(&call<&MainWindow::panes, &SessionPanes::activatePreviousChild>)},
    {S::Action, "navigationNextFocus", G::Triggered, R::Owner, Slot(&MainWindow::cycleFocusForward)},
    {S::Action, "navigationPreviousFocus", G::Triggered, R::Owner, Slot(&MainWindow::cycleFocusBackward)},
};
// clang-format on
const std::size_t ActionWiring::closingRowCount = std::size(ActionWiring::closingRows);

namespace {
using W = ActionWiring;
using Preset = WindowAppearance::AppearancePreset;

// The window's appearance signals and the Appearance menu's choices, acting
// on the owner's appearance side (the presets are handlers of their own).
// clang-format off
const Row appearanceRows[] = {
    {S::Settings, "", G::SettingsSignal, R::Handler,
     W::Handler([](MainWindow *w) { applySplitterColors(w); }), &WindowSettings::colorSchemeChanged},
    {S::Settings, "", G::SettingsSignal, R::Owner,
     W::Handler([](MainWindow *w) { w->appearance()->refreshWindowAppearance(); }), &WindowSettings::colorSchemeChanged},
    {S::Settings, "", G::SettingsSignal, R::Owner,
     W::Handler([](MainWindow *w) { w->appearance()->applyThemeToPanes(); }), &WindowSettings::colorSchemeChanged},
    {S::Group, "menuAppearanceGroup", G::GroupTriggered, R::Owner,
     W::ActionHandler([](MainWindow *w, QAction *chosen) { w->appearance()->setMenuAppearance(chosen); })},
    {S::Action, "settingsAppearancePresetClassic", G::Triggered, R::Handler,
     W::Handler([](MainWindow *w) { w->appearance()->setAppearancePreset(Preset::Classic); })},
    {S::Action, "settingsAppearancePresetModern", G::Triggered, R::Handler,
     W::Handler([](MainWindow *w) { w->appearance()->setAppearancePreset(Preset::Modern); })},
    {S::Action, "settingsAppearancePresetHybrid", G::Triggered, R::Handler,
     W::Handler([](MainWindow *w) { w->appearance()->setAppearancePreset(Preset::Hybrid); })},
    {S::Menu, "appearancePresetMenu", G::AboutToShow, R::Owner,
     W::Handler([](MainWindow *w) { w->appearance()->updateAppearancePresetActions(); })},
    {S::Group, "systemColorModeGroup", G::GroupTriggered, R::Owner,
     W::ActionHandler([](MainWindow *w, QAction *chosen) { w->appearance()->setSystemColorMode(chosen); })},
    {S::Group, "dockAppearanceGroup", G::GroupTriggered, R::Owner,
     W::ActionHandler([](MainWindow *w, QAction *chosen) { w->appearance()->setDockAppearance(chosen); })},
    {S::Group, "statusBarAppearanceGroup", G::GroupTriggered, R::Owner,
     W::ActionHandler([](MainWindow *w, QAction *chosen) { w->appearance()->setStatusBarAppearance(chosen); })},
    {S::Group, "toolTipAppearanceGroup", G::GroupTriggered, R::Owner,
     W::ActionHandler([](MainWindow *w, QAction *chosen) { w->appearance()->setToolTipAppearance(chosen); })},
    {S::Group, "keypadAppearanceGroup", G::GroupTriggered, R::Owner,
     W::ActionHandler([](MainWindow *w, QAction *chosen) { w->appearance()->setKeypadAppearance(chosen); })},
    {S::Group, "editorDisplayGroup", G::GroupTriggered, R::Owner,
     W::ActionHandler([](MainWindow *w, QAction *chosen) { w->appearance()->setEditorDisplayStyle(chosen); })},
    {S::Settings, "", G::SettingsSignal, R::Owner,
     W::Handler([](MainWindow *w) { w->appearance()->applyThemeToPanes(); }), &WindowSettings::syntaxHighlightingChanged},
};

// The display zoom of the Settings menu acts on the window the user works in.
const Row displayZoomRows[] = {
    {S::Action, "settingsDisplayZoomIn", G::Triggered, R::Target,
     W::Handler([](MainWindow *w) { w->appearance()->increaseDisplayFontPointSize(); })},
    {S::Action, "settingsDisplayZoomOut", G::Triggered, R::Target,
     W::Handler([](MainWindow *w) { w->appearance()->decreaseDisplayFontPointSize(); })},
};
// clang-format on
} // namespace

// ---- the window's side -------------------------------------------------------------------------

void MainWindow::createFixedConnections()
{
    // What a settings change means for this window's panes and files.
    WindowSettings *record = windowSettings();
    // The shown texts of results have changed, so the history is announced as changed and the
    // preview in the current editor is worked out again. The next connection is for changes that
    // touch the preview alone and leave the history as it is.
    connect(record, &WindowSettings::resultTextsChanged, this, [this] {
        emit historyChanged();
        if (Editor *editor = sessionPanes->currentEditor())
            editor->refreshAutoCalc();
    });
    connect(record, &WindowSettings::previewChanged, this, [this] {
        if (Editor *editor = sessionPanes->currentEditor())
            editor->refreshAutoCalc();
    });
    // The built-in definitions are set up again in the evaluator of the current pane, because the
    // imaginary unit is changed by this setting. A window without a current evaluator has nothing
    // to do.
    connect(record, &WindowSettings::imaginaryUnitChanged, this, [this] {
        if (Evaluator *evaluator = sessionPanes->currentEvaluator())
            defineBuiltIns(evaluator);
    });
    // Reaches the current editor only. The editors of the other panes are not touched by this
    // signal; resetToSettings, in contrast, sets the switch on the editor of each display.
    connect(record, &WindowSettings::autoCalcChanged, this, [this](bool on) {
        if (Editor *editor = sessionPanes->currentEditor())
            editor->setAutoCalcEnabled(on);
    });
    connect(record, &WindowSettings::autoCompletionChanged, this, [this](bool on) {
        if (Editor *editor = sessionPanes->currentEditor())
            editor->setAutoCompletionEnabled(on);
    });
    // Goes to every display and not just the current one, since split panes are visible side by
    // side and would otherwise react differently to the mouse.
    connect(record, &WindowSettings::hoverHighlightChanged, this, [this](bool on) {
        for (ResultDisplay *d : sessionPanes->displays())
            d->setHoverHighlightEnabled(on);
    });
    connect(record, &WindowSettings::resultSlotsApplied, this, [this] {
        if (Evaluator *evaluator = sessionPanes->currentEvaluator())
            defineBuiltIns(evaluator);
    });
    connect(record, &WindowSettings::settingsFileWritten, this,
            [this](const QString &path, bool ok, const QString &message) {
                // Successes are passed on as well as failures. A later write that works is what
                // takes a file off the list of unsaved ones.
                layouts()->noteFileSaveResult(path, ok, message);
            });
    // The layout goes into the record before the record goes to the file.
    connect(record, &WindowSettings::recordAboutToBeWritten, layouts(), &WindowLayouts::putLayoutIntoRecord);
    // The first pane's activations run before its other effects.
    connectFirstPaneActivation();
    // The tables are walked in a fixed order, and Qt runs the direct connections of one signal in
    // the order they were made. Moving a table can therefore change which effect comes first when
    // two tables listen to the same signal. Walking a table twice would run its effects twice.
    ActionWiring::connectRows(this, appearanceRows);
    ActionWiring::connectRows(this, ActionWiring::menuTable());
    connectDockViewActions();
    ActionWiring::connectRows(this, displayZoomRows);
    // The first pane's connections follow the menus' actions.
    connectFirstPaneSignals();
    ActionWiring::connectRows(this, ActionWiring::closingTable());
}

// Connects the View menu's entry of each kind of dock. A kind added to the dock table is connected
// here without a new row, provided its view action exists.
void MainWindow::connectDockViewActions()
{
    // One row per kind of dock, walked from the dock table.
    for (const DockKind &kind : dockKinds()) {
        QAction *view = action(QString::fromLatin1(kind.viewAction));
        // A dock kind without its action stops a build with assertions and names the action. In
        // other builds the check below skips that dock and the remaining ones are still connected.
        Q_ASSERT_X(view, "connectDockViewActions", kind.viewAction);
        if (!view)
            continue;
        // Copied out of the table entry so that the lambda holds the value itself and no reference
        // to the loop variable.
        const DockRow row = kind.row;
        // Uses triggered, so that a check mark set by code to show whether a dock is open does not
        // open or close the dock again.
        connect(view, &QAction::triggered, this, [this, row](bool on) { docks()->toggleDockFromView(row, on); });
    }
}

// Works out the five edit states once, from the command target window, and then writes them to the
// actions of each live window that has a current editor. The menus thus agree on what a command
// would do, whichever window they belong to. It can be called from any window with the same result
// as long as the target is the same.
void MainWindow::syncEditActions()
{
    MainWindow *target = commandTargetWindow(this);
    // If the target is missing, is no longer among the live windows or has no current editor, the
    // actions keep the states they had. The live check comes before the panes are asked, so the
    // editor of a window that has left the registry is not looked at.
    if (!target || !WindowRegistry::liveWindows().contains(target) || !target->panes()->currentEditor())
        return;
    Editor *targetEditor = target->panes()->currentEditor();
    // While a dock's text field has the keyboard, the edit commands would
    // not reach it: they act on the editor.
    const bool dockInput = target->docks()->isDockTextInputFocused(QApplication::focusWidget());
    // Common condition for undo, redo, cut and paste, which all change the editor's text. Copy
    // does not depend on it, because read-only text can be copied too.
    const bool editable = !targetEditor->isReadOnly() && !dockInput;
    // The copy source need not be the editor. The cast gives null when its widget is not a plain
    // text edit, and copy is then disabled.
    const auto *copyEdit = qobject_cast<const QPlainTextEdit *>(target->copySource()->widget());
    // An example: the editor is read-only, it is also the copy source and has a selection, and no
    // dock field has the keyboard. Then editable is false and undo, redo, cut and paste are off,
    // while canCopy is true.
    const bool canCopy = copyEdit && !dockInput && copyEdit->textCursor().hasSelection();
    // The clipboard is read once a main window is up; until then the paste
    // actions keep their state, and the first show syncs them.
    const bool readClipboard = mainWindowShown();
    const QMimeData *clipboardData = readClipboard && QGuiApplication::clipboard()
                                         ? QGuiApplication::clipboard()->mimeData()
                                         : nullptr;
    // The clipboard must offer text. One that holds only an image leaves paste disabled, as does
    // one that has not been read yet.
    const bool canPaste = editable && clipboardData && clipboardData->hasText();
    const QTextDocument *document = targetEditor->document();
    const bool canUndo = editable && document->isUndoAvailable();
    const bool canRedo = editable && document->isRedoAvailable();
    // Cut looks at the selection in the editor, copy at the one in the copy source. The two can
    // differ, for instance when the selection is in another widget than the editor.
    const bool canCut = editable && targetEditor->textCursor().hasSelection();

    // The states go to each window and not just to the target, because the menu or shortcut of
    // another window can act on the target as well.
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        if (!w->panes()->currentEditor())
            continue;
        const std::pair<const char *, bool> states[] = {
            {"editUndo", canUndo}, {"editRedo", canRedo}, {"editCut", canCut},
            {"editCopy", canCopy}, {"editPaste", canPaste},
        };
        for (const auto &[id, enabled] : states) {
            // Before a main window has been shown, canPaste is false merely because the clipboard
            // was not read. Writing it would disable paste for no reason, so this id is left out.
            // The ids are C strings, and strcmp compares their text where == would compare
            // addresses.
            if (!readClipboard && std::strcmp(id, "editPaste") == 0)
                continue;
            // A window that has no action for an id is passed over, and the remaining states are
            // still set.
            if (QAction *a = w->action(QString::fromLatin1(id)))
                a->setEnabled(enabled);
        }
    }
}
