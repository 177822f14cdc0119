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

# Keys go to the focused window: a key sent to a window that closes on
# it would fail on its release.
press() {
  focus "$1"
  xdotool key "$2"
}

# Whether the program's list of recent files starts with file $1: it
# remembers a file as it opens it, before the window shows the reading.
newest_recent_file_is() {
  grep -qxF "File1=$1" "$XDG_CONFIG_HOME/eighthouse/eighthouse.conf" 2>/dev/null
}

# Fails unless the result window shows the reading of file $1: saves it
# through the Save dialog and compares the bytes.
shows_reading_of() {
  local result copy dialog
  result=$(wait_for_window "$window_title")
  copy="$work/check-$RANDOM.eih"
  press "$result" alt+s
  dialog=$(wait_for_window "$save_title")
  focus "$dialog"
  xdotool type --delay 10 "$copy"
  xdotool key Return
  wait_until "the Save dialog wrote no $copy" test -s "$copy"
  wait_gone "$save_title"
  cmp "$copy" "$1" || fail "the result window does not show the reading of $1"
}

# A window of the input window's size (7050 x 5730 twips), not the result's.
is_input_window() {
  local size
  size=$(window_size "$1")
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
    wait_for_window "$window_title" "" "$first" >/dev/null
    shows_reading_of "$work/readings/good.eih"

    (cd / && "$program" "$work/readings/other.eih") &
    second=$!
    ends_with_0 "$second" "the start handing over a file"
    kill -0 "$first" || fail "the running program ended"
    # The running program took the file; it opens it from its event loop.
    wait_until "the running program did not open the file handed over" \
      newest_recent_file_is "$work/readings/other.eih"
    shows_reading_of "$work/readings/other.eih"

    "$program" &
    plain=$!
    pids+=($plain)
    box=$(wait_for_window "$message_title" "" "$plain")
    press "$box" Return
    ends_with_0 "$plain" "the refused plain start"
    kill -0 "$first" || fail "the running program ended"

    # Alt+X leaves the reading; the exit window's button ends the program.
    # Both windows have the same title: the exit window is the other one.
    result=$(wait_for_window "$window_title")
    press "$result" alt+x
    exit_window=$(wait_for_window "$window_title" "$result" "$first")
    wait_for_size "$exit_window" 741x315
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
    wait_until "both starts are still running" eval "! kill -0 $a 2>/dev/null || ! kill -0 $b 2>/dev/null"
    if kill -0 "$a" 2>/dev/null; then running=$a ended=$b handed=other.eih; else running=$b ended=$a handed=good.eih; fi
    ends_with_0 "$ended" "the start that found the program running"
    kill -0 "$running" 2>/dev/null || fail "neither program is running"
    wait_until "the running program did not open the file handed over" \
      newest_recent_file_is "$work/readings/$handed"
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
    refused=$!
    pids+=($refused)
    box=$(wait_for_window "$message_title" "" "$refused")
    no_window "$window_title" || fail "a window was shown before the refusal was answered"
    press "$box" Return
    input=$(wait_for_window "$window_title" "" "$refused")
    is_input_window "$input"
    ;;
  *) fail "unknown situation $situation" ;;
esac
echo "passed: $situation"
