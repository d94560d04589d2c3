// The process shell around the main windows: the heap the start fills,
// mapped in at once; the font and colour-scheme warm-ups beside the start
// and the first window's construction (the font configuration from the
// first line of main on, the font database once the application exists);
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

// Grows the main arena of the C library's allocator to about totalBytes
// and has the kernel map in the pages of the grown span in one call
// (madvise MADV_POPULATE_WRITE), so that the allocations of the start take
// pages that are already there instead of faulting each one in. The span
// stays in the heap as free memory that the next allocations carve up; a
// block above it, held for the life of the process (only its first page is
// touched), keeps it from being handed back to the system. Returns the bytes populated: 0 where the
// allocator is not glibc's, the sanitizers own the heap, the kernel cannot
// populate, or the arena already holds totalBytes. Call from main before
// any other thread starts; once per process (later calls return 0).
std::size_t populateStartHeap(std::size_t totalBytes);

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

// Reads the built-in colour schemes on a thread of its own while the
// application starts; the first window finds them read. The destructor
// joins the thread.
class StartupSchemePreparation
{
public:
    StartupSchemePreparation();
    ~StartupSchemePreparation();
    StartupSchemePreparation(const StartupSchemePreparation &) = delete;
    StartupSchemePreparation &operator=(const StartupSchemePreparation &) = delete;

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
