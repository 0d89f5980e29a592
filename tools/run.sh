#!/usr/bin/env bash
# Builds the programs and starts the clock under Wine; arguments go to the clock ("/s": simple mode).
# On the user's display it runs until closed. Without a display it runs on a virtual one,
# saves a screenshot once the clock's window shows, prints its path and closes the clock.
#   LH_PAGE=0..6      the page to open (written to the run's settings first)
#   LH_SCREENSHOT=F   where the screenshot goes (default build/screenshot.png)
#   LH_BUILD_ROOT=D   build folders under D (default build/), as for tools/build.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${LH_BUILD_ROOT:-$root/build}
"$root/tools/setup.sh" --run
"$root/tools/build.sh" win --target lumenhour lumennet lh_wait_window
source "$root/tools/wine-env.sh"
lh_wine_prefix "$out/win/wineprefix"
exe=$out/win/bin/lumenhour.exe
[[ -x $exe ]] || { echo "run: $exe was not built" >&2; exit 1; }

if [[ -n ${LH_PAGE:-} ]]; then
    [[ $LH_PAGE =~ ^[0-6]$ ]] || { echo "run: LH_PAGE must be 0 to 6" >&2; exit 2; }
    "$WINE_BIN" reg add 'HKCU\Software\Nadrel\Lumen Hour\Option' /v Page /t REG_DWORD /d "$LH_PAGE" /f >/dev/null
fi

if [[ -n ${DISPLAY:-} ]]; then
    exec "$WINE_BIN" "$exe" "$@"
fi

shot=${LH_SCREENSHOT:-$out/screenshot.png}
"$root/tools/with-display.sh" --wineprefix "$WINEPREFIX" \
    "$root/tools/screenshot.sh" "$shot" TfrmMain "$out/win/tools/wait_window.exe" "$exe" "$@"
echo "screenshot: $shot"
