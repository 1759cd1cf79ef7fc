// A point of an interface typed in the tunnel program's window beyond its world of -25 .. 25 m:
// the window asks before it widens the world or leaves the point out, or refuses the value; a typed
// point is never moved onto an edge nor lost without a word.

#include "BrenzoWholePathSupport.h"
#include "../DialogTestUtil.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_RadaBodu.h"
#include "RCEdits.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace brenzotest;
using velt::test::WhenShown;

// The tunnel window over a world of -25 .. 25 with its terrain at 0, in the interfaces mode; every
// box answered with Answer and its text kept.
struct ProfileWindow {
  explicit ProfileWindow(int Answer) : Answers(Answer) {
    auto doc = std::make_unique<TVozevBase>();
    doc->SetWorldRange(-25, 25);
    doc->GetRozhrani()->XMin = -25;
    doc->GetRozhrani()->XMax = 25;
    std::int32_t index = -1;
    auto* soil = new TQLZemina();
    doc->SetZemina(index, soil);
    AddInterface(*doc, 0, soil);
    doc->ProfilChanged();
    doc->SetModified(false);
    W.Take(std::move(doc));
    Frame = EnterMode<TSubForm_Profil2D>(*W.Form, kModeRozhrani);
  }
  TQLRozhrani2DList& List() const { return *W.Doc()->GetRozhrani(); }
  const TQLRadaBodu& Row(std::int32_t I) const { return *List().GetItem(List().GetBaseIndex() + I); }

  Window W{2};
  Messages Answers;
  TSubForm_Profil2D* Frame = nullptr;
};

// Points typed one after another in the point dialog ("Přidat" of the point panel).
void TypePoints(TSubForm_RadaBodu& Panel, const std::vector<TXYPt>& Points) {
  bool typed = false;
  WhenShown([](QWidget* W) { return dynamic_cast<TDlg_GEBod*>(W) != nullptr; }, [&](QWidget* W) {
    auto* dialog = static_cast<TDlg_GEBod*>(W);
    for (const TXYPt& p : Points) {
      dialog->FE_X->setText(QString::number(p.X));
      dialog->FE_Y->setText(QString::number(p.Y));
      Press(dialog->BB_Pridej);
    }
    typed = true;
    Press(dialog->BB_Storno);
  });
  Press(Panel.BB_PridatBod);
  ASSERT_TRUE(typed);
}

std::vector<TXYPt> Points(const TQLRadaBodu& Row) {
  std::vector<TXYPt> points;
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i)
    points.push_back(TXYPt{Row.GetPoint(i).X, Row.GetPoint(i).Y});
  return points;
}

std::string Shown(const std::vector<TXYPt>& Points) {
  std::string s;
  for (const TXYPt& p : Points) s += "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ") ";
  return s;
}

constexpr char kQuestion[] = "Bodů rozhraní mimo rozsah souřadnic x <-25.00; 25.00>: 1.";

// A new interface whose last typed point lies 1 cm past the right edge: the question comes first,
// and each answer does what it says, the point at the edge kept in every case.
TEST(KavrinInterfacePoint, ANewInterfaceTypedPastTheWorldEdgeIsAskedAbout) {
  struct Case {
    const char* why;
    std::vector<TXYPt> typed;
    int answer;
    double xMax;                // of the world afterwards
    std::vector<TXYPt> stored;  // the new interface's points; none: still being entered
  };
  const std::vector<Case> cases = {
      {"go on entering", {{-25, -5}, {10, -5}, {25.01, -6}}, mrCancel, 25, {}},
      {"widen the world", {{-25, -5}, {10, -5}, {25.01, -6}}, mrYes, 25.01, {{-25, -5}, {10, -5}, {25.01, -6}}},
      // Left out, the typed end goes and the line ends where it crosses the edge: from (10, -5)
      // to (25.01, -6) it sinks by 1 m over 15.01 m, 15 m of which lie inside.
      {"leave the point out", {{-25, -5}, {10, -5}, {25.01, -6}}, mrNo, 25,
       {{-25, -5}, {10, -5}, {25, -5 - 15 / 15.01}}},
      // The point at the edge is typed after the one past it: it stays whatever the answer.
      {"a point at the edge, widened", {{-25, -5}, {25.01, -5}, {25, -6}}, mrYes, 25.01,
       {{-25, -5}, {25, -6}, {25.01, -5}}},
      {"a point at the edge, the one past it left out", {{-25, -5}, {25.01, -5}, {25, -6}}, mrNo, 25,
       {{-25, -5}, {25, -6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ProfileWindow w(c.answer);
    ASSERT_NE(w.Frame, nullptr);
    Press(w.Frame->TB_RozhraniAdd);
    TypePoints(*w.Frame->RadaBodu, c.typed);
    ASSERT_EQ(w.Frame->NewRow->GetCount(), 3);
    Press(w.Frame->TB_OK);
    ASSERT_FALSE(w.Answers.Texts.empty()) << "taken without a question";
    EXPECT_NE(w.Answers.Texts[0].find(kQuestion), std::string::npos) << w.Answers.Texts[0];
    EXPECT_DOUBLE_EQ(w.W.Doc()->XMax, c.xMax);
    if (c.stored.empty()) {
      EXPECT_EQ(w.List().GetCount(), 1);
      ASSERT_NE(w.Frame->NewRow, nullptr);
      EXPECT_EQ(w.Frame->NewRow->GetCount(), 3);  // nothing lost: the user goes on entering
      continue;
    }
    ASSERT_EQ(w.List().GetCount(), 2) << w.Answers.Texts.back();
    const std::vector<TXYPt> stored = Points(w.Row(1));
    ASSERT_EQ(stored.size(), c.stored.size()) << Shown(stored);
    for (std::size_t i = 0; i < stored.size(); ++i) {
      EXPECT_NEAR(stored[i].X, c.stored[i].X, 1e-9) << Shown(stored);
      EXPECT_NEAR(stored[i].Y, c.stored[i].Y, 1e-9) << Shown(stored);
    }
  }
}

// Typed in the point dialog of an interface being edited: a point beyond the world is refused with
// the range in use and the interface stays as it was, an end that lies on the terrain as well.
TEST(KavrinInterfacePoint, APointTypedPastTheWorldInAnEditedInterfaceIsRefused) {
  struct Case {
    const char* why;
    bool add;            // a new point; else the first point edited
    TXYPt typed;
  };
  for (const Case c : {Case{"a new point past the right edge", true, {25.01, -4}},
                       Case{"the free end moved past the left edge", false, {-25.01, 0}}}) {
    SCOPED_TRACE(c.why);
    ProfileWindow w(mrYes);
    ASSERT_NE(w.Frame, nullptr);
    // A lens below the terrain from x -10 to 10: its ends lie on the terrain.
    Press(w.Frame->TB_RozhraniAdd);
    TypePoints(*w.Frame->RadaBodu, {{-10, -2}, {0, -3}, {10, -2}});
    Press(w.Frame->TB_OK);
    ASSERT_EQ(w.List().GetCount(), 2);
    w.Frame->SetFocusedRow(1);
    const std::vector<TXYPt> before = Points(w.Row(1));
    ASSERT_NEAR(before.front().X, -10, 1e-9) << Shown(before);
    ASSERT_NEAR(before.front().Y, 0, 1e-9) << Shown(before);
    w.Answers.Texts.clear();
    Press(w.Frame->TB_RozhraniEdit);
    ASSERT_EQ(w.Frame->State, 2);
    if (c.add) {
      TypePoints(*w.Frame->RadaBodu, {c.typed});
    } else {
      bool typed = false;
      WhenShown([](QWidget* W) { return dynamic_cast<TDlg_GEBod*>(W) != nullptr; }, [&](QWidget* W) {
        auto* dialog = static_cast<TDlg_GEBod*>(W);
        ASSERT_TRUE(dialog->FE_X->isEnabled());
        dialog->FE_X->setText(QString::number(c.typed.X));
        dialog->FE_Y->setText(QString::number(c.typed.Y));
        typed = true;
        Press(dialog->BB_OK);
        if (dialog->isVisible()) Press(dialog->BB_Storno);
      });
      w.Frame->RadaBodu->EditPoint(0);
      ASSERT_TRUE(typed);
    }
    ASSERT_FALSE(w.Answers.Texts.empty()) << "taken without a word";
    // A new point's field holds the range the interface's insert takes and refuses it as it is typed.
    const char* refusal = c.add ? "X: Hodnota musí být v rozsahu" : "Pořadnice X bodu je mimo rozsah";
    EXPECT_NE(w.Answers.Texts[0].find(refusal), std::string::npos) << w.Answers.Texts[0];
    EXPECT_DOUBLE_EQ(w.W.Doc()->XMin, -25);
    EXPECT_DOUBLE_EQ(w.W.Doc()->XMax, 25);
    const std::vector<TXYPt> after = Points(w.Row(1));
    ASSERT_EQ(after.size(), before.size()) << Shown(after);
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_DOUBLE_EQ(after[i].X, before[i].X) << Shown(after);
      EXPECT_DOUBLE_EQ(after[i].Y, before[i].Y) << Shown(after);
    }
  }
}

}  // namespace
