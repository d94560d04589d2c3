// The pane tree of a main window end to end (offscreen, own data folders):
// the central container and its registries, drag-safe deletion, presses
// that activate a pane, the wiring of the first and of an added pane, the
// session switch keeping drafts, scroll positions and pending saves, tab
// and pane stepping, a session shown in a pane that cannot become active,
// and the chrome: tabs, window titles and the active-pane marker.
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowpersistence.h"
#include "mainwindow/windowregistry.h"
#include "windowsettings/windowsettings.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "tabs/panetree.h"
#include "tabs/sessionpane.h"
#include "mainwindow/sessionpanes.h"
#include "tabs/sessiontabbar.h"
#include "testhelper.h"
#include "themetestsupport.h"
#include "sessiontabtestsupport.h"
#include "windowtestsupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>

#include <optional>

// Drives a whole MainWindow through its pane manager and checks what the widgets, registries and
// settings show afterwards. init() puts the shared focus state and settings back and starts a
// window, each test acts on it, and cleanup() closes it, so the tests do not depend on their
// order. Tests mostly follow one path: list sessions in a pane, refresh the chrome, switch by the
// tab bar or the pane manager, then compare names, texts and positions. This class holds the
// static shortcuts into the window's parts; the free helpers below it read and judge a tab row.
// Row tests share their data through rowCases() and build the window in showRow(), which fetches
// that data itself.
class MainWindowTestAccess
{
public:
    static Session *addSession(MainWindow *w, const QString &name, bool isPrivate = false)
    {
        // Nothing in this file deletes the session; it is handed to the pane manager by
        // adoptSession(). The name and the private flag are set first, so that the manager sees
        // the finished session. No pane lists it yet.
        auto *s = new Session;
        s->setName(name);
        s->isPrivate = isPrivate;
        w->panes()->adoptSession(s);
        return s;
    }
    // Lists a loaded session as a tab of the pane, as the tab commands do.
    static Session *addTab(MainWindow *w, ResultDisplay *d, const QString &name, bool isPrivate = false)
    {
        Session *s = addSession(w, name, isPrivate);
        // listPaneTabs() takes the whole list, so the names already there are read back and the
        // new one is appended. The pane goes on showing its session. The chrome update that
        // follows matters to callers, which read the tab bar at once.
        w->panes()->listPaneTabs(d, w->panes()->paneSessionNames(d) << name);
        w->panes()->updatePaneChrome();
        return s;
    }
    // A second pane at the right showing a session of its own, built and
    // wired as a split builds and wires one.
    static ResultDisplay *addPane(MainWindow *w, const QString &name)
    {
        // Both widgets start without a parent. createWiredPane() comes before the pane enters the
        // splitter and before a session is shown, so the connections exist when the first content
        // arrives. Tests that depend on which pane is active call setActivePane() afterwards
        // instead of relying on what this leaves.
        auto *d = new ResultDisplay(nullptr);
        d->setFrameStyle(QFrame::NoFrame);
        auto *e = new Editor(nullptr);
        e->setFrameStyle(QFrame::NoFrame);
        QWidget *pane = w->panes()->createWiredPane(d, e);
        // The splitter becomes the parent of the pane and appends it after the panes it already
        // holds.
        w->panes()->tree().splitter()->addWidget(pane);
        Session *s = addSession(w, name);
        w->panes()->showInNewPane(d, e, s);
        w->panes()->updatePaneChrome();
        return d;
    }
    static QSplitter *splitter(MainWindow *w) { return w->panes()->tree().splitter(); }
    static bool saveRequested(MainWindow *w) { return w->persistence()->isSaveRequested(); }
    static void startEdit(MainWindow *w, int index) { w->calculation()->startHistoryEntryEdit(index); }
    static void updateTabs(MainWindow *w) { w->panes()->updateSessionTabs(); }
};

using Access = MainWindowTestAccess;

namespace {

// One line put into the editor as a paste does, then Return.
void enter(Editor *e, const QString &line)
{
    // Emptying the editor first drops any draft, so that exactly this line is entered.
    e->setText(QString());
    e->insert(line);
    QTest::keyClick(e, Qt::Key_Return);
}

SessionTabBar *barOf(MainWindow *w, ResultDisplay *d) { return w->panes()->tree().tabBar(d); }

// Writes the mark into the text document alone and leaves the session as it is, so a redraw from
// the session loses it. Despite the name, last = true marks the newest text instead of the first
// block.
void firstBlockTamper(ResultDisplay *d, const QString &mark, bool last)
{
    QTextBlock block = last ? d->document()->lastBlock() : d->document()->firstBlock();
    // The document can end in empty blocks, so the walk goes back to the last one with text. If no
    // block has text, the block becomes invalid, the cursor is null and the mark is not inserted.
    while (last && block.isValid() && block.text().isEmpty())
        block = block.previous();
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(mark);
}

bool documentHas(ResultDisplay *d, const QString &mark) { return d->document()->toPlainText().contains(mark); }

// "Untitled-<from>" to "Untitled-<to>".
QStringList untitled(int from, int to)
{
    // Both ends are included: untitled(3, 12) gives ten names, Untitled-3 at index 0 and
    // Untitled-12 at index 9. The list is empty when from is greater than to.
    QStringList names;
    for (int i = from; i <= to; ++i)
        names.append(QStringLiteral("Untitled-%1").arg(i));
    return names;
}

// What a tab row shows: each tab's place and shown text.
struct RowLook {
    // The two lists run in parallel, one element for each tab in tab order. Comparing them is
    // exact to the pixel, so a tab that moves or grows by 1 px makes two looks differ even when
    // the texts are equal.
    QList<QRect> rects;
    QStringList texts;
    bool operator==(const RowLook &other) const { return rects == other.rects && texts == other.texts; }
};

RowLook lookOf(const SessionTabBar *bar)
{
    RowLook look;
    for (int i = 0; i < bar->count(); ++i) {
        look.rects.append(bar->tabRect(i));
        // shownTabText() is the text as it is drawn, possibly cut, whereas tabText() holds the
        // full name. The checks below compare the two.
        look.texts.append(bar->shownTabText(i));
    }
    return look;
}

// Serves the failure messages. A tab at x 80 that is 75 px wide and shows "Untitled-3" reads
// "Untitled-3@80+75".
QString describe(const RowLook &look)
{
    QStringList parts;
    for (qsizetype i = 0; i < look.texts.size(); ++i)
        parts.append(QStringLiteral("%1@%2+%3")
                         .arg(look.texts.at(i))
                         .arg(look.rects.at(i).x())
                         .arg(look.rects.at(i).width()));
    return parts.join(QStringLiteral(" | "));
}

// Whether shown is the name with parts left out, each left-out run marked
// by one "…": the pieces between the marks stand in the name in order, the
// first at its start and the last at its end unless a mark ends the text.
bool isCutOf(const QString &shown, const QString &name)
{
    // For "Ph…lab…tes" and the name "Physics lab notes" the pieces are "Ph", "lab" and "tes". The
    // first ends at 2, "lab" is found at 8 and ends at 11, and "tes" has to start at 17 - 3 = 14,
    // which lies after 11 and matches, so the text is a cut of the name.
    const QStringList pieces = shown.split(QChar(0x2026));
    // Without a mark nothing may be missing, so "Untitled-1" does not pass for "Untitled-12".
    if (pieces.size() == 1)
        return shown == name;
    // A text that begins with a mark has an empty first piece, which every name starts with, and
    // the search then begins at 0.
    if (!name.startsWith(pieces.first()))
        return false;
    qsizetype at = pieces.first().size();
    for (qsizetype i = 1; i < pieces.size() - 1; ++i) {
        // Searching from at + 1 makes each mark stand for at least one left-out character. Taking
        // the earliest match leaves the most room for the pieces that follow.
        const qsizetype found = name.indexOf(pieces.at(i), at + 1);
        if (found < 0)
            return false;
        at = found + pieces.at(i).size();
    }
    const QString &last = pieces.last();
    // A mark at the end must hide something as well: "Untit…" has at = 5 and passes for a name of
    // 11 characters, while a whole name followed by a mark fails.
    if (last.isEmpty())
        return at < name.size();
    // The last piece is compared at the end of the name and not searched for. If it is longer than
    // the name, tail is negative and the first condition already fails.
    const qsizetype tail = name.size() - last.size();
    return tail > at && name.mid(tail) == last;
}

// Every tab's shown text is a cut of its name that fits its text area, and
// texts of different names differ.
void verifyTextsTellNamesApart(const SessionTabBar *bar)
{
    // A failing QVERIFY2 leaves this helper but not the test that called it, so a caller that goes
    // on afterwards has to ask QTest::currentTestFailed().
    const RowLook look = lookOf(bar);
    const QFontMetrics fm(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
        const QString &shown = look.texts.at(i);
        const QString name = bar->tabText(i);
        QVERIFY2(isCutOf(shown, name), qPrintable(shown + QStringLiteral(" of ") + name));
        // The width is measured with the bar's own font against the content area, which is the
        // part of the tab left for its text, and not against the full tab rectangle.
        QVERIFY2(fm.horizontalAdvance(shown) <= bar->tabContentRect(i, bar->tabRect(i)).width(), qPrintable(shown));
        // With j below i each pair is compared once. The names are not looked at here, so the row
        // has to list names that differ from each other.
        for (int j = 0; j < i; ++j)
            QVERIFY2(shown != look.texts.at(j), qPrintable(describe(look)));
    }
}

// The current tab shows its whole name or at least as wide a text as any
// other tab.
void verifyCurrentShowsMost(const SessionTabBar *bar)
{
    // Needs a bar with a current tab, because currentIndex() is used as an index without a check.
    // The widths are those of the shown texts, not of the tabs, so a wide tab with a short cut
    // text does not satisfy it.
    const RowLook look = lookOf(bar);
    const QFontMetrics fm(bar->font());
    const int current = bar->currentIndex();
    for (int i = 0; i < bar->count(); ++i)
        QVERIFY2(look.texts.at(current) == bar->tabText(current)
                     || fm.horizontalAdvance(look.texts.at(current)) >= fm.horizontalAdvance(look.texts.at(i)),
                 qPrintable(describe(look)));
}

// The part of the bar's area that shows tabs (clear of the scroll buttons).
QRegion tabRoom(const SessionTabBar *bar)
{
    // Starts from the whole bar and cuts out each visible scroll button, since a tab can lie
    // partly beneath one and a press there would reach the button.
    QRegion room(bar->rect());
    for (const QToolButton *b : bar->visibleScrollButtons())
        room -= b->geometry();
    return room;
}

// A point of tab i in view, away from the scroll buttons; none when less
// than 8 px of it shows.
std::optional<QPoint> pointInView(const SessionTabBar *bar, int i)
{
    // The tab is clipped to the free room first. If a tab covers x 90 to 149 and the buttons begin
    // at 120, then 30 px remain in view and the point is at x 94. The 8 px limit keeps a point 4
    // px from the left edge inside the visible part.
    const QRect inView = (QRegion(bar->tabRect(i)) & tabRoom(bar)).boundingRect();
    if (inView.width() < 8)
        return std::nullopt;
    return QPoint(inView.left() + 4, inView.center().y());
}

// The window's pane d lists exactly names, each a loaded session (with one
// calculation, so that it is saved), and shows names[current].
void listTabs(MainWindow *w, ResultDisplay *d, const QStringList &names, int current)
{
    // Sessions that are already loaded under one of the names are used as they are, so a name the
    // window started with does not get a second session.
    for (const QString &name : names) {
        if (w->panes()->sessionTable().contains(name))
            continue;
        auto *s = new Session;
        s->setName(name);
        s->addHistoryEntry(entryOf(QStringLiteral("1+1"), 2));
        w->panes()->adoptSession(s);
    }
    // The list is set before the session is shown, and the chrome is refreshed last, when both the
    // list and the shown name are final. The value of current must be a valid index into names.
    w->panes()->listPaneTabs(d, names);
    w->panes()->showSessionByName(d, names.at(current));
    w->panes()->updatePaneChrome();
}

// Layouts and paints that wait in the queue have run.
void settleRow()
{
    // A layout pass can post another one, so the requests are delivered and the events processed
    // three times. Reading tab rectangles before this could give places from an earlier layout.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around every data row, so each row
// of a table gets a window of its own.
class TestPanes : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // The window of the running test. restoredRowLaysOutAsLeft() closes it and stores a new one
    // here, so that cleanup() closes the window that is open at the end.
    MainWindow *window = nullptr;

    MainWindow *startWindow() { return startRestoredWindow(); }

    // The rows of the tab row tests: a window of the given width on a desktop screen, its
    // pane (split off at the right when split) listing names.
    void rowCases()
    {
        // The column names and types have to match the QFETCH lines in showRow(), which reads them
        // for every test that uses these rows. The column current is an index into names, so 9 is
        // the last of the ten names of untitled(3, 12).
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("current");
        QTest::newRow("split right, ten tabs, the last current") << 1600 << true << untitled(3, 12) << 9;
        QTest::newRow("split right, ten tabs, the first current") << 1600 << true << untitled(3, 12) << 0;
        QTest::newRow("1366 wide, split right, a middle tab current") << 1366 << true << untitled(3, 12) << 5;
        QTest::newRow("one pane, twenty tabs") << 1366 << false << untitled(1, 20) << 19;
        // Several names share their start or their end: cutting only the end turns "Physics lab
        // notes" and "Physics lab tables" into the same text, and keeping only the end makes
        // "Physics lab notes" and "Chemistry lab notes" alike.
        QTest::newRow("names told apart after a shared start")
            << 1000 << true
            << QStringList{"Physics lab notes", "Physics lab tables", "Physics lab photos", "Chemistry lab notes",
                           "Chemistry lab tables", "Biology lab notes"}
            << 2;
        // These names differ in a single digit at index 12, with "Mortgage 202" before it and "
        // draft" after it. A cut text has to keep that digit, so neither a plain start nor a plain
        // end is enough.
        QTest::newRow("names told apart in the middle")
            << 1000 << true
            << QStringList{"Mortgage 2024 draft", "Mortgage 2025 draft", "Mortgage 2026 draft",
                           "Mortgage 2027 draft", "Mortgage 2028 draft", "Mortgage 2029 draft"}
            << 0;
        // "Untitled-1" is a whole name and also the start of all the others, so a longer name that
        // is cut has to carry a mark or a further piece to differ from it.
        QTest::newRow("a name at the start of others")
            << 1000 << true
            << QStringList{"Untitled-1", "Untitled-10", "Untitled-11", "Untitled-1 copy", "Untitled-12",
                           "Untitled-1 copy 2", "Untitled-13", "Untitled-14"}
            << 3;
    }

    // The window of a row case shown, its tabs listed, the current one shown;
    // the pane's tab bar.
    SessionTabBar *showRow()
    {
        // Returns a pointer, so the QVERIFY macros, which return without a value, cannot be used
        // in it. Every failure is reported as null instead, and the calling test verifies the
        // result.
        QFETCH(int, width);
        QFETCH(bool, split);
        QFETCH(QStringList, names);
        QFETCH(int, current);
        // At a device pixel ratio of 2 the screen is half as wide.
        window->resize(qMin(width, window->screen()->availableGeometry().width()), 700);
        window->move(0, 0);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        if (split)
            window->panes()->splitActivePane(Qt::Horizontal, true);
        // Read after the split, so that the names go into the pane that is active by then.
        ResultDisplay *d = window->panes()->currentDisplay();
        listTabs(window, d, names, current);
        settleRow();
        SessionTabBar *bar = barOf(window, d);
        // A bar that is missing, hidden or on another tab than the row asks for counts as a failed
        // setup, so a test does not measure the wrong row.
        return bar && bar->isVisible() && bar->currentIndex() == current ? bar : nullptr;
    }


private slots:
    void initTestCase()
    {
        // Settings and session files go to a temporary folder, which lasts as long as this object.
        // It has to be in place before init() starts the first window.
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        // The order matters: the shared state is reset first, then the settings are set, and the
        // window starts last so that it begins with these values. With escapeClearsEditor off, the
        // Escape test sees just the label and the edit react. Style 1 is the one that
        // frameRule_data() labels Classic.
        resetWindowTestState();
        Settings *s = Settings::instance();
        s->escapeClearsEditor = false;
        s->editorDisplayStyle = 1;
        // paneFocus() is shared by all windows, so what one test leaves in it would reach the next
        // window.
        paneFocus().focusedDockInput.clear();
        paneFocus().focusCycleTarget.clear();
        window = startWindow();
    }

    void cleanup()
    {
        // Also runs after a failed test, which may have stopped while a dock input was still
        // entered as focused.
        paneFocus().focusedDockInput.clear();
        if (window)
            closeWindow(window);
    }

    // ---- the pane tree -------------------------------------------------------------------------

    void onePaneOneEntryPerRegistry()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        QCOMPARE(window->findChildren<SessionPane *>().size(), 1);
        QCOMPARE(window->findChildren<SessionTabBar *>().size(), 1);
        // The registries are counted one by one, so an entry left behind in just one of them shows
        // up. The lookup from display to bar and back then has to end at the same display.
        const PaneTree::Sizes registries = window->panes()->tree().sizes();
        QCOMPARE(registries.shown, 1);
        QCOMPARE(registries.tabs, 1);
        QCOMPARE(registries.bars, 1);
        QCOMPARE(registries.barDisplays, 1);
        QCOMPARE(window->panes()->tree().displayForTabBar(window->panes()->tree().tabBar(d)), d);
        QList<ResultDisplay *> found;
        collectResultDisplays(Access::splitter(window), found);
        QCOMPARE(found, QList<ResultDisplay *>{d});

        // The named widgets.
        QCOMPARE(window->centralWidget()->findChild<QSplitter *>()->objectName(),
                 QStringLiteral("MainSplitContainer"));
        QVERIFY(window->findChild<QWidget *>(QStringLiteral("SessionTabBarRow")));
        QLabel *label = window->stateLabel();
        QCOMPARE(label->objectName(), QStringLiteral("EditorStatePopup"));
        auto *close = label->findChild<QPushButton *>();
        QVERIFY(close && close->isFlat());
        QCOMPARE(close->toolTip(), QStringLiteral("Close preview"));
        QCOMPARE(close->text(), QString(QChar(0x00D7)));

        // An unfilled list answers the shown session; an unknown display nothing.
        const QString name = window->panes()->currentSession()->name;
        window->panes()->listPaneTabs(d, QStringList());
        window->panes()->updatePaneChrome();
        QCOMPARE(window->panes()->paneSessionNames(d), QStringList{name});
        // This display was never added to the tree, so asking for its names must give an empty
        // list and not the active pane's session.
        ResultDisplay stranger;
        QVERIFY(window->panes()->paneSessionNames(&stranger).isEmpty());
        // The name is asked for in upper case, so the lookup has to ignore case.
        QVERIFY(window->panes()->tree().isSessionShown(name.toUpper()));
    }

    void retiredDuringDragLivesUntilItEnds()
    {
        // The guarded pointers become null when their widgets are deleted, which is how the test
        // tells a living widget from a deleted one.
        QPointer<QWidget> kept = new QWidget(window);
        QPointer<QWidget> gone = new QWidget(window);
        // A depth above zero means that a tab drag is running. deleteLaterSafely() then hides the
        // widget, takes away its parent and remembers it, so delivering the deferred deletions
        // right after has nothing to delete.
        paneFocus().tabDragDepth = 1;
        deleteLaterSafely(kept);
        deleteLaterSafely(gone);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept);
        QVERIFY(!kept->parent());
        QVERIFY(kept->isHidden());
        // One remembered widget disappears by other means during the drag. The flushes that follow
        // have to cope with an entry whose widget is already gone.
        delete gone.data();
        // A flush during the drag must leave the widget alive. Only after the depth is back at 0
        // does the same call lead to its deletion, and the list of pending widgets is then empty.
        flushPendingDeletions();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept);
        paneFocus().tabDragDepth = 0;
        flushPendingDeletions();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!kept);
        QVERIFY(paneFocus().pendingDeletionWindows.isEmpty());
    }

    void pressActivatesPane_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("display viewport") << QStringLiteral("display");
        QTest::newRow("editor viewport") << QStringLiteral("editor");
        QTest::newRow("content area") << QStringLiteral("content");
    }

    void pressActivatesPane()
    {
        QFETCH(QString, where);
        ResultDisplay *first = window->panes()->currentDisplay();
        ResultDisplay *second = Access::addPane(window, QStringLiteral("Right"));
        // The first pane is made active explicitly, so that the press has something to change.
        window->panes()->setActivePane(first, paneEditor(first), true);
        QCOMPARE(window->panes()->currentDisplay(), first);
        QWidget *target = where == QLatin1String("display") ? second->viewport()
                          : where == QLatin1String("editor")
                              ? paneEditor(second)->viewport()
                              : static_cast<QWidget *>(second->parentWidget()->parentWidget());
        // The content area is reached as the grandparent of the display. This check stops the test
        // if the nesting of the pane changes and the press would land on some other widget.
        QVERIFY(qobject_cast<QStackedWidget *>(second->parentWidget()->parentWidget()));
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
        // Checked before the release, so the press alone has to activate the pane.
        QCOMPARE(window->panes()->currentDisplay(), second);
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Right"));
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // ---- wiring ----------------------------------------------------------------------------------

    void broadcastsReachPanes_data()
    {
        QTest::addColumn<bool>("addedPane");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("wholeRedrawn");
        QTest::addColumn<bool>("lastRedrawn");
        QTest::addColumn<bool>("previewRefreshed");
        // Each row gives a signal and what it must cause. A whole redraw writes the newest entry
        // again as well, so whole is not set without last. The loops below run the seven signals
        // for both kinds of pane, which makes 14 rows.
        const struct {
            const char *signal;
            bool whole, last, preview;
        } rows[] = {
            {"historyChanged", true, true, false},
            {"radixCharacterChanged", true, true, true},
            {"angleUnitChanged", false, false, true},
            {"complexNumbersChanged", false, true, true},
            {"resultFormatChanged", false, true, true},
            {"resultPrecisionChanged", false, true, true},
            {"resultRoundingModeChanged", false, true, true},
        };
        for (bool added : {false, true})
            for (const auto &r : rows)
                QTest::addRow("%s, %s", added ? "added pane" : "first pane", r.signal)
                    << added << QString::fromLatin1(r.signal) << r.whole << r.last << r.preview;
    }

    // The first block of the history is marked (only a whole redraw removes
    // the mark), so is the newest entry (any redraw of it removes that one);
    // the preview counts the editor's auto-calculation messages.
    void broadcastsReachPanes()
    {
        QFETCH(bool, addedPane);
        QFETCH(QString, signal);
        QFETCH(bool, wholeRedrawn);
        QFETCH(bool, lastRedrawn);
        QFETCH(bool, previewRefreshed);
        ResultDisplay *d = addedPane ? Access::addPane(window, QStringLiteral("Added")) : window->panes()->currentDisplay();
        Editor *e = paneEditor(d);
        window->panes()->setActivePane(d, e, true);
        // Two entries are needed: with a single one the first block and the newest entry would
        // belong together, and redrawing just the newest could remove both marks.
        enter(e, QStringLiteral("1+1"));
        enter(e, QStringLiteral("2+2"));
        QCOMPARE(window->panes()->currentSession()->historySize(), 2);
        // The preview needs an expression in the editor. Events are processed before the marks and
        // the spies are set, so that redraws and messages caused by typing are not taken for
        // effects of the broadcast.
        e->setText(QStringLiteral("3*3"));
        QCoreApplication::processEvents();
        firstBlockTamper(d, QStringLiteral("@FIRST@"), false);
        firstBlockTamper(d, QStringLiteral("@LAST@"), true);
        // The preview reports a message or that it shows none: either way it ran.
        QSignalSpy previewMessage(e, &Editor::autoCalcMessageAvailable);
        QSignalSpy previewOff(e, &Editor::autoCalcDisabled);

        // The settings broadcasts come from the window's settings side.
        QObject *sender = signal == QLatin1String("historyChanged") ? static_cast<QObject *>(window)
                                                                     : window->windowSettings();
        // The signal is looked up by its text signature, so the table can hold plain names. A
        // signal that is renamed or gains a parameter gives -1 and fails here, where a wrong name
        // would otherwise look like a pane that does not react.
        const int index = sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(
            qPrintable(signal + QStringLiteral("()"))));
        QVERIFY(index >= 0);
        QVERIFY(sender->metaObject()->method(index).invoke(sender, Qt::DirectConnection));
        QCoreApplication::processEvents();

        // A mark that is gone means its part was redrawn. Comparing with the expected value also
        // catches a redraw that should not happen, for example of the whole history after
        // resultPrecisionChanged.
        QCOMPARE(!documentHas(d, QStringLiteral("@FIRST@")), wholeRedrawn);
        QCOMPARE(!documentHas(d, QStringLiteral("@LAST@")), lastRedrawn);
        QCOMPARE(previewMessage.count() + previewOff.count() > 0, previewRefreshed);
    }

    void escapeHidesLabelThenCancelsEdit_data()
    {
        QTest::addColumn<bool>("addedPane");
        QTest::newRow("first pane") << false;
        QTest::newRow("added pane") << true;
    }

    void escapeHidesLabelThenCancelsEdit()
    {
        QFETCH(bool, addedPane);
        ResultDisplay *d = addedPane ? Access::addPane(window, QStringLiteral("Added")) : window->panes()->currentDisplay();
        Editor *e = paneEditor(d);
        window->panes()->setActivePane(d, e, true);
        // Gives the session an entry 0 that can be opened for editing. Starting the edit also
        // shows the state label, so both things Escape can end are present.
        enter(e, QStringLiteral("6*7"));
        Access::startEdit(window, 0);
        QVERIFY(window->calculation()->isEditingHistoryEntry());
        QVERIFY(window->stateLabel()->isVisible());
        // The first Escape takes just the label away and the edit goes on; the second one ends the
        // edit. The signal is emitted directly, so the test covers the window's wiring and not the
        // key handling of the editor.
        emit e->escapePressed();
        QVERIFY(!window->stateLabel()->isVisible());
        QVERIFY(window->calculation()->isEditingHistoryEntry());
        emit e->escapePressed();
        QVERIFY(!window->calculation()->isEditingHistoryEntry());
    }

    void nullPaneConnectsNothing()
    {
        // Both widgets are children of the window, which deletes them along with itself.
        auto *e = new Editor(window);
        auto *d = new ResultDisplay(window);
        // The window's wiring of a new pane, given half a pane.
        emit window->panes()->paneCreated(nullptr, e);
        emit window->panes()->paneCreated(d, nullptr);
        // With a session and an expression in place, a connected editor would add an entry on
        // Return and a connected display would become active on a click. The unchanged history
        // size and active display show that neither was connected.
        e->setSession(window->panes()->currentSession());
        const int before = window->panes()->currentSession()->historySize();
        e->setText(QStringLiteral("6*7"));
        emit e->returnPressed();
        emit d->clicked();
        QCOMPARE(window->panes()->currentSession()->historySize(), before);
        QVERIFY(window->panes()->currentDisplay() != d);
    }

    // ---- switching ---------------------------------------------------------------------------------

    void dockInputKeepsPaneFromPassiveActivation()
    {
        ResultDisplay *first = window->panes()->currentDisplay();
        ResultDisplay *second = Access::addPane(window, QStringLiteral("Right"));
        window->panes()->setActivePane(first, paneEditor(first), true);
        QLineEdit dockInput;
        paneFocus().focusedDockInput = &dockInput;
        // The last argument tells an explicit activation from a passive one. While a dock input is
        // entered as focused, the passive call leaves the first pane active and clears both
        // trackers.
        window->panes()->setActivePane(second, paneEditor(second), false);
        QCOMPARE(window->panes()->currentDisplay(), first);
        QVERIFY(!paneFocus().activePaneTracker);
        QVERIFY(!paneFocus().activeDisplayTracker);
        // The explicit activation wins over the dock input: it clears that entry and makes the
        // second pane the tracked one.
        window->panes()->setActivePane(second, paneEditor(second), true);
        QCOMPARE(window->panes()->currentDisplay(), second);
        QVERIFY(!paneFocus().focusedDockInput);
        QCOMPARE(paneFocus().activePaneTracker.data(), second);
    }

    void draftAndScrollComeBack()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        Editor *e = window->panes()->currentEditor();
        const QString a = window->panes()->currentSession()->name;
        // Sixty entries make the history clearly taller than the view, so that the middle of the
        // scroll range is far from both ends.
        for (int i = 0; i < 60; ++i)
            enter(e, QStringLiteral("%1+1").arg(i));
        Access::addTab(window, d, QStringLiteral("B"));
        SessionTabBar *bar = barOf(window, d);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->count(), 2);

        QScrollBar *scroll = d->verticalScrollBar();
        // The scroll range follows the layout of the document, which may come later, so the test
        // waits for it instead of reading it once.
        QTRY_VERIFY(scroll->maximum() > 100);
        // Neither 0 nor the maximum, so a view that merely goes to the top or bottom after the
        // switch fails the comparison further down.
        const int middle = scroll->maximum() / 2;
        scroll->setValue(middle);
        e->setText(QStringLiteral("12+"));

        // Changing the current index emits currentChanged, which starts the session switch. B has
        // no draft yet, so the editor must be empty and not keep "12+".
        bar->setCurrentIndex(1);
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("B"));
        QCOMPARE(e->text(), QString());
        e->insert(QStringLiteral("7"));

        bar->setCurrentIndex(0);
        QCOMPARE(window->panes()->currentSession()->name, a);
        QCOMPARE(e->text(), QStringLiteral("12+"));
        // The cursor is back behind the three characters of "12+", so typing goes on where it
        // stopped.
        QCOMPARE(e->cursorPosition(), 3);
        QCoreApplication::processEvents();
        QCOMPARE(scroll->value(), middle);

        bar->setCurrentIndex(1);
        QCOMPARE(e->text(), QStringLiteral("7"));
    }

    // A session left at the bottom is at the bottom again, new entries or not.
    void bottomStaysBottom()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        Editor *e = window->panes()->currentEditor();
        Session *a = window->panes()->currentSession();
        Access::addTab(window, d, QStringLiteral("B"));
        for (int i = 0; i < 40; ++i)
            enter(e, QStringLiteral("%1*2").arg(i));
        QScrollBar *scroll = d->verticalScrollBar();
        QTRY_VERIFY(scroll->maximum() > 0);
        QCoreApplication::processEvents();
        scroll->setValue(scroll->maximum());
        barOf(window, d)->setCurrentIndex(1);
        // The entries go into the session while another one is shown, so the history is longer on
        // return than when it was left. Putting back the old scroll value would stop short of the
        // new bottom, which is why the value is compared with the new maximum.
        for (int i = 0; i < 20; ++i)
            a->addHistoryEntry(a->historyEntry(i));
        barOf(window, d)->setCurrentIndex(0);
        QCoreApplication::processEvents();
        QVERIFY(scroll->maximum() > 0);
        QCOMPARE(scroll->value(), scroll->maximum());
    }

    void pendingSaveIsWrittenBeforeSwitch()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        const QString a = window->panes()->currentSession()->name;
        enter(window->panes()->currentEditor(), QStringLiteral("1+2"));
        QVERIFY(Access::saveRequested(window));
        Access::addTab(window, d, QStringLiteral("B"));
        barOf(window, d)->setCurrentIndex(1);
        // The switch itself has to clear the request, without a timer running out. The file is
        // looked for only after the pending saves have been waited for.
        QVERIFY(!Access::saveRequested(window));
        waitForPendingSaves();
        QVERIFY(QFile::exists(sessionFilePath(a)));
    }

    void switchEndsHistoryEdit()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        enter(window->panes()->currentEditor(), QStringLiteral("1+2"));
        Access::addTab(window, d, QStringLiteral("B"));
        Access::startEdit(window, 0);
        QVERIFY(window->calculation()->isEditingHistoryEntry());
        barOf(window, d)->setCurrentIndex(1);
        QVERIFY(!window->calculation()->isEditingHistoryEntry());
        // The display drops its edit as well; -1 means that it has no edited entry.
        QCOMPARE(d->currentEditedEntry(), -1);
    }

    void steppingHasNoWrapAround()
    {
        ResultDisplay *first = window->panes()->currentDisplay();
        const QString a = window->panes()->currentSession()->name;
        Access::addTab(window, first, QStringLiteral("B"));
        ResultDisplay *second = Access::addPane(window, QStringLiteral("C"));
        window->panes()->setActivePane(first, paneEditor(first), true);
        barOf(window, first)->setCurrentIndex(0);
        QCOMPARE(window->panes()->currentSession()->name, a);

        // The tabs of all panes form one line: a and B in the first pane, then C in the second.
        // From a, three steps forward give B, C and C again, and three steps back from there give
        // B, a and a, so a step past either end changes nothing.
        const QStringList forward{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("C")};
        for (const QString &expected : forward) {
            window->panes()->activateNextChild();
            QCOMPARE(window->panes()->currentSession()->name, expected);
        }
        QCOMPARE(window->panes()->currentDisplay(), second);
        const QStringList backward{QStringLiteral("B"), a, a};
        for (const QString &expected : backward) {
            window->panes()->activatePreviousChild();
            QCOMPARE(window->panes()->currentSession()->name, expected);
        }
        QCOMPARE(window->panes()->currentDisplay(), first);
    }

    // A session shown in a pane that cannot become active (the keyboard
    // works in a dock) is shown there, in the background, and in no other
    // pane; the active pane keeps its session.
    void sessionShownInPaneThatStaysInBackground()
    {
        ResultDisplay *first = window->panes()->currentDisplay();
        const QString a = window->panes()->currentSession()->name;
        ResultDisplay *second = Access::addPane(window, QStringLiteral("C"));
        Session *dSession = Access::addTab(window, second, QStringLiteral("D"));
        // The draft belongs to the session before any editor shows it, so finding it in the second
        // pane's editor proves that the session was really loaded there and not just selected in
        // the tab bar.
        dSession->setEditorText(QStringLiteral("draft of D"));
        window->panes()->setActivePane(first, paneEditor(first), true);

        QLineEdit dockInput;
        // This makes the second pane unable to take over passively, as in
        // dockInputKeepsPaneFromPassiveActivation().
        paneFocus().focusedDockInput = &dockInput;
        window->panes()->showSessionByName(second, QStringLiteral("D"));

        QCOMPARE(window->panes()->currentDisplay(), first);
        QCOMPARE(window->panes()->currentSession()->name, a);
        QCOMPARE(window->panes()->paneSessionNames(first), QStringList{a});
        QCOMPARE(window->panes()->paneSessionNames(second), (QStringList{QStringLiteral("C"), QStringLiteral("D")}));
        // The shown name in the tree, the session of the display, the editor text and the current
        // tab are set separately, so all four are compared.
        QCOMPARE(window->panes()->tree().shownSession(second), QStringLiteral("D"));
        QCOMPARE(second->currentSession(), dSession);
        QCOMPARE(first->currentSession(), window->panes()->currentSession());
        QCOMPARE(paneEditor(second)->text(), QStringLiteral("draft of D"));
        QCOMPARE(barOf(window, second)->currentIndex(), 1);
    }

    void unknownNamesAndPanesDoNothing()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        Session *before = window->panes()->currentSession();
        window->panes()->showSessionByName(d, QStringLiteral("No Such Session"));
        ResultDisplay stranger;
        // The reverse case: the session exists, but the display belongs to no pane.
        window->panes()->showSessionByName(&stranger, before->name);
        QCOMPARE(window->panes()->currentSession(), before);
        QCOMPARE(window->panes()->paneSessionNames(d), QStringList{before->name});
    }

    // ---- chrome --------------------------------------------------------------------------------------

    void titlesAndTabRow_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("rowShown");
        QTest::newRow("one pane, one session") << QStringLiteral("single") << false;
        QTest::newRow("two sessions") << QStringLiteral("tabs") << true;
        QTest::newRow("private session current") << QStringLiteral("private") << true;
        QTest::newRow("private session kept") << QStringLiteral("kept") << true;
        QTest::newRow("two panes") << QStringLiteral("panes") << true;
    }

    void titlesAndTabRow()
    {
        QFETCH(QString, layout);
        QFETCH(bool, rowShown);
        ResultDisplay *d = window->panes()->currentDisplay();
        const QString first = window->panes()->currentSession()->name;
        // The title names the session when the window has one pane with one session, or when a
        // private session is current. The other layouts carry the plain program name.
        QString title = QStringLiteral("Quarkulator - %1").arg(first);
        if (layout == QLatin1String("tabs")) {
            Access::addTab(window, d, QStringLiteral("B"));
            title = QStringLiteral("Quarkulator");
        } else if (layout == QLatin1String("private")) {
            Access::addTab(window, d, QStringLiteral("Private-1"), true);
            barOf(window, d)->setCurrentIndex(1);
            title = QStringLiteral("Quarkulator - Private-1 [Private]");
            QVERIFY(!barOf(window, d)->tabIcon(1).isNull());
            QVERIFY(barOf(window, d)->tabToolTip(1).startsWith(
                QStringLiteral("Private-1\nPrivate session: contents are discarded when closed.")));
            QVERIFY(barOf(window, d)->tabIcon(0).isNull());
            QVERIFY(barOf(window, d)->tabToolTip(0).isEmpty());
        } else if (layout == QLatin1String("kept")) {
            // Kept as a regular session: its icon and tool tip go.
            Session *kept = Access::addTab(window, d, QStringLiteral("Private-1"), true);
            barOf(window, d)->setCurrentIndex(1);
            QVERIFY(!barOf(window, d)->tabToolTip(1).isEmpty());
            // Just the flag on the session changes, so the next chrome update has to read it again
            // and remove what it had set on the tab.
            kept->isPrivate = false;
            window->panes()->updatePaneChrome();
            title = QStringLiteral("Quarkulator");
            QVERIFY(barOf(window, d)->tabIcon(1).isNull());
            QVERIFY(barOf(window, d)->tabToolTip(1).isEmpty());
        } else if (layout == QLatin1String("panes")) {
            Access::addPane(window, QStringLiteral("Right"));
            title = QStringLiteral("Quarkulator");
        }
        QCOMPARE(window->windowTitle(), title);
        // isVisibleTo() tells whether the row would show with its window, so the result does not
        // depend on the window being on screen.
        QCOMPARE(barOf(window, d)->isVisibleTo(window), rowShown);
    }

    void rebuildNeverSwitches()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        const QString a = window->panes()->currentSession()->name;
        Access::addTab(window, d, QStringLiteral("B"));
        Access::addTab(window, d, QStringLiteral("C"));
        SessionTabBar *bar = barOf(window, d);
        // A switch is started by currentChanged, so a rebuild that emitted it would switch
        // sessions by accident. Here a moves from index 0 to index 2 and stays current without a
        // single signal.
        QSignalSpy changed(bar, &QTabBar::currentChanged);
        window->panes()->listPaneTabs(d, {QStringLiteral("C"), QStringLiteral("B"), a});
        window->panes()->updatePaneChrome();
        Access::updateTabs(window);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(bar->tabText(0), QStringLiteral("C"));
        QCOMPARE(bar->currentIndex(), 2);
        QCOMPARE(window->panes()->currentSession()->name, a);
        // The shown name missing from the list: the first tab is current.
        window->panes()->listPaneTabs(d, {QStringLiteral("C"), QStringLiteral("B")});
        window->panes()->updatePaneChrome();
        Access::updateTabs(window);
        QCOMPARE(changed.count(), 0);
        // The bar points at C while the pane still shows a: the index is only a fallback and must
        // not load that session.
        QCOMPARE(bar->currentIndex(), 0);
        QCOMPARE(window->panes()->currentSession()->name, a);
    }

    void pressesOnTabs()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        Editor *e = window->panes()->currentEditor();
        Access::addTab(window, d, QStringLiteral("B"));
        SessionTabBar *bar = barOf(window, d);
        // Lets the layout run, so that tabRect() gives the places where the tabs really are.
        QApplication::processEvents();
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("B"));

        // The current tab again: the switch runs, the editor keeps its text.
        e->setText(QStringLiteral("unsaved"));
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("B"));
        QCOMPARE(e->text(), QStringLiteral("unsaved"));
        QCOMPARE(window->panes()->currentDisplay(), d);

        // A reorder rewrites the pane's list and the layout document.
        const QString a = bar->tabText(0);
        // Moving the tab in the bar is what a drag does in the end. The order a, B becomes B, a,
        // and the pane's list has to follow without a chrome update.
        bar->moveTab(0, 1);
        QCOMPARE(window->panes()->paneSessionNames(d), (QStringList{QStringLiteral("B"), a}));
        QVERIFY(Settings::instance()->sessionLayoutJson.contains(QStringLiteral("\"B\"")));
    }

    void frameRule_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("panes");
        QTest::addColumn<bool>("frame");
        // Style 1 shows the frame when there is more than one window or pane to tell apart; style
        // 0 shows it even for a lone pane in a lone window.
        QTest::newRow("Classic, lone pane, lone window") << 1 << 1 << 1 << false;
        QTest::newRow("Classic, two windows") << 1 << 2 << 1 << true;
        QTest::newRow("Classic, two panes") << 1 << 1 << 2 << true;
        QTest::newRow("Modern, lone pane, lone window") << 0 << 1 << 1 << true;
        QTest::newRow("Modern, two windows") << 0 << 2 << 1 << true;
    }

    void frameRule()
    {
        QFETCH(int, style);
        QFETCH(int, windows);
        QFETCH(int, panes);
        QFETCH(bool, frame);
        QCOMPARE(activePaneFrameShown(style, windows, panes), frame);
    }

    // ---- the tab row in a window -----------------------------------------------------------------

    // Every tab's shown text is a cut of its name that fits its text area,
    // and texts of different names differ.
    void tabTextsTellNamesApart_data() { rowCases(); }

    void tabTextsTellNamesApart()
    {
        SessionTabBar *bar = showRow();
        QVERIFY(bar);
        verifyTextsTellNamesApart(bar);
    }

    // The current tab shows its whole name or at least as wide a text as any
    // other tab, and so does another tab made current by a click.
    void currentTabShowsMost_data()
    {
        // The same four columns as in rowCases(), because showRow() fetches them. These names have
        // different lengths, so a current tab that gets no more room than the others would show in
        // the comparison of widths.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("current");
        const QStringList subjects{"Physics notes", "Chemistry notes", "Biology notes", "Geology notes",
                                   "Astronomy notes", "Mathematics notes"};
        const QStringList mixed{"Physics constants", "Untitled-3", "Mortgage 2024 draft", "Chemistry",
                                "Untitled-12", "Geology field notes", "Budget"};
        QTest::newRow("named sessions, the first current") << 1000 << true << subjects << 0;
        QTest::newRow("named sessions, a middle one current") << 1000 << true << subjects << 2;
        QTest::newRow("named sessions, the last current") << 1000 << true << subjects << 5;
        QTest::newRow("mixed names, a long one current") << 1000 << true << mixed << 5;
        QTest::newRow("mixed names, a short one current") << 1000 << true << mixed << 6;
    }

    void currentTabShowsMost()
    {
        QFETCH(QStringList, names);
        SessionTabBar *bar = showRow();
        QVERIFY(bar);
        verifyCurrentShowsMost(bar);
        // The helper's failure returned from the helper alone, so without this the test would go
        // on and click.
        if (QTest::currentTestFailed())
            return;
        // Takes the first tab that is not current and shows enough of itself to be clicked; a tab
        // scrolled out of view has no point to click.
        int other = -1;
        for (int i = 0; i < bar->count() && other < 0; ++i)
            if (i != bar->currentIndex() && pointInView(bar, i))
                other = i;
        QVERIFY(other >= 0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, *pointInView(bar, other));
        settleRow();
        QCOMPARE(bar->currentIndex(), other);
        QCOMPARE(window->panes()->currentSession()->name, names.at(other));
        verifyCurrentShowsMost(bar);
    }

    // The pointer resting on each tab in view in turn, which shows its close
    // button there, moves no tab and changes no tab's text.
    void hoveringChangesNoTab_data() { rowCases(); }

    void hoveringChangesNoTab()
    {
        SessionTabBar *bar = showRow();
        QVERIFY(bar);
        const RowLook look = lookOf(bar);
        int hovered = 0;
        for (int i = 0; i < bar->count(); ++i) {
            const std::optional<QPoint> at = pointInView(bar, i);
            if (!at)
                continue;
            QTest::mouseMove(bar, *at);
            settleRow();
            // Confirms that the pointer reached this tab, so that an unchanged row is not merely
            // the result of a hover that never happened.
            QCOMPARE(bar->hoveredIndex, i);
            QVERIFY(bar->tabButton(i, QTabBar::RightSide)->isVisibleTo(bar));
            // The look contains the places of the tabs, so a row that scrolls under the pointer
            // fails as well as one that cuts a text anew.
            QVERIFY2(lookOf(bar) == look,
                     qPrintable(QStringLiteral("hovering %1: %2").arg(i).arg(describe(lookOf(bar)))));
            ++hovered;
        }
        // Tabs out of view are skipped, so this keeps the test from passing when almost none was
        // tried.
        QVERIFY(hovered >= 2);
    }

    // A row restored at a start tells its names apart and lays out its tabs
    // as the row the user left: the same places and the same shown texts,
    // with no name cut while the row has room for it.
    void restoredRowLaysOutAsLeft_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("current");
        QTest::newRow("two tabs, 1400 wide") << 1400 << false << QStringList{"Physics constants", "Untitled-2"} << 1;
        QTest::newRow("split right, ten tabs") << 1600 << true << untitled(3, 12) << 9;
    }

    void restoredRowLaysOutAsLeft()
    {
        QFETCH(int, width);
        QFETCH(bool, split);
        QFETCH(QStringList, names);
        QFETCH(int, current);
        Settings *s = Settings::instance();
        // Runs on every way out, including the early returns of failed checks, so that the saved
        // geometry does not shape the windows of later tests.
        const auto restoreSettings = qScopeGuard([s, saved = s->windowPositionSave] {
            s->windowPositionSave = saved;
            s->windowGeometry.clear();
        });
        s->windowPositionSave = true;
        // At a device pixel ratio of 2 the screen is half as wide.
        window->resize(qMin(width, window->screen()->availableGeometry().width()), 700);
        window->move(0, 0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (split)
            window->panes()->splitActivePane(Qt::Horizontal, true);
        ResultDisplay *d = window->panes()->currentDisplay();
        listTabs(window, d, names, current);
        settleRow();
        // Copied before the window closes, because the bar goes away with it.
        const RowLook left = lookOf(barOf(window, d));
        const int barWidth = barOf(window, d)->width();
        const QRect windowRect = window->geometry();
        // Applies to the case without a split, where two tabs in a wide window have room for their
        // whole names.
        for (int i = 0; i < names.size() && !split; ++i)
            QCOMPARE(left.texts.at(i), names.at(i));

        s->windowGeometry = window->saveGeometry();
        window->layouts()->persistState();
        // Layout and geometry are copied before closing and written back afterwards, so the new
        // window starts from the state recorded here, whatever closing does to these settings.
        const QString stored = s->sessionLayoutJson;
        const QByteArray geometry = s->windowGeometry;
        closeWindow(window);
        s->sessionLayoutJson = stored;
        s->windowGeometry = geometry;
        window = startRestoredWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        settleRow();
        // Gives work that is started by short timers a chance to run before the row is measured.
        QTest::qWait(50);
        settleRow();
        // The window size and later the bar width are compared before the tabs, so a window
        // restored at another size is reported as that and not as a wrong tab layout.
        QCOMPARE(window->size(), windowRect.size());
        ResultDisplay *again = window->panes()->currentDisplay();
        QCOMPARE(window->panes()->paneSessionNames(again), names);
        SessionTabBar *bar = barOf(window, again);
        verifyTextsTellNamesApart(bar);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(bar->width(), barWidth);
        QVERIFY2(lookOf(bar) == left,
                 qPrintable(describe(lookOf(bar)) + QStringLiteral("\nleft: ") + describe(left)));
    }

    // Only the last activated pane of all windows has a cursor and the
    // accent under its current tab.
    void markerFollowsActivePane()
    {
        ResultDisplay *first = window->panes()->currentDisplay();
        ResultDisplay *second = Access::addPane(window, QStringLiteral("Right"));
        window->panes()->setActivePane(second, paneEditor(second), true);
        // A cursor width of 0 hides the cursor, and an invalid accent color means no marker under
        // the tab. Exactly one of the two panes may carry both signs.
        QCOMPARE(paneEditor(second)->cursorWidth(), 2);
        QCOMPARE(paneEditor(first)->cursorWidth(), 0);
        QVERIFY(barOf(window, second)->accentColor.isValid());
        QVERIFY(!barOf(window, first)->accentColor.isValid());

        // A second window shows that the marker is shared by all windows: activating its pane
        // takes the cursor from the pane that was active in the first one.
        MainWindow *other = startWindow();
        other->panes()->setActivePane(other->panes()->currentDisplay(), other->panes()->currentEditor(), true);
        QCOMPARE(other->panes()->currentEditor()->cursorWidth(), 2);
        QCOMPARE(paneEditor(second)->cursorWidth(), 0);
        QVERIFY(barOf(other, other->panes()->currentDisplay())->accentColor.isValid());
        // The accent of the first window may remain while the platform still reports that window
        // as the active one, so this case is accepted.
        QVERIFY(!barOf(window, second)->accentColor.isValid() || QApplication::activeWindow() == window);
        // cleanup() closes just the window held in the member, so this one is closed here.
        closeWindow(other);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// moc code is included at the end, where the class is known.
QUARK_TEST_MAIN(TestPanes)
#include "tst_panes.moc"
