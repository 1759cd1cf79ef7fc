#pragma once
// The choice among the force loads of one line or one macro-element in the current load case,
// when the user points on the drawing at an item that carries several: a read-only list of the
// loads whose value captions follow the focused load, and one button by the mode ("&Editovat" to
// edit, "&Odstranit" to delete). Main thread only; modal.

#include "DS_Dlg_Zat_Base.h"

class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;
class TDropDownCell;
class TFloatEditCell;
class TIntEditCell;

namespace velt::plate {

inline constexpr char kVyberZatLinieUnit[] = "DS_Dlg_Vyber_Zat_Sil_Linii";
inline constexpr char kVyberZatMakroprvkuUnit[] = "DS_Dlg_Vyber_Zat_Sil_Makroprvku";

// The common part: the buttons by the mode and the answer.
class TDlg_VyberZatBase : public TDS_Dlg_ZatBase {
  Q_OBJECT
 public:
  TDlg_VyberZatBase(QWidget* Parent, const char* Unit);
  void RefreshData() override {}
  // Mode 2 edit, 5 delete (another is internal error of the unit, ModeError); Loads stays the
  // caller's and must outlive the dialog.
  void Prepare(std::int32_t Mode, const TWRCollection& Loads, int ModeError);
  // The row that had the focus when "&Editovat" or "&Odstranit" closed the dialog, else -1.
  std::int32_t Chosen() const { return FChosen; }
  virtual void UpdateColumnCaptions() = 0;

  TCellGrid* Grid = nullptr;
  QPushButton* BB_Editovat = nullptr;
  QPushButton* BB_Storno = nullptr;
  QPushButton* BB_Odstranit = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
  const TWRCollection* FLoads = nullptr;
  std::int32_t FChosen = -1;
  const char* FUnit;
  QHBoxLayout* FRow = nullptr;
  QVBoxLayout* FSide = nullptr;
};

class TDlg_VyberZatLinie : public TDlg_VyberZatBase {
  Q_OBJECT
 public:
  explicit TDlg_VyberZatLinie(QWidget* Parent = nullptr);
  void UpdateColumnCaptions() override;

  TIntEditCell* IEC_Cislo = nullptr;
  TDropDownCell* DC_TypZatiz = nullptr;
  TDropDownCell* DC_SmerZatiz = nullptr;
  TFloatEditCell* FC_Velikost[4] = {};  // FC_VelikostPoc, FC_VelikostKon, FC_VzdalenostPoc, FC_DelkaZatiz

 private:
  void ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell);
};

class TDlg_VyberZatMakroprvku : public TDlg_VyberZatBase {
  Q_OBJECT
 public:
  explicit TDlg_VyberZatMakroprvku(QWidget* Parent = nullptr);
  void UpdateColumnCaptions() override;

  TIntEditCell* IEC_Cislo = nullptr;
  TDropDownCell* DC_TypZatiz = nullptr;
  TFloatEditCell* FC_F[3] = {};
  QLineEdit* TE_SouradniceBodu = nullptr;

 private:
  void ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell);
};

// The class functions: the position in Loads of the chosen load, or -1.
std::int32_t ChooseLineForceLoad(std::int32_t Mode, const TWRCollection& Loads);
std::int32_t ChooseMacroForceLoad(std::int32_t Mode, const TWRCollection& Loads);

// The cells of a line force load's type (column 1), direction (2) and values (3 to 6), with the
// unit's internal errors of a type, a direction or a column outside.
void ReadLineForceCell(const TDSZatLinie& Load, std::int32_t Column, TCell* Cell, const char* Unit, int TypeError,
                       int DirectionError, int ColumnError);

// A value cell with the value, or empty where the quantity is nil.
void ShowQuantityCell(TFloatEditCell* Cell, units::IFU_Base* Unit, double Value);

}  // namespace velt::plate
