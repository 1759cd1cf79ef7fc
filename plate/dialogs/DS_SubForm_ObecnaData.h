#pragma once
// The panels of the table window for the general data, the general design data and the design
// data of the macro-elements: each shows its data and edits it through its dialog.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TCellGrid;
class TFloatEditCell;

namespace velt::report {
class TRichEdit98X;
}

namespace velt::plate {

class TDSData;

class TSubForm_ObecnaData : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_ObecnaData(QWidget* Parent = nullptr);
  // The general-data report of the model into the rich edit, afresh.
  void WriteReport();
  void BB_EditaceClick();

  report::TRichEdit98X* RE_ObecnaData = nullptr;
  QPushButton* BB_Editace = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
};

class TSubForm_DimObecnaData : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_DimObecnaData(QWidget* Parent = nullptr);
  void ShowData();
  void BB_EditaceClick();

  QLineEdit* TE_Kombinace = nullptr;
  QLineEdit* TE_Material = nullptr;
  QLineEdit* TE_Smyk1 = nullptr;
  QLabel* LA_Smyk2 = nullptr;
  QLineEdit* TE_Smyk2 = nullptr;
  QPushButton* BB_Editace = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
};

class TSubForm_DimMakroprvky : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_DimMakroprvky(QWidget* Parent = nullptr);
  // The row count from the model, the count line and the button.
  void ReloadRows();
  void BB_EditovatClick();

  TCellGrid* Grid = nullptr;
  TFloatEditCell* FC[6] = {};
  QPushButton* BB_Editovat = nullptr;
  QLabel* LA_Pocet = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
};

}  // namespace velt::plate
