// The eight docks in a calculator window (offscreen, own data folders):
// each creator builds its dock once and only shows it afterwards, with its
// open flag, focus rule, area and minimum width; new docks join the tab
// group of their area or take their saved place; a language change
// re-titles; a burst of visibility changes restyles once; the item view
// under the pointer is never an empty list; the layout is read from empty,
// foreign and saved states, the column orders are checked and kept, a first
// start opens the constants dock 320 pixels wide and four docks survive
// saveWindowState into a new window; and the sizing: the resize guard's
// memory, dock widths put back, a lone bottom dock at its minimum height.
// A definition deleted or edited in a list dock reaches the session file
// through the deferred save, with no further calculation. A first search in
// the constants dock looks in every domain, by name and by ASCII symbol. A
// dock opened after calculations shows the current result; an insert from a
// dock leaves the keyboard in the editor, typing on where the insert ended.
#include "display/resultdisplay.h"
#include "docks/bitfieldwidget.h"
#include "docks/bookdock.h"
#include "docks/constantswidget.h"
#include "editor/themedlineedit.h"
#include "docks/definitionlists.h"
#include "docks/functionswidget.h"
#include "docks/historywidget.h"
#include "dockwindowtestsupport.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "markingtranslator.h"
#include "session.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessiontabcommands.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include "dockwindowtestsupport.h"
#include "docklisttestsupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QDockWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

namespace {

// The list of entries of a dock's contents; null for a dock without one.
QAbstractItemView *listViewOf(const QDockWidget *dock)
{
    // Asks the contents widget for its view by type. DefinitionListWidget is the common base of
    // the variable, user function and user unit lists, so one cast serves all three.
    QWidget *contents = dock->widget();
    if (auto *functions = qobject_cast<FunctionsWidget *>(contents))
        return functions->treeWidget();
    if (auto *constants = qobject_cast<ConstantsWidget *>(contents))
        return constants->treeWidget();
    if (auto *definitions = qobject_cast<DefinitionListWidget *>(contents))
        return definitions->treeWidget();
    if (auto *history = qobject_cast<HistoryWidget *>(contents))
        return history->listWidget();
    // Reached for the formula book and the bit field, which have no list of entries, so callers
    // must check for null.
    return nullptr;
}

// The first index of the model, through every level, whose display text is
// text; for an empty text, the first index without children. Invalid when
// there is none.
QModelIndex entryIndex(const QAbstractItemModel *model, const QString &text,
                       const QModelIndex &parent = QModelIndex())
{
    // Goes depth first in row order: a row is tested before its children, and its children before
    // the next row. For an empty text a category row with children is passed over and its first
    // child without children is returned.
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        const bool leaf = model->rowCount(index) == 0;
        if (text.isEmpty() ? leaf : index.data().toString() == text)
            return index;
        const QModelIndex below = entryIndex(model, text, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// Makes the dock's contents ask for an insertion of text.
using Emitter = std::function<void(QDockWidget *, const QString &)>;

} // namespace

// Each test starts from reset settings, opens windows through newWindow() and lets cleanup() close
// them. Docks are reached through w->docks() with a DockRow, and their open flags live in the
// shared Settings, so what one window does to a flag is seen by the next window.
class TestDocks : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // Windows still to be closed, oldest first. A window made without newWindow() has to be
    // appended by hand, or cleanup() will not close it.
    QList<MainWindow *> windows;

    // Without show the window is built but gets no size and no activation, which is enough for
    // tests about flags, titles and column orders. Tests that depend on focus or geometry need it
    // shown.
    MainWindow *newWindow(bool show = true)
    {
        auto *w = new MainWindow(false);
        windows.append(w);
        if (show) {
            w->resize(1000, 700);
            w->show();
            w->activateWindow();
            // A missing activation gives just a warning, so tests that do not need the focus can
            // still run on such a platform.
            if (!QTest::qWaitForWindowActive(w))
                qWarning("window did not become active");
        }
        return w;
    }

    void closeAll()
    {
        // Each window leaves the list before it is closed, newest first. The list is empty
        // afterwards, so cleanup() may run again after a test that called closeAll() itself.
        while (!windows.isEmpty()) {
            MainWindow *w = windows.takeLast();
            closeWindow(w);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    // Runs before each data row too, so flags, search texts and column orders set by one row do
    // not reach the next.
    void init()
    {
        resetWindowTestState();
        clearDockSettings();
    }

    // Qt Test calls this after a failed test as well, so windows are closed even when a check
    // returned early.
    void cleanup() { closeAll(); }

    // ---- creation ---------------------------------------------------------------------------

    void creators_data()
    {
        // The row is stored as int and turned back into a DockRow in the test, so the enum needs
        // no metatype of its own.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("takesFocus");
        QTest::addColumn<int>("area");
        // the dock's own minimum width (its contents may ask for more); 0:
        // narrower than the 200 of the others; -1: the book's own rule
        QTest::addColumn<int>("minimumWidth");
        // A function that makes the dock emit its insert signal. It is empty for the bit field,
        // and the test then leaves out the insertion part.
        QTest::addColumn<Emitter>("insert");
        QTest::addColumn<QString>("inserted");

        const int right = Qt::RightDockWidgetArea;
        // The book is itself the dock that emits the signal, hence the cast of d. The other docks
        // emit from their contents widget.
        QTest::newRow("formula book")
            << int(DockRow::Book) << false << right << -1
            << Emitter([](QDockWidget *d, const QString &t) { emit static_cast<BookDock *>(d)->expressionSelected(t); })
            << QStringLiteral("7");
        QTest::newRow("constants")
            << int(DockRow::Constants) << true << right << 120
            << Emitter([](QDockWidget *d, const QString &t) {
                   emit qobject_cast<ConstantsWidget *>(d->widget())->constantSelected(t);
               })
            << QStringLiteral("7");
        // A function is inserted with its parentheses, so the emitted "7" arrives in the editor as
        // "7()".
        QTest::newRow("functions")
            << int(DockRow::Functions) << true << right << 200
            << Emitter([](QDockWidget *d, const QString &t) {
                   emit qobject_cast<FunctionsWidget *>(d->widget())->functionSelected(t);
               })
            << QStringLiteral("7()");
        QTest::newRow("history")
            << int(DockRow::History) << false << right << 200
            << Emitter([](QDockWidget *d, const QString &t) {
                   emit qobject_cast<HistoryWidget *>(d->widget())->expressionSelected(t);
               })
            << QStringLiteral("7");
        QTest::newRow("variables")
            << int(DockRow::Variables) << true << right << 200
            << Emitter([](QDockWidget *d, const QString &t) {
                   emit qobject_cast<VariableListWidget *>(d->widget())->variableSelected(t);
               })
            << QStringLiteral("7");
        QTest::newRow("user functions")
            << int(DockRow::UserFunctions) << true << right << 200
            << Emitter([](QDockWidget *d, const QString &t) {
                   emit qobject_cast<UserFunctionListWidget *>(d->widget())->userFunctionSelected(t);
               })
            << QStringLiteral("7");
        QTest::newRow("user units")
            << int(DockRow::UserUnits) << true << right << 200
            << Emitter([](QDockWidget *d, const QString &t) {
                   emit qobject_cast<UserUnitListWidget *>(d->widget())->userUnitSelected(t);
               })
            << QStringLiteral("7");
        QTest::newRow("bit field")
            << int(DockRow::Bitfield) << false
            << int(Qt::BottomDockWidgetArea) << 0 << Emitter() << QString();
    }

    // Opens one dock twice, with a hide in between. The second request must find the first dock
    // again and neither build a new one nor connect its signals a second time.
    void creators()
    {
        QFETCH(int, row);
        QFETCH(bool, takesFocus);
        QFETCH(int, area);
        QFETCH(int, minimumWidth);
        QFETCH(Emitter, insert);
        QFETCH(QString, inserted);
        const DockRow dockRow = DockRow(row);

        MainWindow *w = newWindow();
        // The editor gets the focus first, so whatever holds it after showDock is the result of
        // that call.
        w->panes()->currentEditor()->setFocus();
        // Focus is asked for in every data row. The docks with takesFocus false must still leave
        // it in the editor.
        w->docks()->showDock(dockRow, true);
        QDockWidget *dock = w->docks()->dock(dockRow);
        QVERIFY(dock);
        QCOMPARE(dock->objectName(), dockObjectName(dockRow));
        QCOMPARE(int(w->dockWidgetArea(dock)), area);
        // The upper limit catches a dock that is far too wide: 120 accepts 120 to 319, and 200
        // accepts 200 to 399. A value of -1 matches neither branch, so nothing is checked for the
        // book.
        if (minimumWidth == 0)
            QVERIFY(dock->minimumWidth() < 200);
        else if (minimumWidth > 0)
            QVERIFY2(dock->minimumWidth() >= minimumWidth && dock->minimumWidth() < minimumWidth + 200,
                     qPrintable(QString::number(dock->minimumWidth())));
        QVERIFY(*openFlag(dockRow));
        QVERIFY(dock->isVisible());

        // Focus: the caret in the dock's search field, or left in the editor.
        QWidget *focused = QApplication::focusWidget();
        if (takesFocus) {
            // Waits because the focus may move after showDock has returned. ownsWidget names the
            // dock that contains the focused widget.
            QTRY_VERIFY(w->docks()->ownsWidget(QApplication::focusWidget()) == dock);
            QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        } else {
            QCOMPARE(focused, static_cast<QWidget *>(w->panes()->currentEditor()));
        }

        // Hidden and asked for again: the same dock, shown, flagged, once in the list.
        w->panes()->currentEditor()->setFocus();
        // The flag is cleared by hand together with the hide, so the check below proves that
        // showDock sets it again on a dock that already exists.
        dock->hide();
        *openFlag(dockRow) = false;
        w->docks()->showDock(dockRow, true);
        QCOMPARE(w->docks()->dock(dockRow), dock);
        QVERIFY(dock->isVisible());
        QVERIFY(*openFlag(dockRow));
        QCOMPARE(w->docks()->dockList().count(dock), 1);
        QCOMPARE(w->docks()->dockList().size(), 1);

        // One set of connections: one insertion reaches the editor once.
        if (insert) {
            w->panes()->currentEditor()->clear();
            // With a second set of connections the editor would hold "77" instead of "7".
            insert(dock, QStringLiteral("7"));
            QCOMPARE(w->panes()->currentEditor()->toPlainText(), inserted);
        }
    }

    void bitFieldIsKnownToTheWindow()
    {
        MainWindow *w = newWindow();
        // Null until the dock exists, so callers have to be ready for that.
        QCOMPARE(w->docks()->bitFieldWidget(), nullptr);
        w->docks()->createBitfieldDock();
        QCOMPARE(w->docks()->bitFieldWidget(), qobject_cast<BitFieldWidget *>(w->docks()->dock(DockRow::Bitfield)->widget()));
    }

    void storedFunctionsDomainAndSearch()
    {
        // The category names come from the functions widget itself.
        MainWindow *first = newWindow(false);
        // This window is needed just to read a real category name, so the test does not depend on
        // the wording of the categories.
        first->docks()->showDock(DockRow::Functions, false);
        auto *combo = first->docks()->dock(DockRow::Functions)->findChild<QComboBox *>();
        // Item 2 is read next, so the box needs at least three entries.
        QVERIFY(combo && combo->count() > 2);
        const QString category = combo->itemText(2);

        // Stored before the second window makes its dock, because the new dock takes the domain
        // and the search text from the settings when it is built.
        Settings::instance()->functionsDockDomain = category;
        Settings::instance()->functionsDockSearchText = QStringLiteral("sin");
        MainWindow *w = newWindow(false);
        w->docks()->showDock(DockRow::Functions, false);
        auto *functions = qobject_cast<FunctionsWidget *>(w->docks()->dock(DockRow::Functions)->widget());
        QCOMPARE(functions->currentDomain(), category);
        QCOMPARE(functions->searchText(), QStringLiteral("sin"));
    }

    void storedListSearchText()
    {
        Settings::instance()->variablesDockSearchText = QStringLiteral("abc");
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::Variables, false);
        auto *list = qobject_cast<VariableListWidget *>(w->docks()->dock(DockRow::Variables)->widget());
        QCOMPARE(list->searchText(), QStringLiteral("abc"));
        // A list created late must also be bound to the evaluator of the session in front, not
        // just get its search text.
        QCOMPARE(list->evaluator(), w->panes()->currentEvaluator());
    }

    void uncheckingBeforeCreationCreatesNothing()
    {
        MainWindow *w = newWindow();
        // Set after the window was built, so no dock was opened for it. Switching off a dock that
        // does not exist must leave both the flag and the dock list untouched.
        Settings::instance()->constantsDockVisible = true;
        w->docks()->toggleDockFromView(DockRow::Constants, false);
        QCOMPARE(w->docks()->dock(DockRow::Constants), nullptr);
        QVERIFY(Settings::instance()->constantsDockVisible);
        w->docks()->hideDock(DockRow::Constants);
        QVERIFY(Settings::instance()->constantsDockVisible);
        QVERIFY(w->docks()->dockList().isEmpty());
    }

    void viewToggleShowsHidesAndChecks()
    {
        MainWindow *w = newWindow();
        QAction *view = w->action(QStringLiteral("viewHistory"));
        QVERIFY(view);
        // The same entry the View menu uses: it creates the dock on first use and keeps the
        // action's check mark and the open flag in step.
        w->docks()->toggleDockFromView(DockRow::History, true);
        QVERIFY(w->docks()->dock(DockRow::History)->isVisible());
        QVERIFY(view->isChecked());
        w->docks()->toggleDockFromView(DockRow::History, false);
        QVERIFY(w->docks()->dock(DockRow::History)->isHidden());
        QVERIFY(!view->isChecked());
        QVERIFY(!Settings::instance()->historyDockVisible);
    }

    void secondRightDockTabifiesBesideADockedOne_data()
    {
        QTest::addColumn<bool>("firstFloats");
        QTest::newRow("docked") << false;
        QTest::newRow("floating") << true;
    }

    void secondRightDockTabifiesBesideADockedOne()
    {
        QFETCH(bool, firstFloats);
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::Constants, false);
        QDockWidget *constants = w->docks()->dock(DockRow::Constants);
        // Runs for both data rows: with false the dock simply stays docked.
        constants->setFloating(firstFloats);
        w->docks()->showDock(DockRow::History, false);
        QDockWidget *history = w->docks()->dock(DockRow::History);
        QCOMPARE(w->dockWidgetArea(history), Qt::RightDockWidgetArea);
        QVERIFY(!history->isFloating());
        // A floating dock takes no place in the area, so the new one must not be tabbed with it; a
        // docked one must be joined.
        QCOMPARE(w->tabifiedDockWidgets(history).contains(constants), !firstFloats);
    }

    void lateDockTakesItsSavedPlace()
    {
        // A saved state in which the history dock sits on the left.
        MainWindow *source = newWindow();
        source->docks()->showDock(DockRow::History, false);
        // Moves the dock away from its default area on the right, so that a restored place can be
        // told from the default one.
        source->addDockWidget(Qt::LeftDockWidgetArea, source->docks()->dock(DockRow::History));
        // The version written here has to match the one used for restoring, since QMainWindow
        // rejects a state with another version.
        const QByteArray state = source->saveState(DockStateVersion);
        // Cleared so that the next window does not open the history dock by itself; the dock must
        // be missing while the state is restored.
        Settings::instance()->historyDockVisible = false;

        MainWindow *w = newWindow();
        w->docks()->restoreDockLayout(state, QStringList());
        QVERIFY(w->docks()->isDockStateRestored());
        // Restoring creates no dock here. The saved place waits until showDock builds the dock,
        // which then goes left and not to the default right side.
        QCOMPARE(w->docks()->dock(DockRow::History), nullptr);
        w->docks()->showDock(DockRow::History, false);
        QCOMPARE(w->dockWidgetArea(w->docks()->dock(DockRow::History)), Qt::LeftDockWidgetArea);
    }

    void languageChangeRetitles()
    {
        MainWindow *w = newWindow(false);
        w->docks()->showDock(DockRow::Variables, false);
        w->docks()->createBitfieldDock();
        QDockWidget *variables = w->docks()->dock(DockRow::Variables);
        QCOMPARE(variables->windowTitle(), QStringLiteral("User Variables"));
        MarkingTranslator translator("MainWindow");
        // Installing a translator makes Qt send language change events, which reach the widgets
        // through the event loop. That is why the titles are awaited.
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE(variables->windowTitle(), QStringLiteral("T:User Variables"));
        QCOMPARE(w->docks()->dock(DockRow::Bitfield)->windowTitle(), QStringLiteral("T:Bitfield"));
        // Taking the translator out again triggers the same event, so the test also covers the way
        // back to the source text.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(variables->windowTitle(), QStringLiteral("User Variables"));
    }

    void visibilityBurstRestylesOnce()
    {
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::History, false);
        // Lets the restyling caused by opening the dock finish before counting starts.
        QTest::qWait(50);
        RestyleCounter counter;
        w->installEventFilter(&counter);
        // An invalid QVariant removes the dynamic property, so no value from the earlier styling
        // is left on the window.
        w->setProperty("quarkulatorDockSeparatorStrokeWidth", QVariant());
        QDockWidget *history = w->docks()->dock(DockRow::History);
        // Hides on even steps and shows on odd ones, so ten changes end with the dock visible.
        for (int i = 0; i < 10; ++i)
            history->setVisible(i % 2 == 1);
        // Still zero, as the event loop has not turned: the restyle is deferred, and that is what
        // lets a burst be merged into one.
        QCOMPARE(counter.count, 0);
        QTRY_COMPARE(counter.count, 1);
        // Leaves time for a second restyle, which the wait for a count of 1 alone would miss.
        QTest::qWait(100);
        QCOMPARE(counter.count, 1);
        // A dock added afterwards restyles once more.
        w->docks()->createBitfieldDock();
        QTRY_COMPARE(counter.count, 2);
        w->removeEventFilter(&counter);
    }

    void itemViewUnderCursorSkipsEmptyLists()
    {
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::Variables, false);
        auto *list = qobject_cast<VariableListWidget *>(w->docks()->dock(DockRow::Variables)->widget());
        QTreeWidget *tree = list->treeWidget();
        // The session has no variables yet, so the list is brought up to date to make sure it is
        // empty before it is probed.
        list->updateList();
        QCOMPARE(tree->topLevelItemCount(), 0);
        // An empty list is reported as no view at all, even though the widget passed in belongs to
        // one.
        QCOMPARE(w->docks()->itemViewUnderCursor(tree->viewport()), nullptr);
        QCOMPARE(w->docks()->itemViewUnderCursor(nullptr), nullptr);

        enter(w, QStringLiteral("qq = 5"));
        list->updateList();
        QTRY_VERIFY(tree->topLevelItemCount() > 0);
        // The argument is the viewport, the widget the pointer is really over; the answer is the
        // view around it.
        QCOMPARE(w->docks()->itemViewUnderCursor(tree->viewport()), tree);
        // A widget outside the docks is not owned.
        QCOMPARE(w->docks()->ownsWidget(w->panes()->currentEditor()), nullptr);
        QCOMPARE(w->docks()->ownsWidget(tree), w->docks()->dock(DockRow::Variables));
    }

    void docksFollowTheCurrentSession()
    {
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::Variables, false);
        w->docks()->showDock(DockRow::History, false);
        auto *history = qobject_cast<HistoryWidget *>(w->docks()->dock(DockRow::History)->widget());
        auto *variables = qobject_cast<VariableListWidget *>(w->docks()->dock(DockRow::Variables)->widget());
        enter(w, QStringLiteral("1+1"));
        QTRY_COMPARE(history->listWidget()->count(), 1);
        Evaluator *before = w->panes()->currentEvaluator();
        w->tabCommands()->openNewSessionTab();
        // Guards the checks below: if the new tab shared the evaluator, they would say nothing
        // about following the session.
        QVERIFY(w->panes()->currentEvaluator() != before);
        // The new session has no entries, so the dock must drop those of the previous one at once,
        // without waiting for events.
        QCOMPARE(history->listWidget()->count(), 0);
        QCOMPARE(variables->evaluator(), w->panes()->currentEvaluator());
    }

    // A dock opened after calculations shows where the session stands: the
    // bit field the last result (or the preview of what the editor holds),
    // the history its entries, the variables the session's definitions;
    // also a dock that was closed while the calculations ran.
    void lateDockShowsTheCurrentResult_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("viewAction");
        QTest::addColumn<bool>("closedMeanwhile");
        QTest::addColumn<QString>("pending");
        // The rows come in pairs: a dock made after the calculations, and one that was made before
        // them and hidden while they ran. The second kind misses updates if it refreshes just on
        // creation.
        const int bits = int(DockRow::Bitfield);
        const int history = int(DockRow::History);
        const int variables = int(DockRow::Variables);
        QTest::newRow("bit field, first opened") << bits << "viewBitfield" << false << "";
        QTest::newRow("bit field, opened again") << bits << "viewBitfield" << true << "";
        QTest::newRow("bit field, an expression in the editor") << bits << "viewBitfield" << false << "6+1";
        QTest::newRow("history, first opened") << history << "viewHistory" << false << "";
        QTest::newRow("history, opened again") << history << "viewHistory" << true << "";
        QTest::newRow("variables, first opened") << variables << "viewVariables" << false << "";
        QTest::newRow("variables, opened again") << variables << "viewVariables" << true << "";
    }

    void lateDockShowsTheCurrentResult()
    {
        QFETCH(int, row);
        QFETCH(QString, viewAction);
        QFETCH(bool, closedMeanwhile);
        QFETCH(QString, pending);
        MainWindow *w = newWindow();
        QAction *view = w->action(viewAction);
        QVERIFY(view);
        // Opened and closed through the same action, so the dock exists but is hidden during the
        // calculations.
        if (closedMeanwhile) {
            view->trigger();
            QVERIFY(w->docks()->dock(DockRow(row))->isVisible());
            view->trigger();
            QVERIFY(w->docks()->dock(DockRow(row))->isHidden());
        }
        // One input gives the variables dock something to show, the next gives the bit field a
        // result. Together they are the two history entries expected below.
        enter(w, QStringLiteral("x=5"));
        enter(w, QStringLiteral("255"));
        // Put into the editor without being entered, so it gives a preview but no history entry:
        // 6+1 must show as 7 and not as the last result 255.
        if (!pending.isEmpty())
            w->panes()->currentEditor()->insert(pending);
        // Lets events already posted run before the dock is opened.
        QTest::qWait(0);

        view->trigger();
        QDockWidget *dock = w->docks()->dock(DockRow(row));
        QVERIFY(dock && dock->isVisible());
        // The kind of check follows from the contents widget, so a new data row with one of these
        // docks needs no further code here.
        if (auto *field = qobject_cast<BitFieldWidget *>(dock->widget())) {
            QTRY_COMPARE(field->value(), pending.isEmpty() ? std::uint64_t(255) : std::uint64_t(7));
        } else if (auto *history = qobject_cast<HistoryWidget *>(dock->widget())) {
            QTRY_COMPARE(history->listWidget()->count(), 2);
        } else {
            auto *list = qobject_cast<DefinitionListWidget *>(dock->widget());
            QVERIFY(list);
            // findItems looks in column 0 by default, which holds the name.
            QTRY_VERIFY(!list->treeWidget()->findItems(QStringLiteral("x"), Qt::MatchExactly).isEmpty());
        }
    }

    // After an insert from any dock, the keyboard is the editor's, with the
    // caret where the insert left it: typing goes on in the expression
    // (inside the parentheses of a function).
    void insertLeavesTheEditorTyping_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("item"); // empty: the first entry without sub-entries
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected"); // empty: the typing at the caret the insert left
        // Inserting the function leaves the caret between the parentheses, so typing 27 gives
        // "cbrt(27)". At the end of the text it would give "cbrt()27".
        QTest::newRow("functions: cbrt") << int(DockRow::Functions) << "cbrt" << "27" << "cbrt(27)";
        QTest::newRow("variables: x") << int(DockRow::Variables) << "x" << "7" << "";
        QTest::newRow("history") << int(DockRow::History) << "" << "7" << "";
    }

    void insertLeavesTheEditorTyping()
    {
        QFETCH(int, row);
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        MainWindow *w = newWindow();
        // These two inputs fill the docks under test: a variable x, and history entries to pick
        // from.
        enter(w, QStringLiteral("x=5"));
        enter(w, QStringLiteral("3+4"));
        Editor *editor = w->panes()->currentEditor();
        editor->clear();
        // Maps the row back to the name of its View action, so the dock is opened the way a user
        // opens it.
        const QHash<int, QString> viewActions{{int(DockRow::Functions), QStringLiteral("viewFunctions")},
                                              {int(DockRow::Variables), QStringLiteral("viewVariables")},
                                              {int(DockRow::Constants), QStringLiteral("viewConstants")},
                                              {int(DockRow::History), QStringLiteral("viewHistory")}};
        w->action(viewActions.value(row))->trigger();
        QDockWidget *dock = w->docks()->dock(DockRow(row));
        QVERIFY(dock);
        QAbstractItemView *view = listViewOf(dock);
        QVERIFY(view);
        QModelIndex found;
        // The assignment inside the macro is repeated until the entry turns up, because a list may
        // be filled after the dock is shown. found keeps the last result.
        QTRY_VERIFY((found = entryIndex(view->model(), item)).isValid());
        // The entry may lie outside the visible part, and a click there would miss it, so it is
        // scrolled into view before its rectangle is taken.
        view->scrollTo(found);
        const QPoint at = view->visualRect(found).center();

        // A double click on the entry, as the user does it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!editor->toPlainText().isEmpty());
        const QString inserted = editor->toPlainText();
        // Remembered before the wait, as this is where the typing has to go on.
        const int caret = editor->textCursor().position();
        // Past the time a press in a dock holds the focus there.
        QTest::qWait(400);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editor));
        // Typed into whatever holds the focus and not into the editor directly, so a focus left in
        // the dock would show up as missing text.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        // Without a fixed expectation the result is built from the remembered caret: "x" with the
        // caret at 1 and "7" typed gives "x7".
        QCOMPARE(editor->toPlainText(),
                 expected.isEmpty() ? inserted.left(caret) + typed + inserted.mid(caret) : expected);
    }

    void aloneInArea()
    {
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::Constants, false);
        QDockWidget *constants = w->docks()->dock(DockRow::Constants);
        // Alone means that no other open dock shares the area. A hidden dock does not count, as
        // the step with the functions dock shows.
        QVERIFY(w->docks()->isDockAloneInArea(constants));
        w->docks()->showDock(DockRow::Functions, false);
        // Tabified docks share the area.
        QVERIFY(!w->docks()->isDockAloneInArea(constants));
        w->docks()->createBitfieldDock();
        // The bit field is in the bottom area, so the docks on the right do not matter to it.
        QVERIFY(w->docks()->isDockAloneInArea(w->docks()->dock(DockRow::Bitfield)));
        w->docks()->dock(DockRow::Functions)->hide();
        QVERIFY(w->docks()->isDockAloneInArea(constants));
        constants->setFloating(true);
        // A floating dock is in no area, so it is not alone in one, and null gives false as well.
        QVERIFY(!w->docks()->isDockAloneInArea(constants));
        QVERIFY(!w->docks()->isDockAloneInArea(nullptr));
    }

    void deletingDefinitionsRefreshesTheLists()
    {
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::Variables, false);
        auto *list = qobject_cast<VariableListWidget *>(w->docks()->dock(DockRow::Variables)->widget());
        enter(w, QStringLiteral("qq = 5"));
        list->updateList();
        QTRY_VERIFY(list->treeWidget()->topLevelItemCount() > 0);
        w->calculation()->deleteVariables();
        // Checked right after the deletion, with no updateList() and no event loop in between:
        // deleteVariables itself must refresh the open list.
        QCOMPARE(list->treeWidget()->topLevelItemCount(), 0);
    }

    void definitionChangesInDocksAreSaved_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("name");
        // "delete", "delete all" or "edit" (the definition changed in the
        // editor as the list's Edit puts it there, then entered)
        QTest::addColumn<QString>("change");
        // Key of the array in the session file that holds this kind of definition.
        QTest::addColumn<QString>("fileKey");
        QTest::addColumn<QStringList>("stored");
        const int variables = int(DockRow::Variables);
        QTest::newRow("variable deleted") << variables << QStringLiteral("k3 = 3") << QStringLiteral("k3")
                                          << QStringLiteral("delete") << QStringLiteral("variables") << QStringList();
        QTest::newRow("every variable deleted") << variables << QStringLiteral("k3 = 3") << QStringLiteral("k3")
                                                << QStringLiteral("delete all") << QStringLiteral("variables")
                                                << QStringList();
        // The one row where a definition is left over: the entry stays in the list and its stored
        // value goes from 3 to 4.
        QTest::newRow("variable edited") << variables << QStringLiteral("k3 = 3") << QStringLiteral("k3")
                                         << QStringLiteral("edit") << QStringLiteral("variables")
                                         << QStringList{QStringLiteral("k3=4")};
        QTest::newRow("function deleted") << int(DockRow::UserFunctions) << QStringLiteral("g(x) = x + 1")
                                          << QStringLiteral("g(x)") << QStringLiteral("delete")
                                          << QStringLiteral("functions") << QStringList();
        // The list names a unit without the brackets it is defined with: "[uu]" shows as "uu".
        QTest::newRow("unit deleted") << int(DockRow::UserUnits) << QStringLiteral("[uu] = 2 [metre]")
                                      << QStringLiteral("uu") << QStringLiteral("delete") << QStringLiteral("units")
                                      << QStringList();
    }

    // The session file follows a change made in a definition list as it
    // follows a calculation: the deferred save writes it, and no kill after
    // that brings the old definition back.
    void definitionChangesInDocksAreSaved()
    {
        QFETCH(int, row);
        QFETCH(QString, line);
        QFETCH(QString, name);
        QFETCH(QString, change);
        QFETCH(QString, fileKey);
        QFETCH(QStringList, stored);
        MainWindow *w = newWindow();
        const QString path = sessionFilePath(w->panes()->currentSession()->name);
        // What the file holds under the key: "name" or "name=value" for variables.
        const auto inFile = [path, fileKey] {
            // Reads the file afresh on each call, so it can be used inside the waiting macros.
            // Path and key are captured by value.
            QJsonObject body;
            QStringList entries;
            // Returns a marker and not an empty list, so that an unreadable file cannot pass for
            // one without definitions in the last comparison.
            if (!readSessionFile(path, &body))
                return QStringList{QStringLiteral("(unreadable)")};
            for (const QJsonValue &v : body.value(fileKey).toArray()) {
                const QJsonObject o = v.toObject();
                const QString id = o.value(QStringLiteral("id")).toString();
                // The variable holding the last result is skipped, as it is not one of the
                // definitions under test.
                if (id == QLatin1String("ans"))
                    continue;
                // An entry with a "fmt" value is listed with it, such as "k3=4"; one without it is
                // listed by its name alone.
                entries.append(o.contains(QStringLiteral("fmt"))
                                   ? id + QLatin1Char('=') + o.value(QStringLiteral("fmt")).toString()
                                   : id);
            }
            return entries;
        };
        enter(w, line);
        QTRY_COMPARE(inFile().size(), 1);
        w->setVisible(true);
        // Rows other than variables and user functions fall to the user units, so a new kind of
        // list needs its own case here.
        switch (DockRow(row)) {
        case DockRow::Variables:
            w->docks()->showDock(DockRow::Variables, false);
            break;
        case DockRow::UserFunctions:
            w->docks()->showDock(DockRow::UserFunctions, false);
            break;
        default:
            w->docks()->showDock(DockRow::UserUnits, false);
            break;
        }
        auto *list = qobject_cast<DefinitionListWidget *>(w->docks()->dock(DockRow(row))->widget());
        QVERIFY(list);
        list->updateList();
        QTreeWidget *tree = list->treeWidget();
        // One definition was entered, so the list must hold one row. The steps below act on row 0
        // and rely on this.
        QTRY_COMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(0), name);
        tree->setCurrentItem(tree->topLevelItem(0));

        // Created before the change, so a save that the change sets off is recorded no matter how
        // soon it finishes.
        QSignalSpy saves(SessionSaveNotifier::instance(), &SessionSaveNotifier::sessionSaveFinished);
        if (change == QLatin1String("delete")) {
            // Sent to the tree itself, so the list's own handling of the key is tested and not
            // just the function behind it.
            QTest::keyClick(tree, Qt::Key_Delete);
        } else if (change == QLatin1String("delete all")) {
            list->deleteAllItems();
        } else {
            QTest::keyClick(tree, Qt::Key_E);
            // The E key puts the definition into the editor as it was typed. The list and the file
            // change once the new value is entered.
            QCOMPARE(w->panes()->currentEditor()->text(), QStringLiteral("k3 = 3"));
            enter(w, QStringLiteral("k3 = 4"));
        }
        // The expected file entries also give the expected number of rows: none after a deletion,
        // one after the edit.
        QCOMPARE(tree->topLevelItemCount(), stored.size());
        QTRY_VERIFY(!saves.isEmpty());
        // The first finished save need not be the last, so the file is read after every pending
        // one is done.
        waitForPendingSaves();
        QCOMPARE(inFile(), stored);
    }

    // ---- persistence ------------------------------------------------------------------------

    void emptyStateOpensFlaggedDocks()
    {
        // The flags have to be set before the window is constructed, because it opens the flagged
        // docks while it is built.
        Settings::instance()->historyDockVisible = true;
        Settings::instance()->bitfieldVisible = true;
        MainWindow *w = newWindow(false);
        QCOMPARE(w->docks()->openDockObjectNames(), (QStringList{"HistoryDock", "BitfieldDock"}));
        // The docks come from the flags here and not from a saved layout, so the window must not
        // claim a restored one.
        QVERIFY(!w->docks()->isDockStateRestored());
        QVERIFY(w->action(QStringLiteral("viewHistory"))->isChecked());
        QVERIFY(!w->action(QStringLiteral("viewConstants"))->isChecked());

        // A foreign state falls back to the flags too.
        MainWindow *other = newWindow(false);
        // Bytes that are no window state are refused, and the result must be the same as with an
        // empty state.
        other->docks()->restoreWindowLayoutState(QByteArray("not a window state"));
        QCOMPARE(other->docks()->openDockObjectNames(), (QStringList{"HistoryDock", "BitfieldDock"}));
        QVERIFY(!other->docks()->isDockStateRestored());
    }

    void validStateWithNoDockHidesEveryDock()
    {
        MainWindow *source = newWindow(false);
        // A valid state taken from a window without docks. It differs from an empty one: it says
        // that no dock is open, so the flags are not consulted.
        const QByteArray state = source->saveState(DockStateVersion);
        MainWindow *w = newWindow(false);
        w->docks()->showDock(DockRow::History, false);
        w->docks()->restoreWindowLayoutState(state);
        QVERIFY(w->docks()->isDockStateRestored());
        QVERIFY(w->docks()->openDockObjectNames().isEmpty());
        QVERIFY(w->docks()->dock(DockRow::History)->isHidden());
        // The flag follows the restored layout; otherwise the next window would open the dock
        // again.
        QVERIFY(!Settings::instance()->historyDockVisible);
    }

    void constantsColumnOrder_data()
    {
        QTest::addColumn<QJsonArray>("stored");
        QTest::addColumn<QJsonArray>("shown");
        // An order must name each of the three columns once. Index 0 twice leaves column 2 out, so
        // the default 0, 1, 2 is used. Two entries for three columns are refused in the same way.
        QTest::newRow("repeated index") << QJsonArray{0, 0, 1} << QJsonArray{0, 1, 2};
        QTest::newRow("Value first") << QJsonArray{1, 0, 2} << QJsonArray{1, 0, 2};
        QTest::newRow("wrong length") << QJsonArray{1, 0} << QJsonArray{0, 1, 2};
    }

    void constantsColumnOrder()
    {
        QFETCH(QJsonArray, stored);
        QFETCH(QJsonArray, shown);
        MainWindow *w = newWindow(false);
        // Given before the dock exists, so the order has to be kept until the dock is created and
        // its header can take it.
        w->docks()->setDockColumnOrders(QJsonObject{{QStringLiteral("ConstantsDock"), stored}});
        w->docks()->showDock(DockRow::Constants, false);
        QTreeWidget *tree = dockTree(w->docks()->dock(DockRow::Constants));
        QVERIFY(tree);
        QCOMPARE(headerColumnOrder(tree), shown);
        // The order reported for saving is the one shown, so a refused order is not written back.
        QCOMPARE(w->docks()->dockColumnOrders().value(QStringLiteral("ConstantsDock")).toArray(), shown);
    }

    void ordersOfDocksNotCreatedSurvive()
    {
        // This order belongs to a dock the test does not open. Reporting the orders must pass it
        // on unchanged, or saving would lose it.
        Settings::instance()->dockColumnOrders = QStringLiteral(R"({"ConstantsDock":[2,1,0]})");
        MainWindow *w = newWindow(false);
        w->docks()->showDock(DockRow::Functions, false);
        const QJsonObject orders = w->docks()->dockColumnOrders();
        QCOMPARE(orders.value(QStringLiteral("ConstantsDock")).toArray(), (QJsonArray{2, 1, 0}));
        QVERIFY(orders.contains(QStringLiteral("FunctionsDock")));
        // Setting orders applies them to the docks there are.
        QTreeWidget *tree = dockTree(w->docks()->dock(DockRow::Functions));
        // The reordering needs at least two columns, and the next step is written for exactly two.
        QVERIFY(tree && tree->header()->count() >= 2);
        if (tree->header()->count() == 2) {
            w->docks()->setDockColumnOrders(QJsonObject{{QStringLiteral("FunctionsDock"), QJsonArray{1, 0}}});
            QCOMPARE(headerColumnOrder(tree), (QJsonArray{1, 0}));
        }
    }

    // A new user's first search in the constants dock looks in every
    // domain and finds a symbol typed in ASCII. The rows are copied by hand
    // from the catalogue's table (catalogues/constantstable.cpp).
    void firstConstantSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        // The whole list is compared, so a constant added to the catalogue with this word in its
        // name must be added here too.
        QTest::newRow("planck") << "planck"
                                << QStringList{u"reduced Planck constant (\u210F)"_qs,
                                               "Planck constant (h)",
                                               "Planck length",
                                               "Planck constant in eV/Hz (h)",
                                               "Planck mass",
                                               "Planck mass energy equivalent in GeV",
                                               "Planck temperature",
                                               "Planck time",
                                               u"reduced Planck constant in eV\u00B7s (\u210F)"_qs,
                                               u"reduced Planck constant times c in MeV\u00B7fm"_qs,
                                               "molar Planck constant"};
        // The typed ASCII form has to match the catalogue's subscript letter: "m_e" finds names
        // that contain m with a subscript e.
        QTest::newRow("m_e") << "m_e"
                             << QStringList{u"electron mass (m\u2091)"_qs,
                                            u"electron mass energy equivalent (m\u2091\u00B7c\u00B2)"_qs,
                                            u"atomic unit of mass (m\u2091)"_qs};
        QTest::newRow("k_B") << "k_B" << QStringList{"Boltzmann constant (k)"};
    }

    void firstConstantSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::Constants, true);
        QDockWidget *constants = w->docks()->dock(DockRow::Constants);
        QVERIFY(constants);
        auto *contents = qobject_cast<ConstantsWidget *>(constants->widget());
        QVERIFY(contents);
        // Checked before typing: with a narrower domain the search could miss constants and fail
        // for another reason.
        QCOMPARE(contents->currentDomain(), QStringLiteral("All"));
        QTest::keyClicks(contents->searchField(), typed);
        QTreeWidget *tree = contents->treeWidget();
        // The rows are awaited, as the filter may follow the typing with a delay.
        QTRY_COMPARE(shownRowsOf(tree), int(names.size()));
        QStringList shown = columnTexts(tree, 0);
        // Both lists are sorted, so the order in which the dock shows its matches is left open.
        shown.sort();
        names.sort();
        QCOMPARE(shown, names);
        QVERIFY(!contents->noMatchLabelWidget()->isVisible());
    }

    void firstStartConstants320Wide()
    {
        Settings::instance()->constantsDockVisible = true;
        // newWindow() is not used because it shows the window at 1000 by 700 and then waits for
        // activation. The window is added to the list by hand so that cleanup() closes it.
        auto *w = new MainWindow(false);
        windows.append(w);
        // As at start-up, the window is shown before the event loop turns;
        // it leaves the dock room beside the keypad.
        w->resize(1400, 700);
        w->show();
        QDockWidget *constants = w->docks()->dock(DockRow::Constants);
        QVERIFY(constants);
        QTRY_COMPARE(constants->width(), 320);
    }

    void fourDocksSurviveIntoANewWindow()
    {
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::Constants, false);
        w->docks()->showDock(DockRow::Functions, false);
        w->docks()->showDock(DockRow::History, false);
        w->docks()->createBitfieldDock();
        QDockWidget *history = w->docks()->dock(DockRow::History);
        // Two docks stay tabbed on the right, one goes to the left and one floats, so each kind of
        // place is covered by the one saved state.
        w->addDockWidget(Qt::LeftDockWidgetArea, history);
        w->docks()->dock(DockRow::Bitfield)->setFloating(true);
        w->docks()->setDockColumnOrders(QJsonObject{{QStringLiteral("ConstantsDock"), QJsonArray{1, 0, 2}}});
        // Lets the layout settle, so the state is saved from the final positions.
        QTest::qWait(50);
        w->layouts()->saveWindowState();
        const QStringList open{"ConstantsDock", "FunctionsDock", "HistoryDock", "BitfieldDock"};
        QCOMPARE(w->docks()->openDockObjectNames(), open);
        Settings *s = Settings::instance();
        QVERIFY(s->constantsDockVisible && s->functionsDockVisible && s->historyDockVisible && s->bitfieldVisible);
        // Docks that were not opened must not be flagged either, or the next start would open more
        // than four.
        QVERIFY(!s->formulaBookDockVisible && !s->variablesDockVisible);
        QVERIFY(!s->windowState.isEmpty());
        // Closing the windows clears flags in the shared settings, so what was saved must be read
        // back from the file before the next window is built.
        closeAll();

        // The settings file as the next start reads it.
        s->load();
        MainWindow *next = newWindow();
        // Size and names are checked separately, so the order in which the restored docks are
        // listed does not matter.
        QCOMPARE(next->docks()->openDockObjectNames().size(), 4);
        for (const QString &name : open)
            QVERIFY2(next->docks()->openDockObjectNames().contains(name), qPrintable(name));
        QDockWidget *constants = next->docks()->dock(DockRow::Constants);
        QDockWidget *functions = next->docks()->dock(DockRow::Functions);
        QCOMPARE(next->dockWidgetArea(constants), Qt::RightDockWidgetArea);
        QVERIFY(next->tabifiedDockWidgets(constants).contains(functions));
        QCOMPARE(next->dockWidgetArea(next->docks()->dock(DockRow::History)), Qt::LeftDockWidgetArea);
        QVERIFY(next->docks()->dock(DockRow::Bitfield)->isFloating());
        // The column order goes its own way beside the window state, which holds no header
        // sections, so it is checked as well.
        QCOMPARE(headerColumnOrder(dockTree(constants)), (QJsonArray{1, 0, 2}));
    }

    void copiedWindowTakesTheDocks()
    {
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::History, false);
        w->docks()->createBitfieldDock();
        MainWindow *copy = w->createNewWindow(false);
        QVERIFY(copy);
        // The copy was not made by newWindow(), so it is added here for closing.
        windows.append(copy);
        // With this attribute the window would delete itself on closing, while the list still
        // treats it as a window to be closed by the test.
        copy->setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(copy->docks()->openDockObjectNames(), (QStringList{"HistoryDock", "BitfieldDock"}));
        QVERIFY(copy->action(QStringLiteral("viewBitfield"))->isChecked());
    }

    void destructionHidesAndClearsFlags()
    {
        MainWindow *w = newWindow(false);
        w->docks()->showDock(DockRow::History, false);
        w->docks()->createBitfieldDock();
        QVERIFY(Settings::instance()->historyDockVisible);
        // Closed within the test, since the flags are to be read after the window is gone.
        // cleanup() then finds an empty list.
        closeAll();
        QVERIFY(!Settings::instance()->historyDockVisible);
        // The bit field keeps its flag.
        QVERIFY(Settings::instance()->bitfieldVisible);
    }

    // ---- sizing -----------------------------------------------------------------------------

    void resizeGuardRemembers()
    {
        MainWindow *w = newWindow();
        ResizeGuard &guard = w->docks()->resizeGuard();
        w->docks()->rememberWindowSize(1);
        // The size on record is the current one, and it is also the one size the guard accepts.
        QCOMPARE(guard.rememberedSize(), w->size());
        QCOMPARE(guard.acceptedSizes(), QList<QSize>{w->size()});
        QVERIFY(!guard.hasExpired());
        // The memory is limited in time: right after the call at most 2000 ms may be left.
        QVERIFY(guard.remainingMs() <= 2000);
        w->docks()->rememberWindowSize(0);
        // Remembering with 0 leaves no accepted size, which ends the effect of the call before.
        QVERIFY(guard.acceptedSizes().isEmpty());
    }

    void dockWidthsPutBack()
    {
        MainWindow *w = newWindow();
        w->docks()->showDock(DockRow::History, false);
        QDockWidget *history = w->docks()->dock(DockRow::History);
        QTest::qWait(50);
        ResizeGuard &guard = w->docks()->resizeGuard();
        // 40 pixels narrower than now, so that putting the width back is a visible change.
        const int width = history->width() - 40;
        // A width at or below the minimum could not be reached, and the comparison below would
        // fail for that reason.
        QVERIFY(width > history->minimumWidth());
        guard.recordDockSize(history, QSize(width, history->height()));
        w->docks()->restoreDockWidths();
        QCOMPARE(history->width(), width);
        // Recorded sizes are used up by the restore, so a later call does not force an old width
        // on the dock again.
        QVERIFY(guard.dockSizes().isEmpty());
    }

    void loneBottomDockAtItsMinimumHeight()
    {
        MainWindow *w = newWindow();
        w->docks()->toggleDockFromView(DockRow::Bitfield, true);
        QDockWidget *bitfield = w->docks()->dock(DockRow::Bitfield);
        QVERIFY(bitfield);
        // The larger of the two counts: minimumHeight() is 0 unless one was set, and the size hint
        // carries what the contents need.
        const int minimum = qMax(bitfield->minimumHeight(), bitfield->minimumSizeHint().height());
        QTRY_COMPARE(bitfield->height(), minimum);
    }

    void loneSideDockWidensTheWindow()
    {
        Settings::instance()->keypadMode = 0;
        // Not shown by newWindow(), which would make it 1000 wide. The test needs a narrow window
        // at the left edge with room to grow.
        MainWindow *w = newWindow(false);
        w->resize(420, 500);
        w->move(0, 0);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const int before = w->width();
        w->docks()->toggleDockFromView(DockRow::Constants, true);
        QDockWidget *constants = w->docks()->dock(DockRow::Constants);
        auto *contents = qobject_cast<ConstantsWidget *>(constants->widget());
        // The three phases run; the dock then shows its columns or the
        // window has taken all the screen allows.
        const int available = w->screen()->availableGeometry().width();
        QTRY_VERIFY_WITH_TIMEOUT(contents->horizontalOverflow() < 1 || w->frameGeometry().width() >= available, 5000);
        // The window was wider than its minimum with the dock: it grew for the columns.
        QVERIFY(before >= w->minimumWidth());
        QVERIFY(w->width() > before);
        // However much the columns ask for, the window including its frame must fit the screen and
        // must not slide off its left side.
        QVERIFY(w->frameGeometry().width() <= available);
        QVERIFY(w->frameGeometry().left() >= w->screen()->availableGeometry().left());
    }

    void deferredSizingWaitsForASizeRestore()
    {
        MainWindow *w = newWindow();
        w->docks()->createBitfieldDock();
        QDockWidget *bitfield = w->docks()->dock(DockRow::Bitfield);
        QTest::qWait(50);
        // Makes the dock higher than it needs to be, so that the sizing has something to take
        // away.
        w->resizeDocks({bitfield}, {300}, Qt::Vertical);
        QTest::qWait(50);
        // Read back and not assumed to be 300, because the layout may grant another height.
        const int before = bitfield->height();
        ResizeGuard &guard = w->docks()->resizeGuard();
        // Stands for a window size that is still being restored. Sizing a dock now would work with
        // a size about to change, so the request has to wait.
        guard.setRestorePending(true);
        w->docks()->resizeDockAreaLater(bitfield);
        QTest::qWait(100);
        QCOMPARE(bitfield->height(), before);
        guard.setRestorePending(false);
        // The request is not repeated: the one made while the restore was pending must still be
        // carried out once it is over.
        QTRY_VERIFY(bitfield->height() < before);
    }
};

// Supplies main() for the test class. The moc include below it is needed because the class with
// Q_OBJECT is defined in this source file.
QUARK_TEST_MAIN(TestDocks)

#include "tst_docks.moc"
