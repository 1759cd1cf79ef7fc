/*
 * Answers small questions about the machine and the start of the program: folders, flags,
 * switches, error texts, display and disk limits. Settings come from the registry under the
 * machine's or the user's root, and a missing one usually turns into an empty string, false or a
 * default. The country override and the two installed providers are the state kept between calls,
 * so they must be set before the functions that consult them. The display check draws on both
 * providers and reports through message boxes.
 */
#include "KVSysUtils.h"

#include "KVMessage.h"
#include "KVModule.h"
#include "ModuleStatic.h"
#include "Registry.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sys/statvfs.h>
#include <unistd.h>

namespace velt {

namespace {
std::optional<std::int32_t> g_app_country;

std::string Trim(const std::string& s) {
  auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// Hands out a reference to the stored provider, so the setter assigns through it and the reader
// tests it for being empty.
std::function<TScreenMetrics()>& ScreenProvider() {
  return ModuleStatic<std::function<TScreenMetrics()>>();
}
FreeSpaceProvider& FreeProvider() {
  return ModuleStatic<FreeSpaceProvider>();
}

std::int64_t TempFreeMB() {
  // An installed provider replaces the disk query entirely, its -1 for an unknown amount included.
  if (FreeProvider()) return FreeProvider()();
  struct statvfs s {};
  std::string dir = GetTempDir();
  if (dir.empty() || statvfs(dir.c_str(), &s) != 0) return -1;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 262144 blocks of 4096
  // bytes give 1024 MiB. Widening both factors first keeps the product out of narrower arithmetic.
  return static_cast<std::int64_t>(s.f_bavail) * static_cast<std::int64_t>(s.f_frsize) / 1048576;
}

// Opens the messages for conditions that make CheckDisplay answer false; the warning about unknown
// free space goes without it.
const char* const kCannotStart = "Program nelze spustit:\r\n";
}  // namespace

namespace {
// A folder named by a value under kSettingsKey of the machine's store, with a trailing separator.
std::string SettingsFolder(const char* Value) {
  registry::Registry reg(registry::RootKey::LocalMachine);
  if (!reg.OpenKeyReadOnly(kSettingsKey)) return "";
  std::string path = Trim(reg.ReadString(Value).value_or(""));
  // Either separator counts as present. An empty path stays empty, because adding '/' would turn
  // "not set" into the root folder.
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '/';
  return path;
}
}  // namespace

std::string GetCommonPath() { return SettingsFolder("CommonPath"); }

std::string GetStaticsPath() { return SettingsFolder("StaticsPath"); }

std::string GetTempDir() {
  std::error_code ec;
  auto dir = std::filesystem::temp_directory_path(ec);
  return ec ? "" : Trim(dir.string());
}

// The file exists, empty, when the name is returned: mkstemp creates it to reserve the name, and
// removing it is left to the caller. Empty text means there was no folder or no file could be
// created.
std::string GetTempFileNameEx(const std::string& prefix) {
  std::string dir = GetTempDir();
  if (dir.empty()) return "";
  std::string pattern = (std::filesystem::path(dir) / (prefix + "XXXXXX")).string();
  // mkstemp writes the chosen characters over the six X's, so it needs the string's own writable
  // buffer.
  int fd = mkstemp(pattern.data());
  if (fd < 0) return "";
  close(fd);
  return Trim(pattern);
}

// Tries name.~00, name.~01 and so on, going on to three digits after .~99, and returns the first
// name not in use. Nothing is created, so the name is not reserved.
std::string BackupFileName(const std::string& name) {
  for (int i = 0;; ++i) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".~%2.2d", i);
    std::error_code ec;
    if (!std::filesystem::exists(name + suffix, ec)) return name + suffix;
  }
}

void WriteRegFlag(const std::string& section, const std::string& sub_key, const std::string& name,
                  std::uint8_t value) {
  registry::Registry reg(registry::RootKey::CurrentUser);
  if (reg.OpenKey("\\SOFTWARE\\Velt\\" + section + "\\" + sub_key, true))
    reg.WriteString(name, std::to_string(value));
}

// False means that no value is stored, and flag then keeps what the caller put in it, so a default
// can be set beforehand. Any text but "0" reads as true: a 5 written by WriteRegFlag comes back as
// true.
bool ReadRegFlag(const std::string& section, const std::string& sub_key, const std::string& name,
                 bool& flag) {
  registry::Registry reg(registry::RootKey::CurrentUser);
  if (!reg.OpenKeyReadOnly("\\SOFTWARE\\Velt\\" + section + "\\" + sub_key)) return false;
  std::string text = Trim(reg.ReadString(name).value_or(""));
  if (text.empty()) return false;
  flag = text != "0";
  return true;
}

namespace {
// Switches may start with '/' as well as '-', but here an absolute path starts with '/' too: an
// argument that names something on disk is a path, whatever it starts with, and so is one of more
// than one part ("/home/projekt/chybi.qnv"), which a switch never is, even when nothing is there.
bool IsSwitchArg(const std::string& a) {
  if (a.empty()) return false;
  if (a[0] == '-') return true;
  if (a[0] != '/') return false;
  if (a.find('/', 1) != std::string::npos) return false;
  std::error_code error;
  return !std::filesystem::exists(a, error);
}
}  // namespace

// Item 0 is skipped as the program's own name. The word after a switch is not tied to it: in "-x
// plan.qnv" the result is plan.qnv.
std::string FirstFileParam() {
  auto args = CommandLineArgs();
  for (std::size_t i = 1; i < args.size(); ++i)
    if (!args[i].empty() && !IsSwitchArg(args[i])) return args[i];
  return "";
}

bool HasSwitch(const std::string& name, bool case_sensitive) {
  auto args = CommandLineArgs();
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The switch character is left out of the length. Only name.size() characters are compared
    // below, so a longer argument matches too: "-autosave" answers to "auto".
    if (!IsSwitchArg(a) || a.size() - 1 < name.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k) {
      char x = a[k + 1], y = name[k];
      same = case_sensitive ? x == y : std::toupper(static_cast<unsigned char>(x)) ==
                                           std::toupper(static_cast<unsigned char>(y));
    }
    if (same) return true;
  }
  return false;
}

std::string PadRight(const std::string& s, std::uint8_t length) {
  return s.size() >= length ? s : s + std::string(length - s.size(), ' ');
}

std::string StringOfChar(char ch, std::uint8_t count) { return std::string(count, ch); }

std::string StripTextFormatCodes(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Drops the backslash and the code letter together, so "A\-B" becomes "AB"; a backslash before
    // any other character stays. strchr also finds the terminating zero of its list, hence the
    // separate test for a zero character.
    if (s[i] == '\\' && i + 1 < s.size() && std::strchr("-NS^_", s[i + 1]) && s[i + 1] != 0) {
      ++i;
      continue;
    }
    out += s[i];
  }
  return out;
}

// On success the caller owns the reference that QueryInterface added and must release it; on
// failure *object is null.
bool SupportsIntf(com::IUnknown* intf, const com::IID& iid, void** object) {
  *object = nullptr;
  if (!intf) return false;
  if (com::FAILED(intf->QueryInterface(iid, object)) || !*object) {
    *object = nullptr;
    return false;
  }
  return true;
}

bool SameIntf(com::IUnknown* a, com::IUnknown* b) {
  if (!a && !b) return true;
  if (!a || !b) return false;
  void* ia = nullptr;
  void* ib = nullptr;
  // Two interfaces of one object may have different addresses. COM promises one fixed pointer per
  // object only for IUnknown, so those are compared, and each reference obtained is released
  // afterwards.
  a->QueryInterface(com::IUnknown::iid(), &ia);
  b->QueryInterface(com::IUnknown::iid(), &ib);
  bool same = ia == ib;
  if (ia) static_cast<com::IUnknown*>(ia)->Release();
  if (ib) static_cast<com::IUnknown*>(ib)->Release();
  return same;
}

std::int32_t IMul(std::int32_t a, std::int32_t b) {
  std::int32_t r;
  if (__builtin_mul_overflow(a, b, &r)) throw std::overflow_error("Integer overflow");
  return r;
}

// The product itself must fit 32 bits, even where the quotient would: 100000 * 100000 / 100000
// throws. Division truncates toward zero.
std::int32_t IMulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (c == 0) throw std::domain_error("Division by zero");
  std::int32_t p = IMul(a, b);
  // The quotient would be 2147483648, one more than the type holds.
  if (p == INT32_MIN && c == -1) throw std::overflow_error("Integer overflow");
  return p / c;
}

// Gives a + (b - 1) * c - 1: for 10, 3 and 4 that is 10 + 8 - 1 = 17.
std::int32_t SpanEnd(std::int32_t a, std::int32_t b, std::int32_t c) {
  std::int32_t r;
  std::int32_t span = IMul(b - 1, c);
  if (__builtin_add_overflow(a, span, &r) || __builtin_sub_overflow(r, 1, &r))
    throw std::overflow_error("Integer overflow");
  return r;
}

// The low ten bits hold primary and the six above them sub: 5 and 1 give 0x0405.
std::uint16_t MakeLangId(std::uint16_t primary, std::uint16_t sub) {
  return static_cast<std::uint16_t>((sub << 10) | (primary & 0x3FF));
}

// Call it straight after the failed operation, since later library calls may change errno.
std::string LastErrorText() { return SystemErrorText(errno); }

std::string SystemErrorText(int Error) {
  switch (Error) {
    case EACCES:
    case EPERM: return "Přístup odepřen";
    case ENOENT: return "Soubor nebo složka neexistuje";
    case ENOSPC: return "Na disku není místo";
    case EROFS: return "Disk je jen pro čtení";
    case EEXIST: return "Soubor nebo složka již existuje";
    default: return std::strerror(Error);
  }
}

void SetScreenMetricsProvider(std::function<TScreenMetrics()> provider) {
  ScreenProvider() = std::move(provider);
}

// Without a provider the size is 0 x 0, which fails any positive minimum in CheckDisplay.
TScreenMetrics ScreenMetrics() { return ScreenProvider() ? ScreenProvider()() : TScreenMetrics{}; }

void SetTempFreeSpaceProvider(FreeSpaceProvider provider) { FreeProvider() = std::move(provider); }

bool CheckDisplay(int min_colors, int min_width, int min_height, int min_free_mb) {
  return CheckDisplay(ScreenMetrics(), min_colors, min_width, min_height, min_free_mb);
}

bool CheckDisplay(const TScreenMetrics& screen, int min_colors, int min_width, int min_height,
                  int min_free_mb) {
  bool ok = true;
  char text[512];
  if (screen.width < min_width || screen.height < min_height) {
    std::snprintf(text, sizeof text,
                  "rozlišení obrazovky (%d x %d) je menší než minimální požedované (%d x %d) - "
                  "změňte nastavení obrazovky!",
                  screen.width, screen.height, min_width, min_height);
    AppMessageDlg(std::string(kCannotStart) + text, mkError, mbOK, 0, -1);
    ok = false;
  } else {
    // Computed as a double because 32 bits per pixel already give 4294967296 colours, beyond an
    // int. Colours are checked only when the size passes, so the screen causes one message at
    // most.
    double colors = std::pow(2.0, double(screen.planes) * double(screen.bits_per_pixel));
    if (double(min_colors) > colors) {
      long long shown = colors >= 2147483647.0 ? 2147483647LL : std::llround(colors);
      std::snprintf(text, sizeof text,
                    "nastavený počet barev obrazovky (%lld) je menší než požadovaný (%d) - změňte "
                    "nastavení obrazovky!",
                    shown, min_colors);
      AppMessageDlg(std::string(kCannotStart) + text, mkError, mbOK, 0, -1);
      ok = false;
    }
  }
  // A minimum below 1 switches the disk check off. It runs even after a screen failure, so the
  // user may see two messages.
  if (min_free_mb >= 1) {
    std::int64_t free_mb = TempFreeMB();
    // An unknown amount only warns; the result stays as the screen check left it.
    if (free_mb < 0) {
      AppMessageDlg("Nepodařilo se zjistit volné místo v odkládací složce - program nemusí "
                    "korektně fungovat!",
                    mkError, mbOK, 0, -1);
    } else if (free_mb < min_free_mb) {
      std::snprintf(text, sizeof text,
                    "volné místo v odkládací složce (%lld MB) je menší než požadované (%d MB) - "
                    "uvolněte místo na disku!",
                    static_cast<long long>(free_mb), min_free_mb);
      AppMessageDlg(std::string(kCannotStart) + text, mkError, mbOK, 0, -1);
      ok = false;
    }
  }
  return ok;
}

std::int32_t GetAppCountry() {
  // The override wins over the registry. A stored value is read anew at each call and not kept.
  if (g_app_country) return *g_app_country;
  registry::Registry reg(registry::RootKey::LocalMachine);
  std::optional<std::int32_t> stored;
  if (reg.OpenKeyReadOnly(kSettingsKey)) stored = reg.ReadInteger(kCountryValue);
  return stored.value_or(kHomeCountry);
}

void SetAppCountry(std::int32_t Country) { g_app_country = Country; }

}  // namespace velt
