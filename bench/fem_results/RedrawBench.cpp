// A full redraw of the results layer into a 1920 x 1080 picture: iso-areas of 12 bands over the
// deformed mesh with its edges, then the displacement vector at every node, as the analysis mode
// repaints after a zoom. Meshes of 10^4 and 6·10^4 three-node triangles on a structured grid.

#include "BrenzoZ_Vypocet.h"
#include "Brenzo_LayerSmeryVelicin.h"

#include "Brenzo_Base.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "MeshModuleRegistry.h"
#include "VGLDraw.h"
#include "YMIsoHladiny.h"
#include "YMSkala.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "fem_results_bench";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return std::make_unique<QApplication>(argc, argv);
  }();
  return *app;
}

class Shown : public IVypocetZobrazeni, public IBrenzoVypocetFrame {
 public:
  const TQMKVysledky* R = nullptr;
  TSkalaBarev Scale;
  std::vector<TIsoHladinyPlochy> Faces;
  bool VysledkyVypocteny() const override { return true; }
  bool PolygonyPripraveny() const override { return true; }
  const TIsoHladinyPlochy* Plocha(std::int32_t, std::int32_t E) const override { return &Faces[E]; }
  const TSkalaBarev* Skala(std::int32_t) const override { return &Scale; }
  double PosunX(std::int32_t N) const override { return R->GetQuantity(2).Values[N] / 1000; }
  double PosunZ(std::int32_t N) const override { return R->GetQuantity(3).Values[N] / 1000; }
  double Velicina(std::int32_t N) const override { return R->GetQuantity(35).Values[N]; }
  std::string HodnotaText(double) const override { return {}; }
  bool KreslitVsechnyPrvky() const override { return false; }
  std::int32_t GetAnalysisKind() const override { return 0; }
};

void BM_ResultsRedraw1920x1080(benchmark::State& State) {
  App();
  static velt::bench::MeshModuleRegistry Registry;
  const int nx = static_cast<int>(State.range(0)), ny = static_cast<int>(State.range(1));
  TBrenzoBase doc;
  doc.NastaveniKresby = std::make_unique<TBrenzoNastaveniKresby>();
  auto& kresba = static_cast<TBrenzoNastaveniKresby&>(*doc.NastaveniKresby);
  velt::fem::TQMKData& mesh = *doc.SitData;
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) mesh.MeshNodes.push_back({double(i), -double(j)});
  auto node = [nx](int i, int j) { return j * (nx + 1) + i; };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      for (int t = 0; t < 2; ++t) {
        velt::fem::TPrvek e;
        e.Kind = 0;
        e.Nodes = t == 0 ? velt::fem::TIntArray{node(i, j), node(i + 1, j + 1), node(i + 1, j)}
                         : velt::fem::TIntArray{node(i, j), node(i, j + 1), node(i + 1, j + 1)};
        mesh.Elements.push_back(e);
      }
  mesh.MeshValid = true;
  TBrenzoFaze& stage = *doc.GetCurrentStage();
  TQMKVysledky& r = *stage.Vysledky;
  r.AllocateValues(static_cast<std::int32_t>(mesh.MeshNodes.size()));
  r.Stav = TQMKVysledky::kComputed;
  for (std::size_t n = 0; n < mesh.MeshNodes.size(); ++n) {
    const TXYPt p = mesh.MeshNodes[n];
    r.StoreNodeValue(2, static_cast<std::int32_t>(n), 0.5 * std::sin(0.1 * p.X));
    r.StoreNodeValue(3, static_cast<std::int32_t>(n), -0.01 * (p.Y + ny));
    r.StoreNodeValue(35, static_cast<std::int32_t>(n), 20 * p.Y + 5 * std::sin(0.07 * p.X));
  }
  for (std::int32_t q : {2, 3}) r.GetQuantity(q).AbsMax = std::max(std::fabs(r.GetQuantity(q).Max), std::fabs(r.GetQuantity(q).Min));
  stage.StatusUzlu.assign(mesh.MeshNodes.size(), TStatusUzlu{});
  for (TStatusUzlu& s : stage.StatusUzlu) s.AktivniOblast = 1;

  Shown shown;
  shown.R = &r;
  shown.Scale.Setup(12, r.GetQuantity(35).Max, r.GetQuantity(35).Min);
  std::vector<double> bounds;
  for (std::int32_t i = 0; i < shown.Scale.IntervalCountWithSentinels(); ++i) bounds.push_back(shown.Scale.LevelWithSentinels(i));
  for (const velt::fem::TPrvek& e : mesh.Elements) {
    TIsoHladinyPlochy f;
    std::vector<double> v;
    for (std::int32_t n : e.Nodes) {
      f.Body.push_back({mesh.MeshNodes[n].X, mesh.MeshNodes[n].Y, 0});
      v.push_back(r.GetQuantity(35).Values[n]);
    }
    CutFace(f.Body, v, bounds, true, f.IsoPlochy, f.IsoLinie);
    shown.Faces.push_back(std::move(f));
  }

  kresba.SetScheme(2);
  kresba.Plosne = 2;
  kresba.KreslitHranySite = 1;
  kresba.DeformovanaSit = 1;
  kresba.NasobekZkresleni = 10;
  kresba.VektoryPosunu = 1;
  kresba.UvazDefOd1Faze = 1;
  TLayer_Vypocet layer(nullptr);
  layer.Mesh = &mesh;
  layer.Kresba = &kresba;
  layer.Frame = &shown;
  layer.Mode = 1;
  TLayer_SmeryVelicin vectors(nullptr);
  vectors.Document = &doc;
  vectors.Frame = &shown;

  QImage image(1920, 1080, QImage::Format_RGB32);
  TCanvas canvas(&image);
  velt::TDrawWorld world(&canvas, nullptr, velt::TDeviceParams{0, 96, 96});
  world.SetDeviceRect(TRect{0, 0, 1920, 1080}, TXYRect{});
  world.FitWorldRect(TXYRect{-1, -double(ny) - 1, double(nx) + 1, 1}, 0, 0, nullptr, nullptr);
  for (auto _ : State) {
    image.fill(Qt::white);
    for (std::int32_t i = 0; i < layer.GetItemCount(); ++i) layer.ItemDraw(&world, i, TXYRect{});
    for (std::int32_t i = 0; i < vectors.GetItemCount(); ++i) vectors.ItemDraw(&world, i, TXYRect{});
    benchmark::DoNotOptimize(image.constBits());
  }
  State.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
  State.counters["triangles"] = static_cast<double>(mesh.Elements.size());
}
BENCHMARK(BM_ResultsRedraw1920x1080)->Args({100, 50})->Args({200, 150})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
