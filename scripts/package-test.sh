#!/usr/bin/env bash
# Builds the Debian package of the game and checks it the way a player's desktop would see it:
# the desktop entry and the AppStream metainfo pass their validators, the package depends on Qt 6
# Widgets and the Japanese font, its files land in the standard places, and the game from the
# package starts and shows its main window.
#
# The package is unpacked into a scratch root (build/package/root) rather than installed, so the
# machine is left as it was. Needs cmake, Qt 6, dpkg-dev, desktop-file-utils, appstream and file;
# the window check also uses Xvfb and ImageMagick's import (scripts/install-deps.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/package
app_id=io.github.misere_heaps.misere
title="Misere Subtraction Game & Nim  ver.1.0"

step() { printf '\n== %s\n' "$*"; }
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

step "Release build in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMISERE_BUILD_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j2

step "Desktop entry and AppStream metainfo, as written"
desktop-file-validate "packaging/$app_id.desktop"
appstreamcli validate --no-net --pedantic --explain "packaging/$app_id.metainfo.xml"

step "cmake --install into a staging folder"
stage=$build/stage
rm -rf "$stage"
DESTDIR=$PWD/$stage cmake --install "$build" >/dev/null
for file in usr/bin/misere "usr/share/applications/$app_id.desktop" \
  "usr/share/metainfo/$app_id.metainfo.xml"; do
  [[ -f "$stage/$file" ]] || fail "cmake --install did not put /$file"
  echo "/$file"
done
desktop-file-validate "$stage/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/$app_id.metainfo.xml"

step "cpack -G DEB"
rm -f "$build"/misere-heaps_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/misere-heaps_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one misere-heaps .deb in $build"
deb=${debs[0]}

step "Package metadata: dpkg-deb -I $deb"
dpkg-deb -I "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$depends" =~ (^|[ ,])libqt6widgets6([ ,]|$) ]] || fail "Depends lacks libqt6widgets6: $depends"
[[ "$depends" =~ (^|[ ,])fonts-ipafont-gothic([ ,]|$) ]] || fail "Depends lacks fonts-ipafont-gothic"
[[ "$recommends" =~ (^|[ ,])fonts-wine([ ,]|$) ]] || fail "Recommends lacks fonts-wine"
[[ $(dpkg-deb -f "$deb" Package) == misere-heaps ]] || fail "unexpected package name"
[[ -n $(dpkg-deb -f "$deb" Maintainer) ]] || fail "no Maintainer"

step "Package contents"
dpkg-deb -c "$deb"

step "Unpacked into a scratch root"
root=$build/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
game=$root/usr/bin/misere
file "$game"
file "$game" | grep -q 'ELF 64-bit.*executable' || fail "the packaged game is not an executable"
file "$game" | grep -q ', stripped' || fail "the packaged game is not stripped"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml"
grep -qx 'Exec=misere' "$root/usr/share/applications/$app_id.desktop" ||
  fail "the desktop entry does not start the installed misere"
# Every library the game needs resolves on this machine.
if LD_TRACE_LOADED_OBJECTS=1 "$game" | grep 'not found'; then
  fail "the packaged game misses libraries"
fi

# apt resolves the package's Depends against what this machine has, without installing anything.
step "apt-get install --simulate"
apt-get install --simulate --no-install-recommends -o Debug::NoLocking=1 "./$deb" |
  grep -E '^(Inst|Conf) misere-heaps' || fail "apt cannot install the package here"

# The game has no command line; like any desktop program it closes on SIGTERM, and then must end
# with status 0. It must still be running when the signal comes (it did not crash or give up while
# starting) and must print nothing on stderr (no missing plugin, font or library warnings).
export XDG_RUNTIME_DIR=$PWD/$build/runtime
rm -rf "$XDG_RUNTIME_DIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"

step "Start the packaged game on the offscreen platform for 3 seconds"
status=0
started=$SECONDS
QT_QPA_PLATFORM=offscreen timeout --preserve-status -k 5 -s TERM 3 "$game" \
  2>"$build/offscreen.err" || status=$?
cat "$build/offscreen.err"
(( SECONDS - started >= 3 )) || fail "the game ended by itself within 3 seconds (status $status)"
[[ $status -eq 0 ]] || fail "the game did not exit cleanly on SIGTERM (exit status $status)"
[[ ! -s "$build/offscreen.err" ]] || fail "the game wrote to stderr while starting"
echo "The game ran for 3 seconds, wrote nothing to stderr and exited with status 0 on SIGTERM."

# The offscreen platform shows no window that another program could see: on a virtual X display
# the main window is found by its title (an error box would carry another one) and captured.
step "Start the packaged game on a virtual X display and find its main window"
if ! command -v Xvfb >/dev/null || ! command -v import >/dev/null; then
  fail "Xvfb and ImageMagick's import are needed (scripts/install-deps.sh test)"
fi
rm -f "$build/window.png"
# A display number that no server holds, judged by the lock file and socket Xvfb keeps for it.
# Letting Xvfb choose one (-displayfd) now and then gave a display that clients could not reach.
display=
for n in $(seq 90 199); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  display=$n
  break
done
[[ -n $display ]] || fail "no free X display number in 90..199"
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp 2>"$build/xvfb.log" &
xvfb=$!
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do
  [[ -S /tmp/.X11-unix/X$display ]] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[[ -S /tmp/.X11-unix/X$display ]] || fail "Xvfb did not start: $(cat "$build/xvfb.log")"
export DISPLAY=:$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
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

step "Package checks passed"
