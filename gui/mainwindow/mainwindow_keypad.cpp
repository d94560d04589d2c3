// Main window: the keypad under the panes (building, replacing and removing
// it, what its buttons do to the editor, its context menu and the custom
// keypad), the keypad settings slots, and the restore of a saved window's
// keypad and zoom.
#include "mainwindow.h"
#include "statusbar/windowsettings.h"

#include "appearance/menuappearance.h"
#include "appearance/windowappearance.h"
#include "editor/editor.h"
#include "keypad/customkeypaddialog.h"
#include "keys/actionregistry.h"
#include "settings.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

// ---- building and removing -----------------------------------------------------------------

void MainWindow::createKeypad()
{
    // An existing keypad is kept as it is, so a new mode, zoom or set of custom buttons shows only
    // when removeKeypad has run first.
    if (keypad)
        return;
    Keypad *created = keypadHolder.create(centralLayout, settings->customKeypad);
    Q_ASSERT(created);
    // Mode 5 has the custom buttons, whose presses carry an action number and their own text. The
    // other modes report a button, and they alone follow the radix character, because custom text
    // is passed on exactly as it was entered.
    if (keypadMode == 5) {
        connect(created, &Keypad::customButtonPressed, this, &MainWindow::handleCustomKeypadButtonPress);
    } else {
        connect(created, &Keypad::buttonPressed, this, &MainWindow::handleKeypadButtonPress);
        connect(windowSettings(), &WindowSettings::radixCharacterChanged, created, &Keypad::handleRadixCharacterChange);
    }
    connect(created, &QWidget::customContextMenuRequested, this, &MainWindow::showKeypadContextMenu);
    // The keypad's colours, its style and its actions.
    appearance()->applyKeypadThemeColors();
    appearance()->applyKeypadAppearance();
}

void MainWindow::removeKeypad(bool deferred)
{
    // The keypad no longer follows the radix character.
    if (keypad)
        QObject::disconnect(windowSettings(), nullptr, keypad, nullptr);
    keypadHolder.remove(this, centralLayout, deferred);
}

// Takes mode and zoom from the settings but builds nothing: the window stays without a keypad
// until applyKeypadSettings or setKeypadVisible(true) runs.
void MainWindow::resetKeypadToSettings()
{
    removeKeypad(true);
    keypadMode = settings->keypadMode;
    keypadZoom = settings->keypadZoomPercent;
}

// ---- presses --------------------------------------------------------------------------------

void MainWindow::focusEditorAfterKeypadPress()
{
    if (!isActiveWindow())
        activateWindow();
    if (editor)
        editor->setFocus(Qt::OtherFocusReason);
}

// Presses of both kinds of keypad end here, once reduced to an effect. The text matters for Type
// and Insert alone, and a null editor is checked here just for Backspace.
void MainWindow::applyKeypadPress(KeypadPressEffect effect, const QString &text)
{
    switch (effect) {
    case KeypadPressEffect::Type:
        typeTextIntoEditor(editor, text);
        focusEditorAfterKeypadPress();
        break;
    case KeypadPressEffect::Insert:
        insertTextIntoEditor(text);
        break;
    case KeypadPressEffect::Evaluate:
        evaluateEditorExpression();
        break;
    case KeypadPressEffect::Clear:
        clearEditor();
        break;
    case KeypadPressEffect::Backspace:
        if (editor)
            editor->deleteBackward();
        focusEditorAfterKeypadPress();
        break;
    case KeypadPressEffect::None:
        break;
    }
}

void MainWindow::handleKeypadButtonPress(Keypad::Button button)
{
    // The button's text is worked out at each press, so it has the radix character in force at
    // that moment.
    applyKeypadPress(keypadPressEffect(button), Keypad::defaultButtonText(button, Settings::radixCharacter()));
}

void MainWindow::handleCustomKeypadButtonPress(int action, const QString &text)
{
    applyKeypadPress(customKeypadPressEffect(action), text);
}

// ---- menu and custom keypad ----------------------------------------------------------------

void MainWindow::showKeypadContextMenu(const QPoint &pos)
{
    if (!keypad)
        return;
    QMenu menu(this);
    // These are the window's own actions, so a choice here runs the same slots as elsewhere. The
    // menu does not own them, and they outlive it when it goes out of scope. An id without an
    // action is skipped.
    for (const char *id :
         {"viewKeypadDisabled", "viewKeypadBasicWide", "viewKeypadScientificWide", "viewKeypadScientificNarrow",
          "viewKeypadCustom"})
        if (QAction *a = actions.value(QLatin1String(id)))
            menu.addAction(a);
    menu.addSeparator();
    if (QAction *custom = actions.value(QStringLiteral("settingsCustomKeypad")))
        menu.addAction(custom);
    menu.addSeparator();
    if (QMenu *zoom = actionRegistry()->menu(QStringLiteral("keypadZoomMenu")))
        menu.addMenu(zoom);
    applyMenuAppearance(&menu);
    menu.exec(keypad->mapToGlobal(pos));
}

void MainWindow::editCustomKeypad()
{
    CustomKeypadDialog dialog(settings->customKeypad, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    settings->customKeypad = dialog.buttons();
    // setKeypadMode returns early when the mode stays the same, so a custom keypad already in use
    // is rebuilt here to show the new buttons. From another mode, the action's switch builds it
    // from the buttons just stored.
    if (keypadMode == 5) {
        removeKeypad(true);
        createKeypad();
    } else {
        setKeypadMode(actions.value(QStringLiteral("viewKeypadCustom")));
    }
}

// ---- actions and settings slots ------------------------------------------------------------

void MainWindow::checkKeypadModeAction()
{
    QActionGroup *group = actionRegistry()->group(QStringLiteral("keypadModeGroup"));
    // Silences the group's signals only, so that matching the check mark to keypadMode is not
    // reported by the group as a new choice.
    const QSignalBlocker blocker(group);
    if (QAction *a = actions.value(keypadModeActionId(keypadMode)))
        a->setChecked(true);
}

void MainWindow::checkKeypadZoomAction()
{
    if (QAction *a = actions.value(keypadZoomActionId(keypadZoom)))
        a->setChecked(true);
}

void MainWindow::applyKeypadSettings()
{
    // The keypad mode and zoom actions, then the keypad itself.
    checkKeypadModeAction();
    checkKeypadZoomAction();
    const bool shown = keypadModeShowsKeypad(keypadMode);
    // Builds a missing keypad or removes an unwanted one, but leaves an existing one untouched
    // even if its mode is outdated.
    setKeypadVisible(shown);
    if (QMenu *zoom = actionRegistry()->menu(QStringLiteral("keypadZoomMenu")))
        zoom->setEnabled(shown);
}

int MainWindow::defaultWindowWidth() const { return keypad ? keypad->sizeHint().width() : 640; }

void MainWindow::setKeypadMode(QAction *action)
{
    if (!action)
        return;
    const int mode = action->data().toInt();
    if (mode == keypadMode)
        return;
    // Read before keypadMode is overwritten. Going from one shown mode to another needs a rebuild,
    // since setKeypadVisible(true) would find a keypad and do nothing; going to or from the hidden
    // mode needs just that call.
    const bool shownBefore = keypadModeShowsKeypad(keypadMode);
    // Set before any rebuild, because createKeypad reads it to choose which signals to connect.
    keypadMode = mode;
    settings->keypadMode = mode;
    checkKeypadModeAction();
    if (shownBefore && keypadModeShowsKeypad(mode)) {
        removeKeypad(true);
        createKeypad();
    } else {
        setKeypadVisible(keypadModeShowsKeypad(mode));
    }
}

void MainWindow::setKeypadVisible(bool visible)
{
    if (visible && !keypad)
        createKeypad();
    else if (!visible && keypad)
        removeKeypad(true);
}

void MainWindow::setKeypadZoom(QAction *action)
{
    if (!action)
        return;
    const int zoom = action->data().toInt();
    if (!isKeypadZoomLevel(zoom) || zoom == keypadZoom)
        return;
    keypadZoom = zoom;
    settings->keypadZoomPercent = zoom;
    // Without a keypad the zoom is only remembered.
    if (keypad) {
        removeKeypad(true);
        createKeypad();
    }
}

// ---- restoring a saved window --------------------------------------------------------------

void MainWindow::restoreWindowKeypadLayout(bool visible, int mode)
{
    // Restoring changes this window's mode alone; unlike setKeypadMode, it leaves the mode in the
    // settings as it was.
    const int restored = restoredKeypadMode(visible, mode, keypadMode);
    // A keypad of another mode must go first, or setKeypadVisible below would keep it. Removal is
    // deferred only if the window is already visible.
    if (restored != keypadMode && keypad)
        removeKeypad(isVisible());
    keypadMode = restored;
    setKeypadVisible(keypadModeShowsKeypad(restored));
    checkKeypadModeAction();
}

void MainWindow::restoreWindowKeypadZoom(int zoomPercent)
{
    // A saved zoom that is not one of the known levels is ignored, and the window keeps its
    // current one.
    if (!isKeypadZoomLevel(zoomPercent) || zoomPercent == keypadZoom)
        return;
    keypadZoom = zoomPercent;
    if (keypad) {
        removeKeypad(isVisible());
        createKeypad();
    }
}
