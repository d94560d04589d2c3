// The ways the user's private lock folder (~/.local/state/Quarkulator, with
// $XDG_STATE_HOME unset) can be of no use to the calculator, made in a
// home for the tests that a start then never runs as a second copy: a file
// at its place, a home that takes no writes, a folder of another user's, a
// symbolic link, and a disk without a free inode for the folder or for the
// lock file in it. Each says what a refused start names as in the way, and
// can be mended again. The read-only home and the full disks are mounts,
// the other user's folder a change of owner: all need root and the user
// "nobody" (otherusertestsupport.h); the tests skip elsewhere, saying so.
// Header-only.
#pragma once

#include "disktestsupport.h"
#include "otherusertestsupport.h"
#include "runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <cerrno>
#include <optional>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

enum class LockFolderFault { File, ReadOnlyHome, OtherUsers, Link, NoInodeForFolder, NoInodeForLockFile };

// Every fault, with the name of its row.
inline const QList<std::pair<const char *, LockFolderFault>> &lockFolderFaults()
{
    static const QList<std::pair<const char *, LockFolderFault>> faults{
        {"a file at the lock folder's place", LockFolderFault::File},
        {"a read-only home", LockFolderFault::ReadOnlyHome},
        {"the lock folder another user's", LockFolderFault::OtherUsers},
        {"the lock folder a symbolic link", LockFolderFault::Link},
        {"no free inode for the lock folder", LockFolderFault::NoInodeForFolder},
        {"no free inode for the lock file", LockFolderFault::NoInodeForLockFile},
    };
    return faults;
}

// One fault, made in a home when constructed and undone when it goes.
class BrokenLockFolder
{
public:
    // lockFileName: the name of the data folder's file in the lock folder.
    BrokenLockFolder(const QString &home, LockFolderFault fault, const OtherUser &other, const QString &lockFileName)
        : kind(fault), state(home + QStringLiteral("/.local/state")), folder(state + QStringLiteral("/Quarkulator")),
          lockFile(folder + QLatin1Char('/') + lockFileName)
    {
        Q_ASSERT(canBecome(other));
        const QByteArray path = QFile::encodeName(folder);
        QDir().mkpath(state);
        switch (fault) {
        case LockFolderFault::File: {
            QFile file(folder);
            made = file.open(QIODevice::WriteOnly);
            break;
        }
        case LockFolderFault::ReadOnlyHome:
            mount.emplace(home);
            made = mount->isReadOnly();
            break;
        case LockFolderFault::OtherUsers:
            made = ::mkdir(path.constData(), 0700) == 0 && ::chown(path.constData(), other.uid, other.gid) == 0;
            break;
        case LockFolderFault::Link: {
            const QString elsewhere = home + QStringLiteral("/elsewhere");
            made = QDir().mkpath(elsewhere) && ::chmod(QFile::encodeName(elsewhere).constData(), 0700) == 0
                   && ::symlink(QFile::encodeName(elsewhere).constData(), path.constData()) == 0;
            break;
        }
        case LockFolderFault::NoInodeForFolder:
        case LockFolderFault::NoInodeForLockFile:
            disk.emplace(state, 64, 16);
            made = disk->isMounted()
                   && (fault == LockFolderFault::NoInodeForFolder || ::mkdir(path.constData(), 0700) == 0)
                   && disk->fillInodes();
            break;
        }
    }
    BrokenLockFolder(const BrokenLockFolder &) = delete;
    BrokenLockFolder &operator=(const BrokenLockFolder &) = delete;

    // The fault is in place.
    bool isMade() const { return made; }

    // What a refused start names as in the way.
    LockObstacle obstacle() const
    {
        switch (kind) {
        case LockFolderFault::File:
        case LockFolderFault::OtherUsers:
        case LockFolderFault::Link:
            return {LockObstacle::Kind::NotOwnFolder, folder, 0};
        case LockFolderFault::ReadOnlyHome:
            return {LockObstacle::Kind::SystemError, folder, EROFS};
        case LockFolderFault::NoInodeForFolder:
            return {LockObstacle::Kind::SystemError, folder, ENOSPC};
        case LockFolderFault::NoInodeForLockFile:
            return {LockObstacle::Kind::SystemError, lockFile, ENOSPC};
        }
        return LockObstacle();
    }

    // Puts the lock folder right as its user would: removes what is at its
    // place, makes the home writable, frees the inodes. True when done.
    bool mend()
    {
        const QByteArray path = QFile::encodeName(folder);
        switch (kind) {
        case LockFolderFault::File:
        case LockFolderFault::Link:
            return ::unlink(path.constData()) == 0;
        case LockFolderFault::OtherUsers:
            return ::rmdir(path.constData()) == 0;
        case LockFolderFault::ReadOnlyHome:
            return mount->setReadOnly(false);
        case LockFolderFault::NoInodeForFolder:
        case LockFolderFault::NoInodeForLockFile:
            return disk->freeInodes();
        }
        return false;
    }

private:
    LockFolderFault kind;
    QString state;
    QString folder;
    QString lockFile;
    std::optional<ReadOnlyFolder> mount;
    std::optional<SmallDisk> disk;
    bool made = false;
};
