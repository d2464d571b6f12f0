#!/usr/bin/env bash
# Start-up time to the first painted frame, processor time and peak memory of the game against two
# windows of the same size: a bare one, and one that shows the same fonts (a caption in Tahoma or
# its stand-in, a Japanese caption, line edits in the Japanese face at 21 and 16 pixels). All run
# on the offscreen platform, in turn, N times (default 20). Prints the medians and the ratios of
# the game to each. Builds the bench preset, in build/bench.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [RUNS]" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is missing (Debian package time)" >&2; exit 1; }

build=build/bench
cmake --preset bench >/dev/null
cmake --build --preset bench --target misere_first_paint reference_window same_fonts_window >/dev/null

export QT_QPA_PLATFORM=offscreen MISERE_EXIT_AFTER_FIRST_PAINT=1
declare -A times cpu memory
programs=(bare "$build/bench/reference_window" fonts "$build/bench/same_fonts_window"
  game "$build/bench/misere_first_paint")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run: the first paint in ms, the processor time in ms and the peak resident set in kB.
measure() {
  MISERE_LAUNCH_US=${EPOCHREALTIME/./} /usr/bin/time -v -o "$scratch/time" "$1" >"$scratch/out" 2>"$scratch/err" || {
    echo "$1 failed:" >&2
    cat "$scratch/err" >&2
    exit 1
  }
  local ms kb user system
  ms=$(sed -n 's/^first paint: \([0-9.]*\) ms$/\1/p' "$scratch/out")
  kb=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$scratch/time")
  user=$(sed -n 's/^[[:space:]]*User time (seconds): //p' "$scratch/time")
  system=$(sed -n 's/^[[:space:]]*System time (seconds): //p' "$scratch/time")
  [[ -n "$ms" ]] || { echo "$1 printed no first paint" >&2; exit 1; }
  echo "$ms $(awk -v u="$user" -v s="$system" 'BEGIN { print (u + s) * 1000 }') $kb"
}

for _ in 1 2; do  # warm the caches
  for ((p = 1; p < ${#programs[@]}; p += 2)); do measure "${programs[p]}" >/dev/null; done
done
for ((run = 0; run < runs; ++run)); do
  for ((p = 0; p < ${#programs[@]}; p += 2)); do
    read -r ms used kb < <(measure "${programs[p + 1]}")
    times[${programs[p]}]+="$ms "
    cpu[${programs[p]}]+="$used "
    memory[${programs[p]}]+="$kb "
  done
done

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

printf 'runs: %d each, in turn, offscreen platform\n' "$runs"
declare -A ms_of cpu_of kb_of
for ((p = 0; p < ${#programs[@]}; p += 2)); do
  name=${programs[p]}
  ms_of[$name]=$(median <<<"${times[$name]}")
  cpu_of[$name]=$(median <<<"${cpu[$name]}")
  kb_of[$name]=$(median <<<"${memory[$name]}")
  printf '%-6s first paint median %8.1f ms   processor time median %6.0f ms   peak RSS median %8.0f kB\n' \
    "$name" "${ms_of[$name]}" "${cpu_of[$name]}" "${kb_of[$name]}"
done
for reference in bare fonts; do
  awk -v r="$reference" -v a="${ms_of[game]}" -v b="${ms_of[$reference]}" -v c="${kb_of[game]}" \
    -v d="${kb_of[$reference]}" -v e="${cpu_of[game]}" -v f="${cpu_of[$reference]}" \
    'BEGIN { printf "game/%s: first paint %.2f, processor time %.2f, memory %.2f\n", r, a / b, e / f, c / d }'
done
