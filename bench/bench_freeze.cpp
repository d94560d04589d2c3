// How long the calculator's window freezes where the work grows, with the
// real window on a private Xvfb server (xharness.h): the longest time its
// event loop leaves a window manager's ping unanswered (FreezeWatch) while a
// key typed through the server (xdotool, XTest) is taken, and the time to
// its first window.
//
// Restore: the start restores a session of 0, 10,000 or 100,000 calculations
// (typed lines with their result lines, as the calculator saves them,
// unlimited history). Reported: the time from the start to the window's map
// (window_ms), the longest freeze from the map until the program is idle,
// while the history fills in (fill_block_ms), and the longest freeze of the
// first calculation typed then, "1+1" and Return (first_calc_block_ms).
// Aims: the window as soon as with an empty session; no freeze over 100 ms
// at 100,000 entries.
//
// Long line: the start brings back an unfinished line of about 10,000
// characters ("1.25 × 3 + sin(2) − " over and over) in the editor, the
// cursor at its end; one digit is typed there (key_block_ms). Inverse: the
// unfinished line is inv( and a 40×40 matrix literal and ), and "+" is
// typed after it, so that the preview evaluates the inverse again. Aims: no
// freeze over 50 ms a key. Return on the inverse line: the freeze from the
// key until the result is shown (bench_typedline times the same inverse
// shown by a history view beside libqalculate).
//
// Each round starts this build and, when QUARK_BENCH_FREEZE_OTHER names a
// second calculator binary (an earlier build), that one too, in an order
// drawn at random, each in a home of its own; reported over the rounds
// (QUARK_BENCH_FREEZE_ROUNDS, default 10): minimum and median of each side
// ("other_..." for the second build).
// Needs Xvfb, xcb and xdotool; a benchmark that cannot run is skipped with
// the reason.
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QApplication>

#ifdef QUARK_BENCH_FREEZE_HARNESS
#include "alternatingtiming.h"
#include "benchlines.h"
#include "evaluator.h"
#include "historyentry.h"
#include "mainwindow/calculationflow.h"
#include "settings.h"
#include "xharness.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <string>

namespace {

// The CPU ticks each 50 ms that answering the pings may cost a program
// that counts as idle.
constexpr qint64 PingTicks = 1;

int freezeRounds()
{
    const int rounds = qEnvironmentVariableIntValue("QUARK_BENCH_FREEZE_ROUNDS");
    return rounds > 0 ? rounds : 10;
}

// This build first, then the second build when one is named.
QStringList calculatorBinaries()
{
    QStringList binaries{QStringLiteral(QUARK_CALCULATOR_BINARY)};
    const QString other = qEnvironmentVariable("QUARK_BENCH_FREEZE_OTHER");
    if (!other.isEmpty())
        binaries.append(other);
    return binaries;
}

// The body of a saved session of count calculations, unlimited history:
// distinct typed lines evaluated once, a thousand of them over and over,
// each with its result lines as the calculator stores them.
QByteArray savedSessionBody(int count)
{
    static std::map<int, QByteArray> made;
    if (auto found = made.find(count); found != made.end())
        return found->second;
    Evaluator evaluator;
    const EvalContext context = EvalContext::fromSettings(*Settings::instance());
    defineBuiltInVariables(evaluator, context);
    QList<HistoryEntry> pool;
    for (int k = 0; k < std::min(count, 1000); ++k) {
        const QString typed = QStringLiteral(u"%1 \u00D7 3.25 + sqrt(%2)").arg(k).arg(k % 17 + 2);
        evaluator.setExpression(evaluator.normalizeInput(typed, context));
        const Quantity result = evaluator.evaluateAndStoreAns(context);
        HistoryEntry entry(typed, result, evaluator.interpretedExpression(), context);
        entry.setRenderedLines(historyResultLines(entry, context, &evaluator));
        pool.append(entry);
    }
    Session session;
    session.setName(QStringLiteral("long"));
    session.setHistorySizeLimit(0);
    for (int k = 0; k < count; ++k)
        session.addHistoryEntry(pool.at(k % pool.size()));
    return made[count] = session.serializeToCompactJson();
}

// The body of an empty session named name.
QByteArray emptySessionBody(const QString &name)
{
    Session session;
    session.setName(name);
    return session.serializeToCompactJson();
}

// A home whose layout shows the session name with the unfinished line
// text (the cursor at its end) and whose file holds body.
std::unique_ptr<StartHome> homeShowing(const QString &name, const QByteArray &body, const QString &text = QString())
{
    auto home = std::make_unique<StartHome>();
    home->writeSession(name, body);
    QJsonObject tab{{QStringLiteral("name"), name}};
    if (!text.isEmpty())
        tab.insert(QStringLiteral("editor"),
                   QJsonObject{{QStringLiteral("text"), text}, {QStringLiteral("cursor"), int(text.size())}});
    home->writeLayout(QJsonArray{tab});
    return home;
}

// The figures of one side over the rounds, by counter name.
using Figures = std::map<std::string, std::vector<double>>;

// Focuses the program's window for xdotool; false when it cannot.
bool focus(const StartedProgram &p)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(p.window)});
}

// The longest freeze while xdotool runs arguments and the program then
// settles; -1 when a step failed.
double freezeWhile(const StartedProgram &p, const QStringList &arguments)
{
    FreezeWatch watch(p.window);
    if (!watch.isUp() || !xdotool(arguments))
        return -1;
    waitUntilIdle(p.process->processId(), PingTicks);
    return watch.stop();
}

// One start of binary in home: the figures of the rows below, added to
// figures. False, with the reason in *failure, when a step failed.
using Round = std::function<bool(const StartedProgram &, Figures &)>;

bool runRound(const QString &binary, const StartHome &home, const Round &round, Figures &figures,
              const char **failure)
{
    std::optional<StartedProgram> p = startAndWaitForMap(binary, home);
    if (!p) {
        *failure = xServer().isUp() ? "a window was not mapped within 30 s" : "the Xvfb server is gone";
        return false;
    }
    figures["window_ms"].push_back(p->startNanoseconds / 1e6);
    const bool ok = round(*p, figures);
    stop(*p);
    if (!ok)
        *failure = "xdotool could not focus the window or type";
    return ok;
}

// The rounds of one row: each side once a round, in random order, each in
// a home made for it; counters of minimum and median of every figure.
void runRows(benchmark::State &state, const std::function<std::unique_ptr<StartHome>()> &makeHome,
             const Round &round)
{
    if (!xServerUpOrSkip(state))
        return;
    const QStringList binaries = calculatorBinaries();
    std::vector<Figures> sides(binaries.size());
    std::mt19937 order(12345);
    for (auto _ : state) {
        // A warm-up start of each fills the file and font caches.
        for (const QString &binary : binaries) {
            const auto home = makeHome();
            if (std::optional<StartedProgram> p = startAndWaitForMap(binary, *home)) {
                waitUntilIdle(p->process->processId());
                stop(*p);
            }
        }
        std::vector<int> sequence(binaries.size());
        for (int r = 0; r < freezeRounds(); ++r) {
            std::iota(sequence.begin(), sequence.end(), 0);
            std::shuffle(sequence.begin(), sequence.end(), order);
            for (int side : sequence) {
                const auto home = makeHome();
                const char *failure = nullptr;
                if (!runRound(binaries[side], *home, round, sides[side], &failure)) {
                    state.SkipWithError(failure);
                    return;
                }
            }
        }
    }
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const std::string prefix = side == 0 ? "" : "other_";
        for (const auto &[name, values] : sides[side]) {
            state.counters[prefix + name + "_min"] = lowest(values);
            state.counters[prefix + name + "_median"] = median(values);
        }
    }
    state.counters["rounds"] = freezeRounds();
}

// Restore of arg(0) calculations, then the first calculation.
void BM_RestoredSessionFirstCalculation(benchmark::State &state)
{
    const int entries = int(state.range(0));
    const QByteArray body = savedSessionBody(entries);
    runRows(
        state, [&body] { return homeShowing(QStringLiteral("long"), body); },
        [](const StartedProgram &p, Figures &figures) {
            FreezeWatch filling(p.window);
            waitUntilIdle(p.process->processId(), PingTicks);
            figures["fill_block_ms"].push_back(filling.stop());
            if (!focus(p))
                return false;
            const double block =
                freezeWhile(p, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"),
                                QStringLiteral("1+1"), QStringLiteral("key"), QStringLiteral("Return")});
            figures["first_calc_block_ms"].push_back(block);
            return block >= 0;
        });
}
BENCHMARK(BM_RestoredSessionFirstCalculation)->Arg(0)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

// One key typed after the unfinished line text.
void keyAfterLine(benchmark::State &state, const QString &text, const QString &key)
{
    const QByteArray body = emptySessionBody(QStringLiteral("line"));
    runRows(
        state, [&] { return homeShowing(QStringLiteral("line"), body, text); },
        [key](const StartedProgram &p, Figures &figures) {
            waitUntilIdle(p.process->processId(), PingTicks);
            if (!focus(p))
                return false;
            const double block = freezeWhile(p, {QStringLiteral("key"), key});
            figures["key_block_ms"].push_back(block);
            return block >= 0;
        });
}

void BM_KeyAtLongLineEnd(benchmark::State &state)
{
    keyAfterLine(state, longTypedLine(), QStringLiteral("5"));
}
BENCHMARK(BM_KeyAtLongLineEnd)->Iterations(1)->Unit(benchmark::kSecond);

void BM_KeyAfterInverseLine(benchmark::State &state)
{
    keyAfterLine(state, inverseLine(), QStringLiteral("plus"));
}
BENCHMARK(BM_KeyAfterInverseLine)->Iterations(1)->Unit(benchmark::kSecond);

// Return on the inverse line: the window's event loop waits from the key
// until the result is in the history view, laid out and painted.
void BM_ReturnOnInverseLine(benchmark::State &state)
{
    keyAfterLine(state, inverseLine(), QStringLiteral("Return"));
}
BENCHMARK(BM_ReturnOnInverseLine)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
#endif

int main(int argc, char **argv)
{
    // The benchmark's own settings and sessions stay out of the user's
    // folders; each started program gets its own home (StartHome).
    QTemporaryDir home;
    useWidgetBenchmarkEnvironment(home);
    QApplication app(argc, argv);
    return runRegisteredBenchmarks(argc, argv);
}
