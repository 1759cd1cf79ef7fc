/*
 * Builds a sorted registry of languages and countries from a locale source and fixed tables, and
 * answers queries through counted reader objects. The constructor adds neutral languages, then
 * specific ones, then the fixed countries, and only afterwards links them, because the links are
 * 16-bit indices that a later insert would shift. A reader holds the registry and an index or
 * range and reads the records on each call. While it lives, a slot in a record or in the registry
 * caches it, so the vectors must not move their blocks while readers exist.
 */
#include "BsLocale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace {

constexpr const char* kUnit = "BsLocale";
constexpr int kNumber = 999;

// Packs three capital letters into 15 bits, five per letter with A as 0: "CZE" is 2, 25 and 4, so
// 2 << 10 | 25 << 5 | 4 = 2852. CountryAbbrevToId must keep the same layout, or fixed rows would
// no longer meet the countries the source reports.
constexpr uint16_t Pack(const char (&abbrev)[4]) {
  return static_cast<uint16_t>(((abbrev[0] - 'A') & 31) << 10 | ((abbrev[1] - 'A') & 31) << 5 |
                               ((abbrev[2] - 'A') & 31));
}

// Ids must be unique, as AddLang asserts on a second fixed row for the same language. The sign of
// a neutral row has two letters and must equal the first two letters of the source's abbreviation
// for that id. A country named here is not added to the country list; it links only if
// kFixedCountries or the source supplies it.
const TBsFixedLangRec kFixedLangs[] = {
    {0x01, "AR", "Arabic", Pack("SAU")},      {0x02, "BG", "Bulgarian", Pack("BGR")},
    {0x03, "CA", "Catalan", Pack("ESP")},     {0x04, "CH", "Chinese", Pack("TWN")},
    {0x05, "CS", "Czech", Pack("CZE")},       {0x06, "DA", "Danish", Pack("DNK")},
    {0x07, "DE", "German", Pack("DEU")},      {0x08, "EL", "Greek", Pack("GRC")},
    {0x09, "EN", "English", Pack("USA")},     {0x0A, "ES", "Spanish", Pack("ESP")},
    {0x0B, "FI", "Finnish", Pack("ZUV")},     {0x0C, "FR", "French", Pack("FRA")},
    {0x0D, "HE", "Hebrew", Pack("ISR")},      {0x0E, "HU", "Hungarian", Pack("HUN")},
    {0x0F, "IS", "Icelandic", Pack("ISL")},   {0x10, "IT", "Italian", Pack("ITA")},
    {0x11, "JP", "Japanese", Pack("JPN")},    {0x12, "KO", "Korean", Pack("KOR")},
    {0x13, "NL", "Dutch", Pack("NLD")},       {0x14, "NO", "Norwegian", Pack("NOR")},
    {0x15, "PL", "Polish", Pack("POL")},      {0x16, "PT", "Portuguese", Pack("BRA")},
    {0x18, "RO", "Romanian", Pack("ROM")},    {0x19, "RU", "Russian", Pack("RUS")},
    {0x1A, "HR", "Croatian", Pack("HRV")},    {0x1B, "SK", "Slovak", Pack("SVK")},
    {0x1C, "SQ", "Albanian", Pack("ALB")},    {0x1D, "SV", "Swedish", Pack("SWE")},
    {0x1E, "TH", "Thai", Pack("THA")},        {0x1F, "TR", "Turkish", Pack("TUR")},
    {0x20, "UR", "Urdu", Pack("PAK")},        {0x21, "IN", "Indonesian", Pack("IDN")},
    {0x22, "UK", "Ukrainian", Pack("UKR")},   {0x23, "BE", "Belarusian", Pack("BLR")},
    {0x24, "SL", "Slovenian", Pack("SVN")},   {0x25, "ET", "Estonian", Pack("EST")},
    {0x26, "LV", "Latvian", Pack("LVA")},     {0x27, "LT", "Lithuanian", Pack("LTU")},
    {0x29, "FA", "Farsi", Pack("IRN")},       {0x2A, "VI", "Vietnamese", Pack("VNM")},
    {0x2B, "HY", "Armenian", Pack("ARM")},    {0x2C, "AZ", "Azeri", Pack("AZE")},
    {0x2D, "EU", "Basque", Pack("ESP")},      {0x2F, "MK", "Macedonian", Pack("MKD")},
    {0x36, "AF", "Afrikaans", Pack("ZAF")},   {0x37, "KA", "Georgian", Pack("GEO")},
    {0x38, "FO", "Faeroese", Pack("FRO")},    {0x39, "HI", "Hindi", Pack("IND")},
    {0x3E, "MS", "Malay", Pack("MYS")},       {0x3F, "KK", "Kazakh", Pack("KAZ")},
    {0x40, "KY", "Kyrgyz", Pack("KGZ")},      {0x41, "SW", "Swahili", Pack("KEN")},
    {0x43, "UZ", "Uzbek", Pack("UZB")},       {0x44, "TT", "Tatar", Pack("TAT")},
    {0x46, "PA", "Punjabi", Pack("IND")},     {0x47, "GU", "Gujarati", Pack("IND")},
    {0x49, "TA", "Tamil", Pack("IND")},       {0x4A, "TE", "Telugu", Pack("IND")},
    {0x4B, "KA", "Kannada", Pack("IND")},     {0x4E, "MA", "Marathi", Pack("IND")},
    {0x4F, "SA", "Sanskrit", Pack("IND")},    {0x50, "MO", "Mongolian", Pack("MNG")},
    {0x56, "GL", "Galician", Pack("ESP")},    {0x57, "KN", "Konkani", Pack("IND")},
    {0x5A, "SY", "Syriac", Pack("SYR")},      {0x65, "DI", "Divehi", Pack("MDV")},
};
static_assert(std::size(kFixedLangs) == 66);

// The module's resource strings.
constexpr const char* kOtherCountryLocalName = "jiná země";
constexpr const char* kUnknownLanguage = "neznámý jazyk";
constexpr const char* kUnknownCountry = "neznámá země";

// With a source that reports nothing, these rows are the whole country list, so German with DEU
// ends up without a country. A null local name sends the country reader on to the English one.
const TBsFixedCountryRec kFixedCountries[] = {
    {Pack("CZE"), "Czech Republic", nullptr}, {Pack("HUN"), "Hungary", nullptr},
    {Pack("IND"), "India", nullptr},          {Pack("POL"), "Poland", nullptr},
    {Pack("SVK"), "Slovakia", nullptr},       {Pack("USA"), "United States", nullptr},
    {kBsOtherCountryId, "other country", kOtherCountryLocalName},
};

class TNoSystemLocales final : public velt::BsLocaleSource {
 public:
  // Refusing even the abbreviation keeps AddLangFromSystem from adding anything, so a registry on
  // this source consists of the fixed rows.
  bool GetLocaleInfo(uint16_t, LCTYPE, std::string& text) const override {
    text.clear();
    return false;
  }
  // An id of 0 matches no language, so LangIndexFallback settles on 0x09, English.
  uint32_t GetSystemDefaultLCID() const override { return 0; }
  uint32_t GetUserDefaultLCID() const override { return 0; }
};

// The locale service of the running program. This machine has none of the kind the registry asks
// for; the one language the system speaks is Czech, and the service names it as a Czech system
// does. Of the other languages and of the countries it knows nothing, so their names come from
// the fixed rows.
class TProgramLocales final : public velt::BsLocaleSource {
 public:
  bool GetLocaleInfo(uint16_t langId, LCTYPE type, std::string& text) const override {
    constexpr uint16_t kCzech = 0x05;
    // The sub-language is ignored, so 0x0005 and 0x0405 get the same answer. The abbreviation
    // query still fails, which means this source adds no languages of its own and only changes how
    // Czech is named.
    if (type == LOCALE_SLANGUAGE && PRIMARYLANGID(langId) == kCzech) {
      text = "čeština";
      return true;
    }
    text.clear();
    return false;
  }
  uint32_t GetSystemDefaultLCID() const override { return 0; }
  uint32_t GetUserDefaultLCID() const override { return 0; }
};

// Cuts by bytes, then raises to capitals. Shorter text stays short, so callers that need exactly
// three letters check the size themselves. The cast to unsigned char is needed because
// std::toupper is undefined for most negative values.
std::string UpperCut(std::string_view text, size_t length) {
  std::string result(text.substr(0, std::min(length, text.size())));
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

bool IsNeutral(uint16_t langId) { return SUBLANGID(langId) == 0; }

// Neutral languages before specific ones, then by primary language, then by sub-language.
int32_t CompareLangs(TBsFastVector*, const void* a, const void* b, int32_t, int32_t) {
  const uint16_t x = static_cast<const TBsLangRec*>(a)->LangId;
  const uint16_t y = static_cast<const TBsLangRec*>(b)->LangId;
  // Sorting by this key instead of the plain id keeps the sub-languages of one language side by
  // side, which the SubLangs ranges need: 0x0804 gives {1, 4, 2} and comes before 0x0409 with {1,
  // 9, 1}, although its number is larger. Neutral ids give 0 first and fill the front up to
  // NeutralCount.
  const auto key = [](uint16_t id) {
    return std::array<int, 3>{IsNeutral(id) ? 0 : 1, PRIMARYLANGID(id), SUBLANGID(id)};
  };
  const auto kx = key(x), ky = key(y);
  return kx < ky ? -1 : kx > ky ? 1 : 0;
}

int32_t CompareCountries(TBsFastVector*, const void* a, const void* b, int32_t, int32_t) {
  const uint16_t x = static_cast<const TBsCountryRec*>(a)->CountryId;
  const uint16_t y = static_cast<const TBsCountryRec*>(b)->CountryId;
  return x < y ? -1 : x > y ? 1 : 0;
}

// The country decides first, so the pairs of one country are adjacent and LinkCountries can
// describe them as one range; within it the languages follow their order in Langs.
int32_t ComparePairs(TBsFastVector*, const void* a, const void* b, int32_t, int32_t) {
  const auto* x = static_cast<const TBsCountryLangRec*>(a);
  const auto* y = static_cast<const TBsCountryLangRec*>(b);
  if (x->CountryIndex != y->CountryIndex) return x->CountryIndex < y->CountryIndex ? -1 : 1;
  return x->LangIndex < y->LangIndex ? -1 : x->LangIndex > y->LangIndex ? 1 : 0;
}

// Puts the first index into the low word and the last into the high word: 2 and 10 become
// 0x000A0002. Both must fit 16 bits. Records use -1 for having no range, so check for that before
// taking the words apart.
int32_t PackRange(int32_t first, int32_t last) {
  return static_cast<int32_t>((static_cast<uint32_t>(last) & 0xFFFFu) << 16 | (static_cast<uint32_t>(first) & 0xFFFFu));
}

// Drops blanks and control characters at both ends. Without the unsigned cast, UTF-8 bytes above
// 0x7F would be negative where char is signed and would be cut off too, such as the first letter
// of "čeština".
std::string Trim(const std::string& text) {
  size_t from = 0, to = text.size();
  while (from < to && static_cast<unsigned char>(text[from]) <= ' ') ++from;
  while (to > from && static_cast<unsigned char>(text[to - 1]) <= ' ') --to;
  return text.substr(from, to - from);
}

// "English (United States)" -> "English": the first parenthesised part goes, the rest is trimmed.
std::string WithoutFirstParenthesis(const std::string& text) {
  // Text without a parenthesis, or with one that is not closed, is kept whole apart from the
  // trimming.
  const size_t open = text.find('(');
  if (open == std::string::npos) return Trim(text);
  const size_t close = text.find(')', open);
  if (close == std::string::npos) return Trim(text);
  return Trim(text.substr(0, open) + text.substr(close + 1));
}

// The character set that the platform assigns to an ANSI code page; 1 (DEFAULT_CHARSET) for one
// it does not translate.
uint8_t CharsetOfCodePage(const std::string& codePage) {
  // Nine digits at most keep std::stol within a 32-bit long, so it cannot throw here.
  if (codePage.empty() || codePage.size() > 9 ||
      !std::all_of(codePage.begin(), codePage.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 1;
  const long cp = std::stol(codePage);
  static constexpr std::pair<long, uint8_t> kCharsets[] = {
      {1252, 0},   {1250, 238}, {1251, 204}, {1253, 161}, {1254, 162}, {1255, 177}, {1256, 178}, {1257, 186},
      {1258, 163}, {874, 222},  {932, 128},  {936, 134},  {949, 129},  {950, 136},  {1361, 130},
  };
  for (const auto& [page, charset] : kCharsets)
    if (page == cp) return charset;
  return 1;
}

size_t Utf8Length(const std::string& text) {
  // Counts the bytes that do not have the form 10xxxxxx, that is, the first byte of each
  // character: "čeština" has 9 bytes and 7 characters.
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Rows of five columns: the first four padded with blanks to their longest entry + 2 (counted in
// characters, so Czech names line up), the fifth unpadded.
void AppendColumns(const std::vector<std::array<std::string, 5>>& rows, std::vector<std::string>& list) {
  // Widths need a full pass before the first line can be written. Since each width is at least the
  // entry's length plus 2, the subtraction below cannot go under zero. Lines are appended, so what
  // the list already holds stays.
  std::array<size_t, 4> widths{};
  for (const auto& row : rows)
    for (size_t c = 0; c < 4; ++c) widths[c] = std::max(widths[c], Utf8Length(row[c]) + 2);
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c < 4; ++c) line += row[c] + std::string(widths[c] - Utf8Length(row[c]), ' ');
    list.push_back(line + row[4]);
  }
}

// ---------------------------------------------------------------------------------------------
// Readers

// The interface is the first base, so calls through it need no this-adjusting thunks.
template <class Intf>
class TBsReader : public Intf, public TBsSysLocaleBaseReader {
 public:
  using TBsSysLocaleBaseReader::TBsSysLocaleBaseReader;
  int32_t AddRef() override { return DoAddRef(); }
  int32_t Release() override { return DoRelease(); }
};

// Hands out the reader cached in the slot, or a new one that stores itself there.
template <class R, class Intf, class... Args>
void ObtainReader(TBsSysLocaleBaseReader*& slot, velt::BsIntf<Intf>& out, Args... args) {
  // The cast is valid only if a slot is used with one reader class throughout. Bind also runs on a
  // cached reader that other callers may hold, so a slot must stand for one fixed index or range.
  // The slot does not keep the reader alive; DoRelease empties it when the last reference goes.
  R* reader = slot != nullptr ? static_cast<R*>(slot) : new R(&slot);
  reader->Bind(args...);
  out = static_cast<Intf*>(reader);
}

// Answers for one language by its index in Langs. Rec() looks the record up anew on each call, so
// the reader keeps no copy that could become outdated.
class TBsSysLocaleLangReader final : public TBsReader<IBsSysLang> {
 public:
  using TBsReader::TBsReader;
  void Bind(TBsSysLocalesReader* registry, uint16_t index) {
    registry_ = registry;
    index_ = index;
  }

  uint16_t GetLangId() override { return Rec().LangId; }
  void GetSign(std::string& sign) override { sign = Rec().Sign; }
  bool GetName(std::string& name) override { return GetInfo(LOCALE_SLANGUAGE, name); }
  bool GetEnglishName(std::string& name) override { return GetInfo(LOCALE_SENGLANGUAGE, name); }
  // A code page the source does not give leads to 1, the same answer as for one without a
  // translation.
  uint8_t GetCharset() override {
    std::string codePage;
    return GetInfo(LOCALE_IDEFAULTANSICODEPAGE, codePage) ? CharsetOfCodePage(codePage) : 1;
  }
  bool GetInfo(LCTYPE type, std::string& text) override;
  // Answers false with an empty handle for a neutral language, since LinkSubLangs sets
  // NeutralIndex on specific ones only.
  bool GetNeutral(velt::BsIntf<IBsSysLang>& neutral) override {
    neutral.Reset();
    if (Rec().NeutralIndex == kBsNoIndex) return false;
    registry_->LangReader(Rec().NeutralIndex, neutral);
    return true;
  }
  bool GetSubLangs(velt::BsIntf<IBsSysLangs>& langs) override {
    langs.Reset();
    const int32_t range = Rec().SubLangs;
    if (range == -1) return false;
    // The list reader is cached in the neutral record itself, so repeated calls share one object
    // while somebody holds it.
    registry_->LangsReader(Rec().ReaderSubLangs, BsLoWord(range), BsHiWord(range), langs);
    return true;
  }
  bool GetCountry(velt::BsIntf<IBsSysCountry>& country) override {
    country.Reset();
    // By now Country holds an index into Countries; LinkCountries replaced the id that AddLang
    // stored.
    if (Rec().Country == kBsNoIndex) return false;
    registry_->CountryReader(static_cast<uint16_t>(Rec().Country), country);
    return true;
  }

 private:
  TBsLangRec& Rec() { return registry_->LangRec(index_); }
  // Treats an empty name like a missing one, so callers need only test for null.
  const char* FixedName() {
    const TBsFixedLangRec* fixed = Rec().Fixed;
    return fixed != nullptr && fixed->Name != nullptr && *fixed->Name != '\0' ? fixed->Name : nullptr;
  }

  TBsSysLocalesReader* registry_ = nullptr;
  uint16_t index_ = 0;
};

// Answers for one country by its index in Countries. The source is asked by language id, so
// country texts are fetched through the languages linked to the country, and a country without
// languages has only its fixed row to draw on.
class TBsSysLocaleCountryReader final : public TBsReader<IBsSysCountry> {
 public:
  using TBsReader::TBsReader;
  void Bind(TBsSysLocalesReader* registry, uint16_t index) {
    registry_ = registry;
    index_ = index;
  }

  uint16_t GetCountryId() override { return Rec().CountryId; }
  void GetAbbrev(std::string& abbrev) override { abbrev = CountryIdToAbbrev(Rec().CountryId); }
  bool GetName(std::string& name) override { return GetInfo(LOCALE_SCOUNTRY, name); }
  bool GetEnglishName(std::string& name) override { return GetInfo(LOCALE_SENGCOUNTRY, name); }
  bool GetInfo(LCTYPE type, std::string& text) override;
  bool GetLangs(velt::BsIntf<IBsSysLangs>& langs) override {
    langs.Reset();
    const int32_t range = Rec().Langs;
    if (range == -1) return false;
    registry_->CountryLangsReader(Rec().ReaderLangs, BsLoWord(range), BsHiWord(range), langs);
    return true;
  }

 private:
  TBsCountryRec& Rec() { return registry_->CountryRec(index_); }
  // The platform's value of the kind for the country's languages in pair order, first success.
  bool ThroughLangs(LCTYPE type, std::string& text);
  const char* FixedName() {
    const TBsFixedCountryRec* fixed = Rec().Fixed;
    return fixed != nullptr && fixed->Name != nullptr && *fixed->Name != '\0' ? fixed->Name : nullptr;
  }
  const char* FixedLocalName() {
    const TBsFixedCountryRec* fixed = Rec().Fixed;
    return fixed != nullptr ? fixed->LocalName : nullptr;
  }

  TBsSysLocalesReader* registry_ = nullptr;
  uint16_t index_ = 0;
};

// A range first..last of one of the registry's vectors; last = first - 1 for an empty range.
template <class Intf, class ItemIntf>
class TBsSysLocaleVectorReader : public TBsReader<Intf> {
 public:
  using TBsReader<Intf>::TBsReader;
  void Bind(TBsSysLocalesReader* registry, int32_t first, int32_t last) {
    registry_ = registry;
    first_ = first;
    // Brings an empty range to last = first - 1 so that Count gives 0 and High gives -1. With 66
    // neutral languages and no specific ones, the registry's GetSubLangs binds 66 and 65.
    last_ = std::max(first - 1, last);
  }
  int32_t Count() override { return last_ - first_ + 1; }
  int32_t Low() override { return 0; }
  int32_t High() override { return last_ - first_; }
  // Callers count from 0 and first_ shifts the index into the vector. The handle is emptied before
  // the check, so a failed call leaves no earlier item in it.
  void Items(int32_t index, velt::BsIntf<ItemIntf>& item) override {
    item.Reset();
    BS_ASSERT(index >= Low() && index <= High(), kUnit, kNumber,
              "TBsSysLocaleVectorReader.VectorIndex - index out of range");
    ItemAt(first_ + index, item);
  }

 protected:
  virtual void ItemAt(int32_t index, velt::BsIntf<ItemIntf>& item) = 0;
  TBsSysLocalesReader* registry_ = nullptr;

 private:
  int32_t first_ = 0;
  int32_t last_ = -1;
};

class TBsSysLocaleLangsReader final : public TBsSysLocaleVectorReader<IBsSysLangs, IBsSysLang> {
 public:
  using TBsSysLocaleVectorReader::TBsSysLocaleVectorReader;

 protected:
  void ItemAt(int32_t index, velt::BsIntf<IBsSysLang>& item) override {
    registry_->LangReader(static_cast<uint16_t>(index), item);
  }
};

class TBsSysLocaleCountryLangsReader final : public TBsSysLocaleVectorReader<IBsSysLangs, IBsSysLang> {
 public:
  using TBsSysLocaleVectorReader::TBsSysLocaleVectorReader;

 protected:
  void ItemAt(int32_t index, velt::BsIntf<IBsSysLang>& item) override {
    // The range runs over pairs here, so each position is first translated into its language
    // index.
    registry_->LangReader(registry_->CountryLangRec(index).LangIndex, item);
  }
};

class TBsSysLocaleCountriesReader final : public TBsSysLocaleVectorReader<IBsSysCountries, IBsSysCountry> {
 public:
  using TBsSysLocaleVectorReader::TBsSysLocaleVectorReader;

 protected:
  void ItemAt(int32_t index, velt::BsIntf<IBsSysCountry>& item) override {
    registry_->CountryReader(static_cast<uint16_t>(index), item);
  }
};

bool TBsSysLocaleLangReader::GetInfo(LCTYPE type, std::string& text) {
  text.clear();
  const uint16_t langId = Rec().LangId;
  switch (type) {
    case LOCALE_SLANGUAGE: {
      // The order is local name, English name, fixed name, then the unknown text, so this kind
      // answers true in each case.
      if (!registry_->GetLocaleString(langId, LOCALE_SLANGUAGE, text) &&
          !registry_->GetLocaleString(langId, LOCALE_SENGLANGUAGE, text))
        text = FixedName() != nullptr ? FixedName() : kUnknownLanguage;
      // A neutral language stands for no single country, so a country given in parentheses is
      // removed; specific languages keep it.
      if (IsNeutral(langId)) text = WithoutFirstParenthesis(text);
      return true;
    }
    case LOCALE_SABBREVLANGNAME:
      text = Rec().Sign;
      return true;
    case LOCALE_SENGLANGUAGE:
      // Here the fixed English name goes ahead of the source's local one, which is the last resort
      // because it need not be English.
      if (registry_->GetLocaleString(langId, LOCALE_SENGLANGUAGE, text)) return true;
      if (FixedName() != nullptr) {
        text = FixedName();
        return true;
      }
      if (!registry_->GetLocaleString(langId, LOCALE_SLANGUAGE, text)) text = "unknown language";
      return true;
    case LOCALE_SCOUNTRY:
    case LOCALE_SABBREVCTRYNAME:
    case LOCALE_SENGCOUNTRY: {
      velt::BsIntf<IBsSysCountry> country;
      // The country answers these three kinds with true whenever it exists, so the query at the
      // end runs only for a language without one. The country reader fetches them from the source
      // by language id and not through language readers, so the two classes do not call each other
      // in a circle.
      if (GetCountry(country) && country->GetInfo(type, text)) return true;
      break;
    }
    default:
      break;
  }
  // Kinds without a rule of their own depend on the source alone; on failure the text is empty.
  return registry_->GetLocaleString(langId, type, text);
}

// Goes to the source directly, without the fixed names a language reader would mix in, so callers
// can tell a real answer from a substitute and choose the next fallback themselves.
bool TBsSysLocaleCountryReader::ThroughLangs(LCTYPE type, std::string& text) {
  text.clear();
  const int32_t range = Rec().Langs;
  if (range == -1) return false;
  for (int32_t pair = BsLoWord(range); pair <= BsHiWord(range); ++pair) {
    const uint16_t langIndex = registry_->CountryLangRec(pair).LangIndex;
    if (registry_->GetLocaleString(registry_->LangRec(langIndex).LangId, type, text)) return true;
  }
  text.clear();
  return false;
}

bool TBsSysLocaleCountryReader::GetInfo(LCTYPE type, std::string& text) {
  text.clear();
  switch (type) {
    case LOCALE_SLANGUAGE:
    case LOCALE_SABBREVLANGNAME:
    case LOCALE_SENGLANGUAGE: {
      // A language reader answers these three kinds in each case, so the first pair decides: with
      // the fixed rows alone, India yields Hindi, its lowest language id. Without a range,
      // ThroughLangs answers false with empty text.
      const int32_t range = Rec().Langs;
      if (range != -1) {
        for (int32_t pair = BsLoWord(range); pair <= BsHiWord(range); ++pair) {
          velt::BsIntf<IBsSysLang> lang;
          registry_->LangReader(registry_->CountryLangRec(pair).LangIndex, lang);
          if (lang->GetInfo(type, text)) return true;
        }
      }
      return ThroughLangs(type, text);
    }
    case LOCALE_SCOUNTRY:
      // Local names come first, then the English one from the source and the fixed English one.
      // With the program's own source, CZE fails both queries, has no local name and ends as
      // "Czech Republic".
      if (ThroughLangs(LOCALE_SCOUNTRY, text)) return true;
      if (FixedLocalName() != nullptr) {
        text = FixedLocalName();
        return true;
      }
      if (ThroughLangs(LOCALE_SENGCOUNTRY, text)) return true;
      text = FixedName() != nullptr ? FixedName() : kUnknownCountry;
      return true;
    case LOCALE_SABBREVCTRYNAME:
      text = CountryIdToAbbrev(Rec().CountryId);
      return true;
    case LOCALE_SENGCOUNTRY:
      // The same candidates in the opposite preference: both English names are tried before a
      // local one.
      if (ThroughLangs(LOCALE_SENGCOUNTRY, text)) return true;
      if (FixedName() != nullptr) {
        text = FixedName();
        return true;
      }
      if (ThroughLangs(LOCALE_SCOUNTRY, text)) return true;
      text = FixedLocalName() != nullptr ? FixedLocalName() : "unknown country";
      return true;
    default:
      return ThroughLangs(type, text);
  }
}

}  // namespace

// -----------------------------------------------------------------------------------------------

namespace velt {
const BsLocaleSource& BsNoSystemLocales() {
  // A local static, so the reference stays valid until the program ends. A registry keeps asking
  // its source after construction, so the source has to outlive it.
  static const TNoSystemLocales none;
  return none;
}
}  // namespace velt

std::span<const TBsFixedLangRec> BsFixedLangs() { return kFixedLangs; }
std::span<const TBsFixedCountryRec> BsFixedCountries() { return kFixedCountries; }

uint16_t CountryAbbrevToId(std::string_view abbrev) {
  // Lower case and extra characters are accepted: "cze" and "CZEX" both give CZE. Fewer than three
  // characters, or one outside A to Z among the first three, asserts.
  const std::string a = UpperCut(abbrev, 3);
  BS_ASSERT(a.size() == 3, kUnit, kNumber, "COUNTRYABBREVTOID - invalid CTRYABBREV name");
  BS_ASSERT(std::all_of(a.begin(), a.end(), [](char c) { return c >= 'A' && c <= 'Z'; }), kUnit, kNumber,
            "COUNTRYABBREVTOID - invalid CTRYABBREV value");
  // Maps by name to kBsOtherCountryId, matching the special case in CountryIdToAbbrev, so the two
  // functions stay inverse.
  if (a == "OTH") return kBsOtherCountryId;
  return static_cast<uint16_t>((a[0] - 'A') << 10 | (a[1] - 'A') << 5 | (a[2] - 'A'));
}

std::string CountryIdToAbbrev(uint16_t id) {
  if (id == kBsOtherCountryId) return "OTH";
  // Undoes the packing: 2852 gives 2, 25 and 4, so CZE. The id is not checked; a five-bit group
  // above 25 yields a character past Z.
  return {static_cast<char>(((id >> 10) & 31) + 'A'), static_cast<char>(((id >> 5) & 31) + 'A'),
          static_cast<char>((id & 31) + 'A')};
}

TBsSysLocaleBaseReader::TBsSysLocaleBaseReader(TBsSysLocaleBaseReader** slot) : slot_(slot) {
  // A filled slot would mean a second live reader for the same place, and the release of one would
  // empty the slot of the other.
  BS_ASSERT(*slot == nullptr, kUnit, kNumber, "TBsSysLocaleBaseReader.Create - internal error");
  *slot = this;
}

int32_t TBsSysLocaleBaseReader::DoRelease() {
  // The count is kept in a local because the object may be gone by the return. The slot is emptied
  // before the delete so that the next ObtainReader call builds a new reader instead of using a
  // dangling pointer.
  const int32_t count = --refCount_;
  if (count == 0) {
    BS_ASSERT(*slot_ == this, kUnit, kNumber, "TBsSysLocaleBaseReader.Destroy - internal error");
    *slot_ = nullptr;
    delete this;
  }
  return count;
}

// -----------------------------------------------------------------------------------------------
// Registry

TBsSysLocales::TBsSysLocales(const velt::BsLocaleSource& source) : source_(source) {
  // Compare functions and the refusal of duplicates must be set before the first AddSorted; the
  // refusal is what makes a fixed row merge with a source record of the same id.
  Langs.SetItemCompare(CompareLangs);
  Langs.SetDuplicates(false);
  Countries.SetItemCompare(CompareCountries);
  Countries.SetDuplicates(false);
  CountryLangs.SetItemCompare(ComparePairs);
  CountryLangs.SetDuplicates(false);

  // Tries the ten-bit primary ids from 1 up. The ascending order matters: AddLang appends source
  // languages without sorting, and the fixed rows that follow are placed by binary search.
  for (uint16_t primary = 1; primary <= 1023; ++primary) AddLangFromSystem(primary);
  for (const TBsFixedLangRec& row : kFixedLangs)
    if (IsNeutral(row.LangId)) AddLang(row.LangId, row.Sign, &row, row.CountryId);
  // Must be taken between the two groups: specific languages sort behind this point, so neutral
  // records keep their index while the loop below adds more.
  NeutralCount = Langs.Count();

  std::string abbrev;
  for (int32_t i = 0; i < NeutralCount; ++i) {
    // The id is copied out, since adding languages may move the block and leave a reference to the
    // record dangling.
    const uint16_t primary = PRIMARYLANGID(LangRec(i).LangId);
    // Sub-languages occupy six bits; the first missing one ends the run.
    for (uint16_t sub = 1; sub < 64 && GetLocaleString(MAKELANGID(primary, sub), LOCALE_SABBREVLANGNAME, abbrev);
         ++sub)
      AddLangFromSystem(MAKELANGID(primary, sub));
    for (const TBsFixedLangRec& row : kFixedLangs)
      if (!IsNeutral(row.LangId) && PRIMARYLANGID(row.LangId) == primary)
        AddLang(row.LangId, row.Sign, &row, row.CountryId);
  }

  // Fixed rows come after the source's countries so that AddCountry can attach them to records
  // that already exist.
  for (const TBsFixedCountryRec& row : kFixedCountries) AddCountry(row.CountryId, &row);
  LinkSubLangs();
  LinkCountries();

  // The mask keeps the low byte of the id, so 0x0405 becomes 0x05 and the neutral language is
  // chosen.
  SystemLang = LangIndexFallback(static_cast<uint16_t>(source_.GetSystemDefaultLCID() & 0xFF));
  UserLang = LangIndexFallback(static_cast<uint16_t>(source_.GetUserDefaultLCID() & 0xFF));
  DefaultCountry = CountryIndexFallback(kBsOtherCountryId);
}

// Has to run while the vectors still exist. A live reader holds the address of its slot in these
// records or in the registry and writes null to it on its last release, which would hit freed
// memory afterwards.
void TBsSysLocales::CheckNoReaders() {
  BS_ASSERT(ReaderLangs == nullptr, kUnit, kNumber, "TBsSysLocales.Destroy - ReaderLangs still in use");
  BS_ASSERT(ReaderNeutralLangs == nullptr, kUnit, kNumber, "TBsSysLocales.Destroy - ReaderNeutralLangs still in use");
  BS_ASSERT(ReaderSubLangs == nullptr, kUnit, kNumber, "TBsSysLocales.Destroy - ReaderSubLangs still in use");
  for (int32_t i = 0; i < Langs.Count(); ++i) {
    BS_ASSERT(LangRec(i).ReaderSelf == nullptr, kUnit, kNumber,
              "TBsSysLocales.Destroy - LangRec.ReaderSelf still in use");
    BS_ASSERT(LangRec(i).ReaderSubLangs == nullptr, kUnit, kNumber,
              "TBsSysLocales.Destroy - LangRec.ReaderSubLangs still in use");
  }
  BS_ASSERT(ReaderCountries == nullptr, kUnit, kNumber, "TBsSysLocales.Destroy - ReaderCountries still in use");
  for (int32_t i = 0; i < Countries.Count(); ++i) {
    BS_ASSERT(CountryRec(i).ReaderSelf == nullptr, kUnit, kNumber,
              "TBsSysLocales.Destroy - CountryRec.ReaderSelf still in use");
    BS_ASSERT(CountryRec(i).ReaderLangs == nullptr, kUnit, kNumber,
              "TBsSysLocales.Destroy - CountryRec.ReaderLangs still in use");
  }
}

bool TBsSysLocales::GetLocaleString(uint16_t langId, LCTYPE type, std::string& text) const {
  if (source_.GetLocaleInfo(langId, type, text)) return true;
  // Whatever a failing source left in the text is removed, so callers can rely on empty text with
  // false.
  text.clear();
  return false;
}

void TBsSysLocales::AddLangFromSystem(uint16_t langId) {
  std::string abbrev;
  // The abbreviation doubles as the test whether the source knows the language at all.
  if (!GetLocaleString(langId, LOCALE_SABBREVLANGNAME, abbrev)) return;
  uint16_t country = kBsOtherCountryId;
  std::string countryAbbrev;
  if (GetLocaleString(langId, LOCALE_SABBREVCTRYNAME, countryAbbrev)) {
    // A country abbreviation that is not three letters A to Z leaves the language without a
    // country instead of stopping the whole registry.
    const std::string a = UpperCut(countryAbbrev, 3);
    if (a.size() == 3 && std::all_of(a.begin(), a.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
      country = CountryAbbrevToId(a);
  }
  AddLang(langId, abbrev, nullptr, country);
  // LinkCountries looks the country up by id, so it needs a record; a country shared by several
  // languages is still added once.
  if (country != kBsOtherCountryId) AddCountry(country, nullptr);
}

void TBsSysLocales::AddLang(uint16_t langId, std::string_view sign, const TBsFixedLangRec* fixed, uint16_t country) {
  // Neutral languages get two letters and specific ones three, so "ENU" becomes "EN" for 0x0009.
  // IndexOfLangBySign builds on this difference in length.
  const std::string cut = UpperCut(sign, IsNeutral(langId) ? 2 : 3);
  TBsLangRec rec{};
  rec.LangId = langId;
  std::memcpy(rec.Sign, cut.c_str(), cut.size() + 1);
  rec.NeutralIndex = kBsNoIndex;
  rec.SubLangs = -1;
  rec.Country = country;
  rec.Fixed = fixed;
  if (fixed == nullptr) {
    // No search takes place, so a caller that adds ids out of CompareLangs order would break later
    // lookups.
    Langs.Add(&rec);
    return;
  }
  int32_t found = -1;
  // A position of 0 or more means the language was new. Otherwise found points at the source's
  // record and the row only completes it.
  if (Langs.AddSorted(&rec, found) >= 0) return;
  TBsLangRec& existing = LangRec(found);
  BS_ASSERT(existing.Fixed == nullptr, kUnit, kNumber, "AddLang.AddLang - duplicate fixed definition");
  BS_ASSERT(cut == existing.Sign, kUnit, kNumber,
            velt::BsFormat("AddLang.AddLang - system (%s) and explicit language sign differs (%s)", existing.Sign,
                           cut.c_str()));
  // The country reported by the source has priority; the fixed one fills a gap.
  if (existing.Country == kBsOtherCountryId) existing.Country = fixed->CountryId;
  existing.Fixed = fixed;
}

void TBsSysLocales::AddCountry(uint16_t countryId, const TBsFixedCountryRec* fixed) {
  TBsCountryRec rec{};
  rec.CountryId = countryId;
  rec.Langs = -1;
  rec.Fixed = fixed;
  int32_t found = -1;
  // A known country is left alone when the source names it again, as several languages can share
  // one. Only a fixed row goes on to attach itself.
  if (Countries.AddSorted(&rec, found) >= 0 || fixed == nullptr) return;
  TBsCountryRec& existing = CountryRec(found);
  BS_ASSERT(existing.Fixed == nullptr, kUnit, kNumber, "TBsSysLocales.AddCountry - duplicate fixed definition");
  existing.Fixed = fixed;
}

void TBsSysLocales::LinkSubLangs() {
  // Neutral and specific records are both sorted by primary id, so j only moves forward and one
  // pass links them. A range starts as j to j and grows: specifics at 70 to 72 end as 70 and 72.
  int32_t j = NeutralCount;
  const int32_t count = Langs.Count();
  for (int32_t i = 0; i < NeutralCount; ++i) {
    const uint16_t primary = PRIMARYLANGID(LangRec(i).LangId);
    while (j < count && PRIMARYLANGID(LangRec(j).LangId) < primary) ++j;
    for (; j < count && PRIMARYLANGID(LangRec(j).LangId) == primary; ++j) {
      LangRec(j).NeutralIndex = static_cast<uint16_t>(i);
      TBsLangRec& neutral = LangRec(i);
      neutral.SubLangs = PackRange(neutral.SubLangs == -1 ? j : BsLoWord(neutral.SubLangs), j);
    }
  }
}

void TBsSysLocales::LinkCountries() {
  for (int32_t i = 0; i < Langs.Count(); ++i) {
    TBsLangRec& lang = LangRec(i);
    const uint16_t index =
        lang.Country == kBsOtherCountryId ? kBsNoIndex : IndexOfCountry(static_cast<uint16_t>(lang.Country));
    // Replaces the id by the index, so this method must run only once; a second run would take the
    // indices for ids. The other country and countries without a record leave kBsNoIndex.
    lang.Country = index;
    if (index != kBsNoIndex) {
      const TBsCountryLangRec pair{index, static_cast<uint16_t>(i)};
      int32_t found;
      CountryLangs.AddSorted(&pair, found);
    }
  }
  // Countries and pairs are both in country order, so pair walks through once. With the fixed rows
  // alone, pair 0 belongs to CZE, 1 to HUN and 2 to 10 to the nine languages of IND, which gives
  // PackRange(2, 10).
  int32_t pair = 0;
  for (int32_t j = 0; j < Countries.Count(); ++j) {
    const int32_t first = pair;
    while (pair < CountryLangs.Count() && CountryLangRec(pair).CountryIndex == j) ++pair;
    CountryRec(j).Langs = pair > first ? PackRange(first, pair - 1) : -1;
  }
}

uint16_t TBsSysLocales::IndexOfLang(uint16_t langId) {
  // CompareLangs reads nothing but the id, so a probe with the other fields zero is enough.
  TBsLangRec probe{};
  probe.LangId = langId;
  const int32_t index = Langs.Find(&probe);
  return index < 0 ? kBsNoIndex : static_cast<uint16_t>(index);
}

uint16_t TBsSysLocales::IndexOfLangBySign(std::string_view sign) {
  // Three letters name a specific language: "enu" becomes "ENU", "EN" finds the neutral record,
  // and only its sub-languages are searched. If none matches, the answer is kBsNoIndex and not the
  // neutral language.
  const std::string full = UpperCut(sign, 3);
  const std::string search = full.size() == 3 ? full.substr(0, 2) : full;
  int32_t neutral = -1;
  // The first match wins where neutral languages share a sign: "KA" gives 0x37 before 0x4B.
  for (int32_t i = 0; i < NeutralCount && neutral < 0; ++i)
    if (search == LangRec(i).Sign) neutral = i;
  if (neutral < 0) return kBsNoIndex;
  if (full.size() < 3) return static_cast<uint16_t>(neutral);
  const int32_t range = LangRec(neutral).SubLangs;
  if (range == -1) return kBsNoIndex;
  for (int32_t i = BsLoWord(range); i <= BsHiWord(range); ++i)
    if (full == LangRec(i).Sign) return static_cast<uint16_t>(i);
  return kBsNoIndex;
}

uint16_t TBsSysLocales::LangIndexFallback(uint16_t langId) {
  // Goes from the id itself to its neutral language, then to English and Czech. If German is
  // present only as 0x07, 0x0C07 ends there.
  for (uint16_t id : {langId, PRIMARYLANGID(langId), uint16_t{0x09}, uint16_t{0x05}}) {
    const uint16_t index = IndexOfLang(id);
    if (index != kBsNoIndex) return index;
  }
  return 0;
}

uint16_t TBsSysLocales::IndexOfCountry(uint16_t countryId) {
  TBsCountryRec probe{};
  probe.CountryId = countryId;
  const int32_t index = Countries.Find(&probe);
  return index < 0 ? kBsNoIndex : static_cast<uint16_t>(index);
}

uint16_t TBsSysLocales::CountryIndexFallback(uint16_t countryId) {
  // An unknown country ends at the record for the other country, which the constructor adds from
  // the fixed rows.
  for (uint16_t id : {countryId, kBsOtherCountryId}) {
    const uint16_t index = IndexOfCountry(id);
    if (index != kBsNoIndex) return index;
  }
  return 0;
}

// -----------------------------------------------------------------------------------------------
// The registry's interface face

void TBsSysLocalesReader::LangReader(uint16_t index, velt::BsIntf<IBsSysLang>& lang) {
  lang.Reset();
  // kBsNoIndex passes through as an empty handle, which the Find methods use as their answer for
  // not found.
  if (index == kBsNoIndex) return;
  ObtainReader<TBsSysLocaleLangReader>(LangRec(index).ReaderSelf, lang, this, index);
}

void TBsSysLocalesReader::CountryReader(uint16_t index, velt::BsIntf<IBsSysCountry>& country) {
  country.Reset();
  if (index == kBsNoIndex) return;
  ObtainReader<TBsSysLocaleCountryReader>(CountryRec(index).ReaderSelf, country, this, index);
}

void TBsSysLocalesReader::LangsReader(TBsSysLocaleBaseReader*& slot, int32_t first, int32_t last,
                                      velt::BsIntf<IBsSysLangs>& langs) {
  langs.Reset();
  // One reader class serves the full, neutral and specific lists as well as the sub-languages of
  // one neutral record; the slot tells them apart.
  ObtainReader<TBsSysLocaleLangsReader>(slot, langs, this, first, last);
}

void TBsSysLocalesReader::CountryLangsReader(TBsSysLocaleBaseReader*& slot, int32_t first, int32_t last,
                                             velt::BsIntf<IBsSysLangs>& langs) {
  langs.Reset();
  ObtainReader<TBsSysLocaleCountryLangsReader>(slot, langs, this, first, last);
}

void TBsSysLocalesReader::GetLangs(velt::BsIntf<IBsSysLangs>& langs) {
  LangsReader(ReaderLangs, 0, Langs.Count() - 1, langs);
}

void TBsSysLocalesReader::GetNeutralLangs(velt::BsIntf<IBsSysLangs>& langs) {
  LangsReader(ReaderNeutralLangs, 0, NeutralCount - 1, langs);
}

void TBsSysLocalesReader::GetSubLangs(velt::BsIntf<IBsSysLangs>& langs) {
  LangsReader(ReaderSubLangs, NeutralCount, Langs.Count() - 1, langs);
}

bool TBsSysLocalesReader::FindLang(uint16_t langId, velt::BsIntf<IBsSysLang>& lang) {
  LangReader(IndexOfLang(langId), lang);
  return static_cast<bool>(lang);
}

bool TBsSysLocalesReader::FindLangBySign(std::string_view sign, velt::BsIntf<IBsSysLang>& lang) {
  LangReader(IndexOfLangBySign(sign), lang);
  return static_cast<bool>(lang);
}

void TBsSysLocalesReader::GetSystemLang(velt::BsIntf<IBsSysLang>& lang) { LangReader(SystemLang, lang); }

void TBsSysLocalesReader::GetUserLang(velt::BsIntf<IBsSysLang>& lang) { LangReader(UserLang, lang); }

void TBsSysLocalesReader::GetCountries(velt::BsIntf<IBsSysCountries>& countries) {
  countries.Reset();
  ObtainReader<TBsSysLocaleCountriesReader>(ReaderCountries, countries, this, 0, Countries.Count() - 1);
}

bool TBsSysLocalesReader::FindCountry(uint16_t countryId, velt::BsIntf<IBsSysCountry>& country) {
  CountryReader(IndexOfCountry(countryId), country);
  return static_cast<bool>(country);
}

bool TBsSysLocalesReader::FindCountryByAbbrev(std::string_view abbrev, velt::BsIntf<IBsSysCountry>& country) {
  // Emptied first because CountryAbbrevToId asserts on malformed text, and the caller would
  // otherwise keep the earlier country.
  country.Reset();
  return FindCountry(CountryAbbrevToId(abbrev), country);
}

void TBsSysLocalesReader::GetDefaultCountry(velt::BsIntf<IBsSysCountry>& country) {
  CountryReader(DefaultCountry, country);
}

void TBsSysLocalesReader::ListLangs(std::vector<std::string>& list) {
  std::vector<std::array<std::string, 5>> rows;
  const auto addRow = [&](int32_t index, bool specific) {
    velt::BsIntf<IBsSysLang> lang;
    LangReader(static_cast<uint16_t>(index), lang);
    std::array<std::string, 5> row;
    lang->GetSign(row[0]);
    // The blank sets specific languages one step in below their neutral one.
    if (specific) row[0] = " " + row[0];
    row[1] = velt::BsFormat("0x%4.4X", lang->GetLangId());
    lang->GetEnglishName(row[2]);
    lang->GetName(row[3]);
    velt::BsIntf<IBsSysCountry> country;
    if (lang->GetCountry(country)) country->GetAbbrev(row[4]);
    rows.push_back(std::move(row));
  };
  // Neutral and specific languages lie in separate parts of Langs, so the range is followed here
  // to put each neutral one directly ahead of its own.
  for (int32_t i = 0; i < NeutralCount; ++i) {
    addRow(i, false);
    const int32_t range = LangRec(i).SubLangs;
    if (range != -1)
      for (int32_t j = BsLoWord(range); j <= BsHiWord(range); ++j) addRow(j, true);
  }
  AppendColumns(rows, list);
}

void TBsSysLocalesReader::ListCountries(std::vector<std::string>& list) {
  std::vector<std::array<std::string, 5>> rows;
  for (int32_t j = 0; j < Countries.Count(); ++j) {
    velt::BsIntf<IBsSysCountry> country;
    CountryReader(static_cast<uint16_t>(j), country);
    std::array<std::string, 5> row;
    country->GetAbbrev(row[0]);
    row[1] = velt::BsFormat("0x%4.4X", country->GetCountryId());
    country->GetEnglishName(row[2]);
    country->GetName(row[3]);
    velt::BsIntf<IBsSysLangs> langs;
    // The other country has no pairs, so its last column stays empty. For India the signs follow
    // pair order and begin with HI, PA and GU when only the fixed rows are present.
    if (country->GetLangs(langs)) {
      for (int32_t k = langs->Low(); k <= langs->High(); ++k) {
        velt::BsIntf<IBsSysLang> lang;
        langs->Items(k, lang);
        std::string sign;
        lang->GetSign(sign);
        row[4] = BsJoinNonEmpty(row[4], sign, ",");
      }
    }
    rows.push_back(std::move(row));
  }
  AppendColumns(rows, list);
}

IBsSysLocales* GetSysLocales() {
  // Declared first so that it is destroyed last, since the registry refers to it. Both are built
  // on the first call, and the caller gets a pointer it must not delete.
  static const TProgramLocales locales;
  static TBsSysLocalesReader registry(locales);
  return &registry;
}

std::string GetCountryName(uint16_t countryId) {
  velt::BsIntf<IBsSysCountry> country;
  // An unknown id gives an empty string, whereas a registered country without a name gives the
  // unknown-country text.
  std::string name;
  if (GetSysLocales()->FindCountry(countryId, country)) country->GetName(name);
  return name;
}
