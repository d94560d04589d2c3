// The process-wide list of main windows and the shutdown mark.
//
// Every MainWindow registers itself on construction and leaves on
// destruction; readers skip entries whose window is gone. The primary window
// is the one whose state is persisted at shutdown. The shutdown flag only
// ever goes from false to true.
// GUI thread only, except `shutdownRequestedFlag`, which is atomic.
#pragma once

#include <QList>
#include <QPointer>
#include <atomic>

class MainWindow;
class QWidget;

namespace WindowRegistry {
// Every window ever constructed, in creation order (gone ones read null).
QList<QPointer<MainWindow>> &windowRegistry();
// The primary window reference.
QPointer<MainWindow> &primaryWindowRef();
// The live windows, in creation order.
QList<MainWindow *> liveWindows();
void registerWindow(MainWindow *window);
void unregisterWindow(MainWindow *window);
} // namespace WindowRegistry

// The primary window, or null.
MainWindow *primaryWindow();
// A live registered window other than `window` exists.
bool hasOtherOpenWindow(const MainWindow *window);
// A live registered window is still waiting for its session restore.
bool isAnyWindowRestoring();
// The platform plug-in is one of the Wayland ones ("wayland", "wayland-egl" …).
bool isWaylandPlatform();
// Set by every shutdown path, never cleared.
std::atomic_bool &shutdownRequestedFlag();
// Marks the application as shutting down (flag and application property).
void markShutdownInProgress();
// The main window's own mark: the last window is closing.
void markLastWindowClosing();
// The shutdown mark of the main window or the application property is set.
bool isShutdownInProgress();
// The common shutdown step: mark, persist the primary window, quit.
void requestShutdown();
// The main window a menu command or launch addresses: that of the active
// window, of the focus widget or of the last widget focused in a main window
// (a floating dock counts for its owner); `fallback` when none resolves.
MainWindow *commandTargetWindow(MainWindow *fallback);

// ---- launches, further windows and the primary role ----------------------
// (the window a forwarded launch uses, the session names across windows, and
// the hand-over of the primary role when a window closes)
#include "sessionfiles.h"

// The window a forwarded launch should use: the command target (the primary
// window failing that) when it is registered and has not persisted its
// state, else the first live window that has not; null when there is none.
MainWindow *preferredLaunchWindow();
// The sessions of every open window but excluded (null: all), as one table;
// of two sessions with one name, one stands for both.
SessionTable openSessionNames(const MainWindow *excluded);

namespace WindowRegistry {
// Makes window the primary window.
void makePrimary(MainWindow *window);
// Takes window out of the registry; when it was the primary window the
// first live registered window takes the role over.
void leaveRegistry(MainWindow *window);
} // namespace WindowRegistry

// ---- further windows of a restored layout ---------------------------------------------------
// (GUI thread only) True while a layout restore constructs the further
// windows of its document; a window built meanwhile reads it.
bool &creatingLayoutWindows();
// Set the first time the further windows of a saved layout are created and
// never cleared: they are created at most once per process.
bool &layoutWindowsCreated();
// Set when the first main window of the process is shown. Until then the
// edit actions leave the clipboard unread: reading it asks the clipboard's
// owner over the window system, which the first frame does not wait for.
bool &mainWindowShown();
// Set by the start for its first window: the next main window made leaves
// its menus' entries for the first turn of the event loop after it is shown
// (no one can open a menu before then), so that they do not hold back the
// first frame. Cleared by that window's construction.
bool &nextWindowFillsMenusWhenShown();

// ---- panes and focus: the process-wide record (tabs/panefocus.h) --------------------------------
#include "tabs/panefocus.h"
