// Frames per second of the drawing world on a full-HD image: 10^5 line segments, and a hatched
// polygon of 1000 vertices (hatch clipped by a region as on the screen, and cut geometrically as
// for a printer).

#include "RCWinGDI.h"
#include "VGLDraw.h"
#include "VGLFill.h"
#include "VGLLines.h"

#include <QImage>
#include <QLine>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace velt;

struct Frame {
  explicit Frame(int Tag) : image(1920, 1080, QImage::Format_RGB32) {
    canvas = std::make_unique<TCanvas>(&image);
    world = std::make_unique<TDrawWorld>(canvas.get(), nullptr, TDeviceParams{Tag, 96, 96});
    world->SetDeviceRect(TRect{0, 0, 1920, 1080}, TXYRect{});
    world->FitWorldRect(TXYRect{0, 0, 192, 108}, 0, 0, nullptr, nullptr);  // 10 pixels a world unit
  }
  QImage image;
  std::unique_ptr<TCanvas> canvas;
  std::unique_ptr<TDrawWorld> world;
};

// Arg: the largest segment length in pixels (0: both ends anywhere on the image, about 700
// pixels long on average).
std::vector<TXYPt> SegmentEnds(std::int64_t MaxPixels) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> x(0, 192), y(0, 108), u(0, 1);
  const double maxLength = static_cast<double>(MaxPixels) / 10;
  std::vector<TXYPt> ends(200000);
  for (std::size_t i = 0; i < ends.size(); i += 2) {
    ends[i] = TXYPt{x(rng), y(rng)};
    if (maxLength > 0) {
      const double a = 2 * M_PI * u(rng), l = maxLength * u(rng);
      ends[i + 1] = TXYPt{ends[i].X + l * std::cos(a), ends[i].Y + l * std::sin(a)};
    } else {
      ends[i + 1] = TXYPt{x(rng), y(rng)};
    }
  }
  return ends;
}

void BM_Segments(benchmark::State& state) {
  Frame f(0);
  const std::vector<TXYPt> ends = SegmentEnds(state.range(0));
  for (auto _ : state) {
    f.image.fill(Qt::white);
    f.world->BeginDraw(f.world->GetWorldRect(), dtDirect);
    for (std::size_t i = 0; i < ends.size(); i += 2) f.world->LineXY(dfPen, ends[i], ends[i + 1], true);
    f.world->EndDraw(dtDirect);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Segments)->Arg(20)->Arg(0)->Unit(benchmark::kMillisecond);

// The reference for BM_Segments: the same segments, rounded to the same pixels, in one
// QPainter::drawLines call with the canvas pen.
void BM_SegmentsDrawLines(benchmark::State& state) {
  Frame f(0);
  const std::vector<TXYPt> ends = SegmentEnds(state.range(0));
  std::vector<QLine> lines;
  for (std::size_t i = 0; i < ends.size(); i += 2) {
    const TPoint a = f.world->WorldToPixel(ends[i]), b = f.world->WorldToPixel(ends[i + 1]);
    lines.emplace_back(a.X, a.Y, b.X, b.Y);
  }
  QPainter& p = f.canvas->Painter();
  for (auto _ : state) {
    f.image.fill(Qt::white);
    p.setPen(f.canvas->MakePen());
    p.drawLines(lines.data(), static_cast<int>(lines.size()));
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SegmentsDrawLines)->Arg(20)->Arg(0)->Unit(benchmark::kMillisecond);

std::unique_ptr<TFill> Hatch() {
  TLineStyle solid;
  InitLineStyle(0, solid);
  std::vector<std::unique_ptr<TLine>> lines;
  lines.push_back(std::make_unique<TLine>(solid));
  TVarLength spacing, shift;
  FixedVarLength(UnitsValue(unMM, 1), spacing);
  FixedVarLength(UnitsValue(unMM, 0), shift);
  std::vector<std::unique_ptr<TFillPattern>> patterns;
  patterns.push_back(std::make_unique<TFillPattern>(spacing, M_PI / 4, shift, std::move(lines)));
  return std::make_unique<TFill>(std::move(patterns));
}

// A star of 1000 vertices over most of the image.
std::vector<TXYPt> Star() {
  std::vector<TXYPt> pts;
  for (int i = 0; i < 1000; ++i) {
    const double a = 2 * M_PI * i / 1000, r = i % 2 ? 50 : 35;
    pts.push_back(TXYPt{96 + r * std::cos(a), 54 + r * std::sin(a)});
  }
  return pts;
}

void BM_HatchedPolygon(benchmark::State& state) {
  Frame f(static_cast<int>(state.range(0)));
  const auto fill = Hatch();
  const std::vector<TXYPt> star = Star();
  f.world->SetTextColor(clBlue);
  for (auto _ : state) {
    f.image.fill(Qt::white);
    f.world->BeginDraw(f.world->GetWorldRect(), dtDirect);
    f.world->FillPolygonPts(dfPen, *fill, star, true);
    f.world->EndDraw(dtDirect);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HatchedPolygon)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
