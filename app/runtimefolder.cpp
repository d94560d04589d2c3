// The private runtime folder and the peer check of local sockets.
#include "runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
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

// Our folder in the temporary folder: made 0700 when missing; an existing
// one of ours is tightened to 0700 (entries another user may have left in
// it are never followed: the lock is opened without following links and the
// socket is replaced). Any other entry at that path is refused.
bool makePrivateTemporaryDir(const QByteArray &path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (!isOwnDirectory(path, &info))
        return false;
    if ((info.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0)
        return false;
    // The mode is checked again: the folder must be ours and 0700 now.
    return isOwnDirectory(path, &info) && (info.st_mode & 07777) == 0700;
}

} // namespace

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
    return makePrivateTemporaryDir(QFile::encodeName(path)) ? path : QString();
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
