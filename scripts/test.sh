#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every
# test headless; then once more under AddressSanitizer and UBSan, and a
# bounded run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# Line tables only: enough for a failing test's or a sanitizer's stack trace
# to name file and line, and much quicker to compile and link than full
# debug information.
debug_flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1")

echo "== Build and test"
cmake -S . -B build-test -G Ninja "${debug_flags[@]}" -DEH_WERROR=ON >/dev/null
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

echo "== Naming check (clang-tidy)"
scripts/tidy.sh build-test

if [[ "${EH_QUICK:-0}" != 1 ]]; then
  echo "== Debian package (Release build, lintian, contents)"
  tests/install/package_test.sh

  echo "== Fuzz"
  FUZZ_SECONDS=${FUZZ_SECONDS:-20} scripts/fuzz.sh

  echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
  cmake -S . -B build-asan -G Ninja "${debug_flags[@]}" -DEH_WERROR=ON -DEH_SANITIZE=ON >/dev/null
  cmake --build build-asan -j "$jobs"
  # Qt's own libraries are not instrumented; leak reports from them are noise.
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -E 'desktop_end_to_end'

fi
