#!/usr/bin/env python3
"""The table of a run of the stored-number sweep (NanValueSweepTest.cpp): per program and value,
the cases run, refused on opening and failed, and the first failures of each. Reads ctest's log of
the run (build/test/Testing/Temporary/LastTest.log) and writes the table to standard output.

    ctest --test-dir build/test -R EachStoredNumberSetToTheValue -j16
    tests/programs/sweep_findings.py build/test/Testing/Temporary/LastTest.log > findings.txt
"""

import collections
import re
import sys

VALUES = ("nan", "zero", "negative", "huge", "whole0", "wholeminus1", "whole1000000")
SHOWN = 5  # failures shown per program and value

summary = re.compile(
    r"^stored-number sweep: (\S+): (\d+) jobs, (\d+) numbers, (\d+) cases, (\d+) refused on opening, (\d+) failed, (\d+) s$")
shard_name = re.compile(r"^(?P<set>.+)_(?P<value>" + "|".join(VALUES) + r")(?:_(\d+)of(\d+))?$")


def split(test):
    m = shard_name.match(test)
    if not m:
        return test, "?"
    return m.group("set").split("_")[0], m.group("value")


def main(log):
    counts = collections.defaultdict(lambda: [0, 0, 0, 0, 0])  # cases, refused, failed, seconds, shards
    failures = collections.defaultdict(list)
    longest = (0, "")
    test = None
    lines = open(log, encoding="utf-8", errors="replace").read().splitlines()
    for i, line in enumerate(lines):
        if "EachStoredNumberSetToTheValueIsRefusedOnOpeningOrRunsWhole/" in line and "[ RUN" in line:
            test = line.rsplit("/", 1)[1].strip()
        m = summary.match(line)
        if m:
            key = split(m.group(1))
            c = counts[key]
            c[0] += int(m.group(4))
            c[1] += int(m.group(5))
            c[2] += int(m.group(6))
            c[3] += int(m.group(7))
            c[4] += 1
            longest = max(longest, (int(m.group(7)), m.group(1)))
        if line == "Failed" and test and i + 1 < len(lines):
            failures[split(test)].append(lines[i + 1])
    programs = sorted({p for p, _ in counts})
    print("Stored-number sweep: per program and value, the cases run, refused on opening and failed")
    print("(a shard's failure of the job itself counts as one), the seconds its shards took, and")
    print("the first %d failures of each." % SHOWN)
    print()
    print("%-8s %-12s %7s %8s %7s %7s %7s" % ("program", "value", "cases", "refused", "failed", "seconds", "shards"))
    total = [0, 0, 0, 0, 0]
    for p in programs:
        for v in VALUES:
            c = counts.get((p, v))
            if not c:
                continue
            total = [a + b for a, b in zip(total, c)]
            print("%-8s %-12s %7d %8d %7d %7d %7d" % (p, v, c[0], c[1], c[2], c[3], c[4]))
    print("%-8s %-12s %7d %8d %7d %7d %7d" % ("all", "", *total))
    print("longest shard: %s, %d s" % (longest[1], longest[0]))
    print()
    for p in programs:
        for v in VALUES:
            found = failures.get((p, v))
            if not found:
                continue
            print("%s, %s: %d failures" % (p, v, len(found)))
            for f in found[:SHOWN]:
                print("    " + f)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "build/test/Testing/Temporary/LastTest.log"))
