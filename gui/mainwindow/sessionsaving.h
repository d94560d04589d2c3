// The saving of one main window's sessions: the deferred save of the current
// session, which folds a burst of changes into one write; the save of the
// sessions of a pane that closes, checked against what reached the disk;
// and the window's session saved to a given file. The rest of the sessions
// on disk (restore, the layout, shutdown, the files that could not be saved)
// is the window's WindowLayouts; the timer of the deferred save is held by
// its WindowPersistence. A session whose file holds it as it is (nothing
// changed since it was read or written) is not written again.
//
// Invariants: a SessionSaving is a child of its window and lives as long as
// it; it saves the sessions of the window's SessionPanes and never the ones
// of a private session. Errors: a session write that fails is reported by
// the session writer (its file is kept in the record of unsaved files);
// savePaneSessions answers the sessions whose file is not on disk as they
// are; nothing throws. GUI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Session;
class SessionPanes;
class WindowPersistence;

class SessionSaving : public QObject
{
    Q_OBJECT

public:
    // Saves the sessions of panes with the timer of persistence; neither
    // may be null.
    SessionSaving(QObject *window, SessionPanes *panes, WindowPersistence *persistence);

    // A save of the current session is due (nothing for a private one); the
    // window's persistence folds a burst of requests into one write.
    void startDeferredSave();
    // Saves the regular sessions of names that have content and deletes the
    // files of empty untitled ones; answers the names whose save did not
    // reach the disk.
    QStringList savePaneSessions(const QStringList &names);
    // The session of this window whose file is path, or null.
    Session *sessionSavedTo(const QString &path) const;
    // True when the file at path holds session as it is now: it was read
    // from there or its last save went there, nothing of its content
    // changed since (Session::isSavedTo), no failed write of path is listed
    // and the file is there. Such a session is not written again.
    static bool isFileCurrent(Session &session, const QString &path);

    // The window switches away from its current session: a due save of it
    // is written now, and every file whose last write failed is written
    // again (but the one just scheduled), whether a save was due or not.
    void flushBeforeSwitch();

signals:
    // The deferred save has scheduled the write of the named session's file.
    void sessionSaveScheduled(const QString &sessionName);
    // Files could not be saved and the deferred save or a switch asks for
    // them to be written again, except writtenPath, just scheduled (empty:
    // none was).
    void unsavedFilesRetryDue(const QString &writtenPath);

public slots:
    // Writes the current session when a deferred save is due (the
    // persistence's timer ran out, or a caller needs the file now); when it
    // scheduled a write, the files whose last write failed are written again.
    void flushDeferredSave();

private:
    // Schedules the write of the current session when a save is due and
    // its file does not hold it already; the path scheduled, else empty.
    QString writeDueSave();

    // The file the deferred save writes session to; named again only when
    // the session's name or the sessions folder changed since the last one.
    QString currentSessionFilePath(const Session &session);

    // The last file the deferred save named, with what it was named from.
    struct KeptPath {
        QString name;
        QString folder;
        QString path;
    };

    SessionPanes *panes;
    WindowPersistence *persistence;
    KeptPath keptPath;
};
