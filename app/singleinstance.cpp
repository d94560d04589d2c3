// The single-instance guard: request codec, client, lock and server.
#include "singleinstance.h"

#include "mainwindow/windowregistry.h"
#include "runtimefolder.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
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

// ---- SingleInstance ----------------------------------------------------------------------------

SingleInstance::SingleInstance(const QString &runtimeFolder, QObject *parent) : QObject(parent), folder(runtimeFolder)
{
    qRegisterMetaType<LaunchRequest>();
    connect(&server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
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

int SingleInstance::start(const QString &serverName, const LaunchRequest &request)
{
    // Without a private folder no other user can be kept out of the
    // channel: this process runs on its own rather than not at all.
    if (folder.isEmpty())
        return BecamePrimary;
    if (sendToRunningInstance(serverName, request))
        return Forwarded;

    // Take the lock, or reach the instance that holds it, within LockWaitMs.
    const QString lockPath = lockFilePath(serverName);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const LockAttempt attempt = tryLock(lockPath);
        if (attempt == LockAttempt::Taken)
            break;
        if (attempt == LockAttempt::Failed || clock.elapsed() >= LaunchProtocol::LockWaitMs)
            return Failed;
        if (sendToRunningInstance(serverName, request))
            return Forwarded;
        QThread::msleep(LaunchProtocol::LockRetryMs);
    }

    // Listen, readable and writable by this user only.
    const QString path = socketPath(serverName);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (server.listen(path))
        return BecamePrimary;
    if (server.serverError() == QAbstractSocket::AddressInUseError) {
        if (sendToRunningInstance(serverName, request)) {
            close();
            return Forwarded;
        }
        // A socket left behind by an instance that died.
        QLocalServer::removeServer(path);
        if (server.listen(path))
            return BecamePrimary;
    }
    close();
    return Failed;
}

bool SingleInstance::sendToRunningInstance(const QString &serverName, const LaunchRequest &request)
{
    if (folder.isEmpty())
        return false;
    QLocalSocket socket;
    socket.setReadBufferSize(LaunchProtocol::ClientReadBufferBytes);
    socket.connectToServer(socketPath(serverName), QIODevice::ReadWrite);
    if (!socket.waitForConnected(LaunchProtocol::ConnectTimeoutMs))
        return false;
    // A server of another user gets neither the request nor its token.
    if (!isPeerOfSameUser(socket.socketDescriptor()))
        return false;

    const QByteArray line = encodeLaunchRequest(request);
    if (socket.write(line) != line.size())
        return false;
    if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(LaunchProtocol::WriteTimeoutMs))
        return false;

    QElapsedTimer clock;
    clock.start();
    while (!socket.canReadLine()) {
        const qint64 remaining = LaunchProtocol::ReplyTimeoutMs - clock.elapsed();
        if (remaining <= 0 || !socket.waitForReadyRead(int(remaining)))
            return false;
    }
    return socket.readLine().trimmed() == QByteArrayLiteral("accepted");
}

SingleInstance::LockAttempt SingleInstance::tryLock(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return LockAttempt::Failed;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
        ::close(fd);
        return LockAttempt::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK || error == EINTR ? LockAttempt::Busy : LockAttempt::Failed;
    }
    // The holder removes the file before it lets go; a lock on a file that
    // is no longer at the path locks nothing, so the next turn opens anew.
    struct stat current {};
    if (::stat(encoded.constData(), &current) != 0 || current.st_dev != opened.st_dev
        || current.st_ino != opened.st_ino) {
        ::close(fd);
        return LockAttempt::Busy;
    }
    lockHandle = fd;
    heldLockPath = path;
    return LockAttempt::Taken;
}

void SingleInstance::releaseLock()
{
    if (lockHandle < 0)
        return;
    // The file goes while it is still locked, so that no one locks it after us.
    ::unlink(QFile::encodeName(heldLockPath).constData());
    ::close(lockHandle);
    lockHandle = -1;
    heldLockPath.clear();
}

void SingleInstance::close()
{
    server.close();
    releaseLock();
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = server.nextPendingConnection()) {
        // A client of another user is dropped without a word.
        if (!isPeerOfSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(LaunchProtocol::ServerReadBufferBytes);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto *abortTimer = new QTimer(socket);
        abortTimer->setSingleShot(true);
        // A coarse timer may fire 5 % early; the client gets its full time.
        abortTimer->setTimerType(Qt::PreciseTimer);
        connect(abortTimer, &QTimer::timeout, socket, &QLocalSocket::abort);
        abortTimer->start(LaunchProtocol::ServerAbortMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        // Data may be buffered already.
        answer(socket);
    }
}

void SingleInstance::answer(QLocalSocket *socket)
{
    Q_ASSERT(socket);
    if (socket->property(HandledProperty).toBool())
        return;
    if (!socket->canReadLine() && socket->bytesAvailable() <= LaunchProtocol::MaxLineBytes)
        return;
    socket->setProperty(HandledProperty, true);
    if (auto *abortTimer = socket->findChild<QTimer *>())
        abortTimer->stop();

    LaunchRequest request;
    const bool valid = socket->bytesAvailable() <= LaunchProtocol::MaxLineBytes
                       && decodeLaunchRequest(socket->readLine(LaunchProtocol::ServerReadBufferBytes), &request);
    const bool shuttingDown = !server.isListening() || isShutdownInProgress();
    QByteArray reply = QByteArrayLiteral("accepted\n");
    if (!valid)
        reply = QByteArrayLiteral("invalid\n");
    else if (shuttingDown)
        reply = QByteArrayLiteral("shutting-down\n");
    socket->write(reply);
    socket->disconnectFromServer();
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
