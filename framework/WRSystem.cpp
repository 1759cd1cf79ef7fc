/*
 * Implements growable containers that store themselves on a stream and load again: a list of
 * object pointers, an array of bits and a block of equal-sized raw records. Callers of the list
 * and the record block use indexes that start at FBaseIndex, while the code inside works with
 * positions from 0. Adding one item goes through MakeRoom, which can honour a capacity read from a
 * stream without having allocated all of it. Both share HoareSort and, while FSorted is set, place
 * an added item by FCompare. Misuse ends in Fail with a number; implausible stored counts raise
 * EReadError before memory is taken for them.
 */
#include "WRSystem.h"

#include "KVEntryRange.h"
#include "StreamReadObserver.h"
#include "WRStream.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Does not return, which the code relies on: checks need no else branch, and the catch blocks that
// end in it need no return value.
[[noreturn]] void Fail(int number, const char* text = nullptr) { RaiseInternalError("WRSystem", number, text); }

constexpr std::int32_t kMaxCollectionCapacity = 0x7FFFFFF;
// Ties the limit published in the class to the test in BaseIndexFits: 2147483647 - 134217727 =
// 2013265920 is the largest base that leaves room for a full collection.
static_assert(TWRCollection::kMaxStoredBaseIndex == INT32_MAX - kMaxCollectionCapacity);
// The shortest stored item of a collection is "NIL": its int32 length and three letters.
constexpr std::int64_t kShortestStoredObject = 7;

// Stored capacities only say how much room the writer had; a reader keeps room for at most this
// much beyond the stored items (as much again, or the floor), so that a short stream cannot make
// it allocate much more than the stream holds.
std::int64_t ReadCapacityBound(std::int64_t count, std::int64_t spare_floor) {
  // With a floor of 16, 3 stored items allow room for 3 + 16 = 19, and 40 items allow 40 + 40 =
  // 80.
  return count + std::max(count, spare_floor);
}

// A container's indexes run from its base to base + count - 1, and the index after the last is
// compared with (inserting there appends): a stored base that leaves no room for the indexes of
// the largest container comes only from a damaged stream (the programs' bases are 0 and 1), and
// would overflow once items were added.
bool BaseIndexFits(std::int32_t base, std::int32_t count) {
  // The sum is taken in 64 bits so that it cannot wrap. The count matters for vectors of small
  // records, which may hold more items than a collection can.
  return base >= 0 && std::int64_t{base} + std::max(count, kMaxCollectionCapacity) <= INT32_MAX;
}

}  // namespace

namespace velt {
void RegisterWRSystemClasses() {
  RegisterPersistentClasses({TBitArr::StaticClass(), TWRCollection::StaticClass(), TDataVector::StaticClass()});
}
}  // namespace velt

// ---------------------------------------------------------------------------------------------
// TWRCollection

VELT_DEFINE_CLASS(TWRCollection, TVeltObject)

TWRCollection::~TWRCollection() {
  // Items are freed only when the collection owns them. A call made in a destructor reaches this
  // class's own FreeItem, even if a derived class has another one.
  if (FDispMode == dmiDispItem)
    for (std::int32_t p = 0; p < FCount; ++p) FreeItem(FItems[p]);
}

void TWRCollection::SetBaseIndex(std::int32_t B) {
  // As no base is negative, the -1 that IndexOf answers for a missing item can never be a valid
  // index.
  if (B < 0) Fail(6, "SetBaseIndex - ABaseIndex<0");
  FBaseIndex = B;
}

// Sets the allocated room exactly and forgets the capacity read from a stream. It never drops
// items: a value below FCount is an error, and the new slots are null.
void TWRCollection::SetCapacity(std::int32_t C) {
  if (C < FCount) Fail(2, "SetCapacity - ACapacity < FCount");
  if (C > kMaxCollectionCapacity) Fail(3, "SetCapacity - ACapacity overflow");
  FItems.resize(static_cast<std::size_t>(C), nullptr);
  FStoredCapacity = 0;
  if (C == 0) FItems.shrink_to_fit();
}

void TWRCollection::Grow() { SetCapacity(GetCapacity() + velt::GrowthStep(GetCapacity())); }

// Ensures one free slot behind the last item. After a Load GetCapacity() may exceed the slots
// allocated; then only FItems is enlarged, because SetCapacity would clear FStoredCapacity. With a
// stored capacity of 1000 and 40 full slots, the room becomes min(1000, 40 + 40) = 80.
void TWRCollection::MakeRoom() {
  const auto room = static_cast<std::int32_t>(FItems.size());
  if (FCount < room) return;
  if (room < GetCapacity())
    FItems.resize(static_cast<std::size_t>(std::min<std::int64_t>(GetCapacity(), ReadCapacityBound(room, 16))), nullptr);
  else
    Grow();
}

// Growing adds null items. Shrinking goes through ClearFromIndex, which frees owned items and also
// turns FSorted off.
void TWRCollection::SetCount(std::int32_t N) {
  if (N < 0) Fail(4, "SetCount - ACount < 0");
  if (N > GetCapacity()) SetCapacity(N);
  if (N > static_cast<std::int32_t>(FItems.size())) FItems.resize(static_cast<std::size_t>(N), nullptr);
  if (N < FCount) ClearFromIndex(N + FBaseIndex);
  FCount = N;
}

// Turning sorting on sorts the items at once and needs FCompare as soon as there are two of them.
// Turning it off leaves their order as it is.
void TWRCollection::SetSorted(bool V) {
  if (V == FSorted) return;
  if (V && FCount > 1) {
    if (!FCompare) Fail(5, "SetSorted - FCompare = NIL");
    Sort(FCompare);
  }
  FSorted = V;
}

// Only sets the function and the flag; the items already held are not reordered here, unlike in
// SetSorted.
void TWRCollection::SetCompare(TItemCompare F) {
  FCompare = F;
  FSorted = F != nullptr;
}

TVeltObject* TWRCollection::GetItem(std::int32_t I) const {
  if (!ValidIndex(I)) Fail(7, "GetItem - AIndex out of range");
  return FItems[Position(I)];
}

void TWRCollection::PutItem(std::int32_t I, TVeltObject* Item) {
  if (!ValidIndex(I)) Fail(8, "PutItem - AIndex out of range");
  // A sorted collection takes no item at a chosen index, since that could break the order that Add
  // relies on.
  if (FSorted) Fail(9);
  TVeltObject*& slot = FItems[Position(I)];
  // Putting the same object back must not free it, as the slot would then point to a deleted
  // object.
  if (slot != Item) DisposeItem(slot);
  slot = Item;
}

void TWRCollection::DisposeItem(TVeltObject* Item) {
  if (FDispMode == dmiDispItem) FreeItem(Item);
}

TVeltObject* TWRCollection::ReadItem(TStream& Stream, std::int32_t Context) {
  // Gives up the unique_ptr: the raw pointer is owned by the slot that Load puts it into.
  return ReadObject(Stream, Context).release();
}

void TWRCollection::WriteItem(TStream& Stream, const TVeltObject* Item, std::int32_t Context) const {
  WriteObject(Stream, Item, Context);
}

void TWRCollection::FreeItem(TVeltObject* Item) { delete Item; }

// Takes positions, not based indexes. The ranges overlap when a gap is opened or closed by one
// slot, hence memmove. The vacated slot keeps its old pointer until the caller overwrites it.
void TWRCollection::MoveItems(std::int32_t From, std::int32_t To, std::int32_t N) {
  if (N <= 0) return;
  std::memmove(FItems.data() + To, FItems.data() + From, static_cast<std::size_t>(N) * sizeof(TVeltObject*));
}

// Answers the based index of the new item, which is appended when the collection is not sorted.
// Adding 20 to the sorted 10, 20, 30, 40, 50 starts at m = 2: 30 is greater, so p goes down past
// the equal 20, stops at 10 and steps up to position 1, in front of the old 20.
std::int32_t TWRCollection::Add(TVeltObject* Item) {
  std::int32_t p = FCount;
  if (FSorted && FCount > 0) {
    if (!FCompare) Fail(30, "Add - FCompare = NIL");
    // A linear walk from the middle item, not a bisection: the new item lands before the items
    // that compare equal to it along the walk.
    std::int32_t m = (FCount - 1) / 2;
    int r = FCompare(FItems[m], Item);
    if (r == -1) {
      p = m + 1;
      while (p < FCount && FCompare(FItems[p], Item) < 0) ++p;
    } else if (r == 0 || r == 1) {
      p = m - 1;
      while (p >= 0 && FCompare(FItems[p], Item) >= 0) --p;
      ++p;
    } else {
      // The middle item's result must be exactly -1, 0 or 1; the walks themselves look only at the
      // sign.
      Fail(18, "Add - FCompare result undeclared");
    }
  }
  MakeRoom();
  MoveItems(p, p + 1, FCount - p);
  FItems[p] = Item;
  ++FCount;
  return p + FBaseIndex;
}

std::int32_t TWRCollection::Add(std::unique_ptr<TVeltObject> Item) {
  std::int32_t index = Add(Item.get());
  // Released only after the insertion has succeeded; if Add raises, the unique_ptr still frees the
  // object.
  Item.release();
  return index;
}

void TWRCollection::AtInsert(std::int32_t I, TVeltObject* Item) {
  // One index past the last is allowed and appends: with base 1 and three items, 1 to 4 are
  // accepted.
  if (I < FBaseIndex || I > FBaseIndex + FCount) Fail(11, "AtInsert - AIndex out of range");
  if (FSorted) Fail(12, "AtInsert - FSorted = TRUE");
  MakeRoom();
  std::int32_t p = Position(I);
  MoveItems(p, p + 1, FCount - p);
  FItems[p] = Item;
  ++FCount;
}

// Takes the item out without freeing it, even when the collection owns its items, so the caller
// must hold the pointer. The vacated last slot is set to null, and the answer is the new count,
// not an index.
std::int32_t TWRCollection::AtDelete(std::int32_t I) {
  if (!ValidIndex(I)) Fail(19, "AtDelete - AIndex out of range");
  std::int32_t p = Position(I);
  MoveItems(p + 1, p, FCount - p - 1);
  --FCount;
  FItems[FCount] = nullptr;
  return FCount;
}

// The freeing counterpart of AtDelete. The slot is emptied before the items behind it close up.
void TWRCollection::AtClear(std::int32_t I) {
  if (!ValidIndex(I)) Fail(17, "AtClear - AIndex out of range");
  DisposeItem(FItems[Position(I)]);
  FItems[Position(I)] = nullptr;
  AtDelete(I);
}

// Removes the first occurrence without freeing it; an object that is not in the collection is
// ignored.
void TWRCollection::Delete(TVeltObject* Item) {
  std::int32_t i = IndexOf(Item);
  if (i != -1) AtDelete(i);
}

void TWRCollection::Exchange(std::int32_t I1, std::int32_t I2) {
  if (!ValidIndex(I1)) Fail(31, "Exchange - AIndex1 out of range");
  if (!ValidIndex(I2)) Fail(32, "Exchange - AIndex2 out of range");
  std::swap(FItems[Position(I1)], FItems[Position(I2)]);
}

// Puts Item in the slot and answers the one that was there. Nothing is freed, so the caller takes
// charge of the answered object, and no order is checked.
TVeltObject* TWRCollection::ExchangeItem(std::int32_t I, TVeltObject* Item) {
  if (!ValidIndex(I)) Fail(33, "ExchangeItem - AIndex out of range");
  std::swap(FItems[Position(I)], Item);
  return Item;
}

// Puts a copy in the slot for the lifetime of this object. If the index is out of range the
// exchange raises before the list has changed, and the destructor does not run.
TItemStandIn::TItemStandIn(TWRCollection& List, std::int32_t I, std::unique_ptr<TVeltObject> Copy)
    : List_(List), I_(I), Item_(nullptr), Copy_(std::move(Copy)) {
  Item_ = List_.ExchangeItem(I_, Copy_.get());
}

// Puts the original back by index, so the list must not shift its items in between. The copy is
// out of the list by the time the members are destroyed.
TItemStandIn::~TItemStandIn() { List_.ExchangeItem(I_, Item_); }

std::int32_t TWRCollection::IndexOf(const TVeltObject* Item) const {
  // Slots may hold null, but searching for null answers -1 rather than such a slot.
  if (!Item) return -1;
  for (std::int32_t p = 0; p < FCount; ++p)
    if (FItems[p] == Item) return p + FBaseIndex;
  return -1;
}

TVeltObject* TWRCollection::ItemOrNil(std::int32_t I) const {
  return ValidIndex(I) ? FItems[Position(I)] : nullptr;
}

// The test gets the based index and a reference to the slot, so it may replace the item; the
// answer is what the slot holds afterwards.
TVeltObject* TWRCollection::FirstThat(
    const std::function<bool(std::int32_t, TVeltObject*&, TWRCollection&)>& Test) {
  for (std::int32_t p = 0; p < FCount; ++p)
    if (Test(p + FBaseIndex, FItems[p], *this)) return FItems[p];
  return nullptr;
}

void TWRCollection::Clear() {
  if (FDispMode == dmiDispItem)
    for (std::int32_t p = 0; p < FCount; ++p) {
      FreeItem(FItems[p]);
      FItems[p] = nullptr;
    }
  DeleteAll();
}

// Forgets all items without freeing them and keeps the allocated slots. Clear calls it after
// freeing what the collection owns.
void TWRCollection::DeleteAll() {
  std::fill(FItems.begin(), FItems.end(), nullptr);
  FCount = 0;
}

std::int32_t TWRCollection::ClearFromIndex(std::int32_t I) {
  if (!ValidIndex(I)) Fail(15, "ClearFromIndex - AIndex out of range");
  if (FDispMode == dmiDispItem)
    for (std::int32_t p = Position(I); p < FCount; ++p) {
      FreeItem(FItems[p]);
      FItems[p] = nullptr;
    }
  DeleteFromIndex(I);
  FSorted = false;
  return FCount;
}

std::int32_t TWRCollection::DeleteFromIndex(std::int32_t I) {
  if (!ValidIndex(I)) Fail(16, "DeleteFromIndex - AIndex out of range");
  // The count after the cut equals the position of the first item dropped: with base 1, cutting
  // from index 3 leaves 2 items.
  FCount = Position(I);
  std::fill(FItems.begin() + FCount, FItems.end(), nullptr);
  return FCount;
}

namespace {
// Hoare's quicksort with the middle item as pivot; not stable. `TakePivot(m)` keeps item m as the
// pivot, `CompareToPivot(k)` compares item k with it and `Swap(a, b)` exchanges two items. The
// bounds of the inner scans only matter for a compare function that contradicts itself; recursing
// into the smaller part and looping on the larger keeps the depth logarithmic.
template <class TakePivot, class CompareToPivot, class Swap>
void HoareSort(std::int32_t Count, TakePivot take_pivot, CompareToPivot compare, Swap swap) {
  // Sorting 3, 1, 2 takes the middle 1 as pivot. The scans stop at 3 and 1, and the swap gives 1,
  // 3, 2 with i = 1 and j = 0. The left part is finished, so the loop goes on with positions 1 and
  // 2, takes 3 as pivot and swaps to 1, 2, 3.
  std::function<void(std::int32_t, std::int32_t)> sort = [&](std::int32_t L, std::int32_t R) {
    while (true) {
      std::int32_t i = L, j = R;
      take_pivot((L + R) / 2);
      do {
        while (i < R && compare(i) < 0) ++i;
        while (j > L && compare(j) > 0) --j;
        if (i <= j) {
          if (i != j) swap(i, j);
          ++i;
          --j;
        }
      } while (i <= j);
      if (j - L < R - i) {
        if (L < j) sort(L, j);
        if (i >= R) return;
        L = i;
      } else {
        if (i < R) sort(i, R);
        if (L >= j) return;
        R = j;
      }
    }
  };
  sort(0, Count - 1);
}
}  // namespace

// Without an argument the collection's own FCompare is used. FSorted is not changed, so sorting by
// another function leaves the flag as it was.
void TWRCollection::Sort(TItemCompare Compare) {
  if (FCount < 2) return;
  if (!Compare) Compare = FCompare;
  if (!Compare) Fail(20, "Sort - Compare = NIL");
  // The pivot is kept as a pointer to the object, not as a position, because swaps may move it to
  // another slot.
  TVeltObject* pivot = nullptr;
  HoareSort(
      FCount, [&](std::int32_t m) { pivot = FItems[m]; },
      [&](std::int32_t k) { return Compare(FItems[k], pivot); },
      [&](std::int32_t a, std::int32_t b) { std::swap(FItems[a], FItems[b]); });
}

void TWRCollection::Reset() {
  for (std::int32_t p = 0; p < FCount; ++p)
    if (FItems[p]) FItems[p]->Reset();
}

void TWRCollection::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // Loaded items need an owner: in this mode neither the destructor nor Clear would free them.
  if (FDispMode == dmiNoDispItem) Fail(10, "Load - DispMode = dmiNoDispItem");
  ReadVersion(Stream, 0);
  std::int32_t count = ReadInteger(Stream);
  std::int32_t capacity = ReadInteger(Stream);
  // Dividing the bytes left by the shortest item bounds the count before any slot is allocated:
  // with 70 bytes left, more than 10 items cannot be there.
  if (count < 0 || capacity < count || capacity > kMaxCollectionCapacity ||
      count > velt::BytesLeft(Stream) / kShortestStoredObject)
    throw EReadError(kDamagedStreamText);
  Clear();
  // The order matters: SetCapacity resets FStoredCapacity, so the stored value is noted after it.
  // A count of 3 with capacity 100 allocates 19 slots, yet GetCapacity is still to answer for 100.
  SetCapacity(static_cast<std::int32_t>(std::min<std::int64_t>(capacity, ReadCapacityBound(count, 16))));
  FStoredCapacity = capacity;
  for (std::int32_t p = 0; p < count; ++p) {
    FItems[p] = ReadItem(Stream, Context);
    FCount = p + 1;  // what was read so far is freed with the collection when a later item fails
  }
  std::int32_t base = ReadInteger(Stream);
  // The count is at most kMaxCollectionCapacity here, so the test fails exactly when base lies
  // outside 0 to kMaxStoredBaseIndex, the range handed on.
  if (!BaseIndexFits(base, count))
    velt::RequireInRange({velt::WholeValue(base, {0, kMaxStoredBaseIndex}, BaseIndexCaption())});
  FBaseIndex = base;
}

void TWRCollection::Store(TStream& Stream, std::int32_t Context) const {
  if (FDispMode == dmiNoDispItem) Fail(13, "Store - DispMode = dmiNoDispItem");
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, FCount);
  // Writes the capacity the collection stands for, not the slots allocated, so that loading and
  // storing again does not alter the number.
  WriteInteger(Stream, GetCapacity());
  for (std::int32_t p = 0; p < FCount; ++p) WriteItem(Stream, FItems[p], Context);
  WriteInteger(Stream, FBaseIndex);
}

std::unique_ptr<TVeltObject> TWRCollection::Clone(std::int32_t Context) const {
  // A collection that does not own its items is copied by sharing the pointers, since Store
  // refuses this mode.
  if (FDispMode == dmiNoDispItem) return CopyNoDispCollection();
  if (FDispMode != dmiDispItem) Fail(1);
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  auto* c = dynamic_cast<TWRCollection*>(copy.get());
  if (!c) throw EReadError(kDamagedStreamText);
  // Store writes none of these three, so they are carried over by hand.
  c->FSorted = FSorted;
  c->FCompare = FCompare;
  c->FDispMode = FDispMode;
  return copy;
}

// Makes a new collection of the same class that points to the same objects without owning them;
// the originals must outlive their use through it. Any exception on the way is turned into error
// 28.
std::unique_ptr<TWRCollection> TWRCollection::CopyNoDispCollection() const {
  try {
    std::unique_ptr<TVeltObject> fresh(ClassType()->NewInstance());
    std::unique_ptr<TWRCollection> copy(dynamic_cast<TWRCollection*>(fresh.get()));
    if (!copy) throw EVeltException("CopyNoDispCollection");
    fresh.release();
    // Done before the mode changes, so that items the new instance may have made for itself are
    // still freed if it owns them.
    copy->Clear();
    copy->FDispMode = dmiNoDispItem;
    copy->FItems = FItems;
    copy->FStoredCapacity = FStoredCapacity;
    copy->FCount = FCount;
    copy->FBaseIndex = FBaseIndex;
    copy->FSorted = FSorted;
    copy->FCompare = FCompare;
    return copy;
  } catch (...) {
    Fail(28, "CopyNoDispCollection");
  }
}

// Accepts only a collection that owns its items and makes copies through Clone; every failure, a
// wrong mode included, comes out as error 29.
std::unique_ptr<TWRCollection> TWRCollection::CopyDispCollection() const {
  try {
    if (FDispMode != dmiDispItem) throw EVeltException("CopyDispCollection");
    std::unique_ptr<TVeltObject> copy = Clone(0);
    auto* c = dynamic_cast<TWRCollection*>(copy.get());
    if (!c) throw EVeltException("CopyDispCollection");
    copy.release();
    c->FDispMode = dmiDispItem;
    return std::unique_ptr<TWRCollection>(c);
  } catch (...) {
    Fail(29, "CopyDispCollection");
  }
}

// The answer is a set of bits: 1 for the sort settings, 2 for the base, 4 for the count, 8 for the
// items. Bases 0 and 1 with counts 3 and 4 give 2 + 4 = 6. Different counts end the comparison, so
// 4 and 8 never come together, and 8 is set at the first differing item.
std::uint32_t TWRCollection::GetDifferences(const TWRCollection& Other) const {
  std::uint32_t bits = 0;
  if (FSorted != Other.FSorted || FCompare != Other.FCompare) bits |= 1;
  if (FBaseIndex != Other.FBaseIndex) bits |= 2;
  if (FCount != Other.FCount) return bits | 4;
  for (std::int32_t p = 0; p < FCount; ++p) {
    const TVeltObject* a = FItems[p];
    const TVeltObject* b = Other.FItems[p];
    // Items that are only referred to are equal when they are the same object. Owned items are
    // compared by class and content, and a null equals only another null.
    bool differ = FDispMode == dmiNoDispItem ? a != b
                                             : (!a || !b) ? a != b
                                             : a->ClassType() != b->ClassType() || a->Differs(*b) != 0;
    if (differ) return bits | 8;
  }
  return bits;
}

std::uint32_t TWRCollection::Differs(const TVeltObject& Other) const {
  std::uint32_t bits = TVeltObject::Differs(Other);
  if (const auto* o = dynamic_cast<const TWRCollection*>(&Other)) bits |= GetDifferences(*o);
  return bits;
}

// Changes only what GetDifferences reports and answers the differences found before the change,
// joined with those of the base class.
std::uint32_t TWRCollection::Assign(const TVeltObject& Source, std::int32_t Mode) {
  std::uint32_t root = TVeltObject::Assign(Source, Mode);
  const auto* s = dynamic_cast<const TWRCollection*>(&Source);
  if (!s || s == this) return root;
  FDispMode = s->FDispMode;
  std::uint32_t bits = GetDifferences(*s);
  // The sort settings come before the items, because Add below places each item by them.
  if (bits & 1) {
    FCompare = s->FCompare;
    FSorted = s->FSorted;
  }
  if (bits & 2) FBaseIndex = s->FBaseIndex;
  if (FDispMode == dmiNoDispItem) {
    if (bits & (4 | 8)) {
      Clear();
      for (std::int32_t p = 0; p < s->FCount; ++p) Add(s->FItems[p]);
    }
  } else if (bits & 4) {
    Clear();
    for (std::int32_t p = 0; p < s->FCount; ++p)
      Add(s->FItems[p] ? CreateCopy(*s->FItems[p]) : nullptr);
  } else if (bits & 8) {
    // With equal counts the items are updated in place where the classes match, so pointers to
    // them stay valid. The others are replaced by copies.
    for (std::int32_t p = 0; p < FCount; ++p) {
      TVeltObject* from = s->FItems[p];
      TVeltObject*& to = FItems[p];
      if (from && to && from->ClassType() == to->ClassType()) {
        to->Assign(*from, 0);
      } else {
        // The copy is made before the old item is freed, so a failed copy leaves the slot with a
        // valid object.
        std::unique_ptr<TVeltObject> copy = from ? CreateCopy(*from) : nullptr;
        FreeItem(to);
        to = copy.release();
      }
    }
  }
  return root | bits;
}

void TWRCollection::Error(const std::string& Msg) const { RaiseClassError<EWRCollectionError>(ClassType(), Msg); }

std::unique_ptr<TWRCollection> NewCollection() { return std::make_unique<TWRCollection>(); }

// Makes a collection that refers to objects owned elsewhere and never frees them in its destructor
// or Clear.
std::unique_ptr<TWRCollection> NewRefCollection() {
  auto c = std::make_unique<TWRCollection>();
  c->SetDispMode(dmiNoDispItem);
  return c;
}

// ---------------------------------------------------------------------------------------------
// TBitArr

VELT_DEFINE_CLASS(TBitArr, TVeltObject)

void TBitArr::SetCount(std::int32_t N) {
  if (N < 0) Fail(24, "SetCount - AValue < 0");
  // Shrinking within the last word keeps the bits beyond the count, as the stored files expect.
  FData.resize(static_cast<std::size_t>(ByteSize(N) / 4), 0);
  if (N == 0) FData.shrink_to_fit();
  FCount = N;
}

// Splits an index into a 32-bit word and a bit counted from the lowest: index 37 is bit 5 of word
// 1.
void TBitArr::GetIndex(std::int32_t I, std::int32_t& Word, std::int32_t& Bit) const {
  if (!ValidIndex(I)) Fail(25, "GetIndex - Index out of range");
  Word = I / 32;
  Bit = I % 32;
}

void TBitArr::SetBit(std::int32_t I, bool Value) {
  if (!ValidIndex(I)) Fail(26, "SetBit - Index out of range");
  std::uint32_t mask = std::uint32_t{1} << (I % 32);
  if (Value)
    FData[I / 32] |= mask;
  else
    FData[I / 32] &= ~mask;
}

bool TBitArr::GetBit(std::int32_t I) const {
  if (!ValidIndex(I)) Fail(27, "GetBit - Index out of range");
  return (FData[I / 32] >> (I % 32)) & 1;
}

// Fills whole words, so the bits beyond the count in the last word change as well.
void TBitArr::SetAll(bool Value) { std::fill(FData.begin(), FData.end(), Value ? 0xFFFFFFFFu : 0u); }

std::int32_t TBitArr::Add(bool Value) {
  SetCount(FCount + 1);
  // The new bit is written even when it is false, because the word may still hold a bit that an
  // earlier shrink left there.
  SetBit(FCount - 1, Value);
  return FCount - 1;
}

void TBitArr::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  std::int32_t count = ReadInteger(Stream);
  // The size is checked against the stream before SetCount allocates, so an absurd count costs no
  // memory.
  if (count < 0 || ByteSize(count) > velt::BytesLeft(Stream)) throw EReadError(kDamagedStreamText);
  SetCount(count);
  if (count > 0) Stream.ReadBuffer(FData.data(), ByteSize(count));
}

void TBitArr::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, FCount);
  // Whole words are written, including the bits beyond the count.
  if (FCount > 0) Stream.WriteBuffer(FData.data(), ByteSize(FCount));
}

void TBitArr::Error(const std::string& Msg) const { RaiseClassError<EBitArrError>(ClassType(), Msg); }

// ---------------------------------------------------------------------------------------------
// TCustomDataVector

VELT_DEFINE_ABSTRACT_CLASS(TCustomDataVector, TVeltObject)

TCustomDataVector::TCustomDataVector(std::int32_t ASizeItem) {
  if (ASizeItem <= 0) Fail(35, "Create - ASizeItem = 0");
  FSizeItem = ASizeItem;
}

std::uint8_t* TCustomDataVector::Scratch() {
  // Made on first need: most vectors are filled by the inline appends and never use it.
  if (!FScratch) FScratch.reset(new std::uint8_t[static_cast<std::size_t>(FSizeItem)]());
  return FScratch.get();
}

TCustomDataVector::~TCustomDataVector() {
  FScratch.reset();
  // FreeItem of a derived vector has already gone with its level; only the block is left here.
  std::free(FData);
}

// Sets the block to exactly C records and forgets any capacity read from a stream; Load and
// TakeCapacity therefore set FStoredCapacity after calling it. The product is formed in 64 bits so
// that the limit check cannot overflow.
void TCustomDataVector::SetCapacity(std::int32_t C) {
  if (FSizeItem == 0) Fail(36, "SetCapacity - FSizeItem = 0");
  if (C < FCount) Fail(37, "SetCapacity - ACapacity < FCount");
  if (std::int64_t{C} * FSizeItem > kMaxBlockBytes) Fail(38, "SetCapacity - ACapacity overflow");
  FStoredCapacity = 0;
  Resize(C);
}

// Takes over the source's allocated room, but not less than the items already here need. The
// larger capacity it stands for is noted only if it fits the block limit with this vector's item
// size.
void TCustomDataVector::TakeCapacity(const TCustomDataVector& Source) {
  SetCapacity(std::max(FCount, Source.FCapacity));
  if (std::int64_t{Source.GetCapacity()} * FSizeItem <= kMaxBlockBytes) FStoredCapacity = Source.GetCapacity();
}

// Changes only the block and leaves FStoredCapacity alone, so MakeRoom can grow in steps within a
// stored capacity. Growth may move the block, after which earlier pointers from GetItem are no
// longer valid.
void TCustomDataVector::Resize(std::int32_t C) {
  if (C == FCapacity) return;
  if (C == 0) {
    std::free(FData);
    FData = nullptr;
    FCapacity = 0;
    return;
  }
  std::size_t bytes = static_cast<std::size_t>(C) * static_cast<std::size_t>(FSizeItem);
  // The result goes to a separate variable: on failure realloc leaves the old block in place, and
  // FData must still own it.
  void* p = std::realloc(FData, bytes);
  if (!p) throw std::bad_alloc();
  FData = static_cast<std::uint8_t*>(p);
  if (C > FCapacity)
    std::memset(Slot(FCapacity), 0, static_cast<std::size_t>(C - FCapacity) * static_cast<std::size_t>(FSizeItem));
  FCapacity = C;
}

void TCustomDataVector::Grow() { SetCapacity(GetCapacity() + velt::GrowthStep(GetCapacity())); }

// Leaves room for one more record. A stored capacity not yet allocated is used up in steps through
// Resize before Grow raises the capacity itself.
void TCustomDataVector::MakeRoom() {
  if (FCount < FCapacity) return;
  if (FCapacity < GetCapacity())
    Resize(static_cast<std::int32_t>(std::min<std::int64_t>(GetCapacity(), ReadCapacityBound(FCapacity, 16))));
  else
    Grow();
}

void TCustomDataVector::SetCount(std::int32_t N) {
  if (N < 0) Fail(39, "SetCount - ACount < 0");
  if (N > GetCapacity()) SetCapacity(N);
  if (N > FCapacity) Resize(N);
  if (N < FCount) {
    // Records are released while FCount still covers them, so their indexes remain valid for
    // FreeItem. Then the slots are zeroed, ready for a later growth.
    for (std::int32_t p = N; p < FCount; ++p) FreeItem(p + FBaseIndex);
    std::memset(Slot(N), 0, static_cast<std::size_t>(FCount - N) * static_cast<std::size_t>(FSizeItem));
  }
  FCount = N;
}

void TCustomDataVector::SetSorted(bool V) {
  if (V == FSorted) return;
  if (V && FCount > 1) {
    if (!FCompare) Fail(40, "SetSorted - FCompare = NIL");
    // Items already in order stay as they are: the sort does not keep equal items in place, so
    // sorting again could reorder a vector just read back from what it wrote.
    bool ordered = true;
    for (std::int32_t p = 0; ordered && p + 1 < FCount; ++p) ordered = FCompare(Slot(p), Slot(p + 1)) <= 0;
    if (!ordered) Sort(FCompare);
  }
  FSorted = V;
}

void TCustomDataVector::SetBaseIndex(std::int32_t B) {
  if (B < 0) Fail(41, "SetBaseIndex - ABaseIndex<0");
  FBaseIndex = B;
}

void* TCustomDataVector::GetItem(std::int32_t I) const {
  if (!ValidIndex(I)) Fail(42, "GetItem - AIndex out of range");
  return Slot(I - FBaseIndex);
}

void TCustomDataVector::PutItem(std::int32_t I, const void* Record) {
  if (!ValidIndex(I)) Fail(43, "PutItem - AIndex out of range");
  if (FSorted) Fail(44, "PutItem - FSorted = TRUE");
  // The old record is released before it is overwritten. A null Record leaves a zeroed slot.
  FreeItem(I);
  if (Record)
    std::memmove(Slot(I - FBaseIndex), Record, static_cast<std::size_t>(FSizeItem));
  else
    std::memset(Slot(I - FBaseIndex), 0, static_cast<std::size_t>(FSizeItem));
}

// Copies the record aside first, so it may be the very slot that PutItem releases and overwrites.
void TCustomDataVector::SetItem(std::int32_t I, const void* Record) {
  if (!Record) {
    PutItem(I, nullptr);
    return;
  }
  std::memcpy(Scratch(), Record, static_cast<std::size_t>(FSizeItem));
  PutItem(I, FScratch.get());
}

void TCustomDataVector::GetItemTo(std::int32_t I, void* Record) const {
  std::memcpy(Record, GetItem(I), static_cast<std::size_t>(FSizeItem));
}

// Finds the place as TWRCollection::Add does, walking from the middle record, so a new record
// lands in front of its equals. Answers the based index.
std::int32_t TCustomDataVector::Add(const void* Record) {
  std::int32_t p = FCount;
  if (FSorted && FCount > 0) {
    if (!FCompare) Fail(45, "Add - FCompare = NIL");
    std::int32_t m = (FCount - 1) / 2;
    int r = FCompare(Slot(m), Record);
    if (r == -1) {
      p = m + 1;
      while (p < FCount && FCompare(Slot(p), Record) < 0) ++p;
    } else if (r == 0 || r == 1) {
      p = m - 1;
      while (p >= 0 && FCompare(Slot(p), Record) >= 0) --p;
      ++p;
    } else {
      p = m;
    }
  }
  // The record may lie inside the block, which growing moves.
  std::memcpy(Scratch(), Record, static_cast<std::size_t>(FSizeItem));
  MakeRoom();
  // MakeRoom has left at least one free slot, so the records from p on can move up by one; when
  // appending, nothing moves.
  std::memmove(Slot(p + 1), Slot(p), static_cast<std::size_t>(FCount - p) * static_cast<std::size_t>(FSizeItem));
  std::memcpy(Slot(p), FScratch.get(), static_cast<std::size_t>(FSizeItem));
  ++FCount;
  return p + FBaseIndex;
}

void TCustomDataVector::AtInsert(std::int32_t I, const void* Record) {
  if (I < FBaseIndex || I > FBaseIndex + FCount) Fail(46, "AtInsert - AIndex out of range");
  if (FSorted) Fail(47, "AtInsert - FSorted = TRUE");
  // The record is saved before MakeRoom and the shift, since either could move or overwrite it if
  // it lies in this vector.
  std::memcpy(Scratch(), Record, static_cast<std::size_t>(FSizeItem));
  MakeRoom();
  std::int32_t p = I - FBaseIndex;
  std::memmove(Slot(p + 1), Slot(p), static_cast<std::size_t>(FCount - p) * static_cast<std::size_t>(FSizeItem));
  std::memcpy(Slot(p), FScratch.get(), static_cast<std::size_t>(FSizeItem));
  ++FCount;
}

// Releases the record, closes the gap and zeroes the freed last slot, so the slots behind the
// count stay zero. The block keeps its size.
void TCustomDataVector::AtClear(std::int32_t I) {
  if (!ValidIndex(I)) Fail(48, "AtClear - AIndex out of range");
  FreeItem(I);
  std::int32_t p = I - FBaseIndex;
  std::memmove(Slot(p), Slot(p + 1), static_cast<std::size_t>(FCount - p - 1) * static_cast<std::size_t>(FSizeItem));
  --FCount;
  std::memset(Slot(FCount), 0, static_cast<std::size_t>(FSizeItem));
}

// Appends the raw bytes of all records of Other; FreeItem is not involved. Null and empty sources
// change nothing. A sorted vector is sorted once at the end instead of placing each record.
void TCustomDataVector::AddDataVector(const TCustomDataVector* Other) {
  if (!Other || Other->FCount == 0) return;
  if (Other->FSizeItem != FSizeItem) Fail(53, "AddDataVector - SizeItem not identical");
  // Summed in 64 bits, as two int32 counts could overflow before the limit is checked.
  std::int64_t combined = std::int64_t{FCount} + Other->FCount;
  if (combined * FSizeItem > kMaxBlockBytes) Fail(23);
  std::int32_t n = Other->FCount;
  if (combined > FCapacity) {
    // Within a capacity read from a stream only the block grows.
    const auto make_room = [&] {
      if (combined > GetCapacity())
        SetCapacity(static_cast<std::int32_t>(combined));
      else
        Resize(static_cast<std::int32_t>(combined));
    };
    if (Other == this) {
      // Appending a vector to itself: the source block moves when this one grows.
      std::vector<std::uint8_t> copy(Other->FData, Other->FData + std::int64_t{n} * FSizeItem);
      make_room();
      std::memcpy(Slot(FCount), copy.data(), copy.size());
      FCount += n;
      if (FSorted) Sort(FCompare);
      return;
    }
    make_room();
  }
  // No overlap arises even for the vector itself: the source ends where the destination starts.
  std::memmove(Slot(FCount), Other->FData, static_cast<std::size_t>(n) * static_cast<std::size_t>(FSizeItem));
  FCount += n;
  if (FSorted) Sort(FCompare);
}

// Sorts whole records by copying their bytes, so pointers to slots afterwards see other records. A
// null Compare means FCompare.
void TCustomDataVector::Sort(TRecordCompare Compare) {
  if (FCount < 2) return;
  if (!Compare) Compare = FCompare;
  if (!Compare) Fail(54, "Sort - Compare = NIL");
  const std::size_t size = static_cast<std::size_t>(FSizeItem);
  // The pivot is copied out because swaps may overwrite its slot during the pass; the second
  // buffer holds one record while two change places.
  std::unique_ptr<std::uint8_t[]> pivot(new std::uint8_t[size]);
  std::unique_ptr<std::uint8_t[]> swap(new std::uint8_t[size]);
  HoareSort(
      FCount, [&](std::int32_t m) { std::memcpy(pivot.get(), Slot(m), size); },
      [&](std::int32_t k) { return Compare(Slot(k), pivot.get()); },
      [&](std::int32_t a, std::int32_t b) {
        std::memcpy(swap.get(), Slot(a), size);
        std::memcpy(Slot(a), Slot(b), size);
        std::memcpy(Slot(b), swap.get(), size);
      });
}

void TCustomDataVector::Clear() {
  // Each record is released before the block is zeroed. The capacity stays, so refilling needs no
  // new allocation.
  for (std::int32_t p = 0; p < FCount; ++p) FreeItem(p + FBaseIndex);
  if (FData) std::memset(FData, 0, static_cast<std::size_t>(FCapacity) * static_cast<std::size_t>(FSizeItem));
  FCount = 0;
}

// Does nothing for plain records. A derived vector whose records hold resources can release them
// here; it is given a based index, not a position.
void TCustomDataVector::FreeItem(std::int32_t) {}

// Compares raw bytes, padding included, so 0.0 and -0.0 count as different. Answers the first
// match, or -1.
std::int32_t TCustomDataVector::IndexOf(const void* Record) const {
  for (std::int32_t p = 0; p < FCount; ++p)
    if (std::memcmp(Slot(p), Record, static_cast<std::size_t>(FSizeItem)) == 0) return p + FBaseIndex;
  return -1;
}

void TCustomDataVector::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  // Four int32 values in the order count, capacity, item size, base, read in one piece just as
  // Store writes them.
  std::int32_t head[4];
  Stream.ReadBuffer(head, sizeof head);
  if (velt::StreamReadObserved())
    velt::TellStreamRead(Stream, {velt::TStreamRead::Whole, Stream.GetPosition() - std::int64_t{sizeof head}, sizeof head});
  const std::int32_t count = head[0], capacity = head[1], size_item = head[2], base = head[3];
  // Even an empty vector allocates one item (the scratch record), so the item size must be
  // plausible too: no larger than what the stream still holds, or than 64 KiB.
  const std::int64_t left = velt::BytesLeft(Stream);
  // Products are formed in 64 bits. The capacity is held to the block limit and the count to the
  // bytes left, so the sizes computed below fit. Nothing in the vector has changed yet if this
  // raises.
  if (count < 0 || capacity < count || size_item <= 0 || !BaseIndexFits(base, count) ||
      size_item > std::max<std::int64_t>(left, 1 << 16) ||
      std::int64_t{capacity} * size_item > kMaxBlockBytes || std::int64_t{count} * size_item > left)
    throw EReadError(kDamagedStreamText);
  // The old records are released while FSizeItem still describes them. The scratch record goes
  // too, because its length follows the item size.
  SetCount(0);
  SetCapacity(0);
  FSizeItem = size_item;
  FScratch.reset();
  // With count 3, capacity 100 and 24-byte items, 19 records or 456 bytes are allocated; 72 are
  // read and 384 zeroed.
  const auto kept = static_cast<std::int32_t>(std::min<std::int64_t>(capacity, ReadCapacityBound(count, 16)));
  if (kept > 0) {
    // The items are read straight into the new block; only the room behind them is zeroed.
    const std::size_t bytes = static_cast<std::size_t>(kept) * static_cast<std::size_t>(size_item);
    const std::size_t used = static_cast<std::size_t>(count) * static_cast<std::size_t>(size_item);
    FData = static_cast<std::uint8_t*>(std::malloc(bytes));
    if (!FData) throw std::bad_alloc();
    FCapacity = kept;
    std::memset(FData + used, 0, bytes - used);
    try {
      if (count > 0) Stream.ReadBuffer(FData, static_cast<std::int64_t>(used));
    } catch (...) {
      // FCount is still 0 here, so a partial read leaves an empty vector with a zeroed block.
      std::memset(FData, 0, used);
      throw;
    }
  }
  // Set before the observer is told, as it receives this vector and can then reach the items.
  FCount = count;
  if (velt::StreamReadObserved() && count > 0) {
    const auto used = std::int64_t{count} * size_item;
    velt::TellStreamRead(Stream, {velt::TStreamRead::Items, Stream.GetPosition() - used, used, 0, this});
  }
  // Noted last, since the SetCapacity(0) above would have cleared it.
  FStoredCapacity = capacity;
  FBaseIndex = base;
}

// For vectors with a fixed record type. Whether the header is bad, the data ends early or the size
// is wrong, the exception goes on, but the vector is left with item size Size.
void TCustomDataVector::LoadItemsOfSize(TStream& Stream, std::int32_t Context, std::int32_t Size) {
  try {
    TCustomDataVector::Load(Stream, Context);
    if (FSizeItem != Size) throw EReadError(kDamagedStreamText);
  } catch (...) {
    // The typed view would read the items as records of its own size, past the end of the block.
    if (FSizeItem != Size) {
      // Emptied before FSizeItem changes, so no block sized for other records stays behind.
      SetCount(0);
      SetCapacity(0);
      FSizeItem = Size;
      FScratch.reset();
    }
    throw;
  }
}

void TCustomDataVector::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  // The stored capacity is the one GetCapacity answers, so a loaded vector writes back the number
  // it was read with, not its smaller allocation.
  const std::int32_t head[4] = {FCount, GetCapacity(), FSizeItem, FBaseIndex};
  Stream.WriteBuffer(head, sizeof head);
  if (FCount > 0) Stream.WriteBuffer(FData, std::int64_t{FCount} * FSizeItem);
}

void TCustomDataVector::Error(const std::string& Msg) const { RaiseClassError<EDataVectorError>(ClassType(), Msg); }

// ---------------------------------------------------------------------------------------------
// TDataVector

VELT_DEFINE_CLASS(TDataVector, TCustomDataVector)

void TDataVector::Load(TStream& Stream, std::int32_t Context) {
  TCustomDataVector::Load(Stream, Context);
  // This class level has a version number of its own, which follows the records; Store writes it
  // in the same place.
  ReadVersion(Stream, 0);
}

void TDataVector::Store(TStream& Stream, std::int32_t Context) const {
  TCustomDataVector::Store(Stream, Context);
  WriteVersion(Stream, 0);
}

void TDataVector::Error(const std::string& Msg) const { RaiseClassError<EDataVectorError>(ClassType(), Msg); }

std::unique_ptr<TDataVector> NewDataVector(std::int32_t ASizeItem) {
  return std::make_unique<TDataVector>(ASizeItem);
}
