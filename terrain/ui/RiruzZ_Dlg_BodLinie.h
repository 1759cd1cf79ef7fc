#pragma once
// The axis point dialog "Souřadnice bodu" of a linear structure: one point's number, X and Y on
// the working copy the linear structure dialog edits. In new mode "&Přidat" appends points to the
// axis one after another; in edit mode "&OK", "OK + Před" and "OK + Další" store the point (the
// last two then move to its neighbour). The point's Z is left 0: the owner asks the terrain model
// for it. Made, shown and freed by the openers below on the main thread.

#include "RiruzZ_PanelSupp.h"

#include <QDialog>

#include <cstdint>

class QGroupBox;
class TDlg_1LiniovaStavba;
class TFloatEdit;
class TIntEdit;
class TTRData;
class TTRLiniovaStavba;

class TDlg_TR_BodLinie : public QDialog {
  Q_OBJECT
 public:
  TDlg_TR_BodLinie(TTRData& AData, TDlg_1LiniovaStavba* AVlastnik, TTRLiniovaStavba& AStavba,
                   QWidget* Parent = nullptr);

  // Mode 1 new, 2 edit of the axis point of list index AIndex.
  void Inicializuj(std::int32_t Mode, std::int32_t AIndex);
  void BB_PridejClick();
  // The checks and the store of a confirmed edit; true when the dialog may close.
  bool FormCloseQuery();
  void done(int Result) override;

  std::int32_t Rezim = 0;
  std::int32_t IndexPolozky = 0;
  std::int32_t PuvodniCislo = 0;
  TDlg_1LiniovaStavba* Vlastnik;
  TTRLiniovaStavba& Stavba;
  std::int32_t Pokracovani = 0;
  TTRData& Data;
  bool Zmeneno = false;

  QGroupBox* GB_3DBod;
  TFloatEdit* FE_X;
  TFloatEdit* FE_Y;
  TIntEdit* IE_CisloBodu;
  velt::riruz::TDialogButtons Buttons;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void NactiBod(std::int32_t AIndex);
  // X and Y given and within the working window; false after the message.
  bool SouradniceZadany();
  bool SouradniceVOkne();
};

// The openers: each shows the dialog modally on the working copy and answers whether it added a
// point (new) or closed through "&OK" (edit).
bool OtevriNovyBodLinie(TTRData& Data, TDlg_1LiniovaStavba* Vlastnik, TTRLiniovaStavba& Stavba);
bool OtevriEditaciBoduLinie(std::int32_t Index, TTRData& Data, TDlg_1LiniovaStavba* Vlastnik,
                            TTRLiniovaStavba& Stavba);
