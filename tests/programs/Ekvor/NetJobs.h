#pragma once
// Ekvor's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.
//
// The wall of both jobs: two blocks 1.00 x 1.00 of 20 kN/m3, flush; water behind at 1.50 (gamma,su
// 10), passive resistance in front 0.40 high with the stored coefficient 1.35, a strip surcharge of
// no width, a given force Fx -5, Fz 20 at x 0.30, z 0.20 from the top back corner; Rd 250. The wall
// and the joint above block 1 are verified on entering their modes, by safety factors (the jobs'
// analysis mode): x from the toe, z up from the base; Mvzd = sum Fz·x, Mkl = sum Fx·z (each force
// times its stored coefficient), Mc = Mkl - Mvzd + N·B/2, e = |Mc| / N, e,dov = 0.33·B,
// Sigma = N / (B - 2e), Hvzd = N·tan(psi); the joint the same over block 2, without the front
// resistance.

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kEkvorNetJobs = Register("Ekvor", [] {
  return std::vector<TNetJob>{
      // Sand phi 30, gamma 18.
      {"rich.qpz",
       {},
       {
           // 2·1.00·1.00·20 = 40.00 kN/m at 0.50.
           {"Tíh.- zeď", 40.00, 0.005, 2},
           // Ka = 1/3: 6.00 at 1.00, 9.00 at 1.50, 32/3 = 10.67 at 2.00; 3.00 + 3.75 + 4.92 and water
           // 10·0.50²/2 = 1.25: 12.92 kN/m; its moment about the base 4.00 + 2.75 + 1.19 + 0.21 = 8.15,
           // at 0.63 m.
           {"Aktivní tlak", 12.92, 0.005},
           {"Aktivní tlak", -0.63, 0.005, 1},
           // Kp = 3: 3·18·0.40²/2 = 4.32 kN/m.
           {"Odpor na líci  ", -4.32, 0.005},
           // Mvzd = 40·0.50 + 20·1.30 = 46.00; Mkl = 8.15 - 5·1.80 - 1.35·4.32·0.133 = -1.62.
           {"Moment vzdorující", 46.00, 0.005},
           {"Moment klopící", -1.62, 0.005},
           // N = 60.00; Hvzd = 60·tan 30° = 34.64; Hpos = 12.92 - 5 - 1.35·4.32 = 2.09.
           {"Normálová síla", 60.00, 0.005},
           {"Vodorovná síla vzdorující", 34.64, 0.005},
           {"Vodorovná síla posunující", 2.09, 0.005},
           // Mc = -1.62 - 46.00 + 60·0.50 = -17.62; e = 29.37 cm, e,dov = 33.00 cm;
           // Sigma = 60 / (1.00 - 0.587) = 145.45 kPa.
           {"Celkový moment", -17.62, 0.005},
           {"Excentricita normálové síly", 29.37, 0.01},
           {"Maximální dovolená excentricita", 33.00, 0.005},
           {"Napětí v základové spáře", 145.45, 0.02},
           // The joint: block 2, 20.00 at 0.50; active 18·1.00²/3/2 = 3.00 at 0.33; the given force.
           // Mvzd = 10 + 26 = 36.00; Mkl = 1.00 - 4.00 = -3.00; Hpos = 3 - 5 = -2.00; N = 40.00;
           // M = -3.00 - 36.00 + 40·0.50 = -19.00.
           {"Vzdorující moment", 36.00, 0.005},
           {"Klopící moment", -3.00, 0.005},
           {"Posunující síla", -2.00, 0.005},
           {"Normálová síla         N", 40.00, 0.005},
           {"Moment                 M", -19.00, 0.005},
       }},
      // The same wall saved by the program with its sand at phi 35, gamma 19.
      {"net-sand-phi-35.qpz",
       {},
       {
           // Ka = tan²27.5° = 0.271: 5.15 at 1.00 (19), 7.72 at 1.50 (28.5), 9.08 at 2.00 (33.5).
           {"1         1.00     0.00    35.00", 0.27, 0.005, 3},
           {"2.00     33.50     5.00", 9.08, 0.005, 1},
           // 2.57 + 3.22 + 4.20 + 1.25 = 11.24 kN/m; moment 3.43 + 2.36 + 1.02 + 0.21 = 7.02: at 0.62.
           {"Aktivní tlak", 11.24, 0.005},
           {"Aktivní tlak", -0.62, 0.005, 1},
           // Kp = tan²62.5° = 3.690: 3.690·19·0.40²/2 = 5.61 kN/m.
           {"Odpor na líci  ", -5.61, 0.005},
           // Mkl = 7.02 - 9.00 - 1.35·5.61·0.133 = -2.99; Hpos = 11.24 - 5 - 7.57 = -1.33;
           // Hvzd = 60·tan 35° = 42.01.
           {"Moment vzdorující", 46.00, 0.005},
           {"Moment klopící", -2.99, 0.005},
           {"Vodorovná síla posunující", -1.33, 0.005},
           {"Vodorovná síla vzdorující", 42.01, 0.005},
           // Mc = -2.99 - 46 + 30 = -18.99; e = 31.65 cm; Sigma = 60 / (1 - 0.633) = 163.45 kPa.
           {"Celkový moment", -18.99, 0.005},
           {"Excentricita normálové síly", 31.65, 0.01},
           {"Napětí v základové spáře", 163.45, 0.03},
           // The joint: active 19·0.271/2 = 2.57; Mkl = 0.86 - 4.00 = -3.14; Hpos = -2.43;
           // M = -3.14 - 36 + 20 = -19.14.
           {"Klopící moment", -3.14, 0.005},
           {"Posunující síla", -2.43, 0.005},
           {"Moment                 M", -19.14, 0.005},
       }},
  };
});

}  // namespace velt::test::net
