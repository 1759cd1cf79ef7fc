#pragma once
// The activation layer's page of the drawing-settings dialog: the colours of active and inactive
// regions, the region labels with their "Kreslit" switch and colour, and the switch of the region
// fills. Both switches are always-switches: the activation layer draws them in every mode.

#include "BrenzoN_Nastaveni.h"

namespace velt::brenzo {

class TLayer_Aktivace;

class TSubForm_NastaveniAktivace : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniAktivace(TLayer_Aktivace* ALayer, QWidget* Parent);

  TLayer_Aktivace* ActivationLayer;
};

}  // namespace velt::brenzo
