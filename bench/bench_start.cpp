// The calculator binary's start and resident memory on a real X server.
//
// Start: each round starts the calculator and the minimal Qt widgets program
// (minimal_window: one label), in an order drawn at random, on a private
// Xvfb server, and times each from just before its process is started until
// the server maps its top-level window. One watcher, an X client that
// selects the root window's substructure events, sees both maps. One second
// after the map, and again once the started program has gone idle, its
// resident memory (VmRSS) is read: for the calculator, the memory of an
// empty start. Each start has a home folder of its own whose settings
// already know the number format (so no first-run question opens); the font
// caches are shared. Argument bus:1 gives every start the session bus of a
// desktop: one private dbus-daemon for the whole run, which starts the
// services it knows on demand (the accessibility bus, say) as a desktop's
// bus does; bus:0 starts them without one. Reported over the rounds
// (QUARK_BENCH_START_ROUNDS, default 20): minimum and median of each side,
// the ratios of the minima and of the medians, and the VmRSS of both. A
// second calculator binary named by QUARK_BENCH_START_OTHER (an earlier
// build, say) joins the rounds as a third side, reported as "other".
// Aims: the calculator's window mapped within 1.2 times the minimal
// program's time (median), with a session bus and without; an empty start
// at most 36 MB one second after its map.
//
// Memory: the calculator is started, its window focused, and 5,000 lines
// typed into it through the X server (an xdotool script), 1,000 at a time; VmRSS is
// read once the process is idle after each thousand. Argument 0: a fresh
// start, whose session keeps the default 1,000 entries (from the second
// thousand on, each line drops the oldest entry); argument 1: the start
// restores an empty session without a history limit, so that every line
// stays. Reported: the empty start's VmRSS, the growth per 1,000 lines
// (minimum, median, maximum over the five thousands) and the VmRSS after
// the last. The lines' arrival is checked in the session file saved at the
// end. With QUARK_BENCH_START_OTHER set, the second build is typed into as
// well (BM_ResidentMemoryTypingLinesOther). Aim: at most 1 MB per 1,000 history entries.
//
// Three tabs: the start restores a layout of three empty tabs, and 1,000
// lines are typed into each in turn (Ctrl+PageDown to the next), 3,000 in
// all, every one kept; growth per 1,000 lines as above, and each session
// file is checked to hold its 1,000 (BM_ResidentMemoryTypingThreeTabs, and
// ...Other for the second build). Aim: at most 1 MB per 1,000 entries.
//
// Typed, then restored: 10,000 lines typed into an empty start whose session
// keeps every entry, the program ended, and started again so that it
// restores them; the VmRSS the typed lines added and the VmRSS the restore
// adds to the same empty start, side by side (BM_ResidentMemoryTypedThenRestored,
// and ...Other for the second build). Aims: the restored session no heavier
// than the typed one, each at most 1 MB per 1,000 entries.
//
// All need Xvfb and xcb; the memory benchmarks need xdotool as well, the
// start with a session bus dbus-daemon.
// Error discipline: a benchmark that cannot run (no server, no window, lost
// lines) is skipped with the reason.
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#ifdef QUARK_BENCH_START_HARNESS
#include "alternatingtiming.h"
#include "session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <memory>
#include <numeric>
#include <optional>
#include <poll.h>
#include <random>
#include <xcb/xcb.h>

namespace {

constexpr int MapTimeoutMs = 30000;

// ---- the X server and the watcher ------------------------------------------------------------

// The standard output of a started process up to its first line feed, as
// it arrives within ten seconds; without a line feed when none came.
QByteArray firstLineOf(QProcess &process)
{
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!out.contains('\n') && process.state() == QProcess::Running && clock.elapsed() < 10000) {
        process.waitForReadyRead(100);
        out += process.readAllStandardOutput();
    }
    return out;
}

// A private Xvfb server on a display the server picks itself (-displayfd:
// it binds the first display whose sockets are free and writes the number
// to its standard output), and one client on it that receives the root
// window's substructure events (the map, unmap and destruction of every
// top-level window). Lock files are not consulted: a private /tmp hides
// the other servers' locks, whereas the server's own bind sees every
// display in use.
class XServer
{
public:
    XServer()
    {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        if (!server.waitForStarted(5000))
            return;
        // The display number arrives once the server listens.
        bool ok = false;
        const int displayNumber = firstLineOf(server).trimmed().toInt(&ok);
        if (!ok)
            return;
        display = QStringLiteral(":%1").arg(displayNumber);
        xcb_connection_t *c = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return;
        }
        connection = c;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }

    ~XServer()
    {
        if (connection)
            xcb_disconnect(connection);
        server.terminate();
        server.waitForFinished(5000);
    }

    // True while the server runs and the watcher's connection to it holds.
    bool isUp() const
    {
        return connection != nullptr && server.state() == QProcess::Running && !xcb_connection_has_error(connection);
    }

    // Drops the events received so far.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            free(event);
    }

    // Waits until the server maps a top-level window that is not override-
    // redirect (a menu or tooltip is); its id, or nothing after timeoutMs.
    std::optional<xcb_window_t> waitForMap(int timeoutMs)
    {
        std::optional<xcb_window_t> mapped;
        waitFor(timeoutMs, [&](const xcb_generic_event_t *event) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                return false;
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (map->event != root || map->override_redirect)
                return false;
            mapped = map->window;
            return true;
        });
        return mapped;
    }

    // Waits until window is destroyed, at most timeoutMs.
    bool waitForDestruction(xcb_window_t window, int timeoutMs)
    {
        return waitFor(timeoutMs, [window](const xcb_generic_event_t *event) {
            return (event->response_type & 0x7f) == XCB_DESTROY_NOTIFY
                   && reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == window;
        });
    }

    QString display;

private:
    // Reads events until accept takes one or timeoutMs have passed; blocks
    // in poll between events, so that the event is seen when it arrives.
    template <typename Accept>
    bool waitFor(int timeoutMs, Accept accept)
    {
        QElapsedTimer clock;
        clock.start();
        const int fd = xcb_get_file_descriptor(connection);
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                const bool accepted = accept(event);
                free(event);
                if (accepted)
                    return true;
            }
            if (xcb_connection_has_error(connection))
                return false;
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0)
                return false;
            pollfd readable{fd, POLLIN, 0};
            ::poll(&readable, 1, int(left));
        }
    }

    QProcess server;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
};

XServer &xServer()
{
    static XServer server;
    return server;
}

// A private session bus, as a desktop session runs one: dbus-daemon with
// the session bus's configuration (so it starts the services installed for
// the session on demand), listening on a socket in a folder of its own.
// Its address is empty when it could not be started.
class SessionBus
{
public:
    SessionBus()
    {
        if (!folder.isValid())
            return;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                      QStringLiteral("--address=unix:path=") + folder.filePath(QStringLiteral("bus")),
                      QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(5000))
            return;
        const QByteArray line = firstLineOf(daemon);
        if (line.contains('\n'))
            address = QString::fromUtf8(line.trimmed());
    }

    ~SessionBus()
    {
        daemon.terminate();
        if (!daemon.waitForFinished(5000))
            daemon.kill();
    }

    // True while the daemon runs with an address.
    bool isUp() const { return !address.isEmpty() && daemon.state() == QProcess::Running; }

    QString address;

private:
    QTemporaryDir folder;
    QProcess daemon;
};

SessionBus &sessionBus()
{
    static SessionBus bus;
    return bus;
}

// ---- the started programs ----------------------------------------------------------------------

// The resident memory of process pid in bytes (VmRSS), or -1.
double residentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toDouble() * 1024.0;
    return -1;
}

// The CPU time process pid has used, in clock ticks, or -1.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // After the command name in parentheses: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1;
}

// Waits until process pid has used no CPU time for 300 ms (at most 60 s).
void waitUntilIdle(qint64 pid)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = cpuTicks(pid);
    int quietSamples = 0;
    while (quietSamples < 6 && clock.elapsed() < 60000) {
        QThread::msleep(50);
        const qint64 now = cpuTicks(pid);
        quietSamples = now == last ? quietSamples + 1 : 0;
        last = now;
    }
}

// A home folder for one start: the settings file knows the number format;
// with unlimited sessions, the saved layout opens that many empty sessions
// as the tabs of one window, "soak" (or "soak-1", "soak-2", ... for more than
// one), the first shown, whose histories have no limit.
class StartHome
{
public:
    explicit StartHome(int unlimitedSessions)
    {
        const QString appData = dataFolder();
        QDir().mkpath(appData + QStringLiteral("/sessions"));
        QDir().mkpath(folder.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSettings ini(appData + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ConfigVersion"), 1200);
        ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 0);
        if (unlimitedSessions <= 0)
            return;
        QJsonArray tabList;
        for (int i = 1; i <= unlimitedSessions; ++i) {
            const QString name =
                unlimitedSessions == 1 ? QStringLiteral("soak") : QStringLiteral("soak-%1").arg(i);
            Session soak;
            soak.setName(name);
            soak.setHistorySizeLimit(0);
            QJsonObject body;
            soak.serialize(body);
            QFile file(appData + QStringLiteral("/sessions/%1.json").arg(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(QJsonDocument(body).toJson(QJsonDocument::Compact));
            tabList.append(QJsonObject{{QStringLiteral("name"), name}});
        }
        const QJsonObject tabs{{QStringLiteral("type"), QStringLiteral("tabs")},
                               {QStringLiteral("active"), tabList.first().toObject().value(QStringLiteral("name"))},
                               {QStringLiteral("tabs"), tabList}};
        const QJsonObject window{{QStringLiteral("id"), QStringLiteral("window-0")},
                                 {QStringLiteral("active"), true},
                                 {QStringLiteral("root"), tabs}};
        const QJsonObject layout{{QStringLiteral("scheme"), 1},
                                 {QStringLiteral("kind"), QStringLiteral("session-layout")},
                                 {QStringLiteral("activeWindow"), QStringLiteral("window-0")},
                                 {QStringLiteral("windows"), QJsonArray{window}}};
        ini.setValue(QStringLiteral("Quarkulator/Layout/SessionLayoutJson"),
                     QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Compact)));
    }

    QString dataFolder() const { return folder.filePath(QStringLiteral("data/Quarkulator")); }

    // The environment of a program started on display with this home; the
    // caches are shared between starts (cacheFolder). With a bus address the
    // program finds that session bus, otherwise none.
    QProcessEnvironment environment(const QString &display, const QString &cacheFolder,
                                    const QString &busAddress) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), folder.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheFolder);
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QUARKULATOR_TEST_SKIP_UPDATE_CHECK"), QStringLiteral("1"));
        if (busAddress.isEmpty())
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        else
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        return env;
    }

private:
    QTemporaryDir folder;
};

const QTemporaryDir &sharedCache()
{
    static QTemporaryDir cache;
    return cache;
}

// One started program whose window the watcher saw mapped.
struct StartedProgram
{
    std::unique_ptr<QProcess> process;
    xcb_window_t window = 0;
    double startNanoseconds = 0;
    QElapsedTimer mapped; // started when the watcher saw the map
};

// Starts binary with home's environment (and the session bus at
// busAddress, when one is given) and waits for its window's map; nothing
// when the server is gone or no window was mapped in time.
std::optional<StartedProgram> startAndWaitForMap(const QString &binary, const StartHome &home,
                                                 const QString &busAddress = QString())
{
    XServer &x = xServer();
    if (!x.isUp())
        return std::nullopt;
    StartedProgram started;
    started.process = std::make_unique<QProcess>();
    started.process->setProcessEnvironment(home.environment(x.display, sharedCache().path(), busAddress));
    started.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    x.drain();
    QElapsedTimer clock;
    clock.start();
    started.process->start(binary, {});
    const std::optional<xcb_window_t> window = x.waitForMap(MapTimeoutMs);
    started.startNanoseconds = double(clock.nsecsElapsed());
    started.mapped.start();
    if (!window) {
        started.process->kill();
        started.process->waitForFinished(5000);
        return std::nullopt;
    }
    started.window = *window;
    return started;
}

// Ends the program (SIGTERM: the calculator saves and quits) and waits
// until its window is gone from the server.
void stop(StartedProgram &program)
{
    ::kill(pid_t(program.process->processId()), SIGTERM);
    if (!program.process->waitForFinished(30000)) {
        program.process->kill();
        program.process->waitForFinished(5000);
    }
    xServer().waitForDestruction(program.window, 5000);
}

double lowest(const std::vector<double> &v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// ---- start beside the minimal program ----------------------------------------------------------

int startRounds()
{
    const int rounds = qEnvironmentVariableIntValue("QUARK_BENCH_START_ROUNDS");
    return rounds > 0 ? rounds : 20;
}

// The reason a start failed: the server gone, or the window not mapped.
const char *startFailure()
{
    return xServer().isUp() ? "a window was not mapped within 30 s" : "the Xvfb server is gone";
}

// The VmRSS of process pid once ms milliseconds have passed since its map.
double residentMBAfterMap(const StartedProgram &p, int ms)
{
    const qint64 left = ms - p.mapped.elapsed();
    if (left > 0)
        QThread::msleep(std::uint64_t(left));
    return residentBytes(p.process->processId()) / 1e6;
}

void BM_StartToMappedWindowBesideMinimal(benchmark::State &state)
{
    if (!xServer().isUp()) {
        state.SkipWithError("Xvfb could not be started or reached");
        return;
    }
    const bool withBus = state.range(0) != 0;
    if (withBus && !sessionBus().isUp()) {
        state.SkipWithError("no session bus: dbus-daemon could not be started");
        return;
    }
    const QString busAddress = withBus ? sessionBus().address : QString();
    // A second calculator binary (QUARK_BENCH_START_OTHER, e.g. an earlier
    // build) joins the rounds as a third side, so that two builds are timed
    // on the same display under the same load.
    QStringList binaries{QStringLiteral(QUARK_CALCULATOR_BINARY), QStringLiteral(QUARK_MINIMAL_WINDOW_BINARY)};
    const QString other = qEnvironmentVariable("QUARK_BENCH_START_OTHER");
    if (!other.isEmpty())
        binaries.append(other);
    const int sides = int(binaries.size());
    std::vector<std::vector<double>> startMs(sides), residentMB(sides), residentAfterSecondMB(sides);
    std::mt19937 order(12345);
    for (auto _ : state) {
        // One warm-up start of each fills the file and font caches (and
        // has the bus start the services the programs ask it for).
        for (const QString &binary : binaries) {
            StartHome home(0);
            if (std::optional<StartedProgram> p = startAndWaitForMap(binary, home, busAddress))
                stop(*p);
        }
        std::vector<int> sequence(sides);
        for (int round = 0; round < startRounds(); ++round) {
            std::iota(sequence.begin(), sequence.end(), 0);
            std::shuffle(sequence.begin(), sequence.end(), order);
            for (int side : sequence) {
                StartHome home(0);
                std::optional<StartedProgram> p = startAndWaitForMap(binaries[side], home, busAddress);
                if (!p) {
                    state.SkipWithError(startFailure());
                    return;
                }
                startMs[side].push_back(p->startNanoseconds / 1e6);
                residentAfterSecondMB[side].push_back(residentMBAfterMap(*p, 1000));
                waitUntilIdle(p->process->processId());
                residentMB[side].push_back(residentBytes(p->process->processId()) / 1e6);
                stop(*p);
            }
        }
    }
    state.counters["ours_min_ms"] = lowest(startMs[0]);
    state.counters["ours_median_ms"] = median(startMs[0]);
    state.counters["minimal_min_ms"] = lowest(startMs[1]);
    state.counters["minimal_median_ms"] = median(startMs[1]);
    state.counters["ratio_median"] = median(startMs[0]) / median(startMs[1]);
    state.counters["ratio_min"] = lowest(startMs[0]) / lowest(startMs[1]);
    state.counters["ours_rss_1s_min_MB"] = lowest(residentAfterSecondMB[0]);
    state.counters["ours_rss_1s_median_MB"] = median(residentAfterSecondMB[0]);
    state.counters["minimal_rss_1s_median_MB"] = median(residentAfterSecondMB[1]);
    state.counters["ours_rss_min_MB"] = lowest(residentMB[0]);
    state.counters["ours_rss_median_MB"] = median(residentMB[0]);
    state.counters["minimal_rss_median_MB"] = median(residentMB[1]);
    if (sides > 2) {
        state.counters["other_min_ms"] = lowest(startMs[2]);
        state.counters["other_median_ms"] = median(startMs[2]);
        state.counters["other_ratio_median"] = median(startMs[2]) / median(startMs[1]);
        state.counters["other_ratio_min"] = lowest(startMs[2]) / lowest(startMs[1]);
        state.counters["other_rss_1s_median_MB"] = median(residentAfterSecondMB[2]);
        state.counters["other_rss_median_MB"] = median(residentMB[2]);
    }
    state.counters["rounds"] = double(startMs[0].size());
}
BENCHMARK(BM_StartToMappedWindowBesideMinimal)
    ->ArgName("bus")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// ---- resident memory while typing ----------------------------------------------------------------

constexpr int TypedThousands = 5;

// The history lengths of the session files in folder, by file name.
QMap<QString, int> savedHistories(const QString &folder)
{
    QMap<QString, int> lengths;
    const QDir sessions(folder);
    for (const QString &name : sessions.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(sessions.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            lengths[name] = int(QJsonDocument::fromJson(file.readAll())
                                    .object()
                                    .value(QStringLiteral("history"))
                                    .toArray()
                                    .size());
    }
    return lengths;
}

// The longest history among the session files in folder.
int longestSavedHistory(const QString &folder)
{
    int longest = 0;
    for (int length : savedHistories(folder))
        longest = std::max(longest, length);
    return longest;
}

// Runs xdotool with arguments on the benchmark's display.
bool xdotool(const QStringList &arguments)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), xServer().display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForFinished(600000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Types `thousands` thousands of lines into the focused window of pid,
// numbered from *typed on; the VmRSS growth of each thousand (read once the
// process is idle) is appended to growthMB and the last VmRSS left in
// *lastMB. False when xdotool failed.
bool typeThousands(qint64 pid, int thousands, int *typed, double *lastMB, std::vector<double> *growthMB)
{
    for (int thousand = 0; thousand < thousands; ++thousand) {
        QTemporaryFile script;
        if (!script.open())
            return false;
        // An xdotool script: each line typed, then Return pressed (a typed
        // newline would be a Linefeed key, which enters nothing).
        for (int i = 0; i < 1000; ++i, ++*typed)
            script.write(QStringLiteral("type --delay 0 \"%1+%2*7\"\nkey Return\n")
                             .arg(*typed)
                             .arg(*typed % 97)
                             .toLatin1());
        script.flush();
        if (!xdotool({script.fileName()}))
            return false;
        waitUntilIdle(pid);
        const double nowMB = residentBytes(pid) / 1e6;
        growthMB->push_back(nowMB - *lastMB);
        *lastMB = nowMB;
    }
    return true;
}

// Starts binary in home, waits until its window is mapped and the process
// is idle, leaves its resident memory then in *emptyMB and focuses its
// window for xdotool. Skips the benchmark with the reason, the program
// stopped, and returns nothing when any step fails.
std::optional<StartedProgram> startEmptyForTyping(benchmark::State &state, const QString &binary,
                                                  const StartHome &home, double *emptyMB)
{
    std::optional<StartedProgram> p = startAndWaitForMap(binary, home);
    if (!p) {
        state.SkipWithError(startFailure());
        return std::nullopt;
    }
    const qint64 pid = p->process->processId();
    waitUntilIdle(pid);
    *emptyMB = residentBytes(pid) / 1e6;
    if (!xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(p->window)})) {
        stop(*p);
        state.SkipWithError("the calculator's window could not be focused (is xdotool installed?)");
        return std::nullopt;
    }
    return p;
}

// The counters of a typing benchmark: the empty start's VmRSS, the growth
// per 1,000 lines (minimum, median, maximum) and the VmRSS after the last,
// under lastName.
void reportTypingGrowth(benchmark::State &state, double emptyMB, const std::vector<double> &growthMB,
                        const char *lastName, double lastMB)
{
    state.counters["empty_rss_MB"] = emptyMB;
    state.counters["growth_per_1000_min_MB"] = lowest(growthMB);
    state.counters["growth_per_1000_median_MB"] = median(growthMB);
    state.counters["growth_per_1000_max_MB"] = *std::max_element(growthMB.begin(), growthMB.end());
    state.counters[lastName] = lastMB;
}

// Types into binary (the calculator of this build, or the second build that
// QUARK_BENCH_START_OTHER names).
void residentMemoryTypingLines(benchmark::State &state, const QString &binary)
{
    const bool unlimited = state.range(0) != 0;
    if (!xServer().isUp()) {
        state.SkipWithError("Xvfb could not be started or reached");
        return;
    }
    double emptyMB = 0, lastMB = 0;
    std::vector<double> growthMB;
    for (auto _ : state) {
        StartHome home(unlimited ? 1 : 0);
        std::optional<StartedProgram> p = startEmptyForTyping(state, binary, home, &emptyMB);
        if (!p)
            return;
        const qint64 pid = p->process->processId();
        lastMB = emptyMB;
        int typed = 0;
        if (!typeThousands(pid, TypedThousands, &typed, &lastMB, &growthMB)) {
            stop(*p);
            state.SkipWithError("xdotool could not type the lines");
            return;
        }
        stop(*p);
        const int kept = longestSavedHistory(home.dataFolder() + QStringLiteral("/sessions"));
        const int expected = unlimited ? typed : Session::DefaultHistorySizeLimit;
        if (kept != expected) {
            static QByteArray reason;
            reason = QStringLiteral("the saved history holds %1 entries, not %2").arg(kept).arg(expected).toUtf8();
            state.SkipWithError(reason.constData());
            return;
        }
    }
    reportTypingGrowth(state, emptyMB, growthMB, "rss_after_5000_MB", lastMB);
}
void BM_ResidentMemoryTypingLines(benchmark::State &state)
{
    residentMemoryTypingLines(state, QStringLiteral(QUARK_CALCULATOR_BINARY));
}
BENCHMARK(BM_ResidentMemoryTypingLines)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

constexpr int SoakTabs = 3;

// 1,000 lines typed into each of three restored tabs in turn, every entry
// kept: growth per 1,000 lines, and each tab's file checked for its 1,000.
void residentMemoryTypingThreeTabs(benchmark::State &state, const QString &binary)
{
    if (!xServer().isUp()) {
        state.SkipWithError("Xvfb could not be started or reached");
        return;
    }
    double emptyMB = 0, lastMB = 0;
    std::vector<double> growthMB;
    for (auto _ : state) {
        StartHome home(SoakTabs);
        std::optional<StartedProgram> p = startEmptyForTyping(state, binary, home, &emptyMB);
        if (!p)
            return;
        const qint64 pid = p->process->processId();
        lastMB = emptyMB;
        int typed = 0;
        bool typedAll = true;
        for (int tab = 0; tab < SoakTabs && typedAll; ++tab) {
            if (tab > 0)
                typedAll = xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Next")});
            typedAll = typedAll && typeThousands(pid, 1, &typed, &lastMB, &growthMB);
        }
        stop(*p);
        if (!typedAll) {
            state.SkipWithError("xdotool could not type the lines");
            return;
        }
        const QMap<QString, int> kept = savedHistories(home.dataFolder() + QStringLiteral("/sessions"));
        if (kept.size() != SoakTabs || std::any_of(kept.cbegin(), kept.cend(), [](int n) { return n != 1000; })) {
            state.SkipWithError("the three session files do not hold 1,000 entries each");
            return;
        }
    }
    reportTypingGrowth(state, emptyMB, growthMB, "rss_after_3000_MB", lastMB);
}
void BM_ResidentMemoryTypingThreeTabs(benchmark::State &state)
{
    residentMemoryTypingThreeTabs(state, QStringLiteral(QUARK_CALCULATOR_BINARY));
}
BENCHMARK(BM_ResidentMemoryTypingThreeTabs)->Iterations(1)->Unit(benchmark::kSecond);

// ---- a long session typed, then restored ---------------------------------------------------------

constexpr int LongSessionThousands = 10;


// 10,000 lines typed into an empty start whose session keeps every entry,
// the program ended (it saves the session), then started again: the start
// restores the same 10,000 entries. Reported beside each other: the VmRSS
// the typed lines added to the empty start (typed_MB, and per thousand:
// min, median, max) and the VmRSS the restore adds to that same empty start
// once the window shows and the process is idle (restored_MB), and six
// seconds later (restored_after_6s_MB), with their ratio. Aims: the
// restored session holds no more than the typed one, and neither adds more
// than 1 MB per 1,000 entries.
void residentMemoryTypedThenRestored(benchmark::State &state, const QString &binary)
{
    if (!xServer().isUp()) {
        state.SkipWithError("Xvfb could not be started or reached");
        return;
    }
    double emptyMB = 0, typedMB = 0, restoredMB = 0, restoredLaterMB = 0;
    std::vector<double> growthMB;
    for (auto _ : state) {
        StartHome home(1);
        std::optional<StartedProgram> p = startEmptyForTyping(state, binary, home, &emptyMB);
        if (!p)
            return;
        const qint64 pid = p->process->processId();
        double lastMB = emptyMB;
        int typed = 0;
        if (!typeThousands(pid, LongSessionThousands, &typed, &lastMB, &growthMB)) {
            stop(*p);
            state.SkipWithError("xdotool could not type the lines");
            return;
        }
        typedMB = lastMB - emptyMB;
        stop(*p);
        const QString sessions = home.dataFolder() + QStringLiteral("/sessions");
        if (longestSavedHistory(sessions) != typed) {
            state.SkipWithError("the typed lines did not all reach the session file");
            return;
        }

        std::optional<StartedProgram> restored = startAndWaitForMap(binary, home);
        if (!restored) {
            state.SkipWithError(startFailure());
            return;
        }
        const qint64 restoredPid = restored->process->processId();
        waitUntilIdle(restoredPid);
        restoredMB = residentBytes(restoredPid) / 1e6 - emptyMB;
        QThread::sleep(6);
        restoredLaterMB = residentBytes(restoredPid) / 1e6 - emptyMB;
        stop(*restored);
        // The restore wrote nothing back: the file still holds every line.
        if (longestSavedHistory(sessions) != typed) {
            state.SkipWithError("the restored session lost lines");
            return;
        }
    }
    state.counters["empty_rss_MB"] = emptyMB;
    state.counters["typed_MB"] = typedMB;
    state.counters["typed_per_1000_min_MB"] = lowest(growthMB);
    state.counters["typed_per_1000_median_MB"] = median(growthMB);
    state.counters["typed_per_1000_max_MB"] = *std::max_element(growthMB.begin(), growthMB.end());
    state.counters["restored_MB"] = restoredMB;
    state.counters["restored_after_6s_MB"] = restoredLaterMB;
    state.counters["restored_per_typed"] = typedMB > 0 ? restoredLaterMB / typedMB : 0;
}
void BM_ResidentMemoryTypedThenRestored(benchmark::State &state)
{
    residentMemoryTypedThenRestored(state, QStringLiteral(QUARK_CALCULATOR_BINARY));
}
BENCHMARK(BM_ResidentMemoryTypedThenRestored)->Iterations(1)->Unit(benchmark::kSecond);

// The same for the second build, when one is named.
void registerOtherBuildMemoryBenchmark()
{
    const QString other = qEnvironmentVariable("QUARK_BENCH_START_OTHER");
    if (other.isEmpty())
        return;
    benchmark::RegisterBenchmark("BM_ResidentMemoryTypingLinesOther",
                                 [other](benchmark::State &state) { residentMemoryTypingLines(state, other); })
        ->Arg(0)
        ->Arg(1)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_ResidentMemoryTypingThreeTabsOther",
                                 [other](benchmark::State &state) { residentMemoryTypingThreeTabs(state, other); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_ResidentMemoryTypedThenRestoredOther",
                                 [other](benchmark::State &state) { residentMemoryTypedThenRestored(state, other); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

} // namespace
#endif

int main(int argc, char **argv)
{
    // The benchmark's own settings and sessions stay out of the user's
    // folders; each started program gets its own home (StartHome).
    QTemporaryDir home;
    useWidgetBenchmarkEnvironment(home);
    QCoreApplication app(argc, argv);
#ifdef QUARK_BENCH_START_HARNESS
    registerOtherBuildMemoryBenchmark();
#endif
    return runRegisteredBenchmarks(argc, argv);
}
