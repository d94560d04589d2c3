#include "sessionbus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket descriptor closed when it goes out of scope.
struct SocketHandle {
    int fd = -1;
    ~SocketHandle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The value of a D-Bus address with its %XX escapes decoded; null when an
// escape is malformed.
QByteArray unescaped(const QString &value)
{
    const QByteArray raw = value.toUtf8();
    QByteArray out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            out.append(raw[i]);
            continue;
        }
        if (i + 2 >= raw.size())
            return QByteArray();
        bool ok = false;
        const int byte = raw.mid(i + 1, 2).toInt(&ok, 16);
        if (!ok)
            return QByteArray();
        out.append(char(byte));
        i += 2;
    }
    return out;
}

// Waits until fd is ready for events or the deadline passes; true when ready.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Connects fd to the socket before the deadline; true when accepted.
bool connectBefore(int fd, const BusSocket &socket, const QDeadlineTimer &deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and is not terminated.
    const qsizetype start = socket.abstract ? 1 : 0;
    if (socket.name.isEmpty() || start + socket.name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path + start, socket.name.constData(), size_t(socket.name.size()));
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + size_t(start + socket.name.size() + (socket.abstract ? 0 : 1)));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0)
        return true;
    if (errno != EINPROGRESS && errno != EAGAIN && errno != EINTR)
        return false;
    if (!waitFor(fd, POLLOUT, deadline))
        return false;
    int error = 0;
    socklen_t errorLength = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &errorLength) == 0 && error == 0;
}

// Sends all of data before the deadline.
bool sendBefore(int fd, const QByteArray &data, const QDeadlineTimer &deadline)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline))
            continue;
        return false;
    }
    return true;
}

// Reads until a line ends before the deadline; true when one did.
bool lineBefore(int fd, const QDeadlineTimer &deadline)
{
    char buffer[256];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            if (std::memchr(buffer, '\n', size_t(n)))
                return true;
            continue;
        }
        if (n == 0)
            return false;
        if (errno == EINTR)
            continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLIN, deadline))
            continue;
        return false;
    }
}

} // namespace

QList<BusSocket> busSockets(const QString &addresses, const QString &runtimeFolder)
{
    QList<BusSocket> sockets;
    for (const QString &address : addresses.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = address.indexOf(u':');
        if (colon < 0 || address.left(colon) != u"unix")
            continue;
        // Only the first of path, abstract and runtime counts; a malformed value names nothing.
        for (const QString &pair : address.mid(colon + 1).split(u',', Qt::SkipEmptyParts)) {
            const qsizetype equals = pair.indexOf(u'=');
            if (equals < 0)
                continue;
            const QString key = pair.left(equals);
            const QByteArray value = unescaped(pair.mid(equals + 1));
            if (key == u"path" && !value.isEmpty()) {
                sockets.append({value, false});
                break;
            }
            if (key == u"abstract" && !value.isEmpty()) {
                sockets.append({value, true});
                break;
            }
            if (key == u"runtime" && value == "yes" && !runtimeFolder.isEmpty()) {
                sockets.append({(runtimeFolder + QStringLiteral("/bus")).toLocal8Bit(), false});
                break;
            }
        }
    }
    return sockets;
}

bool busSocketAnswers(const BusSocket &socket, int timeoutMs, bool *accepted)
{
    Q_ASSERT(accepted);
    *accepted = false;
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    SocketHandle handle;
    handle.fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (handle.fd < 0 || !connectBefore(handle.fd, socket, deadline))
        return false;
    *accepted = true;
    // A zero byte, then the EXTERNAL mechanism with the user id in hex digits of its decimal text.
    const QByteArray request = QByteArray(1, '\0') + "AUTH EXTERNAL "
                               + QByteArray::number(qulonglong(::getuid())).toHex() + "\r\n";
    return sendBefore(handle.fd, request, deadline) && lineBefore(handle.fd, deadline);
}

bool sessionBusAnswers()
{
    static const bool answers = [] {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        QString addresses = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
        // Without an address libdbus looks for the bus in the runtime folder.
        if (addresses.isEmpty())
            addresses = QStringLiteral("unix:runtime=yes");
        const QDeadlineTimer deadline(SessionBusAnswerMs);
        for (const BusSocket &socket : busSockets(addresses, runtime)) {
            bool accepted = false;
            const bool answered = busSocketAnswers(socket, int(qMax<qint64>(0, deadline.remainingTime())), &accepted);
            if (accepted)
                return answered;
        }
        return false;
    }();
    return answers;
}

void leaveOutSilentSessionBus()
{
    Q_ASSERT(!QCoreApplication::instance());
    if (sessionBusAnswers())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}
