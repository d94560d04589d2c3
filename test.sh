#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
export QT_QPA_PLATFORM=offscreen
# Freed blocks are overwritten, so that a library built without the
# sanitizer (Qt) that reads freed memory trips over it instead of reading
# the stale contents.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:max_free_fill_size=4096}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARK_SANITIZE=ON -DQUARK_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$(nproc)"
cd build/sanitize
ctest --output-on-failure -j"$(nproc)" "$@"
