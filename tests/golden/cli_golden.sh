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
# Every output for one language into folder $2. The text reports follow the
# language; the JSON and the saved files must not.
record() {
  local language=$1 out=$2 row=0
  mkdir -p "$out"
  export LANGUAGE=$language
  while IFS=$'\t' read -r name sex born facing; do
    row=$((row + 1))
    args=(--name "$name" --sex "$sex" --born "$born" --facing "$facing")
    { echo "== $row"; "$cli" reading "${args[@]}" --color=never; } >>"$out/report.txt"
    { echo "== $row"; "$cli" reading "${args[@]}" --color=always; } >>"$out/report-colour.txt"
    "$cli" reading "${args[@]}" --json >>"$out/reading.jsonl"
    "$cli" save "${args[@]}" --lossy -o "$work/$language-$row.eih"
    { echo "== $row"; od -An -tx1 -v "$work/$language-$row.eih"; } >>"$out/eih.txt"
    { echo "== $row"; "$cli" open "$work/$language-$row.eih" --color=never; } >>"$out/open.txt"
    "$cli" open "$work/$language-$row.eih" --json >>"$out/open.jsonl"
  done <"$here/readings.tsv"
  "$cli" batch "$work/readings.csv" >"$out/batch.jsonl"
  rows=$row
}

{
  echo "name,sex,born,facing"
  awk -F'\t' -v OFS=, '{ for (i = 1; i <= NF; i++) { gsub(/"/, "\"\"", $i); $i = "\"" $i "\"" } print }' \
    "$here/readings.tsv"
} >"$work/readings.csv"
record en "$out"

if [[ "${EH_UPDATE_GOLDEN:-0}" == 1 ]]; then
  mkdir -p "$expected"
  cp "$out"/* "$expected"/
  echo "recorded $(ls "$out" | wc -l) files in $expected"
  exit 0
fi
diff -ru "$expected" "$out"
# In another language the saved files' bytes and the JSON stay the same.
for language in de zh_CN zh_TW; do
  record "$language" "$work/$language"
  for file in reading.jsonl eih.txt open.jsonl batch.jsonl; do
    diff -u "$expected/$file" "$work/$language/$file"
  done
  if cmp -s "$expected/report.txt" "$work/$language/report.txt"; then
    echo "the report under LANGUAGE=$language is the English one" >&2
    exit 1
  fi
done
echo "all $rows readings match the recorded outputs, in English, German and Chinese"
