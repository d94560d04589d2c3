// The window inside its screen whatever opens in it: a calculator window on
// one desktop screen of 1600 × 900 (offscreen, see tests/CMakeLists.txt)
// opens docks beside a wide keypad, switches and zooms keypads, and starts
// again from a saved frame wider than the screen or from a layout of 64
// panes side by side; each time its frame ends inside the screen's
// available area, with every pane and button still reachable. A window that
// grew only to make room for docks gives that room back when they close.
// The expected places are the screen's edges, given by the screen's
// configuration file, and the widths the window had before.
#include "customkeypad.h"
#include "display/resultdisplay.h"
#include "keypad/keypad.h"
#include "mainwindow/dockmanager.h"
#include "mainwindow/keypadpanel.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/sessionpanes.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "layouttestsupport.h"
#include "testhelper.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>

namespace {

// The screen of tests/data/offscreen-desktop-screen.json.
const QRect DesktopScreen(0, 0, 1600, 900);

QString describe(const QRect &frame)
{
    return QStringLiteral("frame at %1,%2, %3 × %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

// A custom keypad of rows × columns, every cell a button.
CustomKeypadLayout fullGrid(int rows, int columns)
{
    CustomKeypadLayout grid{rows, columns, {}};
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            grid.buttons.append({i, j, QString::number(i * columns + j), QStringLiteral("1"),
                                 CustomKeypadButton::InsertText});
    return grid;
}

// The View actions of the eight docks.
const QStringList DockActions{QStringLiteral("viewFormulaBook"),   QStringLiteral("viewConstants"),
                              QStringLiteral("viewFunctions"),     QStringLiteral("viewVariables"),
                              QStringLiteral("viewUserFunctions"), QStringLiteral("viewUserUnits"),
                              QStringLiteral("viewHistory"),       QStringLiteral("viewBitfield")};

// A session file with an empty history.
bool writeSessionFile(const QString &name)
{
    ensureSessionsFolder();
    QFile f(sessionFilePath(name));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QStringLiteral("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\","
                           "\"$id\":\"%1\",\"session\":\"%2\",\"history\":[]}")
                .arg(sessionSchemaId(), name)
                .toUtf8());
    return true;
}

// A layout document of one window whose root holds `panes` panes side by
// side, each with a session of its own.
QString panesSideBySide(int panes)
{
    QJsonArray children;
    QJsonArray sizes;
    QJsonArray tabs;
    for (int i = 0; i < panes; ++i) {
        const QString name = QStringLiteral("s%1").arg(i, 3, 10, QLatin1Char('0'));
        writeSessionFile(name);
        const QJsonObject tab{{QStringLiteral("name"), name}};
        tabs.append(tab);
        children.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                                    {QStringLiteral("active"), name},
                                    {QStringLiteral("tabs"), QJsonArray{tab}}});
        sizes.append(100);
    }
    const QJsonObject root{{QStringLiteral("type"), QStringLiteral("split")},
                           {QStringLiteral("orientation"), QStringLiteral("horizontal")},
                           {QStringLiteral("sizes"), sizes},
                           {QStringLiteral("children"), children},
                           {QStringLiteral("active"), QStringLiteral("s000")},
                           {QStringLiteral("tabs"), tabs}};
    return QString::fromUtf8(QJsonDocument(oneWindowLayout(root)).toJson(QJsonDocument::Compact));
}

// Why one of the widgets cannot be scrolled into view inside its window
// on the screen, or an empty text.
QString firstOutOfReach(const QWidgetList &widgets)
{
    for (QWidget *w : widgets) {
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(p)) {
                // The whole widget, as a user scrolls to it: its centre with
                // room for each half (and the pixel the centre stands on).
                const QRect inContents(w->mapTo(area->widget(), QPoint(0, 0)), w->size());
                area->ensureVisible(inContents.center().x(), inContents.center().y(), w->width() / 2 + 1,
                                    w->height() / 2 + 1);
                break;
            }
        // Shown where the window, and the scroll area it is in, show it.
        const QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QWidget *top = w->window();
        QRect visible(top->mapToGlobal(QPoint(0, 0)), top->size());
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(p))
                visible &= QRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        if (!DesktopScreen.contains(shown) || !visible.contains(shown))
            return QStringLiteral("%1 \"%2\" at %3,%4, %5 × %6")
                .arg(QString::fromLatin1(w->metaObject()->className()),
                     qobject_cast<QPushButton *>(w) ? static_cast<QPushButton *>(w)->text() : QString())
                .arg(shown.x())
                .arg(shown.y())
                .arg(shown.width())
                .arg(shown.height());
    }
    return QString();
}

// The saved geometry of a frame at `frame` on the screen, as a window
// placed there saves it.
QByteArray savedGeometry(const QRect &frame)
{
    QWidget probe;
    probe.setGeometry(frame);
    return probe.saveGeometry();
}

} // namespace

class TestWindowOnScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    MainWindow *window = nullptr;


    // Places the window at the width it allows nearest to `width`, its right
    // edge `gap` pixels inside the screen's.
    static void placeAtRightEdge(MainWindow *w, int width, int gap)
    {
        w->resize(width, w->height());
        const QRect frame = w->frameGeometry();
        w->move(DesktopScreen.right() - gap - frame.width() + 1, 100);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        Settings *s = Settings::instance();
        s->keypadMode = 1;
        s->keypadZoomPercent = 100;
        s->customKeypad = Settings::defaultCustomKeypad();
        resetWindowPlacementSettings();
    }

    void cleanup()
    {
        if (window)
            closeWindow(window);
        resetWindowTestState();
    }

    void staysInsideTheScreen_data()
    {
        QTest::addColumn<int>("keypadMode");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("docksOpen");       // every dock flagged open at start
        QTest::addColumn<int>("rightEdgeGap");     // placed this far from the right edge; -1: left where it starts
        QTest::addColumn<QRect>("savedFrame");     // the frame saved at the last quit; empty: none
        QTest::addColumn<int>("panes");            // panes side by side in the saved layout; 0: none
        QTest::addColumn<QStringList>("actions");  // triggered in turn, as by their shortcuts
        const QStringList none;
        QTest::newRow("Formula Book, then Functions beside the wide keypad")
            << 3 << 100 << false << 20 << QRect() << 0
            << QStringList{QStringLiteral("viewFormulaBook"), QStringLiteral("viewFunctions")};
        QTest::newRow("Constants beside a custom 4 × 20 keypad at 200 %")
            << 5 << 200 << false << 0 << QRect() << 0 << QStringList{QStringLiteral("viewConstants")};
        QTest::newRow("custom keypad with every dock open")
            << 1 << 100 << true << -1 << QRect() << 0 << QStringList{QStringLiteral("viewKeypadCustom")};
        QTest::newRow("every dock closed after the custom keypad")
            << 1 << 100 << true << -1 << QRect() << 0
            << (QStringList{QStringLiteral("viewKeypadCustom")} + DockActions);
        QTest::newRow("start from a saved frame wider than the screen")
            << 5 << 200 << true << -1 << QRect(40, 60, 1704, 700) << 0 << none;
        QTest::newRow("start from a layout simplified to 64 panes")
            << 1 << 100 << false << -1 << QRect() << 100 << none;
    }

    // Each case ends with the frame inside the screen's available area, and
    // every pane and keypad button can be scrolled into view on the screen.
    void staysInsideTheScreen()
    {
        QFETCH(int, keypadMode);
        QFETCH(int, zoom);
        QFETCH(bool, docksOpen);
        QFETCH(int, rightEdgeGap);
        QFETCH(QRect, savedFrame);
        QFETCH(int, panes);
        QFETCH(QStringList, actions);
        Settings *s = Settings::instance();
        s->keypadMode = keypadMode;
        s->keypadZoomPercent = zoom;
        s->customKeypad = fullGrid(4, 20);
        for (const DockKind &kind : dockKinds())
            s->*kind.openFlag = docksOpen;
        if (savedFrame.isValid())
            s->windowGeometry = savedGeometry(savedFrame);
        if (panes > 0)
            s->sessionLayoutJson = panesSideBySide(panes);

        window = startShownWindow();
        QCOMPARE(window->screen()->availableGeometry(), DesktopScreen);
        if (rightEdgeGap >= 0)
            placeAtRightEdge(window, 700, rightEdgeGap);
        for (const QString &id : actions) {
            QAction *action = window->action(id);
            QVERIFY2(action, qPrintable(id));
            action->trigger();
            settledFrame(window);
        }
        const QRect frame = settledFrame(window);
        QVERIFY2(DesktopScreen.contains(frame), qPrintable(describe(frame)));
        QWidgetList reachable;
        for (ResultDisplay *display : window->panes()->displays())
            reachable.append(display);
        if (Keypad *keypad = window->keypadPanel()->keypad())
            for (QPushButton *button : keypad->findChildren<QPushButton *>())
                if (button->isVisibleTo(keypad))
                    reachable.append(button);
        const QString fault = firstOutOfReach(reachable);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void givesBackTheRoomOfClosedDocks_data()
    {
        QTest::addColumn<int>("keypadMode");
        QTest::addColumn<bool>("docksOpen");
        QTest::addColumn<QStringList>("opening");  // the actions before the window is measured
        QTest::addColumn<QStringList>("actions");  // then triggered in turn
        QTest::newRow("Formula Book and Functions opened and closed beside the wide keypad")
            << 3 << false << QStringList()
            << QStringList{QStringLiteral("viewFormulaBook"), QStringLiteral("viewFunctions"),
                           QStringLiteral("viewFormulaBook"), QStringLiteral("viewFunctions")};
        QTest::newRow("Bitfield opened and closed under a low window")
            << 1 << false << QStringList()
            << QStringList{QStringLiteral("viewBitfield"), QStringLiteral("viewBitfield")};
        QTest::newRow("every dock closed after the custom keypad")
            << 1 << true << QStringList() << (QStringList{QStringLiteral("viewKeypadCustom")} + DockActions);
    }

    // A window at its smallest that grew only to make room for docks is, once
    // they are closed again, no larger than before or than it needs.
    void givesBackTheRoomOfClosedDocks()
    {
        QFETCH(int, keypadMode);
        QFETCH(bool, docksOpen);
        QFETCH(QStringList, actions);
        Settings *s = Settings::instance();
        s->keypadMode = keypadMode;
        s->customKeypad = fullGrid(4, 20);
        for (const DockKind &kind : dockKinds())
            s->*kind.openFlag = docksOpen;
        window = startShownWindow();
        placeAtRightEdge(window, 1, 20);
        window->move(window->x(), 40);
        const QSize before = settledFrame(window).size();
        for (const QString &id : actions) {
            window->action(id)->trigger();
            settledFrame(window);
        }
        const QSize after = settledFrame(window).size();
        const QSize needed = window->minimumSize() + (window->frameGeometry().size() - window->size());
        QVERIFY2(after.width() <= qMax(before.width(), needed.width())
                     && after.height() <= qMax(before.height(), needed.height()),
                 qPrintable(QStringLiteral("%1 × %2 after, %3 × %4 before, %5 × %6 needed")
                                .arg(after.width())
                                .arg(after.height())
                                .arg(before.width())
                                .arg(before.height())
                                .arg(needed.width())
                                .arg(needed.height())));
    }
};

QUARK_TEST_MAIN(TestWindowOnScreen)

#include "tst_windowonscreen.moc"
