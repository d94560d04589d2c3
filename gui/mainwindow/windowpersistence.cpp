// The persistence state of a main window: deferred save timing, scroll
// memory and start-up read threads.
#include "windowpersistence.h"

#include "historyarrival.h"
#include "sessionfiles.h"
#include <QAtomicInt>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace {

qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The ideal thread count the readers are counted from; 0: the machine's.
int injectedIdealThreadCount = 0;

// The gate of setHistoryReadGate; set by tests before a read starts.
std::function<void()> &historyReadGate()
{
    static std::function<void()> gate;
    return gate;
}

int idealReaderThreadCount()
{
    return injectedIdealThreadCount > 0 ? injectedIdealThreadCount : QThread::idealThreadCount();
}

// The loading slot of one item, written by exactly one worker.
struct LoadingSlot {
    SessionFileBody body;
    // The history's entries still to be taken apart (second step).
    SessionHistoryText rest;
    QString reason; // why a file that is there could not be read
    bool ok = false;
    bool done = false;
    bool unreadable = false;
};

// Runs work(k) for every k in [0, count) with at most
// min(count, ideal threads − 1, 4) workers, the calling thread included;
// returns when all are done. Workers take the next k from one shared
// counter, so each runs exactly once.
template<typename Work>
void runInParallel(int count, Work work)
{
    if (count <= 0)
        return;
    QAtomicInt counter(0);
    auto worker = [&] {
        for (;;) {
            const int k = counter.fetchAndAddOrdered(1);
            if (k >= count)
                return;
            work(k);
        }
    };
    const int workers = layoutReaderCount(count, idealReaderThreadCount());
    QList<QThread *> extra;
    for (int w = 1; w < workers; ++w) {
        QThread *t = QThread::create(worker);
        extra.append(t);
        t->start(QThread::InheritPriority);
    }
    worker();
    for (QThread *t : extra) {
        t->wait();
        delete t;
    }
}

// The first step of each file of the items at indices: the body around its
// history. With restoreHistory a history still to be taken apart gets its
// arrival; without, the body comes without its history.
void loadSessionFilesInParallel(const QList<LayoutRestoreItem> &items, QList<LoadingSlot> &loadSlots,
                                const QList<int> &indices, bool restoreHistory)
{
    runInParallel(int(indices.size()), [&](int k) {
        const int index = indices.at(k);
        LoadingSlot &slot = loadSlots[index];
        slot.ok = readSessionFileOpening(items.at(index).path, &slot.body, &slot.rest, &slot.reason);
        slot.unreadable = !slot.ok && QFileInfo::exists(items.at(index).path);
        if (slot.ok && !restoreHistory) {
            slot.body.history = RawHistory();
            slot.rest = SessionHistoryText();
        }
        if (slot.ok && slot.rest.begin >= 0)
            slot.body.arrival = std::make_shared<HistoryArrival>();
        slot.done = true;
    });
}

// The second step: the entries of every history still to come, each handed
// over through its arrival.
void deliverHistory(const SessionHistoryText &rest, HistoryArrival &arrival)
{
    if (const std::function<void()> &gate = historyReadGate())
        gate();
    RawHistory entries;
    QString reason;
    if (readSessionFileHistory(rest, &entries, &reason))
        arrival.deliver(std::move(entries));
    else
        arrival.fail(reason);
}

// The tab entry records an editor line that is not blank.
bool holdsUnfinishedLine(const QJsonObject &tab)
{
    return !tab.value(QStringLiteral("editor")).toObject().value(QStringLiteral("text")).toString().trimmed().isEmpty();
}

// The body of the layout read thread: the visible sessions first, the
// others only when a visible one failed (so that panes can fall back to
// them); a missing file drops its item altogether unless its tab holds an
// unfinished line, one that is there but could not be read is reported.
LayoutRestoreResult readLayoutFiles(const QList<LayoutRestoreItem> &items, const QStringList &visibleNames,
                                    bool restoreHistory, QList<LoadingSlot> &loadSlots)
{
    loadSlots.resize(items.size());
    QList<int> shown, others;
    for (int i = 0; i < items.size(); ++i)
        (visibleNames.contains(items.at(i).name, Qt::CaseInsensitive) ? shown : others).append(i);
    loadSessionFilesInParallel(items, loadSlots, shown, restoreHistory);
    bool anyFailed = false;
    for (int i : shown)
        anyFailed = anyFailed || !loadSlots.at(i).ok;
    if (anyFailed)
        loadSessionFilesInParallel(items, loadSlots, others, restoreHistory);

    LayoutRestoreResult result;
    result.order.reserve(items.size());
    if (!anyFailed)
        result.deferredPaths.reserve(others.size());
    for (int i = 0; i < items.size(); ++i) {
        const LayoutRestoreItem &item = items.at(i);
        const LoadingSlot &slot = loadSlots.at(i);
        if (slot.done && !slot.ok && !slot.unreadable) {
            // A session that had no file yet when its line was typed comes
            // back with the line; any other missing file drops its tab.
            if (!holdsUnfinishedLine(item.tab))
                continue;
            result.fileless.insert(item.name);
            result.order.append(item.name);
            continue;
        }
        if (slot.unreadable) {
            result.unreadable.insert(item.name, UnreadableSessionFile{item.path, slot.reason});
            result.order.append(item.name);
            continue;
        }
        if (slot.done) {
            SessionFileBody body = slot.body;
            body.fields.insert(QStringLiteral("session"), item.name);
            result.loaded.insert(item.name, body);
        } else {
            result.deferredPaths.insert(item.name, item.path);
        }
        result.order.append(item.name);
        if (item.scrollAnchor.block >= 0)
            result.anchors.insert(item.name, item.scrollAnchor);
        if (item.scrollValue >= 0)
            result.values.insert(item.name, item.scrollValue);
    }
    return result;
}

// Runs body on a registered thread of its own.
template<typename Body>
void startRegisteredThread(Body body)
{
    QThread *thread = QThread::create(std::move(body));
    registerPendingThread(thread);
    thread->start(QThread::InheritPriority);
}

} // namespace

int layoutReaderCount(int fileCount, int idealThreadCount)
{
    return qMax(1, qMin(qMin(fileCount, idealThreadCount - 1), 4));
}

void setIdealThreadCountForReading(int count)
{
    injectedIdealThreadCount = count;
}

void setHistoryReadGate(std::function<void()> gate)
{
    historyReadGate() = std::move(gate);
}

WindowPersistence::WindowPersistence(QObject *window)
    : QObject(window), clock(steadyMilliseconds)
{
    for (BoundedWrite *write : {&sessionSave, &draftSave}) {
        write->timer = new QTimer(this);
        write->timer->setSingleShot(true);
        write->timer->setInterval(saveDelayMs);
    }
    connect(sessionSave.timer, &QTimer::timeout, this, &WindowPersistence::saveDue);
    connect(draftSave.timer, &QTimer::timeout, this, &WindowPersistence::draftSaveDue);
}

// ---- deferred writes --------------------------------------------------------------------------

void WindowPersistence::BoundedWrite::request(qint64 now)
{
    if (firstDueAt < 0)
        firstDueAt = now;
    due = true;
    const qint64 untilBound = firstDueAt + saveBoundMs - now;
    timer->start(int(qBound(qint64(0), untilBound, qint64(saveDelayMs))));
}

bool WindowPersistence::BoundedWrite::take()
{
    const bool wasDue = due;
    due = false;
    firstDueAt = -1;
    return wasDue;
}

void WindowPersistence::BoundedWrite::cancel()
{
    timer->stop();
    due = false;
    firstDueAt = -1;
}

void WindowPersistence::setClock(Clock replacement)
{
    Q_ASSERT(replacement);
    clock = std::move(replacement);
}

void WindowPersistence::requestSave()
{
    // One clock reading per change.
    sessionSave.request(clock());
}

bool WindowPersistence::takeSaveRequest()
{
    return sessionSave.take();
}

void WindowPersistence::cancelSave()
{
    sessionSave.cancel();
}

bool WindowPersistence::isSaveTimerActive() const
{
    return sessionSave.timer->isActive();
}

void WindowPersistence::requestDraftSave()
{
    // A keystroke's cost: one reading of the steady clock and a timer
    // started again. (The test clock, which benchmarks move by seconds
    // between keystrokes, times the session save alone.)
    draftSave.request(steadyMilliseconds());
}

// ---- scroll memory ------------------------------------------------------------------------------

void WindowPersistence::rememberScroll(const QString &name, const ScrollAnchor &anchor, int value)
{
    savedScrollAnchors.insert(name, anchor);
    savedScrollValues.insert(name, value);
}

void WindowPersistence::replaceScrollMemory(const QHash<QString, ScrollAnchor> &anchors,
                                            const QHash<QString, int> &values)
{
    savedScrollAnchors = anchors;
    savedScrollValues = values;
}

// ---- reading at start-up ----------------------------------------------------------------------

void WindowPersistence::startSessionFileRead(const QString &path, bool restoreHistory, SessionFileRead done)
{
    QPointer<WindowPersistence> self(this);
    startRegisteredThread([self, path, restoreHistory, done = std::move(done)] {
        QList<LoadingSlot> loadSlots;
        const QList<LayoutRestoreItem> items{LayoutRestoreItem{QString(), path, QJsonObject(), ScrollAnchor(), -1}};
        loadSlots.resize(1);
        loadSessionFilesInParallel(items, loadSlots, {0}, restoreHistory);
        LoadingSlot &slot = loadSlots[0];
        UnreadableSessionFile unreadable;
        if (slot.unreadable)
            unreadable = UnreadableSessionFile{path, slot.reason};
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, ok = slot.ok, unreadable, body = slot.body, done] {
                    if (self)
                        done(ok, unreadable, body);
                },
                Qt::QueuedConnection);
        if (slot.body.arrival) {
            deliverHistory(slot.rest, *slot.body.arrival);
            announceArrivals(self);
        }
    });
}

void WindowPersistence::startLayoutRead(const QList<LayoutRestoreItem> &items, const QStringList &visibleNames,
                                        bool restoreHistory, LayoutFilesRead done)
{
    QPointer<WindowPersistence> self(this);
    startRegisteredThread([self, items, visibleNames, restoreHistory, done = std::move(done)] {
        QList<LoadingSlot> loadSlots;
        const LayoutRestoreResult result = readLayoutFiles(items, visibleNames, restoreHistory, loadSlots);
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, result, done] {
                    if (self)
                        done(result);
                },
                Qt::QueuedConnection);
        // The window shows the bodies; their entries follow.
        QList<int> coming;
        for (int i = 0; i < loadSlots.size(); ++i)
            if (loadSlots.at(i).body.arrival)
                coming.append(i);
        if (coming.isEmpty())
            return;
        runInParallel(int(coming.size()), [&](int k) {
            LoadingSlot &slot = loadSlots[coming.at(k)];
            deliverHistory(slot.rest, *slot.body.arrival);
        });
        announceArrivals(self);
    });
}

void WindowPersistence::announceArrivals(const QPointer<WindowPersistence> &self)
{
    if (self)
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self)
                    emit self->historiesArrived();
            },
            Qt::QueuedConnection);
}
