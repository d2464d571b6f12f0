#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Without a display the game runs on a
# virtual one (Xvfb), where a screenshot shows it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
game=build/release/window/misere

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game"
fi

# Qt wants a private runtime folder, which a bare session may lack.
own_runtime_dir=
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  own_runtime_dir=$(mktemp -d)
  export XDG_RUNTIME_DIR=$own_runtime_dir
fi
source scripts/lib/virtual-display.sh
trap 'stop_virtual_display; [[ -z $own_runtime_dir ]] || rm -rf "$own_runtime_dir"' EXIT
xvfb_log=$(mktemp)
start_virtual_display "$xvfb_log"
rm -f "$xvfb_log"
echo "No display found: the game runs on the virtual display $VIRTUAL_DISPLAY (Xvfb)."
echo "See it with a screenshot from another terminal (ImageMagick, installed by this script):"
echo "  DISPLAY=$VIRTUAL_DISPLAY import -window root screenshot.png"
echo "Press Ctrl+C to stop."
"$game"
