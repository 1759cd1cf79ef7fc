// Janbu's generalized procedure of slices for the reinforced sliding body: force equilibrium of
// every slice with interslice normal and shear forces tied together by a line of thrust, the
// reinforcement acting inside the slices and across their boundaries. A first solution without
// interslice shear is improved in an outer loop that caps the shear by the strength of the
// vertical sections and watches the sequence of factors for oscillation or decline.

#pragma once

#include "SlopeModel.h"

#include <optional>
#include <span>
#include <vector>

namespace velt::slopesolver::janbu {

struct JanbuInput {
  std::span<const double> A;
  const Columns& columns;
  const std::vector<SoilVariant>& soils;
  std::span<const Surcharge> surcharges;
  std::span<const Layer> layers;
  std::span<const double> f;  // the layers' forces per unit length (anchorage)
  double G = 0.0;             // the anchorage excess
};

struct JanbuResult {
  double F = 0.0;
  int code = kSolved;
};

// The factor of safety from the starting value F0 (1.0 where F0 is practically 0).
JanbuResult JANBU(const JanbuInput& in, double F0);

// Heights of the line of thrust above the slip surface at every boundary (0 at both ends), or
// nothing when the base soil right of an inner boundary is too steep for the earth-pressure
// factor (sin phi above 0.95, result code 1).
std::optional<std::vector<double>> THRUSTLINE(std::span<const double> A, const Columns& columns,
                                              const std::vector<SoilVariant>& soils, std::span<const double> E);

// Caps the interslice shear forces T by the shear strength of the vertical sections over the
// factor F (taken within 1 ... 1.5), from the first boundary where one exceeds it onwards.
void SHEARLIMIT(std::span<double> T, std::span<const double> E, std::span<const double> P, std::span<const double> A,
                const Columns& columns, const std::vector<SoilVariant>& soils, double F);

// After outer iteration k with the factors history[0 ... k]: kOscillated or kFellBelowFirst with
// the factor to answer in F when the outer loop must end, kSolved when it may go on.
int SETTLEFS(std::span<const double> history, int k, double& F);

inline constexpr int kOuterIterations = 51;

}  // namespace velt::slopesolver::janbu
