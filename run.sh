#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUARK_BUILD_BENCH=ON >/dev/null
cmake --build build/release -j"$(nproc)"
if [ -x build/release/app/quarkulator ]; then
    exec build/release/app/quarkulator "$@"
fi
echo
echo "Built the number engine, the settings layer, the tests and the benchmarks"
echo "(build/release). The calculator's main window is not built yet, so there"
echo "is nothing to start; ./test.sh runs the test suite."
