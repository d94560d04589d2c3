// Split panes and their removal (offscreen, own data folders): how a split
// shares the pane's size, which pane takes over, the tree collapse on bare
// splitters; then in a window the four split directions and nesting, closing
// panes (neighbour, saves, dropped private sessions, deleted empty untitled
// files, a failed write that keeps the old file), a pane emptied by a tab
// move, and every display request of the first and of an added pane reaching
// its command.
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowpersistence.h"
#include "mainwindow/windowregistry.h"
#include "atomicfile.h"
#include "quantity.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "tabs/panesplit.h"
#include "tabs/panetree.h"
#include "sessiontabtestsupport.h"
#include "mainwindow/unsavedfiles.h"
#include "mainwindow/sessionpanes.h"
#include "testhelper.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>

// Checks how panes are split, closed and emptied, first on free functions with bare widgets and
// displays, then on a whole main window. Test rows run between init(), which starts a window
// holding one pane with Untitled-1, and cleanup(), which closes it. A test brings the window to a
// state through split(), enter() and this access class, which reaches the pane tree and the tab
// lists directly, then closes or empties a pane. The result is read back as a tree text such as
// "H[a,V[b,c]]", as session names and as files on disk. Window, focus state and the write failure
// switch are shared between the tests, so each row has to start from the reset in init().
class MainWindowTestAccess
{
public:
    static QSplitter *root(MainWindow *w) { return w->panes()->tree().splitter(); }
    // Lists a loaded session as a tab of the pane.
    static Session *addTab(MainWindow *w, ResultDisplay *d, const QString &name, bool isPrivate = false)
    {
        // The session is handed to the window's panes by adoptSession() and is not deleted here.
        // It is adopted before its name goes into the tab list, so the list names a session that
        // is already loaded.
        auto *s = new Session;
        s->setName(name);
        s->isPrivate = isPrivate;
        w->panes()->adoptSession(s);
        // The whole list is set anew: the names the pane has now, with the new one at the end.
        // Appending to the returned list alone would not change the pane.
        w->panes()->listPaneTabs(d, w->panes()->paneSessionNames(d) << name);
        w->panes()->updatePaneChrome();
        return s;
    }
    // Lists an already loaded session in the pane too.
    static void listIn(MainWindow *w, ResultDisplay *d, const QString &name)
    {
        // No session is created or adopted here, so the name has to belong to a loaded one.
        // Afterwards two panes can list the same session, which decides whether closing one of
        // them may unload it.
        w->panes()->listPaneTabs(d, w->panes()->paneSessionNames(d) << name);
        w->panes()->updatePaneChrome();
    }
    static void removeFromPane(MainWindow *w, ResultDisplay *d, const QString &name, bool removeEmpty)
    {
        w->panes()->removeSessionFromPane(d, name, removeEmpty);
    }
};

using Access = MainWindowTestAccess;

namespace {

// No splitter below the root holds fewer than two children.
bool treeIsMinimal(QSplitter *splitter, bool isRoot = true)
{
    // The root is exempt because a window with one pane is a root with one child, "H[a]". A nested
    // splitter with one child or none would be a level without a purpose.
    if (!isRoot && splitter->count() < 2)
        return false;
    // Children that are not splitters are leaves and end the descent. One nested splitter that
    // breaks the rule makes the whole tree fail.
    for (int i = 0; i < splitter->count(); ++i)
        if (auto *child = qobject_cast<QSplitter *>(splitter->widget(i)))
            if (!treeIsMinimal(child, false))
                return false;
    return true;
}

// Runs the split actions of the letters (L, R, U, D) in order.
void split(MainWindow *w, const QString &letters)
{
    // Each split applies to the active pane, and the new pane becomes the active one. The letters
    // therefore build on each other: "RD" splits to the right and then splits that new right pane
    // downwards. A letter other than L, R or U counts as down.
    for (QChar c : letters) {
        const char *id = c == u'L' ? "viewSplitLeft" : c == u'R' ? "viewSplitRight" : c == u'U' ? "viewSplitUp" : "viewSplitDown";
        w->action(QString::fromLatin1(id))->trigger();
    }
}

} // namespace

// Qt Test runs the private slots as tests, feeds each from the slot of the same name ending in
// _data, and calls init() and cleanup() around every data row. No row may thus rely on panes or
// sessions that an earlier row made.
class TestPaneSplits : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    MainWindow *window = nullptr;

private slots:
    void initTestCase()
    {
        // A failed check here keeps all the tests from running, so that none of them works without
        // its own data folder.
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        // The reset comes before the window starts, so the window does not begin with what the
        // previous row left. The paneFocus() state lives outside the window and is cleared by
        // hand, as it could still refer to widgets of the last one.
        resetWindowTestState();
        paneFocus().focusedDockInput.clear();
        paneFocus().focusCycleTarget.clear();
        window = startRestoredWindow();
        window->resize(800, 600);
        // The tests count on this name: sessions created later are expected as Untitled-2,
        // Untitled-3 and so on. If it differs, the row stops here and not at a confusing later
        // check.
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
    }

    void cleanup()
    {
        // A failed check leaves a test in the middle, possibly with the write failure still
        // switched on. It is switched off before the window closes, so that writes at closing and
        // in later rows work again.
        setAtomicWriteFailure(AtomicWriteFailure::None);
        if (window)
            closeWindow(window);
        settle();
    }

    // ---- free functions --------------------------------------------------------------------------

    void shareSplitSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // An odd size gives its spare pixel to the second pane: 601 becomes 300 and 301, and 3
        // becomes 1 and 2.
        QTest::newRow("601 px") << 601 << 300 << 301;
        QTest::newRow("600 px") << 600 << 300 << 300;
        QTest::newRow("3 px") << 3 << 1 << 2;
        QTest::newRow("2 px") << 2 << 1 << 1;
        // Neither share drops below 1, even if the sum then exceeds the size: both 1 and 0 give 1
        // and 1.
        QTest::newRow("1 px") << 1 << 1 << 1;
        QTest::newRow("no size") << 0 << 1 << 1;
    }

    void shareSplitSize()
    {
        QFETCH(int, size);
        QFETCH(int, first);
        QFETCH(int, second);
        // The leading :: is needed because this slot has the name of the function under test and
        // hides it inside the class. The parentheses keep the comma in the braces from being read
        // as a macro argument separator.
        QCOMPARE(::shareSplitSize(size), (SplitShare{first, second}));
    }

    void neighbourPane_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("expected");
        // The columns are the number of panes, the index of the active one and the index expected.
        // An active index of -1 stands for a pane that is not in the list, an expected -1 for a
        // null result.
        QTest::newRow("middle: the one after") << 3 << 1 << 2;
        QTest::newRow("first: the one after") << 3 << 0 << 1;
        QTest::newRow("last: the one before") << 3 << 2 << 1;
        QTest::newRow("alone: none") << 1 << 0 << -1;
        QTest::newRow("unknown: the first") << 2 << -1 << 0;
    }

    void neighbourPane()
    {
        QFETCH(int, count);
        QFETCH(int, active);
        QFETCH(int, expected);
        // Owns the displays while the list holds plain pointers to them in the same order, so an
        // index from the data row fits both.
        std::vector<std::unique_ptr<ResultDisplay>> owned;
        QList<ResultDisplay *> panes;
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<ResultDisplay>(nullptr));
            panes.append(owned.back().get());
        }
        // A real display that is left out of the list, for the row with active -1. The function
        // then has to fall back to the first pane.
        ResultDisplay stranger(nullptr);
        ResultDisplay *a = active < 0 ? &stranger : panes.at(active);
        QCOMPARE(::neighbourPane(panes, a), expected < 0 ? nullptr : panes.at(expected));
    }

    // Trees of bare widgets: "a", "b" are leaves.
    void collapse_data()
    {
        // A shape is H or V for a horizontal or vertical splitter, with its children in brackets,
        // separated by commas. Any other single letter is a leaf, so leaves cannot be called H or
        // V.
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lone nested child takes its place") << "H[V[a],b]" << "H[a,b]";
        QTest::newRow("empty nested splitter goes") << "H[a,V[]]" << "H[a]";
        // Two levels have to go in a single call: H holds just b and V holds just H, so b ends up
        // directly beside a.
        QTest::newRow("chain folds at once") << "H[a,V[H[b]]]" << "H[a,b]";
        // The root object itself stays, as the test goes on reading from the same pointer. It
        // takes over the children and the orientation of its lone splitter.
        QTest::newRow("root takes a lone splitter's orientation") << "H[V[a,b]]" << "V[a,b]";
        QTest::newRow("root with one pane stays") << "H[a]" << "H[a]";
        QTest::newRow("two-child splitters stay") << "H[a,V[b,c]]" << "H[a,V[b,c]]";
    }

    void collapse()
    {
        QFETCH(QString, shape);
        QFETCH(QString, expected);
        // Builds the tree from its description.
        qsizetype at = 0;
        // Reads the shape from left to right, with the position shared by all levels of the
        // recursion. For "H[V[a],b]" the outer call makes H and calls itself for V[a], which
        // returns just behind its bracket; the outer loop then skips the comma, reads b and stops
        // at the last bracket. A std::function is used because the lambda has to call itself by
        // name.
        std::function<QWidget *()> build = [&]() -> QWidget * {
            const QChar c = shape.at(at++);
            if (c == u'H' || c == u'V') {
                auto *s = new QSplitter(c == u'H' ? Qt::Horizontal : Qt::Vertical);
                ++at; // '['
                // With "V[]" the loop body does not run, which yields the splitter without
                // children that one row needs. Splitters take ownership of the widgets added to
                // them, so the root frees the whole tree.
                while (shape.at(at) != u']') {
                    s->addWidget(build());
                    if (shape.at(at) == u',')
                        ++at;
                }
                ++at; // ']'
                return s;
            }
            auto *leaf = new QWidget;
            // The object name is the one thing that tells the bare leaves apart in the tree text.
            leaf->setObjectName(QString(c));
            return leaf;
        };
        // Each shape has to start with H or V, since the cast gives null for a leaf.
        std::unique_ptr<QSplitter> root(qobject_cast<QSplitter *>(build()));
        collapseSingleChildSplitters(root.get());
        settle();
        QCOMPARE(paneTreeText(root.get()), expected);
        QVERIFY(treeIsMinimal(root.get()));
    }

    // ---- splits in a window -----------------------------------------------------------------------

    void splitDirections_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("tree");
        // The root starts out horizontal. A split to the left or right of a pane directly below it
        // adds a sibling, while a split up or down puts a vertical splitter in the pane's place,
        // even if that leaves the root with one child.
        QTest::newRow("right") << "R" << "H[Untitled-1,Untitled-2]";
        QTest::newRow("left") << "L" << "H[Untitled-2,Untitled-1]";
        QTest::newRow("up nests") << "U" << "H[V[Untitled-2,Untitled-1]]";
        QTest::newRow("down nests") << "D" << "H[V[Untitled-1,Untitled-2]]";
        QTest::newRow("right, right") << "RR" << "H[Untitled-1,Untitled-2,Untitled-3]";
        QTest::newRow("right, down") << "RD" << "H[Untitled-1,V[Untitled-2,Untitled-3]]";
        // Down gives H[V[1,2]] with pane 2 active. Pane 2 now sits in a vertical splitter, so the
        // split to the right cannot add a sibling there and nests a horizontal one:
        // H[V[1,H[2,3]]].
        QTest::newRow("down, right") << "DR" << "H[V[Untitled-1,H[Untitled-2,Untitled-3]]]";
    }

    void splitDirections()
    {
        QFETCH(QString, letters);
        QFETCH(QString, tree);
        window->show();
        split(window, letters);
        QCOMPARE(paneTreeText(Access::root(window)), tree);
        QVERIFY(treeIsMinimal(Access::root(window)));

        // The new pane is active with a fresh session and an empty editor.
        const QString newest = QStringLiteral("Untitled-%1").arg(letters.size() + 1);
        // Each split brings one new untitled session on top of Untitled-1, so after "RD", with two
        // letters, the newest is Untitled-3 and there are three panes.
        QCOMPARE(window->panes()->currentSession()->name, newest);
        QCOMPARE(window->panes()->currentDisplay()->currentSession(), window->panes()->currentSession());
        QVERIFY(window->panes()->currentEditor()->text().isEmpty());
        QCOMPARE(window->panes()->paneSessionNames(window->panes()->currentDisplay()), QStringList{newest});
        QCOMPARE(window->panes()->displays().size(), letters.size() + 1);
        QVERIFY(window->panes()->tree().tabBar(window->panes()->currentDisplay()));
        // 1 px handles everywhere.
        for (QSplitter *s : Access::root(window)->findChildren<QSplitter *>())
            QCOMPARE(s->handleWidth(), 1);
    }

    // The two panes share the old pane's width; the new one is on the
    // side asked for.
    void splitSharesTheSpace_data()
    {
        QTest::addColumn<bool>("after");
        QTest::newRow("right") << true;
        QTest::newRow("left") << false;
    }

    void splitSharesTheSpace()
    {
        QFETCH(bool, after);
        window->show();
        QSplitter *root = Access::root(window);
        // The sizes mean something only once the shown window has been laid out, so the test waits
        // for a real width before it notes the old one.
        QTRY_VERIFY(root->width() > 100);
        const int before = root->sizes().value(0);
        ResultDisplay *old = window->panes()->currentDisplay();
        window->panes()->splitActivePane(Qt::Horizontal, after);
        const QList<int> sizes = root->sizes();
        QCOMPARE(sizes.size(), 2);
        QVERIFY(qAbs(sizes.at(0) - sizes.at(1)) <= 1);
        // The new handle takes its width from the pane that was split. With 800 px before and a 1
        // px handle, at least 799 px must remain for both panes, and these may differ by the odd
        // pixel.
        QVERIFY(sizes.at(0) + sizes.at(1) >= before - root->handleWidth());
        QCOMPARE(window->panes()->displays().indexOf(old), after ? 0 : 1);
    }

    void closeDissolvesNesting_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("current");
        // The pane that gets closed is the newest one, since it is active after the last split.
        // The third column names the session that has to be current afterwards.
        QTest::newRow("up, closed") << "U" << "H[Untitled-1]" << "Untitled-1";
        QTest::newRow("down, closed") << "D" << "H[Untitled-1]" << "Untitled-1";
        QTest::newRow("right, down, closed") << "RD" << "H[Untitled-1,Untitled-2]" << "Untitled-2";
        // Before closing, the tree is H[V[1,H[2,3]]]. Without pane 3 the inner H holds only 2 and
        // gives way to it, leaving H[V[1,2]]. The root then has a lone splitter as its child and
        // takes on its vertical orientation.
        QTest::newRow("down, right, closed: root turns vertical") << "DR" << "V[Untitled-1,Untitled-2]"
                                                                   << "Untitled-2";
    }

    void closeDissolvesNesting()
    {
        QFETCH(QString, letters);
        QFETCH(QString, tree);
        QFETCH(QString, current);
        window->show();
        split(window, letters);
        window->action(QStringLiteral("viewClosePane"))->trigger();
        settle();
        QCOMPARE(paneTreeText(Access::root(window)), tree);
        QVERIFY(treeIsMinimal(Access::root(window)));
        QCOMPARE(window->panes()->currentSession()->name, current);
        QCOMPARE(window->panes()->currentDisplay()->currentSession(), window->panes()->currentSession());
        // The tracker is kept outside the window's panes and has to follow to the remaining pane,
        // or it would disagree with the current display.
        QCOMPARE(paneFocus().activePaneTracker.data(), window->panes()->currentDisplay());
    }

    // The pane after the closed one takes over, or the one before it.
    void closeActivatesNeighbour()
    {
        window->show();
        split(window, QStringLiteral("RR"));
        // Taken before anything closes, as the list from the window shrinks. After two splits the
        // last pane, index 2, is active; it has none after it, so index 1 takes over. Entries of
        // closed panes must not be used any more.
        QList<ResultDisplay *> panes = window->panes()->displays();
        window->panes()->closeCurrentPane();
        QCOMPARE(window->panes()->currentDisplay(), panes.at(1));
        // Now the first pane is closed, so that the one after it is chosen and not the one before.
        // Both ways end at the same pane, index 1.
        window->panes()->setActivePane(panes.at(0), paneEditor(panes.at(0)), true);
        window->panes()->closeCurrentPane();
        QCOMPARE(window->panes()->currentDisplay(), panes.at(1));
        QCOMPARE(window->panes()->displays(), QList<ResultDisplay *>{panes.at(1)});
    }

    void closeSavesDropsAndDeletes()
    {
        window->show();
        enter(window, QStringLiteral("1+1"));
        ResultDisplay *first = window->panes()->currentDisplay();
        split(window, QStringLiteral("R"));
        ResultDisplay *second = window->panes()->currentDisplay();
        enter(window, QStringLiteral("3+4"));
        Access::addTab(window, second, QStringLiteral("Secret"), true);
        // An empty untitled session whose file is there.
        Access::addTab(window, second, QStringLiteral("Untitled-7"));
        // The file has to exist before the pane closes. Otherwise the later check that it is gone
        // would pass without anything having been deleted.
        QVERIFY(writeJsonFileAtomically(QJsonObject{{QStringLiteral("$schema"), sessionMetaSchemaUri()},
                                                    {QStringLiteral("$id"), sessionSchemaId()},
                                                    {QStringLiteral("session"), QStringLiteral("Untitled-7")}},
                                        sessionFilePath(QStringLiteral("Untitled-7")), 0));
        // A session listed in the other pane too.
        Access::addTab(window, second, QStringLiteral("Shared"));
        Access::listIn(window, first, QStringLiteral("Shared"));
        // closeCurrentPane() works on the active pane, so the second one is made active explicitly
        // after the tab lists of both have been changed.
        window->panes()->setActivePane(second, paneEditor(second), true);

        window->panes()->closeCurrentPane();
        settle();
        QCOMPARE(window->panes()->displays(), QList<ResultDisplay *>{first});
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
        // Untitled-2 is untitled as well but holds a calculation, so it is written and then
        // unloaded. Untitled-7 is empty and loses its file instead.
        QCOMPARE(storedExpressions(sessionFilePath(QStringLiteral("Untitled-2"))), QStringList{"3+4"});
        QVERIFY(!QFile::exists(sessionFilePath(QStringLiteral("Untitled-7"))));
        QVERIFY(!QFile::exists(sessionFilePath(QStringLiteral("Secret"))));
        const QStringList loaded = window->panes()->sessionTable().keys();
        QVERIFY(!loaded.contains(QStringLiteral("Secret")));
        QVERIFY(!loaded.contains(QStringLiteral("Untitled-7")));
        QVERIFY(!loaded.contains(QStringLiteral("Untitled-2")));
        // The first pane still lists this session, so closing the second must not unload it.
        QVERIFY(loaded.contains(QStringLiteral("Shared")));
        // Nothing of the first pane was lost.
        QCOMPARE(window->panes()->currentSession()->historySize(), 1);
    }

    void closeOnlyPaneLeavesFreshSession()
    {
        window->show();
        enter(window, QStringLiteral("1+1"));
        Access::addTab(window, window->panes()->currentDisplay(), QStringLiteral("Notes"))
            ->addHistoryEntry(entryOf(QStringLiteral("2+2"), 4));
        window->panes()->closeCurrentPane();
        QCOMPARE(window->panes()->displays().size(), 1);
        // The only pane is not removed but gets a new session. Untitled-1 is unloaded by then, yet
        // its name is not used again: its file holds 1+1, as checked below.
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-2"));
        QCOMPARE(window->panes()->sessionTable().keys(), QStringList{"Untitled-2"});
        QCOMPARE(window->panes()->paneSessionNames(window->panes()->currentDisplay()), QStringList{"Untitled-2"});
        QVERIFY(window->panes()->currentEditor()->text().isEmpty());
        QCOMPARE(storedExpressions(sessionFilePath(QStringLiteral("Untitled-1"))), QStringList{"1+1"});
        QCOMPARE(storedExpressions(sessionFilePath(QStringLiteral("Notes"))), QStringList{"2+2"});
    }

    // A write that fails while the pane closes leaves the old file as it
    // was; the session stays loaded so that it is saved again.
    void failedWriteAtCloseKeepsOldFile()
    {
        window->show();
        split(window, QStringLiteral("R"));
        ResultDisplay *second = window->panes()->currentDisplay();
        Session *alpha = Access::addTab(window, second, QStringLiteral("Alpha"));
        alpha->addHistoryEntry(entryOf(QStringLiteral("7*6"), 42));
        const QString path = sessionFilePath(QStringLiteral("Alpha"));
        // The old file has an empty history, while the loaded session already holds 7*6. Finding
        // "7*6" in the file later therefore proves that a new write went through.
        QVERIFY(writeJsonFileAtomically(QJsonObject{{QStringLiteral("$schema"), sessionMetaSchemaUri()},
                                                    {QStringLiteral("$id"), sessionSchemaId()},
                                                    {QStringLiteral("session"), QStringLiteral("Alpha")},
                                                    {QStringLiteral("history"), QJsonArray()}},
                                        path, 0));
        const QByteArray old = fileBytes(path);
        // Without this check, a file that could not be read would compare equal to itself as empty
        // bytes, and the test would prove nothing.
        QVERIFY(!old.isEmpty());

        // The disk keeps failing until the failure has been told: a retry
        // that succeeds at once would take the notice away before it is seen.
        setAtomicWriteFailure(AtomicWriteFailure::FailedFlush);
        window->panes()->closeCurrentPane();
        QCOMPARE(fileBytes(path), old);
        QVERIFY(window->panes()->sessionTable().contains(QStringLiteral("Alpha")));
        // The session is among the unsaved files, which the state label tells
        // (the settings, written meanwhile, may fail too and be named first).
        QTRY_VERIFY(UnsavedFiles::instance()->contains(path));
        // The label changes while the event loop runs, so the check is repeated until it holds or
        // times out. On a timeout the message shows the label's last text.
        QTRY_VERIFY2(window->stateLabel()->isVisible()
                         && window->stateLabel()->text().contains(QStringLiteral("no space left on device")),
                     qPrintable(window->stateLabel()->text()));
        // Compared again after the wait, since attempts made in the meantime must not have damaged
        // the old file either.
        QCOMPARE(fileBytes(path), old);

        // Once the disk writes again, the retry saves the calculation without
        // a further change, and the notice goes.
        setAtomicWriteFailure(AtomicWriteFailure::None);
        // Nothing is entered or triggered here. The repeated check just keeps the event loop
        // running, which lets the pending retry happen.
        QTRY_VERIFY(fileBytes(path).contains("7*6"));
        QTRY_VERIFY(!UnsavedFiles::instance()->contains(path));
    }

    // A pane whose last tab moved away is removed, or refilled with an
    // untitled session, in front or in the background.
    void paneEmptiedByMove_data()
    {
        QTest::addColumn<bool>("removeEmpty");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("panes");
        // The last column is the number of panes expected: 1 if the emptied pane goes, 2 if it
        // stays with a new session.
        QTest::newRow("removed, active") << true << true << 1;
        QTest::newRow("removed, background") << true << false << 1;
        QTest::newRow("refilled, active") << false << true << 2;
        QTest::newRow("refilled, background") << false << false << 2;
    }

    void paneEmptiedByMove()
    {
        QFETCH(bool, removeEmpty);
        QFETCH(bool, active);
        QFETCH(int, panes);
        window->show();
        ResultDisplay *first = window->panes()->currentDisplay();
        split(window, QStringLiteral("R"));
        ResultDisplay *second = window->panes()->currentDisplay();
        // The split leaves the second pane active, which suits the active rows. For the background
        // rows the first pane is brought to the front, so that a pane out of focus is emptied.
        if (!active)
            window->panes()->setActivePane(first, paneEditor(first), true);
        Access::removeFromPane(window, second, QStringLiteral("Untitled-2"), removeEmpty);
        settle();
        QCOMPARE(window->panes()->displays().size(), panes);
        QVERIFY(treeIsMinimal(Access::root(window)));
        // The moved session stays loaded.
        QVERIFY(window->panes()->sessionTable().contains(QStringLiteral("Untitled-2")));
        if (removeEmpty) {
            QCOMPARE(window->panes()->currentDisplay(), first);
            QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
        } else {
            // Untitled-2 is still loaded without a pane, so the refill has to take the next free
            // name, Untitled-3.
            QCOMPARE(window->panes()->paneSessionNames(second), QStringList{"Untitled-3"});
            QCOMPARE(second->currentSession()->name, QStringLiteral("Untitled-3"));
            // Refilling a background pane must not take the focus: the current session stays
            // Untitled-1 unless the emptied pane was the active one.
            QCOMPARE(window->panes()->currentSession()->name, active ? QStringLiteral("Untitled-3") : QStringLiteral("Untitled-1"));
        }
    }

    // ---- the display's requests ------------------------------------------------------------------

    void requestsReachCommands_data()
    {
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("effect");
        // Each request is paired with the effect to look for. Some effects are keywords for a
        // change in counts or in the current session; the others are the title of the dialog that
        // must open, or "popup" for a menu.
        const QList<std::pair<const char *, const char *>> rows = {
            {"newSession", "one more session"},       {"newPrivateSession", "private"},
            {"openSession", "Open Session"},          {"splitLeft", "one more pane"},
            {"splitRight", "one more pane"},          {"splitUp", "one more pane"},
            {"splitDown", "one more pane"},           {"closeSession", "other session"},
            {"closePane", "other session"},           {"deleteSession", "Delete Session"},
            {"loadedSessionsMenu", "popup"},
        };
        // Every request runs once on the pane the window starts with and once on a pane made by a
        // split, 11 requests and 22 rows in all. A pane added later has to be connected just like
        // the first.
        for (bool added : {false, true})
            for (const auto &[request, effect] : rows)
                QTest::addRow("%s pane: %s", added ? "added" : "first", request)
                    << added << QString::fromLatin1(request) << QString::fromLatin1(effect);
    }

    void requestsReachCommands()
    {
        QFETCH(bool, added);
        QFETCH(QString, request);
        QFETCH(QString, effect);
        window->show();
        if (added)
            split(window, QStringLiteral("R"));
        // The display and the numbers are taken before the request, as a close request may remove
        // this very pane.
        ResultDisplay *d = window->panes()->currentDisplay();
        const int panesBefore = int(window->panes()->displays().size());
        const int sessionsBefore = int(window->panes()->sessionTable().size());
        const QString nameBefore = window->panes()->currentSession()->name;

        // Records and dismisses what the request opens: a dialog's title, or
        // "popup" for a menu.
        QStringList seen;
        // The driver has to be in place before the signal is emitted: a modal dialog keeps the
        // emitting call from returning until it is dismissed. The list it fills is declared first
        // and so outlives it.
        ModalDriver driver({[&seen](QWidget *open) {
            if (auto *dialog = qobject_cast<QDialog *>(open)) {
                seen.append(dialog->windowTitle());
                // Rejecting makes sure nothing is opened or deleted, so the current session can be
                // checked as unchanged at the end.
                dialog->reject();
            } else {
                seen.append(QStringLiteral("popup"));
                open->close();
            }
        }});
        // The keys must match the request names in the data rows. An unknown name would yield an
        // empty function, and calling that throws.
        const QHash<QString, std::function<void()>> emitters = {
            {"newSession", [d] { emit d->newSessionRequested(); }},
            {"newPrivateSession", [d] { emit d->newPrivateSessionRequested(); }},
            {"openSession", [d] { emit d->openSessionRequested(); }},
            {"splitLeft", [d] { emit d->splitLeftRequested(); }},
            {"splitRight", [d] { emit d->splitRightRequested(); }},
            {"splitUp", [d] { emit d->splitUpRequested(); }},
            {"splitDown", [d] { emit d->splitDownRequested(); }},
            {"closeSession", [d] { emit d->closeSessionRequested(); }},
            {"closePane", [d] { emit d->closePaneRequested(); }},
            {"deleteSession", [d] { emit d->deleteSessionRequested(); }},
            {"loadedSessionsMenu", [d] { emit d->loadedSessionsMenuRequested(d->mapToGlobal(QPoint(5, 5))); }},
        };
        emitters.value(request)();
        settle();

        if (effect == QLatin1String("one more session")) {
            QCOMPARE(window->panes()->sessionTable().size(), sessionsBefore + 1);
        } else if (effect == QLatin1String("private")) {
            QVERIFY(window->panes()->currentSession()->isPrivate);
        } else if (effect == QLatin1String("one more pane")) {
            QCOMPARE(window->panes()->displays().size(), panesBefore + 1);
        } else if (effect == QLatin1String("other session")) {
            // This also holds for the first pane with its single session: closing it brings a
            // fresh session under a new name. With an added pane, closing it makes the neighbour's
            // session current.
            QVERIFY(window->panes()->currentSession()->name != nameBefore);
        } else {
            // The list must match exactly, so a second dialog or menu fails the row just as a
            // missing one does.
            QCOMPARE(seen, QStringList{effect});
            QCOMPARE(window->panes()->currentSession()->name, nameBefore);
        }
    }
};

// Supplies main() with the application object the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestPaneSplits)
#include "tst_panesplits.moc"
