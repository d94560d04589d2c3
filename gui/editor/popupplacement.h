// Placement of the editor's list popups (the identifier completion and the
// constant search): where a popup of a requested size opens beside the
// editor, and the anchor a Wayland compositor places it from.
//
// The placement proper is a pure function over global rectangles: the popup
// opens right below the editor, or above it when there is more room there,
// never taller than the room on the chosen side and never outside the
// available area horizontally. In Wayland positioning mode (Qt 6.6 or later
// on a Wayland platform, decided at run time) the compositor places the
// popup from an anchor rectangle held in window properties; the rectangle
// returned then only carries the size.
//
// Invariant: a returned rectangle is either invalid (no room: the popup
// stays hidden) or has a positive height no larger than the requested one.
// Error discipline: nothing fails. The widget functions are GUI thread only.
#pragma once

#include <QRect>
#include <QSize>

class QPlainTextEdit;
class QTextCursor;
class QWidget;

// What the placement of a popup beside the editor depends on, all in
// global coordinates.
struct PopupPlacement {
    int cursorX = 0;     // left edge of the text cursor's rectangle
    QRect editor;        // the editor's rectangle
    QRect available;     // the area the popup may use (the screen's available geometry)
    QSize size;          // the requested popup size
    bool waylandAnchored = false; // the compositor places the popup from the anchor
};

// The popup's global geometry for the placement; invalid when there is no room.
QRect completionPopupGeometry(const PopupPlacement &placement);

// Where a popup opens beside the editor for a text cursor, whatever its size:
// the placement (its size left empty) and the anchor rectangle, both taken
// from one measurement of the cursor. A fill that tries several sizes, or
// places and anchors the popup, measures the cursor once.
struct PopupSite {
    PopupPlacement placement;
    QRect anchor; // as popupAnchorRect gives it
};

// The site beside the editor for the cursor, as the two functions below
// would see it: the placement of completionPopupGeometry and the anchor of
// popupAnchorRect.
PopupSite popupSiteBeside(const QPlainTextEdit *editor, const QTextCursor &cursor);

// The popup's global geometry at the site for the size.
QRect completionPopupGeometry(const PopupSite &site, const QSize &size);

// The popup's global geometry beside the editor for the cursor and size: the
// placement above, taken from the editor's screen (on Wayland before Qt 6.6
// from the editor's top-level window, as the screen is unknown there).
QRect completionPopupGeometry(const QPlainTextEdit *editor, const QTextCursor &cursor, const QSize &size);

// The anchor rectangle in the coordinates of the editor's top-level window:
// the cursor's left edge clamped into the editor's width, spanning the
// editor's height, one pixel wide.
QRect popupAnchorRect(const QPlainTextEdit *editor, const QTextCursor &cursor);

// Sets the Wayland positioning properties of the popup's native window from
// the anchor rectangle; nothing without a native window or outside Wayland
// positioning mode.
void applyWaylandPopupAnchor(QWidget *popup, const QRect &anchor);
