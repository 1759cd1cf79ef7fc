#pragma once
// The densification-points input mode: the layer that draws the model's refinement points (the
// point symbol, a disc in the colour of the point's kind, a ring around the current one and the
// dotted zone of radius R) and adds one on a point picked on the points layer, and the side panel
// with the table of the points' X, Z, R and D. A densification point always stands on a free point
// or an interface point and follows it when that one moves. The lining-shape designer hosts the
// same layer and panel.

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_NastaveniTopologie.h"

#include <memory>

class TBrenzo_ZahusUzlu;

namespace velt::brenzo {

inline constexpr char kZahusUzluUnit[] = "BrenzoZ_ZahusUzlu";

class TLayer_ZahusUzlu : public TLayer_BrenzoPickedItems {
  VELT_POLY_ITEM(TLayer_ZahusUzlu)
 public:
  explicit TLayer_ZahusUzlu(TPolyCollectionAdapter* Adapter);

  const char* UnitName() const override { return kZahusUzluUnit; }

  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;
  TXYPt ItemPoint(std::int32_t Item) const override;
  TBrenzo_ZahusUzlu* Point(std::int32_t Item) const;

  // Nothing outside the layer's own mode and the overview.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // Item Item of the points layer (the pick layer) was clicked in the add mode: the densification
  // on it is checked and confirmed in the dialog.
  void PickPointClick(std::int32_t Item);

  std::unique_ptr<TNastaveniZahusUzlu> Settings;

 protected:
  void PickClick(std::int32_t Item) override { PickPointClick(Item); }
};

class TSubForm_ZahusUzlu : public TSubForm_BrenzoItems {
  Q_OBJECT
 public:
  explicit TSubForm_ZahusUzlu(QWidget* Parent);

  void ExecuteNew(std::int32_t FromRow) override;
  void ExecuteEdit(std::int32_t Row) override;
  void ExecuteEditSelected(std::int32_t Row) override;

 protected:
  velt::list_grid::TCellValue ReadCell(std::int32_t Row, std::int32_t Column) const override;
  void DeleteItem(std::int32_t Row, bool Notify) override;
  bool DeleteAsksMeshLoss() const override { return false; }
};

}  // namespace velt::brenzo
