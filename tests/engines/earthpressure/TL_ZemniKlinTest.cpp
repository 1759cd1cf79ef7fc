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

TEST(EarthWedge, VirtualBackRisesFromTheHeelsEndTowardsTheStem) {
  // One soil, phi 30: the slip plane leans 30° from the vertical, rising from the outer end of the
  // step towards the wall. The wedge is the soil on the step between the face and that plane.
  const double t = std::tan(30 * kDeg);
  struct Case {
    const char* name;
    std::vector<TXYPt> face;
    std::int32_t start;  // the face point where the wedge starts (from 1)
    TXYPt end;           // the virtual back's upper end
    double area;         // of the wedge, by hand
    double extra;
  };
  const std::vector<Case> cases = {
      // Heel 1.5 under a 4 m stem: the plane meets the stem again 1.5 / tan 30 above the heel.
      {"short heel", {{0, 0}, {0, 4}, {1.5, 4}, {1.5, 4.5}}, 3, {0, 4 - 1.5 / t}, 0.5 * 1.5 * (1.5 / t), 0},
      // Heel 3: the plane reaches the surface 4 tan 30 short of the heel's end; a trapezoid.
      {"long heel", {{0, 0}, {0, 4}, {3, 4}, {3, 4.5}}, 3, {3 - 4 * t, 0}, (3 + 3 - 4 * t) / 2 * 4, 3 - 4 * t},
      // A back battered at 45° is flatter than the plane: the triangle of soil resting on it.
      {"flat batter", {{0, 0}, {4, 4}, {4, 4.5}}, 2, {4 - 4 * t, 0}, 0.5 * (4 - 4 * t) * 4, 4 - 4 * t},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Work w;
    w.layers.Add(Layer(0, 4.5, 30, 18));
    const TXYPtList face = Points(c.face);
    TTLRiruz flat;
    flat.Typ = TTLRiruz::kRovny;
    TTLVoda dry;
    std::int32_t index = face.GetLastIndex() + 1;
    ASSERT_TRUE(velt::tl::FindWedgeStart(face, index, 0, w.work));
    EXPECT_EQ(index, face.GetBaseIndex() + c.start - 1);
    double extra = 0;
    velt::tl::BuildEarthWedge(0, flat, dry, extra, index, face, w.work);
    ASSERT_EQ(w.forces.GetCount(), 1);
    const TTLSpoctenaSila& f = *w.forces.GetSila(w.forces.GetBaseIndex());
    EXPECT_EQ(f.Nazev, "Tíh.- zemní klín");
    EXPECT_EQ(f.Typ, TTLSpoctenaSila::kTihaKlinu);
    EXPECT_NEAR(f.Bod3.X, c.end.X, 1e-4);
    EXPECT_NEAR(f.Bod3.Y, c.end.Y, 1e-4);
    EXPECT_NEAR(extra, c.extra, 1e-4);
    EXPECT_NEAR(f.Fz, 18 * c.area, 1e-2);
    EXPECT_LE(f.Bod2.X, c.face.back().X);
    // The layer along the virtual back leans at +30° (its foot further out than its top) and
    // takes friction phi.
    TQLVrstva1D& along = *w.layers.GetVrstva(w.layers.IndexAtDepth((c.end.Y + 4) / 2));
    EXPECT_NEAR(velt::tl::Alfa(along), 30 * kDeg, 1e-4);
    EXPECT_EQ(velt::tl::Delta(along), 30);
  }

  // The pressure-force factor scales the wedge's weight.
  const TXYPtList face = Points({{0, 0}, {0, 4}, {1.5, 4}, {1.5, 4.5}});
  TTLRiruz flat;
  TTLVoda dry;
  double weight = 0;
  for (double factor : {1.0, 0.5}) {
    Work w;
    w.stage.factor = factor;
    w.layers.Add(Layer(0, 4.5, 30, 18));
    std::int32_t start = face.GetBaseIndex() + 2;
    double extra = 0;
    velt::tl::BuildEarthWedge(0, flat, dry, extra, start, face, w.work);
    if (factor == 1.0)
      weight = w.forces.GetSila(1)->Fz;
    else
      EXPECT_NEAR(w.forces.GetSila(1)->Fz, weight / 2, 1e-9);
    // No further step above the heel.
    EXPECT_FALSE(velt::tl::FindWedgeStart(face, start, 0, w.work));
  }
}

TEST(EarthWedge, BackSteeperThanTheSlipPlaneGetsNoWedge) {
  // A back battered 5:1 (11.3° from the vertical) under phi 30: the plane would enter the body.
  Work w;
  w.layers.Add(Layer(0, 5.5, 30, 18));
  const TXYPtList face = Points({{0, 0}, {1, 5}, {1, 5.5}});
  TTLRiruz flat;
  TTLVoda dry;
  std::int32_t index = face.GetLastIndex() + 1;
  double extra = 0;
  while (velt::tl::FindWedgeStart(face, index, 0, w.work)) velt::tl::BuildEarthWedge(0, flat, dry, extra, index, face, w.work);
  EXPECT_EQ(w.forces.GetCount(), 0);
  EXPECT_EQ(extra, 0);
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
