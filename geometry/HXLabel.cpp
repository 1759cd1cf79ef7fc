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

namespace {

TXYRect Normalised(const TXYRect& R) {
  return {std::min(R.X1, R.X2), std::min(R.Y1, R.Y2), std::max(R.X1, R.X2), std::max(R.Y1, R.Y2)};
}

// Interiors that meet; a relative tolerance keeps boxes that touch, up to rounding, apart.
bool Cover(const TXYRect& A, const TXYRect& B) {
  const double eps = 1e-9 * std::max({std::fabs(A.X2 - A.X1), std::fabs(A.Y2 - A.Y1), std::fabs(B.X2 - B.X1),
                                      std::fabs(B.Y2 - B.Y1)});
  return A.X1 < B.X2 - eps && B.X1 < A.X2 - eps && A.Y1 < B.Y2 - eps && B.Y1 < A.Y2 - eps;
}

}  // namespace

TLabelSpace::TLabelSpace(double CellSize) : cell_(CellSize > 0 && std::isfinite(CellSize) ? CellSize : 1) {}

std::int64_t TLabelSpace::Key(std::int64_t Column, std::int64_t Row) const {
  return Column * 0x100000000LL + (Row & 0xFFFFFFFFLL);
}

bool TLabelSpace::Cells(const TXYRect& Box, std::vector<std::int64_t>& Keys) const {
  Keys.clear();
  // Far-off boxes (a label out of any sensible drawing) share the outermost buckets.
  const auto index = [&](double V) {
    return static_cast<std::int64_t>(std::clamp(std::floor(V / cell_), -1e9, 1e9));
  };
  const std::int64_t c1 = index(Box.X1), c2 = index(Box.X2), r1 = index(Box.Y1), r2 = index(Box.Y2);
  // A box over more than a few hundred buckets is kept apart and checked against every box.
  if ((c2 - c1 + 1) * (r2 - r1 + 1) > 256) return false;
  for (std::int64_t c = c1; c <= c2; ++c)
    for (std::int64_t r = r1; r <= r2; ++r) Keys.push_back(Key(c, r));
  return true;
}

bool TLabelSpace::IsFree(const TXYRect& Box) const {
  // A box at a place that is no number has no buckets and covers nothing: it has no place at all.
  for (const double v : {Box.X1, Box.Y1, Box.X2, Box.Y2})
    if (!std::isfinite(v)) return false;
  const TXYRect b = Normalised(Box);
  for (const std::size_t i : large_)
    if (Cover(b, boxes_[i])) return false;
  std::vector<std::int64_t> keys;
  if (!Cells(b, keys)) {
    for (const TXYRect& taken : boxes_)
      if (Cover(b, taken)) return false;
    return true;
  }
  for (const std::int64_t key : keys) {
    const auto it = cells_.find(key);
    if (it == cells_.end()) continue;
    for (const std::size_t i : it->second)
      if (Cover(b, boxes_[i])) return false;
  }
  return true;
}

bool TLabelSpace::Take(const TXYRect& Box) {
  if (!IsFree(Box)) return false;
  const TXYRect b = Normalised(Box);
  boxes_.push_back(b);
  std::vector<std::int64_t> keys;
  if (!Cells(b, keys)) large_.push_back(boxes_.size() - 1);
  for (const std::int64_t key : keys) cells_[key].push_back(boxes_.size() - 1);
  return true;
}

bool TLabelSpace::TakeAll(const std::vector<TXYRect>& Boxes) {
  for (std::size_t i = 0; i < Boxes.size(); ++i) {
    if (!IsFree(Boxes[i])) return false;
    // The lines of one label do not cover each other either.
    for (std::size_t j = 0; j < i; ++j)
      if (Cover(Normalised(Boxes[i]), Normalised(Boxes[j]))) return false;
  }
  for (const TXYRect& b : Boxes) Take(b);
  return true;
}
