#pragma once
// A world on an in-memory image for the graphics tests: a white RGB image, its canvas and a world
// with a chosen resolution, device rectangle and mapping.

#include "RCWinGDI.h"
#include "VGLDraw.h"
#include "VGLWorld.h"

#include <QImage>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <ostream>

inline bool operator==(const TXYPt& A, const TXYPt& B) { return A.X == B.X && A.Y == B.Y; }
inline bool operator==(const TPoint& A, const TPoint& B) { return A.X == B.X && A.Y == B.Y; }
inline std::ostream& operator<<(std::ostream& S, const TXYPt& P) { return S << "(" << P.X << ", " << P.Y << ")"; }
inline std::ostream& operator<<(std::ostream& S, const TPoint& P) { return S << "(" << P.X << ", " << P.Y << ")"; }
inline std::ostream& operator<<(std::ostream& S, const TRect& R) {
  return S << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

namespace velt::test {

template <class World>
struct ImageWorldOf {
  // W by H pixels at Dpi pixels per inch; the device rectangle is the whole image. Tag is the
  // device kind the world believes it draws on.
  ImageWorldOf(int W, int H, int DpiX = 254, int DpiY = 254, int Tag = 0) : image(W, H, QImage::Format_RGB32) {
    image.fill(Qt::white);
    canvas = std::make_unique<TCanvas>(&image);
    world = std::make_unique<World>(canvas.get(), nullptr, TDeviceParams{Tag, DpiX, DpiY});
    world->SetDeviceRect(TRect{0, 0, W, H}, TXYRect{});
  }
  // One world unit a pixel, world Y downward, world (0, 0) on pixel (0, 0) (at 254 dpi).
  void PixelMapping() {
    world->SetMapping(TXYPt{(image.width() - 1) / 2.0, (image.height() - 1) / 2.0}, 0.1, 1, 0);
  }
  // The image as painted so far (the painter stays active).
  QImage Snapshot() const { return image.copy(); }

  QImage image;
  std::unique_ptr<TCanvas> canvas;
  std::unique_ptr<World> world;
};
// A world that keeps the texts it writes and the pen colours of the lines and polygons it draws.
class TextPenWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    TWorld::Text(P, S, Hit);
  }
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lineColours.push_back(GetPenColor());
    TWorld::Line(Flags, A, B, Hit);
  }
  void Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) override {
    lineColours.push_back(GetPenColor());
    std::vector<TXYPt> corners;
    for (std::int32_t i = 0; i < Points.GetCount(); ++i) {
      TWorldPt p;
      Points.GetItem(i, p);
      corners.push_back(p.World);
    }
    polygons.push_back(corners);
    TWorld::Polygon(Flags, Points, Hit);
  }
  std::vector<std::string> texts;
  std::vector<TColor> lineColours;
  std::vector<std::vector<TXYPt>> polygons;  // the world points of each polygon outline
};
// A world that keeps the rectangle of every text it writes, where the text's angle and alignment
// place it (world units, the lower corner first).
class TextRectWorld : public TWorld {
 public:
  using TWorld::TWorld;
  struct TLabel {
    std::string Text;
    TXYRect Rect;
  };
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    const TXYRect r = TextRectXY(ResolveWorldPt(P), S);
    labels.push_back({S, {std::min(r.X1, r.X2), std::min(r.Y1, r.Y2), std::max(r.X1, r.X2), std::max(r.Y1, r.Y2)}});
    TWorld::Text(P, S, Hit);
  }
  // The numbers written (the titles and units aside), without the spaces around them.
  std::vector<TLabel> Values() const {
    std::vector<TLabel> values;
    for (const TLabel& l : labels) {
      const std::size_t first = l.Text.find_first_not_of(' '), last = l.Text.find_last_not_of(' ');
      if (first == std::string::npos) continue;
      const std::string number = l.Text.substr(first, last - first + 1);
      if (number.find_first_not_of("-0123456789.,") == std::string::npos) values.push_back({number, l.Rect});
    }
    return values;
  }
  // Each two of Labels that lie over one another or stand side by side closer than Clearance
  // (world units), as "a" and "b"; one text twice in one place reads as once.
  static std::vector<std::string> RunTogether(const std::vector<TLabel>& Labels, double Clearance) {
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < Labels.size(); ++i)
      for (std::size_t j = i + 1; j < Labels.size(); ++j) {
        const TXYRect& a = Labels[i].Rect;
        const TXYRect& b = Labels[j].Rect;
        const bool same = Labels[i].Text == Labels[j].Text && a.X1 == b.X1 && a.Y1 == b.Y1;
        if (!same && a.X1 < b.X2 + Clearance && b.X1 < a.X2 + Clearance && a.Y1 < b.Y2 && b.Y1 < a.Y2)
          pairs.push_back("\"" + Labels[i].Text + "\" and \"" + Labels[j].Text + "\"");
      }
    return pairs;
  }
  std::vector<TLabel> labels;
};

// A picture of View's size with the mapping of its world: a layer drawn into it places its texts
// as on the screen.
template <class World>
void CopyMapping(ImageWorldOf<World>& Picture, const TWorld& Shown) {
  TRect device;
  TXYRect margins;
  Shown.GetDeviceRect(device, margins);
  Picture.world->SetDeviceRect(device, margins);
  TXYPt centre;
  double scale = 0;
  std::int32_t a = 0, b = 0;
  Shown.GetCentreAndScale(centre, scale, a, b);
  Picture.world->SetMapping(centre, scale, a, b);
}

using ImageWorld = ImageWorldOf<TWorld>;
using DrawImage = ImageWorldOf<TDrawWorld>;

inline bool IsWhite(const QImage& Image, int X, int Y) { return Image.pixel(X, Y) == 0xFFFFFFFFu; }

inline int CountNonWhite(const QImage& Image) {
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) n += !IsWhite(Image, x, y);
  return n;
}

}  // namespace velt::test
