// The actions, groups and menus of one main window; see actionregistry.h.
#include "actionregistry.h"

#include "actiontable.h"
#include "appearance/colorscheme.h"
#include "appearance/menuappearance.h"
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWidget>

#include <functional>

namespace {
const char *const Context = "MainWindow";
const char *const IdProperty = "keyBindingId";
const char *const DefaultsProperty = "defaultShortcuts";
const QString PathSeparator = QStringLiteral(" / ");
} // namespace

ActionRegistry::ActionRegistry(QWidget *windowArg) : QObject(windowArg), window(windowArg)
{
    Q_ASSERT(window);
}

QString ActionRegistry::translated(const char *text) const
{
    return QCoreApplication::translate(Context, text);
}

QAction *ActionRegistry::createKeyBindingAction(const QString &id)
{
    auto *action = new QAction(window);
    action->setProperty(IdProperty, id);
    if (KeyBindings::isCustomizable(id))
        registered.insert(id, action);
    return action;
}

void ActionRegistry::createActions(const QStringList &schemeNames)
{
    Q_ASSERT(buildStep == 0);
    buildStep = 1;
    for (const ActionTable::ActionRow &row : ActionTable::actionRows()) {
        const QString id = QString::fromLatin1(row.id);
        QAction *action = createKeyBindingAction(id);
        actionsById.insert(id, action);
        if (row.objectName)
            action->setObjectName(QString::fromLatin1(row.objectName));
        action->setCheckable(row.checkable);
        if (row.data != ActionTable::NoData)
            action->setData(row.data);
    }
    // The custom style preset shows when the appearance matches no preset;
    // the user cannot choose it.
    actionsById.value(QStringLiteral("settingsAppearancePresetCustom"))->setEnabled(false);
    actionsById.value(QStringLiteral("helpDiagnostics"))->setMenuRole(QAction::NoRole);

    // One action per available colour scheme, carrying the name it is
    // listed under; its text comes when the actions are first listed.
    for (const QString &name : schemeNames) {
        auto *action = new QAction(window);
        action->setCheckable(true);
        action->setData(name);
        schemeActions.append(action);
    }
    schemeActionsNamed = schemeActions.isEmpty();
}

void ActionRegistry::nameSchemeActions() const
{
    if (schemeActionsNamed)
        return;
    schemeActionsNamed = true;
    // Each action is named by its scheme's own name when it has one, else
    // by the name it is listed under: reading every scheme file waits
    // until a list of them is wanted.
    for (QAction *action : schemeActions) {
        const QString name = action->data().toString();
        const QString loadedName = ColorScheme::load(name).name;
        action->setText(loadedName.isEmpty() ? name : loadedName);
    }
}

void ActionRegistry::createGroups()
{
    Q_ASSERT(buildStep == 1);
    buildStep = 2;
    for (const ActionTable::GroupRow &row : ActionTable::groupRows()) {
        auto *group = new QActionGroup(window);
        const QString name = QString::fromLatin1(row.name);
        groups.insert(name, group);
        if (name == u"colorSchemeGroup") {
            for (QAction *action : std::as_const(schemeActions))
                group->addAction(action);
            continue;
        }
        for (const QString &id : ActionTable::groupMembers(row)) {
            Q_ASSERT(actionsById.contains(id));
            group->addAction(actionsById.value(id));
        }
    }
}

void ActionRegistry::createShortcuts()
{
    Q_ASSERT(buildStep == 2);
    buildStep = 3;
    for (auto it = actionsById.cbegin(); it != actionsById.cend(); ++it) {
        const QList<QKeySequence> compiled = ActionTable::compiledShortcuts(it.key());
        if (!compiled.isEmpty())
            it.value()->setShortcuts(compiled);
    }
    // The editor's own commands that also stand in a menu (zoom) keep the
    // editor's defaults and act only where the editor dispatches them.
    for (const KeyBindings::Action &editorAction : KeyBindings::editorActions()) {
        QAction *action = registered.value(editorAction.id);
        if (!action)
            continue;
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcuts(editorAction.defaultShortcuts);
    }
    // What the defaults are, before any override; window-wide shortcuts also
    // live on the window, so they act with the menu bar hidden and for the
    // actions that no menu holds.
    for (QAction *action : std::as_const(registered)) {
        action->setProperty(DefaultsProperty, QVariant::fromValue(action->shortcuts()));
        if (action->shortcutContext() == Qt::WindowShortcut)
            window->addAction(action);
    }
}

void ActionRegistry::createMenus(QMenuBar *bar, bool wayland, bool entriesLater)
{
    Q_ASSERT(buildStep == 3 && bar);
    buildStep = 4;
    menuBar = bar;
    fillOnWayland = wayland;
    for (const ActionTable::MenuRow &row : ActionTable::menuRows()) {
        if (row.place == ActionTable::MenuPlace::SubMenu)
            continue;
        auto *menu = new QMenu(window);
        if (row.place == ActionTable::MenuPlace::MenuBar)
            bar->addMenu(menu);
        const QString name = QString::fromLatin1(row.name);
        if (entriesLater) {
            // Recorded and styled now, its entries and sub-menus later.
            menus.insert(name, menu);
            styleMenuWhenFirstShown(menu);
            unfilledMenus.append({menu, name});
        } else {
            fillMenu(menu, name, wayland);
        }
    }
    if (unfilledMenus.isEmpty())
        finishMenus();
    window->addActions(bar->actions());
}

void ActionRegistry::fillMenus()
{
    if (unfilledMenus.isEmpty())
        return;
    const QList<QPair<QMenu *, QString>> waiting = std::exchange(unfilledMenus, {});
    for (const auto &[menu, name] : waiting) {
        menus.remove(name);
        fillMenu(menu, name, fillOnWayland);
    }
    finishMenus();
    retitleMenus();
    for (const std::function<void()> &step : std::exchange(afterFill, {}))
        step();
}

void ActionRegistry::whenMenusFilled(std::function<void()> step)
{
    Q_ASSERT(step);
    if (buildStep >= 4 && unfilledMenus.isEmpty())
        step();
    else
        afterFill.append(std::move(step));
}

void ActionRegistry::finishMenus()
{
    // The editing and autocompletion options explain themselves on hover.
    menus.value(QStringLiteral("editingMenu"))->setToolTipsVisible(true);
    menus.value(QStringLiteral("autocompleteMenu"))->setToolTipsVisible(true);
}

QMenu *ActionRegistry::menu(const QString &name) const
{
    QMenu *found = menus.value(name);
    if (found || unfilledMenus.isEmpty())
        return found;
    ensureMenusFilled();
    return menus.value(name);
}

// Records the menu under its name and adds its entries; a sub-menu is made
// at its position and filled at once. The menu is styled when it first opens.
void ActionRegistry::fillMenu(QMenu *menu, const QString &name, bool wayland)
{
    const ActionTable::MenuRow *row = ActionTable::findMenu(name);
    Q_ASSERT(row && !menus.contains(name));
    menus.insert(name, menu);
    // Menus take their look when they first open, not with the window.
    styleMenuWhenFirstShown(menu);
    if (row->objectName)
        menu->setObjectName(QString::fromLatin1(row->objectName));
    for (const QString &entry : ActionTable::menuEntries(*row)) {
        if (entry == u"|") {
            menu->addSeparator();
        } else if (entry.startsWith(u'>')) {
            fillMenu(menu->addMenu(QString()), entry.mid(1), wayland);
        } else if (entry.startsWith(u'*')) {
            for (QAction *action : groups.value(entry.mid(1))->actions())
                menu->addAction(action);
        } else if (entry.startsWith(u'!')) {
            // Wayland lets no window ask to stay on top.
            if (!wayland)
                menu->addAction(actionsById.value(entry.mid(1)));
        } else {
            Q_ASSERT(actionsById.contains(entry));
            menu->addAction(actionsById.value(entry));
        }
    }
}

void ActionRegistry::retitleMenus()
{
    // Menus still to be made are titled as they are filled.
    for (const QString &name : ActionTable::retitleOrder())
        if (QMenu *menu = menus.value(name))
            setMenuTitle(menu, translated(ActionTable::findMenu(name)->title));
}

void ActionRegistry::retranslateActions(bool privateSession)
{
    for (const ActionTable::ActionRow &row : ActionTable::actionRows()) {
        QAction *action = actionsById.value(QString::fromLatin1(row.id));
        if (row.text)
            action->setText(row.literalText ? QString::fromUtf8(row.text) : translated(row.text));
        if (row.toolTip)
            action->setToolTip(translated(row.toolTip));
        if (row.statusTipIsToolTip)
            action->setStatusTip(translated(row.toolTip));
        else if (row.statusTip)
            action->setStatusTip(translated(row.statusTip));
    }
    updatePrivacyText(privateSession);
    updateKeypadDisabledText();
}

void ActionRegistry::setStateText(const QString &id, bool otherState)
{
    const ActionTable::StateTextRow *row = ActionTable::findStateText(id);
    Q_ASSERT(row);
    if (QAction *action = actionsById.value(id))
        action->setText(translated(otherState ? row->otherText : row->text));
}

void ActionRegistry::updatePrivacyText(bool privateSession)
{
    setStateText(QStringLiteral("sessionConvertPrivacy"), privateSession);
}

void ActionRegistry::updateKeypadDisabledText()
{
    const QAction *action = actionsById.value(QStringLiteral("viewKeypadDisabled"));
    setStateText(QStringLiteral("viewKeypadDisabled"), action && action->isChecked());
}

QList<KeyBindings::Action> ActionRegistry::keyBindingDefinitions(QMenuBar *bar) const
{
    ensureMenusFilled();
    QList<KeyBindings::Action> list;
    QSet<QString> listed;

    // One action under a category: customisable, with a text, listed once.
    const auto addAction = [&](const QAction *action, const QString &category) {
        const QString id = action->property(IdProperty).toString();
        if (id.isEmpty() || !KeyBindings::isCustomizable(id) || listed.contains(id) || action->text().isEmpty())
            return;
        listed.insert(id);
        // The keypad's disable entry changes its text with its state; the
        // list names the command.
        const QString description = id == u"viewKeypadDisabled"
                                        ? translated(QT_TRANSLATE_NOOP("MainWindow", "Disable"))
                                        : KeyBindings::plainMenuText(action->text());
        list.append({id, category, description,
                     action->property(DefaultsProperty).value<QList<QKeySequence>>()});
    };

    // A menu's entries under its path; sub-menus extend the path.
    std::function<void(const QMenu *, const QString &)> walk = [&](const QMenu *menu, const QString &parentPath) {
        const QString title = KeyBindings::plainMenuText(menu->title());
        const QString path = parentPath.isEmpty() ? title : parentPath + PathSeparator + title;
        for (const QAction *entry : menu->actions()) {
            if (const QMenu *sub = entry->menu())
                walk(sub, path);
            else
                addAction(entry, path);
        }
    };

    if (bar)
        for (const QAction *entry : bar->actions())
            if (const QMenu *menu = entry->menu())
                walk(menu, QString());

    // The status bar's notation and precision menus belong under the results
    // settings.
    const QString resultsPath = KeyBindings::plainMenuText(menus.value(QStringLiteral("settingsMenu"))->title())
                                + PathSeparator
                                + KeyBindings::plainMenuText(menus.value(QStringLiteral("resultsMenu"))->title());
    walk(menus.value(QStringLiteral("notationMenu")), resultsPath);
    walk(menus.value(QStringLiteral("precisionMenu")), resultsPath);

    // Registered actions that no menu holds, by the prefix of their id.
    for (auto it = registered.cbegin(); it != registered.cend(); ++it) {
        const QString &id = it.key();
        const char *category = id.startsWith(u"navigation") ? QT_TRANSLATE_NOOP("MainWindow", "Navigation")
                               : id.startsWith(u"view")     ? QT_TRANSLATE_NOOP("MainWindow", "View")
                                                            : QT_TRANSLATE_NOOP("MainWindow", "Other");
        addAction(it.value(), translated(category));
    }

    // The editor's own commands not met in a menu.
    for (const KeyBindings::Action &editorAction : KeyBindings::editorActions()) {
        if (listed.contains(editorAction.id))
            continue;
        listed.insert(editorAction.id);
        list.append(editorAction);
    }
    return list;
}

void ActionRegistry::applyShortcuts(const KeyBindings::Overrides &overrides)
{
    for (auto it = registered.cbegin(); it != registered.cend(); ++it) {
        const KeyBindings::Action binding{it.key(), QString(), QString(),
                                          it.value()->property(DefaultsProperty).value<QList<QKeySequence>>()};
        it.value()->setShortcuts(KeyBindings::shortcuts(binding, overrides));
    }
}

bool ActionRegistry::matchesShortcut(const QString &id, const QKeyEvent *event) const
{
    const QAction *action = registered.value(id);
    if (!action || !action->isEnabled())
        return false;
    return KeyBindings::matches(action->shortcuts(), event);
}
