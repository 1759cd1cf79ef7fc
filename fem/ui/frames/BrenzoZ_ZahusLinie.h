#pragma once
// The densification-lines input mode: the layer that draws the model's refinement lines (the
// symbols of their end points and the dotted outline of the band within R of the line) and adds
// one on a line picked on the edges layer, and the side panel with the table of the lines' kind,
// ends, R and D. A densification line always lies on a free line or on one segment of an
// interface. The lining-shape designer hosts the same layer and panel.

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_NastaveniTopologie.h"

#include <memory>
#include <vector>

class TBrenzo_LinieBase;
class TBrenzo_ZahusLinie;

namespace velt::brenzo {

inline constexpr char kZahusLinieFrameUnit[] = "BrenzoZ_ZahusLinie";

// The outlines of the band within R of Line, in model coordinates, each a closed chain of
// vertices: one around a segment or an arc; the outer ring and, where one can be built, the inner
// ring of a circle. None when the geometry cannot be built (R not positive, a line without
// length). Another line kind is internal error 4.
std::vector<std::vector<TXYPt>> ZahusLinieBand(const TBrenzo_LinieBase& Line, double R);

class TLayer_ZahusLinie : public TLayer_BrenzoPickedItems {
  VELT_POLY_ITEM(TLayer_ZahusLinie)
 public:
  explicit TLayer_ZahusLinie(TPolyCollectionAdapter* Adapter);

  const char* UnitName() const override { return kZahusLinieFrameUnit; }

  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;
  TBrenzo_ZahusLinie* Line(std::int32_t Item) const;

  // Nothing outside the layer's own mode and the overview.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // Edge Item of the edges layer (the pick layer) was clicked in the add mode: the densification
  // on it is checked and confirmed in the dialog.
  void EdgeClick(std::int32_t Item);

  std::unique_ptr<TNastaveniZahusLinie> Settings;

 protected:
  void PickClick(std::int32_t Item) override { EdgeClick(Item); }
  // The administrator's line entry picks whole lines.
  void BeforeHostAddMode() override;
  int EditActiveCursor() const override { return kCursorLineEdit; }
};

class TSubForm_ZahusLinie : public TSubForm_BrenzoItems {
  Q_OBJECT
 public:
  explicit TSubForm_ZahusLinie(QWidget* Parent);

  void ExecuteNew(std::int32_t FromRow) override;
  void ExecuteEdit(std::int32_t Row) override;
  void ExecuteEditSelected(std::int32_t Row) override;

 protected:
  velt::list_grid::TCellValue ReadCell(std::int32_t Row, std::int32_t Column) const override;
  void DeleteItem(std::int32_t Row, bool Notify) override;
  bool DeleteAsksMeshLoss() const override { return false; }
};

}  // namespace velt::brenzo
