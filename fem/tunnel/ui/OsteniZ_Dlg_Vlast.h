#pragma once
// The properties of a designed lining: its name and its reference point. Modal; main thread only.

#include "OsteniZ_Dlg_1GenerDataTvar.h"

#include <QDialog>

#include <string>

class QPushButton;
class TFloatEdit;
class TTextEdit;

namespace velt::tunnel {

class TOsteniZ_Dlg_Vlast : public QDialog {
  Q_OBJECT
 public:
  explicit TOsteniZ_Dlg_Vlast(QWidget* Parent = nullptr);
  // OK only with valid edits.
  void done(int Result) override;

  TTextEdit* TE_Nazev = nullptr;
  TFloatEdit* FE_RefBodX = nullptr;
  TFloatEdit* FE_RefBodZ = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// On OK Name and RefPoint (x, z) take the edited values and the answer is true.
bool ExecuteVlastnostiOsteni(std::string& Name, TXYPt& RefPoint, QWidget* Owner = nullptr,
                             const TDialogRunner& Runner = {});

}  // namespace velt::tunnel
