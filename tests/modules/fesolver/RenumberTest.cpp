// Equation renumbering by the reversed front: the worked numbers of a chain, held and released
// positions, nodes the front never reaches, partners of a multi-node group, the refusal of
// element types without an edge table, and a narrower skyline for a badly numbered strip.

#include "ElementFixture.h"
#include "prepost/Renumber.h"
#include "solvers/Skyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

namespace velt::fesolver {
namespace {

// Nodes with given code numbers joined by two-node faces of a standard problem.
struct Chain : HandRun {
  std::deque<Face> faces;
  void Link(int a, int b) {
    Face& f = faces.emplace_back();
    f.number = static_cast<int>(faces.size());
    f.node = {&nodes[a], &nodes[b]};
    problem->faces.push_back(&f);
  }
  Node& Add(std::vector<int> ids) {
    Node& n = AddNode(0, 0);
    n.ID = std::move(ids);
    problem->nodes.push_back(&n);
    return n;
  }
};

TEST(Renumber, ChainTakesReversedFrontNumbersAndKeepsHeldAndReleasedPositions) {
  struct Case {
    std::vector<std::vector<int>> before, after;
  };
  const Case cases[] = {
      // Front 1, 2, 3 gives 0-1, 2-3, 4-5; reversed.
      {{{0, 1}, {2, 3}, {4, 5}}, {{5, 4}, {3, 2}, {1, 0}}},
      // A held position (-1) consumes no number; a released rotation (-3) stays.
      {{{0, 1}, {-1, 2}, {3, -3}}, {{3, 2}, {-1, 1}, {0, -3}}},
      // The first numbering need not follow the chain.
      {{{4, 0}, {5, 2}, {1, 3}}, {{5, 4}, {3, 2}, {1, 0}}},
  };
  for (const Case& c : cases) {
    Chain run;
    for (const auto& ids : c.before) run.Add(ids);
    run.Link(0, 1);
    run.Link(1, 2);
    RenumberEquations();
    for (size_t k = 0; k < c.after.size(); ++k) EXPECT_EQ(run.nodes[k].ID, c.after[k]) << "node " << k + 1;
    EXPECT_EQ(Log().Errors(), "");
  }
}

TEST(Renumber, UnreachedNodeAndPartnerPositionsTakeNumbersOfTheirOwn) {
  Chain run;
  run.Add({0, 1});
  run.Add({2, 3});
  run.Add({4, 5});
  run.Add({6, 7});  // on no face
  // A partner of node 1 with a third position numbered after the first numbering.
  Node& partner = run.Add({0, 1, 8});
  run.Link(0, 1);
  run.Link(1, 2);
  auxiliary->multi_nodes.push_back({&run.nodes[0], &partner});
  RenumberEquations();
  std::multiset<int> all;
  for (const Node& n : run.nodes)
    if (&n != &partner)
      for (int code : n.ID) all.insert(code);
  all.insert(partner.ID[2]);
  // Nine distinct equations 0..8, no collision.
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 9u);
  EXPECT_EQ(*all.begin(), 0);
  EXPECT_EQ(*all.rbegin(), 8);
  EXPECT_EQ(partner.ID[0], run.nodes[0].ID[0]);
  EXPECT_EQ(partner.ID[1], run.nodes[0].ID[1]);
  EXPECT_NE(Log().Errors().find("Warning : Function FreeConnectivityList : node #4 was not renumbered "),
            std::string::npos);
  EXPECT_EQ(Log().Errors().find("node #5 was not"), std::string::npos) << "partners are never renumbered alone";
}

TEST(Renumber, CellProblemStopsAtElementTypeWithoutEdgeTable) {
  HandRun run("T6s_PlaneStrain");
  for (int k = 0; k < 6; ++k) problem->nodes.push_back(&run.AddNode(k, k % 2));
  problem->elements.push_back(&run.AddElement({0, 1, 2, 3, 4, 5}));
  problem->solution_mode = 2;
  EXPECT_THROW(RenumberEquations(), RunStop);
  EXPECT_NE(Log().Errors().find("Function GetElementEdges() : unknown element type T6s_PlaneStrain "),
            std::string::npos);
}

// The stored entries of the skyline of the elements' code vectors.
long Profile(const std::vector<Element*>& elements, int neq) {
  std::vector<std::vector<int>> codes;
  for (Element* e : elements) {
    std::vector<int> lm;
    for (Node* n : e->node) lm.insert(lm.end(), n->ID.begin(), n->ID.end());
    codes.push_back(lm);
  }
  return SkylineAddresses(neq, codes)[neq];
}

TEST(Renumber, ShuffledStripGetsANarrowerSkyline) {
  HandRun run("T3p_PlaneStrain");
  const int nx = 30, ny = 2, count = (nx + 1) * (ny + 1);
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  // Node numbers follow the shuffle; the first numbering goes by node number.
  for (int k = 0; k < count; ++k) run.AddNode(k % (nx + 1), k / (nx + 1)).number = order[k] + 1;
  for (int k = 0; k < count; ++k) run.nodes[k].ID = {2 * order[k], 2 * order[k] + 1};
  std::vector<Node*> by_number;
  for (Node& n : run.nodes) by_number.push_back(&n);
  std::sort(by_number.begin(), by_number.end(), [](Node* a, Node* b) { return a->number < b->number; });
  problem->nodes = by_number;
  problem->solution_mode = 2;
  auto at = [&](int i, int j) { return j * (nx + 1) + i; };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      problem->elements.push_back(&run.AddElement({at(i, j), at(i + 1, j), at(i + 1, j + 1)}));
      problem->elements.push_back(&run.AddElement({at(i, j), at(i + 1, j + 1), at(i, j + 1)}));
    }
  const long before = Profile(problem->elements, 2 * count);
  RenumberEquations();
  const long after = Profile(problem->elements, 2 * count);
  // A strip three nodes wide has a band of about four nodes: well under a fifth of the shuffle's.
  EXPECT_LT(after * 5, before) << before << " -> " << after;
  std::set<int> codes;
  for (const Node& n : run.nodes) codes.insert(n.ID.begin(), n.ID.end());
  EXPECT_EQ(codes.size(), static_cast<size_t>(2 * count));
  EXPECT_EQ(Log().Errors(), "");
}

// A strip of six-node triangles of a standard problem, nx by ny cells, linked through the faces
// of its elements (corners first, the mid-side node last, each edge once). Grid node (i, j) of
// the (2nx+1) x (2ny+1) grid has node number number(i, j) and the first numbering by that number.
struct T6Strip : Chain {
  int nx, ny, columns, rows;
  std::vector<int> index;  // node record of grid node (i, j)
  template <class Number>
  T6Strip(int nx_, int ny_, const Number& number) : nx(nx_), ny(ny_), columns(2 * nx_ + 1), rows(2 * ny_ + 1) {
    const int count = columns * rows;
    index.resize(count);
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i) {
        const int n = number(i, j);
        Node& node = Add({2 * (n - 1), 2 * (n - 1) + 1});
        node.number = n;
        index[j * columns + i] = static_cast<int>(nodes.size()) - 1;
      }
    std::vector<Node*> by_number;
    for (Node& n : nodes) by_number.push_back(&n);
    std::sort(by_number.begin(), by_number.end(), [](Node* a, Node* b) { return a->number < b->number; });
    problem->nodes = by_number;
    std::set<std::pair<int, int>> edges;
    auto face = [&](int a, int b, int m) {
      if (!edges.insert({std::min(a, b), std::max(a, b)}).second) return;
      Face& f = faces.emplace_back();
      f.number = static_cast<int>(faces.size());
      f.node = {&nodes[a], &nodes[b], &nodes[m]};
      problem->faces.push_back(&f);
    };
    auto at = [&](int i, int j) { return index[j * columns + i]; };
    for (int a = 0; a < nx; ++a)
      for (int b = 0; b < ny; ++b) {
        const int i = 2 * a, j = 2 * b;
        const int t1[6] = {at(i, j), at(i + 2, j), at(i + 2, j + 2), at(i + 1, j), at(i + 2, j + 1), at(i + 1, j + 1)};
        const int t2[6] = {at(i, j), at(i + 2, j + 2), at(i, j + 2), at(i + 1, j + 1), at(i + 1, j + 2), at(i, j + 1)};
        for (const int* t : {t1, t2}) {
          problem->elements.push_back(&AddElement({t[0], t[1], t[2], t[3], t[4], t[5]}));
          face(t[0], t[1], t[3]);
          face(t[1], t[2], t[4]);
          face(t[2], t[0], t[5]);
        }
      }
  }
  int Equations() const { return 2 * columns * rows; }
};

// Numbered along the strip's short side, column after column: the band of two node columns.
TEST(Renumber, FacesOfSixNodeTrianglesNumberAStripAsNarrowlyAsAGoodInput) {
  const int nx = 20, ny = 3;
  long across = 0;
  {
    T6Strip good(nx, ny, [](int i, int j) { return i * (2 * ny + 1) + j + 1; });
    across = Profile(problem->elements, good.Equations());
  }
  // The same strip numbered along its long side, node 1 in a corner: a band of a whole row.
  T6Strip along(nx, ny, [](int i, int j) { return j * (2 * nx + 1) + i + 1; });
  const long before = Profile(problem->elements, along.Equations());
  RenumberEquations();
  const long after = Profile(problem->elements, along.Equations());
  EXPECT_LT(after * 3, before) << before << " -> " << after;
  EXPECT_LE(after, across * 11 / 10) << "a band of the short side: " << across;
  EXPECT_EQ(Log().Errors(), "");
}

// Node 1 in the middle of a long strip: a front from there would grow both ways at once.
TEST(Renumber, FrontStartsAtAnEndOfTheMesh) {
  const int nx = 20, ny = 2, middle = nx;  // grid column of the strip's middle
  long across = 0;
  {
    T6Strip good(nx, ny, [](int i, int j) { return i * (2 * ny + 1) + j + 1; });
    across = Profile(problem->elements, good.Equations());
  }
  T6Strip strip(nx, ny, [&](int i, int j) { return ((i - middle + 2 * nx + 1) % (2 * nx + 1)) * (2 * ny + 1) + j + 1; });
  RenumberEquations();
  // The first node of the front takes the highest numbers once they are reversed: it lies in a
  // cell at one end.
  int highest = -1, column = -1;
  for (int k = 0; k < static_cast<int>(strip.index.size()); ++k)
    for (int code : strip.nodes[strip.index[k]].ID)
      if (code > highest) highest = code, column = k % strip.columns;
  EXPECT_TRUE(column <= 2 || column >= strip.columns - 3) << column;
  EXPECT_LE(Profile(problem->elements, strip.Equations()), across * 11 / 10);
}

// Without faces the front reaches nothing of a standard problem: the nodes would be numbered by
// their numbers, which here are shuffled, while the first numbering goes across the strip.
TEST(Renumber, RenumberingThatLengthensTheProfileIsNotApplied) {
  const int nx = 20, ny = 2;
  std::vector<int> order((2 * nx + 1) * (2 * ny + 1));
  std::iota(order.begin(), order.end(), 1);
  std::shuffle(order.begin(), order.end(), std::mt19937(3));
  T6Strip strip(nx, ny, [&](int i, int j) { return order[i * (2 * ny + 1) + j]; });
  problem->faces.clear();
  // The first numbering across the strip, whatever the node numbers.
  for (int k = 0; k < static_cast<int>(strip.index.size()); ++k) {
    const int i = k % strip.columns, j = k / strip.columns, n = i * strip.rows + j;
    strip.nodes[strip.index[k]].ID = {2 * n, 2 * n + 1};
  }
  std::vector<std::vector<int>> first;
  for (const Node& n : strip.nodes) first.push_back(n.ID);
  RenumberEquations();
  for (size_t k = 0; k < first.size(); ++k) EXPECT_EQ(strip.nodes[k].ID, first[k]) << k;
  EXPECT_NE(Log().Errors().find("Function RenumberEquations : the renumbering would lengthen the profile from "),
            std::string::npos)
      << Log().Errors();
}

}  // namespace
}  // namespace velt::fesolver
