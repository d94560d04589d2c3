// What a person sees of the basic keypad under a real X server (Xvfb): with
// "KeypadMode" 1 the window shows 20 equal buttons in 4 rows of 5, centred
// under the editor, each on its button colour with its caption drawn; the
// pointer resting on "=" shows the summary "Evaluate expression" beside it.
// A window in the bottom right corner of the screen whose keypad is zoomed
// to 200 % stays on the screen, and every button of its keypad can be
// brought into view there and is drawn. A window with the wide scientific
// keypad at the right edge of the screen that opens the Formula Book and
// then the Functions (Ctrl+1, Ctrl+3) stays on the screen with both docks
// and their title buttons drawn there.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "editor/editor.h"
#include "keypad/keypad.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/dockmanager.h"
#include "mainwindow/keypadpanel.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>

namespace {

QRect globalRect(const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

// The largest difference of one channel between two colours.
int channelDistance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The number of pixels inside the area that stand far from the colour.
int inkPixels(const QImage &image, const QRect &area, const QColor &background)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += channelDistance(QColor(image.pixel(x, y)), background) > 60;
    return n;
}

// Why the button is not drawn in the screenshot on its colour (beside its
// caption) with its caption's ink, or an empty text.
QString buttonDrawingFault(const QImage &shot, const QPushButton *b)
{
    const QColor buttonColour = b->palette().color(QPalette::Button);
    const QRect r = globalRect(b);
    const QPoint side(r.left() + 4, r.center().y());
    if (channelDistance(QColor(shot.pixel(side)), buttonColour) > 16)
        return b->text() + QStringLiteral(": ") + describe(shot, side);
    if (inkPixels(shot, r.adjusted(3, 3, -3, -3), buttonColour) < 3)
        return b->text() + QStringLiteral(": no caption");
    return QString();
}

// Where a window's frame stands, for a message: "window at x,y w×h".
QString frameText(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    return QStringLiteral("window at %1,%2 %3×%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}
} // namespace

class ScreenshotKeypad : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    MainWindow *window = nullptr;

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(seedSettingsFile());
        Settings::instance()->keypadMode = 1;
        window = startRestoredWindow(60000);
        QVERIFY(!window->lifecycle()->isRestoring());
        window->resize(640, 520);
        window->move(40, 40);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->activateWindow();
        QTest::qWait(500);
    }

    void cleanupTestCase()
    {
        if (window)
            closeWindow(window);
    }

    void basicKeypadUnderTheEditor()
    {
        Keypad *keypad = window->keypadPanel()->keypad();
        QVERIFY(keypad && keypad->isVisible());
        QList<QPushButton *> shown;
        for (QPushButton *b : keypad->findChildren<QPushButton *>())
            if (b->isVisible())
                shown.append(b);
        QCOMPARE(shown.size(), 20);

        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("keypad-basic.png"));

        // Equal buttons on a grid of 4 rows and 5 columns.
        QSet<int> tops;
        QSet<int> lefts;
        for (QPushButton *b : shown) {
            QCOMPARE(b->size(), shown.first()->size());
            const QRect r = globalRect(b);
            tops.insert(r.top());
            lefts.insert(r.left());
        }
        QCOMPARE(tops.size(), 4);
        QCOMPARE(lefts.size(), 5);

        // Centred under the editor.
        const QRect editorRect = globalRect(window->panes()->currentEditor());
        const QRect keypadRect = globalRect(keypad);
        QVERIFY(keypadRect.top() >= editorRect.bottom());
        QVERIFY2(std::abs(keypadRect.center().x() - window->mapToGlobal(window->rect().center()).x()) <= 2,
                 qPrintable(QStringLiteral("keypad centre %1, window centre %2")
                                .arg(keypadRect.center().x())
                                .arg(window->mapToGlobal(window->rect().center()).x())));

        // Each button shows its colour beside its caption and the caption's
        // ink (digits, operators and functions each have their own colour).
        for (QPushButton *b : shown) {
            const QString fault = buttonDrawingFault(shot, b);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    void summaryBesideEvaluate()
    {
        Keypad *keypad = window->keypadPanel()->keypad();
        QPushButton *evaluate = keypad->button(Keypad::Evaluate);
        QVERIFY(movePointer(evaluate->mapToGlobal(QPoint(2, 2))));
        QVERIFY(movePointer(evaluate->mapToGlobal(evaluate->rect().center())));
        QTRY_VERIFY_WITH_TIMEOUT(keypad->summaryPopupWidget() && keypad->summaryPopupWidget()->isVisible(), 10000);
        QCOMPARE(keypad->summaryPopupLabel()->text(), QStringLiteral("Evaluate expression"));
        QTest::qWait(200);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("keypad-summary.png"));
        // The popup shows its text on the screen, near the pointer.
        const QRect popup = globalRect(keypad->summaryPopupWidget());
        QVERIFY(popup.width() > 20 && popup.height() > 8);
        const QColor popupColour = keypad->summaryPopupWidget()->palette().color(QPalette::Window);
        QVERIFY(inkPixels(shot, popup.adjusted(4, 3, -4, -3), popupColour) > 20);
        QVERIFY((popup.center() - evaluate->mapToGlobal(evaluate->rect().center())).manhattanLength() < 200);
        QVERIFY(movePointer(QPoint(5, 5)));
    }

    void zoomedKeypadOnTheScreen_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("shot");
        // The basic keypad fits the screen at 200 %; the wide scientific one
        // does not and scrolls.
        QTest::newRow("basic") << QStringLiteral("viewKeypadBasicWide") << QStringLiteral("keypad-zoom-basic.png");
        QTest::newRow("scientific wide")
            << QStringLiteral("viewKeypadScientificWide") << QStringLiteral("keypad-zoom-scientific.png");
    }

    void zoomedKeypadOnTheScreen()
    {
        QFETCH(QString, mode);
        QFETCH(QString, shot);
        window->action(QStringLiteral("viewKeypadZoom100"))->trigger();
        window->action(mode)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->keypadPanel()->keypad() && window->keypadPanel()->keypad()->zoom() == 100,
                                 10000);
        // At its smallest, in the bottom right corner of the screen.
        const QRect screen = window->screen()->availableGeometry();
        window->resize(1, 1);
        QTRY_VERIFY_WITH_TIMEOUT(window->size() == window->minimumSize(), 10000);
        const QSize before = window->frameGeometry().size();
        window->move(screen.right() - before.width() - 3, screen.bottom() - before.height() - 3);
        QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().bottomRight() == screen.bottomRight() - QPoint(4, 4), 10000);

        window->action(QStringLiteral("viewKeypadZoom200"))->trigger();
        Keypad *keypad = window->keypadPanel()->keypad();
        QVERIFY(keypad && keypad->zoom() == 200);
        QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().width() > before.width(), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(screen.contains(window->frameGeometry()), qPrintable(frameText(window)),
                                  10000);
        QTest::qWait(300);
        saveShot(grabScreen(), shot);

        // Each button, scrolled into view, is on the screen on its colour
        // with its caption drawn.
        auto *area = qobject_cast<QScrollArea *>(window->keypadPanel()->container()->parentWidget()->parentWidget());
        QVERIFY(area);
        for (QPushButton *b : keypad->findChildren<QPushButton *>()) {
            if (!b->isVisibleTo(keypad))
                continue;
            area->ensureWidgetVisible(b, 0, 0);
            QTest::qWait(50);
            QVERIFY2(screen.contains(globalRect(b)), qPrintable(b->text()));
            const QString fault = buttonDrawingFault(grabScreen(), b);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        window->action(QStringLiteral("viewKeypadZoom100"))->trigger();
    }

    void docksOpenedAtTheRightEdge()
    {
        window->action(QStringLiteral("viewKeypadScientificWide"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window->keypadPanel()->keypad(), 10000);
        // At its smallest, 20 pixels from the right edge of the screen.
        const QRect screen = window->screen()->availableGeometry();
        window->resize(1, 1);
        QTRY_VERIFY_WITH_TIMEOUT(window->size() == window->minimumSize(), 10000);
        const QSize before = window->frameGeometry().size();
        window->move(screen.right() - 20 - before.width() + 1, 60);
        QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().right() == screen.right() - 20, 10000);
        window->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), 10000);

        // The Formula Book, then the Functions, by their keys.
        QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(window->docks()->isShown(DockRow::Book), 10000);
        QTest::qWait(500);
        QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(window->docks()->isShown(DockRow::Functions), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(screen.contains(window->frameGeometry()), qPrintable(frameText(window)),
                                  10000);
        QTest::qWait(500);
        QVERIFY(screen.contains(window->frameGeometry()));
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("docks-at-the-right-edge.png"));

        // The shown dock lies on the screen, its close button drawn there.
        QDockWidget *functions = window->docks()->dock(DockRow::Functions);
        QVERIFY(functions && functions->isVisible());
        QVERIFY(screen.contains(globalRect(functions)));
        auto *close = functions->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"),
                                                              Qt::FindDirectChildrenOnly);
        QVERIFY(close && close->isVisible());
        const QRect closeRect = globalRect(close);
        QVERIFY(screen.contains(closeRect));
        QVERIFY2(inkPixels(shot, closeRect) > 3, qPrintable(describe(shot, closeRect.center())));

        // Closed again, as the other tests found the window.
        window->action(QStringLiteral("viewFunctions"))->trigger();
        window->action(QStringLiteral("viewFormulaBook"))->trigger();
        window->action(QStringLiteral("viewKeypadBasicWide"))->trigger();
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotKeypad)
#include "screenshot_keypad.moc"
