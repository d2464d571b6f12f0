#!/usr/bin/env bash
# The game in a web browser: installs what is missing, builds Qt for WebAssembly when it is not
# cached, builds the game (preset wasm), writes the site to build/web/site (the page, the module
# and its JavaScript, with gzip and brotli copies of the large files, the icons, the manifest and
# the service worker: scripts/web/make-site.sh), then plays it in headless Chromium through the
# DevTools protocol at device pixel ratio 1 and 2, by taps on a phone and a tablet, with the mouse
# in a short laptop tab, and offline, and once more in Chromium with its accessibility on while
# Orca listens.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh web
source scripts/lib/step.sh
source scripts/lib/wasm-qt.sh
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

step "Qt's notices: which parts they name, on a small recorded Qt"
/usr/bin/python3 packaging/qt-notices/write-qt-notices-test.py

step "Qt for WebAssembly"
# Under the cache's lock: a build of it already under way (build-qt-ahead.sh) is waited for.
with_cache_lock qt-wasm ensure_wasm_qt
export MISERE_WASM_QT=$WASM_QT
MISERE_QT_HOST_CMAKE_DIR=$(qt_host_cmake_dir)
export MISERE_QT_HOST_CMAKE_DIR

step "The game for WebAssembly (preset wasm)"
# CMake keeps where it found Qt in the build folder: one made with another Qt (an older cache
# entry) is made again, or the game would link that one.
fresh=()
if [[ -f build/wasm/CMakeCache.txt ]] &&
  ! grep -qxF "Qt6_DIR:PATH=$WASM_QT/lib/cmake/Qt6" build/wasm/CMakeCache.txt; then
  fresh=(--fresh)
fi
cmake --preset wasm "${fresh[@]}" >/dev/null
cmake --build --preset wasm

step "The site, in build/web/site"
site=build/web/site
bash scripts/web/make-site.sh "$site"

step "The site in headless Chromium, at device pixel ratio 1 and 2"
/usr/bin/python3 scripts/web/browser-test.py "$site"

step "A screen reader hears the page: Orca listens to Chromium while the game is played by keys"
bash scripts/screen-reader-check.sh --page "$site"

step "Web: all passed in $SECONDS s"
