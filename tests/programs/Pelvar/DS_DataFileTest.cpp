// The settings block of the plate data file: its length, the failing parts on writing and
// reading, a longer block of a later program, a length the file cannot hold, and the seeds of the
// file fuzzer replayed.

#include "DS_DataFile.h"
#include "FClasses.h"
#include "PlateFileFuzz.h"
#include "../../support/ReaderBounds.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

std::int32_t IntAt(TMemoryStream& S, std::int64_t At) {
  std::int32_t v = 0;
  std::memcpy(&v, static_cast<const char*>(S.Memory()) + At, 4);
  return v;
}

TEST(SettingsBlock, LengthCountsTheWholeBlockAndReadsBack) {
  TMemoryStream s;
  WriteInteger(s, 77);  // what stands before the block
  EXPECT_EQ(WriteSettingsBlock(s, 2, [](TStream& S) { WriteInteger(S, 5); WriteInteger(S, 6); }), "");
  EXPECT_EQ(s.GetSize(), 4 + 20);
  EXPECT_EQ(IntAt(s, 4), 20);  // length, reserved, mode and the two parts
  EXPECT_EQ(IntAt(s, 8), 0);
  EXPECT_EQ(IntAt(s, 12), 2);
  s.SetPosition(4);
  std::vector<std::int32_t> parts;
  const TSettingsBlockRead read = ReadSettingsBlock(s, [&](TStream& S) {
    parts.push_back(ReadInteger(S));
    parts.push_back(ReadInteger(S));
  });
  EXPECT_TRUE(read.Read);
  EXPECT_EQ(read.ProcessorMode, 2);
  EXPECT_EQ(read.Error, "");
  EXPECT_EQ(parts, (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(s.GetPosition(), s.GetSize());
}

// The mode a file was saved in is one of the three the window has: another fails the block, which
// the window answers with its warning, the data read and the input shown.
TEST(SettingsBlock, TheStoredModeIsHeldToTheWindowsModes) {
  velt::test::ExpectReaderBounds({{"režim programu", kProcessorModeRange, 1,
                                   [](double Value) {
                                     TMemoryStream s;
                                     EXPECT_EQ(WriteSettingsBlock(s, static_cast<std::int32_t>(Value), nullptr), "");
                                     s.SetPosition(0);
                                     const TSettingsBlockRead read = ReadSettingsBlock(s, nullptr);
                                     EXPECT_EQ(read.Read, read.Error.empty());
                                     EXPECT_EQ(s.GetPosition(), s.GetSize());
                                     return read.Error;
                                   },
                                   velt::test::TFieldStore::Integer}});
}

TEST(SettingsBlock, FailingPartsLeaveAnEmptyBlockBehindTheModel) {
  TMemoryStream s;
  WriteInteger(s, 77);
  const std::string failure = WriteSettingsBlock(s, 1, [](TStream& S) {
    WriteInteger(S, 5);
    throw std::runtime_error("desktop failed");
  });
  EXPECT_EQ(failure, "desktop failed");
  ASSERT_EQ(s.GetSize(), 8);
  EXPECT_EQ(IntAt(s, 0), 77);
  EXPECT_EQ(IntAt(s, 4), 0);
  EXPECT_EQ(s.GetPosition(), 8);
  // An empty block reads as none, without a message.
  s.SetPosition(4);
  bool called = false;
  const TSettingsBlockRead read = ReadSettingsBlock(s, [&](TStream&) { called = true; });
  EXPECT_FALSE(read.Read);
  EXPECT_FALSE(called);
  EXPECT_EQ(read.Error, "");
  EXPECT_EQ(s.GetPosition(), 8);
}

TEST(SettingsBlock, ALongerBlockIsSkippedToItsEnd) {
  TMemoryStream s;
  WriteSettingsBlock(s, 1, [](TStream& S) {
    WriteInteger(S, 5);
    WriteInteger(S, 99);  // what a later program writes behind the known parts
    WriteInteger(S, 98);
  });
  WriteInteger(s, 1234);  // behind the block
  s.SetPosition(0);
  const TSettingsBlockRead read = ReadSettingsBlock(s, [](TStream& S) { EXPECT_EQ(ReadInteger(S), 5); });
  EXPECT_TRUE(read.Read);
  EXPECT_EQ(ReadInteger(s), 1234);
}

// Blocks the reader refuses: the error is given and reading goes on where the block's sound
// length says, or at its start.
TEST(SettingsBlock, UnsoundBlocksFailWithoutSeekingOutside) {
  struct TCase {
    std::vector<std::int32_t> Words;
    bool PartsThrow;
    bool PartsOverrun;
    std::int64_t End;
  };
  const std::vector<TCase> cases{
      {{1000, 0, 1}, false, false, 0},        // longer than the stream
      {{8, 0, 1, 0}, false, false, 0},         // shorter than its own fields
      {{16, 0, 1, 7}, true, false, 16},        // the parts raise: on behind the block
      {{12, 0, 1, 7, 8}, false, true, 12},     // the parts read past the block's end
      {{0x7FFFFFFF, 0, 1}, false, false, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Words.front());
    TMemoryStream s;
    for (std::int32_t w : c.Words) WriteInteger(s, w);
    s.SetPosition(0);
    const TSettingsBlockRead read = ReadSettingsBlock(s, [&](TStream& S) {
      if (c.PartsThrow) throw std::runtime_error("bad desktop");
      if (c.PartsOverrun) {
        ReadInteger(S);
        ReadInteger(S);
      }
    });
    EXPECT_FALSE(read.Read);
    EXPECT_EQ(read.ProcessorMode, 1);
    EXPECT_NE(read.Error, "");
    EXPECT_EQ(s.GetPosition(), c.End);
  }
}

TEST(SettingsBlock, NegativeLengthIsAnEmptyBlock) {
  TMemoryStream s;
  WriteInteger(s, -5);
  s.SetPosition(0);
  const TSettingsBlockRead read = ReadSettingsBlock(s, [](TStream&) { FAIL(); });
  EXPECT_FALSE(read.Read);
  EXPECT_EQ(read.Error, "");
}

// The reader's own text ("Chyba čtení dat") is not for the user: the refusal is one sentence.
TEST(FdsModel, DamagedModelGivesTheReadErrorAlone) {
  TMemoryStream s;
  WriteString(s, "TDSData");
  WriteInteger(s, 99);  // a level version no program wrote, then nothing
  s.SetPosition(0);
  try {
    ReadFdsModel(s);
    FAIL();
  } catch (const EDataFileError& e) {
    EXPECT_STREQ(e.what(), "Chyba při čtení souboru!");
  } catch (const EVeltNovejsiVerzeDat&) {
    // a newer class level passes on as it is
  }
}

TEST(FdsFuzzSeeds, ReplayWithoutFault) {
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  ASSERT_TRUE(std::filesystem::is_directory(dir));
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    velt::fuzz::PlateFileInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++count;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
