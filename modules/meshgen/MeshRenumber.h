#pragma once
// Node renumbering for a small profile of the node adjacency matrix: a pseudo-peripheral pair
// of nodes per connected component, then numbering from the start node by a priority that
// weighs the distance from the end node against the growth of the front. A new numbering is
// taken only when neither the profile nor the largest element bandwidth gets worse.
// Node and element numbers are 1-based; slot 0 of every array is unused.

#include "MeshGen.h"

#include <vector>

namespace velt::meshgen {

// Compressed adjacency of the node graph: the neighbours of node i are
// adj[adj_start[i] .. adj_start[i + 1] - 1]. 0, or -1 when a node number lies outside 1..n.
int BuildNodeGraph(int n, int elements, const std::vector<int>& element_nodes,
                   const std::vector<int>& element_start, std::vector<int>& adj,
                   std::vector<int>& adj_start);

// The new number (1..n) of every node of the graph, component by component. 0, or -1.
int RenumberNodes(int n, const std::vector<int>& adj, const std::vector<int>& adj_start,
                  std::vector<int>& numbers);

struct Measures {
  long long old_value = 0, new_value = 0;
};
// The profile: n plus, for every node, how far its smallest neighbour lies below it.
Measures NumberingProfile(int n, const std::vector<int>& numbers, const std::vector<int>& adj,
                          const std::vector<int>& adj_start);
// The largest difference between two node numbers of one element.
Measures ElementBandwidth(int elements, const std::vector<int>& element_nodes,
                          const std::vector<int>& element_start, const std::vector<int>& numbers);

// Renumbers the generator's points and elements in place (elements must carry their node
// counts). 0 whether or not the numbering was applied; -6 when an element has fewer than 2 or
// more than 9 nodes or the graph cannot be built, with nothing changed.
int RenumberGeneratedMesh(PointList& points, ElementList& elements, I2DGenProgress* progress);

// Renumbers a caller's mesh: 0 applied (through Node_Renumber), -2 not better, -1 the graph
// cannot be built or the call lacks its data or progress object. `impr` gets the ratio of the new
// to the old largest element bandwidth when applied, else 1.
int OptimizeNumbering(IVeltOptimizerData* data, I2DGenProgress* progress, double* impr);

}  // namespace velt::meshgen
