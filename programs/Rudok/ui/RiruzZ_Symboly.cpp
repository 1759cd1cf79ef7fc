/*
 * Keeps the names of the known symbols and draws a symbol as a textured picture in the XZ plane,
 * facing -y. RegistrujSymboly fills one shared name list from three program lists, and the name
 * queries find nothing until it has run. Drawing does not consult that list: KresliSymbol looks
 * the program up again, its bitmap is decoded or replaced by a crossed square, and BitmapaNaRGB
 * brings it to 256 x 256 RGB for KresliTexturu. The name kPodlozka is drawn from plain quads in
 * the current colour. Drawing needs a current GL context, and the texture lives for one call.
 */
#include "RiruzZ_Symboly.h"

#include "Riruz_Connect.h"

#include <QPainter>

#include <GL/gl.h>

#include <algorithm>

namespace velt::riruz {

namespace {

constexpr int kTextureSize = 256;

std::vector<std::string>& Names() {
  static std::vector<std::string> names;
  return names;
}

QImage PictureOf(const TVeltProgram& Program) {
  // A missing, empty or undecodable bitmap ends in the crossed square, so a program that is found
  // has a picture.
  if (!Program.Bitmap || Program.Bitmap->Data.empty()) return ObrazekNeinstalovano();
  QImage image;
  if (!image.loadFromData(Program.Bitmap->Data.data(), static_cast<int>(Program.Bitmap->Data.size()), "BMP"))
    return ObrazekNeinstalovano();
  return image;
}

void Quad(double X1, double Z1, double X2, double Z2) {
  glBegin(GL_QUADS);
  glNormal3d(0, -1, 0);
  glVertex3d(X1, 0, Z1);
  glVertex3d(X2, 0, Z1);
  glVertex3d(X2, 0, Z2);
  glVertex3d(X1, 0, Z2);
  glEnd();
}

}  // namespace

void RegistrujSymboly() {
  std::vector<std::string>& names = Names();
  // Emptied first, so registering again does not pile up names.
  names.clear();
  for (const TProgramList* list : {&ProgramyRariru(), &ProgramyRariruNaLinii(), &ProgramyRezu()})
    for (const TVeltProgram* p : *list)
      if (p && std::find(names.begin(), names.end(), p->AppName) == names.end()) names.push_back(p->AppName);
  names.push_back(kPodlozka);
}

const std::vector<std::string>& RegistrovaneSymboly() { return Names(); }

bool JeSymbol(const std::string& Name) {
  const std::vector<std::string>& names = Names();
  return std::find(names.begin(), names.end(), Name) != names.end();
}

const QImage& ObrazekNeinstalovano() {
  // A grey square crossed out: the program that would take the structure is not installed.
  static const QImage picture = [] {
    QImage image(kTextureSize, kTextureSize, QImage::Format_RGB888);
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(128, 0, 0), 16));
    painter.drawRect(8, 8, kTextureSize - 16, kTextureSize - 16);
    painter.drawLine(24, 24, kTextureSize - 24, kTextureSize - 24);
    painter.drawLine(24, kTextureSize - 24, kTextureSize - 24, 24);
    return image;
  }();
  return picture;
}

QImage ObrazekSymbolu(const std::string& Name) {
  // The search order differs from RegistrujSymboly: a name present in both of the first two lists
  // takes its picture from ProgramyRariruNaLinii.
  for (const TProgramList* list : {&ProgramyRariruNaLinii(), &ProgramyRariru(), &ProgramyRezu()})
    for (const TVeltProgram* p : *list)
      if (p && p->AppName == Name) return PictureOf(*p);
  return {};
}

std::vector<std::uint8_t> BitmapaNaRGB(const QImage& Bitmap) {
  QImage image = Bitmap.convertToFormat(QImage::Format_RGB888);
  if (image.width() != kTextureSize || image.height() != kTextureSize)
    image = image.scaled(kTextureSize, kTextureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kTextureSize) * kTextureSize * 3);
  for (int row = 0; row < kTextureSize; ++row) {
    const std::uint8_t* line = image.constScanLine(kTextureSize - 1 - row);
    std::copy(line, line + kTextureSize * 3, rgb.begin() + static_cast<std::ptrdiff_t>(row) * kTextureSize * 3);
  }
  return rgb;
}

void KresliTexturu(const TXYZPt& A, const TXYZPt& B, const QImage& Bitmap) {
  if (Bitmap.isNull()) return;
  const std::vector<std::uint8_t> rgb = BitmapaNaRGB(Bitmap);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // GL_REPLACE lets the picture keep its own colours whatever colour and lighting are current.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, kTextureSize, kTextureSize, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  glEnable(GL_TEXTURE_2D);
  const double x1 = std::min(A.X, B.X), x2 = std::max(A.X, B.X);
  const double z1 = std::min(A.Z, B.Z), z2 = std::max(A.Z, B.Z);
  const double y = std::min(A.Y, B.Y);
  glBegin(GL_POLYGON);
  glNormal3d(0, -1, 0);
  glTexCoord2d(0, 0);
  glVertex3d(x1, y, z1);
  glTexCoord2d(1, 0);
  glVertex3d(x2, y, z1);
  glTexCoord2d(1, 1);
  glVertex3d(x2, y, z2);
  glTexCoord2d(0, 1);
  glVertex3d(x1, y, z2);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  // A texture per drawing: the next symbol may be another.
  glBindTexture(GL_TEXTURE_2D, 0);
  glDeleteTextures(1, &texture);
}

void KresliSymbol(const std::string& Name) {
  const QImage picture = ObrazekSymbolu(Name);
  if (!picture.isNull()) KresliTexturu({-0.4, 0, -0.4}, {0.4, 0, 0.4}, picture);
  if (Name != kPodlozka) return;
  constexpr double inner = 0.4, outer = 0.47;
  // Four strips make a rim from 0.4 to 0.47 and a fifth quad fills the middle; they meet at 0.4
  // without overlapping.
  Quad(-outer, -outer, outer, -inner);
  Quad(-outer, inner, outer, outer);
  Quad(-outer, -inner, -inner, inner);
  Quad(inner, -inner, outer, inner);
  Quad(-inner, -inner, inner, inner);
}

}  // namespace velt::riruz
