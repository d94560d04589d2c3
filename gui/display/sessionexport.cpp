// The export of a session off the GUI thread (see sessionexport.h): a copy
// of the session read a batch at a time on the GUI thread, a queue of
// batches, and a writer thread that takes its turn among the exports.
#include "sessionexport.h"

#include "historyexport.h"
#include "resultdisplay.h"
#include "session.h"
#include "sessionbodytext.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

// The turns of the writer threads: each export draws the next number when
// it starts and writes when the numbers before it have written.
struct WriteTurns {
    std::mutex mutex;
    std::condition_variable changed;
    quint64 drawn = 0;
    quint64 serving = 0;
};

WriteTurns &writeTurns()
{
    // Never destroyed: a writer may still wait on it while the program ends.
    static auto *turns = new WriteTurns;
    return *turns;
}

quint64 drawTurn()
{
    WriteTurns &turns = writeTurns();
    const std::lock_guard lock(turns.mutex);
    return turns.drawn++;
}

void waitForTurn(quint64 turn)
{
    WriteTurns &turns = writeTurns();
    std::unique_lock lock(turns.mutex);
    turns.changed.wait(lock, [&] { return turns.serving == turn; });
}

void endTurn(quint64 turn)
{
    WriteTurns &turns = writeTurns();
    {
        const std::lock_guard lock(turns.mutex);
        Q_ASSERT(turns.serving == turn);
        turns.serving = turn + 1;
    }
    turns.changed.notify_all();
}

// The exports that have not delivered their outcome, the oldest first.
// GUI thread only.
QList<SessionExport *> &runningExports()
{
    static QList<SessionExport *> exports;
    return exports;
}

} // namespace

// The batches on their way from the GUI thread to the writer, and the
// writer's outcome. Guarded by mutex; changed wakes the other side.
struct SessionExport::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<HistoryExportEntries> batches;
    // Every batch has been queued.
    bool closed = false;
    // The writer stopped: no batch is taken any more.
    bool stopped = false;
    bool written = false;
    QString errorText;

    bool hasRoom()
    {
        const std::lock_guard lock(mutex);
        return stopped || batches.size() < std::size_t(QueueLength);
    }
    // Waits for room; false when the writer stopped.
    bool waitForRoom()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return stopped || batches.size() < std::size_t(QueueLength); });
        return !stopped;
    }
    bool hasStopped()
    {
        const std::lock_guard lock(mutex);
        return stopped;
    }
    void put(HistoryExportEntries batch)
    {
        {
            const std::lock_guard lock(mutex);
            if (stopped)
                return;
            batches.push_back(std::move(batch));
        }
        changed.notify_all();
    }
    void close()
    {
        {
            const std::lock_guard lock(mutex);
            closed = true;
        }
        changed.notify_all();
    }
    // The writer's next batch; false once every batch has been taken.
    bool take(HistoryExportEntries *batch)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !batches.empty() || closed; });
        if (batches.empty())
            return false;
        *batch = std::move(batches.front());
        batches.pop_front();
        lock.unlock();
        changed.notify_all();
        return true;
    }
    // The writer's end: its outcome; the batches still queued are dropped.
    void stop(bool ok, const QString &error)
    {
        std::deque<HistoryExportEntries> dropped;
        {
            const std::lock_guard lock(mutex);
            stopped = true;
            written = ok;
            errorText = error;
            dropped.swap(batches);
        }
        changed.notify_all();
    }
};

// The copy of the session whose entries are still to be queued.
struct SessionExport::HistorySource {
    std::unique_ptr<Session> copy;
    int next = 0;
    int count = 0;
    EvalContext now;
    bool withMarks = false;
    bool simplifyResultExpressions = false;
};

SessionExport::SessionExport(const QString &pathArg) : path(pathArg), queue(std::make_shared<Queue>())
{
    runningExports().append(this);
}

SessionExport::~SessionExport()
{
    runningExports().removeAll(this);
    if (thread)
        thread->wait();
}

QList<SessionExport *> SessionExport::running()
{
    return runningExports();
}

SessionExport *SessionExport::startHistory(Session &session, Form form, const ResultDisplayOptions &options,
                                           const ColorScheme &scheme, const QString &path)
{
    Q_ASSERT(!path.isEmpty());
    auto *job = new SessionExport(path);
    auto source = std::make_unique<HistorySource>();
    source->copy = std::make_unique<Session>(session);
    source->count = source->copy->historySize();
    source->now = options.highlight.context;
    source->withMarks = form == Form::Html;
    source->simplifyResultExpressions = options.simplifyResultExpressions;
    std::shared_ptr<const HistoryPageForm> page;
    if (form == Form::Html)
        page = std::make_shared<const HistoryPageForm>(options, scheme, FunctionNames::of(*source->copy->evaluator));
    job->source = std::move(source);
    job->startWriter(true, std::move(page), nullptr);
    job->feedTimer.setSingleShot(true);
    connect(&job->feedTimer, &QTimer::timeout, job, &SessionExport::feed);
    job->feedTimer.start(0);
    return job;
}

SessionExport *SessionExport::startJson(Session &session, const QString &path)
{
    Q_ASSERT(!path.isEmpty());
    auto *job = new SessionExport(path);
    job->startWriter(false, nullptr,
                     [text = session.compactBodyText()](const ByteBlockWriter &write) { return text.writeIndented(write); });
    job->queue->close();
    return job;
}

SessionExport *SessionExport::startBytes(const QByteArray &bytes, const QString &path)
{
    Q_ASSERT(!path.isEmpty());
    auto *job = new SessionExport(path);
    job->startWriter(false, nullptr, [bytes](const ByteBlockWriter &write) { return write(bytes); });
    job->queue->close();
    return job;
}

void SessionExport::startWriter(bool history, std::shared_ptr<const HistoryPageForm> form, ByteBlockSource body)
{
    Q_ASSERT(history || body);
    const quint64 turn = drawTurn();
    thread.reset(QThread::create([queue = queue, target = path, history, form, body, turn] {
        waitForTurn(turn);
        QString errorText;
        const bool written = writeFileAtomically(
            target,
            [&](const ByteBlockWriter &write) {
                if (!history)
                    return body(write);
                HistoryTextWriter writer = form ? HistoryTextWriter(form, write) : HistoryTextWriter(write);
                HistoryExportEntries batch;
                while (queue->take(&batch)) {
                    if (!writer.add(batch))
                        return false;
                }
                return writer.finish();
            },
            &errorText);
        queue->stop(written, errorText);
        endTurn(turn);
    }));
    thread->setObjectName(QStringLiteral("SessionExport"));
    connect(thread.get(), &QThread::finished, this, &SessionExport::deliver);
    thread->start();
}

void SessionExport::feed()
{
    if (!source)
        return;
    constexpr qint64 turnNs = qint64(FeedTurnMs) * 1000000;
    QElapsedTimer clock;
    clock.start();
    // The time the last batch of this turn took: a turn ends before a batch
    // that would take it past FeedTurnMs by that measure, after one batch
    // at least.
    qint64 batchNs = -1;
    while (source->next < source->count) {
        if (queue->hasStopped())
            break;
        if (!queue->hasRoom()) {
            // The writer is behind: a look again in a moment.
            feedTimer.start(1);
            return;
        }
        const qint64 batchStart = clock.nsecsElapsed();
        if (batchNs >= 0 && batchStart + batchNs > turnNs) {
            feedTimer.start(0);
            return;
        }
        queueNextBatch();
        batchNs = clock.nsecsElapsed() - batchStart;
    }
    dropHistorySource();
}

void SessionExport::feedToEnd()
{
    while (source && source->next < source->count && queue->waitForRoom())
        queueNextBatch();
    dropHistorySource();
}

void SessionExport::queueNextBatch()
{
    Q_ASSERT(source && source->next < source->count);
    const int to = std::min(source->count, source->next + HistoryExportRunLength);
    queue->put(historyExportEntries(*source->copy, source->next, to, source->now, source->withMarks,
                                    source->simplifyResultExpressions));
    source->next = to;
}

void SessionExport::dropHistorySource()
{
    feedTimer.stop();
    source.reset();
    queue->close();
}

void SessionExport::deliver()
{
    if (delivered)
        return;
    // The texts still to come are not wanted by a writer that stopped.
    if (source)
        dropHistorySource();
    thread->wait();
    delivered = true;
    runningExports().removeAll(this);
    emit finished(queue->written, queue->errorText);
    deleteLater();
}

void SessionExport::finishAll()
{
    const QList<SessionExport *> exports = runningExports();
    // The oldest first: each writer then finds its turn without waiting on
    // an export whose texts are still to come.
    for (SessionExport *job : exports)
        job->feedToEnd();
    for (SessionExport *job : exports)
        job->deliver();
}
