#pragma once
// The topology-warning page of the drawing-settings dialog: the colours in which the mesh
// generation's highlight outlines a node, a line and a region of the focused warning.

#include "BrenzoN_Nastaveni.h"

namespace velt::brenzo {

class TLayer_TestTopo;

class TSubForm_NastaveniTestTopo : public TSubForm_NastaveniPolozek {
  Q_OBJECT
 public:
  TSubForm_NastaveniTestTopo(TLayer_TestTopo* ALayer, QWidget* Parent);
};

}  // namespace velt::brenzo
