// The sessions of one main window on disk and its saved state: the restore
// of the saved sessions at start-up (the layout document first, else one
// session file), the deferred loader of sessions that are not shown yet, the
// writer of the layout document that records every open window, the
// window's interface state from its window object, its geometry, the window
// state in the settings, the persistence of everything at shutdown, the
// record of files that could not be saved (told, written again, asked about
// at a quit the user asked for), session import and export, and the sessions
// folder. The deferred save of the current session is the panes' own.
//
// The timer, the scroll memory and the read threads are held by the
// window's WindowPersistence, the unsaved files by the process-wide
// UnsavedFiles; the document itself is read and written by layoutdocument.h
// without widgets. Worker threads only read files and parse JSON; every
// Session and widget is touched on the GUI thread, in the continuations.
//
// Invariants: a WindowLayouts is a child of its window and lives as long as
// it; its only state is the count of accepted geometry restores, which only
// grows. One record for the process lists the sessions the stored layout
// names (replaced by every layout written, added to by every layout read),
// so that a session's first save can make the layout name it. The state is
// persisted once per window (the window's lifecycle records it).
// Errors: a file that cannot be written is listed with the unsaved files and
// told in the state label, and when it is still unwritten at the end the
// exit is a failure unless the user chose to quit without it; a refused
// import or a failed export is told in a message box and changes nothing on
// disk (an export writes on a thread of its own, told in the state label
// while it runs and once it is done, and runs to its end at the shutdown);
// a session file that is there but cannot be read is left unchanged and its
// session goes on under a free name; a saved layout brought within the
// limits of a restore is told once in the state label; nothing throws. GUI
// thread only.
#pragma once

#include "unsavedfiles.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class CalculationFlow;
class DockManager;
class GlobalDefinitions;
class KeypadPanel;
class MainWindow;
class PaneLayout;
class QWidget;
class Session;
class SessionPanes;
class SessionSaving;
class SessionTabCommands;
class StateLabel;
class WindowAppearance;
class WindowHelp;
class WindowLifecycle;
class WindowPersistence;
class WindowSettings;
struct LayoutDocument;
struct LayoutRestoreResult;
struct LayoutWindow;
struct SessionFileBody;
struct UnreadableSessionFile;

class WindowLayouts : public QObject
{
    Q_OBJECT

public:
    // The formats a session is exported in.
    enum class ExportKind { Html, Json, PlainText };

    // layoutDocument: the layout the window's restore reads instead of the
    // settings' one (see MainWindow's constructor).
    WindowLayouts(MainWindow *window, std::optional<QString> layoutDocument);


    // Hands over the window's collaborators the layouts work with, most made
    // after the layouts; once, where the window has made them all; none may
    // be null.
    void connectSiblings(SessionPanes *panes, SessionSaving *saving, PaneLayout *paneLayout,
                         SessionTabCommands *tabCommands, WindowPersistence *persistence,
                         WindowSettings *settingsOwner, DockManager *docks,
                         GlobalDefinitions *definitions, CalculationFlow *calculation,
                         WindowAppearance *appearance, StateLabel *stateLabel, KeypadPanel *keypad,
                         WindowHelp *help, WindowLifecycle *lifecycle);

    // ---- the restore at start-up ----------------------------------------
    // The saved layout, else the window's one session file, read on worker
    // threads and applied when read; the window shows once it is applied.
    void restoreSession(bool restoreHistory);
    // Starts the restore of the stored layout document; false when it holds
    // no window to restore (nothing was started).
    bool restoreSessionLayout(bool restoreHistory);
    // The session target is read from path on its first use, with the
    // global definitions run in it then.
    void deferSessionFile(Session *target, const QString &path, bool restoreHistory);
    // Takes in the history entries that arrived after their sessions'
    // bodies (Session::takeArrivedHistory), for this window's sessions, and
    // then calculates the lines entered meanwhile; with wait, also those
    // still on their way, waiting for them. A session whose entries could
    // not be read goes on under a free name, its file left as it is.
    void takeArrivedHistories(bool wait);

    // ---- the layout document and the window's state ----------------------
    // Records every open window (scroll positions and editors captured
    // when asked) into the settings' layout and writes it to the settings
    // file; a failed write is listed with the unsaved files. Once an
    // unfinished editor line has been written, every layout written records
    // the editors, so that none drops the line from the disk, until one
    // finds every editor empty.
    void saveSessionLayout(bool captureScroll = false, bool captureEditors = false);
    // The user opened or closed a dock or showed or hid the status bar: the
    // layout is put into the settings record with the next write of the
    // settings file, which is asked for.
    void noteViewChosen();
    // The same document put into the settings record alone, for the write
    // of the whole settings file about to follow, when a view was chosen
    // since a layout was last recorded: the view settings written there
    // (open docks, the status bar) and the layout's record of them reach
    // the file together. Nothing while a window still waits for its
    // restore, or once the state is persisted (the shutdown wrote it).
    void putLayoutIntoRecord();
    // Writes the layout when the stored one does not name the regular
    // session sessionName yet (a window's first session before any change
    // of tabs), unless a window still waits for its restore; then at the
    // session's next save.
    void nameSessionInLayout(const QString &sessionName);
    // The status choices of a window object, and with restoreLayout its
    // docks, window state, geometry, bit field and keypad.
    void restoreWindowUiState(const QJsonObject &window, bool restoreLayout);
    // Copies the dock contents, the layout and the keypad of the command
    // target window into the settings and saves the settings file.
    void saveWindowState();
    // Applies a saved geometry, and twice more once the event loop has
    // turned, unless a later restore or a maximized window took over.
    void restoreWindowGeometry(const QByteArray &geometry);
    // Incremented by every geometry restore that was accepted.
    int geometryRestoreCount() const { return geometryRestoreGeneration; }
    // Drops the pending re-applications of a restored geometry: the window
    // is placed anew (a torn-off tab's window at the drop point).
    void cancelGeometryRestores() { ++geometryRestoreGeneration; }

    // ---- shutdown and the files that could not be saved ------------------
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
    // The outcome of writing a file for the record of unsaved files: a
    // failure lists it with message, a success takes it off.
    void noteFileSaveResult(const QString &path, bool ok, const QString &message);
    // The primary window retries the unsaved files when their timer asks
    // (connected once for the process).
    void connectUnsavedFilesRetry();

    // ---- import and export ----------------------------------------------
    // Imports the session file at path after its checks; a refusal is told
    // in a message box. True when the session was added.
    bool importSessionFile(const QString &path);
    // Takes over an imported session under a name unique across the open
    // windows and the sessions folder, shows it and writes its file.
    void addImportedSession(Session *imported);
    // Starts writing the current session to path in the format, off the
    // GUI thread (sessionexport.h); the state label tells that it runs and
    // that it is done, a failure is told in a message box and leaves the
    // file as it was, and exportFinished follows either. True when started.
    bool exportSessionTo(ExportKind kind, const QString &path);

    // An editor of a regular session now holds a line (or none, empty): the
    // layout that records the editors is due, timed as a session save is,
    // unless the editor is empty and the stored layout holds no line.
    void noteEditorLineChanged(bool empty);

public slots:
    // The editors' unfinished lines fell due: the layout is written with
    // them, or, while a window still waits for its restore, once it is done.
    void saveEditorDrafts();
    // A session write finished (any window's): the outcome for one of this
    // window's session files goes to the record of unsaved files, and a
    // failed session stays due for saving.
    void handleSessionSaveFinished(const QString &path, bool ok, const QString &errorText);
    void showSessionImportDialog();
    void exportHtml();
    void exportJson();
    void exportPlainText();
    void openSessionsFolder();

signals:
    // A restore replaced the current session's history and definitions: the
    // views of the history, variables, functions and units follow.
    void historyChanged();
    void variablesChanged();
    void functionsChanged();
    void unitsChanged();
    // A saved geometry (and with its last pass the saved dock layout) was
    // applied to the window: it is placed anew.
    void geometryRestored();
    // An export this window started (or one of a window closed meanwhile)
    // has ended and its outcome was told.
    void exportFinished(const QString &path, bool written);

private:
    // The scroll positions the layout recorded, now and again once the
    // views have laid out what they show.
    void restoreScrollPositionsNowAndLaidOut();
    // The unsaved files, less the sessions that went meanwhile (they have
    // nothing left to save and leave the record).
    static QList<UnsavedFiles::File> stillUnsavedFiles();
    // The sessions the stored layout names, for the whole process: those
    // of the last layout written, with those of every layout read since.
    static QSet<QString> &sessionsNamedByLayout();
    // The stored layout holds an unfinished editor line (the process's).
    static bool &layoutHoldsEditorLines();
    // A view was chosen in some window since a layout was last recorded.
    static bool &viewChosenSinceLayout();
    // The layout document of every open window, with the process's record
    // of what it names and whether it holds editor lines brought up to date.
    QString recordedLayout(bool captureScroll, bool captureEditors);
    // Some pane's editor of an open window holds text.
    static bool anyEditorHoldsText();
    // The loaded, regular session of any window whose file is path, or null.
    static Session *unsavedSessionAt(const QString &path);
    // The results of the session writes that have ended, handed on now.
    static void deliverSessionSaveResults();
    // The unsaved sessions among files exported as JSON into a folder the
    // user chooses over parent; true when every one was written.
    static bool exportUnsavedSessions(QWidget *parent, const QList<UnsavedFiles::File> &files);
    // The writes of persistState.
    void writeState();
    void finishSingleSessionRestore(bool ok, const SessionFileBody &body, const QString &name, bool restoreHistory);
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
    // The windows of the document other than the one restored here, each
    // built restoring from its own one-window document; once per process.
    void openFurtherLayoutWindows(const LayoutDocument &layout);
    // The save dialog of an export, then the export.
    void runExportDialog(ExportKind kind);
    // Tells the outcome of an export to path: done in the state label, a
    // failure in a message box (on standard error while the program ends).
    void reportExport(const QString &path, bool written);

    MainWindow *window;
    // the siblings, null until connectSiblings
    SessionPanes *panes = nullptr;
    SessionSaving *saving = nullptr;
    PaneLayout *paneLayout = nullptr;
    SessionTabCommands *tabCommands = nullptr;
    WindowPersistence *persistence = nullptr;
    WindowSettings *settingsOwner = nullptr;
    DockManager *docks = nullptr;
    GlobalDefinitions *definitions = nullptr;
    CalculationFlow *calculation = nullptr;
    WindowAppearance *appearance = nullptr;
    StateLabel *stateLabel = nullptr;
    KeypadPanel *keypad = nullptr;
    WindowHelp *help = nullptr;
    WindowLifecycle *lifecycle = nullptr;
    // The layout the restore reads in place of the settings' one, if any.
    std::optional<QString> layoutDocument;
    int geometryRestoreGeneration = 0;
};

// The quit of the Quit command: the primary window persists every window,
// asking over the window the user works in about what could not be saved,
// then the application quits.
void quitAskingAboutUnsavedFiles();
// The exit status of a program that ends with files not written whose loss
// the user did not accept.
constexpr int UnsavedFilesExitCode = 1;
// The exit status once the event loop has ended with eventLoopCode and the
// windows have persisted their state: the event loop's code when it is not
// 0; else UnsavedFilesExitCode when files could not be written and the user
// did not choose to quit without them (as at a terminate signal or the end
// of the desktop session), each file named on standard error; else 0.
int exitCodeAfterShutdown(int eventLoopCode);
// A session as the JSON export writes it (indented).
QByteArray sessionJsonExport(Session &session);
