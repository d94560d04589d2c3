// The calculator on a Wayland compositor, as a person meets it there: a
// headless sway of the test's own (swaysupport.h) shows the test's windows
// and, for the start, the calculator binary itself; what the compositor
// decides (where a window stands, whether it decorates it, which window has
// the keyboard) is read back from the compositor.
//
// - The platform: every Wayland platform plug-in is Wayland; the window's
//   Window menu offers no Always on Top, which does nothing there, and the
//   switch puts no stays-on-top hint on the window. Run on "wayland" and,
//   as a second test, on "wayland-egl".
// - The window inside the output: a window cannot be moved on Wayland, so
//   whatever opens in it (a keypad zoomed to 200 %, docks) it stays inside
//   the output where the compositor put it.
// - A dock floated and docked again: its own title is drawn (the compositor
//   adds none), and a double click on it or its float button docks it.
// - The keyboard at start: with a dock restored floating, the line typed at
//   the next start reaches the editor, on Wayland and on Xwayland (sway as
//   the X window manager), and "6*7" Return calculates.
//
// Run by CTest on a bus of its own: argv[1] is the calculator binary,
// argv[2] the folder for the screenshots, argv[3] the platform plug-in
// ("wayland", "wayland-egl"). Without sway (or another user to run it as,
// where the test runs as root) every test skips, saying why.
#include <QtTest/QtTest>

#include "swaysupport.h"
#include "startfocussupport.h"
#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "docks/docktitlebar.h"
#include "docks/dockwidget.h"
#include "keys/actionregistry.h"
#include "mainwindow/dockmanager.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>

namespace {

QString calculatorBinary;
QString screenshotFolder;
HeadlessSway *sway = nullptr;
QString swayMissing;

// The compositor's view of the window once it has stood still for a while
// (deferred fits and dock sizing run over a few turns of the event loop).
SwayView settledView(const QWidget *window, const QString &pattern)
{
    SwayView last;
    QSize lastSize;
    int still = 0;
    for (int turn = 0; turn < 150 && still < 6; ++turn) {
        QTest::qWait(100);
        const QList<SwayView> views = sway->viewsOf(QCoreApplication::applicationPid(), pattern);
        const SwayView now = views.isEmpty() ? SwayView() : views.first();
        still = !now.rect.isEmpty() && now.rect == last.rect && window->size() == lastSize ? still + 1 : 0;
        last = now;
        lastSize = window->size();
    }
    return last;
}

void saveGrab(const QString &name)
{
    const QImage shot = sway->grab();
    if (shot.isNull())
        return;
    QDir().mkpath(screenshotFolder);
    const QString path = screenshotFolder + QLatin1Char('/') + name;
    if (shot.save(path))
        qInfo("screenshot: %s", qPrintable(path));
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3 × %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The settings of a window without keypad zoom, docks or saved state.
void plainWindowSettings()
{
    Settings *s = Settings::instance();
    s->keypadMode = 0;
    s->keypadZoomPercent = 100;
    s->windowState.clear();
    s->windowGeometry.clear();
    s->formulaBookDockVisible = s->constantsDockVisible = s->functionsDockVisible = s->historyDockVisible = false;
    s->variablesDockVisible = s->userFunctionsDockVisible = s->userUnitsDockVisible = s->bitfieldVisible = false;
}

} // namespace

class ScreenshotWayland : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        if (!sway)
            QSKIP(qPrintable(swayMissing));
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void cleanup()
    {
        resetWindowTestState();
        plainWindowSettings();
    }

    // Every Wayland plug-in is Wayland: no Always on Top in the Window
    // menu, and the switch leaves the window without a stays-on-top hint.
    void waylandPlatform()
    {
        QVERIFY(QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
        QVERIFY(isWaylandPlatform());
        MainWindow window(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *onTop = window.action(QStringLiteral("settingsBehaviorAlwaysOnTop"));
        QVERIFY(onTop);
        QMenu *windowMenu = window.actionRegistry()->menu(QStringLiteral("windowMenu"));
        QVERIFY(windowMenu);
        QVERIFY(!windowMenu->actions().contains(onTop));
        QVERIFY(!windowMenu->actions().isEmpty());
        onTop->setChecked(true);
        QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
        onTop->setChecked(false);
    }

    // Whatever opens in a window, the window stays inside the output where
    // the compositor placed it: the window shrinks, with its docks, where
    // on an X server it would move.
    void windowInsideTheOutput_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("keypad zoomed to 200 %")
            << QStringList{QStringLiteral("viewKeypadScientificWide"), QStringLiteral("viewKeypadZoom200")};
        QTest::newRow("constants and functions docks")
            << QStringList{QStringLiteral("viewConstants"), QStringLiteral("viewFunctions")};
        QTest::newRow("keypad zoomed to 200 % and four docks")
            << QStringList{QStringLiteral("viewKeypadScientificWide"), QStringLiteral("viewKeypadZoom200"),
                           QStringLiteral("viewConstants"),            QStringLiteral("viewFunctions"),
                           QStringLiteral("viewHistory"),              QStringLiteral("viewBitfield")};
    }

    void windowInsideTheOutput()
    {
        QFETCH(QStringList, actions);
        auto *window = new MainWindow(false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString title = QStringLiteral("^Quarkulator");
        QVERIFY(!settledView(window, title).rect.isEmpty());
        for (const QString &id : actions) {
            QAction *action = window->action(id);
            QVERIFY2(action, qPrintable(id));
            action->trigger();
            QTest::qWait(200);
        }
        const SwayView view = settledView(window, title);
        saveGrab(QStringLiteral("wayland-inside-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-'));
        const QRect output = sway->outputs().value(0);
        QVERIFY2(output.contains(view.rect),
                 qPrintable(QStringLiteral("window %1 on output %2").arg(describe(view.rect), describe(output))));
        delete window;
    }

    // A dock floated by a double click on its title draws that title
    // itself, undecorated by the compositor, and docks again from it.
    void floatedDockDocksAgain_data()
    {
        QTest::addColumn<bool>("floatButton");
        QTest::newRow("double click on its title") << false;
        QTest::newRow("its float button") << true;
    }

    void floatedDockDocksAgain()
    {
        QFETCH(bool, floatButton);
        auto *window = new MainWindow(false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->docks()->showDock(DockRow::Constants, false);
        auto *dock = qobject_cast<DockWidget *>(window->docks()->dock(DockRow::Constants));
        QVERIFY(dock && dock->ownTitleBar());
        DockTitleBar *title = dock->ownTitleBar();
        QCOMPARE(dock->titleBarWidget(), title);
        QTRY_VERIFY(title->isVisible() && title->height() > 0);

        // Floated as a user floats a docked dock.
        QTest::mouseDClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(12, title->height() / 2));
        QTRY_VERIFY(dock->isFloating());
        QVERIFY(QTest::qWaitForWindowExposed(dock));
        const qint64 pid = QCoreApplication::applicationPid();
        QTRY_VERIFY(!sway->viewsOf(pid, QStringLiteral("^Constants$")).isEmpty());
        QTRY_VERIFY(title->isVisible() && title->height() > 0);
        const SwayView floating = sway->viewsOf(pid, QStringLiteral("^Constants$")).first();
        saveGrab(QStringLiteral("wayland-floating-dock.png"));
        // The compositor adds no title: the client's part is the whole window.
        QVERIFY2(floating.windowRect == QRect(QPoint(0, 0), floating.rect.size()),
                 qPrintable(describe(floating.windowRect) + QStringLiteral(" in ") + describe(floating.rect)));
        QVERIFY(title->floatButton()->isVisible() && title->closeButton()->isVisible());

        if (floatButton)
            QTest::mouseClick(title->floatButton(), Qt::LeftButton);
        else
            QTest::mouseDClick(dock, Qt::LeftButton, Qt::NoModifier, title->geometry().center() - QPoint(40, 0));
        QTRY_VERIFY(!dock->isFloating());
        QTRY_VERIFY(sway->viewsOf(pid, QStringLiteral("^Constants$")).isEmpty());
        QVERIFY(dock->isVisible());
        delete window;
    }

    // The line typed right after a start that restores a floating dock
    // reaches the editor, however the compositor hands out the keyboard.
    void editorKeepsTheKeyboardAtStart_data()
    {
        QTest::addColumn<bool>("xwayland");
        QTest::newRow("Wayland") << false;
        // sway is the X window manager there.
        QTest::newRow("Xwayland") << true;
    }

    void editorKeepsTheKeyboardAtStart()
    {
        QFETCH(bool, xwayland);
        FloatingDockHome dockHome(xwayland ? QStringLiteral("xcb") : QGuiApplication::platformName());
        QProcessEnvironment env = dockHome.environment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (xwayland) {
            const QString display = sway->xDisplay();
            if (display.isEmpty())
                QSKIP("sway's Xwayland does not answer");
            env.insert(QStringLiteral("DISPLAY"), display);
        } else {
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), sway->waylandDisplay());
        }
        // The first start places the dock and writes the layout the next
        // start restores.
        for (int start = 0; start < 2; ++start) {
            QProcess calculator;
            QVERIFY(dockHome.start(calculator, calculatorBinary, env));
            const qint64 pid = calculator.processId();
            QVERIFY2(QTest::qWaitFor([&] { return !sway->viewsOf(pid, QStringLiteral("^Quarkulator")).isEmpty()
                                                  && !sway->viewsOf(pid, QStringLiteral("^Constants$")).isEmpty(); },
                                     60000),
                     "the window and its floating dock did not map");
            // The compositor has handed out the keyboard for both.
            QTest::qWait(1500);
            if (start == 1) {
                QVERIFY(sway->type(QStringLiteral("6*7"), {QStringLiteral("Return")}));
                QTest::qWait(1000);
                saveGrab(QStringLiteral("wayland-start-%1.png").arg(xwayland ? "xwayland" : "wayland"));
            }
            QVERIFY(endWithSignal(calculator, SIGTERM));
        }
        QVERIFY2(dockHome.typedLines().contains(QStringLiteral("6*7")), qPrintable(dockHome.typedLines().join(u'|')));
    }
};

int main(int argc, char *argv[])
{
    if (argc < 4) {
        qCritical("usage: %s <calculator binary> <screenshot folder> <platform>", argv[0]);
        return 2;
    }
    TestHelper::enableTestMode();
    calculatorBinary = QString::fromLocal8Bit(argv[1]);
    screenshotFolder = QString::fromLocal8Bit(argv[2]);
    // The compositor first: the application connects to it.
    HeadlessSway compositor;
    if (compositor.start(&swayMissing)) {
        sway = &compositor;
        qputenv("WAYLAND_DISPLAY", QFile::encodeName(compositor.waylandDisplay()));
        qputenv("QT_QPA_PLATFORM", argv[3]);
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ScreenshotWayland test;
    // Test functions named after the platform run alone.
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (int i = 4; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return QTest::qExec(&test, arguments);
}

#include "screenshot_wayland.moc"
