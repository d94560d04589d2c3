// Small helpers for the settings steps and the settings slots, which keep
// checkable actions in line with the settings record.
//
// Invariants: none of them creates or deletes an action; a null action or
// group is skipped. Errors: none.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QSignalBlocker>

namespace SettingsActions {

// The rounding letters the engine knows.
inline bool isRoundingLetter(int letter)
{
    return letter == 'a' || letter == 'e' || letter == 'm' || letter == 'p' || letter == 'z';
}

// Checks the action when it exists.
inline void checkAction(QAction *action, bool on = true)
{
    if (action)
        action->setChecked(on);
}

// Checks, with its signals blocked, the action when it exists.
inline void checkActionQuietly(QAction *action, bool on)
{
    if (!action)
        return;
    const QSignalBlocker blocker(action);
    action->setChecked(on);
}

// The group's action whose data is value, or null.
inline QAction *groupActionWithData(const QActionGroup *group, int value)
{
    if (!group)
        return nullptr;
    const QList<QAction *> actions = group->actions();
    for (QAction *action : actions)
        if (action->data().isValid() && action->data().toInt() == value)
            return action;
    return nullptr;
}

// Checks the group's action whose data is value, when there is one, with
// its signals flowing: an exclusive group learns of the change only through
// them, and a group entry reaches its row through `triggered`, which
// checking never emits.
inline void checkGroupEntry(const QActionGroup *group, int value)
{
    checkAction(groupActionWithData(group, value));
}

} // namespace SettingsActions
