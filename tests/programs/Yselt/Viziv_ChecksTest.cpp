// The concrete section checks of the abutment: the allowable-stress checks (modular ratio 15) and
// the road-bridge standard's checks (modular ratio 10), against the modular-ratio section worked
// out by hand, a second root finder for the cracked section, and the tables' rows and limits.
#include "Ql_Beton_IRC.h"
#include "Viziv_Checks.h"

#include "MaterialCatalogue.h"
#include "MemVystup.h"
#include "QL_Beton.h"
#include "QL_Norma.h"
#include "QL_Vystup_Supp.h"
#include "VerdictReadBack.h"
#include "YseltTestSupport.h"
#include "gg_geom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Five 20 mm bars per metre with 30 mm cover in a 1.0 m section.
const double kAs = 5 * std::numbers::pi * 0.02 * 0.02 / 4;
const double kD = 1.0 - 0.03 - 0.01;

struct Bending {
  double x0, sigma_s, sigma_c;
};
// The cracked section in pure bending by the modular ratio n.
Bending ModularRatioSection(double N, double M) {
  const double x0 = (std::sqrt(1 + 2 * kD / (N * kAs)) - 1) * N * kAs;
  const double z = kD - x0 / 3;
  return {x0, M / (kAs * z) / 1000, 2 * M / (x0 * z) / 1000};
}

bool Contains(velt::report::IVeltMemVystup* Out, double Value) {
  return yselttest::Text(Out).find(velt::FloatToFixedStr(7, 2, Value)) != std::string::npos;
}

std::unique_ptr<TVizivDimenzace> Section(double M, double N, double Q = 0) {
  auto r = std::make_unique<TVizivDimenzace>();
  r->M = M;
  r->N = N;
  r->Q = Q;
  r->UnosnostOK = r->DaridovuvOK = true;
  r->VyuzitiUnosnost = r->VyuzitiDaridovuv = 0;
  return r;
}

TEST(ModularRatio, PureBendingAgainstTheClosedForm) {
  yselttest::CzechTexts texts;
  const Bending n15 = ModularRatioSection(15, 100);
  EXPECT_NEAR(n15.x0, 0.1904, 5e-5);
  EXPECT_NEAR(n15.sigma_s, 71.01, 0.005);
  EXPECT_NEAR(n15.sigma_c, 1.171, 0.0005);
  auto r = Section(100, 0);
  velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
  VizivCheckReinforcedConcrete(out.Get(), *r, 1.0, 250, 0);
  EXPECT_TRUE(Contains(out.Get(), n15.sigma_s)) << yselttest::Text(out.Get());
  EXPECT_TRUE(Contains(out.Get(), n15.sigma_c));
  // 0.157 % of reinforcement is below the minimum 0.3 % of steel 0.
  EXPECT_FALSE(r->UnosnostOK);
  EXPECT_NEAR(r->VyuzitiUnosnost, 0.3 / (kAs * 100) * 100, 1e-9);

  const Bending m10 = ModularRatioSection(10, 100);
  EXPECT_NEAR(m10.x0, 0.1587, 5e-5);
  EXPECT_NEAR(m10.sigma_s, 70.18, 0.005);
  EXPECT_NEAR(m10.sigma_c, 1.390, 0.0005);
  out = velt::report::NewMemVystup();
  bool pass = true;
  double u = 0;
  BetonIrcCheckSection(out.Get(), pass, u, 240, 25, 30, 20, 5, 0, 100, 1.0);
  EXPECT_TRUE(Contains(out.Get(), m10.sigma_s)) << yselttest::Text(out.Get());
  EXPECT_TRUE(Contains(out.Get(), m10.sigma_c));
  EXPECT_NEAR(u, 100 * 0.2 / (kAs * 100), 1e-9);  // sigma_st 240 >= 126: minimum 0.2 %
}

// The Illinois variant of the false position on the same equilibrium, to 1e-12.
double SecondRoot(const std::function<double(double)>& F, double A, double B) {
  double fa = F(A), fb = F(B);
  int side = 0;
  for (int i = 0; i < 200 && std::fabs(B - A) > 1e-13; ++i) {
    const double c = (A * fb - B * fa) / (fb - fa);
    const double fc = F(c);
    if (fc * fb > 0) {
      B = c;
      fb = fc;
      if (side == -1) fa /= 2;
      side = -1;
    } else {
      A = c;
      fa = fc;
      if (side == 1) fb /= 2;
      side = 1;
    }
    if (std::fabs(fc) < 1e-14) return c;
  }
  return (A + B) / 2;
}

TEST(ModularRatio, CrackedSectionBisectionAgreesWithASecondRootFinder) {
  for (double n : {10.0, 15.0}) {
    for (double e : {0.9, 1.5, 3.0}) {
      const double h = 1.0, d = std::max(h / 2, kD);
      const double x0 = (std::sqrt(1 + 2 * kD / (n * kAs)) - 1) * n * kAs;
      auto f = [&](double x) {
        return (n * kAs * (d - x) * (d - x) + x * x * x / 3) / (x * x / 2 - n * kAs * (d - x)) - x - (e - h / 2);
      };
      const double reference = SecondRoot(f, x0 + 1e-6, h);
      const double x = n == 10 ? BetonIrcNeutralAxis(kAs, 1, h, d, e, x0) : VizivNeutralAxis(kAs, 1, h, d, e, x0);
      EXPECT_NEAR(x, reference, 1e-6) << "n " << n << " e " << e;
      EXPECT_NEAR(f(reference), 0.0, 1e-9);
    }
  }
}

TEST(AllowableStress, PlainJointAndToeChecks) {
  yselttest::CzechTexts texts;
  // Grade 250: sigma_c 4.5, sigma_t 0.7, mean 3.5 MPa. N -1000, M 100 on 1 m: 1.0 -+ 0.6 MPa.
  auto r = Section(100, -1000);
  VizivCheckPlainConcrete(nullptr, *r, 1.0, 250);
  EXPECT_TRUE(r->UnosnostOK);
  EXPECT_NEAR(r->VyuzitiUnosnost, std::max(1.6 / 4.5, 1.0 / 3.5) * 100, 1e-9);
  // Cracks allowed, resultant at e = 0.1: c = 0.4, sigma = 1000 / 0.6 kPa, no cracked depth.
  r = Section(100, -1000);
  r->VznikTrhlin = true;
  VizivCheckPlainConcrete(nullptr, *r, 1.0, 250);
  EXPECT_NEAR(r->VyuzitiUnosnost, 1000.0 / 0.6 / 1000 / 4.5 * 100, 1e-9);
  // Resultant outside the middle of the section.
  r = Section(600, -1000);
  r->VznikTrhlin = true;
  VizivCheckPlainConcrete(nullptr, *r, 1.0, 250);
  EXPECT_FALSE(r->UnosnostOK);
  EXPECT_EQ(r->VyuzitiUnosnost, 1000);
  // Grade outside the plain-concrete table: the check is not made, and says why.
  r = Section(0, -10);
  velt::com::ComPtr<velt::report::IVeltMemVystup> why = velt::report::NewMemVystup();
  VizivCheckPlainConcrete(why.Get(), *r, 1.0, 300);
  EXPECT_FALSE(r->UnosnostOK);
  EXPECT_EQ(r->VyuzitiUnosnost, velt::kUtilisationNotChecked);
  EXPECT_EQ(yselttest::Text(why.Get()), "Třída betonu mimo rozsah tabulek prostého betonu,\nprůřez nelze posoudit.\n");

  // A joint under tension fails without ratio lines; a sliding ratio equal to 1.5 fails.
  r = Section(0, 5, 10);
  velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
  VizivCheckJointStability(out.Get(), *r, 1.0);
  EXPECT_FALSE(r->DaridovuvOK);
  EXPECT_EQ(r->VyuzitiDaridovuv, 1000);
  EXPECT_EQ(yselttest::Text(out.Get()).find("posunutí"), std::string::npos);
  r = Section(0, -300, 100);
  VizivCheckJointStability(nullptr, *r, 1.0);
  EXPECT_FALSE(r->DaridovuvOK);
  EXPECT_NEAR(r->VyuzitiDaridovuv, 100, 1e-9);
  // Printed, the ratio stands against 1.5 as the verdict reads it: 0.5 300 / 100 = 1.5 equals it
  // and fails, 0.5 300.6 / 100 = 1.503 passes though two decimals tie.
  for (const auto& [n, line] : {std::pair{-300.0, "Stabilita spáry na posunutí:   1.50 = 1.50 - nevyhovuje"},
                                std::pair{-300.6, "Stabilita spáry na posunutí:  1.503 > 1.500 - vyhovuje"}}) {
    r = Section(0, n, 100);
    auto printed = velt::report::NewMemVystup();
    VizivCheckJointStability(printed.Get(), *r, 1.0);
    EXPECT_NE(yselttest::Text(printed.Get()).find(line), std::string::npos) << yselttest::Text(printed.Get());
  }
  r = Section(50, -300, 50);  // rs 3, ro 0.5 / (50 / 300) = 3
  VizivCheckJointStability(nullptr, *r, 1.0);
  EXPECT_TRUE(r->DaridovuvOK);
  EXPECT_NEAR(r->VyuzitiDaridovuv, 50, 1e-9);

  // Toe: none below 0.19 m; a compact one by 0.15 N / (h - 2e) against d6.
  r = Section(0, -1000);
  VizivCheckToe(nullptr, *r, 1.4, 250, 0, 0.19, 1.4);
  EXPECT_TRUE(r->UnosnostOK);
  EXPECT_EQ(r->VyuzitiUnosnost, 0);
  r = Section(100, -1000);
  VizivCheckToe(nullptr, *r, 1.4, 250, 0, 0.5, 1.4);
  EXPECT_NEAR(r->VyuzitiUnosnost, 0.15 * 1000 / (1.4 - 0.2) / 1000 / 0.6 * 100, 1e-9);
}

TEST(AllowableStress, ReinforcedRefusals) {
  yselttest::CzechTexts texts;
  // A steel that needs a better concrete, a class outside the tables and a section without bars
  // leave the check not made; a section in tension fails it outright.
  struct Case {
    double grade;
    std::int32_t steel, bars;
    double n;
    double utilisation;  // 0 for a check made that does not fail outright
  };
  for (const Case c : {Case{250, 6, 5, 0, 0}, Case{249, 6, 5, 0, velt::kUtilisationNotChecked}, Case{169, 0, 5, 0, velt::kUtilisationNotChecked},
                       Case{250, 0, 0, 0, velt::kUtilisationNotChecked}, Case{250, 0, 5, 20, 1000}}) {
    auto r = Section(100, c.n);
    r->PocetVlozek = c.bars;
    VizivCheckReinforcedConcrete(nullptr, *r, 1.0, c.grade, c.steel);
    if (c.utilisation == 0)
      EXPECT_GE(r->VyuzitiUnosnost, 0) << c.grade << " " << c.steel << " " << c.bars;
    else
      EXPECT_EQ(r->VyuzitiUnosnost, c.utilisation) << c.grade << " " << c.steel << " " << c.bars;
    if (c.utilisation != 0) EXPECT_FALSE(r->UnosnostOK);
  }
  // A fully compressed section: N -2000, M 50 stays compressed at both edges.
  auto r = Section(50, -2000);
  r->PocetVlozek = 10;
  r->ProfilVyztuze = 25;
  velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
  VizivCheckReinforcedConcrete(out.Get(), *r, 1.0, 250, 0);
  EXPECT_NE(yselttest::Text(out.Get()).find("celý průřez tlačen"), std::string::npos);
}

// Every comparison the allowable-stress checks print is true of its printed values, for sections
// whose stresses and ratios come within a hair of their limits on either side. By hand, on 1 m of
// a section 1 m high (grade 250, allowed 4.5 MPa in compression and 0.7 MPa in tension): the
// edges carry N / A -+ 6 M / h^2 = (-1000 -+ 6 M) kPa; a plain joint's sliding ratio 0.5 |N| / Q
// against 1.5 and its turning ratio 0.5 h / e (e = M / |N|) against 1.35.
TEST(AllowableStress, EveryComparisonIsTrueAsPrinted) {
  yselttest::CzechTexts texts;
  struct Case {
    double m, n, q;
    bool cracks, reinforced;
  };
  const double edge = (4500 - 1000) / 6.0;  // M at which the compressed edge reaches 4.5 MPa
  std::vector<Case> cases;
  for (double k : {1 - 2e-6, 1 - 2e-4, 1.0, 1 + 2e-6}) {
    cases.push_back({edge * k, -1000, 0, false, false});
    cases.push_back({(1700 - 1000) / 6.0 * k, -1000, 0, false, false});  // the tensioned edge at 0.7 MPa
    cases.push_back({100, -1000, 1000 * 0.5 / 1.5 / k, false, false});   // sliding ratio at 1.5
    cases.push_back({1000 * 0.5 / 1.35 / k, -1000, 10, false, false});    // turning ratio at 1.35
    cases.push_back({edge * k, -1000, 0, true, false});
    cases.push_back({300 * k, -500, 0, false, true});
  }
  int read = 0;
  for (const Case& c : cases) {
    auto r = Section(c.m, c.n, c.q);
    r->VznikTrhlin = c.cracks;
    auto out = velt::report::NewMemVystup();
    if (c.reinforced) {
      r->PocetVlozek = 5;
      r->ProfilVyztuze = 20;
      r->Kryti = 30;
      VizivCheckReinforcedConcrete(out.Get(), *r, 1.0, 250, 0);
    } else {
      VizivCheckPlainConcrete(out.Get(), *r, 1.0, 250);
      VizivCheckJointStability(out.Get(), *r, 1.0);
    }
    const std::string text = yselttest::Text(out.Get());
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; from = at + 1, at = text.find('\n', from)) {
      SCOPED_TRACE(text);
      read += velt::test::ExpectSignsTrue(text.substr(from, at - from));
    }
  }
  EXPECT_GE(read, static_cast<int>(cases.size()));
}

TEST(RoadBridge, AllowableStressRowsAndLimits) {
  yselttest::CzechTexts texts;
  struct Row {
    double fck, cbc, t, co;
  };
  for (const Row r : {Row{15, 5.0, 0.40, 3.75}, Row{15.1, 6.67, 0.53, 5.0}, Row{60, 20.0, 0.67, 15.0}}) {
    const TBetonIrcStresses s = BetonIrcAllowableStresses(r.fck);
    EXPECT_EQ(s.Cbc, r.cbc) << r.fck;
    EXPECT_EQ(s.T, r.t) << r.fck;
    EXPECT_EQ(s.Co, r.co) << r.fck;
  }
  // The shear table's edges: below 0.15 % the first row, fck 50 the column 40, fck 15 the 20.
  EXPECT_DOUBLE_EQ(BetonIrcShearStress(0.05, 50), 0.20);
  EXPECT_DOUBLE_EQ(BetonIrcShearStress(0.05, 15), 0.18);
  EXPECT_NEAR(BetonIrcShearStress(0.2, 22.5), (0.18 + 0.19 + 0.22 + 0.23) / 4, 1e-12);

  // sigma_st 125 asks 0.3 %, 126 asks 0.2 %; ten 20 mm bars in 0.4 m give 0.785 %; sixteen
  // 25 mm bars in 0.175 m give 4.49 %, above the maximum 4 %.
  bool pass = true;
  double u = 0;
  BetonIrcCheckSection(nullptr, pass, u, 125, 25, 30, 20, 5, 0, 1, 1.0);
  EXPECT_NEAR(u, 100 * 0.3 / (kAs * 100), 1e-9);
  BetonIrcCheckSection(nullptr, pass, u, 126, 25, 30, 20, 5, 0, 1, 1.0);
  EXPECT_NEAR(u, 100 * 0.2 / (kAs * 100), 1e-9);
  BetonIrcCheckSection(nullptr, pass, u, 240, 25, 30, 25, 16, 0, 1, 0.175);
  EXPECT_FALSE(pass);
  EXPECT_EQ(u, 1000);
  BetonIrcCheckSection(nullptr, pass, u, 240, 25, 30, 20, 0, 0, 100, 1.0);
  EXPECT_EQ(u, 1000);
  BetonIrcCheckSection(nullptr, pass, u, 240, 25, 30, 20, 5, 5, 100, 1.0);
  EXPECT_EQ(u, 1000);
  // |N| 0.99 is bending alone: no direct compression line; N -1 neither, N -1.01 has it.
  for (double n : {-0.99, -1.0, -1.01}) {
    velt::com::ComPtr<velt::report::IVeltMemVystup> out = velt::report::NewMemVystup();
    BetonIrcCheckSection(out.Get(), pass, u, 240, 25, 30, 20, 10, n, 100, 1.0);
    EXPECT_EQ(yselttest::Text(out.Get()).find("Prostý tlak") != std::string::npos, n < -1) << n;
  }
  // A plain section without tension beyond h/2 fails; one with tension takes sigma_t.
  BetonIrcCheckPlainSection(nullptr, pass, u, false, 25, -100, 60, 1.0);
  EXPECT_FALSE(pass);
  EXPECT_EQ(u, 1000);
  BetonIrcCheckPlainSection(nullptr, pass, u, true, 25, -1000, 100, 1.0);
  EXPECT_TRUE(pass);
  EXPECT_NEAR(u, std::max(1.6 / 8.33, 1.0 / 6.25) * 100, 1e-9);
  // A shear stress equal to the permissible one fails.
  BetonIrcCheckShear(nullptr, pass, u, 20, 0, 0, 180, 1.0);
  EXPECT_FALSE(pass);
  EXPECT_NEAR(u, 100, 1e-9);
}

// The road-bridge standard's catalogue items: C 20/25 as the characteristic cube strength 25 MPa,
// B500 bars with the permissible tensile stress 240 MPa of the standard's table of permissible
// steel stresses. Through the shared check the reinforced section's shear force reaches the
// shear check: tau_c at 0.157 % and 25 MPa is 0.19 + 0.0708 / 0.1 x 0.04.
TEST(RoadBridge, SharedReinforcedCheckSeesTheShearForce) {
  yselttest::CzechTexts texts;
  RegisterBetonIrc();
  velt::com::ComPtr<velt::com::IUnknown> concrete, steel;
  DefaultConcreteForNorma(3, concrete);
  DefaultReinforcementForNorma(3, steel);
  ASSERT_TRUE(concrete && steel);
  EXPECT_EQ(velt::materials::ValuesOf(concrete.Get()).compressive, 25.0);
  EXPECT_EQ(velt::materials::ValuesOf(steel.Get()).tensile, 240.0);
  velt::TCheckResult result;
  double mu = 0, nu = 0;
  BetonCheckEccentric(3, concrete.Get(), steel.Get(), nullptr, result, 0, 100, 5, 30, 20, 1.0, 1.0, 100, mu, nu);
  const double rho = kAs * 100;
  const double tau_c = 0.19 + (rho - 0.15) / 0.1 * 0.04;
  EXPECT_NEAR(result.Vyuziti[0], 100 * 0.1 / tau_c, 1e-6);
  EXPECT_NEAR(result.Vyuziti[1], 100 * 0.2 / rho, 1e-6);  // 240 MPa asks at least 0.2 %
  // Plain: the crack flag clear carries tension; compression comes positive.
  BetonCheckPlain(3, concrete.Get(), nullptr, result, 50, 1000, 100, 1.0, 1.0, 0, mu, mu, nu);
  EXPECT_TRUE(result.Vyhovuje[1]);
  EXPECT_NEAR(result.Vyuziti[1], std::max(1.6 / 8.33, 1.0 / 6.25) * 100, 1e-9);
  BetonCheckPlain(3, concrete.Get(), nullptr, result, 50, 1000, 600, 1.0, 1.0, 1, mu, mu, nu);
  EXPECT_EQ(result.Vyuziti[1], 1000);
}

}  // namespace
