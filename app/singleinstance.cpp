// The single-instance guard: request codec, client, locks and server.
#include "singleinstance.h"

#include "mainwindow/windowregistry.h"
#include "runtimefolder.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace {

const QByteArray ActivateWord = QByteArrayLiteral("activate");
const char *const HandledProperty = "requestHandled";

// A member that must be absent or a string; false for any other type.
bool readStringMember(const QJsonObject &object, QLatin1String key, QString *out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        out->clear();
        return true;
    }
    if (!value.isString())
        return false;
    *out = value.toString();
    return true;
}

// The data folder, made when missing, is a directory of this user (a link
// to one is followed: the user may keep the data elsewhere); *info: what it is.
bool isOwnDataFolder(const QString &path, struct stat *info)
{
    QDir().mkpath(path);
    return ::stat(QFile::encodeName(path).constData(), info) == 0 && S_ISDIR(info->st_mode)
           && info->st_uid == ::geteuid();
}

// -1, with *obstacle (when given) saying what is at path.
int keptOut(LockObstacle *obstacle, LockObstacle::Kind kind, const QByteArray &path, int error = 0)
{
    if (obstacle)
        *obstacle = {kind, QFile::decodeName(path), error};
    return -1;
}

// The obstacle of an entry that did not open with error: what is there
// (looked at through folder, without following a link) when it is no
// regular file of this user, else the system's refusal.
int openRefused(LockObstacle *obstacle, int folder, const QByteArray &name, const QByteArray &path, int error)
{
    struct stat there {};
    if (::fstatat(folder, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0
        && (!S_ISREG(there.st_mode) || there.st_uid != ::geteuid()))
        return keptOut(obstacle, LockObstacle::Kind::NotOwnFile, path);
    return keptOut(obstacle, LockObstacle::Kind::SystemError, path, error);
}

// Opens the entry at path with flags (O_CLOEXEC added; a file is made with
// mode 0600). In a private folder the folder is opened first, without
// following a link, and must be a folder of this user that group and others
// cannot enter; the entry is then opened relative to that descriptor, so
// that what was checked is what is used. -1 when anything fails, with
// *obstacle (when given) saying what is in the way.
int openEntry(const QString &path, int flags, bool privateFolder, LockObstacle *obstacle = nullptr)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (!privateFolder) {
        const int fd = ::open(encoded.constData(), flags | O_CLOEXEC, 0600);
        return fd >= 0 ? fd : openRefused(obstacle, AT_FDCWD, encoded, encoded, errno);
    }
    const qsizetype slash = encoded.lastIndexOf('/');
    if (slash <= 0 || slash + 1 >= encoded.size())
        return keptOut(obstacle, LockObstacle::Kind::NotOwnFile, encoded);
    const QByteArray folderPath = encoded.left(slash);
    const int folder = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        // A link or a file at the folder's place is no folder of this user's.
        const int error = errno;
        return error == ELOOP || error == ENOTDIR ? keptOut(obstacle, LockObstacle::Kind::NotOwnFolder, folderPath)
                                                  : keptOut(obstacle, LockObstacle::Kind::SystemError, folderPath, error);
    }
    struct stat info {};
    int fd = -1;
    if (::fstat(folder, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()
        || (info.st_mode & 077) != 0) {
        keptOut(obstacle, LockObstacle::Kind::NotOwnFolder, folderPath);
    } else {
        const QByteArray name = encoded.mid(slash + 1);
        fd = ::openat(folder, name.constData(), flags | O_CLOEXEC, 0600);
        if (fd < 0)
            openRefused(obstacle, folder, name, encoded, errno);
    }
    ::close(folder);
    return fd;
}

// Writes all of bytes at offset 0 of fd; false when the system refuses.
bool writeWhole(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + written, size_t(bytes.size() - written), written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// One granted flock of a line of the system's lock table, as /proc/locks
// and the "lock:" lines of /proc/<pid>/fdinfo write it:
// "3: FLOCK  ADVISORY  WRITE 4711 fe:00:10953687 0 EOF" (the process that
// took the lock, then device major and minor in hexadecimal and the inode);
// "->" before the kind marks a process that waits and holds nothing.
struct FlockEntry {
    qlonglong pid = 0;
    unsigned int deviceMajor = 0, deviceMinor = 0;
    unsigned long long inode = 0;
};

// Reads one line of the table (without a "lock:" label); false for any
// other line than a granted flock.
bool readFlockEntry(const QByteArray &line, FlockEntry *entry)
{
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 6 || fields.at(1) != "FLOCK")
        return false;
    bool isProcessId = false;
    entry->pid = fields.at(4).toLongLong(&isProcessId);
    char trailing = 0;
    return isProcessId
           && std::sscanf(fields.at(5).constData(), "%x:%x:%llu%c", &entry->deviceMajor, &entry->deviceMinor,
                          &entry->inode, &trailing)
                  == 3;
}

bool isEntryOf(const FlockEntry &entry, const struct stat &file)
{
    return entry.deviceMajor == major(file.st_dev) && entry.deviceMinor == minor(file.st_dev)
           && entry.inode == file.st_ino;
}

// The whole of a small file of /proc (their size reads as 0); empty when
// it cannot be read.
QByteArray readProcFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QByteArray text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            text.append(buffer, got);
    ::close(fd);
    return text;
}

// The process runs as this user: its real and effective user ids (the
// "Uid:" line of its status) are this process's effective one.
bool runsAsThisUser(const QByteArray &process)
{
    const QByteArray status = readProcFile(process + "/status");
    for (const QByteArray &line : status.split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> ids = line.simplified().split(' ');
        bool realRead = false, effectiveRead = false;
        return ids.size() >= 3 && ids.at(1).toULongLong(&realRead) == ::geteuid() && realRead
               && ids.at(2).toULongLong(&effectiveRead) == ::geteuid() && effectiveRead;
    }
    return false;
}

// One of the process's descriptors holds the flock on file: the kernel
// lists a lock under a descriptor only when that descriptor's open file
// holds it.
bool holdsFlockThroughOwnDescriptor(const QByteArray &process, const struct stat &file)
{
    const QByteArray folder = process + "/fdinfo";
    DIR *descriptors = ::opendir(folder.constData());
    if (!descriptors)
        return false;
    bool holds = false;
    while (const dirent *entry = ::readdir(descriptors)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray info = readProcFile(folder + '/' + entry->d_name);
        for (const QByteArray &line : info.split('\n')) {
            FlockEntry lock;
            if (line.startsWith("lock:") && readFlockEntry(line.mid(5), &lock) && isEntryOf(lock, file)) {
                holds = true;
                break;
            }
        }
        if (holds)
            break;
    }
    ::closedir(descriptors);
    return holds;
}

} // namespace

// ---- request -------------------------------------------------------------------------------------

QString newLaunchRequestId() { return QUuid::createUuid().toString(QUuid::Id128); }

LaunchRequest::LaunchRequest() : id(newLaunchRequestId()) {}

LaunchRequest LaunchRequest::fromEnvironment()
{
    LaunchRequest request;
    request.token = qgetenv("XDG_ACTIVATION_TOKEN");
    request.startupId = qgetenv("DESKTOP_STARTUP_ID");
    return request;
}

QByteArray encodeLaunchRequest(const LaunchRequest &request)
{
    if (request.token.isEmpty() && request.startupId.isEmpty() && request.id.isEmpty())
        return ActivateWord + '\n';
    // The compact writer orders the members by key: id, startupId, token.
    const QJsonObject object{{QStringLiteral("id"), request.id},
                             {QStringLiteral("startupId"), QString::fromUtf8(request.startupId)},
                             {QStringLiteral("token"), QString::fromUtf8(request.token)}};
    return ActivateWord + ' ' + QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

bool decodeLaunchRequest(QByteArrayView line, LaunchRequest *request)
{
    Q_ASSERT(request);
    if (line.size() > LaunchProtocol::MaxLineBytes)
        return false;
    const QByteArray text = line.toByteArray().trimmed();
    if (text == ActivateWord) {
        // A bare request carries no id, so it is never taken for a duplicate.
        request->token.clear();
        request->startupId.clear();
        request->id.clear();
        return true;
    }
    if (!text.startsWith(ActivateWord + ' '))
        return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.mid(ActivateWord.size() + 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    QString token, startupId, id;
    if (!readStringMember(object, QLatin1String("token"), &token)
        || !readStringMember(object, QLatin1String("startupId"), &startupId)
        || !readStringMember(object, QLatin1String("id"), &id))
        return false;
    // Characters are counted as code points.
    if (id.toUcs4().size() > LaunchProtocol::MaxIdCharacters)
        return false;
    request->token = token.toUtf8();
    request->startupId = startupId.toUtf8();
    request->id = id;
    return true;
}

// ---- names -----------------------------------------------------------------------------------------

QString singleInstanceServerNameFor(const QString &executablePath, const QString &dataFolder)
{
    const QByteArray digest =
        QCryptographicHash::hash((executablePath + QLatin1Char('|') + dataFolder).toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    return QStringLiteral("quarkulator-single-instance-%1").arg(QString::fromLatin1(digest.left(24)));
}

QString singleInstanceServerName()
{
    return singleInstanceServerNameFor(QCoreApplication::applicationFilePath(),
                                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString singleInstanceLockFileName(const QString &serverName)
{
    const QByteArray digest = QCryptographicHash::hash(serverName.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("quarkulator-instance-%1.lock").arg(QString::fromLatin1(digest));
}

QString dataFolderLockFileName() { return QStringLiteral("Quarkulator.lock"); }

QString privateLockFileName(const struct stat &dataFolder)
{
    return QStringLiteral("data-folder-%1-%2.lock")
        .arg(qulonglong(dataFolder.st_dev), 0, 16)
        .arg(qulonglong(dataFolder.st_ino));
}

bool isFlockHeldByThisUser(const struct stat &file)
{
    // The process that took the lock may have ended and left its
    // descriptor to another (a child it forked); the pid then names no
    // holder, or a process that holds nothing.
    for (const QByteArray &line : readProcFile("/proc/locks").split('\n')) {
        FlockEntry lock;
        if (!readFlockEntry(line, &lock) || !isEntryOf(lock, file) || lock.pid <= 0)
            continue;
        const QByteArray process = "/proc/" + QByteArray::number(lock.pid);
        if (runsAsThisUser(process) && holdsFlockThroughOwnDescriptor(process, file))
            return true;
    }
    return false;
}

// ---- DescriptorLock ----------------------------------------------------------------------------

void DescriptorLock::setPath(const QString &path)
{
    Q_ASSERT(!isHeld());
    lockPath = path;
    inPrivateFolder = false;
    obstacle = LockObstacle();
}

int DescriptorLock::openOwnEntry(int flags, mode_t type, struct stat *opened)
{
    Q_ASSERT(opened && !lockPath.isEmpty());
    const int fd = openEntry(lockPath, flags, inPrivateFolder, &obstacle);
    if (fd < 0)
        return -1;
    if (::fstat(fd, opened) != 0 || (opened->st_mode & S_IFMT) != type || opened->st_uid != ::geteuid()) {
        ::close(fd);
        return keptOut(&obstacle, type == S_IFDIR ? LockObstacle::Kind::NotOwnFolder : LockObstacle::Kind::NotOwnFile,
                       QFile::encodeName(lockPath));
    }
    return fd;
}

// ---- InstanceLock ------------------------------------------------------------------------------

void InstanceLock::setPathInPrivateFolder(const QString &path)
{
    setPath(path);
    inPrivateFolder = !path.isEmpty();
}

InstanceLock::Attempt InstanceLock::tryTake()
{
    Q_ASSERT(!isHeld());
    obstacle = LockObstacle();
    if (lockPath.isEmpty())
        return Attempt::Unavailable;
    const QByteArray encoded = QFile::encodeName(lockPath);
    // Held through a read-only descriptor, which never blocks on a pipe put
    // at the path; the file is made when missing (in a folder that takes no
    // writes only a file already there opens).
    struct stat opened {};
    const int fd = openOwnEntry(O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK, S_IFREG, &opened);
    if (fd < 0)
        return Attempt::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK || error == EINTR)
            return Attempt::Busy;
        keptOut(&obstacle, LockObstacle::Kind::SystemError, encoded, error);
        return Attempt::Unavailable;
    }
    // The holder removes the file before it lets go; a lock on a file that
    // is no longer at the path locks nothing, so the next turn opens anew.
    struct stat current {};
    if (::stat(encoded.constData(), &current) != 0 || current.st_dev != opened.st_dev
        || current.st_ino != opened.st_ino) {
        ::close(fd);
        return Attempt::Busy;
    }
    // Only this user may write what the file will say.
    if ((opened.st_mode & 077) != 0)
        (void)::fchmod(fd, 0600);
    handle = fd;
    return Attempt::Taken;
}

bool InstanceLock::recordAddress(const QString &address)
{
    Q_ASSERT(isHeld() && !address.isEmpty());
    // Written through a descriptor of its own that reaches the locked file,
    // and closed again: nothing of the folder stays open for writing.
    const int fd = openEntry(lockPath, O_WRONLY | O_NOFOLLOW | O_NONBLOCK, inPrivateFolder);
    if (fd < 0)
        return false;
    struct stat held {}, opened {};
    bool recorded = ::fstat(handle, &held) == 0 && ::fstat(fd, &opened) == 0 && held.st_dev == opened.st_dev
                    && held.st_ino == opened.st_ino && ::ftruncate(fd, 0) == 0
                    && writeWhole(fd, QFile::encodeName(address) + '\n');
    recorded = ::close(fd) == 0 && recorded;
    return recorded;
}

QString InstanceLock::recordedAddress() const
{
    if (lockPath.isEmpty())
        return QString();
    const int fd = openEntry(lockPath, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, inPrivateFolder);
    if (fd < 0)
        return QString();
    struct stat info {};
    char buffer[LaunchProtocol::MaxAddressBytes + 1];
    ssize_t got = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 022) == 0)
        got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (got <= 0)
        return QString();
    // One complete line: a socket path or "@" and an abstract name.
    const QByteArray text(buffer, got);
    const qsizetype end = text.indexOf('\n');
    if (end <= 1 || end > LaunchProtocol::MaxAddressBytes)
        return QString();
    const QByteArray address = text.left(end);
    if (address.contains('\0') || (address.front() != '/' && address.front() != '@'))
        return QString();
    return QFile::decodeName(address);
}

void InstanceLock::release()
{
    if (handle < 0)
        return;
    // The file goes while it is still locked, so that no one locks it after us.
    ::unlink(QFile::encodeName(lockPath).constData());
    ::close(handle);
    handle = -1;
}

// ---- FolderLock --------------------------------------------------------------------------------

FolderLock::Attempt FolderLock::tryTake()
{
    Q_ASSERT(!isHeld());
    obstacle = LockObstacle();
    if (lockPath.isEmpty())
        return Attempt::Unavailable;
    // A read-only descriptor of the folder: it opens whatever the folder's
    // mode or mount, and keeps nothing open for writing.
    struct stat opened {};
    const int fd = openOwnEntry(O_RDONLY | O_DIRECTORY, S_IFDIR, &opened);
    if (fd < 0)
        return Attempt::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        handle = fd;
        return Attempt::Taken;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK && error != EINTR) {
        keptOut(&obstacle, LockObstacle::Kind::SystemError, QFile::encodeName(lockPath), error);
        return Attempt::Unavailable;
    }
    if (isFlockHeldByThisUser(opened))
        return Attempt::Busy;
    obstacle = {LockObstacle::Kind::HeldByOther, lockPath, 0};
    return Attempt::HeldByOther;
}

void FolderLock::release()
{
    if (handle < 0)
        return;
    ::close(handle);
    handle = -1;
}

// ---- SingleInstance ----------------------------------------------------------------------------

SingleInstance::SingleInstance(const QString &runtimeFolder, const QString &dataFolder, const LockFolder &lockFolder,
                               QObject *parent)
    : QObject(parent), folder(runtimeFolder), dataFolder(dataFolder), lockFolder(lockFolder)
{
    qRegisterMetaType<LaunchRequest>();
    // A client of another user is turned away as it is accepted, before
    // anything is made for it.
    server.setAcceptFilter([](int descriptor) { return isPeerOfSameUser(descriptor); });
    connect(&server, &LocalServer::newConnection, this, &SingleInstance::acceptConnections);
    abortTimer.setSingleShot(true);
    // A coarse timer may fire 5 % early; the client gets its full time.
    abortTimer.setTimerType(Qt::PreciseTimer);
    connect(&abortTimer, &QTimer::timeout, this, &SingleInstance::abortLateConnections);
}

SingleInstance::~SingleInstance() { close(); }

QString SingleInstance::socketPath(const QString &serverName) const
{
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + serverName;
}

QString SingleInstance::lockFilePath(const QString &serverName) const
{
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + singleInstanceLockFileName(serverName);
}

QString SingleInstance::dataFolderLockPath() const
{
    return dataFolder.isEmpty() ? QString() : dataFolder + QLatin1Char('/') + dataFolderLockFileName();
}

QString SingleInstance::usableSocketPath(const QString &serverName) const
{
    const QString path = socketPath(serverName);
    return fitsLocalSocketAddress(path) ? path : QString();
}

int SingleInstance::start(const QString &serverName, const LaunchRequest &request)
{
    Q_ASSERT(!holdsLock());
    const QString runtimeSocket = usableSocketPath(serverName);
    if (sendTo(runtimeSocket, request))
        return Forwarded;

    // The data folder's marks guard when the folder is this user's folder;
    // the runtime folder's lock stands in where they cannot.
    runtimeLock.setPath(lockFilePath(serverName));
    struct stat dataFolderInfo {};
    const bool ownDataFolder = !dataFolder.isEmpty() && isOwnDataFolder(dataFolder, &dataFolderInfo);
    folderLock.setPath(ownDataFolder ? dataFolder : QString());
    dataLock.setPath(ownDataFolder ? dataFolderLockPath() : QString());
    privateLock.setPathInPrivateFolder(ownDataFolder && !lockFolder.path.isEmpty()
                                           ? lockFolder.path + QLatin1Char('/') + privateLockFileName(dataFolderInfo)
                                           : QString());
    startObstacles.clear();

    // Take the locks, or reach the instance that holds one, within LockWaitMs.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const Claim claim = claimLocks(ownDataFolder);
        if (claim == Claim::Taken)
            break;
        // Neither folder can hold a lock: this process runs on its own
        // rather than not at all, as no other user can block it then.
        if (claim == Claim::NoLock)
            return BecamePrimary;
        // No lock that only this user holds can be had: waiting does not
        // mend what is in the way.
        if (claim == Claim::Unavailable)
            return Failed;
        if (reachHolder(runtimeSocket, request))
            return Forwarded;
        // The holder runs but takes no launch in time (a flood of
        // connections, a stopped process): the program is already running.
        if (clock.elapsed() >= LaunchProtocol::LockWaitMs)
            return Refused;
        QThread::msleep(LaunchProtocol::LockRetryMs);
    }

    if (openChannel(runtimeSocket, request)) {
        close();
        return Forwarded;
    }
    // Later starts with another runtime folder find the channel there.
    if (!listeningAddress.isEmpty())
        recordChannelAddress();
    return BecamePrimary;
}

SingleInstance::Claim SingleInstance::claimLocks(bool ownDataFolder)
{
    startObstacles.clear();
    if (ownDataFolder) {
        // Every mark is tried, so that two starts agree on each one they
        // both reach. One that a process of this user holds means the
        // program runs; one that another holds or that cannot be had is
        // passed by.
        const bool busy = folderLock.tryTake() == FolderLock::Attempt::Busy
                          || dataLock.tryTake() == InstanceLock::Attempt::Busy
                          || privateLock.tryTake() == InstanceLock::Attempt::Busy;
        if (busy) {
            releaseDataFolderLocks();
            return Claim::Busy;
        }
        if (holdsDataFolderLock())
            return Claim::Taken;
        // None of the marks can be had, and no other lock stands in for
        // them: the runtime folder's is not one that every start of this
        // data folder reaches. What is in the way is told.
        const LockObstacle onPrivateFolder =
            privateLock.path().isEmpty() ? lockFolder.obstacle : privateLock.keptOutBy();
        for (const LockObstacle &obstacle : {folderLock.keptOutBy(), dataLock.keptOutBy(), onPrivateFolder})
            if (obstacle.kind != LockObstacle::Kind::None)
                startObstacles.append(obstacle);
        return Claim::Unavailable;
    }
    if (folder.isEmpty())
        return Claim::NoLock;
    switch (runtimeLock.tryTake()) {
    case InstanceLock::Attempt::Taken:
        return Claim::Taken;
    case InstanceLock::Attempt::Busy:
        return Claim::Busy;
    case InstanceLock::Attempt::Unavailable:
        break;
    }
    if (runtimeLock.keptOutBy().kind != LockObstacle::Kind::None)
        startObstacles.append(runtimeLock.keptOutBy());
    return Claim::Unavailable;
}

void SingleInstance::releaseDataFolderLocks()
{
    privateLock.release();
    dataLock.release();
    folderLock.release();
}

bool SingleInstance::reachHolder(const QString &runtimeSocket, const LaunchRequest &request)
{
    // The holder is reached where it says it listens, else at the runtime
    // folder's socket (it may not have said so yet).
    QStringList addresses{privateLock.recordedAddress(), dataLock.recordedAddress(), runtimeLock.recordedAddress(),
                          runtimeSocket};
    addresses.removeAll(QString());
    addresses.removeDuplicates();
    for (const QString &address : std::as_const(addresses))
        if (sendTo(address, request))
            return true;
    return false;
}

void SingleInstance::recordChannelAddress()
{
    Q_ASSERT(!listeningAddress.isEmpty());
    bool recorded = false;
    for (InstanceLock *lock : {&privateLock, &dataLock})
        recorded = (lock->isHeld() && lock->recordAddress(listeningAddress)) || recorded;
    if (recorded)
        return;
    // Neither lock file of the data folder takes it: the runtime folder's
    // lock file tells the starts that share this runtime folder.
    if (!runtimeLock.isHeld() && runtimeLock.tryTake() != InstanceLock::Attempt::Taken)
        return;
    runtimeLock.recordAddress(listeningAddress);
}

bool SingleInstance::openChannel(const QString &runtimeSocket, const LaunchRequest &request)
{
    listeningAddress.clear();
    if (!runtimeSocket.isEmpty()) {
        // The socket is made readable and writable by this user only.
        const LocalAddress address = LocalAddress::path(runtimeSocket);
        const LocalChannelError error = server.listen(address);
        if (error == LocalChannelError::None) {
            listeningAddress = runtimeSocket;
            return false;
        }
        if (error == LocalChannelError::AddressInUse) {
            if (sendTo(runtimeSocket, request))
                return true;
            // A socket left behind by an instance that died.
            LocalServer::removeSocketFile(runtimeSocket);
            if (server.listen(address) == LocalChannelError::None) {
                listeningAddress = runtimeSocket;
                return false;
            }
        }
    }
#if defined(Q_OS_LINUX)
    // No folder, or a socket path too long for an address: an abstract
    // socket whose random name no one can take first; the peer check keeps
    // other users out, as it does for every connection.
    const QString name = QStringLiteral("quarkulator-%1-%2").arg(qulonglong(::geteuid())).arg(newLaunchRequestId());
    if (server.listen(LocalAddress::abstractName(name)) == LocalChannelError::None)
        listeningAddress = QLatin1Char('@') + name;
#endif
    return false;
}

bool SingleInstance::sendToRunningInstance(const QString &serverName, const LaunchRequest &request)
{
    return sendTo(usableSocketPath(serverName), request);
}

bool SingleInstance::sendTo(const QString &address, const LaunchRequest &request)
{
    const LocalAddress target = address.startsWith(QLatin1Char('@')) ? LocalAddress::abstractName(address.mid(1))
                                                                      : LocalAddress::path(address);
    if (!target.isUsable())
        return false;
    LocalClient client;
    if (client.connectTo(target, LaunchProtocol::ConnectTimeoutMs) != LocalChannelError::None)
        return false;
    // A server of another user gets neither the request nor its token.
    if (!isPeerOfSameUser(client.descriptor()))
        return false;
    if (client.writeAll(encodeLaunchRequest(request), LaunchProtocol::WriteTimeoutMs) != LocalChannelError::None)
        return false;
    QByteArray reply;
    if (client.readLine(LaunchProtocol::ClientReadBufferBytes, LaunchProtocol::ReplyTimeoutMs, &reply)
        != LocalChannelError::None)
        return false;
    return reply.trimmed() == QByteArrayLiteral("accepted");
}

void SingleInstance::stopListening()
{
    server.close();
    listeningAddress.clear();
}

void SingleInstance::close()
{
    stopListening();
    runtimeLock.release();
    releaseDataFolderLocks();
}

void SingleInstance::acceptConnections()
{
    // Clients of another user never get here: the server's accept filter
    // closed them at once.
    while (LocalConnection *connection = server.nextPendingConnection()) {
        connection->setReadLimit(LaunchProtocol::ServerReadBufferBytes);
        connect(connection, &LocalConnection::disconnected, connection, &QObject::deleteLater);
        waiting.append({connection, QDeadlineTimer(LaunchProtocol::ServerAbortMs, Qt::PreciseTimer)});
        if (!abortTimer.isActive())
            abortTimer.start(LaunchProtocol::ServerAbortMs);
        connect(connection, &LocalConnection::readyRead, this, [this, connection] { answer(connection); });
        // Data may be buffered already.
        answer(connection);
    }
}

void SingleInstance::abortLateConnections()
{
    // The connections came in deadline order: the first one still waiting
    // sets the next turn.
    while (!waiting.isEmpty()) {
        LocalConnection *connection = waiting.first().connection;
        const bool done =
            !connection || !connection->isOpen() || connection->property(HandledProperty).toBool();
        if (!done && !waiting.first().deadline.hasExpired()) {
            abortTimer.start(int(qMax<qint64>(1, waiting.first().deadline.remainingTime())));
            return;
        }
        waiting.removeFirst();
        if (!done)
            connection->abort();
    }
}

void SingleInstance::answer(LocalConnection *connection)
{
    Q_ASSERT(connection);
    if (connection->property(HandledProperty).toBool() || !connection->isOpen())
        return;
    if (!connection->canReadLine() && connection->bytesAvailable() <= LaunchProtocol::MaxLineBytes)
        return;
    // Answered connections are never aborted.
    connection->setProperty(HandledProperty, true);

    LaunchRequest request;
    const bool valid =
        connection->bytesAvailable() <= LaunchProtocol::MaxLineBytes
        && decodeLaunchRequest(connection->readLine(LaunchProtocol::ServerReadBufferBytes), &request);
    const bool shuttingDown = !server.isListening() || isShutdownInProgress();
    QByteArray reply = QByteArrayLiteral("accepted\n");
    if (!valid)
        reply = QByteArrayLiteral("invalid\n");
    else if (shuttingDown)
        reply = QByteArrayLiteral("shutting-down\n");
    connection->write(reply);
    connection->disconnectFromPeer();
    if (!valid || shuttingDown)
        return;
    // A request that came twice (the client retried) is served once.
    if (!request.id.isEmpty() && !rememberId(request.id))
        return;
    emit launchRequested(request);
}

bool SingleInstance::rememberId(const QString &id)
{
    if (seenIds.contains(id))
        return false;
    seenIds.insert(id);
    idOrder.append(id);
    if (idOrder.size() > LaunchProtocol::RememberedIds)
        seenIds.remove(idOrder.takeFirst());
    return true;
}
