# Sourced by the end-to-end tests of the real program: a scratch folder
# ($work), the processes to stop on exit ($pids), fail(), start_own_display,
# which starts a private Xvfb and makes the environment that of a fresh user
# on it (no settings, so no update reminder), and the waits for what the
# program shows. Every wait is for a state, never for a time: the limit
# (EH_E2E_PATIENCE seconds, default 60) only turns a program that never gets
# there into a message before CTest's timeout ends the test without one.

work=$(mktemp -d)
pids=()
cleanup() {
  # Only children still running: a process waited for already has given
  # up its id, which another program may have now.
  local pid running
  running=" $(jobs -rp | tr '\n' ' ') "
  for pid in "${pids[@]}"; do
    [[ $running == *" $pid "* ]] && { kill "$pid" 2>/dev/null || true; }
  done
  for pid in "${pids[@]}"; do
    [[ $running == *" $pid "* ]] && { wait "$pid" 2>/dev/null || true; }
  done
  # The X server last, and waited for, so that nothing of this test still
  # holds its display or its folder when the next test starts.
  if [[ -n ${xvfb_pid:-} && $running == *" $xvfb_pid "* ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$*" >&2; exit 1; }

patience=${EH_E2E_PATIENCE:-60}

# Runs the command until it succeeds; fails with the message after
# $patience seconds.
wait_until() {
  local message=$1
  shift
  local deadline=$((SECONDS + patience))
  until "$@"; do
    ((SECONDS < deadline)) || fail "$message (waited ${patience}s)"
    sleep 0.05
  done
}

start_own_display() {
  # Nothing of the caller's display or session may leak in: a program that
  # finds no DISPLAY of ours would otherwise try :0.
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  exec {displayfd}<> <(:)
  # -noreset: by default the server resets whenever its last client leaves,
  # which is every xdotool call before the program has connected; a client
  # connecting during that reset is dropped ("could not connect to display").
  Xvfb -displayfd "$displayfd" -noreset -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # The server writes its display number once it accepts clients.
  local display=
  read -r -t "$patience" display <&"$displayfd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  exec {displayfd}<&-
  [[ $display =~ ^[0-9]+$ ]] || fail "Xvfb gave no display number: $(cat "$work/xvfb.log")"
  export DISPLAY=":$display"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  # Without a session bus of the test's own, none: D-Bus would otherwise
  # start one for the display (X11 autolaunch), which outlives the test,
  # or the program would share the caller's.
  if [[ -z ${EH_OWN_SESSION_BUS:-} ]]; then
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
  fi
}

# The newest visible window called exactly $1, other than window $2.
visible_window() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx -- "${2:-none}" | tail -1) &&
    [[ -n $id ]] && echo "$id"
}

# Waits for a visible window called exactly $1 (other than window $2) and
# prints its id. Fails at once if process $3, when given, ends first.
wait_for_window() {
  local title=$1 other=${2:-} program=${3:-} deadline=$((SECONDS + patience)) id
  until id=$(visible_window "$title" "$other"); do
    if [[ -n $program ]] && ! kill -0 "$program" 2>/dev/null; then
      fail "the program ended before a window called '$title' appeared"
    fi
    ((SECONDS < deadline)) || fail "no window called '$title' appeared (waited ${patience}s)"
    sleep 0.05
  done
  echo "$id"
}

no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

wait_gone() { wait_until "the window called '$1' stayed" no_window "$1"; }

# The size of window $1, as "470x382".
window_size() {
  xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Geometry/ {print $2}'
}

size_is() { [[ $(window_size "$1") == "$2" ]]; }

# Waits until window $1 has the size $2: clicks at a place inside a window
# land where they should only once it has its final size.
wait_for_size() {
  wait_until "window $1 is $(window_size "$1"), not $2" size_is "$1" "$2"
}

has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# Gives window $1 the keyboard and waits until the server says it has it.
focus() {
  xdotool windowfocus "$1" 2>/dev/null || true
  wait_until "window $1 did not take the keyboard" has_focus "$1"
}

# Waits for process $1, a child of this shell, to end by itself; fails
# unless its status is 0. $2 names it in the message.
ends_with_0() {
  wait_until "$2 did not end" eval "! kill -0 $1 2>/dev/null"
  local status=0
  wait "$1" || status=$?
  [[ "$status" == 0 ]] || fail "$2 ended with status $status"
}
