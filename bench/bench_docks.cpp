// The cost of the list docks' work on a keystroke and after an evaluation:
// - one keystroke's filter over the 394 catalogue constants (domain "All"),
//   the search text flipping between two texts so that every call rebuilds;
// - the same over the 150 built-in functions;
// - one history dock update after an evaluation, on sessions of 1,000 and
//   10,000 entries: appending a row while the history grows, and dropping
//   the top row and appending one while the full ring rotates. The update
//   should not grow with the history's length.
// The widgets are shown on the offscreen platform outside any dock, so no
// work is deferred. Timed: the filter or update call alone; the evaluation
// (adding the entry) and the event loop run with the clock paused.
//
// Reported per call over repetitions: minimum and median.
#include "docks/constantswidget.h"
#include "docks/functionswidget.h"
#include "docks/historywidget.h"
#include "editor/themedlineedit.h"
#include "historyentry.h"
#include "session.h"

#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace {

void BM_ConstantsKeystrokeFilter(benchmark::State &state)
{
    ConstantsWidget widget(nullptr, {QStringLiteral("All"), QString(), QString()});
    widget.resize(600, 500);
    widget.show();
    QCoreApplication::processEvents();
    const QString searches[] = {QStringLiteral("m"), QStringLiteral("ma")};
    int turn = 0;
    for (auto _ : state) {
        // The text changes as typing does; the timer it starts is not timed.
        state.PauseTiming();
        widget.searchField()->setText(searches[turn++ % 2]);
        state.ResumeTiming();
        widget.filter();
        benchmark::DoNotOptimize(widget.treeWidget()->topLevelItemCount());
    }
}
BENCHMARK(BM_ConstantsKeystrokeFilter)->Unit(benchmark::kMillisecond)->Apply(withMinimum);

void BM_FunctionsKeystrokeFilter(benchmark::State &state)
{
    FunctionsWidget widget;
    widget.resize(400, 500);
    widget.show();
    QCoreApplication::processEvents();
    const QString searches[] = {QStringLiteral("s"), QStringLiteral("si")};
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        widget.setSearchText(searches[turn++ % 2]);
        state.ResumeTiming();
        widget.updateList();
        benchmark::DoNotOptimize(widget.treeWidget()->topLevelItemCount());
    }
}
BENCHMARK(BM_FunctionsKeystrokeFilter)->Unit(benchmark::kMillisecond)->Apply(withMinimum);

HistoryEntry entry(int i)
{
    return HistoryEntry(QStringLiteral("%1+%2").arg(i).arg(i % 97), Quantity(i), QString(),
                        HistoryEntryContext::current());
}

// A history widget showing a session of `entries` entries; the ring holds
// `limit` entries at most.
struct ShownHistory
{
    Session session;
    HistoryWidget widget;

    ShownHistory(int entries, int limit)
    {
        session.setHistorySizeLimit(limit);
        for (int i = 0; i < entries; ++i)
            session.addHistoryEntry(entry(i));
        widget.setSession(&session);
        widget.resize(400, 500);
        widget.show();
        QCoreApplication::processEvents();
    }
};

void timeHistoryUpdates(benchmark::State &state, ShownHistory &history)
{
    int next = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        history.session.addHistoryEntry(entry(next++));
        state.ResumeTiming();
        history.widget.updateHistory();
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_HistoryUpdateGrowing(benchmark::State &state)
{
    // Room for every entry the benchmark adds: each update appends a row.
    ShownHistory history(int(state.range(0)), 4 * int(state.range(0)) + 100000);
    timeHistoryUpdates(state, history);
}
BENCHMARK(BM_HistoryUpdateGrowing)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(withMinimum);

void BM_HistoryUpdateFullRing(benchmark::State &state)
{
    // The ring is full: each update drops the top row and appends one.
    ShownHistory history(int(state.range(0)), int(state.range(0)));
    timeHistoryUpdates(state, history);
}
BENCHMARK(BM_HistoryUpdateFullRing)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(withMinimum);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useWidgetBenchmarkEnvironment(home);
    QApplication app(argc, argv);
    return runRegisteredBenchmarks(argc, argv);
}
