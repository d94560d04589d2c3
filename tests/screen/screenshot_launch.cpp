// Starts of the calculator binary under a real X server (Xvfb), as a person
// sees them: with the data folder's lock held by someone who does not
// answer, a start shows the "Cannot Start Quarkulator" warning once, naming
// the folder, and ends with exit code 1 when OK is pressed; with "open a new
// window" chosen, a second start shows a second window 32 pixels right of
// and below the first, also when the runtime folder is too long for a
// socket address; a saved layout of 400 nested splits or of 32,000 tabs
// still gives a window, and the desktop's terminate ends it; with a session
// bus that accepts and never answers, the window still comes, its menus in
// it; with a session bus that answers (a desktop's dbus-daemon), the window
// comes and its Session menu, opened by its key as soon as the window is
// there, holds its entries. Screenshots are kept with the test output.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the calculator binary and argv[2] the folder for the screenshots.
#include <QtTest/QtTest>

#include "calculatortestmain.h"

#include "../layouttestsupport.h"
#include "../processtestsupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSettings>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/file.h>
#include <fcntl.h>

namespace {
QString calculatorBinary;
QString screenshotFolder;

// Runs xdotool with arguments; its standard output (not null), or null on failure.
QByteArray xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(ProcessEndWaitMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QByteArray();
    const QByteArray out = tool.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

// The visible windows whose title matches the pattern.
QStringList windowsNamed(const QString &pattern)
{
    const QByteArray out =
        xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
    QStringList ids;
    for (const QByteArray &line : out.split('\n'))
        if (!line.trimmed().isEmpty())
            ids.append(QString::fromLatin1(line.trimmed()));
    return ids;
}

// Waits (at most a minute, a loaded machine is slow) for count such windows.
QStringList waitForWindows(const QString &pattern, int count)
{
    QStringList ids;
    (void)QTest::qWaitFor([&] { return (ids = windowsNamed(pattern)).size() >= count; }, 60000);
    return ids;
}

// The top-left corner of a window on the screen.
QPoint windowPosition(const QString &id)
{
    const QByteArray out = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    QPoint p(-1, -1);
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("X="))
            p.setX(line.mid(2).toInt());
        if (line.startsWith("Y="))
            p.setY(line.mid(2).toInt());
    }
    return p;
}

QImage grabScreen(const QString &name)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QDir().mkpath(screenshotFolder);
    const QString png = screenshotFolder + QLatin1Char('/') + name;
    if (shot.save(png))
        qInfo("screenshot: %s", qPrintable(png));
    return shot;
}

QJsonObject paneOf(const QString &name)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                       {QStringLiteral("active"), name},
                       {QStringLiteral("tabs"), QJsonArray{QJsonObject{{QStringLiteral("name"), name}}}}};
}

// A saved layout of one window: a chain of `nesting` splits (each a pane and
// the next split), or one pane of `tabs` tabs; session i is "d<i>", and the
// files of the first few sessions exist.
void seedDamagedLayout(const CalculatorProcessHome &home, int nesting, int tabs)
{
    const int sessions = nesting > 0 ? nesting + 1 : tabs;
    QJsonArray all;
    for (int i = 0; i < sessions; ++i)
        all.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("d%1").arg(i)}});
    for (int i = 0; i < qMin(sessions, 16); ++i) {
        QFile file(home.sessionsFolder() + QStringLiteral("/d%1.json").arg(i));
        if (file.open(QIODevice::WriteOnly))
            file.write(QStringLiteral("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\","
                                      "\"$id\":\"https://quarkulator.org/schemas/session-v1.schema.json\","
                                      "\"session\":\"d%1\",\"history\":[{\"xpr\":\"%1+1\"}]}")
                           .arg(i)
                           .toUtf8());
    }
    QJsonObject root;
    if (nesting > 0) {
        root = paneOf(QStringLiteral("d%1").arg(nesting));
        for (int i = nesting - 1; i >= 0; --i)
            root = QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                               {QStringLiteral("orientation"), i % 2 ? QStringLiteral("vertical")
                                                                     : QStringLiteral("horizontal")},
                               {QStringLiteral("sizes"), QJsonArray{100, 100}},
                               {QStringLiteral("children"), QJsonArray{paneOf(QStringLiteral("d%1").arg(i)), root}}};
    } else {
        root = QJsonObject{{QStringLiteral("type"), QStringLiteral("tabs")}};
    }
    root.insert(QStringLiteral("active"), QStringLiteral("d0"));
    root.insert(QStringLiteral("tabs"), all);
    QSettings ini(home.iniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Quarkulator/Layout/SessionLayoutJson"),
                 QString::fromUtf8(QJsonDocument(oneWindowLayout(root)).toJson(QJsonDocument::Compact)));
}

bool isUniform(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

class ScreenshotLaunch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "this test needs an X server (run it through screen/xvfb-session.sh)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
    }

    // Someone holds the data folder's lock and no instance answers: after
    // trying for 5000 ms the start warns once, naming the folder (its
    // standard error says the same); OK ends it with exit code 1.
    void heldLockShowsTheWarningOnce()
    {
        CalculatorProcessHome home;
        home.platform = QStringLiteral("xcb");
        const int fd = ::open(QFile::encodeName(home.lockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);

        QProcess calculator;
        calculator.setProcessEnvironment(home.environment());
        calculator.start(calculatorBinary, {});
        QVERIFY(calculator.waitForStarted(10000));
        const QString title = QStringLiteral("^Cannot Start Quarkulator$");
        const QStringList boxes = waitForWindows(title, 1);
        QCOMPARE(boxes.size(), 1);
        QTest::qWait(500);
        const QImage shot = grabScreen(QStringLiteral("launch-cannot-start.png"));
        QVERIFY(!isUniform(shot));
        // Still one box, and no calculator window beside it.
        QCOMPARE(windowsNamed(title).size(), 1);
        QCOMPARE(windowsNamed(QStringLiteral("^Quarkulator( - .+)?$")).size(), 0);

        // OK is the default button: Return on the focused box presses it.
        QVERIFY(!xdotool({QStringLiteral("windowfocus"), boxes.first()}).isNull());
        QVERIFY(QTest::qWaitFor(
            [&] {
                xdotool({QStringLiteral("key"), QStringLiteral("Return")});
                return waitForEnd(calculator, 1000);
            },
            ProcessEndWaitMs));
        QCOMPARE(calculator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(calculator.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(calculator.readAllStandardError())
                    .contains(QStringLiteral("Quarkulator is already running with the data folder %1.")
                                  .arg(home.appData)));
        ::close(fd);
    }

    void damagedLayoutShowsTheWindow_data()
    {
        QTest::addColumn<int>("nesting");
        QTest::addColumn<int>("tabs");
        QTest::newRow("400 nested splits") << 400 << 0;
        QTest::newRow("32,000 tabs") << 0 << 32000;
    }

    // A layout no window can hold as saved: the window appears all the same,
    // and terminating the program ends it.
    void damagedLayoutShowsTheWindow()
    {
        QFETCH(int, nesting);
        QFETCH(int, tabs);
        CalculatorProcessHome home;
        home.platform = QStringLiteral("xcb");
        seedDamagedLayout(home, nesting, tabs);
        QProcess calculator;
        QVERIFY(home.start(calculator, calculatorBinary));
        const QStringList shown = waitForWindows(QStringLiteral("^Quarkulator( - .+)?$"), 1);
        QCOMPARE(shown.size(), 1);
        // The window is wider than the screen (a tab row does not scroll):
        // painting it takes a while.
        const QString name = nesting > 0 ? QStringLiteral("launch-layout-nested-splits.png")
                                         : QStringLiteral("launch-layout-many-tabs.png");
        QVERIFY(QTest::qWaitFor(
            [] { return !isUniform(QGuiApplication::primaryScreen()->grabWindow(0).toImage()); }, 60000));
        QVERIFY(!isUniform(grabScreen(name)));
        QVERIFY(endWithSignal(calculator, SIGTERM));
    }

    void secondStartOpensAWindowBeside_data()
    {
        QTest::addColumn<bool>("longRuntimeFolder");
        QTest::newRow("runtime folder") << false;
        QTest::newRow("runtime folder too long for a socket") << true;
    }

    // "SubsequentLaunchAction" 1: a second start opens a second window
    // 32 pixels right of and below the first, and exits 0.
    void secondStartOpensAWindowBeside()
    {
        QFETCH(bool, longRuntimeFolder);
        CalculatorProcessHome home(1);
        home.platform = QStringLiteral("xcb");
        if (longRuntimeFolder) {
            home.runtime = home.home.filePath(QString(90, QLatin1Char('r')));
            QVERIFY(QDir().mkpath(home.runtime));
            QCOMPARE(::chmod(QFile::encodeName(home.runtime).constData(), 0700), 0);
        }
        QProcess first;
        QVERIFY(home.start(first, calculatorBinary));
        const QString title = QStringLiteral("^Quarkulator( - .+)?$");
        const QStringList before = waitForWindows(title, 1);
        QCOMPARE(before.size(), 1);

        QProcess second;
        QVERIFY(home.start(second, calculatorBinary));
        QVERIFY(second.waitForFinished(ProcessEndWaitMs));
        QCOMPARE(second.exitCode(), 0);
        const QStringList after = waitForWindows(title, 2);
        QCOMPARE(after.size(), 2);
        QString added;
        for (const QString &id : after)
            if (!before.contains(id))
                added = id;
        QVERIFY(!added.isEmpty());
        QTest::qWait(500);
        const QImage shot = grabScreen(longRuntimeFolder ? QStringLiteral("launch-new-window-long-runtime.png")
                                                         : QStringLiteral("launch-new-window.png"));
        QVERIFY(!isUniform(shot));
        QCOMPARE(windowPosition(added), windowPosition(before.first()) + QPoint(32, 32));
        QVERIFY(endWithSignal(first, SIGTERM));
    }

    // A session bus whose socket accepts and never answers, as a broken
    // desktop leaves it: the window still appears, its menus in it, with
    // and without the GNOME desktop's menu colours (which start GTK).
    void silentSessionBusStillShowsTheWindow_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::newRow("no desktop") << QString();
        QTest::newRow("GNOME") << QStringLiteral("GNOME");
    }
    void silentSessionBusStillShowsTheWindow()
    {
        QFETCH(QString, desktop);
        QTemporaryDir busFolder;
        QVERIFY(busFolder.isValid());
        QLocalServer bus;
        QVERIFY(bus.listen(busFolder.filePath(QStringLiteral("bus"))));
        int connections = 0;
        connect(&bus, &QLocalServer::newConnection, &bus, [&] {
            while (bus.nextPendingConnection())
                ++connections;
        });

        CalculatorProcessHome home;
        home.platform = QStringLiteral("xcb");
        QProcessEnvironment env = home.environment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + bus.fullServerName());
        if (desktop.isEmpty())
            env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        else
            env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
        QProcess calculator;
        QVERIFY(home.start(calculator, calculatorBinary, env));
        const QStringList windows = waitForWindows(QStringLiteral("^Quarkulator( - .+)?$"), 1);
        if (windows.size() != 1)
            logThreadStacks(calculator, "no window with a silent session bus");
        QCOMPARE(windows.size(), 1);
        QVERIFY(connections >= 1);

        // The menu titles' text in the window's top row.
        QTest::qWait(500);
        const QImage shot = grabScreen(QStringLiteral("launch-silent-bus-%1.png")
                                           .arg(desktop.isEmpty() ? QStringLiteral("plain") : desktop.toLower()));
        const QPoint corner = windowPosition(windows.first());
        QVERIFY(corner.x() >= 0 && corner.y() >= 0);
        QVERIFY(!isUniform(shot.copy(corner.x(), corner.y() + 2, 300, 16)));
        QVERIFY(endWithSignal(calculator, SIGTERM));
    }
    // A session bus that answers, as on a desktop: Qt connects to it beside
    // the first window's construction, the window comes with its menus, and
    // the Session menu, opened with Alt+S the moment the window is there,
    // shows its entries below its title.
    void answeringSessionBusShowsTheWindowAndItsMenus()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("dbus-daemon is not installed");
        QTemporaryDir busFolder;
        QVERIFY(busFolder.isValid());
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                      QStringLiteral("--address=unix:path=") + busFolder.filePath(QStringLiteral("bus")),
                      QStringLiteral("--print-address=1")});
        QVERIFY(daemon.waitForStarted(ProcessEndWaitMs));
        QByteArray address;
        QVERIFY(QTest::qWaitFor([&] { return (address += daemon.readAllStandardOutput()).contains('\n'); },
                                ProcessEndWaitMs));

        CalculatorProcessHome home;
        home.platform = QStringLiteral("xcb");
        QProcessEnvironment env = home.environment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address.trimmed()));
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        QProcess calculator;
        QVERIFY(home.start(calculator, calculatorBinary, env));
        const QStringList windows = waitForWindows(QStringLiteral("^Quarkulator( - .+)?$"), 1);
        if (windows.size() != 1)
            logThreadStacks(calculator, "no window with an answering session bus");
        QCOMPARE(windows.size(), 1);
        QVERIFY(!xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windows.first()}).isNull());
        // Below the menu bar, above the keypad: the empty history, where
        // only the open menu can change a pixel.
        const QPoint corner = windowPosition(windows.first());
        QVERIFY(corner.x() >= 0 && corner.y() >= 0);
        const QRect history(corner + QPoint(10, 30), QSize(280, 100));
        const QImage closed = grabScreen(QStringLiteral("launch-answering-bus.png")).copy(history);
        QVERIFY(!xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+s")}).isNull());
        QImage open;
        const bool drawn = QTest::qWaitFor([&] {
            open = grabScreen(QStringLiteral("launch-answering-bus-session-menu.png")).copy(history);
            return open != closed && !isUniform(open);
        }, 10000);
        QVERIFY2(drawn, "the Session menu did not open");
        QVERIFY(endWithSignal(calculator, SIGTERM));
        daemon.terminate();
        QVERIFY(daemon.waitForFinished(ProcessEndWaitMs));
    }
};

QUARK_CALCULATOR_SCREEN_TEST_MAIN(ScreenshotLaunch)

#include "screenshot_launch.moc"
