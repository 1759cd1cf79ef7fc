// The beam window's combinations: numbering and naming in the dialog, its checks, the decisive
// combination for the computed subgrade moduli through edits, deletions and the table editor.

#include "DediraTestWindow.h"

#include "DediraZ_Kombinace.h"
#include "DialogTestUtil.h"
#include "FieldTyping.h"
#include "GridClicks.h"
#include "KVMessage.h"
#include "ProfilDocs.h"
#include "RCEdits.h"
#include "SubForm_Kombinace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::dedira;
using dediratest::Window;
using velt::test::MessageLog;

struct CombinationWindow : Window {
  TSubForm_DediraKombinace* Frame = nullptr;
  explicit CombinationWindow(bool Computed = false) {
    // Two load cases: a self-weight case with 1.1 and a force case.
    for (const std::int32_t druh : {TDediraZatStav::kVlastniTiha, TDediraZatStav::kSilovy}) {
      auto zs = std::make_unique<TDediraZatStav>();
      zs->Druh = druh;
      const std::int32_t p = Doc().AddLoadCase(std::move(zs));
      Doc().CopyLoadCaseEntry(*Doc().GetZatStavy().GetZatStav(Doc().GetZatStavy().GetBaseIndex() + p),
                              *Doc().GetZatStavEntries().GetZatStav(Doc().GetZatStavEntries().GetBaseIndex() + p));
    }
    if (Computed) Doc().GetReakcePodl().Mode = TDediraReakcePodl::kPocitat;
    Frame = Enter<TSubForm_DediraKombinace>(kModeKombinace);
  }
  TFKombinaceList& List() { return Doc().GetKombinace(); }
  TFKombinaceBase& At(std::int32_t Position) { return *List().GetKombinace(List().GetBaseIndex() + Position); }
  std::vector<std::int32_t> Numbers() {
    std::vector<std::int32_t> n;
    for (std::int32_t i = 0; i < List().GetCount(); ++i) n.push_back(At(i).Number);
    return n;
  }
  // The dialog of a new combination, shown as "Přidat" shows it.
  std::unique_ptr<TDlg_1Kombi> ShownAddDialog() {
    auto dialog = std::make_unique<TDlg_1Kombi>(Frame->List);
    dialog->Setup(1, -1);
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }
  // Adds one combination per entry of Kinds (service, extreme) in one dialog opening.
  void Add(std::initializer_list<std::pair<bool, bool>> Kinds) {
    TDlg_1Kombi dialog(Frame->List);
    dialog.Setup(1, -1);
    for (const auto& [service, extreme] : Kinds) {
      dialog.CB_Provozni->setChecked(service);
      dialog.CB_Extremni->setChecked(extreme);
      dialog.Items = {{true, 1.0}, {true, 1.0}};
      dialog.BB_PridejClick();
    }
  }
};

TEST(DediraCombinations, OneDialogNumbersAndNamesInTurnAndAFreedNumberSortsBetween) {
  CombinationWindow w;
  MessageLog log;
  ASSERT_NE(w.Frame, nullptr);
  TDlg_1Kombi dialog(w.Frame->List);
  dialog.Setup(1, -1);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Nová kombinace"));
  EXPECT_TRUE(dialog.IE_Cislo->isHidden());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dialog.TE_Nazev->text(), QStringLiteral("Kombinace %1").arg(i + 1));
    dialog.Items = {{true, 1.35}, {i == 0, 1.5}};
    dialog.BB_PridejClick();
  }
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_EQ(w.Numbers(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(w.At(2).Name, "Kombinace 3");
  EXPECT_EQ(w.Frame->List->CG_Kombinace->Rows().Count(), 3);
  EXPECT_EQ(w.Frame->List->LA_Pocet->text(), QString::fromUtf8("Počet : 3"));
  // The formula of the first, with the load cases' numbers.
  w.Frame->List->FocusRow(0);
  EXPECT_EQ(w.Frame->List->TE_InfoKombi->text(), QStringLiteral("1.35x[1] + 1.50x[2]"));
  w.Frame->List->FocusRow(1);
  EXPECT_EQ(w.Frame->List->TE_InfoKombi->text(), QStringLiteral("1.35x[1]"));
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  w.Frame->List->BB_OdstranitClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chcete vypustit kombinaci č. 2"});
  EXPECT_EQ(w.Numbers(), (std::vector<std::int32_t>{1, 3}));
  w.Add({{true, true}});
  EXPECT_EQ(w.Numbers(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(w.At(1).Name, "Kombinace 2");
  EXPECT_TRUE(w.Doc().GetModified());
}

TEST(DediraCombinations, TheDialogRefusesNoMarkNoNameAndATakenName) {
  CombinationWindow w;
  MessageLog log;
  w.Add({{true, true}});
  const struct {
    const char* name;
    bool service, extreme;
    const char* error;
  } cases[] = {{"Nová", false, false, "Není zadán kód kombinace!"},
               {"", true, true, "Není zadán název kombinace!"},
               {"Kombinace 1", true, false, "Zadaný název kombinace již existuje!"}};
  for (const auto& c : cases) {
    log.Texts.clear();
    TDlg_1Kombi dialog(w.Frame->List);
    dialog.Setup(1, -1);
    dialog.TE_Nazev->setText(QString::fromUtf8(c.name));
    dialog.CB_Provozni->setChecked(c.service);
    dialog.CB_Extremni->setChecked(c.extreme);
    dialog.BB_PridejClick();
    EXPECT_EQ(log.Texts, std::vector<std::string>{c.error}) << c.name;
    EXPECT_EQ(w.List().GetCount(), 1) << c.name;
  }
  // An edit may keep its own name; a load case left out loses its term.
  TDlg_1Kombi edit(w.Frame->List);
  edit.Setup(2, 0);
  EXPECT_EQ(edit.windowTitle(), QString::fromUtf8("Editace kombinace 1"));
  edit.Items[1].Considered = false;
  edit.Items[0].Coef = 1.2;
  edit.accept();
  ASSERT_EQ(w.At(0).GetCount(), 1);
  EXPECT_DOUBLE_EQ(w.At(0).GetTerm(w.At(0).GetBaseIndex())->Coef, 1.2);
}

TEST(DediraCombinations, TheDecisiveGroupShowsOnlyWithComputedModuli) {
  for (const bool computed : {false, true}) {
    CombinationWindow w(computed);
    EXPECT_EQ(w.Frame->GB_KombinaceC1C2->isVisible(), computed) << computed;
  }
}

TEST(DediraCombinations, TheDecisiveCombinationFollowsEditsDeletionsAndTheTable) {
  CombinationWindow w(true);
  MessageLog log;
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  w.Add({{true, false}, {true, true}, {false, true}});
  TSubForm_DediraKombinace& f = *w.Frame;
  ASSERT_EQ(f.CX_KombinaceC1C2->count(), 3);
  EXPECT_FALSE(f.RB_Provozni->isEnabled());
  // A service-only combination forces the service values.
  w.Doc().RozhodujiciExtremni = true;
  f.CX_KombinaceC1C2Change(0);
  EXPECT_EQ(w.Doc().RozhodujiciKombinace, &w.At(0));
  EXPECT_FALSE(w.Doc().RozhodujiciExtremni);
  EXPECT_TRUE(f.RB_Provozni->isChecked());
  EXPECT_FALSE(f.RB_Extremni->isEnabled());
  // One with both marks leaves the choice to the radio buttons.
  f.CX_KombinaceC1C2Change(1);
  EXPECT_TRUE(f.RB_Extremni->isEnabled());
  f.RB_Extremni->click();
  EXPECT_TRUE(w.Doc().RozhodujiciExtremni);
  // Editing it keeps it decisive (a new object takes its place).
  w.Frame->List->FocusRow(1);
  TDlg_1Kombi edit(w.Frame->List);
  edit.Setup(2, 1);
  edit.TE_Nazev->setText(QStringLiteral("Hlavní"));
  edit.accept();
  ASSERT_NE(w.Doc().RozhodujiciKombinace, nullptr);
  EXPECT_EQ(w.Doc().RozhodujiciKombinace->Name, "Hlavní");
  EXPECT_EQ(f.CX_KombinaceC1C2->currentText(), QString::fromUtf8("Hlavní"));
  // The table editor: the combination at the former position becomes decisive.
  w.Doc().RozhodujiciKombinace = &w.At(2);
  w.Frame->List->OnBeforeTable(w.List());
  {
    TSubForm_KombiTabulka table(w.Frame->List);
    table.Prepare();
    ASSERT_EQ(table.Records.size(), 3u);
    // Two equal numbers are refused; a load case no longer considered is not stored.
    table.Records[0].Number = 3;
    table.accept();
    EXPECT_EQ(log.Texts.back(), "Číslo kombinace: 3 se v seznamu kombinací vyskytuje vícekrát!");
    EXPECT_EQ(w.List().GetCount(), 3);
    table.Records[0].Number = 1;
    table.Records[2].Items[1].Considered = false;
    table.accept();
  }
  w.Frame->List->OnAfterTable(w.List());
  EXPECT_EQ(w.Doc().RozhodujiciKombinace, &w.At(2));
  EXPECT_EQ(w.At(2).GetCount(), 1);
  // Deleting it leaves none and an empty choice.
  w.Frame->List->Setup(&w.Doc().GetZatStavEntries(), &w.List(), w.Frame->List->Options);
  w.Frame->List->FocusRow(2);
  w.Frame->List->BB_OdstranitClick();
  EXPECT_EQ(w.Doc().RozhodujiciKombinace, nullptr);
  EXPECT_EQ(f.CX_KombinaceC1C2->currentIndex(), -1);
  EXPECT_EQ(f.CX_KombinaceC1C2->count(), 2);
}

// The new combination's load cases as the user ticks them: one click on a box ticks it and a
// second clears it, the box staying in view; "Přidej" adds the combination and keeps the
// dialog open with the ticks for the next one, so a second press adds a second combination of
// the same load cases, not an empty one.
TEST(DediraCombinations, AClickTicksALoadCaseAndASecondAddKeepsTheTicks) {
  CombinationWindow w;
  MessageLog log;
  ASSERT_NE(w.Frame, nullptr);
  const std::unique_ptr<TDlg_1Kombi> shown = w.ShownAddDialog();
  TDlg_1Kombi& dialog = *shown;
  TCellGrid& grid = *dialog.CG_ZatStavy;
  velt::test::ClickCell(grid, 1, 0);
  EXPECT_TRUE(dialog.Items[1].Considered);
  velt::test::ClickCell(grid, 0, 0);
  EXPECT_TRUE(dialog.Items[0].Considered);
  velt::test::ClickCell(grid, 0, 0);
  EXPECT_FALSE(dialog.Items[0].Considered);
  velt::test::ClickCell(grid, 0, 0);
  ASSERT_TRUE(dialog.Items[0].Considered);
  EXPECT_TRUE(dialog.Items[1].Considered);
  dialog.BB_Pridej->click();
  ASSERT_EQ(w.List().GetCount(), 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Nová kombinace"));
  dialog.BB_Pridej->click();
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  ASSERT_EQ(w.List().GetCount(), 2);
  EXPECT_EQ(w.At(0).GetCount(), 2);
  EXPECT_EQ(w.At(1).GetCount(), 2);
  EXPECT_EQ(w.At(1).Name, "Kombinace 2");
}

// "Tabulka" as the user meets it: every pair of columns in view, a tick taken off by a click (and
// Space putting it back and taking it off again) (its coefficient then not to be entered), the other coefficient typed and OK pressed at
// once: both are stored, and the table closes with its edit open without touching what is gone.
TEST(DediraCombinations, TheTableTakesClicksAndTypedCoefficients) {
  CombinationWindow w;
  MessageLog log;
  ASSERT_NE(w.Frame, nullptr);
  w.Add({{true, true}});
  ASSERT_EQ(w.List().GetCount(), 1);
  w.Frame->List->Setup(&w.Doc().GetZatStavEntries(), &w.List(), w.Frame->List->Options);
  bool seen = false;
  velt::test::WhenShown(velt::test::Named("TSubForm_KombiTabulka"), [&](QWidget* W) {
    auto* table = static_cast<TSubForm_KombiTabulka*>(W);
    seen = true;
    TCellGrid& grid = *table->CG_Kombinace;
    const TCells& cells = *grid.Cells();
    EXPECT_EQ(cells.FullShown(), 1);
    EXPECT_LE(cells.TotalWidth(), cells.ClientWidth());
    velt::test::ClickCell(grid, 0, 0);
    EXPECT_FALSE(table->Records[0].Items[0].Considered);
    velt::test::KeyToFocus(Qt::Key_Space);
    EXPECT_TRUE(table->Records[0].Items[0].Considered);
    velt::test::KeyToFocus(Qt::Key_Space);
    EXPECT_FALSE(table->Records[0].Items[0].Considered);
    EXPECT_FALSE(cells.CanEnter(0, 1));
    velt::test::ClickCell(grid, 0, 3);
    EXPECT_EQ(cells.CurrentColumn(), 3);
    // OK straight after typing: the open edit counts.
    velt::test::TypeToFocus(QStringLiteral("1.5"));
    table->BB_OK->click();
  });
  w.Frame->List->BB_Tabulka->click();
  ASSERT_TRUE(seen);
  ASSERT_EQ(w.List().GetCount(), 1);
  const TFKombinaceBase& k = w.At(0);
  ASSERT_EQ(k.GetCount(), 1);
  EXPECT_DOUBLE_EQ(k.GetTerm(k.GetBaseIndex())->Coef, 1.5);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The coefficient of a considered load case, typed into its cell and left, then the combination
// added: a number its cell cannot show (1e90, which the cell would cut to "1.0E+" and read as 0; 100)
// is refused naming the column, and the coefficient in use stays; a term switched off (0) or
// reversed (-1) is a coefficient a combination may hold, and is taken.
TEST(DediraCombinations, TheCoefficientCellRefusesANumberItCannotShow) {
  CombinationWindow w;
  ASSERT_NE(w.Frame, nullptr);
  const std::unique_ptr<TDlg_1Kombi> shown = w.ShownAddDialog();
  TDlg_1Kombi& dialog = *shown;
  TCellGrid& grid = *dialog.CG_ZatStavy;
  velt::test::ClickCell(grid, 0, 0);
  ASSERT_TRUE(dialog.Items[0].Considered);
  const struct {
    const char* Typed;
    bool Refused;
    double Coef;
  } cases[] = {{"1.35", false, 1.35},   {"1e90", true, 1.35},   {"1000", true, 1.35}, {"100", true, 1.35},
               {"-99.99", false, -99.99}, {"99.99", false, 99.99}, {"-1", false, -1},    {"0", false, 0}};
  for (const auto& c : cases) {
    MessageLog log;
    TCustomFloatEdit* cell = velt::test::EnterCell(grid, 0, 1);
    ASSERT_NE(cell, nullptr) << c.Typed;
    velt::test::TypeToFocus(QString::fromLatin1(c.Typed));
    velt::test::KeyToFocus(Qt::Key_Return);
    if (c.Refused) {
      ASSERT_EQ(log.Texts.size(), 1u) << c.Typed;
      EXPECT_EQ(log.Texts.front(), "Komb. souč.: Hodnota musí být v rozsahu <-99.99, 99.99>.") << c.Typed;
    } else {
      EXPECT_TRUE(log.Texts.empty()) << c.Typed << ": " << log.Texts.front();
    }
    // What the cell shows then is what the combination added takes.
    const std::int32_t count = w.List().GetCount();
    dialog.BB_Pridej->click();
    ASSERT_EQ(w.List().GetCount(), count + 1) << c.Typed << ": " << (log.Texts.empty() ? "" : log.Texts.back());
    const TFKombinaceBase& added = w.At(count);
    ASSERT_EQ(added.GetCount(), 1) << c.Typed;
    EXPECT_DOUBLE_EQ(added.GetTerm(added.GetBaseIndex())->Coef, c.Coef) << c.Typed;
  }
}

}  // namespace
