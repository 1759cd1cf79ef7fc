#pragma once
// Ulvek's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.
//
// The nailed block is verified as a fictitious wall: the soil from the face to the nails' ends,
// L = nail length·cos(nail slope) wide, as high as the face, with the active pressure on its back
// at delta = phi,d (soil on soil, Coulomb, alpha 0, beta 0). x from the face's toe, z up from the
// base: Mvzd = sum Fz·x, Mkl = sum Fx·z, Mc = Mkl - Mvzd + N·L/2, e = |Mc| / N, e,dov = 0.33·L,
// Sigma = N / (L - 2e), Hvzd = N·tan(psi,d).

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kUlvekNetJobs = Register("Ulvek", [] {
  return std::vector<TNetJob>{
      // A face 6.00 high, three rows of nails 4.00 long at 10°, sand phi 30 gamma 18, a strip
      // surcharge; limit states with reduced parameters (phi,d = 30 / 1.10 = 27.27°, the factor 0.9
      // on the resisting side).
      {"rich.qhr",
       {},
       {
           // L = 4.00·cos 10° = 3.939: 3.939·6.00·18 = 425.44 kN/m at 1.97.
           {"Tíhová síla", 425.44, 0.005, 2},
           {"Tíhová síla", 1.97, 0.005, 3},
           // Ka(27.27, delta 27.27) = cos²27.27 / (cos 27.27·(1 + sqrt(sin 54.55·sin 27.27 /
           // cos 27.27))²) = 0.3273: 108·0.3273 = 35.34 kPa at 6.00, its parts ·cos 27.27 = 31.41
           // and ·sin = 16.20.
           {"         6.00    108.00", 35.34, 0.005, 1},
           {"         6.00    108.00", 31.41, 0.005, 2},
           // 31.41·6/2 = 94.24 kN/m at 2.00; 16.20·6/2 = 48.59 at L.
           {"Aktivní tlak", 94.24, 0.005},
           {"Aktivní tlak", 48.59, 0.005, 2},
           // Mvzd = 425.44·1.970 + 48.59·3.939 = 1029.34, ·0.9 = 926.41; Mkl = 94.24·2 = 188.49.
           {"Moment vzdorující", 1029.34, 0.01, 1},
           {"Moment vzdorující", 926.41, 0.01, 2},
           {"Moment klopící", 188.49, 0.005},
           // N = 474.02; Hvzd = 474.02·tan 27.27° = 244.38, ·0.9 = 219.94.
           {"Normálová síla", 474.02, 0.01},
           {"Vodor. síla vzdorující", 244.38, 0.01, 1},
           {"Vodor. síla vzdorující", 219.94, 0.01, 2},
           // Mc = 188.49 - 1029.34 + 474.02·1.970 = 92.79; e = 19.58 cm; e,dov = 0.33·3.939 = 129.99;
           // Sigma = 474.02 / (3.939 - 0.392) = 133.61 kPa.
           {"Celkový moment", 92.79, 0.01},
           {"Excentricita normálové síly", 19.58, 0.01},
           {"Maximální dovolená excentricita", 129.99, 0.005},
           {"Napětí v základové spáře", 133.61, 0.01},
       },
       {"Únosnost základové půdy NEPOSOUZENO - výpočtová únosnost základové půdy Rd nebyla zadána"}},
      // A slope face 3.20 high, three rows 1.50 long at 10°, sand phi 30 gamma 18, by safety factors
      // without reduction.
      {"net-analysed.qhr",
       {},
       {
           // L = 1.50·cos 10° = 1.477: 1.477·3.20·18 = 85.09 kN/m at 0.74.
           {"Tíhová síla", 85.09, 0.005, 2},
           // Ka(30, delta 30) = 0.75 / (cos 30·(1 + sqrt(sin 60·sin 30 / cos 30))²) = 0.297:
           // 57.60·0.297 = 17.12 kPa at 3.20, ·cos 30 = 14.82; 14.82·3.20/2 = 23.72 kN/m at 1.07,
           // 8.56·3.20/2 = 13.69 kN/m at L.
           {"1         0.76     0.00", 0.30, 0.005, 4},
           {"         3.20     57.60", 17.12, 0.005, 1},
           {"Aktivní tlak", 23.72, 0.005},
           {"Aktivní tlak", 13.69, 0.005, 2},
           // Mvzd = 85.09·0.739 + 13.69·1.477 = 83.07; Mkl = 23.72·1.067 = 25.30;
           // N = 98.78; Hvzd = 98.78·tan 30° = 57.03.
           {"Moment vzdorující", 83.07, 0.005},
           {"Moment klopící", 25.30, 0.005},
           {"Normálová síla", 98.78, 0.005},
           {"Vodorovná síla vzdorující", 57.03, 0.005},
           // Mc = 25.30 - 83.07 + 98.78·0.739 = 15.19; e = 15.37 cm; e,dov = 0.33·1.477 = 48.75;
           // Sigma = 98.78 / (1.477 - 0.307) = 84.45 kPa.
           {"Celkový moment", 15.19, 0.01},
           {"Excentricita normálové síly", 15.37, 0.01},
           {"Maximální dovolená excentricita", 48.75, 0.005},
           {"Napětí v základové spáře", 84.45, 0.02},
           // The slip plane at 58° from the toe: the block 3.20·(3.20 / tan 58°)/2·18 = 57.59 kN/m,
           // its pull 57.59·sin 58° = 48.84; the soil's resistance (W cos 58° + T sin 68°)·tan 30° =
           // (30.52 + 16.28·0.927)·0.577 = 26.34; the nails' T cos 68° = 6.10.
           {"Tíha bloku W =", 57.59, 0.005},
           {"Aktivní složka tíhy W sin", 48.84, 0.005, 0},
           {"Odpor zeminy S =", 26.34, 0.01},
           {"Odpor hřebíků T cos", 6.10, 0.005, 0},
           // Rankine on the face, 18·3.20/3 = 19.20 kPa; each row takes 0.85 of its storey's pressure,
           // along the nail (/ cos 10°): 0.85·3.00 / 0.985 = 2.59, 0.85·9.00 / 0.985 = 7.77,
           // 0.85·18.72 / 0.985 = 16.16 kN; its capacity 10 kN/m·1.50 = 15.00.
           {"2          3.20", 19.20, 0.005},
           {"1            15.00", 2.59, 0.005, 0},
           {"2            15.00", 7.77, 0.005, 0},
           {"3            15.00", 16.16, 0.005, 0},
       },
       {"Únosnost hřebíků NEVYHOVUJE", "Vnitřní stabilita NEVYHOVUJE"}},
  };
});

}  // namespace velt::test::net
