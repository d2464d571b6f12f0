# Qt for WebAssembly, built with Debian's emscripten (qt-build.sh's target "wasm"), at the version
# of the host's qt6-base-dev, whose moc, rcc and uic serve as the host tools. Sourced:
#   use_emscripten   exports what emcc and Qt's CMake need to find Debian's emscripten
#   wasm_qt_prefix   prints the prefix the current inputs build; fails when one of them cannot
#                    be read
#   ensure_wasm_qt   sets WASM_QT to that prefix, building Qt first when it is missing

source "$(dirname "${BASH_SOURCE[0]}")/qt-build.sh"
wasm_qt_title="Qt for WebAssembly"
wasm_qt_label=wasm
wasm_qt_packages=(emscripten)
wasm_qt_files=()
wasm_qt_patches=()
# What the site's licences are made from: the static libraries and plugins Qt installs, and what
# each was compiled from.
wasm_qt_recorded=('lib/*.a' 'plugins/**/*.a' 'src/**/*_resources_*.dir/.rcc/*.o'
  'src/**/*_init.dir/*.o')

# Only what the game uses, made small: the wasm platform draws through OpenGL ES 2, so OpenGL
# stays; the tarball's own zlib, libpng, freetype, harfbuzz and pcre2 serve.
wasm_qt_options=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DINPUT_opengl=es2
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_optimize_size=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF
  "${qt_unused_features[@]}" "${qt_unused_widgets[@]}"
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)

# The host Qt's tools, through the host's own CMake packages (keyed by qt6-base-dev's version).
wasm_qt_paths() {
  local host_cmake_dir
  host_cmake_dir=$(qt_host_cmake_dir) || return 1
  qt_paths=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir")
}

# Qt's CMake finds emscripten through an "EMSDK" folder: a .emscripten file naming the root, and
# emcc and Emscripten.cmake under that root. Debian's emscripten has neither layout, so a small
# folder of links serves as one; Emscripten.cmake then finds its root through EMSCRIPTEN. The
# machine's node and python3 may not be Debian's: emcc's JavaScript needs Debian's acorn, and
# emcc itself runs on Debian's python3 (a python3 found first on PATH may be a slow shim).
use_emscripten() {
  local version
  version=$(installed_version emscripten) || return 1
  export EMSCRIPTEN=/usr/share/emscripten
  export EMSDK_PYTHON=/usr/bin/python3
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  export EMSDK=$misere_cache/emsdk-$version
  [[ -f $EMSDK/.emscripten ]] && return 0
  mkdir -p "$EMSDK/root"
  ln -sfn /usr/bin/emcc "$EMSDK/root/emcc"
  ln -sfn "$EMSCRIPTEN/cmake" "$EMSDK/root/cmake"
  echo "EMSCRIPTEN_ROOT = 'root'" >"$EMSDK/.emscripten"
}

wasm_qt_prefix() {
  qt_prefix wasm || return 1
  echo "$QT_PREFIX"
}

ensure_wasm_qt() {
  use_emscripten || return 1
  ensure_qt wasm || return 1
  WASM_QT=$QT_PREFIX
}
