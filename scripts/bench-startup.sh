#!/usr/bin/env bash
# Start-up time to the first painted frame and peak memory of the game against a bare Qt window of
# the same size, both on the offscreen platform, run alternately N times (default 20). Prints the
# medians and the ratios game/reference. Builds in build/bench, or in $MISERE_BENCH_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [RUNS]" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is missing (Debian package time)" >&2; exit 1; }

build=${MISERE_BENCH_BUILD:-build/bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMISERE_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j2 --target misere_first_paint reference_window >/dev/null

export QT_QPA_PLATFORM=offscreen MISERE_EXIT_AFTER_FIRST_PAINT=1
declare -A times memory
programs=(reference "$build/bench/reference_window" game "$build/bench/misere_first_paint")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run: the first paint in ms and the peak resident set in kB, on one line.
measure() {
  MISERE_LAUNCH_US=${EPOCHREALTIME/./} /usr/bin/time -v -o "$scratch/time" "$1" >"$scratch/out" 2>"$scratch/err" || {
    echo "$1 failed:" >&2
    cat "$scratch/err" >&2
    exit 1
  }
  local ms kb
  ms=$(sed -n 's/^first paint: \([0-9.]*\) ms$/\1/p' "$scratch/out")
  kb=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$scratch/time")
  [[ -n "$ms" ]] || { echo "$1 printed no first paint" >&2; exit 1; }
  echo "$ms $kb"
}

for _ in 1 2; do  # warm the caches
  measure "${programs[1]}" >/dev/null
  measure "${programs[3]}" >/dev/null
done
for ((run = 0; run < runs; ++run)); do
  for ((p = 0; p < ${#programs[@]}; p += 2)); do
    read -r ms kb < <(measure "${programs[p + 1]}")
    times[${programs[p]}]+="$ms "
    memory[${programs[p]}]+="$kb "
  done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

ref_ms=$(median <<<"${times[reference]}")
game_ms=$(median <<<"${times[game]}")
ref_kb=$(median <<<"${memory[reference]}")
game_kb=$(median <<<"${memory[game]}")
printf 'runs: %d each, alternating, offscreen platform\n' "$runs"
printf '%-10s first paint median %8.1f ms   peak RSS median %8.0f kB\n' \
  reference "$ref_ms" "$ref_kb" game "$game_ms" "$game_kb"
awk -v a="$game_ms" -v b="$ref_ms" -v c="$game_kb" -v d="$ref_kb" \
  'BEGIN { printf "game/reference: start-up %.2f, memory %.2f\n", a / b, c / d }'
