// Session files on disk: the sessions folder and file names, reading a
// session file, the asynchronous atomic writer with its per-path generations
// and thread registry, the naming of new sessions and the one-time move of the
// legacy history file.
//
// Invariants:
// - Every file is replaced atomically (QSaveFile): a reader sees the old or the
//   new complete file, never a partial one.
// - For each path only the newest scheduled body ends up in the file: a
//   writer tests its generation before any work and again under the path's
//   own lock, which it holds through commit, so an older writer can neither
//   start nor finish a replacement after a newer one.
// - Two sessions never share a file: names count as taken when their file
//   base names match, ignoring case, an open session's or a file's.
// - asyncSaveMutex guards the generations, the per-path locks and the thread
//   registry; it is never held during file I/O or while waiting for a thread.
// Error discipline: nothing throws and nothing shows a message; writers and
// readers answer false and leave the files as they were.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

class QThread;
class Session;

// A window's sessions by name (or the sessions of several windows).
using SessionTable = QMap<QString, Session *>;

// ---- folder and names ----
QString sessionsFolderPath();
bool ensureSessionsFolder();
QString normalizedSessionName(const QString &name);
QString sessionFileBaseName(const QString &name);
QString sessionFilePath(const QString &name);

// Reads a session file. True only when the file is a session document that
// the session reader accepts as a whole; a body it would refuse is reported
// exactly like an unreadable file, so that no caller installs an empty
// session over it. *out is set only on success.
bool readSessionFile(const QString &path, QJsonObject *out = nullptr);

// ---- writing ----
// Schedules a write of the session's current body (built on the calling
// thread) to path on a thread of its own. Private sessions are ignored.
void saveSessionAsync(Session &session, const QString &path);
// Writes compact JSON through an atomic save; generation 0 writes without a
// generation test. True when the file was replaced.
bool writeJsonFileAtomically(const QJsonObject &json, const QString &path, quint64 generation);
bool isLatestSaveGeneration(const QString &path, quint64 generation);
// Adds a save or restore thread to the registry; it leaves the registry and
// is deleted (on the application's thread) when it finishes.
void registerPendingThread(QThread *thread);
void unregisterSaveThread(QThread *thread);
// Blocks until every registered thread has finished, including threads
// registered while it waits.
void waitForPendingSaves();

// Failure injection for the atomic writer's tests: the step at which the
// next writes give up (None for normal operation).
enum class AtomicWriteFailure { None, BeforeWrite, PartialWrite, BeforeCommit };
void setAtomicWriteFailure(AtomicWriteFailure step);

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
