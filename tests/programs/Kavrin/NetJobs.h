#pragma once
// Kavrin's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"
#include "../Osmir/NetJobs.h"

namespace velt::test::net {

// The finite-element program's two columns (Osmir/NetJobs.h, with their hand sums and tolerances)
// in the tunnel edition, each with a point monitor "MB1" whose row gives X, Z, Def Z, Def X,
// Sigma Z and Sigma X after its name.
inline const bool kKavrinNetJobs = Register("Kavrin", [] {
  const std::string monitor = "MB1";
  // The clay column under 100 kPa; the monitor 5 m deep.
  TNetJob column{"sloupec_pritizeni.qtu", ComputeEveryStage,
                 {
                     {monitor, -100.00, 0.01, 4, kStage1},  // σz = −20·5
                     {monitor, -42.90, 0.02, 5, kStage1},   // σx = 0.429·(−100)
                     {monitor, 0.00, 0.01, 2, kStage1},     // the K0 procedure moves nothing
                     {monitor, -37.14, 0.01, 2, kStage2},   // s = q·(10 − 5)/Eoed = 500/13462 m = 37.14 mm
                     {monitor, -200.00, 0.01, 4, kStage2},  // σz = −(20·5 + 100)
                     {monitor, -85.76, 0.02, 5, kStage2},   // σx = −42.90 − 0.4286·100
                 },
                 {"Výpočet napjatosti proveden Ko procedurou."}};
  // The loam dug off the sand; the monitor 7 m deep, 3 m into the sand (10 m thick).
  TNetJob dig{"vykop_vrstvy.qtu", ComputeEveryStage,
              {
                  {monitor, -132.00, 0.01, 4, kStage1},  // σz = −(18·4 + 20·3)
                  {monitor, -43.96, 0.02, 5, kStage1},   // σx = 0.333·(−132)
                  {monitor, 21.00, 0.01, 2, kStage2},    // heave = 72·(10 − 3)/24000 m = 21.00 mm up
                  {monitor, -60.00, 0.01, 4, kStage2},   // σz = −20·3
                  {monitor, -19.96, 0.02, 5, kStage2},   // σx = −43.96 + (1/3)·72
              },
              {"   1          NE         Hlina"}};
  return std::vector<TNetJob>{column, dig};
});

}  // namespace velt::test::net
