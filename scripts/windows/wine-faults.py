#!/usr/bin/env python3
"""Sorts the failed tests of a ctest run under Wine (its JUnit report) into Wine's own faults,
which may be run once more, and real failures, which may not:
  wine-faults.py REPORT.xml
prints the names of the tests that failed by Wine's fault, as one ctest -R pattern, and exits 0;
exits 1 naming every other failure.

Wine's faults, as seen on this project's tests:
  - the program ends at once with nothing said, or with only Wine's own words that it could not
    start it: Wine failed to start it (its server or services were still starting), so none of
    the test ran;
  - the program has said that every test passed, and then does not exit until ctest's time is up.
Anything else, a failed check, a crash or a test that hangs before its verdict, is the test's own.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

# A start that fails takes Wine about a second; a test that ran takes longer to fail.
AT_ONCE_SECONDS = 10.0
# The last line of a run in which every test passed: GoogleTest's, then Qt Test's.
ALL_PASSED = re.compile(r"^\[  PASSED  \] \d+ tests?\.$|^Totals: \d+ passed, 0 failed,", re.M)
# What Wine's start says when it could not start a program, as a ctest run on a fresh prefix saw.
NOT_STARTED = re.compile(r"Application could not be started, or no application associated with "
                         r"the specified file\.\s*ShellExecuteEx failed: [^\n]*")


def wine_fault(case):
    output = (case.findtext("system-out") or "").strip()
    if not NOT_STARTED.sub("", output).strip():
        return float(case.get("time", "0")) < AT_ONCE_SECONDS
    return bool(ALL_PASSED.search(output)) and "[  FAILED  ]" not in output


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    failed = [case for case in ElementTree.parse(sys.argv[1]).getroot().iter("testcase")
              if case.get("status") == "fail"]
    own = [case.get("name") for case in failed if not wine_fault(case)]
    if own:
        print("Failed, not by Wine's fault: " + " ".join(own), file=sys.stderr)
        sys.exit(1)
    print("|".join(re.escape(case.get("name")) for case in failed))


if __name__ == "__main__":
    main()
