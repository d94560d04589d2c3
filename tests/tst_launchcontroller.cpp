// The launch controller with real windows, offscreen: requests wait for the
// first window and for its restore, a modal dialog is brought forward once
// and holds back a new window or tab, the three "SubsequentLaunchAction"
// values, a minimised window comes back, the activation token variable is
// put back as it was, and nothing is served once the program shuts down.
#include "launchcontroller.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "settings.h"
#include "testhelper.h"
#include "themetestsupport.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"
#include <QDialog>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Name of the dynamic property on the application object that droppedDuringShutdown() sets to true
// to stand for a program on its way out. cleanup() clears it again, since it would otherwise
// outlive the test.
const char *const ShutdownProperty = "quarkulatorShutdownInProgress";
const char *const TokenVariable = "XDG_ACTIVATION_TOKEN";

LaunchRequest requestWithToken(const QByteArray &token)
{
    LaunchRequest request;
    request.token = token;
    return request;
}
} // namespace

class LaunchControllerTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

    // Takes a plain int rather than an enum, so that a row can also store a value out of range,
    // such as the 7 in actions_data().
    static void setAction(int action) { Settings::instance()->subsequentLaunchAction = action; }

    // A controller serving a restored first window, with the given action.
    struct Serving {
        // The comma expression stores the action before the window is started. The spy member is
        // built before this constructor's body runs, so it is already listening when
        // setMainWindow() is called.
        explicit Serving(int action) : window((setAction(action), startRestoredWindow()))
        {
            controller.setMainWindow(window);
        }
        // Not owned here: cleanup() deletes the windows still alive after the test. The spy below
        // must stay declared after the controller, because members are built in declaration order
        // and it connects to the controller.
        MainWindow *window;
        LaunchController controller;
        QSignalSpy handled{&controller, &LaunchController::requestHandled};
    };

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
        QVERIFY(seedSettingsFile());
    }

    // Runs after each test and each data row. The shutdown marks are taken back first, pending
    // saves are waited for while their windows still exist, and only then are the windows deleted.
    void cleanup()
    {
        qApp->setProperty(ShutdownProperty, QVariant());
        shutdownRequestedFlag().store(false);
        waitForPendingSaves();
        qDeleteAll(WindowRegistry::liveWindows());
        // Objects given to deleteLater() are normally freed only by a running event loop. Sending
        // the events here keeps leftovers of one test from reaching the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setAction(0);
    }

    // Requests that come before the first window wait, and are served in
    // order once it is handed over and restored; never while it restores.
    void requestsWaitForTheRestoredWindow()
    {
        LaunchController controller;
        QSignalSpy handled(&controller, &LaunchController::requestHandled);
        controller.scheduleRequest(LaunchRequest());
        controller.scheduleRequest(LaunchRequest());
        // Runs the event loop for a moment, so that a request served too early would show up in
        // the spy.
        QTest::qWait(60);
        QCOMPARE(handled.size(), 0);
        QCOMPARE(controller.pendingRequests(), 2);

        auto *window = new MainWindow(true);
        window->showWhenReady();
        bool servedWhileRestoring = false;
        // Looks at the restore state at the moment of the signal, as it may have changed by the
        // time the test checks. The "or" keeps a single bad moment from being overwritten by a
        // later good one.
        connect(&controller, &LaunchController::requestHandled, this,
                [&servedWhileRestoring] { servedWhileRestoring = servedWhileRestoring || isAnyWindowRestoring(); });
        controller.setMainWindow(window);
        QTRY_COMPARE(handled.size(), 2);
        QVERIFY(!servedWhileRestoring);
        QCOMPARE(handled.at(0).at(0).value<MainWindow *>(), window);
        QCOMPARE(handled.at(1).at(0).value<MainWindow *>(), window);
        QCOMPARE(controller.pendingRequests(), 0);
        QCOMPARE(WindowRegistry::liveWindows().size(), 1);
    }

    // "windows" counts the live windows after both launches, "sessionsOfFirst" the sessions of the
    // first window. Two new windows give 1 + 2 = 3 windows, two new tabs give 1 + 2 = 3 sessions
    // in one window.
    void actions_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("sessionsOfFirst");
        QTest::newRow("activate") << 0 << 1 << 1;
        QTest::newRow("out of range reads as activate") << 7 << 1 << 1;
        QTest::newRow("new window, twice") << 1 << 3 << 1;
        QTest::newRow("new tab, twice") << 2 << 1 << 3;
    }

    // Two launches in quick succession.
    void actions()
    {
        QFETCH(int, action);
        Serving serving(action);
        MainWindow *window = serving.window;
        LaunchController &controller = serving.controller;
        QSignalSpy &handled = serving.handled;
        controller.scheduleRequest(LaunchRequest());
        controller.scheduleRequest(LaunchRequest());
        QTRY_COMPARE(handled.size(), 2);
        QTEST(int(WindowRegistry::liveWindows().size()), "windows");
        QTEST(int(window->panes()->sessionTable().size()), "sessionsOfFirst");
        if (action == 1) {
            // Each new window served its request and is the last active one.
            auto *second = handled.at(0).at(0).value<MainWindow *>();
            auto *third = handled.at(1).at(0).value<MainWindow *>();
            QVERIFY(second && third && second != window && third != second);
            QCOMPARE(controller.lastActiveWindow(), third);
            QCOMPARE(third->panes()->currentSession()->name, QStringLiteral("Untitled-3"));
        } else {
            // For activation and for new tabs the first window serves the request itself, so the
            // signal names it and no other.
            QCOMPARE(handled.at(1).at(0).value<MainWindow *>(), window);
        }
        if (action == 2)
            QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-3"));
    }

    void modalDialog_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("activate") << 0;
        QTest::newRow("new window") << 1;
        QTest::newRow("new tab") << 2;
    }

    // With a modal dialog open: activating counts as served at once; a new
    // window or tab waits until the dialog is closed.
    void modalDialog()
    {
        QFETCH(int, action);
        Serving serving(action);
        MainWindow *window = serving.window;
        LaunchController &controller = serving.controller;
        QSignalSpy &handled = serving.handled;
        // Declared after the controller and the window, so the dialog goes first at the end of the
        // test. A window deleted before it would try to delete this stack object as its child.
        QDialog dialog(window);
        dialog.setModal(true);
        dialog.show();
        // The request must not be scheduled before Qt counts the dialog as modal, or the
        // controller would see no dialog at all.
        QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);

        controller.scheduleRequest(requestWithToken("launch-token"));
        if (action == 0) {
            QTRY_COMPARE(handled.size(), 1);
            QCOMPARE(handled.at(0).at(0).value<MainWindow *>(), window);
            QCOMPARE(controller.pendingRequests(), 0);
            return;
        }
        // That nothing happens cannot be polled for, so the test waits a fixed time and then
        // checks that the request is still queued.
        QTest::qWait(200);
        QCOMPARE(handled.size(), 0);
        QCOMPARE(controller.pendingRequests(), 1);
        QCOMPARE(WindowRegistry::liveWindows().size(), 1);
        QCOMPARE(window->panes()->sessionTable().size(), 1);

        dialog.close();
        QTRY_COMPARE(handled.size(), 1);
        QCOMPARE(WindowRegistry::liveWindows().size(), action == 1 ? 2 : 1);
        QCOMPARE(int(window->panes()->sessionTable().size()), action == 2 ? 2 : 1);
    }

    // The first request is queued before the shutdown mark and the second is turned away after it,
    // so one is pending. Handing over the window then empties the queue without a signal.
    void droppedDuringShutdown()
    {
        MainWindow *window = startRestoredWindow();
        LaunchController controller;
        QSignalSpy handled(&controller, &LaunchController::requestHandled);
        controller.scheduleRequest(LaunchRequest());
        qApp->setProperty(ShutdownProperty, true);
        controller.scheduleRequest(LaunchRequest());
        QCOMPARE(controller.pendingRequests(), 1);
        controller.setMainWindow(window);
        QTest::qWait(50);
        QCOMPARE(controller.pendingRequests(), 0);
        QCOMPARE(handled.size(), 0);
    }

    // When no window is left, the queue goes.
    void noWindowLeftDropsTheQueue()
    {
        MainWindow *window = startRestoredWindow();
        LaunchController controller;
        QSignalSpy handled(&controller, &LaunchController::requestHandled);
        controller.setMainWindow(window);
        window->layouts()->persistState();
        // The window object stays alive but hidden, and that is enough for the controller to treat
        // it as no window left.
        window->hide();
        controller.scheduleRequest(LaunchRequest());
        controller.scheduleRequest(LaunchRequest());
        // An empty queue alone could also mean that the requests were served. The spy, still at 0,
        // tells that they were dropped.
        QTRY_COMPARE(controller.pendingRequests(), 0);
        QCOMPARE(handled.size(), 0);
    }

    // Window states are passed as int columns. The second row combines two flags, and only the
    // minimised one may be cleared: minimised and maximised comes back as maximised.
    void minimisedWindowComesBack_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("expected");
        QTest::newRow("normal") << int(Qt::WindowMinimized) << int(Qt::WindowNoState);
        QTest::newRow("maximised") << int(Qt::WindowMinimized | Qt::WindowMaximized) << int(Qt::WindowMaximized);
    }

    void minimisedWindowComesBack()
    {
        QFETCH(int, state);
        MainWindow *window = startRestoredWindow();
        window->setWindowState(Qt::WindowStates(state));
        activateWindowForLaunch(window, "token");
        QTEST(int(window->windowState()), "expected");
        QVERIFY(window->isVisible());
        // A null window must be accepted; the row passes if the call returns.
        activateWindowForLaunch(nullptr, "token");
    }

    // "apply" is the first argument of the scope object, and "during" is what the variable reads
    // while that object lives. With "apply" false or an empty token, the old value shows through.
    void activationToken_data()
    {
        QTest::addColumn<bool>("setBefore");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QByteArray>("during");
        QTest::newRow("unset, token given") << false << true << QByteArray("new") << QByteArray("new");
        QTest::newRow("set, token given") << true << true << QByteArray("new") << QByteArray("new");
        QTest::newRow("set, no token") << true << true << QByteArray() << QByteArray("old");
        QTest::newRow("unset, no token") << false << true << QByteArray() << QByteArray();
        QTest::newRow("not Wayland") << true << false << QByteArray("new") << QByteArray("old");
    }

    // The variable is as it was after the call, set or unset.
    void activationToken()
    {
        QFETCH(bool, setBefore);
        QFETCH(bool, apply);
        QFETCH(QByteArray, token);
        if (setBefore)
            qputenv(TokenVariable, "old");
        else
            qunsetenv(TokenVariable);
        {
            // The inner block ends the scope object's life before the checks below, which look at
            // what its destructor left behind.
            const ScopedActivationToken scope(apply, token);
            QTEST(qgetenv(TokenVariable), "during");
        }
        // Asks whether the variable exists, since a comparison of values cannot tell an unset
        // variable from an empty one.
        QCOMPARE(qEnvironmentVariableIsSet(TokenVariable), setBefore);
        if (setBefore)
            QCOMPARE(qgetenv(TokenVariable), QByteArray("old"));
        qunsetenv(TokenVariable);
    }
};

QUARK_TEST_MAIN(LaunchControllerTest)

#include "tst_launchcontroller.moc"
