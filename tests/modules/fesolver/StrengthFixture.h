/*
 * Builds a meshed problem as input text, runs it through the real reader and solver, and keeps the
 * outcome for a test's assertions. A test shapes a Grid, fills a Model with node lists and forces
 * taken from it, turns both into text with InputText and hands that to StrengthRun::Run with the
 * analysis to call. The solver works on the global problem, so results come back through callbacks
 * that SetUp installs and that copy its state into r_. Those callbacks hold the fixture's address,
 * which is why TearDown must reset them.
 */
#pragma once
// Whole analyses on structured rectangular meshes of triangles, for the arc-length and
// safety-factor drivers: the model is written as an input text, read, set up and run, and what
// the run leaves is caught where its results would be written.

#include "ComObject.h"
#include "TestFolder.h"
#include "ComPtr.h"
#include "RunContext.h"
#include "SolverMain.h"
#include "analysis/NewtonRaphson.h"
#include "elements/types/T3s.h"
#include "elements/types/T6s.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"
#include "share/Problem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace velt::fesolver::test {

struct Pt {
  double x, y;
};

// Grid of nx x ny cells over the image of the unit square under `map`, each cell split along its
// diagonal into two triangles; quadratic triangles take the mid-side nodes of the finer grid.
// Nodes are numbered row by row along x from 1.
struct Grid {
  int nx, ny, step;  // step 2 for six-node triangles
  std::vector<Pt> nodes;
  std::vector<std::vector<int>> elements;
  Grid(int nx_, int ny_, bool quadratic, const std::function<Pt(double, double)>& map)
      : nx(nx_), ny(ny_), step(quadratic ? 2 : 1) {
    // The map is applied to mid-side points too, so on a curved map they lie on the curve and not
    // halfway along the chord.
    for (int j = 0; j <= step * ny; ++j)
      for (int i = 0; i <= step * nx; ++i) nodes.push_back(map(i / double(step * nx), j / double(step * ny)));
    for (int b = 0; b < ny; ++b)
      for (int a = 0; a < nx; ++a) {
        // Corners run counter-clockwise in the unit square, so the map must keep orientation, as a
        // clockwise triangle stops the element setup. Mid-side nodes follow in the order 1-2, 2-3,
        // 3-1. One quadratic cell has nodes 1 to 9 and gives {1,3,9,2,6,5} and {1,9,7,5,8,4}.
        const int i = step * a, j = step * b, s = step;
        const int c00 = N(i, j), c10 = N(i + s, j), c11 = N(i + s, j + s), c01 = N(i, j + s);
        if (quadratic) {
          elements.push_back({c00, c10, c11, N(i + 1, j), N(i + 2, j + 1), N(i + 1, j + 1)});
          elements.push_back({c00, c11, c01, N(i + 1, j + 1), N(i + 1, j + 2), N(i, j + 1)});
        } else {
          elements.push_back({c00, c10, c11});
          elements.push_back({c00, c11, c01});
        }
      }
  }
  // Here i and j count node positions, not cells. With nx = 3 and step 2 a row has 7 nodes, so
  // N(2, 1) = 7 + 2 + 1 = 10.
  int N(int i, int j) const { return j * (step * nx + 1) + i + 1; }
  // Takes the 1-based number that N returns; 0 is out of range.
  const Pt& P(int number) const { return nodes[number - 1]; }
  std::vector<int> Row(int j) const {
    std::vector<int> r;
    for (int i = 0; i <= step * nx; ++i) r.push_back(N(i, j));
    return r;
  }
  std::vector<int> Column(int i) const {
    std::vector<int> r;
    for (int j = 0; j <= step * ny; ++j) r.push_back(N(i, j));
    return r;
  }
  int Top() const { return step * ny; }
  int Right() const { return step * nx; }
};

inline std::string List(const std::vector<int>& numbers) {
  std::string s = "[";
  for (size_t k = 0; k < numbers.size(); ++k) s += (k ? "," : "") + std::to_string(numbers[k]);
  return s + "]";
}

// Consistent nodal forces of a uniform traction (tx, ty) along a chain of grid nodes.
inline void AddEdgeTraction(const Grid& g, const std::vector<int>& chain, double tx, double ty,
                            std::map<int, Pt>& forces) {
  const int s = g.step;
  // Moves one element edge at a time. A chain too short for an edge adds nothing, and forces add
  // up at corners shared by two edges: two linear edges of length 1 give 0.5, 1 and 0.5 times the
  // traction.
  for (size_t e = 0; e + s < chain.size(); e += s) {
    const Pt& a = g.P(chain[e]);
    const Pt& b = g.P(chain[e + s]);
    // The length is the straight distance between the end nodes, so a curved edge is loaded as its
    // chord.
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const double w[3] = {s == 1 ? 0.5 : 1.0 / 6, 4.0 / 6, s == 1 ? 0.5 : 1.0 / 6};
    for (int k = 0; k <= s; ++k) {
      // For linear edges k = 1 is the second end node, where w[1] would give the mid-side weight
      // 4/6, so the half share is set directly.
      const double share = s == 1 ? 0.5 : w[k];
      forces[chain[e + k]].x += share * len * tx;
      forces[chain[e + k]].y += share * len * ty;
    }
  }
}

// What a test can vary about the analysis. A replacement material has to keep the name Soil,
// because InputText assigns the elements to it by that name.
struct Model {
  std::string description = "2d standard arclength_salm";
  std::string material = "type=Soil hook isotropic Edef=30000 nu=0.25";
  std::vector<int> fix_x, fix_y, fix_both;
  std::vector<std::vector<int>> ties;  // multi-node groups
  std::map<int, Pt> forces;
  double gravity = 0;  // unit weight, acting downwards
  // InputText writes "end" straight after general and method, so non-empty text in either must
  // finish with a newline.
  std::string general = " timestep=1\n";
  std::string method;
};

inline std::string InputText(const Grid& g, const Model& m) {
  std::ostringstream s;
  // 17 significant digits let each double survive the trip through text unchanged.
  s.precision(17);
  const bool quadratic = g.step == 2;
  s << "problem description\n " << m.description
    << " restart_out=\"a.rst\" restart_step=\"a.stp\" log_file=\"a.log\"\nend\nnodes\n";
  for (size_t k = 0; k < g.nodes.size(); ++k)
    s << " " << k + 1 << " x=" << g.nodes[k].x << " y=" << g.nodes[k].y << " z=0\n";
  s << "end\nelements\n";
  for (size_t k = 0; k < g.elements.size(); ++k) s << " " << k + 1 << " nodes=" << List(g.elements[k]) << " faces=[]\n";
  const std::string all = "[1-" + std::to_string(g.elements.size()) + "]";
  s << "end\nelemtypes\n type=" << (quadratic ? "T6s_PlaneStrain" : "T3s_PlaneStrain") << " elements=" << all
    << "\nend\n";
  s << "materialtypes\n " << m.material << "\nend\n";
  s << "constrainttypes\n type=X fixed t1=c\n type=Y fixed t2=c\n type=XY fixed t1=c t2=c\nend\n";
  s << "materials\n \"Soil\" elements=" << all << "\nend\nconstraints\n";
  // Empty node lists are left out, while the constraints block itself is written even with no
  // entries.
  if (!m.fix_x.empty()) s << " \"X\" nodes=" << List(m.fix_x) << "\n";
  if (!m.fix_y.empty()) s << " \"Y\" nodes=" << List(m.fix_y) << "\n";
  if (!m.fix_both.empty()) s << " \"XY\" nodes=" << List(m.fix_both) << "\n";
  s << "end\n";
  if (!m.forces.empty()) {
    s << "load-nodes\n";
    for (const auto& [n, f] : m.forces) s << " concentrated fx=" << f.x << " fy=" << f.y << " nodes=[" << n << "]\n";
    s << "end\n";
  }
  // The sign flips here: Model::gravity is positive downwards, the file's rho is positive along y.
  if (m.gravity != 0) s << "load-elements\n gravity rho=" << -m.gravity << " elements=" << all << "\nend\n";
  s << "active-fields\n active elements=" << all << "\n";
  for (const auto& tie : m.ties) s << " multi_node nodes=" << List(tie) << "\n";
  s << "end\n";
  s << "solver-general-parameters\n" << m.general << "end\nsolver-method-parameters\n" << m.method
    << "end\nsolver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\noutput-fields\n stress\nend\n";
  return s.str();
}

// One progress message, its parameters as numbers.
struct Message {
  // Filled by position in ChangeMessage, so the members must keep the order of its parameters.
  int id, p1, p2;
  double p3, p4;
  int p5, p6;
  double p7, p8, p9, p10, p11, p12, p13, p14;
  int p15;
};

// Records each ChangeMessage call in order of arrival and accepts the other progress calls without
// keeping them.
class MessageLog final : public com::ComObject<MessageLog, IBrenzoProgressInfo> {
 public:
  HRESULT ChangeMessage(std::int32_t id, std::int32_t p1, std::int32_t p2, double p3, double p4, std::int32_t p5,
                        std::int32_t p6, double p7, double p8, double p9, double p10, double p11, double p12,
                        double p13, double p14, std::int32_t p15) override {
    messages.push_back({id, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15});
    return com::S_OK;
  }
  HRESULT ClearProgress(double) override { return com::S_OK; }
  HRESULT ProgressTo(std::int32_t, std::int32_t, double) override { return com::S_OK; }
  std::vector<Message> Of(int id) const {
    std::vector<Message> out;
    for (const Message& m : messages)
      if (m.id == id) out.push_back(m);
    return out;
  }
  std::vector<Message> messages;
};

// The -1 values remain until a callback captures the problem, which tells a run that wrote nothing
// from one that did. A later capture overwrites an earlier one.
struct RunResult {
  int status = -1, load_step = -1;
  double lambda = 0, safety_factor = 0, reductionfactor = 0;
  std::map<int, Pt> u, elastic_u;
  std::vector<int> logged;  // iteration-log entry kinds, in order
  std::vector<int> failed_status;  // status at each failed-step entry
};

class StrengthRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side from sharing an input file.
    path_ = folder_.Path() / ("fesolver_al_" + std::to_string(::getpid()) + ".in");
    Log().Clear();
    Log().SetEcho(false);
    SetElementOperations("T3s_PlaneStrain",
                         {T3s_EquivForces, T3s_ElementSetup, T3s_StressSetup, T3s_AverageFieldSetup, T3s_Smoothing});
    SetElementOperations("T6s_PlaneStrain",
                         {T6s_EquivForces, T6s_ElementSetup, T6s_StressSetup, T6s_AverageFieldSetup, T6s_Smoothing});
    // Looks up problem when called, not when created, since Run frees and rebuilds the model after
    // SetUp.
    auto capture = [this] {
      r_.status = problem->status;
      r_.load_step = problem->load_step;
      r_.lambda = problem->lambda;
      r_.safety_factor = problem->safety_factor;
      r_.reductionfactor = problem->reductionfactor;
      for (const Node* n : problem->nodes) r_.u[n->number] = {n->u[0], n->u[1]};
    };
    Drivers().post_process = [] {};
    // Output is captured in solution mode 1 alone, whereas a restart write is captured in any
    // mode.
    Drivers().write_output = [this, capture] {
      if (problem->solution_mode == 1) capture();
    };
    Drivers().write_restart = capture;
    Drivers().write_elastic = [this] {
      for (const Node* n : problem->nodes) r_.elastic_u[n->number] = {n->u[0], n->u[1]};
    };
    NewtonRaphsonHooks().write_iter_log = [this](int kind) {
      r_.logged.push_back(kind);
      if (kind == 5) r_.failed_status.push_back(problem->status);
    };
  }
  void TearDown() override {
    // The callbacks go first, before the model they read is freed and the fixture they point to is
    // destroyed.
    ResetDrivers();
    ResetNewtonRaphsonHooks();
    FreeProblem();
    FreeAuxiliary();
    Log().SetEcho(true);
    std::filesystem::remove(path_);
  }
  // Reads and sets up the model, then runs `analysis` on it.
  void Run(const std::string& text, const std::function<void()>& analysis) {
    // Clears results and model so that a test may call Run several times. Assigning to r_ keeps
    // the object the callbacks write to.
    r_ = RunResult{};
    FreeProblem();
    FreeAuxiliary();
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadCommon opens it.
    std::ofstream(path_) << text;
    if (ReadCommon(path_.c_str(), nullptr) != 1) ADD_FAILURE() << "reading: " << Log().Errors();
    AssignStage();
    analysis();
  }
  TTestFolder folder_;
  std::filesystem::path path_;
  RunResult r_;
};

}  // namespace velt::fesolver::test
