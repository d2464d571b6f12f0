# Qt for Windows, cross-built with MinGW-w64 from Debian's own qt6-base source package, at the
# version of the host's qt6-base-dev (whose moc, rcc and uic serve as the host tools). Sourced:
#   ensure_cross_qt    sets CROSS_QT to the installed prefix, building Qt first when it is missing
#
# The build takes about half an hour on two cores, so its result is kept per machine, outside the
# source tree, under a name keyed by everything it was built from: the source package's version,
# the configure options below, our patch and the toolchain file. A change of any of them builds a
# new one beside the old.

source scripts/lib/qt-source.sh
cross_qt_patch=packaging/windows/qtbase-windows-plugin-without-direct2d.patch
cross_qt_toolchain=cmake/mingw-w64-x86_64.cmake

# Only what the game and its tests use. The tarball's own zlib, libpng, freetype, harfbuzz, pcre2
# and double-conversion serve; the wintab headers that tablet events need are not in it. OpenGL
# needs INPUT_opengl as well, or Qt keeps its dynamic OpenGL loader.
cross_qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)

cross_qt_prefix() {
  local key
  key=$({
    qt_source_version
    printf '%s\n' "${cross_qt_options[@]}"
    cat "$cross_qt_patch" "$cross_qt_toolchain"
  } | sha256sum | cut -c1-16)
  echo "$misere_cache/qt-$(qt_source_version | cut -d+ -f1)-mingw-$key"
}

ensure_cross_qt() {
  CROSS_QT=$(cross_qt_prefix)
  if [[ -f $CROSS_QT/.complete ]]; then
    echo "Qt for Windows: cached in $CROSS_QT"
    return 0
  fi
  echo "Qt for Windows: not cached; building it in $CROSS_QT (about half an hour on two cores)"
  local work=$CROSS_QT.work
  rm -rf "$work" "$CROSS_QT"
  mkdir -p "$work"
  ensure_qt_source
  local source=$work/qt6-base
  cp -a "$QT_SOURCE" "$source"
  patch -d "$source" -p1 --forward <"$cross_qt_patch"
  cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/$cross_qt_toolchain" \
    -DCMAKE_INSTALL_PREFIX="$CROSS_QT" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${cross_qt_options[@]}" >"$work/configure.log" ||
    { tail -40 "$work/configure.log" >&2; return 1; }
  cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; return 1; }
  cmake --install "$work/build" >/dev/null
  cross_qt_record_licences "$source"
  touch "$CROSS_QT/.complete"
  rm -rf "$work"
}

# What the Windows packages carry beside Qt's DLLs: Qt's licence (the LGPL, which builds on the
# GPL's text), the licences of the libraries bundled into those DLLs, and where the source and
# the options came from, so that a player can rebuild them.
cross_qt_record_licences() {
  local source=$1 licences=$CROSS_QT/licences library file
  mkdir -p "$licences"
  cp "$source"/LICENSES/{LGPL-3.0-only,GPL-3.0-only}.txt "$licences/"
  for library in freetype harfbuzz-ng libpng zlib pcre2 double-conversion libjpeg md4c; do
    for file in "$source/src/3rdparty/$library"/{LICENSE*,LICENCE*,COPYING*,docs/FTL.TXT}; do
      [[ -f $file ]] && cp "$file" "$licences/$library-${file##*/}"
    done
  done
  {
    echo "Debian source package: qt6-base $(qt_source_version)"
    echo "Patch: $cross_qt_patch"
    echo "Configure options: ${cross_qt_options[*]}"
  } >"$CROSS_QT/source.txt"
}
