#pragma once
// A drawing world that paints like the screen's and also notes every region, circle, line and text
// it is asked for, with the pen, brush and text state of that moment; and the geometry fixtures of
// the cross-section tests.

#include "GraphicsTestUtil.h"
#include "SectionGeometry.h"

#include "ComPtr.h"

#include <cmath>
#include <string>
#include <vector>

namespace velt::test {

struct DrawnShape {
  enum Kind { Region, Circle, Line, Text } What = Region;
  std::uint8_t Flags = 0;
  TColor Pen = 0, Brush = 0;
  TUnitsValue PenWidth{};
  TPenStyle PenStyle = psSolid;
  std::vector<TRegionNode> Nodes;  // resolved
  TXYPt A{}, B{};                  // resolved: line ends, circle centre, text anchor
  double R = 0;
  std::string Str;
  TTextFont Font;
};

class RecordingWorld : public TDrawWorld {
 public:
  using TDrawWorld::TDrawWorld;
  std::vector<DrawnShape> Shapes;

  void Region(std::uint8_t Flags, const TRegionNodeRelList& Nodes, bool Hit) override {
    DrawnShape s = Note(DrawnShape::Region, Flags);
    s.Nodes = ResolveRegionNodes(*this, Nodes.Items());
    Shapes.push_back(s);
    TDrawWorld::Region(Flags, Nodes, Hit);
  }
  void Circle(std::uint8_t Flags, const TWorldPt& Centre, const TWorldCoord& R, bool Hit) override {
    DrawnShape s = Note(DrawnShape::Circle, Flags);
    s.A = ResolveWorldPt(Centre);
    s.R = CoordValue(*this, R);
    Shapes.push_back(s);
    TDrawWorld::Circle(Flags, Centre, R, Hit);
  }
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    DrawnShape s = Note(DrawnShape::Line, Flags);
    s.A = ResolveWorldPt(A);
    s.B = ResolveWorldPt(B);
    Shapes.push_back(s);
    TDrawWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    DrawnShape s = Note(DrawnShape::Text, 0);
    s.A = ResolveWorldPt(P);
    s.Str = S;
    s.R = GetTextAngle();
    s.Font = GetTextFont();
    Shapes.push_back(s);
    TDrawWorld::Text(P, S, Hit);
  }

  std::vector<DrawnShape> Of(DrawnShape::Kind K) const {
    std::vector<DrawnShape> r;
    for (const DrawnShape& s : Shapes)
      if (s.What == K) r.push_back(s);
    return r;
  }
  // The arrow shafts that start at P: the lines from P (arrow heads start at the tips).
  std::vector<DrawnShape> LinesFrom(TXYPt P, double Tol = 1e-9) const {
    std::vector<DrawnShape> r;
    for (const DrawnShape& s : Of(DrawnShape::Line))
      if (std::hypot(s.A.X - P.X, s.A.Y - P.Y) < Tol) r.push_back(s);
    return r;
  }

 private:
  DrawnShape Note(DrawnShape::Kind K, std::uint8_t Flags) const {
    DrawnShape s;
    s.What = K;
    s.Flags = Flags;
    s.Pen = GetPenColor();
    s.Brush = GetBrushColor();
    s.PenWidth = GetPenWidth();
    s.PenStyle = GetPenStyle();
    return s;
  }
};
using RecordingImage = ImageWorldOf<RecordingWorld>;

inline com::ComPtr<editors::SectionGeometry> NewSection() { return com::ComPtr<editors::SectionGeometry>(new editors::SectionGeometry); }

// The pixel's colour as a TColor (0x00BBGGRR).
inline TColor PixelColor(const QImage& Image, int X, int Y) {
  const QRgb p = Image.pixel(X, Y);
  return static_cast<TColor>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}

}  // namespace velt::test
