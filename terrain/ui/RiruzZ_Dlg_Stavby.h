#pragma once
// The dialogs of the structures panels: the point dialog (a structure point's X, Y and number;
// in new mode "&Přidat" adds points one after another, in edit mode "&OK", "OK + Před" and
// "OK + Další" store the point, the last two then moving to its neighbour) and the move dialog
// "Přesunutí bodu stavby" (a point's new place and number in the outline). Both work for the
// panel's edition, the terrain's or the volume document's. Made, shown and freed by the openers
// below on the main thread.

#include "RiruzZ_PanelSupp.h"
#include "XYPoints.h"

#include <QDialog>

#include <cstdint>

class QGroupBox;
class QCheckBox;
class QLabel;
class TFloatEdit;
class TIntEdit;
class TSubForm_Stavby;
class TTRBodTerenu;
class TTRStavba;

class TDlg_TR_Stavby : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_TR_Stavby(TSubForm_Stavby& APanel);

  // Mode 1 new (X, Y preset from the point when from the scene), 2 edit of the point of list
  // index AIndex.
  void Inicializuj(std::int32_t Mode, const TXYZPt& Bod, std::int32_t AIndex);
  void NastavTitulek();
  void BB_PridejClick();
  // The checks and the storing of a confirmed edit; true when the dialog may close.
  bool FormCloseQuery();
  void done(int Result) override;

  TSubForm_Stavby& Panel;
  TTRStavba& Stavba;
  std::int32_t Rezim = 0;
  std::int32_t IndexBodu = 0;
  std::int32_t PuvodniCislo = 0;
  std::int32_t Pokracovani = 0;
  bool ZeSceny = false;
  bool Zmeneno = false;

  QGroupBox* GB_Lokalni;
  TFloatEdit* FE_X;
  TFloatEdit* FE_Y;
  TFloatEdit* FE_Z;
  QLabel* L_Z;
  QGroupBox* GB_GlobalniSS;
  QCheckBox* CB_SS;
  QGroupBox* FGB_GlobalniSouradnice;
  TFloatEdit* FE_GX;
  TFloatEdit* FE_GY;
  TIntEdit* IE_CisloBodu;
  velt::riruz::TDialogButtons Buttons;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // Checks 2 to 8 of add and edit; the height in Z. False after the first failure's message;
  // Refused tells a refusal of the height query apart.
  bool Kontrola(bool Edit, double& Z, bool& Refused);
  void NactiBod(std::int32_t AIndex);
  const char* Unit() const;
};

class TDlg_TR_PresunStavbu : public QDialog {
  Q_OBJECT
 public:
  TDlg_TR_PresunStavbu(TSubForm_Stavby& APanel, std::int32_t AIndex);

  bool FormCloseQuery();
  void done(int Result) override;

  TSubForm_Stavby& Panel;
  std::int32_t Index;
  bool Zmeneno = false;

  QLabel* L_BodCislo;
  TFloatEdit* FE_X;
  TFloatEdit* FE_Y;
  TIntEdit* IE_PresunoutNaCislo;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The openers: each shows its dialog modally and answers whether it added, stored or moved a
// point. Not from the scene the point dialog stands against the panel's table.
bool OtevriNovyBodStavby(const TXYZPt& Bod, TSubForm_Stavby* Panel, bool FromScene);
bool OtevriEditaciBoduStavby(std::int32_t Index, TSubForm_Stavby* Panel, bool FromScene);
bool OtevriPresunBodu(std::int32_t Index, TSubForm_Stavby* Panel);
