// The terrain program's side of the engine runs over engine calls of the test's own: the volume
// control file, the height query, the model readers and the triangles read back, the listing of
// the volume results and the generated model's own files.

#include "Atlas_Engine.h"
#include "KVMessage.h"
#include "Riruz_Soubory.h"
#include "Riruz_Vypocet.h"
#include "TerrainTestSupport.h"

#include <cstring>
#include <map>

using namespace velt::riruz;

namespace {

class EngineRuns : public TerrainTempDir {
 protected:
  void SetUp() override {
    TerrainTempDir::SetUp();
    RegisterTerrainClasses();
    velt::SetMessagePresenter([this](const velt::TMessageRequest& r) {
      boxes_.push_back(r.text);
      return velt::mrOk;
    });
  }
  void TearDown() override {
    SetAtlasEngine({});
    velt::SetMessagePresenter({});
    TerrainTempDir::TearDown();
  }
  std::vector<std::string> boxes_;
};

void AddVolumePoint(TTRKubaturyData& K, std::int32_t Cislo, double Z) {
  auto* b = new TTRBodTerenu(&K);
  b->Cislo = Cislo;
  b->Bod = {0, 0, Z};
  K.Body->Add(b);
}

TEST_F(EngineRuns, VolumeControlFileLines) {
  TTRData terrain;
  TTRKubaturyData volumes(&terrain);
  setenv("TZ", "UTC", 1);
  tzset();
  const std::time_t clock = 1797743538;  // 2026-12-20 05:12:18 UTC
  const std::vector<std::string> expected = {"; Vygenerovano programem RIRUZ - modul KUBATURY",
                                             "; dne 12/20/26 v 05:12:18",
                                             "",
                                             "[General]",
                                             "Version=1",
                                             "Language=Cestina",
                                             "DefaultDir= /work/TER1/",
                                             "",
                                             "[Vrstvy]",
                                             "NazvyVrstev= vrstva",
                                             "vrstva= kubmodel [-2]",
                                             "",
                                             "[Vrt]",
                                             ""};
  EXPECT_EQ(RidiciSouborKubatur("/work/TER1/", volumes, '.', clock, std::locale::classic()), expected);
  AddVolumePoint(volumes, 1, 250.5);
  AddVolumePoint(volumes, 2, 248.25);
  EXPECT_EQ(RidiciSouborKubatur("/w/", volumes, '.', clock, std::locale::classic())[10], "vrstva= kubmodel [246.25]");
  EXPECT_EQ(RidiciSouborKubatur("/w/", volumes, ',', clock, std::locale::classic())[10], "vrstva= kubmodel [246,25]");
  unsetenv("TZ");
  tzset();

  // On disk: fourteen lines, each ended by CR LF.
  const std::string folder = dir_.string() + "/";
  UlozRidiciSouborKubatur(folder, volumes);
  const auto bytes = ReadFileToBuffer(folder + "velt_kub.vic");
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 14);
  EXPECT_NE(text.find("\r\nDefaultDir= " + folder + "\r\n\r\n[Vrstvy]\r\n"), std::string::npos);
}

// ---- Triangles of the model's records ------------------------------------------------------------

TModel30 P(double Y, double X, double Z) { return {1, 0, Y, X, Z, 0}; }
TModel18 E(std::int32_t A, std::int32_t B, std::uint8_t Flags = 0) { return {1, Flags, A, B, 0, 0}; }
TModel14 T(std::int32_t E1, std::int32_t E2, std::uint8_t Kind = 1, std::uint8_t Flags = 0) {
  return {Kind, Flags, E1, E2, 0};
}

TEST(ModelTriangles, VerticesFlagsAndTheThirdVertexRule) {
  const std::vector<TModel30> points = {{}, P(100, 200, 5), P(110, 200, 6), P(100, 210, 7), P(120, 230, 8)};
  const std::vector<TModel18> edges = {{},           E(1, 2),    E(1, 3),   E(3, 2),  E(2, 1, 0x80),
                                       E(4, 3),      E(3, 99)};
  struct Case {
    const char* Name;
    TModel14 Triangle;
    bool Stored;
    TXYZPt Third;
    bool Kind23;
  };
  const std::vector<Case> cases = {
      {"second edge shares the first point: its second point", T(1, 2), true, {210, 100, 7}, false},
      {"second edge shares no point: its first point", T(1, 5), true, {230, 120, 8}, false},
      {"second edge starts at the first edge's second point", T(2, 3), true, {200, 110, 6}, false},
      {"flag 0x08", T(1, 2, 1, 0x08), false, {}, false},
      {"kind 23 with flag 0x02 sets the flag only", T(1, 2, 23, 0x02), false, {}, true},
      {"kind 23 stored", T(1, 2, 23), true, {210, 100, 7}, true},
      {"first edge flagged 0x80", T(4, 2), false, {}, false},
      {"second edge flagged 0x80", T(1, 4), false, {}, false},
      {"edge index beyond the edges", T(1, 7), false, {}, false},
      {"negative edge index", T(-1, 2), false, {}, false},
      {"edge naming no point", T(2, 6), false, {}, false},
  };
  for (const Case& c : cases) {
    bool kind23 = false;
    const auto tris = TrojuhelnikyModelu(points, edges, {{}, c.Triangle}, kind23);
    EXPECT_EQ(kind23, c.Kind23) << c.Name;
    ASSERT_EQ(tris.size(), c.Stored ? 1u : 0u) << c.Name;
    if (!c.Stored) continue;
    EXPECT_EQ(tris[0].P[2].X, c.Third.X) << c.Name;
    EXPECT_EQ(tris[0].P[2].Y, c.Third.Y) << c.Name;
  }
  // The point record (100, 200, 5) is the vertex X 200, Y 100, Z 5.
  bool kind23 = false;
  const auto tris = TrojuhelnikyModelu(points, edges, {{}, T(1, 2), T(1, 4), T(2, 3)}, kind23);
  ASSERT_EQ(tris.size(), 2u);  // the dropped one leaves no partial entry
  EXPECT_EQ(tris[0].P[0].X, 200);
  EXPECT_EQ(tris[0].P[0].Y, 100);
  EXPECT_EQ(tris[0].P[0].Z, 5);
  EXPECT_EQ(tris[1].P[0].Y, 100);
  EXPECT_EQ(tris[1].P[1].Y, 100);
  EXPECT_EQ(tris[1].P[1].X, 210);
}

// ---- Model readers ----------------------------------------------------------------------------

struct FakeModel {
  std::map<std::int32_t, std::int32_t> Counts;  // kind → items
  bool Loaded = true;
  std::int32_t OpenHandle = 7;
  int Releases = 0, Closes = 0;
  bool CountThrows = false;
  TAtlasEngineCalls Calls() {
    TAtlasEngineCalls c;
    c.LibraryLoaded = [this] { return Loaded; };
    c.ModelOpen = [this](const std::string&, std::int32_t& H) { H = OpenHandle; };
    c.ModelCount = [this](std::int32_t, std::int32_t Kind) {
      if (CountThrows) throw EAtlasEngineError("damaged");
      return Counts[Kind];
    };
    c.ModelItem = [](std::int32_t, std::int32_t Kind, std::int32_t Index, void* Record) {
      if (Kind == kModelKindPoints) *static_cast<TModel30*>(Record) = P(Index, 2 * Index, 3 * Index);
      if (Kind == kModelKindEdges) *static_cast<TModel18*>(Record) = E(1, 2);
      if (Kind == kModelKindTriangles) *static_cast<TModel14*>(Record) = T(1, 2);
    };
    c.ModelClose = [this](std::int32_t) { ++Closes; };
    c.ModelRelease = [this](std::int32_t) { ++Releases; };
    return c;
  }
};

TEST_F(EngineRuns, ModelReadersAnswerRecordsFromOne) {
  FakeModel m;
  m.Counts = {{kModelKindPoints, 3}, {kModelKindEdges, 0}};
  SetAtlasEngine(m.Calls());
  std::int32_t n = -1;
  const auto points = NactiModel30("/w/kubmodel", n);
  ASSERT_EQ(n, 3);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].Kind, 0);
  EXPECT_EQ(double{points[3].X}, 6);  // a copy: the packed field is not aligned
  const auto edges = NactiModel18("/w/kubmodel", n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(edges.size(), 1u);  // only the empty record 0
  EXPECT_EQ(m.Closes, 2);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(EngineRuns, ModelReadersReportTheirFailures) {
  FakeModel m;
  std::int32_t n = 5;
  m.Loaded = false;
  SetAtlasEngine(m.Calls());
  EXPECT_TRUE(NactiModel14("/w/kubmodel", n).empty());
  EXPECT_EQ(n, 0);
  m.Loaded = true;
  m.OpenHandle = 0;
  EXPECT_TRUE(NactiModel14("/w/kubmodel", n).empty());
  EXPECT_EQ(m.Releases, 1);
  m.OpenHandle = 3;
  m.CountThrows = true;
  EXPECT_TRUE(NactiModel14("/w/kubmodel", n).empty());
  EXPECT_EQ(m.Closes, 1);
  m.CountThrows = false;
  m.Counts[kModelKindTriangles] = kMaxModelRecords + 1;  // a damaged count asks for no memory
  EXPECT_TRUE(NactiModel14("/w/kubmodel", n).empty());
  EXPECT_EQ(boxes_, (std::vector<std::string>{"Nenalezena knihovna ATLASu!", "Nepodařilo se otevřít model!",
                                              "Interní chyba: damaged",
                                              "Interní chyba: čtení modelu: model udává 50000001 záznamů"}));
}

TEST_F(EngineRuns, VolumeTrianglesReplaceTheListAndSetTheKind23Flag) {
  FakeModel m;
  m.Counts = {{kModelKindPoints, 3}, {kModelKindEdges, 2}, {kModelKindTriangles, 2}};
  SetAtlasEngine(m.Calls());
  TTRData terrain;
  TTRKubaturyData volumes(&terrain);
  volumes.Trojuhelniky.resize(9);
  NactiTrojuhelnikyKubatur("/w/", terrain, volumes);
  EXPECT_EQ(volumes.Trojuhelniky.size(), 2u);
  EXPECT_FALSE(terrain.PriznakVysledku);
  // A model that cannot be opened leaves the list empty.
  m.OpenHandle = 0;
  NactiTrojuhelnikyKubatur("/w/", terrain, volumes);
  EXPECT_TRUE(volumes.Trojuhelniky.empty());
}

// ---- Height query -----------------------------------------------------------------------------

TEST_F(EngineRuns, HeightQueryOutcomes) {
  struct Engine {
    bool Loaded = true;
    std::int32_t Handle = 4;
    std::int32_t Status = 0;
    bool Throws = false;
    std::vector<std::string> Log;
  } e;
  TAtlasEngineCalls c;
  c.LibraryLoaded = [&] { return e.Loaded; };
  c.OpenModel = [&](const std::string& Control, const std::string& Error) {
    e.Log.push_back("open " + Control + " " + Error);
    return e.Handle;
  };
  c.HeightAt = [&](std::int32_t H, double Y, double X, std::int32_t R, double& Z) {
    e.Log.push_back("height " + std::to_string(H) + " " + std::to_string(int(Y)) + " " + std::to_string(int(X)) +
                    " " + std::to_string(R));
    if (e.Throws) throw EAtlasEngineError("boom");
    Z = 12.5;
    return e.Status;
  };
  c.CloseModel = [&](std::int32_t H) { e.Log.push_back("close " + std::to_string(H)); };
  SetAtlasEngine(c);

  THeightResult r = HeightFromModel("/w/", TModel::Kubatury, 3, 8);
  EXPECT_EQ(r.Outcome, THeightOutcome::Ok);
  EXPECT_EQ(r.Z, 12.5);
  EXPECT_EQ(e.Log, (std::vector<std::string>{"open /w/velt_kub.vic /w/velt_kub.err", "height 4 8 3 0", "close 4"}));

  e.Log.clear();
  e.Status = -1;  // any status but -6 counts as success
  EXPECT_EQ(HeightFromModel("/w/", TModel::Teren, 3, 8).Outcome, THeightOutcome::Ok);
  EXPECT_EQ(e.Log.front(), "open /w/velt_ter.vic /w/velt_ter.err");

  struct Case {
    const char* Name;
    bool Loaded;
    std::int32_t Handle, Status;
    bool Throws;
    THeightOutcome Outcome;
    const char* Box;
    std::vector<std::string> Log;
  };
  const std::vector<Case> cases = {
      {"library missing", false, 4, 0, false, THeightOutcome::Refused, "Nenalezena knihovna ATLASu!", {}},
      {"failed open", true, -3, 0, false, THeightOutcome::Refused, "Při otvírání modelů nastala chyba!",
       {"open /w/velt_kub.vic /w/velt_kub.err", "close -3"}},
      {"no height", true, 4, -6, false, THeightOutcome::Refused,
       "Alespoň jedna z výšek není definována (bod leží mimo síť nebo v ostrově/obalu).",
       {"open /w/velt_kub.vic /w/velt_kub.err", "height 4 8 3 0", "close 4"}},
      {"engine raises", true, 4, 0, true, THeightOutcome::Error, "Interní chyba: boom",
       {"open /w/velt_kub.vic /w/velt_kub.err", "height 4 8 3 0", "close 4"}},
  };
  for (const Case& k : cases) {
    e = {k.Loaded, k.Handle, k.Status, k.Throws, {}};
    boxes_.clear();
    EXPECT_EQ(HeightFromModel("/w/", TModel::Kubatury, 3, 8).Outcome, k.Outcome) << k.Name;
    EXPECT_EQ(boxes_, std::vector<std::string>{k.Box}) << k.Name;
    EXPECT_EQ(e.Log, k.Log) << k.Name;
  }
}

// ---- Volume listing -----------------------------------------------------------------------------

TEST(VolumeListing, TotalsAndTheNotComputedLine) {
  RegisterTerrainClasses();
  TTRData terrain;
  TTRKubaturyData volumes(&terrain);
  EXPECT_EQ(VypisKubaturLines(volumes.Vrstvy.get(), true), std::vector<std::string>{"Kubatury nebyly spočteny."});
  for (auto [layer, cut, fill] : {std::tuple{1, -10.0, 7.25}, std::tuple{2, -5.5, 0.0}}) {
    auto v = std::make_unique<TTRKubaturyVrstva>();
    v->Cislo = layer;
    v->Vytezeno = cut;
    v->Nasypano = fill;
    volumes.Vrstvy->Add(std::move(v));
  }
  EXPECT_EQ(VypisKubaturLines(volumes.Vrstvy.get(), true),
            (std::vector<std::string>{"Kubatury - výsledky:", " ", "Vrstva číslo 1:      Vytěženo: 10.00 m3",
                                      "Vrstva číslo 2:      Vytěženo: 5.50 m3", " ", "Celkově vytěženo: 15.50 m3",
                                      "Celkově nasypáno: 7.25 m3"}));
  EXPECT_EQ(VypisKubaturLines(volumes.Vrstvy.get(), false), std::vector<std::string>{"Kubatury nebyly spočteny."});
}

// ---- The surfaces of a model ----------------------------------------------------------------

TEST_F(EngineRuns, ModelSurfacesWithEveryCountChecked) {
  struct Fake {
    std::int32_t Surfaces = 2, Water = 1, Lines = 1, HeightsAnswered = 3;
    int Closes = 0;
  } f;
  FakeModel m;
  TAtlasEngineCalls c = m.Calls();
  c.ModelSurfaceCount = [&](std::int32_t, std::int32_t& S, std::int32_t& W) {
    S = f.Surfaces;
    W = f.Water;
  };
  c.ModelPointHeights = [&](std::int32_t, std::int32_t Index, std::int32_t) {
    return std::vector<double>(static_cast<std::size_t>(f.HeightsAnswered), Index * 1.0);
  };
  c.ModelLineCount = [&](std::int32_t) { return f.Lines; };
  c.ModelLine = [](std::int32_t, std::int32_t, std::uint8_t& Kind, std::uint8_t& Flags, std::int32_t& Surface,
                   std::vector<double>& P) {
    Kind = 2;
    Flags = 1;
    Surface = 1;
    P = {10, 20, 3};  // Y, X, Z
  };
  c.ModelClose = [&](std::int32_t) { ++f.Closes; };
  SetAtlasEngine(c);
  std::int32_t s = 0, w = 0;
  std::vector<double> heights;
  std::vector<TModelLine> lines;
  ASSERT_TRUE(NactiPlochyModelu("/w/model0", 2, s, w, heights, lines));
  EXPECT_EQ(heights, (std::vector<double>{1, 1, 1, 2, 2, 2}));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Points[0].X, 20);
  EXPECT_EQ(lines[0].Points[0].Y, 10);
  EXPECT_EQ(lines[0].Flags, 1);

  struct Case {
    const char* Name;
    Fake F;
  };
  const std::vector<Case> cases = {{"no surface", {0, 0, 1, 0}},
                                   {"three water tables", {1, 3, 1, 4}},
                                   {"heights short of the surfaces", {2, 1, 1, 2}},
                                   {"a negative line count", {1, 0, -1, 1}}};
  for (const Case& k : cases) {
    f = k.F;
    boxes_.clear();
    EXPECT_FALSE(NactiPlochyModelu("/w/model0", 2, s, w, heights, lines)) << k.Name;
    EXPECT_TRUE(heights.empty() && lines.empty()) << k.Name;
    EXPECT_EQ(f.Closes, 1) << k.Name;  // closed also after the failure
    ASSERT_EQ(boxes_.size(), 1u) << k.Name;
    EXPECT_EQ(boxes_[0].rfind("Interní chyba: ", 0), 0u) << k.Name;
  }
}

// What a surface over plan places lacks: none, one place, two, all on one line (a diagonal whose
// third place is off it only by rounding: 0.1 + 0.2 is not 0.3 in binary), and places that do make
// one, a triangle however flat so long as it is more than rounding.
TEST(SurfaceOfPlaces, WhatThePlacesLack) {
  const std::string need = " Plocha potřebuje nejméně tři body, které neleží na jedné přímce: ";
  const struct {
    std::vector<TXYPt> places;
    std::string message;
  } cases[] = {
      {{}, "Co: nejsou zadány žádné B0." + need + "chybí všechny tři."},
      {{{2, 3}, {2, 3}}, "Co: všechny B leží v jednom místě (X 2.00, Y 3.00)." + need + "chybí dva body v jiných místech."},
      {{{0, 0}, {4, 0}, {0, 0}}, "Co: B leží jen ve dvou místech." + need + "chybí bod mimo přímku, která je spojuje."},
      {{{0.1, 0.1}, {0.3, 0.3}, {0.1 + 0.2, 0.1 + 0.2}, {-5, -5}},
       "Co: všechny B leží na jedné přímce." + need + "chybí bod mimo tuto přímku."},
      {{{0, 0}, {10, 0}, {5, 0.001}}, ""},
      {{{0, 0}, {0, 0}, {1, 0}, {0, 1}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(MaloBoduProPlochu(c.places, "Co", "B", "B0"), c.message);
  }
}

}  // namespace
