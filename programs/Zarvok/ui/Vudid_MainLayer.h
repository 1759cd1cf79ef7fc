#pragma once
// The two layers that mark the active view of the spread-footing window with a frame around its
// drawing area: one on the section view, one on the plan view. Main thread only.

#include "ViewFrameLayer.h"

class TLayer_VudidMain : public TLayer_ViewFrame {
  VELT_POLY_ITEM(TLayer_VudidMain)
 public:
  explicit TLayer_VudidMain(TPolyCollectionAdapter* Adapter);
};

// Starts as the active view.
class TLayer_VudidMainRez : public TLayer_VudidMain {
  VELT_POLY_ITEM(TLayer_VudidMainRez)
 public:
  explicit TLayer_VudidMainRez(TPolyCollectionAdapter* Adapter);
};

class TLayer_VudidMainPudorys : public TLayer_VudidMain {
  VELT_POLY_ITEM(TLayer_VudidMainPudorys)
 public:
  using TLayer_VudidMain::TLayer_VudidMain;
};
