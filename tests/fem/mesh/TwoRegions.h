#pragma once
// Two regions of 1 × 2 side by side sharing the line x = 1, each meshed with four triangles,
// optionally with a beam on the shared line. The nodes are numbered so that node numbers fall
// from the bottom of the shared line to its top:
//   region 0: 0 (1,2)  1 (0,2)  2 (1,1)  3 (0,1)  4 (1,0)  5 (0,0)
//   region 1: 6 (1,2)  7 (2,2)  8 (1,1)  9 (2,1) 10 (1,0) 11 (2,0)
//   beam:    12 (1,0) 13 (1,1) 14 (1,2)
// Triangles 0 to 3 belong to region 0, 4 to 7 to region 1; the beam elements follow.

#include "ComCreate.h"
#include "HandMesh.h"

#include <gtest/gtest.h>

namespace velt::fem::testing {

class MeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    com::CoInitialize();
    RegisterMeshClasses();
  }
  void TearDown() override { com::CoUninitialize(); }
};

// The shared line runs from (1,0) to (1,2) with region 0 on its left (side 1).
inline constexpr std::int32_t kSharedLine = 1;

inline void BuildTwoRegions(HandMesh& M, bool SharedBeam) {
  M.Region({{0, 0}, {1, 0}, {1, 2}, {0, 2}});
  M.Region({{1, 0}, {2, 0}, {2, 2}, {1, 2}});
  for (TXYPt P : {TXYPt{1, 2}, {0, 2}, {1, 1}, {0, 1}, {1, 0}, {0, 0}, {1, 2}, {2, 2}, {1, 1}, {2, 1}, {1, 0}, {2, 0}})
    M.Node(P);
  M.Triangle(0, 5, 4, 2);
  M.Triangle(0, 5, 2, 3);
  M.Triangle(0, 3, 2, 0);
  M.Triangle(0, 3, 0, 1);
  M.Triangle(1, 10, 11, 9);
  M.Triangle(1, 10, 9, 8);
  M.Triangle(1, 8, 9, 7);
  M.Triangle(1, 8, 7, 6);
  if (SharedBeam) {
    for (TXYPt P : {TXYPt{1, 0}, {1, 1}, {1, 2}}) M.Node(P);
    M.Beam(kSharedLine, {12, 13, 14});
  }
}

}  // namespace velt::fem::testing
