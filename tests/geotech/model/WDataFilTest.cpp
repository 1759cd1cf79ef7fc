#include "WDataFil.h"

#include "ConvertedFileFixture.h"
#include "FClasses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using convtest::ConvertedFile;
using convtest::sized;

constexpr std::int32_t kId = static_cast<std::int32_t>(0xFEFA0035u);

struct Opened {
  convtest::TempDir dir{"wdatafil"};
  std::unique_ptr<TReaderDataFile> reader;
  std::int16_t version = -1;
  explicit Opened(const ConvertedFile& file, std::int32_t expected = kId) {
    reader = TReaderDataFile::Open(file.write(dir / "data.dat"), version, expected);
  }
};

std::string InternalErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const EVeltException& e) {
    return e.what();
  }
  return "(nothing raised)";
}

TEST(WDataFil, FileIdentifierDecidesWhetherAReaderResults) {
  ConvertedFile file;
  file.version = 7;
  Opened same(file);
  ASSERT_TRUE(same.reader);
  EXPECT_EQ(same.version, 7);
  EXPECT_FALSE(same.reader->EntryOpen());

  file.file_id = 0;  // a converter that writes no identifier: any expected one opens it
  EXPECT_TRUE(Opened(file, 0x1234).reader);

  file.file_id = 0x0BADF00D;
  EXPECT_FALSE(Opened(file).reader);
}

TEST(WDataFil, AbsentEntryAnswersFalseAndLeavesNoEntryOpen) {
  Bytes one;
  one.i32(42);
  Opened f(ConvertedFile().entry(1, one));
  ASSERT_TRUE(f.reader);
  TDataStream* s = reinterpret_cast<TDataStream*>(1);
  EXPECT_FALSE(f.reader->OpenEntry(2, s));
  EXPECT_EQ(s, nullptr);
  EXPECT_FALSE(f.reader->EntryOpen());
  ASSERT_TRUE(f.reader->OpenEntry(1, s));
  EXPECT_EQ(s->ReadInt32(), 42);
  f.reader->CloseEntry();
  f.reader->Close();
}

TEST(WDataFil, NegativeOffsetIsReadAtItsAbsoluteValue) {
  Bytes one;
  one.i32(-5);
  Opened f(ConvertedFile().entry(3, one, 0, /*negative=*/true));
  TDataStream* s = nullptr;
  ASSERT_TRUE(f.reader->OpenEntry(3, s));
  EXPECT_EQ(s->ReadInt32(), -5);
  f.reader->CloseEntry();
}

TEST(WDataFil, SizedItemsArePaddedOrCutAndTheNextItemFollows) {
  Bytes short_item, long_item, next, empty;
  short_item.hex({0x11, 0x22});
  long_item.hex({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  next.i32(77);
  Bytes entry;
  entry.append(sized(short_item)).append(sized(long_item)).append(sized(empty)).append(sized(next));
  Opened f(ConvertedFile().entry(1, entry, 1));
  TDataStream* s = nullptr;
  ASSERT_TRUE(f.reader->OpenEntry(1, s));
  std::uint8_t buf[4];
  s->Read(buf, 4);
  EXPECT_EQ(std::vector<std::uint8_t>(buf, buf + 4), (std::vector<std::uint8_t>{0x11, 0x22, 0, 0}));
  s->Read(buf, 2);
  EXPECT_EQ(buf[0], 1);
  EXPECT_EQ(buf[1], 2);
  std::memset(buf, 0xEE, 4);
  s->Read(buf, 4);  // a zero-length item: nothing stored, all zero
  EXPECT_EQ(std::vector<std::uint8_t>(buf, buf + 4), (std::vector<std::uint8_t>(4, 0)));
  EXPECT_EQ(s->ReadInt32(), 77);
  f.reader->CloseEntry();
}

TEST(WDataFil, ChainedSegmentsContinueInTheNextAndGiveZerosAtTheEnd) {
  Bytes first, second;
  first.i32(5).hex({0xAA, 0xBB});  // 2 bytes too few for another int32
  second.i32(9);
  Opened f(ConvertedFile().chained(4, {first, second}));
  TDataStream* s = nullptr;
  ASSERT_TRUE(f.reader->OpenEntry(4, s));
  EXPECT_EQ(s->ReadInt32(), 5);
  EXPECT_EQ(s->ReadInt32(), 9);  // read from the start of the second segment's data
  EXPECT_EQ(s->ReadInt32(), 0);  // past the chain's last segment
  EXPECT_EQ(s->ReadReal(), 0.0);
  f.reader->CloseEntry();
}

TEST(WDataFil, ChainsAndSizedItemsTogether) {
  Bytes first, second, v;
  v.i32(31);
  first.append(sized(v));  // 8 bytes: fits exactly
  second.append(sized(v));
  Opened f(ConvertedFile().chained(2, {first, second}, 3));
  TDataStream* s = nullptr;
  ASSERT_TRUE(f.reader->OpenEntry(2, s));
  EXPECT_EQ(s->ReadInt32(), 31);
  EXPECT_EQ(s->ReadInt32(), 31);
  EXPECT_EQ(s->ReadInt32(), 0);
  f.reader->CloseEntry();
}

TEST(WDataFil, ASegmentChainThatComesBackIsAReadError) {
  Bytes a, b;
  a.i32(1);
  b.i32(2);
  {
    Opened f(ConvertedFile().chained(1, {a, b}, 2, /*last_next=*/0));
    TDataStream* s = nullptr;
    ASSERT_TRUE(f.reader->OpenEntry(1, s));
    EXPECT_EQ(s->ReadInt32(), 1);
    EXPECT_EQ(s->ReadInt32(), 2);
    EXPECT_THROW(s->ReadInt32(), EReadError);
  }
  {
    Opened f(ConvertedFile().chained(1, {a}, 2, /*last_next=*/0));  // a segment that links to itself
    TDataStream* s = nullptr;
    ASSERT_TRUE(f.reader->OpenEntry(1, s));
    EXPECT_EQ(s->ReadInt32(), 1);
    EXPECT_THROW(s->ReadInt32(), EReadError);
  }
}

TEST(WDataFil, MisuseRaisesTheUnitsInternalErrors) {
  Bytes v;
  v.i32(1);
  Opened f(ConvertedFile().entry(1, v).entry(2, v));
  TDataStream* s = nullptr;
  EXPECT_EQ(InternalErrorOf([&] { f.reader->OpenEntry(0, s); }), "Interní chyba: WDataFil (3)");
  EXPECT_EQ(InternalErrorOf([&] { f.reader->OpenEntry(16, s); }), "Interní chyba: WDataFil (3)");
  ASSERT_TRUE(f.reader->OpenEntry(1, s));
  EXPECT_EQ(InternalErrorOf([&] { f.reader->OpenEntry(2, s); }), "Interní chyba: WDataFil (2)");
  EXPECT_EQ(InternalErrorOf([&] { f.reader->Close(); }), "Interní chyba: WDataFil (1)");
  f.reader->CloseEntry();
  EXPECT_NO_THROW(f.reader->Close());
}

// Damage anywhere in what the file says about itself is a read error, never a read elsewhere.
TEST(WDataFil, DamagedFilesAreReadErrors) {
  Bytes v;
  v.i32(1);
  const auto good = ConvertedFile().entry(1, v, 1).bytes();
  const std::int32_t table = [&] {
    std::int32_t t = 0;
    std::memcpy(&t, good.data() + 330, 4);
    return t;
  }();
  auto put32 = [](std::vector<std::uint8_t>& d, std::size_t at, std::int32_t value) { std::memcpy(d.data() + at, &value, 4); };
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    bool on_open;
  };
  const std::vector<Case> cases = {
      {"cut inside the header", [](auto& d) { d.resize(200); }, true},
      {"table beyond the end", [&](auto& d) { put32(d, 330, static_cast<std::int32_t>(d.size()) + 10); }, true},
      {"negative table offset", [&](auto& d) { put32(d, 330, -4); }, true},
      {"count above the mode bytes", [&](auto& d) { d[static_cast<std::size_t>(table) + 4] = 0xFF; d[static_cast<std::size_t>(table) + 5] = 0x7F; }, true},
      {"negative count", [&](auto& d) { d[static_cast<std::size_t>(table) + 5] = 0x80; }, true},
      {"offsets item longer than the file", [&](auto& d) { put32(d, static_cast<std::size_t>(table) + 6, 1 << 30); }, true},
      {"entry item longer than the file", [&](auto& d) { put32(d, 334, 1 << 30); }, false},
      {"entry item of negative length", [&](auto& d) { put32(d, 334, -3); }, false},
      {"entry beyond the end", [&](auto& d) { put32(d, static_cast<std::size_t>(table) + 10 + 4, 1 << 30); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> data = good;
    c.damage(data);
    convtest::TempDir dir("wdatafil");
    const auto path = dir / "bad.dat";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    std::int16_t version = 0;
    if (c.on_open) {
      EXPECT_THROW(TReaderDataFile::Open(path, version, kId), EReadError);
      continue;
    }
    auto reader = TReaderDataFile::Open(path, version, kId);
    ASSERT_TRUE(reader);
    TDataStream* s = nullptr;
    EXPECT_THROW(
        {
          if (reader->OpenEntry(1, s)) {
            s->ReadInt32();
          }
        },
        EReadError);
    if (reader->EntryOpen()) reader->CloseEntry();
  }
}

TEST(WDataFil, ChainedSegmentOutsideTheFileIsAReadError) {
  Bytes a;
  a.i32(1);
  auto data = ConvertedFile().chained(1, {a}).bytes();
  const std::int32_t end = 1 << 30;
  std::memcpy(data.data() + 334 + 4, &end, 4);  // the segment's data end
  convtest::TempDir dir("wdatafil");
  std::ofstream(dir / "bad.dat", std::ios::binary).write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  std::int16_t version = 0;
  auto reader = TReaderDataFile::Open(dir / "bad.dat", version, kId);
  TDataStream* s = nullptr;
  EXPECT_THROW(reader->OpenEntry(1, s), EReadError);
  EXPECT_FALSE(reader->EntryOpen());
}

TEST(WDataFil, CountsAndTextsTheFileCannotHoldAreReadErrors) {
  Bytes e;
  e.i32(1 << 28).i32(1 << 28);
  Opened f(ConvertedFile().entry(1, e));
  TDataStream* s = nullptr;
  ASSERT_TRUE(f.reader->OpenEntry(1, s));
  EXPECT_THROW(s->ReadCount(4), EReadError);
  EXPECT_THROW(s->ReadText(), EReadError);
  f.reader->CloseEntry();
}

TEST(WDataFil, MissingFileRaisesTheOpenError) {
  std::int16_t version = 0;
  EXPECT_THROW(TReaderDataFile::Open("/nonexistent/imp/data.dat", version, kId), EFOpenError);
}

TEST(WDataFil, ExtendedRealsAndTexts) {
  Bytes e;
  convtest::ext(e, 12.5);
  convtest::ext(e, -0.1);
  e.str("abc");
  Opened f(ConvertedFile().entry(1, e));
  TDataStream* s = nullptr;
  ASSERT_TRUE(f.reader->OpenEntry(1, s));
  EXPECT_EQ(s->ReadReal(), 12.5);
  EXPECT_DOUBLE_EQ(s->ReadReal(), -0.1);
  EXPECT_EQ(s->ReadText(), "abc");
  f.reader->CloseEntry();
}

}  // namespace
