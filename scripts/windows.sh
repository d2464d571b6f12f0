#!/usr/bin/env bash
# The game for 64-bit Windows, built and tested on Debian: installs what is missing, cross-builds
# Qt with MinGW-w64 when it is not cached, builds the game and its tests (preset windows), runs
# the tests under Wine, makes the zip and the installer in build/windows, then tries both in new
# Wine prefixes on a virtual display: the unpacked zip plays a game with real mouse clicks at
# 100 %, 125 % and 150 %, and the installer installs silently, starts the game and uninstalls
# without a trace. Before that, host-side checks of the build's own machinery: the deployment of
# DLLs, the choice of Qt's notices, and a build against another Qt prefix (a changed cache key, a
# Qt with no records).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh windows
source scripts/lib/step.sh
source scripts/lib/cross-qt.sh
source scripts/lib/wine-prefix.sh
source scripts/lib/virtual-display.sh
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

step "The cache's keys and its pruning"
bash scripts/windows/cache-check.sh
bash scripts/windows/wine-faults-check.sh

step "Qt for Windows"
# Under the cache's lock: a build of it already under way (build-qt-ahead.sh) is waited for.
with_cache_lock qt-mingw ensure_cross_qt
export MISERE_CROSS_QT=$CROSS_QT

step "Wine prefix for the tests"
ensure_test_wine_prefix
export MISERE_WINE_PREFIX=$WINE_TEST_PREFIX
prune_cache "$CROSS_QT" "$WINE_TEST_PREFIX"

step "The game and its tests for Windows (preset windows)"
cmake --preset windows >/dev/null
# The build lists the tests of each test program under Wine (GoogleTest's discovery), several
# programs at once; so Wine is started before it, as before the tests.
trap 'WINEPREFIX=$WINE_TEST_PREFIX wineserver -k 2>/dev/null || true' EXIT
start_test_wine build/windows/wine-start.log
cmake --build --preset windows
WINEPREFIX=$WINE_TEST_PREFIX wineserver -k || true
build=build/windows
source "$build/windows-packages.sh"

step "The deployment of DLLs: an import found is shipped, one missing fails"
bash scripts/windows/deploy-check.sh

step "Qt's notices: which parts they name, on a small recorded Qt"
python3 packaging/qt-notices/write-qt-notices-test.py

step "Another Qt prefix: found again after a key change, and packaged without records"
bash scripts/windows/qt-prefix-check.sh "$CROSS_QT"

# The tests that use the Windows platform plugin draw on a display; the others are offscreen. The
# display is large enough for the window at 150 %.
own_runtime_dir=$(mktemp -d)
export XDG_RUNTIME_DIR=$own_runtime_dir
trap 'WINEPREFIX=$WINE_TEST_PREFIX wineserver -k 2>/dev/null || true
  stop_virtual_display; rm -rf "$own_runtime_dir"' EXIT
start_virtual_display "$own_runtime_dir/xvfb.log" 1600x1200

step "Tests under Wine"
bash scripts/windows/wine-tests.sh

step "The zip and the installer"
rm -f "$build/packages/$package_zip" "$build/packages/$package_installer"
cpack --preset windows
ls -l "$build/packages/$package_zip" "$build/packages/$package_installer"

for dpi in 96 120 144; do
  step "The zip, unpacked in a new Wine prefix, plays a game with mouse clicks at $dpi dpi"
  bash scripts/windows/zip-check.sh "$build/windows-packages.sh" "$build/packages/$package_zip" \
    "$dpi"
done

step "The game's UI Automation tree, read from outside as a Windows screen reader reads it"
bash scripts/windows/uia-check.sh "$build/windows-packages.sh" "$build/packages/$package_zip" \
  "$build/window/tests/uia_tree.exe"

step "The installer: silent install, the game starts, silent uninstall"
bash scripts/windows/installer-check.sh "$build/windows-packages.sh" \
  "$build/packages/$package_installer"

step "Windows: all passed in $SECONDS s"
