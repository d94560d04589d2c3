// The keyboard at start on an X server without a window manager (Xvfb),
// where the activation is the program's own: the calculator binary starts
// on settings whose window state has the constants dock floating, once to
// place it and write its layout and once more, as a user's next start; the
// line typed through xdotool right after both windows are up, "6*7" and
// Return, reaches the editor and is calculated (the session holds it after
// the end). The same start under a Wayland compositor and on Xwayland is
// in screenshot_wayland.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the calculator binary and argv[2] the folder for the screenshots.
#include <QtTest/QtTest>

#include "calculatortestmain.h"

#include "startfocussupport.h"
#include "xwindowsupport.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace {
QString calculatorBinary;
QString screenshotFolder;

// Both of the calculator's windows are up on the X server.
bool windowAndDockShown()
{
    return !visibleWindowRectMatching(QStringLiteral("^Quarkulator( - .+)?$")).isEmpty()
           && !visibleWindowRect(QStringLiteral("Constants")).isEmpty();
}
} // namespace

class ScreenshotStartFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QUARK_REQUIRE_X_SERVER_AND_XDOTOOL(); }

    // The start restores the dock floating: the typed line is the editor's.
    void lineTypedAtStartReachesTheEditor()
    {
        FloatingDockHome home(QStringLiteral("xcb"));
        for (int start = 0; start < 2; ++start) {
            QProcess calculator;
            QVERIFY(home.start(calculator, calculatorBinary));
            QVERIFY2(QTest::qWaitFor(windowAndDockShown, 60000), "the window and its floating dock did not show");
            // Whatever the dock's window does once it is mapped, it has done.
            QTest::qWait(1500);
            if (start == 1) {
                QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                                 QStringLiteral("6*7")}));
                QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
                QTest::qWait(1000);
                QDir().mkpath(screenshotFolder);
                const QString png = screenshotFolder + QStringLiteral("/start-focus-x11.png");
                if (QGuiApplication::primaryScreen()->grabWindow(0).save(png))
                    qInfo("screenshot: %s", qPrintable(png));
            }
            QVERIFY(endWithSignal(calculator, SIGTERM));
        }
        QVERIFY2(home.typedLines().contains(QStringLiteral("6*7")), qPrintable(home.typedLines().join(u'|')));
    }
};

QUARK_CALCULATOR_SCREEN_TEST_MAIN_WITH(QApplication, ScreenshotStartFocus)

#include "screenshot_startfocus.moc"
