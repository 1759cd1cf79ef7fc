// The bearing-capacity analysis: the resultant of a load on the base, the capacity of a uniform
// subsoil against the hand-worked values, the horizontal resistance, the governing load, the
// failure codes, the report's order, and a document that every analysis leaves as it was.
#include "ZarvokTestSupport.h"

#include "../../support/DamagedField.h"

#include "MemVystup.h"
#include "Vudid_Unosnost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using zarvoktest::Document;
constexpr double pi = std::numbers::pi;
constexpr double rad = pi / 180;

TEST(ResultantOnBase, TheSquareExample) {
  Document f;
  f.Square(2, 0.4, 1.2, 1.2);
  const velt::footing::TResultant r = f.stage().ResultantOnBase(true, false, 500, 0, 0, 0, 0);
  EXPECT_NEAR(r.G, 25 * 4 * 0.4 * 1.1, 1e-12);
  EXPECT_NEAR(r.G, 44, 1e-12);
  EXPECT_NEAR(r.Gs, 0.8 * (4 - 0.16) * 20 * 1.3, 1e-12);
  EXPECT_NEAR(r.Ntot, 544 + r.Gs, 1e-12);
  EXPECT_EQ(r.e_x, 0);
  EXPECT_EQ(r.e_y, 0);
  EXPECT_NEAR(r.B_ef, 2, 1e-12);
  EXPECT_NEAR(r.L_ef, 2, 1e-12);
  EXPECT_EQ(r.delta, 0);
}

TEST(ResultantOnBase, MomentsAndHorizontalForcesAsEccentricities) {
  Document f;
  f.Square(2, 0.4, 1.2, 1.2);
  const double N = f.stage().ResultantOnBase(true, false, 500, 0, 0, 0, 0).Ntot;
  // The stored moments: M1 = -My, M2 = Mx.
  const struct {
    double Alfa, Mx, My, Hx, Hy, ex, ey;
  } cases[] = {
      {0, 100, 0, 0, 0, 0, -100 / N},
      {0, 0, 100, 0, 0, -100 / N, 0},
      {90, 100, 0, 0, 0, 100 / N, 0},
      {0, 0, 0, 50, 0, 50 * 0.4 / N, 0},
      {0, 0, 0, 0, 50, 0, -50 * 0.4 / N},
  };
  for (const auto& c : cases) {
    f.geo().Alfa = c.Alfa;
    const velt::footing::TResultant r = f.stage().ResultantOnBase(true, false, 500, -c.My, c.Mx, c.Hx, c.Hy);
    EXPECT_NEAR(r.e_x, c.ex, 1e-12);
    EXPECT_NEAR(r.e_y, c.ey, 1e-12);
    EXPECT_NEAR(r.L_ef, 2 - 2 * std::fabs(c.ey), 1e-12);
    EXPECT_NEAR(r.B_ef, 2 - 2 * std::fabs(c.ex), 1e-12);
  }
  const velt::footing::TResultant inclined = f.stage().ResultantOnBase(true, false, 500, 0, 0, 30, 40);
  EXPECT_NEAR(inclined.H, 50, 1e-12);
  EXPECT_NEAR(inclined.delta, std::atan(50 / N) / rad, 1e-12);
}

TEST(ResultantOnBase, ACircleTakesItsEccentricityAsOneVector) {
  Document f;
  f.geo().TypVudid = TVudidGeometrie::kKruhova;
  f.geo().Excentricka = true;  // not a property of a circle: ignored
  const double N = f.stage().ResultantOnBase(true, false, 500, 0, 0, 0, 0).Ntot;
  const velt::footing::TResultant r = f.stage().ResultantOnBase(true, false, 500, 0.3 * N, -0.4 * N, 0, 0);
  const double l = 2 * std::sqrt(pi) / 2;
  EXPECT_NEAR(r.e_x, 0.5, 1e-12);
  EXPECT_EQ(r.e_y, 0);
  EXPECT_NEAR(r.B_ef, l - 1.0, 1e-12);
  EXPECT_NEAR(r.L_ef, l, 1e-12);
  EXPECT_NEAR(r.Smer, std::atan2(0.3, -0.4) / rad, 1e-9);
  EXPECT_TRUE(f.geo().Excentricka);  // the user's flag stays
}

TEST(ResultantOnBase, TheCushionJoinsThePlanAndTheWeight) {
  Document f;
  f.Square(2, 0.4, 1.2, 1.2);
  TVudidSterkPolstar& cushion = f.doc.GetSterkPolstar();
  cushion.Zadano = true;
  cushion.d_sp = 0.5;
  cushion.h_sp = 1.0;
  cushion.Zemina = f.soil(1);  // 18 kN/m3
  const velt::footing::TResultant plain = f.stage().ResultantOnBase(true, false, 500, 0, 0, 0, 0);
  const velt::footing::TResultant under = f.stage().ResultantOnBase(true, true, 500, 0, 0, 0, 0);
  EXPECT_NEAR(under.G - plain.G, 3 * 3 * 1.0 * 18 * 1.1, 1e-9);
  EXPECT_NEAR(under.B_ef, 3, 1e-12);
  EXPECT_NEAR(f.geo().x, 2, 0);  // the document's plan is untouched
}

TEST(Vypocet1MS, AUniformSoilAgainstTheHandWorkedCapacity) {
  Document f({{0, 30, 0, 18}});
  f.Square(2, 0.4, 1.0, 1.0);
  f.AddLoad(500);
  TVudid_1MS& r = f.AddRecord();
  r.ZemniOdpor = TVudid_1MS::kNeuvazovat;
  f.stage().Vypocet1MS(1, nullptr, nullptr);
  EXPECT_EQ(r.Vysledek, TVudid_1MS::kZemina);
  EXPECT_NEAR(r.gama1, 18, 1e-12);
  EXPECT_NEAR(r.gama2, 18, 1e-12);
  EXPECT_NEAR(r.Rd, 426.23, 1e-2);  // the drained example: 326.18 + 100.06
  const double N = 500 + 25 * 4 * 0.4 * 1.1 + 0.6 * (4 - 0.16) * 20 * 1.3;
  EXPECT_NEAR(r.sigma, N / 4, 1e-9);
  // Friction from the soil: phi_d 26 deg, no adhesion, no earth resistance.
  EXPECT_NEAR(r.fi_d, 26, 1e-12);
  EXPECT_NEAR(r.Rh, N * std::tan(26 * rad), 1e-9);
  EXPECT_NEAR(r.VyuzitiV, r.sigma / r.Rd * 100, 1e-9);
  EXPECT_TRUE(r.VyhovujeV);

  // At rest beside the footing: the layer from 0.6 to 1.0 with stresses 10.8 and 18, K0 0.5,
  // over the footing's 2 m.
  r.ZemniOdpor = TVudid_1MS::kTlakVKlidu;
  f.stage().Vypocet1MS(1, nullptr, nullptr);
  EXPECT_NEAR(r.S, 0.4 * (10.8 * 0.5 + 18 * 0.5) / 2 * 2, 1e-9);
  EXPECT_NEAR(r.Rh, N * std::tan(26 * rad) + r.S / 1.3, 1e-9);
  // Passive: Kp = 3.
  r.ZemniOdpor = TVudid_1MS::kPasivni;
  f.stage().Vypocet1MS(1, nullptr, nullptr);
  EXPECT_NEAR(r.S, 0.4 * (10.8 * 3 + 18 * 3) / 2 * 2, 1e-9);
  // Own friction and adhesion: a_d = a / 2 over the effective area.
  r.ZemniOdpor = TVudid_1MS::kNeuvazovat;
  r.VlastniParametry = true;
  r.fi_s = 12;
  r.a = 10;
  f.stage().Vypocet1MS(1, nullptr, nullptr);
  EXPECT_NEAR(r.fi_d, 8, 1e-12);
  EXPECT_NEAR(r.Rh, N * std::tan(8 * rad) + 4 * 5, 1e-9);
}

TEST(Vypocet1MS, AStripIsComputedPerMetre) {
  Document f({{0, 30, 0, 18}});
  TVudidGeometrie& g = f.geo();
  g.TypVudid = TVudidGeometrie::kPas;
  g.Pas = g.Excentricka = true;
  g.y = g.cy = 1;
  g.ay = g.by = 0;
  g.ax = g.bx = 0.8;
  g.cx = 0.4;
  g.x = 2;
  g.d = g.hz = 1;
  f.AddLoad(300);
  TVudid_1MS& r = f.AddRecord();
  f.stage().Vypocet1MS(1, nullptr, nullptr);
  EXPECT_EQ(r.L_ef, 1.0);
  const double N = 300 + 25 * 2 * 0.4 * 1.1 + 0.6 * (2 - 0.4) * 20 * 1.3;
  EXPECT_NEAR(r.sigma, N / 2, 1e-9);
  EXPECT_NEAR(r.Rd, DesignBearingCapacity(1, 10, 2, 30, 0, 18, 18, 0), 1e-9);
}

TEST(Vypocet1MS, TheLargestVerticalUtilisationGoverns) {
  Document f({{0, 30, 0, 18}});
  f.Square(2, 0.4, 1.0, 1.0);
  f.AddLoad(300, 0, 0, 20, 0);  // the largest horizontal utilisation
  f.AddLoad(900);
  f.AddLoad(600);
  f.AddLoad(2000, 0, 0, 0, 0, false);  // a service load: skipped
  f.AddRecord();
  auto brief = velt::report::NewMemVystup();
  f.stage().Vypocet1MS(1, brief.Get(), nullptr);
  const std::string text = zarvoktest::Text(brief.Get());
  const double W = 25 * 4 * 0.4 * 1.1 + 0.6 * (4 - 0.16) * 20 * 1.3;
  EXPECT_NE(text.find("sigma = " + velt::FloatToFixedStr(6, 2, (900 + W) / 4)), std::string::npos) << text;
  EXPECT_NE(text.find("H = " + velt::FloatToFixedStr(6, 2, 20.0)), std::string::npos) << text;
  EXPECT_NE(text.find("Únosnost základu VYHOVUJE"), std::string::npos) << text;
}

TEST(Vypocet1MS, AnEffectiveWidthOfATenthOrLessFails) {
  Document f;
  f.Square(2);
  f.AddLoad(500, 0, 5000);
  TVudid_1MS& r = f.AddRecord(1);
  auto full = velt::report::NewMemVystup();
  f.stage().Vypocet1MS(1, nullptr, full.Get());
  EXPECT_EQ(r.Vysledek, TVudid_1MS::kMalaPlocha);
  EXPECT_EQ(r.VyuzitiV, 1000);
  EXPECT_EQ(r.VyuzitiH, 1000);
  EXPECT_NE(zarvoktest::Text(full.Get()).find("Únosnost základu NEVYHOVUJE"), std::string::npos);
}

TEST(Vypocet1MS, TheDocumentIsTheSameAfterAnyAnalysis) {
  for (std::int32_t typ = 1; typ <= 7; ++typ) {
    SCOPED_TRACE(typ);
    Document f({{0, 30, 0, 18}, {2.5, 25, 8, 19, 20}});
    f.geo().TypVudid = typ;
    f.geo().Pas = typ == 3;
    f.geo().Excentricka = true;
    TVudidSterkPolstar& cushion = f.doc.GetSterkPolstar();
    cushion.Zadano = true;
    cushion.Zemina = f.soil(1);
    f.AddLoad(500, 20, 10, 5, 5);
    f.AddLoad(400, 0, 0, 0, 0, false);
    f.AddRecord().PodPolstarem = true;
    f.AddRecord();
    f.stage().GetVoda().JeHPV = true;
    f.stage().GetVoda().HloubkaHPV = 3;
    f.stage().Get2MS().Add(new TVudid_2MS(&f.stage().Get2MS()));
    f.stage().GetDimenzace().Add(new TVudid_Dimenzace(&f.stage().GetDimenzace()));
    f.stage().Vypocet1MS(1, nullptr, nullptr);
    f.stage().Vypocet1MS(2, nullptr, nullptr);
    f.stage().Vypocet2MS(1, nullptr, nullptr);
    f.stage().VypocetDimenzace(1, nullptr, nullptr);
    const std::vector<std::uint8_t> before = zarvoktest::Written(f.doc);
    for (std::int32_t i : {1, 2}) f.stage().Vypocet1MS(i, nullptr, nullptr);
    f.stage().Vypocet2MS(1, nullptr, nullptr);
    f.stage().VypocetDimenzace(1, nullptr, nullptr);
    f.doc.PrepareOutput();
    f.doc.PrepareOutputFazes();
    f.doc.FinishOutputFazes();
    EXPECT_EQ(zarvoktest::Written(f.doc), before);
    EXPECT_TRUE(f.geo().Excentricka);
    EXPECT_TRUE(cushion.Zadano);
  }
}

TEST(Vypocet1MS, TheFullReportInItsOrder) {
  Document f({{0, 30, 0, 18}});
  f.Square(2, 0.4, 1.0, 1.0);
  f.AddLoad(500);
  f.AddRecord();
  auto full = velt::report::NewMemVystup();
  f.stage().Vypocet1MS(1, nullptr, full.Get());
  const std::string text = zarvoktest::Text(full.Get());
  const char* order[] = {"Rozhoduje nejnepříznivější", "Vlastní tíha patky", "Tíha nadloží", "Svislá únosnost",
                         "je homogenní", "Únosnost základové půdy", "Napětí v základové spáře",
                         "Svislá únosnost VYHOVUJE", "Vodorovná únosnost", "tlak v klidu", "Výpočtový zemní odpor",
                         "Úhel tření základ-zemina", "Adheze", "Vodorovná únosnost základu", "Vodorovná síla",
                         "Vodorovná únosnost VYHOVUJE", "Únosnost základu VYHOVUJE"};
  std::size_t at = 0;
  for (const char* piece : order) {
    const std::size_t found = text.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n" << text;
    at = found + 1;
  }
}

}  // namespace

namespace {

TEST(Vypocet1MS, UnderTheCushionTheBaseMovesDownAndOut) {
  // A 2 x 2 m footing at d = hz = 1 m on one sand, a cushion 0.5 m wider and 1 m thick: the
  // capacity is taken at 2 m on a 3 x 3 m base.
  Document f({{0, 30, 0, 18}});
  f.Square(2, 0.4, 1.0, 1.0);
  TVudidSterkPolstar& cushion = f.doc.GetSterkPolstar();
  cushion.Zadano = true;
  cushion.d_sp = 0.5;
  cushion.h_sp = 1.0;
  cushion.Zemina = f.soil(1);
  f.AddLoad(500);
  TVudid_1MS& r = f.AddRecord();
  r.PodPolstarem = true;
  f.stage().Vypocet1MS(1, nullptr, nullptr);
  EXPECT_EQ(r.Vysledek, TVudid_1MS::kZemina);
  EXPECT_NEAR(r.B_ef, 3, 1e-12);
  const double phi = 26 * rad;
  const double Nd = std::pow(std::tan(pi / 4 + phi / 2), 2) * std::exp(pi * std::tan(phi));
  const double Nb = 1.5 * (Nd - 1) * std::tan(phi);
  const double dd = 1 + 0.1 * std::sqrt(std::sin(2 * phi) * 2 / 3);
  const double expected = 18 * 2 * Nd * (1 + std::sin(phi)) * dd + 18 * 1.5 * Nb * 0.7;
  EXPECT_NEAR(r.Rd, expected, 1e-9 * expected);
  // The cushion's weight (3 x 3 x 1 x 18, by 1.1) is on the base.
  const double N = 500 + 25 * 4 * 0.4 * 1.1 + 0.6 * (4 - 0.16) * 20 * 1.3 + 9 * 18 * 1.1;
  EXPECT_NEAR(r.sigma, N / 9, 1e-9);
  EXPECT_EQ(r.Zemina, f.soil(1));
  EXPECT_TRUE(cushion.Zadano);
  EXPECT_DOUBLE_EQ(f.geo().hz, 1.0);
}

TEST(ResultantOnBase, UpliftKeepsTheColumnEccentricitysSign) {
  Document f;
  f.Square(2);
  f.geo().Excentricka = true;
  f.geo().ax = 0.4;  // the column 0.4 m left of the slab's centre: m_x = 0.4 - 0.8 = -0.4
  f.geo().bx = 1.2;
  const velt::footing::TResultant r = f.stage().ResultantOnBase(true, false, -1000, 0, 0, 0, 0);
  ASSERT_LT(r.Ntot, 0);
  EXPECT_NEAR(r.e_x, std::fabs(-1000 * -0.4 / r.Ntot), 1e-12);
  EXPECT_EQ(r.e_y, 0);
}

// The friction and adhesion between footing and soil, the entered averages and the partial
// factors as the frame takes them: a record holding another is refused where it is read. Typed
// friction and adhesion keep their fields' ranges; taken from the soil, the soil dialog's, and 0
// with no soil under the base.
TEST(TVudid_1MS, AValueItsEntryWouldRefuseIsAReadError) {
  using R = TVudid_1MS;
  const double nan = std::nan(""), inf = HUGE_VAL;
  velt::test::ExpectOnlyTakenValuesRead<R>(
      {{"φ", &R::fi_s, {0.01, 30, 80}, {nan, inf, -inf, 0, 80.01}},
       {"a", &R::a, {0, 1000}, {nan, inf, -inf, -0.01, 1000.01}},
       {"γ1", &R::gama1Zadane, {0.01, 20, 100}, {nan, inf, 0, -1, 100.01}},
       {"γ2", &R::gama2Zadane, {0.01, 20, 100}, {nan, -inf, 0, 100.01}},
       {"φ2", &R::fi2Zadane, {0, 89.99}, {nan, inf, -0.01, 90}},
       {"c2", &R::c2Zadane, {0, 1e6}, {nan, inf, -0.01, 1e6 + 1}},
       {"γmφ", &R::gama_mfi, {0.9, 1.5}, {nan, inf, 0.89, 1.51}},
       {"γmc", &R::gama_mc, {0.9, 2}, {nan, inf, 0.89, 2.01}}},
      [](R& Record) { Record.VlastniParametry = true, Record.fi_s = 30; });
  velt::test::ExpectOnlyTakenValuesRead<R>({{"φ zeminy", &R::fi_s, {0, 80}, {nan, inf, -0.01, 80.01}},
                                            {"c zeminy", &R::a, {0, 1000.01, 10000}, {nan, -inf, -0.01, 10000.01}}});
}

// A bearing record's shear surface and earth resistance are choices of the frame's three, its
// result one the analysis gives, and a settlement record's geostatic stress one of the three: a
// record holding another is refused where it is read, instead of ending the frame in an internal
// error.
TEST(TVudid_1MS, AChoiceTheFrameDoesNotOfferIsAReadError) {
  using namespace velt::test;
  TVudid_1MS bearing;
  TVudid_2MS settlement;
  struct TRow {
    const char* Name;
    const TVeltObject& Record;
    std::int32_t& Field;
    std::int32_t Last;
  } const rows[] = {{"smyková plocha", bearing, bearing.SmykovaPlocha, TVudid_1MS::kZadanePrumery},
                    {"zemní odpor", bearing, bearing.ZemniOdpor, TVudid_1MS::kNeuvazovat},
                    {"výsledek", bearing, bearing.Vysledek, TVudid_1MS::kMalaPlocha},
                    {"geostatika", settlement, settlement.Geostatika, TVudid_2MS::kNeuvazovat}};
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Name);
    const std::size_t at = FieldOffset(r.Record, r.Field, 1);
    const std::string bytes = ObjectBytes(r.Record);
    for (std::int32_t v : {0, r.Last}) EXPECT_TRUE(ReadsBack(WithInt32At(bytes, at, v))) << v;
    for (std::int32_t v : {-1, r.Last + 1, 1000000}) EXPECT_FALSE(ReadsBack(WithInt32At(bytes, at, v))) << v;
  }
}

}  // namespace
