// The common body of the benchmarks' main functions: the arguments go to
// Google Benchmark, every registered benchmark runs. The caller creates the
// Qt application object it needs (and sets test mode) first.
//
// Instruction counts of the timed parts, where wall time is too noisy: a
// benchmark marks each timed part with beginMeasuredPart and endMeasuredPart
// (resumeTimedPart and pauseTimedPart do both with the timer). Run under
// callgrind with collection off,
//   valgrind --tool=callgrind --collect-atstart=no ./bench_x
//       --benchmark_filter=<one benchmark> --benchmark_min_time=0.000001
//       --benchmark_repetitions=<n>
// only the marked parts are collected, after the first WarmUpParts (which
// fill caches and make first-use objects), and the number of collected parts
// is printed at the end: the total Ir divided by it is the count per part.
// Outside valgrind the marks cost a few instructions and collect nothing.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUARK_BENCH_CALLGRIND 1
#endif

// Marked parts that run before any is collected.
inline constexpr int WarmUpParts = 5;

struct MeasuredParts
{
    int seen = 0;
    int collected = 0;
    bool collecting = false;
};

inline MeasuredParts &measuredParts()
{
    static MeasuredParts parts;
    return parts;
}

inline void beginMeasuredPart()
{
#ifdef QUARK_BENCH_CALLGRIND
    MeasuredParts &parts = measuredParts();
    if (RUNNING_ON_VALGRIND && !parts.collecting && ++parts.seen > WarmUpParts) {
        parts.collecting = true;
        CALLGRIND_TOGGLE_COLLECT;
    }
#endif
}

inline void endMeasuredPart()
{
#ifdef QUARK_BENCH_CALLGRIND
    MeasuredParts &parts = measuredParts();
    if (parts.collecting) {
        CALLGRIND_TOGGLE_COLLECT;
        parts.collecting = false;
        ++parts.collected;
    }
#endif
}

inline void resumeTimedPart(benchmark::State &state)
{
    state.ResumeTiming();
    beginMeasuredPart();
}

inline void pauseTimedPart(benchmark::State &state)
{
    endMeasuredPart();
    state.PauseTiming();
}

// Fifteen repetitions reported as aggregates, the minimum among them; for
// BENCHMARK(...)->Apply(withMinimum).
inline void withMinimum(benchmark::internal::Benchmark *bench)
{
    bench->Repetitions(15)->ReportAggregatesOnly(true)->ComputeStatistics(
        "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

// For a benchmark with widgets, before its application object: test mode,
// HOME and the XDG folders inside home, the offscreen platform and no
// update check.
inline void useWidgetBenchmarkEnvironment(const QTemporaryDir &home)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name))));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
}

inline int runRegisteredBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef QUARK_BENCH_CALLGRIND
    if (RUNNING_ON_VALGRIND)
        std::fprintf(stderr, "callgrind: %d measured parts collected\n", measuredParts().collected);
#endif
    return 0;
}
