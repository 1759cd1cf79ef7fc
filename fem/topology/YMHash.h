#pragma once
// Maps a sequence of non-negative integers (the ordered node numbers of an edge or face, say) to an
// index: buckets by the sum of the keys, each bucket a trie that follows the keys one per level.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace velt::fem {

class TKeysIndexHash {
 public:
  // At least one bucket is kept.
  explicit TKeysIndexHash(std::int32_t BucketCount);
  ~TKeysIndexHash();
  TKeysIndexHash(const TKeysIndexHash&) = delete;
  TKeysIndexHash& operator=(const TKeysIndexHash&) = delete;

  // Stores Value under the sequence; false (the stored value kept) when the sequence already
  // carries a value. A proper prefix of a stored sequence has no value of its own until it is
  // inserted: its insertion succeeds. An empty sequence is refused with false.
  bool Insert(std::int32_t Value, std::span<const std::int32_t> Keys);
  // The stored value, or -1.
  std::int32_t Find(std::span<const std::int32_t> Keys) const;

 private:
  struct TNode {
    std::int32_t Key;
    std::int32_t Value = -1;
    std::vector<TNode*> Children;
  };
  static void FreeTrie(TNode* Node);
  std::size_t Bucket(std::span<const std::int32_t> Keys) const;

  std::vector<TNode*> FBuckets;
};

}  // namespace velt::fem
