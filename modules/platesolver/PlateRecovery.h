#pragma once
// The nodal moments and shear forces of a load case, recovered from the elements' fields.
//
// The discrete Kirchhoff–Mindlin elements take their shear strains from their sides, each side
// bending as a beam: their shear force is the change of the side's bending moment along the side
// alone, without the change of the twisting moment across it, and on a coarse mesh of a thin plate
// it misses a third and more of the plate's shear. So the shear forces are taken from the plate's
// equilibrium, q_x = ∂m_x/∂x + ∂m_xy/∂y and q_y = ∂m_xy/∂x + ∂m_y/∂y: at every node through the
// moments averaged at the nodes, and at an inner node also through the curvature of the nodal
// rotations fitted over its patch, the node taking the mean of the two.
//
// At an edge free to turn (held in w or not held at all, no beam along it, no moment load on the
// node) the plate carries no bending moment across the edge. The nodes of such an edge take their
// moments from the fits of the inner patches next to them, not from the edge elements alone, and
// the moment across the edge is then 0; at a corner, across both edges; along a straight edge held
// in w, which stays straight, none along it either. Across an edge held in w the shear comes from
// the statics of the edge: the reaction per length, without the loads standing on the edge
// itself, less the change of the twisting moment along the edge.
//
// The moments at inner nodes stay the elements' averages; the contact stress is not touched.

#include "PlateModel.h"

#include <vector>

namespace velt::platesolver {

struct PlateSystem;

class NodalForceRecovery {
 public:
  NodalForceRecovery(const PlateModel& m, const PlateSystem& s);

  // u: the solved (w, θx, θy) of every node of load case lc; reactions: the case's reactions;
  // forces: the elements' moments averaged at the nodes, on return the recovered moments and
  // shear forces.
  void Recover(int lc, const std::vector<double>& u, const std::vector<NodeReaction>& reactions,
               std::vector<NodeForces>& forces) const;

 private:
  struct EdgeNode {
    int normals = 0;  // 0 an inner node, 1 on a smooth edge, 2 a corner, −1 left as averaged
    double n[2][2] = {};  // outward unit normals
    std::int32_t prev = -1, next = -1;  // the neighbours along the edge (0-based)
    double tributary = 0;               // half the lengths of its two edge sides
    bool straight = false;              // its two edge sides in one line
    bool free_to_turn = false;
    bool held_in_w = false;
  };
  const PlateModel& m_;
  const PlateSystem& s_;
  std::vector<std::vector<std::size_t>> node_elements_;
  std::vector<EdgeNode> edge_;
};

}  // namespace velt::platesolver
