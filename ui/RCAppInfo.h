#pragma once
// The application information that every main window carries: maker, application name and module
// version, and the one path by which the controls reach their persistent settings. It opens one
// registry key below "Software" (current user or local machine) or selects one section of an INI
// file, and reads and writes typed values there. Every operation answers true on success and never
// raises; callers fall back to their defaults on false.
//
// Created and used on the main thread. A caller opens, reads or writes, and closes in the same
// operation: at most one key and one section are open at a time.

#include "Registry.h"
#include "RtlStreams.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum TRegistryRootKey { rkLocalMachine, rkCurrentUser };
enum TRegistryPathComponent { pcCompanyName, pcAppName, pcAppVersion };
// A set of path components, one bit per component.
using TRegistryPathComponents = unsigned;
inline constexpr TRegistryPathComponents PathSet(TRegistryPathComponent C) { return 1u << C; }
inline constexpr TRegistryPathComponents kAllPathComponents =
    (1u << pcCompanyName) | (1u << pcAppName) | (1u << pcAppVersion);

enum TAutoLoad { alInitializeEmpty, alInitializeDefault, alLoadFromRegistry, alLoadFromINIFile };
enum TAutoStore { asNone, asStoreToRegistry, asStoreToINIFile };

// Access the callers ask for: read with set-value and create-subkey, or read alone.
inline constexpr std::uint32_t kRegAccessWrite = 0x2001F;
inline constexpr std::uint32_t kRegAccessRead = 0x20019;

// The reader or writer of one binary setting: the stream and the caller's data.
using TStreamDataProc = std::function<void(TStream& Stream, void* Data)>;

class TCustomAppInfo : public QObject {
  Q_OBJECT
 public:
  explicit TCustomAppInfo(QObject* Owner = nullptr);
  ~TCustomAppInfo() override;

  std::string CompanyName = "VELT";
  std::string AppName;
  TRegistryPathComponents RegistryPath = kAllPathComponents;

  int MajorVersion() const { return major_; }
  int MinorVersion() const { return minor_; }
  // "major.minor" of the program module.
  std::string GetAppVersion() const;

  // --- Registry: act on the open key.
  bool OpenRegKey(TRegistryRootKey Root, std::string_view SubKey, bool CanCreate,
                  std::uint32_t Access = kRegAccessWrite);
  bool CloseRegKey();
  bool IsRegKeyOpen() const { return reg_open_; }
  // The open key's path from its root ("Software\..."); empty when none is open.
  std::string OpenRegKeyPath() const;
  bool ClearRegKey();
  bool RegValueExists(std::string_view Name);
  bool ReadRegInteger(std::string_view Name, std::int32_t& Value);
  bool ReadRegString(std::string_view Name, std::string& Value);
  bool ReadRegBinary(std::string_view Name, std::vector<std::uint8_t>& Buffer);
  bool WriteRegInteger(std::string_view Name, std::int32_t Value);
  bool WriteRegString(std::string_view Name, std::string_view Value);
  bool WriteRegBinary(std::string_view Name, const std::vector<std::uint8_t>& Buffer);
  bool ReadRegStream(std::string_view Name, void* Data, const TStreamDataProc& Reader);
  bool WriteRegStream(std::string_view Name, void* Data, const TStreamDataProc& Writer);
  bool DeleteRegValue(std::string_view Name);
  bool DeleteRegValues(std::string_view Mask);
  bool RenameRegValue(std::string_view Old, std::string_view New);
  // Pairs of old and new names, one name a line; see RenameIniKeys.
  bool RenameRegValues(std::string_view Pairs);

  // --- INI file: act on the selected file and section.
  bool OpenIni(std::string_view FileName, std::string_view Section);
  bool CloseIni();
  // The selected file after macro expansion; empty when none is selected.
  const std::string& IniFileName() const { return ini_file_; }
  bool IniKeyExists(std::string_view Key);
  bool ReadIniInteger(std::string_view Key, std::int32_t& Value);
  bool ReadIniString(std::string_view Key, std::string& Value);
  bool ReadIniBinary(std::string_view Key, std::vector<std::uint8_t>& Buffer);
  bool ReadIniStream(std::string_view Key, void* Data, const TStreamDataProc& Reader);
  bool WriteIniStream(std::string_view Key, void* Data, const TStreamDataProc& Writer);
  bool WriteIniInteger(std::string_view Key, std::int32_t Value);
  bool WriteIniString(std::string_view Key, std::string_view Value);
  bool WriteIniBinary(std::string_view Key, const std::vector<std::uint8_t>& Buffer);
  bool DeleteIniKey(std::string_view Key);
  bool DeleteIniKeys(std::string_view Mask);
  bool RenameIniKey(std::string_view Old, std::string_view New);
  // Migration of old names: when some old name exists, each old name is deleted when some new
  // name exists already, else renamed to its new name. An odd count of lines changes nothing.
  bool RenameIniKeys(std::string_view Pairs);

  // --- Version information of a module (-1 the program module).
  bool LoadVersionInfo(std::intptr_t Module = -1);
  // The thirteen double words of the fixed file information, 0 to 12.
  bool GetFixedFileInfo(int Index, std::uint32_t& Value);
  bool FreeVersionInfo();

 private:
  template <class Op>
  bool IniOp(Op op);
  bool RenamePairs(std::string_view Pairs, bool Ini);

  int major_ = 0;
  int minor_ = 0;
  velt::registry::Registry reg_;
  bool reg_open_ = false;
  std::string ini_file_;
  std::string ini_section_;
  std::optional<std::vector<std::uint32_t>> version_info_;
};

class TAppInfo : public TCustomAppInfo {
  Q_OBJECT
 public:
  using TCustomAppInfo::TCustomAppInfo;
};

// Where one component keeps its settings.
struct TLongStorageInfo {
  TCustomAppInfo* AppInfo = nullptr;
  bool RegEnabled = false;
  TRegistryRootKey RegRootKey = rkCurrentUser;
  std::string RegSubKey;
  std::string RegValueName;
  bool IniEnabled = false;
  std::string INIFileName;
  std::string INISection;
  std::string INIKey;
};

// The published form of a storage location, with the defaults its owner gave; AppInfo is cleared
// when that component goes.
class TShortStorageInfoClass {
 public:
  TShortStorageInfoClass(TRegistryRootKey RootKey, std::string SubKey, std::string IniFile,
                         std::string Section);

  TCustomAppInfo* AppInfo() const { return app_info_.data(); }
  void SetAppInfo(TCustomAppInfo* Value) { app_info_ = Value; }
  TRegistryRootKey RegRootKey = rkCurrentUser;
  std::string RegSubKey;
  std::string INIFileName;
  std::string INISection;

  // Each property is written to a form only when it differs from its default.
  bool RegRootKeyStored() const { return RegRootKey != def_root_; }
  bool RegSubKeyStored() const { return RegSubKey != def_subkey_; }
  bool INIFileNameStored() const { return INIFileName != def_file_; }
  bool INISectionStored() const { return INISection != def_section_; }

  void Assign(const TShortStorageInfoClass& Source);
  // The whole record, both parts enabled, value name and key empty.
  TLongStorageInfo Info() const;

 private:
  QPointer<TCustomAppInfo> app_info_;
  TRegistryRootKey def_root_;
  std::string def_subkey_, def_file_, def_section_;
};

// Fills Info for a registry location of AppInfo; the INI strings are left as they were.
void GetRegStorageInfo(TCustomAppInfo* AppInfo, TRegistryRootKey Root, std::string_view SubKey,
                       std::string_view ValueName, TLongStorageInfo& Info);
// Format with the name and the index ("%s%.2d"), with the name alone, and Name + "List".
std::string FormatIndexedName(std::string_view Name, const char* Format, int Index);
std::string FormatName(std::string_view Name, const char* Format);
std::string FormatListName(std::string_view Name);
// The value a stored list holds when it is empty.
std::string GetEmptyListMarker();
// Lines "old index" / "new index" for each index From to To, separated by a carriage return.
std::string MakeRenamePairs(std::string_view OldName, const char* OldFormat, std::string_view NewName,
                            const char* NewFormat, int From, int To);
std::vector<std::uint8_t> HexToBinary(std::string_view Text);
std::string BinaryToHex(const std::vector<std::uint8_t>& Buffer);
