// Session tab drag and drop without widgets: the payload a dragged session
// tab carries, the drop zones of a pane's content area, the split a zone
// asks for, and the slot a tab takes while it is dragged along its bar.
//
// The payload is the only format of a session-tab drag: MIME type
// "application/x-quarkulator-session-tab", a compact UTF-8 JSON object with
// "session" (the dragged session's name) and, when the source window is
// known, "windowId" (its object name), keys in sorted order. The reader is
// lenient: a body that is no JSON object, or whose "session" is no string or
// empty, is read whole as the name. Drop handlers never trust "windowId";
// they find the source from the drag's source object.
//
// Invariants: a drop zone is decided by the nearest of five anchor points
// (the centre of the area and the middles of its four edges), a tie going to
// the zone earlier in the order Centre, Top, Bottom, Left, Right; the
// rectangle of an edge zone is the half of the area beside that edge (the
// second half takes the odd pixel). Pure functions; nothing fails.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// The MIME type of a dragged session tab.
QString sessionTabMimeType();

// The drag body for the session; windowId is left out when empty.
QByteArray sessionTabPayload(const QString &sessionName, const QString &windowId);
// The session name a drag body carries (see the header comment).
QString sessionNameFromPayload(const QByteArray &body);

// The zones of a pane's content area, in the order ties are decided.
enum class DropZone { Centre = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

// The zone of point p in the area.
DropZone dropZoneAt(const QRect &area, const QPoint &p);
// What a drop in the zone covers of the area: the whole area for Centre,
// else the half beside the zone's edge.
QRect dropZoneRect(const QRect &area, DropZone zone);

// The split an edge zone asks for: the new pane goes before (Top, Left) or
// after (Bottom, Right) the target along the orientation.
struct DropSplit {
    Qt::Orientation orientation = Qt::Horizontal;
    bool after = false;
};
// The split of an edge zone; Centre (no split) reads as a horizontal split
// before, which callers never ask for.
DropSplit dropZoneSplit(DropZone zone);

// The left edge of the dragged tab while it slides along its bar: the
// pointer less the press offset, kept between the first tab's left edge and
// the place where the dragged tab's right edge meets the last tab's.
// Preconditions: rects are the unshifted tab rectangles, 0 <= dragged < size.
double reorderPosition(const QList<QRect> &rects, int dragged, int pointerX, int pressOffset);
// The slot the dragged tab takes with its left edge at x: it passes a
// neighbour once its leading edge passes that neighbour's centre.
// Preconditions as reorderPosition.
int reorderTarget(const QList<QRect> &rects, int dragged, double x);

// Where a name dropped back on its own list at index lands once its old
// place p (-1: not listed) is taken out: index - 1 when 0 <= p < index, else
// index, kept within [0, size of the shortened list].
int sameListDropIndex(int p, int index, int shortenedSize);
