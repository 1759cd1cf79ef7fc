// Mesh generation and node renumbering speed.
//
// Generation: a three-layer slope with a circular tunnel opening in its lowest layer, at element
// lengths giving about 10^4, 3*10^4 and 6*10^4 triangles, and one asking for about 10^5 (beyond
// the tables' 64,000 elements: it must end in a defined failure, quickly). Counters: elements
// per second, elements, smallest angle and the run's result code.
//
// Converted generation: the same slope asking for mixed and for quadrilateral meshes, with a
// second tunnel touching a layer line, at about 4,000 and 13,000 elements.
//
// Renumbering: a shuffled grid of 60,501 nodes; nodes per second, and the profile after the
// renumbering beside that of a reverse Cuthill-McKee numbering of the same mesh.
//
// When a `gmsh` executable is on the path, the same slope is meshed by it at the same element
// length (its own geometry file, written into a folder of the run's own and removed after), and
// its elements per second, elements and smallest angle are reported beside ours, with the ratios
// of both rates and of both smallest angles. Both rates are of processor time (a shared machine
// stretches wall-clock time), the outside mesher's including its start.

#include "MeshRenumber.h"
#include "MockShapes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <queue>
#include <random>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace velt::meshgen::test {
namespace {

// The slope: 60 wide; layers up to 8 and 16; the top layer rises from 20 to 30 over the crest;
// a tunnel of radius 3 centred at (30, 4).
constexpr double kTunnelX = 30, kTunnelY = 4, kTunnelR = 3;
void Slope(MockData& d, double h) {
  const int bottom = Polygon(d, {{0, 0}, {60, 0}, {60, 8}, {0, 8}}, h);
  Polygon(d, {{0, 8}, {60, 8}, {60, 16}, {0, 16}}, h);
  Polygon(d, {{0, 16}, {60, 16}, {60, 20}, {40, 20}, {25, 30}, {0, 30}}, h);
  Circle(d, kTunnelX, kTunnelY, kTunnelR, h, bottom);
}
double SlopeArea() { return 480 + 480 + 240 + 300 + 75 - M_PI * kTunnelR * kTunnelR; }
double LengthFor(double triangles) { return std::sqrt(SlopeArea() / (0.433 * triangles)); }

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
double ChildrenSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

struct GmshFigures {
  bool ran = false;
  double elements = 0, seconds = 0, min_angle = 0;
};

// Meshes the slope with the outside mesher, when there is one, and reads its triangles back.
GmshFigures RunGmsh(double h) {
  GmshFigures g;
  if (std::system("command -v gmsh > /dev/null 2>&1") != 0) return g;
  char folder[] = "/tmp/velt-meshgen-bench-XXXXXX";
  if (!mkdtemp(folder)) return g;
  const std::string geo = std::string(folder) + "/slope.geo", msh = std::string(folder) + "/slope.msh";
  struct Cleanup {
    std::string folder, geo, msh;
    ~Cleanup() {
      std::remove(geo.c_str());
      std::remove(msh.c_str());
      rmdir(folder.c_str());
    }
  } cleanup{folder, geo, msh};
  std::ofstream f(geo);
  f << "h = " << h << ";\n"
    << "Point(1)={0,0,0,h}; Point(2)={60,0,0,h}; Point(3)={60,8,0,h}; Point(4)={0,8,0,h};\n"
    << "Point(5)={60,16,0,h}; Point(6)={0,16,0,h}; Point(7)={60,20,0,h}; Point(8)={40,20,0,h};\n"
    << "Point(9)={25,30,0,h}; Point(10)={0,30,0,h};\n"
    << "Point(11)={30,4,0,h}; Point(12)={33,4,0,h}; Point(13)={27,4,0,h};\n"
    << "Line(1)={1,2}; Line(2)={2,3}; Line(3)={3,4}; Line(4)={4,1}; Line(5)={3,5}; Line(6)={5,6};\n"
    << "Line(7)={6,4}; Line(8)={5,7}; Line(9)={7,8}; Line(10)={8,9}; Line(11)={9,10}; Line(12)={10,6};\n"
    << "Circle(13)={12,11,13}; Circle(14)={13,11,12};\n"
    << "Curve Loop(1)={1,2,3,4}; Curve Loop(2)={13,14}; Plane Surface(1)={1,2};\n"
    << "Curve Loop(3)={-3,5,6,7}; Plane Surface(2)={3};\n"
    << "Curve Loop(4)={-6,8,9,10,11,12}; Plane Surface(3)={4};\n";
  f.close();
  const double start = ChildrenSeconds();
  const std::string cmd = "gmsh -2 -format msh2 -v 0 " + geo + " -o " + msh + " > /dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return g;
  g.seconds = ChildrenSeconds() - start;
  std::ifstream in(msh);
  std::string line;
  std::vector<double> x, y;
  std::vector<Quad> tris;
  while (std::getline(in, line)) {
    if (line == "$Nodes") {
      int n = 0;
      in >> n;
      x.resize(n + 1), y.resize(n + 1);
      for (int i = 0; i < n; ++i) {
        int id;
        double z;
        in >> id >> x[i], in >> y[i] >> z;
        x[i] = x[i], y[i] = y[i];
        if (id != i + 1) return g;
      }
    } else if (line == "$Elements") {
      int n = 0;
      in >> n;
      std::getline(in, line);
      for (int i = 0; i < n; ++i) {
        std::getline(in, line);
        std::istringstream s(line);
        int id, type, tags;
        s >> id >> type >> tags;
        for (int t = 0; t < tags; ++t) s >> id;
        if (type != 2) continue;
        Quad q;
        s >> q.n[0] >> q.n[1] >> q.n[2];
        for (int k = 0; k < 3; ++k) --q.n[k];
        q.n[3] = -1;
        tris.push_back(q);
      }
    }
  }
  g.ran = true;
  g.elements = static_cast<double>(tris.size());
  const MeshReport r = CheckMesh(x, y, tris);
  g.min_angle = r.min_angle;
  return g;
}

// The smallest corner angle of a generated mesh (0 without elements).
double SmallestAngle(const MockData& d) {
  std::vector<Quad> q;
  for (const auto& p : d.Prvky) q.push_back({{p[0], p[1], p[2], p[3]}});
  return q.empty() ? 0 : CheckMesh(d.BX, d.BY, q).min_angle;
}

// The counters every generation benchmark reports: its elements, their rate, the smallest angle
// and the generator's answer.
void SetMeshCounters(benchmark::State& state, std::size_t elements, double min_angle, int code) {
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["elements_per_s"] = benchmark::Counter(static_cast<double>(elements) * state.iterations(),
                                                        benchmark::Counter::kIsRate);
  state.counters["min_angle"] = min_angle;
  state.counters["code"] = code;
}

void BM_GenerateSlope(benchmark::State& state) {
  const double h = LengthFor(static_cast<double>(state.range(0)));
  std::size_t elements = 0;
  int code = 0;
  double min_angle = 0, seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MockData d;
    Slope(d, h);
    state.ResumeTiming();
    const double start = ProcessSeconds();
    code = RunGeneration(&d, nullptr);
    seconds = ProcessSeconds() - start;
    state.PauseTiming();
    elements = d.Prvky.size();
    min_angle = SmallestAngle(d);
    state.ResumeTiming();
  }
  SetMeshCounters(state, elements, min_angle, code);
  if (state.range(1) != 0) {
    const GmshFigures g = RunGmsh(h);
    if (g.ran && g.seconds > 0 && seconds > 0) {
      state.counters["other_elements"] = g.elements;
      state.counters["other_elements_per_s"] = g.elements / g.seconds;
      state.counters["other_min_angle"] = g.min_angle;
      state.counters["own_elements_per_s"] = static_cast<double>(elements) / seconds;
      state.counters["rate_ratio"] = (static_cast<double>(elements) / seconds) / (g.elements / g.seconds);
      state.counters["angle_ratio"] = min_angle / g.min_angle;
    }
  }
}
BENCHMARK(BM_GenerateSlope)
    ->Args({10000, 1})->Args({30000, 1})->Args({60000, 1})->Args({100000, 0})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// The slope with every region asking for a mixed (1) or a quadrilateral (2) mesh, and a second
// tunnel in its middle layer touching the layer line above it: the thin strips beside it are
// where the conversion's slivers are mended. Counters as above.
void BM_GenerateConvertedSlope(benchmark::State& state) {
  const double h = LengthFor(static_cast<double>(state.range(0)));
  const T2DGenTypSite site = state.range(1) == 1 ? ts_Smisena : ts_JenCtyruhelniky;
  std::size_t elements = 0;
  int code = 0;
  double min_angle = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MockData d;
    const int bottom = Polygon(d, {{0, 0}, {60, 0}, {60, 8}, {0, 8}}, h, site);
    const int middle = Polygon(d, {{0, 8}, {60, 8}, {60, 16}, {0, 16}}, h, site);
    Polygon(d, {{0, 16}, {60, 16}, {60, 20}, {40, 20}, {25, 30}, {0, 30}}, h, site);
    Circle(d, kTunnelX, kTunnelY, kTunnelR, h, bottom, site);
    Circle(d, 15, 13, 3, h, middle, site);
    state.ResumeTiming();
    code = RunGeneration(&d, nullptr);
    state.PauseTiming();
    elements = d.Prvky.size();
    min_angle = SmallestAngle(d);
    state.ResumeTiming();
  }
  SetMeshCounters(state, elements, min_angle, code);
}
BENCHMARK(BM_GenerateConvertedSlope)
    ->Args({10000, 1})->Args({10000, 2})->Args({30000, 1})->Args({30000, 2})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

struct GridData final : IVeltOptimizerData {
  HRESULT QueryInterface(const IID&, void** o) override { return *o = nullptr, com::E_NOINTERFACE; }
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  int nodes = 0;
  std::vector<std::array<int, 4>> elements;
  std::vector<int> number;
  std::int32_t get_Node_Count() override { return nodes; }
  std::int32_t get_Element_Count() override { return static_cast<std::int32_t>(elements.size()); }
  std::int32_t get_Element_NodeCount(std::int32_t) override { return 4; }
  std::int32_t get_Element_Node(std::int32_t e, std::int32_t k) override { return elements[e][k]; }
  void Node_Renumber(std::int32_t o, std::int32_t n) override { number[o] = n; }
};
struct NoProgress final : I2DGenProgress {
  HRESULT QueryInterface(const IID&, void** o) override { return *o = nullptr, com::E_NOINTERFACE; }
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  HRESULT ChangeText(const char*) override { return com::S_OK; }
  HRESULT ClearProgress(double) override { return com::S_OK; }
  HRESULT ProgressTo(double) override { return com::S_OK; }
};

long long Profile(const GridData& d, const std::vector<int>& number) {
  std::vector<int> low(number);
  for (const auto& e : d.elements)
    for (int a : e)
      for (int b : e) low[a] = std::min(low[a], number[b]);
  long long p = d.nodes;
  for (int i = 0; i < d.nodes; ++i) p += number[i] - low[i];
  return p;
}
std::vector<int> ReverseCuthillMcKee(const GridData& d) {
  std::vector<std::vector<int>> adj(d.nodes);
  for (const auto& e : d.elements)
    for (int a : e)
      for (int b : e)
        if (a != b && std::find(adj[a].begin(), adj[a].end(), b) == adj[a].end()) adj[a].push_back(b);
  std::vector<int> order, seen(d.nodes, 0);
  int s = 0;
  for (int i = 0; i < d.nodes; ++i)
    if (adj[i].size() < adj[s].size()) s = i;
  std::queue<int> q;
  q.push(s), seen[s] = 1;
  while (!q.empty()) {
    const int i = q.front();
    q.pop();
    order.push_back(i);
    std::vector<int> next;
    for (int j : adj[i])
      if (!seen[j]) next.push_back(j), seen[j] = 1;
    std::sort(next.begin(), next.end(), [&](int a, int b) { return adj[a].size() < adj[b].size(); });
    for (int j : next) q.push(j);
  }
  std::vector<int> number(d.nodes);
  for (int k = 0; k < d.nodes; ++k) number[order[k]] = d.nodes - 1 - k;
  return number;
}

void BM_RenumberGrid(benchmark::State& state) {
  const int nx = 300, ny = 200, n = (nx + 1) * (ny + 1);
  std::vector<int> label(n);
  std::iota(label.begin(), label.end(), 0);
  std::shuffle(label.begin(), label.end(), std::mt19937(1));
  GridData d;
  d.nodes = n;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      auto at = [&](int a, int b) { return label[b * (nx + 1) + a]; };
      d.elements.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  NoProgress progress;
  int code = 0;
  for (auto _ : state) {
    d.number.assign(n, 0);
    double impr = 0;
    code = OptimizeNumbering(&d, &progress, &impr);
  }
  std::vector<int> identity(n);
  std::iota(identity.begin(), identity.end(), 0);
  state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(n) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["code"] = code;
  state.counters["profile_before"] = static_cast<double>(Profile(d, identity));
  state.counters["profile_after"] = static_cast<double>(Profile(d, d.number));
  state.counters["profile_rcm"] = static_cast<double>(Profile(d, ReverseCuthillMcKee(d)));
}
BENCHMARK(BM_RenumberGrid)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace velt::meshgen::test
