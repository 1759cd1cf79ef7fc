#pragma once
// The basic-data panel "Základní data" of the terrain program: the terrain surfaces (the terrain
// and the layer interfaces below it), the two design ground-water levels the document uses, the
// global coordinate system and the working window. Surface changes keep every borehole's layer
// thicknesses and the layers' soils in step (the document's surface operations); a smaller
// working window deletes, on the user's word, what lies outside it. Main thread only.

#include "RiruzZ_FrameHost.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TCellGrid;
class TTRData;

class TSubForm_ZaklData : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_ZaklData(QWidget* Parent = nullptr);

  // Keeps the document and fills the panel.
  void NastavData(TTRData* Document);
  void ObnovTabulku();
  void ObnovTlacitka();
  // The generated terrain model and volumes are out of date.
  void ZneplatniModely();
  // The dialogs, shown modally; true when closed with OK. A test may replace the showing
  // (Spust) to fill and confirm the dialog itself.
  bool OtevriSouradneSystemy();
  bool OtevriPracovniOkno();
  std::function<int(QDialog& Dialog)> Spust;

  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_OdstranitClick();
  void BB_EditovatClick();
  void CB_HPV1Click();
  void CB_HPV2Click();
  void CB_SSClick();

  // The focused row of the surface table (row 0 the terrain).
  int FocusedRow() const;

  TTRFrameHost Host;
  TTRData* Data = nullptr;

  QGroupBox* GB_Riruz;
  TCellGrid* CellGrid;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Odstranit;
  QGroupBox* GB_PracovniOkno;
  QLabel* L_XMin;
  QLabel* L_YMin;
  QLabel* L_XMax;
  QLabel* L_YMax;
  QLabel* L_AktivniOkraj;
  QPushButton* BB_Editovat;
  QCheckBox* CB_HPV1;
  QCheckBox* CB_HPV2;
  QCheckBox* CB_SS;
  QPushButton* BB_EditSS;

 private:
  void ZapisOkno();
  void PoZmeneRozhrani();
  // For each design level that is off, its entry of the configuration's surface list is hidden.
  void SkryjVypnuteHladiny();
  void SmazMimoOkno();
  bool Plneni = false;
};
