// Earth-pressure coefficients and layer pressures against closed forms (Rankine, Coulomb by a
// trial-wedge search, Jáky) and the worked values of the passive table.
#include "QL_RadaBodu.h"
#include "TL_Nastaveni.h"
#include "TL_TlakInc.h"
#include "TL_Vrstva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

double Tan2(double Deg) { return std::tan(Deg * kRad) * std::tan(Deg * kRad); }

// Coulomb's trial wedge on a face of height 1 from its top (0, 0) down to (tan alpha, -1),
// ground rising at beta behind: the largest thrust over the slip angles, and where it lies. The
// thrust is 1/2 K gamma H^2 with gamma = 1, H = 1, so K = 2 P. Independent of the closed form.
struct Wedge {
  double K;
  double Theta;  // slip angle from the horizontal [deg]
};
Wedge CoulombTrialWedge(double Phi, double Delta, double Alpha, double Beta) {
  const double toeX = std::tan(Alpha * kRad), toeY = -1;
  auto thrust = [&](double Theta) {
    const double t = std::tan(Theta * kRad), tb = std::tan(Beta * kRad);
    // The slip line from the toe meets the ground y = x tan beta.
    const double x = (toeX * t - toeY) / (t - tb);
    if (x <= 0) return 0.0;  // the slip line must reach the ground behind the face
    const double y = x * tb;
    const double area = 0.5 * std::fabs(toeX * y - x * toeY);
    const double w = area;
    return w * std::sin((Theta - Phi) * kRad) / std::cos((Theta - Phi - Alpha - Delta) * kRad);
  };
  double best = -1, bestTheta = 0;
  for (double th = Phi + 0.01; th < 89.99; th += 0.01) {
    const double p = thrust(th);
    if (p > best) {
      best = p;
      bestTheta = th;
    }
  }
  // Refine by golden section around the grid maximum.
  double a = bestTheta - 0.02, b = bestTheta + 0.02;
  for (int i = 0; i < 60; ++i) {
    const double c = b - (b - a) * 0.618034, d = a + (b - a) * 0.618034;
    if (thrust(c) > thrust(d)) b = d; else a = c;
  }
  return {2 * thrust((a + b) / 2), (a + b) / 2};
}

struct Fixture {
  TTLNastaveni settings;
  TTLPressureWork work{settings};
  std::vector<std::string> warnings;
  Fixture() {
    settings.SetMethod(TTLNastaveni::kMetodaKlasicka);
    work.ShowWarning = [this](const std::string& t) { warnings.push_back(t); };
  }
  void Soil(double Phi, double C, double Delta, double AlfaDeg, double Gd = 20) {
    work.Phi = Phi;
    work.C = C;
    work.Delta = Delta;
    work.Alfa = AlfaDeg;
    work.Gd = Gd;
    work.Gama1 = Gd;
  }
};

void Layer(TQLVrstva1D& v, double Top, double Bottom, double Phi, double C, double Delta) {
  v.Horni = Top;
  v.Dolni = Bottom;
  v.Mocnost = Bottom - Top;
  v.Stred = (Top + Bottom) / 2;
  v.Fi = Phi;
  v.C = C;
  v.Gama = 20;
  velt::tl::Delta(v) = Delta;
}

}  // namespace

TEST(EarthPressureCoefficients, ClassicalWorkedValues) {
  Fixture f;
  f.Soil(30, 0, 0, 0);
  double ka = 0;
  EXPECT_NEAR(f.work.ActivePressure(60, 0, ka), 20, 1e-9);
  EXPECT_NEAR(ka, 1.0 / 3.0, 1e-9);

  f.work.Kind = TTLNastaveni::kPasivni;
  f.work.DeltaP = 0;
  double kp = 0;
  const double sp = f.work.PassivePressure(60, 0, kp);
  EXPECT_NEAR(kp, 6.42 * 0.467, 1e-9);
  EXPECT_NEAR(sp, 6.42 * 0.467 * 60, 1e-7);
  EXPECT_NEAR(kp, 3.0, 0.005);
  EXPECT_TRUE(f.warnings.empty());
  EXPECT_TRUE(f.work.InRange);
}

TEST(EarthPressureCoefficients, RankineActiveAndPassiveOnASmoothVerticalWall) {
  for (double phi : {15.0, 20.0, 25.0, 30.0, 35.0, 40.0, 45.0}) {
    Fixture f;
    f.Soil(phi, 0, 0, 0);
    double ka = 0;
    f.work.ActivePressure(10, 0, ka);
    EXPECT_NEAR(ka, Tan2(45 - phi / 2), 1e-9) << phi;
    f.work.Kind = TTLNastaveni::kPasivni;
    double kp = 0;
    f.work.PassivePressure(10, 0, kp);
    // The table's log-spiral values with no wall friction reduce to Rankine's.
    EXPECT_NEAR(kp / Tan2(45 + phi / 2), 1.0, 0.005) << phi;
  }
}

TEST(EarthPressureCoefficients, CoulombActiveWithWallFrictionSlopeAndInclination) {
  struct Case {
    double phi, delta, alpha, beta;
  };
  for (const Case& c : {Case{30, 20, 0, 10}, Case{30, 20, 10, 0}, Case{35, 0, -10, 20}, Case{28, 15, 15, 12},
                        Case{32, -10, 5, 5}}) {
    Fixture f;
    f.Soil(c.phi, 0, c.delta, c.alpha);
    double ka = 0;
    f.work.ActivePressure(1, c.beta, ka);
    const Wedge w = CoulombTrialWedge(c.phi, c.delta, c.alpha, c.beta);
    EXPECT_NEAR(ka, w.K, 1e-5 * w.K) << c.phi << " " << c.delta << " " << c.alpha << " " << c.beta;
    f.Soil(c.phi, 0, c.delta, c.alpha);
    f.work.Beta = c.beta;
    EXPECT_NEAR(f.work.ActiveWedgeAngle(1, 0) / kRad, w.Theta, 0.01) << c.phi << " " << c.alpha;
  }
}

TEST(EarthPressureCoefficients, RankineWedgeAngle) {
  Fixture f;
  f.Soil(30, 0, 0, 0);
  EXPECT_NEAR(f.work.ActiveWedgeAngle(2, 10), std::numbers::pi / 4 + 15 * kRad, 1e-9);  // 90 - (45 - phi/2)
}

TEST(EarthPressureCoefficients, ActiveCohesionTension) {
  Fixture f;
  f.Soil(20, 10, 0, 0);
  double ka = 0;
  // Rankine: sigma,a = Ka sigma,z - 2 c sqrt(Ka).
  const double expected = Tan2(35) * 10 - 2 * 10 * std::tan(35 * kRad);
  EXPECT_NEAR(f.work.ActivePressure(10, 0, ka), expected, 1e-9);
  EXPECT_LT(expected, 0);
  // phi = 0: Ka = 1 and sigma,a = sigma,z - 2 c, never above sigma,z.
  f.Soil(0, 10, 0, 0);
  EXPECT_NEAR(f.work.ActivePressure(50, 0, ka), 30, 0.01);
  EXPECT_NEAR(ka, 1, 1e-3);
  f.Soil(0, -10, 0, 0);
  EXPECT_LE(f.work.ActivePressure(50, 0, ka), 50);
}

TEST(EarthPressureCoefficients, ReducedParameters) {
  Fixture f;
  f.settings.SetMethod(TTLNastaveni::kMetodaCSN);  // gamma,mphi 1.1, gamma,mc 1.4
  f.Soil(33, 14, 0, 0);
  double ka = 0;
  const double phid = 30;
  EXPECT_NEAR(f.work.ActivePressure(100, 0, ka), Tan2(45 - phid / 2) * 100 - 2 * 10 * std::tan((45 - phid / 2) * kRad),
              1e-9);
  // The tangent option of the user's factors: phi,d = atan(tan phi / 1.1), also for delta. The
  // standard's reduction does not take it.
  f.settings.SetOption5(true);
  EXPECT_DOUBLE_EQ(f.work.DesignFrictionDivisor(33), 1.1);
  f.settings.Metoda = TTLNastaveni::kMetodaUzivatel;
  f.settings.GamaMFi = 1.1;
  const double d = f.work.DesignFrictionDivisor(33);
  EXPECT_NEAR(33 / d, std::atan(std::tan(33 * kRad) / 1.1) / kRad, 1e-9);
  EXPECT_DOUBLE_EQ(f.work.DesignFrictionDivisor(0), 1.1);
  f.Soil(0, 0, 0, 0);
  EXPECT_TRUE(std::isfinite(f.work.ActivePressure(10, 0, ka)));
  EXPECT_TRUE(std::isfinite(ka));
}

TEST(EarthPressureCoefficients, AtRestNuAndJaky) {
  Fixture f;
  f.Soil(30, 0, 0, 0);
  f.work.Kind = TTLNastaveni::kKlidovy;
  f.work.Ny = 0.3;
  double k0 = 0, theta = 1;
  EXPECT_NEAR(f.work.AtRestPressure(70, 0, k0, theta), 30, 1e-9);
  EXPECT_NEAR(k0, 0.3 / 0.7, 1e-12);
  EXPECT_EQ(theta, 0);
  f.work.Klidovy = true;
  for (double phi : {20.0, 30.0, 38.0}) {
    f.work.Phi = phi;
    f.work.AtRestPressure(70, 0, k0, theta);
    EXPECT_NEAR(k0, 1 - std::sin(phi * kRad), 1e-12) << phi;
  }
  f.work.Phi = 30;
  f.work.AtRestPressure(10, 0, k0, theta);
  EXPECT_NEAR(k0, 0.5, 1e-12);
  // phi = 0 on level ground: K itself, not 0/0.
  f.work.Klidovy = false;
  f.work.Phi = 0;
  EXPECT_NEAR(f.work.AtRestPressure(10, 0, k0, theta), 10 * 0.3 / 0.7, 1e-9);
  // An inclined face: the resultant of the normal stresses on it.
  f.work.Phi = 30;
  f.work.Alfa = 20;
  const double s = f.work.AtRestPressure(10, 0, k0, theta);
  const double sa = std::sin(20 * kRad), ca = std::cos(20 * kRad);
  EXPECT_NEAR(s, 10 * std::sqrt(sa * sa + k0 * k0 * ca * ca), 1e-9);
}

TEST(EarthPressureCoefficients, PassiveFullWallFrictionTakesTheTableValue) {
  Fixture f;
  f.Soil(30, 0, 0, 0);
  f.work.Kind = TTLNastaveni::kPasivni;
  f.work.DeltaP = 30;
  double kp = 0;
  f.work.PassivePressure(10, 0, kp);
  EXPECT_NEAR(kp, 6.42, 6.42 * 1e-4);
  f.work.DeltaP = -30;
  f.work.PassivePressure(10, 0, kp);
  EXPECT_NEAR(kp, 6.42, 6.42 * 1e-4);
  // Cohesion adds 2 c sqrt(Kp).
  f.work.C = 5;
  EXPECT_NEAR(f.work.PassivePressure(10, 0, kp), kp * 10 + 10 * std::sqrt(kp), 1e-9);
}

TEST(EarthPressureCoefficients, PassiveTableInterpolation) {
  // Between the rows and columns the table is linear: halfway between phi 30 and 35, beta 0.
  const double full = TTLPressureWork::PassiveCoefficient(-32.5, 0, 32.5, 0);
  EXPECT_NEAR(full, (6.42 + 10.47) / 2, 1e-9);
  // Halfway between alpha 0 and -10 (g = 5) at phi 30, beta 5.
  EXPECT_NEAR(TTLPressureWork::PassiveCoefficient(30, 5, 30, -5), (7.69 + 10.08) / 2, 1e-9);
  // The same entry as the passive rows of the worked table: alpha 30 and -30 at phi 30.
  EXPECT_NEAR(TTLPressureWork::PassiveCoefficient(30, 0, 30, 30), 2.78, 1e-9);
  EXPECT_NEAR(TTLPressureWork::PassiveCoefficient(30, 30, 30, -30), 31.6, 1e-9);
  // A negative slope counts as level ground.
  EXPECT_DOUBLE_EQ(TTLPressureWork::PassiveCoefficient(0, -10, 30, 0), TTLPressureWork::PassiveCoefficient(0, 0, 30, 0));
}

TEST(EarthPressureCoefficients, PassiveOnAnInclinedSmoothFaceIsNearCoulomb) {
  // With no wall friction a plane wedge is close to the exact value; the table's values along
  // the face, turned per depth, should lie within a few per cent of it.
  for (double alpha : {-10.0, 10.0}) {
    Fixture f;
    f.Soil(30, 0, 0, alpha);
    f.work.Kind = TTLNastaveni::kPasivni;
    double kp = 0;
    f.work.PassivePressure(1, 0, kp);
    const double a = alpha * kRad, p = 30 * kRad;
    const double coulomb = std::pow(std::cos(p + a), 2) /
                           (std::pow(std::cos(a), 2) * std::cos(-a) *
                            std::pow(1 - std::sqrt(std::sin(p) * std::sin(p) / (std::cos(-a) * std::cos(-a))), 2));
    EXPECT_NEAR(kp / coulomb, 1.0, 0.07) << alpha;
  }
}

TEST(EarthPressureCoefficients, ActiveInclinationClampedTo80IsMarked) {
  Fixture f;
  TQLVrstva1D v;
  Layer(v, 0, 2, 30, 0, 10);
  velt::tl::Alfa(v) = 85 * kRad;
  v.Value(velt::tl::kSigmaZTop) = 0;
  v.Value(velt::tl::kSigmaZBottom) = 40;
  f.work.SetLayer(v);
  f.work.Gd = f.work.Gama1 = 20;
  double ch = 0, cv = 0, diff = 0;
  const double s = f.work.LayerPressure(v, false, ch, cv, diff);
  EXPECT_FALSE(velt::tl::GetVRozsahu(v));
  EXPECT_NEAR(ch, std::cos(90 * kRad), 1e-12);  // alpha 80 + delta 10
  Fixture g;
  g.Soil(30, 0, 10, 80);
  double ka80 = 0;
  EXPECT_NEAR(s, g.work.ActivePressure(40, 0, ka80), 1e-12);
  EXPECT_NEAR(velt::tl::K(v), ka80, 1e-12);
  EXPECT_TRUE(f.warnings.empty());  // the warning option is off

  f.work.Warn = true;
  f.work.LayerPressure(v, true, ch, cv, diff);
  f.work.LayerPressure(v, false, ch, cv, diff);
  ASSERT_EQ(f.warnings.size(), 1u);
  EXPECT_NE(f.warnings[0].find("UPRAVENO"), std::string::npos);

  velt::tl::Alfa(v) = 20 * kRad;
  f.work.LayerPressure(v, false, ch, cv, diff);
  EXPECT_TRUE(velt::tl::GetVRozsahu(v));
}

TEST(EarthPressureCoefficients, SlopeSteeperThanPhiIsLimitedOnce) {
  Fixture f;
  f.Soil(25, 0, 0, 0);
  double ka = 0;
  f.work.ActivePressure(10, 30, ka);
  f.work.ActivePressure(10, 30, ka);
  EXPECT_EQ(f.warnings.size(), 1u);
  EXPECT_TRUE(f.work.SlopeLimited);
  EXPECT_TRUE(std::isfinite(ka));
  Fixture quiet;
  quiet.work.OutputBusy = true;
  quiet.Soil(25, 0, 0, 0);
  quiet.work.ActivePressure(10, 30, ka);
  EXPECT_TRUE(quiet.warnings.empty());
  EXPECT_TRUE(quiet.work.SlopeLimited);
}

TEST(EarthPressureCoefficients, WeightlessLayerHasNoDirectionAndNoCoefficient) {
  Fixture f;
  TQLVrstva1D v;
  Layer(v, 0, 1, 30, 0, 10);
  v.Value(velt::tl::kSigmaTop) = 7;
  velt::tl::K(v) = 3;
  f.work.SetLayer(v);
  f.work.Gd = 0.0005;
  double ch = 1, cv = 1, diff = 0;
  EXPECT_EQ(f.work.LayerPressure(v, true, ch, cv, diff), 7);
  EXPECT_EQ(ch, 0);
  EXPECT_EQ(cv, 0);
  EXPECT_EQ(velt::tl::K(v), 0);
  EXPECT_TRUE(velt::tl::GetVRozsahu(v));
}

TEST(EarthPressureCoefficients, RampTakesTheSmallerEvaluationAndMarksTheirCrossing) {
  // Embankment 2 m high at 20 degrees on soil of 20 kN/m3: the ramp as a load of 40 kPa governs
  // near the top only while it is below the slope's pressure.
  Fixture f;
  TQLVrstva1D v;
  Layer(v, 0, 10, 30, 0, 0);
  v.Value(velt::tl::kSigmaZTop) = 0;
  v.Value(velt::tl::kSigmaZBottom) = 200;
  f.work.SetLayer(v);
  f.work.Gd = f.work.Gama1 = 20;
  f.work.TerrainType = 2;
  f.work.Beta = 20;
  f.work.DeltaT = 40;
  double ch, cv, dTop, dBottom;
  const double top = f.work.LayerPressure(v, true, ch, cv, dTop);
  const double bottom = f.work.LayerPressure(v, false, ch, cv, dBottom);
  Fixture g;
  g.Soil(30, 0, 0, 0);
  double k;
  const double rTop = g.work.ActivePressure(40, 0, k), sTop = g.work.ActivePressure(0, 20, k);
  const double rBottom = g.work.ActivePressure(240, 0, k), sBottom = g.work.ActivePressure(200, 20, k);
  EXPECT_NEAR(top, std::min(rTop, sTop), 1e-9);
  EXPECT_NEAR(bottom, std::min(rBottom, sBottom), 1e-9);
  EXPECT_NEAR(dTop, rTop - sTop, 1e-9);
  ASSERT_GT(dTop * dBottom, -1e9);
  f.work.AddSignChange(0, dBottom, dTop);
  ASSERT_EQ(f.work.SplitDepths.size(), 1u);
  // Where the two evaluations meet: Ka (z + 2) 20 = Ks z 20.
  const double ka = rTop / 40, ks = sBottom / 200;
  EXPECT_NEAR(f.work.SplitDepths[0], 2 * ka / (ks - ka), 1e-6);
}

TEST(EarthPressureCoefficients, SignChangeNeedsBothValuesAndOppositeSigns) {
  Fixture f;
  f.work.H = 4;
  f.work.AddSignChange(1, 5, 5);
  f.work.AddSignChange(1, 5, -0.0005);
  EXPECT_TRUE(f.work.SplitDepths.empty());
  f.work.AddSignChange(1, 6, -2);
  ASSERT_EQ(f.work.SplitDepths.size(), 1u);
  EXPECT_NEAR(f.work.SplitDepths[0], 2, 1e-12);
}

TEST(EarthPressureCoefficients, BackFaceInclinationAtADepth) {
  TXYPtList face;
  face.Add({0, 0});
  face.Add({1, 2});
  face.Add({1, 5});
  double alfa = 9;
  TTLPressureWork::BackFaceInclination(face, 1, alfa);
  EXPECT_NEAR(alfa, std::atan(0.5), 1e-12);
  TTLPressureWork::BackFaceInclination(face, 3, alfa);
  EXPECT_EQ(alfa, 0);
  alfa = 9;
  TTLPressureWork::BackFaceInclination(face, 6, alfa);
  EXPECT_EQ(alfa, 9);
}

TEST(EarthPressureCoefficients, ResultantOfTriangularDiagrams) {
  TQLVrstva1DList layers;
  auto v = std::make_unique<TQLVrstva1D>();
  Layer(*v, 0, 3, 30, 0, 0);
  velt::tl::Alfa(*v) = std::atan(0.5);
  layers.Add(std::move(v));
  TXYPtList h, vert;
  h.Add({0, 0});
  h.Add({3, 10});
  vert.Add({0, 0});
  vert.Add({3, 4});
  const auto r = TTLPressureWork::ForceFromDiagrams(layers, h, vert);
  EXPECT_NEAR(r.H, 15, 1e-12);
  EXPECT_NEAR(r.Z, 2, 1e-12);
  EXPECT_NEAR(r.V, 6, 1e-12);
  EXPECT_NEAR(r.X, 1.0, 1e-12);  // two thirds of the 1.5 m offset
  // Tension is not counted in the horizontal force; no vertical force puts x at 0.
  TXYPtList t, zero;
  t.Add({0, -5});
  t.Add({3, -5});
  zero.Add({0, 0});
  zero.Add({3, 0});
  const auto n = TTLPressureWork::ForceFromDiagrams(layers, t, zero);
  EXPECT_EQ(n.H, 0);
  EXPECT_EQ(n.Z, 0);
  EXPECT_EQ(n.X, 0);
}

TEST(EarthPressureCoefficients, NetPorePressureAtSteps) {
  TQLRadaBodu behind, front;
  for (const TBodRady& p : {MakeBodRady(true, 0, 0), MakeBodRady(true, 2, 10), MakeBodRady(false, 2, 30),
                            MakeBodRady(true, 4, 50)})
    behind.Add(&p);
  for (const TBodRady& p : {MakeBodRady(true, 0, 0), MakeBodRady(true, 4, 8)}) front.Add(&p);
  EXPECT_NEAR(TTLPressureWork::NetPorePressure(&behind, &front, true, 2), 30 - 4, 1e-12);
  EXPECT_NEAR(TTLPressureWork::NetPorePressure(&behind, &front, false, 2), 10 - 4, 1e-12);
  EXPECT_NEAR(TTLPressureWork::NetPorePressure(&behind, &front, true, 3), 40 - 6, 1e-12);
  EXPECT_NEAR(TTLPressureWork::NetPorePressure(&behind, nullptr, true, 1), 5, 1e-12);
}

// The classical theory analyses without reduction whatever effective factors the settings keep for
// another mode: Ka = tan²(45° - φ/2), with c unreduced.
TEST(EarthPressureCoefficients, TheClassicalTheoryTakesNoFactorItDoesNotUse) {
  Fixture f;
  f.settings.Metoda = TTLNastaveni::kMetodaKlasicka;
  f.settings.GamaMFi = 1.1, f.settings.GamaMC = 1.4, f.settings.GamaMNy = 0.9;
  f.settings.SetOption5(true);
  f.Soil(30, 10, 0, 0);
  double ka = 0;
  EXPECT_NEAR(f.work.ActivePressure(100, 0, ka), Tan2(30) * 100 - 2 * 10 * std::tan(30 * kRad), 1e-9);
  EXPECT_DOUBLE_EQ(f.work.DesignFrictionDivisor(30), 1.0);
}

TEST(EarthPressureCoefficients, NoInputOfTheRangesGivesANonFiniteValue) {
  // Every kind over the edges of the inputs, zero factors included: values stay finite.
  for (double gmf : {1.0, 0.0})
    for (bool tangent : {false, true})
      for (std::int32_t kind : {0, 1, 2})
        for (double phi : {0.0, 1e-4, 30.0, 45.0, 60.0, 89.0})
          for (double alfa : {-90.0, -80.0, 0.0, 30.0, 85.0, 90.0})
            for (double beta : {-60.0, 0.0, 20.0, 89.0})
              for (double delta : {-45.0, 0.0, 30.0}) {
                Fixture f;
                f.settings.Metoda = TTLNastaveni::kMetodaUzivatel;
                f.settings.GamaMFi = gmf;
                f.settings.GamaMC = gmf;
                f.settings.GamaMNy = gmf;
                f.settings.SetOption5(tangent);
                f.work.Kind = kind;
                f.Soil(phi, 5, delta, alfa);
                f.work.DeltaP = -delta;
                f.work.Ny = 0.5;
                double k = 0, t = 0;
                const double s = kind == 0   ? f.work.ActivePressure(50, beta, k)
                                 : kind == 1 ? f.work.PassivePressure(50, beta, k)
                                             : f.work.AtRestPressure(50, beta, k, t);
                f.Soil(phi, 5, delta, alfa);
                f.work.Beta = beta;
                const double theta = f.work.ActiveWedgeAngle(1, 20);
                ASSERT_TRUE(std::isfinite(s) && std::isfinite(k) && std::isfinite(t) && std::isfinite(theta))
                    << gmf << " " << tangent << " " << kind << " " << phi << " " << alfa << " " << beta << " "
                    << delta;
              }
}
