#pragma once
// Ilvar's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.
//
// Both jobs: terrain behind at 1 : 5 (beta = atan 0.2 = 11.31°), water behind at 2.00 and in front
// at 4.00 with a permeable subsoil and the gradient 0.50 (below the water the effective unit
// weight is gamma,su + 0.5·10 = 15 for the sand, 16 for the clay; the net water pressure rises
// hydrostatically to the front level and falls to 0 at the toe), a strip surcharge 20 kPa.
// Coulomb: Ka = cos²(phi - alpha) / (cos²alpha·cos(alpha + delta)·(1 + sqrt(sin(phi + delta)·
// sin(phi - beta) / (cos(alpha + delta)·cos(alpha - beta))))²); with cohesion
// Kc = (1 - tan alpha tan beta)·cos phi cos beta cos(delta - alpha) / ((1 + sin(phi + delta -
// alpha - beta))·cos(alpha + delta)) and sigma,a = Ka·sigma,z - 2c·Kc.

#include "../ResultNet.h"

namespace velt::test::net {

inline const bool kIlvarNetJobs = Register("Ilvar", [] {
  return std::vector<TNetJob>{
      // A vertical back 6.00 high in sand phi 30, gamma 18, delta 0.
      {"fuzz/job.qtl",
       [](TProgramWindow& W) { EXPECT_TRUE(EnterMode(W, QStringLiteral("Výpočet"))); },
       {
           // Ka = 0.75 / (1 + sqrt(0.5·sin 18.69° / cos 11.31°))² = 0.3804.
           {"1         2.00     0.00    30.00", 0.38, 0.005, 3},
           // sigma,z 36 at 2.00, 36 + 2·15 = 66 at 4.00, 96 at 6.00: 13.69, 25.10, 36.51 kPa.
           {"         2.00     36.00", 13.69, 0.005, 1},
           {"         4.00     66.00", 25.10, 0.005, 1},
           {"         6.00     96.00", 36.51, 0.005, 1},
           // Soil 13.69 + 38.80 + 61.62 = 114.11, water 20·4.00/2 = 40.00: 154.11 kN/m; its
           // moment about the top gives the depth 3.96 m.
           {"Aktivní tlak  ", 154.11, 0.01},
           {"Aktivní tlak  ", 3.96, 0.005, 1},
       },
       {"Výpočet proveden dle klasické teorie bez redukce vstupních parametrů zemin."}},
      // A back leaning out 0.50 over 2.50 (alpha = 11.31°), then vertical to 6.00; clay phi 22, c 8,
      // gamma 19 (gamma,su 11) to 3.00 over sand phi 30, gamma 18 (gamma,su 10); delta 0.
      {"rich.qtl",
       {},
       {
           // Clay on the leaning back (alpha = beta = 11.31): Ka = cos²10.69 / (cos²11.31·cos 11.31·
           // (1 + sqrt(sin 22·sin 10.69 / cos 11.31))²) = 0.639, Kc = (1 - 0.04)·cos 22·cos 11.31·
           // cos 11.31 / ((1 + sin(-0.62°))·cos 11.31) = 0.882: -2·8·0.882 = -14.12 kPa at the top,
           // its parts ·cos 11.31 = -13.84 and ·sin = -2.77; at 2.50 (sigma,z 38 + 0.5·16 = 46)
           // 46·0.639 - 14.12 = 15.27.
           {"1         1.16    11.31", 0.64, 0.005, 4},
           {"1        0.00      0.00     0.00", -14.12, 0.005},
           {"1        0.00      0.00     0.00", -13.84, 0.005, 1},
           {"1        0.00      0.00     0.00", -2.77, 0.005, 2},
           {"         2.50     46.00     5.00", 15.27, 0.005},
           // Clay on the vertical back: Ka = cos²22 / (1 + sqrt(sin 22·sin 10.69 / cos 11.31))² =
           // 0.536, Kc = cos 22·cos 11.31 / (1 + sin 10.69) = 0.767: 46·0.536 - 12.27 = 12.39 at
           // 2.50, 54·0.536 - 12.27 = 16.68 at 3.00.
           {"4         0.50     0.00    22.00", 0.54, 0.005, 3},
           {"4        2.50     46.00     5.00", 12.39, 0.005},
           {"         3.00     54.00    10.00", 16.68, 0.005},
           // Water: 5.00 at 2.50, 10.00 at 3.00, 20.00 at 4.00; sigma,z 54 + 15 = 69 at 4.00,
           // 69 + 2·15 = 99 at 6.00.
           {"5        3.00     54.00", 10.00, 0.005},
           {"         6.00     99.00", 0.00, 0.005},
           // The sand under the clay feels the slope scaled by the unit weights:
           // beta' = atan(0.2·19 / 18) = 11.92°, Ka = 0.75 / (1 + sqrt(0.5·sin 18.08° / cos 11.92°))² =
           // 0.3836: 54·0.3836 = 20.72 kPa at 3.00, 99·0.3836 = 37.98 at 6.00.
           {"5         1.00     0.00    30.00", 0.38, 0.005, 3},
           {"5        3.00     54.00    10.00", 20.72, 0.005},
           {"         6.00     99.00", 37.98, 0.005, 1},
       }},
  };
});

}  // namespace velt::test::net
