#pragma once
// The prefabricated wall's design mode: the joint records of the active stage checked for
// overturning and sliding of the wall above the joint, and its layer. Main thread only.

#include "BlockDesign.h"
#include "VAda_Base.h"

class TLayer_VAdaDimenzace : public TLayer_BlockDimenzace {
  VELT_POLY_ITEM(TLayer_VAdaDimenzace)
 public:
  using TLayer_BlockDimenzace::TLayer_BlockDimenzace;
};

class TSubForm_Vypocet_VAda_Dimenzace : public TBlockDimenzaceOf<TPZedBase, TPZedFaze, TPZedDimenzace> {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet_VAda_Dimenzace(QWidget* Parent = nullptr);

  // The contact of the two blocks: from the back end that lies further front to the front end
  // that lies further back.
  std::vector<std::pair<TXYPt, TXYPt>> JointLines(std::int32_t Joint) const override;
};
