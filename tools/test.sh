#!/usr/bin/env bash
# Builds both builds and runs every test: the portable ones natively, the Windows ones under Wine
# on a virtual display of their own. Exits non-zero when anything fails.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
"$root/tools/setup.sh" || exit 1
# A build the run command made has no tests: switch them on.
export LH_BUILD_TESTS=ON

"$root/tools/build.sh" host || exit 1
"$root/tools/build.sh" host-clang || exit 1
"$root/tools/build.sh" win || exit 1

out=${LH_BUILD_ROOT:-$root/build}
status=0
ctest --test-dir "$out/host" --output-on-failure --parallel "$(nproc)" "$@" || status=1
ctest --test-dir "$out/host-clang" --output-on-failure --parallel "$(nproc)" "$@" || status=1
# One display and one Wine prefix for the whole Windows run.
env -u DISPLAY "$root/tools/with-display.sh" --wineprefix "$out/win/wineprefix" \
    ctest --test-dir "$out/win" --output-on-failure "$@" || status=1
exit $status
