#pragma once
// The dialog of one excavation of the current phase (its name, the share deactivated in this
// phase, the model regions it removes) and the region layer that shows every model region with its
// number while the dialog is open, the regions chosen in the dialog's table drawn bold. Mode 1 adds
// excavations with "&Přidej", 3 inserts them before the excavation at Index with "&Vsuň" (both stay
// open for the next one), 2 edits the excavation at Index; an excavation continued from an earlier
// phase keeps its regions and takes at most what is left of its share. Main thread only; modal.

#include "BrenzoZ_InputFrame.h"
#include "VozevN_NastaveniExcavation.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QTabWidget;
class QWidget;
class TLongintList;
class TTextEdit;
class TVozevBase;
class TVozevFaze;
class TVozev_Excavation;

namespace velt::tunnel {

inline constexpr char kDlgExcavationUnit[] = "VozevZ_Dlg_1Excavation";

class TVozev_Dlg_1_Excavation;

// What the dialog takes and gives of an excavation.
struct IO_Excavation_Rec {
  IO_Excavation_Rec();
  ~IO_Excavation_Rec();
  IO_Excavation_Rec(const IO_Excavation_Rec& Other);
  IO_Excavation_Rec& operator=(const IO_Excavation_Rec& Other);

  std::string Name;
  std::int32_t Number = -1;
  double Fraction = 100.0;
  std::unique_ptr<TLongintList> Regions;
  std::unique_ptr<TLongintList> BoundaryEdges;
  std::unique_ptr<velt::THXPolygon> Outline;
};

// "Exkavace číslo: " and the number of the phase's excavations plus 1.
std::string ProposedExcavationName(const TVozevFaze* Phase);
// The record of Excavation, or of a new excavation's defaults with the proposed name.
void FillExcavationRec(IO_Excavation_Rec& Record, const TVozev_Excavation* Excavation, const TVozevFaze* Phase);

// Every model region with its number, the dialog's chosen ones bold; nothing without a dialog.
class TLayer_OblastiExcavation : public TQelLayer {
  VELT_POLY_ITEM(TLayer_OblastiExcavation)
 public:
  explicit TLayer_OblastiExcavation(TPolyCollectionAdapter* Adapter);
  ~TLayer_OblastiExcavation() override;

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;

  TBrenzoBase* Document = nullptr;          // set while a dialog is open
  TVozev_Dlg_1_Excavation* Dialog = nullptr;  // not owned
  std::unique_ptr<TNastaveniOblastiExcavation> Settings;
};

class TVozev_Dlg_1_Excavation : public velt::brenzo::TBrenzo_Dlg_1_Base {
  Q_OBJECT
 public:
  // Regions: the region layer the dialog shows while it is open (none in tests that need none).
  TVozev_Dlg_1_Excavation(velt::brenzo::TSubForm_BrenzoItems* Panel, TLayer_OblastiExcavation* Regions);
  ~TVozev_Dlg_1_Excavation() override;

  // Another mode than 1 to 3 is internal error 2.
  void Setup(std::int32_t AMode, const IO_Excavation_Rec& ARecord, std::int32_t AIndex);
  const IO_Excavation_Rec& Record() const { return FRec; }
  // Whether the table's row Region is chosen.
  bool RegionChosen(std::int32_t Region) const;
  // The controls into Excavation: name, share, the chosen regions in row order and the outline
  // and boundary edges of their union.
  void StoreExcavation(TVozev_Excavation& Excavation) const;
  // The controls into an edited excavation.
  void StoreEdit(TVozev_Excavation& Excavation) const;

  QTabWidget* PC_Parametry = nullptr;
  QWidget* TS_ParametryExcavation = nullptr;
  QWidget* TS_Topologie = nullptr;
  TTextEdit* TE_Nazev = nullptr;
  TFloatEdit* FE_Deaktivace = nullptr;
  QLabel* IL_SeznamOblasti = nullptr;
  TCellGrid* CG_Oblasti = nullptr;

 protected:
  const char* UnitName() const override { return kDlgExcavationUnit; }
  QString Caption(std::int32_t Mode) const override;
  int SetupModeError() const override { return 2; }
  void LoadControls() override;
  bool OffersInsert() const override { return true; }
  bool ChangesMesh() const override { return false; }
  bool NewItemDropsMesh() const override { return false; }
  bool ValidateMore() override;
  std::string CheckNew() const override { return {}; }
  std::int32_t AddNew() override;
  bool ApplyEdit() override;
  bool EditChangesNothing() const override;
  QWidget* FirstEdit() const override;
  void showEvent(QShowEvent* Event) override;

 private:
  TVozevFaze* Phase() const;
  TVozev_Excavation* Edited() const;
  velt::list_grid::TCellValue ReadRegion(int Row, int Column) const;
  TLayer_OblastiExcavation* FRegions;
  IO_Excavation_Rec FRec;
};

bool NewExcavationDlg(const IO_Excavation_Rec& Record, velt::brenzo::TSubForm_BrenzoItems* Panel,
                      TLayer_OblastiExcavation* Regions);
bool InsertExcavationDlg(const IO_Excavation_Rec& Record, velt::brenzo::TSubForm_BrenzoItems* Panel,
                         std::int32_t Position, TLayer_OblastiExcavation* Regions);
bool EditExcavationDlg(velt::brenzo::TSubForm_BrenzoItems* Panel, std::int32_t Index, TLayer_OblastiExcavation* Regions);

}  // namespace velt::tunnel
