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
//   mainwindow_sessions.cpp     deferred saves, the single-session restore,
//                               the layout restore and writer, shutdown
//                               persistence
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
//   mainwindow_settings.cpp     applySettings and the settings slots
//   mainwindow_statusbar.cpp    the status bar, its indicators and the
//                               precision menu
//   mainwindow_appearance.cpp   theme colours of the window and its panes
//   mainwindow_definitions.cpp  the global user definitions: running their
//                               text in the sessions, and their dialog
//   mainwindow_keypad.cpp       the keypad: building, presses, its menu,
//                               the custom keypad, and the restore of a
//                               window's keypad and geometry
//   mainwindow_docks.cpp        the docks: creating them, showing and
//                               hiding, their layout saved and restored,
//                               and the deferred sizing of docks and window
//   mainwindow_language.cpp     the interface language, its direction and
//                               font, and the language and font dialogs
// State that forms a concern of its own lives in a class the window owns:
//   windowlifecycle.h           construction, restore and shutdown flags
//   statelabel.h                the state label over the active editor
//   statusbar/windowsettings.h  the settings-only steps of applySettings,
//                               the record's reset and save, status choices
//   calculationflow.h           what the window's code shares of the
//                               calculation flow (the built-in variables)
//   globaldefinitions.h         the registry of global names every window
//                               session honours
//   layoutdocument.h            the session layout document, read and written
//                               without a widget
//   keys/actionregistry.h       the actions, groups and menus by id
//   tabs/panetree.h             the pane registries and their lookups
//   docks/dockmanager.h         the docks, their column orders, pending
//                               dock state and the resize guard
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
    // The floating state label over the active editor; null only while
    // the window is built, until its first pane exists.
    StateLabel *stateLabel() const { return stateLabelObject; }
    const SessionTable &sessionTable() const { return sessions; }
    // Where the window stands between construction, restore and shutdown.
    WindowLifecycle *lifecycle() { return &lifecycleState; }
    const WindowLifecycle *lifecycle() const { return &lifecycleState; }
    // The settings side: applySettings' steps, the record, the status choices.
    WindowSettings *windowSettings() const { return windowSettingsObject; }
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
    void restoreSession(bool restoreHistory);
    bool restoreSessionLayout(bool restoreHistory);
    void deferSessionFile(Session *target, const QString &path, bool restoreHistory);
    void saveSessionLayout(bool captureScroll = false, bool captureEditors = false);
    void captureScrollState();
    void restoreScrollPositions();
    void restoreWindowUiState(const QJsonObject &window, bool restoreLayout);
    // Writes everything that lives only in memory; once per window.
    void persistState();
    // persistState for a quit the user asked for: while files stay unsaved,
    // the user is asked over askingWindow (try again, export the sessions,
    // quit anyway); a quit forced by the system ends the asking.
    void persistStateAskingAboutUnsavedFiles(QWidget *askingWindow);
    // Writes every file that could not be saved again (but the one at
    // except): sessions on threads of their own, the settings at once; a
    // session that is gone leaves the list.
    void retryUnsavedFiles(const QString &except = QString());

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
    void languageChanged();
    // Settings that every pane follows.
    void radixCharacterChanged();
    void angleUnitChanged();
    void complexNumbersChanged();
    void resultFormatChanged();
    void resultPrecisionChanged();
    void resultRoundingModeChanged();
    void colorSchemeChanged();
    void syntaxHighlightingChanged();
    void menuAppearanceChanged();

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
    // A session write finished (any window's): the outcome for one of this
    // window's session files goes to the record of unsaved files, and a
    // failed session stays due for saving.
    void handleSessionSaveFinished(const QString &path, bool ok, const QString &errorText);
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
    // The resize guard wants the window put back to `rememberedSize` after
    // the window system gave it `size`.
    bool isSizeRestoreNeeded(QSize size) const;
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
    bool settleDockLayoutOnEvent(QEvent *e);
    bool repaintDockSeparatorsOnPointer(QEvent *e);
    bool hideStateLabelOnSeparatorDrag(QEvent *e);
    bool cycleFocusOnKey(QEvent *e);
    bool dismissCurrentResultOnEscape(QEvent *e);
    bool followWindowActivation(QEvent *e);
    // Branches of `eventFilter`, in the order they run.
    bool recordDockSizesBeforeResize(QObject *watched, QEvent *e);
    bool routeWindowShortcut(QObject *watched, QEvent *e);
    bool persistStateOnQuit(QObject *watched, QEvent *e);
    bool cycleFocusOnWidgetKey(QObject *watched, QEvent *e);
    bool hideStateLabelOnSplitterDrag(QObject *watched, QEvent *e);
    bool keepFocusInDocks(QObject *watched, QEvent *e);
    bool followEditorEvent(QObject *watched, QEvent *e);
    bool openIndicatorMenuFromCaption(QObject *watched, QEvent *e);
    bool hideDockOnClose(QObject *watched, QEvent *e);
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
    void applyThemeToPanes();

    // sessions on disk
    // The session of this window whose file is path, or null.
    Session *sessionSavedTo(const QString &path) const;
    // The loaded, regular session of any window whose file is path, or null.
    static Session *unsavedSessionAt(const QString &path);
    // The outcome of writing a file for the record of unsaved files: a
    // failure lists it with message, a success takes it off.
    void noteFileSaveResult(const QString &path, bool ok, const QString &message);
    // The primary window retries the unsaved files when their timer asks
    // (connected once for the process).
    void connectUnsavedFilesRetry();
    // The results of the session writes that have ended, handed on now.
    static void deliverSessionSaveResults();
    // The writes of persistState.
    void writeState();
    // The unsaved sessions among files exported as JSON into a folder the
    // user chooses over parent; true when every one was written.
    static bool exportUnsavedSessions(QWidget *parent, const QList<UnsavedFiles::File> &files);
    void finishSingleSessionRestore(bool ok, const QJsonObject &body, const QString &name,
                                    bool restoreHistory);
    // A session of this window whose file is there but could not be read:
    // the file stays as it is, and the session, empty, goes on as a regular
    // session under a free name, so that what is typed there is saved.
    // Returns the message that says so.
    QString keepUnreadableSession(Session *target, const UnreadableSessionFile &file);
    // Builds the window's sessions and pane from what the layout read
    // thread brought back.
    void applyWindowLayout(const LayoutDocument &layout, bool restoreHistory, const LayoutRestoreResult &result);
    // This window as the layout writer records it.
    LayoutWindow layoutWindowState(bool active, bool editorsCaptured) const;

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
    char currentAngleUnit = 'd';
    char currentResultFormat = 'g';
    int currentPrecision = -1;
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
    // copying editor text; the two number-format dialogs.
public:
    // One key press per character of text, sent at once to target.
    void typeTextIntoEditor(QWidget *target, const QString &text);
    // focused is a line edit inside one of the window's docks, or marked as
    // a dock text input.
    bool isDockTextInputFocused(const QWidget *focused) const;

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
    void showNumberFormatDialog();
    void showResultSlotsDialog();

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
    // What the result slots dialog applied to the settings.
    void handleResultSlotsApplied();

    // ---- the bit field (mainwindow_calculation.cpp) ---------------------
public slots:
    // The bits the user set in the bit field: inserted into the editor as a
    // hexadecimal literal, left selected so that the next change replaces
    // it, with the value shown in the state label.
    void handleBitsChanged(const QString &bits);

private:
    // The bit-field dock's widget; null while the window has no bit-field dock.
    BitFieldWidget *bitField = nullptr;

    // ---- the docks: creation, registry and visibility, layout persistence
    // and deferred sizing (mainwindow_docks.cpp) ---------------------------
    // The docks, their column orders, pending state and sizes live in
    // dockManager; the members named below refer into it.
public:
    // The dock of a row of the dock table, null until created.
    QDockWidget *dockOf(DockRow row) const { return dockManager.dock(row); }
    const QList<QDockWidget *> &dockList() const { return docks; }
    bool isDockStateRestored() const { return dockStateRestored; }
    const QByteArray &pendingNormalDockState() const { return pendingDockState; }
    BitFieldWidget *bitFieldWidget() const { return bitField; }

    // Creators: build the dock on first use (contents, connections, place),
    // else show and raise it; the dock's open flag becomes true.
    void createConstantsDock(bool takeFocus);
    void createFunctionsDock(bool takeFocus);
    // Never takes focus; the argument is accepted for symmetry.
    void createHistoryDock(bool takeFocus);
    void createVariablesDock(bool takeFocus);
    void createUserFunctionsDock(bool takeFocus);
    void createUserUnitsDock(bool takeFocus);
    void createBitfieldDock();
    // Hide paths: hide the dock, uncheck its View action and clear its open
    // flag; nothing for a dock never created. Docks are never deleted.
    void deleteBookDock();
    void deleteConstantsDock();
    void deleteFunctionsDock();
    void deleteHistoryDock();
    void deleteVariablesDock();
    void deleteUserFunctionsDock();
    void deleteUserUnitsDock();
    void deleteBitfieldDock();
    // Places and wires a newly created dock, shows and raises it.
    void addDock(QDockWidget *dock, bool takeFocus, Qt::DockWidgetArea area);
    // What a View dock action does when triggered with on, acting on the
    // command target window of this one.
    void toggleDockFromView(DockRow row, bool on);
    bool isDockAloneInArea(const QDockWidget *dock) const;
    // The window's dock that contains object, or null.
    QDockWidget *ownsWidget(const QObject *object) const;
    // The View actions of every window checked from this window's state.
    void syncViewActions();

    // Persistence.
    QStringList openDockObjectNames() const;
    QJsonObject dockColumnOrders() const;
    void setDockColumnOrders(const QJsonObject &orders);
    // Applies a saved state with the given open docks.
    void restoreDockLayout(const QByteArray &state, const QStringList &openDocks);
    // Copies the dock contents, the layout and the keypad of the command
    // target window into the settings and saves the settings file.
    void saveWindowState();

    // Sizing.
    void rememberWindowSize(int mode);
    void restoreDockWidths();
    void fitDockWidthLater(QDockWidget *dock, Qt::DockWidgetArea area, int phase);
    void resizeDockAreaLater(QDockWidget *dock);

public slots:
    void setFormulaBookDockVisible(bool visible, bool takeFocus = true);
    void setConstantsDockVisible(bool visible, bool takeFocus = true);
    void setFunctionsDockVisible(bool visible, bool takeFocus = true);
    void setHistoryDockVisible(bool visible, bool takeFocus = true);
    void setVariablesDockVisible(bool visible, bool takeFocus = true);
    void setUserFunctionsDockVisible(bool visible, bool takeFocus = true);
    void setUserUnitsDockVisible(bool visible, bool takeFocus = true);
    void setBitfieldVisible(bool visible);
    void handleDockWidgetVisibilityChanged(bool visible);
    // Applies a saved state when no list of open docks is known.
    void restoreWindowLayoutState(const QByteArray &state);

private:
    // The hide path of a row.
    void hideDock(DockRow row);
    // Builds the row's dock on first use, else shows it (the creators).
    void showDock(DockRow row, bool takeFocus);
    // The existing dock of the row shown, raised, focused when asked and
    // flagged open; false when the dock does not exist yet.
    bool showExistingDock(DockRow row, bool takeFocus);
    // The list refresh handlers of a definition-list dock, and the save of
    // the session after a definition was deleted in the list.
    void connectListRefresh(DockRow row, void (MainWindow::*changed)());
    // The list of the row's definition dock brought up to date, when it exists.
    void refreshDefinitionList(DockRow row);
    // Search texts, domains and the book page of this window's docks into
    // the settings.
    void saveDockContents();
    // The docks' filters and the book page as after a reset of the settings.
    void resetDockContents();
    // What the window's destruction, a copy of another window and the
    // settings reset do with the docks.
    void disconnectDocks();
    void hideDocksOnDestruction();
    void copyDockVisibilityFrom(const MainWindow *source);
    // The history dock shows the current session and the definition lists
    // list its evaluator (the docks that exist).
    void pointDocksAtSession();
    // One splitter restyle after any number of dock changes in one pass.
    void scheduleDockRestyle();

    DockManager dockManager{this};
    QList<QDockWidget *> &docks = dockManager.docks;
    QDockWidget *&formulaBookDock = dockManager.rows[int(DockRow::Book)];
    QDockWidget *&constantsDock = dockManager.rows[int(DockRow::Constants)];
    QDockWidget *&functionsDock = dockManager.rows[int(DockRow::Functions)];
    QDockWidget *&historyDock = dockManager.rows[int(DockRow::History)];
    QDockWidget *&variablesDock = dockManager.rows[int(DockRow::Variables)];
    QDockWidget *&userFunctionsDock = dockManager.rows[int(DockRow::UserFunctions)];
    QDockWidget *&userUnitsDock = dockManager.rows[int(DockRow::UserUnits)];
    QDockWidget *&bitfieldDock = dockManager.rows[int(DockRow::Bitfield)];
    QJsonObject &savedDockColumnOrders = dockManager.savedDockColumnOrders;
    bool &dockStateRestored = dockManager.dockStateRestored;
    // The window state the dock layout restore leaves for after the geometry
    // has settled.
    QByteArray &pendingDockState = dockManager.pendingDockState;
    QSize &rememberedSize = dockManager.rememberedSize;
    // A correction of the restored window size is pending: no tab opens for
    // a launch and no deferred dock step runs until it is done.
    bool &sizeRestorePending = dockManager.sizeRestorePending;

    friend void restoreOpenDocks(MainWindow *window, const QStringList &names);
    friend QStringList dockNamesFromSettings(const MainWindow *window);
    friend void restoreDockColumnOrders(MainWindow *window, QDockWidget *dock);
    friend QAbstractItemView *itemViewUnderCursor(MainWindow *window, QWidget *start);

    // ---- dock appearance: the deferred refresh of the docks' look and the
    // restyle after dock visibility changes (mainwindow_docks.cpp) ----------
    // The flags live in dockManager.
public:
    // Requests the zero-delay appearance refresh of every dock (forced when
    // asked); any number of requests before it runs give one run. Nothing
    // while the window is being built.
    void scheduleAppearanceRefresh(bool force);
    // A refresh is queued and has not applied its splitter colours yet.
    bool &appearanceRefreshScheduled = dockManager.appearanceRefreshScheduled;
    // The queued refresh is to run with force.
    bool &appearanceRefreshForce = dockManager.appearanceRefreshForce;
    // A restyle after dock visibility changes is queued.
    bool &dockVisibilityRestyleScheduled = dockManager.dockVisibilityRestyleScheduled;

private slots:
    // A dock activated in its tab group gets its pending look.
    void applyPendingAppearanceOfDock(QDockWidget *dock);

private:
    // Branches of `event` and `eventFilter` (mainwindow_events.cpp): a
    // system palette, theme or style change refreshes docks in the system
    // look; themed header buttons paint their glyphs and follow the
    // pointer; themed dock tab bars show the pointing hand over a tab; a
    // themed search field's clear icon follows its focus. None but the
    // header button paint consumes the event.
    bool refreshDocksOnSystemChange(QEvent *e);
    bool paintDockHeaderButton(QObject *watched, QEvent *e);
    bool pointOverDockTabs(QObject *watched, QEvent *e);
    bool followDockTextInputFocus(QObject *watched, QEvent *e);

    // ---- the keypad and the window geometry (mainwindow_keypad.cpp) -------
    // The keypad, its container, mode and zoom live in keypadHolder; the
    // members `keypad`, `keypadMode`, `keypadZoom`, `keypadContainer` and
    // `keypadLayout` refer into it.
public:
    Keypad *currentKeypad() const { return keypad; }
    int currentKeypadMode() const { return keypadMode; }
    int currentKeypadZoom() const { return keypadZoom; }
    // Incremented by every geometry restore that was accepted.
    int geometryRestoreCount() const { return geometryRestoreGeneration; }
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
    // A saved window's keypad, zoom and geometry; the settings stay as they are.
    void restoreWindowKeypadLayout(bool visible, int mode);
    void restoreWindowKeypadZoom(int zoomPercent);
    void restoreWindowGeometry(const QByteArray &geometry);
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
    int geometryRestoreGeneration = 0;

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

    // ---- settings slots and the status bar (mainwindow_settings.cpp, --------
    // ---- mainwindow_statusbar.cpp) ------------------------------------------
public:
    // Makes this window's status choices (angle unit, result format,
    // precision) the global settings; signals what changed.
    void commitStatusChoices();
    // Shows this window's status choices in the actions of every window.
    void syncStatusChoiceActions();
    // Checks the angle, format and precision actions of this window.
    void checkStatusChoiceActions(char angle, char format, int precision);
    // Checks the precision action of the stored "MainPrecision".
    void checkPrecisionAction();
    // Captions and button texts from the status choices, then the fit.
    void refreshStatusIndicators();
    // Shows the indicators that fit the status bar's width.
    void fitStatusBar();
    // The translated name of the window's angle unit.
    QString angleUnitDisplayName() const;
    // A click or context-menu request on a status caption opens its menu;
    // true when the event was one and is consumed. For the window's event filter.
    bool handleStatusCaptionEvent(QObject *watched, QEvent *event);

public slots:
    void resetAllSettings();
    // Status choices: each writes "AngleMode", "MainType" or "MainPrecision"
    // and the window's copy, unless both hold the value already.
    void setAngleModeDegree();
    void setAngleModeRadian();
    void setAngleModeGradian();
    void setAngleModeTurn();
    void setAngleModeRevolution();
    void setResultFormatGeneral();
    void setResultFormatFixed();
    void setResultFormatScientific();
    void setResultFormatEngineering();
    void setResultFormatRational();
    void setResultFormatBinary();
    void setResultFormatOctal();
    void setResultFormatHexadecimal();
    void setResultFormatSexagesimal();
    void setResultFormat(char letter);
    void setResultPrecision2Digits();
    void setResultPrecision3Digits();
    void setResultPrecision8Digits();
    void setResultPrecision15Digits();
    void setResultPrecision50Digits();
    void setResultPrecisionAutomatic();
    void setResultPrecision(int precision);
    // Asks for 0 to 50 fractional digits.
    void setResultPrecisionCustom();
    // Complex numbers: the form of complex results and the imaginary unit.
    void setResultFormatCartesian();
    void setResultFormatPolar();
    void setResultFormatTrigonometric();
    void setResultFormatCis();
    void setResultFormatPolarAngle();
    void setImaginaryUnitI();
    void setImaginaryUnitJ();
    // Choices carried in an action's data.
    void setResultRoundingMode(QAction *action);
    void setUnitNegativeExponentStyle(QAction *action);
    void setDigitGrouping(QAction *action);
    void setUpDownArrowBehavior(QAction *action);
    void setSubsequentLaunchAction(QAction *action);
    void setRadixCharacter(char radix);
    void setRadixCharacterAutomatic();
    void setRadixCharacterBoth();
    void setRadixCharacterComma();
    void setRadixCharacterDot();
    void setDigitGroupingIntegerPartOnlyEnabled(bool enabled);
    void setSimplifyResultExpressionsEnabled(bool enabled);
    void setHoverHighlightResultsEnabled(bool enabled);
    void setSyntaxHighlightingEnabled(bool enabled);
    // Switches that only store their field, or reach this window's editor.
    void setAutoAnsEnabled(bool enabled);
    void setAutoCompletionBuiltInFunctionsEnabled(bool enabled);
    void setAutoCompletionBuiltInVariablesEnabled(bool enabled);
    void setAutoCompletionLongFormUnitsEnabled(bool enabled);
    void setAutoCompletionUserFunctionsEnabled(bool enabled);
    void setAutoCompletionUserVariablesEnabled(bool enabled);
    void setAutoResultToClipboardEnabled(bool enabled);
    void setLeaveLastExpressionEnabled(bool enabled);
    void setWindowPositionSaveEnabled(bool enabled);
    void setAutoCalcEnabled(bool enabled);
    void setAutoCompletionEnabled(bool enabled);
    // Switches kept in step across every window.
    void setAutoCompletionAcceptWithEnterEnabled(bool enabled);
    void setAutomaticInputAdjustmentsEnabled(bool enabled);
    void setCursorBlinkingEnabled(bool enabled);
    void setEscapeClearsEditorEnabled(bool enabled);
    void setInputDigitGroupingEnabled(bool enabled);
    void setRemoveTrailingZeroesEnabled(bool enabled);
    void setSkipClearSessionConfirmationEnabled(bool enabled);
    // Saved to the settings file at once.
    void setOpenPrivateTabOnStartupEnabled(bool enabled);
    // The window itself.
    void setAlwaysOnTopEnabled(bool enabled);
    void setFullScreenEnabled(bool enabled);
    void setMenuBarVisible(bool visible);
    void setHistorySizeLimit();
    void decreaseOpacity();
    void increaseOpacity();
    // The status bar and the menus its indicators open.
    void setStatusBarVisible(bool visible);
    void showAngleModeContextMenu(const QPoint &pos);
    void showResultFormatContextMenu(const QPoint &pos);
    void showPrecisionContextMenu(const QPoint &pos);

private:
    void createStatusBar();
    // The precision menu, built afresh for each opening; the caller owns it.
    QMenu *createPrecisionMenu();
    // The angle unit through the rule of the status choices: nothing when
    // "AngleMode" and the window's copy both hold it.
    void setAngleMode(char letter);
    void setComplexForm(char letter);
    void setImaginaryUnit(char letter);
    // Sets or clears the stays-on-top hint, keeping position and visibility.
    void applyStaysOnTopHint(bool onTop);
    // Saves the settings file now; a failure is told in the state label.
    bool saveSettingsNow();

    QWidget *angleIndicator = nullptr;
    QLabel *angleCaption = nullptr;
    QPushButton *angleButton = nullptr;
    QWidget *formatIndicator = nullptr;
    QLabel *formatCaption = nullptr;
    QPushButton *formatButton = nullptr;
    QWidget *precisionIndicator = nullptr;
    QLabel *precisionCaption = nullptr;
    QPushButton *precisionButton = nullptr;
    QLabel *formatSeparator = nullptr;
    QLabel *precisionSeparator = nullptr;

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

    // ---- window appearance, the appearance settings and their presets
    // (mainwindow_appearance.cpp) ------------------------------------------
public:
    // The style presets of the Appearance menu.
    // Any other value counts as Hybrid: the underlying type holds every int.
    enum AppearancePreset : int { Classic = 0, Modern = 1, Hybrid = 2 };
    Q_ENUM(AppearancePreset)

    // The whole window in the theme again: background, menus, central area,
    // keypad, status bar and docks, then one deferred appearance pass.
    void refreshWindowAppearance();
    // Every popup of the window in the look of "ToolTipAppearance".
    void applyToolTipAppearance();
    // Checks the preset action that the six appearance settings form.
    void updateAppearancePresetActions();
    // Brings the window in line with "EditorDisplayStyle".
    void applyEditorDisplayStyle();
    // Checked states of the colour-scheme actions and the theme action.
    void updateCustomThemeAction();
    // Stores the display font and sets it on the panes of every window.
    void applyDisplayFont(const QFont &font);
    // The deferred refreshes after a system palette, theme or style change
    // (for the window's event handler): each posts one refresh per burst;
    // true when the event asked for one.
    bool scheduleStatusBarRefresh(const QEvent *event);
    bool scheduleToolTipRefresh(const QEvent *event);
    QWidget *keypadContainerWidget() const { return keypadContainer; }

public slots:
    // Applies the preset's six choices; any value but Classic and Modern is Hybrid.
    void setAppearancePreset(MainWindow::AppearancePreset preset);
    // The colour mode of the action's data (0 to 2; other values are ignored).
    void setSystemColorMode(QAction *action);
    // The area choices of the action's data, stored and applied to every window.
    void setMenuAppearance(QAction *action);
    void setDockAppearance(QAction *action);
    void setStatusBarAppearance(QAction *action);
    void setToolTipAppearance(QAction *action);
    void setKeypadAppearance(QAction *action);
    void setEditorDisplayStyle(QAction *action);
    // The keypad and its actions in line with "KeypadAppearance".
    void applyKeypadAppearance();
    // The active display's font one point smaller or larger (8 to 96), then
    // stored and set in every window.
    void decreaseDisplayFontPointSize();
    void increaseDisplayFontPointSize();

private:
    // The keypad's palette and colours from the theme.
    void applyKeypadThemeColors();
    // The appearance rows of the fixed connections, and the display zoom rows
    // of the Settings menu.
    void connectAppearanceSignals();
    void connectDisplayZoomActions();
    // The docks' part of the whole-window refresh.
    void refreshDockAppearance();
    // The theme again once a restored layout has rebuilt the panes.
    void applyRestoredLayoutAppearance();
    // Branches of the window's event handler: the deferred refreshes after
    // a system change; they never consume the event.
    bool refreshStatusBarAfterSystemChange(QEvent *e);
    bool refreshToolTipsAfterSystemChange(QEvent *e);

    // ---- the theme dialog (mainwindow_appearance.cpp) ----------------------
public slots:
    // Runs the theme dialog; OK stores its choice and tells every window
    // (colorSchemeChanged), Cancel stores nothing.
    void showCustomThemeDialog();

private:
    // ---- action wiring (mainwindow_wiring.cpp) -----------------------------
    // The connection tables and their walker reach the window's slots.
    friend struct ActionWiring;

public slots:
    // Hands a manual version check to the window's version check.
    void checkForUpdates();

    // ---- layouts: saved windows, panes and tabs; session import and export
    // (mainwindow_layout.cpp; showRestoredWindow in mainwindow.cpp) ----------
public:
    // The formats a session is exported in.
    enum class ExportKind { Html, Json, PlainText };
    // Imports the session file at path after its checks; a refusal is told
    // in a message box. True when the session was added.
    bool importSessionFile(const QString &path);
    // Takes over an imported session under a name unique across the open
    // windows and the sessions folder, shows it and writes its file.
    void addImportedSession(Session *imported);
    // Writes the current session to path in the format; a failure is told
    // and leaves the file as it was. True when written.
    bool exportSessionTo(ExportKind kind, const QString &path);

public slots:
    // Shows a window of a restored layout: after two turns of the event loop
    // the geometry (when not empty), then the window once it is restored.
    void showRestoredWindow(const QByteArray &geometry);
    void showSessionImportDialog();
    void exportHtml();
    void exportJson();
    void exportPlainText();
    void openSessionsFolder();

private:
    // What one layout restore builds with: the reusable pane, the font
    // sources and the panes built first and for the active session.
    struct LayoutBuild;
    QWidget *buildPaneFromLayout(LayoutBuild &build, const QJsonObject &node);
    QWidget *buildSplitterTree(LayoutBuild &build, const QJsonObject &node);
    // Deletes every child of the central splitter but keep, and empties the
    // pane tables.
    void clearCentralSplitter(QWidget *keep);
    // The windows of the document other than the one restored here, each
    // built restoring from its own one-window document; once per process.
    void openFurtherLayoutWindows(const LayoutDocument &layout);
    // The pane tree under node as the layout writer records it.
    LayoutPaneNode paneTreeNode(QWidget *node, bool editorsCaptured) const;
    // The save dialog of an export, then the export.
    void runExportDialog(ExportKind kind);

    // ---- the interface language and the display font (mainwindow_language.cpp)
public:
    // A translator loaded with the catalogue for the language code ("C":
    // the system's language), owned by the caller; never null, empty when
    // none was found.
    static QTranslator *createTranslator(const QString &code);

public slots:
    // Lets the user choose the interface language from the catalogues.
    void showLanguageChooserDialog();
    // Right to left for the languages that write so, else left to right.
    void setWidgetsDirection();
    // Lets the user choose the font of the editors and result displays.
    void showFontDialog();

private:
    // The catalogue this window installed last, and Qt's beside it.
    QTranslator *translator = nullptr;
    QTranslator *qtTranslator = nullptr;

    // ---- A1
    GlobalDefinitions *globalDefinitionsObject = nullptr;
    friend class GlobalDefinitions;
};


// The body of the deferred appearance refresh: every dock without the
// pending mark in the look of the settings, then the dock tab bars and the
// splitters; one more forced run when force was asked for meanwhile.
void runScheduledAppearanceRefresh(MainWindow *window);
// The tab bars and splitters restyled after dock visibility changes.
void restyleAfterDockVisibilityChange(MainWindow *window);

// The quit of the Quit command: the primary window persists every window,
// asking over the window the user works in about what could not be saved,
// then the application quits.
void quitAskingAboutUnsavedFiles();
// A session as the JSON export writes it (indented).
QByteArray sessionJsonExport(Session &session);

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
// Shows exactly the listed docks of the window (dock object names), hides
// the others, and brings the View actions in line.
void restoreOpenDocks(MainWindow *window, const QStringList &names);
// The dock object names whose open flag the settings hold, in table order.
QStringList dockNamesFromSettings(const MainWindow *window);
// The stored column order applied to the dock's tree.
void restoreDockColumnOrders(MainWindow *window, QDockWidget *dock);
// The non-empty item view of the window's docks at start or under the
// pointer, for the focus on a press in a dock; null when none.
QAbstractItemView *itemViewUnderCursor(MainWindow *window, QWidget *start);
