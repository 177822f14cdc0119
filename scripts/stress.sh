#!/usr/bin/env bash
# Runs the whole test suite of an existing build again and again while the
# machine is kept busy, and reports every failure with its test's output.
# A test that fails here only now and then waits for time instead of for
# the state it needs: that is the fault to fix, never a reason to run it
# again until it passes.
#
#   scripts/stress.sh [options] [build-dir]       (default: build-test)
#
#   -n RUNS        how many full runs (default 20)
#   -x             stop at the first run with a failure
#   -j JOBS        parallel tests of each run (default: the number of cores)
#   -l LOAD        what runs beside the suite the whole time:
#                    ctest    a second run of the same suite, over and over
#                             (default)
#                    compile  the build's own compile commands, one after
#                             another, into a scratch folder (the build
#                             tree is not touched)
#                    none     nothing
#   -L JOBS        parallel tests or compilers of the load (default 2)
#   -R REGEX, -E REGEX   only / not the tests matching, as ctest takes them
#
# The logs of every run stay in a folder named at the start. The exit status
# is 0 when every run passed, 1 otherwise.
set -euo pipefail

runs=20
stop_at_first=0
jobs=$(nproc)
load=ctest
load_jobs=2
select=()
while getopts "n:xj:l:L:R:E:h" option; do
  case $option in
    n) runs=$OPTARG ;;
    x) stop_at_first=1 ;;
    j) jobs=$OPTARG ;;
    l) load=$OPTARG ;;
    L) load_jobs=$OPTARG ;;
    R) select+=(-R "$OPTARG") ;;
    E) select+=(-E "$OPTARG") ;;
    h) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-test}" && pwd)
[[ -f $build/CTestTestfile.cmake ]] || { echo "stress: $build holds no built tests" >&2; exit 2; }
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "stress: -n takes a number of runs" >&2; exit 2; }
case $load in ctest | compile | none) ;; *) echo "stress: unknown load '$load'" >&2; exit 2 ;; esac

# As scripts/test.sh runs the suite.
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

logs=$(mktemp -d "${TMPDIR:-/tmp}/eh-stress.XXXXXX")
echo "stress: $runs runs of $build, -j $jobs, load: $load (-j $load_jobs); logs in $logs"

load_pid=
stop_load() {
  if [[ -n $load_pid ]]; then
    kill -- -"$load_pid" 2>/dev/null || true
    wait "$load_pid" 2>/dev/null || true
    load_pid=
  fi
}
trap stop_load EXIT
trap 'exit 130' INT TERM

# The load runs in a process group of its own, so that stopping it stops
# every test or compiler it started.
start_load() {
  case $load in
    none) return ;;
    ctest)
      # Its own results are not the measure; it only keeps the cores busy,
      # with the same programs, displays and files as the measured run.
      set -m
      (
        while true; do
          ctest --test-dir "$build" -j "$load_jobs" "${select[@]}" >/dev/null 2>&1 || true
        done
      ) &
      load_pid=$!
      set +m
      ;;
    compile)
      [[ -f $build/compile_commands.json ]] || { echo "stress: $build has no compile_commands.json" >&2; exit 2; }
      mkdir -p "$logs/load"
      # Each compile command with its output sent to the scratch folder.
      python3 - "$build/compile_commands.json" "$logs/load" >"$logs/load/commands.sh" <<'EOF'
import json, shlex, sys
out = sys.argv[2]
for i, entry in enumerate(json.load(open(sys.argv[1]))):
    words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    words = [w for w in words if w != "ccache"]
    if "-o" in words:
        words[words.index("-o") + 1] = f"{out}/{i}.o"
    words = [w for w in words if not w.startswith(("-MD", "-MF", "-MT")) and not w.endswith(".d")]
    print("cd " + shlex.quote(entry["directory"]) + " && " + shlex.join(words))
EOF
      set -m
      (
        while true; do
          xargs -d '\n' -P "$load_jobs" -I{} bash -c '{}' <"$logs/load/commands.sh" >/dev/null 2>&1 || true
        done
      ) &
      load_pid=$!
      set +m
      ;;
  esac
}

# The output of test $2 in ctest log $1: from its result line to the next
# test's result line or the summary.
test_output() {
  awk -v name="$2" '
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { inside = ($4 == name) }
    /^[0-9]+% tests passed/ { inside = 0 }
    inside { print }
  ' "$1"
}

declare -A failures_of
failed_runs=0
passed_runs=0
start_load
for ((run = 1; run <= runs; run++)); do
  log="$logs/run-$run.log"
  started=$SECONDS
  status=0
  ctest --test-dir "$build" -j "$jobs" --output-on-failure "${select[@]}" >"$log" 2>&1 || status=$?
  took=$((SECONDS - started))
  failed=$(sed -n '/^The following tests FAILED:/,$p' "$log" | awk '/^\t *[0-9]+ - / {print $3}')
  summary=$(grep -E '^[0-9]+% tests passed' "$log" || echo "no summary (ctest ended with $status)")
  if [[ $status == 0 && -z $failed ]]; then
    passed_runs=$((passed_runs + 1))
    echo "run $run: passed in ${took}s ($summary)"
    continue
  fi
  failed_runs=$((failed_runs + 1))
  echo "run $run: FAILED in ${took}s ($summary)"
  for name in $failed; do
    failures_of[$name]=$((${failures_of[$name]:-0} + 1))
    echo "---- $name (run $run) ----"
    test_output "$log" "$name"
  done
  [[ -z $failed ]] && tail -n 30 "$log"
  [[ $stop_at_first == 1 ]] && break
done
stop_load

total=$((passed_runs + failed_runs))
echo "stress: $passed_runs of $total runs passed under load '$load'; logs in $logs"
for name in "${!failures_of[@]}"; do
  echo "  $name failed in ${failures_of[$name]} of $total runs"
done
[[ $failed_runs == 0 ]]
