// The calculator's entry point: the application object, the settings, the
// first window (shown once its saved sessions are restored) and the event
// loop; at the end the windows persist their state and the singletons go
// with the application.
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "settings.h"
#include "projectwebsite.h"
#include "startup.h"
#include <QApplication>
#include <QColorSpace>
#include <QPointer>
#include <QSurfaceFormat>
#include <QUrl>

int main(int argc, char *argv[])
{
    recordLaunchToMain();

    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setColorSpace(QColorSpace::SRgb);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication app(argc, argv);
    auto *shutdownFilter = new ShutdownEventFilter(&app);
    app.installEventFilter(shutdownFilter);
    QApplication::setApplicationName(QStringLiteral("Quarkulator"));
    QApplication::setOrganizationDomain(QUrl(QString::fromUtf16(projectWebSite)).host());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quarkulator.Quarkulator"));

    Settings::instance();

    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] {
        markShutdownInProgress();
        if (MainWindow *primary = primaryWindow())
            primary->persistState();
    });
    installTerminationSignalRoute();

    StartupFontPreparation fonts;
    auto *window = new MainWindow(true);
    window->setAttribute(Qt::WA_DeleteOnClose);
    fonts.wait();
    window->showWhenReady();

    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, [] {
        if (!shutdownRequestedFlag().load() && !isShutdownInProgress())
            QCoreApplication::quit();
    });

    eventLoopRunning().store(true);
    const int code = app.exec();
    eventLoopRunning().store(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
