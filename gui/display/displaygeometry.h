// Geometry and style texts of the history view, as plain functions that need
// no widget: where the hover action buttons of an entry sit, how far one page
// animation moves, how tall the fading bands at the edges are, and the style
// sheets of the view, its scroll bar and its scroll-to-bottom button.
//
// All coordinates are viewport pixels. Action columns are listed in action
// order: copy result, edit expression, change settings, remove calculation;
// columns that do not fit are invalid QRects, and a column exists only while
// the column to its right exists. Colours in style sheets are written as
// QColor::name gives them ("#rrggbb").
// Error discipline: no failures; degenerate sizes (zero or negative heights,
// an entry whose top is not above its bottom) give invalid rectangles or
// zero counts. Pure and reentrant.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <array>

namespace DisplayGeometry {

// Smallest height of an action row and of a button square.
inline constexpr int MinimumActionSize = 12;
// Gap between the remove column and the viewport's right edge.
inline constexpr int ActionRightMargin = 6;
// Gap between two neighbouring action columns.
inline constexpr int ActionColumnGap = 4;
// Lines moved per tick of a page animation and of a to-end animation.
inline constexpr int PageLinesPerTick = 2;
inline constexpr int EndLinesPerTick = 10;
// Height of a fading band at the application font's line height.
inline constexpr int FadeBandHeight = 28;
// Size and corner distances of the round scroll-to-bottom button.
inline constexpr int ScrollButtonSize = 30;
inline constexpr int ScrollButtonRightGap = 8;
inline constexpr int ScrollButtonBottomGap = 10;
inline constexpr int ScrollButtonBorder = 2;

// The four columns of an entry spanning top..bottom; all invalid when top is
// not above bottom. fontHeight is the height of the view font's metrics.
std::array<QRect, 4> actionColumns(int viewportWidth, int fontHeight, int top, int bottom);
// The button square centred in a column; invalid for an invalid column.
QRect actionButtonSquare(const QRect &column, int fontHeight);

// Whether a page animation that has moved `steps` lines goes on.
bool pageAnimationContinues(int steps, int viewportHeight, int lineHeight);
// The lines one page animation moves: the viewport height in lines,
// rounded up to an even count; 0 for a non-positive line height.
int pageAnimationLines(int viewportHeight, int lineHeight);

// Height of each fading band: 28 px scaled by the ratio of the view font's
// line height to the application font's, at most half the viewport.
int fadeBandHeight(int viewLineHeight, int applicationLineHeight, int viewportHeight);

// Half the width of the slim scroll bar at a logical DPI, at least 1.
int scrollBarHalfWidth(double logicalDpiX);
// The view's own sheet and its viewport's sheet for a background colour.
QString backgroundStyleSheet(const QColor &background);
QString viewportStyleSheet(const QColor &background);
// The vertical scroll bar's sheet: track, handle, hovered and pressed
// handle colours, the half width and the handle's side margin.
QString scrollBarStyleSheet(const QColor &track, const QColor &handle, const QColor &hovered,
                            const QColor &pressed, int halfWidth, int handleMargin);
// The round button's sheet: normal fill, hovered fill and border colour.
QString scrollButtonStyleSheet(const QColor &normal, const QColor &hovered, const QColor &border);

} // namespace DisplayGeometry
