#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs a Windows program under Wine in the build tree's own prefix.
#   tools/wine-run.sh BUILD_DIR program.exe args...
# Starts a virtual display when none is set. The exit code is the program's.
# Wine's own error messages are kept aside (LH_WINEDEBUG, when set, goes to the terminal as it is):
# when the program ends non-zero without printing anything, they are shown with its exit code,
# since a program that Wine failed to start says nothing itself.
set -uo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
build=$1; shift
source "$here/wine-env.sh"
lh_wine_prefix "$build/wineprefix"
run=("$WINE_BIN" "$@")
[[ -z ${DISPLAY:-} ]] && run=("$here/with-display.sh" --wineprefix "$WINEPREFIX" "${run[@]}")
if [[ -n ${LH_WINEDEBUG:-} ]]; then
    exec "${run[@]}"
fi

export WINEDEBUG=-all,err+all
work=$(mktemp -d -t lh-wine.XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
# Plain files, not pipes: every line the program wrote is there once it has ended, and what Wine
# and the program's children write later cannot hold the script up. Its standard output is shown
# as it comes (tail stops once the program has ended and the rest is read), its standard error
# afterwards, without Wine's own lines. "<&0" keeps the input that a background job would lose.
"${run[@]}" <&0 >"$work/out" 2>"$work/err" &
program=$!
tail -s 0.2 -n +1 -f --pid="$program" "$work/out" &
shown=$!
wait "$program"
rc=$?
wait "$shown"
# Wine's debug lines read "err:channel:function ...", after a thread (and process) id if any;
# its loader's own lines begin with "wine:" and also reach the terminal. The override of
# winemenubuilder.exe (wine-env.sh) makes wineboot report the same error on every new session.
awk -v said="$work/said" -v printed="$work/printed" '
    /^([0-9a-f]+:)?([0-9a-f]+:)?err:wineboot:.*winemenubuilder\.exe.*\(126\)/ { next }
    /^([0-9a-f]+:)?([0-9a-f]+:)?(err|warn|fixme|trace):/ { print >> said; next }
    { print }
    /^wine(server)?( client error)?:/ { print >> said; next }
    { print >> printed }' "$work/err" >&2
if [[ $rc -ne 0 && ! -s $work/out && ! -s $work/printed ]]; then
    {
        echo "wine-run: $(basename "$1") ended with exit code $rc and printed nothing."
        if [[ -s $work/said ]]; then
            echo "wine-run: Wine said (last 50 lines):"
            tail -n 50 "$work/said"
        else
            echo "wine-run: Wine said nothing either."
        fi
    } >&2
fi
exit $rc
