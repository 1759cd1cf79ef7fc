/*
 * Adds and edits the axis points of a linear structure directly in the list of the structure it is
 * given, so a point once stored stays there even when the dialog is cancelled later. Inicializuj
 * must run before the dialog is shown, because it sets the mode that FormCloseQuery reads. New
 * points are stored by the add button, edited ones in FormCloseQuery, which done calls before it
 * lets an accepted dialog close. When an owner dialog is given, its table follows each store.
 */
#include "RiruzZ_Dlg_BodLinie.h"

#include "FClasses.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_Dlg_1LiniovaStavba.h"
#include "RiruzZ_Util.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt::riruz;

namespace {

constexpr char kUnit[] = "RiruzZ_Dlg_BodLinie";

TTRBodTerenu* BodAt(const TTRLiniovaStavba& S, std::int32_t Index) {
  return static_cast<TTRBodTerenu*>(S.BodyLinie->GetItem(Index));
}

// The edit's value, or Was itself while the edit still shows what Was is shown as: an OK on a
// point left as it was keeps the point where it was, not at its rounded picture.
double UpravenaHodnota(const TFloatEdit& Edit, double Was) {
  // Both numbers are compared as the field would print them. If it shows two decimals, a stored
  // 12.3456 reads 12.35; left alone, 12.3456 is returned, while typing 12.40 returns 12.4.
  const double now = Edit.Value();
  return Edit.ValueToText(now) == Edit.ValueToText(Was) ? Was : now;
}

}  // namespace

TDlg_TR_BodLinie::TDlg_TR_BodLinie(TTRData& AData, TDlg_1LiniovaStavba* AVlastnik, TTRLiniovaStavba& AStavba,
                                   QWidget* Parent)
    : QDialog(Parent), Vlastnik(AVlastnik), Stavba(AStavba), Data(AData) {
  setObjectName(QStringLiteral("Dlg_TR_BodLinie"));
  setWindowTitle(QStr("Souřadnice bodu"));
  setMinimumWidth(250);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  GB_3DBod = new QGroupBox(QStr("Souřadnice"), this);
  GB_3DBod->setObjectName(QStringLiteral("GB_3DBod"));
  auto* grid = new QGridLayout(GB_3DBod);
  const struct {
    TFloatEdit** edit;
    const char* name;
    const char* label;
  } rows[] = {{&FE_X, "FE_X", "Souřadnice X:"}, {&FE_Y, "FE_Y", "Souřadnice Y:"}};
  int row = 0;
  for (const auto& r : rows) {
    *r.edit = new TFloatEdit(GB_3DBod);
    (*r.edit)->setObjectName(QLatin1String(r.name));
    SetupCoordinateEdit(*r.edit);
    grid->addWidget(new QLabel(QStr(r.label), GB_3DBod), row, 0);
    grid->addWidget(*r.edit, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("[m]"), GB_3DBod), row, 2);
    ++row;
  }
  layout->addWidget(GB_3DBod);
  IE_CisloBodu = AddNumberRow(this, layout);
  // The buttons get the address of Pokracovani: FormCloseQuery reads from it whether to close or
  // which way to step.
  Buttons = AddDialogButtons(this, layout, &Pokracovani);
  connect(Buttons.Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
}

void TDlg_TR_BodLinie::Inicializuj(std::int32_t Mode, std::int32_t AIndex) {
  Rezim = Mode;
  switch (Mode) {
    case 1:
      setWindowTitle(QStr("Nový bod"));
      ShowDialogButtons(Buttons, false);
      IE_CisloBodu->SetValue(NextFreeNumber(*Stavba.BodyLinie, 0));
      PuvodniCislo = 0;
      break;
    case 2:
      setWindowTitle(QStr("Editace bodu"));
      ShowDialogButtons(Buttons, true);
      NactiBod(AIndex);
      break;
    default: RaiseInternalError(kUnit, 1);
  }
}

void TDlg_TR_BodLinie::NactiBod(std::int32_t AIndex) {
  IndexPolozky = AIndex;
  const TTRBodTerenu* b = BodAt(Stavba, AIndex);
  FE_X->SetValue(b->Bod.X);
  FE_Y->SetValue(b->Bod.Y);
  IE_CisloBodu->SetValue(b->Cislo);
  PuvodniCislo = b->Cislo;
  // A step button is enabled only while the list has an item on that side: at the last point there
  // is nothing to step on to, at the first nothing to step back to.
  Buttons.OK_Next->setEnabled(AIndex < Stavba.BodyLinie->GetLastIndex());
  Buttons.OK_Prev->setEnabled(AIndex > Stavba.BodyLinie->GetBaseIndex());
}

bool TDlg_TR_BodLinie::SouradniceZadany() { return EditsGiven({FE_X, FE_Y}); }

bool TDlg_TR_BodLinie::SouradniceVOkne() {
  return CheckInWindow(Data, FE_X->Value(), FE_Y->Value(), "bodu", FE_X, FE_Y);
}

void TDlg_TR_BodLinie::BB_PridejClick() {
  if (!CheckControlsValid(this)) return;
  if (!SouradniceZadany() || !SouradniceVOkne()) return;
  const std::int32_t cislo = IE_CisloBodu->Value();
  if (!NumberIsFree(*Stavba.BodyLinie, cislo)) {
    ShowEntryError(FormatInt("Bod číslo %d již existuje!", cislo), IE_CisloBodu);
    return;
  }
  auto* b = new TTRBodTerenu(&Data);
  b->Cislo = cislo;
  b->Bod = {FE_X->Value(), FE_Y->Value(), 0};
  const std::int32_t index = Stavba.BodyLinie->Add(b);
  if (Vlastnik) {
    // The table needs its new row before that row can take the focus. List indexes run one ahead
    // of the rows: index 1 is row 0.
    Vlastnik->CG_BodyLinie->Rows().Add();
    Vlastnik->CG_BodyLinie->Cells()->SetFocusedRow(index - 1);
    Vlastnik->CG_BodyLinie->Cells()->RefreshAll();
  }
  Zmeneno = true;
  // The dialog stays open for the next point, so the number just used is replaced by a free one.
  IE_CisloBodu->SetValue(NextFreeNumber(*Stavba.BodyLinie, 0));
  FE_X->setFocus();
}

bool TDlg_TR_BodLinie::FormCloseQuery() {
  if (Rezim != 2) return true;
  if (!SouradniceZadany()) return false;
  if (!CheckControlsValid(this)) return false;
  if (!SouradniceVOkne()) return false;
  const std::int32_t cislo = IE_CisloBodu->Value();
  // An unchanged number skips the test, since the edited point itself bears it: 5 may stay 5, but
  // changing it to 7 needs 7 to be free.
  if (cislo != PuvodniCislo && !NumberIsFree(*Stavba.BodyLinie, cislo)) {
    ShowEntryError(FormatInt("Bod číslo %d již existuje!", cislo), IE_CisloBodu);
    return false;
  }
  TTRBodTerenu* b = BodAt(Stavba, IndexPolozky);
  b->Cislo = cislo;
  // Both old coordinates are read before the assignment replaces them.
  b->Bod = {UpravenaHodnota(*FE_X, b->Bod.X), UpravenaHodnota(*FE_Y, b->Bod.Y), 0};
  Zmeneno = true;
  if (Vlastnik) Vlastnik->CG_BodyLinie->Cells()->RefreshAll();
  if (Pokracovani == 0) return true;
  // The point is found again by its stored number, and the neighbour is counted from there.
  const std::int32_t index = NeighbourIndex(*Stavba.BodyLinie, IndexOfNumber(*Stavba.BodyLinie, cislo), Pokracovani);
  if (Vlastnik) Vlastnik->CG_BodyLinie->Cells()->SetFocusedRow(index - 1);
  NactiBod(index);
  // Refusing to close keeps the dialog open on the neighbour just loaded; the point left behind is
  // already stored.
  return false;
}

void TDlg_TR_BodLinie::done(int Result) {
  // Only an accepted close is checked and may be refused; a cancel goes straight through.
  if (Result == Accepted && !FormCloseQuery()) return;
  QDialog::done(Result);
}

void TDlg_TR_BodLinie::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_X->setFocus();
}

static bool OtevriDialog(std::int32_t Mode, std::int32_t Index, TTRData& Data, TDlg_1LiniovaStavba* Vlastnik,
                         TTRLiniovaStavba& Stavba) {
  TDlg_TR_BodLinie dialog(Data, Vlastnik, Stavba, Vlastnik);
  dialog.Inicializuj(Mode, Index);
  dialog.exec();
  // Every stored point changes the axis, also one stored with a step before a cancel.
  return dialog.Zmeneno;
}

bool OtevriNovyBodLinie(TTRData& Data, TDlg_1LiniovaStavba* Vlastnik, TTRLiniovaStavba& Stavba) {
  return OtevriDialog(1, 0, Data, Vlastnik, Stavba);
}

bool OtevriEditaciBoduLinie(std::int32_t Index, TTRData& Data, TDlg_1LiniovaStavba* Vlastnik,
                            TTRLiniovaStavba& Stavba) {
  // NactiBod dereferences the item, so an index outside the list is turned away before a dialog is
  // made.
  if (!Stavba.BodyLinie->ValidIndex(Index)) return false;
  return OtevriDialog(2, Index, Data, Vlastnik, Stavba);
}
