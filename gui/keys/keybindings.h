// The key-binding model: bindable actions, the user's overrides and the
// matching of key events against shortcuts.
//
// An Action is a value record (id, translated category and description,
// compiled-in default shortcuts). Overrides map an action id to the user's
// shortcuts in portable text form: a present id replaces the defaults (an
// empty list disables the action), an absent id keeps them. Resolution drops
// strings that do not parse to a valid sequence and repeated sequences, and
// ignores overrides of ids that may not be customised.
//
// Matching compares one chord with the event's key and modifiers, the keypad
// modifier ignored, so a key on the numeric keypad matches the binding made
// on the main keyboard.
//
// Error discipline: nothing fails; malformed overrides simply resolve to
// fewer shortcuts. No state besides the set of fixed ids, built once on first
// use. GUI thread only (texts go through the translator).
#pragma once

#include "keybindingoverrides.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QKeyEvent;

namespace KeyBindings {

struct Action
{
    QString id;
    QString category;
    QString description;
    QList<QKeySequence> defaultShortcuts;
};

// The eleven actions of the expression editor and its result view, in their
// fixed order, with texts translated for the current language.
QList<Action> editorActions();
// False for the ids of option entries, toggles, help pages and the like.
bool isCustomizable(const QString &id);
// The override's valid, distinct sequences when the id is customisable and
// overridden, else the defaults.
QList<QKeySequence> shortcuts(const Action &action, const Overrides &overrides);
// Not empty, and no chord is a bare modifier, key code 0 or the unknown key.
bool isValidShortcut(const QKeySequence &sequence);
// Neither is empty and one is a prefix of the other (or they are equal).
bool conflicts(const QKeySequence &a, const QKeySequence &b);
// Some one-chord sequence of the list equals the event's chord.
bool matches(const QList<QKeySequence> &shortcuts, const QKeyEvent *event);
// The sequence is not empty and its first chord equals the event's chord.
bool matchesSingleChord(const QKeySequence &sequence, const QKeyEvent *event);
// The user moved an edit command (Undo, Redo, Cut, Copy, Paste, Select All)
// away from the platform key that the event is.
bool blocksStandardKey(const Overrides &overrides, const QKeyEvent *event);
// Native texts joined with " / ".
QString shortcutText(const QList<QKeySequence> &shortcuts);
// Portable texts, the storage form of overrides.
QStringList portableText(const QList<QKeySequence> &shortcuts);
// The text without mnemonic ampersands ("&&" becomes "&").
QString stripMnemonic(const QString &text);
// A menu text as shown outside a menu, as in the shortcut list: without its
// mnemonic in either form (an "&" before a character, or a bracketed "(&X)"
// group with the space before it, the form of the Japanese, Korean,
// Chinese, Thai, Tamil and Telugu menus) and without a trailing ellipsis.
// A bracketed group without "&", such as a constant's symbol "(G)", stays.
QString plainMenuText(const QString &text);

} // namespace KeyBindings
