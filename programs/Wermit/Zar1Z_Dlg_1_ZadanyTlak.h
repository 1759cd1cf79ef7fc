#pragma once
// The dialog of one point of the given pressure diagram: mode 1 adds points one after another
// ("&Přidej"), mode 2 edits one point and can step to the next or the previous one ("OK +"). The
// depth of the diagram's first and last point is fixed. Created by the pressure panel, shown
// modally and freed by it. Main thread only.

#include <QDialog>

#include <cstdint>

class QPushButton;
class TFloatEdit;
class TSubForm_StanoveniTlaku;

class TZar1Z_Dlg_1ZadanyTlak : public QDialog {
  Q_OBJECT
 public:
  explicit TZar1Z_Dlg_1ZadanyTlak(TSubForm_StanoveniTlaku* AFrame);

  // Mode 1 starts from the point (Depth, Pressure); mode 2 loads point Index (from 1). Another
  // mode is internal error 2 of "Zar1_Dlg_1_ZadanyTlak".
  void InitDialog(std::int32_t AMode, double Depth, double Pressure, std::int32_t AIndex);
  void BB_PridejClick();
  void BB_OK_DalsiClick();
  void BB_OK_PredchoziClick();
  // Mode 2: the shown values into the point; false when the row refused them.
  bool StorePoint();
  void accept() override;

  TSubForm_StanoveniTlaku* Frame;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  TFloatEdit* FE_Y;
  TFloatEdit* FE_X;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_OK_Dalsi;
  QPushButton* BB_OK_Predchozi;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void PlaceButtons();
  void Step(std::int32_t Direction);
};
