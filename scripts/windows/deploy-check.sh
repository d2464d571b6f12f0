#!/usr/bin/env bash
# Checks that DeployRuntime.cmake ships every DLL a program imports or says why it cannot: a
# program and a plugin that import a DLL of their own (as an ICU DLL would be) are deployed from a
# folder that holds it, and the deployment fails, naming it, from one that does not. Built with
# the MinGW-w64 compiler in a folder whose path holds a space; needs no Wine.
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

deploy() { # DLL_FOLDER DESTINATION
  cmake -DPROGRAM="$root/main.exe" -DDESTINATION="$2" -DQT_PLUGINS="$root/plugins" \
    -DPLUGINS=platforms/qfake.dll -DDLL_FOLDERS="$1" \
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
echo "The deployment ships an imported DLL, and fails naming it when it is missing."
