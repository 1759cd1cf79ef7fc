#pragma once
// The small layer that marks the view with the focus in a window of two views of one schema: a
// frame around the view's drawing area. Only plain screen drawing is framed (never a print or a
// picture copy, nor while the view is being panned); the view that is not active draws its frame
// in its paper colour, which wipes an earlier frame. Each view has its own layer, the window binds
// the document and sets the flags when a view is clicked. Main thread only.

#include "QLZ_LayerUi.h"

class TQLBase;
namespace velt {
class TGDEAdmin;
}

class TLayer_ViewFrame : public TQelLayer {
 public:
  explicit TLayer_ViewFrame(TPolyCollectionAdapter* Adapter);

  // One item while a document is bound.
  std::int32_t GetItemCount() override { return Document ? 1 : 0; }
  std::int32_t GetDimensionCount(std::int32_t) override { return 0; }
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  TQLBase* Document = nullptr;             // not owned
  bool ActiveView = false;                 // this layer's view is the active one
  TLayer_ViewFrame* Other = nullptr;       // the other view's layer, not owned
  const velt::TGDEAdmin* Admin = nullptr;  // whose panning suspends the frame, not owned
};
