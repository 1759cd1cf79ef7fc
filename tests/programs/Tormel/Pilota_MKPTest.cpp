// The finite-element load-settlement curve: the model's nodes, each load step against a chain of
// axial bars on the same springs solved here, the shaft at its limit friction, a ground without
// strength, the axis maxima and the report's tables.
#include "PileTestSupport.h"

#include "HXHankel.h"
#include "HXPodlozi.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

using piletest::Pile;

struct FePile : Pile {
  explicit FePile(double Phi, double C, double Gamma = 18) : Pile(Phi, C, Gamma) {
    soil->Edef = 20;
    soil->ny = 0.3;
    velt::materials::OwnMaterialValues v;
    v.kind = velt::materials::kKindConcrete;
    v.compressive = 14.5;
    v.modulus = 30000;
    v.shear = 12500;
    doc.GetMaterial().Beton = velt::materials::CreateOwnMaterial(v);
    AddLoad(1500);
    record = static_cast<TQL_MKP_Pilota_SvislaUnos*>(stage().GetMKPSvislaUnos().AddVypocet(nullptr));
  }
  TQL_MKP_Pilota_SvislaUnos* record = nullptr;
};

// The springs of the model at depth factor F, as the method defines them: shaft springs of the
// embedded elements (index 0 at the toe), the toe spring [kN/mm].
void Springs(double F, const std::vector<double>& Z, std::int32_t Embedded, double d, double Ratio, double& Kb,
             std::vector<double>& K) {
  double C1 = 0, C2 = 0;
  SubsoilC1C2(20, 0.3, d * 1000, F, C1, C2);
  const double r = d / 2;
  const double x = std::clamp(std::sqrt(C1 / C2) * r, 0.021, 15.989);
  double h0 = 0, h1 = 0;
  EXPECT_TRUE(velt::HankelValues(x, h0, h1));
  const double k = std::sqrt(C1 * C2) * 2 * M_PI * r * h1 / h0;
  K.assign(Z.size(), 0.0);
  for (std::int32_t i = 0; i < Embedded; ++i) K[static_cast<std::size_t>(i)] = k * ((Z[i + 1] - Z[i]) / d) / Ratio;
  Kb = M_PI * d * d / 4 * C1;  // the toe as wide as the shaft
}

// The axial displacements [mm] of a chain of bars EA/L between the nodes, on springs K (the toe
// spring added at node 0), under a head load F [kN]: a tridiagonal system solved directly.
std::vector<double> Chain(const std::vector<double>& Z, double EA, const std::vector<double>& K, double Kb, double F) {
  const std::size_t n = Z.size();
  std::vector<double> a(n, 0), b(n, 0), c(n, 0), rhs(n, 0);
  for (std::size_t i = 0; i < n; ++i) b[i] = K[i] + (i == 0 ? Kb : 0.0);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double s = EA / (Z[i + 1] - Z[i]);  // MN/m = kN/mm
    b[i] += s, b[i + 1] += s;
    c[i] = -s, a[i + 1] = -s;
  }
  rhs[n - 1] = F;
  for (std::size_t i = 1; i < n; ++i) {
    const double m = a[i] / b[i - 1];
    b[i] -= m * c[i - 1];
    rhs[i] -= m * rhs[i - 1];
  }
  std::vector<double> u(n, 0);
  u[n - 1] = rhs[n - 1] / b[n - 1];
  for (std::size_t i = n - 1; i-- > 0;) u[i] = (rhs[i] - c[i] * u[i + 1]) / b[i];
  return u;
}

TEST(PileFiniteElements, AxisMaxima) {
  struct Case {
    double V, Max;
  } cases[] = {{0.5, 1.0}, {1.0, 1.0}, {57, 60}, {60, 70}, {1234, 1300}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(velt::pilota::AxisMaximum(c.V), c.Max) << c.V;
}

TEST(PileFiniteElements, EveryStepEqualsAChainOfBarsOnTheSprings) {
  // Cohesion far beyond any load: no spring yields.
  FePile p(0, 1e7);
  p.stage().ComputeSvislaUnosMKP(1, nullptr, nullptr);
  const TQL_MKP_Pilota_SvislaUnos& r = *p.record;
  ASSERT_EQ(r.Vysledek, 0);
  ASSERT_TRUE(r.Spocteno);
  // 8 m pile, d 1.3, head 1 m out, l/d 2.5: D / h = 2.15, so ten embedded elements and a head node.
  const std::vector<double>& Z = r.Prubehy[0].Uzly;
  ASSERT_EQ(Z.size(), 12u);
  EXPECT_NEAR(Z[10], 7.0, 1e-12);
  EXPECT_NEAR(Z[11], 8.0, 1e-12);
  const TQLRadaBodu& curve = r.GetZatezKrivka();
  ASSERT_GE(curve.GetCount(), 3);
  EXPECT_EQ(curve.GetPoint(1).X, 0);
  EXPECT_EQ(curve.GetPoint(1).Y, 0);
  EXPECT_NEAR(curve.GetPoint(curve.GetLastIndex()).Y, r.MaxDeformace, 1e-9);
  const double EA = 30000 * M_PI * 1.3 * 1.3 / 4;
  const std::int32_t steps = r.PocetPrirZat;
  for (std::int32_t p1 = 1; p1 <= steps && p1 + 1 < curve.GetCount(); ++p1) {
    const double x = static_cast<double>(p1) / steps;
    double Kb = 0;
    std::vector<double> K;
    Springs(1 + 3 * x - 1.5 * x * x, Z, 10, 1.3, 2.5, Kb, K);
    const double F = r.Prubehy[0].Zatizeni[static_cast<std::size_t>(p1 - 1)];
    const std::vector<double> u = Chain(Z, EA, K, Kb, F);
    EXPECT_NEAR(curve.GetPoint(p1 + 1).X, F, 1e-9 * F) << p1;
    EXPECT_NEAR(curve.GetPoint(p1 + 1).Y, u.back(), 1e-9 * u.back()) << p1;
    // The normal force at the toe is the toe spring's.
    EXPECT_NEAR(r.Prubehy[0].Hodnoty[static_cast<std::size_t>(p1 - 1)][0], u[0] * Kb, 1e-6 * F) << p1;
  }
}

TEST(PileFiniteElements, TheShaftCarriesItsLimitFriction) {
  // phi 30, c 0, gamma 18 over the embedded 7 m: R_s = k_s gamma D^2/2 tan(phi) pi d.
  FePile p(30, 0, 18);
  p.record->MaxDeformace = 60;
  p.stage().ComputeSvislaUnosMKP(1, nullptr, nullptr);
  const TQL_MKP_Pilota_SvislaUnos& r = *p.record;
  ASSERT_EQ(r.Vysledek, 0);
  const double Rs = 18 * 7 * 7 / 2.0 * std::tan(M_PI / 6) * M_PI * 1.3;
  // In the last step every shaft spring is at its limit: the shaft above the toe carries R_s,
  // within the secant tolerance of each spring.
  const double W = r.Prubehy[0].Zatizeni.back();
  const double shaft = r.Prubehy[2].Hodnoty.back().front();
  EXPECT_NEAR(shaft, Rs, 10 * W / r.PocetPrirZat / 100);
  EXPECT_LT(shaft, Rs + 1e-6 * Rs + 10 * W / r.PocetPrirZat / 100);
}

TEST(PileFiniteElements, AGroundWithoutStrengthLeavesTheToe) {
  FePile p(0, 0);
  p.stage().ComputeSvislaUnosMKP(1, nullptr, nullptr);
  const TQL_MKP_Pilota_SvislaUnos& r = *p.record;
  ASSERT_EQ(r.Vysledek, 0);
  const TQLRadaBodu& curve = r.GetZatezKrivka();
  for (std::int32_t i = curve.GetBaseIndex(); i <= curve.GetLastIndex(); ++i) {
    EXPECT_TRUE(std::isfinite(curve.GetPoint(i).X));
    EXPECT_TRUE(std::isfinite(curve.GetPoint(i).Y));
  }
  // The shaft carries nothing: the whole head load reaches the toe.
  const auto& last = r.Prubehy[0].Hodnoty.back();
  EXPECT_NEAR(last.front(), r.Prubehy[0].Zatizeni.back(), 1e-6 * r.Prubehy[0].Zatizeni.back());
}

TEST(PileFiniteElements, TheReportsTables) {
  piletest::CzechTexts texts;
  FePile p(30, 5);
  auto full = velt::report::NewMemVystup();
  p.stage().ComputeSvislaUnosMKP(1, nullptr, full.Get());
  const std::string text = piletest::PlainText(full.Get());
  for (const char* line : {"Zatěžovací křivka:", "Závislost smyku na deformaci v hloubce ", "Výpočet pro zatížení F = ",
                           "Pro zatížení Q = "})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  p.record->Zobrazeni = 3;
  auto summary = velt::report::NewMemVystup();
  try {
    p.stage().ComputeSvislaUnosMKP(1, summary.Get(), nullptr);
    ADD_FAILURE() << "a display choice of 3 was written";
  } catch (const EVeltException& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Interní chyba: Pilota_Base (11)", 0), 0u) << e.what();
  }
}

// The sections (kind, title) of an output, nested ones after their parent.
void CollectSections(const velt::report::Body& Body, std::vector<std::pair<std::int32_t, std::string>>& Out) {
  for (const velt::report::Block& block : Body.blocks)
    if (const auto* section = std::get_if<velt::report::Section>(&block)) {
      Out.emplace_back(section->kind, section->title);
      if (section->body) CollectSections(*section->body, Out);
    }
}

TEST(PileReport, ARecordOfEachKindWritesItsSections) {
  piletest::CzechTexts texts;
  FePile p(30, 5);
  p.AddVertical(TPilota_SvislaUnos::kTeorieMS);
  p.AddVertical(TPilota_SvislaUnos::kZatezovaciKrivka);
  TSedZatizeni& load = *p.stage().GetZatizeni().GetItem(p.stage().GetZatizeni().GetBaseIndex());
  load.Hx = 50;
  p.AddHorizontal();
  std::vector<std::pair<std::int32_t, std::string>> sections;
  auto collect = [&](const std::function<void(velt::report::IVeltVystup*)>& Write) {
    auto full = velt::report::NewMemVystup();
    Write(full.Get());
    CollectSections(*velt::report::BodyOf(full.Get()), sections);
  };
  collect([&](velt::report::IVeltVystup* O) { p.stage().ComputeSvislaUnos(1, nullptr, O); });
  collect([&](velt::report::IVeltVystup* O) { p.stage().ComputeSvislaUnos(2, nullptr, O); });
  collect([&](velt::report::IVeltVystup* O) { p.stage().ComputeVodorUnos(1, nullptr, O); });
  collect([&](velt::report::IVeltVystup* O) { p.stage().ComputeSvislaUnosMKP(1, nullptr, O); });
  std::set<std::int32_t> kinds;
  for (const auto& [kind, title] : sections) kinds.insert(kind);
  EXPECT_EQ(kinds, (std::set<std::int32_t>{20, 21, 22, 23, 24, 25, 53, 54, 55}));
  const std::pair<std::int32_t, const char*> titles[] = {
      {20, "Mezivýsledky"}, {22, "Modul reakce kh"}, {53, "Zat. křivka"}, {54, "Záv. smyku na def."}, {55, "Hodnoty zat."}};
  for (const auto& [kind, title] : titles) {
    const auto found = std::find_if(sections.begin(), sections.end(), [kind = kind](const auto& S) { return S.first == kind; });
    ASSERT_NE(found, sections.end()) << kind;
    EXPECT_EQ(found->second, title) << kind;
  }
}

}  // namespace

namespace {

TEST(PileFiniteElements, InputsOutsideTheirRangesAreRefused) {
  struct Case {
    std::int32_t Increments;
    double Ratio, Smax;
  } cases[] = {{0, 2.5, 25}, {1001, 2.5, 25}, {2000000000, 2.5, 25}, {10, 1.0, 25}, {10, 3.5, 25}, {10, 2.5, 0.5}};
  for (const Case& c : cases) {
    FePile p(30, 5);
    p.record->PocetPrirZat = c.Increments;
    p.record->Pomer_l_d = c.Ratio;
    p.record->MaxDeformace = c.Smax;
    p.stage().ComputeSvislaUnosMKP(1, nullptr, nullptr);
    EXPECT_NE(p.record->Vysledek, 0) << c.Increments << " " << c.Ratio << " " << c.Smax;
    EXPECT_FALSE(p.record->Spocteno);
  }
}

// A failed or stopped analysis says what happened, and a failure what the user can change: never
// an iteration limit for a pile of too many elements or for a stop.
TEST(PileFiniteElements, AFailureSaysWhatToChangeAndAStopSaysItWasStopped) {
  // A pile of 100 m in the ground and 0.01 m across in elements of 2.5 diameters would have
  // 100 / (0.01 2.5) = 4000 of them against the 2000 the analysis allows: 2000 elements take
  // a diameter of 100 / (2000 2.5) = 0.02 m, or a length of 2000 2.5 0.01 = 50 m.
  piletest::CzechTexts texts;
  FePile p(30, 5);
  TPilotaGeometrie& g = p.doc.GetGeometrie();
  g.DelkaZivira = 100;
  g.PrumerZivira = g.PrumerVPate = 0.01;
  g.Vysazeni = 0;
  ASSERT_EQ(p.record->Pomer_l_d, 2.5);
  p.stage().ComputeSvislaUnosMKP(1, nullptr, nullptr);
  EXPECT_EQ(p.record->Vysledek, 407);
  EXPECT_FALSE(p.record->Spocteno);
  const std::string tooMany =
      "Pilota délky 100.00 m v zemině a průměru 0.010 m by měla 4000 prvků, výpočet jich připouští nejvýše 2000: "
      "zvětšete průměr piloty alespoň na 0.020 m nebo zkraťte její délku v zemině nejvýše na 50.00 m. (407)";
  EXPECT_EQ(p.stage().MKPResultMessage(*p.record), tooMany);
  auto out = velt::report::NewMemVystup();
  p.stage().WriteMKPResults(1, out.Get(), false);
  const std::string text = piletest::PlainText(out.Get());
  EXPECT_NE(text.find(tooMany), std::string::npos) << text;
  EXPECT_EQ(text.find("iterací"), std::string::npos) << text;
  // The diameter the message names is enough: the analysis starts (and is stopped at once).
  struct Stopping : TPilotaMKPProgress {
    void Start(std::int32_t) override {}
    void Step(const std::string&, std::int32_t) override {}
    bool Stopped() override { return true; }
  } stop;
  g.PrumerZivira = g.PrumerVPate = 0.02;
  p.stage().AnalyseSvislaUnosMKP(*p.record, &stop);
  EXPECT_EQ(p.record->Vysledek, TPilotaFaze::kMKPPreruseno);

  // The other codes.
  p.record->Vysledek = TPilotaFaze::kMKPPreruseno;
  EXPECT_EQ(p.stage().MKPResultMessage(*p.record), "Výpočet byl přerušen (Storno).");
  p.record->Vysledek = 405;
  EXPECT_NE(p.stage().MKPResultMessage(*p.record).find("Zmenšete maximální deformaci"), std::string::npos);
  p.record->Vysledek = 407;
  p.record->MaxDeformace = 0.5;
  EXPECT_NE(p.stage().MKPResultMessage(*p.record).find("maximální deformace 1 až 100 mm"), std::string::npos);
  p.record->Vysledek = 0;
  EXPECT_EQ(p.stage().MKPResultMessage(*p.record), "");
}

// The largest model the record's ranges allow (a 10 m pile of 5 mm in elements of 1.01 diameters,
// nearly two thousand nodes) with a thousand increments needs more solves than the analysis may
// spend: it ends with the iteration's code at once, without one solve of the model.
TEST(PileFiniteElements, AModelTooLargeForItsIncrementsEndsBeforeItsFirstSolve) {
  struct Counting : TPilotaMKPProgress {
    void Start(std::int32_t) override { ++Starts; }
    void Step(const std::string&, std::int32_t) override {}
    bool Stopped() override {
      ++Solves;
      return false;
    }
    int Starts = 0, Solves = 0;
  } progress;
  FePile p(30, 5);
  TPilotaGeometrie& g = p.doc.GetGeometrie();
  g.DelkaZivira = 10;
  g.PrumerZivira = g.PrumerVPate = 0.005;
  g.Vysazeni = 0;
  p.record->Pomer_l_d = 1.01;
  p.record->PocetPrirZat = 1000;
  p.record->MaxDeformace = 100;
  p.stage().ComputeSvislaUnosMKP(1, nullptr, nullptr, &progress);
  EXPECT_EQ(p.record->Vysledek, 405);
  EXPECT_FALSE(p.record->Spocteno);
  EXPECT_EQ(progress.Solves, 0);
  EXPECT_EQ(progress.Starts, 0);
}

}  // namespace
