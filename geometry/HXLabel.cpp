#include "HXLabel.h"

#include <algorithm>
#include <cmath>

namespace {

double Cross(const TXYPt& A, const TXYPt& B, const TXYPt& P) {
  return (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
}

// Inside or on the border, whichever way round the triangle runs. The tolerance is relative to
// the triangle's size so that a box touching an edge is not refused by rounding.
bool InTriangle(const std::array<TXYPt, 3>& T, const TXYPt& P) {
  const double area = Cross(T[0], T[1], T[2]);
  if (area == 0) return false;
  const double eps = std::fabs(area) * 1e-12;
  for (int k = 0; k < 3; ++k) {
    const double c = Cross(T[k], T[(k + 1) % 3], P);
    if (area > 0 ? c < -eps : c > eps) return false;
  }
  return true;
}

bool BoxInTriangle(const std::array<TXYPt, 3>& T, const TXYPt& C, double Width, double Height) {
  if (!(Width >= 0) || !(Height >= 0)) return false;
  const double w = Width / 2, h = Height / 2;
  for (const TXYPt& p : {TXYPt{C.X - w, C.Y - h}, TXYPt{C.X + w, C.Y - h}, TXYPt{C.X + w, C.Y + h}, TXYPt{C.X - w, C.Y + h}})
    if (!InTriangle(T, p)) return false;
  return true;
}

}  // namespace

TXYPt TriangleLabelAnchor(const std::array<TXYPt, 3>& T) {
  // Each vertex weighted by the length of the side opposite to it.
  const double a = std::hypot(T[1].X - T[2].X, T[1].Y - T[2].Y);
  const double b = std::hypot(T[2].X - T[0].X, T[2].Y - T[0].Y);
  const double c = std::hypot(T[0].X - T[1].X, T[0].Y - T[1].Y);
  const double sum = a + b + c;
  if (Cross(T[0], T[1], T[2]) == 0 || !(sum > 0))
    return TXYPt{(T[0].X + T[1].X + T[2].X) / 3, (T[0].Y + T[1].Y + T[2].Y) / 3};
  return TXYPt{(a * T[0].X + b * T[1].X + c * T[2].X) / sum, (a * T[0].Y + b * T[1].Y + c * T[2].Y) / sum};
}

std::optional<TXYPt> PlaceLabel(const std::array<TXYPt, 3>& Triangle, const TXYPt& Anchor, double Width,
                                double Height) {
  if (!BoxInTriangle(Triangle, Anchor, Width, Height)) return std::nullopt;
  return Anchor;
}

std::optional<TXYPt> PlaceLabelAtVertex(const std::array<TXYPt, 3>& Triangle, int Vertex, double Offset,
                                        double Width, double Height) {
  if (Vertex < 0 || Vertex > 2 || !(Width >= 0) || !(Height >= 0)) return std::nullopt;
  const double area = Cross(Triangle[0], Triangle[1], Triangle[2]);
  if (area == 0) return std::nullopt;
  const TXYPt v = Triangle[Vertex];
  const TXYPt anchor = TriangleLabelAnchor(Triangle);
  const double dx = anchor.X - v.X, dy = anchor.Y - v.Y, d = std::hypot(dx, dy);
  if (!(d > 0)) return std::nullopt;
  const TXYPt u{dx / d, dy / d};
  // The box centred at v + t u lies on the inner side of an edge exactly when a linear bound on
  // t holds; the three bounds give the interval of t over which the box fits in the corner.
  const double s = area > 0 ? 1 : -1, w = Width / 2, h = Height / 2;
  double low = 0, high = d;
  for (int k = 0; k < 3; ++k) {
    const TXYPt a = Triangle[k], b = Triangle[(k + 1) % 3];
    const TXYPt n{-(b.Y - a.Y) * s, (b.X - a.X) * s};  // inward normal
    const double A = n.X * u.X + n.Y * u.Y;
    const double B = w * std::fabs(n.X) + h * std::fabs(n.Y) - (n.X * (v.X - a.X) + n.Y * (v.Y - a.Y));
    if (A > 0)
      low = std::max(low, B / A);
    else if (A < 0)
      high = std::min(high, B / A);
    else if (B > 0)
      return std::nullopt;
  }
  if (!(low <= high)) return std::nullopt;
  const double t = low + Offset;
  return TXYPt{v.X + u.X * t, v.Y + u.Y * t};
}

std::optional<TXYPt> PlaceLabelOnEdge(const std::array<TXYPt, 3>& Triangle, int Edge, double Width, double Height) {
  if (Edge < 0 || Edge > 2) return std::nullopt;
  const TXYPt a = Triangle[Edge], b = Triangle[(Edge + 1) % 3];
  if (Cross(Triangle[0], Triangle[1], Triangle[2]) == 0) return std::nullopt;
  if (!(std::hypot(b.X - a.X, b.Y - a.Y) >= Width + Height)) return std::nullopt;
  return TXYPt{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}
