// Writing and reading an owning collection of 10^5 small objects (a name, two reals and a
// number each) through the object stream: into memory, and straight to a file on disk. Streaming
// straight to a file should cost about what streaming through memory costs.
#include "FClasses.h"
#include "WRStream.h"
#include "WRSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The benchmarks stream one collection of this many items, built before timing starts, through
// WriteObject and ReadObject. The memory and file variants differ only in the stream, so their
// item rates compare directly. Items are rebuilt through the class registration below, which has
// to run before the first read.
constexpr std::int32_t kItems = 100'000;

class TBenchItem : public TVeltObject {
  VELT_CLASS(TBenchItem)
  TBenchItem() = default;
  TBenchItem(double X, double Y, std::int32_t N) : FX(X), FY(Y), FN(N) {}

  // Reads the fields in the order Store writes them, but starts at the version: the class name
  // must already have been consumed when this is called.
  void Load(TStream& Stream, std::int32_t) override {
    ReadVersion(Stream, 0);
    FX = ReadDouble(Stream);
    FY = ReadDouble(Stream);
    FN = ReadInteger(Stream);
  }
  void Store(TStream& Stream, std::int32_t) const override {
    WriteString(Stream, ClassName());
    WriteVersion(Stream, 0);
    WriteDouble(Stream, FX);
    WriteDouble(Stream, FY);
    WriteInteger(Stream, FN);
  }

 private:
  double FX = 0, FY = 0;
  std::int32_t FN = 0;
};
VELT_DEFINE_CLASS(TBenchItem, TVeltObject)
const bool Registered = (RegisterPersistentClass(TBenchItem::StaticClass()), true);

std::unique_ptr<TWRCollection> MakeItems() {
  auto c = NewCollection();
  // The final count is known, so capacity is set once before the additions.
  c->SetCapacity(kItems);
  for (std::int32_t i = 0; i < kItems; ++i) c->Add(new TBenchItem(i * 0.5, -i * 0.25, i));
  return c;
}

// The process id keeps concurrent runs apart. Both file benchmarks of one process get the same
// path, so each removes the file when it ends.
std::filesystem::path ScratchFile() {
  return std::filesystem::temp_directory_path() / ("velt-objstream-" + std::to_string(::getpid()) + ".bin");
}

void BM_WriteCollectionToMemory(benchmark::State& state) {
  auto c = MakeItems();
  for (auto _ : state) {
    TMemoryStream stream;
    WriteObject(stream, c.get(), 0);
    benchmark::DoNotOptimize(stream.Memory());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_WriteCollectionToMemory)->Unit(benchmark::kMillisecond);

void BM_WriteCollectionToFile(benchmark::State& state) {
  auto c = MakeItems();
  const auto path = ScratchFile();
  for (auto _ : state) {
    TFileStream stream(path, fmCreate);
    WriteObject(stream, c.get(), 0);
    // Closing inside the loop makes it part of the measured time.
    stream.Close();
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_WriteCollectionToFile)->Unit(benchmark::kMillisecond);

void BM_ReadCollectionFromMemory(benchmark::State& state) {
  auto c = MakeItems();
  TMemoryStream stream;
  WriteObject(stream, c.get(), 0);
  for (auto _ : state) {
    // The stream stands at its end after the write and after each read, so it is rewound first.
    stream.SetPosition(0);
    // The result is released at the end of the iteration, so destroying the objects is timed too.
    auto back = ReadObject(stream, 0);
    benchmark::DoNotOptimize(back.get());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ReadCollectionFromMemory)->Unit(benchmark::kMillisecond);

void BM_ReadCollectionFromFile(benchmark::State& state) {
  auto c = MakeItems();
  const auto path = ScratchFile();
  {
    // The inner scope ends the writing stream before the loop opens the file for reading.
    TFileStream stream(path, fmCreate);
    WriteObject(stream, c.get(), 0);
    stream.Close();
  }
  for (auto _ : state) {
    TFileStream stream(path, fmOpenRead);
    auto back = ReadObject(stream, 0);
    benchmark::DoNotOptimize(back.get());
  }
  std::filesystem::remove(path);
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ReadCollectionFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
