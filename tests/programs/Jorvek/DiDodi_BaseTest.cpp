// The rock-slope stage: block geometry and loads from the section, the analysis of the cases on a
// copy of the stage (mirrored when the slope falls to the right), the input check, and the
// document's stages.

#include "DiDodi_Base.h"

#include "DiDodi_SkalniBlok.h"
#include "DiDodi_DataVypocet.h"
#include "DiDodi_Vypocet.h"
#include "SkBlok_DataVypocet.h"
#include "../../support/DamagedField.h"
#include "JorvekTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>
#include <numbers>

namespace {

using namespace jorvektest;

constexpr double kPi = std::numbers::pi;
double Rad(double d) { return d * kPi / 180.0; }

// A slope rising to the right: a toe at x 10, a face up to x 20 and a crest at height 10.
std::unique_ptr<TDiDodiBase> RisingSlope() { return Document(0, 40, {{0, 0}, {10, 0}, {20, 10}, {40, 10}}); }

TQLPritizeni* AddSurcharge(TDiDodiFaze& Stage, std::int32_t Kind, double X, double Length, double Q1, double Q2 = 0,
                           double Slope = 0, double Width = 0) {
  auto* q = new TQLPritizeni;
  q->Typ = Kind;
  q->PoradniceX = X;
  q->Delka = Length;
  q->Velikost = Q1;
  q->VelikostVpravo = Q2;
  q->Sklon = Slope;
  q->Sirka = Width;
  Stage.GetPritizeni().Add(q);
  return q;
}

TEST(RockSlopeStage, NewDocument) {
  TDiDodiBase doc;
  EXPECT_EQ(doc.GetFazeList().GetCount(), 1);
  EXPECT_EQ(Stage(doc).GetVypocty().GetCount(), 1);
  EXPECT_EQ(Stage(doc).GetSkVypocty().GetCount(), 1);
  EXPECT_EQ(Stage(doc).GetPritizeni().Druhy, 0x00FE);
  EXPECT_EQ(Stage(doc).GetKotvy().Druhy, 0x00F6);
  EXPECT_EQ(doc.GetProgramKind(), 22);
  EXPECT_EQ(doc.GetVystupRiruz().Base, &doc);
  EXPECT_EQ(doc.GetZeminy().ParamSet, ZeminaParamSet{});
}

TEST(RockSlopeStage, BlocksOfAPolygonalSurface) {
  auto doc = RisingSlope();
  TDiDodiFaze& stage = Stage(*doc);
  SetSlipSurface(stage, {{10, 0}, {25, 2}, {35, 10}}, {0});
  // Block 1: (10,0), (25,2), the joint top (25,10), the terrain point (20,10); block 2 the
  // triangle (25,10), (25,2), (35,10).
  EXPECT_NEAR(Block(stage, 1).Plocha, 85, 1e-9);
  EXPECT_NEAR(Block(stage, 2).Plocha, 40, 1e-9);
  EXPECT_NEAR(Block(stage, 1).SklonSmyku, std::atan2(2, 15) * 180 / kPi, 1e-9);
  EXPECT_NEAR(Block(stage, 2).SklonSmyku, std::atan2(8, 10) * 180 / kPi, 1e-9);
  EXPECT_NEAR(Block(stage, 1).DelkaSmyku, std::sqrt(229.0), 1e-9);
  EXPECT_NEAR(Block(stage, 1).SklonSpary, 90, 1e-12);
  EXPECT_NEAR(Block(stage, 1).DelkaSpary, 8, 1e-9);
  EXPECT_EQ(Block(stage, 2).SklonSpary, 0);
  EXPECT_EQ(Block(stage, 2).DelkaSpary, 0);
  // A joint leaning 45 degrees to the right meets the crest at (33, 10).
  SetSlipSurface(stage, {{10, 0}, {25, 2}, {35, 10}}, {45});
  EXPECT_NEAR(Block(stage, 1).SklonSpary, 45, 1e-12);
  EXPECT_NEAR(Block(stage, 1).DelkaSpary, 8 * std::sqrt(2.0), 1e-9);
}

TEST(RockSlopeStage, PlaneCaseMatchesTheClosedFormAndItsMirrorImage) {
  const double a = std::atan2(10, 25), l = std::sqrt(725.0), w = 75 * 20, tp = std::tan(Rad(30));
  const double expected = (10 * l + tp * w * std::cos(a)) / (w * std::sin(a));
  auto rising = RisingSlope();
  SetSlipSurface(Stage(*rising), {{10, 0}, {35, 10}});
  Stage(*rising).RunCase(1, KindRovinna);
  EXPECT_EQ(SlipCase(Stage(*rising)).Stav, 2);
  EXPECT_NEAR(SlipCase(Stage(*rising)).StupenBezpecnosti, expected, 1e-9);

  auto falling = Document(-40, 0, {{-40, 10}, {-20, 10}, {-10, 0}, {0, 0}});
  SetSlipSurface(Stage(*falling), {{-35, 10}, {-10, 0}});
  bool falls = false;
  EXPECT_EQ(Stage(*falling).CheckCase(1, KindRovinna, falls), "");
  EXPECT_TRUE(falls);
  Stage(*falling).RunCase(1, KindRovinna);
  EXPECT_NEAR(SlipCase(Stage(*falling)).StupenBezpecnosti, expected, 1e-9);

  // The anchor force for F 2.5 solves the same equation.
  TDiDodiDataVypocet& c = SlipCase(Stage(*rising));
  c.DopocitatKotevniSilu = true;
  c.PozadovanyStupen = 2.5;
  Stage(*rising).RunCase(1, KindRovinna);
  const double d = 2.5 * std::sin(a) - tp * std::cos(a), e = tp * std::sin(a) + 2.5 * std::cos(a);
  EXPECT_EQ(c.Stav, 2);
  EXPECT_NEAR(c.NutnaKotevniSila, (w * d - 10 * l) / e, 1e-9);
}

TEST(RockSlopeStage, CrackWaterLowersTheFactorTheCaseReports) {
  // A block on a 30 degree plane of 40 m under a face up to (xf, 20): the triangle's area is
  // 10 (40 cos 30 - xf), with 25 kN/m3 a weight of 4928.2 kN/m; c 10 kPa, phi 30 degrees. The crack
  // water V acts horizontally out of the slope, the plane water U on the plane, an anchor T at theta:
  // F = (c L + (W cos psi - U - V sin psi + T sin(psi + theta)) tan phi)
  //     / (W sin psi + V cos psi - T cos(psi + theta)).
  const double psi = Rad(30), tp = std::tan(Rad(30)), l = 40, w = 4928.2;
  const double top = l * std::cos(psi), xf = top - w / 250;
  auto hand = [&](double U, double V, double T, double Theta) {
    const double t = Rad(Theta);
    return (10 * l + (w * std::cos(psi) - U - V * std::sin(psi) + T * std::sin(psi + t)) * tp) /
           (w * std::sin(psi) + V * std::cos(psi) - T * std::cos(psi + t));
  };
  auto text = [](double Value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", Value);
    return std::string(buffer);
  };
  Texts texts;
  const auto& t = DiDodiDataVypocetCzechTexts();
  auto rising = Document(-10, 80, {{-10, 0}, {0, 0}, {xf, 20}, {80, 20}});
  auto falling = Document(-80, 10, {{-80, 20}, {-xf, 20}, {0, 0}, {10, 0}});
  SetSlipSurface(Stage(*rising), {{0, 0}, {top, 20}});
  SetSlipSurface(Stage(*falling), {{-top, 20}, {0, 0}});
  struct Row {
    double u, v, f;
    const char* shown;
  };
  for (TDiDodiBase* doc : {rising.get(), falling.get()}) {
    TDiDodiFaze& stage = Stage(*doc);
    TDiDodiBlok& b = Block(stage, 1);
    b.Gama = 25;
    b.C = 10;
    b.Fi = 30;
    b.VodaNaSmykovouPlochu = b.VodaVTrhline = true;
    for (const Row& r : {Row{400, 100, 1.021, "1.02"}, Row{0, 100, 1.112, "1.11"}, Row{0, 600, 0.902, "0.90"}}) {
      b.U = r.u;
      b.UT = r.v;
      TDiDodiDataVypocet& c = SlipCase(stage);
      c.DopocitatKotevniSilu = false;
      stage.RunCase(1, KindRovinna);
      ASSERT_EQ(c.Stav, 2);
      EXPECT_NEAR(hand(r.u, r.v, 0, 0), r.f, 5e-4);
      EXPECT_NEAR(c.StupenBezpecnosti, hand(r.u, r.v, 0, 0), 1e-9) << r.v;
      // The frame's result pane and the printout are written from the case.
      auto out = velt::report::NewMemVystup();
      stage.WriteCaseResults(1, out.Get(), KindRovinna);
      const std::vector<std::string> lines = Lines(out.Get());
      EXPECT_NE(std::find(lines.begin(), lines.end(), t[2] + r.shown), lines.end()) << r.shown;
    }
    EXPECT_LT(SlipCase(stage).StupenBezpecnosti, 1.0);

    // The anchor force at 15 degrees that brings the block with U 400 and V 600 to 1.5.
    b.U = 400;
    TDiDodiDataVypocet& c = SlipCase(stage);
    c.DopocitatKotevniSilu = true;
    c.PozadovanyStupen = 1.5;
    c.SklonKotevniSily = 15;
    stage.RunCase(1, KindRovinna);
    ASSERT_EQ(c.Stav, 2);
    EXPECT_NEAR(hand(400, 600, c.NutnaKotevniSila, 15), 1.5, 1e-9);
    auto out = velt::report::NewMemVystup();
    stage.WriteCaseResults(1, out.Get(), KindRovinna);
    const std::vector<std::string> lines = Lines(out.Get());
    EXPECT_NE(std::find(lines.begin(), lines.end(), t[11] + text(c.NutnaKotevniSila) + " kN/m"), lines.end());
    c.SklonKotevniSily = 0;
    c.DopocitatKotevniSilu = false;
  }
}

TEST(RockSlopeStage, MirroredPolygonalSlopeGivesTheFactorOfItsMirrorImage) {
  // Five blocks on a slope rising to the right, each block with its own unit weight, inclined
  // joints, a strip surcharge on the third block and a trapezoid on the fifth.
  auto rising = Document(0, 60, {{0, 0}, {10, 0}, {30, 20}, {60, 20}});
  TDiDodiFaze& a = Stage(*rising);
  SetSlipSurface(a, {{10, 0}, {16, 1}, {22, 3}, {30, 6}, {40, 11}, {50, 20}}, {5, 10, -5, 15});
  for (int k = 1; k <= 5; ++k) Block(a, k).Gama = 20 + k;
  AddSurcharge(a, TQLPritizeni::kPasove, 24, 4, 10, 0, 20);
  AddSurcharge(a, TQLPritizeni::kLichobeznikove, 44, 5, 5, 15);
  a.CalcBlockLoads();
  EXPECT_NEAR(Block(a, 3).P, 40, 1e-9);
  EXPECT_NEAR(Block(a, 3).Beta, 110, 1e-9);
  EXPECT_NEAR(Block(a, 5).P, 50, 1e-9);
  EXPECT_NEAR(Block(a, 5).Beta, 90, 1e-9);
  EXPECT_EQ(Block(a, 1).P, 0);

  auto falling = Document(-60, 0, {{-60, 20}, {-30, 20}, {-10, 0}, {0, 0}});
  TDiDodiFaze& b = Stage(*falling);
  SetSlipSurface(b, {{-50, 20}, {-40, 11}, {-30, 6}, {-22, 3}, {-16, 1}, {-10, 0}}, {-15, 5, -10, -5});
  for (int k = 1; k <= 5; ++k) Block(b, k).Gama = 26 - k;
  AddSurcharge(b, TQLPritizeni::kPasove, -28, 4, 10, 0, 340);
  AddSurcharge(b, TQLPritizeni::kLichobeznikove, -49, 5, 15, 5);

  a.RunCase(1, KindPolygonalni);
  b.RunCase(1, KindPolygonalni);
  const TDiDodiDataVypocet &ca = SlipCase(a), &cb = SlipCase(b);
  ASSERT_EQ(ca.Stav, 2);
  ASSERT_EQ(cb.Stav, 2);
  EXPECT_NEAR(cb.StupenBezpecnosti, ca.StupenBezpecnosti, 1e-9);
  ASSERT_EQ(ca.GetSilySpar().GetCount(), 4);
  ASSERT_EQ(cb.GetSilySpar().GetCount(), 4);
  // The joints in the stage's own order, from the left: the mirror image's first joint is the
  // last of the rising slope, its force turned about the vertical.
  for (int j = 1; j <= 4; ++j) {
    EXPECT_NEAR(cb.GetSilySpar().GetValue(j), ca.GetSilySpar().GetValue(5 - j), 1e-6);
    EXPECT_NEAR(cb.GetUhlySpar().GetValue(j), std::fmod(540 - ca.GetUhlySpar().GetValue(5 - j), 360), 1e-6);
  }
  // Water in the tension crack behind the top block, the fifth of the rising slope and the first
  // of its mirror image, pushes the slope out: a lower factor, the same on both. The same water
  // entered for the toe block acts nowhere.
  const double dry = ca.StupenBezpecnosti;
  for (TDiDodiBlok* top : {&Block(a, 5), &Block(b, 1)}) {
    top->VodaVTrhline = true;
    top->UT = 150;
  }
  Block(a, 1).VodaVTrhline = Block(b, 5).VodaVTrhline = true;
  Block(a, 1).UT = Block(b, 5).UT = 5000;
  a.RunCase(1, KindPolygonalni);
  b.RunCase(1, KindPolygonalni);
  ASSERT_EQ(ca.Stav, 2);
  ASSERT_EQ(cb.Stav, 2);
  EXPECT_LT(ca.StupenBezpecnosti, dry - 0.01);
  EXPECT_NEAR(cb.StupenBezpecnosti, ca.StupenBezpecnosti, 1e-9);
  // The stage itself was not turned.
  EXPECT_EQ(b.GetPritizeni().GetPritizeni(1)->Sklon, 340);
  EXPECT_EQ(b.GetBloky().GetSmykovaPlocha().FirstX(), -50);
  EXPECT_EQ(ca.DopocitatKotevniSilu, false);
}

TEST(RockSlopeStage, ANegativeJointForceNamesTheStagesOwnBlocks) {
  // A steep toe block below two flat ones: a joint pulls, and the computation names the last such
  // joint, between blocks 2 and 3. On the mirror image that joint lies between blocks 1 and 2.
  auto rising = Document(0, 60, {{0, 0}, {10, 0}, {12, 10}, {60, 10}});
  SetSlipSurface(Stage(*rising), {{10, 0}, {16, 6}, {35, 7}, {55, 10}});
  Stage(*rising).RunCase(1, KindPolygonalni);
  const TDiDodiDataVypocet& a = SlipCase(Stage(*rising));
  ASSERT_EQ(a.Stav, 3);
  EXPECT_EQ(a.BlokA, 2);
  EXPECT_EQ(a.BlokB, 3);

  auto falling = Document(-60, 0, {{-60, 10}, {-12, 10}, {-10, 0}, {0, 0}});
  SetSlipSurface(Stage(*falling), {{-55, 10}, {-35, 7}, {-16, 6}, {-10, 0}});
  Stage(*falling).RunCase(1, KindPolygonalni);
  const TDiDodiDataVypocet& b = SlipCase(Stage(*falling));
  ASSERT_EQ(b.Stav, 3);
  EXPECT_EQ(b.BlokA, 1);
  EXPECT_EQ(b.BlokB, 2);
}

TEST(RockSlopeStage, PointSurchargeSpreadsOverItsLengthAndWidth) {
  auto doc = RisingSlope();
  TDiDodiFaze& stage = Stage(*doc);
  SetSlipSurface(stage, {{10, 0}, {35, 10}});
  TQLPritizeni* q = AddSurcharge(stage, TQLPritizeni::kBodove, 25, 2, 100, 0, 0, 4);
  stage.CalcBlockLoads();
  EXPECT_NEAR(Block(stage, 1).P, 12.5 * 2, 1e-12);
  EXPECT_NEAR(Block(stage, 1).Beta, 90, 1e-12);
  q->Sirka = 1;
  stage.CalcBlockLoads();
  EXPECT_NEAR(Block(stage, 1).P, 50 * 2, 1e-12);
  // An anchor whose head lies at the block's left end belongs to it, one at its right end not.
  q->Velikost = 0;
  for (const double x : {10.0, 35.0}) {
    auto* anchor = new TQLKotva;
    anchor->Pocatek = {x, 0};
    anchor->Sklon = 30;
    anchor->Sila = 100;
    anchor->VzdalMeziKotvami = 2;
    stage.GetKotvy().Add(anchor);
  }
  stage.CalcBlockLoads();
  EXPECT_NEAR(Block(stage, 1).P, 50, 1e-12);
  EXPECT_NEAR(Block(stage, 1).Beta, 30, 1e-12);
  stage.GetKotvy().Clear();
  q->Velikost = 100;
  // A strip starting exactly at the block's right end belongs to the next block.
  q->Typ = TQLPritizeni::kPasove;
  q->PoradniceX = 35;
  stage.CalcBlockLoads();
  EXPECT_EQ(Block(stage, 1).P, 0);
}

TEST(RockSlopeStage, InputCheck) {
  const std::string error = "Chyba zadání : \r";
  auto doc = RisingSlope();
  TDiDodiFaze& stage = Stage(*doc);
  bool falls = true;
  EXPECT_EQ(stage.CheckCase(1, KindRovinna, falls), error + "Není zadána smyková plocha.");
  SetSlipSurface(stage, {{10, 0}, {15, 8}, {35, 10}});
  EXPECT_EQ(stage.CheckCase(1, KindPolygonalni, falls), error + "2. bod smykové plochy leží nad terénem.");
  SetSlipSurface(stage, {{10, 0}, {35, 10}});
  EXPECT_EQ(stage.CheckCase(1, KindRovinna, falls), "");
  EXPECT_FALSE(falls);

  // Terrain ends 0.005 apart cannot tell the orientation; 0.01 apart they can (the ends flat, so
  // that their heights are exactly the ones given).
  const std::string same = error + "Levý krajní bod svahu má stejnou výšku jako pravý krajní bod.\r" +
                           "Nelze určit orientaci smykové plochy.";
  for (const auto& [right, text] : {std::pair{0.255, same}, std::pair{0.26, std::string()}}) {
    auto valley = Document(0, 20, {{0, 0.25}, {1, 0.25}, {10, -5}, {19, right}, {20, right}});
    SetSlipSurface(Stage(*valley), {{2, -0.3333}, {5, -6}, {8, -3.8333}});
    EXPECT_EQ(Stage(*valley).CheckCase(1, KindPolygonalni, falls), text) << right;
    Stage(*valley).RunCase(1, KindPolygonalni);
    if (!text.empty()) EXPECT_EQ(SlipCase(Stage(*valley)).Stav, 0);
  }

  EXPECT_EQ(stage.CheckCase(1, KindSkalniBlok, falls),
            "Data geometrie skalního bloku nejsou dostatečně zadána!\rOpravte zadání!");
  TDiDodiSkalniBlok& w = stage.GetSkalniBlok();
  w.A = {0, 20, 10};
  w.B = {8, 2, 10};
  w.C = {0, 0, 0};
  w.D = {9, 2, 10};
  Texts texts;
  EXPECT_EQ(stage.CheckCase(1, KindSkalniBlok, falls),
            "Data geometrie skalního bloku nejsou správně zadána!\r" + DiDodiSkalniBlokCzechTexts()[24] +
                "\rOpravte zadání!");
  EXPECT_THROW(stage.CheckCase(1, 3, falls), EVeltException);
  EXPECT_THROW(stage.InvalidateCase(1, 3), EVeltException);
}

TEST(RockSlopeStage, FrictionWithoutATangentIsRefusedAndNoDrivingForceIsSaidOnlyWhenTrue) {
  auto doc = RisingSlope();
  TDiDodiFaze& stage = Stage(*doc);
  SetSlipSurface(stage, {{10, 0}, {35, 10}});
  bool falls = false;
  for (const double phi : {90.0, 120.0}) {
    Block(stage, 1).Fi = phi;
    EXPECT_EQ(stage.CheckCase(1, KindRovinna, falls), "Chyba zadání : \rÚhel vnitřního tření 1. bloku musí být menší než 90°.");
    stage.RunCase(1, KindRovinna);
    EXPECT_EQ(SlipCase(stage).Stav, 0);
  }
  // A cohesion of 10 MPa drives the factor past its cap of 1000: the block is driven all the same.
  Block(stage, 1).Fi = 30;
  Block(stage, 1).C = 1e5;
  stage.RunCase(1, KindRovinna);
  ASSERT_EQ(SlipCase(stage).Stav, 2);
  EXPECT_EQ(SlipCase(stage).StupenBezpecnosti, 1000);
  EXPECT_FALSE(SlipCase(stage).BezHnaciSily);
  // An anchor pulling harder than the weight drives: nothing drives the block.
  Block(stage, 1).C = 10;
  SlipCase(stage).KotevniSila = 1e5;
  stage.RunCase(1, KindRovinna);
  ASSERT_EQ(SlipCase(stage).Stav, 2);
  EXPECT_EQ(SlipCase(stage).StupenBezpecnosti, 1000);
  EXPECT_TRUE(SlipCase(stage).BezHnaciSily);
}

TEST(RockSlopeStage, SlipSurfaceFollowsTheTerrain) {
  auto doc = RisingSlope();
  TDiDodiFaze& stage = Stage(*doc);
  SetSlipSurface(stage, {{12, 1}, {25, 2}, {33, 9}});
  doc->ProfilChanged();
  const TQLRadaBodu& slip = stage.GetBloky().GetSmykovaPlocha();
  ASSERT_EQ(slip.GetCount(), 3);
  EXPECT_NEAR(slip.GetPoint(1).Y, 2, 1e-12);
  EXPECT_EQ(slip.GetPoint(2).Y, 2);
  EXPECT_NEAR(slip.GetPoint(3).Y, 10, 1e-12);
  // A terrain that no longer reaches the slip surface's end empties it.
  doc->GetRozhrani().GetItem(0)->Clear();
  for (const Pt& p : std::vector<Pt>{{15, 5}, {20, 10}, {40, 10}}) {
    const TBodRady r = MakeBodRady(false, p.X, p.Y);
    doc->GetRozhrani().GetItem(0)->Add(&r);
  }
  doc->ProfilChanged();
  EXPECT_EQ(stage.GetBloky().GetSmykovaPlocha().GetCount(), 0);
}

TEST(RockSlopeStage, WedgeCaseGivesTheVectorSolution) {
  TDiDodiBase doc;
  TDiDodiFaze& stage = Stage(doc);
  TDiDodiSkalniBlok& w = stage.GetSkalniBlok();
  // Moved as a whole: only the points relative to C count.
  w.A = {100, 220, 60};
  w.B = {108, 202, 60};
  w.C = {100, 200, 50};
  w.D = {92, 202, 60};
  w.Gama = 25;
  w.C1 = w.C2 = 10;
  stage.RunCase(1, KindSkalniBlok);
  const TSkBlokDataVypocet& c = WedgeCase(stage);
  EXPECT_EQ(c.Stav, 2);
  EXPECT_NEAR(c.StupenBezpecnosti, 2.11096, 5e-6);
  EXPECT_NEAR(c.Tiha, 480 * 25, 1e-9);
  EXPECT_NEAR(c.PsiI, std::atan(0.5) * 180 / kPi, 1e-9);
}

TEST(RockSlopeStage, TheActiveCasesPolygonIsTheStagesSlipSurface) {
  TDiDodiBase doc;
  TDiDodiFaze& stage = Stage(doc);
  const void* first = nullptr;
  const void* second = nullptr;
  EXPECT_EQ(stage.GetSlipSurface(first, second), 0);
  TQLRadaBodu& polygon = SlipCase(stage).GetPolygon();
  const TBodRady p = MakeBodRady(true, 1, 2);
  polygon.Add(&p);
  EXPECT_EQ(stage.GetSlipSurface(first, second), 0);  // no active case
  stage.GetVypocty().AktualniVypocet = 1;
  EXPECT_EQ(stage.GetSlipSurface(first, second), 2);
  EXPECT_EQ(first, &polygon);
  EXPECT_EQ(second, nullptr);
}

TEST(RockSlopeStage, StagesAndTheirLinks) {
  auto doc = RisingSlope();
  TDiDodiFaze& first = Stage(*doc);
  // An anchor as its dialog makes one: a stage's items reach the next stage through their readers.
  auto* anchor = new TQLKotva;
  anchor->Delka = 8;
  anchor->VzdalMeziKotvami = 2;
  anchor->Prumer = 32;
  anchor->Modul = 210000;
  first.GetKotvy().Add(anchor);
  AddSurcharge(first, TQLPritizeni::kPasove, 25, 2, 10);
  TDiDodiFaze* second = doc->AddFaze();
  ASSERT_EQ(doc->GetFazeList().GetCount(), 2);
  EXPECT_EQ(first.GetKotvy().GetKotva(1)->Next, second->GetKotvy().GetKotva(1));
  EXPECT_EQ(second->GetPritizeni().GetPritizeni(1)->Prev, first.GetPritizeni().GetPritizeni(1));
  EXPECT_EQ(second->GetVypocty().GetCount(), 1);
  doc->DeleteLastFaze();
  EXPECT_EQ(doc->GetFazeList().GetCount(), 1);
  EXPECT_EQ(first.GetKotvy().GetKotva(1)->Next, nullptr);
  EXPECT_EQ(first.GetPritizeni().GetPritizeni(1)->Next, nullptr);
  TDiDodiFaze* again = doc->AddFaze();
  EXPECT_EQ(first.GetPritizeni().GetPritizeni(1)->Next, again->GetPritizeni().GetPritizeni(1));
}

TEST(RockSlopeStage, ModelChangesResetTheResults) {
  auto doc = RisingSlope();
  TDiDodiFaze& stage = Stage(*doc);
  SetSlipSurface(stage, {{10, 0}, {35, 10}});
  stage.RunCase(1, KindRovinna);
  ASSERT_EQ(SlipCase(stage).Stav, 2);
  doc->FazeChanged(1);
  EXPECT_EQ(SlipCase(stage).Stav, 0);
  stage.GetSkalniBlok().A = {0, 20, 10};
  WedgeCase(stage).Stav = 2;
  stage.InvalidateBlockCases();
  EXPECT_EQ(WedgeCase(stage).Stav, 0);
}

}  // namespace

namespace {

// A rock block holding a value that its entry would refuse is a damaged file: not a number, an
// infinity or a value beyond the field's bound is refused where the block is read, and the
// field's own bounds are taken.
TEST(RockBlockReader, RefusesAValueItsEntryWouldRefuse) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  using B = TDiDodiSkalniBlok;
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::vector<velt::test::TFieldValues<B>> rows = {
      {"gama", &B::Gama, {0, 100}, {nan, inf, -0.01, 100.01}},
      {"fi1", &B::Fi1, {0, 80}, {nan, -inf, -0.01, 80.01}},
      {"fi2", &B::Fi2, {0, 80}, {nan, inf, -0.01, 80.01}},
      {"c1", &B::C1, {0, 10000}, {nan, inf, -0.01, 10000.5}},
      {"c2", &B::C2, {0, 10000}, {nan, -inf, -0.01, 10000.5}},
      {"F", &B::F, {0, 1e6}, {nan, inf, -0.01, 1.01e6}},
      {"alfa", &B::AlfaF, {-360, 360}, {nan, inf, -inf, -360.5, 360.5}},
      {"FH", &B::FH, {-1e6, 1e6}, {nan, inf, -1.01e6, 1.01e6}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
  // A point's coordinate may be not yet given, but never not a number or beyond the drawing.
  for (double v : {nan, inf, 1.01e5}) {
    B block;
    block.A[B::X] = v;
    EXPECT_FALSE(ReadsBack(ObjectBytes(block))) << "A.x " << v;
  }
  B block;
  block.A = {1, 2, 3};
  EXPECT_TRUE(ReadsBack(ObjectBytes(block)));
}

// A case's settings as their entries take them, in the slip-surface case and the rock wedge's
// alike: the required factor 1 to 10, the given anchor force from 0 within 10^6, the anchor's
// inclination within ±89.99° (its field refuses ±90 and shows two decimals).
template <typename TCase>
void ExpectCaseSettingsWithinTheirEntries(const char* Kind) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::vector<velt::test::TFieldValues<TCase>> rows = {
      {"stupeň", &TCase::PozadovanyStupen, {1, 10}, {nan, inf, 0.99, 10.01, 20}},
      {"síla", &TCase::KotevniSila, {0, 1e6}, {nan, inf, -0.01, 1.01e6}},
      {"sklon", &TCase::SklonKotevniSily, {-89.99, 0, 89.99}, {nan, inf, -inf, -90, 90, 180}},
  };
  SCOPED_TRACE(Kind);
  velt::test::ExpectOnlyTakenValuesRead(rows);
}

TEST(StabilityCaseReader, RefusesASettingItsEntryWouldRefuse) {
  ExpectCaseSettingsWithinTheirEntries<TDiDodiDataVypocet>("DataVypocet");
  ExpectCaseSettingsWithinTheirEntries<TSkBlokDataVypocet>("SkBlok");
}

}  // namespace
