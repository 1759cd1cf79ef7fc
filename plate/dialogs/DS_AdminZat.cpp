// The input manager's part for the element loads of the current load case: the prototypes of the
// add dialogs, the runners of the load dialogs and of the choice among several loads, the node
// and macro-element loads, and the tables after a selection change.

#include "DS_Admin.h"
#include "DS_AdminSupp.h"
#include "DS_AdminZatSupp.h"
#include "DS_Items.h"
#include "DS_Oblast.h"
#include "DS_ZatStav.h"
#include "FClasses.h"

#include <array>

namespace velt::plate {

namespace {

TZatPrototypy prototypes_;
std::array<TLoadDialogRunner, kLoadDialogCount> load_runners_;
std::array<TLoadChoiceRunner, 2> choice_runners_;

using namespace admin;

// Element-load kinds as the drawing and the tables name them.
constexpr std::int32_t kNodeLoads = 1;
constexpr std::int32_t kMacroLoads = 4;

// The dialog of the case type for node loads (force, deformation) and for macro-element loads
// (force, temperature); another type is internal error "DS_Admin" Error.
TDSLoadDialog NodeDialog(std::int32_t Code, int Error) {
  if (Code == kCodeForce) return ldNodeForce;
  if (Code == kCodeDeformation) return ldNodeDeformation;
  RaiseInternalError(kDSAdminUnit, Error);
}

TDSLoadDialog MacroDialog(std::int32_t Code, int Error) {
  if (Code == kCodeForce) return ldMacroForce;
  if (Code == kCodeTemperature) return ldMacroTemperature;
  RaiseInternalError(kDSAdminUnit, Error);
}

std::int32_t NodeLoadIndexOf(const TDSZatStav& Case, const TDSBase* Node) {
  for (std::int32_t i = Case.NodeLoads->GetBaseIndex(); i <= Case.NodeLoads->GetLastIndex(); ++i)
    if (auto* load = At<TDSZatStycniku>(*Case.NodeLoads, i); load && load->Node == Node) return i;
  return -1;
}

std::int32_t MacroLoadIndexOf(const TDSZatStav& Case, const TDSBase* Macro) {
  for (std::int32_t i = Case.MacroLoads->GetBaseIndex(); i <= Case.MacroLoads->GetLastIndex(); ++i)
    if (auto* load = At<TDSZatMakroprvku>(*Case.MacroLoads, i); load && load->Macro == Macro) return i;
  return -1;
}

}  // namespace

TZatPrototypy& ZatPrototypy() { return prototypes_; }

void ZatPrototypyReset() { prototypes_ = TZatPrototypy{}; }

void SetLoadDialogRunner(TDSLoadDialog Dialog, TLoadDialogRunner Runner) {
  if (Dialog >= 0 && Dialog < kLoadDialogCount) load_runners_[static_cast<std::size_t>(Dialog)] = std::move(Runner);
}

bool RunLoadDialog(TDSLoadDialog Dialog, std::int32_t Mode, std::int32_t Index, QWidget* Table,
                   const std::vector<TXYPt>& Points) {
  if (Dialog < 0 || Dialog >= kLoadDialogCount) return false;
  const TLoadDialogRunner& run = load_runners_[static_cast<std::size_t>(Dialog)];
  return run ? run(Mode, Index, Table, Points) : false;
}

void SetLoadChoiceRunner(bool Macro, TLoadChoiceRunner Runner) { choice_runners_[Macro ? 1 : 0] = std::move(Runner); }

std::int32_t RunLoadChoice(bool Macro, std::int32_t Mode, const TWRCollection& Loads) {
  const TLoadChoiceRunner& run = choice_runners_[Macro ? 1 : 0];
  return run ? run(Mode, Loads) : -1;
}

// ---- Node loads -----------------------------------------------------------------------------------

std::int32_t ZatStycnikuFind(std::int32_t NodeIndex) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return -1;
  auto* node = At<TDSBase>(*TheModel().Nodes, NodeIndex);
  return node ? NodeLoadIndexOf(*lc, node) : -1;
}

void ZatStycnikuAdd(std::int32_t NodeIndex, QWidget* Grid) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return;
  if (NodeIndex >= 0) {
    auto* node = At<TDSBase>(*TheModel().Nodes, NodeIndex);
    if (!node) return;
    if (NodeLoadIndexOf(*lc, node) >= 0) {
      Error(Numbered("Styčník číslo %d je již v aktuálním ZS zatížen!", node->Number));
      return;
    }
  }
  RunLoadDialog(NodeDialog(lc->Code, 10), 1, NodeIndex, Grid);
}

void ZatStycnikuCreate(std::int32_t NodeNumber) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return;
  TDSStycnik* node = TheModel().NodeByNumber(NodeNumber);
  if (!node) RaiseInternalError(kDSAdminUnit, 11);
  auto load = std::make_unique<TDSZatStycniku>();
  load->Node = node;
  const TZatStycnikuProto* proto = nullptr;
  if (lc->Code == kCodeForce) proto = &prototypes_.NodeForce;
  else if (lc->Code == kCodeDeformation) proto = &prototypes_.NodeDeformation;
  else RaiseInternalError(kDSAdminUnit, 13);
  for (int i = 0; i < 3; ++i) load->Values[i] = proto->Values[i];
  InsertLoad(kNodeLoads, *lc, *lc->NodeLoads, std::move(load), &TDSZatStav::AddNodeLoad);
}

bool ZatStycnikuEdit(std::int32_t Index, QWidget* Table_) {
  TDSZatStav* lc = CurrentCase();
  if (!lc || !At<TDSZatStycniku>(*lc->NodeLoads, Index)) return false;
  return EditLoad<TDSZatStycniku>(kNodeLoads, *lc->NodeLoads, Index, NodeDialog(lc->Code, 14), Table_);
}

void ZatStycnikuApply(std::int32_t Index, const TDSZatStycniku& Values) {
  TDSZatStav* lc = CurrentCase();
  auto* load = lc ? At<TDSZatStycniku>(*lc->NodeLoads, Index) : nullptr;
  if (!load) return;
  DSAdminView()->InvalidateElementLoad(kNodeLoads, Index);
  if (lc->Code != kCodeForce && lc->Code != kCodeDeformation) RaiseInternalError(kDSAdminUnit, 15);
  for (int i = 0; i < 3; ++i) load->Values[i] = Values.Values[i];
  if (IDSLoadTable* table = Table(kNodeLoads)) table->RefreshRow(Index);
  load->Marked = false;
  TheModel().Update(3);
  Redraw(kNodeLoads, Index);
}

void ZatStycnikuDelete(std::int32_t Index) {
  TDSZatStav* lc = CurrentCase();
  auto* load = lc ? At<TDSZatStycniku>(*lc->NodeLoads, Index) : nullptr;
  if (!load) return;
  if (lc->Code != kCodeForce && lc->Code != kCodeDeformation) RaiseInternalError(kDSAdminUnit, 4);
  DeleteLoad(kNodeLoads, *lc->NodeLoads, Index,
             Numbered("Opravdu vymazat zatížení styčníku číslo %d?", load->Node ? load->Node->Number : 0));
}

void ZatStycnikuDeleteSelected() {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return;
  if (lc->Code != kCodeForce && lc->Code != kCodeDeformation) RaiseInternalError(kDSAdminUnit, 16);
  DeleteSelectedLoads(kNodeLoads, *lc->NodeLoads, "Opravdu vymazat vybrané styčníkové zatížení?");
}

// ---- Macro-element loads --------------------------------------------------------------------------

std::int32_t ZatMakroprvkuFind(std::int32_t MacroIndex, std::int32_t Mode) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return -1;
  auto* macro = At<TDSMakroprvek>(*TheModel().MacroElements, MacroIndex);
  if (!macro) return -1;
  switch (lc->Code) {
    case kCodeTemperature: return MacroLoadIndexOf(*lc, macro);
    case kCodeForce: {
      std::unique_ptr<TWRCollection> loads = lc->MacroLoadsOf(macro);
      if (!loads || loads->GetCount() == 0) return -1;
      if (loads->GetCount() == 1) return lc->MacroLoads->IndexOf(loads->ItemOrNil(loads->GetBaseIndex()));
      const std::int32_t chosen = RunLoadChoice(true, Mode, *loads);
      if (chosen < 0 || chosen >= loads->GetCount()) return -2;
      return lc->MacroLoads->IndexOf(loads->ItemOrNil(loads->GetBaseIndex() + chosen));
    }
    default: RaiseInternalError(kDSAdminUnit, 6);
  }
}

void ZatMakroprvkuAdd(std::int32_t MacroIndex, QWidget* Grid) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return;
  if (MacroIndex >= 0) {
    auto* macro = At<TDSBase>(*TheModel().MacroElements, MacroIndex);
    if (!macro) return;
    if (lc->Code == kCodeTemperature && MacroLoadIndexOf(*lc, macro) >= 0) {
      Error(Numbered("Makroprvek číslo %d je již v aktuálním ZS zatížen!", macro->Number));
      return;
    }
  }
  RunLoadDialog(MacroDialog(lc->Code, 7), 1, MacroIndex, Grid);
}

void ZatMakroprvkuCreate(std::int32_t MacroNumber) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return;
  TDSMakroprvek* macro = TheModel().MacroElementByNumber(MacroNumber);
  if (!macro) RaiseInternalError(kDSAdminUnit, 19);
  auto load = std::make_unique<TDSZatMakroprvku>();
  load->Macro = macro;
  if (lc->Code == kCodeForce) {
    const TZatMakroSilProto& p = prototypes_.MacroForce;
    load->Kind = p.Kind;
    for (int i = 0; i < 3; ++i) {
      load->Points[i] = p.Points[i];
      load->Values[i] = p.Values[i];
    }
  } else if (lc->Code == kCodeTemperature) {
    load->Values[0] = prototypes_.MacroTemperature.DeltaT;
    load->Values[1] = prototypes_.MacroTemperature.Height;
  } else {
    RaiseInternalError(kDSAdminUnit, 33);
  }
  InsertLoad(kMacroLoads, *lc, *lc->MacroLoads, std::move(load), &TDSZatStav::AddMacroLoad);
}

bool ZatMakroprvkuEdit(std::int32_t Index, QWidget* Table_) {
  TDSZatStav* lc = CurrentCase();
  if (!lc || !At<TDSZatMakroprvku>(*lc->MacroLoads, Index)) return false;
  return EditLoad<TDSZatMakroprvku>(kMacroLoads, *lc->MacroLoads, Index, MacroDialog(lc->Code, 35), Table_);
}

void ZatMakroprvkuApply(std::int32_t Index, const TDSZatMakroprvku& Values) {
  TDSZatStav* lc = CurrentCase();
  auto* load = lc ? At<TDSZatMakroprvku>(*lc->MacroLoads, Index) : nullptr;
  if (!load) return;
  DSAdminView()->InvalidateElementLoad(kMacroLoads, Index);
  if (lc->Code == kCodeForce) {
    load->Kind = Values.Kind;
    for (int i = 0; i < 3; ++i) {
      load->Points[i] = Values.Points[i];
      load->Values[i] = Values.Values[i];
    }
  } else if (lc->Code == kCodeTemperature) {
    load->Values[0] = Values.Values[0];
    load->Values[1] = Values.Values[1];
  } else {
    RaiseInternalError(kDSAdminUnit, 36);
  }
  if (IDSLoadTable* table = Table(kMacroLoads)) {
    table->RefreshRow(Index);
    table->UpdateDetail();
  }
  load->Marked = false;
  TheModel().Update(3);
  Redraw(kMacroLoads, Index);
}

void ZatMakroprvkuDelete(std::int32_t Index) {
  TDSZatStav* lc = CurrentCase();
  auto* load = lc ? At<TDSZatMakroprvku>(*lc->MacroLoads, Index) : nullptr;
  if (!load) return;
  if (lc->Code != kCodeForce && lc->Code != kCodeTemperature) RaiseInternalError(kDSAdminUnit, 37);
  DeleteLoad(kMacroLoads, *lc->MacroLoads, Index,
             Numbered("Opravdu vymazat zatížení makroprvku číslo %d?", load->Macro ? load->Macro->Number : 0));
}

void ZatMakroprvkuDeleteSelected() {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return;
  if (lc->Code != kCodeForce && lc->Code != kCodeTemperature) RaiseInternalError(kDSAdminUnit, 40);
  DeleteSelectedLoads(kMacroLoads, *lc->MacroLoads, "Opravdu vymazat vybrané zatížení makroprvků?");
}

// ---- Tables after a selection change --------------------------------------------------------------

namespace {

// The kind's table reloads when the case type has such a table.
void ReloadAfterSelection(std::int32_t Kind, std::initializer_list<std::int32_t> Codes) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return;
  for (std::int32_t code : Codes)
    if (code == lc->Code) {
      if (IDSLoadTable* table = Table(Kind)) table->ReloadRows();
      return;
    }
}

}  // namespace

void StycnikZatSelChanged() { ReloadAfterSelection(kNodeLoads, {kCodeForce, kCodeDeformation}); }
void LinieZatSelChanged() { ReloadAfterSelection(2, {kCodeForce, kCodeDeformation, kCodeTemperature}); }
void MakroprvekZatSelChanged() { ReloadAfterSelection(kMacroLoads, {kCodeForce, kCodeTemperature}); }
void OtvorZatSelChanged() {}

}  // namespace velt::plate
