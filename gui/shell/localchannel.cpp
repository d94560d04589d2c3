// Local stream sockets: addresses, the server and its connections, the blocking client.
#include "localchannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Connections a listening socket lets wait before they are accepted.
constexpr int ListenBacklog = 30;
// Bytes moved per read call.
constexpr qsizetype ReadChunkBytes = 4096;
// Connections accepted in one turn of the event loop; more wait for the next.
constexpr int AcceptsPerTurn = 64;

#if defined(MSG_NOSIGNAL)
constexpr int SendFlags = MSG_NOSIGNAL;
#else
constexpr int SendFlags = 0;
#endif

// Makes fd close-on-exec and non-blocking; false when the system refuses.
[[maybe_unused]] bool setDescriptorFlags(int fd)
{
    const int descriptorFlags = ::fcntl(fd, F_GETFD);
    const int statusFlags = ::fcntl(fd, F_GETFL);
    return descriptorFlags >= 0 && statusFlags >= 0 && ::fcntl(fd, F_SETFD, descriptorFlags | FD_CLOEXEC) == 0
           && ::fcntl(fd, F_SETFL, statusFlags | O_NONBLOCK) == 0;
}

// A write to a peer that has gone raises no SIGPIPE where send() cannot say so.
void keepSigpipeAway([[maybe_unused]] int fd)
{
#if !defined(MSG_NOSIGNAL) && defined(SO_NOSIGPIPE)
    const int on = 1;
    (void)::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
}

// A new close-on-exec, non-blocking stream socket, or -1.
int newStreamSocket()
{
#if defined(SOCK_CLOEXEC) && defined(SOCK_NONBLOCK)
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
#else
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && !setDescriptorFlags(fd)) {
        ::close(fd);
        return -1;
    }
#endif
    if (fd >= 0)
        keepSigpipeAway(fd);
    return fd;
}

// The next connection waiting at a listening socket, close-on-exec and
// non-blocking; -1 with errno set when there is none or it failed.
int acceptStreamSocket(int listening)
{
#if defined(SOCK_CLOEXEC) && defined(SOCK_NONBLOCK) && defined(__linux__)
    const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
#else
    const int fd = ::accept(listening, nullptr, nullptr);
    if (fd >= 0 && !setDescriptorFlags(fd)) {
        ::close(fd);
        errno = ECONNABORTED;
        return -1;
    }
#endif
    if (fd >= 0)
        keepSigpipeAway(fd);
    return fd;
}

// The socket address of a usable LocalAddress and its length.
struct SocketAddress {
    sockaddr_un address{};
    socklen_t length = 0;
};

SocketAddress socketAddressOf(const LocalAddress &local)
{
    Q_ASSERT(local.isUsable());
    SocketAddress result;
    result.address.sun_family = AF_UNIX;
    const QByteArray &bytes = local.bytes();
    // An abstract name follows a zero byte and has none of its own at the end.
    const qsizetype offset = local.isAbstract() ? 1 : 0;
    memcpy(result.address.sun_path + offset, bytes.constData(), size_t(bytes.size()));
    result.length =
        socklen_t(offsetof(sockaddr_un, sun_path) + size_t(offset + bytes.size()) + (local.isAbstract() ? 0 : 1));
    return result;
}

// Waits until fd is ready for events: None when ready, TimedOut when the
// deadline passes first, SystemError when the wait fails.
LocalChannelError waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0)
            return LocalChannelError::TimedOut;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, remaining < 0 ? -1 : int(qMin<qint64>(remaining, INT_MAX)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return LocalChannelError::SystemError;
        return ready == 0 ? LocalChannelError::TimedOut : LocalChannelError::None;
    }
}

// Makes a connect on fd wait up to ms for room in a full queue (blocking,
// bounded by the send time-out), or try once when ms is 0 or less; false
// when the system refuses.
bool setConnectWait(int fd, qint64 ms)
{
    const int statusFlags = ::fcntl(fd, F_GETFL);
    if (statusFlags < 0)
        return false;
    if (ms <= 0)
        return ::fcntl(fd, F_SETFL, statusFlags | O_NONBLOCK) == 0;
    const timeval wait{time_t(ms / 1000), suseconds_t((ms % 1000) * 1000)};
    return ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) == 0
           && ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) == 0;
}

// Makes fd non-blocking again; false when the system refuses.
bool setNonBlocking(int fd)
{
    const int statusFlags = ::fcntl(fd, F_GETFL);
    return statusFlags >= 0 && ::fcntl(fd, F_SETFL, statusFlags | O_NONBLOCK) == 0;
}

} // namespace

// ---- LocalAddress ------------------------------------------------------------------------------

LocalAddress LocalAddress::path(const QString &path) { return pathBytes(QFile::encodeName(path)); }

LocalAddress LocalAddress::abstractName(const QString &name) { return abstractNameBytes(name.toUtf8()); }

LocalAddress LocalAddress::pathBytes(QByteArrayView path)
{
    LocalAddress address;
    address.encoded = path.toByteArray();
    return address;
}

LocalAddress LocalAddress::abstractNameBytes(QByteArrayView name)
{
    LocalAddress address;
    address.encoded = name.toByteArray();
    address.abstract = true;
    return address;
}

bool LocalAddress::isUsable() const
{
    if (encoded.isEmpty())
        return false;
#if !defined(__linux__)
    if (abstract)
        return false;
#endif
    // A path needs its final zero byte, an abstract name its leading one.
    return encoded.size() < qsizetype(sizeof(sockaddr_un{}.sun_path)) && (abstract || !encoded.contains('\0'));
}

// ---- LocalConnection -------------------------------------------------------------------------

LocalConnection::LocalConnection(int descriptor, QObject *parent) : QObject(parent), fd(descriptor)
{
    Q_ASSERT(descriptor >= 0);
    readNotifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(readNotifier, &QSocketNotifier::activated, this, &LocalConnection::readAvailable);
    writeNotifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Write, this);
    writeNotifier->setEnabled(false);
    connect(writeNotifier, &QSocketNotifier::activated, this, &LocalConnection::writeQueued);
}

LocalConnection::~LocalConnection()
{
    if (fd < 0)
        return;
    readNotifier->setEnabled(false);
    writeNotifier->setEnabled(false);
    ::close(fd);
}

void LocalConnection::setReadLimit(qsizetype bytes)
{
    Q_ASSERT(bytes > 0);
    readLimit = bytes;
    if (fd >= 0 && !peerEnded)
        readNotifier->setEnabled(readBuffer.size() < readLimit);
}

QByteArray LocalConnection::readLine(qsizetype maxBytes)
{
    Q_ASSERT(maxBytes > 0);
    const qsizetype end = readBuffer.indexOf('\n');
    if (end < 0 || end + 1 > maxBytes)
        return QByteArray();
    const QByteArray line = readBuffer.left(end + 1);
    readBuffer.remove(0, end + 1);
    if (fd >= 0 && !peerEnded)
        readNotifier->setEnabled(readBuffer.size() < readLimit);
    return line;
}

bool LocalConnection::write(QByteArrayView bytes)
{
    if (fd < 0 || closing)
        return false;
    writeBuffer.append(bytes);
    writeQueued();
    return fd >= 0;
}

void LocalConnection::disconnectFromPeer()
{
    if (fd < 0)
        return;
    closing = true;
    if (writeBuffer.isEmpty())
        finish();
}

void LocalConnection::abort()
{
    writeBuffer.clear();
    finish();
}

void LocalConnection::readAvailable()
{
    if (fd < 0)
        return;
    const qsizetype before = readBuffer.size();
    bool failed = false;
    char chunk[ReadChunkBytes];
    while (readBuffer.size() < readLimit) {
        const ssize_t got = ::recv(fd, chunk, size_t(qMin(ReadChunkBytes, readLimit - readBuffer.size())), 0);
        if (got > 0) {
            readBuffer.append(chunk, got);
            continue;
        }
        if (got == 0) {
            peerEnded = true;
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            failed = true;
        break;
    }
    // A full buffer waits until the owner takes bytes out; an ended peer has nothing more.
    readNotifier->setEnabled(!peerEnded && !failed && readBuffer.size() < readLimit);

    const QPointer<LocalConnection> alive(this);
    if (readBuffer.size() > before)
        emit readyRead();
    if (!alive || fd < 0)
        return;
    if (failed)
        abort();
    // The peer sends no more: what is queued for it still goes, then the connection ends.
    else if (peerEnded)
        disconnectFromPeer();
}

void LocalConnection::writeQueued()
{
    while (fd >= 0 && !writeBuffer.isEmpty()) {
        const ssize_t sent = ::send(fd, writeBuffer.constData(), size_t(writeBuffer.size()), SendFlags);
        if (sent > 0) {
            writeBuffer.remove(0, sent);
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            writeNotifier->setEnabled(true);
            return;
        }
        // The peer has gone (or the system failed): nothing queued can reach it.
        abort();
        return;
    }
    if (fd < 0)
        return;
    writeNotifier->setEnabled(false);
    if (closing)
        finish();
}

void LocalConnection::finish()
{
    if (fd < 0)
        return;
    readNotifier->setEnabled(false);
    writeNotifier->setEnabled(false);
    ::close(fd);
    fd = -1;
    closing = false;
    emit disconnected();
}

// ---- LocalServer -------------------------------------------------------------------------------

LocalServer::LocalServer(QObject *parent) : QObject(parent) {}

LocalServer::~LocalServer() { close(); }

LocalChannelError LocalServer::listen(const LocalAddress &address)
{
    Q_ASSERT(!isListening());
    if (!address.isUsable())
        return LocalChannelError::BadAddress;
    const int socket = newStreamSocket();
    if (socket < 0)
        return LocalChannelError::SystemError;
    const SocketAddress target = socketAddressOf(address);
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&target.address), target.length) != 0) {
        const int error = errno;
        ::close(socket);
        return error == EADDRINUSE ? LocalChannelError::AddressInUse : LocalChannelError::SystemError;
    }
    if (!address.isAbstract()) {
        // Only this user may connect; no one can before listen() below.
        struct stat made {};
        if (::chmod(address.bytes().constData(), 0600) != 0 || ::lstat(address.bytes().constData(), &made) != 0) {
            ::unlink(address.bytes().constData());
            ::close(socket);
            return LocalChannelError::SystemError;
        }
        socketFile = address.bytes();
        socketDevice = made.st_dev;
        socketInode = made.st_ino;
    }
    if (::listen(socket, ListenBacklog) != 0) {
        if (!socketFile.isEmpty())
            ::unlink(socketFile.constData());
        socketFile.clear();
        ::close(socket);
        return LocalChannelError::SystemError;
    }
    fd = socket;
    notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &LocalServer::acceptPending);
    return LocalChannelError::None;
}

void LocalServer::close()
{
    qDeleteAll(pending);
    pending.clear();
    if (fd < 0)
        return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
    ::close(fd);
    fd = -1;
    // The file goes only while it is still the socket this server made.
    struct stat current {};
    if (!socketFile.isEmpty() && ::lstat(socketFile.constData(), &current) == 0 && S_ISSOCK(current.st_mode)
        && current.st_dev == socketDevice && current.st_ino == socketInode)
        ::unlink(socketFile.constData());
    socketFile.clear();
}

LocalConnection *LocalServer::nextPendingConnection() { return pending.isEmpty() ? nullptr : pending.takeFirst(); }

bool LocalServer::removeSocketFile(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    return !encoded.isEmpty() && (::unlink(encoded.constData()) == 0 || errno == ENOENT);
}

void LocalServer::acceptPending()
{
    const qsizetype before = pending.size();
    for (int accepted = 0; fd >= 0 && accepted < AcceptsPerTurn; ++accepted) {
        const int connection = acceptStreamSocket(fd);
        if (connection >= 0) {
            // A connection the filter turns away is closed before anything is made for it.
            if (acceptFilter && !acceptFilter(connection))
                ::close(connection);
            else
                pending.append(new LocalConnection(connection, this));
            continue;
        }
        // A connection given up by its client before it was accepted is skipped.
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        break;
    }
    if (pending.size() > before)
        emit newConnection();
}

// ---- LocalClient -------------------------------------------------------------------------------

LocalClient::~LocalClient() { close(); }

void LocalClient::close()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    readAhead.clear();
}

LocalChannelError LocalClient::connectTo(const LocalAddress &address, int timeoutMs)
{
    Q_ASSERT(timeoutMs >= 0);
    close();
    if (!address.isUsable())
        return LocalChannelError::BadAddress;
    const QDeadlineTimer deadline(timeoutMs);
    const SocketAddress target = socketAddressOf(address);
    const int socket = newStreamSocket();
    if (socket < 0)
        return LocalChannelError::SystemError;
    for (;;) {
        // A blocking connect waits in the kernel for room in a full queue and
        // is woken as soon as the server accepts a connection, where tries at
        // intervals would lose the room to peers that try more often (a
        // flood); the send time-out bounds the wait.
        int error = setConnectWait(socket, deadline.remainingTime()) ? 0 : errno;
        if (error == 0 && ::connect(socket, reinterpret_cast<const sockaddr *>(&target.address), target.length) != 0)
            error = errno;
        if (error == EINTR)
            continue;
        if (error == EINPROGRESS) {
            // The connection completes in the background: wait for it and read how it ended.
            LocalChannelError waited = waitFor(socket, POLLOUT, deadline);
            socklen_t length = sizeof error;
            if (waited == LocalChannelError::None
                && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                waited = LocalChannelError::SystemError;
            if (waited != LocalChannelError::None) {
                ::close(socket);
                return waited;
            }
        }
        // The later steps wait with poll() on a non-blocking descriptor.
        if ((error == 0 || error == EISCONN) && !setNonBlocking(socket))
            error = errno;
        if (error == 0 || error == EISCONN) {
            fd = socket;
            return LocalChannelError::None;
        }
        // The server's queue is still full: try again until the time is up.
        if ((error == EAGAIN || error == EWOULDBLOCK) && !deadline.hasExpired())
            continue;
        ::close(socket);
        if (error == EAGAIN || error == EWOULDBLOCK)
            return LocalChannelError::TimedOut;
        if (error == ENOENT || error == ECONNREFUSED)
            return LocalChannelError::NotFound;
        return LocalChannelError::SystemError;
    }
}

LocalChannelError LocalClient::writeAll(QByteArrayView bytes, int timeoutMs)
{
    Q_ASSERT(timeoutMs >= 0);
    if (fd < 0)
        return LocalChannelError::PeerClosed;
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t sent = ::send(fd, bytes.data() + written, size_t(bytes.size() - written), SendFlags);
        if (sent > 0) {
            written += sent;
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (const LocalChannelError waited = waitFor(fd, POLLOUT, deadline); waited != LocalChannelError::None)
                return waited;
            continue;
        }
        return sent < 0 && (errno == EPIPE || errno == ECONNRESET) ? LocalChannelError::PeerClosed
                                                                   : LocalChannelError::SystemError;
    }
    return LocalChannelError::None;
}

LocalChannelError LocalClient::receiveMore(qsizetype most, const QDeadlineTimer &deadline)
{
    Q_ASSERT(fd >= 0 && most > 0);
    char chunk[ReadChunkBytes];
    for (;;) {
        const ssize_t got = ::recv(fd, chunk, size_t(qMin(ReadChunkBytes, most)), 0);
        if (got > 0) {
            readAhead.append(chunk, got);
            return LocalChannelError::None;
        }
        if (got == 0)
            return LocalChannelError::PeerClosed;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (const LocalChannelError waited = waitFor(fd, POLLIN, deadline); waited != LocalChannelError::None)
                return waited;
            continue;
        }
        return errno == ECONNRESET ? LocalChannelError::PeerClosed : LocalChannelError::SystemError;
    }
}

LocalChannelError LocalClient::readExactly(qsizetype count, int timeoutMs, QByteArray *bytes)
{
    Q_ASSERT(bytes && count > 0 && timeoutMs >= 0);
    bytes->clear();
    if (fd < 0)
        return LocalChannelError::PeerClosed;
    const QDeadlineTimer deadline(timeoutMs);
    while (readAhead.size() < count)
        if (const LocalChannelError got = receiveMore(count - readAhead.size(), deadline); got != LocalChannelError::None)
            return got;
    *bytes = readAhead.left(count);
    readAhead.remove(0, count);
    return LocalChannelError::None;
}

LocalChannelError LocalClient::readLine(qsizetype maxBytes, int timeoutMs, QByteArray *line)
{
    Q_ASSERT(line && maxBytes > 0 && timeoutMs >= 0);
    line->clear();
    if (fd < 0)
        return LocalChannelError::PeerClosed;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const qsizetype end = readAhead.indexOf('\n');
        if (end >= 0 && end < maxBytes) {
            *line = readAhead.left(end + 1);
            readAhead.remove(0, end + 1);
            return LocalChannelError::None;
        }
        if (readAhead.size() >= maxBytes)
            return LocalChannelError::LineTooLong;
        // Never more than the line may still hold.
        if (const LocalChannelError got = receiveMore(maxBytes - readAhead.size(), deadline); got != LocalChannelError::None)
            return got;
    }
}
