/*
 * Runs preview jobs one after another on a lazily started thread and posts each result back to the
 * object's own thread. The mutex guards the single waiting slot and the stop flag, while a
 * separate process-wide lock keeps evaluation and retranslation apart.
 */
#include "previewworker.h"

#include "evaluator.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

namespace {

// Read-held by a running job, write-held by a retranslation.
QReadWriteLock &textsLock()
{
    static QReadWriteLock lock;
    return lock;
}

} // namespace

PreviewWorker::PreviewWorker(QObject *parent)
    : QObject(parent)
{
}

PreviewWorker::~PreviewWorker()
{
    {
        // The inner block releases the mutex before the wait below; the worker needs it to leave
        // its sleep and see the flag, so holding it would deadlock.
        QMutexLocker locker(&mutex);
        stopping = true;
        waiting.reset();
        wake.wakeAll();
    }
    if (thread) {
        thread->wait();
        delete thread;
    }
}

void PreviewWorker::start(Job job)
{
    QMutexLocker locker(&mutex);
    // A job overwritten here never produces a finished signal.
    waiting = std::move(job);
    if (!thread) {
        thread = QThread::create([this, self = QPointer<PreviewWorker>(this)] { run(self); });
        thread->start(QThread::InheritPriority);
    }
    wake.wakeAll();
}

void PreviewWorker::run(const QPointer<PreviewWorker> &self)
{
    for (;;) {
        Job job;
        {
            QMutexLocker locker(&mutex);
            // Checking the slot before sleeping catches a job stored before the thread got here,
            // and the loop absorbs spurious wakeups.
            while (!waiting && !stopping)
                wake.wait(&mutex);
            if (stopping)
                return;
            job = std::move(*waiting);
            // A moved-from optional still counts as filled, so without the reset the loop would
            // run an emptied job next.
            waiting.reset();
        }
        AutoCalcPreview preview;
        QElapsedTimer clock;
        clock.start();
        {
            // Taken after the mutex is released, so start() does not block during an evaluation.
            // The clock already runs, so time spent waiting for a retranslation counts as elapsed.
            const QReadLocker texts(&textsLock());
            // An evaluator of this thread's own, over the session's records.
            Evaluator evaluator(&job.globalNames);
            evaluator.definitions().takeRecordsOf(job.definitions);
            preview = job.selection ? previewSelection(evaluator, job.text, job.context)
                                    : previewWholeText(evaluator, job.text, job.cursorPosition, job.context);
        }
        const qint64 elapsed = clock.elapsed();
        // The destructor waits for this thread: the object is there until
        // the call is queued, and the call checks again when it runs.
        QMetaObject::invokeMethod(
            this,
            [self, number = job.number, preview = std::move(preview), elapsed] {
                if (self)
                    emit self->finished(number, preview, elapsed);
            },
            Qt::QueuedConnection);
    }
}

PreviewRetranslation::PreviewRetranslation()
{
    // Blocks the caller until running jobs of every worker release their read locks. The lock is
    // not recursive: a second instance nested on the same thread would deadlock.
    textsLock().lockForWrite();
}

PreviewRetranslation::~PreviewRetranslation()
{
    textsLock().unlock();
}
