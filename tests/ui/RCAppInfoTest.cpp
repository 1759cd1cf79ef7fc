/*
 * Tests an application object's access to the registry and to ini files, along with its name, hex
 * and version helpers. Registry and ini work follow the same pattern: one key or one file section
 * is opened, the calls that follow act on it, and it must be closed before another can be opened.
 * Most operations report failure by returning false, so the tests check that result as well as the
 * stored data. The fixture supplies the application object and the ini file that the tests write
 * and read back.
 */
#include "SettingsFixture.h"

#include "Registry.h"

#include <QCoreApplication>

using velt::registry::Registry;
using velt::registry::RootKey;

namespace {

using AppInfoStore = SettingsStore;

// The path is put together from Software, further components and the given subkey, whose outer
// slashes of either kind are dropped.
TEST_F(AppInfoStore, KeyPathFollowsPathComponentsAndStripsSlashes) {
  EXPECT_EQ(app_->GetAppVersion(), "4.0");
  ASSERT_TRUE(app_->OpenRegKey(rkCurrentUser, "/RecentFiles\\", true));
  EXPECT_EQ(app_->OpenRegKeyPath(), "Software\\VELT\\QEL_Brenzo\\4.0\\RecentFiles");
  EXPECT_TRUE(app_->WriteRegString("File00", "a.dat"));
  // A second opening fails and leaves the first key open.
  EXPECT_FALSE(app_->OpenRegKey(rkCurrentUser, "Other", true));
  EXPECT_EQ(app_->OpenRegKeyPath(), "Software\\VELT\\QEL_Brenzo\\4.0\\RecentFiles");
  EXPECT_TRUE(app_->CloseRegKey());
  EXPECT_FALSE(app_->CloseRegKey());

  // Read back through a separate Registry object, which proves that the reported path is where the
  // value really lies.
  Registry check(RootKey::CurrentUser);
  ASSERT_TRUE(check.OpenKeyReadOnly("\\Software\\VELT\\QEL_Brenzo\\4.0\\RecentFiles"));
  EXPECT_EQ(check.ReadString("File00").value_or(""), "a.dat");

  // With no components selected and an empty subkey, only the root "Software" remains.
  app_->RegistryPath = 0;
  ASSERT_TRUE(app_->OpenRegKey(rkLocalMachine, "", true));
  EXPECT_EQ(app_->OpenRegKeyPath(), "Software");
  app_->CloseRegKey();
  // Without creation a missing key fails.
  app_->RegistryPath = kAllPathComponents;
  EXPECT_FALSE(app_->OpenRegKey(rkCurrentUser, "Missing", false, kRegAccessRead));
  EXPECT_FALSE(app_->IsRegKeyOpen());
}

TEST_F(AppInfoStore, RegistryValuesAreTypedAndStreamsSwallowFailures) {
  ASSERT_TRUE(app_->OpenRegKey(rkCurrentUser, "T", true));
  std::int32_t i = 0;
  std::string s;
  std::vector<std::uint8_t> b;
  EXPECT_TRUE(app_->WriteRegInteger("I", -7));
  EXPECT_TRUE(app_->WriteRegBinary("B", {1, 2, 3}));
  EXPECT_TRUE(app_->ReadRegInteger("I", i));
  EXPECT_EQ(i, -7);
  EXPECT_FALSE(app_->ReadRegString("I", s));  // another type fails
  EXPECT_TRUE(app_->ReadRegBinary("B", b));
  EXPECT_EQ(b, (std::vector<std::uint8_t>{1, 2, 3}));

  int seen = 0;
  // The pointer given here reaches the callback as its second argument; the three bytes add up to
  // 1 + 2 + 3 = 6.
  EXPECT_TRUE(app_->ReadRegStream("B", &seen, [](TStream& st, void* d) {
    std::uint8_t x[3];
    st.ReadBuffer(x, 3);
    *static_cast<int*>(d) = x[0] + x[1] + x[2];
  }));
  EXPECT_EQ(seen, 6);
  // An exception from the callback does not leave the call; it turns into a false result.
  EXPECT_FALSE(app_->ReadRegStream("B", nullptr, [](TStream&, void*) { throw Exception("bad"); }));
  // The callback fails after one byte is written, and that partial content must not appear as a
  // value.
  EXPECT_FALSE(app_->WriteRegStream("W", nullptr, [](TStream& st, void*) {
    st.WriteBuffer("x", 1);
    throw Exception("bad");
  }));
  EXPECT_FALSE(app_->RegValueExists("W"));

  // Renaming keeps the type and the data: J still reads as the integer -7.
  EXPECT_TRUE(app_->RenameRegValue("I", "J"));
  EXPECT_FALSE(app_->RegValueExists("I"));
  EXPECT_TRUE(app_->ReadRegInteger("J", i));
  EXPECT_EQ(i, -7);
  app_->CloseRegKey();
}

TEST_F(AppInfoStore, RenameRegValuesMigratesOnlyWhenNoNewNameExists) {
  // Old and new names alternate, each ended by a carriage return, for the indices 0 to 9. The
  // first three take 6 + 7 + 6 = 19 characters.
  const std::string pairs = MakeRenamePairs("File", "%s%d", "File", "%s%.2d", 0, 9);
  EXPECT_EQ(pairs.substr(0, 19), "File0\rFile00\rFile1\r");
  struct Case {
    bool with_new;
    std::vector<std::string> present, absent;
  } cases[] = {
      {false, {"File00", "File01"}, {"File0", "File1"}},
      {true, {"File00"}, {"File0", "File1", "File01"}},
  };
  // Both cases use the same key, so it is cleared first. Without any new name, File0 and File1
  // move to File00 and File01. With File00 already there nothing moves: it keeps "z", and the old
  // names are deleted, so the "b" of File1 is dropped. The call returns true either way.
  for (const Case& c : cases) {
    ASSERT_TRUE(app_->OpenRegKey(rkCurrentUser, "Mig", true));
    app_->ClearRegKey();
    app_->WriteRegString("File0", "a");
    app_->WriteRegString("File1", "b");
    if (c.with_new) app_->WriteRegString("File00", "z");
    EXPECT_TRUE(app_->RenameRegValues(pairs));
    for (const auto& n : c.present) EXPECT_TRUE(app_->RegValueExists(n)) << n;
    for (const auto& n : c.absent) EXPECT_FALSE(app_->RegValueExists(n)) << n;
    std::string s;
    app_->ReadRegString("File00", s);
    EXPECT_EQ(s, c.with_new ? "z" : "a");
    EXPECT_FALSE(app_->RenameRegValues("File0\rFile00\rFile1"));  // odd count
    app_->CloseRegKey();
  }
}

TEST_F(AppInfoStore, ClearAndMaskDeleteWorkOnTheOpenKey) {
  // The subkey is created and closed first, because only one key can be open at a time.
  ASSERT_TRUE(app_->OpenRegKey(rkCurrentUser, "C\\Sub", true));
  app_->WriteRegInteger("deep", 1);
  app_->CloseRegKey();
  ASSERT_TRUE(app_->OpenRegKey(rkCurrentUser, "C", true));
  for (const char* n : {"File00", "File07", "FileList", "Folder1"}) app_->WriteRegInteger(n, 1);
  // Each # stands for one digit, so File07 matches while FileList stays.
  EXPECT_TRUE(app_->DeleteRegValues("File##"));
  EXPECT_FALSE(app_->RegValueExists("File00"));
  EXPECT_FALSE(app_->RegValueExists("File07"));
  EXPECT_TRUE(app_->RegValueExists("FileList"));
  // Clearing removes the subkeys as well as the values; the last check finds C\Sub gone.
  EXPECT_TRUE(app_->ClearRegKey());
  EXPECT_FALSE(app_->RegValueExists("Folder1"));
  app_->CloseRegKey();
  EXPECT_FALSE(app_->OpenRegKey(rkCurrentUser, "C\\Sub", false));
}

TEST_F(AppInfoStore, IniSelectionExpandsMacrosAndReadsValues) {
  // Macro names are matched without regard to case, and the backslash comes out as a slash in the
  // resulting name.
  ASSERT_TRUE(app_->OpenIni("%appdir%\\%AppName%-%APPVERSION%.ini", "S"));
  const std::string dir = QCoreApplication::applicationDirPath().toStdString();
  EXPECT_EQ(app_->IniFileName(), dir + "/QEL_Brenzo-4.0.ini");
  EXPECT_FALSE(app_->OpenIni(Ini(), "S"));  // one selection at a time
  EXPECT_TRUE(app_->CloseIni());
  EXPECT_FALSE(app_->CloseIni());
  EXPECT_FALSE(app_->OpenIni("", "S"));
  EXPECT_FALSE(app_->OpenIni(Ini(), ""));

  // The section holds an empty value, a number with trailing text and one too large for 32 bits,
  // each of which must be refused when read below.
  WriteFile(Ini(), "; kept\n[other]\nA=9\n\n[Sect]\nOne=x\nEmpty=\nNum=12x\nNeg=-5\nBig=99999999999\n");
  // Section and key names ignore case: "sect" finds [Sect], and "ONE" finds One.
  ASSERT_TRUE(app_->OpenIni(Ini(), "sect"));
  std::string s;
  std::int32_t i = 0;
  EXPECT_TRUE(app_->ReadIniString("ONE", s));  // a one-character value is a value
  EXPECT_EQ(s, "x");
  EXPECT_TRUE(app_->IniKeyExists("One"));
  // A key with nothing after the equals sign counts as missing, for the existence check and for
  // reading alike.
  EXPECT_FALSE(app_->IniKeyExists("Empty"));
  EXPECT_FALSE(app_->ReadIniString("Empty", s));
  EXPECT_FALSE(app_->ReadIniString("A", s));  // another section's key
  EXPECT_FALSE(app_->ReadIniInteger("Num", i));
  EXPECT_FALSE(app_->ReadIniInteger("Big", i));
  EXPECT_TRUE(app_->ReadIniInteger("Neg", i));
  EXPECT_EQ(i, -5);

  // New keys go to the end of the section. An existing key is replaced in its place and takes the
  // spelling of the write, so One=x becomes one=y; the comment, the other section and the blank
  // line stay untouched.
  EXPECT_TRUE(app_->WriteIniInteger("Count", 3));
  EXPECT_TRUE(app_->WriteIniBinary("Bin", {0x12, 0xAB}));
  EXPECT_TRUE(app_->WriteIniString("one", "y"));
  app_->CloseIni();
  EXPECT_EQ(ReadFile(Ini()),
            "; kept\n[other]\nA=9\n\n[Sect]\none=y\nEmpty=\nNum=12x\nNeg=-5\nBig=99999999999\nCount=3\n"
            "Bin=12ab\n");
}

TEST_F(AppInfoStore, IniDeleteAndRenameKeys) {
  WriteFile(Ini(), "[R]\nFileList=2\nFile0=a\nFile1=b\nFolder0=c\n");
  ASSERT_TRUE(app_->OpenIni(Ini(), "R"));
  EXPECT_TRUE(app_->DeleteIniKey("filelist"));
  // Fails because the line above has already removed the key under its other spelling.
  EXPECT_FALSE(app_->DeleteIniKey("FileList"));
  EXPECT_TRUE(app_->RenameIniKeys(MakeRenamePairs("File", "%s%d", "File", "%s%.2d", 0, 9)));
  app_->CloseIni();
  // Renamed keys move to the end of the section, which is why Folder0 now comes first.
  EXPECT_EQ(ReadFile(Ini()), "[R]\nFolder0=c\nFile00=a\nFile01=b\n");
  ASSERT_TRUE(app_->OpenIni(Ini(), "R"));
  EXPECT_TRUE(app_->DeleteIniKeys("File##"));
  EXPECT_TRUE(app_->DeleteIniKey("Folder0"));
  EXPECT_FALSE(app_->IniKeyExists("Folder0"));
  app_->CloseIni();
  // The section header stays even when its last key is deleted.
  EXPECT_EQ(ReadFile(Ini()), "[R]\n");
}

TEST(AppInfoHex, HexDigitsAndBytes) {
  EXPECT_EQ(BinaryToHex({0x12, 0xAB}), "12ab");
  EXPECT_EQ(HexToBinary("12AB"), (std::vector<std::uint8_t>{0x12, 0xAB}));
  EXPECT_EQ(HexToBinary("12ab"), (std::vector<std::uint8_t>{0x12, 0xAB}));
  // With an odd number of digits the last one becomes the high half of a byte filled up with 0: c
  // gives 0xC0.
  EXPECT_EQ(HexToBinary("abc"), (std::vector<std::uint8_t>{0xAB, 0xC0}));
  // Characters that are no hex digits count as 0, so "zz" gives 0x00 and the lone 1 gives 0x10.
  EXPECT_EQ(HexToBinary("zz1"), (std::vector<std::uint8_t>{0x00, 0x10}));
  EXPECT_TRUE(HexToBinary("").empty());
  EXPECT_EQ(FormatIndexedName("File", "%s%.2d", 7), "File07");
  EXPECT_EQ(FormatListName("File"), "FileList");
  EXPECT_EQ(GetEmptyListMarker(), "<empty>");
}

TEST_F(AppInfoStore, VersionInformationComesFromTheModuleDeclaration) {
  // Starts at 1 to show that a failed query sets the result to 0.
  std::uint32_t v = 1;
  EXPECT_FALSE(app_->GetFixedFileInfo(2, v));
  EXPECT_EQ(v, 0u);
  // The information has to be loaded before it is queried; loading twice without freeing fails, as
  // does freeing twice.
  ASSERT_TRUE(app_->LoadVersionInfo());
  EXPECT_FALSE(app_->LoadVersionInfo());
  EXPECT_TRUE(app_->GetFixedFileInfo(2, v));
  // Each value packs two 16-bit numbers: 0x00040000 is 4 and 0, the "4.0" of the version text, and
  // 0x00020007 is 2 and 7.
  EXPECT_EQ(v, 0x00040000u);
  EXPECT_TRUE(app_->GetFixedFileInfo(3, v));
  EXPECT_EQ(v, 0x00020007u);
  EXPECT_FALSE(app_->GetFixedFileInfo(13, v));
  EXPECT_TRUE(app_->FreeVersionInfo());
  EXPECT_FALSE(app_->FreeVersionInfo());
  // With an empty declaration, a newly made object falls back to version "0.0".
  velt::SetModuleVersionInfo({});
  EXPECT_EQ(TAppInfo().GetAppVersion(), "0.0");
}

}  // namespace
