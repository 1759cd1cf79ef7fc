// One generation run over the caller's model.

#include "MeshPipeline.h"

namespace velt::meshgen {

int RunGeneration(I2DGenData* data, I2DGenProgress* /*progress*/) {
  const ModelCounts counts = CountModel(data);
  Model model;
  ReadModel(data, counts, model);
  PointList points;
  if (AddFreePointsAndLines(model, points) != 0) return -1;
  // The triangulation of a region's interior is not part of this build yet: a model with a
  // region to mesh ends as one whose interior points could not be generated, and nothing is
  // handed back.
  if (!model.regions.empty()) return -3;
  return 0;
}

}  // namespace velt::meshgen
