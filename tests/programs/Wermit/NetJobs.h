#pragma once
// Wermit's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

namespace velt::test::net {

// Both walls: h = 6 m in one sand, gamma 20, phi 30, c 0, no wall friction, the classical theory:
// Rankine Ka = tan^2(30°) = 1/3, Kp = tan^2(60°) = 3 (the engine's passive table gives 2.998).
inline const bool kWermitNetJobs = Register("Wermit", [] {
  return std::vector<TNetJob>{
      // An anchor at 1.5 m (spacing 1, horizontal); variant 1 free at the toe, variant 2 fixed, in
      // that order designed, so the stage's anchor holds variant 2's force while variant 1 prints first.
      {"Wermit-net-anchored-free-and-fixed.qp1",
       {},
       {// e_a(6) = 20 * 6 / 3 = 40 kPa; u = 40 / (20 (3 - 1/3)) = 0.75 m.
        {"Hloubka nulového bodu pod dnem jámy u =", 0.75, 0.005},
        {"Součinitel aktivního tlaku Ka =", 1.0 / 3, 0.0005},
        {"Součinitel pasivního tlaku Kp =", 3.0, 0.003},
        // Free-earth support: the moment about the anchor of the net triangle below the zero point,
        // (20 * 8/3 / 2) d^2 (h + u - 1.5 + 2d/3) = 371.25 kNm/m (the active diagram: 120 (4 - 1.5)
        // + 15 (6.25 - 1.5)), gives d = 1.4930 m; the anchor 135 - (80/3) d^2 = 75.56 kN/m (135 =
        // 40 * 6 / 2 + 40 * 0.75 / 2), at spacing 1 m and no slope 75.56 kN.
        {"1        1.50", 75.56, 0.02, 0},
        // The shear vanishes where (20/3) z^2 / 2 = 75.56: z = 4.761 m, M = 75.56 (z - 1.5) - (20/3) z^3 / 6
        // = 126.5 kNm/m.
        {"Maximální moment =", 126.5, 0.2},
        // u + d = 0.75 + 1.493 = 2.243 m; the wall 6 + 2.243 = 8.243 m.
        {"Délka vetknutí =", 2.243, 0.01},
        {"Délka stěny =", 8.243, 0.01}},
       {"Kotvená stěna v patě volně uložená (Kotvená stěna 6 m)", "Kotvená stěna v patě vetknutá (Kotvená stěna 6 m)"}},
      // A cantilever under a uniform surcharge of 10 kPa on the surface.
      {"Wermit-net-cantilever-surcharge.qp1",
       {},
       {// Blum, clamped at L: (1/3)(20 L^3 / 6 + 10 L^2 / 2) = 3 * 20 (L - 6)^3 / 6 holds at L = 12 m
        // (2160 = 2160); the bisection's d is L + 0.01 - h = 6.01 m. The toe force R = 3 * 20 * 36 / 2
        // - (20 * 144 / 6 + 10 * 12 / 3) = 1080 - 520 = 560 kN/m, carried at the passive pressure behind
        // the wall at the toe, 3 (20 * 12.01 + 10) = 750.6 kPa: 0.746 m; 6.01 + 0.746 = 6.756 m.
        {"Délka vetknutí =", 6.756, 0.015},
        {"Délka stěny =", 12.756, 0.015},
        // The shear vanishes where (1/3)(10 z^2 + 10 z) = 30 (z - 6)^2: z = 9.2436 m; the moment
        // there (1/3)(20 z^3 / 6 + 10 z^2 / 2) - 3 * 20 (z - 6)^3 / 6 = 678.7 kNm/m (679.0 with Kp 2.998).
        {"Maximální moment =", 678.8, 0.4}},
       {"Nekotvená stěna (Nekotvená stěna 6 m)"}},
  };
});

}  // namespace velt::test::net
