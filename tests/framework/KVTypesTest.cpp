/*
 * Builds stored lists byte by byte, reads them through a TMemoryStream and checks the typed lists
 * that come back or the EReadError raised; other tests write lists and compare the bytes or read
 * them back. The hand-built streams of lists share one form: the head from VectorHead, the
 * records, then a closing zero integer. RealsAreDoubles is global state behind the readers: while
 * an OldGeneration object lives, 10-byte reals are accepted, and ReadFloatList and ReadXYPtList
 * turn them into doubles.
 */
#include "KVTypes.h"
#include "WRStream.h"

#include "ByteFixture.h"

#include <gtest/gtest.h>

namespace {

// Switches the readers to 10-byte reals for one scope. The destructor sets true instead of
// restoring a saved value, so these scopes must not be nested: the end of the inner one would also
// end the effect of the outer one.
struct OldGeneration {
  OldGeneration() { RealsAreDoubles = false; }
  ~OldGeneration() { RealsAreDoubles = true; }
};

// x87 extended bytes of 1.0, -2.5 and 0.1 (0.1 rounds to the double 0.1).
const Bytes kOne = Bytes().hex({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F});
const Bytes kMinusTwoAndHalf = Bytes().hex({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0});
const Bytes kTenth = Bytes().hex({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F});

// Gives only the head; the caller appends count records of size bytes each and the closing i32(0).
Bytes VectorHead(const std::string& name, std::int32_t count, std::int32_t capacity, std::int32_t size,
                 std::int32_t base) {
  return Bytes().str(name).i32(0).i32(0).i32(count).i32(capacity).i32(size).i32(base);
}

TEST(KVTypes, ItemSizesOfTheLists) {
  EXPECT_EQ(TXYPtList().GetSizeItem(), 16);
  EXPECT_EQ(TLongintList().GetSizeItem(), 4);
  EXPECT_EQ(TXYZPtList().GetSizeItem(), 24);
  EXPECT_EQ(TFloatList().GetSizeItem(), 8);
  EXPECT_EQ(TDoubleList().GetSizeItem(), 8);
  // 48 is 16 + 4 + 16 + 4 + 8, so the record is packed; with doubles aligned to 8 bytes it would
  // take 56.
  EXPECT_EQ(TRegionNodeList().GetSizeItem(), 48);
  EXPECT_EQ(TLongintList().GetCompare(), &CompareLongints);
  EXPECT_FALSE(TLongintList().GetSorted());
}

TEST(KVTypes, PointListStoredForm) {
  const TXYPt points[] = {{1, 2}, {3, 4}};
  auto list = NewXYPtList(points);
  TMemoryStream s;
  WriteDataVector(s, list.get());
  EXPECT_EQ(Contents(s), VectorHead("TXYPtList", 2, 2, 16, 0).f64(1).f64(2).f64(3).f64(4).i32(0).data);
  s.SetPosition(0);
  auto back = ReadXYPtList(s, 0);
  EXPECT_EQ(back->GetPoint(1).Y, 4);
}

TEST(KVTypes, DoubleListReadsBackWithItsCompare) {
  TDoubleList list;
  list.SetBaseIndex(1);
  for (double v : {3.0, 1.0, 2.0}) list.Add(v);
  TMemoryStream s;
  WriteObject(s, &list, 0);
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TDoubleList>(s, 0);
  EXPECT_EQ(back->GetCount(), 3);
  EXPECT_EQ(back->GetBaseIndex(), 1);
  // With base 1 the index 3 means the third item added, and 2.0 there shows that the order 3, 1, 2
  // was kept.
  EXPECT_EQ(back->GetValue(3), 2.0);
  EXPECT_EQ(back->GetCompare(), &CompareDoubles);
  EXPECT_FALSE(back->GetSorted());
}

TEST(KVTypes, ExtendedListIsReadAsFloatList) {
  TMemoryStream s;
  Fill(s, VectorHead("TExtendedList", 1, 1, 8, 1).f64(4.5).i32(0));
  auto list = ReadFloatList(s, 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->ClassType(), TFloatList::StaticClass());
  double v;
  list->GetItemTo(1, &v);
  EXPECT_EQ(v, 4.5);
}

// The programs take a list of reals from value 1: any other stored base is a damaged file, in the
// current and in the older generation's form alike.
TEST(KVTypes, FloatListNotNumberedFromOneIsAReadError) {
  TMemoryStream s;
  for (std::int32_t base : {0, 2, 1000000}) {
    SCOPED_TRACE(base);
    Fill(s, VectorHead("TFloatList", 1, 1, 8, base).f64(4.5).i32(0));
    EXPECT_THROW(ReadFloatList(s, 0), EReadError);
    // An empty list is refused as well, so the base counts even where no item uses it.
    Fill(s, VectorHead("TFloatList", 0, 0, 8, base).i32(0));
    EXPECT_THROW(ReadFloatList(s, 0), EReadError);
    // Created after the 8-byte cases and destroyed at the end of each pass, so the next base
    // starts with doubles again.
    OldGeneration old;
    Fill(s, VectorHead("TFloatList", 1, 1, 10, base).append(kOne).i32(0));
    EXPECT_THROW(ReadFloatList(s, 0), EReadError);
  }
  Fill(s, Bytes().str("NIL"));
  EXPECT_EQ(ReadFloatList(s, 0), nullptr);
}

TEST(KVTypes, OlderGenerationListsAreConverted) {
  OldGeneration old;
  TMemoryStream s;
  // Capacity 4 with three records: the unused place takes no bytes in the stream, yet the
  // converted list keeps the capacity.
  Fill(s, VectorHead("TFloatList", 3, 4, 10, 1).append(kOne).append(kMinusTwoAndHalf).append(kTenth).i32(0));
  auto floats = ReadFloatList(s, 0);
  ASSERT_NE(floats, nullptr);
  EXPECT_EQ(floats->GetSizeItem(), 8);
  EXPECT_EQ(floats->GetCount(), 3);
  EXPECT_EQ(floats->GetCapacity(), 4);
  EXPECT_EQ(floats->GetBaseIndex(), 1);
  const auto* values = static_cast<const double*>(floats->GetData());
  EXPECT_EQ(values[0], 1.0);
  EXPECT_EQ(values[1], -2.5);
  EXPECT_EQ(values[2], 0.1);
  EXPECT_EQ(floats->GetCompare(), &CompareDoubles);
  // The reader must also consume the closing zero, or whatever follows the list in a stream would
  // be read from the wrong place.
  EXPECT_EQ(s.GetPosition(), s.GetSize());

  Fill(s, VectorHead("TXYPtList", 2, 2, 20, 0)
              .append(kOne)
              .append(kMinusTwoAndHalf)
              .append(kTenth)
              .append(kOne)
              .i32(0));
  auto points = ReadXYPtList(s, 0);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->GetSizeItem(), 16);
  EXPECT_EQ(points->GetPoint(0).X, 1.0);
  EXPECT_EQ(points->GetPoint(0).Y, -2.5);
  EXPECT_EQ(points->GetPoint(1).X, 0.1);
  EXPECT_EQ(points->GetPoint(1).Y, 1.0);

  Fill(s, Bytes().str("NIL"));
  EXPECT_EQ(ReadXYPtList(s, 0), nullptr);
}

// Each record is as long as its head declares, so the refusal comes from the item size and not
// from a stream that ends early.
TEST(KVTypes, ItemSizeThatDoesNotFitIsAReadError) {
  const Bytes cases[] = {
      VectorHead("TXYPtList", 1, 1, 8, 0).f64(1).i32(0),
      VectorHead("TXYPtList", 1, 1, 20, 0).append(kOne).append(kOne).i32(0),  // old size, new file
      VectorHead("TLongintList", 1, 1, 2, 0).i16(1).i32(0),
      VectorHead("TDoubleList", 1, 1, 10, 0).append(kOne).i32(0),
      VectorHead("TRegionNodeList", 1, 1, 16, 0).f64(1).f64(2).i32(0),
      VectorHead("TXYZPtList", 1, 1, 8, 0).f64(1).i32(0),
  };
  TMemoryStream s;
  for (const Bytes& c : cases) {
    Fill(s, c);
    EXPECT_THROW(ReadObject(s, 0), EReadError);
  }
}

TEST(KVTypes, TypedReadersRefuseOtherClasses) {
  TDoubleList doubles;
  TMemoryStream s;
  WriteObject(s, &doubles, 0);
  s.SetPosition(0);
  EXPECT_THROW(ReadLongintList(s, 0), EReadError);
  s.SetPosition(0);
  EXPECT_THROW(ReadXYPtList(s, 0), EReadError);

  TLongintList ints;
  ints.Add(7);
  ints.SetValue(0, 8);
  s.Clear();
  WriteLongintList(s, &ints);
  s.SetPosition(0);
  EXPECT_EQ(ReadLongintList(s, 0)->GetValue(0), 8);
}

TEST(KVTypes, PointListOperations) {
  TXYPtList list;
  EXPECT_EQ(list.GetBounds().X2, 0);
  list.Add({1, 5});
  list.AddPoint({3, -2});
  TXYRect r = list.GetBounds();
  EXPECT_EQ(r.X1, 1);
  EXPECT_EQ(r.Y1, -2);
  EXPECT_EQ(r.X2, 3);
  EXPECT_EQ(r.Y2, 5);
  list.InsertPoint(0, {0, 0});
  list.SetPoint(2, {9, 9});
  EXPECT_EQ(list.GetPoints()[2].X, 9);
  TXYPt minus_zero{-0.0, 0.0}, zero{0.0, 0.0};
  EXPECT_EQ(list.IndexOf(&zero), 0);
  // Although -0.0 == 0.0 in C++, the lookup finds nothing, so points are not matched by numeric
  // comparison.
  EXPECT_EQ(list.IndexOf(&minus_zero), -1);
}

TEST(KVTypes, RegionNodeLayout) {
  TRegionNode arc = MakeArcNode({1, 2}, {3, 4}, -5);
  Bytes expected = Bytes().f64(1).f64(2).i32(1).f64(3).f64(4).i32(0).f64(-5);
  ASSERT_EQ(expected.data.size(), 48u);
  EXPECT_EQ(std::memcmp(&arc, expected.data.data(), 48), 0);
  TRegionNode line = MakeLineNode({1, 2});
  // The fields a line does not use must be zero too, since all 48 bytes are compared.
  Bytes line_bytes = Bytes().f64(1).f64(2).i32(0).f64(0).f64(0).i32(0).f64(0);
  EXPECT_EQ(std::memcmp(&line, line_bytes.data.data(), 48), 0);

  TRegionNodeList nodes;
  nodes.Add(line);
  nodes.Add(arc);
  TMemoryStream s;
  WriteObject(s, &nodes, 0);
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TRegionNodeList>(s, 0);
  EXPECT_EQ(back->GetNodes()[1].Radius, -5);
}

}  // namespace

namespace {

TEST(KVTypes, UnconvertedOlderListRefusesTypedAccess) {
  std::unique_ptr<TVeltObject> object;
  {
    OldGeneration old;
    TMemoryStream s;
    // The 20-byte size passes only while the switch is off; object is declared outside this scope
    // so that the list outlives it.
    Fill(s, VectorHead("TXYPtList", 1, 1, 20, 0).append(kOne).append(kOne).i32(0));
    object = ReadObject(s, 0);  // read without ReadXYPtList: the records stay as stored
  }
  auto& list = static_cast<TXYPtList&>(*object);
  EXPECT_EQ(list.GetSizeItem(), 20);
  try {
    list.GetPoint(0);
    FAIL();
  } catch (const EXYPtList& e) {
    EXPECT_STREQ(e.what(), "TXYPtList: SizeItem 20 <> 16.");
  }
  // Adding is refused too: a 16-byte point does not fit records of 20 bytes.
  EXPECT_THROW(list.Add(TXYPt{1, 2}), EXYPtList);
}

}  // namespace
