// The main window's command table as data: the 170 actions with their ids,
// checkable flags, data values, object names and texts, the 22 exclusive
// groups, the menu tree and the compiled-in default shortcuts.
//
// Invariants: every id appears once in the action table, in creation order;
// every group member and every menu entry names an id of that table; the
// menu tree names 32 menus, each once. Texts are source texts of the
// translation context "MainWindow" (QT_TRANSLATE_NOOP), except the rows
// marked literal, which are shown as they are in every language. The two
// rows whose text follows state (`sessionConvertPrivacy`,
// `viewKeypadDisabled`) carry no text; their two texts stand in the table
// of state texts.
//
// Error discipline: lookups of unknown ids return null or an empty list;
// nothing throws. The tables are constant; the functions are reentrant.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace ActionTable {

// Marks a row without a data value.
inline constexpr int NoData = -1;

struct ActionRow
{
    const char *id;
    bool checkable;
    int data;                  // NoData when the action carries none
    const char *text;          // source text, or null for a stateful text
    bool literalText;          // shown untranslated
    const char *toolTip;       // null when none
    const char *statusTip;     // null when none (or taken from the tool tip)
    bool statusTipIsToolTip;   // the status tip repeats the tool tip
    const char *objectName;    // null for most actions
};

// The texts of a row whose text follows a state.
struct StateTextRow
{
    const char *id;
    const char *text;       // source text in the usual state
    const char *otherText;  // source text in the other state: a private
                            // session, the keypad switched off
};

struct GroupRow
{
    const char *name;     // the window's member name, e.g. "keypadModeGroup"
    const char *members;  // ids separated by spaces, in group order; empty
                          // for the colour-scheme group, filled at run time
};

// Where a menu sits.
enum class MenuPlace { MenuBar, SubMenu, Window };

// One menu of the tree. Its entries are a script of words separated by
// spaces: an action id; "|" a separator; ">name" the sub-menu of that name,
// created at this position; "*group" every action of that group in group
// order; "!id" an action left out on Wayland.
struct MenuRow
{
    const char *name;        // the window's member name, e.g. "sessionMenu"
    MenuPlace place;
    const char *parent;      // the parent menu's name for a sub-menu
    const char *objectName;  // null for most menus
    const char *title;       // source text in the context "MainWindow"
    const char *entries;
};

// The action table in creation order (170 rows).
std::span<const ActionRow> actionRows();
// The row of an id, or null.
const ActionRow *findAction(const QString &id);
// The two rows whose text follows a state.
std::span<const StateTextRow> stateTextRows();
// The state texts of an id, or null.
const StateTextRow *findStateText(const QString &id);
// The 22 groups in creation order.
std::span<const GroupRow> groupRows();
// The group's member ids in order.
QStringList groupMembers(const GroupRow &group);
// The 32 menus in the order of the window's members; the menus that are
// not sub-menus come in building order (Session, Edit, View, Settings,
// Notation, Precision, Help).
std::span<const MenuRow> menuRows();
// The menu row of a name, or null.
const MenuRow *findMenu(const QString &name);
// The words of a menu's entry script.
QStringList menuEntries(const MenuRow &menu);
// Menu names in the order the titles are given on a language change.
QStringList retitleOrder();

// The shortcuts an action has from the compiled-in defaults, before the
// editor-action defaults and the user's overrides: the platform lists of
// standard keys, the fixed sequences and the sequences parsed from native
// text. Empty for an action without defaults and for an unknown id.
QList<QKeySequence> compiledShortcuts(const QString &id);

// The texts that are never translated.
QStringList literalTexts();

} // namespace ActionTable
