#!/usr/bin/env bash
# The real program as a screen reader sees it: under its own Xvfb and
# session bus, with the accessibility bus running, the result window of a
# reading is read through AT-SPI. Pictures say what they show, grid cells
# their meaning, links where they go, and nothing focusable is unnamed.
set -euo pipefail
program=$1
cli=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A session bus of its own, for the accessibility bus to hang off.
if [[ -z "${EH_OWN_SESSION_BUS:-}" ]]; then
  EH_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

source "$here/own_display.sh"
start_own_display
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)

# Bob, male, 1 May 1977: Kua 5 (Kun, Earth, Orange, Kua 2's directions),
# in a house facing south (Kan).
"$cli" save --name Bob --sex male --born 1977-05-01 --facing 0 -o "$work/bob.eih"
"$program" "$work/bob.eih" >"$work/program.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/screen_reader_tree.py" "$(basename "$program")" "Trigram Kun" >"$work/tree.txt" \
  || fail "the result window did not appear to AT-SPI"

expect() {
  grep -qxF -- "$1" "$work/tree.txt" || { cat "$work/tree.txt" >&2; fail "AT-SPI does not show: $1"; }
}
expect "image|Trigram Kun|"
expect "image|Colour Orange|"
expect "image|Element Earth|"
expect "image|House trigram Kan|"
expect "label|NE|North East: Success (Sheng Chi)"
expect "label|Kan|House trigram Kan"
expect "label|DISASTROUS|House trigram compatibility"
grep -qE '^link\|.*\|Opens http://[^ ]+ in your web browser$' "$work/tree.txt" \
  || fail "no link says where it goes"
if grep -q '^UNNAMED' "$work/tree.txt"; then
  grep -B1 '^UNNAMED' "$work/tree.txt" >&2
  fail "focusable elements without a name"
fi
echo "screen reader tree: ok"
