/*
 * Runs the one-anchor dialog from opening to writing the result into the active stage. The three
 * opening functions go through RunDialog, which sets Panel and Properties before Setup, because
 * Setup reads both to choose the rows and limits. LoadValues fills the fields, CheckEntries judges
 * them and Transfer copies them into an anchor: a fresh one in AddAnchor, or the edited one in
 * AcceptOK. Panel supplies the stage, the anchor list, the grid and the layer, so without it
 * nothing can be written. Anchors are addressed by their index in the list, which starts at
 * GetBaseIndex, while the panel's grid counts rows from zero.
 */
#include "QLZ_Dlg_1Kotva.h"

#include "ComUtils.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

using namespace velt;

std::function<void(TQL_Dlg_1_Kotva*)> OnAnchorDialogShown;

namespace {

constexpr char kUnit[] = "QLZ_Dlg_1Kotva";
// The panel's source declares the same three quantity numbers for its column headers; change them
// together, or the dialog and the grid show different units.
constexpr int kForce = 30, kSmallLength = 5, kModulus = 47;

// A field of the anchor in its quantity, with two decimals and the range its reader takes (none
// for the head, which the quantity bounds and the stage's world); never empty.
void AnchorEntry(TFloatEdit* Edit, QLabel* UnitLabel, int Quantity, std::optional<TFieldRange> Range) {
  Edit->AttrRange()->SetAllowEmpty(false);
  QuantityEntry(Edit, Quantity, {.UnitLabel = UnitLabel, .DecPlaces = 2, .Range = Range});
  Edit->SetExitChecks(ecFormat | ecRange);
  Edit->setFixedWidth(83);
}

// isHidden looks at the widget's own state and not at its parents', so a row that Setup has shown
// counts as usable even before the dialog itself is on screen.
bool Usable(const QWidget* W) { return W->isEnabled() && !W->isHidden(); }

// An entry that cannot be read counts as 0. CheckEntries runs the form's validity check before it
// reads any value this way.
double ValueOf(const TFloatEdit* E) {
  try {
    return E->Value();
  } catch (...) {
    return 0.0;
  }
}

// Builds the dialog on the stack, so it is gone when this returns. The result is true only after
// an accepted OK; mode 1 ends with false even when anchors were added, because AcceptOK refuses
// that mode. An exception from the set-up or from the run also ends as false.
bool RunDialog(TSubForm_Kotvy2D* Panel, TKotvaProperties Properties, int Mode, const TKotvaValues& Values,
               std::int32_t Index) {
  try {
    TQL_Dlg_1_Kotva dialog(Panel);
    dialog.Panel = Panel;
    dialog.Properties = Properties;
    dialog.Setup(Mode, Values, Index);
    if (Panel) {
      const QWidget* grid = list_grid::Widget(Panel->CG_Kotvy);
      PlaceFormAtPoint(&dialog, grid->mapToGlobal(grid->rect().bottomLeft()), grid->mapToGlobal(QPoint(0, 0)));
    }
    // With the hook set there is no modal loop: the hook works on the visible dialog, and the
    // outcome is read from the result it left behind.
    if (OnAnchorDialogShown) {
      dialog.show();
      OnAnchorDialogShown(&dialog);
      const bool ok = dialog.result() == QDialog::Accepted;
      dialog.hide();
      return ok;
    }
    return dialog.exec() == QDialog::Accepted;
  } catch (...) {
    return false;
  }
}

}  // namespace

// The initialiser is positional, so its order must match the fields of TKotvaValues. The head's Y
// goes into Z.
TKotvaValues AnchorToValues(const TQLKotva* Anchor) {
  const TQLKotva fresh;
  const TQLKotva& k = Anchor ? *Anchor : fresh;
  return TKotvaValues{k.Pocatek.X, k.Pocatek.Y, k.Delka, k.Sklon, k.VzdalMeziKotvami, k.Prumer, k.Sila, k.Modul,
                      k.HodnotaProgramu, k.Dopnuti};
}

bool ShowNewAnchorDialog(const TKotvaValues& Values, TSubForm_Kotvy2D* Panel, TKotvaProperties Properties) {
  return RunDialog(Panel, Properties, 1, Values, -1);
}

// Index is the anchor's number in the list, not a grid row; callers add GetBaseIndex to the row.
// The index must be valid here, as the anchor is read before the dialog can check it.
bool ShowEditAnchorDialog(TSubForm_Kotvy2D* Panel, std::int32_t Index, TKotvaProperties Properties) {
  if (!Panel || !Panel->List()) return false;
  return RunDialog(Panel, Properties, 2, AnchorToValues(Panel->List()->GetKotva(Index)), Index);
}

bool ShowDrawnAnchorDialog(const TKotvaValues& Values, TSubForm_Kotvy2D* Panel, TKotvaProperties Properties) {
  return RunDialog(Panel, Properties, 5, Values, -1);
}

TQL_Dlg_1_Kotva::TQL_Dlg_1_Kotva(QWidget* Parent) : QDialog(Parent) {
  auto* outer = new QVBoxLayout(this);
  GB_Parametry = new QGroupBox(QStringLiteral("Parametry kotvy"), this);
  auto* grid = new QGridLayout(GB_Parametry);
  int r = 0;
  // Builds one row and stores the caption and the field through the references. The order of the
  // calls also fixes the order of Units, which Setup indexes in parallel with its own arrays; a
  // row added or moved here has to be added or moved there too.
  auto row = [&](const char* Caption, QLabel*& L, TFloatEdit*& E, int Quantity, std::optional<TFieldRange> Range) {
    L = new QLabel(QString::fromUtf8(Caption), GB_Parametry);
    E = new TFloatEdit(GB_Parametry);
    auto* unit = new QLabel(GB_Parametry);
    Units.push_back(unit);
    AnchorEntry(E, unit, Quantity, Range);
    grid->addWidget(L, r, 0);
    grid->addWidget(E, r, 1);
    grid->addWidget(unit, r, 2);
    ++r;
  };
  // The depth's range is the world's, set as the dialog opens.
  row("Počátek X :", L_PocatekX, FE_PocatekX, ql_unit::kMainLength, FieldRange(TQLKotva::kPocatekRange));
  row("Hloubka :", L_PocatekZ, FE_PocatekZ, ql_unit::kMainLength, std::nullopt);
  row("Délka :", L_Delka, FE_Delka, ql_unit::kMainLength, FieldRange(TQLKotva::kDelkaRange));
  row("Sklon :", L_Sklon, FE_Sklon, ql_unit::kAngle, FieldRange(TQLKotva::kSklonRange));
  row("Vzdál. mezi kotv. :", L_Vzdal, FE_VzdalMeziKotvami, ql_unit::kMainLength, FieldRange(TQLKotva::kVzdalRange));
  row("Průměr:", L_Prumer, FE_Prumer, kSmallLength, FieldRange(TQLKotva::kPrumerRange));
  row("Modul pružnosti :", L_Modul, FE_Modul, kModulus, FieldRange(TQLKotva::kModulRange));
  row("Síla :", L_Sila, FE_Sila, kForce, FieldRange(TQLKotva::kSilaRange));
  outer->addWidget(GB_Parametry);
  CB_Dopnuti = new QCheckBox(QStringLiteral("&Dopnutí kotvy"), this);
  outer->addWidget(CB_Dopnuti);
  GB_Dopnuti = new QGroupBox(this);
  auto* dop = new QHBoxLayout(GB_Dopnuti);
  L_SilaDopnuti = new QLabel(QString::fromUtf8("Síla v kotvě :"), GB_Dopnuti);
  FE_SilaDopnuti = new TFloatEdit(GB_Dopnuti);
  auto* dopUnit = new QLabel(GB_Dopnuti);
  AnchorEntry(FE_SilaDopnuti, dopUnit, kForce, FieldRange(TQLKotva::kSilaDopnutiRange));
  dop->addWidget(L_SilaDopnuti);
  dop->addWidget(FE_SilaDopnuti);
  dop->addWidget(dopUnit);
  outer->addWidget(GB_Dopnuti);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_Pridej = new QPushButton(QString::fromUtf8("&Přidej"), this);
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  for (QPushButton* b : {BB_Pridej, BB_OK, BB_Storno}) buttons->addWidget(b);
  outer->addLayout(buttons);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { AddAnchor(); });
  // The dialog closes only if the entry was written; after a refusal it stays open with the typed
  // values.
  connect(BB_OK, &QPushButton::clicked, this, [this] {
    if (AcceptOK()) accept();
  });
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  // clicked comes from the user's action and not from setChecked, so LoadValues can set the box
  // without the force being reset by CB_DopnutiClick.
  connect(CB_Dopnuti, &QCheckBox::clicked, this, [this] { CB_DopnutiClick(); });
}

TQLFaze* TQL_Dlg_1_Kotva::Stage() const { return Panel ? Panel->Stage() : nullptr; }

// Looks the anchor up anew on each call and gives null when Index lies outside the list, as it
// does with the -1 of modes 1 and 5 if the list starts at zero or above.
TQLKotva* TQL_Dlg_1_Kotva::Edited() const {
  TQLKotvaList* list = Panel ? Panel->List() : nullptr;
  if (!list || Index < list->GetBaseIndex() || Index > list->GetLastIndex()) return nullptr;
  return list->GetKotva(Index);
}

// Fills the fields of hidden rows as well, since Transfer reads every field back whether it is
// shown or not. The force goes into both force fields, and Hodnota, which has no field, is kept in
// hodnota_.
void TQL_Dlg_1_Kotva::LoadValues(const TKotvaValues& V) {
  FE_PocatekX->SetValue(V.X);
  FE_PocatekZ->SetValue(V.Z);
  FE_Delka->SetValue(V.Delka);
  FE_Sklon->SetValue(V.Sklon);
  FE_VzdalMeziKotvami->SetValue(V.Vzdal);
  FE_Prumer->SetValue(V.Prumer);
  FE_Modul->SetValue(V.Modul);
  FE_Sila->SetValue(V.Sila);
  FE_SilaDopnuti->SetValue(V.Sila);
  CB_Dopnuti->setChecked(V.Dopnuti);
  hodnota_ = V.Hodnota;
}

void TQL_Dlg_1_Kotva::Setup(int AMode, const TKotvaValues& Values, std::int32_t AIndex) {
  Mode = AMode;
  Index = AIndex;
  switch (Mode) {
    case 1:
    case 5: setWindowTitle(QString::fromUtf8("Nová kotva")); break;
    case 2: setWindowTitle(QStringLiteral("Editace kotvy")); break;
    default: RaiseInternalError(kUnit, 2);
  }
  // Without a stage the head's Z keeps the open range from the constructor. With one, only the two
  // limits are replaced; whether they are inclusive and whether empty is allowed stay as they
  // were.
  if (Stage()) {
    double mn = 0, mx = 0;
    Stage()->GetXLimits(mn, mx);
    // The anchor's head stands within the stage's world.
    TFloatRangeAttr* range = FE_PocatekZ->AttrRange();
    SetFieldRange(range, TFieldRange{mn, mx, range->IncludeMin(), range->IncludeMax()}, range->AllowEmpty());
  }
  // The re-tensioning controls start hidden in every mode; only mode 2 with an anchor that has a
  // Prev brings them back below.
  HideControls({GB_Dopnuti, CB_Dopnuti, L_SilaDopnuti, FE_SilaDopnuti});
  if (Properties == kotva_property::kSlopes) L_PocatekZ->setText(QString::fromUtf8("Počátek Z :"));
  // Only the rows of the set's properties (the rows in the order the constructor made them).
  const int bits[8] = {kotva_property::kX,     kotva_property::kZ,      kotva_property::kDelka, kotva_property::kSklon,
                       kotva_property::kVzdal, kotva_property::kPrumer, kotva_property::kModul, kotva_property::kSila};
  QWidget* const labels[8] = {L_PocatekX, L_PocatekZ, L_Delka, L_Sklon, L_Vzdal, L_Prumer, L_Modul, L_Sila};
  QWidget* const edits[8] = {FE_PocatekX, FE_PocatekZ, FE_Delka, FE_Sklon, FE_VzdalMeziKotvami, FE_Prumer, FE_Modul,
                             FE_Sila};
  for (int i = 0; i < 8; ++i) {
    const bool shown = HasProperty(Properties, bits[i]);
    labels[i]->setVisible(shown);
    edits[i]->setVisible(shown);
    Units[std::size_t(i)]->setVisible(shown);
  }
  LoadValues(Values);
  if (Mode == 1) {
    BB_OK->hide();
    BB_Pridej->show();
  } else if (Mode == 5) {
    BB_OK->show();
    BB_Pridej->hide();
  } else {
    const TQLKotva* k = Edited();
    // An anchor with a Prev has its own data fixed: the rows are disabled, the ordinary force row
    // gives way to the re-tensioning force, and only that force and its check box can be edited.
    if (k && k->Prev) {
      DisableControls({L_PocatekX, FE_PocatekX, L_PocatekZ, FE_PocatekZ, L_Delka, FE_Delka, L_Sklon, FE_Sklon, L_Vzdal,
                       FE_VzdalMeziKotvami, L_Prumer, FE_Prumer, L_Modul, FE_Modul, L_Sila, FE_Sila});
      HideControls({L_Sila, FE_Sila});
      ShowControls({CB_Dopnuti, GB_Dopnuti, L_SilaDopnuti, FE_SilaDopnuti});
      ApplyDopnutiEnabling();
    }
    BB_OK->show();
    BB_Pridej->hide();
  }
}

// Does nothing while the check box is hidden, so the force field follows the box only for an
// anchor taken over from an earlier stage.
void TQL_Dlg_1_Kotva::ApplyDopnutiEnabling() {
  if (CB_Dopnuti->isHidden()) return;
  SetControlsEnabled(CB_Dopnuti->isChecked(), {GB_Dopnuti, L_SilaDopnuti, FE_SilaDopnuti});
}

void TQL_Dlg_1_Kotva::CB_DopnutiClick() {
  ApplyDopnutiEnabling();
  // Unticking discards the typed force and returns to the previous stage's one: with 100 in Prev
  // and 150 typed, the field shows 100 again.
  if (!CB_Dopnuti->isChecked()) {
    const TQLKotva* k = Edited();
    if (k) FE_SilaDopnuti->SetValue(k->Prev ? k->Prev->Sila : k->Sila);
  }
}

void TQL_Dlg_1_Kotva::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // In mode 5 the head, length and slope already come from the drawn line, so typing starts at the
  // spacing. A disabled or hidden field is skipped, which leaves the focus alone for a taken-over
  // anchor.
  if (Mode == 5 && Usable(FE_VzdalMeziKotvami)) FE_VzdalMeziKotvami->setFocus();
  else if (Usable(FE_PocatekX)) FE_PocatekX->setFocus();
}

// The form's own checks come first, since the comparison of heads needs readable numbers. In mode
// 2 the edited anchor is left out of the comparison, or it would clash with itself whenever its
// head is unchanged.
bool TQL_Dlg_1_Kotva::CheckEntries() {
  if (!CheckControlsValid(this)) return false;
  const TQLKotvaList* list = Panel ? Panel->List() : nullptr;
  if (!list) return false;
  std::int32_t number = 0;
  if (AnchorWithSameHead(*list, Mode == 2 ? Edited() : nullptr, ValueOf(FE_PocatekX), ValueOf(FE_PocatekZ), number)) {
    char text[160];
    std::snprintf(text, sizeof text,
                  Properties == kotva_property::kSheetingDesign ? "Je zadána stejná hloubka jako u kotvy č. %d"
                                                                : "Je zadán stejný počátek jako u kotvy č. %d",
                  number);
    AppMessageDlg(std::string(text) + "\nOpravte zadání!", mkError, mbOK, 0, -1);
    if (Usable(FE_PocatekX)) FE_PocatekX->setFocus();
    else if (Usable(FE_PocatekZ)) FE_PocatekZ->setFocus();
    return false;
  }
  return true;
}

// Overwrites the whole set of editable values, including those of hidden rows, and ends with the
// derived end points.
void TQL_Dlg_1_Kotva::Transfer(TQLKotva& K) const {
  K.Pocatek = TXYPt{ValueOf(FE_PocatekX), ValueOf(FE_PocatekZ)};
  K.Sklon = ValueOf(FE_Sklon);
  K.Delka = ValueOf(FE_Delka);
  K.VzdalMeziKotvami = ValueOf(FE_VzdalMeziKotvami);
  K.Sila = ValueOf(FE_Sila);
  K.Prumer = ValueOf(FE_Prumer);
  K.Modul = ValueOf(FE_Modul);
  K.HodnotaProgramu = hodnota_;
  K.Dopnuti = CB_Dopnuti->isChecked();
  // Must follow the assignment from FE_Sila above: for a taken-over anchor the valid force is the
  // one in the re-tensioning field.
  if (Mode == 2 && K.Prev) K.Sila = ValueOf(FE_SilaDopnuti);
  // The end points follow the head, the length and the slope.
  K.CalcKonec();
}

bool TQL_Dlg_1_Kotva::AddAnchor() {
  // A stage exists only through Panel, so passing this test also makes the uses of Panel below
  // valid.
  if (!CheckEntries() || !Stage()) return false;
  if (Panel->Layer) Panel->Layer->Invalidate();
  auto k = std::make_unique<TQLKotva>();
  Transfer(*k);
  TQLFaze* stage = Stage();
  const std::int32_t before = stage->GetKotvy().GetCount();
  std::int32_t index = -1;
  stage->AddKotva(index, k.release());
  // Success is judged by the list having grown, not by the index. Only then does the panel get its
  // new row.
  bool added = stage->GetKotvy().GetCount() > before;
  if (added) {
    // Turns the list index into a grid row: with a base of 1, index 4 is row 3. The row is in the
    // grid before OnKotvaAdded runs.
    Panel->RowAdded(index - stage->GetKotvy().GetBaseIndex());
    if (Panel->OnKotvaAdded) Panel->OnKotvaAdded(index);
  } else {
    AppMessageDlg("Kotva není správně zadána!\nOpravte zadání!", mkError, mbOK, 0, -1);
    if (Usable(FE_PocatekX)) FE_PocatekX->setFocus();
  }
  if (Panel->Layer) Panel->Layer->Refresh();
  // Mode 1 stays open for the next anchor, so the focus returns to the first field.
  if (added && Mode == 1 && Usable(FE_PocatekX)) FE_PocatekX->setFocus();
  return added;
}

bool TQL_Dlg_1_Kotva::AcceptOK() {
  // OK in mode 5 adds the drawn anchor; in mode 2 it writes into the existing one; in mode 1 it
  // refuses.
  if (Mode == 5) return AddAnchor();
  if (Mode != 2 || !CheckEntries()) return false;
  TQLKotva* k = Edited();
  if (!k) return false;
  // The layer is invalidated before Transfer moves the anchor and refreshed once the stage has
  // been told of the change.
  if (Panel->Layer) Panel->Layer->Invalidate();
  Transfer(*k);
  Stage()->UpdateKotvy();
  Stage()->KotvaChanged(Index);
  if (Panel->Layer) Panel->Layer->Refresh();
  Panel->RepaintRow(Panel->CurrentRow());
  return true;
}
