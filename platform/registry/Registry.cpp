/*
 * Keeps one tree of keys and typed values per root key in a binary file and answers a Registry
 * call by loading that file anew. Reads go through Inspect and changes through Modify; both take a
 * StoreLock, run LoadTree and hand the tree to a lambda, and Modify then saves it with SaveTree. A
 * Registry object holds no stored data, just the root, the path of the open key and a read-only
 * flag. ReadKey and WriteKey must agree byte for byte, since a file that does not parse to its
 * last byte counts as damaged.
 */
#include "Registry.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace velt::registry {

namespace {

// File layout, little-endian: "VREG", uint32 version 1, then the root key record.
// Key record: name (uint32 length, bytes), uint32 value count, values, uint32 subkey count,
// subkey records. Value: name, uint32 type, data (uint32 length, bytes).
constexpr char kMagic[4] = {'V', 'R', 'E', 'G'};
constexpr std::uint32_t kVersion = 1;
// Bounds the recursion of ReadKey, so that a file with endlessly nested keys ends as damaged
// instead of exhausting the stack. The root key is depth 0.
constexpr int kMaxDepth = 256;
constexpr std::uint32_t kMaxNameLength = 16383;  // the platform's key and value name limit

// The data are kept as the raw bytes of the file. The single writers store an integer as four
// bytes, lowest first, and a string without a terminating zero.
struct Value {
  std::string name;
  ValueType type = ValueType::String;
  std::vector<std::uint8_t> data;
};

// Subkeys and values are held by value, so a pointer from FindKey or FindValue is good only until
// the vector around it changes, and never beyond the lambda that was given the tree.
struct Key {
  std::string name;
  std::vector<Value> values;
  std::vector<Key> subkeys;
};

// Folds just A to Z, without the locale: "Size" equals "SIZE", while bytes above 127 must match
// exactly.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

// Empty parts are dropped, so "\A\\B\" gives A and B. Both "" and "\" give no parts at all, which
// FindKey takes as the root key.
std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t i = 0;
  while (i <= path.size()) {
    std::size_t j = path.find('\\', i);
    if (j == std::string_view::npos) j = path.size();
    if (j > i) parts.emplace_back(path.substr(i, j - i));
    i = j + 1;
  }
  return parts;
}

Key* FindKey(Key& root, const std::vector<std::string>& parts, bool create) {
  Key* key = &root;
  for (const auto& part : parts) {
    auto it = std::find_if(key->subkeys.begin(), key->subkeys.end(),
                           [&](const Key& k) { return SameName(k.name, part); });
    if (it == key->subkeys.end()) {
      if (!create) return nullptr;
      // Growing this vector may move the siblings, but not the key that holds it, which lies in
      // its parent's vector. The pointer to the new key is taken after the growth for the same
      // reason.
      key->subkeys.push_back(Key{part, {}, {}});
      key = &key->subkeys.back();
    } else {
      key = &*it;
    }
  }
  return key;
}

Value* FindValue(Key& key, std::string_view name) {
  for (auto& v : key.values)
    if (SameName(v.name, name)) return &v;
  return nullptr;
}

// --- reading, which never trusts the file ---

class Reader {
 public:
  // Keeps a reference, so the bytes must outlive the reader.
  explicit Reader(const std::vector<std::uint8_t>& bytes) : b_(bytes) {}
  bool U32(std::uint32_t& out) {
    if (b_.size() - pos_ < 4) return false;
    // The lowest byte comes first: 2C 01 00 00 reads as 0x12C, which is 300.
    out = std::uint32_t(b_[pos_]) | std::uint32_t(b_[pos_ + 1]) << 8 |
          std::uint32_t(b_[pos_ + 2]) << 16 | std::uint32_t(b_[pos_ + 3]) << 24;
    pos_ += 4;
    return true;
  }
  bool Bytes(std::uint32_t n, std::vector<std::uint8_t>& out) {
    if (b_.size() - pos_ < n) return false;
    out.assign(b_.begin() + static_cast<std::ptrdiff_t>(pos_),
               b_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return true;
  }
  // A name longer than the limit is still passed over (its entry is then dropped, the rest of
  // the store kept); only a name the file does not hold makes it damaged.
  enum class NameRead { Ok, TooLong, Damaged };
  NameRead Name(std::string& out) {
    std::uint32_t n;
    if (!U32(n) || b_.size() - pos_ < n) return NameRead::Damaged;
    if (n > kMaxNameLength) {
      out.clear();
      pos_ += n;
      return NameRead::TooLong;
    }
    out.assign(reinterpret_cast<const char*>(b_.data() + pos_), n);
    pos_ += n;
    return NameRead::Ok;
  }
  std::size_t Remaining() const { return b_.size() - pos_; }

 private:
  const std::vector<std::uint8_t>& b_;
  // Never passes b_.size(), because each method compares the remaining bytes before it moves on;
  // the unsigned b_.size() - pos_ therefore cannot wrap.
  std::size_t pos_ = 0;
};

// Reads a key record; Usable turns false for a key whose name is over the limit (the caller drops it).
bool ReadKey(Reader& r, Key& key, int depth, bool& usable) {
  if (depth > kMaxDepth) return false;
  const Reader::NameRead name = r.Name(key.name);
  if (name == Reader::NameRead::Damaged) return false;
  // A name that is too long does not end the reading here. The rest of the record must still be
  // consumed, or the next record would be read from the wrong place.
  usable = name == Reader::NameRead::Ok;
  std::uint32_t count;
  // Every value takes at least 12 bytes and every key 12, so a count beyond what remains is a
  // damaged file, found before anything is allocated for it.
  if (!r.U32(count) || count > r.Remaining() / 12) return false;
  key.values.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    Value v;
    std::uint32_t type, length;
    const Reader::NameRead value_name = r.Name(v.name);
    if (value_name == Reader::NameRead::Damaged || !r.U32(type) || !r.U32(length)) return false;
    // Checked before the cast, so that a ValueType read from a file is one of its three declared
    // values.
    if (type != 1 && type != 3 && type != 4) return false;
    v.type = static_cast<ValueType>(type);
    if (v.type == ValueType::Integer && length != 4) return false;
    if (!r.Bytes(length, v.data)) return false;
    if (value_name == Reader::NameRead::Ok) key.values.push_back(std::move(v));
  }
  if (!r.U32(count) || count > r.Remaining() / 12) return false;
  key.subkeys.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    Key k;
    bool subkey_usable = true;
    if (!ReadKey(r, k, depth + 1, subkey_usable)) return false;
    if (subkey_usable) key.subkeys.push_back(std::move(k));
  }
  return true;
}

// Missing also stands for a file that cannot be opened. Modify moves aside only a Damaged file.
enum class LoadResult { Ok, Missing, Damaged };

// The tree is filled only when the whole file parses; otherwise it stays an empty root. That is
// why Inspect can ignore the result.
LoadResult LoadTree(const std::filesystem::path& file, Key& tree) {
  tree = Key{};
  std::ifstream in(file, std::ios::binary);
  if (!in) return LoadResult::Missing;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return LoadResult::Damaged;
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 4) != 0) return LoadResult::Damaged;
  Reader r(bytes);
  std::uint32_t magic, version;
  // The magic was compared above, so this read merely steps over it; the length check of 8 bytes
  // guarantees that it succeeds.
  r.U32(magic);
  if (!r.U32(version) || version != kVersion) return LoadResult::Damaged;
  Key loaded;
  bool usable = true;
  // Bytes left over after the root key also mean damage.
  if (!ReadKey(r, loaded, 0, usable) || r.Remaining() != 0) return LoadResult::Damaged;
  tree = std::move(loaded);
  return LoadResult::Ok;
}

// --- writing ---

void PutU32(std::string& out, std::uint32_t v) {
  // Lowest byte first, as Reader::U32 expects.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutName(std::string& out, const std::string& s) {
  PutU32(out, static_cast<std::uint32_t>(s.size()));
  out += s;
}
// The order of the fields is the one ReadKey consumes; a change here needs the same change there
// and in the minimum of 12 bytes per record.
void WriteKey(std::string& out, const Key& key) {
  PutName(out, key.name);
  PutU32(out, static_cast<std::uint32_t>(key.values.size()));
  for (const auto& v : key.values) {
    PutName(out, v.name);
    PutU32(out, static_cast<std::uint32_t>(v.type));
    PutU32(out, static_cast<std::uint32_t>(v.data.size()));
    out.append(reinterpret_cast<const char*>(v.data.data()), v.data.size());
  }
  PutU32(out, static_cast<std::uint32_t>(key.subkeys.size()));
  for (const auto& k : key.subkeys) WriteKey(out, k);
}

bool SaveTree(const std::filesystem::path& file, const Key& tree) {
  std::string bytes(kMagic, 4);
  PutU32(bytes, kVersion);
  WriteKey(bytes, tree);
  // The temporary file lies beside the target because a rename replaces a file in one step only
  // within the same file system. mkstemp fills in the six X characters.
  std::string temp = file.string() + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  std::size_t done = 0;
  // A write may take fewer bytes than offered or be interrupted by a signal, so it is repeated
  // from where it stopped.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a power failure could leave the store's
  // name on an incomplete file.
  bool ok = done == bytes.size() && ::fsync(fd) == 0;
  // The close stands first in the expression so that the descriptor is closed even when the
  // writing failed.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

// An advisory lock on "<file>.lock" for one read or read-modify-write of a root key's file.
class StoreLock {
 public:
  StoreLock(const std::filesystem::path& file, bool exclusive) {
    std::error_code ec;
    // Only a change creates the folder; reading a store that was never written does not.
    if (exclusive) std::filesystem::create_directories(file.parent_path(), ec);
    // The lock is on a file of its own because SaveTree replaces the data file: a lock on the
    // replaced file would not hold back a process that opens the new one. O_CLOEXEC keeps a
    // started program from inheriting the descriptor and with it the lock.
    fd_ = ::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0)
      while (::flock(fd_, exclusive ? LOCK_EX : LOCK_SH) != 0 && errno == EINTR) {
      }
  }
  ~StoreLock() {
    // Closing the descriptor releases the lock.
    if (fd_ >= 0) ::close(fd_);
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  int fd_ = -1;
};

// Runs a change on the tree of one root key and writes it back when the change reports one.
template <class Change>
bool Modify(RootKey root, Change change) {
  auto file = StoreFile(root);
  // The exclusive lock spans load, change and save. Without it two processes could load the same
  // tree, and the later save would drop the earlier one's change.
  StoreLock lock(file, true);
  Key tree;
  LoadResult loaded = LoadTree(file, tree);
  // A change that answers false writes nothing, and a damaged file then stays where it is.
  if (!change(tree)) return false;
  if (loaded == LoadResult::Damaged) {
    std::error_code ec;
    std::filesystem::rename(file, file.string() + ".bad", ec);
  }
  return SaveTree(file, tree);
}

// The tree ends with this call, so a query must return copies and no pointer into it.
template <class Query>
auto Inspect(RootKey root, Query query) {
  auto file = StoreFile(root);
  StoreLock lock(file, false);
  Key tree;
  LoadTree(file, tree);
  return query(tree);
}

const char* RootFileName(RootKey root) {
  switch (root) {
    case RootKey::LocalMachine: return "HKLM";
    case RootKey::CurrentUser: return "HKCU";
    case RootKey::ClassesRoot: return "HKCR";
  }
  return "HKCU";
}

}  // namespace

std::filesystem::path StoreDirectory() {
  // A variable that is set but empty counts as not set, here and for the two below.
  if (const char* dir = std::getenv("VELT_REGISTRY_DIR"); dir && *dir) return dir;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return std::filesystem::path(config) / "velt" / "registry";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".config" / "velt" / "registry";
}

std::filesystem::path StoreFile(RootKey root) { return StoreDirectory() / RootFileName(root); }

void Registry::SetRoot(RootKey root) {
  root_ = root;
  // The open path belongs to the former root and would mean another key under the new one.
  CloseKey();
}

// With "A\B" open, "C\" gives "A\B\C", "\C" gives "C" and "" gives "A\B". The result has no
// leading or doubled separator.
std::string Registry::Resolve(std::string_view path) const {
  std::string full;
  if (path.empty() || path.front() != '\\') full = current_;
  for (const auto& part : SplitPath(path)) {
    if (!full.empty()) full += '\\';
    full += part;
  }
  return full;
}

namespace {
// The writers refuse what the reader would refuse: a name it could not read back would cost the
// entry, written or not.
bool NameFits(std::string_view name) { return name.size() <= kMaxNameLength; }
bool PathFits(const std::vector<std::string>& parts) {
  return std::all_of(parts.begin(), parts.end(), [](const std::string& p) { return NameFits(p); });
}
}  // namespace

bool Registry::OpenKey(std::string_view path, bool create) {
  std::string full = Resolve(path);
  auto parts = SplitPath(full);
  if (create && !PathFits(parts)) return false;
  // With create the store is saved even when the key was already there. When either way fails, the
  // key that was open stays open with its read-only state.
  bool ok = create ? Modify(root_, [&](Key& tree) { return FindKey(tree, parts, true) != nullptr; })
                   : KeyExists(path);
  if (ok) {
    current_ = full;
    read_only_ = false;
  }
  return ok;
}

bool Registry::OpenKeyReadOnly(std::string_view path) {
  if (!OpenKey(path, false)) return false;
  // Set after OpenKey, which clears the flag when it succeeds.
  read_only_ = true;
  return true;
}

void Registry::CloseKey() {
  current_.clear();
  read_only_ = false;
}

bool Registry::KeyExists(std::string_view path) const {
  auto parts = SplitPath(Resolve(path));
  return Inspect(root_, [&](Key& tree) { return FindKey(tree, parts, false) != nullptr; });
}

bool Registry::DeleteKey(std::string_view path) {
  auto parts = SplitPath(Resolve(path));
  // An empty path is the root itself, which cannot be deleted.
  if (parts.empty() || read_only_) return false;
  std::string leaf = parts.back();
  parts.pop_back();
  return Modify(root_, [&](Key& tree) {
    Key* parent = FindKey(tree, parts, false);
    if (!parent) return false;
    auto it = std::find_if(parent->subkeys.begin(), parent->subkeys.end(),
                           [&](const Key& k) { return SameName(k.name, leaf); });
    if (it == parent->subkeys.end()) return false;
    parent->subkeys.erase(it);
    return true;
  });
}

namespace {
// Each call locks and loads on its own, so between ValueExists and a following read another
// process may have changed the value.
std::optional<Value> ReadValue(RootKey root, const std::string& path, std::string_view name) {
  auto parts = SplitPath(path);
  return Inspect(root, [&](Key& tree) -> std::optional<Value> {
    Key* key = FindKey(tree, parts, false);
    if (!key) return std::nullopt;
    Value* v = FindValue(*key, name);
    if (!v) return std::nullopt;
    return *v;
  });
}

// An existing value may change its type but keeps the spelling of its name: writing "SIZE" over
// "Size" leaves "Size".
void PutValue(Key& key, std::string_view name, ValueType type, std::vector<std::uint8_t> data) {
  Value* v = FindValue(key, name);
  if (!v) {
    key.values.push_back(Value{std::string(name), type, {}});
    v = &key.values.back();
  }
  v->type = type;
  v->data = std::move(data);
}

bool WriteValue(RootKey root, const std::string& path, std::string_view name, ValueType type,
                std::vector<std::uint8_t> data) {
  if (!NameFits(name)) return false;
  auto parts = SplitPath(path);
  return Modify(root, [&](Key& tree) {
    // The key is not created here. If another process has deleted the open key, the write fails.
    Key* key = FindKey(tree, parts, false);
    if (!key) return false;
    // Moving the data out is allowed because Modify runs the change at most once.
    PutValue(*key, name, type, std::move(data));
    return true;
  });
}
}  // namespace

bool Registry::ValueExists(std::string_view name) const {
  return ReadValue(root_, current_, name).has_value();
}

std::optional<ValueType> Registry::GetDataType(std::string_view name) const {
  auto v = ReadValue(root_, current_, name);
  if (!v) return std::nullopt;
  return v->type;
}

std::optional<std::string> Registry::ReadString(std::string_view name) const {
  auto v = ReadValue(root_, current_, name);
  if (!v || v->type != ValueType::String) return std::nullopt;
  return std::string(v->data.begin(), v->data.end());
}

std::optional<std::int32_t> Registry::ReadInteger(std::string_view name) const {
  auto v = ReadValue(root_, current_, name);
  // The size is checked before the four bytes are indexed.
  if (!v || v->type != ValueType::Integer || v->data.size() != 4) return std::nullopt;
  std::uint32_t u = std::uint32_t(v->data[0]) | std::uint32_t(v->data[1]) << 8 |
                    std::uint32_t(v->data[2]) << 16 | std::uint32_t(v->data[3]) << 24;
  return static_cast<std::int32_t>(u);
}

std::optional<std::vector<std::uint8_t>> Registry::ReadBinary(std::string_view name) const {
  auto v = ReadValue(root_, current_, name);
  if (!v || v->type != ValueType::Binary) return std::nullopt;
  return v->data;
}

bool Registry::WriteString(std::string_view name, std::string_view value) {
  if (read_only_) return false;
  return WriteValue(root_, current_, name, ValueType::String,
                    std::vector<std::uint8_t>(value.begin(), value.end()));
}

bool Registry::WriteInteger(std::string_view name, std::int32_t value) {
  if (read_only_) return false;
  // The conversion to unsigned keeps the bit pattern: -2 is stored as FE FF FF FF, and ReadInteger
  // turns it back into -2.
  auto u = static_cast<std::uint32_t>(value);
  return WriteValue(root_, current_, name, ValueType::Integer,
                    {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16),
                     std::uint8_t(u >> 24)});
}

bool Registry::WriteBinary(std::string_view name, const std::vector<std::uint8_t>& value) {
  if (read_only_) return false;
  return WriteValue(root_, current_, name, ValueType::Binary, value);
}

bool Registry::WriteValues(std::string_view path, const std::vector<NamedValue>& values) {
  if (read_only_) return false;
  const std::string full = Resolve(path);
  const auto parts = SplitPath(full);
  // The names are checked before the store is touched, so one long name stops the whole entry.
  if (!PathFits(parts) ||
      !std::all_of(values.begin(), values.end(), [](const NamedValue& v) { return NameFits(v.name); }))
    return false;
  const bool written = Modify(root_, [&](Key& tree) {
    Key* key = FindKey(tree, parts, true);
    for (const NamedValue& v : values) PutValue(*key, v.name, v.type, v.data);
    return true;
  });
  // The open key moves only once the entry has been saved.
  if (written) current_ = full;
  return written;
}

std::vector<std::uint8_t> NamedValue::Text(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

bool Registry::DeleteValue(std::string_view name) {
  if (read_only_) return false;
  auto parts = SplitPath(current_);
  return Modify(root_, [&](Key& tree) {
    Key* key = FindKey(tree, parts, false);
    if (!key) return false;
    auto it = std::find_if(key->values.begin(), key->values.end(),
                           [&](const Value& v) { return SameName(v.name, name); });
    if (it == key->values.end()) return false;
    key->values.erase(it);
    return true;
  });
}

// Names come in stored order, not sorted. A key that no longer exists gives an empty list, just
// like one without values.
std::vector<std::string> Registry::GetValueNames() const {
  auto parts = SplitPath(current_);
  return Inspect(root_, [&](Key& tree) {
    std::vector<std::string> names;
    if (Key* key = FindKey(tree, parts, false))
      for (const auto& v : key->values) names.push_back(v.name);
    return names;
  });
}

std::vector<std::string> Registry::GetKeyNames() const {
  auto parts = SplitPath(current_);
  return Inspect(root_, [&](Key& tree) {
    std::vector<std::string> names;
    if (Key* key = FindKey(tree, parts, false))
      for (const auto& k : key->subkeys) names.push_back(k.name);
    return names;
  });
}

}  // namespace velt::registry
