/*
 * Moves reinforcement data between a TQLVerizaa, the plain Record and the dialog's controls. Setup
 * fixes the mode and index, loads Record from the source and fills the controls; ReadRecord goes
 * the other way and WriteInto puts the result into an item. Modes 1 and 5 create an item through
 * AddClick, mode 2 changes an existing one through StoreEdited, and both write only after Validate
 * agrees. Record keeps the loaded values, which stand in for a field whose text cannot be read.
 * The loading_ flag keeps the height field's change handler quiet while code, not the user, sets
 * the controls.
 */
#include "VerizaZ_Dlg_1Verizaa.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VerizaZ_Verizay.h"
#include "Veriza_Base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace velt::veriza {

namespace {

// Passed to RaiseInternalError with a number that tells the places apart: 1 is a bad mode in
// Setup, 2 is "OK +" outside mode 2.
constexpr char kDialogUnit[] = "VerizaZ_Dlg_1Verizaa";
// Two starts closer than this in x and in z are one start; the tolerance takes in the rounding of
// the two decimals typed (2.05 - 2.0 is not exactly 0.05).
constexpr double kSameStart = 0.05 + 1e-9;
// The length offered for a reinforcement that has none its field takes.
constexpr double kNewLength = 1.0;

QString Q(const char* Text) { return QString::fromUtf8(Text); }
QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// Builds an edit with the limits given here. FillControls later replaces the range of the height
// and start x fields, once the terrain and the section are known.
TFloatEdit* NewEdit(QWidget* Parent, const char* Name, int Quantity, TFieldRange Range) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(Q(Name));
  QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = 2, .Range = Range});
  e->SetExitChecks(ecFormat | ecRange);
  e->setFixedWidth(83);
  return e;
}

// Parses the text as it stands in the field, so a value still being typed counts too. Text that
// cannot be read gives Fallback instead of an error; refusing bad input is left to Validate.
double ValueOf(const TFloatEdit* E, double Fallback) {
  bool valid = false;
  const double v = E->TextToValue(E->text(), &valid);
  return valid ? v : Fallback;
}

}  // namespace

TVYZ_Dlg_1_Verizaa::TVYZ_Dlg_1_Verizaa(QWidget* Parent, TSubForm_Verizay* AFrame) : QDialog(Parent), Frame(AFrame) {
  setObjectName(QStringLiteral("TVYZ_Dlg_1_Verizaa"));
  setWindowTitle(Q("Výztuha"));
  auto* layout = new QVBoxLayout(this);
  const QString length = Q(BracketedUnit(ql_unit::kMainLength));
  GB_Geometrie = new QGroupBox(Q("Geometrie"), this);
  auto* g = new QGridLayout(GB_Geometrie);
  FE_Vyska = NewEdit(GB_Geometrie, "FE_Vyska", ql_unit::kMainLength,
                     TFieldRange{TQLVerizaa::kBodRange.Min, TQLVerizaa::kBodRange.Max, true, false});
  FE_Delka = NewEdit(GB_Geometrie, "FE_Delka", ql_unit::kMainLength, TQLVerizaa::kDelkaRange);
  CB_Chytat = new QCheckBox(Q("Chytat na terén"), GB_Geometrie);
  CB_Chytat->setObjectName(QStringLiteral("CB_Chytat"));
  FE_PocatekX = NewEdit(GB_Geometrie, "FE_PocatekX", ql_unit::kMainLength, TQLVerizaa::kBodRange);
  auto* lv = new QLabel(Q("Výška"), GB_Geometrie);
  auto* lvz = new QLabel(Q("Z :"), GB_Geometrie);
  auto* uv = new QLabel(length, GB_Geometrie);
  auto* ld = new QLabel(Q("Délka"), GB_Geometrie);
  auto* ud = new QLabel(length, GB_Geometrie);
  L_PocatekX = new QLabel(Q("Počátek      X :"), GB_Geometrie);
  U_PocatekX = new QLabel(length, GB_Geometrie);
  g->addWidget(lv, 0, 0);
  g->addWidget(lvz, 0, 1);
  g->addWidget(FE_Vyska, 0, 2);
  g->addWidget(uv, 0, 3);
  g->addWidget(ld, 1, 0);
  g->addWidget(FE_Delka, 1, 2);
  g->addWidget(ud, 1, 3);
  g->addWidget(CB_Chytat, 2, 0, 1, 4);
  g->addWidget(L_PocatekX, 3, 0, 1, 2);
  g->addWidget(FE_PocatekX, 3, 2);
  g->addWidget(U_PocatekX, 3, 3);
  // The label and unit of the start x stay out of this list because ApplySnapRule switches them
  // together with their field.
  GeometryLabels = {lv, lvz, uv, ld, ud};
  layout->addWidget(GB_Geometrie);

  GB_Parametry = new QGroupBox(Q("Parametry výztuhy"), this);
  GB_Parametry->setFixedHeight(132);
  auto* p = new QGridLayout(GB_Parametry);
  CB_Material = new QComboBox(GB_Parametry);
  CB_Material->setObjectName(QStringLiteral("CB_Material"));
  FE_Sirka = NewEdit(GB_Parametry, "FE_Sirka", ql_unit::kMainLength, TQLVerizaa::kSirkaRange);
  FE_Vytrzeni = NewEdit(GB_Parametry, "FE_Vytrzeni", ql_unit::kRatio2, TQLVerizaa::kKoeficientRange);
  FE_Usmyknuti = NewEdit(GB_Parametry, "FE_Usmyknuti", ql_unit::kRatio2, TQLVerizaa::kKoeficientRange);
  const QString ratio = Q(BracketedUnit(ql_unit::kRatio2));
  p->addWidget(new QLabel(Q("Typ výztuhy"), GB_Parametry), 0, 0);
  p->addWidget(CB_Material, 0, 1, 1, 2);
  p->addWidget(new QLabel(Q("Efektivní šířka"), GB_Parametry), 1, 0);
  p->addWidget(FE_Sirka, 1, 1);
  p->addWidget(new QLabel(length, GB_Parametry), 1, 2);
  p->addWidget(new QLabel(Q("Koef. redukce únosnosti na vytržení"), GB_Parametry), 2, 0);
  p->addWidget(FE_Vytrzeni, 2, 1);
  p->addWidget(new QLabel(ratio, GB_Parametry), 2, 2);
  auto* shear = new TIndexLabel(GB_Parametry);
  shear->SetCaption(Q("Únos. na usmyknutí tan\\Sj\\N\\_a\\- / tan\\Sj\\N"));
  auto* shearUnit = new QLabel(ratio, GB_Parametry);
  p->addWidget(shear, 3, 0);
  p->addWidget(FE_Usmyknuti, 3, 1);
  p->addWidget(shearUnit, 3, 2);
  // The direct-shear ratio is kept but not offered.
  for (QWidget* w : {static_cast<QWidget*>(shear), static_cast<QWidget*>(FE_Usmyknuti), static_cast<QWidget*>(shearUnit)})
    w->hide();
  layout->addWidget(GB_Parametry);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(5);
  buttons->addStretch();
  BB_OKPrev = new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), Q("OK +"), this);
  BB_OKNext = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), Q("OK +"), this);
  BB_Pridej = new QPushButton(Q("&Přidej"), this);
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  BB_OKPrev->setObjectName(QStringLiteral("BB_OKPrev"));
  BB_OKNext->setObjectName(QStringLiteral("BB_OKNext"));
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_OKPrev, BB_OKNext, BB_Pridej, BB_OK, BB_Storno}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { AddClick(); });
  // accept is virtual, so this runs the override below, which stores first and keeps the dialog
  // open when the values are refused.
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_OKPrev, &QPushButton::clicked, this, [this] { OKPlusClick(-1); });
  connect(BB_OKNext, &QPushButton::clicked, this, [this] { OKPlusClick(1); });
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  // clicked fires for the user's action only, not for setChecked, so ApplySnapRule can clear the
  // box without calling itself again.
  connect(CB_Chytat, &QCheckBox::clicked, this, [this] { ApplySnapRule(); });
  // While snapping is on, the start x depends on the height and has to be worked out again after
  // each change of it.
  FE_Vyska->OnChangedValue = [this](TCustomTextEdit*) {
    if (!loading_) ApplySnapRule();
  };
}

// Copies what the dialog edits and turns the material pointer into its index in the document's
// list. A point's Y is the record's Z.
void TVYZ_Dlg_1_Verizaa::LoadRecord(const TQLVerizaa& S) {
  Record.SnapToTerrain = S.SnapToTerrain;
  Record.StartX = S.Start.X;
  Record.StartZ = S.Start.Y;
  Record.EndX = S.End.X;
  Record.EndZ = S.End.Y;
  Record.Rezerva1 = S.Rezerva1;
  Record.EffectiveWidth = S.EffectiveWidth;
  Record.PullOut = S.PullOut;
  Record.DirectShear = S.DirectShear;
  // Stays -1 when the source has no material or its material is not in the document's list;
  // Validate then demands a choice.
  Record.Material = -1;
  if (S.Material && Frame && Frame->Document) {
    const TVerizaMaterialList& list = Frame->Document->GetMaterialy();
    for (std::int32_t i = 0; i < list.GetCount(); ++i)
      if (list.GetItem(i) == S.Material) Record.Material = i;
  }
}

// Mode and Index must be set before FillControls, which reads both. Mode 1 offers only the add
// button for storing, mode 5 only OK, and mode 2 OK with the two stepping buttons.
void TVYZ_Dlg_1_Verizaa::Setup(std::int32_t AMode, const TQLVerizaa& Source, std::int32_t AIndex) {
  if (AMode != 1 && AMode != 2 && AMode != 5) RaiseInternalError(kDialogUnit, 1);
  Mode = AMode;
  Index = AIndex;
  setWindowTitle(Mode == 2 ? Q("Editace výztuhy") : Q("Nová výztuha"));
  BB_Pridej->setVisible(Mode == 1);
  BB_OK->setVisible(Mode != 1);
  BB_OKPrev->setVisible(Mode == 2);
  BB_OKNext->setVisible(Mode == 2);
  (Mode == 1 ? BB_Pridej : BB_OK)->setDefault(true);
  LoadRecord(Source);
  FillControls();
}

// Shows Record in the controls and sets the limits that depend on the document. It runs again for
// each step of "OK +", so lists are cleared and ranges set anew.
void TVYZ_Dlg_1_Verizaa::FillControls() {
  TVerizaFaze* stage = Frame ? Frame->Stage() : nullptr;
  TVerizaBase* doc = Frame ? Frame->Document : nullptr;
  // Without this flag, setting the height would run ApplySnapRule while the start x and the check
  // box still hold old values.
  velt::ScopedFlag loadingGuard(loading_);
  // The height lies below the terrain's highest point, the start within the section.
  if (stage && stage->GetRozhrani().GetCount() > 0) {
    const TQLRadaBodu& terrain = *stage->GetRozhrani().GetItem(stage->GetRozhrani().GetBaseIndex());
    if (terrain.GetCount() > 0)
      QuantityEntry(FE_Vyska, ql_unit::kMainLength,
                    {.KeepFormat = true, .Range = TFieldRange{-kLengthLimit, terrain.MaxY(), true, false}});
  }
  if (doc) {
    double mn = 0, mx = 0;
    doc->GetWorldRange(mn, mx);
    // The start x may lie only within the document's world range, here mn to mx.
    QuantityEntry(FE_PocatekX, ql_unit::kMainLength, {.KeepFormat = true, .Range = TFieldRange{mn, mx}});
  }
  CB_Material->clear();
  CB_Material->addItem(Q("(nepřiřazen)"));
  if (doc)
    for (std::int32_t i = 0; i < doc->GetMaterialy().GetCount(); ++i) CB_Material->addItem(Q(doc->GetMaterialy().GetItem(i)->Nazev));
  // Entry 0 is the "not assigned" text, so list index i sits at i + 1: a record with -1 selects
  // entry 0, one with 2 selects entry 3. ReadRecord takes the 1 off again.
  CB_Material->setCurrentIndex(Record.Material + 1);
  FE_Vyska->SetValue(Record.StartZ);
  // A new reinforcement's own length (0, start and end at one point) is none its field takes: the
  // dialog offers 1 m instead, so that a refused length falls back to one the field takes.
  const double length = std::fabs(Record.EndX - Record.StartX);
  FE_Delka->SetValue(TQLVerizaa::kDelkaRange.Holds(length) ? length : kNewLength);
  FE_PocatekX->SetValue(Record.StartX);
  CB_Chytat->setChecked(Record.SnapToTerrain);
  FE_Sirka->SetValue(Record.EffectiveWidth);
  FE_Vytrzeni->SetValue(Record.PullOut);
  FE_Usmyknuti->SetValue(Record.DirectShear);
  const TQLVerizaa* edited = Mode == 2 ? Frame->ItemAt(Index) : nullptr;
  const bool locked = edited && edited->Prev;
  for (QWidget* w : GeometryLabels) w->setEnabled(!locked);
  for (QWidget* w : {static_cast<QWidget*>(FE_Vyska), static_cast<QWidget*>(FE_Delka), static_cast<QWidget*>(CB_Chytat),
                     static_cast<QWidget*>(L_PocatekX), static_cast<QWidget*>(FE_PocatekX),
                     static_cast<QWidget*>(U_PocatekX)})
    w->setEnabled(!locked);
  // Stepping stops at the ends of the list: with three items, index 0 offers only the next one and
  // index 2 only the previous one.
  BB_OKPrev->setEnabled(Mode == 2 && Index > 0);
  BB_OKNext->setEnabled(Mode == 2 && Frame->List() && Index < Frame->List()->GetCount() - 1);
  // The flag is dropped before the snap rule is applied, once, to the complete set of values.
  loadingGuard.Release();
  ApplySnapRule();
}

// Looks for the terrain's x at the entered height and, while the box is checked, puts it into the
// start x. Runs after filling, on a click of the box and on each change of the height.
void TVYZ_Dlg_1_Verizaa::ApplySnapRule() {
  TVerizaBase* doc = Frame ? Frame->Document : nullptr;
  double x = 0;
  bool exists = false;
  if (doc && doc->GetRozhrani().GetCount() > 0) {
    const TQLRadaBodu& terrain = *doc->GetRozhrani().GetItem(doc->GetRozhrani().GetBaseIndex());
    // A terrain with fewer than two points has no line to meet, so it is not asked and snapping is
    // not offered.
    if (terrain.GetCount() > 1) exists = terrain.XAtYChecked(x, ValueOf(FE_Vyska, Record.StartZ));
  }
  const velt::ScopedFlag loadingGuard(loading_);
  CB_Chytat->setEnabled(exists);
  if (CB_Chytat->isChecked()) {
    if (!exists) {
      // With no terrain point at this height the box is cleared and the start x returns to the
      // loaded value. The box stays cleared when a later height does meet the terrain; it only
      // becomes available again.
      CB_Chytat->setChecked(false);
      FE_PocatekX->SetValue(Record.StartX);
    } else {
      FE_PocatekX->SetValue(x);
    }
  }
  const bool free = !CB_Chytat->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(L_PocatekX), static_cast<QWidget*>(FE_PocatekX),
                     static_cast<QWidget*>(U_PocatekX)})
    w->setEnabled(free);
}

TVYZ_Dlg_1_Verizaa::TRecord TVYZ_Dlg_1_Verizaa::ReadRecord() const {
  // Starting from a copy carries Rezerva1 through, as it has no control of its own.
  TRecord r = Record;
  r.SnapToTerrain = CB_Chytat->isChecked();
  r.StartX = ValueOf(FE_PocatekX, Record.StartX);
  r.StartZ = ValueOf(FE_Vyska, Record.StartZ);
  const double length = ValueOf(FE_Delka, std::fabs(Record.EndX - Record.StartX));
  // The end lies on the side to which the terrain rises, to the right without a stage. Start x 2
  // and length 3 give end x 5 on a terrain rising right, otherwise -1. The end takes the start's
  // height, so the reinforcement is horizontal.
  const bool right = Frame && Frame->Stage() ? TerrainRisesRight(*Frame->Stage()) : true;
  r.EndX = right ? r.StartX + length : r.StartX - length;
  r.EndZ = r.StartZ;
  r.EffectiveWidth = ValueOf(FE_Sirka, Record.EffectiveWidth);
  r.PullOut = ValueOf(FE_Vytrzeni, Record.PullOut);
  r.DirectShear = ValueOf(FE_Usmyknuti, Record.DirectShear);
  r.Material = CB_Material->currentIndex() - 1;
  return r;
}

// WithReserved is true for a new item; an edited one keeps the Rezerva1 it has.
void TVYZ_Dlg_1_Verizaa::WriteInto(TQLVerizaa& Item, bool WithReserved) const {
  const TRecord r = ReadRecord();
  Item.SnapToTerrain = r.SnapToTerrain;
  Item.Start = {r.StartX, r.StartZ};
  Item.End = {r.EndX, r.EndZ};
  if (WithReserved) Item.Rezerva1 = r.Rezerva1;
  Item.EffectiveWidth = r.EffectiveWidth;
  Item.PullOut = r.PullOut;
  Item.DirectShear = r.DirectShear;
  // Cleared first, so an index outside the document's list leaves the item without material
  // instead of with its previous one.
  Item.Material = nullptr;
  if (Frame && Frame->Document && r.Material >= 0 && r.Material < Frame->Document->GetMaterialy().GetCount())
    Item.Material = Frame->Document->GetMaterialy().GetItem(r.Material);
}

// The controls are checked before ReadRecord, which would quietly put the loaded value in place of
// an unreadable text. Each refusal after that shows its own message.
bool TVYZ_Dlg_1_Verizaa::Validate() {
  if (!CheckControlsValid(this)) return false;
  const TRecord r = ReadRecord();
  if (TQLVerizayList* list = Frame ? Frame->List() : nullptr) {
    for (std::int32_t i = 0; i < list->GetCount(); ++i) {
      // The edited item is still in the list and would otherwise clash with its own start.
      if (Mode == 2 && i == Index) continue;
      const TQLVerizaa& other = *list->GetVerizaa(i);
      // Both coordinates must be close. Against a start at (2.00, 1.00), one at (2.05, 1.00) is
      // refused and one at (2.06, 1.00) passes.
      if (std::fabs(other.Start.X - r.StartX) <= kSameStart && std::fabs(other.Start.Y - r.StartZ) <= kSameStart) {
        char text[160];
        std::snprintf(text, sizeof text, "Je zadán stejný počátek jako u výztuhy č. %d\rOpravte zadání!", i + 1);
        // The focus then goes to the start x, or to the height when the start x is disabled, as it
        // is while snapping sets it.
        AppMessage(text, mkError, mbOK);
        (FE_PocatekX->isEnabled() ? FE_PocatekX : FE_Vyska)->setFocus();
        return false;
      }
    }
  }
  if (r.Material < 0) {
    AppMessage(std::string("Není zadán materiál výztuhy!") + "\r" + "Opravte zadání!", mkError, mbOK);
    return false;
  }
  return true;
}

bool TVYZ_Dlg_1_Verizaa::AddClick() {
  if (Mode == 2 || !Frame || !Frame->Stage() || !Validate()) return false;
  TVerizaFaze& stage = *Frame->Stage();
  const std::int32_t before = stage.GetVerizay().GetCount();
  auto item = std::make_unique<TQLVerizaa>();
  // The item is filled before the stage receives it.
  WriteInto(*item, true);
  std::int32_t index = -1;
  // release gives up ownership here, so the item is not touched after this call; the panel gets
  // its row through index, and only if the list has grown.
  stage.AddVerizaa(item.release(), index);
  if (stage.GetVerizay().GetCount() > before && index >= 0) Frame->RowAdded(index);
  // In mode 1 the dialog stays open, and the next reinforcement starts with its height.
  FE_Vyska->setFocus();
  return true;
}

// Validates and writes the controls into the item at Index, then tells the stage and refills the
// panel. False means the values were refused; with no stage or item there is nothing to write and
// the caller goes on.
bool TVYZ_Dlg_1_Verizaa::StoreEdited() {
  if (!Validate()) return false;
  TVerizaFaze* stage = Frame->Stage();
  TQLVerizaa* item = Frame->ItemAt(Index);
  if (!stage || !item) return true;
  WriteInto(*item, false);
  if (item->SnapToTerrain) stage->SnapAllVerizay();
  // The position is asked for from the item itself after the snapping, not taken from Index.
  const std::int32_t at = stage->GetVerizay().IndexOf(item);
  if (at >= 0) stage->VerizaaChanged(at);
  Frame->Fill();
  return true;
}

bool TVYZ_Dlg_1_Verizaa::OKPlusClick(std::int32_t Step) {
  if (Mode != 2) RaiseInternalError(kDialogUnit, 2);
  // Storing comes before Index moves, because Validate and StoreEdited both work on the item at
  // Index.
  if (!StoreEdited()) return false;
  TQLVerizayList* list = Frame->List();
  const std::int32_t next = Index + Step;
  // False here does not mean a refusal: from index 0 with Step -1, next is -1, and the item is
  // already stored while the dialog stays on it.
  if (!list || next < 0 || next >= list->GetCount()) return false;
  Index = next;
  Frame->FocusRow(Index);
  // Record must hold the new item before the controls are filled from it.
  LoadRecord(*list->GetVerizaa(Index));
  FillControls();
  return true;
}

void TVYZ_Dlg_1_Verizaa::accept() {
  // Mode 1 adds through its own button and ends with "Storno", so accepting does nothing there.
  if (Mode == 1) return;
  // Mode 5 adds a new item, mode 2 stores the edited one; a refusal returns before the base class
  // closes the dialog.
  if (Mode == 5 ? !AddClick() : !StoreEdited()) return;
  QDialog::accept();
}

void TVYZ_Dlg_1_Verizaa::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // Mode 5 starts in the length field, the other modes in the height field.
  if (Mode == 5 && FE_Delka->isEnabled())
    FE_Delka->setFocus();
  else
    FE_Vyska->setFocus();
}

}  // namespace velt::veriza
