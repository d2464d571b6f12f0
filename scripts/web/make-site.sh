#!/usr/bin/env bash
# Writes the site of the game built by the wasm preset into SITE (emptied first): the page, the
# module and its JavaScript with gzip and brotli copies of the large files, the icons, the web
# application's manifest, the service worker that keeps the site for use offline, and the
# licences. Run by web.sh, with MISERE_WASM_QT set, from the top of the source:
#   bash scripts/web/make-site.sh SITE
set -euo pipefail
site=${1:?usage: make-site.sh SITE}
source scripts/lib/wasm-qt.sh
WASM_QT=${MISERE_WASM_QT:?the prefix of Qt for WebAssembly (web.sh sets it)}

rm -rf "$site"
mkdir -p "$site"
cp build/wasm/window/misere.js build/wasm/window/misere.wasm "$site/"
# The page's loading bar counts the module's bytes against its size.
sed "s/@MISERE_MODULE_BYTES@/$(stat -c %s "$site/misere.wasm")/" packaging/web/index.html \
  >"$site/index.html"
# The icons, drawn as the program's own (the favicon is the Windows icon itself), and the manifest
# that makes the site an installable web application.
cp packaging/windows/misere.ico "$site/favicon.ico"
for size in 192 512; do
  bash packaging/windows/make-icon.sh --png "$size" "$site/icon-$size.png"
done
cp packaging/web/manifest.webmanifest "$site/"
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
# Last, as it is named after everything it keeps.
/usr/bin/python3 scripts/web/write-service-worker.py "$site"
total() { stat -c %s "$@" | awk '{ s += $1 } END { printf "%.2f MB", s / 1e6 }'; }
echo "raw $(total "$site"/index.html "$site"/misere.{js,wasm})," \
  "gzip $(total "$site"/index.html "$site"/misere.{js,wasm}.gz)," \
  "brotli $(total "$site"/index.html "$site"/misere.{js,wasm}.br)"
ls -l "$site"

