// The sessions of one main window and the panes that show them: the session
// tab commands (new, open, close, reopen and delete; rename, clone and
// privacy; the tab context menu), the tabs closed for Reopen, every command
// that moves a session between tabs, panes and windows by drag and drop or
// by tearing a tab off into a new window, the deferred save of the current
// session, the panes' side of the layout document (what the panes record,
// and their rebuild from a restored layout), and the panes themselves: the
// pane tree's creation, the active pane and the session switch, the tabs,
// title and active-pane marker, splitting and closing panes.
//
// Every command acts on the window's current session and its active pane.
// Sessions are written only through the checked atomic writer; a file is
// removed only after the deferred save is cancelled and every write on its
// way has ended, so no save can bring it back. A name counts as taken when
// any open window holds a session of that name or its file exists (ignoring
// case); no session is registered under a name whose file was not written.
// A move never replaces a session of the same name that another window holds.
//
// Invariants: a SessionPanes is a child of its window and lives as long as
// it. The current session is null only during a layout restore and after the
// window's destruction began; otherwise it is an entry of the session table,
// and the current evaluator is its evaluator. The current display and editor
// belong to the active pane. The closed tabs are regular sessions only,
// newest last. Errors: a file that could not be read, written or removed is
// told in a message box and changes nothing; refused moves answer false or
// null; nothing throws. GUI thread only.
#pragma once

#include "panetree.h"
#include "sessionfiles.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>

class Editor;
class Evaluator;
class MainWindow;
class QPoint;
class QSplitter;
class QVBoxLayout;
class ResultDisplay;
class Session;
class SessionTabBar;
class QWidget;
struct LayoutDocument;
struct LayoutPaneNode;
struct LayoutWindow;

class SessionPanes : public QObject
{
    Q_OBJECT

public:
    // A tab closed in this window, kept so that Reopen Closed Tab can bring
    // it back where it was.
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

    // Holds the window's first session, named "Untitled-N" with the first
    // free number, as the current one (without its evaluator yet).
    explicit SessionPanes(MainWindow *window);

    // --- the current session and pane, and the registries -------------------
    Session *currentSession() const { return session; }
    Evaluator *currentEvaluator() const { return evaluator; }
    Editor *currentEditor() const { return editor; }
    ResultDisplay *currentDisplay() const { return display; }
    const SessionTable &sessionTable() const { return sessions; }
    // The displays of every pane, in tree order.
    QList<ResultDisplay *> displays() const { return paneTree.displays(); }
    // The editors of all panes, in pane order.
    QList<Editor *> editors() const;
    SessionTabBar *tabBar(ResultDisplay *paneDisplay) const { return paneTree.tabBar(paneDisplay); }
    ResultDisplay *displayForTabBar(SessionTabBar *bar) const { return paneTree.displayForTabBar(bar); }
    // Some pane of this window lists the session (ignoring case).
    bool isSessionShown(const QString &name) const { return paneTree.isSessionShown(name); }
    // The pane registries, read-only: lookups and the sizes of its registries.
    const PaneTree &tree() const { return paneTree; }
    // The root splitter of the pane tree and the layout of the central host
    // (the keypad goes under the panes there).
    QSplitter *rootSplitter() const { return paneTree.splitter(); }
    QVBoxLayout *centralLayout() const { return paneTree.centralLayout(); }
    QWidget *centralHost() const { return paneTree.centralHost(); }
    // The widget Copy copies from: the editor or display that last offered
    // a selection, else the active editor.
    QWidget *copySource() const { return copySourceWidget; }
    void setCopySource(QWidget *source) { copySourceWidget = source; }

    // The session joins the window's table under its name (a loaded, read
    // or imported session; the caller shows it and refreshes).
    void adoptSession(Session *added);
    // The pane lists the names as its tabs, in this order; the tabs, title
    // and marker follow.
    void setPaneTabs(ResultDisplay *paneDisplay, const QStringList &names);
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

    // A start-up restore of the primary window opens a private tab once it
    // is done.
    bool opensPrivateTabAfterRestore() const { return openPrivateTabAfterRestore; }
    void setOpensPrivateTabAfterRestore(bool on) { openPrivateTabAfterRestore = on; }

    const QList<ClosedSessionTab> &closedTabs() const { return closedSessionTabs; }

    // --- the history view's scroll -------------------------------------------
    // Puts the active display's scroll bar at value (clamped), now and once
    // more on the next turn of the event loop, when the range may have
    // changed.
    void restoreDisplayScroll(int value);
    // restoreDisplayScroll for the display of any pane.
    void restorePaneScroll(ResultDisplay *paneDisplay, int value);
    // The history view's position when its editor began recalling earlier
    // expressions, put back when the recall returns to the draft.
    void rememberRecallScroll(ResultDisplay *paneDisplay);
    void restoreRecallScroll(ResultDisplay *paneDisplay);

    // --- sessions and tabs ------------------------------------------------
    // The lowest-numbered empty untitled session no pane lists, else a new
    // untitled one named over every open window and the session files;
    // made current when activate.
    Session *createNewSession(bool activate);
    // Opens a new untitled session in a tab of the active pane and makes it
    // current; nothing while the restored size is corrected or once the
    // window has persisted its state.
    void openNewSessionTab();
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
    // The close and reopen actions and the privacy texts of every window
    // follow the command target window.
    void syncPrivacyAction();
    // The context menu of the tab `name` of the pane at globalPos.
    void showSessionTabContextMenu(ResultDisplay *paneDisplay, Editor *paneEditorWidget, const QString &name,
                                   const QPoint &globalPos);

    // The text of the pane's editor becomes the draft of the session the
    // pane shows.
    void capturePaneDraft(ResultDisplay *paneDisplay);

    // --- moves --------------------------------------------------------------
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

    // --- the deferred save --------------------------------------------------
    // A save of the current session is due (nothing for a private one); the
    // window's persistence folds a burst of requests into one write.
    void startDeferredSave();
    // The session of this window whose file is path, or null.
    Session *sessionSavedTo(const QString &path) const;

    // --- the layout document's pane side ------------------------------------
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
    // The scroll position of every pane goes to the scroll memory of the
    // session it shows.
    void captureScrollState();
    // Every pane's history view back where the scroll memory of its session
    // holds it.
    void restoreScrollPositions();

    // --- the central area and the panes -------------------------------------
    // The window's central host, its root splitter and the first pane, which
    // shows the window's first session; the state label over its editor.
    void createCentralWidget();
    QWidget *createEditorDisplayPane(ResultDisplay *paneDisplay, Editor *paneEditor);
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
    // Drops the pending return of the focus after a window activation.
    void clearFocusNavigation();
    // Shows the window's session `name` in the pane of the display.
    void showSessionByName(ResultDisplay *paneDisplay, const QString &name);
    // A new pane lists the session as its only tab and shows it.
    void showInNewPane(ResultDisplay *paneDisplay, Editor *paneEditorWidget, Session *shown);
    // Shows the session in a pane that stays in the background.
    void showSessionInBackgroundPane(ResultDisplay *paneDisplay, Editor *paneEditor, Session *target);
    void finishSessionRestore(bool applied);
    // The scroll memory of a session taken from its display.
    void rememberScroll(const QString &name, ResultDisplay *paneDisplay);

    // --- tabs, title and the active-pane marker -----------------------------
    void updatePaneChrome();
    void updateSessionTabs();
    void updateWindowTitle();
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
    // Removes a pane whose sessions have gone elsewhere (never the last one).
    void removePane(ResultDisplay *paneDisplay);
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
    // The deferred save has scheduled the write of the named session's file.
    void sessionSaveScheduled(const QString &sessionName);

public slots:
    // Copies the selection of the copy source.
    void copy();
    // A pane's editor or display offers (or no longer offers) a selection
    // to copy; one that offers becomes the copy source.
    void handleCopyAvailable(QWidget *source, bool available);
    // Writes the current session when a deferred save is due (the
    // persistence's timer ran out, or a caller needs the file now).
    void flushDeferredSave();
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
    // Asks for a new name of the current session; the new file is written
    // before the old one goes, and every window follows the name.
    void showRenameSessionDialog();
    // Asks for a name and opens a copy of the current session under it.
    void showDuplicateSessionDialog();
    // Make Private (asks first; the file goes) or Keep (a new "Untitled-N"
    // file) for the current session.
    void convertSessionPrivacy();
    // The next and the previous tab, then pane; no wrap-around.
    void activateNextChild();
    void activatePreviousChild();
    void splitActivePaneLeft();
    void splitActivePaneRight();
    void splitActivePaneUp();
    void splitActivePaneDown();
    // Closes the active pane: its regular sessions are saved (empty untitled
    // ones lose their files), its private ones dropped; the only pane gets a
    // fresh untitled session instead.
    void closeCurrentPane();

private:
    // Leaves the active pane's session: pending save, draft and scroll.
    void leaveCurrentSession();
    // A tab selection in a pane.
    void selectPaneTab(ResultDisplay *paneDisplay, Editor *paneEditor, const QString &name);
    // The accent of the marked bar.
    void updateAccentColors();
    // Saves the regular sessions of names that have content and deletes the
    // files of empty untitled ones; answers the names whose save did not
    // reach the disk.
    QStringList savePaneSessions(const QStringList &names);

    // Shows the session `name` stored at path: where a pane lists it, else
    // read anew from the file (into the current session only when that is
    // `name`); false, with nothing changed, when the file does not read as a
    // session.
    bool openSessionFile(const QString &name, const QString &path);
    // Removes the session's file once no deferred save and no write on its
    // way can bring it back.
    void removeSessionFileSafely(const QString &name);
    // Writes body (named `name`) to the session file of name through the
    // checked atomic writer; false, with nothing on disk changed, on failure.
    bool writeSessionBody(QJsonObject body, const QString &name);
    // The session `name` (a session of source, listed in its pane
    // sourcePane) copied into this window under the same name; null, with
    // nothing changed, when it is not there or a window other than source
    // holds that name.
    Session *adoptSessionCopy(MainWindow *source, ResultDisplay *sourcePane, const QString &name);
    // The session `name` moved to another window leaves the pane; once no
    // pane lists it the window forgets and deletes it.
    void releaseMovedSession(ResultDisplay *paneDisplay, const QString &name);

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

    MainWindow *window;
    SessionTable sessions;
    Session *session = nullptr;
    Evaluator *evaluator = nullptr;
    ResultDisplay *display = nullptr;
    Editor *editor = nullptr;
    QWidget *copySourceWidget = nullptr;
    // the pane registries: display → shown session name, display → tab
    // names in order, display → tab bar and back; and the central area's
    // root splitter
    PaneTree paneTree;
    // display → its scroll value when its editor's recall began (INT_MAX: the bottom)
    QHash<ResultDisplay *, int> recallScrollValues;
    bool openPrivateTabAfterRestore = false;
    QList<ClosedSessionTab> closedSessionTabs;
};

// The handler of New Tab: opens the tab, on the next turn of the event loop,
// in the window the user works in (the active one, the focused one, the last
// focused or tracked one), else in window.
void openNewTabInTargetWindow(MainWindow *window);
