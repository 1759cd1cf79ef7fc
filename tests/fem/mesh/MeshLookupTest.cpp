#include "Brenzo_Sit.h"
#include "MeshAssertion.h"
#include "FConst.h"
#include "TwoRegions.h"

#include <gtest/gtest.h>

#include <random>

using namespace velt::fem;
using namespace velt::fem::testing;

namespace {

std::vector<std::int32_t> Values(const TLongintList& L) {
  std::vector<std::int32_t> V;
  for (std::int32_t I = 0; I < L.GetCount(); ++I) V.push_back(L.GetValue(L.GetBaseIndex() + I));
  return V;
}

// Inside or on a counter-clockwise triangle.
bool InTriangle(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& P) {
  auto Side = [](const TXYPt& U, const TXYPt& V, const TXYPt& Q) {
    return (V.X - U.X) * (Q.Y - U.Y) - (V.Y - U.Y) * (Q.X - U.X);
  };
  return Side(A, B, P) >= 0 && Side(B, C, P) >= 0 && Side(C, A, P) >= 0;
}

using MeshLookup = MeshTest;

}  // namespace

TEST_F(MeshLookup, CoincidentNodesOfASharedLine) {
  HandMesh M;
  BuildTwoRegions(M, false);
  M.Finish();
  EXPECT_EQ(M.D.FindMeshNode({1, 1}), 2);
  EXPECT_EQ(Values(*M.D.MeshNodesAt({1, 1})), (std::vector<std::int32_t>{2, 8}));
  // The tolerance circle counts, a point beyond it does not.
  EXPECT_EQ(M.D.FindMeshNode({1, 1 + 0.5 * CompareTolerance}), 2);
  EXPECT_EQ(M.D.FindMeshNode({1, 1 + 2 * CompareTolerance}), -1);
  EXPECT_EQ(M.D.MeshNodesAt({0.5, 0.5})->GetCount(), 0);

  HandMesh B;
  BuildTwoRegions(B, true);
  B.Finish();
  EXPECT_EQ(B.D.FindMeshNode({1, 0}), 4);
  EXPECT_EQ(Values(*B.D.MeshNodesAt({1, 0})), (std::vector<std::int32_t>{4, 10, 12}));
}

TEST_F(MeshLookup, NodeAndElementSearchesAgreeWithBruteForce) {
  HandMesh M;
  BuildTwoRegions(M, true);
  M.Finish();
  const TQMKData& D = M.D;
  std::mt19937 Random(47);
  std::uniform_real_distribution<double> Coordinate(-0.5, 2.5), Jitter(-2 * CompareTolerance, 2 * CompareTolerance);
  std::uniform_int_distribution<std::size_t> AnyNode(0, D.MeshNodes.size() - 1);
  for (int I = 0; I < 2000; ++I) {
    // Half the points fall near a node, where the tolerance decides.
    TXYPt P{Coordinate(Random), Coordinate(Random)};
    if (I % 2) {
      const TXYPt N = D.MeshNodes[AnyNode(Random)];
      P = {N.X + Jitter(Random), N.Y + Jitter(Random)};
    }
    std::int32_t Node = -1;
    for (std::size_t K = 0; K < D.MeshNodes.size() && Node == -1; ++K)
      if (XYDistance(D.MeshNodes[K], P) <= CompareTolerance) Node = static_cast<std::int32_t>(K);
    ASSERT_EQ(D.FindMeshNode(P), Node) << P.X << " " << P.Y;

    if (I % 2) continue;  // a point on an element's border may go to either neighbour
    std::int32_t Element = -1;
    for (std::int32_t E = D.PlaneFirst; E < D.PlaneFirst + D.PlaneCount && Element == -1; ++E) {
      const TIntArray& N = D.Elements[static_cast<std::size_t>(E)].Nodes;
      if (InTriangle(D.MeshNodes[static_cast<std::size_t>(N[0])], D.MeshNodes[static_cast<std::size_t>(N[1])],
                     D.MeshNodes[static_cast<std::size_t>(N[2])], P))
        Element = E;
    }
    ASSERT_EQ(D.FindElementAt(P), Element) << P.X << " " << P.Y;
  }
}

TEST_F(MeshLookup, ElementsEdgesRegionsAndLinesOfNodes) {
  HandMesh M;
  BuildTwoRegions(M, true);
  M.Finish();
  TQMKData& D = M.D;

  // A point on the shared line between two nodes: a triangle on each side, the two region edges
  // and the beam edge.
  EXPECT_EQ(Values(*D.TrianglesAt({1, 0.5})), (std::vector<std::int32_t>{0, 5}));
  const auto Edges = Values(*D.EdgesThrough({1, 0.5}));
  ASSERT_EQ(Edges.size(), 3u);
  for (std::int32_t E : Edges) {
    const TEdge& Edge = D.Edges[static_cast<std::size_t>(E)];
    EXPECT_EQ(D.MeshNodes[static_cast<std::size_t>(Edge.NodeA)].X, 1);
    EXPECT_EQ(D.MeshNodes[static_cast<std::size_t>(Edge.NodeB)].X, 1);
  }
  // At the node between the two beam elements the first one answers.
  EXPECT_EQ(D.FindBeamElementAt({1, 1}), 8);
  EXPECT_EQ(D.FindBeamElementAt({1, 1.5}), 9);
  EXPECT_EQ(D.FindBeamElementAt({0.5, 1}), -1);

  EXPECT_EQ(D.TriangleCornerOfNode(2), 2);  // the third node of triangle 0
  EXPECT_EQ(D.TriangleCornerOfNode(12), -1);
  EXPECT_EQ(D.RegionOfNode(8), 1);
  EXPECT_EQ(D.RegionOfNode(13), -1);
  // All nodes at once as one by one, also where a node lies in two regions (the first answers):
  // the first triangle of region 0 listed in region 1 too.
  D.Region(1)->Elements.push_back(0);
  const std::vector<std::int32_t> Regions = D.NodeRegions();
  ASSERT_EQ(Regions.size(), D.MeshNodes.size());
  for (std::int32_t N = 0; N < static_cast<std::int32_t>(Regions.size()); ++N)
    EXPECT_EQ(Regions[static_cast<std::size_t>(N)], D.RegionOfNode(N)) << N;
  EXPECT_EQ(Regions[2], 0);
  D.Region(1)->Elements.pop_back();
  EXPECT_TRUE(D.IsBeamNode(13));
  EXPECT_FALSE(D.IsBeamNode(2));
  EXPECT_EQ(D.LineOfBeamElement(9), kSharedLine);
  EXPECT_THROW(D.LineOfBeamElement(0), velt::fem::EMeshAssertion);

  EXPECT_EQ(D.ElementOutline(4)->GetCount(), 3);
  EXPECT_DOUBLE_EQ(D.ElementOutline(4)->Area(), 0.5);
  EXPECT_EQ(D.ElementOutline(8)->GetCount(), 2);
  D.Elements[8].Kind = 6;  // a transition element: the two nodes of its first face
  EXPECT_EQ(D.ElementOutline(8)->GetCount(), 2);
  EXPECT_THROW(D.ElementOutline(10), velt::fem::EMeshAssertion);
  D.Elements[8].Kind = 9;
  EXPECT_THROW(D.ElementOutline(8), velt::fem::EMeshAssertion);
}

TEST_F(MeshLookup, ClearDataEmptiesEverything) {
  HandMesh M;
  BuildTwoRegions(M, true);
  M.Finish();
  TQMKData& D = M.D;
  D.Sorted = true;
  D.MeshErrors->Add(3, u"Chyba", nullptr);
  D.ClearData();
  EXPECT_EQ(D.Nodes->GetCount() + D.Lines->GetCount() + D.Regions->GetCount(), 0);
  EXPECT_TRUE(D.MeshNodes.empty() && D.Edges.empty() && D.Elements.empty());
  EXPECT_FALSE(D.MeshValid || D.Sorted);
  EXPECT_EQ(D.QuadTree, nullptr);
  std::int32_t Errors = -1;
  D.MeshErrors->get_Count(&Errors);
  EXPECT_EQ(Errors, 0);
  EXPECT_EQ(D.PlaneFirst, -1);
  EXPECT_EQ(D.BeamCount, 0);
  EXPECT_EQ(D.FindElementAt({0.5, 0.5}), -1);
  EXPECT_EQ(D.FindBeamElementAt({1, 1}), -1);
  D.ClearData();  // an empty mesh stays empty
  EXPECT_EQ(D.Lines->GetCount(), 0);
}
