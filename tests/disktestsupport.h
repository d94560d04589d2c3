// Disks that refuse writes, for the tests of failed saves: a small tmpfs
// mounted over a folder (which can be filled up and freed again) and a
// read-only bind mount of a folder over itself (which can be made writable
// again). Both need the right to mount (root); where it is missing they
// report that they are not mounted and the test skips, saying so. Each is
// unmounted again when it goes out of scope.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a mount command; true when it ended well.
inline bool runMountCommand(const QString &program, const QStringList &arguments)
{
    QProcess command;
    command.start(program, arguments);
    return command.waitForFinished(10000) && command.exitStatus() == QProcess::NormalExit &&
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

// A small tmpfs mounted over a folder.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder, int kilobytes = 64) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = runMountCommand(
            QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
             QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), folder});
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

private:
    QString m_folder;
    bool m_mounted = false;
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
