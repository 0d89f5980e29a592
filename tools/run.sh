#!/usr/bin/env bash
# Builds the programs and starts the clock under Wine; arguments go to the clock ("/s": simple mode).
# On the user's display it runs until closed. Without a display it runs on a virtual one,
# saves a screenshot once the clock's window shows, prints its path and closes the clock.
# The clock runs from a folder of the user's own beside a Wine prefix of the user's own, both
# outside the build tree, so that its settings and the files put beside it outlive a rebuild:
# $XDG_DATA_HOME/lumenhour/clock and $XDG_DATA_HOME/lumenhour/wineprefix (without XDG_DATA_HOME,
# under ~/.local/share). Each run brings the shipped files in the clock's folder up to date with
# the build's ship/ folder and leaves every other file there alone. Wine's own messages go to
# run.log beside them; the log of the run before stays there as run.previous.log.
#   LH_PAGE=0..6      the page to open (written to the run's settings first)
#   LH_SCREENSHOT=F   where the screenshot goes (default build/screenshot.png)
#   LH_BUILD_ROOT=D   build folders under D (default build/), as for tools/build.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${LH_BUILD_ROOT:-$root/build}
"$root/tools/setup.sh" --run
# A first build for the run leaves the tests out: they need tools that only the test command installs.
[[ -f $out/win/CMakeCache.txt ]] || export LH_BUILD_TESTS=OFF
"$root/tools/build.sh" win --target lh_ship lh_wait_window
ship=$out/win/ship
[[ -x $ship/lumenhour.exe ]] || { echo "run: $ship/lumenhour.exe was not built" >&2; exit 1; }

data=${XDG_DATA_HOME:-$HOME/.local/share}/lumenhour
mkdir -p "$data"
source "$root/tools/clock-folder.sh"
lh_update_clock_folder "$ship" "$data/clock" || { echo "run: cannot bring $data/clock up to date" >&2; exit 1; }
exe=$data/clock/lumenhour.exe
log=$data/run.log
# A run that went wrong is often looked into only after the next start: its log stays.
[[ -f $log ]] && mv -f "$log" "$data/run.previous.log"
echo "run: $(date '+%Y-%m-%d %H:%M:%S') $exe $*" >"$log"
echo "run: Wine's own messages go to $log"
source "$root/tools/wine-env.sh"
lh_wine_prefix "$data/wineprefix" 2>>"$log"
export LH_WINE_LOG=$log

if [[ -n ${LH_PAGE:-} ]]; then
    [[ $LH_PAGE =~ ^[0-6]$ ]] || { echo "run: LH_PAGE must be 0 to 6" >&2; exit 2; }
    "$WINE_BIN" reg add 'HKCU\Software\Nadrel\Lumen Hour\Option' /v Page /t REG_DWORD /d "$LH_PAGE" /f \
        >/dev/null 2>>"$log"
fi

if [[ -n ${DISPLAY:-} ]]; then
    rc=0
    "$WINE_BIN" "$exe" "$@" >>"$log" 2>&1 || rc=$?
    ((rc == 0)) || echo "run: the clock ended with code $rc (see $log)" >&2
    exit $rc
fi

shot=${LH_SCREENSHOT:-$out/screenshot.png}
"$root/tools/with-display.sh" --wineprefix "$WINEPREFIX" \
    "$root/tools/screenshot.sh" "$shot" TfrmMain "$out/win/tools/wait_window.exe" "$exe" "$@"
echo "screenshot: $shot"
