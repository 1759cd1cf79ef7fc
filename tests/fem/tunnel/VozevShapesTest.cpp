// The lining-shape templates: the generated outlines against hand-worked points and the circle
// conditions they must meet, the failing cases with their texts, and the insertion of an outline
// into a document's free points, free lines and beams.

#include "LiningTestSupport.h"
#include "Vozev_Support.h"

#include "Brenzo_DediraPrvky.h"
#include "FClasses.h"
#include "FormatIntf.h"
#include "GeomFramework.h"
#include "HXOblouk.h"
#include "KVMessage.h"
#include "QL_Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kExact = 1e-9;

TDataGenerArr Reals(std::vector<double> Values) {
  TDataGenerArr a;
  for (double v : Values) a.push_back(TDataGenerItem{1, v, 0});
  return a;
}

TDataGenerArr Parabola(std::int32_t N, double X1, double Y1, double X2, double Y2) {
  TDataGenerArr a = Reals({0, X1, Y1, X2, Y2});
  a[0] = TDataGenerItem{2, 0, N};
  return a;
}

double Dist(const TXYPt& A, const TXYPt& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

#define EXPECT_PT(P, X_, Y_, Tol)        \
  do {                                   \
    EXPECT_NEAR((P).X, (X_), (Tol));     \
    EXPECT_NEAR((P).Y, (Y_), (Tol));     \
  } while (0)

TGenerTvar_Rec Generate(std::int32_t Template, const TDataGenerArr& P, TXYPt C = {0, 0}, std::string* Text = nullptr) {
  TGenerTvar_Rec rec;
  rec.Template = Template;
  const std::string text = GenerateTvar(P, Template, C, rec, nullptr, false);
  if (Text) *Text = text;
  return rec;
}

// The sweep of the vault as the insertion makes it (clockwise from start to end, over the crown).
double VaultSweep(const TGenerTvar_Rec& R) {
  velt::TOblouk arc;
  velt::MakeArc(R.Start, R.End, R.Centre, R.Radius, R.Direction, arc);
  double sweep = 0;
  velt::ArcSweepAngle(arc, sweep);
  return sweep;
}

TEST(LiningTemplates, CircleTemplatesPutTheEndsAtTheFootAngles) {
  const double s3 = std::sqrt(3.0);
  struct Case {
    std::int32_t Template;
    std::vector<double> P;
    TXYPt Start, End;
    double Sweep;
  } cases[] = {
      // alpha measured from the downward vertical: (-r sin a1, -r cos a1) and (r sin a2, -r cos a2)
      {1, {3, 30}, {-1.5, -1.5 * s3}, {1.5, -1.5 * s3}, 300},
      {1, {3, 170}, {-3 * std::sin(170 * velt::Pi / 180), -3 * std::cos(170 * velt::Pi / 180)},
       {3 * std::sin(170 * velt::Pi / 180), -3 * std::cos(170 * velt::Pi / 180)}, 20},
      {2, {2, 30, 60}, {-1, -s3}, {s3, -1}, 270},
      // a = b = r: the ends at the height of the centre, the upper half circle
      {3, {3, 3, 3}, {-3, 0}, {3, 0}, 180},
      {3, {5, 3, 4}, {-3, -4}, {4, -3}, 270},  // ends at 233.13 and -36.87 degrees
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Template);
    const TGenerTvar_Rec r = Generate(c.Template, Reals(c.P));
    EXPECT_EQ(r.Failed, 0);
    EXPECT_PT(r.Start, c.Start.X, c.Start.Y, kExact);
    EXPECT_PT(r.End, c.End.X, c.End.Y, kExact);
    EXPECT_PT(r.Centre, 0, 0, 0);
    EXPECT_EQ(r.Radius, c.P[0]);
    EXPECT_EQ(r.Direction, 0);
    EXPECT_NEAR(VaultSweep(r), c.Sweep, 1e-7);
  }
  // The symmetric vault runs over the crown.
  velt::TOblouk arc;
  const TGenerTvar_Rec r = Generate(1, Reals({3, 30}), {2, 1});
  velt::MakeArc(r.Start, r.End, r.Centre, r.Radius, r.Direction, arc);
  TXYPt middle{};
  velt::ArcPointAt(arc, middle, 0.5);
  EXPECT_PT(middle, 2, 4, kExact);
}

TEST(LiningTemplates, ParabolaRunsThroughItsThreePointsInEqualSteps) {
  TGenerTvar_Rec rec;
  rec.Template = 4;
  for (int pass = 0; pass < 2; ++pass)  // generating again replaces the list
    EXPECT_EQ(GenerateTvar(Parabola(10, 2, 5, 5, 1), 4, {0, 0}, rec, nullptr, false), "");
  ASSERT_TRUE(rec.Points);
  ASSERT_EQ(rec.Points->GetCount(), 11);
  // y = A x^2 + B x through (2, 5) and (5, 1): 4A + 2B = 5, 25A + 5B = 1.
  const double A = -11.5 / 15.0, B = (5 - 4 * A) / 2;
  const auto pts = velt::Pts(*rec.Points);
  for (int i = 0; i <= 10; ++i) {
    const double x = 0.5 * i;
    EXPECT_PT(pts[i], x, A * x * x + B * x, kExact);
  }
  EXPECT_PT(pts[4], 2, 5, kExact);
  EXPECT_PT(pts[10], 5, 1, kExact);
  EXPECT_PT(rec.End, 2, 5, 0);
  EXPECT_PT(rec.Third, 5, 1, 0);
  EXPECT_EQ(rec.SegmentCount, 10);
}

TEST(LiningTemplates, VaultWithWallsMeetsTheFloorAndTouchesTheVault) {
  const TGenerTvar_Rec r = Generate(5, Reals({2, 4, 6}));
  ASSERT_EQ(r.Failed, 0);
  const double q = std::sqrt(2.0);
  EXPECT_PT(r.Start, -q, q, kExact);
  EXPECT_PT(r.End, q, q, kExact);
  EXPECT_PT(r.LeftCentre, q, -q, kExact);
  EXPECT_PT(r.RightCentre, -q, -q, kExact);
  // Floor 6 below the crown at 2; w = sqrt(16 - (4 - sqrt 2)^2) = 3.0515.
  const double w = std::sqrt(16.0 - (4 - q) * (4 - q));
  EXPECT_NEAR(w, 3.052, 5e-4);
  EXPECT_PT(r.LeftFoot, q - w, -4, kExact);
  EXPECT_PT(r.RightFoot, -q + w, -4, kExact);
  EXPECT_PT(r.RightFoot, 1.638, -4, 5e-4);
  EXPECT_EQ(r.LeftDirection, 0);
  EXPECT_EQ(r.RightDirection, 1);
  // Each foot and vault end lies on its wall circle; the wall circles touch the vault from inside.
  EXPECT_NEAR(Dist(r.LeftFoot, r.LeftCentre), 4, kExact);
  EXPECT_NEAR(Dist(r.Start, r.LeftCentre), 4, kExact);
  EXPECT_NEAR(Dist(r.RightFoot, r.RightCentre), 4, kExact);
  EXPECT_NEAR(Dist(r.End, r.RightCentre), 4, kExact);
  EXPECT_NEAR(Dist(r.LeftCentre, r.Centre), 4 - 2, kExact);
  EXPECT_NEAR(Dist(r.Start, r.Centre), 2, kExact);

  // Equal radii: the walls continue the vault circle.
  const TGenerTvar_Rec same = Generate(5, Reals({3, 3, 4}));
  EXPECT_PT(same.LeftCentre, 0, 0, kExact);
  EXPECT_PT(same.RightCentre, 0, 0, kExact);
  EXPECT_NEAR(Dist(same.LeftFoot, same.Centre), 3, kExact);
}

TEST(LiningTemplates, LegsLeaveTheWallsAtRightAnglesToTheRadius) {
  const TGenerTvar_Rec r = Generate(6, Reals({2, 6, 7, 4}));
  ASSERT_EQ(r.Failed, 0);
  const double c = 4 / std::sqrt(2.0);
  EXPECT_PT(r.LeftCorner, -4, -5, kExact);
  EXPECT_PT(r.RightCorner, 4, -5, kExact);
  EXPECT_PT(r.RightCentre, -c, -c, kExact);
  // Tangent from (4, -5) to the circle of radius 6 about (-2.828, -2.828): |QR - RC| = d,
  // the tangent point at the angle of QR minus acos(6 / d) from the centre.
  const double dx = 4 + c, dy = -5 + c, d = std::hypot(dx, dy);
  const double angle = std::atan2(dy, dx) + std::acos(6 / d);
  EXPECT_NEAR(angle * 180 / velt::Pi, 15.5, 0.05);
  EXPECT_PT(r.RightFoot, -c + 6 * std::cos(angle), -c + 6 * std::sin(angle), kExact);
  EXPECT_PT(r.RightFoot, 2.953, -1.225, 5e-4);
  EXPECT_PT(r.LeftFoot, -r.RightFoot.X, r.RightFoot.Y, kExact);
  // The walls touch the vault at its ends, as for the walls reaching the floor.
  EXPECT_NEAR(Dist(r.End, r.RightCentre), 6, kExact);
  EXPECT_NEAR(Dist(r.Start, r.LeftCentre), 6, kExact);
  EXPECT_NEAR(Dist(r.RightCentre, r.Centre), 6 - 2, kExact);
  EXPECT_NEAR(Dist(r.End, r.Centre), 2, kExact);
  for (const auto& [t, centre, corner] :
       {std::tuple{r.RightFoot, r.RightCentre, r.RightCorner}, std::tuple{r.LeftFoot, r.LeftCentre, r.LeftCorner}}) {
    EXPECT_NEAR(Dist(t, centre), 6, kExact);
    const double dot = (t.X - centre.X) * (corner.X - t.X) + (t.Y - centre.Y) * (corner.Y - t.Y);
    EXPECT_NEAR(dot, 0, kExact);
  }
}

TEST(LiningTemplates, ShapesThatCannotBeMadeAreFailedWithTheirText) {
  const std::string tail = "\rOpravte zadání!";
  const std::string head = "Ze zadaných hodnot se nepodařilo konstrukci vygenerovat!\r";
  struct Case {
    std::int32_t Template;
    std::vector<double> P;
    std::string Text;
  } cases[] = {
      {5, {2, 2, 10}, head + "Pokuste se modifikovat zadání: r1=2m, r2=4m, h=6m." + tail},  // h > r1 + r2
      {6, {2, 6, 7, 0.5}, head + "Pokuste se modifikovat zadání: r1=2m, r2=6m, h=7m, a=4m." + tail},  // QR inside
  };
  for (const Case& c : cases) {
    std::string text;
    const TGenerTvar_Rec r = Generate(c.Template, Reals(c.P), {0, 0}, &text);
    EXPECT_EQ(r.Failed, 1);
    EXPECT_EQ(text, c.Text);
  }
  TGenerTvar_Rec rec;
  EXPECT_THROW(GenerateTvar(Reals({1}), 7, {0, 0}, rec, nullptr, false), EVeltException);
  EXPECT_THROW(GenerateTvar(Reals({3}), 1, {0, 0}, rec, nullptr, false), EVeltException);
}

TEST(LiningTemplates, StandardValuesFollowTheTable) {
  const TDataGenerArr t4 = StandardGenerParams(4);
  ASSERT_EQ(t4.size(), 5u);
  EXPECT_EQ(t4[0].Kind, 2);
  EXPECT_EQ(t4[0].Integer, 10);
  EXPECT_EQ(t4[3].Real, 5.0);
  EXPECT_EQ(StandardGenerParams(6).size(), 4u);
  EXPECT_EQ(GenerTemplatePicture(1), "BB_RODID_TVAR_2");
  EXPECT_EQ(GenerTemplatePicture(6), "BB_RODID_TVAR_7");
  EXPECT_THROW(StandardGenerParams(0), EVeltException);
}

// Insertion into a tunnel document, with lengths shown to three decimals.
class LiningInsertion : public LiningDocumentTest {
 protected:
  void Insert(std::int32_t Template, const TDataGenerArr& P, TXYPt At, const TBrenzo_DediraPrvek* Beam = nullptr) {
    TGenerTvar_Rec rec;
    rec.Template = Template;
    ASSERT_EQ(GenerateTvar(P, Template, At, rec, Beam, Beam != nullptr), "");
    EXPECT_TRUE(InsertGeneratedShape(rec, *Doc));
  }
};

TEST_F(LiningInsertion, CircleAtAPointGivesTwoExactPointsAndOneArc) {
  Insert(1, Reals({3, 30}), {2, 1});
  ASSERT_EQ(Points(), 2);
  // 2 -+ 3 sin 30 and 1 - 3 cos 30 = -1.5980762..., not the -1.598 that the length format of
  // three decimals shows.
  const double y = 1 - 3 * std::sqrt(3.0) / 2;
  EXPECT_NEAR(Point(0).X, 0.5, kExact);
  EXPECT_NEAR(Point(0).Y, y, kExact);
  EXPECT_NEAR(Point(1).X, 3.5, kExact);
  EXPECT_NEAR(Point(1).Y, y, kExact);
  ASSERT_EQ(Lines(), 1);
  const TBrenzo_VolnaLinie& arc = Line(0);
  EXPECT_EQ(arc.GeometrickyTyp, TBrenzo_LinieBase::kOblouk);
  EXPECT_EQ(arc.Polomer, 3.0);
  EXPECT_FALSE(arc.KladnySmysl);
  EXPECT_TRUE(arc.Volna);
  // The arc runs over the crown (2, 4).
  TXYPt middle{};
  velt::ArcPointAt(arc.GetArc(), middle, 0.5);
  EXPECT_PT(middle, 2, 4, 1e-9);
  EXPECT_TRUE(Messages.empty());

  // The same shape again reuses both points; the same arc is refused by the line check.
  Insert(1, Reals({3, 30}), {2, 1});
  EXPECT_EQ(Points(), 2);
  EXPECT_EQ(Lines(), 1);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages[0].find("Volná linie ve stejné poloze je již zadána!"), std::string::npos);

  // A shape that could not be made inserts nothing.
  TGenerTvar_Rec failed;
  failed.Template = 6;
  EXPECT_NE(GenerateTvar(Reals({2, 6, 7, 0.5}), 6, {10, 0}, failed, nullptr, false), "");
  EXPECT_TRUE(InsertGeneratedShape(failed, *Doc));
  EXPECT_EQ(Points(), 2);
}

TEST_F(LiningInsertion, ParabolaGivesChainedSegmentsSharingTheirPoints) {
  Insert(4, Parabola(10, 2, 5, 5, 1), {0, 0});
  ASSERT_EQ(Points(), 11);
  ASSERT_EQ(Lines(), 10);
  for (std::int32_t i = 0; i < 10; ++i) {
    EXPECT_EQ(Line(i).GeometrickyTyp, TBrenzo_LinieBase::kUsecka);
    if (i > 0) {
      EXPECT_EQ(Line(i).Index1, Line(i - 1).Index2);
    }
  }
  EXPECT_EQ(Point(4).X, 2.0);
  EXPECT_EQ(Point(4).Y, 5.0);
  EXPECT_EQ(Point(10).X, 5.0);
  // A second parabola, moved, shares its first point with the end of the first one.
  Insert(4, Parabola(3, 1, 1, 2, 0), {5, 1});
  EXPECT_EQ(Points(), 11 + 3);
  EXPECT_EQ(Lines(), 13);
}

// A vault with walls keeps its feet where the walls meet the floor: (+-(w - sqrt 2), -4) with
// w = sqrt(16 - (4 - sqrt 2)^2), not the 1.638 that the format shows; each wall ends on its circle.
TEST_F(LiningInsertion, VaultWithWallsKeepsItsFeetOnTheWalls) {
  Insert(5, Reals({2, 4, 6}), {0, 0});
  EXPECT_TRUE(Messages.empty());
  ASSERT_EQ(Lines(), 3);
  ASSERT_EQ(Points(), 4);
  const double q = std::sqrt(2.0), w = std::sqrt(16.0 - (4 - q) * (4 - q));
  std::int32_t feet = 0;
  for (std::int32_t i = 0; i < Points(); ++i) {
    if (Point(i).Y > -3) continue;
    ++feet;
    EXPECT_NEAR(std::fabs(Point(i).X), w - q, kExact);
    EXPECT_NEAR(Point(i).Y, -4, kExact);
  }
  EXPECT_EQ(feet, 2);
  for (std::int32_t i = 1; i <= 2; ++i) {
    const TBrenzo_VolnaLinie& wall = Line(i);
    EXPECT_NEAR(wall.Polomer, 4, kExact);
    for (std::int32_t end : {wall.Index1, wall.Index2}) {
      const TXYPt p = Doc->GetVolneUzly()->GetItem(end)->Bod;
      EXPECT_NEAR(Dist(p, wall.Stred), 4, kExact) << i;
    }
  }
}

TEST_F(LiningInsertion, WithTheBeamFlagEveryLineGetsABeam) {
  TBrenzo_DediraPrvek beam(Doc.get());
  beam.TypPrurezu = TBrenzo_DediraPrvek::kVlastni;
  beam.A = 0.3;
  beam.I = 0.00225;
  Insert(6, Reals({2, 6, 7, 4}), {0, 0}, &beam);
  EXPECT_TRUE(Messages.empty());
  ASSERT_EQ(Lines(), 5);  // vault, two walls, two legs
  EXPECT_EQ(Points(), 6);
  const TBrenzoFaze* phase = Doc->GetCurrentStage();
  ASSERT_EQ(phase->Dediray->GetCount(), 5);
  for (std::int32_t i = 0; i < 5; ++i) {
    const TBrenzo_DediraPrvek* b = phase->Dediray->GetItem(phase->Dediray->GetBaseIndex() + i);
    EXPECT_TRUE(b->Volna);
    EXPECT_EQ(b->IndexLinie, Doc->GetVolneLinie()->GetBaseIndex() + i);
    EXPECT_EQ(b->A, 0.3);
    EXPECT_TRUE(b->SameGeometry(Line(i)));
  }
  // The walls' ends meet the vault's: the wall arcs end on the vault's end points.
  EXPECT_EQ(Line(1).Index2, Line(0).Index1);
  EXPECT_EQ(Line(2).Index2, Line(0).Index2);
  // The vault spans its upper 90 degrees; each wall runs from 45 degrees about its centre down to
  // the tangent point at 15.5 degrees (mirrored for the left wall), the short way round.
  const double t = std::atan2(-5 + 4 / std::sqrt(2.0), 4 + 4 / std::sqrt(2.0)) + std::acos(6 / std::hypot(
                       -5 + 4 / std::sqrt(2.0), 4 + 4 / std::sqrt(2.0)));
  const double wall = 45 - t * 180 / velt::Pi;
  for (const auto& [i, sweep] : {std::pair{0, 90.0}, std::pair{1, wall}, std::pair{2, wall}}) {
    double s = 0;
    velt::ArcSweepAngle(Line(i).GetArc(), s);
    EXPECT_NEAR(s, sweep, 0.05) << i;
  }
}

}  // namespace
