#!/usr/bin/env bash
# Starts the game as the Debian package installs it and checks that it comes up: on the offscreen
# platform it keeps running, closes with status 0 on SIGTERM and writes nothing on stderr; on a
# virtual X display (Xvfb) its main window is found by its title and captured.
#   package-start-check.sh          the game that scripts/package-check.sh unpacked
#   package-start-check.sh GAME     another copy, e.g. /usr/games/misere after apt install
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/require.sh
source scripts/lib/step.sh
source scripts/lib/virtual-display.sh
require_commands timeout:coreutils Xvfb:xvfb import:imagemagick identify:imagemagick
preflight_only "$@"

build=build/package
game=${1:-$build/root/usr/games/misere}
[[ -x $game ]] || fail "no game at $game: run scripts/package-check.sh first"
# The window's title is the game's name and version, which the metainfo installed beside the game
# states as CMakeLists.txt gave them.
metainfo=${game%/games/misere}/share/metainfo/io.github.misere_heaps.misere.metainfo.xml
[[ -f $metainfo ]] || fail "no metainfo at $metainfo"
name=$(sed -n 's|^ *<name>\(.*\)</name>$|\1|p' "$metainfo" | sed 's/&amp;/\&/g')
version=$(sed -n 's|^ *<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[[ -n $name && -n $version ]] || fail "the metainfo names no game or no release"
title="$name  ver.$version"
mkdir -p "$build"

# The game has no command line; like any desktop program it closes on SIGTERM, and then must end
# with status 0. It must still be running when the signal comes (it did not crash or give up while
# starting) and must print nothing on stderr (no missing plugin, font or library warnings).
export XDG_RUNTIME_DIR=$PWD/$build/runtime
rm -rf "$XDG_RUNTIME_DIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"

step "Start $game on the offscreen platform for 3 seconds"
status=0
started=$SECONDS
QT_QPA_PLATFORM=offscreen timeout --preserve-status -k 5 -s TERM 3 "$game" \
  2>"$build/offscreen.err" || status=$?
cat "$build/offscreen.err"
((SECONDS - started >= 3)) || fail "the game ended by itself within 3 seconds (status $status)"
[[ $status -eq 0 ]] || fail "the game did not exit cleanly on SIGTERM (exit status $status)"
[[ ! -s "$build/offscreen.err" ]] || fail "the game wrote to stderr while starting"
echo "The game ran for 3 seconds, wrote nothing to stderr and exited with status 0 on SIGTERM."

# The offscreen platform shows no window that another program could see: on a virtual X display
# the main window is found by its title (an error box would carry another one) and captured.
step "Start $game on a virtual X display and find its main window"
game_pid=
cleanup() {
  # The game may have ended already; the display must be stopped all the same.
  [[ -z $game_pid ]] || kill "$game_pid" 2>/dev/null || true
  stop_virtual_display
}
trap cleanup EXIT
start_virtual_display "$build/xvfb.log" || fail "no virtual display"
rm -f "$build/window.png"
"$game" 2>"$build/x11.err" &
game_pid=$!
found=
for _ in $(seq 20); do
  kill -0 "$game_pid" 2>/dev/null || break
  # import waits for a click when no window has the name, so each try is cut short.
  if timeout 3 import -window "$title" "$build/window.png" 2>/dev/null; then
    found=yes
    break
  fi
  sleep 0.5
done
kill -0 "$game_pid" 2>/dev/null || fail "the game exited on the virtual display: $(cat "$build/x11.err")"
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[[ $status -eq 0 ]] || fail "the game did not exit cleanly on SIGTERM (exit status $status)"
cat "$build/x11.err"
[[ -n $found ]] || fail "no window titled '$title' came up"
[[ ! -s "$build/x11.err" ]] || fail "the game wrote to stderr on the virtual display"
size=$(identify -format '%wx%h' "$build/window.png")
echo "Main window '$title' came up, ${size}: $build/window.png"

step "The game starts"
