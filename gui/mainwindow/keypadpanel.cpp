#include "mainwindow/keypadpanel.h"

#include "appearance/menuappearance.h"
#include "keypad/customkeypaddialog.h"
#include "keys/actionregistry.h"
#include "mainwindow/screenboundedarea.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QWidget>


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
    emit windowContentChanging();
    auto *area = new ScreenBoundedArea(host->parentWidget());
    // As the bare container: preferred size, no urge to grow.
    area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scrollArea = area;
    containerWidget = new QWidget;
    // Centred: stretch, keypad, stretch.
    boxLayout = new QHBoxLayout(containerWidget);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addStretch();
    area->setContents(containerWidget);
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
}

void KeypadPanel::removeKeypad(bool deferred)
{
    if (!keypadWidget)
        return;
    emit windowContentChanging();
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
    // The zoom menu follows the mode once the menus have their entries.
    actions->whenMenusFilled([panel = QPointer<KeypadPanel>(this)] {
        if (!panel)
            return;
        if (QMenu *zoom = panel->actions->menu(QStringLiteral("keypadZoomMenu")))
            zoom->setEnabled(keypadModeShowsKeypad(panel->keypadMode));
    });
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
