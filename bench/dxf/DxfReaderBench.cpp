// The DXF reader on a drawing of 10^5 entities, half LINE and half ARC, chained end to end so that
// every end point is merged with the next entity's start. Beside it the outside reader ezdxf's
// readfile on the same file (Debian's python3-ezdxf, timed inside the interpreter so that its
// start-up does not count); the counter ratio_to_ezdxf says how many times faster ours is.
#include "DXFReader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
constexpr int kEntities = 100000;

// A temporary folder holding the drawing, removed at exit.
class Drawing {
 public:
  Drawing() {
    std::string pattern = (fs::temp_directory_path() / "dxfbench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    file_ = (folder_ / "chain.dxf").string();
    std::ofstream out(file_, std::ios::binary);
    out << "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  0\r\nENDSEC\r\n"
           "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    char buffer[512];
    double x = 0;
    for (int i = 0; i < kEntities; ++i) {
      if (i % 2 == 0) {  // a line of length 1 along x
        std::snprintf(buffer, sizeof buffer,
                      "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n%.6f\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                      " 11\r\n%.6f\r\n 21\r\n0.0\r\n 31\r\n0.0\r\n",
                      x, x + 1);
        x += 1;
      } else {  // a half circle of radius 0.5 over the next unit
        std::snprintf(buffer, sizeof buffer,
                      "  0\r\nARC\r\n  8\r\n0\r\n 10\r\n%.6f\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                      " 40\r\n0.5\r\n 50\r\n180.0\r\n 51\r\n0.0\r\n",
                      x + 0.5);
        x += 1;
      }
      out << buffer;
    }
    out << "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  }
  ~Drawing() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const std::string& File() const { return file_; }

 private:
  fs::path folder_;
  std::string file_;
};

const Drawing& TheDrawing() {
  static const Drawing drawing;
  return drawing;
}

// Seconds ezdxf's readfile takes on the drawing, the best of three; 0 when ezdxf cannot run.
double EzdxfSeconds() {
  static const double seconds = [] {
    const std::string command =
        "/usr/bin/python3 -c \"import sys, time, ezdxf\n"
        "best = 1e9\n"
        "for _ in range(3):\n"
        "    t = time.perf_counter(); ezdxf.readfile(sys.argv[1]); best = min(best, time.perf_counter() - t)\n"
        "print(best)\" '" +
        TheDrawing().File() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return 0.0;
    char line[64] = {0};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    ::pclose(pipe);
    return read ? std::atof(line) : 0.0;
  }();
  return seconds;
}

void BM_ReadDxf(benchmark::State& state) {
  auto reader = velt::dxf::NewPirellReader();
  const std::string& file = TheDrawing().File();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    double scale = 1.0;
    velt::com::ComPtr<velt::com::IUnknown> geometry;
    bool ok = false;
    reader->ReadDxf(file, velt::dxf::kDxfUsePlan, 0, &scale, nullptr, geometry.Put(), nullptr, &ok);
    if (!ok) state.SkipWithError("the drawing was not read");
    benchmark::DoNotOptimize(geometry);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["entities_per_s"] =
      benchmark::Counter(static_cast<double>(kEntities) * state.iterations(), benchmark::Counter::kIsRate);
  const double ours = total / static_cast<double>(state.iterations());
  const double theirs = EzdxfSeconds();
  if (theirs > 0 && ours > 0) state.counters["ratio_to_ezdxf"] = theirs / ours;
}
BENCHMARK(BM_ReadDxf)->Unit(benchmark::kMillisecond);

void BM_EzdxfReadfile(benchmark::State& state) {
  const double seconds = EzdxfSeconds();
  if (seconds <= 0) {
    state.SkipWithError("python3-ezdxf is missing");
    return;
  }
  for (auto _ : state) state.SetIterationTime(seconds);
  state.counters["entities_per_s"] = benchmark::Counter(kEntities / seconds);
}
BENCHMARK(BM_EzdxfReadfile)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
