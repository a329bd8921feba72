"""Sums the test reports of both trees into one line "N passed, N failed".

A CTest entry that wrote a GoogleTest report counts as its test cases; any other entry (a fuzz run,
a binary that crashed before writing its report) counts as one test, passed or failed as CTest saw it.
"""
import pathlib
import sys
import xml.etree.ElementTree as ET

passed = failed = 0
for folder in map(pathlib.Path, sys.argv[1:]):
    ctest = folder / "ctest.xml"
    if not ctest.exists():
        failed += 1
        print(f"no CTest report in {folder}")
        continue
    for case in ET.parse(ctest).getroot().iter("testcase"):
        name, ok = case.get("name"), case.get("status") in ("run", "passed", None) and \
            case.find("failure") is None and case.find("error") is None
        if case.get("status") == "fail":
            ok = False
        report = folder / f"{name}.xml"
        if ok and report.exists():
            root = ET.parse(report).getroot()
            total, bad = int(root.get("tests", 0)), int(root.get("failures", 0)) + int(root.get("errors", 0))
            disabled = int(root.get("disabled", 0))
            passed += total - bad - disabled
            failed += bad
        elif report.exists():
            root = ET.parse(report).getroot()
            bad = int(root.get("failures", 0)) + int(root.get("errors", 0))
            passed += int(root.get("tests", 0)) - bad - int(root.get("disabled", 0))
            failed += max(bad, 1)
        elif ok:
            passed += 1
        else:
            failed += 1
            print(f"failed: {name}")
print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
