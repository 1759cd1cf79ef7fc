// A terrain of 501 x 1001 points (1,000,000 triangles) drawn by the world into a 1024 x 768
// framebuffer object: immediately, through a display list, and (the reference) from one vertex
// array by glDrawArrays; then PickPoint and ZoomAll on that scene. Run under xvfb-run -a.
#include "World3D.h"

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace velt::scene3d;

constexpr int kWidth = 1024, kHeight = 768;

struct TScene {
  QImage Canvas{16, 16, QImage::Format_RGB32};
  std::unique_ptr<TWorld3D> World;
  std::unique_ptr<QOpenGLFramebufferObject> Fbo;
  std::vector<TXYZPt> Triangles;
  std::vector<float> Array;

  TScene() {
    // A gently rolling terrain, 1 unit between points.
    constexpr int NX = 501, NY = 1001;
    auto Z = [](int I, int J) { return 5 * std::sin(I * 0.05) * std::cos(J * 0.03); };
    Triangles.reserve(6u * (NX - 1) * (NY - 1));
    for (int I = 0; I + 1 < NX; ++I)
      for (int J = 0; J + 1 < NY; ++J) {
        const TXYZPt A{double(I), double(J), Z(I, J)}, B{double(I + 1), double(J), Z(I + 1, J)},
            C{double(I + 1), double(J + 1), Z(I + 1, J + 1)}, D{double(I), double(J + 1), Z(I, J + 1)};
        Triangles.insert(Triangles.end(), {A, B, C, A, C, D});
      }
    for (const TXYZPt& P : Triangles) Array.insert(Array.end(), {float(P.X), float(P.Y), float(P.Z)});
    World = std::make_unique<TWorld3D>(&Canvas, MakeWorldOptions(1, {96, 96}, 24, false));
    World->GetContext();
    World->MakeCurrent();
    Fbo = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, QOpenGLFramebufferObject::CombinedDepthStencil);
    Fbo->bind();
    World->SetViewport({0, 0, kWidth - 1, kHeight - 1}, {0, 0, 0, 0}, kHeight - 1);
    World->SetBox({{0, 0, -5}, {NX - 1.0, NY - 1.0, 5}});
    World->SetView({250, 500, 0}, 0, 1, {20, 0, -30}, -3000, 0.2);
    World->OnDrawSelect = [this](TWorld3D& W, TDrawSelectInfo&) {
      glLoadName(1000001);
      W.DrawTriangles(Triangles, 0, 1);
    };
    static TScene* Self = this;
    RegisterDisplayList("BenchTerrain", [](TWorld3D& W, const std::string&, std::int32_t) {
      W.DrawTriangles(Self->Triangles, 0, 1);
    }, 0);
  }
  void BeginFrame() {
    glViewport(0, 0, kWidth, kHeight);
    World->ClearBuffers(0xFFFFFF);
    World->SetProjection(nullptr);
    World->SetModelView(false);
    World->SetColor(0x808080);
  }
};

TScene& Scene() {
  static TScene S;
  return S;
}

void BM_DrawTrianglesImmediate(benchmark::State& State) {
  TScene& S = Scene();
  for (auto _ : State) {
    S.BeginFrame();
    S.World->DrawTriangles(S.Triangles, 0, 1);
    glFinish();
  }
}
BENCHMARK(BM_DrawTrianglesImmediate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawTrianglesList(benchmark::State& State) {
  TScene& S = Scene();
  S.BeginFrame();
  S.World->DrawList("BenchTerrain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1});  // compiles it once
  for (auto _ : State) {
    S.BeginFrame();
    S.World->DrawList("BenchTerrain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
    glFinish();
  }
}
BENCHMARK(BM_DrawTrianglesList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: the same triangles from one vertex array.
void BM_DrawArraysReference(benchmark::State& State) {
  TScene& S = Scene();
  for (auto _ : State) {
    S.BeginFrame();
    glNormal3d(0, 0, 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, S.Array.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(S.Array.size() / 3));
    glDisableClientState(GL_VERTEX_ARRAY);
    glFinish();
  }
}
BENCHMARK(BM_DrawArraysReference)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PickPoint(benchmark::State& State) {
  TScene& S = Scene();
  for (auto _ : State) {
    std::int32_t Layer = -1, Item = -1;
    TXYZPt P;
    benchmark::DoNotOptimize(S.World->PickPoint(kSelectAttributes, {0, 0}, Layer, Item, P));
  }
}
BENCHMARK(BM_PickPoint)->Unit(benchmark::kMillisecond)->UseRealTime();

// One pass of the fit's probes: the whole view in the selection mode that draws outlines.
void BM_FitProbe(benchmark::State& State) {
  TScene& S = Scene();
  const TXYRect All{-100000, -100000, 100000, 100000};
  for (auto _ : State) {
    TSelectionBuffer Hits;
    S.World->RunSelection(3, false, kSelectAttributes, &All, -1, {}, Hits);
    benchmark::DoNotOptimize(Hits.size());
  }
}
BENCHMARK(BM_FitProbe)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_ZoomAll(benchmark::State& State) {
  TScene& S = Scene();
  for (auto _ : State) S.World->ZoomAll();
}
BENCHMARK(BM_ZoomAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* App = new QGuiApplication(argc, argv);
  (void)App;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
