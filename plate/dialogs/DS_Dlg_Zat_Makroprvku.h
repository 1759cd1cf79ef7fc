#pragma once
// The loads on the whole area of one macro-element in the current load case: force loads (a
// uniform value, or a plane through three points and their values; any number per macro-element)
// and temperature loads (a temperature difference over a height; one per macro-element). The
// one-load dialogs and the two tables. Main thread only.

#include "DS_Dlg_Zat_Base.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TDropDownCell;
class TFloatEdit;
class TFloatEditCell;
class TIndexLabel;
class TIntEditCell;

namespace velt::plate {

inline constexpr char kDlgZatSilMakroprvkuUnit[] = "DS_Dlg_Zat_Sil_Makroprvku";
inline constexpr char kDlgZatTepMakroprvkuUnit[] = "DS_Dlg_Zat_Tep_Makroprvku";
inline constexpr char kSubFormZatSilMakroprvkuUnit[] = "DS_SubForm_Zat_Sil_Makroprvku";
inline constexpr char kSubFormZatTepMakroprvkuUnit[] = "DS_SubForm_Zat_Tep_Makroprvku";

// What the two macro-element load dialogs share: the number of the macro-element.
class TDlg_ZatMakroprvkuBase : public TDS_Dlg_ZatJeden {
  Q_OBJECT
 public:
  TDlg_ZatMakroprvkuBase(QWidget* Parent, const char* Unit);

 protected:
  std::int32_t ElementNumber(std::int32_t ElementIndex) const override;
  std::int32_t LoadElementNumber(std::int32_t LoadIndex) const override;
  TDSZatMakroprvku* LoadOf(std::int32_t LoadIndex) const;
  void Create(std::int32_t Number) override { ZatMakroprvkuCreate(Number); }
  // The macro-element of the number edit, or nil after "Makroprvek číslo %d neexistuje!".
  class TDSMakroprvek* MacroOfNumber();
};

class TDlg_ZatSilMakroprvku : public TDlg_ZatMakroprvkuBase {
  Q_OBJECT
 public:
  explicit TDlg_ZatSilMakroprvku(QWidget* Parent = nullptr);

  // Type 0 shows the uniform row, type 1 the three point groups; another type is internal error.
  void ArrangeByType(std::int32_t Type);
  // The values as a load record of the type; the fields the type does not use are 0.
  void TakeValues(TDSZatMakroprvku& Load) const;
  // The point group's coordinates from a node chosen in the node choice.
  void PickPoint(int Point);

  QComboBox* CX_TypZatMakroprvku = nullptr;
  QLabel* LA_Velikost_f = nullptr;
  TFloatEdit* FE_f = nullptr;
  QLabel* LA_U_Velikost_f = nullptr;
  QGroupBox* GB_Bod[3] = {};
  TFloatEdit* FE_Bod_X[3] = {};
  TFloatEdit* FE_Bod_Y[3] = {};
  TFloatEdit* FE_Bod_F[3] = {};
  QPushButton* BB_VyberBod[3] = {};

 protected:
  QString AddCaption() const override { return QStringLiteral("Přidání silového zatížení makroprvku"); }
  QString EditCaption() const override { return QStringLiteral("Editace silového zatížení makroprvku"); }
  void LoadFromPrototype() override;
  void LoadFromLoad(std::int32_t LoadIndex) override;
  bool CheckValues() override;
  bool CheckSeries() override;
  void SaveToPrototype() override;
  void Apply(std::int32_t LoadIndex) override;
  QWidget* FirstFocus() const override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  bool CheckLoadValues();
  bool CheckPlanePoints();
  void ShowLoad(std::int32_t Type, const TXYPt (&Points)[3], const double (&Values)[3], int TypeError);
  QList<QWidget*> FUniformRow;
};

class TDlg_ZatTepMakroprvku : public TDlg_ZatMakroprvkuBase {
  Q_OBJECT
 public:
  explicit TDlg_ZatTepMakroprvku(QWidget* Parent = nullptr);
  // "Tloušťka makroprvku": the thickness of the macro-element of the number into H.
  void TakeThickness();

  TIndexLabel* LA_deltaT = nullptr;
  TFloatEdit* FE_deltaT = nullptr;
  TFloatEdit* FE_H = nullptr;
  QPushButton* BU_DleMakroprvku = nullptr;

 protected:
  QString AddCaption() const override { return QStringLiteral("Přidání teplotního zatížení makroprvku"); }
  QString EditCaption() const override { return QStringLiteral("Editace teplotního zatížení makroprvku"); }
  void LoadFromPrototype() override;
  void LoadFromLoad(std::int32_t LoadIndex) override;
  bool CheckValues() override { return true; }
  bool CheckSeries() override;
  void SaveToPrototype() override;
  void Apply(std::int32_t LoadIndex) override;
  QWidget* FirstFocus() const override;
};

// The table "Zatížení makroprvků": the force loads, with the point text of the focused one.
class TSubForm_ZatSilMakroprvku : public TDS_SubForm_ZatBase {
  Q_OBJECT
 public:
  explicit TSubForm_ZatSilMakroprvku(QWidget* Parent = nullptr);
  void Refresh() override;
  void UpdateDetail() override { UpdateColumnCaptions(); }
  void UpdateColumnCaptions();

  TIntEditCell* IEC_Cislo = nullptr;
  TDropDownCell* DC_TypZatiz = nullptr;
  TFloatEditCell* FC_F[3] = {};
  QLineEdit* TE_SouradniceBodu = nullptr;

 protected:
  void ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) override;
};

// The table "Teplotní zatížení makroprvků".
class TSubForm_ZatTepMakroprvku : public TDS_SubForm_ZatBase {
  Q_OBJECT
 public:
  explicit TSubForm_ZatTepMakroprvku(QWidget* Parent = nullptr);
  TFloatEditCell* FEC_RozdilTeplot = nullptr;
  TFloatEditCell* FEC_Vyska = nullptr;

 protected:
  void ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) override;
};

void ExecuteAddZatSilMakroprvku(std::int32_t MacroIndex, QWidget* Grid);
bool ExecuteEditZatSilMakroprvku(std::int32_t LoadIndex, QWidget* Table);
void ExecuteAddZatTepMakroprvku(std::int32_t MacroIndex, QWidget* Grid);
bool ExecuteEditZatTepMakroprvku(std::int32_t LoadIndex, QWidget* Table);

}  // namespace velt::plate
