/*
 * Tests a toolbar and two dialogs that work on named sets of settings held by one keeper, admin_.
 * The fixture fills the keeper with three fixed sets and one user set, then ties the toolbar to it
 * and to current_, the settings in use. Choosing a set copies its level into current_, while a
 * reported change of current_ makes the toolbar look for an equal set. Message boxes are answered
 * by a registered function, so the refusals of the properties dialog can be read as text.
 */
#include "RCSettings.h"
#include "RCSettingsDlg.h"

#include "KVMessage.h"
#include "RCEdits.h"
#include "RCHooks.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A program's settings: one value, which tells its handlers when it changes.
class TLevelSettings : public TSettings {
 public:
  int Level = 0;
  bool SameSettings(const TSettings& O) const override {
    auto* l = dynamic_cast<const TLevelSettings*>(&O);
    // Settings of another class give a null cast and so count as different.
    return l && l->Level == Level;
  }
  void AssignSettings(const TSettings& O) override {
    if (auto* l = dynamic_cast<const TLevelSettings*>(&O)) Level = l->Level;
  }
};

TLevelSettings* Set(const char* name, int level, int kind) {
  auto* s = new TLevelSettings;
  s->SetKind(kind);
  s->SetName(name);
  s->Level = level;
  return s;
}

class SettingsBar : public ::testing::Test {
 protected:
  void SetUp() override {
    admin_.OnInitializeFixedSettings = [](TCustomSettingsAdmin*, TSettingsList& l) {
      l.Add(Set("Jedna", 1, 1));
      // "Dva" and the user set "Moje" share level 2, and the tests of equal sets and of the last
      // item rest on that.
      l.Add(Set("Dva", 2, 1));
      l.Add(Set("Tři", 3, 1));
    };
    admin_.OnInitializeUserSettings = [](TCustomSettingsAdmin*, TSettingsList& l) { l.Add(Set("Moje", 2, 2)); };
    // The handlers must be in place first, since this call is what runs them to fill the lists.
    admin_.InitializeDefault();
    bar_.SetAdmin(&admin_);
    bar_.SetSettings(&current_);
  }
  void TearDown() override {
    // The answerer may hold references to local variables of a test, so it must not outlive that
    // test.
    velt::SetMessageBoxAnswerer(nullptr);
    HooksUnitExit();
  }
  QToolButton* Tool(int index) { return static_cast<QToolButton*>(bar_.GetButton(index)); }

  // Declared before the toolbar, which points to both the keeper and the current settings; members
  // are destroyed in reverse order, so the toolbar goes first.
  TSettingsAdmin admin_;
  TLevelSettings current_;
  TSettingsToolbar bar_;
};

TEST_F(SettingsBar, NoEqualSetShowsNoneAndTheArrowsTakeFirstOrLast) {
  current_.Level = 9;
  // Writing Level directly informs nobody, so the toolbar has to be told, here by a row of -1 and
  // further down by Changed.
  bar_.SelectRow(-1);
  EXPECT_EQ(bar_.DropDownList()->Text(), QString::fromUtf8("<žádné>"));
  EXPECT_TRUE(Tool(tsbPrev)->isEnabled());
  EXPECT_TRUE(Tool(tsbNext)->isEnabled());
  // With nothing chosen, Next takes the first set and Previous the last.
  Tool(tsbNext)->click();
  EXPECT_EQ(current_.Level, 1);
  EXPECT_EQ(bar_.DropDownList()->Text(), "Jedna");
  EXPECT_FALSE(Tool(tsbPrev)->isEnabled());  // the first item is chosen
  current_.Level = 9;
  current_.Changed(0);
  EXPECT_EQ(bar_.DropDownList()->ItemIndex(), -1);
  Tool(tsbPrev)->click();
  EXPECT_EQ(current_.Level, 2);  // the last item: the user set "Moje"
  EXPECT_EQ(bar_.Selected(), admin_.User(0));
  EXPECT_FALSE(Tool(tsbNext)->isEnabled());
}

TEST_F(SettingsBar, TwoEqualSetsShowTheFirstUnlessTheSecondIsChosen) {
  current_.Level = 2;
  current_.Changed(0);
  EXPECT_EQ(bar_.DropDownList()->Text(), "Dva");
  // The list shows the fixed sets at 0 to 2 and then the user set at 3.
  bar_.DropDownList()->SelectIndex(3, true);  // "Moje", equal too
  EXPECT_EQ(bar_.DropDownList()->Text(), "Moje");
  // The chosen set is still equal, so a new search must not jump back to "Dva", the first match.
  current_.Changed(0);
  EXPECT_EQ(bar_.DropDownList()->Text(), "Moje");
}

TEST_F(SettingsBar, ButtonsFollowUsedAndTheKeeper) {
  EXPECT_EQ(bar_.windowTitle(), "Pohledy");
  EXPECT_EQ(Tool(tsbSave)->toolTip(), QString::fromUtf8("Uloží aktuální pohled"));
  EXPECT_FALSE(bar_.IsControlVisible(0));  // custom buttons are not used by default
  EXPECT_FALSE(bar_.IsControlVisible(2));  // nor is the separator after them
  EXPECT_TRUE(bar_.IsControlVisible(3));
  admin_.Strings().SetString(satToolbarCaption, "Sady");
  EXPECT_EQ(bar_.windowTitle(), "Sady");
  admin_.Fixed(1)->SetEnabled(false);  // the list follows at once
  EXPECT_EQ(bar_.DropDownList()->Items(), (QStringList{"Jedna", QString::fromUtf8("Tři"), "Moje"}));
  // The toolbar accepts having no keeper: it empties its list and caption and disables these
  // buttons.
  bar_.SetAdmin(nullptr);
  EXPECT_TRUE(bar_.DropDownList()->Items().isEmpty());
  EXPECT_FALSE(Tool(tsbSave)->isEnabled());
  EXPECT_FALSE(Tool(tsbAdmin)->isEnabled());
  EXPECT_EQ(bar_.windowTitle(), "");
}

TEST_F(SettingsBar, AdminDialogChecksEnableSetsAndPrintChoiceNeedsOne) {
  {
    TSettingsAdminDialog dialog(admin_, &bar_);
    ASSERT_EQ(dialog.ListView()->topLevelItemCount(), 4);
    EXPECT_EQ(dialog.ListView()->topLevelItem(3)->text(1), QString::fromUtf8("uživatelské"));
    // The check box works on the keeper at once, without waiting for OK, and the toolbar's list
    // drops from four sets to three.
    dialog.ListView()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(admin_.Fixed(0)->Enabled());
    EXPECT_EQ(bar_.DropDownList()->Items().size(), 3);
    dialog.SelectRow(0);
    // Fixed sets cannot be removed, user sets can.
    EXPECT_FALSE(dialog.Button("BB_Admin_Remove")->isEnabled());
    dialog.SelectRow(3);
    EXPECT_TRUE(dialog.Button("BB_Admin_Remove")->isEnabled());
    // "Moje" is the only user set, so it has no place to move up to, although fixed sets stand
    // above it.
    EXPECT_FALSE(dialog.Button("BB_Admin_MoveUp")->isEnabled());
    dialog.Button("BB_Admin_OK")->click();
    // OK applies the selected row: row 3 is "Moje", so the level becomes 2.
    EXPECT_EQ(current_.Level, 2);
  }
  TSettingsList chosen(-1);
  chosen.Add(admin_.Fixed(1));
  TSettingsAdminDialog print(admin_, chosen);
  EXPECT_TRUE(print.Button("BB_Preprint_OK")->isEnabled());
  // Here the checks edit the caller's list, not the Enabled state of the sets; with the list
  // empty, OK is disabled.
  print.ListView()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(chosen.Count(), 0);
  EXPECT_FALSE(print.Button("BB_Preprint_OK")->isEnabled());
  print.ListView()->topLevelItem(2)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(chosen.Items(0), admin_.Fixed(2));
  chosen.Release();  // the keeper's sets, not ours
}

TEST_F(SettingsBar, BlankAndTakenNamesAreRefusedWithTheirTexts) {
  std::vector<std::string> boxes;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& r) {
    boxes.push_back(r.text);
    // Answering no to the overwrite question keeps the dialog open, just as the plain refusals do.
    return velt::mrNo;
  });
  TLevelSettings fresh;
  fresh.SetKind(2);
  TSettingsPropertiesDialog add(admin_, fresh, 0);
  struct Case {
    const char* name;
    // " jedna " matches the fixed set "Jedna" once blanks and letter case are ignored, and is
    // refused. "moje" matches a user set, so the user is asked about overwriting it.
    int text;  // the refusal, or -1 when accepted
  } add_cases[] = {{"   ", satMessageInvalidNameAdd}, {" jedna ", satMessageInvalidNameAdd}, {"moje", satMessageSaveOverwrite}};
  for (const Case& c : add_cases) {
    boxes.clear();
    add.NameCombo()->setEditText(QString::fromUtf8(c.name));
    add.Confirm();
    const std::string trimmed = QString::fromUtf8(c.name).trimmed().toStdString();
    std::string expected = admin_.Strings().Text(c.text);
    // The message quotes the name without its outer blanks, so "   " appears as an empty name.
    expected.replace(expected.find("%s"), 2, trimmed);
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0], expected);
    EXPECT_EQ(add.result(), 0);
  }
  add.NameCombo()->setEditText("Nová ");
  add.DescriptionEdit()->setText("popis");
  add.Confirm();
  EXPECT_EQ(fresh.Name(), "Nová");
  EXPECT_EQ(fresh.Description(), "popis");

  TSettingsPropertiesDialog edit(admin_, *admin_.User(0), 1);
  // When a set is edited, a taken name is refused outright, with the same text as a blank one.
  for (auto [name, shown] : {std::pair{"  ", ""}, std::pair{"Dva", "Dva"}}) {
    boxes.clear();
    edit.NameEdit()->setText(name);
    edit.Confirm();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::string("Název \"") + shown +
                            "\" není platným názvem pro pohled.\r\nJe očekáván neprázdný název, který není "
                            "použit pro jiný pohled.");
  }
  edit.NameEdit()->setText("moje");  // its own name in other letters
  edit.Confirm();
  EXPECT_EQ(admin_.User(0)->Name(), "moje");
}

}  // namespace
