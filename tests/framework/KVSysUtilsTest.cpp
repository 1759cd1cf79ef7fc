/*
 * Checks what a program asks of its surroundings at the start (screen, temporary disk, command
 * line), the settings it keeps in the registry, and helpers for texts, file names and versions.
 * Answerers, arguments and version data are held for the whole process, so the fixture or the test
 * itself puts them back. Tests that use the registry first point VELT_REGISTRY_DIR to a new
 * temporary folder, so the results do not depend on what the machine has stored.
 */
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "KVSysUtils.h"
#include "Registry.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

using namespace velt;

namespace {

// Every box is answered here; the texts are kept for the test to look at.
class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxAnswerer([this](const TMessageRequest& r) {
      // Caption and text are joined by a bar, so one comparison covers both.
      shown_.push_back(r.caption + "|" + r.text);
      return DefaultMessageResult(r.buttons);
    });
  }
  void TearDown() override {
    // The answerer captures this and must not outlive the fixture.
    SetMessageBoxAnswerer(nullptr);
    SetTempFreeSpaceProvider(nullptr);
    SetCommandLineArgs({});
  }
  std::vector<std::string> shown_;
};

const std::string kCannot = "Chyba|Program nelze spustit:\r\n";

}  // namespace

TEST_F(Messages, DisplayCheckTellsWhyTheScreenIsRefused) {
  struct Case {
    // Width, height, colour planes and bits per plane. The number of colours is 2 to the power of
    // planes times bits: one plane of 2 bits gives 4, one of 4 bits gives 16.
    TScreenMetrics screen;
    bool ok;
    std::string message;
  } cases[] = {
      {{1024, 768, 1, 8}, true, ""},
      {{800, 600, 1, 4}, true, ""},  // 16 colours suffice
      {{799, 600, 1, 32}, false,
       kCannot + "rozlišení obrazovky (799 x 600) je menší než minimální požedované (800 x 600) "
                 "- změňte nastavení obrazovky!"},
      {{640, 480, 1, 32}, false,
       kCannot + "rozlišení obrazovky (640 x 480) je menší než minimální požedované (800 x 600) "
                 "- změňte nastavení obrazovky!"},
      {{800, 599, 1, 1}, false,  // the size fails first: the colours are not looked at
       kCannot + "rozlišení obrazovky (800 x 599) je menší než minimální požedované (800 x 600) "
                 "- změňte nastavení obrazovky!"},
      {{1024, 768, 1, 2}, false,
       kCannot + "nastavený počet barev obrazovky (4) je menší než požadovaný (16) - změňte "
                 "nastavení obrazovky!"},
      {{1024, 768, 2, 2}, true, ""},  // 2 planes of 2 bits: 16 colours
  };
  for (const auto& c : cases) {
    // Messages pile up over the loop, and each case compares the whole vector.
    shown_.clear();
    SCOPED_TRACE(c.message);
    // Asks for 16 colours and 800 x 600; the closing 0 asks for no free disk space.
    EXPECT_EQ(CheckDisplay(c.screen, 16, 800, 600, 0), c.ok);
    if (c.ok)
      EXPECT_TRUE(shown_.empty());
    else
      EXPECT_EQ(shown_, std::vector<std::string>{c.message});
  }
}

TEST_F(Messages, DisplayCheckLooksAtTheTemporaryDiskOnlyWhenAsked) {
  const TScreenMetrics good{1024, 768, 1, 24};
  // Throws when called, so the check below passes only if the disk is not looked at.
  SetTempFreeSpaceProvider([]() -> std::int64_t { throw std::logic_error("asked"); });
  EXPECT_TRUE(CheckDisplay(good, 16, 800, 600, 0));

  SetTempFreeSpaceProvider([] { return std::int64_t{5}; });
  // 5 MB are free and 10 are asked for.
  EXPECT_FALSE(CheckDisplay(good, 16, 800, 600, 10));
  EXPECT_EQ(shown_.back(), kCannot + "volné místo v odkládací složce (5 MB) je menší než "
                                     "požadované (10 MB) - uvolněte místo na disku!");
  // Unknown free space warns but does not refuse; a small screen and a full disk both speak.
  SetTempFreeSpaceProvider([] { return std::int64_t{-1}; });
  EXPECT_TRUE(CheckDisplay(good, 16, 800, 600, 10));
  EXPECT_EQ(shown_.back(), "Chyba|Nepodařilo se zjistit volné místo v odkládací složce - program "
                           "nemusí korektně fungovat!");
  shown_.clear();
  SetTempFreeSpaceProvider([] { return std::int64_t{0}; });
  // The refusal of the screen does not end the check: the disk is still asked, and 0 MB is less
  // than 1, hence two messages.
  EXPECT_FALSE(CheckDisplay({640, 480, 1, 8}, 16, 800, 600, 1));
  EXPECT_EQ(shown_.size(), 2u);
}

TEST_F(Messages, CommandLineSwitchesAndFileParameter) {
  // The first argument is the program itself and is never taken for the file. Both "/" and "-"
  // begin a switch, and the empty argument is skipped.
  SetCommandLineArgs({"/opt/velt/Ilvar", "/debug", "-Debug", "", "data.dat", "x.dat"});
  EXPECT_TRUE(HasSwitch("DEBUG"));
  EXPECT_EQ(FirstFileParam(), "data.dat");
  SetCommandLineArgs({"/opt/velt/Ilvar", "/DEBUGMODE"});
  // A switch is matched by its beginning: /DEBUGMODE counts as DEBUG.
  EXPECT_TRUE(HasSwitch("DEBUG"));
  SetCommandLineArgs({"/opt/velt/Ilvar", "DEBUG", "/DEBU"});
  // "DEBUG" has no switch character and "/DEBU" is too short. The first is therefore the file
  // parameter.
  EXPECT_FALSE(HasSwitch("DEBUG"));
  EXPECT_EQ(FirstFileParam(), "DEBUG");
  SetCommandLineArgs({"/opt/velt/Ilvar"});
  EXPECT_EQ(FirstFileParam(), "");
  // An absolute path starts with '/' as a switch does; one that names a file is the file.
  const std::string file = ::testing::TempDir() + "Debugdata.qtl";
  { std::ofstream(file) << "x"; }
  // The cases below mean something only if the temporary folder gives an absolute path.
  ASSERT_EQ(file[0], '/');
  SetCommandLineArgs({"/opt/velt/Ilvar", "/DEBUG", file});
  EXPECT_EQ(FirstFileParam(), file);
  SetCommandLineArgs({"/opt/velt/Ilvar", file});
  // With a path such as /tmp/... this asks for the switch "tmp". By its beginning it would match,
  // but the argument names an existing file.
  EXPECT_FALSE(HasSwitch(file.substr(1, 3)));
  // One of more parts names a file even where nothing is there, so that its absence can be told.
  SetCommandLineArgs({"/opt/velt/Ilvar", "/NS", "/home/projekt/chybi.qnv"});
  EXPECT_TRUE(HasSwitch("NS"));
  EXPECT_FALSE(HasSwitch("home"));
  EXPECT_EQ(FirstFileParam(), "/home/projekt/chybi.qnv");
  std::remove(file.c_str());
}

TEST(SysUtils, TextAndArithmeticHelpers) {
  // A backslash goes together with the code character after it: \^ and \_ vanish and the 2 stays.
  EXPECT_EQ(StripTextFormatCodes("m\\^2\\_"), "m2");
  // \b is no format code, so the backslash is ordinary text; so is one at the very end.
  EXPECT_EQ(StripTextFormatCodes("a\\b"), "a\\b");
  EXPECT_EQ(StripTextFormatCodes("a\\"), "a\\");
  // \S, \N and \- are taken out, while the plain hyphen between them stays.
  EXPECT_EQ(StripTextFormatCodes("\\SA\\N-\\-x"), "A-x");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  // A text longer than the width is returned whole.
  EXPECT_EQ(PadRight("abcde", 4), "abcde");
  EXPECT_EQ(StringOfChar('-', 3), "---");
  EXPECT_EQ(IMulDiv(10000, 30000, 1000), 300000);
  EXPECT_EQ(IMulDiv(-7, 3, 2), -10);  // truncated toward zero
  // The result would be 3,000,000,000, above the 32-bit limit of 2,147,483,647.
  EXPECT_THROW(IMulDiv(100000, 30000, 1), std::overflow_error);
  // 65536 times 32768 is 2 to the 31st, just one more than a 32-bit integer holds.
  EXPECT_THROW(IMul(65536, 32768), std::overflow_error);
  EXPECT_EQ(SpanEnd(10, 3, 5), 19);  // 10 + 2*5 - 1
  // The second argument is shifted up by ten bits: 0x400 plus 0x05 gives 0x405.
  EXPECT_EQ(MakeLangId(0x05, 0x01), 0x0405);
}

// The reasons a user meets with files and folders in Czech; the rare ones in the system's words.
TEST(SysUtils, TheSystemsReasonInTheUsersWords) {
  const std::pair<int, const char*> common[] = {{EACCES, "Přístup odepřen"},
                                                {EPERM, "Přístup odepřen"},
                                                {ENOENT, "Soubor nebo složka neexistuje"},
                                                {ENOSPC, "Na disku není místo"},
                                                {EROFS, "Disk je jen pro čtení"},
                                                {EEXIST, "Soubor nebo složka již existuje"}};
  for (const auto& [error, text] : common) EXPECT_EQ(SystemErrorText(error), text) << error;
  // Codes without a Czech text of their own fall back to strerror.
  EXPECT_EQ(SystemErrorText(EBUSY), std::strerror(EBUSY));
  // Set directly before the call, since a library call in between could change errno.
  errno = EACCES;
  EXPECT_EQ(LastErrorText(), "Přístup odepřen");
}

TEST(SysUtils, RegistryFlagsCommonPathAndBackupNames) {
  // A writable array, not a pointer to a literal: mkdtemp writes the real name over the X
  // characters.
  char pattern[] = "/tmp/velt-sysutils-XXXXXX";
  std::filesystem::path dir = mkdtemp(pattern);
  setenv("VELT_REGISTRY_DIR", (dir / "registry").c_str(), 1);

  bool flag = true;
  // Nothing is stored yet; the return value says whether a flag was found, the last argument takes
  // its value.
  EXPECT_FALSE(ReadRegFlag("Ilvar", "Tisk", "Barevne", flag));
  WriteRegFlag("Ilvar", "Tisk", "Barevne", 1);
  EXPECT_TRUE(ReadRegFlag("Ilvar", "Tisk", "Barevne", flag));
  EXPECT_TRUE(flag);
  registry::Registry reg(registry::RootKey::CurrentUser);
  // WriteRegFlag's key is made of the program and section names below the suite's own key.
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt\\Ilvar\\Tisk", false));
  // A flag stored as text is read as well, with the blanks around the number ignored.
  reg.WriteString("Barevne", " 0 ");
  EXPECT_TRUE(ReadRegFlag("Ilvar", "Tisk", "Barevne", flag));
  EXPECT_FALSE(flag);
  // Blanks alone count as no value at all.
  reg.WriteString("Barevne", "  ");
  EXPECT_FALSE(ReadRegFlag("Ilvar", "Tisk", "Barevne", flag));

  EXPECT_EQ(GetCommonPath(), "");
  registry::Registry lm(registry::RootKey::LocalMachine);
  ASSERT_TRUE(lm.OpenKey("\\SOFTWARE\\Velt", true));
  // The blank at the end is cut off and the missing slash added; a slash already there is not
  // doubled.
  lm.WriteString("CommonPath", "/srv/velt ");
  EXPECT_EQ(GetCommonPath(), "/srv/velt/");
  lm.WriteString("CommonPath", "/srv/velt/");
  EXPECT_EQ(GetCommonPath(), "/srv/velt/");
  EXPECT_EQ(GetStaticsPath(), "");
  // A blank in front is cut off too.
  lm.WriteString("StaticsPath", " /opt/statics");
  EXPECT_EQ(GetStaticsPath(), "/opt/statics/");

  const std::string data = (dir / "uloha.dat").string();
  EXPECT_EQ(BackupFileName(data), data + ".~00");
  std::ofstream(data + ".~00") << "x";
  std::ofstream(data + ".~01") << "x";
  // The first number not in use is taken: 00 and 01 exist, so 02 follows.
  EXPECT_EQ(BackupFileName(data), data + ".~02");
  // Only the name is chosen; creating the file is left to the caller.
  EXPECT_FALSE(std::filesystem::exists(data + ".~02"));
  std::filesystem::remove_all(dir);
}

// The edition's country: the home one (2852, "CZE") unless the suite's settings name another,
// and a program's own choice over both.
TEST(SysUtils, TheCountryComesFromTheSettingsAndIsTheHomeOneWithoutThem) {
  char pattern[] = "/tmp/velt-country-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  setenv("VELT_REGISTRY_DIR", (dir / "registry").c_str(), 1);
  // Asked before SetAppCountry, whose choice would hide the settings.
  EXPECT_EQ(GetAppCountry(), 2852);
  registry::Registry lm(registry::RootKey::LocalMachine);
  ASSERT_TRUE(lm.OpenKey("\\SOFTWARE\\Velt", true));
  // The value comes back whole, the bit above the low 16 included.
  lm.WriteInteger("Country", 0x10000 | 420);
  EXPECT_EQ(GetAppCountry(), 0x10000 | 420);
  lm.WriteString("Country", "420");  // not an integer: as if none were stored
  EXPECT_EQ(GetAppCountry(), 2852);
  SetAppCountry(44);
  EXPECT_EQ(GetAppCountry(), 44);
  std::filesystem::remove_all(dir);
}

TEST(ModuleInfo, VersionTextsAndModules) {
  // The first argument is the Windows platform number: 2 for the NT family, 1 for Windows 95 and
  // 98. Major, minor, build and service pack follow.
  EXPECT_EQ(FormatWindowsVersionText(2, 5, 0, 2195, "Service Pack 4"),
            "Windows 2000 5.0 (Build 2195: Service Pack 4)");
  // Without a service pack the colon goes as well.
  EXPECT_EQ(FormatWindowsVersionText(2, 5, 1, 2600, ""), "Windows XP 5.1 (Build 2600)");
  EXPECT_EQ(FormatWindowsVersionText(2, 4, 0, 1381, ""), "Windows NT 4.0 (Build 1381)");
  // On this platform the build is in the low 16 bits only: 0x0457 is 1111. The high half repeats
  // the version.
  EXPECT_EQ(FormatWindowsVersionText(1, 4, 0, 0x04000457, ""), "Windows 95 SR2 4.0 (Build 1111)");
  EXPECT_EQ(FormatWindowsVersionText(1, 4, 10, 0x040A07CE, ""), "Windows 98 4.10 (Build 1998)");
  // An unknown platform gets the bare version; build and service pack text are left out.
  EXPECT_EQ(FormatWindowsVersionText(3, 6, 2, 9200, "x"), "Windows 6.2");

  EXPECT_EQ(CountDots("4.0.0.5"), 3);
  EXPECT_EQ(GetModuleVersionShort(), "0.0");  // this test declares no version
  SetModuleVersionInfo({"", "", "", "4.0.0.5"});
  // Only the first two parts are kept; a version that has just two is returned as it is.
  EXPECT_EQ(GetModuleVersionShort(), "4.0");
  SetModuleVersionInfo({"", "", "", "4.0"});
  EXPECT_EQ(GetModuleVersionShort(), "4.0");
  // Takes the declared version back, so later tests again find none.
  SetModuleVersionInfo({});

  EXPECT_EQ(GetShortPath("/no/such/file"), "");
  const auto modules = ListModules();
  // ASSERT, because front() of an empty vector is undefined.
  ASSERT_FALSE(modules.empty());
  EXPECT_EQ(modules.front(), GetModuleFileNameLong());  // the executable holds this code here
  EXPECT_EQ(GetModuleFileNameOnly(), std::filesystem::path(modules.front()).filename().string());

  // The lengths are given because a literal alone would end at its first zero byte. The texts
  // cover the empty one, a zero byte in the middle and bytes outside ASCII.
  for (const std::string& text : std::vector<std::string>{"", "VELT", std::string("a\0b", 3),
                                                         std::string("\xFF\x01z", 3)})
    EXPECT_EQ(DecodeText(EncodeText(text)), text);
}
