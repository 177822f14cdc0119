#!/usr/bin/env bash
# Fails when a .ts file lacks a text of the program or leaves one
# unfinished: lupdate brings copies of the files up to date with the sources,
# as `--target update_translations` would, and every message must then carry
# a finished translation.
#
#   ts_complete_test.sh LUPDATE SOURCE_DIR "FOLDERS" "LUPDATE_OPTIONS" TS...
set -euo pipefail
lupdate=$1 source=$2 folders=$3 options=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copies=()
for ts in "$@"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
dirs=()
for folder in $folders; do dirs+=("$source/$folder"); done
# shellcheck disable=SC2086 # the options are separate words
"$lupdate" $options -extensions cpp,h "${dirs[@]}" -ts "${copies[@]}" >"$work/summary" 2>&1 || {
  cat "$work/summary"
  exit 1
}

status=0
for copy in "${copies[@]}"; do
  name=$(basename "$copy")
  messages=$(grep -c '<message' "$copy" || true)
  unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
  if [[ "$unfinished" != 0 ]]; then
    echo "$name: $unfinished of $messages texts missing or unfinished:" >&2
    grep -B1 'type="unfinished"' "$copy" | grep '<source>' >&2 || true
    status=1
  fi
  if grep -q 'type="vanished"\|type="obsolete"' "$copy"; then
    echo "$name keeps texts the program no longer has" >&2
    status=1
  fi
  if [[ "$messages" == 0 ]]; then
    echo "$name has no texts" >&2
    status=1
  fi
  echo "$name: $messages texts"
done
exit "$status"
