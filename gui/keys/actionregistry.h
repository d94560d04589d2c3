// The actions, exclusive groups and menus of one main window, by id.
//
// The registry builds, from the command table (actiontable.h), the window's
// 170 actions, its colour-scheme actions, its 22 groups and its 32 menus,
// gives them their texts and titles (the colour-scheme actions theirs when
// they are first listed), resolves their shortcuts from the
// compiled-in defaults and the user's overrides, and lists the bindable
// actions for the shortcut dialog. It owns none of them: actions, groups and
// stand-alone menus are children of the window, sub-menus of their parent
// menu, so they live as long as the window.
//
// Invariants, once built: every action of the table is reachable by its id
// and carries it in the property "keyBindingId"; `keyBindingActions` holds
// exactly the customisable ones, each with the property "defaultShortcuts";
// the menus are never rebuilt, a language change only renames them.
// Build steps run once each, in the order createActions, createGroups,
// createShortcuts, createMenus (asserted). createMenus may leave the menus'
// entries for later (a start's first window, which fills them once it is
// up): the menu bar's five menus and the two stand-alone menus exist from
// createMenus on, their entries and sub-menus from fillMenus on, which every
// lookup of a sub-menu and every walk of the menus runs first.
// Error discipline: lookups of unknown ids or names give null; nothing
// throws. GUI thread only. The registry is a child of the window.
#pragma once

#include "keybindings.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QActionGroup;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

class ActionRegistry : public QObject
{
public:
    // `window` becomes the parent of the actions, groups and stand-alone menus.
    explicit ActionRegistry(QWidget *window);

    // One action of the table with its id property; registered when the id
    // is customisable. No text, object name or shortcut.
    QAction *createKeyBindingAction(const QString &id);
    // The 170 actions in table order, their object names, checkable flags,
    // data and roles, then one checkable action per entry of `schemeNames`
    // (the available colour schemes, in order).
    void createActions(const QStringList &schemeNames);
    // The 22 exclusive groups, filled in group order.
    void createGroups();
    // The compiled-in shortcuts, the editor-action defaults, the property
    // "defaultShortcuts" and the window-level shortcuts of the registered
    // actions. The overrides are applied afterwards by applyShortcuts.
    void createShortcuts();
    // The menu bar's five menus and the two stand-alone menus with all their
    // sub-menus; the always-on-top entry is left out when `wayland`. The
    // menu bar's entries are added to the window so that the shortcuts of
    // their actions work while the bar is hidden. With `entriesLater` the
    // seven menus are made empty and fillMenus adds the rest.
    void createMenus(QMenuBar *bar, bool wayland, bool entriesLater = false);
    // Adds the entries and sub-menus that createMenus left for later, titles
    // them and tells menusFilled; nothing once they are there.
    void fillMenus();
    // Runs once the entries are there: at once when they are, else when
    // fillMenus adds them.
    void whenMenusFilled(std::function<void()> step);

    // Every menu's title in the current language.
    void retitleMenus();
    // Every action's text, tool tip and status tip in the current language;
    // the privacy entry reads "Keep" for a private session.
    void retranslateActions(bool privateSession);
    // The privacy entry's text: "Keep" for a private session, else
    // "Make Private...".
    void updatePrivacyText(bool privateSession);
    // The keypad's disable entry names the state while checked.
    void updateKeypadDisabledText();

    // The bindable actions as the shortcut dialog lists them: the menu
    // bar's menus walked in order, then the notation and precision menus
    // under Settings / Results, then registered actions that no menu holds,
    // then the editor's own actions; each id once, at its first place.
    QList<KeyBindings::Action> keyBindingDefinitions(QMenuBar *bar) const;
    // Puts the effective shortcuts under `overrides` on every registered
    // action.
    void applyShortcuts(const KeyBindings::Overrides &overrides);
    // The registered action `id` is enabled and one of its one-chord
    // shortcuts is the event's key.
    bool matchesShortcut(const QString &id, const QKeyEvent *event) const;

    QAction *action(const QString &id) const { return actionsById.value(id); }
    const QMap<QString, QAction *> &actions() const { return actionsById; }
    const QMap<QString, QAction *> &keyBindingActions() const { return registered; }
    // The colour-scheme actions, each named by its scheme's own name (the
    // scheme files are read at the first listing).
    const QList<QAction *> &colorSchemeActions() const
    {
        nameSchemeActions();
        return schemeActions;
    }
    QActionGroup *group(const QString &name) const { return groups.value(name); }
    // The menu of that name; a sub-menu's lookup fills the menus first.
    QMenu *menu(const QString &name) const;

private:
    void fillMenu(QMenu *menu, const QString &name, bool wayland);
    // The tool tips of the two menus that show them.
    void finishMenus();
    // fillMenus for the const lookups: filling makes no menu another.
    void ensureMenusFilled() const { const_cast<ActionRegistry *>(this)->fillMenus(); }
    // The scheme actions' texts from their scheme files, once.
    void nameSchemeActions() const;
    // The text of a row whose text follows a state, in that state.
    void setStateText(const QString &id, bool otherState);
    QString translated(const char *text) const;

    QWidget *window;
    QMap<QString, QAction *> actionsById;
    QMap<QString, QAction *> registered;
    QList<QAction *> schemeActions;
    mutable bool schemeActionsNamed = true;
    QHash<QString, QActionGroup *> groups;
    QHash<QString, QMenu *> menus;
    // The seven menus made without entries, in table order, and what they
    // wait for.
    QList<QPair<QMenu *, QString>> unfilledMenus;
    QList<std::function<void()>> afterFill;
    QMenuBar *menuBar = nullptr;
    bool fillOnWayland = false;
    int buildStep = 0;
};
