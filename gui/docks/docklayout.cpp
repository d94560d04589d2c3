// Dock layout rules without a real window (see docklayout.h).
#include "docklayout.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QTreeWidget>

#include <memory>

QStringList dockObjectNames()
{
    QStringList names;
    names.reserve(dockKindCount());
    for (const DockKind &kind : dockKinds())
        names.append(QString::fromLatin1(kind.objectName));
    return names;
}

QString dockObjectName(DockRow row)
{
    return QString::fromLatin1(dockKind(row).objectName);
}

QStringList dockNamesFromFlags(const QList<bool> &flags)
{
    // Position i in flags belongs to row i of the table. Where asserts are compiled out, the loop
    // stops at the shorter of the two instead of reading past the end.
    Q_ASSERT(flags.size() == dockKindCount());
    QStringList names;
    const std::span<const DockKind> kinds = dockKinds();
    for (std::size_t i = 0; i < kinds.size() && i < static_cast<std::size_t>(flags.size()); ++i)
        if (flags.at(static_cast<qsizetype>(i)))
            names.append(QString::fromLatin1(kinds[i].objectName));
    return names;
}

namespace {

// A hidden main window of its own with one plain dock per row of the dock
// table, all hidden, in which a state can show what it holds without
// touching a real window.
struct ScratchDockWindow {
    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    // Borrowed pointers in table order; the window owns the docks.
    QList<QDockWidget *> docks;

    ScratchDockWindow()
    {
        window->setAttribute(Qt::WA_DontShowOnScreen);
        for (const QString &name : dockObjectNames()) {
            auto *dock = new QDockWidget(window.get());
            // restoreState finds docks by object name, so the name must be set before any restore.
            dock->setObjectName(name);
            dock->setAttribute(Qt::WA_DontShowOnScreen);
            window->addDockWidget(Qt::RightDockWidgetArea, dock);
            // Hidden to begin with, so that a dock found shown later was shown by the state.
            dock->hide();
            docks.append(dock);
        }
    }

    // Fails when the state was saved with another version number.
    bool restore(const QByteArray &state) { return window->restoreState(state, DockStateVersion); }
};

} // namespace

QStringList openDockNamesFromState(const QByteArray &state, bool *ok)
{
    Q_ASSERT(ok);
    ScratchDockWindow scratch;
    *ok = scratch.restore(state);
    QStringList names;
    // Asks isHidden rather than isVisible: the scratch window itself is not shown here, so
    // isVisible would be false for every dock.
    if (*ok)
        for (const QDockWidget *dock : std::as_const(scratch.docks))
            if (!dock->isHidden())
                names.append(dock->objectName());
    return names;
}

int SideDockWidths::of(Qt::DockWidgetArea area) const
{
    return area == Qt::LeftDockWidgetArea ? left : area == Qt::RightDockWidgetArea ? right : 0;
}

// For example, {200, 0} and {150, 300} give {200, 300}.
SideDockWidths SideDockWidths::expandedTo(const SideDockWidths &other) const
{
    return {qMax(left, other.left), qMax(right, other.right)};
}

QDockWidget *sideAreaDock(const QMainWindow *window, Qt::DockWidgetArea area)
{
    Q_ASSERT(window);
    QDockWidget *widest = nullptr;
    // Only direct children count as the window's docks. Among docks of equal width the first one
    // found stays.
    for (QDockWidget *dock : window->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (dock->isVisible() && !dock->isFloating() && window->dockWidgetArea(dock) == area &&
            (!widest || dock->width() > widest->width()))
            widest = dock;
    return widest;
}

SideDockWidths sideDockWidths(const QMainWindow *window)
{
    SideDockWidths widths;
    if (const QDockWidget *dock = sideAreaDock(window, Qt::LeftDockWidgetArea))
        widths.left = dock->width();
    if (const QDockWidget *dock = sideAreaDock(window, Qt::RightDockWidgetArea))
        widths.right = dock->width();
    return widths;
}

SideDockWidths sideDockWidthsFromState(const QByteArray &state)
{
    ScratchDockWindow scratch;
    // Without a central widget the docks would spread over the whole window and their widths would
    // say nothing about the state.
    scratch.window->setCentralWidget(new QWidget);
    if (!scratch.restore(state))
        return {};
    // Far wider and higher than any screen: the central area takes what the
    // side areas leave, so each area gets the width the state gave it. A
    // tabbed dock that is not the current tab is never laid out; the current
    // one shows its group's width.
    scratch.window->resize(1 << 14, 1 << 12);
    // sideAreaDock counts visible docks only, so the window has to be shown; WA_DontShowOnScreen
    // keeps it off the screen. Activating the layout settles the geometry now instead of in a
    // later event.
    scratch.window->show();
    if (QLayout *layout = scratch.window->layout())
        layout->activate();
    return sideDockWidths(scratch.window.get());
}

bool isValidColumnOrder(const QJsonArray &order, int count)
{
    if (order.size() != count)
        return false;
    // With the length already equal to count, being in range and free of repeats is enough for a
    // permutation. For count 3, [2,0,1] passes, [0,0,2] fails at the second 0 and [0,1,3] at the
    // 3.
    QList<bool> seen(count, false);
    for (const QJsonValue &value : order) {
        // Anything but a whole number becomes -1 and is rejected by the range check.
        const int logical = value.toInt(-1);
        if (logical < 0 || logical >= count || seen.at(logical))
            return false;
        seen[logical] = true;
    }
    return true;
}

QList<int> columnOrderOrNatural(const QJsonArray &order, int count)
{
    Q_ASSERT(count >= 0);
    const bool valid = isValidColumnOrder(order, count);
    QList<int> logical;
    logical.reserve(count);
    for (int i = 0; i < count; ++i)
        logical.append(valid ? order.at(i).toInt() : i);
    return logical;
}

QTreeWidget *dockTree(const QDockWidget *dock)
{
    return dock ? dock->findChild<QTreeWidget *>() : nullptr;
}

QJsonArray headerColumnOrder(const QTreeWidget *tree)
{
    Q_ASSERT(tree);
    const QHeaderView *header = tree->header();
    QJsonArray order;
    for (int i = 0; i < header->count(); ++i)
        order.append(header->logicalIndex(i));
    return order;
}

void applyColumnOrder(QDockWidget *dock, const QJsonObject &orders)
{
    QTreeWidget *tree = dockTree(dock);
    if (!tree)
        return;
    QHeaderView *header = tree->header();
    // A dock without an entry yields an empty array, which is invalid for a header with columns
    // and so gives the natural order.
    const QList<int> logical = columnOrderOrNatural(orders.value(dock->objectName()).toArray(), header->count());
    // Fills the positions from the left; a move to i shifts only sections at i or beyond, so
    // finished ones stay put. The visual index is looked up each time because earlier moves change
    // it. For [2,0,1] from the natural order, the first move already gives 2,0,1 and the others
    // change nothing.
    for (int i = 0; i < logical.size(); ++i)
        header->moveSection(header->visualIndex(logical.at(i)), i);
}

WindowGrowth windowGrowth(int overflow, const QRect &frame, const QRect &available)
{
    WindowGrowth growth;
    const int grow = qMin(overflow, available.width() - frame.width());
    // Covers a zero or negative overflow as well as a frame already as wide as the available area.
    if (grow < 1)
        return growth;
    growth.grow = grow;
    // The frame's right edge after growing passes the area's by excess.
    const int excess = frame.right() + grow - available.right();
    // With an available area 1920 wide from 0, a frame at 1000 of width 800 and an overflow of
    // 200, the right edge goes from 1799 to 1999, 80 past 1919, so the window moves left by 80.
    // The inner maximum keeps the move at 0 for a frame already beyond the left edge.
    if (excess > 0)
        growth.moveLeft = qMin(excess, qMax(0, frame.left() - available.left()));
    return growth;
}
