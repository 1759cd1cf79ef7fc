#include "THladina.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velt::plate {

VELT_DEFINE_CLASS(THladina, TVeltObject)

TXYZPt LevelPointOnEdge(const TXYZPt& P, const TXYZPt& Q, double V) {
  const double dz = P.Z - Q.Z;
  if (std::fabs(dz) <= 1e-20) return {Q.X, Q.Y, V};
  const double t = (V - Q.Z) / dz;
  if (!(t >= 0.0 && t <= 1.0)) return {Q.X, Q.Y, V};
  return {Q.X + t * (P.X - Q.X), Q.Y + t * (P.Y - Q.Y), V};
}

namespace {

// One block copy per piece instead of a record at a time; the capacity grows geometrically.
void Append(TXYZPtList& Buffer, std::span<const TXYZPt> Points) {
  const std::int32_t old = Buffer.GetCount();
  const std::int32_t count = old + static_cast<std::int32_t>(Points.size());
  if (count > Buffer.GetCapacity()) Buffer.SetCapacity(std::max(count, 2 * Buffer.GetCapacity()));
  Buffer.SetCount(count);
  std::memcpy(static_cast<TXYZPt*>(Buffer.GetData()) + old, Points.data(), Points.size() * sizeof(TXYZPt));
}

// One band's part of a triangle: the polygon and, for line output, the indexes of its level
// points taken in pairs.
void CutBand(const TXYZPt (&P)[3], double L, double U, TXYZPtList& Buffer, TBandOutput Output) {
  int c[3];
  for (int j = 0; j < 3; ++j) c[j] = P[j].Z < L ? -1 : P[j].Z > U ? 1 : 0;
  if (c[0] == c[1] && c[1] == c[2] && c[0] != 0) return;
  if (c[0] == 0 && c[1] == 0 && c[2] == 0) {
    if (Output == boArea) {
      const TXYZPt whole[4] = {P[0], P[1], P[2], {kPolygonSeparator, 0.0, 0.0}};
      Append(Buffer, whole);
    }
    return;
  }
  auto side = [&](int Class) { return Class > 0 ? U : L; };
  // The part's vertices with room for the separator.
  TXYZPt poly[6];
  int n = 0;
  int pairs[4] = {};
  int pairCount = 0;
  for (int j = 0; j < 3 && n == 0; ++j) {
    const int k = (j + 1) % 3, m = (j + 2) % 3;
    if (c[j] == 0 && c[k] != 0 && c[k] == c[m]) {
      const double v = side(c[k]);
      poly[0] = P[j];
      poly[1] = LevelPointOnEdge(P[k], P[j], v);
      poly[2] = LevelPointOnEdge(P[j], P[m], v);
      n = 3;
      pairs[0] = 1, pairs[1] = 2, pairCount = 2;
    } else if (c[j] == 0 && c[k] != 0 && c[m] == -c[k]) {
      const double vk = side(c[k]), vm = side(c[m]);
      poly[0] = P[j];
      poly[1] = LevelPointOnEdge(P[k], P[j], vk);
      poly[2] = LevelPointOnEdge(P[m], P[k], vk);
      poly[3] = LevelPointOnEdge(P[m], P[k], vm);
      poly[4] = LevelPointOnEdge(P[j], P[m], vm);
      n = 5;
      pairs[0] = 1, pairs[1] = 2, pairs[2] = 3, pairs[3] = 4, pairCount = 4;
    } else if (c[j] != 0 && c[k] == 0 && c[m] == 0) {
      const double v = side(c[j]);
      poly[0] = P[k];
      poly[1] = P[m];
      poly[2] = LevelPointOnEdge(P[j], P[m], v);
      poly[3] = LevelPointOnEdge(P[k], P[j], v);
      n = 4;
      pairs[0] = 2, pairs[1] = 3, pairCount = 2;
    } else if (c[j] != 0 && c[k] == c[j] && c[m] == -c[j]) {
      const double vj = side(c[j]), vm = side(c[m]);
      poly[0] = LevelPointOnEdge(P[j], P[m], vj);
      poly[1] = LevelPointOnEdge(P[m], P[k], vj);
      poly[2] = LevelPointOnEdge(P[m], P[k], vm);
      poly[3] = LevelPointOnEdge(P[j], P[m], vm);
      n = 4;
      pairs[0] = 0, pairs[1] = 1, pairs[2] = 2, pairs[3] = 3, pairCount = 4;
    }
  }
  if (Output == boArea) {
    poly[n] = {kPolygonSeparator, 0.0, 0.0};
    Append(Buffer, std::span<const TXYZPt>(poly, static_cast<std::size_t>(n + 1)));
  } else {
    TXYZPt line[4];
    for (int i = 0; i < pairCount; ++i) line[i] = poly[pairs[i]];
    Append(Buffer, std::span<const TXYZPt>(line, static_cast<std::size_t>(pairCount)));
  }
}

}  // namespace

void CutTriangle(const TXYZPt& A, const TXYZPt& B, const TXYZPt& C, const THladiny& Levels, TBandOutput Output) {
  const TXYZPt corners[3] = {A, B, C};
  // Only the bands that reach the triangle's values have a part in it: band i needs its upper
  // level at or above the smallest value and its lower level at or below the largest (a corner on
  // a level belongs to both bands there). The levels ascend.
  if (Levels.size() < 2) return;
  const double lo = std::min({A.Z, B.Z, C.Z}), hi = std::max({A.Z, B.Z, C.Z});
  const auto value = [](const std::unique_ptr<THladina>& L) { return L->Hodnota; };
  const auto uppers = Levels.begin() + 1;
  const std::size_t first = static_cast<std::size_t>(
      std::lower_bound(uppers, Levels.end(), lo, [&](const auto& L, double X) { return value(L) < X; }) - uppers);
  const std::size_t last = static_cast<std::size_t>(
      std::upper_bound(Levels.begin(), Levels.end() - 1, hi, [&](double X, const auto& L) { return X < value(L); }) -
      Levels.begin());
  for (std::size_t i = first; i < last; ++i)
    CutBand(corners, Levels[i]->Hodnota, Levels[i + 1]->Hodnota, Levels[i]->Body, Output);
}

void CutQuadrilateral(const TXYZPt& A, const TXYZPt& B, const TXYZPt& C, const TXYZPt& D, const THladiny& Levels,
                      TBandOutput Output) {
  const TXYZPt m{(A.X + B.X + C.X + D.X) / 4, (A.Y + B.Y + C.Y + D.Y) / 4, (A.Z + B.Z + C.Z + D.Z) / 4};
  CutTriangle(A, B, m, Levels, Output);
  CutTriangle(B, C, m, Levels, Output);
  CutTriangle(C, D, m, Levels, Output);
  CutTriangle(D, A, m, Levels, Output);
}

}  // namespace velt::plate
