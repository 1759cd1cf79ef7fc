#pragma once
// A mesh input built by hand with the sorter's answers set directly, and the generator's output
// (points, elements, points along lines) written as the generator would write it.

#include "Brenzo_Sit.h"

#include "FConst.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace handmesh {

using namespace velt::fem;

struct HandMesh {
  std::unique_ptr<TQMKData> D = std::make_unique<TQMKData>();
  std::vector<TXYPt> Gen;
  struct El {
    std::int32_t Region;
    std::vector<std::int32_t> Corners;
  };
  std::vector<El> Els;

  void Region(std::vector<TXYPt> P) { D->AddRegion(*NewXYPtList(P)); }

  std::int32_t Node(TXYPt P) {
    const std::int32_t N = D->FindNode(P);
    return N >= 0 ? N : D->AddNode(P);
  }

  std::int32_t Line(TXYPt A, TXYPt B) {
    Node(A);
    Node(B);
    return D->AddLine(A, B);
  }

  // The line from A to B in either direction, -1 when none.
  std::int32_t LineAt(TXYPt A, TXYPt B) const {
    for (std::int32_t L = 0; L < D->Lines->GetCount(); ++L) {
      const TQMKLinie* Li = D->Line(L);
      if (Li->LineKind != 0) continue;
      const TXYPt S = Li->StartPoint(), E = Li->EndPoint();
      if ((SameXYPoint(S, A) && SameXYPoint(E, B)) || (SameXYPoint(S, B) && SameXYPoint(E, A))) return L;
    }
    return -1;
  }

  // The sides of every straight line: the region holding a point just left (right) of its middle;
  // a line with one region on both sides lies inside it.
  void Sort() {
    D->Renumber();
    D->RebuildPolylines();
    auto RegionAt = [&](TXYPt P) {
      for (std::int32_t R = 0; R < D->Regions->GetCount(); ++R)
        if (D->PointInRegion(R, P.X, P.Y) == 1) return R;
      return -1;
    };
    for (std::int32_t L = 0; L < D->Lines->GetCount(); ++L) {
      TQMKLinie* Li = D->Line(L);
      if (Li->LineKind != 0) continue;
      const TXYPt A = Li->StartPoint(), B = Li->EndPoint();
      const double Len = std::hypot(B.X - A.X, B.Y - A.Y);
      const TXYPt M{(A.X + B.X) / 2, (A.Y + B.Y) / 2}, N{-(B.Y - A.Y) / Len * 1e-3, (B.X - A.X) / Len * 1e-3};
      Li->Region1 = RegionAt({M.X + N.X, M.Y + N.Y});
      Li->Region2 = RegionAt({M.X - N.X, M.Y - N.Y});
      Li->ParentRegion = -1;
      if (Li->Region1 != -1 && Li->Region1 == Li->Region2) {
        Li->ParentRegion = Li->Region1;
        D->Region(Li->Region1)->InnerLines.push_back(L);
      }
    }
    D->Sorted = true;
  }

  std::int32_t Point(TXYPt P) {
    Gen.push_back(P);
    return static_cast<std::int32_t>(Gen.size()) - 1;
  }
  void Element(std::int32_t Region, std::vector<std::int32_t> Corners) { Els.push_back({Region, std::move(Corners)}); }

  // What the generator hands back, into the mesh whose TempData exists.
  void HandBack() const {
    TQMKTempData& T = *D->TempData;
    T.GenPoints = Gen;
    for (std::int32_t L = 0; L < D->Lines->GetCount(); ++L) {
      const TQMKLinie* Li = D->Line(L);
      if (Li->LineKind != 0) continue;
      const TXYPt A = Li->StartPoint(), B = Li->EndPoint();
      const double Len2 = (B.X - A.X) * (B.X - A.X) + (B.Y - A.Y) * (B.Y - A.Y);
      std::vector<std::pair<double, std::int32_t>> On;
      for (std::size_t I = 0; I < Gen.size(); ++I) {
        const TXYPt P = Gen[I];
        const double Cross = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
        const double T0 = ((P.X - A.X) * (B.X - A.X) + (P.Y - A.Y) * (B.Y - A.Y)) / Len2;
        if (std::fabs(Cross) < 1e-9 && T0 > -1e-9 && T0 < 1 + 1e-9) On.push_back({T0, static_cast<std::int32_t>(I)});
      }
      std::sort(On.begin(), On.end());
      T.LineGenNodes[static_cast<std::size_t>(L)].clear();
      for (const auto& [T0, I] : On) T.LineGenNodes[static_cast<std::size_t>(L)].push_back(I);
    }
    for (const El& E : Els) {
      TPrvek P;
      P.Kind = E.Corners.size() == 3 ? 0 : 2;
      P.Nodes = E.Corners;
      D->Elements.push_back(P);
      D->Region(E.Region)->Elements.push_back(static_cast<std::int32_t>(D->Elements.size()) - 1);
    }
  }

  void Start() {
    D->TempData = std::make_unique<TQMKTempData>(D.get());
    HandBack();
  }
};

// Two unit squares side by side, the left one region 0; three points on the line between them.
inline void TwoSquares(HandMesh& H) {
  H.Region({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  H.Region({{1, 0}, {2, 0}, {2, 1}, {1, 1}});
  H.Sort();
  for (TXYPt P : {TXYPt{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}, {1, 0.5}}) H.Point(P);
  H.Element(0, {0, 1, 6});
  H.Element(0, {0, 6, 2});
  H.Element(0, {0, 2, 3});
  H.Element(1, {1, 4, 6});
  H.Element(1, {4, 5, 6});
  H.Element(1, {6, 5, 2});
}

// The mesh nodes lying at P.
inline std::vector<std::int32_t> NodesAt(const TQMKData& D, TXYPt P) {
  std::vector<std::int32_t> Out;
  for (std::size_t I = 0; I < D.MeshNodes.size(); ++I)
    if (SameXYPoint(D.MeshNodes[I], P)) Out.push_back(static_cast<std::int32_t>(I));
  return Out;
}

}  // namespace handmesh
