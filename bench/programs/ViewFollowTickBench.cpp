// One tick of a program window's timer while the model does not change: the drawing is updated
// (as a computation's progress, an unlocked redraw or a refreshed frame updates it) with nothing
// in it changed, then the window ticks and the events it posts run. The window follows the model
// only when its drawing changed, so a tick costs the same over the tunnel lining job's mesh as over
// an empty drawing.
//
// The lining job: the ground x -25 ... 25 m under the terrain at z 0, 60 m deep, one elastic soil,
// meshed with an element length of 0.6 m (about 3.7 * 10^4 nodes), shown in the tunnel program's
// window in its generation mode at 1024 x 768. The empty drawing: the same window over a new job.
// BM_TickOverTheLiningJob times its ticks each beside a tick of an empty window and reports
// ratio_to_empty, their ratio (the target: at most 2).

#include "BrenzoZ_Main.h"
#include "Brenzo_Base.h"
#include "Brenzo_Sit.h"
#include "GDESchem.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "MeshModuleRegistry.h"
#include "OffscreenBenchModel.h"
#include "QLPrograms.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "Vozev_Base.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using velt::bench::AddLevelInterface;

QApplication& App() { return velt::bench::OffscreenApp("view_follow_tick_bench"); }

// The lining job's ground and mesh by the document's own calls.
void EnterTheLiningJob(TVozevBase& Doc) {
  Doc.SetWorldRange(-25, 25);
  Doc.GetRozhrani()->XMin = Doc.XMin;
  Doc.GetRozhrani()->XMax = Doc.XMax;
  auto* soil = new TQLZemina();
  soil->Nazev = "Zemina";
  soil->MaterModel = 0;
  soil->E_Pruznosti = soil->Edef = 100;
  soil->ny = 0.3;
  soil->gama = soil->gama_sat = 20;
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  Doc.HloubkaPod = 60;
  AddLevelInterface(Doc, 0, soil);
  Doc.ProfilChanged();
  Doc.SitData->Sit_Delka = 0.6;
  Doc.TopologyChanged(true, true);
  Doc.GenerateMesh();
}

// The tunnel program's window, shown at 1024 x 768 in its generation mode.
struct TunnelWindow {
  explicit TunnelWindow(bool LiningJob) {
    App();
    static velt::bench::MeshModuleRegistry Registry;
    ProgramVariant = 2;
    velt::FileType = 2;
    velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
    velt::SetModuleVersionInfo({"VELT", "Vozev", "VELT Vozev", "1.0.0.0"});
    velt::SetCommandLineArgs({"Kavrin"});
    Form = std::make_unique<velt::brenzo::TForm_Main>();
    Form->resize(1024, 768);
    Form->show();
    QApplication::processEvents();
    if (auto* doc = dynamic_cast<TVozevBase*>(Form->GetDocument()); doc && LiningJob) {
      EnterTheLiningJob(*doc);
      Elements = static_cast<double>(doc->SitData->Elements.size());
    }
    // The generation mode shows the mesh; a job without ground stays in the interfaces.
    if (LiningJob) Form->ModeClick(velt::brenzo::kModeGenerace);
    Form->ReinitializeWorld();
    Form->GDESchema->Refresh();
    // The window settles: the drawing painted, the view fitted, the change followed.
    for (int i = 0; i < 3; ++i) Tick();
  }
  ~TunnelWindow() {
    Form.reset();
    velt::SetCommandLineArgs({});
    velt::fem::SetTunnelStageClass(nullptr);
    velt::FileType = 0;
    ProgramVariant = 1;
  }
  void Tick() {
    Form->GDESchema->Update();
    Form->TimerTimer();
    QApplication::processEvents();
  }
  std::unique_ptr<velt::brenzo::TForm_Main> Form;
  double Elements = 0;
};

using Clock = std::chrono::steady_clock;

void BM_TickOverAnEmptyDrawing(benchmark::State& State) {
  TunnelWindow window(false);
  for (auto _ : State) window.Tick();
}
BENCHMARK(BM_TickOverAnEmptyDrawing)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The lining job's ticks timed, each beside a tick of the empty window: a machine that gets busier
// during the run slows both alike.
void BM_TickOverTheLiningJob(benchmark::State& State) {
  TunnelWindow empty(false);
  TunnelWindow lining(true);
  double liningSeconds = 0, emptySeconds = 0;
  for (auto _ : State) {
    const Clock::time_point start = Clock::now();
    lining.Tick();
    const Clock::time_point between = Clock::now();
    empty.Tick();
    const Clock::time_point end = Clock::now();
    const double tick = std::chrono::duration<double>(between - start).count();
    liningSeconds += tick;
    emptySeconds += std::chrono::duration<double>(end - between).count();
    State.SetIterationTime(tick);
  }
  State.counters["elements"] = lining.Elements;
  State.counters["empty_tick_us"] = 1e6 * emptySeconds / static_cast<double>(State.iterations());
  State.counters["ratio_to_empty"] = emptySeconds > 0 ? liningSeconds / emptySeconds : 0;
}
BENCHMARK(BM_TickOverTheLiningJob)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
