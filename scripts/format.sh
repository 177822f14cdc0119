#!/usr/bin/env bash
# Formats the project's C++ sources with .clang-format, or with --check
# lists those that are not formatted and fails, so the tree stays as the
# formatter leaves it and a later reformat touches no untouched line.
#
#   scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

formatter=clang-format-14
command -v "$formatter" >/dev/null || formatter=clang-format
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')

if [[ ${1:-} == --check ]]; then
  unformatted=()
  for file in "${files[@]}"; do
    "$formatter" --dry-run -Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
  done
  if ((${#unformatted[@]})); then
    printf '%s\n' "${unformatted[@]}" >&2
    echo "format: the files above differ from .clang-format; run scripts/format.sh" >&2
    exit 1
  fi
  echo "format: clean"
else
  "$formatter" -i "${files[@]}"
fi
