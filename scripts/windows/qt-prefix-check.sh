#!/usr/bin/env bash
# Checks the windows preset against a Qt prefix other than the one it was configured with, in a
# scratch build folder, the tests left out:
#   - a build folder configured with QT_PREFIX, then with another prefix (as after a change of the
#     cache key), finds Qt in the other one: Qt's package folders and the tests' DLL path name it;
#   - that other prefix holds no source.txt and no notices, as a Qt from Qt's installer on
#     Windows: the game still configures (with a warning), builds and packages, its Qt DLLs and
#     plugins beside it.
#   qt-prefix-check.sh [QT_PREFIX]   the cached Qt for Windows of the current key by default
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/step.sh

if (($# == 0)); then
  source scripts/lib/cross-qt.sh
  cross_qt_prefix
  set -- "$CROSS_QT"
fi
old_prefix=$(realpath "$1")
[[ -f $old_prefix/lib/cmake/Qt6/Qt6Config.cmake ]] || fail "$old_prefix holds no Qt 6"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of hard links costs no space (a plain copy where the cache lies on another file system);
# the other name is what the build must follow.
new_prefix="$work/other qt"
cp -al "$old_prefix" "$new_prefix" 2>/dev/null || { rm -rf "$new_prefix" && cp -a "$old_prefix" "$new_prefix"; }
rm -rf "$new_prefix/source.txt" "$new_prefix/notices"
build=$work/build

configure() { # PREFIX LOG
  MISERE_CROSS_QT=$1 cmake --preset windows -B "$build" -DMISERE_BUILD_TESTS=OFF >"$2" 2>&1 ||
    fail "the windows preset did not configure against $1: $(tail -30 "$2")"
}
configure "$old_prefix" "$work/first.log"
grep -qF "Qt6_DIR:PATH=$old_prefix/" "$build/CMakeCache.txt" ||
  fail "the first configuration did not find Qt in $old_prefix"

configure "$new_prefix" "$work/second.log"
stale=$(grep -F "_DIR:PATH=$old_prefix/" "$build/CMakeCache.txt" || true)
[[ -z $stale ]] || fail "after the prefix changed, Qt is still taken from the old one: $stale"
grep -qF "Qt6_DIR:PATH=$new_prefix/" "$build/CMakeCache.txt" ||
  fail "after the prefix changed, Qt was not found in $new_prefix"
grep -qF "$new_prefix/bin" "$build/wine-run.sh" ||
  fail "the tests' DLL path does not name $new_prefix/bin: $(grep WINEPATH "$build/wine-run.sh")"
grep -q "no record of its source" "$work/second.log" ||
  fail "configuring against a Qt without records gave no warning"

cmake --build "$build" >"$work/build.log" 2>&1 ||
  fail "the game did not build against $new_prefix: $(tail -30 "$work/build.log")"
(cd "$build" && cpack -G ZIP -B "$work/packages") >"$work/package.log" 2>&1 ||
  fail "the game did not package against $new_prefix: $(tail -30 "$work/package.log")"
source "$build/windows-packages.sh"
listing=$(cmake -E tar tf "$work/packages/$package_zip")
for file in misere.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll plugins/platforms/qwindows.dll \
  plugins/styles/qwindowsvistastyle.dll; do
  grep -qxF -e "$file" -e "./$file" <<<"$listing" || fail "the zip made against $new_prefix lacks $file"
done
echo "A changed Qt prefix is followed, and a Qt without records builds and packages."
