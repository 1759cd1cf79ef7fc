#include "Brenzo_Sit.h"

#include "FConst.h"

#include <gtest/gtest.h>

using namespace velt::fem;

namespace {

class CorrectorData : public ::testing::Test {
 protected:
  void SetUp() override { RegisterMeshClasses(); }
  TQMKData D;
  std::int32_t Region(std::vector<TXYPt> P) { return D.AddRegion(*NewXYPtList(P)); }
  TIntArray LinesOf(std::int32_t R) {
    TIntArray L;
    for (std::int32_t I = 0; I < D.Region(R)->Lines->GetCount(); ++I)
      L.push_back(D.Lines->IndexOf(D.Region(R)->Line(I)));
    return L;
  }
};

}  // namespace

TEST_F(CorrectorData, MergingKeepsTheFirstOfEqualItems) {
  D.AddNode({1, 1});
  D.AddNode({1, 1});
  D.AddNode({1, 1 + CompareTolerance / 2});
  D.AddNode({2, 1});
  auto* L = new TQMKLinie(&D);
  L->StartNode = D.Node(2);
  L->EndNode = D.Node(3);
  D.Lines->Add(L);
  auto* M = new TQMKLinie(&D);
  M->StartNode = D.Node(3);
  M->EndNode = D.Node(1);
  D.Lines->Add(M);
  D.MergeNodes();
  ASSERT_EQ(D.Nodes->GetCount(), 2);
  EXPECT_EQ(L->StartNode, D.Node(0));
  EXPECT_EQ(M->EndNode, D.Node(0));

  // The two lines now join the same nodes in opposite order: one is enough, and the region
  // that used the second uses the first.
  auto* R = new TQMKOblast(&D, true);
  R->AddLine(M);
  D.Regions->Add(R);
  auto* R2 = new TQMKOblast(&D, true);
  R2->AddLine(L);
  D.Regions->Add(R2);
  D.MergeLines();
  ASSERT_EQ(D.Lines->GetCount(), 1);
  EXPECT_EQ(R->Line(0), L);
  D.MergeRegions();
  EXPECT_EQ(D.Regions->GetCount(), 1);
  EXPECT_EQ(D.Region(0), R);
}

TEST_F(CorrectorData, SplittingLines) {
  Region({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  const std::int32_t Mid = D.NodeAt(1, 0);
  EXPECT_EQ(D.NodeAt(1, 0), Mid);
  EXPECT_EQ(D.Nodes->GetCount(), 5);
  const std::int32_t Part = D.SplitLine(0, Mid);  // line 0 runs (0,0)-(2,0)
  EXPECT_EQ(Part, 4);
  EXPECT_EQ(D.Line(0)->EndNode, D.Node(Mid));
  EXPECT_EQ(D.Line(Part)->StartNode, D.Node(Mid));
  EXPECT_EQ(D.Line(Part)->EndNode, D.Node(1));
  EXPECT_EQ(LinesOf(0), (TIntArray{0, 1, 2, 3, 4}));
  // Splitting again where the part exists already reuses it.
  D.Line(0)->EndNode = D.Node(1);
  EXPECT_EQ(D.SplitLine(0, Mid), Part);
  EXPECT_EQ(D.Lines->GetCount(), 5);

  const std::int32_t C = D.AddCircle({5, 5}, 1, 0, true);
  const std::int32_t On = D.NodeAt(6, 5);
  EXPECT_EQ(D.SplitLine(C, On), C);
  EXPECT_EQ(D.Line(C)->LineKind, 1);
  EXPECT_EQ(D.Line(C)->StartNode, D.Node(On));
  EXPECT_EQ(D.Line(C)->EndNode, D.Node(On));
  EXPECT_DOUBLE_EQ(D.Line(C)->Length(), 2 * M_PI);
  EXPECT_THROW(D.SplitLine(99, On), EVeltException);
}

TEST_F(CorrectorData, SplittingRegions) {
  // Two squares side by side, (0,0)-(1,1) and (1,0)-(2,1), and a region holding all their lines.
  const std::int32_t Left = Region({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  const std::int32_t Right = Region({{1, 0}, {2, 0}, {2, 1}, {1, 1}});
  const TIntArray A = LinesOf(Left), B = LinesOf(Right);
  auto Whole = [&] {
    auto* R = new TQMKOblast(&D, true);
    for (std::int32_t I = 0; I < D.Lines->GetCount(); ++I) R->AddLine(D.Line(I));
    return D.Regions->Add(R);
  };
  std::int32_t Out = 0;
  const TIntArray Other = {0, 4};  // lines of no region

  // A is another region's lines, B is new: the region takes B.
  std::int32_t W = Whole();
  EXPECT_EQ(D.SplitRegion(W, A, Other, &Out), 2);
  EXPECT_EQ(Out, Left);
  EXPECT_EQ(LinesOf(W), Other);

  // Both exist and the region is neither: the region goes.
  W = Whole();
  const std::int32_t Before = D.Regions->GetCount();
  EXPECT_EQ(D.SplitRegion(W, A, B, &Out), 3);
  EXPECT_EQ(D.Regions->GetCount(), Before - 1);

  // The region is A and B exists: nothing changes; B missing: a copy with B is appended.
  EXPECT_EQ(D.SplitRegion(Left, A, B, &Out), 4);
  EXPECT_EQ(Out, -1);
  EXPECT_EQ(D.SplitRegion(Left, A, TIntArray{1, 5}, &Out), 5);
  EXPECT_EQ(LinesOf(Out), (TIntArray{1, 5}));

  // Neither exists: the region takes A, a copy takes B.
  W = Whole();
  const TIntArray A2 = {0, 1}, B2 = {2, 3};
  EXPECT_EQ(D.SplitRegion(W, A2, B2, &Out), 0);
  EXPECT_EQ(LinesOf(W), A2);
  EXPECT_EQ(LinesOf(Out), B2);
  // Only B exists: the region takes A and answers B's region.
  W = Whole();
  EXPECT_EQ(D.SplitRegion(W, TIntArray{0, 3}, B2, &Out), 1);
  EXPECT_EQ(LinesOf(W), (TIntArray{0, 3}));
  EXPECT_EQ(LinesOf(Out), B2);
}

TEST_F(CorrectorData, PointInRegion) {
  const std::int32_t R = Region({{0, 0}, {4, 0}, {4, 3}});
  EXPECT_EQ(D.PointInRegion(R, 3, 1), 1);
  EXPECT_EQ(D.PointInRegion(R, 1, 2), -1);
  EXPECT_EQ(D.PointInRegion(R, 2, 1.5), 0);
  auto* Open = new TQMKOblast(&D, true);
  Open->AddLine(D.Line(0));
  Open->AddLine(D.Line(1));
  D.Regions->Add(Open);
  EXPECT_EQ(D.PointInRegion(1, 3, 1), -1);
  EXPECT_THROW(D.PointInRegion(5, 0, 0), EVeltException);
}

TEST_F(CorrectorData, OptimizerSeesNodePairsAsElements) {
  for (int I = 0; I < 12; ++I) D.AddMeshNode({double(I), 0});
  for (int I = 0; I < 10; ++I) D.Elements.push_back({0, {I, I + 1, I + 2}, {}, 0, 0, {}});
  D.NodePairs = {{1, 7}, {2, 8}, {3, 9}};
  velt::meshgen::IVeltOptimizerData* O = nullptr;
  ASSERT_EQ(D.QueryInterface(velt::meshgen::IVeltOptimizerData::iid(), reinterpret_cast<void**>(&O)), velt::com::S_OK);
  EXPECT_EQ(O->get_Node_Count(), 12);
  EXPECT_EQ(O->get_Element_Count(), 13);
  EXPECT_EQ(O->get_Element_NodeCount(9), 3);
  EXPECT_EQ(O->get_Element_NodeCount(11), 2);
  EXPECT_EQ(O->get_Element_Node(4, 2), 6);
  EXPECT_EQ(O->get_Element_Node(11, 1), 8);
  EXPECT_THROW(O->get_Element_NodeCount(13), EVeltException);
  EXPECT_THROW(O->get_Element_Node(11, 2), EVeltException);
  EXPECT_THROW(O->get_Element_Node(0, 3), EVeltException);
  O->Node_Renumber(3, 3);
  O->Node_Renumber(3, 5);
  ASSERT_EQ(D.RenumberPairs.size(), 1u);
  EXPECT_EQ(D.RenumberPairs[0].B, 5);
}
