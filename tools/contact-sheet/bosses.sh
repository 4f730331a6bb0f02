#!/usr/bin/env bash
# Takes the contact sheet of the ten bosses mid-fight: one playtest run a boss level, in which the shielded pilot flies
# until the boss appears and then on for a few seconds, and the shots laid out five by two.
#
#   tools/contact-sheet/bosses.sh [-o SHEET] [-d DIFFICULTY] [-k FOLDER] [-w SECONDS] [LEVEL...]
#
# Run from the project's root after a release build. By default it takes all ten boss levels on Normal into
# docs/images/bosses.jpg. Name levels to take only those (a sheet of fewer tiles, for looking at some bosses), -k to
# keep the full-size shots in FOLDER, -w to shoot that many seconds after the boss appears rather than its own time.
# The runs have a fixed seed, so a sheet comes out the same until the game changes.
set -euo pipefail

sheet=docs/images/bosses.jpg
difficulty=0
keep=
after=
while getopts "o:d:k:w:h" option; do
  case $option in
    o) sheet=$OPTARG ;;
    d) difficulty=$OPTARG ;;
    k) keep=$OPTARG ;;
    w) after=$OPTARG ;;
    *) sed -n '2,10p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
levels=("$@")
((${#levels[@]})) || levels=(5 10 15 20 25 30 35 40 45 50)

playtest=build/release/bin/playtest
[[ -x $playtest ]] || { echo "No $playtest: build the release preset first." >&2; exit 1; }
command -v montage >/dev/null || { echo "ImageMagick's montage is missing (Debian: imagemagick)." >&2; exit 1; }

# Each level's boss, as its object is named (every boss has a shadow), and the seconds from its appearing to the shot:
# by then it has reached its station and is firing, and is not yet badly hurt.
declare -A boss=([5]=Frigate [10]=Leviathan [15]=Sandcarrier [20]=Queen [25]=Mothership [30]=Hydra [35]=Dreadnought
  [40]=Firebird [45]=Eclipse [50]=Citadel)
declare -A settle=([5]=12 [10]=14 [15]=12 [20]=12 [25]=12 [30]=12 [35]=12 [40]=14 [45]=12 [50]=12)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shoot() {
  local level=$1 shot
  shot=$work/level$(printf %02d "$1").png
  [[ -n ${boss[$level]:-} ]] || { echo "Level $level has no boss." >&2; return 1; }
  # The pilot holds its fire for a second before the shot, so that no boss is caught white in its hit flash.
  printf '%s\n' "put pref Key_Demo 1" launch "until scene Menu" "level $level $difficulty" "shield on" "pilot fly" \
    "until visible ${boss[$level]}/Shadow 600" "wait ${after:-${settle[$level]}}" "pilot off" "wait 1" "shot $shot" |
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
columns=$((${#shots[@]} < 5 ? ${#shots[@]} : 5))
# 720 x 1280 shots at 40 %, 4 px apart on the night blue of the menus.
montage "${shots[@]}" -tile "${columns}x" -geometry 288x512+4+4 -background '#0e1a33' -quality 88 "$sheet"
[[ -z $keep ]] || { mkdir -p "$keep"; cp "${shots[@]}" "$keep"/; }
echo "Wrote $sheet"
