#!/usr/bin/env bash
# Builds the fuzzers with clang, replays each one's seed corpus, then fuzzes
# each for a bounded time. Exits non-zero when a fuzzer finds a crash.
#
#   scripts/fuzz.sh [build-dir]        (default: build-fuzz)
#   FUZZ_SECONDS=600 scripts/fuzz.sh   (per fuzzer; default: 30)
#   FUZZ_CXX=clang++-15 scripts/fuzz.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-30}
cxx=${FUZZ_CXX:-clang++-14}

# Each fuzzer and the folder of its committed seeds.
fuzzers=(
  "reading_file_fuzzer:$root/fuzz/corpus"
  "batch_csv_fuzzer:$root/fuzz/batch_csv_corpus"
)

CXX=$cxx cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEH_FUZZ=ON -DEH_BUILD_TESTS=OFF
targets=()
for entry in "${fuzzers[@]}"; do targets+=("${entry%%:*}"); done
cmake --build "$build_dir" --target "${targets[@]}" --parallel

for entry in "${fuzzers[@]}"; do
  name=${entry%%:*}
  seeds=${entry#*:}
  fuzzer=$build_dir/fuzz/$name
  work=$root/fuzz/corpus-work/$name
  artifacts=$build_dir/fuzz-artifacts/$name/

  echo "== $name: replaying the seed corpus"
  "$fuzzer" "$seeds"/*

  # The seeds stay as committed; new inputs the fuzzer finds go to a scratch copy.
  echo "== $name: fuzzing for ${seconds}s"
  rm -rf "$work"
  mkdir -p "$work" "$artifacts"
  cp "$seeds"/* "$work"/
  "$fuzzer" -max_len=4096 -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$work"
  echo "== $name: no crash found; corpus now in $work"
done
