/*
 * Recolours images pixel by pixel and paints a button's icon as a swatch of a colour.
 */
#include "VGLUtil.h"

#include "FClasses.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace velt {

void RecolorBitmap(QImage* Bitmap, std::span<const TColor> From, std::span<const TColor> To) {
  if (From.size() != To.size()) RaiseInternalError("VGLUtil", 1);
  if (!Bitmap || Bitmap->isNull()) return;
  for (int x = 0; x < Bitmap->width(); ++x)
    for (int y = 0; y < Bitmap->height(); ++y)
      for (std::size_t i = 0; i < From.size(); ++i)
        if ((Bitmap->pixel(x, y) & 0xFFFFFF) == (ColorToQColor(From[i]).rgb() & 0xFFFFFF))
          Bitmap->setPixelColor(x, y, ColorToQColor(To[i]));
}

void SetColorButtonGlyph(QAbstractButton* Button, TColor Color) {
  if (!Button) return;
  // The swatch leaves 12 by 10 pixels of the button free and is at least 1 by 1: a 75 by 25 button
  // gets a glyph of 63 by 15.
  const int w = std::max(1, Button->width() - 12), h = std::max(1, Button->height() - 10);
  QPixmap glyph(w, h);
  glyph.fill(ColorToQColor(clBtnFace));
  {
    // The inner block ends the painter before the glyph is copied into the icon.
    QPainter p(&glyph);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(ColorToQColor(Color));
    p.drawRoundedRect(QRect(0, 0, w - 1, h - 1), 2.5, 2.5);
  }
  Button->setIcon(QIcon(glyph));
  Button->setIconSize(QSize(w, h));
  Button->setProperty("Tag", Color);
}

}  // namespace velt
