/*
 * Turns lists of pixel spans into small ARGB images and keeps them in two static caches. Make
 * picks the spans for a name, Glyph stores the result under that name, and GlyphInColor cuts the
 * first square out of it, swaps its black pixels for the wanted ink and stores that under name and
 * colour. Nothing is dropped from the caches, so they grow with the number of distinct names and
 * colours asked for.
 */
#include "RCGlyphs.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace velt {

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGray = qRgb(128, 128, 128);

QImage Blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels; without the fill the places no span covers would show
  // noise.
  img.fill(Qt::transparent);
  return img;
}

// Rows of (row, first column, last column) spans.
void Spans(QImage& img, int dx, std::initializer_list<std::tuple<int, int, int>> spans, QRgb ink) {
  for (auto [row, from, to] : spans)
    for (int c = from; c <= to; ++c) img.setPixel(dx + c, row, ink);
}

// A strip of four 16 by 16 images (normal, disabled, pressed, down); the disabled one in gray.
QImage Strip(std::initializer_list<std::tuple<int, int, int>> spans) {
  QImage img = Blank(64, 16);
  // Image i starts at column 16 * i, so the gray one covers columns 16 to 31.
  for (int i = 0; i < 4; ++i) Spans(img, 16 * i, spans, i == 1 ? kGray : kBlack);
  return img;
}

// 12 by 12 selection-button pictures: black sign with a gray shadow one pixel down-right.
QImage Shadowed(std::initializer_list<std::tuple<int, int, int>> spans) {
  QImage img = Blank(12, 12);
  // The shadow goes in first so that the black sign drawn after it wins where both meet. The span
  // {5, 2, 8} leaves gray on row 6, columns 3 to 9; shadow pixels past the edge are dropped.
  for (auto [row, from, to] : spans)
    for (int c = from; c <= to; ++c)
      if (row + 1 < 12 && c + 1 < 12) img.setPixel(c + 1, row + 1, kGray);
  Spans(img, 0, spans, kBlack);
  return img;
}

QImage Make(const QString& name) {
  if (name == u"IDB_CHECKNORMAL") {
    QImage img = Blank(16, 16);
    Spans(img, 0, {{5, 10, 11}, {6, 9, 10}, {7, 4, 5}, {7, 8, 9}, {8, 5, 8}, {9, 5, 7}, {10, 6, 6}},
          kBlack);
    return img;
  }
  if (name == u"IDB_CHECKBOLD") {
    QImage img = Blank(16, 16);
    Spans(img, 0,
          {{4, 10, 11}, {5, 9, 11}, {6, 4, 5}, {6, 8, 11}, {7, 4, 10}, {8, 4, 9}, {9, 5, 8},
           {10, 5, 7}, {11, 6, 6}},
          kBlack);
    return img;
  }
  if (name == u"IDB_DROPDOWN") return Strip({{5, 3, 9}, {6, 4, 8}, {7, 5, 7}, {8, 6, 6}});
  if (name == u"IDB_EDITBUTTON")
    return Strip({{6, 3, 4}, {6, 6, 7}, {6, 9, 10}, {7, 3, 4}, {7, 6, 7}, {7, 9, 10}});
  if (name == u"IDB_HARROW") {  // current row: triangle pointing right
    QImage img = Blank(9, 9);
    Spans(img, 0, {{1, 3, 3}, {2, 3, 4}, {3, 3, 5}, {4, 3, 6}, {5, 3, 5}, {6, 3, 4}, {7, 3, 3}},
          kBlack);
    return img;
  }
  if (name == u"IDB_VARROW") {  // current column: triangle pointing down
    QImage img = Blank(9, 9);
    Spans(img, 0, {{3, 1, 7}, {4, 2, 6}, {5, 3, 5}, {6, 4, 4}}, kBlack);
    return img;
  }
  // Empty but not null: it is as wide as the arrows, so a button's caption stays put when the
  // arrow comes and goes.
  if (name == u"IDB_NARROW") return Blank(9, 9);
  if (name == u"BITMAP_ALL")
    return Shadowed({{2, 5, 5}, {3, 5, 5}, {4, 5, 5}, {5, 2, 8}, {6, 5, 5}, {7, 5, 5}, {8, 5, 5}});
  if (name == u"BITMAP_NONE") return Shadowed({{5, 2, 8}});
  if (name == u"BITMAP_INVERT")
    return Shadowed({{2, 2, 2}, {2, 8, 8}, {3, 3, 3}, {3, 7, 7}, {4, 4, 4}, {4, 6, 6}, {5, 5, 5},
                     {6, 4, 4}, {6, 6, 6}, {7, 3, 3}, {7, 7, 7}, {8, 2, 2}, {8, 8, 8}});
  return {};
}

}  // namespace

QImage Glyph(const QString& name) {
  static QHash<QString, QImage> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.insert(name, Make(name));
  return *it;
}

QImage GlyphInColor(const QString& name, const QColor& ink) {
  // Every row button and cell paints its glyph in one of a few colours: keep what was made.
  static QHash<QString, QImage> cache;
  const QString key = name + u'#' + QString::number(ink.rgba(), 16);
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
  QImage img = Glyph(name);
  if (img.isNull()) return img;
  // A 64 by 16 strip gives side 16 and so its normal image; a 9 by 9 arrow stays whole.
  const int side = std::min(img.width(), img.height());
  img = img.copy(0, 0, side, side);
  const QRgb to = ink.rgb();
  // The gray of a shadow differs from kBlack and keeps its colour.
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (img.pixel(x, y) == kBlack) img.setPixel(x, y, to);
  cache.insert(key, img);
  return img;
}

}  // namespace velt
