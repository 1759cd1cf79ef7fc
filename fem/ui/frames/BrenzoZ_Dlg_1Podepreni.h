#pragma once
// The dialog of one support, point or line as the panel's page says: its type (fixed or springs),
// the directions held with their prescribed displacements or spring stiffnesses, its place (a
// model point, an interface segment or a free line), and in the stage input its activity and its
// own change of parameters from this stage on. Modes: 1 adds supports with "&Přidej" (the dialog
// stays open), 2 edits one, 4 the parameters of every selected one, 5 confirms a support on a
// picked point or edge. How OK reaches the stages follows the stage rules (Brenzo_StageRules.h).

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_LineRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class TBrenzoFaze;
class TBrenzoPodepreni;
class TBrenzoPodepreniLinie;
class TFloatEdit;

namespace velt::brenzo {

inline constexpr char kDlgPodepreniUnit[] = "BrenzoZ_Dlg_1Podepreni";

class TSubForm_PodepreniPage;

// What the dialog edits of a support; a line support's parameters are the same set.
struct TParametryPodepreni {
  std::int32_t Typ = 0;  // 0 fixed, 1 springs
  bool NaVolnemBode = false;
  std::int32_t Rozhrani = 0;  // -1 on a free point
  std::int32_t Bod = 1;       // from 1 on an interface, the free point's index
  TXYPt Poloha{0, 0};
  std::int32_t Uzel = -1;
  bool Aktivni = false;
  bool Sx = true, Sz = true, Oy = false;
  bool PosunX = false, PosunZ = false, PosunOy = false;
  double HodnotaX = 0, HodnotaZ = 0, HodnotaOy = 0;
  bool PruzinaX = false, PruzinaZ = false, PruzinaOy = false;
  double TuhostX = 0, TuhostZ = 0, TuhostOy = 0;
  bool Zmena = false;
};

// The records of Support or LineSupport (both given is internal error 18), or without one of a
// fresh support's place and the document's template of that kind; the activity only with
// CopyActive, a line's topology only with CopyTopology.
void PodepreniToRecords(IO_Linie_Rec& Line, TParametryPodepreni& Record, const TBrenzoPodepreni* Support,
                        bool CopyActive, bool CopyTopology, bool Lines, const TBrenzoBase* Document,
                        const TBrenzoPodepreniLinie* LineSupport = nullptr);
void RecordToPodepreniLinie(const IO_Linie_Rec& Line, TBrenzoPodepreniLinie& Target);
// The activity, the directions, the values and the own change (not the type or the place).
void StoreParams(const TParametryPodepreni& Record, TBrenzoPodepreni& Target);
// A fixed support holds a direction and prescribes only held ones; a spring support has a
// spring. Another type is internal error 6.
bool SupportParametersValid(const TParametryPodepreni& Record);

class TBrenzo_Dlg_1_Podepreni : public TBrenzo_Dlg_1_Base {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_1_Podepreni(TSubForm_PodepreniPage* Page);

  void Setup(std::int32_t AMode, const TParametryPodepreni& ARecord, std::int32_t AIndex, const IO_Linie_Rec& ALine);
  const TParametryPodepreni& Record() const { return FRec; }
  const IO_Linie_Rec& Line() const { return FLine; }
  bool Lines() const { return FLines; }
  bool Geometry() const { return FGeometry; }

  void ReadControls();
  void UpdateControls();
  void FillTopologyGrid();
  void StoreItem(TBrenzoPodepreni& Support);
  void StoreItemLinie(TBrenzoPodepreniLinie& Support);
  void BB_StandardClick();
  void ChangedBoxClick();

  // The window's hand-over question; Cancel keeps the dialog open.
  std::function<velt::fem::TTransferChoice()> AskHandOver;

  QTabWidget* PC_1 = nullptr;
  QWidget* PN_Top = nullptr;
  QCheckBox* CB_Aktivita = nullptr;
  QCheckBox* CB_ZmenaParametru = nullptr;
  QCheckBox* CB_ZmenitParametry = nullptr;
  QWidget* TS_Parametry = nullptr;
  QWidget* TS_Topologie = nullptr;
  QLabel* IL_Typ = nullptr;
  QComboBox* CX_TypPodepreni = nullptr;
  QGroupBox* GB_ParamPevnePodepreni = nullptr;
  QCheckBox* CB_PosunPevnaX = nullptr;
  QCheckBox* CB_PosunPevnaZ = nullptr;
  QCheckBox* CB_OtocPevna = nullptr;
  QCheckBox* CB_VynucDefX = nullptr;
  QCheckBox* CB_VynucDefZ = nullptr;
  QCheckBox* CB_VynucDefOtoc = nullptr;
  TFloatEdit* FE_VynucDefX = nullptr;
  TFloatEdit* FE_VynucDefZ = nullptr;
  TFloatEdit* FE_VynucDefOtoc = nullptr;
  QGroupBox* GB_ParamPruznePodepreni = nullptr;
  QCheckBox* CB_PruzinaX = nullptr;
  QCheckBox* CB_PruzinaZ = nullptr;
  QCheckBox* CB_PruzinaOtoc = nullptr;
  TFloatEdit* FE_PruzinaX = nullptr;
  TFloatEdit* FE_PruzinaZ = nullptr;
  TFloatEdit* FE_PruzinaOtoc = nullptr;
  QLabel* IL_Body = nullptr;
  QComboBox* CX_Body = nullptr;
  QLabel* IL_Linie = nullptr;
  QComboBox* CX_Linie = nullptr;
  TCellGrid* CG_Body = nullptr;
  TCellGrid* CG_Linie = nullptr;
  TCellGrid* CG_VolneLinie = nullptr;
  QPushButton* BB_Standard = nullptr;

 protected:
  const char* UnitName() const override { return kDlgPodepreniUnit; }
  QString Caption(std::int32_t Mode) const override;
  void LoadControls() override;
  bool OffersSelectedEdit() const override { return true; }
  bool FocusesAddButton() const override { return true; }
  bool NewItemDropsMesh() const override { return false; }
  bool ValidateMore() override;
  std::string CheckNew() const override;
  std::int32_t AddNew() override;
  bool ApplyEdit() override;
  bool EditChangesNothing() const override;
  void ApplySelected() override { (void)ApplyEdit(); }
  QWidget* FirstEdit() const override;

 public:
  void accept() override;

 private:
  TSubForm_PodepreniPage* Page() const;
  TBrenzoFaze* Stage() const;
  bool HasFreePoints() const;
  bool FreePointsChosen() const;
  std::int32_t ChosenPointInterface() const;
  std::int32_t PointRowCount() const;
  velt::list_grid::TCellValue ReadPointCell(int Row, int Column) const;
  void LoadRecord();
  std::vector<std::int32_t> EditedRows() const;
  bool AcceptGeometry();
  bool AcceptStage();
  void KeepAsTemplate();

  TParametryPodepreni FRec;
  IO_Linie_Rec FLine;
  bool FLines = false;
  bool FGeometry = true;
};

// The openers of the panel's pages; true when the dialog closed with OK.
bool ExecutePodepreni(TSubForm_PodepreniPage* Page, std::int32_t Mode, const TParametryPodepreni& Record,
                      std::int32_t Index, const IO_Linie_Rec& Line);
bool ExecutePodepreniOnRow(TSubForm_PodepreniPage* Page, std::int32_t Mode, std::int32_t Row);

}  // namespace velt::brenzo
