// The grid document: building the columns, geostatic and surcharge stresses, settlement against
// the previous stage, and the column's stream.

#include "QL_SIT_2D.h"

#include "KVMessage.h"
#include "QL_Napeti.h"
#include "QL_Zeminy.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include <string>
#include <vector>

namespace {

class TTestSitFaze : public TQLFazeSit2D {
  VELT_CLASS(TTestSitFaze)
  explicit TTestSitFaze(TQLBase2D* base = nullptr) : TQLFazeSit2D(base) {}
  void UpdateVoda() override {}
};
VELT_DEFINE_CLASS(TTestSitFaze, TQLFazeSit2D)

class TTestSitBase : public TQLBaseSit2D {
  VELT_CLASS(TTestSitBase)
  explicit TTestSitBase(int stages = 2) : TQLBaseSit2D(std::make_unique<TQLFazeSit2DList>()) {
    for (int i = 0; i < stages; ++i) GetFazeList().Add(new TTestSitFaze(this));
    AktFaze = GetFazeList().GetFaze(1);
  }
  std::int32_t GetProgramKind() const override { return 15; }
};
VELT_DEFINE_CLASS(TTestSitBase, TQLBaseSit2D)

const bool registered = [] {
  RegisterPersistentClasses({TTestSitFaze::StaticClass(), TTestSitBase::StaticClass()});
  return true;
}();

TQLZemina* AddSoil(TQLBase& doc, double gama) {
  auto* soil = new TQLZemina;
  soil->gama = gama;
  std::int32_t index = -1;
  doc.SetZemina(index, soil);
  return soil;
}

std::unique_ptr<TQLRozhrani2D> Level(double y, TQLZemina* soil, double xmin, double xmax) {
  auto row = std::make_unique<TQLRozhrani2D>(xmin, xmax);
  row->SetPointY(1, y);
  row->SetPointY(2, y);
  row->Zemina = soil;
  return row;
}

// A document over x [XMin, XMax] whose base interfaces are levels (y, soil).
std::unique_ptr<TTestSitBase> Document(double xmin, double xmax, std::vector<std::pair<double, TQLZemina*>> levels,
                                       int stages = 2) {
  auto doc = std::make_unique<TTestSitBase>(stages);
  doc->XMin = doc->GetRozhrani().XMin = xmin;
  doc->XMax = doc->GetRozhrani().XMax = xmax;
  for (auto [y, soil] : levels) doc->GetRozhrani().Add(std::unique_ptr<TVeltObject>(Level(y, soil, xmin, xmax).release()));
  doc->ProfilChanged();
  return doc;
}

TQLFazeSit2D& Stage(TQLBaseSit2D& doc, int i) { return *doc.GetFazeList().GetFaze(i); }

std::vector<std::string> messages;

class Grid : public testing::Test {
 protected:
  void SetUp() override {
    (void)registered;
    messages.clear();
    velt::SetMessageBoxAnswerer([](const velt::TMessageRequest& r) {
      messages.push_back(r.text);
      return 1;
    });
  }
  void TearDown() override { velt::SetMessageBoxAnswerer(nullptr); }
};

TEST_F(Grid, ColumnsStandOnTheGridLinesWithinTheWorld) {
  struct Case {
    double xmin, xmax, x0, dx;
    double first;
    int count;
  };
  const Case cases[] = {
      {0, 10, 0, 1, 0, 11},
      {-3.3, 10, 0, 1, -3, 14},
      {0.4, 10, 0, 1, 1, 10},  // left of the world's edge lies no column
      {-2, 7, 0.5, 2, -1.5, 5},
  };
  for (const Case& c : cases) {
    auto doc = Document(c.xmin, c.xmax, {{0, nullptr}});
    doc->GridOrigin = {c.x0, 0};
    doc->GridStep = {c.dx, 1};
    doc->UpdateGridBottom();
    ASSERT_TRUE(Stage(*doc, 1).BuildGrid(false)) << c.xmin;
    const TQLFazeSit2D& s = Stage(*doc, 1);
    ASSERT_EQ(s.GetColumns().GetCount(), c.count) << c.xmin;
    EXPECT_NEAR(s.GetColumn(1)->X, c.first, 1e-9) << c.xmin;
    EXPECT_LE(s.GetColumn(c.count)->X, c.xmax + 1e-9);
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(Grid, PointsRunFromTheBottomGridLineUpToTheTerrain) {
  auto doc = Document(0, 4, {{0.5, nullptr}});
  doc->UpdateGridBottom();
  EXPECT_DOUBLE_EQ(doc->GridBottom, -9.5);
  ASSERT_TRUE(Stage(*doc, 1).BuildGrid(false));
  const TSloupecSite& column = *Stage(*doc, 1).GetColumn(1);
  // From the first grid line above the bottom (-9) to the last one below the terrain (0), then
  // the terrain: the last interval is 0.5.
  ASSERT_EQ(column.PointCount(), 11);
  EXPECT_DOUBLE_EQ(column.Points.front().Z, -9);
  EXPECT_DOUBLE_EQ(column.Points[9].Z, 0);
  EXPECT_DOUBLE_EQ(column.Points.back().Z, 0.5);
  TXYRect extent;
  Stage(*doc, 1).GetGridExtent(extent);
  EXPECT_DOUBLE_EQ(extent.X1, 0);
  EXPECT_DOUBLE_EQ(extent.X2, 4);
  EXPECT_DOUBLE_EQ(extent.Y1, -9);
  EXPECT_DOUBLE_EQ(extent.Y2, 0.5);
}

TEST_F(Grid, LimitsOfPointsAndColumnsEndTheBuildWithAnEmptyGrid) {
  auto deep = Document(0, 2, {{0, nullptr}});
  deep->GridBottom = -100;  // 100 points below the terrain and the terrain: allowed
  ASSERT_TRUE(Stage(*deep, 1).BuildGrid(false));
  EXPECT_EQ(Stage(*deep, 1).GetColumn(1)->PointCount(), 101);
  deep->GridBottom = -101;  // 101 points below the terrain
  EXPECT_FALSE(Stage(*deep, 1).BuildGrid(false));
  EXPECT_EQ(Stage(*deep, 1).GetColumns().GetCount(), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Maximální dovolený počet bodů ve sloupci je 100\rZvětšete krok sítě ve směru Z !");

  auto wide = Document(0, 100, {{0, nullptr}});
  wide->GridBottom = -2;
  EXPECT_FALSE(Stage(*wide, 1).BuildGrid(false));  // 101 columns
  EXPECT_EQ(Stage(*wide, 1).GetColumns().GetCount(), 0);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "Maximální dovolený počet sloupců sítě je 100\rZvětšete krok sítě ve směru X !");
  wide->XMax = wide->GetRozhrani().XMax = 99;
  EXPECT_TRUE(Stage(*wide, 1).BuildGrid(false));
}

TEST_F(Grid, GeostaticStressAgainstHandSumsOverTwoLayersWithWater) {
  auto doc = std::make_unique<TTestSitBase>(1);
  TQLZemina* upper = AddSoil(*doc, 18);
  upper->gama_sat = 20;
  upper->SetVztlak10(true);
  upper->Edef = 10;
  upper->ny = 0.25;
  upper->m = 0.2;
  TQLZemina* lower = AddSoil(*doc, 19);
  lower->SetVztlak10(false);
  lower->gama_sk = 27;
  lower->Porovitost = 0.4;
  lower->Eoed = 30;
  lower->SetZadavatEoed(true);
  lower->ny = 0.3;
  doc->XMin = doc->GetRozhrani().XMin = 0;
  doc->XMax = doc->GetRozhrani().XMax = 4;
  doc->GetRozhrani().Add(std::unique_ptr<TVeltObject>(Level(0, upper, 0, 4).release()));
  doc->GetRozhrani().Add(std::unique_ptr<TVeltObject>(Level(-3, lower, 0, 4).release()));
  doc->ProfilChanged();
  TQLVoda2D& water = Stage(*doc, 1).GetVoda();
  water.TypVody = 1;
  water.HPV = Level(-2, nullptr, 0, 4);
  doc->UpdateGridBottom();
  ASSERT_TRUE(Stage(*doc, 1).BuildGrid(false));
  Stage(*doc, 1).ComputeGeostatic();
  const TSloupecSite& column = *Stage(*doc, 1).GetColumn(2);
  ASSERT_EQ(column.PointCount(), 11);
  // From the top: 18 per m down to the water at -2, then 20 - 10 = 10 down to -3, then
  // (1 - 0.4)(27 - 10) = 10.2 per m.
  const double expected[11] = {117.4, 107.2, 97.0, 86.8, 76.6, 66.4, 56.2, 46, 36, 18, 0};
  for (int i = 0; i < 11; ++i) EXPECT_NEAR(column.Points[i].SigmaOr, expected[i], 1e-9) << column.Points[i].Z;
  const TGridPoint& top = column.Points.back();
  EXPECT_DOUBLE_EQ(top.Edef, 10);
  EXPECT_NEAR(top.Eoed, 10 / (1 - 2 * 0.0625 / 0.75), 1e-9);
  EXPECT_DOUBLE_EQ(top.M, 0.2);
  const TGridPoint& deep = column.Points.front();
  EXPECT_DOUBLE_EQ(deep.Eoed, 30);
  EXPECT_NEAR(deep.Edef, EdefFromEoed(30, 0.3), 1e-12);
  EXPECT_DOUBLE_EQ(column.Points[9].SigmaStr, 0.2 * 18);
  EXPECT_DOUBLE_EQ(column.Points[9].Sigma, 18);
}

std::string Bytes(const TVeltObject& object) {
  TMemoryStream stream;
  WriteObject(stream, &object, 0);
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()));
}

// One soil with Eoed = Edef = 10 MPa (nu 0) and no structural strength (m 0) from the terrain at 0 down to the grid's bottom at
// -10; the second stage carries the given surcharges.
std::unique_ptr<TTestSitBase> LoadedLayer() {
  auto doc = std::make_unique<TTestSitBase>(2);
  TQLZemina* soil = AddSoil(*doc, 20);
  soil->Edef = 10;
  soil->ny = 0;
  soil->m = 0;
  doc->XMin = doc->GetRozhrani().XMin = 0;
  doc->XMax = doc->GetRozhrani().XMax = 10;
  doc->GetRozhrani().Add(std::unique_ptr<TVeltObject>(Level(0, soil, 0, 10).release()));
  doc->ProfilChanged();
  doc->UpdateGridBottom();
  return doc;
}

void Analyse(TQLBaseSit2D& doc, std::string& text) {
  for (std::int32_t k = 1; k <= 2; ++k) {
    TQLFazeSit2D& s = Stage(doc, k);
    ASSERT_TRUE(s.BuildGrid(false));
    s.ComputeGeostatic();
    if (k > 1) {
      std::unique_ptr<TQLPritizeniList> excavation = s.CreateExcavationSurcharges();
      s.AddSurchargeStresses(excavation.get());
    }
    s.AddSurchargeStresses(&s.GetPritizeni());
    ASSERT_TRUE(s.ComputeSettlement(text)) << text;
  }
}

TEST_F(Grid, SettlementUnderAVeryWideLoadIsQHOverEoedAndTheUsersInputStays) {
  auto doc = LoadedLayer();
  std::int32_t index = -1;
  auto* wide = new TQLPritizeni;
  wide->Typ = TQLPritizeni::kPasove;
  wide->PoradniceX = -1000;
  wide->Delka = 2010;
  wide->Velikost = 100;
  wide->VelikostVpravo = 7;  // not read for a strip
  Stage(*doc, 2).AddPritizeni(index, wide);
  const std::string surcharges = Bytes(Stage(*doc, 2).GetPritizeni());
  const std::string soils = Bytes(doc->GetZeminy());

  std::string text;
  Analyse(*doc, text);
  // The first stage has no settlement.
  EXPECT_EQ(Stage(*doc, 1).GetColumn(5)->Settlement, 0);
  EXPECT_EQ(Stage(*doc, 1).DeepZone, 0);
  // 100 kPa over 10 m of 10 MPa: 100 mm.
  for (std::int32_t c = 4; c <= 8; ++c) EXPECT_NEAR(Stage(*doc, 2).GetColumn(c)->Settlement, 100, 2) << c;
  // The stress still acts at the grid's bottom: the zone reaches it.
  EXPECT_EQ(Stage(*doc, 2).DeepZone, 1);
  EXPECT_DOUBLE_EQ(Stage(*doc, 2).GetColumn(5)->ZoneDepth, 10);
  EXPECT_TRUE(Bytes(Stage(*doc, 2).GetPritizeni()) == surcharges);
  EXPECT_TRUE(Bytes(doc->GetZeminy()) == soils);

  // A full-area surcharge acts from the world's left edge to its right edge and stays as entered.
  auto full_doc = LoadedLayer();
  auto* full = new TQLPritizeni;
  full->Typ = TQLPritizeni::kCeloplosne;
  full->Velikost = 50;
  full->PoradniceX = 3;
  full->Delka = 1;
  index = -1;
  Stage(*full_doc, 2).AddPritizeni(index, full);
  const std::string before = Bytes(Stage(*full_doc, 2).GetPritizeni());
  Analyse(*full_doc, text);
  EXPECT_TRUE(Bytes(Stage(*full_doc, 2).GetPritizeni()) == before);
  // A load without edges: every point of every column, the world's edges too, takes the whole
  // 50 kPa, and 10 m of 10 MPa settle by q h / Eoed = 50 mm.
  for (std::int32_t c = 1; c <= Stage(*full_doc, 2).GetColumns().GetCount(); ++c) {
    const TSloupecSite& column = *Stage(*full_doc, 2).GetColumn(c);
    for (const TGridPoint& p : column.Points) EXPECT_NEAR(p.SigmaQ, 50, 1e-9) << column.X << " " << p.Z;
    EXPECT_NEAR(column.Settlement, 50.0 * 10.0 / 10.0, 1e-9) << column.X;
  }
}

TEST_F(Grid, APointAboveTheLoadedSurfaceGetsNothingAndAnotherGridIsAnInputMessage) {
  auto doc = LoadedLayer();
  ASSERT_TRUE(Stage(*doc, 1).BuildGrid(false));
  Stage(*doc, 1).ComputeGeostatic();
  TQLPritizeniList list;
  auto* p = new TQLPritizeni;
  p->Typ = TQLPritizeni::kPasove;
  p->PoradniceX = 2;
  p->Delka = 2;
  p->Velikost = 10;
  list.Add(p);
  // Lift the top point of column 1 above the terrain.
  TSloupecSite& column = *Stage(*doc, 1).GetColumn(1);
  column.Points.back().Z = 0.3;
  Stage(*doc, 1).AddSurchargeStresses(&list);
  EXPECT_EQ(column.Points.back().SigmaQ, 0);
  EXPECT_GT(column.Points[8].SigmaQ, 0);

  // The previous stage's grid has other columns.
  doc->GridStep = {2, 1};
  ASSERT_TRUE(Stage(*doc, 2).BuildGrid(false));
  Stage(*doc, 2).ComputeGeostatic();
  std::string text;
  EXPECT_FALSE(Stage(*doc, 2).ComputeSettlement(text));
  EXPECT_NE(text.find("11 sloupců"), std::string::npos) << text;
}

TEST_F(Grid, SoilAboveTheGridsTerrainBecomesTrapezoidalSurchargesBetweenColumns) {
  auto doc = LoadedLayer();
  TQLFazeSit2D& stage = Stage(*doc, 1);
  ASSERT_TRUE(stage.BuildGrid(false));
  // The grid's terrain 2 m below the stage's ground from x 4 to 6, sloping to it at 3 and 7.
  TQLRadaBodu& terrain = stage.GetTerrain();
  terrain.Clear();
  bool first = true;
  for (velt::TXYPt p : {velt::TXYPt{0, 0}, {3, 0}, {4, -2}, {6, -2}, {7, 0}, {10, 0}}) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    terrain.Add(&r);
  }
  std::unique_ptr<TQLPritizeniList> list = stage.CreateExcavationSurcharges();
  // 2 m of 20 kN/m3 over columns 4, 5 and 6; the ends start and stop where the two surfaces part.
  EXPECT_DOUBLE_EQ(stage.GetColumn(5)->RemovedWeight, 40);
  EXPECT_DOUBLE_EQ(stage.GetColumn(4)->RemovedWeight, 0);
  ASSERT_EQ(list->GetCount(), 4);
  const double expected[4][4] = {{0, 40, 3.1, 0.9}, {40, 40, 4.001, 1}, {40, 40, 5.001, 1}, {40, 0, 6.001, 0.899}};
  for (int i = 0; i < 4; ++i) {
    const TQLPritizeni& p = *list->GetPritizeni(i + 1);
    EXPECT_EQ(p.Typ, TQLPritizeni::kLichobeznikove);
    EXPECT_TRUE(p.GetNaPovrchu());
    EXPECT_NEAR(p.Velikost, expected[i][0], 1e-9) << i;
    EXPECT_NEAR(p.VelikostVpravo, expected[i][1], 1e-9) << i;
    EXPECT_NEAR(p.PoradniceX, expected[i][2], 1e-9) << i;
    EXPECT_NEAR(p.Delka, expected[i][3], 1e-9) << i;
  }
}

TEST(GridColumn, StreamsItsHeaderAnd113BytesPerPointAndRoundTrips) {
  TSloupecSite empty(2.5);
  TSloupecSite full(2.5);
  for (int i = 0; i < 3; ++i) {
    TGridPoint p;
    p.Z = -i;
    p.Sigma = 10.0 * i;
    p.ExtraFlag = 7;
    full.Points.push_back(p);
  }
  full.Settlement = 12.5;
  const std::string a = Bytes(empty), b = Bytes(full);
  EXPECT_EQ(b.size() - a.size(), 3u * 113);
  // The header ends with the count; the points follow it.
  EXPECT_EQ(b.substr(a.size() - 4, 4), std::string("\x03\0\0\0", 4));
  TMemoryStream stream;
  stream.Write(b.data(), static_cast<std::int64_t>(b.size()));
  stream.Seek(0, soBeginning);
  auto read = velt::ReadObjectAs<TSloupecSite>(stream, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->PointCount(), 3);
  EXPECT_TRUE(Bytes(*read) == b);
  // A count beyond the data is refused before anything is allocated.
  std::string bad = b;
  bad.replace(a.size() - 4, 4, std::string("\xff\xff\xff\x0f", 4));
  TMemoryStream bad_stream;
  bad_stream.Write(bad.data(), static_cast<std::int64_t>(bad.size()));
  bad_stream.Seek(0, soBeginning);
  EXPECT_THROW(velt::ReadObjectAs<TSloupecSite>(bad_stream, 0), EReadError);

  // A whole document round-trips with its grid.
  auto doc = LoadedLayer();
  ASSERT_TRUE(Stage(*doc, 1).BuildGrid(false));
  doc->GridOrigin = {0.5, -0.25};
  const std::string bytes = Bytes(*doc);
  TMemoryStream d;
  d.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  d.Seek(0, soBeginning);
  auto copy = ReadObject(d, 0);
  ASSERT_TRUE(copy);
  static_cast<TQLBase&>(*copy).Loaded();
  EXPECT_TRUE(Bytes(*copy) == bytes);
  auto& read_doc = static_cast<TQLBaseSit2D&>(*copy);
  EXPECT_EQ(read_doc.GetVystup().Document, &read_doc);
}

}  // namespace

namespace {

// The grid's place, steps and depth are read as numbers, the steps and the depth above 0: a job
// holding another lays no grid and is refused where it is read.
TEST(GridDocumentReader, RefusesAGridThatCannotBeLaid) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const auto reads = [](const std::function<void(TTestSitBase&)>& Set) {
    TTestSitBase doc;
    Set(doc);
    return velt::test::ReadsBack(velt::test::ObjectBytes(doc));
  };
  EXPECT_TRUE(reads([](TTestSitBase& D) { D.GridOrigin = {-250, 12}, D.GridStep = {0.05, 250}, D.GridDepth = 150; }));
  for (double v : {nan, inf, -inf}) {
    EXPECT_FALSE(reads([v](TTestSitBase& D) { D.GridOrigin.X = v; })) << v;
    EXPECT_FALSE(reads([v](TTestSitBase& D) { D.GridBottom = v; })) << v;
  }
  for (double v : {nan, inf, 0.0, -1.0}) {
    EXPECT_FALSE(reads([v](TTestSitBase& D) { D.GridStep.Y = v; })) << v;
    EXPECT_FALSE(reads([v](TTestSitBase& D) { D.GridDepth = v; })) << v;
  }
}

}  // namespace
