#!/usr/bin/env bash
# Runs a command on the display in DISPLAY, or, when there is none, on a virtual display of its
# own (Xvfb, 1600x1200, large enough for the window at 150 %) with a private XDG_RUNTIME_DIR,
# ended with the command. What CTest runs the checks of the scripts through.
#   with-display.sh COMMAND...
set -Eeuo pipefail
source "$(dirname "$0")/lib/step.sh"
source "$(dirname "$0")/lib/virtual-display.sh"
(($#)) || fail "usage: with-display.sh COMMAND..."
if [[ -z ${DISPLAY:-} ]]; then
  own_runtime_dir=$(mktemp -d)
  export XDG_RUNTIME_DIR=$own_runtime_dir
  trap 'stop_virtual_display; rm -rf "$own_runtime_dir"' EXIT
  start_virtual_display "$own_runtime_dir/xvfb.log" 1600x1200
fi
"$@"
