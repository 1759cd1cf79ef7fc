#pragma once
// The surcharges page of the drawing-settings dialog: the surcharges with their colour, their
// values, and their dimensions with the dimension colour. The values and dimensions follow the
// surcharges' switch; the dimension row never takes a change, since the layer draws no
// dimensions.

#include "BrenzoN_Nastaveni.h"

namespace velt::brenzo {

class TLayer_MKPPritizeni;

class TSubForm_NastaveniMKPPritizeni : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniMKPPritizeni(TLayer_MKPPritizeni* ALayer, QWidget* Parent);

 protected:
  void UpdateEnabling() override;
};

}  // namespace velt::brenzo
