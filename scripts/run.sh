#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it (the program
# itself says so when there is no graphical desktop to show it on).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DEH_BUILD_TESTS=OFF >/dev/null
cmake --build build --target eighthouse

exec build/app/eighthouse
