#pragma once
// The dialog of one free line: its kind (segment, arc, circle), its geometry and, for segments
// and arcs, the two existing points it connects, picked from the free points or an interface's
// points. While the user types, an arc is completed from the values of its definition method and
// the result, or what is wrong with it, is shown at once. Mode 1 adds lines with "&Přidej" and
// stays open, mode 2 edits line Index, mode 5 adds one with OK.

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_LineRecords.h"
#include "HXOblouk.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class TBrenzo_VolnaLinie;
class TFloatEdit;

namespace velt::brenzo {

inline constexpr char kDlgVolnaLinieUnit[] = "BrenzoZ_Dlg_1VolnaLinie";

// The line's values; with no line a fresh free line's defaults.
void VolnaLinieToRecord(IO_Linie_Rec& Record, const TBrenzo_VolnaLinie* Line, TBrenzoBase* Document);
// A missing line is an internal error.
void RecordToVolnaLinie(const IO_Linie_Rec& Record, TBrenzo_VolnaLinie* Line);

class TBrenzo_Dlg_1_VolnaLinie : public TBrenzo_Dlg_1_Base {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_1_VolnaLinie(TSubForm_BrenzoItems* Panel);

  void Setup(std::int32_t AMode, const IO_Linie_Rec& ARecord, std::int32_t AIndex);
  const IO_Linie_Rec& Record() const { return FRec; }
  void StoreItem(TBrenzo_VolnaLinie& Line);

  void FillEndGrids();
  void ReadControls();
  // The interface an end list names (Start true for the start); -1 never: a free-points entry
  // is not an interface.
  std::int32_t GetInterfaceIndex(bool Start);
  void UpdateControlsByKind();
  // Completes an arc after the value of change code Code changed (2, 3 centre, 4 radius, 5, 6
  // third point, 7 height, 8 angle, 9 direction; 0 and 1 nothing new).
  void RecomputeArc(std::int32_t Code, bool FocusOnError);
  bool ValidateGeometry(bool FocusOnError);
  void UpdateInfo();

  QTabWidget* PC_1 = nullptr;
  QWidget* TS_Topologie = nullptr;
  QWidget* TS_Umisteni = nullptr;
  QComboBox* CX_TypLinie = nullptr;
  QLabel* LA_ZpusobZadaniOblouku = nullptr;
  QComboBox* CX_ZpusobZadaniOblouku = nullptr;
  TFloatEdit* FE_StredX = nullptr;
  TFloatEdit* FE_StredY = nullptr;
  TFloatEdit* FE_PolomerR = nullptr;
  QCheckBox* CB_PlochyOblouk = nullptr;
  QLabel* LA_SmyslOblouku = nullptr;
  QComboBox* CX_SmyslOblouku = nullptr;
  TFloatEdit* FE_TretiBodX = nullptr;
  TFloatEdit* FE_TretiBodY = nullptr;
  TFloatEdit* FE_VyskaOblouku = nullptr;
  TFloatEdit* FE_SevrenyUhel = nullptr;
  QLabel* LA_Chyba = nullptr;
  QGroupBox* GB_Info = nullptr;
  QLabel* IL_PopisInfo[3] = {};
  QLabel* IL_LinieInfo[3] = {};
  QComboBox* CX_Zac = nullptr;
  QComboBox* CX_Kon = nullptr;
  TCellGrid* CG_Zac = nullptr;
  TCellGrid* CG_Kon = nullptr;

 protected:
  const char* UnitName() const override { return kDlgVolnaLinieUnit; }
  int SetupModeError() const override { return 14; }
  QString Caption(std::int32_t Mode) const override;
  void LoadControls() override;
  bool ValidateMore() override;
  std::string CheckNew() const override { return {}; }
  std::int32_t AddNew() override;
  bool ApplyEdit() override;
  bool EditChangesNothing() const override;
  QWidget* FirstEdit() const override;

 private:
  bool HasFreePoints() const;
  // Whether an end list names the free points.
  bool ListsFreePoints(bool Start) const;
  std::int32_t PointCount(bool Start) const;
  TXYPt ListedPoint(bool Start, std::int32_t Row) const;
  velt::list_grid::TCellValue ReadEndCell(bool Start, int Row, int Column) const;
  void SelectEnd(bool Start);
  // The labels and edits of each value, by the value's row.
  void ShowRow(QWidget* Edit, bool Visible, bool Enabled = true);

  IO_Linie_Rec FRec;
  velt::TObloukDef FDef;
};

bool ExecuteNewVolnaLinie(const IO_Linie_Rec& Record, TSubForm_BrenzoItems* Panel);
bool ExecuteEditVolnaLinie(TSubForm_BrenzoItems* Panel, std::int32_t Index);

}  // namespace velt::brenzo
