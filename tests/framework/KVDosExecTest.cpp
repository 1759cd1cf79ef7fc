#include "KVDosExec.h"
#include "RtlConvert.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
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

TEST_F(DosExec, TheExitCodeIsTakenFromTheOutputAsItComes) {
  // A converter's output may be gigabytes: the code's line is taken as soon as it ends, so an
  // output that never ends after it still gives its code, and one long line costs no memory.
  const fs::path pipe = dir_ / "output";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  constexpr int kChunks = 1024;
  int written = 0;
  std::thread writer([&] {
    std::signal(SIGPIPE, SIG_IGN);
    const int fd = ::open(pipe.c_str(), O_WRONLY);
    if (fd < 0) return;
    const std::string head = std::string(300000, 'x') + "DOSEXITCODE: 4\n";
    bool open = ::write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size());
    const std::string more(65536, 'y');
    // 64 MiB more, unless the reader has its code and closes the pipe before.
    for (; open && written < kChunks; ++written) open = ::write(fd, more.data(), more.size()) > 0;
    ::close(fd);
  });
  EXPECT_EQ(ReadDosExitCode(pipe.string()), 4);
  writer.join();
  EXPECT_LT(written, kChunks);
  // A code that is far too long is no code, and a marker cut by the buffer's end is found.
  EXPECT_THROW(ReadDosExitCode(Write("long", "DOSEXITCODE: 1" + std::string(100000, '2') + "\n")), EConvertError);
  EXPECT_EQ(ReadDosExitCode(Write("cut", std::string(65536 - 5, 'z') + "DOSEXITCODE: 9  \r\n")), 9);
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
