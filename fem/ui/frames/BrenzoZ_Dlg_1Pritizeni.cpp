/*
 * Lets the user add, insert or edit one surcharge of the current stage: a strip, a trapezoid or a
 * point load. The entry functions at the end pass a record to Setup, which copies it into FRec and
 * arranges the controls; on storing, StoreItem writes the controls back into a surcharge of the
 * stage. FRec is the working copy between the two: it keeps the values of fields that are disabled
 * and therefore shown empty, so both validation and storing fall back on it. A surcharge with a
 * predecessor in the previous stage counts as inherited, and only its name and its changed
 * magnitudes can be edited. The Updating flag keeps the handlers quiet while the code itself fills
 * the controls.
 */
#include "BrenzoZ_Dlg_1Pritizeni.h"
#include "QL_EditLimits.h"

#include "BrenzoZ_Pritizeni.h"
#include "Brenzo_Base.h"
#include "Brenzo_PritizeniRules.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QL_FormSupp.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "ScopedFlag.h"
#include "StoredBytes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace velt::brenzo {

namespace {

constexpr int kPointLoad = 32;         // kN/m: a point load per metre run
constexpr int kChangedPointLoad = 32;  // the changed value of a point load

// Visibility is asked relative to the dialog because isVisible() is false for every child until
// the dialog is shown, and Setup already needs the answer before that.
bool Usable(const QWidget* W, const QWidget* Dialog) { return W->isEnabled() && W->isVisibleTo(Dialog); }

// The type buttons' pictures: a strip of equal arrows, a trapezoid of growing ones, one arrow.
QPixmap TypePicture(std::int32_t Typ) {
  QPixmap picture(64, 48);
  picture.fill(QColor(192, 192, 192));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(4, 42, 60, 42);  // the ground
  auto arrow = [&](int X, int Length) {
    p.drawLine(X, 40 - Length, X, 40);
    p.drawLine(X, 40, X - 3, 34);
    p.drawLine(X, 40, X + 3, 34);
  };
  if (Typ == 2) {
    arrow(32, 32);
  } else {
    // The five arrows stand at x = 12, 22, 32, 42 and 52. A strip gives each a length of 24; a
    // trapezoid gives 10, 16, 22, 28 and 34, so the line drawn next over their tails must run from
    // length 10 to length 34.
    for (int i = 0; i < 5; ++i) arrow(12 + 10 * i, Typ == 0 ? 24 : 10 + 6 * i);
    p.drawLine(12, 40 - (Typ == 0 ? 24 : 10), 52, 40 - (Typ == 0 ? 24 : 34));
  }
  return picture;
}

TFloatEdit* AddRow(QGridLayout* Grid, int Row, const char* Label, const char* Name, QLabel** Caption,
                   QLabel** Unit, QWidget* Parent) {
  // Each row's quantity follows the load's kind (SetQuantity); until then a length.
  return AddEditRow(Grid, Row, Label, Name, Parent, ql_unit::kMainLength, {.Places = 11, .DecPlaces = 2}, Caption, Unit);
}

// Called again whenever the type changes, because the first magnitude is a stress for a strip or a
// trapezoid but a different quantity for a point load. The edit and its unit label have to change
// together; a null label is skipped.
void SetQuantity(TFloatEdit* Edit, QLabel* Unit, int Quantity) {
  QuantityEntry(Edit, Quantity, {.Places = 11, .DecPlaces = 2});
  if (Unit) Unit->setText(QString::fromStdString(BracketedUnit(Quantity)));
}

}  // namespace

// Without a surcharge the values come from a default-constructed one, except that slope and
// interface are set to 0 whatever the class defaults are. The record is a copy, so editing it
// leaves the stage untouched until StoreItem runs.
void PritizeniToRecord(IO_MKPPritizeni_Rec& Record, const TBrenzoPritizeni* Surcharge, const TBrenzoBase*) {
  const TBrenzoPritizeni fresh;
  const TBrenzoPritizeni& p = Surcharge ? *Surcharge : fresh;
  Record.Nazev = p.Nazev;
  Record.Typ = p.Typ;
  Record.Q1 = p.Vel1;
  Record.Q2 = p.Vel2;
  Record.X1 = p.X1;
  Record.X2 = p.X2;
  Record.Z1 = p.Z1;
  Record.Z2 = p.Z2;
  Record.Sklon = Surcharge ? p.Sklon : 0.0;
  Record.Rozhrani = Surcharge ? p.Rozhrani : 0;
  Record.ChytatNaRozhrani = p.ChytatNaRozhrani;
  Record.ZmenaPritizeni = p.ZmenaPritizeni;
}

TBrenzo_Dlg_1_Pritizeni::TBrenzo_Dlg_1_Pritizeni(TSubForm_BrenzoItems* APanel)
    : TBrenzo_Dlg_1_Base(APanel, "TBrenzo_Dlg_1_Pritizeni") {
  setWindowTitle(QStringLiteral("Přitížení"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);

  GB_Typ = new QGroupBox(QStringLiteral("Typ přitížení"), this);
  GB_Typ->setObjectName(QStringLiteral("GB_Typ"));
  auto* types = new QHBoxLayout(GB_Typ);
  auto* group = new QButtonGroup(this);
  auto typeButton = [&](const char* Name, std::int32_t Typ) {
    auto* b = new QToolButton(GB_Typ);
    b->setObjectName(QLatin1String(Name));
    b->setCheckable(true);
    b->setIcon(QIcon(TypePicture(Typ)));
    b->setIconSize(QSize(64, 48));
    b->setToolTip(QString::fromStdString(SurchargeTypeName(Typ)));
    group->addButton(b);
    types->addWidget(b);
    // clicked comes only from the user, not from setChecked, so LoadControls can set the type
    // without starting TypeClick. The button group is exclusive, which is what lets GetType expect
    // one checked button.
    connect(b, &QToolButton::clicked, this, [this] { TypeClick(); });
    return b;
  };
  RB_Pasove = typeButton("RB_Pasove", 0);
  RB_Lichobeznikove = typeButton("RB_Lichobeznikove", 1);
  RB_Bodove = typeButton("RB_Bodove", 2);
  types->addStretch(1);
  layout->addWidget(GB_Typ);

  GB_Parametry = new QGroupBox(QStringLiteral("Parametry přitížení"), this);
  GB_Parametry->setObjectName(QStringLiteral("GB_Parametry"));
  auto* grid = new QGridLayout(GB_Parametry);
  grid->addWidget(new QLabel(QStringLiteral("Název :"), GB_Parametry), 0, 0);
  E_Nazev = new QLineEdit(GB_Parametry);
  E_Nazev->setObjectName(QStringLiteral("E_Nazev"));
  grid->addWidget(E_Nazev, 0, 1, 1, 2);
  // Unlike clicked, textChanged also fires on setText and clear, hence the Updating test here.
  connect(E_Nazev, &QLineEdit::textChanged, this, [this] {
    if (!Updating) RememberValues();
  });
  QLabel* unit = nullptr;
  FE_Q1 = AddRow(grid, 1, "q\u2081 :", "FE_Q1", &L_Q1, &U_Q1, GB_Parametry);
  FE_Q2 = AddRow(grid, 2, "q\u2082 :", "FE_Q2", nullptr, &U_Q2, GB_Parametry);
  FE_X1 = AddRow(grid, 3, "x1 :", "FE_X1", nullptr, &unit, GB_Parametry);
  // The pointer unit is shared by the rows below and overwritten by each AddRow, so a row's
  // quantity must be set before the next row is created.
  SetQuantity(FE_X1, unit, ql_unit::kMainLength);
  FE_X2 = AddRow(grid, 4, "x2 :", "FE_X2", nullptr, &unit, GB_Parametry);
  SetQuantity(FE_X2, unit, ql_unit::kMainLength);
  FE_Z1 = AddRow(grid, 5, "z1 :", "FE_Z1", nullptr, &unit, GB_Parametry);
  SetQuantity(FE_Z1, unit, ql_unit::kMainLength);
  FE_Z2 = AddRow(grid, 6, "z2 :", "FE_Z2", nullptr, &unit, GB_Parametry);
  SetQuantity(FE_Z2, unit, ql_unit::kMainLength);
  FE_Sklon = AddRow(grid, 7, "Sklon :", "FE_Sklon", nullptr, &unit, GB_Parametry);
  // The slope has a fixed range of its own. The field's present AllowEmpty is passed back in so
  // that setting the range does not change it, as RestoreValues may show the field empty.
  QuantityEntry(FE_Sklon, ql_unit::kAngle,
                {.UnitLabel = unit, .Places = 11, .DecPlaces = 2, .Range = FieldRange(TBrenzoPritizeni::kSklonRange),
                 .AllowEmpty = FE_Sklon->AttrRange()->AllowEmpty()});
  layout->addWidget(GB_Parametry);

  GB_Umisteni = new QGroupBox(QStringLiteral("Umístění přitížení"), this);
  GB_Umisteni->setObjectName(QStringLiteral("GB_Umisteni"));
  auto* place = new QHBoxLayout(GB_Umisteni);
  CB_ChytatNa = new QCheckBox(QStringLiteral("chytat na : "), GB_Umisteni);
  CB_ChytatNa->setObjectName(QStringLiteral("CB_ChytatNa"));
  CX_Rozhrani = new QComboBox(GB_Umisteni);
  CX_Rozhrani->setObjectName(QStringLiteral("CX_Rozhrani"));
  CX_Rozhrani->setMinimumWidth(170);
  place->addWidget(CB_ChytatNa);
  place->addWidget(CX_Rozhrani, 1);
  connect(CB_ChytatNa, &QCheckBox::clicked, this, [this] { TypeClick(); });
  // activated reports only the user's choice. When ConfigureControls sets the list to -1,
  // FRec.Rozhrani stays: with row 2 chosen, unticking the catch box empties the list and ticking
  // it again brings row 2 back.
  connect(CX_Rozhrani, qOverload<int>(&QComboBox::activated), this, [this](int Index) {
    if (!Updating) FRec.Rozhrani = Index;
  });
  layout->addWidget(GB_Umisteni);

  CB_ZmenaPritizeni = new QCheckBox(QStringLiteral("&Změna přitížení na hodnotu"), this);
  CB_ZmenaPritizeni->setObjectName(QStringLiteral("CB_ZmenaPritizeni"));
  layout->addWidget(CB_ZmenaPritizeni);
  connect(CB_ZmenaPritizeni, &QCheckBox::clicked, this, [this] { CB_ZmenaPritizeniClick(); });
  GB_Zmena = new QGroupBox(this);
  GB_Zmena->setObjectName(QStringLiteral("GB_Zmena"));
  auto* change = new QGridLayout(GB_Zmena);
  FE_ZmenaQ1 = AddRow(change, 0, "q1 :", "FE_ZmenaQ1", &L_ZmenaQ1, &U_ZmenaQ1, GB_Zmena);
  FE_ZmenaQ2 = AddRow(change, 1, "q2 :", "FE_ZmenaQ2", &L_ZmenaQ2, &U_ZmenaQ2, GB_Zmena);
  layout->addWidget(GB_Zmena);
  // Hidden by default; Setup shows them for an inherited surcharge. Their visibility is also what
  // ConfigureControls and ValidateMore test to see whether a change of magnitude is on offer.
  HideControls({CB_ZmenaPritizeni, GB_Zmena});
  layout->addWidget(MakeButtonRow());
  (void)kPointLoad;
  (void)kChangedPointLoad;
}

TBrenzoFaze* TBrenzo_Dlg_1_Pritizeni::Stage() const { return Document ? Document->GetCurrentStage() : nullptr; }

// Index() counts rows from 0 while the list counts from its base index: with a base of 1, row 2 is
// item 3. Null comes back without a stage or for a row outside the list, such as the -1 of a new
// surcharge.
TBrenzoPritizeni* TBrenzo_Dlg_1_Pritizeni::Edited() const {
  TBrenzoFaze* stage = Stage();
  if (!stage || Index() < 0 || Index() >= stage->Pritizeni->GetCount()) return nullptr;
  return stage->Pritizeni->GetItem(stage->Pritizeni->GetBaseIndex() + Index());
}

// Only an edited surcharge with a predecessor is not its own. New and inserted ones count as own,
// and so does an edit whose row is not found.
bool TBrenzo_Dlg_1_Pritizeni::IsOwnItem() const {
  const TBrenzoPritizeni* p = Mode() == 2 ? Edited() : nullptr;
  return !(p && p->Predchozi);
}

// No return follows the default branch, so RaiseInternalError must not come back.
QString TBrenzo_Dlg_1_Pritizeni::Caption(std::int32_t M) const {
  switch (M) {
    case 1: return QStringLiteral("Nové přitížení");
    case 2: return QStringLiteral("Editace přitížení");
    case 3: return QStringLiteral("Vsunuté přitížení");
    default: RaiseInternalError(kDlgPritizeniUnit, 4);
  }
}

// FRec is assigned first so that the record is in place for whatever reads it. IsOwnItem depends
// on the mode and the index, so it is asked only after the base Setup has received both.
void TBrenzo_Dlg_1_Pritizeni::Setup(std::int32_t AMode, const IO_MKPPritizeni_Rec& ARecord, std::int32_t AIndex) {
  FRec = ARecord;
  TBrenzo_Dlg_1_Base::Setup(AMode, AIndex);
  if (AMode < 1 || AMode > 3) RaiseInternalError(kDlgPritizeniUnit, 3);
  if (AMode == 3) BB_Pridej->setText(QStringLiteral("&Vsuň"));
  if (AMode == 2 && !IsOwnItem()) {
    for (QWidget* w : {static_cast<QWidget*>(GB_Typ), static_cast<QWidget*>(GB_Umisteni)}) w->setEnabled(false);
    for (TFloatEdit* e : {FE_X1, FE_X2, FE_Z1, FE_Z2, FE_Sklon}) SetRowEnabled(e, false);
    // These must be shown before ConfigureControls below, which locks the plain magnitudes and
    // enables the changed ones only if this box is visible.
    CB_ZmenaPritizeni->show();
    GB_Zmena->show();
    // A strip and a point load have a single magnitude. Hiding the second changed one also makes
    // Usable false for it, so it is neither read nor filled.
    const bool trapezoid = FRec.Typ == 1;
    for (QWidget* w : {static_cast<QWidget*>(L_ZmenaQ2), static_cast<QWidget*>(FE_ZmenaQ2),
                       static_cast<QWidget*>(U_ZmenaQ2)})
      w->setVisible(trapezoid);
  }
  velt::ScopedFlag updatingGuard(Updating);
  ConfigureControls();
  updatingGuard.Release();
  SetRanges();
}

void TBrenzo_Dlg_1_Pritizeni::LoadControls() {
  // The list has to be filled before its index is set further down, since a combo box cannot
  // select a row it does not have yet.
  FillInterfaceList(CX_Rozhrani, QString(), false);
  if (FRec.Typ < 0 || FRec.Typ > 2) RaiseInternalError(kDlgPritizeniUnit, 2);
  (FRec.Typ == 0 ? RB_Pasove : FRec.Typ == 1 ? RB_Lichobeznikove : RB_Bodove)->setChecked(true);
  CB_ChytatNa->setChecked(FRec.ChytatNaRozhrani);
  CX_Rozhrani->setCurrentIndex(FRec.Rozhrani);
  E_Nazev->setText(QString::fromStdString(FRec.Nazev));
  FE_Q1->SetValue(FRec.Q1);
  FE_Q2->SetValue(FRec.Q2);
  FE_X1->SetValue(FRec.X1);
  FE_X2->SetValue(FRec.X2);
  FE_Z1->SetValue(FRec.Z1);
  FE_Z2->SetValue(FRec.Z2);
  FE_Sklon->SetValue(FRec.Sklon);
  CB_ZmenaPritizeni->setChecked(FRec.ZmenaPritizeni);
  // The changed magnitudes have no fields of their own in the record: FRec.Q1 and FRec.Q2 serve
  // both the plain and the changed edits.
  FE_ZmenaQ1->SetValue(FRec.Q1);
  FE_ZmenaQ2->SetValue(FRec.Q2);
}

std::int32_t TBrenzo_Dlg_1_Pritizeni::GetType() const {
  if (RB_Pasove->isChecked()) return 0;
  if (RB_Lichobeznikove->isChecked()) return 1;
  if (RB_Bodove->isChecked()) return 2;
  RaiseInternalError(kDlgPritizeniUnit, 5);
}

void TBrenzo_Dlg_1_Pritizeni::SetRowEnabled(TFloatEdit* Edit, bool On) { SetEditRowEnabled(Edit, On); }

// Sets the enabled state, labels and units from the type, the ownership and the catch box, then
// refills the fields. The order matters: later blocks override earlier ones, and RestoreValues has
// to come last because it decides by the final enabled state which fields are empty.
void TBrenzo_Dlg_1_Pritizeni::ConfigureControls() {
  const std::int32_t typ = GetType();
  const bool own = IsOwnItem();
  const bool point = typ == 2;
  if (own) {
    GB_Umisteni->setEnabled(true);
    CB_ChytatNa->setEnabled(true);
    for (TFloatEdit* e : {FE_Q1, FE_X1, FE_Z1, FE_Sklon}) SetRowEnabled(e, true);
    for (TFloatEdit* e : {FE_X2, FE_Z2}) SetRowEnabled(e, !point);
  } else {
    GB_Umisteni->setEnabled(false);
    CB_ChytatNa->setEnabled(false);
  }
  SetRowEnabled(FE_Q2, typ == 1 && own);
  L_Q1->setText(point ? QStringLiteral("F :") : QStringLiteral("q\u2081 :"));
  L_ZmenaQ1->setText(point ? QStringLiteral("F :") : QStringLiteral("q\u2081 :"));
  const int load = point ? kPointLoad : ql_unit::kStress;
  SetQuantity(FE_Q1, U_Q1, load);
  SetQuantity(FE_Q2, U_Q2, ql_unit::kStress);
  SetQuantity(FE_ZmenaQ1, U_ZmenaQ1, point ? kChangedPointLoad : ql_unit::kStress);
  SetQuantity(FE_ZmenaQ2, U_ZmenaQ2, ql_unit::kStress);
  // On an interface the heights follow from it, so z1 and z2 are locked; x2 and z2 are also locked
  // for a point load. Example: a caught trapezoid leaves x1 and x2 open, a caught point load only
  // x1. An inherited surcharge has the catch box disabled and takes the other branch, where the
  // whole place is locked.
  if (CB_ChytatNa->isEnabled()) {
    const bool caught = CB_ChytatNa->isChecked();
    CX_Rozhrani->setEnabled(caught);
    if (caught) {
      CX_Rozhrani->setCurrentIndex(FRec.Rozhrani);
    } else {
      CX_Rozhrani->setCurrentIndex(-1);
    }
    SetRowEnabled(FE_X1, true);
    SetRowEnabled(FE_X2, !point);
    SetRowEnabled(FE_Z1, !caught);
    SetRowEnabled(FE_Z2, !caught && !point);
  } else {
    CX_Rozhrani->setEnabled(false);
    for (TFloatEdit* e : {FE_X1, FE_X2, FE_Z1, FE_Z2}) SetRowEnabled(e, false);
  }
  // For an inherited surcharge the plain magnitudes are for display only; a new value is entered
  // in the changed fields, which open with the tick.
  if (CB_ZmenaPritizeni->isVisibleTo(this)) {
    SetRowEnabled(FE_Q1, false);
    SetRowEnabled(FE_Q2, false);
    const bool changed = CB_ZmenaPritizeni->isChecked();
    GB_Zmena->setEnabled(changed);
    SetRowEnabled(FE_ZmenaQ1, changed);
    SetRowEnabled(FE_ZmenaQ2, changed);
  }
  RestoreValues();
}

// Copies the fields into FRec, but only the usable ones: a disabled field may be showing the unset
// value, which would overwrite the number kept for it.
void TBrenzo_Dlg_1_Pritizeni::RememberValues() {
  const std::pair<TFloatEdit*, double*> edits[] = {{FE_Q1, &FRec.Q1}, {FE_Q2, &FRec.Q2}, {FE_X1, &FRec.X1},
                                                   {FE_X2, &FRec.X2}, {FE_Z1, &FRec.Z1}, {FE_Z2, &FRec.Z2},
                                                   {FE_Sklon, &FRec.Sklon}};
  for (const auto& [edit, value] : edits)
    if (Usable(edit, this)) *value = edit->Value();
  // The plain q1 and q2 are disabled here, so the loop above has left FRec.Q1 and FRec.Q2 alone
  // and the changed fields can supply them without a conflict.
  if (Mode() == 2 && !IsOwnItem()) {
    FRec.ZmenaPritizeni = CB_ZmenaPritizeni->isChecked();
    if (Usable(FE_ZmenaQ1, this)) FRec.Q1 = FE_ZmenaQ1->Value();
    if (Usable(FE_ZmenaQ2, this)) FRec.Q2 = FE_ZmenaQ2->Value();
  }
}

// The counterpart of RememberValues. For an own surcharge, a visible but disabled field is shown
// empty while FRec keeps its number: a point load caught on an interface shows q2, x2, z1 and z2
// empty, and they return when the type or the catch box makes them usable again.
void TBrenzo_Dlg_1_Pritizeni::RestoreValues() {
  const bool inherited = !IsOwnItem();
  const std::pair<TFloatEdit*, double> edits[] = {{FE_Q1, FRec.Q1}, {FE_Q2, FRec.Q2}, {FE_X1, FRec.X1},
                                                  {FE_X2, FRec.X2}, {FE_Z1, FRec.Z1}, {FE_Z2, FRec.Z2},
                                                  {FE_Sklon, FRec.Sklon}};
  for (const auto& [edit, value] : edits) {
    // An inherited surcharge shows its place, its own magnitudes and, for a trapezoid, q2.
    const bool empty = inherited ? edit == FE_Q2 && FRec.Typ != 1 : edit->isVisibleTo(this) && !edit->isEnabled();
    edit->SetValue(empty ? UnsetDouble() : value);
  }
  FE_ZmenaQ1->SetValue(Usable(FE_ZmenaQ1, this) ? FRec.Q1 : UnsetDouble());
  FE_ZmenaQ2->SetValue(Usable(FE_ZmenaQ2, this) ? FRec.Q2 : UnsetDouble());
}

void TBrenzo_Dlg_1_Pritizeni::TypeClick() {
  if (Updating) return;
  // The type goes into FRec before the fields are refilled, because RestoreValues reads FRec.Typ
  // and not the buttons.
  FRec.Typ = GetType();
  velt::ScopedFlag updatingGuard(Updating);
  ConfigureControls();
  updatingGuard.Release();
  SetRanges();
}

void TBrenzo_Dlg_1_Pritizeni::CB_ZmenaPritizeniClick() {
  if (Updating) return;
  // Unticking drops the stage's own value and returns to the predecessor's: with 20 in the
  // previous stage and 35 here, FRec goes back to 20. StoreItem relies on this, as it stores
  // FRec.Q1 and FRec.Q2 when the box is off. Ticking leaves FRec as it is, so the changed fields
  // start from the current magnitudes.
  if (!CB_ZmenaPritizeni->isChecked()) {
    FRec.ZmenaPritizeni = false;
    if (const TBrenzoPritizeni* p = Edited(); p && p->Predchozi) {
      FRec.Q1 = p->Predchozi->Vel1;
      FRec.Q2 = p->Predchozi->Vel2;
    }
    const velt::ScopedFlag updatingGuard(Updating);
    LoadControls();
  }
  const velt::ScopedFlag updatingGuard(Updating);
  ConfigureControls();
}

void TBrenzo_Dlg_1_Pritizeni::SetRanges() {
  const bool trapezoid = GetType() == 1;
  // A trapezoid may start from zero and grow along its length; for a strip or a point load q1 is
  // the whole load, so zero is left out. It depends on the type, so TypeClick has to call this
  // again.
  FE_Q1->AttrRange()->SetIncludeZero(trapezoid);
  FE_Q2->AttrRange()->SetIncludeZero(true);
  FE_ZmenaQ1->AttrRange()->SetIncludeZero(true);
  FE_ZmenaQ2->AttrRange()->SetIncludeZero(true);
  if (!Document) return;
  double minX = 0, maxX = 0;
  Document->GetWorldRange(minX, maxX);
  // The load stands within the world, which the user may have widened or narrowed since.
  for (TFloatEdit* e : {FE_X1, FE_X2})
    SetFieldRange(e->AttrRange(), TFieldRange{minX, maxX, e->AttrRange()->IncludeMin(), e->AttrRange()->IncludeMax()},
                  e->AttrRange()->AllowEmpty());
}

// Gathers the input for CheckSurcharge, which does the judging; an empty refusal text means the
// input is accepted. Magnitudes that are not usable go in as 0, with flags telling which were
// enabled or shown, so that a locked field is not taken for a typed zero.
bool TBrenzo_Dlg_1_Pritizeni::ValidateMore() {
  fem::TSurchargeInput in;
  in.Typ = GetType();
  const bool magnitudes = Usable(FE_Q1, this);
  in.MagnitudesEnabled = magnitudes;
  in.Q1 = magnitudes ? FE_Q1->Value() : 0;
  in.Q2 = Usable(FE_Q2, this) ? FE_Q2->Value() : 0;
  in.ChangedShown = CB_ZmenaPritizeni->isVisibleTo(this);
  in.ChangedEnabled = Usable(FE_ZmenaQ1, this);
  in.ChangedQ1 = in.ChangedEnabled ? FE_ZmenaQ1->Value() : 0;
  in.ChangedQ2 = Usable(FE_ZmenaQ2, this) ? FE_ZmenaQ2->Value() : 0;
  in.X1 = FE_X1->Value();
  // A point load has one x. Its x2 field is locked and may be empty, so x1 stands in for it;
  // heights from locked fields come from FRec for the same reason.
  in.X2 = in.Typ == 2 ? in.X1 : FE_X2->Value();
  in.Z1 = FE_Z1->isEnabled() ? FE_Z1->Value() : FRec.Z1;
  in.Z2 = FE_Z2->isEnabled() ? FE_Z2->Value() : FRec.Z2;
  if (Document) Document->GetWorldRange(in.WorldMin, in.WorldMax);
  in.OnInterface = CB_ChytatNa->isChecked();
  const TQLRozhrani2DList* interfaces = Document ? Document->GetRozhrani() : nullptr;
  // The list row counts from 0 and the interfaces from their base index. With nothing selected the
  // row is -1, which is raised to 0; the index is then used only if the catch box is ticked and
  // the interface exists.
  const std::int32_t chosen = interfaces ? interfaces->GetBaseIndex() + std::max(0, CX_Rozhrani->currentIndex()) : 0;
  if (in.OnInterface && interfaces && interfaces->ValidIndex(chosen)) {
    in.InterfaceFirstX = interfaces->GetItem(chosen)->FirstX();
    in.InterfaceLastX = interfaces->GetItem(chosen)->LastX();
  } else {
    in.OnInterface = false;
  }
  // An inherited surcharge keeps the place its stage checked.
  if (!IsOwnItem()) {
    in.X1 = FRec.X1;
    in.X2 = in.Typ == 2 ? FRec.X1 : FRec.X2;
    in.Z1 = FRec.Z1;
    in.Z2 = FRec.Z2;
    in.OnInterface = false;
    // Limits this wide keep the world range from refusing a place the user cannot change here.
    in.WorldMin = -1e99;
    in.WorldMax = 1e99;
  }
  const fem::TSurchargeRefusal refusal = fem::CheckSurcharge(in);
  if (refusal.Text.empty()) return true;
  AppMessageDlg(refusal.Text, mkError, mbOK, 0, -1);
  QWidget* focus = refusal.FocusQ1 ? static_cast<QWidget*>(FE_Q1) : static_cast<QWidget*>(FE_X1);
  // The q1 field is locked for an inherited surcharge, so the focus moves only if the target can
  // take it.
  if (Usable(focus, this)) focus->setFocus();
  return false;
}

// Writes the controls into P and leaves FRec and the dialog alone, which is why AddNew, ApplyEdit
// and EditChangesNothing can all share it. Values are read straight from usable fields and from
// FRec for the locked ones, so an unset display value does not reach the surcharge.
void TBrenzo_Dlg_1_Pritizeni::StoreItem(TBrenzoPritizeni& P) const {
  const std::int32_t typ = GetType();
  P.ChytatNaRozhrani = CB_ChytatNa->isChecked();
  // The list shows no row while the catch box is off; the last chosen interface is then kept from
  // FRec instead of -1.
  P.Rozhrani = CX_Rozhrani->currentIndex() >= 0 ? CX_Rozhrani->currentIndex() : FRec.Rozhrani;
  P.Nazev = E_Nazev->text().toStdString();
  P.Typ = typ;
  const bool inherited = !IsOwnItem();
  if (inherited) {
    P.ZmenaPritizeni = CB_ZmenaPritizeni->isChecked();
    P.Vel1 = P.ZmenaPritizeni ? FE_ZmenaQ1->Value() : FRec.Q1;
    P.Vel2 = P.ZmenaPritizeni && typ == 1 ? FE_ZmenaQ2->Value() : FRec.Q2;
    return;  // the place is the previous stage's
  }
  P.Vel1 = FE_Q1->Value();
  P.Vel2 = typ == 1 ? FE_Q2->Value() : FRec.Q2;
  P.X1 = FE_X1->Value();
  // The x2 a point load does not use is kept from the record, so it is still there if the type is
  // changed back later.
  P.X2 = typ == 2 ? FRec.X2 : FE_X2->Value();
  P.Z1 = FE_Z1->isEnabled() ? FE_Z1->Value() : FRec.Z1;
  P.Z2 = FE_Z2->isEnabled() ? FE_Z2->Value() : FRec.Z2;
  const TQLRozhrani2DList* interfaces = Document ? Document->GetRozhrani() : nullptr;
  if (P.ChytatNaRozhrani && interfaces && interfaces->ValidIndex(interfaces->GetBaseIndex() + P.Rozhrani)) {
    // The heights the interface has under the load now.
    const TQLRozhrani2D& row = *interfaces->GetItem(interfaces->GetBaseIndex() + P.Rozhrani);
    // This comes after z1 and z2 were set above, so the interface's heights replace them. For a
    // point load both are taken at x1, since the kept x2 is not part of the load: with x1 = 5 and
    // a kept x2 of 9, z2 is the height at 5.
    row.TryYAt(P.X1, P.Z1);
    row.TryYAt(typ == 2 ? P.X1 : P.X2, P.Z2);
  }
  P.Sklon = FE_Sklon->Value();
  P.ZmenaPritizeni = false;
}

std::int32_t TBrenzo_Dlg_1_Pritizeni::AddNew() {
  TBrenzoFaze* stage = Stage();
  if (!stage) return -1;
  auto* item = new TBrenzoPritizeni();
  StoreItem(*item);
  const std::int32_t base = stage->Pritizeni->GetBaseIndex();
  // The item is filled before the stage gets it, and it is not deleted here. Insert mode passes
  // the list position of the chosen row, base index included; otherwise -1 is passed. The caller
  // gets the row counted from 0, or -1 without a stage.
  const std::int32_t index = stage->AddPritizeni(item, Mode() == 3 ? base + Index() : -1);
  stage->PritizeniChanged(index);
  // Ready for the next one: the name goes, the rest stays.
  velt::ScopedFlag updatingGuard(Updating);
  E_Nazev->clear();
  updatingGuard.Release();
  return index - base;
}

bool TBrenzo_Dlg_1_Pritizeni::ApplyEdit() {
  TBrenzoFaze* stage = Stage();
  TBrenzoPritizeni* p = Edited();
  if (!stage || !p) return true;
  TLayer_BrenzoItems* layer = Panel ? Panel->Layer : nullptr;
  // The layer is invalidated while the surcharge still has its old values, and refreshed only once
  // the new ones are stored and the stage has been told.
  if (layer) layer->Invalidate();
  StoreItem(*p);
  stage->PritizeniChanged(stage->Pritizeni->GetBaseIndex() + Index());
  if (layer) layer->Refresh();
  if (Panel) Panel->RefreshCells();
  return true;
}

bool TBrenzo_Dlg_1_Pritizeni::EditChangesNothing() const {
  const TBrenzoPritizeni* p = Edited();
  // The comparison runs the same StoreItem as the real edit, so a field added there is taken into
  // account here without a second list to maintain.
  return p && velt::StoringChangesNothing(*p, [this](TBrenzoPritizeni& Surcharge, const TBrenzoPritizeni&) { StoreItem(Surcharge); });
}

// Null when the name cannot be edited, so no field is proposed for the focus.
QWidget* TBrenzo_Dlg_1_Pritizeni::FirstEdit() const { return Usable(E_Nazev, this) ? E_Nazev : nullptr; }

namespace {

bool RunPritizeni(TSubForm_BrenzoItems* Panel, std::int32_t Mode, const IO_MKPPritizeni_Rec& Record,
                  std::int32_t Index) {
  try {
    TBrenzo_Dlg_1_Pritizeni dialog(Panel);
    dialog.Setup(Mode, Record, Index);
    return RunItemDialog(dialog, Panel);
  } catch (const std::exception&) {
    // A standard exception from building, setting up or running the dialog ends as false, so the
    // callers see no error of their own.
    return false;
  }
}

}  // namespace

bool ExecuteNewPritizeni(const IO_MKPPritizeni_Rec& Record, TSubForm_BrenzoItems* Panel) {
  // The index -1 names no existing row, so Edited finds nothing and the surcharge counts as own.
  return RunPritizeni(Panel, 1, Record, -1);
}

bool ExecuteInsertPritizeni(const IO_MKPPritizeni_Rec& Record, TSubForm_BrenzoItems* Panel, std::int32_t Index) {
  return RunPritizeni(Panel, 3, Record, Index);
}

bool ExecuteEditPritizeni(TSubForm_BrenzoItems* Panel, std::int32_t Index) {
  // A null panel or one of another kind gives null here and, like a row without a surcharge, ends
  // in false before any dialog is built.
  auto* panel = dynamic_cast<TSubForm_MKPPritizeni*>(Panel);
  const TBrenzoPritizeni* p = panel && panel->SurchargeLayer() ? panel->SurchargeLayer()->Surcharge(Index) : nullptr;
  if (!p) return false;
  IO_MKPPritizeni_Rec record;
  PritizeniToRecord(record, p, panel->GetDocument());
  return RunPritizeni(Panel, 2, record, Index);
}

}  // namespace velt::brenzo
