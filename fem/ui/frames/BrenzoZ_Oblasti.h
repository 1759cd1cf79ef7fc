#pragma once
// The stage input mode "Přiřazení" of the finite-element program: every meshed region of the
// current stage gets a soil or a rigid body, painted on by clicking the region with a soil button
// down (none down clears it) or chosen in the table; the stage hands the change on to later
// stages as the engineer decides. The regions are hatched with their soils while the mode is on.
// The tunnel edition adds per region whether the stage applies a swelling-pressure change and a
// temperature change (shown in the table and the hint, edited in the region dialog).
// Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_Prirazeni_2D.h"

#include <cstdint>
#include <string>
#include <vector>

class QPushButton;
class TBrenzoBase;
class TNastaveniRozhrani_2D;
class TNastaveniVysledkySit;
class TVozevBase;

namespace velt::brenzo {

class TSubForm_Oblasti;

inline constexpr char kOblastiUnit[] = "BrenzoZ_Oblasti";

// The tunnel document in the tunnel edition, nil in the finite-element edition.
TVozevBase* TunnelDocumentOf(TBrenzoBase* Document);

// What the layers of the meshed regions share: the regions' place, their hit test (only while
// active: inside or on the outline, in none of the holes) and the hint of the region under the
// mouse, "(n):soil".
class TLayer_BrenzoRegions : public TQelLayer {
  VELT_POLY_ITEM(TLayer_BrenzoRegions)
 public:
  explicit TLayer_BrenzoRegions(TPolyCollectionAdapter* Adapter);

  void SetDocument(TBrenzoBase* ADocument) { Document = ADocument; }
  TBrenzoBase* GetDocument() const { return Document; }

  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

 protected:
  // The text the view shows over region Item.
  virtual std::string Hint(std::int32_t Item) const;
  TBrenzoBase* Document = nullptr;
};

class TLayer_Oblasti : public TLayer_BrenzoRegions {
  VELT_POLY_ITEM(TLayer_Oblasti)
 public:
  explicit TLayer_Oblasti(TPolyCollectionAdapter* Adapter);

  // The current stage's regions, once a mesh exists.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                      TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;

  TSubForm_Oblasti* Panel = nullptr;             // set while the mode's panel exists
  TNastaveniRozhrani_2D* Profil = nullptr;       // the interfaces' settings: the hatch switches
  TNastaveniVysledkySit* Sit = nullptr;          // the mesh settings: the region outline and label
  // Whether the window shows construction-stage input ("FÁZE"); the hatch shows only then.
  bool StageInput = false;

 protected:
  // In the tunnel edition the hint adds the changes the stage applies to the region.
  std::string Hint(std::int32_t Item) const override;
};

class TSubForm_Oblasti : public TSubForm_Prirazeni2D {
  Q_OBJECT
 public:
  explicit TSubForm_Oblasti(QWidget* Parent);

  void SetDocument(TQLBase* Value) override;
  // The stage assigns Object (a soil, a rigid body or nil) to region Row and hands it on.
  void Assign(std::int32_t Row, TQLZemina* Object) override;
  // The soil or rigid body of the button that is down, nil when none is.
  TQLZemina* GetChosenSoil() const { return PressedObject(); }
  // Region Row becomes the table's current row (its current cell in the first column).
  void FocusRow(std::int32_t Row);
  // The row of the table's current cell, else its focused row; -1 without rows.
  std::int32_t CurrentRow() const;
  // The tunnel edition's region dialog for the table's current row, when it is a region of the
  // stage's tunnel data; true when the dialog was confirmed.
  bool EditFocusedRegion();
  // The table's cells read again from the stage.
  void RefreshCells();
  TBrenzoBase* GetBrenzo() const { return Brenzo; }
  TVozevBase* GetTunnelDocument() const { return Tunnel; }

  TLayer_Oblasti* RegionLayer = nullptr;  // set by the main window while the mode is shown
  QWidget* PN_Butt = nullptr;             // right of the table, shown in the tunnel edition
  QPushButton* BB_Editovat = nullptr;

 protected:
  std::int32_t RowTotal() const override;
  TQLZemina* RowObject(std::int32_t Row) const override;
  TNastaveniRozhrani_2D* HatchSettings() const override;
  // The glyph: the soil's pattern 16 pixels high on a button of 81 by 22.
  QSize ButtonSize() const override { return QSize(73, 16); }
  void showEvent(QShowEvent* Event) override;
  // A double-click on the table's cells opens the region dialog in the tunnel edition.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void SizeButtons();
  // The tunnel columns of the table (hidden outside the tunnel edition), its double-click and the
  // button panel.
  void AddTunnelColumns();
  void ShowTunnelParts();
  TBrenzoBase* Brenzo = nullptr;
  TVozevBase* Tunnel = nullptr;
};

}  // namespace velt::brenzo
