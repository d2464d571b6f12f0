# One build of Qt from Debian's own qt6-base source package (qt-source.sh), for a target that a
# file beside this one describes (cross-qt.sh, wasm-qt.sh). Sourced:
#   qt_key TARGET      prints the lines of the target's key; fails when an input cannot be read
#   qt_prefix TARGET   sets QT_PREFIX to the cache entry that key names
#   ensure_qt TARGET   sets QT_PREFIX as qt_prefix does, building Qt there first when it is missing
# A target T is the variables T_qt_title and T_qt_label (messages; the entry's name), and the
# arrays T_qt_packages (whose versions count), T_qt_options, T_qt_files (keyed without their
# '#' lines), T_qt_patches and T_qt_recorded (the installed files whose notices are recorded);
# the function T_qt_paths sets qt_paths to the options that name this machine's folders, which
# the key leaves out.
#
# The key is that explicit list, never the text of these functions: a comment or a reformatted
# line rebuilds nothing, and qt_recipe is raised when a change of the commands changes what they
# make. An input that cannot be read fails the key, errexit or not. Old entries go by the
# cache's rule (cache.sh).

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
