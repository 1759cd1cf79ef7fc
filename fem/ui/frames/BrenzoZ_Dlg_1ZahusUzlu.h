#pragma once
// The dialog of one densification point: the model point that carries it (a free point or a point
// of an interface, chosen from a list and a table of the points) and the radius R and length D of
// the denser mesh. Mode 1 adds points with "&Přidej" and stays open, 2 edits point Index, 4 sets R
// and D of every selected point, 5 confirms a point picked on the canvas (its point is locked).
// The record converters serve the layer too.

#include "BrenzoZ_InputFrame.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class TBrenzo_ZahusUzlu;
class TFloatEdit;

namespace velt::brenzo {

inline constexpr char kDlgZahusUzluUnit[] = "BrenzoZ_Dlg_1ZahusUzlu";

// The rows "Poloměr :" and "Délka :" of the densification dialogs, each with its edit and unit.
struct TZahusEdits {
  TFloatEdit* R = nullptr;
  TFloatEdit* D = nullptr;
  QLabel* UnitR = nullptr;
  QLabel* UnitD = nullptr;
};
TZahusEdits AddZahusEdits(QGridLayout* Grid, QWidget* Parent);
// The picture button at the left of a dialog's button row that hands the defaults to the dialog.
QPushButton* AddStandardButton(QWidget* ButtonRow);
// "Předat standardní hodnoty do dialogu?" answered Ano.
bool AskStandardValues();

struct TZahusUzluRecord {
  bool NaVolnemBode = false;
  std::int32_t Rozhrani = 0;  // -1 on a free point
  std::int32_t Bod = 1;       // the free point's list index, or the interface point's index
  TXYPt Bod2D{0, 0};          // the chosen point's position, set whenever the controls are read
  double Polomer = 2.0;
  double Delka = 0.5;
};
// The item's point, R and D; without an item the document's template's (a fresh point's without
// a document). The position is left as it is.
void ZahusUzelToRecord(TZahusUzluRecord& Record, const TBrenzo_ZahusUzlu* Item, const TBrenzoBase* Document);
// A missing item is internal error 5.
void RecordToZahusUzel(const TZahusUzluRecord& Record, TBrenzo_ZahusUzlu* Item);
// Target takes Source's point, R and D (the document's template after an edit).
void CopyZahusUzel(const TBrenzo_ZahusUzlu& Source, TBrenzo_ZahusUzlu& Target);

class TBrenzo_Dlg_1_ZahusUzlu : public TBrenzo_Dlg_1_Base {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_1_ZahusUzlu(TSubForm_BrenzoItems* Panel);

  void Setup(std::int32_t AMode, const TZahusUzluRecord& ARecord, std::int32_t AIndex);
  const TZahusUzluRecord& Record() const { return FRec; }
  // The chosen source's point list: the free points (true) or an interface.
  bool FreePointsChosen() const;
  // The interface the list names; meaningless while the free points are chosen.
  std::int32_t GetInterfaceIndex() const;
  void FillPointGrid();
  void ReadControls();
  void LockPointChoice();
  // Outside mode 4 the chosen point, in every mode R and D.
  void StoreItem(TBrenzo_ZahusUzlu* Item);
  void BB_StandardClick();

  QGroupBox* GB_Bod = nullptr;
  QLabel* IL_Body = nullptr;
  QComboBox* CX_Body = nullptr;
  TCellGrid* CG_Body = nullptr;
  QGroupBox* GB_Zahusteni = nullptr;
  TFloatEdit* FE_PolomerZahus = nullptr;
  TFloatEdit* FE_DelkaZahus = nullptr;
  QLabel* IL_U_PolomerZahus = nullptr;
  QLabel* IL_U_DelkaZahus = nullptr;
  QPushButton* BB_Standard = nullptr;

 protected:
  const char* UnitName() const override { return kDlgZahusUzluUnit; }
  QString Caption(std::int32_t Mode) const override;
  void LoadControls() override;
  bool OffersSelectedEdit() const override { return true; }
  bool FocusesAddButton() const override { return true; }
  std::string CheckNew() const override;
  std::int32_t AddNew() override;
  bool ApplyEdit() override;
  bool EditChangesNothing() const override;
  void ApplySelected() override;
  QWidget* FirstEdit() const override;
  void showEvent(QShowEvent* Event) override;

 private:
  bool HasFreePoints() const;
  std::int32_t SourcePointCount() const;
  TXYPt SourcePoint(std::int32_t Row) const;
  // The record the controls say.
  TZahusUzluRecord Chosen() const;
  void LoadChoice();
  velt::list_grid::TCellValue ReadPointCell(int Row, int Column) const;

  TZahusUzluRecord FRec;
};

bool ExecuteNewZahusUzel(const TZahusUzluRecord& Record, TSubForm_BrenzoItems* Panel);
bool ExecuteEditZahusUzel(TSubForm_BrenzoItems* Panel, std::int32_t Index);
bool ExecuteEditSelectedZahusUzly(TSubForm_BrenzoItems* Panel, std::int32_t Index);
bool ExecutePickedZahusUzel(const TZahusUzluRecord& Record, TSubForm_BrenzoItems* Panel);

}  // namespace velt::brenzo
