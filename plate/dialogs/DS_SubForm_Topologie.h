#pragma once
// The four topology tables of the plate model (nodes, lines, macro-elements, openings): one row
// per item in model-list order, the item's number as the row caption, the buttons that add, edit
// and delete through the input manager, and the count line. Row marks and the items' selected
// flags are one thing. A table is the input manager's current table of its kind while the table
// window shows it. Main thread only.

#include "DS_Admin.h"

#include <QWidget>

#include <string>

class QLabel;
class QPushButton;
class TCell;
class TCellGrid;
class TDropDownCell;
class TFloatEditCell;
class TTextEditCell;

namespace velt::plate {

class TDSLinie;

// "%d - %d" with the end nodes for a segment; "%d - %d, S= [%s; %s], R= %s [m]" for an arc and
// "S= [%s; %s], R= %s [m]" for a circle, with the centre and radius in the coordinate format.
std::string LineTopologyText(const TDSLinie& Line);

class TDSTopologyTable : public QWidget, public IDSItemTable {
  Q_OBJECT
 public:
  TDSTopologyTable(TDSItemKind Kind, QWidget* Parent);

  TDSItemKind Kind() const { return FKind; }
  // The count line and the buttons' enabling.
  void UpdateInfo();
  // The row count from the model, each row's mark from its item's selected flag.
  void ReloadRows();

  void InsertRow(std::int32_t Index) override;
  void DeleteRow(std::int32_t Index) override;
  void FocusRow(std::int32_t Index) override;
  std::int32_t FocusedRow() const override;
  void SetRowSelected(std::int32_t Index, bool Selected) override;
  void UpdateCountAndButtons() override { UpdateInfo(); }
  void Reload() override { ReloadRows(); }

  TCellGrid* Grid = nullptr;
  QPushButton* BB_Pridat = nullptr;
  QPushButton* BB_Editovat = nullptr;
  QPushButton* BB_Odstranit = nullptr;
  QLabel* LA_Pocet = nullptr;

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

 protected:
  void showEvent(QShowEvent* Event) override;
  TDSData* Model() const;
  TWRCollection* Items() const;
  // The cells of a row into the column's cell.
  virtual void ReadCell(int Row, int Column, TCell* Cell) = 0;
  // The text column that widens to its longest text, never narrower than Least.
  void FitColumnToTexts(int Column, int Least);

 private:
  void FitColumn();

  TDSItemKind FKind;
  int FFitColumn = -1;
  int FFitLeast = 0;
  bool FRedrawPerRow = true;
  bool FMarking = false;
};

class TSubForm_Stycniky : public TDSTopologyTable {
  Q_OBJECT
 public:
  explicit TSubForm_Stycniky(QWidget* Parent = nullptr);
  TFloatEditCell* FC_X = nullptr;
  TFloatEditCell* FC_Y = nullptr;
  TDropDownCell* DC_SmerZ = nullptr;
  TDropDownCell* DC_OkoloX = nullptr;
  TDropDownCell* DC_OkoloY = nullptr;

 protected:
  void ReadCell(int Row, int Column, TCell* Cell) override;
};

class TSubForm_Linie : public TDSTopologyTable {
  Q_OBJECT
 public:
  explicit TSubForm_Linie(QWidget* Parent = nullptr);
  TDropDownCell* DC_TypLinie = nullptr;
  TTextEditCell* TC_Topologie = nullptr;
  TDropDownCell* DC_SmerZ = nullptr;
  TDropDownCell* DC_OkoloT = nullptr;
  TTextEditCell* TE_Dedira = nullptr;

 protected:
  void ReadCell(int Row, int Column, TCell* Cell) override;
};

class TSubForm_Makroprvky : public TDSTopologyTable {
  Q_OBJECT
 public:
  explicit TSubForm_Makroprvky(QWidget* Parent = nullptr);
  TTextEditCell* TC_Topologie = nullptr;
  TFloatEditCell* FC_Tloustka = nullptr;

 protected:
  void ReadCell(int Row, int Column, TCell* Cell) override;
};

class TSubForm_Otvory : public TDSTopologyTable {
  Q_OBJECT
 public:
  explicit TSubForm_Otvory(QWidget* Parent = nullptr);
  TTextEditCell* TC_Topologie = nullptr;

 protected:
  void ReadCell(int Row, int Column, TCell* Cell) override;
};

// The table of a kind, made for the table window.
TDSTopologyTable* NewTopologyTable(TDSItemKind Kind, QWidget* Parent);

}  // namespace velt::plate
