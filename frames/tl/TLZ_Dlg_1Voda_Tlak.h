#pragma once
// The dialog that adds points to a pore-pressure table of the water panel (mode 1, it stays open
// for the next point) or edits one point and steps to its neighbours (mode 2). Every change is
// written into the table at once, so Cancel keeps what was added or stored before. Main thread.

#include <QDialog>

#include <cstdint>
#include <functional>

class QPushButton;
class TFloatEdit;
class TQLRadaBodu;
class TSubForm_Voda;

class TQL_Dlg_1VodaTlak : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1VodaTlak(TSubForm_Voda* AFrame, QWidget* Parent = nullptr);

  // Point: x the depth, y the pressure (mode 1); Index the edited point (mode 2, from 1).
  void Setup(std::int32_t AMode, double Depth, double Pressure, std::int32_t AIndex);
  void SetDepthRange();
  void UpdateStepButtons();
  // True when the point was stored (or the user chose not to).
  bool AddPoint();
  void StoreEdit();
  // Next (+1) or previous (-1) point after storing a change.
  void Step(int Direction);
  void done(int Result) override;

  std::int32_t Mode = 1;
  std::int32_t Index = 0;
  TSubForm_Voda* Frame;

  TFloatEdit* FE_Hloubka;
  TFloatEdit* FE_Tlak;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_OK_Dalsi;
  QPushButton* BB_OK_Predchozi;
  QPushButton* BB_Storno;

 private:
  TQLRadaBodu& Row() const;
};

// A test may take over the dialog before it is shown modally; it runs instead of exec.
using TVodaTlakDialogHook = std::function<void(TQL_Dlg_1VodaTlak& Dialog)>;
void SetVodaTlakDialogHook(TVodaTlakDialogHook Hook);

bool ShowNewPressureDialog(double Depth, double Pressure, TSubForm_Voda* Frame);
bool ShowEditPressureDialog(std::int32_t Index, TSubForm_Voda* Frame);
