#pragma once
// The finite-element mesh that fills a body: an object holding the nodes, edges, faces and
// elements of one body with its winged-edge topology, answering geometric queries through an
// octree, and a data set that indexes all nodes and elements across its objects together with the
// gap (contact) elements between bodies. Objects of these classes arise only from a stream.

#include "YMElements.h"
#include "YMTopologie.h"
#include "YMTree.h"

#include <memory>
#include <vector>

namespace velt::fem {

class TTMFEVrchol : public T3DVrchol {
  VELT_CLASS(TTMFEVrchol)
  TTMFEVrchol() = default;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t MeshNode = -1;
  std::vector<std::int32_t> MeshNodes;  // further mesh nodes
};

class TTMFEHrana : public T3DHrana {
  VELT_CLASS(TTMFEHrana)
  TTMFEHrana() = default;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::vector<std::int32_t> MeshEdges[2];
};

class TTMFEPlocha : public T3DPlocha {
  VELT_CLASS(TTMFEPlocha)
  TTMFEPlocha() = default;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::vector<std::int32_t> MeshFaces[2];
};

// Its octree items are the 3-D elements by their index.
class TTMFEObjekt : public T3DObjekt, public IOctTreeData {
  VELT_CLASS(TTMFEObjekt)
  TTMFEObjekt();
  ~TTMFEObjekt() override;
  // Reading checks every count and every node, edge, face, element and topology reference before
  // it is used, then builds the octree.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  void MergeRemoved(const std::vector<T3DVrchol*>& RemovedVertices, const std::vector<T3DHrana*>& RemovedEdges,
                    const std::vector<T3DPlocha*>& RemovedFaces, T3DVrchol* TargetVertex, T3DVrchol* SourceVertex,
                    T3DHrana* TargetEdge, T3DHrana* SourceEdge, T3DPlocha* TargetFace,
                    T3DPlocha* SourceFace) override;

  // The octree's data.
  std::int32_t FirstIndex() const override { return 0; }
  std::int32_t ItemCount() const override { return static_cast<std::int32_t>(Elements3D.size()); }
  TXYZBox ItemBox(std::int32_t Item) const override { return Elements3D[static_cast<std::size_t>(Item)].Box; }
  bool ItemContainsPoint(std::int32_t Item, const TXYZPt& P) const override;
  bool ItemMeetsSegment(std::int32_t Item, const TXYZPt& A, const TXYZPt& B) const override;
  bool ItemMeetsTriangle(std::int32_t Item, const TXYZPt& A, const TXYZPt& B, const TXYZPt& C) const override;
  bool ItemQueryUnused(std::int32_t) const override { return false; }
  bool ItemMeetsBox(std::int32_t Item, const TXYZBox& Box) const override;

  const TOctTreeNode* Tree() const { return FTree.get(); }

  std::vector<TUzelKP> Nodes;
  std::vector<THranaKP> MeshEdges;
  std::vector<TPlochaKP> MeshFaces;
  std::vector<TZQ1DElement> Elements1D;
  std::vector<TZQ2DElement> Elements2D;
  std::vector<TZQ3DElement> Elements3D;
  TZQElementType ElementType;
  std::int32_t Value1 = 0, Value2 = 0;
  std::vector<TXYZPt> Points;
  std::int32_t Value3 = 0;

  // Checks every reference of the mesh records (EReadError) and builds the octree anew.
  void ResolveMesh();

 private:
  std::unique_ptr<TOctTreeNode> FTree;
};

class TTMFEData : public T3DData {
  VELT_CLASS(TTMFEData)
  TTMFEData();
  ~TTMFEData() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Pointers into the objects' arrays, object by object in collection order; valid while the
  // objects are unchanged. RebuildIndexes fills them anew.
  std::vector<const TUzelKP*> NodeIndex;
  std::vector<const TZQ1DElement*> Index1D;
  std::vector<const TZQ2DElement*> Index2D;
  std::vector<const TZQ3DElement*> Index3D;
  void RebuildIndexes();

  std::vector<TZQ1DGapElement> Gaps1D;
  std::vector<TZQ2DGapElement> Gaps2D;
  std::int32_t Value1 = 0, Value2 = 0;
  std::unique_ptr<TVeltObject> Owned;
};

}  // namespace velt::fem
