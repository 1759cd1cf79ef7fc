// The resulting pressure of a stage from its pressure forces, the resultant of a diagram, and the
// result report tables; every expected value worked out by hand from the diagrams.
#include "TLTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Strings = std::vector<std::string>;
using Points = std::vector<TXYPt>;

std::unique_ptr<TXYPtList> Diagram(const Points& points) { return std::make_unique<TXYPtList>(points); }

Points PointsOf(const TXYPtList& list) { return Points(velt::Pts(list).begin(), velt::Pts(list).end()); }

void ExpectPoints(const TXYPtList& list, const Points& expected) {
  const Points actual = PointsOf(list);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].X, expected[i].X, 1e-12) << "point " << i;
    EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-12) << "point " << i;
  }
}

TTLSpoctenaSila* PressureForce(const std::string& name, const Points& horizontal, const Points& vertical = {},
                               const Points& geostatic = {}) {
  auto* s = new TTLSpoctenaSila;
  s->Typ = TTLSpoctenaSila::kTlak;
  s->Nazev = name;
  s->TlakX = Diagram(horizontal);
  s->TlakZ = Diagram(vertical);
  s->SigmaZ = Diagram(geostatic);
  return s;
}

TTLSpoctenaSila* OtherForce(std::int32_t kind, const std::string& name, double fz) {
  auto* s = new TTLSpoctenaSila;
  s->Typ = kind;
  s->Nazev = name;
  s->Fz = fz;
  s->Bod = TXYPt{1, 1};
  return s;
}

// Weight, active pressure with a tension zone from cohesion at the top, a uniform surcharge
// pressure; the active pressure has a vertical component of 2 kN/m at x = 2.
void FillStage(TTLSpoctenaSilaList& forces) {
  forces.Add(OtherForce(TTLSpoctenaSila::kTiha, "Tíh.- zeď", 100));
  TTLSpoctenaSila* active = PressureForce("Aktivní tlak", {{0, -10}, {1, 0}, {4, 30}}, {{0, 0}, {4, 1}},
                                          {{0, 0}, {4, 72}});
  active->Fz = 2;
  active->Bod = TXYPt{2, 2.5};
  forces.Add(active);
  forces.Add(PressureForce("Přit.1 - celopl.", {{0, 5}, {4, 5}}));
}

class TLTlakInc : public ::testing::Test {
 protected:
  tltest::CzechReportTexts texts;
};

}  // namespace

TEST(TLDiagramResultant, AreasAndCentroidDepths) {
  double force = -1, depth = -1;
  // Triangle 0..30 over 3 m: 45 kN/m at two thirds of the height.
  velt::tl::DiagramResultant(*Diagram({{0, 0}, {3, 30}}), force, depth);
  EXPECT_DOUBLE_EQ(force, 45.0);
  EXPECT_DOUBLE_EQ(depth, 2.0);
  // The same triangle starting at depth 1: the depth counts from the first point.
  velt::tl::DiagramResultant(*Diagram({{1, 0}, {4, 30}}), force, depth);
  EXPECT_DOUBLE_EQ(force, 45.0);
  EXPECT_DOUBLE_EQ(depth, 2.0);
  // Two rectangles with a step: 20 at 1 and 40 at 3.
  velt::tl::DiagramResultant(*Diagram({{0, 10}, {2, 10}, {2, 20}, {4, 20}}), force, depth);
  EXPECT_DOUBLE_EQ(force, 60.0);
  EXPECT_DOUBLE_EQ(depth, (20.0 * 1 + 40.0 * 3) / 60.0);
  // Negative pressures count as zero: everywhere negative gives nothing.
  velt::tl::DiagramResultant(*Diagram({{0, -5}, {2, -1}}), force, depth);
  EXPECT_EQ(force, 0.0);
  EXPECT_EQ(depth, 0.0);
  velt::tl::DiagramResultant(TXYPtList(), force, depth);
  EXPECT_EQ(force, 0.0);
  EXPECT_EQ(depth, 0.0);
}

TEST(TLAddDiagrams, ByDepthOverTheUnionWithSteps) {
  // A steps at 2; B acts from 1 to 3 only, so the sum steps where B starts and ends.
  auto sum = velt::tl::AddDiagrams(*Diagram({{0, 0}, {2, 10}, {2, 20}, {4, 30}}), 1.0, *Diagram({{1, 5}, {3, 5}}), 2.0);
  ExpectPoints(*sum, {{0, 0}, {1, 5}, {1, 15}, {2, 20}, {2, 30}, {3, 35}, {3, 25}, {4, 30}});
  auto copy = velt::tl::AddDiagrams(TXYPtList(), 1.0, *Diagram({{0, 1}, {2, 3}, {2, 4}, {5, 6}}), 0.5);
  ExpectPoints(*copy, {{0, 0.5}, {2, 1.5}, {2, 2}, {5, 3}});
}

TEST_F(TLTlakInc, TensionOfTheActivePressureIsConsumedBySurcharges) {
  TTLSpoctenaSilaList forces;
  FillStage(forces);
  TFloatList coefficients;
  coefficients.SetBaseIndex(1);
  velt::tl::ComputeResultingPressure(forces, velt::tl::kOptionTensionFromSurcharges, &coefficients, true, nullptr);

  // The weight takes no coefficient; the two pressure forces get 1.0 each.
  EXPECT_EQ(coefficients.GetCount(), 3);
  // The active pressure loses its tension; the result adds the surcharge as it was.
  ExpectPoints(*forces.GetSila(2)->TlakX, {{0, 0}, {1, 0}, {4, 30}});
  ExpectPoints(*forces.VyslTlakX, {{0, 5}, {1, 5}, {4, 35}});
  ExpectPoints(*forces.VyslTlakZ, {{0, 0}, {4, 1}});
  // The surcharge pays for the tension down to where -10 + 5 ... 0 + 5 crosses zero (0.5 m).
  ExpectPoints(*forces.GetSila(3)->TlakX, {{0, 0}, {0.5, 0}, {1, 5}, {4, 5}});
  // Resultant of (0,5)-(1,5)-(4,35): 5 at 0.5 and 60 at 1 + 3 (5 + 70) / 120.
  EXPECT_DOUBLE_EQ(forces.CelkovaSilaX, 65.0);
  EXPECT_NEAR(forces.VyslBod.Y, (5.0 * 0.5 + 60.0 * (1 + 3.0 * 75.0 / 120.0)) / 65.0, 1e-12);
  EXPECT_DOUBLE_EQ(forces.CelkovaSilaZ, 2.0);
  EXPECT_DOUBLE_EQ(forces.VyslBod.X, 2.0);
}

TEST_F(TLTlakInc, WithoutTheOptionSurchargesOnlyLoseTheirNegativeParts) {
  TTLSpoctenaSilaList forces;
  FillStage(forces);
  forces.GetSila(3)->TlakX = Diagram({{0, -2}, {4, 6}});
  velt::tl::ComputeResultingPressure(forces, 0, nullptr, true, nullptr);
  ExpectPoints(*forces.GetSila(3)->TlakX, {{0, 0}, {1, 0}, {4, 6}});
  ExpectPoints(*forces.VyslTlakX, {{0, -2}, {1, 0}, {4, 36}});
}

TEST_F(TLTlakInc, ForceWithCoefficientZeroIsLeftOut) {
  TTLSpoctenaSilaList forces;
  FillStage(forces);
  TFloatList coefficients;
  coefficients.SetBaseIndex(1);
  for (double k : {1.0, 1.0, 0.0}) coefficients.Add(&k);
  velt::tl::ComputeResultingPressure(forces, velt::tl::kOptionTensionFromSurcharges, &coefficients, true, nullptr);
  ExpectPoints(*forces.VyslTlakX, {{0, 0}, {1, 0}, {4, 30}});
  ExpectPoints(*forces.GetSila(3)->TlakX, {{0, 5}, {4, 5}});
  EXPECT_DOUBLE_EQ(forces.CelkovaSilaX, 45.0);
}

TEST_F(TLTlakInc, MinimumDimensioningPressure) {
  TTLSpoctenaSilaList forces;
  FillStage(forces);
  forces.AtClear(3);
  velt::tl::ComputeResultingPressure(forces, velt::tl::kOptionMinimumPressure, nullptr, false, nullptr);
  // 0.2 sigma,z = 0, 3.6 and 14.4 at 0, 1 and 4 m.
  ExpectPoints(*forces.VyslTlakX, {{0, 0}, {1, 3.6}, {4, 30}});

  // Without an active pressure there is neither minimum pressure nor tension carry-over.
  TTLSpoctenaSilaList other;
  other.Add(PressureForce("Pasivní tlak", {{0, -1}, {2, 4}}, {}, {{0, 0}, {2, 100}}));
  other.Add(PressureForce("Přit.1 - celopl.", {{0, -3}, {2, 3}}));
  velt::tl::ComputeResultingPressure(other, 0x18, nullptr, true, nullptr);
  ExpectPoints(*other.VyslTlakX, {{0, -4}, {2, 7}});
  ExpectPoints(*other.GetSila(2)->TlakX, {{0, -3}, {2, 3}});
}

TEST_F(TLTlakInc, ResultSectionsWithTheirNotes) {
  TTLSpoctenaSilaList forces;
  FillStage(forces);
  forces.Add(OtherForce(TTLSpoctenaSila::kTihaKlinu, "Tíh.- zemní klín", 10));
  auto report = velt::report::CoVeltMemVystup::Create();
  velt::tl::ComputeResultingPressure(forces, velt::tl::kOptionEarthWedge | velt::tl::kOptionMinimumPressure, nullptr,
                                     true, report.Get());
  EXPECT_EQ(tltest::Lines(report.Get()),
            (Strings{"## Výsledný tlak",
                     "Celkový tlak působící na konstrukci: ",
                     "Bod |Hloubka |Vod.složka|Svis. složka",
                     "čís.|  [m]   |  [kPa]  |    [kPa]",
                     "1  | 0.00  | 5.00  | 0.00",
                     "2  | 1.00  | 5.00  | 0.25",
                     "3  | 4.00  |35.00  | 1.00",
                     "",
                     "## Výsledné síly",
                     "Soudržnost zemin nebyla odečtena od tlaků vyvolaných přitížením.",
                     "Při stanovení celkového tlaku byl uvaž. minimální dimenzační tlak Ta=0,2*Sigma,Z.",
                     "Při stanovení tlaku bylo uvažováno vytvoření zemního klínu.",
                     "",
                     "Celkový vodorovný tlak působící na konstrukci = 65.00 kN/m",
                     "Působiště vodorovné složky je v hloubce       =  2.69 m",
                     "Celkový svislý tlak působící na konstrukci    =  2.00 kN/m",
                     "Vzdál. těžiště svislé složky od vršku konstr. =  2.00 m",
                     "",
                     ""}));
  const velt::report::Body* body = velt::report::BodyOf(report.Get());
  EXPECT_EQ(std::get<velt::report::Section>(body->blocks[0]).kind, 19);
  EXPECT_EQ(std::get<velt::report::Section>(body->blocks[1]).kind, 5);
  const auto& totals = *std::get<velt::report::Section>(body->blocks[1]).body;
  const auto& line = std::get<velt::report::Line>(totals.blocks[4]);
  EXPECT_EQ(line.runs.front().style.colour, 0xFF0000u);
  EXPECT_EQ(line.runs.front().style.size, 11);
}

TEST_F(TLTlakInc, NoNotesWithoutAnActivePressure) {
  TTLSpoctenaSilaList forces;
  forces.Add(PressureForce("Tlak v klidu", {{0, 0}, {2, 10}}));
  forces.Add(OtherForce(TTLSpoctenaSila::kTihaKlinu, "Tíh.- zemní klín", 10));
  auto report = velt::report::CoVeltMemVystup::Create();
  velt::tl::ComputeResultingPressure(forces, 0x0A, nullptr, true, report.Get());
  const Strings lines = tltest::Lines(report.Get());
  const auto at = std::find(lines.begin(), lines.end(), "## Výsledné síly");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1], "");
  EXPECT_EQ(at[2], "Celkový vodorovný tlak působící na konstrukci = 10.00 kN/m");
}

TEST_F(TLTlakInc, DiagramTableSkipsRepeatedPoints) {
  auto doc = velt::report::CoVeltMemVystup::Create();
  // The repeated point at 1 m is left out; the step at 3 m keeps both of its points, each with
  // the vertical value on its own side.
  velt::tl::WriteDiagramTable(doc.Get(), "H", *Diagram({{0, 0}, {3, 3}, {3, 6}, {4, 8}}),
                              *Diagram({{0, 1}, {1, 2}, {1, 2}, {3, 4}, {3, 9}, {4, 10}}));
  EXPECT_EQ(tltest::Lines(doc.Get()),
            (Strings{"H", "Bod |Hloubka |Vod.složka|Svis. složka", "čís.|  [m]   |  [kPa]  |    [kPa]",
                     "1  | 0.00  | 1.00  | 0.00", "2  | 1.00  | 2.00  | 1.00", "3  | 3.00  | 4.00  | 3.00",
                     "4  | 3.00  | 9.00  | 6.00", "5  | 4.00  |10.00  | 8.00", ""}));
  velt::tl::WriteDiagramTable(nullptr, "H", TXYPtList(), TXYPtList());
}

TEST_F(TLTlakInc, ForcesTableWithDesignCoefficients) {
  TTLSpoctenaSilaList forces;
  auto* w = OtherForce(TTLSpoctenaSila::kTiha, "Tíh.- zeď", 100);
  w->Bod = TXYPt{1, -2};
  forces.Add(w);
  auto* e = PressureForce("Aktivní tlak", {});
  e->Fx = -48;
  e->Bod = TXYPt{2, -1.333333};
  forces.Add(e);
  TFloatList coefficients;
  coefficients.SetBaseIndex(1);
  const double k = 1.35;
  coefficients.Add(&k);
  auto report = velt::report::CoVeltMemVystup::Create();
  velt::tl::ReportPressures(forces, &coefficients, report.Get());
  EXPECT_EQ(tltest::Lines(report.Get()),
            (Strings{"## Síly na konstr.", "Spočtené síly působící na konstrukci: ",
                     "Název  |F,vod |Působiště|F,svis|Působiště| Výpočtový",
                     "       |[kN/m]|  Z [m]  |[kN/m]|  X [m]  | koeficient",
                     "Tíh.- zeď| 0.00|-2.00  |100.00| 1.00  | 1.35  ", "Aktivní tlak|48.00|-1.33  | 0.00| 2.00  | 1.00  ",
                     ""}));
  const velt::report::Body* body = velt::report::BodyOf(report.Get());
  EXPECT_EQ(std::get<velt::report::Section>(body->blocks[0]).kind, 3);
  velt::tl::ReportPressures(forces, nullptr, nullptr);
}
