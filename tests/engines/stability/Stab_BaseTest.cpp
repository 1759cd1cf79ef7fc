/*
 * Builds small slope documents in memory and checks how they store themselves, check their tasks,
 * drop stale results and report. Most tests start from one two-soil slope, give a task a polygonal
 * or circular slip surface and then change the terrain, the water or the stages. Stored results
 * are faked instead of computed, so the tests depend on the document's bookkeeping and not on an
 * analysis. Byte images of a stored document serve both for round trips and, after their tail is
 * edited, as older or newer data versions.
 */
#include "Stab_Base.h"

#include "ByteFixture.h"
#include "MemVystup.h"
#include "String_Common.h"
#include "ComUtils.h"
#include "QL_Voda_2D.h"
#include "StabTestSupport.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace stabtest;

std::vector<std::uint8_t> Stored(const TVeltObject& Object) {
  TMemoryStream stream;
  WriteObject(stream, &Object, 0);
  return Contents(stream);
}

// The stream is rewound because writing leaves its position at the end. Loaded runs after the
// whole object is read, as the last step before use. An exception from the reader passes through
// to the caller, which the test of a newer version relies on.
std::unique_ptr<TStabBase> ReadBack(const std::vector<std::uint8_t>& Data) {
  TMemoryStream stream;
  stream.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  stream.SetPosition(0);
  auto doc = velt::ReadObjectAs<TStabBase>(stream, 0);
  doc->Loaded();
  return doc;
}

// A slope rising from y 0 (x <= 10) to y 10 (x >= 20), in one soil over a second one.
std::unique_ptr<TStabBase> Slope() {
  auto doc = Document(0, 30);
  TQLZemina* upper = AddSoil(*doc, 25, 10, 18, 20);
  TQLZemina* lower = AddSoil(*doc, 30, 5, 19, 21);
  // Interfaces go in from the top down, so row 0 is the terrain that the tests later fetch and
  // move. Between x = 10 and 20 it climbs 1:1, for example y = 2 at x = 12.
  AddInterface(*doc, {{0, 0}, {10, 0}, {20, 10}, {30, 10}}, upper);
  AddInterface(*doc, {{0, -4}, {30, -4}}, lower);
  return doc;
}

// The branch follows TypSmPlochy, so the kind of surface must be set before this is called. On a
// polygonal task the result point is appended, not replaced: a second call without clearing leaves
// two points.
void Compute(TStabDataVypocet& T) {
  // Results as an analysis leaves them.
  if (T.Nastaveni.TypSmPlochy == 0) {
    T.Bishop.StupenBishop = 1.5;
    T.Bishop.StupenPetterson = 1.4;
  } else {
    T.Sarma.StupenSarma = 1.3;
    const TBodRady p = MakeBodRady(true, 12, 2);
    T.GetVyslednaPlocha().Add(&p);
  }
}

TEST(StabBase, NewDocumentHasOneStageWithOnePolygonalTask) {
  TStabBase doc;
  EXPECT_EQ(doc.GetProgramKind(), 9);
  ASSERT_EQ(doc.GetFazeList().GetCount(), 1);
  EXPECT_EQ(doc.GetAktStabFaze(), doc.GetStabFaze(1));
  ASSERT_EQ(doc.GetAktStabFaze()->GetVypocty().GetCount(), 1);
  EXPECT_EQ(doc.GetAktStabFaze()->GetVypocty().GetVypocet(1)->Nastaveni.TypSmPlochy, 1);
  EXPECT_EQ(doc.GetAktStabFaze()->GetPritizeni().Druhy, 254);
  EXPECT_EQ(doc.GetAktStabFaze()->GetKotvy().Druhy, 246);
  EXPECT_EQ(doc.GetZeminy().ParamSet.Bytes, (std::array<std::uint8_t, 6>{0x9F, 0x51, 0x00, 0xF0, 3, 0}));
  EXPECT_EQ(doc.GetTuhaTelesa().ParamSet.Bytes, (std::array<std::uint8_t, 6>{0x17, 0x10, 0, 0, 0, 0}));
}

// The results are filled in before AddFaze, so the new stage takes over both tasks together with
// their results; the 1.3 read from stage 2 at the end shows it. The order of the two tasks is kept
// as well.
TEST(StabBase, TwoStagesWithBothTaskKindsRoundTripByteForByte) {
  auto doc = Slope();
  SetPolygon(Task(*doc), {{2, 0}, {12, -2}, {24, 10}});
  Compute(Task(*doc));
  auto* circle = new TStabDataVypocet(&Stage(*doc).GetVypocty());
  circle->Nastaveni.TypSmPlochy = 0;
  circle->Kruh = SmPlochaKruh{{14, 18}, 20, 30, -20};
  Stage(*doc).GetVypocty().Add(circle);
  Compute(*circle);
  TStabFaze* second = doc->AddFaze();
  ASSERT_EQ(doc->GetFazeList().GetCount(), 2);
  ASSERT_EQ(second->GetVypocty().GetCount(), 2);
  // Only the document and the second stage are switched off. Stage 1 stays on, so a flag read from
  // the wrong level would show up.
  doc->Tisknout = false;
  second->Tisknout = false;

  const auto bytes = Stored(*doc);
  auto read = ReadBack(bytes);
  EXPECT_EQ(Stored(*read), bytes);
  EXPECT_FALSE(read->Tisknout);
  EXPECT_TRUE(read->GetStabFaze(1)->Tisknout);
  EXPECT_FALSE(read->GetStabFaze(2)->Tisknout);
  EXPECT_DOUBLE_EQ(read->GetStabFaze(2)->GetVypocty().GetVypocet(2)->Kruh.R, 20);
  EXPECT_DOUBLE_EQ(read->GetStabFaze(2)->GetVypocty().GetVypocet(1)->Sarma.StupenSarma, 1.3);
}

// What the DXF output reads of a slope stage, asked through the cross-section stage's query.
TEST(StabBase, SlipSurfaceOfTheCurrentTaskThroughTheStageQuery) {
  auto doc = Slope();
  TStabFaze& stage = Stage(*doc);
  TStabDataVypocet& task = Task(*doc);
  stage.GetVypocty().AktVypocet = 1;
  const TQLFaze2D& faze = stage;
  const void* first = nullptr;
  const void* second = nullptr;

  SetPolygon(task, {{5, 0}, {15, 2}, {25, 10}});
  // The return value tells how to read the two pointers: 2 for a polygon, given and resulting
  // rows; 1 for a circle, where the first points to its numbers; 0 for no current task.
  EXPECT_EQ(faze.GetSlipSurface(first, second), 2);
  EXPECT_EQ(first, &task.GetZadanaPlocha());
  EXPECT_EQ(second, &task.GetVyslednaPlocha());

  task.Nastaveni.TypSmPlochy = 0;
  task.Kruh = SmPlochaKruh{{14, 18}, 20, 30, -20};
  ASSERT_EQ(faze.GetSlipSurface(first, second), 1);
  double circle[5];
  // Reads the circle as five consecutive doubles: centre x and y, radius, then the two angles.
  // Reordering the fields of SmPlochaKruh, or putting one between them, breaks this.
  std::memcpy(circle, first, sizeof circle);
  EXPECT_EQ(std::vector<double>(circle, circle + 5), (std::vector<double>{14, 18, 20, 30, -20}));

  // With no current task both pointers must be reset to null, not left at the circle of the call
  // before.
  stage.GetVypocty().AktVypocet = -1;
  EXPECT_EQ(faze.GetSlipSurface(first, second), 0);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
}

TEST(StabBase, VersionZeroLevelsReadWithTheOutputFlagsSet) {
  auto doc = Slope();
  doc->Tisknout = false;
  Stage(*doc).Tisknout = false;

  // The stage's level as version 0: no flag, then the task list.
  TMemoryStream stage_stream;
  // The qualified call writes just the base class level. The stage's own level is then put
  // together by hand, version number first, in the order the reader expects.
  Stage(*doc).TQLFaze2D::Store(stage_stream, 0);
  WriteInteger(stage_stream, 0);
  WriteObject(stage_stream, &Stage(*doc).GetVypocty(), 0);
  stage_stream.SetPosition(0);
  auto stage = velt::ReadObjectAs<TStabFaze>(stage_stream, 0);
  EXPECT_TRUE(stage->Tisknout);
  EXPECT_EQ(stage->GetVypocty().GetCount(), 1);

  // The document's level as version 0: no flag.
  auto bytes = Stored(*doc);
  // The document's level is the last thing stored: a four-byte version and a one-byte flag. Those
  // five bytes give way to a bare version 0, four bytes long.
  bytes.erase(bytes.end() - 5, bytes.end());
  Bytes zero;
  zero.i32(0);
  bytes.insert(bytes.end(), zero.data.begin(), zero.data.end());
  EXPECT_TRUE(ReadBack(bytes)->Tisknout);

  // A newer level is refused.
  auto newer = Stored(*doc);
  // The fifth byte from the end is the low byte of the little-endian version, so this turns the
  // level into version 2.
  newer[newer.size() - 5] = 2;
  EXPECT_THROW(ReadBack(newer), EVeltNovejsiVerzeDat);
}

TEST(StabBase, CheckTaskNamesTheMissingOrMisplacedSurfaceAndTheMirroring) {
  auto doc = Slope();
  TStabFaze& stage = Stage(*doc);
  TStabDataVypocet& task = Task(*doc);
  // Starts as true so that the first case proves CheckTask writes the flag even when it reports an
  // error.
  bool mirrored = true;
  std::string text;
  const std::string missing = "Chyba zadání : \rNení zadána smyková plocha.";

  struct Case {
    std::vector<Pt> polygon;
    std::string text;
    bool mirrored;
  };
  // In the fourth case the line from (2, 0) to (12, 5) is at y = 4 over x = 10, above terrain
  // point 2 at y = 0. In the fifth the middle point at 2.5 lies over the terrain, which is at 2
  // for x = 12.
  const std::vector<Case> cases{
      {{{2, 0}}, missing, false},
      {{{2, 0}, {12, -2}, {24, 10}}, "", false},
      // The last point as high as the first: the analysis mirrors the section.
      {{{5, 0}, {8, -2}, {9, 0}}, "", true},
      {{{2, 0}, {12, 5}, {24, 10}}, "Chyba zadání : \r2. bod terénu  leží pod smykovou plochou ", false},
      {{{11, 1}, {12, 2.5}, {13, 3}}, "Chyba zadání : \r2. bod smykové plochy  leží nad terénem ", false},
  };
  for (const Case& c : cases) {
    SetPolygon(task, c.polygon);
    stage.CheckTask(1, mirrored, text);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(mirrored, c.mirrored);
  }

  task.Nastaveni.TypSmPlochy = 0;
  task.Kruh = SmPlochaKruh{};
  stage.CheckTask(1, mirrored, text);
  EXPECT_EQ(text, missing);
  // The circle reaches down to y = -1 under its centre. It meets the terrain at x = 8 - sqrt(441 -
  // 400) = 1.6 and x = 8 + sqrt(441 - 100) = 26.5, both inside the section.
  task.Kruh.Stred = {8, 20};
  task.Kruh.R = 21;
  std::string message;
  velt::stab::SlipCircleTerrainAngles(task.Kruh.Stred, *stage.GetRozhrani().GetItem(0), 21, task.Kruh.Alfa1,
                                      task.Kruh.Alfa2, message);
  ASSERT_EQ(message, "");
  stage.CheckTask(1, mirrored, text);
  EXPECT_EQ(text, "");
  EXPECT_FALSE(mirrored);
}

TEST(StabBase, WaterEditsAndStageChangesClearTheTasksOfThatStageAndLaterOnes) {
  auto doc = Slope();
  SetPolygon(Task(*doc), {{2, 0}, {12, -2}, {24, 10}});
  doc->AddFaze();
  doc->AddFaze();
  for (int s = 1; s <= 3; ++s) Compute(Task(*doc, s));
  // Building the document has already touched the modified flag; clearing it here shows that the
  // water edit sets it by itself.
  doc->SetModified(false);

  Stage(*doc, 2).VodaChanged();
  EXPECT_TRUE(doc->GetModified());
  EXPECT_TRUE(Task(*doc, 1).HasResults());
  EXPECT_FALSE(Task(*doc, 2).HasResults());
  EXPECT_EQ(Task(*doc, 2).GetVyslednaPlocha().GetCount(), 0);
  EXPECT_FALSE(Task(*doc, 3).HasResults());

  for (int s = 1; s <= 3; ++s) Compute(Task(*doc, s));
  doc->FazeChanged(3);
  EXPECT_TRUE(Task(*doc, 1).HasResults());
  EXPECT_TRUE(Task(*doc, 2).HasResults());
  EXPECT_FALSE(Task(*doc, 3).HasResults());

  // Kind 2 is neither circle (0) nor polygon (1), and clearing such a task throws instead of
  // passing silently.
  Task(*doc).Nastaveni.TypSmPlochy = 2;
  EXPECT_THROW(Stage(*doc).ClearTaskResults(1), EVeltException);
}

TEST(StabBase, TerrainEditsFitOrDropTheStoredSurfaces) {
  auto doc = Slope();
  TStabDataVypocet& polygon = Task(*doc);
  SetPolygon(polygon, {{2, 0}, {12, -2}, {24, 10}});
  auto* circle = new TStabDataVypocet(&Stage(*doc).GetVypocty());
  circle->Nastaveni.TypSmPlochy = 0;
  circle->Kruh = SmPlochaKruh{{8, 20}, 21, 0, 0};
  Stage(*doc).GetVypocty().Add(circle);

  // The terrain rises by 0.5 m: the polygon's ends follow it, the circle gets new angles.
  TQLRozhrani2D& terrain = *doc->GetRozhrani().GetItem(0);
  for (std::int32_t i = 1; i <= terrain.GetLastIndex(); ++i) terrain.SetPointY(i, terrain.GetY(i) + 0.5);
  // The points were edited directly in the base interface; this call carries the change into the
  // stages and fits their surfaces. Only the polygon's end points move, the inner one keeps its
  // depth.
  doc->ProfilChanged();
  EXPECT_DOUBLE_EQ(polygon.GetZadanaPlocha().GetY(1), 0.5);
  EXPECT_DOUBLE_EQ(polygon.GetZadanaPlocha().GetY(2), -2);
  EXPECT_DOUBLE_EQ(polygon.GetZadanaPlocha().GetY(3), 10.5);
  EXPECT_DOUBLE_EQ(circle->Kruh.R, 21);
  // The crossings worked out from the circle's equation: x = 8 + sqrt(21^2 - 19.5^2) on y 0.5 and
  // x = 8 + sqrt(21^2 - 9.5^2) on y 10.5.
  EXPECT_NEAR(8 + 21 * std::sin(circle->Kruh.Alfa2 * M_PI / 180), 8 - std::sqrt(441 - 380.25), 1e-4);
  // Angles are measured from the vertical through the centre, positive to the right: Alfa1 belongs
  // to the right crossing at x = 26.73, Alfa2 to the left one at 0.21.
  EXPECT_NEAR(8 + 21 * std::sin(circle->Kruh.Alfa1 * M_PI / 180), 8 + std::sqrt(441 - 90.25), 1e-4);

  // A terrain far below the circle's reach: radius and angles 0, the centre kept.
  for (std::int32_t i = 1; i <= terrain.GetLastIndex(); ++i) terrain.SetPointY(i, -40);
  // The lower interface goes down too, so that it stays below the terrain now at -40.
  doc->GetRozhrani().GetItem(1)->SetPointY(1, -50);
  doc->GetRozhrani().GetItem(1)->SetPointY(2, -50);
  doc->ProfilChanged();
  EXPECT_EQ(circle->Kruh.R, 0);
  EXPECT_EQ(circle->Kruh.Alfa1, 0);
  EXPECT_EQ(circle->Kruh.Alfa2, 0);
  EXPECT_DOUBLE_EQ(circle->Kruh.Stred.X, 8);
  EXPECT_DOUBLE_EQ(circle->Kruh.Stred.Y, 20);

  // A polygon reaching beyond the terrain is emptied.
  SetPolygon(polygon, {{-5, 0}, {12, -2}, {24, 10}});
  // The first point at x = -5 lies left of the section, which starts at 0, so there is no terrain
  // to fit it to.
  doc->ProfilChanged();
  EXPECT_EQ(polygon.GetZadanaPlocha().GetCount(), 0);
}

TEST(StabBase, AddAndDeleteStagesKeepTheItemLinks) {
  auto doc = Slope();
  std::int32_t index = -1;
  auto* load = new TQLPritizeni;
  load->Typ = TQLPritizeni::kPasove;
  load->PoradniceX = 22;
  load->Delka = 3;
  Stage(*doc).AddPritizeni(index, load);
  TStabFaze* second = doc->AddFaze();
  ASSERT_EQ(second->GetPritizeni().GetCount(), 1);
  EXPECT_EQ(load->Next, second->GetPritizeni().GetPritizeni(1));
  EXPECT_EQ(second->GetPritizeni().GetPritizeni(1)->Prev, load);
  EXPECT_EQ(second->GetBase(), doc.get());
  doc->DeleteLastFaze();
  EXPECT_EQ(doc->GetFazeList().GetCount(), 1);
  // The link to the deleted stage's copy must be cleared, or the load would keep a dangling
  // pointer.
  EXPECT_EQ(load->Next, nullptr);
}

// Text numbers count from 1 above StabBaseTextBase, hence the k - 1. A number outside the table
// gives "?" instead of reading past it.
std::string CzechText(std::int32_t Id) {
  const std::int32_t k = Id - StabBaseTextBase;
  const auto& texts = StabBaseCzechTexts();
  if (k >= 1 && k <= static_cast<std::int32_t>(texts.size())) return texts[static_cast<std::size_t>(k - 1)];
  return "?";
}

TEST(StabBase, TitlesAndHeadingsOfTheReport) {
  velt::SetReportTextLookup(CzechText);
  auto doc = Slope();
  doc->JobName = "Svah A";
  doc->AddFaze();
  std::string title;
  EXPECT_EQ(Stage(*doc, 2).GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Fáze budování 2");
  EXPECT_EQ(doc->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Stabilita svahu");
  auto out = velt::report::CoVeltMemVystup::Create();
  EXPECT_EQ(Stage(*doc, 1).WriteVypis(out.Get(), 0), velt::com::S_OK);
  EXPECT_EQ(Stage(*doc, 2).WriteVypis(out.Get(), 0), velt::com::S_OK);
  EXPECT_EQ(doc->WriteVypis(out.Get(), 0), velt::com::S_OK);
  std::string text;
  out->GetText(&text);
  EXPECT_NE(text.find("Fáze budování 2 (Svah A)"), std::string::npos) << text;
  // Stage 1 writes no heading of its own; the opening bracket in the search keeps other mentions
  // of the stage from matching.
  EXPECT_EQ(text.find("Fáze budování 1 ("), std::string::npos) << text;
  EXPECT_NE(text.find("Stabilita svahu (Svah A)"), std::string::npos) << text;
  // Without a job name the headings leave the empty brackets out.
  doc->JobName.clear();
  auto unnamed = velt::report::CoVeltMemVystup::Create();
  EXPECT_EQ(Stage(*doc, 2).WriteVypis(unnamed.Get(), 0), velt::com::S_OK);
  EXPECT_EQ(doc->WriteVypis(unnamed.Get(), 0), velt::com::S_OK);
  unnamed->GetText(&text);
  EXPECT_EQ(text.find("()"), std::string::npos) << text;
  EXPECT_NE(text.find("Stabilita svahu"), std::string::npos) << text;
  // The lookup is global, so it is taken back to keep later tests from using it.
  velt::SetReportTextLookup(nullptr);
}

TEST(StabBase, ReportTreeOffersTheFirstStageItemsThroughTheDocument) {
  auto doc = Slope();
  doc->AddFaze();
  std::int32_t count = 0;
  ASSERT_EQ(doc->GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 8);
  velt::com::IUnknown* item = nullptr;
  EXPECT_EQ(doc->GetItem(6, &item), velt::com::S_OK);
  EXPECT_NE(item, nullptr);
  EXPECT_EQ(doc->GetItem(7, &item), velt::com::S_OK);
  EXPECT_NE(item, nullptr);
  // Without tasks, index 6 still succeeds but hands out null. Index 7 is answered by the document
  // and refused by the stage.
  Stage(*doc, 2).GetVypocty().Clear();
  EXPECT_EQ(Stage(*doc, 2).GetItem(6, &item), velt::com::S_OK);
  EXPECT_EQ(item, nullptr);
  EXPECT_EQ(Stage(*doc, 2).GetItem(5, &item), velt::com::S_OK);
  EXPECT_NE(item, nullptr);
  EXPECT_NE(Stage(*doc, 2).GetItem(7, &item), velt::com::S_OK);
}

}  // namespace

#include "TL_Base.h"

namespace {

TEST(StabBase, TheRealDocumentClassWinsOverTheWallProgramsStandIn) {
  // The wall engine, linked here too, knows a stand-in of the name that only reads the data past.
  ASSERT_NE(TTLFazeList::StaticClass(), nullptr);
  // Registration runs before the search, which then must find the name exactly once and bound to
  // the real class. A leftover second entry would make the class chosen on reading ambiguous.
  velt::stab::RegisterStabClasses();
  int found = 0;
  for (TVeltClass c : GetRegisteredClasses())
    if (std::string_view(c->Name) == "TStabBase") {
      ++found;
      EXPECT_EQ(c, TStabBase::StaticClass());
    }
  EXPECT_EQ(found, 1);
  auto doc = Document(0, 30);
  const auto bytes = Stored(*doc);
  EXPECT_NE(ReadBack(bytes), nullptr);
}

}  // namespace
