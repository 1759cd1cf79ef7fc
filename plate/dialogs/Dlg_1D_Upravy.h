#pragma once
// The special adjustments of a list of values ("Speciální úpravy"): by multiplication or by
// addition, of the chosen or of all items. The form changes no data. Main thread only; modal.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TFloatEdit;

namespace velt::plate {

class TDlg_1D_Spec : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_1D_Spec(QWidget* Parent = nullptr);

  QRadioButton* RB_Nasobeni = nullptr;
  QRadioButton* RB_Pricteni = nullptr;
  QGroupBox* GB_Nasobeni = nullptr;
  QGroupBox* GB_Pricteni = nullptr;
  QPushButton* BB_Nasobit = nullptr;
  QPushButton* BB_Pricist = nullptr;
  TFloatEdit* FE_Nasobeni = nullptr;
  TFloatEdit* FE_Pricteni = nullptr;
  QComboBox* CX_Nasobeni = nullptr;
  QComboBox* CX_Pricteni = nullptr;
  QPushButton* BB_VyberHodnot = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Arrange();
};

}  // namespace velt::plate
