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
# The window's title is the caption the package's build wrote beside its game.
caption_file=$build/window/misere-caption.txt
[[ -f $caption_file ]] || fail "no $caption_file: run scripts/package-check.sh first"
title=$(<"$caption_file")
mkdir -p "$build"

# Like any desktop program the game closes on SIGTERM, and then must end with status 0. It must
# still be running when the signal comes (it did not crash or give up while starting) and, for a
# user whose locale is set, must print nothing on stderr (no missing plugin, font or library
# warnings). The checks run in a UTF-8 locale, as a desktop session has one.
export XDG_RUNTIME_DIR=$PWD/$build/runtime
rm -rf "$XDG_RUNTIME_DIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8
unset LANGUAGE

# Runs the game offscreen for 3 seconds with the given variables; its stderr goes to FILE.
run_offscreen() { # FILE VARIABLE=VALUE...
  local errors=$1 status=0 started=$SECONDS
  shift
  env "$@" QT_QPA_PLATFORM=offscreen timeout --preserve-status -k 5 -s TERM 3 "$game" \
    2>"$errors" || status=$?
  cat "$errors"
  ((SECONDS - started >= 3)) || fail "the game ended by itself within 3 seconds (status $status)"
  [[ $status -eq 0 ]] || fail "the game did not exit cleanly on SIGTERM (exit status $status)"
}

step "Start $game on the offscreen platform for 3 seconds"
run_offscreen "$build/offscreen.err"
[[ ! -s "$build/offscreen.err" ]] || fail "the game wrote to stderr while starting"
echo "The game ran for 3 seconds, wrote nothing to stderr and exited with status 0 on SIGTERM."

# A bare system may have no locale at all. The game works there too; Qt may say (Qt 6.8 does) that
# it uses UTF-8 in place of the C locale's ASCII, and nothing else.
step "Start it again with no locale set (the C locale)"
run_offscreen "$build/c-locale.err" -u LC_ALL -u LANG LC_ALL=C
others=$(grep -v -e '^Detected locale "C" with character encoding ".*", which is not UTF-8\.$' \
  -e '^Qt depends on a UTF-8 locale, and has switched to ".*" instead\.$' \
  -e '^If this causes problems, reconfigure your locale\. See the locale(1) manual$' \
  -e '^for more information\.$' "$build/c-locale.err" || true)
[[ -z $others ]] || fail "in the C locale the game wrote to stderr: $others"
echo "In the C locale the game ran for 3 seconds and exited with status 0 on SIGTERM."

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
kill -0 "$game_pid" 2>/dev/null ||
  fail "the game exited on the virtual display ($(virtual_display_state)): $(cat "$build/x11.err")"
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
