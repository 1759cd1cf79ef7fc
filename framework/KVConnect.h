#pragma once
// The program registry: how the programs of the family find each other. Each program module that
// takes part writes an entry under the machine key "\SOFTWARE\Velt\<category>\<id>\<driver class
// id>" when it is registered as a COM server (TVeltConnectFactory), and marks it as not installed
// when it is unregistered. Another program lists the entries of a category
// (GetRegisteredPrograms), picks one by its class id and creates its driver in dialog mode
// (TVeltProgram::CreateConnection).
//
// The factories are made while the module loads (in the driver unit's declaration) and belong to
// the module's COM server, which frees them when the library unloads. Main thread only.

#include "Com.h"
#include "ComPtr.h"
#include "FClasses.h"
#include "VeltIntf.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One extra value of a program's entry ("RariruNaLinii" = "1").
class TVeltValue : public TVeltObject {
  VELT_CLASS(TVeltValue)
  TVeltValue() = default;
  TVeltValue(std::string name, std::string value)
      : Name(std::move(name)), Value(std::move(value)) {}

  // The value as an integer; raises when it is not one.
  std::int32_t AsInteger() const;
  // False exactly when the integer's lowest byte is 0.
  bool AsBoolean() const;

  std::string Name;
  std::string Value;
};

// The picture of a program's entry: a complete bitmap file, checked when it was read.
struct TVeltBitmap {
  std::int32_t Width = 0;
  std::int32_t Height = 0;  // rows, whichever way they are stored
  std::int32_t BitCount = 0;
  std::vector<std::uint8_t> Data;  // the whole file, file header first
};

// One program found in the registry.
class TVeltProgram : public TVeltObject {
  VELT_CLASS(TVeltProgram)
  TVeltProgram() = default;

  // Creates the program's driver by its class id and asks it for the dialog-mode interface;
  // raises when the class cannot be created or offers no such interface.
  void CreateConnection(velt::com::ComPtr<velt::IVeltDialogDriver>& driver) const;

  std::string ProductName;
  std::string AppName;
  velt::com::CLSID ClassID{};
  velt::com::GUID PairID{};  // all zero when the entry has none
  std::int32_t Installed = 0;
  std::unique_ptr<TVeltBitmap> Bitmap;  // nil when the entry has no readable picture
  std::vector<std::unique_ptr<TVeltValue>> Values;  // the extra values, in the registry's order
};

namespace velt {

// The categories of the program registry, by index.
inline constexpr std::int32_t kConnectCategoryCount = 6;
// "Daridovuv", "Dimenzace", "Profil1D", "Profil2D", "RarOzaz3U", "Prurez"; raises for an index
// outside the table.
const char* ConnectCategoryName(std::int32_t category);

using TVeltProgramList = std::vector<std::unique_ptr<TVeltProgram>>;

// The programs of a category registered under the given ids (in that order), each id's entries in
// the order the registry lists them. With required names, a program that has extra values is kept
// only when one of them is among its extra values and none of those read false. A program whose
// entry cannot be read is left out (with a message when it is damaged rather than missing).
TVeltProgramList GetRegisteredPrograms(std::int32_t category, const std::vector<std::int32_t>& ids,
                                       const std::vector<std::string>& required_names);
// Drops the programs marked as not installed (lowest byte of "Installed" 0).
void RemoveNotInstalled(TVeltProgramList& list);

// The writer of one program's entry: a class factory that creates no objects and whose
// registration hook writes the entry. Made with `new` while the module loads; the module's COM
// server owns it (reference count 1 at construction).
class TVeltConnectFactory final : public com::IClassFactory {
 public:
  // Unequal lengths of the two arrays raise the internal error "KVConnect" 2.
  TVeltConnectFactory(std::int32_t category, std::int32_t id, const com::GUID& pair_id,
                      const com::CLSID& program_clsid, std::vector<std::string> extra_names = {},
                      std::vector<std::string> extra_values = {});

  HRESULT QueryInterface(const IID& iid, void** object) override;
  com::ULONG AddRef() override;
  com::ULONG Release() override;
  // Answers no object.
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override;
  HRESULT LockServer(bool lock) override;

  // The registration hook: writes the entry unless the registry holds it unchanged already.
  void RegisterProgram();
  // Marks the entry as not installed ("Installed" = "0").
  void UnregisterProgram();

  std::int32_t Category() const { return category_; }
  std::int32_t Id() const { return id_; }
  const com::CLSID& ProgramClassId() const { return program_clsid_; }
  const com::GUID& PairId() const { return pair_id_; }
  // "\SOFTWARE\Velt\<category>\<id>\<class id>".
  std::string KeyPath() const;

 private:
  ~TVeltConnectFactory() = default;
  std::atomic<com::ULONG> refs_{1};
  std::int32_t category_;
  std::int32_t id_;
  com::CLSID program_clsid_;
  com::GUID pair_id_;
  std::vector<std::string> extra_names_;
  std::vector<std::string> extra_values_;
};

// The registration data of a program module in the family (category, pair id, extra values).
struct TProgramRegistration {
  const char* Module;  // "Ilvarmod"
  std::int32_t Category;
  const char* PairId;
  std::vector<std::pair<const char*, const char*>> Extras;
};
// The registrations of a module by its name ("Ilvarmod", also "libIlvarmod.so"), in the order
// its factories are made; empty for a module that makes no entry.
std::vector<const TProgramRegistration*> FindProgramRegistrations(std::string_view module);
// Makes the module's program-registry factories from the table, all with id 0 and the driver's
// class id; a module without an entry makes none. Answers how many were made.
int CreateConnectFactories(std::string_view module, const com::CLSID& driver_clsid);

// The module's COM server calls these from DllRegisterServer, DllUnregisterServer and when the
// library unloads.
void RegisterConnectFactories();
void UnregisterConnectFactories();
void ReleaseConnectFactories();
// The factories made in this module, in the order they were made.
const std::vector<TVeltConnectFactory*>& ConnectFactories();

// The module's main icon, drawn into the entry's picture: pixels 0xAARRGGBB, rows from the top.
struct TModuleIcon {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<std::uint32_t> Pixels;
};
// Declares the module's icon; a module that declares none has the framework's 32 x 32 default.
void SetModuleMainIcon(TModuleIcon icon);
const TModuleIcon& ModuleMainIcon();
// The icon drawn at (0, 0) on a white bitmap of the icon's size, as a complete bitmap file:
// 24 bits per pixel, rows from the bottom, each padded to 4 bytes.
std::vector<std::uint8_t> IconToBitmapFile(const TModuleIcon& icon);
// Checks a bitmap file (headers, palette and pixel array within the bytes); nil when it is not one.
std::unique_ptr<TVeltBitmap> LoadBitmapFile(std::vector<std::uint8_t> data);

// The version strings of a module file, as its version resource gives them.
struct TModuleNames {
  std::string InternalName;
  std::string ProductName;
};
// How the registration reads the names of the module and of its language modules; the default
// reads what each module declares. Tests install their own; an empty function restores it.
void SetModuleNamesReader(std::function<TModuleNames(const std::string& file_name)> reader);

// The standard list text: items joined by commas, an item with a blank, comma, double quote or
// control character enclosed in double quotes (inner ones doubled), an empty item as "".
std::string CommaTextJoin(const std::vector<std::string>& items);
// Splits at commas and at blanks outside double quotes.
std::vector<std::string> CommaTextSplit(std::string_view text);

}  // namespace velt
