#!/usr/bin/env bash
# Runs eighthouse-cli over the readings in readings.tsv and compares every
# output (text report, coloured report, JSON, saved file bytes, the saved file
# opened again, batch) with the recorded outputs in expected/. These outputs
# are what users, scripts and stored files rely on: a change to any byte must
# be deliberate. EH_UPDATE_GOLDEN=1 records them anew.
#
#   cli_golden.sh CLI
set -euo pipefail
cli=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
expected=$here/expected/cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out
mkdir -p "$out"

# readings.tsv: one reading per line, name, sex, born and facing separated
# by tabs. batch reads the same readings as CSV, every field quoted.
row=0
while IFS=$'\t' read -r name sex born facing; do
  row=$((row + 1))
  args=(--name "$name" --sex "$sex" --born "$born" --facing "$facing")
  { echo "== $row"; "$cli" reading "${args[@]}" --color=never; } >>"$out/report.txt"
  { echo "== $row"; "$cli" reading "${args[@]}" --color=always; } >>"$out/report-colour.txt"
  "$cli" reading "${args[@]}" --json >>"$out/reading.jsonl"
  "$cli" save "${args[@]}" --lossy -o "$work/$row.eih"
  { echo "== $row"; od -An -tx1 -v "$work/$row.eih"; } >>"$out/eih.txt"
  { echo "== $row"; "$cli" open "$work/$row.eih" --color=never; } >>"$out/open.txt"
  "$cli" open "$work/$row.eih" --json >>"$out/open.jsonl"
done <"$here/readings.tsv"

{
  echo "name,sex,born,facing"
  awk -F'\t' -v OFS=, '{ for (i = 1; i <= NF; i++) { gsub(/"/, "\"\"", $i); $i = "\"" $i "\"" } print }' \
    "$here/readings.tsv"
} >"$work/readings.csv"
"$cli" batch "$work/readings.csv" >"$out/batch.jsonl"

if [[ "${EH_UPDATE_GOLDEN:-0}" == 1 ]]; then
  mkdir -p "$expected"
  cp "$out"/* "$expected"/
  echo "recorded $(ls "$out" | wc -l) files in $expected"
  exit 0
fi
diff -ru "$expected" "$out"
echo "all $row readings match the recorded outputs"
