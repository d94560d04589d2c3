#!/usr/bin/env bash
# Installs what is missing, builds with Clang's AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite headless. Arguments
# go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
export QT_QPA_PLATFORM=offscreen
# Freed blocks are overwritten, so that a library built without the
# sanitizer (Qt) that reads freed memory trips over it instead of reading
# the stale contents.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:max_free_fill_size=4096}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

build=build/sanitize
jobs=$(nproc)
# A build folder set up with another compiler is set up afresh with Clang;
# a new one uses Ninja where it is installed.
configure=(-S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARK_SANITIZE=ON -DQUARK_WERROR=ON
           -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14)
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++-14$' "$build/CMakeCache.txt"; then
    configure+=(--fresh)
fi
if [ ! -f "$build/CMakeCache.txt" ] || [[ " ${configure[*]} " == *" --fresh "* ]]; then
    if command -v ninja >/dev/null 2>&1; then
        configure+=(-G Ninja)
    fi
fi
# Each phase reports its wall-clock and processor time.
TIMEFORMAT='%R s wall clock, %U s user, %S s system'
cmake "${configure[@]}" >/dev/null
echo "Building in $build on $jobs cores"
time cmake --build "$build" -j"$jobs"

# The tests that mostly wait (on the X server, on the programs they start)
# run beside the computing ones: as many computing tests as cores, and as
# many waiting ones again (tests/CMakeLists.txt gives each its slot).
waiting=$(( jobs > 2 ? jobs : 2 ))
cd "$build"
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpus": [{"id": "0", "slots": %d}], "waiting": [{"id": "0", "slots": %d}]}]}\n' \
    "$jobs" "$waiting" > ctest-resources.json
echo "Testing: $jobs computing and $waiting waiting tests at a time"
time ctest --output-on-failure -j"$(( jobs + waiting ))" --resource-spec-file ctest-resources.json "$@"
