// The resize guard: its decision as a table (expired, the remembered size,
// no accepted sizes, below the minimum, an accepted size expanded to the
// minimum), and a calculator window (offscreen, own data folders) resized
// by the window system after a dock toggle: undone while the guard runs,
// with the docks' sizes taken first; kept once the guard expired; never
// undone for a maximized window.
#include "mainwindow/mainwindow.h"
#include "docks/resizeguard.h"
#include "settings.h"
#include "testhelper.h"
#include "windowtestsupport.h"

#include <QDockWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The window system reports that it gave the window the client size `size`.
void resizeFromWindowSystem(QWidget *w, const QSize &size)
{
    QWindow *handle = w->windowHandle();
    QVERIFY(handle);
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        handle, QRect(handle->geometry().topLeft(), size));
}

} // namespace

class TestResizeGuard : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    MainWindow *window = nullptr;

private slots:
    void decision_data()
    {
        QTest::addColumn<bool>("expired");
        QTest::addColumn<QSize>("remembered");
        QTest::addColumn<QList<QSize>>("accepted");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("restore");
        const QSize remembered(800, 600);
        const QSize minimum(300, 200);
        const QList<QSize> none;
        QTest::newRow("expired") << true << remembered << none << minimum << QSize(700, 600) << false;
        QTest::newRow("expired, below the minimum") << true << remembered << QList<QSize>{{640, 480}} << minimum
                                                    << QSize(100, 100) << false;
        QTest::newRow("the remembered size") << false << remembered << none << minimum << remembered << false;
        QTest::newRow("no accepted sizes") << false << remembered << none << minimum << QSize(700, 600) << true;
        QTest::newRow("narrower than the minimum") << false << remembered << QList<QSize>{{640, 480}} << minimum
                                                   << QSize(299, 600) << true;
        QTest::newRow("lower than the minimum") << false << remembered << QList<QSize>{{640, 480}} << minimum
                                                << QSize(800, 199) << true;
        QTest::newRow("an accepted size") << false << remembered << QList<QSize>{{640, 480}} << minimum
                                          << QSize(640, 480) << true;
        QTest::newRow("an accepted size expanded in width")
            << false << remembered << QList<QSize>{{640, 480}, {250, 480}} << minimum << QSize(300, 480) << true;
        QTest::newRow("an accepted size expanded in height")
            << false << remembered << QList<QSize>{{640, 150}} << minimum << QSize(640, 200) << true;
        QTest::newRow("a size of the user's own") << false << remembered << QList<QSize>{{640, 480}} << minimum
                                                  << QSize(700, 500) << false;
    }

    void decision()
    {
        QFETCH(bool, expired);
        QFETCH(QSize, remembered);
        QFETCH(QList<QSize>, accepted);
        QFETCH(QSize, minimum);
        QFETCH(QSize, size);
        QFETCH(bool, restore);
        QCOMPARE(sizeRestoreNeeded(SizeGuardState{expired, remembered, accepted}, size, minimum), restore);
    }

    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        // The decision table needs no window.
        if (QTest::currentTestFunction() == QByteArray("decision"))
            return;
        resetWindowTestState();
        window = startRestoredWindow();
        window->docks()->showDock(DockRow::Constants, false);
        window->resize(800, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The window's fit to its screen, queued by the show, and the layouts
        // it sets off run before a test reads the window's size: the event
        // loop turns until a turn leaves the size as it was.
        QSize seen;
        do {
            seen = window->size();
            QCoreApplication::processEvents();
        } while (window->size() != seen);
    }

    void cleanup()
    {
        if (window)
            closeWindow(window);
    }

    void windowSystemResize_data()
    {
        QTest::addColumn<bool>("guardRuns");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("undone");
        QTest::newRow("while the guard runs") << true << false << true;
        QTest::newRow("after the guard expired") << false << false << false;
        QTest::newRow("maximized") << true << true << false;
    }

    void windowSystemResize()
    {
        QFETCH(bool, guardRuns);
        QFETCH(bool, maximized);
        QFETCH(bool, undone);
        ResizeGuard &guard = window->docks()->resizeGuard();
        QDockWidget *dock = window->docks()->dock(DockRow::Constants);
        QVERIFY(dock && dock->isVisible() && !dock->isFloating());
        if (maximized) {
            window->setWindowState(Qt::WindowMaximized);
            QTRY_VERIFY(window->isMaximized());
        }
        const QSize before = window->size();
        // A dock toggle arms the guard; an expired guard is one from long ago.
        window->docks()->rememberWindowSize(0);
        if (!guardRuns)
            guard.expire();
        const QSize given(before.width() - 120, before.height() - 40);
        resizeFromWindowSystem(window, given);
        QCOMPARE(window->size(), given);
        // The docks' sizes are taken before the resize that is to be undone.
        QCOMPARE(guard.dockSizes().size(), guardRuns ? 1 : 0);
        QCOMPARE(guard.isRestorePending(), guardRuns);

        if (undone) {
            QTRY_COMPARE(window->size(), before);
        } else {
            QTest::qWait(50);
            QCOMPARE(window->size(), given);
        }
        QTRY_VERIFY(!guard.isRestorePending());
        QVERIFY(guard.dockSizes().isEmpty());
    }

    void ownLayoutResizeIsAccepted()
    {
        // A resize the window makes itself while the guard runs is taken as
        // the size to keep.
        ResizeGuard &guard = window->docks()->resizeGuard();
        window->docks()->rememberWindowSize(1);
        const QSize before = window->size();
        const QSize wanted = before + QSize(40, 30);
        window->resize(wanted);
        QTRY_COMPARE(window->size(), wanted);
        QCOMPARE(guard.rememberedSize(), wanted);
        QVERIFY(guard.acceptedSizes().contains(before));
    }
};

QTEST_MAIN(TestResizeGuard)
#include "tst_resizeguard.moc"
