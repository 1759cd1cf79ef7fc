#pragma once
// Dunmar's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.
//
// The wall is a stack of blocks, flush at the back (x from the toe of the bottom block, z up from
// the base). The whole wall and the joint above block 1 are verified on entering their modes, by
// safety factors (the jobs' analysis mode): Mvzd = sum Fz·x, Mkl = sum Fx·z (each force times its
// stored coefficient), Mc = Mkl - Mvzd + N·B/2, e = |Mc| / N (the resultant is as far off towards
// the heel as towards the toe), e,dov = 0.33·B, Sigma = N / (B - 2e), Hvzd = N·tan(psi); the joint
// the same over the blocks above it, on the width of the block above, with the fill's friction.

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kDunmarNetJobs = Register("Dunmar", [] {
  return std::vector<TNetJob>{
      // Blocks 2.00, 1.50 and 1.00 wide, 0.50 high, stone fill 20 kN/m3 phi 30; sand phi 30 gamma 18
      // behind, water at 1.50 (the base); passive resistance 0.40 high with the stored coefficient
      // 1.35; a given force Fx -5, Fz 20 at x 0.30, z 0.20 from the top back corner; Rd 250.
      {"rich.qsz",
       {},
       {
           // 0.50·(2.00 + 1.50 + 1.00) = 2.25 m2; 2.25·20 = 45.00 kN/m at
           // (1.00·1.00 + 0.75·1.25 + 0.50·1.50) / 2.25 = 1.19 m from the toe.
           {"Plocha průřezu zdi =", 2.25, 0.005},
           {"Tíh.- zeď", 45.00, 0.005, 2},
           {"Tíh.- zeď", 1.19, 0.005, 3},
           // Ka = tan²(30°) = 1/3: 27/3 = 9.00 kPa at 1.50; 9.00·1.50/2 = 6.75 kN/m at 0.50 m.
           {"Aktivní tlak", 6.75, 0.005},
           // Kp = tan²(60°) = 3: 3·18·0.40²/2 = 4.32 kN/m.
           {"Odpor na líci  ", -4.32, 0.005},
           // 45.00·1.194 + 20·2.30 = 53.75 + 46.00 = 99.75 kNm/m.
           {"Moment vzdorující", 99.75, 0.005},
           // 6.75·0.50 - 5·1.30 - 1.35·4.32·0.40/3 = 3.375 - 6.50 - 0.778 = -3.90 kNm/m.
           {"Moment klopící", -3.90, 0.005},
           // 6.75 - 5.00 - 1.35·4.32 = -4.08 kN/m; 65.00·tan 30° = 37.53 kN/m.
           {"Vodorovná síla posunující", -4.08, 0.005},
           {"Vodorovná síla vzdorující", 37.53, 0.005},
           // N = 45 + 20 = 65.00; Mc = -3.90 - 99.75 + 65.00·1.00 = -38.65 kNm/m.
           {"Normálová síla", 65.00, 0.005},
           {"Celkový moment", -38.65, 0.01},
           // e = 38.65 / 65.00 = 59.46 cm; e,dov = 0.33·2.00 = 66.00 cm.
           {"Excentricita normálové síly", 59.46, 0.01},
           {"Maximální dovolená excentricita", 66.00, 0.005},
           // 65.00 / (2.00 - 1.1892) = 80.18 kPa (0.01: e's last digit moves it by 0.02 per 0.01 cm).
           {"Napětí v základové spáře", 80.18, 0.02},
           // The joint above block 1: blocks 2 and 3, 20·(0.75 + 0.50) = 25.00 kN/m at
           // (0.75·0.75 + 0.50·1.00) / 1.25 = 0.85 m; active 18·1.0²/3/2 = 3.00 kN/m at 0.33 m; the
           // given force at 1.80 m, 0.80 m up. Mvzd = 25·0.85 + 20·1.80 = 57.25;
           // Mkl = 3.00/3 - 5·0.80 = -3.00; Hvzd = 45·tan 30° = 25.98;
           // M = -3.00 - 57.25 + 45·0.75 = -26.50, e = 0.589, Sigma = 45 / (1.50 - 1.178) = 139.66.
           {"Vzdorující moment", 57.25, 0.005},
           {"Klopící moment", -3.00, 0.005},
           {"Vzdorující síla", 25.98, 0.005},
           {"Napětí ve spáře", 139.66, 0.02},
           // The joint's moment is the same M about the middle of block 2's base.
           {"Moment                 M", -26.50, 0.005},
       }},
      // A user's wall: blocks 2.00 x 0.80, 1.50 x 0.50 and 1.00 x 0.50 of fill 24 kN/m3 phi 30; soil
      // phi 28 gamma 20 behind, no water, no front resistance, no Rd given.
      {"Dunmar-design-record-index-minus-1-internal-error-in-the-text-output.qsz",
       {},
       {
           // 2.00·0.80 + 1.50·0.50 + 1.00·0.50 = 2.85 m2; 2.85·24 = 68.40 kN/m at
           // (1.60·1.00 + 0.75·1.25 + 0.50·1.50) / 2.85 = 1.1535 m.
           {"Plocha průřezu zdi =", 2.85, 0.005},
           {"Tíh.- zeď", 68.40, 0.005, 2},
           {"Tíh.- zeď", 1.15, 0.005, 3},
           // Ka = tan²(45° - 14°) = 0.3610: 20·1.80²·0.3610/2 = 11.70 kN/m at 0.60 m.
           {"1         0.50     0.00    28.00", 0.36, 0.005, 3},
           {"Aktivní tlak", 11.70, 0.005},
           // Mvzd = 68.40·1.1535 = 78.90; Mkl = 11.70·0.60 = 7.02; Hvzd = 68.40·tan 28° = 36.37.
           {"Moment vzdorující", 78.90, 0.005},
           {"Moment klopící", 7.02, 0.005},
           {"Vodorovná síla vzdorující", 36.37, 0.005},
           // Mc = 7.02 - 78.90 + 68.40 = -3.48; e = 3.48 / 68.40 = 5.09 cm;
           // Sigma = 68.40 / (2.00 - 0.1018) = 36.03 kPa.
           {"Celkový moment", -3.48, 0.005},
           {"Excentricita normálové síly", 5.09, 0.005},
           {"Napětí v základové spáře", 36.03, 0.01},
           // The joint above block 1: 24·(0.75 + 0.50) = 30.00 kN/m at 0.85 m; active
           // 20·1.0²·0.3610/2 = 3.61 kN/m at 0.33 m. Mvzd = 30·0.85 = 25.50; Mkl = 3.61/3 = 1.20;
           // Hvzd = 30·tan 30° = 17.32; M = 1.20 - 25.50 + 30·0.75 = -1.80, e = 0.060,
           // Sigma = 30 / (1.50 - 0.120) = 21.74 kPa.
           {"Vzdorující moment", 25.50, 0.005},
           {"Klopící moment", 1.20, 0.005},
           {"Vzdorující síla", 17.32, 0.005},
           {"Napětí ve spáře", 21.74, 0.01},
           {"Moment                 M", -1.80, 0.005},
       },
       {"Únosnost základové půdy NEPOSOUZENO - výpočtová únosnost základové půdy Rd nebyla zadána"}},
  };
});

}  // namespace velt::test::net
