#!/usr/bin/env bash
# Configures (once) and builds one of the two builds into build/<kind>.
#   tools/build.sh win|host [cmake --build options...]
# LH_BUILD_ROOT puts the build folders elsewhere (default: build/).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kind=${1:?win or host}; shift
dir=${LH_BUILD_ROOT:-$root/build}/$kind
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
case $kind in
    win)  args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release) ;;
    host) args=(-DCMAKE_BUILD_TYPE=Debug) ;;
    *) echo "build: unknown build '$kind'" >&2; exit 2 ;;
esac
if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$dir" "${gen[@]}" "${args[@]}" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" "$@"
