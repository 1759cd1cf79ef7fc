// Taking over a task document's profile, and computing every stage.

#include "QL_Base.h"
#include "QL_Base_1D.h"

#include "ComUtils.h"
#include "FClasses.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Passes its Compute calls to a log that belongs to the document, so the order of the calls over
// all stages can be read from one list. The pointer is borrowed, and without a log Compute does
// nothing.
class TTakeOverFaze : public TQLFaze {
  VELT_CLASS(TTakeOverFaze)
  TTakeOverFaze() = default;
  explicit TTakeOverFaze(TQLBase* base, std::vector<std::string>* log = nullptr)
      : TQLFaze(base), log_(log) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 10; }
  double TerrainAt(double) override { return 0; }
  void Compute() override {
    if (!log_) return;
    log_->push_back("compute " + std::to_string(GetFazeIndex()) +
                    (GetBase()->GetComputeBusy() ? " busy" : ""));
    // The entry is logged before the throw, so a failing stage still shows up in the log.
    if (fail_) throw Exception("stage fails");
  }
  std::vector<std::string>* log_ = nullptr;
  bool fail_ = false;
};
VELT_DEFINE_CLASS(TTakeOverFaze, TQLFaze)

class TTakeOverBase : public TQLBase {
  VELT_CLASS(TTakeOverBase)
  TTakeOverBase() : TQLBase(std::make_unique<TQLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 4; }
  void DeleteZemina(std::int32_t Index) override {
    // The name is read before the base's deletion runs, while the soil is still in the list at
    // Index.
    deleted.push_back(static_cast<TQLZemina*>(GetZeminy().GetItem(Index))->Nazev);
    TQLBase::DeleteZemina(Index);
  }
  bool AllStagesComputed() override {
    // Records whether the busy flag is still up at this point; the expected plain "computed" means
    // it was dropped before the follow-up.
    log.push_back(std::string("computed") + (GetComputeBusy() ? " busy" : ""));
    return answer;
  }
  std::vector<std::string> deleted;
  std::vector<std::string> log;
  bool answer = true;
};
VELT_DEFINE_CLASS(TTakeOverBase, TQLBase)

std::unique_ptr<TTakeOverBase> Document(std::vector<std::string> soils,
                                        std::vector<std::string> bodies = {}) {
  auto doc = std::make_unique<TTakeOverBase>();
  // Every stage gets the same log, the document's own, so stage entries and the follow-up's entry
  // share one sequence.
  for (int i = 0; i < 3; ++i) doc->GetFazeList().Add(new TTakeOverFaze(doc.get(), &doc->log));
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  for (const auto& name : soils) {
    auto* soil = new TQLZemina;
    soil->Nazev = name;
    // SetZemina takes the index by reference and -1 means append, so each soil needs a fresh
    // variable holding -1.
    std::int32_t index = -1;
    doc->SetZemina(index, soil);
  }
  for (const auto& name : bodies) {
    auto* body = new TQLZemina;
    body->Nazev = name;
    body->SetTuheTeleso(true);
    std::int32_t index = -1;
    doc->SetTuheTeleso(index, body);
  }
  // Adding soils marks the document as modified. The flag is lowered here so that a test finding
  // it raised knows that its own call did it.
  doc->SetModified(false);
  return doc;
}

std::vector<std::string> Names(const TQLZeminaList& list) {
  std::vector<std::string> names;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
    names.push_back(static_cast<TQLZemina*>(list.GetItem(i))->Nazev);
  return names;
}

TEST(QLBaseTakeOverProfile, SoilsAreReplacedByCopiesThroughTheSoilDeletion) {
  auto doc = Document({"Jíl", "Hlína"}, {"Beton"});
  auto task = Document({"Písek", "Štěrk", "Spraš"}, {"Skála"});
  doc->TakeOverProfile(*task, true, true, true);
  // Only the soils appear here, in list order. The rigid body "Beton" is replaced as well, but not
  // by way of DeleteZemina.
  EXPECT_EQ(doc->deleted, (std::vector<std::string>{"Jíl", "Hlína"}));
  EXPECT_EQ(Names(doc->GetZeminy()), (std::vector<std::string>{"Písek", "Štěrk", "Spraš"}));
  EXPECT_EQ(Names(doc->GetTuhaTelesa()), (std::vector<std::string>{"Skála"}));
  EXPECT_NE(&doc->GetZeminy(), &task->GetZeminy());
  // The lists and their items must be distinct objects, since the two documents are destroyed
  // independently of each other.
  EXPECT_NE(doc->GetZeminy().GetItem(1), task->GetZeminy().GetItem(1));
  EXPECT_TRUE(doc->GetModified());
}

TEST(QLBaseTakeOverProfile, WithoutSoilsNothingOfTheBaseChangesAndAssignmentNeedsBoth) {
  auto doc = Document({"Jíl"});
  auto task = Document({"Písek"});
  // The flags after the task are interfaces, assignment of soils to them, and soils. This base has
  // no interfaces of its own, so asking for them alone passes without an error and changes no
  // soil.
  doc->TakeOverProfile(*task, true, false, false);
  EXPECT_EQ(Names(doc->GetZeminy()), (std::vector<std::string>{"Jíl"}));
  // These are the three combinations in which at least one half of the assignment is missing; the
  // valid pair of both is covered by the test above.
  for (auto [interfaces, soils] :
       {std::pair{true, false}, std::pair{false, true}, std::pair{false, false}}) {
    try {
      doc->TakeOverProfile(*task, interfaces, true, soils);
      ADD_FAILURE() << "assignment without both soils and interfaces was taken";
    } catch (const EVeltException& e) {
      EXPECT_EQ(std::string(e.what()), "Interní chyba: QL_Base (1)");
    }
    // The refusal has to come before the first deletion, or the document would be left with its
    // soils half replaced.
    EXPECT_EQ(Names(doc->GetZeminy()), (std::vector<std::string>{"Jíl"}));
  }
}

TEST(QLBaseComputeAllStages, EveryStageInOrderWhileBusyThenTheFollowUpAnswers) {
  auto doc = Document({});
  // The opposite of the default answer, so that the result can only come from AllStagesComputed.
  doc->answer = false;
  EXPECT_FALSE(doc->ComputeAllStages());
  EXPECT_EQ(doc->log, (std::vector<std::string>{"compute 1 busy", "compute 2 busy",
                                                "compute 3 busy", "computed"}));
  EXPECT_FALSE(doc->GetComputeBusy());

  doc->log.clear();
  static_cast<TTakeOverFaze*>(doc->GetFazeList().GetFaze(2))->fail_ = true;
  EXPECT_THROW(doc->ComputeAllStages(), Exception);
  // Stage 2 logs and then throws, so stage 3 is not reached and the follow-up is not asked.
  EXPECT_EQ(doc->log, (std::vector<std::string>{"compute 1 busy", "compute 2 busy"}));
  // The busy flag has to fall on the way out of an exception too, or the document would stay busy
  // after one failed stage.
  EXPECT_FALSE(doc->GetComputeBusy());
}

class TTakeOverFaze1D : public TQLFaze1D {
  VELT_CLASS(TTakeOverFaze1D)
  explicit TTakeOverFaze1D(TQLBase* base = nullptr) : TQLFaze1D(base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = 10; }
  double TerrainAt(double) override { return 0; }
};
VELT_DEFINE_CLASS(TTakeOverFaze1D, TQLFaze1D)

class TTakeOverBase1D : public TQLBase1D {
  VELT_CLASS(TTakeOverBase1D)
  TTakeOverBase1D() : TQLBase1D(std::make_unique<TQLFaze1DList>()) {
    for (int i = 0; i < 2; ++i) GetFazeList().Add(new TTakeOverFaze1D(this));
    AktFaze = GetFazeList().GetFaze(1);
  }
  std::int32_t GetProgramKind() const override { return 4; }
};
VELT_DEFINE_CLASS(TTakeOverBase1D, TQLBase1D)

// A vertical profile: soils by name, then interfaces (depth, position of the soil in the list or
// -1) in the first stage.
std::unique_ptr<TTakeOverBase1D> Profile(std::vector<std::string> soils,
                                         std::vector<std::pair<double, int>> interfaces,
                                         double terrain) {
  auto doc = std::make_unique<TTakeOverBase1D>();
  for (const auto& name : soils) {
    auto* soil = new TQLZemina;
    soil->Nazev = name;
    std::int32_t index = -1;
    doc->SetZemina(index, soil);
  }
  TQLRozhrani1DList& list = doc->GetAktFaze()->GetRozhrani();
  // Leaves just the interfaces given by the caller, whatever a new stage starts with.
  list.Clear();
  for (auto [depth, soil] : interfaces) {
    auto* r = new TQLRozhrani1D;
    r->Hloubka = depth;
    // The caller counts soils from 0 and the soil list counts from 1, so position 0 becomes item
    // 1. The soils must already be in the document, because the interface points at the list's own
    // object.
    if (soil >= 0) r->Zemina = static_cast<TQLZemina*>(doc->GetZeminy().GetItem(soil + 1));
    list.Add(r);
  }
  doc->KotaTerenu = terrain;
  return doc;
}

// Each interface of a stage as "depth:soil name" ("-" for none).
std::vector<std::string> Interfaces(const TQLBase1D& doc, int stage) {
  std::vector<std::string> out;
  const TQLRozhrani1DList& list = doc.GetFazeList().GetFaze(stage)->GetRozhrani();
  // The bounds come from the list because the bases differ: interfaces are counted from 0, soils
  // from 1.
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const TQLRozhrani1D* r = list.GetRozhrani(i);
    char depth[32];
    // One decimal gives stable text to compare: 2.5 becomes "2.5" and 6 becomes "6.0".
    std::snprintf(depth, sizeof depth, "%.1f", r->Hloubka);
    out.push_back(std::string(depth) + ":" + (r->Zemina ? r->Zemina->Nazev : "-"));
  }
  return out;
}

TEST(QLBase1DTakeOverProfile, InterfacesWithOrWithoutTheAssignmentReachEveryStage) {
  auto task = Profile({"Písek", "Jíl"}, {{0.0, 0}, {2.5, 1}, {6.0, -1}}, 245.5);
  {
    auto doc = Profile({"Hlína"}, {{0.0, 0}}, 100.0);
    doc->TakeOverProfile(*task, true, true, true);
    const std::vector<std::string> expected = {"0.0:Písek", "2.5:Jíl", "6.0:-"};
    EXPECT_EQ(Interfaces(*doc, 1), expected);
    // Profile fills only the active stage of the task, yet both stages of the receiving document
    // get its interfaces.
    EXPECT_EQ(Interfaces(*doc, 2), expected);
    // The interfaces refer to the document's own copies of the soils.
    EXPECT_EQ(doc->GetAktFaze()->GetRozhrani().GetRozhrani(0)->Zemina, doc->GetZeminy().GetItem(1));
    EXPECT_DOUBLE_EQ(doc->KotaTerenu, 245.5);
  }
  {
    // Soils unticked: the interfaces only, without soils; the document's soils stay.
    auto doc = Profile({"Hlína"}, {{0.0, 0}}, 100.0);
    doc->TakeOverProfile(*task, true, false, false);
    // The task's interfaces do have soils, but those belong to the task; without the assignment
    // the references are left empty.
    EXPECT_EQ(Interfaces(*doc, 1), (std::vector<std::string>{"0.0:-", "2.5:-", "6.0:-"}));
    EXPECT_EQ(Names(doc->GetZeminy()), (std::vector<std::string>{"Hlína"}));
  }
  {
    // A task whose terrain elevation is not given leaves the document's.
    auto unset = Profile({"Písek"}, {{0.0, 0}}, UnsetDouble());
    auto doc = Profile({"Hlína"}, {{0.0, 0}}, 100.0);
    doc->TakeOverProfile(*unset, true, false, false);
    EXPECT_DOUBLE_EQ(doc->KotaTerenu, 100.0);
  }
}

TEST(QLBase1DTakeOverProfile, ATaskWithoutAVerticalProfileGivesNoInterfaces) {
  auto doc = Profile({"Hlína"}, {{0.0, 0}}, 100.0);
  // A document of the plain base, which has soils but no vertical profile to take interfaces from.
  auto task = Document({"Písek"});
  EXPECT_THROW(doc->TakeOverProfile(*task, true, false, true), EVeltException);
  // The soils were ticked too, yet they are untouched: the missing profile is noticed before
  // anything is replaced.
  EXPECT_EQ(Names(doc->GetZeminy()), (std::vector<std::string>{"Hlína"}));
  // With the interfaces unticked the kind of the task does not matter, and its soils are taken.
  doc->TakeOverProfile(*task, false, false, true);
  EXPECT_EQ(Names(doc->GetZeminy()), (std::vector<std::string>{"Písek"}));
}

}  // namespace
