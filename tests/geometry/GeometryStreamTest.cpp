// Stream forms of polygons and point rows against byte fixtures written out from the layout:
// class name, root version, the vector level (version, count, capacity, item size, base index,
// raw items), the point list's version, then the class's own version.

#include <cstring>
#include <string>

#include "GeometryTestUtil.h"
#include "HXOPoly.h"
#include "HXRadaBodu.h"
#include "WRStream.h"

namespace velt {
namespace {

class Bytes {
 public:
  Bytes& Int(int32_t V) { return Raw(&V, 4); }
  Bytes& Str(const std::string& S) { return Int(static_cast<int32_t>(S.size())).Raw(S.data(), S.size()); }
  Bytes& Dbl(double V) { return Raw(&V, 8); }
  Bytes& Ext(std::initializer_list<uint8_t> TenBytes) { return Raw(TenBytes.begin(), TenBytes.size()); }
  const std::string& Get() const { return Data; }

 private:
  Bytes& Raw(const void* P, size_t N) {
    Data.append(static_cast<const char*>(P), N);
    return *this;
  }
  std::string Data;
};

// The head of a point list of Count items of Size bytes with capacity Count.
Bytes ListHead(const std::string& Class, int32_t Count, int32_t Size, int32_t Base) {
  Bytes B;
  B.Str(Class).Int(0).Int(0).Int(Count).Int(Count).Int(Size).Int(Base);
  return B;
}

std::string Stored(const TVeltObject& Object) {
  TMemoryStream S;
  WriteObject(S, &Object, 0);
  return std::string(static_cast<const char*>(S.Memory()), static_cast<size_t>(S.GetSize()));
}

void Fill(TMemoryStream& S, const std::string& Data) {
  S.Write(Data.data(), static_cast<int64_t>(Data.size()));
  S.Seek(0, TSeekOrigin::soBeginning);
}

// Restores the stream-format switch after a test of older data.
struct OlderData {
  OlderData() { RealsAreDoubles = false; }
  ~OlderData() { RealsAreDoubles = true; }
};

TEST(GeometryStreams, PolygonMatchesLayoutBothWays) {
  const std::string Fixture =
      ListHead("THXPolygon", 2, 16, 1).Dbl(1).Dbl(2).Dbl(3).Dbl(-4.5).Int(0).Int(0).Get();
  THXPolygon P{{1, 2}, {3, -4.5}};
  P.SetBaseIndex(1);
  P.SetCapacity(2);
  EXPECT_EQ(Stored(P), Fixture);
  TMemoryStream S;
  Fill(S, Fixture);
  std::unique_ptr<TVeltObject> Read = ReadPolygonPoints(S);
  auto* Polygon = dynamic_cast<THXPolygon*>(Read.get());
  ASSERT_NE(Polygon, nullptr);
  EXPECT_EQ(Polygon->GetBaseIndex(), 1);
  ExpectPoints(*Polygon, {{1, 2}, {3, -4.5}}, 0);
  EXPECT_EQ(S.Seek(0, TSeekOrigin::soCurrent), static_cast<int64_t>(Fixture.size()));
}

TEST(GeometryStreams, PolygonOfANewerVersionIsRefused) {
  const std::string Fixture = ListHead("THXPolygon", 1, 16, 0).Dbl(1).Dbl(2).Int(0).Int(1).Get();
  TMemoryStream S;
  Fill(S, Fixture);
  EXPECT_THROW(ReadPolygonPoints(S), EVeltNovejsiVerzeDat);
}

TEST(GeometryStreams, OlderPolygonOfExtendedRealsIsConverted) {
  OlderData Older;
  // (1, −2.5) and (3, 0) as 10-byte extended values: significand with its integer bit, then the
  // sign and the exponent biased by 16383.
  const std::string Fixture = ListHead("THXPolygon", 2, 20, 1)
                                  .Ext({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})
                                  .Ext({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0})
                                  .Ext({0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40})
                                  .Ext({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
                                  .Int(0)
                                  .Int(0)
                                  .Get();
  TMemoryStream S;
  Fill(S, Fixture);
  std::unique_ptr<TVeltObject> Read = ReadPolygonPoints(S);
  auto* Polygon = dynamic_cast<THXPolygon*>(Read.get());
  ASSERT_NE(Polygon, nullptr);
  EXPECT_EQ(Polygon->GetSizeItem(), 16);
  EXPECT_EQ(Polygon->GetBaseIndex(), 1);
  EXPECT_EQ(Polygon->GetCapacity(), 2);
  ExpectPoints(*Polygon, {{1, -2.5}, {3, 0}}, 0);
}

TEST(GeometryStreams, NothingReadGivesNothing) {
  TMemoryStream S;
  Fill(S, Bytes().Str("NIL").Get());
  EXPECT_EQ(ReadPolygonPoints(S), nullptr);
  TMemoryStream W;
  WritePolygonPoints(W, nullptr);
  EXPECT_EQ(W.GetSize(), 7);
}

TEST(GeometryStreams, PointRowReadBackKeepsItsOrderAndAppends) {
  const std::string Fixture =
      ListHead("THXRadaBodu", 2, 16, 0).Dbl(0).Dbl(0).Dbl(0).Dbl(5).Int(0).Int(0).Get();
  THXRadaBodu Row;
  Row.AddIfNewX({0, 0});
  Row.SetSorted(false);
  Row.SetCompare(nullptr);
  Row.Add({0, 5});  // a vertical step, as an older row may hold
  Row.SetCapacity(2);
  EXPECT_EQ(Stored(Row), Fixture);
  TMemoryStream S;
  Fill(S, Fixture);
  std::unique_ptr<TVeltObject> Read = ReadObject(S, 0);
  auto* Back = dynamic_cast<THXRadaBodu*>(Read.get());
  ASSERT_NE(Back, nullptr);
  EXPECT_TRUE(Back->HasVerticalStep());
  EXPECT_FALSE(Back->GetSorted());
  EXPECT_TRUE(Back->AddIfNewX({-1, 1}));
  ExpectPoints(*Back, {{0, 0}, {0, 5}, {-1, 1}}, 0);
}

}  // namespace
}  // namespace velt
