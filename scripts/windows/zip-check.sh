#!/usr/bin/env bash
# Checks the Windows zip as a player would use it: unpacked into an empty folder of a new Wine
# prefix, with no other setting, the game starts and a whole game is played with mouse clicks to
# the box that ends it; closing the window then ends the program with exit code 0. Needs a display
# (DISPLAY); a screenshot of the end is left beside the zip.
#   zip-check.sh ZIP
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/wine-prefix.sh
source scripts/lib/wine-window.sh

zip=$(realpath "$1")
require_display
new_scratch_wine_prefix
folder=$WINEPREFIX/drive_c/Games/Misere
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
[[ -f $folder/misere.exe ]] || fail "the zip holds no misere.exe at its top"

start_windows_game 'C:\Games\Misere\misere.exe'
# Standard Nim, two players, the default heaps: each click on a row's first token takes the whole
# heap, so five clicks end the game. Places are the window's, in pixels at 96 dpi.
click_in_game 180 444 # RadioButton5, "Standard Misere  Nim Game"
click_in_game 803 352 # SET
click_in_game 793 476 # PLAY
for row_centre in 71 142 213 284 355; do
  click_in_game 45 "$row_centre"
done
wait_for_box
screenshot_game "${zip%.zip}-played.png"
xdotool key --window "$BOX_WINDOW" Return
sleep 0.5
close_game
echo "A whole game played from the unpacked zip: $(basename "${zip%.zip}-played.png") shows its end."
