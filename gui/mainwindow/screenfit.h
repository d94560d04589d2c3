// Keeping a main window inside its screen: the one step that runs whenever
// what the window shows changes (a dock shown, hidden, tabbed, floated or
// docked, a keypad built or removed, its zoom, a restored geometry or dock
// layout, the window shown).
//
// After each change, once the window's layouts have followed it, the
// window's frame is brought inside the available area of its screen:
// first no larger than the area, as far as the window's minimum allows,
// then moved left and up by what passes the right and bottom edges
// (windowFrameInsideArea). The window's minimum itself stays within the
// screen because the panes and the keypad stand in ScreenBoundedAreas,
// which scroll where they must.
//
// A window that grew only to make room for what it shows gives that room
// back when it goes: the fit keeps count of what content changes added to
// the window's width and height since the window was last sized otherwise
// (by the user, a restore or any other resize outside a change), and when a
// change frees room in a direction (the central area grew more than the
// window, or the window's minimum shrank) the window shrinks by that count,
// as far as its minimum allows. A window the user made wider keeps its
// width.
//
// The docks beside the central area keep their widths through a change: a
// side area that the change (or the shrinking after it) left narrower than
// before takes its width back from the central area as far as that allows,
// and the window grows within the screen for the rest, as it does when a
// dock opens; a change of the keypad thus resizes the keypad's room alone.
// A restored dock layout (or the default arrangement of a reset) is held to
// the widths it gives its side areas instead, in the same way, unless a
// restored geometry places the window for it.
//
// Where the window system places windows itself and tells no program where
// they are (Wayland), the window cannot be moved and its place is unknown:
// the compositor keeps it where it put it. There the fit keeps the window
// within the size it had when a change began, the size the window system
// placed inside the output: a change that would make it larger shrinks it
// back, as far as its minimum allows, and the window's docks and bounded
// areas share that room, the docks without keeping their widths (the
// bounded areas measure their room within it, ScreenBoundedArea::
// setRoomBound, and scroll where it is short). A window
// larger than its screen is made no larger than the screen; it is never
// moved.
//
// Invariants: at most one fit is queued at a time; a change announced
// before it happens (contentChanging) in a shown window is measured from
// the window's sizes at that moment, one announced after (contentChanged)
// or in a hidden window only keeps the window inside. A maximised, full-screen, minimised or hidden window, or
// one without a screen, is left as it is. The fit is a child of its window.
// Error discipline: nothing fails. GUI thread only.
#pragma once

#include "docks/docklayout.h"

#include <QByteArray>
#include <QObject>
#include <QSize>

class QMainWindow;

class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // placesItself: the window system places the window and keeps its
    // place from the program (Wayland).
    ScreenFit(QMainWindow *window, bool placesItself);

    // The growth the window has from content changes and may give back.
    QSize grownByContent() const { return grown; }

public slots:
    // What the window shows is about to change: its sizes now are the
    // measure of the change, and the window is fitted once the event loop
    // turns.
    void contentChanging();
    // The window is about to be made larger for what it shows (a dock
    // widened into room the window gains): as contentChanging, and the
    // resize that follows is growth to give back.
    void contentGrowing();
    // What the window shows has just changed: the window is fitted once the
    // event loop turns.
    void contentChanged();
    // The window was placed anew (a saved geometry restored): fitted now,
    // and what it grew by before is no longer to be given back.
    void placedAnew();
    // A saved dock layout was restored into the window: its side areas are
    // to get the widths the state gave them once the window is fitted,
    // unless the window is placed anew before.
    void keepDockWidthsOf(const QByteArray &state);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The window's size, minimum size and central area's size, and the
    // widths of its side dock areas.
    struct Sizes {
        QSize window;
        QSize minimum;
        QSize central;
        SideDockWidths sides;
    };
    Sizes sizesNow() const;
    // The window can be fitted: shown, in its normal state, on a screen.
    bool canFit() const;
    // The queued fit: the layouts settled, the growth counted, freed room
    // given back, and the frame brought inside the screen.
    void settle();
    // The window's layouts follow every change made so far.
    void settleLayouts();
    // The side areas given back the widths they are to keep: first from
    // the central area's room, then from room the window grows by within
    // the screen (counted as growth to give back).
    void keepSideWidths(const SideDockWidths &wanted);
    // The widths the restored dock layout gives the side areas, once (empty
    // when none is pending).
    SideDockWidths takeRestoredDockWidths();
    // The frame brought inside the screen's available area.
    void keepInside();
    // Where the window system places the window: the window no larger than
    // it was before the change, as far as its minimum allows.
    void keepSizeBefore();

    QMainWindow *window;
    const bool systemPlaces;
    // A fit is queued; the sizes before the change, when it was announced
    // before it happened.
    bool queued = false;
    bool measured = false;
    Sizes before;
    // The window's resized mark before the change (taken off meanwhile to
    // see a resize someone asks for).
    bool resizedBefore = false;
    // The change announced a growth of the window (contentGrowing).
    bool growthAsked = false;
    // The fit is resizing or moving the window itself.
    bool fitting = false;
    QSize grown{0, 0};
    // A restored dock layout whose side widths are still to be kept.
    QByteArray restoredDockState;
};
