// The sessions of one main window and the panes that show them: the session
// table and the current session, evaluator, display and editor; the pane
// tree's creation, the active pane and the session switch, the tabs, title
// and active-pane marker, splitting and closing panes. The tab commands and
// the closed tabs are the window's SessionTabCommands, the moves of tabs
// between panes and windows its SessionMoves, the panes' side of the layout
// document its PaneLayout; they act through this interface. The panes work
// with three small siblings: the window's CopySource, which they point at
// the active pane's editor; its HistoryScroll, the scroll of the history
// views and the sessions' scroll memory; and its SessionSaving, the deferred
// save of the current session and the save of a closing pane's sessions.
//
// Invariants: a SessionPanes is a child of its window and lives as long as
// it; it is made first (it holds the window's first session) and is handed
// its siblings once the window has made them. The current session is null
// only during a layout restore and after the window's destruction began;
// otherwise it is an entry of the session table, and the current evaluator is
// its evaluator. The current display and editor belong to the active pane.
// Errors: a session that could not be written stays loaded to be written
// again; nothing throws. GUI thread only.
#pragma once

#include "tabs/panetree.h"
#include "sessionfiles.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>

class CalculationFlow;
class CopySource;
class DockManager;
class Editor;
class Evaluator;
class GlobalDefinitions;
class HistoryScroll;
class MainWindow;
class QPoint;
class QSplitter;
class QVBoxLayout;
class ResultDisplay;
class Session;
class SessionMoves;
class SessionSaving;
class SessionTabBar;
class SessionTabCommands;
class StateLabel;
class QWidget;
class WindowAppearance;
class WindowLayouts;
class WindowLifecycle;
class WindowPersistence;
class WindowSettings;

class SessionPanes : public QObject
{
    Q_OBJECT

public:
    // Holds the window's first session, named "Untitled-N" with the first
    // free number, as the current one (without its evaluator yet).
    explicit SessionPanes(MainWindow *window);


    // Hands over the window's collaborators the panes work with, made after
    // the panes; once, where the window has made them all; none may be null.
    void connectSiblings(WindowPersistence *persistence, DockManager *docks,
                         GlobalDefinitions *definitions, CalculationFlow *calculation,
                         WindowAppearance *appearance, WindowLayouts *layouts,
                         StateLabel *stateLabel, SessionTabCommands *tabCommands,
                         SessionMoves *moves, WindowLifecycle *lifecycle, CopySource *copySource,
                         HistoryScroll *historyScroll, SessionSaving *saving);

    // The window's settings owner, made after the panes: they read the
    // settings record through it from here on; once, where the window makes
    // it, before the central area; not null.
    void connectSettingsOwner(const WindowSettings *owner);

    // --- the current session and pane, and the registries -------------------
    Session *currentSession() const { return session; }
    Evaluator *currentEvaluator() const { return evaluator; }
    Editor *currentEditor() const { return editor; }
    ResultDisplay *currentDisplay() const { return display; }
    const SessionTable &sessionTable() const { return sessions; }
    // The displays of every pane, in tree order.
    QList<ResultDisplay *> displays() const { return paneTree.displays(); }
    // The pane registries, read-only: lookups, the sizes of its registries,
    // the tab bars, the root splitter and the central host.
    const PaneTree &tree() const { return paneTree; }

    // The session joins the window's table under its name (a loaded, read
    // or imported session; the caller shows it and refreshes).
    void adoptSession(Session *added);
    // The restored session takes the place of the current one, which is
    // deleted, and becomes current.
    void replaceCurrentSession(Session *restored);
    // The current session's evaluator taken anew (the session loaded first
    // when its file is deferred), with its built-in variables.
    void rebindCurrentEvaluator();
    // Every session leaves the panes and the table and is deleted (the
    // window's destruction).
    void releaseSessions();
    // The window got the activation back: the session of the active display
    // becomes current again; when it is current already, only its evaluator
    // is put back in force.
    void restoreCurrentSessionOnActivation();
    // The first session of a window opened beside others: named anew over
    // the other windows' sessions, empty editor, no scroll memory.
    void prepareFirstSessionOfNewWindow();


    // --- the session table ----------------------------------------------------
    // The lowest-numbered empty untitled session no pane lists, else a new
    // untitled one named over every open window and the session files;
    // made current when activate.
    Session *createNewSession(bool activate);
    // The text of the pane's editor becomes the draft of the session the
    // pane shows.
    void capturePaneDraft(ResultDisplay *paneDisplay);
    // The pane lists the names as its tabs, or shows the session `name`, in
    // its registry only; the caller updates the chrome.
    void listPaneTabs(ResultDisplay *paneDisplay, const QStringList &names);
    void setPaneShown(ResultDisplay *paneDisplay, const QString &name);
    // The current session leaves the window's table and stops being current
    // (its deletion); the caller makes another one current.
    void dropCurrentSession();
    // When the window's table holds target under old, it holds it under its
    // new name instead: the scroll memory, the panes and their tabs follow.
    void renameSessionInTables(Session *target, const QString &old);
    // The window's sessions are deleted and only holds, listed, shown and
    // current in the first pane (a window torn off for it).
    void holdOnly(Session *only);
    // The session `name` moved to another window leaves the pane; once no
    // pane lists it the window forgets and deletes it.
    void releaseMovedSession(ResultDisplay *paneDisplay, const QString &name);

    // --- for the layout restore (PaneLayout) ----------------------------------
    // Installs fresh as the window's sessions with no current session, pane
    // or copy source (the restore builds the panes anew); answers the table
    // the window had before.
    SessionTable installSessions(const SessionTable &fresh);
    // The pane joins the registries with its tab bar; the registries empty.
    void registerPane(ResultDisplay *paneDisplay, SessionTabBar *bar);
    void clearPaneRegistries();
    // The restored session becomes current; the one current before belongs
    // to the replaced table and is not left.
    void activateRestoredSession(Session *active);

    // --- the central area and the panes -------------------------------------
    // The window's central host, its root splitter and the first pane, which
    // shows the window's first session; the state label over its editor.
    void createCentralWidget();
    // A further pane (a split, a drop, a layout restore): the pane's widget
    // as createEditorDisplayPane makes it, then paneCreated, so that the
    // window connects its signals.
    QWidget *createWiredPane(ResultDisplay *paneDisplay, Editor *paneEditor);
    // A display and an editor for a new pane, looking like the given pane's.
    std::pair<ResultDisplay *, Editor *> createPaneWidgets(ResultDisplay *likeDisplay, Editor *likeEditor);
    QStringList paneSessionNames(ResultDisplay *paneDisplay) const;
    // The session a display shows.
    QString displayedSessionName(ResultDisplay *paneDisplay) const;

    // --- the active pane and the session switch -----------------------------
    void activateSession(Session *target);
    // Makes the pane active; without force, a pane does not take over while
    // the keyboard works in a dock or focus cycling runs.
    void setActivePane(ResultDisplay *paneDisplay, Editor *paneEditor, bool force);
    void focusEditorAfterSwitch();
    void captureEditorText();
    // Shows the window's session `name` in the pane of the display.
    void showSessionByName(ResultDisplay *paneDisplay, const QString &name);
    // A new pane lists the session as its only tab and shows it.
    void showInNewPane(ResultDisplay *paneDisplay, Editor *paneEditorWidget, Session *shown);
    // Shows the session in a pane that stays in the background.
    void showSessionInBackgroundPane(ResultDisplay *paneDisplay, Editor *paneEditor, Session *target);
    void finishSessionRestore(bool applied);

    // --- tabs, title and the active-pane marker -----------------------------
    void updatePaneChrome();
    void updateSessionTabs();
    void updateActivePaneMarker();

    // --- splits, closing panes and the pane registries ----------------------
    // Splits the active pane; the new pane goes after it (right, below) or
    // before it, shows a fresh untitled session and becomes active.
    void splitActivePane(Qt::Orientation orientation, bool after);
    // Takes the session out of the pane's tabs because its tab moves
    // elsewhere; the emptied pane is removed (removeEmptyPane, unless it is
    // the window's only pane) or gets an untitled session. The session stays
    // loaded; the caller refreshes.
    void removeSessionFromPane(ResultDisplay *paneDisplay, const QString &name, bool removeEmptyPane);
    // The session leaves the window's table and scroll memory.
    void forgetSession(const QString &name);
    // The pane leaves the registries; its widgets stop pointing at sessions.
    void unregisterPane(ResultDisplay *paneDisplay);
    // The pane becomes the active one in place of a pane that goes away.
    void takeOverActivePane(ResultDisplay *paneDisplay, Editor *paneEditorWidget);

signals:
    // A pane other than the window's first was built (createWiredPane): the
    // window connects its signals. Emitted right after the pane's widget is
    // made, before it joins the tree.
    void paneCreated(ResultDisplay *display, Editor *editor);
    // A session became current: the views of its variables, functions and
    // units follow (now and once more after the event that switched).
    void variablesChanged();
    void functionsChanged();
    void unitsChanged();

public slots:
    // The next and the previous tab, then pane; no wrap-around.
    void activateNextChild();
    void activatePreviousChild();
    // Closes the active pane: its regular sessions are saved (empty untitled
    // ones lose their files), its private ones dropped; the only pane gets a
    // fresh untitled session instead.
    void closeCurrentPane();

private:
    // The pane's widget around the display and the editor: the tab row over
    // the content, its callbacks and the pane's registration.
    QWidget *createEditorDisplayPane(ResultDisplay *paneDisplay, Editor *paneEditor);
    void updateWindowTitle();
    // Removes a pane whose sessions have gone elsewhere (never the last one).
    void removePane(ResultDisplay *paneDisplay);
    // Leaves the active pane's session: pending save, draft and scroll.
    void leaveCurrentSession();
    // A tab selection in a pane.
    void selectPaneTab(ResultDisplay *paneDisplay, Editor *paneEditor, const QString &name);
    // The accent of the marked bar.
    void updateAccentColors();

    MainWindow *window;
    // the siblings, null until connectSiblings
    WindowPersistence *persistence = nullptr;
    DockManager *docks = nullptr;
    GlobalDefinitions *definitions = nullptr;
    CalculationFlow *calculation = nullptr;
    WindowAppearance *appearance = nullptr;
    WindowLayouts *layouts = nullptr;
    StateLabel *stateLabel = nullptr;
    SessionTabCommands *tabCommands = nullptr;
    SessionMoves *moves = nullptr;
    WindowLifecycle *lifecycle = nullptr;
    CopySource *copySource = nullptr;
    HistoryScroll *historyScroll = nullptr;
    SessionSaving *saving = nullptr;
    const WindowSettings *settingsOwner = nullptr;
    SessionTable sessions;
    Session *session = nullptr;
    Evaluator *evaluator = nullptr;
    ResultDisplay *display = nullptr;
    Editor *editor = nullptr;
    // the pane registries: display → shown session name, display → tab
    // names in order, display → tab bar and back; and the central area's
    // root splitter
    PaneTree paneTree;
};
