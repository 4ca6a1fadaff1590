#!/usr/bin/env python3
"""Adds up the GoogleTest XML results of the suites and prints one line: 'N passed, N failed'.

Each ctest entry is one test program. A program that left its XML is counted case by case; one that
left none (it crashed, hung or failed to start) counts as one failure of its own.
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def count_program(xml_path):
    passed = failed = skipped = 0
    root = ET.parse(xml_path).getroot()
    for case in root.iter("testcase"):
        if case.get("status") == "notrun":
            continue
        if case.find("failure") is not None or case.find("error") is not None:
            failed += 1
        elif case.get("result") == "skipped" or case.find("skipped") is not None:
            skipped += 1
        else:
            passed += 1
    return passed, failed, skipped


def main(argv):
    passed = failed = skipped = 0
    for junit in argv[1:]:
        junit = Path(junit)
        if not junit.exists():
            continue
        results_dir = junit.parent
        for test in ET.parse(junit).getroot().iter("testcase"):
            name = test.get("name")
            gtest_xml = results_dir / f"{name}.xml"
            ok = test.get("status") == "run" and test.find("failure") is None
            if gtest_xml.exists():
                p, f, s = count_program(gtest_xml)
                passed += p
                skipped += s
                # A program that failed after writing clean results (crash at exit) still fails.
                failed += f if (f or ok) else 1
            else:
                failed += 0 if ok else 1
                passed += 1 if ok else 0
    line = f"{passed} passed, {failed} failed"
    if skipped:
        line += f", {skipped} skipped"
    print(line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
