#pragma once
// The point dialog "Souřadnice bodu": one terrain point's number, local X, Y, Z and, when the
// document works in a global coordinate system, its global coordinates. In new mode "&Přidat" adds
// points one after another; in edit mode "&OK", "OK + Před" and "OK + Další" store the point
// (the last two then move to its neighbour). The points of the modified terrain take the same
// dialog over their own list (RiruzZ_Dlg_3D_BodKubatury). Made, shown and freed by the openers
// below on the main thread.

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
class TTRBodTerenu;
class TTRData;
class TWRCollection;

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

  // The terrain document (its working window and coordinate system), the list the dialog adds
  // to and edits, and the last number entered into it.
  TTRData& Data;
  TWRCollection& Seznam;
  std::int32_t& PosledniCislo;
  velt::riruz::TTerrainItemPanel* Panel;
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
  // Unit names the dialog's internal errors.
  TDlg_TR_3D_Bod(TTRData& AData, TWRCollection& ASeznam, std::int32_t& APosledniCislo,
                 velt::riruz::TTerrainItemPanel* APanel, const char* AUnit, QWidget* Parent);
  void showEvent(QShowEvent* Event) override;
  // The fields' checks shared by add and edit: the working window, the position and the number;
  // false after the first failure (its message shown).
  virtual bool KontrolaPolozek(std::int32_t Cislo);
  // A new point of the list's owner.
  virtual TTRBodTerenu* NovyBod();

 private:
  void NactiBod(std::int32_t AIndex);
  const char* Unit;
  bool Filling = false;
};

// The openers: each clears the flag, shows the dialog modally and answers whether it added or
// stored a point. Not from the scene the dialog stands against the panel's table.
bool OtevriNovyBod(TSubForm_BodyTerenu* Panel, const TXYPt* Position, bool FromScene);
bool OtevriEditaciBodu(std::int32_t Index, TSubForm_BodyTerenu* Panel, bool FromScene);
