// The size design of a rectangular footing: the equivalent height of slab and overburden, the
// entered and the computed design pressure with its iteration and its limit, centric and
// eccentric columns, the least overhang and a stepped slab.

#include "Vudid_NavrhRozmeru.h"
#include "ZarvokTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velt::footing;
using zarvoktest::Document;
using zarvoktest::Layer;

TEST(FootingSizeDesign, TheEquivalentHeightWeighsSlabAndOverburdenWithTheirOwnFactors) {
  TVudidGeometrie g;
  g.d = 1.2, g.t = 0.4, g.gama_Nadlozi = 20;
  // 0.8 20 1.3 + 0.4 25 1.1 = 20.8 + 11.0 kPa.
  EXPECT_NEAR(EquivalentHeight(g, 25) * 25, 31.8, 1e-12);
  // No overburden term once the slab reaches the finished terrain.
  g.d = 0.3;
  EXPECT_NEAR(EquivalentHeight(g, 25) * 25, 0.4 * 25 * 1.1, 1e-12);
}

// A centric load on the default footing (d 1.2, t 0.4) with R_d entered as 30: the design works with
// 50 kPa, which leaves 50 - 31.8 = 18.2 kPa for 182 kN: x^2 >= 10 m2, the 10 cm square 3.2 m (3.1 m
// with the overburden divided also by its factor, 20.1 kPa left).
TEST(FootingSizeDesign, AnEnteredPressureBelowFiftyIsTakenAsFifty) {
  Document t;
  t.Square(2.0, 0.4, 1.2, 2.0);
  t.AddLoad(182);
  TSizeDesign design;
  design.Rd = 30;
  ASSERT_TRUE(DesignFootingSize(t.doc, false, design));
  EXPECT_EQ(design.Rd, 50);
  EXPECT_NEAR(design.x, 3.2, 1e-9);
  EXPECT_NEAR(design.y, 3.2, 1e-9);
  EXPECT_EQ(design.dx, 0);
  EXPECT_EQ(design.dy, 0);
  const TVudidGeometrie& g = t.geo();
  EXPECT_NEAR(g.ax, 1.4, 1e-9);
  EXPECT_NEAR(g.by, 1.4, 1e-9);
  // The slab's weight with its factor, 3.2 x 3.2 x 0.4 x 25 x 1.1.
  EXPECT_NEAR(design.G, 3.2 * 3.2 * 0.4 * 25 * 1.1, 1e-6);
  EXPECT_NE(design.Text.find("< 50.00"), std::string::npos) << design.Text;
}

// A moment turns the centric footing's search, but its overhangs stay equal on both sides; an
// eccentric column moves off the footing centre against the moment.
TEST(FootingSizeDesign, ACentricFootingKeepsEqualOverhangsAndAnEccentricOneMovesItsColumn) {
  for (bool eccentric : {false, true}) {
    SCOPED_TRACE(eccentric);
    Document t;
    t.Square(2.0, 0.4, 1.2, 2.0);
    if (eccentric) {
      t.geo().TypVudid = TVudidGeometrie::kExcentricka;
      t.geo().Excentricka = true;
    }
    t.AddLoad(600, 0, 150);
    TSizeDesign design;
    design.Rd = 200;
    ASSERT_TRUE(DesignFootingSize(t.doc, false, design));
    const TVudidGeometrie& g = t.geo();
    EXPECT_NEAR(g.x, g.ax + g.bx + g.cx, 1e-12);
    EXPECT_NEAR(g.y, g.ay + g.by + g.cy, 1e-12);
    EXPECT_NEAR(design.dx, (g.bx - g.ax) / 2, 1e-12);
    if (eccentric) {
      EXPECT_NE(g.ax, g.bx);
    } else {
      EXPECT_EQ(g.ax, g.bx);
      EXPECT_EQ(g.ay, g.by);
      EXPECT_EQ(design.dx, 0);
      EXPECT_EQ(design.dy, 0);
    }
  }
}

// A column wider than the pressure asks: the search keeps the column's size, the overhangs come
// out as the least 0.05 m; a stepped slab takes its step's overhangs instead.
TEST(FootingSizeDesign, NoOverhangBelowFiveCentimetresAndNoSlabNarrowerThanItsStep) {
  for (std::int32_t type : {TVudidGeometrie::kCentricka, TVudidGeometrie::kStupnovitaCentricka}) {
    SCOPED_TRACE(type);
    Document t;
    t.Square(2.0, 0.4, 1.2, 2.0);
    TVudidGeometrie& g = t.geo();
    g.TypVudid = type;
    g.cx = g.cy = 1.5;
    g.avx = g.bvx = g.avy = g.bvy = 0.3;
    t.AddLoad(10);
    TSizeDesign design;
    design.Rd = 300;
    ASSERT_TRUE(DesignFootingSize(t.doc, false, design));
    const double overhang = type == TVudidGeometrie::kCentricka ? 0.05 : 0.3;
    EXPECT_NEAR(g.ax, overhang, 1e-12);
    EXPECT_NEAR(g.bx, overhang, 1e-12);
    EXPECT_NEAR(g.ay, overhang, 1e-12);
    EXPECT_NEAR(g.by, overhang, 1e-12);
    EXPECT_NEAR(design.x, 1.5 + 2 * overhang, 1e-12);
    EXPECT_EQ(g.avx, 0.3);
  }
}

// The design resistance of a footing on rock is the rock's, whatever the footing's size: the
// computed mode moves R_d from 300 kPa by 0.33 of the difference, so R - R_d shrinks by 0.67 an
// iteration and a pass ends after the first step of less than 1 kPa, 0.33 0.67^(n-1) |R - 300| < 1.
// The second pass then needs one step; the two may take 19 in all.
TEST(FootingSizeDesign, TheComputedPressureSettlesGeometricallyWithinNineteenIterations) {
  int passed = 0, failed = 0;
  for (double sigmaC : {10.0, 30.0, 100.0, 300.0}) {
    SCOPED_TRACE(sigmaC);
    Document t({{0, 0, 0, 22, 22, true}});
    t.doc.GetZeminy().GetZemina(t.doc.GetZeminy().GetBaseIndex())->sigma_c = sigmaC;
    t.Square(2.0, 0.4, 1.2, 2.0);
    t.AddLoad(3000);
    // The rock's resistance, from a record of the stage's own analysis.
    TVudid_1MS& r = t.AddRecord();
    t.stage().Vypocet1MS(1, nullptr, nullptr);
    const double R = r.Rd;
    ASSERT_GT(R, 0);
    int n = 1;
    while (0.33 * std::pow(0.67, n - 1) * std::fabs(R - 300) >= 1) ++n;
    TSizeDesign design;
    const bool ok = DesignFootingSize(t.doc, true, design);
    EXPECT_EQ(ok, n + 1 <= kSizeDesignIterations) << "R " << R << ", " << n << " iterations";
    if (ok) {
      EXPECT_NEAR(design.Rd, R, 1e-9);
      ++passed;
    } else {
      // R_d keeps the value of the last step: 300 + (R - 300)(1 - 0.67^k) after k = 19 steps.
      EXPECT_NEAR(design.Rd, R - (R - 300) * std::pow(0.67, kSizeDesignIterations), 1e-6 * R);
      ++failed;
    }
  }
  EXPECT_GT(passed, 0);
  EXPECT_GT(failed, 0);
}

}  // namespace

namespace {

// A footing the plan's entries would not take is no design: the plan stays as it was. Under 10^6 kN
// the overburden and the slab leave 0.25 kPa of the 50 at d 1.8904 m (50 - 1.4904 20 1.3 -
// 0.4 25 1.1), so the square reaches 2000 m with overhangs of 1000 m, which is taken; half a
// millimetre deeper it would need more.
TEST(FootingSizeDesign, AFootingBeyondWhatTheEntriesTakeIsNoDesignAndLeavesThePlan) {
  for (const auto& [d, designed] : {std::pair{1.8904, true}, {1.89045, false}}) {
    SCOPED_TRACE(d);
    Document t;
    t.Square(2.0, 0.4, d, 2.0);
    t.AddLoad(1e6);
    TSizeDesign design;
    design.Rd = 50;
    EXPECT_EQ(DesignFootingSize(t.doc, false, design), designed);
    const TVudidGeometrie& g = t.geo();
    EXPECT_TRUE(g.PlanInRange());
    if (designed) {
      EXPECT_GT(g.x, 2000);
    } else {
      EXPECT_EQ(g.x, 2.0);
      EXPECT_EQ(g.ax, 0.8);
      EXPECT_EQ(g.by, 0.8);
    }
  }
}

}  // namespace
