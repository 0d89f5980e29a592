#!/usr/bin/env bash
# The run's copy step over a ship folder made here, made anew as the build makes it: the player's
# files beside the clock stay, the shipped ones (one the player edited too) are brought up to date,
# and a clock still running from the folder keeps the program it has open.
#   clock_folder_check.sh SCRATCH_DIR
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../../tools/clock-folder.sh"
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch"
ship=$scratch/build/win/ship clock=$scratch/data/lumenhour/clock
status=0
fail() { echo "clock_folder_check: $*"; status=1; }
# ship NAME=TEXT...: a ship folder holding just these files
make_ship() {
    rm -rf "$ship"
    mkdir -p "$ship"
    local pair
    for pair in "$@"; do printf '%s\n' "${pair#*=}" >"$ship/${pair%%=*}"; done
}
holds() { [[ -f $clock/$1 && $(cat "$clock/$1") == "$2" ]] || fail "$clock/$1 holds '$(cat "$clock/$1" 2>&1)', not '$2'"; }

make_ship lumenhour.exe="clock 1" blue.skn="blue 1" skill.ini="skills 1"
lh_update_clock_folder "$ship" "$clock" || fail "the first copy failed"
holds lumenhour.exe "clock 1"
holds blue.skn "blue 1"
holds skill.ini "skills 1"

# What the player puts beside the clock, and a shipped file the player edited.
printf 'mine\n' >"$clock/mine.skn"
printf 'matches\n' >"$clock/ballista.ini"
mkdir "$clock/sounds" && printf 'wave\n' >"$clock/sounds/alarm.wav"
printf 'blue edited\n' >"$clock/blue.skn"
exec 3<"$clock/lumenhour.exe"  # the clock still running

# A pull changed the shipped files: the build made its ship folder anew.
make_ship lumenhour.exe="clock 2" blue.skn="blue 2" skill.ini="skills 1" wine.skn="wine 2"
lh_update_clock_folder "$ship" "$clock" || fail "the second copy failed"
holds lumenhour.exe "clock 2"
holds blue.skn "blue 2"
holds skill.ini "skills 1"
holds wine.skn "wine 2"
holds mine.skn "mine"
holds ballista.ini "matches"
holds sounds/alarm.wav "wave"
[[ $(cat <&3) == "clock 1" ]] || fail "the running clock's program was overwritten in place"
exec 3<&-
left=$(cd "$clock" && compgen -G '.*.new')
[[ -z $left ]] || fail "copies left half-way: $left"

# rm -rf build, then a new build.
rm -rf "$scratch/build"
make_ship lumenhour.exe="clock 3" blue.skn="blue 3" skill.ini="skills 3"
lh_update_clock_folder "$ship" "$clock" || fail "the copy after a new build failed"
holds lumenhour.exe "clock 3"
holds mine.skn "mine"
holds ballista.ini "matches"

rm -rf "$scratch"
((status)) || echo "clock_folder_check: the player's files kept, the shipped ones up to date"
exit $status
