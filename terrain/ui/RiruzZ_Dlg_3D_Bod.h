#pragma once
// The point dialog "Souřadnice bodu": one terrain point's number, local X, Y, Z and, when the
// document works in a global coordinate system, its global coordinates. In new mode "&Přidat" adds
// points one after another; in edit mode "&OK", "OK + Před" and "OK + Další" store the point
// (the last two then move to its neighbour). Made, shown and freed by the openers below on the
// main thread.

#include "RiruzZ_PanelSupp.h"
#include "XYPoints.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class TFloatEdit;
class TIntEdit;
class TSubForm_BodyTerenu;
class TTRData;

class TDlg_TR_3D_Bod : public QDialog {
  Q_OBJECT
 public:
  TDlg_TR_3D_Bod(TTRData& AData, TSubForm_BodyTerenu* APanel, QWidget* Parent = nullptr);

  // Mode 1 new (Position preset when given), 2 edit of the point of list index AIndex.
  void Inicializuj(std::int32_t Mode, const TXYPt* Position, std::int32_t AIndex);
  void NastavTitulky();
  void NastavPristupnost();
  void PrepocitejNaGlobalni(bool Forced);
  void PrepocitejNaLokalni();
  void CB_SSClick();
  void BB_PridejClick();
  // The checks of a confirmed edit; true when the dialog may close.
  bool FormCloseQuery();
  void done(int Result) override;

  TTRData& Data;
  TSubForm_BodyTerenu* Panel;
  std::int32_t Rezim = 0;
  std::int32_t Index = 0;
  std::int32_t PuvodniCislo = 0;
  std::int32_t Pokracovani = 0;
  bool ZeSceny = false;
  bool Zmeneno = false;

  QGroupBox* GB_3DBod;
  TFloatEdit* FE_X;
  TFloatEdit* FE_Y;
  TFloatEdit* FE_Z;
  QGroupBox* GB_GlobalniSS;
  QCheckBox* CB_SS;
  QGroupBox* FGB_GlobalniSouradnice;
  TFloatEdit* FE_GX;
  TFloatEdit* FE_GY;
  TFloatEdit* FE_GZ;
  TIntEdit* IE_CisloBodu;
  velt::riruz::TDialogButtons Buttons;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // The fields' checks shared by add and edit: empty fields, the working window, the position and
  // the number; false after the first failure (its message shown).
  bool KontrolaPolozek(std::int32_t Cislo);
  void NactiBod(std::int32_t AIndex);
  bool Filling = false;
};

// The openers: each clears the flag, shows the dialog modally and answers whether it added or
// stored a point. Not from the scene the dialog stands against the panel's table.
bool OtevriNovyBod(TSubForm_BodyTerenu* Panel, const TXYPt* Position, bool FromScene);
bool OtevriEditaciBodu(std::int32_t Index, TSubForm_BodyTerenu* Panel, bool FromScene);
