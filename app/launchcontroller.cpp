// The launch controller's queue and the activation of a window for a launch.
#include "launchcontroller.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessiontabcommands.h"
#include "text/platformname.h"
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

// Serves later launches from a queue, one request per timer turn. Scheduling or handing over a
// window starts the single-shot timer; its turn either waits, serves a modal dialog, or picks a
// window and acts on the setting. An event filter on the application tracks the window the user
// last activated, which is the first choice as target. Activation runs inside a scope that lends
// the launch's token to the environment and then restores it.
enum SubsequentLaunchAction { ActivateWindow = 0, OpenNewWindow = 1, OpenNewTab = 2 };

SubsequentLaunchAction subsequentLaunchAction()
{
    const int value = Settings::instance()->subsequentLaunchAction;
    return value == OpenNewWindow ? OpenNewWindow : value == OpenNewTab ? OpenNewTab : ActivateWindow;
}

const char *const ActivationTokenVariable = "XDG_ACTIVATION_TOKEN";

} // namespace

LaunchController::LaunchController(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &LaunchController::dispatchNextRequest);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

LaunchController::~LaunchController()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void LaunchController::startTimer(int ms) { timer.start(ms); }

void LaunchController::scheduleRequest(const LaunchRequest &request)
{
    if (isShutdownInProgress())
        return;
    queue.append(request);
    // Forgetting the raised dialog lets the next turn bring it forward again for this new launch.
    activatedModal.clear();
    if (!timer.isActive())
        startTimer(LaunchTiming::NextRequestMs);
}

void LaunchController::setMainWindow(MainWindow *window)
{
    ready = window != nullptr;
    // A window already recorded by the event filter keeps its place; the one handed over only
    // fills a gap.
    if (!lastActive)
        lastActive = window;
    // Restarting the timer also cuts short a 10 ms wait that is already running.
    if (!queue.isEmpty())
        startTimer(LaunchTiming::NextRequestMs);
}

bool LaunchController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        // The walk up the parents credits a dialog's activation to the main window that owns it.
        for (QWidget *w = static_cast<QWidget *>(watched); w; w = w->parentWidget())
            if (auto *window = qobject_cast<MainWindow *>(w)) {
                lastActive = window;
                break;
            }
    }
    return false;
}

void LaunchController::dispatchNextRequest()
{
    if (isShutdownInProgress()) {
        queue.clear();
        return;
    }
    if (queue.isEmpty())
        return;
    // A window must be there and done with its restore.
    if (!ready || isAnyWindowRestoring()) {
        startTimer(LaunchTiming::WindowNotReadyMs);
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        serveUnderModalDialog(modal);
        return;
    }
    activatedModal.clear();

    MainWindow *target = lastActive && lastActive->isVisible() ? lastActive.data() : preferredLaunchWindow();
    if (!target) {
        queue.clear();
        return;
    }
    // Taken off before it is served: a request whose new window cannot be made is dropped without
    // a signal, not retried, and the queue goes on.
    const LaunchRequest request = queue.takeFirst();
    bool served = true;
    switch (subsequentLaunchAction()) {
    case OpenNewWindow:
        target = target->createNewWindow(false);
        served = target != nullptr;
        break;
    case OpenNewTab:
        target->tabCommands()->openNewSessionTab();
        break;
    case ActivateWindow:
        break;
    }
    if (served) {
        activateWindowForLaunch(target, request.token);
        // Set here without waiting for the activation event, so the next queued request already
        // starts from this window.
        lastActive = target;
        emit requestHandled(target);
    }
    if (!queue.isEmpty())
        startTimer(LaunchTiming::NextRequestMs);
}

void LaunchController::serveUnderModalDialog(QWidget *modal)
{
    Q_ASSERT(modal && !queue.isEmpty());
    // The dialog comes forward once per request, with the request's token;
    // the token is spent then, and a window or tab made later gets none.
    if (activatedModal.data() != modal) {
        activateWindowForLaunch(modal, queue.first().token);
        // With setting 2, the first turn spends the token on the dialog; the 50 ms turns after it
        // skip this block, and the tab opened once the dialog closes is activated with an empty
        // token.
        queue.first() = LaunchRequest();
        activatedModal = modal;
    }
    if (subsequentLaunchAction() == ActivateWindow) {
        queue.removeFirst();
        emit requestHandled(preferredLaunchWindow());
        if (!queue.isEmpty())
            startTimer(LaunchTiming::NextRequestMs);
        return;
    }
    // A new window or tab waits until the dialog is closed.
    startTimer(LaunchTiming::ModalDialogMs);
}

void activateWindowForLaunch(QWidget *window, const QByteArray &token)
{
    if (!window)
        return;
    const bool wayland = isWaylandApplicationPlatform();
    const ScopedActivationToken activation(wayland, token);
    // Only the minimised bit is cleared, so a maximised or full-screen window comes back as such.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// The old state is captured before the body changes it. qgetenv returns an empty array for both an
// unset and an empty variable, so wasSet tells them apart.
ScopedActivationToken::ScopedActivationToken(bool apply, const QByteArray &token)
    : applied(apply), wasSet(qEnvironmentVariableIsSet(ActivationTokenVariable)),
      previous(qgetenv(ActivationTokenVariable))
{
    if (applied && !token.isEmpty())
        qputenv(ActivationTokenVariable, token);
}

ScopedActivationToken::~ScopedActivationToken()
{
    if (!applied)
        return;
    if (wasSet)
        qputenv(ActivationTokenVariable, previous);
    else
        qunsetenv(ActivationTokenVariable);
}
