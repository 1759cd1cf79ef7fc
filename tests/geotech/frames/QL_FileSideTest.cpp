// The text output of a main window finishes every stage it prepared, also when a later stage's
// preparation throws.
#include "FrameHost.h"
#include "QL_FileSide.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A stage that counts its output steps; one of them may refuse to prepare.
class TCountingFaze : public velt::test::THostFaze {
 public:
  explicit TCountingFaze(TQLBase* Base, bool Throws) : THostFaze(Base), Throws(Throws) {}
  void PrepareOutput() override {
    if (Throws) throw std::runtime_error("the stage cannot prepare its output");
    ++Prepared;
  }
  void PrepareOutput2() override { ++MarksApplied; }
  void FinishOutput() override {
    if (Prepared > Finished) ++Finished;
  }
  bool Throws = false;
  int Prepared = 0, MarksApplied = 0, Finished = 0;
};

TEST(TextOutput, AStageThatFailsToPrepareLeavesNoOtherStageUnfinished) {
  velt::test::THostDocument doc;
  TCountingFaze* stages[3];
  for (int i = 0; i < 3; ++i) {
    stages[i] = new TCountingFaze(&doc, i == 1);
    doc.GetFazeList().Add(stages[i]);
  }
  int shown = 0, afterwards = 0;
  EXPECT_THROW(velt::RunTextOutput(
                   doc, nullptr, [&](velt::report::IReportItem*) { ++shown; }, [&] { ++afterwards; }),
               std::runtime_error);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(afterwards, 1);
  EXPECT_FALSE(doc.GetOutputBusy());
  // The first stage was prepared: its marks went onto its output before it gave them back.
  EXPECT_EQ(stages[0]->Prepared, 1);
  EXPECT_EQ(stages[0]->MarksApplied, 1);
  EXPECT_EQ(stages[0]->Finished, 1);
  EXPECT_EQ(stages[2]->Prepared, 0);

  // Without a failure every stage goes through all three steps once.
  stages[1]->Throws = false;
  for (TCountingFaze* s : stages) s->Prepared = s->MarksApplied = s->Finished = 0;
  velt::RunTextOutput(doc, nullptr, [&](velt::report::IReportItem*) { EXPECT_TRUE(doc.GetOutputBusy()); }, nullptr);
  for (TCountingFaze* s : stages) {
    EXPECT_EQ(s->Prepared, 1);
    EXPECT_EQ(s->MarksApplied, 1);
    EXPECT_EQ(s->Finished, 1);
  }
  EXPECT_FALSE(doc.GetOutputBusy());
}

}  // namespace
