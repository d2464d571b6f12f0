#!/usr/bin/env bash
# Checks the Windows zip as a player would use it: unpacked into an empty folder of a new Wine
# prefix, with no other setting but the display's scale, the game starts with no box and its
# caption, SET shows the whole line of Grundy values on the board, and a whole game is played with
# mouse clicks to the box that ends it; every take changes the screen where the token was. Closing
# the window then ends the program with exit code 0. Needs a display (DISPLAY) and the packages' facts that CMake writes (FACTS); a
# screenshot of the end is left beside the zip.
#   zip-check.sh FACTS ZIP [DPI]     DPI: 96 (100 %, the default), 120 (125 %), 144 (150 %)
set -euo pipefail
cd "$(dirname "$0")/../.."
source "$1"
source scripts/lib/wine-prefix.sh
source scripts/lib/wine-window.sh

zip=$(realpath "$2")
dpi=${3:-96}
[[ $dpi =~ ^[0-9]+$ && $dpi -ge 96 ]] || fail "zip-check.sh: '$dpi' is no display scale in dpi"
game_dpi=$dpi
require_display
new_scratch_wine_prefix
[[ $dpi -eq 96 ]] || set_wine_scale "$dpi"
folder=$WINEPREFIX/drive_c/Games/Misere
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
[[ -f $folder/misere.exe ]] || fail "the zip holds no misere.exe at its top"

# The colour of the display's pixel at (X, Y) of the window's client area.
pixel_at() {
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$GAME_WINDOW")
  local left top
  left=$(sed -n 's/^X=//p' <<<"$geometry")
  top=$(sed -n 's/^Y=//p' <<<"$geometry")
  import -window root -crop "1x1+$((left + $1))+$((top + $2))" -format '%[pixel:p{0,0}]' info:
}

start_windows_game 'C:\Games\Misere\misere.exe'

# SET in the subtraction game, which the window opens with, shows the line of Grundy values under
# the rows; all of it must show on the board at every scale.
read -r _ _ set_x set_y < <(grep '^control Button2 ' window/tests/zip_game_clicks.txt)
click_in_game $(((set_x * dpi + 48) / 96)) $(((set_y * dpi + 48) / 96))
screenshot_game "${zip%.zip}-set-$dpi-dpi.png"
geometry=$(xdotool getwindowgeometry --shell "$GAME_WINDOW")
python3 scripts/windows/grundy-line-check.py "${zip%.zip}-set-$dpi-dpi.png" "$dpi" \
  "$(sed -n 's/^X=//p' <<<"$geometry")" "$(sed -n 's/^Y=//p' <<<"$geometry")" \
  "$grundy_line_x" "$grundy_line_y" "$board_width" || fail "the line of Grundy values is not whole"
# The window is laid out in pixels at 96 dpi and scaled by the display's scale; the clicks go to
# the scaled places, rounded as Windows rounds them.
while read -r kind name x y; do
  [[ $kind == '#'* || -z $kind ]] && continue
  x=$(((x * dpi + 48) / 96))
  y=$(((y * dpi + 48) / 96))
  if [[ $kind == token ]]; then
    before=$(pixel_at "$x" "$y")
    click_in_game "$x" "$y"
    after=$(pixel_at "$x" "$y")
    [[ $before != "$after" ]] ||
      fail "at $dpi dpi the take at ($x, $y) ($name) left the screen there as it was ($after)"
  else
    click_in_game "$x" "$y"
  fi
done <window/tests/zip_game_clicks.txt
wait_for_box
screenshot_game "${zip%.zip}-played-$dpi-dpi.png"
xdotool key --window "$BOX_WINDOW" Return
sleep 0.5
close_game
echo "A whole game played from the unpacked zip at $dpi dpi: $(basename "${zip%.zip}-played-$dpi-dpi.png") shows its end."
