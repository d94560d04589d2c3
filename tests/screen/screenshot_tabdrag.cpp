// What a person sees of a session tab dragged onto the right edge of another
// pane, under a real X server (Xvfb) with the pointer driven by xdotool: a
// shot taken while the pointer rests over that edge shows the right half of
// the pane darkened by the drop marker, and after the release the session
// sits in a new pane at the right. A tab dragged straight along its row into
// the row of the pane beside it moves there, at the place it is let go. A
// tab let go over the desktop opens its own window at that point, beside the
// old window. A tab dragged out of its row and back lands where the drop
// marker showed it would, between the tabs the marker stood between, in
// either direction and at either end of the row; its tool tip does not go
// with the drag, and every name the row has room for shows whole after it.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "display/resultdisplay.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "settings.h"
#include "tabs/panetree.h"
#include "tabs/sessionpane.h"
#include "mainwindow/sessionpanes.h"
#include "tabs/panefocus.h"
#include "tabs/sessiontabbar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QProcess>
#include <QSplitter>
#include <QTimer>

namespace {

// The mean grey level of the area, inner pixels only.
double meanGrey(const QImage &image, const QRect &area)
{
    const QRect r = area.adjusted(4, 4, -4, -4).intersected(image.rect());
    double sum = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2, ++n)
            sum += qGray(image.pixel(x, y));
    return n > 0 ? sum / n : 0;
}

QString pointText(const QPoint &p) { return QString::number(p.x()) + u' ' + QString::number(p.y()); }

// A restored window split into two panes: the left one holds two sessions,
// the one to be dragged the current one there; the new right pane is the
// window's current one.
struct SplitWindow {
    MainWindow *window = nullptr;
    ResultDisplay *left = nullptr;
    ResultDisplay *right = nullptr;
    QString moving; // the session to drag, "20+2" entered in it
};

// Restores a window at (40, 40), width wide and 480 high, shows it active
// and splits it as SplitWindow says, verifying each step; the caller looks
// at QTest::currentTestFailed() before it uses split.
void showSplitWindow(int width, SplitWindow &split)
{
    MainWindow *window = startRestoredWindow(60000);
    split.window = window;
    QVERIFY(!window->lifecycle()->isRestoring());
    window->resize(width, 480);
    window->move(40, 40);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
    window->activateWindow();

    enter(window, QStringLiteral("1+1"));
    window->action(QStringLiteral("sessionNewTab"))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(window->panes()->paneSessionNames(window->panes()->currentDisplay()).size(), 2, 10000);
    split.moving = window->panes()->currentSession()->name;
    enter(window, QStringLiteral("20+2"));
    split.left = window->panes()->currentDisplay();
    window->action(QStringLiteral("viewSplitRight"))->trigger();
    split.right = window->panes()->currentDisplay();
    QVERIFY(split.right != split.left);
}

// The index of the tab named name in the bar; -1 for none.
int tabNamed(const SessionTabBar *bar, const QString &name)
{
    int tab = -1;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == name)
            tab = i;
    return tab;
}

// A restored window at (40, 40) of the width, 480 high, shown active with
// `tabs` sessions in its one pane, the first one current; null on failure
// (the test has failed then).
MainWindow *showWindowWithTabs(int width, int tabs)
{
    MainWindow *window = startRestoredWindow(60000);
    if (window->lifecycle()->isRestoring())
        return nullptr;
    window->resize(width, 480);
    window->move(40, 40);
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 60000))
        return nullptr;
    window->activateWindow();
    for (int i = 1; i < tabs; ++i)
        window->action(QStringLiteral("sessionNewTab"))->trigger();
    if (!QTest::qWaitFor([&] { return window->panes()->paneSessionNames(window->panes()->currentDisplay()).size() == tabs; },
                         10000))
        return nullptr;
    SessionTabBar *bar = window->panes()->tree().tabBar(window->panes()->currentDisplay());
    bar->setCurrentIndex(0);
    QTest::qWait(500);
    return window;
}

// The names of the bar's tabs in order.
QStringList tabNames(const SessionTabBar *bar)
{
    QStringList names;
    for (int i = 0; i < bar->count(); ++i)
        names.append(bar->tabText(i));
    return names;
}

// The xdotool run that presses at start, leaves the bar downwards, comes
// back over drop from below, rests there for rest seconds and lets go.
QString dragOutAndBack(const QPoint &start, const QPoint &drop, double rest)
{
    return QStringLiteral("xdotool mousemove %1 sleep 0.3 mousedown 1 sleep 0.3 mousemove %2 sleep 0.3 "
                          "mousemove %3 sleep 0.3 mousemove %4 sleep 0.3 mousemove %5 sleep %6 mouseup 1")
        .arg(pointText(start), pointText(start + QPoint(0, 12)), pointText(start + QPoint(0, 60)),
             pointText(drop + QPoint(0, 60)), pointText(drop))
        .arg(rest);
}

} // namespace

class ScreenshotTabDrag : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    // The window of a test that closes it in cleanup, also when it failed.
    MainWindow *shownWindow = nullptr;

private slots:
    void cleanup()
    {
        if (shownWindow) {
            closeWindow(shownWindow);
            resetWindowTestState();
        }
    }

    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(seedSettingsFile());
    }

    void dragOntoRightEdge()
    {
        // The left pane with two tabs, the right pane with one.
        SplitWindow split;
        showSplitWindow(760, split);
        if (QTest::currentTestFailed())
            return;
        auto &[window, left, right, moving] = split;
        const QString rightName = window->panes()->currentSession()->name;
        QTest::qWait(500);

        SessionTabBar *bar = window->panes()->tree().tabBar(left);
        QVERIFY(bar && bar->isVisible());
        const int tab = tabNamed(bar, moving);
        QVERIFY(tab >= 0);
        auto *pane = qobject_cast<SessionPane *>(paneWidget(right));
        QVERIFY(pane);
        const QRect content(pane->mapToGlobal(pane->dropArea().topLeft()), pane->dropArea().size());
        const QPoint start = bar->mapToGlobal(bar->tabRect(tab).center());
        const QPoint target(content.right() - 12, content.center().y());
        QCOMPARE(pane->dropZoneAt(pane->mapFromGlobal(target)), DropZone::Right);

        // While the pointer rests over the edge the marker shows; the shot
        // is taken then, inside the drag.
        QImage during;
        QTimer watch;
        watch.setInterval(50);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!during.isNull() || !pane->dropIndicator->isVisible() || paneFocus().tabDragDepth <= 0
                || (QCursor::pos() - target).manhattanLength() > 2)
                return;
            QTest::qWait(300);
            during = grabScreen();
        });
        watch.start();

        // One xdotool run presses, leaves the bar downwards, rests over the
        // edge and releases; this program keeps handling its events meanwhile.
        QProcess tool;
        tool.start(QStringLiteral("sh"),
                   {QStringLiteral("-c"),
                    QStringLiteral("xdotool mousemove %1 sleep 0.3 mousedown 1 sleep 0.3 "
                                   "mousemove %2 sleep 0.3 mousemove %3 sleep 0.3 mousemove %4 sleep 0.3 "
                                   "mousemove %5 sleep 1.5 mouseup 1")
                        .arg(pointText(start), pointText(start + QPoint(0, 12)), pointText(start + QPoint(0, 60)),
                             pointText(target - QPoint(30, 0)), pointText(target))});
        QVERIFY(tool.waitForStarted(10000));
        QVERIFY(QTest::qWaitFor([&tool] { return tool.state() == QProcess::NotRunning; }, ProcessEndWaitMs));
        QCOMPARE(tool.exitCode(), 0);
        watch.stop();
        QTest::qWait(500);

        QVERIFY2(!during.isNull(), "the drop marker never showed over the right edge");
        saveShot(during, QStringLiteral("tab-drag-right-edge.png"));
        // The right half of the content darker than its left half.
        const QRect leftHalf(content.left(), content.top(), content.width() / 2, content.height());
        const QRect rightHalf(content.left() + content.width() / 2, content.top(), content.width() / 2,
                              content.height());
        const double plain = meanGrey(during, leftHalf);
        const double marked = meanGrey(during, rightHalf);
        QVERIFY2(marked < plain - 8,
                 qPrintable(QStringLiteral("left %1, right %2 (%3)").arg(plain).arg(marked).arg(describe(during, rightHalf.center()))));

        // After the release: a new pane at the right shows the session; the
        // left pane keeps its other tab.
        const QImage after = grabScreen();
        saveShot(after, QStringLiteral("tab-drag-dropped.png"));
        const QList<ResultDisplay *> panes = window->panes()->displays();
        QCOMPARE(panes.size(), 3);
        QCOMPARE(panes.at(0), left);
        QCOMPARE(panes.at(1), right);
        QCOMPARE(panes.at(2)->currentSession()->name, moving);
        QVERIFY(!window->panes()->paneSessionNames(left).contains(moving));
        QCOMPARE(window->panes()->paneSessionNames(right), QStringList{rightName});
        QVERIFY2(panes.at(2)->document()->toPlainText().contains(QStringLiteral("22")),
                 qPrintable(panes.at(2)->document()->toPlainText()));
        QVERIFY(!pane->dropIndicator->isVisible());
        closeWindow(window);
    }

    // A tab dragged straight along its tab row into the tab row of the pane
    // beside it, and let go over that row's second tab, moves into that
    // pane at that place (the tab under the pointer); the shot after the
    // release shows it there.
    void dragAlongTheRowIntoTheNeighbour()
    {
        // A window of its own, not the layout the test before left.
        resetWindowTestState();
        // The left pane with two tabs, the right pane with two.
        SplitWindow split;
        showSplitWindow(1000, split);
        if (QTest::currentTestFailed())
            return;
        auto &[window, left, right, moving] = split;
        enter(window, QStringLiteral("3+3"));
        window->action(QStringLiteral("sessionNewTab"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->panes()->paneSessionNames(right).size(), 2, 10000);
        enter(window, QStringLiteral("4+4"));
        const QStringList rightNames = window->panes()->paneSessionNames(right);
        QTest::qWait(500);

        SessionTabBar *bar = window->panes()->tree().tabBar(left);
        SessionTabBar *target = window->panes()->tree().tabBar(right);
        QVERIFY(bar && bar->isVisible() && target && target->isVisible());
        const int tab = tabNamed(bar, moving);
        QVERIFY(tab >= 0);
        const QPoint start = bar->mapToGlobal(bar->tabRect(tab).center());
        // Over the left part of the right pane's second tab, at the height
        // of the press: the pointer never leaves the row vertically.
        const QRect second = target->tabRect(1);
        const QPoint drop =
            target->mapToGlobal(QPoint(second.left() + second.width() / 4, bar->tabRect(tab).center().y()));
        QCOMPARE(drop.y(), start.y());
        QVERIFY(drop.x() > bar->mapToGlobal(QPoint(bar->parentWidget()->width(), 0)).x());

        // Small steps along the row, a rest over the drop point, the release.
        QStringList moves;
        for (int x = start.x() + 12; x < drop.x(); x += 40)
            moves.append(QStringLiteral("mousemove %1 sleep 0.05").arg(pointText(QPoint(x, start.y()))));
        QProcess tool;
        tool.start(QStringLiteral("sh"),
                   {QStringLiteral("-c"),
                    QStringLiteral("xdotool mousemove %1 sleep 0.3 mousedown 1 sleep 0.3 %2 mousemove %3 sleep 1 "
                                   "mouseup 1")
                        .arg(pointText(start), moves.join(u' '), pointText(drop))});
        QVERIFY(tool.waitForStarted(10000));
        QVERIFY(QTest::qWaitFor([&tool] { return tool.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(tool.exitCode(), 0);
        QTest::qWait(800);
        saveShot(grabScreen(), QStringLiteral("tab-dragged-along-the-row.png"));

        QCOMPARE(window->panes()->displays(), (QList<ResultDisplay *>{left, right}));
        QCOMPARE(window->panes()->paneSessionNames(right),
                 (QStringList{rightNames.at(0), moving, rightNames.at(1)}));
        QVERIFY(!window->panes()->paneSessionNames(left).contains(moving));
        QCOMPARE(right->currentSession()->name, moving);
        QVERIFY2(right->document()->toPlainText().contains(QStringLiteral("22")),
                 qPrintable(right->document()->toPlainText()));
        closeWindow(window);
        resetWindowTestState();
    }

    // Five tabs in one pane; tab `from` is dragged out of the row and back
    // over the left or right half of tab `over`, and let go while the marker
    // shows. The expected order lists the tabs by their first places.
    void dropsWhereTheMarkerShows_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("over");
        QTest::addColumn<bool>("rightHalf");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("first onto the left half of the third") << 0 << 2 << false << QList<int>{1, 0, 2, 3, 4};
        QTest::newRow("first onto the right half of the third") << 0 << 2 << true << QList<int>{1, 2, 0, 3, 4};
        QTest::newRow("first onto the right half of the last") << 0 << 4 << true << QList<int>{1, 2, 3, 4, 0};
        QTest::newRow("second onto the right half of the fourth") << 1 << 3 << true << QList<int>{0, 2, 3, 1, 4};
        QTest::newRow("last onto the left half of the first") << 4 << 0 << false << QList<int>{4, 0, 1, 2, 3};
        QTest::newRow("last onto the right half of the first") << 4 << 0 << true << QList<int>{0, 4, 1, 2, 3};
        QTest::newRow("fourth onto the right half of the second") << 3 << 1 << true << QList<int>{0, 1, 3, 2, 4};
        QTest::newRow("second onto its own right half") << 1 << 1 << true << QList<int>{0, 1, 2, 3, 4};
    }

    void dropsWhereTheMarkerShows()
    {
        QFETCH(int, from);
        QFETCH(int, over);
        QFETCH(bool, rightHalf);
        QFETCH(QList<int>, order);
        resetWindowTestState();
        shownWindow = showWindowWithTabs(736, 5);
        QVERIFY(shownWindow);
        MainWindow *window = shownWindow;
        SessionTabBar *bar = window->panes()->tree().tabBar(window->panes()->currentDisplay());
        QVERIFY(bar && bar->isVisible());
        const QStringList before = tabNames(bar);
        QStringList expected;
        for (int i : order)
            expected.append(before.at(i));

        const QRect target = bar->tabRect(over);
        const QPoint start = bar->mapToGlobal(bar->tabRect(from).center());
        const QPoint drop = bar->mapToGlobal(
            QPoint(target.center().x() + (rightHalf ? 1 : -1) * target.width() / 4, target.center().y()));
        // While the pointer rests over the drop point: the marker, read from
        // the screen, and the tabs it stands between.
        QImage during;
        int marker = -1;
        bool toolTipShown = false;
        QTimer watch;
        watch.setInterval(50);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (paneFocus().tabDragDepth <= 0)
                return;
            toolTipShown = toolTipShown || (bar->toolTipPopup && bar->toolTipPopup->isVisible());
            if (!during.isNull() || (QCursor::pos() - drop).manhattanLength() > 2)
                return;
            QTest::qWait(300);
            marker = bar->dropIndicatorIndex;
            during = grabScreen();
        });
        watch.start();
        QProcess tool;
        tool.start(QStringLiteral("sh"), {QStringLiteral("-c"), dragOutAndBack(start, drop, 1.2)});
        QVERIFY(tool.waitForStarted(10000));
        QVERIFY(QTest::qWaitFor([&tool] { return tool.state() == QProcess::NotRunning; }, ProcessEndWaitMs));
        QCOMPARE(tool.exitCode(), 0);
        watch.stop();
        QVERIFY2(!during.isNull(), "the pointer never rested over the drop point during the drag");
        saveShot(during, QStringLiteral("tab-drop-marker-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY(marker >= 0 && marker <= bar->count());
        QVERIFY2(!toolTipShown, "the tab's tool tip went with the drag");

        // The marker as drawn: a line in the highlight colour at the leading
        // edge of the tab it stands before (the trailing edge of the last).
        const int markerX = marker < bar->count() ? bar->tabRect(marker).left() : bar->tabRect(bar->count() - 1).right() + 1;
        const QPoint onMarker = bar->mapToGlobal(QPoint(markerX, bar->height() / 2));
        const QColor highlight = bar->palette().brush(QPalette::Highlight).color();
        bool drawn = false;
        for (int dx = -2; dx <= 2 && !drawn; ++dx)
            drawn = QColor(during.pixel(onMarker + QPoint(dx, 0))).rgb() == highlight.rgb();
        QVERIFY2(drawn, qPrintable(describe(during, onMarker) + QStringLiteral(" wanted ") + highlight.name()));
        const QString leftOfMarker = marker > 0 ? before.at(marker - 1) : QString();
        const QString rightOfMarker = marker < before.size() ? before.at(marker) : QString();

        // After the release, with the pointer away from the row.
        QVERIFY(movePointer(QPoint(600, 900)));
        QTest::qWait(500);
        saveShot(grabScreen(), QStringLiteral("tab-dropped-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-'));
        QCOMPARE(tabNames(bar), expected);
        const QString moved = before.at(from);
        const int at = int(tabNames(bar).indexOf(moved));
        if (leftOfMarker != moved && rightOfMarker != moved) {
            QCOMPARE(at > 0 ? bar->tabText(at - 1) : QString(), leftOfMarker);
            QCOMPARE(at + 1 < bar->count() ? bar->tabText(at + 1) : QString(), rightOfMarker);
        }
        QCOMPARE(window->panes()->paneSessionNames(window->panes()->currentDisplay()), expected);
        // No tool tip left behind, and every name whole: the row has room.
        QVERIFY(!bar->toolTipPopup || !bar->toolTipPopup->isVisible());
        for (int i = 0; i < bar->count(); ++i)
            QCOMPARE(bar->shownTabText(i), bar->tabText(i));
    }

    // A tab dragged out of the window and let go over the desktop opens its
    // own window there, kept on the screen, not over the old one (whose
    // place is the saved one a new window restores); the shot shows the new
    // window at that point.
    void tearOffAtTheDropPoint()
    {
        MainWindow *window = startRestoredWindow(60000);
        window->resize(560, 420);
        window->move(30, 30);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->activateWindow();
        Settings *s = Settings::instance();
        s->windowPositionSave = true;
        s->windowGeometry = window->saveGeometry();

        enter(window, QStringLiteral("1+1"));
        window->action(QStringLiteral("sessionNewTab"))->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(window->panes()->paneSessionNames(window->panes()->currentDisplay()).size(), 2, 10000);
        const QString moving = window->panes()->currentSession()->name;
        enter(window, QStringLiteral("40+2"));
        QTest::qWait(500);
        SessionTabBar *bar = window->panes()->tree().tabBar(window->panes()->currentDisplay());
        QVERIFY(bar);
        const QPoint start = bar->mapToGlobal(bar->tabRect(bar->currentIndex()).center());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint drop(window->frameGeometry().right() + 150, window->frameGeometry().top() + 200);
        QVERIFY(screen.contains(drop));

        QProcess tool;
        tool.start(QStringLiteral("sh"),
                   {QStringLiteral("-c"),
                    QStringLiteral("xdotool mousemove %1 sleep 0.3 mousedown 1 sleep 0.3 mousemove %2 sleep 0.3 "
                                   "mousemove %3 sleep 0.3 mousemove %4 sleep 0.5 mouseup 1")
                        .arg(pointText(start), pointText(start + QPoint(0, 60)),
                             pointText(window->frameGeometry().topRight() + QPoint(60, 60)), pointText(drop))});
        QVERIFY(tool.waitForStarted(10000));
        QVERIFY(QTest::qWaitFor([&tool] { return tool.state() == QProcess::NotRunning; }, ProcessEndWaitMs));
        QCOMPARE(tool.exitCode(), 0);

        MainWindow *torn = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (MainWindow *w : WindowRegistry::liveWindows())
                    if (w != window && w->panes()->sessionTable().contains(moving))
                        torn = w;
                return torn != nullptr;
            },
            10000));
        QVERIFY(QTest::qWaitForWindowExposed(torn, 10000));
        QTest::qWait(800);
        const QRect frame = torn->frameGeometry();
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("tab-torn-off.png"));
        // Where the pointer let go: a quarter of the width left of it and
        // 18 px above it, moved left as far as needed to stay on the screen;
        // not at the old window's place, which the new window restored.
        const QPoint wanted(drop.x() - frame.width() / 4, drop.y() - 18);
        QVERIFY(screen.contains(frame));
        if (screen.contains(QRect(wanted, frame.size())))
            QCOMPARE(frame.topLeft(), wanted);
        else
            QCOMPARE(frame.topLeft(), QPoint(screen.right() + 1 - frame.width(), wanted.y()));
        QVERIFY(frame.topLeft() != window->frameGeometry().topLeft());
        // The screen shows the new window's history there.
        ResultDisplay *shown = torn->panes()->currentDisplay();
        const QImage own = shown->viewport()->grab().toImage();
        const QPoint probe(own.width() - 4, own.height() - 4);
        const QPoint onScreen = shown->viewport()->mapToGlobal(probe);
        QCOMPARE(QColor(shot.pixel(onScreen)).rgb(), own.pixelColor(probe).rgb());
        QVERIFY2(shown->document()->toPlainText().contains(QStringLiteral("42")),
                 qPrintable(shown->document()->toPlainText()));
        closeWindow(torn);
        closeWindow(window);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotTabDrag)

#include "screenshot_tabdrag.moc"
