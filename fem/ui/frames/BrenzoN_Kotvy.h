#pragma once
// The pages "Kotvy", "Rozpěry" and "Geovýztuhy" of the drawing-settings dialog: each edits its
// kind's part of the one settings object of the bars layer (the bar, head and end coordinates,
// and for anchors the end marker, the prestress label and the numbers). The bar's switch governs
// the others: cleared, it clears them; ticked again, it leaves them as they are.

#include "BrenzoN_Nastaveni.h"

namespace velt::brenzo {

class TLayer_MKPKotvy;

class TSubForm_NastaveniMKPKotev : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  // Kind 0 anchors, 1 struts, 2 geo-reinforcements; another kind is internal error 1.
  TSubForm_NastaveniMKPKotev(TLayer_MKPKotvy* ALayer, std::int32_t AKind, QWidget* Parent);

  const std::int32_t Kind;

 protected:
  void UpdateEnabling() override;
};

}  // namespace velt::brenzo
