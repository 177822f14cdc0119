#!/usr/bin/env bash
# Builds the reading-file fuzzer with clang, replays the seed corpus, then
# fuzzes for a bounded time. Exits non-zero when the fuzzer finds a crash.
#
#   scripts/fuzz.sh [build-dir]        (default: build-fuzz)
#   FUZZ_SECONDS=600 scripts/fuzz.sh   (default: 60)
#   FUZZ_CXX=clang++-15 scripts/fuzz.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
cxx=${FUZZ_CXX:-clang++-14}

seeds=$root/fuzz/corpus
work=$root/fuzz/corpus-work
artifacts=$build_dir/fuzz-artifacts

CXX=$cxx cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEH_FUZZ=ON -DEH_BUILD_TESTS=OFF
cmake --build "$build_dir" --target reading_file_fuzzer --parallel

fuzzer=$build_dir/fuzz/reading_file_fuzzer

echo "== replaying the seed corpus"
"$fuzzer" "$seeds"/*

# The seeds stay as committed; new inputs the fuzzer finds go to a scratch copy.
echo "== fuzzing for ${seconds}s"
rm -rf "$work"
mkdir -p "$work" "$artifacts"
cp "$seeds"/* "$work"/
"$fuzzer" -max_len=4096 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$work"
echo "== no crash found; corpus now in $work"
