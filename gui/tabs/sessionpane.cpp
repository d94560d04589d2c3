// SessionPane: the pane widget, its press activation and its drop overlay.
#include "sessionpane.h"

#include <QEvent>
#include <QStackedWidget>

SessionPane::SessionPane(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SessionPane"));
    setAcceptDrops(true);
    dropIndicator = new QWidget(this);
    dropIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    dropIndicator->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 80);"));
    dropIndicator->hide();
}

void SessionPane::resizeEvent(QResizeEvent *event)
{
    if (dropIndicator) {
        if (contentArea)
            dropIndicator->setGeometry(QRect(contentArea->mapTo(this, QPoint(0, 0)), contentArea->size()));
        else
            dropIndicator->setGeometry(rect());
    }
    QWidget::resizeEvent(event);
}

bool SessionPane::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The pane becomes active first; the child still gets the press.
        if (onActivated)
            onActivated();
        return false;
    case QEvent::DragLeave:
        if (dropIndicator)
            dropIndicator->hide();
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
