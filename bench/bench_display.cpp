// The history view's two refresh costs: one new calculation reaching a view
// that already shows a full window of 800 entries, and showing a restored
// 10,000-entry session from scratch.
#include "display/resultdisplay.h"
#include "evaluator.h"
#include "historyentry.h"
#include "session.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonObject>
#include <QStandardPaths>

#include <memory>

namespace {

// Calculations with distinct expression lines, evaluated once up front.
QList<HistoryEntry> makeEntries(int count)
{
    Evaluator evaluator;
    evaluator.defineBuiltInVariables();
    QList<HistoryEntry> entries;
    entries.reserve(count);
    for (int k = 0; k < count; ++k) {
        const QString typed = QStringLiteral("%1 * 3.25 + sqrt(%2)").arg(k).arg(k % 17 + 2);
        evaluator.setExpression(evaluator.normalizeInput(typed));
        const Quantity result = evaluator.evaluateAndStoreAns();
        entries.append(HistoryEntry(typed, result, evaluator.interpretedExpression(),
                                    HistoryEntryContext::current()));
    }
    return entries;
}

// (1) One calculation appended to a view showing 800 entries: the window is
// full, so the oldest shown entry goes and the new one is formatted and
// appended. Arg 0: the entry is formatted; arg 1: it carries stored lines.
void BM_AppendToFullWindow(benchmark::State &state)
{
    const bool stored = state.range(0) != 0;
    static const QList<HistoryEntry> pool = makeEntries(1000);
    Session session;
    session.setHistorySizeLimit(0);
    int next = 0;
    auto entryAt = [&](int k) {
        HistoryEntry entry = pool.at(k % pool.size());
        if (stored)
            entry.setRenderedLines(ResultDisplay::entryLines(entry, session.evaluator.get()));
        return entry;
    };
    for (; next < ResultDisplay::MaximumShownEntries; ++next)
        session.addHistoryEntry(entryAt(next));
    ResultDisplay display;
    display.resize(600, 800);
    display.setSession(&session);
    for (auto _ : state) {
        state.PauseTiming();
        const HistoryEntry entry = entryAt(next++);
        state.ResumeTiming();
        session.addHistoryEntry(entry);
        display.refresh();
    }
    benchmark::DoNotOptimize(display.document()->blockCount());
}
BENCHMARK(BM_AppendToFullWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// (2) A restored session of 10,000 calculations, unlimited history: the
// view is pointed at it and filled from scratch. The body is read before
// the clock runs; the entries are parsed (materialised) inside it.
void BM_ShowRestoredSession(benchmark::State &state)
{
    QJsonObject body;
    {
        Session source;
        source.setHistorySizeLimit(0);
        for (const HistoryEntry &entry : makeEntries(10000))
            source.addHistoryEntry(entry);
        source.serialize(body);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto session = std::make_unique<Session>();
        session->deSerialize(body);
        auto display = std::make_unique<ResultDisplay>();
        display->resize(600, 800);
        state.ResumeTiming();
        display->setSession(session.get());
        benchmark::DoNotOptimize(display->document()->blockCount());
        state.PauseTiming();
        display.reset();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowRestoredSession)->Unit(benchmark::kMillisecond);

// (3) Reserved: process start to the first window.

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
