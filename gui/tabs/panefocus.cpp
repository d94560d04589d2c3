// The process-wide pane and focus record and the deletions that wait for
// the end of a tab drag.
#include "panefocus.h"

#include <QWidget>

#include <utility>

PaneFocusRecord &paneFocus()
{
    // A function-local static is built on the first call and then lives until the process ends, so
    // every caller gets a reference to the same object.
    static PaneFocusRecord record;
    return record;
}

int setFocusCycleTarget(QWidget *target)
{
    PaneFocusRecord &focus = paneFocus();
    focus.focusCycleTarget = target;
    // The increment comes first, so the returned number is the one now stored with the pointer.
    // Setting the same widget again also yields a new number: after 4 comes 5, and a step holding
    // 4 no longer matches.
    return ++focus.focusCycleGeneration;
}

int setFocusedDockInput(QWidget *input)
{
    PaneFocusRecord &focus = paneFocus();
    focus.focusedDockInput = input;
    return ++focus.dockInputGeneration;
}

void clearFocusReturn()
{
    PaneFocusRecord &focus = paneFocus();
    focus.focusReturnTarget.clear();
    focus.focusReturnWidget.clear();
    ++focus.focusRestoreGeneration;
}

bool holdsFocusCycleTarget(const QWidget *target, int generation)
{
    const PaneFocusRecord &focus = paneFocus();
    // The null test matters because a cleared pointer equals null and would otherwise match. A
    // destroyed widget reads null without raising the generation.
    return target && focus.focusCycleTarget == target && focus.focusCycleGeneration == generation;
}

bool holdsFocusedDockInput(const QWidget *input, int generation)
{
    const PaneFocusRecord &focus = paneFocus();
    return input && focus.focusedDockInput == input && focus.dockInputGeneration == generation;
}

void releaseFocusCycleTarget(const QWidget *target, int generation)
{
    // Clearing goes through the setter, so the generation grows and a second release with the old
    // number does nothing.
    if (holdsFocusCycleTarget(target, generation))
        setFocusCycleTarget(nullptr);
}

void releaseFocusedDockInput(const QWidget *input, int generation)
{
    if (holdsFocusedDockInput(input, generation))
        setFocusedDockInput(nullptr);
}

void deleteLaterSafely(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    if (paneFocus().tabDragDepth <= 0)
        widget->deleteLater();
    else
        paneFocus().pendingDeletionWindows.append(widget);
}

void flushPendingDeletions()
{
    if (paneFocus().tabDragDepth > 0)
        return;
    // The list is emptied before the loop starts, so no widget is handed to deleteLater twice by a
    // later flush. Entries already destroyed read null and are skipped.
    const QList<QPointer<QWidget>> pending = std::exchange(paneFocus().pendingDeletionWindows, {});
    for (const QPointer<QWidget> &w : pending)
        if (w)
            w->deleteLater();
}
