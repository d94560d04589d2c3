#include "sessionfiles.h"

#include "session.h"
#include "sessionbodytext.h"
#include "startupdefinitions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <memory>

// The C library's heap is the one in use: not under the address sanitizer,
// whose own allocator replaces it (the library's arenas are then never set
// up, and trimming them would touch unmapped memory).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARK_SANITIZER_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUARK_SANITIZER_HEAP 1
#endif
#if defined(__GLIBC__) && !defined(QUARK_SANITIZER_HEAP)
#define QUARK_TRIMMABLE_HEAP 1
#include <malloc.h>
#endif

namespace {

constexpr int LargestNameNumber = 2147483646;

// Hands the whole free pages of the heap back to the system (glibc keeps
// them mapped otherwise, so a process's resident size stays at its highest
// mark); nothing where the C library offers no such call or its heap is not
// the one in use.
void returnFreeHeapPages()
{
#if defined(QUARK_TRIMMABLE_HEAP)
    malloc_trim(0);
#endif
}

// Process-wide bookkeeping of the asynchronous writer.
struct SaveRegistry
{
    QMutex asyncSaveMutex;
    QHash<QString, quint64> saveGenerations;
    // One lock per path, held by a writer from its last generation test
    // through commit. Never removed, like the generations.
    QHash<QString, std::shared_ptr<QMutex>> pathLocks;
    QList<QThread *> pendingSaveThreads;
};

SaveRegistry &registry()
{
    static SaveRegistry instance;
    return instance;
}

std::shared_ptr<QMutex> pathLock(const QString &path)
{
    SaveRegistry &r = registry();
    QMutexLocker locker(&r.asyncSaveMutex);
    std::shared_ptr<QMutex> &lock = r.pathLocks[path];
    if (!lock)
        lock = std::make_shared<QMutex>();
    return lock;
}

// The case-folded file base names that count as taken for table.
QSet<QString> takenBaseNames(const SessionTable &table)
{
    QSet<QString> taken;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        taken.insert(sessionFileBaseName(it.key()).toCaseFolded());
    ensureSessionsFolder();
    const QFileInfoList files =
        QDir(sessionsFolderPath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : files) {
        const QString fileName = info.fileName();
        if (fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            taken.insert(fileName.left(fileName.size() - 5).toCaseFolded());
    }
    return taken;
}

bool isTaken(const QString &name, const QSet<QString> &taken)
{
    return taken.contains(sessionFileBaseName(name).toCaseFolded());
}

QString firstFreeNumbered(const QString &pattern, const QSet<QString> &taken)
{
    for (int n = 1; n <= LargestNameNumber; ++n) {
        const QString candidate = pattern.arg(n);
        if (!isTaken(candidate, taken))
            return candidate;
    }
    return QString();
}

QString untitledName(const QSet<QString> &taken)
{
    const QString name = firstFreeNumbered(QStringLiteral("Untitled-%1"), taken);
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

QString uniqueName(const QString &name, const QSet<QString> &taken)
{
    const QString base = normalizedSessionName(name);
    if (!isTaken(base, taken))
        return base;
    for (int n = 2; n <= LargestNameNumber; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)").arg(base).arg(n);
        if (!isTaken(candidate, taken))
            return candidate;
    }
    return untitledName(taken);
}

} // namespace

// ---- folder and names ----------------------------------------------------------------------------

QString sessionsFolderPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("sessions"));
}

bool ensureSessionsFolder()
{
    return QDir().mkpath(sessionsFolderPath());
}

QString normalizedSessionName(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("main") : trimmed;
}

QString sessionFileBaseName(const QString &name)
{
    QString text = normalizedSessionName(name);
    for (QChar &c : text) {
        const bool keep = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-')
                          || c == QLatin1Char('_');
        if (!keep)
            c = QLatin1Char('_');
    }
    text = text.trimmed();
    return text.isEmpty() ? QStringLiteral("main") : text;
}

QString sessionFilePath(const QString &name)
{
    ensureSessionsFolder();
    return sessionFilePathIn(QDir(sessionsFolderPath()), name);
}

QString sessionFilePathIn(const QDir &folder, const QString &name)
{
    return folder.filePath(sessionFileBaseName(name) + QStringLiteral(".json"));
}

namespace {

// A device's or parser's error text as a short reason, lower case where a
// leading capital only starts the sentence ("Permission denied").
QString readFailureReason(const QString &text)
{
    QString reason = text;
    if (reason.size() >= 2 && reason.at(0).isUpper() && !reason.at(1).isUpper())
        reason[0] = reason.at(0).toLower();
    return reason;
}

} // namespace

bool readSessionFile(const QString &path, QJsonObject *out, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = readFailureReason(why);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    file.close();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(error.errorString());
    const QJsonObject object = doc.object();
    if (!doc.isObject() || !passesSessionFileTest(object) || !isAcceptableSessionBody(object))
        return fail(QCoreApplication::translate("QObject", "not a Quarkulator session file"));
    if (out)
        *out = object;
    return true;
}

// ---- writing ------------------------------------------------------------------------------------

bool isLatestSaveGeneration(const QString &path, quint64 generation)
{
    SaveRegistry &r = registry();
    QMutexLocker locker(&r.asyncSaveMutex);
    return r.saveGenerations.value(path, 0) == generation;
}

namespace {

// The outcome of one session write.
enum class WriteOutcome { Written, Overtaken, Failed };

WriteOutcome writeSessionJson(const QByteArray &bytes, const QString &path, quint64 generation,
                              QString *errorText)
{
    const QString overtaken = QStringLiteral("overtaken by a newer save");
    if (generation != 0 && !isLatestSaveGeneration(path, generation)) {
        if (errorText)
            *errorText = overtaken;
        return WriteOutcome::Overtaken;
    }

    // Held from the generation test below through commit: an older writer
    // that got here first finishes before a newer one starts, and an older
    // one that comes later sees that it has been overtaken.
    const std::shared_ptr<QMutex> lock = pathLock(path);
    QMutexLocker pathLocker(lock.get());
    if (generation != 0 && !isLatestSaveGeneration(path, generation)) {
        if (errorText)
            *errorText = overtaken;
        return WriteOutcome::Overtaken;
    }
    return writeFileAtomically(path, bytes, errorText) ? WriteOutcome::Written
                                                       : WriteOutcome::Failed;
}

// True while a writer of this process holds the lock of path, i.e. while it
// may own a temporary file of path.
bool isWriteRunning(const QString &path)
{
    std::shared_ptr<QMutex> lock;
    {
        SaveRegistry &r = registry();
        QMutexLocker locker(&r.asyncSaveMutex);
        lock = r.pathLocks.value(path);
    }
    if (!lock)
        return false;
    if (!lock->tryLock())
        return true;
    lock->unlock();
    return false;
}

// Removes the files of folder named "<target>.XXXXXX" (six letters or
// digits: the temporary names of the atomic writer) whose target matches
// targetPattern and has no write running.
int removeTemporaryFilesIn(const QString &folder, const QString &targetPattern)
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("(%1)\\.[A-Za-z0-9]{6}").arg(targetPattern)));
    const QDir dir(folder);
    int removed = 0;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : files) {
        const QRegularExpressionMatch match = pattern.match(info.fileName());
        if (!match.hasMatch() || info.isSymLink())
            continue;
        if (isWriteRunning(dir.filePath(match.captured(1))))
            continue;
        if (QFile::remove(info.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace

bool writeJsonFileAtomically(const QJsonObject &json, const QString &path, quint64 generation,
                             QString *errorText)
{
    return writeSessionJson(QJsonDocument(json).toJson(QJsonDocument::Compact), path, generation,
                            errorText)
           == WriteOutcome::Written;
}

SessionSaveNotifier *SessionSaveNotifier::instance()
{
    static SessionSaveNotifier *notifier = [] {
        auto *created = new SessionSaveNotifier;
        if (QCoreApplication *app = QCoreApplication::instance())
            created->moveToThread(app->thread());
        return created;
    }();
    return notifier;
}

void registerPendingThread(QThread *thread)
{
    Q_ASSERT(thread);
    // The thread object lives on the application's thread, so that its
    // deleteLater runs there whatever thread scheduled it.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (thread->thread() != app->thread())
            thread->moveToThread(app->thread());
    }
    {
        SaveRegistry &r = registry();
        QMutexLocker locker(&r.asyncSaveMutex);
        r.pendingSaveThreads.append(thread);
    }
    QObject::connect(thread, &QThread::finished, thread, [thread] {
        unregisterSaveThread(thread);
        thread->deleteLater();
    });
}

void unregisterSaveThread(QThread *thread)
{
    SaveRegistry &r = registry();
    QMutexLocker locker(&r.asyncSaveMutex);
    r.pendingSaveThreads.removeAll(thread);
}

void waitForPendingSaves()
{
    SaveRegistry &r = registry();
    for (;;) {
        QList<QThread *> threads;
        {
            QMutexLocker locker(&r.asyncSaveMutex);
            threads = r.pendingSaveThreads;
        }
        if (threads.isEmpty())
            return;
        // Thread objects are deleted only on the application's thread, by
        // its event loop, which does not run while this waits.
        for (QThread *thread : threads) {
            thread->wait();
            QMutexLocker locker(&r.asyncSaveMutex);
            r.pendingSaveThreads.removeAll(thread);
        }
    }
}

void saveSessionAsync(Session &session, const QString &path)
{
    if (session.isPrivate)
        return;
    ensureSessionsFolder();
    // The body's text as the session has it now, in shared pieces: the
    // entries' kept texts are referred to, not copied, and the writer
    // thread joins them (the whole history never stands as one object
    // tree, whose many small blocks would leave the heap fragmented once
    // freed). Nothing the thread reads is changed after this point.
    SessionBodyText text = session.compactBodyText();

    quint64 generation = 0;
    {
        SaveRegistry &r = registry();
        QMutexLocker locker(&r.asyncSaveMutex);
        generation = r.saveGenerations.value(path, 0) + 1;
        r.saveGenerations.insert(path, generation);
    }
    SessionSaveNotifier *notifier = SessionSaveNotifier::instance();
    QThread *thread = QThread::create([text = std::move(text), path, generation, notifier]() mutable {
        QString reason;
        WriteOutcome outcome = WriteOutcome::Overtaken;
        if (isLatestSaveGeneration(path, generation)) {
            // The body's text is the largest block a save makes, and it
            // grows with the history: once it is dropped, the pages it
            // leaves free go back to the system.
            QByteArray body = text.join();
            outcome = writeSessionJson(body, path, generation, &reason);
        }
        text = SessionBodyText();
        returnFreeHeapPages();
        if (outcome == WriteOutcome::Overtaken)
            return;
        const bool ok = outcome == WriteOutcome::Written;
        if (ok)
            reason.clear();
        // Emitted on the notifier's own (the application's) thread.
        QMetaObject::invokeMethod(
            notifier,
            [notifier, path, ok, reason] { emit notifier->sessionSaveFinished(path, ok, reason); },
            Qt::QueuedConnection);
    });
    registerPendingThread(thread);
    thread->start(QThread::InheritPriority);
}

int removeStaleTemporaryFiles()
{
    int removed = 0;
    if (QFileInfo(sessionsFolderPath()).isDir())
        removed += removeTemporaryFilesIn(sessionsFolderPath(), QStringLiteral(".+\\.json"));
    const QFileInfo definitions(startupDefinitionsFilePath());
    removed += removeTemporaryFilesIn(definitions.absolutePath(),
                                      QRegularExpression::escape(definitions.fileName()));
    return removed;
}

// ---- naming ------------------------------------------------------------------------------------

bool isSessionNameTaken(const QString &name, const SessionTable &table)
{
    return isTaken(name, takenBaseNames(table));
}

QString uniqueSessionName(const QString &name, const SessionTable &table)
{
    return uniqueName(name, takenBaseNames(table));
}

QString newUntitledSessionName(const SessionTable &table)
{
    return untitledName(takenBaseNames(table));
}

QString newSessionName(bool isPrivate, const SessionTable &openSessions)
{
    const QSet<QString> taken = takenBaseNames(openSessions);
    if (!isPrivate)
        return untitledName(taken);
    const QString name = firstFreeNumbered(QStringLiteral("Private-%1"), taken);
    return name.isEmpty() ? uniqueName(QStringLiteral("Private"), taken) : name;
}

int untitledSessionNumber(const QString &name)
{
    const QLatin1String prefix("Untitled-");
    if (!name.startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    const QStringView digits = QStringView(name).mid(prefix.size());
    // Digits only: no sign, no blanks.
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    bool ok = false;
    const int n = digits.toInt(&ok, 10);
    return ok && n > 0 ? n : -1;
}

// ---- legacy ------------------------------------------------------------------------------------

QString legacyHistoryFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("history.json"));
}

void migrateLegacyHistoryFile()
{
    const QString legacyPath = legacyHistoryFilePath();
    if (!QFileInfo::exists(legacyPath))
        return;
    const QFileInfo folder(sessionsFolderPath());
    if (folder.exists()) {
        if (!folder.isDir())
            return;
        const QDir dir(folder.absoluteFilePath());
        if (!dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                 .isEmpty())
            return;
    }
    QFile legacy(legacyPath);
    if (!legacy.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = legacy.readAll();
    legacy.close();
    if (!isSessionDocument(bytes) || !ensureSessionsFolder())
        return;
    QJsonObject object = QJsonDocument::fromJson(bytes).object();
    const QString name = newUntitledSessionName(SessionTable());
    object.insert(QStringLiteral("session"), name);
    // The legacy file goes only once its replacement is safely in place.
    if (writeJsonFileAtomically(object, sessionFilePath(name), 0))
        QFile::remove(legacyPath);
}
