// Main window: actions, menus and the fixed connections. Each action is
// named by its key-binding id (object name and the property "keyBindingId").
// The window has the Session menu with Quit.
#include "mainwindow.h"

#include "editor/editor.h"
#include "windowregistry.h"
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
QAction *makeAction(QObject *parent, const QString &id, const QString &text)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(id);
    action->setProperty("keyBindingId", id);
    return action;
}
} // namespace

void MainWindow::createActions()
{
    actions.insert(QStringLiteral("sessionQuit"), makeAction(this, QStringLiteral("sessionQuit"), tr("&Quit")));
    actions.insert(QStringLiteral("editCopy"), makeAction(this, QStringLiteral("editCopy"), tr("&Copy")));
}

void MainWindow::createActionGroups() {}

void MainWindow::createActionShortcuts()
{
    actions.value(QStringLiteral("sessionQuit"))->setShortcuts(QKeySequence::Quit);
}

void MainWindow::createMenus()
{
    QMenu *sessionMenu = menuBar()->addMenu(tr("&Session"));
    sessionMenu->setObjectName(QStringLiteral("SessionMenu"));
    sessionMenu->addAction(actions.value(QStringLiteral("sessionQuit")));
}

void MainWindow::createFixedConnections()
{
    // The first pane's activations run before its other effects.
    connectFirstPaneActivation();
    connect(actions.value(QStringLiteral("sessionQuit")), &QAction::triggered, this, [] { requestShutdown(); });
    connect(actions.value(QStringLiteral("editCopy")), &QAction::triggered, this, &MainWindow::copy);
    // The first pane's connections follow the menus' actions.
    connectFirstPaneSignals();
}

void MainWindow::syncEditActions()
{
    if (QAction *copyAction = actions.value(QStringLiteral("editCopy")))
        copyAction->setEnabled(copySource != nullptr);
}

void MainWindow::syncPrivacyAction() {}
