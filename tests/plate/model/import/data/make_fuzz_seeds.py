#!/usr/bin/python3
# Writes the seeds of the plate's DOS import fuzzer into fuzz/: an option byte (bit 0 the
# temperature switch, bit 1 a combination file), then the main file and two load-case files
# separated by zero bytes, each in the old files' fixed columns (DOS code page, CR LF).
import os

def r(w, v):
    v = str(v)
    return " " * max(0, w - len(v)) + v

def t(w, v):
    v = str(v)
    return v[:w] + " " * max(0, w - len(v))

def s(w):
    return " " * w

def ko(n, kind, ref, a, b):
    return "KO " + r(5, n) + s(3) + t(16, kind) + s(1) + r(4, ref) + s(5) + r(10, a) + s(4) + r(10, b)

def ka(n, kind, a, b, d):
    return "KA " + r(5, n) + s(2) + t(8, kind) + s(2) + r(4, a) + s(3) + r(4, b) + s(5) + r(3, d)

def bo(n, x, y, rad, h):
    return "BO " + s(5) + s(2) + r(4, n) + s(13) + r(7, x) + s(1) + r(7, y) + s(4) + r(7, rad) + s(4) + r(7, 0) + s(4) + r(7, h)

def te(n, mat, th, lst):
    return "TE " + r(5, n) + s(3) + r(2, mat) + s(4) + r(7, th) + s(4) + t(33, lst)

def rng(key, a, b, step):
    return key + " " + r(5, 1) + s(2) + r(4, a) + s(3) + r(4, b) + s(4) + r(3, step)

square = ["A2 Deska \x87. 1", "A8 " + r(8, "1.0"),
          "MA " + r(5, 1) + s(2) + t(18, "Beton") + s(3) + r(10, 30) + s(2) + r(10, 0.2) + s(2) + r(10, "2.5E-8") + s(2) + r(10, "1E-5"),
          ko(1, "K", 0, 0, 0), ko(2, "K", 0, 4, 0), ko(3, "P", 1, 5, -53.13), ko(4, "K", 0, 0, -4),
          ka(1, "G", 1, 2, 4), ka(2, "B", 2, 3, 4), ka(3, "G", 3, 4, 4), ka(4, "G", 4, 1, 4), ka(5, "K", 0, 0, 8),
          bo(2, 0, 0, 0, "0,5"), bo(5, 2, -2, "0.5", 0), te(1, 1, 200, "1-4"), "OF " + r(5, 1) + s(3) + t(33, "5"),
          "WA " + r(5, 1) + s(3) + r(4, 1) + s(3) + r(4, 2) + s(4) + t(16, "N") + s(1) + t(10, 500) + s(1) + t(10, "") + s(2) + t(10, "S"),
          "ST " + r(5, 1) + s(3) + r(4, 1) + s(3) + r(4, 4) + s(4) + t(16, "G"),
          "BA " + r(5, 1) + s(2) + r(4, 3) + s(4) + r(2, 1) + s(3) + t(12, "Tr\xa0m") + s(2) + r(9, 8) + s(1) + r(9, 16) + s(1) + r(9, 1200) + s(1) + r(9, 1000) + s(2) + t(11, " 30/40"),
          "PB " + r(5, 1) + s(3) + r(4, 1) + s(5) + r(10, 50) + s(4) + r(10, 2) + s(2) + r(10, 3),
          "NV " + r(5, 1) + s(3) + r(4, 1) + s(8) + r(9, 1) + s(11) + r(9, "0.2")]
case1 = ["A2 Z\xa0kladn\xa1", "A3 1.35", "A4 1.1",
         rng("KL", 1, 4, 2) + s(6) + r(9, 10) + s(6) + r(9, 1) + s(4) + r(9, 2),
         rng("LT", 1, 1, 1) + s(6) + r(9, "0,5"),
         rng("LL", 1, 3, 2) + s(8) + t(3, "M-X") + s(8) + r(9, 1) + s(3) + r(9, 2),
         "FF " + r(5, 1) + s(1) + r(4, 1) + s(4) + r(7, 1) + s(2) + r(7, 1) + s(3) + r(6, 30) + s(3) + r(7, 1) + s(2) + r(7, 2) + s(5) + r(9, 3),
         "FK " + r(5, 1) + s(1) + r(4, 0) + s(4) + r(7, 2) + s(2) + r(7, -2) + s(5) + r(9, 5) + s(4) + r(9, 0) + s(4) + r(9, 0),
         "FL " + r(5, 1) + s(1) + r(4, 0) + s(4) + r(7, 0) + s(2) + r(7, 0) + s(3) + r(7, 4) + s(2) + r(7, -4) + s(3) + r(9, 1) + s(2) + r(9, 2),
         "KZ " + r(5, 1) + s(2) + r(4, 1) + s(3) + r(4, 2) + s(5) + r(9, "0.001") + s(10) + r(9, 1) + s(2) + r(9, 2)]
case2 = ["A2 Teplota", "A4 1", "A5 CM", "A6 N",
         rng("TT", 1, 1, 1) + s(12) + r(7, 10),
         rng("TL", 1, 4, 1) + s(12) + r(7, 5) + s(8) + r(7, 300),
         "LZ " + r(5, 1) + s(2) + r(4, 3) + s(3) + r(4, 4) + s(5) + r(9, 2)]

def seed(name, options, *files):
    data = bytes([options]) + b"\0".join(("\r\n".join(f) + "\r\n").encode("latin-1") for f in files)
    with open(os.path.join(os.path.dirname(__file__), "fuzz", name), "wb") as out:
        out.write(data)

seed("square-with-loads", 0, square, case1, case2)
seed("square-temperature-combinations", 3, square, case1, case2)
seed("version-2", 0, ["VE 2", "A4 MM", "A5 CM", "A6 MN",
                      "KO " + r(5, 1) + s(2) + t(16, "K") + s(2) + r(4, 0) + s(5) + r(10, 0) + s(4) + r(10, 0),
                      "KO " + r(5, 2) + s(2) + t(16, "K") + s(2) + r(4, 0) + s(5) + r(10, 3000) + s(4) + r(10, 0),
                      ka(1, "G", 1, 2, 3),
                      "ST " + r(5, 1) + s(2) + r(3, 1) + s(3) + r(3, 2) + s(3) + t(11, "A") + s(10) + t(10, "S") + s(1) + t(10, 100) + s(1) + t(10, 0)])
seed("segment-curve", 0, ["KO " + r(5, 1) + s(3) + t(16, "K") + s(1) + r(4, 0) + s(5) + r(10, 0) + s(4) + r(10, 0),
                          "KO " + r(5, 2) + s(3) + t(16, "K") + s(1) + r(4, 0) + s(5) + r(10, 1) + s(4) + r(10, 0),
                          ka(1, "G", 1, 2, 1), bo(1, 0, 0, 0, 1)])
