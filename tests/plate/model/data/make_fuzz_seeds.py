#!/usr/bin/python3
# Writes the plate model fuzzer's seeds (data/fuzz) from the stored layouts of the items that the
# tests' fixtures use. Run from this folder: /usr/bin/python3 make_fuzz_seeds.py
import struct


def i(v):
    return struct.pack('<i', v)


def d(v):
    return struct.pack('<d', v)


def b(v):
    return bytes([1 if v else 0])


def s(text):
    raw = text.encode('cp1250')
    return i(len(raw)) + raw


def head(cls):
    return s(cls) + i(0)


def ints(values):
    out = head('TLongintList') + i(0) + i(len(values)) + i(len(values)) + i(4) + i(0)
    for v in values:
        out += i(v)
    return out + i(0)


NO_MATERIAL = bytes(16)


def base(number, kind=0, position=0):
    return i(0) + i(number) + b(False) + b(False) + i(kind) + i(position)


def node(number, x, y, lines=(), regions=()):
    out = head('TDSStycnik') + base(number)
    out += i(0) + d(x) + d(y) + ints(list(lines)) + ints(list(regions)) + b(True) + d(0.4) + d(0.25) + i(-1)
    out += i(1) + d(0) + i(0) + d(0) + i(2) + d(2500)
    return out


def line(number, kind, start, end, section=None):
    out = head('TDSLinie') + base(number)
    out += i(1) + i(kind) + i(start) + i(end) + d(0) + d(0) + d(1.0) + b(True) + d(0)
    out += i(-1) + i(-1) + b(False) + d(0) + d(0) + ints([]) + i(1) + d(0) + i(0) + d(0)
    out += b(section is not None) + NO_MATERIAL
    out += section if section is not None else s('NIL')
    return out


def beam_section():
    return (head('TDSDediraPrurez') + i(2) + s('rib') + d(1e-3) + d(2e-3) + d(0.12) + d(0.1) + i(0)
            + d(0.3) + d(0.4) + d(0) + d(1) + d(1) + bytes(16))


def region(cls, number, lines, inner=()):
    out = head(cls) + base(number) + i(0) + ints(list(lines)) + ints([]) + ints([]) + ints([]) + ints(list(inner))
    return out


def macro(number, lines, inner=()):
    out = region('TDSMakroprvek', number, lines, inner)
    out += i(2) + d(1.0) + ints([]) + b(False) + d(0.25) + NO_MATERIAL + b(True) + d(5000) + d(2000)
    out += d(20) + d(0.3) + d(10) + d(0) + d(30) + d(30) + d(30) + d(30)
    return out


def opening(number, lines):
    return region('TDSOtvor', number, lines) + i(0)


square = [node(1, 0, 0), node(2, 4, 0), node(3, 4, 4), node(4, 0, 4)]
sides = [line(1, 0, 0, 1), line(2, 0, 1, 2), line(3, 0, 2, 3), line(4, 0, 3, 0)]
seeds = {
    'node': node(12, 1.5, -2.0, [0, 1], [0]),
    'square-macro': b''.join(square) + b''.join(sides) + macro(1, [0, 1, 2, 3]),
    'circle-opening': line(1, 2, 0, 1) + opening(1, [0]),
    'beam': node(1, 0, 0) + node(2, 1, 0) + line(1, 0, 0, 1, beam_section()),
    'bad-reference': node(1, 0, 0) + line(1, 0, 0, 7),
    'mesh': i(3) + d(0) + d(0) + d(1) + d(0) + d(0) + d(1) + i(1) + i(3) + i(0) + i(1) + i(2) + i(-1)
            + d(0) + d(1) + d(1) + d(0),
}
def pt(x, y):
    return d(x) + d(y)


def polygon(points):
    out = head('THXPolygon') + i(0) + i(len(points)) + i(len(points)) + i(16) + i(0)
    for x, y in points:
        out += pt(x, y)
    return out + i(0) + i(0)


def collection(items):
    return head('TWRCollection') + i(0) + i(len(items)) + i(len(items)) + b''.join(items) + i(0)


def load_case(number, code, lists, results=b''):
    out = head('TDSZatStav') + i(1) + i(number) + i(code) + i(1) + d(1.0) + s('ZS') + i(1) + bytes([1])
    out += i(2) + b''.join(collection(items) for items in lists)
    if not results:
        results = i(0) + i(0) + i(0) + i(0) + i(0) + i(0)
    out += results
    return out + (d(0) + i(0) + d(0) + i(0)) * 14 + d(0) + d(0)


node_load = head('TDSZatStycniku') + i(1) + b(True) + i(0) + i(2) + d(-10) + d(0) + d(0)
line_load = head('TDSZatLinie') + i(1) + b(False) + i(0) + i(1) + i(4) + i(0) + d(1) + d(2) + d(0.5) + d(2)
macro_load = (head('TDSZatMakroprvku') + i(1) + b(False) + i(0) + i(0) + i(1) + pt(0, 0) + pt(4, 0) + pt(0, 4)
              + d(1) + d(2) + d(3))
point_load = head('TDSZatVolneBodove') + i(1) + b(False) + i(0) + pt(1, 1) + d(5) + d(0) + d(0)
segment_load = head('TDSZatVolneLiniove') + i(1) + b(False) + i(0) + i(1) + pt(-1, 2) + pt(5, 2) + d(1) + d(3)
area_load = (head('TDSZatVolnePlosne') + i(1) + b(True) + i(0) + polygon([(1, 1), (3, 1), (2, 3)]) + i(0)
             + pt(0, 0) + pt(1, 0) + pt(0, 1) + d(4) + d(0) + d(0))
results = (i(1) + i(1) + d(-1) + d(0) + d(0) + i(1) + d(2) + d(1) + d(0.5) + d(3) + d(4) + i(1) + d(1) + d(0) + d(0)
           + i(1) + d(-20) + i(4) + i(2) + d(1) + d(2) + d(3) + d(4) + d(5) + d(6) + i(0) + i(0) + i(0))
seeds['load-case'] = (b''.join(square) + b''.join(sides) + macro(1, [0, 1, 2, 3])
                      + load_case(1, 1, [[node_load], [line_load], [macro_load], [point_load], [segment_load],
                                         [area_load]], results))
for name, data in seeds.items():
    with open('fuzz/' + name + '.bin', 'wb') as f:
        f.write(data)


# The results fuzzer's seeds (data/fuzz-results): result parts of the exchange file for its model
# of four mesh points, one load case and one beam line through mesh points 0 and 1.
def result_part(reactions=1, contact=4, beams=1):
    out = i(1) + i(4)
    for n in range(4):
        out += i(n) + d(0.001 * (n + 1)) + d(0.01) + d(0.02)
    out += i(4)
    for n in range(4):
        out += i(n) + d(3) + d(1) + d(2) + d(3) + d(4)
    out += i(reactions)
    for k in range(reactions):
        out += i(k) + d(10) + d(1) + d(2)
    out += i(contact)
    for n in range(contact):
        out += i(n) + d(50 + n)
    out += i(beams)
    for _ in range(beams):
        out += i(0) + i(2)
        for j in range(2):
            out += i(j) + d(7 + j) + d(8) + d(9)
    return out


result_seeds = {'results': result_part(), 'no-contact': result_part(reactions=2, contact=0),
                'beam-count': result_part(beams=0), 'short': result_part()[:101]}
for name, data in result_seeds.items():
    with open('fuzz-results/' + name + '.bin', 'wb') as f:
        f.write(data)
