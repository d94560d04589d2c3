// The docks of one main window: which exist and in which order they were
// added, where a new one goes, the column orders of their trees, the dock
// state left for after the geometry settles, the settle timer of a window
// restored maximised, and the resize guard with the deferred dock sizing.
//
// The window owns one DockManager and keeps the names the rest of the window
// uses (`docks`, `constantsDock` …, `savedDockColumnOrders`) as references
// into it; what needs the window's slots, actions or settings (creating the
// docks, the View actions, the flags) stays in the window.
//
// Invariants: `docks` holds every dock ever added, in order of addition,
// and loses none (a dock lives as long as its window); `rows` holds the same
// docks by their row of the dock table, null until created. Every deferred
// step is a zero-delay single shot with the window as context and a guarded
// dock pointer, so it dies with the window and skips a dock that went.
// Error discipline: nothing fails; deferred steps whose dock was destroyed,
// hidden, floated or moved to another area end without effect. GUI thread only.
#pragma once

#include "docklayout.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSize>

class QAbstractItemView;
class QDockWidget;
class QMainWindow;
class QObject;
class QPoint;
class QTimer;
class QWidget;

class DockManager
{
public:
    explicit DockManager(QMainWindow *window);
    DockManager(const DockManager &) = delete;
    DockManager &operator=(const DockManager &) = delete;

    QDockWidget *dock(DockRow row) const { return rows[static_cast<int>(row)]; }

    // Places a new dock: at its saved place when the last layout restore
    // succeeded and the state knows it, else in area, tabified onto the
    // docks docked there; then it joins `docks`.
    void place(QDockWidget *newDock, Qt::DockWidgetArea area);
    // The dock is shown, docked, and no other shown docked dock shares its area.
    bool isDockAloneInArea(const QDockWidget *candidate) const;
    // The dock of `docks` that contains object (or is it), else null.
    QDockWidget *ownsWidget(const QObject *object) const;
    // The non-empty item view of a dock at start or its parents, else the
    // first visible non-empty one under globalCursor; null when none.
    QAbstractItemView *itemViewUnderCursor(QWidget *start, const QPoint &globalCursor) const;
    // Object names of the docks that are not hidden, in order of addition.
    QStringList openDockObjectNames() const;

    // The saved orders with the current order of every dock that has a tree
    // (orders of docks not created here survive).
    QJsonObject dockColumnOrders() const;
    // Stores orders and applies them to every dock.
    void setDockColumnOrders(const QJsonObject &orders);
    // Applies the stored order to the dock's tree.
    void restoreDockColumnOrders(QDockWidget *target);

    // Starts the settle timer of a window restored maximised or full screen:
    // every 100 ms for at most 10 s the window is laid out again while it
    // stays maximised or full screen.
    void startMaximizedSettle();

    // The default arrangement, built in a hidden scratch window from the
    // docks (the bit field at the bottom, the others tabified on the right)
    // and applied to the window; the corners to the side areas.
    void resetArrangement();

    // Arms the resize guard for 2000 ms; mode 1 also accepts the current size.
    void rememberWindowSize(int mode);
    // Gives the docks of the snapshot back their sizes, then empties it.
    void restoreDockWidths();
    // Posts one phase (0, 1 or 2) of widening a side dock whose contents do not fit.
    void fitDockWidthLater(QDockWidget *target, Qt::DockWidgetArea area, int phase);
    // Posts the shrink of a lone top or bottom dock to its minimum height.
    void resizeDockAreaLater(QDockWidget *target);

    QList<QDockWidget *> docks;
    // one per row of the dock table (a plain array, so that the window's
    // named members can refer to its elements)
    QDockWidget *rows[DockRowCount] = {};
    QJsonObject savedDockColumnOrders;
    // The first state restore of the last layout restore succeeded.
    bool dockStateRestored = false;
    // A restyle after visibility changes is queued.
    bool dockVisibilityRestyleScheduled = false;
    // The deferred appearance refresh of the docks is queued and has not
    // finished yet; it is to run with force.
    bool appearanceRefreshScheduled = false;
    bool appearanceRefreshForce = false;
    // The window state the dock layout restore leaves for after the geometry
    // has settled.
    QByteArray pendingDockState;
    QTimer *maximizedLayoutTimer = nullptr;
    QDeadlineTimer maximizedLayoutDeadline;

    // The resize guard: the size the window returns to, sizes the window
    // took by its own layout meanwhile, until when it runs, and the dock
    // sizes taken just before a resize that is going to be undone.
    QSize rememberedSize;
    QList<QSize> acceptedSizes;
    QDeadlineTimer resizeGuard;
    QList<QPair<QPointer<QDockWidget>, QSize>> dockSizes;
    // A zero-delay size restore is queued; deferred dock steps wait for it.
    bool sizeRestorePending = false;

private:
    // The dock still exists, is shown, docked and in area.
    bool stillIn(const QDockWidget *target, Qt::DockWidgetArea area) const;
    void widenStep(QDockWidget *target, Qt::DockWidgetArea area, int phase);

    QMainWindow *window;
};

// The corners of window belong to the side areas, so side docks run its full height.
void applyDockCorners(QMainWindow *window);
// Pixels by which the visible contents of the dock are wider than its view;
// 0 for a dock that does not measure them.
int dockHorizontalOverflow(QDockWidget *target);
