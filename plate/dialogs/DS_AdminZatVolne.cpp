// The input manager's free loads of the current load case: point, line and area loads, placed by
// coordinates and independent of the model items.

#include "DS_Admin.h"
#include "DS_AdminSupp.h"
#include "DS_AdminZatSupp.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "HXOPoly.h"

namespace velt::plate {

namespace {

using namespace admin;

// Free-load kinds as the drawing and the tables name them.
constexpr std::int32_t kFreePoint = 1;
constexpr std::int32_t kFreeLine = 2;
constexpr std::int32_t kFreeArea = 4;

TWRCollection& FreeList(TDSZatStav& Case, std::int32_t Kind) {
  if (Kind == kFreePoint) return *Case.FreePointLoads;
  if (Kind == kFreeLine) return *Case.FreeLineLoads;
  return *Case.FreeAreaLoads;
}

TDSLoadDialog FreeDialog(std::int32_t Kind) {
  if (Kind == kFreePoint) return ldFreePoint;
  if (Kind == kFreeLine) return ldFreeLine;
  return ldFreeArea;
}

const char* DeleteQuestion(std::int32_t Kind) {
  if (Kind == kFreePoint) return "Opravdu vymazat vybrané volné bodové zatížení?";
  if (Kind == kFreeLine) return "Opravdu vymazat vybrané volné liniové zatížení?";
  return "Opravdu vymazat vybrané volné plošné zatížení?";
}

IDSLoadTable* FreeTable(std::int32_t Kind) { return DSAdminView()->CurrentFreeLoadTable(Kind); }

void RedrawFree(std::int32_t Kind, std::int32_t Index) {
  DSAdminView()->InvalidateFreeLoad(Kind, Index);
  DSAdminView()->UpdateDrawing();
}

// The load's highlight while its dialog runs, taken back whatever the dialog answers.
bool EditFree(std::int32_t Kind, std::int32_t Index, QWidget* Table_) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return false;
  TWRCollection& list = FreeList(*lc, Kind);
  auto* load = At<TDSZatVolne>(list, Index);
  if (!load) return false;
  if (IDSLoadTable* table = FreeTable(Kind)) table->FocusRow(Index);
  DSAdminView()->InvalidateFreeLoad(Kind, Index);
  load->Marked = true;
  RedrawFree(Kind, Index);
  const bool ok = RunLoadDialog(FreeDialog(Kind), 2, Index, Table_);
  // After OK the edited copy stands in the list in the old one's place.
  if (auto* now = At<TDSZatVolne>(list, Index)) {
    DSAdminView()->InvalidateFreeLoad(Kind, Index);
    now->Marked = false;
    RedrawFree(Kind, Index);
  }
  return ok;
}

std::int32_t InsertFree(std::int32_t Kind, std::unique_ptr<TDSZatVolne> Load) {
  TDSZatStav* lc = CurrentCase();
  if (!lc || !Load) return -1;
  TDSZatVolne* load = Load.get();
  lc->AddFreeLoad(std::move(Load));
  TWRCollection& list = FreeList(*lc, Kind);
  const std::int32_t index = list.IndexOf(load);
  TheModel().Update(3);
  if (IDSLoadTable* table = FreeTable(Kind)) {
    table->InsertRow(index);
    table->FocusRow(index);
    table->UpdateCountAndButtons();
    if (Kind != kFreePoint) table->UpdateDetail();
  }
  RedrawFree(Kind, index);
  return index;
}

void ReplaceFree(std::int32_t Kind, std::int32_t Index, std::unique_ptr<TDSZatVolne> Load) {
  TDSZatStav* lc = CurrentCase();
  if (!lc || !Load) return;
  TWRCollection& list = FreeList(*lc, Kind);
  if (!At<TDSZatVolne>(list, Index)) return;
  DSAdminView()->InvalidateFreeLoad(Kind, Index);
  Load->Owner = lc;
  list.AtClear(Index);
  list.AtInsert(Index, Load.release());
  if (IDSLoadTable* table = FreeTable(Kind)) {
    table->RefreshRow(Index);
    if (Kind != kFreePoint) table->UpdateDetail();
  }
  TheModel().Update(3);
  RedrawFree(Kind, Index);
}

bool DeleteFree(std::int32_t Kind, std::int32_t Index) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return false;
  TWRCollection& list = FreeList(*lc, Kind);
  auto* load = At<TDSZatVolne>(list, Index);
  if (!load) return false;
  TDSData& model = TheModel();
  IDSAdminView& view = *DSAdminView();
  bool deleted = false;
  {
    TDeletion deletion(model, true);
    model.ClearSelection(kSelectAllItems);
    model.ClearLoadSelection(7);
    model.ClearFreeLoadSelection(7);
    if (IDSLoadTable* table = FreeTable(Kind)) table->FocusRow(Index);
    load->Marked = true;
    load->Selected = true;
    view.InvalidateAll();
    view.UpdateDrawing();
    if (Ask(DeleteQuestion(Kind))) {
      if (IDSLoadTable* table = FreeTable(Kind)) {
        table->DeleteRow(Index);
        table->UpdateCountAndButtons();
        if (Kind != kFreePoint) table->UpdateDetail();
      }
      view.InvalidateFreeLoad(Kind, Index);
      list.AtClear(Index);
      model.Update(3);
      deleted = true;
    } else {
      load->Marked = false;
    }
    deletion.Finish();
  }
  view.InvalidateAll();
  view.UpdateDrawing();
  return deleted;
}

bool DeleteSelectedFree(std::int32_t Kind) {
  TDSZatStav* lc = CurrentCase();
  if (!lc) return false;
  TWRCollection& list = FreeList(*lc, Kind);
  TDSData& model = TheModel();
  IDSAdminView& view = *DSAdminView();
  bool deleted = false;
  {
    TDeletion deletion(model, false);
    model.ClearSelection(kSelectAllItems);
    model.ClearLoadSelection(7);
    model.ClearFreeLoadSelection(7u & ~static_cast<std::uint32_t>(Kind));
    view.InvalidateAll();
    view.UpdateDrawing();
    if (Ask(DeleteQuestion(Kind))) {
      IDSLoadTable* table = FreeTable(Kind);
      for (std::int32_t i = list.GetLastIndex(); i >= list.GetBaseIndex(); --i)
        if (auto* load = At<TDSZatVolne>(list, i); load && load->Selected) {
          list.AtClear(i);
          if (table) table->DeleteRow(i);
          deleted = true;
        }
      if (table) table->ReloadRows();
      model.Update(3);
    }
    deletion.Finish();
  }
  view.InvalidateAll();
  view.UpdateDrawing();
  return deleted;
}

bool AddFromTable(std::int32_t Kind, QWidget* Table_) {
  return CurrentCase() && RunLoadDialog(FreeDialog(Kind), 1, -1, Table_);
}

bool AddDrawn(std::int32_t Kind, const std::vector<TXYPt>& Points) {
  return CurrentCase() && RunLoadDialog(FreeDialog(Kind), 3, -1, nullptr, Points);
}

}  // namespace

bool ZatVolneBodoveAddDialog(QWidget* Table) { return AddFromTable(kFreePoint, Table); }
bool ZatVolneLinioveAddDialog(QWidget* Table) { return AddFromTable(kFreeLine, Table); }
bool ZatVolnePlosneAddDialog(QWidget* Table) { return AddFromTable(kFreeArea, Table); }

bool ZatVolneBodoveAddAt(const TItemAddInfo& Info) { return AddDrawn(kFreePoint, {Info.Pt}); }
bool ZatVolneLinioveAddAt(const TItemAddInfo& Info) { return AddDrawn(kFreeLine, {Info.Start.Pt, Info.End.Pt}); }
void ZatVolnePlosneAddAt(const TItemAddInfo& Info) {
  // An open entry ends with a click on its last vertex, and that click comes as one more record:
  // it is no corner of the outline. A closed entry leaves its closing click out already.
  const std::int32_t corners = Info.Closed ? Info.Count : Info.Count - 1;
  std::vector<TXYPt> outline;
  for (std::int32_t i = 0; Info.Segments && i < corners; ++i) outline.push_back(Info.Segments[i].Vertex.Pt);
  AddDrawn(kFreeArea, outline);
}

bool ZatVolneBodoveEdit(std::int32_t Index, QWidget* Table) { return EditFree(kFreePoint, Index, Table); }
bool ZatVolneLinioveEdit(std::int32_t Index, QWidget* Table) { return EditFree(kFreeLine, Index, Table); }
bool ZatVolnePlosneEdit(std::int32_t Index, QWidget* Table) { return EditFree(kFreeArea, Index, Table); }

bool ZatVolneBodoveDelete(std::int32_t Index) { return DeleteFree(kFreePoint, Index); }
bool ZatVolneLinioveDelete(std::int32_t Index) { return DeleteFree(kFreeLine, Index); }
bool ZatVolnePlosneDelete(std::int32_t Index) { return DeleteFree(kFreeArea, Index); }

bool ZatVolneBodoveDeleteSelected() { return DeleteSelectedFree(kFreePoint); }
bool ZatVolneLinioveDeleteSelected() { return DeleteSelectedFree(kFreeLine); }
bool ZatVolnePlosneDeleteSelected() { return DeleteSelectedFree(kFreeArea); }

std::int32_t ZatVolneBodoveInsert(std::unique_ptr<TDSZatVolneBodove> Load) { return InsertFree(kFreePoint, std::move(Load)); }
std::int32_t ZatVolneLinioveInsert(std::unique_ptr<TDSZatVolneLiniove> Load) { return InsertFree(kFreeLine, std::move(Load)); }
std::int32_t ZatVolnePlosneInsert(std::unique_ptr<TDSZatVolnePlosne> Load) { return InsertFree(kFreeArea, std::move(Load)); }

void ZatVolneBodoveReplace(std::int32_t Index, std::unique_ptr<TDSZatVolneBodove> Load) {
  ReplaceFree(kFreePoint, Index, std::move(Load));
}
void ZatVolneLinioveReplace(std::int32_t Index, std::unique_ptr<TDSZatVolneLiniove> Load) {
  ReplaceFree(kFreeLine, Index, std::move(Load));
}
void ZatVolnePlosneReplace(std::int32_t Index, std::unique_ptr<TDSZatVolnePlosne> Load) {
  ReplaceFree(kFreeArea, Index, std::move(Load));
}

}  // namespace velt::plate
