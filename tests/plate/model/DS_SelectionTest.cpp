#include "DS_Data.h"
#include "DS_Oblast.h"
#include "DS_Selection.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

TDSStycnik* AddNode(TDSData& m, std::int32_t n, bool selected) {
  auto* node = new TDSStycnik(&m);
  node->Number = n;
  node->Selected = selected;
  m.Nodes->Add(node);
  return node;
}

TEST(PlateSelection, SnapshotAndRestore) {
  TDSData m;
  auto empty = TakeSelection(m, "", kSelectAllItems);
  EXPECT_EQ(empty->Nodes->GetCount() + empty->Lines->GetCount() + empty->Macros->GetCount() +
                empty->Openings->GetCount(),
            0);
  TDSStycnik* a = AddNode(m, 1, true);
  TDSStycnik* b = AddNode(m, 2, false);
  TDSStycnik* c = AddNode(m, 3, true);
  auto* macro = new TDSMakroprvek(&m);
  macro->Number = 4;
  macro->Selected = true;
  m.MacroElements->Add(macro);
  auto snapshot = TakeSelection(m, "", kSelectAllItems);
  ASSERT_EQ(snapshot->Nodes->GetCount(), 2);
  EXPECT_EQ(snapshot->Nodes->GetValue(1), 3);
  EXPECT_EQ(snapshot->Macros->GetCount(), 1);

  // The operation re-marks, and deletes node 3 meanwhile.
  a->Selected = false;
  b->Selected = true;
  macro->Selected = false;
  m.Nodes->AtClear(m.Nodes->IndexOf(c));
  ApplySelection(m, *snapshot, true, kSelectAllItems);
  EXPECT_TRUE(a->Selected);
  EXPECT_FALSE(b->Selected);
  EXPECT_TRUE(macro->Selected);

  // Applying an empty snapshot with clearing unmarks everything.
  ApplySelection(m, *empty, true, kSelectAllItems);
  EXPECT_FALSE(a->Selected);
  EXPECT_FALSE(macro->Selected);
  // Without clearing, only the kinds of the mask are marked.
  ApplySelection(m, *snapshot, false, kSelectMacros);
  EXPECT_FALSE(a->Selected);
  EXPECT_TRUE(macro->Selected);
}

}  // namespace

namespace {

using namespace velt;
using namespace velt::plate;

TEST(PlateSelection, LoadSnapshotsReferToLoadsWithoutOwningThem) {
  // The loads stay with their load case: freeing a snapshot must leave them alive (the sanitizer
  // reports a double free otherwise).
  TVeltObject loads[6];
  {
    TDSSelectionZat element;
    TDSSelectionVolneZat free;
    TWRCollection* lists[] = {element.NodeLoads.get(), element.LineLoads.get(), element.MacroLoads.get(),
                              free.FreePointLoads.get(), free.FreeLineLoads.get(), free.FreeAreaLoads.get()};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(lists[i]->GetCount(), 0);
      lists[i]->Add(&loads[i]);
      EXPECT_EQ(lists[i]->IndexOf(&loads[i]), lists[i]->GetBaseIndex());
    }
  }
}

}  // namespace
