#pragma once
// "Výběr styčníku": the number of a node of the model for a value-at-a-point window. OK closes it
// only with the number of an existing node. Main thread only.

#include <QDialog>

class QPushButton;
class TIntEdit;

namespace velt::plate {

class TDSData;

class TDlg_CisloStycniku : public QDialog {
  Q_OBJECT
 public:
  TDlg_CisloStycniku(const TDSData* Model, QWidget* Parent = nullptr);
  void done(int Result) override;

  TIntEdit* IE_Cislo = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  const TDSData* FModel;
};

}  // namespace velt::plate
