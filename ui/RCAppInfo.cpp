/*
 * Reads and writes an application's settings in one open registry key or one selected INI section.
 * Registry calls go through reg_ and fail while reg_open_ is unset, so OpenRegKey comes first and
 * CloseRegKey before the next open. OpenIni only records the expanded file name and the section;
 * INI operations then load the file into a fresh IniFile, and changes save it whole before
 * returning. Stream settings are built in memory and stored as binary, which the INI side keeps as
 * hex text. The version read from the module's own version text can become part of the registry
 * path and the INI file name.
 */
#include "RCAppInfo.h"

#include "FConst.h"
#include "KVModuleInfo.h"
#include "TextLines.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Only ASCII letters change and the length stays the same, so UTF-8 bytes pass through and offsets
// in the result also fit the source text.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool SameText(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

// Replaces every occurrence of Macro, ignoring case, by Value.
std::string ReplaceNoCase(std::string text, std::string_view macro, std::string_view value) {
  // The search runs on the lowered copy while the output is cut from the original, which keeps the
  // case of the surrounding text. The macro must not be empty, because pos would then stand still.
  std::string low = Lower(text);
  const std::string m = Lower(macro);
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = low.find(m, pos)) != std::string::npos; pos = hit + m.size())
    out.append(text, pos, hit - pos).append(value);
  out.append(text, pos, std::string::npos);
  return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < text.size();) {
    const velt::TLineEnd e = velt::FindLineEnd(text, i);
    lines.emplace_back(text.substr(i, e.End - i));
    i = e.Next;
  }
  return lines;
}

std::string DirOf(const std::string& file) {
  std::filesystem::path p(file);
  return p.parent_path().string();
}

// The settings file: sections "[name]" of lines "name=value"; section and key names compare
// without regard to case; every other line (comments, blank lines) is kept as it stands. Changes
// are written through a temporary file and a rename, so a failed write leaves the old file.
class IniFile {
 public:
  // A missing file gives no lines: lookups then find nothing, and Save creates the file.
  explicit IniFile(std::string name) : name_(std::move(name)) {
    std::ifstream in(name_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    lines_ = SplitLines(ss.str());
  }

  // The entries of Section as (name, value) pairs with their line numbers.
  struct Entry {
    // Index into lines_, valid only until a line is inserted or erased.
    size_t line;
    std::string name, value;
  };
  std::vector<Entry> Entries(std::string_view section) const {
    std::vector<Entry> out;
    auto [b, e] = SectionRange(section);
    for (size_t i = b; i < e; ++i) {
      const std::string& l = lines_[i];
      std::string t = Trim(l);
      if (t.empty() || t[0] == ';') continue;
      // Only the first '=' splits the line, so "a = b=c" gives the name "a" and the value "b=c". A
      // line without one is no entry.
      size_t eq = l.find('=');
      if (eq == std::string::npos) continue;
      out.push_back({i, Trim(std::string_view(l).substr(0, eq)), Trim(std::string_view(l).substr(eq + 1))});
    }
    return out;
  }

  // When a key occurs twice, the first line wins; Set replaces that same line, so a written value
  // is the one read back.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const {
    for (const Entry& e : Entries(section))
      if (SameText(e.name, key)) return e.value;
    return std::nullopt;
  }

  void Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    for (const Entry& e : Entries(section))
      if (SameText(e.name, key)) {
        lines_[e.line] = line;
        return;
      }
    auto [b, e] = SectionRange(section);
    // The body of a section that exists starts at 1 or later, below its header, so (0, 0) cannot
    // stand for an empty section. A new section goes to the end of the file.
    if (b == 0 && e == 0 && !HasSection(section)) {
      if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
      lines_.push_back("[" + std::string(section) + "]");
      lines_.push_back(line);
      return;
    }
    // After the section's last non-blank line.
    size_t at = e;
    while (at > b && Trim(lines_[at - 1]).empty()) --at;
    // For the lines "[A]", "x=1", "", "[B]" the range of A is [1, 3); at steps back from 3 to 2,
    // so the new line lands under "x=1" and the blank line still precedes "[B]".
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
  }

  void EraseLine(size_t line) { lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line)); }

  bool Save() const {
    std::error_code ec;
    std::filesystem::path target(name_);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // The temporary file lies in the target's own directory, so the rename stays within one
    // directory, and the process id keeps two running programs from sharing one temporary file.
    std::string temp = name_ + ".tmp" + std::to_string(::getpid());
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      for (const std::string& l : lines_) out << l << "\n";
      // Buffered text may fail only when it is handed to the system, so the stream is tested after
      // the flush.
      out.flush();
      if (!out) {
        std::filesystem::remove(temp, ec);
        return false;
      }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
  }

 private:
  // Blanks inside the brackets are dropped too: "[ Main ]" names the section "Main". name may be
  // null when only the end of a section is sought.
  static bool IsHeader(const std::string& l, std::string* name) {
    std::string t = Trim(l);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    if (name) *name = Trim(std::string_view(t).substr(1, t.size() - 2));
    return true;
  }
  bool HasSection(std::string_view section) const {
    std::string n;
    for (const std::string& l : lines_)
      if (IsHeader(l, &n) && SameText(n, section)) return true;
    return false;
  }
  // The lines of the section's body, [begin, end); (0, 0) when the section is missing.
  std::pair<size_t, size_t> SectionRange(std::string_view section) const {
    std::string n;
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (!IsHeader(lines_[i], &n) || !SameText(n, section)) continue;
      size_t e = i + 1;
      while (e < lines_.size() && !IsHeader(lines_[e], nullptr)) ++e;
      return {i + 1, e};
    }
    return {0, 0};
  }

  std::string name_;
  std::vector<std::string> lines_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

TCustomAppInfo::TCustomAppInfo(QObject* Owner) : QObject(Owner) {
  std::uint32_t ms = 0;
  if (LoadVersionInfo(-1)) {
    GetFixedFileInfo(2, ms);
    FreeVersionInfo();
  }
  major_ = static_cast<int>(ms >> 16);
  minor_ = static_cast<int>(ms & 0xFFFF);
}

TCustomAppInfo::~TCustomAppInfo() = default;

std::string TCustomAppInfo::GetAppVersion() const {
  return std::to_string(major_) + "." + std::to_string(minor_);
}

bool TCustomAppInfo::OpenRegKey(TRegistryRootKey Root, std::string_view SubKey, bool CanCreate,
                                std::uint32_t Access) {
  if (reg_open_) return false;
  while (!SubKey.empty() && (SubKey.front() == '/' || SubKey.front() == '\\')) SubKey.remove_prefix(1);
  while (!SubKey.empty() && (SubKey.back() == '/' || SubKey.back() == '\\')) SubKey.remove_suffix(1);
  // With all components set, CompanyName "VELT", AppName "Editor", version 3.12 and SubKey
  // "/Forms/" the path becomes "\Software\VELT\Editor\3.12\Forms". Trimming SubKey beforehand
  // keeps the join from doubling separators.
  std::string path = "\\Software";
  if (RegistryPath & PathSet(pcCompanyName)) path += "\\" + CompanyName;
  if (RegistryPath & PathSet(pcAppName)) path += "\\" + AppName;
  if (RegistryPath & PathSet(pcAppVersion)) path += "\\" + GetAppVersion();
  if (!SubKey.empty()) path += "\\" + std::string(SubKey);
  reg_.SetRoot(Root == rkLocalMachine ? velt::registry::RootKey::LocalMachine
                                      : velt::registry::RootKey::CurrentUser);
  const bool write = (Access & 0x1E) != 0;  // set-value, create-subkey and the like
  bool ok = false;
  if (CanCreate)
    ok = reg_.OpenKey(path, true);
  else
    ok = write ? reg_.OpenKey(path, false) : reg_.OpenKeyReadOnly(path);
  reg_open_ = ok;
  return ok;
}

bool TCustomAppInfo::CloseRegKey() {
  if (!reg_open_) return false;
  reg_.CloseKey();
  reg_open_ = false;
  return true;
}

std::string TCustomAppInfo::OpenRegKeyPath() const { return reg_open_ ? reg_.CurrentPath() : std::string(); }

// Empties the key but leaves it open. The first failed deletion ends the work, and what went
// before it stays deleted.
bool TCustomAppInfo::ClearRegKey() {
  if (!reg_open_) return false;
  for (const std::string& key : reg_.GetKeyNames())
    if (!reg_.DeleteKey(key)) return false;
  for (const std::string& name : reg_.GetValueNames())
    if (!reg_.DeleteValue(name)) return false;
  return true;
}

bool TCustomAppInfo::RegValueExists(std::string_view Name) { return reg_open_ && reg_.ValueExists(Name); }

// Value is assigned only on success, here and in the string and binary readers, so a caller can
// put its default there beforehand.
bool TCustomAppInfo::ReadRegInteger(std::string_view Name, std::int32_t& Value) {
  if (!reg_open_) return false;
  auto v = reg_.ReadInteger(Name);
  if (!v) return false;
  Value = *v;
  return true;
}

bool TCustomAppInfo::ReadRegString(std::string_view Name, std::string& Value) {
  if (!reg_open_) return false;
  auto v = reg_.ReadString(Name);
  if (!v) return false;
  Value = *v;
  return true;
}

bool TCustomAppInfo::ReadRegBinary(std::string_view Name, std::vector<std::uint8_t>& Buffer) {
  if (!reg_open_) return false;
  auto v = reg_.ReadBinary(Name);
  if (!v) return false;
  Buffer = std::move(*v);
  return true;
}

bool TCustomAppInfo::WriteRegInteger(std::string_view Name, std::int32_t Value) {
  return reg_open_ && reg_.WriteInteger(Name, Value);
}
bool TCustomAppInfo::WriteRegString(std::string_view Name, std::string_view Value) {
  return reg_open_ && reg_.WriteString(Name, Value);
}
bool TCustomAppInfo::WriteRegBinary(std::string_view Name, const std::vector<std::uint8_t>& Buffer) {
  return reg_open_ && reg_.WriteBinary(Name, Buffer);
}

bool TCustomAppInfo::ReadRegStream(std::string_view Name, void* Data, const TStreamDataProc& Reader) {
  std::vector<std::uint8_t> buffer;
  if (!ReadRegBinary(Name, buffer)) return false;
  try {
    TMemoryStream stream;
    if (!buffer.empty()) stream.Write(buffer.data(), static_cast<std::int64_t>(buffer.size()));
    // Writing leaves the position at the end, so without this seek Reader would find nothing to
    // read. An empty value still calls Reader, with an empty stream.
    stream.Seek(0, soBeginning);
    Reader(stream, Data);
  } catch (...) {
    return false;
  }
  return true;
}

bool TCustomAppInfo::WriteRegStream(std::string_view Name, void* Data, const TStreamDataProc& Writer) {
  std::vector<std::uint8_t> bytes;
  // Writer fills a memory stream first, so an exception from it leaves the stored value as it was.
  try {
    TMemoryStream stream;
    Writer(stream, Data);
    const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
    bytes.assign(p, p + stream.GetSize());
  } catch (...) {
    return false;
  }
  return WriteRegBinary(Name, bytes);
}

bool TCustomAppInfo::DeleteRegValue(std::string_view Name) { return reg_open_ && reg_.DeleteValue(Name); }

bool TCustomAppInfo::DeleteRegValues(std::string_view Mask) {
  if (!reg_open_) return false;
  // The matching names are gathered before the first deletion, so the key does not change while
  // its names are walked. No match counts as success.
  std::vector<std::string> hits;
  for (const std::string& name : reg_.GetValueNames())
    if (MatchMask(Mask, name)) hits.push_back(name);
  for (const std::string& name : hits)
    if (!reg_.DeleteValue(name)) return false;
  return true;
}

bool TCustomAppInfo::RenameRegValue(std::string_view Old, std::string_view New) {
  if (!reg_open_) return false;
  auto type = reg_.GetDataType(Old);
  if (!type) return false;
  bool ok = false;
  // Reading and writing by the value's own type lets it keep that type under the new name. ok
  // starts out false, so a type without a case here changes nothing.
  switch (*type) {
    case velt::registry::ValueType::String: {
      auto v = reg_.ReadString(Old);
      ok = v && reg_.WriteString(New, *v);
      break;
    }
    case velt::registry::ValueType::Integer: {
      auto v = reg_.ReadInteger(Old);
      ok = v && reg_.WriteInteger(New, *v);
      break;
    }
    case velt::registry::ValueType::Binary: {
      auto v = reg_.ReadBinary(Old);
      ok = v && reg_.WriteBinary(New, *v);
      break;
    }
  }
  // The old value goes only after the new one is written, so a failed read or write keeps it.
  return ok && reg_.DeleteValue(Old);
}

// Lines alternate old name, new name. The result tells whether the list was well formed, not how
// the single renames or deletions went.
bool TCustomAppInfo::RenamePairs(std::string_view Pairs, bool Ini) {
  std::vector<std::string> lines = SplitLines(Pairs);
  if (lines.size() % 2 != 0) return false;
  auto exists = [&](const std::string& n) { return Ini ? IniKeyExists(n) : RegValueExists(n); };
  bool any_old = false, any_new = false;
  // All names are checked before anything changes, since the first rename would itself make a new
  // name exist. The flags hold for the whole list: with the pairs Col01, Column01 and Col02,
  // Column02, an existing Column02 makes both old names go, and Column01 is not created.
  for (size_t i = 0; i < lines.size(); i += 2) {
    any_old = any_old || exists(lines[i]);
    any_new = any_new || exists(lines[i + 1]);
  }
  if (!any_old) return true;
  for (size_t i = 0; i < lines.size(); i += 2) {
    if (any_new)
      Ini ? DeleteIniKey(lines[i]) : DeleteRegValue(lines[i]);
    else
      Ini ? RenameIniKey(lines[i], lines[i + 1]) : RenameRegValue(lines[i], lines[i + 1]);
  }
  return true;
}

bool TCustomAppInfo::RenameRegValues(std::string_view Pairs) { return RenamePairs(Pairs, false); }

// --- INI ----------------------------------------------------------------------------------------

bool TCustomAppInfo::OpenIni(std::string_view FileName, std::string_view Section) {
  // A non-empty ini_file_ marks a file as selected, so a second OpenIni fails until CloseIni.
  if (!ini_file_.empty() || FileName.empty() || Section.empty()) return false;
  std::string app_dir = QCoreApplication::instance()
                            ? QCoreApplication::applicationDirPath().toStdString()
                            : std::filesystem::current_path().string();
  // Macros are expanded one after another, so a value put in by an earlier step is searched by the
  // later ones. "%appdir%\%AppName%.ini" with the directory /opt/velt and the name Editor ends as
  // "/opt/velt/Editor.ini".
  std::string name(FileName);
  name = ReplaceNoCase(name, "%AppDir%", app_dir);
  name = ReplaceNoCase(name, "%ModuleDir%", DirOf(velt::GetModuleFileNameLong()));
  name = ReplaceNoCase(name, "%CompanyName%", CompanyName);
  name = ReplaceNoCase(name, "%AppName%", AppName);
  name = ReplaceNoCase(name, "%AppVersion%", GetAppVersion());
  // Done last, so that backslashes brought in by expanded values are converted too.
  std::replace(name.begin(), name.end(), '\\', '/');
  ini_file_ = name;
  ini_section_ = Section;
  return true;
}

bool TCustomAppInfo::CloseIni() {
  if (ini_file_.empty()) return false;
  ini_file_.clear();
  ini_section_.clear();
  return true;
}

// Runs op only while a file is selected and turns an exception into false. The callers build their
// IniFile inside op, so a failure while loading is caught as well.
template <class Op>
bool TCustomAppInfo::IniOp(Op op) {
  if (ini_file_.empty()) return false;
  try {
    return op();
  } catch (...) {
    return false;
  }
}

bool TCustomAppInfo::IniKeyExists(std::string_view Key) {
  return IniOp([&] {
    // A key with an empty value counts as absent, just as it does in ReadIniString.
    auto v = IniFile(ini_file_).Get(ini_section_, Key);
    return v && !v->empty();
  });
}

bool TCustomAppInfo::ReadIniInteger(std::string_view Key, std::int32_t& Value) {
  std::string text;
  if (!ReadIniString(Key, text)) return false;
  // Eleven characters hold the longest 32-bit number, "-2147483648", and keep v well inside 64
  // bits. ReadIniString refuses an empty value, so text[0] exists.
  text = text.substr(0, 11);
  size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return false;
  std::int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  if (text[0] == '-') v = -v;
  // "2147483648" passes the digit loop but fails here, and Value keeps what the caller had in it.
  if (v < INT32_MIN || v > INT32_MAX) return false;
  Value = static_cast<std::int32_t>(v);
  return true;
}

bool TCustomAppInfo::ReadIniString(std::string_view Key, std::string& Value) {
  // Only an empty value counts as missing: a one-character value is a value like any other.
  return IniOp([&] {
    auto v = IniFile(ini_file_).Get(ini_section_, Key);
    if (!v || v->empty()) return false;
    Value = *v;
    return true;
  });
}

bool TCustomAppInfo::ReadIniBinary(std::string_view Key, std::vector<std::uint8_t>& Buffer) {
  std::string text;
  if (!ReadIniString(Key, text)) return false;
  Buffer = HexToBinary(text);
  return true;
}

bool TCustomAppInfo::ReadIniStream(std::string_view Key, void* Data, const TStreamDataProc& Reader) {
  std::vector<std::uint8_t> buffer;
  if (!ReadIniBinary(Key, buffer)) return false;
  try {
    TMemoryStream stream;
    if (!buffer.empty()) stream.Write(buffer.data(), static_cast<std::int64_t>(buffer.size()));
    stream.Seek(0, soBeginning);
    Reader(stream, Data);
  } catch (...) {
    return false;
  }
  return true;
}

bool TCustomAppInfo::WriteIniStream(std::string_view Key, void* Data, const TStreamDataProc& Writer) {
  if (ini_file_.empty()) return false;
  std::vector<std::uint8_t> bytes;
  try {
    TMemoryStream stream;
    Writer(stream, Data);
    const auto* p = static_cast<const std::uint8_t*>(stream.Memory());
    bytes.assign(p, p + stream.GetSize());
  } catch (...) {
    return false;
  }
  return WriteIniBinary(Key, bytes);
}

bool TCustomAppInfo::WriteIniInteger(std::string_view Key, std::int32_t Value) {
  return WriteIniString(Key, std::to_string(Value));
}

bool TCustomAppInfo::WriteIniString(std::string_view Key, std::string_view Value) {
  return IniOp([&] {
    IniFile f(ini_file_);
    f.Set(ini_section_, Key, Value);
    return f.Save();
  });
}

bool TCustomAppInfo::WriteIniBinary(std::string_view Key, const std::vector<std::uint8_t>& Buffer) {
  return WriteIniString(Key, BinaryToHex(Buffer));
}

bool TCustomAppInfo::DeleteIniKey(std::string_view Key) {
  return IniOp([&] {
    IniFile f(ini_file_);
    for (const auto& e : f.Entries(ini_section_))
      if (SameText(e.name, Key)) {
        f.EraseLine(e.line);
        return f.Save();
      }
    return false;
  });
}

bool TCustomAppInfo::DeleteIniKeys(std::string_view Mask) {
  if (ini_file_.empty()) return false;
  IniOp([&] {
    IniFile f(ini_file_);
    auto entries = f.Entries(ini_section_);
    bool any = false;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      if (MatchMaskN(Mask, it->name, static_cast<std::int32_t>(it->name.size()))) {
        f.EraseLine(it->line);
        any = true;
      }
    return any ? f.Save() : true;
  });
  return true;
}

bool TCustomAppInfo::RenameIniKey(std::string_view Old, std::string_view New) {
  std::string value;
  // The steps stop at the first failure, so the old key is removed only once the new one is saved.
  // An old key with an empty value is not renamed.
  return ReadIniString(Old, value) && WriteIniString(New, value) && DeleteIniKey(Old);
}

bool TCustomAppInfo::RenameIniKeys(std::string_view Pairs) { return RenamePairs(Pairs, true); }

// --- Version ------------------------------------------------------------------------------------

bool TCustomAppInfo::LoadVersionInfo(std::intptr_t Module) {
  if (version_info_) return false;
  // Only the program module's own declaration stands in for a version resource.
  if (Module != -1) return false;
  std::string text = velt::ModuleVersionInfo().FileVersion ? velt::ModuleVersionInfo().FileVersion : "";
  if (text.empty()) return false;
  std::uint32_t part[4] = {0, 0, 0, 0};
  std::istringstream in(text);
  std::string item;
  // A shorter text will do: "1.2" leaves the last two parts 0. A part without a leading number
  // makes stoul throw, and nothing is loaded.
  for (int i = 0; i < 4 && std::getline(in, item, '.'); ++i) {
    try {
      // Each part gets 16 bits in the packed words; the mask keeps a larger number out of its
      // neighbour, so 65537 becomes 1.
      part[i] = static_cast<std::uint32_t>(std::stoul(item)) & 0xFFFF;
    } catch (...) {
      return false;
    }
  }
  const std::uint32_t ms = part[0] << 16 | part[1], ls = part[2] << 16 | part[3];
  // Signature, structure version, file and product version, flags mask, flags, operating
  // system, type (application), subtype, date.
  version_info_ = std::vector<std::uint32_t>{0xFEEF04BD, 0x00010000, ms, ls, ms, ls, 0x3F, 0, 0x40004, 1, 0, 0, 0};
  return true;
}

bool TCustomAppInfo::GetFixedFileInfo(int Index, std::uint32_t& Value) {
  // Unlike the registry and INI readers, this clears Value even when it fails.
  Value = 0;
  if (!version_info_ || Index < 0 || Index > 12) return false;
  Value = (*version_info_)[static_cast<size_t>(Index)];
  return true;
}

bool TCustomAppInfo::FreeVersionInfo() {
  if (!version_info_) return false;
  version_info_.reset();
  return true;
}

// --- Storage description and helpers ------------------------------------------------------------

TShortStorageInfoClass::TShortStorageInfoClass(TRegistryRootKey RootKey, std::string SubKey,
                                               std::string IniFile, std::string Section)
    : RegRootKey(RootKey), RegSubKey(SubKey), INIFileName(IniFile), INISection(Section),
      def_root_(RootKey), def_subkey_(std::move(SubKey)), def_file_(std::move(IniFile)),
      def_section_(std::move(Section)) {}

// The def_ fields are not copied, so the Stored tests keep comparing with the defaults given to
// this object's own constructor.
void TShortStorageInfoClass::Assign(const TShortStorageInfoClass& Source) {
  app_info_ = Source.app_info_;
  RegRootKey = Source.RegRootKey;
  RegSubKey = Source.RegSubKey;
  INIFileName = Source.INIFileName;
  INISection = Source.INISection;
}

TLongStorageInfo TShortStorageInfoClass::Info() const {
  TLongStorageInfo info;
  // app_info_ turns null when its object is destroyed, but the record holds a plain pointer that
  // does not, so it must not outlive that object.
  info.AppInfo = AppInfo();
  info.RegEnabled = true;
  info.RegRootKey = RegRootKey;
  info.RegSubKey = RegSubKey;
  info.IniEnabled = true;
  info.INIFileName = INIFileName;
  info.INISection = INISection;
  return info;
}

void GetRegStorageInfo(TCustomAppInfo* AppInfo, TRegistryRootKey Root, std::string_view SubKey,
                       std::string_view ValueName, TLongStorageInfo& Info) {
  Info.AppInfo = AppInfo;
  Info.RegEnabled = true;
  Info.RegRootKey = Root;
  Info.RegSubKey = SubKey;
  Info.RegValueName = ValueName;
  Info.IniEnabled = false;
}

std::string FormatIndexedName(std::string_view Name, const char* Format, int Index) {
  // The copy supplies the terminating null that a string_view may lack. Format must take a string,
  // then an int: "Col" with "%s%.2d" and 7 gives "Col07". Results are cut to 511 characters.
  std::string name(Name);
  char buf[512];
  std::snprintf(buf, sizeof buf, Format, name.c_str(), Index);
  return buf;
}

std::string FormatName(std::string_view Name, const char* Format) {
  std::string name(Name);
  char buf[512];
  std::snprintf(buf, sizeof buf, Format, name.c_str());
  return buf;
}

std::string FormatListName(std::string_view Name) { return std::string(Name) + "List"; }

// ReadIniString treats an empty value as missing, so the marker lets a list saved empty differ
// from one not saved at all.
std::string GetEmptyListMarker() { return "<empty>"; }

std::string MakeRenamePairs(std::string_view OldName, const char* OldFormat, std::string_view NewName,
                            const char* NewFormat, int From, int To) {
  std::string out;
  // "Col" and "Column", both with "%s%.2d", from 1 to 2 give Col01, Column01, Col02, Column02, the
  // alternating order RenamePairs reads. From above To gives an empty text, which renames nothing.
  for (int i = From; i <= To; ++i) {
    if (!out.empty()) out += '\r';
    out += FormatIndexedName(OldName, OldFormat, i) + '\r' + FormatIndexedName(NewName, NewFormat, i);
  }
  return out;
}

std::vector<std::uint8_t> HexToBinary(std::string_view Text) {
  // The size is rounded up, so an odd last digit fills the high half of its byte: "abc" gives
  // 0xAB, 0xC0. A character that is no hex digit counts as 0.
  std::vector<std::uint8_t> out((Text.size() + 1) / 2, 0);
  for (size_t i = 0; i < Text.size(); ++i) {
    char c = Text[i];
    int v = 0;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    out[i / 2] = static_cast<std::uint8_t>(out[i / 2] + (i % 2 == 0 ? v << 4 : v));
  }
  return out;
}

std::string BinaryToHex(const std::vector<std::uint8_t>& Buffer) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(Buffer.size() * 2);
  // The high half comes first, as HexToBinary expects: 0x4F, 0xA0 gives "4fa0" and reads back
  // unchanged.
  for (std::uint8_t b : Buffer) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}
