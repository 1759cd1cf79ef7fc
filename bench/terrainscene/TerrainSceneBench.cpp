// A generated terrain model of 501 x 1001 points (1,000,000 triangles) with its square grid and
// contour lines, drawn by the terrain scene's layers into a 1024 x 768 framebuffer object, beside
// the reference of the scene library's benchmark: the same triangles from one vertex array.
// Run under xvfb-run -a.
#include "RiruzZ_Scene.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"

#include <QApplication>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using namespace velt::riruz;
using namespace velt::scene3d;

constexpr int kWidth = 1024, kHeight = 768;
constexpr int NX = 501, NY = 1001;
constexpr double kCx = 250, kCy = 500, kWave = 20, kAmplitude = 5;

// Rings of waves about the model's centre: the contour lines are circles.
double Height(double X, double Y) { return kAmplitude * std::sin(std::hypot(X - kCx, Y - kCy) / kWave); }

struct TBench {
  TTerrainViewFlags Flags{false, false, false};
  TTRData Data;
  TTRConfigData Config;
  TTerrainScene Scene{Flags, nullptr};
  QImage Canvas{16, 16, QImage::Format_RGB32};
  std::unique_ptr<TWorld3D> World;
  std::unique_ptr<QOpenGLFramebufferObject> Fbo;
  std::vector<float> Array;
  std::size_t ContourPoints = 0;

  TBench() {
    Data.PracovniOknoMin = {0, 0};
    Data.PracovniOknoMax = {NX - 1.0, NY - 1.0};
    TArrayOfTrianlge3D Triangles;
    Triangles.reserve(2u * (NX - 1) * (NY - 1));
    auto P = [](int I, int J) { return TXYZPt{double(I), double(J), Height(I, J)}; };
    for (int I = 0; I + 1 < NX; ++I)
      for (int J = 0; J + 1 < NY; ++J) {
        Triangles.push_back({{P(I, J), P(I + 1, J), P(I + 1, J + 1)}});
        Triangles.push_back({{P(I, J), P(I + 1, J + 1), P(I, J + 1)}});
      }
    for (const TTriangle3D& T : Triangles)
      for (const TXYZPt& Q : T.P) Array.insert(Array.end(), {float(Q.X), float(Q.Y), float(Q.Z)});
    Data.Trojuhelniky.push_back(std::move(Triangles));
    // The square grid of step 1: a line along every row and every column of points.
    std::vector<TPole3DBodu> Grid;
    for (int J = 0; J < NY; ++J) {
      TPole3DBodu L;
      for (int I = 0; I < NX; ++I) L.push_back(P(I, J));
      Grid.push_back(std::move(L));
    }
    for (int I = 0; I < NX; ++I) {
      TPole3DBodu L;
      for (int J = 0; J < NY; ++J) L.push_back(P(I, J));
      Grid.push_back(std::move(L));
    }
    Data.SitRozhrani.push_back(std::move(Grid));
    // Contours every 0.5 m, every fifth one a main (red) line: the circles of radius r where the
    // height reaches the level, cut into runs inside the working window, a point per unit of arc.
    const double RMax = std::hypot(kCx, kCy) + 1;
    for (int K = -9; K <= 9; ++K) {
      const double Level = 0.5 * K, A = std::asin(Level / kAmplitude);
      for (double Base = 0; Base < RMax; Base += 2 * std::numbers::pi * kWave)
        for (double R : {Base + kWave * A, Base + kWave * (std::numbers::pi - A)}) {
          if (R <= 0 || R > RMax) continue;
          const int N = std::max(16, int(2 * std::numbers::pi * R));
          TTRPolygonVrstevnice Line{std::uint8_t(K % 5 == 0), {}};
          for (int S = 0; S <= N; ++S) {
            const double T = 2 * std::numbers::pi * S / N, X = kCx + R * std::cos(T), Y = kCy + R * std::sin(T);
            if (X >= 0 && X <= NX - 1 && Y >= 0 && Y <= NY - 1) {
              Line.Body.push_back({X, Y, Level});
            } else if (!Line.Body.empty()) {
              ContourPoints += Line.Body.size();
              Data.Vrstevnice.push_back(std::move(Line));
              Line = {std::uint8_t(K % 5 == 0), {}};
            }
          }
          if (Line.Body.size() > 1) {
            ContourPoints += Line.Body.size();
            Data.Vrstevnice.push_back(std::move(Line));
          }
        }
    }
    Data.ModelVygenerovan = true;
    Config.Trojuhelniky->Vrstvy.clear();
    auto Surface = std::make_unique<TTRConfigVrstva>();
    Surface->Zobrazovat = true;
    Surface->Barva = 0x00FF00;
    Config.Trojuhelniky->Vrstvy.push_back(std::move(Surface));
    Config.Vrstevnice->Zobrazovat = true;
    Config.CtvercovaSit->Zobrazovat = true;
    Scene.Host.Data = [this] { return &Data; };
    Scene.Host.Config = [this] { return &Config; };
    Scene.PrizpusobitPriKresleni = false;

    World = std::make_unique<TWorld3D>(&Canvas, MakeWorldOptions(1, {96, 96}, 24, false));
    World->GetContext();
    World->MakeCurrent();
    Fbo = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, QOpenGLFramebufferObject::CombinedDepthStencil);
    Fbo->bind();
    World->SetViewport({0, 0, kWidth - 1, kHeight - 1}, {0, 0, 0, 0}, kHeight - 1);
    World->SetBox({{0, 0, -5}, {NX - 1.0, NY - 1.0, 5}});
    World->SetView({250, 500, 0}, 0, 1, {20, 0, -30}, -3000, 0.2);
    World->SetTextHeight(kSceneTextHeight);
  }
  void BeginFrame() {
    glViewport(0, 0, kWidth, kHeight);
    World->ClearBuffers(0x000000);
    World->SetProjection(nullptr);
    World->SetModelView(true);
  }
  // One frame of the scene as a view paints it: every layer in collection order.
  void DrawScene() {
    BeginFrame();
    Scene.Schema().DrawLayers(*World, {0, 0, kWidth, kHeight}, kOpenGLPaintMask);
    glFinish();
  }
};

TBench& Bench() {
  static TBench B;
  return B;
}

// Filled surface, its grid and the contours (the drawing of a generated model).
void BM_TerrainLayers(benchmark::State& State) {
  TBench& B = Bench();
  B.Config.Trojuhelniky->Solid = true;
  B.Config.CtvercovaSit->Zobrazovat = true;
  B.Config.Vrstevnice->Zobrazovat = true;
  for (auto _ : State) B.DrawScene();
  State.counters["triangles"] = double(B.Data.Trojuhelniky[0].size());
  State.counters["contour_points"] = double(B.ContourPoints);
}
BENCHMARK(BM_TerrainLayers)->Unit(benchmark::kMillisecond)->UseRealTime();

// The filled surface alone, to set beside the reference.
void BM_TerrainFillsOnly(benchmark::State& State) {
  TBench& B = Bench();
  B.Config.Trojuhelniky->Solid = true;
  B.Config.CtvercovaSit->Zobrazovat = false;
  B.Config.Vrstevnice->Zobrazovat = false;
  for (auto _ : State) B.DrawScene();
}
BENCHMARK(BM_TerrainFillsOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The grid and contours as the view shows them while it is rotated (pass 2: grids for the fills).
void BM_TerrainWhileRotating(benchmark::State& State) {
  TBench& B = Bench();
  B.Config.Trojuhelniky->Solid = true;
  B.Config.CtvercovaSit->Zobrazovat = false;
  B.Config.Vrstevnice->Zobrazovat = true;
  B.World->SetDrawPurpose(2);
  for (auto _ : State) B.DrawScene();
  B.World->SetDrawPurpose(0);
}
BENCHMARK(BM_TerrainWhileRotating)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference of the scene library's benchmark: the same triangles from one vertex array.
void BM_DrawArraysReference(benchmark::State& State) {
  TBench& B = Bench();
  for (auto _ : State) {
    B.BeginFrame();
    B.World->SetColor(0x00FF00);
    glNormal3d(0, 0, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, B.Array.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(B.Array.size() / 3));
    glDisableClientState(GL_VERTEX_ARRAY);
    glFinish();
  }
}
BENCHMARK(BM_DrawArraysReference)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* App = new QApplication(argc, argv);
  (void)App;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
