// The common body of the benchmarks' main functions: the arguments go to
// Google Benchmark, every registered benchmark runs. The caller creates the
// Qt application object it needs (and sets test mode) first.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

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
    return 0;
}
