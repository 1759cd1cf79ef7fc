// The input manager's line loads of the current load case: force loads (any number on a line),
// and one deformation or temperature load per line.

#include "DS_Admin.h"
#include "DS_AdminSupp.h"
#include "DS_AdminZatSupp.h"
#include "DS_Linie.h"
#include "DS_ZatStav.h"
#include "FClasses.h"

namespace velt::plate {

namespace {

using namespace admin;

// Line loads as the drawing and the tables name them.
constexpr std::int32_t kLineLoads = 2;

// The dialog of the case type; another type is internal error "DS_Admin" Error.
TDSLoadDialog LineDialog(std::int32_t Code, int Error) {
  if (Code == kCodeForce) return ldLineForce;
  if (Code == kCodeDeformation) return ldLineDeformation;
  if (Code == kCodeTemperature) return ldLineTemperature;
  RaiseInternalError(kDSAdminUnit, Error);
}

void CheckLineCode(const TDSZatStav& Case, int Error) { (void)LineDialog(Case.Code, Error); }

std::int32_t LineLoadIndexOf(const TDSZatStav& Case, const TDSBase* Line) {
  for (std::int32_t i = Case.LineLoads->GetBaseIndex(); i <= Case.LineLoads->GetLastIndex(); ++i)
    if (auto* load = At<TDSZatLinie>(*Case.LineLoads, i); load && load->Line == Line) return i;
  return -1;
}

}  // namespace

std::int32_t ZatLinieFind(std::int32_t LineIndex, std::int32_t Mode) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return -1;
  auto* line = At<TDSLinie>(*TheModel().Lines, LineIndex);
  if (!line) return -1;
  switch (lc->Code) {
    case kCodeDeformation:
    case kCodeTemperature: return LineLoadIndexOf(*lc, line);
    case kCodeForce: {
      std::unique_ptr<TWRCollection> loads = lc->LineLoadsOf(line);
      if (!loads || loads->GetCount() == 0) return -1;
      if (loads->GetCount() == 1) return lc->LineLoads->IndexOf(loads->ItemOrNil(loads->GetBaseIndex()));
      const std::int32_t chosen = RunLoadChoice(false, Mode, *loads);
      if (chosen < 0 || chosen >= loads->GetCount()) return -2;
      return lc->LineLoads->IndexOf(loads->ItemOrNil(loads->GetBaseIndex() + chosen));
    }
    default: RaiseInternalError(kDSAdminUnit, 32);
  }
}

void ZatLinieAdd(std::int32_t LineIndex, QWidget* Grid) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return;
  if (LineIndex >= 0) {
    auto* line = At<TDSBase>(*TheModel().Lines, LineIndex);
    if (!line) return;
    // A force case takes any number of loads on a line, the others one.
    if (lc->Code != kCodeForce && LineLoadIndexOf(*lc, line) >= 0) {
      Error(Numbered("Linie číslo %d je již v aktuálním ZS zatížena!", line->Number));
      return;
    }
  }
  RunLoadDialog(LineDialog(lc->Code, 21), 1, LineIndex, Grid);
}

void ZatLinieCreate(std::int32_t LineNumber) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return;
  TDSLinie* line = TheModel().LineByNumber(LineNumber);
  if (!line) RaiseInternalError(kDSAdminUnit, 22);
  auto load = std::make_unique<TDSZatLinie>();
  load->Line = line;
  const TZatPrototypy& proto = ZatPrototypy();
  switch (lc->Code) {
    case kCodeForce:
      load->Kind = proto.LineForce.Kind;
      load->Direction = proto.LineForce.Direction;
      for (int i = 0; i < 4; ++i) load->Values[i] = proto.LineForce.Values[i];
      break;
    case kCodeDeformation:
      load->Values[0] = proto.LineDeformation.Values[0];
      load->Values[1] = proto.LineDeformation.Values[1];
      break;
    case kCodeTemperature:
      load->Values[0] = proto.LineTemperature.DeltaT;
      load->Values[2] = proto.LineTemperature.Height;
      break;
    default: RaiseInternalError(kDSAdminUnit, 23);
  }
  InsertLoad(kLineLoads, *lc, *lc->LineLoads, std::move(load), &TDSZatStav::AddLineLoad);
}

bool ZatLinieEdit(std::int32_t Index, QWidget* Table_) {
  TDSZatStav* lc = CurrentCase();
  if (!lc || !At<TDSZatLinie>(*lc->LineLoads, Index)) return false;
  return EditLoad<TDSZatLinie>(kLineLoads, *lc->LineLoads, Index, LineDialog(lc->Code, 25), Table_);
}

void ZatLinieApply(std::int32_t Index, const TDSZatLinie& Values) {
  TDSZatStav* lc = CurrentCase();
  auto* load = lc ? At<TDSZatLinie>(*lc->LineLoads, Index) : nullptr;
  if (!load) return;
  DSAdminView()->InvalidateElementLoad(kLineLoads, Index);
  switch (lc->Code) {
    case kCodeForce:
      load->Kind = Values.Kind;
      load->Direction = Values.Direction;
      for (int i = 0; i < 4; ++i) load->Values[i] = Values.Values[i];
      break;
    case kCodeDeformation:
      load->Values[0] = Values.Values[0];
      load->Values[1] = Values.Values[1];
      break;
    case kCodeTemperature:
      load->Values[0] = Values.Values[0];
      load->Values[2] = Values.Values[2];
      break;
    default: RaiseInternalError(kDSAdminUnit, 26);
  }
  if (IDSLoadTable* table = Table(kLineLoads)) {
    table->RefreshRow(Index);
    table->UpdateDetail();
  }
  load->Marked = false;
  TheModel().Update(3);
  Redraw(kLineLoads, Index);
}

void ZatLinieDelete(std::int32_t Index) {
  TDSZatStav* lc = CurrentCase();
  auto* load = lc ? At<TDSZatLinie>(*lc->LineLoads, Index) : nullptr;
  if (!load) return;
  CheckLineCode(*lc, 27);
  DeleteLoad(kLineLoads, *lc->LineLoads, Index,
             Numbered("Opravdu vymazat zatížení linie číslo %d?", load->Line ? load->Line->Number : 0));
}

void ZatLinieDeleteSelected() {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return;
  CheckLineCode(*lc, 30);
  DeleteSelectedLoads(kLineLoads, *lc->LineLoads, "Opravdu vymazat vybrané liniové zatížení?");
}

}  // namespace velt::plate
