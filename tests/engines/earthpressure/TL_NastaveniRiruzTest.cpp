// The analysis settings and the terrain shape behind the structure: defaults, mode changes,
// streams against hand-built bytes, heights and polylines, and their report sections.
#include "ByteFixture.h"
#include "../../support/CzechReportTexts.h"
#include "../../support/DamagedField.h"
#include "../../support/ScopedCountry.h"
#include "MemVystup.h"
#include "QL_Norma.h"
#include "TL_Nastaveni.h"
#include "TL_Riruz.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <memory>
#include <string>

namespace {

// The zero after the class name is the version of the base level; each test then appends the
// version of the class itself as the next i32, so a stream starts with a name and two versions.
Bytes ObjectHeader(const std::string& ClassName) { return Bytes().str(ClassName).i32(0); }

// Reads one object from hand-built bytes and checks that nothing is left over, so a field missing
// from the reader shows up even if every value asserted afterwards is right. That check doesn't
// stop the test, and the caller still gets the pointer.
template <class T>
std::unique_ptr<T> ReadFrom(const Bytes& B) {
  TMemoryStream s;
  Fill(s, B);
  auto o = velt::ReadObjectAs<T>(s, 0);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  return o;
}

// Each call writes into a new document, so reports made one after another in the same test don't
// run together.
std::string ReportOf(velt::report::IProvideVypis& Section) {
  auto doc = velt::report::NewMemVystup();
  EXPECT_EQ(Section.Write(doc.Get()), velt::com::S_OK);
  std::string text;
  doc->GetText(&text);
  return text;
}

// The installed report texts and the application country outlive a test. TearDown therefore takes
// both back, or a country set in one test would change the defaults of settings built in the next.
class EngineSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    reporttest::InstallCzechTexts({{&NastaveniTextBase, &NastaveniCzechTexts()}, {&RiruzTextBase, &RiruzCzechTexts()}});
  }
  void TearDown() override {
    reporttest::RemoveCzechTexts();
    velt::SetAppCountry(0);
  }
};

}  // namespace

TEST_F(EngineSettings, DefaultsFollowTheCountry) {
  // The country has to be set before the settings are constructed, because the constructor picks
  // the default method from it.
  velt::SetAppCountry(2852);
  TTLNastaveni czech;
  EXPECT_EQ(czech.Metoda, TTLNastaveni::kMetodaCSN);
  velt::SetAppCountry(44);
  TTLNastaveni other;
  EXPECT_EQ(other.Metoda, TTLNastaveni::kMetodaUzivatel);
  // 27 = 1 + 2 + 8 + 16, so bits 0, 1, 3 and 4 are set while 2 and 5 are clear, which the getters
  // confirm below.
  EXPECT_EQ(other.Volby, 27);
  EXPECT_TRUE(other.GetOption0() && other.GetOption1() && other.GetOption3() && other.GetOption4());
  EXPECT_FALSE(other.GetOption2() || other.GetOption5());
}

TEST_F(EngineSettings, SetMethodSetsTheEffectiveFactorsOfTheMode) {
  TTLNastaveni s;
  // A value the classical mode has to overwrite: it must come out as 1.0 below, while option 5,
  // set next, must survive the change of method.
  s.GamaMGamaZa = 1.3;
  s.SetOption5(true);
  s.SetMethod(TTLNastaveni::kMetodaKlasicka);
  EXPECT_EQ(s.GamaMFi, 1.0);
  EXPECT_EQ(s.GamaMC, 1.0);
  EXPECT_EQ(s.GamaMNy, 1.0);
  EXPECT_EQ(s.GamaMGamaZa, 1.0);
  EXPECT_TRUE(s.GetOption5());

  s.SetMethod(TTLNastaveni::kMetodaCSN);
  EXPECT_EQ(s.GamaMFi, 1.1);
  EXPECT_EQ(s.GamaMC, 1.4);
  EXPECT_EQ(s.GamaMNy, 0.9);

  // Unlike the classical mode, which replaced the 1.3 above by 1, the user's mode must leave this
  // 1.2 in place.
  s.GamaMGamaPred = 1.2;
  s.SetMethod(TTLNastaveni::kMetodaUzivatel);
  EXPECT_EQ(s.GamaMFi, 1.1);
  EXPECT_EQ(s.GamaMC, 1.4);
  EXPECT_EQ(s.GamaMNy, 0.9);
  EXPECT_EQ(s.GamaMGamaPred, 1.2);
  EXPECT_EQ(s.Metoda, 2);

  // An unknown method is refused before anything is stored, so the previous method stays in force.
  EXPECT_THROW(s.SetMethod(3), EVeltException);
  EXPECT_EQ(s.Metoda, 2);
}

TEST_F(EngineSettings, Version0StreamTakesTheLaterFieldsDefaults) {
  Bytes b = ObjectHeader("TTLNastaveni");
  // In order: version 0, the option set's length in bytes, its single byte (bits 0 and 2, hence
  // 5), DruhTlaku and Metoda.
  b.i32(0).i32(1).u8(0x05).i32(2).i32(1);
  // The sixth to tenth values are the user's factors, the eleventh and twelfth the factors of
  // safety on sliding and overturning. They differ from one another, so two fields read in the
  // wrong order would be noticed.
  for (double f : {1.0, 1.0, 1.0, 1.0, 1.0, 1.2, 1.3, 0.8, 1.1, 1.05, 1.6, 1.7, 2.0}) b.f64(f);
  b.i32(40).f64(0.4).u8(0);
  auto s = ReadFrom<TTLNastaveni>(b);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Volby, 5);
  EXPECT_EQ(s->DruhTlaku, 2);
  EXPECT_EQ(s->Metoda, 1);
  EXPECT_EQ(s->UzivGamaMFi, 1.2);
  EXPECT_EQ(s->UzivGamaMGamaZa, 1.05);
  EXPECT_EQ(s->FSPosunuti, 1.6);
  EXPECT_EQ(s->FSPreklopeni, 1.7);
  EXPECT_EQ(s->PocetDeleni, 40);
  EXPECT_EQ(s->Pomer, 0.4);
  EXPECT_FALSE(s->Tisknout);
  // From here on the fields are absent from a version 0 stream, which ends with the print flag, so
  // they must hold their defaults.
  EXPECT_EQ(s->FSSite, 1.5);
  EXPECT_EQ(s->Kt, 0.66);
  EXPECT_EQ(s->Wp, 1.0);
  EXPECT_EQ(s->FSDrceni, 1.5);
  EXPECT_TRUE(s->Prepinace[0] && s->Prepinace[1]);
}

TEST_F(EngineSettings, WritesVersion3InTheLayoutsOrder) {
  TTLNastaveni s;
  // Assigned directly, not through SetMethod, so the factors in use keep 1.1, 1.4 and 0.9 in the
  // expected bytes instead of turning into 1.
  s.Metoda = 1;
  s.Kt = 0.5;
  s.Wp = 0.75;
  s.FSDrceni = 2.5;
  s.Hodnoty[1] = 3;
  s.Prepinace[1] = false;
  Bytes b = ObjectHeader("TTLNastaveni");
  b.i32(3).i32(1).u8(27).i32(0).i32(1);
  for (double f : {1.1, 1.4, 0.9, 1.0, 1.0, 1.1, 1.4, 0.9, 1.0, 1.0, 1.5, 1.5, 1.0}) b.f64(f);
  b.i32(30).f64(0.2).u8(1);
  // The part that follows the version 0 fields: FSSite, Kt, three doubles with Hodnoty[1] in the
  // middle, the two switches, Wp and FSDrceni.
  b.f64(1.5).f64(0.5).f64(0).f64(3).f64(0).u8(1).u8(0).f64(0.75).f64(2.5);
  TMemoryStream out;
  WriteObject(out, &s, 0);
  EXPECT_EQ(Contents(out), b.data);
  auto back = ReadFrom<TTLNastaveni>(b);
  EXPECT_EQ(back->Kt, 0.5);
  EXPECT_FALSE(back->Prepinace[1]);
}

TEST_F(EngineSettings, OptionSetLongerThanOneByteIsAReadError) {
  Bytes b = ObjectHeader("TTLNastaveni");
  // The length says 2 where the other streams have 1.
  b.i32(3).i32(2).u8(1).u8(0);
  TMemoryStream s;
  Fill(s, b);
  EXPECT_ANY_THROW(velt::ReadObjectAs<TTLNastaveni>(s, 0));
}

TEST_F(EngineSettings, ReportOfTheModes) {
  const velt::test::TScopedCountry abroad(0);  // without the lines of the home standard
  TTLNastaveni s;
  s.Metoda = 1;
  EXPECT_EQ(ReportOf(s), "Výpočet proveden dle klasické teorie bez redukce vstupních parametrů zemin.\n\n");
  s.ProgramKind = 8;
  // Option 3 is on by default; with it cleared and this program kind, the sentence on the minimum
  // pressure is added.
  s.SetOption3(false);
  EXPECT_EQ(ReportOf(s),
            "Výpočet proveden dle klasické teorie bez redukce vstupních parametrů zemin.\n"
            "Při výpočtu aktivního tlaku nebyl uvažován minimální dimenzační tlak.\n\n");

  s.ProgramKind = 1;
  s.Metoda = 2;
  s.UzivGamaMC = 1.25;
  s.SetOption5(true);
  const std::string user = ReportOf(s);
  EXPECT_NE(user.find("Součinitel redukce soudržnosti           gama,mc   : 1.25\n"), std::string::npos);
  EXPECT_NE(user.find("redukována tangenta"), std::string::npos);
  EXPECT_EQ(user.find("byli zadány uživatelem"), std::string::npos);

  // Direct assignment gets round the check in SetMethod. Write reports the bad method by its
  // return code, yet with a null document it returns S_OK even now.
  s.Metoda = 7;
  auto doc = velt::report::NewMemVystup();
  EXPECT_NE(s.Write(doc.Get()), velt::com::S_OK);
  EXPECT_EQ(s.Write(nullptr), velt::com::S_OK);
  std::string title;
  s.GetTitle(&title);
  EXPECT_EQ(title, "Nastavení výpočtu");
}

TEST(TerrainShape, HeightsOfTheShapes) {
  TTLRiruz t;
  struct Case {
    std::int32_t typ;
    double beta, h, x, expected;
  };
  // Heights are positive upwards. An embankment rises at Beta until it reaches H: at 45 degrees
  // and H = 2, x = 1 gives 1 and x = 3 gives 2, not 3. The plain slope ignores H, and an unknown
  // type counts as level ground.
  const Case cases[] = {
      {TTLRiruz::kRovny, 30, 1, 5, 0},
      {TTLRiruz::kSklon, 45, 1, 3, 3},
      {TTLRiruz::kNasep, 45, 2, 1, 1},
      {TTLRiruz::kNasep, 45, 2, 3, 2},
      {TTLRiruz::kVykop, 45, 2, 1, -1},
      {TTLRiruz::kVykop, -45, -2, 3, -2},  // a negative angle and height still fall
      {7, 45, 2, 3, 0},
  };
  for (const Case& c : cases) {
    t.Typ = c.typ;
    t.Beta = c.beta;
    t.H = c.h;
    EXPECT_NEAR(t.HeightAt(c.x), c.expected, 1e-12) << c.typ << " " << c.x;
  }
}

// The polyline holds depths, positive downwards, so an embankment 2 m high ends at Y = -2, the
// opposite sign to HeightAt.
TEST(TerrainShape, PolylinesInDepth) {
  TTLRiruz t;
  t.Typ = TTLRiruz::kNasep;
  t.H = 2;
  t.D = 4;
  auto line = t.GetPolyline();
  ASSERT_EQ(line->GetCount(), 3);
  const std::int32_t b = line->GetBaseIndex();
  EXPECT_EQ(line->GetPoint(b + 1).X, 4);
  EXPECT_EQ(line->GetPoint(b + 1).Y, -2);
  EXPECT_EQ(line->GetPoint(b + 2).Y, -2);
  t.Typ = TTLRiruz::kSklon;
  t.Beta = 45;
  line = t.GetPolyline();
  ASSERT_EQ(line->GetCount(), 2);
  // The endless slope is cut off at a far point; at 45 degrees a rise of 1000000 means it lies
  // equally far away horizontally.
  EXPECT_NEAR(line->GetPoint(b + 1).Y, -1000000, 1e-6);
  t.Typ = 9;
  EXPECT_EQ(t.GetPolyline()->GetCount(), 0);
}

TEST(TerrainShape, ShiftedBySectionBehindTheStructure) {
  TTLRiruz t;
  t.Typ = TTLRiruz::kNasep;
  t.D = 5;
  t.H = 1;
  auto s = t.ShiftedBy(2);
  EXPECT_EQ(s->Typ, TTLRiruz::kNasep);
  EXPECT_NEAR(s->D, 3, 1e-12);
  // The slope is kept: 3 m of the 5 m remain behind the section, so the height left is 1 * 3 / 5 =
  // 0.6. Once the shift reaches D, only level ground is left.
  EXPECT_NEAR(s->H, 0.6, 1e-12);
  EXPECT_EQ(t.ShiftedBy(5)->Typ, TTLRiruz::kRovny);
  EXPECT_EQ(t.ShiftedBy(6)->Typ, TTLRiruz::kRovny);
  // A slope without an end looks the same from any section, so shifting changes nothing.
  t.Typ = TTLRiruz::kSklon;
  EXPECT_EQ(t.ShiftedBy(6)->Beta, t.Beta);
}

TEST(TerrainShape, StreamsOfBothVersions) {
  Bytes v0 = ObjectHeader("TTLRiruz");
  v0.i32(0).i32(7).i32(2).f64(4).f64(14.04).f64(1.5).f64(6).u8(1);
  auto t = ReadFrom<TTLRiruz>(v0);
  EXPECT_EQ(t->Rezerva, 7);
  EXPECT_EQ(t->Typ, 2);
  EXPECT_EQ(t->S, 4);
  EXPECT_EQ(t->D, 6);
  EXPECT_TRUE(t->ZadanySklon);
  EXPECT_FALSE(t->ZadanaVyska || t->ZadanyUhel || t->SkutecnyTvar);

  t->ZadanyUhel = true;
  t->ZadanySklon = false;
  t->SkutecnyTvar = true;
  Bytes v1 = ObjectHeader("TTLRiruz");
  // An object read from version 0 is written as version 1. The first flag byte stays 1 although
  // ZadanySklon is now false, so it belongs to another field; the four flags added by version 1
  // come after it.
  v1.i32(1).i32(7).i32(2).f64(4).f64(14.04).f64(1.5).f64(6).u8(1).u8(0).u8(0).u8(1).u8(1);
  TMemoryStream out;
  WriteObject(out, t.get(), 0);
  EXPECT_EQ(Contents(out), v1.data);
}

TEST_F(EngineSettings, TerrainReport) {
  TTLRiruz t;
  EXPECT_EQ(ReportOf(t), "Vuver za konstrukcí je rovný.\n\n");
  t.Typ = TTLRiruz::kVykop;
  const std::string cut = ReportOf(t);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the computed angle open.
  EXPECT_EQ(cut.rfind("Vuver za konstrukcí je ve sklonu 1: 5.00 (úhel sklonu je ", 0), 0u) << cut;
  EXPECT_NE(cut.find("stupňů).\nHloubka výkopu je "), std::string::npos) << cut;
}

namespace {

// The settings as their entries take them: the user's reduction factors and those in use 0.5 to 3, the factors of
// safety on sliding and overturning 1 to 3, on the mesh 1 to 2, the friction's reduction kt 0.5
// to 0.8, wp 0 to 1, the wall's division count 20 to 100; a record holding another is refused
// where it is read.
TEST(TLNastaveniReader, RefusesAValueItsEntryWouldRefuse) {
  using S = TTLNastaveni;
  // NaN compares false with both bounds, so a check for "below or above" would let it through;
  // that is why every row below refuses it.
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<velt::test::TFieldValues<S>> rows = {
      {"γmφ", &S::UzivGamaMFi, {0.5, 3}, {nan, inf, 0.49, 3.01}},
      {"γmc", &S::UzivGamaMC, {0.5, 3}, {nan, 0, 3.5}},
      {"γmν", &S::UzivGamaMNy, {0.5, 3}, {nan, -inf, 0.4}},
      {"γm před", &S::UzivGamaMGamaPred, {0.5, 3}, {nan, 3.01}},
      {"γm za", &S::UzivGamaMGamaZa, {0.5, 3}, {nan, 0.49}},
      // The factors in use, which the user's method takes from those fields and the others set.
      {"γmφ v užití", &S::GamaMFi, {0.5, 1.1, 3}, {nan, inf, 0.49, 1e300}},
      {"γmc v užití", &S::GamaMC, {0.5, 1.4}, {nan, 0, 3.01}},
      {"γmν v užití", &S::GamaMNy, {0.9, 3}, {nan, -0.9}},
      {"γm před v užití", &S::GamaMGamaPred, {1, 3}, {nan, 1e300}},
      {"γm za v užití", &S::GamaMGamaZa, {1, 0.5}, {nan, -1}},
      {"posunutí", &S::FSPosunuti, {1, 3}, {nan, inf, 0.99, 3.01}},
      {"překlopení", &S::FSPreklopeni, {1, 3}, {nan, 0, 4}},
      {"síť", &S::FSSite, {1, 2}, {nan, 0.99, 2.01}},
      {"kt", &S::Kt, {0.5, 0.8}, {nan, 0.49, 0.81}},
      {"wp", &S::Wp, {0, 1}, {nan, inf, -0.01, 1.01, 2}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
  // Both ends of the range are taken and their neighbours 19 and 101 refused. -30 would pass if
  // only the magnitude were checked.
  for (const auto& [count, taken] : {std::pair{20, true}, {30, true}, {100, true}, {19, false}, {101, false},
                                     {0, false}, {-30, false}, {2078, false}}) {
    S s;
    s.PocetDeleni = count;
    EXPECT_EQ(velt::test::ReadsBack(velt::test::ObjectBytes(s)), taken) << "dělení " << count;
  }
}

}  // namespace
