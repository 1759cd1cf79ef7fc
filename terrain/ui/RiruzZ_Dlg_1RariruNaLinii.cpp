/*
 * Turns a distance along the line's axis into a plan position and has the terrain model fill in
 * the height, layer thicknesses and water depths, writing them straight into the structure Stavba
 * points at. For a new structure that is the object held by Nova until it joins the list. For an
 * edit it is the list's own item, so changes are live at once and the base class's done puts the
 * loaded values back on cancel. The edits, grid and preview are refreshed from the structure after
 * each recalculation. IndexPolozky must be set before Inicializuj, and Inicializuj must run before
 * the dialog is shown.
 */
#include "RiruzZ_Dlg_1RariruNaLinii.h"

#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "Riruz_Stavby.h"
#include "RiruzZ_Util.h"
#include "ScopedFlag.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace velt;
using namespace velt::riruz;

namespace {

constexpr char kUnit[] = "RiruzZ_Dlg_1RariruNaLinii";

// The cast is unchecked, so the list may hold nothing but TTRRariruNaLinii. Index is the list's
// own index, which starts at GetBaseIndex, not a grid row.
TTRRariruNaLinii* NaLiniiAt(const TTRLiniovaStavba& L, std::int32_t Index) {
  return static_cast<TTRRariruNaLinii*>(L.BodoveNaLinii->GetItem(Index));
}

}  // namespace

// The base class is built before the members, so AHost.Dialog is read as the parent before AHost
// is moved into Host.
TDlg_1RariruNaLinii::TDlg_1RariruNaLinii(TTRData& AData, TTRLiniovaStavba& ALinie, TLinieDialogHost AHost)
    : TDlg_RariruZaklad(AData, ProgramyRariruNaLinii(), true, AHost.Dialog), Linie(ALinie), Host(std::move(AHost)) {
  setObjectName(QStringLiteral("Dlg_1RariruNaLinii"));
  setWindowTitle(QStr("Bodová stavba na linii"));
  for (TFloatEdit* e : {FE_X, FE_Y, FE_Z}) {
    e->setEnabled(false);
    e->AttrRange()->SetAllowEmpty(false);
    e->SetValue(1);
  }
  FGB_Linie = new QGroupBox(QStr("Linie"), GB_Popis);
  FGB_Linie->setObjectName(QStringLiteral("FGB_Linie"));
  auto* line = new QGridLayout(FGB_Linie);
  line->addWidget(new QLabel(QStr("Posunutí na linii: "), FGB_Linie), 0, 0);
  FE_RelativeOffset = new TFloatEdit(FGB_Linie);
  FE_RelativeOffset->setObjectName(QStringLiteral("FE_RelativeOffset"));
  SetupCoordinateEdit(FE_RelativeOffset, kFromZeroRange);
  FE_RelativeOffset->AttrRange()->SetAllowEmpty(false);
  FE_RelativeOffset->SetExitChecks(ecFormat | ecRange);
  FE_RelativeOffset->SetValue(0);
  line->addWidget(FE_RelativeOffset, 0, 1);
  line->addWidget(new QLabel(QStringLiteral("[m]"), FGB_Linie), 0, 2);
  // Row 6 is the next free one: the base class fills rows 0 to 4 and, on a line, row 5 with the
  // terrain height.
  PopisGrid->addWidget(FGB_Linie, 6, 0, 1, 3);
  // Attached after the initial SetValue(0), because the handler leads to VyskyNaLinii, which
  // writes through Stavba, and Inicializuj has yet to set that.
  FE_RelativeOffset->OnChangedValue = [this](TCustomTextEdit*) {
    if (!Filling) FE_RelativeOffsetChangedValue();
  };
  connect(Buttons.Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  resize(594, 536);
}

TDlg_1RariruNaLinii::~TDlg_1RariruNaLinii() = default;

void TDlg_1RariruNaLinii::NastavTitulky() {
  switch (Rezim) {
    case 1: setWindowTitle(QStr("Nová bodová stavba na linii")); break;
    case 2: setWindowTitle(QStr("Editace bodové stavba na linii")); break;
    default: RaiseInternalError(kUnit, 2);
  }
}

void TDlg_1RariruNaLinii::Inicializuj(std::int32_t Mode) {
  Rezim = Mode;
  NaplnProgramy();
  NastavTitulky();
  if (Mode == 1) {
    Nova = std::make_unique<TTRRariruNaLinii>(&Data, Data.PocetVrstev(), &Linie);
    Stavba = Nova.get();
    ShowDialogButtons(Buttons, false);
    const velt::ScopedFlag fillingGuard(Filling);
    IE_Cislo->SetValue(ProposedNumber(*Linie.BodoveNaLinii, Data.PosledniCisla[4]));
    // With 0 here, Kontroly tests any other number entered for a new structure against the list.
    PuvodniCislo = 0;
    CB_Typ->setCurrentIndex(0);
  } else if (Mode == 2) {
    ShowDialogButtons(Buttons, true);
    NactiStavbu();
  } else {
    RaiseInternalError(kUnit, 1);
  }
  Obnov();
  ZobrazHPV();
  // The heights come first because NavrhniSrovnavaciVysku falls back on the terrain height just
  // computed when the line has no structures yet.
  if (Mode == 1) {
    VyskyDefinovany = VyskyNaLinii(FE_RelativeOffset->Value()) == 0;
    NavrhniSrovnavaciVysku(*Linie.BodoveNaLinii);
  }
  ObnovVrstvy();
  PrekresliSchema();
}

// The structure's position, name and distance in the edits.
void TDlg_1RariruNaLinii::Obnov() {
  // Filling mutes the distance handler and the redraw on a change of FE_Z, so showing a structure
  // does not recalculate it.
  const velt::ScopedFlag fillingGuard(Filling);
  FE_X->SetValue(Stavba->Bod.X);
  FE_Y->SetValue(Stavba->Bod.Y);
  FE_Z->SetValue(Stavba->Bod.Z);
  TE_Nazev->setText(QStr(Stavba->Nazev));
  FE_RelativeOffset->SetValue(static_cast<TTRRariruNaLinii*>(Stavba)->PosunNaLinii);
}

// Points Stavba at the list's item and keeps in Puvodni the three values FormCloseQuery compares.
// NactiSpolecne takes the separate copy used on cancel. Name, position and distance are not shown
// here, so Obnov has to follow.
void TDlg_1RariruNaLinii::NactiStavbu() {
  const velt::ScopedFlag fillingGuard(Filling);
  auto* s = NaLiniiAt(Linie, IndexPolozky);
  NactiSpolecne(*s, *Linie.BodoveNaLinii, IndexPolozky);
  Puvodni = std::make_unique<TTRRariruNaLinii>();
  Puvodni->PosunNaLinii = s->PosunNaLinii;
  Puvodni->SrovnavaciVyska = s->SrovnavaciVyska;
  Puvodni->Info->Program = s->Info->Program;
  // Every store of an edit marks the document modified.
  ZmenaPopisu = true;
}

// A distance off the axis gives kVyskyNaOse without asking the terrain model, so the height,
// thicknesses and depths stay as they were while X and Y are already overwritten.
std::int32_t TDlg_1RariruNaLinii::VyskyNaLinii(double D) {
  TXYPt p{0, 0};
  const bool onAxis = BodNaOse(*Linie.BodyLinie, D, p);
  Stavba->Bod.X = p.X;
  Stavba->Bod.Y = p.Y;
  const std::int32_t answer = onAxis ? VyskyStavby(Data, p.X, p.Y, *Stavba) : kVyskyNaOse;
  VyskyDefinovany = answer == 0;
  velt::ScopedFlag fillingGuard(Filling);
  FE_X->SetValue(Stavba->Bod.X);
  FE_Y->SetValue(Stavba->Bod.Y);
  FE_Z->SetValue(Stavba->Bod.Z);
  fillingGuard.Release();
  // The preview takes the water depths from the edits, so they must be filled before
  // PrekresliSchema.
  ZobrazHPV();
  ObnovVrstvy();
  PrekresliSchema();
  return answer;
}

void TDlg_1RariruNaLinii::FE_RelativeOffsetChangedValue() {
  if (!FE_RelativeOffset->IsEmpty()) VyskyNaLinii(FE_RelativeOffset->Value());
}

// The position, thicknesses and depths need no copying, since VyskyNaLinii has already written
// them into the structure.
void TDlg_1RariruNaLinii::UlozDoStavby() {
  UlozSpolecne(*Stavba);
  static_cast<TTRRariruNaLinii*>(Stavba)->PosunNaLinii = FE_RelativeOffset->Value();
}

bool TDlg_1RariruNaLinii::Kontroly() {
  const TXYPt lo = Data.PracovniOknoMin, hi = Data.PracovniOknoMax;
  const double x = Stavba->Bod.X, y = Stavba->Bod.Y;
  // Both limits belong to the window: with 0 to 100, the values 0 and 100 pass and 100.5 fails.
  // The negated comparison also rejects a NaN.
  if (x > hi.X || !(x >= lo.X)) {
    Chyba(WindowRangeText('X', "bodové stavby", lo.X, hi.X), FE_X);
    return false;
  }
  if (y > hi.Y || !(y >= lo.Y)) {
    Chyba(WindowRangeText('Y', "bodové stavby", lo.Y, hi.Y), FE_Y);
    return false;
  }
  const std::int32_t cislo = IE_Cislo->Value();
  if (cislo != PuvodniCislo && !NumberIsFree(*Linie.BodoveNaLinii, cislo)) {
    Chyba(FormatInt("Bodová stavba na linii číslo %d již existuje!", cislo), IE_Cislo);
    return false;
  }
  if (TE_Nazev->text().isEmpty()) {
    Chyba("Nebyl zadán název bodové stavby na linii.", TE_Nazev);
    return false;
  }
  if (!VyskyDefinovany) {
    Chyba("Alespoň jedna z výšek není definována (bod leží mimo síť nebo v ostrově/obalu).");
    return false;
  }
  return true;
}

void TDlg_1RariruNaLinii::BB_PridejClick() {
  if (!CheckControlsValid(this)) return;
  Buttons.Pridej->setFocus();
  if (!Kontroly()) return;
  UlozDoStavby();
  const std::int32_t cislo = IE_Cislo->Value();
  Stavba->Cislo = cislo;
  // The list takes ownership here, while Stavba still points at the added structure until the next
  // one replaces it below.
  Linie.BodoveNaLinii->Add(Nova.release());
  if (Host.Grid) {
    Host.Grid->Rows().Add();
    Host.Grid->Cells()->SetFocusedRow(Host.Grid->Rows().Count() - 1);
  }
  if (Host.Zmena) Host.Zmena();
  Data.PosledniCisla[4] = cislo;
  Zmeneno = true;
  // The next structure starts at the same distance, but its object is fresh, so VyskyNaLinii must
  // fill it before another add.
  Nova = std::make_unique<TTRRariruNaLinii>(&Data, Data.PocetVrstev(), &Linie);
  Stavba = Nova.get();
  VyskyDefinovany = VyskyNaLinii(FE_RelativeOffset->Value()) == 0;
  velt::ScopedFlag fillingGuard(Filling);
  IE_Cislo->SetValue(NextFreeNumber(*Linie.BodoveNaLinii, 0));
  fillingGuard.Release();
  TE_Nazev->setFocus();
}

// False keeps the dialog open, either because a check failed or because the structure was stored
// and a neighbour is now shown.
bool TDlg_1RariruNaLinii::FormCloseQuery() {
  if (Rezim != 2) return true;
  if (!CheckControlsValid(this) || !Kontroly()) return false;
  UlozDoStavby();
  auto* s = static_cast<TTRRariruNaLinii*>(Stavba);
  s->Cislo = IE_Cislo->Value();
  Linie.BodoveNaLinii->Sort();
  // A changed number or name alone does not reach ZneplatniVypocet; a changed distance, reference
  // height or program does.
  if (s->PosunNaLinii != Puvodni->PosunNaLinii || s->SrovnavaciVyska != Puvodni->SrovnavaciVyska ||
      s->Info->Program != Puvodni->Info->Program) {
    ZneplatniVypocet(*s->Info);
    Data.SetModified(true);
    Zmeneno = true;
  }
  if (ZmenaPopisu) Data.SetModified(true);
  if (Pokracovani != 0) {
    // Found again by number because Sort may have moved the item. At either end of the list the
    // index stays and the same structure is reloaded.
    std::int32_t index = IndexOfNumber(*Linie.BodoveNaLinii, s->Cislo);
    if (Pokracovani == 2 && index < Linie.BodoveNaLinii->GetLastIndex()) ++index;
    if (Pokracovani == 1 && index > Linie.BodoveNaLinii->GetBaseIndex()) --index;
    IndexPolozky = index;
    // Grid rows count from 0: with a base index of 1, item 3 is row 2.
    if (Host.Grid) Host.Grid->Cells()->SetFocusedRow(index - Linie.BodoveNaLinii->GetBaseIndex());
    // This also renews the copy used on cancel, so a later cancel undoes the neighbour's changes
    // and not the structure just stored.
    NactiStavbu();
    Obnov();
    ZobrazHPV();
    VyskyDefinovany = VyskyNaLinii(FE_RelativeOffset->Value()) == 0;
  }
  Zmeneno = true;
  if (Host.Zmena) Host.Zmena();
  return Pokracovani == 0;
}

// The answer is Zmeneno and not the result of exec, since structures are also stored while the
// dialog stays open.
static bool OtevriNaLinii(std::int32_t Mode, std::int32_t Index, const TLinieDialogHost& Host, TTRData& Data,
                          TTRLiniovaStavba& Linie) {
  TDlg_1RariruNaLinii dialog(Data, Linie, Host);
  dialog.IndexPolozky = Index;
  dialog.Inicializuj(Mode);
  if (Host.Grid) PlaceDialogAtGrid(&dialog, Host.Grid);
  dialog.exec();
  return dialog.Zmeneno;
}

bool OtevriNovouBodovouNaLinii(const TLinieDialogHost& Host, TTRData& Data, TTRLiniovaStavba& Linie) {
  return OtevriNaLinii(1, 0, Host, Data, Linie);
}

// What OK + Před or OK + Další stored stays stored after Storno: the answer is whether anything
// was stored.
bool OtevriEditaciBodoveNaLinii(std::int32_t Index, const TLinieDialogHost& Host, TTRData& Data,
                                TTRLiniovaStavba& Linie) {
  return OtevriNaLinii(2, Index, Host, Data, Linie);
}
