/*
 * Lets the user enter or edit a force or temperature load on one macro-element of the current load
 * case, and lists such loads in two read-out tables. A dialog fills its edits from the remembered
 * prototype or from an existing load, checks them, and gathers them in a temporary
 * TDSZatMakroprvku that goes to ZatMakroprvkuApply. The force dialog works with two load types,
 * and its type box decides which edits are shown, checked and read. The tables take their rows
 * straight from the loads, and the free functions at the end start a dialog for adding or editing.
 */
#include "DS_Dlg_Zat_Makroprvku.h"

#include "DS_Data.h"
#include "DS_Dlg_1Item.h"
#include "DS_Dlg_VyberStycniku.h"
#include "DS_Dlg_Zat_Vyber.h"
#include "DS_DlgSupp.h"
#include "DS_Items.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "FClasses.h"
#include "FConst.h"
#include "HXGeom2D.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCLabels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

// Folds the index check and the type check into one result: an index outside the list and an item
// of another class both give nullptr. Callers can therefore pass an index such as -1 and test only
// the pointer.
template <class T>
T* At(const TWRCollection& List, std::int32_t Index) {
  return List.ValidIndex(Index) ? dynamic_cast<T*>(List.ItemOrNil(Index)) : nullptr;
}

QString Q(const std::string& S) { return QString::fromStdString(S); }

// The unit and the range go in together, so an edit made here has its limits from the start. The
// parent owns the edit, as usual in Qt.
TFloatEdit* ValueEdit(QWidget* Parent, const QString& Name, units::IFU_Base* Unit, const TEntryRange& Range) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(Name);
  QuantityEdit(e, Unit, Range);
  e->setMaxLength(11);
  return e;
}

// The caption of the temperature difference with the grid's index markup: δ_T.
const QString kDeltaT = QStringLiteral("Rozdíl teplot \\Sd\\_T\\N\\-");

}  // namespace

// ---- The common part ------------------------------------------------------------------------------

TDlg_ZatMakroprvkuBase::TDlg_ZatMakroprvkuBase(QWidget* Parent, const char* Unit)
    : TDS_Dlg_ZatJeden(Parent, Unit, QStringLiteral("Číslo makroprvku: ")) {}

// Does not return a null pointer: a missing load case, a bad index, an item of another class and a
// load without its macro-element all end in the internal error. Callers dereference the result and
// its Macro without a test, so both conditions must stay here.
TDSZatMakroprvku* TDlg_ZatMakroprvkuBase::LoadOf(std::int32_t LoadIndex) const {
  auto* load = LoadCase() ? At<TDSZatMakroprvku>(*LoadCase()->MacroLoads, LoadIndex) : nullptr;
  if (!load || !load->Macro) RaiseInternalError(FUnit, FSetupError);
  return load;
}

// Turns a position in the model's list into the number that the user sees. The cast to TDSBase is
// enough, because only Number is read.
std::int32_t TDlg_ZatMakroprvkuBase::ElementNumber(std::int32_t ElementIndex) const {
  auto* macro = Model() ? At<TDSBase>(*Model()->MacroElements, ElementIndex) : nullptr;
  if (!macro) RaiseInternalError(FUnit, FSetupError);
  return macro->Number;
}

std::int32_t TDlg_ZatMakroprvkuBase::LoadElementNumber(std::int32_t LoadIndex) const {
  return LoadOf(LoadIndex)->Macro->Number;
}

// Reads the number edit anew on each call, so the result follows what is typed now. When the
// number is unknown, or there is no model, the message is already given here and callers only have
// to stop on nullptr.
TDSMakroprvek* TDlg_ZatMakroprvkuBase::MacroOfNumber() {
  const std::int32_t number = IE_Cislo->Value();
  TDSMakroprvek* macro = Model() ? Model()->MacroElementByNumber(number) : nullptr;
  if (!macro) ElementError("Makroprvek číslo %d neexistuje!", number);
  return macro;
}

// ---- Force ----------------------------------------------------------------------------------------

TDlg_ZatSilMakroprvku::TDlg_ZatSilMakroprvku(QWidget* Parent)
    : TDlg_ZatMakroprvkuBase(Parent, kDlgZatSilMakroprvkuUnit) {
  setObjectName(QStringLiteral("Dlg_ZatSilMakroprvku"));
  // LoadOf and ElementNumber raise the internal error with this code. The temperature dialog
  // leaves the inherited value.
  FSetupError = 10;
  FCloseError = 3;
  const QString area = UnitLabelText(AreaLoadUnit());
  const QString length = UnitLabelText(LengthUnit());
  auto* group = new QGroupBox(QStringLiteral("Velikost"), this);
  group->setObjectName(QStringLiteral("GB_Velikost"));
  group->setMinimumHeight(267);
  auto* gl = new QVBoxLayout(group);
  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(new QLabel(QStringLiteral("Typ zatížení makroprvku :"), group));
  CX_TypZatMakroprvku = new QComboBox(group);
  CX_TypZatMakroprvku->setObjectName(QStringLiteral("CX_TypZatMakroprvku"));
  // The position of an item is the load's Kind: 0 is the uniform load, 1 the plane through three
  // points. ShowLoad and TakeValues use the index directly, so a changed order would change the
  // meaning of the loads.
  CX_TypZatMakroprvku->addItems({Q(TextRozlozeniZatMakroprvku(0)), Q(TextRozlozeniZatMakroprvku(1))});
  typeRow->addWidget(CX_TypZatMakroprvku, 1);
  gl->addLayout(typeRow);
  auto* uniform = new QHBoxLayout;
  LA_Velikost_f = new QLabel(QStringLiteral("Vel.   f :"), group);
  LA_Velikost_f->setObjectName(QStringLiteral("LA_Velikost_f"));
  FE_f = ValueEdit(group, QStringLiteral("FE_f"), AreaLoadUnit(), kLoadRange);
  LA_U_Velikost_f = new QLabel(area, group);
  LA_U_Velikost_f->setObjectName(QStringLiteral("LA_U_Velikost_f"));
  uniform->addWidget(LA_Velikost_f);
  uniform->addWidget(FE_f);
  uniform->addWidget(LA_U_Velikost_f);
  uniform->addStretch(1);
  gl->addLayout(uniform);
  // The uniform row has no group box of its own, so its three widgets are kept as a list to be
  // hidden and shown together.
  FUniformRow = {LA_Velikost_f, FE_f, LA_U_Velikost_f};
  for (int k = 0; k < 3; ++k) {
    GB_Bod[k] = new QGroupBox(QStringLiteral("Bod %1 - roviny zatížení").arg(k + 1), group);
    GB_Bod[k]->setObjectName(QStringLiteral("GB_Bod%1").arg(k + 1));
    auto* g = new QGridLayout(GB_Bod[k]);
    FE_Bod_X[k] = ValueEdit(GB_Bod[k], QStringLiteral("FE_Bod%1_X").arg(k + 1), LengthUnit(), kCoordinateRange);
    FE_Bod_Y[k] = ValueEdit(GB_Bod[k], QStringLiteral("FE_Bod%1_Y").arg(k + 1), LengthUnit(), kCoordinateRange);
    // Both %1 marks take the same number, so k = 1 gives FE_Bod2_F2.
    FE_Bod_F[k] = ValueEdit(GB_Bod[k], QStringLiteral("FE_Bod%1_F%1").arg(k + 1), AreaLoadUnit(), kLoadRange);
    BB_VyberBod[k] = new QPushButton(QStringLiteral("..."), GB_Bod[k]);
    BB_VyberBod[k]->setObjectName(QStringLiteral("BB_VyberBod%1").arg(k + 1));
    // Qt makes push buttons in a dialog auto-default, and Enter could then open the node
    // selection. Switching that off keeps Enter for moving between the edits.
    BB_VyberBod[k]->setAutoDefault(false);
    BB_VyberBod[k]->setFixedWidth(28);
    g->addWidget(new QLabel(QStringLiteral("X :"), GB_Bod[k]), 0, 0);
    g->addWidget(FE_Bod_X[k], 0, 1);
    g->addWidget(new QLabel(length, GB_Bod[k]), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Y :"), GB_Bod[k]), 0, 3);
    g->addWidget(FE_Bod_Y[k], 0, 4);
    g->addWidget(new QLabel(length, GB_Bod[k]), 0, 5);
    g->addWidget(BB_VyberBod[k], 0, 6);
    g->addWidget(new QLabel(QStringLiteral("F%1 :").arg(k + 1), GB_Bod[k]), 1, 0);
    g->addWidget(FE_Bod_F[k], 1, 1);
    g->addWidget(new QLabel(area, GB_Bod[k]), 1, 2);
    gl->addWidget(GB_Bod[k]);
    // k is captured by value because the loop variable no longer exists when the button is
    // clicked.
    connect(BB_VyberBod[k], &QPushButton::clicked, this, [this, k] { PickPoint(k); });
  }
  gl->addStretch(1);
  Body->addWidget(group);
  // Connected only after the box is filled and the point groups exist. Adding the first items
  // already changes the current index, and an earlier connection would call ArrangeByType with
  // group pointers not yet set.
  connect(CX_TypZatMakroprvku, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this](int Type) { ArrangeByType(Type); });
  // Only these three controls need a target for Enter that depends on the type or lies in the next
  // point group; eventFilter chooses it.
  for (QWidget* w : {static_cast<QWidget*>(CX_TypZatMakroprvku), static_cast<QWidget*>(FE_Bod_F[0]),
                     static_cast<QWidget*>(FE_Bod_F[1])})
    w->installEventFilter(this);
  // The size holds the three point groups; the uniform row takes their place.
  ArrangeByType(1);
  resize(461, 358);
  adjustSize();
  ArrangeByType(0);
}

// Changes only what is visible. The edits that get hidden keep their values, which does no harm
// because TakeValues reads just the edits of the current type. An index other than 0 or 1, such as
// the -1 of an empty selection, ends in the internal error.
void TDlg_ZatSilMakroprvku::ArrangeByType(std::int32_t Type) {
  QList<QWidget*> points{GB_Bod[0], GB_Bod[1], GB_Bod[2]};
  switch (Type) {
    case 0:
      HideControls(TControlList(points));
      ShowControls(TControlList(FUniformRow));
      break;
    case 1:
      HideControls(TControlList(FUniformRow));
      ShowControls(TControlList(points));
      break;
    default: RaiseInternalError(kDlgZatSilMakroprvkuUnit, 1);
  }
}

// Shared by the prototype and by an existing load. TypeError is the internal error code that tells
// the two sources apart when the type is not 0 or 1: 8 for the prototype, 9 for the load.
void TDlg_ZatSilMakroprvku::ShowLoad(std::int32_t Type, const TXYPt (&Points)[3], const double (&Values)[3],
                                     int TypeError) {
  if (Type != 0 && Type != 1) RaiseInternalError(kDlgZatSilMakroprvkuUnit, TypeError);
  CX_TypZatMakroprvku->setCurrentIndex(Type);
  // Needed although the box is connected to the same method: setCurrentIndex gives no signal when
  // the index stays the same.
  ArrangeByType(Type);
  // The controls of the other type show zeros, so that a switch of the type starts from them.
  FE_f->SetValue(Type == 0 ? Values[0] : 0.0);
  for (int k = 0; k < 3; ++k) {
    FE_Bod_X[k]->SetValue(Type == 1 ? Points[k].X : 0.0);
    FE_Bod_Y[k]->SetValue(Type == 1 ? Points[k].Y : 0.0);
    FE_Bod_F[k]->SetValue(Type == 1 ? Values[k] : 0.0);
  }
}

void TDlg_ZatSilMakroprvku::LoadFromPrototype() {
  const TZatMakroSilProto& p = ZatPrototypy().MacroForce;
  ShowLoad(p.Kind, p.Points, p.Values, 8);
}

void TDlg_ZatSilMakroprvku::LoadFromLoad(std::int32_t LoadIndex) {
  const TDSZatMakroprvku& l = *LoadOf(LoadIndex);
  ShowLoad(l.Kind, l.Points, l.Values, 9);
}

// The reverse of ShowLoad. Points and values are cleared first, so nothing from the other type or
// from earlier content stays in the load: type 0 with -5 in FE_f gives the values -5, 0, 0 and
// three points at the origin. Macro is not touched.
void TDlg_ZatSilMakroprvku::TakeValues(TDSZatMakroprvku& Load) const {
  Load.Kind = CX_TypZatMakroprvku->currentIndex();
  for (int k = 0; k < 3; ++k) {
    Load.Points[k] = {0, 0};
    Load.Values[k] = 0;
  }
  switch (Load.Kind) {
    case 0: Load.Values[0] = FE_f->Value(); break;
    case 1:
      for (int k = 0; k < 3; ++k) {
        Load.Points[k] = {FE_Bod_X[k]->Value(), FE_Bod_Y[k]->Value()};
        Load.Values[k] = FE_Bod_F[k]->Value();
      }
      break;
    default: RaiseInternalError(kDlgZatSilMakroprvkuUnit, 7);
  }
}

// A positive value counts as upward and is put to the user as a question. With three points the
// load is zero only if all three values are, and one positive value is enough to ask: 0, 0, -3
// passes silently, while -2, 0, 1 asks once. Zero is judged by IsZeroIn in the area load unit, not
// by comparing with 0.
bool TDlg_ZatSilMakroprvku::CheckLoadValues() {
  TDSZatMakroprvku l;
  switch (CX_TypZatMakroprvku->currentIndex()) {
    case 0:
      TakeValues(l);
      if (IsZeroIn(AreaLoadUnit(), l.Values[0])) return ZeroLoad(FE_f);
      return l.Values[0] > 0 ? AskUpward() : true;
    case 1: {
      TakeValues(l);
      bool zero = true, upward = false;
      for (double v : l.Values) {
        zero = zero && IsZeroIn(AreaLoadUnit(), v);
        upward = upward || v > 0;
      }
      if (zero) return ZeroLoad(FE_Bod_F[0]);
      return upward ? AskUpward() : true;
    }
    default: RaiseInternalError(kDlgZatSilMakroprvkuUnit, 2);
  }
}

// Three points fix a plane only if they differ and do not lie in one line. A uniform load has no
// points and passes at once. Equal pairs are tested before the line, so that the message can name
// the pair. The points (0,0), (4,0), (8,0) differ but are stopped by the last test; (0,0), (4,0),
// (0,3) pass.
bool TDlg_ZatSilMakroprvku::CheckPlanePoints() {
  const std::int32_t type = CX_TypZatMakroprvku->currentIndex();
  if (type == 0) return true;
  if (type != 1) RaiseInternalError(kDlgZatSilMakroprvkuUnit, 5);
  TDSZatMakroprvku l;
  TakeValues(l);
  const TXYPt* b = l.Points;
  // The comma makes the result false whatever Error returns. The second argument is the edit that
  // the message belongs to.
  if (SameXYPoint(b[0], b[1])) return Error("Body 1 a 2 roviny zatížení jsou totožné.", FE_Bod_X[0]), false;
  if (SameXYPoint(b[0], b[2])) return Error("Body 1 a 3 roviny zatížení jsou totožné.", FE_Bod_X[0]), false;
  if (SameXYPoint(b[1], b[2])) return Error("Body 2 a 3 roviny zatížení jsou totožné.", FE_Bod_X[1]), false;
  if (PtSideOfLine(b[0], b[1], b[2]) == 0) return Error("Body roviny zatížení leží v přímce.", FE_Bod_X[0]), false;
  return true;
}

// The points are looked at only when the values have passed, so the user deals with one problem at
// a time.
bool TDlg_ZatSilMakroprvku::CheckValues() { return CheckLoadValues() && CheckPlanePoints(); }

// The macro-element is looked up last, so the message about its number appears only after the
// entries and values have passed.
bool TDlg_ZatSilMakroprvku::CheckSeries() {
  // Several force loads may share a macro-element: no check that it is loaded already.
  return CheckControls() && CheckValues() && MacroOfNumber() != nullptr;
}

// Goes through TakeValues rather than reading the edits itself, so the prototype also gets zeros
// in the places its type does not use.
void TDlg_ZatSilMakroprvku::SaveToPrototype() {
  TDSZatMakroprvku l;
  TakeValues(l);
  TZatMakroSilProto& p = ZatPrototypy().MacroForce;
  p.Kind = l.Kind;
  for (int k = 0; k < 3; ++k) {
    p.Points[k] = l.Points[k];
    p.Values[k] = l.Values[k];
  }
}

// The temporary load carries only the type, points and values; its Macro is not set here.
// LoadIndex is passed on unchanged.
void TDlg_ZatSilMakroprvku::Apply(std::int32_t LoadIndex) {
  TDSZatMakroprvku l;
  TakeValues(l);
  ZatMakroprvkuApply(LoadIndex, l);
}

// A disabled widget cannot take the focus, so the number edit stands in when the type box is
// disabled.
QWidget* TDlg_ZatSilMakroprvku::FirstFocus() const {
  return CX_TypZatMakroprvku->isEnabled() ? static_cast<QWidget*>(CX_TypZatMakroprvku) : IE_Cislo;
}

// Point runs from 0 to 2. A cancelled selection, or an index that is no node, leaves the edits as
// they are. Only the coordinates are copied as plain numbers: the load keeps no link to the node,
// and the value F of the point stays.
void TDlg_ZatSilMakroprvku::PickPoint(int Point) {
  std::int32_t index = -1;
  if (!VyberStycniku(index, nullptr) || !Model()) return;
  if (auto* node = At<TDSStycnik>(*Model()->Nodes, index)) {
    FE_Bod_X[Point]->SetValue(node->Point.X);
    FE_Bod_Y[Point]->SetValue(node->Point.Y);
  }
}

// Leads Enter through the entry: from the type box to the first edit of the chosen type, from F1
// to X of point 2 and from F2 to X of point 3. Other keys, other controls and targets that cannot
// take the focus go on to the base class.
bool TDlg_ZatSilMakroprvku::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(Event)->key();
    // Qt reports the main key as Key_Return and the one on the numeric keypad as Key_Enter, so
    // both are tested.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      QWidget* next = nullptr;
      if (Watched == CX_TypZatMakroprvku) {
        switch (CX_TypZatMakroprvku->currentIndex()) {
          case 0: next = FE_f; break;
          case 1: next = FE_Bod_X[0]; break;
          default: RaiseInternalError(kDlgZatSilMakroprvkuUnit, 6);
        }
      } else if (Watched == FE_Bod_F[0]) {
        next = FE_Bod_X[1];
      } else if (Watched == FE_Bod_F[1]) {
        next = FE_Bod_X[2];
      }
      // isVisibleTo also looks at the parents up to the dialog, so an edit inside a hidden point
      // group counts as hidden.
      if (next && next->isEnabled() && next->isVisibleTo(this)) {
        next->setFocus();
        // Returning true ends the key press here; otherwise it would go on to the control that is
        // just losing the focus.
        return true;
      }
    }
  }
  return TDlg_ZatMakroprvkuBase::eventFilter(Watched, Event);
}

// ---- Temperature ----------------------------------------------------------------------------------

TDlg_ZatTepMakroprvku::TDlg_ZatTepMakroprvku(QWidget* Parent)
    : TDlg_ZatMakroprvkuBase(Parent, kDlgZatTepMakroprvkuUnit) {
  setObjectName(QStringLiteral("Dlg_ZatTepMakroprvku"));
  auto* group = new QGroupBox(QStringLiteral("Velikost"), this);
  group->setObjectName(QStringLiteral("GB_Velikost"));
  group->setMinimumHeight(74);
  auto* g = new QGridLayout(group);
  // The caption contains index markup, which a plain QLabel would show as text.
  LA_deltaT = new TIndexLabel(group);
  LA_deltaT->setObjectName(QStringLiteral("LA_deltaT"));
  LA_deltaT->SetCaption(kDeltaT + QStringLiteral(" :"));
  LA_deltaT->setMinimumWidth(120);
  // Both values above 0.
  FE_deltaT = ValueEdit(group, QStringLiteral("FE_deltaT"), TemperatureUnit(), kTemperatureRange);
  FE_H = ValueEdit(group, QStringLiteral("FE_H"), LengthUnit(), kTemperatureHeightRange);
  BU_DleMakroprvku = new QPushButton(QStringLiteral("Tloušťka makroprvku"), group);
  BU_DleMakroprvku->setObjectName(QStringLiteral("BU_DleMakroprvku"));
  BU_DleMakroprvku->setAutoDefault(false);
  g->addWidget(LA_deltaT, 0, 0);
  g->addWidget(FE_deltaT, 0, 1);
  g->addWidget(new QLabel(UnitLabelText(TemperatureUnit()), group), 0, 2);
  g->addWidget(new QLabel(QStringLiteral("Výška H:"), group), 1, 0);
  g->addWidget(FE_H, 1, 1);
  g->addWidget(new QLabel(UnitLabelText(LengthUnit()), group), 1, 2);
  g->addWidget(BU_DleMakroprvku, 1, 3);
  Body->addWidget(group);
  connect(BU_DleMakroprvku, &QPushButton::clicked, this, [this] { TakeThickness(); });
  resize(414, 162);
}

// An unknown number is reported by MacroOfNumber and leaves the height as it was. The thickness is
// copied once, so a number changed afterwards needs another click.
void TDlg_ZatTepMakroprvku::TakeThickness() {
  if (TDSMakroprvek* macro = MacroOfNumber()) FE_H->SetValue(macro->Thickness);
}

QWidget* TDlg_ZatTepMakroprvku::FirstFocus() const { return FE_deltaT; }

void TDlg_ZatTepMakroprvku::LoadFromPrototype() {
  FE_deltaT->SetValue(ZatPrototypy().MacroTemperature.DeltaT);
  FE_H->SetValue(ZatPrototypy().MacroTemperature.Height);
}

// In a temperature load Values[0] is the difference and Values[1] the height. Apply and the
// temperature table rely on the same places, so they must change together.
void TDlg_ZatTepMakroprvku::LoadFromLoad(std::int32_t LoadIndex) {
  const TDSZatMakroprvku& l = *LoadOf(LoadIndex);
  FE_deltaT->SetValue(l.Values[0]);
  FE_H->SetValue(l.Values[1]);
}

// Unlike force loads, a macro-element may be added here only if the current case has no load on it
// yet. The comparison is by number and does not look at the type of the load found. A current load
// case must exist, because its list is used without a test.
bool TDlg_ZatTepMakroprvku::CheckSeries() {
  if (!CheckControls()) return false;
  TDSMakroprvek* macro = MacroOfNumber();
  if (!macro) return false;
  // The bounds come from the collection itself, so the loop does not assume that its first index
  // is 0.
  const TWRCollection& loads = *LoadCase()->MacroLoads;
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i)
    if (auto* l = At<TDSZatMakroprvku>(loads, i); l && l->Macro && l->Macro->Number == macro->Number)
      return ElementError("Makroprvek číslo %d je již v aktuálním ZS zatížen!", macro->Number);
  return true;
}

void TDlg_ZatTepMakroprvku::SaveToPrototype() {
  // The braces fill by position, so the order of the two values must match that of DeltaT and
  // Height in the type.
  ZatPrototypy().MacroTemperature = {FE_deltaT->Value(), FE_H->Value()};
}

// Only the first two values are set; the type, the points and the third value keep what a new load
// starts with.
void TDlg_ZatTepMakroprvku::Apply(std::int32_t LoadIndex) {
  TDSZatMakroprvku l;
  l.Values[0] = FE_deltaT->Value();
  l.Values[1] = FE_H->Value();
  ZatMakroprvkuApply(LoadIndex, l);
}

// ---- Tables ---------------------------------------------------------------------------------------

TSubForm_ZatSilMakroprvku::TSubForm_ZatSilMakroprvku(QWidget* Parent)
    : TDS_SubForm_ZatBase(Parent, 4, QStringLiteral("Zatížení makroprvků")) {
  setObjectName(QStringLiteral("SubForm_ZatSilMakroprvku"));
  Grid->setObjectName(QStringLiteral("CG_ZatMakroprvku"));
  // The first header row holds the fixed titles. In the value columns the second row is rewritten
  // for the focused load.
  Grid->Appereance().SetHeaderRowCount(2);
  resize(761, 420);
  IEC_Cislo = new TIntEditCell(Grid);
  IEC_Cislo->setObjectName(QStringLiteral("IEC_Cislo"));
  IntegerEntry(IEC_Cislo->Data(), kItemNumberRange, {.AllowEmpty = true, .Places = 5});
  DC_TypZatiz = new TDropDownCell(Grid);
  DC_TypZatiz->setObjectName(QStringLiteral("DC_TypZatiz"));
  QStringList types;
  for (int i = 0; i <= 2; ++i) types << Q(TextRozlozeniZatMakroprvku(i));
  DC_TypZatiz->SetItems(types);
  // Appends one column, so the order of the calls fixes the column numbers that ReadCell and
  // UpdateColumnCaptions use: 0 number, 1 type, 2 to 4 values.
  auto add = [this](TCell* Cell, const QString& Row0, const QString& Row1, int Width) {
    TColumn* c = Grid->Columns().Add();
    c->SetCell(Cell);
    if (Width > 0) c->SetWidth(Width);
    c->Header().Row0()->SetCaption(Row0);
    c->Header().Row1()->SetCaption(Row1);
    return c;
  };
  add(IEC_Cislo, QStringLiteral("Číslo"), QStringLiteral("makroprvku"), 80);
  add(DC_TypZatiz, QStringLiteral("Typ"), QStringLiteral("zatížení"), 90);
  for (int i = 0; i < 3; ++i) {
    FC_F[i] = new TFloatEditCell(Grid);
    FC_F[i]->setObjectName(QStringLiteral("FC_F%1").arg(i + 1));
    QuantityEdit(FC_F[i]->Data(), AreaLoadUnit(), -kHuge, kHuge, false);
    TColumn* c = add(FC_F[i], i == 0 ? QStringLiteral("Velikost") : QString(), QString(), 120);
    // One title with size 3 serves all three value columns; the other two pass an empty caption.
    if (i == 0) c->Header().Row0()->SetSize(3);
  }
  TE_SouradniceBodu = new QLineEdit(this);
  TE_SouradniceBodu->setObjectName(QStringLiteral("TE_SouradniceBodu"));
  TE_SouradniceBodu->setReadOnly(true);
  TE_SouradniceBodu->setFixedHeight(22);
  Body->addWidget(TE_SouradniceBodu);
  // Rows can hold loads of different types, so the captions have to follow each move of the focus.
  Grid->OnLFocus = [this](TCustomCellGrid*, int) { UpdateColumnCaptions(); };
}

// The captions come last because they depend on the row that has the focus after the base class
// has refreshed the table.
void TSubForm_ZatSilMakroprvku::Refresh() {
  TDS_SubForm_ZatBase::Refresh();
  Grid->Cells()->RefreshAll();
  UpdateColumnCaptions();
}

// The value columns have no fixed meaning: their second header row and the line with the points
// describe the focused row alone. Without a load there the captions stay empty and the line is
// cleared, so nothing remains from the row before.
void TSubForm_ZatSilMakroprvku::UpdateColumnCaptions() {
  QString captions[3];
  auto* load = dynamic_cast<TDSZatMakroprvku*>(LoadAt(FocusedRow()));
  if (load) MacroForceCaptions(load->Kind, captions, kSubFormZatSilMakroprvkuUnit, 6);
  for (int i = 0; i < 3; ++i) Grid->Columns().Items(2 + i)->Header().Row1()->SetCaption(captions[i]);
  TE_SouradniceBodu->setText(load ? MacroPointsText(*load) : QString());
}

// A row without a load leaves its cell untouched. The type is checked before the column, so a load
// of an unknown type raises the internal error even for its number.
void TSubForm_ZatSilMakroprvku::ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) {
  auto* load = dynamic_cast<TDSZatMakroprvku*>(LoadAt(Row));
  if (!load) return;
  if (load->Kind != 0 && load->Kind != 1) RaiseInternalError(kSubFormZatSilMakroprvkuUnit, 4);
  switch (Column) {
    // A load without its macro-element shows 0 here instead of raising an error as LoadOf does.
    case 0: static_cast<TIntEditCell*>(Cell)->SetValue(load->Macro ? load->Macro->Number : 0); return;
    case 1: static_cast<TDropDownCell*>(Cell)->SetItemIndex(load->Kind); return;
    case 2:
    case 3:
    case 4:
      // Column 2 has a unit for both types; columns 3 and 4 have one only for the three-point load
      // and otherwise pass nullptr. The values follow the columns, so column 4 shows Values[2].
      ShowQuantityCell(static_cast<TFloatEditCell*>(Cell), load->Kind == 1 || Column == 2 ? AreaLoadUnit() : nullptr,
                       load->Values[Column - 2]);
      return;
    default: RaiseInternalError(kSubFormZatSilMakroprvkuUnit, load->Kind == 0 ? 2 : 3);
  }
}

TSubForm_ZatTepMakroprvku::TSubForm_ZatTepMakroprvku(QWidget* Parent)
    : TDS_SubForm_ZatBase(Parent, 4, QStringLiteral("Teplotní zatížení makroprvků")) {
  setObjectName(QStringLiteral("SubForm_ZatTepMakroprvku"));
  Grid->setObjectName(QStringLiteral("CG_ZatMakroprvku"));
  Grid->Appereance().SetHeaderRowCount(1);
  resize(570, 298);
  auto* number = new TIntEditCell(Grid);
  IntegerEntry(number->Data(), kItemNumberRange, {.AllowEmpty = true, .Places = 5});
  TColumn* c0 = Grid->Columns().Add();
  c0->SetCell(number);
  c0->SetWidth(80);
  c0->Header().Row0()->SetCaption(QStringLiteral("Číslo makr."));
  FEC_RozdilTeplot = new TFloatEditCell(Grid);
  FEC_RozdilTeplot->setObjectName(QStringLiteral("FEC_RozdilTeplot"));
  QuantityEdit(FEC_RozdilTeplot->Data(), TemperatureUnit(), kTemperatureRange);
  FEC_Vyska = new TFloatEditCell(Grid);
  FEC_Vyska->setObjectName(QStringLiteral("FEC_Vyska"));
  QuantityEdit(FEC_Vyska->Data(), LengthUnit(), kTemperatureHeightRange);
  TColumn* c1 = Grid->Columns().Add();
  c1->SetCell(FEC_RozdilTeplot);
  c1->SetWidth(160);
  // The unit stands in the header because ReadCell writes bare numbers into the cells.
  c1->Header().Row0()->SetCaption(kDeltaT + QStringLiteral(" ") + UnitLabelText(TemperatureUnit()));
  TColumn* c2 = Grid->Columns().Add();
  c2->SetCell(FEC_Vyska);
  c2->SetWidth(120);
  c2->Header().Row0()->SetCaption(QStringLiteral("Výška H ") + UnitLabelText(LengthUnit()));
}

// Columns 1 and 2 have the same meaning in every row, so there is no check of the type and the
// captions stay as the constructor set them.
void TSubForm_ZatTepMakroprvku::ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) {
  auto* load = dynamic_cast<TDSZatMakroprvku*>(LoadAt(Row));
  if (!load) return;
  switch (Column) {
    case 0: static_cast<TIntEditCell*>(Cell)->SetValue(load->Macro ? load->Macro->Number : 0); return;
    case 1: static_cast<TFloatEditCell*>(Cell)->SetValue(load->Values[0]); return;
    case 2: static_cast<TFloatEditCell*>(Cell)->SetValue(load->Values[1]); return;
    default: RaiseInternalError(kSubFormZatTepMakroprvkuUnit, 1);
  }
}

// ---- The class functions --------------------------------------------------------------------------

void ExecuteAddZatSilMakroprvku(std::int32_t MacroIndex, QWidget* Grid) {
  // Mode 1 adds, and the index is the position of a macro-element in the model. The result of the
  // dialog is dropped.
  ExecuteLoadDialog<TDlg_ZatSilMakroprvku>(1, MacroIndex, Grid);
}
bool ExecuteEditZatSilMakroprvku(std::int32_t LoadIndex, QWidget* Table) {
  // Mode 2 edits, so here the index is a position among the loads of the current case, not among
  // the macro-elements. The result goes back to the asking table.
  return ExecuteLoadDialog<TDlg_ZatSilMakroprvku>(2, LoadIndex, Table);
}
void ExecuteAddZatTepMakroprvku(std::int32_t MacroIndex, QWidget* Grid) {
  // The type of the dialog is the only difference from adding a force load; the mode and the kind
  // of index are the same.
  ExecuteLoadDialog<TDlg_ZatTepMakroprvku>(1, MacroIndex, Grid);
}
bool ExecuteEditZatTepMakroprvku(std::int32_t LoadIndex, QWidget* Table) {
  return ExecuteLoadDialog<TDlg_ZatTepMakroprvku>(2, LoadIndex, Table);
}

}  // namespace velt::plate
