// Window registry, primary window and the shutdown mark.
#include "windowregistry.h"

#include "mainwindow.h"
#include "windowlayouts.h"
#include "sessionpanes.h"
#include "text/platformname.h"
#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <utility>

namespace {
// Names a dynamic property on the application object, so this mark exists only as long as that
// object does, while lastWindowClosing needs no application at all.
const char *const ShutdownProperty = "quarkulatorShutdownInProgress";
bool lastWindowClosing = false;
} // namespace

QList<QPointer<MainWindow>> &WindowRegistry::windowRegistry()
{
    static QList<QPointer<MainWindow>> registry;
    return registry;
}

QPointer<MainWindow> &WindowRegistry::primaryWindowRef()
{
    static QPointer<MainWindow> primary;
    return primary;
}

QList<MainWindow *> WindowRegistry::liveWindows()
{
    QList<MainWindow *> out;
    // The result is a copy without gone windows or duplicates, so a caller may loop over it while
    // windows register or leave; the pointers in it are raw and are not cleared when a window
    // dies.
    for (const QPointer<MainWindow> &w : windowRegistry())
        if (w && !out.contains(w.data()))
            out.append(w.data());
    return out;
}

void WindowRegistry::registerWindow(MainWindow *window)
{
    Q_ASSERT(window);
    // The reference reads null once its window is destroyed, so this also gives the role to a
    // window registered after the primary one has gone.
    if (!primaryWindowRef())
        primaryWindowRef() = window;
    windowRegistry().append(window);
}

void WindowRegistry::unregisterWindow(MainWindow *window)
{
    auto &registry = windowRegistry();
    // Runs backwards because removeAt shifts the later entries down: with [A, gone, B] and A
    // leaving, index 2 stays, 1 and 0 are removed, and [B] is left.
    for (qsizetype i = registry.size() - 1; i >= 0; --i)
        if (registry.at(i).data() == window || registry.at(i).isNull())
            registry.removeAt(i);
    // Leaves the role vacant; leaveRegistry is the one that picks a successor.
    if (primaryWindowRef().data() == window)
        primaryWindowRef().clear();
}

MainWindow *primaryWindow() { return WindowRegistry::primaryWindowRef().data(); }

bool hasOtherOpenWindow(const MainWindow *window)
{
    for (MainWindow *w : WindowRegistry::liveWindows())
        if (w != window)
            return true;
    return false;
}

bool isAnyWindowRestoring()
{
    for (MainWindow *w : WindowRegistry::liveWindows())
        if (w->lifecycle()->isRestoring())
            return true;
    return false;
}

bool isWaylandPlatform() { return isWaylandApplicationPlatform(); }

std::atomic_bool &shutdownRequestedFlag()
{
    static std::atomic_bool flag{false};
    return flag;
}

void markShutdownInProgress()
{
    // The flag is stored even when there is no application object to carry the property.
    shutdownRequestedFlag().store(true);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty(ShutdownProperty, true);
}

void markLastWindowClosing() { lastWindowClosing = true; }

bool isShutdownInProgress()
{
    if (lastWindowClosing)
        return true;
    QCoreApplication *app = QCoreApplication::instance();
    return app && app->property(ShutdownProperty).toBool();
}

static MainWindow *owningMainWindow(QWidget *candidate)
{
    if (!candidate)
        return nullptr;
    // A floating dock is a window of its own, so this cast fails for widgets inside one and the
    // walk below has to find the owner.
    if (auto *w = qobject_cast<MainWindow *>(candidate->window()))
        return w;
    for (QWidget *w = candidate; w; w = w->parentWidget()) {
        // Only a dock leads on to its owner: a dialog parented directly to a main window gives
        // null here, and commandTargetWindow tries its next candidate.
        if (qobject_cast<QDockWidget *>(w))
            for (QObject *o = w->parent(); o; o = o->parent())
                if (auto *m = qobject_cast<MainWindow *>(o))
                    return m;
    }
    return nullptr;
}

MainWindow *commandTargetWindow(MainWindow *fallback)
{
    const QList<QWidget *> candidates = {QApplication::activeWindow(), QApplication::focusWidget(),
                                         paneFocus().lastFocusedWidget.data()};
    for (QWidget *c : candidates)
        if (MainWindow *w = owningMainWindow(c))
            return w;
    return fallback;
}

void requestShutdown()
{
    // Marked before the state is persisted, so that code run by persistState already sees the
    // shutdown.
    markShutdownInProgress();
    if (MainWindow *primary = primaryWindow())
        primary->layouts()->persistState();
    if (QCoreApplication::instance())
        QCoreApplication::quit();
}

// ---- launches, further windows and the primary role ------------------------------------------

MainWindow *preferredLaunchWindow()
{
    const QList<MainWindow *> live = WindowRegistry::liveWindows();
    MainWindow *target = commandTargetWindow(primaryWindow());
    // The target may be null or, when found through the widget tree, not registered, hence both
    // checks before its state is asked for.
    if (target && live.contains(target) && !target->lifecycle()->hasPersistedState())
        return target;
    for (MainWindow *w : live)
        if (!w->lifecycle()->hasPersistedState())
            return w;
    return nullptr;
}

SessionTable openSessionNames(const MainWindow *excluded)
{
    SessionTable table;
    for (MainWindow *w : WindowRegistry::liveWindows()) {
        if (w == excluded)
            continue;
        const SessionTable &own = w->panes()->sessionTable();
        // Windows come in creation order and a name already in the table is kept, so the oldest
        // window's session wins.
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            if (!table.contains(it.key()))
                table.insert(it.key(), it.value());
    }
    return table;
}

void WindowRegistry::makePrimary(MainWindow *window)
{
    Q_ASSERT(window);
    primaryWindowRef() = window;
}

void WindowRegistry::leaveRegistry(MainWindow *window)
{
    Q_ASSERT(window);
    // Must be read before unregisterWindow, which clears the primary reference and would make this
    // false every time.
    const bool wasPrimary = primaryWindowRef().data() == window;
    unregisterWindow(window);
    if (!wasPrimary)
        return;
    const QList<MainWindow *> live = liveWindows();
    // With A, B and C open and A primary, closing A makes B primary; when no window is left the
    // reference stays null.
    if (!live.isEmpty())
        primaryWindowRef() = live.first();
}

// ---- further windows of a restored layout ----------------------------------------------------

bool &creatingLayoutWindows()
{
    static bool creating = false;
    return creating;
}

bool &layoutWindowsCreated()
{
    static bool created = false;
    return created;
}

bool &mainWindowShown()
{
    static bool shown = false;
    return shown;
}

bool &nextWindowFillsMenusWhenShown()
{
    static bool later = false;
    return later;
}
