#!/usr/bin/env bash
# On the current (virtual) display: starts a Windows program, waits for its window of the given
# class, saves a PNG of the screen and closes the program. Fails when the window never shows.
#   tools/screenshot.sh out.png WindowClass wait_window.exe program.exe args...
# LH_WINE_LOG=F sends the Wine processes' own messages to file F instead of the terminal.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
out=$1 class=$2 waiter=$3 exe=$4
shift 4
exec 3>&2  # this script's own messages
[[ -n ${LH_WINE_LOG:-} ]] && exec 2>>"$LH_WINE_LOG"
"$WINE_BIN" "$exe" "$@" >&2 &
pid=$!
stop() {
    # A normal close (WM_CLOSE), so the program saves its settings as it would for a user.
    "$WINE_BIN" taskkill /im "$(basename "$exe")" >/dev/null 2>&1
    for _ in $(seq 1 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
if ! "$WINE_BIN" "$waiter" "$class" 90; then
    echo "screenshot: no window of class $class appeared" >&3
    stop
    exit 1
fi
sleep 1.5  # the first paint
mkdir -p "$(dirname "$out")"
if ! import -window root "$out"; then
    echo "screenshot: could not save $out" >&3
    stop
    exit 1
fi
stop
exit 0
