// Start-up pieces of the process shell.
#include "startup.h"

#include "appearance/colorscheme.h"
#include "mainwindow/windowregistry.h"
#include "qtfeatures.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    // Only async-signal-safe work here: one byte into the pipe.
    const char byte = 1;
    if (signalPipe[1] >= 0) {
        const ssize_t written = ::write(signalPipe[1], &byte, 1);
        (void)written;
    }
}
} // namespace

std::atomic_bool &eventLoopRunning()
{
    static std::atomic_bool running{false};
    return running;
}

StartupFontPreparation::StartupFontPreparation()
{
    (void)QFontDatabase::standardSizes();
    // Fallback families for Indic scripts exist only from Qt 6.8 on.
#if QT_VERSION >= QUARK_QT_FALLBACK_FONT_FAMILIES()
    const QStringList nirmala{QStringLiteral("Nirmala UI")};
    for (QChar::Script script : {QChar::Script_Bengali, QChar::Script_Devanagari, QChar::Script_Gujarati,
                                 QChar::Script_Gurmukhi, QChar::Script_Kannada, QChar::Script_Malayalam,
                                 QChar::Script_Oriya, QChar::Script_Sinhala, QChar::Script_Tamil,
                                 QChar::Script_Telugu})
        QFontDatabase::setApplicationFallbackFontFamilies(script, nirmala);
#endif
    worker = QThread::create([] { (void)QFontDatabase::families(); });
    worker->start(QThread::InheritPriority);
}

StartupFontPreparation::~StartupFontPreparation() { wait(); }

void StartupFontPreparation::wait()
{
    if (!worker)
        return;
    worker->wait();
    delete worker;
    worker = nullptr;
}

StartupSchemePreparation::StartupSchemePreparation()
    : worker([] { ColorScheme::readBuiltInSchemes(); })
{
}

StartupSchemePreparation::~StartupSchemePreparation()
{
    if (worker.joinable())
        worker.join();
}

bool ShutdownEventFilter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Quit)
        markShutdownInProgress();
    return false;
}

int refuseStart(const QString &text)
{
    Q_ASSERT(QCoreApplication::instance());
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    // On a platform without a screen no one could close the box.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return 1;
    QTimer::singleShot(0, QCoreApplication::instance(), [text] {
        QMessageBox::warning(nullptr, QCoreApplication::translate("QObject", "Cannot Start Quarkulator"), text,
                             QMessageBox::Ok);
        QCoreApplication::exit(1);
    });
    return QCoreApplication::exec();
}

void installTerminationSignalRoute()
{
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buffer[16];
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        requestShutdown();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}
