#!/usr/bin/env bash
# Installs what is missing, builds the calculator (a release build of its
# own target only: tests and benchmarks are left to ./test.sh and to the
# benchmark build the README names) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
# Clang and lld, as the benchmarks build it: the functions an empty start
# runs are then linked next to each other (QUARK_START_ORDER).
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUARK_BUILD_TESTS=OFF -DQUARK_BUILD_BENCH=OFF \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build/release -j"$(nproc)" --target quarkulator
exec build/release/app/quarkulator "$@"
