#pragma once
// Small system helpers every program module carries: the common data folder, temporary and
// backup file names, per-user flags in the registry, command-line switches, interface and
// arithmetic helpers, and the check of the display and temporary disk space that the program
// driver runs before it creates the main window.

#include "Com.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// The edition's country code. Callers compare its low 16 bits; 2852 ("CZE") is the home edition.
// Unless SetAppCountry gave one, it comes from the suite's settings (the integer value
// kCountryValue under kSettingsKey of the machine's store), and is 2852 when none is stored.
inline constexpr std::int32_t kHomeCountry = 2852;
inline constexpr char kSettingsKey[] = "\\SOFTWARE\\Velt";
inline constexpr char kCountryValue[] = "Country";
std::int32_t GetAppCountry();
void SetAppCountry(std::int32_t Country);

std::string GetCommonPath();
// The folder of the statics libraries ("StaticsPath" under kSettingsKey of the machine's store),
// trimmed and ending with a separator; empty when it is not set.
std::string GetStaticsPath();
std::string GetTempDir();
std::string GetTempFileNameEx(const std::string& prefix);
std::string BackupFileName(const std::string& name);
void WriteRegFlag(const std::string& section, const std::string& sub_key, const std::string& name,
                  std::uint8_t value);
bool ReadRegFlag(const std::string& section, const std::string& sub_key, const std::string& name,
                 bool& flag);
std::string FirstFileParam();
bool HasSwitch(const std::string& name, bool case_sensitive = false);
std::string PadRight(const std::string& s, std::uint8_t length);
std::string StringOfChar(char ch, std::uint8_t count);
std::string StripTextFormatCodes(const std::string& s);
bool SupportsIntf(com::IUnknown* intf, const com::IID& iid, void** object);
bool SameIntf(com::IUnknown* a, com::IUnknown* b);
// 32-bit arithmetic whose overflow raises std::overflow_error.
std::int32_t IMulDiv(std::int32_t a, std::int32_t b, std::int32_t c);
std::int32_t IMul(std::int32_t a, std::int32_t b);
std::int32_t SpanEnd(std::int32_t a, std::int32_t b, std::int32_t c);
std::uint16_t MakeLangId(std::uint16_t primary, std::uint16_t sub);
std::string LastErrorText();
// The system's reason for a failed file or folder operation (an errno value) in words an engineer
// reads: the common reasons in Czech, any other in the system's own text. Messages give it on the
// line of the path it concerns.
std::string SystemErrorText(int Error);

// What the display check needs of the screen; the forms layer installs the provider.
struct TScreenMetrics {
  int width = 0;
  int height = 0;
  int planes = 1;
  int bits_per_pixel = 0;
};
void SetScreenMetricsProvider(std::function<TScreenMetrics()> provider);
TScreenMetrics ScreenMetrics();
// Free space for the user on the temporary folder's disk in MiB; -1 when it cannot be found.
using FreeSpaceProvider = std::function<std::int64_t()>;
void SetTempFreeSpaceProvider(FreeSpaceProvider provider);

// Checks the screen's size and colours and the temporary disk's free space; tells the user why
// it fails (message box, error, OK) and answers false then.
bool CheckDisplay(int min_colors, int min_width, int min_height, int min_free_mb);
bool CheckDisplay(const TScreenMetrics& screen, int min_colors, int min_width, int min_height,
                  int min_free_mb);

}  // namespace velt
