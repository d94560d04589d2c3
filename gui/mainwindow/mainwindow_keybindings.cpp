// Main window: customisable shortcuts. The user's overrides live in the
// settings record; this file puts them in force on the window's actions and
// on the editors of its panes, lists the bindable actions for the Keyboard
// Shortcuts dialog, runs the dialog and stores what it applies.
#include "mainwindow.h"

#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "keys/keybindingsdialog.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"
#include "windowregistry.h"
#include "sessionpanes.h"
#include <QMenuBar>

QList<KeyBindings::Action> MainWindow::keyBindingDefinitions() const
{
    return actionsAndMenus->keyBindingDefinitions(menuBar());
}

void MainWindow::applyKeyBindings()
{
    // Overrides of commands that may not be rebound are dropped; the file
    // loses them at the next save.
    KeyBindings::Overrides overrides = windowSettingsObject->record().keyBindingOverrides;
    bool dropped = false;
    for (auto it = overrides.begin(); it != overrides.end();) {
        if (KeyBindings::isCustomizable(it.key())) {
            ++it;
        } else {
            it = overrides.erase(it);
            dropped = true;
        }
    }
    if (dropped)
        windowSettingsObject->setKeyBindingOverrides(overrides);
    actionsAndMenus->applyShortcuts(overrides);
    for (ResultDisplay *paneDisplay : sessionPanes->displays())
        if (Editor *paneEditorWidget = paneEditor(paneDisplay))
            paneEditorWidget->refreshKeyBindings();
}

bool MainWindow::matchingShortcutAction(const QString &id, const QKeyEvent *event) const
{
    return actionsAndMenus->matchesShortcut(id, event);
}

void MainWindow::showKeyBindingsDialog()
{
    KeyBindingsDialog dialog(keyBindingDefinitions(), windowSettingsObject->record().keyBindingOverrides, this);
    connect(&dialog, &KeyBindingsDialog::shortcutsApplied, this, &MainWindow::handleShortcutsApplied);
    dialog.exec();
}

void MainWindow::handleShortcutsApplied(const KeyBindings::Overrides &overrides)
{
    windowSettingsObject->setKeyBindingOverrides(overrides);
    // Saved at once, so that a crash later does not lose the new bindings.
    windowSettingsObject->saveNow();
    for (MainWindow *window : WindowRegistry::liveWindows())
        window->applyKeyBindings();
}
