// Escaped text in the drawing world: a line with symbol-font runs paints exactly what the same
// line written as plain letters paints, whatever the alignment, and stays inside its measured box.

#include "GraphicsTestUtil.h"
#include "VGLDraw.h"
#include "VGLEscapedText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velt {
namespace {

using test::DrawImage;
using test::IsWhite;

// The box of the painted pixels and their number.
struct TInk {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, count = 0;
};
TInk Ink(const QImage& Image) {
  TInk k;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      if (!IsWhite(Image, x, y)) {
        k.left = std::min(k.left, x);
        k.right = std::max(k.right, x);
        k.top = std::min(k.top, y);
        k.bottom = std::max(k.bottom, y);
        ++k.count;
      }
  return k;
}

TTextFont Font(double Pixels) {
  return MakeTextFont("DejaVu Sans", 238, 0, UnitsValue(unPixels, Pixels), UnitsValue(unWorld, 0), clBlack);
}

TEST(EscapedText, SymbolRunsPaintTheirGreekLettersAsThePlainLineWould) {
  struct Case {
    const char* escaped;
    const char* plain;
    int horizontal;
  };
  for (const Case& c : {Case{"\\Sd\\N1=2.5 mm", "δ1=2.5 mm", 0}, Case{",\\Sd\\N2=N", ",δ2=N", 1},
                        Case{"\\Sa\\N + \\Sb", "α + β", 2}}) {
    SCOPED_TRACE(c.escaped);
    DrawImage a(240, 60), b(240, 60);
    a.PixelMapping();
    b.PixelMapping();
    for (DrawImage* d : {&a, &b}) {
      d->world->SetTextFont(Font(18));
      d->world->SetTextAlign(TextAlign(c.horizontal, 2));
    }
    DrawEscapedText(*a.world, {120, 30}, c.escaped, true, Font(18), Font(18), 0x800000);
    b.world->SetTextFontColor(0x800000);
    b.world->TextOutXY({120, 30}, c.plain, true);
    // Runs are placed at whole advances, so a run boundary may move a glyph by a pixel.
    const TInk x = Ink(a.image), y = Ink(b.image);
    EXPECT_GT(x.count, 40);
    EXPECT_NEAR(x.left, y.left, 1);
    EXPECT_NEAR(x.right, y.right, 2);
    EXPECT_NEAR(x.top, y.top, 1);
    EXPECT_NEAR(x.bottom, y.bottom, 1);
    EXPECT_NEAR(x.count, y.count, y.count / 10);
    EXPECT_EQ(EscapedPlainText(c.escaped), c.plain);
    // The world's own text state is what it was.
    EXPECT_EQ(a.world->GetTextAlign().Horizontal, c.horizontal);
    EXPECT_EQ(a.world->GetTextFont().Color, clBlack);
  }
}

TEST(EscapedText, EachRunTakesItsOwnFontAndTheBoxHoldsTheLine) {
  DrawImage d(300, 80);
  d.PixelMapping();
  d.world->SetTextAlign(TextAlign(1, 2));
  const std::string text = "\\Sd\\N1=12.5 mm";
  // A symbol font twice as high widens the line by the wider δ alone.
  const double normal = EscapedTextWidth(*d.world, text, Font(16), Font(16));
  const double tall = EscapedTextWidth(*d.world, text, Font(32), Font(16));
  d.world->SetTextFont(Font(16));
  const double delta16 = d.world->TextWidth("δ");
  EXPECT_NEAR(tall - normal, delta16, delta16 * 0.5);
  EXPECT_GT(tall - normal, 0.5 * delta16);

  DrawEscapedText(*d.world, {150, 40}, text, true, Font(16), Font(16), clBlack);
  const TRect box = d.world->WorldRectToPixels(EscapedTextRectXY(*d.world, {150, 40}, text, Font(16), Font(16)));
  int outside = 0;
  for (int y = 0; y < d.image.height(); ++y)
    for (int x = 0; x < d.image.width(); ++x)
      if (!IsWhite(d.image, x, y) && (x < box.Left - 1 || x > box.Right + 1 || y < box.Top - 1 || y > box.Bottom + 1))
        ++outside;
  EXPECT_EQ(outside, 0);
  EXPECT_NEAR(box.Right - box.Left, normal, 2.0);
}

}  // namespace
}  // namespace velt
