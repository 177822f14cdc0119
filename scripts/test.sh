#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every
# test headless under AddressSanitizer and UBSan; checks names with
# clang-tidy, the formatting and that operating-system headers stay in
# platform/; then builds and checks the Debian package and runs each fuzzer
# for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
# One test build, sanitized: a fault the sanitizers catch fails the test
# that met it, and a second, plain build would find nothing more while
# taking as long again. Line tables only (-g1): enough for a stack trace to
# name file and line, and much quicker to compile and link than full debug
# information.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" \
  -DEH_WERROR=ON -DEH_SANITIZE=ON >/dev/null
cmake --build build-test -j "$jobs"
# Qt's own libraries are not instrumented; leak reports from them are noise.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-test --output-on-failure -j "$jobs"

echo "== Naming check (clang-tidy), formatting (clang-format), system calls only in platform/"
scripts/tidy.sh build-test
scripts/format.sh --check
scripts/os_calls.sh

if [[ "${EH_QUICK:-0}" != 1 ]]; then
  echo "== Debian package (Release build, lintian, contents)"
  tests/install/package_test.sh

  echo "== Fuzz"
  FUZZ_SECONDS=${FUZZ_SECONDS:-20} scripts/fuzz.sh
fi
