// The checked atomic file writer: the one way this program replaces a file.
//
// Invariants:
// - The bytes go to a temporary file in the target's folder, which replaces
//   the target only once every byte has been written out to the disk: the
//   write, the flush and the file's error state are all checked before the
//   replacement. (QSaveFile::commit on Qt 6.4 renames even after a flush that
//   failed for want of space, so a commit alone proves nothing.)
// - A reader of the path sees the old complete file or the new complete one,
//   never a part of either; a failed write leaves the old file byte for byte
//   and removes its temporary file.
// Error discipline: nothing throws and nothing shows a message; the writer
// answers false and, when asked, names the reason in a short lower-case text
// ("no space left on device", "permission denied"). A write that the system
// cuts short without a reason (a disk that fills part-way through) is written
// on until the system gives one, so a full disk is never an unknown error.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Takes the next block of a file's bytes; false once the write has failed
// (the blocks that follow would be lost).
using ByteBlockWriter = std::function<bool(QByteArrayView block)>;
// Hands a file's bytes in order, in blocks of any size, to the writer it is
// given; false when it stopped because the writer answered false.
using ByteBlockSource = std::function<bool(const ByteBlockWriter &write)>;

// Replaces the file at path with bytes through a checked atomic save. True
// when the file was replaced; on failure the old file is left as it was and
// *errorText (when given) gets the reason.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *errorText = nullptr);
// The same for a file of size bytes that source hands over in blocks, so
// that they need not stand as one block first. Source must hand over exactly
// size bytes.
bool writeFileAtomically(const QString &path, qsizetype size, const ByteBlockSource &source,
                         QString *errorText = nullptr);
// The same for a file whose size is not known before its last block is made:
// source hands over the blocks as it makes them, so that no more than one
// block need stand in memory.
bool writeFileAtomically(const QString &path, const ByteBlockSource &source, QString *errorText = nullptr);

// Rewrites the file at path in place with bytes, for a file that must stay
// the same file (one with several hard links). The space for the new content
// is reserved before the first byte changes, so a full disk fails without
// touching the file; a failure after that (an I/O error) may leave it
// damaged. True when the file holds bytes; otherwise *errorText says why.
bool rewriteFileInPlace(const QString &path, const QByteArray &bytes, QString *errorText = nullptr);

// The system's text for an error number (errno) as the short lower-case
// reason the writer gives ("no space left on device").
QString systemErrorReason(int error);

// Failure injection for tests: the step at which the following writes give
// up (None for normal operation). PartialWrite stops after half the bytes
// (half the first block when their number is not known beforehand);
// FailedFlush behaves as a flush refused for want of space.
enum class AtomicWriteFailure { None, BeforeWrite, PartialWrite, BeforeCommit, FailedFlush };
void setAtomicWriteFailure(AtomicWriteFailure step);
