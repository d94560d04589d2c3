// The process-wide record of files that could not be saved.
#include "unsavedfiles.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

UnsavedFiles *UnsavedFiles::instance()
{
    // Owned by the application, so it goes before the application does; a
    // later call (after the application) gets a fresh record.
    static QPointer<UnsavedFiles> record;
    // QPointer becomes null by itself once the application has deleted the record, so this test
    // also covers a deleted record and never returns a dangling pointer.
    if (!record)
        record = new UnsavedFiles(QCoreApplication::instance());
    return record;
}

UnsavedFiles::UnsavedFiles(QObject *parent) : QObject(parent)
{
    retryTimer = new QTimer(this);
    retryTimer->setInterval(defaultRetryIntervalMs);
    connect(retryTimer, &QTimer::timeout, this, &UnsavedFiles::retryDue);
}

void UnsavedFiles::noteFailed(const File &file)
{
    Q_ASSERT(!file.path.isEmpty());
    const qsizetype at = indexOf(file.path);
    if (at < 0) {
        files.append(file);
    } else {
        // Path, kind and message are all compared. A retry that fails for the same reason ends
        // here, so changed is not emitted again every few seconds.
        if (files.at(at) == file)
            return;
        files[at] = file;
    }
    listChanged();
}

void UnsavedFiles::noteWritten(const QString &path)
{
    forget(path);
}

void UnsavedFiles::forget(const QString &path)
{
    const qsizetype at = indexOf(path);
    if (at < 0)
        return;
    files.removeAt(at);
    // Acceptance ends with the listing: if the same path fails again later, unacceptedFiles
    // returns it and the user is asked anew.
    acceptedPaths.removeAll(path);
    listChanged();
}

void UnsavedFiles::acceptLossOfListed()
{
    for (const File &file : std::as_const(files))
        if (!acceptedPaths.contains(file.path))
            acceptedPaths.append(file.path);
}

QList<UnsavedFiles::File> UnsavedFiles::unacceptedFiles() const
{
    QList<File> unaccepted;
    for (const File &file : files)
        if (!acceptedPaths.contains(file.path))
            unaccepted.append(file);
    return unaccepted;
}

QString UnsavedFiles::notice() const
{
    if (files.isEmpty())
        return QString();
    // Both values go into one arg call, which fills the places in a single pass. With chained
    // calls, a "%2" inside a file name could be taken for a place marker.
    return tr("Files not saved: %1. %2")
        .arg(QString::number(files.size()), files.constFirst().message);
}

int UnsavedFiles::retryInterval() const
{
    return retryTimer->interval();
}

void UnsavedFiles::setRetryInterval(int ms)
{
    Q_ASSERT(ms > 0);
    retryTimer->setInterval(ms);
}

qsizetype UnsavedFiles::indexOf(const QString &path) const
{
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (files.at(i).path == path)
            return i;
    }
    return -1;
}

void UnsavedFiles::listChanged()
{
    // A running timer is left alone, because start would begin the interval again and frequent
    // failures could keep putting off the retry. The timer is settled before changed goes out, so
    // receivers find both in step.
    if (files.isEmpty())
        retryTimer->stop();
    else if (!retryTimer->isActive())
        retryTimer->start();
    emit changed();
}
