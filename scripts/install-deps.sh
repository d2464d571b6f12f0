#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing.
#   install-deps.sh run    what building and starting the game needs
#   install-deps.sh test   that, plus what the tests, fuzzers, benchmarks and packaging need
set -euo pipefail

# The window's face is Tahoma from fonts-wine, or DejaVu Sans Condensed (fonts-dejavu-extra) in
# its place; ImageMagick takes the screenshot run.sh suggests when the game runs on Xvfb.
run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  fonts-ipafont-gothic fonts-wine fonts-dejavu-extra
  xvfb imagemagick
)
test_packages=(
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-dev
  clang-format
  desktop-file-utils appstream dpkg-dev file lintian
  time
)

packages=("${run_packages[@]}")
[[ "${1:-run}" == test ]] && packages+=("${test_packages[@]}")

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
