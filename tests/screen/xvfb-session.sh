#!/bin/sh
# Runs a command under an X server of its own (Xvfb) and ends the server
# after it: xvfb-session.sh [server arguments ...] -- command [arguments ...].
# The server picks a free display number itself (-displayfd), so any number
# of these may start side by side without two commands ever sharing, or
# missing, a server; the command's exit status is this script's.
set -eu

args=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    args="$args $1"
    shift
done
if [ $# -lt 2 ]; then
    echo "usage: $0 [server arguments ...] -- command [arguments ...]" >&2
    exit 2
fi
shift

dir=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-session.XXXXXX")
server=""
finish() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || :
        wait "$server" 2>/dev/null || :
    fi
    rm -rf "$dir"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server accepts every cookie of its authority file whatever display the
# entry names; the command's own file names the display the server took.
cookie=$(mcookie)
: >"$dir/server"; : >"$dir/client"
xauth -q -f "$dir/server" add :0 . "$cookie"
mkfifo "$dir/display"
# shellcheck disable=SC2086 # the server arguments are words of their own
Xvfb -displayfd 3 -nolisten tcp -auth "$dir/server" $args 3>"$dir/display" 2>"$dir/log" &
server=$!
number=""
read -r number <"$dir/display" || :
if [ -z "$number" ]; then
    echo "$0: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
xauth -q -f "$dir/client" add ":$number" . "$cookie"

status=0
DISPLAY=":$number" XAUTHORITY="$dir/client" "$@" || status=$?
exit "$status"
