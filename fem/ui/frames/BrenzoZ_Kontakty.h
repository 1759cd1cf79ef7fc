#pragma once
// The contacts input modes: contacts lie on existing lines of the model (a free line or one
// segment of an interface) and give the line a material of its own between the regions on its
// two sides. One layer and one side panel serve both modes: in topology input (panel mode 0,
// layer context 0) the geometry contacts of the first stage are added, edited and deleted; in
// stage input (panel mode 1) the stage contacts of the current stage, made by the topology
// correction, are only edited (their activity and their own change of parameters). In every
// other input mode the layer is a background layer in context 1.

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_NastaveniKontakty.h"

#include <functional>
#include <memory>

class TBrenzo_Kontakt;
class TBrenzo_KontaktList;
class TBrenzo_DediraPrvekList;

namespace velt::brenzo {

inline constexpr char kKontaktyUnit[] = "BrenzoZ_Kontakty";

class TLayer_Kontakty : public TLayer_BrenzoPickedItems {
  VELT_POLY_ITEM(TLayer_Kontakty)
 public:
  explicit TLayer_Kontakty(TPolyCollectionAdapter* Adapter);

  const char* UnitName() const override { return kKontaktyUnit; }
  // 0 the geometry contacts (the topology contacts mode), 1 the stage contacts (every other mode).
  std::int32_t Context = 0;
  // Context 0 the current stage's geometry contacts, 1 its stage contacts; another context is
  // internal error 9. None without a document or a stage.
  TBrenzo_KontaktList* GetContactList() const;
  // The beams of the context (internal error 11 for another), for the scale of result diagrams.
  TBrenzo_DediraPrvekList* GetBeamList() const;
  TBrenzo_Kontakt* Contact(std::int32_t Item) const;

  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                      TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;
  // Edge Item of the edges layer was clicked in the add mode: the contact on it is checked by
  // the current stage and confirmed in the dialog.
  void EdgeClick(std::int32_t Item);

  std::unique_ptr<TNastaveniKontakty> Settings;
  // Whether the window shows the stress analysis's results on the undeformed mesh, with no item
  // being entered: only then are the contacts' stress diagrams drawn. None draws none.
  std::function<bool()> ResultsShown;

 protected:
  void PickClick(std::int32_t Item) override { EdgeClick(Item); }
  int EditActiveCursor() const override { return kCursorLineEdit; }

 private:
  void DrawDiagrams(velt::TWorld& World, const TBrenzo_Kontakt& Contact);
};

class TSubForm_Kontakty : public TSubForm_BrenzoItems {
  Q_OBJECT
 public:
  explicit TSubForm_Kontakty(QWidget* Parent);

  // 0 topology input, 1 stage input; set by the main window before Refresh. The stage columns
  // show only in mode 1.
  void SetMode(std::int32_t AMode);
  std::int32_t Mode() const { return FMode; }
  // Mode 0 the current stage's geometry contacts, 1 its stage contacts (internal error 8 else).
  TBrenzo_KontaktList* GetContactList() const;
  TBrenzo_Kontakt* Contact(std::int32_t Row) const;
  // In stage input contacts are only edited: adding and deleting are off.
  void UpdateButtons() override;

  void ExecuteNew(std::int32_t FromRow) override;
  void ExecuteEdit(std::int32_t Row) override;
  void ExecuteEditSelected(std::int32_t Row) override;

 protected:
  velt::list_grid::TCellValue ReadCell(std::int32_t Row, std::int32_t Column) const override;
  void DeleteItem(std::int32_t Row, bool Notify) override;
  // The stage's deletion drops the mesh itself.
  bool DeleteAsksMeshLoss() const override { return false; }

 private:
  std::int32_t FMode = 0;
};

}  // namespace velt::brenzo
