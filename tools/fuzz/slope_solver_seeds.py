#!/usr/bin/python3
"""Writes the seed inputs of the reinforced-slope solver fuzzer (layout in SlopeSolverFuzz.h).

    /usr/bin/python3 tools/fuzz/slope_solver_seeds.py tests/modules/slopesolver/data/fuzz
"""
import math
import struct
import sys
from pathlib import Path


def value(v):
    return struct.pack('<h', int(round(v * 16)))


def forward_line(xs):
    out = [xs[0]] + [xs[j] - xs[j - 1] for j in range(1, len(xs))]
    return b''.join(value(v) for v in out)


def seed(interfaces, soils, conc, dist, water, slip, reinf, fsinit, mode=0, counts=None):
    n = len(interfaces)
    p = max(2, max(len(line) for line in interfaces))
    c = counts or [n, p, len(conc), len(dist), len(water), len(slip), len(reinf)]
    b = bytes(c) + bytes([mode])
    for line in interfaces:
        b += bytes([len(line)])
        xs = [x for x, _ in line] + [line[-1][0]] * (p - len(line))
        b += forward_line(xs)
        for j in range(p):
            y = line[min(j, len(line) - 1)][1]
            b += value(y) + value(-7)
    for col in range(4):
        for row in soils:
            b += value(row[col])
    b += b''.join(value(x) for x, _ in conc) + b''.join(value(f) for _, f in conc)
    for x1, q1, x2, q2 in dist:
        b += value(x1) + value(q1) + value(x2 - x1) + value(q2)
    for line in (water, slip):
        b += forward_line([x for x, _ in line]) + b''.join(value(y) for _, y in line)
    for layer in reinf:
        r, x1, x2, y, k5, k6, unused = layer
        b += b''.join(value(v) for v in (r, x1, x2 - x1, y, k5, k6, unused))
    return b + value(fsinit)


def main(folder):
    out = Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    ground = [(0, 0), (10, 0), (16, 6), (20, 10), (40, 10)]
    wedge = seed([ground], [(30, 10, 20, 21)], [], [], [(-100, -100)], [(10, 1.25), (34, 10.75)], [], 1.3)
    circle = [(20 + 21 * math.cos(math.radians(240 + 4.75 * i)), 22 + 21 * math.sin(math.radians(240 + 4.75 * i)))
              for i in range(21)]
    layered = seed([ground, [(0, -2), (15, 3), (40, 4)]], [(30, 5, 18, 20), (26, 12, 19, 21)],
                   [(25, 40)], [(21, 10, 35, 15)], [(0, -1), (18, 2), (40, 6)], circle,
                   [(60, 12, 30, 3, 1, 0.8, 0), (40, 16, 34, 6, 1, 0.8, 0), (40, 18.5, 38, 8.5, 1, 1, 0)], 1.3)
    files = {
        'wedge.seed': wedge,
        'layered-circle.seed': layered,
        'one-slip-vertex.seed': seed([ground], [(30, 10, 20, 21)], [], [], [(-100, -100)], [(10, 1)], [], 0.05),
        'backwards-slip.seed': seed([ground], [(30, 10, 20, 21)], [], [], [(-100, -100)],
                                    [(30, 8), (12, 2), (34, 11)], [], 1.3, mode=1),
        'steep-base.seed': seed([ground], [(72, 10, 20, 21)], [], [], [(-100, -100)], [(10, 1.25), (34, 10.75)],
                                [], 1.3),
    }
    for name, data in files.items():
        (out / name).write_bytes(data)


if __name__ == '__main__':
    main(sys.argv[1])
