#pragma once
// The working window dialog "Pracovní okno": the plan rectangle to which every point, borehole
// and structure of the terrain belongs, and the active margin the terrain generation uses (as a
// fraction of the window, shown in per cent). Closed with OK it stores the four limits and the
// margin in the document and marks it modified; the consequences for the objects outside are the
// basic-data panel's. Main thread only.

#include <QDialog>

class QPushButton;
class TFloatEdit;
class TTRData;

class TDlg_TR_PracOkno : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_TR_PracOkno(QWidget* Parent = nullptr);

  void NactiData(TTRData* Document);
  // The checks of an OK close; true when the values were stored.
  bool Potvrd();

  TTRData* Data = nullptr;
  TFloatEdit* FE_Xmin;
  TFloatEdit* FE_Ymin;
  TFloatEdit* FE_Xmax;
  TFloatEdit* FE_YMax;
  TFloatEdit* FE_Okraj;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
  void accept() override;
};
