#pragma once
// The forms that edit the loads of the current load case: the base that shows which load case the
// user works in, the one-load dialog (add at an item, add series, edit) with its hand-over to the
// input manager, and the load table with its buttons and row marks. Every change goes through the
// input manager (DS_Admin); the forms only read the model. Main thread only.

#include "DS_Admin.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TCell;
class TCellGrid;
class TIntEdit;

namespace velt::plate {

class TDSData;
class TDSZatStav;

// The unit texts of the load messages.
inline constexpr char kZeroLoadText[] = "Byla zadána nulová hodnota zatížení!";
inline constexpr char kUpwardLoadText[] = "Opravdu zadat zatížení, které působí proti vlastní tíze desky?";

class TDS_Dlg_ZatBase : public QDialog {
  Q_OBJECT
 public:
  explicit TDS_Dlg_ZatBase(QWidget* Parent = nullptr);

  TDSData* Model() const;
  // The model's current load case (nil without one).
  TDSZatStav* LoadCase() const;
  std::int32_t CaseType() const;

  // The four labels from the current load case, then RefreshData.
  void ShowLoadCaseInfo();
  // What the form shows, again; one-load and selection dialogs show nothing that changes.
  virtual void RefreshData() = 0;
  virtual void Refresh();

  QGroupBox* GB_InfoZS = nullptr;
  QLabel* LA_CisloZS = nullptr;
  QLabel* LA_NazevZS = nullptr;
  QLabel* LA_KodZS = nullptr;
  QLabel* LA_SoucinitelZS = nullptr;
  QGroupBox* GB_InfoVyber = nullptr;
  QLabel* LA_Pocet = nullptr;
  QLabel* LA_Zatizeno = nullptr;
  // Where the derived form puts its controls, below the two groups.
  QVBoxLayout* Body = nullptr;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  // The right-hand labels at half of their group's width.
  void ArrangeInfo();
};

// The one-load dialog: mode 1 add (Index the item's position in its model list, -1 a series), mode
// 2 edit (Index the load's position in the current load case's list). A derived dialog supplies
// its values, checks and the hand-over to the manager.
class TDS_Dlg_ZatJeden : public TDS_Dlg_ZatBase {
  Q_OBJECT
 public:
  TDS_Dlg_ZatJeden(QWidget* Parent, const char* Unit, const QString& NumberLabel);

  // Steps of the set-up; another mode is internal error of the unit (FSetupError).
  void Setup(std::int32_t Mode, std::int32_t Index);
  // Placed below (else above) At when given, centred otherwise; modal; true when closed with OK.
  bool Run(QWidget* At);
  std::int32_t Mode() const { return FMode; }
  std::int32_t Index() const { return FIndex; }

  // "&Přidej": the series checks; when they pass the values go to the prototype, the load is
  // created at the item of the number and the number returns to 0.
  void PridejClick();
  void RefreshData() override {}

  QHBoxLayout* Bottom = nullptr;
  QLabel* LA_Cislo = nullptr;
  TIntEdit* IE_Cislo = nullptr;
  QPushButton* BB_Pridej = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 protected:
  virtual QString AddCaption() const = 0;
  virtual QString EditCaption() const = 0;
  // The item number of the item at ElementIndex, of the load at LoadIndex.
  virtual std::int32_t ElementNumber(std::int32_t ElementIndex) const = 0;
  virtual std::int32_t LoadElementNumber(std::int32_t LoadIndex) const = 0;
  virtual void LoadFromPrototype() = 0;
  virtual void LoadFromLoad(std::int32_t LoadIndex) = 0;
  // After the values are in: what depends on the item (Element: its position, or -1).
  virtual void AfterSetup(std::int32_t /*Element*/) {}
  // The checks of "&OK" after the controls' own, and those of "&Přidej" including the controls'.
  virtual bool CheckValues() = 0;
  virtual bool CheckSeries() = 0;
  virtual void SaveToPrototype() = 0;
  virtual void Create(std::int32_t Number) = 0;
  virtual void Apply(std::int32_t LoadIndex) = 0;
  // Where the focus goes first and after an accepted add.
  virtual QWidget* FirstFocus() const = 0;

  void done(int Result) override;
  void showEvent(QShowEvent* Event) override;

  // The controls' own checks over the visible, enabled edits.
  bool CheckControls();
  // The zero-load message with the focus on Focus; false.
  bool ZeroLoad(QWidget* Focus);
  // The question about a load against the self weight: true only on "&Ano".
  bool AskUpward();
  // An error with the item number for "%d", the focus on the number edit when enabled; false.
  bool ElementError(const char* Pattern, std::int32_t Number);
  void Error(const std::string& Text, QWidget* Focus);

  std::string FUnit;
  std::int32_t FMode = 0;
  std::int32_t FIndex = -1;
  // The unit's internal-error numbers of a wrong mode at the set-up and at OK.
  int FSetupError = 1;
  int FCloseError = 2;
};

// A one-load dialog's class function: set up in Mode at Index, placed at At, run; true on OK.
template <class D>
bool ExecuteLoadDialog(std::int32_t Mode, std::int32_t Index, QWidget* At) {
  D dialog;
  dialog.Setup(Mode, Index);
  return dialog.Run(At);
}

// What both kinds of load table (element and free loads) answer of the input manager's row calls:
// their grid's rows follow the manager's inserts, deletions, focus and repaints.
class TDSLoadGridTable : public TDS_Dlg_ZatBase, public IDSLoadTable {
 public:
  using TDS_Dlg_ZatBase::TDS_Dlg_ZatBase;

  void InsertRow(std::int32_t Index) override;
  void DeleteRow(std::int32_t Index) override;
  void FocusRow(std::int32_t Index) override;
  std::int32_t FocusedRow() const override;
  void RefreshRow(std::int32_t Index) override;

  TCellGrid* Grid = nullptr;
};

// The table of one element-load kind of the current load case: the load-case group, the group
// "Velikost" with the grid and the buttons "&Přidat", "&Editovat", "&Odstranit" beside it. Rows
// are the loads of the kind's list. A derived table supplies the columns and the cells.
class TDS_SubForm_ZatBase : public TDSLoadGridTable {
  Q_OBJECT
 public:
  // Kind: 1 node, 2 line, 4 macro-element loads.
  TDS_SubForm_ZatBase(QWidget* Parent, std::int32_t Kind, const QString& Caption);

  std::int32_t Kind() const { return FKind; }
  std::int32_t LoadCount() const;
  // The load at a row (nil outside).
  TVeltObject* LoadAt(std::int32_t Row) const;

  void RefreshData() override { ReloadRows(); }
  void UpdateButtons();
  // A table docked in the table window has no result: Escape leaves it shown.
  void reject() override {}

  // IDSLoadTable
  void ReloadRows() override;
  void UpdateCountAndButtons() override { UpdateButtons(); }

  QGroupBox* GB_Velikost = nullptr;
  QPushButton* BB_Pridat = nullptr;
  QPushButton* BB_Editovat = nullptr;
  QPushButton* BB_Odstranit = nullptr;

 protected:
  virtual void ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) = 0;
  // The kind's procedures of the input manager behind the buttons: those of node and
  // macro-element loads; the line-load tables supply theirs.
  virtual void AddLoad(QWidget* Grid);
  virtual void EditLoad(std::int32_t Row);
  virtual void DeleteLoad(std::int32_t Row);
  virtual void DeleteSelectedLoads();
  void showEvent(QShowEvent* Event) override;
  void PridatClick();
  void EditovatClick();
  void OdstranitClick();

  std::int32_t FKind;
};

// The input manager runs the node and macro-element load dialogs and the choice among several
// force loads of a line or a macro-element through these.
void InstallElementLoadDialogs();

// The list of the kind's loads in a load case (1 node, 2 line, 4 macro-element loads).
TWRCollection& ElementLoads(TDSZatStav& Case, std::int32_t Kind);

// The captions of the force-load value columns by the focused load. Line force loads: P1, P2, A
// and D by type (0 .. 4) and direction (0 .. 2); a type or direction outside is internal error
// Unit with TypeError or DirectionError.
void LineForceCaptions(std::int32_t Type, std::int32_t Direction, QString (&Captions)[4], const char* Unit,
                       int TypeError, int DirectionError);
// The quantity of a line-force value column (0 P1, 1 P2, 2 A, 3 D) for a row, nil where the type
// leaves it empty.
units::IFU_Base* LineForceCellUnit(std::int32_t Type, std::int32_t Direction, std::int32_t Column);
// Macro-element force loads: f or f1 .. f3 by type (0, 1); another type is internal error.
void MacroForceCaptions(std::int32_t Type, QString (&Captions)[3], const char* Unit, int TypeError);
// " Body B1[x;y],  B2[x;y],  B3[x;y]" of a general plane in the length format, empty otherwise.
QString MacroPointsText(const class TDSZatMakroprvku& Load);

}  // namespace velt::plate
