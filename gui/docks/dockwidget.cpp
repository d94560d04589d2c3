#include "dockwidget.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleOptionDockWidget>
#include <QWindow>

DockWidget::DockWidget(QWidget *parent) : QDockWidget(parent)
{
}

bool DockWidget::isWayland() const
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool DockWidget::startSystemMove()
{
    QWindow *window = windowHandle();
    return window && window->startSystemMove();
}

bool DockWidget::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) || !isFloating()
        || titleBarWidget() || !isWayland())
        return QDockWidget::event(event);

    auto *mouse = static_cast<QMouseEvent *>(event);
    QStyleOptionDockWidget option;
    initStyleOption(&option);
    const QPoint point = mouse->position().toPoint();

    // The title's own buttons (float, close) take their presses.
    const QList<QAbstractButton *> buttons = findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    for (const QAbstractButton *button : buttons)
        if (button->isVisible() && button->geometry().contains(point))
            return QDockWidget::event(event);

    if (mouse->button() == Qt::LeftButton && option.rect.contains(point)) {
        if (type == QEvent::MouseButtonPress)
            startSystemMove();
        else if (features().testFlag(QDockWidget::DockWidgetFloatable))
            setFloating(false);
        event->accept();
        return true;
    }
    return QDockWidget::event(event);
}

void TextBrowser::setSource(const QUrl &)
{
}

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
