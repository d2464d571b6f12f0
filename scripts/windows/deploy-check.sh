#!/usr/bin/env bash
# Checks that DeployRuntime.cmake ships every DLL a program imports or says why it cannot: a
# program and a plugin that import a DLL of their own (as an ICU DLL would be) are deployed from a
# folder that holds it, and the deployment fails, naming it, from one that does not. A DLL from
# outside Qt's folder goes out with the licence of the Debian package it comes from (the MinGW
# runtime's winpthread), and one that no package holds fails. Built with the MinGW-w64 compiler in
# a folder whose path holds a space; needs no Wine.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/step.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/with space"
mkdir -p "$root/dlls" "$root/empty" "$root/plugins/platforms"
cc=x86_64-w64-mingw32-gcc-posix
echo '__declspec(dllexport) int icu_version(void) { return 72; }' >"$root/icu.c"
echo '__declspec(dllimport) int icu_version(void); int main(void) { return icu_version(); }' \
  >"$root/main.c"
echo '__declspec(dllimport) int icu_version(void); int plugin(void) { return icu_version(); }' \
  >"$root/plugin.c"
"$cc" -shared -o "$root/dlls/icuuc72.dll" "$root/icu.c"
"$cc" -o "$root/main.exe" "$root/main.c" "$root/dlls/icuuc72.dll"
"$cc" -shared -o "$root/plugins/platforms/qfake.dll" "$root/plugin.c" "$root/dlls/icuuc72.dll"

deploy() { # DLL_FOLDERS DESTINATION [QT_DLLS]
  cmake -DPROGRAM="$root/main.exe" -DDESTINATION="$2" -DQT_PLUGINS="$root/plugins" \
    -DPLUGINS=platforms/qfake.dll -DDLL_FOLDERS="$1" -DQT_DLLS="${3-$root/dlls}" \
    -DOBJDUMP=x86_64-w64-mingw32-objdump -DSTRIP=x86_64-w64-mingw32-strip \
    -P packaging/windows/DeployRuntime.cmake
}

# The program itself is installed by CMake, not by the deployment.
mkdir -p "$root/found" "$root/missing"
cp "$root/main.exe" "$root/found/"
cp "$root/main.exe" "$root/missing/"
deploy "$root/dlls" "$root/found" >"$root/found.log" 2>&1 ||
  fail "the deployment failed with the DLL in its folder: $(cat "$root/found.log")"
[[ -f $root/found/icuuc72.dll && -f $root/found/plugins/platforms/qfake.dll ]] ||
  fail "the deployment left out the imported DLL or the plugin: $(ls -R "$root/found")"
if deploy "$root/empty" "$root/missing" >"$root/missing.log" 2>&1; then
  fail "the deployment passed although icuuc72.dll, which main.exe imports, is nowhere"
fi
grep -q 'icuuc72.dll, imported by' "$root/missing.log" ||
  fail "the failed deployment does not name the missing DLL: $(cat "$root/missing.log")"

# The program now imports winpthread as well, which comes from Debian's mingw-w64-x86-64-dev.
mingw_lib=/usr/x86_64-w64-mingw32/lib
printf '%s\n' '#include <pthread.h>' '__declspec(dllimport) int icu_version(void);' \
  'int main(void) { return icu_version() + (int)pthread_self(); }' >"$root/main.c"
"$cc" -o "$root/main.exe" "$root/main.c" "$root/dlls/icuuc72.dll" -lwinpthread
imports=$(x86_64-w64-mingw32-objdump -p "$root/main.exe")
[[ $imports == *"DLL Name: libwinpthread-1.dll"* ]] ||
  fail "the test program does not import libwinpthread-1.dll"
mkdir -p "$root/runtime" "$root/unowned"
cp "$root/main.exe" "$root/runtime/"
cp "$root/main.exe" "$root/unowned/"
deploy "$root/dlls|$mingw_lib" "$root/runtime" >"$root/runtime.log" 2>&1 ||
  fail "the deployment failed with winpthread in Debian's MinGW folder: $(cat "$root/runtime.log")"
notice=$root/runtime/licences/mingw-w64-x86-64-dev
[[ -f $root/runtime/libwinpthread-1.dll ]] || fail "libwinpthread-1.dll was not shipped"
cmp -s "$notice/copyright.txt" /usr/share/doc/mingw-w64-x86-64-dev/copyright ||
  fail "libwinpthread-1.dll went out without its package's licence: $(ls -R "$root/runtime")"
[[ -f $notice/GPL-3.txt && $(ls "$root/runtime/licences") == mingw-w64-x86-64-dev ]] ||
  fail "the licences are not those expected: $(ls -R "$root/runtime/licences")"
# Outside Qt's folder, a DLL of no package has no known licence.
if deploy "$root/dlls|$mingw_lib" "$root/unowned" "$root/empty" >"$root/unowned.log" 2>&1; then
  fail "the deployment passed although icuuc72.dll, outside Qt's folder, has no known licence"
fi
grep -q 'icuuc72.dll belongs to no Debian' "$root/unowned.log" ||
  fail "the failed deployment does not name the DLL without a licence: $(cat "$root/unowned.log")"
echo "The deployment ships an imported DLL, and fails naming it when it is missing; a runtime DLL" \
  "goes out with its package's licence, and one of no package fails."
