#pragma once
// Falvin's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

#include "Falvin_Main.h"

#include <gtest/gtest.h>

#include <memory>

namespace velt::test::net {

inline void FalvinComputes(TProgramWindow& Form) { EXPECT_TRUE(PressInItsMode(Form, QStringLiteral("Počítej"))); }

// Both jobs: a terrain (0, 0), (10, 0), (20, 10), (30, 10) over one soil, no water; the task given, not
// searched, computed as the user presses "Počítej".
inline const bool kFalvinNetJobs = Register("Falvin", [] {
  return std::vector<TNetJob>{
      // A clay of phi 0, c 40 kPa, gamma 18; the circle centred at (8, 20) of radius 21 leaves the ground at
      // x = 8 - sqrt(41) and at x = 8 + sqrt(341). With phi 0 both Bishop and Petterson are
      // F = c R arc / (gamma * the mass's moment about the centre). Arc = 21 (asin(sqrt(341) / 21) +
      // asin(sqrt(41) / 21)) = 29.0708 m. With u = x - 8: the terrain's moment, integral of z u from 10 to
      // 20 of (x - 10)(x - 8) = 1000/3 + 100 = 433.33, from 20 to 8 + sqrt(341) of 10 u = 10 (341 - 144) / 2
      // = 985.00; the arc's, integral of (20 - sqrt(441 - u^2)) u = 20 * 300 / 2 + (100^1.5 - 400^1.5) / 3
      // = 666.67; (433.33 + 985.00 - 666.67) * 18 = 13530 kNm/m. F = 40 * 21 * 29.0708 / 13530 = 1.805.
      {"Falvin-net-undrained-circle.qst",
       FalvinComputes,
       {{"Stupeň stability - Bishop    =", 1.805, 0.006}, {"- Petterson =", 1.805, 0.006}}},
      // c 10 kPa, phi 30°, gamma 20; a polygon of one plane from the toe (10, 0) to (30, 10): the wedge
      // (10, 0), (20, 10), (30, 10) of area 50 m², W = 1000 kN/m, alpha = atan(1/2) (sin 0.44721,
      // cos 0.89443), L = sqrt(500) = 22.361 m. On one plane the slices' forces cancel in the sum, and
      // F = (c L + W cos a tan phi) / (W sin a) = (223.61 + 516.40) / 447.21 = 1.655.
      {"Falvin-net-plane-wedge.qst", FalvinComputes, {{"Stupeň stability =", 1.655, 0.006}}},
  };
},
// The program's module connects the analysis mode to its frame when it starts.
[] {
  velt::stab::ConnectAnalysisMode();
  return std::shared_ptr<void>(nullptr, [](void*) { velt::stab::ResetAnalysisConnection(); });
});

}  // namespace velt::test::net
