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
class TBrenzo_LinieBase;

namespace velt {
class TGDESchemaLayerUserMode;
}

namespace velt {
struct TSymbolColors;
}

namespace velt::brenzo {

// A model line as the topology layers draw it, with the current pen: a segment, or an arc or a
// circle as a polyline; then the point symbol of its start (a circle's centre) and of its end
// (not for a circle), with the coordinates as label and no number. Another kind is internal
// error Error of Unit.
void DrawLineWithEnds(velt::TWorld& World, const TBrenzo_LinieBase& Line, std::uint8_t Parts,
                      const velt::TSymbolColors& Colours, const char* Unit, int Error);
// The displayed rectangle of a line with room for its end labels.
TXYRect LineItemRect(velt::TWorld& World, const TBrenzo_LinieBase& Line);

inline constexpr char kLayerBodyUnit[] = "Brenzo_LayerBody";
inline constexpr char kLayerHranyUnit[] = "Brenzo_LayerHrany";

// A layer whose items other frames pick: its pick mode, without a click handler until a frame
// gives it one, is the administrator's click mode while the pick state is 1.
class TLayer_BrenzoPick : public TQelLayer {
  VELT_POLY_ITEM(TLayer_BrenzoPick)
 public:
  explicit TLayer_BrenzoPick(TPolyCollectionAdapter* Adapter);

  virtual const char* UnitName() const { return kLayerBodyUnit; }
  void SetDocument(TBrenzoBase* ADocument) { Document = ADocument; }
  // 1 makes the layer active in the administrator's click mode with the pick mode current, 0
  // leaves that mode; another value is internal error 2.
  void SetPickMode(std::int32_t Value);
  std::int32_t GetPickMode() const { return FPickMode; }
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;

  // Owned by the layer.
  velt::TGDESchemaLayerUserMode* PickMode = nullptr;

 protected:
  TBrenzoBase* Document = nullptr;

 private:
  std::int32_t FPickMode = 0;
};

class TLayer_Body : public TLayer_BrenzoPick {
  VELT_POLY_ITEM(TLayer_Body)
 public:
  explicit TLayer_Body(TPolyCollectionAdapter* Adapter);

  // Whether item Item is a free point (the others are interface points).
  bool IsFreePoint(std::int32_t Item) const;
  TXYPt Point(std::int32_t Item) const;

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // Kind 1: the point's displayed position.
  void GetItemInfo(velt::TGetItemInfo& Info) override;

  std::unique_ptr<TNastaveniBody> Settings;
};

// The edges layer: every line of the model, first each segment between neighbouring points of
// every interface, interface by interface, then every free line; interface segments and free
// lines in colours of their own, the end points marked. Frames that place items on existing lines
// pick them here.
class TLayer_Hrany : public TLayer_BrenzoPick {
  VELT_POLY_ITEM(TLayer_Hrany)
 public:
  explicit TLayer_Hrany(TPolyCollectionAdapter* Adapter);

  const char* UnitName() const override { return kLayerHranyUnit; }
  const TBrenzo_LinieBase* Edge(std::int32_t Item) const;
  // Whether edge Item is a free line (the others are interface segments).
  bool IsFreeLine(std::int32_t Item) const;

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;

  std::unique_ptr<TNastaveniHrany> Settings;
};

}  // namespace velt::brenzo
