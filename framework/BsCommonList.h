#pragma once
// Block allocation, the capacity rule and the sorted search under the fast vector.

#include <cstdint>
#include <functional>

class TBsFastVector;

// Compares two items of a vector: negative, zero or positive.
using TBsItemCompareFunc = int32_t (*)(TBsFastVector* vector, const void* a, const void* b, int32_t compareData,
                                       int32_t itemSize);
// Compares the items at two indices of one list with the given item-compare function.
using TBsCompareMethod = std::function<int32_t(int32_t a, int32_t b, int32_t compareData, TBsItemCompareFunc compare)>;

inline constexpr int32_t kBsSortAscending = 1;
inline constexpr int32_t kBsSortDescending = 2;

// Items a block holds for n items: 16 up to 16, then doubling to 1024, then multiples of 1024.
int32_t BsCapacityFor(int32_t n);

// Resizes the block to itemSize * newCount bytes (nil for 0) and zeroes the items added.
void BsDynamicAlloc_Realloc(void*& block, int32_t itemSize, int32_t oldCount, int32_t newCount);

// Binary search for the item at prototypeIndex among low..high sorted in the given direction.
// Answers the index of an equal item or low - 1; insertPosition (when given) receives where the
// prototype would be inserted.
int32_t BsSort_Find(int32_t direction, int32_t prototypeIndex, int32_t low, int32_t* insertPosition,
                    int32_t compareData, TBsItemCompareFunc itemCompare, const TBsCompareMethod& compareMethod,
                    int32_t high);
