# The test server of the scripts that race two games against it, taking commands on a pipe. Sourced by a script that
# has set $root and made the folder $work; it starts the server, and sets $url to its address and $peer to its process.

source "$root/tests/Support/patience.sh"
fail() {
  echo "FAILED: $*"
  cat "$work/peer.err"
  exit 1
}

mkfifo "$work/commands"
"$root/tests/peers/run" <"$work/commands" >"$work/peer.out" 2>"$work/peer.err" &
peer=$!
exec 3>"$work/commands"
alive() { kill -0 $peer 2>/dev/null || fail "the peer ended"; }
listening() { alive && grep -q Listening "$work/peer.out"; }
eventually listening
url=$(grep -o 'ws://[0-9.:]*' "$work/peer.out")

# ask COMMAND: asks the peer, which answers each command with one line, in order, and prints the answer.
ask() {
  local before
  before=$(wc -l <"$work/peer.out")
  echo "$1" >&3
  answered() { alive && (($(wc -l <"$work/peer.out") > before)); }
  eventually answered
  sed -n "$((before + 1))p" "$work/peer.out"
}
