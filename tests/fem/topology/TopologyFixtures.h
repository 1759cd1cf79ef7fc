#pragma once
// Elements and whole mesh topology objects built by hand for the topology tests and the fuzz seeds.
#include "YMElements.h"
#include "YMTopoMeshFE.h"

#include <memory>
#include <vector>

namespace velt::fem::test {

// One 3-D element with its own node and face arrays.
struct TSolid {
  std::vector<TUzelKP> Nodes;
  std::vector<TPlochaKP> Faces;
  TZQ3DElement Element;
};

inline TXYZBox BoxOf(const std::vector<TXYZPt>& P) {
  TXYZBox B{P[0], P[0]};
  for (const TXYZPt& Q : P) {
    B.P1 = {std::min(B.P1.X, Q.X), std::min(B.P1.Y, Q.Y), std::min(B.P1.Z, Q.Z)};
    B.P2 = {std::max(B.P2.X, Q.X), std::max(B.P2.Y, Q.Y), std::max(B.P2.Z, Q.Z)};
  }
  return B;
}

// A solid from its corner points and the node lists of its faces.
inline TSolid MakeSolid(const std::vector<TXYZPt>& Corners, const std::vector<std::vector<std::int32_t>>& FaceNodes) {
  TSolid S;
  for (std::size_t I = 0; I < Corners.size(); ++I) {
    TUzelKP N;
    N.Number = static_cast<std::int32_t>(I) + 1;
    N.Index = static_cast<std::int32_t>(I);
    N.Point = Corners[I];
    S.Nodes.push_back(N);
    S.Element.Nodes.push_back(static_cast<std::int32_t>(I));
  }
  for (std::size_t F = 0; F < FaceNodes.size(); ++F) {
    TPlochaKP Face;
    Face.Number = static_cast<std::int32_t>(F) + 1;
    Face.Index = static_cast<std::int32_t>(F);
    Face.Nodes = FaceNodes[F];
    for (std::int32_t N : FaceNodes[F]) Face.Points.push_back(Corners[static_cast<std::size_t>(N)]);
    Face.Sides[0] = 0;
    S.Faces.push_back(Face);
    S.Element.Faces.push_back(static_cast<std::int32_t>(F));
  }
  S.Element.Box = BoxOf(Corners);
  return S;
}

inline TSolid Tetra(const TXYZPt& A, const TXYZPt& B, const TXYZPt& C, const TXYZPt& D) {
  return MakeSolid({A, B, C, D}, {{0, 1, 2}, {0, 1, 3}, {1, 2, 3}, {0, 2, 3}});
}

// A prism along z whose section is the triangle (0, -1), (0, 1), (2, 0): its two slanted faces
// meet in the edge x = 2, y = 0.
inline TSolid Prism() {
  return MakeSolid({{0, -1, 0}, {0, 1, 0}, {2, 0, 0}, {0, -1, 1}, {0, 1, 1}, {2, 0, 1}},
                   {{0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}, {0, 1, 2}, {3, 4, 5}});
}

// A mesh topology object: the nodes of Corners, one tetrahedron over the first four when there
// are at least four, a face per triangle of the first three nodes, and a winged-edge triangle of
// three vertices, three edges and one face.
inline std::unique_ptr<TTMFEObjekt> MeshObject(const std::vector<TXYZPt>& Corners, bool Solid) {
  auto O = std::make_unique<TTMFEObjekt>();
  for (std::size_t I = 0; I < Corners.size(); ++I) {
    TUzelKP N;
    N.Number = 100 + static_cast<std::int32_t>(I);
    N.Index = static_cast<std::int32_t>(I);
    N.Point = Corners[I];
    N.Edge = I < 3 ? static_cast<std::int32_t>(I) : -1;
    N.TopoVertex = I < 3 ? static_cast<std::int32_t>(I) : -1;
    N.Flag = static_cast<std::uint8_t>(I);
    O->Nodes.push_back(N);
  }
  for (std::int32_t I = 0; I < 3; ++I) {
    THranaKP E;
    E.Number = 200 + I;
    E.Index = I;
    E.Nodes[0] = I;
    E.Nodes[1] = (I + 1) % 3;
    E.Wings[0] = (I + 1) % 3;
    E.Wings[1] = (I + 2) % 3;
    E.Face = 0;
    E.TopoEdge = I;
    O->MeshEdges.push_back(E);
  }
  TPlochaKP F;
  F.Number = 300;
  F.Edge = 0;
  F.Point = {0.25, 0.5, 0.75};
  F.Value = -1.5;
  F.Points = {Corners[0], Corners[1], Corners[2]};
  F.Nodes = {0, 1, 2};
  F.TopoFace = 0;
  if (Solid) {
    F.Sides[0] = 0;
    TZQ3DElement E;
    E.Number = 1;
    E.Nodes = {0, 1, 2, 3};
    E.Faces = {0};
    E.Values = {2.5};
    E.Points = {Corners[3]};
    E.Box = BoxOf({Corners[0], Corners[1], Corners[2], Corners[3]});
    O->Elements3D.push_back(E);
    TZQ1DElement L;
    L.Nodes = {0, 3};
    L.Link = 7;
    O->Elements1D.push_back(L);
  }
  O->MeshFaces.push_back(F);
  O->Points = {{1, 2, 3}};
  O->Value1 = 11;
  O->Value3 = -4;
  for (std::int32_t I = 0; I < 3; ++I) {
    auto* V = new TTMFEVrchol();
    V->Point = Corners[static_cast<std::size_t>(I)];
    V->Edge = I;
    V->MeshNode = I;
    V->MeshNodes = {I};
    O->Vertices().Add(V);
    auto* E = new TTMFEHrana();
    E->Vertices[0] = I;
    E->Vertices[1] = (I + 1) % 3;
    E->Wings[0] = (I + 1) % 3;
    E->Wings[1] = (I + 2) % 3;
    E->MeshEdges[0] = {I};
    O->Edges().Add(E);
  }
  auto* TF = new TTMFEPlocha();
  TF->Edge = 1;
  TF->Points = F.Points;
  TF->MeshFaces[0] = {0};
  O->Faces().Add(TF);
  O->System.SetByThreePoints({0, 0, 0}, {0, 1, 0}, {0, 0, 1});
  O->System.SetName("Místní");
  O->ResolveLinks();
  O->ResolveMesh();
  return O;
}

// Two objects of 3 and 5 nodes: the first without 2-D and 3-D elements, the second with one
// tetrahedron; gap elements between them and an owned point list.
inline std::unique_ptr<TTMFEData> MeshData() {
  auto D = std::make_unique<TTMFEData>();
  D->Objects().Add(MeshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false).release());
  D->Objects().Add(MeshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 5, 5}}, true).release());
  D->Box = {{0, 0, 0}, {5, 5, 5}};
  TZQ1DGapElement G1;
  G1.I1 = 1;
  G1.Values = {0, 3};
  G1.I4 = 9;
  D->Gaps1D.push_back(G1);
  TZQ2DGapElement G2;
  G2.Head[1] = 2;
  G2.Values = {1, 2, 3, 4};
  G2.Tail[3] = -1;
  D->Gaps2D.push_back(G2);
  D->Value2 = 77;
  D->LinkItems();
  D->RebuildIndexes();
  return D;
}

}  // namespace velt::fem::test
