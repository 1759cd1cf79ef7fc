// Saving and opening a finite-element data file as the program does it (header, document, desktop
// block, packed working folder): four stages on a mesh of 6·10^4 three-node triangles (a structured
// grid of 200 by 150 squares), each stage with stress results at every node and a working folder
// of four 2 MiB solver files. Reported in seconds per save and per open.
#include "Brenzo_Base.h"
#include "Brenzo_DataFile.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "FClasses.h"
#include "GridMesh.h"
#include "MeshModuleRegistry.h"
#include "QLZ_NastaveniKresby.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kKind = 0x10000010;

struct Job {
  velt::bench::MeshModuleRegistry registry;
  fs::path file = fs::temp_directory_path() / ("velt-datafile-bench-" + std::to_string(::getpid()) + ".qmk");
  std::unique_ptr<TBrenzoBase> doc = std::make_unique<TBrenzoBase>();
  TNastaveniCommon common;
  TNastaveniDesktop desktop;

  Job() {
    desktop.Add(&common);
    constexpr int nx = 200, ny = 150;
    velt::fem::TQMKData& mesh = *doc->SitData;
    velt::bench::FillGridMesh(mesh, nx, ny, 0.1);
    // One region of every element.
    auto* region = new velt::fem::TQMKOblast(&mesh, true);
    for (std::size_t e = 0; e < mesh.Elements.size(); ++e) region->Elements.push_back(static_cast<std::int32_t>(e));
    mesh.Regions->Add(region);
    while (doc->GetStages().GetCount() < 4) doc->AddFaze();
    doc->Soubor = file.string();
    doc->UkladatInfoOVypoctu = true;
    doc->RenameFazeFiles();
    std::vector<char> data(2u << 20);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>((i * 2654435761u) >> 13);
    for (std::int32_t s = doc->GetStages().GetBaseIndex(); s <= doc->GetStages().GetLastIndex(); ++s) {
      TBrenzoFaze& stage = *doc->GetFaze(s);
      TQMKVysledky& r = *stage.Vysledky;
      r.AllocateValues(static_cast<std::int32_t>(mesh.MeshNodes.size()));
      r.Stav = TQMKVysledky::kComputed;
      for (std::size_t n = 0; n < mesh.MeshNodes.size(); ++n)
        for (std::int32_t q : {2, 3, 35})
          r.StoreNodeValue(q, static_cast<std::int32_t>(n), std::sin(0.01 * static_cast<double>(n) * q) * (s + 1));
      for (const std::string* name : {&stage.SouborRestartOut, &stage.SouborLog, &stage.SouborLogStab,
                                      &stage.SouborRestartIter})
        std::ofstream(*name, std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
    }
  }
  ~Job() {
    std::error_code ec;
    fs::remove(file, ec);
  }

  void Save() {
    velt::SaveDataFile(file.string(), {kKind, 2, "bench"}, [&](TStream& Stream) {
      WriteObject(Stream, doc.get(), 0);
      desktop.Store(Stream);
      WriteBrenzoWorkFolder(Stream, *doc, false, nullptr);
    });
  }
  std::unique_ptr<TBrenzoBase> Open() {
    std::unique_ptr<TBrenzoBase> read;
    velt::OpenDataFile(file.string(), {kKind, std::numeric_limits<std::int32_t>::max(), "bench"},
                       [&](TStream& Stream, std::int32_t Version) {
                         read = velt::ReadObjectAs<TBrenzoBase>(Stream, kBrenzoFileTypeFE);
                         desktop.LoadFromStream(Stream);
                         ReadBrenzoWorkFolder(Stream, *read, Version, nullptr);
                       });
    read->Loaded();
    return read;
  }
};

Job& TheJob() {
  static Job job;
  return job;
}

void BM_SaveFourStages60kElements(benchmark::State& State) {
  Job& job = TheJob();
  for (auto _ : State) job.Save();
  State.counters["bytes"] = static_cast<double>(fs::file_size(job.file));
}
BENCHMARK(BM_SaveFourStages60kElements)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_OpenFourStages60kElements(benchmark::State& State) {
  Job& job = TheJob();
  job.Save();
  for (auto _ : State) {
    std::unique_ptr<TBrenzoBase> read = job.Open();
    benchmark::DoNotOptimize(read.get());
  }
}
BENCHMARK(BM_OpenFourStages60kElements)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
