// Start-up pieces of the process shell.
#include "startup.h"

#include "atomicfile.h"
#include "mainwindow/windowregistry.h"
#include "qtfeatures.h"
#include "shell/sessionbus.h"
#include <QDBusConnection>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef QUARK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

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

// The allocator is glibc's own unless a sanitizer replaced it.
#if defined(__SANITIZE_ADDRESS__)
#define QUARK_OWN_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define QUARK_OWN_HEAP 0
#endif
#endif
#if !defined(QUARK_OWN_HEAP) && defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
#define QUARK_OWN_HEAP 1
#endif

HeapSpan reserveStartHeap(std::size_t totalBytes)
{
#if QUARK_OWN_HEAP
    static bool reserved = false;
    if (reserved)
        return {};
    reserved = true;
    // A kernel that cannot populate pages gains nothing from the span.
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    static char probe[1] = {0};
    if (::madvise(reinterpret_cast<void *>(std::uintptr_t(probe) & ~(page - 1)), page, MADV_POPULATE_WRITE) != 0)
        return {};
    // Pieces below glibc's lowest mmap threshold (128 KiB) come from the
    // main arena's top, one after the other.
    constexpr std::size_t Piece = 96 * 1024;
    constexpr std::size_t MaxPieces = 128;
    const std::size_t arena = mallinfo2().arena;
    if (arena >= totalBytes)
        return {};
    const std::size_t count = std::min(MaxPieces, (totalBytes - arena + Piece - 1) / Piece);
    std::array<void *, MaxPieces> pieces{};
    std::uintptr_t low = UINTPTR_MAX, high = 0;
    for (std::size_t i = 0; i < count; ++i) {
        pieces[i] = std::malloc(Piece);
        if (!pieces[i])
            break;
        low = std::min(low, std::uintptr_t(pieces[i]));
        high = std::max(high, std::uintptr_t(pieces[i]) + Piece);
    }
    // The block above the pieces, held for good: freed, the pieces join
    // one another but not the arena's top, which the allocator trims. Of
    // a piece's size, it comes from the top as well; only its first page
    // is touched. Should it land below them, there is no span.
    static void *const keeper = std::malloc(Piece);
    HeapSpan span;
    const std::uintptr_t first = (low + page - 1) & ~(page - 1), last = high & ~(page - 1);
    if (std::uintptr_t(keeper) >= high && last > first)
        span = {reinterpret_cast<void *>(first), last - first};
    for (std::size_t i = 0; i < count; ++i)
        std::free(pieces[i]);
    return span;
#else
    (void)totalBytes;
    return {};
#endif
}

std::size_t populateHeapSpan(HeapSpan span)
{
#if defined(MADV_POPULATE_WRITE)
    // A run of pages per call: the call holds the process's memory map for
    // reading, and a thread that maps or unmaps memory meanwhile waits for
    // no more than one run.
    constexpr std::size_t Run = 64 * 1024;
    auto *const begin = static_cast<char *>(span.first);
    std::size_t done = 0;
    while (done < span.bytes) {
        const std::size_t bytes = std::min(Run, span.bytes - done);
        if (::madvise(begin + done, bytes, MADV_POPULATE_WRITE) != 0)
            break;
        done += bytes;
    }
    return done;
#else
    (void)span;
    return 0;
#endif
}

std::size_t populateStartHeap(std::size_t totalBytes)
{
    return populateHeapSpan(reserveStartHeap(totalBytes));
}

StartupHeapPopulation::StartupHeapPopulation(std::size_t totalBytes)
{
    const HeapSpan span = reserveStartHeap(totalBytes);
    if (span.bytes == 0)
        return;
    try {
        worker = std::thread([span] { (void)populateHeapSpan(span); });
    } catch (const std::system_error &) {
        // No thread to spare: the start faults its pages in as it goes.
    }
}

StartupHeapPopulation::~StartupHeapPopulation()
{
    if (worker.joinable())
        worker.join();
}

namespace {
// The font configuration load's state: none began, running, or done. An
// atomic of static storage without a destructor, so that an exit while the
// detached thread still runs tears nothing down beneath it.
enum FontConfigurationLoad : int { NotStarted, Loading, Loaded };
constinit std::atomic_int fontConfigurationLoad{NotStarted};
// Set once Qt's font database may hold the configuration.
constinit std::atomic_bool fontDatabaseInUse{false};
} // namespace

void startFontConfigurationLoad()
{
#ifdef QUARK_HAVE_FONTCONFIG
    Q_ASSERT(fontConfigurationLoad.load() == NotStarted);
    fontConfigurationLoad.store(Loading);
    // FcInit parses the configuration files and maps the font caches into
    // the process-wide current configuration; Qt's own FcInit then finds it
    // made. fontconfig keeps it in its own global, registers nothing to run
    // at exit and stays correct when two threads load at once.
    try {
        std::thread([] {
            (void)FcInit();
            fontConfigurationLoad.store(Loaded);
            fontConfigurationLoad.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        // No thread to spare: Qt's font database loads the configuration
        // itself when it is first asked.
        fontConfigurationLoad.store(NotStarted);
    }
#endif
}

void releaseUnusedFontConfiguration()
{
#ifdef QUARK_HAVE_FONTCONFIG
    if (fontConfigurationLoad.load() == NotStarted)
        return;
    // The process never ends beneath a running load.
    waitForFontConfiguration();
    if (!fontDatabaseInUse.load())
        FcFini();
#endif
}

void waitForFontConfiguration()
{
    while (fontConfigurationLoad.load() == Loading)
        fontConfigurationLoad.wait(Loading);
}

StartupFontPreparation::StartupFontPreparation()
{
    fontDatabaseInUse.store(true);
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
    // The configuration is loaded first, so that the database does not load
    // a second one beside it.
    worker = QThread::create([] {
        waitForFontConfiguration();
        (void)QFontDatabase::families();
    });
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

StartupBusProbe::StartupBusProbe()
{
    try {
        worker = std::thread([] { askSessionBusForRegistrarHere(); });
    } catch (const std::system_error &) {
        // No thread to spare: the first caller asks the bus itself.
    }
}

StartupBusProbe::~StartupBusProbe()
{
    if (worker.joinable())
        worker.join();
}

StartupBusConnection::StartupBusConnection()
{
    Q_ASSERT(QCoreApplication::instance());
    // A bus that does not answer was left out before the application was made.
    if (!sessionBusAnswers())
        return;
    try {
        worker = std::thread([] { (void)QDBusConnection::sessionBus(); });
    } catch (const std::system_error &) {
        // No thread to spare: Qt connects when it first needs the bus.
    }
}

StartupBusConnection::~StartupBusConnection()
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

namespace {
// What the warning of a refused start says.
struct RefusalTexts {
    QString title;
    QString text;
    QString informativeText;
};

// The line of the refusal that names an obstacle: the entry in the way and why.
QString obstacleLine(const LockObstacle &obstacle)
{
    QString why;
    switch (obstacle.kind) {
    case LockObstacle::Kind::HeldByOther:
        return QCoreApplication::translate("QObject", "Another user holds the lock of the data folder.");
    case LockObstacle::Kind::NotOwnFile:
        why = QCoreApplication::translate("QObject", "it is not a file of yours alone");
        break;
    case LockObstacle::Kind::NotOwnFolder:
        why = QCoreApplication::translate("QObject", "it is not a folder of yours alone");
        break;
    case LockObstacle::Kind::SystemError:
        why = systemErrorReason(obstacle.error);
        break;
    case LockObstacle::Kind::None:
        Q_ASSERT(false);
        return QString();
    }
    return QCoreApplication::translate("QObject", "%1 cannot be used: %2.")
        .arg(QDir::toNativeSeparators(obstacle.path), why);
}

RefusalTexts refusalTexts(StartRefusal why, const QString &dataFolder, const QList<LockObstacle> &obstacles)
{
    const QString folder = QDir::toNativeSeparators(dataFolder);
    RefusalTexts texts{QCoreApplication::translate("QObject", "Cannot Start Quarkulator"), QString(), QString()};
    switch (why) {
    case StartRefusal::DataFolderInUse:
        // The running copy may be busy, starting or quitting: waiting helps.
        texts.text = QCoreApplication::translate("QObject", "Quarkulator cannot contact the running instance or start "
                                                            "its local server. Wait a moment and try again.");
        texts.informativeText =
            QCoreApplication::translate("QObject", "Quarkulator is already running with the data folder %1.")
                .arg(folder);
        break;
    case StartRefusal::NoOwnLock: {
        texts.text = QCoreApplication::translate(
                         "QObject", "Quarkulator cannot make sure that no second copy of it uses the data folder %1.")
                         .arg(folder);
        QStringList lines;
        for (const LockObstacle &obstacle : obstacles)
            lines.append(obstacleLine(obstacle));
        lines.append(QCoreApplication::translate(
            "QObject", "Remove or mend what is in the way of one of these locks, then start Quarkulator again."));
        texts.informativeText = lines.join(QLatin1Char('\n'));
        break;
    }
    }
    return texts;
}
} // namespace

std::unique_ptr<QMessageBox> newRefusalBox(StartRefusal why, const QString &dataFolder,
                                           const QList<LockObstacle> &obstacles)
{
    Q_ASSERT(QCoreApplication::instance());
    const RefusalTexts texts = refusalTexts(why, dataFolder, obstacles);
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, texts.title, texts.text, QMessageBox::Ok);
    box->setInformativeText(texts.informativeText);
    return box;
}

int refuseStart(StartRefusal why, const QString &dataFolder, const QList<LockObstacle> &obstacles)
{
    Q_ASSERT(QCoreApplication::instance());
    const RefusalTexts texts = refusalTexts(why, dataFolder, obstacles);
    for (const QString &line : {texts.text, texts.informativeText})
        if (!line.isEmpty())
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // On a platform without a screen no one could close the box.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return 1;
    fontDatabaseInUse.store(true);
    QTimer::singleShot(0, QCoreApplication::instance(), [why, dataFolder, obstacles] {
        newRefusalBox(why, dataFolder, obstacles)->exec();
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
