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
