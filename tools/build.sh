#!/usr/bin/env bash
# Configures (once) and builds one of the two builds into build/<kind>.
#   tools/build.sh win|host|host-clang [cmake --build options...]
# LH_BUILD_ROOT puts the build folders elsewhere (default: build/).
# LH_BUILD_TESTS=ON|OFF builds the tests or not (configured again when the build holds the other
# choice); unset, a new build has them and an existing one keeps its choice.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kind=${1:?win, host or host-clang}; shift
dir=${LH_BUILD_ROOT:-$root/build}/$kind
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
case $kind in
    win)  args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release) ;;
    host) args=(-DCMAKE_BUILD_TYPE=Debug) ;;
    # The portable set again with clang: it refuses slips g++ lets through (a missing header).
    host-clang) args=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    *) echo "build: unknown build '$kind'" >&2; exit 2 ;;
esac
tests=()
[[ -n ${LH_BUILD_TESTS:-} ]] && tests=(-DLH_BUILD_TESTS="$LH_BUILD_TESTS")
if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$dir" "${gen[@]}" "${args[@]}" "${tests[@]}" >/dev/null
elif ((${#tests[@]})) && ! grep -qx "LH_BUILD_TESTS:BOOL=$LH_BUILD_TESTS" "$dir/CMakeCache.txt"; then
    cmake -S "$root" -B "$dir" "${tests[@]}" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" "$@"
