#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUARK_BUILD_BENCH=ON >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/app/quarkulator "$@"
