#pragma once
// The loads on one line of the plate in the current load case: force loads (a point load or a
// uniform or trapezoidal distribution over the whole line or a part of it, in Z or as a moment
// about X or Y; any number on a line), a prescribed deflection and rotation (only where the line
// is fixed), and a temperature difference over a height (only on a beam). The one-load dialogs.
// Main thread only.

#include "DS_Dlg_Zat_Base.h"

class QComboBox;
class QLabel;
class TFloatEdit;
class TIndexLabel;

namespace velt::plate {

class TDSLinie;

inline constexpr char kDlgZatSilLinieUnit[] = "DS_Dlg_Zat_Sil_Linie";
inline constexpr char kDlgZatDefLinieUnit[] = "DS_Dlg_Zat_Def_Linie";
inline constexpr char kDlgZatTepLinieUnit[] = "DS_Dlg_Zat_Tep_Linie";

// What the three line-load dialogs share: the line by its number.
class TDlg_ZatLinieBase : public TDS_Dlg_ZatJeden {
  Q_OBJECT
 public:
  TDlg_ZatLinieBase(QWidget* Parent, const char* Unit);

 protected:
  std::int32_t ElementNumber(std::int32_t ElementIndex) const override;
  std::int32_t LoadElementNumber(std::int32_t LoadIndex) const override;
  void Create(std::int32_t Number) override;
  // The load at LoadIndex of the current case (internal error of the unit when none).
  const TDSZatLinie& LoadAt(std::int32_t LoadIndex) const;
  // The line of the number edit, or nil.
  TDSLinie* NumberedLine() const;
  // "Linie číslo %d neexistuje!" and "Linie číslo %d je již v aktuálním ZS zatížena!" (Single).
  TDSLinie* CheckLine(bool Single);
};

class TDlg_ZatSilLinie : public TDlg_ZatLinieBase {
  Q_OBJECT
 public:
  explicit TDlg_ZatSilLinie(QWidget* Parent = nullptr);

  // The rows, captions and number formats of the load type and direction, then the ranges.
  void ArrangeByType();
  // The bounds of A and D from the line of the number edit and the current A.
  void UpdateRanges();
  // The bounds into the edits of A and D (D's lower end excluded).
  void ApplyRanges();

  QComboBox* CX_TypZatLinie = nullptr;
  QComboBox* CX_SmerZatLinie = nullptr;
  QLabel* LA_VelikostZac = nullptr;
  QLabel* LA_VelikostKon = nullptr;
  QLabel* LA_VzdalenostZac = nullptr;
  QLabel* LA_DelkaZatiz = nullptr;
  TFloatEdit* FE_VelikostZac = nullptr;
  TFloatEdit* FE_VelikostKon = nullptr;
  TFloatEdit* FE_VzdalenostZac = nullptr;
  TFloatEdit* FE_DelkaZatiz = nullptr;
  QLabel* LA_U_VelikostZac = nullptr;
  QLabel* LA_U_VelikostKon = nullptr;
  QLabel* LA_U_VzdalenostZac = nullptr;
  QLabel* LA_U_DelkaZatiz = nullptr;
  QLabel* LA_RangeVzdal = nullptr;
  QLabel* LA_RangeDelka = nullptr;
  double MinA = 0, MaxA = 0, MinD = 0, MaxD = 0;

 protected:
  QString AddCaption() const override { return QStringLiteral("Přidání silového zatížení linie"); }
  QString EditCaption() const override { return QStringLiteral("Editace silového zatížení linie"); }
  void LoadFromPrototype() override;
  void LoadFromLoad(std::int32_t LoadIndex) override;
  void AfterSetup(std::int32_t Element) override;
  bool CheckValues() override;
  bool CheckSeries() override;
  void SaveToPrototype() override;
  void Apply(std::int32_t LoadIndex) override;
  QWidget* FirstFocus() const override;
  void done(int Result) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void ShowValues(std::int32_t Type, std::int32_t Direction, const double (&Values)[4]);
  void TakeValues(TDSZatLinie& Values) const;
};

class TDlg_ZatDefLinie : public TDlg_ZatLinieBase {
  Q_OBJECT
 public:
  explicit TDlg_ZatDefLinie(QWidget* Parent = nullptr);
  // Wz and Fit by the line's fixed supports; both without a line.
  void EnableBySupports(const TDSLinie* Line);

  TFloatEdit* FE_Wz = nullptr;
  TFloatEdit* FE_Fit = nullptr;
  QLabel* LA_U_Wz = nullptr;
  QLabel* LA_U_Fit = nullptr;

 protected:
  QString AddCaption() const override { return QStringLiteral("Přidání deformačního zatížení linie"); }
  QString EditCaption() const override { return QStringLiteral("Editace deformačního zatížení linie"); }
  void LoadFromPrototype() override;
  void LoadFromLoad(std::int32_t LoadIndex) override;
  void AfterSetup(std::int32_t Element) override;
  bool CheckValues() override;
  bool CheckSeries() override;
  void SaveToPrototype() override;
  void Apply(std::int32_t LoadIndex) override;
  QWidget* FirstFocus() const override;

 private:
  // A disabled edit gives 0.
  double ValueOf(TFloatEdit* Edit) const;
  QLabel* FLabels[2] = {};
};

class TDlg_ZatTepLinie : public TDlg_ZatLinieBase {
  Q_OBJECT
 public:
  explicit TDlg_ZatTepLinie(QWidget* Parent = nullptr);

  TIndexLabel* LA_deltaT = nullptr;
  TFloatEdit* FE_deltaT = nullptr;
  TFloatEdit* FE_H = nullptr;
  QLabel* LA_U_deltaT = nullptr;
  QLabel* LA_U_H = nullptr;

 protected:
  QString AddCaption() const override { return QStringLiteral("Přidání teplotního zatížení linie"); }
  QString EditCaption() const override { return QStringLiteral("Editace teplotního zatížení linie"); }
  void LoadFromPrototype() override;
  void LoadFromLoad(std::int32_t LoadIndex) override;
  bool CheckValues() override { return true; }
  bool CheckSeries() override;
  void SaveToPrototype() override;
  void Apply(std::int32_t LoadIndex) override;
  QWidget* FirstFocus() const override;
};

// The class functions: add (the line's position or -1; the asking grid) and edit (the load's
// position; the asking table).
void ExecuteAddZatSilLinie(std::int32_t LineIndex, QWidget* Grid);
bool ExecuteEditZatSilLinie(std::int32_t LoadIndex, QWidget* Table);
void ExecuteAddZatDefLinie(std::int32_t LineIndex, QWidget* Grid);
bool ExecuteEditZatDefLinie(std::int32_t LoadIndex, QWidget* Table);
void ExecuteAddZatTepLinie(std::int32_t LineIndex, QWidget* Grid);
bool ExecuteEditZatTepLinie(std::int32_t LoadIndex, QWidget* Table);

}  // namespace velt::plate
