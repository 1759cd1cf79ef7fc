#pragma once
// The frame of the terrain generation "Generace ": the smoothing of the contours, the grid
// spacing and the contour step of the terrain model, the switch to save the data before a
// generation and the button that has the engine build the model. Every setting is written into
// the drawing configuration as it changes. Main thread only.

#include "RiruzZ_FrameHost.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TFloatEdit;
class TTRData;

class TSubForm_Generace : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_Generace(QWidget* Parent = nullptr);

  // Keeps the document and fills the frame from the configuration (called with Nacitani set).
  void NastavData(TTRData* Document);

  void RB_NeClick() { NastavVyhlazeni(0); }
  void RB_StredClick() { NastavVyhlazeni(1); }
  void RB_MaxClick() { NastavVyhlazeni(2); }
  void CB_UlozitPredGeneraciClick();
  // The two steps into the configuration (a value that fails its checks is not taken).
  void FE_RozestupChange();
  void FE_KrokVrstevnicChange();
  // Saves first when asked to, then has the engine generate the model.
  void BB_GenerujClick();

  TTRFrameHost Host;
  TTRData* Data = nullptr;

  QGroupBox* GB_Vysledky;
  QPlainTextEdit* M_Vysledky;
  QGroupBox* GB_Parametry;
  QRadioButton* RB_Ne;
  QRadioButton* RB_Stred;
  QRadioButton* RB_Max;
  TFloatEdit* FE_Rozestup;
  TFloatEdit* FE_KrokVrstevnic;
  QPushButton* BB_Generuj;
  QCheckBox* CB_UlozitPredGeneraci;

 private:
  void NastavVyhlazeni(std::int32_t Level);
};
