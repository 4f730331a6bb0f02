# The one bound on every wait of the shell tests, as tests/Support/Patience.h is for the others: 30 seconds times the
# number in VELDRA_TEST_SLOWDOWN, which slow machines and the sanitized build set. A wait ends as soon as what it waits
# for holds; the bound only decides when one that goes on is a failure. Sourced by a script that defines `fail`.

# The bound before it is scaled. The build reads this line for the other tests, so it stays a whole number on its own.
patience_base=30
# The bound in whole seconds, rounded up.
patience=$(awk -v base="$patience_base" -v factor="${VELDRA_TEST_SLOWDOWN:-1}" 'BEGIN {
  # A mistyped factor would quietly make every wait short or endless, so it stops the test instead.
  if (factor !~ /^[0-9]+(\.[0-9]*)?$/ || factor < 1) exit 1
  seconds = base * factor
  printf "%d\n", seconds == int(seconds) ? seconds : int(seconds) + 1
}') || {
  echo "VELDRA_TEST_SLOWDOWN must be a number of 1 or more, not ${VELDRA_TEST_SLOWDOWN}" >&2
  exit 1
}

# eventually COMMAND...: runs the command until it succeeds, a tenth of a second apart; fails after the patience. A
# command may set $seen to what it found, which the failure then reports.
eventually() {
  local deadline=$((SECONDS + patience))
  seen=
  until "$@"; do
    ((SECONDS < deadline)) || fail "never held within $patience s: $*${seen:+; last seen: $seen}"
    sleep 0.1
  done
}
