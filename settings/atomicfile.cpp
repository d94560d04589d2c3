#include "atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<int> injectedFailure{int(AtomicWriteFailure::None)};

// A system's error text with a leading capital that only starts the
// sentence lower-cased ("No space ..."; "EOF ..." stays).
QString lowerLeadingCapital(const QString &text)
{
    QString reason = text;
    if (!reason.isEmpty() && (reason.size() < 2 || !reason.at(1).isUpper()))
        reason[0] = reason.at(0).toLower();
    return reason;
}

// A device's error text as a short lower-case reason.
QString reasonText(const QString &text)
{
    if (text.isEmpty())
        return QCoreApplication::translate("QObject", "write failed");
    return lowerLeadingCapital(text);
}

// Why the file at path or its folder may not be written, in the system's
// words; fallback when the system lets both be written.
QString refusalReason(const QString &path, const QString &fallback)
{
    const QFileInfo target(path);
    const QByteArray probed = QFile::encodeName(target.exists() ? target.absoluteFilePath() : target.absolutePath());
    if (::access(probed.constData(), W_OK) != 0)
        return qt_error_string(errno);
    return fallback;
}

// Cancels the write (the temporary file goes, the target stays) and reports.
bool giveUp(QSaveFile &file, const QString &reason, QString *errorText)
{
    file.cancelWriting();
    if (errorText)
        *errorText = reasonText(reason);
    return false;
}

// Writes all of data[0, size) to the unbuffered file. The system may take
// fewer bytes than it was given and say nothing (a disk that fills part-way
// through); the rest is then written again, and that write either goes on
// or fails with the system's reason. False once a write fails or takes
// nothing; the file's error text then names why, where the system said.
bool writeAll(QSaveFile &file, const char *data, qsizetype size)
{
    while (size > 0) {
        const qint64 n = file.write(data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= qsizetype(n);
    }
    return true;
}

// Cancels the write on purpose and reports it in the program's own words,
// already in the form a message needs.
bool cancel(QSaveFile &file, QString *errorText)
{
    file.cancelWriting();
    if (errorText)
        *errorText = QCoreApplication::translate("QObject", "write cancelled");
    return false;
}

// The checked atomic write of the blocks source hands over: size of them in
// all, or any number when size is -1.
bool writeBlocksAtomically(const QString &path, qsizetype size, const ByteBlockSource &source, QString *errorText);

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *errorText)
{
    return writeFileAtomically(
        path, bytes.size(), [&bytes](const ByteBlockWriter &write) { return write(bytes); },
        errorText);
}

bool writeFileAtomically(const QString &path, qsizetype size, const ByteBlockSource &source,
                         QString *errorText)
{
    Q_ASSERT(size >= 0);
    return writeBlocksAtomically(path, size, source, errorText);
}

bool writeFileAtomically(const QString &path, const ByteBlockSource &source, QString *errorText)
{
    return writeBlocksAtomically(path, -1, source, errorText);
}

namespace {

bool writeBlocksAtomically(const QString &path, qsizetype size, const ByteBlockSource &source, QString *errorText)
{
    Q_ASSERT(!path.isEmpty() && source);
    const auto failure = AtomicWriteFailure(injectedFailure.load());
    QSaveFile file(path);
    // Unbuffered, each block goes to the system as it comes, so that the
    // write that fails is the one that gets the system's reason (a buffered
    // device reports a cut-short flush as an unknown error).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // The device's text for an existing file it may not replace names the
        // whole path; the system's own reason (a read-only file system, a
        // refused permission) is what a message needs.
        if (errorText)
            *errorText = reasonText(refusalReason(path, file.errorString()));
        return false;
    }
    if (failure == AtomicWriteFailure::BeforeWrite)
        return cancel(file, errorText);
    // The blocks go to the device as they come; a partial write (injected)
    // stops after half the bytes, or half the first block when their number
    // is not known (stopAt -1: the write does not stop).
    const bool partial = failure == AtomicWriteFailure::PartialWrite;
    qsizetype stopAt = partial && size >= 0 ? size / 2 : -1;
    qsizetype written = 0;
    bool deviceFailed = false;
    const bool complete = source([&](QByteArrayView block) {
        if (partial && stopAt < 0)
            stopAt = written + block.size() / 2;
        const qsizetype take = stopAt < 0 ? block.size() : std::min(block.size(), stopAt - written);
        if (take > 0 && !writeAll(file, block.data(), take)) {
            deviceFailed = true;
            return false;
        }
        written += take;
        return take == block.size();
    });
    if (deviceFailed)
        return giveUp(file, file.errorString(), errorText);
    if (partial)
        return cancel(file, errorText);
    Q_ASSERT(complete && (size < 0 || written == size));
    if (!complete || (size >= 0 && written != size))
        return giveUp(file, QString(), errorText);
    // The flush holds nothing back on an unbuffered device; its error
    // state is checked all the same.
    if (failure == AtomicWriteFailure::FailedFlush)
        return giveUp(file, qt_error_string(ENOSPC), errorText);
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return giveUp(file, file.errorString(), errorText);
    if (failure == AtomicWriteFailure::BeforeCommit)
        return cancel(file, errorText);
    if (!file.commit()) {
        if (errorText)
            *errorText = reasonText(file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool rewriteFileInPlace(const QString &path, const QByteArray &bytes, QString *errorText)
{
    Q_ASSERT(!path.isEmpty());
    const auto fail = [errorText](const QString &reason) {
        if (errorText)
            *errorText = reasonText(reason);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return fail(file.errorString());
    if (file.readAll() == bytes)
        return true;
    if (AtomicWriteFailure(injectedFailure.load()) == AtomicWriteFailure::FailedFlush)
        return fail(qt_error_string(ENOSPC));
    // posix_fallocate answers an error number instead of setting errno.
    if (!bytes.isEmpty()) {
        const int reserveError = posix_fallocate(file.handle(), 0, off_t(bytes.size()));
        if (reserveError != 0)
            return fail(qt_error_string(reserveError));
    }
    if (!file.seek(0) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.resize(bytes.size()) || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (::fsync(file.handle()) != 0)
        return fail(qt_error_string(errno));
    return true;
}

QString systemErrorReason(int error)
{
    Q_ASSERT(error != 0);
    return lowerLeadingCapital(qt_error_string(error));
}

void setAtomicWriteFailure(AtomicWriteFailure step)
{
    injectedFailure.store(int(step));
}
