// Sorted insertion and search in the fast vector: binary, allocation-free searches and growth by
// the capacity rule.
#include <benchmark/benchmark.h>

#include <random>

#include "BsFastVector.h"

namespace {

// Both benchmarks order 32-bit keys through this comparer, which must be installed before the
// first sorted insertion or search. One builds a fresh vector from pseudo-random keys in each
// iteration; the other fills a vector once and times lookups alone. Comparing instead of
// subtracting keeps the sign right where x - y would overflow.
int32_t CompareInts(TBsFastVector*, const void* a, const void* b, int32_t, int32_t) {
  const int32_t x = *static_cast<const int32_t*>(a);
  const int32_t y = *static_cast<const int32_t*>(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

void BM_AddSorted(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    TBsFastVector v(sizeof(int32_t));
    v.SetItemCompare(CompareInts);
    v.SetDuplicates(false);
    // Reseeded in every iteration, so each pass inserts the same key sequence.
    std::minstd_rand random(1);
    int32_t found;
    for (int32_t i = 0; i < n; ++i) {
      const auto key = static_cast<int32_t>(random());
      v.AddSorted(&key, found);
    }
    benchmark::DoNotOptimize(v.Count());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddSorted)->Arg(1000)->Arg(10000);

void BM_Find(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  TBsFastVector v(sizeof(int32_t));
  v.SetItemCompare(CompareInts);
  for (int32_t i = 0; i < n; ++i) {
    // Even keys in ascending order, so plain Add leaves the vector sorted.
    const int32_t key = 2 * i;
    v.Add(&key);
  }
  std::minstd_rand random(2);
  for (auto _ : state) {
    // For n = 1000 the keys are 0 to 1998 and the probes 0 to 1999, so odd probes miss.
    const auto key = static_cast<int32_t>(random() % (2 * n));
    benchmark::DoNotOptimize(v.Find(&key));
  }
}
BENCHMARK(BM_Find)->Arg(1000)->Arg(100000);

}  // namespace
