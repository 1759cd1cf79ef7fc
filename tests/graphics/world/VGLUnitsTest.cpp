// World units and mapping: the pixel mapping under the axis settings, fitting, scrolling by whole
// pixels, the mapping stack, zoom-dependent sizes and the settings record's stream form.

#include "ByteFixture.h"
#include "GraphicsTestUtil.h"
#include "VGLUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace velt {
namespace {

using test::ImageWorld;

TEST(WorldUnits, InitialMappingMirrorsY) {
  ImageWorld w(64, 64);
  EXPECT_EQ(w.world->WorldToPixel(TXYPt{0, 0}), (TPoint{0, 0}));
  EXPECT_EQ(w.world->WorldToPixel(TXYPt{1, 1}), (TPoint{1, -1}));
}

TEST(WorldUnits, NilCanvasIsRefused) {
  EXPECT_THROW(TWorldUnits(nullptr, TDeviceParams{}), EVGLException);
}

// 254 dpi: 0.1 mm a pixel. A 101 by 101 pixel drawing rectangle has its middle at (50, 50).
TEST(WorldUnits, AxisModesPlaceNeighboursOfTheCentre) {
  struct Case {
    int a, b;
    TPoint right, up;  // pixels of C + (1, 0) and C + (0, 1) at 10 pixels a world unit
  };
  const Case cases[] = {
      {0, 0, {60, 50}, {50, 40}},  // Y upward
      {1, 0, {60, 50}, {50, 60}},  // Y downward
      {1, 1, {50, 40}, {60, 50}},  // X upward, Y to the right
      {0, 1, {50, 40}, {40, 50}},  // X upward, Y to the left
      {0, 2, {40, 50}, {50, 40}},  // X mirrored only
  };
  for (const Case& c : cases) {
    ImageWorld w(101, 101);
    w.world->SetDeviceRect(TRect{0, 0, 101, 101}, TXYRect{});
    const TXYPt centre{3, 4};
    w.world->SetMapping(centre, 1.0, c.a, c.b);
    SCOPED_TRACE(testing::Message() << "axis modes " << c.a << ", " << c.b);
    EXPECT_EQ(w.world->WorldToPixel(centre), (TPoint{50, 50}));
    EXPECT_EQ(w.world->WorldToPixel(TXYPt{4, 4}), c.right);
    EXPECT_EQ(w.world->WorldToPixel(TXYPt{3, 5}), c.up);
    const TXYPt back = w.world->PixelToWorld(w.world->WorldToPixel(TXYPt{3.33, 4.77}));
    EXPECT_LE(std::abs(back.X - 3.33), 0.05 + 1e-12);
    EXPECT_LE(std::abs(back.Y - 4.77), 0.05 + 1e-12);
  }
}

TEST(WorldUnits, FitUsesAtLeastAThousandthAndSwapsPaperForAxisB1) {
  ImageWorld w(2001, 1001);  // drawing rectangle 200 mm by 100 mm
  double scale = 0;
  TXYPt centre{};
  w.world->FitWorldRect(TXYRect{5, 0, 5, 10}, 0, 0, &centre, &scale);
  EXPECT_DOUBLE_EQ(scale, 10.0);  // the height decides; the zero width counts 0.001
  EXPECT_DOUBLE_EQ(centre.X, 5);
  EXPECT_DOUBLE_EQ(centre.Y, 5);
  w.world->FitWorldRect(TXYRect{0, 0, 100, 10}, 0, 1, &centre, &scale);
  EXPECT_DOUBLE_EQ(scale, 1.0);  // 100 world units along the 100 mm device height
  w.world->FitWorldRect(TXYRect{0, 0, 0, 0}, 0, 0, &centre, &scale);
  EXPECT_DOUBLE_EQ(scale, 1e5);
  w.world->FitWorldRectKeepAxes(TXYRect{0, 0, 20, 10});
  EXPECT_NEAR(w.world->GetScale(), 10.0, 1e-12);
}

// A mapping read from a file is drawn again only with a finite centre, a scale a fit may give and
// the two named axis modes; whatever a fit gives, from a speck to a huge rectangle, passes.
TEST(WorldUnits, DrawableMappingIsWhatAFitMayGive) {
  constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    TXYPt centre;
    double scale;
    int a, b;
    bool drawable;
  };
  const Case cases[] = {
      {{1.5, -2}, 33, 1, 0, true},          {{0, 0}, 1e-6, 0, 1, true},
      {{0, 0}, 1e6, 1, 1, true},            {{0, 0}, 0.99e-6, 1, 0, false},
      {{0, 0}, 1.01e6, 1, 0, false},        {{0, 0}, 0, 1, 0, false},
      {{0, 0}, -33, 1, 0, false},           {{0, 0}, inf, 1, 0, false},
      {{0, 0}, nan, 1, 0, false},           {{nan, 0}, 33, 1, 0, false},
      {{0, -inf}, 33, 1, 0, false},         {{0, 0}, 33, 7, 0, false},
      {{0, 0}, 33, 1, 2, false},            {{0, 0}, 33, -1, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsDrawableMapping(c.centre, c.scale, c.a, c.b), c.drawable)
        << c.centre.X << " " << c.centre.Y << " " << c.scale << " " << c.a << " " << c.b;
  ImageWorld w(2001, 1001);
  for (const TXYRect& r : {TXYRect{0, 0, 0, 0}, TXYRect{0, 0, 1e12, 1e12}}) {
    double scale = 0;
    TXYPt centre{};
    w.world->FitWorldRect(r, 1, 0, &centre, &scale);
    EXPECT_TRUE(IsDrawableMapping(centre, scale, 1, 0)) << scale;
  }
}

// A stored view rectangle is fitted again only when it spans a width and a height of finite
// corners and names the world's axis modes.
TEST(WorldUnits, AFittableViewSpansFiniteCornersWithKnownAxes) {
  constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    TXYRect rect;
    int a, b;
    bool fittable;
  };
  const Case cases[] = {
      {{-1, -2, 10, 5}, 1, 0, true}, {{10, 5, -1, -2}, 0, 1, true}, {{0, 0, 0, 0}, 1, 0, false},
      {{0, 0, 10, 0}, 1, 0, false},  {{nan, 0, 10, 5}, 1, 0, false}, {{0, 0, inf, 5}, 1, 0, false},
      {{0, 0, 10, 5}, 7, 0, false},  {{0, 0, 10, 5}, 1, -1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsFittableView(c.rect, c.a, c.b), c.fittable)
        << c.rect.X1 << " " << c.rect.Y1 << " " << c.rect.X2 << " " << c.rect.Y2 << " " << c.a << " " << c.b;
}

// Each change reaches its event with the settings as they were before it.
TEST(WorldUnits, EventsReceiveTheSettingsBeforeTheChange) {
  QImage image(101, 101, QImage::Format_RGB32);
  TCanvas canvas(&image);
  std::vector<std::pair<char, double>> seen;
  TWorldUnits w(&canvas, TDeviceParams{0, 254, 254},
                WorldUnitsEvents([&](TWorldUnits&, const TWorldUnitsSettings& s) { seen.push_back({'d', s.Scale}); },
                                 [&](TWorldUnits&, const TWorldUnitsSettings& s) { seen.push_back({'m', s.Scale}); },
                                 [&](TWorldUnits&, const TWorldUnitsSettings& s) { seen.push_back({'o', s.Centre.X}); }));
  w.SetDeviceRect(TRect{0, 0, 101, 101}, TXYRect{});
  w.SetMapping(TXYPt{0, 0}, 2, 0, 0);
  w.SetMapping(TXYPt{0, 0}, 3, 0, 0);
  w.MoveCentre(TXYPt{1, 0});
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].first, 'd');
  EXPECT_EQ(seen[2].first, 'm');
  EXPECT_NEAR(seen[2].second, 2.0, 1e-12);
  EXPECT_EQ(seen[3].first, 'o');
  EXPECT_NEAR(seen[3].second, 0, 1e-9);
}

TEST(WorldUnits, MoveCentreScrollsByWholePixels) {
  ImageWorld w(101, 101);
  w.world->SetMapping(TXYPt{0, 0}, 1.0, 0, 0);  // 10 pixels a unit
  const TPoint origin = w.world->WorldToPixel(TXYPt{0, 0});
  w.world->MoveCentre(TXYPt{0.04, 0});  // 0.4 pixel: no move
  EXPECT_EQ(w.world->WorldToPixel(TXYPt{0, 0}), origin);
  w.world->MoveCentre(TXYPt{0.06, 0});  // 0.6 pixel: one pixel
  EXPECT_EQ(w.world->WorldToPixel(TXYPt{0, 0}), (TPoint{origin.X - 1, origin.Y}));
}

TEST(WorldUnits, ZoomAtKeepsThePointsPixel) {
  ImageWorld w(101, 101);
  w.world->SetMapping(TXYPt{0, 0}, 1.0, 0, 0);
  const TXYPt p{2, 1};
  const TPoint before = w.world->WorldToPixel(p);
  w.world->ZoomAt(p, 2);
  EXPECT_NEAR(w.world->GetScale(), 2.0, 1e-12);
  EXPECT_EQ(w.world->WorldToPixel(p), before);
}

TEST(WorldUnits, SeventeenthPushForgetsTheFirst) {
  ImageWorld w(101, 101);
  for (int i = 1; i <= 17; ++i) {
    w.world->SetMapping(TXYPt{0, 0}, i, 0, 0);
    w.world->PushMapping();
  }
  EXPECT_EQ(w.world->MappingCount(), 16);
  for (int i = 17; i >= 2; --i) {
    w.world->PopMapping(0);
    EXPECT_NEAR(w.world->GetScale(), i, 1e-9);
  }
  w.world->SetMapping(TXYPt{0, 0}, 99, 0, 0);
  w.world->PopMapping(0);  // the stack is empty: nothing happens
  EXPECT_NEAR(w.world->GetScale(), 99, 1e-9);
}

TEST(WorldUnits, ZoomedSizes) {
  ImageWorld w(101, 101);
  EXPECT_THROW(
      {
        try {
          w.world->GetReferenceScale();
        } catch (const EVGLException& e) {
          EXPECT_STREQ(e.what(), "DCoef: \"Cannot get reference scale\"");
          throw;
        }
      },
      EVGLException);
  w.world->SetReferenceScaleSource([](TWorldUnits&) { return 1.0; });
  w.world->SetMapping(TXYPt{0, 0}, 2.0, 0, 0);
  EXPECT_NEAR(w.world->ZoomedSize(2, 1, 0.5), 4, 1e-12);
  EXPECT_NEAR(w.world->ZoomedSize(2, 2, 0.5), 3, 1e-12);
  EXPECT_EQ(w.world->ZoomedSize(0, 1, 0.5), 0);
  w.world->SetMapping(TXYPt{0, 0}, 0.125, 0, 0);
  EXPECT_NEAR(w.world->ZoomedSize(2, 1, 0.5), 0.5, 1e-12);
  EXPECT_NEAR(w.world->ZoomedSize(-2, 1, 0.5), -0.5, 1e-12);
  w.world->FixedSizes = true;
  EXPECT_EQ(w.world->ZoomedSize(2, 1, 0.5), 2);
}

TEST(WorldUnits, NormalizeUnitsValue) {
  EXPECT_NEAR(NormalizeUnitsValue(UnitsValue(unPoints, 3)).Value, 76.2, 1e-12);
  EXPECT_EQ(NormalizeUnitsValue(UnitsValue(unPoints, 3)).Units, unMM);
  EXPECT_EQ(NormalizeUnitsValue(UnitsValue(unPixels, 3)), UnitsValue(unPixels, 3));
}

TEST(WorldUnits, SettingsRecordIs64BytesAndReadsBack) {
  const TWorldUnitsSettings s{1, 2, TXYRect{-1, -2, 3, 4}, TXYPt{1, 1}, 2.5};
  TMemoryStream stream;
  WriteWorldUnitsSettings(stream, s);
  Bytes expected;
  expected.i32(1).i32(2).f64(-1).f64(4).f64(3).f64(-2).f64(1).f64(1).f64(2.5);
  ASSERT_EQ(stream.GetSize(), 64);
  ASSERT_EQ(expected.data.size(), 64u);
  EXPECT_EQ(0, std::memcmp(stream.Memory(), expected.data.data(), 64));
  stream.SetPosition(0);
  EXPECT_EQ(ReadWorldUnitsSettings(stream), s);
}

TEST(WorldUnits, UnitsValueAndPointStreams) {
  TMemoryStream stream;
  WriteUnitsValue(stream, UnitsValue(unCM, 1.5));
  WriteUnitsPt(stream, UnitsPt(TXYPt{1, 2}, unPixels));
  Bytes expected;
  expected.f64(1.5).i32(unCM).f64(1).f64(2).i32(unPixels);
  ASSERT_EQ(stream.GetSize(), static_cast<std::int64_t>(expected.data.size()));
  EXPECT_EQ(0, std::memcmp(stream.Memory(), expected.data.data(), expected.data.size()));
  stream.SetPosition(0);
  EXPECT_EQ(ReadUnitsValue(stream), UnitsValue(unCM, 1.5));
  EXPECT_EQ(ReadUnitsPt(stream), UnitsPt(TXYPt{1, 2}, unPixels));
}

TEST(WorldUnits, MarginsShrinkTheDrawingRectangle) {
  ImageWorld w(1001, 1001);  // 0.1 mm a pixel
  w.world->SetDeviceRect(TRect{0, 0, 1000, 1000}, TXYRect{10, 20, 5, 15});
  // left 10 mm, right 5 mm, top 15 mm (Y2), bottom 20 mm (Y1)
  EXPECT_EQ(w.world->GetDrawRect(), (TRect{100, 150, 1000 - 50 - 1, 1000 - 200 - 1}));
}


// Pixel rounding: halves go up, negative values round towards minus infinity, and anything beyond
// the pixel limit (or not a number) lands on the limit, exactly as the floor of the value plus a
// half would give it (so the largest double below a half, whose sum with a half rounds to 1, goes
// to 1).
TEST(WorldUnits, NearestPixelIsTheFloorOfValuePlusAHalfWithinTheLimit) {
  const double L = kPixelLimit;
  const std::pair<double, std::int32_t> cases[] = {
      {0.0, 0},           {0.49999999999999994, 1}, {0.5, 1},       {1.5, 2},         {2.5, 3},
      {-0.5, 0},          {-0.5000000000000001, -1}, {-1.5, -1},    {-2.5, -2},       {-2.6, -3},
      {-0.0, 0},          {1e-300, 0},              {-1e-300, 0},   {123456.5, 123457}, {-123456.5, -123456},
      {L - 0.5, 16777216}, {L + 0.4, 16777216},     {L + 0.5, 16777216}, {L + 1e9, 16777216},
      {-L, -16777216},    {-L - 0.5, -16777216},    {-L - 0.6, -16777216}, {-1e300, -16777216},
      {std::numeric_limits<double>::infinity(), 16777216}, {-std::numeric_limits<double>::infinity(), -16777216},
      {std::numeric_limits<double>::quiet_NaN(), 16777216},
  };
  for (const auto& [value, want] : cases) EXPECT_EQ(NearestClamped(value), want) << value;
  // Over a sweep of fractions on both sides of zero, the same as the floor.
  for (int i = -4000; i <= 4000; ++i) {
    const double v = i * 0.125 + i * 1e-7;
    EXPECT_EQ(NearestClamped(v), static_cast<std::int32_t>(std::floor(v + 0.5))) << v;
  }
}
}  // namespace
}  // namespace velt
