// Edits of beams and contacts across the stages: when the user is asked before a later stage's own
// change is overwritten, and how far a topology or stage edit reaches with each answer.

#include "Brenzo_StageRules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using velt::fem::TTransferChoice;
using Beam = TBrenzo_DediraPrvek;
using Contact = TBrenzo_Kontakt;

class StageRules : public ::testing::Test {
 protected:
  void SetUp() override { ProgramVariant = 1; }

  // Count stages; geometry beams 0 and 1, beam 0 corrected into two stage pieces and beam 1 into
  // one, every piece with a linked copy in each later stage, all active, b = 1.
  void Build(std::int32_t Count) {
    while (Doc->GetStages().GetCount() < Count) Doc->AddFaze();
    TBrenzoFaze& first = *Doc->GetFaze(1);
    first.AddDedira(new Beam(Doc.get()));
    first.AddDedira(new Beam(Doc.get()));
    for (std::int32_t parent : {0, 0, 1}) {
      auto* piece = new Beam(Doc.get());
      piece->IndexParent = parent;
      piece->KorigTopo = false;
      piece->Aktivni = true;
      first.AddDediraSit(piece);
    }
  }
  Beam& piece(std::int32_t Stage, std::int32_t Row) { return *Doc->GetFaze(Stage)->DediraySit->GetItem(Row); }
  // The width of one row over the stages, as "1.0 2.0 1.0".
  std::string widths(std::int32_t Row) {
    std::string r;
    for (std::int32_t s = 1; s <= Doc->GetStages().GetLastIndex(); ++s) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%s%.1f", r.empty() ? "" : " ", piece(s, Row).Sirka);
      r += buf;
    }
    return r;
  }
  std::string marks(std::int32_t Row) {
    std::string r;
    for (std::int32_t s = 1; s <= Doc->GetStages().GetLastIndex(); ++s) r += piece(s, Row).Zmena ? '1' : '0';
    return r;
  }
  std::string active(std::int32_t Row) {
    std::string r;
    for (std::int32_t s = 1; s <= Doc->GetStages().GetLastIndex(); ++s) r += piece(s, Row).Aktivni ? '1' : '0';
    return r;
  }
  // A question that counts its calls and answers Answer.
  std::function<TTransferChoice()> ask(TTransferChoice Answer) {
    return [this, Answer] {
      ++asked;
      return Answer;
    };
  }
  static void Widen(Beam& B) { B.Sirka = 2.0; }

  std::unique_ptr<TBrenzoBase> Doc = std::make_unique<TBrenzoBase>();
  int asked = 0;
};

TEST_F(StageRules, MarksOfTheDerivedPiecesDecideWhetherToAsk) {
  struct Case {
    const char* Name;
    std::vector<std::pair<std::int32_t, std::int32_t>> Marked;  // stage, row
    std::vector<std::int32_t> Rows;
    bool Any, FirstAll;
  };
  const std::vector<Case> cases = {
      {"no marks", {}, {0}, false, false},
      {"first stage wholly marked", {{1, 0}, {1, 1}}, {0}, false, true},
      {"first stage partly marked", {{1, 1}}, {0}, true, false},
      {"a later stage marked", {{3, 0}}, {0}, true, false},
      {"only another beam marked", {{2, 2}}, {0}, false, false},
      {"one of two selected beams marked", {{1, 2}}, {0, 1}, true, false},
  };
  for (const Case& c : cases) {
    Doc = std::make_unique<TBrenzoBase>();
    Build(3);
    for (auto [s, r] : c.Marked) piece(s, r).Zmena = true;
    const velt::fem::TStageMarks m = velt::fem::StageMarks<Beam>(*Doc, c.Rows);
    EXPECT_EQ(m.Any, c.Any) << c.Name;
    EXPECT_EQ(m.FirstStageAllMarked, c.FirstAll) << c.Name;
  }
}

TEST_F(StageRules, BeamWithoutPiecesCountsAsWhollyMarked) {
  while (Doc->GetStages().GetCount() < 2) Doc->AddFaze();
  Doc->GetFaze(1)->AddDedira(new Beam(Doc.get()));
  const velt::fem::TStageMarks m = velt::fem::StageMarks<Beam>(*Doc, {0});
  EXPECT_FALSE(m.Any);
  EXPECT_TRUE(m.FirstStageAllMarked);
}

TEST_F(StageRules, TopologyEditWithoutMarksReachesEveryStageSilently) {
  Build(3);
  ASSERT_TRUE(velt::fem::HandDownGeometryEdit<Beam>(*Doc, {0}, false, false, ask(TTransferChoice::Cancel), Widen));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(widths(0), "2.0 2.0 2.0");
  EXPECT_EQ(widths(1), "2.0 2.0 2.0");
  EXPECT_EQ(widths(2), "1.0 1.0 1.0");  // the other beam's piece
  for (std::int32_t s = 1; s <= 3; ++s) EXPECT_DOUBLE_EQ(Doc->GetFaze(s)->Dediray->GetItem(0)->Sirka, 2.0);
}

TEST_F(StageRules, TopologyEditAsksWhenALaterStageHasItsOwnChange) {
  struct Case {
    TTransferChoice Answer;
    bool Done;
    const char* Widths;
    const char* Marks;
  };
  // Stage 2 changed its piece 0 (b 1.5): unchanged stages end at it, all stages overwrite it.
  for (const Case& c : {Case{TTransferChoice::Cancel, false, "1.0 1.5 1.5 1.5", "0100"},
                        Case{TTransferChoice::Unchanged, true, "2.0 1.5 1.5 1.5", "0100"},
                        Case{TTransferChoice::All, true, "2.0 2.0 2.0 2.0", "0000"}}) {
    Doc = std::make_unique<TBrenzoBase>();
    asked = 0;
    Build(4);
    piece(2, 0).Zmena = true;
    Doc->GetFaze(2)->DediraySit->GetItem(0)->Sirka = 1.5;
    Doc->GetFaze(2)->DediraSitChanged(0, false);
    ASSERT_EQ(widths(0), "1.0 1.5 1.5 1.5");
    EXPECT_EQ(velt::fem::HandDownGeometryEdit<Beam>(*Doc, {0}, false, false, ask(c.Answer), Widen), c.Done);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(widths(0), c.Widths) << static_cast<int>(c.Answer);
    EXPECT_EQ(marks(0), c.Marks) << static_cast<int>(c.Answer);
    // The unmarked piece 1 of the same beam goes everywhere on either answer.
    EXPECT_EQ(widths(1), c.Done ? "2.0 2.0 2.0 2.0" : "1.0 1.0 1.0 1.0");
  }
}

TEST_F(StageRules, MovedBeamGoesEverywhereWithoutAQuestionAndDropsThePieces) {
  Build(3);
  piece(2, 0).Zmena = true;
  ASSERT_TRUE(velt::fem::HandDownGeometryEdit<Beam>(*Doc, {0}, true, false, ask(TTransferChoice::Cancel), Widen));
  EXPECT_EQ(asked, 0);
  for (std::int32_t s = 1; s <= 3; ++s) {
    EXPECT_EQ(Doc->GetFaze(s)->DediraySit->GetCount(), 0);
    EXPECT_DOUBLE_EQ(Doc->GetFaze(s)->Dediray->GetItem(0)->Sirka, 2.0);
  }
}

TEST_F(StageRules, FirstStageWhollyMarkedKeepsTheEditInTheGeometry) {
  Build(2);
  piece(1, 0).Zmena = piece(1, 1).Zmena = true;
  ASSERT_TRUE(velt::fem::HandDownGeometryEdit<Beam>(*Doc, {0}, false, false, ask(TTransferChoice::All), Widen));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(widths(0), "1.0 1.0");
  EXPECT_DOUBLE_EQ(Doc->GetFaze(2)->Dediray->GetItem(0)->Sirka, 2.0);
}

TEST_F(StageRules, StageEditAsksOnlyWhenALaterStageIsMarked) {
  Build(4);
  // Stage 3 has its own change; stage 4 inherits it.
  piece(3, 0).Zmena = true;
  EXPECT_FALSE(velt::fem::LaterStagesMarked<Beam>(*Doc, *Doc->GetFaze(3), {0}));
  EXPECT_TRUE(velt::fem::LaterStagesMarked<Beam>(*Doc, *Doc->GetFaze(2), {0}));
  EXPECT_TRUE(velt::fem::LaterStagesMarked<Beam>(*Doc, *Doc->GetFaze(1), {1, 0, 7}));

  TBrenzoFaze& second = *Doc->GetFaze(2);
  auto store = [](Beam& B) {
    B.Sirka = 2.0;
    B.Zmena = true;  // the dialog's "Změna parametrů"
  };
  EXPECT_FALSE(velt::fem::HandDownStageEdit<Beam>(*Doc, second, {0}, true, true, false, ask(TTransferChoice::Cancel), store));
  EXPECT_EQ(widths(0), "1.0 1.0 1.0 1.0");
  ASSERT_TRUE(velt::fem::HandDownStageEdit<Beam>(*Doc, second, {0}, true, true, false, ask(TTransferChoice::Unchanged), store));
  EXPECT_EQ(widths(0), "1.0 2.0 1.0 1.0");
  EXPECT_EQ(marks(0), "0110");
  ASSERT_TRUE(velt::fem::HandDownStageEdit<Beam>(*Doc, second, {0}, true, true, false, ask(TTransferChoice::All), store));
  EXPECT_EQ(widths(0), "1.0 2.0 2.0 2.0");
  EXPECT_EQ(marks(0), "0100");
  EXPECT_EQ(asked, 3);
  // Now nothing later is marked: the next edit goes down without a question.
  ASSERT_TRUE(velt::fem::HandDownStageEdit<Beam>(*Doc, *Doc->GetFaze(1), {1}, true, true, false, ask(TTransferChoice::Cancel), store));
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(widths(1), "2.0 2.0 2.0 2.0");
}

TEST_F(StageRules, DeactivationReachesLaterStagesOfEqualActivity) {
  Build(4);
  piece(3, 0).Aktivni = false;
  auto none = [](Beam&) {};
  ASSERT_TRUE(velt::fem::HandDownStageEdit<Beam>(*Doc, *Doc->GetFaze(2), {0}, false, true, false, nullptr, none));
  EXPECT_EQ(active(0), "1001");
  // Several rows without their parameters: activity only, each marked row untouched otherwise.
  piece(4, 1).Zmena = true;
  ASSERT_TRUE(velt::fem::HandDownStageEdit<Beam>(*Doc, *Doc->GetFaze(1), {1, 2}, false, false, true,
                                                 ask(TTransferChoice::Cancel), Widen));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(active(1), "0000");
  EXPECT_EQ(active(2), "0000");
  EXPECT_EQ(widths(1), "1.0 1.0 1.0 1.0");
  EXPECT_EQ(marks(2), "0000");
}

TEST_F(StageRules, AStageEditNamesTheLaterStagesItsActivityReached) {
  Build(4);
  auto none = [](Beam&) {};
  std::vector<std::int32_t> carried{9};
  // The usual sequence of a lining: off in stage 1 goes on into every later stage, on again in
  // stage 2 into stages 3 and 4; off before the excavation, on from it.
  ASSERT_TRUE(
      velt::fem::HandDownStageEdit<Beam>(*Doc, *Doc->GetFaze(1), {0}, false, true, false, nullptr, none, &carried));
  EXPECT_EQ(active(0), "0000");
  EXPECT_EQ(carried, (std::vector<std::int32_t>{2, 3, 4}));
  ASSERT_TRUE(
      velt::fem::HandDownStageEdit<Beam>(*Doc, *Doc->GetFaze(2), {0}, true, true, false, nullptr, none, &carried));
  EXPECT_EQ(active(0), "0111");
  EXPECT_EQ(carried, (std::vector<std::int32_t>{3, 4}));
  // A later stage of another activity ends the walk: stage 1 on again stays in stage 1.
  ASSERT_TRUE(
      velt::fem::HandDownStageEdit<Beam>(*Doc, *Doc->GetFaze(1), {0}, true, true, false, nullptr, none, &carried));
  EXPECT_EQ(active(0), "1111");
  EXPECT_TRUE(carried.empty());
  // Rows reaching different stages name each stage once, in order.
  piece(3, 2).Aktivni = piece(4, 2).Aktivni = false;
  ASSERT_TRUE(velt::fem::HandDownStageEdit<Beam>(*Doc, *Doc->GetFaze(1), {2, 1}, false, true, false, nullptr, none,
                                                 &carried));
  EXPECT_EQ(active(1), "0000");
  EXPECT_EQ(active(2), "0000");
  EXPECT_EQ(carried, (std::vector<std::int32_t>{2, 3, 4}));
  // The last stage has nothing to carry into.
  ASSERT_TRUE(
      velt::fem::HandDownStageEdit<Beam>(*Doc, *Doc->GetFaze(4), {0}, false, true, false, nullptr, none, &carried));
  EXPECT_EQ(active(0), "1110");
  EXPECT_TRUE(carried.empty());
}

TEST_F(StageRules, SelectedRowsWithTheirParametersAreMarkedInTheStage) {
  Build(3);
  piece(3, 2).Zmena = true;
  ASSERT_TRUE(velt::fem::HandDownStageEdit<Beam>(*Doc, *Doc->GetFaze(2), {1, 2}, true, true, true,
                                                 ask(TTransferChoice::All), Widen));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(marks(1), "010");
  EXPECT_EQ(marks(2), "010");
  EXPECT_EQ(widths(2), "1.0 2.0 2.0");
}

TEST_F(StageRules, ContactsFollowTheSameRulesAndKeepTheirStageMarks) {
  while (Doc->GetStages().GetCount() < 3) Doc->AddFaze();
  TBrenzoFaze& first = *Doc->GetFaze(1);
  first.AddKontakt(new Contact(Doc.get()));
  auto* piece = new Contact(Doc.get());
  piece->IndexParent = 0;
  piece->Aktivni = true;
  first.AddKontaktSit(piece);
  auto stageContact = [&](std::int32_t s) { return Doc->GetFaze(s)->KontaktySit->GetItem(0); };
  // The dialog leaves its own mark on the geometry contact: the unmarked stage contacts take the
  // values but not the mark.
  auto store = [](Contact& C) {
    C.Soudrznost = 5;
    C.Zmena = true;
  };
  ASSERT_TRUE(velt::fem::HandDownGeometryEdit<Contact>(*Doc, {0}, false, true, ask(TTransferChoice::Cancel), store));
  EXPECT_EQ(asked, 0);
  for (std::int32_t s = 1; s <= 3; ++s) {
    EXPECT_DOUBLE_EQ(stageContact(s)->Soudrznost, 5) << s;
    EXPECT_FALSE(stageContact(s)->Zmena) << s;
  }
  stageContact(2)->Zmena = true;
  auto weaker = [](Contact& C) { C.Soudrznost = 3; };
  ASSERT_TRUE(velt::fem::HandDownGeometryEdit<Contact>(*Doc, {0}, false, true, ask(TTransferChoice::Unchanged), weaker));
  EXPECT_EQ(asked, 1);
  EXPECT_DOUBLE_EQ(stageContact(1)->Soudrznost, 3);
  EXPECT_DOUBLE_EQ(stageContact(2)->Soudrznost, 5);
  EXPECT_DOUBLE_EQ(stageContact(3)->Soudrznost, 5);
  EXPECT_TRUE(stageContact(2)->Zmena);
}

}  // namespace
