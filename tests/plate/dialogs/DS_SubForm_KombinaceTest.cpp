// The load combinations through their dialog, the table dialog and the table: the defaults and
// checks of a new combination, the name proposal, the formula of the info line, the recomputation
// of combinations and envelopes when results exist (on edits and on deletions), the design
// combination, and the table dialog's checks row by row.
#include "DS_SubForm_Kombinace.h"

#include "DS_Data.h"
#include "DS_Obalka.h"
#include "DS_Subform_ZatStavy.h"
#include "FZatStavCommon.h"
#include "PlateDialogFixture.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

// Runs the combination dialogs and the table against one model. Tests reach the model either
// directly, through Case and Stored, or through the table, which adds the recomputation and the
// notifications.
class Combinations : public PlateModelTest<> {
 protected:
  void SetUp() override {
    PlateModelTest::SetUp();
    // Logs a replacement as (old number, new number). A deletion has no new combination and is
    // logged with 0.
    LoadCaseHost().CombinationReplaced = [this](const TFKombinaceBase* Old, const TFKombinaceBase* New) {
      replaced.emplace_back(Old->Number, New ? New->Number : 0);
    };
    table = std::make_unique<TSubForm_Kombinace>();
  }
  void TearDown() override {
    // The table goes before the model it works on. The host is then reset because its callback
    // captures this fixture, which is about to end.
    table.reset();
    LoadCaseHost() = {};
    PlateModelTest::TearDown();
  }
  // The model's list keeps the load case; the returned pointer is for the test to refer to it.
  TDSZatStav* Case(std::int32_t Number, const std::string& Name) {
    auto* lc = new TDSZatStav(&model);
    lc->Number = Number;
    lc->Name = Name;
    model.LoadCases->AddZatStav(lc);
    return lc;
  }
  // Puts the combination straight into the model, past the dialog's checks and the table. A table
  // that should show it needs Reload() afterwards.
  TDSKombinace* Stored(std::int32_t Number, const std::string& Name,
                       std::initializer_list<std::pair<TDSZatStav*, double>> Terms) {
    auto* k = new TDSKombinace(&model);
    k->Number = Number;
    k->Name = Name;
    for (const auto& [lc, coef] : Terms) k->AddTerm(lc, coef);
    model.Combinations->AddKombinace(k);
    return k;
  }
  std::unique_ptr<TDlg_Kombinace> AddDialog() {
    TDSKombinace templ(&model);
    // The dialog calls this for each combination it accepts, possibly several times while open,
    // and hands over ownership. The table must therefore outlive the dialog.
    return TDlg_Kombinace::CreateForAdd(templ, [this](std::unique_ptr<TDSKombinace> K) { table->AddItem(std::move(K)); });
  }
  // A tick or a coefficient typed into a cell of the coefficient grid and left.
  static void Tick(TCellGrid* Grid, TCheckCell* Cell, int Row, int Column) {
    // Follows the grid's own order: the cell gets its new state, OnDataWrite stores it for the
    // row, and OnDataChanged lets the dialog react to it.
    Cell->SetChecked(true);
    Grid->OnDataWrite(Grid, Row, Column, Cell);
    Grid->OnDataChanged(Grid, Row, Column, Cell);
  }
  // A click in the middle of a cell of a shown grid: the way a user ticks a check cell.
  static void ClickTick(TCellGrid* Grid, int Row, int Column) {
    TCells* cells = Grid->Cells();
    // The cell rectangle does not include the horizontal scroll, so it is shifted by ScrollX to
    // hit the cell where it is drawn.
    const QRect r = cells->CellRect(Row, Column).translated(-cells->ScrollX(), 0);
    QTest::mouseClick(cells, Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
  }
  static void Type(TCellGrid* Grid, TFloatEditCell* Cell, int Row, int Column, double Value) {
    Cell->SetValue(Value);
    Grid->OnDataWrite(Grid, Row, Column, Cell);
  }
  // One mesh node: load case 1 deflects it by 1 and load case 2 by 2, as computed results.
  void Results() {
    model.MeshPoints = {{0, 0}};
    model.ReactionSlots = {-1};
    for (std::int32_t i = 0; i < model.LoadCases->GetCount(); ++i) {
      auto* lc = static_cast<TDSZatStav*>(model.LoadCases->GetZatStav(i));
      lc->NodeDeformations = {{{double(i + 1), 0, 0}}};
      lc->NodeForces = {TUzlSily{}};
      lc->ContactStress = {0};
      lc->ResultState = 1;
    }
    model.State = 3;
    // Combinations are summed from the load cases first, then the envelopes, which take their
    // extremes from the combinations. The states are set before both so the results count as
    // present.
    SpoctiKombinace(model);
    SpoctiObalky(model);
  }
  double MaxWz() { return model.Envelopes[1]->GetUzlDef(0).V[0]; }
  // Gives the number of the combination the maximum comes from, not its position: after K1 is
  // deleted, K2 stands at index 0 and this still returns 2.
  std::int32_t MaxWzFrom() { return model.Envelopes[1]->GetUzlDefLoc(0).V[0]; }

  std::unique_ptr<TSubForm_Kombinace> table;
  std::vector<std::pair<std::int32_t, std::int32_t>> replaced;
};

TEST_F(Combinations, ButtonsNeedLoadCasesAndCombinations) {
  EXPECT_FALSE(table->BB_Buttons_Add->isEnabled());
  EXPECT_FALSE(table->BB_Buttons_Edit->isEnabled());
  EXPECT_FALSE(table->BB_Buttons_Delete->isEnabled());
  EXPECT_FALSE(table->BB_Buttons_Table->isEnabled());
  Case(1, "A");
  // The load case went directly into the model, so the buttons learn of it through Reload. One
  // load case enables adding; the table dialog also needs a combination.
  table->Reload();
  EXPECT_TRUE(table->BB_Buttons_Add->isEnabled());
  EXPECT_FALSE(table->BB_Buttons_Table->isEnabled());
}

TEST_F(Combinations, ANewOneNeedsALoadCaseAndTheInfoLineShowsItsFormula) {
  Case(1, "A");
  Case(2, "B");
  Case(3, "C");
  table->Reload();
  auto dialog = AddDialog();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Nová kombinace"));
  EXPECT_EQ(dialog->TE_Kombinace_Name->text(), QStringLiteral("Kombinace 1"));
  EXPECT_EQ(dialog->IE_Number->text(), QStringLiteral("1"));
  EXPECT_TRUE(dialog->CB_Kombinace_BuildAs_Operational->isChecked());
  EXPECT_TRUE(dialog->CB_Kombinace_BuildAs_Extremal->isChecked());
  EXPECT_EQ(dialog->CG_Kombinace_Coef->Rows().Count(), 3);
  TCellGrid* grid = dialog->CG_Kombinace_Coef;
  // The coefficient stays closed until its load case is ticked.
  EXPECT_FALSE(grid->OnDataEnabled(grid, 0, 3));

  MessageBoxes boxes;
  // Nothing is ticked yet, so the add is refused and the dialog stays usable for the next
  // attempts.
  dialog->BB_AddClose_Add->click();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0],
            "Kombinace musí obsahovat alespoň jeden zatěžovací stav.\r\nZaškrtněte alespoň jeden zatěžovací stav.");
  EXPECT_EQ(model.Combinations->GetCount(), 0);

  // Column 2 holds the tick and column 3 the coefficient.
  Tick(grid, dialog->CC_Used, 0, 2);
  EXPECT_TRUE(grid->OnDataEnabled(grid, 0, 3));
  Type(grid, dialog->FC_Coef, 0, 3, 1.35);
  // Row 1 is skipped on purpose: the formula must then name load cases 1 and 3 by their numbers,
  // as 1.35x[1] + 1.50x[3].
  Tick(grid, dialog->CC_Used, 2, 2);
  Type(grid, dialog->FC_Coef, 2, 3, 1.5);
  // With both switches off the combination would count neither as service nor as extreme, so it is
  // refused although its terms are valid.
  dialog->CB_Kombinace_BuildAs_Operational->setChecked(false);
  dialog->CB_Kombinace_BuildAs_Extremal->setChecked(false);
  dialog->BB_AddClose_Add->click();
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[1], "Alespoň jedna z možností \"počítat jako provozní/extrémní\"\r\nmusí být zaškrtnuta.");
  dialog->CB_Kombinace_BuildAs_Extremal->setChecked(true);
  dialog->BB_AddClose_Add->click();
  ASSERT_EQ(model.Combinations->GetCount(), 1);
  EXPECT_EQ(table->TE_Values_Bottom_Info->text(), QStringLiteral("1.35x[1] + 1.50x[3]"));
  EXPECT_FALSE(model.Combinations->GetKombinace(0)->BuildAsOperational);
  // The next one starts from these settings under the next free name and number.
  EXPECT_EQ(dialog->TE_Kombinace_Name->text(), QStringLiteral("Kombinace 2"));
  EXPECT_EQ(dialog->IE_Number->text(), QStringLiteral("2"));
  EXPECT_TRUE(dialog->Entries[2].Used);
  // Differs from the stored "Kombinace 1" in case alone, so names are compared without regard to
  // case.
  dialog->TE_Kombinace_Name->setText(QStringLiteral("kombinace 1"));
  dialog->BB_AddClose_Add->click();
  ASSERT_EQ(boxes.texts.size(), 3u);
  EXPECT_EQ(boxes.texts[2], "Zadaný název kombinace \"kombinace 1\" je již použit.\r\nZadejte jiný název.");
  EXPECT_TRUE(model.Modified);
}

TEST_F(Combinations, TheNameProposalJoinsTheUsedLoadCases) {
  TDSZatStav* a = Case(1, "Stálé");
  Case(2, "Užitné");
  TDSZatStav* c = Case(3, "Sníh");
  // One entry per load case, none of them used, gives the fixed name for an empty combination.
  EXPECT_EQ(ProposedCombinationName(*model.LoadCases, {{}, {}, {}}), "Prázdná kombinace");
  // Uses load cases 1 and 3 with different coefficients. The proposal joins their names in list
  // order and leaves the coefficients out.
  auto edit = TDlg_Kombinace::CreateForEdit(*Stored(1, "K", {{a, 1.0}, {c, 2.0}}));
  EXPECT_EQ(edit->windowTitle(), QStringLiteral("Vlastnosti kombinace 1"));
  MessageBoxes boxes;
  // The proposal overwrites the typed name only after a question: No keeps "K", Yes takes the new
  // name.
  boxes.answer = mrNo;
  edit->TE_Kombinace_NameEditButtonClicked();
  EXPECT_EQ(edit->TE_Kombinace_Name->text(), QStringLiteral("K"));
  boxes.answer = mrYes;
  edit->TE_Kombinace_NameEditButtonClicked();
  EXPECT_EQ(edit->TE_Kombinace_Name->text(), QStringLiteral("Stálé, Sníh"));
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[1], "Opravdu si přejete použít název kombinace\r\n\"Stálé, Sníh\"?");
}

TEST_F(Combinations, WithResultsEditsAndDeletionsRecomputeEnvelopesAndKeepTheLoadCases) {
  TDSZatStav* a = Case(1, "A");
  TDSZatStav* b = Case(2, "B");
  TDSKombinace* k1 = Stored(1, "K1", {{a, 1.0}});
  TDSKombinace* k2 = Stored(2, "K2", {{b, 1.0}});
  model.DesignCombination = k2;
  // K1 gives 1 · 1 = 1 and K2 gives 1 · 2 = 2, so the maximum starts at 2 and comes from
  // combination 2.
  Results();
  ASSERT_EQ(MaxWz(), 2.0);
  ASSERT_EQ(MaxWzFrom(), 2);
  table->Reload();

  // Combination 1 at 3 × A: service wz = 3, the maximum comes from it.
  table->CG_Values_Values->Cells()->SetFocusedRow(0);
  auto edit = TDlg_Kombinace::CreateForEdit(*k1);
  Type(edit->CG_Kombinace_Coef, edit->FC_Coef, 0, 3, 3.0);
  edit->BB_OKCancel_OK->click();
  ASSERT_EQ(edit->result(), QDialog::Accepted);
  // The edited combination is a new object that takes the old one's place. From here on it has to
  // be fetched from the model, as k1 no longer stands for it.
  table->ReplaceItem(0, edit->GetResult());
  EXPECT_EQ(model.State, 3);
  // Recomputing changes combinations and envelopes; the load case keeps its own deflection of 1.
  EXPECT_EQ(a->NodeDeformations[0].V[0], 1.0);
  auto* edited = static_cast<TDSKombinace*>(model.Combinations->GetKombinace(0));
  EXPECT_EQ(edited->Service.NodeDeformations[0].V[0], 3.0);
  EXPECT_EQ(MaxWz(), 3.0);
  EXPECT_EQ(MaxWzFrom(), 1);
  EXPECT_EQ(table->TE_Values_Bottom_Info->text(), QStringLiteral("3.00x[1]"));

  // Deleting it takes its maximum away.
  MessageBoxes boxes;
  boxes.answer = mrYes;
  table->BB_Buttons_DeleteClick();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Opravdu si přejete odstranit kombinaci \"K1\"?");
  ASSERT_EQ(model.Combinations->GetCount(), 1);
  // The 3 came from K1 alone, so without it the maximum falls back to the 2 of K2.
  EXPECT_EQ(MaxWz(), 2.0);
  EXPECT_EQ(MaxWzFrom(), 2);
  EXPECT_EQ(model.State, 3);

  // Editing the design combination keeps it; deleting it leaves none.
  auto design = TDlg_Kombinace::CreateForEdit(*k2);
  design->IE_Number->setText(QStringLiteral("5"));
  design->BB_OKCancel_OK->click();
  // K2 has moved up to index 0 since K1 was deleted.
  table->ReplaceItem(0, design->GetResult());
  ASSERT_NE(model.DesignCombination, nullptr);
  EXPECT_EQ(model.DesignCombination->Number, 5);
  // The same object, not just the same number: the design combination must be moved to the
  // replacement, or it would still point to the old one.
  EXPECT_EQ(model.DesignCombination, model.Combinations->GetKombinace(0));
  table->DeleteItem(0);
  EXPECT_EQ(model.DesignCombination, nullptr);
  // The whole history in order: K1 edited with its number kept, K1 deleted, K2 renumbered to 5,
  // then deleted.
  EXPECT_EQ(replaced, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}, {1, 0}, {2, 5}, {5, 0}}));
  EXPECT_FALSE(table->BB_Buttons_Edit->isEnabled());
}

TEST_F(Combinations, TheTableDialogChecksRowsAgainstEarlierOnesAndReplacesAll) {
  TDSZatStav* a = Case(1, "A");
  TDSZatStav* b = Case(2, "B");
  Stored(1, "Komb", {{a, 1.0}});
  TDSKombinace* second = Stored(2, "Druhá", {{b, 2.0}});
  model.DesignCombination = second;
  TDlg_KombinaceTable dialog(*model.Combinations, std::make_unique<TDSKombinace>(&model));
  TCellGrid* grid = dialog.CG_Values;
  // Name, two switches, then two columns per load case.
  ASSERT_EQ(grid->Columns().Count(), 7);
  QString caption = QStringLiteral("A");
  // The handler edits the passed text in place. For a column without a group caption it clears it,
  // which is why the text starts as "A".
  grid->OnCaptionColumn(grid, 0, caption);
  EXPECT_TRUE(caption.isEmpty());
  grid->OnCaptionColumn(grid, 5, caption);
  EXPECT_EQ(caption, QStringLiteral("2"));
  grid->OnCaptionColumn(grid, 6, caption);
  EXPECT_EQ(caption, QStringLiteral("Silový"));
  // Indexed by combination first, then by load case.
  EXPECT_TRUE(dialog.Coefs[1][1].Used);
  EXPECT_EQ(dialog.Coefs[1][1].Coef, 2.0);
  // Combination 0 does not use load case 2, so its coefficient there is closed; combination 1 uses
  // it.
  EXPECT_FALSE(grid->OnDataEnabled(grid, 0, 6));
  EXPECT_TRUE(grid->OnDataEnabled(grid, 1, 6));

  MessageBoxes boxes;
  // Clashes with "Komb" in row 0 when case is ignored. The check stops at the later row and moves
  // the cursor to its name.
  dialog.Working[1]->Name = "KOMB";
  dialog.BB_OKCancel_OKClicked();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Zadaný název kombinace \"KOMB\" je již použit.\r\nZadejte jiný název.");
  EXPECT_EQ(grid->Cells()->CurrentRow(), 1);
  EXPECT_EQ(grid->Cells()->CurrentColumn(), 0);
  EXPECT_NE(dialog.result(), QDialog::Accepted);

  // An empty name passes; a negative coefficient too; an empty coefficient cannot be left.
  dialog.Working[1]->Name.clear();
  dialog.FC_Coef->SetText(QString());
  EXPECT_FALSE(dialog.FC_Coef->PassesChecks(ecRange));
  // Ticks load case 1 for the second combination, which until now used load case 2 alone.
  Tick(grid, dialog.CC_Check, 1, 3);
  Type(grid, dialog.FC_Coef, 1, 4, -1.5);
  EXPECT_TRUE(dialog.FC_Coef->PassesChecks(ecFormat | ecRange));
  dialog.BB_OKCancel_OKClicked();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Still the one message from the refused name: the accepted state raised none.
  EXPECT_EQ(boxes.texts.size(), 1u);

  std::unique_ptr<TFKombinaceList> result = dialog.GetResult();
  table->ReplaceAll(*result);
  // ReplaceAll moves the combinations into the model, so the list that was passed in ends up
  // empty.
  EXPECT_EQ(result->GetCount(), 0);
  ASSERT_EQ(model.Combinations->GetCount(), 2);
  const TFKombinaceBase* now = model.Combinations->GetKombinace(1);
  EXPECT_EQ(now->Name, "");
  EXPECT_EQ(KombinaceFormula(*now), "-1.50x[1] + 2.00x[2]");
  // The design combination was in row 1 and passes to the object that now stands there, even
  // though its name was cleared.
  EXPECT_EQ(model.DesignCombination, now);
  EXPECT_EQ(table->CG_Values_Values->Rows().Count(), 2);
}

// A load case's own coefficient belongs to the ultimate sum on top of the term's coefficient, so a
// freshly ticked load case starts its term at 1.00, in both dialogs, whatever the case's own is.
TEST_F(Combinations, ATickedLoadCaseStartsAtOneNotAtItsOwnCoefficient) {
  TDSZatStav* a = Case(1, "A");
  // Neither own coefficient is 1, so a term that wrongly copied it would show up as 1.35 or 0.80.
  a->Coef = 1.35;
  Case(2, "B")->Coef = 0.8;
  table->Reload();
  auto dialog = AddDialog();
  // The mouse click needs a grid that is shown and laid out, unlike Tick, which calls the handlers
  // directly.
  dialog->show();
  dialog->activateWindow();
  QApplication::processEvents();
  ClickTick(dialog->CG_Kombinace_Coef, 0, 2);
  ASSERT_TRUE(dialog->Entries[0].Used);
  EXPECT_EQ(dialog->Entries[0].Coef, 1.0);
  // The click touches the row it hits and leaves the next load case unticked.
  EXPECT_FALSE(dialog->Entries[1].Used);
  dialog->BB_AddClose_Add->click();
  ASSERT_EQ(model.Combinations->GetCount(), 1);
  EXPECT_EQ(table->TE_Values_Bottom_Info->text(), QStringLiteral("1.00x[1]"));
  EXPECT_EQ(a->Coef, 1.35);
  dialog->close();

  TDlg_KombinaceTable matrix(*model.Combinations, std::make_unique<TDSKombinace>(&model));
  matrix.show();
  matrix.activateWindow();
  QApplication::processEvents();
  ClickTick(matrix.CG_Values, 0, 5);  // the used column of load case 2
  ASSERT_TRUE(matrix.Coefs[0][1].Used);
  EXPECT_EQ(matrix.Coefs[0][1].Coef, 1.0);
  matrix.BB_OKCancel_OKClicked();
  ASSERT_EQ(matrix.result(), QDialog::Accepted);
  std::unique_ptr<TFKombinaceList> result = matrix.GetResult();
  table->ReplaceAll(*result);
  // The first term comes from the combination stored through the add dialog, the second from the
  // tick in the table dialog. Both are 1.00 although the load cases carry 1.35 and 0.8.
  EXPECT_EQ(KombinaceFormula(*model.Combinations->GetKombinace(0)), "1.00x[1] + 1.00x[2]");
}

}  // namespace
