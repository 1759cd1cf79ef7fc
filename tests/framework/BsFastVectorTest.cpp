/*
 * Tests a growable vector of fixed-size records together with its capacity rule, its sorted search
 * and the zeroing reallocation. Most tests use a record of two integers ordered by key, read the
 * keys back as a plain list and compare that with a standard container or a table of cases.
 * Failure cases run through one helper that catches the assertion exception and compares its unit,
 * number and text. The tests build their own vectors, so they can run in any order.
 */
#include "BsFastVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct TRec {
  int32_t Key;
  int32_t Payload;
};

// Compares instead of subtracting, because a difference of two int32_t keys can overflow. Payload
// is ignored, so two records with the same key count as duplicates whatever else they hold.
int32_t CompareKeys(TBsFastVector*, const void* a, const void* b, int32_t, int32_t) {
  const int32_t ka = static_cast<const TRec*>(a)->Key;
  const int32_t kb = static_cast<const TRec*>(b)->Key;
  return ka < kb ? -1 : ka > kb ? 1 : 0;
}

bool AllZero(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  return std::all_of(b, b + n, [](uint8_t x) { return x == 0; });
}

// Reads items as TRec, so it fits only vectors created with sizeof(TRec) as the item size.
std::vector<int32_t> Keys(TBsFastVector& v) {
  std::vector<int32_t> keys;
  for (int32_t i = 0; i < v.Count(); ++i) keys.push_back(v.Item<TRec>(i).Key);
  return keys;
}

// A missing exception is recorded as a non-fatal failure, so the calling test goes on. An
// exception of another type is not caught here and ends the test.
template <class F>
void ExpectPrecondition(F&& f, const char* unit, int number, const std::string& text) {
  try {
    f();
    ADD_FAILURE() << "no precondition failure: " << text;
  } catch (const velt::EAssertionFailed& e) {
    EXPECT_EQ(e.UnitName(), unit);
    EXPECT_EQ(e.Number(), number);
    EXPECT_EQ(e.Text(), text);
  }
}

TBsChangeSet SetOf(std::initializer_list<int> numbers) {
  TBsChangeSet set;
  for (int n : numbers) BsSetInclude(set, n);
  return set;
}

}  // namespace

// Capacities up to 1024 are powers of two starting at 16, so 17 items need 32. Above that the
// count is rounded up to a multiple of 1024: 1025 gives 2048 and 2049 gives 3072. 0x7FFFFC00 is
// the largest multiple of 1024 an int32_t can hold, so one item more has no valid capacity and
// must throw.
TEST(BsFastVector, CapacityDoublesTo1024ThenGrowsInStepsOf1024) {
  const struct {
    int32_t n, capacity;
  } cases[] = {{0, 0},      {1, 16},      {16, 16},     {17, 32},     {33, 64},
               {513, 1024}, {1024, 1024}, {1025, 2048}, {2049, 3072}, {0x7FFFFC00, 0x7FFFFC00}};
  for (const auto& c : cases) EXPECT_EQ(BsCapacityFor(c.n), c.capacity) << c.n;
  EXPECT_THROW(BsCapacityFor(0x7FFFFC01), std::overflow_error);

  TBsFastVector v(sizeof(TRec));
  const TRec r{1, 2};
  // Item counts must ascend, since the loop below only adds. The pairs 16/17 and 1024/1025 sit on
  // either side of a reallocation.
  const struct {
    int32_t items, capacity;
  } grown[] = {{1, 16}, {16, 16}, {17, 32}, {33, 64}, {1024, 1024}, {1025, 2048}};
  for (const auto& g : grown) {
    while (v.Count() < g.items) v.Add(&r);
    EXPECT_EQ(v.Capacity(), g.capacity) << g.items;
  }
}

// With 128 slots the limit is 32: dropping to 20 items shrinks the block to 32, while 40 items
// keep all 128. Two items in 16 slots are also below a quarter, but 16 is the smallest non-empty
// capacity, so nothing changes. Zero items give the block up.
TEST(BsFastVector, ShrinksOnlyBelowAQuarterOfTheCapacity) {
  const struct {
    int32_t from, to, capacityBefore, capacityAfter;
  } cases[] = {{10, 2, 16, 16}, {100, 20, 128, 32}, {100, 40, 128, 128}, {100, 0, 128, 0}};
  for (const auto& c : cases) {
    TBsFastVector v(sizeof(TRec));
    v.SetCount(c.from);
    ASSERT_EQ(v.Capacity(), c.capacityBefore);
    v.SetCount(c.to);
    EXPECT_EQ(v.Count(), c.to);
    EXPECT_EQ(v.Capacity(), c.capacityAfter) << c.from << " -> " << c.to;
  }
}

TEST(BsFastVector, AddSortedKeepsOrderAndRefusesDuplicatesWhenAsked) {
  TBsFastVector v(sizeof(TRec));
  v.SetItemCompare(CompareKeys);
  v.SetDuplicates(false);
  // Starts with a value that is neither -1 nor a valid index here, which shows that AddSorted
  // really writes its output.
  int32_t found = 99;
  const TRec first{50, 0};
  EXPECT_EQ(v.AddSorted(&first, found), 0);
  EXPECT_EQ(found, -1);

  // The fixed seed makes each run draw the same keys. With 300 draws from 200 possible keys,
  // duplicates are certain to occur.
  std::mt19937 random(7);
  std::vector<int32_t> expected{50};
  for (int i = 0; i < 300; ++i) {
    const TRec r{static_cast<int32_t>(random() % 200), i};
    // Must be worked out before the key is appended below. The list is still unsorted at this
    // point, hence the linear search.
    const bool present = std::find(expected.begin(), expected.end(), r.Key) != expected.end();
    const int32_t position = v.AddSorted(&r, found);
    if (present) {
      EXPECT_EQ(position, -1);
      ASSERT_TRUE(v.IndexValid(found));
      EXPECT_EQ(v.Item<TRec>(found).Key, r.Key);
    } else {
      expected.push_back(r.Key);
      EXPECT_EQ(found, -1);
      EXPECT_EQ(v.Item<TRec>(position).Key, r.Key);
    }
    // The spare slot has to be blank again after an accepted item as well as after a refused one.
    ASSERT_TRUE(AllZero(v.SpareSlot(), sizeof(TRec)));
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Keys(v), expected);

  // -1 and 200 lie outside the drawn range 0 to 199 and test both ends of the search; 50 is
  // certain to be present, as it was added first.
  for (int32_t key : {-1, 0, 50, 199, 200}) {
    const TRec probe{key, 0};
    const auto at = std::lower_bound(expected.begin(), expected.end(), key);
    const int32_t index = v.Find(&probe);
    if (at != expected.end() && *at == key)
      EXPECT_EQ(index, at - expected.begin()) << key;
    else
      EXPECT_EQ(index, -1) << key;
    EXPECT_TRUE(AllZero(v.SpareSlot(), sizeof(TRec)));
  }
}

// SetDuplicates is not called, so this also pins that duplicates are accepted by default. All
// payloads are 0, so the test does not fix on which side of its equal the new item lands.
TEST(BsFastVector, AddSortedWithDuplicatesAllowedInsertsBesideTheEqualItem) {
  TBsFastVector v(sizeof(TRec));
  v.SetItemCompare(CompareKeys);
  int32_t found;
  for (int32_t key : {10, 30, 20, 20, 10}) {
    const TRec r{key, 0};
    EXPECT_GE(v.AddSorted(&r, found), 0);
  }
  EXPECT_EQ(Keys(v), (std::vector<int32_t>{10, 10, 20, 20, 30}));
}

TEST(BsFastVector, SortedSearchOnDescendingData) {
  // Items 90, 70, 50, 30, 10 and the prototype after them.
  std::vector<int32_t> items{90, 70, 50, 30, 10, 0};
  // Captures items by reference, so each new prototype written to items[5] is seen by the next
  // search. It compares in plain ascending order; the reversal has to come from kBsSortDescending.
  TBsCompareMethod compare = [&](int32_t a, int32_t b, int32_t, TBsItemCompareFunc) {
    return items[a] < items[b] ? -1 : items[a] > items[b] ? 1 : 0;
  };
  // For a missing key, insert is the place that keeps the descending order: 60 goes to 2, between
  // 70 and 50, and 5 goes to 5, after the last item. For a key that is present it equals the found
  // index.
  const struct {
    int32_t key, found, insert;
  } cases[] = {{90, 0, 0}, {10, 4, 4}, {50, 2, 2}, {100, -1, 0}, {60, -1, 2}, {5, -1, 5}};
  for (const auto& c : cases) {
    items[5] = c.key;
    int32_t insert = -7;
    EXPECT_EQ(BsSort_Find(kBsSortDescending, 5, 0, &insert, 0, nullptr, compare, 4), c.found) << c.key;
    EXPECT_EQ(insert, c.insert) << c.key;
  }
  ExpectPrecondition([&] { BsSort_Find(0, 5, 0, nullptr, 0, nullptr, compare, 4); }, "BsCommonList", 18,
                     "BsSort_Find - not available on unsorted data");
  ExpectPrecondition([&] { BsSort_Find(kBsSortAscending, 2, 0, nullptr, 0, nullptr, compare, 4); },
                     "BsCommonList", 19, "BsSort_Find - find prototype index");
  ExpectPrecondition([&] { BsSort_Find(kBsSortAscending, 5, 0, nullptr, 0, nullptr, TBsCompareMethod(), 4); },
                     "BsCommonList", 17, "BsSort_Find - no compare method");
}

// One item is stored first so that the search has something to compare with. The exception must
// leave the count unchanged and the spare slot blank.
TEST(BsFastVector, SearchWithoutCompareFunctionFailsAndLeavesTheVectorIntact) {
  TBsFastVector v(sizeof(TRec));
  const TRec r{1, 1};
  v.Add(&r);
  int32_t found;
  ExpectPrecondition([&] { v.AddSorted(&r, found); }, "BsFastVector", 999, "TBsFastVector.Compare - no compare function");
  ExpectPrecondition([&] { v.Find(&r); }, "BsFastVector", 999, "TBsFastVector.Compare - no compare function");
  EXPECT_EQ(v.Count(), 1);
  EXPECT_TRUE(AllZero(v.SpareSlot(), sizeof(TRec)));
}

TEST(BsFastVector, InsertShiftsUpAndChecksItsIndex) {
  TBsFastVector v(sizeof(TRec));
  for (int32_t key : {1, 3}) {
    const TRec r{key, 0};
    v.Add(&r);
  }
  // Inserting at 1 moves key 3 up to index 2. Inserting at 3, which then equals the count,
  // appends; so the valid range for Insert includes the count itself, whereas GetItems(4) on four
  // items fails.
  const TRec two{2, 0}, four{4, 0};
  EXPECT_EQ(v.Insert(1, &two), 1);
  EXPECT_EQ(v.Insert(3, &four), 3);
  EXPECT_EQ(Keys(v), (std::vector<int32_t>{1, 2, 3, 4}));
  ExpectPrecondition([&] { v.Insert(5, &four); }, "BsFastVector", 999, "TBsFastVector.Insert - invalid index");
  ExpectPrecondition([&] { v.Insert(-1, &four); }, "BsFastVector", 999, "TBsFastVector.Insert - invalid index");
  ExpectPrecondition([&] { v.GetItems(4); }, "BsFastVector", 999, "TBsFastVector.GetItems - index out of range");
  ExpectPrecondition([&] { v.GetItemsEx(2, 3); }, "BsFastVector", 999, "TBsFastVector.GetItemsEx - invalid range");
  ExpectPrecondition([&] { v.GetItemsEx(0, -1); }, "BsFastVector", 999, "TBsFastVector.GetItemsEx - invalid count");
  // A range ending exactly at the count is valid, and its address is that of its first item.
  EXPECT_EQ(v.GetItemsEx(2, 2), v.GetItems(2));
}

TEST(BsFastVector, DiffersReportsCountAndContent) {
  TBsFastVector a(sizeof(TRec)), b(sizeof(TRec));
  for (int32_t key : {1, 2, 3}) {
    const TRec r{key, key};
    a.Add(&r);
    b.Add(&r);
  }
  TBsChangeSet differences;
  a.Differs(&b, differences);
  EXPECT_FALSE(BsSetNotEmpty(differences));
  const TRec extra{4, 4};
  b.Add(&extra);
  // The same set is passed to each call, so the exact comparisons also show that Differs drops
  // flags left from an earlier call. A different count reports the items as different too.
  a.Differs(&b, differences);
  EXPECT_EQ(differences, SetOf({kBsDiffCount, kBsDiffItems}));
  b.SetCount(3);
  b.Item<TRec>(2).Payload = 9;
  a.Differs(&b, differences);
  EXPECT_EQ(differences, SetOf({kBsDiffItems}));

  TBsFastVector wide(sizeof(TRec) + 1);
  ExpectPrecondition([&] { a.Differs(&wide, differences); }, "BsFastVector", 999,
                     "TBsFastVector.Assign - different item sizes");
}

TEST(BsFastVector, DiffersUsesTheEqualityFunction) {
  // Static, so the table outlives the vectors that are given its address. Without a copy function
  // only equality is replaced: the records below differ in Payload alone and so compare as equal.
  static const TBsFastVectorItemFuncs byKey{
      [](TBsFastVector*, const void* x, const void* y) {
        return static_cast<const TRec*>(x)->Key == static_cast<const TRec*>(y)->Key;
      },
      nullptr};
  TBsFastVector a(sizeof(TRec), &byKey), b(sizeof(TRec), &byKey);
  const TRec r1{1, 1}, r2{1, 2};
  a.Add(&r1);
  b.Add(&r2);
  TBsChangeSet differences;
  a.Differs(&b, differences);
  EXPECT_FALSE(BsSetNotEmpty(differences));
}

TEST(BsFastVector, AssignCopiesEveryItemInsideOneChangeBracket) {
  TBsFastVector source(sizeof(TRec)), target(sizeof(TRec));
  for (int32_t key : {5, 6, 7}) {
    const TRec r{key, -key};
    source.Add(&r);
  }
  const TRec old{1, 1};
  // Gives the target more items than the source, so that Assign has to drop the surplus as well as
  // overwrite the first three.
  for (int i = 0; i < 20; ++i) target.Add(&old);
  TBsChangeSet changes;
  target.Assign(&source, changes);
  EXPECT_EQ(Keys(target), (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(target.Item<TRec>(2).Payload, -7);
  TBsChangeSet differences;
  target.Differs(&source, differences);
  EXPECT_FALSE(BsSetNotEmpty(differences));

  TBsFastVector wide(sizeof(TRec) + 4);
  ExpectPrecondition([&] { target.Assign(&wide, changes); }, "BsFastVector", 999,
                     "TBsFastVector.Assign - different item sizes");
}

TEST(BsFastVector, CopyFunctionStoresItemsAndClearsDroppedOnes) {
  // Items own a heap string: the copy function duplicates it and the blank item frees it.
  struct TOwned {
    char* Text;
  };
  static const TBsFastVectorItemFuncs owning{
      nullptr, [](TBsFastVector*, const void* source, void* destination, int32_t) {
        // The old string is freed before the source is read, so source and destination must not
        // share one. Freeing null does nothing, which lets a zeroed slot serve as destination; a
        // blank source leaves null behind, which is how an item is released.
        auto* d = static_cast<TOwned*>(destination);
        std::free(d->Text);
        const char* s = static_cast<const TOwned*>(source)->Text;
        d->Text = s ? strdup(s) : nullptr;
      }};
  TBsFastVector v(sizeof(TOwned), &owning);
  char text[] = "pile";
  const TOwned item{text};
  v.Add(&item);
  v.Insert(0, &item);
  // A stored pointer to the local array would later be passed to free, so the test stops here if
  // the item was not duplicated.
  ASSERT_NE(v.Item<TOwned>(0).Text, text);
  EXPECT_STREQ(v.Item<TOwned>(1).Text, "pile");
  TBsFastVector copy(sizeof(TOwned), &owning);
  TBsChangeSet changes;
  copy.Assign(&v, changes);
  EXPECT_STREQ(copy.Item<TOwned>(0).Text, "pile");
  EXPECT_NE(copy.Item<TOwned>(0).Text, v.Item<TOwned>(0).Text);
  // Dropping the items runs the copy of the blank item over them; the sanitizer sees any leak.
  v.SetCount(0);
  // One item with its own string is still held when copy goes out of scope.
  copy.SetCount(1);
  EXPECT_EQ(copy.Count(), 1);
}

TEST(BsFastVector, ReallocZeroesGrownItemsAndChecksItsArguments) {
  void* block = nullptr;
  BsDynamicAlloc_Realloc(block, 4, 0, 3);
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(AllZero(block, 12));
  // Fills the three old items with a non-zero pattern, so that kept bytes can be told from zeroed
  // ones. Growing from 3 to 5 items of 4 bytes must keep bytes 0 to 11 and clear bytes 12 to 19.
  std::memset(block, 0xEE, 12);
  BsDynamicAlloc_Realloc(block, 4, 3, 5);
  EXPECT_TRUE(AllZero(static_cast<uint8_t*>(block) + 12, 8));
  EXPECT_EQ(static_cast<uint8_t*>(block)[11], 0xEE);
  // The rejected calls must leave the block alone, because it is released below as five items. The
  // last of them passes a non-null block with an old count of 0, which contradict each other.
  ExpectPrecondition([&] { BsDynamicAlloc_Realloc(block, 0, 5, 6); }, "BsCommonList", 4,
                     "BsDynamicAlloc_Realloc - invalid items size");
  ExpectPrecondition([&] { BsDynamicAlloc_Realloc(block, 4, 5, -1); }, "BsCommonList", 5,
                     "BsDynamicAlloc_Realloc - invalid item counts");
  ExpectPrecondition([&] { BsDynamicAlloc_Realloc(block, 4, 0, 6); }, "BsCommonList", 6,
                     "BsDynamicAlloc_Realloc - memory pointer disagrees to item count");
  BsDynamicAlloc_Realloc(block, 4, 5, 0);
  EXPECT_EQ(block, nullptr);
}

TEST(BsFastVector, InitGivesUpItemsAndBlock) {
  TBsFastVector v(sizeof(TRec));
  v.SetItemCompare(CompareKeys);
  const TRec r{1, 1};
  v.Add(&r);
  v.Init();
  EXPECT_EQ(v.Count(), 0);
  EXPECT_EQ(v.Capacity(), 0);
  EXPECT_EQ(v.SpareSlot(), nullptr);
  // A search in the emptied vector reports -1 rather than failing, even though there is no block
  // any more.
  EXPECT_EQ(v.Find(&r), -1);
}
