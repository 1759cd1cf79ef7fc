// The input check of a finite-element stage on a small excavation: a soil block over 0..20 m down
// to the world bottom at -10 m with a pit 10..20 m wide and 4 m deep that may be dug out, a 2 m
// square cavity deep in the soil that may be left open, and a portal frame 4 m high standing on
// the terrain from x = 2 to x = 8 that may carry beams.

#include "Brenzo_Base.h"
#include "BrenzoTestDocument.h"
#include "ModelTestSupport.h"
#include "QL_Zeminy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kSoil = 0, kPit = 1, kCavity = 2;
constexpr TXYPt kFrame[] = {{2, 0}, {2, 4}, {8, 4}, {8, 0}};

class StageCheck : public ::testing::Test {
 protected:
  TBrenzoBase doc;
  TBrenzoFaze* stage = nullptr;
  TQLZemina* soil = nullptr;

  void SetUp() override {
    modeltest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()}});
    ProgramVariant = 1;
    brenzotest::GiveTerrain(doc);  // x from 0 to 20, the terrain at 0, the world bottom at -10
    soil = new TQLZemina();
    soil->Nazev = "Jíl";
    soil->E_Pruznosti = 20;
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    stage = doc.GetFaze(1);
    velt::fem::TQMKData& mesh = *doc.SitData;
    // The terrain has filled the topology from the document; this model is laid out by hand.
    mesh.ClearData();
    mesh.AddRegion(*NewXYPtList(std::vector<TXYPt>{{0, -10}, {20, -10}, {20, -4}, {10, -4}, {10, 0}, {0, 0}}));
    mesh.AddRegion(*NewXYPtList(std::vector<TXYPt>{{10, -4}, {20, -4}, {20, 0}, {10, 0}}));
    mesh.AddRegion(*NewXYPtList(std::vector<TXYPt>{{4, -8}, {6, -8}, {6, -6}, {4, -6}}));
    for (TXYPt p : kFrame) mesh.AddNode(p);
    for (std::size_t i = 0; i + 1 < std::size(kFrame); ++i) mesh.AddLine(kFrame[i], kFrame[i + 1]);
    ASSERT_TRUE(mesh.Correct(nullptr));
    mesh.RebuildPolylines();
    ASSERT_EQ(mesh.Regions->GetCount(), 3);
    for (std::int32_t r = 0; r < 3; ++r) {
      auto* region = new TBrenzo_Oblast();
      region->Zemina = soil;
      stage->Oblasti->Add(region);
    }
  }
  void TearDown() override { modeltest::RemoveCzechTexts(); }

  TBrenzo_Oblast& Region(std::int32_t R) { return *stage->Oblasti->GetItem(R); }
  void DigPit() { Region(kPit).Aktivni = TBrenzo_Oblast::kNeaktivni; }

  // The frame as lines of beam elements, with a mesh beam over each line.
  void GenerateFrame() {
    velt::fem::TQMKData& mesh = *doc.SitData;
    std::vector<velt::fem::TQMKLinie*> lines;
    for (std::int32_t l = 0; l < mesh.Lines->GetCount(); ++l)
      if (mesh.Line(l)->Region1 == -1 && mesh.Line(l)->Region2 == -1) {
        mesh.Line(l)->IsBeam = true;
        lines.push_back(mesh.Line(l));
      }
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_TRUE(mesh.Generate(nullptr));
    ASSERT_TRUE(mesh.MeshValid);
    for (velt::fem::TQMKLinie* line : lines) {
      auto* beam = new TBrenzo_DediraPrvek(&doc);
      beam->Aktivni = true;
      beam->IndLinie = mesh.Lines->IndexOf(line);
      beam->KorigUseky->Add(line);
      stage->DediraySit->Add(beam);
    }
  }
  void SetFrameActive(bool Active) {
    for (std::int32_t i = stage->DediraySit->GetBaseIndex(); i <= stage->DediraySit->GetLastIndex(); ++i)
      stage->DediraySit->GetItem(i)->Aktivni = Active;
  }

  TBrenzoKotva& AddAnchor(std::int32_t Druh, TXYPt Head, double Length, double Slope) {
    auto* k = new TBrenzoKotva();
    k->Druh = Druh;
    k->Hlava = Head;
    k->Delka = Length;
    k->Sklon = Slope;
    k->CalcKonec();
    stage->Kotvy->Add(k);
    return *k;
  }

  TBrenzoPritizeni& AddPointLoad(double X, double Z) {
    auto* s = new TBrenzoPritizeni();
    s->Typ = TBrenzoPritizeni::kPrimkove;
    s->ChytatNaRozhrani = false;
    s->X1 = X;
    s->Z1 = Z;
    stage->Pritizeni->Add(s);
    return *s;
  }

  std::string Check() {
    std::string text = "not run";
    stage->CheckData(text);
    return text;
  }
};

std::vector<TXYPt> Points(const TXYPtList& List) {
  std::vector<TXYPt> points;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) points.push_back(List.GetPoint(i));
  return points;
}

void ExpectPoints(const std::vector<TXYPt>& Actual, const std::vector<TXYPt>& Expected) {
  ASSERT_EQ(Actual.size(), Expected.size());
  for (std::size_t i = 0; i < Actual.size(); ++i) {
    EXPECT_NEAR(Actual[i].X, Expected[i].X, 1e-9) << i;
    EXPECT_NEAR(Actual[i].Y, Expected[i].Y, 1e-9) << i;
  }
}

TEST_F(StageCheck, AWholeStagePassesAndTheRegionTestsComeInOrder) {
  EXPECT_EQ(Check(), "");

  // Nothing active: that is said before any missing soil, even a soil missing from every region.
  for (std::int32_t r : {kSoil, kPit, kCavity}) {
    Region(r).Aktivni = TBrenzo_Oblast::kNeaktivni;
    Region(r).Zemina = nullptr;
  }
  EXPECT_EQ(Check(), "Žádná oblast není aktivní pro výpočet!");

  // A region without soil is reported even while it is dug out.
  Region(kSoil).Aktivni = Region(kCavity).Aktivni = TBrenzo_Oblast::kAktivni;
  Region(kSoil).Zemina = Region(kCavity).Zemina = soil;
  EXPECT_EQ(Check(), "V oblasti č. 2 není přiřazena zemina!");
  Region(kPit).Zemina = soil;

  // Without supports the automatic edge supports are enough; without them too nothing holds it.
  stage->Podepreni->AutomatickeOkraje = true;
  EXPECT_EQ(Check(), "");
  stage->Podepreni->AutomatickeOkraje = false;
  EXPECT_EQ(Check(), "Není zadána žádná okrajová podmínka!");
  auto* support = new TBrenzoPodepreni(&doc);
  support->Aktivni = false;
  stage->Podepreni->Add(support);
  EXPECT_EQ(Check(), "Není zadána žádná okrajová podmínka!");
  support->Aktivni = true;
  EXPECT_EQ(Check(), "");
}

TEST_F(StageCheck, ASoilWithoutStiffnessIsNamedWithItsRegion) {
  auto* weak = new TQLZemina();
  weak->Nazev = "Rašelina";
  std::int32_t index = -1;
  doc.SetZemina(index, weak);
  Region(kCavity).Zemina = weak;
  for (const double e : {0.0, -1.0}) {
    weak->E_Pruznosti = e;
    EXPECT_EQ(Check(), "Zemina \"Rašelina\" v oblasti č. 3 nemá kladný modul pružnosti E.") << e;
  }
  // A cavity left open takes no part in the stiffness.
  Region(kCavity).Aktivni = TBrenzo_Oblast::kNeaktivni;
  EXPECT_EQ(Check(), "");
  Region(kCavity).Aktivni = TBrenzo_Oblast::kAktivni;
  // The modified elastic model takes the loading modulus Edef besides E; Cam clay its bulk modulus.
  weak->E_Pruznosti = 30;
  weak->Edef = 0;
  weak->ObjemovyModulK = 0;
  weak->MaterModel = 4;
  EXPECT_EQ(Check(), "Zemina \"Rašelina\" v oblasti č. 3 nemá kladný modul přetvárnosti Edef.");
  weak->Edef = 10;
  EXPECT_EQ(Check(), "");
  weak->MaterModel = 3;
  EXPECT_EQ(Check(), "Zemina \"Rašelina\" v oblasti č. 3 nemá kladný objemový modul K.");
  weak->ObjemovyModulK = 5;
  EXPECT_EQ(Check(), "");
}

TEST_F(StageCheck, TheTerrainLineFollowsTheExcavation) {
  // The frame stands on the terrain and is no part of it.
  ExpectPoints(Points(*stage->GetTerrainLine(false)), {{0, 0}, {2, 0}, {8, 0}, {10, 0}, {20, 0}});
  DigPit();
  const std::vector<TXYPt> dug = {{0, 0}, {2, 0}, {8, 0}, {10, 0}, {10, -4}, {20, -4}};
  ExpectPoints(Points(*stage->GetTerrainLine(false)), dug);
  // With detail the lines' own points: the same corners on this straight-lined model.
  ExpectPoints(Points(*stage->GetTerrainLine(true)), dug);
  // Nothing active, nothing on top.
  Region(kSoil).Aktivni = TBrenzo_Oblast::kNeaktivni;
  EXPECT_EQ(stage->GetTerrainLine(false)->GetCount(), 0);
}

TEST_F(StageCheck, ANewAnchorStartsOnTheExcavationFace) {
  DigPit();
  // Entered from inside the pit, 15° below the horizontal towards the soil on the left.
  TBrenzoKotva& anchor = AddAnchor(TBrenzoKotva::kKotva, {12, -2}, 10, 165);
  TBrenzoKotva& strut = AddAnchor(TBrenzoKotva::kRozpera, {12, -2}, 10, 165);
  TBrenzoFaze& next = *doc.AddFaze();
  TBrenzoKotva& copy = *next.Kotvy->GetItem(1);
  ASSERT_EQ(copy.Predchozi, &anchor);

  stage->PlaceAnchorHeads();
  // It meets the face x = 10 after 2 / cos 15° along its line, 2 tan 15° lower.
  const double t = std::tan(15 * std::numbers::pi / 180), c = std::cos(15 * std::numbers::pi / 180),
               s = std::sin(15 * std::numbers::pi / 180);
  EXPECT_NEAR(anchor.Hlava.X, 10, 1e-9);
  EXPECT_NEAR(anchor.Hlava.Y, -2 - 2 * t, 1e-9);
  EXPECT_NEAR(anchor.Konec.X, 10 - 10 * c, 1e-9);
  EXPECT_NEAR(anchor.Konec.Y, -2 - 2 * t - 10 * s, 1e-9);
  EXPECT_NEAR(copy.Hlava.Y, anchor.Hlava.Y, 1e-12);
  EXPECT_NEAR(copy.Konec.X, anchor.Konec.X, 1e-12);
  // A strut stays where it was entered; so does an anchor carried over from an earlier stage.
  EXPECT_EQ(strut.Hlava.X, 12);
  ASSERT_EQ(next.Oblasti->GetCount(), 3);
  next.Oblasti->GetItem(kPit)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  copy.Hlava = {12, -2};
  next.PlaceAnchorHeads();
  EXPECT_EQ(copy.Hlava.X, 12);
}

TEST_F(StageCheck, AnchorsMustLieInTheProfile) {
  struct Case {
    const char* name;
    TXYPt head;
    double length, slope;
    std::string text;
  };
  // A strut 10 m long straight down from the terrain ends on the world bottom; a millimetre more
  // takes it out.
  const std::vector<Case> cases = {
      {"head on the left world limit", {0, -1}, 5, 0, ""},
      {"end on the world bottom", {5, 0}, 10, 90, ""},
      {"end 1 mm below the world bottom", {5, 0}, 10.001, 90, "Rozpěra č. 2 je zadána mimo rozsahy profilu!"},
      {"end beyond the right limit", {15, -5}, 6, 0, "Rozpěra č. 2 je zadána mimo rozsahy profilu!"},
      {"head above the terrain", {5, 1}, 3, 90, "Rozpěra č. 2 je zadána nad terénem!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stage->Kotvy->Clear();
    AddAnchor(TBrenzoKotva::kKotva, {4, -1}, 3, 10);
    AddAnchor(TBrenzoKotva::kRozpera, {6, -1}, 3, 0);
    AddAnchor(TBrenzoKotva::kRozpera, c.head, c.length, c.slope);
    EXPECT_EQ(Check(), c.text);
  }
}

TEST_F(StageCheck, SurchargesMustLieInTheProfile) {
  AddPointLoad(5, 0);  // on the terrain: inside
  auto* strip = new TBrenzoPritizeni();
  strip->Typ = TBrenzoPritizeni::kPasove;
  strip->ChytatNaRozhrani = true;  // on the terrain whatever its own heights say
  strip->X1 = 3;
  strip->X2 = 8;
  strip->Z1 = strip->Z2 = 2;
  stage->Pritizeni->Add(strip);
  EXPECT_EQ(Check(), "");
  strip->ChytatNaRozhrani = false;
  EXPECT_EQ(Check(), "Přitížení č. 2 je zadáno nad terénem!");
  strip->Z1 = strip->Z2 = -10.001;
  EXPECT_EQ(Check(), "Přitížení č. 2 je zadáno mimo rozsahy profilu!");
  strip->Z1 = strip->Z2 = -3;
  strip->X2 = 20.001;
  EXPECT_EQ(Check(), "Přitížení č. 2 je zadáno mimo rozsahy profilu!");
  strip->X2 = 8;
  strip->Typ = 3;
  try {
    Check();
    ADD_FAILURE() << "an unknown surcharge kind passed";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: Brenzo_Base (16)");
  }
}

TEST_F(StageCheck, APointLoadAboveTheTerrainMustSitOnAnActiveBeam) {
  GenerateFrame();
  AddPointLoad(5, 4);
  std::string where;
  EXPECT_EQ(stage->ClassifyPoint({5, 4}, where), 0);
  EXPECT_EQ(Check(), "");
  SetFrameActive(false);
  EXPECT_NE(stage->ClassifyPoint({5, 4}, where), 0);
  EXPECT_EQ(Check(), "Přitížení č. 1 je zadáno nad terénem!");
}

TEST_F(StageCheck, PointsAreClassifiedAgainstTheMesh) {
  GenerateFrame();
  const velt::fem::TQMKData& mesh = *doc.SitData;
  std::string text;
  ASSERT_EQ(stage->ClassifyPoint({2, 4}, text), 0);
  const std::int32_t topNode = mesh.FindMeshNode({2, 4});
  // A mesh node of the soil that no beam touches: the world's bottom-left corner.
  const std::int32_t corner = mesh.FindMeshNode({0, -10});
  ASSERT_GE(corner, 0);
  EXPECT_EQ(stage->ClassifyPoint({0, -10}, text), 1);
  EXPECT_EQ(text, " node=[" + std::to_string(corner + 1) + "]");
  EXPECT_GE(topNode, 0);

  // The middle of a mesh edge on the bottom is a face of an element of the active soil ...
  const TXYPt bottomPoint{mesh.MeshNodes[static_cast<std::size_t>(corner)].X + 1e-3, -10};
  const std::int32_t face = stage->FaceAt(bottomPoint);
  ASSERT_GE(face, 0);
  EXPECT_EQ(stage->ClassifyPoint(bottomPoint, text), 2);
  EXPECT_EQ(text, " face=[" + std::to_string(face + 1) + "]");
  // ... and no face once the soil is inactive; the element is still there.
  Region(kSoil).Aktivni = TBrenzo_Oblast::kNeaktivni;
  EXPECT_EQ(stage->FaceAt(bottomPoint), -1);
  EXPECT_EQ(stage->ClassifyPoint(bottomPoint, text), 3);
  EXPECT_EQ(text.rfind(" element=[", 0), 0u);
  EXPECT_EQ(stage->ClassifyPoint({30, 30}, text), -1);
  EXPECT_EQ(text, "");
}

// An element turned inside out or flat stops the solver without a word on where it is: the check
// names it (as the solver numbers it) and its region. A sliver a ten-thousandth as high as it is
// long is still an element.
TEST_F(StageCheck, AnInvertedOrFlatElementIsNamedWithItsRegion) {
  GenerateFrame();
  stage->Podepreni->AutomatickeOkraje = true;
  ASSERT_EQ(Check(), "");
  velt::fem::TQMKData& mesh = *doc.SitData;
  ASSERT_TRUE(mesh.QuadraticElements);
  auto node = [&](TXYPt P) {
    mesh.MeshNodes.push_back(P);
    return static_cast<std::int32_t>(mesh.MeshNodes.size()) - 1;
  };
  const struct {
    const char* what;
    std::int32_t kind;
    std::vector<TXYPt> nodes;
    bool refused;
  } cases[] = {
      {"sliver", 0, {{4, -8}, {6, -8}, {5, -8 + 2e-4}}, false},
      {"sliver turned over", 0, {{4, -8}, {5, -8 + 2e-4}, {6, -8}}, true},
      {"a corner twice", 0, {{4, -8}, {6, -8}, {4, -8}}, true},
      {"corners on one line", 0, {{4, -8}, {6, -8}, {5, -8}}, true},
      {"six nodes, straight", 1, {{4, -8}, {6, -8}, {4, -6}, {5, -8}, {5, -7}, {4, -7}}, false},
      // A midside node pulled across the opposite corner folds the element near that side.
      {"six nodes, folded", 1, {{4, -8}, {6, -8}, {4, -6}, {5, -5}, {5, -7}, {4, -7}}, true},
      {"quadrilateral", 2, {{4, -8}, {6, -8}, {6, -6}, {4, -6}}, false},
      {"quadrilateral with a reflex corner", 2, {{4, -8}, {6, -8}, {4.5, -7.5}, {4, -6}}, true},
  };
  const std::size_t elements = mesh.Elements.size(), points = mesh.MeshNodes.size();
  velt::fem::TIntArray& cavity = mesh.Region(kCavity)->Elements;
  const std::size_t own = cavity.size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    velt::fem::TPrvek e;
    e.Kind = c.kind;
    for (TXYPt p : c.nodes) e.Nodes.push_back(node(p));
    mesh.Elements.push_back(e);
    cavity.push_back(static_cast<std::int32_t>(elements));
    EXPECT_EQ(Check(), c.refused ? "Prvek sítě č. " + std::to_string(elements + 1) +
                                       " v oblasti č. 3 je převrácený nebo degenerovaný!\rVygenerujte síť znovu (s "
                                       "jiným zahuštěním)."
                                 : "");
    mesh.Elements.resize(elements);
    mesh.MeshNodes.resize(points);
    cavity.resize(own);
  }
  EXPECT_EQ(Check(), "");
}

TEST_F(StageCheck, AnchorsInstalledNowMustNotEndInAnOpenCavity) {
  Region(kCavity).Aktivni = TBrenzo_Oblast::kNeaktivni;
  AddAnchor(TBrenzoKotva::kRozpera, {2, -1}, 3, 0);
  TBrenzoKotva& strut = AddAnchor(TBrenzoKotva::kRozpera, {3, -7}, 2, 0);
  EXPECT_EQ(Check(), "Konec rozpěry č. 2 leží v neaktivní oblasti č. 3!");
  strut.Hlava = {5, -7};
  strut.Sklon = 180;
  strut.CalcKonec();
  EXPECT_EQ(Check(), "Začátek rozpěry č. 2 leží v neaktivní oblasti č. 3!");

  // In the next stage the strut is installed already, unless the last analysis took it out.
  TBrenzoFaze& next = *doc.AddFaze();
  ASSERT_EQ(next.Oblasti->GetCount(), 3);
  next.Oblasti->GetItem(kCavity)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  std::string text;
  next.CheckData(text);
  EXPECT_EQ(text, "");
  strut.Stav0 = 2;
  next.CheckData(text);
  EXPECT_EQ(text, "Začátek rozpěry č. 2 leží v neaktivní oblasti č. 3!");
}

}  // namespace
