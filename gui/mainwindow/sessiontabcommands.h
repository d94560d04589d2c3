// The session tab commands of one main window: new, open, close, reopen and
// delete; rename, clone and privacy; the menu of the active pane's loaded
// sessions and the context menu of a session tab; and the tabs closed in this
// window, kept for Reopen Closed Tab.
//
// Every command acts on the window's current session and its active pane,
// which the window's SessionPanes holds. Sessions are written only through
// the checked atomic writer; a file is removed only after the deferred save
// is cancelled and every write on its way has ended, so no save can bring it
// back. A name counts as taken when any open window holds a session of that
// name or its file exists (ignoring case); no session is registered under a
// name whose file was not written.
//
// Invariants: a SessionTabCommands is a child of its window and lives as long
// as it; its siblings are handed over when the window makes it. The closed
// tabs are regular sessions only, newest last. Errors: a file that could not
// be read, written or removed is told in a message box and changes nothing;
// nothing throws. GUI thread only.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class ActionRegistry;
class CalculationFlow;
class DockManager;
class Editor;
class GlobalDefinitions;
class MainWindow;
class QPoint;
class ResultDisplay;
class Session;
class SessionPanes;
class SessionSaving;
class WindowLayouts;
class WindowLifecycle;
class WindowPersistence;
class WindowSettings;

class SessionTabCommands : public QObject
{
    Q_OBJECT

public:
    // A tab closed in this window, kept so that Reopen Closed Tab can bring
    // it back where it was.
    struct ClosedSessionTab
    {
        QString name;
        // the session file body at close time
        QJsonObject body;
        QString draftText;
        // the pane it was closed in, and its position in that pane's tabs
        // (-1: not listed)
        QPointer<ResultDisplay> pane;
        int index = -1;
    };

    // The window and its collaborators the commands work with; none may be
    // null.
    SessionTabCommands(MainWindow *window, SessionPanes *panes, SessionSaving *saving,
                       WindowPersistence *persistence, GlobalDefinitions *definitions, WindowLayouts *layouts,
                       WindowSettings *settingsOwner, CalculationFlow *calculation,
                       DockManager *docks, ActionRegistry *actions,
                       const WindowLifecycle *lifecycle);

    const QList<ClosedSessionTab> &closedTabs() const { return closedSessionTabs; }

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
    void showSessionTabContextMenu(ResultDisplay *paneDisplay, Editor *paneEditorWidget,
                                   const QString &name, const QPoint &globalPos);

signals:
    // The current session took its file's content in place (Open Session on
    // the current session).
    void historyChanged();

public slots:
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

private:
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

    MainWindow *window;
    SessionPanes *panes;
    SessionSaving *saving;
    WindowPersistence *persistence;
    GlobalDefinitions *definitions;
    WindowLayouts *layouts;
    WindowSettings *settingsOwner;
    CalculationFlow *calculation;
    DockManager *docks;
    ActionRegistry *actions;
    const WindowLifecycle *lifecycle;
    QList<ClosedSessionTab> closedSessionTabs;
};

// The handler of New Tab: opens the tab, on the next turn of the event loop,
// in the window the user works in (the active one, the focused one, the last
// focused or tracked one), else in window.
void openNewTabInTargetWindow(MainWindow *window);
