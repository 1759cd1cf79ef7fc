#pragma once
// The surcharges input mode: the layer that draws the strip, trapezoidal and point surcharges of
// the current stage as load symbols scaled against the other surcharges of their kind, and the
// side panel with the table of their type, name, magnitudes, place and slope, and the buttons
// Přidat, Vsunout, Editovat and Odstranit. Surcharges are stage data: a new one is copied into
// every later stage, an edit passes on, a deletion takes the later copies with it. They never
// touch the mesh, so nothing here asks whether it may go.

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_NastaveniPritizeni.h"

#include <memory>
#include <string>

class QPushButton;
class TBrenzoPritizeni;
class TBrenzoPritizeniList;
class TFloatRangeAttr;

namespace velt::brenzo {

// "Pásové", "Lichoběžníkové", "Bodové"; another type is internal error 7.
std::string SurchargeTypeName(std::int32_t Typ);

class TLayer_MKPPritizeni : public TLayer_BrenzoItems {
  VELT_POLY_ITEM(TLayer_MKPPritizeni)
 public:
  explicit TLayer_MKPPritizeni(TPolyCollectionAdapter* Adapter);
  ~TLayer_MKPPritizeni() override;

  const char* UnitName() const override { return kPritizeniFrameUnit; }

  TBrenzoPritizeniList* List() const;
  TBrenzoPritizeni* Surcharge(std::int32_t Item) const;
  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;

  // Nothing in the topology regime.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // Within the rectangle the symbol covers as drawn.
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;
  // Only while the layer is active.
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // The ends of the surcharge's base as drawn (heights on its interface where it is caught,
  // exaggerated, in the world's vertical sense).
  void BasePoints(velt::TWorld* World, const TBrenzoPritizeni& Surcharge, TXYPt& A, TXYPt& B) const;

  // The layer draws no dimension lines; asked for their range it answers its own attribute.
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  bool GetDimensionFrameFlag() override { return (Attributes() & laMouseButton) != 0; }

  std::unique_ptr<TNastaveniMKPPritizeni> Settings;
  std::unique_ptr<TFloatRangeAttr> DimensionFormat;
};

class TSubForm_MKPPritizeni : public TSubForm_BrenzoItems {
  Q_OBJECT
 public:
  explicit TSubForm_MKPPritizeni(QWidget* Parent);

  void UpdateButtons() override;
  void ExecuteNew(std::int32_t FromRow) override;
  // "&Vsunout": a new surcharge before the focused row's.
  void BB_VsunoutClick();
  void ExecuteEdit(std::int32_t Row) override;
  std::string DeleteQuestion(std::int32_t Row) const override;

  TLayer_MKPPritizeni* SurchargeLayer() const { return static_cast<TLayer_MKPPritizeni*>(Layer); }

  QPushButton* BB_Vsunout = nullptr;
  QToolButton* TB_Vsunout = nullptr;

 protected:
  velt::list_grid::TCellValue ReadCell(std::int32_t Row, std::int32_t Column) const override;
  void DeleteItem(std::int32_t Row, bool Notify) override;
  bool DeleteAsksMeshLoss() const override { return false; }
};

}  // namespace velt::brenzo
