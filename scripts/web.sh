#!/usr/bin/env bash
# The game in a web browser: installs what is missing, builds Qt for WebAssembly when it is not
# cached, builds the game (preset wasm), writes the site to build/web/site (the page, the module
# and its JavaScript, with gzip and brotli copies of the large files), then plays it in headless
# Chromium through the DevTools protocol at device pixel ratio 1 and 2, and once more in Chromium
# with its accessibility on while Orca listens.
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
rm -rf "$site"
mkdir -p "$site"
cp build/wasm/window/misere.js build/wasm/window/misere.wasm "$site/"
# The page's loading bar counts the module's bytes against its size.
sed "s/@MISERE_MODULE_BYTES@/$(stat -c %s "$site/misere.wasm")/" packaging/web/index.html \
  >"$site/index.html"
# Servers that serve precompressed files (nginx's gzip_static and brotli_static, Caddy's
# precompressed, and others) send these to browsers that accept them.
for file in "$site"/misere.wasm "$site"/misere.js; do
  gzip -9 -n -k "$file"
  brotli -q 11 -k "$file"
done
# What the site carries beside the game: our licence; Qt's (LGPL-3, which builds on the GPL's
# text) and, in THIRD-PARTY.txt with their texts beside it, the third-party parts compiled into
# the Qt libraries and objects the game links, as the Qt build recorded them; the licences of the
# two faces the game embeds; and where Qt's source comes from. What the game links is read from
# CMake's own link line (with its response files), so that the list follows the build.
licences=$site/licences
mkdir -p "$licences"
cp LICENSE "$licences/misere-heaps.txt"
link=build/wasm/window/CMakeFiles/misere.dir
qt_linked=build/web/qt-linked.txt
mapfile -t responses < <(grep -o '@[^ ]*' "$link/link.txt")
cat "$link/link.txt" "${responses[@]/#@/build/wasm/window/}" | xargs printf '%s\n' |
  { grep -F "$WASM_QT/" || true; } | xargs -r realpath -m -s | sort -u >"$qt_linked"
/usr/bin/python3 packaging/qt-notices/write-qt-notices.py "$WASM_QT/notices" "$qt_linked" "$licences"
cp /usr/share/doc/fonts-ipafont-gothic/copyright "$licences/fonts-ipafont-gothic.txt"
# The cut-down IPAGothic is a derived font: its licence asks that it go out with the site, with the
# way back to the original.
cp build/wasm/window/fonts/misere-gothic.ttf packaging/web/misere-gothic.txt "$licences/"
cp /usr/share/doc/fonts-wine/copyright "$licences/fonts-wine.txt"
echo "Qt: Debian source package qt6-base $(qt_source_version), configured with" \
  "${wasm_qt_options[*]}" >"$licences/qt-source.txt"
bash scripts/web/licences-check.sh "$licences"
total() { stat -c %s "$@" | awk '{ s += $1 } END { printf "%.2f MB", s / 1e6 }'; }
echo "raw $(total "$site"/index.html "$site"/misere.{js,wasm})," \
  "gzip $(total "$site"/index.html "$site"/misere.{js,wasm}.gz)," \
  "brotli $(total "$site"/index.html "$site"/misere.{js,wasm}.br)"
ls -l "$site"

step "The site in headless Chromium, at device pixel ratio 1 and 2"
/usr/bin/python3 scripts/web/browser-test.py "$site"

step "A screen reader hears the page: Orca listens to Chromium while the game is played by keys"
bash scripts/screen-reader-check.sh --page "$site"

step "Web: all passed in $SECONDS s"
