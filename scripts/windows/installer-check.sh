#!/usr/bin/env bash
# Checks the Windows installer in a new Wine prefix: a silent install (/S) puts the game in
# Program Files with a Start-menu entry and an entry in the installed programs; the installed
# game starts and draws its window (a screenshot is left beside the installer); a silent
# uninstall then leaves no file and no registry entry behind. Needs a display (DISPLAY).
#   installer-check.sh INSTALLER
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/wine-prefix.sh
source scripts/lib/wine-window.sh

installer=$(realpath "$1")
require_display
new_scratch_wine_prefix
drive=$WINEPREFIX/drive_c
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Misere Heaps'
game_folder="$drive/Program Files/Misere Heaps"
menu_entry="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Misere Subtraction Game & Nim/Misere Subtraction Game & Nim.lnk"

# Wine's own files change as it runs; everything else under drive_c is compared.
files_of_prefix() {
  (cd "$drive" && find . -path ./windows -prune -o -path './users/*/AppData/Local/Temp' -prune \
    -o -path './users/*/Temp' -prune -o -print | sort)
}
before=$(files_of_prefix)

wine64 "$installer" /S
wineserver -w
[[ -f $game_folder/misere.exe ]] || fail "the silent install put no misere.exe in $game_folder"
[[ -f $menu_entry ]] || fail "no Start-menu entry $menu_entry"
wine64 reg query "$uninstall_key" /v DisplayName | grep -q 'Misere Subtraction Game & Nim' ||
  fail "no entry in the installed programs"
wine64 reg query "$uninstall_key" /v DisplayIcon | grep -q 'misere.exe' ||
  fail "the installed programs show no icon of the game"

start_windows_game 'C:\Program Files\Misere Heaps\misere.exe'
screenshot_game "${installer%.exe}-installed.png"
close_game

wine64 "C:\\Program Files\\Misere Heaps\\Uninstall.exe" /S
# The uninstaller copies itself away and runs from there; wait for that copy too.
wineserver -w
left=$(diff <(echo "$before") <(files_of_prefix) || true)
[[ -z $left ]] || fail "the uninstaller left files behind: $left"
if wine64 reg query "$uninstall_key" >/dev/null 2>&1; then
  fail "the uninstaller left the installed programs' entry"
fi
echo "Installed silently, started, uninstalled silently: nothing left behind."
