#pragma once
// The dialog of one point of the structure shape: mode 1 adds points one after another
// ("&Přidej"), mode 2 edits one point and can step to the next or previous one ("OK +"). It is
// created by the shape panel, shown modally and freed by it. Main thread only.

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class TFloatEdit;
class TSubForm_Zirer_TvarKce;

class TZirerZ_Dlg_1TvarKce : public QDialog {
  Q_OBJECT
 public:
  explicit TZirerZ_Dlg_1TvarKce(TSubForm_Zirer_TvarKce* APanel);

  // Mode 1 starts from the point (Z, X); mode 2 loads shape point Index (from 1) and makes it
  // current. Another mode is internal error 2 of "ZirerZ_Dlg_1_TvarKce".
  void Init(std::int32_t AMode, double Z, double X, std::int32_t AIndex);
  void BB_PridejClick();
  void BB_OK_DalsiClick();
  void BB_OK_PredchoziClick();
  // Mode 2: the edit of the point; false when it was refused.
  bool ApplyEdit();
  // FormCloseQuery with OK.
  void accept() override;

  TSubForm_Zirer_TvarKce* Panel;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  TFloatEdit* FE_Y;
  TFloatEdit* FE_X;
  QLabel* LA_U_Y;
  QLabel* LA_U_X;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_OK_Dalsi;
  QPushButton* BB_OK_Predchozi;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void PlaceButtons();
  void Step(std::int32_t Direction);
};
