// Session tab geometry: the arithmetic of a session tab's size, body, text
// area, shape, separators and the private-session icon, as free functions
// without a tab bar, so that the tab bar and its tests share one source.
//
// Invariants: every rectangle is in tab-bar coordinates, and a right-to-left
// bar gives each tab the mirror image of its left-to-right insides (the close
// button at the tab's left end, the icon at its right); a tab body is the
// tab rectangle less 2 px at the sides and 3 px at the top; the body's top
// corners are rounded with a radius of at most 8 px and its bottom is
// square. Nothing here fails: an empty rectangle yields an empty shape.
// Pure functions, except privateTabIcon, which paints a pixmap (GUI thread).
#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QSize>

class QFontMetrics;
class QTabBar;

namespace TabGeometry {
// Extra width of a tab with an icon over the same tab without one.
inline constexpr int IconExtraWidth = 22;
// Left inset of the tab text: with an icon and without one.
inline constexpr int IconTextInset = 34;
inline constexpr int PlainTextInset = 12;
// Right inset of the tab text without a visible close button, and the
// margin added to the button's width when it is visible.
inline constexpr int PlainRightInset = 12;
inline constexpr int ButtonRightMargin = 18;
// The width a close button takes as its style sheets draw it: an 18 px
// circle and a 3 px margin after it (the sheets' sizes outweigh the fixed
// size the button is given).
inline constexpr int CloseButtonWidth = 18 + 3;
} // namespace TabGeometry

// The side of a tab's close button for the bar font: max(height + 1, 16).
int tabButtonSide(const QFontMetrics &metrics);
// The pixel size of the close button's glyph: max(height - 5, 11).
int tabButtonGlyphPixelSize(const QFontMetrics &metrics);
// A tab's width less its text room: the body's sides, the text's left inset
// (with an icon or without) and the close button's width with its margin.
int tabTextChrome(int buttonWidth, bool hasIcon);
// The width a session tab asks for: text advance + button side + 44 (66
// with an icon).
int sessionTabWidth(int textAdvance, int buttonSide, bool hasIcon);
// The size a session tab asks for: sessionTabWidth wide, max(font height +
// 12, 30) high.
QSize sessionTabSize(const QFontMetrics &metrics, const QString &text, bool hasIcon);
// The painted body of a tab: the rectangle less 2 px left and right, 3 px on top.
QRect tabBodyRect(const QRect &tabRect);
// The rectangle that receives a tab's text; `visibleButtonWidth` is the width
// of the tab's visible close button, or a negative value when none is shown.
// Left to right the icon's inset is on the left and the button's on the
// right; right to left the two change sides.
QRect sessionTabContentRect(const QRect &tabRect, bool hasIcon, int visibleButtonWidth,
                            Qt::LayoutDirection direction = Qt::LeftToRight);
// The outline of a tab body: rounded top corners (radius min(8, h/2, w/2)),
// square bottom.
QPainterPath tabShapePath(const QRect &body);
// The shield of a private session's tab, one 32 x 32 pixmap in the colour.
QIcon privateTabIcon(const QColor &colour);
// The point moved into the strip of tabs (x within the span of the first and
// the last tab, in either direction; y inside the bar); unchanged for a bar
// without tabs.
QPoint clampToTabStrip(const QTabBar *bar, const QPoint &point);
// Whether a separator stands between tabs i - 1 and i: never next to the
// dragged, current or hovered tab (-1 for none), nor next to a tab that was
// not painted (an empty rectangle).
bool tabSeparatorShown(int i, int dragged, int current, int hovered, const QRect &left, const QRect &right);
// The tab rectangles as painted during a reorder: the tabs between the
// dragged tab's place and the target slide by the dragged tab's width; the
// dragged tab's own entry is empty. Without a drag (dragged < 0 or target
// < 0) the rectangles are returned as they are, except the dragged entry.
QList<QRect> reorderedTabRects(const QList<QRect> &rects, int dragged, int target);
