// The foundation-load frame of the settlement programs in the pile window: new loads and their
// names, insertion, what the pile offers against the spread footing, and deleting selected rows.

#include "FConst.h"
#include "QLZ_ListGrid.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "SEDZ_Zatizeni.h"
#include "TormelWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::pilota;
using tormeltest::MessageLog;
using tormeltest::Window;

// A window already switched to the loads mode, with its message boxes caught by the log. The
// constructor clicks the mode button first, because only then is the current frame the one for
// loads; the cast leaves frame null if another frame came up, so each test that builds Loads
// asserts it before use.
struct Loads {
  Loads() {
    w.Button(kModeZatizeni)->click();
    frame = dynamic_cast<TSubForm_SedZatizeni*>(w.Form->CurrentFrame());
  }
  TSedZatizeniList& List() { return w.Stage().GetZatizeni(); }
  // P counts from 0, while the list counts from its own base index, hence the sum. The item is
  // dereferenced unchecked, so P must lie below GetCount().
  TSedZatizeni& Load(std::int32_t P) { return *List().GetItem(List().GetBaseIndex() + P); }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < List().GetCount(); ++i) out.push_back(Load(i).Nazev);
    return out;
  }
  // Each time the dialog opens: Step on it, then Storno.
  void OnDialog(std::function<void(TSEDZ_Dlg_1_Zatizeni&)> Step) {
    // The handler runs in place of the dialog's own execution. Step is captured by copy, because
    // the button is clicked after OnDialog has returned. The result is Rejected, so a load that
    // turns up in the list came from a click on BB_Pridej inside Step and not from closing the
    // dialog.
    frame->OnExecuteDialog = [this, Step](TSEDZ_Dlg_1_Zatizeni& D) {
      // Read before Step runs, since Step may type another name.
      names.push_back(D.TE_Nazev->text().toStdString());
      Step(D);
      return static_cast<int>(QDialog::Rejected);
    };
  }
  Window w;
  MessageLog log;
  TSubForm_SedZatizeni* frame = nullptr;
  std::vector<std::string> names;  // the name each dialog opened with
};

TEST(SedZatizeni, TheFirstLoadIsNumberOneAndTheNextCopiesTheFocusedOne) {
  Loads l;
  ASSERT_NE(l.frame, nullptr);
  // With an empty list there is nothing to edit; the same button is checked again once one load
  // exists.
  EXPECT_FALSE(l.frame->BB_Editovat->isEnabled());
  l.OnDialog([](TSEDZ_Dlg_1_Zatizeni& D) {
    EXPECT_EQ(D.windowTitle(), QString::fromUtf8("Nové zatížení"));
    D.FE_N->SetValue(800);
    D.FE_Hx->SetValue(40);
    D.BB_Pridej->click();
  });
  l.frame->BB_Pridat->click();
  ASSERT_EQ(l.List().GetCount(), 1);
  EXPECT_EQ(l.Load(0).Nazev, "Zatížení číslo: 1");
  EXPECT_EQ(l.Load(0).N, 800);
  EXPECT_TRUE(l.frame->BB_Editovat->isEnabled());
  // The second dialog starts from the focused load's values under the next number.
  TIO_SedZatizeni_Rec seen;
  l.OnDialog([&](TSEDZ_Dlg_1_Zatizeni& D) {
    // The record is taken before the click, so it holds what the dialog opened with: N 800 and Hx
    // 40 from load 1, with nothing typed here.
    seen = D.GetRecord();
    D.BB_Pridej->click();
  });
  l.frame->BB_Pridat->click();
  // The second OnDialog call replaces the handler but keeps the vector, so the names of both
  // dialogs are here in order.
  EXPECT_EQ(l.names, (std::vector<std::string>{"Zatížení číslo: 1", "Zatížení číslo: 2"}));
  EXPECT_EQ(seen.N, 800);
  EXPECT_EQ(seen.Hx, 40);
  ASSERT_EQ(l.List().GetCount(), 2);
  EXPECT_EQ(l.Load(1).Nazev, "Zatížení číslo: 2");
  EXPECT_EQ(list_grid::RowCount(l.frame->CG_Zatizeni), 2);
  EXPECT_TRUE(l.w.Doc().GetModified());
  // The streamed front() is evaluated only when the check fails, and then the log has at least one
  // text.
  EXPECT_TRUE(l.log.Texts.empty()) << l.log.Texts.front();
}

TEST(SedZatizeni, AZeroLoadIsRefusedAndThreeInsertedLoadsLandAtOneIndex) {
  Loads l;
  ASSERT_NE(l.frame, nullptr);
  l.w.AddLoad(100, "A");
  l.w.AddLoad(200, "B");
  // AddLoad puts the loads straight into the stage and not through the frame, so the document is
  // handed over again before a row is focused.
  l.frame->SetDocument(&l.w.Doc());
  // Rows count from 0: row 1 is B, and the new loads must land before it.
  list_grid::SetFocusedRow(l.frame->CG_Zatizeni, 1);
  l.OnDialog([](TSEDZ_Dlg_1_Zatizeni& D) {
    EXPECT_EQ(D.BB_Pridej->text(), QString::fromUtf8("&Vsuň"));
    // The zero load brings one message and no row. The same dialog stays in use for the three
    // loads that follow.
    D.FE_N->SetValue(0);
    D.BB_Pridej->click();
    for (const char* name : {"x", "y", "z"}) {
      D.TE_Nazev->setText(QString::fromLatin1(name));
      // On the first pass the field still holds the refused 0, so N has to be typed again.
      D.FE_N->SetValue(5);
      D.BB_Pridej->click();
    }
  });
  l.frame->BB_Vsunout->click();
  EXPECT_EQ(l.log.Texts, std::vector<std::string>{"Je zadána nulová hodnota zatížení!"});
  // Each insertion takes index 1 and pushes the earlier ones down: A x B, then A y x B, then A z y
  // x B. The typed order therefore comes out reversed.
  EXPECT_EQ(l.Names(), (std::vector<std::string>{"A", "z", "y", "x", "B"}));
  EXPECT_EQ(list_grid::RowCount(l.frame->CG_Zatizeni), 5);
}

// A document of the spread-footing program's kind.
class TKind4 : public TPilotaBase {
 public:
  std::int32_t GetProgramKind() const override { return kFootingProgramKind; }
};

TEST(SedZatizeni, ThePileTakesNoTensionAndHasNoServiceLoads) {
  for (bool footing : {false, true}) {
    SCOPED_TRACE(footing);
    TKind4 kind4;
    TPilotaBase pile;
    // Both documents exist in each pass; the flag picks the one that the frame and the dialog are
    // given, and it doubles as the expected value of the checks that differ between the programs.
    TPilotaBase& doc = footing ? static_cast<TPilotaBase&>(kind4) : pile;
    TSubForm_SedZatizeni frame;
    frame.SetDocument(&doc);
    // Qt reports a widget as visible only when its window is shown too, so without show() the
    // footing pass would fail.
    frame.show();
    EXPECT_EQ(list_grid::ColumnVisible(frame.CG_Zatizeni, 6), footing);
    EXPECT_EQ(frame.BB_GeneraceProvozni->isVisible(), footing);
    TSEDZ_Dlg_1_Zatizeni dialog(&frame, 1, doc.GetProgramKind());
    dialog.show();
    EXPECT_EQ(dialog.RB_Vypoctove->isVisible(), footing);
    EXPECT_EQ(dialog.RB_Provozni->isVisible(), footing);
    dialog.FE_N->setText(QStringLiteral("-10"));
    // A negative N is tension: the pile's field refuses -10, the footing's takes it.
    EXPECT_EQ(dialog.FE_N->PassesChecks(ecFormat | ecRange), footing);
    dialog.FE_N->setText(QStringLiteral("0"));
    // Zero passes the field in both programs; a load of nothing but zeros is turned down later, by
    // the add button.
    EXPECT_TRUE(dialog.FE_N->PassesChecks(ecFormat | ecRange));
    // No foundation carries a load of 1e90, a force or a moment; a moment may act either way.
    for (TFloatEdit* e : {dialog.FE_N, dialog.FE_Mx, dialog.FE_My, dialog.FE_Hx, dialog.FE_Hy}) {
      e->setText(QStringLiteral("1E90"));
      EXPECT_FALSE(e->PassesChecks(ecFormat | ecRange)) << e->objectName().toStdString();
    }
    // The moment's range is bounded on the negative side as well, yet -1 is inside it for both
    // programs.
    dialog.FE_Mx->setText(QStringLiteral("-1E90"));
    EXPECT_FALSE(dialog.FE_Mx->PassesChecks(ecFormat | ecRange));
    dialog.FE_Mx->setText(QStringLiteral("-1"));
    EXPECT_TRUE(dialog.FE_Mx->PassesChecks(ecFormat | ecRange));
  }
}

TEST(SedZatizeni, DeletingSelectedRowsRemovesExactlyThem) {
  Loads l;
  ASSERT_NE(l.frame, nullptr);
  for (const char* name : {"1", "2", "3", "4", "5"}) l.w.AddLoad(10, name);
  l.frame->SetDocument(&l.w.Doc());
  // Rows 1, 2 and 4 are the loads 2, 3 and 5. The gap matters: once two loads are gone only three
  // remain, so a row number kept from before the deletion would miss load 5.
  for (int row : {1, 2, 4}) list_grid::SetSelected(l.frame->CG_Zatizeni, row, true);
  l.log.Answer = [](const TMessageRequest&) { return static_cast<int>(mrYes); };
  l.frame->BB_Odstranit->click();
  EXPECT_EQ(l.log.Texts, std::vector<std::string>{"Chcete odstranit všechna vybraná zatížení (aktuální počet: 3 z 5)"});
  EXPECT_EQ(l.Names(), (std::vector<std::string>{"1", "4"}));
  EXPECT_EQ(list_grid::RowCount(l.frame->CG_Zatizeni), 2);
  // One focused row, no selection: asked by name; No keeps it.
  l.log.Texts.clear();
  // After the deletion row 1 holds the load named 4, which is the name the question must quote.
  list_grid::SetFocusedRow(l.frame->CG_Zatizeni, 1);
  l.log.Answer = [](const TMessageRequest&) { return static_cast<int>(mrNo); };
  l.frame->BB_Odstranit->click();
  EXPECT_EQ(l.log.Texts, std::vector<std::string>{"Chcete odstranit zatížení: 4"});
  EXPECT_EQ(l.List().GetCount(), 2);
}

TEST(SedZatizeni, AnEditWritesTheLoadAndItsOlderMoments) {
  Loads l;
  ASSERT_NE(l.frame, nullptr);
  l.w.AddLoad(100, "A");
  l.frame->SetDocument(&l.w.Doc());
  list_grid::SetFocusedRow(l.frame->CG_Zatizeni, 0);
  // Here the handler returns Accepted, unlike OnDialog: an edit is taken over through the dialog's
  // result and not through the add button.
  l.frame->OnExecuteDialog = [](TSEDZ_Dlg_1_Zatizeni& D) {
    EXPECT_FALSE(D.BB_Pridej->isVisible());
    D.FE_Mx->SetValue(12);
    D.FE_My->SetValue(7);
    return static_cast<int>(QDialog::Accepted);
  };
  l.frame->BB_Editovat->click();
  EXPECT_EQ(l.Load(0).Mx, 12);
  EXPECT_EQ(l.Load(0).MxOld, 12);
  // The older My has the opposite sign, so 7 is stored as -7, while the older Mx keeps its sign. N
  // was not touched and stays 100.
  EXPECT_EQ(l.Load(0).MyOld, -7);
  EXPECT_EQ(l.Load(0).N, 100);
}

TEST(SedZatizeni, ForcesAndMomentsShowTheUnitsOfTheirQuantities) {
  // The tolerance is a global; it is put back at the end so that later tests in this process start
  // from the same value.
  const double tolerance = CompareTolerance;
  QLUnitsInit();
  // The user's units: forces in MN, moments in kNm (the moment object's own choice).
  ASSERT_EQ(QLUnit(ql_unit::kForce)->SetUnit(1), com::S_OK);
  {
    // The inner block ends the life of the document, the frame and the dialog before QLUnitsExit
    // takes the unit objects away.
    TPilotaBase doc;
    TSubForm_SedZatizeni frame;
    frame.SetDocument(&doc);
    TSEDZ_Dlg_1_Zatizeni dialog(&frame, 1, doc.GetProgramKind());
    // Columns 1, 4 and 5 are forces and follow the chosen MN; 2 and 3 are moments and stay in kNm.
    const std::pair<int, const char*> columns[] = {{1, "[MN]"}, {2, "[kNm]"}, {3, "[kNm]"}, {4, "[MN]"}, {5, "[MN]"}};
    for (const auto& [column, unit] : columns)
      EXPECT_EQ(list_grid::Header(frame.CG_Zatizeni, column, 1), QLatin1String(unit)) << column;
    const std::pair<const char*, const char*> labels[] = {
        {"FE_N_Unit", "[MN]"}, {"FE_Mx_Unit", "[kNm]"}, {"FE_My_Unit", "[kNm]"}, {"FE_Hx_Unit", "[MN]"}, {"FE_Hy_Unit", "[MN]"}};
    for (const auto& [name, unit] : labels) {
      auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
      ASSERT_NE(label, nullptr) << name;
      EXPECT_EQ(label->text(), QLatin1String(unit)) << name;
    }
    dialog.FE_N->SetValue(1.5);
    // The value set is shown as it is, with two decimals; it is not divided by 1000 on the way to
    // MN.
    EXPECT_EQ(dialog.FE_N->text().trimmed(), QStringLiteral("1.50"));
  }
  QLUnitsExit();
  CompareTolerance = tolerance;
  // Without the unit objects the loads' own units.
  TPilotaBase doc;
  // This dialog is built after QLUnitsExit, so N falls back to kN although MN was chosen before.
  TSEDZ_Dlg_1_Zatizeni dialog(nullptr, 1, doc.GetProgramKind());
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("FE_Mx_Unit"))->text(), QStringLiteral("[kNm]"));
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("FE_N_Unit"))->text(), QStringLiteral("[kN]"));
}

}  // namespace
