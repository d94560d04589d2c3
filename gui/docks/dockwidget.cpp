/*
 * Lets a floating dock be moved and docked again by its title where the window system must do the
 * moving, and keeps a text browser from navigating. The constructor decides once whether the dock
 * draws its own title bar. The event and paint handlers later compare the current title-bar widget
 * with that one, so a title bar set by other code turns both additions off. What the event handler
 * does not take goes on to QDockWidget.
 */
#include "dockwidget.h"

#include "docktitlebar.h"
#include "text/platformname.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QStyleOptionDockWidget>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QWindow>

DockWidget::DockWidget(QWidget *parent) : QDockWidget(parent)
{
    // Qt lets the window system decorate a floating dock everywhere but on
    // an X server; on Wayland the dock keeps its own title instead.
    if (isWaylandApplicationPlatform()) {
        waylandTitle = new DockTitleBar(this);
        setTitleBarWidget(waylandTitle);
    }
}

bool DockWidget::hasDockTitle() const
{
    QWidget *title = titleBarWidget();
    return !title || title == waylandTitle;
}

bool DockWidget::isWayland() const { return isWaylandApplicationPlatform(); }

bool DockWidget::startSystemMove()
{
    QWindow *window = windowHandle();
    return window && window->startSystemMove();
}

bool DockWidget::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) || !isFloating()
        || !hasDockTitle() || !isWayland())
        return QDockWidget::event(event);

    auto *mouse = static_cast<QMouseEvent *>(event);
    // initStyleOption sets option.rect to the title area, so a press on the contents or the frame
    // falls through to the base.
    QStyleOptionDockWidget option;
    initStyleOption(&option);
    const QPoint point = mouse->position().toPoint();

    // The title's own buttons (float, close) take their presses.
    const QList<QAbstractButton *> buttons = findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    // This finds the buttons Qt puts directly on the dock. Those of a DockTitleBar are the bar's
    // children and get their presses before the dock does.
    for (const QAbstractButton *button : buttons)
        if (button->isVisible() && button->geometry().contains(point))
            return QDockWidget::event(event);

    if (mouse->button() == Qt::LeftButton && option.rect.contains(point)) {
        if (type == QEvent::MouseButtonPress)
            startSystemMove();
        else if (features().testFlag(QDockWidget::DockWidgetFloatable))
            setFloating(false);
        // Accepted even when the move was refused or the dock may not be docked, so QDockWidget
        // never starts its own drag from this press.
        event->accept();
        return true;
    }
    return QDockWidget::event(event);
}

void DockWidget::paintEvent(QPaintEvent *event)
{
    QDockWidget::paintEvent(event);
    // Qt frames a floating dock only where it draws the title itself.
    if (!isFloating() || !waylandTitle || titleBarWidget() != waylandTitle)
        return;
    QStylePainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameDockWidget, frame);
}

void TextBrowser::setSource(const QUrl &)
{
}

// The base navigates through this virtual, so emptying setSource alone would still let a clicked
// link load a page.
void TextBrowser::doSetSource(const QUrl &, QTextDocument::ResourceType)
{
}

void TextBrowser::changeEvent(QEvent *event)
{
    QTextBrowser::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange || type == QEvent::StyleChange)
        emit paletteStyleChanged();
}
