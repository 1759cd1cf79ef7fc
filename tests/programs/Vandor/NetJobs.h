#pragma once
// Vandor's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kVandorNetJobs = Register("Vandor", [] {
  return std::vector<TNetJob>{
      // A beam of two segments (6 m of 1 x 0.4 m, 4 m of A = 0.25 m², B 20 of 25 kN/m³) on a subsoil
      // from Edef, tension in the base excluded; a support at 2 m held in w, one at 10 m with a
      // forced settlement of 1.5 mm and turn of 0.5 mrad; the combination 1.0 x self weight (factor
      // 1.1) + 0.5 x the force case (factor 1.35: q = 10 kN/m on 1–3 m among others).
      {"rich.qno",
       {},
       {},
       {// The end 0–1.5 m carries no subsoil (C1 = 0 up to the support): a cantilever under
        // g = 0.4·25·1.1 = 11 kN/m and, from 1 m, q = 0.5·1.35·10 = 6.75 kN/m.
        // x = 0.5: Q = 11·0.5 = 5.50, M = −11·0.5²/2 = −1.375.
        " 0.50      -1.37          5.50",
        // x = 1.0: Q = 11.00, M = −11/2 = −5.50.
        " 1.00      -5.50         11.00",
        // x = 1.5: Q = 16.5 + 6.75·0.5 = 19.875, M = −11·1.5²/2 − 6.75·0.5²/2 = −13.219.
        " 1.50     -13.22         19.88",
        // The supports' held and forced values: w(2) = 0; w(10) = −1.50 mm, its turn 0.50 mrad.
        " 2.00     -25.59         28.91       0.00",
        "10.00    -111.57         60.56      -1.50       0.50",
        // Past 6 m the base is lifted (C1 = 0): Q(6) = R(10) − the loads on 6–10 m
        // = 60.56 − 4·0.25·25·1.1 − 0.5·1.35·(5 + 15)/2·3 = 60.56 − 27.50 − 20.25 = 12.81.
        " 6.00      26.72         12.81"}},
      // A beam 30 m long, 1 x 0.3 m of B 20 (E = 27 000 MPa, 25 kN/m³), on C1 = 10 MN/m³ given, C2 = 0,
      // in 100 elements, tension not excluded; its self weight and a force of 100 kN at 15 m, one
      // combination of both with factors 1.
      // EI = 27e6·0.3³/12 = 60 750 kNm², k = C1·b = 10 000 kN/m², λ = (k/(4 EI))^¼ = 0.45040 1/m;
      // λL = 13.5, so the ends leave the middle as on an infinite beam (Hetényi; the free ends'
      // share there is of relative order e^(−λL), 10⁻⁶): under the force w = Pλ/(2k) = 2.252 mm,
      // M = P/(4λ) = 55.51 kNm; M(a) = P/(4λ)·e^(−λa)(cos λa − sin λa), least at λa = π/2:
      // −55.51·e^(−π/2) = −11.54 kNm. The self weight g = 0.3·25 = 7.5 kN/m settles a free beam
      // evenly, w = g/k = 0.75 mm, with no moment. Together w = 3.002 mm and σ = C1·w = 30.02 kPa.
      {"winkler-beam-30m.qno",
       {},
       {{"Maximální ohybový moment    M max =", 55.51, 0.005},
        {"Minimální ohybový moment    M min =", -11.54, 0.005},
        {"Maximální posouvající síla  |Q| max =", 50.00, 0.005},
        {"Maximální deformace         w max =", 3.00, 0.005},
        {"Maximální napětí v základové spáře  sigma max =", 30.02, 0.005}},
       {// 0.3 m from the force: M = 55.51·e^(−0.1351)(cos 0.1351 − sin 0.1351) = 41.52 kNm,
        // Q = −50·e^(−0.1351)·cos 0.1351 = −43.28 kN, w = 0.75 + 2.252·e^(−0.1351)(cos + sin) = 2.96 mm.
        "14.70      41.52        -43.28       2.96",
        "15.00      55.51        -50.00       3.00       0.00      30.02",
        "Výpočet bez vyloučení tahu v základové spáře"}},
  };
});

}  // namespace velt::test::net
