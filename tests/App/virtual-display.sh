# What the tests that play the game in a real window share. Sourced by a script that has made the folder $work.

fail() {
  echo "FAILED: $*"
  cat "$work/log" 2>/dev/null || true
  exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/../Support/patience.sh"

# open_display WIDTH HEIGHT: starts a virtual display of that size, and makes it this script's.
open_display() {
  width=$1 height=$2 screen=$work/Xvfb_screen0
  Xvfb -displayfd 3 -noreset -screen 0 "${width}x${height}x24" -fbdir "$work" 3>"$work/display" 2>/dev/null &
  eventually test -s "$work/display"
  DISPLAY=:$(<"$work/display")
  export DISPLAY
}

# pixel X Y: the display's colour there, from its top left, as blue, green and red from 0 to 255. The display's file
# ends with its pixels, each those three and a spare byte.
pixel() { od -An -tu1 -j $(($(stat -c %s "$screen") - 4 * (width * (height - $2) - $1))) -N3 "$screen"; }
is_still() {
  local before
  before=$(cksum <"$screen")
  sleep 0.5
  [[ $before == $(cksum <"$screen") ]]
}
is_moving() { ! is_still; }
changed_from() { [[ $(cksum <"$screen") != "$1" ]]; }
# next_frames: waits until the picture has changed twice, so that the game has drawn a frame that began after the input
# sent before it, which the display has passed on by the time xdotool returns. Only for a game in focus, whose picture
# moves with every frame.
next_frames() {
  local change
  for change in 1 2; do eventually changed_from "$(cksum <"$screen")"; done
}
# find_window: sets $window to the window of the game whose process is $game, once it shows exactly one. A game that
# has just ended may leave its window on the display for a moment.
find_window() {
  window=$(xdotool search --onlyvisible --pid "$game" --name '^Veldra$') || true
  seen="the game's windows named Veldra: ${window:-none}"
  [[ $window =~ ^[0-9]+$ ]]
}
# x ARGUMENTS...: xdotool, whose failure ends the test with what it said.
x() { xdotool "$@" 2>"$work/xdotool" || fail "xdotool $* failed: $(<"$work/xdotool")"; }
# placed X Y WIDTH HEIGHT: the window has that place and size.
placed() {
  seen="the window at $(xdotool getwindowgeometry --shell "$window" 2>&1 | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=//p' | xargs)"
  [[ $seen == "the window at $*" ]]
}
