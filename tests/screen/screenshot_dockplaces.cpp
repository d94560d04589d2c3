// Starts the calculator binary under a real X server (Xvfb) on settings
// that flag the constants, history and bit-field docks open and hold no
// saved window state (a first start), grabs the screen into PNGs kept with
// the test output and checks what a person sees: the history area beside a
// dock column on the right about 320 pixels wide (the constants dock's
// first-start width, the history dock a tab beside it) and the bit
// field's light face below it. Then ends the program the way the desktop does
// (SIGTERM), checks that the settings file recorded the three docks and a
// window state, starts it again and finds the docks in the same places and
// sizes.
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
#include <QRegularExpression>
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

// A home of its own on the X server, One Dark, no keypad (so that the
// window's first width leaves room for the dock), and the three docks flagged open.
struct DockHome : CalculatorProcessHome {
    DockHome()
    {
        platform = QStringLiteral("xcb");
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Quarkulator/Display/ColorSchemeName"), QStringLiteral("One Dark"));
        ini.setValue(QStringLiteral("Quarkulator/Layout/KeypadMode"), 0);
        ini.setValue(QStringLiteral("Quarkulator/Layout/ConstantsDockVisible"), true);
        ini.setValue(QStringLiteral("Quarkulator/Layout/HistoryDockVisible"), true);
        ini.setValue(QStringLiteral("Quarkulator/Layout/BitfieldVisible"), true);
    }
};

// Where the calculator's window is on the screen, or an empty rectangle.
QRect calculatorWindowRect()
{
    return visibleWindowRectMatching(QStringLiteral("^Quarkulator( - .+)?$"));
}

// What the grab shows of the window: the box of the history area (the
// scheme's background), the room the docks take right of it, and the
// height of the light band (the bit field's face in the system colours)
// under it.
struct DockPlaces {
    QRect window;
    QRect history;
    int rightColumn = 0;
    int bottomBand = 0;
};

// The rows of the column x within box that show the surface of the dock at
// the window's foot (the colour of the column's lowest pixels), when that is
// not the history's own colour: the height of the bit field's face.
int footDockRows(const QImage &image, int x, const QRect &box)
{
    const QRgb foot = image.pixel(x, box.bottom() - 2);
    if ((foot & 0xffffff) == (historySurface().rgb() & 0xffffff))
        return 0;
    int rows = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        if (image.pixel(x, y) == foot)
            ++rows;
    return rows;
}

// Grabs until the window's dock column stops changing (or 20 s passed) and
// keeps the shot as name.
DockPlaces grabDockPlaces(const QString &name)
{
    DockPlaces places;
    places.window = calculatorWindowRect();
    if (places.window.isEmpty())
        return places;
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect within = places.window.intersected(screen->geometry());
    QImage shot;
    int lastColumn = -1;
    int steady = 0;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && steady < 5) {
        QTest::qWait(200);
        shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        places.history = colourBox(shot, middleBand(within), historySurface());
        places.rightColumn = within.right() - places.history.right();
        places.bottomBand = places.history.isEmpty() ? 0 : footDockRows(shot, places.history.left() + 3, within);
        steady = (!places.history.isEmpty() && places.rightColumn == lastColumn) ? steady + 1 : 0;
        lastColumn = places.rightColumn;
    }
    QDir().mkpath(screenshotFolder);
    const QString png = screenshotFolder + QLatin1Char('/') + name;
    if (shot.save(png))
        qInfo("screenshot: %s", qPrintable(png));
    qInfo("window %d,%d %dx%d; history area %d,%d %dx%d; dock column %d px, dock band %d px", places.window.x(),
          places.window.y(), places.window.width(), places.window.height(), places.history.x(), places.history.y(),
          places.history.width(), places.history.height(), places.rightColumn, places.bottomBand);
    return places;
}

// Ends the running calculator as the desktop does; true when it was still
// running and exits normally with 0 (a process that is gone has no id to
// signal, and a signal to id 0 would reach this test's own process group).
bool endCalculator(QProcess &process)
{
    if (process.state() != QProcess::Running || process.processId() <= 0) {
        qWarning("the calculator had already ended with status %d and code %d", int(process.exitStatus()),
                 process.exitCode());
        return false;
    }
    return endWithSignal(process, SIGTERM);
}

} // namespace

class ScreenshotDockPlaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QUARK_REQUIRE_X_SERVER_AND_XDOTOOL(); }

    void docksComeBackWhereTheyWere()
    {
        DockHome home;
        QProcess first;
        QVERIFY(home.start(first, calculatorBinary));
        const DockPlaces before = grabDockPlaces(QStringLiteral("dockplaces-first-start.png"));
        if (before.window.isEmpty())
            logThreadStacks(first, "no calculator window appeared");
        QVERIFY2(!before.history.isEmpty(), "no history area on the screen");
        // The constants dock, 320 pixels wide, with the separator beside it.
        QVERIFY2(before.rightColumn >= 320 && before.rightColumn <= 340,
                 qPrintable(QStringLiteral("dock column %1 px").arg(before.rightColumn)));
        // The bit field's face below the history area.
        QVERIFY2(before.bottomBand >= 60, qPrintable(QStringLiteral("dock band %1 px").arg(before.bottomBand)));
        QVERIFY(endCalculator(first));

        {
            QSettings ini(home.iniPath(), QSettings::IniFormat);
            QVERIFY(ini.value(QStringLiteral("Quarkulator/Layout/ConstantsDockVisible")).toBool());
            QVERIFY(ini.value(QStringLiteral("Quarkulator/Layout/HistoryDockVisible")).toBool());
            QVERIFY(ini.value(QStringLiteral("Quarkulator/Layout/BitfieldVisible")).toBool());
            QVERIFY(!ini.value(QStringLiteral("Quarkulator/Layout/FunctionsDockVisible")).toBool());
            QVERIFY(!ini.value(QStringLiteral("Quarkulator/Layout/State")).toByteArray().isEmpty());
        }

        QProcess second;
        QVERIFY(home.start(second, calculatorBinary));
        const DockPlaces after = grabDockPlaces(QStringLiteral("dockplaces-restarted.png"));
        if (after.window.isEmpty())
            logThreadStacks(second, "no calculator window appeared after the restart");
        QVERIFY(endCalculator(second));
        QVERIFY2(qAbs(after.window.width() - before.window.width()) <= 2, "the window changed its width");
        QVERIFY2(qAbs(after.rightColumn - before.rightColumn) <= 2,
                 qPrintable(QStringLiteral("dock column %1 px, was %2 px").arg(after.rightColumn).arg(before.rightColumn)));
        QVERIFY2(qAbs(after.bottomBand - before.bottomBand) <= 2,
                 qPrintable(QStringLiteral("dock band %1 px, was %2 px").arg(after.bottomBand).arg(before.bottomBand)));
    }
};

QUARK_CALCULATOR_SCREEN_TEST_MAIN(ScreenshotDockPlaces)

#include "screenshot_dockplaces.moc"
