#pragma once
// The edge dialog "Hrana": an edge's number and the numbers of its two end points. In new mode
// "&Přidat" adds edges one after another; in edit mode "&OK", "OK + Před" and "OK + Další" store
// the edge (the last two then move to its neighbour among the user's edges). Made, shown and
// freed by the openers below on the main thread.

#include "RiruzZ_PanelSupp.h"

#include <QDialog>

#include <cstdint>

class QGroupBox;
class TIntEdit;
class TSubForm_HranyTerenu;
class TTRData;

class TDlg_TR_Hrana : public QDialog {
  Q_OBJECT
 public:
  TDlg_TR_Hrana(TTRData& AData, TSubForm_HranyTerenu* APanel, QWidget* Parent = nullptr);

  // Mode 1 new, 2 edit of the edge of list index AIndex.
  void Inicializuj(std::int32_t Mode, std::int32_t AIndex);
  void NastavTitulek();
  // False (with its message, the focus on the first point) when both ends are the same number.
  bool KontrolaKoncu();
  void BB_PridejClick();
  bool FormCloseQuery();
  void done(int Result) override;

  TTRData& Data;
  TSubForm_HranyTerenu* Panel;
  std::int32_t Rezim = 0;
  std::int32_t Index = 0;
  std::int32_t PuvodniCislo = 0;
  std::int32_t Pokracovani = 0;
  bool Zmeneno = false;

  QGroupBox* GB_Hrana;
  TIntEdit* IE_Bod1;
  TIntEdit* IE_Bod2;
  TIntEdit* IE_Cislohrany;
  velt::riruz::TDialogButtons Buttons;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void NactiHranu(std::int32_t AIndex);
  // Both ends name existing points; false after the message.
  bool KontrolaBodu();
  // The number is the edge's own or free and in the user's range; false after the message.
  bool KontrolaCisla(std::int32_t Cislo);
};

// The openers: each shows the dialog modally and answers whether it added or stored an edge. A
// new edge's dialog always stands against the panel's table, an edited one's unless from the scene.
bool OtevriNovouHranu(TSubForm_HranyTerenu* Panel);
bool OtevriEditaciHrany(std::int32_t Index, TSubForm_HranyTerenu* Panel, bool FromScene);
