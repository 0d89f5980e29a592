#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb, 24-bit), then stops that display.
#   tools/with-display.sh [--wineprefix DIR] command args...
# With --wineprefix, Wine runs in that prefix and its processes are ended before the display goes.
set -uo pipefail
prefix=
if [[ ${1:-} == --wineprefix ]]; then
    mkdir -p "$2"
    prefix=$(cd "$2" && pwd)
    export WINEPREFIX=$prefix
    shift 2
fi

fifo=$(mktemp -u /tmp/lh-xvfb.XXXXXX)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 display <"$fifo"
rm -f "$fifo"
if [[ -z ${display:-} ]]; then
    echo "with-display: Xvfb did not start" >&2
    kill "$xvfb_pid" 2>/dev/null
    exit 1
fi
export DISPLAY=:$display
unset WAYLAND_DISPLAY

"$@"
rc=$?

if [[ -n $prefix ]]; then
    source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
    "$WINESERVER_BIN" -k 2>/dev/null
fi
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
exit $rc
