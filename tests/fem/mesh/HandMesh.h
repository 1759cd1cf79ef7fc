/*
 * Regions, nodes and free lines go into D at once, while triangles and beams only queue up until
 * Finish turns them into elements and edges. Elements share edges through one index, so a side
 * common to two triangles, or to a triangle and a beam, is stored once. Finish first creates the
 * edges, then finds the sides of the lines, and only then the edge chains, which need both. It
 * appends to D and keeps the queues, so it is called once, after everything has been added.
 */
#pragma once
// A mesh put together by hand for the tests of the look-ups, the stage routines and the line
// chains: regions from their corner points, mesh nodes and triangles per region, beams on lines.
// Finish gives every line its sides, parent region and edge chains from the geometry, as the
// generation run leaves them.

#include "Brenzo_Sit.h"
#include "FConst.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace velt::fem::testing {

class HandMesh {
 public:
  TQMKData D;

  std::int32_t Region(const std::vector<TXYPt>& Corners) { return D.AddRegion(*NewXYPtList(Corners)); }
  std::int32_t Node(TXYPt P) { return D.AddMeshNode(P); }
  // A free line (bordering no region) between two points; its end nodes are added when missing.
  std::int32_t FreeLine(TXYPt A, TXYPt B) {
    // AddLine throws when an end point is no input node yet.
    for (TXYPt P : {A, B})
      if (D.FindNode(P) == -1) D.AddNode(P);
    return D.AddLine(A, B);
  }
  std::int32_t LineBetween(TXYPt A, TXYPt B) const {
    for (std::int32_t I = 0; I < D.Lines->GetCount(); ++I) {
      const TQMKLinie& L = *D.Line(I);
      // An arc can join the same two points, so only straight lines (kind 0) are compared.
      if (L.LineKind != 0) continue;
      if ((SameXYPoint(L.StartPoint(), A) && SameXYPoint(L.EndPoint(), B)) ||
          (SameXYPoint(L.StartPoint(), B) && SameXYPoint(L.EndPoint(), A)))
        return I;
    }
    return -1;
  }

  // A counter-clockwise triangle of a region.
  void Triangle(std::int32_t RegionIndex, std::int32_t A, std::int32_t B, std::int32_t C) {
    Triangles_.push_back({RegionIndex, {A, B, C}});
  }
  // Beam elements along a line through the nodes given in the line's direction.
  void Beam(std::int32_t LineIndex, const std::vector<std::int32_t>& Nodes) { Beams_.push_back({LineIndex, Nodes}); }

  void Finish() {
    for (const auto& [R, N] : Triangles_) {
      const auto E = static_cast<std::int32_t>(D.Elements.size());
      D.Elements.push_back(Element(0, N));
      D.Region(R)->Elements.push_back(E);
      for (std::size_t K = 0; K < 3; ++K) Edge(N[K], N[(K + 1) % 3]);
    }
    D.PlaneFirst = 0;
    D.PlaneCount = static_cast<std::int32_t>(D.Elements.size());
    // The beams follow the plane elements directly: after two triangles PlaneCount is 2 and the
    // first beam has index 2.
    D.BeamFirst = D.PlaneCount;
    for (const auto& [L, N] : Beams_) {
      TQMKLinie& Line = *D.Line(L);
      Line.IsBeam = true;
      // N nodes give N - 1 beams; written as K + 1 < size, the test also holds for an empty list,
      // where size - 1 would wrap around.
      for (std::size_t K = 0; K + 1 < N.size(); ++K) {
        Line.BeamElements.push_back(static_cast<std::int32_t>(D.Elements.size()));
        D.Elements.push_back(Element(4, {N[K], N[K + 1]}));
        Line.BeamEdgeChain.push_back(Edge(N[K], N[K + 1]));
      }
    }
    D.BeamCount = static_cast<std::int32_t>(D.Elements.size()) - D.BeamFirst;
    for (std::int32_t I = 0; I < D.Lines->GetCount(); ++I) {
      TQMKLinie& L = *D.Line(I);
      L.Data = &D;
      // Lines that border no region keep -1 on both sides and so get no chains below.
      L.ParentRegion = L.Region1 = L.Region2 = -1;
    }
    for (std::int32_t R = 0; R < D.Regions->GetCount(); ++R) {
      TQMKOblast& O = *D.Region(R);
      for (std::int32_t I = 0; I < O.Lines->GetCount(); ++I) {
        TQMKLinie& L = *O.Line(I);
        // A line shared by two regions keeps the one with the lower index as its parent.
        if (L.ParentRegion == -1) L.ParentRegion = R;
        const TXYPt A = L.StartPoint(), B = L.EndPoint();
        const double Len = XYDistance(A, B);
        // A point 0.001 to the left of the line's middle decides the side: for (0,0) to (1,0) it
        // is (0.5, 0.001), so a region above the line becomes Region1 and one below it Region2.
        // The line must have a length above zero.
        const TXYPt Left{(A.X + B.X) / 2 - 1e-3 * (B.Y - A.Y) / Len, (A.Y + B.Y) / 2 + 1e-3 * (B.X - A.X) / Len};
        (D.PointInRegion(R, Left.X, Left.Y) == 1 ? L.Region1 : L.Region2) = R;
      }
    }
    for (std::int32_t I = 0; I < D.Lines->GetCount(); ++I) {
      TQMKLinie& L = *D.Line(I);
      if (L.Region1 != -1) L.EdgeChain1 = ChainAlong(L, L.Region1);
      if (L.Region2 != -1) L.EdgeChain2 = ChainAlong(L, L.Region2);
    }
    D.RebuildQuadTree();
    D.MeshValid = true;
  }

 private:
  TPrvek Element(std::int32_t Kind, const TIntArray& Nodes) const {
    TPrvek E;
    E.Kind = Kind;
    E.Nodes = Nodes;
    // The box starts inside out, so the first node sets all four bounds.
    E.Extent = {1.7e308, 1.7e308, -1.7e308, -1.7e308};
    for (std::int32_t N : Nodes) {
      const TXYPt P = D.MeshNodes[static_cast<std::size_t>(N)];
      E.Extent = {std::min(E.Extent.X1, P.X), std::min(E.Extent.Y1, P.Y), std::max(E.Extent.X2, P.X),
                  std::max(E.Extent.Y2, P.Y)};
    }
    return E;
  }

  std::int32_t Edge(std::int32_t A, std::int32_t B) {
    // With the smaller node first, 1-2 and 2-1 find the same edge, whichever way an element runs
    // through it.
    const auto Key = std::make_pair(std::min(A, B), std::max(A, B));
    const auto It = EdgeIndex_.find(Key);
    if (It != EdgeIndex_.end()) return It->second;
    D.Edges.push_back({Key.first, Key.second, -1});
    return EdgeIndex_[Key] = static_cast<std::int32_t>(D.Edges.size()) - 1;
  }

  // The region's edges lying on the line, ordered from the line's start.
  TIntArray ChainAlong(const TQMKLinie& L, std::int32_t R) const {
    // Neighbouring regions may have separate nodes at the same places on a shared line, so
    // position alone does not tell whose edge it is; both end nodes must belong to elements of
    // this region.
    std::vector<bool> Own(D.MeshNodes.size());
    for (std::int32_t E : D.Region(R)->Elements)
      for (std::int32_t N : D.Elements[static_cast<std::size_t>(E)].Nodes) Own[static_cast<std::size_t>(N)] = true;
    const TXYPt A = L.StartPoint(), B = L.EndPoint();
    // The cross product keeps nodes on the infinite line, the two dot products those between its
    // ends. For (0,0) to (2,0), the node (3,0) passes the first two tests but gives -2 in the last
    // and is left out.
    auto On = [&](std::int32_t N) {
      const TXYPt P = D.MeshNodes[static_cast<std::size_t>(N)];
      return std::fabs((B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X)) < 1e-9 &&
             (P.X - A.X) * (B.X - A.X) + (P.Y - A.Y) * (B.Y - A.Y) >= -1e-9 &&
             (P.X - B.X) * (A.X - B.X) + (P.Y - B.Y) * (A.Y - B.Y) >= -1e-9;
    };
    std::vector<std::pair<double, std::int32_t>> Found;
    for (std::size_t I = 0; I < D.Edges.size(); ++I) {
      const TEdge& E = D.Edges[I];
      if (!Own[static_cast<std::size_t>(E.NodeA)] || !Own[static_cast<std::size_t>(E.NodeB)] || !On(E.NodeA) ||
          !On(E.NodeB))
        continue;
      const TXYPt M = MidPoint(E);
      // An edge's nodes are stored by index, not along the line, so the middle gives its place:
      // nodes at 0, 1 and 2 give 0.5 and 1.5.
      Found.emplace_back(XYDistance(A, M), static_cast<std::int32_t>(I));
    }
    std::sort(Found.begin(), Found.end());
    TIntArray Chain;
    for (const auto& F : Found) Chain.push_back(F.second);
    return Chain;
  }

  TXYPt MidPoint(const TEdge& E) const {
    const TXYPt P = D.MeshNodes[static_cast<std::size_t>(E.NodeA)], Q = D.MeshNodes[static_cast<std::size_t>(E.NodeB)];
    return {(P.X + Q.X) / 2, (P.Y + Q.Y) / 2};
  }

  std::vector<std::pair<std::int32_t, TIntArray>> Triangles_;
  std::vector<std::pair<std::int32_t, TIntArray>> Beams_;
  // From a node pair, smaller index first, to the edge's position in D.Edges.
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> EdgeIndex_;
};

}  // namespace velt::fem::testing
