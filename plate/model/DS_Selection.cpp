/*
 * Copies the selected marks of nodes, lines, macro-elements and openings into lists of item
 * numbers and sets the marks again from such lists. Both directions walk a table that pairs a mask
 * bit with a model collection and a number list. Items are looked up again by number on restoring,
 * so this snapshot holds no pointers to them. The two load snapshot classes only have their
 * collections created here.
 */
#include "DS_Selection.h"

#include "DS_Data.h"
#include "DS_Items.h"

namespace velt::plate {

VELT_DEFINE_CLASS(TDSSelection, TVeltObject)

TDSSelection::TDSSelection()
    : Nodes(std::make_unique<TLongintList>()), Lines(std::make_unique<TLongintList>()),
      Macros(std::make_unique<TLongintList>()), Openings(std::make_unique<TLongintList>()) {}

VELT_DEFINE_CLASS(TDSSelectionZat, TVeltObject)

TDSSelectionZat::TDSSelectionZat()
    : NodeLoads(NewRefCollection()), LineLoads(NewRefCollection()), MacroLoads(NewRefCollection()) {}

VELT_DEFINE_CLASS(TDSSelectionVolneZat, TVeltObject)

TDSSelectionVolneZat::TDSSelectionVolneZat()
    : FreePointLoads(NewRefCollection()), FreeLineLoads(NewRefCollection()), FreeAreaLoads(NewRefCollection()) {}

namespace {

// One row of the tables below. The pointers are borrowed from the model and the snapshot, so a row
// must not outlive either.
struct Kind {
  std::uint32_t bit;
  TWRCollection* items;
  TLongintList* numbers;
};

}  // namespace

std::unique_ptr<TDSSelection> TakeSelection(const TDSData& Model, const std::string& Caption, std::uint32_t Mask) {
  auto selection = std::make_unique<TDSSelection>();
  selection->Caption = Caption;
  const Kind kinds[] = {{kSelectNodes, Model.Nodes.get(), selection->Nodes.get()},
                        {kSelectLines, Model.Lines.get(), selection->Lines.get()},
                        {kSelectMacros, Model.MacroElements.get(), selection->Macros.get()},
                        {kSelectOpenings, Model.Openings.get(), selection->Openings.get()}};
  for (const Kind& k : kinds) {
    // A kind left out of Mask keeps its list empty; Mask 5 collects nodes and macro-elements.
    if (!(Mask & k.bit)) continue;
    for (std::int32_t i = k.items->GetBaseIndex(); i <= k.items->GetLastIndex(); ++i)
      if (auto* item = dynamic_cast<TDSBase*>(k.items->ItemOrNil(i)); item && item->Selected) k.numbers->Add(item->Number);
  }
  return selection;
}

void ApplySelection(TDSData& Model, const TDSSelection& Selection, bool ClearFirst, std::uint32_t Mask) {
  const Kind kinds[] = {{kSelectNodes, Model.Nodes.get(), Selection.Nodes.get()},
                        {kSelectLines, Model.Lines.get(), Selection.Lines.get()},
                        {kSelectMacros, Model.MacroElements.get(), Selection.Macros.get()},
                        {kSelectOpenings, Model.Openings.get(), Selection.Openings.get()}};
  // Clearing ignores Mask: with Mask 1 the lines, macro-elements and openings lose their marks too
  // and do not get them back below. It must come before the marking loop, which would otherwise be
  // undone.
  if (ClearFirst) {
    for (const Kind& k : kinds)
      for (std::int32_t i = k.items->GetBaseIndex(); i <= k.items->GetLastIndex(); ++i)
        if (auto* item = dynamic_cast<TDSBase*>(k.items->ItemOrNil(i))) item->Selected = false;
  }
  for (const Kind& k : kinds) {
    // The lists are public and replaceable, so a null one is skipped like a kind outside Mask.
    if (!(Mask & k.bit) || !k.numbers) continue;
    for (std::int32_t j = k.numbers->GetBaseIndex(); j <= k.numbers->GetLastIndex(); ++j)
      if (TDSBase* item = Model.ItemByNumber(*k.items, k.numbers->GetValue(j))) item->Selected = true;
  }
}

}  // namespace velt::plate
