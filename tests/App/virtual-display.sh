# What the tests that play the game in a real window share. Sourced by a script that has made the folder $work.

fail() {
  echo "FAILED: $*"
  cat "$work/log" 2>/dev/null || true
  exit 1
}
eventually() {
  for _ in $(seq 200); do "$@" && return; sleep 0.1; done
  fail "never held: $*"
}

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
find_window() { window=$(xdotool search --onlyvisible --name '^Veldra$'); }
