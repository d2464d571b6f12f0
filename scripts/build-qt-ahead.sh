#!/usr/bin/env bash
# Builds the two Qt builds that windows.sh and web.sh need, the one for Windows and the one for
# WebAssembly, into the cache when they are missing, each while holding the cache lock that those
# scripts take before they look for it. Started in the background at the lowest priority (as
# .ci/run does), it turns the time the tests spend waiting (on Orca, on Wine's windows, on the
# browser) into Qt's build on a fresh machine, and the scripts wait for what it is still building.
# Their packages must be installed first: install-deps.sh windows and web.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/step.sh
# A script that leads its own session (setsid) has a scheduling group of its own, which Linux
# weighs against the tests' by the group's nice value, not by its processes': left at 0, the
# builds took half the processors from the tests. Started otherwise, it leaves the caller's group
# alone.
read -r _ _ _ _ _ session _ </proc/$$/stat
if [[ $session == "$$" ]]; then
  echo 19 2>/dev/null >/proc/self/autogroup || true
fi
source scripts/lib/cross-qt.sh
source scripts/lib/wasm-qt.sh

step "Qt for Windows, ahead of windows.sh"
with_cache_lock qt-mingw ensure_cross_qt
step "Qt for WebAssembly, ahead of web.sh"
with_cache_lock qt-wasm ensure_wasm_qt
step "Both Qt builds are in the cache"
