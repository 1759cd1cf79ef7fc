// Whole runs of the solver on structured meshes of six-node triangles against closed-form
// solutions of elasticity and plasticity: Kirsch's plate with a circular hole (uniaxial and
// hydrostatic far field), the displacement of an excavated hole in a prestressed ground, Lamé's
// thick cylinder under internal pressure in axisymmetry and Prandtl's bearing capacity of a strip
// on weightless undrained ground.

#include "RunContext.h"
#include "TestFolder.h"
#include "analysis/NewtonRaphson.h"
#include "elements/types/T6s.h"
#include "prepost/OutputFile.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numbers>
#include <sstream>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;
using std::numbers::pi;

struct Pt {
  double x, y;
};

// A structured mesh of six-node triangles over the image of the unit square under `map`, which
// must keep the orientation: (2nx + 1) x (2ny + 1) grid nodes numbered row by row along x,
// each cell split along its diagonal into two triangles.
struct GridMesh {
  int nx = 0, ny = 0;
  std::vector<Pt> nodes;
  std::vector<std::array<int, 6>> elements;  // node numbers from 1

  GridMesh(int nx_, int ny_, const std::function<Pt(double, double)>& map) : nx(nx_), ny(ny_) {
    for (int j = 0; j <= 2 * ny; ++j)
      for (int i = 0; i <= 2 * nx; ++i) nodes.push_back(map(i / (2.0 * nx), j / (2.0 * ny)));
    for (int b = 0; b < ny; ++b)
      for (int a = 0; a < nx; ++a) {
        const int i = 2 * a, j = 2 * b;
        const int c00 = N(i, j), c10 = N(i + 2, j), c11 = N(i + 2, j + 2), c01 = N(i, j + 2);
        elements.push_back({c00, c10, c11, N(i + 1, j), N(i + 2, j + 1), N(i + 1, j + 1)});
        elements.push_back({c00, c11, c01, N(i + 1, j + 1), N(i + 1, j + 2), N(i, j + 1)});
      }
  }
  int N(int i, int j) const { return j * (2 * nx + 1) + i + 1; }
  const Pt& P(int number) const { return nodes[number - 1]; }
  // The grid line j (all i) or i (all j).
  std::vector<int> RowJ(int j) const {
    std::vector<int> r;
    for (int i = 0; i <= 2 * nx; ++i) r.push_back(N(i, j));
    return r;
  }
  std::vector<int> ColumnI(int i) const {
    std::vector<int> r;
    for (int j = 0; j <= 2 * ny; ++j) r.push_back(N(i, j));
    return r;
  }
};

std::string List(const std::vector<int>& numbers) {
  std::string s = "[";
  for (size_t k = 0; k < numbers.size(); ++k) s += (k ? "," : "") + std::to_string(numbers[k]);
  return s + "]";
}

// Consistent nodal forces of a traction along a chain of three-node edges (grid nodes 0, 1, 2,
// then 2, 3, 4, ...), for the plane (weight 1) or per radian of an axisymmetric body (weight r).
// `stress` gives the stress {xx, yy, xy} at a point; the traction is σ·n with n the normal to the
// right of the chain's direction.
std::map<int, Pt> EdgeForces(const GridMesh& mesh, const std::vector<int>& chain,
                             const std::function<std::array<double, 3>(double, double)>& stress, bool axisymmetric) {
  static const double g[6] = {-0.9324695142031521, -0.6612093864662645, -0.2386191860831969,
                              0.2386191860831969,  0.6612093864662645,  0.9324695142031521};
  static const double w[6] = {0.1713244923791704, 0.3607615730481386, 0.4679139345726910,
                              0.4679139345726910, 0.3607615730481386, 0.1713244923791704};
  std::map<int, Pt> f;
  for (size_t e = 0; e + 2 < chain.size(); e += 2) {
    const int n[3] = {chain[e], chain[e + 1], chain[e + 2]};
    for (int q = 0; q < 6; ++q) {
      const double s = g[q];
      const double N[3] = {s * (s - 1) / 2, 1 - s * s, s * (s + 1) / 2};
      const double dN[3] = {s - 0.5, -2 * s, s + 0.5};
      double x = 0, y = 0, dx = 0, dy = 0;
      for (int k = 0; k < 3; ++k) {
        x += N[k] * mesh.P(n[k]).x, y += N[k] * mesh.P(n[k]).y;
        dx += dN[k] * mesh.P(n[k]).x, dy += dN[k] * mesh.P(n[k]).y;
      }
      const auto sg = stress(x, y);
      // Normal times the length element: (dy, -dx).
      const double tx = sg[0] * dy - sg[2] * dx, ty = sg[2] * dy - sg[1] * dx;
      const double wr = w[q] * (axisymmetric ? x : 1.0);
      for (int k = 0; k < 3; ++k) {
        f[n[k]].x += wr * N[k] * tx;
        f[n[k]].y += wr * N[k] * ty;
      }
    }
  }
  return f;
}

struct Model {
  std::string type = "T6s_PlaneStrain";
  std::string material = "type=Soil hook isotropic Edef=30000 nu=0.25";
  std::vector<int> fix_x, fix_y, fix_both;
  std::map<int, Pt> forces;
  std::string extra_loads;  // more load sections
  std::string general = " timestep=1\n";
  std::string history;      // of the nodal forces
};

std::string InputText(const GridMesh& mesh, const Model& m) {
  std::ostringstream s;
  s.precision(17);
  s << "problem description\n 2d standard newtonraphson restart_out=\"c.rst\" restart_step=\"c.stp\" "
       "log_file=\"c.log\"\nend\nnodes\n";
  for (size_t k = 0; k < mesh.nodes.size(); ++k)
    s << " " << k + 1 << " x=" << mesh.nodes[k].x << " y=" << mesh.nodes[k].y << " z=0\n";
  s << "end\nelements\n";
  for (size_t k = 0; k < mesh.elements.size(); ++k) {
    std::vector<int> n(mesh.elements[k].begin(), mesh.elements[k].end());
    s << " " << k + 1 << " nodes=" << List(n) << " faces=[]\n";
  }
  const std::string all = "[1-" + std::to_string(mesh.elements.size()) + "]";
  s << "end\nelemtypes\n type=" << m.type << " elements=" << all << "\nend\n";
  s << "materialtypes\n " << m.material << "\nend\n";
  s << "constrainttypes\n type=X fixed t1=c\n type=Y fixed t2=c\n type=XY fixed t1=c t2=c\nend\n";
  s << "materials\n \"Soil\" elements=" << all << "\nend\nconstraints\n";
  if (!m.fix_x.empty()) s << " \"X\" nodes=" << List(m.fix_x) << "\n";
  if (!m.fix_y.empty()) s << " \"Y\" nodes=" << List(m.fix_y) << "\n";
  if (!m.fix_both.empty()) s << " \"XY\" nodes=" << List(m.fix_both) << "\n";
  s << "end\n";
  if (!m.forces.empty()) {
    s << "load-nodes\n";
    for (const auto& [n, f] : m.forces)
      s << " concentrated fx=" << f.x << " fy=" << f.y << " nodes=[" << n << "]" << m.history << "\n";
    s << "end\n";
  }
  s << m.extra_loads;
  s << "active-fields\n active elements=" << all << "\nend\n";
  s << "solver-general-parameters\n" << m.general << "end\nsolver-method-parameters\nend\n"
    << "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
  return s.str();
}

struct Sample {
  double x, y;
  std::vector<double> stress;
};

class ClosedForm : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.Path() / ("fesolver_closed_" + std::to_string(::getpid()) + ".in");
    Log().Clear();
    Log().SetEcho(false);
    SetElementOperations("T6s_PlaneStrain",
                         {T6s_EquivForces, T6s_ElementSetup, T6s_StressSetup, T6s_AverageFieldSetup, T6s_Smoothing});
    SetElementOperations("T6s_Axisymmetric",
                         {T6s_EquivForces, T6s_ElementSetup, T6s_StressSetup, T6s_AverageFieldSetup, T6s_Smoothing});
    Drivers().post_process = [] {};
    Drivers().write_output = [] {};
    Drivers().write_restart = [this] {
      status_ = problem->status;
      fraction_ = problem->current_time;
      u_.clear();
      samples_.clear();
      strip_force_ = 0;
      for (const Node* n : problem->nodes) {
        u_[n->number] = {n->u[0], n->u[1]};
        if (std::find(strip_.begin(), strip_.end(), n->number) != strip_.end()) strip_force_ += n->force[1];
      }
      for (const Element* e : problem->elements)
        for (const IntPoint& p : e->int_points) samples_.push_back({p.x, p.y, p.stress});
    };
  }
  void TearDown() override {
    // The analysis runs here without the solver's entry, which closes the run's log at its end.
    CloseOutputStreams();
    ResetDrivers();
    ResetNewtonRaphsonHooks();
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
    fs::remove(path_);
  }
  void Run(const std::string& text) {
    std::ofstream(path_) << text;
    if (ReadCommon(path_.c_str(), nullptr) != 1) ADD_FAILURE() << "reading: " << Log().Errors();
    AssignStage();
    NewtonRaphsonAnalysis(nullptr, Progress(nullptr));
  }
  // The largest deviation of the sampled stress components {xx, yy, xy, (3)} from `exact`.
  double WorstDeviation(const std::function<std::array<double, 4>(double, double)>& exact, int components) const {
    double worst = 0;
    for (const Sample& s : samples_) {
      const auto e = exact(s.x, s.y);
      for (int c = 0; c < components; ++c) worst = std::max(worst, std::abs(s.stress[c] - e[c]));
    }
    return worst;
  }
  const Sample& Nearest(double x, double y) const {
    const Sample* best = &samples_.front();
    for (const Sample& s : samples_)
      if (std::hypot(s.x - x, s.y - y) < std::hypot(best->x - x, best->y - y)) best = &s;
    return *best;
  }
  TTestFolder folder_;
  fs::path path_;
  int status_ = -1;
  double fraction_ = 0;
  std::map<int, Pt> u_;
  std::vector<Sample> samples_;
  std::vector<int> strip_;
  double strip_force_ = 0;
};

// A quarter of a plate with a hole of radius a, out to R, graded towards the hole; symmetric about
// both axes (x = 0 holds u_x, y = 0 holds u_y).
constexpr double a = 1.0, R = 12.0;
GridMesh QuarterRing(int nr, int nt) {
  // Radial spacing growing geometrically by 1.2 per element: the first ring is thin enough for
  // its integration points to sample the stress at the wall.
  const double q = 1.2, total = (std::pow(q, nr) - 1) / (q - 1);
  return GridMesh(nr, nt, [=](double xi, double eta) {
    const double k = xi * nr;  // element index, fractional at midside nodes
    const double r = a + (R - a) * (std::pow(q, k) - 1) / (q - 1) / total;
    const double t = eta * pi / 2;
    return Pt{r * std::cos(t), r * std::sin(t)};
  });
}

// Kirsch's stresses around a hole in an infinite plate under a far-field stress s in x plus an
// all-round stress p (both tension positive), in x-y components {xx, yy, xy}.
std::array<double, 4> Kirsch(double x, double y, double s, double p) {
  const double r = std::hypot(x, y), t = std::atan2(y, x), q2 = a * a / (r * r), q4 = q2 * q2;
  const double c2 = std::cos(2 * t), s2 = std::sin(2 * t);
  const double srr = s / 2 * (1 - q2) + s / 2 * (1 - 4 * q2 + 3 * q4) * c2 + p * (1 - q2);
  const double stt = s / 2 * (1 + q2) - s / 2 * (1 + 3 * q4) * c2 + p * (1 + q2);
  const double srt = -s / 2 * (1 + 2 * q2 - 3 * q4) * s2;
  const double c = std::cos(t), n = std::sin(t);
  return {srr * c * c + stt * n * n - 2 * srt * c * n, srr * n * n + stt * c * c + 2 * srt * c * n,
          (srr - stt) * c * n + srt * (c * c - n * n), 0};
}

TEST_F(ClosedForm, KirschHoleTriplesAUniaxialStressAndDoublesAnAllRoundOne) {
  const GridMesh mesh = QuarterRing(24, 24);
  struct Case {
    double s, p;                // far field: uniaxial in x, all-round
    Pt peak_at;                 // where the hoop stress peaks at the hole
    int component;
    double peak;
  } cases[] = {{10, 0, {0, a}, 0, 30}, {0, -10, {0, a}, 0, -20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    Model m;
    m.fix_x = mesh.RowJ(2 * mesh.ny);  // θ = 90°: the line x = 0
    m.fix_y = mesh.RowJ(0);            // θ = 0: the line y = 0
    // The exact tractions on the outer arc, so the finite plate is a cut-out of the infinite one.
    m.forces = EdgeForces(mesh, mesh.ColumnI(2 * mesh.nx), [&](double x, double y) {
      const auto k = Kirsch(x, y, c.s, c.p);
      return std::array<double, 3>{k[0], k[1], k[2]};
    }, false);
    ASSERT_NO_THROW(Run(InputText(mesh, m))) << Log().Errors();
    ASSERT_EQ(status_, 0) << Log().Errors();
    const double scale = std::abs(c.peak);
    EXPECT_LT(WorstDeviation([&](double x, double y) { return Kirsch(x, y, c.s, c.p); }, 3), 0.03 * scale);
    const Sample& hole = Nearest(c.peak_at.x, c.peak_at.y);
    ::testing::Test::RecordProperty("kirsch_peak_over_" + std::to_string(static_cast<int>(c.peak)), std::to_string(hole.stress[c.component] / c.peak));

    EXPECT_NEAR(hole.stress[c.component], c.peak, 0.03 * scale);
    FreeProblem();
    FreeAuxiliary();
  }
}

TEST_F(ClosedForm, ExcavatedHoleInPrestressedGroundClosesByPaOnePlusNuOverE) {
  // The ground carries -p all round before the hole is dug; digging it leaves the hole's wall
  // unbalanced. The outer boundary is held, so the finite ring's closed form is the reference;
  // with R = 12a it lies within 2.5 % of the infinite ground's pa(1 + ν)/E.
  constexpr double p = 100, E = 30000, nu = 0.25;
  const GridMesh mesh = QuarterRing(24, 12);
  Model m;
  m.fix_x = mesh.RowJ(2 * mesh.ny);
  m.fix_y = mesh.RowJ(0);
  m.fix_both = mesh.ColumnI(2 * mesh.nx);
  m.extra_loads = "load-elements\n stress sxx=-100 syy=-100 szz=-100 elements=[1-" +
                  std::to_string(mesh.elements.size()) + "]\nend\n";
  ASSERT_NO_THROW(Run(InputText(mesh, m))) << Log().Errors();
  ASSERT_EQ(status_, 0) << Log().Errors();
  // u = A r + B / r with u(R) = 0 and the radial stress change +p at r = a.
  const double lam = E * nu / ((1 + nu) * (1 - 2 * nu)), mu = E / (2 * (1 + nu));
  const double B = -p / (2 * (lam + mu) / (R * R) + 2 * mu / (a * a));
  const double ua = B * (1 / a - a / (R * R));
  ASSERT_NEAR(ua, -p * a * (1 + nu) / E, 0.025 * p * a * (1 + nu) / E);
  for (int j : {0, mesh.ny, 2 * mesh.ny}) {
    const Pt& at = mesh.P(mesh.N(0, j));
    const Pt& u = u_[mesh.N(0, j)];
    const double radial = (u.x * at.x + u.y * at.y) / a;
    EXPECT_NEAR(radial, ua, 0.03 * std::abs(ua)) << j;
    ::testing::Test::RecordProperty("excavated_wall_ratio_" + std::to_string(j), std::to_string(radial / ua));

  }
}

TEST_F(ClosedForm, LameThickCylinderUnderInternalPressureInAxisymmetry) {
  // A slice of a long cylinder, a = 1 to b = 3, held axially top and bottom (plane strain).
  constexpr double b = 3, h = 0.5, p = 50, E = 30000, nu = 0.25;
  const GridMesh mesh(24, 2, [=](double xi, double eta) { return Pt{a + (b - a) * xi, h * eta}; });
  Model m;
  m.type = "T6s_Axisymmetric";
  m.fix_y = mesh.RowJ(0);
  for (int n : mesh.RowJ(2 * mesh.ny)) m.fix_y.push_back(n);
  // The inner wall walked downwards, so that the chain's right-hand normal points out of the
  // body; the pressure is the stress -p I there.
  std::vector<int> inner = mesh.ColumnI(0);
  std::reverse(inner.begin(), inner.end());
  m.forces = EdgeForces(mesh, inner, [&](double, double) { return std::array<double, 3>{-p, -p, 0}; }, true);
  ASSERT_NO_THROW(Run(InputText(mesh, m))) << Log().Errors();
  ASSERT_EQ(status_, 0) << Log().Errors();
  const double A = p * a * a / (b * b - a * a), Bc = p * a * a * b * b / (b * b - a * a);
  auto u = [&](double r) { return (1 + nu) / E * ((1 - 2 * nu) * A * r + Bc / r); };
  for (double r : {a, 2.0, b}) {
    const int i = static_cast<int>(std::lround((r - a) / (b - a) * 2 * mesh.nx));
    EXPECT_NEAR(u_[mesh.N(i, 1)].x, u(r), 0.02 * u(a)) << r;
    ::testing::Test::RecordProperty("lame_u_ratio_r" + std::to_string(r), std::to_string(u_[mesh.N(i, 1)].x / u(r)));
  }
  // Radial (xx) and hoop (the fourth component) stresses.
  const double worst = WorstDeviation(
      [&](double r, double) { return std::array<double, 4>{A - Bc / (r * r), 2 * nu * A, 0, A + Bc / (r * r)}; }, 4);
  EXPECT_LT(worst, 0.02 * (A + Bc / (a * a)));

}

TEST_F(ClosedForm, RigidStripOnWeightlessUndrainedGroundCarriesPrandtlsLoad) {
  // Half of a smooth rigid strip 2 wide pushed into ground with c = 10, φ = 0 and no weight,
  // far beyond the settlement of first yield: the ground's reaction levels off at Prandtl's
  // (2 + π)c times the width. Pushed by 12.5 mm: the elastic settlement under that load,
  // q B (1 − ν²)/E times an influence factor of about 1 for a layer twice the width deep, is
  // about 3 mm, so the strip is pushed four times as far as the ground carries it elastically.
  constexpr double c = 10, half = 1, qu = (2 + pi) * c;
  const int nx = 12, ny = 8;
  const GridMesh mesh(nx, ny, [](double xi, double eta) {
    // Finer towards the strip's edge at x = 1 and towards the surface.
    const double x = xi < 0.25 ? 4 * xi * half : half + (6 - half) * std::pow((xi - 0.25) / 0.75, 1.6);
    return Pt{x, -4 * std::pow(1 - eta, 1.4)};
  });
  Model m;
  m.material = "type=Soil mohrcoulomb Edef=30000 nu=0.3 c_in=10 phi_in=0 psi=0";
  m.fix_x = mesh.ColumnI(0);
  for (int n : mesh.ColumnI(2 * nx)) m.fix_x.push_back(n);
  m.fix_both = mesh.RowJ(0);
  // The strip's nodes are held vertically and the held displacement is driven downwards.
  for (int i = 0; i <= 2 * nx / 4; ++i) strip_.push_back(mesh.N(i, 2 * ny));
  m.fix_y = strip_;
  m.extra_loads = "load-nodes\n forceddisp u2=-0.0125 nodes=" + List(strip_) + " history=[1,1]\nend\n";
  m.general = " timestep=0.1\n";
  // Near collapse the out-of-plane stress takes part in the yield condition and full Newton steps
  // overshoot; the iterated line search carries the stepping through to the plateau.
  std::string text = InputText(mesh, m);
  text.insert(text.find(" restart_out"), " iterlinesearch");
  ASSERT_NO_THROW(Run(text)) << Log().Errors();
  EXPECT_EQ(status_, 0);
  // The reaction on the held strip nodes, downwards.
  EXPECT_NEAR(-strip_force_ / half, qu, 0.1 * qu);
  ::testing::Test::RecordProperty("strip_limit_over_prandtl", std::to_string(-strip_force_ / half / qu));
}

}  // namespace
}  // namespace velt::fesolver
