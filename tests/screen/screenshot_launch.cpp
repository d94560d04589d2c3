// Starts of the calculator binary under a real X server (Xvfb), as a person
// sees them: with the single-instance lock held by someone who does not
// answer, a start shows the "Cannot Start Quarkulator" warning once and
// ends with exit code 1 when OK is pressed; with "open a new window" chosen,
// a second start shows a second window 32 pixels right of and below the
// first. Screenshots are kept with the test output.
//
// Run by CTest through xvfb-run; argv[1] is the calculator binary and
// argv[2] the folder for the screenshots.
#include <QtTest/QtTest>

#include "calculatortestmain.h"

#include "../processtestsupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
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
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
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
                 "this test needs an X server (run it through xvfb-run)");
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
            30000));
        QCOMPARE(calculator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(calculator.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(calculator.readAllStandardError())
                    .contains(QStringLiteral("Quarkulator is already running with the data folder %1.")
                                  .arg(home.appData)));
        ::close(fd);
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
        QVERIFY(second.waitForFinished(30000));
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
};

QUARK_CALCULATOR_SCREEN_TEST_MAIN(ScreenshotLaunch)

#include "screenshot_launch.moc"
