// The stored form of the beam model against bytes built from the layouts, and the ".qno" file
// saved, reopened and saved again.
#include "DediraTestSupport.h"

#include "../../support/DamagedField.h"
#include "Dedira_ZatStavy.h"
#include "MemVystup.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using dediratest::Beam;
using dediratest::Written;

TEST(DediraStream, SupportWritesItsMarksAsAOneByteSet) {
  TDediraPodpora p;
  p.Marks = kDediraMarkSelect;
  p.X = 2.5;
  p.Posun = -3;
  p.BranenPosun = true;
  p.VynucenePootoceni = true;
  Bytes b;
  b.str("TDediraPodpora").i32(0).i32(0).i32(1).u8(2).f64(2.5).f64(-3).f64(0).u8(1).u8(0).u8(0).u8(1);
  EXPECT_EQ(Written(p), b.data);
}

TEST(DediraStream, SegmentWritesItsSectionCornersAndCatalogueMaterial) {
  TDediraUsek u;
  velt::com::ComPtr<velt::com::IUnknown> concrete;
  ASSERT_EQ(velt::materials::GetMaterialEditor()->CreateMaterial(3, 303, concrete.Put()), velt::com::S_OK);
  u.Material = concrete;
  u.Marks = kDediraMarkFocus | kDediraMarkToDelete;
  u.Rohy = {TXYPt{1, 2}, TXYPt{1, 2.3}, TXYPt{11, 2}, TXYPt{11, 2.3}};
  Bytes b;
  b.str("TDediraUsek").i32(0).i32(0).i32(1).u8(5);
  for (double v : {10.0, 1.0, 0.3, 0.3, 0.00225, 0.0, 0.0}) b.f64(v);
  b.u8(1).f64(1).f64(2).f64(1).f64(2.3).f64(11).f64(2).f64(11).f64(2.3);
  // {6C1E4A14-5B2D-4F7E-9A51-3D0B8C2E7F41}, then kind and catalogue number.
  b.u32(0x6C1E4A14).i16(0x5B2D).i16(0x4F7E).hex({0x9A, 0x51, 0x3D, 0x0B, 0x8C, 0x2E, 0x7F, 0x41}).i32(3).i32(303);
  EXPECT_EQ(Written(u), b.data);
  TMemoryStream in;
  Fill(in, b);
  auto read = velt::ReadObjectAs<TDediraUsek>(in, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetE(), u.GetE());
  EXPECT_EQ(read->GetMaterialName(), u.GetMaterialName());
  EXPECT_EQ(in.GetPosition(), in.GetSize());
}

TEST(DediraStream, DrawingSettingsWriteFourteenFlagWordsAndTheViewRecord) {
  TDediraNastaveniKresby s;
  s.Pohled.A = 7;
  s.Pohled.Rect[2] = 4.5;
  s.Pohled.C = 1;
  s.Pohled.D = 2;
  Bytes b;
  b.str("TDediraNastaveniKresby").i32(0).i32(1).i32(0);  // root, the settings level of kind 0
  b.i32(0).i32(1).u8(0).u8(1).u8(1).u8(0).i32(1).str("");
  const bool on[14] = {true, false, true, false, false, false, false, false, false, true, true, true, false, true};
  for (bool f : on) b.i32(0).u8(f ? 1 : 0).u8(0);
  const std::int32_t colours[11] = {0x00FFFF, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFFFFFF, 0xFFFFFF,
                                    0xFF00FF, 0xFFFF00, 0x00FF00, 0x00FF00, 0xC0C0C0};
  for (std::int32_t c : colours) b.i32(c);
  b.i32(3).f64(1.1).i32(7).i32(0);
  for (int copy = 0; copy < 5; ++copy) b.f64(0).f64(0).f64(4.5).f64(0);
  b.f64(0).f64(0).i32(1).i32(2);
  EXPECT_EQ(Written(s), b.data);
  TMemoryStream in;
  Fill(in, b);
  auto read = velt::ReadObjectAs<TDediraNastaveniKresby>(in, 0);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->Equals(s));
  EXPECT_EQ(in.GetPosition(), in.GetSize());
}

// The courses' exaggeration as its entry takes it, 0.5 to 10: drawing settings stored with another
// are refused where they are read.
TEST(DediraStream, DrawingSettingsWithAnExaggerationItsEntryWouldRefuseAreAReadError) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  velt::test::ExpectOnlyTakenValuesRead<TDediraNastaveniKresby>(
      {{"zkreslení", &TDediraNastaveniKresby::Zkresleni, {0.5, 1.1, 10}, {nan, inf, -inf, 0, 0.49, 10.01, -1}}});
}

// The document's own level after the parent's data: the version, the mark, the nine objects, the
// settings administrator and the analysis state.
struct Levels {
  std::vector<std::uint8_t> all, parent;
  explicit Levels(const TDediraBase& Doc) {
    all = Written(Doc);
    TMemoryStream p;
    Doc.TQLBaseSit2D::Store(p, 0);
    parent = Contents(p);
  }
  std::vector<std::uint8_t> Tail(std::size_t Bytes) const { return {all.end() - static_cast<long>(Bytes), all.end()}; }
};

TEST(DediraStream, DocumentEndsWithAdministratorAndAnalysisState) {
  Beam beam(10, 1, 0.4, 27000, 20, 0);
  beam.doc.VysledkyPlatne = true;
  Levels levels(beam.doc);
  // No combinations: the decisive one is stored as -1.
  Bytes tail;
  tail.i32(0).i32(0).i32(-1).u8(0).u8(1).u8(1).i32(0).i32(0);
  EXPECT_EQ(levels.Tail(tail.data.size()), tail.data);
  ASSERT_GT(levels.all.size(), levels.parent.size() + 5);
  Bytes head;
  head.i32(1).u8(1).str("TDediraUsekList");
  EXPECT_TRUE(std::equal(head.data.begin(), head.data.end(), levels.all.begin() + static_cast<long>(levels.parent.size())));

  TMemoryStream in;
  in.WriteBuffer(levels.all.data(), static_cast<std::int64_t>(levels.all.size()));
  in.SetPosition(0);
  auto read = velt::ReadObjectAs<TDediraBase>(in, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->RozhodujiciKombinace, nullptr);
  EXPECT_TRUE(read->VysledkyPlatne);
  EXPECT_EQ(Written(*read), levels.all);

  // The same document of class version 0 needs a new analysis.
  std::vector<std::uint8_t> old = levels.all;
  old[levels.parent.size()] = 0;
  in.Clear();
  in.WriteBuffer(old.data(), static_cast<std::int64_t>(old.size()));
  in.SetPosition(0);
  read = velt::ReadObjectAs<TDediraBase>(in, 0);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->VysledkyPlatne);
}

TEST(DediraStream, FileSavesReopensAndSavesTheSameBytes) {
  Beam beam(10, 1, 0.4, 27000, 20, 2);
  TDediraZatStav& zs = beam.Case();
  beam.Load(zs, TDediraPritizeni::kSila, 5, 100);
  beam.Support(0, true, true);
  beam.doc.RozhodujiciKombinace = &beam.Combination();
  beam.Analyse();
  ASSERT_TRUE(beam.doc.VysledkyPlatne);

  std::string pattern = (std::filesystem::temp_directory_path() / "dedira-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const std::filesystem::path folder = pattern;
  const velt::TDataFileKind kind{0x1000000C, 1, "Dedira"};
  const std::string first = (folder / "a.qno").string(), second = (folder / "b.qno").string();
  velt::SaveDataFile(first, kind, [&](TStream& s) { WriteObject(s, &beam.doc, 0); });
  std::unique_ptr<TDediraBase> read;
  velt::OpenDataFile(first, kind, [&](TStream& s, std::int32_t) { read = velt::ReadObjectAs<TDediraBase>(s, 0); });
  ASSERT_TRUE(read);
  read->Loaded();
  EXPECT_EQ(read->RozhodujiciKombinace, read->GetKombinace().GetKombinace(0));
  EXPECT_EQ(read->GetVysledky().GetCount(), 2);
  velt::SaveDataFile(second, kind, [&](TStream& s) { WriteObject(s, read.get(), 0); });
  const auto bytes = [](const std::string& f) {
    std::ifstream in(f, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(bytes(first), bytes(second));
  std::filesystem::remove_all(folder);
}

TEST(DediraReport, OneCombinationIsItsOwnEnvelopeAndZeroReactionsShowADash) {
  Beam beam(10, 1, 0.4, 27000, 20, 0);
  TDediraZatStav& zs = beam.Case();
  beam.Load(zs, TDediraPritizeni::kSila, 5, 100);
  beam.Support(0, false, false);  // a support that holds nothing
  beam.Combination(false, true);
  beam.Analyse();
  std::string caption;
  BuildEnvelope(beam.doc, true, false, caption, 0);
  const TDediraVysledkyList& r = beam.doc.GetVysledky();
  ASSERT_TRUE(r.Min && r.Max);
  EXPECT_EQ(Written(*r.Min->Deformace), Written(*beam.Result().Deformace));
  EXPECT_EQ(Written(*r.Max->Moment), Written(*beam.Result().Moment));
  EXPECT_EQ(caption, "Obálka - extrémní");
  BuildEnvelope(beam.doc, true, true, caption, 0);
  EXPECT_FALSE(r.Min || r.Max);  // no service combination was computed

  auto out = velt::report::NewMemVystup();
  beam.doc.InvalidateResults();
  AnalyseBeam(beam.doc, nullptr, out.Get());
  std::string text;
  out->GetText(&text);
  EXPECT_NE(text.find("Výsledky výpočtu nosníku"), std::string::npos);
  EXPECT_NE(text.find("   -  "), std::string::npos);
  EXPECT_NE(text.find("Maximální deformace"), std::string::npos);
}

// The report's headings name the job in brackets, and leave the brackets out when it has none.
TEST(DediraReport, TheHeadingsOfAnUnnamedJobHaveNoEmptyBrackets) {
  Beam beam(10, 1, 0.4, 27000, 20, 0);
  beam.Case();
  beam.Combination(false, true);
  const auto report = [&] {
    std::string text, analysis;
    auto out = velt::report::NewMemVystup();
    EXPECT_EQ(beam.doc.GetDediraFaze()->WriteVypis(out.Get(), 0), velt::com::S_OK);
    out->GetText(&text);
    auto results = velt::report::NewMemVystup();
    beam.doc.InvalidateResults();
    AnalyseBeam(beam.doc, nullptr, results.Get());
    results->GetText(&analysis);
    return text.substr(0, text.find('\n')) + "|" + analysis.substr(0, analysis.find('\n'));
  };
  beam.doc.JobName = "";
  EXPECT_EQ(report(), "Nosník na podloží|Výsledky výpočtu nosníku");
  beam.doc.JobName = "Lávka";
  EXPECT_EQ(report(), "Nosník na podloží (Lávka)|Výsledky výpočtu nosníku (Lávka)");
}

TEST(DediraReport, InputSectionsWriteTheirTables) {
  Beam beam(10, 1, 0.4, 27000, 20, 0);
  TDediraZatStav& zs = beam.Case(TDediraZatStav::kSilovy, 1.35);
  beam.Load(zs, TDediraPritizeni::kLichobeznik, 1, 10, 4, 30);
  beam.Case(TDediraZatStav::kVlastniTiha);
  beam.Support(2.5, true, false).VynucenyPosun = true;
  beam.Combination(true, false);
  const auto text = [](velt::report::IProvideVypis& Item) {
    auto out = velt::report::NewMemVystup();
    EXPECT_EQ(Item.WriteVypis(out.Get(), 0), velt::com::S_OK);
    std::string t;
    out->GetText(&t);
    return t;
  };
  const std::string segments = text(beam.doc.GetUseky());
  EXPECT_NE(segments.find("Geometrie nosníku (délka  10.00 m)"), std::string::npos) << segments;
  EXPECT_NE(segments.find("Beton"), std::string::npos);
  const std::string cases = text(beam.doc.GetZatStavy());
  EXPECT_NE(cases.find("Zatěžovací stav č. 1 - Zatěžovací stav 1"), std::string::npos) << cases;
  EXPECT_NE(cases.find("lichoběžník [kN/m]"), std::string::npos);
  EXPECT_NE(cases.find("Typ zatěžovacího stavu : vlastní tíha"), std::string::npos);
  const std::string supports = text(beam.doc.GetPodpory());
  EXPECT_NE(supports.find("bráněn"), std::string::npos) << supports;
  const std::string combinations = text(beam.doc.GetKombinace());
  EXPECT_NE(combinations.find("Typ kombinace : Provozní"), std::string::npos) << combinations;
  EXPECT_NE(combinations.find("Předpis : 1.00x[1] + 1.00x[2]"), std::string::npos);
  for (std::int32_t mode : {0, 1, 2}) {
    beam.doc.GetReakcePodl().Mode = mode;
    const std::string subsoil = text(beam.doc.GetReakcePodl());
    EXPECT_NE(subsoil.find("Počet dělení nosníku na konečné prvky : 100"), std::string::npos) << subsoil;
  }
}

// A load's place and length are read as the load dialog takes them: from the beam's start, within
// what a beam has (1 km); a load before the start, beyond every beam or of no number is a read
// error. (The beam's end bounds x in the dialog only: the beam may be shortened under its loads.)
// Each number of the beam's records that an entry gives, with values its entry takes (by hand from
// the dialogs: a segment of 0.1 m to 1 km, b and h above 0 to 1 km, a general section's A above 0
// to 100 m² and I to 10⁵ m⁴; a support within the place a load takes, 0 to 1 km, prescribed ±1000
// mm and mrad; a load's value within ±10⁶ kN; a load case's factor 1 to 10) and values it refuses.
TEST(DediraStream, EveryNumberOfTheBeamsRecordsIsReadAsItsEntryTakesIt) {
  using velt::test::ExpectOnlyTakenValuesRead;
  using velt::test::TFieldValues;
  const double nan = std::nan(""), inf = HUGE_VAL;
  ExpectOnlyTakenValuesRead(std::vector<TFieldValues<TDediraPritizeni>>{
      {"x", &TDediraPritizeni::X, {0, 10, 1000}, {nan, inf, -0.01, 1000.01}},
      {"délka", &TDediraPritizeni::Delka, {0, 1000}, {nan, -inf, -1, 2000}},
      {"hodnota 1", &TDediraPritizeni::Hodnota1, {-1e6, 0, 100, 1e6}, {nan, inf, -1e6 - 1, 1.000001e6, 1e90}},
      {"hodnota 2", &TDediraPritizeni::Hodnota2, {-1e6, 0, 1e6}, {nan, -inf, -1.000001e6, 1e300}},
  });
  ExpectOnlyTakenValuesRead(std::vector<TFieldValues<TDediraZatStav>>{
      {"součinitel", &TDediraZatStav::Soucinitel, {1, 1.35, 10}, {nan, inf, 0, 0.99, -1.1, 10.01}},
  });
  ExpectOnlyTakenValuesRead(std::vector<TFieldValues<TDediraPodpora>>{
      {"x", &TDediraPodpora::X, {0, 5, 1000}, {nan, inf, -0.01, -5, 1000.01}},
      {"posun", &TDediraPodpora::Posun, {-1000, 0, 1000}, {nan, -inf, -1000.01, 1000.01, 1e300}},
      {"pootočení", &TDediraPodpora::Pootoceni, {-1000, 0, 1000}, {nan, inf, -1000.01, 1000.01}},
  });
  ExpectOnlyTakenValuesRead(std::vector<TFieldValues<TDediraUsek>>{
      {"délka", &TDediraUsek::Delka, {0.1, 10, 1000}, {nan, inf, 0, 0.099, -10, 1000.01}},
      {"b", &TDediraUsek::B, {0.001, 1000}, {nan, inf, 0, -1, 1000.01}},
      {"h", &TDediraUsek::H, {0.001, 1000}, {nan, -inf, 0, -0.3, 1e300}},
  });
  const auto general = [](TDediraUsek& U) { U.Obdelnik = false; };
  ExpectOnlyTakenValuesRead(std::vector<TFieldValues<TDediraUsek>>{
                                {"A", &TDediraUsek::A, {1e-6, 0.3, 100}, {nan, inf, 0, -0.3, 100.01}},
                                {"I", &TDediraUsek::I, {1e-9, 1e5}, {nan, -inf, 0, -1, 1.0001e5}},
                            },
                            general);
}

// The integers and courses of the subsoil record as the subsoil frame takes them: 1 to 100
// iterations and 20 to 100 elements; the courses' values C1 and C2 from 0 to 10⁸, Edef above 0 to
// 10⁴, ν 0.05 to 0.45 and hz 0.1 to 1000.
TEST(DediraStream, TheSubsoilRecordIsReadAsItsFrameTakesIt) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const auto reads = [](auto Set) {
    TDediraReakcePodl r;
    Set(r);
    return ReadsBack(ObjectBytes(r));
  };
  for (auto [name, field, taken, refused] :
       {std::tuple{"iterace", &TDediraReakcePodl::Iterace, std::vector<std::int32_t>{1, 3, 100}, std::vector<std::int32_t>{0, -3, 101}},
        std::tuple{"dělení", &TDediraReakcePodl::Deleni, std::vector<std::int32_t>{20, 100}, std::vector<std::int32_t>{19, 0, -20, 101}}}) {
    std::int32_t TDediraReakcePodl::*const member = field;
    for (std::int32_t v : taken) EXPECT_TRUE(reads([&](TDediraReakcePodl& R) { R.*member = v; })) << name << " " << v;
    for (std::int32_t v : refused) EXPECT_FALSE(reads([&](TDediraReakcePodl& R) { R.*member = v; })) << name << " " << v;
  }
  const struct {
    std::int32_t Band;
    std::vector<double> Taken, Refused;
  } courses[] = {{1, {0, 10, 1e8}, {-0.01, 1.0001e8, -1e300}},
                 {2, {0, 1e8}, {-5, 1e300}},
                 {3, {0.001, 10000}, {0, -10, 10000.01}},
                 {4, {0.05, 0.3, 0.45}, {0.049, 0.46, 0, -0.3}},
                 {5, {0.1, 1000}, {0.099, 0, -5, 1000.01}}};
  for (const auto& c : courses) {
    const auto at = [&](double Value) {
      return reads([&](TDediraReakcePodl& R) { R.Course(c.Band)->SetPointY(1, Value); });
    };
    for (double v : c.Taken) EXPECT_TRUE(at(v)) << "pás " << c.Band << " " << v;
    for (double v : c.Refused) EXPECT_FALSE(at(v)) << "pás " << c.Band << " " << v;
  }
  // A course's points lie within the length quantity's bound of the beam's start on either side.
  const auto placed = [&](double X) {
    return reads([&](TDediraReakcePodl& R) {
      TBodRady p = R.C1->GetPoint(2);
      p.X = X;
      R.C1->PutPoint(2, p);
    });
  };
  for (double x : {-1e5, 10.0, 1e5}) EXPECT_TRUE(placed(x)) << x;
  for (double x : {-1.0001e5, 1.0001e5, 1e300}) EXPECT_FALSE(placed(x)) << x;
}

// The placement as its entries take it, within the length quantity's bound; what follows from it
// and from the segments (the beam's ends, the corners, a rectangle's A and I) is derived again on
// reading, whatever the file held.
TEST(DediraStream, TheSegmentListTakesItsPlacementAndDerivesTheRest) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const auto reads = [](double X, double Z) {
    TDediraUsekList list;
    list.Pocatek = {X, Z};
    return ReadsBack(ObjectBytes(list));
  };
  for (auto [x, z] : {std::pair{0.0, 0.0}, std::pair{-1e5, 1e5}, std::pair{1e5, -1e5}}) EXPECT_TRUE(reads(x, z)) << x << " " << z;
  for (auto [x, z] : {std::pair{std::nan(""), 0.0}, std::pair{0.0, HUGE_VAL}, std::pair{1.00001e5, 0.0},
                      std::pair{0.0, -1.00001e5}})
    EXPECT_FALSE(reads(x, z)) << x << " " << z;

  TDediraUsekList list;
  list.Pocatek = {2, -1};
  list.GetUsek(1)->A = std::nan("");
  list.GetUsek(1)->I = -1;
  list.GetUsek(1)->Rohy[3] = {1e300, 0};
  list.StartX = std::nan("");
  list.EndX = 1e300;
  TMemoryStream in;
  WriteObject(in, &list, 0);
  in.SetPosition(0);
  auto read = velt::ReadObjectAs<TDediraUsekList>(in, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->StartX, 2.0);
  EXPECT_EQ(read->EndX, 12.0);
  EXPECT_DOUBLE_EQ(read->GetUsek(1)->A, 0.3);
  EXPECT_DOUBLE_EQ(read->GetUsek(1)->I, 0.00225);
  EXPECT_DOUBLE_EQ(read->GetUsek(1)->Rohy[3].X, 12.0);
  EXPECT_DOUBLE_EQ(read->GetUsek(1)->Rohy[3].Y, -0.7);
}

// A combination's coefficient (±99.99, the grid's cell) and a load-case entry's factor (1 to 10,
// the load case's) of the whole document: one a file holds as NaN or 1e90 is refused, not printed
// as a formula of sixty digits beside the results of the coefficient before.
TEST(DediraStream, TheCombinationsCoefficientsAndTheLoadCaseFactorsAreReadAsTheirEntriesTakeThem) {
  const auto reads = [](auto Set) {
    Beam beam(10, 1, 0.4, 27000, 20, 2);
    beam.Load(beam.Case(), TDediraPritizeni::kSila, 5, 100);
    TFKombinaceBase& k = beam.Combination();
    Set(beam.doc, k);
    return velt::test::ReadsBack(velt::test::ObjectBytes(beam.doc));
  };
  const auto term = [](double V) { return [V](TDediraBase&, TFKombinaceBase& K) { K.GetTerm(K.GetBaseIndex())->Coef = V; }; };
  const auto factor = [](double V) {
    return [V](TDediraBase& D, TFKombinaceBase&) { D.GetZatStavEntries().GetZatStav(D.GetZatStavEntries().GetBaseIndex())->Coef = V; };
  };
  for (double v : {-99.99, 0.0, 1.0, 99.99}) EXPECT_TRUE(reads(term(v))) << "koeficient " << v;
  for (double v : {std::nan(""), 1e90, 100.0, -100.0}) EXPECT_FALSE(reads(term(v))) << "koeficient " << v;
  for (double v : {1.0, 10.0}) EXPECT_TRUE(reads(factor(v))) << "součinitel " << v;
  for (double v : {std::nan(""), 0.5, 10.5, -1.0}) EXPECT_FALSE(reads(factor(v))) << "součinitel " << v;
}

// A result set as the analysis leaves it: its courses run from the beam's start within the length
// quantity's bound (a place made negative stood before the beam, and the analysis mode's drawing
// asked another course for a value there: "Interní chyba: QL_RadaBodu (1)"), and its values,
// extremes, supports' places and reactions are finite numbers; the C1 and C2 the analysis used
// lie along the beam, never below 0.
TEST(DediraStream, TheStoredResultsAreReadAsTheAnalysisGivesThem) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const auto set = [](auto Change) {
    TDediraVysledky r;
    for (TQLRadaBodu* row : {r.Vystupy->Deformace.get(), r.Vystupy->Moment.get()})
      for (double x : {0.0, 5.0, 10.0}) {
        const TBodRady p = MakeBodRady(false, x, 1.0);
        row->Add(&p);
      }
    r.Vystupy->Seznam1->Add(5.0);
    r.Vystupy->Seznam2->Add(12.5);
    Change(*r.Vystupy);
    return ReadsBack(ObjectBytes(r));
  };
  const auto point = [&](double X, double Y) {
    return set([&](TVystupy_MKP& R) {
      TBodRady p = R.Moment->GetPoint(2);
      p.X = X, p.Y = Y;
      R.Moment->PutPoint(2, p);
    });
  };
  for (auto [x, y] : {std::pair{0.0, 1.0}, std::pair{7.5, -1e15}, std::pair{1e5, 1e15}}) EXPECT_TRUE(point(x, y)) << x << " " << y;
  for (auto [x, y] : {std::pair{-5.0, 1.0}, std::pair{1.00001e5, 1.0}, std::pair{5.0, 1e300}, std::pair{5.0, -1.1e15}})
    EXPECT_FALSE(point(x, y)) << x << " " << y;
  for (double v : {std::nan(""), HUGE_VAL, 1e300}) {
    EXPECT_FALSE(set([&](TVystupy_MKP& R) { R.MaxAbsMoment = v; })) << v;
    EXPECT_FALSE(set([&](TVystupy_MKP& R) { R.ExtDeformace = v; })) << v;
    EXPECT_FALSE(set([&](TVystupy_MKP& R) { R.Seznam2->Add(v); })) << v;
  }
  EXPECT_TRUE(set([](TVystupy_MKP& R) { R.MaxAbsMoment = -355.75; }));

  const auto course = [](double X, double Y) {
    TDediraVysledkyList list;
    for (double x : {0.0, X, 10.0}) {
      const TBodRady p = MakeBodRady(false, x, x == X ? Y : 10.0);
      list.C1->Add(&p);
    }
    return ReadsBack(ObjectBytes(list));
  };
  for (auto [x, y] : {std::pair{5.0, 0.0}, std::pair{5.0, 1e9}}) EXPECT_TRUE(course(x, y)) << x << " " << y;
  for (auto [x, y] : {std::pair{-5.0, 10.0}, std::pair{5.0, -1.0}, std::pair{5.0, 1e300}}) EXPECT_FALSE(course(x, y)) << x << " " << y;
}

// A load or a load case of a kind the program does not know is refused where it is read; the
// load-case frame and the analysis raised internal errors at it.
TEST(DediraStream, ALoadOrLoadCaseOfAnUnknownKindIsAReadError) {
  using namespace velt::test;
  TDediraPritizeni load;
  load.Druh = TDediraPritizeni::kSpojite;
  const std::size_t at = FieldOffset(load, load.Druh, TDediraPritizeni::kSila);
  for (std::int32_t kind : {0, 3}) EXPECT_TRUE(ReadsBack(WithInt32At(ObjectBytes(load), at, kind))) << kind;
  for (std::int32_t kind : {4, -1, 0x7FFFFFFF}) EXPECT_FALSE(ReadsBack(WithInt32At(ObjectBytes(load), at, kind))) << kind;

  TDediraZatStav loadCase;
  loadCase.Name = "ZS";
  const std::size_t kind = FieldOffset(loadCase, loadCase.Druh, TDediraZatStav::kVlastniTiha);
  EXPECT_TRUE(ReadsBack(WithInt32At(ObjectBytes(loadCase), kind, TDediraZatStav::kVlastniTiha)));
  for (std::int32_t other : {0, 2, 4, -1}) EXPECT_FALSE(ReadsBack(WithInt32At(ObjectBytes(loadCase), kind, other))) << other;
}

}  // namespace
