#!/usr/bin/env bash
# The game for 64-bit Windows, built and tested on Debian: installs what is missing, cross-builds
# Qt with MinGW-w64 when it is not cached, builds the game and its tests (preset windows), runs
# the tests under Wine, makes the zip and the installer in build/windows, then tries both in new
# Wine prefixes on a virtual display: the unpacked zip plays a game with real mouse clicks, and
# the installer installs silently, starts the game and uninstalls without a trace.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh windows
source scripts/lib/step.sh
source scripts/lib/cross-qt.sh
source scripts/lib/wine-prefix.sh
source scripts/lib/virtual-display.sh
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

step "Qt for Windows"
ensure_cross_qt
export MISERE_CROSS_QT=$CROSS_QT

step "Wine prefix for the tests"
ensure_test_wine_prefix
export MISERE_WINE_PREFIX=$WINE_TEST_PREFIX

step "The game and its tests for Windows (preset windows)"
cmake --preset windows >/dev/null
cmake --build --preset windows

# The tests that use the Windows platform plugin draw on a display; the others are offscreen.
own_runtime_dir=$(mktemp -d)
export XDG_RUNTIME_DIR=$own_runtime_dir
trap 'WINEPREFIX=$WINE_TEST_PREFIX wineserver -k 2>/dev/null || true
  stop_virtual_display; rm -rf "$own_runtime_dir"' EXIT
start_virtual_display "$own_runtime_dir/xvfb.log"

step "Tests under Wine"
# Wine's server and its services start with the first program; started once before the tests,
# they serve every test until the end, instead of starting under two tests at once. Now and then
# a Windows program under Wine finishes its work but does not exit; the windows test preset runs
# a test that times out once more.
export WINEPREFIX=$WINE_TEST_PREFIX
wineserver -p
wine64 cmd /c exit
ctest --preset windows
wineserver -k || true
unset WINEPREFIX

step "The zip and the installer"
cpack --preset windows
ls -l build/windows/packages/*.zip build/windows/packages/*.exe

step "The zip, unpacked in a new Wine prefix, plays a game with mouse clicks"
bash scripts/windows/zip-check.sh build/windows/packages/misere-heaps-*-win64.zip

step "The installer: silent install, the game starts, silent uninstall"
bash scripts/windows/installer-check.sh build/windows/packages/misere-heaps-*-win64.exe

step "Windows: all passed in $SECONDS s"
