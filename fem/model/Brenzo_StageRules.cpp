#include "Brenzo_StageRules.h"

namespace velt::fem {

void TStageItemKind<TBrenzo_DediraPrvek>::TakeGeometryValues(const TBrenzo_DediraPrvek& Geometry,
                                                             TBrenzo_DediraPrvek& StageItem) {
  CopyBeamParameters(StageItem, Geometry);
  // A piece may run against the beam and keeps the hinges only at the beam's own ends.
  if (!StageItem.KorigTopo) return;
  OrientLikeSource(StageItem, Geometry);
  TransferBeamJoints(StageItem, Geometry);
}

}  // namespace velt::fem
