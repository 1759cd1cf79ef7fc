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
TEST(DediraStream, ALoadsPlaceAndLengthAreReadAsTheDialogTakesThem) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<velt::test::TFieldValues<TDediraPritizeni>> rows = {
      {"x", &TDediraPritizeni::X, {0, 10, 1000}, {nan, inf, -0.01, 1000.01}},
      {"délka", &TDediraPritizeni::Delka, {0, 1000}, {nan, -inf, -1, 2000}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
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
