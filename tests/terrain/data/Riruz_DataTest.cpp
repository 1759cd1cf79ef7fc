// The terrain document: its own stream level (current and older versions), layers, extremes,
// structure states and the generated boundary of the working window.

#include "Riruz_Base.h"
#include "Riruz_Connect.h"
#include "Riruz_Vystupy.h"
#include "TerrainTestSupport.h"

#include <cmath>

namespace {

// Builds terrain documents in memory, stores them to bytes and reads them back, so that a change
// in the stream layout shows as a byte difference. Older layouts are imitated by joining a
// hand-made level of a given version behind the parent level of a freshly stored document. Other
// tests work on the live object: layers, extremes, the generated boundary and the coordinate
// system. The fixture registers the terrain classes before each test, because stored objects carry
// their class name; the tests that use streams without this fixture register the classes
// themselves.
class TerrainDocument : public TerrainTempDir {
 protected:
  void SetUp() override {
    TerrainTempDir::SetUp();
    RegisterTerrainClasses();
  }
};

// The cast is unchecked, so the bytes must hold a terrain document as their outermost object.
// Ownership passes from the generic pointer to the typed one through release.
std::unique_ptr<TTRData> ReadDocument(const std::vector<std::uint8_t>& bytes) {
  auto o = ReadBytes(bytes);
  return std::unique_ptr<TTRData>(static_cast<TTRData*>(o.release()));
}

// The first part is taken by value, so one parent level can be joined to many version levels
// without being changed.
std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const Bytes& b) {
  a.insert(a.end(), b.data.begin(), b.data.end());
  return a;
}

// Thicknesses are counted from 1. The lowest layer has none, so a document of three layers gives
// two values here.
std::vector<double> Thicknesses(const TTRVrt& v) {
  std::vector<double> t;
  for (std::int32_t i = 1; i <= v.Mocnosti->GetLastIndex(); ++i) t.push_back(Mocnost(*v.Mocnosti, i));
  return t;
}

}  // namespace

// Only the tail of the stored bytes is compared with the hand-made level; what stands before it
// belongs to the parent class. The size assertion comes first because the tail is found by
// stepping back from the end.
TEST_F(TerrainDocument, NewDocumentWritesItsLevelWithoutModel) {
  TTRData d;
  EXPECT_EQ(d.PocetVrstev(), 1);
  EXPECT_EQ(d.ZeminaVrstvy(1), nullptr);
  EXPECT_TRUE(d.Tisknout);
  EXPECT_EQ(d.GetProgramKind(), 16);
  EXPECT_EQ(d.GetZeminy().ParamSet.Bytes, (std::array<std::uint8_t, 6>{0x9F, 0xD1, 0xF8, 0x0F, 4, 0}));
  const std::vector<std::uint8_t> stored = StoredBytes(d);
  const Bytes level = NewDocumentLevel(14);
  ASSERT_GT(stored.size(), level.data.size());
  EXPECT_TRUE(std::equal(level.data.begin(), level.data.end(), stored.end() - level.data.size()));
  EXPECT_EQ(StoredBytes(*ReadDocument(stored)), stored);
  // With no points and no boreholes the extremes are 0, not the start values of a minimum or
  // maximum search.
  EXPECT_EQ(d.MinZ(), 0);
  EXPECT_EQ(d.MaxX(), 0);
}

// Each listed version is read from the same parent level. Since the result must store the same
// bytes as a new document, the default of a field missing from an old level has to equal the value
// a new document starts with.
TEST_F(TerrainDocument, OlderVersionsReadWithTheirDefaults) {
  TTRData d;
  const std::vector<std::uint8_t> parent = ParentLevel(d);
  for (std::int32_t v : {0, 1, 2, 4, 5, 6, 9, 10, 12, 13}) {
    auto r = ReadDocument(Join(parent, NewDocumentLevel(v)));
    EXPECT_EQ(r->NactenaVerze, v);
    EXPECT_EQ(r->AktivniOkraj, 0) << v;
    EXPECT_TRUE(r->VolbaTisku) << v;
    EXPECT_TRUE(r->VystupPrirazeniZemin->Tisknout) << v;
    EXPECT_EQ(r->VystupPrirazeniZemin->Dokument, r.get());
    EXPECT_EQ(r->VystupVrty->Dokument, r.get());
    EXPECT_EQ(r->Stavba->Offset, 0.01);
    EXPECT_EQ(StoredBytes(*r), StoredBytes(d)) << v;  // every version saves as the current one
  }
  // Version 5: the stored print option is read, not defaulted.
  Bytes v5 = NewDocumentLevel(5);
  // The print option is the last byte of a version 5 level, so clearing that byte turns it off and
  // nothing else.
  v5.data[v5.data.size() - 1] = 0;
  EXPECT_FALSE(ReadDocument(Join(parent, v5))->VolbaTisku);
  // Version 14 is the one written now; 15 is the first that must be refused as newer.
  EXPECT_THROW(ReadDocument(Join(parent, NewDocumentLevel(15))), EVeltNovejsiVerzeDat);
}

// The old model lies in the middle of the level, so it cannot simply be ignored: the reader has to
// step over it item by item to reach the fields behind it.
TEST_F(TerrainDocument, VersionSevenModelIsReadAndDropped) {
  TTRData d;
  const std::vector<std::uint8_t> parent = ParentLevel(d);
  Bytes b;
  b.i32(7).append(Table("TTRBodyVystup")).append(Table("TTRHranyVystup"));
  b.append(Table("TTRVrtyVystup")).append(Table("TTRBodoveStavbyVystup")).append(Table("TTRLinioveStavbyVystup"))
      .append(Table("TTRZakladniDataVystup"));
  b.u8(1).i32(0).f64(-10).f64(-10).f64(10).f64(10).str("").u8(0).u8(0);
  for (int i = 0; i < 5; ++i) b.append(EmptyList());
  b.u8(1).append(LayerSoils({-1}));
  // The old model: one surface with one polyline of one point; no groundwater grids; one contour
  // of no points; one triangle surface with one triangle.
  b.i32(1).i32(1).i32(1).f64(1).f64(2).f64(3).i32(0).i32(0).i32(1).u8(1).i32(0);
  // One surface, one triangle, then nine reals: three corners of three coordinates each.
  b.i32(1).i32(1);
  for (int i = 0; i < 9; ++i) b.f64(i);
  b.u8(0).append(CoordinateSystem());
  for (int i = 0; i < 6; ++i) b.i32(0);
  // The margin is the last value of the level. Any miscount while stepping over the old model
  // would shift it, so reading 0.25 back shows that the whole model was consumed.
  b.append(Outline()).u8(1).f64(0.25);
  auto r = ReadDocument(Join(parent, b));
  EXPECT_FALSE(r->ModelVygenerovan);
  EXPECT_TRUE(r->SitRozhrani.empty());
  EXPECT_TRUE(r->Trojuhelniky.empty());
  EXPECT_EQ(r->AktivniOkraj, 0.25);
}

// Object links are what this test guards most: an edge's ends, a layer's soil and the owning
// document must point into the reopened document. Byte equality alone would not show a pointer to
// the wrong object.
TEST_F(TerrainDocument, FullDocumentSavesReopensAndSavesTheSameBytes) {
  NactiProgramy();
  TTRData d;
  d.PridejVrstvu();
  d.PridejVrstvu();
  d.GetZeminy().Add(new TQLZemina());
  d.SetZeminaVrstvy(2, d.GetZeminy().GetZemina(1));
  TTRBodTerenu* p = AddBod(d, 1, {0, 0, 100});
  TTRVrt* v = AddVrt(d, 1, {5, 5, 101}, {2, 3});
  auto* h = new TTRHrana(&d);
  h->Cislo = 1;
  h->Bod1 = p;
  h->Bod2 = v;
  // The flag tells which list the second end belongs to. Point 1 and borehole 1 share the same
  // number and index, so without it the link would be ambiguous.
  h->Bod2JeVrt = true;
  d.Hrany->Add(h);
  // The structure is created with the layer count, so the two layers have to be added first; here
  // the count is 3.
  auto* s = new TTRRariruStavba(&d, d.PocetVrstev());
  s->Cislo = 1;
  // State 1 is set by hand as if a calculation had run, so that the later change of data has
  // something to turn into state 2.
  s->Info->Stav = 1;
  d.BodoveStavby->Add(s);
  auto* l = new TTRLiniovaStavba(&d);
  l->Cislo = 1;
  auto* on = new TTRRariruNaLinii(&d, 3, l);
  on->Info->Stav = 1;
  l->BodoveNaLinii->Add(on);
  l->Rezy = {{{{{1, 2, 3}}, 0, 0.5}}};
  d.LinioveStavby->Add(l);
  d.ModelVygenerovan = true;
  d.SitRozhrani = {{{{1, 1, 1}, {2, 2, 2}}}};
  d.SitHPV1 = {{{3, 3, 3}}};
  d.Vrstevnice = {{1, {{4, 4, 4}}}};
  d.Trojuhelniky = {{{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}}};
  d.SouradnySystem->Druh = 2;
  d.PosledniCisla[5] = 7;
  d.GlobalniZadaniVrtu = true;

  const std::vector<std::uint8_t> stored = StoredBytes(d);
  auto r = ReadDocument(stored);
  EXPECT_EQ(StoredBytes(*r), stored);
  EXPECT_EQ(r->PocetVrstev(), 3);
  EXPECT_EQ(r->ZeminaVrstvy(2), r->GetZeminy().GetZemina(1));
  EXPECT_EQ(r->ZeminaVrstvy(1), nullptr);
  auto* rh = static_cast<TTRHrana*>(r->Hrany->GetItem(1));
  EXPECT_EQ(rh->Bod1, r->Body->GetItem(1));
  EXPECT_EQ(rh->Bod2, r->Vrty->GetItem(1));
  EXPECT_EQ(rh->Data, r.get());
  ASSERT_EQ(r->Trojuhelniky.size(), 1u);
  EXPECT_EQ(r->Trojuhelniky[0][0].P[1].X, 1);
  EXPECT_EQ(r->Vrstevnice[0].Hlavni, 1);
  EXPECT_EQ(r->SitRozhrani[0][0][1].Z, 2);

  // Editing the terrain marks computed structures as computed for other data.
  r->DataZmeneny();
  // State 1 becomes 2. The same must reach structures standing on a line, which are held in that
  // line's own list and not in the document's.
  EXPECT_EQ(static_cast<TTRRariruStavba*>(r->BodoveStavby->GetItem(1))->Info->Stav, 2);
  auto* rl = static_cast<TTRLiniovaStavba*>(r->LinioveStavby->GetItem(1));
  EXPECT_EQ(static_cast<TTRRariruNaLinii*>(rl->BodoveNaLinii->GetItem(1))->Info->Stav, 2);
  // The line structure itself was never computed. Its state 0 stays 0, since only a finished
  // result can become outdated.
  EXPECT_EQ(rl->Info->Stav, 0);

  // Deleting the soil leaves its layer without soil.
  r->DeleteZemina(1);
  EXPECT_EQ(r->ZeminaVrstvy(2), nullptr);
  UvolniProgramy();
}

// An edge stores its ends as list indices. A damaged index must end in the list's own exception
// before any pointer is taken from it.
TEST_F(TerrainDocument, AnEdgeEndOutsideItsListIsARangeErrorNotAnAccess) {
  TTRData d;
  TTRBodTerenu* p = AddBod(d, 1, {0, 0, 0});
  auto* h = new TTRHrana(&d);
  h->Bod1 = p;
  h->Bod2 = p;
  d.Hrany->Add(h);
  std::vector<std::uint8_t> stored = StoredBytes(d);
  // Turn the edge's second end into index 2 of a one-point list.
  Bytes edge_tail;
  // The five numbers together form a pattern long enough to find the edge in the stream; the third
  // of them is the index of the second end.
  edge_tail.i32(4).i32(1).i32(1).i32(2).i32(10);
  auto at = std::search(stored.begin(), stored.end(), edge_tail.data.begin(), edge_tail.data.end());
  ASSERT_NE(at, stored.end());
  // Byte 8 is the lowest byte of the third 32-bit number, as the stream is little-endian. Changing
  // 1 to 2 therefore needs this byte alone.
  at[8] = 2;
  EXPECT_THROW(ReadDocument(stored), EVeltException);  // the list's index error
}

// The number of thicknesses in each borehole must stay one below the number of layers through
// every insertion and removal.
TEST_F(TerrainDocument, LayersKeepEveryBoreholesThicknesses) {
  TTRData d;
  d.PridejVrstvu();
  d.PridejVrstvu();
  TTRVrt* v = AddVrt(d, 1, {0, 0, 0}, {2, 3});
  {
    // A separate document is used so that the outer one still has its thicknesses 2 and 3 for the
    // next steps.
    TTRData e;
    e.PridejVrstvu();
    e.PridejVrstvu();
    TTRVrt* w = AddVrt(e, 1, {0, 0, 0}, {2, 3});
    e.OdstranVrstvu(2);
    // Removing a middle layer adds its thickness to the layer above: 2 + 3 = 5. The surfaces below
    // it keep their depth.
    EXPECT_EQ(Thicknesses(*w), (std::vector<double>{5}));
    EXPECT_EQ(e.PocetVrstev(), 2);
  }
  d.OdstranVrstvu(3);
  // Removing the lowest layer makes layer 2 the lowest, and its thickness 3 goes because the
  // lowest layer has none.
  EXPECT_EQ(Thicknesses(*v), (std::vector<double>{2}));
  d.VlozVrstvu(1);
  EXPECT_EQ(d.PocetVrstev(), 3);
  // An inserted layer starts with thickness 0, so the existing surfaces do not move.
  EXPECT_EQ(Thicknesses(*v), (std::vector<double>{0, 2}));
  d.PridejVrstvu();
  // Appending a layer gives the former lowest one a thickness, which starts at 0.
  EXPECT_EQ(Thicknesses(*v), (std::vector<double>{0, 2, 0}));
  // The first layer cannot be removed, even while others remain; there is none above it to take
  // over its thickness.
  EXPECT_THROW(d.OdstranVrstvu(1), EWRCollectionError);
}

// Points and boreholes both count: the lowest Z comes from the borehole and the highest from the
// point.
TEST_F(TerrainDocument, ExtremesAndSceneRange) {
  TTRData d;
  AddBod(d, 1, {1, -2, 100});
  AddVrt(d, 1, {4, 3, 95});
  EXPECT_EQ(d.MinZ(), 95);
  EXPECT_EQ(d.MaxZ(), 100);
  EXPECT_EQ(d.MinX(), 1);
  EXPECT_EQ(d.MaxY(), 3);
  // The size is that of the default working window, -10 to 10, which is larger than the extent of
  // the two items.
  EXPECT_EQ(d.GetMaxRozmer(), 20);
  double r[6];
  d.GetRozsahSceny(r);
  // The scene is one metre wider than the window: -10 - 1 = -11. In height it starts one metre
  // under the lowest item: 95 - 1 = 94.
  EXPECT_EQ(r[0], -11);
  EXPECT_EQ(r[2], 94);
  // The top is measured from the lowest Z plus the largest size, not from the highest Z of 100: 95
  // + 20 + 1 = 116.
  EXPECT_EQ(r[5], 95 + 20 + 1);
}

TEST_F(TerrainDocument, StateAndSystemNames) {
  EXPECT_EQ(NazevStavuVypoctu(2), "Spočteno pro jiná data");
  EXPECT_EQ(NazevSouradnehoSystemu(1), "Gauss-Krüger");
  EXPECT_THROW(NazevStavuVypoctu(3), EVeltException);
  EXPECT_THROW(NazevSouradnehoSystemu(-1), EVeltException);
}

// ---- Coordinate system ------------------------------------------------------------------------

TEST(TerrainCoordinateSystem, DirectionAngles) {
  // The angle is returned in the range from 0 to a full turn, so a direction straight down gives
  // 3/2 pi and not -1/2 pi.
  EXPECT_DOUBLE_EQ(SmerovyUhel(0, -2), 3 * M_PI / 2);
  EXPECT_DOUBLE_EQ(SmerovyUhel(-3, 0), M_PI);
  EXPECT_DOUBLE_EQ(SmerovyUhel(0, 1), M_PI / 2);
  // Differences this small count as no direction and give 0; taken literally they would give 7/4
  // pi.
  EXPECT_EQ(SmerovyUhel(1e-6, -1e-6), 0);
  // One angle from each quadrant. The last would come out negative from a plain arc tangent of two
  // arguments.
  for (double a : {0.3, 1.9, 3.5, 5.9}) EXPECT_NEAR(SmerovyUhel(std::cos(a), std::sin(a)), a, 1e-12) << a;
  TTRSouradnySystem s(2);
  s.Lokalni1 = s.Lokalni2 = {3, 3};
  s.Globalni1 = {0, 0};
  s.Globalni2 = {0, 5};
  s.Spocti();
  EXPECT_TRUE(s.Spocteno);
  EXPECT_DOUBLE_EQ(s.Natoceni, M_PI / 2);  // alpha 0 for coincident local points
}

TEST(TerrainCoordinateSystem, KindsMapTheirAxesAndConversionsRoundTrip) {
  // Kind 1 takes its X from the second coordinate, and kind 0 turns the sign of Y.
  EXPECT_EQ(TTRSouradnySystem(1).Osy({100, 50}).X, 50);
  EXPECT_EQ(TTRSouradnySystem(0).Osy({100, 50}).Y, -50);
  for (std::int32_t kind = 0; kind < 3; ++kind) {
    TTRSouradnySystem s(kind);
    // Origins of this size leave a double a resolution of about 1e-10, which is why the round trip
    // is held to 1e-9 and not to equality. Z takes no part in the conversion and must come back
    // exactly.
    s.Pocatek = {-740000.5, -1040000.25};
    s.Natoceni = 0.7;
    const TXYZPt p{12.5, -3.25, 250};
    const TXYZPt g = s.LokalniNaGlobalni(p);
    const TXYZPt back = s.GlobalniNaLokalni(g);
    EXPECT_NEAR(back.X, p.X, 1e-9) << kind;
    EXPECT_NEAR(back.Y, p.Y, 1e-9) << kind;
    EXPECT_EQ(back.Z, 250);
  }
}

TEST(TerrainCoordinateSystem, NewSystemMapsBothReferencePointsOntoTheirSystemPoints) {
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    // A fixed seed gives the same points in every run. The unsigned product wraps by definition,
    // and dropping the low 8 bits leaves 24, so the result lies in [0, 1).
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) / double(1u << 24);
  };
  for (int trial = 0; trial < 20; ++trial) {
    for (std::int32_t kind = 0; kind < 3; ++kind) {
      // A system point pair made from the local pair by a known rotation and shift.
      const double theta = 2 * M_PI * next(), ox = 1000 * next() - 500, oy = 1000 * next() - 500;
      TTRSouradnySystem s(kind);
      s.Lokalni1 = {100 * next() - 50, 100 * next() - 50};
      s.Lokalni2 = {100 * next() - 50, 100 * next() - 50};
      // Rotation and shift only, without scale, because the system holds just an angle and an
      // origin; both reference points can match only when their distance is the same on both
      // sides.
      auto rotate = [&](TXYPt l) {
        return TXYPt{std::cos(theta) * l.X - std::sin(theta) * l.Y + ox, std::sin(theta) * l.X + std::cos(theta) * l.Y + oy};
      };
      // The rotated points are given in the axes of the tested kind. The calculation must undo
      // this, so the same angle and origin are expected for all three kinds.
      s.Globalni1 = s.Osy(rotate(s.Lokalni1));
      s.Globalni2 = s.Osy(rotate(s.Lokalni2));
      s.Spocti();
      // Angles that differ by a full turn are equal. The remainder brings the difference into -pi
      // to pi, so 0.1 and 0.1 + 2 pi compare as 0.
      const double turn = std::remainder(s.Natoceni - theta, 2 * M_PI);
      EXPECT_NEAR(turn, 0, 1e-9);
      EXPECT_NEAR(s.Pocatek.X, ox, 1e-7);
      EXPECT_NEAR(s.Pocatek.Y, oy, 1e-7);
      for (auto [l, g] : {std::pair{s.Lokalni1, s.Globalni1}, std::pair{s.Lokalni2, s.Globalni2}}) {
        const TXYZPt m = s.LokalniNaGlobalni({l.X, l.Y, 0});
        EXPECT_NEAR(m.X, g.X, 1e-7);
        EXPECT_NEAR(m.Y, g.Y, 1e-7);
      }
    }
  }
}

// Distinct values in the fields show which place in the stream each one takes; the reference
// points left at zero fill the four zeros between them.
TEST(TerrainCoordinateSystem, StreamLayout) {
  RegisterTerrainClasses();
  TTRSouradnySystem s(1);
  s.Pocatek = {1, 2};
  s.Natoceni = 0.5;
  s.Spocteno = true;
  s.Lokalni1 = {3, 4};
  s.Globalni2 = {5, 6};
  Bytes b;
  b.str("TTRSouradnySystem").i32(0).i32(0).i32(1).f64(1).f64(2).f64(0.5).u8(1);
  b.f64(3).f64(4).f64(0).f64(0).f64(0).f64(0).f64(5).f64(6);
  EXPECT_EQ(StoredBytes(s), b.data);
  EXPECT_EQ(StoredBytes(*ReadBytes(b.data)), b.data);
}

// ---- Report-table objects ---------------------------------------------------------------------

TEST(TerrainTables, PrintFlagAndRecord) {
  RegisterTerrainClasses();
  TTRBodyVystup t(nullptr);
  std::int16_t printed = 0;
  ASSERT_EQ(t.GetPrinted(&printed), velt::com::S_OK);
  // The flag follows the COM convention for booleans, where true is -1. Setting 1 must therefore
  // also read back as -1.
  EXPECT_EQ(printed, -1);
  t.SetPrinted(0);
  t.GetPrinted(&printed);
  EXPECT_EQ(printed, 0);
  t.SetPrinted(1);
  t.GetPrinted(&printed);
  EXPECT_EQ(printed, -1);
  // The start value 5 makes sure that the 0 below was really written by the call.
  std::int32_t state = 5;
  t.GetSubCount(&state);
  EXPECT_EQ(state, 0);
  t.Tisknout = false;
  EXPECT_EQ(StoredBytes(t), Table("TTRBodyVystup", false).data);
  auto r = ReadBytes(Table("TTRHranyKubaturVystup", false).data);
  EXPECT_FALSE(static_cast<TTRVystupTabulka*>(r.get())->Tisknout);
  Bytes newer;
  // The version is one above what the class writes, so it has to be refused although the rest has
  // the known form.
  newer.str("TTRBodyVystup").i32(0).i32(1).u8(1);
  EXPECT_THROW(ReadBytes(newer.data), EVeltNovejsiVerzeDat);
}

// ---- Generated boundary -----------------------------------------------------------------------

namespace {

// Writes the edges in list order as number:first-second, with v behind an end that is a borehole.
// The mark is needed because a generated point and a generated borehole can both carry 10001.
std::string Edges(const TTRData& d) {
  std::string text;
  for (std::int32_t i = 1; i <= d.Hrany->GetLastIndex(); ++i) {
    auto* h = static_cast<TTRHrana*>(d.Hrany->GetItem(i));
    text += std::to_string(h->Cislo) + ":" + std::to_string(h->Bod1->Cislo) + (h->Bod1JeVrt ? "v" : "") + "-" +
            std::to_string(h->Bod2->Cislo) + (h->Bod2JeVrt ? "v" : "") + ";";
  }
  return text;
}

}  // namespace

// The margin is a fraction of the window size: 0.25 of 20 m is 5 m, so the strips begin at -5 and
// 5. An item inside a strip is projected onto that side of the window, and one lying in two strips
// gives two points.
TEST_F(TerrainDocument, BoundaryWithPointsOnly) {
  TTRData d;
  d.AktivniOkraj = 0.25;  // margins of 5 m
  AddBod(d, 1, {-8, 0, 100});  // left margin: a point at (-10, 0)
  AddBod(d, 2, {6, 7, 90});    // right and top margins
  d.GenerujOkraj();
  // Two own points, four corners and three projections: one from point 1 on the left, two from
  // point 2 on the right and top.
  ASSERT_EQ(d.Body->GetCount(), 2 + 4 + 3);
  // The list keeps the own points first, at 1 and 2, then the corners at 3 to 6, then the side
  // points from 7.
  auto point = [&](std::int32_t i) { return static_cast<TTRBodTerenu*>(d.Body->GetItem(i)); };
  // Corners 10001-10004 take the Z of the nearest point.
  EXPECT_EQ(point(3)->Cislo, 10001);
  EXPECT_EQ(point(3)->Bod.X, -10);
  EXPECT_EQ(point(3)->Bod.Z, 100);
  EXPECT_EQ(point(5)->Bod.Z, 90);  // corner 3 (10, 10)
  EXPECT_TRUE(point(3)->Generovany);
  EXPECT_EQ(point(7)->Cislo, 10005);  // the left-side point of point 1
  EXPECT_EQ(point(7)->Bod.X, -10);
  EXPECT_EQ(point(7)->Bod.Y, 0);
  EXPECT_EQ(point(8)->Bod.X, 10);  // the right-side point of point 2
  EXPECT_EQ(point(8)->Bod.Y, 7);
  EXPECT_EQ(point(9)->Bod.Y, 10);  // its top-side point
  EXPECT_EQ(point(9)->Bod.X, 6);
  // Left side: 10001 (-10,-10), 10005 (-10,0), 10004 (-10,10); right: 10002, 10006, 10003; top:
  // 10004, 10007, 10003; bottom: 10001, 10002.
  EXPECT_EQ(Edges(d), "10001:10001-10005;10002:10005-10004;10003:10002-10006;10004:10006-10003;"
                      "10005:10004-10007;10006:10007-10003;10007:10001-10002;");
  const std::vector<std::uint8_t> once = StoredBytes(d);
  d.GenerujOkraj();
  EXPECT_EQ(StoredBytes(d), once);  // the second call replaces the first call's boundary
}

// Once a borehole exists, the corners are boreholes too and copy its layers. Their ground level
// may differ from the source, and the difference is taken up from the top so that the deeper
// surfaces stay at their heights.
TEST_F(TerrainDocument, BoundaryCornerBoreholesAdaptTheirThicknesses) {
  TTRData d;
  for (int i = 0; i < 3; ++i) d.PridejVrstvu();  // four layers, three thicknesses
  TTRVrt* b = AddVrt(d, 1, {0, 0, 100}, {1, 2, 3});
  b->HPVVypoctova1 = 4;
  b->HPVVypoctova2 = 6;
  b->Hloubka = 12;
  // Points near corners 1 and 2 set their Z when nearer than the borehole.
  AddBod(d, 1, {-9, -9, 98.5});
  AddBod(d, 2, {9, 9, 101});
  d.GenerujOkraj();
  ASSERT_EQ(d.Vrty->GetCount(), 5);
  auto vrt = [&](std::int32_t i) { return static_cast<TTRVrt*>(d.Vrty->GetItem(i)); };
  TTRVrt* c1 = vrt(2);
  EXPECT_EQ(c1->Cislo, 10001);
  EXPECT_EQ(c1->Nazev, "Hraniční vrt číslo 1");
  EXPECT_TRUE(c1->Fiktivni);
  EXPECT_EQ(c1->Bod.Z, 98.5);  // 1.5 m below B
  // The corner lies 1.5 m lower: the first layer loses its whole 1 m, the second the remaining 0.5
  // m, and the third is untouched.
  EXPECT_EQ(Thicknesses(*c1), (std::vector<double>{0, 1.5, 3}));
  // Water levels are depths below ground, so they shrink by the same 1.5 m: 4 becomes 2.5 and 6
  // becomes 4.5. The borehole's total depth is copied unchanged.
  EXPECT_EQ(c1->HPVVypoctova1, 2.5);
  EXPECT_EQ(c1->HPVVypoctova2, 4.5);
  EXPECT_EQ(c1->Hloubka, 12);
  TTRVrt* c3 = vrt(4);
  EXPECT_EQ(c3->Bod.Z, 101);  // 1 m above B
  // The corner lies 1 m higher, and the whole rise goes into the first layer: 1 + 1 = 2. The water
  // depth grows likewise from 4 to 5.
  EXPECT_EQ(Thicknesses(*c3), (std::vector<double>{2, 2, 3}));
  EXPECT_EQ(c3->HPVVypoctova1, 5);
  // No margin: no side points, one edge per side between two corner boreholes.
  EXPECT_EQ(d.Body->GetCount(), 2);
  EXPECT_EQ(Edges(d), "10001:10001v-10004v;10002:10002v-10003v;10003:10004v-10003v;10004:10001v-10002v;");
}

TEST_F(TerrainDocument, BoundaryEdgeCases) {
  TTRData d;
  // Without any point or borehole there is no height to give the corners, so nothing is made.
  d.GenerujOkraj();  // nothing to build on
  EXPECT_EQ(d.Body->GetCount(), 0);
  EXPECT_EQ(d.Hrany->GetCount(), 0);
  // A point exactly at Xmin + m W gives no left-side point; one inside gives one.
  d.AktivniOkraj = 0.1;  // 2 m
  // The strip begins at -10 + 2 = -8, and the comparison is strict, so this point only brings the
  // four corners.
  AddBod(d, 1, {-8, 0, 5});
  d.GenerujOkraj();
  EXPECT_EQ(d.Body->GetCount(), 1 + 4);
  AddBod(d, 2, {-8.5, 0, 5});
  d.GenerujOkraj();
  EXPECT_EQ(d.Body->GetCount(), 2 + 4 + 1);
  // With boreholes the side points count from 10001 in the point list.
  AddVrt(d, 1, {0, 9, 5});
  d.GenerujOkraj();
  auto* side = static_cast<TTRBodTerenu*>(d.Body->GetItem(3));
  // The corners have moved to the borehole list, so number 10001 is free among the points and goes
  // to the first side point.
  EXPECT_EQ(side->Cislo, 10001);
  EXPECT_EQ(d.Body->GetCount(), 2 + 2);  // point 2's left side, the borehole's top side
  EXPECT_EQ(d.Vrty->GetCount(), 1 + 4);
}

// ---- Volume document --------------------------------------------------------------------------

namespace {

// Same contract as for the terrain document: the outermost object must be a volume document, as
// the cast is not checked.
std::unique_ptr<TTRKubaturyData> ReadVolumes(const std::vector<std::uint8_t>& bytes) {
  auto o = ReadBytes(bytes);
  return std::unique_ptr<TTRKubaturyData>(static_cast<TTRKubaturyData*>(o.release()));
}

// The volume level of a document with one point (number 3 at (1, 2, 3)), no edges and no model,
// in the given version.
Bytes VolumeLevel(std::int32_t v, bool model = false) {
  Bytes b;
  b.i32(v).i32(0);
  // Versions before 8 carry four reals here. They leave no trace in a document saved again.
  if (v < 8) b.f64(1).f64(2).f64(3).f64(4);
  b.str("TWRCollection").i32(0).i32(0).i32(1).i32(1);
  b.str("TTRBodTerenu").i32(0).i32(1).i32(0).i32(3).i32(0).u8(0).u8(0).i32(1).f64(1).f64(2).f64(3).u8(0);
  b.i32(1);
  b.append(EmptyList()).u8(model);
  // Up to version 5 the model stands before the last used numbers; from version 6 it stands at the
  // end of the level. Only version 5 of the older ones also holds triangles.
  if (model && v <= 5) {
    b.i32(1).i32(1).f64(7).f64(8).f64(9);  // one grid polyline of one point
    b.i32(0);                              // no contours
    if (v == 5) {
      b.i32(1);
      for (int i = 0; i < 9; ++i) b.f64(i);
    }
  }
  // The last used numbers of points and edges. Being unlike each other, they also show whether an
  // old model before them was read to its exact end.
  b.i32(11).i32(12);
  if (v >= 1) {
    b.str("TWRCollection").i32(0).i32(0).i32(1).i32(1);
    b.str("TTRKubaturyVrstva").i32(0).i32(0).i32(2).f64(10).f64(-120.5);
    b.i32(1);
  }
  if (v >= 2) b.u8(1).append(Table("TTRBodyKubaturVystup")).append(Table("TTRHranyKubaturVystup"))
                  .append(Table("TTRZakladniDataKubaturVystup"));
  if (v >= 3) b.append(Outline());
  if (model && v >= 6) {
    b.i32(1).i32(1).f64(7).f64(8).f64(9).i32(0).i32(1);
    for (int i = 0; i < 9; ++i) b.f64(i);
  }
  return b;
}

}  // namespace

// Covers the limits at which the volume layout changes. The parent bytes are cut from a stored
// empty document, so only the volume document's own level is made by hand.
TEST_F(TerrainDocument, VolumeDocumentVersions) {
  TTRData terrain;
  TTRKubaturyData empty(&terrain);
  std::vector<std::uint8_t> all = StoredBytes(empty);
  // The parent level: what an empty document stores before its own level.
  Bytes own;
  own.i32(8).i32(0).append(EmptyList()).append(EmptyList()).u8(0).i32(0).i32(0).append(EmptyList()).u8(1)
      .append(Table("TTRBodyKubaturVystup")).append(Table("TTRHranyKubaturVystup"))
      .append(Table("TTRZakladniDataKubaturVystup")).append(Outline());
  ASSERT_TRUE(std::equal(own.data.begin(), own.data.end(), all.end() - own.data.size()));
  const std::vector<std::uint8_t> parent(all.begin(), all.end() - own.data.size());

  const std::vector<std::uint8_t> current = Join(parent, VolumeLevel(8, true));
  auto d8 = ReadVolumes(current);
  EXPECT_TRUE(d8->ModelVygenerovan);
  ASSERT_EQ(d8->Trojuhelniky.size(), 1u);
  // The nine reals run from 0 to 8, so the Z of the third corner is the last, 8.
  EXPECT_EQ(d8->Trojuhelniky[0].P[2].Z, 8);
  EXPECT_EQ(static_cast<TTRBodTerenu*>(d8->Body->GetItem(1))->DataKubatur, d8.get());
  EXPECT_EQ(StoredBytes(*d8), current);
  EXPECT_EQ(d8->MinZ(), 3);
  EXPECT_EQ(d8->PosledniCisloHrany, 12);
  EXPECT_EQ(static_cast<TTRKubaturyVrstva*>(d8->Vrstvy->GetItem(1))->Vytezeno, -120.5);

  auto d1 = ReadVolumes(Join(parent, VolumeLevel(1)));
  // The print flag is stored from version 2 on; a version 1 document opens with printing off.
  EXPECT_FALSE(d1->Tisknout);
  EXPECT_EQ(d1->VystupHrany->Dokument, d1.get());
  EXPECT_EQ(d1->Vrstvy->GetCount(), 1);
  auto d0 = ReadVolumes(Join(parent, VolumeLevel(0)));
  EXPECT_EQ(d0->Vrstvy->GetCount(), 0);
  // Version 0 has no layer list. The document must still hold an empty one that counts from 1, as
  // the stored lists do.
  EXPECT_EQ(d0->Vrstvy->GetBaseIndex(), 1);
  auto d5 = ReadVolumes(Join(parent, VolumeLevel(5, true)));
  // A model in the version 5 form is not kept, so the document must not claim to have one.
  EXPECT_FALSE(d5->ModelVygenerovan);
  EXPECT_EQ(d5->PosledniCisloBodu, 11);  // the old model was read through to the numbers
  auto d7 = ReadVolumes(Join(parent, VolumeLevel(7, true)));
  EXPECT_TRUE(d7->ModelVygenerovan);
  // The version 7 model has the present form and is kept; once the four leading reals are gone,
  // the bytes equal those of version 8.
  EXPECT_EQ(StoredBytes(*d7), current);
  EXPECT_THROW(ReadVolumes(Join(parent, VolumeLevel(9))), EVeltNovejsiVerzeDat);
}

// A generated item in a volume document may belong to the terrain document. The volume document
// therefore frees its own items at the end of the block but leaves the generated ones alone.
TEST_F(TerrainDocument, VolumeDocumentLeavesGeneratedItemsAlive) {
  TTRData terrain;
  terrain.AktivniOkraj = 0;
  AddBod(terrain, 1, {0, 0, 0});
  terrain.GenerujOkraj();
  auto* corner = static_cast<TTRBodTerenu*>(terrain.Body->GetItem(2));
  ASSERT_TRUE(corner->Generovany);
  {
    TTRKubaturyData volumes(&terrain);
    volumes.Body->Add(corner);  // shared with the terrain document
    auto* own = new TTRBodTerenu(&volumes);
    own->Cislo = 1;
    volumes.Body->Add(own);
  }
  EXPECT_EQ(corner->Cislo, 10001);  // still the terrain's, not freed
}

// The exception to the rule above: a generated item that came from the stream has no terrain
// document behind it, so the reading document must free it itself.
TEST_F(TerrainDocument, GeneratedItemsReadFromAStreamAreTheVolumeDocumentsOwn) {
  TTRData terrain;
  TTRKubaturyData volumes(&terrain);
  auto* p = new TTRBodTerenu(&volumes);
  p->Generovany = true;
  volumes.Body->Add(p);
  const std::vector<std::uint8_t> stored = StoredBytes(volumes);
  // The item is taken out of the list and deleted by hand, because the volume document does not
  // free a generated item that was added to it.
  volumes.Body->AtDelete(1);
  delete p;
  // Freed with the document that read it (the leak check of the test run would report it).
  EXPECT_EQ(StoredBytes(*ReadVolumes(stored)), stored);
}

// The working window as its dialog takes it (each coordinate within 10^7 m, each maximum above its
// minimum) and the active margin 0 to half the window: a document holding another is refused where
// it is read.
TEST_F(TerrainDocument, TheWindowAndItsMarginAreReadAsTheirDialogTakesThem) {
  // Every ordered comparison with NaN is false, so a check that only looks for values outside the
  // limits would let it through.
  const double nan = std::nan("");
  const struct {
    TXYPt Min, Max;
    double Margin;
    bool Read;
  } cases[] = {
      {{-1e7, -1e7}, {1e7, 1e7}, 0.5, true},   {{-10, -10}, {10, 10}, 0, true},
      {{nan, -10}, {10, 10}, 0, false},        {{-10, -10}, {1e7 + 1, 10}, 0, false},
      {{-10, -1e90}, {10, 10}, 0, false},      {{10, -10}, {10, 10}, 0, false},
      {{-10, 5}, {10, -5}, 0, false},          {{-10, -10}, {10, 10}, 0.51, false},
      {{-10, -10}, {10, 10}, -0.01, false},    {{-10, -10}, {10, 10}, nan, false},
  };
  // The fields are set directly and storing does not check them, so the refusal can only come from
  // reading. The limits themselves are accepted, 1e7 and a margin of 0.5, while a maximum equal to
  // its minimum is not.
  for (const auto& c : cases) {
    TTRData d;
    d.PracovniOknoMin = c.Min;
    d.PracovniOknoMax = c.Max;
    d.AktivniOkraj = c.Margin;
    const std::vector<std::uint8_t> stored = StoredBytes(d);
    if (c.Read)
      EXPECT_NE(ReadDocument(stored), nullptr) << c.Min.X << " " << c.Max.Y << " " << c.Margin;
    else
      EXPECT_THROW(ReadDocument(stored), EReadError) << c.Min.X << " " << c.Min.Y << " " << c.Margin;
  }
}
