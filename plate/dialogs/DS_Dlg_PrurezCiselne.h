#pragma once
// A beam's cross-section typed as numbers: description, It, I2, A and As.

#include <QDialog>

#include <string>

class QPushButton;
class TFloatEdit;
class TTextEdit;

namespace velt::plate {

// The numeric cross-section of a beam: description, It and I2 [m4], A and As [m2].
struct DDlg_PrurezCiselne {
  std::string Popis;
  double It = 0, I2 = 0, A = 0, As = 0;
};

class TDlg_PrurezCiselne : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_PrurezCiselne(QWidget* Parent = nullptr);
  void done(int Result) override;

  TTextEdit* TE_Prur_Nazev = nullptr;
  TFloatEdit* FE_It = nullptr;
  TFloatEdit* FE_I2 = nullptr;
  TFloatEdit* FE_A = nullptr;
  TFloatEdit* FE_As = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
};

// Fills the dialog from the record; on OK writes the five values back and answers true.
bool ShowNumericSectionDialog(DDlg_PrurezCiselne& Record, QWidget* Parent = nullptr);

}  // namespace velt::plate
