#!/usr/bin/env bash
# Checks that every C++ source is laid out as the checked-in .clang-format says, with the
# clang-format version the style was written for (named in .clang-format); with another, says
# that it skipped the check.
set -Eeuo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/step.sh

# The sources, found without git so that an unpacked archive is checked too; build folders and
# hidden ones (.git) are left out, as .gitignore leaves them out.
mapfile -d '' sources < <(find . \( -path './build*' -o -path ./out -o -path './.*' \) -prune -o \
  -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
[[ ${#sources[@]} -gt 0 ]] || fail "no C++ sources found"
# Each major version of clang-format lays out some lines otherwise, so only the one the style was
# written for (named in .clang-format) judges; with another, the step says so and is skipped.
style_version=$(sed -nE 's/^# .*checked with clang-format ([0-9]+).*/\1/p' .clang-format)
[[ -n $style_version ]] || fail ".clang-format does not say which clang-format checks it"
installed_version=$(clang-format --version | sed -nE 's/.*clang-format version ([0-9]+).*/\1/p')
if [[ $installed_version == "$style_version" ]]; then
  clang-format --dry-run --Werror "${sources[@]}"
  echo "${#sources[@]} files formatted as .clang-format says."
else
  echo "Skipped: the style is checked with clang-format $style_version, and this system has" \
    "clang-format ${installed_version:-of an unknown version}, which lays out some lines otherwise."
fi
