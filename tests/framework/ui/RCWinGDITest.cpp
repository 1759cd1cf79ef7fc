// Device helpers: the font description, regions, canvas states saved by parts and restored from a
// stack, the read-only memory stream and components that store once.

#include "RCClass.h"
#include "RCWinGDI.h"

#include <QImage>
#include <QPolygon>
#include <QRegion>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

TEST(GDIFont, DirectionInTenthsOfDegrees) {
  TGDIFont f;
  f.SetDirection(M_PI / 2);
  EXPECT_EQ(f.Escapement(), 900);
  EXPECT_EQ(f.Orientation(), 900);
  EXPECT_NEAR(f.Direction(), M_PI / 2, 1e-12);
  EXPECT_EQ(f.Face(), "SYSTEM");
}

TEST(GDIFont, SameFaceInAnotherCaseKeepsTheHandle) {
  TGDIFont f;
  f.SetFace("Arial");
  f.SetHeight(20);
  f.Handle();
  ASSERT_TRUE(f.HandleAllocated());
  f.SetFace("ARIAL");
  EXPECT_TRUE(f.HandleAllocated());
  f.SetHeight(21);
  EXPECT_FALSE(f.HandleAllocated());
  // The cell height is what was asked: ascent plus descent within a pixel of rounding.
  const TTextMetrics m = GetFontMetrics(f);
  EXPECT_NEAR(m.Height, 21, 2);
  EXPECT_GE(m.InternalLeading, 0);
}

TEST(GDIRegion, CombineModes) {
  TGDIRegion a(CreateRectRegion(TRect{0, 0, 10, 10}));
  const TGDIRegion b(CreateRectRegion(TRect{5, 0, 15, 10}));
  TGDIRegion i = a, d = a, u = a, x = a;
  i.Combine(b, rmIntersect);
  d.Combine(b, rmDiff);
  u.Combine(b, rmUnion);
  x.Combine(b, rmXor);
  EXPECT_EQ(i.Handle().boundingRect(), QRect(5, 0, 5, 10));
  EXPECT_EQ(d.Handle().boundingRect(), QRect(0, 0, 5, 10));
  EXPECT_EQ(u.Handle().boundingRect(), QRect(0, 0, 15, 10));
  EXPECT_FALSE(x.Handle().contains(QPoint(7, 5)));
  EXPECT_TRUE(CreateEmptyRegion().isEmpty());
  EXPECT_THROW(CreatePolygonRegion(nullptr, INT32_MAX), EIntOverflow);
}

// The painter's own polygon regions are the reference: the same pixels in the same rectangles
// (QRegion equality compares the rectangle lists), for convex, self-crossing, degenerate,
// axis-parallel and many-vertex polygons, and for coordinates far from the origin.
TEST(GDIRegion, PolygonRegionIsThePaintersOwn) {
  auto same = [](const std::vector<TPoint>& Points) {
    QPolygon polygon;
    for (const TPoint& p : Points) polygon << QPoint(p.X, p.Y);
    const QRegion expected(polygon, Qt::WindingFill);
    const QRegion got = CreatePolygonRegion(Points.data(), static_cast<std::int32_t>(Points.size()) - 1);
    EXPECT_EQ(got, expected) << Points.size() << " points from " << Points[0].X << "," << Points[0].Y;
    EXPECT_EQ(got.rectCount(), expected.rectCount());
    EXPECT_EQ(got.boundingRect(), expected.boundingRect());
  };
  const std::vector<std::vector<TPoint>> fixed = {
      {{0, 0}, {10, 0}},                                  // too few points
      {{0, 0}, {10, 0}, {20, 0}},                         // all on one row
      {{0, 0}, {10, 0}, {10, 10}, {0, 10}},               // rectangle
      {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}},       // closed rectangle, the other way round
      {{5, 5}, {5, 5}, {5, 9}, {5, 9}},                   // no width
      {{0, 0}, {30, 30}, {0, 30}, {30, 0}},               // bow tie
      {{0, 0}, {40, 0}, {40, 40}, {10, 40}, {10, 10}, {30, 10}, {30, 30}, {0, 30}},  // overlapping loop
      {{0, 0}, {17, 3}, {5, 29}, {-9, 14}},               // slanted edges both ways
      {{100000, -5}, {100300, 7}, {99990, 250}},          // far from the origin
      {{0, 0}, {10, 0}, {10, 200000}},                    // taller than a region may be
  };
  for (const auto& points : fixed) same(points);
  // Stars of many thin spikes give many rectangles in a row; rows repeat down the straight parts.
  for (int n : {7, 50, 1000}) {
    std::vector<TPoint> star;
    for (int i = 0; i < n; ++i) {
      const double a = 2 * M_PI * i / n, r = i % 2 ? 500 : 350;
      star.push_back({static_cast<std::int32_t>(std::lround(960 + r * std::cos(a))),
                      static_cast<std::int32_t>(std::lround(540 + r * std::sin(a)))});
    }
    same(star);
  }
  std::mt19937 random(74);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 3 + static_cast<int>(random() % 12), range = trial % 3 == 0 ? 8 : 400;
    std::vector<TPoint> points;
    for (int i = 0; i < n; ++i)
      points.push_back({static_cast<std::int32_t>(random() % range) - range / 4,
                        static_cast<std::int32_t>(random() % range) - range / 4});
    same(points);
  }
}

TEST(CanvasStates, PopRestoresAndDropsLaterEntries) {
  QImage image(10, 10, QImage::Format_RGB32);
  TCanvas canvas(&image);
  TCanvasStates states(canvas);
  canvas.SetPenColor(clRed);
  states.Push(csPen);
  canvas.SetPenColor(clLime);
  states.Push(csPen);
  canvas.SetPenColor(clBlue);
  states.Push(csPen);
  canvas.SetPenColor(clBlack);
  states.Pop(-1);
  EXPECT_EQ(canvas.PenColor(), clBlue);
  EXPECT_EQ(states.Count(), 2);
  states.Pop(5);  // outside: nothing
  EXPECT_EQ(states.Count(), 2);
  states.Pop(0);
  EXPECT_EQ(canvas.PenColor(), clRed);
  EXPECT_EQ(canvas.Painter().pen().color(), QColor(255, 0, 0));
  EXPECT_EQ(states.Count(), 0);
}

TEST(CanvasStates, RestoringAStateWithoutClippingRemovesClipping) {
  QImage image(10, 10, QImage::Format_RGB32);
  TCanvas canvas(&image);
  TCanvasStates states(canvas);
  states.Push(csClip);
  canvas.SetClipRegion(QRegion(0, 0, 3, 3));
  ASSERT_TRUE(canvas.Painter().hasClipping());
  states.Pop(-1);
  EXPECT_FALSE(canvas.Painter().hasClipping());
}

TEST(AbsoluteMemoryStream, ReadsTheBlockAndNeverWrites) {
  std::uint8_t block[4] = {1, 2, 3, 4};
  TAbsoluteMemoryStream s(block, 4);
  std::uint8_t out[8] = {};
  EXPECT_EQ(s.Read(out, 8), 4);
  EXPECT_EQ(out[3], 4);
  s.SetPosition(0);
  const std::uint8_t nine[2] = {9, 9};
  EXPECT_EQ(s.Write(nine, 2), 0);
  EXPECT_EQ(block[0], 1);
}

class Counting : public TComponentEx {
 public:
  using TComponentEx::TComponentEx;
  ~Counting() override { StoreOnce(); }
  void Store() override { ++*stores; }
  int* stores = nullptr;
};

TEST(ComponentEx, StoresOnceWithItsOwner) {
  int stores = 0;
  auto* owner = new QObject;
  auto* c = new Counting(owner);
  c->stores = &stores;
  StoreComponents(owner);
  delete owner;
  EXPECT_EQ(stores, 1);
  int alone = 0;
  auto* d = new Counting(nullptr);
  d->stores = &alone;
  delete d;
  EXPECT_EQ(alone, 1);
}

TEST(Notifier, ForwardsTheDestructionOfWatchedObjects) {
  QObject* gone = nullptr;
  TNotifier n(nullptr, [&](QObject* c, int op) {
    gone = c;
    EXPECT_EQ(op, 1);
  });
  auto* watched = new QObject;
  n.Watch(watched);
  n.Watch(nullptr);
  delete watched;
  EXPECT_EQ(gone, watched);
}

}  // namespace
