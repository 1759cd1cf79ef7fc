/*
 * Builds, checks and closes the two modal dialogs that change the points of a structure. The free
 * openers test the panel and the list index, build the dialog on the stack, run it and return its
 * Zmeneno flag instead of the dialog result. Both classes override done, so an accepted close
 * passes through FormCloseQuery first, while any other result closes at once. Changes go straight
 * into the panel's structure and the table is refreshed after each one, so a cancel does not take
 * back what was stored before it.
 */
#include "RiruzZ_Dlg_Stavby.h"

#include "FClasses.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "Riruz_MakroStavby.h"
#include "RiruzZ_SubForm_Stavby.h"
#include "RiruzZ_Util.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt::riruz;

namespace {

// Index counts from the list's GetBaseIndex, not necessarily from zero. The cast is unchecked, so
// the caller must pass a valid index of a list that holds terrain points.
TTRBodTerenu* BodAt(const TTRStavba& S, std::int32_t Index) {
  return static_cast<TTRBodTerenu*>(S.BodyStavby->GetItem(Index));
}

}  // namespace

// ---- Point dialog -------------------------------------------------------------------------------

TDlg_TR_Stavby::TDlg_TR_Stavby(TSubForm_Stavby& APanel)
    : QDialog(&APanel), Panel(APanel), Stavba(*APanel.Stavba()) {
  setObjectName(QStringLiteral("Dlg_TR_Stavby"));
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(12);
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  GB_Lokalni = new QGroupBox(QStr("Lokální souřadnice"), this);
  GB_Lokalni->setObjectName(QStringLiteral("GB_Lokalni"));
  auto* local = new QGridLayout(GB_Lokalni);
  FE_X = AddCoordinateRow(GB_Lokalni, local, 0, "FE_X", "Souřadnice X:");
  FE_Y = AddCoordinateRow(GB_Lokalni, local, 1, "FE_Y", "Souřadnice Y:");
  QLabel* unitZ = nullptr;
  FE_Z = AddCoordinateRow(GB_Lokalni, local, 2, "FE_Z", "Souřadnice Z:", &L_Z, &unitZ);
  // The height comes from the terrain, never from the user.
  FE_Z->setVisible(false);
  FE_Z->setEnabled(false);
  L_Z->setVisible(!Panel.Kubatury());
  unitZ->setVisible(!Panel.Kubatury());
  layout->addWidget(GB_Lokalni);

  GB_GlobalniSS = new QGroupBox(QStr("Globální souřadný systém"), this);
  GB_GlobalniSS->setObjectName(QStringLiteral("GB_GlobalniSS"));
  auto* system = new QVBoxLayout(GB_GlobalniSS);
  CB_SS = new QCheckBox(QStr("Zadávat v systému"), GB_GlobalniSS);
  CB_SS->setObjectName(QStringLiteral("CB_SS"));
  system->addWidget(CB_SS);
  layout->addWidget(GB_GlobalniSS);
  FGB_GlobalniSouradnice = new QGroupBox(QStr("Globální souřadnice"), this);
  FGB_GlobalniSouradnice->setObjectName(QStringLiteral("FGB_GlobalniSouradnice"));
  auto* global = new QGridLayout(FGB_GlobalniSouradnice);
  FE_GX = AddCoordinateRow(FGB_GlobalniSouradnice, global, 0, "FE_GX", "Souřadnice X:");
  FE_GY = AddCoordinateRow(FGB_GlobalniSouradnice, global, 1, "FE_GY", "Souřadnice Y:");
  layout->addWidget(FGB_GlobalniSouradnice);
  for (QWidget* w : {static_cast<QWidget*>(GB_GlobalniSS), static_cast<QWidget*>(FGB_GlobalniSouradnice)}) {
    w->setVisible(false);
    w->setEnabled(false);
  }

  IE_CisloBodu = AddNumberRow(this, layout);
  Buttons = AddDialogButtons(this, layout, &Pokracovani);
  connect(Buttons.Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
}

// Names the unit reported with an internal error, so that the error tells which edition of the
// panel the dialog was serving.
const char* TDlg_TR_Stavby::Unit() const {
  return Panel.Kubatury() ? "RiruzZ_Dlg_StavbyKubatur" : "RiruzZ_Dlg_Stavby";
}

void TDlg_TR_Stavby::NastavTitulek() {
  switch (Rezim) {
    case 1: setWindowTitle(QStr("Nový bod")); break;
    case 2: setWindowTitle(QStr("Editace bodu")); break;
    default: RaiseInternalError(Unit(), 2);
  }
}

// ZeSceny must be set before this call, because it decides whether X and Y are preset from Bod.
// Mode 1 ignores AIndex, and mode 2 ignores Bod and needs a valid AIndex. A wrong mode is already
// reported by NastavTitulek as internal error 2, before the branch below can report error 1.
void TDlg_TR_Stavby::Inicializuj(std::int32_t Mode, const TXYZPt& Bod, std::int32_t AIndex) {
  Rezim = Mode;
  NastavTitulek();
  if (Mode == 1) {
    ShowDialogButtons(Buttons, false);
    if (ZeSceny) {
      FE_X->SetValue(Bod.X);
      FE_Y->SetValue(Bod.Y);
    }
    IE_CisloBodu->SetValue(ProposedNumber(*Stavba.BodyStavby, Stavba.PosledniCisloBodu));
    // With zero as the original number, Kontrola tests every other number entered for a new point
    // against the list.
    PuvodniCislo = 0;
  } else if (Mode == 2) {
    ShowDialogButtons(Buttons, true);
    NactiBod(AIndex);
  } else {
    RaiseInternalError(Unit(), 1);
  }
  if (!Panel.Kubatury() && Panel.Data && Panel.Data->SouradnySystem)
    CB_SS->setText(QStr("Zadávat v systému " + NazevSouradnehoSystemu(Panel.Data->SouradnySystem->Druh)));
  CB_SS->setChecked(false);
  FE_X->setEnabled(true);
  FE_Y->setEnabled(true);
}

// Also runs when an edit moves on to a neighbour, so it must reset everything that belongs to one
// point: the index, the original number and the state of the two step buttons. At either end of
// the list the button leading past it is disabled, and with a single point both are.
void TDlg_TR_Stavby::NactiBod(std::int32_t AIndex) {
  IndexBodu = AIndex;
  const TTRBodTerenu* b = BodAt(Stavba, AIndex);
  FE_X->SetValue(b->Bod.X);
  FE_Y->SetValue(b->Bod.Y);
  FE_Z->SetValue(b->Bod.Z);
  IE_CisloBodu->SetValue(b->Cislo);
  PuvodniCislo = b->Cislo;
  Buttons.OK_Next->setEnabled(AIndex < Stavba.BodyStavby->GetLastIndex());
  Buttons.OK_Prev->setEnabled(AIndex > Stavba.BodyStavby->GetBaseIndex());
}

// Runs the checks in order and stops at the first failure. Z is written only on success, and
// Refused becomes true only when the height query itself was refused, which lets FormCloseQuery
// tell that case from a wrong entry.
bool TDlg_TR_Stavby::Kontrola(bool Edit, double& Z, bool& Refused) {
  Refused = false;
  if (!EditsGiven({FE_X, FE_Y})) return false;
  if (Edit && !CheckControlsValid(this)) return false;
  const double x = FE_X->Value(), y = FE_Y->Value();
  if (!Panel.Data || !CheckInWindow(*Panel.Data, x, y, "bodu", FE_X, FE_Y)) return false;
  const std::int32_t cislo = IE_CisloBodu->Value();
  // The variable found goes in as the entered number and is used afterwards as the number of the
  // point that was hit. It is set again before the second search because the first one may have
  // changed it.
  std::int32_t kind = 0, found = cislo;
  if (Panel.NajdiBodNaMiste({x, y}, kind, found)) {
    ShowEntryError(SamePositionText(kind, found, "bodu."), FE_X);
    return false;
  }
  // The edited point is passed to the search as the one to leave out, otherwise storing it without
  // moving it would meet the point itself. A new point has nothing to leave out, hence null.
  const TTRBase* self = Edit && Stavba.BodyStavby->ValidIndex(IndexBodu) ? BodAt(Stavba, IndexBodu) : nullptr;
  found = cislo;
  if (Panel.NajdiBodStavby({x, y}, found, self)) {
    ShowEntryError(FormatInt("Bod stavby číslo %d. Opravte souřadnice bodu.", found), FE_X);
    return false;
  }
  // A point may keep its own number. Editing point 7 and leaving 7 skips the test, while changing
  // it to 8 requires 8 to be free.
  if (cislo != PuvodniCislo && !NumberIsFree(*Stavba.BodyStavby, cislo)) {
    ShowEntryError(FormatInt("Bod číslo %d již existuje!", cislo), IE_CisloBodu);
    return false;
  }
  // The height is asked for last, when the position is known to lie in the working window and to
  // be unoccupied.
  const THeightResult h = Panel.VyskaBodu(x, y);
  Refused = h.Outcome == THeightOutcome::Refused;
  // A point whose height the model could not give is not stored: the dialog stays open.
  if (h.Outcome != THeightOutcome::Ok) return false;
  Z = h.Z;
  return true;
}

void TDlg_TR_Stavby::BB_PridejClick() {
  // Kontrola validates the controls only for an edit, so an add has to do it here. The refused
  // flag is not used afterwards: without a height the dialog stays open and nothing is added.
  if (!CheckControlsValid(this)) return;
  double z = 0;
  bool refused = false;
  if (!Kontrola(false, z, refused)) return;
  const std::int32_t cislo = IE_CisloBodu->Value();
  auto* bod = new TTRBodTerenu(Panel.Data);
  bod->Bod = {FE_X->Value(), FE_Y->Value(), z};
  bod->Cislo = cislo;
  const std::int32_t index = Stavba.BodyStavby->Add(bod);
  Panel.CG_3D_Body->Rows().Add();
  // Add returns a list index, while the grid counts rows from zero. With a base index of 1, list
  // index 3 is row 2. The row has to be added before it can take the focus.
  Panel.CG_3D_Body->Cells()->SetFocusedRow(index - Stavba.BodyStavby->GetBaseIndex());
  Panel.ObnovTabulku();
  Stavba.PosledniCisloBodu = cislo;
  Zmeneno = true;
  // From the scene one dialog adds one point. Otherwise it stays open with the next free number
  // proposed and empty coordinates, ready for another point.
  if (ZeSceny) {
    QDialog::done(Accepted);
    return;
  }
  IE_CisloBodu->SetValue(NextFreeNumber(*Stavba.BodyStavby, cislo));
  FE_X->clear();
  FE_Y->clear();
  FE_X->setFocus();
}

// In mode 1 there is nothing left to store, as the add button has already done it. In mode 2 a
// failed check keeps the dialog open, except for a refused height: then it returns true and the
// dialog closes with the point unchanged.
bool TDlg_TR_Stavby::FormCloseQuery() {
  if (Rezim != 2) return true;
  double z = 0;
  bool refused = false;
  if (!Kontrola(true, z, refused)) return refused;
  TTRBodTerenu* bod = BodAt(Stavba, IndexBodu);
  bod->Cislo = IE_CisloBodu->Value();
  bod->Bod = {FE_X->Value(), FE_Y->Value(), z};
  Stavba.BodyStavby->Sort();
  Panel.ObnovTabulku();
  Zmeneno = true;
  if (Pokracovani == 0) return true;
  // Sorting may have moved the point, so its index is looked up again by pointer, and the
  // neighbour is counted from the new position. The old IndexBodu could now denote another point.
  const std::int32_t index = NeighbourIndex(*Stavba.BodyStavby, Stavba.BodyStavby->IndexOf(bod), Pokracovani);
  Panel.FocusItem(index);
  NactiBod(index);
  // False keeps the dialog open on the neighbour just loaded, although the edited point has been
  // stored.
  return false;
}

void TDlg_TR_Stavby::done(int Result) {
  if (Result == Accepted && !FormCloseQuery()) return;
  QDialog::done(Result);
}

void TDlg_TR_Stavby::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_X->setFocus();
}

// The constructor dereferences the panel's structure, so the null tests must come first. Called
// from the scene, the dialog is not placed against the table.
static bool OtevriBodStavby(TSubForm_Stavby* Panel, std::int32_t Mode, const TXYZPt& Bod, std::int32_t Index,
                            bool FromScene) {
  if (!Panel || !Panel->Data || !Panel->Stavba()) return false;
  TDlg_TR_Stavby dialog(*Panel);
  dialog.ZeSceny = FromScene;
  dialog.Inicializuj(Mode, Bod, Index);
  if (!FromScene) PlaceDialogAtGrid(&dialog, Panel->CG_3D_Body);
  dialog.exec();
  return dialog.Zmeneno;
}

bool OtevriNovyBodStavby(const TXYZPt& Bod, TSubForm_Stavby* Panel, bool FromScene) {
  return OtevriBodStavby(Panel, 1, Bod, 0, FromScene);
}

// The index is tested here because NactiBod reads the point without a test of its own. The zero
// point is only a filler that mode 2 does not read.
bool OtevriEditaciBoduStavby(std::int32_t Index, TSubForm_Stavby* Panel, bool FromScene) {
  if (!Panel || !Panel->Stavba() || !Panel->Stavba()->BodyStavby->ValidIndex(Index)) return false;
  return OtevriBodStavby(Panel, 2, {0, 0, 0}, Index, FromScene);
}

// ---- Move dialog --------------------------------------------------------------------------------

TDlg_TR_PresunStavbu::TDlg_TR_PresunStavbu(TSubForm_Stavby& APanel, std::int32_t AIndex)
    : QDialog(&APanel), Panel(APanel), Index(AIndex) {
  setObjectName(QStringLiteral("Dlg_TR_PresunStavbu"));
  setWindowTitle(QStr("Přesunutí bodu stavby"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Index must be valid for the panel's structure, which OtevriPresunBodu ensures before it builds
  // the dialog.
  const TTRBodTerenu* b = BodAt(*Panel.Stavba(), Index);
  L_BodCislo = new QLabel(QStr("Bod číslo ") + QString::number(b->Cislo), this);
  L_BodCislo->setObjectName(QStringLiteral("L_BodCislo"));
  layout->addWidget(L_BodCislo);
  auto* grid = new QGridLayout;
  FE_X = AddCoordinateRow(this, grid, 0, "FE_X", "Souřadnice X:");
  FE_Y = AddCoordinateRow(this, grid, 1, "FE_Y", "Souřadnice Y:");
  grid->addWidget(new QLabel(QStr("Přesunout na číslo:"), this), 2, 0);
  IE_PresunoutNaCislo = new TIntEdit(this);
  IE_PresunoutNaCislo->setObjectName(QStringLiteral("IE_PresunoutNaCislo"));
  SetupNumberEdit(IE_PresunoutNaCislo, false);
  IE_PresunoutNaCislo->SetExitChecks(ecFormat | ecRange);
  grid->addWidget(IE_PresunoutNaCislo, 2, 1);
  layout->addLayout(grid);
  layout->addLayout(OkStornoRow(this, BB_OK, BB_Storno));
  FE_X->SetValue(b->Bod.X);
  FE_Y->SetValue(b->Bod.Y);
  IE_PresunoutNaCislo->SetValue(b->Cislo);
}

// Unlike the point dialog, this one neither tests whether the target number is free nor asks for a
// height. It hands the position and the number to PresunBodStavby, which carries out the move.
bool TDlg_TR_PresunStavbu::FormCloseQuery() {
  if (!EditsGiven({FE_X, FE_Y})) return false;
  if (!CheckControlsValid(this)) return false;
  const double x = FE_X->Value(), y = FE_Y->Value();
  if (!Panel.Data || !CheckInWindow(*Panel.Data, x, y, "bodu", FE_X, FE_Y)) return false;
  TTRStavba& stavba = *Panel.Stavba();
  const TTRBodTerenu* moved = BodAt(stavba, Index);
  const std::int32_t cislo = IE_PresunoutNaCislo->Value();
  // The place is tested only when the point moves along the outline.
  std::int32_t found = moved->Cislo;
  // With the number unchanged the search is skipped altogether. With a new number the moved point
  // itself is left out of it, so a point may change its number and keep its place.
  if (cislo != moved->Cislo && Panel.NajdiBodStavby({x, y}, found, moved)) {
    ShowEntryError(FormatInt("Bod stavby číslo %d. Opravte souřadnice bodu.", found), FE_X);
    return false;
  }
  PresunBodStavby(stavba, Index, x, y, cislo);
  Panel.ObnovTabulku();
  Zmeneno = true;
  return true;
}

void TDlg_TR_PresunStavbu::done(int Result) {
  if (Result == Accepted && !FormCloseQuery()) return;
  QDialog::done(Result);
}

void TDlg_TR_PresunStavbu::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  IE_PresunoutNaCislo->setFocus();
}

// All the tests stand before the construction, because the dialog's constructor already reads the
// point to fill its edits.
bool OtevriPresunBodu(std::int32_t Index, TSubForm_Stavby* Panel) {
  if (!Panel || !Panel->Data || !Panel->Stavba() || !Panel->Stavba()->BodyStavby->ValidIndex(Index)) return false;
  TDlg_TR_PresunStavbu dialog(*Panel, Index);
  dialog.exec();
  return dialog.Zmeneno;
}
