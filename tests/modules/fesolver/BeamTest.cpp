// The plane beams against the closed forms of shear-deformable beam theory: the element
// stiffness, a cantilever under tip force and tip moment, the equivalent loads of self-weight,
// and end hinges that release the moment.

#include "ElementFixture.h"
#include "elements/types/Beam.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>

namespace velt::fesolver {
namespace {

struct BeamRun : HandRun {
  explicit BeamRun(const char* type = "B2n2D", double G = 4000) : HandRun(type) {
    material.ga = G;
    material.a = 0.3;
    material.iz = 0.02;
    material.k = 5.0 / 6;
    auxiliary->load_histories[0].factor = 1;
    problem->solution_flags = 0;  // full element matrices
  }
  Node& Add(double x, double y) {
    Node& n = AddNode(x, y);
    n.du.assign(3, 0.0);
    return n;
  }
  double EI() const { return material.ea * material.iz; }
  double EA() const { return material.ea * material.a; }
  double kGA() const { return material.k * material.ga * material.a; }
};

double K(const Element& e, int i, int j) { return e.stiffmat[static_cast<size_t>(i) * e.LM.size() + j]; }

TEST(Beam, TwoNodeStiffnessIsTheShearDeformableBeamMatrix) {
  // Textbook matrix with Φ = 12EI/(kGAL²); G → ∞ gives the classical 12EI/L³, 6EI/L², 4EI/L, 2EI/L.
  for (double G : {4000.0, 1e15}) {
    BeamRun run("B2n2D", G);
    const double L = 2.5;
    run.Add(1, 2), run.Add(1 + L, 2);
    Element& e = run.AddElement({0, 1});
    Beam_ElementSetup(e);
    ASSERT_EQ(e.stiffmat.size(), 36u);
    const double EI = run.EI(), F = 12 * EI / (run.kGA() * L * L);
    if (G > 1e10) {
      EXPECT_LT(F, 1e-9);
    }
    const double tol = 1e-9 * run.EA();
    EXPECT_NEAR(K(e, 0, 0), run.EA() / L, tol);
    EXPECT_NEAR(K(e, 0, 3), -run.EA() / L, tol);
    EXPECT_NEAR(K(e, 1, 1), 12 * EI / (L * L * L * (1 + F)), tol);
    EXPECT_NEAR(K(e, 1, 2), 6 * EI / (L * L * (1 + F)), tol);
    EXPECT_NEAR(std::fabs(K(e, 2, 2)), (4 + F) * EI / (L * (1 + F)), tol);
    EXPECT_NEAR(std::fabs(K(e, 2, 5)), (2 - F) * EI / (L * (1 + F)), tol);
    EXPECT_NEAR(K(e, 1, 4), -K(e, 1, 1), tol);
    EXPECT_NEAR(K(e, 0, 1), 0, tol);
  }
}

// Fixed at node 1, loaded at the free end by P along the beam, P across it and a moment M; the
// beam is inclined so that the transformation to global axes takes part.
TEST(Beam, CantileverTipMovesAsBeamTheorySays) {
  for (const char* type : {"B2n2D", "B3n2D"}) {
    BeamRun run(type);
    const double L = 3, c = std::cos(0.5), s = std::sin(0.5);
    const bool three = std::string(type) == "B3n2D";
    run.Add(0, 0), run.Add(L * c, L * s);
    std::vector<int> nodes = {0, 1};
    if (three) run.Add(L * c / 2, L * s / 2), nodes.push_back(2);
    Element& e = run.AddElement(nodes);
    Beam_ElementSetup(e);
    const int m = static_cast<int>(e.LM.size()), free = m - 3;
    // Unknowns: node 2's (U, V, θ), then the middle node's.
    auto dof = [&](int k) { return k < 3 ? 3 + k : 6 + (k - 3); };
    Eigen::MatrixXd A(free, free);
    for (int i = 0; i < free; ++i)
      for (int j = 0; j < free; ++j) A(i, j) = K(e, dof(i), dof(j));
    struct Case { double axial, transverse, moment; };
    const double P = 7, M = 4;
    for (Case load : {Case{P, 0, 0}, Case{0, P, 0}, Case{0, 0, M}}) {
      if (three && load.transverse != 0) continue;  // quadratic rotation cannot hold a linear moment exactly
      Eigen::VectorXd f = Eigen::VectorXd::Zero(free);
      f(0) = load.axial * c - load.transverse * s;
      f(1) = load.axial * s + load.transverse * c;
      f(2) = load.moment;
      const Eigen::VectorXd u = A.lu().solve(f);
      const double along = u(0) * c + u(1) * s, across = -u(0) * s + u(1) * c;
      const double EI = run.EI();
      EXPECT_NEAR(along, load.axial * L / run.EA(), 1e-12) << type;
      EXPECT_NEAR(across,
                  load.transverse * (L * L * L / (3 * EI) + L / run.kGA()) + load.moment * L * L / (2 * EI),
                  1e-10)
          << type;
      EXPECT_NEAR(u(2), load.transverse * L * L / (2 * EI) + load.moment * L / EI, 1e-10) << type;
    }
  }
}

TEST(Beam, SelfWeightGivesHalfTheLoadAndTwelfthMoments) {
  for (double angle : {0.0, 0.6}) {
    BeamRun run;
    ScalarLoad gravity{-12, 0};
    const double L = 2, c = std::cos(angle), s = std::sin(angle);
    run.Add(0, 0), run.Add(L * c, L * s);
    Element& e = run.AddElement({0, 1});
    e.gravity = &gravity;
    problem->load_type = 2;
    Beam_EquivForces(e);
    const double q = -12;
    // Vertical load per unit length of the beam; its transverse share q·c makes the moments.
    EXPECT_NEAR(e.eq_force[0], 0, 1e-12);
    EXPECT_NEAR(e.eq_force[1], q * L / 2, 1e-12);
    EXPECT_NEAR(e.eq_force[4], q * L / 2, 1e-12);
    EXPECT_NEAR(e.eq_force[2], q * c * L * L / 12, 1e-12);
    EXPECT_NEAR(e.eq_force[5], -q * c * L * L / 12, 1e-12);
    for (int j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(e.Rp[j], e.dRp[j]);
    EXPECT_TRUE(e.stiffmat.empty());
    problem->load_type = 3;
    EXPECT_THROW(Beam_EquivForces(e), RunStop);
  }
}

TEST(Beam, MissingSectionValuesStopAndAZeroShearFactorMeansOne) {
  BeamRun run;
  run.material.k = 0;
  run.Add(0, 0), run.Add(1, 0);
  Element& e = run.AddElement({0, 1});
  Beam_ElementSetup(e);
  EXPECT_EQ(run.material.k, 1.0);
  run.material.iz = 0;
  EXPECT_THROW(Beam_ElementSetup(e), RunStop);
  EXPECT_NE(Log().Errors().find("Element 1 has 0.0 for moment of inertia (Iz)"), std::string::npos);
}

// A span of 2a on two elements under self-weight q: the beam is fixed at node 1 but hinged there,
// and propped at node 3, so it carries load as a simply supported beam.
TEST(Beam, HingedEndMakesAProppedCantileverSimplySupported) {
  BeamRun run;
  ScalarLoad gravity{-10, 0};
  const double a = 2, q = -10, L = 2 * a;
  run.Add(0, 0), run.Add(a, 0), run.Add(L, 0);
  Element& e1 = run.AddElement({0, 1});
  Element& e2 = run.AddElement({1, 2});
  e1.LM = {-1, -1, -3, 0, 1, 2};
  e2.LM = {0, 1, 2, 3, -1, 4};
  Eigen::MatrixXd A = Eigen::MatrixXd::Zero(5, 5);
  Eigen::VectorXd f = Eigen::VectorXd::Zero(5);
  problem->load_type = 2;
  for (Element* e : {&e1, &e2}) {
    e->gravity = &gravity;
    Beam_ElementSetup(*e);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j)
        if (e->LM[i] >= 0 && e->LM[j] >= 0) A(e->LM[i], e->LM[j]) += K(*e, i, j);
    Beam_EquivForces(*e);
    for (int i = 0; i < 6; ++i)
      if (e->LM[i] >= 0) f(e->LM[i]) += e->eq_force[i];
  }
  const Eigen::VectorXd u = A.lu().solve(f);
  // Midspan deflection of a simply supported shear-deformable beam.
  EXPECT_NEAR(u(1), 5 * q * std::pow(L, 4) / (384 * run.EI()) + q * L * L / (8 * run.kGA()), 1e-10);
  run.nodes[1].du = {u(0), u(1), u(2)};
  run.nodes[2].du = {u(3), 0, u(4)};
  problem->eta = 1;
  problem->forceddisp_factor = 1;
  problem->solution_flags = kFinalUpdate;
  Beam_StressSetup(e1);
  Beam_StressSetup(e2);
  EXPECT_NEAR(e1.R[2], 0, 1e-9);                              // no moment at the hinge
  EXPECT_NEAR(std::fabs(e1.R[5]), -q * L * L / 8, 1e-9);      // qL²/8 at midspan
  EXPECT_NEAR(std::fabs(e2.R[2]), -q * L * L / 8, 1e-9);
  EXPECT_NEAR(e1.R[1], -q * L / 2, 1e-9);  // the support pushes up with half the load
}

TEST(Beam, BothEndsHingedCarryNoEndMomentAndOnlyTheMeanSpanMoment) {
  BeamRun run;
  ScalarLoad gravity{-6, 0};
  const double L = 3, q = -6;
  run.Add(0, 0), run.Add(L, 0);
  Element& e = run.AddElement({0, 1});
  e.LM = {-1, -1, -3, 0, -1, -3};
  e.gravity = &gravity;
  problem->load_type = 2;
  Beam_EquivForces(e);
  problem->eta = 1;
  problem->forceddisp_factor = 1;
  problem->solution_flags = kFinalUpdate | kSymmetric;
  Beam_StressSetup(e);
  EXPECT_NEAR(e.R[2], 0, 1e-9);
  EXPECT_NEAR(e.R[5], 0, 1e-9);
  // End rotations ±qL³/(24EI) leave a constant moment, the mean qL²/12 of the parabola.
  for (const IntPoint& p : e.int_points) EXPECT_NEAR(std::fabs(p.stress[1]), -q * L * L / 12, 1e-9);
  EXPECT_NEAR(std::fabs(e.int_points[0].strain[1]), 2 * (-q * L * L * L / (24 * run.EI())) / L, 1e-12);
}

TEST(Beam, AxisymmetricBeamWeighsPointsByRadius) {
  // A radial strip from r = 1 to 3 stretched by u = εr: axial and hoop strain both ε.
  BeamRun run("B2n2DAxi");
  const double eps = 1e-3;
  run.Add(1, 0).du = {eps * 1, 0, 0};
  run.Add(3, 0).du = {eps * 3, 0, 0};
  Element& e = run.AddElement({0, 1});
  problem->eta = 1;
  problem->solution_flags = kFinalUpdate;
  Beam_StressSetup(e);
  for (const IntPoint& p : e.int_points) {
    EXPECT_NEAR(p.strain[0], eps, 1e-15);
    EXPECT_NEAR(p.strain[3], eps, 1e-15);
  }
  EXPECT_NEAR(e.int_points[0].x + e.int_points[1].x, 4, 1e-12);
}

}  // namespace
}  // namespace velt::fesolver
