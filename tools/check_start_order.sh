#!/bin/sh
# Says how many of the functions a start order list names the linked
# program no longer has (renamed or removed since the list was written),
# and how to write the list afresh. Used by builds that cannot list the
# start themselves (no valgrind or Xvfb, app/CMakeLists.txt); never fails
# the build: a stale list only packs the start's code less tightly.
#
#   tools/check_start_order.sh program list
set -eu
program=$1
list=$2
command -v nm >/dev/null 2>&1 || exit 0
defined=$(mktemp)
trap 'rm -f "$defined"' EXIT
nm --defined-only "$program" | awk '{ print $3 }' | sort -u > "$defined"
listed=$(sort -u "$list" | wc -l)
missing=$(sort -u "$list" | comm -23 - "$defined" | wc -l)
if [ "$missing" -gt 0 ]; then
    echo "start order: $missing of the $listed functions $list names are not in the program;" \
         "tools/gen_start_order.sh writes the list afresh (it needs valgrind and Xvfb)"
fi
