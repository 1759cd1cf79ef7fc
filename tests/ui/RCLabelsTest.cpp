#include "RCLabels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

TIndexFonts Fonts13() {
  TIndexFonts f;
  f.NormalFont = QFont(QStringLiteral("DejaVu Sans"));
  f.NormalFont.setPixelSize(13);
  f.SymbolFont = f.NormalFont;
  f.SymbolFont.setFamily(QStringLiteral("Symbol"));
  return f;
}

QImage Render(const QString& text, const TIndexFonts& fonts, QSize size = {120, 40}) {
  QImage img(size, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setPen(Qt::black);
  QRect r(0, 0, size.width(), size.height());
  DrawIndexText(p, text, r, QColor(), fonts, DT_LEFT | DT_TOP);
  return img;
}

// The lowest row that holds ink: one above the baseline for a letter without a descender.
int LowestInk(const QImage& img) {
  for (int y = img.height() - 1; y >= 0; --y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) return y;
  return -1;
}

}  // namespace

TEST(IndexText, ShiftsOfAQuarterOfThirteenPixelsPutTheBaselinesThreeApart) {
  const TIndexFonts f = Fonts13();
  const TIndexMetrics m = IndexTextMetrics(f);
  // 25 % of 13 is 3.25, which rounds to 3.
  EXPECT_EQ(m.Baseline - m.SuperBaseline, 3);
  EXPECT_EQ(m.SubBaseline - m.Baseline, 3);
  // And the drawn letters stand on those baselines.
  const int normal = LowestInk(Render("x", f));
  EXPECT_EQ(normal - LowestInk(Render("\\^x", f)), 3);
  EXPECT_EQ(LowestInk(Render("\\_x", f)) - normal, 3);
}

TEST(IndexText, MarkupEdgeCases) {
  const TIndexFonts f = Fonts13();
  // A trailing backslash is ignored; doubled backslashes restart the command.
  EXPECT_EQ(Render("ab\\", f), Render("ab", f));
  EXPECT_EQ(Render("\\\\x", f), Render("x", f));
  // An unknown command letter is ordinary text; "&" is drawn as it is.
  EXPECT_EQ(Render("\\x", f), Render("x", f));
  EXPECT_NE(Render("a&b", f), Render("ab", f));
  // Index text is smaller: the raised 3 makes "m3" narrower than the plain one.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter p(&scratch);
  QRect plain(0, 0, 0, 0), raised(0, 0, 0, 0);
  DrawIndexText(p, "kN/m3", plain, QColor(), f, DT_CALCRECT);
  DrawIndexText(p, "kN/m\\^3\\-", raised, QColor(), f, DT_CALCRECT);
  EXPECT_LT(raised.width(), plain.width());
  EXPECT_EQ(raised.height(), plain.height());  // the height is that of any caption
}

TEST(IndexText, SymbolFontLettersAreGreek) {
  EXPECT_EQ(SymbolFontText("y"), QString::fromUtf8("ψ"));
  EXPECT_EQ(SymbolFontText("fjgDW°"), QString::fromUtf8("φϕγΔΩ°"));
  const TIndexFonts f = Fonts13();
  EXPECT_EQ(Render("\\Sj\\N", f), Render(QString::fromUtf8("ϕ"), f));
}

TEST(IndexLabel, PercentagesAreClampedAndAutoSizeIsOneHeight) {
  TIndexLabel label;
  label.SetIndexSize(150);
  EXPECT_EQ(label.IndexSize(), 100);
  label.SetSubscriptShift(-5);
  EXPECT_EQ(label.SubscriptShift(), 0);
  label.SetSuperscriptShift(40);
  EXPECT_EQ(label.SuperscriptShift(), 40);
  label.SetCaption("A");
  const int plainHeight = label.height();
  label.SetCaption("k\\_s\\- [kN/m\\^3\\-]");
  EXPECT_EQ(label.height(), plainHeight);
  EXPECT_GT(label.width(), 0);
}
