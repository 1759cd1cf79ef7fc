#pragma once
// A chained table of (label, number) pairs: the terrain engine's point labels resolved to the
// point numbers given while the points were read. It owns its nodes; main thread only.

#include <cstdint>
#include <string>
#include <vector>

struct TStringNode {
  std::string Key;
  std::int32_t Index = 0;
};

class TStringIndexHash {
 public:
  // Size buckets; a size below 1 gives one bucket.
  explicit TStringIndexHash(std::int32_t Size);

  // Appends the pair to its key's bucket; a key added twice is kept twice (Find answers the first).
  void Add(const std::string& Key, std::int32_t Index);
  // The number stored with Key (exact, case-sensitive comparison), -1 when it is absent.
  std::int32_t Find(const std::string& Key) const;

  std::int32_t BucketCount() const { return static_cast<std::int32_t>(FBuckets.size()); }
  // The sum of the key's bytes modulo the bucket count.
  std::int32_t Hash(const std::string& Key) const;

 private:
  std::vector<std::vector<TStringNode>> FBuckets;
};
