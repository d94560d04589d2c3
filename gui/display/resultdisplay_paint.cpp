// The history view's motion and look: page and to-end scrolling animated by
// one 16 ms timer, the round scroll-to-bottom button and its popup, fading
// bands at the edges while more history lies beyond them, the painted hover
// action buttons, the slim scroll bar that widens its handle under the
// mouse, and the colour setters through which the theme reaches the view.
// Every colour is derived on use from the stored theme colours (invalid ones
// fall back to the colour scheme's background); style sheets are set only
// when they differ, since setting one re-polishes the widget.
#include "resultdisplay.h"

#include "appearance/colorscheme.h"
#include "appearance/colorutils.h"
#include "appearance/styling.h"
#include "displaygeometry.h"
#include "editor/syntaxhighlighter.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QTimerEvent>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Tick of the scroll animation in milliseconds.
constexpr int ScrollAnimationInterval = 16;
// Readability of the button discs on the hover fill and of the arrow.
constexpr double ActionDiscContrast = 7.0;
constexpr double ScrollArrowContrast = 10.0;
// Gives the indexes 0 to 4, of which the scroll bar uses 1 to 4 and the scroll button 2 and 3.
constexpr int ChromeRampSize = 5;

// The colour at index k of the ramp, else the fallback.
QColor rampAt(const QList<QColor> &ramp, int k, const QColor &fallback)
{
    // Only the upper limit is checked, so k must not be negative.
    return k < ramp.size() ? ramp.at(k) : fallback;
}

// A 16 x 16 arrow pointing down in the colour, on transparent.
QPixmap downArrow(const QColor &color)
{
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined content; without this fill the pixels around the triangle would
    // be arbitrary.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // The triangle's upper edge is 9 wide, from x 3.5 to 12.5, and its tip lies in the middle at x
    // 8, 5.5 further down.
    const QPointF points[] = {{3.5, 5.5}, {12.5, 5.5}, {8.0, 11.0}};
    painter.drawPolygon(points, 3);
    return pixmap;
}

} // namespace

// ---- scroll slots and animation -------------------------------------------------------------

void ResultDisplay::scrollLines(int lines)
{
    QScrollBar *bar = verticalScrollBar();
    // The vertical bar of a QPlainTextEdit counts in lines, so one step is one line. setValue()
    // clamps to the bar's range, and overshooting an end does no harm.
    bar->setValue(bar->value() + lines);
}

void ResultDisplay::scrollLineUp()
{
    // A line step during an animation only halts it, so the view stops where it is instead of
    // moving one line further.
    if (isScrollAnimationRunning()) {
        stopScrollAnimation();
        return;
    }
    scrollLines(-1);
}

void ResultDisplay::scrollLineDown()
{
    if (isScrollAnimationRunning()) {
        stopScrollAnimation();
        return;
    }
    scrollLines(1);
}

void ResultDisplay::scrollPageUp()
{
    // At the top already, so no timer is started for a scroll that could not move anything.
    if (verticalScrollBar()->value() == 0)
        return;
    startScrollAnimation(-1, true);
}

void ResultDisplay::scrollPageDown()
{
    const QScrollBar *bar = verticalScrollBar();
    if (bar->value() == bar->maximum())
        return;
    startScrollAnimation(+1, true);
}

void ResultDisplay::scrollToBottom()
{
    const QScrollBar *bar = verticalScrollBar();
    if (bar->value() == bar->maximum())
        return;
    // The false selects to-end mode, which runs until the bar reaches its limit instead of
    // counting off one page.
    startScrollAnimation(+1, false);
}

void ResultDisplay::scrollToTop()
{
    if (verticalScrollBar()->value() == 0)
        return;
    startScrollAnimation(-1, false);
}

void ResultDisplay::startScrollAnimation(int direction, bool pageMode)
{
    Q_ASSERT(direction == 1 || direction == -1);
    // A running animation takes the new direction and mode on its own timer.
    const bool running = isScrollAnimationRunning();
    // Resetting the step count makes a second page request during a running page scroll a full
    // page from the current position, not just the rest of the first one.
    scrollAnimationPageMode = pageMode;
    scrollAnimationSteps = 0;
    scrollAnimationDirection = direction;
    if (!running)
        scrollAnimationTimer.start(ScrollAnimationInterval, this);
}

void ResultDisplay::stopScrollAnimation()
{
    scrollAnimationTimer.stop();
    scrollAnimationSteps = 0;
    scrollAnimationDirection = 0;
    // Every way the animation ends passes through here, so the button's visibility matches the
    // final position.
    updateScrollButtonVisibility();
}

void ResultDisplay::timerEvent(QTimerEvent *event)
{
    // The base class has timers of its own, such as the one that scrolls while a selection is
    // dragged past the edge. They must reach it or those features stop working.
    if (event->timerId() != scrollAnimationTimer.timerId()) {
        QPlainTextEdit::timerEvent(event);
        return;
    }
    if (!isScrollAnimationRunning()) {
        stopScrollAnimation();
        return;
    }
    QScrollBar *bar = verticalScrollBar();
    if (scrollAnimationPageMode) {
        // A page: the viewport height in lines, two lines a tick.
        if (!DisplayGeometry::pageAnimationContinues(scrollAnimationSteps, viewport()->height(),
                                                     fontMetrics().lineSpacing())) {
            stopScrollAnimation();
            return;
        }
        bar->setValue(bar->value() + DisplayGeometry::PageLinesPerTick * scrollAnimationDirection);
        // scrollAnimationSteps counts lines and not ticks: at two lines a tick it stands at 6
        // after three ticks. It grows even when the bar is already clamped at an end, so a page
        // scroll near the end still finishes.
        scrollAnimationSteps += DisplayGeometry::PageLinesPerTick;
        return;
    }
    // To an end: ten lines a tick until the end is reached.
    const bool atEnd = scrollAnimationDirection < 0 ? bar->value() <= 0 : bar->value() >= bar->maximum();
    // The limit is read again on each tick, so a scroll to the bottom also follows lines added
    // while it runs.
    if (atEnd) {
        stopScrollAnimation();
        return;
    }
    // The last step may aim beyond the end and is clamped by the bar. At ten lines every 16 ms, a
    // distance of 1000 lines takes 100 ticks, about 1.6 seconds.
    bar->setValue(bar->value() + DisplayGeometry::EndLinesPerTick * scrollAnimationDirection);
}

void ResultDisplay::scrollContentsBy(int dx, int dy)
{
    // The base class may shift pixels that are already painted and redraw just the exposed strip.
    // The fades belong to the viewport's edges and would be dragged along, hence the full update
    // below.
    QPlainTextEdit::scrollContentsBy(dx, dy);
    updateScrollButtonVisibility();
    // The fades and the buttons move with the content.
    viewport()->update();
}

void ResultDisplay::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so that the button is placed by the new viewport geometry.
    QPlainTextEdit::resizeEvent(event);
    positionScrollButton();
}

// ---- scroll-to-bottom button ----------------------------------------------------------------------

void ResultDisplay::positionScrollButton()
{
    if (!scrollToBottomButton)
        return;
    // In the display's coordinates, the same system as the button's position and the mapped scroll
    // bars below.
    QRect area = viewport()->geometry();
    const QScrollBar *vertical = verticalScrollBar();
    // Where a visible bar begins inside the viewport area, the area is cut back to end just before
    // it. QRect edges are inclusive, hence the - 1: a bar starting at x 388 leaves 387 as the last
    // usable column.
    if (vertical->isVisible())
        area.setRight(std::min(area.right(), vertical->mapTo(this, QPoint(0, 0)).x() - 1));
    const QScrollBar *horizontal = horizontalScrollBar();
    if (horizontal->isVisible())
        area.setBottom(std::min(area.bottom(), horizontal->mapTo(this, QPoint(0, 0)).y() - 1));
    // The max() calls keep the button at the left or top edge when the area is too small for it.
    // With a width of 400, a button of 30 and a gap of 10, for example, the offset would be 360.
    scrollToBottomButton->move(
        area.left() + std::max(0, area.width() - scrollToBottomButton->width() - DisplayGeometry::ScrollButtonRightGap),
        area.top()
            + std::max(0, area.height() - scrollToBottomButton->height() - DisplayGeometry::ScrollButtonBottomGap));
    scrollToBottomButton->raise();
}

void ResultDisplay::updateScrollButtonVisibility()
{
    if (!scrollToBottomButton)
        return;
    const QScrollBar *bar = verticalScrollBar();
    scrollToBottomButton->setVisible(bar->minimum() < bar->maximum() && bar->value() < bar->maximum());
}

bool ResultDisplay::eventFilter(QObject *object, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (object == verticalScrollBar() || object == horizontalScrollBar()) {
        // Show and Hide matter as much as Move and Resize, because positionScrollButton() takes
        // only visible bars into account.
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
            positionScrollButton();
    }
    if (object == verticalScrollBar()) {
        const bool enter = type == QEvent::Enter || type == QEvent::HoverEnter;
        const bool leave = type == QEvent::Leave || type == QEvent::HoverLeave;
        // Enter and HoverEnter can both arrive for one visit of the mouse, and likewise the leave
        // events. The flag lets just the first of each pair rebuild the style sheet.
        if ((enter && !scrollBarHovered) || (leave && scrollBarHovered)) {
            scrollBarHovered = enter;
            scrollBarStyleSheet();
        }
    }
    if (scrollToBottomButton && object == scrollToBottomButton) {
        const QString text = tr("Scroll to bottom");
        switch (type) {
        case QEvent::Enter:
        case QEvent::HoverEnter:
            // The arrow is a pixmap whose colour is chosen for the fill behind it, so a hover rule
            // in the style sheet is not enough: the icon has to be drawn again too.
            if (!scrollButtonHovered) {
                scrollButtonHovered = true;
                scrollButtonStyleSheet();
            }
            // On entering, the popup is placed by the button's centre; the move events below then
            // make it follow the mouse.
            showActionPopup(text, scrollToBottomButton,
                            scrollToBottomButton->mapToGlobal(scrollToBottomButton->rect().center()));
            break;
        case QEvent::MouseMove:
            showActionPopup(text, scrollToBottomButton,
                            static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            break;
        case QEvent::HoverMove:
            showActionPopup(text, scrollToBottomButton,
                            scrollToBottomButton->mapToGlobal(static_cast<QHoverEvent *>(event)->position().toPoint()));
            break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
            if (scrollButtonHovered) {
                scrollButtonHovered = false;
                scrollButtonStyleSheet();
            }
            hideActionPopup();
            break;
        // A press or a wheel turn is about to move the view, and a hidden button gets no reliable
        // leave event, so the popup is closed in all three cases.
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
        case QEvent::Wheel:
            hideActionPopup();
            break;
        default:
            break;
        }
    }
    // The filter only observes: none of the branches above returns early, so the watched widgets
    // still receive their events unless the base class filters them.
    return QPlainTextEdit::eventFilter(object, event);
}

// ---- colours --------------------------------------------------------------------------------------

QColor ResultDisplay::hoverTint(const QColor &color)
{
    // Moves each channel 12 % towards black for a light colour and towards white for a dark one,
    // dropping fractions: 255 becomes 224, and a grey of 40 becomes 65. The result is opaque
    // whatever alpha came in.
    const int target = color.lightnessF() >= 0.5 ? 0 : 255;
    auto mix = [target](int value) { return std::clamp(int(value + (target - value) * 0.12), 0, 255); };
    return QColor(mix(color.red()), mix(color.green()), mix(color.blue()), 255);
}

QColor ResultDisplay::effectiveBackground() const
{
    return backgroundColor.isValid() ? backgroundColor : highlighter->scheme().color(ColorScheme::Background);
}

QColor ResultDisplay::hoverFill() const
{
    return hoverHighlightColor.isValid() ? hoverHighlightColor : hoverTint(effectiveBackground());
}

QColor ResultDisplay::actionButtonFill() const
{
    // The disc takes a colour readable on the hover fill, and the glyph on it normally takes the
    // hover fill itself, so the glyph contrasts with the disc by the same measure.
    return ColorUtils::readableTextColor(hoverFill(), ActionDiscContrast);
}

QColor ResultDisplay::actionGlyphColor(int action) const
{
    // The special glyph colour is used just for the button under the mouse, and only if the theme
    // supplied a valid one.
    if (action == hoveredAction && hoverGlyphColor.isValid())
        return hoverGlyphColor;
    return hoverFill();
}

void ResultDisplay::setBackgroundColor(const QColor &color)
{
    // Stored before the three calls, since each of them derives its colours from this field
    // through effectiveBackground().
    backgroundColor = color;
    backgroundStyleSheet();
    scrollButtonStyleSheet();
    scrollBarStyleSheet();
}

void ResultDisplay::setHoverColors(const QColor &highlight, const QColor &hoveredGlyph, const QColor &menuBackground,
                                   const QColor &menuText, const QColor &menuSelectionBackground,
                                   const QColor &menuSelectionText)
{
    hoverHighlightColor = highlight;
    hoverGlyphColor = hoveredGlyph;
    menuBackgroundColor = menuBackground;
    menuTextColor = menuText;
    menuSelectionBackgroundColor = menuSelectionBackground;
    menuSelectionTextColor = menuSelectionText;
    // Only the entry highlight needs refreshing at once. The menu colours are read when a context
    // menu is built, so they apply from the next one on.
    updateEntryHighlights();
}

void ResultDisplay::setActionPopupColors(const QColor &background, const QColor &text, const QColor &border,
                                         int radius)
{
    actionPopupBackground = background;
    actionPopupText = text;
    actionPopupBorder = border;
    actionPopupRadius = std::max(0, radius);
    applyActionPopupTheme();
}

QList<QColor> ResultDisplay::chromeRamp(QColor *base) const
{
    Q_ASSERT(base);
    *base = effectiveBackground();
    // Second fallback: if the colour scheme has no valid background either, the application
    // palette supplies one. Callers also use base to stand in for missing ramp tones.
    if (!base->isValid())
        *base = QApplication::palette().color(QPalette::Base);
    return ColorUtils::tonalRamp(*base, ChromeRampSize, ColorUtils::isDark(*base));
}

void ResultDisplay::setOptions(const ResultDisplayOptions &options)
{
    displayOptions = options;
    highlighter->setOptions(displayOptions.highlight);
}

void ResultDisplay::rehighlight()
{
    highlighter->applyBackground();
    const QColor c = effectiveBackground();
    auto paintBackground = [&c](QWidget *widget) {
        QPalette palette = widget->palette();
        // All three groups are set so that the background does not change when the window loses
        // focus or the view is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setBrush(group, QPalette::Base, c);
            palette.setBrush(group, QPalette::Window, c);
        }
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
        widget->setAttribute(Qt::WA_StyledBackground, true);
    };
    paintBackground(this);
    paintBackground(viewport());
    backgroundStyleSheet();
    scrollBarStyleSheet();
}

void ResultDisplay::backgroundStyleSheet()
{
    const QColor c = effectiveBackground();
    setStyleSheetIfChanged(this, DisplayGeometry::backgroundStyleSheet(c));
    setStyleSheetIfChanged(viewport(), DisplayGeometry::viewportStyleSheet(c));
}

void ResultDisplay::scrollBarStyleSheet()
{
    const int halfWidth = DisplayGeometry::scrollBarHalfWidth(logicalDpiX());
    // The handle is widened by dropping its margin while the bar itself keeps its width: with a
    // half width of 6 the margin goes from 3 to 0 under the mouse.
    const int handleMargin = scrollBarHovered ? 0 : halfWidth / 2;
    QColor base;
    const QList<QColor> ramp = chromeRamp(&base);
    const QColor r1 = rampAt(ramp, 1, base);
    // Each tone falls back to the one before it, so a short ramp repeats its last colour: with
    // three tones r3 and r4 both equal r2.
    const QColor r2 = rampAt(ramp, 2, r1);
    const QColor r3 = rampAt(ramp, 3, r2);
    const QColor r4 = rampAt(ramp, 4, r3);
    setStyleSheetIfChanged(verticalScrollBar(),
                           DisplayGeometry::scrollBarStyleSheet(r1, r2, r3, r4, halfWidth, handleMargin));
}

void ResultDisplay::scrollButtonStyleSheet()
{
    if (!scrollToBottomButton)
        return;
    QColor base;
    const QList<QColor> ramp = chromeRamp(&base);
    const QColor normal = rampAt(ramp, 2, base);
    const QColor hovered = rampAt(ramp, 3, normal);
    // Picked for the fill in use at the moment, which is why a change of scrollButtonHovered has
    // to be followed by a call of this method.
    const QColor arrow = ColorUtils::readableTextColor(scrollButtonHovered ? hovered : normal, ScrollArrowContrast);
    scrollToBottomButton->setIcon(QIcon(downArrow(arrow)));
    setStyleSheetIfChanged(scrollToBottomButton, DisplayGeometry::scrollButtonStyleSheet(normal, hovered, hovered));
}

// ---- painting ---------------------------------------------------------------------------------------

ResultDisplay::FadeBands ResultDisplay::scrollFadeBands() const
{
    const QScrollBar *bar = verticalScrollBar();
    // With nothing to scroll both bands stay default constructed and invalid, which
    // paintScrollFades() takes as nothing to paint.
    if (bar->minimum() >= bar->maximum())
        return {};
    const QRect area = viewport()->rect();
    const int f = DisplayGeometry::fadeBandHeight(fontMetrics().lineSpacing(),
                                                  QFontMetrics(QApplication::font()).lineSpacing(), area.height());
    if (f <= 0)
        return {};
    FadeBands bands;
    if (bar->value() > bar->minimum())
        bands.top = QRect(area.left(), area.top(), area.width(), f);
    // QRect::bottom() is the last row inside the rectangle, so the + 1 is needed: with a height of
    // 300 and a band of 20 the band covers rows 280 to 299.
    if (bar->value() < bar->maximum())
        bands.bottom = QRect(area.left(), area.bottom() - f + 1, area.width(), f);
    return bands;
}

void ResultDisplay::paintScrollFades(QPainter &painter)
{
    const FadeBands bands = scrollFadeBands();
    if (!bands.top.isValid() && !bands.bottom.isValid())
        return;
    // Both ends share the same red, green and blue and differ only in alpha, so the text dissolves
    // into the background without a tint of another colour.
    QColor opaque = effectiveBackground();
    opaque.setAlpha(255);
    QColor clear = opaque;
    clear.setAlpha(0);
    painter.save();
    painter.setPen(Qt::NoPen);
    // The gradient runs from top to bottom within the band, so the two calls below swap the
    // colours to put the opaque end at the viewport's outer edge.
    auto fill = [&painter](const QRect &band, const QColor &from, const QColor &to) {
        QLinearGradient gradient(band.topLeft(), band.bottomLeft());
        gradient.setColorAt(0.0, from);
        gradient.setColorAt(1.0, to);
        painter.fillRect(band, gradient);
    };
    if (bands.top.isValid())
        fill(bands.top, opaque, clear);
    if (bands.bottom.isValid())
        fill(bands.bottom, clear, opaque);
    painter.restore();
}

void ResultDisplay::paintActionButtons(QPainter &painter)
{
    const QColor disc = actionButtonFill();
    // The disc, then a pen for the glyph; shapes drawn after it are filled like the disc.
    auto startButton = [&](const QRect &button, int action, qreal penWidth, Qt::PenJoinStyle join) {
        // Leaves the painter with the glyph pen and the disc brush set, and the drawing code after
        // each call depends on that state.
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(QRectF(button));
        painter.setPen(QPen(actionGlyphColor(action), penWidth, Qt::SolidLine, Qt::RoundCap, join));
    };
    // QRect::center() works in whole pixels and would put glyphs off centre: for x 10 and width 20
    // it gives 19, this gives 20.
    auto centre = [](const QRect &button) {
        return QPointF(button.x() + button.width() * 0.5, button.y() + button.height() * 0.5);
    };
    painter.setRenderHint(QPainter::Antialiasing, true);

    // During an edit the cancel button replaces the hover buttons altogether; mouseMoveEvent() and
    // mousePressEvent() make the same distinction.
    if (editedEntry >= 0) {
        const QRect cancel = actionButtonRect(editedEntry, CancelEditing);
        if (!cancel.isValid())
            return;
        // A stop sign: a square of 0.44 of the button.
        startButton(cancel, CancelEditing, 1.8, Qt::RoundJoin);
        const qreal side = 0.44 * cancel.width();
        const QPointF c = centre(cancel);
        painter.drawRect(QRectF(c.x() - side / 2, c.y() - side / 2, side, side));
        return;
    }
    if (!hoverHighlightEnabled || hoveredEntry < 0)
        return;
    // All four rectangles are collected before anything is drawn, so that an entry shows either
    // the full set or none.
    std::array<QRect, 4> buttons;
    for (int action = CopyResult; action <= RemoveCalculation; ++action) {
        buttons[std::size_t(action - 1)] = actionButtonRect(hoveredEntry, action);
        if (!buttons[std::size_t(action - 1)].isValid())
            return;
    }

    {   // Copy: two overlapping rounded squares.
        const QRect &b = buttons[0];
        const qreal w = b.width();
        const QPointF c = centre(b);
        startButton(b, CopyResult, 1.3, Qt::RoundJoin);
        // For a button 30 wide the side is 9.9. The squares start 7.1 and 2.8 before the centre,
        // and the second, filled like the disc, hides the corner of the first that it overlaps.
        const qreal e = 0.33 * w;
        const qreal radius = std::max(0.8, 0.07 * w);
        painter.drawRoundedRect(QRectF(c.x() - 0.72 * e, c.y() - 0.72 * e, e, e), radius, radius);
        painter.drawRoundedRect(QRectF(c.x() - 0.28 * e, c.y() - 0.28 * e, e, e), radius, radius);
    }
    {   // Edit: a pencil.
        const QRect &b = buttons[1];
        const QPointF c = centre(b);
        startButton(b, EditExpression, 1.6, Qt::BevelJoin);
        // The shaft runs from lower left to upper right, reaching 0.2 of the button's width from
        // the centre on both axes, so 6 for a width of 30.
        const qreal r = 0.2 * b.width();
        painter.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
        // Copying the pen keeps its colour and round caps for the thinner tip, which starts on the
        // shaft at 0.62 r and ends slightly beyond it at 1.08 r.
        QPen tip = painter.pen();
        tip.setWidthF(1.1);
        painter.setPen(tip);
        painter.drawLine(QPointF(c.x() + 0.62 * r, c.y() - 0.62 * r), QPointF(c.x() + 1.08 * r, c.y() - 1.08 * r));
    }
    {   // Change settings: a gear, a ring with four spokes.
        const QRect &b = buttons[2];
        const QPointF c = centre(b);
        startButton(b, ChangeSettings, 1.5, Qt::BevelJoin);
        const qreal a = 0.16 * b.width();
        painter.drawEllipse(c, a, a);
        // The spokes start outside the ring, leaving a gap: with a width of 25 the ring's radius
        // is 4, and each spoke reaches from 4.8 to 7.6 from the centre.
        for (const QPointF &d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            painter.drawLine(c + d * (1.2 * a), c + d * (1.9 * a));
    }
    {   // Remove: a cross.
        const QRect &b = buttons[3];
        const QPointF c = centre(b);
        startButton(b, RemoveCalculation, 1.8, Qt::BevelJoin);
        const qreal h = 0.22 * b.width();
        painter.drawLine(QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() + h));
        painter.drawLine(QPointF(c.x() - h, c.y() + h), QPointF(c.x() + h, c.y() - h));
    }
}

// The base class paints the text and finishes before a second painter is opened, as a widget
// allows one active painter at a time. The painter works on the viewport, where a scroll area
// draws its content. Fades come before the buttons, so a button near an edge is not faded along
// with the text.
void ResultDisplay::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    paintScrollFades(painter);
    paintActionButtons(painter);
}
