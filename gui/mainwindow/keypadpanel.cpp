#include "mainwindow/keypadpanel.h"

#include "appearance/menuappearance.h"
#include "keypad/customkeypaddialog.h"
#include "keys/actionregistry.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QLayoutItem>
#include <QMainWindow>
#include <QMargins>
#include <QMenu>
#include <QMetaObject>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSize>
#include <QWidget>

namespace {

// The frameless scroll area around the keypad's container. It asks for the
// container's size; its minimum size is the container's, bounded in each
// direction by the room the window's screen leaves for it (roomOnScreen),
// and where that bound cuts the keypad in one direction its minimum size
// keeps room for the scroll bar of that direction. The container always
// fills the viewport, so where the keypad fits nothing of the scroll area
// shows. The room is measured again whenever it may have changed (the
// window shown, moved to another screen or resized, the area resized), and
// the area asks its layout again when it has.
class KeypadScrollArea : public QScrollArea
{
public:
    explicit KeypadScrollArea(QWidget *parent) : QScrollArea(parent)
    {
        Q_ASSERT(parent);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        // As the bare container: preferred size, no urge to grow.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // A resize of the window can change what it shows above and below
        // the area.
        parent->window()->installEventFilter(this);
    }

    // Takes the container; a change of its size hints reaches the host layout.
    void setContainer(QWidget *container)
    {
        Q_ASSERT(container);
        setWidget(container);
        container->installEventFilter(this);
    }

    QSize sizeHint() const override
    {
        const QWidget *inner = widget();
        return inner ? inner->sizeHint() + scrollBarRoom() : QScrollArea::sizeHint();
    }

    QSize minimumSizeHint() const override
    {
        const QWidget *inner = widget();
        if (!inner)
            return QScrollArea::minimumSizeHint();
        const QSize area = boundedSize();
        const QSize bars = scrollBarRoom();
        const QSize room = roomOnScreen();
        // The bar of one direction takes room in the other, within the room.
        return {keypadAreaMinimumExtent(area.width() + bars.width(), room.width()),
                keypadAreaMinimumExtent(area.height() + bars.height(), room.height())};
    }

protected:
    bool event(QEvent *e) override
    {
        // The window's screen (and with it the room left for the keypad)
        // is known or has changed; a new size of the area can come with a
        // bar or dock shown or hidden.
        if (e->type() == QEvent::Show || e->type() == QEvent::ScreenChangeInternal)
            askLayoutAgain();
        else if (e->type() == QEvent::Resize)
            checkRoomLater();
        return QScrollArea::event(e);
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == widget() && e->type() == QEvent::LayoutRequest)
            askLayoutAgain();
        else if (watched == window() && e->type() == QEvent::Resize)
            checkRoomLater();
        return QScrollArea::eventFilter(watched, e);
    }

private:
    // The room the screen leaves for this area, per direction: the screen's
    // available size less the window's frame and the margins of the host
    // and of every widget and layout between it and the window; in height
    // also less what the window shows above and below the host (its bars
    // and docks, measured once the window is shown) and the other items of
    // the host's column at their minimum height with the spacing between
    // them. The docks beside the keypad do not count: they would widen into
    // the room a narrower keypad left, and narrow it again. At least 1 in
    // each direction; 0 × 0 when there is no screen.
    QSize roomOnScreen() const
    {
        const QWidget *top = window();
        const QWidget *host = parentWidget();
        const QScreen *screen = top->screen();
        if (!screen || !host)
            return {0, 0};
        QSize room = screen->availableGeometry().size();
        if (top->isVisible())
            room -= top->frameGeometry().size() - top->geometry().size();
        for (const QWidget *w = host; w; w = w->isWindow() ? nullptr : w->parentWidget())
            room -= marginsOf(w);
        if (host != top && top->isVisible())
            room.rheight() -= top->height() - host->height() - marginsOf(top).height();
        if (const auto *column = qobject_cast<const QBoxLayout *>(host->layout());
            column && (column->direction() == QBoxLayout::TopToBottom
                       || column->direction() == QBoxLayout::BottomToTop)) {
            int others = 0;
            for (int i = 0; i < column->count(); ++i) {
                const QLayoutItem *item = column->itemAt(i);
                if (item->widget() == this || item->isEmpty())
                    continue;
                room.rheight() -= item->minimumSize().height();
                ++others;
            }
            room.rheight() -= others * qMax(0, column->spacing());
        }
        return room.expandedTo(QSize(1, 1));
    }

    // The widget's contents margins and its layout's, as a size.
    static QSize marginsOf(const QWidget *w)
    {
        QMargins margins = w->contentsMargins();
        if (const QLayout *layout = w->layout())
            margins += layout->contentsMargins();
        return {margins.left() + margins.right(), margins.top() + margins.bottom()};
    }

    // The container's minimum size, bounded by the room without the bars.
    QSize boundedSize() const
    {
        const QSize inner = widget()->minimumSizeHint();
        const QSize room = roomOnScreen();
        return {keypadAreaMinimumExtent(inner.width(), room.width()),
                keypadAreaMinimumExtent(inner.height(), room.height())};
    }

    // The room the scroll bars take: the height of the horizontal bar where
    // the room cuts the keypad's width, the width of the vertical bar where
    // it cuts its height.
    QSize scrollBarRoom() const
    {
        const QSize inner = widget()->minimumSizeHint();
        const QSize bounded = boundedSize();
        return {bounded.height() < inner.height() ? verticalScrollBar()->sizeHint().width() : 0,
                bounded.width() < inner.width() ? horizontalScrollBar()->sizeHint().height() : 0};
    }

    // Has the host layout ask for the size hints again, noting the room
    // they are measured in.
    void askLayoutAgain()
    {
        layoutRoom = roomOnScreen();
        updateGeometry();
    }

    // Measures the room again on the next turn of the event loop, once the
    // window's layout has followed the event at hand, and has the host
    // layout ask again when it changed; one measurement for a burst.
    void checkRoomLater()
    {
        if (roomCheckQueued)
            return;
        roomCheckQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                roomCheckQueued = false;
                if (widget() && roomOnScreen() != layoutRoom)
                    askLayoutAgain();
            },
            Qt::QueuedConnection);
    }

    // The room when the host layout was last asked for the size hints.
    QSize layoutRoom;
    bool roomCheckQueued = false;
};

} // namespace

KeypadPanel::KeypadPanel(QMainWindow *windowArg, WindowSettings *settingsArg, ActionRegistry *actionsArg,
                         QBoxLayout *hostArg)
    : QObject(windowArg), window(windowArg), settings(settingsArg), actions(actionsArg), host(hostArg)
{
    Q_ASSERT(window && settings && actions && host && host->parentWidget());
    // The keypad choices of the settings.
    const Settings *record = &settings->record();
    keypadMode = record->keypadMode;
    keypadZoom = record->keypadZoomPercent;
}

// ---- building and removing -----------------------------------------------------------------

void KeypadPanel::createKeypad()
{
    if (keypadWidget)
        return;
    // The scroll area and its container take their place in the window
    // first, so that the keypad's buttons are made under the palette, font
    // and style they keep: moving a built keypad there would send every
    // button through another style and palette pass.
    auto *area = new KeypadScrollArea(host->parentWidget());
    scrollArea = area;
    containerWidget = new QWidget;
    // Centred: stretch, keypad, stretch.
    boxLayout = new QHBoxLayout(containerWidget);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addStretch();
    area->setContainer(containerWidget);
    host->addWidget(area);
    emit containerCreated();

    // Built in the window's look, each button is polished once, in its
    // final style.
    const std::optional<Keypad::Look> look = lookSource ? std::optional(lookSource()) : std::nullopt;
    if (keypadMode == 5)
        keypadWidget = new Keypad(customKeypadButtons(settings->record().customKeypad), containerWidget,
                                  keypadZoom, look);
    else
        keypadWidget = new Keypad(keypadLayoutForMode(keypadMode), containerWidget, keypadZoom, look);
    keypadWidget->setFocusPolicy(Qt::NoFocus);
    keypadWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    boxLayout->addWidget(keypadWidget);
    boxLayout->addStretch();
    keypadWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    containerWidget->ensurePolished();
    area->show();
    containerWidget->show();
    keypadWidget->show();

    if (keypadMode == 5)
        connect(keypadWidget, &Keypad::customButtonPressed, this, &KeypadPanel::handleCustomKeypadButtonPress);
    else
        connect(keypadWidget, &Keypad::buttonPressed, this, &KeypadPanel::handleKeypadButtonPress);
    connect(keypadWidget, &QWidget::customContextMenuRequested, this, &KeypadPanel::showKeypadContextMenu);
    // The keypad's colours, its style and its actions.
    emit keypadCreated();
    keepWindowOnScreen();
}

void KeypadPanel::keepWindowOnScreen()
{
    QScreen *screen = window->screen();
    if (!screen || !window->isVisible() || window->isMaximized() || window->isFullScreen())
        return;
    // The window takes the minimum size of its new keypad now, rather than
    // on the event loop's next turns: first the host's layout, which passes
    // its new minimum to the window's.
    host->activate();
    if (QLayout *layout = window->layout())
        layout->activate();
    const QRect frame = window->frameGeometry();
    const QSize frameExtra = frame.size() - window->size();
    const QRect inside = windowFrameInsideArea(frame, window->minimumSize() + frameExtra, screen->availableGeometry());
    if (inside.size() != frame.size())
        window->resize(inside.size() - frameExtra);
    if (inside.topLeft() != frame.topLeft())
        window->move(inside.topLeft());
}

void KeypadPanel::removeKeypad(bool deferred)
{
    if (!keypadWidget)
        return;
    QObject::disconnect(this, nullptr, keypadWidget, nullptr);
    QObject::disconnect(keypadWidget, nullptr, this, nullptr);
    auto dispose = [deferred](QObject *object) {
        if (deferred)
            object->deleteLater();
        else
            delete object;
    };
    // The keypad, its container and the scroll area leave the layout and no
    // longer show while they wait for their deletion.
    Q_ASSERT(containerWidget && scrollArea);
    host->removeWidget(scrollArea);
    scrollArea->hide();
    // The window's layout asks the host for its minimum size afresh rather
    // than from what it kept, so that the window may shrink on its next
    // layout pass.
    host->parentWidget()->updateGeometry();
    dispose(keypadWidget);
    dispose(containerWidget);
    dispose(scrollArea);
    keypadWidget = nullptr;
    containerWidget = nullptr;
    boxLayout = nullptr;
    scrollArea = nullptr;
}

void KeypadPanel::resetKeypadToSettings()
{
    removeKeypad(true);
    const Settings *record = &settings->record();
    keypadMode = record->keypadMode;
    keypadZoom = record->keypadZoomPercent;
}

// ---- presses --------------------------------------------------------------------------------

void KeypadPanel::handleKeypadButtonPress(Keypad::Button button)
{
    emit pressed(keypadPressEffect(button), Keypad::defaultButtonText(button, Settings::radixCharacter()));
}

void KeypadPanel::handleCustomKeypadButtonPress(int action, const QString &text)
{
    emit pressed(customKeypadPressEffect(action), text);
}

void KeypadPanel::handleRadixCharacterChange()
{
    if (keypadWidget && !keypadWidget->isCustom())
        keypadWidget->handleRadixCharacterChange();
}

// ---- menu and custom keypad ----------------------------------------------------------------

void KeypadPanel::showKeypadContextMenu(const QPoint &pos)
{
    if (!keypadWidget)
        return;
    QMenu menu(window);
    takeInterfaceDirection(&menu);
    for (const char *id :
         {"viewKeypadDisabled", "viewKeypadBasicWide", "viewKeypadScientificWide", "viewKeypadScientificNarrow",
          "viewKeypadCustom"})
        if (QAction *a = actions->action(QLatin1String(id)))
            menu.addAction(a);
    menu.addSeparator();
    if (QAction *custom = actions->action(QStringLiteral("settingsCustomKeypad")))
        menu.addAction(custom);
    menu.addSeparator();
    if (QMenu *zoom = actions->menu(QStringLiteral("keypadZoomMenu")))
        menu.addMenu(zoom);
    applyMenuAppearance(&menu);
    menu.exec(keypadWidget->mapToGlobal(pos));
}

void KeypadPanel::editCustomKeypad()
{
    CustomKeypadDialog dialog(settings->record().customKeypad, window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings->change(&Settings::customKeypad, dialog.buttons());
    if (keypadMode == 5) {
        removeKeypad(true);
        createKeypad();
    } else {
        setKeypadMode(actions->action(QStringLiteral("viewKeypadCustom")));
    }
}

// ---- actions and settings slots ------------------------------------------------------------

void KeypadPanel::checkKeypadModeAction()
{
    QActionGroup *group = actions->group(QStringLiteral("keypadModeGroup"));
    const QSignalBlocker blocker(group);
    if (QAction *a = actions->action(keypadModeActionId(keypadMode)))
        a->setChecked(true);
}

void KeypadPanel::checkKeypadZoomAction()
{
    if (QAction *a = actions->action(keypadZoomActionId(keypadZoom)))
        a->setChecked(true);
}

void KeypadPanel::applySettings()
{
    // The keypad mode and zoom actions, then the keypad itself.
    checkKeypadModeAction();
    checkKeypadZoomAction();
    const bool shown = keypadModeShowsKeypad(keypadMode);
    setKeypadVisible(shown);
    if (QMenu *zoom = actions->menu(QStringLiteral("keypadZoomMenu")))
        zoom->setEnabled(shown);
}

int KeypadPanel::defaultWindowWidth() const
{
    if (!keypadWidget)
        return 640;
    // A keypad wider than the screen allows scrolls in a window as wide as the room.
    return qMin(keypadWidget->sizeHint().width(), scrollArea->minimumSizeHint().width());
}

void KeypadPanel::setKeypadMode(QAction *action)
{
    if (!action)
        return;
    const int mode = action->data().toInt();
    if (mode == keypadMode)
        return;
    const bool shownBefore = keypadModeShowsKeypad(keypadMode);
    keypadMode = mode;
    settings->change(&Settings::keypadMode, mode);
    checkKeypadModeAction();
    if (shownBefore && keypadModeShowsKeypad(mode)) {
        removeKeypad(true);
        createKeypad();
    } else {
        setKeypadVisible(keypadModeShowsKeypad(mode));
    }
}

void KeypadPanel::setKeypadVisible(bool visible)
{
    if (visible && !keypadWidget)
        createKeypad();
    else if (!visible && keypadWidget)
        removeKeypad(true);
}

void KeypadPanel::setKeypadZoom(QAction *action)
{
    if (!action)
        return;
    const int zoom = action->data().toInt();
    if (!isKeypadZoomLevel(zoom) || zoom == keypadZoom)
        return;
    keypadZoom = zoom;
    settings->change(&Settings::keypadZoomPercent, zoom);
    if (keypadWidget) {
        removeKeypad(true);
        createKeypad();
    }
}

// ---- restoring a saved window --------------------------------------------------------------

void KeypadPanel::restoreWindowKeypadLayout(bool visible, int mode)
{
    const int restored = restoredKeypadMode(visible, mode, keypadMode);
    if (restored != keypadMode && keypadWidget)
        removeKeypad(window->isVisible());
    keypadMode = restored;
    setKeypadVisible(keypadModeShowsKeypad(restored));
    checkKeypadModeAction();
}

void KeypadPanel::restoreWindowKeypadZoom(int zoomPercent)
{
    if (!isKeypadZoomLevel(zoomPercent) || zoomPercent == keypadZoom)
        return;
    keypadZoom = zoomPercent;
    if (keypadWidget) {
        removeKeypad(window->isVisible());
        createKeypad();
    }
}
