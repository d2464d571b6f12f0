#!/usr/bin/env bash
# Runs the Windows build's tests (preset windows, as scripts/windows.sh has built it) under Wine,
# in the tests' Wine prefix, on the display in DISPLAY: the tests that use the Windows platform
# plugin draw on it, the others are offscreen.
#
# Wine is started once before the tests (start_test_wine). Even so, now and then Wine fails to
# start a test program, which then ends at once with nothing said or with only Wine's words that
# it could not start it, or the program says that its tests passed and then does not exit. Only
# those tests run once more (wine-faults.py tells them from the rest), and they are named; any
# other failure fails the step the first time.
set -Eeuo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/step.sh
source scripts/lib/wine-prefix.sh
source scripts/lib/wine-window.sh
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

require_display
build=build/windows
[[ -f $build/CTestTestfile.cmake ]] || fail "no Windows build in $build: run scripts/windows.sh first"
test_wine_prefix
[[ -f $WINE_TEST_PREFIX/.complete ]] ||
  fail "the tests' Wine prefix $WINE_TEST_PREFIX is not made: run scripts/windows.sh first"
log=$(mktemp)
trap 'WINEPREFIX=$WINE_TEST_PREFIX wineserver -k 2>/dev/null || true; rm -f "$log"' EXIT
start_test_wine "$log"
export WINEPREFIX=$WINE_TEST_PREFIX
report=$PWD/$build/ctest.xml
if ! ctest --preset windows --output-junit "$report" 2>&1 | tee "$build/ctest.log"; then
  again=$(/usr/bin/python3 scripts/windows/wine-faults.py "$report") ||
    fail "tests failed under Wine (above)"
  [[ -n $again ]] || fail "ctest failed, and its report names no failed test (above)"
  echo "NOTE: Wine failed to start or to end these tests; they run once more: ${again//|/ }"
  ctest --preset windows -R "^($again)\$" 2>&1 | tee -a "$build/ctest.log" ||
    fail "tests failed under Wine when run once more (above)"
fi
