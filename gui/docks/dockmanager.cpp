// The docks of one main window (see dockmanager.h).
#include "dockmanager.h"

#include "bookdock.h"
#include "constantswidget.h"
#include "functionswidget.h"

#include <QAbstractItemView>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

namespace {

// The dock is there, shown and docked.
bool isShownDocked(const QDockWidget *dock)
{
    // isHidden reads the dock's own state, so a dock can count here while its window is not on
    // screen.
    return dock && !dock->isHidden() && !dock->isFloating();
}

// The view has a model with at least one row at its root that it shows (a
// filtered list dock hides the rows that do not pass).
bool hasRows(const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return false;
    const int rows = model->rowCount(view->rootIndex());
    const auto *tree = qobject_cast<const QTreeView *>(view);
    // Views that are not trees are judged by their row count alone; a tree needs at least one row
    // that is not hidden.
    if (!tree)
        return rows > 0;
    for (int row = 0; row < rows; ++row)
        if (!tree->isRowHidden(row, view->rootIndex()))
            return true;
    return false;
}

// Lays the window out again now.
void relayout(QMainWindow *window)
{
    // Activating does the pending layout at once instead of waiting for the event loop, so sizes
    // read afterwards are current.
    if (QLayout *layout = window->layout())
        layout->activate();
}

} // namespace

DockManager::DockManager(QMainWindow *windowArg) : window(windowArg)
{
    Q_ASSERT(window);
}

void DockManager::place(QDockWidget *newDock, Qt::DockWidgetArea area)
{
    Q_ASSERT(newDock && !docks.contains(newDock));
    // restoreDockWidget finds a dock's saved place by object name, so the name must be set before
    // this call. The given area is only the fallback, used when no state was restored or it has no
    // place for this dock.
    if (!dockStateRestored || !window->restoreDockWidget(newDock)) {
        window->addDockWidget(area, newDock);
        // The new dock joins the tab group of the docks docked in its area.
        for (QDockWidget *other : std::as_const(docks))
            if (other && !other->isFloating() && window->dockWidgetArea(other) == area)
                window->tabifyDockWidget(other, newDock);
    }
    // Appended last, so the loop above cannot tab the dock with itself.
    docks.append(newDock);
}

// A hidden or floating candidate is not alone but simply false. Hidden and floating neighbours do
// not count against it, while a dock tabbed with it does, as both lie in one area.
bool DockManager::isDockAloneInArea(const QDockWidget *candidate) const
{
    if (!isShownDocked(candidate))
        return false;
    const Qt::DockWidgetArea area = window->dockWidgetArea(const_cast<QDockWidget *>(candidate));
    for (QDockWidget *other : docks)
        if (other != candidate && isShownDocked(other) && window->dockWidgetArea(other) == area)
            return false;
    return true;
}

// Climbs the parents starting with the object itself, so a dock passed in is its own answer; null
// gives null.
QDockWidget *DockManager::ownsWidget(const QObject *object) const
{
    for (const QObject *o = object; o; o = o->parent()) {
        // A dock of another window (or a scratch one) is passed over.
        auto *dock = qobject_cast<QDockWidget *>(const_cast<QObject *>(o));
        if (dock && docks.contains(dock))
            return dock;
    }
    return nullptr;
}

QAbstractItemView *DockManager::itemViewUnderCursor(QWidget *start, const QPoint &globalCursor) const
{
    if (!start)
        return nullptr;
    // First choice is the nearest view around the start widget. One without shown rows is passed
    // over and the climb goes on.
    for (QWidget *w = start; w; w = w->parentWidget()) {
        auto *view = qobject_cast<QAbstractItemView *>(w);
        if (view && ownsWidget(view) && hasRows(view))
            return view;
    }
    // Otherwise the docks are searched by geometry: the cursor is mapped into each visible dock,
    // then into its visible views, and the first with rows wins.
    for (QDockWidget *dock : docks) {
        if (!dock || !dock->isVisible() || !dock->rect().contains(dock->mapFromGlobal(globalCursor)))
            continue;
        const QList<QAbstractItemView *> views = dock->findChildren<QAbstractItemView *>();
        for (QAbstractItemView *view : views)
            if (view->isVisible() && view->rect().contains(view->mapFromGlobal(globalCursor)) && ownsWidget(view)
                && hasRows(view))
                return view;
    }
    return nullptr;
}

QStringList DockManager::openDockObjectNames() const
{
    QStringList names;
    // Floating docks and those behind another tab count as open too; only hidden ones are left
    // out.
    for (const QDockWidget *dock : docks)
        if (dock && !dock->isHidden())
            names.append(dock->objectName());
    return names;
}

QJsonObject DockManager::dockColumnOrders() const
{
    // Starts from the saved orders and overwrites those of docks that have a tree now, so the
    // order of a dock not yet created is carried along.
    QJsonObject orders = savedDockColumnOrders;
    for (const QDockWidget *dock : docks)
        if (const QTreeWidget *tree = dockTree(dock))
            orders.insert(dock->objectName(), headerColumnOrder(tree));
    return orders;
}

void DockManager::setDockColumnOrders(const QJsonObject &orders)
{
    // Kept as well as applied, so that restoreDockColumnOrders can give a dock created later its
    // order.
    savedDockColumnOrders = orders;
    for (QDockWidget *dock : std::as_const(docks))
        restoreDockColumnOrders(dock);
}

void DockManager::restoreDockColumnOrders(QDockWidget *target)
{
    applyColumnOrder(target, savedDockColumnOrders);
}

// Repeats the layout every 100 ms for up to 10 seconds, while the window stays maximized or full
// screen. The timer is made once and belongs to the window; a further call just moves the
// deadline.
void DockManager::startMaximizedSettle()
{
    if (!maximizedLayoutTimer) {
        maximizedLayoutTimer = new QTimer(window);
        maximizedLayoutTimer->setInterval(100);
        QObject::connect(maximizedLayoutTimer, &QTimer::timeout, window, [this] {
            const bool maxOrFull = window->isMaximized() || window->isFullScreen();
            if (maximizedLayoutDeadline.hasExpired() || !maxOrFull) {
                maximizedLayoutTimer->stop();
                return;
            }
            if (QLayout *layout = window->layout()) {
                // Without invalidating, activate would do nothing on a layout that already counts
                // as done.
                layout->invalidate();
                layout->activate();
            }
        });
    }
    maximizedLayoutDeadline = QDeadlineTimer(10000, Qt::CoarseTimer);
    maximizedLayoutTimer->start();
}

// ---- the resize guard and the deferred sizing -----------------------------------------------

void DockManager::rememberWindowSize(int mode)
{
    rememberedSize = window->size();
    // Sizes accepted for an earlier guard are dropped; mode 1 starts the new list with the current
    // size, other modes leave it empty.
    acceptedSizes.clear();
    if (mode == 1)
        acceptedSizes.append(window->size());
    resizeGuard = QDeadlineTimer(2000, Qt::CoarseTimer);
}

// Puts back heights as well as widths. The three lists run in parallel, since resizeDocks pairs a
// dock with the size at the same index.
void DockManager::restoreDockWidths()
{
    QList<QDockWidget *> restored;
    QList<int> widths;
    QList<int> heights;
    for (const auto &[dock, size] : std::as_const(dockSizes)) {
        if (!isShownDocked(dock))
            continue;
        restored.append(dock);
        widths.append(size.width());
        heights.append(size.height());
    }
    // Stored sizes serve once: those of docks skipped above as hidden or floating are dropped too.
    dockSizes.clear();
    if (restored.isEmpty())
        return;
    window->resizeDocks(restored, widths, Qt::Horizontal);
    window->resizeDocks(restored, heights, Qt::Vertical);
    relayout(window);
}

// The deferred steps ask this first, because the dock may have been closed, floated, moved or
// deleted meanwhile; a deleted one arrives as null and gives false.
bool DockManager::stillIn(const QDockWidget *target, Qt::DockWidgetArea area) const
{
    return isShownDocked(target) && window->dockWidgetArea(const_cast<QDockWidget *>(target)) == area;
}

void DockManager::fitDockWidthLater(QDockWidget *target, Qt::DockWidgetArea area, int phase)
{
    Q_ASSERT(phase >= 0 && phase <= 2);
    // The guarded pointer turns null if the dock is deleted before the timer fires, and with the
    // window as context the call is dropped when the window goes.
    QPointer<QDockWidget> guarded(target);
    QTimer::singleShot(0, window, [this, guarded, area, phase] { widenStep(guarded, area, phase); });
}

// One phase of the widening: 0 takes room from the central area, 1 grows
// the window by what is still missing (within the screen), 2 widens the
// dock into the room the window gained.
void DockManager::widenStep(QDockWidget *target, Qt::DockWidgetArea area, int phase)
{
    if (!stillIn(target, area))
        return;
    // Remembered sizes still have to be put back, so the same phase is tried again in a later
    // round instead of measuring widths about to change.
    if (sizeRestorePending) {
        fitDockWidthLater(target, area, phase);
        return;
    }
    // Measured afresh in each phase. If a dock 200 wide lacks 50, phase 0 asks for 250; if it gets
    // just 230, the 20 still missing are what phase 1 works with.
    const int overflow = dockHorizontalOverflow(target);
    if (overflow < 1)
        return;
    if (phase == 1) {
        QScreen *screen = window->screen();
        // A window that fills the screen cannot grow, so the widening ends with what phase 0
        // gained.
        if (window->isMaximized() || window->isFullScreen() || !screen)
            return;
        const WindowGrowth growth = windowGrowth(overflow, window->frameGeometry(), screen->availableGeometry());
        if (growth.grow < 1)
            return;
        // Moving left by as much as the window grows keeps its right edge in place.
        if (growth.moveLeft > 0)
            window->move(window->x() - growth.moveLeft, window->y());
        window->resize(window->width() + growth.grow, window->height());
        // The dock is widened in a later round, after the window has taken its new size.
        fitDockWidthLater(target, area, 2);
        return;
    }
    window->resizeDocks({target}, {overflow + target->width()}, Qt::Horizontal);
    relayout(window);
    // Only phase 0 leads on from here; phase 2 ends the chain, so the widening cannot repeat
    // forever.
    if (phase == 0)
        fitDockWidthLater(target, area, 1);
}

// Shrinks a top or bottom dock to its minimum height, and only one alone in its area, as the
// height is shared by all docks there.
void DockManager::resizeDockAreaLater(QDockWidget *target)
{
    if (!isDockAloneInArea(target))
        return;
    const Qt::DockWidgetArea area = window->dockWidgetArea(target);
    if (area != Qt::TopDockWidgetArea && area != Qt::BottomDockWidgetArea)
        return;
    QPointer<QDockWidget> guarded(target);
    QTimer::singleShot(0, window, [this, guarded, area] {
        if (!stillIn(guarded, area))
            return;
        if (sizeRestorePending) {
            // Starts over through the public path, so being alone and the area are checked again.
            resizeDockAreaLater(guarded);
            return;
        }
        // Height 1 leaves the dock at its minimum height.
        window->resizeDocks({guarded.data()}, {1}, Qt::Vertical);
        relayout(window);
    });
}

// Gives all four corners to the side areas: left and right docks take the full height, and top and
// bottom docks lie between them.
void applyDockCorners(QMainWindow *window)
{
    Q_ASSERT(window);
    window->setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    window->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    window->setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    window->setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
}

// A null dock or one with other contents gives 0, which ends widenStep.
int dockHorizontalOverflow(QDockWidget *target)
{
    if (auto *book = qobject_cast<BookDock *>(target))
        return book->horizontalOverflow();
    QWidget *contents = target ? target->widget() : nullptr;
    if (auto *constants = qobject_cast<ConstantsWidget *>(contents))
        return constants->horizontalOverflow();
    if (auto *functions = qobject_cast<FunctionsWidget *>(contents))
        return functions->horizontalOverflow();
    return 0;
}

// Builds the default arrangement from empty docks in a window that is never shown, then carries it
// over as a saved state. The state matches docks by object name, so the copies need the names of
// the real ones.
void DockManager::resetArrangement()
{
    QMainWindow scratch;
    scratch.setAttribute(Qt::WA_DontShowOnScreen);
    QDockWidget *previousRight = nullptr;
    for (const QDockWidget *existing : std::as_const(docks)) {
        if (!existing)
            continue;
        auto *copy = new QDockWidget(&scratch);
        copy->setObjectName(existing->objectName());
        // The bitfield dock goes to the bottom by itself; the others form one tab group on the
        // right, each tabbed onto the one before.
        if (existing == dock(DockRow::Bitfield)) {
            scratch.addDockWidget(Qt::BottomDockWidgetArea, copy);
            continue;
        }
        scratch.addDockWidget(Qt::RightDockWidgetArea, copy);
        if (previousRight)
            scratch.tabifyDockWidget(previousRight, copy);
        previousRight = copy;
    }
    // Both calls must give the same version number, or restoreState refuses the state.
    window->restoreState(scratch.saveState(1), 1);
    // The restored state also brings the scratch window's default corners, so the window's own are
    // set again afterwards.
    applyDockCorners(window);
}
