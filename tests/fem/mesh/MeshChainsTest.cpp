#include "Brenzo_Sit.h"
#include "MeshAssertion.h"
#include "TwoRegions.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velt::fem;
using namespace velt::fem::testing;
using velt::THXPolygon;

namespace {

using MeshChains = MeshTest;

std::vector<std::int32_t> Values(const TLongintList& L) {
  std::vector<std::int32_t> V;
  for (std::int32_t I = 0; I < L.GetCount(); ++I) V.push_back(L.GetValue(L.GetBaseIndex() + I));
  return V;
}

// The positions in the mesh's lines (or regions) of the items of a reference collection.
std::vector<std::int32_t> Positions(const TWRCollection& Found, const TWRCollection& All) {
  std::vector<std::int32_t> V;
  for (std::int32_t I = 0; I < Found.GetCount(); ++I) V.push_back(All.IndexOf(Found.GetItem(Found.GetBaseIndex() + I)));
  return V;
}

struct Outline {
  std::unique_ptr<THXPolygon> Polygon;
  std::unique_ptr<TLongintList> Lines;
  bool Closed = false;
  std::int32_t Branch = 0, Count = 0;
};

Outline OutlineOf(const TQMKData& D, const TIntArray& Regions) {
  Outline O;
  D.RegionsOutline(Regions, O.Polygon, O.Lines, O.Closed, O.Branch, O.Count);
  return O;
}

}  // namespace

TEST_F(MeshChains, RegionOutlines) {
  {
    // A 4 × 4 square with a 1 × 1 island: the island's lines stay out of the outline.
    HandMesh M;
    M.Region({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    M.Region({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    for (std::int32_t L = 4; L < 8; ++L) M.D.Region(0)->AddLine(M.D.Line(L));
    M.D.Region(0)->InnerRegions = {1};
    const Outline O = OutlineOf(M.D, {0});
    EXPECT_EQ(Values(*O.Lines), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(O.Closed);
    EXPECT_EQ(O.Branch, -1);
    EXPECT_EQ(O.Polygon->GetCount(), 4);
    EXPECT_DOUBLE_EQ(O.Polygon->Area(), 16);
    EXPECT_EQ(M.D.IslandPolygons(0).size(), 1u);
  }
  {
    // Two neighbours: the shared line is left out and the outline encloses both (2 × 2).
    HandMesh M;
    BuildTwoRegions(M, false);
    M.Finish();
    const Outline O = OutlineOf(M.D, {0, 1});
    EXPECT_EQ(O.Lines->GetCount(), 6);
    const std::vector<std::int32_t> Lines = Values(*O.Lines);
    EXPECT_EQ(std::count(Lines.begin(), Lines.end(), kSharedLine), 0);
    EXPECT_TRUE(O.Closed);
    EXPECT_EQ(O.Branch, -1);
    EXPECT_DOUBLE_EQ(O.Polygon->Area(), 4);
    // The regions beside the shared line, and without region 0.
    EXPECT_EQ(Values(*M.D.RegionsBesideLines({kSharedLine}, {})), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(Values(*M.D.RegionsBesideLines({kSharedLine, 0}, {0})), (std::vector<std::int32_t>{1}));
  }
  {
    // Two regions apart: the chain stops after the first loop.
    HandMesh M;
    M.Region({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    M.Region({{3, 0}, {4, 0}, {4, 1}, {3, 1}});
    const Outline O = OutlineOf(M.D, {0, 1});
    EXPECT_FALSE(O.Closed);
    EXPECT_EQ(Values(*O.Lines), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(O.Polygon->Area(), 1);
  }
}

TEST_F(MeshChains, StraightLinesAlongASegment) {
  HandMesh M;
  // Three mesh lines from (0,0) to (3,0), the middle one running backwards, one more beyond (3,0)
  // and one off the segment.
  const std::int32_t L0 = M.FreeLine({0, 0}, {1, 0}), L1 = M.FreeLine({2, 0}, {1, 0}), L2 = M.FreeLine({2, 0}, {3, 0});
  const std::int32_t L3 = M.FreeLine({0, 0}, {0, 1}), L4 = M.FreeLine({3, 0}, {4, 0});
  TQMKData& D = M.D;
  EXPECT_EQ(Positions(*D.LinesAlongSegment({0, 0}, {3, 0}), *D.Lines), (std::vector<std::int32_t>{L0, L1, L2}));
  EXPECT_EQ(Positions(*D.LinesAlongSegment({3, 0}, {0, 0}), *D.Lines), (std::vector<std::int32_t>{L2, L1, L0}));
  EXPECT_EQ(Positions(*D.LinesAlongSegment({0, 0}, {0, 1}), *D.Lines), (std::vector<std::int32_t>{L3}));
  EXPECT_EQ(Positions(*D.LinesAlongSegment({0, 0}, {4, 0}), *D.Lines), (std::vector<std::int32_t>{L0, L1, L2, L4}));
  // The segment ends inside a mesh line, or reaches beyond the last one, or meets none.
  EXPECT_THROW(D.LinesAlongSegment({0, 0}, {3.5, 0}), velt::fem::EMeshAssertion);
  EXPECT_THROW(D.LinesAlongSegment({0, 0}, {5, 0}), velt::fem::EMeshAssertion);
  EXPECT_THROW(D.LinesAlongSegment({0, 2}, {4, 2}), velt::fem::EMeshAssertion);
}

TEST_F(MeshChains, ArcsAlongAnArcAndACircle) {
  HandMesh M;
  TQMKData& D = M.D;
  for (TXYPt P : {TXYPt{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) D.AddNode(P);
  // The unit circle in four quarters; the second one is stored clockwise from (-1,0) to (0,1).
  const std::int32_t A0 = D.AddArc({1, 0}, {0, 1}, {0, 0}, 1, true);
  const std::int32_t A1 = D.AddArc({-1, 0}, {0, 1}, {0, 0}, 1, false);
  const std::int32_t A2 = D.AddArc({-1, 0}, {0, -1}, {0, 0}, 1, true);
  const std::int32_t A3 = D.AddArc({0, -1}, {1, 0}, {0, 0}, 1, true);
  const std::int32_t Whole = D.AddCircle({5, 0}, 1, 0, true);

  // The upper half counter-clockwise, the lower half clockwise, both from (1,0) to (-1,0).
  EXPECT_EQ(Positions(*D.LinesAlongArc({1, 0}, {-1, 0}, true, 1, {0, 0}), *D.Lines), (std::vector<std::int32_t>{A0, A1}));
  EXPECT_EQ(Positions(*D.LinesAlongArc({1, 0}, {-1, 0}, false, 1, {0, 0}), *D.Lines), (std::vector<std::int32_t>{A3, A2}));
  EXPECT_EQ(D.LinesAlongArc({1, 0}, {-1, 0}, true, 2, {0, 0})->GetCount(), 0);

  EXPECT_EQ(Positions(*D.LinesAlongCircle({0, 0}, true, 1), *D.Lines), (std::vector<std::int32_t>{A0, A1, A2, A3}));
  EXPECT_EQ(Positions(*D.LinesAlongCircle({5, 0}, true, 1), *D.Lines), (std::vector<std::int32_t>{Whole}));
  EXPECT_EQ(D.LinesAlongCircle({9, 9}, true, 1)->GetCount(), 0);
}

TEST_F(MeshChains, RegionsInsideAPolygon) {
  HandMesh M;
  BuildTwoRegions(M, false);
  M.Finish();
  TQMKData& D = M.D;
  // Around region 0 and across region 1.
  const THXPolygon Around{{-0.5, -0.5}, {1.5, -0.5}, {1.5, 2.5}, {-0.5, 2.5}};
  EXPECT_EQ(Positions(*D.RegionsInsidePolygon(&Around), *D.Regions), (std::vector<std::int32_t>{0}));
  // Exactly region 0's outline: its lines lie on the boundary and count as inside.
  const THXPolygon Same{{0, 0}, {1, 0}, {1, 2}, {0, 2}};
  EXPECT_EQ(Positions(*D.RegionsInsidePolygon(&Same), *D.Regions), (std::vector<std::int32_t>{0}));
  const THXPolygon Both{{-1, -1}, {3, -1}, {3, 3}, {-1, 3}};
  EXPECT_EQ(Positions(*D.RegionsInsidePolygon(&Both), *D.Regions), (std::vector<std::int32_t>{0, 1}));
  EXPECT_THROW(D.RegionsInsidePolygon(nullptr), velt::fem::EMeshAssertion);
}
