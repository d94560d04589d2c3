// Serves the launch requests that later starts forward to this process.
//
// Requests are queued on the GUI thread and served one at a time once a
// main window has been handed over: by the setting "SubsequentLaunchAction"
// the last active window is activated (0, and anything outside 0 to 2), a new
// window is opened beside it (1) or a new session tab in it (2), and the
// chosen window is brought forward with the launch's activation token. The
// queue waits (10 ms turns) while no window is ready or one is restoring, and
// (50 ms turns) while a modal dialog blocks a new window or tab; it is dropped
// once the program shuts down or no window is left. Only the single-shot
// timer schedules work. GUI thread only; nothing throws.
#pragma once

#include "mainwindow/mainwindow.h"
#include "singleinstance.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace LaunchTiming {
constexpr int NextRequestMs = 0;
constexpr int WindowNotReadyMs = 10;
constexpr int ModalDialogMs = 50;
} // namespace LaunchTiming

class LaunchController : public QObject
{
    Q_OBJECT

public:
    explicit LaunchController(QObject *parent = nullptr);
    ~LaunchController() override;

    // The first window is ready to serve requests (null: not ready).
    void setMainWindow(MainWindow *window);
    bool eventFilter(QObject *watched, QEvent *event) override;

    qsizetype pendingRequests() const { return queue.size(); }
    MainWindow *lastActiveWindow() const { return lastActive.data(); }

public slots:
    void scheduleRequest(const LaunchRequest &request);
    void dispatchNextRequest();

signals:
    // Once per served request, with the window that served it (possibly null).
    void requestHandled(MainWindow *window);

private:
    // Runs the head request while a modal dialog is open.
    void serveUnderModalDialog(QWidget *modal);
    void startTimer(int ms);

    bool ready = false;
    QPointer<MainWindow> lastActive;
    QPointer<QWidget> activatedModal;
    QList<LaunchRequest> queue;
    QTimer timer;
};

// Brings window forward for a launch: restores it from minimised, shows,
// raises and activates it; on Wayland the token is the activation token for
// the duration of the call. Nothing for a null window.
void activateWindowForLaunch(QWidget *window, const QByteArray &token);

// Sets "XDG_ACTIVATION_TOKEN" to token for its lifetime when apply is true
// and the token is not empty, and puts the variable back as it was (set to
// its old value, or unset) when it ends. The window system reads the
// variable while a window is activated; other threads may read it too, so
// the change never outlives the activation.
class ScopedActivationToken
{
public:
    ScopedActivationToken(bool apply, const QByteArray &token);
    ~ScopedActivationToken();
    ScopedActivationToken(const ScopedActivationToken &) = delete;
    ScopedActivationToken &operator=(const ScopedActivationToken &) = delete;

private:
    bool applied;
    bool wasSet;
    QByteArray previous;
};
