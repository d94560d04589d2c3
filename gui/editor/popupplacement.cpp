/*
 * Turns a text cursor's position into the rectangle and anchor of a popup beside an editor. The
 * widget functions first measure the cursor in viewport coordinates, then map that one point both
 * to global coordinates for the placement and to top-level window coordinates for the anchor. The
 * caller's size is filled in last, and the arithmetic on the finished placement touches no widget.
 * On Wayland with positioning, the anchor also has to be stored on the popup's native window,
 * which must exist by then.
 */
#include "popupplacement.h"

#include "editor.h"
#include "text/platformname.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QWindow>

#include <algorithm>

namespace {

// The compositor's positioner values (xdg_positioner): the anchor's
// bottom-left corner, the popup growing right and down, and the popup slid
// along x, flipped along y and resized along y when it does not fit.
constexpr int WaylandAnchorEdges = Qt::LeftEdge | Qt::BottomEdge;
constexpr int WaylandGravityEdges = Qt::RightEdge | Qt::BottomEdge;
constexpr unsigned WaylandSlideX = 1;
constexpr unsigned WaylandFlipY = 8;
constexpr unsigned WaylandResizeY = 32;

int clampInto(int value, int low, int high)
{
    // The lower bound is applied last, so it wins when high is below low, as for an editor of zero
    // width.
    return std::max(low, std::min(value, high));
}

// The left edge of the cursor's rectangle in viewport coordinates.
QPoint cursorLeft(const QPlainTextEdit *editor, const QTextCursor &cursor)
{
    return editor->cursorRect(cursor).topLeft();
}

// The placement beside the editor with the cursor's left edge at
// `cursorLeft` (viewport coordinates); its size is left empty.
PopupPlacement placementBeside(const QPlainTextEdit *editor, const QPoint &cursorLeft)
{
    PopupPlacement placement;
    // Mapped through the viewport, not the editor, because cursorRect() is relative to the
    // viewport, which frame and margins can shift inside the editor.
    placement.cursorX = editor->viewport()->mapToGlobal(cursorLeft).x();
    placement.editor = QRect(editor->mapToGlobal(QPoint(0, 0)), editor->size());
    placement.waylandAnchored = Editor::isWaylandPopupPlatform();
    const QScreen *screen = editor->screen() ? editor->screen() : QGuiApplication::primaryScreen();
    placement.available = screen ? screen->availableGeometry() : QRect();
    const bool olderWayland = !placement.waylandAnchored && isWaylandApplicationPlatform();
    // The top-level window's rectangle stands in for the screen here. An editor that is itself the
    // window keeps the screen area: its own rectangle would leave no room above or below, and the
    // popup would never show.
    if (olderWayland && !editor->isWindow()) {
        const QWidget *top = editor->window();
        placement.available = QRect(top->mapToGlobal(QPoint(0, 0)), top->size());
    }
    return placement;
}

// The anchor rectangle with the cursor's left edge at `cursorLeft`
// (viewport coordinates), in the coordinates of the editor's top-level window.
QRect anchorBeside(const QPlainTextEdit *editor, const QPoint &cursorLeft)
{
    const QWidget *top = editor->window();
    const QPoint editorTopLeft = editor->mapTo(top, QPoint(0, 0));
    const int x = top->mapFromGlobal(editor->viewport()->mapToGlobal(cursorLeft)).x();
    // The last allowed column is x + width - 1: an editor 200 wide at 10 takes anchors from 10 to
    // 209, even when the cursor is scrolled out of view.
    return QRect(clampInto(x, editorTopLeft.x(), editorTopLeft.x() + editor->width() - 1), editorTopLeft.y(), 1,
                 editor->height());
}

} // namespace

QRect completionPopupGeometry(const PopupPlacement &placement)
{
    const QRect &editor = placement.editor;
    const QRect &available = placement.available;
    const QSize &size = placement.size;

    if (placement.waylandAnchored) {
        const QRect anchor(clampInto(placement.cursorX, editor.left(), editor.right()), editor.top(), 1,
                           editor.height());
        // Half of what the editor leaves free fits on at least one side of an editor inside the
        // area, whichever side the compositor picks. With 1000 available and an editor 30 high,
        // the popup gets at most 485.
        const int height = std::min(size.height(), std::max((available.height() - anchor.height()) / 2, 0));
        if (height <= 0)
            return QRect();
        return QRect(anchor.left(), anchor.bottom() + 1, std::min(size.width(), available.width()), height);
    }

    // QRect::bottom() is the last row inside, so the difference is the count of free rows; it is
    // held at 0 when the editor reaches past the area.
    const int below = std::max(available.bottom() - editor.bottom(), 0);
    const int above = std::max(editor.top() - available.top(), 0);
    // Below wins if the full height fits there, and also when neither side fits and below is at
    // least as roomy. For a height of 300 with 120 below and 200 above, the popup goes above and
    // is cut to 200.
    const bool placeBelow = below >= size.height() || (above < size.height() && below >= above);
    const int height = std::min(size.height(), placeBelow ? below : above);
    if (height <= 0)
        return QRect();
    // The inner maximum covers a popup wider than the area: it starts at the left edge and keeps
    // its full width.
    const int x = std::max(available.left(),
                           std::min(placement.cursorX, std::max(available.left(), available.right() - size.width() + 1)));
    const int y = placeBelow ? editor.bottom() + 1 : editor.top() - height;
    return QRect(x, y, size.width(), height);
}

QRect completionPopupGeometry(const QPlainTextEdit *editor, const QTextCursor &cursor, const QSize &size)
{
    Q_ASSERT(editor);
    PopupPlacement placement = placementBeside(editor, cursorLeft(editor, cursor));
    placement.size = size;
    return completionPopupGeometry(placement);
}

QRect popupAnchorRect(const QPlainTextEdit *editor, const QTextCursor &cursor)
{
    Q_ASSERT(editor);
    return anchorBeside(editor, cursorLeft(editor, cursor));
}

PopupSite popupSiteBeside(const QPlainTextEdit *editor, const QTextCursor &cursor)
{
    Q_ASSERT(editor);
    const QPoint left = cursorLeft(editor, cursor);
    return {placementBeside(editor, left), anchorBeside(editor, left)};
}

QRect completionPopupGeometry(const PopupSite &site, const QSize &size)
{
    PopupPlacement placement = site.placement;
    placement.size = size;
    return completionPopupGeometry(placement);
}

void applyWaylandPopupAnchor(QWidget *popup, const QRect &anchor)
{
    Q_ASSERT(popup);
    if (!Editor::isWaylandPopupPlatform())
        return;
    QWindow *window = popup->windowHandle();
    // A widget has no window handle before its native window is created, so a call made earlier
    // leaves no properties behind.
    if (!window)
        return;
    window->setProperty("_q_waylandPopupAnchorRect", anchor);
    // Wrapped as Qt::Edges so that the variant holds the flag type rather than a plain int.
    window->setProperty("_q_waylandPopupAnchor", QVariant::fromValue(Qt::Edges(WaylandAnchorEdges)));
    window->setProperty("_q_waylandPopupGravity", QVariant::fromValue(Qt::Edges(WaylandGravityEdges)));
    window->setProperty("_q_waylandPopupConstraintAdjustment",
                        QVariant::fromValue(WaylandSlideX | WaylandFlipY | WaylandResizeY));
}
