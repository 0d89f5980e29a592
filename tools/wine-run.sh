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
said=$(mktemp /tmp/lh-wine-said.XXXXXX)
out=$(mktemp /tmp/lh-wine-out.XXXXXX)
err=$(mktemp /tmp/lh-wine-err.XXXXXX)
trap 'rm -f "$said" "$out" "$err"' EXIT
# Wine's debug lines read "err:channel:function ...", after a thread (and process) id if any;
# its loader's own lines begin with "wine:" and still reach the terminal.
"${run[@]}" > >(tee "$out") 2> >(awk -v said="$said" -v err="$err" '
    /^([0-9a-f]+:)?([0-9a-f]+:)?(err|warn|fixme|trace):/ { print >> said; fflush(said); next }
    { print > "/dev/stderr"; fflush("/dev/stderr") }
    /^wine(server)?( client error)?:/ { print >> said; fflush(said); next }
    { print >> err; fflush(err) }')
rc=$?
wait  # until both copies have ended
if [[ $rc -ne 0 && ! -s $out && ! -s $err ]]; then
    {
        echo "wine-run: $(basename "$1") ended with exit code $rc and printed nothing."
        if [[ -s $said ]]; then
            echo "wine-run: Wine said (last 50 lines):"
            tail -n 50 "$said"
        else
            echo "wine-run: Wine said nothing either."
        fi
    } >&2
fi
exit $rc
