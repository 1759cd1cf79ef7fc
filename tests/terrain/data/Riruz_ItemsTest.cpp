// The terrain items: byte layouts of every class level, older versions, links with packed files.

#include "ComUtils.h"
#include "Riruz_Base.h"
#include "Riruz_Connect.h"
#include "TerrainTestSupport.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>

namespace {

class TerrainItems : public TerrainTempDir {
 protected:
  void SetUp() override {
    TerrainTempDir::SetUp();
    RegisterTerrainItemClasses();
  }
};

// The class name and the object level, then the item level of the given version.
Bytes BaseLevel(const char* cls, std::int32_t cislo, std::int32_t version = 1) {
  Bytes b;
  b.str(cls).i32(0).i32(version).i32(7).i32(cislo).i32(9).u8(1);
  if (version >= 1) b.u8(0);
  return b;
}

Bytes PointLevel(Bytes b, TXYZPt p, bool generated, std::int32_t version = 1) {
  b.i32(version).f64(p.X).f64(p.Y).f64(p.Z);
  if (version >= 1) b.u8(generated);
  return b;
}

std::vector<std::uint8_t> Stored(const TVeltObject& o) { return StoredBytes(o); }

}  // namespace

TEST_F(TerrainItems, PointWritesBaseAndPointLevels) {
  TTRBodTerenu p;
  p.Rezerva1 = 7;
  p.Cislo = 12;
  p.Rezerva2 = 9;
  p.ZTerenu = true;
  p.Bod = {1.5, -2, 300.25};
  p.Generovany = true;
  EXPECT_EQ(Stored(p), PointLevel(BaseLevel("TTRBodTerenu", 12), {1.5, -2, 300.25}, true).data);

  // Version 0 of both levels: no mark, no generated flag.
  auto old = ReadBytes(PointLevel(BaseLevel("TTRBodTerenu", 3, 0), {1, 2, 3}, true, 0).data);
  auto* q = dynamic_cast<TTRBodTerenu*>(old.get());
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->Cislo, 3);
  EXPECT_FALSE(q->Oznaceny);
  EXPECT_FALSE(q->Generovany);
  EXPECT_EQ(q->Bod.Z, 3);
  EXPECT_TRUE(q->ZTerenu);
}

TEST_F(TerrainItems, NewerVersionsAreRefusedAtEveryLevel) {
  EXPECT_THROW(ReadBytes(PointLevel(BaseLevel("TTRBodTerenu", 3, 2), {1, 2, 3}, true).data), EVeltNovejsiVerzeDat);
  EXPECT_THROW(ReadBytes(PointLevel(BaseLevel("TTRBodTerenu", 3), {1, 2, 3}, true, 2).data), EVeltNovejsiVerzeDat);
  Bytes edge = BaseLevel("TTRHrana", 1);
  edge.i32(5).i32(1).i32(2).i32(0).i32(0).u8(0).u8(0).u8(0);
  EXPECT_THROW(ReadBytes(edge.data), EVeltNovejsiVerzeDat);
}

TEST_F(TerrainItems, BoreholeCarriesThicknessesAndItsGeneratedFlagTwice) {
  TTRVrt v(nullptr, 4);
  ASSERT_EQ(v.Mocnosti->GetCount(), 3);
  EXPECT_EQ(v.Mocnosti->GetBaseIndex(), 1);
  EXPECT_EQ(Mocnost(*v.Mocnosti, 3), 0);
  EXPECT_EQ(TTRVrt(nullptr, 1).Mocnosti->GetCount(), 0);

  v.Cislo = 4;
  v.Rezerva1 = 7;
  v.Rezerva2 = 9;
  v.ZTerenu = true;
  v.Bod = {10, 20, 30};
  v.Generovany = true;
  v.Nazev = "V1";
  v.Hloubka = 8;
  v.HPVNarazena = 1;
  v.HPVUstalena = 2;
  v.HPVVypoctova1 = 3;
  v.HPVVypoctova2 = 4;
  v.Fiktivni = true;
  v.Mocnosti->SetValue(2, 2.5);
  Bytes b = PointLevel(BaseLevel("TTRVrt", 4), {10, 20, 30}, true);
  b.i32(2).str("V1").f64(8).f64(1).f64(2).f64(3).f64(4).u8(1);
  const std::vector<std::uint8_t> list = StoredBytes(*v.Mocnosti);
  b.raw(list.data(), list.size()).u8(1);
  EXPECT_EQ(Stored(v), b.data);

  auto copy = ReadBytes(b.data);
  EXPECT_EQ(Stored(*copy), b.data);
  EXPECT_EQ(Mocnost(*static_cast<TTRVrt*>(copy.get())->Mocnosti, 2), 2.5);

  // Version 0: the borehole level holds the head and no repeated flag.
  Bytes old = PointLevel(BaseLevel("TTRVrt", 4), {0, 0, 0}, true);
  old.i32(0).str("V0").f64(5).f64(6).f64(7.5).f64(1).f64(2).f64(3).f64(4).f64(0).u8(0);
  old.raw(list.data(), list.size());
  auto v0 = ReadBytes(old.data);
  auto* r = static_cast<TTRVrt*>(v0.get());
  EXPECT_EQ(r->Bod.X, 5);
  EXPECT_EQ(r->Bod.Z, 7.5);
  EXPECT_EQ(r->Hloubka, 1);
  EXPECT_FALSE(r->Generovany);
}

// A borehole is read as its dialog takes it: its depth and its struck and steady water levels
// are depths below its top, from 0 to a length's bound; the design levels may stand above the top
// within a length's bound either way, or be empty. Anything else is a damaged file.
TEST_F(TerrainItems, ABoreholeIsReadAsItsDialogTakesIt) {
  const double unset = UnsetDouble();
  const struct {
    int Field;  // 0 depth, 1 struck, 2 steady, 3 design 1, 4 design 2
    double Value;
    bool Read;
  } cases[] = {
      {0, 0, true},        {0, 1e5, true},        {0, -0.01, false},    {0, 1e5 + 1, false}, {0, std::nan(""), false},
      {1, 0, true},        {1, -1, false},        {2, 0, true},         {2, 1e5, true},      {2, -1, false},
      {2, -0.01, false},   {2, HUGE_VAL, false},  {3, -1, true},        {3, unset, true},    {3, -1e5 - 1, false},
      {4, -1e5, true},     {4, unset, true},      {4, 1e5 + 1, false},  {4, std::nan(""), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.Field << " " << c.Value);
    double values[5] = {8, 1, 2, 3, 4};
    values[c.Field] = c.Value;
    Bytes b = PointLevel(BaseLevel("TTRVrt", 4), {10, 20, 30}, true);
    b.i32(2).str("V1");
    for (double v : values) b.f64(v);
    b.u8(0);
    TTRVrt v(nullptr, 2);
    const std::vector<std::uint8_t> list = StoredBytes(*v.Mocnosti);
    b.raw(list.data(), list.size()).u8(0);
    if (c.Read) {
      auto read = ReadBytes(b.data);
      ASSERT_NE(read, nullptr);
      const auto* r = static_cast<const TTRVrt*>(read.get());
      const double got[5] = {r->Hloubka, r->HPVNarazena, r->HPVUstalena, r->HPVVypoctova1, r->HPVVypoctova2};
      EXPECT_EQ(std::bit_cast<std::uint64_t>(got[c.Field]), std::bit_cast<std::uint64_t>(c.Value));
    } else {
      EXPECT_THROW(ReadBytes(b.data), EReadError);
    }
  }
}

TEST_F(TerrainItems, EdgeVersionsGiveTheirDefaults) {
  auto edge = [](std::int32_t version) {
    Bytes b = BaseLevel("TTRHrana", 5);
    b.i32(version).i32(3).i32(-1);
    if (version >= 1) b.i32(4).i32(7);
    if (version >= 3) b.u8(1);
    if (version >= 4) b.u8(1).u8(0);
    return b;
  };
  const struct {
    std::int32_t version, typ, parametr;
    bool generated, vrt1;
  } cases[] = {{0, 2, 10, false, false}, {1, 2, 10, false, false}, {2, 4, 7, false, false},
               {3, 4, 7, true, false},   {4, 4, 7, true, true}};
  for (const auto& c : cases) {
    auto o = ReadBytes(edge(c.version).data);
    auto* h = static_cast<TTRHrana*>(o.get());
    EXPECT_EQ(h->NactenaVerze, c.version);
    EXPECT_EQ(h->Typ, c.typ) << c.version;
    EXPECT_EQ(h->TypParametr, c.parametr) << c.version;
    EXPECT_EQ(h->Generovana, c.generated) << c.version;
    EXPECT_EQ(h->Bod1JeVrt, c.vrt1) << c.version;
    EXPECT_EQ(h->Index1, 3);
    EXPECT_EQ(h->Index2, -1);
    EXPECT_EQ(h->Bod1, nullptr);
  }
  EXPECT_EQ(Stored(*ReadBytes(edge(4).data)), edge(4).data);

  TTRHrana fresh;
  EXPECT_EQ(fresh.Typ, 2);
  EXPECT_EQ(fresh.TypParametr, 10);
  TTRBodTerenu a, b;
  fresh.Bod1 = &a;
  fresh.Bod2 = &b;
  auto clone = fresh.Clone(0);
  EXPECT_EQ(static_cast<TTRHrana*>(clone.get())->Bod1, &a);
  EXPECT_EQ(static_cast<TTRHrana*>(clone.get())->Bod2, &b);
}

TEST_F(TerrainItems, LinearStructureOfVersionOneGetsTheMidpointOfItsFirstTwoPoints) {
  auto line = [](std::vector<TXYZPt> points, std::int32_t version) {
    Bytes b = BaseLevel("TTRLiniovaStavba", 1);
    b.i32(version).str("L").i32(1);
    b.str("TWRCollection").i32(0).i32(0).i32(static_cast<std::int32_t>(points.size()))
        .i32(static_cast<std::int32_t>(points.size()));
    std::int32_t n = 0;
    for (const TXYZPt& p : points) b.append(PointLevel(BaseLevel("TTRBodTerenu", ++n), p, false));
    b.i32(1);
    for (int list = 0; list < 2; ++list) b.str("TWRCollection").i32(0).i32(0).i32(0).i32(0).i32(1);
    // One section with one polygon of one point; one groundwater polygon, none for the second.
    b.i32(1).i32(1).i32(1).f64(1).f64(2).f64(3).i32(0).f64(0.5);
    b.i32(1).i32(0).i32(-1).f64(0).i32(0);
    if (version >= 1) b.str("TTRStavbaInfo").i32(0).i32(1).str("").i32(5).hex({'R', 'u', 0xE8, 'n', 0xED}).i32(0).i32(0).i32(2).u8(1);
    if (version >= 2) b.f64(9).f64(8).f64(7);
    return b;
  };
  auto read = [](const Bytes& b) { return std::unique_ptr<TTRLiniovaStavba>(static_cast<TTRLiniovaStavba*>(ReadBytes(b.data).release())); };
  EXPECT_EQ(read(line({{0, 0, 10}, {4, 2, 12}, {9, 9, 9}}, 1))->VztaznyBod.Y, 1);
  auto l1 = read(line({{0, 0, 10}, {4, 2, 12}}, 1));
  EXPECT_EQ(l1->VztaznyBod.X, 2);
  EXPECT_EQ(l1->VztaznyBod.Z, 11);
  EXPECT_EQ(l1->Info->NazevProgramu, "Ruční");
  EXPECT_EQ(l1->Info->Stav, 2);
  auto l0 = read(line({{5, 5, 5}}, 1));
  EXPECT_EQ(l0->VztaznyBod.X, 0);
  auto v0 = read(line({{0, 0, 10}, {4, 2, 12}}, 0));
  EXPECT_EQ(v0->Info->Stav, 0);
  EXPECT_EQ(v0->Info->Program, nullptr);
  auto l2 = read(line({{0, 0, 10}}, 2));
  EXPECT_EQ(l2->VztaznyBod.X, 9);
  ASSERT_EQ(l2->Rezy.size(), 1u);
  EXPECT_EQ(l2->Rezy[0][0].Body[0].Z, 3);
  EXPECT_EQ(l2->Rezy[0][0].Hodnota, 0.5);
  EXPECT_EQ(l2->HPV1Rez[0].Posledni, -1);
  EXPECT_EQ(Stored(*l2), line({{0, 0, 10}}, 2).data);

  // A line point list holding an object of another class is damaged data, not a cast.
  Bytes bad = line({{0, 0, 10}}, 2);
  const std::string good = "TTRBodTerenu", other = "TTRStavbaInf";
  auto at = std::search(bad.data.begin(), bad.data.end(), good.begin(), good.end());
  std::copy(other.begin(), other.end(), at);
  EXPECT_ANY_THROW(ReadBytes(bad.data));
}

TEST_F(TerrainItems, PointStructuresOnALineKeepTheirLineAndOrder) {
  TTRLiniovaStavba line(nullptr);
  for (double posun : {8.0, 2.0, 5.0}) {
    auto* s = new TTRRariruNaLinii(nullptr, 3, &line);
    s->PosunNaLinii = posun;
    line.BodoveNaLinii->Add(s);
  }
  EXPECT_EQ(static_cast<TTRRariruNaLinii*>(line.BodoveNaLinii->GetItem(1))->PosunNaLinii, 2.0);
  auto copy = ReadBytes(Stored(line));
  auto* l = static_cast<TTRLiniovaStavba*>(copy.get());
  ASSERT_EQ(l->BodoveNaLinii->GetCount(), 3);
  auto* s3 = static_cast<TTRRariruNaLinii*>(l->BodoveNaLinii->GetItem(3));
  EXPECT_EQ(s3->PosunNaLinii, 8.0);
  EXPECT_EQ(s3->Linie, l);
  EXPECT_EQ(s3->Mocnosti->GetCount(), 2);
  EXPECT_EQ(Stored(*l), Stored(line));
}

TEST_F(TerrainItems, ConstructionOutlineDefaultsAndOlderVersion) {
  TTRStavba s;
  EXPECT_EQ(s.Offset, 0.01);
  EXPECT_EQ(s.PrvniCisloBodu, 1);
  Bytes b;
  b.str("TTRStavba").i32(0).i32(0).f64(250).i32(3).i32(4).i32(5);
  b.str("TWRCollection").i32(0).i32(0).i32(2).i32(2);
  b.append(PointLevel(BaseLevel("TTRBodTerenu", 9), {1, 1, 1}, false));
  b.append(PointLevel(BaseLevel("TTRBodTerenu", 2), {2, 2, 2}, false));
  b.i32(1);
  auto o = ReadBytes(b.data);
  auto* r = static_cast<TTRStavba*>(o.get());
  EXPECT_EQ(r->NactenaVerze, 0);
  EXPECT_EQ(r->Offset, 0.01);
  EXPECT_EQ(r->NadmorskaVyska, 250);
  EXPECT_EQ(r->PosledniCisloBodu, 5);
  EXPECT_EQ(static_cast<TTRBase*>(r->BodyStavby->GetItem(1))->Cislo, 2);  // sorted by number
}

TEST_F(TerrainItems, StructureLinkPacksItsFilesAndDeletesThemWithItself) {
  NactiProgramy();  // an empty registry: every list holds the not-installed descriptor
  const std::string data = (dir_ / "d.dat").string();
  std::ofstream(data, std::ios::binary) << std::string(1000, 'x') << "konec";
  std::vector<std::uint8_t> bytes;
  {
    TTRStavbaInfo info;
    info.SouborDat = data;
    info.SouborVystupu = (dir_ / "deleted.out").string();  // gone meanwhile: flag 0
    info.Stav = 1;
    info.NazevProgramu = "Zed";
    bytes = Stored(info);
  }
  EXPECT_FALSE(std::filesystem::exists(data));  // the link deleted its file
  {
    auto o = ReadBytes(bytes);
    auto* r = static_cast<TTRStavbaInfo*>(o.get());
    ASSERT_FALSE(r->SouborDat.empty());
    EXPECT_EQ(std::filesystem::path(r->SouborDat).filename().string().substr(0, 3), "~TD");
    std::ifstream in(r->SouborDat, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(1000, 'x') + "konec");
    EXPECT_TRUE(r->SouborVystupu.empty());
    EXPECT_EQ(r->NazevProgramu, "Zed");
    EXPECT_EQ(r->Program, nullptr);
    EXPECT_EQ(r->Stav, 1);
    EXPECT_EQ(Stored(*r), bytes);
  }
  EXPECT_EQ(FilesInDir(), 0u);

  // A program no longer installed reads back as the not-installed descriptor.
  Bytes linked;
  linked.str("TTRStavbaInfo").i32(0).i32(1).str("{00000000-0000-0000-0000-00000000000A}").str("Zed")
      .i32(0).i32(0).i32(0).u8(1);
  auto o = ReadBytes(linked.data);
  auto* r = static_cast<TTRStavbaInfo*>(o.get());
  EXPECT_EQ(r->Program, NenainstalovanyProgram());
  EXPECT_EQ(r->NazevProgramu, "Nenainstalovaný program");

  // A packed length beyond the stream, and a class id that is no GUID, are refused.
  Bytes longer;
  longer.str("TTRStavbaInfo").i32(0).i32(1).str("").str("").i32(1).i32(0).i32(1000).hex({1, 2});
  EXPECT_THROW(ReadBytes(longer.data), EReadError);
  Bytes noguid;
  noguid.str("TTRStavbaInfo").i32(0).i32(1).str("{zz}").str("").i32(0).i32(0).i32(0).u8(1);
  EXPECT_ANY_THROW(ReadBytes(noguid.data));
  EXPECT_EQ(FilesInDir(), 0u);
  UvolniProgramy();
}

#include "ComUtils.h"
#include "MemVystup.h"
#include "StreamAdapter.h"

TEST_F(TerrainItems, StructureLinkReadsItsStoredReport) {
  velt::report::RegisterReportClasses();
  const std::string name = (dir_ / "out.vys").string();
  {
    auto doc = velt::report::CoVeltMemVystup::Create();
    doc->WriteLine("Posudek vyhovuje");
    TFileStream file(name, fmCreate);
    velt::TStreamAdapter adapter(file);
    WritePersistObject(&adapter, doc.Get());
  }
  auto* info = new TTRStavbaInfo();
  info->SouborVystupu = name;
  info->Tisknout = false;
  auto doc = info->NactiVystup("Opěra");
  ASSERT_TRUE(doc);
  std::string title, text;
  doc->GetTitle(&title);
  doc->GetText(&text);
  EXPECT_EQ(title, "Opěra");
  EXPECT_NE(text.find("Posudek vyhovuje"), std::string::npos);
  velt::com::ComPtr<velt::report::IReportItem> item;
  ASSERT_EQ(doc->QueryInterface(velt::report::IReportItem::iid(), item.PutVoid()), velt::com::S_OK);
  std::int16_t printed = -1;
  item->GetPrinted(&printed);
  EXPECT_EQ(printed, 0);
  delete info;  // deletes its output file
  EXPECT_FALSE(std::filesystem::exists(name));
  TTRStavbaInfo none;
  EXPECT_FALSE(none.NactiVystup("x"));
}

namespace {

// One stored number of a terrain record: the record made with that number set to a value, and the
// values its reader must take and those it must refuse.
struct TStoredNumber {
  const char* Name;
  const char* Caption;  // the field as its entry captions it, which a refusal names first
  std::function<std::unique_ptr<TVeltObject>(double)> Make;
  std::vector<double> Taken, Refused;
};

template <class Record>
std::function<std::unique_ptr<TVeltObject>(double)> With(std::function<void(Record&, double)> Set) {
  return [Set](double V) {
    auto r = std::make_unique<Record>();
    Set(*r, V);
    return std::unique_ptr<TVeltObject>(std::move(r));
  };
}

// Every stored number of the terrain's records as the entries take it: a coordinate or an
// elevation within 10^7 m either way, a depth or a distance along a line from 0 up to it, the
// outline's offset from 0.01 and its first numbers within their edits' ranges, the active margin 0
// to a half; a number the program derives from two
// of them (a distance of two points, a thickness or a section from the model) within four times
// the bound. A record holding another is refused where it is read.
TEST_F(TerrainItems, EveryStoredNumberIsReadAsItsEntryTakesIt) {
  const double nan = std::nan(""), inf = HUGE_VAL, bound = 1e7, derived = 4e7;
  const std::vector<double> coordinate = {-bound, 0, 123.45, bound}, beyond = {nan, inf, -inf, bound + 0.01, -1e90};
  const std::vector<double> fromZero = {0, 2.5, bound}, beyondZero = {nan, inf, -0.01, bound + 0.01, 1e90};
  const std::vector<double> far = {-derived, 0, derived}, beyondFar = {nan, -inf, derived * 1.001, 1e300};
  using P = TTRBodTerenu;
  using V = TTRVrt;
  using S = TTRRariruStavba;
  using L = TTRLiniovaStavba;
  using C = TTRSouradnySystem;
  const std::vector<TStoredNumber> rows = {
      {"point X", "Souřadnice X", With<P>([](P& p, double v) { p.Bod.X = v; }), coordinate, beyond},
      {"point Y", "Souřadnice Y", With<P>([](P& p, double v) { p.Bod.Y = v; }), coordinate, beyond},
      {"point Z", "Výška terénu Z", With<P>([](P& p, double v) { p.Bod.Z = v; }), coordinate, beyond},
      {"borehole Z", "Výška terénu Z", With<V>([](V& b, double v) { b.Bod.Z = v; }), coordinate, beyond},
      {"borehole thickness", "mocnost vrstvy",
       With<V>([](V& b, double v) {
         b.Mocnosti = NewMocnosti(2);
         b.Mocnosti->SetValue(2, v);
       }),
       {0, 3, derived}, {nan, inf, -0.01, derived * 1.001}},
      {"reference borehole's distance", "kolmá vzdálenost vztažného vrtu", With<TTRVztaznyVrt>([](TTRVztaznyVrt& r, double v) { r.KolmaVzdalenost = v; }),
       far, beyondFar},
      {"reference borehole's station", "vztažná vzdálenost vztažného vrtu", With<TTRVztaznyVrt>([](TTRVztaznyVrt& r, double v) { r.VztaznaVzdalenost = v; }),
       far, beyondFar},
      {"reference borehole's foot", "souřadnice Y paty kolmice", With<TTRVztaznyVrt>([](TTRVztaznyVrt& r, double v) { r.PataKolmice.Y = v; }), far,
       beyondFar},
      {"structure X", "Souřadnice X", With<S>([](S& s, double v) { s.Bod.X = v; }), coordinate, beyond},
      {"structure Z", "Výška terénu Z", With<S>([](S& s, double v) { s.Bod.Z = v; }), coordinate, beyond},
      {"structure's water 1", "HPV výpočtová 1", With<S>([](S& s, double v) { s.HPVVypoctova1 = v; }), fromZero, beyondZero},
      {"structure's water 2", "HPV výpočtová 2", With<S>([](S& s, double v) { s.HPVVypoctova2 = v; }), fromZero, beyondZero},
      {"structure's comparison height", "Srovnávací výška", With<S>([](S& s, double v) { s.SrovnavaciVyska = v; }), coordinate, beyond},
      {"structure's thickness", "mocnost vrstvy",
       With<S>([](S& s, double v) {
         s.Mocnosti = NewMocnosti(1);
         s.Mocnosti->SetValue(1, v);
       }),
       far, beyondFar},
      {"structure's place on its line", "posun na linii", With<TTRRariruNaLinii>([](TTRRariruNaLinii& s, double v) { s.PosunNaLinii = v; }),
       fromZero, beyondZero},
      {"line's reference point", "Výška terénu Z", With<L>([](L& l, double v) { l.VztaznyBod.Z = v; }), coordinate, beyond},
      {"line's section", "souřadnice X bodu polygonu liniové stavby",
       With<L>([](L& l, double v) {
         TPolygonLinioveStavby p;
         p.Body = {{0, 300, 0}, {v, 290, 0}};
         p.Posledni = 1;
         l.Rezy = {{p}};
       }),
       far, beyondFar},
      {"line's water section", "souřadnice Y bodu polygonu liniové stavby",
       With<L>([](L& l, double v) {
         TPolygonLinioveStavby p;
         p.Body = {{0, v, 0}};
         l.HPV2Rez = {p};
       }),
       far, beyondFar},
      {"outline's elevation", "Nadmořská výška", With<TTRStavba>([](TTRStavba& s, double v) { s.NadmorskaVyska = v; }), coordinate, beyond},
      {"outline's offset", "Offset", With<TTRStavba>([](TTRStavba& s, double v) { s.Offset = v; }), {0.01, 0.5, bound},
       {nan, inf, 0, 0.009, -1, bound + 0.01}},
      // The first numbers of the outline's new points (the user's, 1 to 9999) and edges (1 to 99999).
      {"outline's first point number", "Poč. číslování bodů",
       With<TTRStavba>([](TTRStavba& s, double v) { s.PrvniCisloBodu = static_cast<std::int32_t>(v); }), {1, 9999},
       {0, -1, 10000, 100000}},
      {"outline's first edge number", "Poč. číslování hran",
       With<TTRStavba>([](TTRStavba& s, double v) { s.PrvniCisloHrany = static_cast<std::int32_t>(v); }), {1, 99999},
       {0, -1, 100000}},
      {"system's local point", "Souřadnice X", With<C>([](C& c, double v) { c.Lokalni2.X = v; }), coordinate, beyond},
      {"system's point", "Souřadnice Y", With<C>([](C& c, double v) { c.Globalni1.Y = v; }), coordinate, beyond},
      {"system's origin", "počátek souřadného systému X", With<C>([](C& c, double v) { c.Pocatek.X = v; }), far, beyondFar},
      {"system's turn", "natočení souřadného systému", With<C>([](C& c, double v) { c.Natoceni = v; }), {-6.28, 0, 6.28}, {nan, inf, -6.3, 6.3, 100}},
  };
  for (const TStoredNumber& row : rows) {
    for (double v : row.Taken) EXPECT_NE(ReadBytes(Stored(*row.Make(v))), nullptr) << row.Name << " " << v;
    for (double v : row.Refused) {
      // Refused naming the field as its entry captions it.
      try {
        ReadBytes(Stored(*row.Make(v)));
        ADD_FAILURE() << row.Name << " " << v << " taken";
      } catch (const EReadError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(std::string("Chyba čtení: ") + row.Caption, 0), 0u) << row.Name << ": " << e.what();
      }
    }
  }
  // A whole number is written whole, a value past a bound as the entry writes it.
  try {
    ReadBytes(Stored(*With<TTRStavba>([](TTRStavba& s, double v) { s.PrvniCisloBodu = static_cast<std::int32_t>(v); })(10000)));
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Chyba čtení: Poč. číslování bodů = 10000 leží mimo rozsah <1, 9999>.");
  }
}

// The states and kinds the program names: a structure's state of computation and the coordinate
// system's kind outside their lists would end in an internal error; they are refused on reading.
TEST_F(TerrainItems, AStateOrASystemKindOffItsListIsRefused) {
  for (std::int32_t stav : {-1, 0, 2, 3}) {
    TTRStavbaInfo info;
    info.Stav = stav;
    if (stav >= 0 && stav <= 2)
      EXPECT_NE(ReadBytes(Stored(info)), nullptr) << stav;
    else
      EXPECT_THROW(ReadBytes(Stored(info)), EReadError) << stav;
  }
  for (std::int32_t druh : {-1, 0, 2, 3}) {
    TTRSouradnySystem system(druh);
    if (druh >= 0 && druh <= 2)
      EXPECT_NE(ReadBytes(Stored(system)), nullptr) << druh;
    else
      EXPECT_THROW(ReadBytes(Stored(system)), EReadError) << druh;
  }
}

}  // namespace
