// The process-wide record of panes and focus, shared by every window, and
// the deletion of pane widgets retired while a tab drag runs.
//
// One record for the whole process, shared by every window without locking
// (GUI thread only). Pointers are weak and read null once their widget is
// gone; a generation counter only grows. The active-pane trackers name the
// pane the user last activated in any window; `activatingPane` keeps a pane
// activation that its own focus changes trigger from running again; the
// switching pointers name the pane whose tab selection is being applied;
// widgets retired while a tab drag runs wait in `pendingDeletionWindows`
// until `tabDragDepth` is back at 0.
#pragma once

#include <QList>
#include <QPointer>

class QWidget;
class Editor;
class ResultDisplay;

struct PaneFocusRecord {
    QPointer<ResultDisplay> activePaneTracker;
    QPointer<Editor> activeDisplayTracker;
    bool activatingPane = false;
    QPointer<ResultDisplay> switchingPaneDisplay;
    QPointer<Editor> switchingPaneEditor;
    int tabDragDepth = 0;
    QList<QPointer<QWidget>> pendingDeletionWindows;
    // Focus navigation: where the focus was and is to return.
    QPointer<QWidget> lastFocusedWidget;
    QPointer<QWidget> deactivatedFocusWidget;
    QPointer<QWidget> deactivatedEditor;
    QPointer<QWidget> focusReturnTarget;
    QPointer<QWidget> focusReturnWidget;
    int focusRestoreGeneration = 0;
    QPointer<QWidget> focusCycleTarget;
    int focusCycleGeneration = 0;
    QPointer<QWidget> focusedDockInput;
    int dockInputGeneration = 0;
    int paneMarkerReleaseDepth = 0;
};

// The process-wide record.
PaneFocusRecord &paneFocus();
// The writers of the two dock pointers: each change, clearing included
// (null), increments the pointer's generation; the new generation is
// returned so that a deferred step can tell whether a later action changed
// the pointer since.
int setFocusCycleTarget(QWidget *target);
int setFocusedDockInput(QWidget *input);
// Drops the pending return of the focus after a window activation: both
// return pointers clear and a deferred restore already scheduled sees a new
// generation.
void clearFocusReturn();
// The pointer still holds the widget with that generation.
bool holdsFocusCycleTarget(const QWidget *target, int generation);
bool holdsFocusedDockInput(const QWidget *input, int generation);
// Clears the pointer when it still holds the widget with that generation.
void releaseFocusCycleTarget(const QWidget *target, int generation);
void releaseFocusedDockInput(const QWidget *input, int generation);
// Hides and unparents the widget, then deletes it later: at once when no tab
// drag runs, else once the last drag has returned. Nothing for null.
void deleteLaterSafely(QWidget *widget);
// Deletes the widgets that waited for the end of the drags (those still
// alive); nothing while a drag runs.
void flushPendingDeletions();
