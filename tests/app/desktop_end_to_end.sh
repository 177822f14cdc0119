#!/usr/bin/env bash
# Starts the real program in its own X server and walks it as a user does:
# type a name, ask for a reading, leave with Alt+X, close the exit window
# with its button. The process must then end by itself with status 0.
# A second argument starts it in a harder situation:
#   stale-lock      a crash left an empty lock file behind a minute ago
#   no-runtime-dir  the session has no XDG_RUNTIME_DIR
set -euo pipefail
program=$1
situation=${2:-}

source "$(dirname "${BASH_SOURCE[0]}")/own_display.sh"
start_own_display
lock="$XDG_RUNTIME_DIR/$(basename "$program").lock"
case "$situation" in
  stale-lock)
    : >"$lock"
    touch -d '1 minute ago' "$lock"
    ;;
  no-runtime-dir)
    unset XDG_RUNTIME_DIR
    export TMPDIR="$work/tmp" XDG_CACHE_HOME="$work/cache"
    mkdir -p "$TMPDIR"
    lock="$XDG_CACHE_HOME/$(basename "$program")-$(uname -n)/$(basename "$program").lock"
    ;;
  "") ;;
  *) echo "unknown situation $situation" >&2; exit 2 ;;
esac

"$program" &
app_pid=$!
pids+=("$app_pid")

title="Zephyr Eight House Feng Shui v1.0"

# Positions inside the windows, in pixels (their layouts are in twips / 15).
input=$(wait_for_window "$title" "" "$app_pid")
# The running program holds its lock, in a folder only its user can write to.
pid_in_lock=$(head -n 1 "$lock")
[[ "$pid_in_lock" == "$app_pid" ]] || { echo "lock $lock names '$pid_in_lock', not $app_pid" >&2; exit 1; }
folder_mode=$(stat -c %a "$(dirname "$lock")")
[[ "$folder_mode" == 700 ]] || { echo "lock folder has mode $folder_mode" >&2; exit 1; }
wait_for_size "$input" 470x382
xdotool mousemove --window "$input" 345 112 click 1
focus "$input"
xdotool type --delay 20 "Ann"
xdotool mousemove --window "$input" 301 300 click 1

result=$(wait_for_window "$title" "$input" "$app_pid")
focus "$result"
xdotool key alt+x

exit_window=$(wait_for_window "$title" "$result" "$app_pid")
wait_for_size "$exit_window" 741x315
xdotool mousemove --window "$exit_window" 441 196 click 1

wait_until "the program did not end after its exit window was closed" eval "! kill -0 $app_pid 2>/dev/null"
status=0
wait "$app_pid" || status=$?
echo "program ended with status $status"
exit "$status"
