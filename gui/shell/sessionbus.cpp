#include "sessionbus.h"

#include "localchannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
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

namespace {

// Pads out to a multiple of alignment with zero bytes.
void padTo(QByteArray &out, qsizetype alignment)
{
    while (out.size() % alignment != 0)
        out.append('\0');
}

void appendUint32(QByteArray &out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// A string (or object path) value: its length, its bytes and a zero byte.
void appendString(QByteArray &out, const QByteArray &text)
{
    padTo(out, 4);
    appendUint32(out, quint32(text.size()));
    out.append(text);
    out.append('\0');
}

// One header field: its code, then a variant of the type and value.
void appendField(QByteArray &out, char code, char type, const QByteArray &value)
{
    padTo(out, 8);
    out.append(code);
    out.append('\1');
    out.append(type);
    out.append('\0');
    if (type == 'g') {
        out.append(char(value.size()));
        out.append(value);
        out.append('\0');
    } else {
        appendString(out, value);
    }
}

// The message's own byte order.
quint32 readUint32(const QByteArray &bytes, qsizetype at, bool bigEndian)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        const quint32 byte = quint8(bytes.at(at + i));
        value |= bigEndian ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return value;
}

// The reply serial among the header fields of a message (bytes from the
// fields' start to their end); false where a field does not parse.
bool replySerialIn(const QByteArray &fields, qsizetype base, bool bigEndian, quint32 *serial)
{
    qsizetype at = 0;
    const auto align = [&](qsizetype alignment) {
        while ((base + at) % alignment != 0)
            ++at;
    };
    while (at < fields.size()) {
        align(8);
        if (at + 4 > fields.size() || fields.at(at + 1) != '\1' || fields.at(at + 3) != '\0')
            return at >= fields.size();
        const char code = fields.at(at);
        const char type = fields.at(at + 2);
        at += 4;
        if (type == 'u' || type == 'h') {
            align(4);
            if (at + 4 > fields.size())
                return false;
            if (code == 5 && type == 'u')
                *serial = readUint32(fields, at, bigEndian);
            at += 4;
        } else if (type == 's' || type == 'o') {
            align(4);
            if (at + 4 > fields.size())
                return false;
            const quint32 length = readUint32(fields, at, bigEndian);
            if (length > quint32(fields.size()))
                return false;
            at += 4 + qsizetype(length) + 1;
        } else if (type == 'g') {
            if (at + 1 > fields.size())
                return false;
            at += 1 + qsizetype(quint8(fields.at(at))) + 1;
        } else {
            return false;
        }
        if (at > fields.size())
            return false;
    }
    return true;
}

// After the server's OK: the end of the handshake, Hello (which every
// connection sends first) and the registrar's question in one write, then
// the messages read until the question's reply.
MenuRegistrar askForMenuRegistrar(LocalClient &client, const QDeadlineTimer &deadline)
{
    constexpr quint32 QuestionSerial = 2;
    const QByteArray calls = QByteArray("BEGIN\r\n") + busMethodCall(1, "Hello")
                             + busMethodCall(QuestionSerial, "NameHasOwner", "com.canonical.AppMenu.Registrar");
    if (client.writeAll(calls, remainingMs(deadline)) != LocalChannelError::None)
        return MenuRegistrar::Unknown;
    // Hello's reply and the signal that names this connection come first.
    for (int message = 0; message < 8; ++message) {
        BusReply reply;
        if (!readBusReply(client, remainingMs(deadline), &reply))
            return MenuRegistrar::Unknown;
        if (reply.replySerial != QuestionSerial)
            continue;
        if (reply.type != 2 || reply.body.size() < 4)
            return MenuRegistrar::Unknown;
        return readUint32(reply.body, 0, reply.bigEndian) != 0 ? MenuRegistrar::Present : MenuRegistrar::Absent;
    }
    return MenuRegistrar::Unknown;
}

} // namespace

QByteArray busMethodCall(quint32 serial, const char *member, const QByteArray &argument)
{
    Q_ASSERT(member && serial != 0);
    const QByteArray bus("org.freedesktop.DBus");
    QByteArray body;
    if (!argument.isNull())
        appendString(body, argument);
    QByteArray message;
    message.append('l');
    message.append('\1'); // a method call
    message.append('\0'); // no flags
    message.append('\1'); // protocol version
    appendUint32(message, quint32(body.size()));
    appendUint32(message, serial);
    QByteArray fields;
    appendField(fields, 1, 'o', "/org/freedesktop/DBus");
    appendField(fields, 6, 's', bus);
    appendField(fields, 2, 's', bus);
    appendField(fields, 3, 's', member);
    if (!argument.isNull())
        appendField(fields, 8, 'g', "s");
    // The fields start at offset 16, a multiple of 8, so their own padding
    // is the message's.
    appendUint32(message, quint32(fields.size()));
    message.append(fields);
    padTo(message, 8);
    message.append(body);
    return message;
}

bool readBusReply(LocalClient &client, int timeoutMs, BusReply *reply)
{
    Q_ASSERT(reply);
    *reply = BusReply();
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    QByteArray head;
    if (client.readExactly(16, remainingMs(deadline), &head) != LocalChannelError::None)
        return false;
    if ((head.at(0) != 'l' && head.at(0) != 'B') || head.at(3) != '\1')
        return false;
    reply->bigEndian = head.at(0) == 'B';
    reply->type = quint8(head.at(1));
    const quint32 bodyBytes = readUint32(head, 4, reply->bigEndian);
    const quint32 fieldBytes = readUint32(head, 12, reply->bigEndian);
    if (bodyBytes > quint32(SessionBusMessageBytes) || fieldBytes > quint32(SessionBusMessageBytes))
        return false;
    // The fields, padded to 8, then the body.
    const qsizetype padded = (16 + qsizetype(fieldBytes) + 7) / 8 * 8 - 16;
    QByteArray rest;
    if (padded + qsizetype(bodyBytes) > 0
        && client.readExactly(padded + qsizetype(bodyBytes), remainingMs(deadline), &rest) != LocalChannelError::None)
        return false;
    if (!replySerialIn(rest.left(qsizetype(fieldBytes)), 16, reply->bigEndian, &reply->replySerial))
        return false;
    reply->body = rest.mid(padded);
    return true;
}

BusGreeting greetBusSocket(const BusSocket &socket, const QDeadlineTimer &deadline)
{
    BusGreeting greeting;
    const LocalAddress address =
        socket.abstract ? LocalAddress::abstractNameBytes(socket.name) : LocalAddress::pathBytes(socket.name);
    auto client = std::make_unique<LocalClient>();
    if (client->connectTo(address, remainingMs(deadline)) != LocalChannelError::None)
        return greeting;
    greeting.accepted = true;
    // A zero byte, then the EXTERNAL mechanism with the user id in hex digits of its decimal text.
    const QByteArray request = QByteArray(1, '\0') + "AUTH EXTERNAL "
                               + QByteArray::number(qulonglong(::getuid())).toHex() + "\r\n";
    if (client->writeAll(request, remainingMs(deadline)) != LocalChannelError::None)
        return greeting;
    QByteArray answer;
    if (client->readLine(SessionBusAnswerLineBytes, remainingMs(deadline), &answer) != LocalChannelError::None)
        return greeting;
    greeting.answers = true;
    if (answer.startsWith("OK "))
        greeting.client = std::move(client);
    return greeting;
}

bool busSocketAnswers(const BusSocket &socket, int timeoutMs, bool *accepted, MenuRegistrar *registrar,
                      const std::function<void()> &answered)
{
    Q_ASSERT(accepted);
    // One deadline for the whole exchange: each step gets what is left of it.
    const QDeadlineTimer deadline(qMax(0, timeoutMs));
    BusGreeting greeting = greetBusSocket(socket, deadline);
    *accepted = greeting.accepted;
    if (!greeting.answers)
        return false;
    if (answered)
        answered();
    if (registrar)
        *registrar = greeting.client ? askForMenuRegistrar(*greeting.client, deadline) : MenuRegistrar::Unknown;
    return true;
}

namespace {

// The probe's progress, shared by the threads that run its two steps and
// those that wait for its answers: whether the bus answered is known once
// the first step is done, the registrar once the second is. Each step is
// claimed by the first thread that comes to it and runs once.
struct ProbeState {
    std::mutex mutex;
    std::condition_variable changed;
    bool greetingClaimed = false;
    bool registrarClaimed = false;
    bool answerKnown = false;
    bool registrarKnown = false;
    SessionBusAnswer answer;
    // Left by the first step for the second: the connection that the bus
    // accepted with "OK", and the deadline of the whole probe.
    std::unique_ptr<LocalClient> client;
    QDeadlineTimer deadline;
};

ProbeState &probeState()
{
    static ProbeState state;
    return state;
}

// The first step: the bus's sockets tried in order until one accepts, and
// its answer to the handshake's first line. Tells the answer; where there
// is no question to ask the bus, the registrar too.
void greetSessionBus()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString addresses = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    // Without an address libdbus looks for the bus in the runtime folder.
    if (addresses.isEmpty())
        addresses = QStringLiteral("unix:runtime=yes");
    const QDeadlineTimer deadline(SessionBusAnswerMs);
    BusGreeting greeting;
    for (const BusSocket &socket : busSockets(addresses, runtime)) {
        greeting = greetBusSocket(socket, deadline);
        if (greeting.accepted)
            break;
    }
    ProbeState &state = probeState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.answerKnown = true;
    state.answer.answers = greeting.answers;
    state.client = std::move(greeting.client);
    state.deadline = deadline;
    if (!state.client)
        state.registrarKnown = true;
    state.changed.notify_all();
}

// The second step: the registrar's question on the connection the first
// step left, within the probe's deadline. Tells the registrar.
void askSessionBusForRegistrar()
{
    ProbeState &state = probeState();
    std::unique_ptr<LocalClient> client;
    QDeadlineTimer deadline;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        Q_ASSERT(state.answerKnown);
        client = std::move(state.client);
        deadline = state.deadline;
    }
    const MenuRegistrar registrar = client ? askForMenuRegistrar(*client, deadline) : MenuRegistrar::Unknown;
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (client)
        state.answer.registrar = registrar;
    state.registrarKnown = true;
    state.changed.notify_all();
}

// Runs the first step here unless a thread claimed it, and the second too
// when the registrar is asked for and no thread claimed it; then waits
// until what is asked for is known.
SessionBusAnswer waitForProbe(bool registrarToo)
{
    ProbeState &state = probeState();
    std::unique_lock<std::mutex> lock(state.mutex);
    if (!state.greetingClaimed) {
        state.greetingClaimed = true;
        lock.unlock();
        greetSessionBus();
        lock.lock();
    }
    if (registrarToo) {
        state.changed.wait(lock, [&] { return state.answerKnown; });
        if (!state.registrarClaimed) {
            state.registrarClaimed = true;
            lock.unlock();
            askSessionBusForRegistrar();
            lock.lock();
        }
    }
    state.changed.wait(lock, [&] { return registrarToo ? state.registrarKnown : state.answerKnown; });
    return state.answer;
}

} // namespace

void greetSessionBusHere()
{
    (void)waitForProbe(false);
}

void askSessionBusForRegistrarHere()
{
    ProbeState &state = probeState();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        if (state.registrarClaimed)
            return;
    }
    (void)waitForProbe(true);
}

SessionBusAnswer sessionBusAnswer()
{
    return waitForProbe(true);
}

bool sessionBusAnswers()
{
    return waitForProbe(false).answers;
}

void leaveOutSilentSessionBus()
{
    Q_ASSERT(!QCoreApplication::instance());
    if (sessionBusAnswers())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

void keepMenuBarsWithoutRegistrarInWindow()
{
    // Without a registrar Qt keeps its menu bars in the window; told so,
    // it need not ask the bus again when the first one is made.
    const SessionBusAnswer answer = sessionBusAnswer();
    if (answer.answers && answer.registrar == MenuRegistrar::Absent)
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}
