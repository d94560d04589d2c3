// The process shell around the main windows: the heap the start fills,
// mapped in at once; the font warm-ups beside the start and the first
// window's construction (the font configuration from the first line of main
// on, the font database once the application exists); the session bus's
// probe and Qt's connection to the bus beside them;
// the quit-event filter, the refusal of a start and the route from
// termination signals to the common shutdown. (The launch time that main
// records lives in shell/launchtime.h.)
//
// Every shutdown path is safe to run more than once. Nothing here reports
// errors.
#pragma once

#include "runtimefolder.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>

class QMessageBox;

// True exactly while main runs the primary instance's event loop.
std::atomic_bool &eventLoopRunning();

// The main thread's heap that a start fills before its first window maps:
// a little less than an empty start's heap, so that the pages mapped in
// ahead are pages the start writes anyway and resident memory stays as it
// was.
constexpr std::size_t StartHeapBytes = std::size_t(5) << 19;

// A span of the main arena's free memory, whole pages: first and bytes.
struct HeapSpan {
    void *first = nullptr;
    std::size_t bytes = 0;
};

// Grows the main arena of the C library's allocator to about totalBytes and
// returns the grown span's whole pages, not yet mapped in. The span stays in
// the heap as free memory that the next allocations carve up, from its low
// end on; a block above it, held for the life of the process (only its
// first page is touched), keeps it from being handed back to the system.
// Returns an empty span where the allocator is not glibc's, the sanitizers
// own the heap, the kernel cannot populate pages (MADV_POPULATE_WRITE is
// unknown), or the arena already holds totalBytes. Call from main before
// any other thread starts; once per process (later calls return an empty
// span).
HeapSpan reserveStartHeap(std::size_t totalBytes);

// Has the kernel map in the pages of span (madvise MADV_POPULATE_WRITE),
// from its low end on, a run of pages at a time, so that allocations
// carved from it take pages that are already there instead of faulting
// each one in; what lies in the pages is left as it is, so the span may be
// in use meanwhile. Returns the bytes populated (0 where the kernel refuses).
std::size_t populateHeapSpan(HeapSpan span);

// reserveStartHeap, then populateHeapSpan of its span: the bytes populated.
std::size_t populateStartHeap(std::size_t totalBytes);

// The start heap reserved on the calling thread (reserveStartHeap) and
// populated on a thread of its own while the start goes on: the first
// allocations of the start may land in the span before its pages are
// mapped in, and fault them in as they would without it. The destructor
// joins the thread.
class StartupHeapPopulation
{
public:
    explicit StartupHeapPopulation(std::size_t totalBytes);
    ~StartupHeapPopulation();
    StartupHeapPopulation(const StartupHeapPopulation &) = delete;
    StartupHeapPopulation &operator=(const StartupHeapPopulation &) = delete;

private:
    std::thread worker;
};

// Loads the system's font configuration and font caches (fontconfig, where
// Qt finds its fonts through it) on a detached thread, from the first line of
// main on: the font database that the first window waits for then only lists
// the fonts. Nothing waits for the thread but waitForFontConfiguration(): the
// font database's warm-up before it lists the fonts, and the end of main
// (releaseUnusedFontConfiguration). The thread touches only fontconfig and a
// flag without a destructor. Called at most once; without fontconfig, or
// without a thread to spare, there is nothing to load.
void startFontConfigurationLoad();
// At the end of every start that began a load: waits until the load is
// done, so that no thread runs fontconfig while the process ends, and, where
// the font database never took the configuration over (a start that ends
// early), hands fontconfig's configuration and caches back (the font database
// hands them back itself otherwise).
void releaseUnusedFontConfiguration();
// Returns once the load that startFontConfigurationLoad() began is done; at
// once when none began.
void waitForFontConfiguration();

// Warms the font database on a thread of its own while the first window is
// built, once the font configuration load (if one began) is done; wait()
// joins it.
class StartupFontPreparation
{
public:
    StartupFontPreparation();
    ~StartupFontPreparation();
    void wait();

private:
    QThread *worker = nullptr;
};

// Asks the session bus whether a menu registrar is there (the probe's second
// step, askSessionBusForRegistrarHere) on a thread of its own, so that the
// start goes on meanwhile; the answer is waited for just before the first
// window is made. The greeting (whether the bus answers) comes first, on the
// GUI thread: main waits for it anyway before the application object is
// made, and greets the bus before any other thread runs, so that nothing
// keeps the bus from answering. The destructor joins the thread.
class StartupBusProbe
{
public:
    StartupBusProbe();
    ~StartupBusProbe();
    StartupBusProbe(const StartupBusProbe &) = delete;
    StartupBusProbe &operator=(const StartupBusProbe &) = delete;

private:
    std::thread worker;
};

// Where the session bus answers, connects Qt to it (its process-wide session
// bus connection) on a thread of its own while the first window is built:
// the window's menu bar and accessibility find the connection made instead
// of waiting for it on the GUI thread. Needs the application object; the
// destructor joins the thread.
class StartupBusConnection
{
public:
    StartupBusConnection();
    ~StartupBusConnection();
    StartupBusConnection(const StartupBusConnection &) = delete;
    StartupBusConnection &operator=(const StartupBusConnection &) = delete;

private:
    std::thread worker;
};

// Marks the shutdown when a quit event passes; never consumes the event.
class ShutdownEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Why a start cannot go on: a running copy holds the data folder and does
// not answer in time (waiting may help), or no lock that only this user
// holds can be had, so that a second copy could not be kept out (waiting
// does not help: what is in the way must be put right).
enum class StartRefusal { DataFolderInUse, NoOwnLock };

// The warning of a refused start, without parent, titled "Cannot Start
// Quarkulator", with one OK button. Where the data folder is in use its
// text is "Quarkulator cannot contact the running instance or start its
// local server. Wait a moment and try again." and the informative text
// names the folder ("Quarkulator is already running with the data folder
// %1."). Where no lock can be had the text says that a second copy could
// not be kept off the data folder, and the informative text names each
// obstacle (the folder or file in the way, and why) on a line of its own,
// then what to do. Needs the application object.
std::unique_ptr<QMessageBox> newRefusalBox(StartRefusal why, const QString &dataFolder,
                                           const QList<LockObstacle> &obstacles = {});

// Tells why this start cannot go on, on standard error (the text, then the
// informative text) and, where a person can see a window, in the warning
// above; returns the exit code 1 once the warning is closed. Needs the
// application object.
int refuseStart(StartRefusal why, const QString &dataFolder, const QList<LockObstacle> &obstacles = {});

// Routes SIGINT, SIGTERM and SIGHUP to the common shutdown on the GUI
// thread (the console-control equivalent of this platform).
void installTerminationSignalRoute();
