// The calculator's top-level window.
//
// A MainWindow owns its sessions, its panes (an editor and a result display
// each), its state label and, as they are added, its docks, keypad, status
// bar, menus and actions. Any number of windows may be open; each holds its
// own table of sessions. The implementation is split by concern into the
// files of this folder:
//   mainwindow.cpp              construction, destruction, showing,
//                               further windows and closing
//   mainwindow_calculation.cpp  the calculation flow, history edits,
//                               AutoAns and bulk evaluation
//   mainwindow_sessions.cpp     the deferred save of the current session
//   mainwindow_layout.cpp       the panes' side of the layout document:
//                               what they record, and their rebuild
//   mainwindow_tabs.cpp         the session tab commands: new, open, close,
//                               reopen and delete; rename, clone, privacy
//                               and the tab context menu
//   mainwindow_tabmoves.cpp     session tabs moved by drag and drop between
//                               panes and windows, and torn off into a new
//                               window
//   mainwindow_panes.cpp        the pane tree, switching between panes and
//                               sessions, the session tabs, the active-pane
//                               marker and the window title; splitting and
//                               closing panes
//   mainwindow_panewiring.cpp   the signal wiring of every pane
//   mainwindow_actions.cpp      actions, menus and their texts
//   mainwindow_wiring.cpp       the fixed connections of the actions, groups
//                               and menus as tables of rows (actionwiring.h),
//                               and the edit actions kept in line
//   mainwindow_keybindings.cpp  shortcuts: overrides in force, the dialog
//   mainwindow_settings.cpp     applySettings, the reset of every
//                               preference, the history size limit
//   mainwindow_definitions.cpp  the global user definitions: running their
//                               text in the sessions, and their dialog
//   mainwindow_keypad.cpp       the keypad: building, presses, its menu,
//                               the custom keypad, and the restore of a
//                               window's keypad
// State that forms a concern of its own lives in a class the window owns:
//   windowlifecycle.h           construction, restore and shutdown flags
//   statelabel.h                the state label over the active editor
//   statusbar/windowsettings.h  the settings slots and their change
//                               signals, the settings-only steps of
//                               applySettings, the record's reset and save,
//                               status choices, the status bar
//   appearance/windowappearance.h  the theme on the window and its panes,
//                               the appearance choices, the display font,
//                               the interface language and its catalogues
//   windowlayouts.h             the sessions on disk: restore, the layout
//                               writer, the window's saved state, shutdown
//                               persistence, unsaved files, import, export
//   calculationflow.h           what the window's code shares of the
//                               calculation flow (the built-in variables)
//   globaldefinitions.h         the registry of global names every window
//                               session honours
//   layoutdocument.h            the session layout document, read and written
//                               without a widget
//   keys/actionregistry.h       the actions, groups and menus by id
//   tabs/panetree.h             the pane registries and their lookups
//   docks/dockmanager.h         the docks from the dock table: showing and
//                               hiding, their layout saved and restored,
//                               their sizing and look
//   windowpersistence.h         the deferred save timer, the scroll memory
//                               and the start-up read threads
//   unsavedfiles.h              the files that could not be saved (one record
//                               for the process) and their retry timer
//   quitdecision.h              the quit's question about unsaved files
//
// Invariants: `session` is null only during a layout restore and after
// destruction began; otherwise it is an entry of `sessions`, and `evaluator`
// is its evaluator. `display` and `editor` belong to the active pane.
// Errors: evaluation errors go to the state label; while a session or the
// settings file could not be written, the state label says so whenever it
// has nothing else to say, until every such file has been written; a quit
// asked for by the user asks about what is still unsaved; reading failures
// are silent as described at each operation; nothing throws.
#pragma once

#include "editor/autocalcpreview.h"
#include "historyentry.h"
#include "keypad/keypadholder.h"
#include "keys/keybindings.h"
#include "sessionfiles.h"
#include "tabs/panetree.h"
#include "docks/dockmanager.h"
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
class QAbstractItemView;
class BitFieldWidget;
class Constants;
class Editor;
class Evaluator;
class FunctionRepo;
class Keypad;
class Quantity;
class QAction;
class QActionGroup;
class QDockWidget;
class QEvent;
class QFont;
class QKeyEvent;
class QColor;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTranslator;
class QVBoxLayout;
class ResultDisplay;
class Session;
class SessionTabBar;
class Settings;
class WindowPersistence;
class WindowSettings;
class WindowAppearance;
class WindowLayouts;
class GlobalDefinitions;
class ManualServer;
class ManualWindow;
class VersionCheck;
struct WindowCounts;
struct LayoutRestoreResult;
struct UnreadableSessionFile;
struct LayoutWindow;
struct LayoutDocument;
struct LayoutPaneNode;
namespace UserDefinitions {
struct RunCounts;
}
enum class HistoryRemoval;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds a window; `restoring` for the first window at start-up and for
    // windows of a restored layout (they stay hidden until restored).
    explicit MainWindow(bool restoring);
    ~MainWindow() override;

    // --- what other parts of the program and the tests read -------------
    Session *currentSession() const { return session; }
    Evaluator *currentEvaluator() const { return evaluator; }
    Editor *currentEditor() const { return editor; }
    ResultDisplay *currentDisplay() const { return display; }
    // The floating state label over the active editor. It is made with the
    // window's first pane, so it is null earlier in construction.
    StateLabel *stateLabel() const { return stateLabelObject; }
    const SessionTable &sessionTable() const { return sessions; }
    // Where the window stands between construction, restore and shutdown.
    WindowLifecycle *lifecycle() { return &lifecycleState; }
    const WindowLifecycle *lifecycle() const { return &lifecycleState; }
    // The settings side: applySettings' steps, the record, the status choices.
    WindowSettings *windowSettings() const { return windowSettingsObject; }
    // The theme, the appearance choices, the display font and the language.
    WindowAppearance *appearance() const { return appearanceObject; }
    // The sessions on disk, the layout document and the window's saved state.
    WindowLayouts *layouts() const { return layoutsObject; }
    // The global user definitions run in the window's sessions.
    GlobalDefinitions *globalDefinitions() const { return globalDefinitionsObject; }
    bool isEditingHistoryEntry() const { return editingHistoryIndex >= 0; }
    QAction *action(const QString &id) const { return actions.value(id); }

    // --- showing (start-up) ----------------------------------------------
    // Shows the window now, or once its session restore has been applied.
    void showWhenReady();
    void setVisible(bool visible) override;

    // --- calculation flow ------------------------------------------------
    // Replays `entries` from `start` into the current session; rolls back and
    // reports the failing entry on an error.
    bool recalculateHistoryFrom(const QList<HistoryEntry> &entries, int start,
                                int *failedIndex, QString *errorText);
    // The current session's entries, oldest first.
    QList<HistoryEntry> historySnapshot() const;
    void restoreDisplayScroll(int value);


    // --- sessions on disk ------------------------------------------------
    void startDeferredSave();
    void captureScrollState();
    void restoreScrollPositions();

    // --- panes -----------------------------------------------------------
    void activateSession(Session *target);
    // Makes the pane active; without force, a pane does not take over while
    // the keyboard works in a dock or focus cycling runs.
    void setActivePane(ResultDisplay *paneDisplay, Editor *paneEditor, bool force);
    void focusEditorAfterSwitch();
    void captureEditorText();
    void updatePaneChrome();
    void updateActivePaneMarker();
    void finishSessionRestore(bool applied);
    QStringList paneSessionNames(ResultDisplay *paneDisplay) const;
    QWidget *createEditorDisplayPane(ResultDisplay *paneDisplay, Editor *paneEditor);

    // --- panes and session tabs -------------------------------------------
    // Shows the window's session `name` in the pane of the display.
    void showSessionByName(ResultDisplay *paneDisplay, const QString &name);
    void updateSessionTabs();
    void updateWindowTitle();
    // Drops the pending return of the focus after a window activation.
    void clearFocusNavigation();
    SessionTabBar *paneTabBar(ResultDisplay *paneDisplay) const { return paneTree.tabBar(paneDisplay); }
    ResultDisplay *displayForTabBar(SessionTabBar *bar) const { return paneTree.displayForTabBar(bar); }
    bool isSessionShownInWindow(const QString &name) const { return paneTree.isSessionShown(name); }
    // The displays of every pane, in tree order.
    QList<ResultDisplay *> paneDisplays() const { return paneTree.displays(); }

    // --- settings --------------------------------------------------------
    void applySettings(bool initial);

    // --- actions, menus and key bindings ----------------------------------
    // The window's actions, groups and menus live in its ActionRegistry,
    // found there by id (actionRegistry()->menu("editMenu")).
    ActionRegistry *actionRegistry() const { return actionsAndMenus; }
    const QMap<QString, QAction *> &keyBindingActions() const;
    const QList<QAction *> &colorSchemeActions() const;
    // The bindable actions as the shortcut dialog lists them.
    QList<KeyBindings::Action> keyBindingDefinitions() const;
    // The effective shortcuts on the window's actions and its editors.
    void applyKeyBindings();
    // The enabled registered action `id` has the event's key as a one-chord
    // shortcut.
    bool matchingShortcutAction(const QString &id, const QKeyEvent *event) const;

signals:
    void historyChanged();
    void variablesChanged();
    void functionsChanged();
    void unitsChanged();

public slots:
    void evaluateEditorExpression();
    void startHistoryEntryEdit(int index);
    void cancelHistoryEntryEdit();
    void handleEditorTextChange();
    void handleEditorEscapePressed();
    void handleEditorSelectionChange();
    void handleAutoCalcMessageAvailable(const QString &message, AutoCalcMessageKind kind);
    void handleAutoCalcQuantityAvailable(const Quantity &quantity);
    void handleBulkEvaluationStarted();
    void handleBulkEvaluationFinished();
    void handleCopyAvailable(bool available);
    void flushDeferredSave();
    void copy();
    void insertHistoryExpressionIntoEditor(const QString &text);
    void handleDisplaySelectionChange();
    // Runs the Keyboard Shortcuts dialog; what it applies reaches every window.
    void showKeyBindingsDialog();
    // Gives the menus and actions their texts in the current language.
    void retranslateText();
    // The next and the previous tab, then pane; no wrap-around.
    void activateNextChild();
    void activatePreviousChild();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // ---- window events, the application event filter and focus navigation
    //      (mainwindow_events.cpp, mainwindow_focus.cpp) -----------------------
    // `event` and `eventFilter` run their branches in a fixed order; a
    // branch returns true when it consumed the event, which ends the run.
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

public:
    // The editors of all panes, in pane order.
    QList<Editor *> paneEditors() const;
    // The widgets focus cycling visits: pane editors, then the line edits and
    // item views of the shown docks.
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

private:
    // Branches of `event`, in the order they run.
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

private:
    // construction pieces
    void createActions();
    void createActionGroups();
    void createActionShortcuts();
    void createMenus();
    void createCentralWidget();
    void createFixedConnections();
    void connectPaneSignals(ResultDisplay *paneDisplay, Editor *paneEditor);
    // The first pane's activations (made first) and its other connections.
    void connectFirstPaneActivation();
    void connectFirstPaneSignals();
    void syncEditActions();
    void syncPrivacyAction();

    // sessions on disk
    // The session of this window whose file is path, or null.
    Session *sessionSavedTo(const QString &path) const;

    // panes: the session a display shows, the scroll memory of a session
    // taken from its display, a tab selection, the accent of the marked bar
    QString displayedSessionName(ResultDisplay *paneDisplay) const;
    void rememberScroll(const QString &name, ResultDisplay *paneDisplay);
    void selectPaneTab(ResultDisplay *paneDisplay, Editor *paneEditor, const QString &name);
    void updateAccentColors();
    // Shows the session in a pane that stays in the background.
    void showSessionInBackgroundPane(ResultDisplay *paneDisplay, Editor *paneEditor, Session *target);
    // Leaves the active pane's session: pending save, draft and scroll.
    void leaveCurrentSession();

    // calculation flow helpers
    void emitOrHoldHistoryChanged();
    // restoreDisplayScroll for the display of any pane.
    void restorePaneScroll(ResultDisplay *paneDisplay, int value);
    // The history view's position when its editor began recalling earlier
    // expressions, put back when the recall returns to the draft.
    void rememberRecallScroll(ResultDisplay *paneDisplay);
    void restoreRecallScroll(ResultDisplay *paneDisplay);
    // During a bulk evaluation, remembers the first line that failed.
    void noteBulkFailure(const QString &line, const QString &errorText);
    bool isCurrentEditorSender() const;

    // actions, menus and key bindings
    QAction *createKeyBindingAction(const QString &id);
    void retranslateMenus();
    void retranslateActions();
    void updateKeypadDisabledText();
    QMenu *menuNamed(QStringView name) const;
    QActionGroup *groupNamed(QStringView name) const;
    // What a Keyboard Shortcuts dialog applied: stored, saved and put in
    // force in every window.
    void handleShortcutsApplied(const KeyBindings::Overrides &overrides);

    // ---- fields ---------------------------------------------------------
    QMap<QString, QAction *> actions;
    StateLabel *stateLabelObject = nullptr;
    ResultDisplay *display = nullptr;
    Editor *editor = nullptr;
    Keypad *&keypad = keypadHolder.keypad;
    Constants *constants = nullptr;
    FunctionRepo *functionRepo = nullptr;
    Settings *settings = nullptr;
    Evaluator *evaluator = nullptr;
    int &keypadMode = keypadHolder.mode;
    int &keypadZoom = keypadHolder.zoom;
    Session *session = nullptr;
    SessionTable sessions;
    QWidget *copySource = nullptr;
    int editingHistoryIndex = -1;
    WindowLifecycle lifecycleState;
    bool openPrivateTabAfterRestore = false;
    // The deferred save, the scroll memory and the start-up reads; a child
    // of the window.
    WindowPersistence *persistence = nullptr;

    // calculation flow
    bool autoAnsArmed = false;
    bool bulkEvaluation = false;
    // The first line of a bulk evaluation that did not enter the history and
    // its error (empty for a line whose result was dropped): the line goes
    // back into the editor and the error to the state label when the bulk ends.
    std::optional<QString> bulkFirstFailedLine;
    QString bulkFirstError;
    bool pendingHistoryChanged = false;
    bool pendingVariablesChanged = false;
    bool pendingFunctionsChanged = false;
    bool pendingUnitsChanged = false;
    // display → its scroll value when its editor's recall began (INT_MAX: the bottom)
    QHash<ResultDisplay *, int> recallScrollValues;

    // panes: the pane tree holds the registries; the names below refer
    // into it (display → shown session name, display → tab names in order,
    // display → tab bar and back)
    PaneTree paneTree;
    QWidget *&centralHost = paneTree.centralHost;
    QVBoxLayout *&centralLayout = paneTree.centralLayout;
    QSplitter *&centralSplitter = paneTree.splitter;
    QHash<ResultDisplay *, QString> &paneShownSession = paneTree.shownSession;
    QHash<ResultDisplay *, QStringList> &paneTabNames = paneTree.tabNames;
    QHash<ResultDisplay *, SessionTabBar *> &paneTabBars = paneTree.tabBars;
    QHash<SessionTabBar *, ResultDisplay *> &tabBarDisplays = paneTree.barDisplays;

    // actions, groups and menus by id; a child of the window
    ActionRegistry *actionsAndMenus = nullptr;

    // ---- further windows, forwarded launches and closing ------------------
public:
    // Opens a further window beside this one, shown and activated when
    // activate; null when this window has persisted its state.
    MainWindow *createNewWindow(bool activate);
    // Makes this window's interface match source (nothing for null).
    void copyUiStateFrom(const MainWindow *source);
    // Opens a new untitled session in a tab of the active pane and makes it
    // current; nothing once the window has persisted its state.
    void openNewSessionTab();

public slots:
    void showNewSessionWindow();

private:
    // The first session of a window opened beside others: named anew over
    // the other windows' sessions, empty editor, no scroll memory.
    void prepareFirstSessionOfNewWindow();
    // Creates the native window before the widgets are built, where every
    // screen has the same scale (the primary window only).
    void createNativeWindowEarly();

    // ---- history and editor commands (mainwindow_commands.cpp) -----------
    // Clearing and resetting the session, removing entries and changing an
    // entry's result settings; inserting, typing, selecting, wrapping and
    // copying editor text.
public:
    // One key press per character of text, sent at once to target.
    void typeTextIntoEditor(QWidget *target, const QString &text);

public slots:
    void clearEditor();
    void clearEditorAndBitfield();
    // Asks first unless "SkipClearSessionConfirmation" is on.
    void clearHistory();
    // Always asks; the global user definitions come back.
    void clearSession();
    void removeHistoryEntryAt(int index);
    void removeHistoryEntriesAbove(int index);
    void removeHistoryEntriesBelow(int index);
    // The entry's result lines in the Calculation Settings dialog; the
    // history is recalculated from the entry on OK.
    void editHistoryEntryContext(int index);
    void deleteVariables();
    void deleteUserFunctions();
    void insertTextIntoEditor(const QString &text);
    void insertConstantIntoEditor(const QString &value);
    void insertFunctionIntoEditor(const QString &name);
    void insertVariableIntoEditor(const QString &text);
    void insertUserFunctionIntoEditor(const QString &text);
    void insertUserUnitIntoEditor(const QString &text);
    void selectEditorExpression();
    void wrapSelection();
    void copyResultToClipboard();

private:
    // A Yes/No question box over the window (No the default and Escape);
    // true when the user answered Yes.
    bool confirmClearing(const QString &title, const QString &text, const QString &informative);
    // The editor emptied and focused, the history edit ended.
    void resetEditorAfterClearing();
    // Removes entries relative to index; then the edit mark, AutoAns, the
    // views and the save follow.
    void removeHistoryEntries(HistoryRemoval kind, int index);
    // Text inserted with the editor's completion off around it; the window
    // is activated and the editor focused.
    void insertWithoutCompletion(const QString &text, bool verbatim);

    // ---- the bit field (mainwindow_calculation.cpp) ---------------------
public slots:
    // The bits the user set in the bit field: inserted into the editor as a
    // hexadecimal literal, left selected so that the next change replaces
    // it, with the value shown in the state label.
    void handleBitsChanged(const QString &bits);


    // ---- the docks: creation, registry and visibility, layout persistence,
    // sizing and look (docks/dockmanager.h) ----------------------------------
public:
    DockManager *docks() const { return dockManager; }

private:
    // What the docks' contents ask for, connected to the window's slots.
    void connectDockRequests();
    // The View action of every row of the dock table shows or hides its dock
    // in the command target window (mainwindow_wiring.cpp).
    void connectDockViewActions();

    DockManager *dockManager = nullptr;

    // ---- the keypad and the window geometry (mainwindow_keypad.cpp) -------
    // The keypad, its container, mode and zoom live in keypadHolder; the
    // members `keypad`, `keypadMode`, `keypadZoom`, `keypadContainer` and
    // `keypadLayout` refer into it.
public:
    Keypad *currentKeypad() const { return keypad; }
    int currentKeypadMode() const { return keypadMode; }
    int currentKeypadZoom() const { return keypadZoom; }
    // Builds the keypad of the current mode and zoom under the panes;
    // nothing when one exists.
    void createKeypad();
    // Disconnects and deletes the keypad and its container (later when
    // deferred); nothing without a keypad.
    void removeKeypad(bool deferred);
    // Checks the keypad-mode action of keypadMode, its group's signals blocked.
    void checkKeypadModeAction();
    // The keypad's part of a reset of all settings: the keypad goes, and the
    // window takes the mode and zoom of the settings.
    void resetKeypadToSettings();

public slots:
    void handleKeypadButtonPress(Keypad::Button button);
    void handleCustomKeypadButtonPress(int action, const QString &text);
    // The Custom Keypad dialog on the settings' custom keypad.
    void editCustomKeypad();
    void showKeypadContextMenu(const QPoint &pos);
    // A saved window's keypad and zoom; the settings stay as they are.
    void restoreWindowKeypadLayout(bool visible, int mode);
    void restoreWindowKeypadZoom(int zoomPercent);
    // The keypad settings slots: the window and the settings follow.
    void setKeypadMode(QAction *action);
    void setKeypadVisible(bool visible);
    void setKeypadZoom(QAction *action);

private:
    // applySettings: the keypad mode and zoom actions and the keypad itself.
    void applyKeypadSettings();
    // The zoom action of keypadZoom checked (100 % for unknown zooms).
    void checkKeypadZoomAction();
    // The width of a window that has no saved geometry: the keypad's, or 640.
    int defaultWindowWidth() const;
    // The window activated and the editor focused after a keypad press.
    void focusEditorAfterKeypadPress();
    // What a standard or a custom button does, with its text.
    void applyKeypadPress(KeypadPressEffect effect, const QString &text);

    KeypadHolder keypadHolder;
    QWidget *&keypadContainer = keypadHolder.container;
    QHBoxLayout *&keypadLayout = keypadHolder.boxLayout;

    // ---- splits and the session tab commands: new, open, close, reopen and
    // delete (mainwindow_panes.cpp, mainwindow_tabs.cpp) ----------------------
public:
    // A tab closed in this window, kept (regular sessions only, newest last)
    // so that Reopen Closed Tab can bring it back where it was.
    struct ClosedSessionTab {
        QString name;
        // the session file body at close time
        QJsonObject body;
        QString draftText;
        // the pane it was closed in, and its position in that pane's tabs
        // (-1: not listed)
        QPointer<ResultDisplay> pane;
        int index = -1;
    };
    const QList<ClosedSessionTab> &closedTabs() const { return closedSessionTabs; }

    // Splits the active pane; the new pane goes after it (right, below) or
    // before it, shows a fresh untitled session and becomes active.
    void splitActivePane(Qt::Orientation orientation, bool after);
    // Takes the session out of the pane's tabs because its tab moves
    // elsewhere; the emptied pane is removed (removeEmptyPane, unless it is
    // the window's only pane) or gets an untitled session. The session stays
    // loaded; the caller refreshes.
    void removeSessionFromPane(ResultDisplay *paneDisplay, const QString &name, bool removeEmptyPane);
    // Removes a pane whose sessions have gone elsewhere (never the last one).
    void removePane(ResultDisplay *paneDisplay);
    // The lowest-numbered empty untitled session no pane lists, else a new
    // untitled one named over every open window and the session files;
    // made current when activate.
    Session *createNewSession(bool activate);
    // Shows the session `name` in the first pane of any window that lists it
    // (this window first) and raises that window; false when none lists it.
    bool activateOpenSessionFile(const QString &name);
    // Renames the session object in every window's tables, tabs and closed
    // tab records; no file is touched.
    void renameSessionEverywhere(Session *target, const QString &name);
    // Remembers a regular tab about to close for Reopen Closed Tab.
    void rememberClosedSessionTab(ResultDisplay *paneDisplay, const QString &name);
    // Drops the private sessions that no pane lists and that are not current.
    void discardHiddenPrivateSessions();

public slots:
    void splitActivePaneLeft();
    void splitActivePaneRight();
    void splitActivePaneUp();
    void splitActivePaneDown();
    // Closes the active pane: its regular sessions are saved (empty untitled
    // ones lose their files), its private ones dropped; the only pane gets a
    // fresh untitled session instead.
    void closeCurrentPane();
    void showNewSessionDialog();
    void showNewPrivateSession();
    // The "Open Session" dialog over the valid session files.
    void showOpenSessionDialog();
    // The active pane's sessions as a menu at globalPos; the chosen one
    // becomes current.
    void showLoadedSessionsMenu(const QPoint &globalPos);
    void closeCurrentSession();
    void restoreClosedSessionTab();
    // Asks, then deletes the current session and its file.
    void deleteCurrentSession();

private:
    // Shows the session `name` stored at path: where a pane lists it, else
    // read anew from the file (into the current session only when that is
    // `name`); false, with nothing changed, when the file does not read as a
    // session.
    bool openSessionFile(const QString &name, const QString &path);
    // Removes the session's file once no deferred save and no write on its
    // way can bring it back.
    void removeSessionFileSafely(const QString &name);
    // The session leaves the window's table and scroll memory.
    void forgetSession(const QString &name);
    // Saves the regular sessions of names that have content and deletes the
    // files of empty untitled ones; answers the names whose save did not
    // reach the disk.
    QStringList savePaneSessions(const QStringList &names);
    // The pane leaves the registries; its widgets stop pointing at sessions.
    void unregisterPane(ResultDisplay *paneDisplay);
    // The pane becomes the active one in place of a pane that goes away.
    void takeOverActivePane(ResultDisplay *paneDisplay, Editor *paneEditorWidget);

    QList<ClosedSessionTab> closedSessionTabs;

    // ---- help: the manual, the version check, About and diagnostics ------
    // (mainwindow_help.cpp)
public:
    VersionCheck *versionCheckObject() const { return versionCheck; }
    ManualWindow *manualWindowObject() const { return manualWindow; }
    // Brings an open manual window back to 640 × 480 (the settings reset).
    void resetManualWindowSize();
    // What every open window holds, for the diagnostics report.
    static WindowCounts diagnosticsWindowCounts();

public slots:
    void showManualWindow();
    // The manual page of the identifier under the editor's cursor.
    void showContextHelp();
    void handleManualClosed();
    void showAboutDialog();
    void showDiagnosticsDialog();
    void openFeedbackURL();
    void openCommunityURL();
    void openSourceURL();
    void openDonateURL();

private:
    // Raises the open manual window, or creates, sizes and shows one.
    ManualWindow *raiseOrCreateManualWindow();
    // Stores the manual window's geometry, or an empty one while window
    // positions are not saved.
    void storeManualWindowGeometry();
    ManualServer *manualServer = nullptr;
    VersionCheck *versionCheck = nullptr;
    ManualWindow *manualWindow = nullptr;

    friend class MainWindowTestAccess;
    // The wiring tables of the panes (mainwindow_panewiring.cpp).
    friend struct PaneWiring;

    // ---- the reset of every preference (mainwindow_settings.cpp) ----------
public slots:
    void resetAllSettings();
    void setHistorySizeLimit();

private:
    // One window brought back to the defaults after the settings were reset.
    void resetToSettings();

    // The settings side of the window; it reaches the window's settings
    // state until that state is its own.
    WindowSettings *windowSettingsObject = nullptr;
    friend class WindowSettings;

    // ---- rename, clone and private sessions, the tab context menu
    // (mainwindow_tabs.cpp); moving session tabs by drag and drop between
    // panes and windows (mainwindow_tabmoves.cpp) ------------------------------
public:
    // A session tab dropped on targetBar at index (the handler of a drop on
    // a tab bar of this window). Within the window the tab moves (or is
    // reordered on its own bar); from another window this window takes a
    // copy of the session and the source window lets its own object go.
    // Refused while the restored size is corrected, and when another
    // window than the source holds a session of that name (ignoring case).
    // True when the tab moved.
    bool moveSessionTab(SessionTabBar *sourceBar, SessionTabBar *targetBar, const QString &name, int index);
    // A session tab dropped on the content of target's pane at position
    // (pane coordinates): the centre moves it into the pane, an edge splits
    // a new pane off on that side.
    void moveSessionTabToNewSplit(SessionTabBar *sourceBar, ResultDisplay *target, const QString &name,
                                  const QPoint &position);
    // A new pane beside target's pane (before or after it along orientation)
    // shows the session `name`, which leaves the pane of sourceBar.
    void splitPaneForDrop(SessionTabBar *sourceBar, ResultDisplay *target, const QString &name,
                          Qt::Orientation orientation, bool after);
    // A tab of bar dragged out of every window: a new window at globalPos
    // takes the session. Answers the new window (null when none was made).
    MainWindow *tearOffSessionTab(SessionTabBar *bar, const QString &name, const QPoint &globalPos);
    // The context menu of the tab `name` of the pane at globalPos.
    void showSessionTabContextMenu(ResultDisplay *paneDisplay, Editor *paneEditorWidget, const QString &name,
                                   const QPoint &globalPos);

public slots:
    // Asks for a new name of the current session; the new file is written
    // before the old one goes, and every window follows the name.
    void showRenameSessionDialog();
    // Asks for a name and opens a copy of the current session under it.
    void showDuplicateSessionDialog();
    // Make Private (asks first; the file goes) or Keep (a new "Untitled-N"
    // file) for the current session.
    void convertSessionPrivacy();

private:
    // The text of the pane's editor becomes the draft of the session the
    // pane shows.
    void capturePaneDraft(ResultDisplay *paneDisplay);
    // The session `name` (a session of source, listed in its pane
    // sourcePane) copied into this window under the same name; null, with
    // nothing changed, when it is not there or a window other than source
    // holds that name.
    Session *adoptSessionCopy(MainWindow *source, ResultDisplay *sourcePane, const QString &name);
    // The session `name` moved to another window leaves the pane; once no
    // pane lists it the window forgets and deletes it.
    void releaseMovedSession(ResultDisplay *paneDisplay, const QString &name);
    // A display and an editor for a new pane, looking like the given pane's.
    std::pair<ResultDisplay *, Editor *> createPaneWidgets(ResultDisplay *likeDisplay, Editor *likeEditor);
    // Writes body (named `name`) to the session file of name through the
    // checked atomic writer; false, with nothing on disk changed, on failure.
    bool writeSessionBody(QJsonObject body, const QString &name);

    // ---- window appearance: the branches of the window's event handler that
    // hand a system change to the appearance side ----------------------------
public:
    QWidget *keypadContainerWidget() const { return keypadContainer; }

private:
    // The deferred refreshes after a system change; they never consume the
    // event (nothing while the appearance side does not exist yet).
    bool refreshStatusBarAfterSystemChange(QEvent *e);
    bool refreshToolTipsAfterSystemChange(QEvent *e);

private:
    // ---- action wiring (mainwindow_wiring.cpp) -----------------------------
    // The connection tables and their walker reach the window's slots.
    friend struct ActionWiring;

public slots:
    // Hands a manual version check to the window's version check.
    void checkForUpdates();

    // ---- the panes' side of the layouts (mainwindow_layout.cpp;
    // showRestoredWindow in mainwindow.cpp) -----------------------------------
public slots:
    // Shows a window of a restored layout: after two turns of the event loop
    // the geometry (when not empty), then the window once it is restored.
    void showRestoredWindow(const QByteArray &geometry);

private:
    // What one layout restore builds with: the reusable pane, the font
    // sources and the panes built first and for the active session.
    struct LayoutBuild;
    QWidget *buildPaneFromLayout(LayoutBuild &build, const QJsonObject &node);
    QWidget *buildSplitterTree(LayoutBuild &build, const QJsonObject &node);
    // Deletes every child of the central splitter but keep, and empties the
    // pane tables.
    void clearCentralSplitter(QWidget *keep);
    // The pane tree under node as the layout writer records it.
    LayoutPaneNode paneTreeNode(QWidget *node, bool editorsCaptured) const;
    // The panes' part of this window's entry in the layout: the tabs, the
    // active session, the scroll memory, the editor (when captured) and the
    // pane tree.
    void recordLayout(LayoutWindow &state, bool editorsCaptured) const;
    // Installs fresh as the window's sessions, rebuilds (or reuses) the
    // panes of the layout's window object over it, takes over the pane of
    // the active session (named activeName) and activates it; answers the
    // table the window had before, whose sessions the caller deletes.
    SessionTable rebuildFromLayout(const LayoutDocument &layout, const SessionTable &fresh, Session *active,
                                   const QString &activeName);

    WindowAppearance *appearanceObject = nullptr;
    WindowLayouts *layoutsObject = nullptr;

    // ---- package C
    friend class DockManager;
    // ---- package D
    friend class WindowAppearance;
    friend class WindowLayouts;
    // ---- A1
    GlobalDefinitions *globalDefinitionsObject = nullptr;
    friend class GlobalDefinitions;
};


// Rendered lines of an entry, formatted under the entry's own settings.
QStringList historyResultLines(const HistoryEntry &entry, Settings *settings, Evaluator *evaluator);
// The evaluation context of an entry: its own fields over the settings'.
EvalContext entryEvalContext(const Settings *settings, const HistoryEntryContext &context);
// Where a window of the given size, opened from a window whose frame is
// sourceFrame, goes: 32 pixels right of and below that frame, or centred in
// area when it would leave a non-empty area there.
QPoint newWindowPosition(const QRect &sourceFrame, const QSize &size, const QRect &area);
// The handler of New Tab: opens the tab, on the next turn of the event loop,
// in the window the user works in (the active one, the focused one, the last
// focused or tracked one), else in window.
void openNewTabInTargetWindow(MainWindow *window);
