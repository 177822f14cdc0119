#!/usr/bin/env bash
# Builds the libFuzzer targets with clang; for each, replays its seed corpus
# (fuzz/corpus/<fuzzer>/), then fuzzes for a bounded time. Exits non-zero
# when a fuzzer finds a crash.
#
#   scripts/fuzz.sh [build-dir]        (default: build-fuzz)
#   FUZZ_SECONDS=600 scripts/fuzz.sh   (per fuzzer; default: 30)
#   FUZZ_CXX=clang++-15 scripts/fuzz.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-30}
cxx=${FUZZ_CXX:-clang++-14}

# One name per fuzzer: the target, fuzz/<name>.cpp and fuzz/corpus/<name>/.
fuzzers=(
    reading_file_fuzzer
    name_round_trip_fuzzer
    batch_csv_fuzzer
)

artifacts=$build_dir/fuzz-artifacts

CXX=$cxx cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEH_FUZZ=ON -DEH_BUILD_TESTS=OFF
cmake --build "$build_dir" --target "${fuzzers[@]}" --parallel

for name in "${fuzzers[@]}"; do
    fuzzer=$build_dir/fuzz/$name
    seeds=$root/fuzz/corpus/$name
    work=$root/fuzz/corpus-work/$name

    echo "== $name: replaying the seed corpus"
    "$fuzzer" "$seeds"/*

    # The seeds stay as committed; new inputs the fuzzer finds go to a scratch copy.
    echo "== $name: fuzzing for ${seconds}s"
    rm -rf "$work"
    mkdir -p "$work" "$artifacts/$name"
    cp "$seeds"/* "$work"/
    "$fuzzer" -max_len=4096 -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name/" "$work"
    echo "== $name: no crash found; corpus now in $work"
done
