#pragma once
// Overlay layers of the analysis results: the displacement vector at every mesh node and the cross
// of the principal stresses at every node in use. Both read the results of the current stage for
// the analysis that the analysis frame shows, at every drawing; they keep nothing of their own.

#include "Brenzo_OverlayCommon.h"
#include "QLZ_LayerUi.h"

class TBrenzoBase;

class TLayer_SmeryVelicin : public TQelLayer {
  VELT_POLY_ITEM(TLayer_SmeryVelicin)
 public:
  explicit TLayer_SmeryVelicin(TPolyCollectionAdapter* Adapter);

  // One item per mesh node while vectors are switched on and the shown results are computed.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // Accepted without keeping a selection.
  void ItemSelect(std::int32_t, velt::TSelectAction) override {}

  const IBrenzoVypocetFrame* Frame = nullptr;  // not owned
  TBrenzoBase* Document = nullptr;             // not owned
};

class TLayer_UhelSigma1 : public TQelLayer {
  VELT_POLY_ITEM(TLayer_UhelSigma1)
 public:
  explicit TLayer_UhelSigma1(TPolyCollectionAdapter* Adapter);

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  void ItemSelect(std::int32_t, velt::TSelectAction) override {}

  const IBrenzoVypocetFrame* Frame = nullptr;  // not owned
  TBrenzoBase* Document = nullptr;             // not owned
};

// The settlement trough along the ground surface of the current stage: a line through the surface
// nodes, their markers and their settlements. Shown from the second stage on, while the analysis
// frame is the active input frame and shows the stress analysis.
class TLayer_DeviruKotlina : public TQelLayer {
  VELT_POLY_ITEM(TLayer_DeviruKotlina)
 public:
  explicit TLayer_DeviruKotlina(TPolyCollectionAdapter* Adapter);

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  void ItemSelect(std::int32_t, velt::TSelectAction) override {}

  TBrenzoBase* Document = nullptr;  // not owned
  // The main window's active input frame when that is the analysis frame, else nullptr.
  const IBrenzoVypocetFrame* ActiveFrame = nullptr;
};
