#pragma once
// The points layer of the finite-element window: every point of the model that items can be
// attached to, first the points of every interface in interface order, then the free points, each
// drawn as a disc (free points and interface points in colours of their own) with its mark, its
// coordinates and its number 1, 2, ... in that order. It has no panel: the frames whose items sit
// on existing points switch its pick mode on and install their click handler in it, and the line
// entry picks line ends among its items.

#include "Brenzo_NastaveniTopologie.h"
#include "QLZ_LayerUi.h"

#include <memory>

class TBrenzoBase;

namespace velt {
class TGDESchemaLayerUserMode;
}

namespace velt::brenzo {

inline constexpr char kLayerBodyUnit[] = "Brenzo_LayerBody";

class TLayer_Body : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Body)
 public:
  explicit TLayer_Body(TPolyCollectionAdapter* Adapter);

  void SetDocument(TBrenzoBase* ADocument) { Document = ADocument; }
  // 1 makes the layer active in the administrator's click mode with the pick mode current, 0
  // leaves that mode; another value is an internal error.
  void SetPickMode(std::int32_t Value);
  std::int32_t GetPickMode() const { return FPickMode; }
  // Whether item Item is a free point (the others are interface points).
  bool IsFreePoint(std::int32_t Item) const;
  TXYPt Point(std::int32_t Item) const;

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // Kind 1: the point's displayed position.
  void GetItemInfo(velt::TGetItemInfo& Info) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;

  std::unique_ptr<TNastaveniBody> Settings;
  // The pick mode, without a click handler until a frame gives it one (owned by the layer).
  velt::TGDESchemaLayerUserMode* PickMode = nullptr;

 private:
  TBrenzoBase* Document = nullptr;
  std::int32_t FPickMode = 0;
};

}  // namespace velt::brenzo
