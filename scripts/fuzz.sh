#!/usr/bin/env bash
# Builds the fuzzers with clang and libFuzzer and runs each for the given number of seconds
# (default 10), side by side, each on its own corpus under build/fuzz. Fails when a fuzzer
# finds a crash, a sanitizer report or a disagreement; the input that caused it is left in
# build/fuzz/crashes. Beside them, when the sanitize preset's window tests are built, the
# window's random tests run once on a fresh seed each, which a failure names (the suite itself
# keeps to fixed seeds). Installs nothing: scripts/install-deps.sh test provides clang and its
# runtime libraries.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib/require.sh
require_commands cmake:cmake clang++:clang
preflight_only "$@"

seconds=${1:-10}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: $0 [SECONDS]" >&2; exit 2; }

build=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

mkdir -p "$build/crashes"
fuzzers=(integer_text_fuzz engine_fuzz start_position_fuzz)

# Runs one fuzzer on its corpus; its log and how it ended go to files, so that the fuzzers can
# run side by side, one a core, and be reported one after the other.
fuzz() {
  local fuzzer=$1 corpus=$build/corpus/$1 log=$build/$1.log start end
  mkdir -p "$corpus"
  start=$(date +%s.%N)
  if nice "$build/fuzz/$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$fuzzer-" "$corpus" >"$log" 2>&1; then
    echo ok >"$log.result"
  else
    echo FAILED >"$log.result"
  fi
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }' >"$log.seconds"
}

# One window test class on a fresh seed; its output and how it ended go to files, as a fuzzer's.
window_tests=build/sanitize/window/tests/window_tests
random_classes=(token_pixels_random_test random_events_test)
fresh_seed() {
  local test=$1 log=$build/$1.log seed
  seed=$(od -An -N8 -tu8 /dev/urandom | tr -d ' ')
  echo "$seed" >"$log.seed"
  if MISERE_RANDOM_SEED=$seed QT_QPA_PLATFORM=offscreen nice "$window_tests" "$test" >"$log" 2>&1
  then
    echo ok >"$log.result"
  else
    echo FAILED >"$log.result"
  fi
}

printf '\n== %s, %s s each, side by side\n' "${fuzzers[*]}" "$seconds"
for fuzzer in "${fuzzers[@]}"; do fuzz "$fuzzer" & done
if [[ -x $window_tests ]]; then
  for test in "${random_classes[@]}"; do fresh_seed "$test" & done
else
  random_classes=()
  echo "No $window_tests: the window's random tests get no fresh seed (build the sanitize preset)"
fi
wait

status=0
for fuzzer in "${fuzzers[@]}"; do
  log=$build/$fuzzer.log
  result=$(cat "$log.result")
  if [[ $result != ok ]]; then
    status=1
    tail -n 40 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  printf '%s: %s, %s executions in %.1f s (%s per second), corpus %s inputs\n' \
    "$fuzzer" "$result" "${runs:-?}" "$(cat "$log.seconds")" "${speed:-?}" \
    "$(find "$build/corpus/$fuzzer" -type f | wc -l)"
done
for test in "${random_classes[@]}"; do
  log=$build/$test.log
  result=$(cat "$log.result")
  if [[ $result != ok ]]; then
    status=1
    grep -E '^(FAIL|QWARN|QFATAL|   Loc)' "$log" | tail -n 40 || tail -n 40 "$log"
  fi
  echo "$test: $result on the fresh seed $(cat "$log.seed"); MISERE_RANDOM_SEED=$(cat "$log.seed")" \
    "$window_tests $test repeats it"
done
exit "$status"
