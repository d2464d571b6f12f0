# One build of Qt from Debian's own qt6-base source package (qt-source.sh), for any target that a
# file of scripts/lib describes (cross-qt.sh for Windows, wasm-qt.sh for WebAssembly). Sourced:
#   qt_key TARGET      prints the lines the target's key is made of; fails when one of its inputs
#                      cannot be read
#   qt_prefix TARGET   sets QT_PREFIX to the cache entry those lines name; fails as qt_key does
#   ensure_qt TARGET   sets QT_PREFIX as qt_prefix does, building Qt there first when it is missing
#
# A target T is a set of variables, each named by it:
#   T_qt_title       what the messages call it, such as "Qt for Windows"
#   T_qt_label       the middle of its cache entry's name (qt-6.4.2-LABEL-KEY)
#   T_qt_packages    the Debian packages whose versions make what it builds (its compiler)
#   T_qt_options     the configure options
#   T_qt_files       files the build reads, keyed without their comment lines ('#')
#   T_qt_patches     patches applied to a copy of the source, keyed as they are
#   T_qt_recorded    the installed files whose notices are recorded (record-qt-notices.py)
#   T_qt_paths       a function that sets qt_paths to the configure options that name folders of
#                    this machine or checkout (the toolchain file's place), which the key leaves
#                    out: what lies there is keyed, through T_qt_files or the packages
#
# The key is that explicit list, line by line: the build's recipe number below, the target, the
# versions of qt6-base-dev and of the packages, the options, the recorded globs, and a checksum of
# each file and patch. The commands of this file are no part of it, so that a comment or a
# reformatted line rebuilds nothing: raise qt_recipe when a change of them changes what a build
# makes. Each input is read on its own, so that one that cannot be read fails the key, errexit or
# not, instead of leaving a key that misses it. A change of any input builds a new Qt beside the
# old one; old ones go by the cache's rule (cache.sh).

source "$(dirname "${BASH_SOURCE[0]}")/qt-source.sh"
qt_recipe=1
qt_notices_recorder=packaging/qt-notices/record-qt-notices.py

qt_key() { # TARGET
  local -n packages=$1_qt_packages options=$1_qt_options files=$1_qt_files
  local -n patches=$1_qt_patches recorded=$1_qt_recorded
  local version package file sum
  version=$(qt_source_version) || return 1
  printf 'recipe %s\ntarget %s\nqt6-base-dev %s\n' "$qt_recipe" "$1" "$version"
  for package in "${packages[@]}"; do
    version=$(installed_version "$package") || return 1
    printf 'package %s %s\n' "$package" "$version"
  done
  printf 'option %s\n' "${options[@]}"
  printf 'recorded %s\n' "${recorded[@]}"
  for file in "${files[@]}" "$qt_notices_recorder"; do
    [[ -r $file ]] || { echo "The Qt build's input $file cannot be read" >&2; return 1; }
    sum=$(strip_comments '#' <"$file" | sha256sum) || return 1
    printf 'file %s %s\n' "$file" "${sum%% *}"
  done
  for file in "${patches[@]}"; do
    sum=$(sha256sum <"$file") || { echo "The Qt build's patch $file cannot be read" >&2; return 1; }
    printf 'patch %s %s\n' "$file" "${sum%% *}"
  done
}

qt_prefix() { # TARGET
  local -n label=$1_qt_label
  local version key sum
  version=$(qt_source_version) || return 1
  key=$(qt_key "$1") || return 1
  sum=$(sha256sum <<<"$key") || return 1
  QT_PREFIX=$misere_cache/qt-${version%%+*}-$label-${sum:0:16}
}

ensure_qt() { # TARGET
  local -n title=$1_qt_title
  qt_prefix "$1" || return 1
  if [[ -f $QT_PREFIX/.complete ]]; then
    echo "$title: cached in $QT_PREFIX"
  else
    echo "$title: not cached; building it in $QT_PREFIX"
    ensure_qt_source || return 1
    qt_build "$1" || return 1
  fi
  mark_cache_used "$QT_PREFIX"
}

# Builds Qt into QT_PREFIX from QT_SOURCE (a patched copy of it, when the target has patches), and
# records beside it what the packages need: the notices, the key's inputs (key.txt), and where the
# source and the options came from (source.txt), so that a player can rebuild the libraries.
qt_build() { # TARGET
  local -n options=$1_qt_options patches=$1_qt_patches recorded=$1_qt_recorded
  local work=$QT_PREFIX.work source=$QT_SOURCE patch key
  key=$(qt_key "$1") || return 1
  "$1_qt_paths" || return 1
  rm -rf "$work" "$QT_PREFIX"
  mkdir -p "$work"
  if ((${#patches[@]})); then
    source=$work/qt6-base
    cp -a "$QT_SOURCE" "$source" || return 1
    for patch in "${patches[@]}"; do
      patch -d "$source" -p1 --forward <"$patch" >>"$work/patch.log" ||
        { cat "$work/patch.log" >&2; return 1; }
    done
  fi
  qt_build_step "$work/configure.log" cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" "${qt_paths[@]}" "${options[@]}" || return 1
  qt_build_step "$work/build.log" cmake --build "$work/build" \
    --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" || return 1
  qt_build_step "$work/install.log" cmake --install "$work/build" || return 1
  python3 "$qt_notices_recorder" "$source" "$work/build" "$QT_PREFIX" "${recorded[@]}" || return 1
  echo "$key" >"$QT_PREFIX/key.txt" || return 1
  {
    echo "Debian source package: qt6-base $(qt_source_version)"
    for patch in "${patches[@]}"; do echo "Patch: ${patch##*/}"; done
    echo "Configure options: ${options[*]}"
  } >"$QT_PREFIX/source.txt" || return 1
  touch "$QT_PREFIX/.complete"
  rm -rf "$work"
}

# A step that says little when it works: its output kept in LOG, the end of it shown on failure.
qt_build_step() { # LOG COMMAND...
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -40 "$log" >&2; echo "FAILED: $* (log: $log)" >&2; return 1; }
}
