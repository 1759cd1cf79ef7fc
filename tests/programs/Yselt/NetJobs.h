#pragma once
// Yselt's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.
//
// The abutment of both jobs, 5.00 long on a footing 5.40 long, in the construction state without
// its ballast wall: the back runs vertical from 1.50 to 2.50, leans out 1.00 over 1.50 down to 4.00
// (alpha = -atan(1 / 1.5) = -33.69°), then vertical to the footing, whose heel carries the earth
// wedge behind the fictitious back at alpha = 45° - phi/2 with delta = phi. Water behind at 1.50
// (gamma,su 10); no soil above it in this state. The pressure acts on 4.20 m of the 5.00 (without
// the two wings of 0.40), the forces then go onto 1 m of the footing (5.00 / 5.40); the footing's
// steps widen its base to 4.80 + 2·0.30 = 5.40. By safety factors: Mc = Mkl - Mvzd + N·B/2,
// e = |Mc| / N, e,dov = 0.33·B, Sigma = N / (B - 2e), Hvzd = N·tan(psi).

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kYseltNetJobs = Register("Yselt", [] {
  return std::vector<TNetJob>{
      // Sand phi 30, gamma 18.
      {"rich.qop",
       {},
       {
           {"součinitel 4.20 / 5.00 =", 0.840, 0.0005},
           {"součinitel L / Lf =", 0.926, 0.0005},
           // The leaning back: Ka = cos²63.69 / (cos²33.69·cos 33.69·(1 + sqrt(sin²30 / cos²33.69))²)
           // = 0.1964 / (0.5760·2.5630) = 0.133; 10·0.133 = 1.33 kPa at 2.50 (10·1.00 under water),
           // 25·0.133 = 3.33 at 4.00, its parts ·cos 33.69 = 2.77 and ·-sin = -1.85.
           {"4         1.50   -33.69", 0.13, 0.005, 4},
           {"4        2.50     10.00    10.00", 1.33, 0.005},
           {"4.00     25.00    25.00", 3.33, 0.005},
           {"4.00     25.00    25.00", 2.77, 0.005, 1},
           {"4.00     25.00    25.00", -1.85, 0.005, 2},
           // Rankine 1/3 below it: 39.36 / 3 = 13.12 kPa; Coulomb on the fictitious back (alpha 30,
           // delta 30): 1 / (0.75·0.5·4) = 0.67.
           {"5.44     39.36", 13.12, 0.005, 1},
           {"6         3.06    30.00", 0.67, 0.005, 4},
           // e,dov = 0.33·5.40 = 178.20 cm; Hvzd = 528.93·tan 30° = 305.38;
           // Mc = 1076.31 - 1740.51 + 528.93·2.70 = 763.91: e = 763.91 / 528.93 = 144.43 cm;
           // Sigma = 528.93 / (5.40 - 2.8885) = 210.60 kPa.
           {"Maximální dovolená excentricita", 178.20, 0.005},
           {"Vodorovná síla vzdorující", 305.38, 0.01},
           {"Celkový moment", 763.91, 0.01},
           {"Excentricita normálové síly", 144.43, 0.01},
           {"Napětí v základové spáře", 210.60, 0.01},
       },
       {"Zeď na posunutí NEVYHOVUJE", "Celkové posouzení - OPĚRA NEVYHOVUJE"}},
      // The same abutment saved by the program with its sand at phi 35, gamma 19.
      {"net-sand-phi-35.qop",
       {},
       {
           // The leaning back: Ka(35, alpha -33.69) = cos²68.69 / (cos²33.69·cos 33.69·
           // (1 + sqrt(sin²35 / cos²33.69))²) = 0.080: 0.80 kPa at 2.50, 2.01 at 4.00.
           {"4         1.50   -33.69", 0.08, 0.005, 4},
           {"4        2.50     10.00    10.00", 0.80, 0.005},
           {"4.00     25.00    25.00", 2.01, 0.005},
           // Rankine tan²27.5° = 0.271: 2.71 at 2.50, 35.58·0.271 = 9.64 at 5.06; Coulomb on the
           // fictitious back (alpha 27.5, delta 35) 0.587: 70·0.587 = 41.08 at 8.50.
           {"         2.50     10.00    10.00", 2.71, 0.005},
           {"5.06     35.58", 9.64, 0.005, 1},
           {"8.50     70.00    70.00", 41.08, 0.01},
           // Hvzd = 529.53·tan 35° = 370.78; Mc = 1019.54 - 1742.86 + 529.53·2.70 = 706.41:
           // e = 133.40 cm; Sigma = 529.53 / (5.40 - 2.668) = 193.83 kPa.
           {"Vodorovná síla vzdorující", 370.78, 0.01},
           {"Celkový moment", 706.41, 0.01},
           {"Excentricita normálové síly", 133.40, 0.01},
           {"Napětí v základové spáře", 193.83, 0.01},
       },
       {"Celkové posouzení - OPĚRA NEVYHOVUJE"}},
  };
});

}  // namespace velt::test::net
