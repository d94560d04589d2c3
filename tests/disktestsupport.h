// Disks that refuse writes, for the tests of failed saves: a small tmpfs
// mounted over a folder (which can be filled up, or left without a free
// inode, and freed again), a
// read-only bind mount of a folder over itself (which can be made writable
// again), and a folder this process cannot write by whichever of a mount or
// a mode works for its user. The mounts need the right to mount (root);
// where it is missing they report that they are not mounted and the test
// skips, saying so. Each is undone again when it goes out of scope.
#pragma once

#include "processwait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

// Runs a mount command; true when it ended well.
inline bool runMountCommand(const QString &program, const QStringList &arguments)
{
    QProcess command;
    command.start(program, arguments);
    return command.waitForFinished(ProcessEndWaitMs) && command.exitStatus() == QProcess::NormalExit &&
           command.exitCode() == 0;
}

// The file that fillDiskLeaving puts into folder.
inline QString diskFillerPath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("filler"));
}

// Fills the file system that holds folder with a file there, then gives
// `left` bytes of it back (a tmpfs counts whole pages of 4 KiB); true when
// the disk was filled and the bytes given back. Removing diskFillerPath
// frees the space again.
inline bool fillDiskLeaving(const QString &folder, qint64 left)
{
    QFile filler(diskFillerPath(folder));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray page(4096, 'f');
    while (filler.write(page) == page.size()) {
    }
    return left == 0 || filler.resize(qMax<qint64>(0, filler.size() - left));
}

// A small tmpfs mounted over a folder, with room for a given number of
// files and folders when asked (0: as many as tmpfs gives).
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder, int kilobytes = 64, int inodes = 0) : m_folder(folder)
    {
        QDir().mkpath(folder);
        QString options = QStringLiteral("size=%1k").arg(kilobytes);
        if (inodes > 0)
            options += QStringLiteral(",nr_inodes=%1").arg(inodes);
        m_mounted = runMountCommand(QStringLiteral("mount"),
                                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                     options, QStringLiteral("tmpfs"), folder});
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    // Fills the disk, then frees one page unless told otherwise: fewer
    // bytes are left than any of the bodies the tests write.
    bool fill(bool freeOnePage = true) { return fillDiskLeaving(m_folder, freeOnePage ? 4096 : 0); }
    // Gives the space of fill back.
    bool free() { return QFile::remove(diskFillerPath(m_folder)); }

    // Makes empty files until no further file can be made: the disk has
    // room but no free inode. True when at least one took the last one.
    bool fillInodes()
    {
        for (int i = 0;; ++i) {
            QFile file(QDir(m_folder).filePath(QStringLiteral("inode-%1").arg(i)));
            if (!file.open(QIODevice::WriteOnly))
                return i > 0;
            m_inodeFillers.append(file.fileName());
        }
    }
    // Removes the files of fillInodes.
    bool freeInodes()
    {
        bool removed = true;
        for (const QString &path : std::as_const(m_inodeFillers))
            removed = QFile::remove(path) && removed;
        m_inodeFillers.clear();
        return removed;
    }

private:
    QString m_folder;
    bool m_mounted = false;
    QStringList m_inodeFillers;
};

// A folder bind-mounted over itself, read-only (from the start when asked)
// until made writable again.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder, bool readOnlyAtOnce = true) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted =
            runMountCommand(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, folder});
        if (m_mounted && readOnlyAtOnce)
            setReadOnly(true);
    }
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool isMounted() const { return m_mounted; }
    // Mounted and read-only.
    bool isReadOnly() const { return m_readOnly; }

    // Makes the mount read-only or writable again; true when it took.
    bool setReadOnly(bool on)
    {
        if (!m_mounted)
            return false;
        const bool done = runMountCommand(
            QStringLiteral("mount"),
            {QStringLiteral("-o"),
             on ? QStringLiteral("remount,ro,bind") : QStringLiteral("remount,rw,bind"), m_folder});
        m_readOnly = done ? on : m_readOnly;
        return done;
    }

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_readOnly = false;
};

// A folder this process cannot write until made writable again: for root,
// whom no mode stops, a read-only bind mount; for any other user, mode 0555
// (the old mode comes back). isReadOnly() tells whether a file could still
// be made there: false where neither way works, and the test skips.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &folder) : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray path = QFile::encodeName(folder);
        struct stat info {};
        if (::geteuid() == 0) {
            m_mount.emplace(folder);
        } else if (::stat(path.constData(), &info) == 0 && ::chmod(path.constData(), 0555) == 0) {
            m_oldMode = int(info.st_mode & 07777);
        }
        // The proof: a file cannot be made there.
        QFile probe(QDir(folder).filePath(QStringLiteral(".write-probe")));
        m_readOnly = !probe.open(QIODevice::WriteOnly);
        if (!m_readOnly)
            probe.remove();
    }
    ~UnwritableFolder() { makeWritable(); }
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    bool isReadOnly() const { return m_readOnly; }
    // How the folder was made read-only, for a skip message.
    static const char *way() { return ::geteuid() == 0 ? "a read-only bind mount" : "mode 0555"; }

    // Undoes it; true when the folder takes writes again.
    bool makeWritable()
    {
        if (m_mount)
            m_mount->setReadOnly(false);
        if (m_oldMode >= 0)
            ::chmod(QFile::encodeName(m_folder).constData(), mode_t(m_oldMode));
        m_oldMode = -1;
        m_readOnly = false;
        return ::access(QFile::encodeName(m_folder).constData(), W_OK) == 0 && (!m_mount || !m_mount->isReadOnly());
    }

private:
    QString m_folder;
    std::optional<ReadOnlyFolder> m_mount;
    int m_oldMode = -1;
    bool m_readOnly = false;
};
