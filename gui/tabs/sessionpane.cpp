// SessionPane: the pane widget, its press activation, its drop overlay and
// the drop of a session tab on its content.
#include "sessionpane.h"

#include "sessiontabbar.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStackedWidget>

SessionPane::SessionPane(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SessionPane"));
    setAcceptDrops(true);
    dropIndicator = new QWidget(this);
    // Mouse events pass through the overlay to the widgets beneath it.
    dropIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    dropIndicator->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 80);"));
    dropIndicator->hide();
}

QRect SessionPane::dropArea() const
{
    // The content area may sit deeper than a direct child, so its origin is mapped up to the pane
    // instead of using its own geometry.
    if (contentArea)
        return QRect(contentArea->mapTo(this, QPoint(0, 0)), contentArea->size());
    return rect();
}

void SessionPane::resizeEvent(QResizeEvent *event)
{
    if (dropIndicator)
        dropIndicator->setGeometry(dropArea());
    QWidget::resizeEvent(event);
}

bool SessionPane::updateDropIndicator(QDropEvent *event, const QPoint &position)
{
    Q_ASSERT(event);
    // False tells the callers that the drag is not a session tab: the pane's own handlers then
    // fall back to QWidget, and the event filter lets the child have the event.
    if (!event->mimeData() || !event->mimeData()->hasFormat(sessionTabMimeType()))
        return false;
    // The source is null when the drag comes from another process, and the cast is null when it is
    // not a tab bar, so canAcceptTab has to cope with null.
    auto *sourceBar = qobject_cast<SessionTabBar *>(event->source());
    // A refused source sees no zone, but the drop still arrives here.
    if (canAcceptTab && !canAcceptTab(sourceBar)) {
        if (dropIndicator)
            dropIndicator->hide();
        event->acceptProposedAction();
        return true;
    }
    // A null point is the marker for using the event's own position, which is right only when the
    // event was sent to the pane itself, as in dragEnterEvent.
    const QPoint p = position.isNull() ? event->position().toPoint() : position;
    // Beside the tab bar: the end of the bar is marked, no zone.
    if (SessionTabBar *bar = rowBarAt(p)) {
        // The overlay and the bar's marker exclude each other: entering the tab row hides the
        // overlay, and going back to the content clears the marker.
        if (dropIndicator)
            dropIndicator->hide();
        bar->updateDropIndicator(bar->mapFrom(this, p));
        event->acceptProposedAction();
        return true;
    }
    clearRowMarker();
    if (dropIndicator) {
        dropIndicator->setGeometry(dropZoneRect(dropZoneAt(p)));
        // Widgets added to the pane after the overlay are stacked above it, so it has to be raised
        // to be seen.
        dropIndicator->raise();
        dropIndicator->show();
    }
    event->acceptProposedAction();
    return true;
}

bool SessionPane::handleTabDrop(QDropEvent *event, const QPoint &position)
{
    Q_ASSERT(event);
    if (!event->mimeData() || !event->mimeData()->hasFormat(sessionTabMimeType()))
        return false;
    const QString name = sessionNameFromPayload(event->mimeData()->data(sessionTabMimeType()));
    auto *sourceBar = qobject_cast<SessionTabBar *>(event->source());
    // The callbacks need a source bar to take the tab from, so a drop without one, or with an
    // empty name, is left unaccepted here.
    if (!sourceBar || name.isEmpty())
        return false;
    dropTab(sourceBar, name, position);
    event->setDropAction(event->proposedAction());
    event->accept();
    return true;
}

void SessionPane::dropTab(SessionTabBar *sourceBar, const QString &name, const QPoint &position)
{
    Q_ASSERT(sourceBar && !name.isEmpty());
    if (dropIndicator)
        dropIndicator->hide();
    // Beside the tab bar: the tab joins the bar at its end.
    if (SessionTabBar *bar = rowBarAt(position)) {
        clearRowMarker();
        // The count serves as the insertion index past the last tab: a bar with three tabs gets
        // index 3.
        if (bar->onTabDropped)
            bar->onTabDropped(sourceBar, name, int(bar->count()));
        // The return keeps the pane's own callback out of it, even when the bar has none set, so a
        // drop on the row never splits the pane.
        return;
    }
    if (onTabDropped)
        onTabDropped(sourceBar, name, position);
}

void SessionPane::dragEnterEvent(QDragEnterEvent *event)
{
    if (!updateDropIndicator(event, QPoint(0, 0)))
        QWidget::dragEnterEvent(event);
}

void SessionPane::dragMoveEvent(QDragMoveEvent *event)
{
    if (!updateDropIndicator(event, event->position().toPoint()))
        QWidget::dragMoveEvent(event);
}

void SessionPane::dragLeaveEvent(QDragLeaveEvent *event)
{
    if (dropIndicator)
        dropIndicator->hide();
    clearRowMarker();
    QWidget::dragLeaveEvent(event);
}

SessionTabBar *SessionPane::rowBarAt(const QPoint &p) const
{
    // The row ends where the content begins: with the content's top at 30, y = 29 is on the row
    // and y = 30 is not. Positions mapped from a child can lie outside the pane, hence the bounds
    // test.
    if (!contentArea || p.y() >= dropArea().top() || !rect().contains(p))
        return nullptr;
    return findChild<SessionTabBar *>();
}

void SessionPane::clearRowMarker()
{
    auto *bar = findChild<SessionTabBar *>();
    // A negative index means that no marker is shown. Returning then avoids a repaint on every
    // drag move over the content.
    if (!bar || bar->dropIndicatorIndex < 0)
        return;
    bar->dropIndicatorIndex = -1;
    bar->update();
}

void SessionPane::dropEvent(QDropEvent *event)
{
    if (!handleTabDrop(event, event->position().toPoint()))
        QWidget::dropEvent(event);
}

// One press can arrive several times: first through the filter on a child, then through the filter
// on each watched parent if it is ignored, and last in mousePressEvent. Time stamp and global
// position stay the same along that way, while local positions change. The pressSeen flag keeps a
// first press from being compared with the initial zero values.
void SessionPane::activateFor(const QMouseEvent *press)
{
    // A press handed on to a parent is a copy with the same time stamp and
    // global position.
    if (pressSeen && press->timestamp() == lastPressTime && press->globalPosition() == lastPressPosition)
        return;
    pressSeen = true;
    lastPressTime = press->timestamp();
    lastPressPosition = press->globalPosition();
    if (onActivated)
        onActivated();
}

void SessionPane::mousePressEvent(QMouseEvent *event)
{
    // This catches presses on the pane's own surface and those its children did not accept.
    activateFor(event);
    QWidget::mousePressEvent(event);
}

bool SessionPane::eventFilter(QObject *watched, QEvent *event)
{
    // The static_cast below is valid only for widgets, so other watched objects go to the base
    // class.
    if (!watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    auto *child = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The pane becomes active first; the child still gets the press.
        activateFor(static_cast<QMouseEvent *>(event));
        return false;
    // Both drag event classes derive from QDropEvent, so one cast serves them. The position is
    // relative to the child: (5, 5) in a child at (10, 40) becomes (15, 45) in the pane. A true
    // result keeps the child from handling the tab drag itself.
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        return updateDropIndicator(drag, child->mapTo(this, drag->position().toPoint()));
    }
    case QEvent::DragLeave:
        if (dropIndicator)
            dropIndicator->hide();
        // The child still receives the leave event, so it can end any drag state of its own.
        return false;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // A handled tab drop stops here, while any other drop, such as text, gives false and goes
        // on to the child.
        return handleTabDrop(drop, child->mapTo(this, drop->position().toPoint()));
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}
