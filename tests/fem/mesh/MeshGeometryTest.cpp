#include "Brenzo_Sit.h"

#include "FConst.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velt::fem;

namespace {

class MeshGeometry : public ::testing::Test {
 protected:
  void SetUp() override { RegisterMeshClasses(); }
  TQMKData D;
  std::int32_t Arc(TXYPt A, TXYPt B, TXYPt C, double R, bool Positive) {
    if (D.FindNode(A) < 0) D.AddNode(A);
    if (D.FindNode(B) < 0) D.AddNode(B);
    return D.AddArc(A, B, C, R, Positive);
  }
};

void ExpectPoint(const TXYPtList& L, std::int32_t I, TXYPt P) {
  EXPECT_NEAR(L.GetPoint(I).X, P.X, 1e-12) << "point " << I;
  EXPECT_NEAR(L.GetPoint(I).Y, P.Y, 1e-12) << "point " << I;
}

}  // namespace

TEST_F(MeshGeometry, PolylinesOfArcsAndCircles) {
  // Without a densification length an arc takes 20 pieces.
  TQMKLinie* A = D.Line(Arc({1, 0}, {0, 1}, {0, 0}, 1, true));
  A->BuildPolyline();
  ASSERT_EQ(A->Polyline->GetCount(), 21);
  ExpectPoint(*A->Polyline, 10, {std::cos(M_PI / 4), std::sin(M_PI / 4)});

  // A circle shorter than its densification length still takes three pieces, closed.
  TQMKLinie* C = D.Line(D.AddCircle({2, 3}, 1, 90, true));
  C->Zahusteni_Delka = 10;
  C->BuildPolyline();
  ASSERT_EQ(C->Polyline->GetCount(), 4);
  ExpectPoint(*C->Polyline, 0, {2, 4});
  ExpectPoint(*C->Polyline, 1, {2 - std::sqrt(3.0) / 2, 2.5});
  ExpectPoint(*C->Polyline, 3, {2, 4});

  // The clockwise arc from 0 to π/2 runs the long way, through 3π/2; its pieces come from the
  // counter-clockwise length (π/2 over π/6 gives 3), each a quarter turn back.
  TQMKLinie* W = D.Line(Arc({1, 0}, {0, 1}, {0, 0}, 1, false));
  W->Zahusteni_Delka = M_PI / 6;
  W->BuildPolyline();
  ASSERT_EQ(W->Polyline->GetCount(), 4);
  ExpectPoint(*W->Polyline, 1, {0, -1});
  ExpectPoint(*W->Polyline, 2, {-1, 0});
  ExpectPoint(*W->Polyline, 3, {0, 1});
}

TEST_F(MeshGeometry, Lengths) {
  D.AddNode({0, 0});
  D.AddNode({3, 4});
  EXPECT_DOUBLE_EQ(D.Line(D.AddLine({0, 0}, {3, 4}))->Length(), 5);
  EXPECT_DOUBLE_EQ(D.Line(D.AddLine({0, 0}, {0, 0}))->Length(), 0);
  // The sense is not consulted: the length runs counter-clockwise from start to end.
  EXPECT_DOUBLE_EQ(D.Line(Arc({2, 0}, {0, 2}, {0, 0}, 2, false))->Length(), M_PI);
  EXPECT_DOUBLE_EQ(D.Line(Arc({0, 2}, {2, 0}, {0, 0}, 2, true))->Length(), 3 * M_PI);
  EXPECT_DOUBLE_EQ(D.Line(Arc({2, 0}, {2, 0}, {0, 0}, 2, true))->Length(), 4 * M_PI);
  TQMKLinie* Odd = D.Line(0);
  Odd->LineKind = 5;
  EXPECT_THROW(Odd->Length(), EVeltException);
}

TEST_F(MeshGeometry, SameLines) {
  const std::int32_t A = Arc({1, 0}, {0, 1}, {0, 0}, 1, true);
  const std::int32_t Reversed = Arc({0, 1}, {1, 0}, {0, 0}, 1, false);
  const std::int32_t ReversedSameSense = Arc({0, 1}, {1, 0}, {0, 0}, 1, true);
  const std::int32_t S1 = D.AddLine({1, 0}, {0, 1}), S2 = D.AddLine({0, 1}, {1, 0});
  const std::int32_t C1 = D.AddCircle({5, 5}, 1, 0, true), C2 = D.AddCircle({5, 5}, 1, 45, false);
  const std::int32_t C3 = D.AddCircle({5, 5}, 1.5, 0, true);
  struct Case {
    std::int32_t A, B;
    bool Same;
  } Cases[] = {{A, Reversed, true}, {A, ReversedSameSense, false}, {S1, S2, true},
               {A, S1, false},      {C1, C2, true},              {C1, C3, false}};
  for (const Case& C : Cases) EXPECT_EQ(D.Line(C.A)->SameAs(*D.Line(C.B)), C.Same) << C.A << " " << C.B;
}

TEST_F(MeshGeometry, PolygonAndSegmentsOfARegion) {
  // A triangle given clockwise: the walk follows the region's line order, not its winding.
  auto Pts = NewXYPtList(std::vector<TXYPt>{{0, 0}, {0, 2}, {2, 0}});
  TQMKOblast* R = D.Region(D.AddRegion(*Pts));
  for (std::int32_t I = 0; I < D.Lines->GetCount(); ++I) D.Line(I)->BuildPolyline();
  R->BuildPolygon();
  ASSERT_EQ(R->Polygon->GetCount(), 4);
  ExpectPoint(*R->Polygon, 0, {0, 0});
  ExpectPoint(*R->Polygon, 3, {0, 0});
  EXPECT_DOUBLE_EQ(R->Polygon->Area(), 2);

  TSegmentArray S;
  ASSERT_TRUE(R->BoundarySegments(S));
  ASSERT_EQ(S.size(), 4u);
  EXPECT_EQ(S[0].Kind, 0);
  for (int I = 1; I < 4; ++I) EXPECT_EQ(S[I].Kind, 1);
  EXPECT_TRUE(SameXYPoint(S[3].P, {0, 0}));
  EXPECT_EQ(PointInSegments(S, {0.5, 0.5}), 1);
  EXPECT_EQ(PointInSegments(S, {1.5, 1.5}), -1);
  EXPECT_EQ(PointInSegments(S, {1, 1}), 0);
}

TEST_F(MeshGeometry, LinesThatDoNotCloseEndTheWalk) {
  for (TXYPt P : {TXYPt{0, 0}, TXYPt{1, 0}, TXYPt{1, 1}, TXYPt{5, 5}, TXYPt{6, 5}}) D.AddNode(P);
  D.AddLine({0, 0}, {1, 0});
  D.AddLine({1, 0}, {1, 1});
  D.AddLine({5, 5}, {6, 5});
  auto* R = new TQMKOblast(&D, true);
  D.Regions->Add(R);
  for (std::int32_t I = 0; I < 3; ++I) {
    D.Line(I)->BuildPolyline();
    R->AddLine(D.Line(I));
  }
  R->BuildPolygon();
  // The chain traced from the first line, up to where nothing continues it.
  ASSERT_EQ(R->Polygon->GetCount(), 3);
  ExpectPoint(*R->Polygon, 2, {1, 1});
  TSegmentArray S;
  EXPECT_FALSE(R->BoundarySegments(S));
  EXPECT_TRUE(S.empty());
}

// A square of side 2 whose top is an arc about (1, 2): bulging out when walked counter-clockwise,
// cut in as a notch when walked clockwise. Expected answers come from the circle's equation.
TEST_F(MeshGeometry, PointsAgainstBoundariesWithArcs) {
  auto Square = [](bool Bulge) {
    return TSegmentArray{{0, {0, 0}},
                         {1, {2, 0}},
                         {1, {2, 2}},
                         {2, {0, 2}, {1, 2}, 1, Bulge},
                         {1, {0, 0}}};
  };
  struct Case {
    TXYPt P;
    int Bulge, Notch;
  } Cases[] = {
      {{1, 2.9}, 1, -1},   {{1, 3.1}, -1, -1}, {{0.2, 2.8}, -1, -1}, {{1, 1.5}, 1, -1},
      {{1, 0.5}, 1, 1},    {{3, 1}, -1, -1},   {{2, 1}, 0, 0},       {{1, 3}, 0, -1},
      {{1, 1}, 1, 0},      {{3, 0}, -1, -1},   {{-1, 2}, -1, -1},      {{0.1, 1.9}, 1, -1},  {{0.1, 1.5}, 1, 1},
      // On the arc's chord: the centre and a point beside it.
      {{1, 2}, 1, -1},     {{0.5, 2}, 1, -1},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(PointInSegments(Square(true), C.P), C.Bulge) << C.P.X << "," << C.P.Y;
    EXPECT_EQ(PointInSegments(Square(false), C.P), C.Notch) << C.P.X << "," << C.P.Y;
  }
  // A disc of two half circles meeting at (±1, 0): its centre and the points on the common chord
  // are inside, whichever way round it is walked.
  for (const bool Ccw : {true, false}) {
    const TSegmentArray Disc{{0, {1, 0}}, {2, {-1, 0}, {0, 0}, 1, Ccw}, {2, {1, 0}, {0, 0}, 1, Ccw}};
    for (const TXYPt P : {TXYPt{0, 0}, TXYPt{0.5, 0}, TXYPt{-0.9, 0}, TXYPt{0, 0.5}, TXYPt{0.2, -0.7}})
      EXPECT_EQ(PointInSegments(Disc, P), 1) << Ccw << " " << P.X << "," << P.Y;
    EXPECT_EQ(PointInSegments(Disc, {1.5, 0}), -1);
    EXPECT_EQ(PointInSegments(Disc, {0, 1}), 0);
  }
  const TSegmentArray Circle{{3, {0, 0}, {0, 0}, 2, false}};
  EXPECT_EQ(PointInSegments(Circle, {1, 1}), 1);
  EXPECT_EQ(PointInSegments(Circle, {2, 0}), 0);
  EXPECT_EQ(PointInSegments(Circle, {2, 2}), -1);
  EXPECT_EQ(PointInSegments({}, {0, 0}), -1);
}
