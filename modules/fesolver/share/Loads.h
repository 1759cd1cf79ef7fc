#pragma once
// Load histories and the load records that refer to them.

#include <utility>
#include <vector>

namespace velt::fesolver {

// A piecewise-linear function of pseudo-time; point k (time, value) ends load interval k.
struct LoadHistory {
  std::vector<std::pair<double, double>> interval;
  double factor = 0;  // the multiplier of the current step
  int num_points() const { return static_cast<int>(interval.size()); }
};

// Loads refer to their history by its slot in Auxiliary::load_histories (slot 0: the default).
struct VectorLoad {
  double value[6] = {};
  int history = 0;
};
struct TemperatureLoad {
  double t = 0, gt = 0;
  int history = 0;
};
struct ScalarLoad {
  double value = 0;
  int history = 0;
};
struct PointLoad {
  double x = 0, y = 0, z = 0;
  double value[6] = {};
  int history = 0;
};
struct DistributedLoad {
  std::vector<double> value;  // three components per face node
  int history = 0;
};

// Sets every history's factor for the current step: under Newton-Raphson the change of the
// history over the step, otherwise 1.
void GetNewLoadFraction();

// The step's complete load vector into F (n = equations plus cell unknowns, cleared first); its
// external part is added to what F_ext holds.
void GetGlobalForceVector(double* F, double* F_ext);
// The load vector of a homogenization or unit-cell analysis.
void GetGlobalForceVectorPeriodic(double* F, double* F_ext);

}  // namespace velt::fesolver
