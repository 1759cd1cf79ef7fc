/*
 * Tests a registry of languages and countries that merges fixed tables with whatever a locale
 * service reports. It is built in three ways: with no service, with one that knows only default
 * locales, and with a small table of made-up system data; one more test asks the program's own
 * shared registry. Lookups hand out reference-counted readers through interface pointers, and a
 * reader must be released before the registry's check for leftover readers can pass. Language
 * identifiers follow the Windows scheme, with the primary language in the low bits.
 */
#include "BsLocale.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace {

// Unit and number are the same for all checks in this file, so the text alone tells one failed
// precondition from another.
template <class F>
void ExpectLocalePrecondition(F&& f, const std::string& text) {
  try {
    f();
    ADD_FAILURE() << "no precondition failure: " << text;
  } catch (const velt::EAssertionFailed& e) {
    EXPECT_EQ(e.UnitName(), "BsLocale");
    EXPECT_EQ(e.Number(), 999);
    EXPECT_EQ(e.Text(), text);
  }
}

// Borrows the pointer without taking a reference; the caller has to keep its interface pointer
// alive during the call.
std::string Sign(IBsSysLang* lang) {
  std::string sign;
  lang->GetSign(sign);
  return sign;
}

}  // namespace

// Each letter counts from A = 0 and takes five bits, the first letter highest. CZE is 2, 25, 4, so
// 2 * 1024 + 25 * 32 + 4 = 2852 = 0x0B24. AAA packs to 0, so 0 is a valid id and cannot mean
// "none". OTH is not packed but reserved as 0xFFFF, above the largest packed value 0x6739. Case is
// ignored, and a fourth letter is dropped.
TEST(BsLocale, CountryAbbreviationsPackIntoFifteenBits) {
  const struct {
    const char* abbrev;
    uint16_t id;
    const char* back;
  } cases[] = {{"cze", 0x0B24, "CZE"}, {"USA", 0x5240, "USA"}, {"IND", 0x21A3, "IND"},
               {"OTH", 0xFFFF, "OTH"}, {"oth", 0xFFFF, "OTH"}, {"AAA", 0x0000, "AAA"},
               {"ZZZ", 0x6739, "ZZZ"}, {"SVKX", 0x4AAA, "SVK"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CountryAbbrevToId(c.abbrev), c.id) << c.abbrev;
    EXPECT_EQ(CountryIdToAbbrev(c.id), c.back) << c.abbrev;
  }
  // Fewer than three characters is reported as a bad name; three characters that are not all
  // letters, a space included, as a bad value.
  ExpectLocalePrecondition([] { CountryAbbrevToId("CZ"); }, "COUNTRYABBREVTOID - invalid CTRYABBREV name");
  ExpectLocalePrecondition([] { CountryAbbrevToId("C1E"); }, "COUNTRYABBREVTOID - invalid CTRYABBREV value");
  ExpectLocalePrecondition([] { CountryAbbrevToId("CZ "); }, "COUNTRYABBREVTOID - invalid CTRYABBREV value");
}

// Without any locale service the registry is the fixed tables.
class BsLocaleFixedOnly : public ::testing::Test {
 protected:
  // A member of the fixture is destroyed after the locals of the test body, so interface pointers
  // declared in a test are released before the registry goes away.
  TBsSysLocalesReader registry;
};

TEST_F(BsLocaleFixedOnly, HoldsTheFixedNeutralLanguagesAndCountries) {
  EXPECT_EQ(registry.LangCount(), 66);
  EXPECT_EQ(registry.GetNeutralCount(), 66);
  velt::BsIntf<IBsSysLangs> subLangs;
  registry.GetSubLangs(subLangs);
  EXPECT_EQ(subLangs->Count(), 0);
  // High is Count - 1, so an empty list gives -1 and a loop from Low to High does not run.
  EXPECT_EQ(subLangs->High(), -1);

  velt::BsIntf<IBsSysCountries> countries;
  registry.GetCountries(countries);
  std::vector<std::string> abbrevs;
  for (int32_t i = countries->Low(); i <= countries->High(); ++i) {
    // Declared inside the loop, so each reader is released before the next one is fetched.
    velt::BsIntf<IBsSysCountry> country;
    countries->Items(i, country);
    abbrevs.emplace_back();
    country->GetAbbrev(abbrevs.back());
  }
  // Ordered by id: CZE 0x0B24, HUN 0x1E8D, IND 0x21A3, POL 0x3DCB, SVK 0x4AAA, USA 0x5240, OTH.
  EXPECT_EQ(abbrevs, (std::vector<std::string>{"CZE", "HUN", "IND", "POL", "SVK", "USA", "OTH"}));
}

TEST_F(BsLocaleFixedOnly, EveryFixedLanguageIsFoundByIdentifierAndBySign) {
  for (const TBsFixedLangRec& row : BsFixedLangs()) {
    velt::BsIntf<IBsSysLang> byId;
    ASSERT_TRUE(registry.FindLang(row.LangId, byId)) << row.Name;
    EXPECT_EQ(Sign(byId.get()), row.Sign);
    std::string name, english;
    EXPECT_TRUE(byId->GetName(name));
    EXPECT_TRUE(byId->GetEnglishName(english));
    EXPECT_EQ(name, row.Name);
    // A fixed language row has a single name, which serves as both the native and the English name
    // while no service supplies a better one.
    EXPECT_EQ(english, row.Name);

    velt::BsIntf<IBsSysLang> bySign;
    ASSERT_TRUE(registry.FindLangBySign(row.Sign, bySign)) << row.Sign;
    // KA stands for Georgian and Kannada; a search by sign finds the first, Georgian.
    EXPECT_EQ(bySign->GetLangId(), std::string(row.Sign) == "KA" ? 0x37 : row.LangId) << row.Sign;
  }
}

// Two-letter signs match in either case. CSY is the sign of a specific language, and none exists
// without a locale service. Signs of length 0, 1 or 4 are simply not found; they do not raise a
// failure.
TEST_F(BsLocaleFixedOnly, SignLookupsCaseAndLength) {
  const struct {
    const char* sign;
    uint16_t langId;  // 0 for none
  } cases[] = {{"cs", 0x05}, {"CS", 0x05}, {"en", 0x09}, {"KA", 0x37}, {"CSY", 0}, {"CSX", 0},
               {"XX", 0},    {"", 0},      {"C", 0},     {"csyz", 0}};
  for (const auto& c : cases) {
    velt::BsIntf<IBsSysLang> lang;
    EXPECT_EQ(registry.FindLangBySign(c.sign, lang), c.langId != 0) << c.sign;
    // The interface pointer must be empty exactly when the lookup fails.
    EXPECT_EQ(static_cast<bool>(lang), c.langId != 0);
    if (lang) {
      EXPECT_EQ(lang->GetLangId(), c.langId) << c.sign;
    }
  }
  velt::BsIntf<IBsSysLang> none;
  // FindLang wants an exact match: 0x0405 is not reduced to its neutral language 0x05 here, unlike
  // in LangIndexFallback.
  EXPECT_FALSE(registry.FindLang(0x0405, none));
  EXPECT_FALSE(registry.FindLang(0x17, none));
}

TEST_F(BsLocaleFixedOnly, DefaultsFallBackToEnglishAndTheOtherCountry) {
  velt::BsIntf<IBsSysLang> system, user;
  registry.GetSystemLang(system);
  registry.GetUserLang(user);
  EXPECT_EQ(system->GetLangId(), 0x09);
  EXPECT_EQ(user->GetLangId(), 0x09);
  velt::BsIntf<IBsSysCountry> country;
  registry.GetDefaultCountry(country);
  EXPECT_EQ(country->GetCountryId(), 0xFFFF);
  // Germany is in none of the fixed tables, so its valid id falls back to the entry for the other
  // country.
  EXPECT_EQ(registry.CountryIndexFallback(CountryAbbrevToId("DEU")), registry.IndexOfCountry(0xFFFF));
  // A specific identifier falls back to its primary language, so 0x0C07 gives 0x07. If that is
  // unknown too, as with 0x17 and 0x3FF, English 0x09 is the last resort.
  const struct {
    uint16_t langId, expected;
  } fallbacks[] = {{0x0405, 0x05}, {0x0C07, 0x07}, {0x17, 0x09}, {0x3FF, 0x09}, {0x0415, 0x15}};
  for (const auto& f : fallbacks)
    EXPECT_EQ(registry.LangRec(registry.LangIndexFallback(f.langId)).LangId, f.expected) << f.langId;
}

// A locale service that knows only its default locales.
class TDefaultsOnly final : public velt::BsLocaleSource {
 public:
  explicit TDefaultsOnly(uint32_t lcid) : lcid_(lcid) {}
  // Reports no data at all, so the registry keeps its fixed languages and the default locale is
  // the only thing that varies.
  bool GetLocaleInfo(uint16_t, LCTYPE, std::string&) const override { return false; }
  uint32_t GetSystemDefaultLCID() const override { return lcid_; }
  uint32_t GetUserDefaultLCID() const override { return lcid_; }

 private:
  uint32_t lcid_;
};

TEST(BsLocale, SystemLanguageFallsBackToItsPrimaryLanguageElseEnglish) {
  // 0x0405 and 0x0415 reduce to fixed languages. 0x0417 reduces to 0x17, which has no fixed row,
  // and 0 names no language, so both end at English.
  const struct {
    uint32_t lcid;
    uint16_t langId;
  } cases[] = {{0x0405, 0x05}, {0x0415, 0x15}, {0x0417, 0x09}, {0x00000409, 0x09}, {0x0000, 0x09}};
  for (const auto& c : cases) {
    // Declaration order matters: the pointers below are released first, then the registry goes,
    // and the source is destroyed last.
    const TDefaultsOnly source(c.lcid);
    TBsSysLocalesReader registry(source);
    velt::BsIntf<IBsSysLang> system, user;
    registry.GetSystemLang(system);
    registry.GetUserLang(user);
    EXPECT_EQ(system->GetLangId(), c.langId) << c.lcid;
    EXPECT_EQ(user->GetLangId(), c.langId) << c.lcid;
  }
}

TEST_F(BsLocaleFixedOnly, CountryNamesComeFromTheFixedRows) {
  const struct {
    const char* abbrev;
    const char* name;
    const char* english;
  } cases[] = {{"CZE", "Czech Republic", "Czech Republic"}, {"USA", "United States", "United States"},
               {"OTH", "jiná země", "other country"}};
  for (const auto& c : cases) {
    velt::BsIntf<IBsSysCountry> country;
    ASSERT_TRUE(registry.FindCountryByAbbrev(c.abbrev, country));
    std::string name, english;
    EXPECT_TRUE(country->GetName(name));
    EXPECT_TRUE(country->GetEnglishName(english));
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(english, c.english);
  }
  velt::BsIntf<IBsSysCountry> none;
  EXPECT_FALSE(registry.FindCountryByAbbrev("DEU", none));
  EXPECT_FALSE(none);
  // A well-formed but unknown abbreviation returns false, while a malformed one raises the
  // precondition failure.
  ExpectLocalePrecondition([&] { registry.FindCountryByAbbrev("D1U", none); },
                           "COUNTRYABBREVTOID - invalid CTRYABBREV value");
  EXPECT_EQ(GetCountryName(0x0B24), "Czech Republic");
  EXPECT_EQ(GetCountryName(0xFFFF), "jiná země");
  // An id without a country yields an empty name, not the name of the other country.
  EXPECT_EQ(GetCountryName(CountryAbbrevToId("DEU")), "");
}

TEST_F(BsLocaleFixedOnly, LanguagesAndCountriesAreLinkedBothWays) {
  velt::BsIntf<IBsSysCountry> india;
  ASSERT_TRUE(registry.FindCountryByAbbrev("IND", india));
  velt::BsIntf<IBsSysLangs> langs;
  ASSERT_TRUE(india->GetLangs(langs));
  std::vector<uint16_t> ids;
  for (int32_t i = 0; i < langs->Count(); ++i) {
    velt::BsIntf<IBsSysLang> lang;
    langs->Items(i, lang);
    ids.push_back(lang->GetLangId());
    velt::BsIntf<IBsSysCountry> back;
    ASSERT_TRUE(lang->GetCountry(back));
    // The country reached back from each language must be the very same reader object, not just
    // one with the same id; india keeps it alive throughout.
    EXPECT_EQ(back.get(), india.get());
  }
  // Nine languages point to India, listed in ascending order of identifier.
  EXPECT_EQ(ids, (std::vector<uint16_t>{0x39, 0x46, 0x47, 0x49, 0x4A, 0x4B, 0x4E, 0x4F, 0x57}));
  velt::BsIntf<IBsSysLang> lang;
  ExpectLocalePrecondition([&] { langs->Items(langs->High() + 1, lang); },
                           "TBsSysLocaleVectorReader.VectorIndex - index out of range");
  ExpectLocalePrecondition([&] { langs->Items(-1, lang); }, "TBsSysLocaleVectorReader.VectorIndex - index out of range");

  // German's country DEU is in no table here, so German has none; the other country has no
  // languages.
  velt::BsIntf<IBsSysLang> german;
  ASSERT_TRUE(registry.FindLang(0x07, german));
  velt::BsIntf<IBsSysCountry> country;
  EXPECT_FALSE(german->GetCountry(country));
  std::string text;
  EXPECT_FALSE(german->GetInfo(LOCALE_SCOUNTRY, text));
  EXPECT_EQ(text, "");
  velt::BsIntf<IBsSysCountry> other;
  ASSERT_TRUE(registry.FindCountry(0xFFFF, other));
  // langs still holds India's list at this point, so the check after this also shows that a failed
  // call clears its output.
  EXPECT_FALSE(other->GetLangs(langs));
  EXPECT_FALSE(langs);
}

// The registry remembers a reader while somebody references it and hands the same one to later
// callers, whichever lookup they use. Releasing one of two references is not enough for the check
// to pass; after the last one the slot is null, and the next lookup fills it again.
TEST_F(BsLocaleFixedOnly, ReadersAreSharedWhileReferencedAndSlotsClearAfterwards) {
  velt::BsIntf<IBsSysLang> first, second;
  ASSERT_TRUE(registry.FindLang(0x05, first));
  ASSERT_TRUE(registry.FindLangBySign("CS", second));
  EXPECT_EQ(first.get(), second.get());
  ExpectLocalePrecondition([&] { registry.CheckNoReaders(); }, "TBsSysLocales.Destroy - LangRec.ReaderSelf still in use");
  first.Reset();
  ExpectLocalePrecondition([&] { registry.CheckNoReaders(); }, "TBsSysLocales.Destroy - LangRec.ReaderSelf still in use");
  second.Reset();
  EXPECT_NO_THROW(registry.CheckNoReaders());
  EXPECT_EQ(registry.LangRec(registry.IndexOfLang(0x05)).ReaderSelf, nullptr);
  velt::BsIntf<IBsSysLang> again;
  ASSERT_TRUE(registry.FindLang(0x05, again));
  EXPECT_NE(registry.LangRec(registry.IndexOfLang(0x05)).ReaderSelf, nullptr);
  // Released here so that the list of languages is the only reader left when the next failure text
  // is expected.
  again.Reset();

  velt::BsIntf<IBsSysLangs> all, all2;
  registry.GetLangs(all);
  registry.GetLangs(all2);
  EXPECT_EQ(all.get(), all2.get());
  ExpectLocalePrecondition([&] { registry.CheckNoReaders(); }, "TBsSysLocales.Destroy - ReaderLangs still in use");
  all.Reset();
  all2.Reset();
  velt::BsIntf<IBsSysCountries> countries;
  registry.GetCountries(countries);
  ExpectLocalePrecondition([&] { registry.CheckNoReaders(); }, "TBsSysLocales.Destroy - ReaderCountries still in use");
  countries.Reset();
  EXPECT_NO_THROW(registry.CheckNoReaders());
}

// Columns are padded to their longest entry plus two spaces, and the English name comes before the
// native one. The widest name is "Czech Republic" with 14 characters, so "jiná země" with 9 gets 7
// spaces: the width counts characters, not UTF-8 bytes. The last column is not padded, so the row
// without languages ends in the padding of the column before it.
TEST_F(BsLocaleFixedOnly, CountryListingPadsTheFirstFourColumns) {
  std::vector<std::string> rows;
  registry.ListCountries(rows);
  const std::vector<std::string> expected = {
      "CZE  0x0B24  Czech Republic  Czech Republic  CS",
      "HUN  0x1E8D  Hungary         Hungary         HU",
      "IND  0x21A3  India           India           HI,PA,GU,TA,TE,KA,MA,SA,KN",
      "POL  0x3DCB  Poland          Poland          PL",
      "SVK  0x4AAA  Slovakia        Slovakia        SK",
      "USA  0x5240  United States   United States   EN",
      "OTH  0xFFFF  other country   jiná země       ",
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(BsLocaleFixedOnly, LanguageListingHasOneRowPerLanguage) {
  std::vector<std::string> rows;
  registry.ListLangs(rows);
  // Stops the test on a wrong size, because fixed positions up to 65 are read below. Rows follow
  // the identifiers, but these have gaps: 0x0065 is 101, yet it is the last of 66 rows.
  ASSERT_EQ(rows.size(), 66u);
  // Widths: sign 2 + 2, id 6 + 2, longest English name "Portuguese"/"Indonesian"/... 10 + 2.
  EXPECT_EQ(rows[0], "AR  0x0001  Arabic      Arabic      ");
  EXPECT_EQ(rows[4], "CS  0x0005  Czech       Czech       CZE");
  EXPECT_EQ(rows[65], "DI  0x0065  Divehi      Divehi      ");
}

// The program's own registry names the language it speaks in that language, and the others by
// their fixed rows.
TEST(BsLocaleProgram, TheProgramsRegistryNamesCzechInCzech) {
  // Only the native name of Czech is replaced. Its English name, the other languages and the
  // country name checked at the end stay as the fixed rows have them.
  const struct {
    const char* sign;
    const char* name;
    const char* english;
  } cases[] = {{"cs", "čeština", "Czech"}, {"en", "English", "English"}, {"sk", "Slovak", "Slovak"}};
  for (const auto& c : cases) {
    velt::BsIntf<IBsSysLang> lang;
    ASSERT_TRUE(GetSysLocales()->FindLangBySign(c.sign, lang)) << c.sign;
    std::string name, english;
    EXPECT_TRUE(lang->GetName(name));
    EXPECT_TRUE(lang->GetEnglishName(english));
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(english, c.english);
  }
  EXPECT_EQ(GetCountryName(0x0B24), "Czech Republic");
}

// A locale service with a little data, standing in for a platform that reports languages.
class TTestLocales final : public velt::BsLocaleSource {
 public:
  TTestLocales() {
    // Stores one language as separate values keyed by identifier and kind of information. A null
    // code page leaves that kind out, so a query for it fails instead of returning an empty text.
    const auto add = [&](uint16_t id, const char* abbrev, const char* country, const char* name, const char* english,
                         const char* countryName, const char* englishCountry, const char* codePage) {
      values_[{id, LOCALE_SABBREVLANGNAME}] = abbrev;
      values_[{id, LOCALE_SABBREVCTRYNAME}] = country;
      values_[{id, LOCALE_SLANGUAGE}] = name;
      values_[{id, LOCALE_SENGLANGUAGE}] = english;
      values_[{id, LOCALE_SCOUNTRY}] = countryName;
      values_[{id, LOCALE_SENGCOUNTRY}] = englishCountry;
      if (codePage) values_[{id, LOCALE_IDEFAULTANSICODEPAGE}] = codePage;
    };
    add(0x0005, "CSY", "CZE", "Čeština", "Czech", "Česká republika", "Czech Republic", "1250");
    add(0x0405, "CSY", "CZE", "Čeština", "Czech", "Česká republika", "Czech Republic", "1250");
    // The region and the trailing spaces are deliberate: a neutral language must be shown without
    // either, while 0x0409 keeps its region.
    add(0x0009, "ENU", "USA", "English (United States)  ", "English", "United States", "United States", "1252");
    add(0x0409, "ENU", "USA", "English (United States)", "English", "United States", "United States", "1252");
    add(0x0809, "ENG", "GBR", "English (United Kingdom)", "English", "United Kingdom", "United Kingdom", "1252");
    // The lower-case country must still become NLD, and the code page is not a number, which tests
    // the default charset.
    add(0x0062, "FYN", "nld", "Frysk", "Frisian", "Nederland", "Netherlands", "abc");
    add(0x0063, "PSX", "A1", "Pashto", "Pashto", "", "", nullptr);
    values_[{0x001B, LOCALE_SABBREVLANGNAME}] = "SKY";  // reported without a country
    // add stores the country names even when they are empty. Erasing them makes the service report
    // them as absent, which is not the same as reporting an empty text.
    values_.erase({0x0063, LOCALE_SCOUNTRY});
    values_.erase({0x0063, LOCALE_SENGCOUNTRY});
  }
  bool GetLocaleInfo(uint16_t langId, LCTYPE type, std::string& text) const override {
    const auto it = values_.find({langId, type});
    // Returns before touching text, so the caller's string keeps its old content on failure.
    if (it == values_.end()) return false;
    text = it->second;
    return true;
  }
  // The two defaults differ in language, so a mix-up of system and user would show.
  uint32_t GetSystemDefaultLCID() const override { return 0x0405; }
  uint32_t GetUserDefaultLCID() const override { return 0x0809; }

 private:
  std::map<std::pair<uint16_t, LCTYPE>, std::string> values_;
};

class BsLocaleWithSystemData : public ::testing::Test {
 protected:
  // Must stay declared before the registry: members are constructed in declaration order, and the
  // registry's initializer takes this object.
  TTestLocales source;
  TBsSysLocalesReader registry{source};
};

// The 66 fixed languages gain 0x62 and 0x63, which makes 68 neutral ones; 0x05, 0x09 and 0x1B
// already have fixed rows and merge with them. The three specific languages bring the total to 71
// and occupy the indexes from GetNeutralCount upwards.
TEST_F(BsLocaleWithSystemData, SystemLanguagesJoinTheFixedOnes) {
  // Frisian and Pashto come from the system alone; the specific languages follow the neutral ones.
  EXPECT_EQ(registry.GetNeutralCount(), 68);
  EXPECT_EQ(registry.LangCount(), 71);
  std::vector<uint16_t> specific;
  for (int32_t i = registry.GetNeutralCount(); i < registry.LangCount(); ++i)
    specific.push_back(registry.LangRec(i).LangId);
  EXPECT_EQ(specific, (std::vector<uint16_t>{0x0405, 0x0409, 0x0809}));

  // Neutral languages are found by two letters and specific ones by three. The service gives
  // Frisian as FYN, but it is neutral and so answers to FY alone. DEU fails because no specific
  // German was reported.
  const struct {
    const char* sign;
    uint16_t langId;  // 0 for none
  } cases[] = {{"cs", 0x05}, {"CSY", 0x0405}, {"csx", 0}, {"ENG", 0x0809}, {"ENU", 0x0409},
               {"FY", 0x62}, {"FYN", 0},      {"DEU", 0}, {"PS", 0x63}};
  for (const auto& c : cases) {
    velt::BsIntf<IBsSysLang> lang;
    EXPECT_EQ(registry.FindLangBySign(c.sign, lang), c.langId != 0) << c.sign;
    if (lang) {
      EXPECT_EQ(lang->GetLangId(), c.langId) << c.sign;
    }
  }
}

TEST_F(BsLocaleWithSystemData, FixedRowCompletesTheSystemsLanguage) {
  const int32_t czech = registry.IndexOfLang(0x05);
  // The service reports CSY for this neutral language; the registry shortens it to two letters.
  EXPECT_STREQ(registry.LangRec(czech).Sign, "CS");
  ASSERT_NE(registry.LangRec(czech).Fixed, nullptr);
  EXPECT_STREQ(registry.LangRec(czech).Fixed->Name, "Czech");
  // Slovak came without a country: the fixed row gives it Slovakia.
  velt::BsIntf<IBsSysLang> slovak;
  ASSERT_TRUE(registry.FindLang(0x1B, slovak));
  velt::BsIntf<IBsSysCountry> slovakia;
  ASSERT_TRUE(slovak->GetCountry(slovakia));
  EXPECT_EQ(slovakia->GetCountryId(), CountryAbbrevToId("SVK"));
  EXPECT_EQ(Sign(slovak.get()), "SK");
  // Pashto's country abbreviation is not three letters: the language simply has no country.
  EXPECT_EQ(registry.LangRec(registry.IndexOfLang(0x63)).Country, kBsNoIndex);
}

TEST_F(BsLocaleWithSystemData, NamesPreferTheSystemAndDropTheRegionOfANeutralLanguage) {
  // A name from the service wins over the fixed row. 0x09 loses the region in brackets, 0x0409
  // keeps it, and 0x07, of which the service knows nothing, takes both names from its fixed row.
  const struct {
    uint16_t langId;
    const char* name;
    const char* english;
  } cases[] = {{0x09, "English", "English"},
               {0x0409, "English (United States)", "English"},
               {0x05, "Čeština", "Czech"},
               {0x62, "Frysk", "Frisian"},
               {0x07, "German", "German"}};
  for (const auto& c : cases) {
    velt::BsIntf<IBsSysLang> lang;
    ASSERT_TRUE(registry.FindLang(c.langId, lang));
    std::string name, english;
    EXPECT_TRUE(lang->GetName(name));
    EXPECT_TRUE(lang->GetEnglishName(english));
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(english, c.english);
  }
}

TEST_F(BsLocaleWithSystemData, CountryNamesComeThroughTheirLanguages) {
  // A country's names come from a language that belongs to it: Czech supplies "Česká republika"
  // and Frisian supplies "Nederland". Hungary and the other country have no language with system
  // data, so their fixed rows are used.
  const struct {
    const char* abbrev;
    const char* name;
    const char* english;
  } cases[] = {{"CZE", "Česká republika", "Czech Republic"},
               {"GBR", "United Kingdom", "United Kingdom"},
               {"NLD", "Nederland", "Netherlands"},
               {"HUN", "Hungary", "Hungary"},
               {"OTH", "jiná země", "other country"}};
  for (const auto& c : cases) {
    velt::BsIntf<IBsSysCountry> country;
    ASSERT_TRUE(registry.FindCountryByAbbrev(c.abbrev, country)) << c.abbrev;
    std::string name, english;
    EXPECT_TRUE(country->GetName(name));
    EXPECT_TRUE(country->GetEnglishName(english));
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(english, c.english);
  }
  velt::BsIntf<IBsSysCountry> czech;
  ASSERT_TRUE(registry.FindCountryByAbbrev("CZE", czech));
  // Old content makes it visible that a failed GetInfo empties the string.
  std::string text = "stale";
  EXPECT_FALSE(czech->GetInfo(0x0000001B, text));  // a kind none of its languages has
  EXPECT_EQ(text, "");
  // Even a language kind can be asked of a country; the answer is taken from one of its languages.
  EXPECT_TRUE(czech->GetInfo(LOCALE_SLANGUAGE, text));
  EXPECT_EQ(text, "Čeština");
  EXPECT_TRUE(czech->GetInfo(LOCALE_SABBREVCTRYNAME, text));
  EXPECT_EQ(text, "CZE");
  velt::BsIntf<IBsSysLang> english;
  ASSERT_TRUE(registry.FindLang(0x0809, english));
  EXPECT_TRUE(english->GetInfo(LOCALE_SCOUNTRY, text));
  EXPECT_EQ(text, "United Kingdom");
}

TEST_F(BsLocaleWithSystemData, NeutralAndSpecificLanguagesAreLinked) {
  velt::BsIntf<IBsSysLang> english;
  ASSERT_TRUE(registry.FindLangBySign("EN", english));
  velt::BsIntf<IBsSysLangs> subLangs;
  ASSERT_TRUE(english->GetSubLangs(subLangs));
  ASSERT_EQ(subLangs->Count(), 2);
  velt::BsIntf<IBsSysLang> british, neutral;
  // Index 1 is British English because the specific languages are ordered by identifier, 0x0409
  // before 0x0809.
  subLangs->Items(1, british);
  EXPECT_EQ(british->GetLangId(), 0x0809);
  ASSERT_TRUE(british->GetNeutral(neutral));
  EXPECT_EQ(neutral.get(), english.get());

  velt::BsIntf<IBsSysLangs> none;
  EXPECT_FALSE(british->GetSubLangs(none));  // a specific language
  velt::BsIntf<IBsSysLang> german;
  ASSERT_TRUE(registry.FindLang(0x07, german));
  EXPECT_FALSE(german->GetSubLangs(none));  // a neutral language without specific ones
  // neutral still holds English from above, so the last check shows that a failed call clears it.
  EXPECT_FALSE(german->GetNeutral(neutral));
  EXPECT_FALSE(neutral);
}

TEST_F(BsLocaleWithSystemData, DefaultsAndCharsets) {
  velt::BsIntf<IBsSysLang> system, user;
  registry.GetSystemLang(system);
  registry.GetUserLang(user);
  EXPECT_EQ(system->GetLangId(), 0x05);  // low 8 bits of 0x0405
  EXPECT_EQ(user->GetLangId(), 0x09);    // low 8 bits of 0x0809
  // Code page 1250 maps to the Windows East European charset 238 and 1252 to the ANSI charset 0. A
  // code page that is not a number (0x62) or not reported at all (0x07) gives the default charset
  // 1.
  const struct {
    uint16_t langId;
    uint8_t charset;
  } cases[] = {{0x05, 238}, {0x0409, 0}, {0x62, 1}, {0x07, 1}};
  for (const auto& c : cases) {
    velt::BsIntf<IBsSysLang> lang;
    ASSERT_TRUE(registry.FindLang(c.langId, lang));
    EXPECT_EQ(lang->GetCharset(), c.charset) << c.langId;
  }
}

TEST_F(BsLocaleWithSystemData, LanguageListingIndentsSpecificLanguages) {
  std::vector<std::string> rows;
  registry.ListLangs(rows);
  ASSERT_EQ(rows.size(), 71u);
  std::vector<std::string> english;
  // Rows are picked by the text of their identifier and keep the order of the listing, so the
  // comparison below also covers that English comes before its specific languages.
  for (const auto& row : rows)
    if (row.find("0x0009") != std::string::npos || row.find("0x0409") != std::string::npos ||
        row.find("0x0809") != std::string::npos)
      english.push_back(row);
  // Widths: indented sign " ENU" 4 + 2, id 6 + 2, English name "Vietnamese" 10 + 2, name "English (United
  // Kingdom)" 24 + 2.
  const std::vector<std::string> expected = {
      "EN    0x0009  English     English                   USA",
      " ENU  0x0409  English     English (United States)   USA",
      " ENG  0x0809  English     English (United Kingdom)  GBR",
  };
  EXPECT_EQ(english, expected);
}
