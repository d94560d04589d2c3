#!/bin/sh
# Builds the calculator, the minimal Qt widgets program (minimal_window) and
# the start benchmark (bench_start) in a Release benchmark folder, then times
# the two starts interleaved on a private Xvfb server until each window is
# mapped (minimum and median over the rounds) and types 5,000 lines into the
# calculator, reading its resident memory.
#
#   bench/start.sh [build folder] [rounds] [benchmark options...]
#
# Defaults: build/bench and 20 rounds; BUILD_JOBS sets the build's jobs (3).
# The programs inherit the script's CPU affinity: run it pinned, e.g.
#   taskset -c 6 bench/start.sh build/bench 30 --benchmark_filter=Start
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$source/build/bench}
rounds=${2:-20}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DQUARK_BUILD_TESTS=OFF -DQUARK_BUILD_BENCH=ON
fi
cmake --build "$build" -j"${BUILD_JOBS:-3}" --target quarkulator minimal_window bench_start
QUARK_BENCH_START_ROUNDS=$rounds exec "$build/bench/bench_start" "$@"
