#pragma once
// The module's one registry of languages and countries, and the readers through which the rest of
// the module reaches it. The registry joins what the platform's locale service reports with two
// fixed tables compiled in (66 neutral languages, 7 countries); it is built completely on first
// use, never changes afterwards and lives until the module unloads. It answers lookups by language
// identifier (LANGID), by a two- or three-letter language sign and by country. Language signs
// become the extensions of the language-module files.
//
// Readers are small reference-counted objects bound to one record or range; each record keeps at
// most one live reader per kind and hands the same one out while any reference to it exists.
// The interfaces are plain abstract classes with AddRef and Release; velt::BsIntf holds a
// reference. Everything runs on the main thread.
//
// This machine has no locale service of its own: velt::BsNoSystemLocales answers no locale value,
// so the registry holds the fixed tables alone and every name comes from them through the
// readers' fallbacks. A locale source with data can be given to a registry built by hand.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BsFastVector.h"

// Locale value kinds, as the platform numbers them.
using LCTYPE = uint32_t;
inline constexpr LCTYPE LOCALE_SLANGUAGE = 0x00000002;
inline constexpr LCTYPE LOCALE_SABBREVLANGNAME = 0x00000003;
inline constexpr LCTYPE LOCALE_SCOUNTRY = 0x00000006;
inline constexpr LCTYPE LOCALE_SABBREVCTRYNAME = 0x00000007;
inline constexpr LCTYPE LOCALE_SENGLANGUAGE = 0x00001001;
inline constexpr LCTYPE LOCALE_SENGCOUNTRY = 0x00001002;
inline constexpr LCTYPE LOCALE_IDEFAULTANSICODEPAGE = 0x00001004;

inline constexpr uint16_t MAKELANGID(uint16_t primary, uint16_t sub) { return static_cast<uint16_t>(sub << 10 | primary); }
inline constexpr uint16_t PRIMARYLANGID(uint16_t langId) { return langId & 0x3FF; }
inline constexpr uint16_t SUBLANGID(uint16_t langId) { return langId >> 10; }

// Index or identifier that marks "none"; the country id 0xFFFF is also the "OTH" country.
inline constexpr uint16_t kBsNoIndex = 0xFFFF;
inline constexpr uint16_t kBsOtherCountryId = 0xFFFF;

namespace velt {

// What the registry asks of the platform's locale service.
class BsLocaleSource {
 public:
  virtual ~BsLocaleSource() = default;
  // One locale value of the locale (langId, sort 0); false and nothing when there is none.
  virtual bool GetLocaleInfo(uint16_t langId, LCTYPE type, std::string& text) const = 0;
  virtual uint32_t GetSystemDefaultLCID() const = 0;
  virtual uint32_t GetUserDefaultLCID() const = 0;
};

// The locale service of this machine: no values, and the neutral locale 0 as both defaults.
const BsLocaleSource& BsNoSystemLocales();

// The reference counting of the readers' interfaces.
class IBsUnknown {
 public:
  virtual int32_t AddRef() = 0;
  virtual int32_t Release() = 0;

 protected:
  ~IBsUnknown() = default;
};

// Holds one reference to an interface, like an interface variable: nil, or counted.
template <class I>
class BsIntf {
 public:
  BsIntf() = default;
  BsIntf(I* intf) : intf_(intf) {  // NOLINT: takes a new reference, as an assignment would
    if (intf_) intf_->AddRef();
  }
  BsIntf(const BsIntf& other) : BsIntf(other.intf_) {}
  BsIntf(BsIntf&& other) noexcept : intf_(std::exchange(other.intf_, nullptr)) {}
  BsIntf& operator=(BsIntf other) noexcept {
    std::swap(intf_, other.intf_);
    return *this;
  }
  ~BsIntf() {
    if (intf_) intf_->Release();
  }
  void Reset() { BsIntf().Swap(*this); }
  void Swap(BsIntf& other) noexcept { std::swap(intf_, other.intf_); }
  I* get() const { return intf_; }
  I* operator->() const { return intf_; }
  explicit operator bool() const { return intf_ != nullptr; }

 private:
  I* intf_ = nullptr;
};

}  // namespace velt

class IBsSysLang;
class IBsSysLangs;
class IBsSysCountry;
class IBsSysCountries;

class IBsSysLocales : public velt::IBsUnknown {
 public:
  // All languages, neutral ones first.
  virtual void GetLangs(velt::BsIntf<IBsSysLangs>& langs) = 0;
  virtual void GetNeutralLangs(velt::BsIntf<IBsSysLangs>& langs) = 0;
  virtual void GetSubLangs(velt::BsIntf<IBsSysLangs>& langs) = 0;
  virtual bool FindLang(uint16_t langId, velt::BsIntf<IBsSysLang>& lang) = 0;
  virtual bool FindLangBySign(std::string_view sign, velt::BsIntf<IBsSysLang>& lang) = 0;
  virtual void GetSystemLang(velt::BsIntf<IBsSysLang>& lang) = 0;
  virtual void GetUserLang(velt::BsIntf<IBsSysLang>& lang) = 0;
  // Diagnostic listing: one row per language, each neutral one followed by its specific ones.
  virtual void ListLangs(std::vector<std::string>& list) = 0;
  virtual void GetCountries(velt::BsIntf<IBsSysCountries>& countries) = 0;
  virtual bool FindCountry(uint16_t countryId, velt::BsIntf<IBsSysCountry>& country) = 0;
  virtual bool FindCountryByAbbrev(std::string_view abbrev, velt::BsIntf<IBsSysCountry>& country) = 0;
  virtual void GetDefaultCountry(velt::BsIntf<IBsSysCountry>& country) = 0;
  virtual void ListCountries(std::vector<std::string>& list) = 0;

 protected:
  ~IBsSysLocales() = default;
};

class IBsSysLang : public velt::IBsUnknown {
 public:
  virtual uint16_t GetLangId() = 0;
  virtual void GetSign(std::string& sign) = 0;
  virtual bool GetName(std::string& name) = 0;
  virtual bool GetEnglishName(std::string& name) = 0;
  // The character set of the language's default ANSI code page; 1 (DEFAULT_CHARSET) without one.
  virtual uint8_t GetCharset() = 0;
  virtual bool GetInfo(LCTYPE type, std::string& text) = 0;
  virtual bool GetNeutral(velt::BsIntf<IBsSysLang>& neutral) = 0;
  virtual bool GetSubLangs(velt::BsIntf<IBsSysLangs>& langs) = 0;
  virtual bool GetCountry(velt::BsIntf<IBsSysCountry>& country) = 0;

 protected:
  ~IBsSysLang() = default;
};

class IBsSysLangs : public velt::IBsUnknown {
 public:
  virtual int32_t Count() = 0;
  virtual int32_t Low() = 0;
  virtual int32_t High() = 0;
  virtual void Items(int32_t index, velt::BsIntf<IBsSysLang>& lang) = 0;

 protected:
  ~IBsSysLangs() = default;
};

class IBsSysCountry : public velt::IBsUnknown {
 public:
  virtual uint16_t GetCountryId() = 0;
  virtual void GetAbbrev(std::string& abbrev) = 0;
  virtual bool GetName(std::string& name) = 0;
  virtual bool GetEnglishName(std::string& name) = 0;
  virtual bool GetInfo(LCTYPE type, std::string& text) = 0;
  virtual bool GetLangs(velt::BsIntf<IBsSysLangs>& langs) = 0;

 protected:
  ~IBsSysCountry() = default;
};

class IBsSysCountries : public velt::IBsUnknown {
 public:
  virtual int32_t Count() = 0;
  virtual int32_t Low() = 0;
  virtual int32_t High() = 0;
  virtual void Items(int32_t index, velt::BsIntf<IBsSysCountry>& country) = 0;

 protected:
  ~IBsSysCountries() = default;
};

// Fixed rows compiled into the module.
struct TBsFixedLangRec {
  uint16_t LangId;
  const char* Sign;
  const char* Name;  // English
  uint16_t CountryId;
};

struct TBsFixedCountryRec {
  uint16_t CountryId;
  const char* Name;       // English
  const char* LocalName;  // nil when none
};

std::span<const TBsFixedLangRec> BsFixedLangs();
std::span<const TBsFixedCountryRec> BsFixedCountries();

class TBsSysLocaleBaseReader;

// Records of the registry's vectors (raw bytes in a fast vector, so trivially copyable).
struct TBsLangRec {
  uint16_t LangId;
  char Sign[4];
  uint16_t NeutralIndex;  // of a specific language; kBsNoIndex otherwise
  int32_t SubLangs;       // first index low 16 bits, last high 16 bits; -1 when none
  int32_t Country;        // country id while building; then country index or kBsNoIndex
  const TBsFixedLangRec* Fixed;
  TBsSysLocaleBaseReader* ReaderSelf;
  TBsSysLocaleBaseReader* ReaderSubLangs;
};

struct TBsCountryRec {
  uint16_t CountryId;
  int32_t Langs;  // first and last pair index, low and high 16 bits; -1 when none
  const TBsFixedCountryRec* Fixed;
  TBsSysLocaleBaseReader* ReaderSelf;
  TBsSysLocaleBaseReader* ReaderLangs;
};

struct TBsCountryLangRec {
  uint16_t CountryIndex;
  uint16_t LangIndex;
};

uint16_t CountryAbbrevToId(std::string_view abbrev);
std::string CountryIdToAbbrev(uint16_t id);

class TBsSysLocales {
 public:
  explicit TBsSysLocales(const velt::BsLocaleSource& source = velt::BsNoSystemLocales());
  TBsSysLocales(const TBsSysLocales&) = delete;
  TBsSysLocales& operator=(const TBsSysLocales&) = delete;
  // Destruction requires that no reader is alive; a destructor cannot raise, so whoever frees a
  // registry checks that with CheckNoReaders first.
  virtual ~TBsSysLocales() = default;

  bool GetLocaleString(uint16_t langId, LCTYPE type, std::string& text) const;

  uint16_t IndexOfLang(uint16_t langId);
  uint16_t IndexOfLangBySign(std::string_view sign);
  uint16_t LangIndexFallback(uint16_t langId);
  uint16_t IndexOfCountry(uint16_t countryId);
  uint16_t CountryIndexFallback(uint16_t countryId);

  int32_t LangCount() const { return Langs.Count(); }
  int32_t GetNeutralCount() const { return NeutralCount; }
  int32_t CountryCount() const { return Countries.Count(); }
  TBsLangRec& LangRec(int32_t index) { return Langs.Item<TBsLangRec>(index); }
  TBsCountryRec& CountryRec(int32_t index) { return Countries.Item<TBsCountryRec>(index); }
  TBsCountryLangRec& CountryLangRec(int32_t index) { return CountryLangs.Item<TBsCountryLangRec>(index); }

  // The preconditions of destruction: every reader slot is empty.
  void CheckNoReaders();

 protected:
  TBsFastVector Langs{sizeof(TBsLangRec)};
  int32_t NeutralCount = 0;
  uint16_t SystemLang = kBsNoIndex;
  uint16_t UserLang = kBsNoIndex;
  TBsFastVector Countries{sizeof(TBsCountryRec)};
  TBsFastVector CountryLangs{sizeof(TBsCountryLangRec)};
  uint16_t DefaultCountry = kBsNoIndex;
  TBsSysLocaleBaseReader* ReaderLangs = nullptr;
  TBsSysLocaleBaseReader* ReaderNeutralLangs = nullptr;
  TBsSysLocaleBaseReader* ReaderSubLangs = nullptr;
  TBsSysLocaleBaseReader* ReaderCountries = nullptr;

 private:
  void AddLang(uint16_t langId, std::string_view sign, const TBsFixedLangRec* fixed, uint16_t country);
  void AddCountry(uint16_t countryId, const TBsFixedCountryRec* fixed);
  void AddLangFromSystem(uint16_t langId);
  void LinkSubLangs();
  void LinkCountries();

  const velt::BsLocaleSource& source_;
};

// The registry with its interface face; not reference-counted (AddRef and Release answer -1).
// The interface is the first base, so calls through it need no this-adjusting thunks.
class TBsSysLocalesReader : public IBsSysLocales, public TBsSysLocales {
 public:
  using TBsSysLocales::TBsSysLocales;

  int32_t AddRef() override { return -1; }
  int32_t Release() override { return -1; }

  void GetLangs(velt::BsIntf<IBsSysLangs>& langs) override;
  void GetNeutralLangs(velt::BsIntf<IBsSysLangs>& langs) override;
  void GetSubLangs(velt::BsIntf<IBsSysLangs>& langs) override;
  bool FindLang(uint16_t langId, velt::BsIntf<IBsSysLang>& lang) override;
  bool FindLangBySign(std::string_view sign, velt::BsIntf<IBsSysLang>& lang) override;
  void GetSystemLang(velt::BsIntf<IBsSysLang>& lang) override;
  void GetUserLang(velt::BsIntf<IBsSysLang>& lang) override;
  void ListLangs(std::vector<std::string>& list) override;
  void GetCountries(velt::BsIntf<IBsSysCountries>& countries) override;
  bool FindCountry(uint16_t countryId, velt::BsIntf<IBsSysCountry>& country) override;
  bool FindCountryByAbbrev(std::string_view abbrev, velt::BsIntf<IBsSysCountry>& country) override;
  void GetDefaultCountry(velt::BsIntf<IBsSysCountry>& country) override;
  void ListCountries(std::vector<std::string>& list) override;

  // Reader of one record (nil for kBsNoIndex), as every lookup hands it out.
  void LangReader(uint16_t index, velt::BsIntf<IBsSysLang>& lang);
  void CountryReader(uint16_t index, velt::BsIntf<IBsSysCountry>& country);
  void LangsReader(TBsSysLocaleBaseReader*& slot, int32_t first, int32_t last, velt::BsIntf<IBsSysLangs>& langs);
  void CountryLangsReader(TBsSysLocaleBaseReader*& slot, int32_t first, int32_t last,
                          velt::BsIntf<IBsSysLangs>& langs);
};

// The module's registry, built on first call on the program's locale service (which names Czech
// in Czech, "čeština"); its interface is not reference-counted.
IBsSysLocales* GetSysLocales();

// The name of a country as its reader gives it; empty when the registry has no such country.
std::string GetCountryName(uint16_t countryId);

// Base of the readers: remembers the slot that caches it and clears it when the last reference
// goes.
class TBsSysLocaleBaseReader {
 public:
  explicit TBsSysLocaleBaseReader(TBsSysLocaleBaseReader** slot);
  virtual ~TBsSysLocaleBaseReader() = default;
  TBsSysLocaleBaseReader(const TBsSysLocaleBaseReader&) = delete;
  TBsSysLocaleBaseReader& operator=(const TBsSysLocaleBaseReader&) = delete;

 protected:
  int32_t DoAddRef() { return ++refCount_; }
  int32_t DoRelease();

 private:
  TBsSysLocaleBaseReader** slot_;
  int32_t refCount_ = 0;
};
