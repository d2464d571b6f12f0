#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the formatting, the engine alone
# without Qt, a warnings-as-errors build, the game played by keys with the Orca screen reader
# listening, the malformed-state tests with assertions off beside the
# benchmarks compiled (never run), everything under AddressSanitizer and
# UndefinedBehaviorSanitizer, short fuzzing runs, and the Debian package built, checked and
# started. Each build is a preset of CMakePresets.json: `cmake --workflow --preset debug` repeats
# one step.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
source scripts/lib/require.sh
source scripts/lib/step.sh
export QT_QPA_PLATFORM=offscreen
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}


# Everything every step needs, checked before the first build rather than after the last:
# the tools each script calls, and every configuration (compilers, Qt, GoogleTest).
step "Tools and configurations"
require_commands cmake:cmake c++:g++ clang++:clang clang-format:clang-format find:findutils
bash scripts/fuzz.sh --preflight
bash scripts/package-check.sh --preflight
bash scripts/package-start-check.sh --preflight
bash scripts/screen-reader-check.sh --preflight
for preset in engine debug unchecked sanitize fuzz package; do
  cmake --preset "$preset" >/dev/null
done
echo "All there."
bash scripts/step-check.sh

step "Formatting"
bash scripts/format-check.sh

step "Engine alone, without Qt (preset engine)"
cmake --workflow --preset engine

step "Everything, warnings as errors (preset debug)"
cmake --workflow --preset debug

step "A screen reader hears the whole game: Orca listens while it is played by keys"
bash scripts/screen-reader-check.sh build/debug/window/misere

# Every other test preset is a debug build, where the assertion stops a malformed state; here the
# release branch of the policy answers. The benchmarks are compiled in the same tree, which has
# the game's libraries built already, so that they cannot rot unseen; they are not run.
step "Malformed states with assertions off; the benchmarks compiled, not run (preset unchecked)"
cmake --workflow --preset unchecked

step "Everything, with AddressSanitizer and UndefinedBehaviorSanitizer (preset sanitize)"
cmake --workflow --preset sanitize

step "Fuzzing, 10 seconds a fuzzer (preset fuzz)"
bash scripts/fuzz.sh 10

step "Debian package: built and checked (preset package)"
bash scripts/package-check.sh

step "Debian package: the game starts"
bash scripts/package-start-check.sh

step "All tests passed in $SECONDS s"
