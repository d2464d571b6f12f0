#!/usr/bin/env bash
# Checks the keys and the pruning of the per-machine cache (scripts/lib/cache.sh), in a scratch
# cache folder and a scratch copy of the files the keys read, without building anything:
#   - each Qt build's key (qt-build.sh, for Windows and for WebAssembly) changes with each input
#     it lists (an option, a package's version, a file, a patch, the recipe number) and not with
#     a comment in an input, nor with a comment or a reformatted line of the scripts; it fails,
#     errexit or not, when an input cannot be read; the tests' Wine prefix's key likewise;
#   - prune_cache removes exactly the Windows build's entries unused for more than 30 days that
#     the current keys do not name, and nothing else;
#   - with_cache_lock lets one holder in at a time.
set -Eeuo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/step.sh
export MISERE_CACHE
MISERE_CACHE=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$MISERE_CACHE" "$scratch"' EXIT
# The files the keys read, and the scripts, copied: each case changes its own copy.
tree=$scratch/tree
mkdir -p "$tree/cmake" "$tree/packaging/windows" "$tree/packaging/qt-notices"
cp -r scripts "$tree/"
cp cmake/mingw-w64-x86_64.cmake "$tree/cmake/"
cp packaging/windows/*.patch "$tree/packaging/windows/"
cp packaging/qt-notices/record-qt-notices.py "$tree/packaging/qt-notices/"

# The keys of both Qt builds and of the Wine prefix, after SETUP has changed the copy and AFTER
# the sourced variables. The Windows build does not install emscripten: its version is given.
keys_after() { # SETUP [AFTER]
  (
    cp -r "$tree" "$scratch/case" && cd "$scratch/case"
    trap 'rm -rf "$scratch/case"' EXIT
    eval "$1"
    source scripts/lib/cross-qt.sh
    source scripts/lib/wasm-qt.sh
    source scripts/lib/wine-prefix.sh
    eval "host_$(declare -f installed_version)"
    installed_version() {
      if [[ $1 == emscripten ]]; then printf '%s' "${emscripten:-3.1.6~dfsg-5}"; else host_installed_version "$1"; fi
    }
    eval "${2:-}"
    local wasm
    cross_qt_prefix && wasm=$(wasm_qt_prefix) && test_wine_prefix &&
      echo "cross ${CROSS_QT##*-} wasm $wasm wine ${WINE_TEST_PREFIX##*-}"
  )
}
base=$(keys_after true)
[[ $base == "cross "*" wasm $MISERE_CACHE"/qt-*-wasm-*" wine "* ]] ||
  fail "the keys are not in the cache: $base"
read -r _ cross_base _ wasm_base _ wine_base <<<"$base"

# Changes that must keep every key.
same_key_cases=(
  'sed -i "/^qt_key() {/a\  # a comment" scripts/lib/qt-build.sh'
  'sed -i "s/^  /    /; s/^qt_build() { # TARGET/qt_build()\n{/" scripts/lib/qt-build.sh'
  'sed -i "s/\"\$QT_PREFIX\"/\"\${QT_PREFIX}\"/g; s/\"\$CROSS_QT\"/\"\${CROSS_QT}\"/g" scripts/lib/*-qt.sh scripts/lib/qt-build.sh'
  'sed -i "s/^\(cross_qt_label=\)/# a comment\n\1/; s/^  /\t/" scripts/lib/cross-qt.sh scripts/lib/wasm-qt.sh'
  'sed -i "s/^wine_prefix_key() {/&\n\n  # a comment/" scripts/lib/wine-prefix.sh'
  'sed -i "1i # a comment" cmake/mingw-w64-x86_64.cmake packaging/qt-notices/record-qt-notices.py'
)
for change in "${same_key_cases[@]}"; do
  after=$(keys_after "$change") || fail "the keys could not be made after: $change"
  [[ $after == "$base" ]] || fail "a comment or a layout changed a key: $change: $after"
done

# Changes that must make a new key: WHICH (cross, wasm or wine, or several) SETUP [AFTER].
new_key_cases=(
  'cross wasm|true|qt_recipe=2'
  'cross wasm|true|qt_source_version() { printf 6.4.3; }'
  'cross|true|cross_qt_options+=(-DFEATURE_xml=ON)'
  'cross|true|cross_qt_packages=(gcc-mingw-w64-x86-64-posix)'
  'cross|true|eval "real_$(declare -f host_installed_version)"; host_installed_version() { if [[ $1 == mingw-w64-x86-64-dev ]]; then printf 99; else real_host_installed_version "$1"; fi; }'
  'cross|echo "set(X 1)" >>cmake/mingw-w64-x86_64.cmake'
  'cross|echo " " >>packaging/windows/qtbase-windows-plugin-without-direct2d.patch'
  'cross|true|cross_qt_recorded+=("bin/*.exe")'
  'cross wasm|echo pass >>packaging/qt-notices/record-qt-notices.py'
  'wasm|true|wasm_qt_options+=(-DFEATURE_xml=ON)'
  'wasm|true|emscripten=3.1.7'
  'wine|true|wine_prefix_recipe=2'
  'wine|true|wine_prefix_fonts+=(/dev/null)'
  'wine|true|wine_test_environment+=(X=1)'
)
for case in "${new_key_cases[@]}"; do
  IFS='|' read -r which setup after <<<"$case"
  keys=$(keys_after "$setup" "$after") || fail "the keys could not be made after: $case"
  read -r _ cross _ wasm _ wine <<<"$keys"
  for key in cross wasm wine; do
    old=${key}_base
    if [[ " $which " == *" $key "* ]]; then
      [[ ${!key} != "${!old}" ]] || fail "this change kept the $key key: $case"
    else
      [[ ${!key} == "${!old}" ]] || fail "this change made a new $key key: $case"
    fi
  done
done

# An input that cannot be read fails its key, errexit or not: SETUP [AFTER].
unreadable_cases=(
  'true|cross_qt_packages+=(no-such-package)'
  'true|qt_source_version() { return 1; }'
  'rm cmake/mingw-w64-x86_64.cmake'
  'rm packaging/windows/qtbase-windows-plugin-without-direct2d.patch'
  'rm packaging/qt-notices/record-qt-notices.py'
  'true|wasm_qt_packages=(no-such-package)'
  'true|wine_prefix_fonts+=(/no/such/font.ttf)'
)
for case in "${unreadable_cases[@]}"; do
  IFS='|' read -r setup after <<<"$case"
  if (set +eE; trap - ERR; keys_after "$setup" "$after" >/dev/null 2>&1); then
    fail "a key was made although an input could not be read: $case"
  fi
done
if (set +eE; trap - ERR; source scripts/lib/wasm-qt.sh
  installed_version() { return 1; }; use_emscripten 2>/dev/null); then
  fail "emscripten's folder was named although its version could not be read"
fi

# The pruning: entries named with their age in days and whether the current keys name them.
entry() { # NAME DAYS [stamp]
  mkdir -p "$MISERE_CACHE/$1"
  if [[ ${3:-} == stamp ]]; then
    touch -d "$2 days ago" "$MISERE_CACHE/$1/.last-used"
  else
    touch -d "$2 days ago" "$MISERE_CACHE/$1"
  fi
}
source scripts/lib/cache.sh
entry qt-6.4.2-mingw-current 40 stamp
entry qt-6.4.2-mingw-recent 5 stamp
entry qt-6.4.2-mingw-old 40 stamp
entry qt-6.4.2-mingw-old.work 40
entry qt-6.4.2-mingw-unstamped 40
entry qt-6.4.2-mingw-old-but-used 40
touch "$MISERE_CACHE/qt-6.4.2-mingw-old-but-used/.last-used"
entry wine-tests-current 40 stamp
entry wine-tests-old 31 stamp
entry qt-6.4.2-wasm-old 400 stamp
entry qt6-base-source-6.4.2+dfsg-10 400
prune_cache "$MISERE_CACHE/qt-6.4.2-mingw-current" "$MISERE_CACHE/wine-tests-current" >/dev/null
left=$(cd "$MISERE_CACHE" && ls | sort | tr "\n" " ")
expected='qt-6.4.2-mingw-current qt-6.4.2-mingw-old-but-used qt-6.4.2-mingw-recent qt-6.4.2-wasm-old qt6-base-source-6.4.2+dfsg-10 wine-tests-current '
[[ $left == "$expected" ]] || fail "the pruning left: $left; expected: $expected"

# The lock: a second holder waits until the first is done, and a command's failure is returned.
hold() { # NAME
  echo "$1 starts" >>"$scratch/held"
  sleep 1
  echo "$1 ends" >>"$scratch/held"
}
with_cache_lock check hold first &
sleep 0.2
with_cache_lock check hold second
wait
held=$(tr "\n" " " <"$scratch/held")
[[ $held == "first starts first ends second starts second ends " ]] ||
  fail "two holders of one cache lock ran at once: $held"
if (set +eE; trap - ERR; with_cache_lock check false); then
  fail "with_cache_lock hid its command's failure"
fi
echo "The cache's keys follow their inputs and neither comments nor the scripts' layout; the"
echo "pruning keeps what it must; its lock lets one holder in at a time."
