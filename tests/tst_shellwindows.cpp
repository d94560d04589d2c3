// Further windows and closing, in the test process: a new window's first
// session is numbered over every open window, it opens 32 pixels right of
// and below its source or centred when that leaves the screen, takes over
// the source's status choices, and closing one of two windows writes its
// pending change at once and hands the primary role on. Runs offscreen
// with its own data folders (test mode). The shutdown cases that end the
// process are in tst_shutdown.
#include "display/resultdisplay.h"
#include "layouttestsupport.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/keypadpanel.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowpersistence.h"
#include "mainwindow/windowregistry.h"
#include "windowsettings/windowsettings.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessiontabcommands.h"
#include "testhelper.h"
#include "themetestsupport.h"
#include "windowtestsupport.h"
#include <QScreen>
#include <QTemporaryDir>

class MainWindowTestAccess
{
public:
    static void setStatusChoices(MainWindow *w, char angle, char format, int precision)
    {
        w->windowSettings()->setStatusChoices(angle, format, precision);
    }
    static QString statusChoices(MainWindow *w)
    {
        return QStringLiteral("%1 %2 %3")
            .arg(QLatin1Char(w->windowSettings()->angleUnit()))
            .arg(QLatin1Char(w->windowSettings()->resultFormat()))
            .arg(w->windowSettings()->precision());
    }
    static bool saveRequested(MainWindow *w) { return w->persistence()->isSaveRequested(); }
    static bool hasScrollMemory(MainWindow *w) { return !w->persistence()->scrollValues().isEmpty(); }
    static void rememberScroll(MainWindow *w, const QString &name)
    {
        w->persistence()->rememberScroll(name, ScrollAnchor{1, 2}, 3);
    }
};

namespace {

// The windows of the saved layout document, each as its list of tab names.
QList<QStringList> layoutWindows()
{
    return layoutWindowTabNames(Settings::instance()->sessionLayoutJson);
}

} // namespace

class ShellWindowsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QList<QPointer<MainWindow>> windows;

    MainWindow *first()
    {
        windows.append(startRestoredWindow());
        return windows.last();
    }
    MainWindow *track(MainWindow *w)
    {
        windows.append(w);
        return w;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        waitForPendingSaves();
        removeSessionFiles();
        Settings::instance()->sessionLayoutJson.clear();
    }

    void cleanup()
    {
        waitForPendingSaves();
        for (const QPointer<MainWindow> &w : windows)
            delete w.data();
        windows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(WindowRegistry::liveWindows().isEmpty());
    }

    // With Untitled-1 and Untitled-2 in the first window, a new window's
    // first session is Untitled-3; its editor and scroll memory start empty.
    void newWindowTakesTheNextUntitledNumber()
    {
        MainWindow *a = first();
        QCOMPARE(a->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
        a->tabCommands()->openNewSessionTab();
        QCOMPARE(a->panes()->currentSession()->name, QStringLiteral("Untitled-2"));
        QCOMPARE(a->panes()->sessionTable().keys(), (QStringList{QStringLiteral("Untitled-1"), QStringLiteral("Untitled-2")}));
        QCOMPARE(a->panes()->paneSessionNames(a->panes()->currentDisplay()),
                 (QStringList{QStringLiteral("Untitled-1"), QStringLiteral("Untitled-2")}));

        MainWindow *b = track(a->createNewWindow(false));
        QVERIFY(b);
        QCOMPARE(b->panes()->currentSession()->name, QStringLiteral("Untitled-3"));
        QCOMPARE(b->panes()->sessionTable().keys(), QStringList{QStringLiteral("Untitled-3")});
        QCOMPARE(b->panes()->paneSessionNames(b->panes()->currentDisplay()), QStringList{QStringLiteral("Untitled-3")});
        QVERIFY(b->panes()->currentEditor()->text().isEmpty());
        QVERIFY(!MainWindowTestAccess::hasScrollMemory(b));
        QVERIFY(b->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!b->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(b->isVisible());
        // The layout document knows both windows.
        QCOMPARE(layoutWindows().size(), 2);
        // A third: every open window's names count.
        MainWindow *c = track(b->createNewWindow(true));
        QCOMPARE(c->panes()->currentSession()->name, QStringLiteral("Untitled-4"));
        QCOMPARE(openSessionNames(nullptr).size(), 4);
        QCOMPARE(openSessionNames(a).keys(), (QStringList{QStringLiteral("Untitled-3"), QStringLiteral("Untitled-4")}));
    }

    void newWindowPosition_data()
    {
        QTest::addColumn<QRect>("source");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("beside") << QRect(100, 80, 400, 300) << QSize(400, 300) << screen << QPoint(132, 112);
        QTest::newRow("just fits") << QRect(848, 692, 400, 300) << QSize(400, 300) << screen << QPoint(880, 724);
        // At the bottom-right corner the offset leaves the screen: centred.
        QTest::newRow("bottom-right corner") << QRect(880, 724, 400, 300) << QSize(400, 300) << screen
                                             << QPoint(440, 362);
        QTest::newRow("second screen") << QRect(1500, 100, 400, 300) << QSize(400, 300)
                                       << QRect(1280, 0, 1920, 1080) << QPoint(1532, 132);
        QTest::newRow("larger than the screen") << QRect(0, 0, 400, 300) << QSize(1400, 300) << screen
                                                << QPoint(-60, 362);
        QTest::newRow("no screen area") << QRect(880, 724, 400, 300) << QSize(400, 300) << QRect()
                                        << QPoint(912, 756);
    }

    void newWindowPosition()
    {
        QFETCH(QRect, source);
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QTEST(::newWindowPosition(source, size, area), "expected");
    }

    // On the offscreen screen: beside the source window, or centred when the
    // source sits at the bottom-right corner.
    void newWindowIsPlaced()
    {
        MainWindow *a = first();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // A window without keypad (gone once its deferred deletion has run)
        // can be as small as 300 × 200.
        a->keypadPanel()->restoreWindowKeypadLayout(false, 0);
        QCoreApplication::sendPostedEvents();
        a->resize(300, 200);
        a->move(available.topLeft() + QPoint(40, 30));
        MainWindow *b = track(a->createNewWindow(true));
        QCOMPARE(b->size(), a->size());
        QCOMPARE(b->pos(), a->frameGeometry().topLeft() + QPoint(32, 32));

        a->move(available.bottomRight() - QPoint(a->frameGeometry().width(), a->frameGeometry().height()) + QPoint(1, 1));
        MainWindow *c = track(a->createNewWindow(false));
        QCOMPARE(c->pos(), available.center() - QRect(QPoint(0, 0), c->size()).center());
    }

    void newWindowTakesOverStatusChoices()
    {
        MainWindow *a = first();
        MainWindowTestAccess::setStatusChoices(a, 'g', 'h', 12);
        MainWindow *b = track(a->createNewWindow(false));
        QCOMPARE(MainWindowTestAccess::statusChoices(b), QStringLiteral("g h 12"));
        // Nothing happens for no source.
        b->copyUiStateFrom(nullptr);
        QCOMPARE(MainWindowTestAccess::statusChoices(b), QStringLiteral("g h 12"));
    }

    void persistedWindowOpensNoWindow()
    {
        MainWindow *a = first();
        a->layouts()->persistState();
        QVERIFY(a->lifecycle()->hasPersistedState());
        QCOMPARE(a->createNewWindow(true), nullptr);
        QCOMPARE(WindowRegistry::liveWindows().size(), 1);
        // No new tab either.
        a->tabCommands()->openNewSessionTab();
        QCOMPARE(a->panes()->sessionTable().size(), 1);
    }

    // Only the first window gets its native window before it is shown (all
    // screens share one scale offscreen).
    void primaryWindowIsCreatedEarly()
    {
        auto *a = track(new MainWindow(true));
        QCOMPARE(primaryWindow(), a);
        QVERIFY(!a->isVisible());
        QVERIFY(a->testAttribute(Qt::WA_WState_Created));
        auto *b = track(new MainWindow(false));
        QVERIFY(!b->testAttribute(Qt::WA_WState_Created));
        QTRY_VERIFY(!a->lifecycle()->isRestoring());
    }

    void preferredLaunchWindow()
    {
        QCOMPARE(::preferredLaunchWindow(), nullptr);
        MainWindow *a = first();
        MainWindow *b = track(a->createNewWindow(false));
        QVERIFY(b);
        // Nothing active offscreen: the primary window is the fallback.
        QCOMPARE(::preferredLaunchWindow(), a);
        a->layouts()->persistState();
        QCOMPARE(::preferredLaunchWindow(), b);
        b->layouts()->persistState();
        QCOMPARE(::preferredLaunchWindow(), nullptr);
    }

    // Closing the primary of two windows writes its pending change at once,
    // drops it from the layout and makes the other window primary, which
    // then persists everything.
    void closingThePrimaryOfTwo()
    {
        MainWindow *a = first();
        MainWindow *b = track(a->createNewWindow(false));
        enter(a, QStringLiteral("6*7"));
        QVERIFY(MainWindowTestAccess::saveRequested(a));
        const QString aFile = sessionFilePath(a->panes()->currentSession()->name);
        QVERIFY(!QFile::exists(aFile));
        QCOMPARE(primaryWindow(), a);

        a->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(a->close());
        waitForPendingSaves();
        QVERIFY(QFile::exists(aFile));
        QJsonObject body;
        QVERIFY(readSessionFile(aFile, &body));
        QCOMPARE(body.value(QStringLiteral("history")).toArray().size(), 1);
        QCOMPARE(primaryWindow(), b);
        QCOMPARE(WindowRegistry::liveWindows(), QList<MainWindow *>{b});
        QCOMPARE(layoutWindows(), QList<QStringList>{QStringList{b->panes()->currentSession()->name}});
        QVERIFY(!isShutdownInProgress());

        // What a shutdown does now goes through the other window.
        enter(b, QStringLiteral("1+1"));
        primaryWindow()->layouts()->persistState();
        QVERIFY(b->lifecycle()->hasPersistedState());
        QJsonObject bBody;
        QVERIFY(readSessionFile(sessionFilePath(b->panes()->currentSession()->name), &bBody));
        QCOMPARE(bBody.value(QStringLiteral("history")).toArray().size(), 1);
        QTRY_VERIFY(windows.first().isNull());
    }

    // A further window closed while the primary stays: the primary role stays.
    void closingAFurtherWindow()
    {
        MainWindow *a = first();
        MainWindow *b = track(a->createNewWindow(false));
        QVERIFY(b->close());
        QCOMPARE(primaryWindow(), a);
        QCOMPARE(WindowRegistry::liveWindows(), QList<MainWindow *>{a});
        QCOMPARE(layoutWindows().size(), 1);
    }
};

QUARK_TEST_MAIN(ShellWindowsTest)

#include "tst_shellwindows.moc"
