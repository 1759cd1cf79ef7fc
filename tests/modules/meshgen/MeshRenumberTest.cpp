// Node renumbering: the engine on its own, through the optimizer's data interface and on the
// generator's own tables, checked against profiles and bandwidths computed here.

#include "MeshRenumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <queue>
#include <random>

namespace velt::meshgen::test {
namespace {

using Mesh = std::vector<std::vector<int>>;  // 0-based node numbers per element

// A caller's mesh behind the optimizer's data interface; records every renumbering.
struct Data final : IVeltOptimizerData {
  HRESULT QueryInterface(const IID&, void** o) override { return *o = nullptr, com::E_NOINTERFACE; }
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  int nodes = 0;
  Mesh elements;
  std::vector<std::pair<int, int>> renumbered;
  std::int32_t get_Node_Count() override { return nodes; }
  std::int32_t get_Element_Count() override { return static_cast<std::int32_t>(elements.size()); }
  std::int32_t get_Element_NodeCount(std::int32_t e) override { return static_cast<std::int32_t>(elements.at(e).size()); }
  std::int32_t get_Element_Node(std::int32_t e, std::int32_t k) override { return elements.at(e).at(k); }
  void Node_Renumber(std::int32_t o, std::int32_t n) override { renumbered.emplace_back(o, n); }
};
struct Progress final : I2DGenProgress {
  HRESULT QueryInterface(const IID&, void** o) override { return *o = nullptr, com::E_NOINTERFACE; }
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  std::vector<std::string> texts;
  std::vector<double> steps;
  HRESULT ChangeText(const char* t) override { return texts.emplace_back(t), com::S_OK; }
  HRESULT ClearProgress(double) override { return com::S_OK; }
  HRESULT ProgressTo(double v) override { return steps.push_back(v), com::S_OK; }
};

// Profile (n plus, per node, its distance to its smallest neighbour) and largest element
// bandwidth of a numbering `number` (0-based old -> 0-based new).
std::pair<long long, int> ProfileAndBand(int n, const Mesh& mesh, const std::vector<int>& number) {
  std::vector<int> low(n);
  for (int i = 0; i < n; ++i) low[i] = number[i];
  int band = 0;
  for (const auto& e : mesh) {
    int lo = n, hi = -1;
    for (int a : e) {
      lo = std::min(lo, number[a]), hi = std::max(hi, number[a]);
      for (int b : e) low[a] = std::min(low[a], number[b]);
    }
    band = std::max(band, hi - lo);
  }
  long long profile = n;
  for (int i = 0; i < n; ++i) profile += number[i] - low[i];
  return {profile, band};
}

// A reverse Cuthill-McKee numbering from a node of least degree, for comparison.
std::vector<int> ReverseCuthillMcKee(int n, const Mesh& mesh) {
  std::vector<std::vector<int>> adj(n);
  for (const auto& e : mesh)
    for (int a : e)
      for (int b : e)
        if (a != b && std::find(adj[a].begin(), adj[a].end(), b) == adj[a].end()) adj[a].push_back(b);
  std::vector<int> order, seen(n, 0);
  while (static_cast<int>(order.size()) < n) {
    int s = -1;
    for (int i = 0; i < n; ++i)
      if (!seen[i] && (s < 0 || adj[i].size() < adj[s].size())) s = i;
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
  }
  std::vector<int> number(n);
  for (int k = 0; k < n; ++k) number[order[k]] = n - 1 - k;
  return number;
}

// A grid of nx by ny quadrilaterals, nodes numbered row by row along x, then relabelled.
Mesh Grid(int nx, int ny, const std::vector<int>& label) {
  Mesh m;
  auto at = [&](int i, int j) { return label[j * (nx + 1) + i]; };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) m.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
  return m;
}

TEST(Renumbering, ShuffledGridFallsToAQuarterAndBeatsNothingWorse) {
  const int nx = 20, ny = 10, n = (nx + 1) * (ny + 1);
  std::vector<int> label(n);
  std::iota(label.begin(), label.end(), 0);
  std::shuffle(label.begin(), label.end(), std::mt19937(45));
  Data data;
  data.nodes = n;
  data.elements = Grid(nx, ny, label);
  Progress progress;
  double impr = 0;
  ASSERT_EQ(OptimizeNumbering(&data, &progress, &impr), 0);
  ASSERT_EQ(static_cast<int>(data.renumbered.size()), n);
  std::vector<int> number(n, -1), identity(n);
  std::iota(identity.begin(), identity.end(), 0);
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(data.renumbered[i].first, i);
    number[i] = data.renumbered[i].second;
  }
  std::vector<int> sorted = number;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, identity);  // a permutation
  const auto before = ProfileAndBand(n, data.elements, identity);
  const auto after = ProfileAndBand(n, data.elements, number);
  const auto rcm = ProfileAndBand(n, data.elements, ReverseCuthillMcKee(n, data.elements));
  EXPECT_LE(after.first * 4, before.first);
  EXPECT_LE(after.second, before.second);
  EXPECT_DOUBLE_EQ(impr, static_cast<double>(after.second) / before.second);
  // Profile-driven numbering of a grid is no worse than a plain breadth-first one.
  EXPECT_LE(after.first, rcm.first);
  EXPECT_EQ(progress.texts, (std::vector<std::string>{"    6    0    0    0    0"}));
  EXPECT_EQ(progress.steps, (std::vector<double>{0, 50, 100}));
}

TEST(Renumbering, AWorseNumberingIsNeverApplied) {
  // A strip of 30 x 2 quadrilaterals numbered across its short side: bandwidth 4, which a
  // numbering driven by the profile does not keep.
  const int nx = 30, ny = 2, n = (nx + 1) * (ny + 1);
  std::vector<int> label(n);
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) label[j * (nx + 1) + i] = i * (ny + 1) + j;
  const Mesh mesh = Grid(nx, ny, label);
  std::vector<int> element_nodes{0}, element_start{0};
  for (const auto& e : mesh) {
    element_start.push_back(static_cast<int>(element_nodes.size()));
    for (int a : e) element_nodes.push_back(a + 1);
  }
  element_start.push_back(static_cast<int>(element_nodes.size()));
  std::vector<int> adj, adj_start, numbers;
  ASSERT_EQ(BuildNodeGraph(n, static_cast<int>(mesh.size()), element_nodes, element_start, adj, adj_start), 0);
  ASSERT_EQ(RenumberNodes(n, adj, adj_start, numbers), 0);
  std::vector<int> engine(n), identity(n);
  for (int i = 0; i < n; ++i) engine[i] = numbers[i + 1] - 1, identity[i] = i;
  const auto before = ProfileAndBand(n, mesh, identity), after = ProfileAndBand(n, mesh, engine);
  ASSERT_TRUE(after.first > before.first || after.second > before.second);
  Data data;
  data.nodes = n;
  data.elements = mesh;
  Progress progress;
  double impr = 0;
  EXPECT_EQ(OptimizeNumbering(&data, &progress, &impr), -2);
  EXPECT_TRUE(data.renumbered.empty());
  EXPECT_EQ(impr, 1.0);
  EXPECT_EQ(progress.steps.back(), 100);
}

TEST(Renumbering, EdgeCasesOfTheOptimizer) {
  Progress progress;
  double impr = 0;
  // No elements: every node its own component, in old order; applied with 1.0.
  Data empty;
  empty.nodes = 3;
  EXPECT_EQ(OptimizeNumbering(&empty, &progress, &impr), 0);
  EXPECT_EQ(empty.renumbered, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(impr, 1.0);
  // An isolated node is numbered before a connected pair; profile (4) and bandwidth (1) stay
  // equal, which counts as not worse.
  Data lone;
  lone.nodes = 3;
  lone.elements = {{0, 1}};
  EXPECT_EQ(OptimizeNumbering(&lone, &progress, &impr), 0);
  EXPECT_EQ(lone.renumbered, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}}));
  EXPECT_EQ(impr, 1.0);
  // A node number outside the mesh: the graph cannot be built.
  Data bad;
  bad.nodes = 2;
  bad.elements = {{0, 5}};
  impr = 0;
  EXPECT_EQ(OptimizeNumbering(&bad, &progress, &impr), -1);
  EXPECT_EQ(impr, 1.0);
  EXPECT_TRUE(bad.renumbered.empty());
  // Without data or progress nothing is called.
  impr = 0;
  EXPECT_EQ(OptimizeNumbering(nullptr, &progress, &impr), -1);
  EXPECT_EQ(impr, 1.0);
  EXPECT_EQ(OptimizeNumbering(&empty, nullptr, &impr), -1);
}

TEST(Renumbering, GeneratedMeshIsPermutedInPlaceOrLeftAlone) {
  // A shuffled 6 x 4 grid in the generator's tables: the points move with their numbers, so
  // every element keeps its corner coordinates.
  const int nx = 6, ny = 4, n = (nx + 1) * (ny + 1);
  std::vector<int> label(n);
  std::iota(label.begin(), label.end(), 0);
  std::shuffle(label.begin(), label.end(), std::mt19937(7));
  PointList points;
  points.points.resize(n);
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) points.points[label[j * (nx + 1) + i]] = {double(i), double(j)};
  ElementList elements;
  for (const auto& q : Grid(nx, ny, label)) {
    Element e;
    e.node_count = 4;
    for (int k = 0; k < 4; ++k) e.nodes[k] = q[k] + 1;
    elements.elements.push_back(e);
  }
  auto corners = [&] {
    std::vector<Point> c;
    for (const Element& e : elements.elements)
      for (int k = 0; k < 4; ++k) c.push_back(points[e.nodes[k]]);
    return c;
  };
  const auto before = corners();
  ASSERT_EQ(RenumberGeneratedMesh(points, elements, nullptr), 0);
  const auto after = corners();
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(before[i].x, after[i].x);
    EXPECT_EQ(before[i].y, after[i].y);
  }
  Mesh now;
  for (const Element& e : elements.elements) now.push_back({e.nodes[0] - 1, e.nodes[1] - 1, e.nodes[2] - 1, e.nodes[3] - 1});
  std::vector<int> identity(n);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_LE(ProfileAndBand(n, now, identity).first, ProfileAndBand(n, Grid(nx, ny, label), identity).first);
  // An element of one node stops it before anything changes.
  elements.elements[0].node_count = 1;
  const auto kept = elements.elements;
  EXPECT_EQ(RenumberGeneratedMesh(points, elements, nullptr), -6);
  EXPECT_EQ(elements.elements[1].nodes, kept[1].nodes);
}

}  // namespace
}  // namespace velt::meshgen::test
