/*
 * Edits the line loads of the current load case in three dialogs: force, deformation and
 * temperature. A shared base turns list positions and typed numbers into lines and loads, and each
 * dialog fills its edits either from a prototype or from an existing load. An accepted add writes
 * the edits back to the prototype and then creates the load by line number alone; an edit packs
 * them into a temporary load and hands that to ZatLinieApply. The typed line number drives the
 * rest: it sets the position and length bounds of a force load and decides which deformation
 * components can be entered.
 */
#include "DS_Dlg_Zat_Linie.h"

#include "DS_Data.h"
#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "DS_Linie.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RCLabels.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

namespace velt::plate {

namespace {

// The support kind that lets a deformation be prescribed: EnableBySupports and the deformation
// CheckSeries compare both SupportW and SupportFiT with it.
constexpr std::int32_t kFixed = 1;
// The length assumed while the typed number matches no line. It puts the upper bounds out of
// reach, so the bounds do not reject a value before CheckLine can report the missing line.
constexpr double kNoLine = 1e99;

QString Q(const std::string& S) { return QString::fromStdString(S); }

// The item at Index as a T, or nil both for an index outside the list and for an item of another
// type. Callers therefore need one nil test for either case.
template <class T>
T* At(const TWRCollection& List, std::int32_t Index) {
  return List.ValidIndex(Index) ? dynamic_cast<T*>(List.ItemOrNil(Index)) : nullptr;
}

// A value edit of eleven characters that may not be empty.
TFloatEdit* ValueEdit(QWidget* Parent, const char* Name, units::IFU_Base* Unit, const TEntryRange& Range) {
  // The parent widget owns the edit and deletes it, so the dialogs keep plain pointers and never
  // free them.
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  QuantityEdit(e, Unit, Range);
  e->setMaxLength(11);
  return e;
}

// Text stays empty for labels whose wording depends on the type, direction or line; ArrangeByType
// and UpdateRanges fill those in later.
QLabel* Label(QWidget* Parent, const char* Name, const QString& Text = {}) {
  auto* l = new QLabel(Text, Parent);
  l->setObjectName(QLatin1String(Name));
  return l;
}

// The point and the distributed quantity of a direction; another is internal error Error.
std::pair<units::IFU_Base*, units::IFU_Base*> DirectionUnits(std::int32_t Direction, int Error) {
  // Direction 0 is a force, 1 and 2 are moments. Both quantities come back together because the
  // load type, not the direction, decides which one applies: type 0 takes the first, types 1 to 4
  // the second.
  if (Direction == 0) return {ForceUnit(), LineForceUnit()};
  if (Direction == 1 || Direction == 2) return {MomentUnit(), LineMomentUnit()};
  // Each caller passes its own Error, so the number tells whether the bad direction was met while
  // arranging the form (2) or while checking the values (5).
  RaiseInternalError(kDlgZatSilLinieUnit, Error);
}

QString Formatted(double V) { return Q(FormatInUnit(LengthUnit(), V)); }

}  // namespace

// ---- The common part ------------------------------------------------------------------------------

TDlg_ZatLinieBase::TDlg_ZatLinieBase(QWidget* Parent, const char* Unit)
    : TDS_Dlg_ZatJeden(Parent, Unit, QStringLiteral("Číslo linie: ")) {}

// The cast goes only as far as TDSBase because just the number is needed. A position without an
// item is an internal error under the derived dialog's unit, not a message to the user.
std::int32_t TDlg_ZatLinieBase::ElementNumber(std::int32_t ElementIndex) const {
  auto* line = Model() ? At<TDSBase>(*Model()->Lines, ElementIndex) : nullptr;
  if (!line) RaiseInternalError(FUnit, 1);
  return line->Number;
}

// Raises an internal error unless the load exists and has a line, so callers may use the result
// and its Line without testing for nil. The reference points into the load case's own list and
// must not outlive the load.
const TDSZatLinie& TDlg_ZatLinieBase::LoadAt(std::int32_t LoadIndex) const {
  auto* load = LoadCase() ? At<TDSZatLinie>(*LoadCase()->LineLoads, LoadIndex) : nullptr;
  if (!load || !load->Line) RaiseInternalError(FUnit, 1);
  return *load;
}

std::int32_t TDlg_ZatLinieBase::LoadElementNumber(std::int32_t LoadIndex) const { return LoadAt(LoadIndex).Line->Number; }

// Only the number is passed on, so SaveToPrototype must have run before for the new load to get
// the values in the edits.
void TDlg_ZatLinieBase::Create(std::int32_t Number) { ZatLinieCreate(Number); }

// Nil while the number in the edit belongs to no line, which is normal during typing; callers have
// to allow for it.
TDSLinie* TDlg_ZatLinieBase::NumberedLine() const { return Model() ? Model()->LineByNumber(IE_Cislo->Value()) : nullptr; }

// Finds the line for a series add and shows the error itself when it returns nil, so callers just
// stop. With Single set it also refuses a line that already carries a load, and then a current
// load case must exist.
TDSLinie* TDlg_ZatLinieBase::CheckLine(bool Single) {
  TDSLinie* line = NumberedLine();
  if (!line) {
    ElementError("Linie číslo %d neexistuje!", IE_Cislo->Value());
    return nullptr;
  }
  if (Single) {
    const TWRCollection& loads = *LoadCase()->LineLoads;
    // The last index is included. Any load on the same line counts, whatever its Kind or
    // Direction.
    for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i)
      if (auto* load = At<TDSZatLinie>(loads, i); load && load->Line == line) {
        ElementError("Linie číslo %d je již v aktuálním ZS zatížena!", line->Number);
        return nullptr;
      }
  }
  return line;
}

// ---- Force ----------------------------------------------------------------------------------------

TDlg_ZatSilLinie::TDlg_ZatSilLinie(QWidget* Parent) : TDlg_ZatLinieBase(Parent, kDlgZatSilLinieUnit) {
  setObjectName(QStringLiteral("Dlg_ZatSilLinie"));
  // These replace the base defaults 1 and 2; in this unit 2 already reports a bad direction in
  // ArrangeByType.
  FSetupError = 11;
  FCloseError = 1;
  // Any number: a series reports a line that does not exist after the value checks.
  NumberEdit(IE_Cislo, false, 0);
  auto* group = new QGroupBox(QStringLiteral("Velikost"), this);
  group->setObjectName(QStringLiteral("GB_Velikost"));
  group->setMinimumHeight(169);
  auto* g = new QGridLayout(group);
  CX_TypZatLinie = new QComboBox(group);
  CX_TypZatLinie->setObjectName(QStringLiteral("CX_TypZatLinie"));
  // The entries go in by code, so the combo index is the load's Kind itself: ShowValues and
  // TakeValues copy it without a lookup. The same holds for the direction below, and reordering
  // either list would change the meaning of stored loads.
  for (int i = 0; i <= 4; ++i) CX_TypZatLinie->addItem(Q(TextRozlozeniZatLinie(i)));
  CX_SmerZatLinie = new QComboBox(group);
  CX_SmerZatLinie->setObjectName(QStringLiteral("CX_SmerZatLinie"));
  for (int i = 0; i <= 2; ++i) CX_SmerZatLinie->addItem(Q(TextSmeruZatLinie(i)));
  g->addWidget(new QLabel(QStringLiteral("Typ zatížení linie :"), group), 0, 0);
  g->addWidget(CX_TypZatLinie, 0, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Směr zatížení linie :"), group), 1, 0);
  g->addWidget(CX_SmerZatLinie, 1, 1, 1, 3);

  LA_VelikostZac = Label(group, "LA_VelikostZac");
  LA_VelikostKon = Label(group, "LA_VelikostKon");
  LA_VzdalenostZac = Label(group, "LA_VzdalenostZac", QStringLiteral("Vzdálenost A :"));
  LA_DelkaZatiz = Label(group, "LA_DelkaZatiz", QStringLiteral("Délka D :"));
  FE_VelikostZac = ValueEdit(group, "FE_VelikostZac", LineForceUnit(), kLoadRange);
  FE_VelikostKon = ValueEdit(group, "FE_VelikostKon", LineForceUnit(), kLoadRange);
  // The position and the length take the line's own bounds when the line is known (ApplyRanges).
  FE_VzdalenostZac = ValueEdit(group, "FE_VzdalenostZac", LengthUnit(), kLoadPositionRange);
  FE_DelkaZatiz = ValueEdit(group, "FE_DelkaZatiz", LengthUnit(), kLoadLengthRange);
  LA_U_VelikostZac = Label(group, "LA_U_VelikostZac");
  LA_U_VelikostKon = Label(group, "LA_U_VelikostKon");
  LA_U_VzdalenostZac = Label(group, "LA_U_VzdalenostZac", UnitLabelText(LengthUnit()));
  LA_U_DelkaZatiz = Label(group, "LA_U_DelkaZatiz", UnitLabelText(LengthUnit()));
  LA_RangeVzdal = Label(group, "LA_RangeVzdal");
  LA_RangeDelka = Label(group, "LA_RangeDelka");
  // One entry per grid row from row 2 on. The two magnitudes have no range label, hence the nil
  // that the loop tests for.
  const struct {
    QLabel* label;
    TFloatEdit* edit;
    QLabel* unit;
    QLabel* range;
  } rows[4] = {{LA_VelikostZac, FE_VelikostZac, LA_U_VelikostZac, nullptr},
               {LA_VelikostKon, FE_VelikostKon, LA_U_VelikostKon, nullptr},
               {LA_VzdalenostZac, FE_VzdalenostZac, LA_U_VzdalenostZac, LA_RangeVzdal},
               {LA_DelkaZatiz, FE_DelkaZatiz, LA_U_DelkaZatiz, LA_RangeDelka}};
  for (int i = 0; i < 4; ++i) {
    g->addWidget(rows[i].label, i + 2, 0);
    g->addWidget(rows[i].edit, i + 2, 1);
    g->addWidget(rows[i].unit, i + 2, 2);
    if (rows[i].range) g->addWidget(rows[i].range, i + 2, 3);
  }
  Body->addWidget(group);
  resize(422, 265);

  CX_TypZatLinie->installEventFilter(this);
  CX_SmerZatLinie->installEventFilter(this);
  // Connected only after every control exists: filling a combo already changes its current index,
  // and ArrangeByType uses the edits and labels created after the combos.
  connect(CX_TypZatLinie, &QComboBox::currentIndexChanged, this, [this] { ArrangeByType(); });
  connect(CX_SmerZatLinie, &QComboBox::currentIndexChanged, this, [this] { ArrangeByType(); });
  // The start A shortens the length still available, and the line number changes the line length,
  // so the shown ranges are worked out again after each change. The casts give the list a single
  // element type.
  for (TCustomTextEdit* e : {static_cast<TCustomTextEdit*>(FE_VzdalenostZac), static_cast<TCustomTextEdit*>(FE_DelkaZatiz),
                             static_cast<TCustomTextEdit*>(IE_Cislo)})
    e->OnChangedValue = [this](TCustomTextEdit*) { UpdateRanges(); };
}

// Enter in a combo moves on to the next control, type to direction to first magnitude. Returning
// true consumes the key, which would otherwise travel up to the dialog and could press its default
// button.
bool TDlg_ZatSilLinie::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(Event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (Watched == CX_TypZatLinie) {
        CX_SmerZatLinie->setFocus();
        return true;
      }
      if (Watched == CX_SmerZatLinie) {
        FE_VelikostZac->setFocus();
        return true;
      }
    }
  }
  return TDlg_ZatLinieBase::eventFilter(Watched, Event);
}

// The combos come first because a changed index runs ArrangeByType at once, which switches the
// quantity of the magnitude edits; the values are then set under the right quantity.
void TDlg_ZatSilLinie::ShowValues(std::int32_t Type, std::int32_t Direction, const double (&Values)[4]) {
  CX_TypZatLinie->setCurrentIndex(Type);
  CX_SmerZatLinie->setCurrentIndex(Direction);
  FE_VelikostZac->SetValue(Values[0]);
  FE_VelikostKon->SetValue(Values[1]);
  FE_VzdalenostZac->SetValue(Values[2]);
  FE_DelkaZatiz->SetValue(Values[3]);
}

void TDlg_ZatSilLinie::LoadFromPrototype() {
  const TZatLinieSilProto& p = ZatPrototypy().LineForce;
  ShowValues(p.Kind, p.Direction, p.Values);
}

void TDlg_ZatSilLinie::LoadFromLoad(std::int32_t LoadIndex) {
  const TDSZatLinie& load = LoadAt(LoadIndex);
  ShowValues(load.Kind, load.Direction, load.Values);
}

// Needed although ShowValues sets the combos: setting an index that is already current sends no
// signal, so without this call the form could stay unarranged.
void TDlg_ZatSilLinie::AfterSetup(std::int32_t) { ArrangeByType(); }

// Fits the form to the chosen type and direction: which rows show, the magnitude captions and the
// quantity of both magnitude edits. It ends with UpdateRanges, since the type also decides which
// ranges apply.
void TDlg_ZatSilLinie::ArrangeByType() {
  const std::int32_t type = CX_TypZatLinie->currentIndex();
  const std::int32_t direction = CX_SmerZatLinie->currentIndex();
  auto shown = [](std::initializer_list<QWidget*> Row, bool On) {
    if (On) ShowControls(Row);
    else HideControls(Row);
  };
  // Tested before any control is touched. An empty selection, index -1, also counts as an error
  // here.
  if (type < 0 || type > 4) RaiseInternalError(kDlgZatSilLinieUnit, 7);
  // Types 3 and 4 have a second magnitude, types 0, 2 and 4 a start position, and types 2 and 4 a
  // length. Type 1 therefore shows the first magnitude alone, and type 4 shows all four rows.
  shown({LA_VelikostKon, FE_VelikostKon, LA_U_VelikostKon}, type == 3 || type == 4);
  shown({LA_VzdalenostZac, FE_VzdalenostZac, LA_U_VzdalenostZac, LA_RangeVzdal}, type == 0 || type == 2 || type == 4);
  shown({LA_DelkaZatiz, FE_DelkaZatiz, LA_U_DelkaZatiz, LA_RangeDelka}, type == 2 || type == 4);

  const auto [point, distributed] = DirectionUnits(direction, 2);
  const bool force = direction == 0;
  // A capital letter marks the point load, a small one the distributed load. Type 0 in direction 0
  // reads "Velikost F :", while type 4 in direction 1 reads "Velikost m1 :" and "Velikost m2 :".
  const QString letter = type == 0 ? (force ? QStringLiteral("F") : QStringLiteral("M"))
                                   : (force ? QStringLiteral("f") : QStringLiteral("m"));
  units::IFU_Base* unit = type == 0 ? point : distributed;
  if (type <= 2) {
    LA_VelikostZac->setText(QStringLiteral("Velikost ") + letter + QStringLiteral(" :"));
  } else {
    LA_VelikostZac->setText(QStringLiteral("Velikost ") + letter + QStringLiteral("1 :"));
    LA_VelikostKon->setText(QStringLiteral("Velikost ") + letter + QStringLiteral("2 :"));
  }
  for (TFloatEdit* e : {FE_VelikostZac, FE_VelikostKon}) {
    // The value is read before the quantity changes and set again afterwards, so switching the
    // type or direction keeps the number held by the edit. The hidden second edit is switched too
    // and is ready when its row appears.
    const double v = e->Value();
    QuantityEdit(e, unit, -kHuge, kHuge, false);
    e->SetValue(v);
  }
  LA_U_VelikostZac->setText(UnitLabelText(unit));
  LA_U_VelikostKon->setText(UnitLabelText(unit));
  UpdateRanges();
}

// Works out the bounds for A and D in the members and shows them beside the edits. The edits
// themselves get the bounds only in ApplyRanges, so typing is not judged against a half-entered
// line number.
void TDlg_ZatSilLinie::UpdateRanges() {
  const std::int32_t type = CX_TypZatLinie->currentIndex();
  if (type > 4) RaiseInternalError(kDlgZatSilLinieUnit, 6);
  const TDSLinie* line = NumberedLine();
  // Without a line the bounds are still computed, from kNoLine, but the range labels stay empty.
  const double length = line ? line->Length() : kNoLine;
  switch (type) {
    case 0:
      MinA = 0;
      MaxA = length;
      LA_RangeVzdal->setText(line ? QStringLiteral("<%1; %2>").arg(Formatted(MinA), Formatted(MaxA)) : QString());
      LA_RangeDelka->clear();
      break;
    case 2:
    case 4:
      MinA = 0;
      MaxA = length;
      MinD = 0;
      // The loaded part must end on the line. With a length of 6 and A = 2, D may be up to 4,
      // shown as "(0; 4>". With A = 6 the limit is 0, and since 0 itself is excluded no length
      // fits.
      MaxD = length - FE_VzdalenostZac->Value();
      LA_RangeVzdal->setText(line ? QStringLiteral("<%1; %2>").arg(Formatted(MinA), Formatted(MaxA)) : QString());
      LA_RangeDelka->setText(line ? QStringLiteral("(%1; %2>").arg(Formatted(MinD), Formatted(MaxD)) : QString());
      break;
    default:
      LA_RangeVzdal->clear();
      LA_RangeDelka->clear();
      break;
  }
}

// Copies the computed bounds into the edits. It has to run before the controls are checked, or
// they would be checked against the bounds of an earlier line or start position.
void TDlg_ZatSilLinie::ApplyRanges() {
  // From the values as they stand: OK by Enter leaves no edit, so no change may be pending.
  UpdateRanges();
  TFloatRangeAttr* a = FE_VzdalenostZac->AttrRange();
  a->SetMin(MinA);
  a->SetMax(MaxA);
  a->SetIncludeMin(true);
  a->SetIncludeMax(true);
  TFloatRangeAttr* d = FE_DelkaZatiz->AttrRange();
  // UpdateRanges leaves MinD and MaxD alone for types 0, 1 and 3. The length edit is hidden then,
  // and CheckControls looks only at visible edits.
  d->SetMin(MinD);
  d->SetMax(MaxD);
  // A load may start at the very beginning of the line, but its length may not be 0, so only this
  // lower bound is excluded.
  d->SetIncludeMin(false);
  d->SetIncludeMax(true);
}

// Refuses a zero load and asks about an upward one. The magnitudes are tested in the quantity that
// belongs to the type, and p2 counts only for types 3 and 4, where its edit is visible.
bool TDlg_ZatSilLinie::CheckValues() {
  const std::int32_t type = CX_TypZatLinie->currentIndex();
  const std::int32_t direction = CX_SmerZatLinie->currentIndex();
  const auto [point, distributed] = DirectionUnits(direction, 5);
  const double p1 = FE_VelikostZac->Value(), p2 = FE_VelikostKon->Value();
  bool upward = false;
  switch (type) {
    case 0:
      if (IsZeroIn(point, p1)) return ZeroLoad(FE_VelikostZac);
      upward = p1 > 0;
      break;
    case 1:
    case 2:
      if (IsZeroIn(distributed, p1)) return ZeroLoad(FE_VelikostZac);
      upward = p1 > 0;
      break;
    case 3:
    case 4:
      // Both ends must be zero to be refused: a load rising from 0 to 5 is valid.
      if (IsZeroIn(distributed, p1) && IsZeroIn(distributed, p2)) return ZeroLoad(FE_VelikostZac);
      upward = p1 > 0 || p2 > 0;
      break;
    default: RaiseInternalError(kDlgZatSilLinieUnit, 9);
  }
  // The question concerns forces only, so moments pass without it. In direction 0 one positive end
  // is enough: p1 = -5 with p2 = 2 asks, and the answer decides the result.
  return direction != 0 || !upward || AskUpward();
}

// The bounds go in first, then come the edits' own checks, the zero and upward checks, and the
// line last. A missing line is thus reported only once the values are acceptable.
bool TDlg_ZatSilLinie::CheckSeries() {
  ApplyRanges();
  if (!CheckControls() || !CheckValues()) return false;
  // Several force loads may share a line.
  return CheckLine(false) != nullptr;
}

// OK needs fresh bounds in the edits before the base class deals with the result; Storno leaves
// them as they are.
void TDlg_ZatSilLinie::done(int Result) {
  if (Result == QDialog::Accepted) ApplyRanges();
  TDlg_ZatLinieBase::done(Result);
}

// Takes all four numbers whatever the type, so a load also carries those of hidden edits. Readers
// of Values must go by Kind to know which entries apply.
void TDlg_ZatSilLinie::TakeValues(TDSZatLinie& Values) const {
  TDSZatLinie& values = Values;
  values.Kind = CX_TypZatLinie->currentIndex();
  values.Direction = CX_SmerZatLinie->currentIndex();
  values.Values[0] = FE_VelikostZac->Value();
  values.Values[1] = FE_VelikostKon->Value();
  values.Values[2] = FE_VzdalenostZac->Value();
  values.Values[3] = FE_DelkaZatiz->Value();
}

void TDlg_ZatSilLinie::SaveToPrototype() {
  // A local load serves only as a carrier, so that TakeValues can feed both the prototype and
  // Apply; it is never put in a list.
  TDSZatLinie v;
  TakeValues(v);
  TZatLinieSilProto& p = ZatPrototypy().LineForce;
  p.Kind = v.Kind;
  p.Direction = v.Direction;
  for (int i = 0; i < 4; ++i) p.Values[i] = v.Values[i];
}

void TDlg_ZatSilLinie::Apply(std::int32_t LoadIndex) {
  TDSZatLinie values;
  TakeValues(values);
  ZatLinieApply(LoadIndex, values);
}

QWidget* TDlg_ZatSilLinie::FirstFocus() const {
  return CX_TypZatLinie->isEnabled() ? static_cast<QWidget*>(CX_TypZatLinie) : FE_VelikostZac;
}

// ---- Deformation ----------------------------------------------------------------------------------

TDlg_ZatDefLinie::TDlg_ZatDefLinie(QWidget* Parent) : TDlg_ZatLinieBase(Parent, kDlgZatDefLinieUnit) {
  setObjectName(QStringLiteral("Dlg_ZatDefLinie"));
  auto* group = new QGroupBox(QStringLiteral("Velikost"), this);
  group->setObjectName(QStringLiteral("GB_Velikost"));
  group->setMinimumHeight(46);
  auto* g = new QGridLayout(group);
  FLabels[0] = new QLabel(QStringLiteral("Wz :"), group);
  FLabels[1] = new QLabel(QStringLiteral("Fit :"), group);
  FE_Wz = ValueEdit(group, "FE_Wz", DisplacementUnit(), kPrescribedRange);
  FE_Fit = ValueEdit(group, "FE_Fit", RotationUnit(), kPrescribedRange);
  LA_U_Wz = Label(group, "LA_U_Wz", UnitLabelText(DisplacementUnit()));
  LA_U_Fit = Label(group, "LA_U_Fit", UnitLabelText(RotationUnit()));
  g->addWidget(FLabels[0], 0, 0);
  g->addWidget(FE_Wz, 0, 1);
  g->addWidget(LA_U_Wz, 0, 2);
  g->addWidget(FLabels[1], 0, 3);
  g->addWidget(FE_Fit, 0, 4);
  g->addWidget(LA_U_Fit, 0, 5);
  Body->addWidget(group);
  resize(414, 141);
  // Each new number enables or disables the two components at once, so the user sees what the
  // line's supports allow before adding.
  IE_Cislo->OnChangedValue = [this](TCustomTextEdit*) { EnableBySupports(NumberedLine()); };
}

void TDlg_ZatDefLinie::LoadFromPrototype() {
  FE_Wz->SetValue(ZatPrototypy().LineDeformation.Values[0]);
  FE_Fit->SetValue(ZatPrototypy().LineDeformation.Values[1]);
}

void TDlg_ZatDefLinie::LoadFromLoad(std::int32_t LoadIndex) {
  const TDSZatLinie& load = LoadAt(LoadIndex);
  FE_Wz->SetValue(load.Values[0]);
  FE_Fit->SetValue(load.Values[1]);
}

void TDlg_ZatDefLinie::AfterSetup(std::int32_t Element) {
  const TDSLinie* line = nullptr;
  if (Element >= 0 && Model()) line = At<TDSLinie>(*Model()->Lines, Element);
  else if (Element == -2) line = LoadAt(FIndex).Line;
  // The values are already in the edits at this point, so a number taken from the prototype is
  // cleared again when the line's support does not allow that component.
  EnableBySupports(line);
}

// A component can be entered only where the line's support in that sense is of kind kFixed;
// without a known line both stay open. For a line with only SupportW fixed, Wz is editable while
// Fit is cleared and greyed together with its labels.
void TDlg_ZatDefLinie::EnableBySupports(const TDSLinie* Line) {
  const bool on[2] = {!Line || Line->SupportW.SupportKind == kFixed, !Line || Line->SupportFiT.SupportKind == kFixed};
  TFloatEdit* edits[2] = {FE_Wz, FE_Fit};
  QLabel* units_[2] = {LA_U_Wz, LA_U_Fit};
  for (int i = 0; i < 2; ++i) {
    edits[i]->setEnabled(on[i]);
    FLabels[i]->setEnabled(on[i]);
    units_[i]->setEnabled(on[i]);
    // The disabled edit is about to be emptied, so emptiness must be allowed for it and forbidden
    // again once the component is available.
    edits[i]->AttrRange()->SetAllowEmpty(!on[i]);
    // Coming from a line that blocked this component, the edit is empty and gets 0 as a valid
    // start. A number already there is kept, and with no line nothing is filled in.
    if (!on[i]) edits[i]->clear();
    else if (Line && edits[i]->IsEmpty()) edits[i]->SetValue(0);
  }
}

// Goes by the enabled state instead of reading an edit that EnableBySupports has emptied.
double TDlg_ZatDefLinie::ValueOf(TFloatEdit* Edit) const { return Edit->isEnabled() ? Edit->Value() : 0.0; }

// Refused only when both components are zero, so a rotation alone is enough. The upward question
// depends on Wz alone; the sign of Fit does not matter.
bool TDlg_ZatDefLinie::CheckValues() {
  // A disabled component is empty and counts as 0.
  if (IsZeroIn(DisplacementUnit(), ValueOf(FE_Wz)) && IsZeroIn(RotationUnit(), ValueOf(FE_Fit)))
    return ZeroLoad(FirstFocus());
  if (FE_Wz->isEnabled() && ValueOf(FE_Wz) > 0) return AskUpward();
  return true;
}

// The supports are tested before the values on purpose: on a line without a fixed support both
// edits are disabled and count as 0, so CheckValues would report a zero load instead of the real
// reason. One load per line is allowed here.
bool TDlg_ZatDefLinie::CheckSeries() {
  if (!CheckControls()) return false;
  TDSLinie* line = CheckLine(true);
  if (!line) return false;
  if (line->SupportW.SupportKind != kFixed && line->SupportFiT.SupportKind != kFixed)
    return ElementError("Linie číslo %d není podepřena ani v jednom směru!", line->Number);
  return CheckValues();
}

// A component the line does not allow is stored as 0, replacing what the prototype held before.
void TDlg_ZatDefLinie::SaveToPrototype() {
  ZatPrototypy().LineDeformation.Values[0] = ValueOf(FE_Wz);
  ZatPrototypy().LineDeformation.Values[1] = ValueOf(FE_Fit);
}

void TDlg_ZatDefLinie::Apply(std::int32_t LoadIndex) {
  TDSZatLinie values;
  values.Values[0] = ValueOf(FE_Wz);
  values.Values[1] = ValueOf(FE_Fit);
  ZatLinieApply(LoadIndex, values);
}

// Skips disabled edits, which cannot take the focus; with both disabled the line number is what
// the user has to change. CheckValues uses it too, to place the focus after a zero load.
QWidget* TDlg_ZatDefLinie::FirstFocus() const {
  if (FE_Wz->isEnabled()) return FE_Wz;
  if (FE_Fit->isEnabled()) return FE_Fit;
  return IE_Cislo;
}

// ---- Temperature ----------------------------------------------------------------------------------

TDlg_ZatTepLinie::TDlg_ZatTepLinie(QWidget* Parent) : TDlg_ZatLinieBase(Parent, kDlgZatTepLinieUnit) {
  setObjectName(QStringLiteral("Dlg_ZatTepLinie"));
  auto* group = new QGroupBox(QStringLiteral("Velikost"), this);
  group->setObjectName(QStringLiteral("GB_Velikost"));
  group->setMinimumHeight(74);
  auto* g = new QGridLayout(group);
  LA_deltaT = new TIndexLabel(group);
  LA_deltaT->setObjectName(QStringLiteral("LA_deltaT"));
  LA_deltaT->SetCaption(QStringLiteral("Rozdíl teplot \\Sd\\_T\\N\\- :"));
  FE_deltaT = ValueEdit(group, "FE_deltaT", TemperatureUnit(), kTemperatureRange);
  FE_H = ValueEdit(group, "FE_H", LengthUnit(), kTemperatureHeightRange);
  LA_U_deltaT = Label(group, "LA_U_deltaT", UnitLabelText(TemperatureUnit()));
  LA_U_H = Label(group, "LA_U_H", UnitLabelText(LengthUnit()));
  g->addWidget(LA_deltaT, 0, 0);
  g->addWidget(FE_deltaT, 0, 1);
  g->addWidget(LA_U_deltaT, 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Výška H:"), group), 1, 0);
  g->addWidget(FE_H, 1, 1);
  g->addWidget(LA_U_H, 1, 2);
  Body->addWidget(group);
  resize(414, 162);
}

void TDlg_ZatTepLinie::LoadFromPrototype() {
  FE_deltaT->SetValue(ZatPrototypy().LineTemperature.DeltaT);
  FE_H->SetValue(ZatPrototypy().LineTemperature.Height);
}

void TDlg_ZatTepLinie::LoadFromLoad(std::int32_t LoadIndex) {
  const TDSZatLinie& load = LoadAt(LoadIndex);
  FE_deltaT->SetValue(load.Values[0]);
  // A temperature load keeps the difference in Values[0] and the height in Values[2]; index 1 is
  // not used. Apply writes the same two places, and both methods have to change together.
  FE_H->SetValue(load.Values[2]);
}

// Accepts only an existing line that has no load yet and is a beam. The beam test comes last
// because it needs the line that CheckLine found.
bool TDlg_ZatTepLinie::CheckSeries() {
  if (!CheckControls()) return false;
  TDSLinie* line = CheckLine(true);
  if (!line) return false;
  if (!line->IsBeam) return ElementError("Linie číslo %d nemá zadán nosník!", line->Number);
  return true;
}

void TDlg_ZatTepLinie::SaveToPrototype() {
  ZatPrototypy().LineTemperature.DeltaT = FE_deltaT->Value();
  ZatPrototypy().LineTemperature.Height = FE_H->Value();
}

void TDlg_ZatTepLinie::Apply(std::int32_t LoadIndex) {
  TDSZatLinie values;
  values.Values[0] = FE_deltaT->Value();
  values.Values[2] = FE_H->Value();
  ZatLinieApply(LoadIndex, values);
}

QWidget* TDlg_ZatTepLinie::FirstFocus() const { return FE_deltaT; }

// ---- The class functions --------------------------------------------------------------------------

void ExecuteAddZatSilLinie(std::int32_t LineIndex, QWidget* Grid) { ExecuteLoadDialog<TDlg_ZatSilLinie>(1, LineIndex, Grid); }
// Mode 2 with the load's position in the load case; true means the dialog was closed with OK. The
// add functions use mode 1 with a line position and drop that result.
bool ExecuteEditZatSilLinie(std::int32_t LoadIndex, QWidget* Table) {
  return ExecuteLoadDialog<TDlg_ZatSilLinie>(2, LoadIndex, Table);
}
void ExecuteAddZatDefLinie(std::int32_t LineIndex, QWidget* Grid) { ExecuteLoadDialog<TDlg_ZatDefLinie>(1, LineIndex, Grid); }
bool ExecuteEditZatDefLinie(std::int32_t LoadIndex, QWidget* Table) {
  return ExecuteLoadDialog<TDlg_ZatDefLinie>(2, LoadIndex, Table);
}
void ExecuteAddZatTepLinie(std::int32_t LineIndex, QWidget* Grid) { ExecuteLoadDialog<TDlg_ZatTepLinie>(1, LineIndex, Grid); }
bool ExecuteEditZatTepLinie(std::int32_t LoadIndex, QWidget* Table) {
  return ExecuteLoadDialog<TDlg_ZatTepLinie>(2, LoadIndex, Table);
}

}  // namespace velt::plate
