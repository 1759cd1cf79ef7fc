/*
 * Runs the file-backed registry against a temporary directory and checks it from both sides: store
 * files built byte by byte are read through Registry objects, and values written by one object are
 * read by another. Each test gets its own directory through an environment variable, which has to
 * be set before a Registry is used. The rest covers what must survive trouble: a damaged file is
 * set aside before it is replaced, and overlong names are refused or dropped without losing their
 * neighbours.
 */
#include "Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace velt::registry;

namespace {

class RegistryStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the X characters in place, so the pattern has to be a writable array and
    // not a string literal.
    char pattern[] = "/tmp/velt-registry-XXXXXX";
    dir_ = mkdtemp(pattern);
    // The final 1 lets the new directory replace the one an earlier test left in the variable.
    setenv("VELT_REGISTRY_DIR", dir_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Replaces the whole store file of one root key. The temporary stream closes at the end of its
  // statement, so the bytes are in the file before a test opens a Registry on it.
  void WriteFile(RootKey root, const std::string& bytes) {
    std::filesystem::create_directories(dir_);
    std::ofstream(StoreFile(root), std::ios::binary) << bytes;
  }

  std::filesystem::path dir_;
};

// Four bytes, lowest first: 7 becomes 07 00 00 00. They are appended one at a time because a zero
// byte would end a C string.
std::string U32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}
std::string Name(const std::string& n) { return U32(static_cast<std::uint32_t>(n.size())) + n; }

// A store file written out from the layout: root key "" with subkey "Software" holding the
// string value "Path" = "C:\Data" and the integer value "Count" = -2.
std::string Fixture() {
  // A key is its name, a value count, the values, a subkey count and the subkeys; a value is its
  // name, a type (1 string, 4 integer), a data length and the data. So "Path" has type 1 and
  // length 7 for the seven characters of C:\Data, 0xFFFFFFFE is -2 in 32-bit two's complement, and
  // the last zero says that "Software" has no subkeys.
  return std::string("VREG") + U32(1) + Name("") + U32(0) + U32(1) +  //
         Name("Software") + U32(2) +                                  //
         Name("Path") + U32(1) + U32(7) + "C:\\Data" +                 //
         Name("Count") + U32(4) + U32(4) + U32(0xFFFFFFFEu) +          //
         U32(0);
}

}  // namespace

TEST_F(RegistryStore, ReadsHandBuiltFileWithNamesInAnyCase) {
  WriteFile(RootKey::LocalMachine, Fixture());
  Registry reg(RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\SOFTWARE"));
  EXPECT_EQ(reg.ReadString("path"), "C:\\Data");
  EXPECT_EQ(reg.ReadInteger("COUNT"), -2);
  EXPECT_FALSE(reg.ReadInteger("Path"));  // another type reads as missing
  EXPECT_FALSE(reg.WriteString("Path", "x"));  // read-only opening
  EXPECT_FALSE(Registry(RootKey::CurrentUser).KeyExists("Software"));
}

TEST_F(RegistryStore, WritesAreReadBackByAnotherObject) {
  Registry reg(RootKey::CurrentUser);
  // Without the create flag a missing key fails to open; the next call creates all three levels of
  // the path.
  EXPECT_FALSE(reg.OpenKey("Software\\Velt\\Flags", false));
  ASSERT_TRUE(reg.OpenKey("Software\\Velt\\Flags", true));
  EXPECT_TRUE(reg.WriteString("Name", "Zkouška"));
  EXPECT_TRUE(reg.WriteInteger("Number", 123456));
  EXPECT_TRUE(reg.WriteBinary("Raw", {0, 1, 255}));
  EXPECT_TRUE(reg.WriteString("name", "Přepsáno"));  // same value, other case

  // The first object is still open, so its writes have to be visible to others without closing it.
  Registry other(RootKey::CurrentUser);
  ASSERT_TRUE(other.OpenKey("\\software\\velt", false));
  EXPECT_EQ(other.GetKeyNames(), std::vector<std::string>{"Flags"});
  ASSERT_TRUE(other.OpenKey("FLAGS", false));  // relative to the open key
  EXPECT_EQ(other.ReadString("Name"), "Přepsáno");
  EXPECT_EQ(other.ReadInteger("Number"), 123456);
  EXPECT_EQ(other.ReadBinary("Raw"), (std::vector<std::uint8_t>{0, 1, 255}));
  // "Name", "Number" and "Raw": writing "name" replaced the first value and did not add a fourth.
  EXPECT_EQ(other.GetValueNames().size(), 3u);
  EXPECT_TRUE(other.DeleteValue("Raw"));
  EXPECT_FALSE(other.ValueExists("Raw"));

  Registry top(RootKey::CurrentUser);
  // Deleting a key takes its subkeys with it, here "Flags", and leaves the parent key in place.
  EXPECT_TRUE(top.DeleteKey("Software\\Velt"));
  EXPECT_FALSE(top.KeyExists("Software\\Velt\\Flags"));
  EXPECT_TRUE(top.KeyExists("Software"));
  // Nothing leaks into the other root keys, and no temporary files stay behind.
  EXPECT_FALSE(std::filesystem::exists(StoreFile(RootKey::ClassesRoot)));
  for (auto& entry : std::filesystem::directory_iterator(dir_))
    EXPECT_EQ(entry.path().string().find(".XXX"), std::string::npos);
}

TEST_F(RegistryStore, DamagedFilesReadEmptyAndAreKeptAside) {
  const std::string good = Fixture();
  const std::string damaged[] = {
      "",                                                        // empty
      "VREX" + good.substr(4),                                   // wrong signature
      good.substr(0, good.size() - 3),                           // cut short
      good + "x",                                                // trailing bytes
      std::string("VREG") + U32(1) + Name("") + U32(0x7FFFFFFF),  // absurd value count
      std::string("VREG") + U32(1) + U32(0xFFFFFFF0u),           // name longer than the file
      std::string("VREG") + U32(1) + Name("") + U32(1) + Name("v") + U32(4) + U32(2) + "ab" +
          U32(0),  // integer of two bytes
  };
  for (const auto& bytes : damaged) {
    WriteFile(RootKey::LocalMachine, bytes);
    Registry reg(RootKey::LocalMachine);
    // A file that cannot be read counts as an empty store, so the key it may have held does not
    // exist.
    EXPECT_FALSE(reg.KeyExists("Software"));
    ASSERT_TRUE(reg.OpenKey("Software", true));
    EXPECT_TRUE(reg.WriteInteger("Fresh", 1));
    // Read after the write: by the time the new store has replaced the damaged one, the old bytes
    // must be found unchanged beside it.
    std::ifstream aside(StoreFile(RootKey::LocalMachine).string() + ".bad", std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, bytes);
    EXPECT_EQ(Registry(RootKey::LocalMachine).OpenKey("Software", false), true);
    // Removed so that the next damaged sample is compared with its own copy, not with this one.
    std::filesystem::remove(StoreFile(RootKey::LocalMachine).string() + ".bad");
  }
  // A deeply nested chain of keys is refused, not followed until the stack runs out.
  std::string deep = std::string("VREG") + U32(1);
  // Each round adds a key with no values and one announced subkey, so the following round's key
  // lies inside it, 5000 levels deep.
  for (int i = 0; i < 5000; ++i) deep += Name("k") + U32(0) + U32(1);
  WriteFile(RootKey::CurrentUser, deep);
  EXPECT_FALSE(Registry(RootKey::CurrentUser).KeyExists("k"));
}

TEST_F(RegistryStore, NamesOverTheLimitAreRefusedAndNeverCostTheRestOfTheStore) {
  // The limit is 16383 characters: the first name just fits and the second is one too long.
  const std::string longest(16383, 'n'), over(16384, 'n');
  Registry reg(RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKey("Software\\Velt", true));
  ASSERT_TRUE(reg.WriteString("Keep", "ano"));
  // The writers refuse what the reader cannot take back; the longest legal names still work.
  EXPECT_FALSE(reg.WriteString(over, "x"));
  EXPECT_FALSE(reg.WriteInteger(over, 1));
  EXPECT_FALSE(reg.WriteBinary(over, {1}));
  // The values go in together or not at all. "Fine" would be accepted alone, but the overlong
  // second name makes the whole call fail and "Fine" must not appear. The empty path means the key
  // that is already open.
  EXPECT_FALSE(reg.WriteValues("", {{"Fine", ValueType::String, NamedValue::Text("x")},
                                    {over, ValueType::String, NamedValue::Text("x")}}));
  EXPECT_FALSE(reg.ValueExists("Fine"));
  EXPECT_FALSE(Registry(RootKey::CurrentUser).OpenKey("Software\\" + over, true));
  EXPECT_TRUE(reg.WriteString(longest, "dlouhá"));
  EXPECT_EQ(reg.ReadString(longest), "dlouhá");
  EXPECT_TRUE(Registry(RootKey::CurrentUser).OpenKey("Software\\" + longest, true));
  EXPECT_EQ(reg.ReadString("Keep"), "ano");
  EXPECT_FALSE(std::filesystem::exists(StoreFile(RootKey::CurrentUser).string() + ".bad"));

  // A store written elsewhere with a value name and a key name over the limit: those two entries
  // are dropped, everything else reads and survives the next write.
  WriteFile(RootKey::LocalMachine,
            std::string("VREG") + U32(1) + Name("") + U32(0) + U32(2) +                  //
                Name("Software") + U32(2) +                                             //
                Name(over) + U32(1) + U32(1) + "x" +                                    //
                Name("Path") + U32(1) + U32(7) + "C:\\Data" + U32(0) +                  //
                Name(over) + U32(1) + Name("Inner") + U32(4) + U32(4) + U32(1) + U32(0));
  Registry machine(RootKey::LocalMachine);
  ASSERT_TRUE(machine.OpenKey("Software", false));
  EXPECT_EQ(machine.GetValueNames(), std::vector<std::string>{"Path"});
  EXPECT_EQ(machine.ReadString("Path"), "C:\\Data");
  // A write stores the tree again as it was read, so this is where a value lost while skipping the
  // overlong entry would vanish for good.
  EXPECT_TRUE(machine.WriteInteger("Count", 3));
  EXPECT_EQ(machine.ReadString("Path"), "C:\\Data");
  EXPECT_EQ(Registry(RootKey::LocalMachine).GetKeyNames(), std::vector<std::string>{"Software"});
  EXPECT_FALSE(std::filesystem::exists(StoreFile(RootKey::LocalMachine).string() + ".bad"));
}

TEST_F(RegistryStore, ValuesWrittenTogetherCreateTheKeyInOneChange) {
  Registry reg(RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKey("Software", true));
  // The path is relative to the open key and the missing levels are created. Afterwards the object
  // stands in the new key, which is why the reads below need no path. An integer is given as its
  // raw bytes, lowest first, so {7, 0, 0, 0} is 7.
  ASSERT_TRUE(reg.WriteValues("Velt\\Entry", {{"Name", ValueType::String, NamedValue::Text("Zirer")},
                                               {"Size", ValueType::Integer, {7, 0, 0, 0}}}));
  EXPECT_EQ(reg.CurrentPath(), "Software\\Velt\\Entry");
  EXPECT_EQ(reg.ReadString("Name"), "Zirer");
  EXPECT_EQ(reg.ReadInteger("Size"), 7);
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software"));
  EXPECT_FALSE(reg.WriteValues("Velt", {{"Name", ValueType::String, {}}}));  // read-only opening
}
