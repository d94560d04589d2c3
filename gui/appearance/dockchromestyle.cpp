#include "dockchromestyle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDockWidget>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOptionDockWidget>
#include <QVariant>

#include "menuappearance.h"
#include "qtfeatures.h"

namespace {

constexpr const char *InstalledProperty = "quarkulatorDockChromeStyleInstalled";
constexpr const char *HeaderButtonProperty = "quarkulatorDockHeaderButton";
constexpr const char *CloseButtonName = "qt_dockwidget_closebutton";
constexpr const char *FloatButtonName = "qt_dockwidget_floatbutton";
constexpr int DefaultStrokeWidth = 2;

// What the hidden native style answers while a substitute draws.
constexpr std::array SubstitutedMetrics = {
    QStyle::PM_ScrollBarExtent,       QStyle::PM_DockWidgetSeparatorExtent, QStyle::PM_DockWidgetHandleExtent,
    QStyle::PM_DockWidgetFrameWidth,  QStyle::PM_SplitterWidth,             QStyle::PM_TitleBarHeight,
    QStyle::PM_MenuHMargin,           QStyle::PM_MenuVMargin,               QStyle::PM_MenuPanelWidth,
    QStyle::PM_MenuBarPanelWidth,     QStyle::PM_MenuBarItemSpacing,        QStyle::PM_MenuBarVMargin,
    QStyle::PM_MenuBarHMargin,        QStyle::PM_HeaderMargin,              QStyle::PM_ListViewIconSize,
    QStyle::PM_DockWidgetTitleMargin, QStyle::PM_DockWidgetTitleBarButtonMargin,
    QStyle::PM_ScrollView_ScrollBarSpacing, QStyle::PM_SubMenuOverlap,
};
constexpr std::array SubstitutedSizes = {QStyle::CT_MenuItem, QStyle::CT_MenuBarItem, QStyle::CT_MenuBar,
                                         QStyle::CT_HeaderSection, QStyle::CT_ItemViewItem};
constexpr std::array SubstitutedHints = {
    QStyle::SH_MainWindow_SpaceBelowMenuBar, QStyle::SH_Menu_AllowActiveAndDisabled,
    QStyle::SH_Menu_SubMenuPopupDelay,       QStyle::SH_UnderlineShortcut,
    QStyle::SH_ScrollBar_Transient,          QStyle::SH_Menu_SubMenuSloppySelectOtherActions,
};

template <class Container, class Value>
bool contains(const Container &container, Value value)
{
    return std::find(container.begin(), container.end(), value) != container.end();
}

// The standard icon of a style, fetched from the style the first time the
// icon is drawn or measured. A menu bar asks for its extension button's icon
// when it is made, although the button shows only when the menus do not fit;
// the style reads that icon's images from files, which costs the start.
// Resolves through the style that made it, or through the application
// style once that style is gone.
class DeferredStandardIconEngine : public QIconEngine
{
public:
    DeferredStandardIconEngine(const DockChromeStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        : style(style), which(which), widget(widget)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // Not fetched yet, the icon counts as present (the styles draw this
    // icon from their own images), so that asking does not fetch it.
    bool isNull() override { return resolved && resolved->isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine *clone() const override { return new DeferredStandardIconEngine(*this); }

private:
    // The style's icon, fetched once.
    const QIcon &icon()
    {
        if (!resolved) {
            if (style)
                resolved = style->QProxyStyle::standardIcon(which, nullptr, widget);
            else
                resolved = QApplication::style()->standardIcon(which, nullptr, widget);
        }
        return *resolved;
    }

    QPointer<const DockChromeStyle> style;
    QStyle::StandardPixmap which;
    QPointer<const QWidget> widget;
    std::optional<QIcon> resolved;
};

// The native icon of a dock's float or close button, sharp at every device
// pixel ratio. Where the base style's icon has an image for the ratio asked,
// that image is used; where it would be a smaller image scaled up (Fusion
// has one 1x image of each), the glyph is drawn at the ratio instead, in the
// colour of the style's image and in the shapes of Fusion's: a rounded
// frame holding a cross (close) or two overlapping squares (float), centred
// where the style's image sits.
class SharpTitleButtonIconEngine : public QIconEngine
{
public:
    SharpTitleButtonIconEngine(const QIcon &native, bool close) : native(native), close(close) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Q_ASSERT(painter);
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap image = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        const QSizeF logical = QSizeF(image.size()) / image.devicePixelRatio();
        const QPointF origin(rect.x() + (rect.width() - logical.width()) / 2,
                             rect.y() + (rect.height() - logical.height()) / 2);
        painter->drawPixmap(QRectF(origin, logical), image, QRectF(image.rect()));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // Qt 6 asks with the size in device pixels.
    QPixmap scaledPixmap(const QSize &deviceSize, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        Q_ASSERT(scale > 0);
        const QSize logical = (QSizeF(deviceSize) / scale).toSize();
        QPixmap image = native.pixmap(logical, scale, mode, state);
        if (image.isNull() || image.devicePixelRatio() >= scale)
            return image;
        return drawnGlyph(deviceSize, scale, image);
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return native.availableSizes(mode, state);
    }
    bool isNull() override { return native.isNull(); }
    QString key() const override { return QStringLiteral("SharpDockTitleButtonIcon"); }
    QIconEngine *clone() const override { return new SharpTitleButtonIconEngine(*this); }

private:
    // The glyph on a transparent square of deviceSize pixels at the ratio,
    // placed and coloured as the style's image (at its own ratio) shows it.
    QPixmap drawnGlyph(const QSize &deviceSize, qreal ratio, const QPixmap &styleImage) const
    {
        QPixmap drawn(deviceSize);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        const QSizeF area = QSizeF(deviceSize) / ratio;
        const QSizeF glyph = QSizeF(styleImage.size()) / styleImage.devicePixelRatio();
        const qreal side = std::min(glyph.width(), glyph.height());
        // The frame square, centred on whole logical pixels as the image is.
        const QPointF corner(std::floor((area.width() - side) / 2), std::floor((area.height() - side) / 2));

        const QColor ink = inkOf(styleImage);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(corner);
        painter.scale(side / GlyphFrameSide, side / GlyphFrameSide);
        painter.setPen(QPen(ink, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(0.5, 0.5, GlyphFrameSide - 1, GlyphFrameSide - 1), 1.5, 1.5);
        if (close) {
            painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(2.5, 2.5), QPointF(8.5, 8.5));
            painter.drawLine(QPointF(8.5, 2.5), QPointF(2.5, 8.5));
        } else {
            const QRectF front(2.5, 4.5, 4, 4);
            const QRectF back(4.5, 2.5, 4, 4);
            painter.drawRect(front);
            // The back square shows only outside the front one.
            QPainterPath outside;
            outside.addRect(QRectF(0, 0, GlyphFrameSide, GlyphFrameSide));
            outside.addRect(front.adjusted(-0.5, -0.5, 0.5, 0.5));
            painter.setClipPath(outside);
            painter.drawRect(back);
        }
        return drawn;
    }

    // The image's ink: the colour most of its most opaque pixels have (the
    // lighter shades at its corners smooth the outline).
    static QColor inkOf(const QPixmap &image)
    {
        const QImage pixels = image.toImage().convertToFormat(QImage::Format_ARGB32);
        QHash<QRgb, int> counts;
        int opaque = 1;
        for (int y = 0; y < pixels.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                if (qAlpha(row[x]) > opaque) {
                    opaque = qAlpha(row[x]);
                    counts.clear();
                }
                if (qAlpha(row[x]) == opaque)
                    ++counts[row[x]];
            }
        }
        QRgb ink = qRgba(0, 0, 0, 0);
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most || (it.value() == most && it.key() < ink)) {
                most = it.value();
                ink = it.key();
            }
        return QColor::fromRgba(ink);
    }

    // The side of Fusion's frame, in the logical pixels of its image.
    static constexpr qreal GlyphFrameSide = 11;

    QIcon native;
    bool close;
};

// The first valid value of the property on the widget or up its parents.
QVariant inheritedProperty(const QWidget *widget, const char *name)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(name);
        if (value.isValid())
            return value;
    }
    return {};
}

// The dock's own title button of that name when it carries the themed mark:
// Qt's, or that of a title bar the dock draws itself.
QAbstractButton *markedTitleButton(const QWidget *widget, const char *name)
{
    auto *dock = qobject_cast<const QDockWidget *>(widget);
    if (!dock)
        return nullptr;
    const QWidget *title = dock->titleBarWidget();
    auto *button = (title ? title : dock)->findChild<QAbstractButton *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    return button && button->property(HeaderButtonProperty).toBool() ? button : nullptr;
}

// The name of the first base style, recorded at the first installation.
QString &dockChromeBaseStyleName()
{
    static QString name;
    return name;
}

// The base style last created under another name than the recorded one.
QPointer<QStyle> &dockChromeSubstituteStyle()
{
    static QPointer<QStyle> style;
    return style;
}

// The base style that the recorded name calls for in the current colour
// scheme: only the Windows native style cannot draw a dark scheme and gives way to "fusion".
QString recordedTargetName()
{
    const QString &recorded = dockChromeBaseStyleName();
#if defined(Q_OS_WIN) && QT_VERSION >= QUARK_QT_READS_COLOR_SCHEME()
    if (recorded.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0
        && QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark)
        return QStringLiteral("fusion");
#endif
    return recorded;
}

StyleInstalledHook &styleInstalledHook()
{
    static StyleInstalledHook hook = nullptr;
    return hook;
}

// A platform colour scheme change re-installs the style, after the signal.
void connectColorSchemeChanges()
{
#if QT_VERSION >= QUARK_QT_READS_COLOR_SCHEME()
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp,
                     [] { installDockChromeStyle(); }, Qt::QueuedConnection);
#endif
}

} // namespace

QStyle *innermostStyle(QStyle *style)
{
    while (auto *proxy = qobject_cast<QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style;
}

DockChromeStyle::DockChromeStyle(QStyle *base, QStyle *metricsStyle) : QProxyStyle(base), metrics(metricsStyle)
{
    if (metricsStyle)
        metricsStyle->setParent(this);
}

SeparatorStroke separatorStroke(int centre, int strokeWidth)
{
    const int thickness = std::max(1, strokeWidth);
    return {centre - (thickness - 1) / 2, thickness};
}

void DockChromeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element != PE_IndicatorDockWidgetResizeHandle || !option || !widget) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QColor normal = inheritedProperty(widget, "quarkulatorDockSeparatorNormalColor").value<QColor>();
    const QColor active = inheritedProperty(widget, "quarkulatorDockSeparatorActiveColor").value<QColor>();
    if (!normal.isValid() || !active.isValid()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QColor background = inheritedProperty(widget, "quarkulatorDockSeparatorBackgroundColor").value<QColor>();
    if (background.isValid())
        painter->fillRect(option->rect, background);

    const QVariant width = inheritedProperty(widget, "quarkulatorDockSeparatorStrokeWidth");
    QRect r = option->rect;
    if (r.width() > r.height()) {
        const SeparatorStroke stroke = separatorStroke(r.center().y(), width.isValid() ? width.toInt() : DefaultStrokeWidth);
        r.setTop(stroke.start);
        r.setHeight(stroke.thickness);
    } else {
        const SeparatorStroke stroke = separatorStroke(r.center().x(), width.isValid() ? width.toInt() : DefaultStrokeWidth);
        r.setLeft(stroke.start);
        r.setWidth(stroke.thickness);
    }
    const bool hot = r.contains(widget->mapFromGlobal(QCursor::pos()))
                     || (option->state & (State_MouseOver | State_Sunken));
    painter->fillRect(r, hot ? active : normal);
}

void DockChromeStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (element == CE_Splitter && option && widget) {
        // A splitter handle in the splitter's colours: its whole rectangle,
        // as a style sheet's background rule would fill it.
        const QColor normal = widget->property(SplitterHandleColorProperty).value<QColor>();
        const QColor active = widget->property(SplitterHandleActiveColorProperty).value<QColor>();
        if (normal.isValid() && active.isValid()) {
            painter->fillRect(option->rect, option->state & (State_MouseOver | State_Sunken) ? active : normal);
            return;
        }
    }
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButtonLabel || !button || button->direction != Qt::RightToLeft || button->icon.isNull()
        || button->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The common style centres icon and text together, the icon on the
    // right, and asks for the text right-aligned in the room left of the
    // icon; the painter's right-to-left direction would mirror that request
    // to the left edge.
    const QScopedValueRollback<bool> labelling(rightToLeftIconLabel, true);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void DockChromeStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                   bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    if (rightToLeftIconLabel && (flags & Qt::AlignRight))
        flags |= Qt::AlignAbsolute;
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

QRect DockChromeStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    QRect r = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_DockWidgetCloseButton && element != SE_DockWidgetFloatButton)
        return r;
    const auto *dockOption = qstyleoption_cast<const QStyleOptionDockWidget *>(option);
    if (!dockOption || !qobject_cast<const QDockWidget *>(widget) || r.isEmpty())
        return r;
    const QAbstractButton *button =
        markedTitleButton(widget, element == SE_DockWidgetCloseButton ? CloseButtonName : FloatButtonName);
    if (!button)
        return r;
    const QRect title = option->rect;
    if (dockOption->verticalTitleBar) {
        r.moveLeft(title.left() + (title.width() - button->width()) / 2);
        r.setWidth(button->width());
    } else {
        r.moveTop(title.top() + (title.height() - button->height()) / 2);
        r.setHeight(button->height());
    }
    return r;
}

int DockChromeStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metrics && contains(SubstitutedMetrics, metric))
        return metrics->pixelMetric(metric, option, widget);
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize DockChromeStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                        const QWidget *widget) const
{
    if (!metrics || !contains(SubstitutedSizes, type))
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const QSize computed = metrics->sizeFromContents(type, option, size, widget);
    return type == CT_MenuItem ? menuSizeHint(option, size, computed, widget) : computed;
}

int DockChromeStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    if (metrics && contains(SubstitutedHints, hint))
        return metrics->styleHint(hint, option, widget, returnData);
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon DockChromeStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    const char *name = icon == SP_TitleBarCloseButton ? CloseButtonName
                       : icon == SP_TitleBarNormalButton ? FloatButtonName
                                                         : nullptr;
    if (name) {
        if (const QAbstractButton *button = markedTitleButton(widget, name))
            return button->icon();
        if (qobject_cast<const QDockWidget *>(widget))
            return QIcon(new SharpTitleButtonIconEngine(QProxyStyle::standardIcon(icon, option, widget),
                                                        icon == SP_TitleBarCloseButton));
    }
    // The menu bar's extension button shows only when the menus do not fit.
    if (icon == SP_ToolBarHorizontalExtensionButton && !option && qobject_cast<const QMenuBar *>(widget))
        return QIcon(new DeferredStandardIconEngine(this, icon, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void setDockChromeStyleInstalledHook(StyleInstalledHook hook)
{
    styleInstalledHook() = hook;
}

void installDockChromeStyle()
{
    QString &recorded = dockChromeBaseStyleName();
    QPointer<QStyle> &substitute = dockChromeSubstituteStyle();
    if (recorded.isEmpty())
        recorded = innermostStyle(QApplication::style())->objectName();

    const bool installed = QApplication::style()->property(InstalledProperty).toBool();
    QStyle *base = innermostStyle(QApplication::style());
    const bool known = (substitute && base == substitute.data())
                       || base->objectName().compare(recorded, Qt::CaseInsensitive) == 0;
    const QString target = known ? recordedTargetName() : base->objectName();
    const bool same = base->objectName().compare(target, Qt::CaseInsensitive) == 0;
    if (installed && same)
        return;

    QStyle *style = QApplication::style();
    if (!same) {
        if (QStyle *created = QStyleFactory::create(target)) {
            substitute = target == recorded ? nullptr : created;
            style = created;
        } else if (installed) {
            return;
        }
    }
    QStyle *metrics = nullptr;
    if (substitute && style == substitute.data()) {
        metrics = QStyleFactory::create(recorded);
        if (metrics)
            qApp->installEventFilter(metrics);
    }
    auto *chrome = new DockChromeStyle(style, metrics);
    chrome->setProperty(InstalledProperty, true);
    QApplication::setStyle(chrome);
    // The user's interface font family follows every new style.
    if (StyleInstalledHook hook = styleInstalledHook())
        hook();
    connectColorSchemeChanges();
}
