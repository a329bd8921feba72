"""Sums the test reports of both trees into one line "N passed, N failed, N skipped".

A CTest entry that wrote a GoogleTest report counts as its test cases; any other entry (a fuzz run,
a binary that crashed before writing its report) counts as one test, passed, failed or skipped as
CTest saw it. Every skipped test is listed with its reason; a skip that gives none counts as failed,
since nobody can tell whether it should have run.
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

passed = failed = skipped = 0


def skip_reason(case):
    """The reason a skipped test case gave, without the file:line GoogleTest puts first; None when
    the case was not skipped."""
    element = case.find("skipped")
    if element is None and case.get("result") != "skipped" and case.get("status") not in ("notrun", "disabled"):
        return None
    text = "" if element is None else (element.get("message") or element.text or "")
    lines = [line for line in text.splitlines() if line.strip()]
    if lines and re.match(r"^.*:\d+$", lines[0].strip()):
        lines = lines[1:]
    return " ".join(line.strip() for line in lines)


def count_skip(name, reason):
    global failed, skipped
    if reason:
        skipped += 1
        print(f"skipped: {name}: {reason}")
    else:
        failed += 1
        print(f"skipped without a reason: {name}")


def count_gtest_report(report):
    """Counts the cases of a GoogleTest report; false when it holds none."""
    global passed, failed
    cases = list(ET.parse(report).getroot().iter("testcase"))
    for case in cases:
        name = f"{case.get('classname')}.{case.get('name')}"
        if case.find("failure") is not None or case.find("error") is not None:
            failed += 1
            print(f"failed: {name}")
            continue
        reason = skip_reason(case)
        if case.get("status") == "notrun" and case.find("skipped") is None:
            count_skip(name, "disabled by its DISABLED_ prefix")
        elif reason is not None:
            count_skip(name, reason)
        elif case.get("status") == "run":
            passed += 1
    return bool(cases)


for folder in map(pathlib.Path, sys.argv[1:]):
    ctest = folder / "ctest.xml"
    if not ctest.exists():
        failed += 1
        print(f"no CTest report in {folder}")
        continue
    for entry in ET.parse(ctest).getroot().iter("testcase"):
        name = entry.get("name")
        ok = entry.get("status") in ("run", "passed", None) and entry.find("failure") is None and \
            entry.find("error") is None
        report = folder / f"{name}.xml"
        entry_skip = skip_reason(entry)
        if entry_skip is not None and not report.exists():
            count_skip(name, entry_skip)
            continue
        before = failed
        counted = report.exists() and count_gtest_report(report)
        if not ok and failed == before:
            # The binary failed (a crash after its report, a timeout) without a failing case to show it.
            failed += 1
            print(f"failed: {name}")
        elif not counted and ok:
            passed += 1
print(f"{passed} passed, {failed} failed, {skipped} skipped")
sys.exit(1 if failed else 0)
