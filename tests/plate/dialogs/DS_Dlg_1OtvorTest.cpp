// The opening dialog: its number and boundary checks, the position checks against openings and
// macro-elements, and "&Přidej" handing one opening after another to the input manager.
#include "DS_Dlg_1Otvor.h"

#include "DS_Oblast.h"
#include "DS_Units.h"
#include "DialogTestUtil.h"
#include "PlateDialogFixture.h"
#include "PlateMessageBoxes.h"
#include "PlateTestModel.h"
#include "RCEdits.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

class OpeningDialog : public PlateModelTest<> {
 protected:
  void SetUp() override {
    PlateModelTest::SetUp();
    // Macro-element 1 on lines 1..4, an inner square of lines 5..8 and a third of lines 9..12.
    b.Region<TDSMakroprvek>(1, b.Square(1, 0, 0, 30));
    b.Square(5, 5, 5, 5);
    b.Square(9, 15, 15, 5);
    model.Update(1);
    table.kind = dkOpening;
    table.model = &model;
    view.table = &table;
  }
  // The messages of "&Přidej" with the given boundary texts, one after another.
  std::vector<std::string> Add(std::vector<QString> Texts) {
    MessageBoxes boxes;
    TDlg_DS_1Otvor d;
    d.Setup(kModeNew, -1);
    for (const QString& t : Texts) {
      if (!t.isNull()) d.TE_Topologie->setText(t);
      d.AddClick();
    }
    return boxes.texts;
  }

  RecordingTable table;
};

TEST_F(OpeningDialog, BoundaryTextsAreReadAndMustClose) {
  const struct {
    const char* text;
    std::string message;
  } cases[] = {
      {"5,6;7", "Nepovolený symbol při zadávání topologie na pozici: 4"},
      {"5-9x", "Nepovolený symbol při zadávání topologie na pozici: 4"},
      {"5,6,77", "Element číslo: 77 není zadán!"},
      {"5,6", "Elementy použité v topologii netvoří uzavřenou oblast!"},
      {"", "Elementy použité v topologii netvoří uzavřenou oblast!"},
  };
  for (const auto& c : cases) EXPECT_EQ(Add({QString::fromUtf8(c.text)}), std::vector<std::string>{c.message}) << c.text;
  EXPECT_EQ(model.Openings->GetCount(), 0);
}

TEST_F(OpeningDialog, AddingTwiceIsRefusedByThePositionAndAMacroElementsBoundaryToo) {
  // The text stays after "&Přidej"; the second press finds the opening just added.
  EXPECT_EQ(Add({QStringLiteral("5-8"), QString()}),
            std::vector<std::string>{"Otvor má stejnou pozici jako otvor číslo: 1"});
  ASSERT_EQ(model.Openings->GetCount(), 1);
  EXPECT_EQ(table.rows, std::vector<std::int32_t>{1});  // the table follows
  EXPECT_EQ(Add({QStringLiteral("1-4")}), std::vector<std::string>{"Otvor má stejnou pozici jako makroprvek číslo: 1"});
  // A second opening takes the next free number.
  EXPECT_TRUE(Add({QStringLiteral("9-12")}).empty());
  ASSERT_EQ(model.Openings->GetCount(), 2);
  EXPECT_EQ(static_cast<TDSOtvor*>(model.Openings->GetItem(1))->Number, 2);
}

TEST_F(OpeningDialog, EditKeepsItsOwnPositionAndRefusesATakenNumber) {
  Add({QStringLiteral("5-8")});
  Add({QStringLiteral("9-12")});
  MessageBoxes boxes;
  TDlg_DS_1Otvor d;
  d.Setup(kModeEdit, 0);
  EXPECT_EQ(d.TE_Topologie->text(), QStringLiteral("5-8"));
  d.IE_Cislo->SetValue(2);
  d.BT_OK->click();
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Otvor číslo 2 již existuje!"});
  d.IE_Cislo->SetValue(7);
  d.BT_OK->click();
  EXPECT_EQ(boxes.texts.size(), 1u);
  // The renumbered opening moves to its sorted row.
  ASSERT_EQ(model.Openings->GetCount(), 2);
  EXPECT_EQ(static_cast<TDSOtvor*>(model.Openings->GetItem(1))->Number, 7);
  EXPECT_EQ(table.rows, (std::vector<std::int32_t>{2, 7}));
  EXPECT_EQ(table.focused, 1);
}

}  // namespace
