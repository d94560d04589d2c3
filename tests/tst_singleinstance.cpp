// The single-instance channel without a window: the request codec against
// lines computed by Python's json module (tools/gen_launch_requests.py), the
// server over a raw local socket (replies, limits, duplicates, shutdown),
// the locks (of the runtime folder, of the data folder itself and of its
// lock file, with the address they record), a second start with another
// runtime folder or none, a data folder that takes no writes or that
// another user may write into, what another user holds or plants in the
// data folder (its lock, also handed on by a process that ended, a lock
// file of their own, on a folder that takes no writes too), a runtime
// folder too long for a socket address, the private runtime and lock
// folders, and the peer check against processes of another user: single
// clients, a flood of them, a holder of the folder's lock (run as root;
// skipped otherwise).
#include "disktestsupport.h"
#include "foreignmarkstestsupport.h"
#include "lockfoldertestsupport.h"
#include "otherusertestsupport.h"
#include "runtimefolder.h"
#include "singleinstance.h"
#include "testhelper.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString ServerName = QStringLiteral("quarkulator-single-instance-0123456789abcdef01234567");
const char *const ShutdownProperty = "quarkulatorShutdownInProgress";

QByteArray fromField(const QByteArray &field)
{
    return field == "-" ? QByteArray() : QByteArray::fromBase64(field);
}

// The rows of tests/data/launch_requests.txt whose first field is kind.
QList<QList<QByteArray>> referenceRows(const QByteArray &kind)
{
    QFile file(TestHelper::dataPath(QStringLiteral("launch_requests.txt")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read launch_requests.txt");
    QList<QList<QByteArray>> rows;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(kind + '\t'))
            rows.append(line.split('\t'));
    return rows;
}

// Runs the event loop until done() holds or ms passed.
template <typename Predicate>
bool spinUntil(Predicate done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Sends bytes on a connection of its own to a socket path (or "@" and an
// abstract name) and returns what came back before the server closed the
// connection (or waitMs passed).
QByteArray exchange(const QString &address, const QByteArray &bytes, int waitMs = 3000)
{
    QLocalSocket socket;
    if (address.startsWith(QLatin1Char('@'))) {
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        socket.connectToServer(address.mid(1));
    } else {
        socket.connectToServer(address);
    }
    if (!spinUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }, 2000))
        return QByteArrayLiteral("<not connected>");
    socket.write(bytes);
    QByteArray reply;
    spinUntil(
        [&] {
            reply += socket.readAll();
            return socket.state() == QLocalSocket::UnconnectedState;
        },
        waitMs);
    return reply + socket.readAll();
}

QByteArray requestLine(const QString &id)
{
    LaunchRequest request;
    request.id = id;
    return encodeLaunchRequest(request);
}

// A socket at path that nobody listens on any more, as a crash leaves it.
bool leaveStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    qstrncpy(address.sun_path, encoded.constData(), sizeof address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && ::listen(fd, 1) == 0;
    ::close(fd);
    return bound;
}

// Mode bits of path (no link followed), -1 when absent.
int modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Waits (running the event loop) for the child and returns its exit code, or -1.
int waitForChild(pid_t child)
{
    int status = 0;
    pid_t done = 0;
    spinUntil([&] { return (done = ::waitpid(child, &status, WNOHANG)) != 0; }, ProcessEndWaitMs);
    if (done != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts a second instance on a thread of its own while this thread serves
// the first one's connections; the second's result.
int startElsewhere(const QString &runtimeFolder, const QString &dataFolder, const LockFolder &lockFolder = LockFolder())
{
    std::atomic<int> result{-1};
    QThread *thread = QThread::create([&] {
        SingleInstance second(runtimeFolder, dataFolder, lockFolder);
        result = second.start(ServerName, LaunchRequest());
    });
    thread->start();
    spinUntil([thread] { return thread->isFinished(); }, 30000);
    thread->wait();
    delete thread;
    return result;
}

// A runtime folder (0700) whose socket path is too long for a socket address.
QString longRuntimeFolderIn(const QTemporaryDir &root)
{
    const QString path = root.filePath(QString(80, QLatin1Char('r')));
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return path;
}

// An obstacle as "kind path error", for comparisons that show what differs.
QString describe(const LockObstacle &obstacle)
{
    return QStringLiteral("%1 %2 %3").arg(int(obstacle.kind)).arg(obstacle.path).arg(obstacle.error);
}

QStringList describe(const QList<LockObstacle> &obstacles)
{
    QStringList described;
    for (const LockObstacle &obstacle : obstacles)
        described.append(describe(obstacle));
    return described;
}

// Every entry below folder with its content: whatever a process writes there shows.
QMap<QString, QByteArray> folderContent(const QString &folder)
{
    QMap<QString, QByteArray> content;
    for (const QFileInfo &info :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(info.filePath());
        content.insert(info.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<entry>"));
    }
    return content;
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private:
    // A runtime folder and a listening instance in it.
    struct Server {
        // dataFolder: the data folder whose lock guards (empty: the runtime folder's lock).
        explicit Server(const QString &dataFolder = QString()) : instance(folder.path(), dataFolder) {}
        QTemporaryDir folder;
        SingleInstance instance;
        QSignalSpy launches{&instance, &SingleInstance::launchRequested};
        QString path() const { return instance.socketPath(ServerName); }
        bool start() { return instance.start(ServerName, LaunchRequest()) == SingleInstance::BecamePrimary; }
    };

private slots:
    void cleanup() { QCoreApplication::instance()->setProperty(ShutdownProperty, QVariant()); }

    // ---- codec ----

    void encode_data()
    {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("expected");
        for (const QList<QByteArray> &row : referenceRows("request"))
            QTest::newRow(row.at(1).constData()) << fromField(row.at(2)) << fromField(row.at(3))
                                                  << QString::fromUtf8(fromField(row.at(4))) << fromField(row.at(5));
    }

    // The line is byte for byte what Python's json.dumps writes, and reads
    // back into the same request.
    void encode()
    {
        QFETCH(QByteArray, token);
        QFETCH(QByteArray, startupId);
        QFETCH(QString, id);
        QFETCH(QByteArray, expected);
        LaunchRequest request;
        request.token = token;
        request.startupId = startupId;
        request.id = id;
        QCOMPARE(SingleInstance::encodeRequest(request), expected);
        LaunchRequest back;
        QVERIFY(SingleInstance::decodeRequest(expected, &back));
        QCOMPARE(back.token, token);
        QCOMPARE(back.startupId, startupId);
        QCOMPARE(back.id, id);
    }

    void names_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<QString>("lockName");
        for (const QList<QByteArray> &row : referenceRows("names"))
            QTest::newRow(fromField(row.at(1)).constData())
                << QString::fromUtf8(fromField(row.at(1))) << QString::fromUtf8(fromField(row.at(2)))
                << QString::fromLatin1(row.at(3)) << QString::fromLatin1(row.at(4));
    }

    void names()
    {
        QFETCH(QString, executable);
        QFETCH(QString, dataFolder);
        QFETCH(QString, serverName);
        QFETCH(QString, lockName);
        QCOMPARE(singleInstanceServerNameFor(executable, dataFolder), serverName);
        QCOMPARE(singleInstanceLockFileName(serverName), lockName);
    }

    void freshIds()
    {
        const LaunchRequest a, b;
        QCOMPARE(a.id.size(), 32);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(a.id).hasMatch());
        QVERIFY(a.id != b.id);
        QVERIFY(a.token.isEmpty() && a.startupId.isEmpty());
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QString>("id");
        const QString id128(128, QLatin1Char('a'));
        QTest::newRow("bare") << QByteArray("activate\n") << true << QByteArray() << QByteArray() << QString();
        QTest::newRow("carriage return") << QByteArray("activate\r\n") << true << QByteArray() << QByteArray()
                                         << QString();
        QTest::newRow("trailing spaces") << QByteArray("activate   \n") << true << QByteArray() << QByteArray()
                                         << QString();
        QTest::newRow("all members") << QByteArray(R"(activate {"id":"r1","startupId":"s","token":"t"})") << true
                                     << QByteArray("t") << QByteArray("s") << QStringLiteral("r1");
        QTest::newRow("token missing") << QByteArray(R"(activate {"id":"r2"})") << true << QByteArray()
                                       << QByteArray() << QStringLiteral("r2");
        QTest::newRow("unknown member ignored") << QByteArray(R"(activate {"id":"r3","extra":[1]})") << true
                                                << QByteArray() << QByteArray() << QStringLiteral("r3");
        QTest::newRow("id of 128") << ("activate {\"id\":\"" + id128.toLatin1() + "\"}\n") << true << QByteArray()
                                   << QByteArray() << id128;
        QTest::newRow("id of 129") << ("activate {\"id\":\"" + id128.toLatin1() + "b\"}\n") << false
                                   << QByteArray() << QByteArray() << QString();
        QTest::newRow("token null") << QByteArray(R"(activate {"token":null})") << false << QByteArray()
                                    << QByteArray() << QString();
        QTest::newRow("token number") << QByteArray(R"(activate {"token":1})") << false << QByteArray()
                                      << QByteArray() << QString();
        QTest::newRow("startup id bool") << QByteArray(R"(activate {"startupId":true})") << false << QByteArray()
                                         << QByteArray() << QString();
        QTest::newRow("id array") << QByteArray(R"(activate {"id":["x"]})") << false << QByteArray() << QByteArray()
                                  << QString();
        QTest::newRow("id object") << QByteArray(R"(activate {"id":{}})") << false << QByteArray() << QByteArray()
                                   << QString();
        QTest::newRow("not an object") << QByteArray("activate [1]") << false << QByteArray() << QByteArray()
                                       << QString();
        QTest::newRow("broken json") << QByteArray("activate {\"id\":") << false << QByteArray() << QByteArray()
                                     << QString();
        QTest::newRow("no space") << QByteArray("activate{}") << false << QByteArray() << QByteArray() << QString();
        QTest::newRow("tab instead of space") << QByteArray("activate\t{}") << false << QByteArray() << QByteArray()
                                              << QString();
        QTest::newRow("other word") << QByteArray("activated\n") << false << QByteArray() << QByteArray()
                                    << QString();
        QTest::newRow("empty") << QByteArray("\n") << false << QByteArray() << QByteArray() << QString();
        QTest::newRow("longer than 16384 bytes")
            << ("activate {\"token\":\"" + QByteArray(16384, 'x') + "\"}\n") << false << QByteArray()
            << QByteArray() << QString();
    }

    void decode()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, valid);
        LaunchRequest request;
        const QString before = request.id;
        QCOMPARE(SingleInstance::decodeRequest(line, &request), valid);
        if (!valid) {
            QCOMPARE(request.id, before);
            return;
        }
        QTEST(request.token, "token");
        QTEST(request.startupId, "startupId");
        QTEST(request.id, "id");
    }

    // ---- server ----

    void replies_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("launches");
        const QByteArray id128(128, 'c');
        QTest::newRow("bare") << QByteArray("activate\n") << QByteArray("accepted\n") << 1;
        QTest::newRow("carriage return") << QByteArray("activate\r\n") << QByteArray("accepted\n") << 1;
        QTest::newRow("id of 128") << ("activate {\"id\":\"" + id128 + "\"}\n") << QByteArray("accepted\n") << 1;
        QTest::newRow("id of 129") << ("activate {\"id\":\"" + id128 + "d\"}\n") << QByteArray("invalid\n") << 0;
        QTest::newRow("token null") << QByteArray("activate {\"token\":null}\n") << QByteArray("invalid\n") << 0;
        QTest::newRow("16385 bytes without a newline") << QByteArray(16385, 'a') << QByteArray("invalid\n") << 0;
        QTest::newRow("garbage line") << QByteArray("hello\n") << QByteArray("invalid\n") << 0;
    }

    void replies()
    {
        QFETCH(QByteArray, sent);
        Server server;
        QVERIFY(server.start());
        QTEST(exchange(server.path(), sent), "reply");
        QTEST(int(server.launches.size()), "launches");
    }

    void acceptedRequestReachesTheSignal()
    {
        Server server;
        QVERIFY(server.start());
        LaunchRequest request;
        request.token = "token-µ";
        request.startupId = "startup";
        QCOMPARE(exchange(server.path(), encodeLaunchRequest(request)), QByteArray("accepted\n"));
        QCOMPARE(server.launches.size(), 1);
        const auto got = server.launches.at(0).at(0).value<LaunchRequest>();
        QCOMPARE(got.token, request.token);
        QCOMPARE(got.startupId, request.startupId);
        QCOMPARE(got.id, request.id);
    }

    void oneIdTwiceIsServedOnce()
    {
        Server server;
        QVERIFY(server.start());
        const QByteArray line = requestLine(QStringLiteral("same"));
        QCOMPARE(exchange(server.path(), line), QByteArray("accepted\n"));
        QCOMPARE(exchange(server.path(), line), QByteArray("accepted\n"));
        QCOMPARE(server.launches.size(), 1);
        // Bare requests carry no id and are never duplicates.
        QCOMPARE(exchange(server.path(), "activate\n"), QByteArray("accepted\n"));
        QCOMPARE(exchange(server.path(), "activate\n"), QByteArray("accepted\n"));
        QCOMPARE(server.launches.size(), 3);
    }

    // 1024 ids are remembered: after 1024 further ids the first is served again.
    void the1025thIdForgetsTheFirst()
    {
        Server server;
        QVERIFY(server.start());
        for (int i = 0; i <= 1024; ++i)
            QCOMPARE(exchange(server.path(), requestLine(QStringLiteral("id-%1").arg(i))), QByteArray("accepted\n"));
        QCOMPARE(server.launches.size(), 1025);
        // The newest is still known; the first is not.
        QCOMPARE(exchange(server.path(), requestLine(QStringLiteral("id-1024"))), QByteArray("accepted\n"));
        QCOMPARE(server.launches.size(), 1025);
        QCOMPARE(exchange(server.path(), requestLine(QStringLiteral("id-0"))), QByteArray("accepted\n"));
        QCOMPARE(server.launches.size(), 1026);
    }

    void shuttingDownIsToldAndNotServed()
    {
        Server server;
        QVERIFY(server.start());
        QCoreApplication::instance()->setProperty(ShutdownProperty, true);
        QCOMPARE(exchange(server.path(), requestLine(QStringLiteral("late"))), QByteArray("shutting-down\n"));
        QCOMPARE(server.launches.size(), 0);
        LaunchRequest request;
        QVERIFY(!SingleInstance(server.folder.path()).sendToRunningInstance(ServerName, request));
    }

    // A client that never finishes its line is cut off after 2000 ms, unanswered.
    void silentClientIsAborted()
    {
        Server server;
        QVERIFY(server.start());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(exchange(server.path(), "activate", 6000), QByteArray());
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(server.launches.size(), 0);
    }

    // ---- start, lock and close ----

    void startListensAndCloseCleansUp()
    {
        Server server;
        QVERIFY(server.start());
        QVERIFY(server.instance.isListening());
        QVERIFY(server.instance.holdsLock());
        const QString lock = server.instance.lockFilePath(ServerName);
        QVERIFY(QFile::exists(lock));
        QCOMPARE(modeOf(server.path()) & 077, 0);
        server.instance.close();
        QVERIFY(!server.instance.isListening());
        QVERIFY(!QFile::exists(lock));
        QVERIFY(!QFile::exists(server.path()));
    }

    // At quit the instance stops taking launches at once but keeps the data
    // folder's lock until it lets go of everything.
    void stopListeningKeepsTheLock()
    {
        QTemporaryDir data;
        Server server(data.path());
        QVERIFY(server.start());
        server.instance.stopListening();
        QVERIFY(!server.instance.isListening());
        QVERIFY(!QFileInfo::exists(server.path()));
        InstanceLock other;
        other.setPath(server.instance.dataFolderLockPath());
        QCOMPARE(other.tryTake(), InstanceLock::Attempt::Busy);
        server.instance.close();
        QCOMPARE(other.tryTake(), InstanceLock::Attempt::Taken);
    }

    void heldLockWithoutServer_data()
    {
        QTest::addColumn<QString>("atLock"); // what is at the runtime folder's lock path
        QTest::addColumn<int>("result");
        QTest::newRow("held by a process that takes no launch") << "held" << int(SingleInstance::Refused);
        QTest::newRow("a folder that no lock can be taken on") << "folder" << int(SingleInstance::Failed);
    }

    // Someone holds the lock and no server answers: after 5000 ms of trying
    // the start gives up, told that the program runs already. A lock that
    // cannot be had at all fails the start.
    void heldLockWithoutServer()
    {
        QFETCH(QString, atLock);
        QFETCH(int, result);
        QTemporaryDir folder;
        SingleInstance instance(folder.path());
        const QString lockPath = instance.lockFilePath(ServerName);
        int fd = -1;
        if (atLock == QLatin1String("held")) {
            fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        } else {
            QVERIFY(QDir().mkpath(lockPath));
        }
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(instance.start(ServerName, LaunchRequest()), result);
        if (result == SingleInstance::Refused)
            QVERIFY(clock.elapsed() >= 5000);
        else
            QCOMPARE(describe(instance.obstacles()),
                     QStringList{describe({LockObstacle::Kind::NotOwnFile, lockPath, 0})});
        QVERIFY(!instance.isListening());
        QVERIFY(!instance.holdsLock());
        if (fd >= 0)
            ::close(fd);
        else
            QVERIFY(QDir().rmdir(lockPath));
        // Once the holder is gone, the next start becomes the instance.
        QCOMPARE(instance.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
    }

    void staleSocketIsTakenOver()
    {
        QTemporaryDir folder;
        SingleInstance instance(folder.path());
        QVERIFY(leaveStaleSocket(instance.socketPath(ServerName)));
        QCOMPARE(instance.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
        QVERIFY(instance.isListening());
        QCOMPARE(exchange(instance.socketPath(ServerName), "activate\n"), QByteArray("accepted\n"));
    }

    void withoutPrivateFolderStartsAlone()
    {
        SingleInstance instance{QString()};
        QCOMPARE(instance.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
        QVERIFY(!instance.isListening());
        QVERIFY(!instance.holdsLock());
    }

    // ---- the instance lock ----

    void instanceLock_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("attempt");
        QTest::newRow("no file") << "none" << int(InstanceLock::Attempt::Taken);
        QTest::newRow("own file open to others") << "open" << int(InstanceLock::Attempt::Taken);
        QTest::newRow("held by another open file") << "held" << int(InstanceLock::Attempt::Busy);
        QTest::newRow("a link") << "link" << int(InstanceLock::Attempt::Unavailable);
        QTest::newRow("a pipe") << "pipe" << int(InstanceLock::Attempt::Unavailable);
        QTest::newRow("a folder") << "folder" << int(InstanceLock::Attempt::Unavailable);
        QTest::newRow("file of another user") << "foreign" << int(InstanceLock::Attempt::Unavailable);
    }

    // What lies at the lock's path decides; a lock that is taken leaves the
    // file to this user alone, and goes with its file.
    void instanceLock()
    {
        QFETCH(QString, setup);
        QFETCH(int, attempt);
        const OtherUser other = nobody();
        if (setup == QLatin1String("foreign") && (::geteuid() != 0 || !other.found))
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Quarkulator.lock"));
        const QByteArray encoded = QFile::encodeName(path);
        int heldBy = -1;
        if (setup == QLatin1String("open") || setup == QLatin1String("held") || setup == QLatin1String("foreign")) {
            heldBy = ::open(encoded.constData(), O_RDWR | O_CREAT, 0600);
            QVERIFY(heldBy >= 0);
            QCOMPARE(::fchmod(heldBy, setup == QLatin1String("open") ? 0666 : 0600), 0);
            if (setup == QLatin1String("held"))
                QCOMPARE(::flock(heldBy, LOCK_EX | LOCK_NB), 0);
            if (setup == QLatin1String("foreign"))
                QCOMPARE(::fchown(heldBy, other.uid, other.gid), 0);
        } else if (setup == QLatin1String("link")) {
            QCOMPARE(::symlink(QFile::encodeName(folder.filePath(QStringLiteral("elsewhere"))).constData(),
                               encoded.constData()),
                     0);
        } else if (setup == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
        } else if (setup == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        }
        InstanceLock lock;
        lock.setPath(path);
        QCOMPARE(int(lock.tryTake()), attempt);
        QCOMPARE(lock.isHeld(), attempt == int(InstanceLock::Attempt::Taken));
        if (lock.isHeld()) {
            QCOMPARE(modeOf(path), 0600);
            lock.release();
            QVERIFY(!QFileInfo::exists(path));
        }
        if (heldBy >= 0)
            ::close(heldBy);
    }

    // The kernel lets go of a killed holder's lock: the next start takes it.
    void killedHolderNeverBlocks()
    {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("Quarkulator.lock")));
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0600);
            const char go = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
            if (::write(ready[1], &go, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char go = 0;
        QCOMPARE(::read(ready[0], &go, 1), ssize_t(1));
        ::close(ready[0]);
        QCOMPARE(go, char(1));
        InstanceLock lock;
        lock.setPath(QFile::decodeName(path));
        QCOMPARE(lock.tryTake(), InstanceLock::Attempt::Busy);
        QCOMPARE(::kill(child, SIGKILL), 0);
        QCOMPARE(::waitpid(child, nullptr, 0), child);
        QCOMPARE(lock.tryTake(), InstanceLock::Attempt::Taken);
    }

    void recordedAddress_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<QString>("address");
        QTest::newRow("abstract name") << QByteArray("@quarkulator-0-ab12\n") << 0600 << false
                                       << QStringLiteral("@quarkulator-0-ab12");
        QTest::newRow("socket path") << QByteArray("/run/user/0/q\n") << 0600 << false
                                     << QStringLiteral("/run/user/0/q");
        QTest::newRow("nothing recorded") << QByteArray() << 0600 << false << QString();
        QTest::newRow("no line end") << QByteArray("@quarkulator-0-ab12") << 0600 << false << QString();
        QTest::newRow("relative path") << QByteArray("run/q\n") << 0600 << false << QString();
        QTest::newRow("writable by others") << QByteArray("@quarkulator-0-ab12\n") << 0622 << false << QString();
        QTest::newRow("file of another user") << QByteArray("@quarkulator-0-ab12\n") << 0600 << true << QString();
    }

    // An address is believed only from this user's own file, whole.
    void recordedAddress()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(bool, foreign);
        const OtherUser other = nobody();
        if (foreign && (::geteuid() != 0 || !other.found))
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Quarkulator.lock"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        if (foreign)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), other.uid, other.gid), 0);
        InstanceLock lock;
        lock.setPath(path);
        QTEST(lock.recordedAddress(), "address");
    }

    // ---- the data folder ----

    void secondStartElsewhere_data()
    {
        QTest::addColumn<QString>("runtime"); // of the second start: "other", "none" or "same"
        QTest::newRow("another runtime folder") << "other";
        QTest::newRow("no runtime folder") << "none";
        QTest::newRow("the same runtime folder") << "same";
    }

    // A second start on the same data folder reaches the owner wherever its
    // own runtime folder is, and hands its launch over.
    void secondStartElsewhere()
    {
        QFETCH(QString, runtime);
        QTemporaryDir data, otherRuntime;
        Server owner(data.path());
        SingleInstance &first = owner.instance;
        QVERIFY(owner.start());
        QVERIFY(first.holdsDataFolderLock());
        QCOMPARE(first.channelAddress(), first.socketPath(ServerName));
        InstanceLock reader;
        reader.setPath(first.dataFolderLockPath());
        QCOMPARE(reader.recordedAddress(), first.channelAddress());

        const QString secondRuntime = runtime == QLatin1String("other") ? otherRuntime.path()
                                      : runtime == QLatin1String("same") ? owner.folder.path()
                                                                         : QString();
        QCOMPARE(startElsewhere(secondRuntime, data.path()), int(SingleInstance::Forwarded));
        QVERIFY(spinUntil([&] { return owner.launches.size() == 1; }, 5000));
        QVERIFY(first.holdsDataFolderLock());
        first.close();
        QVERIFY(!QFileInfo::exists(first.dataFolderLockPath()));
    }

    void unreachableOwnerRefuses_data()
    {
        QTest::addColumn<QByteArray>("recorded");
        QTest::newRow("nothing recorded") << QByteArray();
        QTest::newRow("nobody at the recorded socket") << QByteArray("@quarkulator-test-nobody-listens\n");
    }

    // Someone holds the data folder's lock and cannot be reached: after
    // 5000 ms of trying the start is refused, having written nothing.
    void unreachableOwnerRefuses()
    {
        QFETCH(QByteArray, recorded);
        QTemporaryDir data, runtime;
        const QString lockPath = data.filePath(dataFolderLockFileName());
        const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        QCOMPARE(::write(fd, recorded.constData(), size_t(recorded.size())), ssize_t(recorded.size()));
        const QMap<QString, QByteArray> before = folderContent(data.path());
        QElapsedTimer clock;
        clock.start();
        SingleInstance second(runtime.path(), data.path());
        QCOMPARE(second.start(ServerName, LaunchRequest()), int(SingleInstance::Refused));
        QVERIFY(clock.elapsed() >= 5000);
        QVERIFY(!second.holdsLock() && !second.isListening());
        QCOMPARE(folderContent(data.path()), before);
        QCOMPARE(folderContent(runtime.path()), (QMap<QString, QByteArray>()));
        ::close(fd);
    }

    // A data folder of another user takes no lock: the runtime folder's
    // lock guards, as it did before data folders were locked.
    void foreignDataFolderFallsBackToRuntimeLock()
    {
        const OtherUser other = nobody();
        if (::geteuid() != 0 || !other.found)
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir data;
        QCOMPARE(::chown(QFile::encodeName(data.path()).constData(), other.uid, other.gid), 0);
        Server owner(data.path());
        SingleInstance &first = owner.instance;
        QVERIFY(owner.start());
        QVERIFY(first.holdsLock());
        QVERIFY(!first.holdsDataFolderLock());
        QVERIFY(QFileInfo::exists(first.lockFilePath(ServerName)));
        QVERIFY(!QFileInfo::exists(first.dataFolderLockPath()));
    }

    void folderLock_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("attempt");
        QTest::newRow("free") << "free" << int(FolderLock::Attempt::Taken);
        QTest::newRow("held by a process of ours") << "held" << int(FolderLock::Attempt::Busy);
        QTest::newRow("held by a process of another user")
            << "held by another user" << int(FolderLock::Attempt::HeldByOther);
        QTest::newRow("held by another user's child, its locker gone")
            << "handed on by another user" << int(FolderLock::Attempt::HeldByOther);
        QTest::newRow("a folder of another user") << "foreign" << int(FolderLock::Attempt::Unavailable);
        QTest::newRow("a file") << "file" << int(FolderLock::Attempt::Unavailable);
        QTest::newRow("nothing there") << "missing" << int(FolderLock::Attempt::Unavailable);
    }

    // The lock on a folder itself (0755, as a data folder usually is, so
    // that any user may open it): only a holder shown to be of this user
    // keeps it, not one of another user, also where the process that took
    // the lock has ended and the table names no holder; a taken lock keeps
    // out every other taker until it goes.
    void folderLock()
    {
        QFETCH(QString, setup);
        QFETCH(int, attempt);
        const OtherUser other = nobody();
        if ((setup.contains(QLatin1String("another user")) || setup == QLatin1String("foreign")) && !canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir root;
        // The other user may pass through to the folder.
        QCOMPARE(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
        const QString path = root.filePath(QStringLiteral("Quarkulator"));
        const QByteArray encoded = QFile::encodeName(path);
        if (setup == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (setup != QLatin1String("missing")) {
            QCOMPARE(::mkdir(encoded.constData(), 0755), 0);
        }
        if (setup == QLatin1String("foreign"))
            QCOMPARE(::chown(encoded.constData(), other.uid, other.gid), 0);
        std::optional<FlockHolder> holder;
        std::optional<HandedOnFlock> handedOn;
        if (setup == QLatin1String("held"))
            holder.emplace(path);
        else if (setup == QLatin1String("held by another user"))
            holder.emplace(path, &other);
        else if (setup == QLatin1String("handed on by another user"))
            handedOn.emplace(path, other);
        QVERIFY(!holder || holder->holds());
        QVERIFY(!handedOn || handedOn->holds());

        FolderLock lock;
        lock.setPath(path);
        QCOMPARE(int(lock.tryTake()), attempt);
        QCOMPARE(lock.isHeld(), attempt == int(FolderLock::Attempt::Taken));
        if (lock.isHeld()) {
            FolderLock second;
            second.setPath(path);
            QCOMPARE(second.tryTake(), FolderLock::Attempt::Busy);
            lock.release();
            QCOMPARE(second.tryTake(), FolderLock::Attempt::Taken);
        }
        if (holder || handedOn) {
            if (holder)
                holder->letGo();
            if (handedOn)
                handedOn->letGo();
            QCOMPARE(lock.tryTake(), FolderLock::Attempt::Taken);
        }
    }

    void readOnlyDataFolder_data()
    {
        QTest::addColumn<bool>("leftover"); // a lock file that a killed instance left behind
        QTest::addColumn<QString>("runtime"); // the second start's: "same", "other"; "long" for both
        QTest::addColumn<bool>("writableAgain"); // the folder takes writes again before the second start
        QTest::addColumn<int>("result");
        QTest::newRow("no lock file, the same runtime folder")
            << false << "same" << false << int(SingleInstance::Forwarded);
        QTest::newRow("no lock file, another runtime folder")
            << false << "other" << false << int(SingleInstance::Refused);
        QTest::newRow("writable again, another runtime folder")
            << false << "other" << true << int(SingleInstance::Refused);
        QTest::newRow("a lock file left behind, the same runtime folder")
            << true << "same" << false << int(SingleInstance::Forwarded);
        QTest::newRow("no lock file, a runtime folder too long for a socket")
            << false << "long" << false << int(SingleInstance::Forwarded);
    }

    // A data folder that takes no writes at the start (no lock file can be
    // made in it) still has one running copy: a second start hands its
    // launch over where it can reach the first (the runtime folder's socket
    // or lock file), and is refused where it cannot, also once the folder
    // takes writes again; it writes nothing.
    void readOnlyDataFolder()
    {
        QFETCH(bool, leftover);
        QFETCH(QString, runtime);
        QFETCH(bool, writableAgain);
        QFETCH(int, result);
        QTemporaryDir root, firstRuntime, otherRuntime;
        const QString dataFolder = root.filePath(QStringLiteral("Quarkulator"));
        QVERIFY(QDir().mkpath(dataFolder));
        if (leftover) {
            QFile file(dataFolder + QLatin1Char('/') + dataFolderLockFileName());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("@quarkulator-test-long-gone\n");
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        }
        UnwritableFolder readOnly(dataFolder);
        if (!readOnly.isReadOnly())
            QSKIP(qPrintable(QStringLiteral("the data folder cannot be made read-only here (%1)")
                                 .arg(QLatin1String(UnwritableFolder::way()))));
        const QMap<QString, QByteArray> before = folderContent(dataFolder);
        const QString runtimeFolder = runtime == QLatin1String("long") ? longRuntimeFolderIn(root) : firstRuntime.path();

        SingleInstance first(runtimeFolder, dataFolder);
        QSignalSpy launches(&first, &SingleInstance::launchRequested);
        QCOMPARE(first.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
        QVERIFY(first.holdsDataFolderLock());
        QVERIFY(first.isListening());
        if (writableAgain)
            QVERIFY(readOnly.makeWritable());

        QCOMPARE(startElsewhere(runtime == QLatin1String("other") ? otherRuntime.path() : runtimeFolder, dataFolder),
                 result);
        if (result == SingleInstance::Forwarded)
            QVERIFY(spinUntil([&] { return launches.size() == 1; }, 5000));
        else
            QCOMPARE(launches.size(), 0);
        QVERIFY(first.holdsDataFolderLock());
        // Nothing came into the folder. A lock file left behind that still
        // takes writes (where only the folder's mode keeps writes out) may
        // name the new channel.
        QCOMPARE(folderContent(dataFolder).keys(), before.keys());
        if (!leftover)
            QCOMPARE(folderContent(dataFolder), before);
        QCOMPARE(folderContent(otherRuntime.path()), (QMap<QString, QByteArray>()));
    }

    void plantedLockFile_data()
    {
        QTest::addColumn<bool>("sameRuntime");
        QTest::addColumn<int>("result");
        QTest::newRow("the same runtime folder") << true << int(SingleInstance::Forwarded);
        QTest::newRow("another runtime folder") << false << int(SingleInstance::Refused);
    }

    // A data folder that others may write into (0777), where another user
    // put a Quarkulator.lock of their own: the folder's lock still keeps a
    // second copy out, and the planted file is neither trusted nor changed.
    void plantedLockFile()
    {
        QFETCH(bool, sameRuntime);
        QFETCH(int, result);
        const OtherUser other = nobody();
        if (!canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir data, runtime, otherRuntime;
        QCOMPARE(::chmod(QFile::encodeName(data.path()).constData(), 0777), 0);
        const PlantedFile planted(data.filePath(dataFolderLockFileName()), other, "@quarkulator-planted\n");
        QVERIFY(planted.isPlanted());

        SingleInstance first(runtime.path(), data.path());
        QSignalSpy launches(&first, &SingleInstance::launchRequested);
        QCOMPARE(first.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
        QVERIFY(first.holdsDataFolderLock());
        QCOMPARE(startElsewhere(sameRuntime ? runtime.path() : otherRuntime.path(), data.path()), result);
        if (result == SingleInstance::Forwarded)
            QVERIFY(spinUntil([&] { return launches.size() == 1; }, 5000));
        else
            QCOMPARE(launches.size(), 0);
        first.close();
        QVERIFY(planted.isUntouched());
    }

    // Another user who may open the data folder (0755) holds its lock: that
    // blocks no start. The lock file guards in its place, and once the
    // other user lets go a start that takes the folder still finds the
    // running copy through the file.
    void foreignFolderHolderBlocksNothing()
    {
        const OtherUser other = nobody();
        if (!canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir data, runtime, otherRuntime;
        QCOMPARE(::chmod(QFile::encodeName(data.path()).constData(), 0755), 0);
        FlockHolder foreign(data.path(), &other);
        QVERIFY(foreign.holds());
        SingleInstance first(runtime.path(), data.path());
        QSignalSpy launches(&first, &SingleInstance::launchRequested);
        QCOMPARE(first.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
        QVERIFY(first.holdsDataFolderLock());
        QCOMPARE(startElsewhere(otherRuntime.path(), data.path()), int(SingleInstance::Forwarded));
        foreign.letGo();
        QCOMPARE(startElsewhere(otherRuntime.path(), data.path()), int(SingleInstance::Forwarded));
        QVERIFY(spinUntil([&] { return launches.size() == 2; }, 5000));
    }

    // The locks hold no file of the data folder open for writing, so the
    // folder can be remounted read-only while the instance runs; a later
    // start still finds it.
    void remountReadOnlyWhileHeld()
    {
        if (::geteuid() != 0)
            QSKIP("needs root, to mount");
        QTemporaryDir root, runtime, otherRuntime;
        const QString dataFolder = root.filePath(QStringLiteral("Quarkulator"));
        ReadOnlyFolder mount(dataFolder, false);
        if (!mount.isMounted())
            QSKIP("a bind mount is not allowed here");
        SingleInstance first(runtime.path(), dataFolder);
        QSignalSpy launches(&first, &SingleInstance::launchRequested);
        QCOMPARE(first.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
        QVERIFY(first.holdsDataFolderLock());
        QVERIFY(mount.setReadOnly(true));
        QCOMPARE(startElsewhere(otherRuntime.path(), dataFolder), int(SingleInstance::Forwarded));
        QVERIFY(spinUntil([&] { return launches.size() == 1; }, 5000));
        first.close();
        QVERIFY(mount.setReadOnly(false));
    }

    void foreignMarksStopNoStart_data()
    {
        addForeignMarkRows();
        QTest::newRow("read-only mount, a lock handed on") << 0755 << true << false << true;
    }

    // Another user holds the data folder's own lock (one whose locker ended,
    // so that the lock table names a process that no longer exists, or a
    // live one), may have put a Quarkulator.lock of their own there first,
    // and the folder may take no writes: the first start still becomes the
    // instance at once, and a second one with another runtime folder hands
    // its launch over to it rather than run as a second copy. The planted
    // file is neither trusted nor changed.
    void foreignMarksStopNoStart()
    {
        const ForeignMarkRow row = ForeignMarkRow::fetch();
        const OtherUser other = nobody();
        if (!canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir runtime, otherRuntime, home;
        const MarkedDataFolder data(other, row);
        const QString &dataFolder = data.path;
        const ForeignMarks &marks = *data.marks;
        if (!marksInPlace(marks))
            return;
        const LockFolder lockFolder = privateLockFolderIn(QByteArray(), QFile::encodeName(home.path()));
        QVERIFY(!lockFolder.path.isEmpty());

        SingleInstance first(runtime.path(), dataFolder, lockFolder);
        QSignalSpy launches(&first, &SingleInstance::launchRequested);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(first.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
        QVERIFY2(clock.elapsed() < LaunchProtocol::LockWaitMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(startElsewhere(otherRuntime.path(), dataFolder, lockFolder), int(SingleInstance::Forwarded));
        QVERIFY(spinUntil([&] { return launches.size() == 1; }, 5000));
        QVERIFY(first.holdsDataFolderLock());
        first.close();
        QVERIFY(marks.plantedFileUntouched());
    }

    void unusableLockFolderWithForeignMarks_data()
    {
        addForeignMarkColumns();
        QTest::addColumn<int>("fault");
        for (const auto &[faultName, fault] : lockFolderFaults())
            for (const auto &[marksName, row] : foreignMarkRows())
                if (row.leaveNoDataFolderLock())
                    addForeignMarkRow(qPrintable(QStringLiteral("%1; %2").arg(QLatin1String(faultName),
                                                                                QLatin1String(marksName))),
                                      row)
                        << int(fault);
    }

    // Another user holds the lock of the data folder and put a lock file
    // of their own into it (or the folder takes no writes), and the private
    // lock folder cannot be used: no lock is left that only this user
    // holds. A start is refused at once, and so is a second one with
    // another runtime folder: never two copies. Each names what is in the
    // way: the other user's lock, the data folder's lock file, and the lock
    // folder or its file; nothing is written into the data folder. Once the
    // lock folder is mended, a start becomes the instance and a second one
    // hands its launch over.
    void unusableLockFolderWithForeignMarks()
    {
        const ForeignMarkRow row = ForeignMarkRow::fetch();
        QFETCH(int, fault);
        const OtherUser other = nobody();
        if (!canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir runtime, otherRuntime, home;
        const MarkedDataFolder data(other, row);
        const QString &dataFolder = data.path;
        const ForeignMarks &marks = *data.marks;
        if (!marksInPlace(marks))
            return;
        struct stat dataFolderInfo {};
        QCOMPARE(::stat(QFile::encodeName(dataFolder).constData(), &dataFolderInfo), 0);
        BrokenLockFolder broken(home.path(), LockFolderFault(fault), other, privateLockFileName(dataFolderInfo));
        if (!broken.isMade())
            QSKIP("the mount that makes this fault is not allowed here");
        const QMap<QString, QByteArray> before = folderContent(dataFolder);
        const QString lockFile = dataFolder + QLatin1Char('/') + dataFolderLockFileName();
        const QStringList expected{
            describe({LockObstacle::Kind::HeldByOther, dataFolder, 0}),
            describe(row.planted ? LockObstacle{LockObstacle::Kind::NotOwnFile, lockFile, 0}
                                 : LockObstacle{LockObstacle::Kind::SystemError, lockFile, EROFS}),
            describe(broken.obstacle())};

        const auto lockFolder = [&home] { return privateLockFolderIn(QByteArray(), QFile::encodeName(home.path())); };
        SingleInstance first(runtime.path(), dataFolder, lockFolder());
        QCOMPARE(first.start(ServerName, LaunchRequest()), int(SingleInstance::Failed));
        QCOMPARE(describe(first.obstacles()), expected);
        QVERIFY(!first.holdsLock() && !first.isListening());
        SingleInstance second(otherRuntime.path(), dataFolder, lockFolder());
        QCOMPARE(second.start(ServerName, LaunchRequest()), int(SingleInstance::Failed));
        QCOMPARE(describe(second.obstacles()), expected);
        QVERIFY(!second.holdsLock() && !second.isListening());
        QCOMPARE(folderContent(dataFolder), before);
        QVERIFY(marks.plantedFileUntouched());

        QVERIFY(broken.mend());
        SingleInstance mended(runtime.path(), dataFolder, lockFolder());
        QSignalSpy launches(&mended, &SingleInstance::launchRequested);
        QCOMPARE(mended.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
        QCOMPARE(startElsewhere(otherRuntime.path(), dataFolder, lockFolder()), int(SingleInstance::Forwarded));
        QVERIFY(spinUntil([&] { return launches.size() == 1; }, 5000));
        mended.close();
        QVERIFY(marks.plantedFileUntouched());
    }

    void privateLockFolder_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected"); // "state", "home" or "none"
        // What keeps it out where there is none, and where: the folder's
        // place ("entry"), the state folder ("state"), or the home's
        // ".local" ("local").
        QTest::addColumn<int>("obstacle");
        QTest::addColumn<QString>("obstacleAt");
        QTest::addColumn<int>("error");
        const int none = int(LockObstacle::Kind::None), notOwn = int(LockObstacle::Kind::NotOwnFolder),
                  refused = int(LockObstacle::Kind::SystemError);
        QTest::newRow("state folder given") << "state" << "state" << none << QString() << 0;
        QTest::newRow("no state folder: in the home") << "home" << "home" << none << QString() << 0;
        QTest::newRow("an entry of ours open to others") << "open" << "state" << none << QString() << 0;
        QTest::newRow("an entry that is a link") << "link" << "none" << notOwn << "entry" << 0;
        QTest::newRow("an entry of another user") << "foreign" << "none" << notOwn << "entry" << 0;
        QTest::newRow("a state folder anyone may write to") << "shared" << "none" << notOwn << "entry" << 0;
        QTest::newRow("a file at its place") << "file" << "none" << notOwn << "entry" << 0;
        QTest::newRow("a state folder that is a file") << "state file" << "none" << refused << "state" << ENOTDIR;
        QTest::newRow("a read-only home") << "read-only home" << "none" << refused << "local" << EROFS;
        QTest::newRow("no free inode for the folder") << "no inodes" << "none" << refused << "entry" << ENOSPC;
    }

    // The private lock folder is a folder of this user alone (0700), no
    // link, in a folder no other user may change; anything else at its
    // place gives none, and says what is in the way.
    void privateLockFolder()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QFETCH(int, obstacle);
        QFETCH(QString, obstacleAt);
        QFETCH(int, error);
        const OtherUser other = nobody();
        if (setup == QLatin1String("foreign") && !canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        const QString state = root.filePath(QStringLiteral("state"));
        const QString entry = state + QStringLiteral("/Quarkulator");
        QVERIFY(QDir().mkpath(home));
        if (setup != QLatin1String("state file"))
            QVERIFY(QDir().mkpath(state));
        const QByteArray e = QFile::encodeName(entry);
        std::optional<UnwritableFolder> readOnlyHome;
        std::optional<SmallDisk> disk;
        if (setup == QLatin1String("open")) {
            QCOMPARE(::mkdir(e.constData(), 0700), 0);
            QCOMPARE(::chmod(e.constData(), 0777), 0);
        } else if (setup == QLatin1String("link")) {
            const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
            QVERIFY(QDir().mkpath(elsewhere));
            QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), e.constData()), 0);
        } else if (setup == QLatin1String("foreign")) {
            QCOMPARE(::mkdir(e.constData(), 0700), 0);
            QCOMPARE(::chown(e.constData(), other.uid, other.gid), 0);
        } else if (setup == QLatin1String("shared")) {
            QCOMPARE(::chmod(QFile::encodeName(state).constData(), 0777), 0);
        } else if (setup == QLatin1String("file") || setup == QLatin1String("state file")) {
            QFile file(setup == QLatin1String("file") ? entry : state);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (setup == QLatin1String("read-only home")) {
            readOnlyHome.emplace(home);
            if (!readOnlyHome->isReadOnly())
                QSKIP(qPrintable(QStringLiteral("the home cannot be made read-only here (%1)")
                                     .arg(QLatin1String(UnwritableFolder::way()))));
        } else if (setup == QLatin1String("no inodes")) {
            disk.emplace(state, 64, 16);
            if (!disk->isMounted())
                QSKIP("a small tmpfs could not be mounted (this needs root)");
            QVERIFY(disk->fillInodes());
        }
        const bool inHome = setup == QLatin1String("home") || setup == QLatin1String("read-only home");
        const QByteArray stateValue = inHome ? QByteArray() : QFile::encodeName(state);
        const LockFolder got = privateLockFolderIn(stateValue, QFile::encodeName(home));
        if (expected == QLatin1String("none")) {
            QCOMPARE(got.path, QString());
            const QString at = obstacleAt == QLatin1String("entry")   ? QFileInfo(state).canonicalFilePath()
                                                                            + QStringLiteral("/Quarkulator")
                               : obstacleAt == QLatin1String("state") ? state
                                                                      : home + QStringLiteral("/.local");
            QCOMPARE(got.obstacle, (LockObstacle{LockObstacle::Kind(obstacle), at, error}));
            return;
        }
        const QString place =
            expected == QLatin1String("state") ? entry : home + QStringLiteral("/.local/state/Quarkulator");
        QCOMPARE(got.path, QFileInfo(place).canonicalFilePath());
        QCOMPARE(got.obstacle, LockObstacle());
        QCOMPARE(modeOf(place), 0700);
    }

    // ---- a channel where the runtime folder cannot hold one ----

    void longRuntimeFolder_data()
    {
        QTest::addColumn<bool>("withDataFolder");
        QTest::newRow("data folder's lock") << true;
        QTest::newRow("runtime folder's lock") << false;
    }

    // A socket path too long for an address: the instance listens on an
    // abstract socket, records it in its lock, and a second start with the
    // same runtime folder reaches it there.
    void longRuntimeFolder()
    {
        QFETCH(bool, withDataFolder);
        QTemporaryDir root, data;
        const QString runtime = longRuntimeFolderIn(root);
        const QString dataFolder = withDataFolder ? data.path() : QString();
        SingleInstance first(runtime, dataFolder);
        QSignalSpy launches(&first, &SingleInstance::launchRequested);
        QVERIFY(!fitsLocalSocketAddress(first.socketPath(ServerName)));
        QCOMPARE(first.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
        QVERIFY(first.isListening());
        QVERIFY2(first.channelAddress().startsWith(QLatin1Char('@')), qPrintable(first.channelAddress()));
        InstanceLock reader;
        reader.setPath(withDataFolder ? first.dataFolderLockPath() : first.lockFilePath(ServerName));
        QCOMPARE(reader.recordedAddress(), first.channelAddress());
        QCOMPARE(exchange(first.channelAddress(), "activate\n"), QByteArray("accepted\n"));
        QCOMPARE(startElsewhere(runtime, dataFolder), int(SingleInstance::Forwarded));
        QVERIFY(spinUntil([&] { return launches.size() == 2; }, 5000));
    }

    // ---- the private runtime folder ----

    void runtimeFolder_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected"); // "xdg", "temp" or "none"
        QTest::newRow("runtime dir ours 0700") << "xdg-0700" << "xdg";
        QTest::newRow("runtime dir 0755") << "xdg-0755" << "temp";
        QTest::newRow("runtime dir unset") << "xdg-unset" << "temp";
        QTest::newRow("runtime dir relative") << "xdg-relative" << "temp";
        QTest::newRow("temp entry ours and open") << "temp-0777" << "temp";
        QTest::newRow("temp entry a link") << "temp-link" << "none";
        QTest::newRow("temp entry a file") << "temp-file" << "none";
        QTest::newRow("runtime dir of another user") << "xdg-foreign" << "temp";
        QTest::newRow("temp entry of another user") << "temp-foreign" << "none";
    }

    void runtimeFolder()
    {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QString xdg = root.filePath(QStringLiteral("xdg"));
        const QString temp = root.filePath(QStringLiteral("tmp"));
        const QString entry = temp + QLatin1Char('/') + temporaryRuntimeFolderName();
        QVERIFY(QDir().mkpath(xdg) && QDir().mkpath(temp));
        QByteArray xdgValue = QFile::encodeName(xdg);
        const OtherUser other = nobody();
        const bool needsOther = setup.endsWith(QLatin1String("foreign"));
        if (needsOther && (::geteuid() != 0 || !other.found))
            QSKIP("needs root and a user \"nobody\"");
        ::chmod(QFile::encodeName(xdg).constData(), 0700);
        if (setup == QLatin1String("xdg-0755")) {
            ::chmod(QFile::encodeName(xdg).constData(), 0755);
        } else if (setup == QLatin1String("xdg-unset")) {
            xdgValue.clear();
        } else if (setup == QLatin1String("xdg-relative")) {
            xdgValue = "relative/run";
        } else if (setup == QLatin1String("xdg-foreign")) {
            QCOMPARE(::chown(QFile::encodeName(xdg).constData(), other.uid, other.gid), 0);
        } else if (setup.startsWith(QLatin1String("temp"))) {
            xdgValue.clear();
            const QByteArray e = QFile::encodeName(entry);
            if (setup == QLatin1String("temp-0777")) {
                QCOMPARE(::mkdir(e.constData(), 0700), 0);
                QCOMPARE(::chmod(e.constData(), 0777), 0);
            } else if (setup == QLatin1String("temp-link")) {
                QCOMPARE(::symlink(QFile::encodeName(xdg).constData(), e.constData()), 0);
            } else if (setup == QLatin1String("temp-file")) {
                QFile f(entry);
                QVERIFY(f.open(QIODevice::WriteOnly));
            } else if (setup == QLatin1String("temp-foreign")) {
                QCOMPARE(::mkdir(e.constData(), 0700), 0);
                QCOMPARE(::chown(e.constData(), other.uid, other.gid), 0);
            }
        }
        const QString got = privateRuntimeFolderIn(xdgValue, temp);
        if (expected == QLatin1String("xdg")) {
            QCOMPARE(got, xdg);
        } else if (expected == QLatin1String("temp")) {
            QCOMPARE(got, entry);
            QCOMPARE(modeOf(entry), 0700);
        } else {
            QCOMPARE(got, QString());
        }
    }

    // ---- the peer check (another user) ----

    // A client of another user reaches the socket (the test opens it up) but
    // gets no reply and causes no launch.
    void foreignClientGetsNoReply()
    {
        const OtherUser other = nobody();
        if (::geteuid() != 0 || !other.found)
            QSKIP("needs root and a user \"nobody\"");
        Server server;
        QCOMPARE(::chmod(QFile::encodeName(server.folder.path()).constData(), 0755), 0);
        QVERIFY(server.start());
        const QByteArray path = QFile::encodeName(server.path());
        QCOMPARE(::chmod(path.constData(), 0777), 0);

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Exit codes: 0 closed without a byte, 1 got bytes, 2 no answer
            // at all, 3 could not connect, 4 could not change user.
            if (!becomeUser(other))
                ::_exit(4);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
            if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                ::_exit(3);
            const char line[] = "activate\n";
            if (::write(fd, line, sizeof line - 1) < 0) {
                // The server may have dropped us already.
            }
            pollfd waiting{fd, POLLIN, 0};
            if (::poll(&waiting, 1, 3000) <= 0)
                ::_exit(2);
            char buffer[64];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            ::_exit(got > 0 ? 1 : 0);
        }
        QCOMPARE(waitForChild(child), 0);
        QCOMPARE(server.launches.size(), 0);
        // Our own user is still served.
        QCOMPARE(exchange(server.path(), "activate\n"), QByteArray("accepted\n"));
    }

    // Processes of another user connect to the instance's abstract socket
    // and close again in a loop: a launch of ours is still handed over, no
    // foreign connection causes one, and our clients are served after it.
    void floodOfForeignConnections()
    {
        const OtherUser other = nobody();
        if (!canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir root, data;
        const QString runtime = longRuntimeFolderIn(root);
        SingleInstance first(runtime, data.path());
        QSignalSpy launches(&first, &SingleInstance::launchRequested);
        QCOMPARE(first.start(ServerName, LaunchRequest()), int(SingleInstance::BecamePrimary));
        const QString address = first.channelAddress();
        QVERIFY2(address.startsWith(QLatin1Char('@')), qPrintable(address));

        ForeignConnectionFlood flood(other, address.mid(1).toUtf8(), 4);
        QVERIFY(flood.isRunning());
        QCOMPARE(startElsewhere(runtime, data.path()), int(SingleInstance::Forwarded));
        QVERIFY(spinUntil([&] { return launches.size() == 1; }, 5000));
        const qint64 connections = flood.stop();
        QVERIFY2(connections > 0, qPrintable(QString::number(connections)));
        QCOMPARE(launches.size(), 1);
        QCOMPARE(exchange(address, "activate\n"), QByteArray("accepted\n"));
        QCOMPARE(launches.size(), 2);
    }

    // A server of another user at our socket's place is not trusted: it gets
    // no request (nor the token), and the start becomes the instance itself.
    void foreignServerIsNoInstance()
    {
        const OtherUser other = nobody();
        if (::geteuid() != 0 || !other.found)
            QSKIP("needs root and a user \"nobody\"");
        QTemporaryDir folder;
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
        SingleInstance instance(folder.path());
        const QByteArray path = QFile::encodeName(instance.socketPath(ServerName));
        int ready[2];
        QCOMPARE(::pipe(ready), 0);

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Exit codes: 0 a connection came and carried nothing, 1 it
            // carried bytes, 2 no connection, 3 could not listen, 4 could
            // not change user.
            ::close(ready[0]);
            if (!becomeUser(other))
                ::_exit(4);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
            if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0)
                ::_exit(3);
            const char go = 1;
            if (::write(ready[1], &go, 1) != 1)
                ::_exit(3);
            pollfd incoming{fd, POLLIN, 0};
            if (::poll(&incoming, 1, 5000) <= 0)
                ::_exit(2);
            const int client = ::accept(fd, nullptr, nullptr);
            pollfd data{client, POLLIN, 0};
            char buffer[256];
            if (::poll(&data, 1, 1500) > 0 && ::read(client, buffer, sizeof buffer) > 0)
                ::_exit(1);
            ::_exit(0);
        }
        ::close(ready[1]);
        pollfd waiting{ready[0], POLLIN, 0};
        QVERIFY(::poll(&waiting, 1, 5000) == 1);
        char go = 0;
        QCOMPARE(::read(ready[0], &go, 1), ssize_t(1));
        ::close(ready[0]);

        LaunchRequest request;
        request.token = "secret-token";
        QCOMPARE(instance.start(ServerName, request), int(SingleInstance::BecamePrimary));
        QCOMPARE(waitForChild(child), 0);
        QVERIFY(instance.isListening());
        QCOMPARE(exchange(instance.socketPath(ServerName), "activate\n"), QByteArray("accepted\n"));
    }
};

QUARK_TEST_GUILESS_MAIN(SingleInstanceTest)

#include "tst_singleinstance.moc"
