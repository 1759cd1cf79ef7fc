// One redraw of the mesh-generation mode into a 1920 x 1080 picture: the mesh, the regions hatched
// with their soils and labelled, the corrected topology's nodes and lines with their numbers, as
// the canvas repaints after a zoom. A model of two soil layers over 30 m, meshed
// with an element side that gives about 3·10^4 triangles.

#include "BrenzoZ_InputFrame.h"
#include "BrenzoZ_Oblasti.h"
#include "BrenzoZ_Vypocet.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Base.h"
#include "Brenzo_LayerUzlyLinie.h"
#include "Brenzo_Oblasti.h"
#include "MeshModuleRegistry.h"
#include "OffscreenBenchModel.h"
#include "QLZ_NastaveniRozhrani_2D.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "VGLDraw.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using velt::bench::AddLevelInterface;

QApplication& App() { return velt::bench::OffscreenApp("fem_mesh_mode_bench"); }

struct MeshModeScene {
  explicit MeshModeScene(double Side) {
    doc.SetWorldRange(-15, 15);
    doc.GetRozhrani()->XMin = -15;
    doc.GetRozhrani()->XMax = 15;
    TQLZemina* soils[2];
    for (TQLZemina*& soil : soils) {
      std::int32_t index = -1;
      soil = new TQLZemina();
      doc.SetZemina(index, soil);
    }
    AddLevelInterface(doc, 0, soils[0]);
    AddLevelInterface(doc, -4, soils[1]);
    doc.ProfilChanged();
    doc.SitData->Sit_Delka = Side;
    doc.TopologyChanged(true, true);
    doc.GenerateMesh();
    for (std::int32_t r = 0; r < doc.GetCurrentStage()->Oblasti->GetCount(); ++r)
      doc.GetCurrentStage()->Oblasti->GetItem(r)->Zemina = soils[r % 2];
    sit.OblastiKorigKreslit = sit.OblastiKorigPopis = {true, true};
    sit.UzlyKorigKreslit = sit.UzlyKorigPopis = {true, true};
    sit.LinieKorigKreslit = sit.LinieKorigPopis = {true, true};
    profil.KreslitVzorekPriPrirazeni = true;
    for (::TQelLayer* l : std::initializer_list<::TQelLayer*>{&oblasti, &uzly, &linie}) l->SetActive(true);
    oblasti.SetDocument(&doc);
    oblasti.Sit = &sit;
    oblasti.Profil = &profil;
    oblasti.StageInput = true;
    uzly.SetDocument(&doc);
    uzly.Settings = &sit;
    linie.SetDocument(&doc);
    linie.Settings = &sit;
    // The mesh itself under everything, as the mode shows it.
    doc.NastaveniKresby = std::make_unique<TBrenzoNastaveniKresby>();
    mesh.Mesh = doc.SitData.get();
    mesh.Kresba = static_cast<TBrenzoNastaveniKresby*>(doc.NastaveniKresby.get());
    mesh.Mode = 0;
    mesh.SetActive(true);
  }
  void Draw(velt::TWorld& World) {
    for (::TQelLayer* l : std::initializer_list<::TQelLayer*>{&mesh, &oblasti, &uzly, &linie})
      for (std::int32_t i = 0; i < l->GetItemCount(); ++i) l->ItemDraw(&World, i, TXYRect{});
  }
  TBrenzoBase doc;
  TNastaveniVysledkySit sit;
  TNastaveniRozhrani_2D profil;
  TLayer_Vypocet mesh{nullptr};
  velt::brenzo::TLayer_Oblasti oblasti{nullptr};
  velt::brenzo::TLayer_Uzly uzly{nullptr};
  velt::brenzo::TLayer_Linie linie{nullptr};
};

void BM_MeshModeRedraw1920x1080(benchmark::State& State) {
  App();
  static velt::bench::MeshModuleRegistry Registry;
  // Side 0.175 m over the 30 m by 10 m model gives about 3·10^4 triangles.
  MeshModeScene scene(0.175);
  QImage image(1920, 1080, QImage::Format_RGB32);
  TCanvas canvas(&image);
  velt::TDrawWorld world(&canvas, nullptr, velt::TDeviceParams{0, 96, 96});
  world.SetDeviceRect(TRect{0, 0, 1920, 1080}, TXYRect{});
  world.FitWorldRect(TXYRect{-16, -11, 16, 1}, 0, 0, nullptr, nullptr);
  for (auto _ : State) {
    image.fill(Qt::black);
    world.BeginDraw(world.GetWorldRect(), velt::dtDirect);
    scene.Draw(world);
    world.EndDraw(velt::dtDirect);
    benchmark::DoNotOptimize(image.constBits());
  }
  State.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
  State.counters["elements"] = static_cast<double>(scene.doc.SitData->Elements.size());
}
BENCHMARK(BM_MeshModeRedraw1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
