// Interface elements against hand-worked values: the relative displacement of the two sides in
// the frame of side one, the nodal-integration stiffness, the weights of the three-node sides,
// the loads a plane interface takes, and the initial traction of a smoothed stress.

#include "ElementFixture.h"
#include "elements/types/Interface.h"
#include "prepost/Stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::fesolver {
namespace {

constexpr double ks = 2000, kn = 5000, thickness = 0.5;

struct InterfaceRun : HandRun {
  explicit InterfaceRun(const char* type = "C4n2D") : HandRun(type) {
    material.tc11 = ks;
    material.tc22 = kn;
    material.tc33 = kn;
    material.t = thickness;
    auxiliary->load_histories[0].factor = 1;
    problem->solution_flags = kFinalUpdate;  // full element matrices, the committing pass
  }
  // Two coincident sides from (x, y) along the angle a with length L; side one first.
  Element& Plane(double x, double y, double a, double L, int per_side) {
    for (int side = 0; side < 2; ++side) {
      AddNode(x, y);
      AddNode(x + L * std::cos(a), y + L * std::sin(a));
      if (per_side == 3) AddNode(x + L / 2 * std::cos(a), y + L / 2 * std::sin(a));
    }
    std::vector<int> all(2 * per_side);
    for (int i = 0; i < 2 * per_side; ++i) all[i] = i;
    return AddElement(all);
  }
};

// Gives every node of side two the displacement (dx, dy) for the next stress update.
void MoveSideTwo(Element& e, double dx, double dy) {
  const size_t h = e.node.size() / 2;
  for (size_t i = h; i < e.node.size(); ++i) e.node[i]->du = {dx, dy};
}

TEST(Interface, StrainIsTheRelativeDisplacementInTheFrameOfSideOne) {
  const double delta = 1e-3;
  struct Case {
    const char* what;
    double angle;
    int per_side;
    double along, across;  // side two moved along side one and across it (left normal)
  } cases[] = {
      {"horizontal, moved up", 0, 2, 0, delta},
      {"horizontal, moved right", 0, 2, delta, 0},
      {"inclined 30 degrees, opened", M_PI / 6, 2, 0, delta},
      {"inclined 30 degrees, slid back", M_PI / 6, 2, -delta, 0},
      {"pointing left, moved down", M_PI, 2, 0, delta},
      {"three-node sides, opened and slid", 1.0, 3, 0.5 * delta, delta},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InterfaceRun run;
    if (c.per_side == 3) FillElementDefinition(run.definition, "C6n2D", 2);
    Element& e = run.Plane(1, 2, c.angle, 3, c.per_side);
    const double co = std::cos(c.angle), si = std::sin(c.angle);
    MoveSideTwo(e, c.along * co - c.across * si, c.along * si + c.across * co);
    Interface_StressSetup(e);
    ASSERT_EQ(problem->status, 0);
    for (size_t ip = 0; ip < static_cast<size_t>(c.per_side); ++ip) {
      const IntPoint& p = e.int_points[ip];
      EXPECT_NEAR(p.strain[0], c.along, 1e-15) << ip;
      EXPECT_NEAR(p.strain[1], c.across, 1e-15) << ip;
      EXPECT_NEAR(p.stress[0], ks * c.along, 1e-10) << ip;
      EXPECT_NEAR(p.stress[1], kn * c.across, 1e-10) << ip;
    }
    // The points sit on side one's nodes: 1, then the middle node, then 2.
    EXPECT_NEAR(e.int_points[0].x, 1, 1e-15);
    EXPECT_NEAR(e.int_points[c.per_side - 1].x, 1 + 3 * co, 1e-12);
    if (c.per_side == 3) {
      EXPECT_NEAR(e.int_points[1].y, 2 + 1.5 * si, 1e-12);
    }
  }
}

TEST(Interface, UniformOpeningLoadsTheNodesByTheirShareOfTheSide) {
  // A uniform traction q over a side of length L: L/2 per node for two-node sides; L/6, L/6 and
  // 2L/3 (ends, middle) for three-node sides, as the integrals of the shape functions give.
  const double L = 3, delta = 1e-3, q = kn * delta;
  for (int per_side : {2, 3}) {
    SCOPED_TRACE(per_side);
    InterfaceRun run;
    if (per_side == 3) FillElementDefinition(run.definition, "C6n2D", 2);
    Element& e = run.Plane(0, 0, 0, L, per_side);
    MoveSideTwo(e, 0, delta);
    Interface_StressSetup(e);
    const std::vector<double> share = per_side == 2 ? std::vector<double>{0.5, 0.5}
                                                    : std::vector<double>{1.0 / 6, 1.0 / 6, 2.0 / 3};
    for (int a = 0; a < per_side; ++a) {
      const double f = q * L * thickness * share[a];
      // Internal forces: minus the traction's share on side one, plus it on side two.
      EXPECT_NEAR(e.eq_force[2 * a + 1], -f, 1e-9) << a;
      EXPECT_NEAR(e.eq_force[2 * (a + per_side) + 1], f, 1e-9) << a;
      EXPECT_NEAR(e.eq_force[2 * a], 0, 1e-12) << a;
    }
    // Energy of the opening: half of traction times opening times area.
    EXPECT_NEAR(e.energy, 0.5 * q * delta * L * thickness, 1e-12);
  }
}

TEST(Interface, StiffnessCouplesOnlyOppositeNodesThroughTheRotatedContactMatrix) {
  InterfaceRun run;
  const double a = M_PI / 6, L = 2, c = std::cos(a), s = std::sin(a);
  Element& e = run.Plane(0, 0, a, L, 2);
  Interface_ElementSetup(e);
  ASSERT_EQ(e.stiffmat.size(), 64u);
  // J t Tᵀ D T with T = [[c, s], [-s, c]] and D = diag(ks, kn), worked out by hand.
  const double w = L / 2 * thickness;
  const double k[2][2] = {{ks * c * c + kn * s * s, (ks - kn) * c * s}, {(ks - kn) * c * s, ks * s * s + kn * c * c}};
  auto K = [&](int i, int j) { return e.stiffmat[static_cast<size_t>(i) * 8 + j]; };
  for (int node = 0; node < 2; ++node) {
    const int one = 2 * node, two = 2 * (node + 2), other = 2 * (1 - node);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) {
        EXPECT_NEAR(K(one + i, one + j), w * k[i][j], 1e-9);
        EXPECT_NEAR(K(two + i, two + j), w * k[i][j], 1e-9);
        EXPECT_NEAR(K(one + i, two + j), -w * k[i][j], 1e-9);
        EXPECT_NEAR(K(one + i, other + j), 0, 1e-12);
        EXPECT_NEAR(K(one + i, other + 4 + j), 0, 1e-12);
      }
  }
  // The symmetric global form keeps the upper triangle only.
  problem->solution_flags |= kSymmetric;
  Interface_ElementSetup(e);
  EXPECT_EQ(e.stiffmat.size(), 36u);
}

TEST(Interface, PlaneInterfaceTakesOnlyPrescribedDisplacements) {
  InterfaceRun run;
  const double L = 2, delta = 0.01;
  Element& e = run.Plane(0, 0, 0, L, 2);
  for (int kind : {0, 2, 4, 9}) {
    problem->load_type = kind;
    e.eq_force.assign(8, 1.0);
    Interface_EquivForces(e);
    EXPECT_EQ(e.eq_force, std::vector<double>(8, 0.0)) << kind;
  }
  // Side two's node 3 pushed up by delta: minus the stiffness times it.
  VectorLoad up;
  up.value[1] = delta;
  e.node[2]->forced_disp = &up;
  problem->load_type = 8;
  Interface_EquivForces(e);
  const double f = kn * delta * L / 2 * thickness;
  EXPECT_NEAR(e.eq_force[1], f, 1e-12);
  EXPECT_NEAR(e.eq_force[5], -f, 1e-12);
  EXPECT_NEAR(e.eq_force[3], 0, 1e-12);
  EXPECT_TRUE(e.stiffmat.empty());
}

TEST(Interface, InitialTractionIsTheSmoothedStressOnSideOnesNormal) {
  InterfaceRun run;
  const double a = M_PI / 6, c = std::cos(a), s = std::sin(a);
  Element& e = run.Plane(0, 0, a, 2, 2);
  Node& node = *e.node[0];
  const double xx = -10, yy = -20, xy = 5;
  node.smoothed.stress = {xx, yy, xy, -7};
  IntPoint& p = e.int_points[0];
  p.stress = {1, 2};
  InterfaceInitialTractions(e, node, p);
  // Normal (-s, c): σn = nᵀσn, τ along (c, s).
  const double sn = xx * s * s + yy * c * c - 2 * xy * s * c;
  const double tau = (yy - xx) * s * c + xy * (c * c - s * s);
  EXPECT_NEAR(p.stress[0], 1 + tau, 1e-12);
  EXPECT_NEAR(p.stress[1], 2 + sn, 1e-12);
  // A node without a smoothed stress gives nothing.
  IntPoint& q = e.int_points[1];
  q.stress = {3, 4};
  InterfaceInitialTractions(e, *e.node[1], q);
  EXPECT_EQ(q.stress, (std::vector<double>{3, 4}));
}

TEST(Interface, SpatialInterfaceOpensNormalToItsTrianglesAndIntegratesTheirArea) {
  InterfaceRun run("C6n3D");
  // Side one: the triangle (0,0,1), (2,0,1), (0,3,1) in the plane z = 1; normal +z, area 3.
  const double corners[3][2] = {{0, 0}, {2, 0}, {0, 3}};
  for (int side = 0; side < 2; ++side)
    for (const auto& xy : corners) run.AddNode(xy[0], xy[1]).z = 1;
  Element& e = run.AddElement({0, 1, 2, 3, 4, 5});
  const double delta = 1e-3;
  for (int i = 3; i < 6; ++i) e.node[i]->du = {0.5 * delta, 0, delta};
  Interface_StressSetup(e);
  for (int ip = 0; ip < 3; ++ip) {
    EXPECT_NEAR(e.int_points[ip].strain[0], 0.5 * delta, 1e-15);
    EXPECT_NEAR(e.int_points[ip].strain[1], 0, 1e-15);
    EXPECT_NEAR(e.int_points[ip].strain[2], delta, 1e-15);
    EXPECT_NEAR(e.int_points[ip].z, 1, 1e-15);
  }
  // The side's normal forces add up to the traction times the area.
  double fz = 0;
  for (int i = 3; i < 6; ++i) fz += e.eq_force[3 * i + 2];
  EXPECT_NEAR(fz, kn * delta * 3, 1e-6);
  problem->load_type = 2;
  EXPECT_THROW(Interface_EquivForces(e), RunStop);
  EXPECT_NE(Log().Errors().find("Function EquivForces : unsupported type of load 2\n"), std::string::npos);
}

TEST(Interface, DegenerateSidesAndMissingAveragingStop) {
  InterfaceRun run;
  Element& e = run.Plane(1, 1, 0, 0, 2);
  EXPECT_THROW(Interface_ElementSetup(e), RunStop);
  EXPECT_NE(Log().Errors().find("element #1 has sides of zero length"), std::string::npos) << Log().Errors();
  double values[2], measure;
  EXPECT_THROW(run.definition.AverageFieldSetup(e, 1, values, 2, &measure), RunStop);
  EXPECT_NE(Log().Errors().find("Function AverageField() : Not implemented. Element #1 "), std::string::npos);
  EXPECT_THROW(run.definition.Smoothing(e), RunStop);
  EXPECT_NE(Log().Errors().find("Function Smoothing() : Not implemented. Element #1 "), std::string::npos);
}

}  // namespace
}  // namespace velt::fesolver
