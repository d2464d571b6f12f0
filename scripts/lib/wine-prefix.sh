# Wine prefixes for the Windows build's tests. Sourced, not run:
#   wine_bin                    the folder of Debian's 64-bit Wine, which is not on PATH
#   wine64 ARGS...              its loader
#   wineserver ARGS...          its server, for the prefix in WINEPREFIX
#   wine_step LOG COMMAND...    runs a command of Wine's that says little when it works, its
#                               output kept in LOG and shown when it fails
#   wine_within SECONDS ARGS... runs wine64 ARGS, failing when it has not ended after SECONDS
#   wait_for_wine               waits for every program of the prefix to end, at most 2 minutes
#   new_wine_prefix DIR         makes a prefix in DIR as a fresh Windows 10 machine would be, with
#                               the fonts the game asks for; about 20 s
#   new_scratch_wine_prefix     the same in a new temporary folder, ended and removed when the
#                               script exits (this sets the script's EXIT trap)
#   set_wine_scale DPI          sets the prefix's display scale: 96 is 100 %, 120 is 125 %...
#   test_wine_prefix            sets WINE_TEST_PREFIX to the tests' prefix for the current key
#   ensure_test_wine_prefix     sets it and makes the prefix when it is missing
#   start_test_wine LOG         starts Wine's server and services for the tests' prefix
#
# The tests' prefix is kept in the project's cache (cache.sh), under a name keyed by an explicit
# list: the recipe number below (raised when a change of the commands changes what they make),
# Wine's version, the Windows version, the fonts and what is in them, and the environment the
# tests get; made again when one of them changes. A prefix takes about 700 MB.

source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"
export WINEDEBUG=${WINEDEBUG:--all}
wine_bin=/usr/lib/wine

wine64() {
  "$wine_bin/wine64" "$@"
}

wineserver() {
  "$wine_bin/wineserver" "$@"
}

wine_step() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || {
    echo "FAILED: $* (in $WINEPREFIX):" >&2
    tail -30 "$log" >&2
    return 1
  }
}

wine_within() {
  local seconds=$1
  shift
  timeout "$seconds" "$wine_bin/wine64" "$@" || {
    local status=$?
    [[ $status -eq 124 ]] && echo "FAILED: wine64 $* did not end within $seconds s" >&2
    return "$status"
  }
}

wait_for_wine() {
  timeout 120 "$wine_bin/wineserver" -w || {
    echo "FAILED: the programs of the Wine prefix $WINEPREFIX did not end within 2 minutes" >&2
    return 1
  }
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
wine_prefix_windows=win10
wine_prefix_recipe=1
# Wine hands Windows programs none of the Unix variables that start with QT_, but it does pass
# the user's environment from the registry. Qt Test writes its results to standard output only
# when told to; the offscreen platform reads its fonts from one folder.
wine_test_environment=(QT_FORCE_STDERR_LOGGING=1 'QT_QPA_FONTDIR=C:\windows\Fonts')

# Now and then a first wineboot on a fresh prefix fails to load kernel32.dll and leaves the
# prefix half made; it is made once more from nothing before the failure counts.
boot_new_wine_prefix() {
  local first_log
  first_log=$(mktemp)
  mkdir -p "$WINEPREFIX"
  if wine64 wineboot --init >"$first_log" 2>&1; then
    mv "$first_log" "$WINEPREFIX/wineboot.log"
    return
  fi
  echo "Wine failed to make the prefix $WINEPREFIX, saying:" >&2
  tail -5 "$first_log" >&2
  rm -f "$first_log"
  echo "Making it again." >&2
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wine_step "$WINEPREFIX/wineboot.log" wine64 wineboot --init
}

new_wine_prefix() {
  export WINEPREFIX=$1
  boot_new_wine_prefix || return 1
  # A new prefix says it is Windows 7.
  wine_step "$WINEPREFIX/winecfg.log" wine64 winecfg /v "$wine_prefix_windows" || return 1
  cp "${wine_prefix_fonts[@]}" "$WINEPREFIX/drive_c/windows/Fonts/" || return 1
  wait_for_wine
}

new_scratch_wine_prefix() {
  scratch_wine_folder=$(mktemp -d)
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch_wine_folder"' EXIT
  new_wine_prefix "$scratch_wine_folder/wine"
}

# Windows reads the scale from LogPixels; Wine applies it to the programs it starts afterwards.
set_wine_scale() {
  wine_step "$WINEPREFIX/scale.log" wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
    /t REG_DWORD /d "$1" /f || return 1
  wait_for_wine
}

make_test_wine_prefix() {
  local setting
  new_wine_prefix "$WINE_TEST_PREFIX" || return 1
  for setting in "${wine_test_environment[@]}"; do
    wine_step "$WINEPREFIX/environment.log" wine64 reg add 'HKCU\Environment' \
      /v "${setting%%=*}" /d "${setting#*=}" /f || return 1
  done
  wait_for_wine
}

# The key's lines. Each input read on its own, so that one that cannot be read fails here,
# errexit or not.
wine_prefix_key() {
  local version font sum
  version=$(wine64 --version) || return 1
  printf 'recipe %s\nwine %s\nwindows %s\n' "$wine_prefix_recipe" "$version" "$wine_prefix_windows"
  for font in "${wine_prefix_fonts[@]}"; do
    sum=$(sha256sum <"$font") ||
      { echo "The Wine prefix's font $font cannot be read" >&2; return 1; }
    printf 'font %s %s\n' "$font" "${sum%% *}"
  done
  printf 'environment %s\n' "${wine_test_environment[@]}"
}

test_wine_prefix() {
  local key sum
  key=$(wine_prefix_key) || return 1
  sum=$(sha256sum <<<"$key") || return 1
  WINE_TEST_PREFIX=$misere_cache/wine-tests-${sum:0:16}
}

ensure_test_wine_prefix() {
  test_wine_prefix || return 1
  if [[ -f $WINE_TEST_PREFIX/.complete ]]; then
    echo "Wine prefix for the tests: cached in $WINE_TEST_PREFIX"
  else
    echo "Wine prefix for the tests: making it in $WINE_TEST_PREFIX"
    rm -rf "$WINE_TEST_PREFIX"
    make_test_wine_prefix || return 1
    touch "$WINE_TEST_PREFIX/.complete"
  fi
  mark_cache_used "$WINE_TEST_PREFIX"
}

# Wine's server and its services for the tests' prefix, started once and serving every program
# until the server is ended: started under two programs at once, Wine now and then fails to start
# one, which then ends at once with nothing said. A server that the build's own Wine calls left
# lingering would refuse to be made persistent, so it is ended first.
start_test_wine() { # LOG
  (
    export WINEPREFIX=$WINE_TEST_PREFIX
    wineserver -k 2>/dev/null || true
    wineserver -p
    wine_step "$1" wine64 cmd /c exit
  )
}
