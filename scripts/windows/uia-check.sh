#!/usr/bin/env bash
# Reads the game's UI Automation tree from outside its process, as a Windows screen reader does,
# with uia_tree.exe (window/tests/uia_tree.cpp) beside the game from the unpacked zip in a new
# Wine prefix: the window's element before and after a move (SET, PLAY, a take by a click), which
# its description of the heaps shows, then the whole tree, whose controls, board and notice are
# checked when UI Automation reaches them.
# Wine 8.0's UI Automation answers for the window's own element across processes but stalls on a
# step to a child of Qt's (Qt asks for COM threading, and Wine's provider thread then waits on the
# window's thread, which waits on it); that is said, and the window is given up. Needs a display
# (DISPLAY) and the packages' facts that CMake writes (FACTS).
#   uia-check.sh FACTS ZIP UIA_TREE_EXE
set -euo pipefail
cd "$(dirname "$0")/../.."
source "$1"
source scripts/lib/wine-prefix.sh
source scripts/lib/wine-window.sh

zip=$(realpath "$2")
reader=$(realpath "$3")
require_display
new_scratch_wine_prefix
folder=$WINEPREFIX/drive_c/Games/Misere
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
cp "$reader" "$WINEPREFIX/drive_c/uia_tree.exe"
out=$scratch_wine_folder/uia
mkdir -p "$out"

# Reads the tree (or with "window" the window's element alone) into OUT; its status in READ_STATUS.
read_tree() { # OUT [window]
  READ_STATUS=0
  timeout 60 "$wine_bin/wine64" 'C:\uia_tree.exe' "$game_caption" "${@:2}" >"$1" 2>"$1.err" ||
    READ_STATUS=$?
}

# The window's own element, as the caption names it, enabled, holding the keyboard, and described
# by the heaps on the board (none before SET).
check_window() { # OUT WHEN HEAPS
  local line
  line=$(head -1 "$1")
  [[ $line == "Window \"$game_caption\" enabled=1 focused=1 "* &&
    $line == *" description=\"$3\"" ]] ||
    fail "$2, UI Automation gave for the window (status $READ_STATUS): $(cat "$1" "$1.err")"
  echo "$2: $line"
}

# Each line of the tree that must be there, as uia_tree prints it, its indent left off.
check_lines() { # OUT LINE...
  local tree=$1 line
  shift
  for line; do
    sed 's/^ *//' "$tree" | grep -qF -- "$line" || fail "the tree holds no '$line':"$'\n'"$(cat "$tree")"
  done
}

start_windows_game 'C:\Games\Misere\misere.exe'
read_tree "$out/start.txt" window
[[ $READ_STATUS -eq 0 ]] || fail "UI Automation did not read the window (status $READ_STATUS)"
check_window "$out/start.txt" "As the game starts" ''

# SET and PLAY on the default set-up (heaps 22 6 14 5 17, the set {2, 5, 6}, two players), then
# a click on the 21st token of the first heap, which takes its last two: tokens are 690 / 22 px
# wide from x = 30, the first row 500 / 7 px down.
read -r _ _ set_x set_y < <(grep '^control Button2 ' window/tests/zip_game_clicks.txt)
read -r _ _ play_x play_y < <(grep '^control Button1 ' window/tests/zip_game_clicks.txt)
click_in_game "$set_x" "$set_y"
click_in_game "$play_x" "$play_y"
click_in_game $((30 + 20 * (690 / 22) + 690 / 22 / 2)) $((500 / 7))
read_tree "$out/moved.txt" window
[[ $READ_STATUS -eq 0 ]] || fail "UI Automation did not read the window (status $READ_STATUS)"
check_window "$out/moved.txt" "After a move" '20 6 14 5 17'

read_tree "$out/tree.txt"
if [[ $READ_STATUS -eq 3 ]]; then
  echo "NOTE: Wine's UI Automation gives the window's element, and then never returns from a step"
  echo "  to its first child (UiaNavigate): the window stalls with it, so the controls, the board"
  echo "  and the notice cannot be read from outside under this Wine. What it returned:"
  sed 's/^/    /' "$out/tree.txt"
  # The window no longer answers; what is left of it goes with its prefix, unheard.
  { kill -9 "$GAME_PID" && wait "$GAME_PID"; } 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  echo "The window's element, read from outside before and after a move; the rest only on Windows."
  exit 0
fi
[[ $READ_STATUS -eq 0 ]] || fail "UI Automation did not read the tree (status $READ_STATUS)"
check_window "$out/tree.txt" "The whole tree" '20 6 14 5 17'
check_lines "$out/tree.txt" 'Button "PLAY" enabled=1' 'Button "SET" enabled=1' \
  'RadioButton "両方" enabled=1' 'CheckBox "2" enabled=1' '"盤面" enabled=1' \
  'description="20 6 14 5 17"' '"先手が山1から2個取りました。局面の値 1"'
close_game
echo "The game's tree, read from outside: the window, its controls, the board and the move's notice."
