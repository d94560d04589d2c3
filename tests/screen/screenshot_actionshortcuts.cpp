// Starts the calculator binary under a real X server (Xvfb) with no dock
// open, and presses the shortcuts of the constants (Ctrl+2) and history
// (Ctrl+7) docks through xdotool as a person does. The grabs, kept as PNGs
// with the test output, show the history area narrowed by the two docks
// beside it, and after the same shortcuts again back to its first width.
// Ctrl+Q then ends the program, which records each time which docks were
// open: both after the first presses, neither after the second.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the calculator binary and argv[2] the folder for the screenshots.
#include <QtTest/QtTest>

#include "calculatortestmain.h"

#include "../processtestsupport.h"
#include "xwindowsupport.h"
#include "../themetestsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QSettings>

namespace {
QString calculatorBinary;
QString screenshotFolder;

// The history area's colour: One Dark's pane surface. The round buttons
// of a dock's title bar share it, so the search keeps to the window's
// middle band.
QColor historySurface()
{
    return schemePaneSurface(QStringLiteral("One Dark"));
}

// A home of its own on the X server: One Dark, no keypad and no dock open.
struct ShortcutHome : CalculatorProcessHome {
    ShortcutHome()
    {
        platform = QStringLiteral("xcb");
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Quarkulator/Display/ColorSchemeName"), QStringLiteral("One Dark"));
        ini.setValue(QStringLiteral("Quarkulator/Layout/KeypadMode"), 0);
    }
    bool dockFlag(const char *key) const
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        return ini.value(QStringLiteral("Quarkulator/Layout/") + QLatin1String(key)).toBool();
    }
};

// The id of the calculator's visible window (waiting at most a minute for
// it), or empty.
QString calculatorWindowId()
{
    const QStringList search{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                             QStringLiteral("^Quarkulator( - .+)?$")};
    QByteArray ids;
    if (!QTest::qWaitFor([&] { return xdotool(search, &ids); }, 60000))
        return QString();
    return QString::fromLatin1(ids.split('\n').first().trimmed());
}

// The room beside the history area inside the window (what the docks take),
// once it has stopped changing (or after 20 s); the last grab is kept as name.
int roomBesideHistory(const QString &name)
{
    const QRect window = visibleWindowRectMatching(QStringLiteral("^Quarkulator( - .+)?$"));
    if (window.isEmpty())
        return -1;
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect within = window.intersected(screen->geometry());
    QImage shot;
    int room = -1;
    int last = -2;
    int steady = 0;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && steady < 5) {
        QTest::qWait(200);
        shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        const QRect history = colourBox(shot, middleBand(within), historySurface());
        room = history.isEmpty() ? -1 : within.width() - history.width();
        steady = (room >= 0 && room == last) ? steady + 1 : 0;
        last = room;
    }
    QDir().mkpath(screenshotFolder);
    const QString png = screenshotFolder + QLatin1Char('/') + name;
    if (shot.save(png))
        qInfo("screenshot: %s", qPrintable(png));
    qInfo("window %dx%d, room beside the history area %d px", within.width(), within.height(), room);
    return room;
}

// Presses the keys in the calculator's window, one chord after the other.
bool pressKeys(const QString &windowId, const QStringList &chords)
{
    if (!xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId}))
        return false;
    for (const QString &chord : chords) {
        if (!xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), chord}))
            return false;
        QTest::qWait(300);
    }
    return true;
}

// Ctrl+Q in the window; true when the program then ends normally with 0.
bool quitWithShortcut(QProcess &process, const QString &windowId)
{
    if (!pressKeys(windowId, {QStringLiteral("ctrl+q")}))
        return false;
    return waitForEnd(process) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class ScreenshotActionShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QUARK_REQUIRE_X_SERVER_AND_XDOTOOL(); }

    void dockShortcutsShowAndHide()
    {
        ShortcutHome home;

        // Opened by their shortcuts.
        QProcess first;
        QVERIFY(home.start(first, calculatorBinary));
        QString id = calculatorWindowId();
        QVERIFY2(!id.isEmpty(), "no calculator window on the screen");
        const int bare = roomBesideHistory(QStringLiteral("actionshortcuts-no-docks.png"));
        QVERIFY2(bare >= 0, "no history area on the screen");
        QVERIFY(pressKeys(id, {QStringLiteral("ctrl+2"), QStringLiteral("ctrl+7")}));
        const int opened = roomBesideHistory(QStringLiteral("actionshortcuts-docks-shown.png"));
        QVERIFY2(opened >= bare + 100, qPrintable(QStringLiteral("%1 px beside the history, %2 px before")
                                                      .arg(opened)
                                                      .arg(bare)));
        QVERIFY(quitWithShortcut(first, id));
        QVERIFY(home.dockFlag("ConstantsDockVisible"));
        QVERIFY(home.dockFlag("HistoryDockVisible"));
        QVERIFY(!home.dockFlag("FunctionsDockVisible"));

        // Shown again at the next start, closed by the same shortcuts.
        QProcess second;
        QVERIFY(home.start(second, calculatorBinary));
        id = calculatorWindowId();
        QVERIFY2(!id.isEmpty(), "no calculator window on the screen");
        const int restored = roomBesideHistory(QStringLiteral("actionshortcuts-docks-restored.png"));
        QVERIFY2(restored >= bare + 100, qPrintable(QStringLiteral("%1 px beside the history").arg(restored)));
        QVERIFY(pressKeys(id, {QStringLiteral("ctrl+2"), QStringLiteral("ctrl+7")}));
        const int closed = roomBesideHistory(QStringLiteral("actionshortcuts-docks-hidden.png"));
        QVERIFY2(qAbs(closed - bare) <= 4, qPrintable(QStringLiteral("%1 px beside the history, %2 px at first")
                                                          .arg(closed)
                                                          .arg(bare)));
        QVERIFY(quitWithShortcut(second, id));
        QVERIFY(!home.dockFlag("ConstantsDockVisible"));
        QVERIFY(!home.dockFlag("HistoryDockVisible"));
    }
};

QUARK_CALCULATOR_SCREEN_TEST_MAIN(ScreenshotActionShortcuts)

#include "screenshot_actionshortcuts.moc"
