// The session bus probe: the sockets a bus address names, as a table, and
// the probe against bus sockets of the test's own that answer the
// handshake's first line, refuse it, hang up, or accept and stay silent;
// and the registrar's question asked of a real dbus-daemon (the reference
// bus) with and without a connection of Qt's own owning the registrar's
// name, and of a socket that answers it with bytes that are no message.
#include "shell/sessionbus.h"
#include "testhelper.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// A bus socket that accepts one connection and then, after the client's
// first line, replies as told; Silent never replies, HangUp closes at once,
// LongestLine replies with a line of the longest length read and
// OverlongLine with one a byte longer.
class FakeBus
{
public:
    enum Reply { Accept, Reject, Silent, HangUp, LongestLine, OverlongLine, AcceptThenGarbage };

    FakeBus(const BusSocket &where, Reply how) : reply(how)
    {
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const size_t start = where.abstract ? 1 : 0;
        std::memcpy(address.sun_path + start, where.name.constData(), size_t(where.name.size()));
        const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + start + size_t(where.name.size())
                                           + (where.abstract ? 0 : 1));
        listening = listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr *>(&address), length) == 0
                    && ::listen(listener, 4) == 0;
        if (listening)
            server = std::thread([this] { serve(); });
    }
    ~FakeBus() { finish(); }

    // Ends the server; the bytes the client sent up to its first line end.
    QByteArray finish()
    {
        stop = true;
        if (server.joinable())
            server.join();
        if (listener >= 0)
            ::close(listener);
        listener = -1;
        return received;
    }

    bool listening = false;

private:
    // Waits for fd to be readable, checking for the end of the test.
    bool readable(int fd)
    {
        while (!stop) {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 20) > 0)
                return true;
        }
        return false;
    }
    void serve()
    {
        if (!readable(listener))
            return;
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        if (reply != HangUp) {
            char buffer[256];
            while (!received.contains("\r\n") && readable(client)) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                received.append(buffer, n);
            }
            const char *line = reply == Accept || reply == AcceptThenGarbage
                                   ? "OK 0123456789abcdef0123456789abcdef\r\n"
                               : reply == Reject ? "REJECTED EXTERNAL\r\n"
                                                 : nullptr;
            if (line)
                (void)::send(client, line, std::strlen(line), MSG_NOSIGNAL);
            if (reply == LongestLine || reply == OverlongLine) {
                const QByteArray longLine = QByteArray(SessionBusAnswerLineBytes - 2 + (reply == OverlongLine), 'x')
                                            + "\r\n";
                (void)::send(client, longLine.constData(), size_t(longLine.size()), MSG_NOSIGNAL);
            }
            if (reply == AcceptThenGarbage && readable(client)) {
                char sink[512];
                (void)::recv(client, sink, sizeof sink, 0);
                const QByteArray garbage(64, 'x');
                (void)::send(client, garbage.constData(), size_t(garbage.size()), MSG_NOSIGNAL);
            }
            while (reply == Silent && readable(client)) {
                char sink[64];
                if (::recv(client, sink, sizeof sink, 0) <= 0)
                    break;
            }
        }
        ::close(client);
    }

    Reply reply;
    QByteArray received;
    int listener = -1;
    std::atomic_bool stop{false};
    std::thread server;
};

} // namespace

class TestSessionBus : public QObject
{
    Q_OBJECT

private slots:
    // The local sockets of an address list, in order; other transports and
    // listen-only keys name none.
    void sockets_data()
    {
        QTest::addColumn<QString>("addresses");
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QList<BusSocket>>("expected");
        const QList<BusSocket> none;
        QTest::newRow("path") << "unix:path=/run/user/1000/bus" << QString()
                              << QList<BusSocket>{{"/run/user/1000/bus", false}};
        QTest::newRow("abstract with guid") << "unix:abstract=/tmp/dbus-Xy12,guid=0123abcd" << QString()
                                            << QList<BusSocket>{{"/tmp/dbus-Xy12", true}};
        QTest::newRow("escaped value") << "unix:path=/tmp/a%20b%2cc" << QString()
                                       << QList<BusSocket>{{"/tmp/a b,c", false}};
        QTest::newRow("tcp first, then unix") << "tcp:host=localhost,port=4711;unix:path=/x/bus" << QString()
                                              << QList<BusSocket>{{"/x/bus", false}};
        QTest::newRow("two unix addresses") << "unix:path=/a;unix:abstract=b" << QString()
                                            << QList<BusSocket>{{"/a", false}, {"b", true}};
        QTest::newRow("runtime folder") << "unix:runtime=yes" << "/run/user/5"
                                        << QList<BusSocket>{{"/run/user/5/bus", false}};
        QTest::newRow("runtime without a folder") << "unix:runtime=yes" << QString() << none;
        QTest::newRow("listen-only tmpdir") << "unix:tmpdir=/tmp" << QString() << none;
        QTest::newRow("autolaunch") << "autolaunch:" << QString() << none;
        QTest::newRow("malformed escape") << "unix:path=/bad%zz" << QString() << none;
        QTest::newRow("cut escape") << "unix:path=/bad%2" << QString() << none;
        QTest::newRow("empty") << QString() << QString() << none;
    }
    void sockets()
    {
        QFETCH(QString, addresses);
        QFETCH(QString, runtime);
        QFETCH(QList<BusSocket>, expected);
        QCOMPARE(busSockets(addresses, runtime), expected);
    }

    // A bus answers when any line comes back in time, a refusal included;
    // silence, a hang-up, a line past the longest read and a missing socket
    // are no answer.
    void probe_data()
    {
        QTest::addColumn<bool>("abstract");
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("answers");
        QTest::newRow("accepts") << false << int(FakeBus::Accept) << true << true;
        QTest::newRow("accepts, abstract name") << true << int(FakeBus::Accept) << true << true;
        QTest::newRow("rejects") << false << int(FakeBus::Reject) << true << true;
        QTest::newRow("silent") << false << int(FakeBus::Silent) << true << false;
        QTest::newRow("silent, abstract name") << true << int(FakeBus::Silent) << true << false;
        QTest::newRow("hangs up") << false << int(FakeBus::HangUp) << true << false;
        QTest::newRow("answer line of the longest length") << false << int(FakeBus::LongestLine) << true << true;
        QTest::newRow("answer line a byte too long") << false << int(FakeBus::OverlongLine) << true << false;
        QTest::newRow("no socket") << false << -1 << false << false;
    }
    void probe()
    {
        QFETCH(bool, abstract);
        QFETCH(int, reply);
        QFETCH(bool, accepted);
        QFETCH(bool, answers);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const BusSocket socket{folder.filePath(QStringLiteral("bus")).toLocal8Bit(), abstract};
        std::optional<FakeBus> bus;
        if (reply >= 0) {
            bus.emplace(socket, FakeBus::Reply(reply));
            QVERIFY(bus->listening);
        }
        bool wasAccepted = !accepted;
        QCOMPARE(busSocketAnswers(socket, 500, &wasAccepted), answers);
        QCOMPARE(wasAccepted, accepted);
        // The first line is the handshake's: a zero byte, then EXTERNAL with the user id.
        if (bus && reply != FakeBus::HangUp)
            QCOMPARE(bus->finish(),
                     QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(qulonglong(::getuid())).toHex()
                         + "\r\n");
    }

    // The registrar's question, asked after an "OK": a real bus tells
    // whether a connection owns com.canonical.AppMenu.Registrar; a bus that
    // answers it with bytes that are no message, or refuses the handshake,
    // leaves it unknown, and the bus still counts as answering.
    void registrar_data()
    {
        QTest::addColumn<QString>("bus");
        QTest::addColumn<int>("expected");
        QTest::newRow("dbus-daemon, no registrar") << "daemon" << int(MenuRegistrar::Absent);
        QTest::newRow("dbus-daemon, a registrar") << "daemon with registrar" << int(MenuRegistrar::Present);
        QTest::newRow("garbage after OK") << "garbage" << int(MenuRegistrar::Unknown);
        QTest::newRow("rejects") << "rejects" << int(MenuRegistrar::Unknown);
    }
    void registrar()
    {
        QFETCH(QString, bus);
        QFETCH(int, expected);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const BusSocket socket{folder.filePath(QStringLiteral("bus")).toLocal8Bit(), false};
        std::optional<FakeBus> fake;
        QProcess daemon;
        std::optional<QDBusConnection> owner;
        if (bus.startsWith(u"daemon")) {
            if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
                QSKIP("dbus-daemon is not installed");
            daemon.start(QStringLiteral("dbus-daemon"),
                         {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                          QStringLiteral("--address=unix:path=") + QString::fromLocal8Bit(socket.name),
                          QStringLiteral("--print-address=1")});
            QVERIFY(daemon.waitForStarted(5000));
            QByteArray address;
            QVERIFY(QTest::qWaitFor([&] { return (address += daemon.readAllStandardOutput()).contains('\n'); },
                                    10000));
            if (bus.endsWith(u"registrar")) {
                owner.emplace(QDBusConnection::connectToBus(QString::fromUtf8(address.trimmed()),
                                                            QStringLiteral("registrar")));
                QVERIFY(owner->isConnected());
                QVERIFY(owner->registerService(QStringLiteral("com.canonical.AppMenu.Registrar")));
            }
        } else {
            fake.emplace(socket, bus == u"garbage" ? FakeBus::AcceptThenGarbage : FakeBus::Reject);
            QVERIFY(fake->listening);
        }
        bool accepted = false;
        MenuRegistrar registrar = MenuRegistrar::Present;
        int answeredCalls = 0;
        QVERIFY(busSocketAnswers(socket, 3000, &accepted, &registrar, [&answeredCalls] { ++answeredCalls; }));
        QVERIFY(accepted);
        QCOMPARE(answeredCalls, 1);
        QCOMPARE(int(registrar), expected);
        if (owner) {
            owner->unregisterService(QStringLiteral("com.canonical.AppMenu.Registrar"));
            QDBusConnection::disconnectFromBus(QStringLiteral("registrar"));
        }
        if (daemon.state() == QProcess::Running) {
            daemon.terminate();
            QVERIFY(daemon.waitForFinished(5000));
        }
    }

    // The calls the probe sends, byte by byte as the message protocol lays
    // them out: the fixed header (little-endian, a method call, version 1,
    // body length, serial), the header fields padded to 8 (path, destination,
    // interface, member, and the signature for an argument), the body.
    void methodCall_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray bus("org.freedesktop.DBus");
        const auto u32 = [](quint32 v) {
            const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
            return QByteArray(bytes, 4);
        };
        const auto field = [&](char code, char type, const QByteArray &value, qsizetype at) {
            QByteArray f(qsizetype((8 - at % 8) % 8), '\0');
            const char head[4] = {code, '\1', type, '\0'};
            f += QByteArray(head, 4);
            if (type == 'g')
                return f + char(value.size()) + value + '\0';
            f += QByteArray(qsizetype((4 - (at + f.size()) % 4) % 4), '\0');
            return f + u32(quint32(value.size())) + value + '\0';
        };
        const auto fieldsOf = [&](const QByteArray &member, bool signature) {
            QByteArray fields;
            fields += field(1, 'o', "/org/freedesktop/DBus", 16 + fields.size());
            fields += field(6, 's', bus, 16 + fields.size());
            fields += field(2, 's', bus, 16 + fields.size());
            fields += field(3, 's', member, 16 + fields.size());
            if (signature)
                fields += field(8, 'g', "s", 16 + fields.size());
            return fields;
        };
        const QByteArray helloFields = fieldsOf("Hello", false);
        QByteArray hello = QByteArray("l\1\0\1", 4) + u32(0) + u32(7) + u32(quint32(helloFields.size())) + helloFields;
        hello += QByteArray(qsizetype((8 - hello.size() % 8) % 8), '\0');
        QTest::newRow("Hello") << QByteArray("Hello") << QByteArray() << hello;
        const QByteArray name("com.canonical.AppMenu.Registrar");
        const QByteArray body = u32(quint32(name.size())) + name + '\0';
        const QByteArray askFields = fieldsOf("NameHasOwner", true);
        QByteArray ask = QByteArray("l\1\0\1", 4) + u32(quint32(body.size())) + u32(7)
                         + u32(quint32(askFields.size())) + askFields;
        ask += QByteArray(qsizetype((8 - ask.size() % 8) % 8), '\0');
        ask += body;
        QTest::newRow("NameHasOwner") << QByteArray("NameHasOwner") << name << ask;
    }
    void methodCall()
    {
        QFETCH(QByteArray, member);
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, expected);
        QCOMPARE(busMethodCall(7, member.constData(), argument), expected);
    }
};

QUARK_TEST_GUILESS_MAIN(TestSessionBus)
#include "tst_sessionbus.moc"
