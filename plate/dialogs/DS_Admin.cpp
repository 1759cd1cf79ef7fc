/*
 * Carries out the user's changes to the plate model's nodes, lines, macro-elements and openings,
 * and keeps the drawing and the item tables in step with them. The thin functions for each kind
 * check their input and then go through shared helpers: InsertItem, EditItem, DeleteItem,
 * DeleteSelectedItems and ReplaceItem. These work on the view set by SetDSAdminView, whose model
 * they change, and on the dialog runners registered per kind. A replacement is first classified as
 * moved, changed in its mesh data or neither, which decides how far the model is updated and how
 * much is redrawn. Deletions borrow the model's selection flags, so TDeletion saves the user's
 * selection beforehand and Finish puts it back.
 */
#include "DS_Admin.h"
#include "DS_AdminSupp.h"

#include "DS_Color.h"
#include "DS_Kombinace.h"
#include "DS_LineValues.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Options.h"
#include "DS_OtherUtils.h"
#include "DS_Selection.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "FZatStavCommon.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "String_Common.h"
#include "WRStrRes.h"

#include <array>
#include <cmath>

namespace velt::plate {

// VysledekCaption adds its text numbers to this base. Its address goes to RegisterOutTextUnit, so
// the base can be set from outside.
std::int32_t DSAdminTextBase = 0;

namespace {

// Initialised for the side effect of the call: the text unit is registered during static
// initialisation, with no explicit call needed.
const bool registered = [] {
  RegisterOutTextUnit(kDSAdminTextUnit, &DSAdminTextBase);
  return true;
}();

// Not owned, and null until SetDSAdminView is called. The helpers below use it untested, so each
// public function that reaches them has to check it, or leave that to AddDialog, EditItem or the
// delete functions.
IDSAdminView* view_ = nullptr;
// Indexed by TDSItemKind. An empty runner makes RunDialog answer false, the same as a dialog that
// was not accepted.
std::array<TItemDialogRunner, 4> runners_;

}  // namespace

namespace admin {

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// Anything other than a plain yes counts as a refusal.
bool Ask(const std::string& Text) { return AppMessageDlg(Text, mkWarning, mbYesNo, 0, -1) == mrYes; }

// A text whose "%d" and "%s" take the arguments in order; the text itself is never a format for
// the C library, so a damaged report text can only show wrongly.
std::string Fill(const std::string& Pattern, const std::vector<std::string>& Args) {
  // "%d: %s" with "3" and "A" gives "3: A". The letter is not compared with the argument, a
  // placeholder without an argument vanishes, and surplus arguments are ignored. Inserted text is
  // not scanned again, so a name that contains "%d" stays as it is.
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < Pattern.size(); ++i) {
    if (Pattern[i] == '%' && i + 1 < Pattern.size() && (Pattern[i + 1] == 'd' || Pattern[i + 1] == 's')) {
      if (next < Args.size()) out += Args[next++];
      // Steps over the letter after the percent sign. Any other percent sign is copied like an
      // ordinary character.
      ++i;
    } else {
      out += Pattern[i];
    }
  }
  return out;
}

std::string Numbered(const char* Pattern, std::int32_t Number) { return Fill(Pattern, {std::to_string(Number)}); }

// Must be constructed before the caller clears any selection, because the snapshots are taken
// here. It also needs view_ to be set.
TDeletion::TDeletion(TDSData& Model, bool Highlight) : model_(Model) {
  items_ = Model.SaveSelection("", kSelectAllItems);
  loads_ = Model.SaveLoadSelection(7);
  free_ = Model.SaveFreeLoadSelection(7);
  // These colours are shared by reference, so the deletion colours hold for all drawing that uses
  // them until RestoreColors runs.
  TPlateDrawingColors& colors = PlateDrawingColors();
  if (const TColorSettings* set = view_->ColorSettings()) {
    const std::int32_t deletion = set->Color(TColorSettings::DeleteSelection);
    colors.SelectedItems = deletion;
    // Requested for the deletion of a single item, which is shown marked as well as selected.
    if (Highlight) colors.Highlighted = deletion;
  }
}

// Covers leaving the scope without Finish, for example through an exception: the colours return
// and the view is redrawn, but the selection is not put back. After Finish it merely sets the same
// colours again.
TDeletion::~TDeletion() {
  RestoreColors();
  if (!restored_) {
    view_->InvalidateAll();
    view_->UpdateDrawing();
  }
}

// The colours are reset before the view is redrawn, otherwise the restored selection would appear
// in the deletion colour. The two load snapshots may be null and are then skipped.
void TDeletion::Finish() {
  model_.RestoreSelection(true, *items_, kSelectAllItems);
  if (loads_) model_.RestoreLoadSelection(true, *loads_, 7);
  if (free_) model_.RestoreFreeLoadSelection(true, *free_, 7);
  RestoreColors();
  restored_ = true;
  view_->InvalidateAll();
  view_->UpdateDrawing();
}

// Takes the normal colours from the settings rather than from a copy made earlier, so it can run
// more than once with the same result.
void TDeletion::RestoreColors() {
  TPlateDrawingColors& colors = PlateDrawingColors();
  if (const TColorSettings* set = view_->ColorSettings()) {
    colors.SelectedItems = set->Color(TColorSettings::EditSelection);
    colors.Highlighted = set->Color(TColorSettings::MarkBase);
  }
}

}  // namespace admin

namespace {

using namespace admin;

// Null when the list gives nothing for Index or when the item is of another type, so the result
// has to be tested before use.
template <class T>
T* At(const TWRCollection& List, std::int32_t Index) {
  return dynamic_cast<T*>(List.ItemOrNil(Index));
}

// Openings are answered after the switch, which leaves a return on every path.
TWRCollection& ListOf(TDSData& Model, TDSItemKind Kind) {
  switch (Kind) {
    case dkNode: return *Model.Nodes;
    case dkLine: return *Model.Lines;
    case dkMacro: return *Model.MacroElements;
    case dkOpening: break;
  }
  return *Model.Openings;
}

// A kind with the value 2 has the mask 4. DeleteSelectedItems uses it to spare one kind when
// clearing the selection.
std::uint32_t MaskOf(TDSItemKind Kind) { return 1u << static_cast<std::uint32_t>(Kind); }


// Compares through the length unit instead of with ==, so what counts as a change is decided by
// SameInUnit.
bool SameLength(double A, double B) { return SameInUnit(LengthUnit(), A, B); }

bool HasMeshOrResults(const TDSData& Model) { return Model.State >= 2; }

// The insert steps shared by the kinds: update, self weight, drawing and table.
std::int32_t InsertItem(TDSItemKind Kind, std::unique_ptr<TDSBase> Item, bool SelfWeight) {
  TDSData& model = *view_->Model();
  // Read before the item is added, so it describes the state the current drawing belongs to,
  // whatever Update makes of it.
  const bool had_mesh = HasMeshOrResults(model);
  // Ownership passes to the list on the next line; the raw pointer stays behind to find the item
  // again.
  TDSBase* item = Item.get();
  ListOf(model, Kind).Add(std::move(Item));
  model.Update(1);
  if (SelfWeight) GenerujVlastniTihu(model);
  if (had_mesh) view_->InvalidateAll();
  // Looked up after the update rather than assumed to be the last position, so table, drawing and
  // caller get the place the item really has.
  const std::int32_t index = ListOf(model, Kind).IndexOf(item);
  if (IDSItemTable* table = view_->CurrentTable(Kind)) {
    table->InsertRow(index);
    table->FocusRow(index);
    table->UpdateCountAndButtons();
  }
  view_->InvalidateItem(Kind, index);
  view_->UpdateDrawing();
  return index;
}

bool RunDialog(TDSItemKind Kind, TDSDialogMode Mode, std::int32_t Index, QWidget* Table) {
  const TItemDialogRunner& run = runners_[static_cast<std::size_t>(Kind)];
  return run ? run(Mode, Index, Table) : false;
}

bool AddDialog(TDSItemKind Kind, QWidget* Table) {
  if (!view_ || !view_->Model()) return false;
  return RunDialog(Kind, dmNew, -1, Table);
}

// Answers true when the dialog was accepted. The item may then have been replaced by a new object,
// so its pointer is not touched on that path; ReplaceItem clears the mark on the new one.
bool EditItem(TDSItemKind Kind, std::int32_t Index, QWidget* Table) {
  if (!view_ || !view_->Model()) return false;
  TDSData& model = *view_->Model();
  auto* item = At<TDSBase>(ListOf(model, Kind), Index);
  if (!item) return false;
  if (IDSItemTable* table = view_->CurrentTable(Kind)) table->FocusRow(Index);
  if (Kind == dkNode || Kind == dkLine) view_->InvalidateItem(Kind, Index);
  item->Marked = true;
  view_->InvalidateItem(Kind, Index);
  view_->UpdateDrawing();
  if (RunDialog(Kind, dmEdit, Index, Table)) return true;
  // The dialog may have been cancelled after another change moved the item: find it again.
  const std::int32_t now = ListOf(model, Kind).IndexOf(item);
  if (now >= 0) {
    item->Marked = false;
    view_->InvalidateItem(Kind, now);
    view_->UpdateDrawing();
  }
  return false;
}

// Marks the regions bounded by a selected line.
void SelectRegionsOfSelectedLines(TDSData& Model) {
  // One selected boundary line is enough to select the region. Flags are only set here, so regions
  // that were selected already stay so.
  for (std::int32_t i = Model.Regions->GetBaseIndex(); i <= Model.Regions->GetLastIndex(); ++i) {
    auto* region = At<TDSOblast>(*Model.Regions, i);
    if (!region) continue;
    const TWRCollection& boundary = *region->BoundaryLines;
    for (std::int32_t k = boundary.GetBaseIndex(); k <= boundary.GetLastIndex(); ++k)
      if (auto* line = At<TDSLinie>(boundary, k); line && line->Selected) region->Selected = true;
  }
}

// Indexed directly by TDSItemKind, so the order of the texts must follow the order of the
// enumeration.
const char* const kDeleteOne[4] = {
    "Opravdu vymazat styčník číslo %d a s ním spojené prvky?",
    "Opravdu vymazat linii číslo %d a s ní spojené prvky?",
    "Opravdu vymazat makroprvek číslo %d a s ním spojené prvky?",
    "Opravdu vymazat otvor číslo %d?",
};
// Same order as above. These texts have no placeholder and are shown without going through Fill.
const char* const kDeleteSelected[4] = {
    "Opravdu vymazat vybrané styčníky a s nimi spojené prvky?",
    "Opravdu vymazat vybrané linie a s nimi spojené prvky?",
    "Opravdu vymazat vybrané makroprvky?",
    "Opravdu vymazat vybrané otvory?",
};

// DeleteSelected removes whatever carries the Selected flag, so the user's own selection is
// cleared first and just this item with its dependants is selected. The answer is true only when
// the user agreed.
bool DeleteItem(TDSItemKind Kind, std::int32_t Index) {
  if (!view_ || !view_->Model()) return false;
  TDSData& model = *view_->Model();
  auto* item = At<TDSBase>(ListOf(model, Kind), Index);
  if (!item) return false;
  const std::int32_t number = item->Number;
  bool deleted = false;
  {
    // The inner scope makes the destructor run before the function returns. Finish has to be
    // reached on both the yes and the no path.
    TDeletion deletion(model, true);
    model.ClearSelection(kSelectAllItems);
    model.ClearLoadSelection(7);
    model.ClearFreeLoadSelection(7);
    switch (Kind) {
      case dkNode:
        item->Selected = true;
        // Only this node is selected at this point, so whatever the model adds to the selection
        // follows from it.
        model.PropagateSelection();
        item->Marked = true;
        break;
      case dkLine:
        item->Selected = true;
        // Regions bounded by the line are to go with it, so they are selected too and appear in
        // the deletion colour while the question is asked.
        SelectRegionsOfSelectedLines(model);
        item->Marked = true;
        break;
      case dkMacro:
        item->Selected = true;
        item->Marked = true;
        break;
      case dkOpening:
        item->Marked = true;
        item->Selected = true;
        break;
    }
    // A node or line can have drawn other items into the selection, so everything is redrawn; a
    // macro-element or an opening stands alone.
    if (Kind == dkNode || Kind == dkLine) view_->InvalidateAll();
    else view_->InvalidateItem(Kind, Index);
    view_->UpdateDrawing();
    IDSItemTable* table = view_->CurrentTable(Kind);
    // Besides showing the row, this decides which one is removed further down, where the focused
    // row is deleted.
    if (table) table->FocusRow(Index);
    if (Ask(Numbered(kDeleteOne[Kind], number))) {
      // From here on the item may no longer exist; the mark is therefore taken off in the refusal
      // branch alone.
      model.DeleteSelected();
      // A node's row leaves the table before the model update, the rows of the other kinds after
      // it. Both go by the focused row and not by Index.
      if (Kind == dkNode) {
        if (table) {
          table->DeleteRow(table->FocusedRow());
          table->UpdateCountAndButtons();
        }
        model.Update(1);
      } else {
        model.Update(1);
        if (table) {
          table->DeleteRow(table->FocusedRow());
          table->UpdateCountAndButtons();
        }
      }
      deleted = true;
    } else {
      item->Marked = false;
    }
    deletion.Finish();
  }
  return deleted;
}

// Works on the user's selection of this kind as it stands, in contrast to DeleteItem, which builds
// its own.
bool DeleteSelectedItems(TDSItemKind Kind) {
  if (!view_ || !view_->Model()) return false;
  TDSData& model = *view_->Model();
  bool deleted = false;
  {
    TDeletion deletion(model, false);
    // Selected items of other kinds would be deleted along with these, so their flags are cleared
    // first. Dependants are selected again just below.
    model.ClearSelection(kSelectAllItems & ~MaskOf(Kind));
    model.ClearLoadSelection(7);
    model.ClearFreeLoadSelection(7);
    if (Kind == dkNode) model.PropagateSelection();
    else if (Kind == dkLine) SelectRegionsOfSelectedLines(model);
    view_->InvalidateAll();
    view_->UpdateDrawing();
    if (Ask(kDeleteSelected[Kind])) {
      model.DeleteSelected();
      // Any number of rows may have gone, so the table is reloaded as a whole.
      if (IDSItemTable* table = view_->CurrentTable(Kind)) table->Reload();
      model.Update(1);
      deleted = true;
    }
    deletion.Finish();
  }
  return deleted;
}

// The replace steps shared by the kinds once the change is classified: Swap replaces the item in
// the model and answers the new one.
struct TChange {
  // Position, shape or boundary differs. It takes precedence over MeshData and leads to Update(1).
  bool Moved = false;
  // Only settings of the mesh differ. It leads to Update(2) when Moved is false; with neither flag
  // set Update(3) is enough.
  bool MeshData = false;
};

// Invalidates the item before and after the swap, so that both its old and its new place are
// redrawn. Index goes in as the old position and comes out as the new one; it stays unchanged when
// there is nothing to replace.
template <class T, class Swap>
void ReplaceItem(TDSItemKind Kind, std::int32_t& Index, std::unique_ptr<T> Item, const TChange& Change,
                 Swap&& DoSwap) {
  TDSData& model = *view_->Model();
  TWRCollection& list = ListOf(model, Kind);
  auto* old = At<T>(list, Index);
  if (!old || !Item) return;
  // Ends the highlighting that EditItem began, as the new object takes the place of the marked
  // one.
  Item->Marked = false;
  view_->InvalidateItem(Kind, Index);
  TDSZatStav* current = model.CurrentLoadCase;
  if (Kind == dkNode) {
    // Lines ending in a moved node move with it. Their old course has to be invalidated now, while
    // they still refer to the old node; the new course follows after the swap.
    if (Change.Moved)
      for (std::int32_t i = model.Lines->GetBaseIndex(); i <= model.Lines->GetLastIndex(); ++i)
        if (auto* line = At<TDSLinie>(*model.Lines, i); line && (line->StartNode == static_cast<TDSBase*>(old) ||
                                                                  line->EndNode == static_cast<TDSBase*>(old)))
          view_->InvalidateItem(dkLine, i);
    // Loads of the current load case that refer to the old node are invalidated as well, but only
    // when that case is a deformation case.
    if (current && current->Code == kCodeDeformation)
      for (std::int32_t i = current->NodeLoads->GetBaseIndex(); i <= current->NodeLoads->GetLastIndex(); ++i)
        if (auto* load = At<TDSZatStycniku>(*current->NodeLoads, i);
            load && load->Node == static_cast<TDSBase*>(old))
          view_->InvalidateElementLoad(1, i);
  }
  // The same for loads on a line, here for temperature cases too.
  if (Kind == dkLine && current && (current->Code == kCodeDeformation || current->Code == kCodeTemperature))
    for (std::int32_t i = current->LineLoads->GetBaseIndex(); i <= current->LineLoads->GetLastIndex(); ++i)
      if (auto* load = At<TDSZatLinie>(*current->LineLoads, i); load && load->Line == static_cast<TDSBase*>(old))
        view_->InvalidateElementLoad(2, i);
  IDSItemTable* table = view_->CurrentTable(Kind);
  // The row goes while Index still names the old position; the new item may land elsewhere in the
  // list.
  if (table) table->DeleteRow(Index);
  // The old item must not be used after this call. Everything below works with the pointer that
  // the swap answers.
  T* item = DoSwap(model, old, std::move(Item));
  Index = list.IndexOf(item);
  // Lines have their self weight regenerated before the model update, macro-elements after it.
  if (Kind == dkLine) GenerujVlastniTihu(model);
  if (table) {
    table->InsertRow(Index);
    table->SetRowSelected(Index, item->Selected);
    table->FocusRow(Index);
  }
  // Tested in order of reach: an item that was both moved and given new mesh data gets Update(1)
  // alone. Without either change the full redraw is left out and the item's own invalidation
  // suffices.
  if (Change.Moved) {
    model.Update(1);
    view_->InvalidateAll();
  } else if (Change.MeshData) {
    model.Update(2);
    view_->InvalidateAll();
  } else {
    model.Update(3);
  }
  // Searched a second time because the update lies in between; this is the position the caller
  // receives.
  Index = list.IndexOf(item);
  if (Kind == dkMacro) GenerujVlastniTihu(model);
  // By now the lines refer to the new node, so this finds the ones whose new course has to be
  // drawn.
  if (Kind == dkNode && Change.Moved)
    for (std::int32_t i = model.Lines->GetBaseIndex(); i <= model.Lines->GetLastIndex(); ++i)
      if (auto* line = At<TDSLinie>(*model.Lines, i); line && (line->StartNode == static_cast<TDSBase*>(item) ||
                                                                line->EndNode == static_cast<TDSBase*>(item)))
        view_->InvalidateItem(dkLine, i);
  view_->InvalidateItem(Kind, Index);
  view_->UpdateDrawing();
}

// Compares the line pointers place by place. The same loop entered from another start, 2, 3, 1
// instead of 1, 2, 3, therefore counts as a different boundary.
bool SameBoundary(const TDSOblast& A, const TDSOblast& B) {
  const TWRCollection& a = *A.BoundaryLines;
  const TWRCollection& b = *B.BoundaryLines;
  if (a.GetCount() != b.GetCount()) return false;
  for (std::int32_t i = 0; i < a.GetCount(); ++i)
    if (a.ItemOrNil(a.GetBaseIndex() + i) != b.ItemOrNil(b.GetBaseIndex() + i)) return false;
  return true;
}

// Switching on or off is a change in itself. While it is off on both sides, reach and length have
// no effect: going from 0.5 to 0.8 then answers false.
bool DensificationChanged(bool OldOn, bool NewOn, double OldReach, double NewReach, double OldLength, double NewLength) {
  if (OldOn != NewOn) return true;
  return OldOn && (!SameLength(OldReach, NewReach) || !SameLength(OldLength, NewLength));
}

// The boundary of an entered region: the lines at the positions the entry picked, in that order.
template <class R>
std::unique_ptr<R> RegionFromEntry(std::unique_ptr<R> Region, TDSData& Model, const TItemAddInfo& Info) {
  // Positions that hold no line are skipped, and without an item array the boundary stays as it
  // was passed in.
  for (std::int32_t i = 0; i < Info.Count && Info.Items; ++i)
    if (auto* line = At<TDSLinie>(*Model.Lines, Info.Items[i])) Region->BoundaryLines->Add(line);
  return Region;
}

}  // namespace

// Passing null switches the editing functions off: they return at once with false, -1 or no
// effect.
void SetDSAdminView(IDSAdminView* View) { view_ = View; }
IDSAdminView* DSAdminView() { return view_; }

void SetItemDialogRunner(TDSItemKind Kind, TItemDialogRunner Runner) {
  runners_[static_cast<std::size_t>(Kind)] = std::move(Runner);
}

// ---- Nodes ----------------------------------------------------------------------------------------

bool StycnikAddDialog(QWidget* Table) { return AddDialog(dkNode, Table); }

void StycnikAddAt(const TItemAddInfo& Info) {
  if (!view_ || !view_->Model()) return;
  TDSData& model = *view_->Model();
  // Checked before anything is created, so a refused point leaves the model as it was.
  if (TDSStycnik* same = model.NodeAtPoint(Info.Pt)) {
    Error(Numbered("Styčník má stejnou polohu jako styčník číslo: %d", same->Number));
    return;
  }
  // The new node takes its properties from the template; number and position are then set anew.
  // The release and the cast hand the clone on under its own type, which is known because the
  // template is a node.
  std::unique_ptr<TDSStycnik> node(static_cast<TDSStycnik*>(model.NodeTemplate->Clone(0).release()));
  node->Model = &model;
  node->Number = NextFreeNumber(*model.Nodes, 0);
  node->Point = Info.Pt;
  StycnikInsert(std::move(node));
}

bool StycnikEdit(std::int32_t Index, QWidget* Table) { return EditItem(dkNode, Index, Table); }
bool StycnikDelete(std::int32_t Index) { return DeleteItem(dkNode, Index); }
bool StycnikDeleteSelected() { return DeleteSelectedItems(dkNode); }

// Takes ownership of the item and answers its position in the list, or -1 when there is no view,
// model or item.
std::int32_t StycnikInsert(std::unique_ptr<TDSStycnik> Item) {
  if (!view_ || !view_->Model() || !Item) return -1;
  return InsertItem(dkNode, std::move(Item), false);
}

// Classifies the change while old and new still exist side by side. Index is updated to the new
// position.
void StycnikReplace(std::int32_t& Index, std::unique_ptr<TDSStycnik> Item) {
  if (!view_ || !view_->Model() || !Item) return;
  auto* old = At<TDSStycnik>(*view_->Model()->Nodes, Index);
  if (!old) return;
  TChange change;
  change.Moved = !SameLength(old->Point.X, Item->Point.X) || !SameLength(old->Point.Y, Item->Point.Y);
  change.MeshData = DensificationChanged(old->Densify, Item->Densify, old->DensifyReach, Item->DensifyReach,
                                         old->DensifyLength, Item->DensifyLength);
  ReplaceItem<TDSStycnik>(dkNode, Index, std::move(Item), change,
                          [](TDSData& M, TDSStycnik* Old, std::unique_ptr<TDSStycnik> New) {
                            return M.ReplaceNode(Old, std::move(New));
                          });
}

void StycnikSetPrototype(std::unique_ptr<TDSStycnik> Item) {
  if (!view_ || !view_->Model() || !Item) return;
  // The previous template is released here. Nodes added later by StycnikAddAt are cloned from the
  // new one.
  view_->Model()->NodeTemplate = std::move(Item);
  view_->Model()->NodeTemplateSet = true;
}

// ---- Lines ----------------------------------------------------------------------------------------

bool LinieAddDialog(QWidget* Table) { return AddDialog(dkLine, Table); }

void LinieAddAt(const TItemAddInfo& Info) {
  if (!view_ || !view_->Model()) return;
  TDSData& model = *view_->Model();
  // Kind 1 is a straight line, 2 an arc and 3 a full circle.
  if (Info.Kind < 1 || Info.Kind > 3) RaiseInternalError(kDSAdminUnit, 3);
  TDSStycnik* start = nullptr;
  TDSStycnik* end = nullptr;
  // A circle has no end nodes, so the checks on them apply to the other two kinds.
  if (Info.Kind != 3) {
    const TXYPt& a = Info.Start.Pt;
    const TXYPt& b = Info.End.Pt;
    // Ends closer together than 1e-6 count as the same point. From (0, 0) to (3, 4) the distance
    // is 5 and the line is accepted.
    if (std::hypot(b.X - a.X, b.Y - a.Y) < 1e-6) {
      Error("Linie musí mít různě styčníky na začátku a konci!");
      return;
    }
    start = At<TDSStycnik>(*model.Nodes, Info.Start.Item);
    end = At<TDSStycnik>(*model.Nodes, Info.End.Item);
    // An end that is no node of the model cannot make a line: the entry snaps to nodes only.
    if (!start || !end) return;
  }
  std::unique_ptr<TDSLinie> line(static_cast<TDSLinie*>(model.LineTemplate->Clone(0).release()));
  line->Model = &model;
  line->Number = NextFreeNumber(*model.Lines, 0);
  switch (Info.Kind) {
    case 1:
      line->LineKind = kLineStraight;
      line->StartNode = start;
      line->EndNode = end;
      break;
    case 2:
      line->LineKind = kLineArc;
      line->StartNode = start;
      line->EndNode = end;
      line->Centre = Info.Centre;
      line->Radius = Info.Radius;
      line->CounterClockwise = Info.Positive != 0;
      break;
    default:
      line->LineKind = kLineCircle;
      line->StartNode = nullptr;
      line->EndNode = nullptr;
      line->Centre = Info.CircleCentre.Pt;
      line->Radius = Info.Radius;
      line->CounterClockwise = Info.Positive != 0;
      break;
  }
  // Called once the geometry is complete, because the clone started out with the template's
  // values.
  line->Invalidate(0);
  // A line refused here has not been added to the list yet and is released on return.
  if (TDSLinie* same = model.FindLine(line->LineKind, line->StartNode, line->EndNode, line->Centre, line->Radius,
                                      line->CounterClockwise)) {
    Error(Numbered("Linie má stejnou polohu jako linie číslo: %d", same->Number));
    return;
  }
  LinieInsert(std::move(line));
}

bool LinieEdit(std::int32_t Index, QWidget* Table) { return EditItem(dkLine, Index, Table); }
bool LinieDelete(std::int32_t Index) { return DeleteItem(dkLine, Index); }
bool LinieDeleteSelected() { return DeleteSelectedItems(dkLine); }

std::int32_t LinieInsert(std::unique_ptr<TDSLinie> Item) {
  if (!view_ || !view_->Model() || !Item) return -1;
  return InsertItem(dkLine, std::move(Item), true);
}

void LinieReplace(std::int32_t& Index, std::unique_ptr<TDSLinie> Item) {
  if (!view_ || !view_->Model() || !Item) return;
  auto* old = At<TDSLinie>(*view_->Model()->Lines, Index);
  if (!old) return;
  TChange change;
  // Refers into Item, so the comparisons have to be finished before Item is moved into
  // ReplaceItem.
  const TDSLinie& n = *Item;
  // A change of kind counts as moved without looking at the geometry, whose fields mean different
  // things for each kind.
  if (old->LineKind != n.LineKind) {
    change.Moved = true;
  } else {
    // Only the fields that define the kind are compared. Coordinates and radii are compared
    // exactly here, whereas nodes are compared through SameLength.
    switch (n.LineKind) {
      case kLineStraight: change.Moved = old->StartNode != n.StartNode || old->EndNode != n.EndNode; break;
      case kLineArc:
        change.Moved = old->StartNode != n.StartNode || old->EndNode != n.EndNode || old->Centre.X != n.Centre.X ||
                       old->Centre.Y != n.Centre.Y || old->Radius != n.Radius ||
                       old->CounterClockwise != n.CounterClockwise;
        break;
      case kLineCircle:
        // A circle has no end nodes; the fictitious start takes part in the comparison instead.
        change.Moved = old->Centre.X != n.Centre.X || old->Centre.Y != n.Centre.Y || old->Radius != n.Radius ||
                       old->CounterClockwise != n.CounterClockwise || old->FictitiousStart != n.FictitiousStart;
        break;
      default: RaiseInternalError(kDSAdminUnit, 1);
    }
  }
  change.MeshData = DensificationChanged(old->Densify, n.Densify, old->DensifyReach, n.DensifyReach,
                                         old->DensifyLength, n.DensifyLength);
  ReplaceItem<TDSLinie>(dkLine, Index, std::move(Item), change,
                        [](TDSData& M, TDSLinie* Old, std::unique_ptr<TDSLinie> New) {
                          return M.ReplaceLine(Old, std::move(New));
                        });
}

void LinieSetPrototype(std::unique_ptr<TDSLinie> Item) {
  if (!view_ || !view_->Model() || !Item) return;
  view_->Model()->LineTemplate = std::move(Item);
  view_->Model()->LineTemplateSet = true;
}

// ---- Macro-elements -------------------------------------------------------------------------------

bool MakroprvekAddDialog(QWidget* Table) { return AddDialog(dkMacro, Table); }

void MakroprvekAddAt(const TItemAddInfo& Info) {
  if (!view_ || !view_->Model()) return;
  TDSData& model = *view_->Model();
  std::unique_ptr<TDSMakroprvek> macro(
      static_cast<TDSMakroprvek*>(model.MacroElementTemplate->Clone(0).release()));
  macro->Model = &model;
  macro->Number = NextFreeNumber(*model.MacroElements, 0);
  // The clone may bring boundary lines from the template; without this the picked lines would be
  // appended to them.
  macro->BoundaryLines->Clear();
  macro = RegionFromEntry(std::move(macro), model, Info);
  // A boundary may belong to one region only, so both macro-elements and openings are searched
  // before the insert.
  if (TDSMakroprvek* same = model.MacroElementWithLines(*macro->BoundaryLines)) {
    Error(Numbered("Makroprvek má stejnou pozici jako makroprvek číslo: %d", same->Number));
    return;
  }
  if (TDSOtvor* same = model.OpeningWithLines(*macro->BoundaryLines)) {
    Error(Numbered("Makroprvek má stejnou pozici jako otvor číslo: %d", same->Number));
    return;
  }
  MakroprvekInsert(std::move(macro));
}

bool MakroprvekEdit(std::int32_t Index, QWidget* Table) { return EditItem(dkMacro, Index, Table); }
bool MakroprvekDelete(std::int32_t Index) { return DeleteItem(dkMacro, Index); }
bool MakroprvekDeleteSelected() { return DeleteSelectedItems(dkMacro); }

std::int32_t MakroprvekInsert(std::unique_ptr<TDSMakroprvek> Item) {
  if (!view_ || !view_->Model() || !Item) return -1;
  return InsertItem(dkMacro, std::move(Item), true);
}

void MakroprvekReplace(std::int32_t& Index, std::unique_ptr<TDSMakroprvek> Item) {
  if (!view_ || !view_->Model() || !Item) return;
  auto* old = At<TDSMakroprvek>(*view_->Model()->MacroElements, Index);
  if (!old) return;
  TChange change;
  // The same lines in another order also count as moved, as SameBoundary goes by position.
  change.Moved = !SameBoundary(*old, *Item);
  change.MeshData = !SameLength(old->MeshSize, Item->MeshSize);
  ReplaceItem<TDSMakroprvek>(dkMacro, Index, std::move(Item), change,
                             [](TDSData& M, TDSMakroprvek* Old, std::unique_ptr<TDSMakroprvek> New) {
                               return M.ReplaceMacroElement(Old, std::move(New));
                             });
}

void MakroprvekSetPrototype(std::unique_ptr<TDSMakroprvek> Item) {
  if (!view_ || !view_->Model() || !Item) return;
  view_->Model()->MacroElementTemplate = std::move(Item);
  view_->Model()->MacroTemplateSet = true;
}

// ---- Openings -------------------------------------------------------------------------------------

bool OtvorAddDialog(QWidget* Table) { return AddDialog(dkOpening, Table); }

void OtvorAddAt(const TItemAddInfo& Info) {
  if (!view_ || !view_->Model()) return;
  TDSData& model = *view_->Model();
  // Openings have no template: the object is created empty, so there is no boundary to clear
  // first.
  auto opening = RegionFromEntry(std::make_unique<TDSOtvor>(&model), model, Info);
  opening->Number = NextFreeNumber(*model.Openings, 0);
  if (TDSOtvor* same = model.OpeningWithLines(*opening->BoundaryLines)) {
    Error(Numbered("Otvor má stejnou pozici jako otvor číslo: %d", same->Number));
    return;
  }
  if (TDSMakroprvek* same = model.MacroElementWithLines(*opening->BoundaryLines)) {
    Error(Numbered("Otvor má stejnou pozici jako makroprvek číslo: %d", same->Number));
    return;
  }
  OtvorInsert(std::move(opening));
}

bool OtvorEdit(std::int32_t Index, QWidget* Table) { return EditItem(dkOpening, Index, Table); }
bool OtvorDelete(std::int32_t Index) { return DeleteItem(dkOpening, Index); }
bool OtvorDeleteSelected() { return DeleteSelectedItems(dkOpening); }

std::int32_t OtvorInsert(std::unique_ptr<TDSOtvor> Item) {
  if (!view_ || !view_->Model() || !Item) return -1;
  // Unlike lines and macro-elements, an opening is inserted without regenerating the self weight.
  return InsertItem(dkOpening, std::move(Item), false);
}

void OtvorReplace(std::int32_t& Index, std::unique_ptr<TDSOtvor> Item) {
  if (!view_ || !view_->Model() || !Item) return;
  auto* old = At<TDSOtvor>(*view_->Model()->Openings, Index);
  if (!old) return;
  TChange change;
  // The boundary is the one property classified here; MeshData stays false, so the model gets
  // either Update(1) or Update(3).
  change.Moved = !SameBoundary(*old, *Item);
  ReplaceItem<TDSOtvor>(dkOpening, Index, std::move(Item), change,
                        [](TDSData& M, TDSOtvor* Old, std::unique_ptr<TDSOtvor> New) {
                          return M.ReplaceOpening(Old, std::move(New));
                        });
}

// ---- General data ---------------------------------------------------------------------------------

void ObecnaDataChanged() {
  if (!view_ || !view_->Model()) return;
  // The same update level and full redraw as for a change of mesh data in ReplaceItem.
  view_->Model()->Update(2);
  view_->InvalidateAll();
  view_->UpdateDrawing();
}

void MaterialyClear() {
  if (!view_ || !view_->Model()) return;
  TDSData& model = *view_->Model();
  for (std::int32_t i = model.Lines->GetBaseIndex(); i <= model.Lines->GetLastIndex(); ++i)
    if (auto* line = At<TDSLinie>(*model.Lines, i)) line->Material.Reset();
  // The templates are reset as well, otherwise items added later would bring the old material
  // back. Either template may be null here.
  if (model.LineTemplate) model.LineTemplate->Material.Reset();
  for (std::int32_t i = model.MacroElements->GetBaseIndex(); i <= model.MacroElements->GetLastIndex(); ++i)
    if (auto* macro = At<TDSMakroprvek>(*model.MacroElements, i)) macro->Material.Reset();
  if (model.MacroElementTemplate) model.MacroElementTemplate->Material.Reset();
  model.LongitudinalSteel.Reset();
  model.StirrupSteel.Reset();
  // The lowest of the update levels used here, and no redraw is requested.
  model.Update(3);
}

// ---- The caption of a result selection ------------------------------------------------------------

void VysledekCaption(const TDSData& Model, std::int32_t Kind, std::int32_t Number, std::string& Text) {
  auto text = [](std::int32_t N) { return ReportText(DSAdminTextBase + N); };
  // Searches by the number the user sees, not by the list position. A missing combination raises
  // the internal error passed in, so each calling case keeps its own code. The reference points
  // into the model's list and holds as long as the combination stays there.
  auto combination = [&](std::int32_t Error) -> const TFKombinaceBase& {
    const TFKombinaceList& list = *Model.Combinations;
    for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
      if (auto* c = dynamic_cast<const TFKombinaceBase*>(list.ItemOrNil(i)); c && c->Number == Number) return *c;
    RaiseInternalError(kDSAdminUnit, Error);
  };
  switch (Kind) {
    case 0: Text = "(žádné)"; return;
    case 1: {
      const TFZatStavList& list = *Model.LoadCases;
      for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
        const TFZatStavBase* z = list.GetZatStav(i);
        if (z->Number != Number) continue;
        // The order of the arguments must match the placeholders of the report text: number, name,
        // code, type.
        Text = Fill(text(1), {std::to_string(z->Number), z->Name, ZatStavCodeName(z->Code), ZatStavTypeName(z->Type)});
        return;
      }
      RaiseInternalError(kDSAdminUnit, 2);
    }
    case 2:
    case 3: {
      // Kinds 2 and 3 share the search and the pattern; they differ in the error code, 8 or 9, and
      // in the inserted text, 3 or 4.
      const TFKombinaceBase& c = combination(Kind == 2 ? 8 : 9);
      Text = Fill(text(2), {std::to_string(c.Number), text(Kind == 2 ? 3 : 4), c.Name});
      return;
    }
    case 4: {
      if (Number < 0 || Number > 3) RaiseInternalError(kDSAdminUnit, 42);
      // Number packs two choices: its upper half picks text 3 or 4, its parity text 6 or 7. So 1
      // gives texts 3 and 7, and 2 gives texts 4 and 6.
      Text = Fill(text(5), {text(Number < 2 ? 3 : 4), text(Number % 2 == 0 ? 6 : 7)});
      return;
    }
    case 5: Text = text(8); return;
    default: RaiseInternalError(kDSAdminUnit, 20);
  }
}

}  // namespace velt::plate
