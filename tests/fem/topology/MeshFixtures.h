#pragma once
// Small item sets for the trees: triangles and rectangles of the plane, boxes of space.
#include "YMTree.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace velt::fem::test {

// A triangle mesh; containment by barycentric coordinates, on the border within 1e-7.
class TTriangles : public IQuadTreeData {
 public:
  std::vector<std::array<TXYPt, 3>> Items;
  std::int32_t First = 0;
  double Tol = 1e-7;

  std::int32_t FirstIndex() const override { return First; }
  std::int32_t ItemCount() const override { return static_cast<std::int32_t>(Items.size()); }
  const std::array<TXYPt, 3>& At(std::int32_t I) const { return Items[static_cast<std::size_t>(I - First)]; }
  void ItemOutline(std::int32_t I, TXYPtList& Outline) const override {
    for (const TXYPt& P : At(I)) Outline.Add(P);
  }
  TXYRect ItemBounds(std::int32_t I) const override {
    const auto& T = At(I);
    return {std::min({T[0].X, T[1].X, T[2].X}), std::min({T[0].Y, T[1].Y, T[2].Y}),
            std::max({T[0].X, T[1].X, T[2].X}), std::max({T[0].Y, T[1].Y, T[2].Y})};
  }
  bool ItemContainsPoint(std::int32_t I, const TXYPt& P) const override { return Contains(At(I), P, Tol); }
  bool ItemMeetsLine(std::int32_t, const TXYPt&, const TXYPt&) const override { return true; }
  void ReduceToSegment(TLongintList&, const TXYPt&, const TXYPt&) const override {}

  static bool Contains(const std::array<TXYPt, 3>& T, const TXYPt& P, double Tol = 1e-7) {
    const double D = (T[1].Y - T[2].Y) * (T[0].X - T[2].X) + (T[2].X - T[1].X) * (T[0].Y - T[2].Y);
    const double L1 = ((T[1].Y - T[2].Y) * (P.X - T[2].X) + (T[2].X - T[1].X) * (P.Y - T[2].Y)) / D;
    const double L2 = ((T[2].Y - T[0].Y) * (P.X - T[2].X) + (T[0].X - T[2].X) * (P.Y - T[2].Y)) / D;
    const double L3 = 1 - L1 - L2;
    return L1 >= -Tol && L2 >= -Tol && L3 >= -Tol;
  }
};

// A regular grid of N x N cells over [0, Size]^2, each cell cut into two triangles, with the
// points shaken a little so that no edge is axis-parallel.
inline TTriangles GridMesh(int N, double Size, unsigned Seed) {
  std::mt19937 Gen(Seed);
  const double H = Size / N;
  std::uniform_real_distribution<double> Shake(-0.2 * H, 0.2 * H);
  std::vector<TXYPt> P(static_cast<std::size_t>((N + 1) * (N + 1)));
  for (int J = 0; J <= N; ++J)
    for (int I = 0; I <= N; ++I) {
      const bool Border = I == 0 || J == 0 || I == N || J == N;
      P[static_cast<std::size_t>(J * (N + 1) + I)] = {I * H + (Border ? 0 : Shake(Gen)),
                                                      J * H + (Border ? 0 : Shake(Gen))};
    }
  TTriangles M;
  auto At = [&](int I, int J) { return P[static_cast<std::size_t>(J * (N + 1) + I)]; };
  for (int J = 0; J < N; ++J)
    for (int I = 0; I < N; ++I) {
      M.Items.push_back({At(I, J), At(I + 1, J), At(I + 1, J + 1)});
      M.Items.push_back({At(I, J), At(I + 1, J + 1), At(I, J + 1)});
    }
  return M;
}

// Axis-parallel rectangles as items; their outline runs counter-clockwise.
class TRectangles : public IQuadTreeData {
 public:
  std::vector<TXYRect> Items;
  std::int32_t FirstIndex() const override { return 0; }
  std::int32_t ItemCount() const override { return static_cast<std::int32_t>(Items.size()); }
  void ItemOutline(std::int32_t I, TXYPtList& Outline) const override {
    const TXYRect& R = Items[static_cast<std::size_t>(I)];
    for (const TXYPt& P : {TXYPt{R.X1, R.Y1}, TXYPt{R.X2, R.Y1}, TXYPt{R.X2, R.Y2}, TXYPt{R.X1, R.Y2}}) Outline.Add(P);
  }
  TXYRect ItemBounds(std::int32_t I) const override { return Items[static_cast<std::size_t>(I)]; }
  bool ItemContainsPoint(std::int32_t I, const TXYPt& P) const override {
    const TXYRect& R = Items[static_cast<std::size_t>(I)];
    return R.X1 <= P.X && P.X <= R.X2 && R.Y1 <= P.Y && P.Y <= R.Y2;
  }
  bool ItemMeetsLine(std::int32_t, const TXYPt&, const TXYPt&) const override { return true; }
  // Keeps the items whose centre lies within 1e-7 of the segment's line.
  void ReduceToSegment(TLongintList& List, const TXYPt& A, const TXYPt& B) const override {
    TLongintList Kept;
    for (std::int32_t K = List.GetBaseIndex(); K <= List.GetLastIndex(); ++K) {
      const TXYRect& R = Items[static_cast<std::size_t>(List.GetValue(K))];
      const double CX = (R.X1 + R.X2) / 2, CY = (R.Y1 + R.Y2) / 2;
      const double Cross = (B.X - A.X) * (CY - A.Y) - (B.Y - A.Y) * (CX - A.X);
      if (std::abs(Cross) < 1e-7) Kept.Add(List.GetValue(K));
    }
    List.Clear();
    for (std::int32_t K = Kept.GetBaseIndex(); K <= Kept.GetLastIndex(); ++K) List.Add(Kept.GetValue(K));
  }
};

class TBoxes : public IOctTreeData {
 public:
  std::vector<TXYZBox> Items;
  std::int32_t FirstIndex() const override { return 0; }
  std::int32_t ItemCount() const override { return static_cast<std::int32_t>(Items.size()); }
  TXYZBox ItemBox(std::int32_t I) const override { return Items[static_cast<std::size_t>(I)]; }
};

inline std::vector<std::int32_t> Values(const TLongintList* L) {
  std::vector<std::int32_t> V;
  if (L)
    for (std::int32_t I = L->GetBaseIndex(); I <= L->GetLastIndex(); ++I) V.push_back(L->GetValue(I));
  return V;
}

}  // namespace velt::fem::test
