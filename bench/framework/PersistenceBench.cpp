// Throughput of the object stream for a large record vector and of the data-file checksum.
#include "FClasses.h"
#include "KVTypes.h"
#include "WRStream.h"
#include "WRSystem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The vector benchmarks stream this many points through memory, writing them or reading them back,
// while the last one runs the checksum over a stream filled once before timing. All three report
// bytes per second, counting only the payload.
constexpr std::int32_t kPoints = 1'000'000;

std::unique_ptr<TDataVector> MakePoints() {
  auto v = std::make_unique<TDataVector>(static_cast<std::int32_t>(sizeof(TXYPt)));
  v->SetCapacity(kPoints);
  for (std::int32_t i = 0; i < kPoints; ++i) {
    TXYPt p{i * 0.5, -i * 0.25};
    v->Add(&p);
  }
  return v;
}

void BM_WriteDataVector(benchmark::State& state) {
  auto v = MakePoints();
  TMemoryStream stream;
  for (auto _ : state) {
    // Rewinding makes each iteration overwrite the same bytes; without it the stream would grow
    // with every pass.
    stream.SetPosition(0);
    WriteObject(stream, v.get(), 0);
    benchmark::DoNotOptimize(stream.Memory());
  }
  // Counts 16 bytes a point, 16,000,000 per iteration.
  state.SetBytesProcessed(state.iterations() * std::int64_t{kPoints} * 16);
}
BENCHMARK(BM_WriteDataVector)->Unit(benchmark::kMillisecond);

void BM_ReadDataVector(benchmark::State& state) {
  auto v = MakePoints();
  TMemoryStream stream;
  WriteObject(stream, v.get(), 0);
  for (auto _ : state) {
    stream.SetPosition(0);
    auto back = ReadObject(stream, 0);
    benchmark::DoNotOptimize(back.get());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t{kPoints} * 16);
}
BENCHMARK(BM_ReadDataVector)->Unit(benchmark::kMillisecond);

void BM_DataFileChecksum64MiB(benchmark::State& state) {
  constexpr std::int64_t kBytes = 64 << 20;
  TMemoryStream stream;
  WriteDataFileHeader(stream, 0x10000005, 1);
  std::vector<std::uint8_t> block(1 << 20);
  // The cast keeps the low byte: i = 2 gives 269, stored as 13. As 131 is odd, the pattern runs
  // through all 256 values before repeating.
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 131 + 7);
  // 64 blocks of 1 MiB make up kBytes; the header written before them is left out of the rate.
  for (int i = 0; i < 64; ++i) stream.WriteBuffer(block.data(), static_cast<std::int64_t>(block.size()));
  for (auto _ : state) benchmark::DoNotOptimize(ComputeDataFileCRC(stream));
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_DataFileChecksum64MiB)->Unit(benchmark::kMillisecond);

}  // namespace
