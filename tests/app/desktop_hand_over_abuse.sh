#!/usr/bin/env bash
# The real program under its own Xvfb, its hand-over of files under abuse:
#   flood  the program runs with few descriptors (ulimit -n 64); 1,100
#          connections to its socket that send nothing, half a length or
#          half a path, and stay open. While they are held, and again once
#          its socket file has been removed, `eighthouse file.eih` hands
#          the file over, ends with 0, and the program shows the file.
#   busy   the running program is stopped (SIGSTOP) while 24 starts with
#          files wait for it, for longer than any patience they might have;
#          once it runs again each of them ends with 0, none says the
#          program is running, and the program shows a file handed over.
# Which reading a window shows is read back the way a user would keep it:
# saved through its Save dialog, and compared with the file it came from.
set -euo pipefail
program=$1
cli=$2
situation=$3

source "$(dirname "${BASH_SOURCE[0]}")/own_display.sh"
start_own_display
mkdir "$work/readings"
cd "$work/readings"

window_title="Zephyr Eight House Feng Shui v1.0"
message_title="Zephyr Eight House Feng Shui"
save_title="Feng Shui Eight House"
socket="$XDG_RUNTIME_DIR/$(basename "$program").socket"

# The newest visible window called exactly $1.
wait_for() {
  for _ in $(seq 200); do
    if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) && [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window called '$1' appeared"
}

wait_gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window called '$1' stayed"
}

no_message_shown() {
  if xdotool search --onlyvisible --name "^$message_title\$" >/dev/null 2>&1; then
    fail "a message was shown: $1"
  fi
}

# Waits for process $1, a child of this shell, to end by itself; fails
# unless its status is 0. The bound only keeps a broken program from
# hanging the test.
ends_with_0() {
  for _ in $(seq 1200); do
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

press() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key "$2"
}

# Fails unless the result window shows the reading of file $1.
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

"$cli" save --name "Ann Lee" --sex female --born 1970-03-15 --facing 2 -o "$work/readings/good.eih"
"$cli" save --name "Bo Chan" --sex male --born 1985-06-01 --facing 5 -o "$work/readings/other.eih"
cmp -s good.eih other.eih && fail "the two readings should differ"

case "$situation" in
  flood)
    (ulimit -n 64 && exec "$program" good.eih) &
    first=$!
    pids+=($first)
    shows_reading_of "$work/readings/good.eih"
    [[ -S "$socket" ]] || fail "the program does not listen on $socket"

    # Connections that never finish their request, held open until told.
    python3 - "$socket" 1100 "$work/flood-ready" "$work/flood-stop" <<'EOF' &
import os, resource, socket, struct, sys, time
path, count, ready, stop = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, count + 100), hard))
length = struct.pack(">I", 100)
partial = [b"", length[:2], length + b"/half"]
held = []
for i in range(count):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.settimeout(5)
    # A full queue of connections not yet accepted is waited out.
    connected = False
    for attempt in range(100):
        try:
            s.connect(path)
            connected = True
            break
        except BlockingIOError:
            time.sleep(0.01)
        except OSError:
            break
    if not connected:
        s.close()
        continue
    try:
        s.sendall(partial[i % 3])
    except OSError:
        pass  # dropped already; still held open here
    held.append(s)
with open(ready, "w") as f:
    f.write(str(len(held)))
while not os.path.exists(stop):
    time.sleep(0.1)
EOF
    flood=$!
    pids+=($flood)
    for _ in $(seq 1200); do [[ -s "$work/flood-ready" ]] && break; sleep 0.1; done
    [[ -s "$work/flood-ready" ]] || fail "the flood did not get under way"
    echo "flood: $(cat "$work/flood-ready") connections made"

    # While the flood still holds its connections.
    "$program" other.eih &
    second=$!
    pids+=($second)
    ends_with_0 "$second" "the start handing over a file during the flood"
    no_message_shown "during the flood"
    kill -0 "$first" || fail "the running program ended"
    shows_reading_of "$work/readings/other.eih"
    : >"$work/flood-stop"
    wait "$flood" || true

    # The socket file goes while the program runs.
    rm -f "$socket"
    "$program" good.eih &
    third=$!
    pids+=($third)
    ends_with_0 "$third" "the start handing over a file after its socket was removed"
    no_message_shown "after the socket was removed"
    shows_reading_of "$work/readings/good.eih"
    [[ -S "$socket" ]] || fail "the program does not listen on $socket again"
    ;;
  busy)
    "$program" good.eih &
    first=$!
    pids+=($first)
    shows_reading_of "$work/readings/good.eih"

    # A stopped process does not end on the cleanup's signal.
    trap 'kill -CONT "$first" 2>/dev/null || true; cleanup' EXIT
    kill -STOP "$first"
    starts=()
    for i in $(seq 24); do
      cp other.eih "other-$i.eih"
      "$program" "other-$i.eih" &
      starts+=($!)
      pids+=($!)
    done
    # The program stays stopped well past the five seconds a start used to
    # wait: no start may give up, whatever it waited.
    sleep 8
    no_message_shown "while the program was stopped"
    for pid in "${starts[@]}"; do
      kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; fail "a start ended while the program was stopped"; }
    done
    kill -CONT "$first"
    for pid in "${starts[@]}"; do
      ends_with_0 "$pid" "a start handing over a file to the busy program"
    done
    no_message_shown "to a start that waited"
    kill -0 "$first" || fail "the running program ended"
    shows_reading_of "$work/readings/other.eih"
    [[ $(xdotool search --onlyvisible --name "^$window_title\$" | wc -l) == 1 ]] ||
      fail "more than one window is shown"
    ;;
  *) fail "unknown situation $situation" ;;
esac
echo "passed: $situation"
