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
# Each run's folder holds a lock file that the run keeps locked for as long as it lives (with
# its pid, for a person looking): a folder whose lock nobody holds is left by a run that was
# killed (by CTest's time-out, say), whatever process now has that pid, and is removed here. The
# lock file takes its name only once locked, so no sweep finds it free while its run starts; a
# folder without one is not one this can judge and stays.
temp=${TMPDIR:-/tmp}
for old in "$temp"/lh-wine.*/; do
    old=${old%/}
    [[ -O $old && -f $old/lock ]] || continue
    # Gone by now when its run has just ended.
    (flock -n 9 && rm -rf "$old") 2>/dev/null 9<"$old/lock"
done
work=$(mktemp -d "$temp/lh-wine.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
exec {owner}>"$work/lock.new"
flock "$owner"
echo "$$" >&"$owner"
mv "$work/lock.new" "$work/lock"
# Plain files, not pipes: every line the program wrote is there once it has ended, and what Wine
# and the program's children write later cannot hold the script up. Its standard output is shown
# as it comes (tail stops once the program has ended and the rest is read), its standard error
# afterwards, without Wine's own lines. "<&0" keeps the input that a background job would lose.
# The files exist before anything starts: tail would otherwise find no file when it comes first
# and show nothing of the program's output. Nothing started inherits the run's lock, which a
# wineserver left running would otherwise hold after the run has ended.
: >"$work/out"
: >"$work/err"
"${run[@]}" <&0 >>"$work/out" 2>>"$work/err" {owner}>&- &
program=$!
tail -s 0.2 -n +1 -f --pid="$program" "$work/out" {owner}>&- &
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
