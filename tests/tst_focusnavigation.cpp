// Focus navigation in a calculator window (offscreen, own data folders):
// the focus chain, F6 and Shift+F6 with wrap-around (and nothing with one
// pane and no dock), a click into a dock's search field or list that keeps
// the focus against a pane refocusing its editor, the resets when a
// constant goes into the editor, the record of the last focused widget,
// and the window a menu command addresses: the last focused widget's with
// no active window and no focus widget, a floating dock's owner when the
// dock is the active window.
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"
#include "testhelper.h"
#include "windowtestsupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The dock's shown search field and its first shown list.
QLineEdit *fieldOf(QDockWidget *dock)
{
    for (QLineEdit *e : dock->widget()->findChildren<QLineEdit *>())
        if (e->isVisibleTo(dock))
            return e;
    return nullptr;
}

QAbstractItemView *listOf(QDockWidget *dock)
{
    for (QAbstractItemView *v : dock->widget()->findChildren<QAbstractItemView *>())
        if (v->isVisibleTo(dock))
            return v;
    return nullptr;
}

// The last shown list of the dock (where Shift+F6 from the first editor goes).
QAbstractItemView *lastListOf(QDockWidget *dock)
{
    QAbstractItemView *last = nullptr;
    for (QAbstractItemView *v : dock->widget()->findChildren<QAbstractItemView *>())
        if (v->isVisibleTo(dock) && v->isEnabled() && v->focusPolicy() != Qt::NoFocus)
            last = v;
    return last;
}

bool isFocusedIn(QWidget *w)
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

} // namespace

class TestFocusNavigation : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    MainWindow *window = nullptr;

    void showActive(MainWindow *w)
    {
        w->resize(700, 400);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void focusEditor(Editor *e)
    {
        e->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(isFocusedIn(e));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        resetWindowTestState();
        setFocusCycleTarget(nullptr);
        setFocusedDockInput(nullptr);
        window = startRestoredWindow();
        showActive(window);
    }

    void cleanup()
    {
        setFocusCycleTarget(nullptr);
        setFocusedDockInput(nullptr);
        if (window)
            closeWindow(window);
    }

    void onePaneNoDock()
    {
        Editor *e = window->panes()->currentEditor();
        focusEditor(e);
        QCOMPARE(window->focusChain(), QList<QWidget *>{e});
        QTest::keyClick(e, Qt::Key_F6);
        QTest::keyClick(e, Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(isFocusedIn(e));
        QVERIFY(!paneFocus().focusCycleTarget);
    }

    void chainOrder()
    {
        window->panes()->splitActivePane(Qt::Horizontal, true);
        window->docks()->showDock(DockRow::Constants, false);
        QDockWidget *dock = window->docks()->dock(DockRow::Constants);
        QVERIFY(dock);
        const QList<Editor *> editors = window->panes()->tree().editors();
        QCOMPARE(editors.size(), 2);
        const QList<QWidget *> chain = window->focusChain();
        // The pane editors first, in pane order, then the dock's fields, then its lists.
        QVERIFY(chain.size() >= 4);
        QCOMPARE(chain.at(0), static_cast<QWidget *>(editors.at(0)));
        QCOMPARE(chain.at(1), static_cast<QWidget *>(editors.at(1)));
        QCOMPARE(chain.at(2), static_cast<QWidget *>(fieldOf(dock)));
        QCOMPARE(chain.last(), static_cast<QWidget *>(lastListOf(dock)));
        bool seenList = false;
        for (int i = 2; i < chain.size(); ++i) {
            QVERIFY(dock->isAncestorOf(chain.at(i)));
            const bool isList = qobject_cast<QAbstractItemView *>(chain.at(i)) != nullptr;
            QVERIFY(!seenList || isList);
            seenList = seenList || isList;
        }
        // A hidden dock takes no part.
        dock->hide();
        QCOMPARE(window->focusChain().size(), 2);
    }

    void cyclingWraps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("end");
        QTest::newRow("F6 from the first editor") << "first editor" << true << "second editor";
        QTest::newRow("F6 from the second editor") << "second editor" << true << "dock field";
        QTest::newRow("F6 from the last dock list wraps") << "last list" << true << "first editor";
        QTest::newRow("Shift+F6 from the first editor wraps") << "first editor" << false << "last list";
        QTest::newRow("Shift+F6 from the dock field") << "dock field" << false << "second editor";
    }

    void cyclingWraps()
    {
        QFETCH(QString, start);
        QFETCH(bool, forward);
        QFETCH(QString, end);
        window->panes()->splitActivePane(Qt::Horizontal, true);
        window->docks()->showDock(DockRow::Constants, false);
        QDockWidget *dock = window->docks()->dock(DockRow::Constants);
        QVERIFY(dock);
        const QList<Editor *> editors = window->panes()->tree().editors();
        QCOMPARE(editors.size(), 2);
        const QHash<QString, QWidget *> places{{QStringLiteral("first editor"), editors.at(0)},
                                               {QStringLiteral("second editor"), editors.at(1)},
                                               {QStringLiteral("dock field"), fieldOf(dock)},
                                               {QStringLiteral("last list"), lastListOf(dock)}};
        QWidget *from = places.value(start);
        QWidget *to = places.value(end);
        QVERIFY(from && to);
        from->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(isFocusedIn(from));
        QTest::qWait(120);
        from->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(isFocusedIn(from));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QTRY_VERIFY(isFocusedIn(to));
        // A dock widget reached by cycling holds the focus for a moment.
        const bool inDock = dock->isAncestorOf(to);
        QCOMPARE(paneFocus().focusCycleTarget.data(), inDock ? to : nullptr);
        QTRY_VERIFY(!paneFocus().focusCycleTarget);
        QVERIFY(isFocusedIn(to));
    }

    void dockClickKeepsFocus_data()
    {
        QTest::addColumn<bool>("onField");
        QTest::newRow("search field") << true;
        QTest::newRow("list") << false;
    }

    void dockClickKeepsFocus()
    {
        QFETCH(bool, onField);
        window->docks()->showDock(DockRow::Constants, false);
        QDockWidget *dock = window->docks()->dock(DockRow::Constants);
        QVERIFY(dock);
        QWidget *clicked = onField ? static_cast<QWidget *>(fieldOf(dock)) : listOf(dock)->viewport();
        QWidget *expected = onField ? clicked : static_cast<QWidget *>(listOf(dock));
        Editor *e = window->panes()->currentEditor();
        focusEditor(e);
        QTest::qWait(120);

        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(isFocusedIn(expected));
        // The pane tries to take the focus back within 100 ms: twice, by
        // activating itself and by focusing its editor.
        window->panes()->setActivePane(window->panes()->currentDisplay(), e, false);
        QTest::qWait(20);
        e->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(isFocusedIn(expected));
        QTest::qWait(80);
        QVERIFY(isFocusedIn(expected));
        // Later the pane has its way again.
        QTest::qWait(300);
        QVERIFY(!paneFocus().focusCycleTarget);
        QVERIFY(!paneFocus().focusedDockInput);
        focusEditor(e);
    }

    void constantInsertionResets()
    {
        window->docks()->showDock(DockRow::Constants, false);
        QDockWidget *dock = window->docks()->dock(DockRow::Constants);
        QVERIFY(dock);
        const int cycle = setFocusCycleTarget(listOf(dock));
        const int input = setFocusedDockInput(fieldOf(dock));
        window->calculation()->insertConstantIntoEditor(QStringLiteral("2.5"));
        QVERIFY(!paneFocus().focusCycleTarget);
        QVERIFY(!paneFocus().focusedDockInput);
        QCOMPARE(paneFocus().focusCycleGeneration, cycle + 1);
        QCOMPARE(paneFocus().dockInputGeneration, input + 1);
        QVERIFY(window->panes()->currentEditor()->text().contains(QStringLiteral("2")));
    }

    void lastFocusedWidget()
    {
        Editor *e = window->panes()->currentEditor();
        focusEditor(e);
        QCOMPARE(paneFocus().lastFocusedWidget.data(), static_cast<QWidget *>(e));
        window->docks()->showDock(DockRow::Constants, false);
        QLineEdit *field = fieldOf(window->docks()->dock(DockRow::Constants));
        field->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(paneFocus().lastFocusedWidget.data(), static_cast<QWidget *>(field));
        // A widget of no main window leaves the record alone.
        QWidget other;
        auto *otherField = new QLineEdit(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        otherField->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(otherField));
        QCOMPARE(paneFocus().lastFocusedWidget.data(), static_cast<QWidget *>(field));
    }

    void commandTargetWithoutActiveWindow()
    {
        MainWindow *second = startRestoredWindow();
        showActive(second);
        focusEditor(second->panes()->currentEditor());
        QCOMPARE(commandTargetWindow(window), second);
        // No window active and no focus widget: the last focused widget's window.
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(nullptr);
        QTRY_VERIFY(!QApplication::activeWindow());
        QVERIFY(!QApplication::focusWidget());
        QCOMPARE(commandTargetWindow(window), second);
        // Once that widget is gone, the fallback.
        closeWindow(second);
        QCOMPARE(commandTargetWindow(window), window);
    }

    void commandTargetOfFloatingDock()
    {
        window->docks()->showDock(DockRow::Constants, false);
        QDockWidget *dock = window->docks()->dock(DockRow::Constants);
        QVERIFY(dock);
        dock->setFloating(true);
        dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(dock));
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            dock->windowHandle());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dock));
        QCOMPARE(commandTargetWindow(nullptr), window);
        dock->setFloating(false);
    }
};

QTEST_MAIN(TestFocusNavigation)
#include "tst_focusnavigation.moc"
