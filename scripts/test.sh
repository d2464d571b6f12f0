#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the engine alone without Qt, a
# warnings-as-errors build, the same under AddressSanitizer and UndefinedBehaviorSanitizer, short
# fuzzing runs, and the Debian package built, checked and started.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

step() { printf '\n== %s\n' "$*"; }

step "Engine alone, without Qt"
cmake -S . -B build/engine -DMISERE_BUILD_WINDOW=OFF -DMISERE_WERROR=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/engine -j"$jobs"
ctest --test-dir build/engine --output-on-failure -j"$jobs"

step "Everything, warnings as errors"
cmake -S . -B build/debug -DMISERE_WERROR=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/debug -j"$jobs"
ctest --test-dir build/debug --output-on-failure -j"$jobs"

step "Everything, with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -DMISERE_WERROR=ON -DMISERE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/sanitize -j"$jobs"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

step "Fuzzing, 10 seconds a fuzzer"
bash scripts/fuzz.sh 10

step "Debian package"
bash scripts/package-test.sh

step "Formatting"
git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

step "All tests passed"
