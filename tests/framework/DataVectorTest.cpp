/*
 * Checks TDataVector, a growing array of records of one fixed size that it treats as raw bytes,
 * through its stored form, its numbered errors and its editing methods. Streams are compared with
 * bytes built by hand, then read back, and damaged ones must be refused with EReadError before
 * memory is taken for what they claim. Two rules run through the tests: a stored capacity survives
 * reading and writing, and a sorted vector refuses changes that could break its order. The
 * comparison function is not stored in the stream; tests that need an order set it themselves.
 */
#include "WRSystem.h"

#include "ByteFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs the call and compares the whole message, for example "Interní chyba: WRSystem (39):
// SetCount - ACount < 0". The number and the text are both part of what is pinned, and a null text
// means that nothing follows the number.
template <class F>
void ExpectWRSystemError(F&& f, int number, const char* text) {
  try {
    f();
    ADD_FAILURE() << "no error " << number;
  } catch (const EVeltException& e) {
    std::string expected = "Interní chyba: WRSystem (" + std::to_string(number) + ")";
    if (text) expected += std::string(": ") + text;
    EXPECT_EQ(std::string(e.what()), expected);
  }
}

// The records are copied out because a pointer into a block of raw bytes need not be aligned for
// an int. Comparing instead of subtracting keeps far apart values from overflowing.
int CompareInts(const void* a, const void* b) {
  std::int32_t x, y;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  return x < y ? -1 : x > y ? 1 : 0;
}
int CompareOdd(const void*, const void*) { return 5; }

// Reads the block as 4-byte integers, so the vector must have item size 4. For an empty vector the
// data pointer is not used.
std::vector<std::int32_t> Ints(const TCustomDataVector& v) {
  std::vector<std::int32_t> out(static_cast<std::size_t>(v.GetCount()));
  if (!out.empty()) std::memcpy(out.data(), v.GetData(), out.size() * 4);
  return out;
}

TEST(DataVector, EmptyVectorIs43Bytes) {
  TDataVector v(8);
  TMemoryStream s;
  WriteObject(s, &v, 0);
  const Bytes expected =
      Bytes().str("TDataVector").i32(0).i32(0).i32(0).i32(0).i32(8).i32(0).i32(0);
  // 4 bytes of name length, 11 of name and seven integers of 4 bytes each.
  ASSERT_EQ(expected.data.size(), 43u);
  EXPECT_EQ(Contents(s), expected.data);
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TDataVector>(s, 0);
  EXPECT_EQ(back->GetSizeItem(), 8);
  EXPECT_EQ(back->GetCount(), 0);
}

TEST(DataVector, ItemsAreStoredAsRawBytesAndSizeComesFromTheStream) {
  TDataVector v(3);
  v.SetBaseIndex(2);
  v.Add("abc");
  v.Add("xyz");
  TMemoryStream s;
  WriteObject(s, &v, 0);
  // After the name and two zeros come the count 2, the capacity 4, the item size 3 and the base
  // index... 2 is therefore stored last, before the six item bytes and the closing zero.
  EXPECT_EQ(Contents(s), Bytes()
                             .str("TDataVector")
                             .i32(0)
                             .i32(0)
                             .i32(2)
                             .i32(4)
                             .i32(3)
                             .i32(2)
                             .raw("abcxyz", 6)
                             .i32(0)
                             .data);
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TDataVector>(s, 0);
  EXPECT_EQ(back->GetSizeItem(), 3);
  EXPECT_EQ(back->GetBaseIndex(), 2);
  EXPECT_EQ(back->GetCapacity(), 4);
  // With base index 2 the items have the indexes 2 and 3, so this is the second record.
  EXPECT_EQ(std::memcmp(back->GetItem(3), "xyz", 3), 0);
}

TEST(DataVector, DamagedVectorStreams) {
  // Builds a stored vector up to its base index. The item bytes and the closing zero are added by
  // each case, so that it can leave them out or cut them short.
  const auto vector = [](std::int32_t count, std::int32_t capacity, std::int32_t size, std::int32_t base) {
    return Bytes().str("TDataVector").i32(0).i32(0).i32(count).i32(capacity).i32(size).i32(base);
  };
  const Bytes cases[] = {
      vector(-1, 0, 8, 0).i32(0),
      vector(2, 1, 8, 0).raw("0123456789abcdef", 16).i32(0),
      vector(0, 0, 0, 0).i32(0),
      vector(0, 0, -4, 0).i32(0),
      vector(0, 0, 8, -1).i32(0),
      vector(0, 0x10000000, 8, 0).i32(0),       // above the block ceiling
      vector(0x1000000, 0x1000000, 16, 0),      // items the stream does not hold
      vector(1, 1, 8, 0).raw("0123", 4),        // items cut short
      vector(2, 2, 1, 0x7FFFFFFF).raw("ab", 2).i32(0),  // indexes beyond the int32 range
      vector(1, 1, 1, 0x7FFFFFFF).raw("a", 1).i32(0),
      vector(0, 0, 8, 0x7FFFFFFF).i32(0),  // a base that leaves no room to add items
  };
  TMemoryStream s;
  for (const Bytes& c : cases) {
    Fill(s, c);
    EXPECT_THROW(ReadObject(s, 0), EReadError);
  }
  // A large stored capacity under the ceiling is kept, but the block holds only what the items
  // need (not 2 GB).
  Fill(s, vector(1, 0x7D00000, 16, 0).raw("0123456789abcdef", 16).i32(0));
  const long peak = PeakResidentKiB();
  auto v = velt::ReadObjectAs<TDataVector>(s, 0);
  v->Add("fedcba9876543210");
  // The peak can only rise, so it is taken just before the read. Its growth must stay under 64
  // MiB, far below the almost 2 GB that the stored capacity stands for.
  EXPECT_LT(PeakResidentKiB() - peak, 64 * 1024);
  EXPECT_EQ(v->GetCount(), 2);
  EXPECT_EQ(v->GetCapacity(), 0x7D00000);
}

// A vector of 4-byte records that once held 49 and now holds one stores capacity 64: reading and
// writing it again, or cloning it, gives the same bytes, and it grows as it would have before it
// was stored (to 80 with the 65th record; a vector appended beyond the capacity sets it exactly).
TEST(DataVector, StoredCapacityIsKeptAndWrittenBack) {
  // The count is 1 and the capacity 64, which growth on adding would not give a vector of one
  // item. The single record, 7, has index 1 because of the base index.
  const Bytes stored = Bytes().str("TDataVector").i32(0).i32(0).i32(1).i32(64).i32(4).i32(1).i32(7).i32(0);
  TMemoryStream s;
  Fill(s, stored);
  auto v = velt::ReadObjectAs<TDataVector>(s, 0);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetCapacity(), 64);
  TMemoryStream again;
  WriteObject(again, v.get(), 0);
  EXPECT_EQ(Contents(again), stored.data);
  auto copy = v->Clone(0);
  TMemoryStream cloned;
  WriteObject(cloned, copy.get(), 0);
  EXPECT_EQ(Contents(cloned), stored.data);

  for (std::int32_t x = 2; x <= 64; ++x) v->Add(&x);
  EXPECT_EQ(v->GetCapacity(), 64);
  const std::int32_t last = 65;
  // The vector is full with the indexes 1 to 64, and 65, one past the last, is still a valid place
  // to insert: it appends. The block then grows by a quarter, 64 + 16 = 80.
  v->AtInsert(65, &last);
  EXPECT_EQ(v->GetCapacity(), 80);
  std::vector<std::int32_t> expected{7};
  for (std::int32_t x = 2; x <= 65; ++x) expected.push_back(x);
  EXPECT_EQ(Ints(*v), expected);

  TDataVector forty(4);
  for (std::int32_t x = 0; x < 40; ++x) forty.Add(&x);
  Fill(s, stored);
  v = velt::ReadObjectAs<TDataVector>(s, 0);
  // 1 + 40 records still fit into 64, so the capacity stays. The second call needs 41 + 40 = 81
  // and sets exactly that.
  v->AddDataVector(&forty);
  EXPECT_EQ(v->GetCapacity(), 64);
  v->AddDataVector(&forty);
  EXPECT_EQ(v->GetCapacity(), 81);
  EXPECT_EQ(v->GetCount(), 81);
  Fill(s, stored);
  v = velt::ReadObjectAs<TDataVector>(s, 0);
  v->SetCount(50);
  EXPECT_EQ(v->GetCapacity(), 64);
  EXPECT_EQ(Ints(*v)[49], 0);
}

TEST(DataVector, ErrorsOfTheVector) {
  ExpectWRSystemError([] { TDataVector v(0); }, 35, "Create - ASizeItem = 0");
  TDataVector v(4);
  v.SetBaseIndex(1);
  std::int32_t one = 1, two = 2;
  v.Add(&one);
  ExpectWRSystemError([&] { v.SetCapacity(0); }, 37, "SetCapacity - ACapacity < FCount");
  // At 4 bytes an item this asks for 0x7D000004 bytes, one item more than the largest block.
  ExpectWRSystemError([&] { v.SetCapacity(0x1F400001); }, 38, "SetCapacity - ACapacity overflow");
  ExpectWRSystemError([&] { v.SetCount(-1); }, 39, "SetCount - ACount < 0");
  ExpectWRSystemError([&] { v.SetBaseIndex(-1); }, 41, "SetBaseIndex - ABaseIndex<0");
  // With base index 1 and one item, index 1 is the only one that can be read or put. Inserting
  // also allows 2, the place after the last item, so 3 is the first index refused there.
  ExpectWRSystemError([&] { v.GetItem(0); }, 42, "GetItem - AIndex out of range");
  ExpectWRSystemError([&] { v.PutItem(2, &two); }, 43, "PutItem - AIndex out of range");
  ExpectWRSystemError([&] { v.AtInsert(3, &two); }, 46, "AtInsert - AIndex out of range");
  ExpectWRSystemError([&] { v.AtClear(2); }, 48, "AtClear - AIndex out of range");
  v.Add(&two);
  ExpectWRSystemError([&] { v.SetSorted(true); }, 40, "SetSorted - FCompare = NIL");
  ExpectWRSystemError([&] { v.Sort(); }, 54, "Sort - Compare = NIL");
  v.SetCompare(CompareInts);
  v.SetSorted(true);
  // Putting or inserting at a chosen place could break the order, so both are refused while the
  // vector is sorted. Add stays allowed because it finds the place itself, and it fails once the
  // comparison is taken away.
  ExpectWRSystemError([&] { v.PutItem(1, &two); }, 44, "PutItem - FSorted = TRUE");
  ExpectWRSystemError([&] { v.AtInsert(1, &two); }, 47, "AtInsert - FSorted = TRUE");
  v.SetCompare(nullptr);
  ExpectWRSystemError([&] { v.Add(&two); }, 45, "Add - FCompare = NIL");

  TDataVector other(8);
  other.SetCount(1);
  EXPECT_EQ(v.GetCount(), 2);
  ExpectWRSystemError([&] { v.AddDataVector(&other); }, 53, "AddDataVector - SizeItem not identical");
  EXPECT_EQ(v.GetCount(), 2);
  EXPECT_EQ(other.GetCount(), 1);
}

TEST(DataVector, SortedAddAndSort) {
  TDataVector v(4);
  v.SetCompare(CompareInts);
  v.SetSorted(true);
  // Equal records are kept, not merged: both threes stay, next to each other.
  for (std::int32_t x : {5, 1, 3, 3, 9, 0}) v.Add(&x);
  EXPECT_EQ(Ints(v), (std::vector<std::int32_t>{0, 1, 3, 3, 5, 9}));

  TDataVector odd(4);
  std::int32_t a = 1, b = 2, c = 3;
  odd.Add(&a);
  odd.Add(&b);
  odd.Add(&c);
  odd.SetCompare(CompareOdd);
  odd.SetSorted(false);
  odd.SetSorted(true);  // three items compare "5" with anything: the sort still ends
  std::int32_t d = 4;
  EXPECT_EQ(odd.Add(&d), 1);  // an undeclared result puts the record at the middle position

  TDataVector many(4);
  std::uint32_t x = 7;
  for (int i = 0; i < 5000; ++i) {
    x = x * 1664525u + 1013904223u;
    // The shift leaves 24 bits, so the value is not negative and the remainder lies between 0 and
    // 999. 5000 records therefore contain many equal ones, and the fixed start makes each run sort
    // the same data.
    std::int32_t value = static_cast<std::int32_t>(x >> 8) % 1000;
    many.Add(&value);
  }
  many.Sort(CompareInts);
  std::vector<std::int32_t> sorted = Ints(many);
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
}

TEST(DataVector, ClearInsertAndFind) {
  TDataVector v(8);
  for (double d : {1.0, 0.0, 2.0}) v.Add(&d);
  double minus_zero = -0.0, zero = 0.0;
  EXPECT_EQ(v.IndexOf(&minus_zero), -1);  // bytes, not values, are compared
  EXPECT_EQ(v.IndexOf(&zero), 1);
  double last;
  v.GetItemTo(2, &last);
  EXPECT_EQ(last, 2.0);
  // Clearing fills the record with zero bytes and leaves it in place. It is item 2 of 8 bytes, so
  // bytes 16 to 23 are checked.
  v.AtClear(2);
  const auto* bytes = static_cast<const std::uint8_t*>(v.GetData());
  for (int i = 16; i < 24; ++i) EXPECT_EQ(bytes[i], 0) << i;
  double half = 0.5;
  v.AtInsert(0, &half);
  // The source pointer leads into the vector's own block, so the call must cope with a record that
  // it owns itself. The vector now holds 0.5, 0.5, 0 and 0, of which the first three are compared.
  v.SetItem(1, v.GetItem(0));  // a record inside the block
  std::vector<double> got(3);
  std::memcpy(got.data(), v.GetData(), 24);
  EXPECT_EQ(got, (std::vector<double>{0.5, 0.5, 0.0}));
  // A null record stands for zeros, as it must not be read from.
  v.PutItem(0, nullptr);
  v.GetItemTo(0, &last);
  EXPECT_EQ(last, 0.0);
}

TEST(DataVector, AddDataVectorGrowsToTheExactCount) {
  TDataVector a(4), b(4);
  for (std::int32_t x : {1, 2, 3, 4}) a.Add(&x);
  for (std::int32_t x : {5, 6}) b.Add(&x);
  a.AddDataVector(&b);
  EXPECT_EQ(a.GetCapacity(), 6);
  // A vector can be appended to itself: the six items to copy are the ones from before the call,
  // even though the count and the block change meanwhile.
  a.AddDataVector(&a);
  EXPECT_EQ(Ints(a), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}));
  a.AddDataVector(nullptr);
  EXPECT_EQ(a.GetCount(), 12);
  b.SetCompare(CompareInts);
  b.SetSorted(true);
  TDataVector c(4);
  for (std::int32_t x : {0, 9}) c.Add(&x);
  // The target is sorted, so the new records are not put at the end but each at its place: 0 goes
  // to the front and 9 to the back.
  b.AddDataVector(&c);
  EXPECT_EQ(Ints(b), (std::vector<std::int32_t>{0, 5, 6, 9}));
}

TEST(DataVector, SetCountShrinksAndZeroes) {
  TDataVector v(4);
  std::int32_t x = -1;
  for (int i = 0; i < 5; ++i) v.Add(&x);
  v.SetCompare(CompareInts);
  v.SetSorted(true);
  v.SetCount(2);
  EXPECT_TRUE(v.GetSorted());
  // The three regained places held -1 before the vector shrank. They must come back as zeros and
  // not show the old bytes.
  v.SetCount(5);
  EXPECT_EQ(Ints(v), (std::vector<std::int32_t>{-1, -1, 0, 0, 0}));
  v.Clear();
  EXPECT_EQ(v.GetCount(), 0);
}

}  // namespace

namespace {

TEST(DataVector, ImplausibleItemSizeOfAnEmptyVectorIsAReadError) {
  TMemoryStream s;
  // Count and capacity are zero, so no item bytes are missing and no block is needed. The item
  // size alone has to be found implausible while reading.
  Fill(s, Bytes().str("TDataVector").i32(0).i32(0).i32(0).i32(0).i32(0x45454545).i32(0).i32(0));
  EXPECT_THROW(ReadObject(s, 0), EReadError);
}

}  // namespace
