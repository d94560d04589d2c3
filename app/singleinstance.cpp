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
// to one is followed: the user may keep the data elsewhere).
bool isOwnDataFolder(const QString &path)
{
    QDir().mkpath(path);
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid();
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

// True when the flock on the file is held by a process of another user, as
// the system's lock table tells: lines such as
// "3: FLOCK  ADVISORY  WRITE 4711 fe:00:10953687 0 EOF" (holder's process id,
// then device major and minor in hexadecimal and the inode), where "->"
// before the kind marks a process that waits and holds nothing. A holder
// that cannot be told (no table, no line, a process gone meanwhile) is not
// taken for another user's.
bool isFlockHeldByOtherUser(const struct stat &file)
{
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    bool otherUser = false;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK")
            continue;
        unsigned int deviceMajor = 0, deviceMinor = 0;
        unsigned long long inode = 0;
        char trailing = 0;
        if (std::sscanf(fields.at(5).constData(), "%x:%x:%llu%c", &deviceMajor, &deviceMinor, &inode, &trailing) != 3
            || deviceMajor != major(file.st_dev) || deviceMinor != minor(file.st_dev) || inode != file.st_ino)
            continue;
        bool isProcessId = false;
        const qlonglong pid = fields.at(4).toLongLong(&isProcessId);
        struct stat process {};
        if (!isProcessId || pid <= 0 || ::stat(("/proc/" + QByteArray::number(pid)).constData(), &process) != 0)
            continue;
        if (process.st_uid == ::geteuid())
            return false;
        otherUser = true;
    }
    return otherUser;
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

// ---- DescriptorLock ----------------------------------------------------------------------------

void DescriptorLock::setPath(const QString &path)
{
    Q_ASSERT(!isHeld());
    lockPath = path;
}

int DescriptorLock::openOwnEntry(int flags, mode_t type, struct stat *opened) const
{
    Q_ASSERT(opened && !lockPath.isEmpty());
    // A file is made with access for this user only.
    const int fd = ::open(QFile::encodeName(lockPath).constData(), flags | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::fstat(fd, opened) != 0 || (opened->st_mode & S_IFMT) != type || opened->st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// ---- InstanceLock ------------------------------------------------------------------------------

InstanceLock::Attempt InstanceLock::tryTake()
{
    Q_ASSERT(!isHeld());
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
        return error == EWOULDBLOCK || error == EINTR ? Attempt::Busy : Attempt::Unavailable;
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
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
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
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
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
    if (error != EWOULDBLOCK && error != EINTR)
        return Attempt::Unavailable;
    return isFlockHeldByOtherUser(opened) ? Attempt::HeldByOtherUser : Attempt::Busy;
}

void FolderLock::release()
{
    if (handle < 0)
        return;
    ::close(handle);
    handle = -1;
}

// ---- SingleInstance ----------------------------------------------------------------------------

SingleInstance::SingleInstance(const QString &runtimeFolder, const QString &dataFolder, QObject *parent)
    : QObject(parent), folder(runtimeFolder), dataFolder(dataFolder)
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

    // The data folder's locks guard when the folder is this user's folder;
    // the runtime folder's lock stands in where they cannot.
    runtimeLock.setPath(lockFilePath(serverName));
    const bool ownDataFolder = !dataFolder.isEmpty() && isOwnDataFolder(dataFolder);
    if (ownDataFolder) {
        folderLock.setPath(dataFolder);
        dataLock.setPath(dataFolderLockPath());
    }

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
    if (ownDataFolder) {
        // The folder's own lock holds whatever the folder's mode; one that
        // another user holds is passed by (the file's lock guards then).
        if (folderLock.tryTake() == FolderLock::Attempt::Busy)
            return Claim::Busy;
        // The file's lock as well: no other user can hold it, and it records
        // the address. A folder that takes no writes may have none.
        const InstanceLock::Attempt onFile = dataLock.tryTake();
        if (onFile == InstanceLock::Attempt::Busy) {
            folderLock.release();
            return Claim::Busy;
        }
        if (onFile == InstanceLock::Attempt::Taken || folderLock.isHeld())
            return Claim::Taken;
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
    return Claim::Unavailable;
}

bool SingleInstance::reachHolder(const QString &runtimeSocket, const LaunchRequest &request)
{
    // The holder is reached where it says it listens, else at the runtime
    // folder's socket (it may not have said so yet).
    QStringList addresses{dataLock.recordedAddress(), runtimeLock.recordedAddress(), runtimeSocket};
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
    if (dataLock.isHeld() && dataLock.recordAddress(listeningAddress))
        return;
    // The data folder takes no writes: the runtime folder's lock file tells
    // the starts that share this runtime folder.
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
    // The file goes while the folder is still locked.
    dataLock.release();
    folderLock.release();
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
