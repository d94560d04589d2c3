#include "sessionfiles.h"

#include "session.h"
#include "sessionbodytext.h"
#include "jsonvalueend.h"
#include "rawhistory.h"
#include "startupdefinitions.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

namespace {

constexpr int LargestNameNumber = 2147483646;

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

namespace {

// What the data location is derived from on this platform: the XDG data
// folder, HOME, Qt's test mode and the organisation's and application's
// names. Equal inputs give the same folder.
struct DataLocationInputs
{
    QByteArray dataHome;
    QByteArray home;
    bool testMode = false;
    QString organization;
    QString application;

    static DataLocationInputs now()
    {
        return {qgetenv("XDG_DATA_HOME"), qgetenv("HOME"), QStandardPaths::isTestModeEnabled(),
                QCoreApplication::organizationName(), QCoreApplication::applicationName()};
    }
    bool operator==(const DataLocationInputs &) const = default;
};

} // namespace

QString sessionsFolderPath()
{
    // Deriving the folder walks the standard paths and cleans the result:
    // several microseconds that a save in the middle of typing would pay
    // each time. The folder is kept with its inputs and derived again when
    // any of them changed.
    static QMutex mutex;
    static DataLocationInputs keptInputs;
    static QString keptFolder;
    DataLocationInputs inputs = DataLocationInputs::now();
    QMutexLocker locker(&mutex);
    if (keptFolder.isEmpty() || !(inputs == keptInputs)) {
        keptFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                         .filePath(QStringLiteral("sessions"));
        keptInputs = std::move(inputs);
    }
    return keptFolder;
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
    const auto keep = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_');
    };
    QString text = normalizedSessionName(name);
    // A name that keeps every character is its own base name (normalised:
    // trimmed and not empty), handed back without a copy.
    const qsizetype first = std::find_if_not(text.cbegin(), text.cend(), keep) - text.cbegin();
    if (first == text.size())
        return text;
    for (auto c = text.begin() + first; c != text.end(); ++c)
        if (!keep(*c))
            *c = QLatin1Char('_');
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

// False, with the reason given as a short reason (readFailureReason).
bool failRead(QString *reason, const QString &why)
{
    if (reason)
        *reason = readFailureReason(why);
    return false;
}

QString notASessionFile()
{
    return QCoreApplication::translate("QObject", "not a Quarkulator session file");
}

// The whole file at path; false (with the reason) when it cannot be read.
bool readFileBytes(const QString &path, QByteArray *bytes, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failRead(reason, file.errorString());
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failRead(reason, file.errorString());
    return true;
}

// The body that bytes hold, parsed whole, when it is a session document the
// session reader accepts; false with the reason otherwise.
bool readWholeBody(const QByteArray &bytes, QJsonObject *out, QString *reason)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return failRead(reason, error.errorString());
    const QJsonObject object = doc.object();
    if (!doc.isObject() || !passesSessionFileTest(object) || !isAcceptableSessionBody(object))
        return failRead(reason, notASessionFile());
    if (out)
        *out = object;
    return true;
}

} // namespace

bool readSessionFile(const QString &path, QJsonObject *out, QString *reason)
{
    QByteArray bytes;
    return readFileBytes(path, &bytes, reason) && readWholeBody(bytes, out, reason);
}

namespace {

// A file longer than the head is opened a block at a time: the head, the
// history's array scanned through, and what follows it.
constexpr qint64 OpeningHeadSize = 64 * 1024;
constexpr qint64 OpeningBlockSize = 256 * 1024;

// The first step for the open file of size bytes, longer than the head,
// without holding its text whole: true with *body's fields and *rest set;
// false, nothing set, when the text is not laid out for it or could not be
// read so, and the caller reads it whole (and gives that read's verdict).
bool openInBlocks(const std::shared_ptr<QFile> &file, qint64 size, SessionFileBody *body, SessionHistoryText *rest)
{
    Q_ASSERT(size > OpeningHeadSize && file->pos() == 0);
    const QByteArray head = file->read(OpeningHeadSize);
    qsizetype begin = -1;
    if (head.size() != OpeningHeadSize || !findHistoryStart(head, &begin))
        return false;

    // The history's array, through the head's rest and a block at a time.
    JsonValueEnd scan(RawHistorySplitDepth);
    QByteArray block(OpeningBlockSize, Qt::Uninitialized);
    const char *piece = head.constData() + begin;
    qsizetype pieceSize = head.size() - begin;
    qint64 pieceStart = begin;
    qint64 end = -1;
    QByteArray tail;
    for (;;) {
        const qsizetype stop = scan.feed(piece, pieceSize);
        if (stop == JsonValueEnd::TooDeep)
            return false;
        if (stop >= 0) {
            end = pieceStart + stop;
            tail = QByteArray(piece + stop, pieceSize - stop);
            break;
        }
        pieceStart += pieceSize;
        const qint64 got = file->read(block.data(), std::min(OpeningBlockSize, size - pieceStart));
        if (got <= 0)
            return false;
        piece = block.constData();
        pieceSize = got;
    }
    tail += file->readAll();
    if (file->error() != QFileDevice::NoError || end + tail.size() != size)
        return false;

    // The body around an empty history, judged as the split of the whole
    // text judges it.
    const QByteArray around = head.first(begin) + QByteArrayLiteral("[]") + tail;
    QJsonObject fields;
    qsizetype aroundBegin = -1;
    qsizetype aroundEnd = -1;
    if (!readBodyAroundHistory(around, &fields, &aroundBegin, &aroundEnd))
        return false;
    Q_ASSERT(aroundBegin == begin);
    body->fields = fields;
    rest->text.clear();
    rest->begin = begin;
    rest->end = end;
    rest->file = file;
    rest->fileSize = size;
    rest->head = head.first(begin);
    rest->tail = std::move(tail);
    rest->fields = std::move(fields);
    return true;
}

// The text the second step takes the entries from, with their span: the
// first step's text, or the file read again; false, with the reason, when
// it cannot be read or its body is no longer the one the first step gave.
bool historyText(const SessionHistoryText &rest, QByteArray *text, qsizetype *begin, qsizetype *end,
                 QString *reason)
{
    *begin = rest.begin;
    *end = rest.end;
    if (!rest.file) {
        *text = rest.text;
        return true;
    }
    if (!rest.file->seek(0))
        return failRead(reason, rest.file->errorString());
    *text = rest.file->readAll();
    if (rest.file->error() != QFileDevice::NoError)
        return failRead(reason, rest.file->errorString());
    const bool same = text->size() == rest.fileSize && text->startsWith(rest.head)
                      && QByteArrayView(*text).sliced(rest.end) == rest.tail;
    if (same)
        return true;
    QJsonObject fields;
    if (readBodyAroundHistory(*text, &fields, begin, end) && fields == rest.fields)
        return true;
    return failRead(reason, QCoreApplication::translate("QObject", "the file changed while it was read"));
}

} // namespace

bool readSessionFileOpening(const QString &path, SessionFileBody *out, SessionHistoryText *rest, QString *reason)
{
    Q_ASSERT(rest);
    const auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return failRead(reason, file->errorString());
    const qint64 size = file->size();
    if (size > OpeningHeadSize) {
        SessionFileBody body;
        SessionHistoryText entries;
        // A refused body is left to the whole read, which gives the verdict.
        if (openInBlocks(file, size, &body, &entries) && passesSessionFileTest(body.fields)
            && isAcceptableSessionBody(body.fields)) {
            if (out)
                *out = std::move(body);
            *rest = std::move(entries);
            return true;
        }
        if (!file->seek(0))
            return failRead(reason, file->errorString());
    }
    QByteArray bytes = file->readAll();
    if (file->error() != QFileDevice::NoError)
        return failRead(reason, file->errorString());
    SessionFileBody body;
    SessionHistoryText entries;
    if (readBodyAroundHistory(bytes, &body.fields, &entries.begin, &entries.end)) {
        // A refused body gets the whole text's verdict, as a whole read
        // gives it (its parser's words first).
        if (!passesSessionFileTest(body.fields) || !isAcceptableSessionBody(body.fields)) {
            QJsonObject whole;
            return readWholeBody(bytes, &whole, reason) && failRead(reason, notASessionFile());
        }
        if (entries.begin >= 0)
            entries.text = std::move(bytes);
    } else {
        // A text the split does not take is read whole, and judged so.
        QJsonObject whole;
        if (!readWholeBody(bytes, &whole, reason))
            return false;
        body.history = RawHistory(whole.value(QStringLiteral("history")).toArray());
        whole.remove(QStringLiteral("history"));
        body.fields = whole;
        entries = SessionHistoryText();
    }
    if (out)
        *out = std::move(body);
    *rest = std::move(entries);
    return true;
}

bool readSessionFileHistory(const SessionHistoryText &rest, RawHistory *out, QString *reason)
{
    Q_ASSERT(out);
    if (rest.begin < 0) {
        *out = RawHistory();
        return true;
    }
    QByteArray text;
    qsizetype begin = -1;
    qsizetype end = -1;
    if (!historyText(rest, &text, &begin, &end, reason))
        return false;
    if (readHistoryEntries(text, begin, end, out))
        return true;
    // An entry the split does not take: the whole text's verdict is the reason.
    QJsonObject whole;
    if (!readWholeBody(text, &whole, reason))
        return false;
    *out = RawHistory(whole.value(QStringLiteral("history")).toArray());
    return true;
}

bool readSessionFileBody(const QString &path, SessionFileBody *out, QString *reason)
{
    SessionFileBody body;
    SessionHistoryText rest;
    if (!readSessionFileOpening(path, &body, &rest, reason))
        return false;
    if (rest.begin >= 0 && !readSessionFileHistory(rest, &body.history, reason))
        return false;
    if (out)
        *out = std::move(body);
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

// Writes size bytes from source to path unless a newer save of path was
// scheduled (generation 0: no test).
WriteOutcome writeSessionBytes(const QString &path, quint64 generation, qsizetype size,
                               const ByteBlockSource &source, QString *errorText)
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
    return writeFileAtomically(path, size, source, errorText) ? WriteOutcome::Written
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

// The target of a temporary file of the atomic writer, "<target>.XXXXXX"
// (a dot and six ASCII letters or digits); empty for any other name.
QString temporaryFileTarget(const QString &fileName)
{
    constexpr qsizetype SuffixLength = 7;
    if (fileName.size() <= SuffixLength || fileName.at(fileName.size() - SuffixLength) != u'.')
        return QString();
    for (qsizetype i = fileName.size() - SuffixLength + 1; i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return QString();
    }
    return fileName.left(fileName.size() - SuffixLength);
}

// Removes the temporary files of folder (temporaryFileTarget) whose target
// isTarget accepts and has no write running. The names are matched by hand:
// a regular expression would bring its compiler into every start.
int removeTemporaryFilesIn(const QString &folder, const std::function<bool(const QString &)> &isTarget)
{
    const QDir dir(folder);
    int removed = 0;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : files) {
        const QString target = temporaryFileTarget(info.fileName());
        if (target.isEmpty() || !isTarget(target) || info.isSymLink())
            continue;
        if (isWriteRunning(dir.filePath(target)))
            continue;
        if (QFile::remove(info.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace

namespace {

// The one session writer of the process: a thread of its own, started with
// the first save and kept, that writes the bodies queued by saveSessionAsync
// in the order their paths were first queued. It runs at the priority it
// inherits from the thread that starts it, like every worker of the
// program: at idle priority a machine kept busy by other programs gave it no
// time for seconds, and a save missed its bound. A thread that waits for the
// saves leaves its time to the writer, and writes the queued bodies itself
// only when the writer gets no time all the same (finishQueuedWrites). For a
// while after each write it looks at the queue by itself, so that a body
// queued during quick entry wakes no thread.
//
// Invariants, under mutex: a path is queued at most once (order and queued
// hold the same paths); a newer body of a queued path replaces the queued
// one in its place, which is then never written. runningWrites counts the
// bodies taken from the queue and not yet done with. The writer waits for
// work only while the queue is empty.
class SessionWriter
{
public:
    static SessionWriter &instance();

    // Queues text for path at generation, replacing a body of path still in
    // the queue, and starts the thread when there is none.
    void enqueue(const QString &path, quint64 generation, SessionBodyText text);
    // Blocks until every queued body is written, writing those the writer
    // does not take within WriterGraceMs on the calling thread.
    void finishQueuedWrites();
    // True when nothing is queued and no write is running.
    bool isIdle();
    // Finishes every queued write and ends the thread (a later save starts
    // another one). Runs at the application's end.
    void stop();

private:
    // A body waiting for its write.
    struct QueuedBody {
        quint64 generation = 0;
        SessionBodyText text;
    };
    // A body taken from the queue.
    struct TakenBody {
        QString path;
        QueuedBody body;
    };

    // How long a waiting thread leaves the queue to the writer before it
    // writes the queued bodies itself.
    static constexpr int WriterGraceMs = 50;

    SessionWriter() = default;
    // The thread's loop: waits for work, writes, until stopped with an
    // empty queue.
    void run();
    // Takes the first queued body; false when the queue is empty. Called
    // with mutex held; the caller then counts a running write.
    bool takeNext(TakenBody *taken);
    // Writes a taken body (without mutex) and counts it done.
    void write(TakenBody taken);
    // Starts the thread; called with mutex held.
    void startThread();

    QMutex mutex;
    QWaitCondition workQueued;
    QWaitCondition writesDone;
    std::deque<QString> order;
    QHash<QString, QueuedBody> queued;
    int runningWrites = 0;
    bool waitingForWork = false;
    bool stopping = false;
    QThread *thread = nullptr;
};

// Ends the writer at the application's end (a post routine).
void stopSessionWriter()
{
    SessionWriter::instance().stop();
}

SessionWriter &SessionWriter::instance()
{
    // Never deleted: the thread may outlive every static object when the
    // process ends without an application object.
    static SessionWriter *writer = new SessionWriter;
    return *writer;
}

void SessionWriter::enqueue(const QString &path, quint64 generation, SessionBodyText text)
{
    Q_ASSERT(!path.isEmpty() && generation > 0);
    bool wake = false;
    {
        QMutexLocker locker(&mutex);
        auto it = queued.find(path);
        if (it == queued.end()) {
            order.push_back(path);
            it = queued.insert(path, QueuedBody());
        }
        // The replaced body is dropped after the lock is released.
        std::swap(it->text, text);
        it->generation = generation;
        if (!thread)
            startThread();
        wake = waitingForWork;
    }
    if (wake)
        workQueued.wakeOne();
}

void SessionWriter::startThread()
{
    // The notifier is made on the application's thread, before any write
    // reports to it.
    SessionSaveNotifier::instance();
    thread = QThread::create([this] { run(); });
    thread->setObjectName(QStringLiteral("session writer"));
    // The application's end finishes the queued writes and joins the thread.
    if (QCoreApplication::instance())
        qAddPostRoutine(stopSessionWriter);
    thread->start(QThread::InheritPriority);
}

bool SessionWriter::takeNext(TakenBody *taken)
{
    if (order.empty())
        return false;
    taken->path = order.front();
    order.pop_front();
    taken->body = queued.take(taken->path);
    ++runningWrites;
    return true;
}

void SessionWriter::write(TakenBody taken)
{
    const QString &path = taken.path;
    const SessionBodyText &text = taken.body.text;
    QString reason;
    // The sessions folder is made here, off the application's thread.
    ensureSessionsFolder();
    const WriteOutcome outcome = writeSessionBytes(
        path, taken.body.generation, text.size(),
        [&text](const ByteBlockWriter &write) { return text.writeBlocks(write); }, &reason);
    // The body's pieces go here, off the application's thread.
    taken.body.text = SessionBodyText();
    if (outcome != WriteOutcome::Overtaken) {
        const bool ok = outcome == WriteOutcome::Written;
        if (ok)
            reason.clear();
        // Emitted on the notifier's own (the application's) thread.
        SessionSaveNotifier *notifier = SessionSaveNotifier::instance();
        QMetaObject::invokeMethod(
            notifier,
            [notifier, path, ok, reason] { emit notifier->sessionSaveFinished(path, ok, reason); },
            Qt::QueuedConnection);
    }
    QMutexLocker locker(&mutex);
    --runningWrites;
    writesDone.wakeAll();
}

void SessionWriter::run()
{
    QMutexLocker locker(&mutex);
    // Until then the writer looks at the queue by itself.
    QDeadlineTimer watchUntil;
    for (;;) {
        TakenBody taken;
        if (takeNext(&taken)) {
            locker.unlock();
            write(std::move(taken));
            locker.relock();
            watchUntil = QDeadlineTimer(sessionWriterWatchAfterWriteMs);
            continue;
        }
        if (stopping)
            return;
        if (!watchUntil.hasExpired()) {
            // While saves follow each other (quick entry saves about once
            // a second), a body queued now is found at the next look, so
            // the saving thread need not wake this one: a wake, a system
            // call and a scheduler pass, costs it a few microseconds in the
            // middle of a keystroke.
            workQueued.wait(&mutex, QDeadlineTimer(sessionWriterLookIntervalMs));
            continue;
        }
        waitingForWork = true;
        workQueued.wait(&mutex);
        waitingForWork = false;
    }
}

void SessionWriter::finishQueuedWrites()
{
    QMutexLocker locker(&mutex);
    while (!order.empty() || runningWrites > 0) {
        // Only writes taken by others are left: they report when done.
        if (order.empty()) {
            writesDone.wait(&mutex);
            continue;
        }
        // The writer gets the time this thread leaves while it sleeps here
        // (told at once, also when it looks at the queue by itself); a
        // queue it makes no progress with for a while (the machine is busy
        // with other work) is written here.
        if (thread) {
            workQueued.wakeOne();
            if (writesDone.wait(&mutex, QDeadlineTimer(WriterGraceMs)))
                continue;
        }
        TakenBody taken;
        if (takeNext(&taken)) {
            locker.unlock();
            write(std::move(taken));
            locker.relock();
        }
    }
}

bool SessionWriter::isIdle()
{
    QMutexLocker locker(&mutex);
    return order.empty() && runningWrites == 0;
}

void SessionWriter::stop()
{
    finishQueuedWrites();
    QThread *ending = nullptr;
    {
        QMutexLocker locker(&mutex);
        if (!thread)
            return;
        ending = thread;
        stopping = true;
    }
    workQueued.wakeAll();
    ending->wait();
    delete ending;
    QMutexLocker locker(&mutex);
    thread = nullptr;
    stopping = false;
    // A body queued while the thread ended gets a thread of its own.
    if (!order.empty())
        startThread();
}

} // namespace

bool writeJsonFileAtomically(const QJsonObject &json, const QString &path, quint64 generation,
                             QString *errorText)
{
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
    return writeSessionBytes(
               path, generation, bytes.size(),
               [&bytes](const ByteBlockWriter &write) { return write(bytes); }, errorText)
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
    SessionWriter &writer = SessionWriter::instance();
    for (;;) {
        writer.finishQueuedWrites();
        QList<QThread *> threads;
        {
            QMutexLocker locker(&r.asyncSaveMutex);
            threads = r.pendingSaveThreads;
        }
        if (threads.isEmpty()) {
            if (writer.isIdle())
                return;
            continue;
        }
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
    // The body's text as the session has it now, in shared pieces: the
    // entries' kept texts are referred to, not copied, and the writer
    // writes them out in blocks (the whole history never stands as one
    // object tree or one text). Nothing the writer reads is changed after
    // this point.
    SessionBodyText text = session.compactBodyText();
    // The file will hold this content; a failed write drops the record
    // (Session::forgetSaved), so that the session is written again.
    session.markSavedTo(path);

    quint64 generation = 0;
    {
        SaveRegistry &r = registry();
        QMutexLocker locker(&r.asyncSaveMutex);
        generation = r.saveGenerations.value(path, 0) + 1;
        r.saveGenerations.insert(path, generation);
    }
    SessionWriter::instance().enqueue(path, generation, std::move(text));
}

int removeStaleTemporaryFiles()
{
    int removed = 0;
    // A session file's target: a name of one character or more before
    // ".json", without a line feed.
    const auto isSessionFile = [](const QString &target) {
        return target.size() > 5 && target.endsWith(QLatin1String(".json")) && !target.contains(u'\n');
    };
    if (QFileInfo(sessionsFolderPath()).isDir())
        removed += removeTemporaryFilesIn(sessionsFolderPath(), isSessionFile);
    const QFileInfo definitions(startupDefinitionsFilePath());
    const QString definitionsName = definitions.fileName();
    removed += removeTemporaryFilesIn(definitions.absolutePath(),
                                      [&definitionsName](const QString &target) { return target == definitionsName; });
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
