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
      for (const Face* f : p.faces) {
        for (size_t i = 0; i + 1 < f->node.size(); ++i) Link(*f->node[i], *f->node[i + 1]);
        // A three-node face joins its last node to its first as well: whichever place the
        // mid-side node has in the list, it is linked with both its ends, or the front would
        // reach it from one end only and leave wide fronts behind.
        if (f->node.size() == 3) Link(*f->node[0], *f->node[2]);
      }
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

  // The breadth-first levels from record start: the last level and the number of levels.
  std::pair<std::vector<int>, int> LastLevel(int start, std::vector<int>& level) const {
    std::fill(level.begin(), level.end(), -1);
    std::vector<int> current{start}, next;
    level[start] = 0;
    int depth = 0;
    for (;;) {
      next.clear();
      for (int k : current)
        for (int j : records[k].neighbours)
          if (level[j] < 0) {
            level[j] = depth + 1;
            next.push_back(j);
          }
      if (next.empty()) return {current, depth + 1};
      current.swap(next);
      ++depth;
    }
  }

  // A node at one end of the longest paths through the part of the mesh that holds record 0
  // (the level-structure search of the profile-reducing orderings): from record 0, a node of
  // least degree in the last level is taken while its levels are deeper. A front started there
  // sweeps the mesh across its length instead of spreading from wherever the lowest number lies.
  int PseudoPeripheral() const {
    std::vector<int> level(records.size());
    int start = 0;
    auto [last, depth] = LastLevel(start, level);
    for (;;) {
      int candidate = last.front();
      for (int k : last)
        if (records[k].neighbours.size() < records[candidate].neighbours.size()) candidate = k;
      auto [candidate_last, candidate_depth] = LastLevel(candidate, level);
      if (candidate_depth <= depth) return start;
      start = candidate;
      last = std::move(candidate_last);
      depth = candidate_depth;
    }
  }

  void AdvanceFront() {
    std::deque<int> queue{PseudoPeripheral()};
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

// The entries of the skyline that the elements' node codes make: each column from its diagonal
// up to the smallest code of an element that holds it.
long long Profile(const Problem& p, int n) {
  std::vector<int> top(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) top[i] = i;
  for (const auto* list : {&p.elements, &p.unloaded_elements})
    for (const Element* e : *list) {
      int lowest = n;
      for (const Node* node : e->node)
        for (int code : node->ID)
          if (code >= 0 && code < n) lowest = std::min(lowest, code);
      for (const Node* node : e->node)
        for (int code : node->ID)
          if (code >= 0 && code < n) top[code] = std::min(top[code], lowest);
    }
  long long entries = 0;
  for (int i = 0; i < n; ++i) entries += i - top[i] + 1;
  return entries;
}

int EquationCount(const Problem& p) {
  int n = 0;
  for (const Node* node : p.nodes)
    for (int code : node->ID) n = std::max(n, code + 1);
  return n;
}

}  // namespace

void RenumberEquations() {
  Problem& p = *problem;
  // The first numbering, kept for a renumbering that would lengthen the profile.
  std::vector<std::vector<int>> first;
  for (const Node* n : p.nodes) first.push_back(n->ID);
  const int equations = EquationCount(p);
  const long long before = Profile(p, equations);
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
  const long long after = Profile(p, std::max(n, equations));
  if (after > before) {
    for (size_t k = 0; k < p.nodes.size(); ++k) p.nodes[k]->ID = first[k];
    FE_WARN(Format("Function RenumberEquations : the renumbering would lengthen the profile from %lld to %lld "
                   "entries, the equations keep their numbers ",
                   before, after));
    return;
  }
  for (const Connect& c : r.records)
    if (!c.numbered) FE_WARN(Format("Function FreeConnectivityList : node #%d was not renumbered ", c.node->number));
}

}  // namespace velt::fesolver
