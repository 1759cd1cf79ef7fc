#pragma once
// Garnek's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.
//
// A sub-layer between two grid points settles by h · (σef,lower + σef,upper)/2 / Eoed (kPa · m / MPa
// = mm), never below 0, with σef = Δσ − m · σor of the previous stage; the zone ends at the depth
// where σef falls through 0 (linear between the points), or at the grid's bottom when σef is still
// positive there.

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kGarnekNetJobs = Register("Garnek", [] {
  return std::vector<TNetJob>{
      // A user's job, open in its second stage: 100 kPa uniform over the whole area (place, length
      // and slope stored empty) on one soil, γ 18, m 0.1, Eoed 10 MPa, no water, grid 1 m deep
      // steps, 10 m deep. σef(z) = 100 − 0.1 · 18 · z is linear, so the sum over the ten sub-layers
      // is the integral: s = (100 · 10 − 1.8 · 10²/2) / 10 = (1000 − 90) / 10 = 91.00 mm; σef at the
      // bottom 100 − 18 = 82 > 0: the zone is the grid's 10.00 m and the warning is written.
      {"Garnek-stage-2-vypocet-internal-error-in-the-surcharge-drawing.qpo",
       {},
       {{"s max =", 91.00, 0.006}, {"h max =", 10.00, 0.006}},
       {"Hloubka deformační zóny je větší než hloubka vygenerované sítě."}},
      // Three stages, open in the third, the drawing's settings stored (settlement against the
      // previous stage, medium labels): level terrain at 0 over −20 .. 20, one soil γ = γsat = 20,
      // buoyancy by γsat − 10 = 10, m 0.1, Eoed 5 MPa; grid 2 m by 1 m, 20 m deep (z = 0 .. 20 m
      // below the terrain). Water table at −1 in stages 1 and 2: σor(z) = 20 z above 1 m,
      // 20 + 10 (z − 1) below.
      // Stage 2, a strip of q = 100 kPa over −2 .. 2 (b = 2): under its centre σz = q (α + sin α)/π,
      // α = 2 atan(b/z) (σz = q at the terrain); σef = σz − 0.1 σor:
      //   z   0      1      2      3      4      5      6      7      8      9      10
      //   σef 100.00 93.95  78.83  62.82  49.98  40.18  32.58  26.53  21.58  17.40  13.81
      //   z   11     12     13     14     15     16
      //   σef 10.65  7.84   5.29   2.95   0.78   −1.25  (negative below)
      // s = Σ (σef,i + σef,i+1)/2 · 1 m / 5 MPa over 0 .. 16 m (the layers below add nothing)
      //   = 514.77 / 5 = 102.95 mm; zone 15 + 0.78/(0.78 + 1.25) = 15.38 m.
      // At x = −4, 2 m off the strip's edge, σz = q (α + sin α cos(2δ + α))/π with δ = atan((x − b)/z),
      // α = atan((x + b)/z) − δ (0 at the terrain): the same sum gives 22.50 mm, zone 14.25 m.
      // Stage 3, the water table lowered by Δh = 2 m to −3: Δσ = 0 down to 1 m, 10 (z − 1) to 3 m,
      // then γw · Δh = 20; σef = Δσ − 0.1 σor: 0, −2, 7, 16, 15, 14, … 1, 0 (z = 19), −1 (z = 20).
      // s = (0 + 2.5 + 11.5 + 15.5 + 14.5 + … + 0.5) / 5 = 142.0 / 5 = 28.40 mm in every column;
      // zone: σef falls through 0 at 19.00 m; the total since stage 1 under the centre
      // 102.95 + 28.40 = 131.35 mm.
      {"strip-water-lowered.qpo",
       {},
       {{"s max =", 102.95, 0.006},
        {"h max =", 15.38, 0.006},
        {"     -4.00", 22.50, 0.006, 0},
        {"     -4.00", 14.25, 0.006, 1},
        {"Maximální sednutí v této fázi", 28.40, 0.006},
        {"Maximální hloubka deformační zóny v této fázi", 19.00, 0.006},
        {"Maximální celkové sednutí od počátku budování", 131.35, 0.006}}},
  };
});

}  // namespace velt::test::net
