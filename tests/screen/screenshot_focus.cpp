// Where the keyboard focus goes when a calculator window loses and regains
// the activation, under a real X server (Xvfb), where activation is the
// window system's: with two panes and the focus in the right editor,
// another window takes the activation and gives it back; the focus is in
// the right editor again (also when the window had moved its focus to the
// left editor meanwhile, and when a context menu was open at the
// activation) and the accent frame is on the right pane only. A window
// closed with a restore pending is left alone (and, under ASan, never read
// after it is gone). F6, pressed through the X server, stops only at parts
// the window shows (a dock behind another in its tab group comes to the
// front at its turn) and reaches every open dock.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "appearance/themecolors.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "docks/docktable.h"
#include "mainwindow/dockmanager.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"

#include <QApplication>
#include <QDockWidget>
#include <QMenu>
#include <QSet>

namespace {

bool isFocusedIn(QWidget *w)
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

// Pixels near the colour on the ring of `width` pixels just inside area
// (the frame is drawn a few pixels inside the editor's edge).
int ringPixels(const QImage &image, const QRect &area, const QColor &color, int width)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const bool onRing = x < r.left() + width || x > r.right() - width || y < r.top() + width
                                || y > r.bottom() - width;
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            // The frame's rounded corners blend it a little with the ground.
            n += onRing && qAbs(c.red() - color.red()) < 40 && qAbs(c.green() - color.green()) < 40
                 && qAbs(c.blue() - color.blue()) < 40;
        }
    return n;
}

// Runs `act` once, when the watched window is next activated, before the
// window itself sees the activation.
class OnActivation : public QObject
{
public:
    OnActivation(QWidget *watched, std::function<void()> act) : action(std::move(act))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::WindowActivate && action) {
            watched->removeEventFilter(this);
            std::function<void()> once = std::move(action);
            action = nullptr;
            once();
        }
        return false;
    }

private:
    std::function<void()> action;
};

} // namespace

class ScreenshotFocus : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    MainWindow *window = nullptr;
    QWidget *other = nullptr;
    Editor *left = nullptr;
    Editor *right = nullptr;

    // Another program's window takes the activation.
    void activateOther()
    {
        other->show();
        other->raise();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other, 20000));
    }

    void activateWindowAgain()
    {
        window->raise();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, 20000));
    }

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(seedSettingsFile());
        Settings::instance()->colorSchemeName = QStringLiteral("One Dark");
    }

    void init()
    {
        resetWindowTestState();
        window = startRestoredWindow(60000);
        QVERIFY(!window->lifecycle()->isRestoring());
        window->panes()->splitActivePane(Qt::Horizontal, true);
        window->resize(760, 420);
        window->move(40, 40);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, 20000));
        const QList<Editor *> editors = window->panes()->tree().editors();
        QCOMPARE(editors.size(), 2);
        left = editors.at(0);
        right = editors.at(1);
        QVERIFY(left->mapTo(window, QPoint(0, 0)).x() < right->mapTo(window, QPoint(0, 0)).x());
        right->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(isFocusedIn(right));
        QTest::qWait(400);

        other = new QWidget;
        other->setWindowTitle(QStringLiteral("Another program"));
        other->resize(240, 120);
        other->move(860, 40);
    }

    void cleanup()
    {
        delete other;
        other = nullptr;
        if (window)
            closeWindow(window);
    }

    void awayAndBack()
    {
        activateOther();
        // While the window is inactive its own focus moves to the left editor.
        left->setFocus(Qt::OtherFocusReason);
        activateWindowAgain();
        QTRY_VERIFY_WITH_TIMEOUT(isFocusedIn(right), 5000);
        QTest::qWait(500);
        QVERIFY(isFocusedIn(right));
        QCOMPARE(paneFocus().activeDisplayTracker.data(), right);

        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("focus-restored.png"));
        // The accent frame is on the right editor only.
        const QColor accent = themeColorsFromSettings(Settings::instance()).primary;
        const QRect rightArea = screenRect(right);
        const QRect leftArea = screenRect(left);
        const int rightRing = ringPixels(shot, rightArea, accent, 12);
        const int leftRing = ringPixels(shot, leftArea, accent, 12);
        QVERIFY2(rightRing > rightArea.width(), qPrintable(QStringLiteral("right frame: %1 accent pixels at %2")
                                                               .arg(rightRing)
                                                               .arg(describe(shot, rightArea.center() - QPoint(rightArea.width() / 2 - 1, 0)))));
        QVERIFY2(leftRing < 8, qPrintable(QStringLiteral("left frame: %1 accent pixels").arg(leftRing)));
    }

    void viewportFocusComesBack()
    {
        right->viewport()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(isFocusedIn(right));
        QWidget *had = QApplication::focusWidget();
        activateOther();
        left->setFocus(Qt::OtherFocusReason);
        activateWindowAgain();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), had, 5000);
    }

    void contextMenuAtActivation()
    {
        activateOther();
        left->setFocus(Qt::OtherFocusReason);
        // A context menu opens as the window is activated and closes 100 ms
        // later; the focus comes back to the right editor after it.
        QMenu menu;
        menu.addAction(QStringLiteral("Copy"));
        OnActivation opener(window, [this, &menu] {
            menu.popup(window->mapToGlobal(QPoint(200, 200)));
            QTimer::singleShot(100, &menu, &QMenu::close);
        });
        activateWindowAgain();
        QTRY_VERIFY_WITH_TIMEOUT(!menu.isVisible(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(isFocusedIn(right), 5000);
        QTest::qWait(400);
        QVERIFY(isFocusedIn(right));
        QCOMPARE(paneFocus().activeDisplayTracker.data(), right);
    }

    void f6ReachesEveryOpenDock_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("Constants and History in one tab group")
            << QStringList{QStringLiteral("viewConstants"), QStringLiteral("viewHistory")};
        QTest::newRow("the Formula Book alone") << QStringList{QStringLiteral("viewFormulaBook")};
        QTest::newRow("the Bitfield alone") << QStringList{QStringLiteral("viewBitfield")};
        QTest::newRow("every dock")
            << QStringList{QStringLiteral("viewFormulaBook"),   QStringLiteral("viewConstants"),
                           QStringLiteral("viewFunctions"),     QStringLiteral("viewVariables"),
                           QStringLiteral("viewUserFunctions"), QStringLiteral("viewUserUnits"),
                           QStringLiteral("viewHistory"),       QStringLiteral("viewBitfield")};
    }

    // From the left editor F6 goes once round the cycle: every stop is a
    // widget the screen shows, in a dock that shows, and the stops together
    // reach every open dock; then the focus is back in the left editor.
    void f6ReachesEveryOpenDock()
    {
        QFETCH(QStringList, actions);
        // The docks an earlier test left open closed first.
        for (const DockKind &kind : dockKinds())
            window->docks()->hideDock(kind.row);
        for (const QString &id : actions) {
            window->action(id)->trigger();
            QTest::qWait(300);
        }
        QSet<QDockWidget *> open;
        for (QDockWidget *dock : window->docks()->dockList())
            if (!dock->isHidden())
                open.insert(dock);
        QCOMPARE(open.size(), actions.size());
        left->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(isFocusedIn(left));
        QTest::qWait(400);

        const int stops = int(window->focusChain().size());
        QSet<QDockWidget *> reached;
        for (int step = 1; step <= stops; ++step) {
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("F6")}));
            QTest::qWait(250);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY2(focused, qPrintable(QStringLiteral("no focus after %1 F6").arg(step)));
            const QString what = QString::fromLatin1(focused->metaObject()->className()) + QLatin1Char(' ')
                                 + focused->objectName();
            QVERIFY2(focused->isVisible() && focused->window() == window, qPrintable(what));
            const QRect onScreen = screenRect(focused);
            QVERIFY2(window->frameGeometry().contains(onScreen.center()),
                     qPrintable(what + QStringLiteral(" at %1,%2 %3 × %4 in a window at %5,%6 %7 × %8")
                                           .arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width()).arg(onScreen.height())
                                           .arg(window->frameGeometry().x()).arg(window->frameGeometry().y())
                                           .arg(window->frameGeometry().width()).arg(window->frameGeometry().height())));
            if (QDockWidget *dock = window->docks()->ownsWidget(focused)) {
                QVERIFY2(dock->isVisible(), qPrintable(what + QStringLiteral(" in ") + dock->objectName()));
                reached.insert(dock);
                if (step == stops - 1)
                    saveShot(grabScreen(), QStringLiteral("focus-f6-%1.png")
                                               .arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
            }
        }
        QCOMPARE(reached, open);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("F6")}));
        QTRY_VERIFY(isFocusedIn(left) || isFocusedIn(right));
    }

    void closedWithRestorePending()
    {
        MainWindow *second = startRestoredWindow(60000);
        second->setAttribute(Qt::WA_DeleteOnClose);
        second->resize(400, 300);
        second->move(120, 500);
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second, 60000));
        QPointer<MainWindow> gone(second);
        QPointer<ResultDisplay> goneDisplay(second->panes()->currentDisplay());
        // The window closes on the first turn after its activation, before
        // any of its restore attempts runs.
        OnActivation closer(second, [gone] { QTimer::singleShot(0, gone, [gone] { gone->close(); }); });
        second->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!gone, 5000);
        QTest::qWait(500);
        QVERIFY(!goneDisplay);
        QVERIFY(!paneFocus().activePaneTracker || paneFocus().activePaneTracker->window() == window);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotFocus)

#include "screenshot_focus.moc"
