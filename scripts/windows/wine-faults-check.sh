#!/usr/bin/env bash
# Checks how wine-faults.py sorts the failures of a ctest run under Wine: only a test that ended
# at once with nothing said or with only Wine's words that it could not start it, or that said all its tests passed and then did not end, is Wine's.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/step.sh
report=$(mktemp)
trap 'rm -f "$report"' EXIT

# CASE: a testcase of ctest's JUnit report. Expected: "again NAMES" or "own".
judge() { # EXPECTED CASE...
  local expected=$1 verdict
  shift
  printf '<testsuite>%s<testcase name="passes" time="1" status="run"><system-out>ok</system-out></testcase></testsuite>' \
    "$*" >"$report"
  if verdict=$(/usr/bin/python3 scripts/windows/wine-faults.py "$report" 2>/dev/null); then
    verdict="again $verdict"
  else
    verdict=own
  fi
  [[ $verdict == "$expected" ]] || fail "expected '$expected', got '$verdict' for: $*"
}
silent='<testcase name="silent" time="0.8" status="fail"><failure message=""/><system-out></system-out></testcase>'
not_started='<testcase name="not_started" time="0.38" status="fail"><failure message=""/><system-out>Application could not be started, or no application associated with the specified file.
ShellExecuteEx failed: Internal error.

</system-out></testcase>'
passed_then_hung='<testcase name="hung" time="120" status="fail"><failure message=""/><system-out>[==========] 3 tests ran.
[  PASSED  ] 3 tests.
</system-out></testcase>'
qt_passed_then_hung='<testcase name="qt_hung" time="120" status="fail"><failure message=""/><system-out>PASS   : T::a()
Totals: 2 passed, 0 failed, 0 skipped, 0 blacklisted, 12ms
</system-out></testcase>'

judge "again silent" "$silent"
judge "again not_started" "$not_started"
judge "again hung" "$passed_then_hung"
judge "again qt_hung" "$qt_passed_then_hung"
judge "again silent|hung" "$silent" "$passed_then_hung"
judge own '<testcase name="slow_silent" time="60" status="fail"><failure message=""/><system-out></system-out></testcase>'
judge own '<testcase name="checks" time="2" status="fail"><failure message=""/><system-out>[  FAILED  ] A.b</system-out></testcase>'
judge own '<testcase name="slow_not_started" time="60" status="fail"><failure message=""/><system-out>ShellExecuteEx failed: Internal error.</system-out></testcase>'
judge own '<testcase name="ran_then_failed" time="0.5" status="fail"><failure message=""/><system-out>[ RUN      ] A.b
ShellExecuteEx failed: Internal error.</system-out></testcase>'
judge own '<testcase name="qt_fails" time="2" status="fail"><failure message=""/><system-out>Totals: 1 passed, 1 failed, 0 skipped</system-out></testcase>'
judge own '<testcase name="half_passed" time="120" status="fail"><failure message=""/><system-out>[  PASSED  ] 2 tests.
[  FAILED  ] 1 test, listed below:</system-out></testcase>'
judge own '<testcase name="hangs_midway" time="120" status="fail"><failure message=""/><system-out>[ RUN      ] A.b</system-out></testcase>'
judge own "$silent" '<testcase name="checks" time="2" status="fail"><failure message=""/><system-out>FAIL!  : T::a()</system-out></testcase>'
echo "Only Wine's own faults are run once more."
