#pragma once
// The dialog that builds a new terrain from a text list of surveyed points: the file, the order
// of the coordinates in a line, a scale per axis and whether lines begin with a point label. Its
// Import button reads the whole file; only a file read without error replaces the main window's
// documents and lets the dialog close, otherwise the error is shown and the dialog stays open
// for corrections. Created and freed by ImportASCIIData on the main thread.

#include <QDialog>

#include <cstdint>
#include <string>

class ITRMainWindow;
class QCheckBox;
class QLineEdit;
class QPushButton;
class TFloatEdit;
class TVeltRadioGroup;

class TTR_Dlg_ImportASCII : public QDialog {
  Q_OBJECT
 public:
  explicit TTR_Dlg_ImportASCII(ITRMainWindow& Main, QWidget* Parent = nullptr);

  void B_OtevritClick();
  void FRGB_TypClick();
  void CB_CisloBoduClick();
  void BB_OKClick();

  // Closing with OK is allowed only once the file was imported.
  void done(int Result) override;

  QLineEdit* TE_ImportFajl;
  QPushButton* B_Otevrit;
  TVeltRadioGroup* FRGB_Typ;
  QCheckBox* CB_CisloBodu;
  TFloatEdit* FE_X_nasobek;
  TFloatEdit* FE_Y_nasobek;
  TFloatEdit* FE_Z_nasobek;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

  std::string FileName;
  std::int32_t Order = 0;
  bool WithLabels = true;
  bool ImportDone = false;

 private:
  ITRMainWindow& main_;
};

// Shows the dialog modally; true when it closed after an import (the caller then refreshes its
// scene).
bool ImportASCIIData(ITRMainWindow& Main, QWidget* Parent = nullptr);
