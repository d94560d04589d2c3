// Main window: its actions, groups and menus, their texts, and the fixed
// connections. The actions, groups and menus are built from the command
// table by the window's ActionRegistry, which keeps them by id and name;
// the window's members of those names read them from there.
#include "mainwindow.h"

#include "appearance/colorscheme.h"
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "session.h"
#include "windowregistry.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>

QAction *MainWindow::createKeyBindingAction(const QString &id)
{
    return actionsAndMenus->createKeyBindingAction(id);
}

void MainWindow::createActions()
{
    Q_ASSERT(!actionsAndMenus);
    actionsAndMenus = new ActionRegistry(this);
    actionsAndMenus->createActions(ColorScheme::availableNames());
    // The lookup by id that the rest of the window uses.
    actions = actionsAndMenus->actions();
}

void MainWindow::createActionGroups()
{
    actionsAndMenus->createGroups();
}

void MainWindow::createActionShortcuts()
{
    actionsAndMenus->createShortcuts();
    applyKeyBindings();
}

void MainWindow::createMenus()
{
    actionsAndMenus->createMenus(menuBar(), isWaylandPlatform());
    // The privacy entry and the edit actions follow the state each time
    // their menu opens.
    connect(sessionMenu(), &QMenu::aboutToShow, this, &MainWindow::syncPrivacyAction);
    connect(editMenu(), &QMenu::aboutToShow, this, &MainWindow::syncEditActions);
}

const QMap<QString, QAction *> &MainWindow::keyBindingActions() const
{
    return actionsAndMenus->keyBindingActions();
}

const QList<QAction *> &MainWindow::colorSchemeActions() const
{
    return actionsAndMenus->colorSchemeActions();
}

QMenu *MainWindow::menuNamed(QStringView name) const
{
    return actionsAndMenus->menu(name.toString());
}

QActionGroup *MainWindow::groupNamed(QStringView name) const
{
    return actionsAndMenus->group(name.toString());
}

void MainWindow::retranslateText()
{
    retranslateMenus();
    retranslateActions();
}

void MainWindow::retranslateMenus()
{
    actionsAndMenus->retitleMenus();
}

void MainWindow::retranslateActions()
{
    actionsAndMenus->retranslateActions(session && session->isPrivate);
}

void MainWindow::updateKeypadDisabledText()
{
    actionsAndMenus->updateKeypadDisabledText();
}

void MainWindow::createFixedConnections()
{
    // The first pane's activations run before its other effects.
    connectFirstPaneActivation();
    // The window's appearance signals and the display zoom.
    connectAppearanceSignals();
    connect(actions.value(QStringLiteral("sessionQuit")), &QAction::triggered, this, [] { requestShutdown(); });
    connect(actions.value(QStringLiteral("editCopy")), &QAction::triggered, this, &MainWindow::copy);
    // The keypad's disable entry names a state while checked, a command
    // while not.
    connect(actions.value(QStringLiteral("viewKeypadDisabled")), &QAction::toggled, this,
            &MainWindow::updateKeypadDisabledText);

    // New, open, close and reopen tabs; split and close panes.
    connectTabCommandActions();

    // The first pane's connections follow the menus' actions.
    connectFirstPaneSignals();
}

void MainWindow::syncEditActions()
{
    if (QAction *copyAction = actions.value(QStringLiteral("editCopy")))
        copyAction->setEnabled(copySource != nullptr);
}
