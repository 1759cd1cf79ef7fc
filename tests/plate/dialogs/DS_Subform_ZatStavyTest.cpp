// The load cases through their dialog and table: the defaults of a new load case (self weight
// first, then force), the numbering after gaps, the refused names, self-weight cases and
// coefficients, the active load case after adding and deleting, what an edit keeps, and the
// temperature type behind its switch.
#include "DS_Subform_ZatStavy.h"

#include "DS_Data.h"
#include "DS_Kombinace.h"
#include "DS_LineValues.h"
#include "PlateDialogFixture.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

// Drives the load case dialog and table against the fixture's model, with the LoadCaseHost
// callbacks replaced by recorders. A new case travels from the dialog through the accept callback
// into the table's AddItem; an edited one comes back from GetResult and goes into ReplaceItem. The
// table reports to the host, whose callback here sets model.CurrentLoadCase and logs the index.
// Cases put straight into the model do not pass through the table, so tests reload it or build it
// afterwards.
class LoadCases : public PlateModelTest<> {
 protected:
  void SetUp() override {
    PlateModelTest::SetUp();
    // Index is a position in LoadCases, not a load case number; a negative one means that no case
    // is active.
    LoadCaseHost().SetActiveLoadCase = [this](std::int32_t Index) {
      activations.push_back(Index);
      model.CurrentLoadCase = Index < 0 ? nullptr : static_cast<TDSZatStav*>(model.LoadCases->GetZatStav(Index));
    };
    LoadCaseHost().RefillLoadCaseCombo = [this] { ++refills; };
    // New is null when a case was deleted, which is logged as number 0: {1, 7} is a renumbering,
    // {2, 0} a deletion. Old is read here, so it must still be alive during the call.
    LoadCaseHost().LoadCaseReplaced = [this](const TFZatStavBase* Old, const TFZatStavBase* New) {
      replaced.emplace_back(Old->Number, New ? New->Number : 0);
    };
    table = std::make_unique<TSubForm_ZatStavy>();
  }
  void TearDown() override {
    // The table goes first, while the host callbacks and the model it works with still exist.
    table.reset();
    // The callbacks capture this fixture, so they must not stay in the shared host after it is
    // gone.
    LoadCaseHost() = {};
    // The switch outlives a test, and one test here turns it on.
    SetTemperatureLoadsEnabled(false);
    PlateModelTest::TearDown();
  }
  // A stored load case.
  TDSZatStav* Stored(std::int32_t Number, std::int32_t Code, const std::string& Name) {
    // This skips the dialog's checks for number, name and code, so a test can store whatever it
    // needs, and the returned pointer serves for later comparison.
    auto* lc = new TDSZatStav(&model);
    lc->Number = Number;
    lc->Code = Code;
    lc->Name = Name;
    model.LoadCases->AddZatStav(lc);
    return lc;
  }
  std::unique_ptr<TDlg_ZatStav> AddDialog() {
    TDSZatStav templ(&model);
    // The dialog lives on after templ is destroyed at the return, so it must not hold on to the
    // template. The callback looks up table at the time of the click, so it reaches the table then
    // in place.
    return TDlg_ZatStav::CreateForAdd(templ, [this](std::unique_ptr<TDSZatStav> L) { table->AddItem(std::move(L)); });
  }
  static std::vector<QString> Items(QComboBox* Combo) {
    std::vector<QString> r;
    for (int i = 0; i < Combo->count(); ++i) r.push_back(Combo->itemText(i));
    return r;
  }
  // The texts the row shows.
  QString Cell(int Row, int Column) {
    // The cell belongs to the column, not to the row, so OnDataRead has to fill it for this row
    // before the caption is read. The cast requires a column of label cells.
    TCell* cell = table->CG_Values->Columns().Items(Column)->Cell();
    table->CG_Values->OnDataRead(table->CG_Values, Row, Column, cell);
    return static_cast<TLabelCell*>(cell)->Caption;
  }

  std::unique_ptr<TSubForm_ZatStavy> table;
  std::vector<std::int32_t> activations;
  std::vector<std::pair<std::int32_t, std::int32_t>> replaced;
  int refills = 0;
};

TEST_F(LoadCases, TheFirstIsSelfWeightTheSecondForceAndEachNewOneBecomesActive) {
  auto dialog = AddDialog();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Nový zatěžovací stav"));
  // The dialog is not shown in this test, so visibility is asked relative to it; isVisible would
  // be false for both panels.
  EXPECT_TRUE(dialog->PA_AddClose->isVisibleTo(dialog.get()));
  EXPECT_FALSE(dialog->PA_OKCancel->isVisibleTo(dialog.get()));
  EXPECT_EQ(dialog->TE_ZatStav_Name->text(), QStringLiteral("Zatěžovací stav 1"));
  EXPECT_EQ(dialog->CX_ZatStav_Code->currentText(), QStringLiteral("Vlastní tíha"));
  EXPECT_EQ(dialog->CX_ZatStav_Type->currentText(), QStringLiteral("Stálé"));
  EXPECT_FALSE(dialog->CX_ZatStav_Type->isEnabled());
  EXPECT_EQ(dialog->IE_Number->text(), QStringLiteral("1"));
  EXPECT_EQ(dialog->LA_ZatStav_CoefUnits->text().left(1), QStringLiteral("["));

  dialog->BB_AddClose_Add->click();
  ASSERT_EQ(model.LoadCases->GetCount(), 1);
  const TFZatStavBase* first = model.LoadCases->GetZatStav(0);
  EXPECT_EQ(first->Number, 1);
  // Code is not the combo index: self weight is entry 2 of the combo but is stored as code 3.
  EXPECT_EQ(first->Code, 3);
  EXPECT_EQ(first->Type, 1);
  EXPECT_EQ(first->Name, "Zatěžovací stav 1");
  EXPECT_EQ(model.CurrentLoadCase, first);
  EXPECT_EQ(activations, (std::vector<std::int32_t>{0}));
  EXPECT_EQ(refills, 1);

  // The next one offered: force, long-term variable, the category enabled again.
  EXPECT_EQ(dialog->TE_ZatStav_Name->text(), QStringLiteral("Zatěžovací stav 2"));
  EXPECT_EQ(dialog->CX_ZatStav_Code->currentText(), QStringLiteral("Silový"));
  EXPECT_EQ(dialog->CX_ZatStav_Type->currentText(), QStringLiteral("Nahodilé dlouhodobé"));
  EXPECT_TRUE(dialog->CX_ZatStav_Type->isEnabled());
  EXPECT_EQ(dialog->IE_Number->text(), QStringLiteral("2"));
  // The dialog stays open after an Add, so the same object offers and adds the second case.
  dialog->BB_AddClose_Add->click();
  ASSERT_EQ(model.LoadCases->GetCount(), 2);
  EXPECT_EQ(model.CurrentLoadCase, model.LoadCases->GetZatStav(1));
  EXPECT_EQ(table->CG_Values->Rows().Count(), 2);
  EXPECT_EQ(table->LA_Buttons_Count->text(), QStringLiteral("Počet: 2"));
  EXPECT_EQ(Cell(1, 1), QStringLiteral("Silový"));
  EXPECT_EQ(Cell(1, 2), QStringLiteral("Nahodilé dlouhodobé"));

  // Choosing self weight sets the category to permanent and locks it.
  dialog->CX_ZatStav_Type->setCurrentIndex(3);
  dialog->CX_ZatStav_Code->setCurrentIndex(2);
  EXPECT_EQ(dialog->CX_ZatStav_Type->currentText(), QStringLiteral("Stálé"));
  EXPECT_FALSE(dialog->CX_ZatStav_Type->isEnabled());
}

TEST_F(LoadCases, NumbersFillTheGapsFromThePreviousOne) {
  Stored(1, 3, "A");
  Stored(2, 1, "B");
  Stored(5, 1, "C");
  table->Reload();
  auto dialog = AddDialog();
  std::vector<QString> offered;
  for (int i = 0; i < 3; ++i) {
    // Read before the click, because a successful Add already puts the next number into the edit.
    // With 1, 2 and 5 stored it offers 3, then 4, then passes the taken 5 and offers 6. The names
    // are left as offered, so those must not collide either.
    offered.push_back(dialog->IE_Number->text());
    dialog->BB_AddClose_Add->click();
  }
  EXPECT_EQ(offered, (std::vector<QString>{"3", "4", "6"}));
  EXPECT_EQ(table->CG_Values->Rows().Count(), 6);
  // A taken number is refused.
  dialog->IE_Number->setText(QStringLiteral("5"));
  // It collects the message texts, so it has to exist before the click that raises one.
  MessageBoxes boxes;
  dialog->BB_AddClose_Add->click();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Zadané číslo zatěžovacího stavu \"5\" je již použito.\r\nZadejte jiné číslo.");
  EXPECT_EQ(model.LoadCases->GetCount(), 6);
}

TEST_F(LoadCases, RefusedNamesSelfWeightAndCoefficientsLeaveTheListAlone) {
  TDSZatStav* self = Stored(1, 3, "Vlastní tíha");
  Stored(2, 1, "Zatěžovací stav 1");
  table->Reload();
  auto dialog = AddDialog();
  MessageBoxes boxes;
  // Differing in letter case only, with the diacritics too.
  dialog->TE_ZatStav_Name->setText(QStringLiteral("ZATĚŽOVACÍ STAV 1"));
  dialog->BB_AddClose_Add->click();
  // A fresh name clears the first refusal, so that the second self weight is the sole reason for
  // the next one.
  dialog->TE_ZatStav_Name->setText(QStringLiteral("Další"));
  dialog->CX_ZatStav_Code->setCurrentIndex(2);  // a second self weight
  dialog->BB_AddClose_Add->click();
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "Zadaný název zatěžovacího stavu \"ZATĚŽOVACÍ STAV 1\" je již použit.\r\nZadejte jiný název.");
  EXPECT_EQ(boxes.texts[1],
            "Zatěžovací stav s kódem \"Vlastní tíha\" byl již zadán.\r\nZadání více takových zatěžovacích stavů není "
            "přípustné.");
  // A negative coefficient is refused by the edit; zero passes.
  dialog->CX_ZatStav_Code->setCurrentIndex(0);
  dialog->FE_ZatStav_Coef->setText(QStringLiteral("-1"));
  dialog->BB_AddClose_Add->click();
  EXPECT_EQ(model.LoadCases->GetCount(), 2);
  dialog->FE_ZatStav_Coef->setText(QStringLiteral("0"));
  dialog->BB_AddClose_Add->click();
  ASSERT_EQ(model.LoadCases->GetCount(), 3);
  EXPECT_EQ(model.LoadCases->GetZatStav(2)->Coef, 0.0);
  // Still the two earlier texts: the negative coefficient was stopped without a message box, and
  // zero raised none.
  EXPECT_EQ(boxes.texts.size(), 2u);

  // The stored self-weight case passes its own edit.
  auto edit = TDlg_ZatStav::CreateForEdit(*self);
  EXPECT_EQ(edit->windowTitle(), QStringLiteral("Vlastnosti zatěžovacího stavu 1"));
  EXPECT_FALSE(edit->CX_ZatStav_Code->isEnabled());
  // The case being edited is itself in the list, so the checks for a taken number, a taken name
  // and a second self weight must not count it against itself.
  edit->BB_OKCancel_OK->click();
  EXPECT_EQ(edit->result(), QDialog::Accepted);
  EXPECT_EQ(boxes.texts.size(), 2u);
}

TEST_F(LoadCases, AnEditKeepsLoadsAndCombinationsAndAStoredCategory) {
  TDSZatStav* a = Stored(1, 1, "A");
  Stored(2, 1, "B");
  a->Type = 8;  // not offered by the dialog
  // The load and the combination term give the replacement something to lose.
  a->AddFreeLoad(std::make_unique<TDSZatVolneBodove>());
  auto* k = new TDSKombinace(&model);
  k->AddTerm(a, 1.35);
  model.Combinations->AddKombinace(k);
  model.CurrentLoadCase = a;
  table->Reload();
  table->CG_Values->Cells()->SetFocusedRow(0);

  auto edit = TDlg_ZatStav::CreateForEdit(*a);
  // Type 8 has no entry in the combo, so nothing is selected; accepting the dialog in this state
  // must still hand back 8, as checked below.
  EXPECT_EQ(edit->CX_ZatStav_Type->currentIndex(), -1);
  edit->IE_Number->setText(QStringLiteral("7"));
  edit->BB_OKCancel_OK->click();
  ASSERT_EQ(edit->result(), QDialog::Accepted);
  // Row 0 is the position before the renumbering. The numbers 1 and 2 become 7 and 2, so the
  // sorted list is 2, 7 and the edited case ends at index 1.
  table->ReplaceItem(0, edit->GetResult());

  // Renumbered to 7, it moves to the last row, stays active and keeps its load and term.
  ASSERT_EQ(model.LoadCases->GetCount(), 2);
  auto* moved = static_cast<TDSZatStav*>(model.LoadCases->GetZatStav(1));
  EXPECT_EQ(moved->Number, 7);
  EXPECT_EQ(moved->Type, 8);
  EXPECT_EQ(moved->FreePointLoads->GetCount(), 1);
  EXPECT_EQ(model.CurrentLoadCase, moved);
  // The term was added with the pointer a, so the replacement has to redirect it to the object now
  // in the list.
  EXPECT_EQ(k->GetTerm(0)->ZatStav, moved);
  EXPECT_EQ(table->CG_Values->Cells()->FocusedRow(), 1);
  EXPECT_EQ(replaced, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 7}}));
  EXPECT_EQ(Cell(1, 2), QStringLiteral("Nahodilé okamžikové"));
}

TEST_F(LoadCases, DeletingTheActiveCaseLeavesNoneActiveAndEmptiesItsTerms) {
  Stored(1, 1, "A");
  // Hides the fixture's builder b within this test.
  TDSZatStav* b = Stored(2, 1, "B");
  auto* k = new TDSKombinace(&model);
  k->AddTerm(b, 1.0);
  model.Combinations->AddKombinace(k);
  model.CurrentLoadCase = b;
  table->Reload();
  table->CG_Values->Cells()->SetFocusedRow(1);
  MessageBoxes boxes;
  // The first click is answered with No: the question is asked, yet the case stays.
  boxes.answer = mrNo;
  table->BB_Buttons_Delete->click();
  EXPECT_EQ(model.LoadCases->GetCount(), 2);
  boxes.answer = mrYes;
  table->BB_Buttons_Delete->click();
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[1], "Opravdu si přejete odstranit zatěžovací stav \"B\"?");
  EXPECT_EQ(model.LoadCases->GetCount(), 1);
  EXPECT_EQ(model.CurrentLoadCase, nullptr);
  // One activation in all, from the confirmed deletion; the refused one must not touch the active
  // case.
  EXPECT_EQ(activations, (std::vector<std::int32_t>{-1}));
  EXPECT_EQ(replaced, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 0}}));
  // The combination stays, without the term.
  ASSERT_EQ(model.Combinations->GetCount(), 1);
  EXPECT_EQ(k->GetCount(), 0);
  EXPECT_EQ(table->CG_Values->Rows().Count(), 1);

  // "&Aktivovat" makes the focused one active.
  table->CG_Values->Cells()->SetFocusedRow(0);
  table->BB_Buttons_Activate->click();
  EXPECT_EQ(model.CurrentLoadCase, model.LoadCases->GetZatStav(0));
}

TEST_F(LoadCases, TemperatureIsOfferedOnlyWithItsSwitchYetAStoredOneStillShows) {
  Stored(1, 3, "G");
  TDSZatStav* t = Stored(2, 4, "T");
  table->Reload();
  EXPECT_EQ(Cell(1, 1), QStringLiteral("Teplota"));
  auto off = AddDialog();
  EXPECT_EQ(Items(off->CX_ZatStav_Code),
            (std::vector<QString>{"Silový", "Deformační", "Vlastní tíha"}));
  auto edit = TDlg_ZatStav::CreateForEdit(*t);
  EXPECT_EQ(edit->CX_ZatStav_Code->currentText(), QStringLiteral("Teplota"));
  EXPECT_FALSE(edit->CX_ZatStav_Code->isEnabled());
  // The locked code comes back unchanged although the switch is off.
  EXPECT_EQ(edit->GetResult()->Code, 4);
  SetTemperatureLoadsEnabled(true);
  // A new dialog is made after the switch is turned on, since the code list is checked as the
  // dialog is created.
  auto on = AddDialog();
  EXPECT_EQ(Items(on->CX_ZatStav_Code).size(), 4u);
  EXPECT_EQ(on->CX_ZatStav_Code->itemText(3), QStringLiteral("Teplota"));
}

TEST_F(LoadCases, EnterInTheInputsMovesOnInsteadOfAdding) {
  auto dialog = AddDialog();
  dialog->show();
  dialog->activateWindow();
  dialog->TE_ZatStav_Name->setFocus();
  // Showing, activating and focusing take effect through events, so these are processed before the
  // key is sent.
  QApplication::processEvents();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(dialog->TE_ZatStav_Name, &enter);
  EXPECT_EQ(model.LoadCases->GetCount(), 0);
  // The focus has to leave the name edit, which shows that Enter was handled as a move and not
  // just ignored.
  EXPECT_NE(QApplication::focusWidget(), dialog->TE_ZatStav_Name);
  EXPECT_TRUE(dialog->isVisible());
}

// A table whose rows cannot be read once, while it marks them from the model.
class TFailingMarks : public TSubForm_ZatStavy {
 public:
  bool Fail = false;

 protected:
  // Reload reads the row flags through this virtual method, so throwing here breaks it off in the
  // middle of the marking.
  std::uint8_t* RowFlags(std::int32_t Row) const override {
    if (Fail) throw std::runtime_error("row unreadable");
    return TSubForm_ZatStavy::RowFlags(Row);
  }
};

// A reload that fails halfway through marking the rows still leaves the table hearing the user's
// marks: the row marked afterwards marks its load case.
TEST_F(LoadCases, AReloadThatFailsWhileMarkingLeavesTheMarksListening) {
  TDSZatStav* first = Stored(1, 1, "A");
  TDSZatStav* second = Stored(2, 1, "B");
  auto failing = std::make_unique<TFailingMarks>();
  // Kept because table takes over the object under its base type, which has no Fail.
  TFailingMarks* marks = failing.get();
  table = std::move(failing);
  // No Reload is needed: the table is built after both cases were stored and already has their
  // rows.
  ASSERT_EQ(table->Grid->Rows().Count(), 2);
  marks->Fail = true;
  EXPECT_THROW(table->Reload(), std::runtime_error);
  // Lowered again so that the mark set next can reach the flags.
  marks->Fail = false;
  table->Grid->Rows().SetLSelected(1, true);
  EXPECT_NE(second->Flags & kFZatStavFlagSelected, 0);
  // The mark must land on the case of row 1 alone.
  EXPECT_EQ(first->Flags & kFZatStavFlagSelected, 0);
}

TEST_F(LoadCases, ButtonsFollowTheFocusedRowAndTheModel) {
  EXPECT_TRUE(table->BB_Buttons_Add->isEnabled());
  EXPECT_FALSE(table->BB_Buttons_Edit->isEnabled());
  EXPECT_FALSE(table->BB_Buttons_Delete->isEnabled());
  EXPECT_FALSE(table->BB_Buttons_Activate->isEnabled());
  Stored(1, 1, "A");
  table->Reload();
  // No row is focused by hand here; the reload alone makes the case editable.
  EXPECT_TRUE(table->BB_Buttons_Edit->isEnabled());
  // Without the admin view a new table has no model to add to, so Add is disabled and the count is
  // hidden.
  SetDSAdminView(nullptr);
  TSubForm_ZatStavy none;
  EXPECT_FALSE(none.BB_Buttons_Add->isEnabled());
  EXPECT_TRUE(none.LA_Buttons_Count->isHidden());
  // Put back before the test ends, because none and the fixture's table are destroyed after this
  // point.
  SetDSAdminView(&view);
}

}  // namespace
