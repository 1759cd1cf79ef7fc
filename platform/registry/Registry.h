#pragma once
// The registry of the suite: a hierarchical store of keys and typed values (string, integer,
// binary) kept in one file per root key (HKLM, HKCU, HKCR) in the store folder:
// $VELT_REGISTRY_DIR, else $XDG_CONFIG_HOME/velt/registry, else ~/.config/velt/registry.
//
// Key and value names compare without regard to ASCII letter case, as the system expects; paths
// use "\" between key names. A name holds at most 16,383 bytes: writers refuse a longer one, and
// the reader drops an entry with one and keeps the rest. Every operation reads the file afresh and every change is written
// back at once through a temporary file and a rename, under an advisory lock, so that several
// processes of the suite can share the store. A damaged file reads as an empty store; the first
// change then moves it aside (".bad") instead of overwriting it.
//
// Used on the main thread; one Registry object must not be shared between threads.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velt::registry {

enum class RootKey { LocalMachine, CurrentUser, ClassesRoot };

// The stored type codes follow the platform's numbering.
enum class ValueType : std::uint32_t { String = 1, Binary = 3, Integer = 4 };

// One value of an entry written at once (Registry::WriteValues).
struct NamedValue {
  std::string name;
  ValueType type = ValueType::String;
  std::vector<std::uint8_t> data;
  // The bytes of a string value.
  static std::vector<std::uint8_t> Text(std::string_view text);
};

std::filesystem::path StoreDirectory();
std::filesystem::path StoreFile(RootKey root);

class Registry {
 public:
  explicit Registry(RootKey root = RootKey::CurrentUser) : root_(root) {}

  RootKey Root() const { return root_; }
  void SetRoot(RootKey root);

  // Opens a key: a path with a leading "\" is taken from the root, otherwise from the key that
  // is open. With create, missing keys are made (and written); without, a missing key fails.
  bool OpenKey(std::string_view path, bool create);
  bool OpenKeyReadOnly(std::string_view path);
  void CloseKey();
  // The open key's path from the root ("" for the root itself).
  const std::string& CurrentPath() const { return current_; }

  bool KeyExists(std::string_view path) const;
  // Deletes the key with all its subkeys and values.
  bool DeleteKey(std::string_view path);

  bool ValueExists(std::string_view name) const;
  std::optional<ValueType> GetDataType(std::string_view name) const;
  // Readers answer nothing when the value is missing or of another type.
  std::optional<std::string> ReadString(std::string_view name) const;
  std::optional<std::int32_t> ReadInteger(std::string_view name) const;
  std::optional<std::vector<std::uint8_t>> ReadBinary(std::string_view name) const;
  // Writers fail on a read-only opening or when the store cannot be written.
  bool WriteString(std::string_view name, std::string_view value);
  bool WriteInteger(std::string_view name, std::int32_t value);
  bool WriteBinary(std::string_view name, const std::vector<std::uint8_t>& value);
  bool DeleteValue(std::string_view name);
  // Opens the key as OpenKey with create does and writes all the values in one change of the
  // store, so that another process sees the entry either as it was or with every value. Fails
  // like the single writers, and writes nothing when any name is over the limit.
  bool WriteValues(std::string_view path, const std::vector<NamedValue>& values);

  std::vector<std::string> GetValueNames() const;
  std::vector<std::string> GetKeyNames() const;

 private:
  std::string Resolve(std::string_view path) const;

  RootKey root_;
  std::string current_;
  bool read_only_ = false;
};

}  // namespace velt::registry
