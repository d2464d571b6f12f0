#!/usr/bin/env bash
# Takes docs/record.png: the record of a game with a mistake beside the game window with each
# heap's Grundy value shown, as a player sees them. The game of the debug preset runs on a
# virtual display under openbox, which places the record beside the game window as a desktop's
# window manager does; the game is played by keys alone (SET, PLAY between two players, four
# moves, the third a mistake, G, R) and the screen is cut to the two windows.
#   record-screenshot.sh [OUTPUT]   (docs/record.png unless given)
# Needs the debug build (cmake --workflow --preset debug), xvfb, openbox, xdotool, imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/step.sh
source scripts/lib/virtual-display.sh
output=${1:-docs/record.png}
game=build/debug/window/misere
[[ -x $game ]] || fail "$game is missing: build it with cmake --workflow --preset debug"
for tool in openbox xdotool import; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
pids=()
finish() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_virtual_display
  rm -rf "$work"
}
trap finish EXIT
start_virtual_display "$work/xvfb.log" 1600x900
# The window manager frames the windows; the screen around them stays black.
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
LANG=ja_JP.UTF-8 "$game" >"$work/game.log" 2>&1 &
pids+=($!)
game_window=$(xdotool search --sync --onlyvisible --name Misere | head -1)
sleep 1
# At the screen's left, so that the record has room at its right, where it goes.
xdotool windowmove --sync "$game_window" 10 40
sleep 0.5

keys() {
  xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.3
}
# The heaps the window starts with, 22 6 14 5 17 under {2, 5, 6}; PLAY has the focus and the
# player mode is 両方. Tab, Tab reach SET; back to PLAY; Shift+Tab to the board.
keys Tab Tab space
keys shift+Tab shift+Tab space
keys shift+Tab
# take HEAP TAKEN: Up to the first heap, Down to the heap, End to its last token, Left to the
# token whose take leaves the rest: every heap still holds tokens.
take() {
  local heap=$1 taken=$2 downs=() lefts=() i
  for ((i = 1; i < heap; i++)); do downs+=(Down); done
  for ((i = 1; i < taken; i++)); do lefts+=(Left); done
  keys Up Up Up Up Up Up Up "${downs[@]}" End "${lefts[@]}" Return
}
take 3 5 # 1. 先手, the winning take: 22 6 9 5 17
take 1 2 # 2. 後手, from a lost position: 20 6 9 5 17
take 5 2 # 3. 先手, a mistake: 山1から5個 would have won
take 4 2 # 4. 後手 wins it back
keys g
keys r
sleep 1

import -window root "$work/screen.png"
# The two windows side by side, their frames included: the rest of the screen is black.
convert "$work/screen.png" -trim +repage -colors 64 -define png:compression-level=9 -strip "PNG8:$output"
echo "Wrote $output ($(stat -c %s "$output") bytes)"
