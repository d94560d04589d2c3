// The dock layout rules without a calculator window: the dock table's
// names, which docks a saved window state shows and how wide it makes the
// side areas (states made here in a window of the test's own), the stored column-order check and its effect
// on a tree header, and the widening arithmetic of a window for a side dock
// (values worked out by hand in each row).
#include "docks/docklayout.h"
#include "mainwindow/dockmanager.h"
#include "testhelper.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QTreeWidget>

namespace {

// A window with one plain dock per name in names, the ones in shown left
// visible, and its saved state.
QByteArray stateShowing(const QStringList &names, const QStringList &shown)
{
    QMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.setCentralWidget(new QWidget);
    for (const QString &name : names) {
        auto *dock = new QDockWidget(&window);
        dock->setObjectName(name);
        window.addDockWidget(name == QLatin1String("BitfieldDock") ? Qt::BottomDockWidgetArea
                                                                    : Qt::RightDockWidgetArea,
                             dock);
        dock->setVisible(shown.contains(name));
    }
    window.show();
    return window.saveState(DockStateVersion);
}

// The state of a window 1200 px wide whose left area holds the book dock
// `left` px wide and whose right area holds the constants and history docks
// tabbed `right` px wide (0: no dock there), with the bit field below.
QByteArray stateWithSides(int left, int right)
{
    QMainWindow window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.setCentralWidget(new QWidget);
    window.resize(1200, 800);
    QList<QDockWidget *> sized;
    QList<int> widths;
    const auto add = [&window](const char *name, Qt::DockWidgetArea area) {
        auto *dock = new QDockWidget(&window);
        dock->setObjectName(QLatin1String(name));
        window.addDockWidget(area, dock);
        return dock;
    };
    if (left > 0) {
        sized.append(add("BookDock", Qt::LeftDockWidgetArea));
        widths.append(left);
    }
    if (right > 0) {
        QDockWidget *constants = add("ConstantsDock", Qt::RightDockWidgetArea);
        window.tabifyDockWidget(constants, add("HistoryDock", Qt::RightDockWidgetArea));
        sized.append(constants);
        widths.append(right);
    }
    add("BitfieldDock", Qt::BottomDockWidgetArea);
    window.show();
    window.resizeDocks(sized, widths, Qt::Horizontal);
    window.layout()->activate();
    return window.saveState(DockStateVersion);
}

QJsonArray numbers(std::initializer_list<int> values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

} // namespace

class TestDockLayout : public QObject
{
    Q_OBJECT

private slots:
    void objectNamesInTableOrder()
    {
        QCOMPARE(dockObjectNames(),
                 (QStringList{"BookDock", "ConstantsDock", "FunctionsDock", "HistoryDock", "VariablesDock",
                              "UserFunctionsDock", "UserUnitsDock", "BitfieldDock"}));
        QCOMPARE(dockObjectName(DockRow::UserUnits), QStringLiteral("UserUnitsDock"));
        QCOMPARE(dockNamesFromFlags({false, true, false, true, false, false, false, true}),
                 (QStringList{"ConstantsDock", "HistoryDock", "BitfieldDock"}));
        QCOMPARE(dockNamesFromFlags(QList<bool>(dockKindCount(), false)), QStringList());
    }

    void openDocksOfAState_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("ok");

        QTest::newRow("history and bit field open")
            << stateShowing(dockObjectNames(), {"BitfieldDock", "HistoryDock"})
            << QStringList{"HistoryDock", "BitfieldDock"} << true;
        QTest::newRow("every dock closed") << stateShowing(dockObjectNames(), {}) << QStringList() << true;
        // A dock the state does not know stays closed.
        QTest::newRow("state of fewer docks")
            << stateShowing({"ConstantsDock"}, {"ConstantsDock"}) << QStringList{"ConstantsDock"} << true;
        QTest::newRow("random bytes") << QByteArray::fromHex("0badf00d0badf00d0badf00d") << QStringList() << false;
        QTest::newRow("empty") << QByteArray() << QStringList() << false;
    }

    void openDocksOfAState()
    {
        QFETCH(QByteArray, state);
        QFETCH(QStringList, names);
        QFETCH(bool, ok);
        bool restored = !ok;
        QCOMPARE(openDockNamesFromState(state, &restored), names);
        QCOMPARE(restored, ok);
    }

    void sideWidthsOfAState_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("a tab group on the right") << stateWithSides(0, 340) << 0 << 340;
        QTest::newRow("both sides") << stateWithSides(250, 300) << 250 << 300;
        QTest::newRow("the bit field alone") << stateWithSides(0, 0) << 0 << 0;
        QTest::newRow("random bytes") << QByteArray::fromHex("0badf00d0badf00d0badf00d") << 0 << 0;
        QTest::newRow("empty") << QByteArray() << 0 << 0;
    }

    // The widths a state gives the side areas where there is room for them.
    void sideWidthsOfAState()
    {
        QFETCH(QByteArray, state);
        QFETCH(int, left);
        QFETCH(int, right);
        const SideDockWidths widths = sideDockWidthsFromState(state);
        QCOMPARE(widths.left, left);
        QCOMPARE(widths.right, right);
    }

    void columnOrders_data()
    {
        QTest::addColumn<QJsonArray>("order");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QList<int>>("applied");

        QTest::newRow("Value first") << numbers({1, 0, 2}) << true << QList<int>{1, 0, 2};
        QTest::newRow("natural") << numbers({0, 1, 2}) << true << QList<int>{0, 1, 2};
        QTest::newRow("reversed") << numbers({2, 1, 0}) << true << QList<int>{2, 1, 0};
        QTest::newRow("repeated index") << numbers({0, 0, 1}) << false << QList<int>{0, 1, 2};
        QTest::newRow("too short") << numbers({1, 0}) << false << QList<int>{0, 1, 2};
        QTest::newRow("too long") << numbers({1, 0, 2, 3}) << false << QList<int>{0, 1, 2};
        QTest::newRow("out of range") << numbers({0, 1, 3}) << false << QList<int>{0, 1, 2};
        QTest::newRow("negative") << numbers({-1, 0, 1}) << false << QList<int>{0, 1, 2};
        QTest::newRow("not a number") << QJsonArray{1, QStringLiteral("0"), 2} << false << QList<int>{0, 1, 2};
        QTest::newRow("missing") << QJsonArray() << false << QList<int>{0, 1, 2};
    }

    void columnOrders()
    {
        QFETCH(QJsonArray, order);
        QFETCH(bool, valid);
        QFETCH(QList<int>, applied);
        QCOMPARE(isValidColumnOrder(order, 3), valid);
        QCOMPARE(columnOrderOrNatural(order, 3), applied);

        // On a tree of three columns first put in another order.
        QDockWidget dock;
        dock.setObjectName(QStringLiteral("ConstantsDock"));
        auto *tree = new QTreeWidget;
        tree->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Unit")});
        dock.setWidget(tree);
        tree->header()->moveSection(2, 0);
        QJsonObject orders;
        orders.insert(QStringLiteral("ConstantsDock"), order);
        applyColumnOrder(&dock, orders);
        QCOMPARE(headerColumnOrder(tree), numbers({applied.at(0), applied.at(1), applied.at(2)}));
    }

    void dockWithoutTreeIsLeftAlone()
    {
        QDockWidget dock;
        dock.setWidget(new QWidget);
        QCOMPARE(dockTree(&dock), nullptr);
        applyColumnOrder(&dock, QJsonObject{{QStringLiteral("ConstantsDock"), numbers({1, 0})}});
    }

    void windowGrowth_data()
    {
        QTest::addColumn<int>("overflow");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("moveLeft");
        QTest::addColumn<int>("grow");

        const QRect screen(0, 0, 1280, 1000);
        // Frame 800 wide ending 40 pixels before the right edge (right 1239).
        QTest::newRow("100 lacking, 40 from the edge") << 100 << QRect(440, 100, 800, 600) << screen << 60 << 100;
        QTest::newRow("room enough on the right") << 100 << QRect(100, 100, 800, 600) << screen << 0 << 100;
        // 1280 - 1200 = 80 is all the screen has.
        QTest::newRow("capped by the screen width") << 300 << QRect(40, 0, 1200, 600) << screen << 40 << 80;
        // Moving 60 would pass the left edge at 20: only 20.
        QTest::newRow("never past the left edge") << 100 << QRect(20, 0, 1240, 600) << screen << 20 << 40;
        QTest::newRow("window as wide as the screen") << 100 << QRect(0, 0, 1280, 600) << screen << 0 << 0;
        QTest::newRow("nothing lacking") << 0 << QRect(100, 100, 800, 600) << screen << 0 << 0;
        QTest::newRow("screen area not at the origin")
            << 100 << QRect(1740, 0, 800, 600) << QRect(1280, 0, 1300, 1000) << 60 << 100;
    }

    void windowGrowth()
    {
        QFETCH(int, overflow);
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(int, moveLeft);
        QFETCH(int, grow);
        const WindowGrowth growth = ::windowGrowth(overflow, frame, available);
        QCOMPARE(growth.moveLeft, moveLeft);
        QCOMPARE(growth.grow, grow);
    }

    void cornersBelongToTheSides()
    {
        QMainWindow window;
        window.setCorner(Qt::TopLeftCorner, Qt::TopDockWidgetArea);
        window.setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
        applyDockCorners(&window);
        QCOMPARE(window.corner(Qt::TopLeftCorner), Qt::LeftDockWidgetArea);
        QCOMPARE(window.corner(Qt::BottomLeftCorner), Qt::LeftDockWidgetArea);
        QCOMPARE(window.corner(Qt::TopRightCorner), Qt::RightDockWidgetArea);
        QCOMPARE(window.corner(Qt::BottomRightCorner), Qt::RightDockWidgetArea);
    }
};

QUARK_TEST_MAIN(TestDockLayout)

#include "tst_docklayout.moc"
