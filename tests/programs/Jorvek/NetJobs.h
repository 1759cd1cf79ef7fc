#pragma once
// Jorvek's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

namespace velt::test::net {

// Both jobs: a terrain (0, 0), (10, 0), (20, 10), (40, 10) and a plane slip surface from the toe (10, 0)
// to (35, 10): one block of area 75 m² (the triangle under the face and the crest), gamma 20, so
// W = 1500 kN/m; alpha = atan(10 / 25) = 21.80° (sin 0.37139, cos 0.92848), A = L = sqrt(725) = 26.926 m;
// c = 10 kPa, phi = 30° (tan 0.57735). The slip analysis computes its case when it is shown.
inline const bool kJorvekNetJobs = Register("Jorvek", [] {
  return std::vector<TNetJob>{
      // Dry: FS = (c A + W cos a tan phi) / (W sin a) = (269.26 + 804.09) / 557.09 = 1.927. Case 2 asks the
      // anchor force (theta 0) for FS 2.5: T = (W (2.5 sin a - tan phi cos a) - c A) / (tan phi sin a + 2.5 cos a)
      // = (1500 * 0.39242 - 269.26) / 2.53562 = 125.95 kN/m.
      {"Jorvek-net-plane-dry-two-cases.qsk",
       {},
       {{"Stupeň stability :", 1.927, 0.006}, {"Nutná kotevní síla :", 125.95, 0.02}},
       {"Parametry bloku na rovinné smykové ploše"}},
      // Water U = 200 kN/m on the slip surface and a strip of 20 kPa over x 20..24 on the crest, all on the
      // block: P = 20 * 4 = 80 kN/m downwards, N = W + P = 1580 kN/m. FS = (c A + (N cos a - U) tan phi) /
      // (N sin a) = (269.26 + (1467.01 - 200) 0.57735) / 586.80 = 1000.77 / 586.80 = 1.706.
      {"Jorvek-net-plane-water-strip.qsk",
       {},
       {{"Stupeň stability :", 1.706, 0.006}, {"Síla od vody na smykovou plochu U :", 200, 0.005}}},
  };
});

}  // namespace velt::test::net
