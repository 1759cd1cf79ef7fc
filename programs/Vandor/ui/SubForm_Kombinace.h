#pragma once
// The combinations of load cases: a list of them with add, edit, delete and a table of all
// combinations against all load cases, the dialog of one combination with the grid of the load
// cases it takes and their coefficients, and that table editor. An options word hides columns and
// fields; events let the owner follow additions, replacements, deletions and the table. The
// lists edited belong to the owner's document. Main thread only.

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TCellGrid;
class TFKombinaceBase;
class TFKombinaceList;
class TFZatStavList;
class TIntEdit;
class TTextEdit;

// Options of the list: 0x01 no names, 0x02 no service and extreme marks, 0x04 no coefficients,
// 0x08 no "considered" column, 0x10 no load-case code, 0x20 no load-case category, 0x40 no
// combination number.
inline constexpr std::uint16_t kKombiNoName = 0x01, kKombiNoKind = 0x02, kKombiNoCoef = 0x04,
                               kKombiNoUse = 0x08, kKombiNoCode = 0x10, kKombiNoCategory = 0x20,
                               kKombiNoNumber = 0x40;

// One load case in a combination being edited.
struct TKombItem {
  bool Considered = false;
  double Coef = 1.0;
};

// The formula of items against the load-case numbers: 1.35x[1] + 1.00x[3].
std::string KombiFormula(const TFZatStavList& ZatStavy, const std::vector<TKombItem>& Items);
// The items of a combination, one per load case.
std::vector<TKombItem> KombiItems(const TFZatStavList& ZatStavy, const TFKombinaceBase& Kombinace);

class TSubForm_Kombi : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_Kombi(QWidget* Parent = nullptr);

  void Setup(TFZatStavList* AZatStavy, TFKombinaceList* AKombinace, std::uint16_t AOptions);
  TFKombinaceBase* Kombinace(std::int32_t Row) const;
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void ShowFormula();
  void UpdateCount();

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void BB_TabulkaClick();

  TFZatStavList* ZatStavy = nullptr;
  TFKombinaceList* KombinaceList = nullptr;
  std::uint16_t Options = 0;
  bool Updating = false;

  std::function<void(TFKombinaceList&, std::unique_ptr<TFKombinaceBase>&)> OnCreateKombinace;
  std::function<void(TFKombinaceList&, std::int32_t Position)> OnKombinaceAdded;
  std::function<void(TFKombinaceList&, std::int32_t Position, TFKombinaceBase* New)> OnBeforeReplace;
  std::function<void(TFKombinaceList&, std::int32_t Position, TFKombinaceBase* New)> OnAfterReplace;
  std::function<void(TFKombinaceList&, std::int32_t Position)> OnBeforeDelete;
  std::function<void(TFKombinaceList&)> OnAfterDelete;
  std::function<void(TFKombinaceList&)> OnBeforeTable;
  std::function<void(TFKombinaceList&)> OnTableChanged;
  std::function<void(TFKombinaceList&)> OnAfterTable;

  TCellGrid* CG_Kombinace;
  QLineEdit* TE_InfoKombi;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QPushButton* BB_Tabulka;
  QLabel* LA_Pocet;

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
};

class TDlg_1Kombi : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_1Kombi(TSubForm_Kombi* AList);
  ~TDlg_1Kombi() override;

  // Mode 1 adds a new combination, 2 edits a copy of the one at Position.
  void Setup(std::int32_t AMode, std::int32_t Position);
  // The name and the marks, then the store; false refuses the action.
  bool CheckAndStore();
  void BB_PridejClick();
  void accept() override;

  TSubForm_Kombi* List;
  std::int32_t Mode = 0;
  std::int32_t EditedNumber = 0;
  std::int32_t EditedPosition = -1;
  std::unique_ptr<TFKombinaceBase> Working;
  std::vector<TKombItem> Items;
  QGroupBox* GB_Parametry;
  TTextEdit* TE_Nazev;
  QCheckBox* CB_Provozni;
  QCheckBox* CB_Extremni;
  QLabel* LA_Cislo;
  TIntEdit* IE_Cislo;
  TCellGrid* CG_ZatStavy;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 private:
  void NewWorking(std::int32_t Number);
};

class TSubForm_KombiTabulka : public QDialog {
  Q_OBJECT
 public:
  explicit TSubForm_KombiTabulka(TSubForm_Kombi* AList);

  struct TRecord {
    std::vector<TKombItem> Items;
    std::string Name;
    bool Provozni = true, Extremni = true;
    std::int32_t Number = 0, Druh = 1;
    std::uint8_t Flags = 0;
  };
  // One record per combination; a combination without a name gets one.
  void Prepare();
  void ShowRow(std::int32_t Row);
  void accept() override;

  TSubForm_Kombi* List;
  std::vector<TRecord> Records;
  TTextEdit* TE_Nazev;
  QCheckBox* CB_Provozni;
  QCheckBox* CB_Extremni;
  TIntEdit* IE_Cislo;
  QLineEdit* TE_Info;
  TCellGrid* CG_Kombinace;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
};
