// The calculator's top-level window.
//
// A MainWindow owns its sessions, its panes (an editor and a result display
// each), its state label and, as they are added, its docks, keypad, status
// bar, menus and actions. Any number of windows may be open; each holds its
// own table of sessions. The implementation is split by concern into the
// files of this folder:
//   mainwindow.cpp              construction, destruction, showing,
//                               further windows and closing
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
//   mainwindow_keypad.cpp       what a keypad press does to the editor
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
//   calculationflow.h           the calculation flow, history edits,
//                               AutoAns, bulk evaluation and the history
//                               and editor commands
//   tabs/sessionpanes.h         the pane tree, switching between panes and
//                               sessions, the session tabs, the active-pane
//                               marker and the window title; splitting and
//                               closing panes; the session tab commands (new,
//                               open, close, reopen, delete, rename, clone,
//                               privacy, the tab context menu), closed tabs
//                               and tab moves; the deferred save; the panes'
//                               side of the layout document
//   globaldefinitions.h         the registry of global names every window
//                               session honours
//   layoutdocument.h            the session layout document, read and written
//                               without a widget
//   keys/actionregistry.h       the actions, groups and menus by id
//   tabs/panetree.h             the pane registries and their lookups
//   docks/dockmanager.h         the docks from the dock table: showing and
//                               hiding, their layout saved and restored,
//                               their sizing and look
//   shell/windowhelp.h          the manual window, the version check,
//                               About, diagnostics and the web pages
//   keypad/keypadpanel.h        the keypad under the panes: building and
//                               removing it, its mode, zoom and menu, the
//                               custom keypad, a saved window's keypad
//   windowpersistence.h         the deferred save timer, the scroll memory
//                               and the start-up read threads
//   unsavedfiles.h              the files that could not be saved (one record
//                               for the process) and their retry timer
//   quitdecision.h              the quit's question about unsaved files
//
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
class CalculationFlow;
class Constants;
class Editor;
class Evaluator;
class FunctionRepo;
class Keypad;
class KeypadPanel;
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
class SessionPanes;
class Settings;
class WindowPersistence;
class WindowSettings;
class WindowAppearance;
class WindowLayouts;
class GlobalDefinitions;
class WindowHelp;
struct LayoutRestoreResult;
struct UnreadableSessionFile;
struct LayoutWindow;
struct LayoutDocument;
struct LayoutPaneNode;
namespace UserDefinitions {
struct RunCounts;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds a window; `restoring` for the first window at start-up and for
    // windows of a restored layout (they stay hidden until restored).
    // layoutDocument: the layout a restoring window is built from, when not
    // the one the settings hold (a further window of a layout; an empty
    // text restores none).
    explicit MainWindow(bool restoring, std::optional<QString> layoutDocument = std::nullopt);
    ~MainWindow() override;

    // --- what other parts of the program and the tests read -------------
    // The floating state label over the active editor. It is made with the
    // window's first pane, so it is null earlier in construction.
    StateLabel *stateLabel() const { return stateLabelObject; }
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
    // The calculation flow: typed lines, history edits, the history and
    // editor commands.
    CalculationFlow *calculation() const { return calculationFlow; }
    // The sessions and panes: the tab commands, closed tabs and tab moves.
    SessionPanes *panes() const { return sessionPanes; }
    // The deferred save timer, the scroll memory and the start-up reads.
    WindowPersistence *persistence() const { return persistenceObject; }
    QAction *action(const QString &id) const { return actions.value(id); }

    // --- showing (start-up) ----------------------------------------------
    // Shows the window now, or once its session restore has been applied.
    void showWhenReady();
    void setVisible(bool visible) override;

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
    // Undo, Redo, Cut, Copy and Paste of every window follow the command
    // target window's current editor and copy source.
    void syncEditActions();
    // The keypad's disable entry names the state while checked.
    void updateKeypadDisabledText();

signals:
    void historyChanged();
    void variablesChanged();
    void functionsChanged();
    void unitsChanged();

public slots:
    // Runs the Keyboard Shortcuts dialog; what it applies reaches every window.
    void showKeyBindingsDialog();
    // Gives the menus and actions their texts in the current language.
    void retranslateText();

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
    void createFixedConnections();
    void connectPaneSignals(ResultDisplay *paneDisplay, Editor *paneEditor);
    // The first pane's activations (made first) and its other connections.
    void connectFirstPaneActivation();
    void connectFirstPaneSignals();

    // actions, menus and key bindings
    QAction *createKeyBindingAction(const QString &id);
    void retranslateMenus();
    void retranslateActions();
    // What a Keyboard Shortcuts dialog applied: stored, saved and put in
    // force in every window.
    void handleShortcutsApplied(const KeyBindings::Overrides &overrides);

    // ---- fields ---------------------------------------------------------
    QMap<QString, QAction *> actions;
    StateLabel *stateLabelObject = nullptr;
    WindowLifecycle lifecycleState;
    // The deferred save, the scroll memory and the start-up reads; a child
    // of the window.
    WindowPersistence *persistenceObject = nullptr;

    // actions, groups and menus by id; a child of the window
    ActionRegistry *actionsAndMenus = nullptr;

    // ---- further windows, forwarded launches and closing ------------------
public:
    // Opens a further window beside this one, shown and activated when
    // activate; null when this window has persisted its state.
    MainWindow *createNewWindow(bool activate);
    // Makes this window's interface match source (nothing for null).
    void copyUiStateFrom(const MainWindow *source);

public slots:
    void showNewSessionWindow();

private:
    // Creates the native window before the widgets are built, where every
    // screen has the same scale (the primary window only).
    void createNativeWindowEarly();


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

    // ---- the keypad under the panes (keypad/keypadpanel.h) -----------------
public:
    KeypadPanel *keypadPanel() const { return keypadPanelObject; }

private:
    KeypadPanel *keypadPanelObject = nullptr;

    // ---- help: the manual, the version check, About and diagnostics
    // (shell/windowhelp.h) ------------------------------------------------------
public:
    WindowHelp *help() const { return helpObject; }

private:
    WindowHelp *helpObject = nullptr;

    // The wiring tables of the panes (mainwindow_panewiring.cpp).

    // ---- the reset of every preference (mainwindow_settings.cpp) ----------
public slots:
    void resetAllSettings();

private:
    // One window brought back to the defaults after the settings were reset.
    void resetToSettings();

    // The settings side of the window; it reaches the window's settings
    // state until that state is its own.
    WindowSettings *windowSettingsObject = nullptr;

    // ---- window appearance: the branches of the window's event handler that
    // hand a system change to the appearance side ----------------------------
private:
    // The deferred refreshes after a system change; they never consume the
    // event (nothing while the appearance side does not exist yet).
    bool refreshStatusBarAfterSystemChange(QEvent *e);
    bool refreshToolTipsAfterSystemChange(QEvent *e);

private:
    // ---- action wiring (mainwindow_wiring.cpp) -----------------------------
    // The connection tables and their walker reach the window's slots.

    // ---- a window of a restored layout (mainwindow.cpp) ----------------------
public slots:
    // Shows a window of a restored layout: after two turns of the event loop
    // the geometry (when not empty), then the window once it is restored.
    void showRestoredWindow(const QByteArray &geometry);

private:
    WindowAppearance *appearanceObject = nullptr;
    WindowLayouts *layoutsObject = nullptr;

    // ---- package C
    // ---- package D
    // ---- A1
    GlobalDefinitions *globalDefinitionsObject = nullptr;
    // ---- package B
    CalculationFlow *calculationFlow = nullptr;
    SessionPanes *sessionPanes = nullptr;
};


// Where a window of the given size, opened from a window whose frame is
// sourceFrame, goes: 32 pixels right of and below that frame, or centred in
// area when it would leave a non-empty area there.
QPoint newWindowPosition(const QRect &sourceFrame, const QSize &size, const QRect &area);
