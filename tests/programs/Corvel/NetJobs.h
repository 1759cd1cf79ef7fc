#pragma once
// Corvel's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.
//
// The wall of both jobs: a stem 0.40 x 5.00, a base 4.90 x 0.60 from x -1.90 to 3.00 (a heel of
// 3.00 behind) and a key 0.50 x 0.20 under the heel's end, 23 kN/m3; water behind at 1.50, passive
// resistance in front 0.40 high with the stored coefficient 1.35, a strip surcharge of no width, a
// given force Fx -5, Fz 20 at x 0.30, z 0.20; Rd 250. Over the heel the pressure acts on the
// fictitious back from the heel's end at alpha = 45° - phi/2 from the vertical, with delta = phi
// (Coulomb), Rankine below it; the soil between the stem and that back is the earth wedge. The
// base runs from the toe (-1.90, 5.60) to the deepest point (3.00, 5.80): inclined at
// atan(0.20 / 4.90) = 2.34°, B = 4.90 / cos = 4.904; Nb = cos·V + sin·H, Hpos = -sin·V + cos·H.
// Sums about the toe, by safety factors (the jobs' analysis mode): Mvzd = sum Fz·x,
// Mkl = sum Fx·z (z up from the toe's level), Mc = Mkl - Mvzd + Nb·B/2, e = |Mc| / Nb,
// e,dov = 0.33·B, Sigma = Nb / (B - 2e), Hvzd = Nb·tan(psi).
// The program integrates the pressure on the fictitious back in its own steps: its resultant and
// moments run up to 0.007 kN/m and 0.02 kNm/m below the closed forms (hence 0.01 and 0.03 there).

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kCorvelNetJobs = Register("Corvel", [] {
  return std::vector<TNetJob>{
      // Sand phi 30, gamma 18, gamma,su 10.
      {"rich.quz",
       {},
       {
           // 0.40·5.00 + 4.90·0.60 + 0.50·0.20 = 5.04 m3/m; 5.04·23 = 115.92 kN/m at
           // (2.00·1.70 + 2.94·2.45 + 0.10·4.65) / 5.04 = 2.20 m from the toe.
           {"Objem zdi na 1bm =", 5.04, 0.005},
           {"Tíh.- zeď", 115.92, 0.005, 2},
           {"Tíh.- zeď", 2.20, 0.005, 3},
           // alpha 30, delta 30: Ka = 1 / (0.75·0.5·(1 + 1)²) = 0.67; Rankine 1/3 below the heel.
           {"1         1.00    30.00", 0.67, 0.005, 4},
           {"4         0.80     0.00", 0.33, 0.005, 4},
           // 0.667·62 = 41.33 kPa at 5.00 (18·1.5 + 10·3.5 = 62), its horizontal part ·cos 60° = 20.67.
           {"5.00     62.00    35.00", 41.33, 0.005},
           // The back meets the terrain at x 3.00 - 5·tan 30° = 0.113: the wedge
           // (0.113 + 0.979)·1.5/2·18 + (0.979 + 3.00)·3.5/2·10 = 14.75 + 69.64 = 84.39 kN/m.
           {"Tíh.- zemní klín", 84.39, 0.005, 2},
           // Horizontal: 3.00 + 3.75 + 51.92 (the back) + 17.60 (Rankine 5.0..5.8) + water
           // 10·4.30²/2 = 92.45: 168.72; vertical on the back 5.20 + 6.50 + 89.92 = 101.61.
           {"Aktivní tlak", 168.72, 0.01},
           {"Aktivní tlak", 101.61, 0.005, 2},
           // Kp = 3: 3·18·0.40²/2 = 4.32 kN/m.
           {"Odpor na líci  ", -4.32, 0.005},
           // 115.92·2.196 + 84.39·2.849 + 101.61·3.857 + 20·2.20 = 930.96 kNm/m.
           {"Moment vzdorující", 930.96, 0.03},
           // 168.72·1.532 - 5·5.40 - 1.35·4.32·0.133 = 258.54 - 27.00 - 0.78 = 230.77 kNm/m.
           {"Moment klopící", 230.77, 0.02},
           // V = 115.92 + 84.39 + 101.61 + 20 = 321.92, H = 168.72 - 5 - 1.35·4.32 = 157.89:
           // Nb = 328.09, Hpos = 144.63; Hvzd = 328.09·tan 30° = 189.42.
           {"Normálová síla", 328.09, 0.01},
           {"Vodorovná síla posunující", 144.63, 0.01},
           {"Vodorovná síla vzdorující", 189.42, 0.01},
           // e,dov = 0.33·4.904 = 161.83 cm; Mc = 230.77 - 930.96 + 328.09·2.452 = 104.30:
           // e = 31.79 cm; Sigma = 328.09 / (4.904 - 0.636) = 76.87 kPa.
           {"Maximální dovolená excentricita", 161.83, 0.01},
           {"Excentricita normálové síly", 31.79, 0.02},
           {"Napětí v základové spáře", 76.87, 0.01},
       },
       {"Zeď na posunutí NEVYHOVUJE", "Celkové posouzení - ZEĎ NEVYHOVUJE"}},
      // The same wall saved by the program with its sand at phi 35, gamma 19 (gamma,su 10).
      {"net-sand-phi-35.quz",
       {},
       {
           {"Tíh.- zeď", 115.92, 0.005, 2},
           // alpha = 27.5, delta 35: Ka = cos²7.5 / (cos²27.5·cos 62.5·(1 + sqrt(sin 70·sin 35 /
           // (cos 62.5·cos 27.5)))²) = 0.587; Rankine tan²27.5° = 0.271 below the heel.
           {"1         1.00    27.50", 0.59, 0.005, 4},
           {"4         0.80     0.00", 0.27, 0.005, 4},
           // 0.587·19 = 11.15 kPa at 1.00; 0.587·63.50 = 37.26 at 5.00 (19·1.5 + 10·3.5).
           {"         1.00     19.00", 11.15, 0.005, 1},
           {"5.00     63.50    35.00", 37.26, 0.005},
           // The back meets the terrain at x 3.00 - 5·tan 27.5° = 0.397: the wedge 95.56 kN/m.
           {"Tíh.- zemní klín", 95.56, 0.005, 2},
           // Horizontal with water 92.45: 156.51; vertical on the back 94.94 at 3.95 m.
           {"Aktivní tlak", 156.51, 0.01},
           {"Aktivní tlak", 94.94, 0.01, 2},
           // Kp = tan²62.5° = 3.690: 3.690·19·0.40²/2 = 5.61 kN/m.
           {"Odpor na líci  ", -5.61, 0.005},
           // 254.56 + 95.56·2.850 + 94.94·3.954 + 44.00 = 946.26; Mkl = 156.51·1.510 - 27.00 - 1.00
           // = 208.32.
           {"Moment vzdorující", 946.26, 0.03},
           {"Moment klopící", 208.32, 0.02},
           // V = 326.42, H = 143.93: Nb = 332.02, Hpos = 130.50, Hvzd = 332.02·tan 35° = 232.48.
           {"Normálová síla", 332.02, 0.01},
           {"Vodorovná síla posunující", 130.50, 0.01},
           {"Vodorovná síla vzdorující", 232.48, 0.01},
           // Mc = 208.32 - 946.26 + 332.02·2.452 = 76.17: e = 22.94 cm;
           // Sigma = 332.02 / (4.904 - 0.459) = 74.69 kPa.
           {"Excentricita normálové síly", 22.94, 0.02},
           {"Napětí v základové spáře", 74.69, 0.01},
       },
       {"Celkové posouzení - ZEĎ VYHOVUJE"}},
  };
});

}  // namespace velt::test::net
