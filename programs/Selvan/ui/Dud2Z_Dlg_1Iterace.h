#pragma once
// The small modal dialog through which the sheeting check's analysis asks, between two updates of
// the computed subgrade modulus, how many further iterations to run or whether to finish. While it
// is shown the views show the intermediate moduli. Made and freed by the analysis frame on the
// main thread, inside the analysis.

#include <QDialog>

#include <cstdint>

class QPushButton;
class TIntEdit;
class TSubForm_Vypocet;

class TDud2Z_Dlg_1_Iterace : public QDialog {
  Q_OBJECT
 public:
  explicit TDud2Z_Dlg_1_Iterace(QWidget* Parent = nullptr);

  // Mode 2 (the only one): the edit shows Count, Dokoncit is false. Another mode is internal
  // error 1 of "Dud2Z_Dlg_1Iterace".
  void SetMode(std::int32_t Mode, std::int32_t Count);
  // The two buttons: the edit's value (when it holds a valid one) and whether to finish.
  void BB_IterovatClick();
  void BB_DokoncitClick();

  TSubForm_Vypocet* Frame = nullptr;
  std::int32_t PocetIteraci = 1;
  bool Dokoncit = false;

  TIntEdit* IE_PocetIteraci;
  QPushButton* BB_Iterovat;
  QPushButton* BB_Dokoncit;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Take(bool Finish);
};
