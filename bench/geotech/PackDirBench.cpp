// Throughput of the packed folder: a working folder of 200 MiB (twenty 10 MiB result files of
// numbers written as text and as doubles, as the finite-element run leaves them) packed into a
// memory stream and unpacked again. Reported as the folder's bytes per second.
#include "QL_PackDir.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 20;
constexpr std::size_t kFileSize = 10u << 20;

struct Folder {
  fs::path root = fs::temp_directory_path() / ("velt-packdir-bench-" + std::to_string(::getpid()));
  fs::path source = root / "source", target = root / "target";
  TMemoryStream packed;

  Folder() {
    fs::remove_all(root);
    fs::create_directories(source);
    fs::create_directories(target);
    std::uint32_t seed = 12345;
    std::vector<char> data(kFileSize);
    for (int f = 0; f < kFiles; ++f) {
      std::size_t n = 0;
      if (f % 2 == 0) {
        // A result table: node number and three values in exponent form.
        char line[96];
        for (int node = 1; n < kFileSize; ++node) {
          seed = seed * 1664525u + 1013904223u;
          const double u = std::sin(node * 1e-3) * 1e-3 + (seed >> 8) * 1e-13;
          const int len = std::snprintf(line, sizeof line, "%8d %14.6e %14.6e %14.6e\n", node, u, -2 * u, u * u);
          for (int k = 0; k < len && n < kFileSize; ++k) data[n++] = line[k];
        }
      } else {
        // Raw doubles of a smooth field with noise in the last bits.
        for (std::size_t i = 0; n + 8 <= kFileSize; ++i, n += 8) {
          seed = seed * 1664525u + 1013904223u;
          const double v = std::cos(static_cast<double>(i) * 1e-4) * 150.0 + (seed >> 20) * 1e-9;
          std::memcpy(data.data() + n, &v, 8);
        }
      }
      std::ofstream(source / ("vysledky" + std::to_string(f) + ".dat"), std::ios::binary)
          .write(data.data(), static_cast<std::streamsize>(kFileSize));
    }
    PackDirectory(source.string(), packed, nullptr, "");
  }
  ~Folder() { fs::remove_all(root); }
};

Folder& TheFolder() {
  static Folder folder;
  return folder;
}

void BM_PackDirectory200MiB(benchmark::State& state) {
  Folder& f = TheFolder();
  TMemoryStream out;
  for (auto _ : state) {
    out.SetPosition(0);
    PackDirectory(f.source.string(), out, nullptr, "");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFiles * static_cast<std::int64_t>(kFileSize));
  state.counters["ratio"] = static_cast<double>(kFiles * kFileSize) / static_cast<double>(f.packed.GetSize());
}
BENCHMARK(BM_PackDirectory200MiB)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_UnpackDirectory200MiB(benchmark::State& state) {
  Folder& f = TheFolder();
  for (auto _ : state) {
    f.packed.SetPosition(0);
    UnpackDirectory(f.target.string(), f.packed, nullptr, "");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kFiles * static_cast<std::int64_t>(kFileSize));
}
BENCHMARK(BM_UnpackDirectory200MiB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
