# Qt for Windows, cross-built with MinGW-w64 (qt-build.sh's target "cross"), at the version of the
# host's qt6-base-dev, whose moc, rcc and uic serve as the host tools, as the toolchain file says.
# Sourced:
#   cross_qt_prefix    sets CROSS_QT to the prefix the current inputs build; fails when one of
#                      them cannot be read
#   ensure_cross_qt    sets CROSS_QT as cross_qt_prefix does, building Qt first when it is missing

source "$(dirname "${BASH_SOURCE[0]}")/qt-build.sh"
cross_qt_title="Qt for Windows"
cross_qt_label=mingw
cross_qt_packages=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime
  mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
)
cross_qt_toolchain=cmake/mingw-w64-x86_64.cmake
cross_qt_files=("$cross_qt_toolchain")
cross_qt_patches=(packaging/windows/qtbase-windows-plugin-without-direct2d.patch)
cross_qt_recorded=('bin/*.dll' 'plugins/**/*.dll')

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

cross_qt_paths() {
  qt_paths=(-DCMAKE_TOOLCHAIN_FILE="$PWD/$cross_qt_toolchain")
}

cross_qt_prefix() {
  qt_prefix cross || return 1
  CROSS_QT=$QT_PREFIX
}

ensure_cross_qt() {
  ensure_qt cross || return 1
  CROSS_QT=$QT_PREFIX
}
