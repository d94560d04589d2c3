// A frameless scroll area of a main window's central column (the panes,
// the keypad) whose minimum size never asks for more than the window's
// screen has room for, so that what it holds never makes the window larger
// than the screen: where the contents do not fit they scroll.
//
// The area asks for its contents' size. Its minimum size is the contents'
// minimum, bounded in each direction by the room the screen leaves for the
// area (roomOnScreen): the screen's available size less the window's frame,
// the margins between the area and the window, the docks docked beside the
// central area (at their minimum width, so that no dock widening into room
// an area gave up can narrow the area again) and, in height, what the
// window shows above and below the central area and the other items of the
// column. Two bounded areas in one column share the height: each counts
// the other at its own minimum, but at most half of the height left, so
// that neither squeezes the other below half unless it needs less. Where
// the bound cuts the contents in one direction, the minimum keeps room for
// the scroll bar of that direction. Where the contents fit, the area looks
// and measures exactly as the bare contents: they always fill the viewport.
//
// Invariants: the room is measured again whenever it may have changed (the
// window shown, moved to another screen or resized, the area resized, the
// contents' size hints changed, or asked by remeasure) and the layout asks
// the area again exactly when it did. Error discipline: nothing fails; an
// area without contents or without a screen is unbounded. GUI thread only.
#pragma once

#include <QScrollArea>
#include <QSize>

class ScreenBoundedArea : public QScrollArea
{
    Q_OBJECT

public:
    // An area in parent (a widget of a main window's central area).
    explicit ScreenBoundedArea(QWidget *parent);

    // Takes the contents; a change of their size hints reaches the layout.
    void setContents(QWidget *contents);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The minimum the contents ask for, without the screen's bound.
    QSize naturalMinimumSize() const;
    // The room the window's screen leaves for the area in each direction
    // (at least 1 × 1); 0 × 0 without a screen.
    QSize roomOnScreen() const;

    // Measures the room again now and has the layout ask for the size hints
    // again when it changed.
    void remeasure();
    // remeasure for every bounded area of the window.
    static void remeasureAll(QWidget *window);
    // The window's frame is to stay within frameSize (a window that cannot
    // be moved keeps the size the window system placed): every bounded area
    // of the window measures its room within it from now on.
    static void setRoomBound(QWidget *window, const QSize &frameSize);

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The contents' minimum size, bounded by the room without the bars.
    QSize boundedSize() const;
    // The room the scroll bars take: the height of the horizontal bar where
    // the room cuts the contents' width, the width of the vertical bar where
    // it cuts their height.
    QSize scrollBarRoom() const;
    // Has the layout ask for the size hints again, noting the room they
    // are measured in.
    void askLayoutAgain();
    // Measures the room again on the next turn of the event loop, once the
    // window's layout has followed the event at hand; one measurement for a
    // burst.
    void checkRoomLater();

    // The room when the layout was last asked for the size hints.
    QSize layoutRoom;
    bool roomCheckQueued = false;
};

// The width the docks docked beside the central area of window take at
// their minimum: per side area the widest minimum of its shown docks (they
// stand one above the other or in tabs) and the separator beside it; 0 for
// a window that is no QMainWindow.
int sideDocksMinimumWidth(const QWidget *window);
