// Pressure diagrams of a stage against hand calculations (Rankine with water, tension-crack depth,
// submerged weights, water above the top) and the layer tables of the report.
#include "../../support/CzechReportTexts.h"
#include "MemVystup.h"
#include "TL_Nastaveni.h"
#include "TL_PritizeniInc.h"
#include "TL_Riruz.h"
#include "TL_SpoctenaSila.h"
#include "TL_TlakDiagram.h"
#include "TL_Voda.h"
#include "TL_Vrstva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace velt::tl;

namespace {

// Converts degrees to radians. Layer friction angles go in as degrees (Fi = 30), while Theta and
// Alfa are in radians, so expectations on those two are multiplied by this.
constexpr double kRad = std::numbers::pi / 180.0;

// Appends one homogeneous layer. Depths grow downwards from 0, so Bottom must exceed Top for
// Mocnost to be positive. Call it from the top layer down with touching bounds: Build takes the
// height of the face from the last layer in the list.
void AddLayer(TQLVrstva1DList& Layers, double Top, double Bottom, double Phi, double C, double Gama,
              double GamaSu = 10) {
  auto v = std::make_unique<TQLVrstva1D>();
  v->Horni = Top;
  v->Dolni = Bottom;
  v->Mocnost = Bottom - Top;
  v->Stred = (Top + Bottom) / 2;
  v->Fi = Phi;
  v->C = C;
  v->Gama = Gama;
  v->GamaSu = GamaSu;
  Ny(*v) = 0.3;
  Layers.Add(std::move(v));
}

// The face runs from the origin down to depth H at x = 0, top point first.
std::unique_ptr<TXYPtList> VerticalFace(double H) {
  auto f = std::make_unique<TXYPtList>();
  f->Add({0, 0});
  f->Add({0, H});
  return f;
}

// Counts from GetBaseIndex(), so it holds whichever index the list starts at. D must not be empty.
double ValueAtBottom(const TXYPtList& D) { return D.GetPoint(D.GetBaseIndex() + D.GetCount() - 1).Y; }

// Layers, forces and warnings live for a whole test and Build works on them in place: it writes
// results into the layers, may split them, and adds the resulting force. A second Build in one
// test therefore starts from layers the first has already processed, unless the test clears them.
class PressureDiagrams : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected force names and report titles are Czech, so the texts must be installed before
    // any Build; TearDown removes them again.
    reporttest::InstallCzechTexts({{&TlakIncTextBase, &TlakIncCzechTexts()}, {&PritizeniIncTextBase, &PritizeniIncCzechTexts()}});
    settings.SetMethod(TTLNastaveni::kMetodaKlasicka);
  }
  void TearDown() override { reporttest::RemoveCzechTexts(); }

  // Kind is 0 for active, 1 for passive and 2 for at-rest pressure. Needs at least one layer.
  // FrontSide sets three of the flags at once, the last of them inverted. In the report, section
  // 17 holds the inputs table and section 18 the course of the pressure; SectionTable looks them
  // up by these numbers.
  TPressureMarks Build(std::int32_t Kind, bool FrontSide = false, velt::report::IVeltVystup* Report = nullptr,
                       const std::string& Suffix = "za konstrukcí") {
    TPressureEnvironment env{settings, false, [this](const std::string& t) { warnings.push_back(t); }};
    const auto face = VerticalFace(layers.GetVrstva(layers.GetLastIndex())->Dolni);
    return BuildPressureDiagrams(env, layers, forces, Report, 18, 17, Suffix, FrontSide, FrontSide, !FrontSide,
                                 settings.GetOption2(), terrain, water, Kind, *face);
  }
  // The most recently added force, so after several Builds it belongs to the last one. The list
  // must not be empty.
  TTLSpoctenaSila& Force() { return *forces.GetSila(forces.GetLastIndex()); }

  TTLNastaveni settings;
  TTLRiruz terrain;
  TTLVoda water;
  TQLVrstva1DList layers;
  TTLSpoctenaSilaList forces;
  std::vector<std::string> warnings;
};

}  // namespace

TEST_F(PressureDiagrams, DryRankineActiveThrust) {
  AddLayer(layers, 0, 6, 30, 0, 18);
  Build(0);
  ASSERT_EQ(forces.GetCount(), 1);
  const TTLSpoctenaSila& f = Force();
  EXPECT_EQ(f.Typ, TTLSpoctenaSila::kTlak);
  EXPECT_EQ(f.Nazev, "Aktivní tlak");
  // Ka = tan^2(45 - 15) = 1/3, so the thrust is 18 * 6^2 / 2 / 3 = 108 kN/m, acting at 2/3 of 6 m
  // = 4 m depth. Fx is negative for pressure from behind, although the pressure diagrams
  // themselves are positive.
  EXPECT_NEAR(f.Fx, -0.5 / 3 * 18 * 36, 1e-9);
  EXPECT_NEAR(f.Bod.Y, 4, 1e-9);
  EXPECT_NEAR(f.Fz, 0, 1e-9);
  EXPECT_NEAR(ValueAtBottom(*f.SigmaZ), 108, 1e-9);
  // The slip plane of the active wedge rises at 45 + phi/2 = 60 degrees.
  EXPECT_NEAR(Theta(*layers.GetVrstva(1)), (45 + 15) * kRad, 1e-9);
}

TEST_F(PressureDiagrams, WaterBehindAddsPorePressureAndSubmergedWeight) {
  AddLayer(layers, 0, 2, 30, 0, 18, 11);
  AddLayer(layers, 2, 6, 30, 0, 18, 11);
  water.Typ = TTLVoda::kZaKonstrukci;
  water.HladinaZa = 2;
  Build(0);
  const TTLSpoctenaSila& f = Force();
  // Full weight above the water and submerged weight below: 36 + 44 = 80 kPa. At the foot the
  // horizontal pressure is 80 / 3 + 10 * 4 = 66.67 kPa; only the effective stress is multiplied by
  // Ka, the pore pressure acts in full.
  const double sz = 18 * 2 + 11 * 4;
  EXPECT_NEAR(ValueAtBottom(*f.SigmaZ), sz, 1e-9);
  EXPECT_NEAR(ValueAtBottom(*f.TlakX), sz / 3 + 40, 1e-9);
  // Thrust: soil 1/2 Ka ... by parts plus water 1/2 10 4^2.
  const double soil = (0 + 36) / 2.0 * 2 / 3 + (36 + sz) / 2 * 4 / 3;
  // Soil 12 + 77.33 plus water 10 * 4^2 / 2 = 80 gives 169.33 kN/m.
  EXPECT_NEAR(-f.Fx, soil + 80, 1e-9);
}

TEST_F(PressureDiagrams, WaterAboveTheTopStartsThePorePressure) {
  AddLayer(layers, 0, 3, 30, 0, 18, 11);
  water.Typ = TTLVoda::kZaKonstrukci;
  // A negative level lies above the top of the profile. With 1 m of water over it, the pore
  // pressure starts at 10 * 1 = 10 kPa and reaches 10 * (3 + 1) = 40 kPa at the bottom.
  water.HladinaZa = -1;
  Build(0);
  const TQLVrstva1D& v = *layers.GetVrstva(1);
  EXPECT_NEAR(v.Value(kPoreTop), 10, 1e-12);
  EXPECT_NEAR(v.Value(kPoreBottom), 40, 1e-12);
}

TEST_F(PressureDiagrams, CohesionTensionSplitsAtTheCrackDepth) {
  // Rankine: tension down to z = 2 c / (gamma sqrt(Ka)).
  AddLayer(layers, 0, 5, 20, 10, 20);
  Build(0);
  const double ka = std::pow(std::tan(35 * kRad), 2);
  // sqrt(Ka) = tan 35 = 0.700, so the crack ends at 20 / (20 * 0.700) = 1.428 m. The single layer
  // is split there, which puts the zero of the pressure on a layer boundary.
  const double crack = 2 * 10 / (20 * std::sqrt(ka));
  ASSERT_EQ(layers.GetCount(), 2);
  EXPECT_NEAR(layers.GetVrstva(1)->Dolni, crack, 1e-9);
  EXPECT_NEAR(layers.GetVrstva(2)->Value(kSigmaTop), 0, 1e-9);
  // The horizontal diagram keeps the tension, the force leaves it out.
  const TTLSpoctenaSila& f = Force();
  EXPECT_LT(f.TlakX->GetPoint(f.TlakX->GetBaseIndex()).Y, 0);
  const double bottom = ka * 100 - 2 * 10 * std::sqrt(ka);
  // Only the triangle below the crack counts: 35.02 kPa at the foot over 3.572 m gives about 62.5
  // kN/m.
  EXPECT_NEAR(-f.Fx, bottom * (5 - crack) / 2, 1e-9);
}

// A 1 mm layer gets zero horizontal pressure and a fallback Theta of 45 degrees, yet its weight of
// 20 * 0.001 = 0.02 kPa must still reach the layer beneath, or every deeper stress would be short
// by it.
TEST_F(PressureDiagrams, ThinLayerWeighsButCarriesNoPressure) {
  AddLayer(layers, 0, 0.001, 30, 0, 20);
  AddLayer(layers, 0.001, 4, 30, 0, 20);
  Build(0);
  TQLVrstva1D& thin = *layers.GetVrstva(1);
  EXPECT_EQ(thin.Value(kSigmaTop), 0);
  EXPECT_EQ(thin.Value(kSigmaBottom), 0);
  EXPECT_EQ(thin.Value(kChBottom), 0);
  EXPECT_NEAR(layers.GetVrstva(2)->Value(kSigmaZTop), 0.02, 1e-12);
  EXPECT_NEAR(Theta(thin), std::numbers::pi / 4, 1e-12);
}

TEST_F(PressureDiagrams, PassiveAndAtRestCoefficients) {
  AddLayer(layers, 0, 2, 30, 0, 20);
  Build(1);
  EXPECT_NEAR(ValueAtBottom(*Force().TlakX), 6.42 * 0.467 * 40, 1e-9);
  EXPECT_EQ(Force().Nazev, "Pasivní tlak");
  // Runs on the layer already computed as passive, so the at-rest results must replace the earlier
  // ones: 0.3 / 0.7 * 40 = 17.14 kPa instead of about 119.9.
  Build(2);
  EXPECT_NEAR(ValueAtBottom(*Force().TlakX), 0.3 / 0.7 * 40, 1e-9);
  EXPECT_EQ(Force().Nazev, "Tlak v klidu");
}

TEST_F(PressureDiagrams, SeepageInFrontWashesTheSoilOutOnce) {
  AddLayer(layers, 0, 1, 30, 0, 20, 10);
  AddLayer(layers, 1, 2, 30, 0, 20, 10);
  AddLayer(layers, 2, 3, 30, 0, 20, 10);
  water.Typ = TTLVoda::kProudeni;
  water.HladinaZa = 1;
  water.HladinaPred = 1;
  water.Gradient = 1.0;  // 10 i = gamma,su
  const TPressureMarks marks = Build(0, true);
  EXPECT_TRUE(marks.WashedOut);
  EXPECT_EQ(warnings.size(), 1u);
  // The upward seepage cancels the submerged weight, so the vertical stress stays at the 20 kPa of
  // the dry first metre. Two layers are affected but just one warning is expected.
  EXPECT_NEAR(layers.GetVrstva(3)->Value(kSigmaZBottom), 20, 1e-12);
}

TEST_F(PressureDiagrams, LayerTablesOfTheReport) {
  AddLayer(layers, 0, 2, 30, 0, 20);
  AddLayer(layers, 2, 4, 30, 0, 20);
  Alfa(*layers.GetVrstva(2)) = 85 * kRad;
  auto doc = velt::report::NewMemVystup();
  Build(0, false, doc.Get());
  std::string text;
  doc->GetText(&text);
  EXPECT_NE(text.find("Výpočet aktivního tlaku za konstrukcí - mezivýsledky:"), std::string::npos) << text;
  EXPECT_NE(text.find("Průběh aktivního tlaku za konstrukcí (bez přitížení): "), std::string::npos) << text;
  EXPECT_NE(text.find("UPRAVENO !!"), std::string::npos);
  const auto* body = velt::report::BodyOf(doc.Get());
  ASSERT_FALSE(body->blocks.empty());

  // The front face: passive table without the third column, course table without the note.
  forces.Clear();
  // A fresh document keeps the first report's wording out of the searches below. FrontSide is
  // still false; the kind and the suffix are what differ from the first call.
  auto doc2 = velt::report::NewMemVystup();
  Build(1, false, doc2.Get(), "na líci konstrukce");
  doc2->GetText(&text);
  EXPECT_NE(text.find("Průběh pasivního tlaku na líci konstrukce: "), std::string::npos) << text;
  EXPECT_EQ(text.find("bez přitížení"), std::string::npos);
}

TEST_F(PressureDiagrams, UnitLayerCoefficientsOfTheKinds) {
  TPressureEnvironment env{settings, false, nullptr};
  EXPECT_NEAR(UnitLayerCoefficient(env, 0, 30, 0), 1.0 / 3.0, 1e-9);
  EXPECT_NEAR(UnitLayerCoefficient(env, 1, 30, 0), 6.42 * 0.467, 1e-9);
  // At rest this gives 1 - sin 30 = 0.5, not the 0.3 / 0.7 that Build yields for the same friction
  // angle.
  EXPECT_NEAR(UnitLayerCoefficient(env, 2, 30, 0), 0.5, 1e-9);  // Jáky
  // Asking for a coefficient must leave the option word of the shared settings as it was.
  EXPECT_EQ(settings.Volby, 27);
}

TEST(StructureOutline, ClippedAtADepth) {
  // A wall 5 m high, 2 m wide at the foot and 1 m at the top, cut at 3 m.
  TXYPtList wall;
  for (TXYPt p : {TXYPt{0, 0}, TXYPt{1, 0}, TXYPt{2, 5}, TXYPt{0, 5}}) wall.Add(p);
  ClipOutline(wall, 3);
  ASSERT_EQ(wall.GetCount(), 4);
  const std::int32_t b = wall.GetBaseIndex();
  // The sloping edge from (1, 0) to (2, 5) meets depth 3 at x = 1 + 3 / 5 = 1.6. The cut points
  // take the places of the two lower corners, so the point order is kept.
  EXPECT_NEAR(wall.GetPoint(b + 2).X, 1.6, 1e-12);
  EXPECT_NEAR(wall.GetPoint(b + 2).Y, 3, 1e-12);
  EXPECT_NEAR(wall.GetPoint(b + 3).X, 0, 1e-12);
  EXPECT_NEAR(wall.GetPoint(b + 3).Y, 3, 1e-12);
  // Cut below the whole outline: unchanged.
  ClipOutline(wall, 10);
  EXPECT_EQ(wall.GetCount(), 4);
}

namespace {

// The first table of the section of the given kind, as rows of cell texts.
std::vector<std::vector<std::string>> SectionTable(velt::report::IUnknown* Doc, std::int32_t Kind, std::string* Title) {
  // Stays empty when no matching section holds a table; Title is written only once a section of
  // that kind is found.
  std::vector<std::vector<std::string>> rows;
  for (const auto& block : velt::report::BodyOf(Doc)->blocks) {
    const auto* section = std::get_if<velt::report::Section>(&block);
    if (!section || section->kind != Kind) continue;
    *Title = section->title;
    for (const auto& inner : section->body->blocks)
      if (const auto* table = std::get_if<velt::report::Table>(&inner)) {
        for (const auto& row : table->rows) {
          std::vector<std::string> cells;
          for (const auto& cell : row.cells) {
            std::string text;
            // Only the first line of a cell is read, with its runs joined; a cell without lines
            // yields an empty string, so column positions are preserved.
            if (!cell.lines.empty())
              for (const auto& run : cell.lines[0].runs) text += run.text;
            cells.push_back(text);
          }
          rows.push_back(cells);
        }
        return rows;
      }
  }
  return rows;
}

}  // namespace

TEST_F(PressureDiagrams, TableColumnsOfTheKinds) {
  AddLayer(layers, 0, 2, 30, 0, 20);
  AddLayer(layers, 2, 4, 30, 0, 20);
  auto passive = velt::report::NewMemVystup();
  Build(1, false, passive.Get());
  std::string title;
  auto rows = SectionTable(passive.Get(), 17, &title);
  EXPECT_EQ(title, "Pasivní tlak - vstupy");
  // Two header rows and one row for each of the two layers.
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 10u);
    EXPECT_EQ(row[8], "");
  }
  EXPECT_EQ(rows[2][0], "1  ");

  // At rest in front of the face: the soil of the face layer has no Poisson's ratio column.
  layers.Clear();
  AddLayer(layers, 0, 2, 30, 0, 20);
  // Marks the layer as at rest by its own setting; its cell under the ny,d heading must then be
  // blank, though the column itself remains.
  SetKlidovy(*layers.GetVrstva(1), true);
  auto front = velt::report::NewMemVystup();
  Build(2, false, front.Get(), "na líci konstrukce");
  rows = SectionTable(front.Get(), 17, &title);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][6], "  ny,d ");
  EXPECT_EQ(rows[2][6], "");
  EXPECT_EQ(rows[2][9], "");
  rows = SectionTable(front.Get(), 18, &title);
  EXPECT_EQ(title, "Tlak v klidu- průběh");
  ASSERT_EQ(rows.size(), 5u);  // two header rows, then top, bottom and an empty row
  EXPECT_EQ(rows[4], std::vector<std::string>(7, ""));
}

TEST_F(PressureDiagrams, PorePressurePolygonsSplitTheProfileAndActOnTheFace) {
  AddLayer(layers, 0, 6, 30, 0, 20, 11);
  water.Typ = TTLVoda::kPorovyTlak;
  water.NasyceniZa = 2;
  water.NasyceniPred = 5;
  for (const TBodRady& p : {MakeBodRady(true, 1, 0), MakeBodRady(true, 4, 30)}) water.PorTlakZa->Add(&p);
  for (const TBodRady& p : {MakeBodRady(true, 3, 0), MakeBodRady(true, 4, 5)}) water.PorTlakPred->Add(&p);
  Build(0);
  std::vector<double> bounds;
  for (std::int32_t i = layers.GetBaseIndex(); i <= layers.GetLastIndex(); ++i) bounds.push_back(layers.GetVrstva(i)->Dolni);
  // One layer becomes six: the polygons contribute 1, 3 and 4, the saturation levels 2 and 5.
  // Depth 4 occurs in both polygons but must give a single boundary, without an empty layer.
  EXPECT_EQ(bounds, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  // Net pore pressure behind less in front at 4 m: 30 - 5.
  EXPECT_NEAR(layers.GetVrstva(4)->Value(kPoreBottom), 25, 1e-12);
  // Saturated below 2 m: submerged weight.
  EXPECT_NEAR(layers.GetVrstva(6)->Value(kSigmaZBottom), 2 * 20 + 4 * 11, 1e-12);
}
