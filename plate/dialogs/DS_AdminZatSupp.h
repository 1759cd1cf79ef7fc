#pragma once
// What the input manager's element-load sources share: the current load case, the redrawing of a
// load and its table, and the edit, deletion and insertion of one load of a kind. The manager's
// view must stand wherever a model is used.

#include "DS_Admin.h"
#include "DS_AdminSupp.h"
#include "DS_Data.h"
#include "DS_Selection.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"

#include <cstdint>
#include <memory>
#include <string>

namespace velt::plate::admin {

// The view, its model and the model's current load case, all standing; else nil.
inline TDSZatStav* CurrentCase() {
  IDSAdminView* view = DSAdminView();
  TDSData* model = view ? view->Model() : nullptr;
  return model ? model->CurrentLoadCase : nullptr;
}

inline TDSData& TheModel() { return *DSAdminView()->Model(); }

template <class T>
T* At(const TWRCollection& List, std::int32_t Index) {
  return List.ValidIndex(Index) ? dynamic_cast<T*>(List.ItemOrNil(Index)) : nullptr;
}

inline void Redraw(std::int32_t Kind, std::int32_t Index) {
  DSAdminView()->InvalidateElementLoad(Kind, Index);
  DSAdminView()->UpdateDrawing();
}

inline IDSLoadTable* Table(std::int32_t Kind) { return DSAdminView()->CurrentElementLoadTable(Kind); }

// The edit of one element load: highlighted while its dialog runs; a cancel takes the highlight
// back (after OK the apply procedure has done so).
template <class L>
bool EditLoad(std::int32_t Kind, TWRCollection& List, std::int32_t Index, TDSLoadDialog Dialog, QWidget* Table_) {
  auto* load = At<L>(List, Index);
  if (!load) return false;
  DSAdminView()->InvalidateElementLoad(Kind, Index);
  load->Marked = true;
  Redraw(Kind, Index);
  if (IDSLoadTable* table = Table(Kind)) table->FocusRow(Index);
  if (RunLoadDialog(Dialog, 2, Index, Table_)) return true;
  const std::int32_t now = List.IndexOf(load);
  if (now >= 0) {
    DSAdminView()->InvalidateElementLoad(Kind, now);
    load->Marked = false;
    Redraw(Kind, now);
  }
  return false;
}

// The deletion of one element load after the question Text (with its item's number).
inline void DeleteLoad(std::int32_t Kind, TWRCollection& List, std::int32_t Index, const std::string& Text) {
  auto* load = At<TDSZatPrvku>(List, Index);
  if (!load) return;
  TDSData& model = TheModel();
  IDSAdminView& view = *DSAdminView();
  {
    TDeletion deletion(model, true);
    model.ClearSelection(kSelectAllItems);
    model.ClearLoadSelection(7);
    model.ClearFreeLoadSelection(7);
    load->Marked = true;
    load->Selected = true;
    if (IDSLoadTable* table = Table(Kind)) {
      table->FocusRow(Index);
      table->ReloadRows();
    }
    view.InvalidateAll();
    view.UpdateDrawing();
    if (Ask(Text)) {
      view.InvalidateElementLoad(Kind, Index);
      List.AtClear(Index);
      if (IDSLoadTable* table = Table(Kind)) table->DeleteRow(Index);
    } else {
      load->Marked = false;
    }
    deletion.Finish();
  }
  if (IDSLoadTable* table = Table(Kind)) table->ReloadRows();
  // The results go also after "&Ne", as the user was shown the loads in the deletion colours.
  model.Update(3);
  view.InvalidateAll();
  view.UpdateDrawing();
}

// The deletion of the selected loads of one kind after the question Text.
inline void DeleteSelectedLoads(std::int32_t Kind, TWRCollection& List, const char* Text) {
  TDSData& model = TheModel();
  IDSAdminView& view = *DSAdminView();
  {
    TDeletion deletion(model, false);
    model.ClearSelection(kSelectAllItems);
    model.ClearFreeLoadSelection(7);
    model.ClearLoadSelection(7u & ~static_cast<std::uint32_t>(Kind));
    view.InvalidateAll();
    view.UpdateDrawing();
    if (Ask(Text)) {
      IDSLoadTable* table = Table(Kind);
      for (std::int32_t i = List.GetLastIndex(); i >= List.GetBaseIndex(); --i)
        if (auto* load = At<TDSZatPrvku>(List, i); load && load->Selected) {
          List.AtClear(i);
          if (table) table->DeleteRow(i);
        }
      model.Update(3);
    }
    deletion.Finish();
  }
  if (IDSLoadTable* table = Table(Kind)) table->ReloadRows();
}

// A new load's way in: the case's list, the update, the drawing and the table.
template <class L>
void InsertLoad(std::int32_t Kind, TDSZatStav& Case, TWRCollection& List, std::unique_ptr<L> Load,
                void (TDSZatStav::*Add)(std::unique_ptr<L>)) {
  L* load = Load.get();
  (Case.*Add)(std::move(Load));
  const std::int32_t index = List.IndexOf(load);
  TheModel().Update(3);
  Redraw(Kind, index);
  if (IDSLoadTable* table = Table(Kind)) {
    table->InsertRow(index);
    table->FocusRow(index);
    table->ReloadRows();
  }
}

}  // namespace velt::plate::admin
