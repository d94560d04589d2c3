// Closing windows when that ends the program, each case in a process of its
// own (the test starts itself with "--scenario <name>"; a shutdown cannot be
// undone within a process): closing the last window persists the session
// once and ends the event loop; closing the primary of two windows writes
// its pending change at once, and a later terminate signal persists through
// the other window. On a full disk (a small tmpfs; it needs root, and the
// case is skipped elsewhere, saying so), Ctrl+Q asks about the unsaved
// session and "Try Again" after space was freed saves every line, while a
// terminate signal ends the program without a question. With a data folder
// that refuses writes (a read-only bind mount for root, the mode 0555
// otherwise), a terminate signal ends the program with a failure that names
// the files on standard error, and Quit Anyway with success. A process killed
// right after its first calculation comes back with that session's tab and
// its history; one killed once a line typed without Return, an opened dock
// or a shown or hidden status bar reached the settings file comes back with
// the line in its editor and the window as it looked. Saves still queued
// when the application ends are written before the process exits, the
// newest body of each file. Two tabs restored
// and left as they were are not written again when the program ends (by
// Ctrl+Q or a terminate signal), so a read-only data folder asks nothing and
// ends with success; a tab that changed (a calculation, its history limit, a
// variable) is written, and unfinished text in the editor reaches the layout
// in the settings file without a write of the session. Offscreen, with its
// own data folders (test mode).
#include "contexttestsupport.h"
#include "disktestsupport.h"
#include "editor/editor.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/unsavedfiles.h"
#include "mainwindow/windowregistry.h"
#include "modaltestsupport.h"
#include "quantityformatting.h"
#include "processtestsupport.h"
#include "scenariotestsupport.h"
#include "session.h"
#include "sessionfiles.h"
#include "startup.h"
#include "testhelper.h"
#include "themetestsupport.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessiontabcommands.h"
#include "tabs/sessiontabbar.h"
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <optional>

#include <sys/stat.h>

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
// desktop ends the program while the other window has one.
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
    // A second calculation in the other window, its deferred save still
    // to come when the signal arrives.
    enter(b, QStringLiteral("2+2"));
    installTerminationSignalRoute();
    QTimer::singleShot(0, b, [] { ::kill(::getpid(), SIGTERM); });
    const int code = QApplication::exec();
    waitForPendingSaves();
    ok &= expect(code == 0, "the event loop ended with 0");
    ok &= expect(historyEntriesIn(bFile) == 2, "the remaining window's calculations are in its file");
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
// The exit code of a scenario whose check failed where the program's own
// exit code is the result.
constexpr int ScenarioFailed = 70;
// What a killed scenario says on standard output once it may be killed.
constexpr const char *KilledScenarioReady = "calculated";

// A window whose session holds one saved line and two that could not be
// written: the disk refuses writes once the first line is on disk.
struct RefusedWindow
{
    MainWindow *window = nullptr;
    QString file;

    // False when the disk could not be made to refuse the writes.
    bool start(const std::function<bool()> &refuse)
    {
        window = startRestoredWindow();
        window->setAttribute(Qt::WA_DeleteOnClose);
        file = sessionFilePath(window->panes()->currentSession()->name);
        enter(window, QStringLiteral("1+2"));
        if (!QTest::qWaitFor([this] { return historyEntriesIn(file) == 1; }, 10000) || !refuse())
            return false;
        enter(window, QStringLiteral("2+3"));
        enter(window, QStringLiteral("3+4"));
        return QTest::qWaitFor([] { return !UnsavedFiles::instance()->isEmpty(); }, 10000);
    }

    // Ctrl+Q in the window once the event loop runs (the Quit command where
    // the window cannot be made active).
    void quitOnceRunning() const
    {
        QTimer::singleShot(0, window, [w = window] {
            w->activateWindow();
            if (QTest::qWaitForWindowActive(w))
                QTest::keyClick(w->panes()->currentEditor(), Qt::Key_Q, Qt::ControlModifier);
            else
                w->action(QStringLiteral("sessionQuit"))->trigger();
        });
    }

    // A terminate signal ends the program: nothing is asked and the file
    // holds what reached it. The event loop's code, or -1 when a check failed.
    int terminate() const
    {
        ModalResponder responder([](QWidget *top) { top->close(); });
        installTerminationSignalRoute();
        QTimer::singleShot(0, window, [] { ::kill(::getpid(), SIGTERM); });
        const int code = QApplication::exec();
        waitForPendingSaves();
        bool ok = expect(responder.titles.isEmpty(), "nothing was asked");
        ok &= expect(historyEntriesIn(file) == 1, "the file holds what reached it");
        return ok ? code : -1;
    }
};

// The window on a full disk, mounted over the data folder.
struct FullDiskWindow : RefusedWindow
{
    SmallDisk disk{Settings::dataFolder()};

    // False when the disk could not be mounted or the failure not made.
    bool start()
    {
        return disk.isMounted() && seedSettingsFile() && RefusedWindow::start([this] { return disk.fill(false); });
    }
};

// The window on a data folder, and a sessions folder in it, that refuse
// writes once the first line is on disk.
struct UnwritableFolderWindow : RefusedWindow
{
    std::optional<UnwritableFolder> dataFolder;
    std::optional<UnwritableFolder> sessionsFolder;

    bool start()
    {
        return RefusedWindow::start([this] {
            dataFolder.emplace(Settings::dataFolder());
            sessionsFolder.emplace(sessionsFolderPath());
            return refused();
        });
    }
    // Both folders refuse writes.
    bool refused() const
    {
        return dataFolder && sessionsFolder && dataFolder->isReadOnly() && sessionsFolder->isReadOnly();
    }
    // The folders were made, but this user cannot make them refuse writes.
    bool cannotRefuse() const { return dataFolder && !refused(); }
    // True when both take writes again.
    bool makeWritable()
    {
        const bool sessions = !sessionsFolder || sessionsFolder->makeWritable();
        return (!dataFolder || dataFolder->makeWritable()) && sessions;
    }
};

// Ctrl+Q while the session cannot be written asks; the user frees space and
// tries again, every line is saved and the program ends with success.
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
    run.quitOnceRunning();
    const int code = QApplication::exec();
    waitForPendingSaves();
    ok &= expect(code == 0, "the event loop ended with 0");
    ok &= expect(responder.titles == QStringList{QStringLiteral("Unsaved Calculations")}, "the quit asked once");
    const QString told = QStringLiteral("Could not save the session to %1: no space left on device")
                             .arg(QFileInfo(run.file).fileName());
    ok &= expect(questions.size() == 1 && questions.first().contains(told), "the question names the file and why");
    ok &= expect(historyEntriesIn(run.file) == 3, "every line is in the file");
    ok &= expect(UnsavedFiles::instance()->isEmpty(), "nothing is left unsaved");
    ok &= expect(exitCodeAfterShutdown(code) == 0, "the program ends with success");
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
    ok &= expect(run.terminate() == 0, "the event loop ended with 0");
    return ok ? 0 : 1;
}

// The same with a folder that refuses writes: the exit status says the
// program failed (the test reads the files named on standard error).
int terminateWithUnwritableFolder()
{
    UnwritableFolderWindow run;
    const bool started = run.start();
    if (run.cannotRefuse())
        return ScenarioSkipped;
    bool ok = expect(started, "the folder refuses the session's writes");
    const int code = run.terminate();
    ok &= expect(code == 0, "the event loop ended with 0");
    ok &= expect(run.makeWritable(), "the folder takes writes again");
    return ok ? exitCodeAfterShutdown(code) : ScenarioFailed;
}

// Ctrl+Q while the session cannot be written, and Quit Anyway: the user's
// choice, so the program ends with success.
int quitAnywayWithUnwritableFolder()
{
    UnwritableFolderWindow run;
    const bool started = run.start();
    if (run.cannotRefuse())
        return ScenarioSkipped;
    bool ok = expect(started, "the folder refuses the session's writes");
    ModalResponder responder([](QWidget *top) {
        auto *box = qobject_cast<QMessageBox *>(top);
        QPushButton *quitAnyway =
            box ? box->findChild<QPushButton *>(QStringLiteral("quitAnywayButton")) : nullptr;
        if (quitAnyway)
            quitAnyway->click();
        else
            top->close();
    });
    run.quitOnceRunning();
    const int code = QApplication::exec();
    waitForPendingSaves();
    ok &= expect(code == 0, "the event loop ended with 0");
    ok &= expect(responder.titles == QStringList{QStringLiteral("Unsaved Calculations")}, "the quit asked once");
    ok &= expect(!UnsavedFiles::instance()->isEmpty(), "the session is still unsaved");
    ok &= expect(run.makeWritable(), "the folder takes writes again");
    return ok ? exitCodeAfterShutdown(code) : ScenarioFailed;
}

// The first start's first calculation reaches the disk; then the process
// waits to be killed (the test kills it, as kill -9 does).
int firstCalculationThenKilled()
{
    MainWindow *window = startRestoredWindow();
    const QString file = sessionFilePath(window->panes()->currentSession()->name);
    bool ok = expect(window->panes()->currentSession()->name == QStringLiteral("Untitled-1"),
                     "a fresh start shows Untitled-1");
    enter(window, QStringLiteral("6*7"));
    ok &= expect(QTest::qWaitFor([&] { return historyEntriesIn(file) == 1; }, 10000), "the calculation is on disk");
    if (!ok)
        return ScenarioFailed;
    std::printf("%s\n", KilledScenarioReady);
    std::fflush(stdout);
    return QApplication::exec();
}

// The start after the kill shows the first start's session with its
// calculation, and no other tab.
int restartAfterKill()
{
    MainWindow *window = startRestoredWindow();
    Session *shown = window->panes()->currentSession();
    bool ok = expect(shown && shown->name == QStringLiteral("Untitled-1"), "the first session is shown");
    ok &= expect(window->panes()->sessionTable().keys() == QStringList{QStringLiteral("Untitled-1")},
                 "it is the only tab");
    ok &= expect(shown && shown->historySize() == 1
                     && NumberFormatting::formatQuantity(shown->historyEntry(0).result(), settingsNow()) == QStringLiteral("42"),
                 "its calculation is back");
    delete window;
    return ok ? 0 : ScenarioFailed;
}

// The environment variable that tells the change-then-kill phases their
// case: "line", "lineAfterCalculation", "dock", "statusBarShown" or
// "statusBarHidden".
constexpr const char *KillCaseVariable = "QUARKULATOR_TEST_KILL_CASE";
// The line typed without Return in the line cases.
const QString UnfinishedLine = QStringLiteral("12 + 3");

// The layout document the settings file holds, as the next start reads it.
QJsonObject storedLayoutWindow()
{
    const QSettings ini(Settings::filePath(), QSettings::IniFormat);
    const QString text = ini.value(QStringLiteral("Quarkulator/Layout/SessionLayoutJson")).toString();
    return QJsonDocument::fromJson(text.toUtf8())
        .object().value(QStringLiteral("windows")).toArray().at(0).toObject();
}

// A first start makes one change, as a user makes it, and waits until the
// settings file holds it; then the process waits to be killed. The view
// cases begin with a calculation, so that a layout stands on disk before
// the change.
int changeThenKilled()
{
    const QString killCase = qEnvironmentVariable(KillCaseVariable);
    MainWindow *window = startRestoredWindow();
    const QString file = sessionFilePath(window->panes()->currentSession()->name);
    if (killCase != QLatin1String("line")) {
        enter(window, QStringLiteral("6*7"));
        if (!expect(QTest::qWaitFor([&] { return historyEntriesIn(file) == 1; }, 10000), "the calculation is on disk"))
            return ScenarioFailed;
    }
    std::function<bool()> onDisk;
    if (killCase == QLatin1String("line") || killCase == QLatin1String("lineAfterCalculation")) {
        Editor *editor = window->panes()->currentEditor();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("12+3"));
        if (!expect(editor->text() == UnfinishedLine, "the line is typed"))
            return ScenarioFailed;
        onDisk = [] {
            return QJsonDocument(storedLayoutWindow()).toJson().contains(UnfinishedLine.toUtf8());
        };
    } else if (killCase == QLatin1String("dock")) {
        window->action(QStringLiteral("viewFunctions"))->trigger();
        onDisk = [] {
            return storedLayoutWindow().value(QStringLiteral("openDocks")).toArray().contains(
                QStringLiteral("FunctionsDock"));
        };
    } else if (killCase == QLatin1String("statusBarShown") || killCase == QLatin1String("statusBarHidden")) {
        QAction *statusBar = window->action(QStringLiteral("viewStatusBar"));
        statusBar->trigger();
        const auto shownOnDisk = [](bool shown) {
            return [shown] { return storedLayoutWindow().value(QStringLiteral("statusBarVisible")).toBool() == shown; };
        };
        if (killCase == QLatin1String("statusBarHidden")) {
            if (!expect(QTest::qWaitFor(shownOnDisk(true), 10000), "the shown status bar is on disk"))
                return ScenarioFailed;
            statusBar->trigger();
        }
        onDisk = shownOnDisk(killCase == QLatin1String("statusBarShown"));
    } else {
        return ScenarioFailed;
    }
    if (!expect(QTest::qWaitFor(onDisk, 10000), "the change is in the settings file"))
        return ScenarioFailed;
    std::printf("%s\n", KilledScenarioReady);
    std::fflush(stdout);
    return QApplication::exec();
}

// The start after the kill shows what the first start showed when it was
// killed: the line in the editor, the dock open, the status bar as it was.
int changeBackAfterKill()
{
    const QString killCase = qEnvironmentVariable(KillCaseVariable);
    MainWindow *window = startRestoredWindow();
    bool ok = expect(window->panes()->currentSession()->name == QStringLiteral("Untitled-1"),
                     "the first session is shown");
    if (killCase == QLatin1String("line") || killCase == QLatin1String("lineAfterCalculation")) {
        const Editor *editor = window->panes()->currentEditor();
        ok &= expect(editor->text() == UnfinishedLine, "the unfinished line is back in the editor");
        ok &= expect(editor->cursorPosition() == int(UnfinishedLine.size()), "the cursor is where it was");
        ok &= expect(window->panes()->currentSession()->historySize() == (killCase == QLatin1String("line") ? 0 : 1),
                     "the history is as it was");
    } else if (killCase == QLatin1String("dock")) {
        const QDockWidget *dock = window->findChild<QDockWidget *>(QStringLiteral("FunctionsDock"));
        ok &= expect(dock && !dock->isHidden(), "the dock is open");
    } else {
        const QStatusBar *bar = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
        const bool shown = bar && !bar->isHidden();
        ok &= expect(shown == (killCase == QLatin1String("statusBarShown")), "the status bar is as it was");
        ok &= expect(window->action(QStringLiteral("viewStatusBar"))->isChecked() == shown,
                     "its View entry says so");
    }
    delete window;
    return ok ? 0 : ScenarioFailed;
}

// The saves queued at the end: a burst on one file and one save each of
// three others, large bodies so that the writes are still queued or running
// when the application ends; each file's newest session name.
constexpr int QueuedAtEndBurst = 12;
constexpr int QueuedAtEndOthers = 3;
QString queuedAtEndName(int file, int save)
{
    return QStringLiteral("End %1 save %2").arg(file).arg(save);
}

// Queues the saves and ends without waiting for them: the application's end
// writes them.
int queueSavesThenEnd()
{
    ensureSessionsFolder();
    const QString description(1 << 20, QLatin1Char('d'));
    const auto queue = [&](int file, int save) {
        Session session;
        session.setName(queuedAtEndName(file, save));
        session.addVariable(
            Variable(QStringLiteral("v"), Quantity(save), Variable::UserDefined, description));
        saveSessionAsync(session, sessionFilePath(queuedAtEndName(file, 0)));
    };
    for (int save = 1; save <= QueuedAtEndBurst; ++save)
        queue(0, save);
    for (int file = 1; file <= QueuedAtEndOthers; ++file)
        queue(file, 1);
    return 0;
}

// The next process finds every file with its newest body.
int queuedSavesWritten()
{
    bool ok = true;
    for (int file = 0; file <= QueuedAtEndOthers; ++file) {
        const int newest = file == 0 ? QueuedAtEndBurst : 1;
        QJsonObject body;
        const bool read = readSessionFile(sessionFilePath(queuedAtEndName(file, 0)), &body);
        ok &= expect(read, "a queued save's file is there");
        const QString stored = body.value(QStringLiteral("session")).toString();
        ok &= expect(stored == queuedAtEndName(file, newest), "the file holds the newest queued body");
    }
    const QStringList files = QDir(sessionsFolderPath()).entryList(QDir::Files | QDir::Hidden);
    ok &= expect(files.size() == QueuedAtEndOthers + 1, "no temporary file is left");
    return ok ? 0 : ScenarioFailed;
}

// ---- a restore, a change or none, a quit ----------------------------------------------------------

// The environment variable that tells a restore scenario its case:
// "<quit|terminate> <writable|readonly> <change>".
constexpr const char *RestoreCaseVariable = "QUARKULATOR_TEST_RESTORE_CASE";

// One file as the disk has it: its bytes and the identity and time a write
// would change.
struct FileState
{
    QByteArray bytes;
    qint64 inode = -1;
    qint64 modifiedNs = -1;
    bool operator==(const FileState &) const = default;
};

FileState fileState(const QString &path)
{
    FileState state;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return state;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        state.bytes = file.readAll();
    state.inode = qint64(info.st_ino);
    state.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return state;
}

// The files a restore case watches: the two session files and the
// settings file.
QString firstTabFile() { return sessionFilePath(QStringLiteral("Untitled-1")); }
QString secondTabFile() { return sessionFilePath(QStringLiteral("Untitled-2")); }
QString settingsFile() { return Settings::dataFolder() + QStringLiteral("/Quarkulator.ini"); }

// The name of a tab to show in the window's only pane.
void showTab(MainWindow *window, const QString &name)
{
    ResultDisplay *pane = window->panes()->currentDisplay();
    window->panes()->tree().tabBar(pane)->setCurrentIndex(window->panes()->paneSessionNames(pane).indexOf(name));
}

// Two tabs, "1" entered in the first and "2" in the second, the first shown
// when the window closes; the program writes both files and the layout.
// Then the first tab's file is replaced by one the program did not write:
// indented, and without "ans", so that any write of it changes its bytes.
int twoTabsThenClose()
{
    MainWindow *window = startRestoredWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    enter(window, QStringLiteral("1"));
    window->tabCommands()->openNewSessionTab();
    enter(window, QStringLiteral("2"));
    showTab(window, QStringLiteral("Untitled-1"));
    window->close();
    const int code = QApplication::exec();
    waitForPendingSaves();
    bool ok = expect(code == 0, "the event loop ended with 0");
    ok &= expect(historyEntriesIn(firstTabFile()) == 1 && historyEntriesIn(secondTabFile()) == 1,
                 "both tabs were written");
    ok &= expect(layoutSessionNames() == QStringList({QStringLiteral("Untitled-1"), QStringLiteral("Untitled-2")}),
                 "the layout names both tabs");
    QJsonObject body;
    ok &= expect(readSessionFile(firstTabFile(), &body), "the first tab's file reads");
    QJsonArray variables;
    for (const QJsonValue &v : body.value(QStringLiteral("variables")).toArray())
        if (v.toObject().value(QStringLiteral("id")).toString() != QLatin1String("ans"))
            variables.append(v);
    body.insert(QStringLiteral("variables"), variables);
    QFile file(firstTabFile());
    ok &= expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                     && file.write(QJsonDocument(body).toJson(QJsonDocument::Indented)) > 0,
                 "the first tab's file was replaced");
    return ok ? 0 : ScenarioFailed;
}

// The two tabs restored, one change made (or none), then the program ends
// by the Quit command or a terminate signal, with the data folder taking
// writes or not. Nothing is asked and the program ends with success; a file
// is written only when its session changed, and the settings file only when
// the layout it holds changed.
int restoreThenQuit()
{
    const QStringList restoreCase = qEnvironmentVariable(RestoreCaseVariable).split(QLatin1Char(' '));
    if (restoreCase.size() != 3)
        return ScenarioFailed;
    const bool byCommand = restoreCase.at(0) == QLatin1String("quit");
    const bool readOnly = restoreCase.at(1) == QLatin1String("readonly");
    const QString change = restoreCase.at(2);
    // The number format as the first run wrote it back, in place of the
    // harness's seed (which a real start does not find).
    {
        QSettings ini(settingsFile(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), int(Settings::PlainDot));
    }

    const QHash<QString, FileState> before{{firstTabFile(), fileState(firstTabFile())},
                                           {secondTabFile(), fileState(secondTabFile())},
                                           {settingsFile(), fileState(settingsFile())}};
    std::optional<UnwritableFolder> dataFolder;
    std::optional<UnwritableFolder> sessionsFolder;
    if (readOnly) {
        dataFolder.emplace(Settings::dataFolder());
        sessionsFolder.emplace(sessionsFolderPath());
        if (!dataFolder->isReadOnly() || !sessionsFolder->isReadOnly())
            return ScenarioSkipped;
    }

    MainWindow *window = startRestoredWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    bool ok = expect(window->panes()->currentSession()->name == QStringLiteral("Untitled-1")
                         && window->panes()->currentSession()->historySize() == 1,
                     "the first tab is restored and shown");
    // Each change as a user makes it (the limit and the variable through the
    // session, as the dialogs leave them).
    if (change == QLatin1String("calculation")) {
        enter(window, QStringLiteral("3"));
    } else if (change == QLatin1String("otherTabShown")) {
        showTab(window, QStringLiteral("Untitled-2"));
        showTab(window, QStringLiteral("Untitled-1"));
    } else if (change == QLatin1String("calculationInOtherTab")) {
        showTab(window, QStringLiteral("Untitled-2"));
        enter(window, QStringLiteral("3"));
    } else if (change == QLatin1String("historyLimit")) {
        window->panes()->currentSession()->setHistorySizeLimit(7);
    } else if (change == QLatin1String("variable")) {
        window->panes()->currentSession()->addVariable(Variable(QStringLiteral("x"), Quantity(5)));
    } else if (change == QLatin1String("editorText")) {
        window->panes()->currentEditor()->insert(QStringLiteral("abc123"));
    } else if (change != QLatin1String("nothing")) {
        return ScenarioFailed;
    }

    // A question is answered with Quit Anyway, so that the quit goes on.
    ModalResponder responder([](QWidget *top) {
        auto *box = qobject_cast<QMessageBox *>(top);
        QPushButton *quitAnyway = box ? box->findChild<QPushButton *>(QStringLiteral("quitAnywayButton")) : nullptr;
        if (quitAnyway)
            quitAnyway->click();
        else
            top->close();
    });
    if (byCommand) {
        // Ctrl+Q (the Quit command where the window cannot be made active).
        QTimer::singleShot(0, window, [window] {
            window->activateWindow();
            if (QTest::qWaitForWindowActive(window))
                QTest::keyClick(window->panes()->currentEditor(), Qt::Key_Q, Qt::ControlModifier);
            else
                window->action(QStringLiteral("sessionQuit"))->trigger();
        });
    } else {
        installTerminationSignalRoute();
        QTimer::singleShot(0, window, [] { ::kill(::getpid(), SIGTERM); });
    }
    const int code = QApplication::exec();
    waitForPendingSaves();
    ok &= expect(code == 0, "the event loop ended with 0");
    ok &= expect(responder.titles.isEmpty(), "nothing was asked");
    ok &= expect(UnsavedFiles::instance()->isEmpty(), "nothing is left unsaved");
    if (dataFolder)
        ok &= expect(sessionsFolder->makeWritable() && dataFolder->makeWritable(), "the folders take writes again");

    // What must have been written, and what must be as it was.
    QStringList written;
    if (change == QLatin1String("calculation") || change == QLatin1String("historyLimit")
        || change == QLatin1String("variable"))
        written = {firstTabFile()};
    else if (change == QLatin1String("calculationInOtherTab"))
        written = {secondTabFile()};
    for (const QString &path : {firstTabFile(), secondTabFile()}) {
        const bool unchanged = fileState(path) == before.value(path);
        if (written.contains(path) == unchanged)
            qCritical("%s: %s", qPrintable(QFileInfo(path).fileName()), unchanged ? "not written" : "written");
        ok &= expect(written.contains(path) != unchanged, "a session file is written exactly when it changed");
    }
    if (change == QLatin1String("nothing") || readOnly)
        ok &= expect(fileState(settingsFile()) == before.value(settingsFile()), "the settings file was not written");
    QJsonObject body;
    readSessionFile(written.value(0, firstTabFile()), &body);
    if (change == QLatin1String("calculation") || change == QLatin1String("calculationInOtherTab"))
        ok &= expect(body.value(QStringLiteral("history")).toArray().size() == 2, "the calculation is in the file");
    if (change == QLatin1String("historyLimit"))
        ok &= expect(body.value(QStringLiteral("limit")).toInt() == 7, "the file holds the new limit");
    if (change == QLatin1String("variable"))
        ok &= expect(QJsonDocument(body.value(QStringLiteral("variables")).toArray()).toJson().contains("\"x\""),
                     "the file holds the variable");
    if (change == QLatin1String("editorText"))
        ok &= expect(Settings::instance()->sessionLayoutJson.contains(QStringLiteral("abc123"))
                         && fileState(settingsFile()).bytes.contains("abc123"),
                     "the layout in the settings file holds the editor's text");
    return ok ? exitCodeAfterShutdown(code) : ScenarioFailed;
}

// Each scenario with the exit code it ends with when all goes as it should.
struct ScenarioCase
{
    Scenario run = nullptr;
    int exitCode = 0;
};
const QHash<QString, ScenarioCase> &scenarios()
{
    static const QHash<QString, ScenarioCase> table{
        {QStringLiteral("lastWindowCloses"), {lastWindowCloses}},
        {QStringLiteral("primaryClosesThenTerminate"), {primaryClosesThenTerminate}},
        {QStringLiteral("quitAsksWhileSavesFail"), {quitAsksWhileSavesFail}},
        {QStringLiteral("terminateWhileSavesFail"), {terminateWhileSavesFail}},
        {QStringLiteral("terminateWithUnwritableFolder"), {terminateWithUnwritableFolder, UnsavedFilesExitCode}},
        {QStringLiteral("quitAnywayWithUnwritableFolder"), {quitAnywayWithUnwritableFolder}},
    };
    return table;
}

// The phases of a kill and a restart, and of saves queued at the end and
// the start after it, run by the test itself.
const Scenarios &killPhases()
{
    static const Scenarios table{
        {QStringLiteral("firstCalculationThenKilled"), firstCalculationThenKilled},
        {QStringLiteral("restartAfterKill"), restartAfterKill},
        {QStringLiteral("changeThenKilled"), changeThenKilled},
        {QStringLiteral("changeBackAfterKill"), changeBackAfterKill},
        {QStringLiteral("queueSavesThenEnd"), queueSavesThenEnd},
        {QStringLiteral("queuedSavesWritten"), queuedSavesWritten},
        {QStringLiteral("twoTabsThenClose"), twoTabsThenClose},
        {QStringLiteral("restoreThenQuit"), restoreThenQuit},
    };
    return table;
}

} // namespace

class ShutdownTest : public QObject
{
    Q_OBJECT

    // Runs the scenario `name` in a child process whose data lie under
    // homePath (with restoreCase for the restore scenarios, when given),
    // passes its standard error on to the test's log and leaves its exit
    // code in *exitCode. The child must end normally with no failed check
    // of its own; where its scenario could not be set up the test is
    // skipped. *exitCode stays -1 when the test failed or was skipped here.
    static void runScenario(const QString &homePath, const QString &name, const QString &restoreCase,
                            int *exitCode, QByteArray *said)
    {
        QProcess child;
        QProcessEnvironment env = scenarioEnvironment(homePath, homePath);
        if (!restoreCase.isEmpty())
            env.insert(QString::fromLatin1(RestoreCaseVariable), restoreCase);
        child.setProcessEnvironment(env);
        // Standard error is read (and passed on to the test's log).
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), name});
        QVERIFY(child.waitForFinished(ProcessEndWaitMs));
        *said = child.readAllStandardError();
        std::fprintf(stderr, "%s", said->constData());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        if (child.exitCode() == ScenarioSkipped)
            QSKIP("the data folder could not be made to refuse writes (a mount needs root)");
        QVERIFY2(!said->contains("scenario check failed"), said->constData());
        *exitCode = child.exitCode();
    }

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
        int exitCode = -1;
        QByteArray said;
        runScenario(home.path(), name, QString(), &exitCode, &said);
        if (exitCode < 0)
            return;
        QCOMPARE(exitCode, scenarios().value(name).exitCode);
        // A failure names every file that could not be written.
        if (exitCode == UnsavedFilesExitCode) {
            QVERIFY2(said.contains("Quarkulator: Could not save the session to Untitled-1.json: "), said.constData());
            QVERIFY2(said.contains("Quarkulator: Could not save the settings to Quarkulator.ini: "), said.constData());
        }
    }

    // Two tabs written by a first run, the first one's file replaced by one
    // the program did not write; a second run restores them, makes one
    // change or none and ends by the Quit command or a terminate signal,
    // the data folder taking writes or not: a session file is written
    // exactly when its session changed, nothing is asked, and the program
    // ends with success.
    void restoreThenQuit_data()
    {
        QTest::addColumn<QString>("restoreCase"); // "<quit|terminate> <writable|readonly> <change>"
        QTest::newRow("nothing changed, quit") << "quit writable nothing";
        QTest::newRow("nothing changed, terminate") << "terminate writable nothing";
        QTest::newRow("read-only folder, nothing changed, quit") << "quit readonly nothing";
        QTest::newRow("read-only folder, nothing changed, terminate") << "terminate readonly nothing";
        QTest::newRow("other tab shown and left, quit") << "quit writable otherTabShown";
        QTest::newRow("unfinished editor text, quit") << "quit writable editorText";
        QTest::newRow("calculation, quit") << "quit writable calculation";
        QTest::newRow("calculation in the other tab, terminate") << "terminate writable calculationInOtherTab";
        QTest::newRow("history limit, terminate") << "terminate writable historyLimit";
        QTest::newRow("variable, quit") << "quit writable variable";
    }

    void restoreThenQuit()
    {
        QFETCH(QString, restoreCase);
        QTemporaryDir home;
        for (const char *phase : {"twoTabsThenClose", "restoreThenQuit"}) {
            int exitCode = -1;
            QByteArray said;
            runScenario(home.path(), QString::fromLatin1(phase), restoreCase, &exitCode, &said);
            if (exitCode < 0)
                return;
            QVERIFY2(exitCode == 0, phase);
        }
    }

    // A first start makes a change, is killed with kill -9 once the change
    // is on disk, and a start again shows it: the first calculation's tab
    // with its history; a line typed without Return, in a new session or
    // after a calculation; a dock opened; the status bar shown or hidden.
    void killedAfterAChange_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("restart");
        QTest::addColumn<QString>("killCase");
        QTest::newRow("first calculation") << "firstCalculationThenKilled" << "restartAfterKill" << "";
        QTest::newRow("line typed in a new session") << "changeThenKilled" << "changeBackAfterKill" << "line";
        QTest::newRow("line typed after a calculation")
            << "changeThenKilled" << "changeBackAfterKill" << "lineAfterCalculation";
        QTest::newRow("dock opened") << "changeThenKilled" << "changeBackAfterKill" << "dock";
        QTest::newRow("status bar shown") << "changeThenKilled" << "changeBackAfterKill" << "statusBarShown";
        QTest::newRow("status bar hidden") << "changeThenKilled" << "changeBackAfterKill" << "statusBarHidden";
    }

    void killedAfterAChange()
    {
        QFETCH(QString, first);
        QFETCH(QString, restart);
        QFETCH(QString, killCase);
        QTemporaryDir home;
        QProcessEnvironment env = scenarioEnvironment(home.path(), home.path());
        env.insert(QString::fromLatin1(KillCaseVariable), killCase);
        QProcess killed;
        killed.setProcessEnvironment(env);
        killed.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        killed.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), first});
        QVERIFY(killed.waitForStarted(10000));
        QByteArray said;
        while (!said.contains(KilledScenarioReady) && killed.state() == QProcess::Running
               && killed.waitForReadyRead(120000))
            said += killed.readAllStandardOutput();
        QVERIFY2(said.contains(KilledScenarioReady), said.constData());
        killed.kill();
        QVERIFY(killed.waitForFinished(ProcessEndWaitMs));
        QCOMPARE(killed.exitStatus(), QProcess::CrashExit);

        QProcess restarted;
        restarted.setProcessEnvironment(env);
        restarted.setProcessChannelMode(QProcess::ForwardedChannels);
        restarted.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), restart});
        QVERIFY(restarted.waitForFinished(ProcessEndWaitMs));
        QCOMPARE(restarted.exitStatus(), QProcess::NormalExit);
        QCOMPARE(restarted.exitCode(), 0);
    }

    // Saves queued just before the application ends are all written, each
    // file with its newest body, before the process exits.
    void savesQueuedAtTheEndAreWritten()
    {
        QTemporaryDir home;
        for (const char *phase : {"queueSavesThenEnd", "queuedSavesWritten"}) {
            QProcess child;
            child.setProcessEnvironment(scenarioEnvironment(home.path(), home.path()));
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--scenario"), QString::fromLatin1(phase)});
            QVERIFY(child.waitForFinished(ProcessEndWaitMs));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QVERIFY2(child.exitCode() == 0, phase);
        }
    }
};

int main(int argc, char *argv[])
{
    // The kill phases run as scenarios of their own, but are not cases of the
    // scenario table: the test runs them in turn in one home.
    Scenarios runnable = killPhases();
    for (auto it = scenarios().cbegin(); it != scenarios().cend(); ++it)
        runnable.insert(it.key(), it.value().run);
    return scenarioTestMain<ShutdownTest>(argc, argv, runnable);
}

#include "tst_shutdown.moc"
