#pragma once
// The edge dialog "Hrana": an edge's number and the numbers of its two end points. In new mode
// "&Přidat" adds edges one after another; in edit mode "&OK", "OK + Před" and "OK + Další" store
// the edge (the last two then move to its neighbour among the user's edges). The edges of the
// modified terrain take the same dialog over their own lists (RiruzZ_Dlg_1HranaKubatury). Made,
// shown and freed by the openers below on the main thread.

#include "RiruzZ_PanelSupp.h"

#include <QDialog>

#include <cstdint>

class QGroupBox;
class TIntEdit;
class TSubForm_HranyTerenu;
class TTRData;
class TTRHrana;
class TWRCollection;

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

  // The points the ends are looked up in, the edges the dialog adds to and edits, and the last
  // number entered into them.
  TWRCollection& Body;
  TWRCollection& Hrany;
  std::int32_t& PosledniCislo;
  velt::riruz::TTerrainItemPanel* Panel;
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
  // Unit names the dialog's internal errors.
  TDlg_TR_Hrana(TWRCollection& ABody, TWRCollection& AHrany, std::int32_t& APosledniCislo,
                velt::riruz::TTerrainItemPanel* APanel, const char* AUnit, QWidget* Parent);
  void showEvent(QShowEvent* Event) override;
  // The number is the edge's own or free (and in the user's range); false after the message.
  virtual bool KontrolaCisla(std::int32_t Cislo);
  // A new edge of the lists' owner.
  virtual TTRHrana* NovaHrana();
  // An edge the dialog stored with its new ends.
  virtual void Ulozena(TTRHrana& Hrana);
  // After the message about equal ends.
  virtual void StejneKonce();

 private:
  void NactiHranu(std::int32_t AIndex);
  // Both ends name existing points; false after the message.
  bool KontrolaBodu();
  const char* Unit;
  TTRData* Teren = nullptr;  // the owner of the terrain's edges
};

// The openers: each shows the dialog modally and answers whether it added or stored an edge. A
// new edge's dialog always stands against the panel's table, an edited one's unless from the scene.
bool OtevriNovouHranu(TSubForm_HranyTerenu* Panel);
bool OtevriEditaciHrany(std::int32_t Index, TSubForm_HranyTerenu* Panel, bool FromScene);
