// Saved layouts in whole windows (offscreen, own data folders): two windows
// with nested splits, texts, scroll positions, docks and keypad come back
// after the state is persisted and a new window restores; the further
// windows of a layout open once, every one of them also where ids are
// missing or shared; documents that cannot be restored fall
// back to one session; a missing shown file gives way to the next tab; the
// editor cursor is kept within its text; the window's interface state from
// its window object; a quit while a layout restores keeps the stored
// document; a pane tree too deep or of too many panes, and a pane of 300
// tabs, come back within the window's limits with every session as a tab,
// saved again with every tab, the simplification said once; a pane beside
// 32,000 empty splits and 300 windows give their windows, every tab kept; a
// layout too deep for the JSON reader comes back as one pane of its tabs;
// a session file that cannot be read is said, left as it is, and its tab
// goes on under a free name; tabs come back in the order the user set on
// the bar, and a document written in alphabetical order reads as it
// stands. Layout documents are seeded as JSON text written out here.
#include "display/historyexport.h"
#include "display/resultdisplay.h"
#include "docks/historywidget.h"
#include "editor/editor.h"
#include "layouttestsupport.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/dockmanager.h"
#include "mainwindow/layoutdocument.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/keypadpanel.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowpersistence.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "sessionfiles.h"
#include "sessiontabtestsupport.h"
#include "settings.h"
#include "tabs/panetree.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessiontabcommands.h"
#include "tabs/sessiontabbar.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSettings>
#include <QSemaphore>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

class MainWindowTestAccess
{
public:
    static QSplitter *root(MainWindow *w) { return w->panes()->tree().splitter(); }
    static char angleUnit(MainWindow *w) { return w->windowSettings()->angleUnit(); }
    static int precision(MainWindow *w) { return w->windowSettings()->precision(); }
    static QString shownIn(MainWindow *w, ResultDisplay *d) { return w->panes()->tree().shownSession(d); }
    static QDockWidget *bitfieldDock(MainWindow *w) { return w->docks()->dock(DockRow::Bitfield); }
};

using Access = MainWindowTestAccess;

namespace {

// JSON text written with single quotes, so that it reads without escapes.
QByteArray json(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

QJsonObject object(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// A session file of the sessions folder with an empty history.
void writeSessionFile(const QString &name)
{
    ensureSessionsFolder();
    QFile f(sessionFilePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\","
                           "\"$id\":\"%1\",\"session\":\"%2\",\"history\":[]}")
                .arg(sessionSchemaId(), name)
                .toUtf8());
}

// A document of windows given as JSON text of their objects.
QString documentOf(const QByteArray &windows, const char *activeWindow = "window-0")
{
    return QString::fromUtf8(json("{'scheme':1,'kind':'session-layout','activeWindow':'") + activeWindow
                             + json("','windows':") + windows + "}");
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The live windows other than w.
QList<MainWindow *> othersThan(const MainWindow *w)
{
    QList<MainWindow *> others;
    for (MainWindow *o : WindowRegistry::liveWindows())
        if (o != w)
            others.append(o);
    return others;
}

void deleteAllWindows()
{
    waitForPendingSaves();
    for (MainWindow *w : WindowRegistry::liveWindows())
        delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A pane node showing one session, as JSON.
QJsonObject paneNode(const QString &name)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                       {QStringLiteral("active"), name},
                       {QStringLiteral("tabs"), QJsonArray{QJsonObject{{QStringLiteral("name"), name}}}}};
}

// A document of one window whose root split holds children, listing every tab.
QString splitDocument(const QJsonArray &children, const QJsonArray &tabs, const QString &active)
{
    QJsonArray sizes;
    for (qsizetype i = 0; i < children.size(); ++i)
        sizes.append(100);
    const QJsonObject root{{QStringLiteral("type"), QStringLiteral("split")},
                           {QStringLiteral("orientation"), QStringLiteral("horizontal")},
                           {QStringLiteral("sizes"), sizes},
                           {QStringLiteral("children"), children},
                           {QStringLiteral("active"), active},
                           {QStringLiteral("tabs"), tabs}};
    return documentOf(QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("window-0")},
                                                            {QStringLiteral("active"), true},
                                                            {QStringLiteral("root"), root}}})
                          .toJson(QJsonDocument::Compact));
}

// How many splitters deep the pane tree below splitter goes (itself 1).
int splitterDepth(const QSplitter *splitter)
{
    int deepest = 0;
    for (int i = 0; i < splitter->count(); ++i)
        if (const auto *child = qobject_cast<const QSplitter *>(splitter->widget(i)))
            deepest = qMax(deepest, splitterDepth(child));
    return deepest + 1;
}

// The pane (display) of w whose shown session is name.
ResultDisplay *paneShowing(MainWindow *w, const QString &name)
{
    for (ResultDisplay *d : w->panes()->displays())
        if (Access::shownIn(w, d) == name)
            return d;
    return nullptr;
}

// Runs its action when the watched window is shown, once.
class ShowWatcher : public QObject
{
public:
    explicit ShowWatcher(std::function<void()> act) : action(std::move(act)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && action) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action;
};

} // namespace

class TestLayouts : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        deleteAllWindows();
        resetWindowTestState();
        layoutWindowsCreated() = false;
        Settings::instance()->windowPositionSave = true;
    }

    void cleanup() { deleteAllWindows(); }

    // Two windows, the first split in three panes, come back in a new
    // process's first window and one further window; the tab shown in no
    // pane stays on disk as it was.
    void roundTripTwoWindows()
    {
        MainWindow *first = startRestoredWindow();
        first->resize(900, 1000);
        const QString left = first->panes()->currentSession()->name;
        enter(first, QStringLiteral("1+1"));
        for (int i = 0; i < 40; ++i)
            enter(first, QStringLiteral("%1*2").arg(i));
        // A tab that no pane shows, with content on disk.
        first->tabCommands()->openNewSessionTab();
        const QString hidden = first->panes()->currentSession()->name;
        enter(first, QStringLiteral("7*6"));
        first->panes()->showSessionByName(first->panes()->currentDisplay(), left);

        // Right of it a pane, split again downwards.
        first->action(QStringLiteral("viewSplitRight"))->trigger();
        const QString topRight = first->panes()->currentSession()->name;
        enter(first, QStringLiteral("2+2"));
        first->panes()->currentEditor()->setText(QStringLiteral("3*"));
        const QString topText = first->panes()->currentEditor()->text();
        first->action(QStringLiteral("viewSplitDown"))->trigger();
        const QString bottomRight = first->panes()->currentSession()->name;
        first->panes()->currentEditor()->setText(QStringLiteral("sqrt(16"));
        first->panes()->currentEditor()->setCursorPosition(4);
        const QString bottomText = first->panes()->currentEditor()->text();
        auto *rightSplit = qobject_cast<QSplitter *>(Access::root(first)->widget(1));
        QVERIFY(rightSplit);
        rightSplit->setSizes({400, 200});
        first->docks()->showDock(DockRow::History, false);
        first->keypadPanel()->setKeypadVisible(true);

        ResultDisplay *leftDisplay = paneShowing(first, left);
        QVERIFY(leftDisplay);
        QScrollBar *leftBar = leftDisplay->verticalScrollBar();

        // A second window with its own session and an unfinished line.
        MainWindow *second = first->createNewWindow(false);
        const QString secondName = second->panes()->currentSession()->name;
        enter(second, QStringLiteral("5-1"));
        second->panes()->currentEditor()->setText(QStringLiteral("8/"));
        const QString secondText = second->panes()->currentEditor()->text();

        // The first pane's history is at its end, once the dock, the keypad
        // and the second window have taken their room.
        QTRY_VERIFY_WITH_TIMEOUT(
            [leftBar] {
                leftBar->setValue(leftBar->maximum());
                QCoreApplication::processEvents();
                return leftBar->maximum() > 0 && leftBar->value() == leftBar->maximum();
            }(),
            5000);

        waitForPendingSaves();
        const QString hiddenPath = sessionFilePath(hidden);
        const QByteArray hiddenBytes = readAll(hiddenPath);
        QVERIFY(!hiddenBytes.isEmpty());

        first->layouts()->persistState();
        const QString stored = Settings::instance()->sessionLayoutJson;
        const QJsonArray storedWindows = object(stored.toUtf8()).value(QStringLiteral("windows")).toArray();
        QCOMPARE(storedWindows.size(), 2);
        const QJsonArray storedSizes = storedWindows.at(0)
                                           .toObject()
                                           .value(QStringLiteral("root"))
                                           .toObject()
                                           .value(QStringLiteral("children"))
                                           .toArray()
                                           .at(1)
                                           .toObject()
                                           .value(QStringLiteral("sizes"))
                                           .toArray();
        QCOMPARE(storedSizes.size(), 2);
        const QList<int> rightSizes{storedSizes.at(0).toInt(), storedSizes.at(1).toInt()};
        QVERIFY(rightSizes.at(0) > rightSizes.at(1));
        deleteAllWindows();
        const QDateTime hiddenTime = QFileInfo(hiddenPath).lastModified();

        // A new first window restores all of it.
        Settings::instance()->sessionLayoutJson = stored;
        MainWindow *restored = startRestoredWindow();
        QVERIFY(QTest::qWaitFor([] { return !isAnyWindowRestoring(); }, 5000));
        QTest::qWait(50);
        QCOMPARE(WindowRegistry::liveWindows().size(), 2);
        restored->show();

        // Three panes: the left one beside a vertical split of two.
        QCOMPARE(restored->panes()->displays().size(), 3);
        QSplitter *root = Access::root(restored);
        QCOMPARE(root->orientation(), Qt::Horizontal);
        QCOMPARE(root->count(), 2);
        auto *nested = qobject_cast<QSplitter *>(root->widget(1));
        QVERIFY(nested);
        QCOMPARE(nested->orientation(), Qt::Vertical);
        QCOMPARE(nested->count(), 2);
        // The split keeps its proportions.
        const QList<int> sizes = nested->sizes();
        QVERIFY2(qAbs(double(sizes.at(0)) / (sizes.at(0) + sizes.at(1))
                      - double(rightSizes.at(0)) / (rightSizes.at(0) + rightSizes.at(1)))
                     < 0.05,
                 qPrintable(QStringLiteral("%1,%2 against %3,%4")
                                .arg(sizes.at(0))
                                .arg(sizes.at(1))
                                .arg(rightSizes.at(0))
                                .arg(rightSizes.at(1))));

        // Each pane shows its session with its history and editor line.
        ResultDisplay *l = paneShowing(restored, left);
        ResultDisplay *tr = paneShowing(restored, topRight);
        ResultDisplay *br = paneShowing(restored, bottomRight);
        QVERIFY(l && tr && br);
        QCOMPARE(restored->panes()->sessionTable().value(left)->historySize(), 41);
        QCOMPARE(restored->panes()->sessionTable().value(topRight)->historySize(), 1);
        QCOMPARE(paneEditor(tr)->text(), topText);
        QCOMPARE(paneEditor(br)->text(), bottomText);
        QVERIFY(!topText.isEmpty() && !bottomText.isEmpty());
        QCOMPARE(paneEditor(br)->cursorPosition(), 4);
        QCOMPARE(restored->panes()->paneSessionNames(l), (QStringList{left, hidden}));
        // The history that was at its end is at its end again, also after
        // the window's geometry settled once the restore was applied.
        QVERIFY(stored.contains(QLatin1String("\"value\":2147483647")));
        QCOMPARE(l->verticalScrollBar()->value(), l->verticalScrollBar()->maximum());
        QVERIFY(l->verticalScrollBar()->maximum() > 0);
        // Docks and keypad.
        QVERIFY(restored->docks()->dock(DockRow::History) && !restored->docks()->dock(DockRow::History)->isHidden());
        QVERIFY(restored->keypadPanel()->keypad());

        // The further window: its own session and line; it opened no
        // window itself.
        const QList<MainWindow *> others = othersThan(restored);
        QCOMPARE(others.size(), 1);
        MainWindow *again = others.first();
        QCOMPARE(again->panes()->currentSession()->name, secondName);
        QCOMPARE(again->panes()->currentSession()->historySize(), 1);
        QCOMPARE(again->panes()->currentEditor()->text(), secondText);
        QVERIFY(!secondText.isEmpty());
        QTRY_VERIFY(again->isVisible());

        // The tab no pane shows is read on first use only; persisting again
        // leaves its file as it was.
        QVERIFY(restored->panes()->sessionTable().value(hidden)->hasDeferredLoader());
        restored->layouts()->persistState();
        QCOMPARE(readAll(hiddenPath), hiddenBytes);
        QCOMPARE(QFileInfo(hiddenPath).lastModified(), hiddenTime);
    }

    // The window's geometry is written only while window positions are
    // kept; the keypad's mode only with a keypad.
    void geometryAndKeypadKeys_data()
    {
        QTest::addColumn<bool>("positionSave");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("positions kept, keypad shown") << true << true;
        QTest::newRow("positions not kept, no keypad") << false << false;
    }

    void geometryAndKeypadKeys()
    {
        QFETCH(bool, positionSave);
        QFETCH(bool, keypad);
        Settings::instance()->windowPositionSave = positionSave;
        MainWindow *w = startRestoredWindow();
        w->keypadPanel()->setKeypadVisible(keypad);
        w->layouts()->saveSessionLayout(false, false);
        const QJsonObject window = object(Settings::instance()->sessionLayoutJson.toUtf8())
                                       .value(QStringLiteral("windows"))
                                       .toArray()
                                       .at(0)
                                       .toObject();
        QCOMPARE(window.contains(QStringLiteral("geometry")), positionSave);
        QCOMPARE(window.contains(QStringLiteral("keypadMode")), keypad);
        QCOMPARE(window.value(QStringLiteral("keypadVisible")).toBool(), keypad);
        QCOMPARE(window.value(QStringLiteral("root")).toObject().value(QStringLiteral("type")).toString(),
                 QStringLiteral("tabs"));
    }

    // The further windows of a layout are opened once per process, by the
    // primary window only.
    void furtherWindowsOpenOnce()
    {
        for (const char *n : {"a", "b", "c"})
            writeSessionFile(QString::fromLatin1(n));
        const QString document = documentOf(json(
            "[{'id':'window-0','active':true,'root':{'type':'tabs','active':'a','tabs':[{'name':'a'}]}},"
            "{'id':'window-1','active':false,'root':{'type':'tabs','active':'b','tabs':[{'name':'b'}]}},"
            "{'id':'window-2','active':false,'root':{'type':'tabs','active':'c','tabs':[{'name':'c'}]}}]"));
        Settings::instance()->sessionLayoutJson = document;
        MainWindow *w = startRestoredWindow();
        QVERIFY(QTest::qWaitFor([] { return !isAnyWindowRestoring(); }, 5000));
        QTest::qWait(50);
        QCOMPARE(w->panes()->currentSession()->name, QStringLiteral("a"));
        QStringList names;
        for (MainWindow *o : othersThan(w))
            names.append(o->panes()->currentSession()->name);
        QCOMPARE(names, (QStringList{"b", "c"}));
        QVERIFY(!creatingLayoutWindows());
        QVERIFY(layoutWindowsCreated());
        // The stored document is the whole one again (or, once a setting
        // was written with it, the writer's record of the same three
        // windows), not the one-window document of a further window.
        QCOMPARE(layoutWindowTabNames(Settings::instance()->sessionLayoutJson),
                 (QList<QStringList>{{"a"}, {"b"}, {"c"}}));

        // A second restoring window of the process opens none.
        MainWindow *late = startRestoredWindow();
        QVERIFY(QTest::qWaitFor([] { return !isAnyWindowRestoring(); }, 5000));
        QTest::qWait(50);
        QCOMPARE(WindowRegistry::liveWindows().size(), 4);
        QCOMPARE(late->panes()->currentSession()->name, QStringLiteral("a"));
    }

    void everyWindowReopens_data()
    {
        QTest::addColumn<QStringList>("ids"); // each window's "id"; empty: none
        QTest::newRow("three windows without ids") << QStringList{"", "", ""};
        QTest::newRow("two windows of one id") << QStringList{"window-0", "window-0"};
    }

    // Windows whose ids are missing or shared all reopen, each with its
    // three tabs, and the layout saved next names every tab again.
    void everyWindowReopens()
    {
        QFETCH(QStringList, ids);
        QJsonArray windows;
        QList<QStringList> expected;
        for (int w = 0; w < ids.size(); ++w) {
            QStringList names;
            QJsonArray tabs;
            for (int t = 0; t < 3; ++t) {
                names.append(QStringLiteral("w%1t%2").arg(w).arg(t));
                writeSessionFile(names.last());
                tabs.append(QJsonObject{{QStringLiteral("name"), names.last()}});
            }
            expected.append(names);
            QJsonObject window{{QStringLiteral("active"), w == 0},
                               {QStringLiteral("root"), QJsonObject{{QStringLiteral("type"), QStringLiteral("tabs")},
                                                                    {QStringLiteral("active"), names.first()},
                                                                    {QStringLiteral("tabs"), tabs}}}};
            if (!ids.at(w).isEmpty())
                window.insert(QStringLiteral("id"), ids.at(w));
            windows.append(window);
        }
        Settings::instance()->sessionLayoutJson =
            documentOf(QJsonDocument(windows).toJson(QJsonDocument::Compact), "");
        MainWindow *w = startRestoredWindow();
        QVERIFY(QTest::qWaitFor([] { return !isAnyWindowRestoring(); }, 5000));
        const QList<MainWindow *> live = WindowRegistry::liveWindows();
        QCOMPARE(live.size(), ids.size());
        QCOMPARE(live.first(), w);
        QList<QStringList> reopened;
        for (MainWindow *o : live)
            reopened.append(o->panes()->paneSessionNames(o->panes()->currentDisplay()));
        QCOMPARE(reopened, expected);

        w->layouts()->persistState();
        QCOMPARE(layoutWindowTabNames(Settings::instance()->sessionLayoutJson), expected);
    }

    // Documents that cannot be restored leave the window with its single
    // session.
    void unusableDocumentFallsBack_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("scheme 2") << json("'scheme':2,'kind':'session-layout'");
        QTest::newRow("kind layout") << json("'scheme':1,'kind':'layout'");
    }

    void unusableDocumentFallsBack()
    {
        QFETCH(QByteArray, head);
        writeSessionFile(QStringLiteral("kept"));
        Settings::instance()->sessionLayoutJson = QString::fromUtf8(
            "{" + head
            + json(",'activeWindow':'window-0','windows':[{'id':'window-0','active':true,"
                   "'root':{'type':'tabs','active':'kept','tabs':[{'name':'kept'}]}}]}"));
        MainWindow *w = startRestoredWindow();
        QVERIFY(!w->panes()->sessionTable().contains(QStringLiteral("kept")));
        QCOMPARE(w->panes()->displays().size(), 1);
        QCOMPARE(w->panes()->sessionTable().size(), 1);
    }

    // A pane whose shown file is gone shows its next restored tab, and the
    // sessions no pane shows are then read at once.
    void missingShownFileGivesWayToNextTab()
    {
        writeSessionFile(QStringLiteral("b"));
        writeSessionFile(QStringLiteral("c"));
        Settings::instance()->sessionLayoutJson = documentOf(json(
            "[{'id':'window-0','active':true,'root':{'type':'split','orientation':'horizontal','sizes':[1,1],"
            "'active':'gone','tabs':[],'children':["
            "{'type':'pane','active':'gone','tabs':[{'name':'gone'},{'name':'b'}]},"
            "{'type':'pane','active':'c','tabs':[{'name':'c'}]}]}}]"));
        MainWindow *w = startRestoredWindow();
        QCOMPARE(w->panes()->displays().size(), 2);
        QCOMPARE(Access::shownIn(w, w->panes()->displays().at(0)), QStringLiteral("b"));
        QVERIFY(!w->panes()->sessionTable().contains(QStringLiteral("gone")));
        QVERIFY(!w->panes()->sessionTable().value(QStringLiteral("b"))->hasDeferredLoader());
        QVERIFY(!w->panes()->sessionTable().value(QStringLiteral("c"))->hasDeferredLoader());
    }

    void damagedPaneTree_data()
    {
        QTest::addColumn<int>("nesting"); // a chain of splits this deep; 0: panes side by side; -1: one pane
        QTest::addColumn<int>("sessions");
        QTest::addColumn<int>("panes");
        QTest::addColumn<int>("lastPaneTabs"); // the tabs of the last pane
        QTest::addColumn<bool>("simplified");
        const int deepest = LayoutLimits::MaxSplitDepth;
        const int most = LayoutLimits::MaxPanes;
        QTest::newRow("400 nested splits") << 400 << 400 << deepest + 1 << 400 - deepest << true;
        QTest::newRow("100 panes side by side") << 0 << 100 << most << 100 - most + 1 << true;
        QTest::newRow("300 tabs in one pane") << -1 << 300 << 1 << 300 << false;
    }

    // A pane tree no window can hold comes back within the window's limits:
    // the splits below the deepest kept one merge into one pane, the panes
    // after the last one kept give it their tabs; every session is a tab,
    // and the layout saved from the window names every one of them again.
    // A layout brought within the limits says so once.
    void damagedPaneTree()
    {
        QFETCH(int, nesting);
        QFETCH(int, sessions);
        QFETCH(int, panes);
        QFETCH(int, lastPaneTabs);
        QFETCH(bool, simplified);
        QStringList names;
        QJsonArray tabs;
        for (int i = 0; i < sessions; ++i) {
            names.append(QStringLiteral("s%1").arg(i, 3, 10, QLatin1Char('0')));
            writeSessionFile(names.last());
            tabs.append(QJsonObject{{QStringLiteral("name"), names.last()}});
        }
        if (nesting < 0) {
            const QJsonObject root{{QStringLiteral("type"), QStringLiteral("tabs")},
                                   {QStringLiteral("active"), names.first()},
                                   {QStringLiteral("tabs"), tabs}};
            Settings::instance()->sessionLayoutJson = documentOf(
                QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("window-0")},
                                                     {QStringLiteral("active"), true},
                                                     {QStringLiteral("root"), root}}})
                    .toJson(QJsonDocument::Compact));
        } else {
            QJsonArray children;
            if (nesting > 0) {
                // Each split holds a pane and the next split; the last one two panes.
                QJsonObject inner = paneNode(names.last());
                for (int i = sessions - 2; i >= 1; --i)
                    inner = QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                                        {QStringLiteral("orientation"),
                                         i % 2 ? QStringLiteral("vertical") : QStringLiteral("horizontal")},
                                        {QStringLiteral("sizes"), QJsonArray{100, 100}},
                                        {QStringLiteral("children"), QJsonArray{paneNode(names.at(i)), inner}}};
                children = QJsonArray{paneNode(names.first()), inner};
            } else {
                for (const QString &n : std::as_const(names))
                    children.append(paneNode(n));
            }
            Settings::instance()->sessionLayoutJson = splitDocument(children, tabs, names.first());
        }
        MainWindow *w = startRestoredWindow(60000);
        QVERIFY(!w->lifecycle()->isRestoring());
        QCOMPARE(w->panes()->displays().size(), panes);
        QVERIFY(splitterDepth(Access::root(w)) <= LayoutLimits::MaxSplitDepth);
        // Every session a tab, in the order of the document.
        QStringList shownTabs;
        for (ResultDisplay *d : w->panes()->displays())
            shownTabs += w->panes()->paneSessionNames(d);
        QCOMPARE(shownTabs, names);
        ResultDisplay *last = w->panes()->displays().last();
        QCOMPARE(int(w->panes()->paneSessionNames(last).size()), lastPaneTabs);
        SessionTabBar *lastBar = w->panes()->tree().tabBar(last);
        QVERIFY(lastBar);
        QCOMPARE(lastBar->count(), lastPaneTabs);
        QCOMPARE(lastBar->tabText(lastPaneTabs - 1), names.last());
        QStringList table = w->panes()->sessionTable().keys();
        table.sort();
        QCOMPARE(table, names);
        QCOMPARE(w->panes()->currentSession()->name, names.first());
        // The sessions no pane shows wait for their files, without an
        // evaluator made (also once the layout is saved below); one opened is
        // read with the built-in variables.
        const auto noEvaluatorWhileWaiting = [w] {
            const SessionTable &table = w->panes()->sessionTable();
            return std::none_of(table.cbegin(), table.cend(), [](const Session *s) {
                return s->hasDeferredLoader() && s->evaluator.isMade();
            });
        };
        Session *waiting = w->panes()->sessionTable().value(names.at(panes));
        QVERIFY(waiting->hasDeferredLoader());
        QVERIFY(noEvaluatorWhileWaiting());
        w->panes()->showSessionByName(last, names.at(panes));
        QVERIFY(!waiting->hasDeferredLoader());
        QVERIFY(waiting->evaluator->definitions().hasVariable(QStringLiteral("pi")));
        const QString told = QStringLiteral("The saved layout was simplified to be restored; every tab was kept.");
        QCOMPARE(w->stateLabel()->text() == told, simplified);

        // Saved again: every tab of every pane.
        w->layouts()->persistState();
        QVERIFY(noEvaluatorWhileWaiting());
        const QString stored = Settings::instance()->sessionLayoutJson;
        QCOMPARE(layoutWindowTabNames(stored), QList<QStringList>{names});
        QJsonArray paneTabs;
        const QJsonObject root = object(stored.toUtf8())
                                     .value(QStringLiteral("windows"))
                                     .toArray()
                                     .at(0)
                                     .toObject()
                                     .value(QStringLiteral("root"))
                                     .toObject();
        collectLayoutTabNodes(root, paneTabs);
        QStringList savedPaneTabs;
        for (const QJsonValue &tab : std::as_const(paneTabs))
            savedPaneTabs.append(tab.toObject().value(QStringLiteral("name")).toString());
        QCOMPARE(savedPaneTabs, panes > 1 ? names : QStringList());
        deleteAllWindows();

        // What was saved comes back as it was, with nothing left to simplify.
        MainWindow *again = startRestoredWindow(60000);
        QCOMPARE(again->panes()->displays().size(), panes);
        QStringList againTabs;
        for (ResultDisplay *d : again->panes()->displays())
            againTabs += again->panes()->paneSessionNames(d);
        QCOMPARE(againTabs, names);
        QVERIFY(again->stateLabel()->text() != told);
    }

    // Layouts that stalled the start: a pane beside 32,000 empty splits,
    // and 300 windows of a tab each. A window comes (the bound is generous:
    // it only says the restore ends), with every tab: the empty splits are
    // gone, and the windows past the most a start opens give their tabs to
    // the last one opened.
    void emptySplitsGiveAWindow()
    {
        for (const char *n : {"first", "second"})
            writeSessionFile(QString::fromLatin1(n));
        QJsonArray children{paneNode(QStringLiteral("first"))};
        for (int i = 0; i < 32000; ++i)
            children.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                                        {QStringLiteral("children"), QJsonArray{}}});
        children.append(paneNode(QStringLiteral("second")));
        Settings::instance()->sessionLayoutJson =
            splitDocument(children, QJsonArray{}, QStringLiteral("first"));
        MainWindow *w = startRestoredWindow(60000);
        QVERIFY(!w->lifecycle()->isRestoring());
        QSplitter *root = Access::root(w);
        QCOMPARE(root->count(), 2);
        QCOMPARE(w->panes()->displays().size(), 2);
        QCOMPARE(Access::shownIn(w, w->panes()->displays().at(0)), QStringLiteral("first"));
        QCOMPARE(Access::shownIn(w, w->panes()->displays().at(1)), QStringLiteral("second"));
        QCOMPARE(w->stateLabel()->text(),
                 QStringLiteral("The saved layout was simplified to be restored; every tab was kept."));
    }

    // A layout nested deeper than the JSON reader goes: its sessions come
    // back as the tabs of one pane, the state label says the layout was
    // simplified, and the layout saved next names every session again.
    void tooDeepLayoutKeepsSessions()
    {
        QStringList names;
        QJsonArray tabs;
        for (const char *n : {"first", "second", "third"}) {
            names.append(QString::fromLatin1(n));
            writeSessionFile(names.last());
            tabs.append(QJsonObject{{QStringLiteral("name"), names.last()}});
        }
        Settings::instance()->sessionLayoutJson = QString::fromUtf8(deepLayoutText(600, tabs, names.at(1)));
        MainWindow *w = startRestoredWindow(60000);
        QVERIFY(!w->lifecycle()->isRestoring());
        QCOMPARE(w->panes()->displays().size(), 1);
        QCOMPARE(w->panes()->paneSessionNames(w->panes()->currentDisplay()), names);
        QCOMPARE(w->panes()->currentSession()->name, names.at(1));
        QCOMPARE(w->stateLabel()->text(),
                 QStringLiteral("The saved layout was simplified to be restored; every tab was kept."));

        w->layouts()->persistState();
        QCOMPARE(layoutWindowTabNames(Settings::instance()->sessionLayoutJson), QList<QStringList>{names});
    }

    void manyWindowsGiveAWindow()
    {
        const int count = 300;
        QJsonArray windows;
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names.append(QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0')));
            writeSessionFile(names.last());
            const QJsonObject root{{QStringLiteral("type"), QStringLiteral("tabs")},
                                   {QStringLiteral("active"), names.last()},
                                   {QStringLiteral("tabs"), QJsonArray{QJsonObject{{QStringLiteral("name"), names.last()}}}}};
            windows.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("window-%1").arg(i)},
                                       {QStringLiteral("active"), i == 0},
                                       {QStringLiteral("root"), root}});
        }
        Settings::instance()->sessionLayoutJson = documentOf(QJsonDocument(windows).toJson(QJsonDocument::Compact));
        MainWindow *w = startRestoredWindow(60000);
        QVERIFY(QTest::qWaitFor([] { return !isAnyWindowRestoring(); }, 120000));
        const QList<MainWindow *> live = WindowRegistry::liveWindows();
        QCOMPARE(int(live.size()), LayoutLimits::MaxWindows);
        QCOMPARE(live.first(), w);
        QCOMPARE(w->stateLabel()->text(),
                 QStringLiteral("The saved layout was simplified to be restored; every tab was kept."));
        // Each window but the last holds its own tab; the last one also
        // every tab of the windows not opened, in their order.
        const int last = LayoutLimits::MaxWindows - 1;
        for (int i = 0; i < last; ++i)
            QCOMPARE(live.at(i)->panes()->paneSessionNames(live.at(i)->panes()->currentDisplay()),
                     QStringList{names.at(i)});
        QCOMPARE(live.last()->panes()->paneSessionNames(live.last()->panes()->currentDisplay()), names.mid(last));
        // Only the window that read the whole document says so.
        QVERIFY(!live.last()->stateLabel()->isVisible());

        // Saved again: the windows opened, every tab in them.
        w->layouts()->persistState();
        QStringList saved;
        for (const QStringList &tabs : layoutWindowTabNames(Settings::instance()->sessionLayoutJson))
            saved += tabs;
        QCOMPARE(saved, names);
    }

    void restoredEntriesStayTexts_data()
    {
        QTest::addColumn<QString>("action");
        // An entry that the action must leave a text, -1 for none.
        QTest::addColumn<int>("untouched");
        QTest::newRow("ans in the first calculation") << "ans" << 25;
        QTest::newRow("an early entry recalled into the editor") << "recall" << 5;
        QTest::newRow("the history dock lists every entry") << "dock" << 25;
        QTest::newRow("the history exported as text") << "export" << 25;
        QTest::newRow("the first entry edited and the history recalculated") << "edit" << -1;
    }

    // A restored session of more entries than the view shows keeps them as
    // texts while the user works with them: ans is the last one's result,
    // the editor recalls any of them, the history dock lists them all, the
    // export writes them all, an edit of the first one recalculates the
    // rest; an entry nobody reached stays a text.
    void restoredEntriesStayTexts()
    {
        QFETCH(QString, action);
        QFETCH(int, untouched);
        constexpr int count = 850;
        ensureSessionsFolder();
        {
            Session saved;
            saved.setName(QStringLiteral("long"));
            saved.setHistorySizeLimit(0);
            const EvalContext context = EvalContext::fromSettings(*Settings::instance());
            Evaluator &evaluator = *saved.evaluator;
            for (int k = 0; k < count; ++k) {
                const QString typed = QStringLiteral("%1*2").arg(k);
                evaluator.setExpression(evaluator.normalizeInput(typed, context));
                const Quantity result = evaluator.evaluateAndStoreAns(context);
                HistoryEntry entry(typed, result, evaluator.interpretedExpression(), context);
                entry.setRenderedLines(historyResultLines(entry, context, &evaluator));
                saved.addHistoryEntry(entry);
            }
            QJsonObject body;
            saved.serialize(body);
            QVERIFY(writeJsonFileAtomically(body, sessionFilePath(QStringLiteral("long")), 0));
        }
        Settings::instance()->sessionLayoutJson =
            documentOf(json("[{'id':'window-0','active':true,'root':{'type':'tabs','active':'long',"
                            "'tabs':[{'name':'long'}]}}]"));
        auto *w = new MainWindow(true);
        w->showWhenReady();
        QTRY_VERIFY(!w->lifecycle()->isRestoring());
        Session *s = w->panes()->currentSession();
        QTRY_VERIFY(!s->isAwaitingHistory());
        QCOMPARE(s->historySize(), count);
        QVERIFY(!s->isHistoryEntryParsed(untouched < 0 ? 0 : untouched));
        const EngineContext engine = EvalContext::fromSettings(*Settings::instance()).engine();
        const auto resultOf = [&](int i) { return Quantity::format(s->historyEntry(i).result(), {}, engine); };
        Editor *e = w->panes()->currentEditor();

        if (action == QLatin1String("ans")) {
            e->insert(QStringLiteral("ans+1"));
            QTest::keyClick(e, Qt::Key_Return);
            QCOMPARE(s->historySize(), count + 1);
            QCOMPARE(resultOf(count), QString::number(2 * (count - 1) + 1));
        } else if (action == QLatin1String("recall")) {
            for (int k = 0; k < count - 10; ++k)
                QTest::keyClick(e, Qt::Key_Up);
            QCOMPARE(e->text(), QStringLiteral(u"10\u00D72"));
        } else if (action == QLatin1String("dock")) {
            w->docks()->showDock(DockRow::History, false);
            auto *dock = qobject_cast<HistoryWidget *>(w->docks()->dock(DockRow::History)->widget());
            QVERIFY(dock);
            QTRY_COMPARE(dock->listWidget()->count(), count);
            QCOMPARE(dock->listWidget()->item(0)->data(Qt::UserRole).toString(), QStringLiteral("0*2"));
            QCOMPARE(dock->listWidget()->item(count - 1)->data(Qt::UserRole).toString(),
                     QStringLiteral("%1*2").arg(count - 1));
        } else if (action == QLatin1String("export")) {
            const EvalContext now = EvalContext::fromSettings(*Settings::instance());
            const auto exportOf = [&now](Session &session) {
                QByteArray text;
                const bool written = writeHistoryPlainText(session, now, [&text](QByteArrayView block) {
                    text += block;
                    return true;
                });
                return written ? text : QByteArray();
            };
            const QByteArray exported = exportOf(*s);
            // The same as the export of every entry parsed.
            Session parsed(*s);
            parsed.materializeHistory();
            QCOMPARE(exported, exportOf(parsed));
            QCOMPARE(exported.count("\n= "), qsizetype(count));
        } else if (action == QLatin1String("edit")) {
            w->calculation()->startHistoryEntryEdit(0);
            QCOMPARE(e->text(), QStringLiteral(u"0\u00D72"));
            e->setText(QStringLiteral("5*2"));
            QTest::keyClick(e, Qt::Key_Return);
            QCOMPARE(s->historySize(), count);
            QCOMPARE(s->historyExpression(0), QStringLiteral(u"5\u00D72"));
            QCOMPARE(resultOf(0), QStringLiteral("10"));
            QCOMPARE(resultOf(count - 1), QString::number(2 * (count - 1)));
        }
        if (untouched >= 0)
            QVERIFY(!s->isHistoryEntryParsed(untouched));
    }

    void calculationWhileHistoryComes_data()
    {
        QTest::addColumn<bool>("quitFirst");
        QTest::newRow("the entries arrive") << false;
        QTest::newRow("quit before they are taken in") << true;
    }

    // The window shows the session before its file's entries are taken
    // apart: the editor works at once and a line entered meanwhile waits
    // for them, then follows them in the history, seeing the file's
    // variables and, as ans, the result of the line before it; a quit
    // meanwhile takes them in and writes everything in order.
    void calculationWhileHistoryComes()
    {
        QFETCH(bool, quitFirst);
        ensureSessionsFolder();
        QJsonArray history;
        for (int k = 0; k < 50; ++k)
            history.append(QJsonObject{{QStringLiteral("xpr"), QStringLiteral("%1+1").arg(k)}});
        QJsonObject x;
        Quantity(5).serialize(x, EvalContext::fromSettings(*Settings::instance()).engine());
        const QJsonObject body{
            {QStringLiteral("$schema"), sessionMetaSchemaUri()}, {QStringLiteral("$id"), sessionSchemaId()},
            {QStringLiteral("session"), QStringLiteral("long")}, {QStringLiteral("limit"), 0},
            {QStringLiteral("history"), history},
            {QStringLiteral("variables"), QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("x")},
                                                                 {QStringLiteral("qty"), x}}}}};
        QVERIFY(writeJsonFileAtomically(body, sessionFilePath(QStringLiteral("long")), 0));
        Settings::instance()->sessionLayoutJson =
            documentOf(json("[{'id':'window-0','active':true,'root':{'type':'tabs','active':'long',"
                            "'tabs':[{'name':'long'}]}}]"));
        // The reader waits before it takes the entries apart until released.
        QSemaphore release;
        setHistoryReadGate([&release] { release.acquire(); });
        const auto openGate = qScopeGuard([&release] {
            setHistoryReadGate(nullptr);
            release.release(10);
        });
        auto *w = new MainWindow(true);
        w->showWhenReady();
        QTRY_VERIFY(!w->lifecycle()->isRestoring());
        QVERIFY(w->isVisible());
        Session *s = w->panes()->currentSession();
        QCOMPARE(s->name, QStringLiteral("long"));
        QVERIFY(s->isAwaitingHistory());
        QCOMPARE(s->historySize(), 0);
        // Each line as the editor holds it when Return is pressed.
        QStringList typed;
        for (const QString &line : {QStringLiteral("x*2"), QStringLiteral("ans+1")}) {
            Editor *e = w->panes()->currentEditor();
            e->setText(QString());
            e->insert(line);
            typed.append(e->text());
            QTest::keyClick(e, Qt::Key_Return);
        }
        QVERIFY(w->panes()->currentEditor()->text().isEmpty());
        QCOMPARE(s->historySize(), 0);
        QVERIFY(w->calculation()->hasQueuedLines());

        release.release();
        if (quitFirst)
            w->layouts()->persistState();
        QTRY_VERIFY(!s->isAwaitingHistory() && !w->calculation()->hasQueuedLines());
        QCOMPARE(s->historySize(), 52);
        QCOMPARE(s->historyExpression(0), QStringLiteral("0+1"));
        QCOMPARE(s->historyExpression(49), QStringLiteral("49+1"));
        QCOMPARE(s->historyExpression(50), typed.at(0));
        const EngineContext engine = EvalContext::fromSettings(*Settings::instance()).engine();
        QCOMPARE(Quantity::format(s->historyEntry(50).result(), {}, engine), QStringLiteral("10"));
        QCOMPARE(s->historyExpression(51), typed.at(1));
        QCOMPARE(Quantity::format(s->historyEntry(51).result(), {}, engine), QStringLiteral("11"));
        // The view shows them all, the restored entries first.
        QTRY_COMPARE(w->panes()->currentDisplay()->shownEntryCount(), 52);

        w->layouts()->persistState();
        waitForPendingSaves();
        QJsonObject saved;
        QVERIFY(readSessionFile(sessionFilePath(QStringLiteral("long")), &saved));
        const QJsonArray written = saved.value(QStringLiteral("history")).toArray();
        QCOMPARE(written.size(), 52);
        QCOMPARE(written.at(0).toObject().value(QStringLiteral("xpr")).toString(), QStringLiteral("0+1"));
        QCOMPARE(written.at(51).toObject().value(QStringLiteral("xpr")).toString(), typed.at(1));
    }

    void unreadableSessionFile_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown at start-up") << true;
        QTest::newRow("read on first use") << false;
    }

    // A session file cut short is left byte for byte; the state label says
    // so; its tab goes on as a regular session under a free name, whose
    // calculations are saved and which the layout keeps.
    void unreadableSessionFile()
    {
        QFETCH(bool, shown);
        writeSessionFile(QStringLiteral("t2"));
        // Seven hundred bytes of a longer file, cut inside its history.
        QByteArray whole = QStringLiteral("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\","
                                          "\"$id\":\"%1\",\"session\":\"t1\",\"history\":[")
                               .arg(sessionSchemaId())
                               .toUtf8();
        for (int i = 0; i < 40; ++i)
            whole += QStringLiteral("%1{\"xpr\":\"%2+%2\"}").arg(i ? QStringLiteral(",") : QString()).arg(i).toUtf8();
        whole += "]}";
        QVERIFY(whole.size() > 700);
        const QByteArray cut = whole.left(700);
        QFile file(sessionFilePath(QStringLiteral("t1")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(cut) == cut.size());
        file.close();
        const QDateTime cutTime = QFileInfo(file.fileName()).lastModified();
        Settings::instance()->sessionLayoutJson = documentOf(
            shown ? json("[{'id':'window-0','active':true,'root':{'type':'tabs','active':'t1',"
                         "'tabs':[{'name':'t1'},{'name':'t2'}]}}]")
                  : json("[{'id':'window-0','active':true,'root':{'type':'tabs','active':'t2',"
                         "'tabs':[{'name':'t1'},{'name':'t2'}]}}]"));
        MainWindow *w = startRestoredWindow();
        w->show();
        if (!shown) {
            QVERIFY(w->panes()->sessionTable().value(QStringLiteral("t1"))->hasDeferredLoader());
            w->panes()->showSessionByName(w->panes()->currentDisplay(), QStringLiteral("t1"));
        }
        const QString kept = QStringLiteral("t1 (2)");
        QTRY_VERIFY(w->panes()->sessionTable().contains(kept));
        QVERIFY(!w->panes()->sessionTable().contains(QStringLiteral("t1")));
        Session *s = w->panes()->sessionTable().value(kept);
        QVERIFY(!s->isPrivate);
        QCOMPARE(s->historySize(), 0);
        QVERIFY(w->stateLabel()->isVisible());
        QCOMPARE(w->stateLabel()->text(),
                 QStringLiteral("Could not read session file t1.json: unterminated string; it was left unchanged"));
        QCOMPARE(w->panes()->paneSessionNames(w->panes()->currentDisplay()), (QStringList{kept, QStringLiteral("t2")}));

        // Work typed there is saved under the new name; the layout names it.
        w->panes()->showSessionByName(w->panes()->currentDisplay(), kept);
        enter(w, QStringLiteral("6*7"));
        QTRY_VERIFY(QFileInfo::exists(sessionFilePath(kept)));
        waitForPendingSaves();
        QJsonObject body;
        QVERIFY(readSessionFile(sessionFilePath(kept), &body));
        QCOMPARE(body.value(QStringLiteral("history")).toArray().size(), 1);
        QVERIFY(layoutWindowTabNames(Settings::instance()->sessionLayoutJson).value(0).contains(kept));
        w->layouts()->persistState();
        QCOMPARE(layoutWindowTabNames(Settings::instance()->sessionLayoutJson),
                 QList<QStringList>{(QStringList{kept, QStringLiteral("t2")})});
        QCOMPARE(readAll(sessionFilePath(QStringLiteral("t1"))), cut);
        QCOMPARE(QFileInfo(sessionFilePath(QStringLiteral("t1"))).lastModified(), cutTime);
    }

    // Without a layout the window reads its one session file (here the
    // legacy history file, moved into the sessions folder); one it cannot
    // use is said and kept as it is, and the window's session takes
    // another name.
    void unreadableSessionFileWithoutLayout()
    {
        const QByteArray legacy = QStringLiteral("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\","
                                                 "\"$id\":\"%1\",\"history\":\"not a list\"}")
                                      .arg(sessionSchemaId())
                                      .toUtf8();
        QFile file(legacyHistoryFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(legacy) == legacy.size());
        file.close();
        MainWindow *w = startRestoredWindow();
        const QString moved = sessionFilePath(QStringLiteral("Untitled-1"));
        QVERIFY(QFileInfo::exists(moved));
        const QByteArray movedBytes = readAll(moved);
        QCOMPARE(w->panes()->currentSession()->name, QStringLiteral("Untitled-1 (2)"));
        QVERIFY(!w->panes()->currentSession()->isPrivate);
        QCOMPARE(w->stateLabel()->text(),
                 QStringLiteral("Could not read session file Untitled-1.json: not a Quarkulator session file; "
                                "it was left unchanged"));
        enter(w, QStringLiteral("6*7"));
        w->layouts()->persistState();
        QJsonObject body;
        QVERIFY(readSessionFile(sessionFilePath(QStringLiteral("Untitled-1 (2)")), &body));
        QCOMPARE(body.value(QStringLiteral("history")).toArray().size(), 1);
        QCOMPARE(readAll(moved), movedBytes);
    }

    // "Work" and "work" name one session, read from the first entry's file.
    void namesDifferingInCaseOnce()
    {
        writeSessionFile(QStringLiteral("Work"));
        Settings::instance()->sessionLayoutJson = documentOf(
            json("[{'id':'window-0','active':true,'root':{'type':'tabs','active':'Work',"
                 "'tabs':[{'name':'Work','file':'Work.json'},{'name':'work','file':'missing.json'}]}}]"));
        MainWindow *w = startRestoredWindow();
        QCOMPARE(w->panes()->sessionTable().keys(), QStringList{"Work"});
        QCOMPARE(w->panes()->paneSessionNames(w->panes()->currentDisplay()), QStringList{"Work"});
    }

    // Tabs come back in the order the user set on the bar: tabs renamed in
    // turn keep their places, a tab dragged along the bar keeps its new one.
    void tabOrderRoundTrip_data()
    {
        QTest::addColumn<QList<int>>("move"); // a drag along the bar: from, to; empty for none
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("renamed zeta, beta, mid") << QList<int>{} << QStringList{"zeta", "beta", "mid"};
        QTest::newRow("first tab dragged to the end") << QList<int>{0, 2} << QStringList{"beta", "mid", "zeta"};
        QTest::newRow("last tab dragged to the front") << QList<int>{2, 0} << QStringList{"mid", "zeta", "beta"};
    }

    void tabOrderRoundTrip()
    {
        QFETCH(QList<int>, move);
        QFETCH(QStringList, expected);
        MainWindow *w = startRestoredWindow();
        w->show();
        ResultDisplay *d = w->panes()->currentDisplay();
        // Three tabs, each with a calculation, renamed as they open.
        const QStringList renamed{"zeta", "beta", "mid"};
        for (int i = 0; i < renamed.size(); ++i) {
            if (i > 0)
                w->tabCommands()->openNewSessionTab();
            QCOMPARE(w->panes()->currentDisplay(), d);
            enter(w, QStringLiteral("%1+1").arg(i));
            ModalDriver driver({answerName(renamed.at(i))});
            w->tabCommands()->showRenameSessionDialog();
            QVERIFY(driver.done());
        }
        SessionTabBar *bar = w->panes()->tree().tabBar(d);
        QVERIFY(bar);
        if (!move.isEmpty())
            bar->moveTab(move.at(0), move.at(1));
        QCOMPARE(w->panes()->paneSessionNames(d), expected);
        w->panes()->showSessionByName(d, QStringLiteral("beta"));

        w->layouts()->persistState();
        const QString stored = Settings::instance()->sessionLayoutJson;
        QCOMPARE(layoutWindowTabNames(stored), QList<QStringList>{expected});
        deleteAllWindows();

        Settings::instance()->sessionLayoutJson = stored;
        MainWindow *restored = startRestoredWindow();
        restored->show();
        ResultDisplay *again = restored->panes()->currentDisplay();
        QCOMPARE(restored->panes()->paneSessionNames(again), expected);
        SessionTabBar *restoredBar = restored->panes()->tree().tabBar(again);
        QVERIFY(restoredBar);
        QStringList shown;
        for (int i = 0; i < restoredBar->count(); ++i)
            shown.append(restoredBar->tabText(i));
        QCOMPARE(shown, expected);
        QCOMPARE(restored->panes()->currentSession()->name, QStringLiteral("beta"));
        QCOMPARE(restoredBar->tabText(restoredBar->currentIndex()), QStringLiteral("beta"));
    }

    // A document whose tabs were written in alphabetical order reads as it
    // stands: its tabs in that order, its active session shown.
    void alphabeticalDocumentReads()
    {
        for (const char *n : {"beta", "mid", "zeta"})
            writeSessionFile(QString::fromLatin1(n));
        Settings::instance()->sessionLayoutJson = documentOf(
            json("[{'id':'window-0','active':true,'root':{'type':'tabs','active':'mid',"
                 "'tabs':[{'name':'beta','file':'beta.json'},{'name':'mid','file':'mid.json'},"
                 "{'name':'zeta','file':'zeta.json'}]}}]"));
        MainWindow *w = startRestoredWindow();
        QCOMPARE(w->panes()->paneSessionNames(w->panes()->currentDisplay()), (QStringList{"beta", "mid", "zeta"}));
        QCOMPARE(w->panes()->currentSession()->name, QStringLiteral("mid"));
    }

    // The restored editor line: the cursor within its text.
    void editorCursor_data()
    {
        QTest::addColumn<QByteArray>("editor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");

        QTest::newRow("cursor past the end") << json("{'text':'12+3','cursor':99}") << "12+3" << 4;
        QTest::newRow("negative cursor") << json("{'text':'12+3','cursor':-1}") << "12+3" << 0;
        QTest::newRow("no cursor") << json("{'text':'12+3'}") << "12+3" << 4;
        QTest::newRow("inside") << json("{'text':'12+3','cursor':2}") << "12+3" << 2;
        QTest::newRow("no editor") << QByteArray() << "" << 0;
    }

    void editorCursor()
    {
        QFETCH(QByteArray, editor);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        writeSessionFile(QStringLiteral("s"));
        const QByteArray tab = editor.isEmpty() ? json("{'name':'s'}") : json("{'name':'s','editor':") + editor + "}";
        Settings::instance()->sessionLayoutJson = documentOf(
            json("[{'id':'window-0','active':true,'root':{'type':'tabs','active':'s','tabs':[") + tab + "]}}]");
        MainWindow *w = startRestoredWindow();
        QCOMPARE(w->panes()->currentSession()->name, QStringLiteral("s"));
        QCOMPARE(w->panes()->currentEditor()->text(), text);
        QCOMPARE(w->panes()->currentEditor()->cursorPosition(), cursor);
    }

    // The status-bar choices of a window object, applied where valid.
    void statusChoices_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<char>("angle");
        QTest::addColumn<int>("precision");

        QTest::newRow("deg ignored") << json("{'statusBarAngleUnit':'deg'}") << 'r' << 7;
        QTest::newRow("x ignored") << json("{'statusBarAngleUnit':'x'}") << 'r' << 7;
        QTest::newRow("g applied") << json("{'statusBarAngleUnit':'g'}") << 'g' << 7;
        QTest::newRow("precision 51 ignored") << json("{'statusBarResultPrecision':51}") << 'r' << 7;
        QTest::newRow("precision -2 ignored") << json("{'statusBarResultPrecision':-2}") << 'r' << 7;
        QTest::newRow("precision -1 applied") << json("{'statusBarResultPrecision':-1}") << 'r' << -1;
    }

    void statusChoices()
    {
        QFETCH(QByteArray, window);
        QFETCH(char, angle);
        QFETCH(int, precision);
        MainWindow *w = startRestoredWindow();
        w->windowSettings()->choose(SettingsEntry::AngleUnitRadian);
        w->windowSettings()->setResultPrecision(7);
        QCOMPARE(Access::angleUnit(w), 'r');
        for (bool restoreLayout : {true, false}) {
            w->windowSettings()->choose(SettingsEntry::AngleUnitRadian);
            w->windowSettings()->setResultPrecision(7);
            w->layouts()->restoreWindowUiState(object(window), restoreLayout);
            QCOMPARE(Access::angleUnit(w), angle);
            QCOMPARE(Access::precision(w), precision);
        }
    }

    // The bit field of documents written before the dock list; the status
    // bar only with the layout part.
    void bitfieldAndStatusBar()
    {
        MainWindow *w = startRestoredWindow();
        w->show();
        w->docks()->showDock(DockRow::Bitfield, false);
        QDockWidget *bits = Access::bitfieldDock(w);
        QVERIFY(bits && !bits->isHidden());

        // With "openDocks" the bit field's own key is ignored.
        w->layouts()->restoreWindowUiState(object(json("{'openDocks':['BitfieldDock'],'bitfieldVisible':false}")), true);
        QVERIFY(!Access::bitfieldDock(w)->isHidden());

        // Without it, false hides the bit field and unchecks its action.
        w->layouts()->restoreWindowUiState(object(json("{'bitfieldVisible':false}")), true);
        QVERIFY(Access::bitfieldDock(w)->isHidden());
        QVERIFY(!w->action(QStringLiteral("viewBitfield"))->isChecked());
        QVERIFY(!Settings::instance()->bitfieldVisible);

        // The status bar: hidden with the layout part, untouched without.
        auto barShown = [w] {
            const auto *bar = w->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
            return bar && !bar->isHidden();
        };
        w->windowSettings()->setStatusBarVisible(true);
        QVERIFY(barShown());
        w->layouts()->restoreWindowUiState(object(json("{'statusBarVisible':false}")), false);
        QVERIFY(barShown());
        w->layouts()->restoreWindowUiState(object(json("{'statusBarVisible':false}")), true);
        QVERIFY(!barShown());
        w->windowSettings()->setStatusBarVisible(true);
    }

    // A quit while a three-window layout restores keeps the stored
    // document as it was: before the first window is restored, and once it
    // is shown while its further windows still restore.
    void quitDuringRestoreKeepsDocument_data()
    {
        QTest::addColumn<bool>("whenShown");
        QTest::newRow("first window restoring") << false;
        QTest::newRow("further windows restoring") << true;
    }

    void quitDuringRestoreKeepsDocument()
    {
        QFETCH(bool, whenShown);
        for (const char *n : {"a", "b", "c"})
            writeSessionFile(QString::fromLatin1(n));
        const QString document = documentOf(json(
            "[{'id':'window-0','active':true,'root':{'type':'tabs','active':'a','tabs':[{'name':'a'}]}},"
            "{'id':'window-1','active':false,'root':{'type':'tabs','active':'b','tabs':[{'name':'b'}]}},"
            "{'id':'window-2','active':false,'root':{'type':'tabs','active':'c','tabs':[{'name':'c'}]}}]"));
        Settings::instance()->sessionLayoutJson = document;
        Settings::instance()->saveSessionLayoutJson();
        const QString iniPath = Settings::dataFolder() + QStringLiteral("/Quarkulator.ini");

        auto *w = new MainWindow(true);
        int windowsAtQuit = 0;
        bool restoringAtQuit = false;
        auto quit = [&] {
            windowsAtQuit = int(WindowRegistry::liveWindows().size());
            restoringAtQuit = isAnyWindowRestoring();
            w->layouts()->persistState();
        };
        ShowWatcher watcher(quit);
        if (whenShown)
            w->installEventFilter(&watcher);
        w->showWhenReady();
        if (!whenShown)
            quit();
        QVERIFY(QTest::qWaitFor([w] { return !w->lifecycle()->isRestoring(); }, 5000));
        QVERIFY(QTest::qWaitFor([] { return !isAnyWindowRestoring(); }, 5000));
        QVERIFY(w->lifecycle()->hasPersistedState());
        QVERIFY(restoringAtQuit);
        // Once the state is persisted, no further window opens.
        QCOMPARE(windowsAtQuit, whenShown ? 3 : 1);
        QCOMPARE(int(WindowRegistry::liveWindows().size()), windowsAtQuit);
        QCOMPARE(Settings::instance()->sessionLayoutJson, document);
        QSettings ini(iniPath, QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Quarkulator/Layout/SessionLayoutJson")).toString(), document);
    }
};

QUARK_TEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
