// Starts of the calculator binary as a user makes them, each in a home of
// its own (processtestsupport.h), offscreen: a second start hands its launch
// to the running instance and exits 0, which then activates its window,
// opens a new window or a new tab as the settings say; two simultaneous
// starts give one running instance; Ctrl-C, logout and the desktop's
// terminate exit 0 and write no unchanged session; one data folder has one
// running copy: a start with another runtime folder (or none) hands its
// launch over, one that cannot reach the owner is refused and writes
// nothing, and a killed owner does not block; so it is with a data folder
// that takes no writes at the start and with one where another user put a
// lock file of their own; what another user holds or plants in the data
// folder (its lock, handed on by a process that ended, a lock file of
// their own, also on a folder that takes no writes) stops no start and
// gives no second copy; a folder another user made in the temporary
// folder, and runtime or temporary folders too long for a socket address,
// still give a running instance that takes later launches, also while
// processes of another user flood its channel with connections. The
// warning of a refused start says in its title and its text that the start
// cannot go on.
#include "disktestsupport.h"
#include "foreignmarkstestsupport.h"
#include "layouttestsupport.h"
#include "lockfoldertestsupport.h"
#include "otherusertestsupport.h"
#include "processtestsupport.h"
#include "singleinstance.h"
#include "startup.h"
#include "testhelper.h"
#include <QCoreApplication>
#include <QDirIterator>
#include <QLocalSocket>
#include <QMessageBox>

#include <optional>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

Q_DECLARE_METATYPE(LockObstacle)

namespace {

const QString Binary = QStringLiteral(QUARKULATOR_BINARY);

// The running instance answers at address (a socket path, or "@" and an
// abstract name): an invalid line is told so, which changes nothing in the
// instance.
bool answersAt(const QString &address)
{
    if (address.isEmpty())
        return false;
    QLocalSocket socket;
    if (address.startsWith(QLatin1Char('@'))) {
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        socket.connectToServer(address.mid(1));
    } else {
        socket.connectToServer(address);
    }
    if (!socket.waitForConnected(500))
        return false;
    socket.write("probe\n");
    socket.waitForBytesWritten(500);
    QByteArray reply;
    QDeadlineTimer deadline(2000);
    while (!reply.contains('\n') && !deadline.hasExpired() && socket.waitForReadyRead(int(deadline.remainingTime())))
        reply += socket.readAll();
    return reply == "invalid\n";
}

// The same at the address the instance recorded in its data folder's lock.
bool answersOnItsSocket(const CalculatorProcessHome &home) { return answersAt(home.recordedAddress()); }

bool waitUntilServing(const CalculatorProcessHome &home)
{
    return QTest::qWaitFor([&home] { return answersOnItsSocket(home); }, 60000);
}

// Runs a later start to its end; its exit code, or -1.
int laterStart(const CalculatorProcessHome &home, const QProcessEnvironment &env)
{
    return home.runToEnd(Binary, env);
}

int laterStart(const CalculatorProcessHome &home) { return laterStart(home, home.environment()); }

// What a refused start says, on standard error as in its warning: it
// cannot contact the running copy, and, where the data folder is in use, names it.
const QString CannotStartText = QStringLiteral(
    "Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.");
const QString DataFolderInUseText = QStringLiteral("Quarkulator is already running with the data folder %1.");
// What a start says that finds no lock only its user can hold: a second
// copy could not be kept out, each thing in the way, and what to do.
const QString NoSecondCopyText =
    QStringLiteral("Quarkulator cannot make sure that no second copy of it uses the data folder %1.");
const QString MendText =
    QStringLiteral("Remove or mend what is in the way of one of these locks, then start Quarkulator again.");

// Runs a later start to its end; true when it was refused, saying message
// on standard error: exit code 1.
bool refusedSaying(const QProcessEnvironment &env, const QString &message)
{
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(Binary, {});
    if (!second.waitForFinished(ProcessEndWaitMs)) {
        second.kill();
        second.waitForFinished(ProcessEndWaitMs);
        qWarning("the later start did not end");
        return false;
    }
    const QByteArray said = second.readAllStandardError();
    if (second.exitStatus() == QProcess::NormalExit && second.exitCode() == 1
        && QString::fromLocal8Bit(said).contains(message))
        return true;
    qWarning("the later start was not refused so: status %d, code %d, said: %s", int(second.exitStatus()),
             second.exitCode(), said.constData());
    return false;
}

// The same, refused as a second copy of a running one: the message that
// names the data folder.
bool refusedAsRunning(const CalculatorProcessHome &home, const QProcessEnvironment &env)
{
    return refusedSaying(env, CannotStartText + QLatin1Char('\n') + DataFolderInUseText.arg(home.appData));
}

// The line of a refusal that finds no lock of its own about what is in the way.
QString obstacleLine(const LockObstacle &obstacle)
{
    switch (obstacle.kind) {
    case LockObstacle::Kind::HeldByOther:
        return QStringLiteral("Another user holds the lock of the data folder.");
    case LockObstacle::Kind::NotOwnFile:
        return obstacle.path + QStringLiteral(" cannot be used: it is not a file of yours alone.");
    case LockObstacle::Kind::NotOwnFolder:
        return obstacle.path + QStringLiteral(" cannot be used: it is not a folder of yours alone.");
    case LockObstacle::Kind::SystemError:
        return obstacle.path + QStringLiteral(" cannot be used: %1.")
                                   .arg(obstacle.error == EROFS    ? QStringLiteral("read-only file system")
                                        : obstacle.error == ENOSPC ? QStringLiteral("no space left on device")
                                                                   : QString::number(obstacle.error));
    case LockObstacle::Kind::None:
        break;
    }
    return QString();
}

// The environment of a later start with a runtime folder of its own.
QProcessEnvironment withRuntimeFolder(const CalculatorProcessHome &home, const QString &runtime)
{
    QProcessEnvironment env = home.environment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

// Every entry below folder with the time of its last change and its
// content: whatever a process writes there shows.
QMap<QString, QByteArray> folderContent(const QString &folder)
{
    QMap<QString, QByteArray> content;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QByteArray entry = QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ':';
        QFile file(info.filePath());
        if (info.isFile() && file.open(QIODevice::ReadOnly))
            entry += file.readAll();
        content.insert(info.filePath(), entry);
    }
    return content;
}

// Another user may pass through the home to the data folder (mode 0755 on
// the folders above it); true when done.
bool letOthersPassToTheDataFolder(const CalculatorProcessHome &home)
{
    for (const QString &folder : {home.home.path(), home.data})
        if (::chmod(QFile::encodeName(folder).constData(), 0755) != 0)
            return false;
    return true;
}

// A folder of this user alone (0700) whose path is at least length characters long.
QString longPrivateFolder(const CalculatorProcessHome &home, int length)
{
    const QString base = home.home.filePath(QStringLiteral("long-"));
    const QString path = base + QString(qMax(1, int(length - base.size())), QLatin1Char('x'));
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), 0700);
    return path;
}

// Makes the running instance (set to open a tab per launch) record its
// layout: a later start is served only once the first window's restore is
// done, and the new tab then enters the layout document. True once the
// first window shows tabs.
bool waitUntilRestored(const CalculatorProcessHome &home, int tabs)
{
    if (laterStart(home) != 0)
        return false;
    return QTest::qWaitFor(
        [&] {
            const QList<QStringList> windows = home.layoutWindows();
            return !windows.isEmpty() && windows.first().size() == tabs;
        },
        30000);
}

// A session file with two calculations and a layout that shows it.
void seedSession(const CalculatorProcessHome &home, const QString &name)
{
    const QJsonArray history{
        QJsonObject{{QStringLiteral("xpr"), QStringLiteral("1+2")}},
        QJsonObject{{QStringLiteral("xpr"), QStringLiteral("6*7")}}};
    const QJsonObject session{
        {QStringLiteral("$schema"), QStringLiteral("https://json-schema.org/draft/2020-12/schema")},
        {QStringLiteral("$id"), QStringLiteral("https://quarkulator.org/schemas/session-v1.schema.json")},
        {QStringLiteral("session"), name},
        {QStringLiteral("history"), history}};
    QFile file(home.sessionsFolder() + QLatin1Char('/') + name + QStringLiteral(".json"));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(session).toJson(QJsonDocument::Compact));
    const QJsonObject layout = oneSessionLayout(name, name + QStringLiteral(".json"));
    QSettings ini(home.iniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Quarkulator/Layout/SessionLayoutJson"),
                 QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Compact)));
}

int historySize(const CalculatorProcessHome &home, const QString &name)
{
    QFile file(home.sessionsFolder() + QLatin1Char('/') + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("history")).toArray().size();
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void refusalBox_data()
    {
        QTest::addColumn<int>("why");
        QTest::addColumn<QList<LockObstacle>>("obstacles");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informativeText");
        const QString folder = QStringLiteral("/home/ada/data");
        const QString lockFile = folder + QStringLiteral("/Quarkulator.lock");
        const QString lockFolder = QStringLiteral("/home/ada/.local/state/Quarkulator");
        const LockObstacle foreignHolder{LockObstacle::Kind::HeldByOther, folder, 0};
        const LockObstacle plantedLockFile{LockObstacle::Kind::NotOwnFile, lockFile, 0};
        const QString held = QStringLiteral("Another user holds the lock of the data folder.\n");
        const QString planted = lockFile + QStringLiteral(" cannot be used: it is not a file of yours alone.\n");
        const QString noCopy = NoSecondCopyText.arg(folder);
        QTest::newRow("the data folder in use") << int(StartRefusal::DataFolderInUse) << QList<LockObstacle>()
                                                << CannotStartText << DataFolderInUseText.arg(folder);
        QTest::newRow("a file at the lock folder's place")
            << int(StartRefusal::NoOwnLock)
            << QList<LockObstacle>{foreignHolder, plantedLockFile, {LockObstacle::Kind::NotOwnFolder, lockFolder, 0}}
            << noCopy
            << held + planted + lockFolder + QStringLiteral(" cannot be used: it is not a folder of yours alone.\n")
                   + MendText;
        QTest::newRow("a read-only home")
            << int(StartRefusal::NoOwnLock)
            << QList<LockObstacle>{foreignHolder, plantedLockFile, {LockObstacle::Kind::SystemError, lockFolder, EROFS}}
            << noCopy
            << held + planted + lockFolder + QStringLiteral(" cannot be used: read-only file system.\n") + MendText;
        QTest::newRow("no free inode for the lock file, a data folder that takes no writes")
            << int(StartRefusal::NoOwnLock)
            << QList<LockObstacle>{foreignHolder,
                                   {LockObstacle::Kind::SystemError, lockFile, EROFS},
                                   {LockObstacle::Kind::SystemError, lockFolder + QStringLiteral("/data-folder-fe00-7.lock"),
                                    ENOSPC}}
            << noCopy
            << held + lockFile + QStringLiteral(" cannot be used: read-only file system.\n") + lockFolder
                   + QStringLiteral("/data-folder-fe00-7.lock cannot be used: no space left on device.\n") + MendText;
        QTest::newRow("no data folder of ours, the runtime folder's lock file in the way")
            << int(StartRefusal::NoOwnLock)
            << QList<LockObstacle>{{LockObstacle::Kind::NotOwnFile, QStringLiteral("/run/user/7/quarkulator-instance-a.lock"), 0}}
            << noCopy
            << QStringLiteral("/run/user/7/quarkulator-instance-a.lock cannot be used: it is not a file of yours alone.\n")
                   + MendText;
    }

    // The warning of a refused start: its title says that the start cannot
    // go on, its text why. Where a running copy holds the data folder it
    // names the folder and says to wait; where no lock keeps a second copy
    // out it names each file or folder in the way and says what to do.
    void refusalBox()
    {
        QFETCH(int, why);
        QFETCH(QList<LockObstacle>, obstacles);
        const auto box = newRefusalBox(StartRefusal(why), QStringLiteral("/home/ada/data"), obstacles);
        QCOMPARE(box->windowTitle(), QStringLiteral("Cannot Start Quarkulator"));
        QTEST(box->text(), "text");
        QTEST(box->informativeText(), "informativeText");
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void laterStarts_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("starts");
        QTest::addColumn<QList<QStringList>>("windows");
        const QString u1 = QStringLiteral("Untitled-1"), u2 = QStringLiteral("Untitled-2"),
                      u3 = QStringLiteral("Untitled-3");
        QTest::newRow("activate") << 0 << 1 << QList<QStringList>{{u1}};
        QTest::newRow("new window") << 1 << 1 << QList<QStringList>{{u1}, {u2}};
        QTest::newRow("new window, twice") << 1 << 2 << QList<QStringList>{{u1}, {u2}, {u3}};
        QTest::newRow("new tab") << 2 << 1 << QList<QStringList>{{u1, u2}};
    }

    // Each later start exits 0 at once; the running instance does what the
    // setting says, and its layout at the end shows it.
    void laterStarts()
    {
        QFETCH(int, action);
        QFETCH(int, starts);
        CalculatorProcessHome home(action);
        QProcess first;
        QVERIFY(home.start(first, Binary));
        QVERIFY(waitUntilServing(home));
        for (int i = 0; i < starts; ++i)
            QCOMPARE(laterStart(home), 0);
        QCOMPARE(first.state(), QProcess::Running);
        QFETCH(QList<QStringList>, windows);
        // A new window or tab enters the layout document as it opens;
        // activating records nothing, and the end finds one window.
        if (action != 0)
            QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows() == windows; }, 30000));
        QVERIFY(endWithSignal(first, SIGTERM));
        QVERIFY(home.layoutWindows().size() <= windows.size());
        if (action != 0)
            QCOMPARE(home.layoutWindows(), windows);
        // The channel and the data folder's lock are gone with the instance.
        QCOMPARE(home.socketPath(), QString());
        QVERIFY(!QFileInfo::exists(home.lockPath()));
        QCOMPARE(QDir(home.runtime).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System), QStringList());
    }

    // Two starts at the same moment: one becomes the instance, the other
    // hands its launch over and exits 0.
    void twoSimultaneousStarts()
    {
        CalculatorProcessHome home(1);
        QProcess a, b;
        QVERIFY(home.start(a, Binary));
        QVERIFY(home.start(b, Binary));
        QVERIFY(QTest::qWaitFor([&] { return a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning; },
                                ProcessEndWaitMs));
        QProcess &ended = a.state() == QProcess::NotRunning ? a : b;
        QProcess &running = &ended == &a ? b : a;
        QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.exitCode(), 0);
        QVERIFY(waitUntilServing(home));
        QCOMPARE(running.state(), QProcess::Running);
        // The forwarded launch opened the second window.
        QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows().size() == 2; }, 30000));
        QVERIFY(endWithSignal(running, SIGTERM));
        QCOMPARE(home.layoutWindows().size(), 2);
    }

    void signalsSaveOnce_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("Ctrl-C") << int(SIGINT);
        QTest::newRow("logout") << int(SIGHUP);
        QTest::newRow("terminate") << int(SIGTERM);
    }

    // The restored session, which nothing changed, is not written again on
    // the way out: its file stays as it was, with its calculations; the
    // layout is written with both tabs.
    void signalsSaveOnce()
    {
        QFETCH(int, signalNumber);
        CalculatorProcessHome home(2);
        seedSession(home, QStringLiteral("Seeded"));
        const QString seededPath = home.sessionsFolder() + QStringLiteral("/Seeded.json");
        QFile seeded(seededPath);
        QVERIFY(seeded.open(QIODevice::ReadOnly));
        const QByteArray seededBytes = seeded.readAll();
        seeded.close();
        QProcess calculator;
        QVERIFY(home.start(calculator, Binary));
        QVERIFY(waitUntilServing(home));
        QVERIFY(waitUntilRestored(home, 2));
        FolderWrites writes(home.sessionsFolder());
        QVERIFY(writes.isValid());
        QVERIFY(endWithSignal(calculator, signalNumber));
        QCOMPARE(writes.count(QStringLiteral("Seeded.json")), 0);
        QVERIFY(seeded.open(QIODevice::ReadOnly));
        QCOMPARE(seeded.readAll(), seededBytes);
        QCOMPARE(historySize(home, QStringLiteral("Seeded")), 2);
        QCOMPARE(home.layoutWindows(),
                 QList<QStringList>{(QStringList{QStringLiteral("Seeded"), QStringLiteral("Untitled-1")})});
    }

    void secondStartElsewhere_data()
    {
        QTest::addColumn<bool>("withRuntimeFolder");
        QTest::newRow("another runtime folder") << true;
        QTest::newRow("no runtime folder") << false;
    }

    // One home, two runtime folders (or none for the second start): the
    // second start finds the first through the data folder, hands its
    // launch over and exits 0; the first opens the tab.
    void secondStartElsewhere()
    {
        QFETCH(bool, withRuntimeFolder);
        CalculatorProcessHome home(2);
        QProcess first;
        QVERIFY(home.start(first, Binary));
        QVERIFY(waitUntilServing(home));
        QTemporaryDir otherRuntime, otherTemp;
        QProcessEnvironment env = home.environment();
        if (withRuntimeFolder) {
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
        } else {
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            env.insert(QStringLiteral("TMPDIR"), otherTemp.path());
        }
        QCOMPARE(laterStart(home, env), 0);
        QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows().value(0).size() == 2; }, 30000));
        QVERIFY(endWithSignal(first, SIGTERM));
        QCOMPARE(home.layoutWindows().value(0).size(), 2);
        // The second start made no channel of its own.
        QCOMPARE(QDir(otherRuntime.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                 QStringList());
    }

    // The owner of the data folder cannot answer (it is stopped): a start
    // with another runtime folder is refused with the message and exit code
    // 1, and the first's files are as they were.
    void unreachableOwnerRefusesStart()
    {
        CalculatorProcessHome home;
        QProcess first;
        QVERIFY(home.start(first, Binary));
        QVERIFY(waitUntilServing(home));
        QCOMPARE(::kill(pid_t(first.processId()), SIGSTOP), 0);
        const QMap<QString, QByteArray> before = folderContent(home.appData);
        QTemporaryDir otherRuntime;
        const bool refused = refusedAsRunning(home, withRuntimeFolder(home, otherRuntime.path()));
        QCOMPARE(::kill(pid_t(first.processId()), SIGCONT), 0);
        QVERIFY(refused);
        QCOMPARE(folderContent(home.appData), before);
        QVERIFY(endWithSignal(first, SIGTERM));
    }

    // A killed owner leaves its lock file, but not its lock: the next start
    // becomes the instance and takes later launches.
    void killedOwnerDoesNotBlock()
    {
        CalculatorProcessHome home(2);
        QProcess first;
        QVERIFY(home.start(first, Binary));
        QVERIFY(waitUntilServing(home));
        first.kill();
        QVERIFY(first.waitForFinished(ProcessEndWaitMs));
        QVERIFY(QFileInfo::exists(home.lockPath()));
        QProcess next;
        QVERIFY(home.start(next, Binary));
        QVERIFY(waitUntilServing(home));
        QCOMPARE(laterStart(home), 0);
        QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows().value(0).size() == 2; }, 30000));
        QVERIFY(endWithSignal(next, SIGTERM));
    }

    // A data folder that takes no writes at the start, so that no lock file
    // can be made in it: the calculator runs; a start with the same runtime
    // folder hands its launch over, and so does one with another runtime
    // folder (the address is in the private lock folder), also once the
    // folder takes writes again.
    void readOnlyDataFolder()
    {
        CalculatorProcessHome home;
        UnwritableFolder readOnly(home.appData);
        if (!readOnly.isReadOnly())
            QSKIP(qPrintable(QStringLiteral("the data folder cannot be made read-only here (%1)")
                                 .arg(QLatin1String(UnwritableFolder::way()))));
        QProcess first;
        QVERIFY(home.start(first, Binary));
        QVERIFY(QTest::qWaitFor([&] { return answersAt(home.socketPath()); }, 60000));
        QCOMPARE(laterStart(home), 0);
        QTemporaryDir otherRuntime;
        QCOMPARE(laterStart(home, withRuntimeFolder(home, otherRuntime.path())), 0);
        QVERIFY(readOnly.makeWritable());
        QCOMPARE(laterStart(home, withRuntimeFolder(home, otherRuntime.path())), 0);
        QCOMPARE(first.state(), QProcess::Running);
        // The way out is not what this is about: files may have been left unwritten.
        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(waitForSignalledEnd(first));
    }

    // A data folder others may write into (0777), where another user put a
    // Quarkulator.lock of their own: the calculator runs, and a start with
    // the same runtime folder or another one opens its tab there; the
    // planted file is left as it was.
    void plantedLockFile()
    {
        const OtherUser other = nobody();
        if (!canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        CalculatorProcessHome home(2);
        QCOMPARE(::chmod(QFile::encodeName(home.appData).constData(), 0777), 0);
        const PlantedFile planted(home.lockPath(), other, "@quarkulator-planted\n");
        QVERIFY(planted.isPlanted());
        QProcess first;
        QVERIFY(home.start(first, Binary));
        QVERIFY(QTest::qWaitFor([&] { return answersAt(home.socketPath()); }, 60000));
        QCOMPARE(laterStart(home), 0);
        QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows().value(0).size() == 2; }, 30000));
        QTemporaryDir otherRuntime;
        QCOMPARE(laterStart(home, withRuntimeFolder(home, otherRuntime.path())), 0);
        QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows().value(0).size() == 3; }, 30000));
        QVERIFY(endWithSignal(first, SIGTERM));
        QCOMPARE(home.layoutWindows().value(0).size(), 3);
        QVERIFY(planted.isUntouched());
    }

    void foreignMarksStopNoStart_data()
    {
        addForeignMarkRows();
    }

    // Another user holds the data folder's own lock (handed on by a process
    // that ended, or live), may have put a Quarkulator.lock of their own
    // there first, and the folder may take no writes: the calculator starts
    // and serves, and a later start with another runtime folder hands its
    // launch over (exit 0, a new tab where the folder takes writes) rather
    // than run as a second copy.
    void foreignMarksStopNoStart()
    {
        const ForeignMarkRow row = ForeignMarkRow::fetch();
        const OtherUser other = nobody();
        if (!canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        CalculatorProcessHome home(2);
        QVERIFY(letOthersPassToTheDataFolder(home));
        const ForeignMarks marks(home.appData, other, row);
        if (!marksInPlace(marks))
            return;

        QProcess first;
        QVERIFY(home.start(first, Binary));
        QVERIFY(QTest::qWaitFor(
            [&] { return first.state() == QProcess::NotRunning || answersAt(home.socketPath()); }, 60000));
        QCOMPARE(first.state(), QProcess::Running);
        QTemporaryDir otherRuntime;
        QCOMPARE(laterStart(home, withRuntimeFolder(home, otherRuntime.path())), 0);
        QCOMPARE(first.state(), QProcess::Running);
        if (!row.readOnly)
            QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows().value(0).size() == 2; }, 30000));
        // The way out of a folder that takes no writes is not what this is
        // about: files may have been left unwritten.
        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(waitForSignalledEnd(first));
        QVERIFY(marks.plantedFileUntouched());
    }

    void unusableLockFolderWithForeignMarks_data()
    {
        QTest::addColumn<int>("fault");
        for (const auto &[name, fault] : lockFolderFaults())
            QTest::newRow(name) << int(fault);
    }

    // Another user holds a live lock on a data folder open to all (0777)
    // and put a Quarkulator.lock of their own into it, and the private lock
    // folder cannot be used: the calculator does not start, neither with
    // its runtime folder nor with another one, and says on standard error
    // that it cannot keep a second copy out, what is in the way and what to
    // do. It makes no channel and writes nothing into the data folder.
    void unusableLockFolderWithForeignMarks()
    {
        QFETCH(int, fault);
        const OtherUser other = nobody();
        if (!canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        CalculatorProcessHome home(2);
        QVERIFY(letOthersPassToTheDataFolder(home));
        const ForeignMarks marks(home.appData, other, ForeignMarkRow{0777, false, true, false});
        QVERIFY2(marks.failure().isEmpty(), qPrintable(marks.failure()));
        struct stat dataFolder {};
        QCOMPARE(::stat(QFile::encodeName(home.appData).constData(), &dataFolder), 0);
        BrokenLockFolder broken(home.home.path(), LockFolderFault(fault), other, privateLockFileName(dataFolder));
        if (!broken.isMade())
            QSKIP("the mount that makes this fault is not allowed here");
        const QMap<QString, QByteArray> before = folderContent(home.appData);
        const QString said = QStringList{NoSecondCopyText.arg(home.appData),
                                         obstacleLine({LockObstacle::Kind::HeldByOther, home.appData, 0}),
                                         obstacleLine({LockObstacle::Kind::NotOwnFile, home.lockPath(), 0}),
                                         obstacleLine(broken.obstacle()), MendText}
                                 .join(QLatin1Char('\n'));
        QTemporaryDir otherRuntime;
        QVERIFY(refusedSaying(home.environment(), said));
        QVERIFY(refusedSaying(withRuntimeFolder(home, otherRuntime.path()), said));
        QCOMPARE(home.socketPath(), QString());
        QCOMPARE(QDir(otherRuntime.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                 QStringList());
        QCOMPARE(folderContent(home.appData), before);
        QVERIFY(marks.plantedFileUntouched());
    }

    // Processes of another user connect to the instance's abstract socket
    // (a runtime folder too long for a socket path) and close again in a
    // loop: a later start is still handed over and opens its tab.
    void floodOfForeignConnections()
    {
        const OtherUser other = nobody();
        if (!canBecome(other))
            QSKIP("needs root and a user \"nobody\"");
        CalculatorProcessHome home(2);
        const QProcessEnvironment env = withRuntimeFolder(home, longPrivateFolder(home, 75));
        QProcess calculator;
        QVERIFY(home.start(calculator, Binary, env));
        QVERIFY(waitUntilServing(home));
        const QString address = home.recordedAddress();
        QVERIFY2(address.startsWith(QLatin1Char('@')), qPrintable(address));
        ForeignConnectionFlood flood(other, address.mid(1).toUtf8(), 4);
        QVERIFY(flood.isRunning());
        QCOMPARE(laterStart(home, env), 0);
        QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows().value(0).size() == 2; }, 30000));
        const qint64 connections = flood.stop();
        QVERIFY2(connections > 0, qPrintable(QString::number(connections)));
        QVERIFY(endWithSignal(calculator, SIGTERM));
    }

    void longRuntimeFolder_data()
    {
        QTest::addColumn<bool>("temporaryFolder");
        QTest::newRow("runtime folder of 75 characters") << false;
        QTest::newRow("temporary folder of 60 characters") << true;
    }

    // A runtime folder whose socket path would not fit a socket address
    // (given, or made in a long temporary folder): the instance takes its
    // launches on an abstract socket, and a later start reaches it there.
    void longRuntimeFolder()
    {
        QFETCH(bool, temporaryFolder);
        CalculatorProcessHome home(2);
        QProcessEnvironment env = home.environment();
        if (temporaryFolder) {
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            env.insert(QStringLiteral("TMPDIR"), longPrivateFolder(home, 60));
        } else {
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), longPrivateFolder(home, 75));
        }
        QProcess calculator;
        QVERIFY(home.start(calculator, Binary, env));
        QVERIFY(waitUntilServing(home));
        QVERIFY2(home.recordedAddress().startsWith(QLatin1Char('@')), qPrintable(home.recordedAddress()));
        QCOMPARE(laterStart(home, env), 0);
        QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows().value(0).size() == 2; }, 30000));
        QVERIFY(endWithSignal(calculator, SIGTERM));
    }

    // Without $XDG_RUNTIME_DIR the channel lives in a 0700 folder of ours in
    // the temporary folder; one that another user made there first is not
    // used: the channel is then an abstract socket, and the program's second
    // start still reaches the first.
    void temporaryRuntimeFolder_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::newRow("made by us") << false;
        QTest::newRow("made by another user") << true;
    }

    void temporaryRuntimeFolder()
    {
        QFETCH(bool, foreign);
        const passwd *nobody = ::getpwnam("nobody");
        if (foreign && (::geteuid() != 0 || !nobody))
            QSKIP("needs root and a user \"nobody\"");
        CalculatorProcessHome home(2);
        const QString temp = home.home.filePath(QStringLiteral("tmp"));
        const QString ours = temp + QStringLiteral("/quarkulator-%1").arg(::geteuid());
        QVERIFY(QDir().mkpath(temp));
        if (foreign) {
            QVERIFY(QDir().mkpath(ours));
            QCOMPARE(::chown(QFile::encodeName(ours).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        }
        QProcessEnvironment env = home.environment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), temp);
        QProcess calculator;
        QVERIFY(home.start(calculator, Binary, env));
        QVERIFY(waitUntilServing(home));
        if (!foreign) {
            QCOMPARE(QFileInfo(home.recordedAddress()).path(), ours);
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(ours).constData(), &info), 0);
            QCOMPARE(int(info.st_mode & 07777), 0700);
        } else {
            QVERIFY(home.recordedAddress().startsWith(QLatin1Char('@')));
        }
        // The channel works: a later start opens a tab.
        QCOMPARE(laterStart(home, env), 0);
        QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows().value(0).size() == 2; }, 30000));
        QVERIFY(endWithSignal(calculator, SIGTERM));
        if (foreign) {
            // Nothing of ours went into the other user's folder.
            QCOMPARE(QDir(ours).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System), QStringList());
            QCOMPARE(QDir(temp).entryList({QStringLiteral("quarkulator*")},
                                          QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                     QStringList{QFileInfo(ours).fileName()});
        }
    }
};

QUARK_TEST_MAIN(StartupTest)

#include "tst_startup.moc"
