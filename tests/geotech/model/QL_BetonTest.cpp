#include "QL_Beton.h"

#include "ComObject.h"
#include "MaterialCatalogue.h"
#include "MemVystup.h"
#include "ReportDocument.h"
#include "String_Common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

// Expected values are worked out here from the textbook forms of each standard's rectangular
// stress block and from the equilibrium of the section, not from the code under test.

namespace {

namespace mat = velt::materials;
using velt::TCheckResult;
using velt::com::ComPtr;
using velt::com::HRESULT;
using velt::com::IUnknown;

class TestConcrete final : public velt::com::ComObject<TestConcrete, mat::IBeton> {
 public:
  TestConcrete(double Fc, double Fct) : fc_(Fc), fct_(Fct) {}
  HRESULT GetCompressiveStrength(double* S) override { return *S = fc_, velt::com::S_OK; }
  HRESULT GetTensileStrength(double* S) override { return *S = fct_, velt::com::S_OK; }

 private:
  double fc_, fct_;
};

class TestSteel final : public velt::com::ComObject<TestSteel, mat::IOcBetonarska> {
 public:
  TestSteel(double Fy, double Fyc) : fy_(Fy), fyc_(Fyc) {}
  HRESULT GetTensileStrength(double* S) override { return *S = fy_, velt::com::S_OK; }
  HRESULT GetCompressiveStrength(double* S) override { return *S = fyc_, velt::com::S_OK; }
  HRESULT GetYieldStrength(double* S) override { return *S = fy_, velt::com::S_OK; }

 private:
  double fy_, fyc_;
};

ComPtr<IUnknown> Concrete(double Fc, double Fct) {
  ComPtr<mat::IBeton> c(new TestConcrete(Fc, Fct));
  return c.As<IUnknown>();
}
ComPtr<IUnknown> Steel(double Fy, double Fyc) {
  ComPtr<mat::IOcBetonarska> s(new TestSteel(Fy, Fyc));
  return s.As<IUnknown>();
}

double BarArea(double Bars, double Diameter) { return Bars * std::numbers::pi * Diameter * Diameter / 4 * 1e-6; }

std::string BetonText(std::int32_t Id) {
  const auto& texts = BetonCzechTexts();
  const std::int32_t k = Id - 3000;
  return k >= 1 && k <= static_cast<std::int32_t>(texts.size()) ? texts[k - 1] : "?";
}

class CzechTexts : public testing::Test {
 protected:
  void SetUp() override {
    BetonTextBase = 3000;
    velt::SetReportTextLookup(BetonText);
  }
  void TearDown() override { velt::SetReportTextLookup(nullptr); }
};

// The lines of a written report with the colour each was written in.
struct WrittenLine {
  std::string text;
  std::uint32_t colour;
};
std::vector<WrittenLine> Written(IUnknown* Output) {
  std::vector<WrittenLine> out;
  for (const auto& block : velt::report::BodyOf(Output)->blocks)
    if (const auto* line = std::get_if<velt::report::Line>(&block)) {
      WrittenLine w{"", line->runs.empty() ? 0u : line->runs.front().style.colour};
      for (const auto& run : line->runs) w.text += run.text;
      out.push_back(w);
    }
  return out;
}
std::string PlainText(velt::report::IVeltVystup* Output) {
  std::string text;
  Output->GetText(&text);
  return text;
}

constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x008000, kBlack = 0;

// ---- Design values and shear tables -----------------------------------------------------------

TEST(BetonDesignValues, EachStandardsStrengthsAndLimits) {
  struct Case {
    std::int32_t norma;
    double fc, fct, fy, fyc, h;
    double e_fc, e_fct, e_fy, e_fyc, rho_min, rho_max, alpha_h, alpha, xi;
  };
  const double ah = 1 - 20.0 / 550;  // h = 0.5 m
  const Case cases[] = {
      // Home standard: weak concrete caps the steel (180 above 299 MPa, 165 below; 340 up to 11.4).
      {0, 8.0, 0.6, 375, 375, 0.5, 8.0, 0.6, 180, 180, 0.6 / 540, 0.03, ah, 1.0, 0.533},
      {0, 8.0, 0.6, 210, 210, 0.5, 8.0, 0.6, 165, 165, 0.6 / 495, 0.03, ah, 1.0, 0.533},
      {0, 10.0, 0.75, 375, 375, 0.5, 10.0, 0.75, 340, 340, 0.75 / 1020, 0.03, ah, 1.0, 0.533},
      {0, 11.5, 0.9, 375, 375, 0.5, 11.5, 0.9, 375, 375, 0.9 / 1125, 0.03, ah, 1.0, 0.533},
      {0, 11.5, 0.9, 375, 375, 0.05, 11.5, 0.9, 375, 375, 0.9 / 1125, 0.03, 0.85, 1.0, 0.533},
      // Eurocode: partial factors 1.5 and 1.15; high-strength concrete has the lower limit depth.
      {1, 30, 2.9, 500, 500, 0.5, 20, 0.7 * 2.9 / 1.8, 500 / 1.15, 500 / 1.15, 0.0015, 0.04, 0, 0.85, 0.45},
      {1, 50, 4.1, 300, 300, 0.5, 50 / 1.5, 0.7 * 4.1 / 1.8, 300 / 1.15, 300 / 1.15, 0.002, 0.04, 0, 0.85, 0.35},
      // IS 456: tensile strength from the compressive one, limit depth by the steel grade.
      {2, 25, 9, 415, 415, 0.5, 0.67 * 25 / 1.5, 0.67 * 0.7 * 5 / 1.5, 415 / 1.15, 415 / 1.15, 0.85 / 415, 0.04, 0,
       1.0, 0.48},
      {2, 25, 9, 250, 250, 0.5, 0.67 * 25 / 1.5, 0.67 * 0.7 * 5 / 1.5, 250 / 1.15, 250 / 1.15, 0.85 / 250, 0.04, 0,
       1.0, 0.53},
      {2, 25, 9, 500, 500, 0.5, 0.67 * 25 / 1.5, 0.67 * 0.7 * 5 / 1.5, 500 / 1.15, 500 / 1.15, 0.0017, 0.04, 0, 1.0,
       0.46},
      // PN: the design strength of the steel is its compressive one, which sets the limit depth.
      {4, 20, 1.5, 350, 310, 0.5, 20 / 1.5, 1.0, 310, 310, 0.6 / 350, 0.04, 0, 0.85, 0.55},
      {4, 20, 1.5, 420, 420, 0.5, 20 / 1.5, 1.0, 420, 420, 0.0015, 0.04, 0, 0.85, 0.5},
      // BS 8110: 0.87 fy, no tensile strength; the minimum by the steel grade.
      {5, 30, 2.0, 460, 460, 0.5, 30, 0, 0.87 * 460, 0.87 * 460, 0.0013, 0.04, 0, 1.0, 0.5},
      {5, 30, 2.0, 250, 250, 0.5, 30, 0, 0.87 * 250, 0.87 * 250, 0.0024, 0.04, 0, 1.0, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "standard " << c.norma << " fc " << c.fc << " fy " << c.fy);
    double fc = c.fc, fct = c.fct, fy = c.fy, fyc = c.fyc;
    const velt::TBetonLimits l = BetonDesignValues(c.norma, fc, fct, fy, fyc, c.h);
    EXPECT_NEAR(fc, c.e_fc, 1e-9);
    EXPECT_NEAR(fct, c.e_fct, 1e-9);
    EXPECT_NEAR(fy, c.e_fy, 1e-9);
    EXPECT_NEAR(fyc, c.e_fyc, 1e-9);
    EXPECT_NEAR(l.RhoMin, c.rho_min, 1e-12);
    EXPECT_EQ(l.RhoMax, c.rho_max);
    EXPECT_NEAR(l.AlphaH, c.alpha_h, 1e-12);
    EXPECT_EQ(l.Alpha, c.alpha);
    EXPECT_EQ(l.XiLim, c.xi);
  }
  for (std::int32_t norma : {3, 6, -1}) {
    double fc = 20, fct = 2, fy = 400, fyc = 400;
    EXPECT_THROW(BetonDesignValues(norma, fc, fct, fy, fyc, 0.5), std::exception) << norma;
  }
}

TEST(BetonShearCapacity, TablesCellsClampsAndInterpolation) {
  struct Case {
    std::int32_t norma;
    double fc, rho, d;
    double v1;
  };
  const Case cases[] = {
      // IS 456, τc per metre at d = 1 m: a cell, both clamps, a point between four cells.
      {2, 25, 0.0100, 1.0, 640},
      {2, 50, 0.0400, 1.0, 1010},                           // row 3.00, column 40
      {2, 10, 0.0010, 1.0, 280},                            // row 0.15, column 15
      {2, 22.5, 0.00625, 1.0, (0.485 + 0.565) / 2 * 1000},  // rows 0.50/0.75, columns 20/25
      // BS 8110, vc at fc = 40 (strength factor 1) by depth in cm.
      {5, 40, 0.0100, 0.25, 0.83 * 250},
      {5, 40, 0.0400, 0.50, 1.07 * 500},  // row 3.00, column 40
      {5, 40, 0.0125, 0.275, (0.815 + 0.93) / 2 * 275},
      {5, 20, 0.0100, 0.25, 0.83 * std::cbrt(0.5) * 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "standard " << c.norma << " fc " << c.fc << " rho " << c.rho);
    double v1 = 0, v2 = 0;
    BetonShearCapacity(c.norma, false, 0.0, c.fc, c.rho, c.d, c.d, v1, v2);
    EXPECT_NEAR(v1, c.v1, 1e-9);
  }

  // Upper limits: IS by concrete grade, BS 0.8 √fc up to 5 MPa.
  double v1 = 0, v2 = 0;
  BetonShearCapacity(2, false, 0, 25, 0.01, 1, 1, v1, v2);
  EXPECT_NEAR(v2, 3100, 1e-9);
  BetonShearCapacity(2, false, 0, 35.2, 0.01, 1, 1, v1, v2);
  EXPECT_NEAR(v2, 4000.01, 1e-9);
  BetonShearCapacity(5, false, 0, 25, 0.01, 0.25, 0.25, v1, v2);
  EXPECT_NEAR(v2, 4.0 * 250, 1e-9);
  BetonShearCapacity(5, false, 0, 49, 0.01, 0.25, 0.25, v1, v2);
  EXPECT_NEAR(v2, 5.0 * 250, 1e-9);
}

// Every cell of both tables, at its own keys (IS: at d = 1 m; BS: at fc = 40, where the strength
// factor is 1, and d in cm).
TEST(BetonShearCapacity, EveryTableCell) {
  const double is_rows[] = {0.15, 0.25, 0.50, 0.75, 1.00, 1.25, 1.50, 1.75, 2.00, 2.25, 2.50, 2.75, 3.00};
  const double is_cols[] = {15, 20, 25, 30, 35, 40};
  const double is[13][6] = {{0.28, 0.28, 0.29, 0.29, 0.29, 0.30}, {0.35, 0.36, 0.36, 0.37, 0.37, 0.38},
                            {0.46, 0.48, 0.49, 0.50, 0.50, 0.51}, {0.54, 0.56, 0.57, 0.59, 0.59, 0.60},
                            {0.60, 0.62, 0.64, 0.66, 0.67, 0.68}, {0.64, 0.67, 0.70, 0.71, 0.73, 0.74},
                            {0.68, 0.72, 0.74, 0.76, 0.78, 0.79}, {0.71, 0.75, 0.78, 0.80, 0.82, 0.84},
                            {0.71, 0.79, 0.82, 0.84, 0.86, 0.88}, {0.71, 0.81, 0.85, 0.88, 0.90, 0.92},
                            {0.71, 0.82, 0.88, 0.91, 0.93, 0.95}, {0.71, 0.82, 0.90, 0.94, 0.96, 0.98},
                            {0.71, 0.82, 0.92, 0.96, 0.99, 1.01}};
  double v1 = 0, v2 = 0;
  for (int i = 0; i < 13; ++i)
    for (int j = 0; j < 6; ++j) {
      BetonShearCapacity(2, false, 0, is_cols[j], is_rows[i] / 100, 1, 1, v1, v2);
      EXPECT_NEAR(v1, is[i][j] * 1000, 1e-9) << is_rows[i] << " " << is_cols[j];
    }
  const double bs_rows[] = {0.15, 0.25, 0.50, 0.75, 1.00, 1.50, 2.00, 3.00};
  const double bs_cols[] = {15, 17.5, 20, 22.5, 25, 30, 40};
  const double bs[8][7] = {{0.50, 0.48, 0.47, 0.45, 0.44, 0.42, 0.40}, {0.60, 0.57, 0.55, 0.54, 0.53, 0.50, 0.47},
                           {0.75, 0.73, 0.70, 0.69, 0.65, 0.63, 0.59}, {0.85, 0.83, 0.80, 0.77, 0.76, 0.72, 0.67},
                           {0.95, 0.91, 0.88, 0.85, 0.83, 0.80, 0.74}, {1.08, 1.04, 1.01, 0.97, 0.95, 0.91, 0.84},
                           {1.19, 1.15, 1.11, 1.08, 1.04, 1.01, 0.94}, {1.36, 1.31, 1.27, 1.23, 1.19, 1.15, 1.07}};
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 7; ++j) {
      const double d = bs_cols[j] / 100;
      BetonShearCapacity(5, false, 0, 40, bs_rows[i] / 100, d, d, v1, v2);
      EXPECT_NEAR(v1, bs[i][j] * d * 1000, 1e-9) << bs_rows[i] << " " << bs_cols[j];
    }
}

TEST(BetonShearCapacity, FormulaStandards) {
  double v1 = 0, v2 = 0;
  // Home standard: a third of the tensile strength, raised 1.5 times for a thin plate.
  BetonShearCapacity(0, false, 0.9, 11.5, 0, 0.2, 0.2, v1, v2);
  EXPECT_NEAR(v1, 0.9 * 0.2 / 3 * 1000, 1e-9);
  EXPECT_NEAR(v2, 11.5 * 0.2 / 3 * 1000, 1e-9);
  BetonShearCapacity(0, true, 0.9, 25, 0, 0.2, 0.2, v1, v2);
  EXPECT_NEAR(v1, 1.5 * 0.9 * 0.2 / 3 * 1000, 1e-9);
  EXPECT_NEAR(v2, 18 * 0.2 / 3 * 1000, 1e-9);  // the strength counts up to 18 MPa
  BetonShearCapacity(0, true, 0.9, 11.5, 0, 0.5, 0.5, v1, v2);
  EXPECT_NEAR(v1, 1.25 * 0.9 * 0.5 / 3 * 1000, 1e-9);
  BetonShearCapacity(0, true, 0.9, 11.5, 0, 0.1, 0.1, v1, v2);
  EXPECT_NEAR(v1, 1.6 * 0.9 * 0.1 / 3 * 1000, 1e-9);

  // Eurocode and PN: τRd k (1.2 + 40 ρ) d, with k = 1.6 - d = 1.2 at d = 0.4 m.
  const double tau_ec = 0.25 * 0.7 * 2.9 / 1.5, tau_pn = 0.25 * 2.9 / 1.5;
  BetonShearCapacity(1, false, 2.9, 30, 0.005, 0.4, 0.4, v1, v2);
  EXPECT_NEAR(v1, tau_ec * 1.2 * 1.4 * 0.4 * 1000, 1e-9);
  EXPECT_NEAR(v2, 0.5 * 0.55 * 20 * 0.9 * 0.4 * 1000, 1e-9);
  BetonShearCapacity(4, false, 2.9, 30, 0.005, 0.4, 0.4, v1, v2);
  EXPECT_NEAR(v1, tau_pn * 1.2 * 1.4 * 0.4 * 1000, 1e-9);
  // At fc = 50 the efficiency factor 0.45 is raised to 0.5 by the Eurocode only.
  BetonShearCapacity(1, false, 2.9, 50, 0.005, 0.4, 0.4, v1, v2);
  EXPECT_NEAR(v2, 0.5 * 0.5 * 50 / 1.5 * 0.9 * 0.4 * 1000, 1e-9);
  BetonShearCapacity(4, false, 2.9, 50, 0.005, 0.4, 0.4, v1, v2);
  EXPECT_NEAR(v2, 0.5 * 0.45 * 50 / 1.5 * 0.9 * 0.4 * 1000, 1e-9);

  EXPECT_THROW(BetonShearCapacity(3, false, 1, 20, 0, 0.4, 0.4, v1, v2), std::exception);
}

// ---- Bending ------------------------------------------------------------------------------------

// A slab strip 1 m wide, 0.5 m high, bars with 30 mm cover.
constexpr double kH = 0.5, kB = 1.0, kCover = 30;

struct BendingCase {
  std::int32_t norma;
  double fc, fct, fy, fyc;
  double fcd, fyd;     // design strengths
  double block;        // depth of the rectangular block as a fraction of x times its stress factor
  double centroid;     // depth of the block's resultant as a fraction of x
  double factor;       // αh of the home standard, 1 elsewhere
  double rho_min;
  bool full_height;    // the home standard rates the ratio over h
};

const BendingCase kBending[] = {
    {0, 11.5, 0.9, 375, 375, 11.5, 375, 1.0, 0.5, 1 - 20.0 / 550, 0.9 / 1125, true},
    {1, 30, 2.9, 500, 500, 20, 500 / 1.15, 0.8 * 0.85, 0.4, 1, 0.0015, false},
    {2, 25, 2.0, 415, 415, 0.67 * 25 / 1.5, 415 / 1.15, 0.8, 0.42, 1, 0.85 / 415, false},
    {4, 20, 1.5, 350, 310, 20 / 1.5, 310, 0.8 * 0.85, 0.4, 1, 0.6 / 350, false},
    {5, 30, 2.0, 460, 460, 30, 0.87 * 460, 0.405, 0.45, 1, 0.0013, false},
};

// The capacity of the section with As [m2] at depth d: the steel force times the lever arm to the
// centroid of the compressed block.
double BlockCapacity(const BendingCase& c, double As, double d) {
  const double force = As * c.fyd;
  const double x = force / (kB * c.block * c.fcd);
  return force * (d - c.centroid * x) * c.factor * 1000;
}

TEST(BetonCheckReinforcement, CapacityIsTheSteelForceTimesTheLeverArm) {
  const double bars = 10, diameter = 12;
  const double d = kH - 0.006 - 0.030;
  const double as = BarArea(bars, diameter);
  for (const BendingCase& c : kBending) {
    SCOPED_TRACE(c.norma);
    TCheckResult r;
    auto beton = Concrete(c.fc, c.fct);
    auto ocel = Steel(c.fy, c.fyc);
    const double mu =
        BetonCheckReinforcement(c.norma, beton.Get(), ocel.Get(), nullptr, r, -100, bars, kCover, diameter, kH, kB);
    EXPECT_NEAR(mu, BlockCapacity(c, as, d), 1e-9);
    // Capacity: |M| against Mu; reinforcement: the minimum ratio against the ratio present.
    EXPECT_NEAR(r.Vyuziti[0], 100 / mu * 100, 1e-9);
    EXPECT_EQ(r.Vyhovuje[0], mu >= 100);
    const double rho = as / (kB * (c.full_height ? kH : d));
    EXPECT_NEAR(r.Vyuziti[1], c.rho_min / rho * 100, 1e-9);
    EXPECT_TRUE(r.Vyhovuje[1]);
  }
}

TEST(BetonCheckReinforcement, FailuresOfRatioAndNeutralAxis) {
  const BendingCase& home = kBending[0];
  auto beton = Concrete(home.fc, home.fct);
  auto ocel = Steel(home.fy, home.fyc);
  TCheckResult r;
  // No bars: the ratio fails and there is no capacity.
  EXPECT_EQ(BetonCheckReinforcement(0, beton.Get(), ocel.Get(), nullptr, r, 35, 0, kCover, 12, kH, kB), 0.0);
  EXPECT_EQ(r.Vyuziti[1], 1000);
  EXPECT_FALSE(r.Vyhovuje[1]);
  EXPECT_EQ(r.Vyuziti[0], 1000);
  EXPECT_FALSE(r.Vyhovuje[0]);

  // Ten 32 mm bars: x = As fy / (b fc) = 0.262 m beyond 0.533 d = 0.242 m, at a ratio of 1.6 %
  // that the maximum of 3 % allows: the section is over-reinforced and counts no capacity.
  const double d = kH - 0.016 - 0.030, as = BarArea(10, 32);
  ASSERT_GT(as * 375 / 11.5, 0.533 * d);
  EXPECT_EQ(BetonCheckReinforcement(0, beton.Get(), ocel.Get(), nullptr, r, 35, 10, kCover, 32, kH, kB), 0.0);
  EXPECT_EQ(r.Vyuziti[0], 1000);
  EXPECT_FALSE(r.Vyhovuje[0]);
  EXPECT_TRUE(r.Vyhovuje[1]);

  // Above the maximum ratio the reinforcement fails at 1000 %.
  BetonCheckReinforcement(0, beton.Get(), ocel.Get(), nullptr, r, 35, 20, kCover, 32, kH, kB);
  EXPECT_EQ(r.Vyuziti[1], 1000);
  EXPECT_FALSE(r.Vyhovuje[1]);

  // Standard 3 without the road-bridge checks, and an unknown number.
  EXPECT_THROW(BetonCheckReinforcement(3, beton.Get(), ocel.Get(), nullptr, r, 35, 5, kCover, 12, kH, kB),
               std::exception);
  EXPECT_THROW(BetonCheckReinforcement(9, beton.Get(), ocel.Get(), nullptr, r, 35, 5, kCover, 12, kH, kB),
               std::exception);
  EXPECT_THROW(BetonCheckReinforcement(0, nullptr, ocel.Get(), nullptr, r, 35, 5, kCover, 12, kH, kB), std::exception);
}

// ---- Report lines -------------------------------------------------------------------------------

TEST_F(CzechTexts, PassingHomeStandardBendingCheckWithANegativeMoment) {
  auto out = velt::report::CoVeltMemVystup::Create();
  TCheckResult r;
  // 5 bars of 12 mm: ρ = 0.113 % of the full height, x = 0.018 m, Mu = 92.93 kNm.
  BetonCheckReinforcement(0, Concrete(11.5, 0.9).Get(), Steel(375, 375).Get(), out.Get(), r, -35, 5, kCover, 12, kH,
                          kB);
  out->WriteLine("after");
  EXPECT_EQ(PlainText(out.Get()),
            "Stupeň vyztužení          nyst  =   0.113 %   >   0.080 %   = nyst,min\n"
            "Poloha neutrálné osy      xu    =    0.02 m   <    0.25 m   = xu,lim\n"
            "Moment na mezi únosnosti  Mu    = - 92.93 kNm > - 35.00 kNm = Md   \n"
            "Průřez VYHOVUJE.\n"
            "after\n");
  const auto lines = Written(out.Get());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].colour, kBlack);
  EXPECT_EQ(lines[3].colour, kGreen);
  EXPECT_EQ(lines[4].colour, kBlack);
}

TEST_F(CzechTexts, FailedBendingChecksColourOnlyTheVerdict) {
  auto beton = Concrete(11.5, 0.9);
  auto ocel = Steel(375, 375);
  struct Case {
    double bars, diameter, m;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // One 10 mm bar: ρ = 0.016 % below the minimum.
      {1, 10, 35,
       {"Stupeň vyztužení  nyst  = 0.016 % < 0.080 % = nyst,min", "Průřez NEVYHOVUJE ; nutno přidat výztuž.", "after"}},
      // Over-reinforced: the neutral axis beyond its limit asks for a larger section.
      {10, 32, 35,
       {"Poloha neutrálné osy  xu    = 0.26 m > 0.24 m = xu,lim", "Průřez NEVYHOVUJE ; nutno zvětšit průřez.", "after"}},
      // Enough reinforcement, too small a section for 120 kNm.
      {5, 12, 120,
       {"Moment na mezi únosnosti  Mu    =  92.93 kNm <  120.00 kNm = Md   ", "Průřez NEVYHOVUJE ; nutno přidat výztuž.",
        "after"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    auto out = velt::report::CoVeltMemVystup::Create();
    TCheckResult r;
    BetonCheckReinforcement(0, beton.Get(), ocel.Get(), out.Get(), r, c.m, c.bars, kCover, c.diameter, kH, kB);
    out->WriteLine("after");
    const auto lines = Written(out.Get());
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].text, c.lines[i]);
    EXPECT_EQ(lines[0].colour, kBlack);
    EXPECT_EQ(lines[1].colour, kRed);
    EXPECT_EQ(lines[2].colour, kBlack);
  }
}

TEST_F(CzechTexts, MomentSymbolFollowsTheStandard) {
  const std::pair<std::int32_t, std::string> cases[] = {{2, " =" + std::string(" M   ")}, {1, " = Msd "}};
  for (const auto& [norma, ending] : cases) {
    const BendingCase& c = kBending[norma];
    auto out = velt::report::CoVeltMemVystup::Create();
    TCheckResult r;
    BetonCheckReinforcement(norma, Concrete(c.fc, c.fct).Get(), Steel(c.fy, c.fyc).Get(), out.Get(), r, 50, 10, kCover,
                            12, kH, kB);
    const auto lines = Written(out.Get());
    ASSERT_EQ(lines.size(), 4u) << norma;
    EXPECT_EQ(lines[2].text.substr(lines[2].text.size() - ending.size()), ending) << norma;
    EXPECT_EQ(lines[3].text, "Průřez VYHOVUJE.");
  }
}

// ---- Normal force with moment ----------------------------------------------------------------

TEST_F(CzechTexts, EccentricWithoutNormalForceIsTheBendingCheck) {
  auto beton = Concrete(11.5, 0.9);
  auto ocel = Steel(375, 375);
  auto bending = velt::report::CoVeltMemVystup::Create();
  auto eccentric = velt::report::CoVeltMemVystup::Create();
  TCheckResult rb, re;
  const double mu_b = BetonCheckReinforcement(0, beton.Get(), ocel.Get(), bending.Get(), rb, 60, 5, kCover, 12, kH, kB);
  double mu = 0, nu = 0;
  BetonCheckEccentric(0, beton.Get(), ocel.Get(), eccentric.Get(), re, 5e-6, 60, 5, kCover, 12, kH, kB, 0, mu, nu);
  EXPECT_EQ(PlainText(eccentric.Get()), PlainText(bending.Get()));
  EXPECT_EQ(mu, mu_b);
  EXPECT_EQ(re.Vyuziti[0], rb.Vyuziti[0]);
  EXPECT_EQ(re.Vyuziti[1], rb.Vyuziti[1]);

  // Without a document: no lines, the same results.
  TCheckResult rn;
  double mu_n = 0, nu_n = 0;
  BetonCheckEccentric(0, beton.Get(), ocel.Get(), nullptr, rn, 5e-6, 60, 5, kCover, 12, kH, kB, 0, mu_n, nu_n);
  EXPECT_EQ(mu_n, mu);
  EXPECT_EQ(rn.Vyuziti[0], re.Vyuziti[0]);
  EXPECT_EQ(rn.Vyhovuje[1], re.Vyhovuje[1]);
}

TEST_F(CzechTexts, EccentricCompressionSatisfiesTheSectionsEquilibrium) {
  auto beton = Concrete(11.5, 0.9);
  auto ocel = Steel(375, 375);
  const double d = kH - 0.006 - 0.030, fs = BarArea(5, 12) * 375, ah = 1 - 20.0 / 550;
  auto out = velt::report::CoVeltMemVystup::Create();
  TCheckResult r;
  double mu = 0, nu = 0;
  // 500 kN of compression at e0 = 0.2 m.
  BetonCheckEccentric(0, beton.Get(), ocel.Get(), out.Get(), r, -500, 100, 5, kCover, 12, kH, kB, 0, mu, nu);
  // Forces: Nu = αh (fc b x - Fs); moments about the steel: Nu es = αh fc b x (d - x/2).
  const double es = 0.2 + d - kH / 2;
  const double x = (nu / 1000 / ah + fs) / (11.5 * kB);
  EXPECT_LT(x, 0.533 * d);
  EXPECT_NEAR(nu / 1000 * es, ah * 11.5 * kB * x * (d - x / 2), 1e-9);
  EXPECT_NEAR(mu, nu * 0.2, 1e-9);
  EXPECT_NEAR(nu, 1826.92, 0.01);
  EXPECT_NEAR(r.Vyuziti[0], 500 / nu * 100, 1e-9);
  EXPECT_TRUE(r.Vyhovuje[0]);
  EXPECT_NEAR(r.Vyuziti[1], 0.9 / 1125 / (BarArea(5, 12) / kH) * 100, 1e-9);
  const auto lines = Written(out.Get());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].text, "Norm.síla na mezi únosn.  Nu    = -1826.92 kN  >  -500.00 kN  = Nd   ");
  EXPECT_EQ(lines[3].text, "Moment na mezi únosnosti  Mu    =  365.38 kNm >   100.00 kNm = Md   ");
  EXPECT_EQ(lines[4].colour, kGreen);

  // A negative moment leaves the steel on the compressed face out: Nu = αh fc b x with the
  // block's centroid at es from the steel.
  BetonCheckEccentric(0, beton.Get(), ocel.Get(), nullptr, r, -500, -100, 5, kCover, 12, kH, kB, 0, mu, nu);
  const double x0 = nu / 1000 / ah / (11.5 * kB);
  EXPECT_NEAR(nu / 1000 * es, ah * 11.5 * kB * x0 * (d - x0 / 2), 1e-9);
}

TEST(BetonCheckEccentric, CompressionFailureBranchAndTension) {
  auto beton = Concrete(30, 2.0);
  auto ocel = Steel(460, 460);
  // 3000 kN at e0 = 0.05 m: the neutral axis passes its limit; the depth is interpolated between
  // the limit and 0.8 d by the balance of the moments (k = 0.45 for standard 5, as elsewhere).
  const double d = kH - 0.006 - 0.030, fs = BarArea(5, 12) * 0.87 * 460, fc = 30, k = 0.45;
  const double e0 = 0.05, es = e0 + d - kH / 2, xlim = 0.5 * d;
  const double o = es * fs - k * fc * kB * xlim * (e0 - (kH - xlim) / 2);
  const double t = -0.8 * d * k * fc * kB * (e0 - (kH - 0.8 * d) / 2);
  const double x = xlim + std::fabs((0.8 * d - xlim) * o / (t - o));
  ASSERT_GT(x, xlim);
  ASSERT_LT(x, kH);
  TCheckResult r;
  double mu = 0, nu = 0;
  BetonCheckEccentric(5, beton.Get(), ocel.Get(), nullptr, r, -3000, 150, 5, kCover, 12, kH, kB, 0, mu, nu);
  EXPECT_NEAR(nu, k * fc * kB * x * (d - x / 2) / es * 1000, 1e-9);
  EXPECT_NEAR(mu, nu * e0, 1e-9);
  // At e0 = 0.01 m the whole section is compressed: Nu = k fc b (h - 2 e0).
  BetonCheckEccentric(5, beton.Get(), ocel.Get(), nullptr, r, -3000, 30, 5, kCover, 12, kH, kB, 0, mu, nu);
  EXPECT_NEAR(nu, k * fc * kB * (kH - 0.02) * 1000, 1e-9);

  // Tension cannot be verified: the capacity fails.
  r = TCheckResult{};
  r.Vyhovuje[0] = true;
  BetonCheckEccentric(5, beton.Get(), ocel.Get(), nullptr, r, 100, 30, 5, kCover, 12, kH, kB, 0, mu, nu);
  EXPECT_FALSE(r.Vyhovuje[0]);
  EXPECT_EQ(r.Vyuziti[0], 1000);
}

TEST_F(CzechTexts, TensionIsReportedWithoutColour) {
  auto out = velt::report::CoVeltMemVystup::Create();
  TCheckResult r;
  double mu = 0, nu = 0;
  BetonCheckEccentric(1, Concrete(30, 2.9).Get(), Steel(500, 500).Get(), out.Get(), r, 100, 30, 5, kCover, 12, kH, kB,
                      0, mu, nu);
  const auto lines = Written(out.Get());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Průřez je tažený - nelze tímto programem posoudit.");
  EXPECT_EQ(lines[0].colour, kBlack);
}

// ---- Plain concrete -----------------------------------------------------------------------------

TEST(BetonPlain, CapacitiesPerStandard) {
  auto beton = Concrete(11.5, 0.9);
  const double h = 0.6, w = h * h / 6, ah = 1 - 20.0 / 650;
  EXPECT_NEAR(BetonPlainShear(0, beton.Get(), h), 0.9 * h / 3 * 1000, 1e-9);
  EXPECT_NEAR(BetonPlainBending(0, beton.Get(), 1, h), ah * w * 0.9 * 1000, 1e-9);
  auto ec = Concrete(30, 2.9);
  EXPECT_NEAR(BetonPlainBending(1, ec.Get(), 1, h), 0.85 * w * 0.7 * 2.9 / 1.8 * 1000, 1e-9);
  EXPECT_NEAR(BetonPlainBending(2, ec.Get(), 1, h), 0.67 * w * 2.9 / 1.5 * 1000, 1e-9);
  EXPECT_NEAR(BetonPlainBending(4, ec.Get(), 1, h), 0.85 * w * 2.9 / 1.5 * 1000, 1e-9);
  EXPECT_EQ(BetonPlainBending(5, ec.Get(), 1, h), 0.0);
  EXPECT_THROW(BetonPlainBending(3, ec.Get(), 1, h), std::exception);

  // Compression: the effective height h - 2 e0 carries fc while e0 < 0.45 h.
  EXPECT_NEAR(BetonPlainCompression(0, beton.Get(), 1, h, 1000, 100), 11.5 * ah * (h - 0.2) * 1000, 1e-9);
  // ... limited to 0.8 fc over the whole section.
  EXPECT_NEAR(BetonPlainCompression(0, beton.Get(), 1, h, 1000, 0), 0.8 * 11.5 * ah * h * 1000, 1e-9);
  // Beyond, the tensile strength at the edge: h b fct / (6 e0 / h - 1).
  EXPECT_NEAR(BetonPlainCompression(0, beton.Get(), 1, h, 100, 40), h * ah * 0.9 * 1000 / (6 * 0.4 / h - 1), 1e-9);
  // No force at all is taken as 1 N, so a moment gives the large eccentricity.
  EXPECT_NEAR(BetonPlainCompression(0, beton.Get(), 1, h, 0, 10), h * ah * 0.9 * 1000 / (6 * 10000 / h - 1), 1e-12);
  EXPECT_NEAR(BetonPlainCompression(1, ec.Get(), 1, h, 1000, 100), 0.85 * (h - 0.2) * 20 * 1000, 1e-9);
  EXPECT_NEAR(BetonPlainCompression(2, ec.Get(), 1, h, 1000, 100), 0.85 * (h - 0.2) * 0.67 * 20 * 1000, 1e-9);
  EXPECT_NEAR(BetonPlainCompression(5, ec.Get(), 1, h, 1000, 100), 0.85 * (h - 0.2) * 0.45 * 30 * 1000, 1e-9);
  EXPECT_EQ(BetonPlainCompression(5, ec.Get(), 1, h, 100, 40), 0.0);
  EXPECT_EQ(BetonPlainCompression(0, beton.Get(), 1, h, -50, 10), 0.0);
}

TEST_F(CzechTexts, PlainSectionLinesAndVerdicts) {
  auto beton = Concrete(11.5, 0.9);
  const double h = 0.6;
  struct Case {
    double v, n, m;
    std::vector<std::string> lines;
    std::uint32_t verdict_colour;
  };
  const Case cases[] = {
      // No normal force: shear and bending (Vu = 180 kN, Mu = 52.34 kNm).
      {50, 0, 20,
       {"Pos. síla na mezi únosn.  Qu    =  180.00 kN  >   50.00 kN  =  Qd   ",
        "Moment na mezi únosnosti  Mu    =   52.34 kNm >   20.00 kNm =  Md   ", "Únosnost průřezu vyhovuje"},
       kGreen},
      // A shear force 0.004 kN under or over Vu ties with it at two decimals: the line shows the
      // third, in the order its sign states.
      {179.996, 0, 20,
       {"Pos. síla na mezi únosn.  Qu    = 180.000 kN  > 179.996 kN  =  Qd   ",
        "Moment na mezi únosnosti  Mu    =   52.34 kNm >   20.00 kNm =  Md   ", "Únosnost průřezu vyhovuje"},
       kGreen},
      {180.004, 0, 20,
       {"Pos. síla na mezi únosn.  Qu    = 180.000 kN  < 180.004 kN  =  Qd   ",
        "Moment na mezi únosnosti  Mu    =   52.34 kNm >   20.00 kNm =  Md   ", "Únosnost průřezu nevyhovuje"},
       kRed},
      // Compression at e0 = 0.1 m: Nu = 4458.46 kN.
      {250, 1000, 100,
       {"Pos. síla na mezi únosn.  Qu    =  180.00 kN  <  250.00 kN  =  Qd   ",
        "Norm.síla na mezi únosn.  Nu    = -4458.46 kN  > 1000.00 kN  =  Nd   ", "Únosnost průřezu nevyhovuje"},
       kRed},
      // Tension: no capacity.
      {50, -50, 10,
       {"Pos. síla na mezi únosn.  Qu    =  180.00 kN  >   50.00 kN  =  Qd   ",
        "Průřez je tažený - nelze tímto programem posoudit.", "Únosnost průřezu nevyhovuje"},
       kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0] + " / " + c.lines[1]);
    auto out = velt::report::CoVeltMemVystup::Create();
    TCheckResult r;
    double vu = 0, mu = 0, nu = 0;
    BetonCheckPlain(0, beton.Get(), out.Get(), r, c.v, c.n, c.m, h, 1, 0, vu, mu, nu);
    const auto lines = Written(out.Get());
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].text, c.lines[i]);
    EXPECT_EQ(lines.back().colour, c.verdict_colour);
  }

  // The tensile case rates the force against no capacity, whatever the capacity held before.
  TCheckResult r;
  double vu = 0, mu = 0, nu = 123;
  BetonCheckPlain(0, beton.Get(), nullptr, r, 50, -50, 10, h, 1, 0, vu, mu, nu);
  EXPECT_EQ(nu, 0.0);
  EXPECT_EQ(r.Vyuziti[1], 1000);
  EXPECT_FALSE(r.Vyhovuje[1]);
  EXPECT_TRUE(r.Vyhovuje[0]);
  // The shear force is rated by its size.
  BetonCheckPlain(0, beton.Get(), nullptr, r, -90, 0, 10, h, 1, 0, vu, mu, nu);
  EXPECT_NEAR(r.Vyuziti[0], 50, 1e-9);
}

// ---- Road-bridge checks -------------------------------------------------------------------------

class FakeIrcChecks final : public velt::IBetonIrcChecks {
 public:
  void IrcCheckReinforced(velt::report::IVeltVystup*, bool& ok, double& use, const velt::TIrcSection& s) override {
    section = s;
    ok = true;
    use = 40;
  }
  void IrcCheckCapacity(velt::report::IVeltVystup* doc, TCheckResult& r, const velt::TIrcSection&) override {
    if (doc) doc->WriteLine("road-bridge capacity");
    r.Vyhovuje[0] = capacity_ok;
    r.Vyuziti[0] = 70;
  }
  void IrcCheckPlain(velt::report::IVeltVystup*, bool& ok, double& use, const velt::TIrcSection& s) override {
    section = s;
    ok = true;
    use = 10;
  }
  velt::TIrcSection section;
  bool capacity_ok = true;
};

TEST_F(CzechTexts, RoadBridgeStandardGoesToItsRegisteredChecks) {
  auto beton = Concrete(30, 2.9);
  auto ocel = Steel(415, 415);
  TCheckResult r;
  double mu = 0, nu = 0;
  EXPECT_THROW(BetonCheckEccentric(3, beton.Get(), ocel.Get(), nullptr, r, -100, 30, 5, kCover, 12, kH, kB, 0, mu, nu),
               std::exception);

  FakeIrcChecks checks;
  velt::RegisterBetonIrcChecks(&checks);
  auto out = velt::report::CoVeltMemVystup::Create();
  BetonCheckEccentric(3, beton.Get(), ocel.Get(), out.Get(), r, -100, 30, 5, kCover, 12, kH, kB, 7, mu, nu);
  EXPECT_EQ(checks.section.Fy, 415);
  EXPECT_EQ(checks.section.Fc, 30);
  EXPECT_EQ(checks.section.Extra, 7);
  EXPECT_EQ(r.Vyuziti[1], 40);
  EXPECT_EQ(r.Vyuziti[0], 70);
  auto lines = Written(out.Get());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "Únosnost průřezu vyhovuje");
  EXPECT_EQ(lines[1].colour, kGreen);

  checks.capacity_ok = false;
  out = velt::report::CoVeltMemVystup::Create();
  double vu = 0;
  BetonCheckPlain(3, beton.Get(), out.Get(), r, 10, 100, 20, kH, kB, 0, vu, mu, nu);
  EXPECT_EQ(r.Vyuziti[1], 10);
  lines = Written(out.Get());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "Únosnost průřezu nevyhovuje");
  EXPECT_EQ(lines[1].colour, kRed);
  velt::RegisterBetonIrcChecks(nullptr);
}

// ---- Reinforcement design -----------------------------------------------------------------------

TEST(BetonDesignReinforcement, DesignedAreaCarriesTheMomentExactly) {
  const double diameter = 12, d = kH - 0.006 - 0.030, m = 200;
  for (const BendingCase& c : kBending) {
    SCOPED_TRACE(c.norma);
    double area = 0;
    bool minimum = true;
    ASSERT_TRUE(BetonDesignReinforcement(c.norma, Concrete(c.fc, c.fct).Get(), Steel(c.fy, c.fyc).Get(), m, kCover,
                                         diameter, kH, kB, area, minimum));
    EXPECT_FALSE(minimum);
    EXPECT_NEAR(BlockCapacity(c, area * 1e-6, d), m, 1e-6);
  }
}

TEST(BetonDesignReinforcement, MinimumAndTooLargeMoments) {
  auto beton = Concrete(11.5, 0.9);
  auto ocel = Steel(375, 375);
  double area = 0;
  bool minimum = false;
  // 1 kNm needs less than the minimum: 0.08 % of the full height under the home standard.
  ASSERT_TRUE(BetonDesignReinforcement(0, beton.Get(), ocel.Get(), 1, kCover, 12, kH, kB, area, minimum));
  EXPECT_TRUE(minimum);
  EXPECT_NEAR(area, 0.9 / 1125 * kH * 1e6, 1e-9);
  // Under the Eurocode 0.15 % of the effective depth.
  ASSERT_TRUE(BetonDesignReinforcement(1, Concrete(30, 2.9).Get(), Steel(500, 500).Get(), 1, kCover, 12, kH, kB, area,
                                       minimum));
  EXPECT_TRUE(minimum);
  EXPECT_NEAR(area, 0.0015 * (kH - 0.036) * 1e6, 1e-9);
  // The minimum is of the whole width: a section 2.5 m wide needs 2.5 times the area of one 1 m
  // wide, the ratio the check of the bars reads as the area over the width times the depth.
  ASSERT_TRUE(BetonDesignReinforcement(1, Concrete(30, 2.9).Get(), Steel(500, 500).Get(), 1, kCover, 12, kH, 2.5, area,
                                       minimum));
  EXPECT_TRUE(minimum);
  EXPECT_NEAR(area, 0.0015 * (kH - 0.036) * 2.5 * 1e6, 1e-9);
  velt::TCheckResult check;
  const double bars = area / (std::numbers::pi * 12 * 12 / 4);  // the minimum area in bars of 12 mm
  BetonCheckReinforcement(1, Concrete(30, 2.9).Get(), Steel(500, 500).Get(), nullptr, check, 1, bars, kCover, 12, kH, 2.5);
  EXPECT_NEAR(check.Vyuziti[1], 100.0, 1e-9);

  // More than the compressed zone can carry (m > 0.5 fc b d² αh): no area.
  area = 123;
  minimum = true;
  EXPECT_FALSE(BetonDesignReinforcement(0, beton.Get(), ocel.Get(), 5000, kCover, 12, kH, kB, area, minimum));
  EXPECT_EQ(area, 0.0);
  EXPECT_FALSE(minimum);
  EXPECT_THROW(BetonDesignReinforcement(3, beton.Get(), ocel.Get(), 10, kCover, 12, kH, kB, area, minimum),
               std::exception);
}

}  // namespace
