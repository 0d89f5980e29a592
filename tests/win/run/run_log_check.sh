#!/usr/bin/env bash
# The run command twice, as a player starts it without a display: the second run's log is new,
# and the first run's is kept beside it. The clock runs from the player's own folder, where a file
# the player put beside it stays and a shipped file not up to date is replaced.
#   run_log_check.sh BUILD_ROOT SCRATCH_DIR
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_root=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
data=$scratch/lumenhour
run() {
    env -u DISPLAY XDG_DATA_HOME="$scratch" LH_BUILD_ROOT="$build_root" LH_SCREENSHOT="$scratch/shot.png" \
        "$here/../../../tools/run.sh" "$@" >"$scratch/out.txt" 2>&1 || { cat "$scratch/out.txt"; echo "run_log_check: the run failed"; exit 1; }
}
run
first=$(cat "$data/run.log")
[[ $first == run:* ]] || { echo "run_log_check: the first log does not start with the run: '$first'"; exit 1; }
clock=$data/clock
[[ -f $clock/lumenhour.exe ]] || { echo "run_log_check: no clock in $clock"; exit 1; }
mine=$'[Skin]\r\nName=Mine\r\n[Color]\r\nBack=$8C3C78\r'
printf '%s\n' "$mine" >"$clock/mine.skn"
printf 'stale\n' >"$clock/skill.ini"
run /s
[[ $(cat "$clock/mine.skn") == "$mine" ]] || { echo "run_log_check: the player's file beside the clock is gone"; exit 1; }
cmp -s "$clock/skill.ini" "$build_root/win/ship/skill.ini" || { echo "run_log_check: skill.ini not brought up to date"; exit 1; }
[[ -f $data/run.previous.log ]] || { echo "run_log_check: no run.previous.log after the second run"; exit 1; }
[[ $(cat "$data/run.previous.log") == "$first" ]] || { echo "run_log_check: run.previous.log is not the first run's log"; exit 1; }
second=$(head -n 1 "$data/run.log")
[[ $second == run:*' /s' ]] || { echo "run_log_check: run.log is not the second run's: '$second'"; exit 1; }
[[ $second == *" $clock/lumenhour.exe /s" ]] || { echo "run_log_check: the clock did not run from $clock: '$second'"; exit 1; }
rm -rf "$scratch"
echo "run_log_check: both logs kept, the player's file beside the clock too"
