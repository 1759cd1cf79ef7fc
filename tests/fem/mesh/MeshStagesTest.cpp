#include "Brenzo_Sit.h"
#include "MeshAssertion.h"
#include "TwoRegions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace velt::fem;
using namespace velt::fem::testing;

namespace {

using Groups = std::vector<TIntArray>;
using MeshStages = MeshTest;

TQMKAktivitaLinieArr AllLines(const TQMKData& D, std::uint8_t BeamActive = 1) {
  TQMKAktivitaLinie A;
  A.BeamActive = BeamActive;
  return TQMKAktivitaLinieArr(static_cast<std::size_t>(D.Lines->GetCount()), A);
}

TArrOfBoolean AllRegions(const TQMKData& D, bool Active = true) {
  return TArrOfBoolean(static_cast<std::size_t>(D.Regions->GetCount()), Active);
}

// Two free beams (bordering no region) leaving region 1 at its corner (2,0) and coming back at
// (2,2) through the point (3,0): lines 7 and 8, beam nodes 12 (2,0), 13 (3,0), 14 (3,0), 15 (2,2).
void AddFreeBeams(HandMesh& M) {
  const std::int32_t A = M.FreeLine({2, 0}, {3, 0}), B = M.FreeLine({3, 0}, {2, 2});
  ASSERT_EQ(A, 7);
  ASSERT_EQ(B, 8);
  for (TXYPt P : {TXYPt{2, 0}, {3, 0}, {3, 0}, {2, 2}}) M.Node(P);
  M.Beam(A, {12, 13});
  M.Beam(B, {14, 15});
}

std::string FailureText(const std::function<void()>& Call) {
  try {
    Call();
  } catch (const velt::fem::EMeshAssertion& E) {
    return E.Text();
  }
  return "";
}

}  // namespace

// The groups worked out by hand from the node numbering of the fixture: the shared line's chains
// run from (1,0) upwards and each edge ties its lower-numbered node first, so the ties come at
// (1,1), (1,0), (1,2) in that order; groups keep the order of their first tie.
TEST_F(MeshStages, GroupsOfTwoRegionsAndABeam) {
  struct Case {
    const char* Name;
    bool Beam;
    bool Contact;           // HasTransition1 on the shared line
    std::uint8_t Transition1;
    bool Region1Active;
    Groups Expected;
  };
  const Case Cases[] = {
      {"all active", false, false, 0, true, {{2, 8}, {4, 10}, {0, 6}}},
      {"region 1 inactive", false, false, 0, false, {}},
      {"active contact", false, true, 1, true, {}},
      {"inactive contact", false, true, 0, true, {{2, 8}, {4, 10}, {0, 6}}},
      {"beam between two regions", true, false, 0, true, {{2, 8, 13}, {4, 10, 12}, {0, 6, 14}}},
      {"beam with an active contact on side 1", true, true, 1, true, {{8, 13}, {10, 12}, {6, 14}}},
      {"beam beside an inactive region", true, false, 0, false, {{2, 13}, {4, 12}, {0, 14}}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    HandMesh M;
    BuildTwoRegions(M, C.Beam);
    M.Finish();
    M.D.Line(kSharedLine)->HasTransition1 = C.Contact;
    TQMKAktivitaLinieArr Lines = AllLines(M.D);
    Lines[kSharedLine].Transition1Active = C.Transition1;
    TArrOfBoolean Regions = AllRegions(M.D);
    Regions[1] = C.Region1Active;
    EXPECT_EQ(M.D.StageNodeGroups(Regions, Lines)->Skupiny, C.Expected);
  }
}

TEST_F(MeshStages, FreeBeamEndsAreJoinedOnlyToWhatIsActive) {
  HandMesh M;
  BuildTwoRegions(M, false);
  AddFreeBeams(M);
  M.Finish();
  TQMKData& D = M.D;
  // The beam ends at the region's corners take the region node there (11 at (2,0), 7 at (2,2)).
  EXPECT_EQ(D.StageNodeGroups(AllRegions(D), AllLines(D))->Skupiny,
            (Groups{{2, 8}, {4, 10}, {0, 6}, {11, 12}, {13, 14}, {7, 15}}));
  EXPECT_TRUE(D.StageIsConnected(AllRegions(D), AllLines(D)));

  // Without the second beam the first one's end at (3,0) hangs in the air.
  TQMKAktivitaLinieArr Lines = AllLines(D);
  Lines[8].BeamActive = 0;
  EXPECT_EQ(FailureText([&] { D.StageNodeGroups(AllRegions(D), Lines); }), "Volný konec nosníku!");
  EXPECT_FALSE(D.StageIsConnected(AllRegions(D), Lines));
  // Without region 1 the start at its corner has nothing to hold on to.
  TArrOfBoolean Regions = AllRegions(D);
  Regions[1] = false;
  EXPECT_EQ(FailureText([&] { D.StageNodeGroups(Regions, AllLines(D)); }), "Volný počátek nosníku!");
  EXPECT_FALSE(D.StageIsConnected(Regions, AllLines(D)));
}

TEST_F(MeshStages, ActivityArraysMustFitTheMesh) {
  HandMesh M;
  BuildTwoRegions(M, false);
  M.Finish();
  TQMKData& D = M.D;
  TArrOfBoolean Short(1, true);
  TQMKAktivitaLinieArr FewLines(2);
  EXPECT_EQ(FailureText([&] { D.StageNodeGroups(Short, AllLines(D)); }), "Chybná definice aktivity oblastí!");
  EXPECT_EQ(FailureText([&] { D.StageNodeGroups(AllRegions(D), FewLines); }), "Chybná definice aktivity linií!");
  EXPECT_EQ(FailureText([&] { D.StageIsConnected(AllRegions(D), FewLines); }), "Chybná definice aktivity linií!");
  TParBoduArray Subst;
  EXPECT_EQ(FailureText([&] { D.StageSubstituteNodes(Short, Subst, AllLines(D), AllRegions(D), AllLines(D)); }),
            "Assertion failure");
}

TEST_F(MeshStages, ConnectivityCrossesLinesOnly) {
  {
    HandMesh M;
    BuildTwoRegions(M, false);
    M.Finish();
    EXPECT_TRUE(M.D.StageIsConnected(AllRegions(M.D), AllLines(M.D, 0)));
    EXPECT_TRUE(M.D.StageIsConnected(AllRegions(M.D, false), AllLines(M.D, 0)));
  }
  {
    // Two squares touching at the corner (1,1) only.
    HandMesh M;
    M.Region({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    M.Region({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    M.Finish();
    EXPECT_FALSE(M.D.StageIsConnected(AllRegions(M.D), AllLines(M.D, 0)));
    TArrOfBoolean One = AllRegions(M.D);
    One[1] = false;
    EXPECT_TRUE(M.D.StageIsConnected(One, AllLines(M.D, 0)));
  }
  {
    // An island is reached through its surrounding region only while that region is active.
    HandMesh M;
    M.Region({{0, 0}, {6, 0}, {6, 6}, {0, 6}});
    M.Region({{1, 1}, {5, 1}, {5, 5}, {1, 5}});
    M.Region({{2, 2}, {4, 2}, {4, 4}, {2, 4}});
    M.Finish();
    // Each island's boundary belongs to its surrounding region too, on the side left free.
    for (std::int32_t Outer : {0, 1}) {
      M.D.Region(Outer)->InnerRegions = {Outer + 1};
      for (std::int32_t L = 4 * (Outer + 1); L < 4 * (Outer + 2); ++L) {
        M.D.Region(Outer)->AddLine(M.D.Line(L));
        (M.D.Line(L)->Region1 == -1 ? M.D.Line(L)->Region1 : M.D.Line(L)->Region2) = Outer;
      }
    }
    TArrOfBoolean Regions = AllRegions(M.D);
    EXPECT_TRUE(M.D.StageIsConnected(Regions, AllLines(M.D, 0)));
    Regions[1] = false;
    EXPECT_FALSE(M.D.StageIsConnected(Regions, AllLines(M.D, 0)));
  }
  {
    // A free circular beam is never connected.
    HandMesh M;
    BuildTwoRegions(M, false);
    const std::int32_t Circle = M.D.AddCircle({5, 5}, 1, 0, true);
    for (TXYPt P : {TXYPt{6, 5}, {4, 5}, {6, 5}}) M.Node(P);
    M.Beam(Circle, {12, 13, 14});
    M.Finish();
    EXPECT_FALSE(M.D.StageIsConnected(AllRegions(M.D), AllLines(M.D)));
    EXPECT_TRUE(M.D.StageIsConnected(AllRegions(M.D), AllLines(M.D, 0)));
  }
}

// A ring beam round an island, as the sorter leaves it: the circle is listed with the island only
// (side 1) and borders the surrounding region on side 2. The ring is held by whichever of the two
// is active: an excavated opening keeps its lining.
TEST_F(MeshStages, ARingBeamIsHeldByTheRegionOnEitherSide) {
  struct Case {
    const char* Name;
    bool Outer, Island;
    bool Connected;
  };
  const Case Cases[] = {
      {"both regions active", true, true, true},
      {"the island excavated", true, false, true},
      {"the island alone", false, true, true},
      {"neither region", false, false, false},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    HandMesh M;
    M.Region({{0, 0}, {6, 0}, {6, 6}, {0, 6}});
    const std::int32_t Circle = M.D.AddCircle({3, 3}, 1, 0, true);
    for (TXYPt P : {TXYPt{4, 3}, {2, 3}, {4, 3}}) M.Node(P);
    M.Beam(Circle, {0, 1, 2});
    M.Finish();
    auto* Island = new TQMKOblast(&M.D, true);
    Island->AddLine(M.D.Line(Circle));
    M.D.Regions->Add(Island);
    M.D.Region(0)->InnerRegions = {1};
    M.D.Line(Circle)->Region1 = 1;
    M.D.Line(Circle)->Region2 = 0;
    TArrOfBoolean Regions{C.Outer, C.Island};
    EXPECT_EQ(M.D.StageIsConnected(Regions, AllLines(M.D)), C.Connected);
  }
}

// Records are {removed node, taking node}; the expected lists follow from the fixture's numbering.
TEST_F(MeshStages, NodesTakenOverBetweenStages) {
  struct Case {
    const char* Name;
    bool Region0ActiveNow;
    std::uint8_t BeamActiveNow;
    bool EndBeams;               // two beams leaving the shared beam's top end (1,2)
    std::uint8_t FirstEndHinge;  // the first of them is hinged there
    TParBoduArray Expected;
  };
  const Case Cases[] = {
      // The removed beam's nodes go to side 1 (region 0): 13 → 2 at (1,1), 12 → 4, 14 → 0.
      {"beam removed between two active regions", true, 0, false, 0, {{13, 2}, {12, 4}, {14, 0}}},
      // An active beam end takes over for good; of two, the one without a hinge.
      {"beam removed where two beams meet it, one hinged", true, 0, true, 1, {{13, 2}, {12, 4}, {14, 17}}},
      {"beam removed where two beams meet it, none hinged", true, 0, true, 0, {{13, 2}, {12, 4}, {14, 15}}},
      // A region removed under an active beam: its nodes along the beam go to the beam.
      {"region removed under a beam", false, 1, false, 0, {{4, 12}, {2, 13}, {0, 14}}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    HandMesh M;
    BuildTwoRegions(M, true);
    if (C.EndBeams) {
      const std::int32_t A = M.FreeLine({1, 2}, {0.5, 3}), B = M.FreeLine({1, 2}, {1.5, 3});
      for (TXYPt P : {TXYPt{1, 2}, {0.5, 3}, {1, 2}, {1.5, 3}}) M.Node(P);
      M.Beam(A, {15, 16});
      M.Beam(B, {17, 18});
    }
    M.Finish();
    TQMKData& D = M.D;
    const TQMKAktivitaLinieArr Before = AllLines(D);
    TQMKAktivitaLinieArr Now = AllLines(D);
    Now[kSharedLine].BeamActive = C.BeamActiveNow;
    if (C.EndBeams) Now[7].StartHinge = C.FirstEndHinge;
    TArrOfBoolean RegionsNow = AllRegions(D);
    RegionsNow[0] = C.Region0ActiveNow;
    TParBoduArray Subst{{99, 98}};  // emptied first
    D.StageSubstituteNodes(AllRegions(D), Subst, Now, RegionsNow, Before);
    ASSERT_EQ(Subst.size(), C.Expected.size());
    for (std::size_t I = 0; I < Subst.size(); ++I) {
      EXPECT_EQ(Subst[I].A, C.Expected[I].A) << I;
      EXPECT_EQ(Subst[I].B, C.Expected[I].B) << I;
    }
  }
}

TEST_F(MeshStages, MidsideNodesAreTiedWithTheirEdges) {
  HandMesh M;
  BuildTwoRegions(M, false);
  M.Finish();
  TQMKData& D = M.D;
  // Midside nodes 12 to 15 on the shared line's edges: 12, 13 at (1,0.5) and 14, 15 at (1,1.5).
  const TQMKLinie& L = *D.Line(kSharedLine);
  for (std::size_t I = 0; I < 2; ++I) {
    const double Y = 0.5 + static_cast<double>(I);
    D.Edges[static_cast<std::size_t>(L.EdgeChain1[I])].MidNode = M.Node({1, Y});
    D.Edges[static_cast<std::size_t>(L.EdgeChain2[I])].MidNode = M.Node({1, Y});
  }
  EXPECT_EQ(D.StageNodeGroups(AllRegions(D), AllLines(D))->Skupiny,
            (Groups{{2, 8}, {4, 10}, {12, 13}, {0, 6}, {14, 15}}));
  // A midside node on one side only is a broken mesh.
  D.Edges[static_cast<std::size_t>(L.EdgeChain2[1])].MidNode = -1;
  EXPECT_EQ(FailureText([&] { D.StageNodeGroups(AllRegions(D), AllLines(D)); }), "Assertion failure");
}

TEST_F(MeshStages, ABeamBetweenTwoContactsIsTiedAtAnEndOnlyWhereItsSidesMeet) {
  HandMesh M;
  BuildTwoRegions(M, true);
  // Region 2 under both, meshed with nodes 15 (0,-1), 16 (1,-1), 17 (2,-1), 18 (0,0), 19 (1,0),
  // 20 (2,0): through it the two sides of the shared line meet at (1,0), not at (1,2).
  M.Region({{0, -1}, {2, -1}, {2, 0}, {1, 0}, {0, 0}});
  for (TXYPt P : {TXYPt{0, -1}, {1, -1}, {2, -1}, {0, 0}, {1, 0}, {2, 0}}) M.Node(P);
  M.Triangle(2, 15, 16, 19);
  M.Triangle(2, 15, 19, 18);
  M.Triangle(2, 16, 17, 20);
  M.Triangle(2, 16, 20, 19);
  M.Finish();
  TQMKData& D = M.D;
  D.Line(kSharedLine)->HasTransition1 = D.Line(kSharedLine)->HasTransition2 = true;
  TQMKAktivitaLinieArr Lines = AllLines(D);
  Lines[kSharedLine].Transition1Active = Lines[kSharedLine].Transition2Active = 1;
  // Ties along y = 0: (4,19) (5,18) under region 0, (10,19) (11,20) under region 1; then the
  // beam's start 12 joins side 1's node 4, which is tied to side 2's node 10 through 19.
  EXPECT_EQ(D.StageNodeGroups(AllRegions(D), Lines)->Skupiny, (Groups{{4, 10, 12, 19}, {5, 18}, {11, 20}}));
  // Without region 2 the sides do not meet and the beam is tied to nothing.
  TArrOfBoolean Regions = AllRegions(D);
  Regions[2] = false;
  EXPECT_EQ(D.StageNodeGroups(Regions, Lines)->Skupiny, Groups{});
}
