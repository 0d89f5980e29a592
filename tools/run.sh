#!/usr/bin/env bash
# Builds the programs and starts the clock under Wine.
# On the user's display it runs until closed. Without a display it runs on a virtual one,
# saves a screenshot of the screen after start-up, prints its path and closes the clock.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh" --run
"$root/tools/build.sh" win --target lumenhour lumennet
source "$root/tools/wine-env.sh"
lh_wine_prefix "$root/build/win/wineprefix"
exe=$root/build/win/bin/lumenhour.exe

if [[ -n ${DISPLAY:-} ]]; then
    exec "$WINE_BIN" "$exe" "$@"
fi

shot=${LH_SCREENSHOT:-$root/build/screenshot.png}
"$root/tools/with-display.sh" --wineprefix "$WINEPREFIX" "$root/tools/screenshot.sh" "$shot" "$exe" "$@"
echo "screenshot: $shot"
