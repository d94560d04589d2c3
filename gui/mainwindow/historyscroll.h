// The scroll of the history views of one main window: the active display
// put at a scroll value (now and once more on the next turn of the event
// loop, when the view's range may have changed), the position a pane's
// history view had when its editor began recalling earlier expressions (put
// back when the recall returns to the draft), and the scroll memory of each
// session: taken from the display that shows it, and put back when the
// session becomes current again. The memory itself is held by the window's
// WindowPersistence, which saves and restores it with the layout.
//
// Invariants: a HistoryScroll is a child of its window and lives as long as
// it; a recall position is kept only for a display that is a registered
// pane (forgetPane drops it). A scroll value of INT_MAX stands for a view
// scrolled to its end. Errors: a null display is ignored; nothing throws.
// GUI thread only.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class ResultDisplay;
class SessionPanes;
class WindowPersistence;

class HistoryScroll : public QObject
{
    Q_OBJECT

public:
    // Works on the active display of panes and the scroll memory of
    // persistence; neither may be null.
    HistoryScroll(QObject *window, SessionPanes *panes, WindowPersistence *persistence);

    // Puts the active display's scroll bar at value (clamped), now and once
    // more on the next turn of the event loop, when the range may have
    // changed.
    void restoreDisplayScroll(int value);
    // The history view's position when its editor began recalling earlier
    // expressions, put back when the recall returns to the draft.
    void rememberRecallScroll(ResultDisplay *paneDisplay);
    void restoreRecallScroll(ResultDisplay *paneDisplay);
    // The pane leaves the window: its recall position is dropped.
    void forgetPane(ResultDisplay *paneDisplay);

    // The scroll memory of a session taken from its display.
    void rememberScroll(const QString &name, ResultDisplay *paneDisplay);
    // The active display returns to where the session `name` was left: the
    // remembered position, then the value, now and once more on the next
    // turn of the event loop on the display active then.
    void returnToRememberedScroll(const QString &name);

private:
    // restoreDisplayScroll for the display of any pane.
    void restorePaneScroll(ResultDisplay *paneDisplay, int value);

    SessionPanes *panes;
    WindowPersistence *persistence;
    // display → its scroll value when its editor's recall began (INT_MAX: the bottom)
    QHash<ResultDisplay *, int> recallScrollValues;
};
