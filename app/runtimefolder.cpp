// The private runtime folder and the peer check of local sockets.
#include "runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The folder at path is a real directory (no link) owned by this user.
bool isOwnDirectory(const QByteArray &path, struct stat *info)
{
    return ::lstat(path.constData(), info) == 0 && S_ISDIR(info->st_mode) && info->st_uid == ::geteuid();
}

// $XDG_RUNTIME_DIR is used only as the desktop session sets it up: ours and 0700.
bool isPrivateRuntimeDir(const QByteArray &path)
{
    struct stat info {};
    return !path.isEmpty() && path.startsWith('/') && isOwnDirectory(path, &info)
           && (info.st_mode & 07777) == 0700;
}

// False, with *obstacle (when given) saying what is at path.
bool keptOut(LockObstacle *obstacle, LockObstacle::Kind kind, const QByteArray &path, int error = 0)
{
    if (obstacle)
        *obstacle = {kind, QFile::decodeName(path), error};
    return false;
}

// A folder of ours: made 0700 when missing; an existing one of ours is
// tightened to 0700 (entries another user may have left in it are never
// followed: locks are opened without following links and the socket is
// replaced). Any other entry at that path is refused; *obstacle (when
// given) then says why.
bool makePrivateDir(const QByteArray &path, LockObstacle *obstacle = nullptr)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return keptOut(obstacle, LockObstacle::Kind::SystemError, path, errno);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return keptOut(obstacle, LockObstacle::Kind::SystemError, path, errno);
    if (!isOwnDirectory(path, &info))
        return keptOut(obstacle, LockObstacle::Kind::NotOwnFolder, path);
    if ((info.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return keptOut(obstacle, LockObstacle::Kind::SystemError, path, errno);
    // The mode is checked again: the folder must be ours and 0700 now.
    if (!isOwnDirectory(path, &info) || (info.st_mode & 07777) != 0700)
        return keptOut(obstacle, LockObstacle::Kind::NotOwnFolder, path);
    return true;
}

// Makes the folder at path and its missing parents as any folder of the
// user's is made (mode 0777 less the umask); true when a folder is there.
// Otherwise *obstacle names the first part of the path that could not be
// made or is no folder.
bool makeFolderPath(const QByteArray &path, LockObstacle *obstacle)
{
    Q_ASSERT(path.startsWith('/') && obstacle);
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        // An existing part answers EEXIST whatever the mount or the modes.
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return keptOut(obstacle, LockObstacle::Kind::SystemError, part, errno);
        struct stat info {};
        if (::stat(part.constData(), &info) != 0)
            return keptOut(obstacle, LockObstacle::Kind::SystemError, part, errno);
        if (!S_ISDIR(info.st_mode))
            return keptOut(obstacle, LockObstacle::Kind::SystemError, part, ENOTDIR);
        if (slash < 0)
            return true;
    }
}

// No other user can replace the folder at path: its parent belongs to this
// user or to root and only they may write to it, or it is sticky (then
// others may remove only their own entries).
bool isParentUnchangeableByOthers(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    struct stat info {};
    return slash >= 0 && ::lstat(slash == 0 ? "/" : path.left(slash).constData(), &info) == 0
           && S_ISDIR(info.st_mode) && (info.st_uid == ::geteuid() || info.st_uid == 0)
           && ((info.st_mode & S_IWOTH) == 0 || (info.st_mode & S_ISVTX) != 0);
}

} // namespace

LockFolder privateLockFolderIn(const QByteArray &xdgStateHome, const QByteArray &homeFolder)
{
    QByteArray stateHome;
    if (xdgStateHome.startsWith('/'))
        stateHome = xdgStateHome;
    else if (homeFolder.startsWith('/'))
        stateHome = homeFolder + "/.local/state";
    else
        return LockFolder();
    stateHome = QFile::encodeName(QDir::cleanPath(QFile::decodeName(stateHome)));
    LockFolder found;
    if (!makeFolderPath(stateHome, &found.obstacle))
        return found;
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QFile::decodeName(stateHome + "/Quarkulator")));
    if (!makePrivateDir(path, &found.obstacle))
        return found;
    // Checked where it really lies, past any link on the way.
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved)) {
        keptOut(&found.obstacle, LockObstacle::Kind::SystemError, path, errno);
        return found;
    }
    const QByteArray real(resolved);
    struct stat info {};
    if (!isOwnDirectory(real, &info) || (info.st_mode & 07777) != 0700 || !isParentUnchangeableByOthers(real)) {
        keptOut(&found.obstacle, LockObstacle::Kind::NotOwnFolder, real);
        return found;
    }
    found.path = QFile::decodeName(real);
    return found;
}

LockFolder privateLockFolder()
{
    return privateLockFolderIn(qgetenv("XDG_STATE_HOME"), QFile::encodeName(QDir::homePath()));
}

QString temporaryRuntimeFolderName()
{
    return QStringLiteral("quarkulator-%1").arg(qulonglong(::geteuid()));
}

QString privateRuntimeFolderIn(const QByteArray &xdgRuntimeDir, const QString &tempFolder)
{
    if (isPrivateRuntimeDir(xdgRuntimeDir))
        return QDir::cleanPath(QFile::decodeName(xdgRuntimeDir));
    if (tempFolder.isEmpty())
        return QString();
    const QString path = QDir::cleanPath(tempFolder + QLatin1Char('/') + temporaryRuntimeFolderName());
    return makePrivateDir(QFile::encodeName(path)) ? path : QString();
}

QString privateRuntimeFolder()
{
    return privateRuntimeFolderIn(qgetenv("XDG_RUNTIME_DIR"), QDir::tempPath());
}

bool fitsLocalSocketAddress(const QString &path)
{
    return !path.isEmpty() && QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un{}.sun_path));
}

bool isPeerOfSameUser(qintptr socketDescriptor)
{
    if (socketDescriptor < 0)
        return false;
#if defined(SO_PEERCRED)
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof credentials)
        return false;
    return credentials.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(int(socketDescriptor), &uid, &gid) == 0 && uid == ::geteuid();
#endif
}
