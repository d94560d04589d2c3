// The local socket layer against plain AF_UNIX peers written with bare
// system calls: the blocking client (a reply split over several writes, an
// over-long reply, a peer that closes before replying, nothing at the
// address, a full queue, a peer that never reads or never answers) and the
// server's connections (a line in pieces, the read limit, a client that
// leaves early, the reply and disconnect, the accept filter that turns a
// connection away before anything is made for it), and addresses given as
// raw bytes up to the length limit. Every case ends with as many open descriptors as
// it began with.
#include "shell/localchannel.h"
#include "testhelper.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Short time-outs: each case only has to end in the failure it names.
constexpr int StepMs = 150;
constexpr qsizetype ReplyLimit = 256;
constexpr qsizetype ServerReadLimit = 16385;

// How many descriptors this process has open (among the first 4096).
int openDescriptors()
{
    int open = 0;
    for (int fd = 0; fd < 4096; ++fd)
        open += ::fcntl(fd, F_GETFD) != -1;
    return open;
}

// The socket address of a path's or an abstract name's bytes, as they are.
socklen_t rawAddressOf(const QByteArray &bytes, bool abstract, sockaddr_un *out)
{
    *out = sockaddr_un{};
    out->sun_family = AF_UNIX;
    if (abstract) {
        memcpy(out->sun_path + 1, bytes.constData(), size_t(bytes.size()));
        return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(bytes.size()));
    }
    memcpy(out->sun_path, bytes.constData(), size_t(bytes.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + size_t(bytes.size()) + 1);
}

// The socket address of a path, or of an abstract name after "@".
socklen_t rawAddress(const QString &address, sockaddr_un *out)
{
    if (address.startsWith(QLatin1Char('@')))
        return rawAddressOf(address.mid(1).toUtf8(), true, out);
    return rawAddressOf(QFile::encodeName(address), false, out);
}

// A blocking socket bound at address; listening with backlog unless backlog < 0.
int rawListener(const QString &address, int backlog)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un target;
    const socklen_t length = rawAddress(address, &target);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&target), length) != 0 || (backlog >= 0 && ::listen(fd, backlog) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A raw client socket connected to address (blocking unless nonBlocking), or -1.
int rawClient(const QString &address, bool nonBlocking = false)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    sockaddr_un target;
    const socklen_t length = rawAddress(address, &target);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&target), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads until the peer closes or ms pass.
QByteArray readToEnd(int fd, int ms)
{
    QByteArray bytes;
    QDeadlineTimer deadline(ms);
    char chunk[512];
    for (;;) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, int(deadline.remainingTime())) <= 0)
            return bytes;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got <= 0)
            return bytes;
        bytes.append(chunk, got);
    }
}

// What the peer at the other end of the client does with its one connection.
enum class Peer { None, SplitReply, LongReply, CloseBeforeReply, Silent, NeverReads, FullQueue, StaleFile };

// Reads up to and including a line feed, or until ms pass.
void readRequestLine(int fd, int ms)
{
    QDeadlineTimer deadline(ms);
    char byte = 0;
    while (byte != '\n') {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, int(deadline.remainingTime())) <= 0 || ::read(fd, &byte, 1) != 1)
            return;
    }
}

// Serves one connection on listener as peer says; returns when done.
void servePeer(int listener, Peer peer)
{
    const int fd = ::accept(listener, nullptr, nullptr);
    if (fd < 0)
        return;
    auto send = [fd](const QByteArray &bytes) { (void)!::write(fd, bytes.constData(), size_t(bytes.size())); };
    switch (peer) {
    case Peer::SplitReply:
        readRequestLine(fd, 3000);
        for (const char *piece : {"acc", "ept", "ed\n"}) {
            send(piece);
            ::poll(nullptr, 0, 20);
        }
        break;
    case Peer::LongReply:
        readRequestLine(fd, 3000);
        send(QByteArray(ReplyLimit + 44, 'x'));
        break;
    case Peer::CloseBeforeReply:
        readRequestLine(fd, 3000);
        break;
    case Peer::Silent:
        // Holds the connection until the client gives up and closes it.
        readRequestLine(fd, 3000);
        readToEnd(fd, 3000);
        break;
    case Peer::NeverReads: {
        // Reads nothing and waits for the client to hang up.
        pollfd entry{fd, 0, 0};
        ::poll(&entry, 1, 3000);
        break;
    }
    default:
        break;
    }
    ::close(fd);
}

// The accept filter of the server tests: notes the process at the other end
// of each connection it is asked about and answers with the row's verdict.
bool filterVerdict = true;
QList<pid_t> filteredPeers;

bool notingFilter(int descriptor)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    filteredPeers.append(::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 ? peer.pid : -1);
    return filterVerdict;
}

} // namespace

class LocalChannelTest : public QObject
{
    Q_OBJECT

private slots:
    // ---- the blocking client ----

    void client_data()
    {
        QTest::addColumn<int>("peer");
        QTest::addColumn<QString>("where");
        QTest::addColumn<qsizetype>("requestBytes");
        QTest::addColumn<QString>("failingStep");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("reply");
        const int none = int(LocalChannelError::None);
        QTest::newRow("reply split over writes")
            << int(Peer::SplitReply) << "path" << qsizetype(9) << "" << none << QByteArray("accepted\n");
        QTest::newRow("reply split, abstract name")
            << int(Peer::SplitReply) << "abstract" << qsizetype(9) << "" << none << QByteArray("accepted\n");
        QTest::newRow("reply past the limit") << int(Peer::LongReply) << "path" << qsizetype(9) << "read"
                                              << int(LocalChannelError::LineTooLong) << QByteArray();
        QTest::newRow("peer closes before its reply") << int(Peer::CloseBeforeReply) << "path" << qsizetype(9)
                                                      << "read" << int(LocalChannelError::PeerClosed) << QByteArray();
        QTest::newRow("reply time-out") << int(Peer::Silent) << "path" << qsizetype(9) << "read"
                                        << int(LocalChannelError::TimedOut) << QByteArray();
        QTest::newRow("write time-out") << int(Peer::NeverReads) << "path" << qsizetype(16 << 20) << "write"
                                        << int(LocalChannelError::TimedOut) << QByteArray();
        QTest::newRow("connect time-out, queue full") << int(Peer::FullQueue) << "path" << qsizetype(9) << "connect"
                                                      << int(LocalChannelError::TimedOut) << QByteArray();
        QTest::newRow("missing path") << int(Peer::None) << "path" << qsizetype(9) << "connect"
                                      << int(LocalChannelError::NotFound) << QByteArray();
        QTest::newRow("missing abstract name") << int(Peer::None) << "abstract" << qsizetype(9) << "connect"
                                               << int(LocalChannelError::NotFound) << QByteArray();
        QTest::newRow("socket file nobody listens on") << int(Peer::StaleFile) << "path" << qsizetype(9) << "connect"
                                                       << int(LocalChannelError::NotFound) << QByteArray();
        QTest::newRow("path too long") << int(Peer::None) << "long path" << qsizetype(9) << "connect"
                                       << int(LocalChannelError::BadAddress) << QByteArray();
    }

    void client()
    {
        QFETCH(int, peer);
        QFETCH(QString, where);
        QFETCH(qsizetype, requestBytes);
        QFETCH(QString, failingStep);
        QFETCH(int, error);
        QFETCH(QByteArray, reply);
        const int descriptorsBefore = openDescriptors();
        QTemporaryDir folder;
        QString address = folder.filePath(QStringLiteral("channel"));
        LocalAddress target = LocalAddress::path(address);
        if (where == QLatin1String("abstract")) {
            const QString name = QStringLiteral("quarkulator-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
            address = QLatin1Char('@') + name;
            target = LocalAddress::abstractName(name);
        } else if (where == QLatin1String("long path")) {
            target = LocalAddress::path(folder.filePath(QString(120, QLatin1Char('s'))));
        }

        const Peer kind = Peer(peer);
        int listener = -1;
        QList<int> queued;
        std::thread serving;
        if (kind == Peer::StaleFile) {
            listener = rawListener(address, -1);
            QVERIFY(listener >= 0);
        } else if (kind == Peer::FullQueue) {
            // Nobody accepts: connections queue up until the queue refuses one.
            listener = rawListener(address, 0);
            QVERIFY(listener >= 0);
            while (queued.size() < 64) {
                const int fd = rawClient(address, true);
                if (fd < 0)
                    break;
                queued.append(fd);
            }
            QVERIFY(queued.size() < 64);
        } else if (kind != Peer::None) {
            listener = rawListener(address, 4);
            QVERIFY(listener >= 0);
            serving = std::thread(servePeer, listener, kind);
        }

        QString failedAt;
        LocalChannelError result = LocalChannelError::None;
        QByteArray line;
        {
            LocalClient client;
            if ((result = client.connectTo(target, StepMs)) != LocalChannelError::None)
                failedAt = QStringLiteral("connect");
            else if ((result = client.writeAll(QByteArray(requestBytes - 1, 'a') + '\n', StepMs))
                     != LocalChannelError::None)
                failedAt = QStringLiteral("write");
            else if ((result = client.readLine(ReplyLimit, StepMs, &line)) != LocalChannelError::None)
                failedAt = QStringLiteral("read");
            QVERIFY(client.descriptor() >= 0 || !failedAt.isEmpty());
        }
        if (serving.joinable())
            serving.join();
        for (const int fd : std::as_const(queued))
            ::close(fd);
        if (listener >= 0)
            ::close(listener);

        QCOMPARE(failedAt, failingStep);
        QCOMPARE(int(result), error);
        QCOMPARE(line, reply);
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    // ---- addresses given as raw bytes ----

    // An address's bytes are used as they are, up to what a socket address
    // holds: the server listens at exactly those bytes (a bare client reaches
    // it there) and the client connects to exactly them (a bare listener
    // takes it); one byte more, or a zero byte in a path, is no address.
    void rawBytes_data()
    {
        QTest::addColumn<bool>("abstract");
        QTest::addColumn<QByteArray>("stem");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<int>("error");
        const int none = int(LocalChannelError::None);
        const int bad = int(LocalChannelError::BadAddress);
        // The path field less the path's final zero byte or the name's leading one.
        const qsizetype limit = qsizetype(sizeof(sockaddr_un{}.sun_path)) - 1;
        QTest::newRow("abstract name, not UTF-8")
            << true << QByteArray("quarkulator-test-\xff\xfe\xc0\x80-") << qsizetype(0) << none;
        QTest::newRow("abstract name at the limit") << true << QByteArray("quarkulator-test-") << limit << none;
        QTest::newRow("abstract name one byte over") << true << QByteArray("quarkulator-test-") << limit + 1 << bad;
        QTest::newRow("path, not UTF-8") << false << QByteArray("\xff\xfe\xc0\x80") << qsizetype(0) << none;
        QTest::newRow("path at the limit") << false << QByteArray("s") << limit << none;
        QTest::newRow("path one byte over") << false << QByteArray("s") << limit + 1 << bad;
        QTest::newRow("path with a zero byte") << false << QByteArray("a\0b", 3) << qsizetype(0) << bad;
    }

    void rawBytes()
    {
        QFETCH(bool, abstract);
        QFETCH(QByteArray, stem);
        QFETCH(qsizetype, size);
        QFETCH(int, error);
        const int descriptorsBefore = openDescriptors();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // An abstract name made unique, or a path in the test's folder; then padded to size.
        QByteArray bytes = abstract ? stem + QUuid::createUuid().toString(QUuid::Id128).toLatin1()
                                    : QFile::encodeName(folder.path()) + '/' + stem;
        if (size > 0) {
            QVERIFY(bytes.size() <= size);
            bytes.append(QByteArray(size - bytes.size(), 'p'));
        }
        const LocalAddress address =
            abstract ? LocalAddress::abstractNameBytes(bytes) : LocalAddress::pathBytes(bytes);
        QCOMPARE(address.bytes(), bytes);
        QCOMPARE(address.isAbstract(), abstract);
        QCOMPARE(address.isUsable(), error == int(LocalChannelError::None));
        const bool usable = address.isUsable();
        sockaddr_un target;
        const socklen_t length = usable ? rawAddressOf(bytes, abstract, &target) : 0;

        {
            LocalServer server;
            QSignalSpy arrivals(&server, &LocalServer::newConnection);
            QCOMPARE(int(server.listen(address)), error);
            if (usable) {
                struct stat info {};
                if (!abstract) {
                    QCOMPARE(::lstat(bytes.constData(), &info), 0);
                    QVERIFY(S_ISSOCK(info.st_mode));
                    QCOMPARE(int(info.st_mode & 07777), 0600);
                }
                const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                QCOMPARE(::connect(client, reinterpret_cast<sockaddr *>(&target), length), 0);
                QVERIFY(arrivals.wait(2000));
                delete server.nextPendingConnection();
                ::close(client);
            }
        }

        int listener = -1;
        if (usable) {
            listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&target), length), 0);
            QCOMPARE(::listen(listener, 4), 0);
        }
        {
            LocalClient client;
            QCOMPARE(int(client.connectTo(address, StepMs)), error);
            QCOMPARE(client.descriptor() >= 0, usable);
        }
        if (listener >= 0) {
            const int accepted = ::accept(listener, nullptr, nullptr);
            QVERIFY(accepted >= 0);
            ::close(accepted);
            ::close(listener);
        }
        // The bare listener's file goes by its bytes, which may be no file name Qt can spell.
        if (usable && !abstract)
            QCOMPARE(::unlink(bytes.constData()), 0);
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    // ---- the server and its connections ----

    void server_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<bool>("clientLeaves");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<qsizetype>("buffered");
        QTest::newRow("line in one write")
            << "path" << QByteArrayList{"activate\n"} << false << QByteArray("activate\n") << qsizetype(0);
        QTest::newRow("line split over writes") << "path" << QByteArrayList{"ac", "tiv", "ate", "\n"} << false
                                                << QByteArray("activate\n") << qsizetype(0);
        QTest::newRow("line split, abstract name") << "abstract" << QByteArrayList{"acti", "vate\n"} << false
                                                   << QByteArray("activate\n") << qsizetype(0);
        QTest::newRow("line with more behind it") << "path" << QByteArrayList{"activate\nmore"} << false
                                                  << QByteArray("activate\n") << qsizetype(4);
        QTest::newRow("over-long line stops at the read limit")
            << "path" << QByteArrayList{QByteArray(20000, 'a')} << false << QByteArray() << ServerReadLimit;
        QTest::newRow("client leaves before its line ends")
            << "path" << QByteArrayList{"activ"} << true << QByteArray() << qsizetype(5);
        QTest::newRow("client leaves after its line")
            << "path" << QByteArrayList{"activate\n"} << true << QByteArray("activate\n") << qsizetype(0);
    }

    void server()
    {
        QFETCH(QString, where);
        QFETCH(QByteArrayList, pieces);
        QFETCH(bool, clientLeaves);
        QFETCH(QByteArray, line);
        QFETCH(qsizetype, buffered);
        const int descriptorsBefore = openDescriptors();
        QTemporaryDir folder;
        QString address = folder.filePath(QStringLiteral("channel"));
        LocalAddress local = LocalAddress::path(address);
        if (where == QLatin1String("abstract")) {
            const QString name = QStringLiteral("quarkulator-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
            address = QLatin1Char('@') + name;
            local = LocalAddress::abstractName(name);
        }
        {
            LocalServer server;
            QCOMPARE(int(server.listen(local)), int(LocalChannelError::None));
            struct stat info {};
            if (!local.isAbstract()) {
                QCOMPARE(::lstat(QFile::encodeName(address).constData(), &info), 0);
                QCOMPARE(int(info.st_mode & 07777), 0600);
            }
            QCOMPARE(int(LocalServer().listen(local)), int(LocalChannelError::AddressInUse));

            const int client = rawClient(address);
            QVERIFY(client >= 0);
            QSignalSpy arrivals(&server, &LocalServer::newConnection);
            QVERIFY(arrivals.wait(2000));
            LocalConnection *connection = server.nextPendingConnection();
            QVERIFY(connection);
            QVERIFY(!server.nextPendingConnection());
            connection->setReadLimit(ServerReadLimit);
            QSignalSpy ended(connection, &LocalConnection::disconnected);

            for (const QByteArray &piece : pieces) {
                QCOMPARE(::write(client, piece.constData(), size_t(piece.size())), ssize_t(piece.size()));
                QTest::qWait(20);
            }
            if (clientLeaves)
                ::close(client);
            QTRY_VERIFY(connection->canReadLine() || !connection->isOpen()
                        || connection->bytesAvailable() >= ServerReadLimit);
            QTest::qWait(20);
            QCOMPARE(connection->readLine(ServerReadLimit), line);
            QCOMPARE(connection->bytesAvailable(), buffered);

            if (clientLeaves) {
                // An ended peer ends the connection once; nothing more goes out.
                QTRY_COMPARE(ended.size(), 1);
                QVERIFY(!connection->write("accepted\n"));
            } else {
                QVERIFY(connection->write("accepted\n"));
                connection->disconnectFromPeer();
                QCOMPARE(ended.size(), 1);
                QVERIFY(!connection->isOpen());
                QCOMPARE(readToEnd(client, 2000), QByteArray("accepted\n"));
                ::close(client);
            }
            delete connection;
        }
        // The server removed its socket file.
        QVERIFY(local.isAbstract() || !QFileInfo::exists(address));
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    void acceptFilter_data()
    {
        QTest::addColumn<bool>("take");
        QTest::newRow("taken") << true;
        QTest::newRow("turned away") << false;
    }

    // The filter is asked with the connected descriptor as the connection is
    // accepted; one it turns away is closed at once and never queued.
    void acceptFilter()
    {
        QFETCH(bool, take);
        const int descriptorsBefore = openDescriptors();
        {
            QTemporaryDir folder;
            const QString address = folder.filePath(QStringLiteral("channel"));
            LocalServer server;
            server.setAcceptFilter(notingFilter);
            filterVerdict = take;
            filteredPeers.clear();
            QCOMPARE(int(server.listen(LocalAddress::path(address))), int(LocalChannelError::None));
            QSignalSpy arrivals(&server, &LocalServer::newConnection);
            const int client = rawClient(address);
            QVERIFY(client >= 0);
            QTRY_COMPARE(filteredPeers.size(), 1);
            QCOMPARE(filteredPeers.first(), ::getpid());
            if (take) {
                QCOMPARE(arrivals.size(), 1);
                LocalConnection *connection = server.nextPendingConnection();
                QVERIFY(connection);
                QVERIFY(connection->write("accepted\n"));
                connection->disconnectFromPeer();
                QCOMPARE(readToEnd(client, 2000), QByteArray("accepted\n"));
                delete connection;
            } else {
                QCOMPARE(arrivals.size(), 0);
                QVERIFY(!server.nextPendingConnection());
                // The client finds its connection ended, without a byte.
                pollfd ended{client, POLLIN, 0};
                QCOMPARE(::poll(&ended, 1, 2000), 1);
                char byte = 0;
                QCOMPARE(::read(client, &byte, 1), ssize_t(0));
            }
            ::close(client);
        }
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }
};

QUARK_TEST_GUILESS_MAIN(LocalChannelTest)

#include "tst_localchannel.moc"
