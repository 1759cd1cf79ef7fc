#pragma once
// The load cases of the plate model: the one-load-case dialog (added one after another, or edited)
// and the table of all load cases that the table window shows. Both work on the load-case list of
// the input manager's model and tell the main window, through the load-case host, when the list or
// the active load case changes. Main thread only; the dialog is modal.

#include "DS_ZatStav.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QVBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TIntEdit;
class TLabelCell;
class TTextEdit;
class TWRCollection;

namespace velt::plate {

class TDSData;

// What the load-case and combination tables ask of the main window: its load-case combo filled
// again, the active load case by index (-1 none), and the result views and setting sets moved from
// a renumbered or deleted (New nil) load case or combination. An empty member does nothing.
struct TLoadCaseHost {
  std::function<void()> RefillLoadCaseCombo;
  std::function<void(std::int32_t Index)> SetActiveLoadCase;
  std::function<void(const TFZatStavBase* Old, const TFZatStavBase* New)> LoadCaseReplaced;
  std::function<void(const TFKombinaceBase* Old, const TFKombinaceBase* New)> CombinationReplaced;
};
TLoadCaseHost& LoadCaseHost();

// The model the tables and dialogs work on: the input manager's (nil without its view).
TDSData* LoadCaseModel();

// Text with its first "%s" replaced by Value.
std::string WithValue(std::string Text, const std::string& Value);
// Two names are the same ignoring letter case (accented letters too).
bool SameNameIgnoringCase(const std::string& A, const std::string& B);
// The flag byte's selected bit set or cleared.
void SetSelectedFlag(std::uint8_t& Flags, bool Selected);
// A row of two buttons in a panel of its own, added to Layout.
void AddButtonPanel(QWidget* Owner, QBoxLayout* Layout, QWidget*& Panel, QPushButton*& First, QPushButton*& Second,
                    const char* Name, const char* A, const char* AName, const char* B, const char* BName);
void CentreOnScreen(QWidget* Widget);

// The frame of the load-case and combination tables: the list grid on the left (with room below
// it), on the right "&Přidat", "&Upravit", "&Odstranit", the count and a last button at the bottom.
// A row is an item's position in the model's list; the row marks and the items' selected flags
// are one thing.
class TDSListTable : public QWidget {
  Q_OBJECT
 public:
  TDSListTable(QWidget* Parent, const char* GridName, const char* LastName, const char* LastText);
  // The grid goes first: leaving its mode on destruction still asks the table for its rows.
  ~TDSListTable() override;

  // The row count and marks from the model, then the buttons and the count.
  void Reload();
  virtual void UpdateButtons() = 0;

  TCellGrid* Grid = nullptr;
  QVBoxLayout* Left = nullptr;
  QPushButton* BB_Buttons_Add = nullptr;
  QPushButton* BB_Buttons_Edit = nullptr;
  QPushButton* BB_Buttons_Delete = nullptr;
  QLabel* LA_Buttons_Count = nullptr;
  QPushButton* LastButton = nullptr;

 protected:
  virtual TWRCollection* Items() const = 0;
  // The flag byte of the item in the row (nil for an invalid row).
  virtual std::uint8_t* RowFlags(std::int32_t Row) const = 0;
  virtual void AddClicked() = 0;
  virtual void EditClicked() = 0;
  virtual void DeleteClicked() = 0;
  virtual void LastClicked() = 0;
  std::int32_t FocusedValidRow() const;
  // The count label: visible with a model, "Počet: %d" with the rows.
  void ShowCount(bool Model);
  // The focused row, or the marked ones from the last up, after the question (One for the
  // focused row, Many for marked rows) was answered "&Ano".
  void DeleteAfterQuestion(const std::string& One, const std::string& Many,
                           const std::function<void(std::int32_t)>& Delete);
  bool FMarking = false;
};

// Enter in one of Controls moves the focus to the next control of the dialog instead of pressing
// its default button.
class TEnterMovesOn : public QObject {
 public:
  TEnterMovesOn(QDialog* Dialog, const std::vector<QWidget*>& Controls);
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QDialog* FDialog;
};

class TDlg_ZatStav : public QDialog {
  Q_OBJECT
 public:
  using TAddCallback = std::function<void(std::unique_ptr<TDSZatStav>)>;

  explicit TDlg_ZatStav(QWidget* Parent = nullptr);
  ~TDlg_ZatStav() override;

  static std::unique_ptr<TDlg_ZatStav> CreateForAdd(const TDSZatStav& Template, TAddCallback Callback);
  static std::unique_ptr<TDlg_ZatStav> CreateForEdit(const TDSZatStav& Stored);

  // The controls written into the working copy; a new copy of it.
  std::unique_ptr<TDSZatStav> GetResult();

  void BB_AddClose_AddClicked();
  void BB_OKCancel_OKClicked();
  void CX_ZatStav_CodeChanged();

  std::int32_t Mode() const { return FMode; }

  QGroupBox* GB_ZatStav = nullptr;
  TTextEdit* TE_ZatStav_Name = nullptr;
  QLabel* LA_ZatStav_Code = nullptr;
  QComboBox* CX_ZatStav_Code = nullptr;
  QLabel* LA_ZatStav_Type = nullptr;
  QComboBox* CX_ZatStav_Type = nullptr;
  TFloatEdit* FE_ZatStav_Coef = nullptr;
  QLabel* LA_ZatStav_CoefUnits = nullptr;
  TIntEdit* IE_Number = nullptr;
  QWidget* PA_AddClose = nullptr;
  QPushButton* BB_AddClose_Add = nullptr;
  QPushButton* BB_AddClose_Close = nullptr;
  QWidget* PA_OKCancel = nullptr;
  QPushButton* BB_OKCancel_OK = nullptr;
  QPushButton* BB_OKCancel_Cancel = nullptr;

 private:
  void SetMode(std::int32_t Mode);
  void ShowWorkingCopy();
  void StoreControls();
  // The defaults of a new load case after the one numbered Previous (0 at first).
  void InitNewItem(std::int32_t Previous);
  bool CheckInput();
  void Error(const std::string& Text, QWidget* Focus);
  // The load type (1..4) that the combo shows; 0 when it shows none.
  std::int32_t ShownCode() const;

  std::int32_t FMode = -1;
  std::unique_ptr<TDSZatStav> FWork;
  const TDSZatStav* FEdited = nullptr;
  TAddCallback FAddCallback;
  std::vector<std::int32_t> FCodes;  // the load type of each combo entry
};

class TSubForm_ZatStavy : public TDSListTable {
  Q_OBJECT
 public:
  explicit TSubForm_ZatStavy(QWidget* Parent = nullptr);

  TCellGrid* CG_Values = nullptr;
  TLabelCell* LC_Name = nullptr;
  TLabelCell* LC_Code = nullptr;
  TLabelCell* LC_Type = nullptr;
  TFloatEditCell* FC_Coef = nullptr;
  QPushButton* BB_Buttons_Activate = nullptr;

  void BB_Buttons_AddClick() { AddClicked(); }
  void BB_Buttons_EditClick() { EditClicked(); }
  void BB_Buttons_DeleteClick() { DeleteClicked(); }
  void BB_Buttons_ActivateClick() { LastClicked(); }

  void AddItem(std::unique_ptr<TDSZatStav> LoadCase);
  void ReplaceItem(std::int32_t Index, std::unique_ptr<TDSZatStav> LoadCase);
  void DeleteItem(std::int32_t Index);
  void UpdateButtons() override;

 protected:
  TWRCollection* Items() const override;
  std::uint8_t* RowFlags(std::int32_t Row) const override;
  void AddClicked() override;
  void EditClicked() override;
  void DeleteClicked() override;
  void LastClicked() override;

 private:
  TFZatStavList* List() const;
  TDSZatStav* ItemAt(std::int32_t Row) const;
};

}  // namespace velt::plate
