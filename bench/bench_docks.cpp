// The cost of the list docks' work on a keystroke and after an evaluation:
// - one keystroke's filter over the 394 catalogue constants (domain "All"),
//   the search text flipping between two texts so that every call rebuilds;
// - the same over the 150 built-in functions;
// - one history dock update after an evaluation, on sessions of 1,000 and
//   10,000 entries: appending a row while the history grows, and dropping
//   the top row and appending one while the full ring rotates. The update
//   should not grow with the history's length. Second argument 0: the
//   update call alone; 1: the update and the event loop's pass after it,
//   where the list view lays out its rows and paints.
// The widgets are shown on the offscreen platform outside any dock, so no
// work is deferred. Timed: the filter or update call (and, where said, the
// event loop's pass); the evaluation (adding the entry) runs with the clock
// paused.
//
// Reported per call over repetitions: minimum and median.
#include "docks/constantswidget.h"
#include "docks/functionswidget.h"
#include "docks/historywidget.h"
#include "editor/themedlineedit.h"
#include "historyentry.h"
#include "session.h"
#include "settings.h"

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
        pauseTimedPart(state);
        widget.searchField()->setText(searches[turn++ % 2]);
        resumeTimedPart(state);
        widget.filter();
        benchmark::DoNotOptimize(widget.treeWidget()->topLevelItemCount());
    }
    endMeasuredPart();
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
        pauseTimedPart(state);
        widget.setSearchText(searches[turn++ % 2]);
        resumeTimedPart(state);
        widget.updateList();
        benchmark::DoNotOptimize(widget.treeWidget()->topLevelItemCount());
    }
    endMeasuredPart();
}
BENCHMARK(BM_FunctionsKeystrokeFilter)->Unit(benchmark::kMillisecond)->Apply(withMinimum);

HistoryEntry entry(int i)
{
    return HistoryEntry(QStringLiteral("%1+%2").arg(i).arg(i % 97), Quantity(i), QString(),
                        EvalContext::fromSettings(*Settings::instance()));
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

// Times the update alone, or with range(1) = 1 the update and the pass of
// the event loop after it (the list view's deferred layout and painting).
void timeHistoryUpdates(benchmark::State &state, ShownHistory &history)
{
    int next = int(state.range(0));
    const bool withEventLoop = state.range(1) != 0;
    for (auto _ : state) {
        pauseTimedPart(state);
        history.session.addHistoryEntry(entry(next++));
        resumeTimedPart(state);
        history.widget.updateHistory();
        if (withEventLoop) {
            QCoreApplication::processEvents();
            endMeasuredPart();
            continue;
        }
        pauseTimedPart(state);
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
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Apply(withMinimum);

void BM_HistoryUpdateFullRing(benchmark::State &state)
{
    // The ring is full: each update drops the top row and appends one.
    ShownHistory history(int(state.range(0)), int(state.range(0)));
    timeHistoryUpdates(state, history);
}
BENCHMARK(BM_HistoryUpdateFullRing)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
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
