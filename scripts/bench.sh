#!/usr/bin/env bash
# Builds Release with the benchmarks, runs them all and prints a table.
#
#   scripts/bench.sh [build-dir]        (default: build-bench)
#   BENCH_ROWS=200000 scripts/bench.sh  (rows for the batch run; default 1000000)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build-bench}
rows=${BENCH_ROWS:-1000000}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEH_BUILD_BENCH=ON -DEH_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# A fresh user: the start-up benchmark runs the real program with its real
# settings and single-instance lock, which must find nothing of the user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

cli=$build/cli/eighthouse-cli
bench=$build/bench
timed() { "$bench/bench_wall_time" "$@"; }
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }

echo "== Google Benchmark" >&2
gb=$("$bench/bench_reading" --benchmark_format=csv 2>/dev/null)
gb_time() { echo "$gb" | awk -F, -v name="\"$1\"" '$1 == name { printf "%.0f %s", $3, $5 }'; }
pdf=$("$bench/bench_pdf" --benchmark_format=csv 2>/dev/null)
pdf_time() { echo "$pdf" | awk -F, -v name="\"$1\"" '$1 == name { printf "%.1f %s", $3, $5 }'; }

echo "== batch over $rows rows" >&2
"$bench/bench_make_rows" "$rows" >"$work/rows.csv"
"$cli" batch "$work/rows.csv" >"$work/out.jsonl"
out_bytes=$(stat -c %s "$work/out.jsonl")
batch_null=$(timed --runs 5 --stdin "$work/rows.csv" --stdout /dev/null -- "$cli" batch)
cat_null=$(timed --runs 5 --stdout /dev/null -- cat "$work/out.jsonl")
batch_file=$(timed --runs 5 --stdin "$work/rows.csv" --stdout "$work/again.jsonl" -- "$cli" batch)
cat_file=$(timed --runs 5 --stdout "$work/again.jsonl" -- cat "$work/out.jsonl")
cmp -s "$work/out.jsonl" "$work/again.jsonl" || { echo "batch output differs between runs" >&2; exit 1; }

echo "== batch under the other year-start rules" >&2
batch_lichun=$(timed --runs 5 --stdin "$work/rows.csv" --stdout /dev/null -- "$cli" batch --year-start=lichun)
batch_lunar=$(timed --runs 5 --stdin "$work/rows.csv" --stdout /dev/null -- "$cli" batch --year-start=lunar-new-year)

echo "== one reading under each year-start rule, 20 runs each" >&2
one_reading=("$cli" reading --name Ann --sex female --born 1916-02-03 --facing 0)
reading_march=$(timed --runs 20 --stdout /dev/null -- "${one_reading[@]}")
reading_lichun=$(timed --runs 20 --stdout /dev/null -- "${one_reading[@]}" --year-start=lichun)
reading_lunar=$(timed --runs 20 --stdout /dev/null -- "${one_reading[@]}" --year-start=lunar-new-year)

echo "== eighthouse-cli --pdf, 10 runs" >&2
cli_pdf=$(timed --runs 10 -- "$cli" reading --name Ann --sex female --born 1970-01-10 --facing 0 --pdf "$work/ann.pdf")

echo "== start-up, 20 runs each" >&2
startup=$(timed --runs 20 -- "$bench/bench_startup_program" 2>/dev/null)
floor=$(timed --runs 20 -- "$bench/bench_startup_floor" 2>/dev/null)
floor_text=$(timed --runs 20 -- "$bench/bench_startup_floor" --text 2>/dev/null)

echo "== reading latency, 200 readings" >&2
latency=$("$bench/bench_reading_latency" 200 2>/dev/null)

median() { echo "$1" | field median_s; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.1f ms", s * 1000 }'; }
ms_more() { awk -v s="$1" -v d="$2" 'BEGIN { printf "%+.1f ms", (s - d) * 1000 }'; }
per_second() { awk -v n="$rows" -v s="$1" 'BEGIN { printf "%.2f M rows/s", n / s / 1e6 }'; }

row() { printf '| %-46s | %-34s | %-13s |\n' "$1" "$2" "$3"; }
echo
row "benchmark" "result" "target"
row "----------------------------------------------" "----------------------------------" "-------------"
row "reading into the result page (Google Bench.)" "$(gb_time BM_ReadingIntoResultPage)" ""
row "reading file save + open in memory" "$(gb_time BM_ReadingFileRoundTrip)" ""
row "one reading as a PDF, in memory" "$(pdf_time BM_ReadingIntoPdf)" ""
row "one reading as a PDF, written to a file" "$(pdf_time BM_ReadingPdfToFile)" "< 50 ms"
row "  eighthouse-cli reading --pdf, whole process" "$(ms "$(median "$cli_pdf")")" ""
row "batch, $rows rows to /dev/null" "$(per_second "$(median "$batch_null")"), $(ms "$(median "$batch_null")")" ">= 1 M rows/s"
row "  ratio to cat of the same output" "$(ratio "$(median "$batch_null")" "$(median "$cat_null")")x (cat $(ms "$(median "$cat_null")"))" ""
row "batch, $rows rows to a file" "$(per_second "$(median "$batch_file")"), $(ms "$(median "$batch_file")")" ""
row "  ratio to cat of the same output" "$(ratio "$(median "$batch_file")" "$(median "$cat_file")")x (cat $(ms "$(median "$cat_file")"))" ""
row "batch --year-start=lichun, to /dev/null" "$(per_second "$(median "$batch_lichun")"), $(ratio "$(median "$batch_null")" "$(median "$batch_lichun")")x the default's" ">= 0.5x"
row "batch --year-start=lunar-new-year" "$(per_second "$(median "$batch_lunar")"), $(ratio "$(median "$batch_null")" "$(median "$batch_lunar")")x the default's" ">= 0.5x"
row "one reading, whole process (default rule)" "$(ms "$(median "$reading_march")")" ""
row "  --year-start=lichun, lunar-new-year" "$(ms_more "$(median "$reading_lichun")" "$(median "$reading_march")"), $(ms_more "$(median "$reading_lunar")" "$(median "$reading_march")")" "<= +2 ms"
row "  output size, peak memory" "$((out_bytes / 1000000)) MB, $(echo "$batch_null" | field peak_kib) KiB" ""
row "desktop start-up to input window (median)" "$(ms "$(median "$startup")")" ""
row "  ratio to a minimal Qt Widgets window" "$(ratio "$(median "$startup")" "$(median "$floor")")x (floor $(ms "$(median "$floor")"))" ""
row "  ratio to the same window with a line of text" "$(ratio "$(median "$startup")" "$(median "$floor_text")")x (floor $(ms "$(median "$floor_text")"))" "<= 1.7x"
row "click to result window shown (median)" "$(echo "$latency" | field median_ms) ms (p95 $(echo "$latency" | field p95_ms) ms)" "< 8 ms"
