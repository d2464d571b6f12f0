# Qt for Windows, cross-built with MinGW-w64 from Debian's own qt6-base source package, at the
# version of the host's qt6-base-dev (whose moc, rcc and uic serve as the host tools, as the
# toolchain file says). Sourced:
#   cross_qt_prefix    sets CROSS_QT to the prefix the current inputs build; fails when one of
#                      them cannot be read
#   ensure_cross_qt    sets CROSS_QT as cross_qt_prefix does, building Qt first when it is missing
#
# The build takes about half an hour on two cores, so its result is kept per machine, outside the
# source tree, under a name keyed by everything it is built from: the source package's version,
# the MinGW-w64 compiler's and runtime's packages, the configure options below, our patch, the
# toolchain file and the commands of the build itself (cross_qt_build and the script that records
# the notices), comments left out. A change of any of them builds a new one beside the old; old
# ones go by the cache's rule (cache.sh).

source scripts/lib/qt-source.sh
cross_qt_patch=packaging/windows/qtbase-windows-plugin-without-direct2d.patch
cross_qt_toolchain=cmake/mingw-w64-x86_64.cmake
cross_qt_record_notices=packaging/qt-notices/record-qt-notices.py
cross_qt_compiler_packages=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime
  mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
)

# Windows' Vista style draws tab bars and tab widgets, spin boxes, input dialogs (which need combo
# boxes) and table views without asking whether Qt was built with them, so this build keeps those
# of the unused widgets.
cross_qt_widgets_the_style_draws=(tabbar tabwidget spinbox inputdialog combobox tableview)
cross_qt_unused_widgets=()
for option in "${qt_unused_widgets[@]}"; do
  feature=${option#-DFEATURE_}
  [[ " ${cross_qt_widgets_the_style_draws[*]} " == *" ${feature%=OFF} "* ]] ||
    cross_qt_unused_widgets+=("$option")
done
unset option feature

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
  "${qt_unused_features[@]}" "${cross_qt_unused_widgets[@]}"
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)

# Every input is read on its own, so that one that cannot be read fails here, errexit or not,
# instead of leaving a key that misses it.
cross_qt_prefix() {
  local version compilers commands toolchain patch_text record key
  version=$(qt_source_version) || return 1
  compilers=$(dpkg-query -W -f='${Package} ${Version}\n' "${cross_qt_compiler_packages[@]}") ||
    return 1
  commands=$(declare -f cross_qt_build) || return 1
  toolchain=$(strip_comments '#' <"$cross_qt_toolchain") || return 1
  record=$(strip_comments '#' <"$cross_qt_record_notices") || return 1
  patch_text=$(<"$cross_qt_patch") || return 1
  key=$(printf '%s\n' "$version" "$compilers" "${cross_qt_options[@]}" "$commands" "$toolchain" \
    "$record" "$patch_text" | sha256sum) || return 1
  CROSS_QT=$misere_cache/qt-${version%%+*}-mingw-${key:0:16}
}

ensure_cross_qt() {
  cross_qt_prefix || return 1
  if [[ -f $CROSS_QT/.complete ]]; then
    echo "Qt for Windows: cached in $CROSS_QT"
    mark_cache_used "$CROSS_QT"
    return 0
  fi
  echo "Qt for Windows: not cached; building it in $CROSS_QT (about half an hour on two cores)"
  ensure_qt_source || return 1
  cross_qt_build || return 1
  mark_cache_used "$CROSS_QT"
}

# Builds Qt into CROSS_QT from QT_SOURCE, and records beside it what the packages need: the
# notices (record-qt-notices.py) and where the source and the options came from, so that a
# player can rebuild the DLLs.
cross_qt_build() {
  local work=$CROSS_QT.work
  rm -rf "$work" "$CROSS_QT"
  mkdir -p "$work"
  local source=$work/qt6-base
  cp -a "$QT_SOURCE" "$source"
  patch -d "$source" -p1 --forward <"$cross_qt_patch" >"$work/patch.log" ||
    { cat "$work/patch.log" >&2; return 1; }
  cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/$cross_qt_toolchain" \
    -DCMAKE_INSTALL_PREFIX="$CROSS_QT" \
    "${cross_qt_options[@]}" >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; return 1; }
  cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; return 1; }
  cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -40 "$work/install.log" >&2; return 1; }
  python3 "$cross_qt_record_notices" "$source" "$work/build" "$CROSS_QT" \
    'bin/*.dll' 'plugins/**/*.dll' || return 1
  {
    echo "Debian source package: qt6-base $(qt_source_version)"
    echo "Patch: ${cross_qt_patch##*/}"
    echo "Configure options: ${cross_qt_options[*]}"
  } >"$CROSS_QT/source.txt" || return 1
  touch "$CROSS_QT/.complete"
  rm -rf "$work"
}
