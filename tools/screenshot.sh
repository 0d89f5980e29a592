#!/usr/bin/env bash
# On the current (virtual) display: starts a Windows program, waits for its window, saves a PNG
# of the screen and closes the program.
#   tools/screenshot.sh out.png program.exe args...
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
out=$1; shift
exe=$1; shift
"$WINE_BIN" "$exe" "$@" &
pid=$!
# A window is on screen when the X root has a mapped child other than Wine's own helpers.
for _ in $(seq 1 60); do
    sleep 0.5
    if xwininfo -root -children 2>/dev/null | grep -q '"'; then break; fi
done
sleep 1.5
mkdir -p "$(dirname "$out")"
import -window root "$out"
# A normal close (WM_CLOSE), so the program saves its settings as it would for a user.
"$WINE_BIN" taskkill /im "$(basename "$exe")" >/dev/null 2>&1
for _ in $(seq 1 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit 0
