#include "KVDosExec.h"
#include "RtlConvert.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace velt;
namespace fs = std::filesystem;

namespace {

class DosExec : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("velt dos exec " + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  std::string Script(const std::string& name, const std::string& body) {
    const std::string p = Write(name, "#!/bin/sh\n" + body);
    fs::permissions(p, fs::perms::owner_all);
    return p;
  }
  static std::string Read(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  fs::path dir_;
};

}  // namespace

TEST_F(DosExec, ConverterReadsItsInputAndWritesItsResult) {
  // A converter in a folder with a blank, reading the names from its input file.
  const std::string conv = Script("conv.sh", "cat\necho \"DOSEXITCODE: 0\"\n");
  const std::string in = Write("~IN", "source.dat\ntarget.dat\n");
  const std::string out = (dir_ / "~OU").string();
  EXPECT_TRUE(ExecDosProgram(" " + conv + " ", in, out, true, 0, "Konvertor", {}));
  EXPECT_EQ(Read(out), "source.dat\ntarget.dat\nDOSEXITCODE: 0\n");
  EXPECT_EQ(ReadDosExitCode(out), 0);
}

TEST_F(DosExec, ArgumentsStayWholeWhateverTheyHold) {
  const std::string conv = Script("args.sh", "for a in \"$@\"; do echo \"[$a]\"; done\n");
  const std::string out = (dir_ / "out file.txt").string();
  const std::string existing = Write("data file.dat", "");
  // Characters a command interpreter would act upon are only text here.
  EXPECT_TRUE(ExecDosProgram(conv, "", out, true, 0, "",
                             {"  ", existing, "x; touch pwned", "a & b > c", " trimmed "}));
  EXPECT_EQ(Read(out), "[" + existing + "]\n[x; touch pwned]\n[a & b > c]\n[trimmed]\n");
  EXPECT_FALSE(fs::exists(dir_ / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(DosExec, TheProgramRunsInTheWorkingFolderGiven) {
  const fs::path folder = dir_ / "konvertor";
  fs::create_directories(folder);
  const std::string conv = Script("where.sh", "pwd\n");
  const std::string out = (dir_ / "out").string();
  EXPECT_TRUE(ExecDosProgram(conv, "", out, true, 0, "", {}, folder.string()));
  EXPECT_EQ(Read(out), fs::canonical(folder).string() + "\n");
  EXPECT_FALSE(ExecDosProgram(conv, "", out, true, 0, "", {}, (dir_ / "missing").string()));
}

TEST_F(DosExec, FailuresAnswerFalse) {
  const std::string fail = Script("fail.sh", "exit 3\n");
  const std::string ok = Script("ok.sh", "exit 0\n");
  const std::string out = (dir_ / "out").string();
  EXPECT_FALSE(ExecDosProgram(fail, "", out, true, 0, "", {}));
  EXPECT_FALSE(ExecDosProgram((dir_ / "missing.sh").string(), "", out, true, 0, "", {}));
  EXPECT_FALSE(ExecDosProgram("", "", out, true, 0, "", {}));
  // An input file that is not there: the program is never started.
  EXPECT_FALSE(ExecDosProgram(ok, (dir_ / "no input").string(), out, true, 0, "", {}));
  // A program killed by a signal did not end with code 0.
  EXPECT_FALSE(ExecDosProgram(Script("kill.sh", "kill -9 $$\n"), "", out, false, 0, "", {}));
  EXPECT_TRUE(ExecDosProgram(ok, "", "", false, 0, "", {}));
}

TEST_F(DosExec, ExitCodeOfTheResultFile) {
  const struct {
    const char* text;
    int code;
  } cases[] = {
      {"conversion done\r\ndosexitcode: 3\r\n", 3},
      {"DOSEXITCODE: 12\nDOSEXITCODE: 5\n", 12},      // the first line that holds it
      {"Result DosExitCode:\t-2  \n", -2},              // any separator, blanks trimmed
      {"DOSEXITCODE:17\n", 7},                          // the separator goes blindly
      {"nothing here\n", -1},
      {"", -1},
  };
  for (const auto& c : cases) {
    const std::string p = Write("result", c.text);
    EXPECT_EQ(ReadDosExitCode(p), c.code) << c.text;
  }
  EXPECT_THROW(ReadDosExitCode(Write("bad", "DOSEXITCODE: x1\n")), EConvertError);
  EXPECT_THROW(ReadDosExitCode(Write("empty", "DOSEXITCODE:\n")), EConvertError);
  EXPECT_THROW(ReadDosExitCode((dir_ / "none").string()), EFOpenError);
}

TEST(DosExecText, QuotesOnlyTextsWithBlanks) {
  EXPECT_EQ(QuoteIfBlank("C:/Program Files/conv.exe"), "\"C:/Program Files/conv.exe\"");
  EXPECT_EQ(QuoteIfBlank("conv.exe"), "conv.exe");
  std::string s = "unchanged";
  EXPECT_FALSE(GetShortPathIfExists("/no/such/velt/path", s));
  EXPECT_EQ(s, "unchanged");
  EXPECT_TRUE(GetShortPathIfExists("/tmp", s));
  EXPECT_EQ(s, "/tmp");
}

TEST(RtlConvert, StrToIntTakesDecimalInt32Only) {
  EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(StrToInt("+2147483647"), INT32_MAX);
  for (const char* bad : {"", "-", "2147483648", "1 2", "0x10", "99999999999999999999"})
    EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
}
