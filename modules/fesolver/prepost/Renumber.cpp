#include "Renumber.h"

#include "RunContext.h"
#include "share/Problem.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace velt::fesolver {

namespace {

struct Connect {
  int weight = 0;
  bool numbered = false, processed = false;
  Node* node = nullptr;
  std::vector<int> neighbours;
};

struct Renumbering {
  std::vector<Connect> records;
  int counter = 0;

  int Dofs(int k) const { return static_cast<int>(records[k].node->ID.size()); }

  int GetConnectByNumber(int number) const {
    auto it = std::lower_bound(records.begin(), records.end(), number,
                               [](const Connect& c, int n) { return c.node->number < n; });
    if (it == records.end() || it->node->number != number)
      FE_STOP(Format("Function GetConnectByNumber: cannot find connect %d\n", number));
    return static_cast<int>(it - records.begin());
  }

  void Link(const Node& a, const Node& b) {
    const int i = GetConnectByNumber(a.number), j = GetConnectByNumber(b.number);
    records[i].neighbours.push_back(j);
    records[j].neighbours.push_back(i);
    records[i].weight += Dofs(j);
    records[j].weight += Dofs(i);
  }

  void BuildConnectivity() {
    Problem& p = *problem;
    if (p.solution_mode == 0) {
      for (const Face* f : p.faces)
        for (size_t i = 0; i + 1 < f->node.size(); ++i) Link(*f->node[i], *f->node[i + 1]);
    } else {
      for (const Element* e : p.elements)
        for (auto [a, b] : GetElementEdges(*e)) Link(*e->node[a], *e->node[b]);
    }
  }

  void MergeMultiNodeConnectivity() {
    for (const auto& group : auxiliary->multi_nodes) {
      if (group.size() < 2) continue;
      Connect& first = records[GetConnectByNumber(group[0]->number)];
      for (size_t g = 1; g < group.size(); ++g) {
        const Connect& other = records[GetConnectByNumber(group[g]->number)];
        first.weight += other.weight;
        first.neighbours.insert(first.neighbours.end(), other.neighbours.begin(), other.neighbours.end());
      }
      for (size_t g = 1; g < group.size(); ++g) {
        Connect& other = records[GetConnectByNumber(group[g]->number)];
        other.weight = first.weight;
        other.neighbours = first.neighbours;
        // Partners take the first node's numbers afterwards and never receive their own.
        other.numbered = true;
      }
    }
  }

  void Number(Connect& c) {
    for (int& code : c.node->ID)
      if (code >= 0) code = counter++;
    c.numbered = true;
  }

  void AdvanceFront() {
    std::deque<int> queue{0};
    while (!queue.empty()) {
      const int k = queue.front();
      if (!records[k].processed) {
        // NumberNeighbours
        int fresh = 0;
        if (!records[k].numbered) Number(records[k]);
        for (int j : records[k].neighbours) {
          if (!records[j].numbered) Number(records[j]);
          if (!records[j].processed) ++fresh;
        }
        records[k].processed = true;
        // ExtendFront
        if (fresh > 0)
          for (int j : records[k].neighbours)
            if (!records[j].processed) queue.push_back(j);
      }
      queue.pop_front();
    }
  }
};

}  // namespace

void RenumberEquations() {
  Problem& p = *problem;
  Renumbering r;
  for (Node* n : p.nodes) r.records.push_back(Connect{0, false, false, n, {}});
  if (r.records.empty()) return;
  std::stable_sort(r.records.begin(), r.records.end(),
                   [](const Connect& a, const Connect& b) { return a.node->number < b.node->number; });
  r.BuildConnectivity();
  if (!auxiliary->multi_nodes.empty()) r.MergeMultiNodeConnectivity();
  for (Connect& c : r.records)
    std::stable_sort(c.neighbours.begin(), c.neighbours.end(),
                     [&r](int a, int b) { return r.records[a].weight < r.records[b].weight; });
  r.AdvanceFront();

  // Numbers the front did not give (nodes it never reached, partner positions beyond the first
  // node's count) still hold their first numbers, which may coincide with new ones: they take
  // numbers after the front's last, a shared first number staying shared.
  std::map<int, int> leftover;
  auto renew = [&](int& code) {
    if (code < 0) return;
    auto [it, added] = leftover.emplace(code, r.counter);
    if (added) ++r.counter;
    code = it->second;
  };
  for (Connect& c : r.records)
    if (!c.numbered)
      for (int& code : c.node->ID) renew(code);
  for (const auto& group : auxiliary->multi_nodes) {
    if (group.size() < 2) continue;
    const Node& first = *group[0];
    for (size_t g = 1; g < group.size(); ++g) {
      Node& partner = *group[g];
      const size_t shared = std::min(first.ID.size(), partner.ID.size());
      for (size_t i = 0; i < shared; ++i) {
        if (first.ID[i] != -3)
          partner.ID[i] = first.ID[i];
        else
          renew(partner.ID[i]);
      }
      for (size_t i = shared; i < partner.ID.size(); ++i) renew(partner.ID[i]);
    }
  }

  const int n = r.counter;
  for (Connect& c : r.records)
    for (int& code : c.node->ID)
      if (code >= 0) code = n - 1 - code;
  for (const Connect& c : r.records)
    if (!c.numbered) FE_WARN(Format("Function FreeConnectivityList : node #%d was not renumbered ", c.node->number));
}

}  // namespace velt::fesolver
