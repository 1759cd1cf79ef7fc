/*
 * Edits the number and coordinates of one terrain point in a modal dialog, adding new points in
 * mode 1 or changing a stored one in mode 2. The openers at the end build the dialog, call
 * Inicializuj and run it, then report whether anything was stored. Typing in the local or the
 * global coordinates recalculates the other pair, with Filling suppressing this while code fills
 * the edits. New points are stored by BB_PridejClick and edited ones by FormCloseQuery, which done
 * calls before it accepts. Both write the local coordinates to the shared list and refresh the
 * panel's table when there is one.
 */
#include "RiruzZ_Dlg_3D_Bod.h"

#include "FClasses.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "Riruz_Base.h"
#include "RiruzZ_SubForm_BodyTerenu.h"
#include "RiruzZ_Util.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace velt::riruz;

namespace {

// The cast is unchecked, so the list given to the dialog may hold only TTRBodTerenu or types
// derived from it.
TTRBodTerenu* BodAt(const TWRCollection& List, std::int32_t Index) {
  return static_cast<TTRBodTerenu*>(List.GetItem(Index));
}

}  // namespace

TDlg_TR_3D_Bod::TDlg_TR_3D_Bod(TTRData& AData, TSubForm_BodyTerenu* APanel, QWidget* Parent)
    : TDlg_TR_3D_Bod(AData, *AData.Body, AData.PosledniCisla[0], APanel, "RiruzZ_Dlg_3D_Bod", Parent) {}

// The list and the last-number counter are kept by reference: both must outlive the dialog, and
// adding a point changes the caller's counter directly.
TDlg_TR_3D_Bod::TDlg_TR_3D_Bod(TTRData& AData, TWRCollection& ASeznam, std::int32_t& APosledniCislo,
                               TTerrainItemPanel* APanel, const char* AUnit, QWidget* Parent)
    : QDialog(Parent), Data(AData), Seznam(ASeznam), PosledniCislo(APosledniCislo), Panel(APanel), Unit(AUnit) {
  setObjectName(QStringLiteral("Dlg_TR_3D_Bod"));
  setWindowTitle(QStr("Souřadnice bodu"));
  auto* layout = new QVBoxLayout(this);
  // With a fixed-size constraint the window follows its size hint, so it shrinks when Inicializuj
  // hides the global groups.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  GB_3DBod = new QGroupBox(QStr("Lokální souřadnice"), this);
  GB_3DBod->setObjectName(QStringLiteral("GB_3DBod"));
  auto* local = new QGridLayout(GB_3DBod);
  FE_X = AddCoordinateRow(GB_3DBod, local, 0, "FE_X", "Souřadnice X:");
  FE_Y = AddCoordinateRow(GB_3DBod, local, 1, "FE_Y", "Souřadnice Y:");
  FE_Z = AddCoordinateRow(GB_3DBod, local, 2, "FE_Z", "Souřadnice Z:");
  layout->addWidget(GB_3DBod);

  GB_GlobalniSS = new QGroupBox(QStr("Globální souřadný systém"), this);
  GB_GlobalniSS->setObjectName(QStringLiteral("GB_GlobalniSS"));
  auto* system = new QVBoxLayout(GB_GlobalniSS);
  CB_SS = new QCheckBox(GB_GlobalniSS);
  CB_SS->setObjectName(QStringLiteral("CB_SS"));
  system->addWidget(CB_SS);
  layout->addWidget(GB_GlobalniSS);

  FGB_GlobalniSouradnice = new QGroupBox(QStr("Globální souřadnice"), this);
  FGB_GlobalniSouradnice->setObjectName(QStringLiteral("FGB_GlobalniSouradnice"));
  auto* global = new QGridLayout(FGB_GlobalniSouradnice);
  FE_GX = AddCoordinateRow(FGB_GlobalniSouradnice, global, 0, "FE_GX", "Souřadnice X:");
  FE_GY = AddCoordinateRow(FGB_GlobalniSouradnice, global, 1, "FE_GY", "Souřadnice Y:");
  FE_GZ = AddCoordinateRow(FGB_GlobalniSouradnice, global, 2, "FE_GZ", "Souřadnice Z:");
  layout->addWidget(FGB_GlobalniSouradnice);

  auto* number = new QHBoxLayout;
  number->addWidget(new QLabel(QStr("Číslo:"), this));
  IE_CisloBodu = new TIntEdit(this);
  IE_CisloBodu->setObjectName(QStringLiteral("IE_CisloBodu"));
  SetupNumberEdit(IE_CisloBodu);
  IE_CisloBodu->setText(QStringLiteral("1"));
  number->addWidget(IE_CisloBodu);
  number->addStretch();
  layout->addLayout(number);
  // The buttons receive the address of Pokracovani, which FormCloseQuery reads afterwards: 0
  // closes the dialog, another value leads on to a neighbour.
  Buttons = AddDialogButtons(this, layout, &Pokracovani);

  // The clicked signal comes from the user and not from setChecked, so setting the box in code
  // leaves the choice stored in Data alone.
  connect(CB_SS, &QCheckBox::clicked, this, [this] { CB_SSClick(); });
  for (TFloatEdit* e : {FE_X, FE_Y})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Filling) PrepocitejNaGlobalni(false);
    };
  for (TFloatEdit* e : {FE_GX, FE_GY})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Filling) PrepocitejNaLokalni();
    };
  // Elevations are the same in both systems.
  connect(FE_Z, &QLineEdit::textEdited, this, [this](const QString& T) { FE_GZ->setText(T); });
  // textEdited is not emitted for setText, so the two elevation edits mirror each other without
  // looping.
  connect(FE_GZ, &QLineEdit::textEdited, this, [this](const QString& T) { FE_Z->setText(T); });
  connect(Buttons.Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
}

void TDlg_TR_3D_Bod::NastavTitulky() {
  CB_SS->setText(QStr("Zadávat v systému " + NazevSouradnehoSystemu(Data.SouradnySystem->Druh)));
  switch (Rezim) {
    case 1: setWindowTitle(QStr("Nový bod")); break;
    case 2: setWindowTitle(QStr("Editace bodu")); break;
    default: RaiseInternalError(Unit, 2);
  }
}

void TDlg_TR_3D_Bod::Inicializuj(std::int32_t Mode, const TXYPt* Position, std::int32_t AIndex) {
  velt::ScopedFlag fillingGuard(Filling);
  Rezim = Mode;
  Index = AIndex;
  NastavTitulky();
  if (Mode == 1) {
    ShowDialogButtons(Buttons, false);
    if (Position) {
      FE_X->SetValue(Position->X);
      FE_Y->SetValue(Position->Y);
    }
    IE_CisloBodu->SetValue(ProposedNumber(Seznam, PosledniCislo));
    PuvodniCislo = 0;
  } else if (Mode == 2) {
    ShowDialogButtons(Buttons, true);
    NactiBod(AIndex);
  } else {
    RaiseInternalError(Unit, 1);
  }
  const bool global = Data.GlobalniZadani;
  GB_GlobalniSS->setVisible(global);
  FGB_GlobalniSouradnice->setVisible(global);
  CB_SS->setEnabled(global);
  // The box must be clear here because the unforced PrepocitejNaGlobalni below returns at once
  // when it is checked. NastavPristupnost then restores the check mark from Data.
  CB_SS->setChecked(false);
  fillingGuard.Release();
  PrepocitejNaGlobalni(false);
  NastavPristupnost();
}

// Fills only the local coordinates and the global elevation. The caller has to run
// PrepocitejNaGlobalni afterwards, or the global X and Y would still show the previous point.
void TDlg_TR_3D_Bod::NactiBod(std::int32_t AIndex) {
  const velt::ScopedFlag fillingGuard(Filling);
  Index = AIndex;
  const TTRBodTerenu* b = BodAt(Seznam, AIndex);
  FE_X->SetValue(b->Bod.X);
  FE_Y->SetValue(b->Bod.Y);
  FE_Z->SetValue(b->Bod.Z);
  FE_GZ->SetValue(b->Bod.Z);
  IE_CisloBodu->SetValue(b->Cislo);
  PuvodniCislo = b->Cislo;
  // With indexes running from 1 to 3, point 3 disables the step forward and point 1 the step back.
  Buttons.OK_Next->setEnabled(AIndex < Seznam.GetLastIndex());
  Buttons.OK_Prev->setEnabled(AIndex > Seznam.GetBaseIndex());
}

// Opens one coordinate set for typing: the global one when both Data flags are set, otherwise the
// local one. The restriction for generated points comes last, since it must override what was
// enabled before.
void TDlg_TR_3D_Bod::NastavPristupnost() {
  const bool global = Data.GlobalniZadani;
  const bool inSystem = global && Data.GlobalniZadaniVrtu;
  for (QWidget* w : {static_cast<QWidget*>(FE_X), static_cast<QWidget*>(FE_Y), static_cast<QWidget*>(FE_Z)})
    w->setEnabled(!inSystem);
  if (global) {
    for (QWidget* w : {static_cast<QWidget*>(FE_GX), static_cast<QWidget*>(FE_GY), static_cast<QWidget*>(FE_GZ),
                       static_cast<QWidget*>(FGB_GlobalniSouradnice)})
      w->setEnabled(inSystem);
    CB_SS->setChecked(inSystem);
  }
  if (Seznam.ValidIndex(Index) && Rezim == 2) {
    const bool generated = BodAt(Seznam, Index)->Generovany;
    // Only the elevation of a generated boundary point is the user's.
    if (generated)
      for (QWidget* w : {static_cast<QWidget*>(FE_X), static_cast<QWidget*>(FE_Y),
                         static_cast<QWidget*>(IE_CisloBodu), static_cast<QWidget*>(FE_GX),
                         static_cast<QWidget*>(FE_GY)})
        w->setEnabled(false);
    else
      IE_CisloBodu->setEnabled(true);
  }
}

void TDlg_TR_3D_Bod::CB_SSClick() {
  Data.GlobalniZadaniVrtu = CB_SS->isChecked();
  NastavPristupnost();
}

// Forced converts even when the box is checked, which is needed after a neighbour's local values
// were loaded.
void TDlg_TR_3D_Bod::PrepocitejNaGlobalni(bool Forced) {
  if ((!Forced && CB_SS->isChecked()) || !Data.GlobalniZadani) return;
  LocalToGlobal(Data, FE_X, FE_Y, FE_GX, FE_GY);
}

// The condition is the reverse of the unforced one in PrepocitejNaGlobalni, so a typed value
// converts in one direction and its result is not converted back.
void TDlg_TR_3D_Bod::PrepocitejNaLokalni() {
  if (CB_SS->isChecked() && Data.GlobalniZadani) GlobalToLocal(Data, FE_GX, FE_GY, FE_X, FE_Y);
}

bool TDlg_TR_3D_Bod::KontrolaPolozek(std::int32_t Cislo) {
  // In edit mode the point itself is handed to the placement check, so that it can be told apart
  // from the others.
  const TTRBase* self = Rezim == 2 && Seznam.ValidIndex(Index) ? BodAt(Seznam, Index) : nullptr;
  return CheckPlacement(Data, FE_X, FE_Y, Cislo, self, "bodu", "bodu.") &&
         CheckNumber(Seznam, Cislo, PuvodniCislo, "Bod číslo %d již existuje!", "Číslo bodu může být maximálně %d.",
                     IE_CisloBodu);
}

TTRBodTerenu* TDlg_TR_3D_Bod::NovyBod() { return new TTRBodTerenu(&Data); }

void TDlg_TR_3D_Bod::BB_PridejClick() {
  if (!CheckControlsValid(this)) return;
  if (!EditsGiven({FE_X, FE_Y, FE_Z, IE_CisloBodu})) return;
  // Points added earlier in this session stay in the list, and Zmeneno still reports them after
  // the rejection.
  if (Seznam.GetCount() >= kMaxPocetBodu) {
    ShowEntryError(FormatInt("Maximální počet bodů je %d !", kMaxPocetBodu));
    QDialog::done(Rejected);
    return;
  }
  const std::int32_t cislo = IE_CisloBodu->Value();
  if (!KontrolaPolozek(cislo)) return;
  std::unique_ptr<TTRBodTerenu> bod(NovyBod());
  bod->Bod = {FE_X->Value(), FE_Y->Value(), FE_Z->Value()};
  bod->Cislo = cislo;
  // Until release the smart pointer frees the point on an early exit; from here on it no longer
  // owns it.
  const std::int32_t index = Seznam.Add(bod.release());
  if (Panel) {
    Panel->Grid->Rows().Add();
    // The grid row is one less than the list index: index 5 focuses row 4.
    Panel->Grid->Cells()->SetFocusedRow(index - 1);
    Panel->ObnovTabulku();
  }
  PosledniCislo = cislo;
  Zmeneno = true;
  // The job is changed by the point itself, not only when the dialog closes.
  Data.SetModified(true);
  if (ZeSceny) {
    QDialog::done(Accepted);
    return;
  }
  // Clearing the edits one by one must not start conversions from half-empty coordinates.
  velt::ScopedFlag fillingGuard(Filling);
  IE_CisloBodu->SetValue(NextFreeNumber(Seznam, cislo));
  for (TFloatEdit* e : {FE_X, FE_Y, FE_Z, FE_GX, FE_GY, FE_GZ}) e->clear();
  fillingGuard.Release();
  if (FE_X->isEnabled()) FE_X->setFocus();
}

// Returns true when the dialog may close. False means either a failed check or a successful save
// followed by a move to the neighbour.
bool TDlg_TR_3D_Bod::FormCloseQuery() {
  if (!CheckControlsValid(this)) return false;
  if (Rezim != 2) return true;
  if (!EditsGiven({FE_X, FE_Y, FE_Z, IE_CisloBodu})) return false;
  const std::int32_t cislo = IE_CisloBodu->Value();
  if (!KontrolaPolozek(cislo)) return false;
  TTRBodTerenu* bod = BodAt(Seznam, Index);
  bod->Cislo = cislo;
  bod->Bod = {FE_X->Value(), FE_Y->Value(), FE_Z->Value()};
  Seznam.Sort();
  if (Panel) Panel->ObnovTabulku();
  Zmeneno = true;
  if (Pokracovani == 0) return true;
  // Sorting may have moved the point, so its position is looked up again by pointer instead of
  // taken from Index.
  const std::int32_t index = NeighbourIndex(Seznam, Seznam.IndexOf(bod), Pokracovani);
  if (Panel) Panel->FocusItem(index);
  NactiBod(index);
  PrepocitejNaGlobalni(true);
  // The neighbour may differ in being generated, so the enabled edits are worked out anew.
  NastavPristupnost();
  return false;
}

// Cancelling skips the checks and the saving; only acceptance can be held back.
void TDlg_TR_3D_Bod::done(int Result) {
  if (Result == Accepted && !FormCloseQuery()) return;
  QDialog::done(Result);
}

// The last branch serves a generated point, where X is disabled but Z may be open.
void TDlg_TR_3D_Bod::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (ZeSceny && FE_Z->isEnabled())
    FE_Z->setFocus();
  else if (FE_X->isEnabled())
    FE_X->setFocus();
  else if (FE_Z->isEnabled())
    FE_Z->setFocus();
}

static bool OtevriDialog(TSubForm_BodyTerenu* Panel, std::int32_t Mode, const TXYPt* Position, std::int32_t Index,
                         bool FromScene) {
  if (!Panel || !Panel->Data) return false;
  TDlg_TR_3D_Bod dialog(*Panel->Data, Panel, Panel);
  dialog.ZeSceny = FromScene;
  dialog.Inicializuj(Mode, Position, Index);
  if (!FromScene) PlaceDialogAtGrid(&dialog, Panel->CG_3D_Body);
  dialog.exec();
  // Zmeneno is returned rather than the result of exec, because points may have been stored before
  // the user finally cancelled.
  return dialog.Zmeneno;
}

bool OtevriNovyBod(TSubForm_BodyTerenu* Panel, const TXYPt* Position, bool FromScene) {
  return OtevriDialog(Panel, 1, Position, 0, FromScene);
}

bool OtevriEditaciBodu(std::int32_t Index, TSubForm_BodyTerenu* Panel, bool FromScene) {
  return OtevriDialog(Panel, 2, nullptr, Index, FromScene);
}
