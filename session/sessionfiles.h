// Session files on disk: the sessions folder and file names, reading a
// session file, the asynchronous atomic writer (one long-lived session writer
// thread fed through a queue) with its per-path generations and thread
// registry, the naming of new sessions and the one-time move of the legacy
// history file.
//
// Invariants:
// - Every file is replaced through the checked atomic writer
//   (writeFileAtomically): a reader sees the old or the new complete file,
//   never a partial one, and a write that did not reach the disk whole leaves
//   the old file as it was.
// - For each path only the newest scheduled body ends up in the file: the
//   queue holds at most one body of a path (a newer one replaces it), and a
//   writer tests its generation before any work and again under the path's
//   own lock, which it holds through commit, so an older writer can neither
//   start nor finish a replacement after a newer one.
// - Two sessions never share a file: names count as taken when their file
//   base names match, ignoring case, an open session's or a file's.
// - asyncSaveMutex guards the generations, the per-path locks and the thread
//   registry, and the writer's own lock its queue; neither is held during
//   file I/O or while waiting for a thread.
// - The writer thread runs at the priority of the thread that started it
//   (inherited), so that a save keeps its bound while other programs keep
//   the cores busy; a thread in waitForPendingSaves leaves it its time and
//   writes the queue itself only when the writer gets none, and the
//   application's end writes every queued body before it joins the writer.
//   A body queued within a few seconds of the last write is found by the
//   writer at its next look (a tenth of a second at most) rather than by a
//   wake.
// - A temporary file "<name>.json.XXXXXX" of the sessions folder belongs to a
//   writer only while that writer holds its path's lock; any other is a
//   leftover of a writer that died and is removed at start-up.
// Error discipline: nothing throws and nothing shows a message; writers and
// readers answer false and leave the files as they were. The result of every
// asynchronous write that ran to an end reaches the application's thread
// through SessionSaveNotifier.
#pragma once

#include "atomicfile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

class QDir;
class QFile;
class QThread;
class RawHistory;
class Session;
struct SessionFileBody;

// A window's sessions by name (or the sessions of several windows).
using SessionTable = QMap<QString, Session *>;

// ---- folder and names ----
QString sessionsFolderPath();
bool ensureSessionsFolder();
QString normalizedSessionName(const QString &name);
QString sessionFileBaseName(const QString &name);
QString sessionFilePath(const QString &name);
// The path of the named session's file in folder, the folder left as it is
// (for callers that made it once before naming many files).
QString sessionFilePathIn(const QDir &folder, const QString &name);

// Reads a session file. True only when the file is a session document that
// the session reader accepts as a whole; a body it would refuse is reported
// exactly like an unreadable file, so that no caller installs an empty
// session over it. *out is set only on success; on failure *reason (when
// given) says why in a short lower-case text: the system's ("no such file or
// directory"), the parser's ("unterminated object") or "not a Quarkulator
// session file".
bool readSessionFile(const QString &path, QJsonObject *out = nullptr, QString *reason = nullptr);
// The same, the body's history apart as raw entries (SessionFileBody): the
// entries are parsed one at a time and kept as text, so that a long history
// never stands whole as a JSON tree (a file whose text is not plainly laid
// out is read whole first). The same files are accepted, with the same
// reasons.
bool readSessionFileBody(const QString &path, SessionFileBody *out = nullptr, QString *reason = nullptr);
// readSessionFileBody in two steps, so that a reader can hand the body over
// before it takes a long history apart. The first reads the file and the
// body around its history: *out gets the fields, and the history too when
// the text had to be read whole; *rest the text whose entries are still to
// be taken apart (none: rest->begin -1). The second takes them apart: false
// with the reason when one of them is not a valid object, which makes the
// file one that readSessionFileBody refuses. The same files are accepted,
// with the same reasons.
// A long file is not held whole by the first step: it reads the history's
// array a block at a time to find where it ends, and the second reads the
// text again from the same open file; a file whose bytes around the history
// changed in between is read as it is then, and refused ("the file changed
// while it was read") when its body is no longer the one the first step gave.
struct SessionHistoryText {
    QByteArray text;
    qsizetype begin = -1;
    qsizetype end = -1;
    // When text is left empty: the file the first step read, still open, its
    // size, the bytes before begin and from end on, and the body they gave.
    std::shared_ptr<QFile> file;
    qint64 fileSize = 0;
    QByteArray head;
    QByteArray tail;
    QJsonObject fields;
};
bool readSessionFileOpening(const QString &path, SessionFileBody *out, SessionHistoryText *rest,
                            QString *reason = nullptr);
bool readSessionFileHistory(const SessionHistoryText &rest, RawHistory *out, QString *reason = nullptr);

// ---- writing ----
// Schedules a write of the session's current body to path on the session
// writer, a thread of its own: the body is taken on the calling thread as
// the session has it then (Session::compactBodyText), queued (in place of a
// body of path still waiting) and written in blocks on that thread, which
// makes the sessions folder first. Private sessions are ignored. The session
// records that path holds what it has now (Session::markSavedTo). The outcome
// is announced by SessionSaveNotifier.
void saveSessionAsync(Session &session, const QString &path);
// For sessionWriterWatchAfterWriteMs after a write the session writer looks
// at its queue by itself every sessionWriterLookIntervalMs (a body queued
// then is found without a wake); later it sleeps until woken.
inline constexpr int sessionWriterLookIntervalMs = 100;
inline constexpr int sessionWriterWatchAfterWriteMs = 5000;
// Writes compact JSON through the checked atomic writer; generation 0 writes
// without a generation test. True when the file was replaced; otherwise the
// old file is left as it was and *errorText (when given) says why.
bool writeJsonFileAtomically(const QJsonObject &json, const QString &path, quint64 generation,
                             QString *errorText = nullptr);
bool isLatestSaveGeneration(const QString &path, quint64 generation);
// Adds a thread that waitForPendingSaves waits for (a restore) to the
// registry; it leaves the registry and is deleted (on the application's
// thread) when it finishes.
void registerPendingThread(QThread *thread);
void unregisterSaveThread(QThread *thread);
// Blocks until every queued session write has ended and every registered
// thread has finished, including writes queued and threads registered while
// it waits. Bodies the writer thread gets no time for (a busy machine) are
// written on the calling thread.
void waitForPendingSaves();

// Announces, on the application's thread, the end of every asynchronous
// session write that ran to a result; a write overtaken by a newer one of
// the same path announces nothing. The one instance lives as long as the
// process and belongs to the application's thread.
class SessionSaveNotifier : public QObject
{
    Q_OBJECT

public:
    static SessionSaveNotifier *instance();

signals:
    // ok false: the file at path was left as it was; errorText says why.
    void sessionSaveFinished(const QString &path, bool ok, const QString &errorText);

private:
    SessionSaveNotifier() = default;
};

// Removes the temporary files that writers of session files leave behind
// when they die between writing and replacing ("<name>.json.XXXXXX" in the
// sessions folder, "definitions.json.XXXXXX" beside the definitions file),
// except those of a write running in this process. Real files are never
// touched. Returns the number of files removed.
int removeStaleTemporaryFiles();

// ---- naming ----
// True when name's file base name matches, ignoring case, the base name of a
// key of table or of a ".json" file in the sessions folder.
bool isSessionNameTaken(const QString &name, const SessionTable &table);
QString uniqueSessionName(const QString &name, const SessionTable &table);
QString newUntitledSessionName(const SessionTable &table);
// openSessions: the sessions of every open window.
QString newSessionName(bool isPrivate, const SessionTable &openSessions);
int untitledSessionNumber(const QString &name);

// ---- legacy ----
QString legacyHistoryFilePath();
void migrateLegacyHistoryFile();
