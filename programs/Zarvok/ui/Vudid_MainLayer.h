#pragma once
// The two small layers that mark the active view of the spread-footing window with a frame
// around its drawing area: one on the section view, one on the plan view. Only plain screen
// drawing is framed (never a print or a picture copy, nor while the view is being panned); the
// view that is not active draws its frame in its paper colour, which wipes an earlier frame.
// The main window binds the document and sets the flags when a view is clicked. Main thread only.

#include "QLZ_LayerUi.h"

class TVudidBase;
namespace velt {
class TGDEAdmin;
}

class TLayer_VudidMain : public TQelLayer {
  VELT_POLY_ITEM(TLayer_VudidMain)
 public:
  explicit TLayer_VudidMain(TPolyCollectionAdapter* Adapter);

  // One item while a document is bound.
  std::int32_t GetItemCount() override { return Document ? 1 : 0; }
  std::int32_t GetDimensionCount(std::int32_t) override { return 0; }
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  TVudidBase* Document = nullptr;       // not owned
  bool ActiveView = false;              // this layer's view is the active one
  TLayer_VudidMain* Other = nullptr;    // the other view's layer, not owned
  const velt::TGDEAdmin* Admin = nullptr;  // whose panning suspends the frame, not owned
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
