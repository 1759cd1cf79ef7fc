#pragma once
// TBsFastVector keeps fixed-size records by value in one contiguous block. It has optional item
// functions for copying (and clearing), comparing and equality, an optional sorted mode that
// inserts by binary search and may refuse duplicates, and one spare slot after the last regular
// slot that serves as the search prototype, so a search needs no buffer and moves nothing.
// Items are raw bytes: only trivially copyable records belong in a vector without a copy function.
// Owned by its creator; used on one thread.

#include <cstdint>

#include "BsClasses.h"
#include "BsCommonList.h"

class TBsFastVector;

// Another vector's contents are reached only through this face.
class IBsFastVector {
 public:
  virtual void GetItemSize(int32_t& size) = 0;
  virtual void GetInfo(int32_t& baseIndex, int32_t& count) = 0;
  virtual void* GetItemsPtr(int32_t index, int32_t count) = 0;

 protected:
  ~IBsFastVector() = default;
};

using TBsItemEqualFunc = bool (*)(TBsFastVector* vector, const void* a, const void* b);
using TBsItemCopyFunc = void (*)(TBsFastVector* vector, const void* source, void* destination, int32_t itemSize);

struct TBsFastVectorItemFuncs {
  TBsItemEqualFunc Equal = nullptr;
  TBsItemCopyFunc Copy = nullptr;
};

// Difference numbers of Differs beyond the base's 1 (different classes).
inline constexpr int kBsDiffBaseIndex = 2;
inline constexpr int kBsDiffCount = 3;
inline constexpr int kBsDiffItems = 4;

class TBsFastVector : public TBsObject, public IBsFastVector {
  BS_CLASS(TBsFastVector, TBsObject)
 public:
  TBsFastVector(int32_t itemSize, const TBsFastVectorItemFuncs* itemFuncs = nullptr);
  ~TBsFastVector() override;

  void Init() override;
  void Assign(TBsObject* source, TBsChangeSet& changes) override;
  void Differs(TBsObject* other, TBsChangeSet& differences) override;

  void GetItemSize(int32_t& size) override { size = itemSize_; }
  void GetInfo(int32_t& baseIndex, int32_t& count) override;
  void* GetItemsPtr(int32_t index, int32_t count) override { return GetItemsEx(index, count); }

  int32_t LowIndex() const { return 0; }
  int32_t HighIndex() const { return count_ - 1; }
  bool IndexValid(int32_t index) const { return index >= 0 && index < count_; }

  int32_t Add(const void* item);
  int32_t Insert(int32_t index, const void* item);
  // Inserts the item at its sorted place; answers the position, or -1 when duplicates are refused
  // and an equal item exists (whose index goes to foundIndex, else -1).
  int32_t AddSorted(const void* item, int32_t& foundIndex);
  int32_t Find(const void* item);
  int32_t Compare(int32_t a, int32_t b, int32_t compareData, TBsItemCompareFunc itemCompare);

  void* GetItems(int32_t index);
  void* GetItemsEx(int32_t index, int32_t n);
  template <class T>
  T& Item(int32_t index) {
    return *static_cast<T*>(GetItems(index));
  }

  int32_t Capacity() const { return capacity_; }
  int32_t Count() const { return count_; }
  int32_t ItemSize() const { return itemSize_; }
  void SetCapacity(int32_t n);
  void SetCount(int32_t n);

  bool Duplicates() const { return duplicates_; }
  void SetDuplicates(bool allowed) { duplicates_ = allowed; }
  void SetItemCompare(TBsItemCompareFunc compare, int32_t compareData = 0) {
    itemCompare_ = compare;
    compareData_ = compareData;
  }

  // The spare slot after the last regular one: all zero bytes between operations (nil when the
  // vector holds no block).
  const void* SpareSlot() const;

 private:
  uint8_t* Slot(int32_t index) const { return static_cast<uint8_t*>(data_) + static_cast<size_t>(index) * itemSize_; }
  void StoreItem(const void* item, int32_t index);
  // Puts the item into the spare slot as a temporary last item, runs the search, takes it out.
  int32_t FindWithPrototype(const void* item, int32_t* insertPosition);

  void* blank_ = nullptr;
  TBsCompareMethod compareMethod_;
  TBsItemEqualFunc itemEqual_ = nullptr;
  TBsItemCopyFunc itemCopy_ = nullptr;
  int32_t capacity_ = 0;
  int32_t count_ = 0;
  int32_t itemSize_ = 0;
  void* data_ = nullptr;
  bool duplicates_ = true;
  TBsItemCompareFunc itemCompare_ = nullptr;
  int32_t compareData_ = 0;
};
