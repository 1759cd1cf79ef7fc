/*
 * Packs folders into a stream and unpacks them again, checking the stored bytes, the choice of
 * files, the progress calls and the errors. The stream holds a signature, a version, a file count
 * from version 1 on, then a record for each file and an empty name as the end mark. Packed builds
 * the same layout independently of the program, which gives both the expected output and the
 * damaged input. Folders are compared through Snapshot, so an extra, missing or changed entry
 * shows up as a difference.
 */
#include "QL_PackDir.h"

#include "ComObject.h"
#include "ConvertedFileFixture.h"
#include "FClasses.h"
#include "RtlMathErrors.h"
#include "WRStream.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>

namespace {

namespace fs = std::filesystem;
using convtest::TempDir;

// Reads the file in binary mode, byte for byte. A file that can't be opened gives an empty vector,
// the same as an empty file.
std::vector<std::uint8_t> Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Creates or overwrites a file. The stream is a temporary, so the file is closed when the
// statement ends and the next line can already read it.
void Spit(const fs::path& p, const std::vector<std::uint8_t>& data) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

std::vector<std::uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// Every file of a folder (names and contents), hidden ones and links included.
std::map<std::string, std::vector<std::uint8_t>> Snapshot(const fs::path& dir) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  // The link test has to come first: is_regular_file follows links, so a link to a file would
  // otherwise be recorded as its target's contents. The map sorts by name, which makes the
  // comparison independent of the directory's order.
  for (const auto& e : fs::directory_iterator(dir))
    files[e.path().filename().string()] = e.is_symlink() ? Text("-> " + fs::read_symlink(e.path()).string())
                                          : e.is_regular_file() ? Slurp(e.path()) : Text("(folder)");
  return files;
}

// Notes each progress call as text, in order, so that a whole run compares with one list.
// std::to_string writes six decimals, which is why 25 appears as 25.000000.
class TRecorder : public velt::com::ComObject<TRecorder, IGenProgress> {
 public:
  velt::com::HRESULT SetMessage(const std::string& Text) override {
    calls.push_back("message " + Text);
    return 0;
  }
  velt::com::HRESULT SetMaximum(double Value) override {
    calls.push_back("maximum " + std::to_string(Value));
    return 0;
  }
  velt::com::HRESULT SetPosition(double Value) override {
    calls.push_back("position " + std::to_string(Value));
    return 0;
  }
  std::vector<std::string> calls;
};

// A packed folder written from the layout; each file's data compressed here with zlib itself.
Bytes Packed(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& files, std::int32_t version = 1,
             std::int32_t count = 0) {
  Bytes b;
  b.str("VELT PACKED DIRECTORY").i32(version);
  // Version 0 has no count field, so the first record follows the version directly.
  if (version >= 1) b.i32(count);
  for (const auto& [name, data] : files) {
    // compressBound gives the largest size the output can need; compress2 then replaces size with
    // the actual length, and only that many bytes are stored.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<std::uint8_t> z(size);
    // Level 9 must match the packer's, because one test compares whole streams and another level
    // could give different bytes.
    compress2(z.data(), &size, data.data(), static_cast<uLong>(data.size()), 9);
    b.str(name).i32(0).i32(static_cast<std::int32_t>(size)).raw(z.data(), size);
  }
  return b.str("");
}

TEST(PackedFolder, EmptyFolderPacksToSignatureVersionCountAndEnd) {
  TempDir dir("pack");
  TMemoryStream s;
  PackDirectory(dir.path().string(), s, nullptr, "");
  Bytes expected;
  expected.str("VELT PACKED DIRECTORY").i32(1).i32(0).i32(0);
  // 4 + 21 for the signature with its length, then 4 each for the version, the count and the empty
  // name: 37.
  EXPECT_EQ(s.GetSize(), 37);
  EXPECT_EQ(Contents(s), expected.data);
}

// Text, binary, empty and large files come back byte for byte, and each stored block is a zlib
// stream of level 9 that an independent inflater turns back into the file.
TEST(PackedFolder, FilesRoundTripAndEachBlockIsAZlibStream) {
  TempDir from("pack"), to("unpack");
  // The fixed seed makes the data the same in each run. Random bytes hardly compress, while the 10
  // MiB file covers data far larger than a small buffer.
  std::mt19937 random(7);
  std::vector<std::uint8_t> binary(70000), large(10 << 20);
  for (auto& b : binary) b = static_cast<std::uint8_t>(random());
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>((i * i) >> 7 ^ (i % 251));
  const std::map<std::string, std::vector<std::uint8_t>> files = {
      {"c.txt", Text("Výpočet zeminy\r\nřádek 2\n")}, {"a.bin", binary}, {"empty", {}}, {"b.large", large}};
  for (const auto& [name, data] : files) Spit(from / name, data);

  TMemoryStream s;
  // The spaces around the path must be trimmed before the folder is looked up.
  PackDirectory("  " + from.path().string() + "  ", s, nullptr, "");
  s.SetPosition(0);
  UnpackDirectory(to.path().string(), s, nullptr, "");
  // Unpacking must also consume the end mark, so nothing is left over in the stream.
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(Snapshot(to.path()), files);

  // Walk the records by the layout, in name order, and inflate each block outside the program.
  s.SetPosition(4 + 21 + 4 + 4);
  std::vector<std::string> order;
  for (int k = 0; k < 4; ++k) {
    const std::string name = ReadString(s);
    order.push_back(name);
    // The integer between the name and the size is always 0 in these records.
    EXPECT_EQ(ReadInteger(s), 0);
    const std::int32_t size = ReadInteger(s);
    std::vector<std::uint8_t> block(static_cast<std::size_t>(size));
    s.ReadBuffer(block.data(), size);
    // The two header bytes are read next, so a shorter block has to stop the test here.
    ASSERT_GE(size, 2);
    EXPECT_EQ(block[0], 0x78);
    // 0xDA is 11011010 in binary; its top two bits are the level field, here 3, the highest.
    EXPECT_EQ(block[1], 0xDA) << "level 9 marks the zlib header's level bits 3";
    // The scratch files go into the unpacked folder only after it has been compared, and each
    // round overwrites them.
    const fs::path z = to / ".block", out = to / ".inflated";
    Spit(z, block);
    const std::string cmd = "/usr/bin/python3 -c \"import sys,zlib; open(sys.argv[2],'wb').write(zlib.decompress("
                            "open(sys.argv[1],'rb').read()))\" '" + z.string() + "' '" + out.string() + "'";
    // Needs Python at this path; a nonzero result means that it is missing or that the block did
    // not inflate.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(Slurp(out), files.at(name)) << name;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"a.bin", "b.large", "c.txt", "empty"}));
  EXPECT_EQ(ReadString(s), "");
}

// A filter gives the bytes a file is stored as; the file in the folder stays as it was.
TEST(PackedFolder, AFilterChangesWhatIsStoredNotTheFile) {
  TempDir from("pack");
  Spit(from.path() / "a.vic", Text("Dir= /here\r\n"));
  Spit(from.path() / "b.dat", Text("data"));
  TMemoryStream s;
  // The filter gets the bare file name and may rewrite the bytes in place before they are
  // compressed. For b.dat it does nothing, so that file is stored as it is.
  PackDirectory(from.path().string(), s, nullptr, "", [](const std::string& Name, std::vector<unsigned char>& Data) {
    if (Name == "a.vic") Data = Text("Dir= \r\n");
  });
  EXPECT_EQ(Contents(s), Packed({{"a.vic", Text("Dir= \r\n")}, {"b.dat", Text("data")}}).data);
  EXPECT_EQ(Slurp(from.path() / "a.vic"), Text("Dir= /here\r\n"));
}

// Counting, packing and deleting must choose the same files: the hidden file, the subfolder with
// its contents and the link are passed over by all three.
TEST(PackedFolder, OnlyPlainFilesDirectlyInTheFolderTakePart) {
  TempDir dir("pack"), outside("outside");
  Spit(dir / "kept", Text("k"));
  Spit(dir / ".hidden", Text("h"));
  fs::create_directory(dir / "sub");
  Spit(dir / "sub" / "inner", Text("i"));
  Spit(outside / "target", Text("t"));
  fs::create_symlink(outside / "target", dir / "link");

  EXPECT_EQ(CountDirectoryFiles(dir.path().string()), 1);
  // A folder that doesn't exist counts as having no files; it is not an error.
  EXPECT_EQ(CountDirectoryFiles((dir / "missing").string()), 0);
  TMemoryStream s;
  PackDirectory(dir.path().string(), s, nullptr, "");
  s.SetPosition(0);
  TempDir to("unpack");
  UnpackDirectory(to.path().string(), s, nullptr, "");
  EXPECT_EQ(Snapshot(to.path()), (std::map<std::string, std::vector<std::uint8_t>>{{"kept", Text("k")}}));

  // Deleting trims the path as packing does. The link and its target must both survive.
  DeleteDirectoryFiles(" " + dir.path().string());
  EXPECT_FALSE(fs::exists(dir / "kept"));
  EXPECT_TRUE(fs::exists(dir / ".hidden"));
  EXPECT_TRUE(fs::exists(dir / "sub" / "inner"));
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(Slurp(outside / "target"), Text("t"));
}

TEST(PackedFolder, AFileOfTwoGiBIsARangeErrorBeforeItIsRead) {
  TempDir dir("pack");
  Spit(dir / "small", Text("s"));
  std::ofstream(dir / "huge").close();
  // 2^31 is 2147483648, one more than a signed 32-bit size can hold. The shift is done in 64 bits
  // because it would overflow an int.
  fs::resize_file(dir / "huge", std::uint64_t{1} << 31);  // sparse: nothing is written to disk
  TMemoryStream s;
  EXPECT_THROW(PackDirectory(dir.path().string(), s, nullptr, ""), ERangeError);
}

// A file that cannot be read or written is told with its path and the system's reason in Czech.
TEST(PackedFolder, AFileThatCannotBeReadOrWrittenIsToldInTheUsersWords) {
  TempDir dir("packdir-missing");
  // One path lacks the file and the other lacks its folder, so opening and creating fail for the
  // same system reason but with different exception types.
  const fs::path missing = dir.path() / "none.dat", nowhere = dir.path() / "none" / "out.dat";
  TMemoryStream s;
  std::string told;
  try {
    PackFile(missing.string(), s);
  } catch (const EFOpenError& e) {
    told = e.what();
  }
  EXPECT_EQ(told, "Nelze otevřít soubor\r" + missing.string() + ": Soubor nebo složka neexistuje");
  Spit(dir.path() / "some.dat", Text("data"));
  PackFile((dir.path() / "some.dat").string(), s);
  s.SetPosition(0);
  // Cleared so that the text from the first failure can't stand in for a second one that never
  // came.
  told.clear();
  try {
    UnpackFile(s, nowhere.string());
  } catch (const EFCreateError& e) {
    told = e.what();
  }
  // rfind with position 0 tests for a prefix. Only the folder part of the path is fixed; the file
  // name after the slash is left open.
  EXPECT_EQ(told.rfind("Nelze vytvořit soubor\r" + (dir.path() / "none").string() + "/", 0), 0u) << told;
  EXPECT_NE(told.find(": Soubor nebo složka neexistuje"), std::string::npos) << told;
}

TEST(PackedFolder, ProgressGetsOneStepPerFile) {
  TempDir dir("pack");
  for (const char* name : {"x1", "x2", "x3", "x4"}) Spit(dir / name, Text(name));
  TMemoryStream s;
  auto* packer = new TRecorder;
  // The test holds its own reference, so the recorder outlives the calls and its list can still be
  // read; the matching Release is at the end.
  packer->AddRef();
  PackDirectory(dir.path().string(), s, packer, "Archivace: ");
  // Four files share 100, so each is worth 25. A file's message comes before its position, and an
  // empty message closes the run.
  const std::vector<std::string> expected = {
      "maximum 100.000000",  "message Archivace: x1", "position 25.000000", "message Archivace: x2",
      "position 50.000000",  "message Archivace: x3", "position 75.000000", "message Archivace: x4",
      "position 100.000000", "message "};
  EXPECT_EQ(packer->calls, expected);
  // Skips the signature with its length and the version, which leaves the position at the count.
  s.SetPosition(4 + 21 + 4);
  EXPECT_EQ(ReadInteger(s), 4);  // the count is stored when there is a progress window

  s.SetPosition(0);
  TempDir to("unpack");
  auto* unpacker = new TRecorder;
  unpacker->AddRef();
  UnpackDirectory(to.path().string(), s, unpacker, "Archivace: ");
  // The stored count lets unpacking take the same steps of 25, so both directions give the same
  // calls.
  EXPECT_EQ(unpacker->calls, expected);
  packer->Release();
  unpacker->Release();
}

TEST(PackedFolder, VersionZeroStreamHasNoCountAndUnpacks) {
  TempDir to("unpack");
  TMemoryStream s;
  Fill(s, Packed({{"old.dat", Text("stará data")}}, 0));
  UnpackDirectory(to.path().string(), s, nullptr, "");
  EXPECT_EQ(Slurp(to / "old.dat"), Text("stará data"));
}

// The user reads the newer-data error in the words every stored version above the program's is
// told with, and a negative version is a damaged file; neither writes a file.
TEST(PackedFolder, NewerVersionIsRefusedBeforeAnyFileIsWritten) {
  // 2 is the first version past the known one, and 1000000 shows that the distance makes no
  // difference.
  for (std::int32_t version : {2, 1000000}) {
    SCOPED_TRACE(version);
    TempDir to("unpack");
    TMemoryStream s;
    Fill(s, Packed({{"new.dat", Text("x")}}, version));
    try {
      UnpackDirectory(to.path().string(), s, nullptr, "");
      FAIL() << "no newer-data error";
    } catch (const EVeltNovejsiVerzeDat& e) {
      EXPECT_STREQ(e.what(),
                   "Čtená data (UnpackDirectory) byla vytvořena novější verzí programu - kontaktujte distributora "
                   "pro upgrade!");
    }
    EXPECT_TRUE(fs::is_empty(to.path()));
  }
  TempDir to("unpack");
  TMemoryStream s;
  // Packed leaves out the count below version 1, so -1 is followed directly by a record; the
  // version alone must stop the reading.
  Fill(s, Packed({{"new.dat", Text("x")}}, -1));
  EXPECT_THROW(UnpackDirectory(to.path().string(), s, nullptr, ""), EReadError);
  EXPECT_TRUE(fs::is_empty(to.path()));
}

// A hostile or damaged stream leaves the target folder exactly as it was.
TEST(PackedFolder, StreamsThatCannotBeTrustedLeaveTheFolderAsItWas) {
  // This valid record comes first, and its name already exists in the target. An unpacker that
  // wrote each file as it read it would have replaced ok.txt before reaching the bad record, so
  // the whole stream has to be checked before anything is written.
  const auto ok = std::make_pair(std::string("ok.txt"), Text("written first?"));
  auto with = [&](const std::string& name) { return Packed({ok, {name, Text("evil")}}); };
  Bytes bad_zlib = Packed({ok});
  // The end mark is an empty name, that is a zero length of four bytes; removing it lets another
  // record be appended.
  bad_zlib.data.resize(bad_zlib.data.size() - 4);  // drop the end text
  {
    Bytes rec;
    // The size of 6 is true and the first two bytes are a proper zlib header, so the fault only
    // appears when the data is inflated.
    rec.str("broken").i32(0).i32(6).hex({0x78, 0xDA, 1, 2, 3, 4});
    bad_zlib.append(rec).str("");
  }
  Bytes foreign;
  foreign.str("SOME OTHER DIRECTORY").i32(1).i32(0).i32(0);
  Bytes too_long = Packed({ok});
  too_long.data.resize(too_long.data.size() - 4);
  // Claims 1 GiB of data where only the four bytes of the end mark follow.
  too_long.str("big").i32(0).i32(1 << 30).str("");
  Bytes missing_file;  // the stored count says two files, an empty name ends the list after one
  {
    Bytes all = Packed({ok}, 1, 2);
    missing_file = all;
  }
  Bytes truncated = Packed({ok});
  // Four of the eight bytes are the end mark; the other four are the tail of the compressed data,
  // so the record itself is short.
  truncated.data.resize(truncated.data.size() - 8);

  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"parent", with("../x")},          {"subfolder", with("a/b")},     {"absolute", with("/tmp/x")},
      {"backslash", with("a\\b")},       {"dot", with(".")},            {"dot dot", with("..")},
      {"hidden", with(".profile")},      {"empty name", missing_file},  {"damaged data", bad_zlib},
      {"foreign", foreign},              {"size beyond", too_long},     {"truncated", truncated},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // The target is a subfolder, so that a file written through "../x" would land in the parent,
    // where the last check counts the entries.
    TempDir parent("unpack");
    fs::create_directory(parent / "work");
    const fs::path work = parent / "work";
    Spit(work / "ok.txt", Text("before"));
    const auto before = Snapshot(work);
    TMemoryStream s;
    Fill(s, bytes);
    EXPECT_THROW(UnpackDirectory(work.string(), s, nullptr, ""), EReadError);
    EXPECT_EQ(Snapshot(work), before);
    EXPECT_EQ(Snapshot(parent.path()).size(), 1u) << "nothing written beside the folder";
  }
}

// Opening a.txt for writing would follow the link and overwrite the file outside the folder. The
// link itself has to give way to a new plain file, with its old target untouched.
TEST(PackedFolder, UnpackingReplacesALinkInsteadOfWritingThroughIt) {
  TempDir to("unpack"), outside("outside");
  Spit(outside / "precious", Text("keep me"));
  fs::create_symlink(outside / "precious", to / "a.txt");
  TMemoryStream s;
  Fill(s, Packed({{"a.txt", Text("new")}}));
  UnpackDirectory(to.path().string(), s, nullptr, "");
  EXPECT_EQ(Slurp(outside / "precious"), Text("keep me"));
  EXPECT_FALSE(fs::is_symlink(to / "a.txt"));
  EXPECT_EQ(Slurp(to / "a.txt"), Text("new"));
}

}  // namespace
