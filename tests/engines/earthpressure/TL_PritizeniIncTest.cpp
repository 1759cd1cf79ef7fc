// Surcharge pressures against closed forms: the Coulomb wedge with a line load (the extra thrust
// Q sin(theta - phi) / cos(theta - phi - delta)), the elastic strip load on a rigid wall
// (2q/pi (beta - sin beta cos 2 alpha), and its resultant by Jarquio), and Boussinesq's point load.
#include "../../support/CzechReportTexts.h"
#include "QL_Pritizeni.h"
#include "TL_Nastaveni.h"
#include "TL_PritizeniInc.h"
#include "TL_Riruz.h"
#include "TL_Vrstva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace velt::tl;

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

void AddLayer(TQLVrstva1DList& Layers, double Top, double Bottom, double Phi, double Delta = 0) {
  auto v = std::make_unique<TQLVrstva1D>();
  v->Horni = Top;
  v->Dolni = Bottom;
  v->Mocnost = Bottom - Top;
  v->Stred = (Top + Bottom) / 2;
  v->Fi = Phi;
  v->Gama = 20;
  velt::tl::Delta(*v) = Delta;
  Theta(*v) = (45 + Phi / 2) * kRad;
  K(*v) = std::pow(std::tan((45 - Phi / 2) * kRad), 2);
  v->Value(kChTop) = v->Value(kChBottom) = 1;
  v->Value(kCvTop) = v->Value(kCvBottom) = 0;
  Layers.Add(std::move(v));
}

std::unique_ptr<TQLPritizeni> Strip(double Q, double X, double B) {
  auto p = std::make_unique<TQLPritizeni>();
  p->Typ = TQLPritizeni::kPasove;
  p->Velikost = Q;
  p->PoradniceX = X;
  p->Delka = B;
  p->SetNaPovrchu(true);
  return p;
}

class SurchargePressures : public ::testing::Test {
 protected:
  void SetUp() override {
    reporttest::InstallCzechTexts({{&PritizeniIncTextBase, &PritizeniIncCzechTexts()}});
    settings.SetMethod(TTLNastaveni::kMetodaKlasicka);
  }
  void TearDown() override { reporttest::RemoveCzechTexts(); }
  TTLNastaveni settings;
  TTLRiruz flat;
};

double DiagramArea(const TXYPtList& D) {
  double a = 0;
  for (std::int32_t i = D.GetBaseIndex() + 1; i < D.GetBaseIndex() + D.GetCount(); ++i)
    a += (D.GetPoint(i - 1).Y + D.GetPoint(i).Y) / 2 * (D.GetPoint(i).X - D.GetPoint(i - 1).X);
  return a;
}

}  // namespace

TEST_F(SurchargePressures, WedgeSpreadsTheCoulombExtraThrust) {
  // A strip of 20 kPa, 2 m wide, 1 m behind the wall on phi = 30: the zone runs from
  // 1 tan 30 to 3 tan 60 below the surface.
  TQLVrstva1DList layers;
  AddLayer(layers, 0, 10, 30);
  auto s = Strip(20, 1, 2);
  TTLPressureForce f;
  ASSERT_TRUE(ComputeLocalSurcharge(0, *s, flat, 1, layers, settings, f));
  EXPECT_EQ(f.Name, "Přit.1 - pásové");
  const double k = std::sin(30 * kRad) / std::cos(30 * kRad);  // theta - phi = 30, delta 0
  EXPECT_NEAR(-f.Fx, k * 40, 1e-9);
  EXPECT_NEAR(DiagramArea(f.Horizontal), k * 40, 1e-9);
  const double z1 = std::tan(30 * kRad), z2 = 3 * std::tan(60 * kRad);
  ASSERT_EQ(layers.GetCount(), 3);
  EXPECT_NEAR(layers.GetVrstva(2)->Horni, z1, 1e-9);
  EXPECT_NEAR(layers.GetVrstva(2)->Dolni, z2, 1e-9);
  // Trapezoid (1 + E) s to (1 - E) s with E = x1 / x2: its centroid is the point of action.
  const double e = 1.0 / 3.0, s0 = k * 40 / (z2 - z1);
  EXPECT_NEAR(f.Horizontal.GetPoint(f.Horizontal.GetBaseIndex() + 2).Y, s0 * (1 + e), 1e-9);
  EXPECT_NEAR(f.Horizontal.GetPoint(f.Horizontal.GetBaseIndex() + 3).Y, s0 * (1 - e), 1e-9);
  const double a = s0 * (1 + e), b = s0 * (1 - e), h = z2 - z1;
  EXPECT_NEAR(f.Point.Y, z1 + h * (a + 2 * b) / (3 * (a + b)), 1e-9);
}

TEST_F(SurchargePressures, WedgeZoneAcrossLayersKeepsTheThrustAndContinuity) {
  TQLVrstva1DList layers;
  AddLayer(layers, 0, 2.5, 30, 10);
  AddLayer(layers, 2.5, 10, 30, 10);
  auto s = Strip(20, 1, 2);
  TTLPressureForce f;
  ComputeLocalSurcharge(0, *s, flat, 1, layers, settings, f);
  const double k = std::sin(30 * kRad) / std::cos(20 * kRad);
  EXPECT_NEAR(-f.Fx, k * 40, 1e-9);
  // The pressure is continuous across the boundary at 2.5 m.
  const auto& d = f.Horizontal;
  for (std::int32_t i = d.GetBaseIndex() + 1; i + 1 < d.GetBaseIndex() + d.GetCount(); i += 2)
    if (std::fabs(d.GetPoint(i).X - 2.5) < 1e-9) {
      EXPECT_NEAR(d.GetPoint(i).Y, d.GetPoint(i + 1).Y, 1e-9);
    }
}

TEST_F(SurchargePressures, StripAtTheWallStartsAt5Centimetres) {
  TQLVrstva1DList layers;
  AddLayer(layers, 0, 10, 30);
  auto s = Strip(10, 0, 1);
  TTLPressureForce f;
  ComputeLocalSurcharge(0, *s, flat, 2, layers, settings, f);
  EXPECT_NEAR(layers.GetVrstva(2)->Horni, 0.05 * std::tan(30 * kRad), 1e-9);
}

TEST_F(SurchargePressures, EqualEndsOfATrapezoidActAsAStrip) {
  TQLVrstva1DList a, b;
  AddLayer(a, 0, 10, 30);
  AddLayer(b, 0, 10, 30);
  auto s = Strip(15, 1, 2);
  auto t = Strip(15, 1, 2);
  t->Typ = TQLPritizeni::kLichobeznikove;
  t->VelikostVpravo = 15;
  TTLPressureForce fs, ft;
  ComputeLocalSurcharge(0, *s, flat, 1, a, settings, fs);
  ComputeLocalSurcharge(0, *t, flat, 3, b, settings, ft);
  EXPECT_EQ(ft.Name, "Přit.3 - lichob.");
  EXPECT_NEAR(ft.Fx, fs.Fx, 1e-9);
  EXPECT_NEAR(ft.Point.Y, fs.Point.Y, 1e-9);
}

TEST_F(SurchargePressures, PassiveGivesNoLocalForce) {
  TQLVrstva1DList layers;
  AddLayer(layers, 0, 10, 30);
  auto s = Strip(15, 1, 2);
  TTLPressureForce f;
  EXPECT_FALSE(ComputeLocalSurcharge(1, *s, flat, 1, layers, settings, f));
  EXPECT_EQ(f.Kind, 5);
  EXPECT_EQ(f.Name, "NENÍ SPOČTENO");
}

TEST_F(SurchargePressures, FullAreaThroughTheLayerCoefficients) {
  TQLVrstva1DList layers;
  AddLayer(layers, 0, 4, 30);
  AddLayer(layers, 4, 6, 20);
  auto s = Strip(10, 0, 0);
  s->Typ = TQLPritizeni::kCeloplosne;
  TTLPressureForce f;
  ComputeFullAreaSurcharge(*s, 4, layers, f);
  EXPECT_EQ(f.Name, "Přit.4 - celopl.");
  const double k2 = std::pow(std::tan(35 * kRad), 2);
  const double h1 = 10.0 / 3 * 4, h2 = 10 * k2 * 2;
  EXPECT_NEAR(-f.Fx, h1 + h2, 1e-9);
  EXPECT_NEAR(f.Point.Y, (h1 * 2 + h2 * 5) / (h1 + h2), 1e-9);
  s->Nazev = "Sklad";
  ComputeFullAreaSurcharge(*s, 4, layers, f);
  EXPECT_EQ(f.Name, "Sklad");
}

TEST(ElasticSurcharge, StripOnARigidWall) {
  const double q = 30, d = 1.5, b = 2;
  for (double z : {0.3, 1.0, 2.0, 5.0}) {
    const double a1 = std::atan((d + b) / z), a2 = std::atan(d / z);
    const double beta = a1 - a2, alpha = a2 + beta / 2;
    EXPECT_NEAR(ElasticStripPressure(q, d, b, z), 2 * q / std::numbers::pi * (beta - std::sin(beta) * std::cos(2 * alpha)),
                1e-12);
  }
  EXPECT_EQ(ElasticStripPressure(q, d, b, 0), 0);
}

TEST(ElasticSurcharge, StripResultantAgreesWithJarquio) {
  // Jarquio: P = q / 90 H (theta2 - theta1), theta1 = atan(d / H), theta2 = atan((d + b) / H) in
  // degrees, over the wall height H.
  TTLNastaveni settings;
  TQLVrstva1DList layers;
  const double height = 6;
  const int n = 600;
  for (int i = 0; i < n; ++i) AddLayer(layers, height * i / n, height * (i + 1) / n, 30);
  TTLSurchargePiece p;
  p.Q1 = p.Q2 = 25;
  p.X = 1;
  p.B = 2;
  TXYPtList d;
  SpreadElastic(p, d, layers, settings);
  const double t1 = std::atan(1 / height) / kRad, t2 = std::atan(3 / height) / kRad;
  EXPECT_NEAR(DiagramArea(d), 25 / 90.0 * height * (t2 - t1), 1e-3);
}

TEST(ElasticSurcharge, PointLoadIsBoussinesqOnARigidWall) {
  // Twice the radial stress of Boussinesq: P / pi (3 d^2 z / R^5 - (1 - 2 nu) / (R (R + z))).
  const double p = 100;
  for (double nu : {0.2, 0.35, 0.5})
    for (double z : {0.5, 1.0, 3.0}) {
      const double d = 2, r = std::hypot(d, z);
      const double expected = p / std::numbers::pi * (3 * d * d * z / std::pow(r, 5) - (1 - 2 * nu) / (r * (r + z)));
      EXPECT_NEAR(ElasticPointPressure(p, d, nu, z), std::max(0.0, expected), 1e-12) << nu << " " << z;
    }
  EXPECT_EQ(ElasticPointPressure(p, 0, 0.3, 0), 0);
  EXPECT_EQ(ElasticPointPressure(p, 2, 0.3, -1), 0);
  EXPECT_GE(ElasticPointPressure(p, 2, 0.0, 0.01), 0);
}

TEST_F(SurchargePressures, PointLoadNearTheWallByTheWedge) {
  TQLVrstva1DList layers;
  AddLayer(layers, 0, 10, 30);
  auto s = Strip(60, 0.5, 2);
  s->Typ = TQLPritizeni::kBodove;
  s->Sirka = 1;
  TTLPressureForce f;
  ComputeLocalSurcharge(0, *s, flat, 5, layers, settings, f);
  EXPECT_EQ(f.Name, "Přit.5 - bodové");
  // Spread from x1 = 0.5 to x2 = 2.5 with Q = P / (2 (x + b) + l) = 10 kN/m.
  EXPECT_NEAR(layers.GetVrstva(2)->Horni, 0.5 * std::tan(30 * kRad), 1e-9);
  EXPECT_NEAR(-f.Fx, std::tan(30 * kRad) * 10, 1e-9);
}
