#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs a Windows program under Wine in the build tree's own prefix.
#   tools/wine-run.sh BUILD_DIR program.exe args...
# Starts a virtual display when none is set. The exit code is the program's.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
build=$1; shift
source "$here/wine-env.sh"
lh_wine_prefix "$build/wineprefix"
if [[ -z ${DISPLAY:-} ]]; then
    exec "$here/with-display.sh" --wineprefix "$WINEPREFIX" "$WINE_BIN" "$@"
fi
exec "$WINE_BIN" "$@"
