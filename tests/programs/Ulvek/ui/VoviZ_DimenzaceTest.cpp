// The facing-design drawing: the one extent of both courses under "Sr&ovnat měřítko", the four
// columns side by side, the lift lines of every row but the last, and nothing without the frame.
#include "GraphicsTestUtil.h"
#include "QL_RadaBodu.h"
#include "UlvekWindow.h"
#include "VGLWorld.h"
#include "VGLBuffer.h"
#include "VGLViewD.h"
#include "VoviZ_Dimenzace.h"
#include "GDESchem.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace velt;
using namespace velt::vovi;
using ulvektest::MessageLog;
using ulvektest::Window;

std::unique_ptr<TQLRadaBodu> Course(std::initializer_list<std::pair<double, double>> Points) {
  auto row = std::make_unique<TQLRadaBodu>();
  for (auto [x, y] : Points) {
    const TBodRady p = MakeBodRady(true, x, y);
    row->Add(&p);
  }
  return row;
}

TEST(VoviFacingDrawing, OneExtentForBothCourses) {
  // Moments 12.3 and -40.6 round to 41, the shear stays within 35: V = 41, the scale step above
  // it 50, the extent twice that.
  const auto moment = Course({{0, 12.3}, {1, -40.6}, {2, 0}});
  const auto shear = Course({{0, 35}, {1, -35}, {2, 10}});
  EXPECT_EQ(TLayerVoviDimenzace::CommonExtent(moment.get(), shear.get()), 100);
  // Without courses each takes its own scale.
  EXPECT_EQ(TLayerVoviDimenzace::CommonExtent(nullptr, nullptr), -1);
}

TEST(VoviFacingDrawing, FourColumnsSideBySide) {
  // Shown 400 wide inside a whole 420 wide: gaps of 20 and columns of (400 - 3 x 20) / 4 = 85.
  const TXYRect shown{10, 0, 410, 100}, whole{0, 0, 420, 100};
  const double left[] = {10, 115, 220, 325};
  for (int k = 1; k <= 4; ++k) {
    const TXYRect c = TLayerVoviDimenzace::Column(shown, whole, k);
    EXPECT_DOUBLE_EQ(c.X1, left[k - 1]) << k;
    EXPECT_DOUBLE_EQ(c.X2, left[k - 1] + 85) << k;
    EXPECT_EQ(c.Y1, 0);
    EXPECT_EQ(c.Y2, 100);
  }
}

// A world that remembers every line with its pen.
struct TLine {
  TColor Colour;
  TPenStyle Style;
  TXYPt A, B;
};
class RecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    Lines.push_back({GetPenColor(), GetPenStyle(), ResolveWorldPt(A), ResolveWorldPt(B)});
    TWorld::Line(Flags, A, B, Hit);
  }
  std::vector<TLine> Lines;
};

TEST(VoviFacingDrawing, TheColumnsHoldTheirDrawingsAndTheLastRowHasNoLiftLine) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  TForm_Main& f = *w.Form;
  TLayerVoviDimenzace& layer = *f.LayerDimenzace;
  EXPECT_EQ(layer.GetItemCount(), 0);
  w.Button(kModeDimenzace)->click();
  ASSERT_EQ(f.CurrentMode(), kModeDimenzace);
  ASSERT_EQ(layer.GetItemCount(), 5);
  ASSERT_NE(layer.Moment, nullptr);
  ASSERT_NE(layer.Posouvajici, nullptr);
  // Colours of their own, so that each part is told apart.
  TNastaveniDimenzace& s = *layer.Settings;
  s.BarvaKonstrukce = 0x0000FE;
  s.BarvaHrebiky = 0x00FE00;
  s.BarvaSpocteneHodnoty = 0xFE00FE;

  test::ImageWorldOf<RecordingWorld> iw(840, 400, 96, 96, 1);
  RecordingWorld& world = *iw.world;
  world.SetMapping(TXYPt{0, 0}, 1.0, 1, 0);
  const TXYRect shown = world.GetWorldRect(), whole = world.GetDrawWorldRect();
  auto columnOf = [&](const TLine& L) {
    for (int k = 1; k <= 4; ++k) {
      const TXYRect c = TLayerVoviDimenzace::Column(shown, whole, k);
      const double lo = std::min(c.X1, c.X2) - 1e-6, hi = std::max(c.X1, c.X2) + 1e-6;
      if (std::min(L.A.X, L.B.X) >= lo && std::max(L.A.X, L.B.X) <= hi) return k;
    }
    return 0;
  };
  for (std::int32_t item = 1; item <= 4; ++item) {
    SCOPED_TRACE(item);
    world.Lines.clear();
    layer.ItemDraw(&world, item, shown);
    ASSERT_FALSE(world.Lines.empty());
    // Every line of the structure, the supports and the courses stands in its item's column.
    for (const TLine& l : world.Lines)
      if (l.Colour == s.BarvaKonstrukce || l.Colour == s.BarvaHrebiky || l.Colour == s.BarvaSpocteneHodnoty)
        EXPECT_EQ(columnOf(l), item) << l.A << " " << l.B;
    if (item == 1) {
      // Three rows: the lift lines of the first two, dotted in the nails' colour.
      const auto lifts = std::count_if(world.Lines.begin(), world.Lines.end(), [&](const TLine& l) {
        return l.Colour == s.BarvaHrebiky && l.Style == psDot;
      });
      ASSERT_EQ(w.Doc().GetHrebiky().GetCount(), 3);
      EXPECT_EQ(lifts, 2);
      EXPECT_TRUE(std::any_of(world.Lines.begin(), world.Lines.end(),
                              [&](const TLine& l) { return l.Colour == s.BarvaKonstrukce; }));
    }
    if (item >= 3)
      EXPECT_TRUE(std::any_of(world.Lines.begin(), world.Lines.end(),
                              [&](const TLine& l) { return l.Colour == s.BarvaSpocteneHodnoty; }));
  }
  EXPECT_THROW(layer.ItemDraw(&world, 5, shown), Exception);

  // On the canvas: the structure in the left quarter, the courses in the right half.
  f.resize(1200, 800);
  f.GDESchema->InvalidateAll();
  f.GDESchema->Update();
  QCoreApplication::processEvents();
  f.SchemaView->Buffer().Flush();
  const QImage image = f.SchemaView->Buffer().ScreenImage().copy();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    image.save(QString::fromLocal8Bit(keep) + QStringLiteral("/ulvek_dimenzace.png"));
  auto count = [&](TColor C, int From, int To) {
    const QRgb c = qRgb(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = From; x < To; ++x) n += image.pixel(x, y) == c;
    return n;
  };
  const int w4 = image.width() / 4;
  EXPECT_GT(count(s.BarvaKonstrukce, 0, w4), 50);
  EXPECT_EQ(count(s.BarvaKonstrukce, 2 * w4, image.width()), 0);
  EXPECT_GT(count(s.BarvaSpocteneHodnoty, 2 * w4, image.width()), 50);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace
