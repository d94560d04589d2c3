#!/usr/bin/env bash
# Installs what is missing, builds the calculator (a release build of its
# own target only: tests and benchmarks are left to ./test.sh and to the
# benchmark build the README names) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUARK_BUILD_TESTS=OFF -DQUARK_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target quarkulator
exec build/release/app/quarkulator "$@"
