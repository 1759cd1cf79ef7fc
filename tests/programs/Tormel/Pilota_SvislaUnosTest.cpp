// The vertical capacity of a pile: the bearing factors and partial factors against published
// values, a floating clay pile worked by hand, the end-bearing pile, the limit load-settlement
// curve and the report.
#include "PileTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace piletest;
using namespace velt::pilota;
constexpr double kPi = std::numbers::pi;

double Rad(double Degrees) { return Degrees * kPi / 180; }

TEST(PileFactors, BearingFactorsMatchThePublishedTables) {
  // Prandtl-Reissner N_q and N_c, Brinch Hansen's N_gamma.
  const TFaktoryUnosnosti f26 = FaktoryUnosnosti(Rad(26));
  EXPECT_NEAR(f26.Nd, 11.85, 0.005);
  EXPECT_NEAR(f26.Nc, 22.25, 0.005);
  EXPECT_NEAR(f26.Nb, 7.94, 0.005);
  const TFaktoryUnosnosti f0 = FaktoryUnosnosti(0);
  EXPECT_EQ(f0.Nd, 1.0);
  EXPECT_EQ(f0.Nc, kPi + 2);
  EXPECT_EQ(f0.Nb, 0.0);
  EXPECT_FALSE(std::signbit(f0.Nb));
}

TEST(PileFactors, PartialAndDepthFactorsChangeAtTheirLimits) {
  EXPECT_DOUBLE_EQ(GamaFi(12.0), 1.5);
  EXPECT_DOUBLE_EQ(GamaFi(12.01), 1.4);
  const std::pair<double, double> k1[] = {{4.0, 1.05}, {4.01, 1.1}, {1.99, 1.0}, {2.0, 1.05}, {6.0, 1.1}, {6.01, 1.15}};
  for (const auto& [d, k] : k1) EXPECT_DOUBLE_EQ(K1(d), k) << d;
  const std::pair<double, double> r2[] = {{1.0, 1.3}, {1.5, 1.2}, {2.0, 1.2}, {3.0, 1.1}, {3.01, 1.0}};
  for (const auto& [z, g] : r2) EXPECT_DOUBLE_EQ(GamaR2(z), g) << z;
}

TEST(PileVertical, TheDesignLoadIsTheLargestVerticalForceOfTheReferencedLoads) {
  Pile p;
  for (double n : {100.0, 900.0, 300.0}) p.AddLoad(n);
  EXPECT_DOUBLE_EQ(p.stage().DesignVerticalForce(3), 300.0);
  EXPECT_DOUBLE_EQ(p.stage().DesignVerticalForce(0), 900.0);
  Pile q;
  for (double n : {-100.0, -5.0}) q.AddLoad(n);
  EXPECT_DOUBLE_EQ(q.stage().DesignVerticalForce(0), 0.0);
}

// The default pile (L 8, d 1.3, head 1 m above a finished ground 2 m deep) in one clay layer
// phi 0, c 50 kPa, gamma 20 kN/m3, without water, gamma_R1 1.
TEST(PileVertical, AFloatingClayPileMatchesTheHandCalculation) {
  Pile p;
  p.AddLoad(1000);
  TPilota_SvislaUnos& r = p.AddVertical(TPilota_SvislaUnos::kTeorieMS);
  p.stage().ComputeSvislaUnos(1, nullptr, nullptr);
  // Base: R_d = gamma D N_d + 1.2 (c / 2) N_c with N_d 1, N_c pi + 2; K1 1.15 for D 7 m.
  const double Rd = 20 * 7 + 1.2 * 25 * (kPi + 2);
  const double As = kPi * 1.3 * 1.3 / 4;
  EXPECT_NEAR(Rd, 294.25, 0.005);
  EXPECT_NEAR(As, 1.3273, 0.00005);
  EXPECT_NEAR(r.Ubd, 1.15 * As * Rd, 1e-9 * r.Ubd);
  EXPECT_NEAR(r.Ubd, 449.15, 0.005);
  // Shaft down to z_p - d/4 = 8.675 m: layers 2-3, 3-4, 4-5, 5-8.675 m with gamma_R2 1.3 .. 1.0.
  const double Ufd = kPi * 1.3 * 25 * (1 / 1.3 + 1 / 1.2 + 1 / 1.1 + 3.675 / 1.0);
  EXPECT_NEAR(Ufd, 631.67, 0.005);
  EXPECT_NEAR(r.Ufd, Ufd, 1e-9 * Ufd);
  EXPECT_NEAR(r.Uvd, 1080.81, 0.005);
  EXPECT_NEAR(r.Uvd, Ufd + 1.15 * As * Rd, 1e-9 * r.Uvd);
  EXPECT_DOUBLE_EQ(r.Vd, 1000);
  EXPECT_NEAR(r.Vyuziti, 100 * 1000 / r.Uvd, 1e-9);
  EXPECT_TRUE(r.Vyhovuje);
}

TEST(PileVertical, FrictionAboveTheWaterUsesTheSoilsWeightAndBelowTheSubmergedOne) {
  // A sand phi 30 (phi_d = 30 / 1.4), gamma 18, gamma_sat 20 with water at 5 m: the shaft layers
  // below 5 m weigh 10 kN/m3.
  Pile p(30, 0, 18);
  p.soil->gama_sat = 20;
  p.stage().GetVoda().JeHPV = true;
  p.stage().GetVoda().HloubkaHPV = 5;
  p.AddLoad(500);
  TPilota_SvislaUnos& r = p.AddVertical(TPilota_SvislaUnos::kTeorieMS);
  p.stage().ComputeSvislaUnos(1, nullptr, nullptr);
  const double phid = Rad(30 / 1.4);
  const TFaktoryUnosnosti n = FaktoryUnosnosti(phid);
  const double Lp = std::pow(n.Nd, 2.0 / 3) * 1.3 / 4;
  // Layers below the finished ground (2 m): 2-3, 3-4, 4-5 dry, 5-(9 - Lp) submerged.
  const double t4 = 9 - Lp - 5;
  const double s1 = 18, s2 = 36, s3 = 54, s4 = 54 + 10 * t4;
  const double tanf = std::tan(phid);
  const double Ufd = kPi * 1.3 * tanf * ((0 + s1) / 2 + (s1 + s2) / 2 + (s2 + s3) / 2 + (s3 + s4) / 2 * t4);
  EXPECT_NEAR(r.Ufd, Ufd, 1e-9 * Ufd);
  // Base: the mean weight between the finished ground and the toe is (3 * 18 + 4 * 10) / 7.
  const double gbar = (3 * 18.0 + 4 * 10.0) / 7;
  const double Rd = (1 + std::sin(phid)) * gbar * 7 * n.Nd + 0.7 * 10 * 0.65 * n.Nb;
  EXPECT_NEAR(r.Ubd, 1.15 * kPi * 1.3 * 1.3 / 4 * Rd, 1e-9 * r.Ubd);
}

TEST(PileEndBearing, SlendernessAndStiffnessGiveTheInfluenceFactorAndItsCode) {
  std::int32_t code = 0;
  EXPECT_DOUBLE_EQ(EndBearingIwp(8 / 1.3, 20000, code), 1.0);
  EXPECT_EQ(code, 4);
  // E/Es 50 reads the column of 100 between the rows 5 and 10.
  EXPECT_NEAR(EndBearingIwp(8 / 1.3, 50, code), 0.88 + (8 / 1.3 - 5) / 5 * (0.75 - 0.88), 1e-12);
  EXPECT_EQ(code, 2);
  EXPECT_NEAR(EndBearingIwp(4, 350, code), (0.97 + 0.99) / 2 * 0.5 + (0.92 + 0.97) / 2 * 0.5, 1e-12);
  EXPECT_EQ(code, 4);
  EXPECT_DOUBLE_EQ(EndBearingIwp(0.9, 500, code), 1.0);
  EndBearingIwp(26, 500, code);
  EXPECT_EQ(code, 1);
}

TEST(PileEndBearing, AConcretePileOnRockIsRatedAndReported) {
  CzechTexts texts;
  Pile p;
  p.SetConcrete(10, 750);  // E/Es = 750 / 15 = 50 with the default layer values
  p.AddLoad(2000);
  TPilota_SvislaUnos& r = p.AddVertical(TPilota_SvislaUnos::kOprena);
  p.stage().ComputeSvislaUnos(1, nullptr, nullptr);
  const double Ab = kPi * 1.3 * 1.3 / 4;
  EXPECT_NEAR(r.Uvd, Ab * 10 * 1000 * 0.6, 1e-9 * r.Uvd);
  EXPECT_EQ(r.Vysledek, 2);
  EXPECT_DOUBLE_EQ(r.Es, 15);
  const double iwp = 0.88 + (8 / 1.3 - 5) / 5 * (0.75 - 0.88);
  EXPECT_NEAR(r.Iwp, iwp, 1e-12);
  EXPECT_NEAR(r.s, 8 * iwp * 2000 / (Ab * 750), 1e-9);
  for (auto [type, k] : {std::pair{1, 0.5}, {2, 0.8}}) {
    r.BetonazZivira = type;
    p.stage().ComputeSvislaUnos(1, nullptr, nullptr);
    EXPECT_NEAR(r.Uvd, Ab * 10 * 1000 * k, 1e-9 * r.Uvd);
  }
  // Uvd equal to Vd: the two read as equal, and the verdict is satisfactory.
  r.BetonazZivira = 0;
  p.stage().GetZatizeni().GetItem(1)->N = Ab * 10 * 1000 * 0.6;
  auto summary = velt::report::NewMemVystup();
  p.stage().ComputeSvislaUnos(1, summary.Get(), nullptr);
  const std::string text = PlainText(summary.Get());
  EXPECT_NE(text.find("Výpočet zivira opřené o nestlačitelné podloží:"), std::string::npos) << text;
  EXPECT_NE(text.find("7963.94 kN =  7963.94 kN = Vd"), std::string::npos) << text;
  EXPECT_EQ(text.find(" kN < "), std::string::npos) << text;
  EXPECT_NE(text.find("Svislá únosnost opřené zivira  VYHOVUJE"), std::string::npos) << text;
  EXPECT_TRUE(r.Vyhovuje);
  // No modulus along the pile: code 5 and its message.
  r.GetVrstvy().At(0)->Es = 0;
  auto again = velt::report::NewMemVystup();
  p.stage().ComputeSvislaUnos(1, again.Get(), nullptr);
  EXPECT_EQ(r.Vysledek, 5);
  EXPECT_NE(PlainText(again.Get()).find("zadán nula - opravte zadání."), std::string::npos);
}

// Uvd = 0.6 fc Ab = 0.6 * 10 MPa * pi 1.3^2 / 4 = 7963.9374 kN against a load 0.002 kN below it
// and 0.002 kN above it: both tie at two decimals (7963.94), so the line shows the third decimal,
// at which the sign is true of the printed values and agrees with the verdict below it.
TEST(PileEndBearing, ACapacityThatTiesWithTheLoadAtTwoDecimalsShowsTheDecimalThatDecides) {
  CzechTexts texts;
  Pile p;
  p.SetConcrete(10, 750);
  p.AddLoad(1000);
  TPilota_SvislaUnos& r = p.AddVertical(TPilota_SvislaUnos::kOprena);
  const double Uvd = 0.6 * 10 * 1000 * kPi * 1.3 * 1.3 / 4;
  struct Case {
    double Vd;
    const char* Line;
    const char* Verdict;
  };
  for (const Case& c : {Case{Uvd - 0.002, "7963.937 kN > 7963.935 kN = Vd", "VYHOVUJE"},
                        Case{Uvd + 0.002, "7963.937 kN < 7963.939 kN = Vd", "NEVYHOVUJE"}}) {
    p.stage().GetZatizeni().GetItem(1)->N = c.Vd;
    auto summary = velt::report::NewMemVystup();
    p.stage().ComputeSvislaUnos(1, summary.Get(), nullptr);
    ASSERT_NEAR(r.Uvd, Uvd, 1e-9);
    const std::string text = PlainText(summary.Get());
    EXPECT_NE(text.find(c.Line), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("Svislá únosnost opřené zivira  ") + c.Verdict), std::string::npos) << text;
  }
}

TEST(PileCurve, InfluenceFactorsFollowTheirTables) {
  EXPECT_DOUBLE_EQ(CurveRh(10, 0.9), 0.25);
  for (std::int32_t c : {1, 2, 5, 10, 25}) EXPECT_DOUBLE_EQ(CurveRh(c, 100), 1.0);
  EXPECT_NEAR(CurveRh(5, 1.5), 0.65, 1e-12);
  EXPECT_NEAR(CurveRh(2, 3.0), 0.62 + 1.0 / 2 * (0.8 - 0.62), 1e-12);
  EXPECT_NEAR(CurveRh(5, 7.0), 0.88 + 3.0 / 4 * 0.12, 1e-12);
  CurveRh(5, std::nan(""));  // stays within its table
  EXPECT_DOUBLE_EQ(CurveRk(5, 50), 1.18);
  EXPECT_DOUBLE_EQ(CurveRk(5, 12000), 1.0);
  EXPECT_NEAR(CurveRk(25, 250), 1.5, 1e-12);
  EXPECT_NEAR(CurveBetweenClasses(3.5, CurveRh, 1.5), 0.48 + 1.5 / 3 * (0.65 - 0.48), 1e-12);
  EXPECT_NEAR(CurveI1(0.5), 0.45, 1e-12);
  EXPECT_NEAR(CurveI1(10), 0.15, 1e-12);
  EXPECT_DOUBLE_EQ(CurveI1(25), 0.0);
}

TEST(PileCurve, SlendernessAndFrictionOutsideTheMethodGiveTheirCodes) {
  struct Case {
    const char* name;
    double L, d;  // l = L - 1
    double a;
    std::int32_t code;
  };
  for (const Case& c : {Case{"l/d 0.8", 1.4, 0.5, 20, 0}, Case{"l/d 25", 7.25, 0.25, 20, 1},
                        Case{"a <= b d / z everywhere", 8, 1.3, 0.1, 3}, Case{"computed", 8, 1.3, 20, 4}}) {
    SCOPED_TRACE(c.name);
    Pile p;
    p.SetConcrete(20, 30000);
    p.doc.GetGeometrie().DelkaZivira = c.L;
    p.doc.GetGeometrie().PrumerZivira = p.doc.GetGeometrie().PrumerVPate = c.d;
    p.AddLoad(100);
    TPilota_SvislaUnos& r = p.AddVertical(TPilota_SvislaUnos::kZatezovaciKrivka);
    p.doc.SyncPileLayers(r.GetVrstvy());
    r.GetVrstvy().At(0)->KoefA = c.a;
    p.stage().ComputeSvislaUnos(1, nullptr, nullptr);
    EXPECT_EQ(r.Vysledek, c.code);
  }
}

TEST(PileCurve, TheLimitCurveRunsFromZeroToTheCapacityAndIsContinuous) {
  Pile p;
  p.SetConcrete(20, 30000);  // E / Es = 2000: Rk 1 in the classes 5 and 10
  p.AddLoad(1000);
  TPilota_SvislaUnos& r = p.AddVertical(TPilota_SvislaUnos::kZatezovaciKrivka);
  r.e = 3000;
  r.f = 500;
  p.stage().ComputeSvislaUnos(1, nullptr, nullptr);
  ASSERT_EQ(r.Vysledek, 4);
  // One layer 0-7 m below the finished ground, its middle 5.5 m deep.
  const double q = 20 - 20 * 1.3 / 5.5, Qsu = 0.7 * kPi * 1.3 * 7 * q;
  const double q0 = 3000 - 1.3 * 500 / 9, beta = q0 / (q0 + 4 * 9 * q / 1.3);
  const double lambda = 7 / 1.3, I1 = 0.2 + (lambda - 5) / 10 * (0.1 - 0.2);
  EXPECT_NEAR(r.Qsu, Qsu, 1e-9 * Qsu);
  EXPECT_NEAR(r.Beta, beta, 1e-12);
  EXPECT_NEAR(r.Qyu, Qsu / (1 - beta), 1e-9 * r.Qyu);
  EXPECT_NEAR(r.I1, I1, 1e-12);
  EXPECT_DOUBLE_EQ(r.Rh, 1.0);
  EXPECT_DOUBLE_EQ(r.Rk, 1.0);
  EXPECT_NEAR(r.sy, I1 * r.Qyu / (1.3 * 15), 1e-9 * r.sy);
  EXPECT_NEAR(r.Qpu, beta * r.Qyu * 25 / r.sy + Qsu, 1e-9 * r.Qpu);
  EXPECT_DOUBLE_EQ(r.KrivkaS[0], 0.0);
  EXPECT_DOUBLE_EQ(r.KrivkaR[0], 0.0);
  EXPECT_DOUBLE_EQ(r.KrivkaS[40], 25.0);
  EXPECT_NEAR(r.KrivkaR[40], r.Qpu, 1e-9 * r.Qpu);
  // Both branches meet at (sy, Qyu).
  const double eps = 1e-7;
  const double below = std::sqrt((r.sy - eps) / r.sy) * r.Qyu;
  const double above = r.Qyu + (r.Qpu - r.Qyu) / (25 - r.sy) * eps;
  EXPECT_NEAR(below, above, 1e-4);
  EXPECT_NEAR(r.SVd, (1000 / r.Qyu) * (1000 / r.Qyu) * r.sy, 1e-12);
  p.stage().GetZatizeni().GetItem(1)->N = r.Qyu;
  p.stage().ComputeSvislaUnos(1, nullptr, nullptr);
  EXPECT_NEAR(r.SVd, r.sy, 1e-12);
  // An incompressible subsoil at 12 m: h_r = 12 / 9 between the abscissae 1.25 and 1.5.
  p.stage().GetVoda().JeNP = true;
  p.stage().GetVoda().HloubkaNP = 12;
  p.stage().ComputeSvislaUnos(1, nullptr, nullptr);
  const double hr = 12.0 / 9;
  const double rh5 = 0.5 + (hr - 1.25) * (0.65 - 0.5) / 0.25, rh10 = 0.56 + (hr - 1.25) * (0.68 - 0.56) / 0.25;
  EXPECT_NEAR(r.Rh, rh5 + (lambda - 5) / 5 * (rh10 - rh5), 1e-12);
}

TEST(PileCurve, ALoadBeyondTheCurvesEndHasNoSettlement) {
  // Without base stress (e = f = 0) the capacity is the shaft's alone: Qpu = Qyu = Qsu, and the
  // curve runs flat from (sy, Qsu) to (25, Qsu). A small e gives a little base capacity.
  const double q = 20 - 20 * 1.3 / 5.5, Qsu = 0.7 * kPi * 1.3 * 7 * q;
  struct Case {
    double e, f, load;  // the load as a multiple of Qsu
    bool beyond;
  };
  const Case cases[] = {{0, 0, 1.5, true},      {0, 0, 1.0 + 1e-9, true}, {0, 0, 1.0, false},
                        {0, 0, 0.5, false},     {1e-3, 0, 1.0, false},    {5, 0, 1.05, false},
                        {5, 0, 1.5, true},      {0, 100, 1.2, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "e " << k.e << " f " << k.f << " load " << k.load);
    CzechTexts texts;
    Pile p;
    p.SetConcrete(20, 30000);
    p.AddLoad(k.load * Qsu);
    TPilota_SvislaUnos& r = p.AddVertical(TPilota_SvislaUnos::kZatezovaciKrivka);
    r.e = k.e;
    r.f = k.f;
    p.stage().ComputeSvislaUnos(1, nullptr, nullptr);
    // Exactly at the yield load (the end of the curve when there is no base capacity).
    if (k.load == 1.0) {
      p.stage().GetZatizeni().GetItem(1)->N = r.Qyu;
      p.stage().ComputeSvislaUnos(1, nullptr, nullptr);
    }
    ASSERT_EQ(r.Vysledek, 4);
    if (k.e == 0) {
      EXPECT_NEAR(r.Qpu, Qsu, 1e-9 * Qsu);
      EXPECT_NEAR(r.Qyu, Qsu, 1e-9 * Qsu);
    }
    EXPECT_EQ(velt::pilota::LoadBeyondCurve(r), k.beyond);
    // On the curve the settlement is the curve's: never beyond its 25 mm.
    EXPECT_GE(r.SVd, 0);
    EXPECT_LE(r.SVd, 25);
    if (!k.beyond && r.Vd <= r.Qyu)
      EXPECT_NEAR(r.SVd, (r.Vd / r.Qyu) * (r.Vd / r.Qyu) * r.sy, 1e-9 * r.sy);
    else if (!k.beyond)
      EXPECT_NEAR(r.SVd, r.sy + (r.Vd - r.Qyu) / (r.Qpu - r.Qyu) * (25 - r.sy), 1e-6);
    if (k.beyond) EXPECT_GT(r.Vd, r.Qpu);
    p.stage().PrepareOutput();
    ASSERT_TRUE(r.Vystup);
    const std::string text = PlainText(r.Vystup.Get());
    EXPECT_EQ(text.find("překračuje celkovou únosnost Qpu") != std::string::npos, k.beyond) << text;
    EXPECT_EQ(text.find("je sednutí zivira") == std::string::npos, k.beyond) << text;
    EXPECT_EQ(text.find("součinitele e, f") != std::string::npos, k.beyond && k.e == 0) << text;
  }
}

TEST(PileReport, APreparedReportHoldsEveryVerticalRecord) {
  CzechTexts texts;
  Pile p;
  p.doc.JobName = "Most";
  p.AddLoad(1000, "Stálé");
  p.AddVertical(TPilota_SvislaUnos::kTeorieMS).ZatezStav = 1;
  p.SetConcrete(20, 30000);
  p.AddVertical(TPilota_SvislaUnos::kZatezovaciKrivka);
  p.stage().PrepareOutput();
  TPilotaVypocetList& list = p.stage().GetSvislaUnos();
  ASSERT_TRUE(list.At(0)->Vystup && list.At(1)->Vystup);
  std::string title;
  list.At(0)->Vystup->GetTitle(&title);
  EXPECT_EQ(title, "S.ú. čís.1 - Plovoucí pilota");
  const std::string first = PlainText(list.At(0)->Vystup.Get());
  for (const char* line : {"Posouzení svislé únosnosti čís.1:  (Akce - Most)",
                           "Výpočet proveden pro zatěžovací stav číslo 1.(Stálé)",
                           "Součinitel únosnosti               Nc =   5.14",
                           "Zkrácení účinné délky zivira   Lp [m] =  0.33 m",
                           "Únosnost zivira               Uvd = 1080.81 kN",
                           "Svislá únosnost plovoucí zivira  VYHOVUJE"})
    EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;
  const std::string second = PlainText(list.At(1)->Vystup.Get());
  for (const char* line : {"Posouzení svislé únosnosti čís.2:", "Výpočet mezní zatěžovací křivky zivira - vstupní data",
                           "Body mezní zatěžovací křivky", "Celková únosnost"})
    EXPECT_NE(second.find(line), std::string::npos) << line << "\n" << second;
  velt::com::IUnknown* item = nullptr;
  EXPECT_EQ(list.GetItem(1, &item), velt::com::S_OK);
  EXPECT_EQ(item, list.At(1)->Vystup.Get());
  if (item) item->Release();
  p.stage().PrepareOutput2();
  p.stage().FinishOutput();
  EXPECT_FALSE(list.At(0)->Vystup);
}

// A report computes every record for itself, none of them shown in a frame: the job keeps
// neither the results nor the layers the analyses bring up to the pile, nor a horizontal
// record's results marked valid.
TEST(PileReport, TheReportsComputationOfEveryRecordWritesNothingIntoTheJob) {
  CzechTexts texts;
  Pile p;
  p.AddLoad(1000);
  TPilota_SvislaUnos& floating = p.AddVertical(TPilota_SvislaUnos::kTeorieMS);
  p.SetConcrete(20, 30000);
  TPilota_SvislaUnos& endBearing = p.AddVertical(TPilota_SvislaUnos::kOprena);
  TPilota_VodorUnos& horizontal = p.AddHorizontal();
  ASSERT_EQ(endBearing.GetVrstvy().GetCount(), 0);
  const std::vector<std::uint8_t> before = Written(p.doc);

  p.stage().PrepareOutput();
  // The hand calculation of the floating clay pile above.
  const std::string text = PlainText(floating.Vystup.Get());
  EXPECT_NE(text.find("Únosnost zivira               Uvd = 1080.81 kN"), std::string::npos) << text;
  ASSERT_TRUE(endBearing.Vystup && horizontal.Vystup);
  p.stage().PrepareOutput2();
  p.stage().FinishOutput();

  EXPECT_TRUE(Written(p.doc) == before) << "the report wrote into the job";
  EXPECT_EQ(floating.Uvd, 0);
  EXPECT_EQ(endBearing.GetVrstvy().GetCount(), 0);
  EXPECT_FALSE(horizontal.Spocteno);
}

TEST(PileReport, AStageWithoutLoadsSaysSoAndComputesNothing) {
  CzechTexts texts;
  Pile p;
  TPilota_SvislaUnos& r = p.AddVertical();
  std::string text;
  p.doc.CheckData(text);
  EXPECT_EQ(text, "Není zadáno žádné zatížení!");
  p.stage().PrepareOutput();
  EXPECT_FALSE(r.Vystup);
  EXPECT_DOUBLE_EQ(r.Uvd, 0);
}

}  // namespace
