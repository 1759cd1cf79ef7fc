// The terrain's value, file, line-reader, geometry and array-stream routines.

#include "RiruzZ_Util.h"
#include "Riruz_Cisla.h"
#include "Riruz_Soubory.h"
#include "TerrainTestSupport.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

// The whole part is set aside before rounding. 3.5 to no decimals leaves 0.5, which ties to the
// even 0 and gives 3, not 4. 12.35 to one decimal leaves a binary fraction just under 0.35 and
// gives 12.3, whereas 12.35 * 10 would come to 123.5 and round up to 12.4. The sign of the last
// expected zero is not tested, because EXPECT_DOUBLE_EQ takes 0.0 and -0.0 as equal.
TEST(RiruzCisla, RoundFracRoundsTheFractionTiesToEven) {
  const struct {
    int n;
    double value, expected;
  } cases[] = {{2, 5.063, 5.06}, {2, -5.063, -5.06}, {2, 0.125, 0.12}, {0, 2.5, 2}, {0, -2.5, -2},
               {0, 3.5, 3} /* the fraction alone rounds, to even */,      {1, 12.35, 12.3},   {2, 7.0, 7.0},    {3, -0.0005, -0.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundFrac(c.n, c.value), c.expected) << c.n << " " << c.value;
}

TEST(RiruzCisla, ValuesNotGivenReadAsZero) {
  double undef;
  // All bits set make a NaN, the Double that stands for a value not given. A NaN equals nothing,
  // itself included, so only the converted result can be compared. For Int32 the lowest value
  // plays that part, and an ordinary negative such as -7 must pass unchanged.
  std::memset(&undef, 0xFF, sizeof undef);
  EXPECT_EQ(UndefToZero(undef), 0.0);
  EXPECT_EQ(UndefToZero(1.5), 1.5);
  EXPECT_EQ(UndefToZero(std::numeric_limits<std::int32_t>::min()), 0);
  EXPECT_EQ(UndefToZero(std::int32_t{-7}), -7);
}

class RiruzSoubory : public TerrainTempDir {};

// Each ofstream is a temporary that closes at the end of its statement, so the bytes are on disk
// before the next line reads them. The second write truncates the file and leaves out the last CR
// LF, which alone makes the comparison fail.
TEST_F(RiruzSoubory, AFileEqualsTheListOnlyWithEveryLineEndedByCrLf) {
  const std::string name = (dir_ / "a.ini").string();
  EXPECT_FALSE(FileEqualsStringList(name, {"x"}));  // no file
  std::ofstream(name, std::ios::binary) << "[A]\r\nb=1\r\n";
  EXPECT_TRUE(FileEqualsStringList(name, {"[A]", "b=1"}));
  EXPECT_FALSE(FileEqualsStringList(name, {"[A]", "b=2"}));
  std::ofstream(name, std::ios::binary) << "[A]\r\nb=1";
  EXPECT_FALSE(FileEqualsStringList(name, {"[A]", "b=1"}));
  // The buffer holds the raw bytes with the line end kept: 3 + 2 + 3 = 8.
  EXPECT_EQ(ReadFileToBuffer(name).size(), 8u);
  EXPECT_THROW(ReadFileToBuffer((dir_ / "none").string()), EFOpenError);
}

namespace {

// Splits bytes as a caller of TCharBuffer would. Eof is asked before each ReadLine, so a final
// line end adds no empty line and empty input gives no lines at all.
std::vector<std::string> Lines(const std::string& bytes) {
  TCharBuffer b(static_cast<std::int32_t>(bytes.size()));
  if (!bytes.empty()) std::memcpy(b.Data(), bytes.data(), bytes.size());
  std::vector<std::string> lines;
  while (!b.Eof()) {
    std::string line;
    b.ReadLine(line);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST(RiruzUtil, CharBufferEndsLinesAtCrLfLfOrCr) {
  EXPECT_EQ(Lines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  // A CR directly followed by LF is one line end, any other CR is one by itself. After "b" the
  // first CR closes that line, and the CR LF behind it closes an empty one.
  EXPECT_EQ(Lines("a\rb\r\r\n"), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(Lines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(Lines("").empty());
  // A new buffer is zero-filled, seen here on its last byte.
  TCharBuffer zero(3);
  EXPECT_EQ(zero.Data()[2], 0);
  EXPECT_THROW(TCharBuffer(-1), EVeltException);
  // Constructs the buffer again to read the message. The check above already fails if nothing is
  // thrown, so the try block needs no failure of its own.
  try {
    TCharBuffer bad(-1);
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: RiruzZ_Util (1)");
  }
}

// The projection works in plan: the heights 5, 7 and 9 have no effect and the foot gets Z = 0. The
// distance along runs from the first end, and the distance across is positive on both sides, so
// only the side flag tells left from right.
TEST(RiruzUtil, ProjectOnSegmentGivesFootSideAndDistances) {
  bool side = false, within = false;
  double along = 0, across = 0;
  TXYZPt foot{};
  ProjectOnSegment({0, 0, 5}, {10, 0, 7}, {4, -3, 9}, side, within, along, across, foot);
  EXPECT_TRUE(within);
  EXPECT_TRUE(side);  // below a line to the right is its right side
  EXPECT_NEAR(foot.X, 4, 1e-12);
  EXPECT_NEAR(foot.Y, 0, 1e-12);
  EXPECT_EQ(foot.Z, 0);
  EXPECT_NEAR(along, 4, 1e-12);
  EXPECT_NEAR(across, 3, 1e-12);
  // The foot falls at x = 12, past the end at 10, so it is not within. The point is above a line
  // running right, which is its left side.
  ProjectOnSegment({0, 0, 0}, {10, 0, 0}, {12, 1, 0}, side, within, along, across, foot);
  EXPECT_FALSE(within);
  EXPECT_FALSE(side);
  // A vertical segment: the foot of (3, 4) on x = 0 from (0, 0) to (0, 10) is (0, 4).
  ProjectOnSegment({0, 0, 0}, {0, 10, 0}, {3, 4, 0}, side, within, along, across, foot);
  EXPECT_TRUE(within);
  EXPECT_NEAR(foot.X, 0, 1e-12);
  EXPECT_NEAR(foot.Y, 4, 1e-12);
  EXPECT_NEAR(across, 3, 1e-12);
  EXPECT_TRUE(side);  // right of a line going up
  // A 45-degree segment: (0, 2) projects onto (1, 1), at sqrt 2 both ways.
  ProjectOnSegment({0, 0, 0}, {4, 4, 0}, {0, 2, 0}, side, within, along, across, foot);
  EXPECT_NEAR(foot.X, 1, 1e-12);
  EXPECT_NEAR(foot.Y, 1, 1e-12);
  EXPECT_NEAR(along, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(across, std::sqrt(2.0), 1e-12);
  // Ends closer than 1 cm: only Within is set.
  within = true;
  // The preset values differ from what the call should leave or write: within must turn false,
  // while along must still be -1 afterwards.
  along = -1;
  ProjectOnSegment({0, 0, 0}, {0.005, 0, 0}, {1, 1, 0}, side, within, along, across, foot);
  EXPECT_FALSE(within);
  EXPECT_EQ(along, -1);
}

// Both arrays are stored as an Int32 count and then bare Doubles, three for a point and nine for a
// triangle, with nothing between the two arrays.
TEST(RiruzUtil, PointAndTriangleArraysStreamTheirLayout) {
  TPole3DBodu points{{1, 2, 3}, {-4, 5.5, 6}};
  TArrayOfTrianlge3D triangles{{{{0, 0, 0}, {1, 0, 0}, {0, 1, 2}}}};
  TMemoryStream s;
  WritePoints3D(s, points);
  WriteTriangles3D(s, triangles);
  Bytes expected;
  expected.i32(2).f64(1).f64(2).f64(3).f64(-4).f64(5.5).f64(6);
  expected.i32(1);
  for (double d : {0., 0., 0., 1., 0., 0., 0., 1., 2.}) expected.f64(d);
  EXPECT_EQ(StreamBytes(s), expected.data);

  // Writing left the position at the end; reading has to start again at the first count.
  s.SetPosition(0);
  TPole3DBodu p2;
  TArrayOfTrianlge3D t2;
  ReadPoints3D(s, p2);
  ReadTriangles3D(s, t2);
  ASSERT_EQ(p2.size(), 2u);
  EXPECT_EQ(p2[1].Y, 5.5);
  ASSERT_EQ(t2.size(), 1u);
  EXPECT_EQ(t2[0].P[2].Z, 2);

  // Counts beyond what the stream holds are refused before anything is allocated.
  for (const Bytes& bad : {Bytes().i32(2).f64(1).f64(2).f64(3), Bytes().i32(-1), Bytes().i32(0x7FFFFFFF)}) {
    // The first case announces 2 points, which need 48 bytes, but holds 24; the others have a
    // negative and a huge count. As triangles the first would need 144 bytes, so the same data
    // serves both readers.
    Fill(s, bad);
    s.SetPosition(0);
    EXPECT_THROW(ReadPoints3D(s, p2), EReadError);
    s.SetPosition(0);
    EXPECT_THROW(ReadTriangles3D(s, t2), EReadError);
  }
}

TEST(RiruzUtil, RawInt32IsLittleEndian) {
  TMemoryStream s;
  WriteRawInt32(s, -2);
  EXPECT_EQ(StreamBytes(s), (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
  s.SetPosition(0);
  EXPECT_EQ(ReadRawInt32(s), -2);
}

// ---- Routines over the documents --------------------------------------------------------------

#include "KVMessage.h"
#include "Riruz_Base.h"

namespace {

// Adds a terrain point at height 0 to the document's list. The number is taken as given, without
// looking for a duplicate, and the callers use the returned pointer without deleting it.
TTRBodTerenu* Point(TTRData& d, std::int32_t cislo, double x, double y) {
  auto* b = new TTRBodTerenu(&d);
  b->Cislo = cislo;
  b->Bod = {x, y, 0};
  d.Body->Add(b);
  return b;
}

}  // namespace

TEST(RiruzUtilDocuments, NextFreeNumberAndPositions) {
  TTRData d;
  Point(d, 1, 0, 0);
  Point(d, 2, 5, 5);
  Point(d, 4, 8, 8);
  // The second argument is a lower bound that is itself excluded. With 1, 2 and 4 taken, the
  // search after 0 gives 3, and the search after 3 steps over 4 to 5.
  EXPECT_EQ(NextFreeNumber(*d.Body, 0), 3);
  EXPECT_EQ(NextFreeNumber(*d.Body, 3), 5);
  EXPECT_FALSE(NumberIsFree(*d.Body, 4));
  Point(d, 7, 10, 1);
  Point(d, 9, 10.00005, 1);
  // The number goes in as the point to leave out and comes back as the point found. That lets a
  // point being edited look for others at its own place.
  std::int32_t kind = -1, number = 7;
  EXPECT_TRUE(FindPointAt(d, {10, 1}, kind, number));  // not point 7 itself, but point 9 beside it
  EXPECT_EQ(number, 9);
  EXPECT_EQ(kind, 0);
  // Zero leaves no point out. The misses are at least 0.0002 away on one axis, while the hits lie
  // within 0.0001.
  number = 0;
  EXPECT_FALSE(FindPointAt(d, {10.0002, 1.5}, kind, number));
  EXPECT_FALSE(FindPointAt(d, {5.0002, 5}, kind, number));
  auto* v = new TTRVrt(&d, 1);
  v->Cislo = 3;
  v->Bod = {-3, -3, 0};
  d.Vrty->Add(v);
  // Kind 2 is an object from the Vrty list, kind 0 a point from Body. The offset is 0.00009, just
  // close enough.
  EXPECT_TRUE(FindPointAt(d, {-3, -3.00009}, kind, number));
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(number, 3);
  EXPECT_EQ(PointKindName(2) + " " + PointKindEnding(2), "vrt vrtu.");
  EXPECT_THROW(PointKindName(3), EVeltException);
  EXPECT_THROW(PointKindEnding(-1), EVeltException);
}

// A new document has its left edge at x = -10 and its bottom edge at y = -10. A point on the edge
// sorts before one off it, and two on the left edge sort by Y. Zero means that neither lies on the
// edge, not that the points are the same.
TEST(RiruzUtilDocuments, BoundaryOrdersPutTheSideFirst) {
  TTRData d;
  TTRBodTerenu* on_low = Point(d, 1, -10, -2);
  TTRBodTerenu* on_high = Point(d, 2, -10, 3);
  TTRBodTerenu* off = Point(d, 3, 0, 0);
  TTRBodTerenu* off2 = Point(d, 4, 1, 1);
  EXPECT_EQ(CompareOnLeftEdge(on_high, off), -1);
  EXPECT_EQ(CompareOnLeftEdge(off, on_low), 1);
  EXPECT_EQ(CompareOnLeftEdge(on_low, on_high), -1);
  EXPECT_EQ(CompareOnLeftEdge(off, off2), 0);
  EXPECT_EQ(CompareOnRightEdge(on_low, off), 0);
  EXPECT_EQ(CompareOnBottomEdge(Point(d, 5, 3, -10), off), -1);
}

class RiruzTempFolder : public RiruzSoubory {};

TEST_F(RiruzTempFolder, PrivateFolderAndControlFiles) {
  CreateTempDir();
  ASSERT_TRUE(TempDirReady());
  const std::string dir = TempDir();
  EXPECT_EQ(dir.back(), '/');
  // The path ends in a slash, so parent_path only strips that and filename then gives the folder's
  // own name.
  EXPECT_EQ(std::filesystem::path(dir).parent_path().filename().string().substr(0, 3), "TER");
  // The input mixes CR LF, bare LF and a last line without an end; the comparison below passes
  // only if all lines come out with CR LF. Lines are recognised by how they begin, in any letter
  // case, and replaced whole. The upper-case extension must be found too.
  std::ofstream(dir + "A.VIC", std::ios::binary) << "[X]\r\ndefaultdir=C:\\old\nb\r\nDefaultDirectory\r\nlast";
  std::ofstream(dir + "b.vic", std::ios::binary) << "x\r\n";
  std::ofstream(dir + ".keep", std::ios::binary) << "k";
  RewriteAllVicFiles();
  EXPECT_TRUE(FileEqualsStringList(dir + "A.VIC", {"[X]", "DefaultDir= " + dir, "b", "DefaultDir= " + dir, "last"}));
  EXPECT_TRUE(FileEqualsStringList(dir + "b.vic", {"x"}));
  ClearTempDir();
  EXPECT_FALSE(std::filesystem::exists(dir + "A.VIC"));
  // Clearing spares this dot file, so the test deletes it before the folder itself goes.
  EXPECT_TRUE(std::filesystem::exists(dir + ".keep"));
  std::filesystem::remove(dir + ".keep");
  RemoveTempDir();
  EXPECT_FALSE(TempDirReady());
  EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(RiruzUtilDocuments, BadDataMessage) {
  std::vector<velt::TMessageRequest> shown;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& r) {
    shown.push_back(r);
    // Answers with the default result for the buttons, so no dialog waits for a user.
    return velt::DefaultMessageResult(r.buttons);
  });
  ShowBadDataMessage();
  ShowBadDataMessage("Souřadnice X");
  // The answerer refers to the local vector and has to be taken out before that is destroyed.
  // Doing so ahead of the ASSERT keeps an early return from leaving it installed.
  velt::SetMessageBoxAnswerer(nullptr);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Data nejsou správně zadána.");
  EXPECT_EQ(shown[0].kind, velt::mkError);
  EXPECT_EQ(shown[1].text, "Souřadnice X: Data nejsou správně zadána.");
}
