// Tab switch keys: Ctrl+Tab and Ctrl+Shift+Tab step through a window's
// session tabs, beside the bindable Next and Previous Session Tab commands,
// wherever no binding takes these keys.
//
// A key counts as taken when a window action or an editor action has a
// one-chord shortcut equal to it; Ctrl+Shift+Tab arrives as Ctrl+Shift+
// Backtab and is taken by a binding written either way. Pure function of
// its arguments; nothing fails. GUI thread only.
#pragma once

#include "keybindingoverrides.h"

#include <QList>

class QAction;
class QKeyEvent;

// 1 for Ctrl+Tab, -1 for Ctrl+Shift+Tab, 0 for any other key or when one of
// windowActions, or an editor action under overrides, is bound to the key.
int unboundTabStep(const QKeyEvent *key, const QList<QAction *> &windowActions,
                   const KeyBindings::Overrides &overrides);
