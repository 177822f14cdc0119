#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DEH_BUILD_TESTS=OFF >/dev/null
cmake --build build --target eighthouse

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${QT_QPA_PLATFORM:-}" != offscreen ]]; then
  echo "eighthouse needs a graphical desktop: no display was found (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  exit 1
fi
exec build/app/eighthouse
