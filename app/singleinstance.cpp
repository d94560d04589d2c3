// The single-instance guard: request codec, client, lock and server.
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
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// ---- InstanceLock ------------------------------------------------------------------------------

void InstanceLock::setPath(const QString &path)
{
    Q_ASSERT(!isHeld());
    filePath = path;
}

InstanceLock::Attempt InstanceLock::tryTake()
{
    Q_ASSERT(!isHeld());
    if (filePath.isEmpty())
        return Attempt::Unavailable;
    const QByteArray encoded = QFile::encodeName(filePath);
    // Never blocks on a pipe put at the path; a file that exists in a folder
    // that cannot be written is locked through a read-only descriptor.
    int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0 && (errno == EROFS || errno == EACCES))
        fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Attempt::Unavailable;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
        ::close(fd);
        return Attempt::Unavailable;
    }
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
    const QByteArray line = QFile::encodeName(address) + '\n';
    if (::ftruncate(handle, 0) != 0)
        return false;
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n = ::pwrite(handle, line.constData() + written, size_t(line.size() - written), written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

QString InstanceLock::recordedAddress() const
{
    if (filePath.isEmpty())
        return QString();
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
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
    ::unlink(QFile::encodeName(filePath).constData());
    ::close(handle);
    handle = -1;
}

// ---- SingleInstance ----------------------------------------------------------------------------

SingleInstance::SingleInstance(const QString &runtimeFolder, const QString &dataFolder, QObject *parent)
    : QObject(parent), folder(runtimeFolder), dataFolder(dataFolder)
{
    qRegisterMetaType<LaunchRequest>();
    connect(&server, &LocalServer::newConnection, this, &SingleInstance::acceptConnections);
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

    // The data folder's lock guards when the folder is this user's folder;
    // the runtime folder's lock stands in where it cannot.
    runtimeLock.setPath(lockFilePath(serverName));
    InstanceLock *guard = &runtimeLock;
    if (!dataFolder.isEmpty() && isOwnDataFolder(dataFolder)) {
        dataLock.setPath(dataFolderLockPath());
        guard = &dataLock;
    }

    // Take the lock, or reach the instance that holds it, within LockWaitMs.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Neither folder can hold a lock: this process runs on its own
        // rather than not at all, as no other user can block it then.
        if (guard == &runtimeLock && folder.isEmpty())
            return BecamePrimary;
        const InstanceLock::Attempt attempt = guard->tryTake();
        if (attempt == InstanceLock::Attempt::Taken)
            break;
        if (attempt == InstanceLock::Attempt::Unavailable) {
            if (guard == &dataLock) {
                guard = &runtimeLock;
                continue;
            }
            return Failed;
        }
        // The holder is reached where it says it listens, else at the
        // runtime folder's socket (it may not have said so yet).
        const QString address = guard->recordedAddress();
        if (sendTo(address, request))
            return Forwarded;
        if (address != runtimeSocket && sendTo(runtimeSocket, request))
            return Forwarded;
        if (clock.elapsed() >= LaunchProtocol::LockWaitMs)
            return guard == &dataLock ? Refused : Failed;
        QThread::msleep(LaunchProtocol::LockRetryMs);
    }

    if (openChannel(runtimeSocket, request)) {
        close();
        return Forwarded;
    }
    // Later starts with another runtime folder find the channel here.
    if (!listeningAddress.isEmpty())
        guard->recordAddress(listeningAddress);
    return BecamePrimary;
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
    dataLock.release();
}

void SingleInstance::acceptConnections()
{
    while (LocalConnection *connection = server.nextPendingConnection()) {
        // A client of another user is dropped without a word.
        if (!isPeerOfSameUser(connection->descriptor())) {
            connection->abort();
            connection->deleteLater();
            continue;
        }
        connection->setReadLimit(LaunchProtocol::ServerReadBufferBytes);
        connect(connection, &LocalConnection::disconnected, connection, &QObject::deleteLater);
        auto *abortTimer = new QTimer(connection);
        abortTimer->setSingleShot(true);
        // A coarse timer may fire 5 % early; the client gets its full time.
        abortTimer->setTimerType(Qt::PreciseTimer);
        connect(abortTimer, &QTimer::timeout, connection, &LocalConnection::abort);
        abortTimer->start(LaunchProtocol::ServerAbortMs);
        connect(connection, &LocalConnection::readyRead, this, [this, connection] { answer(connection); });
        // Data may be buffered already.
        answer(connection);
    }
}

void SingleInstance::answer(LocalConnection *connection)
{
    Q_ASSERT(connection);
    if (connection->property(HandledProperty).toBool() || !connection->isOpen())
        return;
    if (!connection->canReadLine() && connection->bytesAvailable() <= LaunchProtocol::MaxLineBytes)
        return;
    connection->setProperty(HandledProperty, true);
    if (auto *abortTimer = connection->findChild<QTimer *>())
        abortTimer->stop();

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
