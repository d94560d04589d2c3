// Moving session tabs and the session commands of a tab (offscreen, own data
// folders). Drops are driven through the window's drop handlers, since a
// synthetic drop carries no source bar: back on the own bar, on the centre
// of another pane, on a top edge (c / 2 to the upper pane), on a right edge
// inside a vertical splitter, into another window (copy there, the source
// object gone), onto the desktop (a new window at the pointer, kept on the
// screen), beside a pane's tab bar (the tab joins that bar), and nothing
// while the target corrects its size. The faults kept away: a background
// pane that loses its session to another window evaluates in its own
// session; the only tab leaving a window leaves one object per file; a move
// or clone onto a name another window holds is refused; a clone opens next
// to its original. Rename, clone and privacy with their dialogs and
// refusals, a failed write of either file changing nothing; the privacy
// entry in every window, the tab context menu, and the requests of the
// displays and tab bars reaching their commands.
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "keys/actionregistry.h"
#include "mainwindow/globaldefinitions.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "sessionfiles.h"
#include "sessiontabtestsupport.h"
#include "settings.h"
#include "tabs/panetree.h"
#include "tabs/sessionpane.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessionsaving.h"
#include "mainwindow/sessionmoves.h"
#include "mainwindow/sessiontabcommands.h"
#include "tabs/sessiontabbar.h"
#include "tabs/tabdrag.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragMoveEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>

class MainWindowTestAccess
{
public:
    static QSplitter *root(MainWindow *w) { return w->panes()->tree().splitter(); }
    // Lists a loaded session, with the given calculations, as a tab of the pane.
    static Session *addTab(MainWindow *w, ResultDisplay *d, const QString &name, const QStringList &history = {},
                           bool isPrivate = false)
    {
        auto *s = new Session;
        s->setName(name);
        s->isPrivate = isPrivate;
        int value = 1;
        for (const QString &e : history)
            s->addHistoryEntry(entryOf(e, value++));
        w->panes()->adoptSession(s);
        w->panes()->listPaneTabs(d, w->panes()->paneSessionNames(d) << name);
        w->panes()->updatePaneChrome();
        return s;
    }
    // A loaded session that no pane lists, as a closed regular tab leaves it.
    static Session *addLoaded(MainWindow *w, const QString &name)
    {
        auto *s = new Session;
        s->setName(name);
        w->panes()->adoptSession(s);
        return s;
    }
    static void setSizeRestorePending(MainWindow *w, bool pending) { w->docks()->resizeGuard().setRestorePending(pending); }
    static QString shown(MainWindow *w, ResultDisplay *d) { return w->panes()->tree().shownSession(d); }
    static void syncPrivacyAction(MainWindow *w) { w->tabCommands()->syncPrivacyAction(); }
};

using Access = MainWindowTestAccess;

namespace {

// A point in the zone of the display's pane, in pane coordinates, once the
// splitters have laid out their panes.
QPoint pointIn(ResultDisplay *d, DropZone zone)
{
    QCoreApplication::processEvents();
    auto *pane = qobject_cast<SessionPane *>(paneWidget(d));
    const QRect r = pane->dropArea();
    switch (zone) {
    case DropZone::Top:
        return QPoint(r.center().x(), r.top() + 1);
    case DropZone::Bottom:
        return QPoint(r.center().x(), r.bottom() - 1);
    case DropZone::Left:
        return QPoint(r.left() + 1, r.center().y());
    case DropZone::Right:
        return QPoint(r.right() - 1, r.center().y());
    case DropZone::Centre:
        break;
    }
    return r.center();
}

QStringList expressionsOf(Session *s)
{
    QStringList out;
    for (int i = 0; s && i < s->historySize(); ++i)
        out.append(s->historyEntry(i).expression());
    return out;
}

// How many open windows hold a session of the name (ignoring case).
int holders(const QString &name)
{
    int n = 0;
    for (MainWindow *w : WindowRegistry::liveWindows())
        for (const QString &key : w->panes()->sessionTable().keys())
            n += key.compare(name, Qt::CaseInsensitive) == 0;
    return n;
}

// The texts of a menu's entries ("-" for a separator, ">" before a sub-menu).
QStringList entriesOf(const QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        out.append(a->isSeparator() ? QStringLiteral("-") : (a->menu() ? u'>' + a->text() : a->text()));
    return out;
}

} // namespace

class TestTabMoves : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    MainWindow *window = nullptr;
    FurtherWindows extra;

    MainWindow *otherWindow()
    {
        MainWindow *w = extra.open(window);
        w->resize(800, 600);
        return w;
    }
    SessionTabBar *barOf(MainWindow *w, ResultDisplay *d) const { return w->panes()->tree().tabBar(d); }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        resetWindowTestState();
        Settings::instance()->openPrivateTabOnStartup = false;
        window = startRestoredWindow();
        window->resize(800, 600);
        window->show();
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
    }

    void cleanup()
    {
        setAtomicWriteFailure(AtomicWriteFailure::None);
        // Windows the moves opened are closed with the others.
        for (MainWindow *w : WindowRegistry::liveWindows())
            if (w != window)
                extra.adopt(w);
        extra.closeAll();
        if (window)
            closeWindow(window);
        GlobalDefinitions::sharedNames() = GlobalDefinitionNames();
        settle();
    }

    // ---- within a window -------------------------------------------------------------------------

    // Dropped back on its own bar, the tab takes the place under the
    // pointer, its old place counted out; the pane keeps what it showed.
    void backOnOwnBar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("first to the end") << "Untitled-1" << 3 << QStringList{"Beta", "Gamma", "Untitled-1"};
        QTest::newRow("first onto Gamma") << "Untitled-1" << 2 << QStringList{"Beta", "Untitled-1", "Gamma"};
        QTest::newRow("last to the front") << "Gamma" << 0 << QStringList{"Gamma", "Untitled-1", "Beta"};
        QTest::newRow("in place") << "Beta" << 1 << QStringList{"Untitled-1", "Beta", "Gamma"};
    }

    void backOnOwnBar()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QStringList, order);
        ResultDisplay *d = window->panes()->currentDisplay();
        Access::addTab(window, d, QStringLiteral("Beta"));
        Access::addTab(window, d, QStringLiteral("Gamma"));
        SessionTabBar *bar = barOf(window, d);
        QVERIFY(window->moves()->moveSessionTab(bar, bar, name, index));
        QCOMPARE(window->panes()->paneSessionNames(d), order);
        QCOMPARE(Access::shown(window, d), QStringLiteral("Untitled-1"));
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(bar->tabText(i), order.at(i));
    }

    // On the centre of another pane the tab joins it and shows there; the
    // source shows its first remaining tab, or goes when it was its last.
    void centreOfAnotherPane_data()
    {
        QTest::addColumn<bool>("lastTab");
        QTest::newRow("source keeps a tab") << false;
        QTest::newRow("last tab of the source") << true;
    }

    void centreOfAnotherPane()
    {
        QFETCH(bool, lastTab);
        ResultDisplay *first = window->panes()->currentDisplay();
        Session *beta = Access::addTab(window, first, QStringLiteral("Beta"), {QStringLiteral("1+1")});
        window->panes()->splitActivePane(Qt::Horizontal, true);
        ResultDisplay *second = window->panes()->currentDisplay();
        window->panes()->showSessionByName(first, QStringLiteral("Beta"));
        const QString moving = lastTab ? QStringLiteral("Untitled-2") : QStringLiteral("Beta");
        ResultDisplay *source = lastTab ? second : first;
        ResultDisplay *target = lastTab ? first : second;
        window->moves()->moveSessionTabToNewSplit(barOf(window, source), target, moving, pointIn(target, DropZone::Centre));
        settle();
        QVERIFY(window->panes()->paneSessionNames(target).contains(moving));
        QCOMPARE(Access::shown(window, target), moving);
        QCOMPARE(window->panes()->currentSession()->name, moving);
        if (lastTab) {
            QCOMPARE(window->panes()->displays(), QList<ResultDisplay *>{first});
        } else {
            QCOMPARE(window->panes()->paneSessionNames(first), QStringList{"Untitled-1"});
            QCOMPARE(Access::shown(window, first), QStringLiteral("Untitled-1"));
            QCOMPARE(first->currentSession()->name, QStringLiteral("Untitled-1"));
            // The same object, history and all.
            QCOMPARE(window->panes()->sessionTable().value(QStringLiteral("Beta")), beta);
            QCOMPARE(expressionsOf(second->currentSession()), QStringList{"1+1"});
        }
        // A drop on the centre of the pane the tab came from changes nothing.
        const QStringList before = window->panes()->paneSessionNames(target);
        window->moves()->moveSessionTabToNewSplit(barOf(window, target), target, moving, pointIn(target, DropZone::Centre));
        QCOMPARE(window->panes()->paneSessionNames(target), before);
    }

    // The top edge of the lower of two stacked panes: a new pane above it
    // takes the first half of its height (c / 2, the odd pixel below).
    // (The splitter then fits the pair to the room its new handle leaves.)
    void topEdgeSharesHeight()
    {
        window->resize(800, 900);
        window->panes()->splitActivePane(Qt::Vertical, true);
        ResultDisplay *upper = window->panes()->displays().at(0);
        ResultDisplay *lower = window->panes()->displays().at(1);
        Access::addTab(window, upper, QStringLiteral("Beta"));
        settle();
        auto *root = qobject_cast<QSplitter *>(paneWidget(lower)->parentWidget());
        QVERIFY(root);
        QCOMPARE(root->orientation(), Qt::Vertical);
        QList<int> sizes = root->sizes();
        sizes[0] -= 1 - sizes[1] % 2;
        sizes[1] += 1 - sizes[1] % 2;
        root->setSizes(sizes);
        settle();
        sizes = root->sizes();
        const int c = sizes.at(1);
        QCOMPARE(c % 2, 1);
        window->moves()->moveSessionTabToNewSplit(barOf(window, upper), lower, QStringLiteral("Beta"),
                                         pointIn(lower, DropZone::Top));
        settle();
        QCOMPARE(paneTreeText(Access::root(window)), QStringLiteral("H[V[Untitled-1,Beta,Untitled-2]]"));
        // The new handle takes one pixel of the pair; the upper pane gets
        // the smaller half.
        const QList<int> after = root->sizes();
        QCOMPARE(after.size(), 3);
        QCOMPARE(after.at(0), sizes.at(0));
        QCOMPARE(after.at(1) + after.at(2), c - root->handleWidth());
        QVERIFY(after.at(1) <= c / 2 && after.at(1) >= c / 2 - 1);
        QVERIFY(after.at(1) < after.at(2));
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Beta"));
    }

    // The right edge of a pane inside a vertical splitter nests a new
    // horizontal splitter in its place; the only tab of a pane dropped on
    // an edge of that pane replaces the pane at the same place.
    void edgeSplits_data()
    {
        QTest::addColumn<QString>("moving");
        QTest::addColumn<int>("targetPane");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("tree");
        QTest::newRow("right edge in a vertical splitter")
            << "Beta" << 1 << int(DropZone::Right) << "H[V[Untitled-1,H[Untitled-2,Beta]]]";
        QTest::newRow("left edge") << "Beta" << 1 << int(DropZone::Left) << "H[V[Untitled-1,H[Beta,Untitled-2]]]";
        QTest::newRow("bottom edge of the own pane") << "Beta" << 0 << int(DropZone::Bottom)
                                                     << "H[V[Untitled-1,Beta,Untitled-2]]";
        QTest::newRow("only tab on its own pane's edge")
            << "Untitled-2" << 1 << int(DropZone::Right) << "V[Untitled-1,Untitled-2]";
    }

    void edgeSplits()
    {
        QFETCH(QString, moving);
        QFETCH(int, targetPane);
        QFETCH(int, zone);
        QFETCH(QString, tree);
        window->panes()->splitActivePane(Qt::Vertical, true);
        ResultDisplay *upper = window->panes()->displays().at(0);
        Access::addTab(window, upper, QStringLiteral("Beta"));
        ResultDisplay *target = window->panes()->displays().at(targetPane);
        ResultDisplay *source = moving == QLatin1String("Beta") ? upper : window->panes()->displays().at(1);
        Session *object = window->panes()->sessionTable().value(moving);
        settle();
        window->moves()->moveSessionTabToNewSplit(barOf(window, source), target, moving, pointIn(target, DropZone(zone)));
        settle();
        QCOMPARE(paneTreeText(Access::root(window)), tree);
        QCOMPARE(window->panes()->sessionTable().value(moving), object);
        QCOMPARE(window->panes()->currentSession()->name, moving);
        QCOMPARE(window->panes()->currentDisplay()->currentSession(), object);
    }

    // ---- between windows -----------------------------------------------------------------------

    // A tab dropped on a bar or a pane of another window: that window holds
    // a copy with the calculations and the draft, the source window neither
    // lists nor holds the session any more.
    void intoAnotherWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("targetTree");
        QTest::newRow("on the bar, at the front") << "bar" << "H[Beta]";
        QTest::newRow("on the centre") << "centre" << "H[Beta]";
        QTest::newRow("on the right edge") << "right" << "H[Untitled-2,Beta]";
    }

    void intoAnotherWindow()
    {
        QFETCH(QString, how);
        QFETCH(QString, targetTree);
        ResultDisplay *source = window->panes()->currentDisplay();
        Session *beta = Access::addTab(window, source, QStringLiteral("Beta"), {QStringLiteral("6*7")});
        window->panes()->showSessionByName(source, QStringLiteral("Beta"));
        window->panes()->currentEditor()->setText(QStringLiteral("2+"));
        MainWindow *other = otherWindow();
        QCOMPARE(other->panes()->currentSession()->name, QStringLiteral("Untitled-2"));
        ResultDisplay *target = other->panes()->currentDisplay();
        if (how == QLatin1String("bar"))
            QVERIFY(other->moves()->moveSessionTab(barOf(window, source), barOf(other, target), QStringLiteral("Beta"), 0));
        else
            other->moves()->moveSessionTabToNewSplit(barOf(window, source), target, QStringLiteral("Beta"),
                                            pointIn(target, how == QLatin1String("centre") ? DropZone::Centre
                                                                                           : DropZone::Right));
        settle();
        Session *copy = other->panes()->sessionTable().value(QStringLiteral("Beta"));
        QVERIFY(copy && copy != beta);
        QCOMPARE(expressionsOf(copy), QStringList{"6*7"});
        QCOMPARE(copy->editorText, QStringLiteral("2+"));
        QCOMPARE(other->panes()->currentSession(), copy);
        QCOMPARE(other->panes()->currentEditor()->text(), QStringLiteral("2+"));
        QCOMPARE(paneTreeText(Access::root(other)), targetTree);
        if (how == QLatin1String("bar"))
            QCOMPARE(other->panes()->paneSessionNames(target), (QStringList{"Beta", "Untitled-2"}));
        QVERIFY(!window->panes()->sessionTable().contains(QStringLiteral("Beta")));
        QVERIFY(!window->panes()->tree().isSessionShown(QStringLiteral("Beta")));
        QCOMPARE(window->panes()->paneSessionNames(source), QStringList{"Untitled-1"});
        QCOMPARE(holders(QStringLiteral("Beta")), 1);
    }

    // A move onto a name the target window holds (ignoring case) is
    // refused: both sessions stay as they were.
    void moveOntoTakenNameRefused()
    {
        ResultDisplay *source = window->panes()->currentDisplay();
        Session *beta = Access::addTab(window, source, QStringLiteral("Beta"), {QStringLiteral("1+1")});
        MainWindow *other = otherWindow();
        Session *own = Access::addTab(other, other->panes()->currentDisplay(), QStringLiteral("beta"), {QStringLiteral("2+2")});
        const QStringList before = other->panes()->paneSessionNames(other->panes()->currentDisplay());
        QVERIFY(!other->moves()->moveSessionTab(barOf(window, source), barOf(other, other->panes()->currentDisplay()),
                                       QStringLiteral("Beta"), 0));
        other->moves()->moveSessionTabToNewSplit(barOf(window, source), other->panes()->currentDisplay(), QStringLiteral("Beta"),
                                        pointIn(other->panes()->currentDisplay(), DropZone::Right));
        settle();
        QCOMPARE(window->panes()->sessionTable().value(QStringLiteral("Beta")), beta);
        QCOMPARE(other->panes()->sessionTable().value(QStringLiteral("beta")), own);
        QCOMPARE(expressionsOf(own), QStringList{"2+2"});
        QCOMPARE(other->panes()->paneSessionNames(other->panes()->currentDisplay()), before);
        QCOMPARE(other->panes()->displays().size(), 1);
        QVERIFY(window->panes()->paneSessionNames(source).contains(QStringLiteral("Beta")));
    }

    // A background pane whose shown session moves to another window shows
    // its next tab with its editor on that session too: typing and
    // evaluating there reach the pane's own session (the moved object is
    // deleted; the sanitizer would catch any use of it).
    void backgroundPaneEvaluatesAfterMove()
    {
        window->panes()->splitActivePane(Qt::Horizontal, true);
        ResultDisplay *first = window->panes()->displays().at(0);
        ResultDisplay *second = window->panes()->displays().at(1);
        Access::addTab(window, second, QStringLiteral("Beta"), {QStringLiteral("1+1")});
        Access::addTab(window, second, QStringLiteral("Gamma"));
        window->panes()->showSessionByName(second, QStringLiteral("Beta"));
        window->panes()->setActivePane(first, paneEditor(first), true);
        QCOMPARE(Access::shown(window, second), QStringLiteral("Beta"));
        QCOMPARE(window->panes()->currentDisplay(), first);

        MainWindow *other = otherWindow();
        QVERIFY(other->moves()->moveSessionTab(barOf(window, second), barOf(other, other->panes()->currentDisplay()),
                                      QStringLiteral("Beta"), 1));
        settle();
        QVERIFY(!window->panes()->sessionTable().contains(QStringLiteral("Beta")));
        QCOMPARE(Access::shown(window, second), QStringLiteral("Untitled-2"));
        QCOMPARE(second->currentSession()->name, QStringLiteral("Untitled-2"));

        Editor *e = paneEditor(second);
        e->setText(QStringLiteral("3+4"));
        e->refreshAutoCalc();
        settle();
        window->panes()->setActivePane(second, e, true);
        enter(window, QStringLiteral("3+4"));
        settle();
        QCOMPARE(expressionsOf(window->panes()->sessionTable().value(QStringLiteral("Untitled-2"))), QStringList{"3+4"});
        QCOMPARE(expressionsOf(other->panes()->sessionTable().value(QStringLiteral("Beta"))), QStringList{"1+1"});
    }

    // The only tab of a window's only pane leaving it (dropped in another
    // window, or on the desktop): the window keeps its pane with a fresh
    // untitled session, and one object stands for the file.
    void onlyTabLeavesOneObject_data()
    {
        QTest::addColumn<bool>("tearOff");
        QTest::newRow("into another window") << false;
        QTest::newRow("onto the desktop") << true;
    }

    void onlyTabLeavesOneObject()
    {
        QFETCH(bool, tearOff);
        ResultDisplay *source = window->panes()->currentDisplay();
        enter(window, QStringLiteral("5+5"));
        settle();
        Session *original = window->panes()->currentSession();
        MainWindow *target = nullptr;
        if (tearOff) {
            target = window->moves()->tearOffSessionTab(barOf(window, source), QStringLiteral("Untitled-1"), QPoint(500, 400));
            extra.adopt(target);
        } else {
            target = otherWindow();
            QVERIFY(target->moves()->moveSessionTab(barOf(window, source), barOf(target, target->panes()->currentDisplay()),
                                           QStringLiteral("Untitled-1"), 0));
        }
        settle();
        QVERIFY(target);
        QCOMPARE(holders(QStringLiteral("Untitled-1")), 1);
        QVERIFY(target->panes()->sessionTable().value(QStringLiteral("Untitled-1")) != original);
        QCOMPARE(expressionsOf(target->panes()->sessionTable().value(QStringLiteral("Untitled-1"))), QStringList{"5+5"});
        QVERIFY(!window->panes()->sessionTable().contains(QStringLiteral("Untitled-1")));
        QCOMPARE(window->panes()->displays().size(), 1);
        const QString fresh = window->panes()->currentSession()->name;
        QVERIFY(untitledSessionNumber(fresh) > 0 && fresh != QLatin1String("Untitled-1"));
        QCOMPARE(window->panes()->paneSessionNames(source), QStringList{fresh});
        QCOMPARE(source->currentSession(), window->panes()->currentSession());
        // The source window still calculates in its own session.
        enter(window, QStringLiteral("2+3"));
        QCOMPARE(expressionsOf(window->panes()->currentSession()), QStringList{"2+3"});
    }

    // A tab dropped where no window takes it: a new window, its top-left a
    // quarter of its width left of the pointer and 18 px above it, kept on
    // the screen under the pointer, holds that session alone. A saved window
    // place (which the new window restores) does not take it back over the
    // old window.
    void tearOffPlacesWindow_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("savedPlace");
        QTest::newRow("room around the pointer") << "inside" << false;
        QTest::newRow("room around the pointer, a saved place") << "inside" << true;
        QTest::newRow("at the bottom right corner") << "corner" << false;
        QTest::newRow("left of and above the screen") << "outside" << true;
    }

    void tearOffPlacesWindow()
    {
        QFETCH(QString, where);
        QFETCH(bool, savedPlace);
        Settings *s = Settings::instance();
        const bool savePositions = s->windowPositionSave;
        const QByteArray geometry = s->windowGeometry;
        auto restore = qScopeGuard([&] {
            s->windowPositionSave = savePositions;
            s->windowGeometry = geometry;
        });
        if (savedPlace) {
            window->move(10, 10);
            s->windowPositionSave = true;
            s->windowGeometry = window->saveGeometry();
        }
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        ResultDisplay *source = window->panes()->currentDisplay();
        Access::addTab(window, source, QStringLiteral("Beta"), {QStringLiteral("9-3")});
        QPoint pointer = area.topLeft() + QPoint(300, 40);
        if (where == QLatin1String("corner"))
            pointer = area.bottomRight();
        else if (where == QLatin1String("outside"))
            pointer = area.topLeft() - QPoint(50, 50);
        MainWindow *torn = window->moves()->tearOffSessionTab(barOf(window, source), QStringLiteral("Beta"), pointer);
        extra.adopt(torn);
        settle();
        QTest::qWait(20);
        QVERIFY(torn);
        QVERIFY(torn->isVisible());
        // In each direction: a quarter of the width left of the pointer and
        // 18 px above it where the screen has room, else moved in; a window
        // larger than the screen keeps the screen's left or top edge.
        const QRect frame = torn->frameGeometry();
        const int wantedX = pointer.x() - frame.width() / 4;
        const int wantedY = pointer.y() - 18;
        if (frame.width() > area.width())
            QCOMPARE(frame.left(), area.left());
        else if (wantedX >= area.left() && wantedX + frame.width() <= area.left() + area.width())
            QCOMPARE(frame.left(), wantedX);
        else
            QVERIFY(frame.left() >= area.left() && frame.right() <= area.right());
        if (frame.height() > area.height())
            QCOMPARE(frame.top(), area.top());
        else if (wantedY >= area.top() && wantedY + frame.height() <= area.top() + area.height())
            QCOMPARE(frame.top(), wantedY);
        else
            QVERIFY(frame.top() >= area.top() && frame.bottom() <= area.bottom());
        if (where == QLatin1String("corner") && frame.width() <= area.width() && frame.height() <= area.height())
            QCOMPARE(frame.bottomRight(), area.bottomRight());
        if (where == QLatin1String("outside"))
            QCOMPARE(frame.topLeft(), area.topLeft());
        // Not back over the old window at the saved place.
        if (savedPlace)
            QVERIFY(frame.topLeft() != QPoint(10, 10) || pointer == QPoint(10 + frame.width() / 4, 28));
        QCOMPARE(torn->panes()->sessionTable().keys(), QStringList{"Beta"});
        QCOMPARE(torn->panes()->currentSession()->name, QStringLiteral("Beta"));
        QCOMPARE(expressionsOf(torn->panes()->currentSession()), QStringList{"9-3"});
        QCOMPARE(torn->panes()->paneSessionNames(torn->panes()->currentDisplay()), QStringList{"Beta"});
        QCOMPARE(window->panes()->paneSessionNames(source), QStringList{"Untitled-1"});
        QVERIFY(!window->panes()->sessionTable().contains(QStringLiteral("Beta")));
        // A name the bar's pane does not list opens nothing.
        QCOMPARE(window->moves()->tearOffSessionTab(barOf(window, source), QStringLiteral("Gamma"), pointer), nullptr);
    }

    // A tab dragged onto the empty part of another pane's tab row is marked
    // at the end of that pane's bar and joins it there when dropped; the
    // content's edges still split.
    void dropBesideTabBar()
    {
        ResultDisplay *first = window->panes()->currentDisplay();
        Access::addTab(window, first, QStringLiteral("Beta"));
        Access::addTab(window, first, QStringLiteral("Gamma"));
        window->panes()->splitActivePane(Qt::Horizontal, true);
        ResultDisplay *second = window->panes()->currentDisplay();
        settle();
        auto *pane = qobject_cast<SessionPane *>(paneWidget(second));
        QVERIFY(pane);
        SessionTabBar *bar = barOf(window, second);
        // A point of the tab row right of the bar's last tab.
        const QPoint beside(pane->width() - 4, bar->mapTo(pane, bar->rect().center()).y());
        QVERIFY(beside.y() < pane->dropArea().top());
        QVERIFY(!bar->geometry().contains(bar->parentWidget()->mapFrom(pane, beside)));

        // Dragged over it: the end of the bar is marked, no zone; over the
        // content, a zone and no mark.
        QMimeData payload;
        payload.setData(sessionTabMimeType(), QByteArrayLiteral("{\"session\":\"Beta\"}"));
        QDragMoveEvent overRow(beside, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(pane->updateDropIndicator(&overRow, beside));
        QVERIFY(overRow.isAccepted());
        QCOMPARE(bar->dropIndicatorIndex, bar->count());
        QVERIFY(pane->dropIndicator->isHidden());
        const QPoint top = pointIn(second, DropZone::Top);
        QDragMoveEvent overContent(top, Qt::MoveAction, &payload, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(pane->updateDropIndicator(&overContent, top));
        QCOMPARE(bar->dropIndicatorIndex, -1);
        QVERIFY(!pane->dropIndicator->isHidden());

        pane->dropTab(barOf(window, first), QStringLiteral("Beta"), beside);
        settle();
        QCOMPARE(window->panes()->displays().size(), 2);
        QCOMPARE(window->panes()->paneSessionNames(second), (QStringList{"Untitled-2", "Beta"}));
        QCOMPARE(window->panes()->paneSessionNames(first), (QStringList{"Untitled-1", "Gamma"}));
        pane->dropTab(barOf(window, first), QStringLiteral("Gamma"), pointIn(second, DropZone::Top));
        settle();
        QCOMPARE(window->panes()->displays().size(), 3);
    }

    // While the target window corrects its restored size, drops on it do
    // nothing.
    void nothingWhileSizeIsCorrected()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        Access::addTab(window, d, QStringLiteral("Beta"));
        window->panes()->splitActivePane(Qt::Horizontal, true);
        ResultDisplay *second = window->panes()->currentDisplay();
        Access::setSizeRestorePending(window, true);
        QVERIFY(!window->moves()->moveSessionTab(barOf(window, d), barOf(window, second), QStringLiteral("Beta"), 0));
        window->moves()->moveSessionTabToNewSplit(barOf(window, d), second, QStringLiteral("Beta"),
                                         pointIn(second, DropZone::Right));
        Access::setSizeRestorePending(window, false);
        QCOMPARE(window->panes()->displays().size(), 2);
        QCOMPARE(window->panes()->paneSessionNames(d), (QStringList{"Untitled-1", "Beta"}));
        QCOMPARE(window->panes()->paneSessionNames(second), QStringList{"Untitled-2"});
    }

    // Open Session on a session that another window holds without a tab
    // (ignoring case) shows it there: no second object of it is made.
    void openHeldByAnotherWindow_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("same name") << "Gamma";
        QTest::newRow("differing in case") << "gamma";
    }

    void openHeldByAnotherWindow()
    {
        QFETCH(QString, held);
        MainWindow *other = otherWindow();
        Session *loaded = Access::addLoaded(other, held);
        Session file;
        file.setName(QStringLiteral("Gamma"));
        QJsonObject body;
        file.serialize(body);
        QVERIFY(writeJsonFileAtomically(body, sessionFilePath(QStringLiteral("Gamma")), 0));
        ModalDriver driver({[](QWidget *w) {
            auto *list = w->findChild<QListWidget *>();
            const QList<QListWidgetItem *> found =
                list ? list->findItems(QStringLiteral("Gamma"), Qt::MatchExactly) : QList<QListWidgetItem *>();
            if (found.isEmpty()) {
                w->close();
                return;
            }
            list->setCurrentItem(found.first());
            w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open)->click();
        }});
        window->tabCommands()->showOpenSessionDialog();
        QVERIFY(driver.done());
        QCOMPARE(holders(QStringLiteral("Gamma")), 1);
        QVERIFY(!window->panes()->sessionTable().contains(QStringLiteral("Gamma")));
        QCOMPARE(other->panes()->sessionTable().value(held), loaded);
        QCOMPARE(other->panes()->currentSession(), loaded);
        QVERIFY(other->panes()->paneSessionNames(other->panes()->currentDisplay()).contains(held));
    }

    // ---- rename --------------------------------------------------------------------------------

    void rename_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("isPrivate");
        QTest::addColumn<QString>("expected");
        QTest::newRow("regular") << "Renamed" << false << "Renamed";
        QTest::newRow("private") << "Renamed" << true << "Renamed";
        QTest::newRow("same name") << "Alpha" << false << "Alpha";
        QTest::newRow("cancelled") << "" << false << "Alpha";
        QTest::newRow("blank becomes main") << "   " << false << "main";
    }

    void rename()
    {
        QFETCH(QString, answer);
        QFETCH(bool, isPrivate);
        QFETCH(QString, expected);
        ResultDisplay *d = window->panes()->currentDisplay();
        Session *alpha = Access::addTab(window, d, QStringLiteral("Alpha"), {QStringLiteral("4*4")}, isPrivate);
        window->panes()->showSessionByName(d, QStringLiteral("Alpha"));
        if (!isPrivate)
            QVERIFY(writeJsonFileAtomically(QJsonObject{{QStringLiteral("$schema"), sessionMetaSchemaUri()},
                                                        {QStringLiteral("$id"), sessionSchemaId()},
                                                        {QStringLiteral("session"), QStringLiteral("Alpha")}},
                                            sessionFilePath(QStringLiteral("Alpha")), 0));
        const QByteArray oldBytes = fileBytes(sessionFilePath(QStringLiteral("Alpha")));
        MainWindow *other = otherWindow();
        QStringList seen;
        ModalDriver driver({answerName(answer, &seen)});
        window->tabCommands()->showRenameSessionDialog();
        QVERIFY(driver.done());
        QCOMPARE(seen, QStringList{"Rename Session|Alpha"});
        QCOMPARE(alpha->name, expected);
        QCOMPARE(window->panes()->sessionTable().value(expected), alpha);
        QCOMPARE(window->panes()->paneSessionNames(d), (QStringList{"Untitled-1", expected}));
        QCOMPARE(barOf(window, d)->tabText(1), expected);
        QVERIFY(!other->panes()->sessionTable().contains(expected));
        if (isPrivate) {
            QVERIFY(!QFile::exists(sessionFilePath(expected)));
        } else if (expected == QLatin1String("Alpha")) {
            QCOMPARE(fileBytes(sessionFilePath(QStringLiteral("Alpha"))), oldBytes);
        } else {
            QVERIFY(!QFile::exists(sessionFilePath(QStringLiteral("Alpha"))));
            QCOMPARE(storedExpressions(sessionFilePath(expected)), QStringList{"4*4"});
        }
    }

    // A name another window holds, differing only in case, is refused and
    // asked again; a write that fails leaves the old file and name.
    void renameRefusals_data()
    {
        QTest::addColumn<bool>("failWrite");
        QTest::addColumn<QString>("message");
        QTest::newRow("case-only clash") << false << "Rename Session|A session named gamma already exists.";
        QTest::newRow("failed write") << true << "Rename Session|Could not save session file %1.";
    }

    void renameRefusals()
    {
        QFETCH(bool, failWrite);
        QFETCH(QString, message);
        enter(window, QStringLiteral("8+2"));
        settle();
        window->sessionSaving()->flushDeferredSave();
        waitForPendingSaves();
        const QString oldPath = sessionFilePath(QStringLiteral("Untitled-1"));
        const QByteArray oldBytes = fileBytes(oldPath);
        QVERIFY(!oldBytes.isEmpty());
        MainWindow *other = otherWindow();
        Access::addTab(other, other->panes()->currentDisplay(), QStringLiteral("Gamma"));
        const QString answer = failWrite ? QStringLiteral("Delta") : QStringLiteral("gamma");
        QStringList seen;
        ModalDriver driver({answerName(answer, &seen), answerBox(&seen, QMessageBox::Ok), answerName(QString(), &seen)});
        if (failWrite)
            setAtomicWriteFailure(AtomicWriteFailure::FailedFlush);
        window->tabCommands()->showRenameSessionDialog();
        setAtomicWriteFailure(AtomicWriteFailure::None);
        QVERIFY(driver.done());
        const QString shownMessage =
            message.contains(QLatin1String("%1"))
                ? message.arg(QDir::toNativeSeparators(sessionFilePath(QStringLiteral("Delta"))))
                : message;
        // The question comes back with the old name proposed.
        QCOMPARE(seen, (QStringList{"Rename Session|Untitled-1", shownMessage, "Rename Session|Untitled-1"}));
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
        QCOMPARE(fileBytes(oldPath), oldBytes);
        QVERIFY(!QFile::exists(sessionFilePath(QStringLiteral("Delta"))));
        QVERIFY(!window->panes()->sessionTable().contains(answer));
    }

    // ---- clone ---------------------------------------------------------------------------------

    void cloneProposals_data()
    {
        QTest::addColumn<bool>("isPrivate");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("regular") << false << "Untitled-1 (copy)";
        QTest::newRow("private") << true << "Private-2";
    }

    // A regular clone has its file and the calculations; a private clone
    // stays private without a file.
    void cloneProposals()
    {
        QFETCH(bool, isPrivate);
        QFETCH(QString, proposal);
        if (isPrivate)
            window->tabCommands()->showNewPrivateSession();
        enter(window, QStringLiteral("7+1"));
        settle();
        Session *original = window->panes()->currentSession();
        QStringList seen;
        ModalDriver driver({answerName(proposal, &seen)});
        window->tabCommands()->showDuplicateSessionDialog();
        QVERIFY(driver.done());
        QCOMPARE(seen, QStringList{"Clone Session|" + proposal});
        Session *clone = window->panes()->currentSession();
        QVERIFY(clone != original);
        QCOMPARE(clone->name, proposal);
        QCOMPARE(clone->isPrivate, isPrivate);
        QCOMPARE(expressionsOf(clone), QStringList{"7+1"});
        QCOMPARE(window->panes()->sessionTable().value(proposal), clone);
        QCOMPARE(QFile::exists(sessionFilePath(proposal)), !isPrivate);
        if (!isPrivate)
            QCOMPARE(storedExpressions(sessionFilePath(proposal)), QStringList{"7+1"});
    }

    // A clone's tab opens right after its original's, regular or private.
    void cloneOpensBesideOriginal_data()
    {
        QTest::addColumn<bool>("isPrivate");
        QTest::newRow("regular") << false;
        QTest::newRow("private") << true;
    }

    void cloneOpensBesideOriginal()
    {
        QFETCH(bool, isPrivate);
        ResultDisplay *d = window->panes()->currentDisplay();
        Access::addTab(window, d, QStringLiteral("Beta"), {QStringLiteral("1+2")}, isPrivate);
        Access::addTab(window, d, QStringLiteral("Gamma"));
        window->panes()->showSessionByName(d, QStringLiteral("Beta"));
        ModalDriver driver({answerName(QStringLiteral("Copy"))});
        window->tabCommands()->showDuplicateSessionDialog();
        QVERIFY(driver.done());
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Copy"));
        QCOMPARE(window->panes()->paneSessionNames(d), (QStringList{"Untitled-1", "Beta", "Copy", "Gamma"}));
        SessionTabBar *bar = barOf(window, d);
        QCOMPARE(bar->tabText(2), QStringLiteral("Copy"));
        QCOMPARE(bar->currentIndex(), 2);
    }

    // A name another window holds is refused (asked again); a write that
    // fails registers no clone and leaves no file.
    void cloneRefusals_data()
    {
        QTest::addColumn<bool>("failWrite");
        QTest::newRow("name held by another window") << false;
        QTest::newRow("failed write") << true;
    }

    void cloneRefusals()
    {
        QFETCH(bool, failWrite);
        enter(window, QStringLiteral("3+2"));
        settle();
        MainWindow *other = otherWindow();
        Access::addTab(other, other->panes()->currentDisplay(), QStringLiteral("Gamma"));
        const QString answer = failWrite ? QStringLiteral("Delta") : QStringLiteral("GAMMA");
        const QString message =
            failWrite ? QStringLiteral("Clone Session|Could not write session file %1.")
                            .arg(QDir::toNativeSeparators(sessionFilePath(QStringLiteral("Delta"))))
                      : QStringLiteral("Clone Session|A session named GAMMA already exists.");
        const int before = int(window->panes()->sessionTable().size());
        QStringList seen;
        ModalDriver driver({answerName(answer, &seen), answerBox(&seen, QMessageBox::Ok), answerName(QString(), &seen)});
        if (failWrite)
            setAtomicWriteFailure(AtomicWriteFailure::BeforeCommit);
        window->tabCommands()->showDuplicateSessionDialog();
        setAtomicWriteFailure(AtomicWriteFailure::None);
        QVERIFY(driver.done());
        QCOMPARE(seen, (QStringList{"Clone Session|Untitled-1 (copy)", message, "Clone Session|Untitled-1 (copy)"}));
        QCOMPARE(window->panes()->sessionTable().size(), before);
        QVERIFY(!window->panes()->sessionTable().contains(answer));
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Untitled-1"));
        QVERIFY(!QFile::exists(sessionFilePath(QStringLiteral("Delta"))));
        QCOMPARE(holders(QStringLiteral("Gamma")), 1);
    }

    // ---- privacy -------------------------------------------------------------------------------

    // Make Private asks first: Cancel keeps everything; Make Private
    // deletes the file and names the session "Private-1".
    void makePrivate_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("cancelled") << false;
        QTest::newRow("confirmed") << true;
    }

    void makePrivate()
    {
        QFETCH(bool, confirm);
        enter(window, QStringLiteral("1+2"));
        settle();
        window->sessionSaving()->flushDeferredSave();
        waitForPendingSaves();
        const QString path = sessionFilePath(QStringLiteral("Untitled-1"));
        QVERIFY(QFile::exists(path));
        Session *s = window->panes()->currentSession();
        QStringList seen;
        QString yesText;
        ModalDriver driver({[&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            seen.append(box->windowTitle() + u'|' + box->text());
            yesText = box->button(QMessageBox::Yes)->text();
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
            box->button(confirm ? QMessageBox::Yes : QMessageBox::Cancel)->click();
        }});
        window->tabCommands()->convertSessionPrivacy();
        QVERIFY(driver.done());
        QCOMPARE(seen, QStringList{"Make Session Private|The saved session Untitled-1 will be deleted. Its contents "
                                   "will stay open in a private session and will be discarded when that session is "
                                   "closed or Quarkulator exits."});
        QCOMPARE(yesText, QStringLiteral("Make Private"));
        QCOMPARE(window->panes()->currentSession(), s);
        QCOMPARE(s->isPrivate, confirm);
        QCOMPARE(s->name, confirm ? QStringLiteral("Private-1") : QStringLiteral("Untitled-1"));
        QCOMPARE(QFile::exists(path), !confirm);
        QCOMPARE(expressionsOf(s), QStringList{"1+2"});
        QCOMPARE(window->action(QStringLiteral("sessionConvertPrivacy"))->text(),
                 confirm ? QStringLiteral("Keep") : QStringLiteral("Make Private..."));
    }

    // Keep writes a new "Untitled-N" file and renames the session to it; the
    // tab loses the private icon, and the privacy entry of every window
    // follows the command target's session.
    void keepPrivateSession()
    {
        MainWindow *other = otherWindow();
        window->tabCommands()->showNewPrivateSession();
        enter(window, QStringLiteral("2+21"));
        settle();
        Session *p = window->panes()->currentSession();
        QCOMPARE(p->name, QStringLiteral("Private-1"));
        ResultDisplay *d = window->panes()->currentDisplay();
        const int tab = int(window->panes()->paneSessionNames(d).indexOf(QStringLiteral("Private-1")));
        QVERIFY(!barOf(window, d)->tabIcon(tab).isNull());
        Access::syncPrivacyAction(window);
        for (MainWindow *w : {window, other})
            QCOMPARE(w->action(QStringLiteral("sessionConvertPrivacy"))->text(), QStringLiteral("Keep"));

        window->tabCommands()->convertSessionPrivacy();
        QVERIFY(!p->isPrivate);
        QCOMPARE(p->name, QStringLiteral("Untitled-3"));
        QCOMPARE(storedExpressions(sessionFilePath(QStringLiteral("Untitled-3"))), QStringList{"2+21"});
        QVERIFY(barOf(window, d)->tabIcon(tab).isNull());
        QCOMPARE(barOf(window, d)->tabText(tab), QStringLiteral("Untitled-3"));
        for (MainWindow *w : {window, other})
            QCOMPARE(w->action(QStringLiteral("sessionConvertPrivacy"))->text(), QStringLiteral("Make Private..."));
    }

    // Keep whose file cannot be written leaves the session private.
    void keepFailsWithMessage()
    {
        window->tabCommands()->showNewPrivateSession();
        Session *p = window->panes()->currentSession();
        QStringList seen;
        ModalDriver driver({answerBox(&seen, QMessageBox::Ok)});
        setAtomicWriteFailure(AtomicWriteFailure::BeforeWrite);
        window->tabCommands()->convertSessionPrivacy();
        setAtomicWriteFailure(AtomicWriteFailure::None);
        QVERIFY(driver.done());
        QCOMPARE(seen, QStringList{"Keep Session|Could not save the session. It remains private."});
        QVERIFY(p->isPrivate);
        QCOMPARE(p->name, QStringLiteral("Private-1"));
    }

    // ---- the tab context menu and the close and reopen states ------------------------------------

    // The entries in order; Reopen Closed Tab stays disabled until a regular
    // tab has been closed in the window, like the window's action.
    void contextMenuEntries()
    {
        ResultDisplay *d = window->panes()->currentDisplay();
        Access::addTab(window, d, QStringLiteral("Beta"));
        Access::addTab(window, d, QStringLiteral("Secret"), {}, true);
        auto openMenu = [this, d](const QString &name) {
            QStringList entries;
            bool reopen = true;
            ModalDriver driver({[&](QWidget *w) {
                auto *menu = qobject_cast<QMenu *>(w);
                if (menu) {
                    entries = entriesOf(menu);
                    for (QAction *a : menu->actions())
                        if (a->text() == QLatin1String("Reopen Closed Tab"))
                            reopen = a->isEnabled();
                }
                w->close();
            }});
            window->tabCommands()->showSessionTabContextMenu(d, paneEditor(d), name, barOf(window, d)->mapToGlobal(QPoint(5, 5)));
            return std::make_pair(entries, reopen);
        };
        auto [entries, reopen] = openMenu(QStringLiteral("Secret"));
        QCOMPARE(window->panes()->currentSession()->name, QStringLiteral("Secret"));
        const QString exportTitle = window->actionRegistry()->menu(QStringLiteral("exportMenu"))->title();
        QCOMPARE(entries, (QStringList{"Rename...", "Clone...", "Keep", "Close Tab", "-", "New Tab", "New Private Tab",
                                       "Open...", "Reopen Closed Tab", "-",
                                       window->action(QStringLiteral("sessionImport"))->text(), u'>' + exportTitle,
                                       "-", ">Split", "Close Pane", "-", "Clear History", "Delete"}));
        QVERIFY(!reopen);

        // A private tab closed is not remembered; a regular one is.
        window->tabCommands()->closeCurrentSession();
        Access::syncPrivacyAction(window);
        QVERIFY(!window->action(QStringLiteral("sessionReopen"))->isEnabled());
        std::tie(entries, reopen) = openMenu(QStringLiteral("Beta"));
        QCOMPARE(entries.at(2), QStringLiteral("Make Private..."));
        QVERIFY(!reopen);
        window->tabCommands()->closeCurrentSession();
        std::tie(entries, reopen) = openMenu(QStringLiteral("Untitled-1"));
        QVERIFY(reopen);
        QVERIFY(window->action(QStringLiteral("sessionReopen"))->isEnabled());
        QVERIFY(window->action(QStringLiteral("sessionClose"))->isEnabled());
    }

    // An entry of the menu acts on the pane the menu belongs to.
    void contextMenuActsOnItsPane()
    {
        ResultDisplay *first = window->panes()->currentDisplay();
        window->panes()->splitActivePane(Qt::Horizontal, true);
        QCOMPARE(window->panes()->currentDisplay() == first, false);
        ModalDriver driver({[](QWidget *w) {
            auto *menu = qobject_cast<QMenu *>(w);
            for (QAction *a : menu ? menu->actions() : QList<QAction *>())
                if (a->text() == QLatin1String("New Tab")) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            w->close();
        }});
        window->tabCommands()->showSessionTabContextMenu(first, paneEditor(first), QStringLiteral("Untitled-1"),
                                          barOf(window, first)->mapToGlobal(QPoint(5, 5)));
        settle();
        QCOMPARE(window->panes()->currentDisplay(), first);
        QCOMPARE(window->panes()->paneSessionNames(first).size(), 2);
    }

    // ---- the requests of displays and tab bars -----------------------------------------------------

    void requestsReachCommands_data()
    {
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("title");
        for (bool added : {false, true}) {
            const char *pane = added ? "added" : "first";
            QTest::addRow("%s pane: rename", pane) << added << "rename" << "Rename Session";
            QTest::addRow("%s pane: clone", pane) << added << "clone" << "Clone Session";
            QTest::addRow("%s pane: make private", pane) << added << "privacy" << "Make Session Private";
            QTest::addRow("%s pane: double click", pane) << added << "doubleClick" << "Rename Session";
            QTest::addRow("%s pane: tab menu", pane) << added << "tabMenu" << "popup";
        }
    }

    void requestsReachCommands()
    {
        QFETCH(bool, added);
        QFETCH(QString, request);
        QFETCH(QString, title);
        if (added)
            window->panes()->splitActivePane(Qt::Horizontal, true);
        ResultDisplay *d = window->panes()->currentDisplay();
        SessionTabBar *bar = barOf(window, d);
        QStringList seen;
        ModalDriver driver({[&seen](QWidget *open) {
            if (auto *dialog = qobject_cast<QDialog *>(open)) {
                seen.append(dialog->windowTitle());
                dialog->reject();
            } else {
                seen.append(QStringLiteral("popup"));
                open->close();
            }
        }});
        if (request == QLatin1String("rename"))
            emit d->renameSessionRequested();
        else if (request == QLatin1String("clone"))
            emit d->duplicateSessionRequested();
        else if (request == QLatin1String("privacy"))
            emit d->convertSessionPrivacyRequested();
        else if (request == QLatin1String("doubleClick"))
            emit bar->tabBarDoubleClicked(0);
        else
            bar->onContextMenuRequested(bar->tabText(0), bar->mapToGlobal(QPoint(5, 5)));
        settle();
        QCOMPARE(seen, QStringList{title});
    }

    // The drop callbacks of a bar and a pane reach the moves, and a drag
    // nobody took reaches the tear-off.
    void dropCallbacksReachMoves()
    {
        ResultDisplay *first = window->panes()->currentDisplay();
        Access::addTab(window, first, QStringLiteral("Beta"));
        Access::addTab(window, first, QStringLiteral("Gamma"));
        window->panes()->splitActivePane(Qt::Horizontal, true);
        ResultDisplay *second = window->panes()->currentDisplay();
        SessionTabBar *firstBar = barOf(window, first);
        barOf(window, second)->onTabDropped(firstBar, QStringLiteral("Beta"), 0);
        QCOMPARE(window->panes()->paneSessionNames(second), (QStringList{"Beta", "Untitled-2"}));
        auto *pane = qobject_cast<SessionPane *>(paneWidget(second));
        QVERIFY(pane);
        pane->onTabDropped(firstBar, QStringLiteral("Gamma"), pointIn(second, DropZone::Bottom));
        settle();
        QCOMPARE(paneTreeText(Access::root(window)), QStringLiteral("H[Untitled-1,V[Beta,Gamma]]"));
        const int windows = int(WindowRegistry::liveWindows().size());
        firstBar->onTabDroppedOutside(QStringLiteral("Untitled-1"), QPoint(300, 300));
        settle();
        QCOMPARE(WindowRegistry::liveWindows().size(), windows + 1);
        QCOMPARE(holders(QStringLiteral("Untitled-1")), 1);
        QVERIFY(!window->panes()->sessionTable().contains(QStringLiteral("Untitled-1")));
    }
};

QTEST_MAIN(TestTabMoves)
#include "tst_tabmoves.moc"
