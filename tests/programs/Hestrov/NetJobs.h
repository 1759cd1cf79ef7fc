#pragma once
// Hestrov's jobs in the results net (ResultNet.h): files of its tests' data folder, opened as its window
// opens them, and their key printed results beside the sums worked out by hand.

#include "../ResultNet.h"

#include "Raptel_Import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velt::test::net {

// The user's "Počítej", with the solver library the program finds beside its module: the test's
// module is the test itself, so the build's library stands in for the run, and the binding the
// module found goes back afterwards.
inline void HestrovComputes(TProgramWindow& Form) {
  std::shared_ptr<void> rebind;
  if (!velt::veriza::SolverBound()) {
    std::string error;
    velt::veriza::LoadSolverLibrary(error, VELT_BIN_DIR);
    if (!error.empty()) ADD_FAILURE() << error;
    rebind.reset(static_cast<void*>(nullptr), [](void*) {
      std::string again;
      velt::veriza::LoadSolverLibrary(again);
    });
  }
  EXPECT_TRUE(PressInItsMode(Form, QStringLiteral("Počítej")));
}

// Both jobs: the homogeneous slope, a toe at (10, 0), the face up to (20, 10), the crest on to x 40;
// c 10 kPa, phi 30°, gamma 20; no water, no reinforcement. The case is a polygonal slip surface of
// one plane from the toe to (35, 10): the wedge under the face and the crest, area 75 m², W = 1500 kN/m,
// alpha = atan(10 / 25) (sin 0.37139, cos 0.92848), L = sqrt(725) = 26.926 m. On one plane the slices'
// interslice forces cancel in the sum, so the procedure of slices gives the rigid wedge's factor
// F = (c L + N cos a tan phi) / (N sin a), N the weight with what stands on the wedge.
inline const bool kHestrovNetJobs = Register("Hestrov", [] {
  return std::vector<TNetJob>{
      // Limit states, stored with gamma,m,phi 1.25 on the tangent and gamma,m,c 1.6: tan phi,d =
      // 0.57735 / 1.25 = 0.46188, c,d = 10 / 1.6 = 6.25; F = (168.29 + 1500 * 0.92848 * 0.46188) / 557.09
      // = (168.29 + 643.26) / 557.09 = 1.457.
      {"Hestrov-net-plane-limit-states.qvz",
       HestrovComputes,
       {{"Stupeň stability :", 1.457, 0.006}},
       {"Výpočet podle teorie mezních stavů.", "Polygonální smyková plocha"}},
      // The classical method with a strip of 20 kPa over x 20..24 on the crest: N = 1500 + 80 = 1580 kN/m;
      // F = (269.26 + 1580 * 0.92848 * 0.57735) / (1580 * 0.37139) = (269.26 + 846.96) / 586.80 = 1.902.
      {"Hestrov-net-plane-strip.qvz", HestrovComputes, {{"Stupeň stability :", 1.902, 0.006}}},
  };
});

}  // namespace velt::test::net
