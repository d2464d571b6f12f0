#!/usr/bin/env bash
# Builds the fuzzers with clang and libFuzzer and runs each for the given number of seconds
# (default 10), side by side, each on its own corpus under build/fuzz. Fails when a fuzzer
# finds a crash, a sanitizer report or a disagreement; the input that caused it is left in
# build/fuzz/crashes. Installs nothing: scripts/install-deps.sh test provides clang and its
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

printf '\n== %s, %s s each, side by side\n' "${fuzzers[*]}" "$seconds"
for fuzzer in "${fuzzers[@]}"; do fuzz "$fuzzer" & done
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
exit "$status"
