// The point-in-region answer of the input frames (0 inside, 1 on, 2 outside) on boundaries of
// segments, arcs of both senses and circles, against closed forms and an independent winding
// number over a fine polygon; and the stored segment vector against its byte form.

#include "KVSegLin.h"
#include "RtlStreams.h"
#include "WRStream.h"
#include "../../support/ReaderBounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

namespace {

using velt::fem::TSegment;
using velt::fem::TSegmentArray;
constexpr double kPi = std::numbers::pi;

TSegment Start(double X, double Z) { return TSegment{0, {X, Z}, {0, 0}, 0, true}; }
TSegment Line(double X, double Z) { return TSegment{1, {X, Z}, {0, 0}, 0, true}; }
TSegment Arc(double X, double Z, double CX, double CZ, double R, bool Ccw) {
  return TSegment{2, {X, Z}, {CX, CZ}, R, Ccw};
}
TSegment Circle(double CX, double CZ, double R) { return TSegment{3, {CX + R, CZ}, {CX, CZ}, R, true}; }

// The 4 x 2 rectangle on 0..4 x 0..2 capped by the half disc of radius 2 about (2, 2), walked
// counter-clockwise: the cap is a counter-clockwise arc from (4, 2) to (0, 2).
TSegmentArray Capped() {
  return {Start(0, 0), Line(4, 0), Line(4, 2), Arc(0, 2, 2, 2, 2, true), Line(0, 0)};
}

// A unit square with a bite: the top side replaced by a clockwise arc (bulging into the square)
// and the right side by a counter-clockwise arc (bulging out): arcs of both senses.
TSegmentArray Bitten() {
  const double r = std::sqrt(0.5);
  return {Start(0, 0), Line(1, 0), Arc(1, 1, 1, 0.5, 0.5, true), Arc(0, 1, 0.5, 1.5, r, false),
          Line(0, 0)};
}

TEST(SegmentBoundary, ThePartsCasesAndTheDecidedOnes) {
  struct Case {
    const char* Name;
    TSegmentArray Boundary;
    TXYPt P;
    std::uint8_t Answer;
  };
  const TSegmentArray square{Start(0, 0), Line(2, 0), Line(2, 2), Line(0, 2), Line(0, 0)};
  const TSegmentArray diamond{Start(0, -1), Line(1, 0), Line(0, 1), Line(-1, 0), Line(0, -1)};
  const TSegmentArray circleAfterStart{Start(3, 0), Circle(0, 0, 3)};
  const std::vector<Case> cases{
      {"inside the square", square, {1, 1.3}, 0},
      {"on a straight piece", square, {2, 0.7}, 1},
      {"on a vertex", square, {2, 2}, 1},
      {"inside, level with two vertices", diamond, {0.5, 0}, 0},
      {"outside, level with two vertices", diamond, {-2, 0}, 2},
      {"outside, in line with an edge", diamond, {2, -1}, 2},
      {"left of the square, level with its top", square, {-1, 2}, 2},
      {"on the cap", Capped(), {2 + 2 * std::cos(1.0), 2 + 2 * std::sin(1.0)}, 1},
      {"under the cap", Capped(), {2, 3.9}, 0},
      {"over the cap", Capped(), {2, 4.1}, 2},
      {"beside the cap, inside the cap's box", Capped(), {0.1, 3.9}, 2},
      {"circle after the start: centre", circleAfterStart, {0, 0}, 0},
      {"circle after the start: on it", circleAfterStart, {0, -3}, 1},
      {"circle after the start: far off", circleAfterStart, {10, 10}, 2},
      {"one circle as the region: inside", {Circle(1, 1, 2)}, {1.5, 1.5}, 0},
      {"one circle as the region: on it", {Circle(1, 1, 2)}, {3, 1}, 1},
      {"one circle as the region: outside", {Circle(1, 1, 2)}, {3.1, 1}, 2},
      {"the start element alone", {Start(0, 0)}, {0.5, 0.5}, 2},
      {"an empty boundary", {}, {0, 0}, 2},
      {"outside the box", square, {5, -7}, 2},
      {"in the bite of the inward arc", Bitten(), {0.5, 0.95}, 2},
      {"in the bulge of the outward arc", Bitten(), {1.3, 0.5}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PtInSegmentBoundary(c.Boundary, c.P.X, c.P.Y), c.Answer) << c.Name;
}

// The boundary as a polygon of N chords (arcs and circles divided evenly) and the largest
// sagitta of its arc chords.
std::vector<TXYPt> Polygon(const TSegmentArray& B, int ChordsPerArc, double& Sagitta) {
  std::vector<TXYPt> p;
  Sagitta = 0;
  TXYPt prev = B.front().P;
  p.push_back(prev);
  for (std::size_t i = 1; i < B.size(); ++i) {
    const TSegment& s = B[i];
    if (s.Kind == 1) {
      p.push_back(s.P);
    } else {
      const double a0 = std::atan2(prev.Y - s.Centre.Y, prev.X - s.Centre.X);
      double a1 = std::atan2(s.P.Y - s.Centre.Y, s.P.X - s.Centre.X);
      double sweep = a1 - a0;
      if (s.Positive && sweep <= 0) sweep += 2 * kPi;
      if (!s.Positive && sweep >= 0) sweep -= 2 * kPi;
      for (int k = 1; k <= ChordsPerArc; ++k) {
        const double a = a0 + sweep * k / ChordsPerArc;
        p.push_back({s.Centre.X + s.Radius * std::cos(a), s.Centre.Y + s.Radius * std::sin(a)});
      }
      Sagitta = std::max(Sagitta, s.Radius * (1 - std::cos(std::fabs(sweep) / ChordsPerArc / 2)));
    }
    prev = s.P;
  }
  return p;
}

// Winding number of a closed polygon around P by the crossing rule (non-zero inside).
int Winding(const std::vector<TXYPt>& V, const TXYPt& P) {
  int w = 0;
  for (std::size_t i = 0; i + 1 < V.size(); ++i) {
    const TXYPt& a = V[i];
    const TXYPt& b = V[i + 1];
    const double cross = (b.X - a.X) * (P.Y - a.Y) - (P.X - a.X) * (b.Y - a.Y);
    if (a.Y <= P.Y && b.Y > P.Y && cross > 0) ++w;
    if (a.Y > P.Y && b.Y <= P.Y && cross < 0) --w;
  }
  return w;
}

double DistanceToPolygon(const std::vector<TXYPt>& V, const TXYPt& P) {
  double best = 1e300;
  for (std::size_t i = 0; i + 1 < V.size(); ++i) {
    const TXYPt a = V[i], b = V[i + 1];
    const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((P.X - a.X) * dx + (P.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0;
    best = std::min(best, std::hypot(P.X - a.X - t * dx, P.Y - a.Y - t * dy));
  }
  return best;
}

TEST(SegmentBoundary, RandomPointsAgreeWithAWindingNumberOverTwoThousandChords) {
  std::mt19937 random(20261219);
  for (const TSegmentArray& shape : {Bitten(), Capped()}) {
    // 2,000 chords over the shape's arcs.
    const int arcs = static_cast<int>(std::count_if(shape.begin(), shape.end(), [](const TSegment& s) { return s.Kind == 2; }));
    double sagitta = 0;
    const std::vector<TXYPt> polygon = Polygon(shape, 2000 / arcs, sagitta);
    std::uniform_real_distribution<double> x(-0.5, 4.5), z(-0.5, 4.5);
    int compared = 0;
    for (int i = 0; i < 10000; ++i) {
      const TXYPt p{x(random), z(random)};
      if (DistanceToPolygon(polygon, p) <= sagitta + 1e-9) continue;
      const std::uint8_t expected = Winding(polygon, p) != 0 ? 0 : 2;
      ASSERT_EQ(PtInSegmentBoundary(shape, p.X, p.Y), expected) << p.X << " " << p.Y;
      ++compared;
    }
    EXPECT_GT(compared, 9900);
  }
}

TEST(SegmentBoundary, TheInsideFractionOfTheCappedRectangleIsItsArea) {
  // (4 * 2 + pi * 2^2 / 2) / (4 * 4) = (8 + 2 pi) / 16 = 0.8927; 10^5 samples err by 0.11 %.
  const TSegmentArray shape = Capped();
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(0, 4), z(0, 4);
  int inside = 0;
  constexpr int kSamples = 100000;
  for (int i = 0; i < kSamples; ++i) inside += PtInSegmentBoundary(shape, x(random), z(random)) == 0;
  const double expected = (8 + 2 * kPi) / 16;
  EXPECT_NEAR(static_cast<double>(inside) / kSamples, expected, 0.005 * expected);
}

// The stored form: the root (class name, version 0), the vector's version, count, capacity, item
// size and base index, the records, then this level's version.
std::vector<std::uint8_t> Fixture(std::int32_t Count, const std::vector<TSegmentRecord>& Records,
                                  std::int32_t SizeItem = 56) {
  TMemoryStream s;
  WriteString(s, "TSegmentList");
  const std::int32_t head[6] = {0, 0, Count, Count, SizeItem, 0};
  s.WriteBuffer(head, sizeof head);
  for (const TSegmentRecord& r : Records) s.WriteBuffer(&r, sizeof r);
  const std::int32_t version = 0;
  s.WriteBuffer(&version, sizeof version);
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  return {p, p + s.GetSize()};
}

std::unique_ptr<TVeltObject> Read(const std::vector<std::uint8_t>& Bytes) {
  TMemoryStream s;
  s.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  s.SetPosition(0);
  return ReadObject(s, 0);
}

TEST(SegmentBoundary, TheSegmentListStoresItsRecordsAndRefusesBrokenOnes) {
  const TSegmentArray shape = Capped();
  std::vector<TSegmentRecord> records;
  for (const TSegment& s : shape) records.push_back(ToRecord(s));
  EXPECT_EQ(records[3].Direction, 1);
  EXPECT_EQ(records[3].Radius, 2);

  TSegmentList list;
  for (const TSegmentRecord& r : records) list.AddSegment(r);
  list.SetCapacity(5);
  TMemoryStream out;
  list.Store(out, 0);
  const auto* p = static_cast<const std::uint8_t*>(out.Memory());
  const std::vector<std::uint8_t> bytes(p, p + out.GetSize());
  ASSERT_EQ(bytes, Fixture(5, records));

  std::unique_ptr<TVeltObject> back = Read(bytes);
  auto* read = dynamic_cast<TSegmentList*>(back.get());
  ASSERT_NE(read, nullptr);
  const TSegmentArray again = read->ToArray();
  ASSERT_EQ(again.size(), shape.size());
  EXPECT_EQ(PtInSegmentBoundary(again, 2, 3.9), 0);
  EXPECT_EQ(again[3].Centre.X, 2);
  EXPECT_TRUE(again[3].Positive);

  // A count beyond the bytes, a kind 4, and records of another size are read errors.
  std::vector<std::uint8_t> longer = Fixture(6, records);
  EXPECT_THROW(Read(longer), EReadError);
  records[2].Kind = 4;
  EXPECT_THROW(Read(Fixture(5, records)), EReadError);
  records[2].Kind = 1;
  // One record's bytes read as seven records of 8 bytes.
  EXPECT_THROW(Read(Fixture(7, {records[0]}, 8)), EReadError);
  EXPECT_THROW(list.Error("x"), ESegmentList);
}

}  // namespace

namespace {

// A segment's kind (a line, an arc of either sense, a circle) is what the boundary's walk and its
// inside test go by: a stored list holding another is refused naming it.
TEST(SegmentBoundary, ASegmentsKindIsOneTheBoundaryKnows) {
  velt::test::ExpectReaderBounds({{"druh úseku linie", kSegmentKindRange, 1,
                                   [](double Value) {
                                     TSegmentRecord r;
                                     r.Kind = static_cast<std::int32_t>(Value);
                                     try {
                                       Read(Fixture(1, {r}));
                                     } catch (const std::exception& e) {
                                       return std::string(e.what());
                                     }
                                     return std::string();
                                   },
                                   velt::test::TFieldStore::Integer}});
}

}  // namespace
