// Main window: its actions, groups and menus, and their texts (what the
// actions do is wired in mainwindow_wiring.cpp). The actions, groups and menus are built from the command
// table by the window's ActionRegistry, which keeps them by id and name;
// the window's members of those names read them from there. The texts
// follow the language the appearance side installs.
#include "mainwindow.h"
#include "windowsettings/windowsettings.h"

#include "appearance/colorscheme.h"
#include "mainwindow/windowappearance.h"
#include "editor/editor.h"
#include "keys/actionregistry.h"
#include "session.h"
#include "sessionpanes.h"
#include "sessiontabcommands.h"
#include "windowregistry.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <utility>

QAction *MainWindow::createKeyBindingAction(const QString &id)
{
    return actionsAndMenus->createKeyBindingAction(id);
}

void MainWindow::createActions()
{
    Q_ASSERT(actionsAndMenus);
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
    actionsAndMenus->createMenus(menuBar(), isWaylandPlatform(), std::exchange(nextWindowFillsMenusWhenShown(), false));
    // The privacy entry and the edit actions follow the state each time
    // their menu opens.
    connect(actionsAndMenus->menu(QStringLiteral("sessionMenu")), &QMenu::aboutToShow, this,
            [this] { tabCommandsObject->syncPrivacyAction(); });
    connect(actionsAndMenus->menu(QStringLiteral("editMenu")), &QMenu::aboutToShow, this, &MainWindow::syncEditActions);
    // Escape out of a menu leaves the menu bar holding the keyboard focus
    // with no visible mark, where the next letters typed would open menus
    // and run their commands: once the menu has gone and no other menu took
    // its place, the focus goes back to the editor.
    for (QAction *entry : menuBar()->actions()) {
        QMenu *menu = entry->menu();
        if (!menu)
            continue;
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] {
                Editor *editor = sessionPanes->currentEditor();
                if (editor && menuBar()->hasFocus() && !QApplication::activePopupWidget())
                    editor->setFocus(Qt::OtherFocusReason);
            });
        });
    }
}

const QMap<QString, QAction *> &MainWindow::keyBindingActions() const
{
    return actionsAndMenus->keyBindingActions();
}

const QList<QAction *> &MainWindow::colorSchemeActions() const
{
    return actionsAndMenus->colorSchemeActions();
}

void MainWindow::retranslateText()
{
    // The interface font and this window's catalogues of the language.
    appearanceObject->installLanguage();

    retranslateMenus();
    retranslateActions();
    for (MainWindow *w : WindowRegistry::liveWindows())
        w->windowSettings()->refreshStatusIndicators();
    appearanceObject->setWidgetsDirection();
}

void MainWindow::retranslateMenus()
{
    actionsAndMenus->retitleMenus();
}

void MainWindow::retranslateActions()
{
    const Session *session = sessionPanes->currentSession();
    actionsAndMenus->retranslateActions(session && session->isPrivate);
}

void MainWindow::updateKeypadDisabledText()
{
    actionsAndMenus->updateKeypadDisabledText();
}
