#include "sessionbus.h"

#include "localchannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <limits>
#include <unistd.h>

namespace {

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

// What is left of the deadline for the next step, in ms.
int remainingMs(const QDeadlineTimer &deadline)
{
    return int(qBound(qint64(0), deadline.remainingTime(), qint64(std::numeric_limits<int>::max())));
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
    // One deadline for the whole exchange: each step gets what is left of it.
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    const LocalAddress address =
        socket.abstract ? LocalAddress::abstractNameBytes(socket.name) : LocalAddress::pathBytes(socket.name);
    LocalClient client;
    if (client.connectTo(address, remainingMs(deadline)) != LocalChannelError::None)
        return false;
    *accepted = true;
    // A zero byte, then the EXTERNAL mechanism with the user id in hex digits of its decimal text.
    const QByteArray request = QByteArray(1, '\0') + "AUTH EXTERNAL "
                               + QByteArray::number(qulonglong(::getuid())).toHex() + "\r\n";
    if (client.writeAll(request, remainingMs(deadline)) != LocalChannelError::None)
        return false;
    QByteArray answer;
    return client.readLine(SessionBusAnswerLineBytes, remainingMs(deadline), &answer) == LocalChannelError::None;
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
            const bool answered = busSocketAnswers(socket, remainingMs(deadline), &accepted);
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
