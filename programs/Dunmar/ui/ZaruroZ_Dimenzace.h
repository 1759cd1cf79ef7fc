#pragma once
// The zaruro wall's design mode: the joint records of the active stage with the four checks of a
// joint (overturning and sliding of the wall above it, the connection of the mesh panels under
// the fill pressure and the mesh of the block below), and its layer. Main thread only.

#include "BlockDesign.h"
#include "Zaruro_Base.h"

class TLayer_ZaruroDimenzace : public TLayer_BlockDimenzace {
  VELT_POLY_ITEM(TLayer_ZaruroDimenzace)
 public:
  using TLayer_BlockDimenzace::TLayer_BlockDimenzace;
};

class TSubForm_Vypocet_Zaruro_Dimenzace : public TBlockDimenzaceOf<TZaruroBase, TZaruroFaze, TZaruroDimenzace> {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet_Zaruro_Dimenzace(QWidget* Parent = nullptr);

  // The front face and the top face of the block below the joint.
  std::vector<std::pair<TXYPt, TXYPt>> JointLines(std::int32_t Joint) const override;
  void ShowMoreVerdicts(TTLDimenzace* Record) override;

  QLabel *LA_Spiraly_1, *LA_Spiraly_2, *LA_Spiraly_3;
  QLabel *LA_HorniTazenaSit_1, *LA_HorniTazenaSit_2, *LA_HorniTazenaSit_3;
};
