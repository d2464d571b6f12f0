# Wine prefixes for the Windows build's tests. Sourced, not run:
#   wine64 ARGS...              Debian's 64-bit Wine, which is not on PATH
#   wineserver ARGS...          its server, for the prefix in WINEPREFIX
#   new_wine_prefix DIR         makes a prefix in DIR as a fresh Windows 10 machine would be, with
#                               the fonts the game asks for; about 20 s
#   new_scratch_wine_prefix     the same in a new temporary folder, ended and removed when the
#                               script exits (this sets the script's EXIT trap)
#   ensure_test_wine_prefix     sets WINE_TEST_PREFIX to the tests' prefix, made when missing
#
# The tests' prefix is kept per machine beside the cross-built Qt, under a name keyed by Wine's
# version and this file, and made again when either changes. A prefix takes about 700 MB.

wine_cache=${MISERE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/misere-heaps}
export WINEDEBUG=${WINEDEBUG:--all}

wine64() {
  /usr/lib/wine/wine64 "$@"
}

wineserver() {
  /usr/lib/wine/wineserver "$@"
}

# Debian's Wine does not load the fonts of fonts-wine by itself: Tahoma, a system face on Windows,
# and Marlett, which draws the buttons of a window's title bar, go into the prefix's Fonts folder,
# with the Japanese face that stands in for the Windows ones.
wine_prefix_fonts=(
  /usr/share/wine/fonts/marlett.ttf
  /usr/share/wine/fonts/tahoma.ttf
  /usr/share/wine/fonts/tahomabd.ttf
  /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
)

new_wine_prefix() {
  export WINEPREFIX=$1
  wine64 wineboot --init >/dev/null 2>&1
  # A new prefix says it is Windows 7.
  wine64 winecfg /v win10 >/dev/null 2>&1
  cp "${wine_prefix_fonts[@]}" "$WINEPREFIX/drive_c/windows/Fonts/"
  wineserver -w
}

new_scratch_wine_prefix() {
  scratch_wine_folder=$(mktemp -d)
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch_wine_folder"' EXIT
  new_wine_prefix "$scratch_wine_folder/wine"
}

ensure_test_wine_prefix() {
  local key
  key=$({
    wine64 --version
    cat "${BASH_SOURCE[0]}"
  } | sha256sum | cut -c1-16)
  WINE_TEST_PREFIX=$wine_cache/wine-tests-$key
  if [[ -f $WINE_TEST_PREFIX/.complete ]]; then
    echo "Wine prefix for the tests: cached in $WINE_TEST_PREFIX"
    return 0
  fi
  echo "Wine prefix for the tests: making it in $WINE_TEST_PREFIX"
  rm -rf "$WINE_TEST_PREFIX"
  new_wine_prefix "$WINE_TEST_PREFIX"
  # Wine hands Windows programs none of the Unix variables that start with QT_, but it does pass
  # the user's environment from the registry. Qt Test writes its results to standard output only
  # when told to; the offscreen platform reads its fonts from one folder.
  wine64 reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null
  wine64 reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'C:\windows\Fonts' /f >/dev/null
  wineserver -w
  touch "$WINE_TEST_PREFIX/.complete"
}
