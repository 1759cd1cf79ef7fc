/*
 * Ties free nodes into the mesh and runs the two-node bar that spans a pair of them. A tying
 * matrix L expresses a free node's displacements in the DOFs of the node, face or element that
 * holds it, so a bar's stiffness and forces are formed for four end displacements and carried over
 * by L. Free nodes are set up first, then bars, then code numbers and master-node couplings. The
 * global routines at the end walk the lists of the shared problem and scatter results through LM.
 * Flags changed by the force update decide which bars the next assembly takes.
 */
#include "A2D.h"

#include "RunContext.h"
#include "elements/misc/ElemMisc.h"
#include "share/Problem.h"
#include "solvers/Skyline.h"

#include <cmath>
#include <utility>

namespace velt::fesolver {

namespace {

// Tying nodes of a free node, in the column order of its tying matrix.
std::vector<Node*> TyingNodes(const FreeNode& f, const char* routine, const char* what, int number) {
  // A missing face or element gives an empty list, but a missing node gives one null entry, so
  // callers test each pointer before reading it.
  switch (f.tying_object) {
    case 0: return {f.node};
    case 1: return f.face ? f.face->node : std::vector<Node*>{};
    case 2: return f.element ? f.element->node : std::vector<Node*>{};
    default: FE_STOP(Format("Error in Subroutine: %s - unknown tying_object. %s #%d\n", routine, what, number));
  }
}

// Tying code numbers of a free node: n per tying node, or the tying element's whole code vector.
void AppendTyingCodes(const FreeNode& f, std::vector<int>& out, const char* routine) {
  // A tying element hands over its own LM, not its nodes' IDs. Without an element or definition
  // nothing is appended, and for a bar the length check in AssignFreeElementCodeNumbers then stops
  // the run.
  if (f.tying_object == 2) {
    if (!f.element || !f.element->definition) return;
    for (int j = 0; j < f.element->definition->num_dofs && j < static_cast<int>(f.element->LM.size()); ++j)
      out.push_back(f.element->LM[j]);
    return;
  }
  // A null node or a short ID still yields num_dofs entries of -2. Codes are matched to the
  // columns of L by position alone, so a skipped entry would shift all that follow.
  for (const Node* node : TyingNodes(f, routine, "FreeNode", f.number))
    for (int j = 0; j < f.num_dofs; ++j)
      out.push_back(node && j < static_cast<int>(node->ID.size()) ? node->ID[j] : -2);
}

// Working values of the bar, set up afresh for each operation.
struct Bar {
  double c = 0, s = 0, length = 0, EA = 0, Rt = 0, alpha = 0;
  std::vector<std::vector<double>> Lelem;  // 4 rows of num_dofs
};

bool IsZero(double v) { return v == 0.0; }

// Checks the material values that the bar's kind needs, then derives stiffness, direction and
// tying. The flag blocks run in turn, so with several kinds set the last one decides EA. A plain
// prop leaves Rt at 0, because PropCheck does not read it.
Bar SetUp(const FreeElement& fe) {
  if (fe.freenode.size() < 2)
    FE_STOP(Format("Free element %d needs two free nodes ", fe.number));
  if (!fe.material) FE_STOP(Format("Freeelement %d has no material assigned ", fe.number));
  const Material& m = *fe.material;
  Bar b;
  b.alpha = m.ax;
  const double E = m.ea;
  if (fe.flags & kFreeProp) {
    if (IsZero(E)) FE_STOP(Format("Freeelement %d has 0.0 for Young's modulus (E)", fe.number));
    if (IsZero(m.a)) FE_STOP(Format("Anchor %d has 0.0 for crossectional area (A)", fe.number));
    b.EA = E * m.a;
  }
  if (fe.flags & kFreeAnchor) {
    if (IsZero(E)) FE_STOP(Format("Freeelement %d has 0.0 for Young's modulus (E)", fe.number));
    if (IsZero(m.rt)) FE_STOP(Format("Freeelement %d has 0.0 for material tensile strength (Rt)", fe.number));
    if (IsZero(m.a)) FE_STOP(Format("Freeelement %d has 0.0 for crossectional area (A)", fe.number));
    b.EA = m.a * E;
    b.Rt = m.rt;
  }
  if (fe.flags & kFreeGeoreinforcement) {
    if (IsZero(m.rt)) FE_STOP(Format("Freeelement %d has 0.0 for material tensile strength (Rt)", fe.number));
    if (IsZero(m.eaa)) FE_STOP(Format("Freeelement %d has 0.0 for axial stiffness (EA)", fe.number));
    b.EA = m.eaa;
    b.Rt = m.rt;
  }
  const FreeNode &f1 = *fe.freenode[0], &f2 = *fe.freenode[1];
  const double dx = f2.x - f1.x, dy = f2.y - f1.y;
  b.length = std::sqrt(dx * dx + dy * dy);
  // The negated comparison also stops on a NaN length, which a test for length <= 0 would let
  // through.
  if (!(b.length > 0)) FE_STOP(Format("Free element %d has zero length ", fe.number));
  b.c = dx / b.length;
  b.s = dy / b.length;
  // Rows 0 and 1 belong to the first end, rows 2 and 3 to the second, and each end's columns
  // follow those of the end before. Only the first two rows of each L enter, so the bar puts no
  // force on a rotation or a third displacement. Two ends tied to plain nodes with 2 DOFs give the
  // 4 x 4 identity.
  b.Lelem.assign(4, std::vector<double>(static_cast<size_t>(fe.num_dofs), 0.0));
  int column = 0;
  for (int k = 0; k < 2; ++k) {
    const FreeNode& f = *fe.freenode[k];
    for (int r = 0; r < 2 && r < static_cast<int>(f.L.size()); ++r)
      for (int j = 0; j < f.num_tie_dofs && column + j < fe.num_dofs; ++j) b.Lelem[2 * k + r][column + j] = f.L[r][j];
    column += f.num_tie_dofs;
  }
  return b;
}

// eq_force = Lelem^T · N·(-c, -s, c, s).
void InternalForces(FreeElement& fe, const Bar& b, double N) {
  // Positive N is tension. A horizontal bar with c = 1, s = 0 and N = 10 gives f = (-10, 0, 10,
  // 0).
  const double f[4] = {-N * b.c, -N * b.s, N * b.c, N * b.s};
  for (int j = 0; j < fe.num_dofs; ++j) {
    double v = 0;
    for (int r = 0; r < 4; ++r) v += b.Lelem[r][j] * f[r];
    fe.eq_force[j] = v;
  }
}

// at() throws for a number outside the table, and for a negative one too, since the cast turns it
// into a huge index.
double Multiplier(int history) { return auxiliary->load_histories.at(static_cast<size_t>(history)).factor; }

// A prop carries compression only. Tension zeroes N through the reference, so the caller neither
// stores nor applies it, and clearing both flags takes the prop out of the assembly.
void PropCheck(FreeElement& fe, double& N) {
  if (N > 0.0) {
    N = 0.0;
    fe.flags &= ~(kFreeWorking | kFreeActive);
    problem->solution_flags |= kAssembleStiffness | kStructureChanged;
  }
}

// Above Rt the bar breaks and loses both flags; N equal to Rt still holds. A no-compression bar
// that goes slack loses only kFreeWorking. It stays active, so its trial force is still followed
// and can bring it back, and the structure does not count as changed.
void TensionCheck(FreeElement& fe, double N, double Rt) {
  Problem& p = *problem;
  if (N > Rt) {
    fe.flags &= ~(kFreeWorking | kFreeActive);
    p.solution_flags |= kAssembleStiffness | kStructureChanged;
  }
  if ((fe.flags & kFreeNoCompression) && (fe.flags & kFreeWorking) && N < 1.0e-10) {
    fe.flags &= ~kFreeWorking;
    p.solution_flags |= kAssembleStiffness;
  }
  // A slack bar takes up load again only in a first iteration, so it cannot flip on and off within
  // the later ones. The three tests exclude each other: a broken bar is no longer active, and one
  // that has just gone slack has N below 1e-10.
  if ((p.solution_flags & kFirstIteration) && (fe.flags & kFreeNoCompression) && (fe.flags & kFreeActive) &&
      !(fe.flags & kFreeWorking) && N > 1.0e-10) {
    fe.flags |= kFreeWorking;
    p.solution_flags |= kAssembleStiffness;
  }
}

bool Working(const FreeElement& fe) { return (fe.flags & kFreeWorking) && (fe.flags & kFreeActive); }

// Props and anchors from the stage's list, georeinforcements as members of its active sets.
template <class Visit>
void ForEachAssembled(Visit visit) {
  Problem& p = *problem;
  // The kind tests keep the two loops apart: a bar found both in the list and in a set is visited
  // by one of them only, otherwise its stiffness would be added twice.
  for (FreeElement* fe : p.freeelements)
    if ((fe->flags & (kFreeProp | kFreeAnchor)) && Working(*fe)) visit(*fe);
  for (FreeElementSet* set : p.freeelementsets)
    if (set->flags & kFreeActive)
      for (FreeElement* fe : set->freeelements)
        if ((fe->flags & kFreeGeoreinforcement) && !(fe->flags & (kFreeProp | kFreeAnchor)) && Working(*fe)) visit(*fe);
}

}  // namespace

// A nonzero num_dofs marks a free node as done, so a repeated call leaves its L alone. For an
// element tie the count of the first node stands for all nodes of that element.
void InitFreeNode(FreeNode& f) {
  if (f.num_dofs != 0) return;
  switch (f.tying_object) {
    case 0:
    case 1:
      if (problem->model == 5) f.num_dofs = 2;
      else if (problem->model == 6) f.num_dofs = 3;
      else
        FE_STOP(Format("Error in subroutine: InitFreeNode - unsupported type of model with free elements. Model type #%d\n",
                       problem->model));
      break;
    case 2:
      if (!f.element || f.element->node.empty())
        FE_STOP(Format("Error in Subroutine: InitFreeNode- unknown tying_object. FreeNode #%d\n", f.number));
      f.num_dofs = f.element->node[0]->num_dofs;
      break;
    default: FE_STOP(Format("Error in Subroutine: InitFreeNode- unknown tying_object. FreeNode #%d\n", f.number));
  }
  InitMatrixL(f);
}

// Needs num_dofs, which InitFreeNode sets just before the call. L has one row per DOF of the free
// node and one column per tying DOF, grouped by tying node.
void InitMatrixL(FreeNode& f) {
  const int n = f.num_dofs;
  switch (f.tying_object) {
    case 0:
      if (!f.node) FE_STOP(Format("Error in Subroutine: InitMatrixL- unknown tying_object. FreeNode #%d\n", f.number));
      f.num_tie_dofs = n;
      break;
    case 1:
      if (!f.face || !f.face->definition)
        FE_STOP(Format("Error in Subroutine: InitMatrixL- unknown tying_object. FreeNode #%d\n", f.number));
      f.num_tie_dofs = n * f.face->definition->num_nodes;
      break;
    case 2: f.num_tie_dofs = n * f.element->definition->num_nodes; break;
    default: FE_STOP(Format("Error in Subroutine: InitMatrixL- unknown tying_object. FreeNode #%d\n", f.number));
  }
  f.ID.assign(static_cast<size_t>(f.num_tie_dofs), 0);
  f.L.assign(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(f.num_tie_dofs), 0.0));
  if (f.tying_object == 0) {
    for (int d = 0; d < n; ++d) f.L[d][d] = 1;
    return;
  }
  const int count = f.num_tie_dofs / std::max(n, 1);
  std::vector<double> R(static_cast<size_t>(count), 0.0);
  if (f.tying_object == 1)
    GetNodalValues_Face(*f.face, f.x, f.y, f.z, R.data());
  else
    GetNodalValues_Element(*f.element, f.x, f.y, R.data());
  // Each component is interpolated on its own, with the same shape values. For n = 2 and a
  // two-node face with R = (0.25, 0.75), row 0 is (0.25, 0, 0.75, 0) and row 1 is (0, 0.25, 0,
  // 0.75).
  for (int i = 0; i < n; ++i)
    for (int d = 0; d < count; ++d) f.L[i][d * n + i] = R[d];
}

// Must follow InitFreeNode for both ends, whose num_tie_dofs are summed. The sum is added to
// num_dofs as it stands, so that has to be 0 on entry.
void InitFreeElement(FreeElement& fe) {
  if (fe.freenode.empty()) return;
  for (const FreeNode* f : fe.freenode) {
    if (f->tying_object < 0 || f->tying_object > 2)
      FE_STOP(Format("Error in Subroutine: InitFreeElement- unknown tying_object. FreeNode #%d\n", f->number));
    fe.num_dofs += f->num_tie_dofs;
  }
  fe.LM.assign(static_cast<size_t>(fe.num_dofs), -2);
  fe.eq_force.assign(static_cast<size_t>(fe.num_dofs), 0.0);
  if (fe.int_points.empty() && fe.definition) fe.int_points.resize(static_cast<size_t>(fe.definition->num_int_points));
  if (fe.definition && fe.material)
    for (IntPoint& point : fe.int_points) InitIntPointState(point, *fe.definition, *fe.material, false);
}

// Needs the final codes in the tying nodes and elements, and the LM that InitFreeElement has
// sized. The codes come end by end, which is the column order of Lelem.
void AssignFreeElementCodeNumbers(FreeElement& fe) {
  std::vector<int> codes;
  for (const FreeNode* f : fe.freenode) {
    if (f->tying_object < 0 || f->tying_object > 2)
      FE_STOP(Format("Error in Subroutine: AssignFreeElementCodeNumbers() - unknown tying_object. FreeNode #%d\n",
                     f->number));
    AppendTyingCodes(*f, codes, "AssignFreeElementCodeNumbers()");
  }
  // The scatter loops read LM up to num_dofs, so a vector of another length would misplace forces
  // or be read past its end.
  if (codes.size() != fe.LM.size())
    FE_STOP(Format("Free element %d has %d code numbers for %d degrees of freedom ", fe.number,
                   static_cast<int>(codes.size()), static_cast<int>(fe.LM.size())));
  fe.LM = codes;
}

// Builds the matrix GᵀG with G = 1e6·[I, -L]. G times the DOFs is the scaled gap between the
// master node and the tied point, so any gap meets a stiffness of 1e12. L must be ready, and the
// result stays in stiff_mat for both the stiffness and the internal forces.
void MasterNodeCouplingSetup(FreeNode& f) {
  const Node& master = *f.masternode;
  const int m = master.num_dofs, a = m + f.num_tie_dofs;
  // The penalty holds master DOF j to row j of the tying matrix: defined where both agree in count.
  if (m != f.num_dofs)
    FE_STOP(Format("Free node %d has %d degrees of freedom but its master node %d has %d ", f.number, f.num_dofs,
                   master.number, m));
  // Master codes come first and tying codes after them, matching the two blocks of G.
  f.LM.clear();
  for (int j = 0; j < m; ++j) f.LM.push_back(j < static_cast<int>(master.ID.size()) ? master.ID[j] : -2);
  if (f.tying_object < 0 || f.tying_object > 2)
    FE_STOP(Format("Error in Subroutine: AssignFreeElementCodeNumbers() - unknown tying_object. FreeNode #%d ", f.number));
  AppendTyingCodes(f, f.LM, "AssignFreeElementCodeNumbers()");
  std::vector<std::vector<double>> G(static_cast<size_t>(m), std::vector<double>(static_cast<size_t>(a), 0.0));
  for (int j = 0; j < m; ++j) {
    G[j][j] = 1.0e6;
    for (int k = 0; k < f.num_tie_dofs; ++k) G[j][m + k] = -1.0e6 * f.L[j][k];
  }
  const bool symmetric = problem->solution_flags & kSymmetric;
  f.stiff_mat.clear();
  // In the symmetric case only the entries from the diagonal on are stored, row by row. A master
  // DOF tied to one plain node gets 1e12 on both diagonals and -1e12 between them.
  for (int j = 0; j < a; ++j)
    for (int k = symmetric ? j : 0; k < a; ++k) {
      double v = 0;
      for (int r = 0; r < m; ++r) v += G[r][j] * G[r][k];
      f.stiff_mat.push_back(v);
    }
}

void FreeElementSetup(FreeElement& fe) {
  const Bar b = SetUp(fe);
  // A slack bar yields a zero matrix of full size. With EA = 2000 and length 4, k is 500, and a
  // horizontal bar between plain nodes gets 500 on its two axial diagonals and -500 between them.
  const double k = (fe.flags & kFreeWorking) ? b.EA / b.length : 0.0;
  const double t[4] = {-b.c, -b.s, b.c, b.s};
  const bool symmetric = problem->solution_flags & kSymmetric;
  const int n = fe.num_dofs;
  // The bar matrix is k·t·tᵀ, so Lelemᵀ K Lelem = k·(Lelemᵀt)(Lelemᵀt)ᵀ.
  std::vector<double> g(static_cast<size_t>(n), 0.0);
  for (int j = 0; j < n; ++j)
    for (int r = 0; r < 4; ++r) g[j] += b.Lelem[r][j] * t[r];
  fe.stiffmat.clear();
  fe.stiffmat.reserve(symmetric ? static_cast<size_t>(n) * (n + 1) / 2 : static_cast<size_t>(n) * n);
  for (int j = 0; j < n; ++j)
    for (int i = symmetric ? j : 0; i < n; ++i) fe.stiffmat.push_back(k * g[j] * g[i]);
}

// Reduces the current load kind to one axial force and overwrites eq_force with its end forces.
// Kinds 1 and 4 also add that force to stress_in[0], from which the force update takes its share
// by forceddisp_factor, so a second call for the same load counts it twice.
void FreeElementEquivForces(FreeElement& fe) {
  const Bar b = SetUp(fe);
  Problem& p = *problem;
  std::fill(fe.eq_force.begin(), fe.eq_force.end(), 0.0);
  if (fe.int_points.empty() || fe.int_points[0].stress_in.empty() || fe.int_points[0].stress.empty())
    FE_STOP(Format("Free element %d has no force point ", fe.number));
  IntPoint& point = fe.int_points[0];
  double force = 0;
  switch (p.load_type) {
    case 1: {
      // T holds the temperature at each end, and the bar uses their mean. Ends at 10 and 20 with
      // alpha = 1e-5 and EA = 2e5 give -15 · 1e-5 · 2e5 = -30, a compression.
      double T[2] = {};
      for (int i = 0; i < 2; ++i) {
        const FreeNode& f = *fe.freenode[i];
        const std::vector<Node*> nodes = TyingNodes(f, "EquivForces", "Free element", fe.number);
        for (size_t j = 0; j < nodes.size(); ++j) {
          const Node* node = nodes[j];
          const double t = node && node->temperature ? node->temperature->t * Multiplier(node->temperature->history) : 0.0;
          // In row 0 of L, column j · num_dofs holds the shape value of tying node j, so the sum
          // interpolates the nodal temperatures at the free node.
          const size_t column = j * static_cast<size_t>(f.num_dofs);
          if (column < f.L[0].size()) T[i] += f.L[0][column] * t;
        }
      }
      // A restrained bar carries -EA·α·T whatever its length: the force does not scale with L.
      force = -(T[0] + T[1]) / 2 * b.alpha * b.EA;
      point.stress_in[0] += force;
      break;
    }
    case 4:
      if (!fe.istress) FE_STOP(Format("Free element %d has no initial stress ", fe.number));
      force = fe.istress->value[0] * Multiplier(fe.istress->history);
      point.stress_in[0] += force;
      break;
    // Unloading takes the force the bar carries now and leaves stress_in alone;
    // AddFreeElementLoads applies the load factor afterwards.
    case 9: force = point.stress[0]; break;
    default:
      FE_STOP(Format("Error in subroutine: EquivForces - unsupported type of load. Element #%d\n", fe.number));
  }
  InternalForces(fe, b, force);
}

// Adds the force from the displacement increment to the stored one and turns the sum into internal
// forces. stress[0] is written in the final update only, so every earlier iteration starts from
// the same stored force.
void FreeElementStressSetup(FreeElement& fe) {
  const Bar b = SetUp(fe);
  Problem& p = *problem;
  if (fe.int_points.empty() || fe.int_points[0].stress.empty() || fe.int_points[0].stress_in.empty())
    FE_STOP(Format("Free element %d has no force point ", fe.number));
  IntPoint& point = fe.int_points[0];
  // Displacement increments of the tying DOFs, in Lelem's column order.
  std::vector<double> u;
  u.reserve(static_cast<size_t>(fe.num_dofs));
  for (const FreeNode* f : fe.freenode) {
    const std::vector<Node*> nodes = TyingNodes(*f, "GetElementDisplacements", "Free element", fe.number);
    for (const Node* node : nodes)
      for (int j = 0; j < f->num_dofs; ++j)
        u.push_back(node && j < static_cast<int>(node->du.size()) ? node->du[j] * p.eta : 0.0);
  }
  // A missing face or element contributes no entries, so u is filled up with zeros to the length
  // the next loop reads.
  u.resize(static_cast<size_t>(fe.num_dofs), 0.0);
  std::fill(fe.eq_force.begin(), fe.eq_force.end(), 0.0);
  double d[4] = {};
  for (int r = 0; r < 4; ++r)
    for (int j = 0; j < fe.num_dofs; ++j) d[r] += b.Lelem[r][j] * u[j];
  double N = point.stress[0];
  // With eta = 0 the stored force is used as it is. An inactive bar leaves eq_force at zero.
  if (p.eta != 0.0 && (fe.flags & kFreeActive)) {
    // The relative movement of the ends is projected on the undeformed axis. With EA = 2000,
    // length 4 and an elongation of 0.002, N grows by 1.
    const double elongation = b.c * (d[2] - d[0]) + b.s * (d[3] - d[1]);
    N += b.EA * elongation / b.length + point.stress_in[0] * p.forceddisp_factor;
    if (p.solution_flags & kFinalUpdate) {
      // The checks may clear flags, so they come before the force is stored and before the last
      // test: a bar that has just failed stores 0 and gives no internal forces.
      if (fe.flags & kFreeProp)
        PropCheck(fe, N);
      else
        TensionCheck(fe, N, b.Rt);
      point.stress[0] = (fe.flags & kFreeWorking) ? N : 0.0;
    }
  }
  if (fe.flags & kFreeActive) InternalForces(fe, b, N);
}

// One inactive member switches the whole set off, and a set that comes in switched off is cleared
// in the same way. An empty set keeps its flag.
void CheckFreeElementSet(FreeElementSet& set) {
  for (const FreeElement* fe : set.freeelements)
    if (!(fe->flags & kFreeActive)) set.flags &= ~kFreeActive;
  if (set.flags & kFreeActive) return;
  for (FreeElement* fe : set.freeelements) {
    // ActivateFreeElements restores flags only, so without this a reactivated member would start
    // from its old force.
    if (!fe->int_points.empty() && !fe->int_points[0].stress.empty()) fe->int_points[0].stress[0] = 0.0;
    fe->flags &= ~(kFreeWorking | kFreeActive);
  }
}

void ActivateFreeElements() {
  for (FreeElement* fe : problem->freeelements) fe->flags |= kFreeWorking | kFreeActive;
  for (FreeElementSet* set : problem->freeelementsets) set->flags |= kFreeActive;
}

void AssembleFreeStiffness(double* K, const int* addresses, int n) {
  Problem& p = *problem;
  const bool symmetric = p.solution_flags & kSymmetric;
  // Each bar matrix is released as soon as it is scattered, so only one exists at a time.
  ForEachAssembled([&](FreeElement& fe) {
    FreeElementSetup(fe);
    if (symmetric)
      AssembleSymmetric(K, fe.stiffmat.data(), fe.LM.data(), addresses, fe.num_dofs, p.volume);
    else
      AssembleNonsymmetric(K, fe.stiffmat.data(), fe.LM.data(), addresses, n, fe.num_dofs, p.volume);
    fe.stiffmat.clear();
    fe.stiffmat.shrink_to_fit();
  });
  // Couplings keep their stiff_mat, because AssembleFreeInternalForces multiplies by it later.
  // They are passed 1.0 in place of volume, just as their forces there are not divided by it.
  for (FreeNode* f : p.freenodes) {
    if (!f->masternode || f->stiff_mat.empty()) continue;
    const int a = static_cast<int>(f->LM.size());
    if (symmetric)
      AssembleSymmetric(K, f->stiff_mat.data(), f->LM.data(), addresses, a, 1.0);
    else
      AssembleNonsymmetric(K, f->stiff_mat.data(), f->LM.data(), addresses, n, a, 1.0);
  }
}

// The internal forces of every free element that carries force (working ones and slack ones), and
// of the master-node couplings: a penalty that is in the stiffness but not in the residual would
// leave an out-of-balance force that no iteration removes.
void AssembleFreeInternalForces(double* F, const double* u, const double* du) {
  Problem& p = *problem;
  const bool symmetric = p.solution_flags & kSymmetric;
  for (const FreeNode* f : p.freenodes) {
    if (!f->masternode || f->stiff_mat.empty()) continue;
    const int a = static_cast<int>(f->LM.size());
    std::vector<double> v(static_cast<size_t>(a), 0.0);
    // The penalty acts on the total displacement at the trial state, not on the increment. DOFs
    // with a negative code count as zero.
    for (int j = 0; j < a; ++j)
      if (f->LM[j] >= 0) v[j] = u[f->LM[j]] + du[f->LM[j]] * p.eta;
    // Reads the matrix in the layout MasterNodeCouplingSetup wrote. Packed with a = 4, entry (1,
    // 2) is at 4 - 0 + 1 = 5, after the four entries of row 0 and the diagonal of row 1.
    auto entry = [&](int i, int j) {
      if (!symmetric) return f->stiff_mat[static_cast<size_t>(i) * a + j];
      if (i > j) std::swap(i, j);
      return f->stiff_mat[static_cast<size_t>(i) * a - static_cast<size_t>(i) * (i - 1) / 2 + (j - i)];
    };
    for (int i = 0; i < a; ++i) {
      if (f->LM[i] < 0) continue;
      double r = 0;
      for (int j = 0; j < a; ++j) r += entry(i, j) * v[j];
      F[f->LM[i]] += r;
    }
  }
  auto add = [&](FreeElement& fe) {
    for (int j = 0; j < fe.num_dofs && j < static_cast<int>(fe.eq_force.size()); ++j)
      if (fe.LM[j] >= 0) F[fe.LM[j]] += fe.eq_force[j] / p.volume;
  };
  for (FreeElement* fe : p.freeelements)
    if ((fe->flags & kFreeActive) && (fe->flags & (kFreeProp | kFreeAnchor))) add(*fe);
  for (FreeElementSet* set : p.freeelementsets)
    if (set->flags & kFreeActive)
      for (FreeElement* fe : set->freeelements)
        if ((fe->flags & kFreeActive) && !(fe->flags & (kFreeProp | kFreeAnchor))) add(*fe);
}

// Sets are checked after all bars are updated, since one failed member pulls down the others, and
// only in the final update, because the force update clears flags at no other time.
void UpdateFreeStresses() {
  Problem& p = *problem;
  for (FreeElement* fe : p.freeelements)
    if (fe->flags & kFreeActive) FreeElementStressSetup(*fe);
  if (p.solution_flags & kFinalUpdate)
    for (FreeElementSet* set : p.freeelementsets) CheckFreeElementSet(*set);
}

// load_type selects the branch in FreeElementEquivForces. It is shared state and keeps the last
// value set in this function.
void AddFreeElementLoads(double* F, double* F_ext) {
  Problem& p = *problem;
  auto place = [&](FreeElement& fe, double sign, bool external) {
    for (int j = 0; j < fe.num_dofs; ++j) {
      const int eq = fe.LM[j];
      if (eq < 0) continue;
      F[eq] += sign * fe.eq_force[j];
      if (external) F_ext[eq] += sign * fe.eq_force[j];
    }
  };
  if (!p.istress_freeelements.empty()) {
    p.load_type = 4;
    for (FreeElement* fe : p.istress_freeelements)
      if ((fe->flags & (kFreeProp | kFreeAnchor)) && (fe->flags & kFreeActive)) {
        FreeElementEquivForces(*fe);
        // Prestress enters F with the opposite sign of the bar's own end forces and stays out of
        // F_ext; unloading forces below go into both.
        place(*fe, -1, false);
      }
  }
  if (!p.unloaded_freeelements.empty()) {
    p.load_type = 9;
    for (FreeElement* fe : p.unloaded_freeelements)
      if (fe->flags & (kFreeProp | kFreeAnchor)) {
        FreeElementEquivForces(*fe);
        place(*fe, Multiplier(fe->unloading->history), true);
      }
  }
}

// Bars are listed whatever their flags, so the profile still has room for one that is switched on
// again.
void AppendFreeCodeVectors(std::vector<std::vector<int>>& codes) {
  Problem& p = *problem;
  for (const FreeElement* fe : p.freeelements) codes.push_back(fe->LM);
  for (const FreeElementSet* set : p.freeelementsets)
    for (const FreeElement* fe : set->freeelements) codes.push_back(fe->LM);
  for (const FreeNode* f : p.freenodes)
    if (f->masternode) codes.push_back(f->LM);
}

}  // namespace velt::fesolver
