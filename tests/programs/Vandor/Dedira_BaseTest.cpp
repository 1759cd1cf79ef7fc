// The beam document: its input check, the load-case operations, the segments and the subsoil
// derived from Edef, ν and hz.
#include "DediraTestSupport.h"

#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"

namespace {

using dediratest::At;
using dediratest::Beam;

// Mends one complaint at a time and expects the next, which fixes the order of the checks. The
// same string is reused, so a passing check must also empty it.
TEST(DediraBase, InputCheck) {
  Beam beam(10, 1, 0.4, 27000, 20, 0);
  std::string text;
  TDediraFaze& stage = *beam.doc.GetDediraFaze();
  stage.CheckData(text);
  EXPECT_EQ(text, "Není zadán žádný zatěžovací stav.\rOpravte zadání!");
  TDediraZatStav& zs = beam.Case();
  beam.Load(zs, TDediraPritizeni::kSila, 10.0, 5);  // exactly at the end
  stage.CheckData(text);
  EXPECT_EQ(text, "Není zadána žádná kombinace.\rOpravte zadání!");
  beam.Combination(true, false);
  stage.CheckData(text);
  EXPECT_EQ(text, "Není zadaná žádná extrémní kombinace!\rOpravte zadání!");
  beam.doc.GetKombinace().GetKombinace(0)->BuildAsExtremal = true;
  stage.CheckData(text);
  EXPECT_EQ(text, "");
  // Starts at 5 and ends at 10.000002, just 2e-6 past the beam. The end of the load counts, not
  // its start alone, and any tolerance has to be smaller than that.
  beam.Load(zs, TDediraPritizeni::kSpojite, 5.0, 5, 5.0 + 2e-6);
  stage.CheckData(text);
  EXPECT_EQ(text, "Zadané zatížení čís.2 (ZS čís.1) leží mimo nosník\rOpravte zadání!");
  // Lists and messages both count from 1, so this removes the load just reported as number 2 and
  // lets the check go on to the supports.
  zs.GetZatizeni().AtClear(2);
  beam.Support(10 + 2e-6, true, false);
  stage.CheckData(text);
  EXPECT_EQ(text, "Zadaná podpora čís. 1 leží mimo nosník\rOpravte zadání!");
  beam.doc.GetPodpory().AtClear(1);
  // Only the derivation from the soil profile needs the beam inside the world.
  beam.doc.SetWorldRange(0, 5);
  stage.CheckData(text);
  EXPECT_EQ(text, "");
  beam.doc.GetReakcePodl().Mode = TDediraReakcePodl::kPocitat;
  stage.CheckData(text);
  EXPECT_EQ(text, "Nebyl zadán tvar terénu.\rOpravte zadání!");
  auto* soil = new TQLZemina;
  std::int32_t index = -1;
  beam.doc.SetZemina(index, soil);
  // One interface across the world from 0 to 5 is enough terrain to get past the previous
  // complaint, and the beam's overhang is reported next.
  auto row = std::make_unique<TQLRozhrani2D>(0, 5);
  row->Zemina = soil;
  beam.doc.GetRozhrani().XMax = 5;
  beam.doc.GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
  beam.doc.ProfilChanged();
  stage.CheckData(text);
  EXPECT_EQ(text, "Nosník zasahuje mimo rozměry světa!\rOpravte zadání!");
  // A world from 0 to 20 holds the beam, which leaves the combination for C1 and C2 as the next
  // thing asked for.
  beam.doc.SetWorldRange(0, 20);
  beam.doc.ProfilChanged();
  stage.CheckData(text);
  EXPECT_EQ(text, "Není zadána kombinace pro výpočet C1, C2\rOpravte zadání!");
}

TEST(DediraBase, DeletingALoadCaseRenumbersAndNewCasesTakeTheSmallestFreeNumber) {
  Beam beam(10, 1, 0.4, 27000, 20, 0);
  for (int i = 0; i < 3; ++i) beam.Case();
  TFKombinaceBase& k = beam.Combination();
  EXPECT_EQ(KombinaceFormula(k), "1.00x[1] + 1.00x[2] + 1.00x[3]");
  beam.doc.DeleteLoadCase(1);
  // The combination loses the term of the deleted case and the others are renumbered, so its
  // references still match the list.
  EXPECT_EQ(KombinaceFormula(k), "1.00x[1] + 1.00x[2]");
  EXPECT_EQ(beam.doc.GetZatStavy().GetCount(), 2);
  beam.Case();
  // After the renumbering 1 and 2 are taken, so the new case gets 3, and its default name carries
  // the same number.
  EXPECT_EQ(beam.doc.GetZatStavEntries().GetZatStav(2)->Number, 3);
  EXPECT_EQ(beam.doc.GetZatStavy().GetZatStav(2)->Name, "Zatěžovací stav 3");
}

TEST(DediraBase, WidthAtAJointIsTheSecondSegments) {
  Beam beam(4, 1, 0.4, 27000, 20, 0);
  auto second = std::make_unique<TDediraUsek>();
  second->Delka = 6;
  second->B = 2;
  beam.doc.GetUseky().Add(std::unique_ptr<TVeltObject>(std::move(second)));
  // The segment was added straight to the list, so the document is told before lengths and corners
  // are read.
  beam.doc.GeometryChanged();
  const TDediraUsekList& u = beam.doc.GetUseky();
  EXPECT_DOUBLE_EQ(u.Length(), 10);
  EXPECT_DOUBLE_EQ(u.WidthAt(3.999), 1);
  // A joint belongs to the segment on its right: 3.999 is still 1 wide, 4 is already 2. Past the
  // end, as at 12, the last segment's width holds.
  EXPECT_DOUBLE_EQ(u.WidthAt(4), 2);
  EXPECT_DOUBLE_EQ(u.WidthAt(12), 2);
  // Width times depth cubed over 12, with a depth of 0.3: 2 × 0.027 / 12 = 0.0045.
  EXPECT_DOUBLE_EQ(u.GetUsek(2)->I, 2 * 0.3 * 0.3 * 0.3 / 12);
  EXPECT_DOUBLE_EQ(u.GetUsek(2)->Rohy[0].X, 4);
}

TEST(DediraBase, ModulusCoursesGiveTheSubsoilOfTheZone) {
  // The default courses: Edef 10, ν 0.3, hz 5 under a 1 m wide beam.
  Beam beam(10, 1, 0.4, 27000, 20, 0, 20);
  beam.doc.GetReakcePodl().Edef = TQLRadaBodu::CreateAtHeight(0, 10, 10);
  beam.doc.GetReakcePodl().Ny = TQLRadaBodu::CreateAtHeight(0, 10, 0.3);
  beam.doc.GetReakcePodl().Hz = TQLRadaBodu::CreateAtHeight(0, 10, 5);
  TQLRadaBodu c1, c2;
  ComputeC1C2FromModulus(beam.doc.GetReakcePodl(), beam.doc.GetUseky(), c1, c2);
  // Twenty intervals have 21 end points. Constant courses add no further points, unlike the jump
  // tested below.
  EXPECT_EQ(c1.GetCount(), 21);
  for (double x : {0.0, 5.0, 10.0}) {
    EXPECT_NEAR(At(c1, x), 3.8812, 5e-5);
    EXPECT_NEAR(At(c2, x), 1.8913, 5e-5);
  }
}

TEST(DediraBase, SubsoilBandsLieUnderTheBeam) {
  Beam beam(8, 1, 0.4, 27000, 20, 0);
  // L = 8: band height H = 1, gap g = 0.1.
  const TXYRect c2 = beam.doc.SubsoilBandRect(2);
  EXPECT_DOUBLE_EQ(c2.X1, 0);
  EXPECT_DOUBLE_EQ(c2.X2, 8);
  // The top of band 2 lies below two gaps and one band: 2 × 0.1 + 1 = 1.2. Band 5 takes the third
  // place, with three gaps and two bands: 2.3.
  EXPECT_NEAR(c2.Y1, -1.2, 1e-12);
  EXPECT_NEAR(c2.Y2, -2.2, 1e-12);
  const TXYRect hz = beam.doc.SubsoilBandRect(5);
  EXPECT_NEAR(hz.Y1, -2.3, 1e-12);
  EXPECT_NEAR(hz.Y2, -3.3, 1e-12);
  EXPECT_THROW(beam.doc.SubsoilBandRect(6), EVeltException);
  // With the subsoil computed, even band 1, a valid number otherwise, has no rectangle and throws.
  beam.doc.GetReakcePodl().Mode = TDediraReakcePodl::kPocitat;
  EXPECT_THROW(beam.doc.SubsoilBandRect(1), EVeltException);
}

TEST(DediraBase, ModulusJumpIsEvaluatedOnBothSides) {
  Beam beam(10, 1, 0.4, 27000, 20, 0, 20);
  TDediraReakcePodl& s = beam.doc.GetReakcePodl();
  s.Edef = std::make_unique<TQLRadaBodu>(0, 10);
  // Two points share x 5, so Edef jumps there from 10 to 20. Their order gives the left value
  // first.
  s.Edef->AssignXYPtList(TXYPtList(std::vector<TXYPt>{{0, 10}, {5, 10}, {5, 20}, {10, 20}}));
  s.Ny = TQLRadaBodu::CreateAtHeight(0, 10, 0.3);
  s.Hz = TQLRadaBodu::CreateAtHeight(0, 10, 5);
  TQLRadaBodu c1, c2;
  ComputeC1C2FromModulus(s, beam.doc.GetUseky(), c1, c2);
  std::vector<double> at5;
  for (std::int32_t i = c1.GetBaseIndex(); i <= c1.GetLastIndex(); ++i)
    if (std::fabs(c1.GetPoint(i).X - 5) < 1e-9) at5.push_back(c1.GetPoint(i).Y);
  // The result needs two points at the jump as well, left before right. One averaged point would
  // smear the step.
  ASSERT_EQ(at5.size(), 2u);
  EXPECT_NEAR(at5[0], 3.8812, 5e-5);
  // C1 is proportional to Edef when ν and hz stay the same, so doubling Edef doubles it.
  EXPECT_NEAR(at5[1], 2 * 3.8812, 1e-4);
}

TEST(DediraBase, TheReportLeavesOutResultsThatAnEditMadeStale) {
  Beam beam(10, 1, 0.4, 27000, 20, 0);
  beam.Load(beam.Case(), TDediraPritizeni::kSila, 5, 100);
  beam.Combination();
  velt::report::IReportChildren& document = beam.doc;
  velt::com::IUnknown* item = nullptr;
  beam.doc.GetDediraFaze()->Compute();
  ASSERT_EQ(document.GetItem(1, &item), velt::com::S_OK);
  ASSERT_NE(item, nullptr);
  // The caller owns the reference it was handed and has to give it back.
  item->Release();
  beam.doc.LoadsChanged();
  ASSERT_EQ(document.GetItem(1, &item), velt::com::S_OK);
  // The call still succeeds but hands out null. The variable held the old pointer until now, so
  // this also shows that GetItem overwrites it.
  EXPECT_EQ(item, nullptr);
}

TEST(DediraBase, ReportOutline) {
  Beam beam(10, 1, 0.4, 27000, 20, 0);
  using velt::report::IReportChildren;
  using velt::report::IReportItem;
  velt::com::IUnknown* item = nullptr;
  std::int32_t count = 0;
  std::string title;
  IReportChildren& document = beam.doc;
  ASSERT_EQ(document.GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 2);
  // Index 1 is valid even without results and gives success with a null item. Index 2 lies past
  // the count and has to fail.
  EXPECT_EQ(document.GetItem(1, &item), velt::com::S_OK);
  EXPECT_EQ(item, nullptr);  // no analysis yet
  EXPECT_NE(document.GetItem(2, &item), velt::com::S_OK);
  IReportChildren& stage = *beam.doc.GetDediraFaze();
  ASSERT_EQ(stage.GetCount(&count), velt::com::S_OK);
  // The count of nine is fixed and does not depend on the input: parts without data keep their
  // index and come out as "-" below.
  EXPECT_EQ(count, 9);
  std::vector<std::string> titles;
  for (std::int32_t i = 0; i < count; ++i) {
    stage.GetItem(i, &item);
    void* p = nullptr;
    if (item && item->QueryInterface(IReportItem::iid(), &p) == velt::com::S_OK)
      static_cast<IReportItem*>(p)->GetTitle(&title), titles.push_back(title);
    else
      titles.push_back("-");
  }
  // Segments and subsoil; no interfaces, load cases, combinations or supports; the ninth none.
  EXPECT_EQ(titles[0], "Geometrie nosníku");
  EXPECT_EQ(titles[1], "Parametry podloží");
  EXPECT_EQ(titles[2], "-");
  EXPECT_EQ(titles[5], "-");
  EXPECT_EQ(titles[6], "-");
  EXPECT_EQ(titles[7], "-");
  EXPECT_EQ(titles[8], "-");
  beam.Case();
  beam.Combination();
  // The same index 6 that gave "-" before now yields the combinations, so positions do not shift
  // as data is added.
  stage.GetItem(6, &item);
  ASSERT_NE(item, nullptr);
  void* p = nullptr;
  ASSERT_EQ(item->QueryInterface(IReportItem::iid(), &p), velt::com::S_OK);
  static_cast<IReportItem*>(p)->GetTitle(&title);
  EXPECT_EQ(title, "Kombinace");
}

}  // namespace
