#!/usr/bin/env bash
# wine-run with a display set and without: a program that Wine cannot start gets its exit code and
# Wine's reason, one that writes only to its standard error has that shown and is not called
# silent, and none of the script's own files stays behind.
#   wine_run_check.sh BUILD_DIR MISSING_LIBRARY_EXE STDERR_ONLY_EXE SCRATCH_DIR
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tools=$here/../../../tools
build=$1 missing=$2 stderr_only=$3 scratch=$4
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

# run with|without PROGRAM: its output in $scratch/out.txt, its exit code in rc
run() {
    how=$1 program=$2 failed=0
    if [[ $how == without ]]; then
        env -u DISPLAY "$tools/wine-run.sh" "$build" "$program"
    elif [[ -n ${DISPLAY:-} ]]; then
        "$tools/wine-run.sh" "$build" "$program"
    else
        "$tools/with-display.sh" --wineprefix "$WINEPREFIX" "$tools/wine-run.sh" "$build" "$program"
    fi >"$scratch/out.txt" 2>&1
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

"$WINESERVER_BIN" -k 2>/dev/null
"$WINESERVER_BIN" -w
rm -rf "$scratch"
((status)) || echo "wine_run_check: the reasons are said, and nothing is left behind"
exit $status
