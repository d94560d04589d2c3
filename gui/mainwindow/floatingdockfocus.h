// The keyboard stays with the editor when the window system hands it to a
// floating dock that nobody asked for.
//
// A dock shown floating is a window of its own. Where the window system
// gives every newly mapped window the keyboard (a Wayland compositor such as
// sway, or an X window manager), a dock that a start restores floating takes
// the keyboard from the editor the moment it maps, which may be a second or
// more after the window: the line typed then goes to the dock. So the first
// activation of a floating dock after it was shown, when nobody asked for
// the dock (no press of a mouse button in it, no focus given to one of its
// widgets: a View command that opens it focused, a focus cycle), is not the
// user's: the window asks for the activation back and gives its editor the
// focus, and the keys that reach the dock's window go to the window's
// current editor, until a mouse button is pressed in the window or the dock,
// the window system sends a key to the window itself (it moved the keyboard
// there), or the dock docks or hides. Qt's own idea of the active window
// does not end it: it may take the activation off the dock and give it back
// while the window system still sends the dock the keys (sway, which marks
// the window urgent instead of activating it). An activation the user asked
// for, and every later one, is left alone.
//
// Invariants: one record per dock of the window, made when the dock first
// reaches the filter and reset when it hides; only a floating dock passes
// keys. Nothing fails. GUI thread only.
#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class DockManager;
class QDockWidget;
class QEvent;
class QKeyEvent;
class QMainWindow;
class SessionPanes;

class FloatingDockFocus : public QObject
{
    Q_OBJECT

public:
    // The key is one of the window's window-wide shortcuts (which work in
    // its docks too).
    using WindowShortcutTest = std::function<bool(const QKeyEvent *)>;

    // window: the window whose docks are watched (and the parent); docks and
    // panes: its docks and the panes whose current editor takes the keys.
    FloatingDockFocus(QMainWindow *window, const DockManager *docks, const SessionPanes *panes,
                      WindowShortcutTest isWindowShortcut);

    // The branch of the window's application event filter: true when it
    // passed a key event of a dock's window on to the editor.
    bool filter(QObject *watched, QEvent *e);
    // The dock's window passes its keys to the editor now.
    bool isPassingKeys(const QDockWidget *dock) const;

private:
    struct Record {
        // A mouse button was pressed in the dock since it was last shown.
        bool asked = false;
        // The dock was activated since it was last shown.
        bool activated = false;
        // The dock's keys go to the editor.
        bool passing = false;
    };
    // The first activation of a shown floating dock: taken back when nobody asked for it.
    void followActivation(QDockWidget *dock, Record &record);
    // The key event reached the dock's window: sent to the current editor.
    bool passToEditor(QEvent *e);
    // A key about to reach the dock's window: a window shortcut takes it as
    // everywhere in the window, a shortcut of the dock's own widgets does
    // not, so that the key itself reaches the dock and goes on to the editor.
    bool holdShortcut(QEvent *e) const;

    QMainWindow *window;
    const DockManager *docks;
    const SessionPanes *panes;
    WindowShortcutTest isWindowShortcut;
    QHash<const QDockWidget *, Record> records;
};
