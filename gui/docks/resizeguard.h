// The resize guard of a main window.
//
// When a dock, the keypad or a bar is toggled, the window remembers its size
// for a short while and undoes the resizes the window manager makes in
// reaction. `sizeRestoreNeeded` decides whether a size the window system
// gave the window is such a reaction; `ResizeGuard` holds what the guard
// runs on: the size the window returns to, the sizes the window took by its
// own layout meanwhile, until when it runs, the dock sizes taken just before
// a resize that is going to be undone, and whether a restore is queued.
//
// Invariants: the guard runs for 2000 ms after each arm; dock sizes are kept
// only between a recorded resize and its restore. Error discipline: pure
// decisions and plain state; nothing fails. GUI thread only.
#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSize>

class QDockWidget;

struct SizeGuardState {
    // The guard's time ran out.
    bool expired = true;
    // The size the window keeps while the guard runs.
    QSize rememberedSize;
    // Sizes the window took by its own layout; one of them, expanded to the
    // minimum size, is the window manager's answer to a toggle.
    QList<QSize> acceptedSizes;
};

// The window is to return to `rememberedSize` after getting `size`: never
// once the guard expired or for the remembered size itself; always with no
// accepted sizes or below `minimum`; else exactly for an accepted size
// expanded to `minimum`.
bool sizeRestoreNeeded(const SizeGuardState &guard, QSize size, QSize minimum);

class ResizeGuard
{
public:
    using DockSizes = QList<QPair<QPointer<QDockWidget>, QSize>>;

    // Runs the guard for 2000 ms from now at size; with acceptCurrent the
    // size also counts as one the window took by its own layout.
    void arm(QSize size, bool acceptCurrent);
    // The guard's time ran out (or it never ran).
    bool hasExpired() const { return deadline.hasExpired(); }
    // Ends the guard's time now.
    void expire() { deadline = QDeadlineTimer(0); }
    // Milliseconds the guard still runs (0 once expired).
    qint64 remainingMs() const { return deadline.remainingTime(); }

    QSize rememberedSize() const { return remembered; }
    void setRememberedSize(QSize size) { remembered = size; }
    const QList<QSize> &acceptedSizes() const { return accepted; }
    // A size the window took by its own layout while the guard runs.
    void acceptSize(QSize size) { accepted.append(size); }

    // The window should return to the remembered size after getting size
    // (sizeRestoreNeeded over the guard's state).
    bool isRestoreNeeded(QSize size, QSize minimum) const;

    const DockSizes &dockSizes() const { return sizes; }
    void recordDockSize(QDockWidget *dock, QSize size);
    void clearDockSizes() { sizes.clear(); }

    // A zero-delay size restore is queued; deferred dock steps wait for it.
    bool isRestorePending() const { return restorePending; }
    void setRestorePending(bool pending) { restorePending = pending; }

private:
    QSize remembered;
    QList<QSize> accepted;
    QDeadlineTimer deadline;
    DockSizes sizes;
    bool restorePending = false;
};
