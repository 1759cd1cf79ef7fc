/*
 * Keeps the process-wide state behind report texts and fills it in a fixed order. Units first
 * register their base-id variables; InitializeOutLang then reads the index library, writes a base
 * into each registered variable and, only if that succeeded, lists the report languages.
 * LoadOutLanguage picks one of that list, loads its texts and installs GetOutText as the lookup
 * behind ReportText. Binary input goes through one bounds-checked reader, so a truncated stream
 * ends in EReadError. FinalizeOutLang returns the state to its start, after which units have to
 * register again.
 */
#include "WRStrRes.h"

#include "BsLocale.h"
#include "ComStreams.h"
#include "KVInitExit.h"
#include "KVMessage.h"
#include "KVModuleInfo.h"
#include "FClasses.h"
#include "KVModule.h"
#include "String_Common.h"
#include "Utf16.h"
#include "WRTransl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace velt {

namespace {

struct OutLangState {
  TModIndexTable units;
  // Set only once every registered variable has its base; RegisterOutTextUnit and
  // InitializeOutLang both depend on it.
  bool index_applied = false;
  // Tells a loaded but empty text table from no table at all; GetOutText raises its internal error
  // on this flag.
  bool loaded = false;
  bool initialized = false;
  TReportTexts texts;
  std::string sign;
};

// A function-local static is built on first use, so units that register during static
// initialization find it ready whatever the order of the source files.
OutLangState& State() {
  static OutLangState state;
  return state;
}

// Changes ASCII letters only and ignores the locale; the bytes of multi-byte UTF-8 characters pass
// through as they are.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Low byte first whatever the machine's byte order: 300 (0x12C) becomes 2C 01 00 00. The unsigned
// copy keeps the shifts well defined for negative values.
void PutInt(std::vector<std::uint8_t>& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

// Reads little-endian values from a byte vector that it only refers to, so the vector must outlive
// it. Each read calls Need before touching a byte, which keeps pos_ within the size and Remaining
// from wrapping round.
class ByteReader {
 public:
  explicit ByteReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  std::int32_t Int() {
    Need(4);
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= std::uint32_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(u);
  }
  std::uint16_t Unit() {
    Need(2);
    const auto u = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return u;
  }
  std::string Bytes(std::size_t n) {
    Need(n);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  void Need(std::size_t n) const {
    if (n > Remaining()) throw EReadError(kDamagedStreamText);
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0;
};

std::string WithoutExtension(const std::string& file_name) {
  const auto slash = file_name.find_last_of('/');
  const auto dot = file_name.find_last_of('.');
  // A dot before the last slash belongs to a folder: "/opt/a.b/Ilvar" comes back whole, while
  // "/opt/libIlvarmod.so" gives "/opt/libIlvarmod".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file_name;
  return file_name.substr(0, dot);
}

// Asks the host object when the module has one, else takes the application's own setting. The
// host's result code is not looked at; a sign left empty becomes "CS" in LoadOutLanguage.
std::string HostLanguage() {
  std::string sign;
  if (TVeltModule* module = VeltModule(); module && module->Host())
    module->Host()->GetLanguage(&sign);
  else
    sign = ModuleApplication().language;
  return sign;
}

}  // namespace

std::string OutTextUnitName(const std::string& unit_name) {
  return "OBI_" + Upper(unit_name) + "_PAS";
}

// Keeps the pointer itself, since ApplyResIndexTable writes through it later; the variable must
// live as long as its entry.
void RegisterOutTextUnit(const std::string& name, std::int32_t* base_id) {
  auto& state = State();
  for (TModIndexEntry& unit : state.units) {
    if (unit.name != name) continue;
    // The same variable registered twice is stored once.
    if (base_id != unit.base &&
        std::find(unit.more.begin(), unit.more.end(), base_id) == unit.more.end())
      unit.more.push_back(base_id);
    if (state.index_applied) *base_id = *unit.base;
    return;
  }
  state.units.push_back({name, base_id, {}});
}

const TModIndexTable& ModIndexTable() { return State().units; }

std::vector<std::uint8_t> WriteResIndexStream(const TResIndexTable& table) {
  std::vector<std::uint8_t> out;
  PutInt(out, 1);
  PutInt(out, static_cast<std::int32_t>(table.size()));
  for (const auto& e : table) {
    const std::u16string name = Utf8ToUtf16(e.name);
    // The length counts UTF-16 code units, not characters or bytes, so a character outside the
    // basic plane counts as two.
    PutInt(out, static_cast<std::int32_t>(name.size()));
    for (char16_t u : name) {
      out.push_back(static_cast<std::uint8_t>(u & 0xFF));
      out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    PutInt(out, e.base);
  }
  return out;
}

TResIndexTable ReadResIndexStream(const std::vector<std::uint8_t>& bytes) {
  ByteReader in(bytes);
  in.Int();  // format, not interpreted
  const std::int32_t count = in.Int();
  // Every entry takes at least 8 bytes.
  if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / 8) throw EReadError(kDamagedStreamText);
  TResIndexTable table;
  table.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t n = in.Int();
    // Checked before the loop by division, so that a huge length cannot overflow a multiplication.
    if (n < 0 || static_cast<std::size_t>(n) > in.Remaining() / 2) throw EReadError(kDamagedStreamText);
    std::string name;
    for (std::int32_t k = 0; k < n; ++k) {
      std::uint32_t cp = in.Unit();
      // A high surrogate takes the next unit with it, provided the name has one left: D83D DE00
      // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of k keeps the count in
      // code units.
      if (cp >= 0xD800 && cp < 0xDC00 && k + 1 < n) {
        const std::uint32_t low = in.Unit();
        ++k;
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      }
      AppendUtf8(name, cp);
    }
    table.push_back({std::move(name), in.Int()});
  }
  return table;
}

void ApplyResIndexTable(const TResIndexTable& table) {
  auto& state = State();
  // Registered names are unique, so equal counts together with the search below mean that index
  // and units match one to one, in whatever order.
  if (table.size() != state.units.size()) RaiseInternalError("WRStrRes", 2);
  for (const auto& unit : state.units) {
    const TResIndexEntry* found = nullptr;
    for (const auto& e : table)
      if (e.name == unit.name) {
        found = &e;
        break;
      }
    if (!found) RaiseInternalError("WRStrRes", 3);
    *unit.base = found->base;
    for (std::int32_t* also : unit.more) *also = found->base;
  }
  state.index_applied = true;
}

bool IndexApplied() { return State().index_applied; }

void WriteModIndexTable(const std::string& file_name) {
  std::ofstream file(file_name, std::ios::binary | std::ios::trunc);
  if (!file) throw EFCreateError("Nelze vytvořit soubor \"" + file_name + "\".");
  for (const auto& unit : State().units) file << unit.name << "\r\n";
  // Flushing here brings out write errors, such as a full disk, that the stream's destructor would
  // swallow.
  if (!file.flush()) throw EWriteError();
}

void WriteModIndexTableWide(const char16_t* file_name) {
  WriteModIndexTable(file_name ? Utf16ToUtf8(file_name) : std::string());
}

TReportTexts ReadReportTextTable(const std::vector<std::uint8_t>& bytes,
                                 const std::string& file_name) {
  ByteReader in(bytes);
  // Input shorter than 8 bytes already fails in Bytes with the damaged-stream text; this message
  // is for a file of another kind.
  if (in.Bytes(8) != "VELTSTR1") throw EReadError("Není knihovna textů výstupu: " + file_name);
  const std::int32_t count = in.Int();
  if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / 8) throw EReadError(kDamagedStreamText);
  TReportTexts texts;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t id = in.Int();
    const std::int32_t n = in.Int();
    if (n < 0) throw EReadError(kDamagedStreamText);
    // An id that occurs twice keeps its later text.
    texts[id] = in.Bytes(static_cast<std::size_t>(n));
  }
  return texts;
}

TReportTexts ReadReportTextFile(const std::string& file_name) {
  std::ifstream file(file_name, std::ios::binary);
  if (!file) throw EFOpenError("Nelze otevřít soubor \"" + file_name + "\".");
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  return ReadReportTextTable(bytes, file_name);
}

TReportTexts ReadReportTextLibrary(const std::string& file_name) {
  const TLanguageModuleAccess& access = LanguageModuleAccess();
  void* library = access.load ? access.load(file_name) : nullptr;
  if (!library) return ReadReportTextFile(file_name);
  auto proc = reinterpret_cast<TReportTextTableProc>(
      access.symbol ? access.symbol(library, "VeltReportTextTable") : nullptr);
  TReportTexts texts;
  try {
    // Thrown inside the try so that the library is freed on this path too.
    if (!proc) throw EReadError("Není knihovna textů výstupu: " + file_name);
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    proc(&data, &size);
    // The texts are copied, so the library need not stay loaded.
    texts = ReadReportTextTable(std::vector<std::uint8_t>(data, data + (data ? size : 0)), file_name);
  } catch (...) {
    access.free(library);
    throw;
  }
  access.free(library);
  return texts;
}

void WriteResIndexTableTo(com::IStream* stream, const TResIndexTable& table) {
  const std::vector<std::uint8_t> bytes = WriteResIndexStream(table);
  com::ULONG written = 0;
  com::OleCheck(stream->Write(bytes.data(), static_cast<com::ULONG>(bytes.size()), &written));
}

namespace {

TResIndexTable ReadResIndexTable(void* library) {
  const TLanguageModuleAccess& access = LanguageModuleAccess();
  auto proc = reinterpret_cast<TWriteResIndexTableProc>(
      access.symbol(library, "VeltWriteResIndexTable"));
  // An empty table makes ApplyResIndexTable raise internal error 2 whenever units are registered.
  if (!proc) return {};
  com::ComPtr<com::IStream> stream = com::CreateMemoryStream();
  proc(stream.Get());
  return ReadResIndexStream(com::MemoryStreamBytes(stream.Get()));
}

void InitializeConst() {
  auto& state = State();
  // Fetched outside the try because the handler below needs it for its message.
  const std::string module_long = GetModuleFileNameLong();
  try {
    // A second application without FinalizeOutLang in between is an error.
    if (state.index_applied) RaiseInternalError("WRStrRes", 4);
    const TLanguageModuleAccess& access = LanguageModuleAccess();
    const std::string module_name = access.module_file_name();
    const std::string library_name = WithoutExtension(module_name) + "Out.so";
    std::error_code ec;
    if (std::filesystem::exists(library_name, ec) &&
        access.file_version(library_name) == access.file_version(module_name)) {
      if (void* library = access.load(library_name)) {
        try {
          ApplyResIndexTable(ReadResIndexTable(library));
        } catch (...) {
          access.free(library);
          throw;
        }
        access.free(library);
      }
    } else if (!state.units.empty()) {
      AppMessageDlg(module_long +
                        " Jazykové moduly výstupů jsou špatně nainstalovány - proveďte znovu "
                        "instalaci!",
                    mkError, mbOK, 0, -1);
      HaltAfterInstallationError();
    }
  } catch (const Exception& e) {
    AppMessageDlg(module_long + " WRStrRes.InitializeConst: " + e.what(), mkError, mbOK, 0, -1);
  }
}

}  // namespace

void InitializeOutLang() {
  auto& state = State();
  if (state.initialized) return;
  // Set before the work starts, so a failed start is not tried again on the next call.
  state.initialized = true;
  try {
    InitializeConst();
    if (state.index_applied) InitializeOutLangList();
  } catch (const Exception& e) {
    char text[1024];
    std::snprintf(text, sizeof text, "%s: interní chyba inicializace\r(%s)", "InitializeOutLang",
                  e.what());
    AppMessageDlg(GetModuleFileNameLong() + " " + text, mkError, mbOK, 0, -1);
    throw;
  }
}

void RegisterOutLangUnit() { RegisterUnitProcs(InitializeOutLang, nullptr, "WRStrRes"); }

void InitializeOutLangList() {
  // The list is built once; FinalizeOutLang has to clear it before it can be built anew.
  if (OutLangList()) RaiseInternalError("WRTransl", 1);
  const TLanguageModuleAccess& access = LanguageModuleAccess();
  const std::string module_name = access.module_file_name();
  const std::string module_version = access.file_version(module_name);
  SetOutLangList(NewLangList());
  velt::BsIntf<IBsSysLangs> langs;
  GetSysLocales()->GetLangs(langs);
  for (std::int32_t i = langs->Low(); i <= langs->High(); ++i) {
    velt::BsIntf<IBsSysLang> lang;
    langs->Items(i, lang);
    std::string sign;
    lang->GetSign(sign);
    // For module "libIlvarmod.so" and sign "CS" this looks for "libIlvarmodOut.CS".
    const std::string candidate = WithoutExtension(module_name) + "Out." + sign;
    std::error_code ec;
    if (!std::filesystem::exists(candidate, ec)) continue;
    // Libraries of another version are passed over, as their text ids need not fit the bases of
    // this module's index.
    if (access.file_version(candidate) != module_version) continue;
    std::string name;
    lang->GetName(name);
    OutLangList()->Add(new TVeltLang(sign, name, candidate, lang->GetLangId()));
  }
  CheckLanguageInstallation();
}

void LoadOutLanguage(const std::string& sign) {
  auto& state = State();
  if (state.units.empty()) return;
  std::string wanted = sign.empty() ? HostLanguage() : sign;
  if (wanted.empty()) wanted = "CS";
  TWRCollection* list = OutLangList();
  TVeltLang* chosen = FindLangBySign(list, wanted);
  if (!chosen) chosen = FindLangBySign(list, "EN");
  if (!chosen) chosen = FindLangBySign(list, "CS");
  if (!chosen && list && list->GetCount() > 0) chosen = LangAt(*list, 0);
  // The old language is dropped before the new one is read, so after a failure no texts are
  // loaded, rather than those of the previous language.
  state.texts.clear();
  state.loaded = false;
  state.sign.clear();
  if (!chosen) return;
  try {
    state.texts = ReadReportTextLibrary(chosen->FileName);
    state.loaded = true;
    state.sign = chosen->Sign;
    // From here on ReportText reaches GetOutText. The lookup stays installed after
    // FinalizeOutLang, where the cleared loaded flag makes it raise the internal error.
    SetReportTextLookup(&GetOutText);
  } catch (const Exception&) {
    // A library that cannot be read counts as none: report texts then say so.
  }
}

const std::string& LoadedOutLanguage() { return State().sign; }

std::string GetOutText(std::int32_t id) {
  const auto& state = State();
  if (!state.loaded) RaiseInternalError("WRStrRes", 1, "(No LangModul)");
  const auto it = state.texts.find(id);
  // A missing id yields a visible text, such as "(No Index text 42)", so the report can still be
  // finished.
  if (it == state.texts.end()) {
    char text[64];
    std::snprintf(text, sizeof text, "(No Index text %d)", id);
    return text;
  }
  return FirstChars(it->second, 255);
}

void FinalizeOutLang() {
  auto& state = State();
  state.texts.clear();
  state.loaded = false;
  state.sign.clear();
  state.units.clear();
  state.index_applied = false;
  state.initialized = false;
  SetOutLangList(nullptr);
}

// Counts the bytes that start a character (those not of the form 10xxxxxx) and cuts before number
// n + 1. With "žába" and n = 2 the third start is at byte 4, giving "žá"; a text of n characters
// or fewer comes back whole.
std::string FirstChars(const std::string& s, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && count++ == n) return s.substr(0, i);
  return s;
}

}  // namespace velt
