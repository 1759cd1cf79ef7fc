#include "YMHash.h"

#include <algorithm>

namespace velt::fem {

TKeysIndexHash::TKeysIndexHash(std::int32_t BucketCount)
    : FBuckets(static_cast<std::size_t>(std::max<std::int32_t>(BucketCount, 1)), nullptr) {}

TKeysIndexHash::~TKeysIndexHash() {
  for (TNode* Root : FBuckets) FreeTrie(Root);
}

void TKeysIndexHash::FreeTrie(TNode* Node) {
  if (!Node) return;
  // Iteratively, so that a long key sequence cannot exhaust the stack.
  std::vector<TNode*> Stack{Node};
  while (!Stack.empty()) {
    TNode* N = Stack.back();
    Stack.pop_back();
    Stack.insert(Stack.end(), N->Children.begin(), N->Children.end());
    delete N;
  }
}

std::size_t TKeysIndexHash::Bucket(std::span<const std::int32_t> Keys) const {
  // Keys are non-negative; the sum is taken wide and its magnitude used, so no key set overflows.
  std::int64_t Sum = 0;
  for (std::int32_t K : Keys) Sum += K;
  const std::uint64_t Magnitude = Sum < 0 ? static_cast<std::uint64_t>(-Sum) : static_cast<std::uint64_t>(Sum);
  return static_cast<std::size_t>(Magnitude % FBuckets.size());
}

// The bucket's root holds no key of its own; its children hold the first keys.
bool TKeysIndexHash::Insert(std::int32_t Value, std::span<const std::int32_t> Keys) {
  if (Keys.empty()) return false;
  TNode*& Root = FBuckets[Bucket(Keys)];
  if (!Root) Root = new TNode{-1, -1, {}};
  TNode* Node = Root;
  for (std::int32_t K : Keys) {
    auto It = std::find_if(Node->Children.begin(), Node->Children.end(), [K](const TNode* C) { return C->Key == K; });
    if (It == Node->Children.end()) {
      Node->Children.push_back(new TNode{K, -1, {}});
      Node = Node->Children.back();
    } else {
      Node = *It;
    }
  }
  if (Node->Value != -1) return false;
  Node->Value = Value;
  return true;
}

std::int32_t TKeysIndexHash::Find(std::span<const std::int32_t> Keys) const {
  if (Keys.empty()) return -1;
  const TNode* Node = FBuckets[Bucket(Keys)];
  if (!Node) return -1;
  for (std::int32_t K : Keys) {
    auto It = std::find_if(Node->Children.begin(), Node->Children.end(), [K](const TNode* C) { return C->Key == K; });
    if (It == Node->Children.end()) return -1;
    Node = *It;
  }
  return Node->Value;
}

}  // namespace velt::fem
