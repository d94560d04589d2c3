/*
 * Builds small text popups and list popups, gives them their look, places them on screen and cuts
 * or paints their corners. A frame comes from createPopupFrame, gets its look from applyPopupTheme
 * and appears through showPopupText, which sizes, shapes and positions it in that order. The
 * chosen look is kept in dynamic properties on the widget, and the paint, resize and mask code
 * reads them back later, so a property has to change before any call that depends on it. Rounded
 * corners take one of two routes: enableSmoothCorners records whether they are painted, and
 * setSmoothCornerRadius sets a mask only when they are not.
 */
#include "popups.h"

#include <algorithm>

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "appearance/menuappearance.h"

namespace {

// Set by the native branch of applyPopupTheme and removed by the themed one. A widget without the
// property counts as not native.
constexpr char NativeToolTipProperty[] = "quarkulatorNativeToolTip";
// Needed because the native look overwrites the layout's margins; the themed look restores them
// from here.
constexpr char PopupMarginsProperty[] = "quarkulatorPopupMargins";
// A positive value means the corners are painted and no mask may be set; 0 or a missing property
// means the mask route.
constexpr char SmoothCornerRadiusProperty[] = "quarkulatorSmoothCornerRadius";
// Object name by which enableSmoothCorners finds a painter it has already installed.
constexpr char SmoothCornerPainterName[] = "quarkulatorSmoothCornerPainter";

// Colours are set for all three groups, since a popup shown without activation may be drawn with
// the Inactive group and would miss colours set for Active alone.
constexpr QPalette::ColorGroup ThemedGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
// Offset of a popup from the point it belongs to.
constexpr int PopupOffsetX = 12;
// Used below the point by default, and above it when the popup has to flip upward.
constexpr int PopupOffsetY = 18;
constexpr int PopupBorderWidth = 1;

// A missing property reads as 0, so widgets never passed to enableSmoothCorners take the mask
// route.
int smoothCornerRadius(const QWidget *widget)
{
    return widget->property(SmoothCornerRadiusProperty).toInt();
}

// Paints the rounded background of a translucent widget before the widget
// paints its contents; never consumes the event.
class SmoothCornerPainter : public QObject
{
    Q_OBJECT

public:
    // The parent is the watched widget, so the filter is destroyed together with it.
    explicit SmoothCornerPainter(QObject *parent) : QObject(parent) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The widget test is what makes the static_cast below valid.
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // Read again at each paint, so a new radius, or 0 to switch painting off, takes effect
        // without touching the installed filter.
        const int radius = smoothCornerRadius(widget);
        if (radius <= 0)
            return false;
        // This painter ends when the function returns, before the widget opens its own; a paint
        // device accepts only one active painter at a time.
        QPainter painter(widget);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(widget->palette().brush(QPalette::Base));
        painter.drawRoundedRect(QRectF(widget->rect()), radius, radius);
        return false;
    }
};

// Alpha runs from 0 to 255, so even 254 counts as translucent.
bool isOpaque(const QColor &color) { return color.alpha() == 255; }

// A colour counts as darker than another by its HSL lightness.
bool isDarkerThan(const QColor &first, const QColor &second)
{
    // Strict comparison: two colours of equal lightness are not darker than each other in either
    // direction.
    return first.lightnessF() < second.lightnessF();
}

} // namespace

// The tool-tip flag makes the frame a window of its own even with a parent; the parent then
// governs its lifetime, not its clipping.
PopupFrame::PopupFrame(QWidget *parent) : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint) {}

// The native panel replaces the QFrame painting entirely; themed popups go through the base class,
// where the style sheet applies.
void PopupFrame::paintEvent(QPaintEvent *event)
{
    if (Popups::isNativeToolTip(this)) {
        Popups::paintNativeToolTipPanel(this);
        return;
    }
    QFrame::paintEvent(event);
}

// The style's mask fits one particular size, so a native popup needs a fresh one after each
// resize. Themed masks are renewed by showPopupText instead.
void PopupFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (Popups::isNativeToolTip(this))
        Popups::updatePopupMask(this);
}

namespace Popups {

// The label and layout are children of the popup and die with it, so the pointer handed out must
// not outlive the frame. Both object names matter beyond lookup: applyPopupTheme builds its style
// sheet selectors from them.
PopupFrame *createPopupFrame(QWidget *parent, const QString &objectName, const QString &labelObjectName,
                             Qt::TextFormat format, QLabel **label, bool transparentForMouse,
                             const QMargins &margins)
{
    auto *popup = new PopupFrame(parent);
    popup->setObjectName(objectName);
    popup->setProperty(PopupMarginsProperty, QVariant::fromValue(margins));
    popup->setAutoFillBackground(true);
    // Keeps keyboard focus and activation with the window the user is working in.
    popup->setAttribute(Qt::WA_ShowWithoutActivating);
    popup->setAttribute(Qt::WA_StyledBackground);
    popup->setAttribute(Qt::WA_TransparentForMouseEvents, transparentForMouse);
    popup->setFocusPolicy(Qt::NoFocus);
    // Drops QFrame's own border; the border comes from the style sheet or from the native panel.
    popup->setFrameStyle(0);

    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    auto *text = new QLabel(popup);
    text->setObjectName(labelObjectName);
    text->setTextFormat(format);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    // The label lets the mouse through to the frame, so transparentForMouse on the frame alone
    // decides what happens to it.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(text);
    if (label)
        *label = text;
    return popup;
}

// Switches completely between two looks: each branch resets what the other one sets (property,
// fonts, margins, opacity, style sheet, mask), so the function can be called again whenever the
// theme changes.
void applyPopupTheme(QWidget *popup, QLabel *label, QWidget *paletteSource, const PopupThemeColors &colors)
{
    if (!popup || !label)
        return;
    QLayout *layout = popup->layout();

    if (colors.background.isValid()) {
        // Must come before setSmoothCornerRadius at the end of this branch, which would otherwise
        // still see a native popup and apply the style's mask.
        popup->setProperty(NativeToolTipProperty, QVariant());
        // A default QFont drops the tool-tip font that the native branch may have set.
        popup->setFont(QFont());
        label->setFont(QFont());
        const QVariant margins = popup->property(PopupMarginsProperty);
        // A popup without recorded margins keeps the ones it has.
        if (layout && margins.canConvert<QMargins>())
            layout->setContentsMargins(margins.value<QMargins>());
        popup->setWindowOpacity(1.0);

        const QWidget *source = paletteSource ? paletteSource : popup;
        const QColor text =
            colors.text.isValid() ? colors.text : source->palette().color(QPalette::ToolTipText);
        // Without a border colour the border blends into the background but still takes up its 1
        // px.
        const QColor border = colors.border.isValid() ? colors.border : colors.background;
        const int radius = std::max(colors.cornerRadius, 0);

        QPalette framePalette = popup->palette();
        QPalette labelPalette = label->palette();
        for (QPalette::ColorGroup group : ThemedGroups) {
            framePalette.setColor(group, QPalette::Window, colors.background);
            framePalette.setColor(group, QPalette::WindowText, text);
            labelPalette.setColor(group, QPalette::WindowText, text);
            labelPalette.setColor(group, QPalette::Text, text);
        }
        popup->setPalette(framePalette);
        label->setPalette(labelPalette);
        // One pass over all placeholders, so that no object name is read as one.
        popup->setStyleSheet(QStringLiteral("QFrame#%1 { background: %3; color: %4; border: %6px solid %5; "
                                            "border-radius: %7px;}QLabel#%2 { background: transparent; color: %4;}")
                                 .arg(popup->objectName(), label->objectName(), colors.background.name(),
                                      text.name(), border.name(), QString::number(PopupBorderWidth),
                                      QString::number(radius)));
        // Shapes the popup at its present size; showPopupText repeats this once the text has given
        // it its final size.
        setSmoothCornerRadius(popup, radius);
        return;
    }

    // Set first, because the paint and resize handlers read it and the changes below may trigger
    // them.
    popup->setProperty(NativeToolTipProperty, true);
    // Removed before the palette is set, since style sheet colours would go on overriding it.
    popup->setStyleSheet(QString());
    const QPalette native = nativeToolTipPalette();
    popup->setPalette(native);
    label->setPalette(native);
    popup->setFont(QToolTip::font());
    label->setFont(QToolTip::font());
    QStyle *style = popup->style();
    if (layout) {
        const int frame = style->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, popup);
        // The left side gets one extra pixel: a frame width of 3 gives margins of 5, 4, 4 and 4.
        layout->setContentsMargins(frame + 2, frame + 1, frame + 1, frame + 1);
    }
    // The style gives opacity from 0 to 255, Qt windows take 0.0 to 1.0; a hint of 230 becomes
    // about 0.9.
    popup->setWindowOpacity(style->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, popup) / 255.0);
    updatePopupMask(popup);
    // Changing a dynamic property does not repaint by itself.
    popup->update();
}

// The order matters: the text fixes the size, and both mask and position are computed from that
// size. Calling it with an empty text leaves a visible popup as it was; it does not hide it.
void showPopupText(QWidget *popup, QLabel *label, const QString &text, QWidget *anchor,
                   const QPoint &globalPoint, int radius)
{
    if (!popup || !label || !anchor || text.isEmpty())
        return;
    label->setText(text);
    popup->adjustSize();
    // adjustSize() limits a window to two thirds of the screen, so the full size hint is applied
    // afterwards.
    popup->resize(popup->sizeHint());
    setSmoothCornerRadius(popup, std::max(radius, 0));
    popup->move(onScreenPosition(anchor, globalPoint, popup->size()));
    popup->show();
}

// Tries below and to the right of the point, flips each axis on its own when the popup would
// overrun, then clamps. On an area of 0 to 1919 by 0 to 1079, a 200 by 50 popup at (1900, 500)
// first gets (1912, 518); 2112 passes the right edge, so x becomes 1900 - 200 - 12 = 1688 and y
// stays 518.
QPoint onScreenPosition(const QWidget *anchor, const QPoint &globalPoint, const QSize &size)
{
    QPoint position = globalPoint + QPoint(PopupOffsetX, PopupOffsetY);
    const QScreen *screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return position;
    const QRect area = screen->availableGeometry();
    if (area.right() < position.x() + size.width())
        position.setX(globalPoint.x() - size.width() - PopupOffsetX);
    if (area.bottom() < position.y() + size.height())
        position.setY(globalPoint.y() - size.height() - PopupOffsetY);
    // The inner maximum covers a popup wider than the area: the upper limit then falls back to the
    // left edge, so the start of the text stays visible.
    position.setX(std::max(area.left(), std::min(position.x(), std::max(area.left(), area.right() - size.width()))));
    // Same for the height: a popup 1200 high on an area of 0 to 1079 ends up at y = 0.
    position.setY(std::max(area.top(), std::min(position.y(), std::max(area.top(), area.bottom() - size.height()))));
    return position;
}

// The stored property, not the argument, decides whether corners are painted. Painted corners win
// over the native mask, and that wins over the radius, which matters only for the last two cases.
void setSmoothCornerRadius(QWidget *widget, int radius)
{
    if (!widget)
        return;
    if (smoothCornerRadius(widget) > 0) {
        widget->clearMask();
    } else if (isNativeToolTip(widget)) {
        updatePopupMask(widget);
    } else if (radius < 1) {
        widget->clearMask();
    } else {
        // The mask has the widget's size at this moment and must be rebuilt after a resize. Pixels
        // of color1 stay visible, those of color0 are cut away.
        QBitmap mask(widget->size());
        mask.fill(Qt::color0);
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::color1);
        painter.drawRoundedRect(mask.rect().adjusted(0, 0, -1, -1), radius, radius);
        // Painting has to be finished before the bitmap is used as a mask.
        painter.end();
        widget->setMask(mask);
    }
}

// Records the choice that setSmoothCornerRadius later follows. WA_TranslucentBackground must
// already be set, or the widget stays on the mask route whatever the radius.
void enableSmoothCorners(QWidget *widget, int radius)
{
    if (!widget)
        return;
    const bool translucent = widget->testAttribute(Qt::WA_TranslucentBackground);
    const bool smooth = radius > 0 && translucent;
    // Storing 0 switches painting off; the filter stays installed and passes paint events through.
    widget->setProperty(SmoothCornerRadiusProperty, smooth ? radius : 0);
    // Repeated calls reuse the one painter, so the background is not drawn twice.
    if (smooth && !widget->findChild<QObject *>(QLatin1String(SmoothCornerPainterName), Qt::FindDirectChildrenOnly)) {
        auto *painter = new SmoothCornerPainter(widget);
        painter->setObjectName(QLatin1String(SmoothCornerPainterName));
        widget->installEventFilter(painter);
    }
    // An automatic fill would cover the whole rectangle and make the painted corners square again.
    widget->setAutoFillBackground(!smooth);
    if (translucent)
        widget->setAttribute(Qt::WA_NoSystemBackground, smooth);
    // A scroll area's contents lie on its viewport, a separate widget whose own fill would hide
    // the corners too.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        area->viewport()->setAutoFillBackground(!smooth);
    // A mask left from earlier would cut hard edges into the antialiased ones.
    if (smooth)
        widget->clearMask();
    widget->update();
}

void updatePopupMask(QWidget *widget)
{
    if (!widget)
        return;
    // The option carries the widget's current rectangle, from which the style works out its mask.
    QStyleOption option;
    option.initFrom(widget);
    QStyleHintReturnMask mask;
    if (widget->style()->styleHint(QStyle::SH_ToolTip_Mask, &option, widget, &mask))
        widget->setMask(mask.region);
    else
        widget->clearMask();
}

// Themes the tree only when both background and text are valid; otherwise it takes the system menu
// palette. It turns the viewport's fill on, which painted corners need off, so enableSmoothCorners
// has to run after it.
void treePopupStyleSheet(QTreeWidget *tree, const PopupColors &colors)
{
    if (!tree)
        return;
    QWidget *viewport = tree->viewport();
    if (colors.background.isValid() && colors.text.isValid()) {
        // Stands in for a missing selection colour and also colours the scroll bar handles.
        const QColor accent = colors.hoverBackground.isValid() ? colors.hoverBackground : colors.background;
        const QColor selection = colors.selectionBackground.isValid() ? colors.selectionBackground : accent;
        // Falls back from selection text to hover text to plain text. With only background and
        // text given, a selected row looks like the others.
        const QColor selectionText = colors.selectionText.isValid() ? colors.selectionText
            : colors.hoverText.isValid()                            ? colors.hoverText
                                                                    : colors.text;
        const QColor border = colors.border.isValid() ? colors.border : colors.background;
        const int radius = std::max(colors.cornerRadius, 0);

        QPalette palette = tree->palette();
        for (QPalette::ColorGroup group : ThemedGroups) {
            palette.setColor(group, QPalette::Base, colors.background);
            palette.setColor(group, QPalette::Window, colors.background);
            palette.setColor(group, QPalette::Text, colors.text);
            palette.setColor(group, QPalette::WindowText, colors.text);
            palette.setColor(group, QPalette::Highlight, selection);
            palette.setColor(group, QPalette::HighlightedText, selectionText);
        }
        tree->setPalette(palette);
        // The viewport has its own palette and does the drawing of the rows.
        viewport->setPalette(palette);
        viewport->setAutoFillBackground(true);
        tree->setCursor(Qt::PointingHandCursor);
        viewport->setCursor(Qt::PointingHandCursor);
        setStyleSheetIfChanged(
            tree,
            QStringLiteral(
                "QTreeWidget { background: %1; color: %2; selection-background-color: %3; selection-color: %4; "
                "border: %8px solid %6; border-radius: %7px;}"
                "QTreeWidget::item:selected { background: %3; color: %4;}"
                "QScrollBar:vertical { background: %1; border: 0; margin: 0; width: 10px;}"
                "QScrollBar:horizontal { background: %1; border: 0; margin: 0; height: 10px;}"
                "QScrollBar::handle:vertical { background: %5; border: 0; border-radius: 4px; min-height: 20px;}"
                "QScrollBar::handle:horizontal { background: %5; border: 0; border-radius: 4px; min-width: 20px;}"
                "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical,"
                "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { background: %1; border: 0; "
                "width: 0; height: 0;}"
                "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical,"
                "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: %1;}")
                .arg(colors.background.name(), colors.text.name(), selection.name(), selectionText.name(),
                     accent.name(), border.name(), QString::number(radius),
                     QString::number(PopupBorderWidth)));
        return;
    }
    // Cleared first, or the themed colours would override the system palette.
    setStyleSheetIfChanged(tree, QString());
    const QPalette system = menuPaletteFor(tree);
    tree->setPalette(system);
    viewport->setPalette(system);
    viewport->setAutoFillBackground(true);
    tree->setCursor(Qt::PointingHandCursor);
    viewport->setCursor(Qt::PointingHandCursor);
}

// Colours are written as #rrggbb, so any alpha is lost, and an invalid colour comes out as black;
// the function applies no fallbacks.
QString frameStyleSheet(const QString &selector, const QColor &background, const QColor &text,
                        const QColor &border, int radius)
{
    return QStringLiteral("%1 { background-color: %2; color: %3; border: %6px solid %4; border-radius: %5px;}")
        .arg(selector, background.name(), text.name(), border.name(), QString::number(std::max(radius, 0)),
             QString::number(PopupBorderWidth));
}

QPalette nativeToolTipPalette()
{
    QPalette palette = QToolTip::palette();
    const QPalette application = QApplication::palette();
    const QColor tipBase = palette.color(QPalette::ToolTipBase);
    // True when tip and application are both dark on light or both light on dark. A dark tip with
    // light text in a light application gives true against false, so the application's colours are
    // used.
    const bool samePolarity = isDarkerThan(tipBase, palette.color(QPalette::ToolTipText))
        == isDarkerThan(application.color(QPalette::Window), application.color(QPalette::WindowText));
    if (!isOpaque(tipBase) || !samePolarity)
        for (QPalette::ColorGroup group : ThemedGroups) {
            palette.setColor(group, QPalette::ToolTipBase, application.color(group, QPalette::Base));
            palette.setColor(group, QPalette::ToolTipText, application.color(group, QPalette::Text));
        }
    // Frames and labels draw with Window, WindowText and Text, so the tool-tip roles are copied
    // there.
    for (QPalette::ColorGroup group : ThemedGroups) {
        palette.setBrush(group, QPalette::Window, palette.brush(group, QPalette::ToolTipBase));
        palette.setBrush(group, QPalette::WindowText, palette.brush(group, QPalette::ToolTipText));
        palette.setBrush(group, QPalette::Text, palette.brush(group, QPalette::ToolTipText));
    }
    return resolvedPalette(palette);
}

// Call it only while the widget handles a paint event, as it opens a painter on the widget.
void paintNativeToolTipPanel(QWidget *widget)
{
    if (!widget)
        return;
    QPainter painter(widget);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionFrame option;
    option.initFrom(widget);
    widget->style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter, widget);
}

bool isNativeToolTip(const QWidget *widget)
{
    return widget && widget->property(NativeToolTipProperty).toBool();
}

// Copies the text in stretches and replaces only the inside of spans that are too wide. In "a
// <b>longname</b> b" the name runs from 5 to 13: "a <b>" is copied, the shortened name added, and
// the tail from 13 on follows.
QString fitBoldNames(const QString &richText, const QFont &font, int width)
{
    if (width < 1 || !richText.contains(QLatin1String("<b>")))
        return richText;
    QFont bold = font;
    // Measured in bold because the name is shown in bold, which is usually wider.
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The lazy group stops at the nearest closing tag; a greedy one would join two names and the
    // text between them into one span.
    static const QRegularExpression boldSpan(QStringLiteral("<b>(.*?)</b>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString fitted;
    qsizetype done = 0;
    QRegularExpressionMatchIterator spans = boldSpan.globalMatch(richText);
    while (spans.hasNext()) {
        const QRegularExpressionMatch span = spans.next();
        // The span's text as shown, entities read.
        const QString shown = QTextDocumentFragment::fromHtml(span.captured(1)).toPlainText();
        // Leaves done where it is, so this span is copied unchanged with the next stretch.
        if (metrics.horizontalAdvance(shown) <= width)
            continue;
        fitted += QStringView(richText).mid(done, span.capturedStart(1) - done);
        // Reading the span decoded its entities, so they are escaped again; markup nested in the
        // span is dropped.
        fitted += metrics.elidedText(shown, Qt::ElideMiddle, width).toHtmlEscaped();
        done = span.capturedEnd(1);
    }
    // A shortened span ends after its opening tag, so 0 can only mean that nothing was shortened.
    if (done == 0)
        return richText;
    fitted += QStringView(richText).mid(done);
    return fitted;
}

} // namespace Popups

#include "popups.moc"
