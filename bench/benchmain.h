// The common body of the benchmarks' main functions: the arguments go to
// Google Benchmark, every registered benchmark runs. The caller creates the
// Qt application object it needs (and sets test mode) first.
#pragma once

#include <benchmark/benchmark.h>

inline int runRegisteredBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
