/*
 * Refers boreholes of the document to a line by projecting them in plan onto the segment between
 * its first two points. Promitni finds the borehole by the entered number and keeps the result in
 * Projekce, from which the checks decide and the stored entry takes its side and its distance
 * along the line. The number's change handler only warns, whereas Kontroly decides whether an add
 * or a store goes through. After each stored entry the host's callback, if given, is told of the
 * change.
 */
#include "RiruzZ_Dlg_VztaznyVrt.h"

#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Util.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt;
using namespace velt::riruz;

namespace {

constexpr char kUnit[] = "RiruzZ_Dlg_VztaznyVrt";
constexpr char kNeexistuje[] = "Vrt s tímto číslem neexistuje!";
constexpr char kMimoLinii[] = "Vrt se nenachází v kolmém průmětu na linii!";
constexpr char kJizVSeznamu[] = "Vrt s tímto číslem se již v seznamu vztažných vrtů nachází!";

TTRVztaznyVrt* VztaznyAt(const TTRLiniovaStavba& L, std::int32_t Index) {
  return static_cast<TTRVztaznyVrt*>(L.VztazneVrty->GetItem(Index));
}

// Sets the height to zero so that distances are measured in plan. Points (0, 0, 100) and (3, 4,
// 110) are then exactly 5 apart, whatever their heights.
TXYZPt Plan(const TWRCollection& Axis, std::int32_t Index) {
  const TXYZPt& b = static_cast<const TTRBodTerenu*>(Axis.GetItem(Index))->Bod;
  return {b.X, b.Y, 0};
}

}  // namespace

// The base class takes its parent from AHost before the member Host is initialised, so moving
// AHost afterwards does no harm to it.
TDlg_TR_VztaznyVrt::TDlg_TR_VztaznyVrt(TTRData& AData, TTRLiniovaStavba& ALinie, TLinieDialogHost AHost)
    : QDialog(AHost.Dialog), Data(AData), Linie(ALinie), Host(std::move(AHost)) {
  setObjectName(QStringLiteral("Dlg_TR_VztaznyVrt"));
  setWindowTitle(QStr("Vztažný vrt"));
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(12);
  setFont(font);
  auto* layout = new QVBoxLayout(this);
  GB_Vrt = new QGroupBox(QStr("Vrt"), this);
  GB_Vrt->setObjectName(QStringLiteral("GB_Vrt"));
  auto* grid = new QGridLayout(GB_Vrt);
  grid->addWidget(new QLabel(QStr("Číslo vrtu:"), GB_Vrt), 0, 0);
  IE_CisloVrtu = new TIntEdit(GB_Vrt);
  IE_CisloVrtu->setObjectName(QStringLiteral("IE_CisloVrtu"));
  SetupNumberEdit(IE_CisloVrtu, false);
  IE_CisloVrtu->SetValue(1);
  grid->addWidget(IE_CisloVrtu, 0, 1);
  grid->addWidget(new QLabel(QStr("Kolmá vzdálenost:"), GB_Vrt), 1, 0);
  FE_KolmaVzdalenost = new TFloatEdit(GB_Vrt);
  FE_KolmaVzdalenost->setObjectName(QStringLiteral("FE_KolmaVzdalenost"));
  SetupCoordinateEdit(FE_KolmaVzdalenost);
  FE_KolmaVzdalenost->SetValue(0);
  // The distance is calculated, not entered: Promitni writes it here and the store reads it back.
  FE_KolmaVzdalenost->setEnabled(false);
  grid->addWidget(FE_KolmaVzdalenost, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("[m]"), GB_Vrt), 1, 2);
  layout->addWidget(GB_Vrt);
  Buttons = AddDialogButtons(this, layout, &Pokracovani);
  connect(Buttons.Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  // Connected only after the edit has received its first value, so that setting it does not run
  // the handler during construction.
  IE_CisloVrtu->OnChangedValue = [this](TCustomTextEdit*) { IE_CisloVrtuChangedValue(); };
}

// Null means an empty edit or an unknown number, and Projekce then keeps its former content.
// Otherwise it is reset first, so a line with fewer than two points leaves Uvnitr false and counts
// as a miss. For a line from (0, 0) to (10, 0), a borehole at (4, 3) has its foot at (4, 0),
// inside. One at (12, 3) has it beyond the end, and the distance edit keeps its old value.
const TTRVrt* TDlg_TR_VztaznyVrt::Promitni() {
  if (IE_CisloVrtu->IsEmpty()) return nullptr;
  const std::int32_t i = IndexOfNumber(*Data.Vrty, IE_CisloVrtu->Value());
  if (i < 0) return nullptr;
  const auto* v = static_cast<const TTRVrt*>(Data.Vrty->GetItem(i));
  Projekce = {};
  const TWRCollection& axis = *Linie.BodyLinie;
  // In plan: the line's points closer than 0.01 m there make no line.
  if (axis.GetCount() >= 2)
    ProjectOnSegment(Plan(axis, axis.GetBaseIndex()), Plan(axis, axis.GetBaseIndex() + 1), {v->Bod.X, v->Bod.Y, 0},
                     Projekce.Strana, Projekce.Uvnitr, Projekce.Staniceni, Projekce.KolmaVzdalenost, Projekce.Pata);
  if (Projekce.Uvnitr) FE_KolmaVzdalenost->SetValue(Projekce.KolmaVzdalenost);
  return v;
}

void TDlg_TR_VztaznyVrt::NastavSousedy() {
  Buttons.OK_Next->setEnabled(IndexPolozky < Linie.VztazneVrty->GetLastIndex());
  Buttons.OK_Prev->setEnabled(IndexPolozky > Linie.VztazneVrty->GetBaseIndex());
}

// IndexPolozky must be set before a call with mode 2, which reads that entry at once. A mode below
// 1 is reported as internal error 1 and one above 2 as error 2.
void TDlg_TR_VztaznyVrt::NastavDialog(std::int32_t Mode) {
  Rezim = Mode;
  switch (Mode) {
    case 1: setWindowTitle(QStr("Nový vztažný vrt")); break;
    case 2: setWindowTitle(QStr("Editace vztažného vrtu")); break;
    default: RaiseInternalError(kUnit, Mode < 1 ? 1 : 2);
  }
  if (Mode == 1) {
    resize(250, 136);
    ShowDialogButtons(Buttons, false);
    // A new entry starts with the document's first borehole. If there is none, the edit keeps its
    // number and the projection below reports that the borehole does not exist.
    if (Data.Vrty->GetCount() > 0)
      IE_CisloVrtu->SetValue(static_cast<const TTRVrt*>(Data.Vrty->GetItem(Data.Vrty->GetBaseIndex()))->Cislo);
  } else {
    resize(250, 169);
    ShowDialogButtons(Buttons, true);
    IE_CisloVrtu->SetValue(VztaznyAt(Linie, IndexPolozky)->CisloVrtu);
    NastavSousedy();
  }
  if (!Promitni()) ShowEntryError(kNeexistuje);
}

// Gives the same three messages as Kontroly as soon as the number changes, but blocks nothing. The
// focus returns to the number in every case.
void TDlg_TR_VztaznyVrt::IE_CisloVrtuChangedValue() {
  const TTRVrt* v = Promitni();
  if (!v)
    ShowEntryError(kNeexistuje);
  else if (!Projekce.Uvnitr)
    ShowEntryError(kMimoLinii);
  else
    for (std::int32_t i = Linie.VztazneVrty->GetBaseIndex(); i <= Linie.VztazneVrty->GetLastIndex(); ++i)
      if (VztaznyAt(Linie, i)->CisloVrtu == v->Cislo && !(Rezim == 2 && i == IndexPolozky)) {
        ShowEntryError(kJizVSeznamu);
        break;
      }
  IE_CisloVrtu->setFocus();
}

// Projects again, so that Projekce belongs to the number now in the edit and not to an earlier
// one. Callers may use Projekce only after this returns true.
bool TDlg_TR_VztaznyVrt::Kontroly() {
  if (!CheckControlsValid(this)) return false;
  const TTRVrt* v = Promitni();
  const char* refused = nullptr;
  if (!v) {
    refused = kNeexistuje;
  } else if (!Projekce.Uvnitr) {
    refused = kMimoLinii;
  } else {
    for (std::int32_t i = Linie.VztazneVrty->GetBaseIndex(); i <= Linie.VztazneVrty->GetLastIndex(); ++i)
      if (VztaznyAt(Linie, i)->CisloVrtu == v->Cislo && !(Rezim == 2 && i == IndexPolozky)) refused = kJizVSeznamu;
  }
  if (!refused) return true;
  ShowEntryError(refused, IE_CisloVrtu);
  return false;
}

void TDlg_TR_VztaznyVrt::BB_PridejClick() {
  if (!Kontroly()) return;
  auto* r = new TTRVztaznyVrt(&Data);
  r->CisloVrtu = IE_CisloVrtu->Value();
  r->KolmaVzdalenost = FE_KolmaVzdalenost->Value();
  r->VztaznaVzdalenost = Projekce.Staniceni;
  r->Strana = Projekce.Strana;
  const std::int32_t index = Linie.VztazneVrty->Add(r);
  if (Host.Grid) {
    Host.Grid->Rows().Add();
    // The list index is turned into a zero-based grid row, and the row must exist before it is
    // focused.
    Host.Grid->Cells()->SetFocusedRow(index - Linie.VztazneVrty->GetBaseIndex());
  }
  if (Host.Zmena) Host.Zmena();
  Zmeneno = true;
  if (ZeSceny) {
    QDialog::done(Accepted);
    return;
  }
  // The number stays in the edit. Pressing the add button again without changing it is refused, as
  // the borehole is now in the list.
  IE_CisloVrtu->setFocus();
}

// A new entry needs no check on closing, since the add button has stored it. In edit mode true is
// returned only after a store with no step requested.
bool TDlg_TR_VztaznyVrt::FormCloseQuery() {
  if (Rezim != 2) return true;
  if (!Kontroly()) return false;
  TTRVztaznyVrt* r = VztaznyAt(Linie, IndexPolozky);
  r->CisloVrtu = IE_CisloVrtu->Value();
  r->KolmaVzdalenost = FE_KolmaVzdalenost->Value();
  r->VztaznaVzdalenost = Projekce.Staniceni;
  r->Strana = Projekce.Strana;
  if (Host.Zmena) Host.Zmena();
  Zmeneno = true;
  if (Pokracovani == 0) return true;
  // Here 2 steps forward and 1 steps back, and at the end of the list the index stays where it is.
  // The list is not sorted after the store, so the neighbour is simply the next or previous index.
  if (Pokracovani == 2 && IndexPolozky < Linie.VztazneVrty->GetLastIndex()) ++IndexPolozky;
  if (Pokracovani == 1 && IndexPolozky > Linie.VztazneVrty->GetBaseIndex()) --IndexPolozky;
  if (Host.Grid) Host.Grid->Cells()->SetFocusedRow(IndexPolozky - Linie.VztazneVrty->GetBaseIndex());
  const TTRVztaznyVrt* next = VztaznyAt(Linie, IndexPolozky);
  // Shows the neighbour's stored values. They are not what a later store relies on, because
  // Kontroly projects the borehole afresh before it.
  IE_CisloVrtu->SetValue(next->CisloVrtu);
  FE_KolmaVzdalenost->SetValue(next->KolmaVzdalenost);
  Projekce.Staniceni = next->VztaznaVzdalenost;
  NastavSousedy();
  return false;
}

void TDlg_TR_VztaznyVrt::done(int Result) {
  if (Result == Accepted && !FormCloseQuery()) return;
  QDialog::done(Result);
}

void TDlg_TR_VztaznyVrt::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  GB_Vrt->setFixedWidth(width() - 8);
  IE_CisloVrtu->setFocus();
}

// ZeSceny and the index are set before NastavDialog, which loads the entry by that index.
static bool OtevriVztazny(std::int32_t Mode, std::int32_t Index, const TLinieDialogHost& Host, TTRData& Data,
                          TTRLiniovaStavba& Linie, bool FromScene) {
  TDlg_TR_VztaznyVrt dialog(Data, Linie, Host);
  dialog.ZeSceny = FromScene;
  dialog.IndexPolozky = Index;
  dialog.NastavDialog(Mode);
  if (!FromScene && Host.Grid) PlaceDialogAtGrid(&dialog, Host.Grid);
  dialog.exec();
  // For a new entry only an actual add counts, as the dialog can also be accepted without one. For
  // an edit, entries stored while stepping count even if the dialog is cancelled in the end.
  return Mode == 1 ? dialog.Zmeneno : dialog.result() == QDialog::Accepted || dialog.Zmeneno;
}

bool OtevriNovyVztaznyVrt(const TLinieDialogHost& Host, TTRData& Data, TTRLiniovaStavba& Linie, bool FromScene) {
  return OtevriVztazny(1, 0, Host, Data, Linie, FromScene);
}

// The index is passed on untested, so the caller must supply one that is valid in the line's list
// of reference boreholes.
bool OtevriEditaciVztaznehoVrtu(std::int32_t Index, const TLinieDialogHost& Host, TTRData& Data, bool FromScene,
                                TTRLiniovaStavba& Linie) {
  return OtevriVztazny(2, Index, Host, Data, Linie, FromScene);
}
