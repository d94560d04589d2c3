#!/bin/sh
# Writes the start order list: the calculator's own functions that an empty
# start runs until its first window is idle, as mangled symbol names, one a
# line, followed by those that only a start restoring the saved windows
# runs. The link places them together (QUARK_START_ORDER in the top
# CMakeLists.txt); the build runs this script on a program linked without
# the list (app/CMakeLists.txt), and app/start_order.txt is the list of
# builds without valgrind or Xvfb. The lists are read from two callgrind
# runs on a private Xvfb server: one with a fresh home folder, ended as a
# user's session ends (the calculator saves its windows), then one that
# restores them. Each run is ended once the program has gone idle (its
# processor time still for a second), or after the longest time given.
#
#   tools/gen_start_order.sh [program] [list] [longest seconds]
#
# Defaults: build/bench/app/quarkulator, app/start_order.txt and 60
# seconds. Needs valgrind and Xvfb. A run that lists too few functions (no
# window came up) leaves the list as it was and fails.
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$source/build/bench/app/quarkulator}
list=${2:-$source/app/start_order.txt}
longest=${3:-60}
[ -x "$program" ] || { echo "no calculator at $program" >&2; exit 1; }
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/data/Quarkulator/sessions" "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
printf '[General]\nConfigVersion=1200\nQuarkulator\\General\\NumberFormatStyle=0\n' \
    > "$work/data/Quarkulator/Quarkulator.ini"
# The server picks a free display itself and names it when it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n 1 "$work/display")
ticks() {
    # utime + stime of process $1 (fields 14 and 15 after the command name).
    sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | awk '{ print $12 + $13 }'
}
# One start under callgrind into the file named, ended as a session ends
# (SIGTERM), which saves its windows for the next start, once it is idle:
# at most two clock ticks of processor time in a second (a blinking cursor
# costs less), and no sooner than after three seconds.
profile_start() {
    env -u DBUS_SESSION_BUS_ADDRESS HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        QUARKULATOR_TEST_SKIP_UPDATE_CHECK=1 \
        valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
        --callgrind-out-file="$1" "$program" >/dev/null 2>&1 &
    calculator=$!
    sleep 3
    waited=3
    last=$(ticks "$calculator")
    while [ "$waited" -lt "$longest" ] && kill -0 "$calculator" 2>/dev/null; do
        sleep 1
        waited=$((waited + 1))
        now=$(ticks "$calculator")
        [ -n "$now" ] && [ -n "$last" ] && [ $((now - last)) -le 2 ] && break
        last=$now
    done
    kill "$calculator" 2>/dev/null || true
    wait "$calculator" || true
}
profile_start "$work/fresh.out"
profile_start "$work/restoring.out"
# Each function of the program's own object, once, in the order callgrind
# lists them: the fresh start's first. A recursive call's mark ('2) is no
# part of the name; code without a symbol (an address, "(below main)") has
# none to place.
name=$(basename "$program")
awk -v own="/$name\$" '/^ob=/ { mine = ($0 ~ own) }
     /^fn=/ && mine { f = substr($0, 4); sub(/\047[0-9]+$/, "", f); if (f ~ /^(0x|\()/) next
                      if (!(f in seen)) { seen[f] = 1; print f } }' \
    "$work/fresh.out" "$work/restoring.out" > "$work/start_order.txt"
# A run that never got to its window leaves the list as it was.
[ "$(wc -l < "$work/start_order.txt")" -ge 100 ] || { echo "the run listed too few functions" >&2; exit 1; }
mv "$work/start_order.txt" "$list"
wc -l < "$list"
