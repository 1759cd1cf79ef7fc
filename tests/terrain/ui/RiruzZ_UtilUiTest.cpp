// The program choices of the terrain forms: a combo box and a drop-down grid cell give back the
// index of a text and the descriptor of the chosen program.
#include "RiruzZ_UtilUi.h"

#include "FClasses.h"
#include "KVConnect.h"
#include "RCCells.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Owns the programs and lends them out as raw pointers in list. Each program sits in its own heap
// object, so the pointers stay valid while owned grows, and for as long as this struct lives.
struct Programs {
  std::vector<std::unique_ptr<TVeltProgram>> owned;
  TProgramList list;
  explicit Programs(std::initializer_list<const char*> Names) {
    for (const char* name : Names) {
      owned.push_back(std::make_unique<TVeltProgram>());
      owned.back()->AppName = name;
      list.push_back(owned.back().get());
    }
  }
};

TEST(TerrainControls, IndexOfATextIsExactAndZeroWhenAbsent) {
  QComboBox combo;
  combo.addItems({"Ilvar", "Falvin", "falvin", "Falvin"});
  TDropDownCell cell;
  cell.SetItems({"Ilvar", "Falvin", "falvin", "Falvin"});
  struct Case {
    const char* text;
    int index;
  };
  // "Falvin" stands at 1 and 3 and the first one counts; "falvin" gives 2 because case matters,
  // and "Falvi" shows that a prefix is no match. An absent text gives 0, the same answer as the
  // first item.
  for (const Case c : {Case{"Ilvar", 0}, Case{"Falvin", 1}, Case{"falvin", 2}, Case{"Falvi", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ComboIndexOf(combo, c.text), c.index);
    EXPECT_EQ(CellIndexOf(cell, c.text), c.index);
  }
}

TEST(TerrainControls, TheSelectedProgramIsFoundByItsNameOrIsTheFirst) {
  Programs programs({"Ilvar", "Falvin", "Osmir"});
  QComboBox combo;
  combo.addItems({"Osmir", "Falvin", "falvin", "Jiný"});
  TDropDownCell cell;
  cell.SetItems({"Osmir", "Falvin", "falvin", "Jiný"});
  struct Case {
    int selected;
    std::size_t program;  // index in the list
  };
  // selected counts the texts of the control, not the list: text 0 is "Osmir", program 2.
  // "falvin", "Jiný" and the empty selection -1 name no program and fall back to program 0.
  for (const Case c : {Case{0, 2}, Case{1, 1}, Case{2, 0}, Case{3, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.selected);
    combo.setCurrentIndex(c.selected);
    cell.SetItemIndex(c.selected);
    EXPECT_EQ(ComboSelectedItem(combo, programs.list), programs.list[c.program]);
    EXPECT_EQ(CellSelectedItem(cell, programs.list), programs.list[c.program]);
  }
  // An empty list has no first program to fall back on, so the call must throw.
  EXPECT_THROW(ComboSelectedItem(combo, TProgramList{}), EVeltException);
  EXPECT_THROW(CellSelectedItem(cell, TProgramList{}), EVeltException);
}

}  // namespace
