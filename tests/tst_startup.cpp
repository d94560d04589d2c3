// Starts of the calculator binary as a user makes them, each in a home of
// its own (processtestsupport.h), offscreen: a second start hands its launch
// to the running instance and exits 0, which then activates its window,
// opens a new window or a new tab as the settings say; two simultaneous
// starts give one running instance; Ctrl-C, logout and the desktop's
// terminate save the session once and exit 0; a folder another user made in
// the temporary folder does not stop the start.
#include "layouttestsupport.h"
#include "processtestsupport.h"
#include "testhelper.h"
#include <QCoreApplication>
#include <QLocalSocket>

#include <pwd.h>
#include <unistd.h>

namespace {

const QString Binary = QStringLiteral(QUARKULATOR_BINARY);

// The running instance answers on its socket: an invalid line is told so,
// which changes nothing in the instance.
bool answersOnItsSocket(const CalculatorProcessHome &home)
{
    const QString path = home.socketPath();
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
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

bool waitUntilServing(const CalculatorProcessHome &home)
{
    return QTest::qWaitFor([&home] { return answersOnItsSocket(home); }, 60000);
}

// Runs a later start to its end; its exit code, or -1.
int laterStart(const CalculatorProcessHome &home)
{
    QProcess second;
    if (!home.start(second, Binary))
        return -1;
    if (!second.waitForFinished(20000)) {
        second.kill();
        second.waitForFinished();
        return -1;
    }
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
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
        // The channel is gone with the instance.
        QCOMPARE(home.socketPath(), QString());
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
                                60000));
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

    // The restored session is written exactly once on the way out, and the
    // calculations are all in it.
    void signalsSaveOnce()
    {
        QFETCH(int, signalNumber);
        CalculatorProcessHome home(2);
        seedSession(home, QStringLiteral("Seeded"));
        QProcess calculator;
        QVERIFY(home.start(calculator, Binary));
        QVERIFY(waitUntilServing(home));
        QVERIFY(waitUntilRestored(home, 2));
        FolderWrites writes(home.sessionsFolder());
        QVERIFY(writes.isValid());
        QVERIFY(endWithSignal(calculator, signalNumber));
        QCOMPARE(writes.count(QStringLiteral("Seeded.json")), 1);
        QCOMPARE(historySize(home, QStringLiteral("Seeded")), 2);
        QCOMPARE(home.layoutWindows(),
                 QList<QStringList>{(QStringList{QStringLiteral("Seeded"), QStringLiteral("Untitled-1")})});
    }

    // Without $XDG_RUNTIME_DIR the channel lives in a 0700 folder of ours in
    // the temporary folder; one that another user made there first is not
    // used, and the program starts all the same.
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
        if (!foreign) {
            home.runtime = ours;
            QVERIFY(waitUntilServing(home));
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(ours).constData(), &info), 0);
            QCOMPARE(int(info.st_mode & 07777), 0700);
            // The channel works: a later start opens a tab.
            home.runtime = ours;
            QProcess second;
            QVERIFY(home.start(second, Binary, env));
            QVERIFY(second.waitForFinished(20000));
            QCOMPARE(second.exitCode(), 0);
            QVERIFY(QTest::qWaitFor([&] { return home.layoutWindows().value(0).size() == 2; }, 30000));
        } else {
            // No channel, no lock, no warning after the 5000 ms a blocked
            // lock would take: the program simply runs; its window persists
            // at the end. (Nothing on disk tells when its restore is done,
            // so the test gives it time.)
            QTest::qWait(6000);
            QCOMPARE(calculator.state(), QProcess::Running);
            QCOMPARE(QDir(ours).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System), QStringList());
            QCOMPARE(QDir(temp).entryList({QStringLiteral("quarkulator*")},
                                          QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                     QStringList{QFileInfo(ours).fileName()});
        }
        QVERIFY(endWithSignal(calculator, SIGTERM));
        if (foreign)
            QCOMPARE(home.layoutWindows(), QList<QStringList>{QStringList{QStringLiteral("Untitled-1")}});
    }
};

QUARK_TEST_GUILESS_MAIN(StartupTest)

#include "tst_startup.moc"
