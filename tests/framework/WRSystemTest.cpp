#include "WRSystem.h"

#include "ByteFixture.h"
#include "WRStream.h"

#include <gtest/gtest.h>

namespace {

// A small stored item with one integer.
class TIntItem : public TVeltObject {
  VELT_CLASS(TIntItem)
  TIntItem() = default;
  explicit TIntItem(std::int32_t v) : Value(v) {}
  std::int32_t Value = 0;

  void Load(TStream& Stream, std::int32_t Context) override {
    // Reads in the order in which Store writes: base part, version, value. A change in one needs
    // the same change in the other.
    TVeltObject::Load(Stream, Context);
    ReadVersion(Stream, 0);
    Value = ReadInteger(Stream);
  }
  void Store(TStream& Stream, std::int32_t Context) const override {
    TVeltObject::Store(Stream, Context);
    WriteVersion(Stream, 0);
    WriteInteger(Stream, Value);
  }
  std::uint32_t Assign(const TVeltObject& Source, std::int32_t Mode) override {
    // The comparison has to come before Value is overwritten; afterwards nothing differs and the
    // returned bits would lack 0x100.
    std::uint32_t bits = TVeltObject::Assign(Source, Mode) | Differs(Source);
    Value = static_cast<const TIntItem&>(Source).Value;
    return bits;
  }
  std::uint32_t Differs(const TVeltObject& Other) const override {
    // The cast is unchecked, so Other must really be a TIntItem.
    return static_cast<const TIntItem&>(Other).Value != Value ? 0x100u : 0u;
  }
};

VELT_DEFINE_CLASS(TIntItem, TVeltObject)

void RegisterTestItems() {
  // SetUp calls this for each test of the program, and the flag keeps the class from being
  // registered again.
  static bool done = false;
  if (!done) RegisterPersistentClass(TIntItem::StaticClass());
  done = true;
}

int CompareValues(const TVeltObject* a, const TVeltObject* b) {
  std::int32_t x = static_cast<const TIntItem*>(a)->Value, y = static_cast<const TIntItem*>(b)->Value;
  // Comparing instead of subtracting avoids overflow for values far apart, such as -2147483648 and
  // 1.
  return x < y ? -1 : x > y ? 1 : 0;
}
// 2 is none of the results -1, 0 and 1, which is what makes a sorted Add raise error 18.
int CompareUndeclared(const TVeltObject*, const TVeltObject*) { return 2; }

std::vector<std::int32_t> Values(const TWRCollection& c) {
  std::vector<std::int32_t> v;
  // Runs in the collection's own indexes. For an empty collection the last index is one below the
  // base, so the loop does not run. A null item would be dereferenced, so collections with empty
  // slots must not be passed.
  for (std::int32_t i = c.GetBaseIndex(); i <= c.GetLastIndex(); ++i)
    v.push_back(static_cast<const TIntItem*>(c.GetItem(i))->Value);
  return v;
}

// Expects the internal error of unit WRSystem with this number (and text, when given).
template <class F>
void ExpectWRSystemError(F&& f, int number, const char* text) {
  try {
    f();
    // Reached when the call did not throw; the test is marked as failed but continues with its
    // other checks.
    ADD_FAILURE() << "no error " << number;
  } catch (const EVeltException& e) {
    std::string expected = "Interní chyba: WRSystem (" + std::to_string(number) + ")";
    // With no text given, the message has to end right after the number.
    if (text) expected += std::string(": ") + text;
    EXPECT_EQ(std::string(e.what()), expected);
  }
}

// Counts the items alive, to see who frees what.
struct TCounted : TIntItem {
  // Shared by the whole program, so a test that counts sets it to 0 first.
  static inline int alive = 0;
  TCounted() { ++alive; }
  ~TCounted() override { --alive; }
};

class WRSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestItems(); }
};

TEST_F(WRSystemTest, GrowthStepsAndCapacities) {
  EXPECT_EQ(velt::GrowthStep(0), 4);
  EXPECT_EQ(velt::GrowthStep(4), 4);
  EXPECT_EQ(velt::GrowthStep(5), 8);
  EXPECT_EQ(velt::GrowthStep(8), 8);
  EXPECT_EQ(velt::GrowthStep(9), 16);
  TWRCollection c;
  std::vector<std::int32_t> seen;
  for (int i = 0; i < 17; ++i) {
    c.Add(std::make_unique<TIntItem>(i));
    if (seen.empty() || seen.back() != c.GetCapacity()) seen.push_back(c.GetCapacity());
  }
  // Each growth adds GrowthStep of the capacity so far: 0 + 4 = 4, 4 + 4 = 8, 8 + 8 = 16, and the
  // 17th item brings 16 + 16 = 32.
  EXPECT_EQ(seen, (std::vector<std::int32_t>{4, 8, 16, 32}));
}

TEST_F(WRSystemTest, NewCollectionIsEmpty) {
  TWRCollection c;
  c.SetBaseIndex(1);
  // The last index is base + count - 1, so an empty collection with base 1 gives 0.
  EXPECT_EQ(c.GetLastIndex(), 0);
  EXPECT_EQ(c.ItemOrNil(1), nullptr);
  // Looking for null in an empty collection gives -1, the value for "not found"; it is no valid
  // index, since a base index cannot be negative.
  EXPECT_EQ(c.IndexOf(nullptr), -1);
  EXPECT_EQ(c.GetDispMode(), dmiDispItem);
  EXPECT_FALSE(c.GetSorted());
}

TEST_F(WRSystemTest, SortedAddWalksFromTheMiddle) {
  TWRCollection c;
  c.SetCompare(CompareValues);
  for (int v : {5, 1, 3, 3}) c.Add(std::make_unique<TIntItem>(v));
  EXPECT_EQ(Values(c), (std::vector<std::int32_t>{1, 3, 3, 5}));
  auto* three = new TIntItem(3);
  // Add returns the index where the item landed. In 1, 3, 3, 5 the new 3 goes to index 1, ahead of
  // its equals; then 9 goes behind the five items and 0 before them.
  EXPECT_EQ(c.Add(three), 1);
  EXPECT_EQ(c.GetItem(1), three);  // before the existing 3s
  EXPECT_EQ(c.Add(std::make_unique<TIntItem>(9)), 5);
  EXPECT_EQ(c.Add(std::make_unique<TIntItem>(0)), 0);

  TWRCollection odd;
  // Added before the comparison is set, so the faulty function is first asked for the second item.
  odd.Add(std::make_unique<TIntItem>(1));
  odd.SetCompare(CompareUndeclared);
  // Add gets the bare pointer and throws, so the item must still belong to this variable; if the
  // collection had kept it, it would be freed twice.
  auto item = std::make_unique<TIntItem>(2);
  ExpectWRSystemError([&] { odd.Add(item.get()); }, 18, "Add - FCompare result undeclared");
  EXPECT_EQ(odd.GetCount(), 1);
}

TEST_F(WRSystemTest, SetCompareMarksSortedWithoutSorting) {
  TWRCollection c;
  for (int v : {3, 1, 2}) c.Add(std::make_unique<TIntItem>(v));
  c.SetCompare(CompareValues);
  EXPECT_TRUE(c.GetSorted());
  // The flag says sorted while the order is still 3, 1, 2. Add relies on that flag to find a
  // place, so Sort has to follow when the items were not already in order.
  EXPECT_EQ(Values(c), (std::vector<std::int32_t>{3, 1, 2}));
  c.Sort();
  EXPECT_EQ(Values(c), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(WRSystemTest, SortOrdersManyItems) {
  TWRCollection c;
  std::uint32_t x = 12345;
  for (int i = 0; i < 1000; ++i) {
    // A fixed start value gives the same sequence in each run, and unsigned arithmetic wraps
    // without harm. With only 100 possible values for 1000 items, the sort meets many equal ones.
    x = x * 1103515245u + 12345u;
    c.Add(std::make_unique<TIntItem>(static_cast<std::int32_t>(x >> 16) % 100));
  }
  // The comparison is passed to this call, so none has to be set on the collection.
  c.Sort(CompareValues);
  std::vector<std::int32_t> v = Values(c);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  EXPECT_EQ(v.size(), 1000u);
}

TEST_F(WRSystemTest, SetCountFreesOnlyOwnedItems) {
  TCounted::alive = 0;
  {
    TWRCollection owning;
    owning.SetCompare(CompareValues);
    for (int i = 0; i < 4; ++i) owning.Add(new TCounted());
    // Shortening an owning collection frees the three items cut off and also clears the sorted
    // flag.
    owning.SetCount(1);
    EXPECT_EQ(TCounted::alive, 1);
    EXPECT_FALSE(owning.GetSorted());
  }
  EXPECT_EQ(TCounted::alive, 0);
  std::vector<std::unique_ptr<TCounted>> keep;
  // These pointers own the items and are declared before the reference collection, so the items
  // outlive it.
  for (int i = 0; i < 3; ++i) keep.push_back(std::make_unique<TCounted>());
  {
    auto refs = NewRefCollection();
    refs->SetCompare(CompareValues);
    for (auto& k : keep) refs->Add(k.get());
    refs->SetCount(0);
    EXPECT_FALSE(refs->GetSorted());
    // One reference is left in, so the destructor too is shown to free nothing that is only
    // referred to.
    refs->Add(keep[0].get());
  }
  EXPECT_EQ(TCounted::alive, 3);
}

TEST_F(WRSystemTest, RangeAndStateErrors) {
  TWRCollection c;
  c.SetBaseIndex(1);
  c.Add(std::make_unique<TIntItem>(1));
  // With base 1 and one item the only valid index is 1, so 0 and 2 are the nearest wrong ones on
  // either side.
  ExpectWRSystemError([&] { c.GetItem(0); }, 7, "GetItem - AIndex out of range");
  ExpectWRSystemError([&] { c.GetItem(2); }, 7, "GetItem - AIndex out of range");
  ExpectWRSystemError([&] { c.PutItem(2, nullptr); }, 8, "PutItem - AIndex out of range");
  ExpectWRSystemError([&] { c.SetCapacity(0); }, 2, "SetCapacity - ACapacity < FCount");
  // 0x8000000 is 2^27, one above the largest capacity, 0x7FFFFFF.
  ExpectWRSystemError([&] { c.SetCapacity(0x8000000); }, 3, "SetCapacity - ACapacity overflow");
  ExpectWRSystemError([&] { c.SetCount(-1); }, 4, "SetCount - ACount < 0");
  ExpectWRSystemError([&] { c.SetBaseIndex(-1); }, 6, "SetBaseIndex - ABaseIndex<0");
  // Inserting also allows the place behind the last item, here index 2, so 3 is the first that is
  // refused.
  ExpectWRSystemError([&] { c.AtInsert(3, nullptr); }, 11, "AtInsert - AIndex out of range");
  ExpectWRSystemError([&] { c.ClearFromIndex(5); }, 15, "ClearFromIndex - AIndex out of range");
  ExpectWRSystemError([&] { c.DeleteFromIndex(0); }, 16, "DeleteFromIndex - AIndex out of range");
  ExpectWRSystemError([&] { c.AtClear(2); }, 17, "AtClear - AIndex out of range");
  ExpectWRSystemError([&] { c.AtDelete(2); }, 19, "AtDelete - AIndex out of range");
  ExpectWRSystemError([&] { c.Exchange(0, 1); }, 31, "Exchange - AIndex1 out of range");
  ExpectWRSystemError([&] { c.Exchange(1, 9); }, 32, "Exchange - AIndex2 out of range");
  c.Add(std::make_unique<TIntItem>(2));
  ExpectWRSystemError([&] { c.SetSorted(true); }, 5, "SetSorted - FCompare = NIL");
  ExpectWRSystemError([&] { c.Sort(); }, 20, "Sort - Compare = NIL");
  c.SetCompare(CompareValues);
  // In a sorted collection the place follows from the comparison, so putting or inserting at a
  // chosen index is refused.
  ExpectWRSystemError([&] { c.PutItem(1, nullptr); }, 9, nullptr);
  ExpectWRSystemError([&] { c.AtInsert(1, nullptr); }, 12, "AtInsert - FSorted = TRUE");
  // The refused calls have left the items and their order untouched.
  EXPECT_EQ(Values(c), (std::vector<std::int32_t>{1, 2}));
  // A collection that does not own its items cannot be stored.
  ExpectWRSystemError([&] { NewRefCollection()->Store(*std::make_unique<TMemoryStream>(), 0); }, 13,
                      "Store - DispMode = dmiNoDispItem");
}

TEST_F(WRSystemTest, InsertDeleteExchange) {
  TWRCollection c;
  for (int v : {1, 2, 3}) c.Add(std::make_unique<TIntItem>(v));
  // Index 3 equals the count with base 0, so this appends; index 0 then puts an item in front of
  // the others.
  c.AtInsert(3, new TIntItem(4));
  c.AtInsert(0, new TIntItem(0));
  EXPECT_EQ(Values(c), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  // Delete takes the item out without freeing it, so a pointer has to own it first. AtClear
  // further down frees the item it removes.
  std::unique_ptr<TVeltObject> two(c.GetItem(2));
  c.Delete(two.get());
  // After the deletion the values are 0, 1, 3, 4; exchanging the first with the last gives 4, 1,
  // 3, 0.
  c.Exchange(0, 3);
  EXPECT_EQ(Values(c), (std::vector<std::int32_t>{4, 1, 3, 0}));
  c.AtClear(1);
  EXPECT_EQ(Values(c), (std::vector<std::int32_t>{4, 3, 0}));
  EXPECT_EQ(c.ItemOrNil(3), nullptr);
  TVeltObject* found = c.FirstThat([](std::int32_t, TVeltObject*& item, TWRCollection&) {
    return static_cast<TIntItem*>(item)->Value == 3;
  });
  EXPECT_EQ(c.IndexOf(found), 1);
}

// A copy stands in an item's place while a computation works through the collection: the item
// is neither freed nor changed, and comes back in its place; the copy goes with the stand-in.
TEST_F(WRSystemTest, AStandInCopyTakesAnItemsPlaceAndGivesItBack) {
  TCounted::alive = 0;
  TWRCollection c;
  c.SetBaseIndex(1);
  for (std::int32_t v = 1; v <= 3; ++v) {
    auto item = std::make_unique<TCounted>();
    item->Value = v;
    c.Add(std::move(item));
  }
  TVeltObject* second = c.GetItem(2);
  {
    auto copy = std::make_unique<TCounted>();
    copy->Value = 2;
    const TItemStandIn standIn(c, 2, std::move(copy));
    // Three items and the copy: the item that was replaced is still alive outside the collection.
    EXPECT_EQ(TCounted::alive, 4);
    EXPECT_EQ(c.GetItem(2), &standIn.Copy());
    static_cast<TIntItem*>(c.GetItem(2))->Value = 20;
    EXPECT_EQ(Values(c), (std::vector<std::int32_t>{1, 20, 3}));
  }
  EXPECT_EQ(c.GetItem(2), second);
  EXPECT_EQ(Values(c), (std::vector<std::int32_t>{1, 2, 3}));
  // The copy was freed at the end of the block, which leaves the three items.
  EXPECT_EQ(TCounted::alive, 3);
  // A computation that throws on the copy leaves the item in its place as it was.
  EXPECT_THROW(
      {
        const TItemStandIn standIn(c, 2, std::make_unique<TCounted>());
        static_cast<TIntItem*>(c.GetItem(2))->Value = 20;
        throw EVeltException("stopped");
      },
      EVeltException);
  EXPECT_EQ(c.GetItem(2), second);
  EXPECT_EQ(Values(c), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(TCounted::alive, 3);
  // With base 1 and three items, index 4 is outside. The constructor throws, and the count after
  // it shows that the copy handed over was freed all the same.
  ExpectWRSystemError([&] { TItemStandIn outside(c, 4, std::make_unique<TCounted>()); }, 33,
                      "ExchangeItem - AIndex out of range");
  EXPECT_EQ(TCounted::alive, 3);
  c.Clear();
  EXPECT_EQ(TCounted::alive, 0);
}

TEST_F(WRSystemTest, StoredFormAndReadBack) {
  TWRCollection c;
  c.SetBaseIndex(1);
  for (int v : {10, 20}) c.Add(std::make_unique<TIntItem>(v));
  // An empty slot is allowed in an unsorted collection and is written as the name "NIL" in place
  // of an object.
  c.Add(nullptr);
  TMemoryStream s;
  WriteObject(s, &c, 0);
  Bytes item10 = Bytes().str("TIntItem").i32(0).i32(0).i32(10);
  Bytes item20 = Bytes().str("TIntItem").i32(0).i32(0).i32(20);
  // After the class name and two zeros come the count 3, the capacity 4 reached by the first
  // growth step, the items, and last the base index 1.
  EXPECT_EQ(Contents(s), Bytes()
                             .str("TWRCollection")
                             .i32(0)
                             .i32(0)
                             .i32(3)
                             .i32(4)
                             .append(item10)
                             .append(item20)
                             .str("NIL")
                             .i32(1)
                             .data);
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TWRCollection>(s, 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetBaseIndex(), 1);
  EXPECT_EQ(back->GetCount(), 3);
  EXPECT_EQ(static_cast<TIntItem*>(back->GetItem(2))->Value, 20);
  EXPECT_EQ(back->GetItem(3), nullptr);
  EXPECT_FALSE(back->GetSorted());
}

TEST_F(WRSystemTest, DamagedCollectionStreams) {
  TMemoryStream s;
  const Bytes head = Bytes().str("TWRCollection").i32(0).i32(0);
  // Behind the head come count, capacity, items and base index. The first four cases are a
  // negative count, a count above the capacity, a capacity of 2^27, which is one too many, and a
  // million announced items with a single one present.
  const Bytes cases[] = {
      Bytes().append(head).i32(-1).i32(0),
      Bytes().append(head).i32(2).i32(1),
      Bytes().append(head).i32(0).i32(0x8000000).i32(0),
      Bytes().append(head).i32(1000000).i32(1000000).str("NIL"),
      Bytes().append(head).i32(1).i32(4).str("NIL").i32(-3),  // negative base index
      // indexes beyond the int32 range: the last item's, or the one after it
      Bytes().append(head).i32(2).i32(2).str("NIL").str("NIL").i32(0x7FFFFFFF),
      Bytes().append(head).i32(1).i32(1).str("NIL").i32(0x7FFFFFFF),
      // a base that leaves no room to add items: the next index would overflow
      Bytes().append(head).i32(0).i32(0).i32(0x7FFFFFFF),
      Bytes().append(head).i32(1).i32(1).str("NIL").i32(0x7FFFFFFE),
  };
  for (const Bytes& c : cases) {
    Fill(s, c);
    EXPECT_THROW(ReadObject(s, 0), EReadError);
  }
  // The largest capacity a collection can have, with no items, is kept but costs no allocation
  // of a gigabyte of item slots.
  Fill(s, Bytes().append(head).i32(0).i32(0x7FFFFFF).i32(0));
  // 0x7FFFFFF slots of 8 bytes would take about 1 GiB. The peak may grow by less than 64 MiB, so
  // the capacity has to be kept as a number and room made only for items really present.
  const long peak = PeakResidentKiB();
  auto c = velt::ReadObjectAs<TWRCollection>(s, 0);
  c->Add(std::make_unique<TIntItem>(1));
  EXPECT_LT(PeakResidentKiB() - peak, 64 * 1024);
  EXPECT_EQ(c->GetCapacity(), 0x7FFFFFF);
  // The highest base that still leaves the largest collection its indexes: 2^31 - 1 - (2^27 - 1).
  Fill(s, Bytes().append(head).i32(1).i32(1).str("NIL").i32(0x78000000));
  c = velt::ReadObjectAs<TWRCollection>(s, 0);
  // One item with base 0x78000000 has that same number as its last index, and the next item added
  // gets 0x78000001.
  EXPECT_EQ(c->GetLastIndex(), 0x78000000);
  EXPECT_TRUE(c->ValidIndex(0x78000000));
  EXPECT_EQ(c->Add(std::make_unique<TIntItem>(2)), 0x78000001);
  // An item that fails to read frees those before it (the sanitizer checks for leaks).
  Fill(s, Bytes().append(head).i32(2).i32(2).append(Bytes().str("TIntItem").i32(0).i32(0).i32(1)).str("TNic").i32(0));
  // No class TNic is registered, so the second item fails after the first one has been created.
  EXPECT_THROW(ReadObject(s, 0), EVeltException);
}

// A collection that once held 49 items and now holds one stores capacity 64: reading and writing
// it again, or cloning it, gives the same bytes, and it grows as it would have before it was
// stored (to 80 with the 65th item).
TEST_F(WRSystemTest, StoredCapacityIsKeptAndWrittenBack) {
  const Bytes stored = Bytes()
                           .str("TWRCollection")
                           .i32(0)
                           .i32(0)
                           .i32(1)
                           .i32(64)
                           .append(Bytes().str("TIntItem").i32(0).i32(0).i32(7))
                           .i32(1);
  TMemoryStream s;
  Fill(s, stored);
  auto c = velt::ReadObjectAs<TWRCollection>(s, 0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetCapacity(), 64);
  TMemoryStream again;
  WriteObject(again, c.get(), 0);
  EXPECT_EQ(Contents(again), stored.data);
  auto copy = c->Clone(0);
  TMemoryStream cloned;
  WriteObject(cloned, copy.get(), 0);
  EXPECT_EQ(Contents(cloned), stored.data);

  // Fills the collection to exactly 64 items without growth. The base index is 1, so value v
  // stands at index v.
  for (int v = 2; v <= 64; ++v) c->Add(std::make_unique<TIntItem>(v));
  EXPECT_EQ(c->GetCapacity(), 64);
  // The collection is full, so this insertion makes it grow by 16, from 64 to 80. The new item
  // takes the first place and moves the others up by one: 63 is then at index 64 and 64 at index
  // 65.
  c->AtInsert(1, new TIntItem(65));
  EXPECT_EQ(c->GetCapacity(), 80);
  EXPECT_EQ(c->GetCount(), 65);
  EXPECT_EQ(static_cast<TIntItem*>(c->GetItem(64))->Value, 63);
  EXPECT_EQ(static_cast<TIntItem*>(c->GetItem(65))->Value, 64);

  // SetCount within the kept capacity makes room for the items without changing it.
  Fill(s, stored);
  c = velt::ReadObjectAs<TWRCollection>(s, 0);
  c->SetCount(40);
  EXPECT_EQ(c->GetCapacity(), 64);
  // The slots added by SetCount hold null until an item is put in.
  EXPECT_EQ(c->GetItem(40), nullptr);
}

TEST_F(WRSystemTest, DeepNestingIsAReadErrorNotACrash) {
  Bytes nested;
  const int depth = 100000;
  // Each collection announces one item, which is the next collection, so a reader that calls
  // itself for each level would go 100,000 deep. It has to give up with a read error before the
  // stack runs out.
  for (int i = 0; i < depth; ++i) nested.str("TWRCollection").i32(0).i32(0).i32(1).i32(1);
  TMemoryStream s;
  Fill(s, nested);
  EXPECT_THROW(ReadObject(s, 0), EReadError);
}

TEST_F(WRSystemTest, CloneCopiesDeeplyAndKeepsTheSetting) {
  TWRCollection c;
  for (int v : {2, 1}) c.Add(std::make_unique<TIntItem>(v));
  c.SetCompare(CompareValues);
  auto copy = c.Clone(0);
  auto& cc = static_cast<TWRCollection&>(*copy);
  EXPECT_TRUE(cc.GetSorted());
  EXPECT_EQ(cc.GetCompare(), &CompareValues);
  EXPECT_NE(cc.GetItem(0), c.GetItem(0));
  // The clone takes over the sorted flag and the comparison but not a new order: 2, 1 stays as it
  // was.
  EXPECT_EQ(Values(cc), (std::vector<std::int32_t>{2, 1}));

  auto refs = NewRefCollection();
  refs->Add(c.GetItem(0));
  auto ref_copy = refs->Clone(0);
  auto& rc = static_cast<TWRCollection&>(*ref_copy);
  EXPECT_EQ(rc.GetDispMode(), dmiNoDispItem);
  // The clone of a reference collection shares the items and copies none, so c has to outlive it
  // too.
  EXPECT_EQ(rc.GetItem(0), c.GetItem(0));
}

// What Use changes in the item it finds goes with the stand-in; the item is back in its place as
// it was, after a throw too, and the list's ownership is as before.
TEST_F(WRSystemTest, DiffersAndAssign) {
  TWRCollection a, b;
  for (int v : {1, 2, 3}) {
    a.Add(std::make_unique<TIntItem>(v));
    b.Add(std::make_unique<TIntItem>(v == 2 ? 7 : v));
  }
  // Bit 8 stands for a difference inside the items; count and settings are the same here.
  EXPECT_EQ(a.Differs(b), 8u);
  b.SetBaseIndex(1);
  b.SetCompare(CompareValues);
  // Base index 1 adds bit 1, and the comparison with its sorted flag adds bit 2.
  EXPECT_EQ(a.Differs(b), 1u | 2u | 8u);

  auto source = std::make_unique<TWRCollection>();
  for (int v : {4, 5}) source->Add(std::make_unique<TIntItem>(v));
  // The counts 3 and 2 differ, which is reported as 4 alone: bit 8 is absent although the values
  // differ too.
  EXPECT_EQ(a.Assign(*source, 0), 4u);
  TVeltObject* first = a.GetItem(0);
  source.reset();  // the target holds copies
  EXPECT_EQ(static_cast<TIntItem*>(first)->Value, 4);
  EXPECT_EQ(a.GetCount(), 2);

  TWRCollection same;
  for (int v : {4, 6}) same.Add(std::make_unique<TIntItem>(v));
  TVeltObject* kept = a.GetItem(1);
  // With equal counts the items are assigned one by one and keep their addresses, so pointers held
  // to them stay valid; only the changed value is reported, as 8.
  EXPECT_EQ(a.Assign(same, 0), 8u);
  EXPECT_EQ(a.GetItem(1), kept);  // assigned in place
  EXPECT_EQ(static_cast<TIntItem*>(kept)->Value, 6);
  EXPECT_EQ(a.Differs(same), 0u);
}

TEST_F(WRSystemTest, BitArray) {
  TBitArr b;
  b.SetCount(33);
  // Bits are kept in 32-bit words: 33 bits need two of them, which is 8 bytes.
  EXPECT_EQ(TBitArr::ByteSize(33), 8);
  ExpectWRSystemError([&] { b.GetBit(33); }, 27, "GetBit - Index out of range");
  ExpectWRSystemError([&] { b.SetBit(-1, true); }, 26, "SetBit - Index out of range");
  ExpectWRSystemError([&] { b.SetCount(-1); }, 24, "SetCount - AValue < 0");
  std::int32_t word = 0, bit = 0;
  ExpectWRSystemError([&] { b.GetIndex(40, word, bit); }, 25, "GetIndex - Index out of range");
  b.SetAll(true);
  b.SetCount(40);
  // SetAll filled the whole second word, beyond the 33 bits in use, so the bits 33 to 39 are
  // already true when the count grows to 40.
  EXPECT_TRUE(b.GetBit(33));
  EXPECT_TRUE(b.GetBit(39));
  b.SetCount(65);
  // Bit 64 is the first of a third word, which is new and starts as zero.
  EXPECT_FALSE(b.GetBit(64));
  EXPECT_EQ(b.Add(true), 65);

  TBitArr s;
  s.SetCount(3);
  s.SetBit(1, true);
  TMemoryStream m;
  WriteObject(m, &s, 0);
  // The count 3 is followed by one word for the bits; bit 1 alone gives the value 2.
  EXPECT_EQ(Contents(m), Bytes().str("TBitArr").i32(0).i32(0).i32(3).u32(2).data);
  m.SetPosition(0);
  auto back = velt::ReadObjectAs<TBitArr>(m, 0);
  EXPECT_TRUE(back->GetBit(1));
  EXPECT_FALSE(back->GetBit(2));
  // So many bits would need 2^26 words, or 256 MiB, and only 4 bytes follow.
  Fill(m, Bytes().str("TBitArr").i32(0).i32(0).i32(0x7FFFFFFF).u32(0));
  EXPECT_THROW(ReadObject(m, 0), EReadError);
}

}  // namespace
