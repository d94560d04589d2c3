/*
 * Passes a single outcome, entries or a reason, from one thread to others through a flag guarded
 * by a mutex and a wait condition.
 */
#include "historyarrival.h"

#include <QMutexLocker>

void HistoryArrival::deliver(RawHistory arrived)
{
    QMutexLocker locker(&mutex);
    Q_ASSERT(!done);
    entries = std::move(arrived);
    ok = true;
    done = true;
    delivered.wakeAll();
}

void HistoryArrival::fail(const QString &why)
{
    QMutexLocker locker(&mutex);
    Q_ASSERT(!done);
    reason = why;
    ok = false;
    done = true;
    delivered.wakeAll();
}

bool HistoryArrival::isDelivered() const
{
    QMutexLocker locker(&mutex);
    return done;
}

void HistoryArrival::wait() const
{
    QMutexLocker locker(&mutex);
    // Waiting releases the mutex so that delivery can take it; the loop covers spurious wake-ups
    // and returns at once after delivery.
    while (!done)
        delivered.wait(&mutex);
}

bool HistoryArrival::succeeded() const
{
    QMutexLocker locker(&mutex);
    Q_ASSERT(done);
    return ok;
}

QString HistoryArrival::failure() const
{
    QMutexLocker locker(&mutex);
    return reason;
}

RawHistory HistoryArrival::takeEntries()
{
    QMutexLocker locker(&mutex);
    Q_ASSERT(done && ok);
    return std::move(entries);
}
