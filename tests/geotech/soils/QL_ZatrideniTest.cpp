// Soil and rock classification: the class rows read into values and texts, names and patterns by
// country, the characteristics table, and the classification from laboratory values. Expected
// values are read off the standard's printed rows and worked by hand (A-line A = 0.73 (wL − 20),
// consistency index Ic = (wL − w) / (wL − wP)).
#include "QL_Zatrideni.h"

#include "KVSysUtils.h"
#include "MemVystup.h"
#include "String_Common.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

std::string CzechText(std::int32_t Id) {
  const auto& texts = ZatrideniCzechTexts();
  if (Id >= 1 && Id <= static_cast<std::int32_t>(texts.size())) return texts[Id - 1];
  return "(No Index text " + std::to_string(Id) + ")";
}

class Zatrideni : public ::testing::Test {
 protected:
  void SetUp() override {
    velt::SetReportTextLookup(CzechText);
    ZatrideniTextBase = 0;
    country_ = velt::GetAppCountry();
    velt::SetAppCountry(2852);
  }
  void TearDown() override { velt::SetAppCountry(country_); }

  static Prenos_Dat_Zatrideni Soil(std::int32_t Code, std::int32_t Key) {
    Prenos_Dat_Zatrideni r;
    ClassifySoil(Code, Key, r, nullptr);
    return r;
  }

  std::int32_t country_ = 0;
};

}  // namespace

TEST_F(Zatrideni, StoredRowsAndSplitting) {
  EXPECT_EQ(GetClassRowText(0), std::string(55, ','));
  EXPECT_EQ(GetClassRowText(65), std::string(55, ','));
  EXPECT_EQ(GetClassRowText(18), GetClassRowText(12));
  EXPECT_EQ(GetClassRowText(2), ".35,.62,19.0,10,20,4,12,70,70,0,0,26,32,200,,,,,,,");

  const auto f = SplitClassRow(GetClassRowText(4));  // F1 pevná Sr<0.8: cohesion high end first
  EXPECT_EQ(f[0], "0.35");
  EXPECT_EQ(f[3], "15 - 30");
  EXPECT_EQ(f[5], "16 - 12");
  EXPECT_EQ(f[9], "12 - 15");
  EXPECT_EQ(f[13], "300");
  const auto z = SplitClassRow(GetClassRowText(5));
  EXPECT_EQ(z[0], "Zkouška");
  EXPECT_EQ(z[7], "Zkouška");  // equal ends stay one value
  const auto empty = SplitClassRow(GetClassRowText(99));
  for (const std::string& field : empty) EXPECT_EQ(field, "");
}

TEST_F(Zatrideni, FieldValuesReadWithAPointWhateverTheLocale) {
  // A decimal-comma locale, where it is installed, must not change what the table reads.
  const std::string old = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8");
  const struct {
    const char* text;
    double value;
  } cases[] = {{"0.35", 0.35}, {"19.0", 19.0}, {"16 - 12", 14.0}, {"2.5 - 4", 3.25}, {"Zkouška", 0.0},
               {"", 0.0},      {"16 - Zkouška", 0.0}, {"12abc", 0.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ClassFieldValue(c.text), c.value) << c.text;
  std::setlocale(LC_NUMERIC, old.c_str());
}

TEST_F(Zatrideni, F1StiffGivesItsRowValuesAndHomeName) {
  const Prenos_Dat_Zatrideni r = Soil(0, 1);
  EXPECT_DOUBLE_EQ(r.ny, 0.35);
  EXPECT_DOUBLE_EQ(r.beta, 0.62);
  EXPECT_DOUBLE_EQ(r.gama, 19);
  EXPECT_DOUBLE_EQ(r.Edef, 15);
  EXPECT_DOUBLE_EQ(r.E_Pruznosti, 45);
  EXPECT_DOUBLE_EQ(r.fi, 29);
  EXPECT_DOUBLE_EQ(r.c, 8);
  EXPECT_DOUBLE_EQ(r.m, 0.1);
  EXPECT_DOUBLE_EQ(r.sigma_c, 0);
  EXPECT_EQ(r.Range_ny, "0.35");
  EXPECT_EQ(r.Range_Edef, "10-20");
  EXPECT_EQ(r.Range_E, "30-60");
  EXPECT_EQ(r.Range_fi, "26-32 (0)");
  EXPECT_EQ(r.Range_c, "4-12 (70)");
  EXPECT_EQ(r.Range_m, " 0.1-0.3");
  EXPECT_EQ(r.Range_sigma_c, "");
  EXPECT_EQ(r.VelikostZrn, 1);
  EXPECT_EQ(r.Nazev, "Třída F1 ,konzistence tuhá");
  EXPECT_EQ(r.Vzorek, "HLINA_STERKOVITA");
}

TEST_F(Zatrideni, OtherCountriesGetDescriptiveNamesWithoutPattern) {
  velt::SetAppCountry(0x10000 | 420);  // only the low word counts
  const struct {
    std::int32_t code;
    const char* name;
  } cases[] = {{0, "Hlína štěrkovitá ,konzistence tuhá"},
               {4, "Hlína s nízkou plasticitou ,konzistence tuhá"},
               {6, "Hlína s vysokou plasticitou ,konzistence tuhá"},
               {7, "Jíl s vysokou plasticitou ,konzistence tuhá"}};
  for (const auto& c : cases) {
    const Prenos_Dat_Zatrideni r = Soil(c.code, 1);
    EXPECT_EQ(r.Nazev, c.name);
    EXPECT_EQ(r.Vzorek, "");
  }
  velt::SetAppCountry(0x10000 | 2852);
  EXPECT_EQ(Soil(7, 1).Nazev, "Třída F8 ,konzistence tuhá");
}

TEST_F(Zatrideni, HardClayReadsTestsWhereTheTableHasNoValues) {
  const Prenos_Dat_Zatrideni r = Soil(0, 4);  // row 5, F1 tvrdá Sr>0.8
  for (const std::string* t : {&r.Range_ny, &r.Range_beta, &r.Range_gama, &r.Range_Edef, &r.Range_E})
    EXPECT_EQ(*t, "Zkouška");
  EXPECT_DOUBLE_EQ(r.ny + r.beta + r.gama + r.Edef + r.E_Pruznosti, 0);
  EXPECT_EQ(r.Range_c, "16-24 (Zkouška)");
  EXPECT_DOUBLE_EQ(r.c, 20);
  EXPECT_EQ(r.Range_fi, "26-32 (Zkouška)");
  EXPECT_DOUBLE_EQ(r.m, 0.3);
  EXPECT_EQ(r.Range_m, "     0.3");
  // Row 4 gives the cohesion high end first: the mean all the same.
  EXPECT_DOUBLE_EQ(Soil(0, 3).c, 14);
  EXPECT_EQ(Soil(0, 3).Range_c, "16-12 (70-80)");
}

TEST_F(Zatrideni, CoarseClassesAndTheirDensityKeys) {
  const Prenos_Dat_Zatrideni dense = Soil(48, 1);  // row 50
  EXPECT_EQ(dense.Nazev, "Třída S1 ,ulehlá");
  EXPECT_DOUBLE_EQ(dense.Edef, 75);
  EXPECT_EQ(dense.Range_E, "150-300");
  EXPECT_DOUBLE_EQ(dense.m, 0.2);
  EXPECT_EQ(dense.Range_m, " 0.2-0.3");
  EXPECT_EQ(dense.Vzorek, "PISEK");
  EXPECT_EQ(dense.VelikostZrn, 2);

  // S4 has one row whatever the key: row 55.
  const Prenos_Dat_Zatrideni s4 = Soil(54, 1);
  EXPECT_EQ(s4.Nazev, "Třída S4");
  EXPECT_DOUBLE_EQ(s4.Edef, 10);
  EXPECT_EQ(s4.Range_c, "0-10 (0)");
  EXPECT_EQ(s4.Vzorek, "PISEK_HLINITY");
  EXPECT_DOUBLE_EQ(s4.m, 0.3);

  const Prenos_Dat_Zatrideni g5 = Soil(63, 0);
  EXPECT_EQ(g5.Vzorek, "STERK_JILOVITY");
  EXPECT_EQ(g5.VelikostZrn, 3);
  EXPECT_DOUBLE_EQ(g5.gama, 19.5);

  // A coarse key outside 0, 1 and 1000 becomes 0, and the caller sees it.
  std::int32_t code = 48, key = 5;
  Prenos_Dat_Zatrideni r;
  ClassifySoil(code, key, r, nullptr);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(r.Nazev, "Třída S1 ,středně  ulehlá");
  EXPECT_DOUBLE_EQ(r.Edef, 45);
}

TEST_F(Zatrideni, StatesForTestsGiveNoValues) {
  const struct {
    std::int32_t code;
    const char* name;
    const char* pattern;
    std::int32_t category;
  } cases[] = {{48, "Třída S1 ,kyprá", "", 2},
               {60, "Třída G3 ,kyprá", "", 3},
               {2, "Třída F3 ,konzistence kašovitá", "HLINA_PISCITA", 1}};
  for (const auto& c : cases) {
    const Prenos_Dat_Zatrideni r = Soil(c.code, 1000);
    EXPECT_EQ(r.Nazev, c.name);
    EXPECT_EQ(r.Vzorek, c.pattern);
    EXPECT_EQ(r.VelikostZrn, c.category);
    for (const std::string* t : {&r.Range_ny, &r.Range_beta, &r.Range_gama, &r.Range_Edef, &r.Range_E,
                                 &r.Range_fi, &r.Range_c, &r.Range_m})
      EXPECT_EQ(*t, "Zkouška") << c.name;
    EXPECT_DOUBLE_EQ(r.ny + r.beta + r.gama + r.Edef + r.E_Pruznosti + r.fi + r.c + r.m, 0);
  }
}

TEST_F(Zatrideni, CharacteristicsTableOfASoil) {
  auto doc = velt::report::NewMemVystup();
  std::int32_t code = 0, key = 1;
  Prenos_Dat_Zatrideni r;
  ClassifySoil(code, key, r, doc.Get());
  std::string text;
  doc->GetText(&text);
  for (const char* expected : {"Třída F1 ,konzistence tuhá", "Parametry zeminy", "Modul přetvárnosti",
                               "10 - 20", "Totální parametry:", "Výpočtová pevnost:", "200",
                               "pro Edef<4,nepřekons."})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_EQ(text.find("Výpočtová únosnost:"), std::string::npos);

  doc->Clear();
  code = 56;
  key = 0;
  ClassifySoil(code, key, r, doc.Get());
  doc->GetText(&text);
  for (const char* expected : {"Výpočtová únosnost:", "Šířka základu<0.5 m", "325", "520", "650",
                               "pod hlad.spodní vody"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

  doc->Clear();
  code = 48;
  key = 1000;
  ClassifySoil(code, key, r, doc.Get());
  doc->GetText(&text);
  EXPECT_NE(text.find("Parametry této zeminy se musí určit ze zkoušek"), std::string::npos) << text;
  EXPECT_EQ(text.find("Parametry zeminy"), std::string::npos);
}

TEST_F(Zatrideni, RockLookup) {
  Prenos_Dat_Zatrideni r;
  r.Vzorek = "ZULA";
  r.VelikostZrn = 0;
  std::int32_t rock = 6, deformation = 1;
  ClassifyRock(rock, deformation, r, nullptr);
  EXPECT_DOUBLE_EQ(r.ny, 0.25);
  EXPECT_DOUBLE_EQ(r.Edef, 130);
  EXPECT_DOUBLE_EQ(r.E_Pruznosti, 390);
  EXPECT_DOUBLE_EQ(r.m, 0.4);
  EXPECT_DOUBLE_EQ(r.sigma_c, 1);
  EXPECT_EQ(r.Range_sigma_c, "0.5-1.5");
  EXPECT_EQ(r.Range_m, "0.40");
  EXPECT_EQ(r.Vzorek, "ZULA");  // left to the caller
  EXPECT_EQ(r.Range_fi, "");

  rock = 3;
  auto doc = velt::report::NewMemVystup();
  ClassifyRock(rock, deformation, r, doc.Get());
  EXPECT_EQ(r.Range_ny, "0.15");
  EXPECT_EQ(r.Range_Edef, "3000.00");
  EXPECT_EQ(r.Range_E, "9000.00");
  EXPECT_EQ(r.Nazev, "Třída R3, přetváření křehké ");
  std::string text;
  doc->GetText(&text);
  for (const char* expected : {"Diskontinuity", "vel. malé", "10000", "extrémní", "150", "15-50",
                               "Koef.strukt.pevnosti   m = 0.2"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

  doc->Clear();
  rock = 4;
  ClassifyRock(rock, deformation, r, doc.Get());
  doc->GetText(&text);
  EXPECT_NE(text.find("2,3-horní sedimenty    m = 0.1"), std::string::npos) << text;

  rock = 9;  // not a rock class of the tables: no values, no read outside them
  ClassifyRock(rock, deformation, r, nullptr);
  EXPECT_DOUBLE_EQ(r.Edef, 0);
  EXPECT_EQ(r.Range_Edef, "");
}

TEST(ZatrideniALine, BelowOrAbove) {
  const struct {
    double wL, Ip;
    bool below;
  } cases[] = {{55, 25.5, true}, {55, 25.6, false}, {28, 5.8, true}, {28, 5.9, false},
               {27, 5.9, true},  {27, 6.0, false},  {40, 0, true},   {40, -3, true}};
  for (const auto& c : cases) EXPECT_EQ(IsBelowALine(c.wL, c.Ip), c.below) << c.wL << " " << c.Ip;
}

TEST(ZatrideniByTests, LaboratoryValues) {
  const struct {
    TLabHodnoty lab;  // f, s, g, w, wL, wP, Cu, Cc
    std::int32_t code, key;
  } cases[] = {
      // Ip 35 above A 25.55, g < s: F4; Ic = 32/35 = 0.914.
      {{50, 30, 20, 23, 55, 20, 6, 4}, 3, 1},
      // f 70, wL 55 >= 50, above the A-line: F8.
      {{70, 10, 20, 23, 55, 20, 6, 4}, 7, 1},
      // f 65 belongs to the fine group f >= 65: wL 40 < 50, Ip 20 above A 14.6: F6; Ic = 10/20 = 0.5.
      {{65, 20, 15, 30, 40, 20, 6, 4}, 5, 0},
      // Ic = 45/35 > 1 and Ic = 1/35 < 0.05.
      {{50, 30, 20, 10, 55, 20, 6, 4}, 3, 2},
      {{50, 30, 20, 54, 55, 20, 6, 4}, 3, 1000},
      // wL 25 < 28: A is 6, above Ip 5; g > s: F1.
      {{50, 20, 30, 20, 25, 20, 6, 4}, 0, 1},
      // f exactly 35 is coarse: f > 15, above the A-line, s >= g: S5.
      {{35, 40, 25, 23, 55, 20, 6, 4}, 55, 1},
      {{20, 30, 50, 23, 55, 20, 6, 4}, 63, 1},
      {{10, 40, 50, 0, 0, 0, 0, 0}, 60, 1},
      {{10, 45, 45, 0, 0, 0, 0, 0}, 52, 1},  // a tie counts as sand
      // Well-graded gravel needs Cu > 4 and 1 < Cc < 3, well-graded sand Cu > 6.
      {{3, 37, 60, 0, 0, 0, 5, 2}, 56, 1},
      {{3, 37, 60, 0, 0, 0, 5, 3}, 58, 1},
      {{3, 60, 37, 0, 0, 0, 5, 2}, 50, 1},
      {{3, 60, 37, 0, 0, 0, 7, 2}, 48, 1},
  };
  for (const auto& c : cases) {
    std::int32_t code = -1, key = -1;
    ClassifyByTests(code, key, c.lab);
    EXPECT_EQ(code, c.code) << "f " << c.lab.f << " w " << c.lab.w;
    EXPECT_EQ(key, c.key) << "f " << c.lab.f << " w " << c.lab.w;
  }
}

TEST(ZatrideniByTests, NoPlasticityIndexGivesADefinedResult) {
  // wL = wP (and wL < wP) leave no consistency index: below the A-line, state for tests.
  const struct {
    TLabHodnoty lab;
    std::int32_t code, key;
  } cases[] = {{{50, 30, 20, 23, 30, 30, 6, 4}, 2, 1000},
               {{50, 20, 30, 23, 30, 35, 6, 4}, 0, 1000},
               {{80, 10, 10, 23, 60, 60, 6, 4}, 6, 1000},
               {{20, 30, 50, 23, 30, 30, 6, 4}, 62, 1}};
  for (const auto& c : cases) {
    std::int32_t code = -1, key = -1;
    ClassifyByTests(code, key, c.lab);
    EXPECT_EQ(code, c.code) << c.lab.f;
    EXPECT_EQ(key, c.key) << c.lab.f;
  }
}
