#pragma once
// The contacts layer's page of the drawing-settings dialog: the contacts, the marks, coordinates
// and numbers of their ends and the arrow at their start, each with its "Kreslit" switch (always;
// the while-active switch keeps its value) and colour.

#include "BrenzoN_Nastaveni.h"

namespace velt::brenzo {

class TLayer_Kontakty;

class TSubForm_NastaveniKontakty : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniKontakty(TLayer_Kontakty* ALayer, QWidget* Parent);
};

}  // namespace velt::brenzo
