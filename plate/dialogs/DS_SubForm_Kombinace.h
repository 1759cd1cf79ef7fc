#pragma once
// The load combinations of the plate model: the one-combination dialog (added one after another,
// or edited), the table dialog that edits every combination against every load case at once, and
// the table of combinations that the table window shows. Combinations are built from results:
// changing them keeps the analysis, and with results the combinations, envelopes and design are
// computed again at once. Main thread only; the dialogs are modal.

#include "DS_Kombinace.h"
#include "DS_Subform_ZatStavy.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TCellGrid;
class TCheckCell;
class TFloatEditCell;
class TIntEdit;
class TLabelCell;
class TTextEdit;
class TTextEditCell;

namespace velt::plate {

class TDSData;

// One load case in a combination being edited: whether it is taken and its coefficient.
struct TKombinaceCoef {
  bool Used = false;
  double Coef = 1.0;
};
// Per combination of the table dialog, one entry per load case.
using TKombinaceCoefs = std::vector<std::vector<TKombinaceCoef>>;

// The proposal for a combination's name from the load cases it takes: their names in load-case
// order joined by ", ", or "Prázdná kombinace".
std::string ProposedCombinationName(const TFZatStavList& LoadCases, const std::vector<TKombinaceCoef>& Entries);

// With results, the combinations, then the envelopes and the design are computed again under a
// progress window; a design that cannot run leaves no design results behind.
void RecomputeCombinations(TDSData& Model);

class TDlg_Kombinace : public QDialog {
  Q_OBJECT
 public:
  using TAddCallback = std::function<void(std::unique_ptr<TDSKombinace>)>;

  explicit TDlg_Kombinace(QWidget* Parent = nullptr);
  ~TDlg_Kombinace() override;

  static std::unique_ptr<TDlg_Kombinace> CreateForAdd(const TDSKombinace& Template, TAddCallback Callback);
  static std::unique_ptr<TDlg_Kombinace> CreateForEdit(const TDSKombinace& Stored);

  std::unique_ptr<TDSKombinace> GetResult();

  void BB_AddClose_AddClicked();
  void BB_OKCancel_OKClicked();
  void TE_Kombinace_NameEditButtonClicked();

  std::vector<TKombinaceCoef> Entries;

  QGroupBox* GB_Kombinace = nullptr;
  TTextEdit* TE_Kombinace_Name = nullptr;
  QCheckBox* CB_Kombinace_BuildAs_Operational = nullptr;
  QCheckBox* CB_Kombinace_BuildAs_Extremal = nullptr;
  TCellGrid* CG_Kombinace_Coef = nullptr;
  TLabelCell* LC_Name = nullptr;
  TLabelCell* LC_Code = nullptr;
  TCheckCell* CC_Used = nullptr;
  TFloatEditCell* FC_Coef = nullptr;
  TIntEdit* IE_Number = nullptr;
  QWidget* PA_AddClose = nullptr;
  QPushButton* BB_AddClose_Add = nullptr;
  QPushButton* BB_AddClose_Close = nullptr;
  QWidget* PA_OKCancel = nullptr;
  QPushButton* BB_OKCancel_OK = nullptr;
  QPushButton* BB_OKCancel_Cancel = nullptr;

 private:
  void SetMode(std::int32_t Mode);
  void Take(const TDSKombinace& Combination);
  void ShowWorkingCopy();
  void InitNewItem(std::int32_t Previous);
  bool CheckInput();
  void Error(const std::string& Text, QWidget* Focus);
  TFZatStavBase* LoadCaseAt(std::int32_t Row) const;

  std::int32_t FMode = -1;
  std::unique_ptr<TDSKombinace> FWork;
  const TDSKombinace* FEdited = nullptr;
  TAddCallback FAddCallback;
};

class TDlg_KombinaceTable : public QDialog {
  Q_OBJECT
 public:
  TDlg_KombinaceTable(const TFKombinaceList& Combinations, std::unique_ptr<TDSKombinace> Template,
                      QWidget* Parent = nullptr);
  ~TDlg_KombinaceTable() override;

  // A new list on the model's load cases built from the working list and the matrix.
  std::unique_ptr<TFKombinaceList> GetResult() const;
  void BB_OKCancel_OKClicked();

  TCellGrid* CG_Values = nullptr;
  TTextEditCell* TC_Name = nullptr;
  TCheckCell* CC_Check = nullptr;
  TFloatEditCell* FC_Coef = nullptr;
  QWidget* PA_AddDelete = nullptr;
  QPushButton* BB_OKCancel_OK = nullptr;
  QPushButton* BB_OKCancel_Cancel = nullptr;

  std::vector<std::unique_ptr<TDSKombinace>> Working;
  TKombinaceCoefs Coefs;

 private:
  TFZatStavBase* LoadCaseOfColumn(int Column) const;
  bool Fail(const std::string& Text, int Row, int Column);

  TDSData* FModel = nullptr;
  std::unique_ptr<TDSKombinace> FTemplate;
};

class TSubForm_Kombinace : public TDSListTable {
  Q_OBJECT
 public:
  explicit TSubForm_Kombinace(QWidget* Parent = nullptr);

  TCellGrid* CG_Values_Values = nullptr;
  TTextEditCell* TC_Name = nullptr;
  TCheckCell* CC_Operational = nullptr;
  TCheckCell* CC_Extremal = nullptr;
  TTextEdit* TE_Values_Bottom_Info = nullptr;
  QPushButton* BB_Buttons_Table = nullptr;

  void BB_Buttons_AddClick() { AddClicked(); }
  void BB_Buttons_EditClick() { EditClicked(); }
  void BB_Buttons_DeleteClick() { DeleteClicked(); }
  void BB_Buttons_TableClick() { LastClicked(); }

  void AddItem(std::unique_ptr<TDSKombinace> Combination);
  void ReplaceItem(std::int32_t Index, std::unique_ptr<TDSKombinace> Combination);
  void DeleteItem(std::int32_t Index);
  // Every combination of the model replaced by those of List, which is emptied.
  void ReplaceAll(TFKombinaceList& List);
  // The info line, the buttons and the count.
  void UpdateButtons() override;
  void UpdateInfo() { UpdateButtons(); }

 protected:
  TWRCollection* Items() const override;
  std::uint8_t* RowFlags(std::int32_t Row) const override;
  void AddClicked() override;
  void EditClicked() override;
  void DeleteClicked() override;
  void LastClicked() override;

  virtual std::unique_ptr<TDSKombinace> CreateTemplate(TDSData& Model);
  virtual void ItemAdded(TDSData& Model, std::int32_t Index);
  virtual void BeforeItemReplaced(TDSData& Model, std::int32_t Index, TDSKombinace* New);
  virtual void ItemReplaced(TDSData& Model, std::int32_t Index);
  virtual void ItemsReplaced(TDSData& Model);
  virtual void BeforeItemDeleted(TDSData& Model, std::int32_t Index);
  // After a deletion the results are computed again, so that no envelope holds a combination
  // that is gone.
  virtual void ItemDeleted(TDSData& Model);

 private:
  TFKombinaceList* List() const;
  TDSKombinace* ItemAt(std::int32_t Row) const;
};

}  // namespace velt::plate
