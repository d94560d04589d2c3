// The main window's events and its application event filter, end to end
// (offscreen, own data folders): F6 under a modal dialog, window shortcuts
// from a dock list and from a dock's search field (which keeps the
// platform's edit keys), a dock's close button, the indicator captions'
// menus, the state label under a separator drag and under a click, and the
// quit from the system on the primary window and on another window.
#include "display/resultdisplay.h"
#include "docks/constantswidget.h"
#include "keys/actionregistry.h"
#include "editor/editor.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/windowregistry.h"
#include "modaltestsupport.h"
#include "settings.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>

// The tests drive a running MainWindow with synthetic keys, clicks and events, and then check
// widgets, menus, actions and settings. QTest calls init() before each test to start and activate
// a fresh window and cleanup() afterwards to close it, so the tests share the `window` member, the
// process-wide Settings object and the application's shutdown state. Most input goes through
// normal event delivery and so meets the application's event filters; where the filter's own
// answer matters, the test calls it directly through the access class below. The slots run in the
// order they are declared, which the quit test at the end relies on.
class MainWindowTestAccess
{
public:
    static QLabel *caption(MainWindow *w, const QString &which)
    {
        // Any name other than "angle" and "format" falls through to the precision caption, so a
        // misspelt name gives a wrong label instead of null.
        return which == QLatin1String("angle") ? w->windowSettings()->statusIndicators().angleCaption
               : which == QLatin1String("format") ? w->windowSettings()->statusIndicators().formatCaption
                                                  : w->windowSettings()->statusIndicators().precisionCaption;
    }
    static QPushButton *button(MainWindow *w, const QString &which)
    {
        return which == QLatin1String("angle") ? w->windowSettings()->statusIndicators().angleButton
               : which == QLatin1String("format") ? w->windowSettings()->statusIndicators().formatButton
                                                  : w->windowSettings()->statusIndicators().precisionButton;
    }
    static bool filter(MainWindow *w, QObject *watched, QEvent *e)
    {
        // The cast selects QObject's public eventFilter(), and the virtual call still runs the
        // window's override. Calling it directly hands the test the filter's return value and
        // keeps the event from going on to the watched object.
        return static_cast<QObject *>(w)->eventFilter(watched, e);
    }
};

using Access = MainWindowTestAccess;
// Lets a test data column hold a pointer to a settings flag, as the openFlag column of
// dockCloseButton_data() does.
Q_DECLARE_METATYPE(bool *)

namespace {

// The enabled window-wide action of w that has key as a shortcut, else
// `fallback` given that key.
QAction *windowActionFor(MainWindow *w, const QKeySequence &key, const QString &fallback)
{
    // The first match wins. Disabled actions are passed over because their shortcut would not
    // trigger them, and the test counts triggers.
    for (QAction *a : w->actionRegistry()->actions())
        if (a->isEnabled() && a->shortcutContext() == Qt::WindowShortcut && a->shortcuts().contains(key))
            return a;
    QAction *a = w->actionRegistry()->action(fallback);
    // setShortcut() replaces whatever shortcuts the fallback had. An unknown fallback name gives
    // null, which the caller has to check.
    if (a)
        a->setShortcut(key);
    return a;
}

// A key sequence's one chord as QTest sends it.
void clickChord(QWidget *target, const QKeySequence &key)
{
    // Only the first chord is sent, so a sequence of several chords would be cut short. The caller
    // rules out an empty sequence beforehand.
    const QKeyCombination chord = key[0];
    QTest::keyClick(target, chord.key(), chord.keyboardModifiers());
}

} // namespace

class TestWindowEvents : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    MainWindow *window = nullptr;

    // The constants dock shown in the window, with its search field and list.
    QDockWidget *showConstantsDock(QLineEdit **field, QAbstractItemView **list)
    {
        // The dock has to be shown before the search below, which accepts only a list that is
        // visible in the window.
        window->docks()->showDock(DockRow::Constants, false);
        QDockWidget *dock = window->docks()->dock(DockRow::Constants);
        // Returns before either output is written, so callers set both pointers to null first and
        // check the result.
        if (!dock)
            return nullptr;
        *field = dock->widget()->findChild<QLineEdit *>();
        *list = nullptr;
        // Keeps the first visible view and skips hidden ones, which could not take the focus. The
        // list stays null if none is visible.
        for (QAbstractItemView *view : dock->widget()->findChildren<QAbstractItemView *>())
            if (view->isVisibleTo(window) && !*list)
                *list = view;
        return dock;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // This has to come before any window starts, so that settings and sessions go to the
        // temporary folder. If it fails, QTest runs none of the tests.
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        // Comes before the new window is made, because the tests change settings that outlive a
        // window, such as the docks' open flags and the session layout.
        resetWindowTestState();
        window = startRestoredWindow();
        window->resize(640, 360);
        window->move(10, 10);
        window->show();
        window->activateWindow();
        // QApplication::focusWidget() reports a widget of the active window, so the focus checks
        // in the tests would time out without this wait.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanup()
    {
        if (window)
            closeWindow(window);
    }

    void focusKeyUnderModalDialog()
    {
        Editor *e = window->panes()->currentEditor();
        e->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(e));
        QLineEdit *field = nullptr;
        QAbstractItemView *list = nullptr;
        QVERIFY(showConstantsDock(&field, &list));
        // Showing the dock may have moved the focus, so the editor takes it again as the known
        // starting point for F6.
        e->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(e));

        // F6 pressed in a modal dialog over the window, or reaching the
        // window's editor while the dialog runs, moves nothing.
        ModalResponder responder([e](QWidget *top) {
            QTest::keyClick(top, Qt::Key_F6);
            QTest::keyClick(e, Qt::Key_F6);
            QTest::keyClick(e, Qt::Key_F6, Qt::ShiftModifier);
            // Ends the dialog's exec() below, which blocks the test until then. This is also why
            // the responder is set up before the dialog runs.
            static_cast<QDialog *>(top)->reject();
        });
        // Although the window is its parent, the dialog lives on the stack and is destroyed when
        // the test returns, before cleanup() closes the window.
        QDialog dialog(window);
        dialog.setWindowTitle(QStringLiteral("Modal"));
        new QLineEdit(&dialog);
        dialog.exec();
        // Proves that the responder met this dialog, and met it once; otherwise the keys might not
        // have been sent and the checks below would pass for nothing.
        QCOMPARE(responder.titles, QStringList{QStringLiteral("Modal")});
        // Asks the window for its own focus widget, which it remembers even while another window
        // is active.
        QCOMPARE(window->focusWidget(), static_cast<QWidget *>(e));
        QVERIFY(!paneFocus().focusCycleTarget);
    }

    void windowShortcutOverWidgets_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<bool>("inField");
        QTest::addColumn<bool>("fires");
        // Gives an empty sequence if the platform has no binding for the key; the test then fails
        // at its first check instead of pressing nothing.
        const auto standard = [](QKeySequence::StandardKey k) { return QKeySequence::keyBindings(k).value(0); };
        QTest::newRow("a free chord from the list") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K) << false << true;
        // Here the window's action is expected to win over the field, unlike the Undo, Copy and
        // Select All rows below.
        QTest::newRow("a chord the field edits with") << QKeySequence(Qt::CTRL | Qt::Key_K) << true << true;
        QTest::newRow("Undo from the list") << standard(QKeySequence::Undo) << false << true;
        QTest::newRow("Undo in the field") << standard(QKeySequence::Undo) << true << false;
        QTest::newRow("Copy in the field") << standard(QKeySequence::Copy) << true << false;
        QTest::newRow("Select All in the field") << standard(QKeySequence::SelectAll) << true << false;
    }

    void windowShortcutOverWidgets()
    {
        QFETCH(QKeySequence, key);
        QFETCH(bool, inField);
        QFETCH(bool, fires);
        QVERIFY(!key.isEmpty());
        QLineEdit *field = nullptr;
        QAbstractItemView *list = nullptr;
        QVERIFY(showConstantsDock(&field, &list));
        QVERIFY(field && list);
        QAction *action = windowActionFor(window, key, QStringLiteral("editClearExpression"));
        QVERIFY(action);
        QSignalSpy triggered(action, &QAction::triggered);

        QWidget *target = inField ? static_cast<QWidget *>(field) : list;
        if (inField) {
            field->clear();
            // Typed rather than set, because QLineEdit::setText() clears the undo history and the
            // Undo row needs something to undo.
            QTest::keyClicks(field, QStringLiteral("abc"));
            QCOMPARE(field->text(), QStringLiteral("abc"));
        }
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // With nothing selected in the field, both sides of the Copy check below are empty, which
        // holds only if no older text is left on the clipboard.
        QApplication::clipboard()->clear();
        clickChord(target, key);
        // An exact count, so an action that fired twice for one key press fails too.
        QCOMPARE(triggered.count(), fires ? 1 : 0);

        // What the field did with its own edit key.
        if (inField && !fires) {
            // Undo is checked only for having changed the text, since how many of the three typed
            // letters one step removes is up to the field. Select All is the case left for the
            // last branch.
            if (key.matches(QKeySequence::keyBindings(QKeySequence::Undo).value(0)) == QKeySequence::ExactMatch)
                QVERIFY(field->text() != QStringLiteral("abc"));
            else if (key == QKeySequence::keyBindings(QKeySequence::Copy).value(0))
                QCOMPARE(QApplication::clipboard()->text(), field->selectedText());
            else
                QCOMPARE(field->selectedText(), QStringLiteral("abc"));
        }
        field->clear();
    }

    void dockCloseButton_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("viewAction");
        QTest::addColumn<bool *>("openFlag");
        // The rows store addresses of the live settings members, so the test reads each flag as it
        // stands after the close, not as it was when the table was built.
        Settings *s = Settings::instance();
        QTest::newRow("constants")
            << int(DockRow::Constants) << "viewConstants" << &s->constantsDockVisible;
        QTest::newRow("functions")
            << int(DockRow::Functions) << "viewFunctions" << &s->functionsDockVisible;
        QTest::newRow("history")
            << int(DockRow::History) << "viewHistory" << &s->historyDockVisible;
        QTest::newRow("variables")
            << int(DockRow::Variables) << "viewVariables" << &s->variablesDockVisible;
        QTest::newRow("user units")
            << int(DockRow::UserUnits) << "viewUserUnits" << &s->userUnitsDockVisible;
    }

    void dockCloseButton()
    {
        QFETCH(int, row);
        QFETCH(QString, viewAction);
        QFETCH(bool *, openFlag);
        QAction *view = window->actionRegistry()->action(viewAction);
        QVERIFY(view);
        window->docks()->showDock(DockRow(row), false);
        view->setChecked(true);
        QDockWidget *dock = window->docks()->dock(DockRow(row));
        QVERIFY(dock);
        QTRY_VERIFY(dock->isVisible());
        // The flag has to be true here, or finding it false after the close would prove nothing.
        QVERIFY(*openFlag);

        // The title bar's close button closes the dock: it is hidden through
        // its own hide path.
        QCloseEvent close;
        // The filter must return true, meaning the event is consumed. The dock itself does not
        // receive this event, so its being hidden afterwards is the filter's work.
        QVERIFY(Access::filter(window, dock, &close));
        QVERIFY(dock->isHidden());
        QVERIFY(!view->isChecked());
        QVERIFY(!*openFlag);
    }

    void captionMenus_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("button");
        QTest::newRow("angle, left click") << "angle" << int(Qt::LeftButton);
        QTest::newRow("angle, right click") << "angle" << int(Qt::RightButton);
        QTest::newRow("format, left click") << "format" << int(Qt::LeftButton);
        QTest::newRow("format, right click") << "format" << int(Qt::RightButton);
    }

    void captionMenus()
    {
        QFETCH(QString, which);
        QFETCH(int, button);
        // The captions sit in the status bar, so it must be showing before one can be clicked.
        window->windowSettings()->setStatusBarVisible(true);
        QLabel *caption = Access::caption(window, which);
        QVERIFY(caption);
        QTRY_VERIFY(caption->isVisible());
        QMenu *menu = window->actionRegistry()->menu(which == QLatin1String("angle") ? QStringLiteral("angleModeMenu")
                                                                                     : QStringLiteral("notationMenu"));
        QVERIFY(menu);
        // Off the caption's corner, so that the two expected places differ: for a caption 20
        // pixels high, a left click opens the menu at 0,20 and a right click at 4,3.
        const QPoint press(4, 3);
        QTest::mouseClick(caption, Qt::MouseButton(button), {}, press);
        QTRY_VERIFY(menu->isVisible());
        // Below the caption on a left click, at the pointer on a right click.
        const QPoint expected = button == Qt::LeftButton ? caption->mapToGlobal(QPoint(0, caption->height()))
                                                         : caption->mapToGlobal(press);
        // Holds only while the menu fits on the screen there, since QMenu moves a popup that would
        // cross an edge. init() keeps the window small and near the top left corner.
        QCOMPARE(menu->pos(), expected);
        menu->close();
        QTRY_VERIFY(!menu->isVisible());
    }

    void stateLabelUnderDrags_data()
    {
        QTest::addColumn<bool>("currentResult");
        QTest::addColumn<bool>("onSplitterHandle");
        QTest::newRow("error label, dock separator") << false << false;
        QTest::newRow("current result, dock separator") << true << false;
        QTest::newRow("error label, splitter handle") << false << true;
        QTest::newRow("current result, splitter handle") << true << true;
    }

    void stateLabelUnderDrags()
    {
        QFETCH(bool, currentResult);
        QFETCH(bool, onSplitterHandle);
        QLabel *label = window->stateLabel();
        QVERIFY(label);
        window->stateLabel()->showText(currentResult ? QStringLiteral("Current result: 2")
                                                     : QStringLiteral("Syntax error"),
                                       currentResult ? AutoCalcMessageKind::CurrentResult : AutoCalcMessageKind::Other);
        QVERIFY(label->isVisible());

        QPoint at(2, 2);
        QWidget *target = window;
        QSplitter *splitter = nullptr;
        if (onSplitterHandle) {
            // Two children are needed because handle(1) is the one between them; QSplitter keeps
            // handle 0 hidden. The splitter itself need not be shown, as the press is sent
            // straight to its handle.
            splitter = new QSplitter(window);
            splitter->addWidget(new QWidget);
            splitter->addWidget(new QWidget);
            target = splitter->handle(1);
        } else {
            // QMainWindow shows a split cursor while the pointer is over a dock separator. Setting
            // it by hand gives that state without having to find a separator's position.
            window->setCursor(Qt::SplitHCursor);
        }
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // Delivered at once and through the application's event filters, so the label can be
        // checked on the next line without waiting.
        QApplication::sendEvent(target, &press);
        // The expected visibility equals the column: a current result stays through the press,
        // while an error text is hidden by it.
        QCOMPARE(label->isVisible(), currentResult);
        window->unsetCursor();
        delete splitter;
        label->hide();
    }

    void stateLabelClick()
    {
        QLabel *label = window->stateLabel();
        window->stateLabel()->showText(QStringLiteral("Syntax error"), AutoCalcMessageKind::Other);
        QVERIFY(label->isVisible());
        // The right click comes first because the left click takes the label away.
        QTest::mouseClick(label, Qt::RightButton, {}, QPoint(3, 3));
        QVERIFY(label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!label->isVisible());
    }

    // Last: the quit marks the process as shutting down.
    void quitPersistsOnPrimaryOnce()
    {
        MainWindow *other = startRestoredWindow();
        QVERIFY(primaryWindow() == window);
        // Handed only to the filters and not sent to the application, so the test process keeps
        // running.
        QEvent quit(QEvent::Quit);
        // Another window's filter leaves the quit alone.
        QVERIFY(!Access::filter(other, QCoreApplication::instance(), &quit));
        QVERIFY(!isShutdownInProgress());
        QVERIFY(!other->lifecycle()->hasPersistedState());
        // The primary window's filter starts the shutdown and persists; the
        // event goes on.
        QVERIFY(!Access::filter(window, QCoreApplication::instance(), &quit));
        QVERIFY(isShutdownInProgress());
        QVERIFY(QCoreApplication::instance()->property("quarkulatorShutdownInProgress").toBool());
        QVERIFY(window->lifecycle()->hasPersistedState());
        const QString layout = Settings::instance()->sessionLayoutJson;
        QVERIFY(!layout.isEmpty());
        // A second quit persists nothing again.
        Settings::instance()->sessionLayoutJson = QStringLiteral("{}");
        // The "{}" put in just before serves as a marker: persisting again would overwrite it with
        // a real layout.
        QVERIFY(!Access::filter(window, QCoreApplication::instance(), &quit));
        QCOMPARE(Settings::instance()->sessionLayoutJson, QStringLiteral("{}"));
        // cleanup() closes only `window`, so the second window has to be closed here.
        closeWindow(other);
    }
};

// Creates the QApplication that the widgets need before the tests run.
QTEST_MAIN(TestWindowEvents)
#include "tst_windowevents.moc"
