// The moves of session tabs of one main window: a tab dropped on a tab bar of
// this window, a tab dropped on the content of one of its panes (into the
// pane, or split off beside it), and a tab dragged out of every window, which
// opens a new window holding the session.
//
// Within the window only the pane lists and the pane tree change. From
// another window this window takes a copy of the session and the source
// window lets its own object go, so that a session lives in one window only;
// a move never replaces a session of the same name that another window
// holds.
//
// Invariants: a SessionMoves is a child of its window and lives as long as
// it; its siblings are handed over when the window makes it. Errors: refused
// moves answer false or null and change nothing; nothing throws. GUI thread
// only.
#pragma once

#include <QObject>
#include <QString>

class DockManager;
class GlobalDefinitions;
class MainWindow;
class QPoint;
class ResultDisplay;
class Session;
class SessionPanes;
class SessionTabBar;
class WindowLayouts;
class WindowLifecycle;

class SessionMoves : public QObject
{
    Q_OBJECT

public:
    // The window and its collaborators the moves work with; none may be null.
    SessionMoves(MainWindow *window, SessionPanes *panes, GlobalDefinitions *definitions,
                 WindowLayouts *layouts, DockManager *docks, const WindowLifecycle *lifecycle);

    // A session tab dropped on targetBar at index (the handler of a drop on
    // a tab bar of this window). Within the window the tab moves (or is
    // reordered on its own bar); from another window this window takes a
    // copy of the session and the source window lets its own object go.
    // Refused while the restored size is corrected, and when another
    // window than the source holds a session of that name (ignoring case).
    // True when the tab moved.
    bool moveSessionTab(SessionTabBar *sourceBar, SessionTabBar *targetBar, const QString &name,
                        int index);
    // A session tab dropped on the content of target's pane at position
    // (pane coordinates): the centre moves it into the pane, an edge splits
    // a new pane off on that side.
    void moveSessionTabToNewSplit(SessionTabBar *sourceBar, ResultDisplay *target,
                                  const QString &name, const QPoint &position);
    // A new pane beside target's pane (before or after it along orientation)
    // shows the session `name`, which leaves the pane of sourceBar.
    void splitPaneForDrop(SessionTabBar *sourceBar, ResultDisplay *target, const QString &name,
                          Qt::Orientation orientation, bool after);
    // A tab of bar dragged out of every window: a new window at globalPos
    // takes the session. Answers the new window (null when none was made).
    MainWindow *tearOffSessionTab(SessionTabBar *bar, const QString &name, const QPoint &globalPos);
    // The session `name`, moved to another window, leaves the pane (and this
    // window once no pane lists it); the layout records the change.
    void letMovedSessionGo(ResultDisplay *paneDisplay, const QString &name);

private:
    // The session `name` (a session of sourcePanes, listed in its pane
    // sourcePane) copied into this window under the same name; null, with
    // nothing changed, when it is not there or a window other than the
    // source holds that name.
    Session *adoptSessionCopy(SessionPanes *sourcePanes, ResultDisplay *sourcePane,
                              const QString &name);

    MainWindow *window;
    SessionPanes *panes;
    GlobalDefinitions *definitions;
    WindowLayouts *layouts;
    DockManager *docks;
    const WindowLifecycle *lifecycle;
};
