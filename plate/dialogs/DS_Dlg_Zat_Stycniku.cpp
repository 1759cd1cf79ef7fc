/*
 * Dialogs and tables for the load on a single node, as forces with moments or as prescribed
 * displacements. A shared base builds three value rows, translates positions in the model or load
 * case into node numbers, and moves values between the edits, the stored load and the prototype of
 * the kind. The two dialogs differ in their units and checks: the deformation dialog also enables
 * its rows by the supports of the node, so it must know the node before the values can be judged.
 * The table shows the same three values per load and leaves blank the directions that are not
 * fixed.
 */
#include "DS_Dlg_Zat_Stycniku.h"

#include "DS_Data.h"
#include "DS_Dlg_1Item.h"
#include "DS_Dlg_Zat_Vyber.h"
#include "DS_DlgSupp.h"
#include "DS_Items.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "QL_EditLimits.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace velt::plate {

namespace {

// The support kind that lets a direction take a prescribed displacement; rows, checks and table
// cells all compare with it.
constexpr std::int32_t kFixed = 1;

// Labels, object names and units are parallel arrays: index i means the same component in each,
// and the same index in Values and Supports. Reordering one means reordering all.
const char* const kForceLabels[3] = {"Fz :", "Mx :", "My :"};
const char* const kForceNames[3] = {"FE_Fz", "FE_Mx", "FE_My"};
const char* const kDeformationLabels[3] = {"Wz :", "Fix :", "Fiy :"};
const char* const kDeformationNames[3] = {"FE_Wz", "FE_Fix", "FE_Fiy"};

std::array<units::IFU_Base*, 3> ForceUnits() { return {ForceUnit(), MomentUnit(), MomentUnit()}; }

std::array<units::IFU_Base*, 3> DeformationUnits() { return {DisplacementUnit(), RotationUnit(), RotationUnit()}; }

// A bad position, an empty slot and an item of another class all come back as nullptr, so callers
// need a single test.
template <class T>
T* At(const TWRCollection& List, std::int32_t Index) {
  return List.ValidIndex(Index) ? dynamic_cast<T*>(List.ItemOrNil(Index)) : nullptr;
}

}  // namespace

// ---- The common part ------------------------------------------------------------------------------

TDlg_ZatStycnikuBase::TDlg_ZatStycnikuBase(QWidget* Parent, const char* Unit, const char* const* Labels,
                                           const std::array<units::IFU_Base*, 3>& Units, const char* const* Names)
    : TDS_Dlg_ZatJeden(Parent, Unit, QStringLiteral("Číslo styčníku: ")), FUnits(Units) {
  auto* group = new QGroupBox(QStringLiteral("Velikost"), this);
  group->setObjectName(QStringLiteral("GB_Velikost"));
  group->setMinimumHeight(72);
  auto* g = new QGridLayout(group);
  // Grid row and first column per value: the first stands alone on top, the other two share the
  // second row at columns 0 and 3. Each takes three columns, so the third has its label in 3, edit
  // in 4 and unit in 5.
  const int places[3][2] = {{0, 0}, {1, 0}, {1, 3}};
  for (int i = 0; i < 3; ++i) {
    LA[i] = new QLabel(QString::fromUtf8(Labels[i]), group);
    FE[i] = new TFloatEdit(group);
    FE[i]->setObjectName(QLatin1String(Names[i]));
    QuantityEdit(FE[i], Units[i], -kHuge, kHuge, false);
    FE[i]->setMaxLength(11);
    LA_U[i] = new QLabel(UnitLabelText(Units[i]), group);
    g->addWidget(LA[i], places[i][0], places[i][1]);
    g->addWidget(FE[i], places[i][0], places[i][1] + 1);
    g->addWidget(LA_U[i], places[i][0], places[i][1] + 2);
  }
  Body->addWidget(group);
  resize(414, 162);
}

// The argument is a position in the node list, the result the number the user sees; the two need
// not agree. The node is dereferenced right after the test, so this relies on RaiseInternalError
// not returning.
std::int32_t TDlg_ZatStycnikuBase::ElementNumber(std::int32_t ElementIndex) const {
  auto* node = Model() ? At<TDSBase>(*Model()->Nodes, ElementIndex) : nullptr;
  if (!node) RaiseInternalError(FUnit, 1);
  return node->Number;
}

// Here the position is that of a load, and the number comes from the node the load points to; a
// load without a node is an internal error as well.
std::int32_t TDlg_ZatStycnikuBase::LoadElementNumber(std::int32_t LoadIndex) const {
  auto* load = LoadCase() ? At<TDSZatStycniku>(*LoadCase()->NodeLoads, LoadIndex) : nullptr;
  if (!load || !load->Node) RaiseInternalError(FUnit, 1);
  return load->Node->Number;
}

void TDlg_ZatStycnikuBase::ShowValues(const double (&Values)[3]) {
  for (int i = 0; i < 3; ++i) FE[i]->SetValue(Values[i]);
}

void TDlg_ZatStycnikuBase::LoadFromLoad(std::int32_t LoadIndex) {
  auto* load = LoadCase() ? At<TDSZatStycniku>(*LoadCase()->NodeLoads, LoadIndex) : nullptr;
  if (!load) RaiseInternalError(FUnit, 1);
  ShowValues(load->Values);
}

// Reading through the enabled state keeps a blank, disabled edit from being asked for a number.
// Checks, Apply and the prototype all go through here and so agree on 0 for such a row.
double TDlg_ZatStycnikuBase::ValueOf(int Row) const { return FE[Row]->isEnabled() ? FE[Row]->Value() : 0.0; }

// Disabled rows overwrite their prototype entry with 0, so the next dialog does not start from an
// older value there.
void TDlg_ZatStycnikuBase::SaveValues(double (&Prototype)[3]) const {
  for (int i = 0; i < 3; ++i) Prototype[i] = ValueOf(i);
}

// Only the node number is passed on here, unlike Apply, which hands over the three values.
void TDlg_ZatStycnikuBase::Create(std::int32_t Number) { ZatStycnikuCreate(Number); }

// The temporary record carries only values; its node is not set here, and LoadIndex says which
// load is meant.
void TDlg_ZatStycnikuBase::Apply(std::int32_t LoadIndex) {
  TDSZatStycniku values;
  for (int i = 0; i < 3; ++i) values.Values[i] = ValueOf(i);
  ZatStycnikuApply(LoadIndex, values);
}

// Found repeats whether the result is non-null. The message has already been shown when it is
// false, so callers just stop.
TDSStycnik* TDlg_ZatStycnikuBase::NodeOfNumber(bool& Found) {
  const std::int32_t number = IE_Cislo->Value();
  TDSStycnik* node = Model() ? Model()->NodeByNumber(number) : nullptr;
  Found = node != nullptr;
  if (!node) ElementError("Styčník číslo %d neexistuje!", number);
  return node;
}

// Enforces one load per node within the current load case. Nodes are compared by number, and loads
// without a node are skipped.
bool TDlg_ZatStycnikuBase::CheckNotLoaded(const TDSStycnik& Node) {
  const TWRCollection& loads = *LoadCase()->NodeLoads;
  for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i)
    if (auto* load = At<TDSZatStycniku>(loads, i); load && load->Node && load->Node->Number == Node.Number)
      return ElementError("Styčník číslo %d je již v aktuálním ZS zatížen!", Node.Number);
  return true;
}

// ---- Force ----------------------------------------------------------------------------------------

TDlg_ZatSilStycniku::TDlg_ZatSilStycniku(QWidget* Parent)
    : TDlg_ZatStycnikuBase(Parent, kDlgZatSilStycnikuUnit, kForceLabels,
                           ForceUnits(), kForceNames) {
  setObjectName(QStringLiteral("Dlg_ZatSilStycniku"));
}

void TDlg_ZatSilStycniku::LoadFromPrototype() { ShowValues(ZatPrototypy().NodeForce.Values); }

// Zero is judged per quantity in its own unit, and one non-zero component is enough. Only a
// positive force raises the question: Fz 0 with My 5 passes silently, Fz 5 asks first.
bool TDlg_ZatSilStycniku::CheckValues() {
  if (IsZeroIn(ForceUnit(), ValueOf(0)) && IsZeroIn(MomentUnit(), ValueOf(1)) && IsZeroIn(MomentUnit(), ValueOf(2)))
    return ZeroLoad(FE[0]);
  if (ValueOf(0) > 0) return AskUpward();
  return true;
}

// Values come before the node here because the rows do not depend on it; the deformation dialog
// needs the reverse order. The node is dereferenced only when found is true.
bool TDlg_ZatSilStycniku::CheckSeries() {
  if (!CheckControls() || !CheckValues()) return false;
  bool found = false;
  TDSStycnik* node = NodeOfNumber(found);
  return found && CheckNotLoaded(*node);
}

void TDlg_ZatSilStycniku::SaveToPrototype() { SaveValues(ZatPrototypy().NodeForce.Values); }

QWidget* TDlg_ZatSilStycniku::FirstFocus() const { return FE[0]; }

// ---- Deformation ----------------------------------------------------------------------------------

TDlg_ZatDefStycniku::TDlg_ZatDefStycniku(QWidget* Parent)
    : TDlg_ZatStycnikuBase(Parent, kDlgZatDefStycnikuUnit, kDeformationLabels,
                           DeformationUnits(), kDeformationNames) {
  setObjectName(QStringLiteral("Dlg_ZatDefStycniku"));
  // Typing another number changes which directions are allowed, so the rows follow at once. A
  // number with no node gives nullptr and enables all three.
  IE_Cislo->OnChangedValue = [this](TCustomTextEdit*) {
    EnableBySupports(Model() ? Model()->NodeByNumber(IE_Cislo->Value()) : nullptr);
  };
}

void TDlg_ZatDefStycniku::LoadFromPrototype() { ShowValues(ZatPrototypy().NodeDeformation.Values); }

// Finds the node whose supports decide the rows: a position from 0 up is a node in the model, -2
// means the load at FIndex and its node. Anything else, such as -1, leaves no node and every row
// enabled.
void TDlg_ZatDefStycniku::AfterSetup(std::int32_t Element) {
  const TDSStycnik* node = nullptr;
  if (Element >= 0 && Model()) node = At<TDSStycnik>(*Model()->Nodes, Element);
  else if (Element == -2 && LoadCase())
    if (auto* load = At<TDSZatStycniku>(*LoadCase()->NodeLoads, FIndex)) node = load->Node;
  EnableBySupports(node);
}

// With only the first direction fixed, for example, Wz stays editable while Fix and Fiy are
// greyed, emptied and counted as 0.
void TDlg_ZatDefStycniku::EnableBySupports(const TDSStycnik* Node) {
  for (int i = 0; i < 3; ++i) {
    const bool on = !Node || Node->Supports[i].SupportKind == kFixed;
    FE[i]->setEnabled(on);
    LA[i]->setEnabled(on);
    LA_U[i]->setEnabled(on);
    // Empty must be allowed before the edit is cleared, and forbidden again once the row is back
    // in use; otherwise a greyed row would fail the control check.
    FE[i]->AttrRange()->SetAllowEmpty(!on);
    if (!on) FE[i]->clear();
    else if (Node && FE[i]->IsEmpty()) FE[i]->SetValue(0);
  }
}

bool TDlg_ZatDefStycniku::CheckValues() {
  // A disabled component is empty and counts as 0.
  if (IsZeroIn(DisplacementUnit(), ValueOf(0)) && IsZeroIn(RotationUnit(), ValueOf(1)) &&
      IsZeroIn(RotationUnit(), ValueOf(2)))
    return ZeroLoad(FirstFocus());
  if (FE[0]->isEnabled() && ValueOf(0) > 0) return AskUpward();
  return true;
}

// The node is settled first because its supports decide which rows count. A node with no fixed
// direction is refused before the zero test, which would otherwise blame the values.
bool TDlg_ZatDefStycniku::CheckSeries() {
  if (!CheckControls()) return false;
  bool found = false;
  TDSStycnik* node = NodeOfNumber(found);
  if (!found || !CheckNotLoaded(*node)) return false;
  bool fixed = false;
  for (const TSupportComponent& s : node->Supports) fixed = fixed || s.SupportKind == kFixed;
  if (!fixed) return ElementError("Styčník číslo %d není podepřen ani v jednom směru!", node->Number);
  return CheckValues();
}

void TDlg_ZatDefStycniku::SaveToPrototype() { SaveValues(ZatPrototypy().NodeDeformation.Values); }

// With every row disabled the focus falls back to the node number, the one entry that can change
// that. CheckValues uses the same choice for its zero message.
QWidget* TDlg_ZatDefStycniku::FirstFocus() const {
  for (TFloatEdit* e : FE)
    if (e->isEnabled()) return e;
  return IE_Cislo;
}

// ---- Tables ---------------------------------------------------------------------------------------

TSubForm_ZatStycniku::TSubForm_ZatStycniku(QWidget* Parent, bool Deformation)
    : TDS_SubForm_ZatBase(Parent, 1, Deformation ? QStringLiteral("Deformační zatížení styčníků")
                                                 : QStringLiteral("Silové zatížení styčníků")),
      FDeformation(Deformation) {
  setObjectName(Deformation ? QStringLiteral("SubForm_ZatDefStycniku") : QStringLiteral("SubForm_ZatSilStycniku"));
  Grid->setObjectName(QStringLiteral("CG_ZatStycniku"));
  Grid->Appereance().SetHeaderRowCount(1);
  resize(576, 314);
  IE_CisloStycniku = new TIntEditCell(Grid);
  IE_CisloStycniku->setObjectName(QStringLiteral("IE_CisloStycniku"));
  // The number cell may be empty, since ReadCell leaves a row without a load untouched.
  IntegerEntry(IE_CisloStycniku->Data(), kItemNumberRange, {.AllowEmpty = true, .Places = 5});
  TColumn* number = Grid->Columns().Add();
  number->SetCell(IE_CisloStycniku);
  number->SetWidth(80);
  number->Header().Row0()->SetCaption(QStringLiteral("Číslo styčníku"));
  const char* const* labels = Deformation ? kDeformationLabels : kForceLabels;
  const std::array<units::IFU_Base*, 3> units = Deformation ? DeformationUnits() : ForceUnits();
  const char* names[2][3] = {{"FC_Fz", "FC_Mx", "FC_My"}, {"FC_Wz", "FC_Fix", "FC_Fiy"}};
  for (int i = 0; i < 3; ++i) {
    FC[i] = new TFloatEditCell(Grid);
    FC[i]->setObjectName(QLatin1String(names[Deformation ? 1 : 0][i]));
    QuantityEdit(FC[i]->Data(), units[i], -kHuge, kHuge, false);
    TColumn* column = Grid->Columns().Add();
    column->SetCell(FC[i]);
    column->SetWidth(140);
    // "Fz :" becomes "Fz [kN]".
    QString name = QString::fromUtf8(labels[i]);
    name.chop(1);
    column->Header().Row0()->SetCaption(name + UnitLabelText(units[i]));
  }
}

// Column 0 is the node number, or 0 for a load without a node; columns 1 to 3 map to Values[0] to
// Values[2].
void TSubForm_ZatStycniku::ReadCell(std::int32_t Row, std::int32_t Column, TCell* Cell) {
  auto* load = dynamic_cast<TDSZatStycniku*>(LoadAt(Row));
  if (!load) return;
  const char* unit = FDeformation ? kSubFormZatDefStycnikuUnit : kSubFormZatSilStycnikuUnit;
  if (Column == 0) {
    static_cast<TIntEditCell*>(Cell)->SetValue(load->Node ? load->Node->Number : 0);
    return;
  }
  if (Column < 1 || Column > 3) RaiseInternalError(unit, 1);
  const int i = Column - 1;
  auto* cell = static_cast<TFloatEditCell*>(Cell);
  // A deformation in a direction that is not fixed is shown blank, even if the load holds a number
  // there; this matches the disabled rows of the dialog.
  if (FDeformation && !(load->Node && load->Node->Supports[i].SupportKind == kFixed)) cell->SetText(QString());
  else cell->SetValue(load->Values[i]);
}

// ---- The class functions --------------------------------------------------------------------------

void ExecuteAddZatSilStycniku(std::int32_t NodeIndex, QWidget* Grid) {
  // In mode 1 the index is a node position; in mode 2, used by the edit functions, it is a load
  // position.
  ExecuteLoadDialog<TDlg_ZatSilStycniku>(1, NodeIndex, Grid);
}
bool ExecuteEditZatSilStycniku(std::int32_t LoadIndex, QWidget* Table) {
  return ExecuteLoadDialog<TDlg_ZatSilStycniku>(2, LoadIndex, Table);
}
void ExecuteAddZatDefStycniku(std::int32_t NodeIndex, QWidget* Grid) {
  ExecuteLoadDialog<TDlg_ZatDefStycniku>(1, NodeIndex, Grid);
}
bool ExecuteEditZatDefStycniku(std::int32_t LoadIndex, QWidget* Table) {
  return ExecuteLoadDialog<TDlg_ZatDefStycniku>(2, LoadIndex, Table);
}

}  // namespace velt::plate
