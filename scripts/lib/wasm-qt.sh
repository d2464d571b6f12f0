# Qt for WebAssembly, built with Debian's emscripten from Debian's own qt6-base source package, at
# the version of the host's qt6-base-dev (whose moc, rcc and uic serve as the host tools). Sourced:
#   use_emscripten   exports what emcc and Qt's CMake need to find Debian's emscripten
#   wasm_qt_prefix   prints the prefix the current inputs build; fails when one of them cannot
#                    be read
#   ensure_wasm_qt   sets WASM_QT to that prefix, building Qt first when it is missing
#
# The build takes about twenty minutes on two cores, so its result is kept per machine, outside
# the source tree, under a name keyed by everything it was built from: the source package's
# version, the configure options below, emscripten's version, the commands that build it and the
# script that records the notices of Qt's parts (comments left out).

source scripts/lib/qt-source.sh
wasm_qt_record_notices=packaging/qt-notices/record-qt-notices.py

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

# Qt's CMake finds emscripten through an "EMSDK" folder: a .emscripten file naming the root, and
# emcc and Emscripten.cmake under that root. Debian's emscripten has neither layout, so a small
# folder of links serves as one; Emscripten.cmake then finds its root through EMSCRIPTEN. The
# machine's node and python3 may not be Debian's: emcc's JavaScript needs Debian's acorn, and
# emcc itself runs on Debian's python3 (a python3 found first on PATH may be a slow shim).
use_emscripten() {
  local version
  version=$(emscripten_version) || return 1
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

emscripten_version() {
  installed_version emscripten
}

# Prints the prefix the current inputs build. Every input is read on its own, so that one that
# cannot be read fails here, errexit or not, instead of leaving a key that misses it. The key is
# made of the inputs one after the other, the two versions with nothing between them.
wasm_qt_prefix() {
  local version emscripten options commands record key
  version=$(qt_source_version) || return 1
  emscripten=$(emscripten_version) || return 1
  options=$(printf '%s\n' "${wasm_qt_options[@]}") || return 1
  commands=$(declare -f use_emscripten ensure_wasm_qt) || return 1
  record=$(strip_comments '#' <"$wasm_qt_record_notices") || return 1
  key=$(printf '%s%s%s\n%s\n%s\n' "$version" "$emscripten" "$options" "$commands" "$record" |
    sha256sum) || return 1
  echo "$misere_cache/qt-${version%%+*}-wasm-${key:0:16}"
}

ensure_wasm_qt() {
  use_emscripten || return 1
  WASM_QT=$(wasm_qt_prefix) || return 1
  if [[ -f $WASM_QT/.complete ]]; then
    echo "Qt for WebAssembly: cached in $WASM_QT"
    return 0
  fi
  echo "Qt for WebAssembly: not cached; building it in $WASM_QT (about twenty minutes on two cores)"
  local work=$WASM_QT.work
  rm -rf "$work" "$WASM_QT"
  mkdir -p "$work"
  ensure_qt_source || return 1
  local host_cmake_dir
  host_cmake_dir=$(qt_host_cmake_dir) || return 1
  cmake -S "$QT_SOURCE" -B "$work/build" -G Ninja \
    -DCMAKE_INSTALL_PREFIX="$WASM_QT" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    "${wasm_qt_options[@]}" >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; return 1; }
  cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log" >&2; return 1; }
  cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -40 "$work/install.log" >&2; return 1; }
  # What the site's licences are made from: the static libraries and plugins Qt installs, and
  # what each was compiled from.
  python3 "$wasm_qt_record_notices" "$QT_SOURCE" "$work/build" "$WASM_QT" \
    'lib/*.a' 'plugins/**/*.a' 'src/**/*_resources_*.dir/.rcc/*.o' 'src/**/*_init.dir/*.o' \
    || return 1
  touch "$WASM_QT/.complete"
  rm -rf "$work"
}
