#pragma once
// The loads on one node of the plate in the current load case: a force Fz with moments Mx, My in
// a force case, a prescribed deflection Wz with rotations Fix, Fiy in a deformation case (only in
// the directions in which the node is fixed); one load per node. The one-load dialogs and the two
// tables. Main thread only.

#include "DS_Dlg_Zat_Base.h"

#include <array>

class QLabel;
class TFloatEdit;
class TFloatEditCell;
class TIntEditCell;

namespace velt::units {
struct IFU_Base;
}

namespace velt::plate {

class TDSStycnik;

inline constexpr char kDlgZatSilStycnikuUnit[] = "DS_Dlg_Zat_Sil_Stycniku";
inline constexpr char kDlgZatDefStycnikuUnit[] = "DS_Dlg_Zat_Def_Stycniku";
inline constexpr char kSubFormZatSilStycnikuUnit[] = "DS_SubForm_Zat_Sil_Stycniku";
inline constexpr char kSubFormZatDefStycnikuUnit[] = "DS_SubForm_Zat_Def_Stycniku";

// What the two node-load dialogs share: the number of the node and three value rows.
class TDlg_ZatStycnikuBase : public TDS_Dlg_ZatJeden {
  Q_OBJECT
 public:
  TDlg_ZatStycnikuBase(QWidget* Parent, const char* Unit, const char* const* Labels,
                       const std::array<units::IFU_Base*, 3>& Units, const char* const* Names);

  TFloatEdit* FE[3] = {};
  QLabel* LA[3] = {};
  QLabel* LA_U[3] = {};

 protected:
  std::int32_t ElementNumber(std::int32_t ElementIndex) const override;
  std::int32_t LoadElementNumber(std::int32_t LoadIndex) const override;
  void LoadFromLoad(std::int32_t LoadIndex) override;
  void Create(std::int32_t Number) override;
  void Apply(std::int32_t LoadIndex) override;
  // The value of a row (a disabled row gives 0).
  double ValueOf(int Row) const;
  // The node of the number edit, or nil with the message of a missing node.
  TDSStycnik* NodeOfNumber(bool& Found);
  // "Styčník číslo %d je již v aktuálním ZS zatížen!" when the node carries a load here.
  bool CheckNotLoaded(const TDSStycnik& Node);
  // The three values into the kind's prototype.
  void SaveValues(double (&Prototype)[3]) const;
  void ShowValues(const double (&Values)[3]);

  std::array<units::IFU_Base*, 3> FUnits;
};

class TDlg_ZatSilStycniku : public TDlg_ZatStycnikuBase {
  Q_OBJECT
 public:
  explicit TDlg_ZatSilStycniku(QWidget* Parent = nullptr);
  TFloatEdit* FE_Fz() const { return FE[0]; }
  TFloatEdit* FE_Mx() const { return FE[1]; }
  TFloatEdit* FE_My() const { return FE[2]; }

 protected:
  QString AddCaption() const override { return QStringLiteral("Zadání silového zatížení styčníku"); }
  QString EditCaption() const override { return QStringLiteral("Editace silového zatížení styčníku"); }
  void LoadFromPrototype() override;
  bool CheckValues() override;
  bool CheckSeries() override;
  void SaveToPrototype() override;
  QWidget* FirstFocus() const override;
};

class TDlg_ZatDefStycniku : public TDlg_ZatStycnikuBase {
  Q_OBJECT
 public:
  explicit TDlg_ZatDefStycniku(QWidget* Parent = nullptr);
  TFloatEdit* FE_Wz() const { return FE[0]; }
  TFloatEdit* FE_Fix() const { return FE[1]; }
  TFloatEdit* FE_Fiy() const { return FE[2]; }
  // The rows by the node's fixed supports; all rows without a node.
  void EnableBySupports(const TDSStycnik* Node);

 protected:
  QString AddCaption() const override { return QStringLiteral("Přidání deformačního zatížení styčníků"); }
  QString EditCaption() const override { return QStringLiteral("Editace deformačního zatížení styčníků"); }
  void LoadFromPrototype() override;
  void AfterSetup(std::int32_t Element) override;
  bool CheckValues() override;
  bool CheckSeries() override;
  void SaveToPrototype() override;
  QWidget* FirstFocus() const override;
};

// The tables "Silové zatížení styčníků" (Deformation false) and "Deformační zatížení styčníků".
class TSubForm_ZatStycniku : public TDS_SubForm_ZatBase {
  Q_OBJECT
 public:
  TSubForm_ZatStycniku(QWidget* Parent, bool Deformation);
  TIntEditCell* IE_CisloStycniku = nullptr;
  TFloatEditCell* FC[3] = {};

 protected:
  void ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) override;
  bool FDeformation;
};

// The class functions of the dialogs: add (the node's position or -1; the asking grid) and edit
// (the load's position; the asking table).
void ExecuteAddZatSilStycniku(std::int32_t NodeIndex, QWidget* Grid);
bool ExecuteEditZatSilStycniku(std::int32_t LoadIndex, QWidget* Table);
void ExecuteAddZatDefStycniku(std::int32_t NodeIndex, QWidget* Grid);
bool ExecuteEditZatDefStycniku(std::int32_t LoadIndex, QWidget* Table);

}  // namespace velt::plate
