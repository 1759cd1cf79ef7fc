#pragma once
// The stage input mode "Přiřazení" of the finite-element program: every meshed region of the
// current stage gets a soil or a rigid body, painted on by clicking the region with a soil button
// down (none down clears it) or chosen in the table; the stage hands the change on to later
// stages as the engineer decides. The regions are hatched with their soils while the mode is on.
// Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_Prirazeni_2D.h"

#include <cstdint>
#include <vector>

class TBrenzoBase;
class TNastaveniRozhrani_2D;
class TNastaveniVysledkySit;

namespace velt::brenzo {

class TSubForm_Oblasti;

inline constexpr char kOblastiUnit[] = "BrenzoZ_Oblasti";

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
  // Region Row becomes the table's current row.
  void FocusRow(std::int32_t Row);

  TLayer_Oblasti* RegionLayer = nullptr;  // set by the main window while the mode is shown

 protected:
  std::int32_t RowTotal() const override;
  TQLZemina* RowObject(std::int32_t Row) const override;
  TNastaveniRozhrani_2D* HatchSettings() const override;
  // The glyph: the soil's pattern 16 pixels high on a button of 81 by 22.
  QSize ButtonSize() const override { return QSize(73, 16); }
  void showEvent(QShowEvent* Event) override;

 private:
  void SizeButtons();
  TBrenzoBase* Brenzo = nullptr;
};

}  // namespace velt::brenzo
