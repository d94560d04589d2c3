/*
 * Turns sizes and colours passed as arguments into rectangles, line counts and style sheet texts,
 * keeping no state between calls. Columns are laid out from the right edge leftwards, and one of
 * them can then be handed to actionButtonSquare for its button. The page length is found by
 * repeating the same test that tells whether an animation goes on.
 */
#include "displaygeometry.h"

#include <algorithm>
#include <cmath>

namespace DisplayGeometry {

std::array<QRect, 4> actionColumns(int viewportWidth, int fontHeight, int top, int bottom)
{
    // Default rectangles are invalid, so every early return or break leaves the unplaced columns
    // invalid.
    std::array<QRect, 4> columns{};
    if (top >= bottom)
        return columns;
    const int h = std::max(MinimumActionSize, fontHeight);
    // The remove column keeps room for at least one more column on its left.
    const int removeX = viewportWidth - h - ActionRightMargin;
    // With font height 16, width 42 puts remove at 20 and settings at 0; at width 41 nothing is
    // shown.
    if (removeX < h + ActionColumnGap)
        return columns;
    columns[3] = QRect(removeX, top, h, bottom - top);
    // Edit, settings and copy follow leftwards, each while it still fits.
    for (int k = 2; k >= 0; --k) {
        const QRect &right = columns[k + 1];
        const int x = right.x() - right.width() - ActionColumnGap;
        if (x < 0)
            break;
        columns[k] = QRect(x, top, h, bottom - top);
    }
    return columns;
}

QRect actionButtonSquare(const QRect &column, int fontHeight)
{
    if (!column.isValid())
        return QRect();
    // Font height 16 gives a side of 14, inset by 1 in a column 16 wide.
    const int side = std::min(column.width(), std::max(MinimumActionSize, fontHeight - 2));
    return QRect(column.x() + (column.width() - side) / 2, column.y() + (column.height() - side) / 2, side,
                 side);
}

bool pageAnimationContinues(int steps, int viewportHeight, int lineHeight)
{
    if (lineHeight <= 0)
        return false;
    // Divides as double so that a partly visible line counts: 100 / 16 is 6.25, so 6 steps are not
    // yet enough.
    return double(steps) < double(viewportHeight) / double(lineHeight);
}

int pageAnimationLines(int viewportHeight, int lineHeight)
{
    int steps = 0;
    // For 100 and 16 the steps run 2, 4, 6, 8; for 96 and 16 they stop at 6.
    while (pageAnimationContinues(steps, viewportHeight, lineHeight))
        steps += PageLinesPerTick;
    return steps;
}

int fadeBandHeight(int viewLineHeight, int applicationLineHeight, int viewportHeight)
{
    // Stays unscaled when either line height is not positive, which also avoids dividing by zero.
    int f = FadeBandHeight;
    if (viewLineHeight > 0 && applicationLineHeight > 0)
        f = std::max(1, int(std::lround(double(FadeBandHeight) * viewLineHeight / applicationLineHeight)));
    // Line heights 30 and 20 give 42, cut to 30 in a viewport of 60, so two bands never overlap.
    return std::min(f, viewportHeight / 2);
}

int scrollBarHalfWidth(double logicalDpiX)
{
    // 96 DPI gives 5 and 144 DPI gives 7.5, rounded to 8.
    return std::max(1, int(std::lround(logicalDpiX / 96.0 * 5.0)));
}

QString backgroundStyleSheet(const QColor &background)
{
    return QStringLiteral("QPlainTextEdit { background-color: %1; }").arg(background.name());
}

QString viewportStyleSheet(const QColor &background)
{
    return QStringLiteral("QWidget { background-color: %1; }").arg(background.name());
}

QString scrollBarStyleSheet(const QColor &track, const QColor &handle, const QColor &hovered,
                            const QColor &pressed, int halfWidth, int handleMargin)
{
    // The pressed rule follows the hover rule because both match during a press and the later one
    // wins. The markers are numbered in the order of the arg list, not of the parameters.
    return QStringLiteral("QScrollBar:vertical {   border: 0;   margin: 0 0 0 0;   background: %1;   width: %3px;}"
                          "QScrollBar::handle:vertical {   background: %2;   margin: 0 %4px 0 %4px;}"
                          "QScrollBar::handle:vertical:hover {   background: %5;}"
                          "QScrollBar::handle:vertical:pressed {   background: %6;}"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {   border: 0;   width: 0;"
                          "   height: 0;   background: %1;}"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {   background: %1;}")
        .arg(track.name(), handle.name(), QString::number(2 * halfWidth), QString::number(handleMargin),
             hovered.name(), pressed.name());
}

QString scrollButtonStyleSheet(const QColor &normal, const QColor &hovered, const QColor &border)
{
    // The radius is half of ScrollButtonSize, written as a literal, so the two must change
    // together.
    return QStringLiteral("QToolButton {  border: %4px solid %3;  border-radius: 15px;  background: %1;}"
                          "QToolButton:hover {  background: %2;}")
        .arg(normal.name(), hovered.name(), border.name(), QString::number(ScrollButtonBorder));
}

} // namespace DisplayGeometry
