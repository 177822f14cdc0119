#!/usr/bin/env bash
# The real program started where there is no graphical desktop: it says so
# in one line of the reader's language and ends with status 1, rather than
# aborting with Qt's message.
set -uo pipefail
program=$1
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# start OUTPUT_NAME [VAR=VALUE...]: the program with no display and no Qt
# platform chosen, in a fresh home; sets status.
start() {
  local name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANG \
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" "$@" \
    "$program" >"$work/$name.out" 2>"$work/$name.err" </dev/null
  status=$?
}

# expect NAME STATUS LINE: the run ended with STATUS and wrote LINE, and only
# it, to standard error and nothing to standard output.
expect() {
  local name=$1 want_status=$2 line=$3
  if [[ $status != "$want_status" ]]; then
    echo "FAIL $name: status $status, expected $want_status" >&2
    failed=1
  fi
  if [[ "$(cat "$work/$name.err")" != "$line" ]]; then
    echo "FAIL $name: standard error was:" >&2
    cat "$work/$name.err" >&2
    echo "expected: $line" >&2
    failed=1
  fi
  if [[ -s "$work/$name.out" ]]; then
    echo "FAIL $name: wrote to standard output" >&2
    failed=1
  fi
}

english="eighthouse needs a graphical desktop, but no display was found."
start english LANGUAGE=en
expect english 1 "$english"

start german LANGUAGE=de
expect german 1 "eighthouse braucht eine grafische Arbeitsumgebung, es wurde aber kein Bildschirm gefunden."

start chinese LANGUAGE=zh_CN
expect chinese 1 "eighthouse 需要图形桌面，但未找到显示服务器。"

# A display named but not there: the same line after Qt's own warning,
# still no abort.
start unreachable LANGUAGE=en DISPLAY=:64999
if [[ $status != 1 ]]; then
  echo "FAIL unreachable: status $status, expected 1" >&2
  failed=1
fi
if [[ "$(tail -n 1 "$work/unreachable.err")" != "$english" ]]; then
  echo "FAIL unreachable: standard error was:" >&2
  cat "$work/unreachable.err" >&2
  failed=1
fi

# --help and --version still answer without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en "$program" --version)
status=$?
if [[ $status != 0 || "$version" != "Zephyr Eight House Feng Shui "* ]]; then
  echo "FAIL --version: status $status" >&2
  failed=1
fi
exit $failed
