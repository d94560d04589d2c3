// The export of a session to a file, written off the GUI thread.
//
// A SessionExport writes one export (a session's history as plain text or as
// an HTML page, historyexport.h, the session as indented JSON, or bytes made
// beforehand) through the atomic writer on a thread of its own while the
// window goes on. When it starts it takes a copy of the session (which shares the
// entries with the session until either changes), so that what the user
// does meanwhile (new calculations, removed entries, another history limit,
// a closed tab or window) leaves the exported entries as they were at the
// start. The entries' texts are taken from that copy on the GUI thread, a
// batch at a time and a few milliseconds per turn of the event loop at most,
// and handed to the writer thread through a queue of a few batches; the
// page's form is taken once at the start. The JSON export takes the
// session's compact body text at the start (its pieces shared with the
// session's saves) and indents it on the writer thread.
//
// Invariants:
// - Exports write one at a time in the order they were started, so a later
//   export of a file replaces an earlier one and never the other way round;
//   each file is the old one or the whole new one (the atomic writer).
// - The queue holds at most QueueLength batches; the copy of the session is
//   dropped once its last batch is queued, or once the writer stopped.
// - finished is emitted once, on the GUI thread, after the writer thread
//   ended; the export deletes itself afterwards. finishAll (the end of the
//   program) runs every export still running to its end first.
// Errors: finished passes on the atomic writer's outcome (written, or its
// error text); nothing is shown here. GUI thread; the writer thread reads
// only values.
#pragma once

#include "atomicfile.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class ColorScheme;
class HistoryPageForm;
class QThread;
class Session;
struct ResultDisplayOptions;

class SessionExport : public QObject
{
    Q_OBJECT

public:
    enum class Form { PlainText, Html };
    // The batches the queue holds at most.
    static constexpr int QueueLength = 8;
    // The longest the GUI thread takes the entries' texts in one turn of the
    // event loop (milliseconds; a batch is not cut, and a turn takes one
    // batch at least).
    static constexpr int FeedTurnMs = 8;

    // Starts the export of session's whole history to path in form, coloured
    // for HTML as a result display with options and scheme colours it.
    static SessionExport *startHistory(Session &session, Form form, const ResultDisplayOptions &options,
                                       const ColorScheme &scheme, const QString &path);
    // Starts the export of session as indented JSON (Session::serialize's
    // body) to path.
    static SessionExport *startJson(Session &session, const QString &path);
    // Starts writing bytes to path.
    static SessionExport *startBytes(const QByteArray &bytes, const QString &path);
    ~SessionExport() override;

    const QString &filePath() const { return path; }
    // The exports started and not finished yet, the oldest first.
    static QList<SessionExport *> running();
    // Runs every export still running to its end on the calling thread (the
    // GUI thread), the oldest first, and emits their finished signals.
    static void finishAll();

signals:
    // written false: the file was left as it was; errorText says why (may be empty).
    void finished(bool written, const QString &errorText);

private:
    struct Queue;
    struct HistorySource;

    explicit SessionExport(const QString &path);
    // Starts the writer thread: the history from the queue, with its page's
    // form (null: plain text), or else what body writes there.
    void startWriter(bool history, std::shared_ptr<const HistoryPageForm> form, ByteBlockSource body);
    // One turn of taking the entries' texts; the next is scheduled.
    void feed();
    // Takes and queues every text still to come, waiting for room.
    void feedToEnd();
    // Takes the texts of the next batch of entries and queues them.
    void queueNextBatch();
    // The writer thread ended: finished, once.
    void deliver();
    void dropHistorySource();

    QString path;
    std::shared_ptr<Queue> queue;
    std::unique_ptr<HistorySource> source;
    std::unique_ptr<QThread> thread;
    // The next turn of taking the entries' texts: a timer, not a posted
    // call, so that the events that wait (input, painting, other timers)
    // come first.
    QTimer feedTimer;
    bool delivered = false;
};
