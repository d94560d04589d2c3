// The calculator's top-level window.
//
// Any number of windows may be open; each holds its own sessions and panes.
// A MainWindow composes collaborators that own their state and offer narrow
// interfaces, each a child of the window, created in this order (the
// destructor deletes those that reach others before the window's widgets):
//   sessionpanes.h              the sessions and the panes that show them:
//                               the current session, evaluator, display and
//                               editor, the pane tree, switching, tabs,
//                               splits (made first: it holds the window's
//                               first session; handed the settings owner
//                               when made, its siblings with the state label)
//   windowpersistence.h         the deferred save timer, the scroll memory
//                               and the start-up read threads
//   historyscroll.h             the history views' scroll: restored after
//                               a change, kept over a recall of earlier
//                               expressions, per session in the memory
//   sessionsaving.h             the deferred save of the current session,
//                               the save of a closing pane's sessions
//   keys/actionregistry.h       the actions, groups and menus by id (made
//                               empty here, filled by createActions)
//   windowsettings/windowsettings.h  the settings owner: the Settings
//                               menu's table of choices and their change
//                               signals, the settings-only steps of
//                               applySettings, the record's reset and save,
//                               status choices, the status bar
//   docks/dockmanager.h         the docks from the dock table: showing and
//                               hiding, their layout saved and restored,
//                               their sizing and look
//   floatingdockfocus.h         the keys of a floating dock that the
//                               window system activated unasked, passed on
//                               to the current editor
//   globaldefinitions.h         the global user definitions run in the
//                               window's sessions; the registry of global
//                               names every window session honours
//   calculationflow.h           the calculation flow, history edits,
//                               AutoAns, bulk evaluation and the history
//                               and editor commands
//   appearance/windowappearance.h  the theme on the window and its panes,
//                               the appearance choices, the display font,
//                               the interface language and its catalogues
//   windowlayouts.h             the sessions on disk: restore, the layout
//                               writer, the window's saved state, shutdown
//                               persistence, unsaved files, import, export
//   copysource.h                the source Copy copies from (made with
//                               the central area)
//   statelabel.h                the state label over the active editor
//                               (made with the central area)
//   screenfit.h                 the window kept inside its screen whatever
//                               it shows (made with the central area, told
//                               of changes by the docks, the keypad, the
//                               panes and the layouts' signals)
//   sessiontabcommands.h        the session tab commands (new, open, close,
//                               reopen, delete, rename, clone, privacy) and
//                               the tabs closed for Reopen
//   sessionmoves.h              the moves of session tabs between panes and
//                               windows, tearing a tab off
//   panelayout.h                the panes' side of the layout document:
//                               what they record, their rebuild from a
//                               restored layout, their scroll positions
//   keypad/keypadpanel.h        the keypad under the panes: building and
//                               removing it, its mode, zoom and menu, the
//                               custom keypad, a saved window's keypad
//   shell/windowhelp.h          the manual window, the version check,
//                               About, diagnostics and the web pages
//   windowlifecycle.h           construction, restore and shutdown flags
//                               (held by value)
// What the window does itself, by file:
//   mainwindow.cpp              construction, destruction, showing,
//                               further windows and closing
//   mainwindow_actions.cpp      actions, menus and their texts
//   mainwindow_keybindings.cpp  shortcuts: overrides in force, the dialog
//   mainwindow_wiring.cpp       the fixed connections of the actions, groups
//                               and menus as tables of rows (actionwiring.h),
//                               and the edit actions kept in line
//   mainwindow_panewiring.cpp   the signal wiring of every pane
//   mainwindow_settings.cpp     applySettings as a list of steps, the reset
//                               of every preference
//   mainwindow_events.cpp       the window's events and the application
//                               event filter, as ordered branches
//   mainwindow_focus.cpp        the focus chain, focus cycling, the focus
//                               kept over deactivation and in the docks
// Helpers without a window of their own: layoutdocument.h (the session
// layout document), tabs/panetree.h (the pane registries), unsavedfiles.h
// (the files that could not be saved), quitdecision.h (the quit's question
// about unsaved files), windowregistry.h (the open windows).
//
// Each collaborator is handed the siblings it works with when the window
// makes it; the state label and the keypad panel, made with the central
// area, reach those made before it through connectLaterSiblings. What a
// collaborator tells the others goes out as its own signal, connected here
// (connectCollaboratorSignals, connectDockRequests and the wiring tables).
//
// Invariants: the sessions and panes exist from the first statement of the
// constructor until the destructor deletes them; the other collaborators are
// null until the constructor made them. No collaborator reaches into the
// window for a sibling or emits the window's signals.
// Errors: evaluation errors go to the state label; while a session or the
// settings file could not be written, the state label says so whenever it
// has nothing else to say, until every such file has been written; a quit
// asked for by the user asks about what is still unsaved; reading failures
// are silent as described at each operation; nothing throws.
#pragma once

#include "editor/autocalcpreview.h"
#include "historyentry.h"
#include "keypad/keypadrules.h"
#include "keys/keybindings.h"
#include "sessionfiles.h"
#include "mainwindow/dockmanager.h"
#include "statelabel.h"
#include "unsavedfiles.h"
#include "windowlifecycle.h"
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class ActionRegistry;
class CalculationFlow;
class CopySource;
class Editor;
class FloatingDockFocus;
class HistoryScroll;
class KeypadPanel;
class QAction;
class QEvent;
class QKeyEvent;
class QColor;
class QLineEdit;
class ResultDisplay;
class PaneLayout;
class SessionMoves;
class SessionPanes;
class SessionSaving;
class SessionTabCommands;
class WindowPersistence;
class WindowSettings;
class WindowAppearance;
class WindowLayouts;
class GlobalDefinitions;
class WindowHelp;

class MainWindow : public QMainWindow
{
    Q_OBJECT

    // ---- construction and showing (mainwindow.cpp, mainwindow_settings.cpp)
public:
    // Builds a window; `restoring` for the first window at start-up and for
    // windows of a restored layout (they stay hidden until restored).
    // layoutDocument: the layout a restoring window is built from, when not
    // the one the settings hold (a further window of a layout; an empty
    // text restores none).
    explicit MainWindow(bool restoring, std::optional<QString> layoutDocument = std::nullopt);
    ~MainWindow() override;

    // Shows the window now, or once its session restore has been applied.
    void showWhenReady();
    void setVisible(bool visible) override;
    // Brings the window in line with the settings, step by step in a fixed
    // order; initial at construction, else after a reset.
    void applySettings(bool initial);

public slots:
    // Shows a window of a restored layout: after two turns of the event loop
    // the geometry (when not empty), then the window once it is restored.
    void showRestoredWindow(const QByteArray &geometry);
    // Asks, then brings every preference and every window back to the
    // defaults.
    void resetAllSettings();

signals:
    void historyChanged();
    void variablesChanged();
    void functionsChanged();
    void unitsChanged();

private:
    // The steps of the constructor, in the order it runs them.
    // The top-level flags, the registry entry and the unique object name.
    void setUpTopLevelWindow();
    // The sessions and panes with the first session and its evaluator.
    void createSessionPanes();
    // Always on top, and the private tab after a start-up restore.
    void applyStartupWindowFlags();
    // The collaborators in the order of the list above, each handed its
    // siblings; the keypad panel, the state label and the help come later.
    void createCollaborators(std::optional<QString> layoutDocument);
    // The collaborators' own signals passed on as the window's.
    void connectCollaboratorSignals();
    // The deferred save, the reports of session writes and the record of
    // unsaved files.
    void connectSessionSaving();
    // The application's focus changes and events reach the window.
    void followApplicationEvents();
    // The background, the early native window and the language's font.
    void prepareWindowLook();
    // The central pane, the state label over it, the keypad under it, and
    // the fit that keeps the window inside its screen.
    void createCentralArea();
    // The state label and keypad panel handed to the collaborators made
    // before them.
    void connectLaterSiblings();
    // The layouts collaborator gets every sibling once all are made.
    void connectWindowLayouts();
    // The title, the copy source, the edit and privacy actions.
    void setInitialWindowState();
    // The theme on the window and (unless restoring) on its panes.
    void applyInitialTheme();
    // The number format question of a first run, held until the window's
    // first show (setVisible posts it).
    void askNumberFormatOnFirstRun();
    // Asks the first-run number format question once the event loop runs,
    // unless a window asked it already.
    void postNumberFormatQuestion();
    // Creates the native window before the widgets are built, where every
    // screen has the same scale (the primary window only).
    void createNativeWindowEarly();
    // One window brought back to the defaults after the settings were reset.
    void resetToSettings();

    // ---- the collaborators ---------------------------------------------------
public:
    // The sessions and panes: the current session, evaluator, display and
    // editor, the tab commands, closed tabs and tab moves.
    SessionPanes *panes() const { return sessionPanes; }
    // The session tab commands and the closed tabs.
    SessionTabCommands *tabCommands() const { return tabCommandsObject; }
    // The moves of session tabs between panes and windows.
    SessionMoves *moves() const { return movesObject; }
    // The panes' side of the layout document.
    PaneLayout *paneLayout() const { return paneLayoutObject; }
    // The deferred save timer, the scroll memory and the start-up reads.
    WindowPersistence *persistence() const { return persistenceObject; }
    // The history views' scroll and the sessions' scroll memory.
    HistoryScroll *historyScroll() const { return historyScrollObject; }
    // The deferred save of the current session and the saves of panes.
    SessionSaving *sessionSaving() const { return savingObject; }
    // The settings side: applySettings' steps, the record, the status choices.
    WindowSettings *windowSettings() const { return windowSettingsObject; }
    // The docks: creation, visibility, layout persistence, sizing and look.
    DockManager *docks() const { return dockManager; }
    // The keys a floating dock took unasked, passed on to the editor.
    FloatingDockFocus *floatingDockFocus() const { return floatingDockFocusObject; }
    // The global user definitions run in the window's sessions.
    GlobalDefinitions *globalDefinitions() const { return globalDefinitionsObject; }
    // The calculation flow: typed lines, history edits, the history and
    // editor commands.
    CalculationFlow *calculation() const { return calculationFlow; }
    // The theme, the appearance choices, the display font and the language.
    WindowAppearance *appearance() const { return appearanceObject; }
    // The sessions on disk, the layout document and the window's saved state.
    WindowLayouts *layouts() const { return layoutsObject; }
    // The source Copy copies from: the pane widget that last offered a
    // selection, else the active editor.
    CopySource *copySource() const { return copySourceObject; }
    // The floating state label over the active editor. It is made with the
    // central area, so it is null earlier in construction.
    StateLabel *stateLabel() const { return stateLabelObject; }
    // The keypad under the panes.
    KeypadPanel *keypadPanel() const { return keypadPanelObject; }
    // The manual, the version check, About and diagnostics.
    WindowHelp *help() const { return helpObject; }
    // Where the window stands between construction, restore and shutdown.
    WindowLifecycle *lifecycle() { return &lifecycleState; }
    const WindowLifecycle *lifecycle() const { return &lifecycleState; }

private:
    // What the docks' contents ask for, connected to the calculation flow.
    void connectDockRequests();

    // ---- actions, menus and key bindings (mainwindow_actions.cpp,
    //      mainwindow_keybindings.cpp, mainwindow_wiring.cpp,
    //      mainwindow_panewiring.cpp) --------------------------------------------
public:
    // The window's actions, groups and menus live in its ActionRegistry,
    // found there by id (actionRegistry()->menu("editMenu")).
    ActionRegistry *actionRegistry() const { return actionsAndMenus; }
    QAction *action(const QString &id) const { return actions.value(id); }
    const QMap<QString, QAction *> &keyBindingActions() const;
    const QList<QAction *> &colorSchemeActions() const;
    // The bindable actions as the shortcut dialog lists them.
    QList<KeyBindings::Action> keyBindingDefinitions() const;
    // The effective shortcuts on the window's actions and its editors.
    void applyKeyBindings();
    // The enabled registered action `id` has the event's key as a one-chord
    // shortcut.
    bool matchingShortcutAction(const QString &id, const QKeyEvent *event) const;
    // An enabled action of the window with a window-wide shortcut has the
    // event's key as a one-chord shortcut.
    bool isWindowShortcutKey(const QKeyEvent *key) const;
    // Undo, Redo, Cut, Copy and Paste of every window follow the command
    // target window's current editor and copy source.
    void syncEditActions();
    // The keypad's disable entry names the state while checked.
    void updateKeypadDisabledText();

public slots:
    // Runs the Keyboard Shortcuts dialog; what it applies reaches every window.
    void showKeyBindingsDialog();
    // Gives the menus and actions their texts in the current language.
    void retranslateText();

private:
    void createActions();
    void createActionGroups();
    void createActionShortcuts();
    void createMenus();
    QAction *createKeyBindingAction(const QString &id);
    void retranslateMenus();
    void retranslateActions();
    // What a Keyboard Shortcuts dialog applied: stored, saved and put in
    // force in every window.
    void handleShortcutsApplied(const KeyBindings::Overrides &overrides);
    // The wiring tables: the fixed connections, the View action of every row
    // of the dock table (it shows or hides its dock in the command target
    // window), and the panes' connections. A pane added later (SessionPanes
    // announces it) takes connectPaneSignals; the first pane takes its
    // activations first and its other connections after the menus'.
    void createFixedConnections();
    void connectDockViewActions();
    void connectPaneSignals(ResultDisplay *paneDisplay, Editor *paneEditor);
    void connectFirstPaneActivation();
    void connectFirstPaneSignals();

    // ---- events and focus (mainwindow_events.cpp, mainwindow_focus.cpp) ------
public:
    // The widgets focus cycling visits: pane editors, then for each open dock
    // (a tab behind another included) its line edits, item views and other
    // scrolling views, or its first focusable widget when it has none.
    QList<QWidget *> focusChain() const;
    // Moves the focus one step along focusChain (+1 forward, -1 back), with
    // wrap-around; nothing with fewer than two widgets.
    void cycleFocus(int direction);
    // Takes the active look off the active pane (thin cursor, plain frame).
    void releaseActivePaneMarker();

public slots:
    void cycleFocusForward();
    void cycleFocusBackward();
    // Follows the application's focus changes (connected at construction).
    void handleApplicationFocusChanged(QWidget *previous, QWidget *focused);

protected:
    // `event` and `eventFilter` run their branches in a fixed order; a
    // branch returns true when it consumed the event, which ends the run.
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Branches of `event`, in the order they run. The deferred refreshes
    // after a system change never consume the event (nothing while the
    // appearance side does not exist yet).
    bool refreshStatusBarAfterSystemChange(QEvent *e);
    bool refreshToolTipsAfterSystemChange(QEvent *e);
    bool hideStateLabelOnSeparatorDrag(QEvent *e);
    bool cycleFocusOnKey(QEvent *e);
    bool dismissCurrentResultOnEscape(QEvent *e);
    bool followWindowActivation(QEvent *e);
    // Branches of `eventFilter`, in the order they run.
    bool routeWindowShortcut(QObject *watched, QEvent *e);
    bool persistStateOnQuit(QObject *watched, QEvent *e);
    bool cycleFocusOnWidgetKey(QObject *watched, QEvent *e);
    bool hideStateLabelOnSplitterDrag(QObject *watched, QEvent *e);
    bool keepFocusInDocks(QObject *watched, QEvent *e);
    bool followEditorEvent(QObject *watched, QEvent *e);
    // The object is a widget of this window or of one of its docks.
    bool isOwnWidget(const QObject *object) const;
    // The key is F6 or Shift+F6 as bound, with no modal widget and no popup;
    // direction gets +1 or -1.
    bool isFocusCycleKey(const QKeyEvent *key, int *direction) const;
    // The focus capture when the window loses the activation, and the
    // restore when it gets it back.
    void captureFocusOnDeactivation();
    void restoreFocusOnActivation();
    // The focus branches of the filter for dock inputs, other dock widgets
    // and editors.
    bool keepFocusOnDockInputPress(QLineEdit *input);
    bool keepFocusOnDockPress(QWidget *pressed);
    bool followDockInputFocus(QObject *watched, QEvent *e);
    bool followEditorFocus(Editor *paneEditorWidget, QEvent *e);
    // The frame colour of the theme in force, for a pane that is not active.
    QColor inactiveEditorFrameColor() const;

    // ---- further windows (mainwindow.cpp) ----------------------------------
public:
    // Opens a further window beside this one, shown and activated when
    // activate; null when this window has persisted its state.
    MainWindow *createNewWindow(bool activate);
    // Makes this window's interface match source (nothing for null).
    void copyUiStateFrom(const MainWindow *source);

public slots:
    void showNewSessionWindow();

    // ---- fields ------------------------------------------------------------
private:
    // The collaborators, in the order the constructor makes them.
    SessionPanes *sessionPanes = nullptr;
    WindowPersistence *persistenceObject = nullptr;
    HistoryScroll *historyScrollObject = nullptr;
    SessionSaving *savingObject = nullptr;
    WindowSettings *windowSettingsObject = nullptr;
    DockManager *dockManager = nullptr;
    FloatingDockFocus *floatingDockFocusObject = nullptr;
    GlobalDefinitions *globalDefinitionsObject = nullptr;
    CalculationFlow *calculationFlow = nullptr;
    WindowAppearance *appearanceObject = nullptr;
    WindowLayouts *layoutsObject = nullptr;
    ActionRegistry *actionsAndMenus = nullptr;
    CopySource *copySourceObject = nullptr;
    StateLabel *stateLabelObject = nullptr;
    SessionTabCommands *tabCommandsObject = nullptr;
    SessionMoves *movesObject = nullptr;
    PaneLayout *paneLayoutObject = nullptr;
    KeypadPanel *keypadPanelObject = nullptr;
    WindowHelp *helpObject = nullptr;
    WindowLifecycle lifecycleState;
    // The registered actions by id (the registry's, copied when they were made).
    QMap<QString, QAction *> actions;
};

// Where a window of the given size, opened from a window whose frame is
// sourceFrame, goes: 32 pixels right of and below that frame, or centred in
// area when it would leave a non-empty area there.
QPoint newWindowPosition(const QRect &sourceFrame, const QSize &size, const QRect &area);
