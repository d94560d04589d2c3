// The files that could not be saved: every session file and the settings
// file whose last write failed, each with the message that names the file and
// the system's reason, in the order their failures began; and the timer that
// asks for a retry every few seconds while any file is listed.
//
// One record serves the whole process: every window shows its notice in the
// state label, the windows retry through it and a quit asks about what it
// still lists. It holds paths and texts only, never a Session or a widget.
//
// Invariants:
// - A path is listed at most once; a newer failure of a listed path updates
//   its message and keeps its place.
// - A file leaves the list only when a write of it succeeded (noteWritten) or
//   when nothing in memory is left to be written there (forget).
// - A file whose loss the user accepted (quitting without it) stays listed
//   and stays accepted until it leaves the list.
// - The retry timer runs exactly while the list is not empty.
// - changed is emitted after every change of the list, and only then.
// Errors: none; this object only remembers what the writers reported.
// GUI thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

class UnsavedFiles : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Session, Settings };

    // One file that is not on disk as it is in memory.
    struct File
    {
        QString path;
        Kind kind = Kind::Session;
        // "Could not save the session to <file>: <reason>" and the like.
        QString message;

        bool operator==(const File &other) const = default;
    };

    // The interval of the retry timer unless told otherwise.
    static constexpr int defaultRetryIntervalMs = 5000;

    // The record of the process, created on first use on the application's
    // thread and deleted with the application.
    static UnsavedFiles *instance();
    // A record of its own (tests); the process-wide one is instance().
    explicit UnsavedFiles(QObject *parent = nullptr);

    // A write of file.path failed: the file is listed (or its message
    // updated where it stands).
    void noteFailed(const File &file);
    // A write of path succeeded: the file leaves the list.
    void noteWritten(const QString &path);
    // Nothing in memory is to be written to path any more (its session was
    // deleted or made private): the file leaves the list.
    void forget(const QString &path);

    bool isEmpty() const { return files.isEmpty(); }
    int count() const { return int(files.size()); }
    bool contains(const QString &path) const { return indexOf(path) >= 0; }
    // In the order their failures began.
    const QList<File> &list() const { return files; }

    // The user chose to quit without the files listed now (Quit Anyway, or
    // the sessions exported elsewhere).
    void acceptLossOfListed();
    // The listed files whose loss the user did not accept, in list order.
    QList<File> unacceptedFiles() const;

    // The state label's notice: how many files are not saved and the message
    // of the first; empty while nothing is listed.
    QString notice() const;

    int retryInterval() const;
    // The retry timer's interval in milliseconds (> 0); a running timer
    // continues with the new interval.
    void setRetryInterval(int ms);

signals:
    // The list changed.
    void changed();
    // A retry of every listed file is due.
    void retryDue();

private:
    qsizetype indexOf(const QString &path) const;
    // Starts or stops the timer as the list requires, then tells.
    void listChanged();

    QList<File> files;
    QStringList acceptedPaths;
    QTimer *retryTimer = nullptr;
};
