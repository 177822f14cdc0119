#!/usr/bin/env bash
# The real program under its own Xvfb, started with reading files:
#   shown-and-handed-over  `eighthouse good.eih` shows that reading; a second
#                          `eighthouse other.eih` ends with 0 and the running
#                          program now shows the other reading; a plain second
#                          start is refused as before.
#   simultaneous           two starts with files at the same instant leave
#                          one program, showing the file of the other.
#   refused                `eighthouse bad.eih` shows the refusal, then the
#                          input window.
#   latin1-names           files whose names are Latin-1 bytes, not UTF-8,
#                          open at start and when handed over.
# Which reading a window shows is read back the way a user would keep it:
# saved through its Save dialog, and compared with the file it came from.
set -euo pipefail
program=$1
cli=$2
situation=$3

source "$(dirname "${BASH_SOURCE[0]}")/own_display.sh"

# Answers without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)
[[ "$version" == "Zephyr Eight House Feng Shui 1.0" ]] || fail "--version said '$version'"
usage=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help | head -n 1)
[[ "$usage" == "Usage: $(basename "$program") [options] [file]" ]] || fail "--help began '$usage'"

start_own_display
mkdir "$work/readings"
cd "$work/readings"

window_title="Zephyr Eight House Feng Shui v1.0"
message_title="Zephyr Eight House Feng Shui"
save_title="Feng Shui Eight House"

# The newest visible window called exactly $1.
wait_for() {
  for _ in $(seq 100); do
    if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) && [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window called '$1' appeared"
}

wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window called '$1' stayed"
}

# Waits for process $1, a child of this shell, to end by itself; fails
# unless its status is 0.
ends_with_0() {
  for _ in $(seq 100); do
    if ! kill -0 "$1" 2>/dev/null; then
      local status=0
      wait "$1" || status=$?
      [[ "$status" == 0 ]] || fail "$2 ended with status $status"
      return 0
    fi
    sleep 0.1
  done
  fail "$2 did not end"
}

# Keys go to the focused window: a key sent to a window that closes on
# it would fail on its release.
press() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2"
}

# Fails unless the result window shows the reading of file $1: saves it
# through the Save dialog and compares the bytes.
shows_reading_of() {
  local result copy dialog
  result=$(wait_for "$window_title")
  copy="$work/check-$RANDOM.eih"
  sleep 0.3
  press "$result" alt+s
  dialog=$(wait_for "$save_title")
  sleep 0.3
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool type --delay 10 "$copy"
  xdotool key Return
  for _ in $(seq 100); do [[ -s "$copy" ]] && break; sleep 0.1; done
  wait_gone "$save_title"
  cmp "$copy" "$1" || fail "the result window does not show the reading of $1"
}

# A window of the input window's size (7050 x 5730 twips), not the result's.
is_input_window() {
  local size
  size=$(xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}')
  [[ "$size" == 470x382 ]] || fail "window $1 is $size, not the input window"
}

"$cli" save --name "Ann Lee" --sex female --born 1970-03-15 --facing 2 -o "$work/readings/good.eih"
"$cli" save --name "Bo Chan" --sex male --born 1985-06-01 --facing 5 -o "$work/readings/other.eih"
cmp -s good.eih other.eih && fail "the two readings should differ"
: >bad.eih

case "$situation" in
  shown-and-handed-over)
    # A relative name, as typed in a terminal.
    "$program" good.eih &
    first=$!
    pids+=($first)
    shows_reading_of "$work/readings/good.eih"

    (cd / && "$program" "$work/readings/other.eih") &
    second=$!
    ends_with_0 "$second" "the start handing over a file"
    kill -0 "$first" || fail "the running program ended"
    shows_reading_of "$work/readings/other.eih"

    "$program" &
    plain=$!
    pids+=($plain)
    box=$(wait_for "$message_title")
    sleep 0.3
    press "$box" Return
    ends_with_0 "$plain" "the refused plain start"
    kill -0 "$first" || fail "the running program ended"

    # Alt+X leaves the reading; the exit window's button ends the program.
    result=$(wait_for "$window_title")
    press "$result" alt+x
    sleep 0.5
    exit_window=$(wait_for "$window_title")
    xdotool mousemove --window "$exit_window" 441 196 click 1
    ends_with_0 "$first" "the running program, closed from its exit window,"
    ;;
  simultaneous)
    # Two starts at the same instant: one takes the lock, the other hands
    # its file over and ends; the running one shows the file handed over.
    "$program" good.eih &
    a=$!
    "$program" other.eih &
    b=$!
    pids+=($a $b)
    for _ in $(seq 100); do
      kill -0 "$a" 2>/dev/null && kill -0 "$b" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$a" 2>/dev/null; then running=$a ended=$b handed=other.eih; else running=$b ended=$a handed=good.eih; fi
    ends_with_0 "$ended" "the start that found the program running"
    kill -0 "$running" 2>/dev/null || fail "neither program is running"
    shows_reading_of "$work/readings/$handed"
    [[ $(xdotool search --onlyvisible --name "^$window_title\$" | wc -l) == 1 ]] ||
      fail "more than one window is shown"
    ;;
  latin1-names)
    latin1=$'caf\xe9.eih'
    other_latin1=$'b\xf6 \xe0 \xff.eih'
    cp good.eih "$latin1"
    cp other.eih "$other_latin1"
    "$program" "$latin1" &
    first=$!
    pids+=($first)
    shows_reading_of "$work/readings/good.eih"
    (cd / && "$program" "$work/readings/$other_latin1") &
    second=$!
    ends_with_0 "$second" "the start handing over a Latin-1 name"
    shows_reading_of "$work/readings/other.eih"
    ;;
  refused)
    # A mistake in the command line ends with 2 and says why, showing nothing.
    status=0
    "$program" --colour 2>"$work/mistake.txt" || status=$?
    [[ "$status" == 2 ]] || fail "an unknown option ended with $status"
    grep -q "^Unknown option 'colour'.\$" "$work/mistake.txt" || fail "an unknown option said: $(cat "$work/mistake.txt")"
    "$program" bad.eih &
    pids+=($!)
    box=$(wait_for "$message_title")
    xdotool search --onlyvisible --name "^$window_title\$" >/dev/null 2>&1 &&
      fail "a window was shown before the refusal was answered"
    sleep 0.3
    press "$box" Return
    input=$(wait_for "$window_title")
    is_input_window "$input"
    ;;
  *) fail "unknown situation $situation" ;;
esac
echo "passed: $situation"
