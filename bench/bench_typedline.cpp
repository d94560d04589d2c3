// One typed line through the window's path beside libqalculate on the same
// line.
//
// Ours: the line is normalised, evaluated with ans stored, entered as a
// history entry with every rendered line (the expression line and the result
// lines, under the entry's context) and the display's marked line is worked
// out, as the window does for each line the user enters. The peer: the same
// line (units without brackets) parsed, evaluated at 81 digits and printed.
//
// The two sides alternate in batches over many rounds in one process, the
// order inside each round drawn at random, so that a change of machine load
// touches both alike. Reported per line: the minimum and the median over the
// rounds for each side and the ratio of the medians (ours / peer), then the
// sums over the thirteen lines. Without libqalculate (pkg-config) only our
// side is timed.
//
// Aim: every line below a ratio of 1, the thirteen together at most half the
// peer's time.
//
// A large result shown (BM_shownResult/inv40x40): the inverse of a 40×40
// matrix typed as a line, entered as above and then shown by a history
// view on screen (the view's refresh, the layout of the result's lines and
// one paint), beside the peer computing and printing the same inverse. Aim:
// within 1.2× of the peer. Options beyond Google Benchmark's own: none; --benchmark_filter
// selects lines.
#include "alternatingtiming.h"
#include "benchlines.h"
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include "display/resultdisplay.h"
#include "evalcontext.h"
#include "evaluator.h"
#include "historyentry.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/mainwindow.h"
#include "settings.h"
#include "token.h"

#include <QApplication>
#include <QTemporaryDir>

#include "session.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#ifdef QUARK_HAVE_LIBQALCULATE
#include "typedline_peer.h"
#endif

namespace {

// Each line as typed here and as the peer reads it.
struct Line
{
    const char *ours;
    const char *peer;
};

const Line lines[] = {
    {"1+2", "1+2"},
    {"2^10 + 3*4 - 5/6", "2^10 + 3*4 - 5/6"},
    {"sqrt(2)", "sqrt(2)"},
    {"sin(0.5) + cos(0.5)", "sin(0.5) + cos(0.5)"},
    {"exp(1.5) * ln(7)", "exp(1.5) * ln(7)"},
    {"gamma(4.5)", "gamma(4.5)"},
    {"erf(0.3)", "erf(0.3)"},
    {"(1+2i)*(3-4i)", "(1+2i)*(3-4i)"},
    {"5 [km] + 3 [mi]", "5 km + 3 mi"},
    {"100 [km/h]", "100 km/h"},
    {"12 [m] * 3 [s]", "12 m * 3 s"},
    {"1/3 + 1/7", "1/3 + 1/7"},
    {"10!", "10!"},
};

// One typed line as the window takes it; false when it did not evaluate.
bool enterLine(Evaluator &evaluator, Settings *settings, const QString &typed)
{
    // Each round starts afresh: nothing of the round before is reused.
    forgetRecentScans();
    // The settings are read once, into the line's context.
    const EvalContext context = EvalContext::fromSettings(*settings);
    const QString normalized = evaluator.normalizeInput(typed, context);
    evaluator.setExpression(normalized);
    const Quantity result = evaluator.evaluateAndStoreAns(context);
    if (!evaluator.error().isEmpty() || result.isNan())
        return false;
    HistoryEntry entry(typed, result, evaluator.interpretedExpression(), context);
    entry.setRenderedLines(historyResultLines(entry, context, &evaluator));
    const QStringList shown = entry.renderedLines();
    const QString marked =
        ResultDisplay::markedResultLine(entry, &evaluator, shown, settings->simplifyResultExpressions, context);
    benchmark::DoNotOptimize(marked);
    return shown.size() >= 2;
}


// The 40×40 inverse of benchlines.h as the peer reads it: its matrices in
// brackets with commas, the function named inverse.
std::string peerInverseLine()
{
    QString peer = inverseLine();
    peer.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char('{'), QLatin1Char('['));
    peer.replace(QLatin1Char('}'), QLatin1Char(']')).replace(QStringLiteral("inv("), QStringLiteral("inverse("));
    return peer.toStdString();
}

// A history view on screen that shows a session of one calculation at a
// time (history limit 1: each entry replaces the one before).
struct ShownResult
{
    Session session;
    ResultDisplay display;

    ShownResult()
    {
        session.setHistorySizeLimit(1);
        display.resize(800, 600);
        display.setSession(&session);
        display.show();
    }

    // typed entered as enterLine does, then shown; false when it did not
    // evaluate.
    bool show(Settings *settings, const QString &typed)
    {
        forgetRecentScans();
        Evaluator &evaluator = *session.evaluator;
        const EvalContext context = EvalContext::fromSettings(*settings);
        evaluator.setExpression(evaluator.normalizeInput(typed, context));
        const Quantity result = evaluator.evaluateAndStoreAns(context);
        if (!evaluator.error().isEmpty() || result.isNan())
            return false;
        HistoryEntry entry(typed, result, evaluator.interpretedExpression(), context);
        entry.setRenderedLines(historyResultLines(entry, context, &evaluator));
        session.addHistoryEntry(entry);
        display.refresh();
        display.viewport()->repaint();
        return display.shownEntryCount() == 1;
    }
};

struct Summary
{
    std::string name;
    double oursMin, oursMedian, peerMin, peerMedian;
    // Counted in the sum over the typical lines.
    bool typical = true;
};
std::vector<Summary> summaries;

struct Sides
{
    std::function<void()> ours;
    std::function<void()> peer;
};

void runLine(benchmark::State &state, const std::string &name, const Sides &sides, bool typical = true)
{
    // Batches of about 2 ms, 101 rounds.
    AlternatingTimes times;
    for (auto _ : state)
        times = timeAlternating(sides.ours, sides.peer, 101, 2000000.0, 1 << 16);
    const std::vector<double> &ours = times.ours;
    const std::vector<double> &peer = times.theirs;
    Summary s{name, *std::min_element(ours.begin(), ours.end()), median(ours), 0, 0, typical};
    state.counters["ours_min_us"] = s.oursMin / 1000;
    state.counters["ours_median_us"] = s.oursMedian / 1000;
    if (!peer.empty()) {
        s.peerMin = *std::min_element(peer.begin(), peer.end());
        s.peerMedian = median(peer);
        state.counters["peer_min_us"] = s.peerMin / 1000;
        state.counters["peer_median_us"] = s.peerMedian / 1000;
        state.counters["ratio_median"] = s.oursMedian / s.peerMedian;
    }
    summaries.push_back(s);
}

void printTable()
{
    std::printf("\n| line | ours min | ours median | libqalculate min | libqalculate median | median ratio |\n");
    std::printf("|---|---|---|---|---|---|\n");
    Summary total{"all lines", 0, 0, 0, 0};
    int typicalRows = 0;
    for (const Summary &s : summaries) {
        if (!s.typical)
            continue;
        ++typicalRows;
        total.oursMin += s.oursMin;
        total.oursMedian += s.oursMedian;
        total.peerMin += s.peerMin;
        total.peerMedian += s.peerMedian;
    }
    std::vector<Summary> rows = summaries;
    if (typicalRows > 1)
        rows.push_back(total);
    for (const Summary &s : rows) {
        if (s.peerMedian > 0)
            std::printf("| %s | %.1f µs | %.1f µs | %.1f µs | %.1f µs | %.2f× |\n", s.name.c_str(),
                        s.oursMin / 1000, s.oursMedian / 1000, s.peerMin / 1000, s.peerMedian / 1000,
                        s.oursMedian / s.peerMedian);
        else
            std::printf("| %s | %.1f µs | %.1f µs | — | — | — |\n", s.name.c_str(), s.oursMin / 1000,
                        s.oursMedian / 1000);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useWidgetBenchmarkEnvironment(home);
    QApplication app(argc, argv);

    Settings *settings = Settings::instance();
    Evaluator evaluator;
    defineBuiltInVariables(evaluator, EvalContext::fromSettings(*settings));
#ifdef QUARK_HAVE_LIBQALCULATE
    TypedLinePeer peer;
#endif

    std::vector<std::string> names;
    std::vector<Sides> sides;
    for (const Line &line : lines) {
        const QString typed = QString::fromUtf8(line.ours);
        if (!enterLine(evaluator, settings, typed)) {
            std::fprintf(stderr, "did not evaluate: %s\n", line.ours);
            return 1;
        }
        Sides s;
        s.ours = [&evaluator, settings, typed] { enterLine(evaluator, settings, typed); };
#ifdef QUARK_HAVE_LIBQALCULATE
        const std::string peerText = line.peer;
        std::fprintf(stderr, "%s  ->  %s\n", line.ours, peer.run(peerText).c_str());
        s.peer = [&peer, peerText] { benchmark::DoNotOptimize(peer.run(peerText)); };
#endif
        names.emplace_back(line.ours);
        sides.push_back(std::move(s));
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string &name = names[i];
        const Sides &s = sides[i];
        benchmark::RegisterBenchmark(("BM_typedLine/" + name).c_str(),
                                     [&name, &s](benchmark::State &state) { runLine(state, name, s); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    // The large result shown.
    ShownResult shown;
    const QString inverseTyped = inverseLine();
    if (!shown.show(settings, inverseTyped)) {
        std::fprintf(stderr, "did not evaluate: the 40×40 inverse\n");
        return 1;
    }
    Sides inverseSides;
    inverseSides.ours = [&shown, settings, inverseTyped] { shown.show(settings, inverseTyped); };
#ifdef QUARK_HAVE_LIBQALCULATE
    const std::string inversePeerText = peerInverseLine();
    std::fprintf(stderr, "the 40×40 inverse  ->  %.60s...\n", peer.run(inversePeerText).c_str());
    inverseSides.peer = [&peer, inversePeerText] { benchmark::DoNotOptimize(peer.run(inversePeerText)); };
#endif
    const std::string inverseName = "inv40x40";
    benchmark::RegisterBenchmark("BM_shownResult/inv40x40", [&inverseName, &inverseSides](benchmark::State &state) {
        runLine(state, inverseName, inverseSides, false);
    })->Iterations(1)->Unit(benchmark::kMillisecond);
    const int rc = runRegisteredBenchmarks(argc, argv);
    printTable();
    return rc;
}
