#!/usr/bin/env bash
# Checks the keys and the pruning of the per-machine cache (scripts/lib/cache.sh), in a scratch
# cache folder, without building anything:
#   - the cross-built Qt's key changes with each input (an option, the compiler's packages, a
#     command of the build), not with a comment, and fails, errexit or not, when an input cannot
#     be read; so does the WebAssembly Qt's key (emscripten's version, an option, a command, the
#     notices' recorder); the tests' Wine prefix's key ignores comments too;
#   - prune_cache removes exactly the Windows build's entries unused for more than 30 days that
#     the current keys do not name, and nothing else;
#   - with_cache_lock lets one holder in at a time.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/step.sh
export MISERE_CACHE
MISERE_CACHE=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$MISERE_CACHE" "$scratch"' EXIT
source scripts/lib/cross-qt.sh
source scripts/lib/wasm-qt.sh
source scripts/lib/wine-prefix.sh

cross_qt_prefix
base=$CROSS_QT
[[ $base == "$MISERE_CACHE"/qt-*-mingw-* ]] || fail "the Qt prefix $base is not in the cache"

# Each case changes one input in a subshell and prints the key that results.
key_after() {
  (eval "$1" && cross_qt_prefix && echo "$CROSS_QT")
}
same_key_cases=(
  'eval "$(declare -f cross_qt_build | sed "2a # a comment")"'
  'cross_qt_toolchain=$scratch/toolchain && { echo "# a comment"; cat cmake/mingw-w64-x86_64.cmake; } >"$cross_qt_toolchain"'
)
new_key_cases=(
  'cross_qt_options+=(-DFEATURE_xml=ON)'
  'cross_qt_compiler_packages=(gcc-mingw-w64-x86-64-posix)'
  'eval "$(declare -f cross_qt_build | sed "2a true")"'
  'cross_qt_toolchain=$scratch/toolchain && { echo "set(X 1)"; cat cmake/mingw-w64-x86_64.cmake; } >"$cross_qt_toolchain"'
  'cross_qt_record_notices=$scratch/record.py && { echo "pass"; cat packaging/qt-notices/record-qt-notices.py; } >"$cross_qt_record_notices"'
)
for change in "${same_key_cases[@]}"; do
  [[ $(key_after "$change") == "$base" ]] || fail "a comment changed the Qt's key: $change"
done
for change in "${new_key_cases[@]}"; do
  [[ $(key_after "$change") != "$base" ]] || fail "this change kept the Qt's key: $change"
done
# Without errexit, as a caller might run it, an input that cannot be read still fails.
if (set +e; cross_qt_compiler_packages+=(no-such-package); cross_qt_prefix 2>/dev/null); then
  fail "the Qt's key was made although a compiler package is not installed"
fi
if (set +e; qt_source_version() { return 1; }; cross_qt_prefix); then
  fail "the Qt's key was made although Qt's version could not be read"
fi

# The WebAssembly Qt's key, with emscripten's version given here: the Windows build does not
# install emscripten.
emscripten_version() { printf '%s' 3.1.6~dfsg-5; }
wasm_base=$(wasm_qt_prefix)
[[ $wasm_base == "$MISERE_CACHE"/qt-*-wasm-* ]] || fail "the Qt prefix $wasm_base is not in the cache"
wasm_key_after() {
  (eval "$1" && wasm_qt_prefix)
}
[[ $(wasm_key_after 'wasm_qt_record_notices=$scratch/record.py && { echo "# a comment"; cat packaging/qt-notices/record-qt-notices.py; } >"$wasm_qt_record_notices"') == "$wasm_base" ]] ||
  fail "a comment changed the WebAssembly Qt's key"
wasm_new_key_cases=(
  'wasm_qt_options+=(-DFEATURE_xml=ON)'
  'emscripten_version() { echo 3.1.7; }'
  'eval "$(declare -f ensure_wasm_qt | sed "2a true")"'
  'wasm_qt_record_notices=$scratch/record.py && { echo "pass"; cat packaging/qt-notices/record-qt-notices.py; } >"$wasm_qt_record_notices"'
)
for change in "${wasm_new_key_cases[@]}"; do
  [[ $(wasm_key_after "$change") != "$wasm_base" ]] ||
    fail "this change kept the WebAssembly Qt's key: $change"
done
# An input that cannot be read fails the key, and emscripten's folder, errexit or not.
wasm_unreadable_cases=(
  'emscripten_version() { installed_version no-such-package; }'
  'qt_source_version() { return 1; }'
  'wasm_qt_record_notices=$scratch/no-such-recorder.py'
)
for change in "${wasm_unreadable_cases[@]}"; do
  if (set +e; eval "$change"; wasm_qt_prefix >/dev/null 2>&1); then
    fail "the WebAssembly Qt's key was made although an input could not be read: $change"
  fi
done
if (set +e; emscripten_version() { installed_version no-such-package; }
  use_emscripten 2>/dev/null); then
  fail "emscripten's folder was named although its version could not be read"
fi

test_wine_prefix
wine_base=$WINE_TEST_PREFIX
[[ $( (eval "$(declare -f new_wine_prefix | sed '2a # a comment')" && test_wine_prefix &&
  echo "$WINE_TEST_PREFIX")) == "$wine_base" ]] || fail "a comment changed the Wine prefix's key"
[[ $( (wine_prefix_fonts+=(/dev/null) && test_wine_prefix && echo "$WINE_TEST_PREFIX")) != \
  "$wine_base" ]] || fail "another font kept the Wine prefix's key"

# The pruning: entries named with their age in days and whether the current keys name them.
entry() { # NAME DAYS [stamp]
  mkdir -p "$MISERE_CACHE/$1"
  if [[ ${3:-} == stamp ]]; then
    touch -d "$2 days ago" "$MISERE_CACHE/$1/.last-used"
  else
    touch -d "$2 days ago" "$MISERE_CACHE/$1"
  fi
}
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
if (set +e; with_cache_lock check false); then
  fail "with_cache_lock hid its command's failure"
fi
echo "The cache's keys follow their inputs and not comments; the pruning keeps what it must;"
echo "its lock lets one holder in at a time."
