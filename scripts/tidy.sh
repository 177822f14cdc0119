#!/usr/bin/env bash
# Runs clang-tidy (the naming check of .clang-tidy) over the program's own
# sources, using the compile commands of a configured build; fails on any
# finding.
#
#   scripts/tidy.sh [build-dir]    (default: build-test)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-$root/build-test}
[[ -f $build_dir/compile_commands.json ]] || { echo "tidy: configure $build_dir first" >&2; exit 2; }

folders='calendar|calc|presentation|readingfile|platform|links|print|ui|cli|app|translations'
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy-14 -quiet -p "$build_dir" -j "$(nproc)" "^$root/($folders)/" >"$log" 2>&1 \
    || grep -qE '(warning|error): ' "$log"; then
  grep -E '(warning|error): ' "$log" | sort -u >&2 || cat "$log" >&2
  echo "tidy: findings above" >&2
  exit 1
fi
echo "tidy: clean"
