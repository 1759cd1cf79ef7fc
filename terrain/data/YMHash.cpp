/*
 * Maps labels to numbers through a fixed set of buckets; Add and Find both go through Hash, so a
 * lookup scans one bucket in insertion order.
 */
#include "YMHash.h"

#include <algorithm>

TStringIndexHash::TStringIndexHash(std::int32_t Size) : FBuckets(static_cast<std::size_t>(std::max(Size, 1))) {}

std::int32_t TStringIndexHash::Hash(const std::string& Key) const {
  // The order of bytes does not count: "AB" and "BA" both sum to 131 and share a bucket, where
  // Find tells them apart by the whole key.
  std::uint64_t sum = 0;
  for (unsigned char c : Key) sum += c;
  return static_cast<std::int32_t>(sum % FBuckets.size());
}

void TStringIndexHash::Add(const std::string& Key, std::int32_t Index) {
  FBuckets[static_cast<std::size_t>(Hash(Key))].push_back({Key, Index});
}

std::int32_t TStringIndexHash::Find(const std::string& Key) const {
  for (const TStringNode& node : FBuckets[static_cast<std::size_t>(Hash(Key))])
    if (node.Key == Key) return node.Index;
  return -1;
}
