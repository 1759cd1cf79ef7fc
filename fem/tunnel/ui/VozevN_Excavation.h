#pragma once
// The excavations page of the drawing-settings dialog: the outline, its labels and its hatch, each
// with "Kreslit" and a colour button. A change redraws the excavation layer and marks the document
// modified, since the settings are saved with it.

#include "BrenzoN_Nastaveni.h"

namespace velt::tunnel {

class TLayer_Excavation;

class TSubForm_NastaveniExcavation : public velt::brenzo::TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniExcavation(TLayer_Excavation* ALayer, QWidget* Parent);
};

}  // namespace velt::tunnel
