// The byte layout of the 3-D world's desktop stream, checked against a fixture built by hand, and
// the refusal of damaged streams.
#include "World3DStream.h"

#include "FClasses.h"
#include "RtlStreams.h"
#include "World3DStreamFuzz.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using namespace velt::scene3d;

// Appends raw little-endian values to a byte vector.
struct TBytes {
  std::vector<std::uint8_t> B;
  // The argument's type sets the number of bytes written, so callers spell it out: std::uint8_t{2}
  // adds one byte, std::int32_t{2} four. Returning the object lets the fields be chained in stream
  // order.
  template <class T>
  TBytes& Put(const T& V) {
    const auto* P = reinterpret_cast<const std::uint8_t*>(&V);
    B.insert(B.end(), P, P + sizeof V);
    return *this;
  }
  TBytes& Pt(double X, double Y, double Z) { return Put(X).Put(Y).Put(Z); }
  TBytes& Zeros(int N) {
    B.insert(B.end(), N, 0);
    return *this;
  }
};

// K changes the box, the translation and the matrix, so two entries written in the wrong order or
// mixed up do not compare equal.
TWorld3DSettings Sample(double K) {
  TWorld3DSettings S;
  S.RotationOrder = 2;
  S.Upright = 0;
  S.Width = 12345;
  S.Height = 6789;
  S.Box = {{-1, -2, -3}, {4, 5, 6 + K}};
  S.Center = {0.5, 1.5, 2.5};
  S.Translation = {1, 2, -100 - K};
  S.Rotation = {20, 0, -30};
  for (int I = 0; I < 16; ++I) S.Matrix.M[I] = I + K;
  S.Scale = 0.25;
  S.ProjectionType = 1;
  S.DefaultRotate = {20, 0, -30};
  S.LightDirection = {0, 0, 1};
  S.ModelType = 1;
  return S;
}

// The settings as the world writes them field by field (324 bytes).
void PutFields(TBytes& F, double K) {
  // The two small fields take one byte each and two bytes of padding, so this head has 12 bytes.
  // In PutRecord the same four values take 16, which is the whole difference between 324 and 328.
  F.Put(std::uint8_t{2}).Put(std::uint8_t{0}).Zeros(2).Put(std::int32_t{12345}).Put(std::int32_t{6789});
  F.Pt(-1, -2, -3).Pt(4, 5, 6 + K).Pt(0.5, 1.5, 2.5).Pt(1, 2, -100 - K).Pt(20, 0, -30);
  for (int I = 0; I < 16; ++I) F.Put(double(I + K));
  F.Put(0.25).Put(std::uint8_t{1}).Zeros(3).Pt(20, 0, -30).Pt(0, 0, 1).Put(std::uint8_t{1}).Zeros(3);
}

// A history entry: the record's 328 bytes, integers as int32.
void PutRecord(TBytes& F, double K) {
  F.Put(std::int32_t{2}).Put(std::int32_t{0}).Put(std::int32_t{12345}).Put(std::int32_t{6789});
  F.Pt(-1, -2, -3).Pt(4, 5, 6 + K).Pt(0.5, 1.5, 2.5).Pt(1, 2, -100 - K).Pt(20, 0, -30);
  for (int I = 0; I < 16; ++I) F.Put(double(I + K));
  F.Put(0.25).Put(std::int32_t{1}).Pt(20, 0, -30).Pt(0, 0, 1).Put(std::int32_t{1});
}

// The name's length is at byte 0, the name at 4, the version at 12, the count at 16 and the first
// entry at 20. The damage tests below patch these offsets directly, so a change of the layout has
// to be followed there.
std::vector<std::uint8_t> Fixture(int HistoryCount) {
  TBytes F;
  F.Put(std::int32_t{8});
  for (char C : std::string("TWorld3D")) F.Put(C);
  F.Put(std::int32_t{0}).Put(std::int32_t{HistoryCount});
  for (int I = 0; I < HistoryCount; ++I) PutRecord(F, I);
  PutFields(F, 100);
  return F.B;
}

std::vector<std::uint8_t> Bytes(TMemoryStream& S) {
  const auto* P = static_cast<const std::uint8_t*>(S.Memory());
  return {P, P + S.GetSize()};
}

TEST(World3DStream, MatchesTheHandBuiltLayoutAndReadsBack) {
  TBytes One;
  PutRecord(One, 0);
  // The hand-built record is measured first, so that memcmp below does not read past its end.
  ASSERT_EQ(One.B.size(), 328u);
  std::uint8_t Rec[kWorldSettingsSize];
  EncodeWorldSettings(Sample(0), Rec);
  EXPECT_EQ(std::memcmp(Rec, One.B.data(), 328), 0);

  const std::vector<TWorld3DSettings> History{Sample(0), Sample(1)};
  TMemoryStream S;
  WriteWorld3DStream(S, History, Sample(100));
  const std::vector<std::uint8_t> Expected = Fixture(2);
  // 12 + 4 + 4 + 656 + 324 = 1000 bytes.
  ASSERT_EQ(Expected.size(), 12u + 4 + 4 + 2 * 328 + 324);
  EXPECT_EQ(Bytes(S), Expected);

  S.SetPosition(0);
  const TWorld3DStreamData D = ReadWorld3DStream(S);
  ASSERT_EQ(D.History.size(), 2u);
  // Entry 1 was made with K = 1, so its translation ends in -100 - 1.
  EXPECT_EQ(D.History[1].Translation.Z, -101);
  EXPECT_EQ(D.History[1].Matrix.M[15], 16);
  EXPECT_EQ(D.Current.RotationOrder, 2);
  EXPECT_EQ(D.Current.Upright, 0);
  EXPECT_EQ(D.Current.ModelType, 1);
  EXPECT_EQ(D.Current.Box.P2.Z, 106);
  // Writing what was read covers the fields not compared above: a value lost in reading would
  // change the bytes.
  TMemoryStream Again;
  WriteWorld3DStream(Again, D.History, D.Current);
  EXPECT_EQ(Bytes(Again), Expected);
}

TEST(World3DStream, RefusesDamagedStreams) {
  auto Read = [](std::vector<std::uint8_t> B) {
    TMemoryStream S;
    S.WriteBuffer(B.data(), static_cast<std::int64_t>(B.size()));
    S.SetPosition(0);
    return ReadWorld3DStream(S);
  };
  auto ExpectError = [&](std::vector<std::uint8_t> B, const char* Text) {
    try {
      Read(std::move(B));
      ADD_FAILURE() << "read";
    } catch (const Exception& E) {
      EXPECT_STREQ(E.what(), Text);
    }
  };
  std::vector<std::uint8_t> V1 = Fixture(1);
  // Byte 12 is the low byte of the version, which becomes 1 instead of 0.
  V1[12] = 1;
  ExpectError(V1, "Interní chyba: World3D (42): Nepodporovaná verze proudu");
  std::vector<std::uint8_t> Name = Fixture(0);
  Name[4] = 'X';
  ExpectError(Name, "Interní chyba: World3D (41): Chybný název třídy v proudu");
  // Seventeen entries are more than the history holds, even when the bytes are there.
  ExpectError(Fixture(17), "Chyba čtení: chybný počet pohledů v historii 3D pohledu.");
  std::vector<std::uint8_t> Negative = Fixture(0);
  // Four bytes of 0xFF make the count -1, which must be refused before it is used as a size.
  Negative[16] = 0xFF, Negative[17] = 0xFF, Negative[18] = 0xFF, Negative[19] = 0xFF;
  ExpectError(Negative, "Chyba čtení: chybný počet pohledů v historii 3D pohledu.");
  // A count the bytes left cannot hold.
  std::vector<std::uint8_t> Short = Fixture(3);
  // This keeps the 20-byte head and two whole entries while the count still says three.
  Short.resize(16 + 4 + 2 * 328);
  ExpectError(Short, "Chyba čtení: chybný počet pohledů v historii 3D pohledu.");
  // Sixteen entries are the largest history accepted, one fewer than the case refused above.
  EXPECT_EQ(Read(Fixture(16)).History.size(), 16u);
  std::vector<std::uint8_t> Cut = Fixture(1);
  // The count still fits the bytes left, so the refusal comes later, while the current settings
  // are read. The missing byte is only padding, but it has to be present.
  Cut.pop_back();
  EXPECT_THROW(Read(Cut), EReadError);
}

const std::filesystem::path kCorpus = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz-world";

TEST(World3DStream, EverySeedReadsWithoutCrashing) {
  // With the variable set, the seeds are written again from Fixture. This is needed after a change
  // of the layout, since the files would otherwise keep the old one.
  if (std::getenv("VELT_WRITE_WORLD_SEEDS")) {
    std::filesystem::create_directories(kCorpus);
    for (int N : {0, 1, 16}) {
      const std::vector<std::uint8_t> B = Fixture(N);
      std::ofstream(kCorpus / ("history" + std::to_string(N) + ".bin"), std::ios::binary)
          .write(reinterpret_cast<const char*>(B.data()), static_cast<std::streamsize>(B.size()));
    }
  }
  int Files = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(kCorpus)) {
    std::ifstream In(Entry.path(), std::ios::binary);
    std::vector<std::uint8_t> B{std::istreambuf_iterator<char>(In), {}};
    velt::fuzz::OneWorld3DStreamInput(B.data(), B.size());
    // Every seventh prefix, from the empty one on, stands for a stream cut short. No result is
    // compared: the test passes when each input is handled without a crash.
    for (std::size_t N = 0; N < B.size(); N += 7) velt::fuzz::OneWorld3DStreamInput(B.data(), N);
    for (std::size_t N = 0; N < B.size(); N += 5) {
      // A fresh copy for each position keeps the damage to a single byte.
      std::vector<std::uint8_t> C = B;
      C[N] ^= 0xA5;
      velt::fuzz::OneWorld3DStreamInput(C.data(), C.size());
    }
    ++Files;
  }
  // Three is the number of seeds written above. Without this check an empty folder would pass.
  EXPECT_GE(Files, 3);
}

}  // namespace
