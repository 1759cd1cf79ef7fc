// Node renumbering.

#include "MeshRenumber.h"

#include <algorithm>
#include <climits>
#include <new>

namespace velt::meshgen {

namespace {

// A node moves forward through these states while its component is numbered. Inactive nodes are
// outside the queue, preactive and active ones wait in it, and a numbered one has left it for
// good. Leaving the inactive state is what puts a node in the queue, so it is queued once.
constexpr int kInactive = 0, kPreactive = 1, kActive = 2, kNumbered = 3;

// Nodes count from 1. The closing entry adj_start[n + 1] lets this work for the last node too.
int Degree(int i, const std::vector<int>& adj_start) { return adj_start[i + 1] - adj_start[i]; }

struct LevelStructure {
  std::vector<int> nodes;   // level by level
  std::vector<int> starts;  // level l (0-based) is nodes[starts[l] .. starts[l + 1] - 1]
  int depth = 0, width = 0;
};

// Breadth-first levels from `root` over the unnumbered nodes; stops as soon as a level is as
// wide as `limit`.
LevelStructure Levels(int root, int limit, const std::vector<int>& numbers,
                      const std::vector<int>& adj, const std::vector<int>& adj_start,
                      std::vector<char>& mark) {
  // The second entry of `starts` closes level 0, so the last two entries bound the newest level at
  // every turn of the loop below.
  LevelStructure ls;
  ls.nodes.push_back(root);
  ls.starts = {0, 1};
  mark[root] = 1;
  ls.depth = 1, ls.width = 1;
  // A search cut short here has a width of at least `limit`, so a caller that accepts only smaller
  // widths never uses an incomplete structure. INT_MAX builds every level.
  while (ls.width < limit) {
    const int begin = ls.starts[ls.starts.size() - 2], end = ls.starts.back();
    for (int k = begin; k < end; ++k) {
      const int i = ls.nodes[k];
      for (int a = adj_start[i]; a < adj_start[i + 1]; ++a) {
        const int j = adj[a];
        if (mark[j] || numbers[j] != 0) continue;
        mark[j] = 1;
        ls.nodes.push_back(j);
      }
    }
    const int size = static_cast<int>(ls.nodes.size()) - end;
    if (size == 0) break;
    ls.starts.push_back(static_cast<int>(ls.nodes.size()));
    ++ls.depth;
    ls.width = std::max(ls.width, size);
  }
  // `mark` is shared by all searches and must be all zero between them. Clearing just the visited
  // nodes keeps a small component from costing a pass over the whole mesh.
  for (int i : ls.nodes) mark[i] = 0;
  return ls;
}

}  // namespace

// Nodes of one element are all neighbours of each other. The graph is built in oversized slots
// first, then packed into `adj`. Elements, nodes and list positions count from 1, with
// element_start[elements + 1] closing the last element. Returns -1 for a node outside 1..n or a
// graph too large for int positions.
int BuildNodeGraph(int n, int elements, const std::vector<int>& element_nodes,
                   const std::vector<int>& element_start, std::vector<int>& adj,
                   std::vector<int>& adj_start) {
  std::vector<long long> room(n + 2, 0);
  for (int e = 1; e <= elements; ++e) {
    const int k = element_start[e + 1] - element_start[e];
    for (int p = element_start[e]; p < element_start[e + 1]; ++p) {
      const int i = element_nodes[p];
      if (i < 1 || i > n) return -1;
      // An upper bound, since neighbours shared by several elements are counted again. For
      // triangles 1-2-3 and 2-3-4, node 2 gets room for 4 but has only 3 neighbours: 1, 3 and 4.
      room[i] += k - 1;
    }
  }
  std::vector<long long> start(n + 2, 1);
  for (int i = 1; i <= n; ++i) start[i + 1] = start[i] + room[i];
  if (start[n + 1] > INT_MAX) return -1;
  std::vector<int> slots(static_cast<std::size_t>(start[n + 1]), 0);
  std::vector<long long> fill(start.begin(), start.end());
  auto Has = [&](int i, int j) {
    for (long long s = start[i]; s < fill[i]; ++s)
      if (slots[s] == j) return true;
    return false;
  };
  for (int e = 1; e <= elements; ++e)
    for (int p = element_start[e]; p < element_start[e + 1]; ++p)
      for (int q = p + 1; q < element_start[e + 1]; ++q) {
        const int i = element_nodes[p], j = element_nodes[q];
        // Skips a node repeated within an element and an edge already entered by another one. Both
        // directions are stored together, so looking from i's side is enough.
        if (i == j || Has(i, j)) continue;
        if (fill[i] >= start[i + 1] || fill[j] >= start[j + 1]) return -1;
        slots[fill[i]++] = j;
        slots[fill[j]++] = i;
      }
  // Entry 0 is a filler, so positions in `adj` start at 1 like those in `adj_start`.
  adj.assign(1, 0);
  adj_start.assign(n + 2, 1);
  for (int i = 1; i <= n; ++i) {
    adj_start[i] = static_cast<int>(adj.size());
    for (long long s = start[i]; s < fill[i]; ++s) adj.push_back(slots[s]);
  }
  adj_start[n + 1] = static_cast<int>(adj.size());
  return 0;
}

// Numbers one connected component per pass: picks two nodes far apart, then works from the start
// `s` towards the end `e`, taking the waiting node of highest priority each time. Returns -1 when
// memory runs out, and `numbers` may then be only partly filled.
int RenumberNodes(int n, const std::vector<int>& adj, const std::vector<int>& adj_start,
                  std::vector<int>& numbers) {
  try {
    numbers.assign(n + 1, 0);
    std::vector<char> mark(n + 1, 0);
    std::vector<int> distance(n + 1, 0), status(n + 1, kInactive);
    std::vector<long long> priority(n + 1, 0);
    int counter = 0;
    while (counter < n) {
      // Start: the unnumbered node of least degree, the lowest number among equals.
      int s = 0;
      // Nodes without neighbours have degree 0, so they are numbered before everything else, each
      // as a component of its own.
      for (int i = 1; i <= n; ++i)
        if (numbers[i] == 0 && (s == 0 || Degree(i, adj_start) < Degree(s, adj_start))) s = i;
      LevelStructure ls = Levels(s, INT_MAX, numbers, adj, adj_start, mark);
      const int m = static_cast<int>(ls.nodes.size());
      int d = ls.depth, e = s;
      LevelStructure last_built = ls;
      int last_root = s;
      for (bool restart = true; restart;) {
        restart = false;
        // The deepest level holds the nodes farthest from `s`, the natural candidates for the
        // other end.
        std::vector<int> last(ls.nodes.begin() + ls.starts[ls.depth - 1], ls.nodes.end());
        std::stable_sort(last.begin(), last.end(), [&](int a, int b) {
          return Degree(a, adj_start) < Degree(b, adj_start);
        });
        // One candidate per distinct degree keeps the searches few: degrees 2, 2, 3, 5, 5 give
        // three. The stable sort makes the first node found stand for its degree.
        std::vector<int> candidates;
        for (std::size_t k = 0; k < last.size(); ++k)
          if (k == 0 || Degree(last[k], adj_start) != Degree(last[k - 1], adj_start))
            candidates.push_back(last[k]);
        // No level can exceed the m nodes of the component, so the first candidate is always
        // accepted and `e` is always set. Later ones must be strictly narrower.
        int w = m + 1;
        for (int c : candidates) {
          LevelStructure trial = Levels(c, w, numbers, adj, adj_start, mark);
          last_built = trial;
          last_root = c;
          if (trial.width < w) {
            w = trial.width;
            e = c;
            // A deeper structure makes this candidate the new start and the search begins again.
            // `d` grows with each restart and cannot pass m, so the loop ends.
            if (trial.depth > d) {
              s = c;
              d = trial.depth;
              ls = std::move(trial);
              restart = true;
              break;
            }
          }
        }
      }
      // The end node's structure was built in full when it became the end node.
      const LevelStructure full =
          last_root == e ? last_built : Levels(e, INT_MAX, numbers, adj, adj_start, mark);
      for (int l = 0; l + 1 < static_cast<int>(full.starts.size()); ++l)
        for (int k = full.starts[l]; k < full.starts[l + 1]; ++k) distance[full.nodes[k]] = l;

      for (int i : full.nodes) {
        // High for nodes far from `e` and with few neighbours: distance 5 and degree 3 give 5 - 2
        // * 4 = -3. The subtracted part is twice the count of nodes, among the node and its
        // neighbours, that are not yet active or numbered. Each +2 below takes one of them off.
        priority[i] = distance[i] - 2LL * (Degree(i, adj_start) + 1);
        status[i] = kInactive;
      }
      std::vector<int> queue{s};
      status[s] = kPreactive;
      while (!queue.empty()) {
        std::size_t best = 0;
        for (std::size_t q = 1; q < queue.size(); ++q)
          if (priority[queue[q]] > priority[queue[best]]) best = q;
        const int i = queue[best];
        queue[best] = queue.back();
        queue.pop_back();
        // An active node already raised its neighbours when it became active. Doing it again would
        // count it twice.
        if (status[i] == kPreactive)
          for (int a = adj_start[i]; a < adj_start[i + 1]; ++a) {
            const int j = adj[a];
            priority[j] += 2;
            if (status[j] == kInactive) status[j] = kPreactive, queue.push_back(j);
          }
        numbers[i] = ++counter;
        status[i] = kNumbered;
        // Every neighbour still preactive becomes active, which raises its own priority and that
        // of its neighbours. Nodes up to two steps from `i` can therefore enter the queue in this
        // turn.
        for (int a = adj_start[i]; a < adj_start[i + 1]; ++a) {
          const int j = adj[a];
          if (status[j] != kPreactive) continue;
          priority[j] += 2;
          status[j] = kActive;
          for (int b = adj_start[j]; b < adj_start[j + 1]; ++b) {
            const int k = adj[b];
            priority[k] += 2;
            if (status[k] == kInactive) status[k] = kPreactive, queue.push_back(k);
          }
        }
      }
    }
  } catch (const std::bad_alloc&) {
    return -1;
  }
  return 0;
}

// Sums, over all nodes, the distance back to the lowest-numbered neighbour, plus 1 for the node
// itself, which is why both totals start at n. A node 5 whose lowest neighbour is 2 adds 4.
Measures NumberingProfile(int n, const std::vector<int>& numbers, const std::vector<int>& adj,
                          const std::vector<int>& adj_start) {
  Measures m{n, n};
  for (int i = 1; i <= n; ++i) {
    int old_min = i, new_min = numbers[i];
    for (int a = adj_start[i]; a < adj_start[i + 1]; ++a) {
      old_min = std::min(old_min, adj[a]);
      new_min = std::min(new_min, numbers[adj[a]]);
    }
    m.old_value += i - old_min;
    m.new_value += numbers[i] - new_min;
  }
  return m;
}

// The largest spread of node numbers within one element, before and after: nodes 4, 9 and 12 give
// 8. Elements without nodes are passed over.
Measures ElementBandwidth(int elements, const std::vector<int>& element_nodes,
                          const std::vector<int>& element_start, const std::vector<int>& numbers) {
  Measures m;
  for (int e = 1; e <= elements; ++e) {
    int omin = INT_MAX, omax = INT_MIN, nmin = INT_MAX, nmax = INT_MIN;
    for (int p = element_start[e]; p < element_start[e + 1]; ++p) {
      const int i = element_nodes[p];
      omin = std::min(omin, i), omax = std::max(omax, i);
      nmin = std::min(nmin, numbers[i]), nmax = std::max(nmax, numbers[i]);
    }
    if (omin > omax) continue;
    m.old_value = std::max<long long>(m.old_value, omax - omin);
    m.new_value = std::max<long long>(m.new_value, nmax - nmin);
  }
  return m;
}

namespace {

void StartProgress(I2DGenProgress* progress) {
  progress->ClearProgress(100.0);
  progress->ProgressTo(0.0);
  progress->ChangeText(FormatProgressText(6, 0, 0, 0, 0).c_str());
}

}  // namespace

// Returns 0 also when the new numbering is rejected or could not be completed. `progress` may be
// null.
int RenumberGeneratedMesh(PointList& points, ElementList& elements, I2DGenProgress* progress) {
  const int n = points.Count(), count = elements.Count();
  for (const Element& e : elements.elements)
    if (e.node_count < 2 || e.node_count > 9) return -6;
  if (progress) StartProgress(progress);
  std::vector<int> element_nodes{0}, element_start(count + 2, 1);
  for (int e = 1; e <= count; ++e) {
    const Element& el = elements.elements[e - 1];
    element_start[e] = static_cast<int>(element_nodes.size());
    for (int k = 0; k < el.node_count; ++k) element_nodes.push_back(el.nodes[k]);
  }
  element_start[count + 1] = static_cast<int>(element_nodes.size());
  std::vector<int> adj, adj_start, numbers;
  if (BuildNodeGraph(n, count, element_nodes, element_start, adj, adj_start) != 0) return -6;
  if (progress) progress->ProgressTo(50.0);
  // An incomplete numbering is never applied: the mesh stays as it is.
  if (RenumberNodes(n, adj, adj_start, numbers) == 0) {
    const Measures profile = NumberingProfile(n, numbers, adj, adj_start);
    const Measures band = ElementBandwidth(count, element_nodes, element_start, numbers);
    // Neither measure may get worse, so a gain in profile is not bought with a wider band.
    if (profile.new_value <= profile.old_value && band.new_value <= band.old_value) {
      std::vector<Point> moved(points.points.size());
      // Numbers count from 1 but the vector from 0, hence the -1. `retired` below is indexed by
      // the number itself and has one entry more. Coordinates, flags and element nodes must all
      // move together.
      for (int i = 1; i <= n; ++i) moved[numbers[i] - 1] = points[i];
      points.points = std::move(moved);
      if (!points.retired.empty()) {
        std::vector<char> retired(static_cast<std::size_t>(n) + 1, 0);
        for (int i = 1; i <= n; ++i) retired[numbers[i]] = points.Retired(i);
        points.retired = std::move(retired);
      }
      for (Element& el : elements.elements)
        for (int k = 0; k < el.node_count; ++k) el.nodes[k] = numbers[el.nodes[k]];
    }
  }
  if (progress) progress->ProgressTo(100.0);
  return 0;
}

// The caller's nodes and elements count from 0, so 1 is added on reading and taken off on writing
// back. Returns -1 for unusable input or a failed run and -2 when either measure would get worse.
// In both cases the caller's numbering is untouched and `impr` stays 1.
int OptimizeNumbering(IVeltOptimizerData* data, I2DGenProgress* progress, double* impr) {
  if (impr) *impr = 1.0;
  if (!data || !progress) return -1;
  StartProgress(progress);
  auto Fail = [&](int code) {
    progress->ProgressTo(100.0);
    return code;
  };
  const int n = data->get_Node_Count(), count = data->get_Element_Count();
  if (n < 0 || count < 0) return Fail(-1);
  std::vector<int> element_nodes{0}, element_start(count + 2, 1);
  for (int e = 0; e < count; ++e) {
    const int k = data->get_Element_NodeCount(e);
    if (k < 0) return Fail(-1);
    element_start[e + 1] = static_cast<int>(element_nodes.size());
    for (int j = 0; j < k; ++j) element_nodes.push_back(data->get_Element_Node(e, j) + 1);
  }
  element_start[count + 1] = static_cast<int>(element_nodes.size());
  std::vector<int> adj, adj_start, numbers;
  if (BuildNodeGraph(n, count, element_nodes, element_start, adj, adj_start) != 0) return Fail(-1);
  progress->ProgressTo(50.0);
  if (RenumberNodes(n, adj, adj_start, numbers) != 0) return Fail(-1);
  const Measures profile = NumberingProfile(n, numbers, adj, adj_start);
  const Measures band = ElementBandwidth(count, element_nodes, element_start, numbers);
  if (profile.old_value < profile.new_value || band.old_value < band.new_value) return Fail(-2);
  for (int i = 0; i < n; ++i) data->Node_Renumber(i, numbers[i + 1] - 1);
  // The ratio of new to old bandwidth, so smaller is better: 6 after 12 gives 0.5. An old
  // bandwidth of 0 leaves it at 1.
  if (impr && band.old_value != 0)
    *impr = static_cast<double>(band.new_value) / static_cast<double>(band.old_value);
  progress->ProgressTo(100.0);
  return 0;
}

}  // namespace velt::meshgen
