// What a main window keeps to bring its sessions to disk and back: the
// deferred save that folds a burst of changes into one write (and still
// writes within saveBoundMs of the first change however long the burst goes
// on), the same deferral for the unfinished lines of its editors (written
// with the layout), the scroll memory of every session's history view and
// the background threads that read session files at start-up. (The files
// that could not be saved are one record for the process: unsavedfiles.h.)
//
// A WindowPersistence is a plain QObject owned by its window; it touches no
// widget and no Session. The window decides what to save and applies what
// was read; this object times the save, remembers, and reads files off the
// GUI thread.
//
// Invariants: a deferred write (the session save, the editors' lines) is due
// from its first request until it is taken or cancelled, and its timer runs
// only while it is due; firstDueAt holds the clock time of the first request
// since the write was last taken (-1: none), and the timer never runs past
// it + saveBoundMs. The session save is timed on the clock a test may
// replace, the editors' lines on the steady clock.
// A scroll value of INT_MAX stands for a view scrolled to its end.
// Threads: the read threads work on copies and on their own loading slots;
// their results come back through a queued call to the continuation given,
// on the GUI thread, only while this object exists. Every read
// thread is registered with the session-file thread registry, so
// waitForPendingSaves also waits for a restore in progress.
// Errors: nothing throws; a file that cannot be read is reported in the
// results (ok false) and never shown here.
#pragma once

#include "display/scrollanchor.h"
#include "layoutdocument.h"
#include "rawhistory.h"
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

class QTimer;

// A session file that is there but could not be read; it is left as it is.
struct UnreadableSessionFile {
    QString path;
    QString reason; // the reader's, for a message
};

// What the layout read thread hands back: the read bodies (their histories
// raw), the deferred paths and the files that are there but could not be
// read, by session name, the sessions without a file whose tab holds an
// unfinished line (they come back empty, with the line), the scroll memory
// of the kept items, and the kept names in document order. The deferred
// paths are a hash: a layout may name thousands.
struct LayoutRestoreResult {
    QMap<QString, SessionFileBody> loaded;
    QHash<QString, QString> deferredPaths;
    QMap<QString, UnreadableSessionFile> unreadable;
    QSet<QString> fileless;
    QHash<QString, ScrollAnchor> anchors;
    QHash<QString, int> values;
    QStringList order;
};

// The threads that read the files shown at start-up, the reading thread
// included: min(files, ideal thread count − 1, 4), and at least the reading
// thread itself.
int layoutReaderCount(int fileCount, int idealThreadCount);
// Tests: the ideal thread count the readers are counted from (0: the
// machine's own).
void setIdealThreadCountForReading(int count);
// Tests: run by a reader thread before it takes a history apart, after its
// body was handed over (null: nothing), so that a test can act while the
// history is still to come.
void setHistoryReadGate(std::function<void()> gate);

class WindowPersistence : public QObject
{
    Q_OBJECT

public:
    // The delay between the last change and the write it causes.
    static constexpr int saveDelayMs = 200;
    // The longest a change waits for its write while further changes keep
    // pushing the save back: a crash loses at most this much work.
    static constexpr int saveBoundMs = 1000;
    // A monotonic clock in milliseconds; tests give one they drive.
    using Clock = std::function<qint64()>;

    explicit WindowPersistence(QObject *window);
    // Replaces the clock the session save's bound is measured with (tests).
    void setClock(Clock clock);

    // ---- deferred save ----
    // A save of the window's current session is due; pushes a due save
    // back by saveDelayMs, but never past saveBoundMs after the first change
    // not yet saved.
    void requestSave();
    // Marks a save as due without starting the timer (a bulk evaluation, a
    // failed write: the next change or quit saves it).
    void markSaveDue() { sessionSave.due = true; }
    bool isSaveRequested() const { return sessionSave.due; }
    // Clears a due save and answers whether there was one.
    bool takeSaveRequest();
    // Stops the timer and drops a due save (the file is written or deleted
    // by the caller).
    void cancelSave();
    bool isSaveTimerActive() const;

    // ---- the editors' unfinished lines ----
    // An editor's line changed: the layout that records it is due, timed as
    // the session save is (draftSaveDue once the timer runs out).
    void requestDraftSave();
    bool isDraftSaveRequested() const { return draftSave.due; }
    // Clears a due write of the lines and answers whether there was one.
    bool takeDraftSaveRequest() { return draftSave.take(); }

    // ---- scroll memory: per session name ----
    ScrollAnchor scrollAnchor(const QString &name) const { return savedScrollAnchors.value(name); }
    int scrollValue(const QString &name) const { return savedScrollValues.value(name, -1); }
    void rememberScroll(const QString &name, const ScrollAnchor &anchor, int value);
    // The restored memory replaces everything remembered.
    void replaceScrollMemory(const QHash<QString, ScrollAnchor> &anchors, const QHash<QString, int> &values);
    const QHash<QString, ScrollAnchor> &scrollAnchors() const { return savedScrollAnchors; }
    const QHash<QString, int> &scrollValues() const { return savedScrollValues; }

    // ---- reading at start-up ----
    // What a single session file read gives: ok when it is a usable session
    // document; unreadable.reason set when the file exists but could not be
    // used (it must never be replaced by the empty session shown instead).
    using SessionFileRead =
        std::function<void(bool ok, const UnreadableSessionFile &unreadable, const SessionFileBody &body)>;
    using LayoutFilesRead = std::function<void(const LayoutRestoreResult &result)>;
    // Reads one session file on a thread (readSessionFileBody); done runs on
    // the GUI thread afterwards, while this object exists. Without
    // restoreHistory the body comes without its history. The body comes
    // before its history's entries are taken apart: they follow through the
    // body's arrival, and historiesArrived tells when they are there.
    void startSessionFileRead(const QString &path, bool restoreHistory, SessionFileRead done);
    // Reads the visible items' files on a thread (several at a time), and
    // the others too when a visible one failed; done runs as above. A file
    // that is missing drops its item; one that is there but cannot be read
    // is reported as unreadable. The histories' entries follow as above,
    // after all the bodies.
    void startLayoutRead(const QList<LayoutRestoreItem> &items, const QStringList &visibleNames,
                         bool restoreHistory, LayoutFilesRead done);

signals:
    // The deferred save is due now.
    void saveDue();
    // Histories read after their bodies have arrived (or could not be
    // read): the sessions awaiting them may take them in.
    void historiesArrived();
    // The editors' lines are to be written now.
    void draftSaveDue();

private:
    // Emits historiesArrived on the GUI thread while self exists.
    static void announceArrivals(const QPointer<WindowPersistence> &self);

    // One deferred write and its timer (a child of the persistence).
    struct BoundedWrite {
        QTimer *timer = nullptr;
        bool due = false;
        qint64 firstDueAt = -1;
        // Due from now; the timer runs saveDelayMs from now, or less when
        // the bound of the first request not yet taken comes sooner.
        void request(qint64 now);
        // Clears the write and answers whether it was due.
        bool take();
        // Stops the timer and drops the write.
        void cancel();
    };

    BoundedWrite sessionSave;
    BoundedWrite draftSave;
    Clock clock;
    QHash<QString, ScrollAnchor> savedScrollAnchors;
    QHash<QString, int> savedScrollValues;
};
