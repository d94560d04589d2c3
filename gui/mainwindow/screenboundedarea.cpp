// A scroll area of the central column bounded by its screen (see
// screenboundedarea.h).
#include "mainwindow/screenboundedarea.h"

#include "keypad/keypadrules.h"

#include <QBoxLayout>
#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QLayoutItem>
#include <QMainWindow>
#include <QMargins>
#include <QMetaObject>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace {

// The frame size a window keeps to (QSize), where one is set.
constexpr const char *RoomBoundProperty = "quarkulatorRoomBound";

// The widget's contents margins and its layout's, as a size.
QSize marginsOf(const QWidget *w)
{
    QMargins margins = w->contentsMargins();
    if (const QLayout *layout = w->layout())
        margins += layout->contentsMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

// The larger of a widget's minimum size and its minimum size hint.
QSize effectiveMinimum(const QWidget *w)
{
    return w->minimumSize().expandedTo(w->minimumSizeHint());
}

} // namespace

int sideDocksMinimumWidth(const QWidget *window)
{
    const auto *main = qobject_cast<const QMainWindow *>(window);
    if (!main)
        return 0;
    int left = 0;
    int right = 0;
    const QList<QDockWidget *> docks = main->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QDockWidget *dock : docks) {
        // A dock in the back of a tab group is not hidden; a hidden one takes no room.
        if (dock->isHidden() || dock->isFloating())
            continue;
        const Qt::DockWidgetArea area = main->dockWidgetArea(dock);
        const int width = effectiveMinimum(dock).width();
        if (area == Qt::LeftDockWidgetArea)
            left = qMax(left, width);
        else if (area == Qt::RightDockWidgetArea)
            right = qMax(right, width);
    }
    const int separator = qMax(0, main->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, main));
    return (left > 0 ? left + separator : 0) + (right > 0 ? right + separator : 0);
}

ScreenBoundedArea::ScreenBoundedArea(QWidget *parent) : QScrollArea(parent)
{
    Q_ASSERT(parent);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    // A resize of the window can change what it shows around the area.
    parent->window()->installEventFilter(this);
}

void ScreenBoundedArea::setContents(QWidget *contents)
{
    Q_ASSERT(contents);
    setWidget(contents);
    contents->installEventFilter(this);
}

QSize ScreenBoundedArea::sizeHint() const
{
    const QWidget *inner = widget();
    return inner ? inner->sizeHint() + scrollBarRoom() : QScrollArea::sizeHint();
}

QSize ScreenBoundedArea::naturalMinimumSize() const
{
    const QWidget *inner = widget();
    return inner ? effectiveMinimum(inner) : QScrollArea::minimumSizeHint();
}

QSize ScreenBoundedArea::minimumSizeHint() const
{
    if (!widget())
        return QScrollArea::minimumSizeHint();
    const QSize area = boundedSize();
    const QSize bars = scrollBarRoom();
    const QSize room = roomOnScreen();
    // The bar of one direction takes room in the other, within the room.
    return {keypadAreaMinimumExtent(area.width() + bars.width(), room.width()),
            keypadAreaMinimumExtent(area.height() + bars.height(), room.height())};
}

QSize ScreenBoundedArea::roomOnScreen() const
{
    const QWidget *top = window();
    const QWidget *host = parentWidget();
    const QScreen *screen = top->screen();
    if (!screen || !host)
        return {0, 0};
    QSize room = screen->availableGeometry().size();
    if (const QSize bound = top->property(RoomBoundProperty).toSize(); bound.isValid())
        room = room.boundedTo(bound);
    if (top->isVisible())
        room -= top->frameGeometry().size() - top->geometry().size();
    for (const QWidget *w = host; w; w = w->isWindow() ? nullptr : w->parentWidget())
        room -= marginsOf(w);
    room.rwidth() -= sideDocksMinimumWidth(top);
    if (host != top && top->isVisible())
        room.rheight() -= top->height() - host->height() - marginsOf(top).height();
    if (const auto *column = qobject_cast<const QBoxLayout *>(host->layout());
        column && (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop)) {
        // Another bounded area counts at its own minimum, but at most at
        // half of the height left; any other item at its minimum.
        const int half = room.height() / 2;
        int others = 0;
        for (int i = 0; i < column->count(); ++i) {
            const QLayoutItem *item = column->itemAt(i);
            if (item->widget() == this || item->isEmpty())
                continue;
            if (const auto *bounded = qobject_cast<const ScreenBoundedArea *>(item->widget()))
                room.rheight() -= qMin(bounded->naturalMinimumSize().height(), half);
            else
                room.rheight() -= item->minimumSize().height();
            ++others;
        }
        room.rheight() -= others * qMax(0, column->spacing());
    }
    return room.expandedTo(QSize(1, 1));
}

QSize ScreenBoundedArea::boundedSize() const
{
    const QSize inner = naturalMinimumSize();
    const QSize room = roomOnScreen();
    return {keypadAreaMinimumExtent(inner.width(), room.width()), keypadAreaMinimumExtent(inner.height(), room.height())};
}

QSize ScreenBoundedArea::scrollBarRoom() const
{
    const QSize inner = naturalMinimumSize();
    const QSize bounded = boundedSize();
    return {bounded.height() < inner.height() ? verticalScrollBar()->sizeHint().width() : 0,
            bounded.width() < inner.width() ? horizontalScrollBar()->sizeHint().height() : 0};
}

void ScreenBoundedArea::remeasure()
{
    if (widget() && roomOnScreen() != layoutRoom)
        askLayoutAgain();
}

void ScreenBoundedArea::remeasureAll(QWidget *window)
{
    Q_ASSERT(window);
    for (ScreenBoundedArea *area : window->findChildren<ScreenBoundedArea *>())
        area->remeasure();
}

void ScreenBoundedArea::setRoomBound(QWidget *window, const QSize &frameSize)
{
    Q_ASSERT(window && window->isWindow() && frameSize.isValid());
    window->setProperty(RoomBoundProperty, frameSize);
}

bool ScreenBoundedArea::event(QEvent *e)
{
    // The window's screen (and with it the room) is known or has changed; a
    // new size of the area can come with a bar or dock shown or hidden.
    if (e->type() == QEvent::Show || e->type() == QEvent::ScreenChangeInternal)
        askLayoutAgain();
    else if (e->type() == QEvent::Resize)
        checkRoomLater();
    return QScrollArea::event(e);
}

bool ScreenBoundedArea::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == widget() && e->type() == QEvent::LayoutRequest)
        askLayoutAgain();
    else if (watched == window() && e->type() == QEvent::Resize)
        checkRoomLater();
    return QScrollArea::eventFilter(watched, e);
}

void ScreenBoundedArea::askLayoutAgain()
{
    layoutRoom = roomOnScreen();
    updateGeometry();
}

void ScreenBoundedArea::checkRoomLater()
{
    if (roomCheckQueued)
        return;
    roomCheckQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            roomCheckQueued = false;
            remeasure();
        },
        Qt::QueuedConnection);
}
