#include "St_BishopInc.h"

#include "ComUtils.h"
#include "IndependentBishop.h"
#include "QL_Voda_2D.h"
#include "StabTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using namespace stabtest;
using velt::stab::ComputeCircle;
using velt::stab::TStabSlope;

constexpr double kPi = std::numbers::pi;

// Terrain y 0 up to x 10, rising 1:1 to y 10 at x 20, then flat to x 30.
double Terrain(double x) { return x <= 10 ? 0 : x >= 20 ? 10 : x - 10; }

struct Section {
  std::unique_ptr<TStabBase> doc;
  TQLZemina* soil = nullptr;
};

Section Homogeneous(double Fi, double C, double Gama, double GamaSat) {
  Section s{Document(0, 30), nullptr};
  s.soil = AddSoil(*s.doc, Fi, C, Gama, GamaSat);
  AddInterface(*s.doc, {{0, 0}, {10, 0}, {20, 10}, {30, 10}}, s.soil);
  return s;
}

// The slip circle centred at (8, 20) with radius 21: it leaves the terrain at x = 8 - sqrt(41) on
// the toe's level and at x = 8 + sqrt(341) on the crest.
constexpr double kXc = 8, kYc = 20, kR = 21;
const double kXl = 8 - std::sqrt(41.0), kXr = 8 + std::sqrt(341.0);

SmPlochaKruh Circle(const TStabFaze& Stage) {
  SmPlochaKruh k{{kXc, kYc}, kR, 0, 0};
  std::string message;
  velt::stab::SlipCircleTerrainAngles(k.Stred, *Stage.GetRozhrani().GetItem(0), k.R, k.Alfa1, k.Alfa2, message);
  EXPECT_EQ(message, "");
  return k;
}

VystupBishop Factors(TStabBase& Doc) {
  TStabSlope slope(Stage(Doc), Task(Doc), Doc.XMin, Doc.XMax);
  VystupBishop result{};
  ComputeCircle(slope, Circle(Stage(Doc)), result);
  return result;
}

double CircleY(double x) { return kYc - std::sqrt(kR * kR - (x - kXc) * (x - kXc)); }

// The midpoint rule over n strips of [kXl, kXr] of f(x, h(x)), h the mass's height at x.
double Integrate(int N, const std::function<double(double, double)>& F) {
  const double b = (kXr - kXl) / N;
  double sum = 0;
  for (int i = 0; i < N; ++i) {
    const double x = kXl + (i + 0.5) * b;
    sum += F(x, Terrain(x) - CircleY(x)) * b;
  }
  return sum;
}

TEST(CircleFactors, UndrainedSlopeGivesCohesionTimesArcOverWeightMoment) {
  Section s = Homogeneous(0, 40, 18, 18);
  const double arc = kR * (std::asin((kXr - kXc) / kR) - std::asin((kXl - kXc) / kR));
  const double weight_moment = Integrate(200000, [](double x, double h) { return 18 * h * (x - kXc); });
  const double expected = 40 * kR * arc / weight_moment;
  const VystupBishop r = Factors(*s.doc);
  EXPECT_NEAR(r.StupenPetterson / expected, 1, 0.002);
  EXPECT_NEAR(r.StupenBishop / expected, 1, 0.002);
}

// The ordinary method and Bishop's over 2000 slices, with a pore-pressure ratio Ru and a column
// unit weight Gama.
void SliceSums(double Fi, double C, double Gama, double Ru, double& Ordinary, double& Bishop) {
  const int n = 2000;
  const double b = (kXr - kXl) / n, tf = std::tan(Fi * kPi / 180);
  double resisting = 0, driving = 0;
  std::vector<double> w(n), a(n);
  for (int i = 0; i < n; ++i) {
    const double x = kXl + (i + 0.5) * b;
    w[i] = Gama * b * (Terrain(x) - CircleY(x));
    a[i] = std::asin((x - kXc) / kR);
    resisting += C * b / std::cos(a[i]) + (1 - Ru) * w[i] * std::cos(a[i]) * tf;
    driving += w[i] * std::sin(a[i]);
  }
  Ordinary = resisting / driving;
  double f = Ordinary;
  for (int pass = 0; pass < 200; ++pass) {
    double sum = 0;
    for (int i = 0; i < n; ++i)
      sum += (C * b + (1 - Ru) * w[i] * tf) / (std::cos(a[i]) + std::sin(a[i]) * tf / f);
    f = sum / driving;
  }
  Bishop = f;
}

TEST(CircleFactors, FrictionalSlopeAgreesWithSliceSums) {
  for (double ru : {0.0, 0.3}) {
    SCOPED_TRACE(ru);
    Section s = Homogeneous(28, 12, 18, 21);
    if (ru > 0) {
      // One ru line: its value holds everywhere; the column weighs the mean of the two weights.
      TQLVoda2D& voda = Stage(*s.doc).GetVoda();
      voda.TypVody = 2;
      voda.RuIzolinie->Clear();
      auto line = Row<TQLRozhraniRuNapeti>({{0, 0}, {10, 0}, {20, 10}, {30, 10}});
      line->Hodnota = ru;
      voda.RuIzolinie->Add(std::unique_ptr<TVeltObject>(line.release()));
    }
    double ordinary = 0, bishop = 0;
    SliceSums(28, 12, ru > 0 ? 19.5 : 18, ru, ordinary, bishop);
    const VystupBishop r = Factors(*s.doc);
    EXPECT_NEAR(r.StupenPetterson / ordinary, 1, 0.002);
    EXPECT_NEAR(r.StupenBishop / bishop, 1, 0.003);
    EXPECT_GT(bishop, ordinary);
  }
}

TEST(CircleFactors, EdgeCases) {
  {
    SCOPED_TRACE("no strength: both factors 0");
    Section s = Homogeneous(0, 0, 18, 18);
    const VystupBishop r = Factors(*s.doc);
    EXPECT_EQ(r.StupenPetterson, 0);
    EXPECT_EQ(r.StupenBishop, 0);
  }
  {
    SCOPED_TRACE("nothing drives a circle centred under level ground");
    auto doc = Document(0, 30);
    AddInterface(*doc, {{0, 10}, {30, 10}}, AddSoil(*doc, 30, 10, 18, 18));
    TStabSlope slope(Stage(*doc), Task(*doc), 0, 30);
    SmPlochaKruh k{{15, 15}, 10, 0, 0};
    const double a = std::acos(0.5) * 180 / kPi;  // the circle meets y 10 at +-60 degrees
    k.Alfa1 = a;
    k.Alfa2 = -a;
    VystupBishop r{};
    ComputeCircle(slope, k, r);
    EXPECT_EQ(r.StupenPetterson, velt::stab::kNoDriving);
    EXPECT_EQ(r.StupenBishop, velt::stab::kNoDriving);
  }
  {
    SCOPED_TRACE("ru = 1 removes the friction term");
    double cohesion_only[2];
    for (int i = 0; i < 2; ++i) {
      Section s = Homogeneous(i == 0 ? 30 : 0, 15, 18, 18);
      TQLVoda2D& voda = Stage(*s.doc).GetVoda();
      voda.TypVody = 2;
      voda.RuIzolinie->Clear();
      auto line = Row<TQLRozhraniRuNapeti>({{0, 0}, {10, 0}, {20, 10}, {30, 10}});
      line->Hodnota = i == 0 ? 1.0 : 0.0;
      voda.RuIzolinie->Add(std::unique_ptr<TVeltObject>(line.release()));
      cohesion_only[i] = Factors(*s.doc).StupenPetterson;
    }
    EXPECT_NEAR(cohesion_only[0], cohesion_only[1], 1e-9);
  }
  {
    SCOPED_TRACE("a point within 1e-6 above the terrain still lies in the soil");
    Section s = Homogeneous(30, 10, 18, 18);
    TStabSlope slope(Stage(*s.doc), Task(*s.doc), 0, 30);
    EXPECT_GT(velt::stab::CirclePointData(slope, 15, 5 + 0.5e-6).Fi, 0);
    EXPECT_EQ(velt::stab::CirclePointData(slope, 15, 5 + 1e-6).Fi, 0);
    EXPECT_EQ(velt::stab::CirclePointData(slope, 15, 5 + 1e-6).H, 0);
  }
}

TEST(CircleFactors, AnAnchorAcrossTheCircleAddsItsMomentAboutTheCentre) {
  Section s = Homogeneous(25, 10, 18, 18);
  const VystupBishop without = Factors(*s.doc);
  auto* anchor = new TQLKotva;
  anchor->Pocatek = {15, 5};
  anchor->Konec2 = {27, -1};  // through the mass and the circle, pointing into the slope
  anchor->Sila = 200;
  anchor->VzdalMeziKotvami = 2;
  Stage(*s.doc).GetKotvy().Add(anchor);
  const VystupBishop with = Factors(*s.doc);
  // The distance from the centre to the anchor's line; the line passes below the centre.
  const double dx = 12, dy = -6, len = std::hypot(dx, dy);
  const double d = std::fabs((kXc - 15) * dy - (kYc - 5) * dx) / len;
  EXPECT_NEAR((with.StupenPetterson - without.StupenPetterson) * kR * without.SumaAktivnich, d * 100, 1e-6);
}

// A plain slope 10 m high; the document draws 10 m below its lowest point (y -10), and circles
// deeper than that still run through the same soil.
TEST(CircleFactors, ACircleBelowTheDrawnDepthRunsThroughTheLowestSoil) {
  auto doc = Document(-30, 60);
  AddInterface(*doc, {{-30, 0}, {10, 0}, {20, 10}, {60, 10}}, AddSoil(*doc, 20, 10, 19, 19));
  ASSERT_EQ(doc->HloubkaPod, 10.0);
  const TIndependentSlope independent{{-30, 10, 20, 60}, {0, 0, 10, 10}, 20, 10, 19};
  TStabSlope slope(Stage(*doc), Task(*doc), -30, 60);
  struct Case {
    double Xc, Yc, R;
  };
  // A toe circle, one reaching y -15 and one reaching y -27.
  for (const Case& c : {Case{12, 22, 22}, Case{15, 25, 40}, Case{15, 15, 42}}) {
    SCOPED_TRACE(c.R);
    SmPlochaKruh k{{c.Xc, c.Yc}, c.R, 0, 0};
    std::string message;
    velt::stab::SlipCircleTerrainAngles(k.Stred, *Stage(*doc).GetRozhrani().GetItem(0), k.R, k.Alfa1, k.Alfa2,
                                        message);
    ASSERT_EQ(message, "");
    VystupBishop r{};
    ComputeCircle(slope, k, r);
    const double expected = independent.Bishop(c.Xc, c.Yc, c.R);
    EXPECT_GT(expected, 1.2);
    EXPECT_NEAR(r.StupenBishop / expected, 1, 0.005);
  }
}

// A mass whose pore pressure exceeds its weight (ru 1.5, no cohesion) has no resisting moment: the
// iteration used to settle on its lowest trial factor and give 1e-6 or less as a factor.
TEST(CircleFactors, NoFactorWithoutAResistingMoment) {
  struct Case {
    double Fi, C, Ru, Bishop;
  };
  for (const Case& c : {Case{30, 0, 1.5, velt::stab::kNegative}, Case{30, 0, 1.0, velt::stab::kNegative},
                        Case{30, 2, 1.5, -1}}) {
    SCOPED_TRACE(testing::Message() << c.Fi << " " << c.C << " " << c.Ru);
    Section s = Homogeneous(c.Fi, c.C, 18, 18);
    TQLVoda2D& voda = Stage(*s.doc).GetVoda();
    voda.TypVody = 2;
    voda.RuIzolinie->Clear();
    auto line = Row<TQLRozhraniRuNapeti>({{0, 0}, {10, 0}, {20, 10}, {30, 10}});
    line->Hodnota = c.Ru;
    voda.RuIzolinie->Add(std::unique_ptr<TVeltObject>(line.release()));
    const double f = Factors(*s.doc).StupenBishop;
    if (c.Bishop > 0)
      EXPECT_EQ(f, c.Bishop);
    else
      EXPECT_TRUE(f == velt::stab::kNegative || f == velt::stab::kNotSettled || f > 0.01) << f;
  }
}

}  // namespace
