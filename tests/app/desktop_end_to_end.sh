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
    export TMPDIR="$work/tmp"
    mkdir -p "$TMPDIR"
    lock="$TMPDIR/$(basename "$program")-$(id -u)/$(basename "$program").lock"
    ;;
  "") ;;
  *) echo "unknown situation $situation" >&2; exit 2 ;;
esac

"$program" &
app_pid=$!
pids+=("$app_pid")

title="Zephyr Eight House Feng Shui v1.0"
wait_for_window() {
  for _ in $(seq 100); do
    if id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | tail -1) && [[ -n "$id" ]] &&
       [[ "$id" != "${1:-}" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "window did not appear" >&2
  return 1
}

# Positions inside the windows, in pixels (their layouts are in twips / 15).
input=$(wait_for_window)
# The running program holds its lock, in a folder only its user can write to.
pid_in_lock=$(head -n 1 "$lock")
[[ "$pid_in_lock" == "$app_pid" ]] || { echo "lock $lock names '$pid_in_lock', not $app_pid" >&2; exit 1; }
folder_mode=$(stat -c %a "$(dirname "$lock")")
[[ "$folder_mode" == 700 ]] || { echo "lock folder has mode $folder_mode" >&2; exit 1; }
sleep 0.5
xdotool mousemove --window "$input" 345 112 click 1
xdotool type --delay 20 "Ann"
xdotool mousemove --window "$input" 301 300 click 1

result=$(wait_for_window "$input")
sleep 0.5
xdotool windowfocus --sync "$result" 2>/dev/null || true
xdotool key --window "$result" alt+x

exit_window=$(wait_for_window "$result")
sleep 0.5
xdotool mousemove --window "$exit_window" 441 196 click 1

for _ in $(seq 100); do
  if ! kill -0 "$app_pid" 2>/dev/null; then
    wait "$app_pid"
    status=$?
    app_pid=
    echo "program ended with status $status"
    exit "$status"
  fi
  sleep 0.1
done
echo "program did not end after its exit window was closed" >&2
exit 1
