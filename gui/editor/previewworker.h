// The auto-calculation preview computed on a thread of its own, for the
// lines whose evaluation would hold up typing: long lines, and lines whose
// last preview took long.
//
// A job carries everything it reads: the text, the cursor, the evaluation
// context, and snapshots of the session's definitions and of the global
// names they honour. It is evaluated by an evaluator made for it on the
// worker's thread, never by the session's, and its preview is handed back
// on the GUI thread (finished) with the job's number, which the editor
// compares with the number of its latest preview: a result for a line that
// has changed since is dropped. One job runs at a time; a job given while
// one runs takes the place of the one waiting, so a burst of keys costs one
// evaluation after the running one.
//
// Invariants: the thread runs from the first job to the destruction, which
// waits for the running job and drops what waits. The function library's
// and the constants' texts are retranslated only while no job runs
// (PreviewRetranslation, taken on the GUI thread around a retranslation).
// Error discipline: evaluation errors are part of the preview; nothing
// fails. The object lives on the GUI thread.
#pragma once

#include "autocalcpreview.h"
#include "definitionstore.h"
#include "evalcontext.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QReadWriteLock>
#include <QString>
#include <QWaitCondition>

#include <optional>

class QThread;

class PreviewWorker : public QObject
{
    Q_OBJECT

public:
    struct Job {
        quint64 number = 0;
        // The selection (or a text handed in) alone, without a call hint.
        bool selection = false;
        QString text;
        int cursorPosition = 0;
        EvalContext context;
        DefinitionStore definitions;
        GlobalDefinitionNames globalNames;
    };

    explicit PreviewWorker(QObject *parent = nullptr);
    ~PreviewWorker() override;

    // Runs job after the running one, in place of one still waiting.
    void start(Job job);

signals:
    // The preview of the job numbered number, which took elapsedMs.
    void finished(quint64 number, const AutoCalcPreview &preview, qint64 elapsedMs);

private:
    // The worker thread's loop: the next job, until stopping; results go
    // to self while it exists.
    void run(const QPointer<PreviewWorker> &self);

    QMutex mutex;
    QWaitCondition wake;
    std::optional<Job> waiting;
    bool stopping = false;
    QThread *thread = nullptr;
};

// Held on the GUI thread around a retranslation of the function library or
// the constants: waits for a running preview job, and holds jobs back until
// it is released.
class PreviewRetranslation
{
public:
    PreviewRetranslation();
    ~PreviewRetranslation();
    PreviewRetranslation(const PreviewRetranslation &) = delete;
    PreviewRetranslation &operator=(const PreviewRetranslation &) = delete;
};
