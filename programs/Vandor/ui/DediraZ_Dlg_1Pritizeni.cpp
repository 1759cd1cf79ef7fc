/*
 * Edits one load through a working record: Setup fills the record, Arrange shows it as the checked
 * kind needs, and Remember takes typed values back, so that a change of kind does not lose them.
 * The Filling flag is up while code fills the controls and keeps their handlers from writing into
 * the record. Adding and inserting go through BB_PridejClick, which leaves the dialog open, while
 * an edit goes through accept, which closes it. Both paths run CheckInput, Remember and StoreTo in
 * that order before the document is told that its loads changed.
 */
#include "DediraZ_Dlg_1Pritizeni.h"
#include "QL_EditLimits.h"

#include "DediraZ_Supp.h"
#include "DediraZ_ZatStavy.h"
#include "Dedira_Base.h"
#include "KVMessage.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "ScopedFlag.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

using namespace velt;

namespace {

constexpr char kUnit[] = "DediraZ_Dlg_1Pritizeni";
// A trapezoid value of smaller magnitude counts as zero: 0.0000005 is no load, 0.01 is one.
constexpr double kZeroTol = 1e-6;

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The buffer is fixed, so snprintf cuts a longer text at 63 characters instead of writing past the
// end.
std::string Fixed(double V) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

QString Bracketed(const std::string& Unit) { return QString::fromStdString("[" + Unit + "]"); }

std::string ForcePerLengthUnit() { return QuantityUnit(ql_unit::kForce) + "/" + QuantityUnit(ql_unit::kMainLength); }

// The value of an edit that holds one, else Keep.
double Taken(const TFloatEdit* E, double Keep) {
  // An empty text and one that does not convert both yield Keep, so a half-typed number does not
  // replace the remembered one.
  if (E->text().isEmpty()) return Keep;
  bool valid = false;
  const double v = E->TextToValue(E->text(), &valid);
  return valid ? v : Keep;
}

}  // namespace

// The values go in by position and must follow the field order of IO_Pritizeni_Rec; the last four
// are all doubles, so a swap would compile unnoticed.
IO_Pritizeni_Rec PritizeniRecord(const TDediraPritizeni& P) {
  return {P.Name, P.Druh, P.X, P.Delka, P.Hodnota1, P.Hodnota2};
}

// Opposite signs are refused first, then two values that are both practically zero. So -2 with 3
// is refused as a change of sign, 0 with 3 passes as a triangle, and 0 with 0 is refused as no
// load.
std::string TrapezoidValueError(double Q1, double Q2) {
  if ((Q1 < 0 && Q2 > 0) || (Q1 > 0 && Q2 < 0)) return "Nesprávně zadaná velikost zatížení!";
  if (std::fabs(Q1) < kZeroTol && std::fabs(Q2) < kZeroTol) return "Je zadána nulová hodnota zatížení.";
  return {};
}

TDedira_Dlg_1_Pritizeni::TDedira_Dlg_1_Pritizeni(TSubForm_DediraZatStavy* AFrame) : QDialog(AFrame), Frame(AFrame) {
  setObjectName(QStringLiteral("TDedira_Dlg_1_Pritizeni"));
  setWindowTitle(Q("Zatížení"));
  auto* layout = new QVBoxLayout(this);
  auto* kinds = new QGroupBox(Q("Typ zatížení"), this);
  auto* kindRow = new QHBoxLayout(kinds);
  Druhy = new QButtonGroup(this);
  Druhy->setExclusive(true);
  // The pictures of the kinds are not in the graphic gallery: the buttons carry the kind's name.
  const char* names[4] = {"RB_Sila", "RB_Moment", "RB_Pasove", "RB_Lichobeznikove"};
  for (std::int32_t k = 0; k < 4; ++k) {
    auto* b = new QToolButton(kinds);
    b->setObjectName(QLatin1String(names[k]));
    b->setCheckable(true);
    b->setFixedSize(110, 110);
    b->setText(QString::fromStdString(LoadKindText(k)));
    // The button's id is the number of the kind, so checkedId, the index into RB_Druh and Druh are
    // interchangeable.
    Druhy->addButton(b, k);
    kindRow->addWidget(b);
    RB_Druh[static_cast<std::size_t>(k)] = b;
  }
  // Arrange refills the edits from the record, so what was typed under the former kind appears
  // again wherever the new kind uses it.
  connect(Druhy, &QButtonGroup::idClicked, this, [this](int Kind) {
    if (Filling) return;
    Record.Druh = Kind;
    Arrange();
    ApplyRanges();
  });
  layout->addWidget(kinds);

  auto* group = new QGroupBox(Q("Parametry zatížení"), this);
  auto* grid = new QGridLayout(group);
  // A load on a beam, a force or a moment, either way within its quantity's bound; a position and
  // a length along the beam within what a beam has.
  auto edit = [group](const char* Name, int Quantity, std::optional<TFieldRange> Range = std::nullopt) {
    auto* e = new TFloatEdit(group);
    e->setObjectName(QLatin1String(Name));
    QuantityEntry(e, Quantity, {.Places = 11, .DecPlaces = 2, .Range = Range});
    e->AttrRange()->SetAllowEmpty(false);
    return e;
  };
  grid->addWidget(new QLabel(Q("Název :"), group), 0, 0);
  TE_Nazev = new TTextEdit(group);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  TE_Nazev->setMaxLength(18);
  grid->addWidget(TE_Nazev, 0, 1, 1, 2);
  const QString length = Bracketed(QuantityUnit(ql_unit::kMainLength));
  grid->addWidget(new QLabel(Q("x :"), group), 1, 0);
  FE_x = edit("FE_x", ql_unit::kMainLength, FieldRange(kDediraPolohaRange));
  grid->addWidget(FE_x, 1, 1);
  grid->addWidget(new QLabel(length, group), 1, 2);
  LA_Delka = new QLabel(Q("Délka :"), group);
  grid->addWidget(LA_Delka, 2, 0);
  FE_Delka = edit("FE_Delka", ql_unit::kMainLength, FieldRange(kDediraPolohaRange));
  grid->addWidget(FE_Delka, 2, 1);
  LA_U_Delka = new QLabel(length, group);
  grid->addWidget(LA_U_Delka, 2, 2);
  LA_Vel1 = new QLabel(Q("Vel1 :"), group);
  grid->addWidget(LA_Vel1, 3, 0);
  FE_Vel1 = edit("FE_Vel1", ql_unit::kForce);
  grid->addWidget(FE_Vel1, 3, 1);
  LA_U_Vel1 = new QLabel(Bracketed(QuantityUnit(ql_unit::kForce)), group);
  grid->addWidget(LA_U_Vel1, 3, 2);
  LA_Vel2 = new QLabel(Q("Vel2 :"), group);
  grid->addWidget(LA_Vel2, 4, 0);
  FE_Vel2 = edit("FE_Vel2", ql_unit::kForce);
  grid->addWidget(FE_Vel2, 4, 1);
  LA_U_Vel2 = new QLabel(Bracketed(QuantityUnit(ql_unit::kForce)), group);
  grid->addWidget(LA_U_Vel2, 4, 2);
  IL_DelkaNosniku = new QLabel(group);
  IL_DelkaNosniku->setObjectName(QStringLiteral("IL_DelkaDedirau"));
  grid->addWidget(IL_DelkaNosniku, 5, 0, 1, 3);
  layout->addWidget(group);
  // Each change goes into the record at once, which is what lets Arrange restore it later. While
  // code fills the edits, Filling holds this back, or a form filled by half would overwrite the
  // record.
  for (TFloatEdit* e : {FE_x, FE_Delka, FE_Vel1, FE_Vel2})
    e->OnChangedValue = [this](TCustomTextEdit*) {
      if (!Filling) Remember();
    };

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(5);
  buttons->addStretch();
  const dedira::TItemDialogButtons b = dedira::AddItemDialogButtons(this, buttons, [this] { BB_PridejClick(); });
  BB_Pridej = b.Pridej;
  BB_OK = b.OK;
  BB_Storno = b.Storno;
  layout->addLayout(buttons);
}

void TDedira_Dlg_1_Pritizeni::Setup(std::int32_t AMode, const IO_Pritizeni_Rec& ARecord, std::int32_t AIndex) {
  switch (AMode) {
    case 1: setWindowTitle(Q("Nové zatížení")); break;
    case 2: setWindowTitle(Q("Editace zatížení")); break;
    case 3: setWindowTitle(Q("Vsunuté zatížení")); break;
    default: RaiseInternalError(kUnit, 4);
  }
  // SetKind uses Druh as an index into the four entries of RB_Druh, so a kind outside 0 to 3 has
  // to be stopped here.
  if (ARecord.Druh < 0 || ARecord.Druh > 3) RaiseInternalError(kUnit, 2);
  Mode = AMode;
  Index = AIndex;
  Record = ARecord;
  velt::ScopedFlag fillingGuard(Filling);
  SetKind(Record.Druh);
  const TDediraBase* doc = Frame ? Frame->Document : nullptr;
  // The absolute value also gives a beam running from right to left a positive length: from 6 to 2
  // it is 4. Without a document the length is 0 and the range of FE_x is not narrowed below.
  const double length = doc ? std::fabs(doc->GetUseky().EndX - doc->GetUseky().StartX) : 0.0;
  IL_DelkaNosniku->setText(QString::fromStdString("Délka nosníku : " + Fixed(length) + " " +
                                                  QuantityUnit(ql_unit::kMainLength)));
  // A load stands on the beam: its x lies from the beam's start to its end, as the label above
  // gives it (a load beyond the end would act on nothing the analysis holds).
  if (length > 0 && length < kDediraPolohaRange.Max)
    QuantityEntry(FE_x, ql_unit::kMainLength, {.Places = 11, .DecPlaces = 2, .Range = TFieldRange{0, length}});
  // A new load does not take over the name in the record it starts from; the other values stay as
  // a proposal.
  if (Mode != 2) Record.Name.clear();
  TE_Nazev->setText(QString::fromStdString(Record.Name));
  BB_Pridej->setVisible(Mode != 2);
  BB_Pridej->setText(Mode == 3 ? Q("&Vsuň") : Q("&Přidej"));
  BB_OK->setVisible(Mode == 2);
  fillingGuard.Release();
  Arrange();
  ApplyRanges();
}

std::int32_t TDedira_Dlg_1_Pritizeni::CheckedKind() const {
  // QButtonGroup answers -1 when no button is checked. Setup therefore has to run before the
  // dialog is shown, because showEvent calls Arrange, which asks for the kind.
  const int id = Druhy->checkedId();
  if (id < 0) RaiseInternalError(kUnit, 5);
  return id;
}

// Kind must lie in 0 to 3, as it is not checked here. Checking a button by code does not raise
// idClicked, so the caller has to run Arrange and ApplyRanges itself.
void TDedira_Dlg_1_Pritizeni::SetKind(std::int32_t Kind) {
  const velt::ScopedFlag fillingGuard(Filling);
  RB_Druh[static_cast<std::size_t>(Kind)]->setChecked(true);
  Record.Druh = Kind;
}

void TDedira_Dlg_1_Pritizeni::Arrange() {
  const velt::ScopedFlag fillingGuard(Filling);
  const std::int32_t kind = CheckedKind();
  // A force or a moment thus leaves x and one value enabled, a uniform load adds the length, and a
  // trapezoid uses all four edits.
  const bool length = kind == TDediraPritizeni::kSpojite || kind == TDediraPritizeni::kLichobeznik;
  const bool second = kind == TDediraPritizeni::kLichobeznik;
  SetControlsEnabled(length, {LA_Delka, FE_Delka, LA_U_Delka});
  SetControlsEnabled(second, {LA_Vel2, FE_Vel2, LA_U_Vel2});
  static const char* labels[4] = {"F :", "M :", "q1 :", "q1 :"};
  LA_Vel1->setText(Q(labels[kind]));
  LA_Vel2->setText(Q(second ? "q2 :" : "Vel2 :"));
  // A distributed load is entered in the force format and only its label is per length, for
  // example kN/m when forces are in kN and lengths in m.
  const int quantity = kind == TDediraPritizeni::kMoment ? ql_unit::kMoment : ql_unit::kForce;
  QuantityEntry(FE_Vel1, quantity, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(TDediraPritizeni::kHodnotaRange)});
  const std::string unit = length ? ForcePerLengthUnit() : QuantityUnit(quantity);
  LA_U_Vel1->setText(Bracketed(unit));
  if (length) {
    QuantityEntry(FE_Vel2, ql_unit::kForce,
                  {.Places = 11, .DecPlaces = 2, .Range = FieldRange(TDediraPritizeni::kHodnotaRange)});
    LA_U_Vel2->setText(Bracketed(ForcePerLengthUnit()));
  }
  // An edit that takes part shows what was remembered; a disabled one shows nothing.
  const struct {
    TFloatEdit* edit;
    double value;
  } edits[] = {{FE_x, Record.X}, {FE_Delka, Record.Delka}, {FE_Vel1, Record.Hodnota1}, {FE_Vel2, Record.Hodnota2}};
  // Clearing touches the display only, because Filling keeps Remember out. With a length of 3
  // remembered, going from a uniform load to a force and back shows 3 again.
  for (const auto& e : edits) {
    if (e.edit->isEnabled() || e.edit->isHidden())
      e.edit->SetValue(e.value);
    else
      ClearEditControls({e.edit});
  }
}

// Only a trapezoid may have a zero value, as when the load rises from 0 to 5; the case of two
// zeros is left to TrapezoidValueError.
void TDedira_Dlg_1_Pritizeni::ApplyRanges() {
  const bool trapezoid = CheckedKind() == TDediraPritizeni::kLichobeznik;
  FE_Vel1->AttrRange()->SetIncludeZero(trapezoid);
  FE_Vel2->AttrRange()->SetIncludeZero(trapezoid);
}

// Disabled edits are passed over, so a value belonging to a kind that is not checked survives in
// the record.
void TDedira_Dlg_1_Pritizeni::Remember() {
  const struct {
    TFloatEdit* edit;
    double* value;
  } edits[] = {{FE_x, &Record.X}, {FE_Delka, &Record.Delka}, {FE_Vel1, &Record.Hodnota1}, {FE_Vel2, &Record.Hodnota2}};
  for (const auto& e : edits)
    if (e.edit->isEnabled()) *e.value = Taken(e.edit, *e.value);
}

// The edits are checked one by one first; only a trapezoid goes on to the comparison of its two
// values. After a refusal the focus goes to the first value.
bool TDedira_Dlg_1_Pritizeni::CheckInput() {
  if (!CheckControlsValid(this)) return false;
  if (CheckedKind() != TDediraPritizeni::kLichobeznik) return true;
  const std::string error = TrapezoidValueError(Taken(FE_Vel1, 0.0), Taken(FE_Vel2, 0.0));
  if (error.empty()) return true;
  AppMessageDlg(error, mkError, mbOK, 0, -1);
  FE_Vel1->setFocus();
  return false;
}

// All fields of P are written whatever the kind. Those the kind does not use come from the record,
// not from their emptied edits, so a force still carries the remembered length.
void TDedira_Dlg_1_Pritizeni::StoreTo(TDediraPritizeni& P) const {
  const std::int32_t kind = CheckedKind();
  P.Name = TE_Nazev->text().toStdString();
  P.Druh = kind;
  P.X = Taken(FE_x, Record.X);
  const bool length = kind == TDediraPritizeni::kSpojite || kind == TDediraPritizeni::kLichobeznik;
  P.Delka = length ? Taken(FE_Delka, Record.Delka) : Record.Delka;
  P.Hodnota1 = Taken(FE_Vel1, Record.Hodnota1);
  P.Hodnota2 = kind == TDediraPritizeni::kLichobeznik ? Taken(FE_Vel2, Record.Hodnota2) : Record.Hodnota2;
}

void TDedira_Dlg_1_Pritizeni::BB_PridejClick() {
  TDediraZatStav* zs = Frame ? Frame->Current() : nullptr;
  if ((Mode != 1 && Mode != 3) || !zs || !CheckInput()) return;
  Remember();
  auto load = std::make_unique<TDediraPritizeni>();
  StoreTo(*load);
  TWRCollection& loads = zs->GetZatizeni();
  TRows& rows = Frame->CG_Pritizeni->Rows();
  std::int32_t row = 0;
  // Held while the collection and the grid change one after the other, since their row counts
  // differ between the two steps.
  velt::ScopedFlag updatingGuard(Frame->Updating);
  if (Mode == 1) {
    loads.Add(std::unique_ptr<TVeltObject>(std::move(load)));
    rows.SetCount(loads.GetCount());
    row = loads.GetCount() - 1;
  } else {
    // Further loads go before the ones just inserted: the index stays.
    row = std::clamp(Index, 0, loads.GetCount());
    // The clamp allows the place right behind the last load: Index 5 with 3 loads inserts at row
    // 3. The base index turns the row into the collection's own index.
    loads.AtInsert(loads.GetBaseIndex() + row, load.release());
    rows.Insert(row);
  }
  updatingGuard.Release();
  Frame->Document->LoadsChanged();
  Frame->FocusRow(row);
  Frame->CG_Pritizeni->Cells()->RefreshAll();
  Frame->RedrawCanvas();
  // Only the name is emptied for the next load; the kind and the values remain as a proposal.
  TE_Nazev->clear();
  TE_Nazev->setFocus();
}

// In modes 1 and 3 the loads were stored by BB_PridejClick already, so closing writes nothing. In
// mode 2 a failed check returns before QDialog::accept, which keeps the dialog open.
void TDedira_Dlg_1_Pritizeni::accept() {
  if (Mode != 2) {
    QDialog::accept();
    return;
  }
  TDediraZatStav* zs = Frame ? Frame->Current() : nullptr;
  if (!zs || !CheckInput()) return;
  Remember();
  const TWRCollection& loads = zs->GetZatizeni();
  if (Index < 0 || Index >= loads.GetCount()) return;
  StoreTo(*zs->GetPritizeni(loads.GetBaseIndex() + Index));
  Frame->Document->LoadsChanged();
  Frame->RedrawCanvas();
  Frame->CG_Pritizeni->Cells()->RefreshRow(Index);
  QDialog::accept();
}

void TDedira_Dlg_1_Pritizeni::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (TE_Nazev->isEnabled() && TE_Nazev->isVisible()) TE_Nazev->setFocus();
  // Arrange runs again now that the dialog is being shown, because its choice between filling and
  // clearing an edit looks at isHidden.
  Arrange();
}
