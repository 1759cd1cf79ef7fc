#pragma once
// The beams page of the drawing-settings dialog: the beams, the marks, labels and numbers of
// their end points, the outline band and its fill, the start arrow, the end conditions and, in
// the tunnel edition, the warming. The values and diagram of the warming have no control.

#include "BrenzoN_Nastaveni.h"

class QWidget;

namespace velt::brenzo {

class TLayer_DediraPrvky;

class TSubForm_NastaveniDediraPrvky : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniDediraPrvky(TLayer_DediraPrvky* ALayer, QWidget* Parent);

  // The warming row shows only for a tunnel document.
  void UpdateWarmingRow();

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  TLayer_DediraPrvky* BeamLayer;
};

}  // namespace velt::brenzo
