// Closing windows when that ends the program, each case in a process of its
// own (the test starts itself with "--scenario <name>"; a shutdown cannot be
// undone within a process): closing the last window persists the session
// once and ends the event loop; closing the primary of two windows writes
// its pending change at once, and a later terminate signal persists through
// the other window. On a full disk (a small tmpfs; it needs root, and the
// case is skipped elsewhere, saying so), Ctrl+Q asks about the unsaved
// session and "Try Again" after space was freed saves every line, while a
// terminate signal ends the program without a question. Offscreen, with its
// own data folders (test mode).
#include "disktestsupport.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/unsavedfiles.h"
#include "mainwindow/windowregistry.h"
#include "modaltestsupport.h"
#include "processtestsupport.h"
#include "scenariotestsupport.h"
#include "session.h"
#include "sessionfiles.h"
#include "startup.h"
#include "testhelper.h"
#include "themetestsupport.h"
#include "windowtestsupport.h"
#include "tabs/sessionpanes.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

int historyEntriesIn(const QString &path)
{
    QJsonObject body;
    return readSessionFile(path, &body) ? int(body.value(QStringLiteral("history")).toArray().size()) : -1;
}

// The session names of the saved layout, all windows.
QStringList layoutSessionNames()
{
    QStringList names;
    for (const QStringList &tabs : layoutWindowTabNames(Settings::instance()->sessionLayoutJson))
        names += tabs;
    return names;
}

// The last window closes with an unsaved calculation: it persists once,
// marks the shutdown and quits.
int lastWindowCloses()
{
    MainWindow *window = startRestoredWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QString file = sessionFilePath(window->panes()->currentSession()->name);
    ensureSessionsFolder();
    FolderWrites writes(sessionsFolderPath());
    // The close comes before the deferred save can run; the quit it asks
    // for ends the event loop.
    enter(window, QStringLiteral("6*7"));
    window->close();
    const int code = QApplication::exec();
    waitForPendingSaves();
    bool ok = expect(code == 0, "the event loop ended with 0");
    ok &= expect(qApp->property("quarkulatorShutdownInProgress").toBool(), "the shutdown is marked");
    ok &= expect(isShutdownInProgress(), "the window's shutdown mark is set");
    const int written = writes.count(QFileInfo(file).fileName());
    if (written != 1)
        qCritical("written %d times", written);
    ok &= expect(written == 1, "the session was written once");
    ok &= expect(historyEntriesIn(file) == 1, "the calculation is in the file");
    ok &= expect(layoutSessionNames() == QStringList{QStringLiteral("Untitled-1")}, "the layout names the session");
    return ok ? 0 : 1;
}

// The primary of two windows closes with an unsaved calculation; then the
// desktop ends the program.
int primaryClosesThenTerminate()
{
    MainWindow *a = startRestoredWindow();
    a->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<MainWindow> b = a->createNewWindow(false);
    const QString aFile = sessionFilePath(a->panes()->currentSession()->name);
    const QString bFile = sessionFilePath(b->panes()->currentSession()->name);
    // The other window's calculation is saved by its deferred save first.
    enter(b, QStringLiteral("1+1"));
    bool ok = expect(QTest::qWaitFor([&] { return QFile::exists(bFile); }, 10000), "the deferred save ran");
    waitForPendingSaves();
    ensureSessionsFolder();
    FolderWrites writes(sessionsFolderPath());
    // The primary closes before its deferred save can run.
    enter(a, QStringLiteral("6*7"));
    a->close();
    waitForPendingSaves();
    ok &= expect(historyEntriesIn(aFile) == 1, "closing wrote the closed window's calculation at once");
    ok &= expect(primaryWindow() == b, "the other window became primary");
    installTerminationSignalRoute();
    QTimer::singleShot(0, b, [] { ::kill(::getpid(), SIGTERM); });
    const int code = QApplication::exec();
    waitForPendingSaves();
    ok &= expect(code == 0, "the event loop ended with 0");
    ok &= expect(historyEntriesIn(bFile) == 1, "the remaining window's calculation is in its file");
    ok &= expect(writes.count(QFileInfo(aFile).fileName()) == 1, "the closed window's file was written once");
    ok &= expect(writes.count(QFileInfo(bFile).fileName()) == 1, "the remaining window's file was written once");
    ok &= expect(layoutSessionNames() == QStringList{QFileInfo(bFile).completeBaseName()},
                 "the layout names the remaining window only");
    // The quit closed the remaining window, which goes with the deferred deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ok &= expect(b.isNull(), "the remaining window is gone");
    return ok ? 0 : 1;
}

// The exit code of a scenario that this machine cannot run.
constexpr int ScenarioSkipped = 77;

// A window on a full disk whose session holds one saved line and two that
// could not be written; the disk is mounted over the data folder.
struct FullDiskWindow
{
    SmallDisk disk{Settings::dataFolder()};
    MainWindow *window = nullptr;
    QString file;

    // False when the disk could not be mounted or the failure not made.
    bool start()
    {
        if (!disk.isMounted() || !seedSettingsFile())
            return false;
        window = startRestoredWindow();
        window->setAttribute(Qt::WA_DeleteOnClose);
        file = sessionFilePath(window->panes()->currentSession()->name);
        enter(window, QStringLiteral("1+2"));
        if (!QTest::qWaitFor([this] { return historyEntriesIn(file) == 1; }, 10000) || !disk.fill(false))
            return false;
        enter(window, QStringLiteral("2+3"));
        enter(window, QStringLiteral("3+4"));
        return QTest::qWaitFor([] { return !UnsavedFiles::instance()->isEmpty(); }, 10000);
    }
};

// Ctrl+Q while the session cannot be written asks; the user frees space and
// tries again, every line is saved and the program ends.
int quitAsksWhileSavesFail()
{
    FullDiskWindow run;
    if (!run.disk.isMounted())
        return ScenarioSkipped;
    bool ok = expect(run.start(), "a full disk refuses the session's writes");
    QStringList questions;
    ModalResponder responder([&](QWidget *top) {
        auto *box = qobject_cast<QMessageBox *>(top);
        QPushButton *tryAgain = box ? box->findChild<QPushButton *>(QStringLiteral("tryAgainButton")) : nullptr;
        if (!tryAgain) {
            top->close();
            return;
        }
        questions.append(box->text());
        run.disk.free();
        tryAgain->click();
    });
    MainWindow *window = run.window;
    QTimer::singleShot(0, window, [window] {
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window))
            QTest::keyClick(window->panes()->currentEditor(), Qt::Key_Q, Qt::ControlModifier);
        else
            window->action(QStringLiteral("sessionQuit"))->trigger();
    });
    const int code = QApplication::exec();
    waitForPendingSaves();
    ok &= expect(code == 0, "the event loop ended with 0");
    ok &= expect(responder.titles == QStringList{QStringLiteral("Unsaved Calculations")}, "the quit asked once");
    const QString told = QStringLiteral("Could not save the session to %1: no space left on device")
                             .arg(QFileInfo(run.file).fileName());
    ok &= expect(questions.size() == 1 && questions.first().contains(told), "the question names the file and why");
    ok &= expect(historyEntriesIn(run.file) == 3, "every line is in the file");
    ok &= expect(UnsavedFiles::instance()->isEmpty(), "nothing is left unsaved");
    return ok ? 0 : 1;
}

// A terminate signal while the session cannot be written saves what it can
// and ends the program without a question.
int terminateWhileSavesFail()
{
    FullDiskWindow run;
    if (!run.disk.isMounted())
        return ScenarioSkipped;
    bool ok = expect(run.start(), "a full disk refuses the session's writes");
    ModalResponder responder([](QWidget *top) { top->close(); });
    installTerminationSignalRoute();
    QTimer::singleShot(0, run.window, [] { ::kill(::getpid(), SIGTERM); });
    const int code = QApplication::exec();
    waitForPendingSaves();
    ok &= expect(code == 0, "the event loop ended with 0");
    ok &= expect(responder.titles.isEmpty(), "nothing was asked");
    ok &= expect(historyEntriesIn(run.file) == 1, "the file holds what reached it");
    return ok ? 0 : 1;
}

const Scenarios &scenarios()
{
    static const Scenarios table{
        {QStringLiteral("lastWindowCloses"), lastWindowCloses},
        {QStringLiteral("primaryClosesThenTerminate"), primaryClosesThenTerminate},
        {QStringLiteral("quitAsksWhileSavesFail"), quitAsksWhileSavesFail},
        {QStringLiteral("terminateWhileSavesFail"), terminateWhileSavesFail},
    };
    return table;
}

} // namespace

class ShutdownTest : public QObject
{
    Q_OBJECT

private slots:
    void scenario_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : scenarios().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    void scenario()
    {
        QFETCH(QString, name);
        QTemporaryDir home;
        QProcess child;
        child.setProcessEnvironment(scenarioEnvironment(home.path(), home.path()));
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), name});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        if (child.exitCode() == ScenarioSkipped)
            QSKIP("a small tmpfs could not be mounted over the data folder (this needs root)");
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char *argv[])
{
    return scenarioTestMain<ShutdownTest>(argc, argv, scenarios());
}

#include "tst_shutdown.moc"
