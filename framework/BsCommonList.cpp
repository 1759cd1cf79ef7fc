/*
 * Supplies the growth rule, block resizing and binary search for lists of fixed-size items.
 * Callers keep the block pointer and the counts, and pass them in on each call. The search sees
 * items only through indexes given to a compare method.
 */
#include "BsCommonList.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "BsCommon.h"

namespace {
constexpr const char* kUnit = "BsCommonList";

// Only the sign of a comparison counts; taking it first keeps s * result from overflowing.
int32_t SignOf(int32_t value) { return (value > 0) - (value < 0); }
}  // namespace

// Rounds up to 16, then to powers of two up to 1024, then to multiples of 1024: 17 gives 32, 1025
// gives 2048.
int32_t BsCapacityFor(int32_t n) {
  if (n <= 0) return 0;
  if (n <= 16) return 16;
  if (n <= 1024) {
    int32_t capacity = 32;
    while (capacity < n) capacity *= 2;
    return capacity;
  }
  // From this value on, adding 1023 would exceed the 32-bit range.
  if (n >= 0x7FFFFC01) throw std::overflow_error("Integer overflow");
  return (n + 1023) / 1024 * 1024;
}

void BsDynamicAlloc_Realloc(void*& block, int32_t itemSize, int32_t oldCount, int32_t newCount) {
  BS_ASSERT(itemSize > 0, kUnit, 4, "BsDynamicAlloc_Realloc - invalid items size");
  BS_ASSERT(oldCount >= 0 && newCount >= 0, kUnit, 5, "BsDynamicAlloc_Realloc - invalid item counts");
  BS_ASSERT((block == nullptr) == (oldCount <= 0), kUnit, 6,
            "BsDynamicAlloc_Realloc - memory pointer disagrees to item count");
  const auto bytes = static_cast<size_t>(itemSize) * static_cast<size_t>(newCount);
  if (bytes == 0) {
    std::free(block);
    block = nullptr;
    return;
  }
  void* resized = std::realloc(block, bytes);
  // The old block stays valid and still referenced, as the pointer is replaced only on success.
  if (resized == nullptr) throw std::bad_alloc();
  block = resized;
  // New items start zeroed: growing 8-byte items from 16 to 32 clears 128 bytes from offset 128.
  if (newCount > oldCount)
    std::memset(static_cast<uint8_t*>(block) + static_cast<size_t>(itemSize) * static_cast<size_t>(oldCount), 0,
                static_cast<size_t>(itemSize) * static_cast<size_t>(newCount - oldCount));
}

int32_t BsSort_Find(int32_t direction, int32_t prototypeIndex, int32_t low, int32_t* insertPosition,
                    int32_t compareData, TBsItemCompareFunc itemCompare, const TBsCompareMethod& compareMethod,
                    int32_t high) {
  BS_ASSERT(static_cast<bool>(compareMethod), kUnit, 17, "BsSort_Find - no compare method");
  BS_ASSERT(direction == kBsSortAscending || direction == kBsSortDescending, kUnit, 18,
            "BsSort_Find - not available on unsorted data");
  // The sought item must lie outside the searched range.
  BS_ASSERT(!BsInRange(prototypeIndex, low, high), kUnit, 19, "BsSort_Find - find prototype index");
  const int32_t s = direction == kBsSortAscending ? 1 : -1;
  int32_t lo = low;
  int32_t hi = high;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    const int32_t h = s * SignOf(compareMethod(prototypeIndex, mid, compareData, itemCompare));
    if (h == 0) {
      lo = hi = mid;
    } else if (h < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  // An empty range skips the comparison, so the insert position is low and the result low - 1,
  // meaning not found.
  int32_t h = -1;
  if (BsInRange(lo, low, high)) h = s * SignOf(compareMethod(prototypeIndex, lo, compareData, itemCompare));
  if (insertPosition != nullptr) *insertPosition = h > 0 ? lo + 1 : lo;
  return h == 0 ? lo : low - 1;
}
