#pragma once
// Belmor's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.
//
// The wall is verified on entering "Posouzení" (every mode is entered): a rigid body on its base,
// by safety factors (the jobs' analysis mode). Sums about the toe: x from the toe, z up from the
// base; Mvzd = sum Fz·x, Mkl = sum Fx·z, each force times its stored coefficient; the base centre's
// moment Mc = Mkl - Mvzd + N·B/2, e = Mc / N, e,dov = 0.33·B, Sigma = N / (B - 2e), Hvzd = N·tan(psi).

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kBelmorNetJobs = Register("Belmor", [] {
  return std::vector<TNetJob>{
      // A block 1.50 wide and 2.50 high of 23 kN/m3, sand phi 30 gamma 18 (gamma,su 10) with water
      // at 1.50, passive resistance in front 0.40 high with the stored coefficient 1.35, a given
      // force Fx -5, Fz 20 at x 0.30, z 0.20 from the top back corner; Rd 250.
      {"rich.gtz",
       // Back into the verification, as the user returns to it.
       [](TProgramWindow& W) { EXPECT_TRUE(EnterMode(W, QStringLiteral("Posouzení"))); },
       {
           // 1.50 · 2.50 · 23 = 86.25 kN/m at x = 0.75.
           {"Tíh.- zeď", 86.25, 0.005, 2},
           // Ka = tan²(45° - 15°) = 1/3: 18·1/3 = 6.00 at 1.00 m; 27/3 = 9.00 at 1.50; 32/3 = 10.67 at
           // 2.00 (27 + 10·0.5); 37/3 = 12.33 at 2.50. Areas 3.00 + 3.75 + 4.917 + 5.75 = 17.417, with
           // water 10·1.0²/2 = 5.00: 22.42 kN/m.
           {"Aktivní tlak", 22.42, 0.005},
           // Its arm: moments about the base 5.50 + 4.625 + 3.653 + 1.403 + 5.00/3 = 16.847: 0.75 m.
           {"Aktivní tlak", -0.75, 0.005, 1},
           // Kp = tan²(45° + 15°) = 3: 3·18·0.40 = 21.60 kPa, 21.60·0.40/2 = 4.32 kN/m (the
           // program's table reads Kp 2.999 here: 21.59 printed).
           {"Odpor na líci  ", -4.32, 0.005},
           // 86.25·0.75 + 20·1.80 = 64.69 + 36.00 = 100.69 kNm/m.
           {"Moment vzdorující", 100.69, 0.005},
           // 16.847 - 5·2.30 - 1.35·4.32·0.40/3 = 16.847 - 11.50 - 0.778 = 4.57 kNm/m.
           {"Moment klopící", 4.57, 0.005},
           // 106.25·tan 30° = 61.34 kN/m.
           {"Vodorovná síla vzdorující", 61.34, 0.005},
           // 22.417 - 5.00 - 1.35·4.32 = 11.585 (11.587 with the table's Kp): 0.01 for that.
           {"Vodorovná síla posunující", 11.59, 0.01},
           // N = 86.25 + 20 = 106.25; Mc = 4.57 - 100.69 + 106.25·0.75 = -16.43 kNm/m.
           {"Normálová síla", 106.25, 0.005},
           {"Celkový moment", -16.43, 0.01},
           // e = 16.43 / 106.25 = 15.46 cm; e,dov = 0.33·1.50 = 49.50 cm.
           {"Excentricita normálové síly", 15.46, 0.01},
           {"Maximální dovolená excentricita", 49.50, 0.005},
           // 106.25 / (1.50 - 2·0.1546) = 106.25 / 1.1907 = 89.23 kPa.
           {"Napětí v základové spáře", 89.23, 0.01},
       },
       {"Výpočet proveden dle klasické teorie bez redukce vstupních parametrů zemin."}},
      // A user's L-shaped wall: stem 0.50 x 3.00, base 2.50 x 0.50 with a heel of 1.50 behind, 24
      // kN/m3, sand phi 30 delta 0 gamma 18, no water, no front resistance; Rd 66.14.
      {"Belmor-design-record-index-0-internal-error-in-the-text-output.gtz",
       {},
       {
           // Volume 0.50·3.00 + 2.50·0.50 = 2.75 m3/m; 2.75·24 = 66.00 kN/m at
           // (1.50·0.75 + 1.25·1.25) / 2.75 = 0.98 m from the toe.
           {"Objem zdi na 1bm =", 2.75, 0.005},
           {"Tíh.- zeď", 66.00, 0.005, 2},
           {"Tíh.- zeď", 0.98, 0.005, 3},
           // The fictitious back from the heel's end at 90° - 60° = 30° from the vertical meets the
           // stem 1.50 / tan 30° = 2.598 m above the heel (z 0.402): the earth wedge
           // 1.50·2.598/2 = 1.949 m2, 35.07 kN/m at 0.50 + 1.00 = 1.50 m from the toe.
           {"Tíh.- zemní klín", 35.07, 0.005, 2},
           // Coulomb on the fictitious back (alpha 30, delta 30, beta 0):
           // cos²0 / (cos²30·cos 60·(1 + sqrt(sin 60·sin 30 / (cos 60·cos 30)))²) = 1 / (0.75·0.5·4) = 0.67.
           {"2         2.60    30.00", 0.67, 0.005, 4},
           // Horizontal: (0.402·2.41 + (2.41 + 18.00)·2.598 + (18.00 + 21.00)·0.50) / 2 = 36.75 kN/m
           // (Rankine 1/3 above the wedge and below the heel); vertical on the back
           // (4.18 + 31.18)·2.598 / 2 = 45.92 kN/m at 1.00 + 1.630·tan 30° = 1.94 m.
           {"Aktivní tlak", 36.75, 0.005},
           {"Aktivní tlak", 45.92, 0.005, 2},
           {"Aktivní tlak", 1.94, 0.005, 3},
           // 66.00·0.977 + 35.07·1.50 + 45.92·1.941 = 64.50 + 52.61 + 89.13 = 206.24 kNm/m.
           {"Moment vzdorující", 206.24, 0.01},
           // 0.484·3.232 + 6.264·1.799 + 20.25·1.366 + 9.00·0.25 + 0.75·0.167 = 42.87 kNm/m.
           {"Moment klopící", 42.87, 0.01},
           // N = 66.00 + 35.07 + 45.92 = 147.00; Hvzd = 147.00·tan 30° = 84.87.
           {"Normálová síla", 147.00, 0.01},
           {"Vodorovná síla vzdorující", 84.87, 0.01},
           {"Vodorovná síla posunující", 36.75, 0.005},
           // Mc = 42.87 - 206.24 + 147.00·1.25 = 20.38; e = 20.38 / 147.00 = 13.86 cm; e,dov 82.50.
           {"Excentricita normálové síly", 13.86, 0.01},
           {"Maximální dovolená excentricita", 82.50, 0.005},
           // 147.00 / (2.50 - 0.277) = 66.13 kPa.
           {"Napětí v základové spáře", 66.13, 0.01},
       }},
  };
});

}  // namespace velt::test::net
