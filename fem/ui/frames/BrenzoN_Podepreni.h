#pragma once
// The supports page of the drawing-settings dialog: for point supports and for line supports the
// supports themselves, the marks and labels of their points and their parameter texts. Both
// supports layers draw with the one settings object, so a change redraws both.

#include "BrenzoN_Nastaveni.h"

class QWidget;

namespace velt::brenzo {

class TLayer_Podepreni;
class TLayer_PodepreniLinie;

class TSubForm_NastaveniPodepreni : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniPodepreni(TLayer_Podepreni* APoints, TLayer_PodepreniLinie* ALines, QWidget* Parent);
};

}  // namespace velt::brenzo
