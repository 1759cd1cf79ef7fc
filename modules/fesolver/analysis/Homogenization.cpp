/*
 * Solves a periodic cell as a linear problem: the stiffness is assembled and factorized once, then
 * each load case or stress direction costs one force vector and one solve with the same factors.
 * CommitSolution turns the displacements into point stresses and strains. Integrate and
 * StoreAverages then reduce these to cell and phase averages, or GetElementFailFactor scales them
 * to failure. The steps share the global problem, whose current_loadcase selects the matrix column
 * to write, and ResetCell has to run between two solutions.
 */
#include "Homogenization.h"

#include "RunContext.h"
#include "elements/misc/ElemMisc.h"
#include "prepost/OutputFile.h"
#include "prepost/Reader.h"
#include "prepost/Stage.h"
#include "problem/Assembly.h"
#include "share/Problem.h"
#include "solvers/Invariants.h"
#include "solvers/Skyline.h"
#include "solvers/SparseSolver.h"

#include <cmath>
#include <limits>
#include <vector>

namespace velt::fesolver {

namespace {

// The global matrix and vectors of a linear cell analysis.
struct CellSystem {
  // The node equations plus one unknown for each average component of the cell, so solution and
  // load vectors must have this length, not num_equations.
  int neq = 0;
  GlobalSystem equations;

  CellSystem() {
    Problem& p = *problem;
    neq = p.num_equations + auxiliary->num_cell_components;
    std::vector<std::vector<int>> codes;
    for (const Element* e : p.elements) codes.push_back(e->LM);
    equations.Allocate(neq, codes, p.solution_flags & kSymmetric);
  }
  // kind 2 factorizes, 3 solves with the factors; false on a singular matrix (status 4).
  bool Solve(double* x, double* b, int kind) {
    // Kind 2 has to succeed once before kind 3 is used; the factors then serve any number of
    // right-hand sides.
    const int r = equations.Solve(x, b, kind);
    return r == 0 && problem->status != 4;
  }
};

int CellComponents(const char* message) {
  const int model = problem->model;
  if (model == 5) return 4;
  if (model == 6) return 6;
  FE_STOP(Format(message, model));
}

// The cell's state before a new load case or direction: each is a solution from the unloaded
// cell, so nothing of the previous one may remain in the points' stresses.
void ResetCell() { ResetActiveState(); }

// Distributes the solution and updates every element's strain and stress once, committed.
void CommitSolution(const double* d) {
  // Only the flags are put back at the end. The factors stay at 1, so the full solution is applied
  // as a single increment with its forced displacements.
  Problem& p = *problem;
  const int saved = p.solution_flags;
  p.eta = 1.0;
  p.forceddisp_factor = 1.0;
  p.solution_flags |= kFinalUpdate | kFirstIteration;
  DistributeIncrement(d);
  UpdateStresses();
  p.solution_flags = saved;
}

// Only this exact material name counts as the fiber phase; an element with another material, or
// with none, adds to the matrix phase.
bool IsFiber(const Element& e) { return e.material && e.material->name == "fiber"; }

// Sums of the element integrals of stress and strain over the cell and per phase.
struct Sums {
  double V = 0, Vf = 0, Vm = 0;
  double s[6] = {}, e[6] = {}, sf[6] = {}, ef[6] = {}, sm[6] = {}, em[6] = {};
};

// Returns raw integrals, not averages: the division by volume is left to StoreAverages, so that
// large elements weigh more than small ones. Only the first n components are summed and the rest
// stay zero.
Sums Integrate(int n, bool unit_cell) {
  Sums t;
  for (Element* el : problem->elements) {
    if (unit_cell && el->definition->mode != kPlaneStrain && el->definition->mode != kSolid3D)
      FE_STOP(Format("Function GetAverageFields() : Unsupported type of element. Element #%d ", el->number));
    if (!el->definition->AverageFieldSetup)
      FE_STOP(Format("Function AverageField() : Not implemented. Element #%d ", el->number));
    double s[6] = {}, e[6] = {}, m = 0;
    // The second argument selects the field: 1 integrates stress, 0 strain. Both calls use the
    // same m, which is added to the volume once, after the second.
    el->definition->AverageFieldSetup(*el, 1, s, 6, &m);
    el->definition->AverageFieldSetup(*el, 0, e, 6, &m);
    t.V += m;
    const bool fiber = IsFiber(*el);
    (fiber ? t.Vf : t.Vm) += m;
    for (int k = 0; k < n; ++k) {
      t.s[k] += s[k];
      t.e[k] += e[k];
      (fiber ? t.sf : t.sm)[k] += s[k];
      (fiber ? t.ef : t.em)[k] += e[k];
    }
  }
  return t;
}

// A phase without volume has no average: its column and fraction stay zero.
double Per(double sum, double volume) { return volume > 0 ? sum / volume : 0.0; }

// Row k is the component and column c the load case, so c must be below 6. Nothing is scaled here:
// a column is a true stiffness, compliance or concentration column only if case c prescribes a
// unit average in component c. With a fiber integral of 0.6 over a fiber volume of 0.3, the entry
// becomes 2.
void StoreAverages(const Sums& t, int n, int c, double (*total)[6], double (*fiber)[6], double (*matrix)[6],
                   const double* total_sum, const double* fiber_sum, const double* matrix_sum) {
  Problem& p = *problem;
  LoadCase& lc = p.loadcases.at(static_cast<size_t>(c));
  for (int k = 0; k < n; ++k) {
    if (total) total[k][c] = Per(total_sum[k], t.V);
    lc.avg_stress[k] = Per(t.s[k], t.V);
    lc.avg_strain[k] = Per(t.e[k], t.V);
    fiber[k][c] = Per(fiber_sum[k], t.Vf);
    matrix[k][c] = Per(matrix_sum[k], t.Vm);
  }
  p.fiber_fraction = Per(t.Vf, t.V);
  p.matrix_fraction = Per(t.Vm, t.V);
}

}  // namespace

void GetLAfAm() {
  const int n = CellComponents("Internal error in subroutine: GetLAfAm - unallowable model mode %d\n");
  const int c = problem->current_loadcase;
  // Under a unit average strain the average stress is itself the stiffness column, and the phase
  // strains are the strain concentrations.
  const Sums t = Integrate(n, false);
  Problem& p = *problem;
  StoreAverages(t, n, c, p.L_eff, p.A_f, p.A_m, t.s, t.ef, t.em);
}

void GetMBfBm() {
  const int n = CellComponents("Internal error in subroutine: GetLAfAm - unallowable model mode %d\n");
  const int c = problem->current_loadcase;
  // The dual of GetLAfAm: under a unit average stress the average strain gives the compliance
  // column and the phase stresses the stress concentrations.
  const Sums t = Integrate(n, false);
  Problem& p = *problem;
  StoreAverages(t, n, c, p.M_eff, p.B_f, p.B_m, t.e, t.sf, t.sm);
}

void GetAverageFields() {
  Problem& p = *problem;
  const int n = CellComponents("Internal error in subroutine: GetLAfAm - unallowable model mode %d\n");
  const int c = p.current_loadcase;
  const Sums t = Integrate(n, true);
  // The total table is null, so t.e is passed but not read. The strain columns are written here
  // and the stress columns in the loop below, each call overwriting those of the previous stress
  // update.
  StoreAverages(t, n, c, nullptr, p.A_f, p.A_m, t.e, t.ef, t.em);
  for (int k = 0; k < n; ++k) {
    p.B_f[k][c] = Per(t.sf[k], t.Vf);
    p.B_m[k][c] = Per(t.sm[k], t.Vm);
  }
}

// Forms the product of T transposed, L_eff and T in two steps, LT first. L_eff is overwritten, so
// a second call would turn it again.
void RotateEffectiveStiffness() {
  Problem& p = *problem;
  Element axes;
  ComputeTransMatrixFromAngles(axes, p.psi, p.phi, p.theta, 3);
  double R[3][3], T[6][6];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) R[i][j] = axes.trans_matrix[i * 3 + j];
  StressRotationMatrix(R, T);
  double LT[6][6] = {}, rotated[6][6] = {};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) LT[i][j] += p.L_eff[i][k] * T[k][j];
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) rotated[i][j] += T[k][i] * LT[k][j];
  // The inversion works on a copy: it does not keep the matrix it inverts.
  double work[6][6];
  // InvertMatrix takes row pointers; those of the inverse point into M_eff, which is therefore
  // filled in place.
  double* rows[6];
  double* inverse[6];
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) p.L_eff[i][j] = work[i][j] = rotated[i][j];
    rows[i] = work[i];
    inverse[i] = p.M_eff[i];
  }
  // A two-dimensional cell fills only its first four rows and columns: the inverse is of that block.
  const int n = problem->model == 5 ? 4 : 6;
  InvertMatrix(rows, inverse, n);
}

void HomogenizationAnalysis() {
  Problem& p = *problem;
  if (p.model != 5 && p.model != 6)
    FE_STOP(Format("Internal Error in Homogenization: unallowable model mode %d\n", p.model));
  CellSystem system;
  const int neq = system.neq;
  std::vector<double> DLoad(neq), DDisp(neq), ALoad(neq), AForce(neq), zero(neq, 0.0);
  auxiliary->load_histories[0].factor = 1.0;
  AssembleStiffness(system.equations.K.data(), system.equations.maxa.data());
  if (!system.Solve(DDisp.data(), DLoad.data(), 2)) return;
  for (int c = 0; c < static_cast<int>(p.loadcases.size()); ++c) {
    p.current_loadcase = c;
    ResetCell();
    std::fill(ALoad.begin(), ALoad.end(), 0.0);
    GetGlobalForceVectorPeriodic(DLoad.data(), ALoad.data());
    // Kept because DLoad is handed to the solver as a writable vector and later holds the
    // residual, while the norms still need the applied load.
    const std::vector<double> load = DLoad;
    if (!system.Solve(DDisp.data(), DLoad.data(), 3)) return;
    CommitSolution(DDisp.data());
    if (p.periodic == 1)
      GetMBfBm();
    else
      GetLAfAm();
    // The accumulated displacements are zero, since each case starts from the unloaded cell and
    // its solution is the whole increment.
    AssembleInternalForces(AForce.data(), zero.data(), DDisp.data());
    for (int i = 0; i < neq; ++i) DLoad[i] = load[i] - AForce[i];
    p.norms = ComputeNorms(load.data(), DLoad.data(), load.data(), DDisp.data(), DDisp.data(), neq);
    WriteIterProcess(kIterInterval);
  }
  WriteIterProcess(kIterLoadStep);
}

// ---------------------------------------------------------------------------------------------
// Failure envelope.

namespace {

// A stress vector of the cell's model as a solid one (xx, yy, zz, yz, zx, xy).
void AsSolid(const std::vector<double>& s, double* out) {
  // The four-component order is xx, yy, xy, zz, so {1, 2, 3, 4} becomes {1, 2, 4, 0, 0, 3}.
  std::fill(out, out + 6, 0.0);
  auto at = [&s](size_t i) { return i < s.size() ? s[i] : 0.0; };
  if (s.size() == 4) {
    out[0] = at(0), out[1] = at(1), out[2] = at(3), out[5] = at(2);
  } else {
    for (size_t i = 0; i < 6; ++i) out[i] = at(i);
  }
}

// The bilinear form of Hill's quadratic criterion: with x equal to y it is the failure index,
// reached at 1, and with two different stresses it gives the mixed term needed below.
double HillQ(const Material& m, const double* x, const double* y) {
  return m.hill_f * (x[1] - x[2]) * (y[1] - y[2]) + m.hill_g * (x[2] - x[0]) * (y[2] - y[0]) +
         m.hill_h * (x[0] - x[1]) * (y[0] - y[1]) + 2 * m.hill_l * x[3] * y[3] + 2 * m.hill_m * x[4] * y[4] +
         2 * m.hill_n * x[5] * y[5];
}

}  // namespace

double GetElementFailFactor(const Element& e) {
  const Material& m = *e.material;
  double factor = std::numeric_limits<double>::infinity();
  for (const IntPoint& point : e.int_points) {
    double s[6];
    AsSolid(point.stress, s);
    double f = 0;
    if (m.criterion == 1) {
      double principal[3];
      PrincipalStresses3D(principal, s);
      const double p1 = std::max({principal[0], principal[1], principal[2]});
      const double p3 = std::min({principal[0], principal[1], principal[2]});
      // The limit is the same in tension and compression. With max_sigma 10 and principal stresses
      // 4 and -5 the factors are 2.5 and 2, and 2 governs.
      f = std::min(m.max_sigma / std::fabs(p1), m.max_sigma / std::fabs(p3));
      Log().Output(Format(" %s = ", "fail"));
      Log().Output(Format("%f\n", f));
    } else if (m.criterion == 2) {
      double s0[6] = {}, d[6];
      if (e.istress) {
        std::vector<double> initial(e.istress->value, e.istress->value + (point.stress.size() == 4 ? 4 : 6));
        AsSolid(initial, s0);
      }
      // Only the change d from the initial stress grows with the load, so the factor f solves Q(s0
      // + f d) = 1, that is a f² + b f + c = 0. Without initial stress and with a = 0.25, b is 0,
      // c is -1 and f is 2.
      for (int i = 0; i < 6; ++i) d[i] = s[i] - s0[i];
      const double a = HillQ(m, d, d), b = 2 * HillQ(m, s0, d), c = HillQ(m, s0, s0) - 1;
      const double disc = b * b - 4 * a * c;
      // No stress change at the point sets no limit; no real root means it has already failed.
      if (!(a > 0))
        f = std::numeric_limits<double>::infinity();
      else if (disc < 0)
        f = 0;
      else
        f = (std::sqrt(disc) - b) / (2 * a);
    } else {
      FE_STOP(Format("Function GetElementFailFactor() : failure law %d not supported ", m.criterion));
    }
    factor = std::min(factor, f);
  }
  return factor;
}

int FailureStressAnalysis() {
  Problem& p = *problem;
  if (p.loadcases.size() != 1) FE_STOP(Format("Function FailureStressAnalysis() : only %d loadcase supported ", 1));
  double T_stress[6][6] = {};
  if (p.global_rotation) {
    Element axes;
    ComputeTransMatrixFromAngles(axes, p.psi, p.phi, p.theta, 3);
    double R[3][3], M[6][6];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) R[i][j] = axes.trans_matrix[i * 3 + j];
    StressRotationMatrix(R, M);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) T_stress[i][j] = M[j][i];
  }
  auxiliary->load_histories[0].factor = 1.0;
  CellSystem system;
  const int neq = system.neq;
  std::vector<double> G_Disp(neq), G_Force(neq), temp_vector(neq);
  AssembleStiffness(system.equations.K.data(), system.equations.maxa.data());
  if (!system.Solve(G_Disp.data(), G_Force.data(), 2)) return 0;
  if (!p.output_file) FileFailure("open", "(null)", SourceName(__FILE__), __LINE__);
  std::FILE* f = OpenRunFile(*p.output_file, "w");
  if (!f) FileFailure("open", *p.output_file, SourceName(__FILE__), __LINE__);
  const int n = p.num_fail_combinations;
  // The loop over theta runs to n inclusive, so its last point repeats the first and closes the
  // curve. With n = 4 the step is a quarter turn, giving 4 blocks of 5 points; with n = 0 the file
  // stays empty.
  const double step = n > 0 ? 6.283185307179586 / n : 0.0;
  LoadCase& lc = p.loadcases[0];
  p.current_loadcase = 0;
  for (int i = 0; i < n; ++i) {
    const double phi = i * step;
    for (int j = 0; j <= n; ++j) {
      const double theta = j * step;
      double s[6] = {std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), 0, 0, 0, std::cos(theta)};
      Log().Output("avg_stress\n");
      PrintVector(s, 6);
      if (p.global_rotation) {
        double r[6] = {};
        for (int a = 0; a < 6; ++a)
          for (int b = 0; b < 6; ++b) r[a] += T_stress[a][b] * s[b];
        std::copy(r, r + 6, s);
      }
      // The load case takes the turned stress, while the point written below uses the unturned
      // direction from phi and theta.
      std::copy(s, s + 6, lc.stress);
      std::fill(temp_vector.begin(), temp_vector.end(), 0.0);
      GetGlobalForceVectorPeriodic(G_Force.data(), temp_vector.data());
      if (!system.Solve(G_Disp.data(), G_Force.data(), 3)) break;
      CommitSolution(G_Disp.data());
      // The weakest element decides. Elements with criterion 0 must be skipped, because
      // GetElementFailFactor stops the run on a criterion other than 1 or 2.
      double F = std::numeric_limits<double>::infinity();
      for (const Element* e : p.elements)
        if (e->material && e->material->criterion != 0) F = std::min(F, GetElementFailFactor(*e));
      std::fprintf(f, "%f\t%f\t%f\n", 1000 * F * std::sin(phi) * std::cos(theta),
                   1000 * F * std::sin(phi) * std::sin(theta), 1000 * F * std::cos(theta));
      ResetCell();
    }
    std::fprintf(f, "\n");
  }
  if (std::fclose(f) != 0) FileFailure("close", *p.output_file, SourceName(__FILE__), __LINE__);
  return 0;
}

}  // namespace velt::fesolver
