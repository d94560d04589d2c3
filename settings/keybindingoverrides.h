// The user's keyboard-shortcut overrides, as the settings record keeps them.
//
// Only the type lives here; the key-binding model that interprets it belongs
// to the actions layer. The map is ordered because the settings file is
// written with its action ids in ascending order.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace KeyBindings {
// Action id -> shortcuts in portable text form. An absent id means the
// action's default shortcuts; an empty list means no shortcut at all.
using Overrides = QMap<QString, QStringList>;
} // namespace KeyBindings
