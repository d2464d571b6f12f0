#!/usr/bin/env bash
# Checks that a script built on scripts/lib/step.sh never stops without saying why: a command that
# fails ends the script with a line naming it, at the top level, inside a function, and inside a
# function of a sourced file, and a failure the script handles itself says nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/step.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/library.sh" <<'LIBRARY'
install_quietly() {
  false >/dev/null
  echo "went on after the failure"
}
LIBRARY

# Each case is the body of a script that sources step.sh and must stop at the command `false`.
failing_cases=(
  'false'
  'run() { false; echo "went on after the failure"; }; run'
  'source "$scratch/library.sh"; install_quietly'
)
for body in "${failing_cases[@]}"; do
  status=0
  scratch=$scratch bash -c "set -euo pipefail; source scripts/lib/step.sh; $body" \
    >"$scratch/out" 2>"$scratch/err" || status=$?
  [[ $status -ne 0 ]] || fail "the script went on after a failure: $body"
  ! grep -q "went on" "$scratch/out" || fail "the script went on after a failure: $body"
  grep -q '^FAILED: false.* (exit status 1, line' "$scratch/err" ||
    fail "the script stopped without naming the failed command: $body (it said: $(<"$scratch/err"))"
done

# A failure the script tests for is the script's own business, and says nothing.
handled='check() { false; }; if check; then :; fi; check || true; false || echo handled'
out=$(bash -c "set -euo pipefail; source scripts/lib/step.sh; $handled" 2>&1)
[[ $out == handled ]] || fail "a handled failure said: $out"
echo "Scripts name the command that stops them, inside functions too."
