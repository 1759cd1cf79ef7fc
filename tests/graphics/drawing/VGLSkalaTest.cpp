// Colour scales against byte-wise interpolation worked out by hand, and bitmap recolouring.

#include "GraphicsTestUtil.h"
#include "VGLSkala.h"
#include "VGLUtil.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

namespace velt {
namespace {

TEST(ColorScale, RampBlendsEachByte) {
  const double values[] = {0, 5, 10};
  TColorArray colors;
  ASSERT_TRUE(MakeColorRamp(values, clBlack, colors, clWhite));
  // 0.5 x 255 = 127.5 rounds to even: 128.
  EXPECT_EQ(colors, (TColorArray{clBlack, RGBColor(128, 128, 128), clWhite}));
  // Values that go down again are refused through the return value, not by an exception.
  const double unordered[] = {0, 10, 5};
  EXPECT_FALSE(MakeColorRamp(unordered, clBlack, colors, clWhite));
  const double flat[] = {3, 3};
  EXPECT_FALSE(MakeColorRamp(flat, clBlack, colors, clWhite));  // no span to divide by
}

TEST(ColorScale, KeysColourTheirRangeOnly) {
  const double values[] = {0, 1, 2, 3, 4};
  // Value 1 lies halfway between the keys at 0 and 2: red falls to 127.5 and blue rises to 127.5,
  // both rounded to 128. Values 3 and 4 lie past the last key and stay black.
  const TColorKey keys[] = {{clRed, 0}, {clBlue, 2}};
  TColorArray colors;
  ASSERT_TRUE(MakeColorScale(values, keys, colors));
  ASSERT_EQ(colors.size(), 5u);
  EXPECT_EQ(colors[0], clRed);
  EXPECT_EQ(colors[1], RGBColor(128, 0, 128));
  EXPECT_EQ(colors[2], clBlue);
  EXPECT_EQ(colors[3], clBlack);
  EXPECT_EQ(colors[4], clBlack);
  const TColorKey backwards[] = {{clRed, 2}, {clBlue, 1}};
  EXPECT_FALSE(MakeColorScale(values, backwards, colors));
  // The values end at 4, so a key at 5 has nothing to colour.
  const TColorKey outside[] = {{clRed, 0}, {clBlue, 5}};
  EXPECT_FALSE(MakeColorScale(values, outside, colors));
}

TEST(ColorScale, EvenSpreadSharesSegmentBoundaries) {
  const double values[] = {0, 1, 2, 3, 4, 5};
  const TColor keys[] = {clBlack, clWhite, clBlack};
  TColorArray colors;
  // l = 6 / 2 = 3: segments 0..2 and 2..5.
  ASSERT_TRUE(MakeColorScaleEven(values, keys, colors));
  EXPECT_EQ(colors[0], clBlack);
  // Index 2 ends the first segment and starts the second, so it carries the middle key unblended.
  EXPECT_EQ(colors[2], clWhite);
  EXPECT_EQ(colors[5], clBlack);
  EXPECT_EQ(colors[1], RGBColor(128, 128, 128));
  // One colour makes no segment, and the values can't be divided among none.
  const TColor one[] = {clRed};
  EXPECT_FALSE(MakeColorScaleEven(values, one, colors));
  // An empty list of values throws, while too few colours merely return false.
  EXPECT_THROW(MakeColorScaleEven({}, keys, colors), EVeltException);
}

TEST(RecolorBitmap, LaterPairsSeeEarlierChanges) {
  QImage image(2, 1, QImage::Format_RGB32);
  image.setPixelColor(0, 0, QColor(255, 0, 0));
  image.setPixelColor(1, 0, QColor(1, 2, 3));
  // The first pair turns the red pixel lime and the second turns that lime blue, so the order of
  // the pairs matters.
  const TColor from[] = {clRed, clLime}, to[] = {clLime, clBlue};
  RecolorBitmap(&image, from, to);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(1, 0), QColor(1, 2, 3));
  // Colours are matched by position, so lists of unequal length are an error.
  const TColor shorter[] = {clRed};
  EXPECT_THROW(RecolorBitmap(&image, from, shorter), EVeltException);
}

TEST(ColorButtonGlyph, KeepsTheColourInTheTag) {
  QPushButton b;
  b.resize(40, 26);
  SetColorButtonGlyph(&b, clRed);
  EXPECT_EQ(b.property("Tag").toInt(), clRed);
  // The icon is 12 narrower and 10 lower than the 40 x 26 button.
  EXPECT_EQ(b.iconSize(), QSize(28, 16));
}

}  // namespace
}  // namespace velt
