// The marks another user can leave on a data folder to stop a start of the
// calculator or to have a second copy of it run, for the tests that neither
// happens: the folder's mode (0777 lets them write into it), a lock file of
// theirs put there before the calculator made its own, a read-only bind
// mount of the folder, and their lock of the folder, held by a live process
// or handed on by one that has ended. The tests of the single instance and
// of whole starts share the rows. Making the marks needs root and the user
// "nobody" (otherusertestsupport.h); a mount refused here is reported, for
// the test to skip. Header-only.
#pragma once

#include "disktestsupport.h"
#include "otherusertestsupport.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <sys/stat.h>

// One set of foreign marks, a row of a table of them.
struct ForeignMarkRow {
    int mode = 0755;
    bool handedOn = false;
    bool planted = false;
    bool readOnly = false;

    // The current test's row.
    static ForeignMarkRow fetch()
    {
        QFETCH(int, mode);
        QFETCH(bool, handedOn);
        QFETCH(bool, planted);
        QFETCH(bool, readOnly);
        return {mode, handedOn, planted, readOnly};
    }
    // Whether the marks leave the data folder no lock of its own to this
    // user: another user holds the folder's lock, and its lock file cannot
    // be made (a folder that takes no writes) or is theirs.
    bool leaveNoDataFolderLock() const { return planted || readOnly; }
};

// The columns of a table of foreign marks.
inline void addForeignMarkColumns()
{
    QTest::addColumn<int>("mode"); // of the data folder
    QTest::addColumn<bool>("handedOn"); // the other user's locker ended, its child holds the lock
    QTest::addColumn<bool>("planted"); // the other user put a Quarkulator.lock there first
    QTest::addColumn<bool>("readOnly"); // a read-only bind mount
}

// The rows every such test runs, with their names.
inline const QList<std::pair<const char *, ForeignMarkRow>> &foreignMarkRows()
{
    static const QList<std::pair<const char *, ForeignMarkRow>> rows{
        {"0755, a lock handed on", {0755, true, false, false}},
        {"0777, a lock handed on, a planted lock file", {0777, true, true, false}},
        {"0777, a live holder, a planted lock file", {0777, false, true, false}},
        {"read-only mount, a live holder", {0755, false, false, true}},
    };
    return rows;
}

// A row of marks in a table of the columns above, under name; columns of
// the test's own follow.
inline QTestData &addForeignMarkRow(const char *name, const ForeignMarkRow &row)
{
    return QTest::newRow(name) << row.mode << row.handedOn << row.planted << row.readOnly;
}

// The columns and the rows every such test runs; a test may append rows of
// its own.
inline void addForeignMarkRows()
{
    addForeignMarkColumns();
    for (const auto &[name, row] : foreignMarkRows())
        addForeignMarkRow(name, row);
}

// The marks of one row, made on an existing folder in the order another
// user can make them: the mode, the planted lock file, the mount, the lock.
// Each is made only when the ones before it took; all are undone (the lock
// let go, the mount taken away) when the object goes.
class ForeignMarks
{
public:
    ForeignMarks(const QString &folder, const OtherUser &other, const ForeignMarkRow &row)
    {
        Q_ASSERT(canBecome(other));
        if (::chmod(QFile::encodeName(folder).constData(), mode_t(row.mode)) != 0) {
            failed = QStringLiteral("mode %1 of %2: %3")
                         .arg(row.mode, 0, 8)
                         .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        if (row.planted) {
            plantedFile.emplace(folder + QStringLiteral("/Quarkulator.lock"), other, "@quarkulator-planted\n");
            if (!plantedFile->isPlanted()) {
                failed = QStringLiteral("the other user's lock file was not planted");
                return;
            }
        }
        if (row.readOnly) {
            mount.emplace(folder);
            if (!mount->isReadOnly()) {
                refused = true;
                return;
            }
        }
        const bool holds =
            row.handedOn ? gone.emplace(folder, other).holds() : live.emplace(folder, &other).holds();
        if (!holds)
            failed = row.handedOn ? QStringLiteral("the other user's lock was not handed on")
                              : QStringLiteral("the other user holds no lock");
    }
    ForeignMarks(const ForeignMarks &) = delete;
    ForeignMarks &operator=(const ForeignMarks &) = delete;

    // The read-only mount was refused here: the row cannot run.
    bool mountRefused() const { return refused; }
    // What could not be made; empty when all the marks are in place.
    QString failure() const { return failed; }
    // No lock file was planted, or the planted one has the owner and the
    // bytes it was put there with.
    bool plantedFileUntouched() const { return !plantedFile || plantedFile->isUntouched(); }

private:
    // Undone in the reverse order: the lock first, then the mount.
    std::optional<PlantedFile> plantedFile;
    std::optional<ReadOnlyFolder> mount;
    std::optional<FlockHolder> live;
    std::optional<HandedOnFlock> gone;
    QString failed;
    bool refused = false;
};

// Whether the marks are all in place for the current test: a refused mount
// skips it, a mark that could not be made fails it. The caller returns on
// false.
inline bool marksInPlace(const ForeignMarks &marks)
{
    if (marks.mountRefused()) {
        QTest::qSkip("a read-only bind mount is not allowed here", __FILE__, __LINE__);
        return false;
    }
    const QByteArray failure = marks.failure().toLocal8Bit();
    return QTest::qVerify(failure.isEmpty(), "marks.failure().isEmpty()", failure.constData(), __FILE__,
                          __LINE__);
}

// A data folder "Quarkulator" in a folder of its own that the other user
// may pass through, with the marks of a row on it.
struct MarkedDataFolder {
    MarkedDataFolder(const OtherUser &other, const ForeignMarkRow &row)
    {
        ::chmod(QFile::encodeName(root.path()).constData(), 0755);
        QDir().mkpath(path);
        marks.emplace(path, other, row);
    }

    QTemporaryDir root;
    QString path = root.filePath(QStringLiteral("Quarkulator"));
    std::optional<ForeignMarks> marks;
};
