#pragma once
// The excavations input mode of the tunnel program: the layer that draws the excavations of the
// current phase (outline, hatch, numbered boundary edges and the share label), and the side panel
// with their table ("Nová exkav.", name, regions, this phase's share and what is left) and the
// buttons Přidat, Vsunout, Editovat and Odstranit. An excavation continued from an earlier phase
// is deleted only in the phase where it began. The table only shows; changes go through the dialog.

#include "BrenzoZ_InputFrame.h"
#include "VozevN_NastaveniExcavation.h"

#include <memory>
#include <string>

class QPushButton;
class TFloatRangeAttr;
class TVozevFaze;
class TVozev_Excavation;
class TVozev_ExcavationList;

namespace velt::tunnel {

class TLayer_OblastiExcavation;

class TLayer_Excavation : public velt::brenzo::TLayer_BrenzoItems {
  VELT_POLY_ITEM(TLayer_Excavation)
 public:
  explicit TLayer_Excavation(TPolyCollectionAdapter* Adapter);
  ~TLayer_Excavation() override;

  const char* UnitName() const override { return kExcavationFrameUnit; }

  TVozev_ExcavationList* List() const;
  TVozev_Excavation* Excavation(std::int32_t Item) const;
  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;

  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // Only while the layer is active: inside or on the drawn outline.
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  // Without the frame a click stops the schema's own handling.
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                      TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;

  std::unique_ptr<TNastaveniExcavation> Settings;
};

class TSubForm_Excavation : public velt::brenzo::TSubForm_BrenzoItems {
  Q_OBJECT
 public:
  explicit TSubForm_Excavation(QWidget* Parent);

  void UpdateButtons() override;
  void ExecuteNew(std::int32_t FromRow) override;
  // "&Vsunout": a new excavation before the current row's.
  void BB_VsunoutClick();
  void ExecuteEdit(std::int32_t Row) override;
  std::string DeleteQuestion(std::int32_t Row) const override;
  std::string DeleteRefusal(std::int32_t Row) const override;

  TLayer_Excavation* ExcavationLayer() const { return static_cast<TLayer_Excavation*>(Layer); }
  TVozevFaze* Phase() const;

  QPushButton* BB_Vsunout = nullptr;
  // The region layer the dialog shows; set by the main window.
  TLayer_OblastiExcavation* RegionLayer = nullptr;

 protected:
  velt::list_grid::TCellValue ReadCell(std::int32_t Row, std::int32_t Column) const override;
  void DeleteItem(std::int32_t Row, bool Notify) override;
  bool DeleteAsksMeshLoss() const override { return false; }
};

}  // namespace velt::tunnel
