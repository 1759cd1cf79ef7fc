#pragma once
// The free-points input mode: the layer that draws the model's free points (a cross, the
// coordinates and the number as the settings say, a circle around the current point) and adds a
// point where the user clicks, and the side panel with the table of the points' X and Z. The
// lining-shape designer hosts the same frame with the unlimited flag set.

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_NastaveniTopologie.h"

#include <memory>

class TBrenzo_VolnyUzel;

namespace velt::brenzo {

class TLayer_Body;

inline constexpr char kVolneUzlyUnit[] = "BrenzoZ_VolneUzly";

// The free point's position rounded to the length unit's decimal places (two before the units
// exist).
TXYPt RoundToLength(TXYPt P);

class TLayer_VolneUzly : public TLayer_BrenzoItems {
  VELT_POLY_ITEM(TLayer_VolneUzly)
 public:
  explicit TLayer_VolneUzly(TPolyCollectionAdapter* Adapter);

  const char* UnitName() const override { return kVolneUzlyUnit; }
  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;
  TXYPt ItemPoint(std::int32_t Item) const override;
  TBrenzo_VolnyUzel* Point(std::int32_t Item) const;

  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // A clicked point: rounded, checked by the document and added.
  void ItemAdd(const velt::TItemAddInfo& Info) override;

  std::unique_ptr<TNastaveniVolneUzly> Settings;
  // The points layer, whose pick mode goes off with this layer's mode (not owned).
  TLayer_Body* Body = nullptr;

 protected:
  void LeaveLinkedModes() override;
};

class TSubForm_VolneUzly : public TSubForm_BrenzoItems {
  Q_OBJECT
 public:
  explicit TSubForm_VolneUzly(QWidget* Parent);

  // The dialogs are the frame's own; the layer opens the edit dialog through them too.
  void ExecuteNew(std::int32_t FromRow) override;
  void ExecuteEdit(std::int32_t Row) override;

 protected:
  velt::list_grid::TCellValue ReadCell(std::int32_t Row, std::int32_t Column) const override;
  void DeleteItem(std::int32_t Row, bool Notify) override;
  std::vector<std::int32_t> FreeLinesGoneWith(std::int32_t Row) const override;
};

}  // namespace velt::brenzo
