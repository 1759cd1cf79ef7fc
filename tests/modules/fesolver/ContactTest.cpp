// The contact laws of interfaces at one point against hand-worked returns (Mohr-Coulomb friction
// with cohesion, dilatancy and a tension cut-off; the asperity joint on its inclined plane), their
// tangents, and a block of two triangles on a Mohr-Coulomb interface pushed by Newton-Raphson: it
// sticks below c + |σn| tan φ and slides at it.

#include "ElementFixture.h"
#include "TestFolder.h"
#include "SolverMain.h"
#include "analysis/NewtonRaphson.h"
#include "elements/material/ElemStress.h"
#include "elements/types/T3s.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace velt::fesolver {
namespace {

constexpr double k = 1000, c = 10, sn0 = -100;
const double tan30 = std::tan(M_PI / 6);
// |τ| at which a point under σn = -100 slides: c + |σn| tan φ.
const double limit = c + 100 * tan30;

enum : int { kYielded = 2, kTensionFailure = 4, kLoading = 8 };

struct ContactRun : HandRun {
  // A horizontal interface of length 1 with the law and its parameters (angles in degrees).
  ContactRun(int law, double phi, double second_angle, double rt = 5, const char* type = "C4n2D") : HandRun(type) {
    material.law = law;
    material.tc11 = material.tc22 = material.tc33 = k;
    material.phi_in = phi;
    if (law == kContactMC) {
      material.c_in = c;
      material.psi = second_angle;
      material.rt = rt;
    } else {
      material.alpha_in = second_angle;
    }
    MaterialSetup(material);
    const int per_side = definition.num_nodes / 2;
    for (int i = 0; i < 2 * per_side; ++i) AddNode(i % per_side, 0);
    std::vector<int> all(2 * per_side);
    for (int i = 0; i < 2 * per_side; ++i) all[i] = i;
    element = &AddElement(all);
  }
  IntPoint& point() { return element->int_points[0]; }
  // One stress update from the committed stress s0 by the strain increment de.
  std::vector<double> Update(std::vector<double> s0, std::vector<double> de, bool commit = true) {
    point().stress = std::move(s0);
    problem->solution_flags = commit ? kFinalUpdate : 0;
    problem->status = 0;
    std::vector<double> out(de.size());
    StressUpdate(*element, point(), out.data(), de.data());
    return out;
  }
  std::vector<double> Tangent() {
    const int n = definition.num_components;
    std::vector<double> D(static_cast<size_t>(n) * n);
    GetD(*element, point(), D.data(), false);
    return D;
  }
  Element* element = nullptr;
};

TEST(ContactMC, ReturnsAsWorkedOutByHand) {
  struct Case {
    const char* what;
    std::vector<double> s0, de, out;
    bool yielded, tension;
  } cases[] = {
      {"sticks below the limit", {0, sn0}, {0.01, 0}, {10, sn0}, false, false},
      {"slides forward at the limit", {0, sn0}, {0.1, 0}, {limit, sn0}, true, false},
      {"slides backward at the limit", {5, sn0}, {-0.1, 0}, {-limit, sn0}, true, false},
      {"pulled beyond the tensile strength 5 opens", {0, 0}, {0, 0.0051}, {0, 0}, true, true},
      {"pulled to just below it holds", {0, 0}, {0, 0.0049}, {0, 4.9}, false, false},
      // F between 1e-10 and ystol: no iteration, but the step is plastic.
      {"just over the limit by less than ystol", {0, sn0}, {(limit + 5e-5) / k, 0}, {limit + 5e-5, sn0}, true, false},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    ContactRun run(kContactMC, 30, 0);
    const std::vector<double> out = run.Update(cs.s0, cs.de);
    ASSERT_EQ(problem->status, 0);
    EXPECT_NEAR(out[0], cs.out[0], 1e-9);
    EXPECT_NEAR(out[1], cs.out[1], 1e-9);
    const IntPoint& p = run.point();
    EXPECT_EQ((p.state & kYielded) != 0, cs.yielded);
    EXPECT_EQ((p.state & kTensionFailure) != 0, cs.tension);
    EXPECT_EQ(p.plastic_state[2], cs.tension ? 1.0 : 0.0);  // the stored opening indicator
    if (cs.yielded && !cs.tension && std::fabs(cs.de[0]) > 0.09) {
      EXPECT_NEAR(p.plastic_state[1], (std::fabs(cs.s0[0] + k * cs.de[0]) - limit) / k, 1e-12);
    }
    EXPECT_EQ((problem->solution_flags & kAssembleStiffness) != 0, cs.yielded);
  }
}

TEST(ContactMC, DilatancyPushesTheFacesApartAlongTheFlowDirection) {
  // A linear surface returns in one step: λ = F / (n·D·g) with n = (1, tan φ), g = (1, tan ψ).
  ContactRun run(kContactMC, 30, 10);
  const double tpsi = std::tan(10 * kDegree), F = 100 - limit, lambda = F / (k + k * tan30 * tpsi);
  const std::vector<double> out = run.Update({0, sn0}, {0.1, 0});
  EXPECT_NEAR(out[0], 100 - lambda * k, 1e-9);
  EXPECT_NEAR(out[1], sn0 - lambda * k * tpsi, 1e-9);
  EXPECT_NEAR(std::fabs(out[0]) + out[1] * tan30 - c, 0, 1e-9);
}

TEST(ContactMC, TensileStrengthIsAtMostTheApexOfTheFrictionLine) {
  // rt = 100 is above c / tan φ = 17.32, which then limits the tension.
  ContactRun run(kContactMC, 30, 0, 100);
  EXPECT_NEAR(run.Update({0, 0}, {0, 0.017})[1], 17, 1e-12);
  EXPECT_EQ(run.point().state & kTensionFailure, 0);
  EXPECT_EQ(run.Update({0, 0}, {0, 0.0175}), (std::vector<double>{0, 0}));
  EXPECT_NE(run.point().state & kTensionFailure, 0);
}

TEST(ContactMC, AfterATensionFailureOnlyPressureCloses) {
  ContactRun run(kContactMC, 30, 0);
  run.Update({0, 0}, {0, 0.01});
  ASSERT_NE(run.point().state & kTensionFailure, 0);
  // No tensile strength any more: any σn ≥ -1e-8 opens, zero included.
  EXPECT_EQ(run.Update({0, 0}, {0.001, 0}), (std::vector<double>{0, 0}));
  EXPECT_EQ(run.point().plastic_state[2], 1.0);
  EXPECT_EQ(run.Tangent(), std::vector<double>(4, 0.0));
  // Pressed again, the cohesion counts once more.
  EXPECT_NEAR(run.Update({0, sn0}, {0.05, 0})[0], 50, 1e-9);
  EXPECT_EQ(run.point().plastic_state[2], 0.0);
  EXPECT_NEAR(run.Update({0, sn0}, {0.1, 0})[0], limit, 1e-9);
}

TEST(ContactMC, TensionFailureIsMarkedEvenOutsideTheCommitPass) {
  ContactRun run(kContactMC, 30, 0);
  run.Update({0, sn0}, {0.1, 0}, false);
  EXPECT_EQ(run.point().state, kLoading);  // a trial slide writes nothing
  EXPECT_EQ(run.point().plastic_state[1], 0.0);
  EXPECT_EQ(run.Update({0, 0}, {0, 0.01}, false), (std::vector<double>{0, 0}));
  EXPECT_EQ(run.point().state, kLoading | kTensionFailure);
  EXPECT_EQ(run.point().plastic_state[2], 0.0);
}

TEST(ContactMC, TangentOfASlidingPointKeepsOnlyTheNormalStiffness) {
  ContactRun run(kContactMC, 30, 0);
  EXPECT_EQ(run.Tangent(), (std::vector<double>{k, 0, 0, k}));  // never yielded
  run.Update({0, sn0}, {0.1, 0});
  run.point().stress = {limit, sn0};
  // D - D g nᵀ D / (n·D·g) with n = (1, tan φ), g = (1, 0): [[0, -k tan φ], [0, k]].
  const std::vector<double> D = run.Tangent();
  EXPECT_NEAR(D[0], 0, 1e-9);
  EXPECT_NEAR(D[1], -k * tan30, 1e-9);
  EXPECT_NEAR(D[2], 0, 1e-9);
  EXPECT_NEAR(D[3], k, 1e-9);
  // Back in the elastic range the point unloads with the elastic matrix.
  run.Update({0, sn0}, {0.01, 0});
  EXPECT_EQ(run.point().state & kLoading, 0);
  EXPECT_EQ(run.Tangent(), (std::vector<double>{k, 0, 0, k}));
}

TEST(ContactMC, SpatialInterfaceSlidesAlongItsShearDirection) {
  ContactRun run(kContactMC, 30, 0, 5, "C6n3D");
  const std::vector<double> out = run.Update({0, 0, sn0}, {0.06, 0.08, 0});
  EXPECT_NEAR(out[0], 0.6 * limit, 1e-9);
  EXPECT_NEAR(out[1], 0.8 * limit, 1e-9);
  EXPECT_NEAR(out[2], sn0, 1e-9);
}

TEST(ContactMC, TooManyLocalIterationsFailTheStepWithoutWritingThePoint) {
  ContactRun run(kContactMC, 30, 0);
  problem->maxysiterations = 0;
  run.Update({0, sn0}, {0.1, 0});
  EXPECT_EQ(problem->status, 3);
  EXPECT_EQ(run.point().state, kLoading);
  EXPECT_EQ(run.point().plastic_state[1], 0.0);
}

TEST(ContactJoint, FrictionActsOnThePlaneInclinedByTheAsperityAngle) {
  for (double alpha : {0.0, 10.0}) {
    SCOPED_TRACE(alpha);
    ContactRun run(kContactJoint, 30, alpha);
    const double a = alpha * kDegree, ca = std::cos(a), sa = std::sin(a);
    // On the inclined plane (D = k I turns with it) the return keeps N and brings |T| to -N tan φ.
    const double N = sn0 * ca - 100 * sa, T = -N * tan30;
    const std::vector<double> out = run.Update({0, sn0}, {0.1, 0});
    ASSERT_EQ(problem->status, 0);
    EXPECT_NEAR(out[0], T * ca - N * sa, 1e-6);
    EXPECT_NEAR(out[1], T * sa + N * ca, 1e-6);
    if (alpha == 0) {
      EXPECT_NEAR(out[1], sn0, 1e-12);  // no dilatancy without asperities
    }
    EXPECT_NEAR(run.point().joint_angle, a, 1e-15);
    EXPECT_EQ(run.point().plastic_state[0], 0.0);
  }
}

TEST(ContactJoint, OpensWithoutCohesionOrTensileStrength) {
  ContactRun run(kContactJoint, 30, 10);
  for (double sn : {0.0, 1e-9, 2.0}) {
    EXPECT_EQ(run.Update({3, sn}, {0, 0}), (std::vector<double>{0, 0})) << sn;
    EXPECT_EQ(run.point().plastic_state[2], 1.0);
    EXPECT_EQ(run.Tangent(), std::vector<double>(4, 0.0));
  }
}

TEST(ContactJoint, AsperitiesWearDownToTheirResidualAngle) {
  ContactRun run(kContactJoint, 30, 10);
  run.material.h_alpha = -100;
  run.material.alpha_res = 2 * kDegree;
  run.Update({0, sn0}, {0.1, 0});
  ASSERT_EQ(problem->status, 0);
  EXPECT_EQ(run.point().joint_angle, 2 * kDegree);
}

TEST(ContactJoint, ReturnWithoutAShearDirectionFailsTheStep) {
  // Asperities steeper than a right angle can put a closed joint above its surface with T = 0.
  ContactRun run(kContactJoint, 30, 120);
  const double sn = -10, tau = -sn * std::tan(120 * kDegree);
  const std::vector<double> out = run.Update({tau, sn}, {0, 0});
  EXPECT_EQ(problem->status, 3);
  EXPECT_TRUE(std::isfinite(out[0]) && std::isfinite(out[1]));
  EXPECT_EQ(run.point().state, kLoading);
}

TEST(ContactJoint, SpatialInterfaceStops) {
  ContactRun run(kContactJoint, 30, 10, 0, "C6n3D");
  EXPECT_THROW(run.Update({0, 0, sn0}, {0.1, 0, 0}), RunStop);
  EXPECT_NE(Log().Errors().find("Error in subroutine: YieldFunction - unsupported type of element. Element #1\n"),
            std::string::npos)
      << Log().Errors();
}

// ---- A block on a Mohr-Coulomb interface ------------------------------------------------------

// A unit square of two triangles lies on an interface over two held nodes, as in a shear box: its
// top is pressed by σn = -100 and the whole block is moved sideways by u.
std::string Block(double u) {
  return "problem description\n 2d standard newtonraphson restart_out=\"b.rst\" restart_step=\"b.stp\" "
         "log_file=\"b.log\"\nend\n"
         "nodes\n 1 x=0 y=0 z=0\n 2 x=1 y=0 z=0\n 3 x=0 y=1 z=0\n 4 x=1 y=1 z=0\n 5 x=0 y=0 z=0\n 6 x=1 y=0 z=0\nend\n"
         "elements\n 1 nodes=[1,2,4] faces=[]\n 2 nodes=[1,4,3] faces=[]\n 3 nodes=[5,6,1,2] faces=[]\nend\n"
         "elemtypes\n type=T3s_PlaneStrain elements=[1-2]\n type=C4n2D elements=[3]\nend\n"
         "materialtypes\n type=Block hook isotropic Edef=1e6 nu=0.2\n"
         " type=Contact contact_mc tc11=1000 tc22=1000 c_in=10 phi_in=30 psi=0 rt=0\nend\n"
         "constrainttypes\n type=Held fixed t1=c t2=c\n type=Pushed fixed t1=c\nend\n"
         "materials\n \"Block\" elements=[1-2]\n \"Contact\" elements=[3]\nend\n"
         "constraints\n \"Held\" nodes=[5,6]\n \"Pushed\" nodes=[1-4]\nend\n"
         "load-nodes\n concentrated f2=-50 nodes=[3,4]\n forceddisp u1=" + std::to_string(u) + " nodes=[1-4]\nend\n"
         "active-fields\n active elements=[1-3]\nend\n"
         "solver-general-parameters\n timestep=1 tolerance_disp=1e-9 tolerance_force=1e-9 tolerance_energy=1e-9\nend\n"
         "solver-method-parameters\nend\nsolver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\n"
         "output-fields\n stress\nend\n";
}

class SlidingBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.Path() / ("fesolver_block_" + std::to_string(::getpid()) + ".in");
    Log().Clear();
    Log().SetEcho(false);
    SetElementOperations("T3s_PlaneStrain",
                         {T3s_EquivForces, T3s_ElementSetup, T3s_StressSetup, T3s_AverageFieldSetup, T3s_Smoothing});
    Drivers().post_process = [] {};
    Drivers().write_output = [] {};
    Drivers().write_restart = [this] {
      status_ = problem->status;
      for (int node : {5, 6}) held_shear_ += GetNodeByNumber(node)->force[0];
      for (const IntPoint& p : GetElementByNumber(3)->int_points) points_.push_back(p);
    };
  }
  void TearDown() override {
    ResetDrivers();
    ResetNewtonRaphsonHooks();
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
    std::filesystem::remove(path_);
  }
  void Run(double u) {
    std::ofstream(path_) << Block(u);
    ASSERT_EQ(ReadCommon(path_.c_str(), nullptr), 1) << Log().Errors();
    ASSERT_NO_THROW(AssignStage()) << Log().Errors();
    ASSERT_NO_THROW(NewtonRaphsonAnalysis(nullptr, Progress(nullptr))) << Log().Errors();
  }
  TTestFolder folder_;
  std::filesystem::path path_;
  int status_ = -1;
  double held_shear_ = 0;
  std::vector<IntPoint> points_;
};

TEST_F(SlidingBlock, SticksBelowTheLimitAndSlidesAtIt) {
  struct Case {
    double u, tau;
    bool slides;
  } cases[] = {
      {0.01, k * 0.01, false},  // τ = ks u = 10, well below the limit
      {0.06, k * 0.06, false},  // 60, just below
      {0.1, limit, true},       // 100 elastically: capped at c + |σn| tan φ
      {-0.5, -limit, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    status_ = -1;
    held_shear_ = 0;
    points_.clear();
    Run(c.u);
    ASSERT_EQ(status_, 0) << Log().Errors();
    ASSERT_EQ(points_.size(), 2u);
    for (const IntPoint& p : points_) {
      EXPECT_NEAR(p.stress[0], c.tau, 1e-6);
      EXPECT_NEAR(p.stress[1], sn0, 1e-6);
      EXPECT_NEAR(p.strain[0], c.u, 1e-12);
      EXPECT_EQ((p.state & kYielded) != 0, c.slides);
    }
    // The held side carries the whole shear force of the unit-long interface.
    EXPECT_NEAR(held_shear_, -c.tau, 1e-6);
    FreeProblem();
    FreeAuxiliary();
  }
}

}  // namespace
}  // namespace velt::fesolver
