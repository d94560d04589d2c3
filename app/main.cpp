// The calculator's entry point. A start either hands its launch to the
// running instance and ends (exit code 0), fails to reach it or to become
// it with a lock that keeps a second copy out (a warning that says why,
// exit code 1), or becomes the primary instance: the first
// window (shown once its saved sessions are restored), the launch
// controller that serves later starts, and the event loop. The settings are
// read only once the guard let the start through, so that a start that ends
// at once writes nothing. At the end the windows persist their state and
// the objects go in a fixed order; the exit code is 1 when files could not
// be written and the user did not choose to quit without them.
#include "launchcontroller.h"
#include "appearance/appearancepresets.h"
#include "display/sessionexport.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowregistry.h"
#include "projectwebsite.h"
#include "runtimefolder.h"
#include "settings.h"
#include "shell/launchtime.h"
#include "shell/sessionbus.h"
#include "singleinstance.h"
#include "startup.h"
#include <QApplication>
#include <QColorSpace>
#include <QScopeGuard>
#include <QSurfaceFormat>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    recordLaunchToMain();
    // Whether the session bus answers, asked before any other thread runs:
    // the bus answers at once when nothing else wants the processor, and
    // the application object is made only once it is known.
    greetSessionBusHere();
    // The heap the start fills is reserved before any other thread starts
    // and mapped in beside the start.
    const StartupHeapPopulation heap(StartHeapBytes);
    // Whether the bus has a menu registrar is asked beside the start and
    // waited for just before the first window.
    const StartupBusProbe busProbe;
    startFontConfigurationLoad();
    // Every start waits for that load as its last step; one that ends
    // before its font database exists hands the configuration back.
    const auto releaseFonts = qScopeGuard(releaseUnusedFontConfiguration);

    // This launch's request: the environment's activation token and startup id.
    const auto request = std::make_unique<LaunchRequest>(LaunchRequest::fromEnvironment());

    // Qt and GTK wait on the session bus without a limit: a bus that does
    // not answer in time is left out before anything reaches for it.
    leaveOutSilentSessionBus();

    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setColorSpace(QColorSpace::SRgb);
    QSurfaceFormat::setDefaultFormat(format);

    // The locals below go in reverse order: font thread, launch controller,
    // single-instance guard (server and lock), quit filter, application
    // (whose post routines delete the singletons), surface format, request.
    QApplication app(argc, argv);
    const auto shutdownFilter = std::make_unique<ShutdownEventFilter>(&app);
    app.installEventFilter(shutdownFilter.get());
    QApplication::setApplicationName(QStringLiteral("Quarkulator"));
    QApplication::setOrganizationDomain(QUrl(QString::fromUtf16(projectWebSite)).host());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quarkulator.Quarkulator"));

    // The guard passes every accepted later launch to the controller.
    const QString dataFolder = Settings::dataFolder();
    const auto singleInstance =
        std::make_unique<SingleInstance>(privateRuntimeFolder(), dataFolder, privateLockFolder());
    const auto launchController = std::make_unique<LaunchController>();
    QObject::connect(singleInstance.get(), &SingleInstance::launchRequested, launchController.get(),
                     &LaunchController::scheduleRequest);

    // Quitting marks the shutdown, stops serving later launches and persists;
    // the data folder stays locked until the guard goes at the very end.
    SingleInstance *guard = singleInstance.get();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [guard] {
        markShutdownInProgress();
        guard->stopListening();
        if (MainWindow *primary = primaryWindow())
            primary->layouts()->persistState();
    });
    installTerminationSignalRoute();

    // The handshake: hand the launch over, or become the primary instance.
    switch (singleInstance->start(singleInstanceServerName(), *request)) {
    case SingleInstance::Forwarded:
        return 0;
    case SingleInstance::Refused:
        return refuseStart(StartRefusal::DataFolderInUse, dataFolder);
    case SingleInstance::Failed:
        return refuseStart(StartRefusal::NoOwnLock, dataFolder, singleInstance->obstacles());
    default:
        break;
    }
    // Qt connects to the session bus while the first window is built.
    std::optional<StartupBusConnection> busConnection(std::in_place);
    const Settings &record = *Settings::instance();

    // The saved colour mode before the first window is built.
    applyInitialColorMode(record);

    // Its menu bar stays in the window unless the desktop has a registrar
    // for menus. The first window is built while the font database warms
    // up; its menus get their entries once it is up.
    keepMenuBarsWithoutRegistrarInWindow();
    std::optional<StartupFontPreparation> fonts(std::in_place);
    nextWindowFillsMenusWhenShown() = true;
    auto *window = new MainWindow(true);
    window->setAttribute(Qt::WA_DeleteOnClose);
    fonts->wait();
    window->showWhenReady();
    launchController->setMainWindow(window);

    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, [] {
        if (!shutdownRequestedFlag().load() && !isShutdownInProgress())
            QCoreApplication::quit();
    });

    eventLoopRunning().store(true);
    const int code = app.exec();
    eventLoopRunning().store(false);
    // An export still running writes its file whole before the program ends.
    SessionExport::finishAll();
    // Windows closed during the shutdown go while the application exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fonts.reset();
    busConnection.reset();
    // Files left unwritten make the exit a failure, unless the user chose so.
    return exitCodeAfterShutdown(code);
}
