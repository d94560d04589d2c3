// The widths of the docks beside the panes as a person sees them under a
// real X server (Xvfb) on a screen of 1280 × 1024: a dock keeps the width it
// had when the other dock of its tab group closes, when the keypad changes
// (the window growing within the screen for it, or giving back the keypad's
// room alone) and when the program starts again, with its window's place
// saved or not. Its search field stays inside it. The widths are those the
// window's widgets have on the screen; the shots are kept with the test
// output.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "docks/docktable.h"
#include "keypad/keypad.h"
#include "mainwindow/dockmanager.h"
#include "mainwindow/keypadpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "settings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace {

// A step that ends the window the way a quit does and starts it again from
// what it saved.
const QString Restart = QStringLiteral("restart");

// The dock of the object name in the window, or null.
QDockWidget *dockNamed(MainWindow *w, const QString &name)
{
    for (QDockWidget *dock : w->docks()->dockList())
        if (dock->objectName() == name)
            return dock;
    return nullptr;
}

} // namespace

class ScreenshotDockWidths : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    MainWindow *window = nullptr;

    // The window started as at start-up, shown, active and settled.
    MainWindow *start()
    {
        MainWindow *w = startShownWindow();
        settledFrame(w);
        return w;
    }

    // Runs a step: a View action, or a restart.
    void run(const QString &step)
    {
        if (step == Restart) {
            window->layouts()->persistState();
            closeWindow(window);
            window = start();
            return;
        }
        QAction *action = window->action(step);
        QVERIFY2(action, qPrintable(step));
        action->trigger();
        settledFrame(window);
    }

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(seedSettingsFile());
    }

    void init()
    {
        resetWindowTestState();
        resetWindowPlacementSettings();
        Settings::instance()->keypadMode = 3;
    }

    void cleanup()
    {
        if (window)
            closeWindow(window);
    }

    void keepsItsWidth_data()
    {
        QTest::addColumn<QStringList>("opening");   // the steps before the dock is measured
        QTest::addColumn<int>("width");             // the dock made this wide then (0: as it opened)
        QTest::addColumn<bool>("positionSaved");    // Save Window Position on Exit
        QTest::addColumn<QStringList>("steps");     // then run in turn
        QTest::addColumn<QString>("dock");          // the dock that keeps its width
        QTest::addColumn<bool>("keypadShrinks");    // the window gives back the keypad's room

        const QStringList constantsAndHistory{QStringLiteral("viewConstants"), QStringLiteral("viewHistory")};
        QTest::newRow("History closed beside Constants")
            << constantsAndHistory << 0 << true << QStringList{QStringLiteral("viewHistory")}
            << QStringLiteral("ConstantsDock") << false;
        QTest::newRow("Constants closed beside History")
            << constantsAndHistory << 0 << true << QStringList{QStringLiteral("viewConstants")}
            << QStringLiteral("HistoryDock") << false;
        QTest::newRow("the wide keypad beside a 300 px Constants")
            << QStringList{QStringLiteral("viewKeypadBasicWide"), QStringLiteral("viewConstants")} << 300 << true
            << QStringList{QStringLiteral("viewKeypadScientificWide")} << QStringLiteral("ConstantsDock") << false;
        QTest::newRow("the wide keypad beside Constants as wide as its columns")
            << QStringList{QStringLiteral("viewKeypadBasicWide"), QStringLiteral("viewConstants")} << 0 << true
            << QStringList{QStringLiteral("viewKeypadScientificWide")} << QStringLiteral("ConstantsDock") << false;
        QTest::newRow("the Basic keypad beside Constants")
            << QStringList{QStringLiteral("viewConstants")} << 0 << true
            << QStringList{QStringLiteral("viewKeypadBasicWide")} << QStringLiteral("ConstantsDock") << true;
        QTest::newRow("Basic, then the wide keypad again")
            << QStringList{QStringLiteral("viewConstants")} << 0 << true
            << QStringList{QStringLiteral("viewKeypadBasicWide"), QStringLiteral("viewKeypadScientificWide")}
            << QStringLiteral("ConstantsDock") << false;
        const QStringList threeDocks{QStringLiteral("viewConstants"), QStringLiteral("viewHistory"),
                                     QStringLiteral("viewBitfield")};
        QTest::newRow("a restart") << threeDocks << 0 << true << QStringList{Restart}
                                   << QStringLiteral("HistoryDock") << false;
        QTest::newRow("a restart without the window's place")
            << threeDocks << 0 << false << QStringList{Restart, Restart} << QStringLiteral("HistoryDock") << false;
        QTest::newRow("a restart without the window's place, Constants alone")
            << QStringList{QStringLiteral("viewConstants")} << 400 << false << QStringList{Restart}
            << QStringLiteral("ConstantsDock") << false;
    }

    // The dock ends as wide as it was, unless the window spans the screen's
    // whole width, when it has all the room the panes leave; its search
    // field lies inside it, the keypad is shown whole, and the window is
    // inside the screen.
    void keepsItsWidth()
    {
        QFETCH(QStringList, opening);
        QFETCH(int, width);
        QFETCH(bool, positionSaved);
        QFETCH(QStringList, steps);
        QFETCH(QString, dock);
        QFETCH(bool, keypadShrinks);
        Settings::instance()->windowPositionSave = positionSaved;

        window = start();
        for (const QString &step : opening) {
            run(step);
            if (QTest::currentTestFailed())
                return;
        }
        QDockWidget *kept = dockNamed(window, dock);
        QVERIFY(kept && kept->isVisible());
        if (width > 0) {
            window->resizeDocks({kept}, {width}, Qt::Horizontal);
            settledFrame(window);
            QCOMPARE(kept->width(), width);
        }
        const int before = kept->width();
        const int centralBefore = window->centralWidget()->width();
        const int windowBefore = window->width();
        saveShot(grabScreen(), QStringLiteral("dockwidths-%1-before.png").arg(QTest::currentDataTag()));

        for (const QString &step : steps) {
            run(step);
            if (QTest::currentTestFailed())
                return;
        }
        const QRect frame = settledFrame(window);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("dockwidths-%1-after.png").arg(QTest::currentDataTag()));
        kept = dockNamed(window, dock);
        QVERIFY(kept && kept->isVisible());

        const QRect available = window->screen()->availableGeometry();
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3 × %4")
                                                           .arg(frame.x())
                                                           .arg(frame.y())
                                                           .arg(frame.width())
                                                           .arg(frame.height())));
        const bool spansScreen = frame.width() == available.width();
        QVERIFY2(qAbs(kept->width() - before) <= 1 || (spansScreen && kept->width() < before),
                 qPrintable(QStringLiteral("%1 px wide, %2 px before; window %3 px of %4")
                                .arg(kept->width())
                                .arg(before)
                                .arg(frame.width())
                                .arg(available.width())));
        if (QLineEdit *search = kept->findChild<QLineEdit *>(); search && search->isVisible())
            QVERIFY2(screenRect(kept).contains(screenRect(search)),
                     qPrintable(QStringLiteral("search field to %1, dock to %2")
                                    .arg(screenRect(search).right())
                                    .arg(screenRect(kept).right())));
        // The keypad whole: its container no wider than the room it is shown in.
        if (QWidget *container = window->keypadPanel()->container())
            QVERIFY2(container->parentWidget()->width() >= container->width(),
                     qPrintable(QStringLiteral("keypad %1 px in %2 px")
                                    .arg(container->width())
                                    .arg(container->parentWidget()->width())));
        // A smaller keypad gives back its own room: the window narrows by
        // what the panes give up, the dock keeps its width.
        if (keypadShrinks) {
            QVERIFY(window->width() < windowBefore);
            QCOMPARE(windowBefore - window->width(), centralBefore - window->centralWidget()->width());
        }
    }

    // A dock made as narrow as it goes still shows its search field whole,
    // and its list a column as wide as that field.
    void narrowestDockShowsItsSearch_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dock");
        QTest::newRow("Constants") << QStringLiteral("viewConstants") << QStringLiteral("ConstantsDock");
        QTest::newRow("Functions") << QStringLiteral("viewFunctions") << QStringLiteral("FunctionsDock");
        QTest::newRow("User Variables") << QStringLiteral("viewVariables") << QStringLiteral("VariablesDock");
    }

    void narrowestDockShowsItsSearch()
    {
        QFETCH(QString, action);
        QFETCH(QString, dock);
        window = start();
        run(action);
        QDockWidget *narrow = dockNamed(window, dock);
        QVERIFY(narrow && narrow->isVisible());
        window->resizeDocks({narrow}, {1}, Qt::Horizontal);
        settledFrame(window);
        saveShot(grabScreen(), QStringLiteral("dockwidths-narrowest-%1.png").arg(QTest::currentDataTag()));
        QLineEdit *search = narrow->findChild<QLineEdit *>();
        QVERIFY(search && search->isVisible());
        QVERIFY2(screenRect(narrow).contains(screenRect(search)),
                 qPrintable(QStringLiteral("search field to %1, dock to %2 (%3 px wide)")
                                .arg(screenRect(search).right())
                                .arg(screenRect(narrow).right())
                                .arg(narrow->width())));
        auto *list = narrow->findChild<QAbstractItemView *>();
        QVERIFY(list && list->isVisible());
        QVERIFY2(list->viewport()->width() >= search->width(),
                 qPrintable(QStringLiteral("list %1 px, search field %2 px")
                                .arg(list->viewport()->width())
                                .arg(search->width())));
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotDockWidths)

#include "screenshot_dockwidths.moc"
