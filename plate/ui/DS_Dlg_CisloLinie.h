#pragma once
// The line dialog ("Výběr linie"): the number of an existing line of the model. Main thread only.

#include <QDialog>

#include <cstdint>

class QPushButton;
class TIntEdit;

namespace velt::plate {

class TDSData;

class TDlg_CisloLinie : public QDialog {
  Q_OBJECT
 public:
  TDlg_CisloLinie(const TDSData* Model, QWidget* Parent = nullptr);
  // "&OK": the edit's checks, then "Linie číslo %d neexistuje!" for a number without a line.
  void done(int Result) override;

  TIntEdit* IE_Cislo = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  const TDSData* FModel;
};

// The number into the dialog, and back when it closes with "&OK" (true); false leaves it.
bool SelectLineDialog(std::int32_t& LineNumber, const TDSData* Model, QWidget* Parent = nullptr);

}  // namespace velt::plate
