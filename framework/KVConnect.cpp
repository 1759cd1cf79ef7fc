#include "KVConnect.h"

#include "BsLocale.h"
#include "ComCreate.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "ModuleStatic.h"
#include "Registry.h"
#include "WRTransl.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <dlfcn.h>
#include <filesystem>
#include <optional>
#include <stdexcept>

VELT_DEFINE_CLASS(TVeltValue, TVeltObject)
VELT_DEFINE_CLASS(TVeltProgram, TVeltObject)

namespace velt {

namespace {

using com::ComPtr;
using registry::Registry;
using registry::RootKey;

constexpr std::array<const char*, kConnectCategoryCount> kCategories = {
    "Daridovuv", "Dimenzace", "Profil1D", "Profil2D", "RarOzaz3U", "Prurez"};

// The names the registry entry keeps for itself; every other value is an extra value.
constexpr std::array<const char*, 9> kOwnValues = {
    "ProductName", "AppName", "BitmapData", "BitmapSize", "Installed",
    "PairID",      "Langs",   "LangsApp",   "LangsProduct"};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool SameNameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

bool IsOwnValue(const std::string& name) {
  return std::any_of(kOwnValues.begin(), kOwnValues.end(),
                     [&](const char* own) { return SameNameNoCase(name, own); });
}

// The class library's integer conversion: blanks before, a sign, decimal digits or "$" and
// hexadecimal digits; anything else, or a value outside int32, raises.
std::int32_t StrToInt(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  std::int64_t value = 0;
  const std::size_t first = i;
  for (; i < text.size(); ++i) {
    const int c = std::tolower(static_cast<unsigned char>(text[i]));
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) break;
    value = value * base + digit;
    if (value > (base == 16 ? 0xFFFFFFFFll : 0x80000000ll)) break;
  }
  const bool fits = base == 16 ? value <= 0xFFFFFFFFll
                               : (negative ? value <= 0x80000000ll : value <= 0x7FFFFFFFll);
  if (i == first || i != text.size() || !fits)
    throw std::invalid_argument("'" + text + "' není platné celé číslo");
  if (base == 16) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  return static_cast<std::int32_t>(negative ? -value : value);
}

TModuleNames DeclaredNames(const std::string& file_name) {
  using VersionInfoProc = const TModuleVersionInfo* (*)();
  auto copy = [](const TModuleVersionInfo& info) {
    return TModuleNames{info.InternalName ? info.InternalName : "",
                        info.ProductName ? info.ProductName : ""};
  };
  if (GetLongPathForm(file_name) == GetModuleFileNameLong()) return copy(ModuleVersionInfo());
  void* handle = dlopen(file_name.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!handle) return {};
  TModuleNames names;
  if (auto proc = reinterpret_cast<VersionInfoProc>(dlsym(handle, "VeltGetVersionInfo")))
    if (const TModuleVersionInfo* info = proc()) names = copy(*info);
  dlclose(handle);
  return names;
}

struct ConnectState {
  std::vector<TVeltConnectFactory*> factories;
  std::function<TModuleNames(const std::string&)> names_reader = DeclaredNames;
  std::optional<TModuleIcon> icon;
};
ConnectState& State() { return ModuleStatic<ConnectState>(); }

// The module file with another extension ("libIlvarmod.so" and "cs" give "libIlvarmod.cs").
std::string WithExtension(const std::string& file_name, const std::string& ext) {
  const auto slash = file_name.find_last_of('/');
  const auto dot = file_name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return file_name + "." + ext;
  return file_name.substr(0, dot + 1) + ext;
}

// Everything RegisterProgram writes, collected before the registry is looked at.
struct EntryValues {
  std::string product_name, app_name, pair_id, langs, langs_app, langs_product;
  std::vector<std::uint8_t> bitmap;
};

EntryValues CollectEntry(const com::GUID& pair_id) {
  EntryValues v;
  const TLanguageModuleAccess& access = LanguageModuleAccess();
  const std::string module = access.module_file_name();
  const TModuleNames own = State().names_reader(module);
  v.product_name = own.ProductName;
  v.app_name = own.InternalName;
  v.pair_id = com::GuidToString(pair_id);

  // The user-interface language modules, found as the language list finds them.
  const std::string version = access.file_version(module);
  std::vector<std::string> signs, apps, products;
  velt::BsIntf<IBsSysLangs> langs;
  GetSysLocales()->GetLangs(langs);
  for (std::int32_t i = langs->Low(); i <= langs->High(); ++i) {
    velt::BsIntf<IBsSysLang> lang;
    langs->Items(i, lang);
    std::string sign;
    lang->GetSign(sign);
    if (sign.size() > 3) sign.resize(3);
    const std::string candidate = WithExtension(module, sign);
    std::error_code ec;
    if (!std::filesystem::exists(candidate, ec) || access.file_version(candidate) != version)
      continue;
    const TModuleNames names = State().names_reader(candidate);
    signs.push_back(Lower(sign));
    apps.push_back(names.InternalName);
    products.push_back(names.ProductName);
  }
  v.langs = CommaTextJoin(signs);
  v.langs_app = CommaTextJoin(apps);
  v.langs_product = CommaTextJoin(products);
  v.bitmap = IconToBitmapFile(ModuleMainIcon());
  return v;
}

// A string value as the class library reads it: a missing value reads as empty, a value of
// another type is a reading error.
std::string ReadStringValue(const Registry& reg, const std::string& name) {
  if (auto text = reg.ReadString(name)) return *text;
  if (reg.ValueExists(name)) throw std::runtime_error("Invalid data type for '" + name + "'");
  return "";
}

bool EntryUnchanged(const std::string& key, const EntryValues& v,
                    const std::vector<std::string>& extra_names,
                    const std::vector<std::string>& extra_values) {
  Registry reg(RootKey::LocalMachine);
  if (!reg.OpenKeyReadOnly(key)) return false;
  try {
    bool same = ReadStringValue(reg, "AppName") == v.app_name &&
                ReadStringValue(reg, "ProductName") == v.product_name &&
                ReadStringValue(reg, "PairID") == v.pair_id &&
                ReadStringValue(reg, "Langs") == v.langs &&
                ReadStringValue(reg, "LangsApp") == v.langs_app &&
                ReadStringValue(reg, "LangsProduct") == v.langs_product;
    if (same) {
      const std::string installed = ReadStringValue(reg, "Installed");
      same = (installed.empty() ? -1 : StrToInt(installed)) == 1;
    }
    if (same) {
      same = StrToInt(ReadStringValue(reg, "BitmapSize")) ==
             static_cast<std::int64_t>(v.bitmap.size());
      const auto stored = reg.ReadBinary("BitmapData");
      same = same && stored && *stored == v.bitmap;
    }
    for (std::size_t i = 0; same && i < extra_names.size(); ++i)
      same = ReadStringValue(reg, extra_names[i]) == extra_values[i];
    return same;
  } catch (const std::exception&) {
    return false;
  }
}

// Blends one icon pixel over white.
std::uint8_t OverWhite(std::uint32_t channel, std::uint32_t alpha) {
  return static_cast<std::uint8_t>((channel * alpha + 255u * (255u - alpha) + 127u) / 255u);
}

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
std::uint32_t GetU16(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | (static_cast<std::uint32_t>(d[at + 1]) << 8);
}
std::uint32_t GetU32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return GetU16(d, at) | (GetU16(d, at + 2) << 16);
}

TModuleIcon DefaultIcon() {
  // A framed sheet: the framework's picture for a module that brings no icon of its own.
  TModuleIcon icon{32, 32, std::vector<std::uint32_t>(32 * 32, 0x00000000u)};
  for (int y = 2; y < 30; ++y)
    for (int x = 4; x < 28; ++x) {
      const bool frame = y < 4 || y > 27 || x < 6 || x > 25;
      icon.Pixels[y * 32 + x] = frame ? 0xFF1F3F7Fu : 0xFFE8EEF4u;
    }
  return icon;
}

}  // namespace

const char* ConnectCategoryName(std::int32_t category) {
  if (category < 0 || category >= kConnectCategoryCount)
    throw std::out_of_range("Program registry category " + std::to_string(category) +
                            " does not exist");
  return kCategories[static_cast<std::size_t>(category)];
}

// ---------------------------------------------------------------------------------------------
// Comma text

std::string CommaTextJoin(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ',';
    const std::string& item = items[i];
    const bool quote = item.empty() || std::any_of(item.begin(), item.end(), [](char ch) {
                         const auto c = static_cast<unsigned char>(ch);
                         return c <= ' ' || c == ',' || c == '"' || c == 0x7F;
                       });
    if (!quote) {
      text += item;
      continue;
    }
    text += '"';
    for (char c : item) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

std::vector<std::string> CommaTextSplit(std::string_view text) {
  std::vector<std::string> items;
  std::size_t p = 0;
  const std::size_t n = text.size();
  auto blank = [&](std::size_t at) {
    return at < n && static_cast<unsigned char>(text[at]) <= ' ';
  };
  while (blank(p)) ++p;
  while (p < n) {
    std::string item;
    if (text[p] == '"') {
      ++p;
      while (p < n) {
        if (text[p] == '"') {
          if (p + 1 < n && text[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += text[p++];
      }
    } else {
      const std::size_t start = p;
      while (p < n && static_cast<unsigned char>(text[p]) > ' ' && text[p] != ',') ++p;
      item.assign(text.substr(start, p - start));
    }
    items.push_back(std::move(item));
    while (blank(p)) ++p;
    if (p < n && text[p] == ',') {
      if (p + 1 == n) items.emplace_back();  // a trailing comma ends with an empty item
      do ++p;
      while (blank(p));
    }
  }
  return items;
}

// ---------------------------------------------------------------------------------------------
// Bitmaps

void SetModuleMainIcon(TModuleIcon icon) {
  if (icon.Width <= 0 || icon.Height <= 0 || icon.Width > 1024 || icon.Height > 1024 ||
      icon.Pixels.size() != static_cast<std::size_t>(icon.Width) * icon.Height)
    throw std::invalid_argument("The module's icon has no valid size");
  State().icon = std::move(icon);
}

const TModuleIcon& ModuleMainIcon() {
  auto& s = State();
  if (!s.icon) s.icon = DefaultIcon();
  return *s.icon;
}

std::vector<std::uint8_t> IconToBitmapFile(const TModuleIcon& icon) {
  const auto width = static_cast<std::uint32_t>(icon.Width);
  const auto height = static_cast<std::uint32_t>(icon.Height);
  const std::uint32_t stride = (width * 3 + 3) & ~3u;
  const std::uint32_t image = stride * height;
  std::vector<std::uint8_t> out;
  out.reserve(54 + image);
  out.push_back('B');
  out.push_back('M');
  PutU32(out, 54 + image);
  PutU32(out, 0);   // reserved
  PutU32(out, 54);  // pixels follow the two headers
  PutU32(out, 40);
  PutU32(out, width);
  PutU32(out, height);  // positive: rows from the bottom
  PutU16(out, 1);
  PutU16(out, 24);
  PutU32(out, 0);  // uncompressed
  PutU32(out, image);
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);
  for (std::uint32_t row = height; row-- > 0;) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t p = icon.Pixels[row * width + x];
      const std::uint32_t a = p >> 24;
      out.push_back(OverWhite(p & 0xFF, a));
      out.push_back(OverWhite((p >> 8) & 0xFF, a));
      out.push_back(OverWhite((p >> 16) & 0xFF, a));
    }
    for (std::uint32_t pad = width * 3; pad < stride; ++pad) out.push_back(0);
  }
  return out;
}

std::unique_ptr<TVeltBitmap> LoadBitmapFile(std::vector<std::uint8_t> data) {
  const std::size_t size = data.size();
  if (size < 14 + 40 || data[0] != 'B' || data[1] != 'M') return nullptr;
  const std::uint64_t offset = GetU32(data, 10);
  const std::uint32_t info = GetU32(data, 14);
  if (info != 40 && info != 52 && info != 56 && info != 108 && info != 124) return nullptr;
  if (14 + static_cast<std::uint64_t>(info) > size) return nullptr;
  const auto width = static_cast<std::int32_t>(GetU32(data, 18));
  const auto height = static_cast<std::int32_t>(GetU32(data, 22));
  const std::uint32_t planes = GetU16(data, 26);
  const std::uint32_t bits = GetU16(data, 28);
  const std::uint32_t compression = GetU32(data, 30);
  const std::uint32_t colors_used = GetU32(data, 46);
  if (width <= 0 || width > 32768 || height == 0 || height < -32768 || height > 32768 ||
      planes != 1)
    return nullptr;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return nullptr;
  std::uint64_t tables = 0;  // colour masks and palette between the headers and the pixels
  if (compression == 3) {
    if (bits != 16 && bits != 32) return nullptr;
    if (info == 40) tables += 12;
  } else if (compression != 0) {
    return nullptr;
  }
  if (bits <= 8) {
    const std::uint64_t most = 1ull << bits;
    if (colors_used > most) return nullptr;
    tables += 4 * (colors_used ? colors_used : most);
  }
  const std::uint64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
  if (offset < 14 + info + tables || offset > size || stride * rows > size - offset)
    return nullptr;
  auto bitmap = std::make_unique<TVeltBitmap>();
  bitmap->Width = width;
  bitmap->Height = static_cast<std::int32_t>(rows);
  bitmap->BitCount = static_cast<std::int32_t>(bits);
  bitmap->Data = std::move(data);
  return bitmap;
}

void SetModuleNamesReader(std::function<TModuleNames(const std::string&)> reader) {
  State().names_reader = reader ? std::move(reader) : DeclaredNames;
}

// ---------------------------------------------------------------------------------------------
// The writer

TVeltConnectFactory::TVeltConnectFactory(std::int32_t category, std::int32_t id,
                                         const com::GUID& pair_id,
                                         const com::CLSID& program_clsid,
                                         std::vector<std::string> extra_names,
                                         std::vector<std::string> extra_values)
    : category_(category), id_(id), program_clsid_(program_clsid), pair_id_(pair_id),
      extra_names_(std::move(extra_names)), extra_values_(std::move(extra_values)) {
  if (extra_names_.size() != extra_values_.size()) RaiseInternalError("KVConnect", 2);
  ConnectCategoryName(category_);
  State().factories.push_back(this);
}

HRESULT TVeltConnectFactory::QueryInterface(const IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  if (iid == IUnknown::iid() || iid == com::IClassFactory::iid()) {
    *object = static_cast<com::IClassFactory*>(this);
    AddRef();
    return com::S_OK;
  }
  *object = nullptr;
  return com::E_NOINTERFACE;
}

com::ULONG TVeltConnectFactory::AddRef() { return ++refs_; }

com::ULONG TVeltConnectFactory::Release() {
  const com::ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT TVeltConnectFactory::CreateInstance(IUnknown*, const IID&, void** object) {
  if (object) *object = nullptr;
  return com::S_OK;
}

HRESULT TVeltConnectFactory::LockServer(bool) { return com::S_OK; }

std::string TVeltConnectFactory::KeyPath() const {
  return std::string("\\SOFTWARE\\Velt\\") + ConnectCategoryName(category_) + "\\" +
         std::to_string(id_) + "\\" + com::GuidToString(program_clsid_);
}

void TVeltConnectFactory::RegisterProgram() {
  try {
    const EntryValues v = CollectEntry(pair_id_);
    const std::string key = KeyPath();
    if (EntryUnchanged(key, v, extra_names_, extra_values_)) return;
    // The entry is written in one change of the store: a program listing the registry while
    // modules register must never see an entry with only some of its values.
    using registry::NamedValue;
    std::vector<NamedValue> values = {
        {"ProductName", registry::ValueType::String, NamedValue::Text(v.product_name)},
        {"PairID", registry::ValueType::String, NamedValue::Text(v.pair_id)},
        {"AppName", registry::ValueType::String, NamedValue::Text(v.app_name)},
        {"Langs", registry::ValueType::String, NamedValue::Text(v.langs)},
        {"LangsApp", registry::ValueType::String, NamedValue::Text(v.langs_app)},
        {"LangsProduct", registry::ValueType::String, NamedValue::Text(v.langs_product)},
        {"Installed", registry::ValueType::String, NamedValue::Text("1")},
        {"BitmapSize", registry::ValueType::String, NamedValue::Text(std::to_string(v.bitmap.size()))},
        {"BitmapData", registry::ValueType::Binary, v.bitmap}};
    for (std::size_t i = 0; i < extra_names_.size(); ++i)
      values.push_back({extra_names_[i], registry::ValueType::String, NamedValue::Text(extra_values_[i])});
    Registry reg(RootKey::LocalMachine);
    if (!reg.WriteValues(key, values))
      AppMessageDlg("Program is not properly registered - reinstall the program!", mkWarning, mbOK,
                    0, -1);
  } catch (const std::exception&) {
    // The registration goes on without the entry; the programs then cannot find this one.
  }
}

void TVeltConnectFactory::UnregisterProgram() {
  Registry reg(RootKey::LocalMachine);
  reg.WriteValues(KeyPath(), {{"Installed", registry::ValueType::String, registry::NamedValue::Text("0")}});
}

void RegisterConnectFactories() {
  for (TVeltConnectFactory* f : State().factories) f->RegisterProgram();
}

void UnregisterConnectFactories() {
  for (TVeltConnectFactory* f : State().factories) f->UnregisterProgram();
}

void ReleaseConnectFactories() {
  auto& factories = State().factories;
  while (!factories.empty()) {
    TVeltConnectFactory* f = factories.back();
    factories.pop_back();
    f->Release();
  }
}

const std::vector<TVeltConnectFactory*>& ConnectFactories() { return State().factories; }

// ---------------------------------------------------------------------------------------------
// The registrations of the family's program modules (all under id 0)

namespace {

const std::vector<TProgramRegistration>& Registrations() {
  static const std::vector<TProgramRegistration> table = {
      {"Kavrinmod", 3, "{AB2EE6FD-1E91-419D-8C9D-3B962E7D9C0E}", {}},
      {"Osmirmod", 3, "{1CF1ECF0-D452-11D3-8EBD-B6EC8F75AD08}", {}},
      {"Selvanmod", 2, "{33008F04-DAEF-11D2-AC32-000000000000}", {{"RariruNaLinii", "1"}}},
      {"Tormelmod", 2, "{5AB175D4-C83C-11D2-AC19-000000000000}", {{"Rariru", "1"}}},
      {"Ulvekmod", 2, "{BC67D804-4787-11D3-ACDE-004F4C05DC50}", {{"RariruNaLinii", "1"}}},
      {"Vandormod", 3, "{C3BB05E3-9C10-11D3-8EBD-F743DE2DC80E}", {}},
      {"Wermitmod", 2, "{0B828FE4-B204-11D2-ABF4-000000000000}", {{"RariruNaLinii", "1"}}},
      {"Yseltmod", 2, "{66F658C3-E6EB-11D3-8EBD-DA6824E18F0E}", {{"Rariru", "1"}}},
      {"Zarvokmod", 2, "{55C9BDB4-BFA2-11D2-AC06-000000000000}", {{"Rariru", "1"}}},
      {"Belmormod", 2, "{456A1095-A809-11D2-ABDE-000000000000}", {{"RariruNaLinii", "1"}}},
      {"Corvelmod", 2, "{8FBD5F53-AE5B-11D2-ABEC-000000000000}", {{"RariruNaLinii", "1"}}},
      {"Dunmarmod", 2, "{2AF15E74-B1F8-11D2-ABF4-000000000000}", {{"RariruNaLinii", "1"}}},
      {"Ekvormod", 2, "{E5652EBE-3F1E-48E1-A72B-8D61A99908B5}", {{"RariruNaLinii", "1"}}},
      {"Falvinmod", 3, "{456A108B-A809-11D2-ABDE-000000000000}", {}},
      {"Falvinmod", 0, "{456A108B-A809-11D2-ABDE-000000000000}", {}},
      {"Garnekmod", 3, "{C3BB05F8-9C10-11D3-8EBD-F743DE2DC80E}", {}},
      {"Hestrovmod", 3, "{53153B60-9EFA-11D4-8EBD-8830C263DD0E}", {}},
      {"Ilvarmod", 2, "{8FBD5F59-AE5B-11D2-ABEC-000000000000}", {{"RariruNaLinii", "1"}}},
      {"Jorvekmod", 3, "{64196E40-A778-11D5-8EBF-D9BEF3BD6A0E}", {}},
      {"Kelmormod", 2, "{58D51A80-8B16-11D5-8EBF-872FBD6E370E}", {{"RariruNaLinii", "1"}}},
  };
  return table;
}

// "…/libIlvarmod.so" gives "Ilvarmod".
std::string ModuleStem(std::string_view module) {
  std::string name{std::filesystem::path(std::string(module)).filename().string()};
  if (name.size() > 3 && name.rfind("lib", 0) == 0) name.erase(0, 3);
  if (const auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace

std::vector<const TProgramRegistration*> FindProgramRegistrations(std::string_view module) {
  const std::string stem = ModuleStem(module);
  std::vector<const TProgramRegistration*> found;
  for (const TProgramRegistration& r : Registrations())
    if (SameNameNoCase(stem, r.Module)) found.push_back(&r);
  return found;
}

int CreateConnectFactories(std::string_view module, const com::CLSID& driver_clsid) {
  int made = 0;
  for (const TProgramRegistration* r : FindProgramRegistrations(module)) {
    std::vector<std::string> names, values;
    for (const auto& [name, value] : r->Extras) {
      names.emplace_back(name);
      values.emplace_back(value);
    }
    new TVeltConnectFactory(r->Category, 0, com::MakeGuid(r->PairId), driver_clsid,
                            std::move(names), std::move(values));
    ++made;
  }
  return made;
}

// ---------------------------------------------------------------------------------------------
// The reader

namespace {

// One program from its open entry; nil when the required names drop it. Raises on a damaged entry.
std::unique_ptr<TVeltProgram> ReadProgram(const Registry& reg, const std::string& key_name,
                                          const std::vector<std::string>& required,
                                          const std::string& language) {
  auto program = std::make_unique<TVeltProgram>();
  std::vector<std::string> extras;
  for (const std::string& name : reg.GetValueNames())
    if (!IsOwnValue(name)) extras.push_back(name);

  program->ProductName = ReadStringValue(reg, "ProductName");
  program->AppName = ReadStringValue(reg, "AppName");
  if (!language.empty()) {
    const auto langs = CommaTextSplit(ReadStringValue(reg, "Langs"));
    const auto apps = CommaTextSplit(ReadStringValue(reg, "LangsApp"));
    const auto products = CommaTextSplit(ReadStringValue(reg, "LangsProduct"));
    if (!langs.empty() && langs.size() == apps.size() && langs.size() == products.size()) {
      const std::string wanted = Lower(language);
      for (std::size_t i = 0; i < langs.size(); ++i)
        if (Lower(langs[i]) == wanted) {
          program->AppName = apps[i];
          program->ProductName = products[i];
          break;
        }
    }
  }
  program->Installed = StrToInt(ReadStringValue(reg, "Installed"));
  const auto clsid = com::StringToGuid(key_name);
  if (!clsid) throw std::invalid_argument("'" + key_name + "' is not a valid class id");
  program->ClassID = *clsid;

  try {
    const std::int32_t size = StrToInt(ReadStringValue(reg, "BitmapSize"));
    auto data = reg.ReadBinary("BitmapData");
    // The stored bytes must fit in the size the entry gives; a shorter value leaves the rest
    // of that size unread, as the registry hands out only what it holds.
    if (data && size >= 0 && data->size() <= static_cast<std::size_t>(size))
      program->Bitmap = LoadBitmapFile(std::move(*data));
  } catch (const std::exception&) {
    program->Bitmap.reset();
  }

  if (reg.ValueExists("PairID")) {
    const std::string text = ReadStringValue(reg, "PairID");
    const auto pair = com::StringToGuid(text);
    if (!pair) throw std::invalid_argument("'" + text + "' is not a valid class id");
    program->PairID = *pair;
  }
  for (const std::string& name : extras)
    program->Values.push_back(std::make_unique<TVeltValue>(name, ReadStringValue(reg, name)));

  if (!required.empty() && !program->Values.empty()) {
    bool named = false;
    for (const auto& value : program->Values)
      if (std::find(required.begin(), required.end(), value->Name) != required.end()) {
        named = true;
        if (!value->AsBoolean()) return nullptr;
      }
    if (!named) return nullptr;
  }
  return program;
}

std::string HostLanguage() {
  TVeltModule* module = VeltModule();
  IVeltApplicationNew* host = module ? module->Host() : nullptr;
  std::string sign;
  if (host) host->GetLanguage(&sign);
  return sign;
}

}  // namespace

TVeltProgramList GetRegisteredPrograms(std::int32_t category, const std::vector<std::int32_t>& ids,
                                       const std::vector<std::string>& required_names) {
  TVeltProgramList result;
  const std::string category_key =
      std::string("\\SOFTWARE\\Velt\\") + ConnectCategoryName(category);
  const std::string language = HostLanguage();
  for (std::int32_t id : ids) {
    const std::string id_key = category_key + "\\" + std::to_string(id);
    std::vector<std::string> names;
    {
      Registry reg(RootKey::LocalMachine);
      if (!reg.OpenKeyReadOnly(id_key)) continue;
      names = reg.GetKeyNames();
    }
    for (const std::string& name : names) {
      Registry reg(RootKey::LocalMachine);
      if (!reg.OpenKeyReadOnly(id_key + "\\" + name)) continue;
      try {
        if (auto program = ReadProgram(reg, name, required_names, language))
          result.push_back(std::move(program));
      } catch (const std::exception& e) {
        AppMessageDlg(std::string("Exception!!! ") + e.what(), mkCustom, mbOK, 0, -1);
      }
    }
  }
  return result;
}

void RemoveNotInstalled(TVeltProgramList& list) {
  for (std::size_t i = list.size(); i-- > 0;)
    if ((list[i]->Installed & 0xFF) == 0) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace velt

// ---------------------------------------------------------------------------------------------

std::int32_t TVeltValue::AsInteger() const { return velt::StrToInt(Value); }

bool TVeltValue::AsBoolean() const { return (AsInteger() & 0xFF) != 0; }

void TVeltProgram::CreateConnection(velt::com::ComPtr<velt::IVeltDialogDriver>& driver) const {
  using namespace velt::com;
  driver.Reset();
  ComPtr<IUnknown> object;
  OleCheck(CoCreateInstance(ClassID, nullptr, IUnknown::iid(), object.PutVoid()));
  if (!object) throw ComError(E_NOINTERFACE, "Rozhraní není podporováno");
  driver = object.As<velt::IVeltDialogDriver>();
  if (!driver) throw ComError(E_NOINTERFACE, "Rozhraní není podporováno");
}
