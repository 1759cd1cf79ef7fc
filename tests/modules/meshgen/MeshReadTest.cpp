// Reading the caller's model: the scale factor, line divisions, arc centres, holes and the
// structured-scheme candidates.

#include "MeshGen.h"
#include "MockModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::meshgen::test {
namespace {

Model Read(MockData& data) {
  Model model;
  EXPECT_EQ(ReadModel(&data, CountModel(&data), model), 0);
  return model;
}

TEST(MeshRead, ScaleMakesTheSmallestExpectedSegmentHalfAThousandth) {
  {
    MockData none;
    AddNode(none, 3, 4);
    EXPECT_EQ(Read(none).scale, 1.0);
  }
  {
    // An outline of one repeated point has no segment of positive length.
    MockData flat;
    AddRegion(flat, {}, {{1, 1}, {1, 1}}, 0.5);
    EXPECT_EQ(Read(flat).scale, 1.0);
  }
  {
    // 10 x 1 with h = 3: the long sides give 4 segments of 2.5, the short ones one of 1.
    MockData d;
    AddRectangle(d, 0, 0, 10, 1, 3);
    const Model m = Read(d);
    EXPECT_DOUBLE_EQ(m.scale, 0.0005 / 1.0);
    EXPECT_DOUBLE_EQ(m.nodes[2].x, 10 * 0.0005);
    EXPECT_DOUBLE_EQ(m.regions[0].h, 3 * 0.0005);
  }
  {
    // A hole is sized by its containing region's element length: 0.4 over its sides of 1 gives
    // segments of 1/3, below the container's 0.4 (by its own length the hole would give 1).
    MockData d;
    AddRectangle(d, 0, 0, 100, 100, 0.4);
    const int hole = AddRectangle(d, 10, 10, 11, 11, 100);
    d.Regions[hole].Typ = to_Otvor;
    d.Regions[hole].Parent = 0;
    EXPECT_DOUBLE_EQ(Read(d).scale, 0.0005 * 3);
  }
}

TEST(MeshRead, CircleDivisions) {
  struct Case {
    TTypDeleniLinie typ;
    double length;
    int divisions;
  };
  const double chord10 = 2 * std::sin(M_PI / 10);  // the chord of a tenth of a unit circle
  const Case cases[] = {{dl_Delkou, 5.0, 4},  // more than the diameter
                        {dl_Delkou, 0.0, 4},
                        {dl_Nezadano, 0.3, 1},
                        {dl_Delkou, chord10, 10},
                        {dl_Poctem, 0, 7}};
  for (const Case& c : cases) {
    MockData d;
    MockLine circle;
    circle.Kind = 2, circle.CX = 0, circle.CY = 0, circle.Radius = 1, circle.StartAngle = 90;
    circle.Typ = c.typ, circle.Delka = c.length, circle.Pocet = 7;
    d.Lines.push_back(circle);
    const Model m = Read(d);
    const LineRecord& l = m.lines[0];
    EXPECT_EQ(l.divisions, c.divisions) << c.typ << " " << c.length;
    EXPECT_EQ(l.kind, kLineCircle);
    EXPECT_DOUBLE_EQ(l.start_angle, M_PI / 2);
    if (c.typ == dl_Poctem) {
      EXPECT_NEAR(l.length, 2 * std::sin(M_PI / 7), 1e-12);
    }
  }
}

TEST(MeshRead, ArcCentreIsANodeWhenOneLiesThereElseANewNegativeNode) {
  MockData d;
  AddNode(d, 1, 0);
  AddNode(d, 0, 1);
  AddNode(d, 0, 0);
  for (double cx : {3e-6, 1e-5}) {  // within and beyond 5e-6 of node 2
    MockLine arc;
    arc.Kind = 1, arc.Start = 0, arc.End = 1, arc.CX = cx, arc.Radius = 1;
    arc.Typ = dl_Delkou, arc.Delka = M_PI / 8;
    d.Lines.push_back(arc);
  }
  MockLine reversed = d.Lines[0];
  reversed.Sense = VARIANT_FALSE;
  d.Lines.push_back(reversed);
  const Model m = Read(d);
  EXPECT_EQ(m.lines[0].centre, 3);
  ASSERT_EQ(m.nodes.size(), 4u);
  EXPECT_EQ(m.lines[1].centre, 4);
  EXPECT_EQ(m.nodes[3].number, -4);
  EXPECT_EQ(m.nodes[3].length, 0);
  // A quarter circle by pi/8 gives 4 divisions; against its sense the ends change places.
  EXPECT_EQ(m.lines[0].divisions, 4);
  EXPECT_EQ(m.lines[0].start, 1);
  EXPECT_EQ(m.lines[2].start, 2);
  EXPECT_EQ(m.lines[2].end, 1);
}

TEST(MeshRead, StraightLineDivisionsAndUnknownKinds) {
  MockData d;
  AddNode(d, 0, 0);
  AddNode(d, 3, 4);
  AddStraight(d, 0, 1);
  d.Lines[0].Typ = dl_Delkou, d.Lines[0].Delka = 1.1, d.Lines[0].Dosah = 2;
  AddStraight(d, 1, 0);
  d.Lines[1].Typ = dl_Poctem, d.Lines[1].Pocet = 4, d.Lines[1].Dosah = 9;
  AddStraight(d, 0, 7);  // an end node outside the model
  d.Lines[2].Tag = 0;
  MockLine odd;
  odd.Kind = 5;
  d.Lines.push_back(odd);
  const Model m = Read(d);
  EXPECT_EQ(m.lines[0].divisions, 5);  // ceil(5 / 1.1)
  EXPECT_DOUBLE_EQ(m.lines[0].reach, 2);
  EXPECT_EQ(m.lines[1].divisions, 4);
  EXPECT_DOUBLE_EQ(m.lines[1].length, 5.0 / 4);
  EXPECT_EQ(m.lines[1].reach, 0);
  for (int i : {2, 3}) {
    EXPECT_EQ(m.lines[i].number, 0);
    EXPECT_EQ(m.lines[i].kind, 0);
  }
  EXPECT_EQ(m.lines[2].free_region, 1);
}

TEST(MeshRead, NestedMacroElementIsARegionAndAHoleOfTheOuterOne) {
  MockData d;
  const int outer = AddRectangle(d, 0, 0, 10, 10, 1);
  const int inner = AddRectangle(d, 4, 4, 6, 6, 0.5);
  d.Regions[outer].Inner = {inner};
  d.Regions[outer].TypSite = ts_JenCtyruhelniky;
  d.Regions[inner].Parent = outer;
  const ModelCounts c = CountModel(&d);
  EXPECT_EQ(c.macros, 2);
  EXPECT_EQ(c.holes, 1);
  EXPECT_EQ(c.hole_lines, 4);
  const Model m = Read(d);
  ASSERT_EQ(m.regions.size(), 2u);
  ASSERT_EQ(m.holes.size(), 1u);
  EXPECT_EQ(m.regions[0].holes, std::vector<std::int32_t>{0});
  EXPECT_TRUE(m.regions[1].holes.empty());
  EXPECT_EQ(m.holes[0].kind, kKindQuads);
  EXPECT_DOUBLE_EQ(m.holes[0].h, m.regions[0].h);
  EXPECT_EQ(std::vector<std::int32_t>(m.hole_lines.begin(), m.hole_lines.end()),
            (std::vector<std::int32_t>{5, 6, 7, 8}));
}

TEST(MeshRead, HolesAreFiledWithTheirContainingRegionHoweverMany) {
  // The list starts with holes, so the containing region's index in the data object is not its
  // position among the regions to mesh; and it holds more holes than a fixed list of 200 would.
  MockData d;
  const int holes = 250;
  for (int k = 0; k < holes; ++k) {
    const double x = 1 + (k % 25) * 3, y = 1 + (k / 25) * 3;
    const int h = AddRectangle(d, x, y, x + 1, y + 1, 7);
    d.Regions[h].Typ = to_Otvor;
    d.Regions[h].Parent = holes + 1;
  }
  AddRectangle(d, 200, 0, 201, 1, 5);  // a region before the container
  const int container = AddRectangle(d, 0, 0, 100, 100, 2);
  d.Regions[container].TypSite = ts_Smisena;
  ASSERT_EQ(container, holes + 1);
  const Model m = Read(d);
  ASSERT_EQ(m.regions.size(), 2u);
  EXPECT_TRUE(m.regions[0].holes.empty());
  ASSERT_EQ(m.regions[1].holes.size(), static_cast<std::size_t>(holes));
  EXPECT_EQ(m.regions[1].holes[249], 249);
  EXPECT_EQ(m.holes[7].kind, kKindMixed);
  EXPECT_DOUBLE_EQ(m.holes[7].h, 2 * m.scale);
  EXPECT_TRUE(m.mixed);
}

TEST(MeshRead, StructuredCandidatesNeedEqualLengthsAlongTheirLines) {
  for (double neighbour : {1.0, 1.5}) {
    MockData d;
    AddRectangle(d, 0, 0, 1, 1, 1.0);
    // A neighbour on the right sharing line 1 (x = 1).
    const int a = AddNode(d, 2, 0), b = AddNode(d, 2, 1);
    const int l1 = AddStraight(d, 1, a), l2 = AddStraight(d, a, b), l3 = AddStraight(d, b, 2);
    AddRegion(d, {l1, l2, l3, 1}, {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, neighbour);
    const Model m = Read(d);
    EXPECT_EQ(m.regions[0].candidate, neighbour == 1.0) << neighbour;
  }
  // Five lines, a parent, or inner lines rule a region out.
  MockData d;
  AddRectangle(d, 0, 0, 1, 1, 1.0);
  AddRectangle(d, 2, 0, 3, 1, 1.0);
  d.Regions[1].ListC = {0};
  EXPECT_TRUE(Read(d).regions[0].candidate);
  EXPECT_FALSE(Read(d).regions[1].candidate);
  EXPECT_EQ(Read(d).regions[1].second_pass, 0);
  EXPECT_EQ(Read(d).regions[0].second_pass, -1);
}

TEST(MeshRead, ElementEstimatesFromTheOutlineArea) {
  MockData d;
  AddRectangle(d, 0, 0, 4, 2, 1);  // area 8
  AddRectangle(d, 10, 0, 14, 2, 1);
  d.Regions[1].TypSite = ts_JenCtyruhelniky;
  const Model m = Read(d);
  EXPECT_EQ(m.regions[0].estimate, static_cast<int>(std::ceil(8 / 0.433)));  // 19
  EXPECT_EQ(m.regions[0].estimate2, 9);
  EXPECT_EQ(m.regions[1].estimate, 8);
  EXPECT_EQ(m.regions[1].estimate2, 8);
}

}  // namespace
}  // namespace velt::meshgen::test
