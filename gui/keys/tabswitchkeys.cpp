// Tab switch keys: which step a Ctrl+Tab press asks for, unless bound.
#include "tabswitchkeys.h"

#include "keybindings.h"

#include <QAction>
#include <QKeyEvent>

namespace {

// The chords a key press of the given step is written as.
QList<QKeyCombination> chordsOfStep(int step)
{
    if (step > 0)
        return {Qt::CTRL | Qt::Key_Tab};
    return {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::SHIFT | Qt::Key_Tab};
}

// Some one-chord sequence of the list is one of chords.
bool takesChord(const QList<QKeySequence> &sequences, const QList<QKeyCombination> &chords)
{
    for (const QKeySequence &sequence : sequences)
        if (sequence.count() == 1 && chords.contains(sequence[0]))
            return true;
    return false;
}

} // namespace

int unboundTabStep(const QKeyEvent *key, const QList<QAction *> &windowActions,
                   const KeyBindings::Overrides &overrides)
{
    Q_ASSERT(key);
    // Control with Tab, or with Shift and Tab; the keypad flag does not count.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    int step = 0;
    if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_Tab)
        step = 1;
    else if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier)
             && (key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab))
        step = -1;
    if (step == 0)
        return 0;

    // A binding of the key wins.
    const QList<QKeyCombination> chords = chordsOfStep(step);
    for (const QAction *action : windowActions)
        if (action && takesChord(action->shortcuts(), chords))
            return 0;
    for (const KeyBindings::Action &action : KeyBindings::editorActions())
        if (takesChord(KeyBindings::shortcuts(action, overrides), chords))
            return 0;
    return step;
}
