#!/usr/bin/env bash
# wine-run with a display set and without: a program that Wine cannot start gets its exit code and
# Wine's reason, one that writes only to its standard error has that shown and is not called
# silent, and none of the script's own files stays behind. Many runs side by side each show their
# program's whole output; the folder of a run that was killed goes with the next run, and only
# such folders.
#   wine_run_check.sh BUILD_DIR MISSING_LIBRARY_EXE STDERR_ONLY_EXE NUMBERED_LINES_EXE SCRATCH_DIR
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tools=$here/../../../tools
build=$1 missing=$2 stderr_only=$3 numbered=$4 scratch=$5
source "$tools/wine-env.sh"
export WINEPREFIX
WINEPREFIX=$(cd "$build" && pwd)/wineprefix
rm -rf "$scratch"
mkdir -p "$scratch/tmp"
# Wine keeps its session under TMPDIR: the session of the scratch TMPDIR starts once the prefix's
# own has ended, so that never two serve the prefix, and starts with wineboot's messages.
"$WINESERVER_BIN" -w
export TMPDIR=$scratch/tmp
status=0
failed=0
fail() { echo "wine_run_check: $how a display, $(basename "$program"): $*"; failed=1; }
has() { grep -qF -- "$1" "$scratch/out.txt"; }

# wine-run with|without a display, the program and its arguments
wine_run() {
    local how=$1
    shift
    if [[ $how == without ]]; then
        env -u DISPLAY "$tools/wine-run.sh" "$build" "$@"
    elif [[ -n ${DISPLAY:-} ]]; then
        "$tools/wine-run.sh" "$build" "$@"
    else
        "$tools/with-display.sh" --wineprefix "$WINEPREFIX" "$tools/wine-run.sh" "$build" "$@"
    fi
}
# run with|without PROGRAM: its output in $scratch/out.txt, its exit code in rc
run() {
    how=$1 program=$2 failed=0
    wine_run "$how" "$program" >"$scratch/out.txt" 2>&1
    rc=$?
    left=$(cd "$TMPDIR" && compgen -G 'lh-wine*')
    [[ -z $left ]] || fail "left behind in $TMPDIR: $left"
}
# The case's output when it failed.
done_case() {
    if ((failed)); then
        sed 's/^/    /' "$scratch/out.txt"
        status=1
    fi
}

for how in with without; do
    run "$how" "$missing"
    [[ $rc -ne 0 ]] || fail "ended with 0"
    has "wine-run: $(basename "$program") ended with exit code $rc and printed nothing." || fail "no exit code said"
    has "wine-run: Wine said" && has "import_dll" && has "lh_absent.dll" || fail "not Wine's reason"
    has "Wine said nothing either" && fail "Wine called silent"
    has "winemenubuilder" && fail "the line of the script's own override"
    done_case

    run "$how" "$stderr_only"
    [[ $rc -eq 3 ]] || fail "ended with $rc, not 3"
    [[ $(tr -d '\r' <"$scratch/out.txt" | grep -cxF "only on standard error") -eq 1 ]] || fail "its line not shown once"
    has "printed nothing" && fail "called silent"
    done_case
done

# Side by side, as CTest runs the tests: 40 runs, 8 at a time, each with all 200 lines.
how=with program=$numbered failed=0
expected=$(seq -f 'line %g' 1 200)
for ((i = 0; i < 40; i++)); do
    ((i < 8)) || wait -n
    wine_run with "$numbered" >"$scratch/side.$i" 2>&1 &
done
wait
for ((i = 0; i < 40; i++)); do
    if [[ $(tr -d '\r' <"$scratch/side.$i") != "$expected" ]]; then
        fail "run $i of 40 did not show the whole output:"
        sed 's/^/    /' "$scratch/side.$i" | head -n 5
    fi
done
left=$(cd "$TMPDIR" && compgen -G 'lh-wine*')
[[ -z $left ]] || fail "left behind in $TMPDIR: $left"
((failed)) && status=1

# A run killed before its end (as by CTest's time-out) leaves its folder: the next run removes
# it, and a folder whose lock is free although the pid it names lives (another process's now). It
# keeps the folder of a run that lives and one without a lock file, which it cannot judge.
failed=0
"$tools/wine-run.sh" "$build" "$numbered" hold >"$scratch/out.txt" 2>&1 &
killed=$!
for ((i = 0; i < 600; i++)); do
    tr -d '\r' <"$scratch/out.txt" | grep -qx 'line 200' && break
    sleep 0.1
done
kill -KILL "$killed"
wait "$killed" 2>/dev/null
dead=$(cd "$TMPDIR" && compgen -G 'lh-wine.*')
[[ -n $dead && -f $TMPDIR/$dead/lock ]] || fail "no folder with a lock of the killed run: '$dead'"
mkdir "$TMPDIR/lh-wine.reused" "$TMPDIR/lh-wine.live" "$TMPDIR/lh-wine.unknown"
echo $$ >"$TMPDIR/lh-wine.reused/lock"
# The holder is the locking process itself: nothing of it outlives its kill.
(exec 9>"$TMPDIR/lh-wine.live/lock" && flock 9 && exec sleep 600) >/dev/null 2>&1 &
holder=$!
for ((i = 0; i < 600; i++)); do
    flock -n "$TMPDIR/lh-wine.live/lock" true || break
    sleep 0.1
done
wine_run with "$stderr_only" >/dev/null 2>&1
left=$(cd "$TMPDIR" && compgen -G 'lh-wine*' | sort | tr '\n' ' ')
[[ $left == "lh-wine.live lh-wine.unknown " ]] || fail "after the killed run, left: $left"
kill "$holder"
wait "$holder" 2>/dev/null
rm -rf "$TMPDIR"/lh-wine.*
done_case

"$WINESERVER_BIN" -k 2>/dev/null
"$WINESERVER_BIN" -w
rm -rf "$scratch"
((status)) || echo "wine_run_check: the reasons are said, and nothing is left behind"
exit $status
