// The zaruro blocks: corners from the numbers and the inclination, the construction rules, the
// outline of the wall above a joint and the materials' stored form.
#include "Zaruro_Base.h"

#include "DunmarTestSupport.h"
#include "RtlStreams.h"
#include "WRStream.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using dunmartest::Document;

std::vector<TXYPt> Points(const TXYPtList& List) {
  std::vector<TXYPt> points;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) points.push_back(List.GetPoint(i));
  return points;
}

void ExpectPoint(const TXYPt& P, double X, double Y) {
  EXPECT_NEAR(P.X, X, 1e-12);
  EXPECT_NEAR(P.Y, Y, 1e-12);
}

TEST(ZaruroBlocks, TheDefaultWallsCorners) {
  dunmartest::CzechTexts texts;
  TZaruroBase doc;
  TZaruroBlokList& blocks = doc.GetBloky();
  ASSERT_EQ(blocks.GetCount(), 3);
  ExpectPoint(blocks.Bod, -2.0, 1.5);
  EXPECT_DOUBLE_EQ(blocks.Vyska, 1.5);
  // Top, middle and bottom block: front and back x, bottom and top y.
  const double expected[3][4] = {{-2.0, 0.0, 1.5, 1.0}, {-1.5, 0.0, 1.0, 0.5}, {-1.0, 0.0, 0.5, 0.0}};
  for (std::int32_t i = 1; i <= 3; ++i) {
    const TZaruroBlok& b = *blocks.GetBlok(i);
    ExpectPoint(b.BodLD, expected[i - 1][0], expected[i - 1][2]);
    ExpectPoint(b.BodLH, expected[i - 1][0], expected[i - 1][3]);
    ExpectPoint(b.BodPD, expected[i - 1][1], expected[i - 1][2]);
    ExpectPoint(b.BodPH, expected[i - 1][1], expected[i - 1][3]);
  }
  // The first block's step moves no corner.
  blocks.GetBlok(1)->Odstup = 0.7;
  blocks.BuildGeometry();
  ExpectPoint(blocks.GetBlok(1)->BodLD, -2.0, 1.5);
  ExpectPoint(blocks.GetBlok(3)->BodPH, 0.0, 0.0);
}

TEST(ZaruroBlocks, InclinationTurnsEveryCornerAboutTheOrigin) {
  dunmartest::CzechTexts texts;
  TZaruroBase doc;
  TZaruroBlokList& blocks = doc.GetBloky();
  blocks.Sklon = 10;
  blocks.BuildGeometry();
  const double a = 10 * M_PI / 180;
  // The bottom block's front corner (-2, 1.5) turned by 10 degrees.
  ExpectPoint(blocks.GetBlok(1)->BodLD, std::cos(a) * -2.0 - std::sin(a) * 1.5, std::sin(a) * -2.0 + std::cos(a) * 1.5);
  ExpectPoint(blocks.GetBlok(3)->BodPH, 0.0, 0.0);
  // The anchorage runs level from the turned back corner.
  blocks.GetBlok(2)->Kotveni = 3.0;
  blocks.BuildGeometry();
  EXPECT_DOUBLE_EQ(blocks.GetBlok(2)->BodKotveni.X, blocks.GetBlok(2)->BodPH.X + 3.0);
  EXPECT_DOUBLE_EQ(blocks.GetBlok(2)->BodKotveni.Y, blocks.GetBlok(2)->BodPH.Y);
}

TEST(ZaruroBlocks, ConstructionRules) {
  dunmartest::CzechTexts texts;
  struct Case {
    double Height2, Step3;
    bool Broken;
  } cases[] = {{1.2, 0.5, false}, {1.25, 0.5, true}, {0.5, 0.5, false}, {0.5, 0.51, true}};
  for (const Case& c : cases) {
    TZaruroBase doc;
    doc.GetBloky().GetBlok(2)->Vyska = c.Height2;
    doc.GetBloky().GetBlok(3)->Odstup = c.Step3;
    std::string text;
    doc.GetBloky().CheckRules(nullptr, text);
    EXPECT_EQ(text.empty(), !c.Broken) << c.Height2 << " " << c.Step3;
    if (c.Broken) EXPECT_EQ(text, kZaruroRulesBroken);
    auto out = velt::report::NewMemVystup();
    doc.CheckConstructionRules(out.Get(), text);
    const std::string report = dunmartest::Text(out.Get());
    EXPECT_EQ(report.find("Konstrukční zásady zaruro zdi nejsou dodrženy.") != std::string::npos, c.Broken) << report;
  }
}

TEST(ZaruroBlocks, OutlinesAboveAJoint) {
  Document d;
  velt::THXPolygon outline;
  d.doc.BuildOutline(0, outline);
  const std::vector<TXYPt> whole = Points(outline);
  const std::vector<TXYPt> expected{{0, 0},  {0, 0.5},  {0, 0.5}, {0, 1.0},    {0, 1.0},     {0, 1.5},
                                    {-2, 1.5}, {-2, 1.0}, {-1.5, 1.0}, {-1.5, 0.5}, {-1.0, 0.5}, {-1.0, 0}};
  ASSERT_EQ(whole.size(), expected.size());
  for (std::size_t i = 0; i < whole.size(); ++i) ExpectPoint(whole[i], expected[i].X, expected[i].Y);
  // Above joint 2 only the top block; above the top joint nothing.
  d.doc.BuildOutline(2, outline);
  const std::vector<TXYPt> top = Points(outline);
  ASSERT_EQ(top.size(), 4u);
  ExpectPoint(top[0], 0, 0);
  ExpectPoint(top[1], 0, 0.5);
  ExpectPoint(top[2], -1, 0.5);
  ExpectPoint(top[3], -1, 0);
  d.doc.BuildOutline(3, outline);
  EXPECT_EQ(outline.GetCount(), 0);
  // A single block is its four corners whatever joint is asked.
  d.doc.GetBloky().AtClear(3);
  d.doc.GetBloky().AtClear(2);
  d.doc.StructureChanged();
  for (std::int32_t joint : {0, 1, 5}) {
    d.doc.BuildOutline(joint, outline);
    EXPECT_EQ(outline.GetCount(), 4) << joint;
  }
}

TEST(ZaruroBlocks, ABottomBlockReachingFarBackIsCutInTheOutlineOnly) {
  Document d;
  TZaruroBlokList& blocks = d.doc.GetBloky();
  blocks.AtClear(3);
  blocks.GetBlok(1)->Sirka = 3.0;
  blocks.GetBlok(1)->Vyska = 0.5;
  blocks.GetBlok(2)->Sirka = 1.0;
  blocks.GetBlok(2)->Odstup = 0.5;
  d.doc.StructureChanged();
  TZaruroBlok* bottom = blocks.GetBlok(1);
  velt::THXPolygon outline;
  d.doc.BuildOutline(0, outline);
  double xmin = 1e9, xmax = -1e9;
  for (const TXYPt& p : Points(outline)) {
    if (p.Y > 0.5 + 1e-9) {
      xmin = std::min(xmin, p.X);
      xmax = std::max(xmax, p.X);
    }
  }
  EXPECT_NEAR(xmax - xmin, 2.0, 1e-12);
  // The document's blocks are the same objects, unchanged.
  EXPECT_EQ(blocks.GetBlok(1), bottom);
  EXPECT_DOUBLE_EQ(bottom->Sirka, 3.0);
  EXPECT_NEAR(bottom->BodPD.X - bottom->BodLD.X, 3.0, 1e-12);
}

TEST(ZaruroMaterials, DefaultsSurviveTheStreamAndAnEmptyListWarns) {
  dunmartest::CzechTexts texts;
  TZaruroMaterialList list;
  auto out = velt::report::NewMemVystup();
  list.WriteReport(out.Get());
  EXPECT_EQ(dunmartest::Text(out.Get()), "Nejsou zadány žádné materiály.\n\n");
  auto* m = new TZaruroMaterial;
  m->Nazev = "Štěrk";
  m->Gama = 21.5;
  list.Add(m);
  TMemoryStream s;
  WriteObject(s, &list, 0);
  s.SetPosition(0);
  std::unique_ptr<TZaruroMaterialList> back = velt::ReadObjectAs<TZaruroMaterialList>(s, 0);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->GetCount(), 1);
  const TZaruroMaterial& r = *back->GetMaterial(1);
  EXPECT_EQ(r.Nazev, "Štěrk");
  EXPECT_EQ(r.Gama, 21.5);
  EXPECT_EQ(r.Fi, 30.0);
  EXPECT_EQ(r.PevnostSite, 40.0);
  EXPECT_EQ(r.UnosnostSpoje, 40.0);
  EXPECT_EQ(r.VzdalenostPricek, 1.0);
}

}  // namespace

namespace {

// The wall's inclination as the wall-shape frame takes it, 0 to 45°: a list holding another is
// refused where it is read.
TEST(ZaruroBlocks, AnInclinationItsEntryWouldRefuseIsAReadError) {
  velt::test::ExpectOnlyTakenValuesRead<TZaruroBlokList>(
      {{"sklon", &TZaruroBlokList::Sklon, {0.0, 10.0, 45.0}, {std::nan(""), HUGE_VAL, -HUGE_VAL, -0.01, 45.01, 90.0}}});
}

}  // namespace

namespace {

// A block's numbers as its dialog and the drawing take them: a width and a height from 5 cm, a
// step from 0, all within 1000 m; with the overlapping mesh its anchorage above 0 within 1000 m and
// its capacity above 0 within 10^6 kPa, without it those two also 0 (never given); no corner that
// is no number. A block holding another is refused where it is read.
TEST(ZaruroBlocks, ABlockValueItsDialogWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  using B = TZaruroBlok;
  velt::test::ExpectOnlyTakenValuesRead<B>({
      {"sirka", &B::Sirka, {0.05, 2.0, 1000}, {nan, inf, -inf, 0, 0.04, -2, 1000.01}},
      {"vyska", &B::Vyska, {0.05, 0.6, 1000}, {nan, inf, 0, 0.04, 1000.01}},
      {"odstup", &B::Odstup, {0, 0.5, 1000}, {nan, -inf, -0.01, 1000.01}},
      {"kotveni bez site", &B::Kotveni, {0, 2.5, 1000}, {nan, inf, -0.01, 1000.01}},
      {"unosnost bez site", &B::Unosnost, {0, 40, 1e6}, {nan, inf, -0.01, 1.01e6}},
  });
  const auto withMesh = [](B& Block) {
    Block.PresahSite = true;
    Block.Kotveni = 2.5;
    Block.Unosnost = 40;
  };
  velt::test::ExpectOnlyTakenValuesRead<B>({{"kotveni", &B::Kotveni, {0.01, 2.5, 1000}, {nan, inf, 0, -0.01, 1000.01}},
                                           {"unosnost", &B::Unosnost, {0.01, 40, 1e6}, {nan, inf, 0, -0.01, 1.01e6}}},
                                          withMesh);
  // The computed corners and the points kept unused lie where a length can.
  for (TXYPt B::*corner : {&B::BodLD, &B::BodLH, &B::BodPD, &B::BodPH, &B::Rezerva1, &B::Rezerva2, &B::BodKotveni})
    for (double v : {nan, 1e300, -1.01e5}) {
      B block;
      (block.*corner).Y = v;
      EXPECT_FALSE(velt::test::ReadsBack(velt::test::ObjectBytes(block))) << v;
    }
}

}  // namespace

namespace {

// A zaruro material's values as its dialog takes them: the fill's unit weight 10 to 30 kN/m3,
// friction 10 to 89 degrees, cohesion 0 to 100 kPa; the mesh's strength and the connection's
// capacity above 0 to 10^4 kN/m, the diaphragms' spacing 0.01 to 100 m. A material holding
// another is refused where it is read (before, a friction that was no number opened and printed
// nan in the material table).
TEST(ZaruroMaterials, AValueTheMaterialDialogWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  using M = TZaruroMaterial;
  velt::test::ExpectOnlyTakenValuesRead<M>({
      {"gama", &M::Gama, {10, 20, 30}, {nan, inf, 9.99, 30.01, 0}},
      {"fi", &M::Fi, {10, 30, 89}, {nan, inf, 9.99, 89.01, 0}},
      {"soudrznost", &M::Soudrznost, {0, 100}, {nan, -inf, -0.01, 100.01}},
      {"pevnost site", &M::PevnostSite, {0.01, 40, 10000}, {nan, inf, 0, -1, 10000.01}},
      {"unosnost spoje", &M::UnosnostSpoje, {0.01, 40, 10000}, {nan, inf, 0, 10000.01}},
      {"vzdalenost pricek", &M::VzdalenostPricek, {0.01, 1, 100}, {nan, inf, 0, 100.01}},
  });
}

}  // namespace
