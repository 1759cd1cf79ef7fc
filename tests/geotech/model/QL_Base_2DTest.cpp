#include "QL_Base_2D.h"
#include "QLZ_NastaveniKresby.h"
#include "ModelTestUtil.h"

#include "ByteFixture.h"
#include "Geo2DTestTexts.h"
#include "KVTypes.h"
#include "MemVystup.h"
#include "QL_Zeminy.h"
#include "ReportDocument.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include "../../programs/ReaderRoundTrip.h"

#include <gtest/gtest.h>
#include <cmath>
#include <tuple>
#include <limits>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using modeltest::ErrorOf;

using Pt = velt::TXYPt;

// A program's cross-section stage and document, as small as the bases allow.
class TTestFaze2D : public TQLFaze2D {
  VELT_CLASS(TTestFaze2D)
  TTestFaze2D() = default;
  explicit TTestFaze2D(TQLBase2D* base) : TQLFaze2D(base) {}
  void UpdateVoda() override { ++voda_updates; }
  int voda_updates = 0;
};
VELT_DEFINE_CLASS(TTestFaze2D, TQLFaze2D)

class TTestBase2D : public TQLBase2D {
  VELT_CLASS(TTestBase2D)
  TTestBase2D() : TQLBase2D(std::make_unique<TQLFaze2DList>()) {}
  std::int32_t GetProgramKind() const override { return 7; }
  void FazeChanged(std::int32_t Index) override { changed_from.push_back(Index); }
  std::vector<std::int32_t> changed_from;
};
VELT_DEFINE_CLASS(TTestBase2D, TQLBase2D)

// A document whose ground goes on below its last interface (the settlement program's).
class TGroundBelowBase2D : public TTestBase2D {
  VELT_CLASS(TGroundBelowBase2D)
  TGroundBelowBase2D() = default;
  bool GroundBelowLastInterface() const override { return true; }
};
VELT_DEFINE_CLASS(TGroundBelowBase2D, TTestBase2D)

const bool registered = [] {
  RegisterPersistentClasses({TTestFaze2D::StaticClass(), TTestBase2D::StaticClass(), TGroundBelowBase2D::StaticClass()});
  return true;
}();

TQLZemina* NewSoil(TQLZeminaList& list, const std::string& name) {
  auto* soil = new TQLZemina;
  soil->Nazev = name;
  list.Add(soil);
  return soil;
}

std::unique_ptr<TQLRozhrani2D> Flat(double y, TQLZemina* soil, double xmin = 0, double xmax = 20) {
  auto row = std::make_unique<TQLRozhrani2D>(xmin, xmax);
  row->SetPointY(1, y);
  row->SetPointY(2, y);
  row->Zemina = soil;
  return row;
}

template <class TRow = TQLRozhrani2D>
std::unique_ptr<TRow> Points(const std::vector<Pt>& points) {
  auto row = std::make_unique<TRow>();
  bool first = true;
  for (const Pt& p : points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row->Add(&r);
  }
  return row;
}

std::unique_ptr<TQLRozhrani2D> Polyline(const std::vector<Pt>& points, TQLZemina* soil) {
  auto row = Points(points);
  row->Zemina = soil;
  return row;
}

std::unique_ptr<TQLRozhraniRuNapeti> Isoline(const std::vector<Pt>& points) {
  return Points<TQLRozhraniRuNapeti>(points);
}

std::unique_ptr<TQLRadaBodu> Row(const std::vector<Pt>& points) {
  auto row = std::make_unique<TQLRadaBodu>();
  bool first = true;
  for (const Pt& p : points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row->Add(&r);
  }
  return row;
}

void Add(TQLRadaBoduList& list, std::unique_ptr<TQLRadaBodu> row) {
  list.Add(std::unique_ptr<TVeltObject>(row.release()));
}

// A document over x 0..20 with the given number of stages.
std::unique_ptr<TTestBase2D> Document(int stages) {
  auto doc = std::make_unique<TTestBase2D>();
  doc->XMin = 0;
  doc->XMax = 20;
  doc->GetRozhrani().XMin = 0;
  doc->GetRozhrani().XMax = 20;
  for (int i = 0; i < stages; ++i) doc->GetFazeList().Add(new TTestFaze2D(doc.get()));
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  return doc;
}

TTestFaze2D& Stage(TQLBase2D& doc, int i) { return *static_cast<TTestFaze2D*>(doc.GetFaze2D(i)); }

bool HasNotice(const std::vector<std::string>& notices, const std::string& part) {
  return std::any_of(notices.begin(), notices.end(),
                     [&](const std::string& n) { return n.find(part) != std::string::npos; });
}

}  // namespace

// ---- Deriving the stages --------------------------------------------------------------------------

// Base profile: terrain y = 0 (clay), an interface at y = -4 (sand). Stage 2 assigns gravel to
// the terrain and cuts (3, 1)-(6, -2)-(14, -2)-(17, 1); stage 3 assigns nothing of its own and
// places the embankment (7, -4)-(9, 0)-(11, 0)-(13, -4) of fill with a layer at height 1 of silt.
//
// Worked by hand:
// - Stage 2: the cut's end segments cross y = 0 at x = 4 and x = 16, so the terrain becomes
//   (0, 0) (4, 0) (6, -2) (14, -2) (16, 0) (20, 0); the interface at -4 lies below the cut.
// - Stage 3 stands on that terrain: the embankment's end segments cross y = -2 at x = 8 and 12,
//   so the outline becomes (8, -2) (9, 0) (11, 0) (12, -2); the base point is (8, -2), the crest
//   0, the height 2. The new surface is the stage-2 terrain raised to the outline. The layer
//   boundary at y = -2 + 1 = -1 follows the stage-2 terrain where that lies above -1 (x < 5 and
//   x > 15), -1 between, and the new surface where the surface lies below -1: from x 5 to 8.5
//   (the surface rises from -2 at 8 to 0 at 9, through -1 at 8.5) and from 11.5 to 15.
class ThreeStages : public testing::Test {
 protected:
  void SetUp() override {
    geo2d_test::UseCzechTexts();
    doc = Document(3);
    clay = NewSoil(doc->GetZeminy(), "Jíl");
    sand = NewSoil(doc->GetZeminy(), "Písek");
    gravel = NewSoil(doc->GetZeminy(), "Štěrk");
    fill = NewSoil(doc->GetZeminy(), "Násyp");
    silt = NewSoil(doc->GetZeminy(), "Prach");
    Add(doc->GetRozhrani(), Flat(0, clay));
    Add(doc->GetRozhrani(), Flat(-4, sand));
    doc->ProfilChanged();

    std::string text;
    // A cut entered in the first stage is kept but not applied.
    Stage(*doc, 1).SetZarez(Row({{3, 1}, {6, -2}, {14, -2}, {17, 1}}).get(), text);
    Stage(*doc, 1).ZarezChanged();

    Stage(*doc, 2).GetRozhrani().GetItem(0)->Zemina = gravel;
    Stage(*doc, 2).PrirazeniChanged();
    Stage(*doc, 2).SetZarez(Row({{3, 1}, {6, -2}, {14, -2}, {17, 1}}).get(), text);
    EXPECT_EQ(text, "");
    Stage(*doc, 2).ZarezChanged();

    TTestFaze2D& s3 = Stage(*doc, 3);
    s3.SetNasep(Row({{7, -4}, {9, 0}, {11, 0}, {13, -4}}).get(), text);
    EXPECT_EQ(text, "");
    s3.GetNasep().Zemina = fill;
    const std::int32_t layer = s3.AddVrstvaNaspu(1.0);
    ASSERT_EQ(layer, 1);
    EXPECT_EQ(s3.GetNasep().Vrstvy->GetItem(layer)->Zemina, fill);  // the highest layer takes the body's soil
    s3.GetNasep().Vrstvy->GetItem(layer)->Zemina = silt;
    s3.VrstvaNaspuChanged(layer);
  }

  static double Y(const TQLFaze2D& stage, int i, double x) { return stage.GetRozhrani().GetItem(i)->YAt(x); }

  std::unique_ptr<TTestBase2D> doc;
  TQLZemina *clay = nullptr, *sand = nullptr, *gravel = nullptr, *fill = nullptr, *silt = nullptr;
};

TEST_F(ThreeStages, EachStageIsDerivedFromTheOneBefore) {
  const TQLFaze2D &s1 = Stage(*doc, 1), &s2 = Stage(*doc, 2), &s3 = Stage(*doc, 3);
  // Stage 1: the base profile; its cut is not applied.
  ASSERT_EQ(s1.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(s1.GetZarez().GetCount(), 4);
  for (double x : {0.0, 5.0, 10.0, 20.0}) EXPECT_NEAR(Y(s1, 0, x), 0, 1e-9) << x;
  EXPECT_EQ(s1.GetRozhrani().GetItem(0)->Zemina, clay);

  // Stage 2: its own soil on the terrain, the cut applied.
  ASSERT_EQ(s2.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(s2.GetRozhrani().GetItem(0)->Zemina, gravel);
  EXPECT_EQ(s2.GetRozhrani().GetItem(1)->Zemina, sand);
  const std::vector<std::pair<double, double>> cut_terrain{{2, 0}, {4, 0}, {5, -1}, {6, -2}, {10, -2},
                                                           {14, -2}, {15, -1}, {16, 0}, {18, 0}};
  for (auto [x, y] : cut_terrain) EXPECT_NEAR(Y(s2, 0, x), y, 1e-9) << x;
  EXPECT_NEAR(Y(s2, 1, 10), -4, 1e-9);

  // Stage 3: surface, layer boundary, the stage-2 terrain, the deep interface.
  ASSERT_EQ(s3.GetRozhrani().GetCount(), 4);
  const TQLNasep& nasep = s3.GetNasep();
  ASSERT_EQ(nasep.Obrys->GetCount(), 4);
  const std::vector<Pt> outline{{8, -2}, {9, 0}, {11, 0}, {12, -2}};
  for (std::int32_t i = 1; i <= 4; ++i) {
    EXPECT_NEAR(nasep.Obrys->GetPoint(i).X, outline[i - 1].X, 1e-9) << i;
    EXPECT_NEAR(nasep.Obrys->GetPoint(i).Y, outline[i - 1].Y, 1e-9) << i;
  }
  EXPECT_NEAR(nasep.ZakladniBod.X, 8, 1e-9);
  EXPECT_NEAR(nasep.ZakladniBod.Y, -2, 1e-9);
  EXPECT_NEAR(nasep.Koruna, 0, 1e-9);
  EXPECT_NEAR(nasep.Vyska, 2, 1e-9);
  const std::vector<std::pair<double, double>> surface{{2, 0}, {5, -1}, {7, -2}, {8.5, -1}, {10, 0},
                                                       {11.5, -1}, {13, -2}, {15, -1}, {18, 0}};
  for (auto [x, y] : surface) EXPECT_NEAR(Y(s3, 0, x), y, 1e-9) << x;
  const std::vector<std::pair<double, double>> boundary{{2, 0}, {5, -1}, {5.5, -1.5}, {7, -2}, {8.25, -1.5},
                                                        {10, -1}, {11.75, -1.5}, {13, -2}, {15, -1}, {18, 0}};
  for (auto [x, y] : boundary) EXPECT_NEAR(Y(s3, 1, x), y, 1e-9) << x;
  for (auto [x, y] : cut_terrain) EXPECT_NEAR(Y(s3, 2, x), y, 1e-9) << x;
  EXPECT_NEAR(Y(s3, 3, 10), -4, 1e-9);

  // Stage 3 assigns nothing: it shows stage 2's soils below its embankment.
  EXPECT_EQ(s3.GetPrirazeni().GetCount(), 0);
  const TQLRozhrani2DList& r3 = s3.GetRozhrani();
  EXPECT_EQ(r3.SoilAt(Pt{10, -0.5}), fill);
  EXPECT_EQ(r3.SoilAt(Pt{10, -1.5}), silt);
  EXPECT_EQ(r3.SoilAt(Pt{10, -3}), gravel);
  EXPECT_EQ(r3.SoilAt(Pt{2, -1}), gravel);
  EXPECT_EQ(r3.SoilAt(Pt{10, -5}), sand);
  std::string text;
  Stage(*doc, 3).CheckData(text);
  EXPECT_EQ(text, "");

  // The visible boundary of the layer: between the outline's crossings of y = -1.
  auto lines = s3.GetVrstvaNaspuLines(1);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->GetCount(), 2);
  EXPECT_NEAR(lines->GetPoint(lines->GetBaseIndex()).X, 8.5, 1e-9);
  EXPECT_NEAR(lines->GetPoint(lines->GetBaseIndex() + 1).X, 11.5, 1e-9);
  EXPECT_NEAR(lines->GetPoint(lines->GetBaseIndex()).Y, -1, 1e-9);
  EXPECT_TRUE(doc->TakeNotices().empty());
}

TEST_F(ThreeStages, EditsRebuildFromTheirStageOn) {
  // A base interface lowered to -5 reaches all three stages.
  doc->changed_from.clear();
  doc->GetRozhrani().GetItem(1)->SetPointY(1, -5);
  doc->GetRozhrani().GetItem(1)->SetPointY(2, -5);
  doc->ProfilChanged();
  for (int s : {1, 2}) EXPECT_NEAR(Y(Stage(*doc, s), 1, 10), -5, 1e-9) << s;
  EXPECT_NEAR(Y(Stage(*doc, 3), 3, 10), -5, 1e-9);
  EXPECT_EQ(doc->changed_from, std::vector<std::int32_t>{1});
  EXPECT_TRUE(doc->GetModified());

  // The cut of stage 2 removed: stages 2 and 3 change, stage 1 stays as it was.
  doc->changed_from.clear();
  std::string text;
  Stage(*doc, 2).SetZarez(nullptr, text);
  Stage(*doc, 2).ZarezChanged();
  EXPECT_EQ(doc->changed_from, std::vector<std::int32_t>{2});
  EXPECT_NEAR(Y(Stage(*doc, 2), 0, 10), 0, 1e-9);
  EXPECT_NEAR(Y(Stage(*doc, 1), 0, 10), 0, 1e-9);
  // Stage 3's embankment outline was the surface laid into the cut, (8, -2) (9, 0) (11, 0)
  // (12, -2); on flat ground its feet come to (9, 0) and (11, 0), so it has no height left and its
  // layer at height 1 goes, with a notice.
  const TQLNasep& nasep = Stage(*doc, 3).GetNasep();
  EXPECT_NEAR(nasep.ZakladniBod.Y, 0, 1e-9);
  EXPECT_NEAR(nasep.Vyska, 0, 1e-9);
  EXPECT_NEAR(nasep.Obrys->FirstX(), 9, 1e-9);
  EXPECT_NEAR(nasep.Obrys->LastX(), 11, 1e-9);
  EXPECT_EQ(nasep.Vrstvy->GetCount(), 0);
  EXPECT_TRUE(HasNotice(doc->TakeNotices(), "Fáze č. 3: Z náspu bylo odstraněno vrstev: 1"));
  EXPECT_NEAR(Y(Stage(*doc, 3), 0, 10), 0, 1e-9);
  EXPECT_NEAR(Y(Stage(*doc, 3), Stage(*doc, 3).GetRozhrani().GetLastIndex(), 10), -5, 1e-9);

  // Stage 2's assignment has fewer entries than stage 1 has interfaces: stage 1's soils show.
  while (Stage(*doc, 2).GetPrirazeni().GetCount() > 1) Stage(*doc, 2).GetPrirazeni().AtDelete(1);
  doc->RebuildFazes(2);
  EXPECT_EQ(Stage(*doc, 2).GetRozhrani().GetItem(0)->Zemina, clay);
  EXPECT_FALSE(Stage(*doc, 2).PrirazeniDiffers());
}

TEST_F(ThreeStages, AssignmentIsTakenFromTheStagesInterfaces) {
  TTestFaze2D& s2 = Stage(*doc, 2);
  ASSERT_EQ(s2.GetPrirazeni().GetCount(), 2);
  EXPECT_EQ(s2.GetPrirazeni().GetZemina(0), gravel);
  EXPECT_EQ(s2.GetPrirazeni().GetZemina(1), sand);
  EXPECT_TRUE(s2.PrirazeniDiffers());
  EXPECT_FALSE(Stage(*doc, 1).PrirazeniDiffers());

  // With an embankment: interface 0 gives the body's soil, interface 1 the highest layer's, the
  // rest the assignment of what lies below.
  TTestFaze2D& s3 = Stage(*doc, 3);
  s3.GetRozhrani().GetItem(0)->Zemina = sand;
  s3.GetRozhrani().GetItem(1)->Zemina = clay;
  s3.GetRozhrani().GetItem(2)->Zemina = fill;
  s3.PrirazeniChanged();
  EXPECT_EQ(s3.GetNasep().Zemina, sand);
  EXPECT_EQ(s3.GetNasep().Vrstvy->GetItem(1)->Zemina, clay);
  ASSERT_EQ(s3.GetPrirazeni().GetCount(), 2);
  EXPECT_EQ(s3.GetPrirazeni().GetZemina(0), fill);
  EXPECT_EQ(s3.GetRozhrani().SoilAt(Pt{10, -3}), fill);
  EXPECT_EQ(s3.GetRozhrani().SoilAt(Pt{10, -0.5}), sand);

  // The first stage writes its soils back into the base interfaces.
  Stage(*doc, 1).GetRozhrani().GetItem(1)->Zemina = silt;
  Stage(*doc, 1).PrirazeniChanged();
  EXPECT_EQ(doc->GetRozhrani().GetItem(1)->Zemina, silt);
  EXPECT_EQ(Stage(*doc, 1).GetRozhrani().GetItem(1)->Zemina, silt);

  // Deleting a soil clears every reference to it.
  const std::int32_t fill_index = doc->GetZeminy().IndexOf(fill);
  doc->DeleteZemina(fill_index);
  EXPECT_EQ(s3.GetPrirazeni().GetZemina(0), nullptr);
  std::string text;
  s3.CheckData(text);
  EXPECT_EQ(text, "Chyba zadání: \rPod rozhraním čís. 2 není přiřazená zemina.");
}

TEST_F(ThreeStages, AssignmentTableReport) {
  TQLZadanaPrirazeni& table = Stage(*doc, 2).GetPrirazeni();
  table.PutItem(1, nullptr);
  auto out = velt::report::CoVeltMemVystup::Create();
  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&table);
  void* object = nullptr;
  ASSERT_EQ(unknown->QueryInterface(velt::report::IProvideVypis::iid(), &object), velt::com::S_OK);
  EXPECT_EQ(static_cast<velt::report::IProvideVypis*>(object)->Write(out.Get()), velt::com::S_OK);
  std::string text;
  out->GetText(&text);
  EXPECT_NE(text.find("Změněná přiřazení zemin do rozhraní (od nejspodnější vrstvy nahoru):"), std::string::npos);
  // From the last entry to the first: 1 is the deepest (none), 2 the terrain's gravel.
  const std::size_t one = text.find("1   "), two = text.find("2   ");
  ASSERT_NE(one, std::string::npos);
  ASSERT_NE(two, std::string::npos);
  EXPECT_LT(one, text.find(" Nezadána"));
  EXPECT_LT(text.find(" Nezadána"), two);
  EXPECT_LT(two, text.find(" Štěrk"));

  ASSERT_EQ(unknown->QueryInterface(velt::report::IReportItem::iid(), &object), velt::com::S_OK);
  auto* item = static_cast<velt::report::IReportItem*>(object);
  std::int16_t printed = 0;
  item->GetPrinted(&printed);
  EXPECT_EQ(printed, -1);
  item->SetPrinted(0);
  EXPECT_FALSE(Stage(*doc, 2).TisknoutPrirazeni);
  std::string title;
  EXPECT_EQ(item->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Zadaná přiřazení");
}

TEST_F(ThreeStages, CutAndEmbankmentOutlines) {
  std::string text;
  // Too few points: the answer is the message and the outline stays empty.
  Stage(*doc, 1).SetZarez(Row({{3, 1}, {17, 1}}).get(), text);
  EXPECT_EQ(text, "Minimální počet bodů zářezu jsou tři.");
  EXPECT_EQ(Stage(*doc, 1).GetZarez().GetCount(), 0);
  Stage(*doc, 1).SetNasep(Row({{3, 1}, {17, 1}}).get(), text);
  EXPECT_EQ(text, "Minimální počet bodů náspu jsou tři.");
  EXPECT_EQ(Stage(*doc, 1).GetNasep().Obrys->GetCount(), 0);
  // A stage never holds both.
  EXPECT_EQ(ErrorOf([&] { Stage(*doc, 2).SetNasep(Row({{3, 1}, {5, 2}, {17, 1}}).get(), text); }),
            "Interní chyba: QL_Base_2D (3)");
  EXPECT_EQ(ErrorOf([&] { Stage(*doc, 3).SetZarez(Row({{3, 1}, {5, -2}, {17, 1}}).get(), text); }),
            "Interní chyba: QL_Base_2D (4)");
  // Removing the embankment also forgets its soil and layers.
  Stage(*doc, 3).SetNasep(nullptr, text);
  EXPECT_EQ(Stage(*doc, 3).GetNasep().Zemina, nullptr);
  EXPECT_EQ(Stage(*doc, 3).GetNasep().Vrstvy->GetCount(), 0);

  // A layer lying wholly below the previous terrain shows nothing.
  TQLFaze2D& s3 = Stage(*doc, 3);
  s3.SetNasep(Row({{7, -4}, {9, 0}, {11, 0}, {13, -4}}).get(), text);
  s3.NasepChanged();
  auto* low = new TQLVrstvaNaspu;
  low->Vyska = -0.5;
  s3.GetNasep().Vrstvy->Add(low);
  EXPECT_EQ(s3.GetVrstvaNaspuLines(1), nullptr);
}

// ---- What a rebuild removes is told ---------------------------------------------------------------

TEST_F(ThreeStages, RemovalsAtRebuildAreNoticed) {
  std::vector<std::string> shown;
  doc->OnNotice = [&](const std::string& text) { shown.push_back(text); };

  // A layer above the embankment's crest goes at the next rebuild, with a notice.
  TTestFaze2D& s3 = Stage(*doc, 3);
  doc->SetModified(false);
  s3.AddVrstvaNaspu(5.0);
  EXPECT_TRUE(doc->GetModified());
  EXPECT_EQ(s3.GetNasep().Vrstvy->GetCount(), 1);
  EXPECT_TRUE(HasNotice(shown, "Fáze č. 3: Z náspu bylo odstraněno vrstev: 1"));

  // The embankment's end outside a narrower world: the embankment is removed and told.
  TQLRadaBodu& obrys = *s3.GetNasep().Obrys;
  TBodRady last = obrys.GetPoint(obrys.GetLastIndex());
  last.X = 25;
  obrys.PutPoint(obrys.GetLastIndex(), last);
  s3.NasepChanged();
  EXPECT_EQ(obrys.GetCount(), 0);
  EXPECT_TRUE(HasNotice(shown, "Fáze č. 3: Násep byl odstraněn"));

  // The same for the cut of stage 2.
  TQLZarez& cut = Stage(*doc, 2).GetZarez();
  TBodRady first = cut.GetPoint(1);
  first.X = -1;
  cut.PutPoint(1, first);
  Stage(*doc, 2).ZarezChanged();
  EXPECT_EQ(cut.GetCount(), 0);
  EXPECT_TRUE(HasNotice(shown, "Fáze č. 2: Zářez byl odstraněn"));
  EXPECT_NEAR(Y(Stage(*doc, 3), 0, 10), 0, 1e-9);

  // Isolines the terrain's range cannot keep.
  TQLVoda2D& voda = Stage(*doc, 1).GetVoda();
  voda.TypVody = 2;
  Add(*voda.RuIzolinie, Isoline({{0, 0}, {20, 0}}));
  auto outside = Isoline({{21, -3}, {25, -3}});
  outside->Kind = 1;
  Add(*voda.RuIzolinie, std::move(outside));
  Stage(*doc, 1).VodaChanged();
  EXPECT_EQ(Stage(*doc, 1).voda_updates, 1);
  EXPECT_TRUE(HasNotice(shown, "Fáze č. 1: Izolinie vody ležící mimo rozsah terénu byly odstraněny: 1"));

  EXPECT_EQ(shown, doc->Notices);
  EXPECT_EQ(doc->TakeNotices(), shown);
  EXPECT_TRUE(doc->Notices.empty());
}

TEST_F(ThreeStages, AnchorsFollowTheTerrain) {
  std::vector<std::string> shown;
  doc->OnNotice = [&](const std::string& text) { shown.push_back(text); };
  auto anchor = [](Pt head, double slope, double length) {
    auto* k = new TQLKotva;
    k->Pocatek = head;
    k->Sklon = slope;
    k->Delka = length;
    return k;
  };
  // Head 1 m above flat terrain, 30 degrees down: it meets y = 0 at x = 2 + cot 30° = 3.7320508.
  std::int32_t index = 0;
  Stage(*doc, 1).AddKotva(index, anchor(Pt{2, 1}, 30, 10));
  ASSERT_EQ(index, 1);
  const TQLKotva* k = Stage(*doc, 1).GetKotvy().GetKotva(1);
  EXPECT_NEAR(k->Pocatek.X, 2 + std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(k->Pocatek.Y, 0, 1e-9);
  EXPECT_NEAR(k->Konec2.X, 2 + std::sqrt(3.0) + 10 * std::cos(std::numbers::pi / 6), 1e-9);
  EXPECT_NEAR(k->Konec2.Y, -5, 1e-9);
  // Its copies in the later stages follow it.
  EXPECT_NEAR(Stage(*doc, 3).GetKotvy().GetKotva(1)->Pocatek.X, 2 + std::sqrt(3.0), 1e-9);

  // A head within 0.001 of the terrain is not moved.
  Stage(*doc, 1).AddKotva(index, anchor(Pt{5, 0.0005}, 30, 10));
  EXPECT_EQ(Stage(*doc, 1).GetKotvy().GetKotva(index)->Pocatek.Y, 0.0005);

  // An anchor that cannot reach the terrain is refused, and the user told.
  Stage(*doc, 2).AddKotva(index, anchor(Pt{2, 5}, 10, 5));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(Stage(*doc, 2).GetKotvy().GetCount(), 2);
  EXPECT_TRUE(HasNotice(shown, "Fáze č. 2: Kotva nebyla přidána"));

  // A short anchor of stage 2 that no longer reaches the terrain once it is lowered disappears
  // from stage 2 and stage 3 at the next rebuild.
  Stage(*doc, 2).AddKotva(index, anchor(Pt{18, 0.5}, 30, 2));
  ASSERT_EQ(Stage(*doc, 3).GetKotvy().GetCount(), 3);
  for (std::int32_t p : {1, 2}) doc->GetRozhrani().GetItem(0)->SetPointY(p, -3);
  for (std::int32_t p : {1, 2}) doc->GetRozhrani().GetItem(1)->SetPointY(p, -6);
  doc->ProfilChanged();
  EXPECT_EQ(Stage(*doc, 2).GetKotvy().GetCount(), 2);
  EXPECT_EQ(Stage(*doc, 3).GetKotvy().GetCount(), 2);
  EXPECT_TRUE(HasNotice(shown, "Fáze č. 2: Kotva č. 3 byla odstraněna"));
}

TEST_F(ThreeStages, ShrinkingTheWorldRemovesWhatLiesOutsideAndTells) {
  auto strip = [](std::int32_t typ, double x0, double l) {
    auto* p = new TQLPritizeni;
    p->Typ = typ;
    p->PoradniceX = x0;
    p->Delka = l;
    p->Velikost = 10;
    return p;
  };
  std::int32_t index = 0;
  TQLFaze2D& s1 = Stage(*doc, 1);
  s1.AddPritizeni(index, strip(TQLPritizeni::kPasove, 10, 8));      // reaches past 15: shortened
  s1.AddPritizeni(index, strip(TQLPritizeni::kPasove, 0, 2.0005));  // ends 0.0005 inside 2: removed
  s1.AddPritizeni(index, strip(TQLPritizeni::kPasove, 1, 4));       // starts left of 2: moved
  s1.AddPritizeni(index, strip(TQLPritizeni::kCeloplosne, 0, 0));   // over the whole terrain: kept
  auto* far = new TQLKotva;
  far->Pocatek = Pt{17, 1};
  far->Sklon = 45;
  far->Delka = 2;
  s1.AddKotva(index, far);
  auto* near = new TQLKotva;
  near->Pocatek = Pt{5, 1};
  near->Sklon = 45;
  near->Delka = 2;
  s1.AddKotva(index, near);
  // A lens right of the new range cannot be kept in the base profile.
  auto lens = Points({{16, -5}, {17, -6}, {19, -5}});
  lens->Kind = 1;
  lens->Zemina = clay;
  Add(doc->GetRozhrani(), std::move(lens));
  ASSERT_EQ(doc->GetRozhrani().GetCount(), 3);
  doc->TakeNotices();

  EXPECT_TRUE(doc->SetWorldRange(2, 15));
  EXPECT_EQ(doc->GetRozhrani().GetCount(), 2);
  EXPECT_EQ(doc->XMin, 2);
  EXPECT_EQ(doc->XMax, 15);
  EXPECT_NEAR(doc->GetRozhrani().GetItem(0)->FirstX(), 2, 1e-9);
  EXPECT_NEAR(doc->GetRozhrani().GetItem(0)->LastX(), 15, 1e-9);
  for (int s = 1; s <= 3; ++s) {
    const TQLPritizeniList& list = Stage(*doc, s).GetPritizeni();
    ASSERT_EQ(list.GetCount(), 3) << s;
    EXPECT_NEAR(list.GetPritizeni(1)->PoradniceX, 10, 1e-9);
    EXPECT_NEAR(list.GetPritizeni(1)->Delka, 5, 1e-9);
    EXPECT_NEAR(list.GetPritizeni(2)->PoradniceX, 2, 1e-9);
    EXPECT_NEAR(list.GetPritizeni(2)->Delka, 3, 1e-9);
    EXPECT_EQ(list.GetPritizeni(3)->Typ, TQLPritizeni::kCeloplosne);
    ASSERT_EQ(Stage(*doc, s).GetKotvy().GetCount(), 1) << s;
    EXPECT_NEAR(Stage(*doc, s).GetKotvy().GetKotva(1)->Pocatek.X, 6, 1e-9);
  }
  const std::vector<std::string> notices = doc->TakeNotices();
  EXPECT_TRUE(HasNotice(notices, "Fáze č. 1: Přitížení č. 2 leží mimo nový rozsah"));
  EXPECT_TRUE(HasNotice(notices, "Kotva č. 1"));
  EXPECT_TRUE(HasNotice(notices, "Rozhraní ležící mimo nový rozsah souřadnic x <2.00; 15.00> byla odstraněna: 1"));
  EXPECT_TRUE(doc->GetModified());
}

TEST_F(ThreeStages, AProfileWithoutInterfacesDropsTheStageItemsAndTells) {
  std::int32_t index = 0;
  auto* k = new TQLKotva;
  k->Pocatek = Pt{2, 1};
  k->Sklon = 30;
  k->Delka = 10;
  Stage(*doc, 1).AddKotva(index, k);
  auto* p = new TQLPritizeni;
  p->Typ = TQLPritizeni::kPasove;
  p->PoradniceX = 3;
  p->Delka = 2;
  Stage(*doc, 2).AddPritizeni(index, p);
  TQLVoda2D& voda = Stage(*doc, 3).GetVoda();
  ASSERT_GT(voda.RuIzolinie->GetCount(), 0);  // the fit gave every stage its terrain isoline
  doc->TakeNotices();

  doc->GetRozhrani().Clear();
  doc->ProfilChanged();
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(Stage(*doc, s).GetRozhrani().GetCount(), 0) << s;
    EXPECT_EQ(Stage(*doc, s).GetKotvy().GetCount(), 0) << s;
    EXPECT_EQ(Stage(*doc, s).GetPritizeni().GetCount(), 0) << s;
    EXPECT_EQ(Stage(*doc, s).GetVoda().RuIzolinie->GetCount(), 0) << s;
  }
  const std::vector<std::string> notices = doc->TakeNotices();
  EXPECT_TRUE(HasNotice(notices, "Fáze č. 1: Fáze nemá žádné rozhraní; kotvy a přitížení byly odstraněny."));
  EXPECT_TRUE(HasNotice(notices, "Fáze č. 2: Fáze nemá žádné rozhraní; kotvy a přitížení byly odstraněny."));
  EXPECT_TRUE(HasNotice(notices, "Fáze č. 3: Fáze nemá žádné rozhraní; izolinie vody byly odstraněny."));
  std::string text;
  doc->CheckData(text);
  EXPECT_EQ(text, "Nebyl zadán tvar terénu.");
}

// ---- The stage's input check --------------------------------------------------------------------

TEST(Stage2DCheck, TheNineMessagesOfTheCrossSectionCheck) {
  auto doc = Document(1);
  TQLZemina* soil = NewSoil(doc->GetZeminy(), "Jíl");
  TQLFaze2D& stage = Stage(*doc, 1);
  auto check = [&stage] {
    std::string text = "stale";
    stage.CheckData(text);
    return text;
  };
  auto set_interfaces = [&](std::vector<std::unique_ptr<TQLRozhrani2D>> rows) {
    stage.GetRozhrani().Clear();
    for (auto& row : rows) Add(stage.GetRozhrani(), std::move(row));
  };
  auto flat_pair = [&] {
    std::vector<std::unique_ptr<TQLRozhrani2D>> rows;
    rows.push_back(Flat(0, soil));
    rows.push_back(Flat(-5, soil));
    return rows;
  };
  // Isolines as the water's check sees them: point 2 of isoline 0 below isoline 1, or point 2
  // of isoline 1 above isoline 0.
  auto isolines_below = [](TQLRozhraniRuNapetiList& list) {
    list.Clear();
    Add(list, Isoline({{0, 0}, {10, -9}, {20, 0}}));
    Add(list, Isoline({{0, -5}, {20, -5}}));
  };
  auto isolines_above = [](TQLRozhraniRuNapetiList& list) {
    list.Clear();
    Add(list, Isoline({{0, -1}, {20, -1}}));
    Add(list, Isoline({{0, -6}, {10, 0}, {20, -6}}));
  };
  TQLVoda2D& voda = stage.GetVoda();
  std::vector<std::pair<std::function<void()>, std::string>> cases;
  cases.emplace_back([&] { stage.GetRozhrani().Clear(); }, "Nebyl zadán tvar terénu.");
  cases.emplace_back(
      [&] {
        std::vector<std::unique_ptr<TQLRozhrani2D>> rows;
        rows.push_back(Polyline({{0, 0}, {10, -9}, {20, 0}}, soil));
        rows.push_back(Flat(-5, soil));
        set_interfaces(std::move(rows));
      },
      "Chyba zadání: \r2. bod rozhraní čís. 0 leží pod rozhraním čís. 1");
  cases.emplace_back(
      [&] {
        std::vector<std::unique_ptr<TQLRozhrani2D>> rows;
        rows.push_back(Flat(-1, soil));
        rows.push_back(Polyline({{0, -6}, {10, 0}, {20, -6}}, soil));
        set_interfaces(std::move(rows));
      },
      "Chyba zadání: \r2. bod rozhraní čís. 1 leží nad rozhraním čís. 0");
  cases.emplace_back(
      [&] {
        set_interfaces(flat_pair());
        stage.GetRozhrani().GetItem(1)->Zemina = nullptr;
      },
      "Chyba zadání: \rPod rozhraním čís. 1 není přiřazená zemina.");
  cases.emplace_back(
      [&] {
        set_interfaces(flat_pair());
        voda.TypVody = 1;
        voda.HPV->Clear();
        const TBodRady p = MakeBodRady(true, 3, -1);
        voda.HPV->Add(&p);
      },
      "Chyba zadání: \r Hladina podzemní vody není správně zadána.");
  cases.emplace_back(
      [&] {
        voda.TypVody = 2;
        isolines_below(*voda.RuIzolinie);
      },
      "Chyba zadání: \r2. bod izolinie ru čís. 0 leží pod izolinií čís. 1");
  cases.emplace_back([&] { isolines_above(*voda.RuIzolinie); },
                     "Chyba zadání: \r2. bod izolinie ru čís. 1 leží nad izolinií čís. 0");
  cases.emplace_back(
      [&] {
        voda.TypVody = 3;
        isolines_below(*voda.PorovaIzolinie);
      },
      "Chyba zadání: \r2. bod izolinie pórového napětí čís. 0 leží pod izolinií čís. 1");
  cases.emplace_back([&] { isolines_above(*voda.PorovaIzolinie); },
                     "Chyba zadání: \r2. bod izolinie pórového napětí čís. 1 leží nad izolinií čís. 0");
  ASSERT_EQ(cases.size(), 9u);
  for (const auto& [arrange, expected] : cases) {
    arrange();
    EXPECT_EQ(check(), expected);
    std::string via_document;
    doc->CheckData(via_document);
    EXPECT_EQ(via_document, expected);
  }
  // Interfaces first: with both wrong, the interface message is the answer.
  stage.GetRozhrani().GetItem(0)->Zemina = nullptr;
  EXPECT_EQ(check(), "Chyba zadání: \rPod rozhraním čís. 0 není přiřazená zemina.");
  stage.GetRozhrani().GetItem(0)->Zemina = soil;
  voda.TypVody = 0;
  EXPECT_EQ(check(), "");
}

// ---- Streams --------------------------------------------------------------------------------------

namespace {

// One stage with soil references of every kind: interfaces clay (2), the rigid body (-2) and none
// (0); the embankment of the rigid body with a layer of sand (3); the assignment clay, none, body.
struct StreamFixture {
  std::unique_ptr<TTestBase2D> doc = Document(1);
  TQLZemina* clay = NewSoil(doc->GetZeminy(), "Jíl");
  TQLZemina* sand = NewSoil(doc->GetZeminy(), "Písek");
  TQLZemina* body = NewSoil(doc->GetTuhaTelesa(), "Beton");

  StreamFixture() {
    TQLFaze2D& s = Stage(*doc, 1);
    Add(s.GetRozhrani(), Flat(0, clay));
    Add(s.GetRozhrani(), Flat(-2, body));
    Add(s.GetRozhrani(), Flat(-4, nullptr));
    std::string text;
    s.SetNasep(Row({{7, -4}, {9, 0}, {11, 0}, {13, -4}}).get(), text);
    s.GetNasep().Zemina = body;
    auto* layer = new TQLVrstvaNaspu;
    layer->Vyska = 1;
    layer->Zemina = sand;
    s.GetNasep().Vrstvy->Add(layer);
    s.GetPrirazeni().Add(clay);
    s.GetPrirazeni().Add(nullptr);
    s.GetPrirazeni().Add(body);
    s.TisknoutPrirazeni = false;
    Add(doc->GetRozhrani(), Flat(0, sand));
    Add(doc->GetRozhrani(), Flat(-3, body));
  }
};

std::vector<std::uint8_t> Written(const TVeltObject* object) {
  TMemoryStream s;
  WriteObject(s, object, 0);
  return Contents(s);
}

std::size_t Find(const std::vector<std::uint8_t>& hay, const std::vector<std::uint8_t>& needle) {
  const auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
  return it == hay.end() ? std::string::npos : static_cast<std::size_t>(it - hay.begin());
}

}  // namespace

TEST(Stage2DStream, SoilNumbersAndTheAssignmentInTheLayout) {
  StreamFixture f;
  TQLFaze2D& stage = Stage(*f.doc, 1);
  const std::vector<std::uint8_t> bytes = Written(&stage);

  // The tail: the interfaces' numbers, the assignment as a long-integer list with base index 0,
  // and the print flag of the assignment.
  Bytes tail;
  tail.i32(2).i32(-2).i32(0);
  tail.str("TLongintList").i32(0).i32(0).i32(3).i32(3).i32(4).i32(0).i32(2).i32(0).i32(-2).i32(0);
  tail.u8(0);
  ASSERT_GE(bytes.size(), tail.data.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - static_cast<std::ptrdiff_t>(tail.data.size()), bytes.end()),
            tail.data);

  // Right after the embankment object: the layer's number and the body's number.
  const std::vector<std::uint8_t> nasep = Written(&stage.GetNasep());
  const std::size_t at = Find(bytes, nasep);
  ASSERT_NE(at, std::string::npos);
  const std::vector<std::uint8_t> after(bytes.begin() + static_cast<std::ptrdiff_t>(at + nasep.size()),
                                        bytes.begin() + static_cast<std::ptrdiff_t>(at + nasep.size() + 8));
  EXPECT_EQ(after, Bytes().i32(3).i32(-2).data);

  // The stage level starts with version 1, right before the water object.
  const std::size_t voda = Find(bytes, Written(&stage.GetVoda()));
  ASSERT_NE(voda, std::string::npos);
  ASSERT_GE(voda, 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(voda - 4),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(voda)),
            Bytes().i32(1).data);

  // Read back and resolved in the document.
  TMemoryStream s;
  Fill(s, Bytes().raw(bytes.data(), bytes.size()));
  auto read = velt::ReadObjectAs<TTestFaze2D>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  read->SetBase(f.doc.get());
  read->Loaded();
  EXPECT_EQ(read->GetRozhrani().GetItem(0)->Zemina, f.clay);
  EXPECT_EQ(read->GetRozhrani().GetItem(1)->Zemina, f.body);
  EXPECT_EQ(read->GetRozhrani().GetItem(2)->Zemina, nullptr);
  EXPECT_EQ(read->GetNasep().Zemina, f.body);
  EXPECT_EQ(read->GetNasep().Vrstvy->GetItem(1)->Zemina, f.sand);
  ASSERT_EQ(read->GetPrirazeni().GetCount(), 3);
  EXPECT_EQ(read->GetPrirazeni().GetBaseIndex(), 0);
  EXPECT_EQ(read->GetPrirazeni().GetZemina(0), f.clay);
  EXPECT_EQ(read->GetPrirazeni().GetZemina(1), nullptr);
  EXPECT_EQ(read->GetPrirazeni().GetZemina(2), f.body);
  EXPECT_FALSE(read->TisknoutPrirazeni);
  EXPECT_EQ(read->GetZarez().GetCount(), 0);
  EXPECT_TRUE(f.doc->TakeNotices().empty());

  // A version-0 stage has no print flag: it reads as true.
  std::vector<std::uint8_t> v0 = bytes;
  const std::int32_t zero = 0;
  std::memcpy(v0.data() + voda - 4, &zero, 4);
  v0.pop_back();
  Fill(s, Bytes().raw(v0.data(), v0.size()));
  auto old = velt::ReadObjectAs<TTestFaze2D>(s, 0);
  ASSERT_TRUE(old);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_TRUE(old->TisknoutPrirazeni);

  // Soil numbers beyond the lists leave no soil and are told.
  std::vector<std::uint8_t> beyond = bytes;
  const std::size_t refs = beyond.size() - tail.data.size();
  const std::int32_t nine = 9;
  std::memcpy(beyond.data() + refs, &nine, 4);
  Fill(s, Bytes().raw(beyond.data(), beyond.size()));
  auto damaged = velt::ReadObjectAs<TTestFaze2D>(s, 0);
  ASSERT_TRUE(damaged);
  damaged->SetBase(f.doc.get());
  damaged->Loaded();
  EXPECT_EQ(damaged->GetRozhrani().GetItem(0)->Zemina, nullptr);
  EXPECT_TRUE(HasNotice(f.doc->TakeNotices(), "Některé odkazy na zeminy v souboru neodpovídají seznamu zemin (počet: 1)"));

  // A soil in neither list cannot be written: the embankment's, then an assignment entry's.
  TQLZemina stranger;
  stage.GetNasep().Zemina = &stranger;
  EXPECT_EQ(ErrorOf([&] { Written(&stage); }), "Interní chyba: QL_Base_2D (1)");
  stage.GetNasep().Zemina = nullptr;
  stage.GetPrirazeni().PutItem(1, &stranger);
  EXPECT_EQ(ErrorOf([&] { Written(&stage); }), "Interní chyba: QL_Base_2D (2)");
}

TEST(Document2DStream, WholeDocumentRoundTripAndOlderVersions) {
  StreamFixture f;
  f.doc->HloubkaPod = 7.5;
  f.doc->YMin = -1;
  f.doc->YMax = 2;
  const std::vector<std::uint8_t> bytes = Written(f.doc.get());

  // The document's tail: its base interfaces' numbers (sand 3, body -2), YMin, YMax, HloubkaPod.
  Bytes tail;
  tail.i32(3).i32(-2).f64(-1).f64(2).f64(7.5);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - static_cast<std::ptrdiff_t>(tail.data.size()), bytes.end()),
            tail.data);
  // Version 2, then XMin and XMax right before the base interfaces.
  const std::vector<std::uint8_t> base_list = Written(&f.doc->GetRozhrani());
  const std::size_t at = Find(bytes, base_list);
  ASSERT_NE(at, std::string::npos);
  ASSERT_GE(at, 20u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(at - 20),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(at)),
            Bytes().i32(2).f64(0).f64(20).data);

  TMemoryStream s;
  Fill(s, Bytes().raw(bytes.data(), bytes.size()));
  auto read = velt::ReadObjectAs<TTestBase2D>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  read->Loaded();
  EXPECT_EQ(read->HloubkaPod, 7.5);
  EXPECT_EQ(read->GetRozhrani().GetItem(0)->Zemina, read->GetZeminy().GetZemina(2));
  EXPECT_EQ(read->GetRozhrani().GetItem(1)->Zemina, read->GetTuhaTelesa().GetZemina(1));
  const TQLFaze2D& stage = Stage(*read, 1);
  EXPECT_EQ(stage.GetNasep().Zemina, read->GetTuhaTelesa().GetZemina(1));
  EXPECT_EQ(stage.GetPrirazeni().GetZemina(2), read->GetTuhaTelesa().GetZemina(1));
  // The y-range follows the interfaces after reading: lowest -4 less 7.5, highest 0.
  EXPECT_NEAR(read->YMin, -11.5, 1e-12);
  EXPECT_NEAR(read->YMax, 0, 1e-12);
  EXPECT_FALSE(read->GetModified());
  // With the stored y-range put back, it writes the same bytes again.
  read->YMin = -1;
  read->YMax = 2;
  EXPECT_EQ(Written(read.get()), bytes);

  // Version 0 of the document level: no y-range and no depth below (5.0).
  std::vector<std::uint8_t> v0(bytes.begin(), bytes.end() - 24);
  const std::int32_t zero = 0;
  std::memcpy(v0.data() + at - 20, &zero, 4);
  Fill(s, Bytes().raw(v0.data(), v0.size()));
  auto old = velt::ReadObjectAs<TTestBase2D>(s, 0);
  ASSERT_TRUE(old);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(old->HloubkaPod, 5.0);
  EXPECT_EQ(old->YMin, 0.0);
  EXPECT_EQ(old->YMax, 0.0);

  // Cut short anywhere, the document is refused, never a crash.
  for (std::size_t n = 0; n < bytes.size(); n += 13) {
    Fill(s, Bytes().raw(bytes.data(), n));
    EXPECT_ANY_THROW(velt::ReadObjectAs<TTestBase2D>(s, 0)) << n;
  }
}

// A world range or depth its fields cannot take (not finite, beyond 10^5 m, or an x-range that is
// empty) is refused on reading: the drawing and the analysis run over it.
TEST(Document2DStream, AWorldRangeTheFieldsCannotTakeIsRefused) {
  StreamFixture f;
  const std::vector<std::uint8_t> bytes = Written(f.doc.get());
  const std::size_t at = Find(bytes, Written(&f.doc->GetRozhrani()));
  ASSERT_NE(at, std::string::npos);
  // Where a value stands: before the base interfaces, or from the end of the document.
  const std::ptrdiff_t xmin = -16, xmax = -8, tail_depth = -8, tail_ymin = -24;
  const double inf = std::numeric_limits<double>::infinity();
  for (auto [where, value, from_end] : std::vector<std::tuple<std::ptrdiff_t, double, bool>>{
           {xmax, inf, false}, {xmax, std::nan(""), false}, {xmax, 2e5, false}, {xmin, 30, false},
           {tail_depth, inf, true}, {tail_ymin, -1e6, true}}) {
    SCOPED_TRACE(testing::Message() << where << " " << value);
    std::vector<std::uint8_t> damaged = bytes;
    const std::size_t pos = from_end ? damaged.size() + where : at + where;
    std::memcpy(damaged.data() + pos, &value, 8);
    TMemoryStream s;
    Fill(s, Bytes().raw(damaged.data(), damaged.size()));
    EXPECT_THROW(velt::ReadObjectAs<TTestBase2D>(s, 0), EReadError);
  }
  // A world not set yet (both ends 0, as a new document has it) is no damage: what was saved
  // opens again.
  TTestBase2D fresh;
  const std::vector<std::uint8_t> unset = Written(&fresh);
  TMemoryStream s;
  Fill(s, Bytes().raw(unset.data(), unset.size()));
  auto back = velt::ReadObjectAs<TTestBase2D>(s, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->XMin, 0.0);
  EXPECT_EQ(back->XMax, 0.0);
}

// The world's range and depth at their bounds, each refused a step past them naming the field as
// the dialog of the world's dimensions captions it: the x-ends within a length's bound, the least
// at most the greatest (both 0 for a world not set yet), the depth below the last interface to
// 100 m, above 0 where the ground goes on below it; the stored z-range within a length's bound.
TEST(Document2DStream, TheWorldsRangeIsHeldToItsBoundsByName) {
  using B = TTestBase2D;
  // A right world from -10 to 20 with Set applied.
  const auto world = [](const char* Caption, const velt::TEntryRange& Range, std::function<void(B&, double)> Set) {
    return velt::test::StoredField<B>(Caption, Range, 0.01, [Set](B& b, double v) {
      b.XMin = -10, b.XMax = 20;
      Set(b, v);
    });
  };
  const velt::TEntryRange length = velt::kLengthLimitRange;
  velt::test::ExpectReaderBounds({
      world("Minimální hodnota X", {length.Min, 20}, [](B& b, double v) { b.XMin = v; }),
      world("Maximální hodnota X", length, [](B& b, double v) { b.XMin = -velt::kLengthLimit, b.XMax = v; }),
      world("Minimální hodnota Z", length, [](B& b, double v) { b.YMin = v; }),
      world("Maximální hodnota Z", length, [](B& b, double v) { b.YMax = v; }),
      world(TQLBase2D::kHloubkaPodCaption, TQLBase2D::HloubkaPodRange(false), [](B& b, double v) { b.HloubkaPod = v; }),
      velt::test::StoredField<TGroundBelowBase2D>(TQLBase2D::kHloubkaPodCaption, TQLBase2D::HloubkaPodRange(true), 0.01,
                                                  [](TGroundBelowBase2D& b, double v) { b.HloubkaPod = v; }),
  });
}

TEST(Document2D, NewDocumentAndTheYRange) {
  TTestBase2D doc;
  EXPECT_EQ(doc.XMin, 0.0);
  EXPECT_EQ(doc.XMax, 0.0);
  EXPECT_EQ(doc.YMin, -5.0);
  EXPECT_EQ(doc.YMax, 0.0);
  EXPECT_EQ(doc.HloubkaPod, 10.0);
  auto d = Document(1);
  Add(d->GetRozhrani(), Polyline({{0, 1}, {10, 3}, {20, 1}}, nullptr));
  Add(d->GetRozhrani(), Flat(-6, nullptr));
  TNastaveniCommon common;
  velt::SetCommonSettings(&common);
  common.SrovRovina = 50;
  d->ProfilChanged();
  d->KeepCommonY();
  EXPECT_EQ(d->YMin, -16.0);
  EXPECT_EQ(d->YMax, 3.0);
  EXPECT_EQ(common.SrovRovina, -6.5);
  velt::SetCommonSettings(nullptr);
  double start = 1, end = 1;
  Stage(*d, 1).GetTerrainExtent(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 20);
  EXPECT_NEAR(Stage(*d, 1).TerrainAt(5), 2, 1e-12);
  // What a drawing stands on: the terrain where it runs, its nearer end beyond it and at a value
  // that is no number, never an internal error.
  auto slope = Document(1);
  Add(slope->GetRozhrani(), Polyline({{-5, 4}, {5, -2}}, nullptr));
  slope->ProfilChanged();
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{
           {0, 1}, {-5, 4}, {5, -2}, {-9, 4}, {12, -2}, {std::nan(""), 4}})
    EXPECT_NEAR(Stage(*slope, 1).TerrainNearestAt(x), y, 1e-12) << x;
  EXPECT_THROW(Stage(*slope, 1).TerrainAt(12), EVeltException);
  EXPECT_EQ(Stage(*Document(1), 1).TerrainNearestAt(3), 0.0);
  // A world left of 0 (a new document's is -15 to 15): the terrain's extent starts there.
  auto left = Document(1);
  Add(left->GetRozhrani(), Flat(0, nullptr, -15, 15));
  left->ProfilChanged();
  Stage(*left, 1).GetTerrainExtent(start, end);
  EXPECT_EQ(start, -15);
  EXPECT_EQ(end, 15);
  double lo = 0, hi = 0;
  Stage(*d, 1).GetXLimits(lo, hi);
  EXPECT_EQ(lo, -1e39);
  EXPECT_EQ(hi, 1e39);
}

TEST(Document2D, ReportTextUnitsAreRegistered) {
  const std::vector<std::pair<std::string, std::int32_t*>> expected{
      {"OBI_QL_ZAREZ_PAS", &ZarezTextBase}, {"OBI_QL_NASEP_PAS", &NasepTextBase}, {"OBI_QL_BASE_2D_PAS", &Base2DTextBase}};
  for (const auto& [name, base] : expected) {
    int found = 0;
    for (const auto& unit : velt::ModIndexTable())
      if (unit.name == name) {
        ++found;
        EXPECT_EQ(unit.base, base) << name;
      }
    EXPECT_EQ(found, 1) << name;
  }
}
