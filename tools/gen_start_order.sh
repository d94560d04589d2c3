#!/bin/sh
# Writes app/start_order.txt: the calculator's own functions that an empty
# start runs until its first window is idle, as mangled symbol names, one a
# line, followed by those that only a start restoring the saved windows
# runs. The link places them together (QUARK_START_ORDER in the top
# CMakeLists.txt). The lists are read from two callgrind runs of a Release
# build on a private Xvfb server: one with a fresh home folder, ended as a
# user's session ends (the calculator saves its windows), then one that
# restores them.
#
#   tools/gen_start_order.sh [build folder] [seconds]
#
# Defaults: build/bench and 30 seconds under callgrind before each run is
# ended. Needs valgrind and Xvfb.
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$source/build/bench}
seconds=${2:-30}
program=$build/app/quarkulator
[ -x "$program" ] || { echo "no calculator at $program" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/Quarkulator/sessions" "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
printf '[General]\nConfigVersion=1200\nQuarkulator\\General\\NumberFormatStyle=0\n' \
    > "$work/data/Quarkulator/Quarkulator.ini"
# The server picks a free display itself and names it when it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { kill "$server"; echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n 1 "$work/display")
# One start under callgrind into the file named; the program is ended as a
# session ends (SIGTERM), which saves its windows for the next start.
profile_start() {
    env -u DBUS_SESSION_BUS_ADDRESS HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        QUARKULATOR_TEST_SKIP_UPDATE_CHECK=1 \
        valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
        --callgrind-out-file="$1" "$program" >/dev/null 2>&1 &
    calculator=$!
    sleep "$seconds"
    kill "$calculator"
    wait "$calculator" || true
}
profile_start "$work/fresh.out"
profile_start "$work/restoring.out"
kill "$server"
# Each function of the program's own object, once, in the order callgrind
# lists them: the fresh start's first.
awk '/^ob=/ { own = ($0 ~ /\/quarkulator$/) }
     /^fn=/ && own { name = substr($0, 4); if (!(name in seen)) { seen[name] = 1; print name } }' \
    "$work/fresh.out" "$work/restoring.out" > "$work/start_order.txt"
# A run that never got to its window leaves the list as it was.
[ "$(wc -l < "$work/start_order.txt")" -ge 100 ] || { echo "the run listed too few functions" >&2; exit 1; }
mv "$work/start_order.txt" "$source/app/start_order.txt"
wc -l < "$source/app/start_order.txt"
