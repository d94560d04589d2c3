// Session tab geometry: sizes, bodies, text areas, shapes and the private icon.
#include "tabgeometry.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>

#include <algorithm>

// The floor of 16 takes over for small fonts: a font height of 12 gives 16, a height of 20 gives
// 21.
int tabButtonSide(const QFontMetrics &metrics) { return std::max(metrics.height() + 1, 16); }

int tabButtonGlyphPixelSize(const QFontMetrics &metrics) { return std::max(metrics.height() - 5, 11); }

int tabTextChrome(int buttonWidth, bool hasIcon)
{
    // These are the side insets tabBodyRect takes off, so the two must change together.
    const int body = 2 + 2;
    const int left = hasIcon ? TabGeometry::IconTextInset : TabGeometry::PlainTextInset;
    return body + left + buttonWidth + TabGeometry::ButtonRightMargin;
}

int sessionTabWidth(int textAdvance, int buttonSide, bool hasIcon)
{
    // With a button as wide as buttonSide this is 10 px more than the text and tabTextChrome need,
    // with or without an icon (44 - 34, 66 - 56).
    return textAdvance + buttonSide + (hasIcon ? 44 + TabGeometry::IconExtraWidth : 44);
}

QSize sessionTabSize(const QFontMetrics &metrics, const QString &text, bool hasIcon)
{
    const int width = sessionTabWidth(metrics.horizontalAdvance(text), tabButtonSide(metrics), hasIcon);
    const int height = std::max(metrics.height() + 12, 30);
    return QSize(width, height);
}

QRect tabBodyRect(const QRect &tabRect) { return tabRect.adjusted(2, 3, -2, 0); }

QRect sessionTabContentRect(const QRect &tabRect, bool hasIcon, int visibleButtonWidth,
                            Qt::LayoutDirection direction)
{
    // Zero still counts as a visible button and keeps the margin; only a negative width selects
    // the plain inset.
    const int buttonInset = visibleButtonWidth >= 0 ? visibleButtonWidth + TabGeometry::ButtonRightMargin
                                                    : TabGeometry::PlainRightInset;
    const int iconInset = hasIcon ? TabGeometry::IconTextInset : TabGeometry::PlainTextInset;
    if (direction == Qt::RightToLeft)
        return tabBodyRect(tabRect).adjusted(buttonInset, 0, -iconInset, 0);
    // For a tab at x 0 to 199 with an icon and a 21 px button, the text runs from 36 to 158. Those
    // 123 px are the 200 less the 77 of tabTextChrome; the right-to-left branch gives 41 to 163,
    // equally wide.
    return tabBodyRect(tabRect).adjusted(iconInset, 0, -buttonInset, 0);
}

QPainterPath tabShapePath(const QRect &body)
{
    // QRectF::right() is left plus width, whereas QRect::right() is one less, so the outline spans
    // the full body.
    const QRectF r(body);
    // Half the width or height is the limit so that the two corner curves can't overlap: a body 10
    // px wide gets a radius of 5.
    const qreal radius = std::min<qreal>(8.0, std::min(r.height() / 2.0, r.width() / 2.0));
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(QPointF(r.left(), r.top()), QPointF(r.left() + radius, r.top()));
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(QPointF(r.right(), r.top()), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

QIcon privateTabIcon(const QColor &colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // A shield: flat shoulders, straight sides and a pointed bottom.
    QPainterPath shield;
    shield.moveTo(16, 3);
    shield.lineTo(27, 7);
    shield.lineTo(26, 17);
    shield.cubicTo(25, 23, 20, 27, 16, 29);
    shield.cubicTo(12, 27, 7, 23, 6, 17);
    shield.lineTo(5, 7);
    shield.closeSubpath();
    painter.drawPath(shield);
    painter.end();
    return QIcon(pixmap);
}

QPoint clampToTabStrip(const QTabBar *bar, const QPoint &point)
{
    Q_ASSERT(bar);
    // Without tabs there is no first or last rectangle to clamp to.
    if (bar->count() == 0)
        return point;
    // The first tab is at the right end of a right-to-left bar.
    const QRect first = bar->tabRect(0);
    const QRect last = bar->tabRect(bar->count() - 1);
    const int left = std::min(first.left(), last.left());
    const int right = std::max(first.right(), last.right());
    // Nested min and max, unlike std::clamp, stay defined when the bounds cross; the lower bound
    // then wins, so a bar of height 0 gives y = 0.
    return QPoint(std::max(left, std::min(point.x(), right)), std::max(0, std::min(point.y(), bar->height() - 1)));
}

bool tabSeparatorShown(int i, int dragged, int current, int hovered, const QRect &left, const QRect &right)
{
    // A neighbour index of -1 only ever meets i = 0, which has no separator.
    auto touches = [i](int tab) { return tab >= 0 && (i == tab || i == tab + 1); };
    // Tab t borders separators t and t + 1, so a current tab 2 hides separators 2 and 3.
    if (i <= 0 || touches(dragged) || touches(current) || touches(hovered))
        return false;
    return !left.isEmpty() && !right.isEmpty();
}

QList<QRect> reorderedTabRects(const QList<QRect> &rects, int dragged, int target)
{
    QList<QRect> out = rects;
    if (dragged < 0 || dragged >= rects.size())
        return out;
    const int shift = rects.at(dragged).width();
    // tabSeparatorShown reads this empty entry as a tab that was not painted.
    out[dragged] = QRect();
    if (target < 0)
        return out;
    for (int i = 0; i < rects.size(); ++i) {
        if (i == dragged)
            continue;
        // Dragging tab 1 to slot 3 moves tabs 2 and 3 left and leaves 0 and 4 alone; dragging 3 to
        // 1 moves 1 and 2 right. With target equal to dragged neither branch applies.
        if (dragged < target && dragged < i && i <= target)
            out[i] = rects.at(i).translated(-shift, 0);
        else if (target < dragged && target <= i && i < dragged)
            out[i] = rects.at(i).translated(shift, 0);
    }
    return out;
}
