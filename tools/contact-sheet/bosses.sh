#!/usr/bin/env bash
# Takes the contact sheet of the ten bosses mid-fight: one playtest run a boss level, in which the shielded pilot flies
# until the boss appears and then on for a few seconds, and the shots laid out five by two by `contact-sheet`.
#
#   tools/contact-sheet/bosses.sh [-o SHEET] [-d DIFFICULTY] [-k FOLDER] [-w SECONDS] [LEVEL...]
#
# By default it takes all ten boss levels on Normal into docs/images/bosses.jpg. Name levels to take only those (a sheet
# of fewer tiles, for looking at some bosses), -k to keep the full-size shots in FOLDER, -w to shoot that many seconds
# after the boss appears rather than its own time. A SHEET ending in .png is written as PNG. Like scripts/play, it
# installs what is missing and builds what it runs. The runs have a fixed seed, so a sheet comes out the same until the
# game changes.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

sheet=$root/docs/images/bosses.jpg
difficulty=0
keep=
after=
while getopts "o:d:k:w:h" option; do
  case $option in
    o) sheet=$OPTARG ;;
    d) difficulty=$OPTARG ;;
    k) keep=$OPTARG ;;
    w) after=$OPTARG ;;
    *) sed -n '2,11p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
levels=("$@")
# Paths given are taken from where it was started; from here on it works in the project's root.
sheet=$(realpath -m "$sheet")
[[ -z $keep ]] || keep=$(realpath -m "$keep")
cd "$root"

((${#levels[@]})) || levels=(5 10 15 20 25 30 35 40 45 50)

source scripts/common.sh
install_packages play
build release playtest contact-sheet
playtest=build/release/bin/playtest

# Each level's boss, as its object is named (every boss has a shadow), and the seconds from its appearing to the shot:
# by then it has reached its station and is firing, and is not yet badly hurt.
declare -A boss=([5]=Frigate [10]=Leviathan [15]=Sandcarrier [20]=Queen [25]=Mothership [30]=Hydra [35]=Dreadnought
  [40]=Firebird [45]=Eclipse [50]=Citadel)
declare -A settle=([5]=10 [10]=14 [15]=12 [20]=12 [25]=12 [30]=12 [35]=12 [40]=14 [45]=12 [50]=12)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shoot() {
  local level=$1 shot
  shot=$work/level$(printf %02d "$1").png
  [[ -n ${boss[$level]:-} ]] || { echo "Level $level has no boss." >&2; return 1; }
  # Once the boss is in sight the pilot keeps its air strike, and waits for one that it called before to fly off, so
  # that no boss is hidden behind the bombers. It holds its fire for a second before the shot, so that no boss is caught
  # white in its hit flash.
  printf '%s\n' "put pref Key_Demo 1" launch "until scene Menu" "level $level $difficulty" "shield on" "pilot fly" \
    "until visible ${boss[$level]}/Shadow 600" "pilot guns" "wait ${after:-${settle[$level]}}" \
    "until hidden AirStrike/Bombers" "pilot off" "wait 1" "shot $shot" |
    "$playtest" --content content --seed 7 - >"$work/level$level.log" 2>&1 ||
    { echo "Level $level failed:" >&2; tail -5 "$work/level$level.log" >&2; return 1; }
}

# A few runs at a time: other builds and tests may share the machine.
pids=()
for level in "${levels[@]}"; do
  shoot "$level" &
  pids+=($!)
  if ((${#pids[@]} >= 4)); then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
done
for pid in "${pids[@]}"; do wait "$pid"; done

shots=("$work"/level*.png)
((${#shots[@]} == ${#levels[@]})) || { echo "Some levels gave no shot." >&2; exit 1; }
# 720 x 1280 shots at 40 %, five a row.
build/release/bin/contact-sheet --columns 5 --width 288 --quality 88 -o "$sheet" "${shots[@]}"
[[ -z $keep ]] || { mkdir -p "$keep"; cp "${shots[@]}" "$keep"/; }
echo "Wrote $sheet"
