// The tunnel document and its phases without a mesh: propagation of excavations and monitors,
// the links over appended and deleted phases and through the stream, the accumulated region
// loads, the stream of a finite-element file, the solver-input lines on a hand-made mesh, and
// the report tree.

#include "Brenzo_SolverInputParts.h"
#include "QL_Zeminy.h"
#include "Vozev_Base.h"

#include "../model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds an excavation that nobody here owns yet: the tests hand the raw pointer straight to
// AddExcavation and don't delete it. Fraction is a percentage, so 40 leaves 60 for later phases.
// Regions are zero-based region indexes.
TVozev_Excavation* NewExcavation(double Fraction, std::vector<std::int32_t> Regions = {}) {
  auto* e = new TVozev_Excavation();
  e->Fraction = Fraction;
  for (std::int32_t r : Regions) e->Regions->Add(r);
  return e;
}

// Kind 0 is a point monitor and is given A alone, with B left at the origin; kind 1 is a segment
// from A to B. A monitor that is only checked, and not added to a phase, has to be freed by the
// test, which then wraps it in a unique_ptr.
TVozev_Monitor* NewMonitor(std::int32_t Kind, TXYPt A, TXYPt B = {0, 0}) {
  auto* m = new TVozev_Monitor();
  m->Typ = Kind;
  m->StartPoint = A;
  m->EndPoint = B;
  return m;
}

// Both settings are process-wide, so they are put in place before a test builds its first document
// and set back to 1 and null afterwards. Without the reset, later tests in the same binary would
// run with tunnel stages.
class VozevPhases : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramVariant = 2;
    velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
  }
  void TearDown() override {
    ProgramVariant = 1;
    velt::fem::SetTunnelStageClass(nullptr);
  }
  // A document of Count phases.
  std::unique_ptr<TVozevBase> Document(std::int32_t Count) {
    auto doc = std::make_unique<TVozevBase>();
    // A new document already has one phase, so the loop starts at 1 and Document(1) appends
    // nothing.
    for (std::int32_t i = 1; i < Count; ++i) doc->AddPhase();
    return doc;
  }
  // Phases are counted from 1, while the items inside a phase's lists are counted from 0.
  static std::int32_t Excavations(TVozevBase& Doc, std::int32_t Phase) {
    return Doc.GetVozevFaze(Phase)->Excavations->GetCount();
  }
  // Writes the document and reads it back under the same context, then runs Loaded on the result
  // as a last step. The position check shows that the reader consumed exactly what the writer
  // produced; it is an EXPECT because gtest's ASSERT macros can't be used in a function that
  // returns a value.
  static std::unique_ptr<TVozevBase> Reread(const TVozevBase& Doc, std::int32_t Context = kVozevFileTunnel) {
    TMemoryStream s;
    WriteObject(s, &Doc, Context);
    s.SetPosition(0);
    auto read = velt::ReadObjectAs<TVozevBase>(s, Context);
    EXPECT_EQ(s.GetPosition(), s.GetSize());
    read->Loaded();
    return read;
  }
};

// The document answers variant 1 even though the fixture has set the global ProgramVariant to 2.
// Building it must also leave it unmodified.
TEST_F(VozevPhases, NewDocumentHasTunnelPhasesAndAnswersVariantOne) {
  auto doc = Document(1);
  EXPECT_EQ(doc->GetProgramVariant(), 1);
  EXPECT_EQ(doc->GetProgramKind(), 17);
  ASSERT_NE(dynamic_cast<TVozevFaze*>(doc->GetFaze(1)), nullptr);
  EXPECT_NE(dynamic_cast<TVozevFazeList*>(&doc->GetStages()), nullptr);
  EXPECT_FALSE(doc->GetModified());
}

// The copy takes what is left of 100 %: 40 in phase 2 gives 60 in phase 3. The sum is then 100, so
// phase 4 gets no copy, and phase 1 is not touched because propagation runs forwards only.
TEST_F(VozevPhases, AnIncompleteExcavationIsCopiedIntoTheNextPhaseOnly) {
  auto doc = Document(4);
  TVozevFaze& second = *doc->GetVozevFaze(2);
  second.AddExcavation(-1, NewExcavation(40));
  EXPECT_EQ(Excavations(*doc, 1), 0);
  ASSERT_EQ(Excavations(*doc, 3), 1);
  EXPECT_EQ(Excavations(*doc, 4), 0);
  TVozev_Excavation& copy = *doc->GetVozevFaze(3)->Excavations->GetItem(0);
  EXPECT_DOUBLE_EQ(copy.Fraction, 60);
  EXPECT_EQ(copy.Prev, second.Excavations->GetItem(0));
  EXPECT_EQ(second.Excavations->GetItem(0)->Next, &copy);
  // The original and its continuation count as one excavation: the counter has moved to 1 only,
  // although two objects exist.
  EXPECT_EQ(copy.Number, 1);
  EXPECT_EQ(doc->ExcavationCounter, 1);
  // The chain is complete in phase 3: a fifth phase gets nothing.
  doc->AddPhase();
  EXPECT_EQ(Excavations(*doc, 4), 0);
  EXPECT_EQ(Excavations(*doc, 5), 0);
}

// The boundary case: with 100 % taken at once there is no remainder, and an empty 0 % copy must
// not appear.
TEST_F(VozevPhases, ExactlyOneHundredIsCompleteAndMakesNoCopy) {
  auto doc = Document(3);
  doc->GetVozevFaze(1)->AddExcavation(-1, NewExcavation(100));
  EXPECT_EQ(Excavations(*doc, 2), 0);
}

// Follows a chain that first grows and then collapses. Adding 20 % gives phase 2 a copy of 80 %,
// which completes the chain, so phase 3 starts out empty.
TEST_F(VozevPhases, ReachingOneHundredDeletesTheLaterCopies) {
  auto doc = Document(4);
  doc->GetVozevFaze(1)->AddExcavation(-1, NewExcavation(20));
  // Writing Fraction changes this one object only; the later phases follow when ExcavationChanged
  // is called with the item's index. Here 20 + 30 = 50, so phase 3 gains a copy with the remaining
  // 50 %.
  doc->GetVozevFaze(2)->Excavations->GetItem(0)->Fraction = 30;  // 50 % in all
  doc->GetVozevFaze(2)->ExcavationChanged(0);                    // the next copy takes 50 %
  ASSERT_EQ(Excavations(*doc, 3), 1);
  EXPECT_DOUBLE_EQ(doc->GetVozevFaze(3)->Excavations->GetItem(0)->Fraction, 50);
  // The first link now takes everything, so both later copies go, not just the direct neighbour,
  // and Next must not keep pointing at a deleted object.
  doc->GetVozevFaze(1)->Excavations->GetItem(0)->Fraction = 100;
  doc->GetVozevFaze(1)->ExcavationChanged(0);
  EXPECT_EQ(Excavations(*doc, 2), 0);
  EXPECT_EQ(Excavations(*doc, 3), 0);
  EXPECT_EQ(doc->GetVozevFaze(1)->Excavations->GetItem(0)->Next, nullptr);
}

TEST_F(VozevPhases, ChangingCopiesTheShapeAndDeletingRemovesTheChain) {
  auto doc = Document(3);
  TVozevFaze& first = *doc->GetVozevFaze(1);
  first.AddExcavation(-1, NewExcavation(50, {1}));
  TVozev_Excavation& e = *first.Excavations->GetItem(0);
  e.Name = "Kalota";
  e.Regions->Add(2);
  // Passes the new name and the added region on to the copy. The copy's fraction stays at 50,
  // which is still the remainder of 100.
  first.ExcavationChanged(0);
  const TVozev_Excavation& copy = *doc->GetVozevFaze(2)->Excavations->GetItem(0);
  EXPECT_EQ(copy.Name, "Kalota");
  EXPECT_EQ(copy.RegionList(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_DOUBLE_EQ(copy.Fraction, 50);
  // Deleting the copy unlinks it from its predecessor.
  doc->GetVozevFaze(2)->DeleteExcavation(0);
  EXPECT_EQ(e.Next, nullptr);
  first.DeleteExcavation(0);
  EXPECT_EQ(Excavations(*doc, 1), 0);
}

// Appending a phase works differently from adding an excavation in front of existing phases: the
// new copy repeats the predecessor's 30 % and does not take the remaining 70 %.
TEST_F(VozevPhases, AppendingAPhaseCopiesExcavationsAndMonitorsWithLinks) {
  auto doc = Document(1);
  TVozevFaze& first = *doc->GetVozevFaze(1);
  // The document has a single phase at this point, so no copies or links exist until AddPhase
  // makes them.
  first.AddExcavation(-1, NewExcavation(30));
  first.AddExcavation(-1, NewExcavation(100));
  first.AddMonitor(-1, NewMonitor(0, {1, -1}));
  TVozevFaze& second = *doc->AddPhase();
  // The complete excavation is not continued; the other keeps its predecessor's fraction.
  ASSERT_EQ(second.Excavations->GetCount(), 1);
  EXPECT_EQ(second.Excavations->GetItem(0)->Prev, first.Excavations->GetItem(0));
  EXPECT_DOUBLE_EQ(second.Excavations->GetItem(0)->Fraction, 30);
  EXPECT_EQ(first.Excavations->GetItem(1)->Next, nullptr);
  ASSERT_EQ(second.Monitors->GetCount(), 1);
  EXPECT_EQ(second.Monitors->GetItem(0)->Prev, first.Monitors->GetItem(0));
  EXPECT_EQ(first.Monitors->GetItem(0)->Next, second.Monitors->GetItem(0));
}

// Phase 2 is the last one when the 60 % is added, so the copy is made by AddPhase and repeats 60.
// The sum along the chain is 60 + 60 = 120, and it is neither cut to 100 nor a reason to drop the
// copy.
TEST_F(VozevPhases, AContinuedCopyOverOneHundredIsKeptWithItsSum) {
  auto doc = Document(2);
  doc->GetVozevFaze(2)->AddExcavation(-1, NewExcavation(60));
  doc->AddPhase();
  const TVozev_Excavation& copy = *doc->GetVozevFaze(3)->Excavations->GetItem(0);
  EXPECT_DOUBLE_EQ(copy.CumulativeFraction(), 120);
}

// Monitors have no fraction that could run out, so one added in phase 1 appears in phases 2 and 3
// as well.
TEST_F(VozevPhases, MonitorsLiveInEveryLaterPhase) {
  auto doc = Document(3);
  doc->GetVozevFaze(1)->AddMonitor(-1, NewMonitor(1, {0, 0}, {1, 0}));
  for (std::int32_t s = 1; s <= 3; ++s) EXPECT_EQ(doc->GetVozevFaze(s)->Monitors->GetCount(), 1);
  TVozev_Monitor& m = *doc->GetVozevFaze(1)->Monitors->GetItem(0);
  m.EndPoint = {2, 0};
  // MonitorChanged carries the geometry to the later phases, but Popis belongs to the single phase
  // and stays empty in the copies.
  m.Popis = "jen zde";
  doc->GetVozevFaze(1)->MonitorChanged(0);
  EXPECT_EQ(doc->GetVozevFaze(3)->Monitors->GetItem(0)->EndPoint.X, 2);
  EXPECT_EQ(doc->GetVozevFaze(3)->Monitors->GetItem(0)->Popis, "");
  // Deleting in the middle removes this copy and the later ones. The monitor in phase 1 stays and
  // only loses its Next link.
  doc->GetVozevFaze(2)->DeleteMonitor(0);
  EXPECT_EQ(doc->GetVozevFaze(1)->Monitors->GetCount(), 1);
  EXPECT_EQ(doc->GetVozevFaze(2)->Monitors->GetCount(), 0);
  EXPECT_EQ(doc->GetVozevFaze(3)->Monitors->GetCount(), 0);
  EXPECT_EQ(m.Next, nullptr);
}

// The links are plain pointers into the neighbouring phase, so removing that phase has to clear
// them in the phase before it.
TEST_F(VozevPhases, DeletingTheLastPhaseLeavesNoLinkIntoIt) {
  auto doc = Document(2);
  doc->GetVozevFaze(1)->AddExcavation(-1, NewExcavation(50));
  doc->GetVozevFaze(1)->AddMonitor(-1, NewMonitor(0, {1, 1}));
  doc->DeleteLastPhase();
  EXPECT_EQ(doc->GetVozevFaze(1)->Excavations->GetItem(0)->Next, nullptr);
  EXPECT_EQ(doc->GetVozevFaze(1)->Monitors->GetItem(0)->Next, nullptr);
  // The stored link table then holds -1 for both: the last bytes of the document.
  TMemoryStream s;
  WriteObject(s, doc.get(), kVozevFileTunnel);
  const std::vector<std::uint8_t> bytes = modeltest::StreamBytes(s);
  // The table has one excavation and one monitor, each with a previous and a next index of 4
  // bytes: 2 x 2 x 4 = 16 bytes. The size check must stop the test here, since end() - 16 is
  // undefined on a shorter vector.
  ASSERT_GE(bytes.size(), 16u);
  const std::vector<std::uint8_t> tail(bytes.end() - 16, bytes.end());
  EXPECT_EQ(tail, std::vector<std::uint8_t>(16, 0xFF));
}

TEST_F(VozevPhases, TheStreamKeepsTunnelDataAndLinks) {
  auto doc = Document(3);
  // The copies are part of what is stored: this excavation also stands in phase 2 with 60 %, and
  // the monitor added in phase 2 also stands in phase 3.
  doc->GetVozevFaze(1)->AddExcavation(-1, NewExcavation(40, {0}));
  doc->GetVozevFaze(2)->AddMonitor(-1, NewMonitor(1, {0, 0}, {0, 1}));
  doc->Linings->Add(new TVozevOsteni());
  doc->LiningShapes->Add(new TVozevOsteni());
  doc->Materials->Add(new TVozevMaterial2D());
  doc->RegionTemplate->SwellingChange = 12;
  doc->OutputSelected = false;
  auto read = Reread(*doc);
  EXPECT_EQ(read->ExcavationCounter, 1);
  EXPECT_FALSE(read->OutputSelected);
  EXPECT_EQ(read->Linings->GetCount(), 1);
  EXPECT_EQ(read->LiningShapes->GetCount(), 1);
  EXPECT_EQ(read->Materials->GetCount(), 1);
  EXPECT_EQ(read->RegionTemplate->SwellingChange, 12);
  TVozevFaze& first = *read->GetVozevFaze(1);
  TVozevFaze& second = *read->GetVozevFaze(2);
  ASSERT_EQ(second.Excavations->GetCount(), 1);
  // The links are checked as pointers between the objects of the reread document, so they must
  // have been rebuilt from stored indexes and lead to the new neighbours.
  EXPECT_EQ(first.Excavations->GetItem(0)->Next, second.Excavations->GetItem(0));
  EXPECT_EQ(second.Excavations->GetItem(0)->Prev, first.Excavations->GetItem(0));
  ASSERT_EQ(read->GetVozevFaze(3)->Monitors->GetCount(), 1);
  EXPECT_EQ(second.Monitors->GetItem(0)->Next, read->GetVozevFaze(3)->Monitors->GetItem(0));
  // This monitor starts in phase 2, so its missing predecessor must come back as null.
  EXPECT_EQ(second.Monitors->GetItem(0)->Prev, nullptr);
  // Written again, the tunnel levels give the same bytes (the stages' work files are named anew
  // in every document's own folder, so the whole streams differ there).
  const auto bytes = [](const TVeltObject& Object) {
    TMemoryStream s;
    WriteObject(s, &Object, kVozevFileTunnel);
    return modeltest::StreamBytes(s);
  };
  for (std::int32_t p = 1; p <= 3; ++p) {
    const TVozevFaze &x = *doc->GetVozevFaze(p), &y = *read->GetVozevFaze(p);
    EXPECT_EQ(bytes(*x.Excavations), bytes(*y.Excavations));
    EXPECT_EQ(bytes(*x.Monitors), bytes(*y.Monitors));
    EXPECT_EQ(bytes(*x.OblastiTunel), bytes(*y.OblastiTunel));
    EXPECT_EQ(bytes(*x.MonitorReport), bytes(*y.MonitorReport));
  }
  // Only the sizes are compared here. That is enough to catch a field lost in reading, while the
  // contents may differ, as they do for the stage list with its file names.
  for (const auto& [x, y] : {std::pair<const TVeltObject*, const TVeltObject*>{doc->Materials.get(), read->Materials.get()},
                             {doc->Linings.get(), read->Linings.get()},
                             {doc->LiningShapes.get(), read->LiningShapes.get()},
                             {doc->RegionTemplate.get(), read->RegionTemplate.get()},
                             {&doc->GetStages(), &read->GetStages()}})
    EXPECT_EQ(bytes(*x).size(), bytes(*y).size());
  EXPECT_EQ(bytes(*doc->RegionTemplate), bytes(*read->RegionTemplate));
  EXPECT_EQ(bytes(*doc->Linings), bytes(*read->Linings));
}

// A damaged index must be dropped quietly: reading still succeeds, and the excavations themselves
// are kept without the link.
TEST_F(VozevPhases, ALinkIndexTheNeighbourDoesNotHoldIsDropped) {
  auto doc = Document(2);
  doc->GetVozevFaze(1)->AddExcavation(-1, NewExcavation(40));
  TMemoryStream s;
  WriteObject(s, doc.get(), kVozevFileTunnel);
  // The table: phase 1 (prev, next) then phase 2 (prev, next); point phase 1's next past the list.
  std::vector<std::uint8_t> bytes = modeltest::StreamBytes(s);
  const std::int32_t bad = 5;
  // With one excavation in each of two phases the table takes the last 16 bytes: phase 1 prev at
  // size - 16, next at size - 12, then phase 2 prev at size - 8 and next at size - 4. Index 5 is
  // past a list that holds one item.
  std::memcpy(bytes.data() + bytes.size() - 12, &bad, 4);
  const std::int32_t none = -1;
  // The link is stored from both sides, so phase 2's prev is set to -1 too; otherwise the file
  // would still name phase 1's excavation as its predecessor.
  std::memcpy(bytes.data() + bytes.size() - 8, &none, 4);
  TMemoryStream in;
  in.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  // Writing leaves the position at the end, so the stream is rewound before it is read.
  in.SetPosition(0);
  // Loaded is deliberately absent here: the links are already settled when the read returns.
  auto read = velt::ReadObjectAs<TVozevBase>(in, kVozevFileTunnel);
  EXPECT_EQ(read->GetVozevFaze(1)->Excavations->GetItem(0)->Next, nullptr);
  EXPECT_EQ(read->GetVozevFaze(2)->Excavations->GetItem(0)->Prev, nullptr);
}

// A file of the finite-element program: the phases become tunnel phases with default tunnel data,
// and what is saved holds every tunnel level.
TEST_F(VozevPhases, AFiniteElementFileOpensWithDefaultTunnelData) {
  // The plain document is built and written under variant 1 with context 0, and the variant goes
  // back to 2 before the file is opened as a tunnel document.
  ProgramVariant = 1;
  TBrenzoBase fe;
  fe.AddFaze();
  TMemoryStream s;
  WriteObject(s, &fe, 0);
  s.SetPosition(0);
  ProgramVariant = 2;
  // The stream was written from a TBrenzoBase, so the class to create is given by the caller. The
  // kVozevFileFE context goes with a file that holds no tunnel levels, and the position check
  // shows that the reader did not look for them.
  std::unique_ptr<TVeltObject> object = ReadObjectOfClass(s, TVozevBase::StaticClass(), kVozevFileFE);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  auto* doc = dynamic_cast<TVozevBase*>(object.get());
  ASSERT_NE(doc, nullptr);
  doc->Loaded();
  ASSERT_EQ(doc->GetStages().GetCount(), 2);
  for (std::int32_t p = 1; p <= 2; ++p) {
    TVozevFaze* phase = doc->GetVozevFaze(p);
    ASSERT_NE(dynamic_cast<TVozevFaze*>(doc->GetFaze(p)), nullptr);
    EXPECT_TRUE(phase->OutputSelected);
    EXPECT_EQ(phase->Excavations->GetCount(), 0);
    EXPECT_EQ(phase->Monitors->GetCount(), 0);
  }
  EXPECT_EQ(doc->ExcavationCounter, 0);
  doc->GetVozevFaze(1)->AddMonitor(-1, NewMonitor(0, {1, 1}));
  // Reread uses the tunnel context by default, so the converted document now goes through the full
  // format. The monitor added in phase 1 must return together with its copy in phase 2.
  auto again = Reread(*doc);
  EXPECT_EQ(again->GetVozevFaze(2)->Monitors->GetCount(), 1);
}

// The value before a phase is the sum of the changes in the phases ahead of it, and a phase in
// which the region is inactive starts the sum again from zero.
TEST_F(VozevPhases, SwellingAndTemperatureAccumulateOverActivePhases) {
  auto doc = Document(4);
  const double changes[] = {10, 5, 0, 2};
  for (std::int32_t p = 1; p <= 4; ++p) {
    TVozevFaze& phase = *doc->GetVozevFaze(p);
    phase.Oblasti->Add(new TBrenzo_Oblast());
    auto* o = new TVozevOblast();
    o->Swelling = o->Heating = true;
    o->SwellingChange = changes[p - 1];
    // Twice the swelling value, so that mixing up the two quantities would show in the results.
    o->TemperatureChange = 2 * changes[p - 1];
    phase.OblastiTunel->Add(o);
  }
  // Phase 3 has a change of 0, so the drop from 15 to 0 before phase 4 can come only from the
  // region being inactive.
  doc->GetVozevFaze(3)->Oblasti->GetItem(0)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  EXPECT_DOUBLE_EQ(doc->GetVozevFaze(2)->SwellingBefore(0), 10);
  // Phase 3 is inactive itself but still reports what came before it, 10 + 5 = 15. For the
  // temperature the same sum is 20 + 10 = 30.
  EXPECT_DOUBLE_EQ(doc->GetVozevFaze(3)->SwellingBefore(0), 15);
  EXPECT_DOUBLE_EQ(doc->GetVozevFaze(4)->SwellingBefore(0), 0);
  const TVozevFaze& fourth = *doc->GetVozevFaze(4);
  EXPECT_DOUBLE_EQ(fourth.SwellingBefore(0) + fourth.OblastiTunel->GetItem(0)->SwellingChange, 2);
  EXPECT_DOUBLE_EQ(doc->GetVozevFaze(3)->TemperatureBefore(0), 30);
  EXPECT_DOUBLE_EQ(fourth.TemperatureBefore(0), 0);
}

// CheckMonitor returns an empty text when the monitor is acceptable and a message for the user
// otherwise. The second argument is the monitor's own index in the list, or -1 for one that is not
// in it yet.
TEST_F(VozevPhases, MonitorCheckTexts) {
  auto doc = Document(1);
  TVozevFaze& phase = *doc->GetVozevFaze(1);
  phase.AddMonitor(-1, NewMonitor(1, {0, 0}, {1, 0}));
  phase.AddMonitor(-1, NewMonitor(0, {2, 2}));
  phase.AddMonitor(-1, NewMonitor(1, {5, 5}, {6, 5}));
  // A length of 0.0000005 counts as zero, so the comparison works with a tolerance and not with
  // exact equality.
  const std::unique_ptr<TVozev_Monitor> zero(NewMonitor(1, {0, 0}, {0, 0.0000005}));
  EXPECT_EQ(phase.CheckMonitor(*zero, -1), "Zadaný monitor má nulovou délku!\rOpravte zadání!");
  // The same segment as the one at list index 2 with its ends swapped: direction does not matter
  // when two monitors are compared.
  const std::unique_ptr<TVozev_Monitor> reversed(NewMonitor(1, {6, 5}, {5, 5}));
  EXPECT_EQ(phase.CheckMonitor(*reversed, -1), "Zadaný monitor leží nad monitorem č. 2!\rOpravte zadání!");
  // Its own entry is not compared with itself.
  EXPECT_EQ(phase.CheckMonitor(*phase.Monitors->GetItem(2), 2), "");
  // An offset of 0.0000001 from the existing point still counts as the same place.
  const std::unique_ptr<TVozev_Monitor> point(NewMonitor(0, {2, 2.0000001}));
  EXPECT_EQ(phase.CheckMonitor(*point, -1), "Zadaný monitor leží nad monitorem č. 1!\rOpravte zadání!");
  // A kind other than 0 and 1 is a programming error and not a user's mistake, so it throws and
  // returns no text.
  const std::unique_ptr<TVozev_Monitor> other(NewMonitor(7, {9, 9}, {8, 8}));
  EXPECT_THROW(phase.CheckMonitor(*other, -1), EVeltException);
}

TEST_F(VozevPhases, EvaluatingAnIndexTheListDoesNotHoldIsAnInternalError) {
  auto doc = Document(1);
  EXPECT_THROW(doc->GetVozevFaze(1)->EvaluateMonitors(0), EVeltException);
  // The index -1 is accepted even when the list is empty; an exception here would fail the test.
  doc->GetVozevFaze(1)->EvaluateMonitors(-1);
}

TEST_F(VozevPhases, ClearingResultsDropsTheMonitorsEvaluation) {
  auto doc = Document(1);
  TVozevFaze& phase = *doc->GetVozevFaze(1);
  phase.AddMonitor(-1, NewMonitor(0, {1, 1}));
  // The evaluation is set by hand, because no computed results exist in this document.
  // ClearResults has to reset the flag and empty the values together.
  phase.Monitors->GetItem(0)->SetHasResults(true);
  phase.Monitors->GetItem(0)->Values.push_back({1, 3.0});
  phase.ClearResults(1);
  EXPECT_FALSE(phase.Monitors->GetItem(0)->HasResults());
  EXPECT_TRUE(phase.Monitors->GetItem(0)->Values.empty());
}

// A quadrilateral is interpolated in the corner triangle that holds the point: a value given at
// one corner only shows in the triangle that has that corner and nowhere else.
TEST_F(VozevPhases, APointMonitorInAQuadrilateralTakesItsCornerTriangle) {
  auto doc = Document(1);
  velt::fem::TQMKData& mesh = *doc->SitData;
  // The four corners come first, counter-clockwise from the origin, then the mid-side nodes 4 to
  // 7. The four-node kind 2 uses only the first four; kind 3 uses all eight.
  mesh.MeshNodes = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 0}, {2, 1}, {1, 2}, {0, 1}};
  for (std::int32_t kind : {2, 3}) {
    SCOPED_TRACE(kind);
    velt::fem::TPrvek quad;
    quad.Kind = kind;
    quad.Nodes = kind == 2 ? velt::fem::TIntArray{0, 1, 2, 3} : velt::fem::TIntArray{0, 1, 2, 3, 4, 5, 6, 7};
    quad.Extent = {0, 0, 2, 2};
    mesh.Elements = {quad};
    mesh.PlaneFirst = 0;
    mesh.PlaneCount = 1;
    mesh.Regions->Clear();
    auto* region = new velt::fem::TQMKOblast(&mesh, true);
    region->Elements = {0};
    mesh.Regions->Add(region);
    // The elements have just been replaced, so the search tree has to be rebuilt before a monitor
    // looks for the element that holds its point.
    mesh.RebuildQuadTree();
    TVozevFaze& phase = *doc->GetVozevFaze(1);
    phase.Oblasti->Clear();
    phase.Oblasti->Add(new TBrenzo_Oblast());
    phase.Vysledky->AllocateValues(8);
    // One value for each of the eight nodes; only corner 3 at (0, 2) is not zero.
    phase.Vysledky->GetQuantity(7).Values = {0, 0, 0, 4, 0, 0, 0, 0};
    // The results have to be marked as computed before the monitors are added: the test never
    // calls EvaluateMonitors, so the values read below come from AddMonitor itself.
    phase.Vysledky->Stav = TQMKVysledky::kComputed;
    phase.Monitors->Clear();
    phase.AddMonitor(-1, NewMonitor(0, {0.5, 1.5}));  // in the triangle 0-2-3
    phase.AddMonitor(-1, NewMonitor(0, {1.5, 0.5}));  // in the triangle 0-1-2
    const auto value = [&](std::int32_t M) {
      for (const TVelicinaMonitoru& v : phase.Monitors->GetItem(M)->Values)
        if (v.Id == 7) return v.Value;
      // A missing quantity gives -1, which can't be taken for the 0 expected at the second point.
      return -1.0;
    };
    ASSERT_TRUE(phase.Monitors->GetItem(0)->HasResults());
    // The point (0.5, 1.5) has the weights 1/4, 1/4 and 1/2 for corners 0, 2 and 3, so the value
    // is 4 x 1/2 = 2. Bilinear interpolation over the whole square would give 2.25 here and 0.25
    // at the second point, so both checks tell the two methods apart.
    EXPECT_NEAR(value(0), 2.0, 1e-12);  // barycentric weight 1/2 of corner 3
    EXPECT_NEAR(value(1), 0.0, 1e-12);
  }
}

// ---- Solver-input lines on a hand-made mesh

class VozevSolverLines : public VozevPhases {
 protected:
  std::unique_ptr<TVozevBase> doc;
  // Handed to the document in SetUp and shared by both regions in both phases; the tests don't
  // free it.
  TQLZemina* soil = nullptr;

  // The base SetUp has to run first, since Document depends on the variant and the stage class it
  // sets.
  void SetUp() override {
    VozevPhases::SetUp();
    doc = Document(2);
    soil = new TQLZemina();
    soil->gama = 21.5;
    std::int32_t index = -1;
    doc->SetZemina(index, soil);
    velt::fem::TQMKData& mesh = *doc->SitData;
    // Region 0 holds elements 120..175 (three-node triangles), region 1 the elements 0..1.
    mesh.Elements.resize(176);
    for (std::size_t e = 0; e < mesh.Elements.size(); ++e) {
      mesh.Elements[e].Kind = 0;
      const auto n = static_cast<std::int32_t>(e);
      // Element e gets the nodes e, e + 1 and e + 2, so the expected node lists can be worked out
      // by hand. No coordinates are set, because the lines contain only numbers of nodes and
      // elements.
      mesh.Elements[e].Nodes = {n, n + 1, n + 2};
    }
    mesh.Elements[1].Kind = 1;
    // A six-node element with two mid-side nodes absent; the -1 entries must not reach the solver
    // input.
    mesh.Elements[1].Nodes = {1, 2, 3, -1, 4, -1};
    auto* region0 = new velt::fem::TQMKOblast(&mesh, true);
    for (std::int32_t e = 120; e <= 175; ++e) region0->Elements.push_back(e);
    auto* region1 = new velt::fem::TQMKOblast(&mesh, true);
    region1->Elements = {0, 1};
    mesh.Regions->Add(region0);
    mesh.Regions->Add(region1);
    for (std::int32_t p = 1; p <= 2; ++p) {
      TVozevFaze& phase = *doc->GetVozevFaze(p);
      for (std::int32_t r = 0; r < 2; ++r) {
        auto* o = new TBrenzo_Oblast();
        o->Zemina = soil;
        phase.Oblasti->Add(o);
        // Each phase needs a tunnel entry for every region at the same index, since the load lines
        // combine the two lists.
        phase.OblastiTunel->Add(new TVozevOblast());
      }
    }
  }
};

TEST_F(VozevSolverLines, ExcavationLinesOfTheFirstAndTheContinuingPhase) {
  // With the counter already at 1, the excavation added next gets the number 2, which opens the
  // expected lines.
  doc->ExcavationCounter = 1;
  TVozevFaze& first = *doc->GetVozevFaze(1);
  first.AddExcavation(-1, NewExcavation(40, {0}));
  // The percentage becomes a fraction, 40 to 0.40, the soil's 21.5 is written with a minus sign,
  // and the zero-based elements 120..175 become the one-based range 121-176.
  EXPECT_EQ(first.ExcavationLines(""), (std::vector<std::string>{" 2 fraction=0.40  rho=-21.50 elements=[121-176] history="}));
  // The continuing phase writes only the number and its own fraction; the loads were defined by
  // the first phase.
  EXPECT_EQ(doc->GetVozevFaze(2)->ExcavationLines(""), (std::vector<std::string>{" 2 fraction=0.60"}));
  // True for the region that the excavation lists and false for the other one.
  EXPECT_TRUE(first.SkipRegionUnloading(0));
  EXPECT_FALSE(first.SkipRegionUnloading(1));
  // Every further region adds its own part.
  first.Excavations->GetItem(0)->Regions->Add(1);
  // A third shows the rounding to two decimals: 33.33 % is written as 0.33.
  first.Excavations->GetItem(0)->Fraction = 100.0 / 3;
  EXPECT_EQ(first.ExcavationLines("")[0],
            " 2 fraction=0.33  rho=-21.50 elements=[121-176] rho=-21.50 elements=[1-2] history=");
  // A phase without excavations writes nothing between the header and its end.
  doc->GetVozevFaze(2)->DeleteExcavation(0);
  EXPECT_TRUE(doc->GetVozevFaze(2)->ExcavationLines("").empty());
}

TEST_F(VozevSolverLines, TemperatureLinesListTheNodesOfEveryElement) {
  TVozevFaze& phase = *doc->GetVozevFaze(1);
  TVozevOblast& o = *phase.OblastiTunel->GetItem(1);
  o.Heating = true;
  o.TemperatureChange = 12.5;
  // Element 0 gives 1,2,3 and element 1 gives 2,3,4,5, its -1 entries being left out. Nodes shared
  // by the two elements are repeated, not merged.
  EXPECT_EQ(phase.TemperatureLines(""), (std::vector<std::string>{" temperature T=12.50 nodes=[1,2,3,2,3,4,5] history="}));
  // A change of 1e-7 counts as none, so no line with T=0.00 is written.
  for (double change : {0.0, 1e-7}) {
    o.TemperatureChange = change;
    EXPECT_TRUE(phase.TemperatureLines("").empty()) << change;
  }
  // A real change is set again, so the empty result below can come only from the inactive region.
  o.TemperatureChange = 5;
  phase.Oblasti->GetItem(1)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  EXPECT_TRUE(phase.TemperatureLines("").empty());
}

TEST_F(VozevSolverLines, SwellingBecomesAnInitialStressOnTheRegionsElements) {
  TVozevFaze& phase = *doc->GetVozevFaze(1);
  TVozevOblast& o = *phase.OblastiTunel->GetItem(1);
  o.Swelling = true;
  o.SwellingChange = 50;
  // A positive swelling of 50 becomes -50 in all three normal stresses. The elements are listed
  // one by one here, while the excavation lines write them as a range.
  EXPECT_EQ(phase.SwellingLines(""),
            (std::vector<std::string>{" stress Sxx=-50.00 Syy=-50.00 Szz=-50.00 elements=[1,2] history="}));
  phase.Oblasti->GetItem(1)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  EXPECT_TRUE(phase.SwellingLines("").empty());
}

TEST_F(VozevSolverLines, TheHooksWriteTheLinesIntoTheFile) {
  // mkdtemp replaces the X characters in place, so the pattern has to be a writable array and not
  // a string literal.
  char pattern[] = "/tmp/velt-vozev-XXXXXX";
  const std::string dir = mkdtemp(pattern);
  const std::string name = dir + "/input.txt";
  TVozevFaze& phase = *doc->GetVozevFaze(1);
  phase.OblastiTunel->GetItem(1)->Swelling = true;
  phase.OblastiTunel->GetItem(1)->SwellingChange = 50;
  {
    velt::fem::TSolverInputFile file;
    file.Open(name);
    phase.WriteTunnelElementLoads(file, "");
    // The file must be closed before it is opened for reading below, so that everything written is
    // on disk.
    file.Close();
  }
  // Binary mode keeps the line end as it was written, and the expected text includes \r\n.
  std::FILE* f = std::fopen(name.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char buffer[256] = {};
  // One byte less than the buffer is read, and the string is built from the returned count, so the
  // result does not rely on a terminator.
  const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
  std::fclose(f);
  std::remove(name.c_str());
  // The directory can be removed only once it is empty, hence after the file.
  std::remove(dir.c_str());
  EXPECT_EQ(std::string(buffer, n), " stress Sxx=-50.00 Syy=-50.00 Szz=-50.00 elements=[1,2] history=\r\n");
}

// ---- Report tree and headings

TEST_F(VozevPhases, ReportTreeAndHeadings) {
  // The texts are installed globally and taken out again at the end. The checks in between are all
  // EXPECT, so a failed one does not skip the removal.
  modeltest::InstallCzechTexts({{&VozevBaseTextBase, &VozevBaseCzechTexts()},
                                {&VozevExcavationTextBase, &VozevExcavationCzechTexts()},
                                {&VozevOblastiTextBase, &VozevOblastiCzechTexts()},
                                {&VozevMaterial2DTextBase, &VozevMaterial2DCzechTexts()}});
  auto doc = Document(2);
  doc->JobName = "Ražba";
  std::string title;
  EXPECT_EQ(doc->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Vozev");
  TVozevFaze& phase = *doc->GetVozevFaze(2);
  EXPECT_EQ(phase.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Fáze budování 2");
  std::int32_t count = 0;
  phase.GetCount(&count);
  // Children are counted from 0, so the valid indexes are 0 to 14 and index 15 must be refused.
  EXPECT_EQ(count, 15);
  velt::com::IUnknown* item = nullptr;
  // The region and excavation tables are children only when their lists hold something.
  EXPECT_EQ(phase.GetItem(4, &item), velt::com::S_OK);
  // An empty list keeps its place in the numbering: the call succeeds and gives a null item, so
  // the indexes of the other children don't shift.
  EXPECT_EQ(item, nullptr);
  phase.AddExcavation(-1, NewExcavation(100, {0}));
  EXPECT_EQ(phase.GetItem(4, &item), velt::com::S_OK);
  // The cast picks the report interface within the list object, so the comparison uses the address
  // of that base and not of the object as a whole.
  EXPECT_EQ(item, static_cast<velt::report::IReportItem*>(phase.Excavations.get()));
  EXPECT_NE(phase.GetItem(15, &item), velt::com::S_OK);
  // An auxiliary document hides its contents: the phase has no children, and the document's child
  // 1 is null while its index stays valid.
  doc->Auxiliary = true;
  phase.GetCount(&count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(doc->GetItem(1, &item), velt::com::S_OK);
  EXPECT_EQ(item, nullptr);
  EXPECT_NE(doc->GetItem(2, &item), velt::com::S_OK);

  // The check boxes are the tunnel objects' own flags.
  std::int16_t printed = 0;
  phase.SetPrinted(0);
  EXPECT_FALSE(phase.OutputSelected);
  phase.GetPrinted(&printed);
  EXPECT_EQ(printed, 0);
  // The flag is a 16-bit COM boolean, in which -1 stands for true and 0 for false.
  static_cast<TVozevFazeList&>(doc->GetStages()).SetPrinted(-1);
  EXPECT_TRUE(static_cast<TVozevFazeList&>(doc->GetStages()).OutputSelected);
  doc->SetPrinted(0);
  EXPECT_FALSE(doc->OutputSelected);

  modeltest::TextReport report;
  phase.WriteVypis(&report, 0);
  phase.Excavations->WriteVypis(&report, 0);
  doc->Materials->WriteVypis(&report, 0);
  EXPECT_NE(report.Text.find("Fáze budování číslo 2:  (Akce - Ražba)"), std::string::npos) << report.Text;
  EXPECT_NE(report.Text.find("Exkavace"), std::string::npos);
  // An excavation at 100 % is printed with the state of a finished one next to its fraction.
  EXPECT_NE(report.Text.find("black: 1 |ANO||1|100.00  |vyčerpána   "), std::string::npos) << report.Text;
  // The material list is empty, so a sentence is printed in place of a table.
  EXPECT_NE(report.Text.find("Prozatím nebyl zadán žádný materiál."), std::string::npos);
  modeltest::RemoveCzechTexts();
}

}  // namespace
