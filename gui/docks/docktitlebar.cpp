// The title bar a dock draws itself (see docktitlebar.h).
#include "docktitlebar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionDockWidget>
#include <QStyleOptionToolButton>

#include <algorithm>

namespace {

// The object names Qt gives the buttons of its own dock titles, so a lookup by these names finds
// the buttons here too.
constexpr const char *FloatButtonName = "qt_dockwidget_floatbutton";
constexpr const char *CloseButtonName = "qt_dockwidget_closebutton";

// A dock title's button as Qt draws one: a tool button face that rises
// under the pointer where the style frames dock buttons, with the style's
// small icon (five eighths of it where buttons are framed).
class TitleButton : public QAbstractButton
{
public:
    TitleButton(const char *name, QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(QLatin1String(name));
        // A click on the button leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override
    {
        // Polishing comes first because the style may still change the font or metrics read below.
        ensurePolished();
        int side = 2 * style()->pixelMetric(QStyle::PM_DockWidgetTitleBarButtonMargin, nullptr, this);
        if (!icon().isNull()) {
            // The icon may have nothing as large as asked for and answer a smaller size, so the
            // real size counts. With a margin of 2 and a 10 × 10 icon the button is 2 * 2 + 10 =
            // 14 pixels square; without an icon only the margins remain.
            const QSize actual = icon().actualSize(glyphSize());
            side += std::max(actual.width(), actual.height());
        }
        return {side, side};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void enterEvent(QEnterEvent *event) override
    {
        // The raised face depends on whether the pointer is over the button, so entering and
        // leaving must repaint. A disabled button never rises and needs none.
        if (isEnabled())
            update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        if (isEnabled())
            update();
        QAbstractButton::leaveEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.state |= QStyle::State_AutoRaise;
        // The panel is drawn only where the style frames dock buttons. Raised is set just for an
        // enabled, hovered button that is neither checked nor pressed, so it never mixes with the
        // On or Sunken look.
        if (style()->styleHint(QStyle::SH_DockWidget_ButtonsHaveFrame, nullptr, this)) {
            if (isEnabled() && underMouse() && !isChecked() && !isDown())
                option.state |= QStyle::State_Raised;
            if (isChecked())
                option.state |= QStyle::State_On;
            if (isDown())
                option.state |= QStyle::State_Sunken;
            style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
        }
        option.icon = icon();
        // With no subcontrols the style is asked for no button face or menu part of its own, only
        // the icon, over the panel that may have been drawn above.
        option.subControls = {};
        option.activeSubControls = {};
        option.features = QStyleOptionToolButton::None;
        option.arrowType = Qt::NoArrow;
        // The same size that `sizeHint` measured with, so the icon fits inside the margins.
        option.iconSize = glyphSize();
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    }

private:
    QSize glyphSize() const
    {
        int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        // Multiplied before dividing, in whole pixels: 16 becomes 16 * 5 / 8 = 10.
        if (style()->styleHint(QStyle::SH_DockWidget_ButtonsHaveFrame, nullptr, this))
            side = side * 5 / 8;
        return {side, side};
    }
};

// The font a dock's title is drawn in: Qt's dock title font while the dock
// keeps the application's dock font.
QFont titleFont(const QDockWidget *dock)
{
    // A dock given a font of its own has its title drawn in that font. Measuring and painting both
    // go through here, so the reserved width matches the drawn text.
    return dock->font() == QApplication::font("QDockWidget") ? QApplication::font("QDockWidgetTitle") : dock->font();
}

} // namespace

DockTitleBar::DockTitleBar(QDockWidget *dockArg)
    : QWidget(dockArg), dock(dockArg), floatButtonWidget(new TitleButton(FloatButtonName, this)),
      closeButtonWidget(new TitleButton(CloseButtonName, this))
{
    Q_ASSERT(dock);
    // One button serves both ways: it floats a docked dock and docks a floating one.
    connect(floatButtonWidget, &QAbstractButton::clicked, dock, [this] { dock->setFloating(!dock->isFloating()); });
    connect(closeButtonWidget, &QAbstractButton::clicked, dock, &QDockWidget::close);
    connect(dock, &QDockWidget::featuresChanged, this, &DockTitleBar::updateButtons);
    // Title, activation, style, palette and font changes arrive as events of the dock, not of this
    // bar; `eventFilter` picks them up.
    dock->installEventFilter(this);
    // The buttons have no icons, visibility or places until this first call.
    updateButtons();
}

// The one description of the title that painting, icon choice and button placement share, so the
// text and the buttons agree on the same layout.
QStyleOptionDockWidget DockTitleBar::titleOption() const
{
    QStyleOptionDockWidget option;
    option.initFrom(dock);
    // `initFrom` has filled in the dock's whole rectangle and its font metrics; both are replaced,
    // so these lines must follow it.
    option.rect = rect();
    option.fontMetrics = QFontMetrics(titleFont(dock));
    option.title = dock->windowTitle();
    option.closable = dock->features().testFlag(QDockWidget::DockWidgetClosable);
    option.movable = dock->features().testFlag(QDockWidget::DockWidgetMovable);
    option.floatable = dock->features().testFlag(QDockWidget::DockWidgetFloatable);
    // The bar is laid out horizontally whatever the dock's features say.
    option.verticalTitleBar = false;
    return option;
}

QSize DockTitleBar::sizeHint() const
{
    // As Qt sizes a dock's own title: the taller of the buttons (and a
    // pixel either side) and the title's line with the style's margins.
    const int margin = dock->style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, dock);
    // Both buttons get the larger hint, and the width below counts two of them even while one is
    // hidden. With 14 pixel buttons, a 16 pixel text line, a margin of 2 and an 80 pixel title,
    // the height is max(14 + 2, 16 + 4) = 20 and the width 80 + 4 + 28 = 112.
    const QSize buttons = floatButtonWidget->sizeHint().expandedTo(closeButtonWidget->sizeHint());
    const QFontMetrics metrics(titleFont(dock));
    const int height = std::max(buttons.height() + 2, metrics.height() + 2 * margin);
    const int width = metrics.horizontalAdvance(dock->windowTitle()) + 2 * margin + 2 * buttons.width();
    return {width, height};
}

// Leaves the title's text out of the width, so a long title does not keep the dock from getting
// narrow; only the buttons and margins are held. The height is that of `sizeHint`.
QSize DockTitleBar::minimumSizeHint() const
{
    const int margin = dock->style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, dock);
    const QSize buttons = floatButtonWidget->sizeHint().expandedTo(closeButtonWidget->sizeHint());
    return {2 * margin + 2 * buttons.width(), sizeHint().height()};
}

// Brings the buttons in line with the dock's features and style. The icons are set first because
// the buttons' size hints, and through them the bar's, depend on them; only then are the buttons
// placed and the layout told to ask for the size again.
void DockTitleBar::updateButtons()
{
    const QStyleOptionDockWidget option = titleOption();
    const QDockWidget::DockWidgetFeatures features = dock->features();
    floatButtonWidget->setIcon(dock->style()->standardIcon(QStyle::SP_TitleBarNormalButton, &option, dock));
    closeButtonWidget->setIcon(dock->style()->standardIcon(QStyle::SP_TitleBarCloseButton, &option, dock));
    floatButtonWidget->setVisible(features.testFlag(QDockWidget::DockWidgetFloatable));
    closeButtonWidget->setVisible(features.testFlag(QDockWidget::DockWidgetClosable));
    placeButtons();
    updateGeometry();
    update();
}

void DockTitleBar::placeButtons()
{
    const QStyleOptionDockWidget option = titleOption();
    const QRect floatPlace = dock->style()->subElementRect(QStyle::SE_DockWidgetFloatButton, &option, dock);
    const QRect closePlace = dock->style()->subElementRect(QStyle::SE_DockWidgetCloseButton, &option, dock);
    // A null rectangle means that the style has no place for the button, as when its feature is
    // off; the button then keeps its old geometry.
    if (!floatPlace.isNull())
        floatButtonWidget->setGeometry(floatPlace);
    if (!closePlace.isNull())
        closeButtonWidget->setGeometry(closePlace);
}

bool DockTitleBar::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    // The style mirrors the button places for right-to-left layouts, so they must be asked for
    // again.
    case QEvent::LayoutDirectionChange:
        updateButtons();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool DockTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dock) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::ModifiedChange:
            // The title's width is part of `sizeHint`, so a new title needs a new layout as well
            // as a repaint.
            updateGeometry();
            update();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            // Activation alters only the state the title is painted in, not its size.
            update();
            break;
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
            // New icons may have another size, so these changes take the full update.
            updateButtons();
            break;
        default:
            break;
        }
    }
    // The dock's events are only observed: the base filter lets them through to the dock.
    return QWidget::eventFilter(watched, event);
}

void DockTitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The painter starts with the bar's own font, which need not be the one the title was measured
    // in. The buttons are child widgets and paint themselves.
    painter.setFont(titleFont(dock));
    const QStyleOptionDockWidget option = titleOption();
    dock->style()->drawControl(QStyle::CE_DockWidgetTitle, &option, &painter, dock);
}

void DockTitleBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the buttons; their places are computed from the bar's rectangle and would
    // go stale without this.
    placeButtons();
}
