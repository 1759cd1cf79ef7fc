#pragma once
// The plate analysis: numbering of the unknowns, supports and load vectors, assembly of the
// plate elements with their subsoil and of the beams, one skyline factorisation for every load
// case, nodal results and reactions; and the run on an exchange file with its four phases.

#include "PlateElements.h"
#include "PlateModel.h"
#include "PlateSkyline.h"
#include "PlatvikInterfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace velt::platesolver {

struct Spring {
  std::int32_t node = 0;  // 1-based
  int direction = 0;      // 1 w, 2 rotation about x, 3 rotation about y
  double k = 0;
};
struct Coupling {
  double k = 0;
  std::int32_t fixed = 0, free = 0;  // 1-based numbers
};

// The linear system of one model: codes per degree of freedom (k > 0 equation k, −m fixed
// direction m), load vectors and fixed forces per load case, prescribed deformations, the
// couplings between free and fixed unknowns, and the springs.
struct PlateSystem {
  std::vector<std::int32_t> codes;  // 3 per node
  std::int32_t n_free = 0, n_fixed = 0, n_cases = 0;
  std::vector<Rigidity> rigidity;       // per macro-element
  std::vector<double> subsoil_c1, subsoil_c2;  // per macro-element (0 without subsoil)
  std::vector<double> loads;       // n_cases × n_free
  std::vector<double> fixed;       // n_cases × n_fixed
  std::vector<double> prescribed;  // n_cases × n_fixed
  std::vector<Coupling> couplings;
  std::vector<Spring> springs;
  std::vector<std::int32_t> spring_index;  // per degree of freedom: entry in springs, or −1
  std::unique_ptr<PlateSkyline> matrix;

  double& Load(int lc, int k) { return loads[static_cast<std::size_t>(lc) * n_free + k - 1]; }
  double& Fixed(int lc, int m) { return fixed[static_cast<std::size_t>(lc) * n_fixed + m - 1]; }
  double& Prescribed(int lc, int m) {
    return prescribed[static_cast<std::size_t>(lc) * n_fixed + m - 1];
  }
};

// Calls the caller's progress object; no object, no calls.
class ProgressReporter {
 public:
  explicit ProgressReporter(IVavovVypProgress* p) : p_(p) {}
  void Phase(int number);
  void To(double value) {
    if (p_) p_->ProgressTo(value);
  }

 private:
  IVavovVypProgress* p_;
};

// Bilinear weights of a point in a quadrilateral (nodes counter-clockwise or not), and clamped
// area weights in a triangle, scaled to sum 1.
void QuadrilateralWeights(const double* xy, double x, double y, double* n);
void TriangleWeights(const double* xy, double x, double y, double* n);

// Phase 2 (and the factorisation-free part of phase 3): numbering, rigidities, loads, springs,
// plate and beam assembly. Returns kRunOk or the run's negative code.
std::int32_t AssemblePlateSystem(const PlateModel& model, ProgressReporter& progress,
                                 PlateSystem& system);
// Phase 3 and 4: factorises, solves every load case, completes the reactions and computes the
// nodal results and beam forces.
std::int32_t SolvePlateSystem(const PlateModel& model, ProgressReporter& progress,
                              PlateSystem& system, PlateResults& results);
// Phases 2 to 4 on a model read already.
std::int32_t AnalysePlate(const PlateModel& model, IVavovVypProgress* progress,
                          PlateResults& results);
// The whole run on an exchange file (path in UTF-8); the file changes only when it returns 0.
std::int32_t RunPlateFile(const std::string& path, IVavovVypProgress* progress);

}  // namespace velt::platesolver
