#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Without a display the game runs on a
# virtual one (Xvfb), where a screenshot shows it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DMISERE_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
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
display=:${MISERE_VIRTUAL_DISPLAY:-77}
echo "No display found: starting the game on the virtual display $display (Xvfb)."
echo "See it with a screenshot from another terminal:"
echo "  DISPLAY=$display import -window root screenshot.png"
echo "Press Ctrl+C to stop."
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; [[ -z $own_runtime_dir ]] || rm -rf "$own_runtime_dir"' EXIT
for _ in $(seq 50); do
  [[ -e /tmp/.X11-unix/X${display#:} ]] && break
  sleep 0.1
done
DISPLAY=$display "$game"
