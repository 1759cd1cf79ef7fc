// The abutment's shapes (section outline, wing outline, footing width, plan) and the older bridge
// standard's tables, against the dimensions and table rows worked out by hand.
#include "Viziv_Geometrie.h"
#include "Viziv_Proc.h"

#include "FClasses.h"
#include "YseltTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds the abutment's section from default or altered dimensions and compares the outline,
// wings, footing width and plan with coordinates worked out by hand, then checks the older
// concrete and steel tables at their rows, between them and outside their range. The section
// outline comes first, because the wing polygon is cut from it and needs one made from the same
// geometry. In the outline x is 0 at the ballast wall's back, negative towards the front, and y
// grows downwards from the top. Points are picked by fixed index, so their count and order matter.
std::vector<TXYPt> Points(const TXYPtList& List) {
  std::vector<TXYPt> points;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) points.push_back(List.GetPoint(i));
  return points;
}

// The size check has to come first, since the loop indexes Expected by the size of the result.
// ASSERT_EQ leaves this helper alone; the calling test carries on after a mismatch.
void ExpectPoints(const TXYPtList& List, const std::vector<TXYPt>& Expected) {
  const std::vector<TXYPt> got = Points(List);
  ASSERT_EQ(got.size(), Expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].X, Expected[i].X, 1e-9) << "point " << i + 1;
    EXPECT_NEAR(got[i].Y, Expected[i].Y, 1e-9) << "point " << i + 1;
  }
}

TEST(VizivSection, DefaultOutlineHasThirteenPointsAndFootingWidth) {
  TVizivGeometrie g;
  TXYPtList outline;
  VizivSectionPolygon(g.Rez, outline);
  ExpectPoints(outline, {{0, 0}, {0, 1.5}, {0, 2.5}, {-1.0, 4.0}, {-1.0, 8.5}, {1.0, 8.9}, {1.0, 9.9}, {-3.8, 9.9},
                         {-3.8, 8.9}, {-1.8, 8.5}, {-1.8, 1.5}, {-0.8, 1.5}, {-0.8, 0}});
  EXPECT_DOUBLE_EQ(VizivFootingWidth(g), 4.8);
  // Indexes 6 and 7 are the footing's bottom corners: 1.0 - (-3.8) = 4.8.
  EXPECT_DOUBLE_EQ(VizivFootingWidth(g), outline.GetPoint(6).X - outline.GetPoint(7).X);
}

TEST(VizivSection, BatterMovesTheFrontAndTinyBatterIsVertical) {
  TVizivGeometrie g;
  TXYPtList vertical, battered, tiny;
  VizivSectionPolygon(g.Rez, vertical);
  // Taken literally, this batter would move the front by k1 / s1 = 7 / 0.001 = 7000 m, so it has
  // to count as a vertical face.
  g.Rez.s1 = 0.001;
  VizivSectionPolygon(g.Rez, tiny);
  g.Rez.s1 = 10;
  VizivSectionPolygon(g.Rez, battered);
  for (std::int32_t i = 0; i < 13; ++i) {
    // The stem's foot and the toe move forward together by k1 / s1 = 7 / 10 = 0.7, which widens
    // the footing from 4.8 to 5.5.
    const double shift = i >= 7 && i <= 9 ? 0.7 : 0.0;  // points 8 to 10
    EXPECT_NEAR(battered.GetPoint(i).X, vertical.GetPoint(i).X - shift, 1e-9) << "point " << i + 1;
    EXPECT_DOUBLE_EQ(tiny.GetPoint(i).X, vertical.GetPoint(i).X);
  }
  EXPECT_NEAR(VizivFootingWidth(g), 5.5, 1e-9);
}

// One record passes through the types in turn, so each change starts from the dimensions the
// previous one left, and the order of the steps affects the expected values.
TEST(VizivSection, TypesKeepTheNumberingAndTheirBackFaces) {
  TVizivRez r;
  VizivChangeType(1, r);
  TXYPtList outline;
  VizivSectionPolygon(r, outline);
  ASSERT_EQ(outline.GetCount(), 13);
  // Type 1 has no step in its back face, yet the list keeps 13 points: points 2 to 4 coincide at
  // (0, 1.5), which leaves the later indexes unchanged.
  for (std::int32_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(outline.GetPoint(i).X, 0.0);
  for (std::int32_t i = 1; i < 4; ++i) EXPECT_DOUBLE_EQ(outline.GetPoint(i).Y, 1.5);
  // Type 4 after type 1 keeps k9 = 0: the step lies at the bearing-shelf level.
  VizivChangeType(4, r);
  EXPECT_DOUBLE_EQ(r.k9, 0.0);
  EXPECT_DOUBLE_EQ(r.k11, 1.0);
  VizivSectionPolygon(r, outline);
  EXPECT_DOUBLE_EQ(outline.GetPoint(3).X, 1.0);
  EXPECT_DOUBLE_EQ(outline.GetPoint(3).Y, 1.5);
  // Type 2: the back face slopes to k11 behind x = 0.
  VizivChangeType(2, r);
  VizivSectionPolygon(r, outline);
  EXPECT_DOUBLE_EQ(outline.GetPoint(3).Y, 2.5);
  EXPECT_DOUBLE_EQ(outline.GetPoint(4).X, 1.0);
  TVizivRez bad;
  bad.TypOpery = 5;
  EXPECT_THROW(VizivSectionPolygon(bad, outline), EVeltException);
  EXPECT_THROW(VizivSetDefaultDimensions(bad), EVeltException);
  EXPECT_THROW(VizivChangeType(0, bad), EVeltException);
  // The new type is stored before it is refused, so a caller that catches the exception still
  // holds type 0.
  EXPECT_EQ(bad.TypOpery, 0);
}

TEST(VizivSection, ASectionThatCrossesItselfIsRefusedNamingItsDimension) {
  for (std::int32_t type = 1; type <= 4; ++type) {
    TVizivRez r;
    r.TypOpery = type;
    VizivSetDefaultDimensions(r);
    EXPECT_EQ(VizivSectionCheck(r), "") << type;
  }
  // The corbel of type 3 set 2.5 m forward reaches through the front face, 1.8 m in front of the
  // ballast wall's back.
  TVizivRez r;
  VizivSetDefaultDimensions(r);
  ASSERT_EQ(r.TypOpery, 3);
  r.k11 = 2.5;
  EXPECT_EQ(VizivSectionCheck(r), "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr k11.");
}

TEST(VizivWing, CastUpToTheAbutmentFillsToTheBackFace) {
  TVizivGeometrie g;
  TXYPtList outline;
  VizivSectionPolygon(g.Rez, outline);
  const auto wing = VizivWingPolygon(outline, g, true);
  ExpectPoints(*wing, {{0, 0}, {4, 0}, {4, 2}, {2, 4}, {-1, 4}, {0, 2.5}, {0, 1.5}});
  // Shoelace by hand: (8 + 12 + 12 - 2.5) / 2.
  EXPECT_NEAR(wing->Area(), 14.75, 1e-9);
  TXYPt c;
  wing->Centroid(c);
  // The hand values are rounded to two decimals, hence the wide tolerance: the exact centroid is
  // about (1.7006, 1.8955).
  EXPECT_NEAR(c.X, 1.70, 0.005);
  EXPECT_NEAR(c.Y, 1.90, 0.005);

  // Without the fill the wing closes straight down x = 0 and the three points taken from the back
  // face drop out.
  g.DobetonovatKOpere = false;
  ExpectPoints(*VizivWingPolygon(outline, g, true), {{0, 0}, {4, 0}, {4, 2}, {2, 4}, {0, 4}});
  g.TypKridla = TVizivGeometrie::kBezKridel;
  // No wings gives an empty list, not a null pointer, so the result can be dereferenced.
  EXPECT_EQ(VizivWingPolygon(outline, g, true)->GetCount(), 0);
}

TEST(VizivWing, LongWingsAreCutAtTheStemAndTheHeel) {
  TVizivGeometrie g;
  g.DobetonovatKOpere = false;
  // v1 + v2 = 11 would reach below the stem's foot at 8.5, so the lower edge is cut there while
  // the corner at 6 stays.
  g.v1L = 6;
  g.v2L = 5;  // deeper than point 5 (8.5)
  TXYPtList outline;
  VizivSectionPolygon(g.Rez, outline);
  ExpectPoints(*VizivWingPolygon(outline, g, true), {{0, 0}, {4, 0}, {4, 6}, {2, 8.5}, {0, 8.5}});
  // An extended wing beyond the heel's back edge (x 1.0) takes the depth of point 6; within it
  // the depth of the heel's slope.
  g.TypKridla = TVizivGeometrie::kRovnobeznaSym;
  g.sL = 3;
  ExpectPoints(*VizivWingPolygon(outline, g, true), {{0, 0}, {3, 0}, {3, 8.9}, {0, 8.9}});
  g.sL = 0;
  // The heel's top runs from (-1, 8.5) to (1, 8.9), so at x = 0 the depth is 8.5 + 1 / 2 * 0.4 =
  // 8.7. A wing of zero length still has four points, coinciding in pairs.
  ExpectPoints(*VizivWingPolygon(outline, g, true), {{0, 0}, {0, 0}, {0, 8.7}, {0, 8.7}});
  // The asymmetric types take the right wing's own fields.
  g.TypKridla = TVizivGeometrie::kRovnobeznaAsym;
  g.sP = 0.5;
  // False selects the right wing. Its 0.5 gives 8.8, whereas the left wing's sL, still 0, would
  // give 8.7.
  EXPECT_NEAR(VizivWingPolygon(outline, g, false)->GetPoint(2).Y, 8.5 + 1.5 / 2 * 0.4, 1e-9);
}

TEST(VizivPlan, FootingIsCentredOnTheBody) {
  TVizivGeometrie g;
  const TVizivPlan plan = VizivPlan(g);
  EXPECT_DOUBLE_EQ(plan.Body.X1, -4.8);
  // The footing is 5.4 long and the body 5.0, so it stands out (5.4 - 5.0) / 2 = 0.2 at each end.
  EXPECT_NEAR(plan.Footing.Y1, -0.2, 1e-12);
  EXPECT_NEAR(plan.Footing.Y2, 5.2, 1e-12);
  // Type 3: the ballast wall's back face at k11 - k6 = -1 from the heel's back edge.
  EXPECT_DOUBLE_EQ(plan.BallastWall.X2, -1.0);
  EXPECT_DOUBLE_EQ(plan.BallastWall.X1, -1.8);
}

TEST(OldTables, ConcreteRowsInterpolateAndRefuseOutsideTheirRange) {
  yselttest::CzechTexts texts;
  TOldConcrete c;
  ASSERT_TRUE(OldConcreteValues(80, 1.0, c));
  EXPECT_DOUBLE_EQ(c.E, 16.0);
  EXPECT_DOUBLE_EQ(c.C5, 0.3);
  ASSERT_TRUE(OldConcreteValues(92, 2.0, c));
  // Grade 92 lies 12 / 25 of the way from row 80 to the next one. The factor 2.0 doubles the
  // stress C2 but leaves E alone.
  EXPECT_NEAR(c.E, 16.0 + 12.0 / 25.0 * 1.5, 1e-12);  // 16.72, the modulus is not scaled
  EXPECT_NEAR(c.C2, 2 * (1.2 + 12.0 / 25.0 * 0.4), 1e-12);
  ASSERT_TRUE(OldConcreteValues(170, 1.0, c));
  EXPECT_DOUBLE_EQ(c.C3, 3.5);
  for (double grade : {79.0, 251.0}) {
    EXPECT_FALSE(OldConcreteValues(grade, 1.0, c));
    // The record still holds the values for grade 170 here, so the zeros show that a refusal
    // clears it.
    EXPECT_EQ(c.E, 0.0);
    EXPECT_EQ(c.C2, 0.0);
  }
  TOldConcrete2 d;
  ASSERT_TRUE(OldConcreteValues2(170, 1.0, d));
  EXPECT_DOUBLE_EQ(d.D3, 5.1);
  ASSERT_TRUE(OldConcreteValues2(290, 1.0, d));  // halfway between 250 and 330
  EXPECT_NEAR(d.D3, 8.7, 1e-12);
  EXPECT_FALSE(OldConcreteValues2(169, 1.0, d));
}

TEST(OldTables, SteelByTypeDiameterAndConcrete) {
  yselttest::CzechTexts texts;
  TOldSteel s;
  ASSERT_TRUE(OldSteelValues(170, 0, 8, 1.0, s));
  EXPECT_DOUBLE_EQ(s.R1, 108);
  ASSERT_TRUE(OldSteelValues(170, 0, 10, 1.0, s));
  EXPECT_DOUBLE_EQ(s.R2, 120);
  ASSERT_TRUE(OldSteelValues(250, 6, 20, 1.25, s));
  // The factor scales the table's stress: 235 * 1.25 = 293.75.
  EXPECT_DOUBLE_EQ(s.R1, 293.75);
  EXPECT_DOUBLE_EQ(s.R2, 293.75);
  EXPECT_FALSE(OldSteelValues(170, 6, 20, 1.25, s));
  EXPECT_EQ(s.Name, "Ocel 10425 (vyžaduje beton třídy alespoň 250)");
  // A refused steel gets 0.01, unlike the zeros of a refused concrete, and the factor 1.25 is not
  // applied to it. The name carries the reason.
  EXPECT_DOUBLE_EQ(s.R1, 0.01);
  EXPECT_DOUBLE_EQ(s.R2, 0.01);
  ASSERT_TRUE(OldSteelValues(170, 3, 20, 1.0, s));
  EXPECT_DOUBLE_EQ(s.R1, 135);
}

TEST(OldTables, ImportIndexes) {
  struct Case {
    std::int32_t grade, index;
  };
  // Grade 260 has no row of its own and falls to 14, one past the index of grade 500.
  for (const Case c : {Case{80, 0}, Case{160, 3}, Case{500, 13}, Case{260, 14}})
    EXPECT_EQ(OldConcreteGradeIndex(c.grade), c.index) << c.grade;
  EXPECT_EQ(OldSteelTypeIndex(1), 0);
  EXPECT_EQ(OldSteelTypeIndex(2), 1);
  EXPECT_EQ(OldSteelTypeIndex(9), 8);
  // Steel codes count from 1 and indexes from 0; a code past 9 falls back to index 0.
  EXPECT_EQ(OldSteelTypeIndex(10), 0);
}

}  // namespace
