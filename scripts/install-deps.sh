#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing.
#   install-deps.sh run    what building and starting the game needs
#   install-deps.sh test   that, plus what the tests, fuzzers, benchmarks and packaging need
#   install-deps.sh windows  what the Windows build needs: the cross compiler, Qt's source and
#                          what building it takes, GoogleTest's source, Wine and NSIS
#   install-deps.sh web    what the WebAssembly build needs: emscripten, Qt's source and what
#                          building it takes, the font subsetter, compressors and Chromium
#   install-deps.sh page-reader  only what Orca listening to a built site in Chromium needs
set -euo pipefail

# The window's face is Tahoma from fonts-wine, or DejaVu Sans Condensed (fonts-dejavu-extra) in
# its place; Qt's lrelease (qt6-l10n-tools) compiles the window's translations; ImageMagick takes
# the screenshot run.sh suggests when the game runs on Xvfb.
run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev qt6-l10n-tools
  fonts-ipafont-gothic fonts-wine fonts-dejavu-extra
  xvfb imagemagick
)
# The screen reader's tests, of the window and of the page, run Orca with its speech on the dummy
# output, the accessibility bus, a window manager, and a D-Bus session whose settings (dconf)
# Orca and the bus read.
screen_reader_packages=(
  orca python3-pyatspi speech-dispatcher at-spi2-core openbox xdotool
  dbus-daemon dconf-gsettings-backend dconf-service gsettings-desktop-schemas libglib2.0-bin
)
test_packages=(
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-dev
  clang-format
  desktop-file-utils appstream dpkg-dev file lintian
  time
  "${screen_reader_packages[@]}"
)

# dpkg-dev unpacks Qt's source package, and Qt's build runs a Perl script that needs more than
# perl-base, and python3 records the notices of what it built; ImageMagick and xdotool look at
# and click the game's window under Wine.
windows_packages=(
  g++-mingw-w64-x86-64-posix dpkg-dev patch perl ninja-build python3
  googletest
  wine64 nsis
  xvfb imagemagick xdotool
  fonts-wine fonts-ipafont-gothic
)

# Debian's emscripten brings its own clang, lld and binaryen; fonttools cuts the embedded fonts
# down, gzip and brotli write the site's compressed copies, and the browser tests drive Debian's
# Chromium through its DevTools protocol from Python and read its screenshots with Pillow; Orca
# then listens to the page in Chromium (the screen reader's packages, above).
web_packages=(
  emscripten binaryen dpkg-dev perl ninja-build
  python3-fonttools gzip brotli
  chromium python3-websocket python3-pil
  fonts-wine fonts-ipafont-gothic
)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  windows) packages=("${run_packages[@]}" "${windows_packages[@]}") ;;
  web) packages=("${run_packages[@]}" "${web_packages[@]}" "${screen_reader_packages[@]}") ;;
  page-reader) packages=("${screen_reader_packages[@]}" chromium xvfb fonts-ipafont-gothic) ;;
  *) echo "usage: install-deps.sh [run|test|windows|web|page-reader]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
