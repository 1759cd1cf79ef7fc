/*
 * Checks data files from the checksum and the 44-byte header up to whole documents saved to disk
 * and opened again. SaveDataFile takes a callback that writes the body, and OpenDataFile checks
 * the header and checksum before a second callback reads it. The saving tests share one rule:
 * after a failure the previous file is unchanged and no other file is left beside it. The opening
 * tests tie each kind of bad input to the exact message the user gets. The fixture gives each test
 * its own folder, so counting its entries is enough to find leftovers.
 */
#include "FClasses.h"
#include "KVEntryRange.h"
#include "KVTypes.h"
#include "WRStream.h"

#include "ByteFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The running value starts as all ones and is inverted at the end, both by the caller. For empty
// text the two cancel out and give 0, which is why a header with no content is valid with checksum
// 0.
std::uint32_t Checksum(const std::string& text) {
  return ~velt::DataFileCRCUpdate(0xFFFFFFFFu, text.data(), text.size());
}

TEST(DataFileCRC, ReferenceValues) {
  EXPECT_EQ(Checksum(""), 0x00000000u);
  EXPECT_EQ(Checksum("a"), 0x57FAA50Au);
  EXPECT_EQ(Checksum("abc"), 0x932BC606u);
  EXPECT_EQ(Checksum("123456789"), 0x1B948A57u);
}

// Builds the expected header independently of WriteDataFileHeader. The signature fills bytes 0 to
// 27 without a terminating zero, then come the reserved word at 28, the kind at 32, the version at
// 36 and the checksum at 40, so the content starts at 44.
Bytes Header(std::int32_t kind, std::int32_t version, std::uint32_t crc) {
  return Bytes().raw("VELT DATA FILE (VELT SYSTEM)", 28).i32(0).i32(kind).i32(version).u32(crc);
}

TEST(DataFileHeader, WrittenHeaderHasItsLayout) {
  TMemoryStream s;
  WriteDataFileHeader(s, 0x10000003, 1);
  EXPECT_EQ(Contents(s), Header(0x10000003, 1, 0).data);
}

TEST(DataFileHeader, CheckResults) {
  constexpr std::int32_t kKind = 0x10000005;
  struct Case {
    const char* what;
    Bytes file;
    int result;
  };
  Bytes abc = Bytes().raw("abc", 3);
  Bytes other_signature = Header(kKind, 1, 0x932BC606u);
  other_signature.data[0] = 'X';
  other_signature.data[29] = 7;  // the reserved word
  // The result is 0 for a good file, 1 for another kind and 2 for a wrong checksum. The last case
  // has both faults and gives 1, so the kind is decided first. A file with content whose checksum
  // is still the initial 0 is refused, which catches one that was never finished.
  const Case cases[] = {
      {"header only, checksum 0", Header(kKind, 1, 0), 0},
      {"content with its checksum", Header(kKind, 1, 0x932BC606u).append(abc), 0},
      {"one content byte changed", Header(kKind, 1, 0x932BC606u).raw("abd", 3), 2},
      {"checksum never patched", Header(kKind, 1, 0).append(abc), 2},
      {"signature and reserved word ignored", other_signature.append(abc), 0},
      {"another program's file, wrong checksum", Header(0x10000002, 1, 0).append(abc), 1},
  };
  for (const Case& c : cases) {
    TMemoryStream s;
    Fill(s, c.file);
    std::int32_t version = -1;
    EXPECT_EQ(CheckDataFileHeader(s, kKind, version), c.result) << c.what;
    // The version and the position just after the header are set for refused files too, so a
    // caller can rely on them whatever the result is.
    EXPECT_EQ(version, 1) << c.what;
    EXPECT_EQ(s.GetPosition(), 44) << c.what;
  }
  TMemoryStream shorter;
  Fill(shorter, Bytes().raw("VELT DATA FILE", 14));
  std::int32_t version = 0;
  EXPECT_THROW(CheckDataFileHeader(shorter, kKind, version), EReadError);
}

TEST(DataFileHeader, PatchKeepsThePosition) {
  TMemoryStream s;
  WriteDataFileHeader(s, 0x10000010, 2);
  s.WriteBuffer("123456789", 9);
  // Position 50 lies inside the nine content bytes, which run from 44 to 53. The checksum must
  // still cover them all, and the caller's position must come back although the patch itself
  // writes at 40.
  s.SetPosition(50);
  PatchDataFileCRC(s);
  EXPECT_EQ(s.GetPosition(), 50);
  EXPECT_EQ(Contents(s), Header(0x10000010, 2, 0x1B948A57u).raw("123456789", 9).data);
  EXPECT_EQ(ComputeDataFileCRC(s), 0x1B948A57u);
}

// A temporary folder of its own for each test.
class DataFileSave : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test name keep runs that go on at the same time out of each
    // other's folders. A folder left by an earlier run under the same name is removed first, since
    // a stray file would upset the counts.
    dir = fs::temp_directory_path() / ("velt-datafile-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "pokus.qst").string();
  }
  void TearDown() override {
    // ReadOnlyFolderKeepsThePreviousFile takes away the right to write, and without it the
    // folder's entries could not be deleted. The right is therefore given back first.
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  static std::vector<char> Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Counts every entry in the folder, so a temporary file that a save leaves behind turns the
  // expected 1 into 2.
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }

  const velt::TDataFileKind kind{0x10000005, 1, "Stabilita"};
  fs::path dir;
  std::string file;
};

TEST_F(DataFileSave, SavedFileOpensAgain) {
  velt::SaveDataFile(file, kind, [](TStream& s) { WriteString(s, "svah"); });
  std::vector<char> bytes = Read(file);
  // 44 bytes of header, 4 of string length and the 4 letters of the text.
  ASSERT_EQ(bytes.size(), 52u);
  std::string text;
  std::int32_t version = velt::OpenDataFile(file, kind, [&](TStream& s, std::int32_t) { text = ReadString(s); });
  EXPECT_EQ(version, 1);
  EXPECT_EQ(text, "svah");
  EXPECT_EQ(FilesInFolder(), 1u);

  // The mode is narrowed to the owner before the second save. A save that puts a new file in place
  // of the old one has to carry the mode over, or a private file would become readable to others.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  velt::SaveDataFile(file, kind, [](TStream& s) { WriteString(s, "znovu"); });
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DataFileSave, FailureHalfWayKeepsThePreviousFile) {
  velt::SaveDataFile(file, kind, [](TStream& s) { WriteString(s, "dobrý"); });
  const std::vector<char> before = Read(file);
  try {
    velt::SaveDataFile(file, kind, [](TStream& s) {
      WriteString(s, "rozepsaný");
      // The failure comes after some of the body has been written, so a save that wrote straight
      // into the target would already have damaged it. The writer's own exception must reach the
      // caller as EDataFileError naming the file.
      throw EWriteError();
    });
    FAIL();
  } catch (const velt::EDataFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Chyba při zápisu do souboru " + file + "!");
  }
  EXPECT_EQ(Read(file), before);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(DataFileSave, DiskFullKeepsThePreviousFile) {
  velt::SaveDataFile(file, kind, [](TStream& s) { WriteString(s, "dobrý"); });
  const std::vector<char> before = Read(file);
  // The file-size limit makes the kernel refuse writes past 4 KiB, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  // By default the signal SIGXFSZ would end the whole test process. With it ignored, the write
  // beyond the limit returns an error that the save can handle.
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit is lowered, because a process without privileges may raise that again up
  // to the hard one. It is put back before the checks, so that later tests can write larger files.
  rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool failed = false;
  try {
    velt::SaveDataFile(file, kind, [](TStream& s) {
      std::vector<char> block(64 * 1024, 'x');
      s.WriteBuffer(block.data(), static_cast<std::int64_t>(block.size()));
    });
  } catch (const velt::EDataFileError&) {
    failed = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Read(file), before);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(DataFileSave, ReadOnlyFolderKeepsThePreviousFile) {
  velt::SaveDataFile(file, kind, [](TStream& s) { WriteString(s, "dobrý"); });
  const std::vector<char> before = Read(file);
  // Reading and entering stay allowed for group and others, because the child may run as a
  // different user from the folder's owner and still has to reach the file. Only creating entries
  // in the folder is refused.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The save runs in a child that is not the superuser, for whom permissions would not count.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The exit code tells the parent what happened: 0 for the expected message, 1 for a save that
    // went through, 2 for another message and 3 when the superuser's rights could not be given up.
    // The child leaves by _exit so that it does not run the test program's exit handlers or write
    // out its copied output buffers.
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
    try {
      velt::SaveDataFile(file, kind, [](TStream& s) { WriteString(s, "nový"); });
    } catch (const velt::EDataFileError& e) {
      ::_exit(std::string(e.what()) == "Chyba při zápisu do souboru " + file + "!" ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Read(file), before);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(DataFileSave, OpenReportsEachOutcome) {
  // Returns the message of a failed opening, or an empty string when the file was read. The kind
  // is a parameter, so one saved file can be opened as if by another program or by an older
  // version of the same one.
  auto open_message = [&](const velt::TDataFileKind& k) -> std::string {
    try {
      velt::OpenDataFile(file, k, [](TStream& s, std::int32_t) { ReadObject(s, 0); });
    } catch (const velt::EDataFileError& e) {
      return e.what();
    }
    return "";
  };
  velt::SaveDataFile(file, kind, [](TStream& s) { WriteObject(s, nullptr, 0); });
  EXPECT_EQ(open_message(kind), "");
  // The message names the program that is opening the file, not the one that wrote it. In the next
  // check the file has version 1 and the reader knows only version 0, so the data count as newer.
  EXPECT_EQ(open_message({0x10000002, 1, "Tížní zeď"}), "Tento soubor nebyl vytvořen programem Tížní zeď!");
  EXPECT_EQ(open_message({0x10000005, 0, "Stabilita"}), "Data novější verze programu Stabilita!");

  // The header and checksum are right here, and the failure comes only from the body: its text
  // stands where ReadObject expects a class name, and no such class is known.
  velt::SaveDataFile(file, kind, [](TStream& s) { WriteString(s, "TNeznamy"); });
  EXPECT_EQ(open_message(kind), "Chyba při čtení souboru!");

  velt::SaveDataFile(file, kind, [](TStream& s) { WriteString(s, "NIL"); });
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // The body is a length at 44 to 47 and three letters at 48 to 50, so this changes the last
    // letter and leaves the length intact. Only the checksum can tell.
    f.seekp(50);
    f.put('X');
  }
  EXPECT_EQ(open_message(kind), "Chybné CRC souboru - soubor je poškozen!");
  EXPECT_EQ(open_message(kind), "Chybné CRC souboru - soubor je poškozen!");

  // A text given the program's extension, long or short, or an empty file, is no job of the
  // program; a job cut short within its header is a damaged one, and the message says so.
  const std::string notOurs = "Tento soubor nebyl vytvořen programem " + kind.ProgramName + "!";
  const std::vector<char> saved = Read(file);
  const std::string job(saved.begin(), saved.end());
  // The first bytes decide about a file too short for a header: 20 or 40 bytes that begin like a
  // real one are a damaged job, while a short text or nothing at all is not ours. The 200 letters
  // are long enough for a header, but the kind read from them does not match.
  for (const auto& [bytes, message] :
       {std::pair<std::string, std::string>{"Toto je textový soubor.\r\n", notOurs},
        {std::string(200, 'x'), notOurs},
        {"", notOurs},
        {job.substr(0, 20), std::string("Chyba při čtení souboru!\r") + kDamagedStreamText},
        {job.substr(0, 40), std::string("Chyba při čtení souboru!\r") + kDamagedStreamText}}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(open_message(kind), message) << bytes.size() << " bytes";
  }

  fs::remove(file);
  EXPECT_EQ(open_message(kind), "Chyba při čtení souboru!");
}

// A reader's refusal of a value is told on a line of its own under the read error: which value,
// and the range its entry takes (the bounds as its entry writes them, an excluded one in a round
// bracket), or that it is no number where any number would do; a reader's own account of what it
// refused is told so too. A refusal that says nothing more, and any other failure, is the read
// error alone.
TEST(ReadErrorMessage, AReadersRefusalIsToldWithTheValueAndItsRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Runs a check and gives back the text for what it threw, or an empty string when the check
  // accepted its values. Passing a std::exception lets the text depend on the type thrown.
  const auto refused = [](const std::function<void()>& Check) -> std::string {
    try {
      Check();
    } catch (const std::exception& e) {
      return velt::ReadErrorText(e);
    }
    return "";
  };
  const std::string head = std::string(velt::kReadErrorText) + "\r";
  // The two flags say whether the lower and the upper bound belong to the range, and both count as
  // true when left out. Here 0 is excluded and 1000 included, hence the round bracket on the left
  // and the angle bracket on the right.
  EXPECT_EQ(refused([] { velt::RequireInRange({{0.0, {0, 1000, false, true}}}); }),
            head + "Chyba čtení: hodnota 0.00 leží mimo rozsah (0.00, 1000.00>.");
  // The first refused entry ends the check, so the nan after it is not mentioned. In the next
  // check 1.0 equals its included upper bound and passes, and the nan is then told under the name
  // given with its entry.
  EXPECT_EQ(refused([&] { velt::RequireInRange({{2.5, {0.5, 1}}, {nan, {0, 90, true, false}, "úhel φ"}}); }),
            head + "Chyba čtení: hodnota 2.50 leží mimo rozsah <0.50, 1.00>.");
  EXPECT_EQ(refused([&] { velt::RequireInRange({{1.0, {0.5, 1}}, {nan, {0, 90, true, false}, "úhel φ"}}); }),
            head + "Chyba čtení: úhel φ = nan není číslo.");
  // The range spans all finite doubles, yet nan is refused: it has to be tested for by itself and
  // not left to the bounds.
  EXPECT_EQ(refused([&] { velt::RequireInRange({{nan, {-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()}}}); }),
            head + "Chyba čtení: hodnota nan není číslo.");
  EXPECT_EQ(refused([] { velt::RequireInRange({{1e15, velt::kAnyQuantityRange}}); }), "");
  EXPECT_EQ(refused([] { throw EReadError("Chyba čtení: velikost popisu 99"); }), head + "Chyba čtení: velikost popisu 99");
  EXPECT_EQ(refused([] { throw EReadError("Chyba při čtení souboru!"); }), velt::kReadErrorText);
  // A read that ends early or a structure that cannot be right says that the file is damaged.
  EXPECT_EQ(refused([] { throw EReadError(); }), head + kDamagedStreamText);
  EXPECT_EQ(refused([] { throw EFOpenError("Nelze otevřít soubor \"x\". No such file or directory"); }), velt::kReadErrorText);
  // The words alone are not enough. This text starts like a reader's refusal but comes in a type
  // the readers do not use for one, so the user is not shown an internal message.
  EXPECT_EQ(refused([] { throw std::runtime_error("Chyba čtení: vector::_M_range_check"); }), velt::kReadErrorText);
  EXPECT_TRUE(velt::IsReadErrorText(head + "Chyba čtení: x"));
  EXPECT_FALSE(velt::IsReadErrorText("Chybné CRC souboru - soubor je poškozen!"));
}

TEST_F(DataFileSave, LongestLegalNamesAreSaved) {
  // The folder's name limit in bytes; two-byte letters must not be cut for the temporary name.
  const std::string cases[] = {std::string(240, 'a'), std::string(255, 'b'),
                               [] {
                                 // 127 letters of two bytes and one of a single byte make exactly
                                 // 255 bytes, so a cut at an arbitrary byte can fall in the middle
                                 // of a letter.
                                 std::string name;
                                 for (int i = 0; i < 127; ++i) name += "ž";
                                 return name + "x";
                               }()};
  for (const std::string& name : cases) {
    SCOPED_TRACE(name.size());
    EXPECT_LE(name.size(), 255u);
    const std::string target = (dir / name).string();
    velt::SaveDataFile(target, kind, [](TStream& s) { WriteString(s, "dlouhý"); });
    std::string text;
    velt::OpenDataFile(target, kind, [&](TStream& s, std::int32_t) { text = ReadString(s); });
    EXPECT_EQ(text, "dlouhý");
    EXPECT_EQ(FilesInFolder(), 1u);
    fs::remove(target);
  }
}

// Bytes this process has read through system calls so far.
std::uint64_t BytesReadByProcess() {
  std::ifstream io("/proc/self/io");
  // The file holds pairs of a name and a number, read in turn until the wanted name comes up.
  // Linux counts under rchar what read calls returned, even from the page cache, so a body read
  // from memory would show as well. The result is 0 when the entry cannot be found.
  for (std::string key; io >> key;) {
    std::uint64_t value = 0;
    io >> value;
    if (key == "rchar:") return value;
  }
  return 0;
}

TEST_F(DataFileSave, HeaderIsCheckedBeforeTheBodyIsRead) {
  // Sparse files: a large size that takes no disk, and whose body must never be read.
  struct Case {
    std::int32_t kind;
    std::int64_t size;
    const char* message;
  };
  // The first file is 256 MiB of another program's kind and must fail on the kind. The second has
  // the right kind but is 4096 bytes over 2 GiB and must fail on its size, before the checksum is
  // computed over it.
  const Case cases[] = {
      {0x10000002, std::int64_t{256} << 20, "Tento soubor nebyl vytvořen programem Stabilita!"},
      {0x10000005, (std::int64_t{1} << 31) + 4096, "Chyba při čtení souboru!\rChyba čtení: soubor je větší než 2 GiB."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    {
      // The inner block closes the file before it is opened for reading. SetSize only moves the
      // end, so the content after the header is a hole that reads as zeros.
      TFileStream f(file, fmCreate);
      const Bytes header = Header(c.kind, 1, 0);
      f.WriteBuffer(header.data.data(), static_cast<std::int64_t>(header.data.size()));
      f.SetSize(c.size);
    }
    const std::uint64_t before = BytesReadByProcess();
    std::string message;
    try {
      velt::OpenDataFile(file, kind, [](TStream&, std::int32_t) {});
    } catch (const velt::EDataFileError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, c.message);
    // Less than 1 MiB may have been read since the count was taken. That leaves room for the
    // header and buffers, but not for either body.
    EXPECT_LT(BytesReadByProcess() - before, std::uint64_t{1} << 20);
  }
}

TEST_F(DataFileSave, OnlyRegularFilesAreOpened) {
  // A named pipe nobody writes to would block the opening for ever; the alarm ends the test
  // instead if it does.
  const std::string pipe = (dir / "roura.dat").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path folder = dir / "slozka.dat";
  fs::create_directories(folder);
  ::alarm(60);
  for (const std::string& name : {pipe, folder.string()}) {
    SCOPED_TRACE(name);
    try {
      velt::OpenDataFile(name, kind, [](TStream&, std::int32_t) {});
      ADD_FAILURE();
    } catch (const velt::EDataFileError& e) {
      EXPECT_STREQ(e.what(), "Chyba při čtení souboru!");
    }
  }
  ::alarm(0);
  // The stream class refuses the pipe by itself as well, so code that opens a file without
  // OpenDataFile is not left waiting either.
  EXPECT_THROW(TFileStream(pipe, fmOpenRead), EFOpenError);
}

TEST_F(DataFileSave, OpenSetsTheRealsSwitchFromTheVersion) {
  bool seen = true;
  // Saving under version 0 makes a file of the older generation, in which reals are not stored as
  // doubles. The switch must be off while the callback reads such a file and on again afterwards.
  velt::TDataFileKind old_kind{0x10000005, 0, "Stabilita"};
  velt::SaveDataFile(file, old_kind, [](TStream&) {});
  velt::OpenDataFile(file, kind, [&](TStream&, std::int32_t) { seen = RealsAreDoubles; });
  EXPECT_FALSE(seen);
  EXPECT_TRUE(RealsAreDoubles);
  // With the last field false the version does not touch the switch, so the same version 0 file is
  // read with doubles. The variable was false before this call, so the true can only come from the
  // callback.
  velt::TDataFileKind fem{0x10000005, 2, "MKP", false};
  velt::OpenDataFile(file, fem, [&](TStream&, std::int32_t) { seen = RealsAreDoubles; });
  EXPECT_TRUE(seen);
  // The file still has version 0, so the switch was off when the reader threw. The check after it
  // shows that it is restored on the way out through an exception too.
  EXPECT_THROW(velt::OpenDataFile(file, kind, [&](TStream&, std::int32_t) { throw EReadError(); }),
               velt::EDataFileError);
  EXPECT_TRUE(RealsAreDoubles);
}

TEST_F(DataFileSave, OlderGenerationFileIsConvertedWhileOpening) {
  // A version 0 file written by hand: a point list of 20-byte records of two extended values.
  const Bytes body = Bytes()
                         .str("TXYPtList")
                         .i32(0)
                         .i32(0)
                         .i32(1)
                         .i32(1)
                         .i32(20)
                         .i32(1)
                         .hex({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})   // 1.0
                         .hex({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0})   // -2.5
                         .i32(0);
  const std::uint32_t crc = ~velt::DataFileCRCUpdate(0xFFFFFFFFu, body.data.data(), body.data.size());
  {
    std::ofstream out(file, std::ios::binary);
    const Bytes whole = Header(0x10000005, 0, crc).append(body);
    out.write(reinterpret_cast<const char*>(whole.data.data()), static_cast<std::streamsize>(whole.data.size()));
  }
  std::unique_ptr<TXYPtList> points;
  EXPECT_EQ(velt::OpenDataFile(file, kind, [&](TStream& s, std::int32_t) { points = ReadXYPtList(s, 0); }), 0);
  ASSERT_NE(points, nullptr);
  // Two extended values of 10 bytes became two doubles of 8, so the item size held in memory is 16
  // and no longer the stored 20.
  EXPECT_EQ(points->GetSizeItem(), 16);
  EXPECT_EQ(points->GetBaseIndex(), 1);
  EXPECT_EQ(points->GetPoint(1).X, 1.0);
  EXPECT_EQ(points->GetPoint(1).Y, -2.5);
  EXPECT_TRUE(RealsAreDoubles);
}

// A collection holding two different classes goes through the file and back, so each item has to
// be recreated from its stored class name. The collection counts from 1, while the lists inside it
// count from 0: GetPoint(2) is the third point.
TEST_F(DataFileSave, DocumentTreeSurvivesSaveAndOpen) {
  TWRCollection stages;
  stages.SetBaseIndex(1);
  const TXYPt profile[] = {{0, 0}, {10, -2.5}, {20, -3}};
  stages.Add(NewXYPtList(profile));
  auto values = std::make_unique<TDoubleList>();
  values->Add(18.5);
  stages.Add(std::move(values));
  velt::SaveDataFile(file, kind, [&](TStream& s) { WriteObject(s, &stages, 0); });
  std::unique_ptr<TWRCollection> back;
  velt::OpenDataFile(file, kind, [&](TStream& s, std::int32_t) { back = velt::ReadObjectAs<TWRCollection>(s, 0); });
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetBaseIndex(), 1);
  EXPECT_EQ(static_cast<TXYPtList*>(back->GetItem(1))->GetPoint(2).Y, -3);
  EXPECT_EQ(static_cast<TDoubleList*>(back->GetItem(2))->GetValue(0), 18.5);
}

}  // namespace
