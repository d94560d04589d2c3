#include "keypad/keypadpanel.h"

#include "appearance/menuappearance.h"
#include "keypad/customkeypaddialog.h"
#include "keys/actionregistry.h"
#include "settings.h"
#include "statusbar/windowsettings.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

namespace {

// The frameless scroll area around the keypad's container. It asks for the
// container's size; its minimum width is the container's, bounded by the
// width the window's screen leaves for it, and where that bound cuts the
// keypad its minimum height keeps room for the horizontal scroll bar. The
// container always fills the viewport, so where the keypad fits nothing of
// the scroll area shows.
class KeypadScrollArea : public QScrollArea
{
public:
    explicit KeypadScrollArea(QWidget *parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        // As the bare container: preferred size, no urge to grow.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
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
        return inner ? inner->sizeHint() + QSize(0, scrollBarRoom()) : QScrollArea::sizeHint();
    }

    QSize minimumSizeHint() const override
    {
        const QWidget *inner = widget();
        if (!inner)
            return QScrollArea::minimumSizeHint();
        return {minimumAreaWidth(), inner->minimumSizeHint().height() + scrollBarRoom()};
    }

protected:
    bool event(QEvent *e) override
    {
        // The window's screen (and with it the width left for the keypad)
        // is known or has changed.
        if (e->type() == QEvent::Show || e->type() == QEvent::ScreenChangeInternal)
            updateGeometry();
        return QScrollArea::event(e);
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, e);
    }

private:
    // The width the screen leaves for the keypad area: the screen's available
    // width less the window's frame and the margins of every widget and
    // layout between the window and this area; 0 when there is no screen.
    int availableWidth() const
    {
        const QWidget *top = window();
        const QScreen *screen = top->screen();
        if (!screen)
            return 0;
        int width = screen->availableGeometry().width();
        if (top->isVisible())
            width -= top->frameGeometry().width() - top->geometry().width();
        for (const QWidget *w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            const QMargins margins = w->contentsMargins();
            width -= margins.left() + margins.right();
            if (const QLayout *layout = w->layout()) {
                const QMargins layoutMargins = layout->contentsMargins();
                width -= layoutMargins.left() + layoutMargins.right();
            }
        }
        return qMax(1, width);
    }

    int minimumAreaWidth() const
    {
        return keypadAreaMinimumWidth(widget()->minimumSizeHint().width(), availableWidth());
    }

    // The height of the horizontal scroll bar where the keypad may not fit, else 0.
    int scrollBarRoom() const
    {
        return minimumAreaWidth() < widget()->minimumSizeHint().width() ? horizontalScrollBar()->sizeHint().height()
                                                                         : 0;
    }
};

} // namespace

KeypadPanel::KeypadPanel(QMainWindow *windowArg, WindowSettings *settingsArg, ActionRegistry *actionsArg,
                         QBoxLayout *hostArg)
    : QObject(windowArg), window(windowArg), settings(settingsArg), actions(actionsArg), host(hostArg)
{
    Q_ASSERT(window && settings && actions && host && host->parentWidget());
    // The keypad choices of the settings.
    const Settings *record = Settings::instance();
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
        keypadWidget = new Keypad(customKeypadButtons(Settings::instance()->customKeypad), containerWidget,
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
    const Settings *record = Settings::instance();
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
    CustomKeypadDialog dialog(Settings::instance()->customKeypad, window);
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

int KeypadPanel::defaultWindowWidth() const { return keypadWidget ? keypadWidget->sizeHint().width() : 640; }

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
