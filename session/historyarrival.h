// The history entries of a session file that a reader thread is still
// taking apart while the session, read without them, is already in use.
//
// A session file is read in two steps (readSessionFileOpening and
// readSessionFileHistory in sessionfiles.h): its body without the history's
// entries first, so that the window can show the session at once, then the
// entries, which for a long history take the longer part of the read. The
// reader thread hands the entries over through one HistoryArrival, and the
// window's thread takes them in (Session::takeArrivedHistory), waiting for
// them when it needs the whole history before they came.
//
// Invariants: delivered once, by deliver or fail, and from then on never
// changed but for takeEntries, which empties it; the state is read and
// written under the one mutex, so any thread may ask or wait.
// Error discipline: a history that cannot be read is delivered as a failure
// with its reason (the reader's words), never as an empty history.
#pragma once

#include "rawhistory.h"

#include <QMutex>
#include <QString>
#include <QWaitCondition>

class HistoryArrival
{
public:
    HistoryArrival() = default;
    HistoryArrival(const HistoryArrival &) = delete;
    HistoryArrival &operator=(const HistoryArrival &) = delete;

    // The entries arrived (the reader's thread, once).
    void deliver(RawHistory entries);
    // They could not be read, for reason (the reader's thread, once).
    void fail(const QString &reason);

    // Delivered already, either way.
    bool isDelivered() const;
    // Blocks until delivered.
    void wait() const;

    // After delivery: the entries were read (else failure() says why).
    bool succeeded() const;
    QString failure() const;
    // After a successful delivery: the entries, handed over once.
    RawHistory takeEntries();

private:
    mutable QMutex mutex;
    mutable QWaitCondition delivered;
    bool done = false;
    bool ok = false;
    RawHistory entries;
    QString reason;
};
