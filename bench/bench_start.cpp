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
#include "xharness.h"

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
    if (!xServerUpOrSkip(state))
        return;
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
    if (!xServerUpOrSkip(state))
        return;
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
    if (!xServerUpOrSkip(state))
        return;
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
    if (!xServerUpOrSkip(state))
        return;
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
