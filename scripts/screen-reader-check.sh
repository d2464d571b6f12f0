#!/usr/bin/env bash
# Plays the game by keys alone from its start with the Orca screen reader listening, and checks
# what Orca speaks at each step against what the game means to say: the controls as Tab reaches
# them, SET and PLAY, the board's cursor, takes, a refused take, a game against the computer and a
# two-player game to the box that ends it, the teaching aids, and a mistake heard in the record of
# the game, taken back by its row and put right, to the review at the end. Runs on a virtual
# display of its own, in a D-Bus session whose HOME and XDG folders are private to it. With
# --page, Orca listens to the site's game in Chromium instead, through the accessible layer the
# page keeps beside its canvas.
#   screen-reader-check.sh [GAME]        GAME defaults to the debug build's game
#   screen-reader-check.sh --page SITE   the site in SITE, as scripts/web.sh writes it
#   screen-reader-check.sh --preflight
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/require.sh
require_commands orca:orca speech-dispatcher:speech-dispatcher openbox:openbox xdotool:xdotool \
  dbus-run-session:dbus Xvfb:xvfb script:bsdutils gsettings:libglib2.0-bin /usr/bin/python3:python3 \
  /usr/libexec/at-spi-bus-launcher:at-spi2-core flock:util-linux
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || require_commands pyatspi:python3-pyatspi
preflight_only "$@"

if [[ ${1:-} == --page ]]; then
  require_commands chromium:chromium
  listener=scripts/web/orca_page.py
  game=$(realpath "${2:?name the site folder}")
  [[ -f $game/index.html ]] || { echo "No site in $game: run scripts/web.sh first." >&2; exit 1; }
else
  listener=scripts/lib/orca_game.py
  game=$(realpath "${1:-build/debug/window/misere}")
  [[ -x $game ]] || { echo "No game at $game: build it first." >&2; exit 1; }
  # The build writes the window's caption beside the game; Orca must say it when the window
  # opens.
  [[ -f ${game%/*}/misere-caption.txt ]] ||
    { echo "No misere-caption.txt beside $game: build the game with CMake first." >&2; exit 1; }
fi

work=$(mktemp -d)
source scripts/lib/virtual-display.sh
trap 'stop_virtual_display; rm -rf "$work"' EXIT
start_virtual_display "$work/xvfb.log"

# The session's settings (dconf) and speech configuration go to folders of this run, never into
# the caller's home: they are set before the session's bus starts, which reads them.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# Orca refuses to start while another Orca of the same user runs anywhere on the machine, so
# two checks at once (two checkouts, or the page's and the window's) take turns.
orca_lock=${TMPDIR:-/tmp}/misere-orca-$(id -u).lock
exec {lock_fd}>"$orca_lock"
flock -w 900 "$lock_fd" ||
  { echo "Another Orca check held $orca_lock for 15 minutes; giving up." >&2; exit 1; }
# The check before may have let the lock go while its Orca was still ending.
for _ in $(seq 100); do
  command -v pgrep >/dev/null && pgrep -u "$(id -u)" -x orca >/dev/null || break
  sleep 0.3
done

status=0
dbus-run-session -- bash -c '
  set -euo pipefail
  source scripts/lib/orca-session.sh
  trap stop_orca_session EXIT
  start_orca_session "$1"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 /usr/bin/python3 "$3" "$2" "$1/orca.log" "$1"
' orca-session "$work" "$game" "$listener" || status=$?
if [[ $status -ne 0 && -n ${KEEP_ORCA_LOG:-} ]]; then
  cp "$work/orca.log" "$KEEP_ORCA_LOG"
  echo "Orca's whole log: $KEEP_ORCA_LOG" >&2
fi
exit "$status"
