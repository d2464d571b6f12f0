#!/usr/bin/env bash
# Checks the Windows installer in a new Wine prefix: a silent install (/S) puts the game in
# Program Files with a Start-menu entry and an entry in the installed programs; the installed
# game starts with no box and its caption, and draws its window (a screenshot is left beside the
# installer); a silent uninstall then leaves no file and no registry value behind. Needs a
# display (DISPLAY) and the packages' facts that CMake writes (FACTS).
#   installer-check.sh FACTS INSTALLER
set -euo pipefail
cd "$(dirname "$0")/../.."
source "$1"
source scripts/lib/wine-prefix.sh
source scripts/lib/wine-window.sh

installer=$(realpath "$2")
require_display
new_scratch_wine_prefix
drive=$WINEPREFIX/drive_c
unix_path() {
  wine64 winepath -u "$1"
}

# Wine's own files change as it runs; everything else under drive_c is compared.
files_of_prefix() {
  (cd "$drive" && find . -path ./windows -prune -o -path './users/*/AppData/Local/Temp' -prune \
    -o -path './users/*/Temp' -prune -o -print | sort)
}

# The machine's and the user's software settings, as regedit exports them (every key, empty or not,
# and every value, one a line behind its key), less what Wine itself
# changes as programs come and go: the times and counters it keeps of its own services, fonts
# and windows (values named *Time*, the font cache's keys, the recent-file lists of its dialogs).
registry_of_prefix() {
  local key export
  for key in 'HKEY_LOCAL_MACHINE\Software' 'HKEY_CURRENT_USER\Software'; do
    export=$(mktemp)
    wine_step "$export.log" wine64 regedit /e "$(wine64 winepath -w "$export")" "$key"
    iconv -f UTF-16LE -t UTF-8 "$export" | tr -d '\r' |
      awk '/^\[/ { key = $0; print key; next } NF { print key " " $0 }' |
      grep -v -E -e "$wine_registry_churn" | sort
    rm -f "$export" "$export.log"
  done
}
wine_registry_churn='^\[HKEY_LOCAL_MACHINE\\Software\\Wine\\Fonts|^\[HKEY_CURRENT_USER\\Software\\Wine\\Fonts|Time"=|^\[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts\]'

files_before=$(files_of_prefix)
registry_before=$(registry_of_prefix)

wine_within 300 "$installer" /S
wait_for_wine
game_folder=$(unix_path "$install_folder")
menu_entry=$(unix_path "$start_menu_entry")
[[ -f $game_folder/misere.exe ]] || fail "the silent install put no misere.exe in $game_folder"
[[ -f $menu_entry ]] || fail "no Start-menu entry $menu_entry"
wine64 reg query "$uninstall_key" /v DisplayName | grep -qF "$game_title" ||
  fail "no entry in the installed programs"
wine64 reg query "$uninstall_key" /v DisplayIcon | grep -q 'misere.exe' ||
  fail "the installed programs show no icon of the game"

start_windows_game "$install_folder\\misere.exe"
screenshot_game "${installer%.exe}-installed.png"
close_game

wine_within 300 "$install_folder\\Uninstall.exe" /S
# The uninstaller copies itself away and runs from there; wait for that copy too.
wait_for_wine
left=$(diff <(echo "$files_before") <(files_of_prefix) || true)
[[ -z $left ]] || fail "the uninstaller left files behind: $left"
left=$(diff <(echo "$registry_before") <(registry_of_prefix) || true)
[[ -z $left ]] || fail "the uninstaller left registry values behind or changed them: $left"
echo "Installed silently, started, uninstalled silently: no file and no registry value left behind."
