// Keeping a main window inside its screen (see screenfit.h).
#include "mainwindow/screenfit.h"

#include "keypad/keypadrules.h"
#include "mainwindow/screenboundedarea.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMetaObject>
#include <QScreen>

#include <algorithm>

namespace {

// How much of the growth `grown` a change that freed `freed` pixels gives
// back in one direction, for a window `extent` long whose minimum is
// `minimum`: nothing when it freed nothing, else the growth as far as the
// minimum allows.
int giveBack(int grown, int freed, int extent, int minimum)
{
    return freed > 0 ? std::max(0, std::min(grown, extent - minimum)) : 0;
}

} // namespace

ScreenFit::ScreenFit(QMainWindow *windowArg, bool placesItself)
    : QObject(windowArg), window(windowArg), systemPlaces(placesItself)
{
    Q_ASSERT(window);
    window->installEventFilter(this);
}

ScreenFit::Sizes ScreenFit::sizesNow() const
{
    const QWidget *central = window->centralWidget();
    return {window->size(), window->minimumSize(), central ? central->size() : QSize(0, 0), sideDockWidths(window)};
}

bool ScreenFit::canFit() const
{
    return window->isVisible() && window->screen()
           && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

void ScreenFit::contentChanging()
{
    // Only a shown window's sizes measure a change.
    if (!measured && window->isVisible()) {
        before = sizesNow();
        measured = true;
        // A resize someone asks for before the fit runs marks the window
        // as resized (the window's own layout does not): the mark is taken
        // off meanwhile and put back by the fit.
        resizedBefore = window->testAttribute(Qt::WA_Resized);
        window->setAttribute(Qt::WA_Resized, false);
        // Where the window cannot be moved, what it shows shares the room
        // it has now.
        if (systemPlaces)
            ScreenBoundedArea::setRoomBound(window, window->frameGeometry().size());
    }
    contentChanged();
}

void ScreenFit::contentGrowing()
{
    contentChanging();
    growthAsked = true;
}

void ScreenFit::contentChanged()
{
    if (queued)
        return;
    queued = true;
    QMetaObject::invokeMethod(this, [this] { settle(); }, Qt::QueuedConnection);
}

void ScreenFit::placedAnew()
{
    grown = QSize(0, 0);
    // The restored geometry is the room the restored docks had.
    restoredDockState.clear();
    if (!canFit())
        return;
    settleLayouts();
    keepInside();
}

void ScreenFit::keepDockWidthsOf(const QByteArray &state)
{
    restoredDockState = state;
    contentChanged();
}

void ScreenFit::settleLayouts()
{
    // The bounded areas measure their room as the window stands now, then
    // the central area's layout and the window's take the new minimums.
    const bool wasFitting = fitting;
    fitting = true;
    ScreenBoundedArea::remeasureAll(window);
    if (QWidget *central = window->centralWidget(); central && central->layout())
        central->layout()->activate();
    if (QLayout *layout = window->layout())
        layout->activate();
    fitting = wasFitting;
}

void ScreenFit::settle()
{
    queued = false;
    const bool wasMeasured = measured;
    measured = false;
    // A window resized by a request meanwhile was sized otherwise: what it
    // grew by is its new size, not growth to give back.
    bool resizedOtherwise = false;
    if (wasMeasured) {
        const bool resized = window->testAttribute(Qt::WA_Resized);
        window->setAttribute(Qt::WA_Resized, resizedBefore || resized);
        resizedOtherwise = resized && !growthAsked;
    }
    growthAsked = false;
    // The room of the bounded areas follows every change, also in a window
    // not shown yet.
    settleLayouts();
    if (!canFit()) {
        // A window shown maximised or full screen has no room to give.
        if (window->isVisible())
            restoredDockState.clear();
        return;
    }
    if (systemPlaces) {
        // The docks share the room the window system gave the window.
        restoredDockState.clear();
        if (wasMeasured && !resizedOtherwise)
            keepSizeBefore();
        keepInside();
        return;
    }
    const Sizes now = sizesNow();
    if (resizedOtherwise) {
        grown = QSize(0, 0);
    } else if (wasMeasured) {
        // What the change added to the window is counted (what it took away
        // is taken off the count). A change that freed room inside the
        // window (the central area grew more than the window did, or the
        // minimum shrank) gives the count back as far as the minimum allows:
        // what the window grew by was for what it showed. The docks still
        // shown then take back what this took from them (below).
        const QSize delta = now.window - before.window;
        grown = (grown + delta).expandedTo(QSize(0, 0));
        const QSize freed(qMax(now.central.width() - before.central.width() - delta.width(),
                               before.minimum.width() - now.minimum.width()),
                          qMax(now.central.height() - before.central.height() - delta.height(),
                               before.minimum.height() - now.minimum.height()));
        const QSize give(giveBack(grown.width(), freed.width(), now.window.width(), now.minimum.width()),
                         giveBack(grown.height(), freed.height(), now.window.height(), now.minimum.height()));
        if (!give.isNull()) {
            grown -= give;
            fitting = true;
            window->resize(now.window - give);
            fitting = false;
        }
    }
    // The side areas keep the widths of a layout restored meanwhile, else
    // those they had before the change: what the window gave back was room
    // for what went, not for the docks that stay.
    const bool restored = !restoredDockState.isEmpty();
    const SideDockWidths restoredWidths = takeRestoredDockWidths();
    keepSideWidths(restored ? restoredWidths : wasMeasured ? before.sides : SideDockWidths());
    keepInside();
}

SideDockWidths ScreenFit::takeRestoredDockWidths()
{
    if (restoredDockState.isEmpty())
        return {};
    const SideDockWidths widths = sideDockWidthsFromState(restoredDockState);
    restoredDockState.clear();
    return widths;
}

void ScreenFit::keepSideWidths(const SideDockWidths &wanted)
{
    QList<QDockWidget *> docks;
    QList<int> widths;
    for (const Qt::DockWidgetArea area : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea}) {
        QDockWidget *dock = wanted.of(area) > 0 ? sideAreaDock(window, area) : nullptr;
        if (dock && dock->width() < wanted.of(area)) {
            docks.append(dock);
            widths.append(wanted.of(area));
        }
    }
    if (docks.isEmpty())
        return;
    fitting = true;
    // The central area gives what it can spare, the window grows for the rest.
    window->resizeDocks(docks, widths, Qt::Horizontal);
    settleLayouts();
    int lacking = 0;
    for (qsizetype i = 0; i < docks.size(); ++i)
        lacking += std::max(0, widths.at(i) - docks.at(i)->width());
    const WindowGrowth growth =
        windowGrowth(lacking, window->frameGeometry(), window->screen()->availableGeometry());
    if (growth.grow > 0) {
        if (growth.moveLeft > 0)
            window->move(window->x() - growth.moveLeft, window->y());
        window->resize(window->width() + growth.grow, window->height());
        grown.rwidth() += growth.grow;
        window->resizeDocks(docks, widths, Qt::Horizontal);
        settleLayouts();
    }
    fitting = false;
}

void ScreenFit::keepSizeBefore()
{
    const QSize kept = window->size().boundedTo(before.window.expandedTo(window->minimumSize()));
    if (kept == window->size())
        return;
    fitting = true;
    window->resize(kept);
    fitting = false;
}

void ScreenFit::keepInside()
{
    QRect frame = window->frameGeometry();
    const QSize frameExtra = frame.size() - window->size();
    // A window the window system made smaller than its minimum is not made
    // larger here.
    const QSize minimum = window->minimumSize().boundedTo(window->size());
    QRect available = window->screen()->availableGeometry();
    // A window whose place is the window system's is only sized: its own
    // idea of where it is means nothing.
    if (systemPlaces) {
        frame.moveTopLeft(QPoint(0, 0));
        available.moveTopLeft(QPoint(0, 0));
    }
    const QRect inside = windowFrameInsideArea(frame, minimum + frameExtra, available);
    if (inside == frame)
        return;
    // What the screen cut off the window is no longer growth to give back.
    grown = (grown - (frame.size() - inside.size())).expandedTo(QSize(0, 0));
    fitting = true;
    if (inside.size() != frame.size())
        window->resize(inside.size() - frameExtra);
    if (!systemPlaces && inside.topLeft() != frame.topLeft())
        window->move(inside.topLeft());
    fitting = false;
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == window) {
        if (e->type() == QEvent::Show) {
            // A window shown (not yet on the screen) gives a restored dock
            // layout its room first, then is placed inside its screen.
            if (!systemPlaces && !restoredDockState.isEmpty() && canFit()) {
                settleLayouts();
                keepSideWidths(takeRestoredDockWidths());
            }
            contentChanged();
        }
        else if (e->type() == QEvent::Resize && !queued && !fitting)
            // Sized otherwise than by a change of what it shows: the growth
            // so far is part of the size the window was given.
            grown = QSize(0, 0);
    }
    return QObject::eventFilter(watched, e);
}
