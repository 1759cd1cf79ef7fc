// The reinforcement layers: how much of its design force each layer can carry by friction behind
// the slip surface, how that force spreads along the layer inside the sliding body, and what the
// spread forces give every slice and every boundary.

#pragma once

#include "SlopeModel.h"

#include <span>
#include <vector>

namespace velt::slopesolver::reinforcement {

struct Anchorage {
  std::vector<double> f;  // force per unit length along every layer inside the body; 0 where it does not act
  double G = 0.0;         // the part of the available forces that does not fit on the front lengths
};

// Writes every layer's anchorage ratio; a layer that does not reach both sides of the slip surface,
// or crosses it where no boundary lies, does not act.
Anchorage ANCHORAGE(std::vector<Layer>& layers, std::span<const double> A, const Columns& columns,
                    const std::vector<SoilVariant>& soils);

ReinforcementTerms REINFSLICES(std::span<const double> A, std::span<const double> f, std::span<const Layer> layers,
                               const Columns& columns);

}  // namespace velt::slopesolver::reinforcement
