#include "TL_ZemniKlin.h"

#include "TL_Base.h"
#include "TL_Vrstva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

class TWedgeFaze : public TTLFaze {
  VELT_CLASS(TWedgeFaze)
  TWedgeFaze() = default;
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 1; }
  double GetPressureForceFactor() const override { return factor; }
  double GetMaterialUnitWeight() const override { return unit_weight; }
  double factor = 1.0;
  double unit_weight = 23.0;
};
VELT_DEFINE_CLASS(TWedgeFaze, TTLFaze)

TQLVrstva1D* Layer(double top, double bottom, double phi, double gamma, double gamma_su = 0) {
  auto* v = new TQLVrstva1D;
  v->Horni = top;
  v->Dolni = bottom;
  v->Stred = (top + bottom) / 2;
  v->Mocnost = bottom - top;
  v->Fi = phi;
  v->Gama = gamma;
  v->GamaSu = gamma_su;
  return v;
}

struct Work {
  Work() : work{stage, layers, forces} {}
  TWedgeFaze stage;
  TQLVrstva1DList layers;
  TTLSpoctenaSilaList forces;
  velt::tl::TTLStageWork work;
};

TXYPtList Points(const std::vector<TXYPt>& p) { return TXYPtList(p); }

TEST(EarthWedge, WedgeAngleOnFlatTerrainIsFortyFiveLessHalfPhi) {
  for (double phi : {10.0, 20.0, 30.0, 37.5, 45.0}) {
    SCOPED_TRACE(phi);
    EXPECT_NEAR(velt::tl::WedgeAngle(phi, 0, 0), (45 - phi / 2) * kDeg, 1e-4);
  }
  EXPECT_EQ(velt::tl::WedgeAngle(30, 30, 0), 0.0);  // slope as steep as phi
  EXPECT_EQ(velt::tl::WedgeAngle(30, 35, 0), 0.0);
  EXPECT_EQ(velt::tl::WedgeAngle(30, 0, 2), 0.0);   // at rest
  EXPECT_EQ(velt::tl::WedgeAngle(0, -10, 0), 0.0);  // no friction: no finite root, vertical back
  // On a slope the plane steepens towards the vertical.
  const double sloped = velt::tl::WedgeAngle(30, 15, 0);
  EXPECT_GT(sloped, 0);
  EXPECT_LT(sloped, 30 * kDeg);
}

TEST(StructureWeight, BodyWeightWithUplift) {
  // A block 2 m wide and 3 m high behind x = 0, unit weight 23.
  const TXYPtList block = Points({{0, 0}, {0, 3}, {-2, 3}, {-2, 0}});
  struct Case {
    std::int32_t water;
    double behind, front;
    double fz, x, z;
  };
  // Below the deeper level (2 m) 2 m2 are submerged: U = 20 at depth 2.5.
  const std::vector<Case> cases = {
      {TTLVoda::kBezVody, 1, 2, 138, -1, 1.5},
      {TTLVoda::kZaKonstrukci, 1, 2, 138, -1, 1.5},
      {TTLVoda::kPorovyTlak, 1, 2, 138, -1, 1.5},
      {TTLVoda::kNepropustne, 1, 2, 118, -1, (138 * 1.5 - 20 * 2.5) / 118},
      {TTLVoda::kProudeni, 2, 1, 118, -1, (138 * 1.5 - 20 * 2.5) / 118},
      {TTLVoda::kProudeni, 4, 5, 138, -1, 1.5},  // the structure above the water
  };
  for (const Case& c : cases) {
    Work w;
    TTLVoda water;
    water.Typ = c.water;
    water.HladinaZa = c.behind;
    water.HladinaPred = c.front;
    velt::tl::AddStructureWeight(block, water, w.work);
    ASSERT_EQ(w.forces.GetCount(), 1);
    const TTLSpoctenaSila& f = *w.forces.GetSila(w.forces.GetBaseIndex());
    EXPECT_EQ(f.Nazev, "Tíh.- zeď");
    EXPECT_EQ(f.Typ, TTLSpoctenaSila::kTiha);
    EXPECT_EQ(f.Fx, 0);
    EXPECT_NEAR(f.Fz, c.fz, 1e-9);
    EXPECT_NEAR(f.Bod.X, c.x, 1e-9);
    EXPECT_NEAR(f.Bod.Y, c.z, 1e-9);
  }
}

TEST(StructureWeight, BodyAsHeavyAsItsUpliftStaysFinite) {
  // A body of unit weight 10 wholly under water: no net force, its point stays at the centroid.
  Work w;
  w.stage.unit_weight = 10;
  TTLVoda water;
  water.Typ = TTLVoda::kNepropustne;
  water.HladinaZa = water.HladinaPred = -1;
  velt::tl::AddStructureWeight(Points({{0, 0}, {0, 1}, {-1, 1}, {-1, 0}}), water, w.work);
  const TTLSpoctenaSila& f = *w.forces.GetSila(w.forces.GetBaseIndex());
  EXPECT_NEAR(f.Fz, 0, 1e-9);
  EXPECT_TRUE(std::isfinite(f.Bod.X) && std::isfinite(f.Bod.Y));
  EXPECT_NEAR(f.Bod.X, -0.5, 1e-9);
  EXPECT_NEAR(f.Bod.Y, 0.5, 1e-9);
}

TEST(EarthWedge, HeelCarriesATrapezoidOfSoil) {
  // Cantilever back: stem x = 0 down to 4 m, heel to x = 1.5, base to 4.5 m; one soil, phi 30.
  Work w;
  w.stage.factor = 1.0;
  w.layers.Add(Layer(0, 4.5, 30, 18));
  const TXYPtList face = Points({{0, 0}, {0, 4}, {1.5, 4}, {1.5, 4.5}});
  TTLRiruz flat;
  flat.Typ = TTLRiruz::kRovny;
  TTLVoda dry;
  std::int32_t index = face.GetLastIndex() + 1;
  ASSERT_TRUE(velt::tl::FindWedgeStart(face, index, 0, w.work));
  EXPECT_EQ(index, face.GetBaseIndex() + 2);
  double extra = 0;
  velt::tl::BuildEarthWedge(0, flat, dry, extra, index, face, w.work);
  ASSERT_EQ(w.forces.GetCount(), 1);
  const TTLSpoctenaSila& f = *w.forces.GetSila(w.forces.GetBaseIndex());
  EXPECT_EQ(f.Nazev, "Tíh.- zemní klín");
  EXPECT_EQ(f.Typ, TTLSpoctenaSila::kTihaKlinu);
  // The slip plane rises at 30° from the vertical from the heel's end to the surface.
  const double top_width = 1.5 + 4 * std::tan(30 * kDeg);
  EXPECT_NEAR(f.Bod3.X, top_width, 1e-4);
  EXPECT_NEAR(f.Bod3.Y, 0, 1e-9);
  EXPECT_NEAR(extra, top_width, 1e-4);
  EXPECT_NEAR(f.Fz, 18 * (1.5 + top_width) / 2 * 4, 1e-2);
  EXPECT_EQ(f.Bod2.X, 1.5);
  // The layers along the virtual back lean at -30° and take friction phi.
  EXPECT_NEAR(velt::tl::Alfa(*w.layers.GetVrstva(1)), -30 * kDeg, 1e-4);
  EXPECT_EQ(velt::tl::Delta(*w.layers.GetVrstva(1)), 30);
  // No further step above the heel.
  EXPECT_FALSE(velt::tl::FindWedgeStart(face, index, 0, w.work));

  // The pressure-force factor scales the wedge's weight.
  Work scaled;
  scaled.stage.factor = 0.5;
  scaled.layers.Add(Layer(0, 4.5, 30, 18));
  std::int32_t start = face.GetBaseIndex() + 2;
  double e2 = 0;
  velt::tl::BuildEarthWedge(0, flat, dry, e2, start, face, scaled.work);
  EXPECT_NEAR(scaled.forces.GetSila(1)->Fz, f.Fz / 2, 1e-9);
}

TEST(EarthWedge, VerticalBackHasNoWedge) {
  Work w;
  w.layers.Add(Layer(0, 4, 30, 18));
  const TXYPtList face = Points({{0, 0}, {0, 4}});
  std::int32_t index = face.GetLastIndex() + 1;
  EXPECT_FALSE(velt::tl::FindWedgeStart(face, index, 0, w.work));
  // A step inwards (x decreasing) is no start either.
  const TXYPtList inward = Points({{0, 0}, {0, 2}, {-1, 2}, {-1, 4}});
  index = inward.GetLastIndex() + 1;
  EXPECT_FALSE(velt::tl::FindWedgeStart(inward, index, 0, w.work));
}

TEST(EarthWedge, SlopeSteeperThanPhiGivesAVerticalBackToTheSurface) {
  Work w;
  w.layers.Add(Layer(0, 4.5, 30, 20));
  const TXYPtList face = Points({{0, 0}, {0, 4}, {1.5, 4}, {1.5, 4.5}});
  TTLRiruz slope;
  slope.Typ = TTLRiruz::kSklon;
  slope.Beta = 35;
  TTLVoda dry;
  std::int32_t index = face.GetBaseIndex() + 2;
  double extra = 0;
  velt::tl::BuildEarthWedge(0, slope, dry, extra, index, face, w.work);
  const TTLSpoctenaSila& f = *w.forces.GetSila(1);
  const double rise = 1.5 * std::tan(35 * kDeg);  // the surface above the heel's end
  EXPECT_NEAR(f.Bod3.X, 1.5, 1e-4);
  EXPECT_NEAR(f.Bod3.Y, -rise, 1e-4);
  EXPECT_NEAR(w.layers.GetVrstva(1)->Horni, -rise, 1e-4);  // the top layer reaches the surface
  EXPECT_NEAR(velt::tl::Alfa(*w.layers.GetVrstva(1)), 0, 1e-4);
  // Rectangle under the heel plus the triangle of the slope between the stem and the back.
  EXPECT_NEAR(f.Fz, 20 * (1.5 * 4 + 0.5 * 1.5 * rise), 1e-2);
}

TEST(EarthWedge, WedgeEndsWhereTheBackMeetsTheStemAgain) {
  // The stem leans out over the heel: a vertical virtual back (slope beyond phi) from the heel's
  // end (1, 4) meets the stem at (1, 3).
  Work w;
  w.layers.Add(Layer(0, 4.5, 30, 20));
  const TXYPtList face = Points({{0, 0}, {2, 2}, {0, 4}, {1, 4}, {1, 4.5}});
  TTLRiruz slope;
  slope.Typ = TTLRiruz::kSklon;
  slope.Beta = 35;
  TTLVoda dry;
  std::int32_t index = face.GetLastIndex() + 1;
  ASSERT_TRUE(velt::tl::FindWedgeStart(face, index, 0, w.work));
  ASSERT_EQ(index, 3);
  double extra = 0;
  velt::tl::BuildEarthWedge(0, slope, dry, extra, index, face, w.work);
  ASSERT_EQ(w.forces.GetCount(), 1);
  const TTLSpoctenaSila& f = *w.forces.GetSila(1);
  EXPECT_NEAR(f.Bod3.X, 1, 1e-4);
  EXPECT_NEAR(f.Bod3.Y, 3, 1e-4);
  EXPECT_EQ(extra, 0);
  EXPECT_NEAR(f.Fz, 20 * 0.5, 1e-3);  // the triangle (1, 3), (0, 4), (1, 4)
  EXPECT_EQ(w.layers.GetCount(), 2);  // a boundary at the meeting depth
  EXPECT_NEAR(w.layers.GetVrstva(1)->Dolni, 3, 1e-4);
}

TEST(EarthWedge, WeightBelowTheWaterUsesTheSubmergedWeight) {
  Work w;
  w.layers.Add(Layer(0, 2, 30, 19, 9));
  w.layers.Add(Layer(2, 4, 30, 19, 9));
  TTLVoda water;
  water.Typ = TTLVoda::kZaKonstrukci;
  water.HladinaZa = 2;
  velt::tl::AddWedgeWeight(Points({{0, 0}, {1, 0}, {1, 4}, {0, 4}}), water, w.work);
  const TTLSpoctenaSila& f = *w.forces.GetSila(1);
  EXPECT_NEAR(f.Fz, 2 * 19 + 2 * 9, 1e-9);
  EXPECT_NEAR(f.Bod.X, 0.5, 1e-9);
  EXPECT_NEAR(f.Bod.Y, (38 * 1 + 18 * 3) / 56.0, 1e-9);
  // With water of the pore-pressure kind the full weight counts.
  Work dry;
  dry.layers.Add(Layer(0, 4, 30, 19, 9));
  water.Typ = TTLVoda::kPorovyTlak;
  velt::tl::AddWedgeWeight(Points({{0, 0}, {1, 0}, {1, 4}, {0, 4}}), water, dry.work);
  EXPECT_NEAR(dry.forces.GetSila(1)->Fz, 76, 1e-9);
}

}  // namespace
