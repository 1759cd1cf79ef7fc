/*
 * Lets the user enter edges between numbered points, working directly on the point and edge lists
 * it holds by reference. Inicializuj picks the mode and fills the fields. In new mode each
 * BB_PridejClick checks the entry and adds one edge while the dialog stays open; in edit mode the
 * edge is stored by FormCloseQuery, which done calls on OK and which may refuse the close to move
 * on to a neighbour. The virtual methods let a derived dialog reuse this flow over other lists,
 * and Zmeneno tells the opener whether something was added or stored.
 */
#include "RiruzZ_Dlg_1Hrana.h"

#include "FClasses.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_SubForm_HranyTerenu.h"
#include "RiruzZ_Util.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt::riruz;

namespace {

TTRHrana* HranaAt(const TWRCollection& Hrany, std::int32_t Index) { return static_cast<TTRHrana*>(Hrany.GetItem(Index)); }

// An index outside the list counts as not generated, so MaDalsi and MaPredchozi have to compare
// with the ends of the list themselves.
bool Generovana(const TWRCollection& Hrany, std::int32_t Index) {
  return Hrany.ValidIndex(Index) && HranaAt(Hrany, Index)->Generovana;
}

// The neighbours that OK + Před and OK + Další may move to: the user's edges only.
bool MaDalsi(const TWRCollection& Hrany, std::int32_t Index) {
  return Index < Hrany.GetLastIndex() && !Generovana(Hrany, Index + 1);
}
bool MaPredchozi(const TWRCollection& Hrany, std::int32_t Index) {
  return Index > Hrany.GetBaseIndex() && !Generovana(Hrany, Index - 1);
}

// The number is read from the item found in Body, not through End; an end that is not in that list
// shows as 0.
std::int32_t CisloKonce(const TWRCollection& Body, const TTRBodTerenu* End) {
  const std::int32_t i = Body.IndexOf(End);
  return i < 0 ? 0 : static_cast<TTRBodTerenu*>(Body.GetItem(i))->Cislo;
}

TIntEdit* AddNumberRow(QWidget* Owner, QGridLayout* Grid, int Row, const char* Name, const char* Label) {
  auto* edit = new TIntEdit(Owner);
  edit->setObjectName(QLatin1String(Name));
  SetupNumberEdit(edit);
  Grid->addWidget(new QLabel(QStr(Label), Owner), Row, 0);
  Grid->addWidget(edit, Row, 1);
  return edit;
}

}  // namespace

// PosledniCisla[1] is bound by reference, so the number of an added edge is written back into the
// terrain's own counter.
TDlg_TR_Hrana::TDlg_TR_Hrana(TTRData& AData, TSubForm_HranyTerenu* APanel, QWidget* Parent)
    : TDlg_TR_Hrana(*AData.Body, *AData.Hrany, AData.PosledniCisla[1], APanel, "RiruzZ_Dlg_1Hrana", Parent) {
  Teren = &AData;
}

TDlg_TR_Hrana::TDlg_TR_Hrana(TWRCollection& ABody, TWRCollection& AHrany, std::int32_t& APosledniCislo,
                             TTerrainItemPanel* APanel, const char* AUnit, QWidget* Parent)
    : QDialog(Parent), Body(ABody), Hrany(AHrany), PosledniCislo(APosledniCislo), Panel(APanel), Unit(AUnit) {
  setObjectName(QStringLiteral("Dlg_TR_Hrana"));
  setWindowTitle(QStr("Hrana"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  GB_Hrana = new QGroupBox(this);
  GB_Hrana->setObjectName(QStringLiteral("GB_Hrana"));
  auto* grid = new QGridLayout(GB_Hrana);
  IE_Bod1 = AddNumberRow(GB_Hrana, grid, 0, "IE_Bod1", "Číslo bodu 1");
  IE_Bod2 = AddNumberRow(GB_Hrana, grid, 1, "IE_Bod2", "Číslo bodu 2");
  layout->addWidget(GB_Hrana);
  auto* number = new QHBoxLayout;
  number->addWidget(new QLabel(QStr("Číslo:"), this));
  IE_Cislohrany = new TIntEdit(this);
  IE_Cislohrany->setObjectName(QStringLiteral("IE_Cislohrany"));
  SetupNumberEdit(IE_Cislohrany, false);
  IE_Cislohrany->setText(QStringLiteral("1"));
  number->addWidget(IE_Cislohrany);
  number->addStretch();
  layout->addLayout(number);
  // The button row gets the address of Pokracovani; FormCloseQuery reads it as 0 to close, 1 for
  // the previous edge and 2 for the next.
  Buttons = AddDialogButtons(this, layout, &Pokracovani);
  connect(Buttons.Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
}

void TDlg_TR_Hrana::NastavTitulek() {
  switch (Rezim) {
    case 1: setWindowTitle(QStr("Nová hrana")); break;
    case 2: setWindowTitle(QStr("Editace hrany")); break;
    default: RaiseInternalError(Unit, 2);
  }
}

void TDlg_TR_Hrana::Inicializuj(std::int32_t Mode, std::int32_t AIndex) {
  Rezim = Mode;
  Index = AIndex;
  NastavTitulek();
  if (Mode == 1) {
    IE_Cislohrany->SetValue(ProposedNumber(Hrany, PosledniCislo));
    // A new edge has no number of its own that KontrolaCisla would have to let through.
    PuvodniCislo = 0;
    ShowDialogButtons(Buttons, false);
  } else if (Mode == 2) {
    ShowDialogButtons(Buttons, true);
    NactiHranu(AIndex);
  } else {
    RaiseInternalError(Unit, 1);
  }
}

void TDlg_TR_Hrana::NactiHranu(std::int32_t AIndex) {
  Index = AIndex;
  const TTRHrana* h = HranaAt(Hrany, AIndex);
  IE_Bod1->SetValue(CisloKonce(Body, h->Bod1));
  IE_Bod2->SetValue(CisloKonce(Body, h->Bod2));
  IE_Cislohrany->SetValue(h->Cislo);
  // Kept for KontrolaCisla, so that storing the edge with its number unchanged is not taken for a
  // duplicate.
  PuvodniCislo = h->Cislo;
  Buttons.OK_Next->setEnabled(MaDalsi(Hrany, AIndex));
  Buttons.OK_Prev->setEnabled(MaPredchozi(Hrany, AIndex));
}

void TDlg_TR_Hrana::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  IE_Bod1->setFocus();
}

bool TDlg_TR_Hrana::KontrolaKoncu() {
  if (IE_Bod1->Value() != IE_Bod2->Value()) return true;
  ShowEntryError("Počátek a konec hrany nesmí být ve stejném bodě!", IE_Bod1);
  return false;
}

bool TDlg_TR_Hrana::KontrolaBodu() {
  for (TIntEdit* e : {IE_Bod1, IE_Bod2})
    if (IndexOfNumber(Body, e->Value()) < 0) {
      ShowEntryError(FormatInt("Bod číslo %d neexistuje!", e->Value()), e);
      return false;
    }
  return true;
}

bool TDlg_TR_Hrana::KontrolaCisla(std::int32_t Cislo) {
  // The user's edges sort before the generated boundary's (10001 up).
  return CheckNumber(Hrany, Cislo, PuvodniCislo, "Hrana číslo %d již existuje!",
                     "Číslo hrany může být maximálně %d.", IE_Cislohrany);
}

TTRHrana* TDlg_TR_Hrana::NovaHrana() { return new TTRHrana(Teren); }

// The ends the dialog gives are points, never boreholes.
void TDlg_TR_Hrana::Ulozena(TTRHrana& Hrana) { Hrana.Bod1JeVrt = Hrana.Bod2JeVrt = false; }

// The number moves on, so that the next add does not meet the same number.
void TDlg_TR_Hrana::StejneKonce() { IE_Cislohrany->SetValue(NextFreeNumber(Hrany, IE_Cislohrany->Value())); }

static bool BothEndsGiven(TIntEdit* Bod1, TIntEdit* Bod2) { return EditsGiven({Bod1, Bod2}); }

void TDlg_TR_Hrana::BB_PridejClick() {
  if (!CheckControlsValid(this)) return;
  if (!BothEndsGiven(IE_Bod1, IE_Bod2)) return;
  if (!KontrolaKoncu()) {
    StejneKonce();
    IE_Bod1->setFocus();
    return;
  }
  const std::int32_t cislo = IE_Cislohrany->Value();
  // The checks stand before the edge is made, so a refusal leaves nothing to free, and once
  // KontrolaBodu has passed both IndexOfNumber calls below find a point.
  if (!KontrolaCisla(cislo) || !KontrolaBodu()) return;
  TTRHrana* h = NovaHrana();
  h->Bod1 = static_cast<TTRBodTerenu*>(Body.GetItem(IndexOfNumber(Body, IE_Bod1->Value())));
  h->Bod2 = static_cast<TTRBodTerenu*>(Body.GetItem(IndexOfNumber(Body, IE_Bod2->Value())));
  h->Cislo = cislo;
  const std::int32_t index = Hrany.Add(h);
  if (Panel) {
    // The table gets its new row before the focus moves to the added edge.
    Panel->Grid->Rows().Add();
    Panel->FocusItem(index);
    Panel->ObnovTabulku();
  }
  PosledniCislo = cislo;
  Zmeneno = true;
  IE_Cislohrany->SetValue(NextFreeNumber(Hrany, cislo));
  IE_Bod1->setFocus();
}

bool TDlg_TR_Hrana::FormCloseQuery() {
  if (!BothEndsGiven(IE_Bod1, IE_Bod2)) return false;
  if (!CheckControlsValid(this) || !KontrolaKoncu()) return false;
  // In new mode BB_PridejClick has already added the edges, so closing stores nothing.
  if (Rezim != 2) return true;
  if (!KontrolaBodu()) return false;
  const std::int32_t cislo = IE_Cislohrany->Value();
  if (!KontrolaCisla(cislo)) return false;
  // From here the edge is changed in place, so the tests that can refuse the entry stand above.
  TTRHrana* h = HranaAt(Hrany, Index);
  h->Bod1 = static_cast<TTRBodTerenu*>(Body.GetItem(IndexOfNumber(Body, IE_Bod1->Value())));
  h->Bod2 = static_cast<TTRBodTerenu*>(Body.GetItem(IndexOfNumber(Body, IE_Bod2->Value())));
  Ulozena(*h);
  h->Cislo = cislo;
  Hrany.Sort();
  if (Panel) Panel->ObnovTabulku();
  Zmeneno = true;
  if (Pokracovani == 0) return true;
  // Sort may have moved the edge after a change of number, so its place is looked up again instead
  // of using Index. With edges 1, 2, 5 and 2 renumbered to 9 the order is 1, 5, 9: the edge now
  // comes last, OK + Další finds no neighbour and the same edge is loaded again.
  std::int32_t index = Hrany.IndexOf(h);
  if (Pokracovani == 2 && MaDalsi(Hrany, index)) ++index;
  if (Pokracovani == 1 && MaPredchozi(Hrany, index)) --index;
  if (Panel) Panel->FocusItem(index);
  NactiHranu(index);
  // Refusing the close keeps the dialog open on the edge just loaded.
  return false;
}

void TDlg_TR_Hrana::done(int Result) {
  // Only OK is checked and can store; cancelling closes without a test.
  if (Result == Accepted && !FormCloseQuery()) return;
  QDialog::done(Result);
}

static bool OtevriDialog(TSubForm_HranyTerenu* Panel, std::int32_t Mode, std::int32_t Index, bool FromScene) {
  if (!Panel || !Panel->Data) return false;
  TDlg_TR_Hrana dialog(*Panel->Data, Panel, Panel);
  dialog.Inicializuj(Mode, Index);
  if (!FromScene) PlaceDialogAtGrid(&dialog, Panel->CG_Hrany);
  dialog.exec();
  // The result of exec is not used, because edges may have been added or stored before the dialog
  // was cancelled.
  return dialog.Zmeneno;
}

bool OtevriNovouHranu(TSubForm_HranyTerenu* Panel) { return OtevriDialog(Panel, 1, 0, false); }

bool OtevriEditaciHrany(std::int32_t Index, TSubForm_HranyTerenu* Panel, bool FromScene) {
  return OtevriDialog(Panel, 2, Index, FromScene);
}
