// The phases of the generation run on hand-made generator output: region nodes, beam and
// transition elements, edges, extents, midside nodes and node pairs.

#include "HandTempData.h"
#include "MeshAssertion.h"

#include <gtest/gtest.h>

#include <set>

using namespace velt::fem;
using handmesh::HandMesh;
using handmesh::NodesAt;

namespace {

// Runs the steps that turn generator output into a finished mesh, on small meshes whose points and
// triangles are written out by hand. A HandMesh is given its regions and lines, sorted, filled
// with points and elements, and started; the steps then run on its mesh H.D. They build on each
// other: region nodes, polylines, beam and transition elements, edges, extents, midside nodes, and
// last the node pairs. Where a step has to stop, AssertionText returns the text of the assertion,
// so that a test can tell one stop from another.
std::string AssertionText(const std::function<void()>& F) {
  try {
    F();
  } catch (const EMeshAssertion& E) {
    return E.Text();
  }
  // Reached when nothing was thrown, so a missing stop fails the comparison with a readable text.
  // Exceptions of other types pass through.
  return "<none>";
}

// A set, because neighbouring triangles share corners; the tests only ask whether a node belongs
// to the region.
std::set<std::int32_t> NodesOfRegion(const TQMKData& D, std::int32_t R) {
  std::set<std::int32_t> S;
  for (std::int32_t E : D.Region(R)->Elements)
    for (std::int32_t N : D.Elements[static_cast<std::size_t>(E)].Nodes) S.insert(N);
  return S;
}

// Phases 1 to 4.
void Elements(TQMKData& D) {
  D.NumberRegionNodes(nullptr);
  // The polylines have to be there before the beams, which get one element per polyline segment.
  D.RebuildPolylines();
  D.CreateBeamElements();
  D.CreateTransitionElements();
}

TEST(MeshPhases, TwoRegionsSharingALineGetTwoNodesAtEveryPointRecordedPerSide) {
  HandMesh H;
  handmesh::TwoSquares(H);
  H.Start();
  H.D->NumberRegionNodes(nullptr);
  const TQMKData& D = *H.D;
  // Five distinct points in each region, none shared between them.
  EXPECT_EQ(D.MeshNodes.size(), 10u);
  const std::int32_t L = H.LineAt({1, 0}, {1, 1});
  const TQMKLinie& Line = *D.Line(L);
  ASSERT_EQ(Line.Region1, 0);  // the left square, on the left of the upward line
  ASSERT_EQ(Line.Region2, 1);
  const auto& S1 = D.TempData->LineSide1Nodes[static_cast<std::size_t>(L)];
  const auto& S2 = D.TempData->LineSide2Nodes[static_cast<std::size_t>(L)];
  // One entry per point on the line: its two ends and the middle. Both lists run in the line's
  // direction, so equal positions mean the same place.
  ASSERT_EQ(S1.size(), 3u);
  ASSERT_EQ(S2.size(), 3u);
  const auto Left = NodesOfRegion(D, 0), Right = NodesOfRegion(D, 1);
  const TXYPt Along[] = {{1, 0}, {1, 0.5}, {1, 1}};
  for (std::size_t J = 0; J < 3; ++J) {
    EXPECT_EQ(NodesAt(D, Along[J]).size(), 2u);
    EXPECT_TRUE(SameXYPoint(D.MeshNodes[static_cast<std::size_t>(S1[J])], Along[J]));
    EXPECT_TRUE(SameXYPoint(D.MeshNodes[static_cast<std::size_t>(S2[J])], Along[J]));
    // Coordinates cannot tell the twins apart, so membership in the regions' elements shows that
    // each list holds the nodes of its own side.
    EXPECT_TRUE(Left.count(S1[J]) && !Right.count(S1[J]));
    EXPECT_TRUE(Right.count(S2[J]) && !Left.count(S2[J]));
  }
  // Every element's corners lie where its generated points lay.
  for (std::size_t E = 0; E < H.Els.size(); ++E)
    for (std::size_t K = 0; K < 3; ++K)
      EXPECT_TRUE(SameXYPoint(D.MeshNodes[static_cast<std::size_t>(D.Elements[E].Nodes[K])],
                              H.Gen[static_cast<std::size_t>(H.Els[E].Corners[K])]));
}

// A 2 x 1 region with an inner line from (1, 0) up to (1, Top); the elements on each side.
struct InnerLineCase {
  const char* Name;
  bool Crossing;  // the line ends on the top boundary, else at (1, 1) inside a 2 x 2 region
  // Both cases have seven generated points. Crossing doubles all three points on the line, 7 + 3 =
  // 10; ending inside doubles two, 7 + 2 = 9.
  std::size_t Nodes;
  std::size_t AtStart, AtMiddle, AtEnd;
};

TEST(MeshPhases, InnerLineDoublesItsPointsExceptAnEndInsideTheRegion) {
  for (const InnerLineCase& C : {InnerLineCase{"crossing", true, 10, 2, 2, 2}, InnerLineCase{"ending inside", false, 9, 2, 2, 1}}) {
    SCOPED_TRACE(C.Name);
    HandMesh H;
    if (C.Crossing) {
      H.Region({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}});
      H.Line({1, 0}, {1, 1});
      H.Sort();
      for (TXYPt P : {TXYPt{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {1, 0.5}}) H.Point(P);
      // The first three triangles lie left of the line and the last three right of it. The two
      // groups meet only along the line, so all its points can be split.
      for (std::vector<std::int32_t> T : {std::vector<std::int32_t>{0, 1, 6}, {0, 6, 4}, {0, 4, 5}, {1, 2, 6}, {2, 3, 6}, {6, 3, 4}})
        H.Element(0, T);
    } else {
      H.Region({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}});
      H.Line({1, 0}, {1, 1});
      H.Sort();
      for (TXYPt P : {TXYPt{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}, {1, 0.5}}) H.Point(P);
      // Here the triangles (0, 5, 4), (3, 4, 5) and (2, 3, 5) lead round the tip at (1, 1) from
      // one side to the other, so the tip stays one node.
      for (std::vector<std::int32_t> T : {std::vector<std::int32_t>{0, 1, 6}, {0, 6, 5}, {0, 5, 4}, {1, 2, 6}, {2, 5, 6}, {2, 3, 5}, {3, 4, 5}})
        H.Element(0, T);
    }
    // Sorting has to have put the line among the region's inner lines, or there would be nothing
    // to split along.
    ASSERT_EQ(H.D->Region(0)->InnerLines.size(), 1u);
    H.Start();
    H.D->NumberRegionNodes(nullptr);
    const TQMKData& D = *H.D;
    EXPECT_EQ(D.MeshNodes.size(), C.Nodes);
    EXPECT_EQ(NodesAt(D, {1, 0}).size(), C.AtStart);
    EXPECT_EQ(NodesAt(D, {1, 0.5}).size(), C.AtMiddle);
    EXPECT_EQ(NodesAt(D, {1, 1}).size(), C.AtEnd);
    // The left side's list holds the nodes of the elements left of the line.
    const std::int32_t L = H.LineAt({1, 0}, {1, 1});
    const auto& S1 = D.TempData->LineSide1Nodes[static_cast<std::size_t>(L)];
    const auto& S2 = D.TempData->LineSide2Nodes[static_cast<std::size_t>(L)];
    ASSERT_EQ(S1.size(), 3u);
    EXPECT_NE(S1[0], S2[0]);
    EXPECT_NE(S1[1], S2[1]);
    // The lists share their last node exactly when the line ends inside the region.
    EXPECT_EQ(S1[2] == S2[2], !C.Crossing);
    const auto& First = D.Elements[0].Nodes;  // (0,0), (1,0), (1,0.5): left of the line
    EXPECT_EQ(First[1], S1[0]);
    EXPECT_EQ(First[2], S1[1]);
  }
}

TEST(MeshPhases, ASideMetAThirdTimeStops) {
  HandMesh H;
  H.Region({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}});
  H.Line({1, 0}, {1, 1});
  H.Sort();
  for (TXYPt P : {TXYPt{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {1, 0.5}}) H.Point(P);
  // The last triangle is the surplus one. Its edge from point 0 to point 6 already lies between
  // (0, 1, 6) and (0, 6, 4), so it is met a third time.
  for (std::vector<std::int32_t> T : {std::vector<std::int32_t>{0, 1, 6}, {0, 6, 4}, {0, 4, 5}, {1, 2, 6}, {2, 3, 6}, {6, 3, 4}, {6, 0, 2}})
    H.Element(0, T);
  H.Start();
  EXPECT_EQ(AssertionText([&] { H.D->NumberRegionNodes(nullptr); }), "Hrana je již mezi dvěma prvky!");
}

TEST(MeshPhases, ABeamBetweenTwoRegionsHasThreeNodesPerPoint) {
  HandMesh H;
  handmesh::TwoSquares(H);
  const std::int32_t L = H.LineAt({1, 0}, {1, 1});
  H.D->Line(L)->IsBeam = true;
  H.Start();
  Elements(*H.D);
  const TQMKData& D = *H.D;
  // One node for each region and one of the beam's own.
  for (TXYPt P : {TXYPt{1, 0}, {1, 0.5}, {1, 1}}) EXPECT_EQ(NodesAt(D, P).size(), 3u);
  const TQMKLinie& Line = *D.Line(L);
  ASSERT_EQ(Line.BeamElements.size(), 2u);
  for (std::int32_t E : Line.BeamElements) EXPECT_EQ(D.Elements[static_cast<std::size_t>(E)].Kind, 4);
  // Consecutive beam elements share the node between them, so the beam is one connected chain.
  EXPECT_EQ(D.Elements[static_cast<std::size_t>(Line.BeamElements[0])].Nodes[1],
            D.Elements[static_cast<std::size_t>(Line.BeamElements[1])].Nodes[0]);
  EXPECT_TRUE(Line.TransitionElements1.empty() && Line.TransitionElements2.empty());
}

TEST(MeshPhases, AContactOnSide1GivesOneElementPerSegmentWithRegion2First) {
  HandMesh H;
  handmesh::TwoSquares(H);
  const std::int32_t L = H.LineAt({1, 0}, {1, 1});
  H.D->Line(L)->HasTransition1 = true;
  H.Start();
  Elements(*H.D);
  const TQMKData& D = *H.D;
  const TQMKLinie& Line = *D.Line(L);
  const auto Left = NodesOfRegion(D, 0), Right = NodesOfRegion(D, 1);
  ASSERT_EQ(Line.TransitionElements1.size(), 2u);
  const TXYPt Along[] = {{1, 0}, {1, 0.5}, {1, 1}};
  for (std::size_t S = 0; S < 2; ++S) {
    const TPrvek& E = D.Elements[static_cast<std::size_t>(Line.TransitionElements1[S])];
    EXPECT_EQ(E.Kind, 6);
    ASSERT_EQ(E.Nodes.size(), 4u);
    // Nodes 0 and 1 come from region 2 and nodes 2 and 3 from region 1, although the contact was
    // set on side 1.
    EXPECT_TRUE(Right.count(E.Nodes[0]) && Right.count(E.Nodes[1]));
    EXPECT_TRUE(Left.count(E.Nodes[2]) && Left.count(E.Nodes[3]));
    // Both pairs run in the line's direction and not round the element: for S = 1 the places are
    // Along[1], Along[2], Along[1], Along[2].
    for (std::size_t K = 0; K < 4; ++K)
      EXPECT_TRUE(SameXYPoint(D.MeshNodes[static_cast<std::size_t>(E.Nodes[K])], Along[S + K % 2]));
  }
}

TEST(MeshPhases, TransitionsOnBothSidesWithoutABeamStop) {
  HandMesh H;
  handmesh::TwoSquares(H);
  TQMKLinie& Line = *H.D->Line(H.LineAt({1, 0}, {1, 1}));
  // Both flags are set while IsBeam is not, which is the combination that is refused.
  Line.HasTransition1 = Line.HasTransition2 = true;
  H.Start();
  EXPECT_EQ(AssertionText([&] { Elements(*H.D); }),
            "Není možno definovat přechodový prvek na obou stranách zvlášť, když na linii není nosník!");
}

TEST(MeshPhases, AClosedBeamOfNPointsGivesNMinusOneElementsEndingOnTheFirstNode) {
  TQMKData D;
  TQMKLinie& C = *D.Line(D.AddCircle({0, 0}, 2, 0, true));
  C.IsBeam = true;
  // No temporary data are made here; the beam needs only the line and its polyline, which is
  // therefore built by hand.
  C.BuildPolyline();
  const std::int32_t N = C.Polyline->GetCount();
  ASSERT_GT(N, 3);
  D.CreateBeamElements();
  // The closed polyline repeats its first point at the end. Four points, for example, would be
  // three distinct places, giving three nodes and three elements.
  ASSERT_EQ(C.BeamElements.size(), static_cast<std::size_t>(N - 1));
  EXPECT_EQ(D.MeshNodes.size(), static_cast<std::size_t>(N - 1));
  EXPECT_EQ(D.Elements.back().Nodes[1], D.Elements.front().Nodes[0]);
}

TEST(MeshPhases, EdgesExtentsAndMidsideNodes) {
  HandMesh H;
  handmesh::TwoSquares(H);
  const std::int32_t L = H.LineAt({1, 0}, {1, 1});
  H.D->Line(L)->IsBeam = true;
  H.Start();
  TQMKData& D = *H.D;
  Elements(D);
  // It is added before the edges and extents are made, so both steps have to cope with an empty
  // node list. It adds no edge: 7 + 7 + 2 = 16.
  D.Elements.push_back(TPrvek{});  // an element without nodes
  D.Elements.back().Kind = 4;
  D.CreateEdges();
  // Seven edges in each square (five on its border, two inside) and one per beam element.
  EXPECT_EQ(D.Edges.size(), 16u);
  const TQMKLinie& Line = *D.Line(L);
  ASSERT_EQ(Line.EdgeChain1.size(), 2u);
  ASSERT_EQ(Line.EdgeChain2.size(), 2u);
  ASSERT_EQ(Line.BeamEdgeChain.size(), 2u);
  D.ComputeElementExtents();
  // With no nodes the extent stays inverted, its minimum above its maximum, so that no point can
  // lie in it.
  const TXYRect None = D.Elements.back().Extent;
  EXPECT_EQ(None.X1, 1.7e308);
  EXPECT_EQ(None.Y1, 1.7e308);
  EXPECT_EQ(None.X2, -1.7e308);
  EXPECT_EQ(None.Y2, -1.7e308);
  const TXYRect First = D.Elements[0].Extent;  // (0,0), (1,0), (1,0.5)
  EXPECT_EQ(First.X1, 0);
  EXPECT_EQ(First.Y1, 0);
  EXPECT_EQ(First.X2, 1);
  EXPECT_EQ(First.Y2, 0.5);
  // The empty element is taken out again before the midside nodes are added.
  D.Elements.pop_back();
  D.AddMidsideNodes();
  // Three edges on the line (side 1, side 2, beam) give three midside nodes at each middle.
  EXPECT_EQ(NodesAt(D, {1, 0.25}).size(), 3u);
  EXPECT_EQ(NodesAt(D, {1, 0.75}).size(), 3u);
  const TPrvek& T = D.Elements[0];
  ASSERT_EQ(T.Kind, 1);
  ASSERT_EQ(T.Nodes.size(), 6u);
  // Node 3 + K lies between corner K and the next one, going round: (0, 0) and (1, 0) give (0.5,
  // 0), and the last corner pairs with the first. The halves are exact in binary, so plain
  // equality will do.
  const TXYPt Mid[] = {{0.5, 0}, {1, 0.25}, {0.5, 0.25}};
  for (std::size_t K = 0; K < 3; ++K) {
    EXPECT_EQ(D.MeshNodes[static_cast<std::size_t>(T.Nodes[3 + K])].X, Mid[K].X);
    EXPECT_EQ(D.MeshNodes[static_cast<std::size_t>(T.Nodes[3 + K])].Y, Mid[K].Y);
  }
  // A midside node raises the kind by one: triangles go from 0 to 1, beams from 4 to 5.
  for (std::int32_t E : Line.BeamElements) EXPECT_EQ(D.Elements[static_cast<std::size_t>(E)].Kind, 5);
  // The step may run only once on a mesh; a second call stops.
  EXPECT_EQ(AssertionText([&] { D.AddMidsideNodes(); }), "Assertion failure");
}

TEST(MeshPhases, TwinsAlongASharedLineArePairedMidsideNodesIncludedAndAContactLineHasNone) {
  for (bool Contact : {false, true}) {
    SCOPED_TRACE(Contact ? "contact" : "plain");
    HandMesh H;
    handmesh::TwoSquares(H);
    H.D->Line(H.LineAt({1, 0}, {1, 1}))->HasTransition1 = Contact;
    H.Start();
    TQMKData& D = *H.D;
    Elements(D);
    D.CreateEdges();
    D.ComputeElementExtents();
    D.AddMidsideNodes();
    D.CollectNodePairs();
    // Where a transition element joins the two sides, the twins are not paired as well.
    if (Contact) {
      EXPECT_TRUE(D.NodePairs.empty());
      continue;
    }
    std::set<std::pair<double, double>> Places;
    for (const TNodePair& P : D.NodePairs) {
      // The smaller index comes first, which gives a pair one form only.
      EXPECT_LT(P.A, P.B);
      const TXYPt A = D.MeshNodes[static_cast<std::size_t>(P.A)], B = D.MeshNodes[static_cast<std::size_t>(P.B)];
      EXPECT_TRUE(SameXYPoint(A, B));
      Places.insert({A.X, A.Y});
    }
    // Three line points and two midside points. As the set below also has five places, no place is
    // paired twice.
    EXPECT_EQ(D.NodePairs.size(), 5u);
    EXPECT_EQ(Places, (std::set<std::pair<double, double>>{{1, 0}, {1, 0.25}, {1, 0.5}, {1, 0.75}, {1, 1}}));
  }
}

TEST(MeshPhases, AFreeBeamEndTouchingNothingFails) {
  HandMesh H;
  handmesh::TwoSquares(H);
  // From the top of the shared line up into the air.
  const std::int32_t L = H.Line({1, 1}, {1, 3});
  H.Sort();
  H.D->Line(L)->IsBeam = true;
  H.Point({1, 2});
  H.Point({1, 3});
  H.Start();
  TQMKData& D = *H.D;
  Elements(D);
  D.CreateEdges();
  D.ComputeElementExtents();
  // The end at (1, 3) has no region's node or element to be joined to.
  EXPECT_EQ(AssertionText([&] { D.CollectNodePairs(); }), "Volný konec nosníku!");
  // Its start was joined to the side-1 node of the shared line's end before.
  const auto Start = NodesAt(D, {1, 1});
  ASSERT_FALSE(D.NodePairs.empty());
  // Pairs collected before the stop stay in the list, and the last of them is the join at the
  // beam's start.
  const TNodePair P = D.NodePairs.back();
  EXPECT_TRUE(std::count(Start.begin(), Start.end(), P.A) && std::count(Start.begin(), Start.end(), P.B));
}

}  // namespace

namespace {

// A strip of 2 N triangles with an inner line across it near one end: numbering the long side
// goes N elements deep, beyond what a walk on the call stack would survive.
TEST(MeshPhases, ALongRegionWithAnInnerLineIsNumberedWhole) {
  constexpr std::int32_t N = 50000;
  HandMesh H;
  // N has to be a constant expression: braces refuse to narrow a variable integer to a double.
  H.Region({{0, 0}, {1, 0}, {N, 0}, {N, 1}, {1, 1}, {0, 1}});
  H.Line({1, 0}, {1, 1});
  H.Sort();
  for (std::int32_t I = 0; I <= N; ++I) {
    H.Point({static_cast<double>(I), 0});
    H.Point({static_cast<double>(I), 1});
  }
  for (std::int32_t I = 0; I < N; ++I) {
    // For I = 1 these are 2, 3, 4 and 5, at (1, 0), (1, 1), (2, 0) and (2, 1). The cell is cut
    // into the counter-clockwise triangles (2, 4, 5) and (2, 5, 3).
    const std::int32_t B = 2 * I, T = 2 * I + 1, B1 = 2 * I + 2, T1 = 2 * I + 3;
    H.Element(0, {B, B1, T1});
    H.Element(0, {B, T1, T});
  }
  H.Start();
  H.D->NumberRegionNodes(nullptr);
  const TQMKData& D = *H.D;
  // Every point once, the line's two points twice.
  EXPECT_EQ(D.MeshNodes.size(), static_cast<std::size_t>(2 * (N + 1) + 2));
  EXPECT_EQ(NodesAt(D, {1, 0}).size(), 2u);
  // The next column is off the line, so its points stay single.
  EXPECT_EQ(NodesAt(D, {2, 1}).size(), 1u);
  EXPECT_EQ(D.Elements.back().Nodes.size(), 3u);
}

}  // namespace
