#!/usr/bin/env bash
# Another user cannot keep the program from starting when the session has
# no XDG_RUNTIME_DIR. Two scratch users: before the first start, the
# squatter makes every folder whose name the program's user can be
# predicted to want in the shared temporary folder (eighthouse-<uid>, Qt's
# runtime-<user>). The user's program starts anyway, keeps its lock in the
# user's own cache folder, and a second start of the user's hands its file
# over to it. Making users needs root: skipped (status 77) otherwise.
set -euo pipefail
program=$1
cli=$2

if [[ $(id -u) != 0 ]]; then
  echo "skipped: this test makes two scratch users, which needs root"
  exit 77
fi

source "$(dirname "${BASH_SOURCE[0]}")/own_display.sh"
start_own_display

squatter="ehsq$$"
user="ehus$$"
made_users=()
# A user goes once the processes started as that user have ended and
# been reaped (cleanup has asked them to end).
remove_users() {
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  for name in "${made_users[@]}"; do userdel "$name" >/dev/null 2>&1 || true; done
}
trap 'cleanup; remove_users' EXIT
for name in "$squatter" "$user"; do
  useradd --no-create-home --shell /usr/sbin/nologin "$name"
  made_users+=("$name")
done
uid=$(id -u "$user")
# The command line that runs the rest as user $1.
as() {
  echo setpriv --reuid="$1" --regid="$(id -g "$1")" --clear-groups
}

# The scratch folder is root's; the users reach their own parts of it.
chmod 755 "$work"
shared_tmp="$work/tmp"
mkdir -m 1777 "$shared_tmp"
home="$work/user-home"
mkdir -m 700 "$home"
chown "$user:" "$home"
readings="$work/readings"
mkdir -m 755 "$readings"
"$cli" save --name "Ann Lee" --sex female --born 1970-03-15 --facing 2 -o "$readings/good.eih"
chmod 644 "$readings/good.eih"

for name in "$(basename "$program")-$uid" "runtime-$user"; do
  $(as "$squatter") mkdir -m 700 "$shared_tmp/$name"
done
[[ $(stat -c %U "$shared_tmp/runtime-$user") == "$squatter" ]] || fail "the squatter's folder was not made"

# The user's session: no runtime folder, the shared temporary folder, and
# no session bus (none is started for the user, to outlive the test).
user_env=(env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME="$home" USER="$user"
  LOGNAME="$user" TMPDIR="$shared_tmp" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus")

window_title="Zephyr Eight House Feng Shui v1.0"
message_title="Zephyr Eight House Feng Shui"
wait_for() {
  for _ in $(seq 200); do
    if id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) && [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    if xdotool search --onlyvisible --name "^$message_title\$" >/dev/null 2>&1; then
      fail "a message was shown instead of the window '$1'"
    fi
    sleep 0.1
  done
  fail "no window called '$1' appeared"
}

cd "$readings"
$(as "$user") "${user_env[@]}" "$program" &
first=$!
pids+=($first)
wait_for "$window_title" >/dev/null
lock="$home/.cache/$(basename "$program")-$(uname -n)/$(basename "$program").lock"
[[ -f "$lock" ]] || fail "no lock at $lock"
[[ $(head -n 1 "$lock") == "$first" ]] || fail "the lock $lock names $(head -n 1 "$lock"), not the program ($first)"
[[ $(stat -c '%U %a' "$(dirname "$lock")") == "$user 700" ]] ||
  fail "the lock folder is $(stat -c '%U %a' "$(dirname "$lock")")"
# Nothing of the user's went into the shared temporary folder.
for name in "$shared_tmp"/*; do
  [[ $(stat -c %U "$name") == "$squatter" ]] || fail "$name was made in the shared temporary folder"
done

$(as "$user") "${user_env[@]}" "$program" good.eih &
second=$!
pids+=($second)
for _ in $(seq 300); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$second" || status=$?
[[ "$status" == 0 ]] || fail "the start handing over a file ended with status $status"
kill -0 "$first" || fail "the running program ended"
# The running program shows the file it took: saved through its Save
# dialog, the reading is the file's.
result=$(wait_for "$window_title")
copy="$home/check.eih"
sleep 0.3
xdotool windowfocus --sync "$result" 2>/dev/null || true
xdotool key alt+s
dialog=$(wait_for "Feng Shui Eight House")
sleep 0.3
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool type --delay 10 "$copy"
xdotool key Return
for _ in $(seq 100); do [[ -s "$copy" ]] && break; sleep 0.1; done
cmp "$copy" "$readings/good.eih" || fail "the running program does not show the file handed over"
echo "passed: squatted"
