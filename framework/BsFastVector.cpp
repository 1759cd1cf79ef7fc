/*
 * Stores fixed-size records in one heap block, in insertion or sorted order. Items enter through
 * Add, Insert or AddSorted, which grow the block through SetCapacity, and leave through SetCount,
 * which can shrink it again. Sorted calls lend the sought item to the slot after the last one, so
 * that BsSort_Find can compare by index through Compare. SetItemCompare has to come before sorted
 * calls on a vector with items, because Init clears the compare function.
 */
#include "BsFastVector.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr const char* kUnit = "BsFastVector";
constexpr int kNumber = 999;
}  // namespace

TBsFastVector::TBsFastVector(int32_t itemSize, const TBsFastVectorItemFuncs* itemFuncs) {
  TBsFastVector::Init();
  if (itemFuncs != nullptr) {
    itemEqual_ = itemFuncs->Equal;
    itemCopy_ = itemFuncs->Copy;
  }
  // A zeroed record that SetCount copies over dropped items, so that the copy function can let go
  // of what they held.
  if (itemCopy_ != nullptr && itemSize > 0) blank_ = std::calloc(1, static_cast<size_t>(itemSize));
  itemSize_ = itemSize;
}

TBsFastVector::~TBsFastVector() {
  // Items are cleared through blank_, so blank_ must be freed after this call.
  SetCount(0);
  std::free(data_);
  data_ = nullptr;
  std::free(blank_);
}

void TBsFastVector::Init() {
  inherited::Init();
  // A vector put back into its initial state gives up its items and its block.
  if (data_ != nullptr) {
    SetCount(0);
    std::free(data_);
  }
  compareMethod_ = [this](int32_t a, int32_t b, int32_t compareData, TBsItemCompareFunc compare) {
    return Compare(a, b, compareData, compare);
  };
  capacity_ = 0;
  count_ = 0;
  data_ = nullptr;
  duplicates_ = true;
  itemCompare_ = nullptr;
  compareData_ = 0;
}

void TBsFastVector::GetInfo(int32_t& baseIndex, int32_t& count) {
  baseIndex = 0;
  count = count_;
}

void TBsFastVector::StoreItem(const void* item, int32_t index) {
  if (itemCopy_ != nullptr)
    itemCopy_(this, item, Slot(index), itemSize_);
  else
    BsMoveMem(item, Slot(index), itemSize_);
}

int32_t TBsFastVector::Add(const void* item) {
  if (count_ == capacity_) SetCapacity(count_ + 1);
  ++count_;
  StoreItem(item, count_ - 1);
  return count_ - 1;
}

int32_t TBsFastVector::Insert(int32_t index, const void* item) {
  BS_ASSERT(index >= 0 && index <= count_, kUnit, kNumber, "TBsFastVector.Insert - invalid index");
  if (count_ == capacity_) SetCapacity(count_ + 1);
  const int32_t oldCount = count_;
  ++count_;
  // Moves from the back because the ranges overlap: with 5 items and index 2, slots 2 to 4 go to 3
  // to 5.
  if (index < oldCount) BsMoveMemBackward(Slot(index), Slot(index + 1), (oldCount - index) * itemSize_);
  if (itemCopy_ != nullptr) {
    // The slot still holds the bytes of the item just moved up. Zeroing them keeps the copy
    // function from treating them as an old value to release, which would harm the moved item.
    BsFillMem(Slot(index), itemSize_, 0);
    itemCopy_(this, item, Slot(index), itemSize_);
  } else {
    BsMoveMem(item, Slot(index), itemSize_);
  }
  return index;
}

int32_t TBsFastVector::FindWithPrototype(const void* item, int32_t* insertPosition) {
  // Raising the count lets the prototype pass the index check in Compare. It lands at the old
  // count, which is the slot at capacity_ only when the vector is full. The bytes are borrowed
  // without itemCopy_, hence the plain zeroing afterwards. Callers must have items, as an empty
  // vector may have no block.
  ++count_;
  const int32_t prototype = count_ - 1;
  BsMoveMem(item, Slot(prototype), itemSize_);
  // The spare slot is zeroed and the count restored even when the comparison raises.
  struct Restore {
    TBsFastVector& v;
    int32_t prototype;
    ~Restore() {
      BsFillMem(v.Slot(prototype), v.itemSize_, 0);
      --v.count_;
    }
  } restore{*this, prototype};
  return BsSort_Find(kBsSortAscending, prototype, 0, insertPosition, compareData_, itemCompare_, compareMethod_,
                     prototype - 1);
}

int32_t TBsFastVector::AddSorted(const void* item, int32_t& foundIndex) {
  int32_t position = 0;
  if (count_ == 0) {
    foundIndex = -1;
  } else {
    foundIndex = FindWithPrototype(item, &position);
    // An equal item blocks the insert only when duplicates are refused; otherwise position stands
    // and the new item joins its equals.
    if (!duplicates_ && IndexValid(foundIndex)) position = -1;
  }
  if (position >= 0) Insert(position, item);
  return position;
}

int32_t TBsFastVector::Find(const void* item) {
  if (count_ == 0) return -1;
  return FindWithPrototype(item, nullptr);
}

int32_t TBsFastVector::Compare(int32_t a, int32_t b, int32_t compareData, TBsItemCompareFunc itemCompare) {
  BS_ASSERT(IndexValid(a) && IndexValid(b), kUnit, kNumber, "TBsFastVector.Compare - index out of range");
  BS_ASSERT(itemCompare != nullptr, kUnit, kNumber, "TBsFastVector.Compare - no compare function");
  return itemCompare(this, Slot(a), Slot(b), compareData, itemSize_);
}

void* TBsFastVector::GetItems(int32_t index) {
  BS_ASSERT(IndexValid(index), kUnit, kNumber, "TBsFastVector.GetItems - index out of range");
  return Slot(index);
}

void* TBsFastVector::GetItemsEx(int32_t index, int32_t n) {
  BS_ASSERT(n >= 0, kUnit, kNumber, "TBsFastVector.GetItemsEx - invalid count");
  // Written as a subtraction so that index + n cannot overflow. With 5 items and index 3, n = 2
  // passes (1 <= 1) and n = 3 fails (2 <= 1). For n = 0 the index goes unchecked.
  if (n > 0)
    BS_ASSERT(IndexValid(index) && n - 1 <= count_ - 1 - index, kUnit, kNumber,
              "TBsFastVector.GetItemsEx - invalid range");
  return data_ != nullptr ? Slot(index) : nullptr;
}

const void* TBsFastVector::SpareSlot() const { return data_ != nullptr ? Slot(capacity_) : nullptr; }

void TBsFastVector::SetCapacity(int32_t n) {
  // A request below the count is raised to it, so no item is cut off.
  const int32_t capacity = BsCapacityFor(n > count_ ? n : count_);
  if (capacity == capacity_) return;
  // The old count is the capacity without its spare slot, so a growing block zeroes the former
  // spare slot again.
  BsDynamicAlloc_Realloc(data_, itemSize_, capacity_, capacity > 0 ? capacity + 1 : 0);
  capacity_ = capacity;
}

void TBsFastVector::SetCount(int32_t n) {
  BS_ASSERT(n >= 0, kUnit, kNumber, "TBsFastVector.SetCount - invalid count");
  if (n > count_) {
    if (n > capacity_) SetCapacity(n);
    count_ = n;
  } else if (n < count_) {
    if (itemCopy_ != nullptr)
      for (int32_t i = n; i < count_; ++i) itemCopy_(this, blank_, Slot(i), itemSize_);
    count_ = n;
    // Shrinks only below a quarter of the capacity, so a count swinging around one step does not
    // reallocate each time: at 64, 16 items keep the block and 15 give it up. The 64-bit product
    // avoids overflow.
    if (4 * static_cast<int64_t>(n) < capacity_) SetCapacity(n);
  }
}

void TBsFastVector::Assign(TBsObject* source, TBsChangeSet& changes) {
  IBsFastVector* other = nullptr;
  if (!BsSupports(source, other)) {
    inherited::Assign(source, changes);
    return;
  }
  int32_t otherSize = 0;
  other->GetItemSize(otherSize);
  BS_ASSERT(otherSize == itemSize_, kUnit, kNumber, "TBsFastVector.Assign - different item sizes");
  int32_t baseIndex = 0;
  int32_t count = 0;
  other->GetInfo(baseIndex, count);
  BS_ASSERT(baseIndex == 0, kUnit, kNumber, "TBsFastVector.Assign - FastVector does not support BaseIndex");
  TBsChangeSet ignored;
  BeginChange(ignored);
  try {
    inherited::Assign(source, ignored);
    SetCount(count);
    if (count > 0) {
      if (itemCopy_ != nullptr) {
        for (int32_t i = 0; i < count; ++i) itemCopy_(this, other->GetItemsPtr(i, 1), Slot(i), itemSize_);
      } else if (other != static_cast<IBsFastVector*>(this)) {
        BsMoveMem(other->GetItemsPtr(0, count), Slot(0), count * itemSize_);
      }
    }
  } catch (...) {
    EndChange(ignored);
    throw;
  }
  EndChange(changes);
}

void TBsFastVector::Differs(TBsObject* other, TBsChangeSet& differences) {
  IBsFastVector* vector = nullptr;
  const bool isVector = BsSupports(other, vector);
  if (isVector) {
    int32_t otherSize = 0;
    vector->GetItemSize(otherSize);
    BS_ASSERT(otherSize == itemSize_, kUnit, kNumber, "TBsFastVector.Assign - different item sizes");
  }
  inherited::Differs(other, differences);
  if (!isVector) return;
  int32_t baseIndex = 0;
  int32_t count = 0;
  vector->GetInfo(baseIndex, count);
  if (baseIndex != 0) BsSetInclude(differences, kBsDiffBaseIndex);
  if (count != count_) BsSetInclude(differences, kBsDiffCount);
  // Differing positions or numbers already rule out equal items, so kBsDiffItems is set without
  // comparing them.
  if (baseIndex != 0 || count != count_) {
    BsSetInclude(differences, kBsDiffItems);
    return;
  }
  if (count == 0) return;
  // Without an equality function the raw bytes decide, so records that differ only in padding
  // count as different.
  if (itemEqual_ != nullptr) {
    for (int32_t i = 0; i < count; ++i) {
      if (!itemEqual_(this, vector->GetItemsPtr(i, 1), Slot(i))) {
        BsSetInclude(differences, kBsDiffItems);
        return;
      }
    }
  } else if (!BsSameMem(vector->GetItemsPtr(0, count), Slot(0), count * itemSize_)) {
    BsSetInclude(differences, kBsDiffItems);
  }
}
