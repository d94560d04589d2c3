// The session tab commands (offscreen, own data folders): the content tests
// and the next-tab rule as tables; New Tab reusing empty untitled sessions
// and naming over every window and file; the Open Session dialog (its list,
// a file opened under its own name, a damaged file, a session shown in
// another window) and the loaded-sessions menu; Close Tab in its three
// cases, also by a tab's close button, the question before a private tab
// with calculations closes, Reopen Closed Tab (also after Close Pane),
// Delete with its answers and a save in flight; Ctrl+Tab and Ctrl+Shift+Tab
// where no binding takes them; twenty tabs in a narrow window; the current
// tab's name in a squeezed row; the private tab at start-up.
#include "contexttestsupport.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "layouttestsupport.h"
#include "mainwindow/globaldefinitions.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/keypadpanel.h"
#include "mainwindow/windowregistry.h"
#include "quantity.h"
#include "session.h"
#include "sessionfiles.h"
#include "sessiontabtestsupport.h"
#include "settings.h"
#include "tabs/panetree.h"
#include "tabs/sessioncontent.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessionsaving.h"
#include "mainwindow/sessiontabcommands.h"
#include "tabs/sessiontabbar.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QFontMetrics>
#include <QToolButton>

#include <algorithm>


// Puts a window into a chosen state through its panes object, without running the New Tab or Open
// commands. Tests add sessions first, then name them in a tab row, then usually call
// showSessionByName, because neither helper here is relied on to change the current session.
class MainWindowTestAccess
{
public:
    // Returns the adopted session so that the caller can go on to fill it, mostly with history
    // entries. Adopting makes a session loaded but gives it no tab: in
    // newTabReusesLowestEmptyUntitled three sessions are added, yet the pane later lists just
    // Untitled-1 and the one that New Tab picked. Name and private flag are set before adoption,
    // since the panes look sessions up by name.
    static Session *addSession(MainWindow *w, const QString &name, bool isPrivate = false)
    {
        auto *s = new Session;
        s->setName(name);
        s->isPrivate = isPrivate;
        w->panes()->adoptSession(s);
        return s;
    }
    // The pane's tabs, in this order.
    static void setTabs(MainWindow *w, ResultDisplay *d, const QStringList &names)
    {
        // The list replaces the pane's tab names as a whole, so a loaded session left out of it
        // has no tab. The chrome update follows because the visible tab row has to be brought in
        // line with the new list.
        w->panes()->listPaneTabs(d, names);
        w->panes()->updatePaneChrome();
    }
};

using Access = MainWindowTestAccess;

namespace {

// A session file body with the given name and expressions.
QJsonObject sessionBody(const QString &name, const QStringList &expressions = {})
{
    // A temporary session does the serializing, so the bodies have the same form as those the
    // program writes. The results are just running numbers: for {"5+5"} the stored value is 1, not
    // 10. Tests built on these bodies may therefore compare expressions and counts, but not
    // results.
    Session s;
    s.setName(name);
    int value = 1;
    for (const QString &e : expressions)
        s.addHistoryEntry(entryOf(e, value++));
    QJsonObject body;
    s.serialize(body);
    return body;
}

// The expressions of a session's history, oldest first.
QStringList expressionsOfSession(Session *s)
{
    // A null session gives an empty list, because the loop condition tests the pointer first. A
    // lookup of a name that is not loaded then shows up as a failed comparison instead of a crash.
    QStringList out;
    for (int i = 0; s && i < s->historySize(); ++i)
        out.append(s->historyEntry(i).expression());
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Truncating matters when a test overwrites a valid file with a shorter, broken one: no tail
    // of the old text may remain. The file object closes when the function returns, so the bytes
    // are there for the next reader.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool writeSession(const QString &fileBaseName, const QJsonObject &body)
{
    // The file's base name and the name inside the body are separate arguments so that a test can
    // make them differ, as with a file A.json whose body names B.
    return writeFile(QDir(sessionsFolderPath()).filePath(fileBaseName + QStringLiteral(".json")),
                     QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// What the Open Session dialog shows.
struct OpenDialogView {
    // The entries in the order of the list, followed by the dialog's window title as the last
    // element, so one comparison covers both.
    QStringList names;
    // Stays empty when the dialog has no entry selected.
    QString current;
    bool openEnabled = false;
};

// Finds the list by type, not by object name, so it depends on the dialog having one list widget.
QListWidget *listOf(QWidget *dialog) { return dialog->findChild<QListWidget *>(); }

// Chooses the entry in the Open Session dialog and presses Open.
ModalDriver::Handler chooseEntry(const QString &name, std::function<void()> before = {})
{
    // Name and callback are captured by value: the handler runs later, inside the dialog's own
    // event loop, when the arguments given to chooseEntry may be gone.
    return [name, before](QWidget *dialog) {
        QListWidget *list = listOf(dialog);
        const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
        // A missing entry rejects the dialog. Without this the modal loop would keep running and
        // the test would hang; this way it goes on to its own checks, which fail on the unopened
        // session.
        if (found.isEmpty()) {
            qobject_cast<QDialog *>(dialog)->reject();
            return;
        }
        // The callback runs between the selection and the click on Open. That is the moment at
        // which damagedFileLeavesCurrentSession spoils a file that the dialog has already listed
        // as valid.
        list->setCurrentItem(found.first());
        if (before)
            before();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open)->click();
    };
}

} // namespace

// Qt Test calls init and cleanup around each test function and, where there is a _data table,
// around each of its rows. So a row starts from a newly started window showing Untitled-1 and does
// not build on the row before it.
class TestSessionTabs : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    MainWindow *window = nullptr;
    // Windows opened beside the main one. They are held here rather than in the tests so that
    // cleanup can close them even when a check fails and leaves the test early.
    FurtherWindows extra;

    // The new window starts with an untitled session of its own whose number is free over windows
    // and files: Untitled-2 beside a plain Untitled-1, or Untitled-3 when a file Untitled-2.json
    // exists.
    MainWindow *otherWindow() { return extra.open(window); }

private slots:
    void initTestCase()
    {
        // The temporary home has to be in place before the first window starts, because sessions
        // are read from and saved to folders below it. A failure here makes Qt Test skip the test
        // functions.
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        resetWindowTestState();
        // Must come before the window starts, as start-up acts on this setting: with it on, the
        // first session would be Private-1 and the check below would fail.
        Settings::instance()->openPrivateTabOnStartup = false;
        window = startRestoredWindow();
        // Many tests use the name Untitled-1 literally. A session file or loaded session left from
        // an earlier test would shift the number, so the row stops here instead of failing later
        // in a confusing place.
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
    }

    void cleanup()
    {
        // Runs after failed tests too, so nothing below may assume that a test reached its end.
        // The further windows go first, then the main one, and settle at the end lets the
        // remaining events run before the next init.
        extra.closeAll();
        if (window)
            closeWindow(window);
        // The shared set decides which definitions count as global. A name left in it could make a
        // variable in a later test look like one that is not the session's own.
        GlobalDefinitions::sharedNames() = GlobalDefinitionNames();
        Settings::instance()->openPrivateTabOnStartup = false;
        settle();
    }

    // ---- content tests and the next tab ----------------------------------------------------------

    void contentTests_data()
    {
        // The two results are separate columns because they are not opposites. A fresh private
        // session and a null session give false for both, so code must not replace one test by the
        // negation of the other.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("hasContent");
        QTest::addColumn<bool>("empty");
        QTest::newRow("fresh") << "fresh" << false << true;
        QTest::newRow("history") << "history" << true << false;
        QTest::newRow("user variable") << "variable" << true << false;
        QTest::newRow("global variable only") << "global" << false << true;
        QTest::newRow("ans only") << "ans" << false << true;
        QTest::newRow("user function") << "function" << true << false;
        QTest::newRow("global function only") << "globalFunction" << false << true;
        QTest::newRow("user unit") << "unit" << true << false;
        // Being private is enough to make a session not empty, even with no history and no
        // definitions.
        QTest::newRow("private, fresh") << "private" << false << false;
        QTest::newRow("none") << "null" << false << false;
    }

    void contentTests()
    {
        QFETCH(QString, kind);
        QFETCH(bool, hasContent);
        QFETCH(bool, empty);
        GlobalDefinitionNames globalNames;
        // The session gets its own set of global names, so the shared one stays untouched. The set
        // is declared before the session and is therefore destroyed after it, as the session keeps
        // using it by address.
        Session s(&globalNames);
        Evaluator *e = s.evaluator.get();
        if (kind == QLatin1String("history"))
            s.addHistoryEntry(entryOf(QStringLiteral("1+1"), 2));
        else if (kind == QLatin1String("variable"))
            e->definitions().setVariable(QStringLiteral("x"), Quantity(3), settingsNow());
        else if (kind == QLatin1String("global")) {
            // The definition is made just as for the user variable x. What turns g into a global,
            // and so into no content, is its name being in the set.
            globalNames.variables.insert(QStringLiteral("g"));
            e->definitions().setVariable(QStringLiteral("g"), Quantity(3), settingsNow());
        } else if (kind == QLatin1String("ans"))
            e->definitions().setVariable(QStringLiteral("ans"), Quantity(5), settingsNow(), Variable::BuiltIn);
        else if (kind == QLatin1String("function"))
            e->definitions().setUserFunction(UserFunction(QStringLiteral("f"), {QStringLiteral("x")}, QStringLiteral("x+1")));
        else if (kind == QLatin1String("globalFunction")) {
            // The same rule for functions: h is defined like f, and its entry in the set of global
            // function names is what keeps it from counting as content.
            globalNames.userFunctions.insert(QStringLiteral("h"));
            e->definitions().setUserFunction(UserFunction(QStringLiteral("h"), {QStringLiteral("x")}, QStringLiteral("x+1")));
        } else if (kind == QLatin1String("unit"))
            e->definitions().setUserUnit(UserUnit(QStringLiteral("furlongs"), Quantity(201)));
        else if (kind == QLatin1String("private"))
            s.isPrivate = true;
        // Both tests must accept a null session, so the last row passes no session at all, while
        // the fresh one above stays unused.
        Session *tested = kind == QLatin1String("null") ? nullptr : &s;
        QCOMPARE(sessionHasContent(tested), hasContent);
        QCOMPARE(isSessionEmpty(tested), empty);
    }

    void tabAfterClose_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("next");
        // The names are in tab order, which differs from name order without regard to case: alpha,
        // Beta, gamma. Closing alpha must give Beta, its successor by name, although gamma is the
        // tab to its right. A case-sensitive order would put Beta before alpha and give other
        // answers.
        const QStringList tabs{"Beta", "alpha", "gamma"};
        QTest::newRow("alpha: the next by name, not the next tab") << tabs << "alpha" << "Beta";
        QTest::newRow("gamma, last by name: the one before") << tabs << "gamma" << "Beta";
        QTest::newRow("Beta: the next by name") << tabs << "Beta" << "gamma";
        // Without regard to case A comes before b, so b is last by name and the one before it is
        // chosen.
        QTest::newRow("two tabs") << QStringList{"b", "A"} << "b" << "A";
    }

    void tabAfterClose()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, closing);
        QFETCH(QString, next);
        // The leading colons are needed: inside the class the plain name means this test method,
        // which hides the free function under test.
        QCOMPARE(::tabAfterClose(names, closing), next);
    }

    // ---- new tabs ----------------------------------------------------------------------------------

    void newTabReusesLowestEmptyUntitled()
    {
        // Untitled-5 is added before Untitled-3, so taking the first empty session found in order
        // of adding would give the wrong one. Untitled-2 has the lower number but holds a
        // calculation, and Untitled-1 is empty but already has a tab here; that leaves Untitled-3.
        Access::addSession(window, QStringLiteral("Untitled-5"));
        Access::addSession(window, QStringLiteral("Untitled-3"));
        Access::addSession(window, QStringLiteral("Untitled-2"))->addHistoryEntry(entryOf("1+1", 2));
        window->tabCommands()->openNewSessionTab();
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-3"));
        QCOMPARE(window->panes()->paneSessionNames(window->panes()->currentDisplay()), (QStringList{"Untitled-1", "Untitled-3"}));
        // Still the four sessions from before, Untitled-1 and the three added: the tab reused one
        // of them and no new session was created.
        QCOMPARE(window->panes()->sessionTable().size(), 4);
    }

    void newNameSkipsWindowsAndFiles()
    {
        // The file alone takes the name. No window has loaded Untitled-2, yet the second window
        // has to pass over it and start with Untitled-3.
        QVERIFY(writeSession(QStringLiteral("Untitled-2"), sessionBody(QStringLiteral("Untitled-2"))));
        MainWindow *second = otherWindow();
        QCOMPARE(second->panes()->currentSession()->name, QStringLiteral("Untitled-3"));
        // Through the action, which opens the tab on the next turn.
        window->activateWindow();
        window->action(QStringLiteral("sessionNewTab"))->trigger();
        // Numbers 1 and 3 are loaded in the two windows and number 2 is taken by a file, so 4 is
        // the lowest free one. The check accepts the new session in either window, as its subject
        // is the name and not which window acts.
        QTRY_VERIFY(window->panes()->sessionTable().contains(QStringLiteral("Untitled-4"))
                    || second->panes()->sessionTable().contains(QStringLiteral("Untitled-4")));
    }

    // ---- open --------------------------------------------------------------------------------------

    void openDialogListsValidFilesByFileName()
    {
        QVERIFY(writeSession(QStringLiteral("b"), sessionBody(QStringLiteral("b"))));
        QVERIFY(writeSession(QStringLiteral("A"), sessionBody(QStringLiteral("A"))));
        // A file whose inside names another session is listed by its own name.
        QVERIFY(writeSession(QStringLiteral("c"), sessionBody(QStringLiteral("Zeta"))));
        // The current session has not been saved yet, so its file is written by hand. The dialog
        // can then list it and have it selected when it opens.
        QVERIFY(writeSession(QStringLiteral("Untitled-1"), sessionBody(QStringLiteral("Untitled-1"))));
        // Two files that must stay out of the list for different reasons: this one has the right
        // extension but breaks off in the middle of the JSON, the next one has a proper session
        // body but not the .json extension.
        QVERIFY(writeFile(QDir(sessionsFolderPath()).filePath(QStringLiteral("broken.json")), "{\"session\":"));
        QVERIFY(writeFile(QDir(sessionsFolderPath()).filePath(QStringLiteral("d.txt")),
                          QJsonDocument(sessionBody(QStringLiteral("d"))).toJson()));

        OpenDialogView view;
        // The handler runs while the dialog is open and copies what it sees into plain values,
        // because the dialog and its widgets cannot be relied on after showOpenSessionDialog
        // returns.
        ModalDriver driver({[&view](QWidget *dialog) {
            QListWidget *list = listOf(dialog);
            for (int i = 0; i < list->count(); ++i)
                view.names.append(list->item(i)->text());
            view.current = list->currentItem() ? list->currentItem()->text() : QString();
            view.openEnabled = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open)->isEnabled();
            view.names.append(dialog->windowTitle());
            qobject_cast<QDialog *>(dialog)->reject();
        }});
        window->tabCommands()->showOpenSessionDialog();
        QVERIFY(driver.done());
        // File names sorted without regard to case; sorting by character code would put Untitled-1
        // before b. The entry c stands under its file name and not under Zeta, the name in its
        // body.
        QCOMPARE(view.names, (QStringList{"A", "b", "c", "Untitled-1", "Open Session"}));
        QCOMPARE(view.current, QStringLiteral("Untitled-1"));
        QVERIFY(view.openEnabled);
        // Cancel opened nothing.
        QCOMPARE(window->panes()->sessionTable().keys(), QStringList{"Untitled-1"});
    }

    // A file whose inside names another session opens under the file's own
    // name, so its saves never reach the other session's file.
    void openedFileKeepsItsOwnName()
    {
        // Both files carry the name B in their bodies. If the loaded session took its name from
        // the body, the save further down would go to B.json and replace 5+5.
        QVERIFY(writeSession(QStringLiteral("A"), sessionBody(QStringLiteral("B"), {"1+2"})));
        QVERIFY(writeSession(QStringLiteral("B"), sessionBody(QStringLiteral("B"), {"5+5"})));
        const QString pathB = sessionFilePath(QStringLiteral("B"));
        // The bytes are kept rather than the expressions, so that even a rewrite of the file with
        // the same content but another form would be noticed.
        const QByteArray bytesB = fileBytes(pathB);

        ModalDriver driver({chooseEntry(QStringLiteral("A"))});
        window->tabCommands()->showOpenSessionDialog();
        QVERIFY(driver.done());
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("A"));
        QCOMPARE(window->panes()->currentSession()->historySize(), 1);
        QVERIFY(!window->panes()->sessionTable().contains(QStringLiteral("B")));

        enter(window, QStringLiteral("2+3"));
        // The flush comes first because the save is deferred: it starts the write at once, and
        // only then is there a write for waitForPendingSaves to wait for. The file may be read
        // after both.
        window->sessionSaving()->flushDeferredSave();
        waitForPendingSaves();
        // Both the expression loaded from the file and the one entered afterwards are in A.json,
        // so the save wrote the opened session and not a new one.
        QCOMPARE(storedExpressions(sessionFilePath(QStringLiteral("A"))), (QStringList{"1+2", "2+3"}));
        QCOMPARE(fileBytes(pathB), bytesB);
    }

    // The deferred save names its file anew when the session's name or the
    // sessions folder changed since its last save: the next save goes to
    // the new file, and the file written before is left as it was.
    void deferredSaveFollowsNameAndFolder_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("session renamed") << "rename";
        QTest::newRow("home moved") << "home";
    }

    void deferredSaveFollowsNameAndFolder()
    {
        QFETCH(QString, change);
        enter(window, QStringLiteral("1+1"));
        // This first save is needed for the case under test: there has to be a file already
        // written for the session before its name or folder changes.
        window->sessionSaving()->flushDeferredSave();
        waitForPendingSaves();
        // Fixed as a string before the change, since sessionFilePath answers for the home in use
        // at the time of the call and would name another file later.
        const QString before = sessionFilePath(QStringLiteral("Untitled-1"));
        const QByteArray bytesBefore = fileBytes(before);
        QCOMPARE(storedExpressions(before), QStringList{"1+1"});

        QTemporaryDir otherHome;
        QVERIFY(otherHome.isValid());
        // This test's home again at the end, however the test ends.
        const auto restoreHome = qScopeGuard([this] { useOwnHome(home); });
        QString expectedName = QStringLiteral("Untitled-1");
        if (change == QLatin1String("rename")) {
            expectedName = QStringLiteral("Renamed");
            // Renames through the command, so what changes is the session's name, while the home
            // stays the same. The other row does the reverse.
            window->tabCommands()->renameSessionEverywhere(window->panes()->currentSession(), expectedName);
        } else {
            useOwnHome(otherHome);
        }
        enter(window, QStringLiteral("2+2"));
        window->sessionSaving()->flushDeferredSave();
        waitForPendingSaves();
        const QString after = sessionFilePath(expectedName);

        QVERIFY(after != before);
        // The inequality above would also hold for a file in some unexpected place. This ties the
        // new path to the folder expected in each row: the other home after the move, the test's
        // own home after a rename.
        QVERIFY2(after.startsWith(change == QLatin1String("home") ? otherHome.path() : home.path()), qPrintable(after));
        // The new file holds the whole history, with 1+1 from before the change, and not just the
        // entry made after it.
        QCOMPARE(storedExpressions(after), (QStringList{"1+1", "2+2"}));
        QCOMPARE(fileBytes(before), bytesBefore);
    }

    // A file that no longer reads as a session when it is opened: the user
    // is told, and the current session stays as it was.
    void damagedFileLeavesCurrentSession()
    {
        enter(window, QStringLiteral("1+1"));
        const QString path = QDir(sessionsFolderPath()).filePath(QStringLiteral("Alpha.json"));
        // The file must be valid while the dialog builds its list, or Alpha would not be offered.
        // The callback given to chooseEntry breaks it just before Open is pressed.
        QVERIFY(writeSession(QStringLiteral("Alpha"), sessionBody(QStringLiteral("Alpha"), {"4+4"})));
        QStringList seen;
        // Two handlers for two modal windows in turn: the Open Session dialog, then the message
        // box, whose title and text are recorded in seen.
        ModalDriver driver({chooseEntry(QStringLiteral("Alpha"), [path] { writeFile(path, "{\"$schema\": 1"); }),
                       answerBox(&seen, QMessageBox::Ok)});
        window->tabCommands()->showOpenSessionDialog();
        // Polled, so that the message box may also appear after the command has returned.
        QTRY_VERIFY(driver.done());
        // value(0) gives an empty string when no box was recorded. The next check then fails
        // cleanly, where an index access on an empty list would stop the program.
        const QString told = seen.value(0);
        QVERIFY(told.startsWith(QStringLiteral("Open Session|Could not open session file")));
        QVERIFY(told.contains(QStringLiteral("Alpha.json")));
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
        QCOMPARE(window->panes()->currentSession()->historySize(), 1);
        QCOMPARE(window->panes()->sessionTable().keys(), QStringList{"Untitled-1"});
        QCOMPARE(window->panes()->paneSessionNames(window->panes()->currentDisplay()), QStringList{"Untitled-1"});
    }

    // Open on a session another window shows brings that window forward
    // and shows it there; nothing is loaded here.
    void openShownElsewhereRaisesThatWindow()
    {
        QVERIFY(writeSession(QStringLiteral("Beta"), sessionBody(QStringLiteral("Beta"), {"6+1"})));
        MainWindow *second = otherWindow();
        Access::addSession(second, QStringLiteral("Beta"));
        // The second window lists Beta as a tab but still shows its untitled session. The later
        // check on its current session therefore proves that Open switched the tab there.
        Access::setTabs(second, second->panes()->currentDisplay(), {second->panes()->currentSession()->name, QStringLiteral("Beta")});

        ModalDriver driver({chooseEntry(QStringLiteral("Beta"))});
        window->tabCommands()->showOpenSessionDialog();
        QVERIFY(driver.done());
        QCOMPARE(second->panes()->currentSession()->name, QStringLiteral("Beta"));
        // The file Beta.json exists and could have been loaded here as well. That the table is
        // unchanged shows the command preferred the session already shown elsewhere, so one
        // session is not held twice.
        QCOMPARE(window->panes()->sessionTable().keys(), QStringList{"Untitled-1"});
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
    }

    void loadedSessionsMenu()
    {
        for (const char *name : {"gamma", "Alpha", "beta"})
            Access::addSession(window, QString::fromLatin1(name));
        // The tab order is deliberately not the name order, so the menu's sorting cannot be
        // confused with a copy of the tab row.
        Access::setTabs(window, window->panes()->currentDisplay(), {"Untitled-1", "gamma", "Alpha", "beta"});
        QStringList entries;
        QStringList checked;
        ModalDriver driver({[&](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            QAction *choice = nullptr;
            for (QAction *a : menu->actions()) {
                entries.append(a->text());
                if (a->isChecked())
                    checked.append(a->text());
                if (a->text() == QLatin1String("beta"))
                    choice = a;
            }
            // The entry is chosen by keyboard, as a user would do it, which runs the menu's normal
            // way of closing and triggering. If beta were missing, choice would be null and the
            // later checks would fail.
            menu->setActiveAction(choice);
            QTest::keyClick(menu, Qt::Key_Return);
        }});
        window->tabCommands()->showLoadedSessionsMenu(QPoint(10, 10));
        QVERIFY(driver.done());
        // Sorted without regard to case, so Alpha, beta and gamma come in that order. The single
        // checked entry is the session that was current when the menu opened, before beta was
        // chosen.
        QCOMPARE(entries, (QStringList{"Alpha", "beta", "gamma", "Untitled-1"}));
        QCOMPARE(checked, QStringList{"Untitled-1"});
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("beta"));
    }

    // ---- close -------------------------------------------------------------------------------------

    void closeShowsNextBySortedName_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("shown");
        QTest::newRow("alpha") << "alpha" << "Beta";
        QTest::newRow("gamma") << "gamma" << "Beta";
        QTest::newRow("Beta") << "Beta" << "gamma";
    }

    void closeShowsNextBySortedName()
    {
        QFETCH(QString, closing);
        QFETCH(QString, shown);
        const QStringList tabs{"Beta", "alpha", "gamma"};
        // Untitled-1 stays loaded but is left out of the tab list below, so it cannot be picked as
        // the next tab. The answers then match the table for tabAfterClose, here reached through
        // the real command.
        for (const QString &name : tabs)
            Access::addSession(window, name);
        ResultDisplay *d = window->panes()->currentDisplay();
        Access::setTabs(window, d, tabs);
        // Close Tab acts on the current session, so the one to close has to be shown first.
        window->panes()->showSessionByName(d, closing);
        QCOMPARE(window->panes()->currentSession()->name, closing);
        window->action(QStringLiteral("sessionClose"))->trigger();
        QCOMPARE(window->panes()->currentSession()->name, shown);
        QStringList left = tabs;
        left.removeAll(closing);
        QCOMPARE(window->panes()->paneSessionNames(d), left);
        // The closed regular session stays loaded, without a tab.
        QVERIFY(window->panes()->sessionTable().contains(closing));
    }

    void closeDeletesOnlyEmptyUntitledFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fileKept");
        QTest::newRow("empty untitled") << "Untitled-5" << false;
        QTest::newRow("empty, other name") << "Notes" << true;
    }

    void closeDeletesOnlyEmptyUntitledFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, fileKept);
        // The file must exist beforehand, or its absence after closing would prove nothing. Both
        // rows use an empty session, which leaves the name as the one difference that decides
        // whether the file is deleted.
        QVERIFY(writeSession(name, sessionBody(name)));
        Access::addSession(window, name);
        ResultDisplay *d = window->panes()->currentDisplay();
        Access::setTabs(window, d, {"Untitled-1", name});
        window->panes()->showSessionByName(d, name);
        window->tabCommands()->closeCurrentSession();
        // File work started by closing has to be over before the folder is looked at; otherwise
        // the result would depend on timing.
        waitForPendingSaves();
        QCOMPARE(QFile::exists(sessionFilePath(name)), fileKept);
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
    }

    // The last tab of the only pane: a new untitled session, or, with
    // another window open, the window closes.
    void closeLastTab_data()
    {
        QTest::addColumn<bool>("otherOpen");
        QTest::newRow("last window") << false;
        QTest::newRow("another window open") << true;
    }

    void closeLastTab()
    {
        QFETCH(bool, otherOpen);
        MainWindow *second = otherWindow();
        QCOMPARE(second->panes()->currentSession()->name, QStringLiteral("Untitled-2"));
        // The calculation gives the closing session content, so its file must survive; an empty
        // untitled session would lose its file on closing.
        enter(second, QStringLiteral("2+2"));
        // A QPointer becomes null when the window is destroyed, so the test can ask about the
        // window afterwards without touching freed memory.
        QPointer<MainWindow> closing = second;
        if (!otherOpen) {
            // The first window goes; the second is then the only one.
            closeWindow(window);
            QVERIFY(!hasOtherOpenWindow(second));
        }
        second->tabCommands()->closeCurrentSession();
        settle();
        if (otherOpen) {
            QTRY_VERIFY(!closing);
        } else {
            QVERIFY(closing);
            QCOMPARE(second->panes()->displays().size(), 1);
            // The replacement is named Untitled-1, as that number is free once the first window
            // has gone. Untitled-2 is no longer in the table here, unlike a tab closed beside
            // others, whose session stays loaded; its record for reopening remains.
            QCOMPARE(second->panes()->sessionTable().keys(), QStringList{"Untitled-1"});
            QCOMPARE(second->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
            QCOMPARE(second->panes()->paneSessionNames(second->panes()->currentDisplay()), QStringList{"Untitled-1"});
            QCOMPARE(second->tabCommands()->closedTabs().size(), 1);
        }
        // The closed calculation is on disk.
        QTRY_COMPARE(storedExpressions(sessionFilePath(QStringLiteral("Untitled-2"))), QStringList{"2+2"});
    }

    // ---- reopen ------------------------------------------------------------------------------------

    void reopenInReverseOrderAtOldPlaces()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        const QStringList tabs{"Untitled-1", "A", "B", "C", "D"};
        // mid(1) skips Untitled-1, which the window already has. The others get a calculation
        // each, so none of them is an empty session.
        for (const QString &name : tabs.mid(1))
            Access::addSession(window, name)->addHistoryEntry(entryOf(name + QStringLiteral("+1"), 1));
        Access::setTabs(window, d, tabs);

        // Holds the tab row as it was just before each close, newest first. Closing C, A, D from
        // Untitled-1, A, B, C, D puts in front, in turn, the full row, then the row without C,
        // then Untitled-1, B, D.
        QList<QStringList> before;
        for (const QString &name : {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("D")}) {
            window->panes()->showSessionByName(d, name);
            // Unfinished input belongs to the tab as well. The text differs per session, so a
            // draft coming back in the wrong tab would be noticed.
            window->panes()->currentEditor()->setText(QStringLiteral("draft of ") + name);
            before.prepend(window->panes()->paneSessionNames(d));
            window->tabCommands()->closeCurrentSession();
        }
        QCOMPARE(window->panes()->paneSessionNames(d), (QStringList{"Untitled-1", "B"}));
        QCOMPARE(window->tabCommands()->closedTabs().size(), 3);

        // The reverse of the closing order. Reopening D must restore Untitled-1, B, D; A then goes
        // back between Untitled-1 and B; C finally lands between B and D, which gives the full row
        // again.
        for (const QString &name : {QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("C")}) {
            window->action(QStringLiteral("sessionReopen"))->trigger();
            // Polled because the new tab need not be there when trigger returns. The row and the
            // draft are compared after the session has become current.
            QTRY_COMPARE(window->panes()->currentSession()->name, name);
            QCOMPARE(window->panes()->paneSessionNames(d), before.takeFirst());
            QCOMPARE(window->panes()->currentEditor()->text(), QStringLiteral("draft of ") + name);
        }
        QVERIFY(window->tabCommands()->closedTabs().isEmpty());
    }

    // A tab whose pane is gone comes back in the active pane.
    void reopenWithoutItsPane()
    {
        ResultDisplay *first = window->panes()->currentDisplay();
        // The split makes a second pane with a session of its own, Untitled-2. It is that pane's
        // single tab, so closing it also removes the pane that the record refers to.
        window->panes()->splitActivePane(Qt::Horizontal, true);
        enter(window, QStringLiteral("9+9"));
        window->tabCommands()->closeCurrentSession();
        settle();
        QCOMPARE(window->panes()->displays(), QList<ResultDisplay *>{first});
        window->tabCommands()->restoreClosedSessionTab();
        // At its old position in the active pane's tabs.
        QCOMPARE(window->panes()->paneSessionNames(first), (QStringList{"Untitled-2", "Untitled-1"}));
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-2"));
        QCOMPARE(window->panes()->currentSession()->historySize(), 1);
    }

    void privateTabsNeverReopen()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        // The regular session is closed first and the private one second. If private tabs left a
        // record, it would be on top and the first reopen would bring back Secret.
        Access::addSession(window, QStringLiteral("Regular"))->addHistoryEntry(entryOf("3+3", 6));
        Access::addSession(window, QStringLiteral("Secret"), true)->addHistoryEntry(entryOf("8+8", 16));
        Access::setTabs(window, d, {"Untitled-1", "Regular", "Secret"});
        window->panes()->showSessionByName(d, QStringLiteral("Regular"));
        window->tabCommands()->closeCurrentSession();
        window->panes()->showSessionByName(d, QStringLiteral("Secret"));
        // Its calculations are lost: the user agrees first.
        ModalDriver agree({answerBox(nullptr, QMessageBox::Close)});
        window->tabCommands()->closeCurrentSession();
        QVERIFY(agree.done());
        // The private session is gone with its tab.
        QVERIFY(!window->panes()->sessionTable().contains(QStringLiteral("Secret")));
        QCOMPARE(window->tabCommands()->closedTabs().size(), 1);
        window->tabCommands()->restoreClosedSessionTab();
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Regular"));
        // By now the stack is empty. The second call must change nothing, which the unchanged tab
        // row below confirms.
        window->tabCommands()->restoreClosedSessionTab();
        QCOMPARE(window->panes()->paneSessionNames(d), (QStringList{"Untitled-1", "Regular"}));
    }

    // The close button of a tab closes that tab as Close Tab does, and leaves
    // the record that reopens a regular one; a private tab with calculations
    // asks first. (The only tab of the only pane has no tab row, so no close
    // button: Close Tab alone reaches that case.)
    void closeByTabButton_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("shownAfter");
        // Untitled-1 is current before the click, yet gamma is shown afterwards: it follows Beta
        // by name, so the rule starts from the tab being closed and not from the one shown before.
        QTest::newRow("one of several tabs, not the current one") << "tabs" << "gamma";
        QTest::newRow("last tab of a split pane") << "split" << "Untitled-1";
        QTest::newRow("a private tab with a calculation") << "private" << "Untitled-1";
    }

    void closeByTabButton()
    {
        QFETCH(QString, layout);
        QFETCH(QString, shownAfter);
        ResultDisplay *d = window->panes()->currentDisplay();
        QString closing = QStringLiteral("Beta");
        if (layout == QLatin1String("tabs")) {
            for (const QString &name : {QStringLiteral("Beta"), QStringLiteral("gamma")})
                Access::addSession(window, name)->addHistoryEntry(entryOf(name + QStringLiteral("+1"), 1));
            Access::setTabs(window, d, {"Untitled-1", "Beta", "gamma"});
            enter(window, QStringLiteral("2+3"));
        } else if (layout == QLatin1String("split")) {
            // The new pane has one tab, and its row is still visible because there are two panes.
            // Closing that tab takes the pane with it, and the first pane with Untitled-1 is left.
            window->panes()->splitActivePane(Qt::Horizontal, true);
            d = window->panes()->currentDisplay();
            closing = window->panes()->currentSession()->name;
            enter(window, QStringLiteral("2+3"));
        } else {
            window->tabCommands()->showNewPrivateSession();
            closing = window->panes()->currentSession()->name;
            QVERIFY(window->panes()->currentSession()->isPrivate);
            enter(window, QStringLiteral("2+3"));
        }
        settle();
        const int before = int(window->panes()->paneSessionNames(d).indexOf(closing));
        // An index of -1 would give an empty tab rectangle and no button, so a missing tab is
        // reported here, at its cause.
        QVERIFY(before >= 0);

        // The pointer over the tab shows its button; a click on it closes the tab.
        SessionTabBar *bar = window->panes()->tree().tabBar(d);
        QVERIFY(bar && bar->isVisible());
        // Hovering is passed in directly, so the test does not depend on a real pointer position.
        // The tab to close need not be the current one, and its button is to appear on hovering.
        bar->updateHoveredTab(bar->tabRect(before).center());
        auto *button = qobject_cast<QToolButton *>(bar->tabButton(before, QTabBar::RightSide));
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QStringList asked;
        // The driver is set up for the regular tabs too. For them it must stay unused, which the
        // count of recorded questions shows: one for the private tab, none for the others.
        ModalDriver driver({answerBox(&asked, QMessageBox::Close)});
        QTest::mouseClick(button, Qt::LeftButton);
        // From here on neither bar nor d is used, since in the split case both belong to a pane
        // that the click removes. The current display is fetched anew on each poll.
        QTRY_VERIFY(!window->panes()->paneSessionNames(window->panes()->currentDisplay()).contains(closing));
        QCOMPARE(asked.size(), layout == QLatin1String("private") ? 1 : 0);
        settle();
        QCOMPARE(window->panes()->displays().size(), 1);
        QCOMPARE(window->panes()->currentSession()->name, shownAfter);
        if (layout == QLatin1String("private")) {
            // Nothing to reopen: a private session is gone when closed.
            QVERIFY(window->tabCommands()->closedTabs().isEmpty());
            QVERIFY(!window->panes()->sessionTable().contains(closing));
            return;
        }
        QCOMPARE(window->tabCommands()->closedTabs().size(), 1);
        QCOMPARE(window->tabCommands()->closedTabs().first().name, closing);

        // Reopen Closed Tab brings it back with its calculations.
        window->action(QStringLiteral("sessionReopen"))->trigger();
        QTRY_COMPARE(window->panes()->currentSession()->name, closing);
        // The count shows that the session came back with its content and not as a new, empty one
        // under the old name.
        QVERIFY(window->panes()->currentSession()->historySize() > 0);
        QVERIFY(window->tabCommands()->closedTabs().isEmpty());
    }

    // A private tab that holds calculations closes only when the user
    // agrees; one without calculations, and a regular tab, close at once.
    void closePrivateTabAsks_data()
    {
        QTest::addColumn<bool>("isPrivate");
        QTest::addColumn<bool>("withCalculation");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        // The answer column does double duty: an empty answer means that no question may appear.
        // Escape has a row of its own because it must act as Cancel, the choice that loses
        // nothing.
        QTest::newRow("private with a calculation, Cancel") << true << true << "cancel" << false;
        QTest::newRow("private with a calculation, Escape") << true << true << "escape" << false;
        QTest::newRow("private with a calculation, Close") << true << true << "close" << true;
        QTest::newRow("private without calculations") << true << false << "" << true;
        QTest::newRow("regular with a calculation") << false << true << "" << true;
    }

    void closePrivateTabAsks()
    {
        QFETCH(bool, isPrivate);
        QFETCH(bool, withCalculation);
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        ResultDisplay *d = window->panes()->currentDisplay();
        Session *s = Access::addSession(window, QStringLiteral("Notes"), isPrivate);
        if (withCalculation)
            s->addHistoryEntry(entryOf(QStringLiteral("6*7"), 42));
        Access::setTabs(window, d, {"Untitled-1", "Notes"});
        window->panes()->showSessionByName(d, QStringLiteral("Notes"));

        QStringList seen;
        ModalDriver driver({[&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            // Inside a lambda a failed check records the failure and leaves just this handler; the
            // test function itself runs on.
            QVERIFY(box);
            seen.append(box->windowTitle() + u'|' + box->text());
            if (answer == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(answer == QLatin1String("close") ? QMessageBox::Close : QMessageBox::Cancel)->click();
        }});
        window->action(QStringLiteral("sessionClose"))->trigger();
        settle();
        const QStringList asked =
            answer.isEmpty() ? QStringList()
                             : QStringList{QStringLiteral("Close Private Session|Close the private session \"Notes\"? "
                                                          "Its calculations cannot be recovered.")};
        // Compares the complete list, so a second question would fail the test as well as a
        // missing or differently worded one.
        QCOMPARE(seen, asked);
        // With no question expected, the handler is never used up and the driver must still be
        // waiting at the end.
        QCOMPARE(driver.done(), !answer.isEmpty());
        QCOMPARE(window->panes()->paneSessionNames(d).contains(QStringLiteral("Notes")), !closed);
        QCOMPARE(window->panes()->currentSession()->name, closed ? QStringLiteral("Untitled-1") : QStringLiteral("Notes"));
        if (!closed)
            QCOMPARE(window->panes()->currentSession()->historySize(), 1);
    }

    // Close Pane leaves its sessions for Reopen Closed Tab, as closing their
    // tabs does; a private one with calculations is asked about first.
    void reopenAfterClosePane_data()
    {
        QTest::addColumn<bool>("onlyPane");
        QTest::newRow("one pane of two") << false;
        QTest::newRow("the only pane") << true;
    }

    void reopenAfterClosePane()
    {
        QFETCH(bool, onlyPane);
        ResultDisplay *first = window->panes()->currentDisplay();
        // With a split, the pane to close is the new one and the session shown in it is not
        // Untitled-1. Without it, the window's single pane is closed, so the name is read from the
        // window instead of being written out.
        if (!onlyPane)
            window->panes()->splitActivePane(Qt::Horizontal, true);
        ResultDisplay *d = window->panes()->currentDisplay();
        const QString shown = window->panes()->currentSession()->name;
        enter(window, QStringLiteral("4+4"));
        Access::addSession(window, QStringLiteral("Kept"))->addHistoryEntry(entryOf(QStringLiteral("5+5"), 10));
        Access::addSession(window, QStringLiteral("Secret"), true)->addHistoryEntry(entryOf(QStringLiteral("1+2"), 3));
        // Secret is put last on purpose: were it recorded, it would be on top of the stack and
        // come back first.
        Access::setTabs(window, d, {shown, "Kept", "Secret"});
        settle();

        QStringList seen;
        ModalDriver driver({answerBox(&seen, QMessageBox::Close)});
        window->panes()->closeCurrentPane();
        QVERIFY(driver.done());
        // One question for the whole pane, due to the private session with a calculation; the two
        // regular ones also hold calculations but are not asked about.
        QCOMPARE(seen.size(), 1);
        settle();
        QCOMPARE(window->panes()->displays().size(), 1);
        // In both rows the same display object is left. When the only pane is closed, the pane
        // itself stays and its tabs are taken away.
        QCOMPARE(window->panes()->currentDisplay(), first);
        // The regular sessions are on the stack, the last tab on top; the
        // private one is gone.
        QStringList stacked;
        for (const SessionTabCommands::ClosedSessionTab &tab : window->tabCommands()->closedTabs())
            stacked.append(tab.name);
        // closedTabs runs from the oldest record to the newest, so the order of the tab row is
        // also the stack order and Kept is reopened before the session shown earlier.
        QCOMPARE(stacked, (QStringList{shown, "Kept"}));
        QVERIFY(window->action(QStringLiteral("sessionReopen"))->isEnabled());

        for (const QString &name : {QStringLiteral("Kept"), shown}) {
            window->action(QStringLiteral("sessionReopen"))->trigger();
            QTRY_COMPARE(window->panes()->currentSession()->name, name);
            QVERIFY(window->panes()->paneSessionNames(first).contains(name));
        }
        // Looked up by name in the table and compared by expression, so a mix-up between the two
        // reopened sessions would be noticed.
        QCOMPARE(expressionsOfSession(window->panes()->sessionTable().value(QStringLiteral("Kept"))), QStringList{"5+5"});
        QCOMPARE(expressionsOfSession(window->panes()->sessionTable().value(shown)), QStringList{"4+4"});
        QVERIFY(window->tabCommands()->closedTabs().isEmpty());
    }

    // Ctrl+Tab and Ctrl+Shift+Tab step through the tabs where no binding
    // takes them; Ctrl+PgDown still does; a binding of Ctrl+Tab wins.
    void tabSwitchKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("boundTo");
        QTest::addColumn<QString>("shown");
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Tab: next") << int(Qt::Key_Tab) << ctrl << "" << "gamma";
        // Qt reports Tab pressed with Shift as Key_Backtab, so the event needs that key code even
        // though the binding below is written as Ctrl+Shift+Tab.
        QTest::newRow("Ctrl+Shift+Tab: previous") << int(Qt::Key_Backtab) << ctrlShift << "" << "alpha";
        QTest::newRow("Ctrl+PgDown: next") << int(Qt::Key_PageDown) << ctrl << "" << "gamma";
        // In the two bound rows the tab must stay at Beta, where the test starts, since the key
        // belongs to the status bar command.
        QTest::newRow("Ctrl+Tab bound to the status bar") << int(Qt::Key_Tab) << ctrl << "viewStatusBar" << "Beta";
        QTest::newRow("Ctrl+Shift+Tab bound to the status bar")
            << int(Qt::Key_Backtab) << ctrlShift << "viewStatusBar" << "Beta";
    }

    void tabSwitchKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, boundTo);
        QFETCH(QString, shown);
        Settings *s = Settings::instance();
        const auto overrides = s->keyBindingOverrides;
        // The settings object is shared by the tests in this program, so the old bindings are put
        // back however the test ends. Restoring the setting is not enough: the window has to apply
        // it again.
        auto restore = qScopeGuard([&] {
            s->keyBindingOverrides = overrides;
            if (window)
                window->applyKeyBindings();
        });
        if (!boundTo.isEmpty()) {
            const QString text = key == Qt::Key_Tab ? QStringLiteral("Ctrl+Tab") : QStringLiteral("Ctrl+Shift+Tab");
            s->keyBindingOverrides.insert(boundTo, QStringList{text});
            window->applyKeyBindings();
        }
        ResultDisplay *d = window->panes()->currentDisplay();
        const QStringList tabs{"alpha", "Beta", "gamma"};
        for (const QString &name : tabs)
            Access::addSession(window, name);
        Access::setTabs(window, d, tabs);
        // Beta is the middle tab of three, so a step forward, a step back and no step at all give
        // three different names.
        window->panes()->showSessionByName(d, QStringLiteral("Beta"));
        window->activateWindow();
        // Key handling depends on the active window and on focus, so both are waited for before
        // the key is sent. Otherwise the key could go unhandled for reasons that have nothing to
        // do with bindings.
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->panes()->currentEditor()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window->panes()->currentEditor()));

        // The expected state at the end is this value flipped if a binding was set and unchanged
        // if not, which the last comparison writes as before != bound. With the bar on and a
        // binding, true != true gives false: switched off.
        const bool statusBarBefore = window->action(QStringLiteral("viewStatusBar"))->isChecked();
        QTest::keyClick(window->panes()->currentEditor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        settle();
        QCOMPARE(window->panes()->currentSession()->name, shown);
        // The key must not reach the editor as text; a tab character in it would mean that the key
        // was handled twice or not taken at all.
        QCOMPARE(window->panes()->currentEditor()->text(), QString());
        // A binding of the key runs its own command instead.
        QCOMPARE(window->action(QStringLiteral("viewStatusBar"))->isChecked(), statusBarBefore != !boundTo.isEmpty());
    }

    // ---- delete ------------------------------------------------------------------------------------

    void deleteAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("No") << "no" << false;
        QTest::newRow("Yes") << "yes" << true;
    }

    void deleteAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(bool, deleted);
        enter(window, QStringLiteral("1+1"));
        // Entering a calculation alone does not put the file on disk at once. It has to be there
        // first, or its disappearance after Yes could not be seen.
        window->sessionSaving()->flushDeferredSave();
        waitForPendingSaves();
        const QString path = sessionFilePath(QStringLiteral("Untitled-1"));
        QVERIFY(QFile::exists(path));

        QString seen;
        ModalDriver driver({[&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            seen = box->windowTitle() + u'|' + box->text();
            // Escape goes to the box as a key press instead of a button click, which tests what
            // the box treats as its cancelling choice. It must leave session and file alone, just
            // as No does.
            if (answer == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(answer == QLatin1String("yes") ? QMessageBox::Yes : QMessageBox::No)->click();
        }});
        window->tabCommands()->deleteCurrentSession();
        QVERIFY(driver.done());
        QCOMPARE(seen, QStringLiteral("Delete Session|Delete the session \"Untitled-1\" and its file?"));
        QCOMPARE(QFile::exists(path), !deleted);
        // After Yes the current session is a fresh one with no history; otherwise the entered
        // calculation is still there. Either way there is one session and one tab, so deleting
        // does not leave a pane without a session.
        QCOMPARE(window->panes()->currentSession()->historySize(), deleted ? 0 : 1);
        QCOMPARE(window->panes()->sessionTable().size(), 1);
        QCOMPARE(window->panes()->paneSessionNames(window->panes()->currentDisplay()), QStringList{window->panes()->currentSession()->name});
        // The pane display and the panes object each report a current session. They must agree, or
        // the display would still refer to the deleted one.
        QCOMPARE(window->panes()->currentDisplay()->currentSession(), window->panes()->currentSession());
    }

    // A write of the session still on its way when it is deleted cannot
    // bring the file back.
    void deleteOutlastsSaveInFlight()
    {
        enter(window, QStringLiteral("1+1"));
        window->sessionSaving()->flushDeferredSave();
        waitForPendingSaves();
        const QString path = sessionFilePath(QStringLiteral("Untitled-1"));
        // A slow writer of the same file, and a deferred save due.
        const QJsonObject body = sessionBody(QStringLiteral("Untitled-1"), {"1+1"});
        // The thread sleeps for 300 ms before it writes, so the deletion overtakes it unless the
        // command deals with pending writes. Path and body are captured by value because the
        // thread works on them independently of this function.
        QThread *slow = QThread::create([path, body] {
            QThread::msleep(300);
            writeJsonFileAtomically(body, path, 0);
        });
        // Registered before it starts, so that at no time is a writer running that
        // waitForPendingSaves does not know of.
        registerPendingThread(slow);
        slow->start();
        // The second way in which the file could come back: a save that is due but has not begun
        // when the session is deleted.
        window->sessionSaving()->startDeferredSave();

        ModalDriver driver({answerBox(nullptr, QMessageBox::Yes)});
        window->tabCommands()->deleteCurrentSession();
        QVERIFY(driver.done());
        // Longer than the writer's 300 ms, so a write that the deletion failed to hold off would
        // have landed by the time the file is looked for.
        QTest::qWait(500);
        waitForPendingSaves();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(window->panes()->currentSession()->historySize(), 0);
    }

    // ---- many tabs ---------------------------------------------------------------------------------

    // Twenty new tabs in a 600 px window: the tab row scrolls, so the window
    // keeps its width within the screen, asks for no more minimum width than
    // with two tabs, and shows the current tab with its close button; after
    // the tabs close, the row stops scrolling.
    void manyTabsKeepTheWindowOnScreen()
    {
        // Without a keypad, whose buttons alone are wider than 600 px.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->keypadPanel()->setKeypadVisible(false);
        settle();
        window->resize(600, 400);
        settle();
        // Makes sure that the size was accepted. If the contents needed more than 600 px, the
        // later width checks would measure something else.
        QCOMPARE(window->width(), 600);
        const QRect screen = window->screen()->availableGeometry();
        enter(window, QStringLiteral("1+1"));
        window->tabCommands()->openNewSessionTab();
        settle();
        // The yardstick for the rest of the test: the row is already visible with two tabs, so any
        // growth beyond this value would come from the number of tabs.
        const int minimumWithTwo = window->minimumSizeHint().width();
        // Two tabs exist, and i runs from 2 to 19, so 18 more are added to make 20. Each session
        // gets a calculation first.
        for (int i = 2; i < 20; ++i) {
            enter(window, QStringLiteral("%1+1").arg(i));
            window->tabCommands()->openNewSessionTab();
        }
        settle();
        ResultDisplay *d = window->panes()->currentDisplay();
        QCOMPARE(window->panes()->paneSessionNames(d).size(), 20);
        QCOMPARE(window->width(), 600);
        QVERIFY(screen.contains(window->geometry()));
        QCOMPARE(window->minimumSizeHint().width(), minimumWithTwo);

        SessionTabBar *bar = window->panes()->tree().tabBar(d);
        QVERIFY(bar && bar->isVisible());
        QVERIFY(!bar->visibleScrollButtons().isEmpty());
        const int current = bar->currentIndex();
        QCOMPARE(bar->tabText(current), window->panes()->currentSession()->name);
        // The whole tab has to lie inside the bar, so the row must have scrolled to the newest
        // tab. A tab partly cut off at the edge would fail.
        QVERIFY(bar->rect().contains(bar->tabRect(current)));
        auto *close = qobject_cast<QToolButton *>(bar->tabButton(current, QTabBar::RightSide));
        QVERIFY(close && close->isVisible());
        // Being visible does not exclude being covered. Asking the bar which child lies at the
        // button's centre shows that nothing, such as a scroll button, is on top of it.
        QCOMPARE(bar->childAt(close->geometry().center()), close);
        QVERIFY(screen.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));

        // Closing all but three tabs: the row fits again.
        for (int i = 0; i < 17; ++i)
            window->tabCommands()->closeCurrentSession();
        settle();
        // 20 tabs less 17 leaves 3. The bar pointer taken earlier is still good, because the pane
        // keeps tabs throughout and is not removed.
        QCOMPARE(window->panes()->paneSessionNames(d).size(), 3);
        QVERIFY(bar->visibleScrollButtons().isEmpty());
        QCOMPARE(window->minimumSizeHint().width(), minimumWithTwo);
        QCOMPARE(window->width(), 600);
    }

    // Ten tabs in the right pane of a split window too narrow for them: the
    // current tab, which carries the close button, shows at least as much of
    // its name as each other tab in view whose name is as long shows of its
    // own, wherever it stands in the row.
    void currentTabKeepsItsName_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("current");
        // The split shares the width between two panes, so the tab row has much less room than the
        // number given here. The current index is varied because scroll buttons and row ends
        // affect the first, middle and last tabs differently.
        QTest::newRow("tabs shrunk part way, first tab") << 2200 << 0;
        QTest::newRow("tabs shrunk part way, last tab") << 2200 << 9;
        QTest::newRow("wide pane, first tab") << 1100 << 0;
        QTest::newRow("wide pane, middle tab") << 1100 << 4;
        QTest::newRow("wide pane, last tab") << 1100 << 9;
        QTest::newRow("narrow pane, first tab") << 760 << 0;
        QTest::newRow("narrow pane, middle tab") << 760 << 5;
        QTest::newRow("narrow pane, last tab") << 760 << 9;
    }

    void currentTabKeepsItsName()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, current);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->keypadPanel()->setKeypadVisible(false);
        window->resize(windowWidth, 500);
        settle();
        window->panes()->splitActivePane(Qt::Horizontal, true);
        settle();
        ResultDisplay *d = window->panes()->currentDisplay();
        // The new pane begins with one tab, so the loop counts the tabs in the pane and not the
        // turns taken.
        while (window->panes()->paneSessionNames(d).size() < 10) {
            enter(window, QStringLiteral("1+1"));
            window->tabCommands()->openNewSessionTab();
        }
        settle();
        SessionTabBar *bar = window->panes()->tree().tabBar(d);
        QVERIFY(bar && bar->isVisible());
        bar->setCurrentIndex(current);
        settle();
        QCOMPARE(bar->currentIndex(), current);

        // What each tab shows of its name, as its painting elides it.
        const QFontMetrics metrics(bar->font());
        // Counts the characters of the name that fit into the tab's content area, leaving out the
        // ellipsis. A name of ten characters shown as four and an ellipsis counts as 4; shown in
        // full it counts as 10.
        const auto keptOf = [&](int i) {
            const QString shown = metrics.elidedText(bar->tabText(i), bar->elideMode(),
                                                     bar->tabContentRect(i, bar->tabRect(i)).width());
            return shown.endsWith(QChar(0x2026)) ? shown.size() - 1 : shown.size();
        };
        QVERIFY2(keptOf(current) > 0, qPrintable(bar->tabText(current)));
        const QList<QToolButton *> scrollButtons = bar->visibleScrollButtons();
        int compared = 0;
        for (int i = 0; i < bar->count(); ++i) {
            const QRect r = bar->tabRect(i);
            // A tab is compared if it lies wholly inside the bar and its name has as many
            // characters as the current one. Untitled-9 and Untitled-10 are not compared, since
            // the longer name could show more characters merely by being longer.
            bool inView = i != current && bar->tabText(i).size() == bar->tabText(current).size()
                          && bar->rect().contains(r);
            for (const QToolButton *button : scrollButtons)
                inView = inView && !button->geometry().intersects(r);
            if (!inView)
                continue;
            ++compared;
            // At least as many, not more: the current tab also has to fit its close button, and
            // the rule is that the button must not cost it any of its name compared with the
            // others.
            QVERIFY2(keptOf(current) >= keptOf(i), qPrintable(QStringLiteral("%1 keeps %2, %3 keeps %4")
                                                             .arg(bar->tabText(current))
                                                             .arg(keptOf(current))
                                                             .arg(bar->tabText(i))
                                                             .arg(keptOf(i))));
        }
        // Guards against an empty success: with no comparable tab in view, the loop would pass
        // without having checked anything.
        QVERIFY(compared > 0);
    }

    // ---- the private tab at start-up --------------------------------------------------------------

    void privateTabAtStartup_data()
    {
        QTest::addColumn<bool>("restored");
        QTest::newRow("restored session: a private tab beside it") << true;
        QTest::newRow("nothing restored: the fresh session turns private") << false;
    }

    void privateTabAtStartup()
    {
        QFETCH(bool, restored);
        // The window from init started with the setting off. It has to go, since the private tab
        // is opened as part of a start.
        closeWindow(window);
        settle();
        // Removes what that first window may have saved, so the row with nothing restored really
        // finds nothing.
        removeSessionFiles();
        // A saved layout with one session whose file holds a calculation.
        if (restored) {
            QVERIFY(writeSession(QStringLiteral("Work"), sessionBody(QStringLiteral("Work"), {"2+5"})));
            // The layout names the session and its file, so both the layout and Work.json are
            // needed for the start to count as a restore.
            Settings::instance()->sessionLayoutJson = QString::fromUtf8(
                QJsonDocument(oneSessionLayout(QStringLiteral("Work"), QStringLiteral("Work.json")))
                    .toJson(QJsonDocument::Compact));
        }
        Settings::instance()->openPrivateTabOnStartup = true;
        window = startRestoredWindow();
        QCOMPARE(primaryWindow(), window);

        Session *current = window->panes()->currentSession();
        QVERIFY(current->isPrivate);
        QCOMPARE(current->name, QStringLiteral("Private-1"));
        // These are the table's keys in name order, Private-1 before Work. The tab row compared
        // next has the reverse order, as the private tab is added after the restored one.
        const QStringList expected = restored ? QStringList{"Private-1", "Work"} : QStringList{"Private-1"};
        QCOMPARE(window->panes()->sessionTable().keys(), expected);
        QCOMPARE(window->panes()->paneSessionNames(window->panes()->currentDisplay()),
                 restored ? (QStringList{"Work", "Private-1"}) : QStringList{"Private-1"});
        QCOMPARE(window->windowTitle(), QStringLiteral("Quarkulator - Private-1 [Private]"));
        // A second restore end does not open another one.
        window->panes()->finishSessionRestore(true);
        // The private tab must be opened once per start, so running the end of the restore again
        // leaves the number of sessions as it was.
        QCOMPARE(window->panes()->sessionTable().size(), expected.size());
    }
};

// Supplies main with the application object that the widgets need. The include after it brings in
// the generated meta-object code, which a class with Q_OBJECT defined in a source file requires.
QTEST_MAIN(TestSessionTabs)
#include "tst_sessiontabs.moc"
